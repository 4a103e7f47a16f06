// Study tallies: entries and look-ups, SenStudyAdd's counting in tallies and records, and the
// four files read at start and written at exit.
#include "data/lesson_file.h"
#include "data/record_fields.h"
#include "data/sentence_record.h"
#include "data/shown_records.h"
#include "data/study_tallies.h"

#include "data_folder_fixture.h"

#include <gtest/gtest.h>

namespace {

TEST(StudyTally, EntriesAndLookUps)
{
    // Entries are the pieces between stars. A lone "*" is the normal empty tally, and a wholly
    // empty text counts as none too; "*31*315*" has three stars and two entries.
    EXPECT_EQ(StudyTally::entryCount(u"*"), 0);
    EXPECT_EQ(StudyTally::entryCount(u""), 0);
    EXPECT_EQ(StudyTally::entryCount(u"*31*315*"), 2);

    struct Row {
        const char *tally;
        const char *entry;
        bool found;
    };
    const Row rows[] = {
        {"*31*315*", "31", true},
        {"*31*315*", "315", true},
        {"*31*315*", "15", false},
        {"*125*", "12", false}, // a star on both sides
        {"*125*", "25", false},
        {"*12*", "12", true},
        {"*", "", false},
        {"*apple$3$◆$7\\2$$$$*", "apple$3$◆$7\\2$$$$", true},
    };
    // An entry is found only as a whole piece between two stars, which keeps "15" from being found
    // inside "315". The last row shows that "$" and "\" are plain characters here, and that an
    // empty entry is never a match in "*".
    for (const Row &r : rows)
        EXPECT_EQ(StudyTally::containsEntry(u8(r.tally), u8(r.entry)), r.found) << r.tally << " " << r.entry;

    QString tally;
    StudyTally::appendEntry(tally, QStringLiteral("12"));
    EXPECT_EQ(tally, QStringLiteral("*12*")) << "an empty tally gets its leading star";
    EXPECT_TRUE(StudyTally::containsEntry(tally, u"12"));
    StudyTally::appendEntry(tally, QStringLiteral("3"));
    EXPECT_EQ(tally, QStringLiteral("*12*3*"));
    // The closing star is gone. Appending has to put one in before the new entry, or "3" and "4"
    // would run together and be read as the single entry "34".
    QString damaged = QStringLiteral("*12*3");
    StudyTally::appendEntry(damaged, QStringLiteral("4"));
    EXPECT_EQ(damaged, QStringLiteral("*12*3*4*"));

    // The key is the node number followed directly by the sentence number, with nothing between
    // them. Node 12 sentence 3 and node 1 sentence 23 therefore share "123", so a key in the tally
    // doesn't prove that this sentence was studied.
    EXPECT_EQ(StudyTally::sentenceKey(12, 3), QStringLiteral("123"));
    EXPECT_EQ(StudyTally::sentenceKey(1, 23), QStringLiteral("123"));
    // An empty count is treated as zero, so the first study gives "1". Counts stay text on both
    // sides.
    EXPECT_EQ(StudyTally::raised(u""), QStringLiteral("1"));
    EXPECT_EQ(StudyTally::raised(u"41"), QStringLiteral("42"));
}

ShownRecords lessonOfTwo()
{
    // The records come with four fields and no study count, so the first counted showing of either
    // sentence must give 1.
    return ShownRecords(LessonFile::split(u8("*^A^#甲#0#1*^B^#乙#1#2*")));
}

TEST(StudyTallies, AKeyAlreadyTalliedStillCountsTheStudy)
{
    // Node 3 sentence 15 and node 31 sentence 5 share the key 315.
    StudyTallies t;
    t.SenStudyData = QStringLiteral("*315*");
    t.SenStudyData2 = QStringLiteral("*315*");
    ShownRecords records = lessonOfTwo();
    // The key is "315", while the last argument picks the record in the lesson: record 1 here, not
    // 5. The two are independent, and LastStudyKey is still empty, so the call isn't taken for a
    // repeated showing.
    const SenStudyResult r = t.senStudyAdd(StudyTally::sentenceKey(31, 5), true, records, 1);
    EXPECT_TRUE(r.counted);
    EXPECT_FALSE(r.newSentence);
    EXPECT_FALSE(r.newToday);
    EXPECT_EQ(r.SenStudyNum, 1);
    // The tallies keep a single "315" although the study was counted. Only the record's own count
    // tells how often the sentence was really studied.
    EXPECT_EQ(t.SenStudyData, QStringLiteral("*315*"));
    EXPECT_EQ(t.SenStudyData2, QStringLiteral("*315*"));
    EXPECT_EQ(RecordFields::field(records.record(1), SentenceRecord::StudyCount), QStringLiteral("1"));
    EXPECT_EQ(t.LastStudyKey, QStringLiteral("315"));
}

TEST(StudyTallies, MovingBetweenSentencesCountsEachShowingAndTalliesEachKeyOnce)
{
    StudyTallies t;
    ShownRecords records = lessonOfTwo();
    struct Step {
        int f;
        bool counted, newSentence;
        int count;
    };
    // Only a showing straight after the same key is skipped. Key 71 is counted, skipped, and
    // counted again once 72 has come between. For the skipped step the returned number is 0, not
    // the record's current count of 1.
    const Step steps[] = {
        {1, true, true, 1},
        {1, false, false, 0}, // the same sentence again right after: nothing
        {2, true, true, 1},
        {1, true, false, 2},
        {2, true, false, 2},
    };
    for (const Step &s : steps) {
        const SenStudyResult r = t.senStudyAdd(StudyTally::sentenceKey(7, s.f), true, records, s.f);
        EXPECT_EQ(r.counted, s.counted) << s.f;
        EXPECT_EQ(r.newSentence, s.newSentence) << s.f;
        // Both tallies start empty and no day passes in this loop, so a key that is new at all is
        // also new today. The two answers part only after clearToday below.
        EXPECT_EQ(r.newToday, s.newSentence) << s.f;
        EXPECT_EQ(r.SenStudyNum, s.count) << s.f;
    }
    EXPECT_EQ(t.SenStudyData, QStringLiteral("*71*72*"));
    EXPECT_EQ(t.SenStudyData2, QStringLiteral("*71*72*"));
    EXPECT_EQ(SentenceRecord::studyCount(records.record(1)), 2);
    EXPECT_EQ(SentenceRecord::studyCount(records.record(2)), 2);

    // A new day: today's tally empties, the all-time one keeps the keys.
    t.clearToday();
    // The last key was 72, so showing 71 is no repeat. It is already in the all-time tally but not
    // in today's emptied one, hence newToday without newSentence.
    const SenStudyResult r = t.senStudyAdd(StudyTally::sentenceKey(7, 1), true, records, 1);
    EXPECT_FALSE(r.newSentence);
    EXPECT_TRUE(r.newToday);
    EXPECT_EQ(t.SenStudyData2, QStringLiteral("*71*"));
    // An emptied tally is "*", not an empty text, and the word tally of the day is cleared along
    // with the sentence tally.
    EXPECT_EQ(t.WordStudyData2, QStringLiteral("*"));
}

TEST(StudyTallies, AnUncountedShowingStillBecomesTheLastKey)
{
    StudyTallies t;
    ShownRecords records = lessonOfTwo();
    // The second argument says whether the showing counts. With false nothing is tallied, but the
    // key is remembered all the same, so the next call with true looks like the same sentence
    // shown again and is skipped too.
    const SenStudyResult skipped = t.senStudyAdd(QStringLiteral("71"), false, records, 1);
    EXPECT_FALSE(skipped.counted);
    EXPECT_EQ(t.LastStudyKey, QStringLiteral("71"));
    const SenStudyResult again = t.senStudyAdd(QStringLiteral("71"), true, records, 1);
    EXPECT_FALSE(again.counted);
    EXPECT_EQ(t.SenStudyData, QStringLiteral("*"));
    EXPECT_EQ(SentenceRecord::studyCount(records.record(1)), 0);
    // The field remains empty rather than becoming "0": a skipped showing does not write to the
    // record.
    EXPECT_TRUE(RecordFields::field(records.record(1), SentenceRecord::StudyCount).isEmpty());
}

TEST(StudyTallies, FilteredViewCountsIntoTheWholeLessonRecordByIndex)
{
    // Two records with the same Chinese and times; only the second is shown.
    const QStringList whole = LessonFile::split(u8("*^Hi^#你好#1.5#2.5*^Hi^#你好#1.5#2.5@#*"));
    ShownRecords view = ShownRecords::filtered(whole, [](const QString &r) { return SentenceRecord::isKeySentence(r); });
    StudyTallies t;
    EXPECT_EQ(t.senStudyAdd(QStringLiteral("91"), true, view, 1).SenStudyNum, 1);
    EXPECT_EQ(SentenceRecord::studyCount(view.wholeLesson()[0]), 0);
    EXPECT_EQ(SentenceRecord::studyCount(view.wholeLesson()[1]), 1);
    // No sentence f: the tallies still count, no record changes.
    const SenStudyResult none = t.senStudyAdd(QStringLiteral("92"), true, view, 5);
    EXPECT_TRUE(none.counted);
    EXPECT_EQ(none.SenStudyNum, 0);
    EXPECT_EQ(view.wholeLesson()[0], whole[0]);
}

class StudyTallyFiles : public DataFolderTest
{
};

TEST_F(StudyTallyFiles, ReadAtStartWithTheirCounts)
{
    // The four files stand for four states: filled, empty, absent, and filled with a line break at
    // the end. Both the empty and the absent one must give the tally "*", and the line break must
    // not become part of the text.
    writeCp936(QStringLiteral("SETTING/StudyData.dat"), QStringLiteral("*31*315*"));
    writeCp936(QStringLiteral("SETTING/StudyData2.dat"), QString()); // empty
    // WordData.dat is missing.
    writeCp936(QStringLiteral("SETTING/WordData2.dat"), QStringLiteral("*ship*sea*\r\n"));
    const StudyTallies t = StudyTallies::read();
    EXPECT_EQ(t.SenStudyData, QStringLiteral("*31*315*"));
    EXPECT_EQ(t.SenStudyData2, QStringLiteral("*"));
    EXPECT_EQ(t.WordStudyData, QStringLiteral("*"));
    EXPECT_EQ(t.WordStudyData2, QStringLiteral("*ship*sea*"));
    EXPECT_EQ(StudyTally::entryCount(t.SenStudyData), 2);
    EXPECT_EQ(StudyTally::entryCount(t.SenStudyData2), 0);
    EXPECT_EQ(StudyTally::entryCount(t.WordStudyData), 0);
    EXPECT_EQ(StudyTally::entryCount(t.WordStudyData2), 2);
    // The last key is not kept in any of the four files. After a start it is empty, so the first
    // showing counts even if it is the sentence that was open last.
    EXPECT_TRUE(t.LastStudyKey.isEmpty());

    // The first entry appended to an empty tally is found again after a save and a read.
    StudyTallies u = t;
    ShownRecords records = lessonOfTwo();
    u.senStudyAdd(QStringLiteral("41"), true, records, 1);
    ASSERT_TRUE(u.save());
    // Today's tally came from an empty file as "*", so the append gives "*41*". Had it stayed an
    // empty text and been saved without its first star, "41" would not be found on the next read.
    EXPECT_TRUE(StudyTally::containsEntry(StudyTallies::read().SenStudyData2, u"41"));
}

TEST_F(StudyTallyFiles, ATallyThatLostItsLeadingStarGetsItBack)
{
    // Without the leading star "31" has a star on one side only, and the look-up would miss it.
    // Reading puts the star back, which makes the first entry visible again and leaves both
    // entries as they were.
    writeCp936(QStringLiteral("SETTING/StudyData.dat"), QStringLiteral("31*315*"));
    const StudyTallies t = StudyTallies::read();
    EXPECT_EQ(t.SenStudyData, QStringLiteral("*31*315*"));
    EXPECT_TRUE(StudyTally::containsEntry(t.SenStudyData, u"31"));
    EXPECT_EQ(StudyTally::entryCount(t.SenStudyData), 2);
}

TEST_F(StudyTallyFiles, WrittenAsPlainTextAndReadBack)
{
    StudyTallies t;
    t.SenStudyData = QStringLiteral("*11*12*");
    t.SenStudyData2 = QStringLiteral("*12*");
    // The entries carry Chinese text, the new-word sign, brackets, a backslash and runs of "$".
    // Written as code page 936 and read back, the tally has to be the same character for
    // character.
    t.WordStudyData = u8("*ship$2$◆$[自建]课本1\\3$$$$*sea$1$$12\\1$$$$*");
    t.WordStudyData2 = QStringLiteral("*ship*");
    QString error;
    ASSERT_TRUE(t.save(&error)) << error.toStdString();
    // The bytes are compared, not the decoded text, so a byte-order mark, an RTF wrapper or a line
    // break at the end would fail here.
    EXPECT_EQ(readBytes(QStringLiteral("SETTING/StudyData.dat")), QByteArray("*11*12*"));
    EXPECT_EQ(readBytes(QStringLiteral("SETTING/WordData.dat")), TextCodec::encodeCp936(t.WordStudyData));
    const StudyTallies back = StudyTallies::read();
    EXPECT_EQ(back.SenStudyData, t.SenStudyData);
    EXPECT_EQ(back.SenStudyData2, t.SenStudyData2);
    EXPECT_EQ(back.WordStudyData, t.WordStudyData);
    EXPECT_EQ(back.WordStudyData2, t.WordStudyData2);
}

TEST_F(StudyTallyFiles, AFailedWriteLeavesTheOthersWritten)
{
    // A folder where StudyData2.dat should be: that one write fails.
    ASSERT_TRUE(QDir().mkpath(at(QStringLiteral("SETTING/StudyData2.dat"))));
    StudyTallies t;
    t.SenStudyData = QStringLiteral("*1*");
    t.WordStudyData2 = QStringLiteral("*w*");
    QString error;
    // One failed file makes the whole save report false with a message, but the files on either
    // side of it are still written. Stopping at the first failure would lose the word tallies
    // because of the sentence tally.
    EXPECT_FALSE(t.save(&error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(readBytes(QStringLiteral("SETTING/StudyData.dat")), QByteArray("*1*"));
    // This tally was never set, so its file holds the empty form "*", which shows that it was
    // written and not skipped.
    EXPECT_EQ(readBytes(QStringLiteral("SETTING/WordData.dat")), QByteArray("*"));
    EXPECT_EQ(readBytes(QStringLiteral("SETTING/WordData2.dat")), QByteArray("*w*"));
}

} // namespace
