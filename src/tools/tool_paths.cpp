// The authoring tools' files under \SETTING\Tools\.
#include "tools/tool_paths.h"

#include "data/lesson_file.h"
#include "platform/file_io.h"
#include "platform/number_text.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace ToolPaths {

bool unlocked()
{
    // A plain file of that name does not count; it has to be a folder.
    return QFileInfo(ProgramFolder::path(u"\\SETTING\\Tools")).isDir();
}

ProgramPath drive(QChar letter)
{
    return ProgramPath(u"\\SETTING\\Tools").fixed(QString(letter.toUpper()));
}

ProgramPath backup(const QString &book, int lessonIndex)
{
    return ProgramPath(u"\\SETTING\\Tools\\backup").add(book).add(NumberText::str(lessonIndex), u".dat");
}

// The message is set only on failure, and is worded for the user in both cases: the path's own
// error, or the file name with the write error.
bool writeList(const ProgramPath &path, const QString &text, bool rtf, QString *message)
{
    const ResolvedPath at = path.prepare();
    if (!at.ok()) {
        *message = at.error;
        return false;
    }
    QString error;
    const bool ok = rtf ? FileIo::writeRtfText(at.path, text, &error) : FileIo::writePlainText(at.path, text, &error);
    if (!ok)
        *message = QStringLiteral("无法保存“%1”：%2").arg(QDir::toNativeSeparators(at.path), error);
    return ok;
}

bool appendPlain(const ProgramPath &path, const QString &text, const QString &start, QString *error)
{
    const ResolvedPath at = path.prepare();
    if (!at.ok()) {
        *error = at.error;
        return false;
    }
    bool read = false;
    const QString before = FileIo::readText(at.path, &read);
    // A file that exists but cannot be read must stop here; going on would treat it as new and
    // replace its contents with the start text and the addition.
    if (!read && QFileInfo::exists(at.path)) {
        *error = QStringLiteral("无法读取“%1”").arg(QDir::toNativeSeparators(at.path));
        return false;
    }
    // With nothing to add, an existing file is left alone, but a new one is still made holding
    // just the start text, such as the "$" of the extract.
    if (text.isEmpty() && read)
        return true;
    // The whole file is rewritten atomically: a failure leaves what was gathered before.
    return FileIo::writePlainText(at.path, (read ? before : start) + text, error);
}

namespace {

// The source is tested first, so NoSource says nothing about the destination; Exists is returned
// only when there was something to copy. gather relies on this order.
Copy copyFile(const ProgramPath &from, const ProgramPath &to, bool replace)
{
    const ResolvedPath source = from.find();
    if (!source.ok() || !QFileInfo(source.path).isFile())
        return Copy::NoSource;
    const ResolvedPath target = to.find();
    if (!target.ok())
        return Copy::Failed;
    if (!replace && QFileInfo::exists(target.path))
        return Copy::Exists;
    // Called only once a copy is due, so a missing source or a kept file ends before the
    // destination is prepared.
    const ResolvedPath made = to.prepare();
    // Written beside an old file and put in its place, so a failed copy leaves it whole.
    bool read = false;
    // The flag tells an empty file from a failed read; without it a failed read would replace the
    // old file with an empty one.
    const QByteArray bytes = FileIo::readWhole(source.path, &read);
    if (!made.ok() || !read || !FileIo::writeAtomic(made.path, bytes))
        return Copy::Failed;
    return Copy::Copied;
}

} // namespace

Copy copyIfMissing(const ProgramPath &from, const ProgramPath &to)
{
    return copyFile(from, to, false);
}

Copy copyOver(const ProgramPath &from, const ProgramPath &to)
{
    return copyFile(from, to, true);
}

// True means the lesson may be rewritten: it was copied now, was copied before, or has no file to
// lose.
bool backupLesson(const QString &book, int lessonIndex, QString *error)
{
    const ResolvedPath lesson = LessonFile::location(book, lessonIndex).find();
    if (!lesson.ok()) {
        *error = lesson.error;
        return false;
    }
    if (!QFileInfo(lesson.path).isFile())
        return true; // nothing to keep: the lesson has no file yet
    const ResolvedPath saved = backup(book, lessonIndex).find();
    // The first backup is kept, so it holds the lesson as it stood before the first tool run, not
    // the result of an earlier one.
    if (saved.ok() && QFileInfo::exists(saved.path))
        return true;
    const ResolvedPath made = backup(book, lessonIndex).prepare();
    // QFile::copy does not overwrite an existing file, so a backup that is already there cannot be
    // replaced by this call either.
    if (!made.ok() || !QFile::copy(lesson.path, made.path)) {
        *error = QStringLiteral("无法备份课文：") + (made.ok() ? QDir::toNativeSeparators(made.path) : made.error);
        return false;
    }
    return true;
}

} // namespace ToolPaths
