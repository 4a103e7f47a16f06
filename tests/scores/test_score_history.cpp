// The score histories, their row text, the pass labels and the exam's arithmetic.
#include "data/record_fields.h"
#include "data/study_list_record.h"
#include "scores/score_history.h"

#include <gtest/gtest.h>

#include <QString>
#include <QStringList>

namespace {

// The literals hold Chinese text and are passed as plain bytes, so they have to be decoded as
// UTF-8 before comparison with the program's strings.
QString u8(const char *text)
{
    return QString::fromUtf8(text);
}

// Attempt k, counted from 0, starts at column 5 + 7k, whatever its width: in "$050$000$100$" the
// texts "50", "0" and "100" start at columns 5, 12 and 19. One leading zero is dropped, so "007"
// shows as "07", while "000" becomes a single "0".
TEST(ScoreHistory, RowTextPutsEveryAttemptInItsSevenCharacters)
{
    const struct {
        const char *history;
        const char *row; // "." for a blank
    } rows[] = {
        {"", ""},
        {"$085$", ".....85...."},
        {"$085$100$", ".....85.....100..."},
        {"$000$", ".....0....."},
        {"$007$", ".....07...."},
        {"$005$", ".....05...."},
        {"$100$", ".....100..."},
        {"$085$100$070$", ".....85.....100....70...."},
        {"$050$000$100$", ".....50.....0......100..."},
    };
    for (const auto &r : rows) {
        const QString row = ScoreHistory::rowText(u8(r.history));
        // replace() changes the string in place and row is const, so a copy takes the dots; the
        // length check below still needs the row itself.
        EXPECT_EQ(QString(row).replace(u' ', u'.'), u8(r.row)) << r.history;
        const int attempts = int(ScoreHistory::attempts(u8(r.history)).size());
        // Seven characters an attempt plus four at the end, so one attempt gives 11 and three give
        // 25. An empty history gives an empty row, not four blanks.
        EXPECT_EQ(row.size(), attempts == 0 ? 0 : 7 * attempts + 4) << r.history;
    }
}

// cellText and value read the same stored attempt separately: "08x" shows as "8x" but counts as 8,
// and "abc" keeps its text with the value 0. A lone "$" holds no attempt, and a missing first "$"
// loses none.
TEST(ScoreHistory, AttemptsCellsAndBars)
{
    const struct {
        const char *history;
        QStringList cells;
        QList<int> values;
    } rows[] = {
        {"", {}, {}},
        {"$", {}, {}},
        {"$085$100$007$000$", {u8("85"), u8("100"), u8("07"), u8("0")}, {85, 100, 7, 0}},
        // Damaged text reads as far as it is a number; the rest gives no bar.
        {"$08x$abc$ 90$", {u8("8x"), u8("abc"), u8("90")}, {8, 0, 90}},
        {"085$", {u8("85")}, {85}},
    };
    for (const auto &r : rows) {
        const QStringList attempts = ScoreHistory::attempts(u8(r.history));
        QStringList cells;
        QList<int> values;
        for (const QString &a : attempts) {
            cells << ScoreHistory::cellText(a);
            values << ScoreHistory::value(a);
        }
        EXPECT_EQ(cells, r.cells) << r.history;
        EXPECT_EQ(values, r.values) << r.history;
    }
}

// The result is the old text, the score and a closing "$"; a "$" is put in front when the old text
// lacks one, so "085$" with "007" becomes "$085$007$".
TEST(ScoreHistory, AppendingKeepsTheOldTextAsItStands)
{
    const struct {
        const char *before, *score, *after;
    } rows[] = {
        {"", "085", "$085$"},
        {"$085$", "100", "$085$100$"},
        {"$085$100$", "007", "$085$100$007$"},
        {"085$", "007", "$085$007$"},
        {"$08x", "050", "$08x050$"},
    };
    for (const auto &r : rows)
        EXPECT_EQ(ScoreHistory::appended(u8(r.before), u8(r.score)), u8(r.after)) << r.before;

    // Six attempts and more are all kept.
    QString history;
    for (int i = 0; i < 7; ++i)
        history = ScoreHistory::appended(history, ScoreHistory::threeDigits(i * 10));
    EXPECT_EQ(ScoreHistory::attempts(history).size(), 7);
    // The label names the coming pass, hence the + 1: seven stored scores give the eighth.
    EXPECT_EQ(StudyListRecord::passLabel(StudyListRecord::scoreCount(history) + 1), u8("[第8遍]"));

    const struct {
        qint64 score;
        const char *text;
    } digits[] = {{0, "000"}, {7, "007"}, {85, "085"}, {100, "100"}};
    for (const auto &d : digits)
        EXPECT_EQ(ScoreHistory::threeDigits(d.score), u8(d.text));
}

TEST(ScoreHistory, RecordingOnlyIntoARecordThatHoldsTheField)
{
    using Ex = StudyListRecord::ScoredExercise;
    const QString fresh = StudyListRecord::create(u8("第1课"));
    // Each exercise starts again from the fresh record, so one score cannot hide another written
    // to the wrong field.
    for (Ex e : {Ex::Ordering, Ex::Dictation, Ex::FillIn, Ex::MeaningChoice, Ex::ListenTranslate, Ex::Exam}) {
        ASSERT_TRUE(StudyListRecord::holdsScores(fresh, e));
        const QString scored = StudyListRecord::withScore(fresh, e, u8("073"));
        // The enum's value doubles as the index of the record field that holds the history.
        EXPECT_EQ(RecordFields::field(scored, int(e)), u8("$073$"));
        // An unchanged field count shows that the score was written in place; an added "#" would
        // shift the fields behind it.
        EXPECT_EQ(RecordFields::fieldCount(scored), RecordFields::fieldCount(fresh));
    }
    // Thirteen "#" reach the listen-translate field but not the exam's.
    const QString shortRecord = u8("第1课") + QString(13, u'#');
    EXPECT_TRUE(StudyListRecord::holdsScores(shortRecord, Ex::ListenTranslate));
    EXPECT_FALSE(StudyListRecord::holdsScores(shortRecord, Ex::Exam));
}

// The expected results fit shares of 1, 1, 2, 3 and 3 tenths. The first row adds 8.5 + 9 + 14 + 18
// + 24 = 73.5 and gives 73, so the last tenth is cut off, not rounded. The second adds up to
// exactly 27, where a sum slightly too small would be cut to 26.
TEST(ExamRules, SharesAddUpInExactTenths)
{
    const struct {
        const char *scores[5];
        qint64 exam;
    } exams[] = {
        {{"085", "090", "070", "060", "080"}, 73},
        {{"052", "018", "016", "032", "024"}, 27}, // a binary sum would give 26.999…
        {{"100", "100", "100", "100", "100"}, 100},
        {{"000", "000", "000", "000", "000"}, 0},
        {{"085", "085", "000", "000", "000"}, 17},
    };
    // The order must match the first four columns of scores, as the loop pairs them by index.
    const int tenths[] = {ExamRules::MeaningChoiceTenths, ExamRules::FillInTenths, ExamRules::ListenTranslateTenths,
                          ExamRules::OrderingTenths};
    for (const auto &e : exams) {
        // The running total passes from step to step as text, here "8.5", "17.5", "31.5" and
        // "49.5" for the first row.
        QString total = u8("0");
        for (int i = 0; i < 4; ++i)
            total = ExamRules::addShare(total, u8(e.scores[i]), tenths[i]);
        // The fifth score does not go through addShare: finalScore adds its share itself and then
        // drops the decimal.
        EXPECT_EQ(ExamRules::finalScore(total, u8(e.scores[4])), e.exam) << e.scores[0];
    }
    // The running score is kept whole or with its one decimal.
    EXPECT_EQ(ExamRules::addShare(u8("0"), u8("085"), 1), u8("8.5"));
    // A whole total loses its decimal part: 8.5 + 8.5 is written "17", not "17.0".
    EXPECT_EQ(ExamRules::addShare(u8("8.5"), u8("085"), 1), u8("17"));
    // A value saved by an older run with more decimals is taken to the tenth.
    EXPECT_EQ(ExamRules::finalScore(u8("52.7"), u8("087")), 78);
}

// Each of the four values is closed by its own "^", the last one too. Text with fewer values, such
// as "1^2^3^" or a plain "0", yields no settings at all instead of a partly filled set.
TEST(ExamRules, SavedSettings)
{
    EXPECT_EQ(ExamRules::savedText({u8("0"), u8("1"), u8("0"), u8("0")}), u8("0^1^0^0^"));
    const auto saved = ExamRules::parseSaved(u8("3^2^1^1^"));
    ASSERT_TRUE(saved);
    EXPECT_EQ(*saved, (ExamRules::Saved{u8("3"), u8("2"), u8("1"), u8("1")}));
    for (const char *nothing : {"0", "", "1^2^3^", "junk"})
        EXPECT_FALSE(ExamRules::parseSaved(u8(nothing))) << nothing;
}

// An empty, unknown or non-numeric slot falls back to the list.
TEST(ScoreDisplay, StoredModes)
{
    const struct {
        const char *slot;
        ScoreDisplay::Mode mode;
    } rows[] = {{"0", ScoreDisplay::List}, {"1", ScoreDisplay::LatestBars}, {"2", ScoreDisplay::LessonBars},
                {"", ScoreDisplay::List},  {"3", ScoreDisplay::List},       {"x", ScoreDisplay::List}};
    for (const auto &r : rows)
        EXPECT_EQ(ScoreDisplay::fromSlot(u8(r.slot)), r.mode) << r.slot;
    // The caption counts from 1 and the slot from 0, so the mode stored as "2" is shown with the
    // number 3.
    EXPECT_EQ(ScoreDisplay::linkCaption(ScoreDisplay::LessonBars), u8("显示模式3"));
}

} // namespace
