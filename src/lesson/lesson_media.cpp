// LessonMedia: the lesson media rule.
#include "lesson/lesson_media.h"

#include "data/book_kinds.h"
#include "video/video_book_test.h"

#include <QFileInfo>
#include <QStringList>

namespace LessonMedia {

int seriesFileNumber(int lessonIndex)
{
    // Rounds up in whole numbers: lesson 3 gives 1, lesson 4 gives 4 / 3 + 1 = 2.
    return lessonIndex % 3 == 0 ? lessonIndex / 3 : lessonIndex / 3 + 1;
}

Kind kindOf(const QString &book, const QString &movieName)
{
    // Only the start of the title is compared, so titles with more text after the series name
    // match too; the audio series further down needs its exact title.
    if (book.startsWith(BookKinds::SeriesName))
        return Kind::VideoSeries;
    if (VideoBooks::isVideoTitle(book, movieName))
        return Kind::VideoBook;
    if (book == BookKinds::MixedBook)
        return Kind::Mixed;
    if (BookKinds::isNotebook(book))
        return Kind::Notebook;
    if (book == BookKinds::AudioSeriesTag.toString() + BookKinds::SeriesName.toString())
        return Kind::AudioSeries;
    return Kind::Other;
}

bool isVideoLesson(const QString &book, int lessonIndex, const QString &movieName)
{
    return VideoBooks::VideoBookTest(book, lessonIndex, movieName);
}

// Derives the name from title and lesson number alone, without looking at the disk; callers check
// whether the file exists.
Media mediaOf(const QString &book, int lessonIndex, const QString &movieName)
{
    Media media;
    media.kind = kindOf(book, movieName);
    const QString n = QString::number(lessonIndex);
    switch (media.kind) {
    case Kind::VideoSeries:
        media.fileName = QString::number(seriesFileNumber(lessonIndex)) + QStringLiteral(".wmv");
        break;
    case Kind::VideoBook:
        media.fileName = n + QStringLiteral(".wmv");
        break;
    case Kind::Mixed:
        // Lesson 296 gets "296.wmv"; 295 is odd and 298 is past the limit, so both get .mp3.
        media.fileName = n + (lessonIndex % 2 == 0 && lessonIndex < 297 ? QStringLiteral(".wmv") : QStringLiteral(".mp3"));
        break;
    // fileName stays empty, so isVideo() is false, and openMedia returns before it builds a path.
    case Kind::Notebook:
        break;
    case Kind::AudioSeries:
        media.fileName = QString::number(seriesFileNumber(lessonIndex)) + QStringLiteral(".mp3");
        break;
    case Kind::Other:
        media.fileName = n + QStringLiteral(".mp3");
        break;
    }
    return media;
}

ProgramPath location(const QString &book, const QString &fileName)
{
    ProgramPath path(u"\\Sound");
    path.add(book).add(fileName);
    return path;
}

bool downloadsMissingSound(const QString &book, int lessonIndex, const QString &movieName)
{
    const Media media = mediaOf(book, lessonIndex, movieName);
    if (media.kind == Kind::AudioSeries) {
        if (lessonIndex <= 1)
            return false;
        const QString path = location(book, media.fileName).path();
        // An empty path counts as nothing to fetch, although openMedia treats it as missing media.
        return !path.isEmpty() && !QFileInfo(path).isFile();
    }
    // Missing videos and mixed-book files end here; openMedia reports those with a notice instead,
    // from lesson 2 on.
    if (media.kind != Kind::Other || BookKinds::isSelfBuilt(book))
        return false;
    const QString path = location(book, QString::number(lessonIndex) + QStringLiteral(".mp3")).path();
    return !path.isEmpty() && !QFileInfo(path).isFile();
}

} // namespace LessonMedia
