// The sentence fill-in's rules without widgets: completion and the first wrong letter, the
// prompts by route and place, the verdict in a word token, the lesson score and its
// history, and the ordered hint's next step.
#include "data/record_fields.h"
#include "data/study_list_record.h"
#include "exercises/fill_in_rules.h"

#include <gtest/gtest.h>

namespace {

QString u8(const char *text)
{
    return QString::fromUtf8(text);
}

TEST(FillInRules, CompletionAndFirstWrongLetter)
{
    struct Row
    {
        const char *text, *surface, *headword;
        bool complete;
        int wrong; // first wrong position against the headword
    };
    const Row rows[] = {
        {"Open", "open", "open", true, 0},     // capitals aside
        {"go", "went", "go", true, 0},         // the headword of an inflected word
        {"went", "went", "go", true, 1},
        {"opens", "opens", "open", true, 5},   // complete although longer than the headword
        {"opems", "opens", "open", false, 4},  // wrong from "m": "ms" is selected, wnp 3
        {"ope", "opens", "open", false, 0},    // short and right so far
        {"opx", "opens", "open", false, 3},
        {"", "opens", "open", false, 0},
    };
    for (const Row &r : rows) {
        EXPECT_EQ(FillInRules::isComplete(u8(r.text), u8(r.surface), u8(r.headword)), r.complete) << r.text;
        EXPECT_EQ(FillInRules::firstWrongPosition(u8(r.text), u8(r.headword)), r.wrong) << r.text;
    }
}

TEST(FillInRules, PromptsByRouteAndPlace)
{
    using namespace FillInRules;
    struct Row
    {
        int route;
        bool next, newWords, autoNext;
        const char *prompt;
    };
    const Row rows[] = {
        {Typed, true, true, false, "拼写正确，请按空格键进入下一词，或按删除键重写"},
        {FillButton, true, true, false, "填写完成，请继续点击“填写”按钮进入下一词，或点击“删除”按钮重写"},
        {Backslash, true, true, false, "填写完成，请继续按“\\”键进入下一词，或按删除键重写"},
        {0, true, true, false, "拼写正确，请按空格键进入下一词，或按删除键重写"}, // no route yet
        {Typed, false, true, true, "拼写正确，当前单词为最后一词，按空格键将进入下一课，按删除键可以重写"},
        {F6, false, true, false, "提示完成，当前单词为最后一词，继续按F6键将返回首词，按F7键可以重写"},
        {BoxClick, false, true, false, "填写完成，当前单词为最后一词，继续点击当前单词将返回首词，点击鼠标右键可以重写"},
        {F8, false, false, true, "拼写正确，使用更多填空词请在“全文浏览”界面Ctrl+鼠标右键点击设置生词"},
    };
    for (const Row &r : rows)
        EXPECT_EQ(completionPrompt(r.route, r.next, r.newWords, r.autoNext), u8(r.prompt)) << r.route;
}

TEST(FillInRules, VerdictGoesIntoTheEmptyStatusOfItsTokenOnce)
{
    const QString record = u8("^He$he$$$$$^works$work$◆$$（选择正确）$$^.^#他工作。#1.5#2.5####");
    QString judged = record;
    ASSERT_TRUE(FillInRules::writeSpellingStatus(judged, 2, FillInRules::RightStatus));
    EXPECT_EQ(judged, u8("^He$he$$$$$^works$work$◆$（拼写正确）$（选择正确）$$^.^#他工作。#1.5#2.5####"));
    EXPECT_EQ(FillInRules::spellingStatus(judged, 2), u8("（拼写正确）"));
    EXPECT_EQ(FillInRules::spellingStatus(judged, 1), QString());

    // A second verdict of the same pass changes nothing.
    QString again = judged;
    EXPECT_FALSE(FillInRules::writeSpellingStatus(again, 2, FillInRules::MissStatus));
    EXPECT_EQ(again, judged);
    // Punctuation and tokens past the sentence are no word tokens.
    for (int token : {0, 3, 4}) {
        QString other = record;
        EXPECT_FALSE(FillInRules::writeSpellingStatus(other, token, FillInRules::MissStatus)) << token;
        EXPECT_EQ(other, record) << token;
    }
}

TEST(FillInRules, LessonScoreAndItsHistory)
{
    struct Row
    {
        int right, judged;
        const char *score;
    };
    const Row rows[] = {{3, 4, "075"}, {4, 4, "100"}, {0, 4, "000"}, {1, 3, "033"}, {1, 20, "005"}, {0, 0, ""}};
    for (const Row &r : rows)
        EXPECT_EQ(FillInRules::lessonScore(r.right, r.judged), u8(r.score)) << r.right << "/" << r.judged;

    using StudyListRecord::ScoredExercise;
    struct History
    {
        const char *before, *after;
        int count; // scores the pass counter finds afterwards
    };
    // A history without its leading "$" gets it back, so its first score counts again.
    const History histories[] = {{"", "$075$", 1}, {"$100$", "$100$075$", 2}, {"100$", "$100$075$", 2}};
    for (const History &h : histories) {
        const QString record = RecordFields::withField(StudyListRecord::create(u8("第1课")),
                                                       StudyListRecord::FillInScores, u8(h.before));
        const QString scored = StudyListRecord::withScore(record, ScoredExercise::FillIn, u8("075"));
        EXPECT_EQ(RecordFields::field(scored, StudyListRecord::FillInScores), u8(h.after)) << h.before;
        // The other fields stay, and the pass counter counts the new score.
        EXPECT_EQ(RecordFields::fieldCount(scored), RecordFields::fieldCount(record));
        EXPECT_EQ(StudyListRecord::scoreCount(scored, ScoredExercise::FillIn), h.count) << h.before;
    }
}

TEST(FillInRules, OrderedHintTakesTheFirstLineNotShown)
{
    // Lines: 0 word, 1 meaning, 2 phonetic, 3 letters, 4 sound.
    struct Row
    {
        QString lines[5];
        bool prompt;
        int step;
    };
    const Row rows[] = {
        {{"", "", "", "", ""}, false, 1},
        {{"", "m", "", "", ""}, false, 2},
        {{"", "m", "", "w", ""}, false, 3},   // meaning and letters shown by the options: the sound
        {{"", "m", "", "w", "r"}, false, 4},
        {{"", "m", "p", "w", "r"}, false, 5},
        {{"x", "m", "p", "w", "r"}, false, 6},
        {{"", "", "", "", ""}, true, 7},     // the word is complete
    };
    for (const Row &r : rows)
        EXPECT_EQ(FillInRules::orderedHintStep(r.lines, r.prompt), r.step) << r.step;
}

} // namespace
