// Word study records: counting studies of words in the two word tallies, and the records
// written to and read back from WordData.dat and WordData2.dat.
#include "data/study_tallies.h"
#include "words/word_data.h"

#include "data/data_folder_fixture.h"

#include <gtest/gtest.h>

namespace {

class WordStudyRecordsTest : public DataFolderTest
{
protected:
    StudyTallies tallies; // as an empty folder reads: both lists "*"
    QString last;

    WordStudyRecords::Counted study(const QString &word, const QString &mark = QString(),
                                    const QString &book = QStringLiteral("zjkb1"), int lesson = 5)
    {
        return WordStudyRecords::add(tallies.WordStudyData, tallies.WordStudyData2, last, word, mark, book, lesson);
    }
};

TEST_F(WordStudyRecordsTest, FirstStudyMakesARecordAndRepeatsCountOnce)
{
    // No tally files: both lists start as "*".
    const WordStudyRecords::Counted first = study(QStringLiteral("ship"));
    EXPECT_TRUE(first.counted && first.created && first.newToday);
    EXPECT_EQ(first.count, 1);
    EXPECT_EQ(tallies.WordStudyData, QStringLiteral("*ship$1$$zjkb1\\5$$$$*"));
    EXPECT_EQ(tallies.WordStudyData2, QStringLiteral("*ship*"));

    // Card, sound and hint of the same word in a row count once.
    EXPECT_FALSE(study(QStringLiteral("ship")).counted);
    EXPECT_FALSE(study(QStringLiteral("ship")).counted);
    EXPECT_EQ(tallies.WordStudyData, QStringLiteral("*ship$1$$zjkb1\\5$$$$*"));

    // After another word it counts again, today only once; the place stays the first one.
    study(QStringLiteral("Ship"), QString(), QStringLiteral("abc"), 2);
    const WordStudyRecords::Counted again = study(QStringLiteral("ship"), QString(), QStringLiteral("other"), 9);
    EXPECT_TRUE(again.counted);
    EXPECT_FALSE(again.created);
    EXPECT_FALSE(again.newToday);
    EXPECT_EQ(again.count, 2);
    EXPECT_EQ(tallies.WordStudyData, QStringLiteral("*ship$2$$zjkb1\\5$$$$*Ship$1$$abc\\2$$$$*"))
        << "letter case makes another record";
    EXPECT_EQ(tallies.WordStudyData2, QStringLiteral("*ship*Ship*"));
}

TEST_F(WordStudyRecordsTest, TheMarkIsKeptOrGained)
{
    tallies.WordStudyData = QStringLiteral("*sea$4$◆$b\\1$$$$*coast$2$$b\\1$$$$*shipping$7$$b\\1$$$$*ship$x$$b\\3$$$$*");
    study(QStringLiteral("sea"));
    study(QStringLiteral("coast"), QStringLiteral("◆"));
    study(QStringLiteral("ship"));
    EXPECT_EQ(tallies.WordStudyData,
              QStringLiteral("*sea$5$◆$b\\1$$$$*coast$3$◆$b\\1$$$$*shipping$7$$b\\1$$$$*ship$1$$b\\3$$$$*"))
        << "a stored mark stays, an empty one takes the token's, a count that is no number restarts";
    const auto sea = WordStudyRecords::find(tallies.WordStudyData, QStringLiteral("sea"));
    ASSERT_TRUE(sea.has_value());
    EXPECT_EQ(sea->count, 5);
    EXPECT_EQ(sea->mark, QStringLiteral("◆"));
    EXPECT_EQ(sea->place, QStringLiteral("b\\1"));
    EXPECT_FALSE(WordStudyRecords::find(tallies.WordStudyData, QStringLiteral("shi")).has_value());
}

TEST_F(WordStudyRecordsTest, CountsOfManyDigitsStayAtTheLargest)
{
    // A damaged file's counts: at the largest count, and past it; neither wraps round.
    tallies.WordStudyData = QStringLiteral("*go$2147483647$$b\1$$$$*sea$99999999999$◆$b\2$$$$*");
    EXPECT_EQ(WordStudyRecords::find(tallies.WordStudyData, QStringLiteral("sea"))->count, 2147483647);
    EXPECT_EQ(study(QStringLiteral("go")).count, 2147483647);
    EXPECT_EQ(WordStudyRecords::studied(tallies.WordStudyData, QStringLiteral("sea"))->count, 2147483647);
    EXPECT_EQ(tallies.WordStudyData, QStringLiteral("*go$2147483647$$b\1$$$$*sea$2147483647$◆$b\2$$$$*"));
}

TEST_F(WordStudyRecordsTest, RecordsRoundTripThroughTheFiles)
{
    // A file that lost its leading "*" still finds its first record.
    writeCp936(QStringLiteral("SETTING/WordData.dat"), QStringLiteral("sea$3$◆$b\\1$$$$*\r\n"));
    writeCp936(QStringLiteral("SETTING/WordData2.dat"), QStringLiteral("*sea*"));
    tallies = StudyTallies::read();
    EXPECT_EQ(study(QStringLiteral("sea")).count, 4);
    study(QStringLiteral("海岸 coast"), QStringLiteral("◆"), QStringLiteral("wdbjb"), 12);
    ASSERT_TRUE(tallies.save());

    const StudyTallies back = StudyTallies::read();
    EXPECT_EQ(back.WordStudyData, QStringLiteral("*sea$4$◆$b\\1$$$$*海岸 coast$1$◆$wdbjb\\12$$$$*"));
    EXPECT_EQ(back.WordStudyData2, QStringLiteral("*sea*海岸 coast*"));
    EXPECT_EQ(StudyTally::entryCount(back.WordStudyData), 2);
    EXPECT_EQ(StudyTally::entryCount(back.WordStudyData2), 2);
}

} // namespace
