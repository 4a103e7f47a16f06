// VideoBookTest: the title data and the rule.
#include "video/video_book_test.h"

#include "data/book_kinds.h"

namespace VideoBooks {

const QStringList &equalTitles()
{
    static const QStringList titles = {
        QStringLiteral("情景英语视频教程"),   QStringLiteral("英语动画课堂"),
        QStringLiteral("商务英语视频课堂"),   QStringLiteral("旅行英语视频课"),
        QStringLiteral("阳光英语视频教程"),   dialogueCourseTitle(),
        QStringLiteral("阳光英语第一册视频版"), QStringLiteral("阳光英语第二册视频版"),
        QStringLiteral("阳光英语第三册视频版"), QStringLiteral("阳光英语第四册视频版"),
    };
    return titles;
}

QString dialogueCourseTitle()
{
    return QStringLiteral("走进英语情景对话");
}

QString evenLessonCourseTitle()
{
    return BookKinds::MixedBook.toString();
}

QString seriesVideoPrefix()
{
    return BookKinds::SeriesName.toString();
}

// The list "[电影]A [电影]B " splits into two entries, and the empty piece after the last space is
// dropped. As spaces part the entries, a film title with a space inside it cannot match.
bool isVideoTitle(const QString &title, const QString &movieName)
{
    if (equalTitles().contains(title))
        return true;
    // Whole entries only: a piece of the list (the tag alone, an empty title) names no film.
    return !title.isEmpty() && movieName.split(u' ', Qt::SkipEmptyParts).contains(title);
}

bool VideoBookTest(const QString &title, int lesson, const QString &movieName)
{
    if (isVideoTitle(title, movieName))
        return true;
    // Lesson 296 passes; 295 fails as odd and 298 as past the limit, and both go on to the series
    // test below.
    if (title == evenLessonCourseTitle() && lesson < 297 && lesson % 2 == 0)
        return true;
    return title.size() >= 3 && title.left(3) == seriesVideoPrefix();
}

// The first match wins, so a title with the volume suffix is in group 1 even if it begins like the
// series. No test is made that the book is a video; other titles simply get 4.
int cropGroup(const QString &title)
{
    if (title.endsWith(BookKinds::VideoVolumeSuffix))
        return 1;
    if (title.left(8) == evenLessonCourseTitle())
        return 2;
    if (title.left(3) == seriesVideoPrefix())
        return 3;
    return 4;
}

} // namespace VideoBooks
