// The rules of the lesson word list: its rows from the lesson records, a row's texts from
// the dictionary, the study sub-modes, and the record places a row press and a removal use.
#include "wordlist/word_list_rules.h"

#include "lesson_builders.h"

#include <gtest/gtest.h>

namespace {

using namespace WordListRules;

QString rec(const QString &english)
{
    return LessonBuilders::record(english, QStringLiteral("中文"));
}

// Three sentences: "go" marked in the first and the third (once as "went"), "green" marked
// and "tea" not in the second; the first holds "go" twice, only the second time marked.
QStringList records()
{
    return {
        rec(QStringLiteral("^Go$go$$$$$^ ^and$and$$$$$^ ^go$go$◆$$$$^.^")),
        rec(QStringLiteral("^Green$green$◆$（拼写正确）$$$^ ^tea$tea$$$$$^!^")),
        rec(QStringLiteral("^We$we$$$$$^ ^went$go$◆$$$$^ ^home$home$$$$$^.^")),
    };
}

} // namespace

TEST(WordListRules, EveryMarkedTokenIsARowInTextOrderWithItsOwnHeadword)
{
    const QList<Entry> rows = entries(records());
    ASSERT_EQ(rows.size(), 3);
    const struct
    {
        const char *surface;
        const char *headword;
        int sentence;
        int token;
    } expected[] = {{"go", "go", 1, 5}, {"Green", "green", 2, 1}, {"went", "go", 3, 3}};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(rows.at(i).surface, QString::fromUtf8(expected[i].surface));
        EXPECT_EQ(rows.at(i).headword, QString::fromUtf8(expected[i].headword));
        EXPECT_EQ(rows.at(i).sentence, expected[i].sentence);
        EXPECT_EQ(rows.at(i).token, expected[i].token);
    }
    // A mark outside the mark field (a word spelled with it, the headword, the field after)
    // makes no row; no marks, no rows.
    EXPECT_TRUE(entries({rec(QStringLiteral("^a◆b$a◆b$$$$$^.^")), rec(QString())}).isEmpty());
    EXPECT_TRUE(entries({rec(QStringLiteral("^a$a◆$$$$$^ ^b$b$$◆$$$^ ^c$c^"))}).isEmpty());
}

TEST(WordListRules, RowTextsComeFromTheDictionaryIgnoringCase)
{
    const WordDictionaryText dictionary(
        QStringLiteral("$Go[ɡəʊ]v. 去$green[]adj. 绿色的$tea[tiː]n. 茶$"));
    const struct
    {
        const char *headword;
        const char *phonetic;
        const char *meaning;
        bool found;
    } cases[] = {
        {"go", "[ɡəʊ]", "v. 去", true},
        {"TEA", "[tiː]", "n. 茶", true},
        {"green", "[]   ", "adj. 绿色的", true},
        {"home", "[]       ", "暂无解释", false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.headword);
        const RowTexts texts = rowTexts(dictionary, QString::fromUtf8(c.headword));
        EXPECT_EQ(texts.phonetic, QString::fromUtf8(c.phonetic));
        EXPECT_EQ(texts.meaning, QString::fromUtf8(c.meaning));
        EXPECT_EQ(texts.found, c.found);
    }
}

TEST(WordListRules, SubModesHideAndReadAsTheirTableSays)
{
    const struct
    {
        double stored;
        bool hidesHeadword, hidesMeaning, englishReads, chineseReads, reset;
    } cases[] = {
        {0, false, false, true, true, false},
        {1, false, true, true, false, true},
        {2, true, false, false, true, true},
        {3, true, true, false, false, true},
        {7, false, false, true, true, false},  // an unknown stored value browses
        {-1, false, false, true, true, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.stored);
        const SubMode mode = subMode(subModeIndex(c.stored));
        EXPECT_EQ(mode.hidesHeadword, c.hidesHeadword);
        EXPECT_EQ(mode.hidesMeaning, c.hidesMeaning);
        EXPECT_EQ(mode.englishReads, c.englishReads);
        EXPECT_EQ(mode.chineseReads, c.chineseReads);
        EXPECT_EQ(mode.resetShown, c.reset);
    }
}

TEST(WordListRules, APressFindsTheFirstMarkedSentenceAndItsFirstSurface)
{
    const QStringList lesson = records();
    // Both rows of "go" lead to sentence 1, where the word's first token is the unmarked "Go".
    EXPECT_EQ(firstMarkedSentence(lesson, QStringLiteral("go")), 1);
    EXPECT_EQ(firstSurface(lesson.at(0), QStringLiteral("go")), QStringLiteral("Go"));
    EXPECT_EQ(firstMarkedSentence(lesson, QStringLiteral("green")), 2);
    // Case-sensitive; an unmarked word has no sentence.
    EXPECT_EQ(firstMarkedSentence(lesson, QStringLiteral("Green")), 0);
    EXPECT_EQ(firstMarkedSentence(lesson, QStringLiteral("tea")), 0);
    EXPECT_TRUE(firstSurface(lesson.at(1), QStringLiteral("go")).isEmpty());
}

TEST(WordListRules, TheRemovalTakesTheMarkOffTheFirstMarkedTokenOnly)
{
    QStringList lesson = records();
    const Entry place = firstMarkedToken(lesson, QStringLiteral("go"));
    ASSERT_EQ(place.sentence, 1);
    ASSERT_EQ(place.token, 5);
    const QString changed = withoutNewWordMark(lesson.at(0), place.token);
    EXPECT_EQ(changed, rec(QStringLiteral("^Go$go$$$$$^ ^and$and$$$$$^ ^go$go$$$$$^.^")));
    lesson[0] = changed;
    // The other marked occurrence stays a row; the next removal finds it.
    const QList<Entry> rows = entries(lesson);
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows.at(1).surface, QStringLiteral("went"));
    EXPECT_EQ(firstMarkedToken(lesson, QStringLiteral("go")).sentence, 3);

    // The spelling status after the mark stays; a token out of range or without fields
    // changes nothing.
    EXPECT_EQ(withoutNewWordMark(lesson.at(1), 1), rec(QStringLiteral("^Green$green$$（拼写正确）$$$^ ^tea$tea$$$$$^!^")));
    EXPECT_EQ(withoutNewWordMark(lesson.at(1), 4), lesson.at(1));
    EXPECT_EQ(withoutNewWordMark(lesson.at(1), 2), lesson.at(1));
}

TEST(WordListRules, FullTextLabelsCountEachSentenceWithItsClosingLabel)
{
    const QStringList lesson = records();
    // Sentence 1 has six segments and a closing label, sentence 2 four and one.
    EXPECT_EQ(fullTextLabel(lesson, 1, 5), 5);
    EXPECT_EQ(fullTextLabel(lesson, 2, 1), 8);
    EXPECT_EQ(fullTextLabel(lesson, 3, 3), 15);
    EXPECT_EQ(fullTextLabel(lesson, 3, 7), 0);
    EXPECT_EQ(fullTextLabel(lesson, 4, 1), 0);
}
