// New-word marks set and cleared in a sentence record by token position, and phrase
// tokens split into their parts.
#include "words/new_word_mark.h"
#include "words/phrase_split.h"

#include "data/data_folder_fixture.h"

#include <gtest/gtest.h>

namespace {

// "ship" stands twice, so a toggle that found its token by text would hit the wrong one.
const QString Record = QStringLiteral("^The$the$$$$$^ship$ship$$$$$^ ^and$and$$$$$^ship$ship$$（拼写正确）$$$^.^"
                                      "#船和船#1.5#3.25#note#");

TEST(NewWordMarks, MarkAndUnmarkOneOccurrence)
{
    const QString marked = NewWordMark::marked(Record, 2);
    EXPECT_EQ(marked, QStringLiteral("^The$the$$$$$^ship$ship$◆$$$$^ ^and$and$$$$$^ship$ship$$（拼写正确）$$$^.^"
                                     "#船和船#1.5#3.25#note#"));
    EXPECT_TRUE(NewWordMark::isMarked(marked, 2));
    EXPECT_FALSE(NewWordMark::isMarked(marked, 5)) << "the other occurrence keeps its state";
    EXPECT_EQ(NewWordMark::unmarked(marked, 2), Record) << "marking and unmarking restores the record exactly";

    // The mark goes in front of whatever the third field holds.
    const QString second = NewWordMark::marked(Record, 5);
    EXPECT_TRUE(second.contains(QStringLiteral("^ship$ship$◆$（拼写正确）$$$^")));
    EXPECT_EQ(NewWordMark::unmarked(second, 5), Record);
}

TEST(NewWordMarks, WhatIsNoMarkPlaceStaysAsItIs)
{
    const struct {
        int token;
        const char *why;
    } rows[] = {
        {3, "a blank token holds no \"$\""},
        {6, "nor does punctuation"},
        {7, "a token beyond the sentence"},
        {0, "no token 0"},
    };
    for (const auto &row : rows) {
        EXPECT_EQ(NewWordMark::marked(Record, row.token), Record) << row.why;
        EXPECT_EQ(NewWordMark::unmarked(Record, row.token), Record) << row.why;
    }
    // Unmarking takes away only a "◆" standing right after the second "$".
    EXPECT_EQ(NewWordMark::unmarked(Record, 1), Record);
    // A doubled mark reads as marked; one unmark leaves one mark.
    const QString doubled = NewWordMark::marked(NewWordMark::marked(Record, 1), 1);
    EXPECT_TRUE(NewWordMark::isMarked(doubled, 1));
    EXPECT_EQ(NewWordMark::unmarked(doubled, 1), NewWordMark::marked(Record, 1));
}

TEST(PhraseSplitting, PhraseTokensBecomePartTokens)
{
    const auto record = [](const char *english) { return QString::fromUtf8(english) + QStringLiteral("#中文#1#2#"); };
    const struct {
        const char *english;
        const char *surface;
        const char *head;
        QStringList parts;
        const char *split;
        const char *why;
    } rows[] = {
        {"^look at$look at$$$$$^it$it$$$$$^", "look at", "look at", {"look", "at"},
         "^look$look$$$$$^ ^at$at$$$$$^it$it$$$$$^", "two parts and a blank token"},
        {"^He$he$$$$$^looked after$look after$$$$$^", "looked after", "look after", {"look", "after"},
         "^He$he$$$$$^looked$look$$$$$^ ^after$after$$$$$^", "surfaces from the sentence, heads from the card"},
        {"^well-known$well-known$$$$$^", "well-known", "well-known", {"well", "known"},
         "^well$well$$$$$^-^known$known$$$$$^", "a hyphenated word"},
        {"^a well-to-do man$x$$$$$^", "a well-to-do man", "x", {"a well", "to", "do man"},
         "^a well$a well$$$$$^-^to$to$$$$$^-^do man$do man$$$$$^", "with both, only hyphens separate"},
        {"^in front of$in front of$$$$$^", "in front of", "in front of", {"in", "front", "of"},
         "^in$in$$$$$^ ^front$front$$$$$^ ^of$of$$$$$^", "three words"},
        {"^at the end of$at the end of$$$$$^", "at the end of", "at the end of", {"at", "the", "end of"},
         "^at$at$$$$$^ ^the$the$$$$$^ ^end of$end of$$$$$^", "the third part holds the rest"},
        {"^look at$look at$◆$$$$^", "look at", "look at", {"look", "at"},
         "^look$look$$$$$^ ^at$at$$$$$^", "a marked phrase: the parts are unmarked"},
        {"^look at$look at$$$$$^look at$look at$$$$$^", "look at", "look at", {"look", "at"},
         "^look$look$$$$$^ ^at$at$$$$$^look$look$$$$$^ ^at$at$$$$$^", "both neighbouring occurrences"},
        {"^look at$look at$$（拼写正确）$$$^", "look at", "look at", {"look", "at"},
         "^look at$look at$$（拼写正确）$$$^", "a filled status field matches neither pattern"},
        {"^look$look$$$$$^", "look", "look", {"look"}, "^look$look$$$$$^", "no phrase"},
        {"^look at$look at$$$$$^", "look at", "look at", {"look"},
         "^look$look$$$$$^ ^at$$$$$$^", "an empty part label gives an empty head"},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.why);
        EXPECT_EQ(PhraseSplit::split(record(row.english), QString::fromUtf8(row.surface), QString::fromUtf8(row.head),
                                     row.parts),
                  record(row.split));
    }
}

TEST(PhraseSplitting, SeparatorPositions)
{
    const struct {
        const char *surface;
        char16_t separator;
        qsizetype pos1, pos2;
    } rows[] = {
        {"look at", u' ', 5, 0},
        {"in front of", u' ', 3, 9},
        {"a well-to-do man", u'-', 7, 10},
    };
    for (const auto &row : rows) {
        const auto cut = PhraseSplit::cut(QString::fromUtf8(row.surface));
        ASSERT_TRUE(cut.has_value()) << row.surface;
        EXPECT_EQ(cut->separator, QChar(row.separator)) << row.surface;
        EXPECT_EQ(cut->pos1, row.pos1) << row.surface;
        EXPECT_EQ(cut->pos2, row.pos2) << row.surface;
    }
    EXPECT_FALSE(PhraseSplit::cut(QStringLiteral("look")).has_value());
}

} // namespace
