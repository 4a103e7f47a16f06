// VideoBookTest: whether a book title with a lesson number names a video lesson, and the
// crop group of the video player for a book.
#pragma once

#include <QString>
#include <QStringList>

namespace VideoBooks {

// The five course and film titles, the dialogue course and the four video volumes; each is
// compared with the whole title.
const QStringList &equalTitles();
// The dialogue course that the start-up placement of the player treats apart.
QString dialogueCourseTitle();
// The course whose even lessons below 297 are video lessons.
QString evenLessonCourseTitle();
// The series whose season books begin with these three characters.
QString seriesVideoPrefix();

// True for a title whose every lesson is a video: one of equalTitles(), or one whole entry
// of the film list.
bool isVideoTitle(const QString &title, const QString &movieName);

// True when the title and lesson name a video lesson. A film book passes when its title is
// one whole entry of the space-separated film list `movieName`; an empty title or a piece
// of an entry does not.
bool VideoBookTest(const QString &title, int lesson, const QString &movieName);

// The player's crop group (1 to 4) for a book title: 1 the video volumes, 2 the even-lesson
// course, 3 the series, 4 every other title.
int cropGroup(const QString &title);

} // namespace VideoBooks
