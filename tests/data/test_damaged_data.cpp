// Damaged study data: binary junk, texts without separators and truncated files go through
// every reader and rule without a crash or a hang, and what is written cuts back the same.
#include "data/book_list.h"
#include "data/lesson_file.h"
#include "data/lesson_progress.h"
#include "data/record_fields.h"
#include "data/sentence_record.h"
#include "data/shown_records.h"
#include "data/study_list.h"
#include "data/study_marks.h"
#include "data/study_tallies.h"
#include "data/word_lists.h"

#include "data_folder_fixture.h"

#include "platform/rtf_writer.h"

#include <QRandomGenerator>

#include <gtest/gtest.h>

namespace {

// Texts made of the separators, line breaks and a few other characters, and raw bytes.
QString separatorSoup(QRandomGenerator &random, int length)
{
    // The literal's closing null counts in std::size, 17 here for 16 characters. bounded(16) gives
    // 0 to 15, so the null is never drawn.
    static const char16_t alphabet[] = u"*#^@$~\r\nab1.■□▲中";
    QString text;
    for (int i = 0; i < length; ++i)
        text += QChar(alphabet[random.bounded(int(std::size(alphabet)) - 1)]);
    return text;
}

// Every byte value from 0 to 255 can occur, zero bytes included. Each call advances the caller's
// generator, so the order of calls decides what data a round gets.
QByteArray junkBytes(QRandomGenerator &random, int length)
{
    QByteArray bytes(length, '\0');
    for (char &b : bytes)
        b = char(random.bounded(256));
    return bytes;
}

// Every rule over one text; the checks are the invariants that must hold for any input.
void exercise(const QString &text)
{
    const QStringList records = LessonFile::split(text);
    EXPECT_EQ(records.size(), LessonFile::recordCount(text));
    // Only the number of records is compared after the round trip, not their text.
    EXPECT_EQ(LessonFile::split(LessonFile::join(records)).size(), records.size());

    ShownRecords shown(records);
    StudyList list = StudyList::parse(text);
    // The list need not reproduce the damaged text itself, but once parsed, writing and parsing it
    // again must give the same records.
    EXPECT_EQ(StudyList::parse(list.toText()).records(), list.records());
    // Records count from 0 and fields from 1. The title comes from the list itself, so the calls
    // below get one that it holds; with no records it is empty.
    const QString title = list.count() > 0 ? RecordFields::field(list.record(0), 1) : QString();
    for (int f = 1; f <= shown.count(); ++f)
        StudyMarks::studySave(shown, f);
    StudyMarks::studyWin(shown, list, title);
    applyProgress(list, title, LessonProgress::of(shown));
    list.clearReviewedToday();
    EXPECT_EQ(StudyList::parse(list.toText()).count(), list.count());

    // The raw text is put straight into the tally, with no file read first, and the entry added
    // for sentence 12 must still be found in it.
    StudyTallies tallies;
    tallies.SenStudyData = text;
    tallies.senStudyAdd(QStringLiteral("12"), true, shown, 1);
    EXPECT_TRUE(StudyTally::containsEntry(tallies.SenStudyData, u"12"));

    const QStringList titles = BookList::titles(text);
    EXPECT_EQ(titles.size(), BookList::titleCount(text));
    EXPECT_EQ(StudyList::fromBookList(text).count(), titles.size());

    // Field numbers start at 1, so -1 and 0 lie below the first field and 40 is far past the last
    // one of a short text. The results are dropped: the calls only have to return.
    for (int k = -1; k <= 40; ++k)
        RecordFields::withField(RecordFields::field(text, k), k, text.left(3));
    SentenceRecord::normalised(text);
    SentenceRecord::withoutKeyMark(text);
}

TEST(DamagedData, SeparatorSoupAndJunkNeverBreakTheRules)
{
    // A fixed seed repeats the same texts on every run, so the round number in a failure message
    // is enough to find the input again.
    QRandomGenerator random(20240301);
    for (int round = 0; round < 300; ++round) {
        SCOPED_TRACE(round);
        exercise(separatorSoup(random, int(random.bounded(200))));
        exercise(TextCodec::decodePlain(junkBytes(random, int(random.bounded(300)))));
    }
    for (const char *text : {"", "*", "**", "^", "#", "@#", "no separators", "*unclosed", "^unclosed", "\r\n"})
        exercise(QString::fromUtf8(text));
}

class DamagedFiles : public DataFolderTest
{
};

TEST_F(DamagedFiles, JunkAndTruncatedFilesReadAsSomethingHarmless)
{
    QRandomGenerator random(7);
    const QByteArray rtf = Rtf::fromPlainText(QString::fromUtf8("*^Hi^#你好#0#1#############*^Bye^#再见#1#2#############*"));
    // The length 7 keeps the six characters of "*^Hi^#" and only the first byte of the two-byte
    // character after them.
    const QByteArray contents[] = {
        junkBytes(random, 4096),
        rtf.left(rtf.size() / 2), // an RTF document cut in the middle
        QByteArray("{\\rtf1"),
        QByteArray("*^Hi^#\xc4\xe3", 7), // plain text cut inside a Chinese character
        QByteArray(),
    };
    // The same bytes stand in for all five files. writeBytes truncates, so nothing saved there in
    // one round reaches the next.
    for (const QByteArray &bytes : contents) {
        writeBytes(QStringLiteral("Book/B/1.dat"), bytes);
        writeBytes(QStringLiteral("setting/studylist/B.dat"), bytes);
        writeBytes(QStringLiteral("SETTING/BookList/B.dat"), bytes);
        writeBytes(QStringLiteral("SETTING/StudyData.dat"), bytes);
        writeBytes(QStringLiteral("SETTING/lib.dll"), bytes);

        const QStringList records = LessonFile::split(LessonFile::read(LessonFile::location(QStringLiteral("B"), 1).path()));
        ShownRecords shown(records);
        StudyList list = StudyList::load(QStringLiteral("B"));
        StudyMarks::studyWin(shown, list, QStringLiteral("B"));
        EXPECT_TRUE(list.saveForBook(QStringLiteral("B")));
        // The comparison comes before clearReviewedTodayInAll, so it sees just what saveForBook
        // stored.
        EXPECT_EQ(StudyList::load(QStringLiteral("B")).records(), list.records()) << "what is saved reads back the same";
        EXPECT_TRUE(StudyList::clearReviewedTodayInAll());

        StudyTallies tallies = StudyTallies::read();
        // Whatever the file held, even nothing, the tally read from it must begin with the
        // separator.
        EXPECT_TRUE(tallies.SenStudyData.startsWith(u'*'));
        tallies.senStudyAdd(QStringLiteral("5"), true, shown, 1);
        EXPECT_TRUE(tallies.save());
        // A fresh read proves that the entry went through the file and not just through the object
        // in memory.
        EXPECT_TRUE(StudyTally::containsEntry(StudyTallies::read().SenStudyData, u"5"));
        WordLists::read();
    }
}

} // namespace
