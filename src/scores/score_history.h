// ScoreHistory: the "$"-separated three-digit scores of one exercise in a study-list
// record ("$085$100$"), how a table row shows them, and the rules of the lesson exam's
// running score and saved settings.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <array>
#include <optional>

namespace ScoreHistory {

// The attempts in stored order: the texts between the "$" (an opening or closing piece
// that is empty is no attempt). "$085$100$" gives "085", "100".
QStringList attempts(QStringView history);

// An attempt's score as a bar reads it: the leading number of its text (blanks skipped),
// 0 when it starts with no number; never below 0.
int value(QStringView attempt);

// The fixed-pitch row text: "$0" by "$ ", "$" by four blanks, " 100 " by "  100" and
// " 00 " by " 0  ", each over the whole text. Attempt k starts at character 7k - 1.
QString rowText(QStringView history);

// How one attempt shows in its column: the row text of that attempt alone, without
// its blanks ("085" as "85", "000" as "0", "007" as "07", "100" as "100").
QString cellText(QStringView attempt);

// The history with `score` appended: the old text as it stands, then the score and "$";
// a history that does not begin with "$" gets one in front.
QString appended(const QString &history, const QString &score);

// A whole score as three digits: 7 "007", 85 "085", 100 "100".
QString threeDigits(qint64 score);

} // namespace ScoreHistory

// The lesson exam's arithmetic and its saved settings.
namespace ExamRules {

// The shares of the five subjects in tenths (10 %, 10 %, 20 %, 30 %, 30 %).
inline constexpr int MeaningChoiceTenths = 1;
inline constexpr int FillInTenths = 1;
inline constexpr int ListenTranslateTenths = 2;
inline constexpr int OrderingTenths = 3;
inline constexpr int DictationTenths = 3;

// The running score `total` (as TestNum holds it) with a subject's share added, summed in
// exact tenths so that no binary rounding takes a point: 85 at one tenth gives "8.5".
QString addShare(const QString &total, const QString &score, int tenths);

// The exam score: the whole part of the running score with the dictation's share.
// 52, 18, 16 and 32 then 24 give 27.
qint64 finalScore(const QString &total, const QString &dictation);

// The settings the exam overrides, in this order: recall mode (TM27), word view
// (ViewIndex), fill-in mode (TM48), dictation mode (WriteTestMode).
using Saved = std::array<QString, 4>;

// "0^1^0^0^": each value followed by "^".
QString savedText(const Saved &values);

// The four values of a saved text; nothing for "0" (nothing saved) and for any text that
// is not four "^"-ended values (a damaged settings field counts as nothing saved).
std::optional<Saved> parseSaved(const QString &text);

} // namespace ExamRules

// The display mode of a score window as its setting slot holds it: "0" list, "1" the
// latest score of each lesson as a bar, "2" every score of the current lesson as a bar.
namespace ScoreDisplay {

enum Mode : int { List = 0, LatestBars = 1, LessonBars = 2 };

// The stored mode; any other text (an empty slot included) is the list.
Mode fromSlot(const QString &slot);
// Whether the slot holds one of the three modes.
bool isStored(const QString &slot);
QString toSlot(Mode mode);
// "显示模式1" to "显示模式3".
QString linkCaption(Mode mode);

} // namespace ScoreDisplay
