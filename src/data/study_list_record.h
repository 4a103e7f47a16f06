// StudyListRecord: one lesson's progress in its book's study list, 21 fields separated by
// "#" (see record_fields.h).
#pragma once

#include <QString>
#include <QStringView>

namespace StudyListRecord {

// Field numbers. 18 to 21 are empty.
enum Field : int {
    Title = 1,           // the lesson title, the record's key
    Percent = 2,         // percent of the sentences studied
    Average = 3,         // average study count of the studied sentences
    FirstStudy = 4,      // first-study date, empty until the lesson is first opened
    ReviewedToday = 5,   // "^" after a review opening today
    OrderingScores = 6,  // ScoreHistory "$085$100$" of the sentence ordering
    DictationScores = 7,
    FillInScores = 8,
    PassMarks = 9,       // one "□" per completed study pass
    PassComplete = 10,   // "▲" while the current pass is complete
    ChoiceScores = 11,   // meaning choice
    ReviewMarks = 12,    // seven characters, "①②③④⑤⑥⑦" in a new record
    ListenScores = 13,   // listen-translate
    ExamScores = 14,
    NextExam = 15,       // empty counts as "1"
    ExamCompletion = 16,
    ExamScore = 17,
};

inline constexpr QStringView PassMark = u"□";
inline constexpr QStringView PassCompleteMark = u"▲";
inline constexpr QStringView ReviewedTodayMark = u"^";
inline constexpr QStringView NewReviewMarks = u"①②③④⑤⑥⑦";

// The title as field 1 holds it: "#", "*" and line breaks cannot stand in a record, so
// they are stored as "＃", "＊" and a blank. Creation and lookup both use it.
QString titleKey(const QString &title);

// A new record: the title, 10 empty fields, the seven review marks and 9 empty fields.
QString create(const QString &title);

// Fields 2 and 3 set to the percent studied and the average study count (SaveData).
QString withProgress(const QString &record, const QString &percent, const QString &average);

// Field 4 set to the date when it is empty; a record with a first-study date is returned
// unchanged.
QString withFirstStudy(const QString &record, const QString &date);

// Field 5 without its "^" (the day change).
QString withoutReviewedToday(const QString &record);

// A completed study pass (StudyWin): one "□" added to field 9 unless field 10 already holds
// "▲", then field 10 set to "▲". *added tells whether a "□" was added.
QString withCompletedPass(const QString &record, bool *added = nullptr);

// The exercises whose scores the record keeps, each with its field.
enum class ScoredExercise : int {
    Ordering = OrderingScores,
    Dictation = DictationScores,
    FillIn = FillInScores,
    MeaningChoice = ChoiceScores,
    ListenTranslate = ListenScores,
    Exam = ExamScores, // the lesson exam's own history
};

// The number of scores of a ScoreHistory: the "$" in the text without its last character.
int scoreCount(QStringView scoreHistory);
int scoreCount(QStringView record, ScoredExercise exercise);
// The number of completed study passes: the "□" in field 9.
int passCount(QStringView record);

// The pass in progress: the count while the completion sign is hidden plus one, the count
// itself while it is shown.
int passNumber(int count, bool completionShown);
// The pass label "[第" + pass number + "遍]".
QString passLabel(int passNumber);

// The exam centre's number of the next exam: field 15, "1" when empty.
QString nextExam(QStringView record);

// Whether the record reaches the exercise's field (has its closing "#"); a shorter record
// is left as it is instead of being padded with fields.
bool holdsScores(QStringView record, ScoredExercise exercise);

// The record with `score` (three digits) appended to the exercise's ScoreHistory: "$085$"
// for an empty history, "$085$100$" after one score. The old history stays as it stands;
// one that does not begin with "$" gets it in front.
QString withScore(const QString &record, ScoredExercise exercise, const QString &score);

} // namespace StudyListRecord
