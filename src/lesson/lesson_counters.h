// LessonCounters: the counts a lesson opening derives from the lesson text and the book
// list: lessons of the book, sentences, new words, the exercises' scores and the
// dictation average.
#pragma once

#include <QString>
#include <QStringView>

namespace LessonCounters {

// Lessons of a book list ("^", then each title followed by "^"), the one count of the
// lesson opening and the start-up. An empty text (a missing list) counts 1 and a single
// "^" counts 2, as the list has always been counted; a text that does not end in "^"
// counts the titles before its last "^", the lesson nodes the book tree has for it.
int bookLessonCount(QStringView bookList);

// Occurrences of a mark in a text (0 for an empty mark).
int markCount(QStringView text, QStringView mark);

// One exercise's score block: right answers, answered items and the items to answer.
struct Score
{
    int right = 0;
    int answered = 0; // right + wrong
    int total = 0;
    QString progress() const;   // "4 / 10"
    QString accuracy() const;   // whole percent, cut ("75%"); "-" while nothing is answered
    bool complete() const { return answered == total; }
    // Left edge of a bar's fill so its right edge stands at answered / total of the
    // track; false (fill left where it is) for a total of 0.
    bool fillLeft(int trackWidth, int fillWidth, int *left) const;
};

// The score of an exercise whose marks are counted over the whole lesson text.
Score score(QStringView lessonData, QStringView rightMark, QStringView wrongMark, int total);

// The dictation average as its strip shows it: total \ count written with at least three
// digits ("085", "007", "100"); empty when nothing is scored (the label keeps its text).
QString averageDigits(qint64 total, int count);
// The same without padding; "0" when nothing is scored.
QString average(qint64 total, int count);

} // namespace LessonCounters
