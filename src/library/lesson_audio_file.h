// The lesson sound of a built-in book: its file under \Sound\<book>\ and the number that
// names it, which is also its name on the download mirrors.
#pragma once

#include "platform/program_folder.h"

#include <QString>

namespace LessonAudio {

// The audio series that keeps three lessons in each sound file.
extern const QString ThreeLessonBook; // "[美剧原声]同屋客"

// The file number of a lesson: the lesson number, or for ThreeLessonBook lessons 1 to 3
// file 1, 4 to 6 file 2, and so on.
int fileNumber(const QString &book, int lessonIndex);

// \Sound\<book>\<n>.mp3; refused when the book cannot name a folder.
ProgramPath file(const QString &book, int number);

} // namespace LessonAudio
