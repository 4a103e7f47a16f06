// The lesson statistics: the rules' tables, the pass over a fixture book and its Book.txt.
#include "data/word_lists.h"
#include "platform/file_io.h"
#include "platform/program_folder.h"
#include "scores/statistics_book.h"
#include "scores/statistics_pass.h"
#include "scores/statistics_rules.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using namespace StatisticsRules;

TEST(StatisticsRules, SharesAndWordsPerSentence)
{
    // Shares are cut, not rounded: 3 of 7 is 42.86 and gives 42.
    EXPECT_EQ(share(3, 7), 42);
    EXPECT_EQ(share(2, 3), 66);
    // The division comes before the multiplication by 100. In floating point 0.29 * 100 falls just
    // under 29, so the cut gives 28; an integer 29 * 100 / 100 would give 29 and change figures.
    EXPECT_EQ(share(29, 100), 28);
    EXPECT_EQ(share(1, 3), 33);
    // A divisor of 0 yields no value instead of a number, which lets the caller leave the old
    // caption alone.
    EXPECT_FALSE(share(0, 0));

    // One decimal is kept by cutting, and a zero decimal is dropped: 289 / 24 is 12.04 and reads
    // "12", not "12.0".
    const struct { int words, sentences; const char *text; } cases[] = {
        {25, 3, "8.3"}, {49, 4, "12.2"}, {24, 3, "8"}, {289, 24, "12"}, {0, 5, "0"}, {101, 10, "10.1"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(wordsPerSentence(c.words, c.sentences), QString::fromLatin1(c.text)) << c.words << "/" << c.sentences;
    EXPECT_FALSE(wordsPerSentence(5, 0));
}

TEST(StatisticsRules, DifficultyBandsSquaresAndSpeed)
{
    // The arguments are eight shares, six shares and the words per sentence. The last counts
    // through lengthBand(), where 13 gives 160. The result is a third of the total, cut, so 177
    // leaves 371 to 373 for the two weighted sums.
    EXPECT_EQ(difficulty({40, 30, 10, 5, 3, 2, 1, 8}, {48, 20, 11, 8, 5, 6}, 13), 177);

    // Each band includes its lower edge: 4.9 is still 100 and 5 is already 120. From 20 words on
    // the value stays at 220.
    const struct { double w; int band; } bands[] = {
        {0, 100}, {4.9, 100}, {5, 120}, {7.9, 120}, {8, 140}, {13, 160}, {14, 180}, {19.9, 200}, {20, 220}, {60, 220},
    };
    for (const auto &b : bands)
        EXPECT_EQ(lengthBand(b.w), b.band) << b.w;

    // The steps are uneven, so both sides of several edges are listed. The result stays within 1
    // to 10, even for 0 and 400.
    const struct { double d; int n; } squares[] = {
        {0, 1}, {109, 1}, {110, 2}, {129, 3}, {130, 4}, {144, 4}, {145, 5}, {175, 7}, {219, 9}, {220, 10}, {400, 10},
    };
    for (const auto &s : squares)
        EXPECT_EQ(filledSquares(s.d), s.n) << s.d;

    const struct { double v; const char *cls; } speeds[] = {
        {0, "[慢速]"}, {99, "[慢速]"}, {100, "[较慢]"}, {129, "[较慢]"}, {130, "[常速]"}, {149, "[常速]"},
        {150, "[较快]"}, {179, "[较快]"}, {180, "[快速]"}, {400, "[快速]"},
    };
    for (const auto &s : speeds)
        EXPECT_EQ(speedClass(s.v), QString::fromUtf8(s.cls)) << s.v;

    // Words per minute from words and seconds: 150 * 60 / 90 = 100. Without any sound time there
    // is no speed.
    EXPECT_EQ(readingSpeed(150, 90), 100);
    EXPECT_FALSE(readingSpeed(150, 0));
}

namespace {

// A program folder with level lists and a book whose lesson 2 is missing.
class StatisticsBookTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(home.isValid());
        // The root is shared by the whole process and must be set before the files are written and
        // read, since the book and level paths are resolved under it.
        ProgramFolder::setRoot(home.path());
        QDir(home.path()).mkpath(QStringLiteral("SETTING/Level"));
        QDir(home.path()).mkpath(QStringLiteral("Book/") + book);
        level(u"5.dat", u"$go$\r\n$the$\r\n");
        level(u"3.dat", u"$the$\r\n$tom$\r\n");
        level(u"S1.dat", u"$go$\r\n");
        level(u"S3.dat", u"$go$\r\n$apple$\r\n");
        level(u"S5.dat", u"$tom$\r\n");
        // Lesson 1 as RTF: go/went share the headword go, Tom and tom differ in case, the
        // is in both the five-star and the three-star list, a note holds a "$".
        ASSERT_TRUE(FileIo::writeRtfText(lesson(1),
            QStringLiteral("*^Go$go$$$$$^ ^went$go$$$$$^ ^Tom$Tom$$$$$^#去#0#6##############*"
                           "^tom$tom$$$$$^ ^the$the$$$$$^ ^apple$apple$$$$$^#苹果$#6#10#注意 $x$ 和 $y$#############*")));
        // Plain text with a line end, where lesson 1 is RTF, so one pass has to cope with both
        // formats. Lesson 2 is never written.
        ASSERT_TRUE(FileIo::writePlainText(lesson(3),
            QStringLiteral("*^zebra$zebra$$$$$^ ^go$go$$$$$^#斑马#0#2##############*\r\n")));
        // Must come last: the lists are read from the files written above.
        levels = StatisticsLevels(WordLists::read());
    }
    // Runs before the temporary folder is deleted along with the fixture, so the root does not go
    // on pointing at a folder that is gone.
    void TearDown() override { ProgramFolder::setRoot({}); }

    void level(QStringView name, QStringView text)
    {
        ASSERT_TRUE(FileIo::writePlainText(home.path() + QStringLiteral("/SETTING/Level/") + name.toString(), text.toString()));
    }
    QString lesson(int n) const { return home.path() + QStringLiteral("/Book/") + book + u'/' + QString::number(n) + QStringLiteral(".dat"); }

    QTemporaryDir home;
    const QString book = QStringLiteral("测试课本");
    StatisticsLevels levels;
};

} // namespace

TEST_F(StatisticsBookTest, JoinPassesOverMissingLessons)
{
    // Asks for lessons 1 to 4, of which 2 and 4 do not exist; both are skipped without ending the
    // join.
    const QString joined = StatisticsBook::join(book, 4);
    EXPECT_TRUE(joined.startsWith(QStringLiteral("*^Go$go$")));
    // Neighbouring records share one "*", also where two lessons meet, so three records need four.
    // A doubled separator would add an empty record.
    EXPECT_EQ(joined.count(u'*'), 4); // three records
    EXPECT_TRUE(joined.contains(QStringLiteral("#10#注意 $x$ 和 $y$#############*^zebra")));
    EXPECT_EQ(StatisticsBook::join(QStringLiteral("没有的书"), 3), QStringLiteral("*"));
}

TEST_F(StatisticsBookTest, BookPassFiguresAndCache)
{
    const StatisticsFigures figures = StatisticsPass::run(StatisticsBook::join(book, 3), levels,
                                                         StatisticsFigures::zeros(), book);
    // 8 word tokens of field 1 (the note's "$" counts for nothing), six distinct headwords.
    const QString expected = QStringLiteral(
        "8\\6\\3\\2.6\\33%\\0%\\33%\\0%\\0%\\33%\\16%\\16%\\16%\\0%\\33%\\0%\\0%\\16%\\183\\40\\");
    // Traced: 8 words in 3 sentences give 2.6, and the sound lasts 6 + 4 + 2 = 12 seconds, so 8 *
    // 60 / 12 = 40. Of six headwords, go and the are five-star (33%), Tom and tom three-star.
    // "the" is counted only in the higher list, and case matters for distinct words but not for
    // the lists.
    EXPECT_EQ(StatisticsBook::cacheText(figures), expected);

    ASSERT_FALSE(StatisticsBook::cacheExists(book));
    QString error;
    ASSERT_TRUE(StatisticsBook::writeCache(book, figures, &error)) << error.toStdString();
    QFile file(StatisticsBook::cachePath(book));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Compared byte by byte: the file ends with the last backslash and has no line end.
    EXPECT_EQ(file.readAll(), expected.toLatin1());
    EXPECT_EQ(StatisticsBook::readCache(book), figures);

    StatisticsBook::removeCache(book);
    EXPECT_FALSE(StatisticsBook::cacheExists(book));
    StatisticsBook::removeCache(book); // twice is no error
    // Writing fails for a book without a folder and must not create one, or a book that does not
    // exist would appear under Book.
    EXPECT_FALSE(StatisticsBook::writeCache(QStringLiteral("没有的书"), figures, &error));
    EXPECT_FALSE(QFileInfo::exists(home.path() + QStringLiteral("/Book/没有的书")));
}

TEST_F(StatisticsBookTest, EmptyTextAndFailedDivisionsKeepCaptions)
{
    // These stand for the figures already on screen. run() starts from them and replaces only what
    // it can work out, so a quotient with divisor 0 keeps its old text.
    StatisticsFigures shown = StatisticsFigures::zeros();
    shown.values[StatisticsFigures::PerSentence] = QStringLiteral("7.5");
    shown.values[StatisticsFigures::Speed] = QStringLiteral("120");
    const StatisticsFigures empty = StatisticsPass::run(QStringLiteral("*"), levels, shown, book);
    EXPECT_EQ(empty.values[StatisticsFigures::Words], QStringLiteral("0"));
    EXPECT_EQ(empty.values[StatisticsFigures::Sentences], QStringLiteral("0"));
    EXPECT_EQ(empty.values[StatisticsFigures::PerSentence], QStringLiteral("7.5"));
    EXPECT_EQ(empty.values[StatisticsFigures::Speed], QStringLiteral("120"));
    // With no headwords there is no share, so the starting "0" stays, without a percent sign.
    EXPECT_EQ(empty.frequencyShare(5), QStringLiteral("0"));

    // A record without recording (start and end 0) gives no speed; the shares have a divisor.
    const StatisticsFigures silent = StatisticsPass::run(
        QStringLiteral("*^go$go$$$$$^ ^go$go$$$$$^#去#0#0#*"), levels, shown, book);
    EXPECT_EQ(silent.values[StatisticsFigures::Words], QStringLiteral("2"));
    EXPECT_EQ(silent.values[StatisticsFigures::Distinct], QStringLiteral("1"));
    // Both tokens have the headword go, so the divisor is 1 and the share is 1 / 1.
    EXPECT_EQ(silent.frequencyShare(5), QStringLiteral("100%"));
    EXPECT_EQ(silent.examShare(7), QStringLiteral("100%"));
    EXPECT_EQ(silent.values[StatisticsFigures::Speed], QStringLiteral("120"));
}

TEST(StatisticsCache, ReadsTwentyNumbersOrNothing)
{
    const QString whole = QStringLiteral(
        "120\\75\\12\\10\\40%\\30%\\0%\\20%\\10%\\0%\\0\\0\\0\\0\\0\\0\\0\\0\\150\\142\\");
    // A line end after the last separator is accepted, though writeCache() adds none.
    const auto figures = StatisticsBook::parseCache(whole + QStringLiteral("\r\n"));
    ASSERT_TRUE(figures);
    EXPECT_EQ(figures->values[0], QStringLiteral("120"));
    // The shares run downwards from 5 to 0 after the first four values, so 5 is the fifth value
    // and 0 the tenth.
    EXPECT_EQ(figures->frequencyShare(5), QStringLiteral("40%"));
    EXPECT_EQ(figures->frequencyShare(0), QStringLiteral("0%"));
    EXPECT_EQ(figures->values[StatisticsFigures::Speed], QStringLiteral("142"));

    // Dropping the final backslash leaves the last number unclosed. The whole cache is then
    // refused, so a file cut short is never shown in part.
    EXPECT_FALSE(StatisticsBook::parseCache(whole.left(whole.size() - 1)));         // 19 separators
    EXPECT_FALSE(StatisticsBook::parseCache(QString(whole).replace(QStringLiteral("142"), QStringLiteral("abc")))); // not a number
    EXPECT_FALSE(StatisticsBook::parseCache(QString(whole).replace(QStringLiteral("150"), QStringLiteral("-5"))));
    EXPECT_FALSE(StatisticsBook::parseCache(QString()));
}
