// Book lists and study lists: creation of a study list from a book list, reading with line
// breaks, lookup by title and update in place, the record rules LoadData and the exam centre
// read, files on disk, and the day change over every book's list.
#include "data/book_list.h"
#include "data/record_fields.h"
#include "data/study_list.h"
#include "data/study_list_record.h"

#include "data_folder_fixture.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace {

// Follows the title in a new record. Its 11 + 9 = 20 "#" make 21 fields: the title is field 1, and
// the marks after the eleventh "#" are field 12.
const QString NewRecordTail = u8("###########①②③④⑤⑥⑦#########");

// ---- book lists

TEST(BookList, TitlesOnATable)
{
    struct Row {
        const char *text;
        QStringList titles;
    };
    // A title is the text between two carets, so n carets give n - 1 titles: "^L1^^L3^" has four
    // and yields three, the middle one empty. An empty title keeps its place and still counts.
    const Row rows[] = {
        {"^L1^L2^", {"L1", "L2"}},
        {"^L1^L2^\r\n", {"L1", "L2"}},    // text after the last "^" is ignored
        {"^L1^L2", {"L1"}},               // a title without its closing "^" is not one
        {"^", {}},
        {"", {}},
        {"^^", {""}},
        {"^L1^^L3^", {"L1", "", "L3"}},
        {"^第一课^第二课 Hello^", {"第一课", "第二课 Hello"}},
        {"no carets", {}},
    };
    for (const Row &r : rows) {
        const QString text = u8(r.text);
        QStringList expected;
        for (const QString &t : r.titles)
            expected << t;
        EXPECT_EQ(BookList::titles(text), expected) << r.text;
        // titleCount() has to agree with titles() on each row, including the empty and unclosed
        // ones.
        EXPECT_EQ(BookList::titleCount(text), expected.size()) << r.text;
    }
}

// ---- creation and reading

TEST(StudyList, CreatedFromABookList)
{
    // Each title becomes one record, with a "*" before it and one more after the last. Two titles
    // therefore give three stars.
    EXPECT_EQ(StudyList::fromBookList(QStringLiteral("^L1^L2^")).toText(),
              QStringLiteral("*L1") + NewRecordTail + QStringLiteral("*L2") + NewRecordTail + QStringLiteral("*"));
    EXPECT_EQ(StudyList::fromBookList(QStringLiteral("^L1^L2^\r\n")).toText(),
              StudyList::fromBookList(QStringLiteral("^L1^L2^")).toText());
    // The unclosed "L2" is no title, so it gets no record.
    EXPECT_EQ(StudyList::fromBookList(QStringLiteral("^L1^L2")).toText(),
              QStringLiteral("*L1") + NewRecordTail + QStringLiteral("*"));
    // Without titles the list is a single "*", which parses back to zero records.
    EXPECT_EQ(StudyList::fromBookList(QString()).toText(), QStringLiteral("*"));
    EXPECT_EQ(StudyList::fromBookList(QStringLiteral("^")).toText(), QStringLiteral("*"));

    // A new record: title, 10 empty fields, the review marks, 9 empty fields.
    const QString record = StudyList::fromBookList(QStringLiteral("^L1^")).record(0);
    ASSERT_EQ(RecordFields::fieldCount(record), 21);
    for (int k = 2; k <= 21; ++k)
        EXPECT_EQ(RecordFields::field(record, k), k == 12 ? u8("①②③④⑤⑥⑦") : QString()) << k;
}

TEST(StudyList, ATitleHoldingSeparatorsStillHasOneRecordAndIsFound)
{
    // The title contains both the field separator "#" and the record separator "*". Stored raw, it
    // would split its record into more than 21 fields and the list into more than two records.
    const StudyList list = StudyList::fromBookList(u8("^Q#A*B^第二课^"));
    EXPECT_EQ(StudyList::parse(list.toText()).count(), 2);
    EXPECT_EQ(RecordFields::fieldCount(list.record(0)), 21);
    // The lookup gets the raw title, so find() must allow for the way the separators were stored.
    // A change to one side needs the same change to the other.
    EXPECT_EQ(list.find(u8("Q#A*B")), 0);
    EXPECT_EQ(list.find(u8("第二课")), 1);
}

TEST(StudyList, LineBreaksInTheFileTextAreRemoved)
{
    const QString clean = QStringLiteral("*L1") + NewRecordTail + QStringLiteral("*L2") + NewRecordTail + QStringLiteral("*");
    // Breaks are put inside the run of "#", between a "*" and its title, and after the final "*".
    // Left in, the second would make the title "\r\nL2", and lookups for "L2" would fail.
    const QString broken = QStringLiteral("*L1") + NewRecordTail.left(5) + QStringLiteral("\r\n") + NewRecordTail.mid(5)
                           + QStringLiteral("*\r\nL2") + NewRecordTail + QStringLiteral("*\r\n");
    EXPECT_EQ(StudyList::parse(broken).records(), StudyList::parse(clean).records());
    EXPECT_EQ(StudyList::parse(broken).toText(), clean);
    EXPECT_EQ(StudyList::parse(clean).toText(), clean) << "a clean text round-trips exactly";
    EXPECT_EQ(StudyList::parse(QStringLiteral("*")).count(), 0);
    // The empty stretch between two stars is written back as it was, not collapsed into the "*" of
    // an empty list.
    EXPECT_EQ(StudyList::parse(QStringLiteral("**")).toText(), QStringLiteral("**"));
}

TEST(StudyList, DamagedTextKeepsWhatItHolds)
{
    // No leading "*", and a last record without its closing "*" (a truncated file).
    const StudyList list = StudyList::parse(QStringLiteral("L1##50#1*L2##20#1.5*L3##10"));
    ASSERT_EQ(list.count(), 3);
    EXPECT_EQ(list.find(QStringLiteral("L3")), 2);
    // toText() supplies the outer stars that the input lacked. Parsing that text again gives the
    // same three records, so one load and save repairs the frame without touching the fields.
    EXPECT_EQ(list.toText(), QStringLiteral("*L1##50#1*L2##20#1.5*L3##10*"));
    EXPECT_EQ(StudyList::parse(list.toText()).records(), list.records());
    // No separators at all: the text is one record.
    EXPECT_EQ(StudyList::parse(QStringLiteral("junk")).records(), QStringList{QStringLiteral("junk")});
}

// ---- lookup and update in place

TEST(StudyList, LookupIsByTitleEqualToFieldOne)
{
    // "Lesson 1" is a substring of "Lesson 10", which comes first; "Lesson 2" stands in a
    // field of the record before its own.
    StudyList list = StudyList::fromBookList(QStringLiteral("^Lesson 10^Review^Lesson 1^Lesson 2^"));
    // Puts the title of record 3 into a field of record 1. A search over the whole text would stop
    // there too early; find() has to compare field 1 of each record only.
    list.setField(1, StudyListRecord::ExamCompletion, QStringLiteral("Lesson 2"));
    EXPECT_EQ(list.find(QStringLiteral("Lesson 1")), 2);
    EXPECT_EQ(list.find(QStringLiteral("Lesson 10")), 0);
    EXPECT_EQ(list.find(QStringLiteral("Lesson 2")), 3);
    // "Lesson" is the start of several titles but equal to none, so the result is -1.
    EXPECT_EQ(list.find(QStringLiteral("Lesson")), -1);
    EXPECT_EQ(list.find(QStringLiteral("lesson 1")), -1) << "case-sensitive";
    EXPECT_EQ(list.find(QString()), -1);

    // A copy of the records from before the update, used to show that a change to one lesson
    // leaves its neighbours alone.
    const QStringList before = list.records();
    const int i = list.find(QStringLiteral("Lesson 1"));
    // withProgress() returns a new record and does not touch the list, so the result has to be put
    // back with setRecord() at the index found before.
    list.setRecord(i, StudyListRecord::withProgress(list.record(i), QStringLiteral("50"), QStringLiteral("1.5")));
    for (int n = 0; n < list.count(); ++n) {
        if (n == i)
            continue;
        EXPECT_EQ(list.record(n), before[n]) << "record " << n << " is not the lesson's";
    }
    EXPECT_EQ(list.field(i, StudyListRecord::Percent), QStringLiteral("50"));
    EXPECT_EQ(list.field(i, StudyListRecord::Average), QStringLiteral("1.5"));
}

TEST(StudyList, TwoLessonsOfOneTitleUpdateTheFirstOnly)
{
    StudyList list = StudyList::fromBookList(QStringLiteral("^Same^Other^Same^"));
    // With equal titles find() returns the lowest index. The third record can still be reached by
    // its index, but not by its title.
    EXPECT_EQ(list.find(QStringLiteral("Same")), 0);
    list.setField(list.find(QStringLiteral("Same")), StudyListRecord::FirstStudy, QStringLiteral("2024-03-01"));
    EXPECT_EQ(list.field(0, StudyListRecord::FirstStudy), QStringLiteral("2024-03-01"));
    EXPECT_EQ(list.field(2, StudyListRecord::FirstStudy), QString()) << "the identical record is another lesson";
    // Out of range changes nothing.
    const QString text = list.toText();
    // The list has three records, so 3 is one past the last index. Callers may pass the -1 of a
    // failed find() straight on: the call is ignored and the text stays the same.
    list.setRecord(-1, QStringLiteral("x"));
    list.setRecord(3, QStringLiteral("x"));
    list.setField(7, 2, QStringLiteral("x"));
    EXPECT_EQ(list.toText(), text);
    EXPECT_TRUE(list.record(3).isEmpty());
}

TEST(StudyList, WritesCannotBreakTheList)
{
    StudyList list = StudyList::fromBookList(QStringLiteral("^A^B^"));
    // Kept as it is, the "*" would cut record A in two, giving three records and moving B to index
    // 2. The value may be altered when stored, but the count and positions must hold.
    list.setField(0, StudyListRecord::ExamCompletion, QStringLiteral("x*y\r\nz"));
    const StudyList back = StudyList::parse(list.toText());
    EXPECT_EQ(back.count(), 2);
    EXPECT_EQ(back.find(QStringLiteral("B")), 1);
}

// ---- record rules

TEST(StudyListRecord, FirstStudyDateIsStampedOnce)
{
    // create() makes the same kind of record as a list built from a book list; FirstStudy is empty
    // at first.
    const QString record = StudyListRecord::create(QStringLiteral("L1"));
    const QString stamped = StudyListRecord::withFirstStudy(record, QStringLiteral("2024-03-01"));
    QStringList expected = fieldsOf(record);
    // The list counts from 0, so index 3 is field 4. The other twenty fields must stay as they
    // were.
    expected[3] = QStringLiteral("2024-03-01");
    EXPECT_EQ(fieldsOf(stamped), expected);
    // The date is written only while the field is empty, so a later study day returns the record
    // unchanged.
    EXPECT_EQ(StudyListRecord::withFirstStudy(stamped, QStringLiteral("2024-04-09")), stamped);
}

TEST(StudyListRecord, PassLabelsFromScoreHistories)
{
    struct Row {
        const char *history;
        int count;
    };
    // A score starts after a "$", and a closing "$" is optional: "$085$100$" and "$085$100" both
    // count 2. In "$085$100$$" the extra "$" closes an empty score, which counts as a third. Text
    // without any "$" counts 0.
    const Row rows[] = {
        {"", 0}, {"$", 0}, {"$085$", 1}, {"$085$100$", 2}, {"$085$100", 2}, {"$085$100$$", 3}, {"085", 0},
    };
    for (const Row &r : rows)
        EXPECT_EQ(StudyListRecord::scoreCount(u8(r.history)), r.count) << r.history;

    QString record = StudyListRecord::create(QStringLiteral("L1"));
    // Each exercise keeps its scores in a field of its own. Two are filled and the dictation field
    // stays empty, so reading the wrong field would give a wrong count.
    record = RecordFields::withField(record, StudyListRecord::OrderingScores, QStringLiteral("$085$100$"));
    record = RecordFields::withField(record, StudyListRecord::ListenScores, QStringLiteral("$070$"));
    record = RecordFields::withField(record, StudyListRecord::PassMarks, u8("□□"));
    using Ex = StudyListRecord::ScoredExercise;
    const int ordering = StudyListRecord::scoreCount(record, Ex::Ordering);
    EXPECT_EQ(ordering, 2);
    EXPECT_EQ(StudyListRecord::scoreCount(record, Ex::Dictation), 0);
    EXPECT_EQ(StudyListRecord::scoreCount(record, Ex::ListenTranslate), 1);
    // The flag decides whether the label names the pass just finished or the next one. With two
    // scores, true gives 2 and false gives 2 + 1 = 3.
    EXPECT_EQ(StudyListRecord::passLabel(StudyListRecord::passNumber(ordering, false)), u8("[第3遍]"));
    EXPECT_EQ(StudyListRecord::passLabel(StudyListRecord::passNumber(ordering, true)), u8("[第2遍]"));
    // Study passes: two "□"; the holder at 100 shows 2, below it 3.
    const int passes = StudyListRecord::passCount(record);
    EXPECT_EQ(passes, 2);
    EXPECT_EQ(StudyListRecord::passNumber(passes, true), 2);
    EXPECT_EQ(StudyListRecord::passNumber(passes, false), 3);
    // A lesson without a record: empty fields give pass 1, or 0 with the sign shown.
    EXPECT_EQ(StudyListRecord::passNumber(StudyListRecord::scoreCount(QString(), Ex::FillIn), false), 1);
    EXPECT_EQ(StudyListRecord::passNumber(StudyListRecord::passCount(QString()), true), 0);
}

TEST(StudyListRecord, ExamCentreValues)
{
    QString record = StudyListRecord::create(QStringLiteral("L1"));
    // An empty field and an empty record both mean the first exam, so callers need no check of
    // their own for a lesson that has no record.
    EXPECT_EQ(StudyListRecord::nextExam(record), QStringLiteral("1"));
    EXPECT_EQ(StudyListRecord::nextExam(QString()), QStringLiteral("1"));
    record = RecordFields::withField(record, StudyListRecord::NextExam, QStringLiteral("3"));
    EXPECT_EQ(StudyListRecord::nextExam(record), QStringLiteral("3"));
}

// The "▲" in field 10 works as a latch. While it is set, another completion adds no "□" to field
// 9, so finishing the same pass twice counts once.
TEST(StudyListRecord, CompletedPassAddsOneMarkUntilANewPass)
{
    const QString record = StudyListRecord::create(QStringLiteral("L1"));
    bool added = false;
    const QString once = StudyListRecord::withCompletedPass(record, &added);
    EXPECT_TRUE(added);
    EXPECT_EQ(RecordFields::field(once, StudyListRecord::PassMarks), u8("□"));
    EXPECT_EQ(RecordFields::field(once, StudyListRecord::PassComplete), u8("▲"));
    // The flag is still true from the first call, so the check below shows that the function
    // writes false when it adds nothing.
    const QString twice = StudyListRecord::withCompletedPass(once, &added);
    EXPECT_FALSE(added);
    EXPECT_EQ(twice, once);
    // A new pass empties field 10; the next completion adds the second mark.
    const QString next = RecordFields::withField(twice, StudyListRecord::PassComplete, QString());
    EXPECT_EQ(RecordFields::field(StudyListRecord::withCompletedPass(next), StudyListRecord::PassMarks), u8("□□"));
    // Every other field stays.
    QStringList expected = fieldsOf(record);
    // List indexes 8 and 9 are fields 9 and 10, the only two that a completed pass may change.
    expected[8] = u8("□");
    expected[9] = u8("▲");
    EXPECT_EQ(fieldsOf(once), expected);
}

// ---- files

class StudyListFiles : public DataFolderTest
{
};

TEST_F(StudyListFiles, SavedAsRtfAndReadBack)
{
    StudyList list = StudyList::fromBookList(u8("^第一课^Lesson 2^"));
    list.setField(0, StudyListRecord::FirstStudy, QStringLiteral("2024-03-01"));
    QString error;
    // The book title becomes the file name, here a Chinese one, so this covers the path as well as
    // the content.
    ASSERT_TRUE(list.saveForBook(u8("阳光英语"), &error)) << error.toStdString();
    EXPECT_TRUE(readBytes(u8("setting/studylist/阳光英语.dat")).startsWith("{\\rtf"));
    bool ok = false;
    const StudyList back = StudyList::read(StudyList::location(u8("阳光英语")).path(), &ok);
    EXPECT_TRUE(ok);
    // Compares whole records, so the Chinese title, the circled numbers and the stamped date all
    // have to survive the trip through RTF.
    EXPECT_EQ(back.records(), list.records());
}

TEST_F(StudyListFiles, ListsWrittenByOtherEditorsReadWithoutLineBreaks)
{
    // Both samples go into the same Book.dat, one after the other, so the second round also shows
    // that the list is read anew.
    for (const char *name : {"libreoffice_studylist", "richedit_studylist"}) {
        writeBytes(QStringLiteral("SETTING/StudyList/Book.dat"), fixtureBytes((QByteArray("rtf/") + name + ".rtf").constData()));
        QString expected = QString::fromUtf8(fixtureBytes((QByteArray("rtf/") + name + ".txt").constData()));
        ASSERT_FALSE(expected.isEmpty()) << name;
        bool ok = false;
        const StudyList list = StudyList::read(StudyList::location(QStringLiteral("Book")).path(), &ok);
        EXPECT_TRUE(ok) << name;
        EXPECT_EQ(list.find(QStringLiteral("L1")), 0) << name;
        EXPECT_EQ(list.find(u8("第二课")), 1) << name;
        // The whole record is compared, not just its title, so a line break left anywhere between
        // the fields would fail here.
        EXPECT_EQ(list.record(1), u8("第二课") + NewRecordTail) << name;
    }
}

TEST_F(StudyListFiles, LoadCreatesAMissingListFromTheBookList)
{
    // The book list is stored in code page 936 and ends in a line break, so load() has to decode
    // it and ignore what follows the last caret.
    writeCp936(u8("SETTING/BookList/日常口语.dat"), u8("^第一课^第二课^\r\n"));
    bool created = false;
    StudyList list = StudyList::load(u8("日常口语"), &created);
    EXPECT_TRUE(created);
    EXPECT_EQ(list.toText(), u8("*第一课") + NewRecordTail + u8("*第二课") + NewRecordTail + QStringLiteral("*"));
    EXPECT_FALSE(QFileInfo::exists(StudyList::location(u8("日常口语")).path())) << "creation does not save";

    ASSERT_TRUE(list.saveForBook(u8("日常口语")));
    // This change comes after the save and is never written. If load() took the list from memory,
    // the text would appear in the result below.
    list.setField(0, StudyListRecord::FirstStudy, QStringLiteral("changed in memory only"));
    // created is still true from the first load, so load() must set it to false when it finds a
    // file.
    const StudyList again = StudyList::load(u8("日常口语"), &created);
    EXPECT_FALSE(created);
    EXPECT_EQ(again.field(0, StudyListRecord::FirstStudy), QString()) << "an existing list is read from disk";
}

TEST_F(StudyListFiles, AMissingOrUnreadableBookListGivesAListWithoutRecords)
{
    // A good book list is read first, so content left over from it would show in the failing reads
    // below.
    writeCp936(QStringLiteral("SETTING/BookList/First.dat"), QStringLiteral("^A^B^"));
    EXPECT_EQ(StudyList::load(QStringLiteral("First")).count(), 2);
    bool created = false;
    // A missing book list still counts as a creation: the result is the empty list "*", and
    // created is true.
    EXPECT_EQ(StudyList::load(QStringLiteral("Missing"), &created).toText(), QStringLiteral("*"));
    EXPECT_TRUE(created);
    // A book list that cannot be read (here a folder in its place) counts as empty, not as
    // the book list read before it.
    ASSERT_TRUE(QDir().mkpath(at(QStringLiteral("SETTING/BookList/Folder.dat"))));
    // Starts at true so that the failed read has to clear it. The empty result alone would not do,
    // as a readable book list can be empty too.
    bool ok = true;
    EXPECT_TRUE(BookList::read(QStringLiteral("Folder"), &ok).isEmpty());
    EXPECT_FALSE(ok);
    EXPECT_EQ(StudyList::load(QStringLiteral("Folder")).toText(), QStringLiteral("*"));
    // A title that cannot name a file.
    EXPECT_TRUE(BookList::read(QStringLiteral("../First"), &ok).isEmpty());
    EXPECT_FALSE(ok);
    // Saving refuses such a title as well, since ".." names a folder and not a file.
    EXPECT_FALSE(StudyList().saveForBook(QStringLiteral("..")));
}

TEST_F(StudyListFiles, DayChangeClearsTheReviewedMarkInEveryBooksList)
{
    // Builds a list with the "^" mark in the given records. The first record also gets a study
    // date, a value that clearing the marks must leave alone.
    auto reviewed = [](const QString &bookList, const QList<int> &marked) {
        StudyList list = StudyList::fromBookList(bookList);
        for (int i : marked)
            list.setField(i, StudyListRecord::ReviewedToday, QStringLiteral("^"));
        list.setField(0, StudyListRecord::FirstStudy, QStringLiteral("2024-03-01"));
        return list;
    };
    // The marks sit on the first and last of three records, so clearing must not stop at the first
    // one it finds.
    const StudyList a = reviewed(QStringLiteral("^A1^A2^A3^"), {0, 2});
    const StudyList b = reviewed(u8("^第一课^"), {0});
    const StudyList c = reviewed(QStringLiteral("^C1^C2^"), {});
    ASSERT_TRUE(a.saveForBook(QStringLiteral("Alpha")));
    writeCp936(u8("setting/studylist/贝塔.DAT"), b.toText()); // a plain-text list, upper-case extension
    writeCp936(QStringLiteral("setting/studylist/Gamma.dat"), c.toText());
    // The text looks like a study list and contains a "^", but the extension is wrong. The folder
    // scan has to choose by extension, and without regard to its case, since the list ending in
    // ".DAT" must be included.
    writeCp936(QStringLiteral("setting/studylist/notes.txt"), QStringLiteral("*x#y#z#w#^#*"));
    // Saving a list produces RTF while this file is plain text, so comparing the bytes reveals a
    // rewrite even when the records stay equal.
    const QByteArray gammaBefore = readBytes(QStringLiteral("setting/studylist/Gamma.dat"));

    QStringList failed;
    EXPECT_TRUE(StudyList::clearReviewedTodayInAll(&failed));
    EXPECT_TRUE(failed.isEmpty());

    struct Check {
        QString file;
        StudyList before;
    };
    // Pairs each file with its list from before the day change, from which the expected records
    // are worked out.
    const Check checks[] = {
        {QStringLiteral("setting/studylist/Alpha.dat"), a},
        {u8("setting/studylist/贝塔.DAT"), b},
        {QStringLiteral("setting/studylist/Gamma.dat"), c},
    };
    for (const Check &check : checks) {
        bool ok = false;
        const StudyList after = StudyList::read(at(check.file), &ok);
        ASSERT_TRUE(ok) << check.file.toStdString();
        // Stops here on a different count, as the loop below reads both lists by the same index.
        ASSERT_EQ(after.count(), check.before.count());
        for (int i = 0; i < after.count(); ++i) {
            // Expects the old record with only the mark emptied, so a change to any other field
            // fails.
            QString expected = RecordFields::withField(check.before.record(i), StudyListRecord::ReviewedToday, QString());
            EXPECT_EQ(after.record(i), expected) << check.file.toStdString() << " record " << i;
        }
    }
    EXPECT_EQ(readBytes(QStringLiteral("setting/studylist/Gamma.dat")), gammaBefore) << "a list without marks is not rewritten";
    EXPECT_EQ(readBytes(QStringLiteral("setting/studylist/notes.txt")), QByteArray("*x#y#z#w#^#*")) << "only study lists";

    // The in-memory copy of the current book follows the same rule.
    StudyList current = a;
    // The return value says whether a mark was removed: true the first time, false once none are
    // left. A caller can use it to skip a needless save.
    EXPECT_TRUE(current.clearReviewedToday());
    EXPECT_FALSE(current.clearReviewedToday());
}

TEST_F(StudyListFiles, DayChangeWithoutAStudyListFolderDoesNothing)
{
    QStringList failed;
    // No folder means no lists to update, which counts as success. The call must not create the
    // folder either.
    EXPECT_TRUE(StudyList::clearReviewedTodayInAll(&failed));
    EXPECT_TRUE(failed.isEmpty());
    EXPECT_FALSE(QFileInfo::exists(at(QStringLiteral("setting"))));
}

} // namespace
