// Word levels and exam grades: the level lists read from real files, the lookups on a
// table of words, and the names and messages of the levels and grades.
#include "data/word_lists.h"
#include "words/level_lookup.h"

#include "data/data_folder_fixture.h"

#include <gtest/gtest.h>

namespace {

class WordLevelsTest : public DataFolderTest
{
protected:
    void SetUp() override
    {
        DataFolderTest::SetUp();
        // Each word placed to show one rule; "run" stands in a list that lacks "$" around
        // "running", so a part of a listed word is not found.
        writeCp936(QStringLiteral("SETTING/Level/5.dat"), QStringLiteral("$the$apple$\r\n$look at$"));
        writeCp936(QStringLiteral("SETTING/Level/4.dat"), QStringLiteral("$ship$"));
        writeCp936(QStringLiteral("SETTING/Level/3.dat"), QStringLiteral("$apple$sea$"));
        writeCp936(QStringLiteral("SETTING/Level/2.dat"), QStringLiteral("$coast$"));
        writeCp936(QStringLiteral("SETTING/Level/1.dat"), QStringLiteral("$running$"));
        writeCp936(QStringLiteral("SETTING/Level/S1.dat"), QStringLiteral("$sea$the$"));
        writeCp936(QStringLiteral("SETTING/Level/S2.dat"), QStringLiteral("$coast$"));
        writeCp936(QStringLiteral("SETTING/Level/S4.dat"), QStringLiteral("$ocean$"));
        writeCp936(QStringLiteral("SETTING/Level/S6.dat"), QStringLiteral("$sea$"));
        writeCp936(QStringLiteral("SETTING/Level/S7.dat"), QStringLiteral("$Ship$"));
        lists = WordLists::read();
    }

    WordLists lists;
};

TEST_F(WordLevelsTest, LevelAndGradeOfAWord)
{
    const struct {
        const char *word;
        int level;
        int grade;
        const char *why;
    } rows[] = {
        {"apple", 5, 2, "in 3.dat and 5.dat: five stars; a five-star word is 高中 through the appended list"},
        {"sea", 3, 1, "in S1.dat and S6.dat: the first grade, 初中"},
        {"the", 5, 1, "a five-star word that S1.dat holds is 初中"},
        {"Apple", 5, 2, "letter case is ignored"},
        {"SHIP", 4, 7, "also where the list holds a capital"},
        {"coast", 2, 2, "two stars, 高中 from S2.dat"},
        {"ocean", 0, 4, "a grade without a level"},
        {"running", 1, 0, "a level without a grade"},
        {"run", 0, 0, "a part of a listed word is no word of the list"},
        {"look at", 5, 2, "a phrase is looked up the same way"},
        {"look", 0, 0, "nor is a word of a listed phrase"},
        {"", 0, 2, "an empty headword looks for \"$$\", which the 高中 list holds where its two files meet"},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.why);
        const QString word = QString::fromUtf8(row.word);
        EXPECT_EQ(WordLevels::level(lists, word), row.level) << row.word;
        EXPECT_EQ(WordLevels::grade(lists, word), row.grade) << row.word;
    }
}

TEST_F(WordLevelsTest, NamesPicturesAndStripTexts)
{
    const struct {
        int level;
        const char *longName;
        const char *shortName;
    } levels[] = {
        {5, "五星级高频词", "五星"}, {4, "四星级高频词", "四星"}, {3, "三星级中频词", "三星"},
        {2, "二星级低频词", "二星"}, {1, "一星级低频词", "一星"}, {0, "", ""},
    };
    for (const auto &row : levels) {
        EXPECT_EQ(WordLevels::longName(row.level), QString::fromUtf8(row.longName)) << row.level;
        EXPECT_EQ(WordLevels::shortName(row.level), QString::fromUtf8(row.shortName)) << row.level;
    }
    EXPECT_EQ(WordLevels::picture(3), QStringLiteral("\\Bitmap\\word3.gif"));
    EXPECT_EQ(WordLevels::cuePicture(3), QStringLiteral("\\Bitmap\\wordcue3.bmp"));
    EXPECT_EQ(WordLevels::partPicture(3), QStringLiteral("\\Bitmap\\word3.bmp"));
    EXPECT_TRUE(WordLevels::picture(0).isEmpty());

    EXPECT_EQ(WordLevels::gradeName(7), QStringLiteral("GRE"));
    EXPECT_EQ(WordLevels::partGradeText(3), QStringLiteral("(四级)"));
    EXPECT_TRUE(WordLevels::partGradeText(0).isEmpty());

    // The strip's grade: after a "/" only when a level name stands before it.
    EXPECT_EQ(WordLevels::stripGradeText(3, 4), QStringLiteral("/六级"));
    EXPECT_EQ(WordLevels::stripGradeText(0, 4), QStringLiteral("六级"));
    EXPECT_EQ(WordLevels::stripGradeText(3, 0), QString());
    EXPECT_EQ(WordLevels::stripGradeText(0, 0), QString());
}

TEST(WordLevelMessages, EachGradeHasItsExplanation)
{
    const struct {
        const char *grade;
        const char *message;
    } rows[] = {
        {"初中", "当前单词为初中英语词汇（词汇量1500左右）"},
        {"高中", "当前单词为高中英语词汇（词汇量3500左右）"},
        {"四级", "当前单词为大学英语四级词汇（词汇量4500左右）"},
        {"六级", "当前单词为大学英语六级词汇（词汇量6000左右）"},
        {"雅思", "当前单词为雅思词汇（词汇量7000-8000）"},
        {"托福", "当前单词为托福词汇（词汇量8000-10000）"},
        {"GRE", "当前单词为GRE(美国研究生入学考试)词汇（词汇量10000以上）"},
        {"", ""},
        {"(初中)", ""}, // a phrase part's tag is no grade name
        {"gre", ""},    // the comparison is exact
    };
    for (const auto &row : rows)
        EXPECT_EQ(WordLevels::gradeMessage(QString::fromUtf8(row.grade)), QString::fromUtf8(row.message)) << row.grade;
    EXPECT_TRUE(WordLevels::starLevelsMessage().startsWith(QStringLiteral("软件根据权威的墨岚英语词典")));
    EXPECT_TRUE(WordLevels::starLevelsMessage().endsWith(QStringLiteral("需重点记忆。")));
}

} // namespace
