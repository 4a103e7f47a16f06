// Lesson files: records cut from and joined into the lesson text, read and written whole.
#include "data/lesson_file.h"
#include "data/separator_text.h"

#include "data/sentence_record.h"
#include "platform/file_io.h"
#include "platform/number_text.h"

namespace LessonFile {

namespace {

constexpr QChar Star = u'*';

} // namespace

ProgramPath location(const QString &book, int lessonIndex)
{
    ProgramPath path(u"\\Book");
    path.add(book).add(NumberText::str(lessonIndex), u".dat");
    return path;
}

int recordCount(QStringView lessonText)
{
    const qsizetype stars = lessonText.count(Star);
    return stars > 0 ? int(stars - 1) : 0;
}

QStringList split(QString lessonText, const TextFilter &filter)
{
    // A line break after the final "*" (a file saved by an editor) is not part of the
    // lesson. Only line breaks are dropped, so a lesson ending in "*\n" keeps its last
    // record.
    if (!lessonText.endsWith(Star)) {
        qsizetype end = lessonText.size();
        while (end > 0 && (lessonText[end - 1] == u'\r' || lessonText[end - 1] == u'\n'))
            --end;
        lessonText.truncate(end);
    }
    if (filter)
        lessonText = filter(lessonText);

    QStringList records;
    qsizetype start = lessonText.indexOf(Star);
    if (start < 0)
        return records;
    records.reserve(recordCount(lessonText));
    for (;;) {
        const qsizetype next = lessonText.indexOf(Star, start + 1);
        if (next < 0)
            break;
        records.append(SentenceRecord::normalised(lessonText.mid(start + 1, next - start - 1)));
        start = next;
    }
    return records;
}

QString join(const QStringList &records)
{
    qsizetype size = 1;
    for (const QString &r : records)
        size += r.size() + 1;
    QString text;
    text.reserve(size);
    text += Star;
    for (const QString &r : records) {
        text += SeparatorText::forStarList(r);
        text += Star;
    }
    return text;
}

QString read(const QString &path, bool *ok)
{
    return FileIo::readText(path, ok);
}

bool save(const QString &path, const QString &lessonText, QString *error)
{
    return FileIo::writeRtfText(path, lessonText, error);
}

bool savePlain(const QString &path, const QString &lessonText, QString *error)
{
    return FileIo::writePlainText(path, lessonText, error);
}

} // namespace LessonFile
