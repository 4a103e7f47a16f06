// LessonCounters: the counts of an opened lesson.
#include "lesson/lesson_counters.h"

#include "data/book_list.h"

#include <cmath>

namespace LessonCounters {

int bookLessonCount(QStringView bookList)
{
    // The first search of an empty text fails and still counts.
    if (bookList.isEmpty())
        return 1;
    // A list that does not end in "^" would be searched round without end. It counts the
    // titles that close with a "^", the lessons the book tree shows for it, so that the
    // next lesson after the last of them goes back to the first.
    if (!bookList.endsWith(u'^'))
        return BookList::titleCount(bookList);
    // Each search starts one character after the last find; a failed search starts again
    // from the beginning and still counts. It ends on the final "^".
    const qsizetype length = bookList.size();
    qsizetype p = 1; // 1-based, as the list was counted
    int count = 0;
    do {
        const qsizetype found = bookList.indexOf(u'^', p); // searching from p + 1 (1-based)
        p = found < 0 ? 0 : found + 1;
        ++count;
    } while (p != length);
    return count;
}

int markCount(QStringView text, QStringView mark)
{
    return mark.isEmpty() ? 0 : int(text.count(mark));
}

QString Score::progress() const
{
    return QStringLiteral("%1 / %2").arg(answered).arg(total);
}

QString Score::accuracy() const
{
    if (answered == 0)
        return QStringLiteral("-");
    const double percent = double(right) / double(answered) * 100.0;
    return QString::number(qint64(std::floor(percent))) + QLatin1Char('%');
}

bool Score::fillLeft(int trackWidth, int fillWidth, int *left) const
{
    if (total == 0)
        return false;
    *left = int(double(trackWidth) * answered / total - fillWidth);
    return true;
}

Score score(QStringView lessonData, QStringView rightMark, QStringView wrongMark, int total)
{
    Score s;
    s.right = markCount(lessonData, rightMark);
    s.answered = markCount(lessonData, wrongMark) + s.right;
    s.total = total;
    return s;
}

QString averageDigits(qint64 total, int count)
{
    if (count == 0)
        return {};
    QString digits = QString::number(total / count);
    if (digits.size() == 2)
        digits.prepend(u'0');
    else if (digits.size() == 1)
        digits.prepend(QStringLiteral("00"));
    return digits;
}

QString average(qint64 total, int count)
{
    return count == 0 ? QStringLiteral("0") : QString::number(total / count);
}

} // namespace LessonCounters
