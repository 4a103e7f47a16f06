// Lesson text loading.
#include "lesson/lesson_text.h"

#include "data/book_kinds.h"
#include "data/lesson_file.h"
#include "exercises/wrong_words_text.h"
#include "lesson/token_table.h"
#include "platform/file_io.h"
#include "platform/program_folder.h"

#include <QFileInfo>

namespace LessonText {

namespace {

constexpr QChar Star = u'*';

// A folder at that path counts as missing.
bool exists(const QString &path)
{
    return !path.isEmpty() && QFileInfo(path).isFile();
}

} // namespace

QString closed(const QString &fileText)
{
    if (fileText.isEmpty() || fileText.endsWith(Star))
        return fileText;
    // For "a*\r\n" the size is 4 and left(2) gives "a*", which is returned.
    if (fileText.size() >= 2) {
        const QString trimmed = fileText.left(fileText.size() - 2);
        if (trimmed.endsWith(Star))
            return trimmed;
    }
    // For "a*\n" the step above leaves only "a", so the last star, at index 1, decides and left(2)
    // gives "a*".
    const qsizetype lastStar = fileText.lastIndexOf(Star);
    return lastStar < 0 ? QString() : fileText.left(lastStar + 1);
}

Loaded load(const QString &book, int lessonIndex)
{
    Loaded loaded;
    const QString path = LessonFile::location(book, lessonIndex).path();
    bool ok = false;
    // Without a path nothing is read and ok stays false, so lessonRead reports the failure.
    const QString text = path.isEmpty() ? QString() : LessonFile::read(path, &ok);
    loaded.lessonRead = ok;
    loaded.lastData = ok ? closed(text) : QString();
    // Runs even after a failed lesson read, so a missing wrong-word file may still be created
    // then.
    loaded.wrongWords = openWrongWords(book, lessonIndex, &loaded.wrongWordsOk);
    loaded.lessonData = TokenTable::apply(loaded.lastData);
    return loaded;
}

QString openWrongWords(const QString &book, int lessonIndex, bool *ok)
{
    const ProgramPath location = WrongWords::location(book, lessonIndex);
    const QString found = location.path();
    // Returns even when the read fails: going on would write "$" over an existing file.
    if (exists(found))
        return FileIo::readText(found, ok);
    const ResolvedPath target = location.prepare();
    const bool written = target.ok() && FileIo::writePlainText(target.path, EmptyWrongWords.toString());
    if (ok)
        *ok = written;
    return EmptyWrongWords.toString();
}

QString notebookBuffer(int noteBookIndex, bool *ok)
{
    const QString path = LessonFile::location(BookKinds::Notebook.toString(), noteBookIndex).path();
    // A missing notebook counts as success, which leaves *ok false to mean a failed read.
    if (!exists(path)) {
        if (ok)
            *ok = true;
        return EmptyNotebook.toString();
    }
    return FileIo::readText(path, ok);
}

} // namespace LessonText
