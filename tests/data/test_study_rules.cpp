// The rules of saving and marking a lesson: SaveData's percent and average, StudySave's
// mark and StudyWin's pass completion, over small lessons and through real files.
#include "data/lesson_file.h"
#include "data/lesson_progress.h"
#include "data/record_fields.h"
#include "data/sentence_record.h"
#include "data/shown_records.h"
#include "data/study_list.h"
#include "data/study_list_record.h"
#include "data/study_marks.h"

#include "data_folder_fixture.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace {

// A lesson of normalised records with the given study counts (field 14).
QStringList lessonWithCounts(const QStringList &counts)
{
    QStringList records;
    for (qsizetype i = 0; i < counts.size(); ++i) {
        // The running number makes the sentences differ (S1 with 句1, S2 with 句2), so a record that
        // lands in the wrong place shows up when records are compared. Normalising comes first,
        // and withField then writes into the normalised form.
        const QString r = SentenceRecord::normalised(
            SentenceRecord::create(QStringLiteral("^S%1^").arg(i + 1), QStringLiteral("句%1").arg(i + 1)));
        // The count goes in as raw text, not as a number. That lets a test hand over "", "-2" or
        // "abc" and see how the progress code reads a field that holds no positive count.
        records << RecordFields::withField(r, SentenceRecord::StudyCount, counts[i]);
    }
    return records;
}

TEST(LessonProgress, PercentAndAverageOnATable)
{
    // Percent is the share of records with a count of at least 1, and average is the sum of those
    // counts over those records alone. For "", "1", "2" that is 2 of 3, written with 15
    // significant digits, and 3 / 2 = 1.5; the unstudied record lowers the percent but not the
    // average.
    struct Row {
        QStringList counts;
        const char *percent;
        const char *average;
    };
    // With the "2" added in the table the counts add up to 21 over 20 records, an average of 1.05.
    // This is the row where rounding up would give 1.1, while cutting gives 1.0.
    QStringList nineteenOnes;
    for (int i = 0; i < 19; ++i)
        nineteenOnes << QStringLiteral("1");
    const Row rows[] = {
        {{"", "1", "2"}, "66.6666666666667", "1.5"},
        {{"1", "1", "1", "2"}, "100", "1.2"},     // 1.25 cut, not rounded
        {{"1", "1", "2"}, "100", "1.3"},          // 1.333...
        {{"2", "2"}, "100", "2"},
        {{"", ""}, "0", "0"},
        {{"20", "22"}, "100", "21"},
        {{"1", "", ""}, "33.3333333333333", "1"},
        {{"1", "2", "2", "2", "1", "1", "1"}, "100", "1.4"},
        {nineteenOnes + QStringList{"2"}, "100", "1"}, // 1.05 cut to "1.0", then ".0" dropped
        {{"0", "-2", "abc"}, "0", "0"},
        {{}, "0", "0"},
    };
    for (const Row &r : rows) {
        const LessonProgress p = LessonProgress::of(lessonWithCounts(r.counts));
        // All rows fail on the same source line, so the joined counts are printed to tell which
        // row it was.
        EXPECT_EQ(p.percent(), u8(r.percent)) << r.counts.join(u',').toStdString();
        EXPECT_EQ(p.average(), u8(r.average)) << r.counts.join(u',').toStdString();
    }
}

TEST(LessonProgress, WrittenIntoFieldsTwoAndThreeOfTheLessonsRecordOnly)
{
    // "Lesson 10" stands before "Lesson 1" on purpose. A look-up that accepted a title beginning
    // with the wanted one would stop at record 0, and the comparisons below would catch it.
    StudyList list = StudyList::fromBookList(QStringLiteral("^Lesson 10^Lesson 1^"));
    list.setField(1, StudyListRecord::FirstStudy, QStringLiteral("2024-03-01"));
    list.setField(1, StudyListRecord::DictationScores, QStringLiteral("$085$"));
    // The snapshot is taken after the two other fields are filled, so it holds data that an update
    // of the progress fields must carry over unchanged.
    const QStringList before = list.records();
    const LessonProgress p = LessonProgress::of(lessonWithCounts({"", "1", "2"}));
    ASSERT_TRUE(applyProgress(list, QStringLiteral("Lesson 1"), p));
    EXPECT_EQ(list.record(0), before[0]);
    // The expected record is the old one with just fields 2 and 3 replaced. Comparing whole
    // records then also proves that the first study date, the dictation scores and the number of
    // fields stayed as they were.
    QString expected = RecordFields::withField(before[1], 2, QStringLiteral("66.6666666666667"));
    expected = RecordFields::withField(expected, 3, QStringLiteral("1.5"));
    EXPECT_EQ(list.record(1), expected);

    // A lesson without records keeps its record, with "0" and "0".
    ASSERT_TRUE(applyProgress(list, QStringLiteral("Lesson 10"), LessonProgress::of(QStringList())));
    EXPECT_EQ(list.field(0, 2), QStringLiteral("0"));
    EXPECT_EQ(list.field(0, 3), QStringLiteral("0"));
    EXPECT_EQ(RecordFields::fieldCount(list.record(0)), 21);

    // No record for the title: nothing changes.
    const QString text = list.toText();
    // An unknown title gives false and must not add a record. The text of the whole list is
    // compared, so an appended record would be noticed as well as a changed one.
    EXPECT_FALSE(applyProgress(list, QStringLiteral("Lesson 3"), p));
    EXPECT_EQ(list.toText(), text);
}

TEST(LessonProgress, FilteredViewCountsTheShownRecordsAndSavesTheWholeLesson)
{
    QStringList whole = lessonWithCounts(QStringList(10, QString()));
    // Records 3 and 7 (counted from zero) get the key mark, but only record 3 has a study count.
    // The view therefore shows 1 studied of 2, which is 50 percent; counted over the whole lesson
    // it would be 1 of 10.
    whole[3] = SentenceRecord::withKeyMark(RecordFields::withField(whole[3], SentenceRecord::StudyCount, QStringLiteral("1")));
    whole[7] = SentenceRecord::withKeyMark(whole[7]);
    const ShownRecords view = ShownRecords::filtered(whole, [](const QString &r) { return SentenceRecord::isKeySentence(r); });
    EXPECT_EQ(LessonProgress::of(view).percent(), QStringLiteral("50"));
    // The text to be saved comes from the whole lesson, so the eight records the filter hides are
    // still in it. Saving just the two shown ones would delete the rest from the lesson file.
    EXPECT_EQ(LessonFile::split(view.lessonText()).size(), 10);
}

// ---- StudySave and StudyWin

struct Lesson
{
    // Marking changes the records and completing a pass changes the list, so the tests keep the
    // two together and pass both on as objects that can be modified.
    ShownRecords records;
    StudyList list;
};

Lesson lessonOf(int sentences, const QString &title = QStringLiteral("L1"))
{
    // The title sits between L0 and L2, so its list record has index 1 and has a neighbour on each
    // side. Passing another title gives a list in which "L1" is not found.
    return {ShownRecords(lessonWithCounts(QStringList(sentences, QString()))),
            StudyList::fromBookList(QStringLiteral("^L0^") + title + QStringLiteral("^L2^"))};
}

TEST(StudyMarks, ShowingTheLastUnmarkedSentenceCompletesThePassOnce)
{
    Lesson lesson = lessonOf(3);
    const QString otherBefore = lesson.list.record(0);
    for (int f : {1, 2}) {
        // The sentence is marked before the pass is checked, because studyWin counts the marks
        // already in the records. In the other order the third sentence would leave the count at 2
        // of 3 and the pass open.
        StudyMarks::studySave(lesson.records, f);
        const StudyMarks::PassProgress p = StudyMarks::studyWin(lesson.records, lesson.list, QStringLiteral("L1"));
        EXPECT_EQ(p.studied, f);
        EXPECT_EQ(p.total, 3);
        EXPECT_FALSE(p.complete);
        EXPECT_FALSE(p.listChanged());
        EXPECT_TRUE(p.recordFound);
    }
    EXPECT_EQ(lesson.list.field(1, StudyListRecord::PassMarks), QString());

    StudyMarks::studySave(lesson.records, 3);
    StudyMarks::PassProgress p = StudyMarks::studyWin(lesson.records, lesson.list, QStringLiteral("L1"));
    EXPECT_TRUE(p.complete);
    // Two different answers: complete says that all sentences carry the mark now, passAdded says
    // that this very call wrote a new pass mark into the list. Only the second calls for saving
    // the list.
    EXPECT_TRUE(p.passAdded);
    EXPECT_TRUE(p.listChanged());
    EXPECT_FLOAT_EQ(p.progress, 100.0f);
    EXPECT_EQ(p.passMarks, u8("□"));
    EXPECT_EQ(p.passComplete, u8("▲"));
    EXPECT_EQ(lesson.list.field(1, StudyListRecord::PassMarks), u8("□"));
    EXPECT_EQ(lesson.list.field(1, StudyListRecord::PassComplete), u8("▲"));

    // Showing a sentence again: still complete, no second mark.
    StudyMarks::studySave(lesson.records, 2);
    // The records are as complete as before, but the list record already holds "▲" in
    // PassComplete. That sign is what stops a second "□" when a learner goes back to a sentence of
    // a finished pass.
    p = StudyMarks::studyWin(lesson.records, lesson.list, QStringLiteral("L1"));
    EXPECT_TRUE(p.complete);
    EXPECT_FALSE(p.passAdded);
    EXPECT_EQ(lesson.list.field(1, StudyListRecord::PassMarks), u8("□"));
    EXPECT_EQ(lesson.list.record(0), otherBefore);

    // A new pass (marks and field 10 emptied) completed again adds the second mark.
    for (int f = 1; f <= 3; ++f)
        lesson.records.setRecord(f, RecordFields::withField(lesson.records.record(f), SentenceRecord::Studied, QString()));
    // Both halves have to be emptied for a new pass. With the "▲" left in place the third sentence
    // would complete the records again, yet no further pass mark would be added.
    lesson.list.setField(1, StudyListRecord::PassComplete, QString());
    for (int f = 1; f <= 3; ++f) {
        StudyMarks::studySave(lesson.records, f);
        p = StudyMarks::studyWin(lesson.records, lesson.list, QStringLiteral("L1"));
    }
    // The variable keeps the result of the last call alone. The calls for sentences 1 and 2 see 1
    // of 3 and 2 of 3 marked; the call for sentence 3 adds the mark, after the one already there.
    EXPECT_TRUE(p.passAdded);
    EXPECT_EQ(lesson.list.field(1, StudyListRecord::PassMarks), u8("□□"));
}

TEST(StudyMarks, ProgressInSinglePrecision)
{
    Lesson lesson = lessonOf(7);
    // The marked sentences need not follow one another: what counts is how many carry the mark,
    // not how far the learner has come.
    for (int f : {1, 4, 7})
        StudyMarks::studySave(lesson.records, f);
    const StudyMarks::PassProgress p = StudyMarks::studyWin(lesson.records, lesson.list, QStringLiteral("L1"));
    EXPECT_EQ(p.studied, 3);
    // EXPECT_EQ allows no rounding difference, unlike the EXPECT_FLOAT_EQ used for 100. Three of
    // seven is 42.857142..., and the result must be exactly the float that the literal stands for.
    EXPECT_EQ(p.progress, 42.857143f);
    EXPECT_EQ(p.passMarks, QString());
}

TEST(StudyMarks, AMarkIsExactlyTheStudiedSign)
{
    Lesson lesson = lessonOf(2);
    // This field begins with the studied sign but has more text after it. It must not count, so
    // the first studyWin finds 1 of 2; a test for "contains" or "starts with" would find 2.
    lesson.records.setRecord(1, RecordFields::withField(lesson.records.record(1), SentenceRecord::Studied, u8("■x")));
    lesson.records.setRecord(2, RecordFields::withField(lesson.records.record(2), SentenceRecord::Studied, u8("■")));
    EXPECT_EQ(StudyMarks::studyWin(lesson.records, lesson.list, QStringLiteral("L1")).studied, 1);
    // Marking replaces the field's text instead of adding to it or leaving a filled field alone.
    // After that both sentences hold the bare sign and the pass is complete.
    StudyMarks::studySave(lesson.records, 1);
    EXPECT_EQ(RecordFields::field(lesson.records.record(1), SentenceRecord::Studied), u8("■"));
    EXPECT_TRUE(StudyMarks::studyWin(lesson.records, lesson.list, QStringLiteral("L1")).complete);
}

TEST(StudyMarks, NothingToCountOrNoRecord)
{
    Lesson empty = lessonOf(0);
    const QString text = empty.list.toText();
    // The list does hold "L1", yet recordFound is false for a lesson without sentences. Zero of
    // zero must not pass for a finished lesson either, or opening an empty one would add a pass
    // mark.
    const StudyMarks::PassProgress none = StudyMarks::studyWin(empty.records, empty.list, QStringLiteral("L1"));
    EXPECT_EQ(none.total, 0);
    EXPECT_FALSE(none.complete);
    EXPECT_FALSE(none.recordFound);
    EXPECT_EQ(empty.list.toText(), text);
    StudyMarks::studySave(empty.records, 1); // no sentence 1: nothing happens

    Lesson orphan = lessonOf(1, QStringLiteral("Other"));
    StudyMarks::studySave(orphan.records, 1);
    const QString before = orphan.list.toText();
    const StudyMarks::PassProgress p = StudyMarks::studyWin(orphan.records, orphan.list, QStringLiteral("L1"));
    // Completion is judged from the sentences alone, so it is true even where the list has no
    // record to write it into. A caller has to look at recordFound or listChanged before it
    // expects anything in the list.
    EXPECT_TRUE(p.complete);
    EXPECT_FALSE(p.recordFound);
    EXPECT_FALSE(p.listChanged());
    EXPECT_FLOAT_EQ(p.progress, 100.0f);
    EXPECT_EQ(orphan.list.toText(), before);
}

TEST(StudyMarks, FilteredViewCompletesOnTheShownSentencesAndMarksTheWholeLesson)
{
    QStringList whole = lessonWithCounts(QStringList(5, QString()));
    // The key sentences are records 1 and 4 counted from zero. In the view they are sentences 1
    // and 2, so the sentence number and the place in the lesson differ for both.
    whole[1] = SentenceRecord::withKeyMark(whole[1]);
    whole[4] = SentenceRecord::withKeyMark(whole[4]);
    ShownRecords view = ShownRecords::filtered(whole, [](const QString &r) { return SentenceRecord::isKeySentence(r); });
    StudyList list = StudyList::fromBookList(QStringLiteral("^L1^"));
    StudyMarks::studySave(view, 1);
    StudyMarks::studySave(view, 2);
    EXPECT_TRUE(SentenceRecord::isStudied(view.wholeLesson()[1]));
    EXPECT_TRUE(SentenceRecord::isStudied(view.wholeLesson()[4]));
    // Record 0 is where view sentence 1 would land if its number were used directly on the whole
    // lesson.
    EXPECT_FALSE(SentenceRecord::isStudied(view.wholeLesson()[0]));
    // Two of the two shown sentences are marked, which completes the pass. Measured against the
    // whole lesson it would be 2 of 5 and no mark would be added.
    EXPECT_TRUE(StudyMarks::studyWin(view, list, QStringLiteral("L1")).passAdded);
}

// ---- the whole save through files

class LessonSave : public DataFolderTest
{
};

TEST_F(LessonSave, MarkingASentenceOfAPlainTextLessonSavesBothFiles)
{
    const QString book = u8("情景对话");
    writeCp936(u8("Book/情景对话/1.dat"), u8("*^Hi^#你好#0.5#1.5*^Bye^#再见#1.5#2.5*\r\n"));
    writeCp936(u8("SETTING/BookList/情景对话.dat"), u8("^第一课^第二课^"));

    // Opening: the list is created and stamped, the lesson read.
    StudyList list = StudyList::load(book);
    // List records are counted from zero and lesson files from one: record 0 belongs to 1.dat,
    // which is why the index here and the number given to LessonFile::location differ by one.
    const int i = list.find(u8("第一课"));
    ASSERT_EQ(i, 0);
    list.setRecord(i, StudyListRecord::withFirstStudy(list.record(i), QStringLiteral("2024-03-01")));
    ASSERT_TRUE(list.saveForBook(book));
    ShownRecords records(LessonFile::split(LessonFile::read(LessonFile::location(book, 1).path())));
    ASSERT_EQ(records.count(), 2);

    // Showing sentence 1: marked, counted once, saved.
    StudyMarks::studySave(records, 1);
    // studySave sets only the studied mark, so the count is written separately. It has to be in
    // the record before LessonProgress::of runs below, since the percent is worked out from the
    // counts and would otherwise come out as 0.
    records.setRecord(1, SentenceRecord::withStudyCount(records.record(1), 1));
    ASSERT_TRUE(applyProgress(list, u8("第一课"), LessonProgress::of(records)));
    ASSERT_TRUE(list.saveForBook(book));
    ASSERT_TRUE(LessonFile::save(LessonFile::location(book, 1).prepare().path, records.lessonText()));

    EXPECT_TRUE(readBytes(u8("Book/情景对话/1.dat")).startsWith("{\\rtf")) << "a plain-text lesson is RTF after a save";
    const QString saved = LessonFile::read(LessonFile::location(book, 1).path());
    // The file is now RTF, but reading it gives back exactly the text that was saved. The marks
    // and Chinese text pass through the change of format without loss.
    EXPECT_EQ(saved, records.lessonText());
    const QStringList back = LessonFile::split(saved);
    EXPECT_TRUE(SentenceRecord::isStudied(back[0]));
    EXPECT_FALSE(SentenceRecord::isStudied(back[1]));

    const StudyList savedList = StudyList::load(book);
    // One of two sentences has a count, so 50 percent, and that count is 1, so the average is 1.
    // The values are read from a freshly loaded list, which proves they reached the disk.
    EXPECT_EQ(savedList.field(0, StudyListRecord::Percent), QStringLiteral("50"));
    EXPECT_EQ(savedList.field(0, StudyListRecord::Average), QStringLiteral("1"));
    EXPECT_EQ(savedList.field(0, StudyListRecord::FirstStudy), QStringLiteral("2024-03-01"));
    // The second lesson's record equals a newly created one, so saving progress for the first
    // lesson left its neighbour untouched.
    EXPECT_EQ(savedList.record(1), StudyListRecord::create(u8("第二课")));
}

} // namespace
