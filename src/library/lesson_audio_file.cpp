// The lesson sound file and its number, by the lesson media rule.
#include "library/lesson_audio_file.h"

#include "data/book_kinds.h"
#include "lesson/lesson_media.h"

namespace LessonAudio {

const QString ThreeLessonBook = BookKinds::AudioSeriesTag.toString() + BookKinds::SeriesName.toString();

int fileNumber(const QString &book, int lessonIndex)
{
    return book == ThreeLessonBook ? LessonMedia::seriesFileNumber(lessonIndex) : lessonIndex;
}

ProgramPath file(const QString &book, int number)
{
    return LessonMedia::location(book, QString::number(number) + QStringLiteral(".mp3"));
}

} // namespace LessonAudio
