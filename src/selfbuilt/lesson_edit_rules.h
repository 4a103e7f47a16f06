// LessonEditRules: the sentence list of a lesson after a merge, a deletion or a split, and
// the time text the self-built tools write; without widgets.
#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace LessonEditRules {

// Records f and f + 1 (f from 1) made one at f; nothing when f + 1 is not a record. Only
// those two records change, so an equal record elsewhere in the lesson stays as it is.
std::optional<QStringList> mergedWithNext(QStringList records, int f);
// Record f without its sentence: nothing when f is not a record.
std::optional<QStringList> without(QStringList records, int f);

// A seconds value as the records hold times: up to 15 significant digits, no trailing
// zeros, "." as the decimal point (12.345, 12, 0, -0.1).
QString timeText(double seconds);
// A player position in whole milliseconds as time text (12345 → 12.345).
QString timeTextOfMilliseconds(qint64 milliseconds);
// A time box's text read as seconds: the whole text a decimal number (blanks around it
// allowed), else nothing.
std::optional<double> readTime(const QString &text);

// What a split is made of: the old record and the texts of the dialog's three boxes.
struct SplitInput
{
    QString record;  // the old record, fields 3 and 4 its start and end
    QString english; // the English box, "*" at the cut
    QString chinese; // the Chinese box, "*" at the cut
    QString cut;     // the cut-time box
};

// The parts of a split once checked: the English and Chinese halves (at the first "*"),
// the times of the two records and the old record's tail from its fourth "#" on.
struct SplitParts
{
    QString english1, english2;
    QString chinese1, chinese2;
    QString start, cut, end;
    QString tail;
};

// The refusal message of a split, or its parts. A sentence without recording (start and
// end "0") splits as text alone, both halves keeping 0 and 0; any other needs a cut time
// strictly between its start and end.
struct SplitCheck
{
    QString refusal;
    SplitParts parts;
};
SplitCheck checkSplit(const SplitInput &input);

// The two records of a split from the encoded English fields of the halves: A = field 1,
// first Chinese, start, cut + tail; B = field 2, second Chinese, cut, end + tail. Separators
// typed into the Chinese are stored full-width.
QStringList splitRecords(const SplitParts &parts, const QString &englishField1, const QString &englishField2);

} // namespace LessonEditRules
