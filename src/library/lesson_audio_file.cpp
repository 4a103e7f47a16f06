// The lesson sound file and its number.
#include "library/lesson_audio_file.h"

namespace LessonAudio {

const QString ThreeLessonBook = QStringLiteral("[美剧原声]同屋客");

int fileNumber(const QString &book, int lessonIndex)
{
    if (book != ThreeLessonBook)
        return lessonIndex;
    return lessonIndex % 3 == 0 ? lessonIndex / 3 : lessonIndex / 3 + 1;
}

ProgramPath file(const QString &book, int number)
{
    ProgramPath path(u"\\Sound");
    path.add(book).add(QString::number(number), u".mp3");
    return path;
}

} // namespace LessonAudio
