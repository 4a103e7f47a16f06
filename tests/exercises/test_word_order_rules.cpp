// The word-order dictation's rules without widgets: when a typed character ends a word
// (end marks, the sentence's own marks, the phrase guard, the headword), what a sentence
// prints between its words as a learner types it, where the first wrong letter stands, the penalty tiers and the completion prompts by input means.
#include "exercises/word_order_rules.h"
#include "exercises/written_marks.h"

#include <gtest/gtest.h>

#include <QStringList>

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

    // The sentence's own mark after the word ends it as an end mark does.
    const struct {
        const char *text, *word, *printedAfter;
        bool ends;
    } own[] = {
        {"eighty-", "eighty", "-", true},
        {"back:", "back", ": ", true},
        {"What'", "What", "'", true},
        {"cat;", "cat", "; ", true},
        {"cat;", "cat", ", ", false},   // not the sentence's mark there
        {"cat-", "cat", " - ", false},  // the sentence prints a blank first
        {"eight-", "eighty", "-", false}, // too short: the hyphen is a typed letter
        {"cat,", "cat", "-", true},     // an end mark ends the word wherever it is typed
    };
    for (const auto &row : own) {
        SCOPED_TRACE(row.text);
        EXPECT_EQ(WordOrderRules::endsWord(u8(row.text), u8(row.word), u8(row.word), u8(row.printedAfter)), row.ends);
    }
}

// The changes of the box `keys` (each the box's whole text, separated by "|") given to
// `gap` one at a time: "+" for each it takes, "-" for each it does not.
QString takenOf(WrittenMarks::Gap &gap, const char *keys)
{
    QString taken;
    for (const QString &key : u8(keys).split(u'|'))
        taken += gap.swallow(key) ? u'+' : u'-';
    return taken;
}

// What a sentence prints between two words, typed as written after the word before it
// ended: each of its characters types nothing, a blank after a mark neither, once; any
// other text ends the chance. `keys` are the changes of the box one at a time, each
// written as the box's whole text; "+" marks a change the gap takes, "-" one it does not.
TEST(WrittenMarks, TheGapAfterAWord)
{
    const struct {
        const char *what;
        const char *printed; // what the sentence prints after the word
        char16_t ender;      // what ended the word
        const char *keys;    // each change as the box's text, separated by "|"
        const char *taken;   // "+" or "-" for each change
    } rows[] = {
        {"the blank after a comma", ", ", u',', " |M", "+-"},
        {"a second blank is typed", ", ", u',', " | ", "+-"},
        {"a second mark is typed", "! ", u'!', "!", "-"},
        {"a hyphen, nothing after it", "-", u'-', "f", "-"},
        {"and a blank after the hyphen", "-", u'-', " |f", "+-"},
        {"a colon and its blank", ": ", u':', " |s", "+-"},
        {"an ellipsis", "... ", u'.', ".|.| |I", "+++-"},
        {"a quote after a comma", ", \"", u',', " |\"|G", "++-"},
        {"the quote left out", ", \"", u',', " |G", "+-"},
        {"a digit after a blank", " 5 ", u' ', "5| |o", "++-"},
        {"the digit left out", " 5 ", u' ', "o", "-"},
        {"a blank where the sentence prints a mark first", "! ", u' ', "!", "-"},
        {"a blank for a hyphen", "-", u' ', " ", "-"},
        {"a mark of the four where the sentence has another", ". ", u',', " |.", "+-"},
        {"two characters at once are typed", ", ", u',', "  ", "-"},
        {"a change ends the chance", "... ", u'.', "x|.", "--"},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.what);
        WrittenMarks::Gap gap{u8(row.printed)};
        gap.wordEndedBy(QChar(row.ender));
        EXPECT_EQ(takenOf(gap, row.keys), u8(row.taken));
    }

    // An empty box (the box emptied by the step itself) leaves the gap as it was.
    WrittenMarks::Gap gap{u8(", ")};
    gap.wordEndedBy(u',');
    EXPECT_FALSE(gap.swallow(u""));
    EXPECT_TRUE(gap.swallow(u" "));
    // Before the first word: what the sentence prints there, with nothing ended yet.
    WrittenMarks::Gap start{u8("\"")};
    EXPECT_TRUE(start.swallow(u"\""));
    EXPECT_FALSE(start.swallow(u"H"));
}

// A sentence ended with its last word and the next one shown at once: what the sentence
// still prints after that word, one blank after its last mark and what the next sentence
// prints before its first word type nothing, in that order; the blank never passes over
// the next sentence's opening. What the sentence that ended still prints, and that blank,
// are its own ("b" before each change), no typing of the next one (".").
TEST(WrittenMarks, TheGapGoesOnIntoTheNextSentence)
{
    const struct {
        const char *what;
        const char *printed; // what the sentence prints after its last word
        char16_t ender;      // what ended the word
        const char *opening; // what the next sentence prints before its first word
        const char *keys;    // each change as the box's text, separated by "|"
        const char *taken;   // "+" or "-" for each change
        const char *before;  // "b" or "." for each change, told before it is made
    } rows[] = {
        {"a closing quote after the full stop", ".\"", u'.', "", "\"|H", "+-", "b."},
        {"a second end mark", "?!", u'?', "", "!|W", "+-", "b."},
        {"an ellipsis", "...", u'.', "", ".|.|W", "++-", "bb."},
        {"the next sentence's opening quote", ".", u'.', "\"", "\"|H", "+-", ".."},
        {"the closing quote, then the next opening one", ".\"", u'.', "\"", "\"|\"|H", "++-", "b.."},
        {"a digit and its blank opening the next sentence", ".", u'.', "3 ", "3| |b", "++-", "..."},
        {"the blank after the last mark keeps the opening", ".", u'.', "\"", " |\"|H", "++-", "b.."},
        {"the closing quote left out for that blank", ".\"", u'.', "\"", " |\"|H", "++-", "b.."},
        {"a second blank is typed", ".", u'.', "\"", " | ", "+-", "b."},
        {"the last word ended by a blank", ".\"", u' ', "\"", "\"|H", "+-", ".."},
        {"the opening left out", ".", u'.', "\"", "H", "-", "."},
        {"the last marks, their blank, then the opening", "?!", u'?', "3 ", "!| |3| |b", "++++-", "bb..."},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.what);
        WrittenMarks::Gap gap{u8(row.printed)};
        gap.wordEndedBy(QChar(row.ender));
        gap.thenSentence(u8(row.opening));
        QString before;
        QString taken;
        for (const QString &key : u8(row.keys).split(u'|')) {
            before += key.size() == 1 && gap.leftBySentenceBefore(key.front()) ? u'b' : u'.';
            taken += gap.swallow(key) ? u'+' : u'-';
        }
        EXPECT_EQ(taken, u8(row.taken));
        EXPECT_EQ(before, u8(row.before));
    }
    WrittenMarks::Gap gap{u8(".\"")};
    gap.wordEndedBy(u'.');
    gap.thenSentence(u8("\""));
    EXPECT_EQ(gap.rest(), u8("\"\"")) << "the closing quote, then the opening one";
}

// The text between words comes from the sentence's own tokens, in its English field only.
TEST(WrittenMarks, WhatTheSentencePrintsAfterAWord)
{
    const QString record =
        u8("^\"^Of$of$$$$$^ ^course$course$$$$$^. ^eighty$eighty$$$$$^-^five$five$$$$$^.\"^#“当然。”八十五。#1.5#3.2#");
    EXPECT_EQ(WrittenMarks::after(record, 0), u8("\""));
    EXPECT_EQ(WrittenMarks::after(record, 2), u8(" "));
    EXPECT_EQ(WrittenMarks::after(record, 4), u8(". "));
    EXPECT_EQ(WrittenMarks::after(record, 6), u8("-"));
    EXPECT_EQ(WrittenMarks::after(record, 8), u8(".\""));
    EXPECT_EQ(WrittenMarks::after(record, 9), QString());
    // A contraction kept in three tokens, a digit between words.
    const QString split = u8("^It$it$$$$$^'^s$s$$$$$^ 5 ^o$o$$$$$^'^clock$clock$$$$$^, ^Tom$Tom$$$$$^.^#五点了，汤姆。#0#0#");
    EXPECT_EQ(WrittenMarks::after(split, 1), u8("'"));
    EXPECT_EQ(WrittenMarks::after(split, 3), u8(" 5 "));
    EXPECT_TRUE(WrittenMarks::isOwnMark(u'\'', u8("'")));
    EXPECT_TRUE(WrittenMarks::isOwnMark(u'-', u8("-")));
    EXPECT_FALSE(WrittenMarks::isOwnMark(u' ', u8(" 5 "))) << "a blank is no mark";
    EXPECT_FALSE(WrittenMarks::isOwnMark(u'5', u8(" 5 "))) << "the mark comes after the blank";
    EXPECT_FALSE(WrittenMarks::isOwnMark(u'-', u8(". ")));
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
