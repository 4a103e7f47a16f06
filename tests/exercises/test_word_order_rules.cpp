// The word-order dictation's rules without widgets: when a typed character ends a word
// (end marks, the phrase guard, the headword), the blank after a mark, where the first
// wrong letter stands, the penalty tiers and the completion prompts by input means.
#include "exercises/word_order_rules.h"

#include <gtest/gtest.h>

namespace {

QString u8(const char *text)
{
    return QString::fromUtf8(text);
}

TEST(WordOrderRules, EndOfAWord)
{
    const struct {
        const char *text, *word, *headword;
        bool ends;
    } rows[] = {
        {"cat ", "cat", "cat", true},
        {"cat,", "cat", "cat", true},
        {"cat!", "cat", "cat", true},
        {"ca,", "cat", "cat", false},         // too short: the comma is a typed letter
        {"ca ", "cat", "cat", false},
        {"cat;", "cat", "cat", false},        // not an end mark
        {"cat ", "cats", "cat", true},        // the headword is long enough
        {"look ", "look at", "look at", false}, // a blank inside the phrase
        {"look at ", "look at", "look at", true},
        {"lookat ", "look at", "look at", false},
        {"look at ", "looking at", "look at", true}, // the headword and one blank
        {"", "cat", "cat", false},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.text);
        EXPECT_EQ(WordOrderRules::endsWord(u8(row.text), u8(row.word), u8(row.headword)), row.ends);
    }
}

// The blank a learner types after a word's mark, as the sentence is written, belongs to
// the word's end; every other blank, and a blank after a blank, is typed as before.
TEST(WordOrderRules, BlankAfterAMark)
{
    const struct {
        const char *text;
        char16_t endedBy;
        bool afterMark;
    } rows[] = {
        {" ", u'!', true},  {" ", u',', true},  {" ", u'.', true},  {" ", u'?', true},
        {" ", u' ', false},                      // the word was ended by a blank: a second one
        {" ", 0, false},                         // nothing ended a word here, or the box changed
        {" ", u'-', false},                      // not an end mark
        {"M", u'!', false},                      // a letter is the next word's
        {"  ", u'!', false}, {"M ", u'!', false}, {"", u'!', false},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(std::string(row.text) + " after " + QString(QChar(row.endedBy)).toStdString());
        EXPECT_EQ(WordOrderRules::blankAfterMark(u8(row.text), QChar(row.endedBy)), row.afterMark);
    }
    for (QChar mark : {u',', u'.', u'?', u'!'}) {
        EXPECT_TRUE(WordOrderRules::isEndMark(mark));
        EXPECT_TRUE(WordOrderRules::isWordEnd(mark));
    }
    EXPECT_TRUE(WordOrderRules::isWordEnd(u' '));
    for (QChar other : {u' ', u';', u':', u'-', u'\'', u'"', u'a'})
        EXPECT_FALSE(WordOrderRules::isEndMark(other)) << QString(other).toStdString();
}

TEST(WordOrderRules, FirstWrongLetterAgainstTheHeadword)
{
    EXPECT_EQ(WordOrderRules::firstWrongLetter(u"cax", u"cat"), 3);
    EXPECT_EQ(WordOrderRules::firstWrongLetter(u"CAx", u"cat"), 3);
    EXPECT_EQ(WordOrderRules::firstWrongLetter(u"cats", u"cat"), 4); // past the headword's end
    EXPECT_EQ(WordOrderRules::firstWrongLetter(u"cat", u"cat"), 4);
    EXPECT_EQ(WordOrderRules::firstWrongLetter(u"xat", u"cat"), 1);
}

TEST(WordOrderRules, PenaltiesByTheSentencesSlots)
{
    const struct {
        int slots, letter, hint;
    } rows[] = {{1, 10, 70}, {5, 10, 70}, {6, 5, 50}, {10, 5, 50}, {11, 3, 30}, {40, 3, 30}};
    for (const auto &row : rows) {
        EXPECT_EQ(WordOrderRules::wrongLetterPenalty(row.slots), row.letter) << row.slots;
        EXPECT_EQ(WordOrderRules::sentenceHintPenalty(row.slots), row.hint) << row.slots;
    }
    EXPECT_EQ(WordOrderRules::charged(30, 70), 0);
    EXPECT_EQ(WordOrderRules::charged(100, 3), 97);
}

TEST(WordOrderRules, CompletionPromptsByInput)
{
    const QString next = u8("返回首句");
    const struct {
        int code;
        bool hasNext;
        const char *lastSenAction;
        bool mistakes;
        const char *prompt;
    } rows[] = {
        {2, true, "", false, "句子拼写完成，请按空格键进入下一句，或按F12键重做"},
        {0, true, "", false, "句子拼写完成，请按空格键进入下一句，或按F12键重做"},
        {99, false, "返回首句", false, "句子拼写完成，当前句为最后一句，按空格键将返回首句，按F12键可以重做"},
        {4, false, "进入下一课", true,
         "句子填写完成，当前句为最后一句，继续按右方向键将进入下一课，按住左方向键可以重做，按W键重写错词"},
        {4, false, "返回首句", false, "句子填写完成，当前句为最后一句，继续按右方向键将返回首句，按住左方向键可以重做"},
        {1, true, "", true, "句子填写完成，请继续点击“填写”按钮进入下一句，或点击“重置”按钮重做当前句子，按W键重写错词"},
        {3, true, "", false, "句子提示完成，请继续点击“提示”按钮进入下一句，或点击“重置”按钮重做当前句子"},
        {5, false, "返回首句", false, "句子提示完成，当前句为最后一句，继续按F6键将返回首句，按F12键可以重做"},
        {6, true, "", false, "句子提示完成，请点击页面空白处进入下一句，或点击“重置”按钮重做当前句子"},
        {9, true, "", false, "句子提示完成，请点击页面空白处进入下一句，或点击“重置”按钮重做当前句子"},
        {7, true, "", false, "句子填写完成，请继续按F8键进入下一句，或按F12键重做当前句子"},
        {8, false, "进入下一课", false, "句子填写完成，当前句为最后一句，继续按F5键将进入下一课，按F12键可以重做"},
        {10, true, "", false, "句子填写完成，请继续按“\\”键进入下一句，或按F12键重做当前句子"},
        {11, false, "返回首句", false, "句子填写完成，当前句为最后一句，继续按“=”键将返回首句，按F12键可以重做"},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.code);
        EXPECT_EQ(WordOrderRules::completionPrompt(row.code, row.hasNext, u8(row.lastSenAction), row.mistakes),
                  u8(row.prompt));
    }
    (void)next;
}

TEST(WordOrderRules, ScoredRecordChangesOnlyNoteAndScore)
{
    const QString record = u8("^cat$cat$$$$$^#猫#0.5#2.5#old#x#|#f8#f9#f10#f11#f12#77#14#■#f16#f17#@#");
    const QString scored = WordOrderRules::scoredRecord(record, u8("a#note@here"), u8("90"));
    EXPECT_EQ(scored, u8("^cat$cat$$$$$^#猫#0.5#2.5#a＃note＠here#90#|#f8#f9#f10#f11#f12#77#14#■#f16#f17#@#"));
}

} // namespace
