// Clearing a lesson's results: the field rule on short and long records, and ClearToResults
// and ClearToStudy on a demo lesson of the running program.
#include "app/form1.h"
#include "data/record_fields.h"
#include "data/shown_records.h"
#include "data/study_list.h"
#include "lesson/lesson_opener.h"
#include "lesson/lesson_view.h"
#include "notes/notes.h"
#include "platform/file_io.h"
#include "scores/results_rules.h"
#include "scores/scores.h"
#include "platform/image_button.h"

#include "demo_form.h"
#include "lesson_builders.h"
#include "modal_answer.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QLabel>
#include <QTest>

// Fields are split by "#" and counted from 1, so in "a#b#c#d#e#85#g#h" field 6 is the "85".
// Clearing empties the field but keeps its separators, so the fields behind it keep their numbers.
TEST(ResultsRules, WithoutField)
{
    // The "@#" at the end of a record has to survive, and clearing a field that is already empty
    // changes nothing. In the two long records field 13 is the "90" and field 15 the "■".
    const struct { const char *record; int k; const char *cleared; } cases[] = {
        {"a#b#c#d#e#85#g#h", 6, "a#b#c#d#e##g#h"},
        {"a#b#c#d#e#0#g#h@#", 6, "a#b#c#d#e##g#h@#"},
        {"a#b#c#d#e##g", 6, "a#b#c#d#e##g"},
        {"a#b#c#d#e#85", 6, "a#b#c#d#e#"},  // field 6 is the last one
        {"a#b#c", 6, "a#b#c"},                // no field 6: untouched, field 1 kept
        {"a#b#c#d#e#f#g#h#i#j#k#l#90#n#■#p", 13, "a#b#c#d#e#f#g#h#i#j#k#l##n#■#p"},
        {"a#b#c#d#e#f#g#h#i#j#k#l#90#n#■#p", 15, "a#b#c#d#e#f#g#h#i#j#k#l#90#n##p"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(ResultsRules::withoutField(QString::fromUtf8(c.record), c.k), QString::fromUtf8(c.cleared)) << c.record;
}

// A lesson text is a run of records with "*" before, between and after them. The result always
// ends at a "*", so even an empty text comes back as "*".
TEST(ResultsRules, LessonTextWithoutField)
{
    const struct { const char *text; const char *cleared; } cases[] = {
        {"*a#b#c#d#e#85#g*a#b#c#d#e#0#g@#*", "*a#b#c#d#e##g*a#b#c#d#e##g@#*"},
        {"*a#b#c#d#e#85#g*\r\n", "*a#b#c#d#e##g*"},   // the line break after the last "*" goes
        {"*a#b#c#d#e#85#g*half#a#rec", "*a#b#c#d#e##g*"}, // so does text after it
        {"*a#b#c*", "*a#b#c*"},                            // a short record stays as it is
        {"*", "*"},
        {"", "*"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(ResultsRules::lessonTextWithoutField(QString::fromUtf8(c.text), 6), QString::fromUtf8(c.cleared)) << c.text;
}

namespace {

const QString Book = QStringLiteral("日常口语入门");

// Works on lessons 1 to 3 of one book, all holding the same three records, with the window open on
// lesson 1. Most checks read the files back from disk, because a clear counts only once it is
// saved.
class ResultsClearingTest : public DemoFormTest
{
protected:
    void SetUp() override
    {
        DemoFormTest::SetUp();
        useDemo(DemoFolder::Sound::Link);
        // Three scored sentences, studied, ordered; the second a key sentence with a note
        // that looks like a score.
        QStringList records;
        // The list fills the record from field 5 on. Sentence 2 gets "85" in field 5, the
        // dictation score "82" in field 6, nothing in fields 7 to 12, "92" in field 13, "2" in
        // field 14 and "■" in field 15.
        for (int i = 1; i <= 3; ++i) {
            QString record = LessonBuilders::record(LessonBuilders::english({QStringLiteral("Word%1").arg(i)}),
                                                    QStringLiteral("中文%1").arg(i), QString::number(i),
                                                    QString::number(i + 0.5),
                                                    {i == 2 ? QStringLiteral("85") : QString(), QString::number(80 + i),
                                                     QString(), QString(), QString(), QString(), QString(), QString(),
                                                     QString::number(90 + i), QStringLiteral("2"), QStringLiteral("■")});
            if (i == 2)
                record += QStringLiteral("@#");
            records.append(record);
        }
        // Lessons 2 and 3 hold the same scores, so the book-wide clear has work in each.
        for (int n = 1; n <= 3; ++n)
            ASSERT_TRUE(FileIo::writePlainText(lessonPath(n), u'*' + records.join(u'*') + u'*'));
        // The window starts only after the lesson files are written, so the lesson it opens
        // already holds these records.
        start({.quiet = true});
        openQuietly(StudyMode::FullText, Book);
    }

    QString lessonPath(int n) const { return QStringLiteral("%1/Book/%2/%3.dat").arg(home, Book).arg(n); }
    QStringList fileRecords(int n) const
    {
        // "*r1*r2*r3*" splits into five parts, the first and last of them empty. Taking size - 2 =
        // 3 parts from index 1 leaves just the records.
        QStringList records = FileIo::readText(lessonPath(n)).split(u'*');
        return records.mid(1, records.size() - 2);
    }
    // A button of the results panel, clicked as the learner would once the panel shows.
    QStringList click(int index)
    {
        m().show();
        // The panel normally sits hidden beyond the visible area, so it is brought to the top left
        // corner and to the front. It stays there, shown, for the rest of the test.
        QWidget &panel = m().scores().resultsPanel();
        panel.move(0, 0);
        panel.show();
        panel.raise();
        ImageButton *button = m().scores().ResultsSetCommand(index);
        // ASSERT_TRUE cannot be used in a function that returns a value, so a missing button is
        // reported here and the early return keeps the lines below from using a null pointer.
        EXPECT_TRUE(button);
        if (!button)
            return {};
        EXPECT_TRUE(button->isVisible());
        EXPECT_GT(button->width(), 10);
        // Every message box raised by the press is answered with OK, and the texts come back in
        // the order they appeared. An empty list means that the button asked and told nothing.
        return answering(QMessageBox::Ok, [button] { QTest::mouseClick(button, Qt::LeftButton); });
    }
    // The dictation scores (field 6) of the lesson file's records.
    QStringList scores(int n) const
    {
        QStringList out;
        for (const QString &record : fileRecords(n))
            out << RecordFields::field(record, 6);
        return out;
    }
    // The dictation histories (field 7) of the study list on disk.
    QStringList histories() const
    {
        // Read afresh from disk rather than from the window's StudyListText, so a change that was
        // only made in memory does not show here. Rows count from 0, fields from 1.
        const StudyList list = StudyList::read(StudyList::location(Book).path());
        QStringList out;
        for (int i = 0; i < list.count(); ++i)
            out << list.field(i, 7);
        return out;
    }
    // True only if there is at least one record and none has a dictation score. A file without
    // records gives false, so a lesson emptied by mistake does not pass as cleared.
    bool scoresCleared(int n) const
    {
        const QStringList records = fileRecords(n);
        for (const QString &record : records)
            if (!RecordFields::field(record, 6).isEmpty())
                return false;
        return !records.isEmpty();
    }
    // Raw bytes, so that any change to the stored study list shows, not just one in the fields the
    // tests know.
    QByteArray studyListBytes() const
    {
        QFile file(StudyList::location(Book).path());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
};

} // namespace

TEST_F(ResultsClearingTest, ClearToResultsInTheFullView)
{
    const QStringList before = fileRecords(1);
    ASSERT_EQ(before.size(), 3);
    const QByteArray list = studyListBytes();
    const QByteArray lesson2 = FileIo::readWhole(lessonPath(2));
    // The tree has moved on: the clear still goes to the lesson that was read.
    m().CurrentBook = QStringLiteral("生活情景对话");
    m().LessonIndex = 2;
    m().scores().ClearToResults();

    const QStringList after = fileRecords(1);
    ASSERT_EQ(after.size(), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(RecordFields::field(after[i], 6).isEmpty()) << i;
        // Emptying field 6 of the old record must give exactly the new one, which proves that no
        // other field was touched.
        EXPECT_EQ(RecordFields::withField(before[i], 6, QString()), after[i]) << i;
    }
    // The note in field 5 reads "85" like a score. It would be lost if the clear went by the value
    // instead of the field number.
    EXPECT_EQ(RecordFields::field(after[1], 5), QStringLiteral("85"));
    EXPECT_TRUE(after[1].endsWith(QStringLiteral("@#")));
    EXPECT_EQ(studyListBytes(), list);
    EXPECT_EQ(FileIo::readWhole(lessonPath(2)), lesson2);
    // The full view shows the whole lesson, so its counters start over with the clear: none of 3
    // sentences dictated.
    EXPECT_EQ(m().Label1(27).text(), QStringLiteral("0 / 3"));
    EXPECT_EQ(m().lesson().opener().WriteCountLabel, 0);
    EXPECT_EQ(m().lesson().opener().WriteTotal, 0);
    // This label is the "再次测试" link of the dictation, which has no finished pass to restart once
    // the scores are gone.
    EXPECT_TRUE(m().Label1(297).isHidden());
}

TEST_F(ResultsClearingTest, ClearToResultsInTheKeySentenceView)
{
    // Only sentence 2 is shown, but the filtered records still carry the whole lesson, and the
    // clear has to save from that.
    m().BasicLabel = ShownRecords::filtered(m().BasicLabel.wholeLesson(), QList<int>{2});
    m().notes().ShowLessonMode = 1;
    // Values set by hand, different from the "0 / 3" a clear writes in the full view, so the
    // checks at the end can tell that this view leaves its counters alone.
    m().lesson().opener().WriteCountLabel = 3;
    m().Label1(27).setText(QStringLiteral("3 / 3"));
    m().scores().ClearToResults();
    const QStringList after = fileRecords(1);
    ASSERT_EQ(after.size(), 3); // the whole lesson is written, not the shown sentence
    for (const QString &record : after)
        EXPECT_TRUE(RecordFields::field(record, 6).isEmpty());
    EXPECT_EQ(m().lesson().opener().WriteCountLabel, 3);
    EXPECT_EQ(m().Label1(27).text(), QStringLiteral("3 / 3"));
}

TEST_F(ResultsClearingTest, ClearToStudyNumbersTheNextPass)
{
    StudyList &list = m().StudyListText;
    // The row is looked up by the lesson title on screen, and find gives a negative number when
    // the title is not in the list.
    const int at = list.find(m().Label1(13).text());
    ASSERT_GE(at, 0);
    // Field 9 holds one "□" for each finished pass, and the pass being started is one more: no
    // marks give "[第1遍]", "□□" gives 2 + 1, so "[第3遍]".
    for (const auto &[marks, pass] : {std::pair{"", "[第1遍]"}, std::pair{"□□", "[第3遍]"}}) {
        list.setField(at, 9, QString::fromUtf8(marks));
        list.setField(at, 10, QStringLiteral("▲"));
        m().scores().ClearToStudy();
        EXPECT_EQ(m().form27.Label1, QString::fromUtf8(pass));
        EXPECT_EQ(m().scores().StudyPassCount, QString::fromUtf8(marks).size());
        EXPECT_FALSE(m().form27.Image1);
        // The marks above were set in memory only. Finding them on disk shows that ClearToStudy
        // saves the list itself, with field 10 emptied and the marks of field 9 kept.
        const QString record = StudyList::read(StudyList::location(Book).path()).record(at);
        EXPECT_TRUE(RecordFields::field(record, 10).isEmpty());
        EXPECT_EQ(RecordFields::field(record, 9), QString::fromUtf8(marks));
        // Only the sentence shown again is studied in the new pass.
        const QStringList after = fileRecords(1);
        ASSERT_EQ(after.size(), 3);
        // The records count from 0 and m().f from 1, hence i + 1. The other sentences lose the "■"
        // that SetUp gave them.
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(RecordFields::field(after[i], 15), i + 1 == m().f ? QStringLiteral("■") : QString()) << i;
        // One sentence is marked as studied, so the count starts at 1 and not at 0.
        EXPECT_EQ(m().form27.Label2, QStringLiteral("1"));
    }
}

TEST_F(ResultsClearingTest, ResultsPanelButtons)
{
    // A history is stored first, so that the later comparison with the kept histories has
    // something to lose.
    m().StudyListText.setField(0, 7, QStringLiteral("$085$"));
    ASSERT_TRUE(m().StudyListText.saveForBook(Book));
    const QStringList kept = histories();
    struct { int index; const char *caption; } const buttons[] = {
        {0, "关闭"}, {1, "关闭"}, {2, ""}, {3, "清除本册成绩"}, {4, "清除本课成绩"},
    };
    for (const auto &b : buttons) {
        ImageButton *button = m().scores().ResultsSetCommand(b.index);
        ASSERT_TRUE(button) << b.index;
        EXPECT_EQ(button->caption(), QString::fromUtf8(b.caption));
        // Button 2 has no caption, but it too needs a name for screen readers.
        EXPECT_FALSE(button->accessibleName().isEmpty());
    }
    // Hidden at its place off the window's visible area until something shows it.
    QWidget &panel = m().scores().resultsPanel();
    // Has to be checked before the first click(), which moves the panel and shows it.
    EXPECT_TRUE(panel.isHidden());
    EXPECT_EQ(panel.pos(), QPoint(m().tw(22200 * m().DpiRatio), m().tw(10590 * m().DpiRatio)));

    // The two "关闭" and the button without text leave everything as it is.
    for (int index : {0, 1, 2})
        EXPECT_EQ(click(index), QStringList());
    EXPECT_TRUE(panel.isVisible());
    EXPECT_FALSE(scoresCleared(1));

    // "清除本课成绩": the open lesson only; the study list's histories stay.
    EXPECT_EQ(click(4), QStringList());
    EXPECT_TRUE(scoresCleared(1));
    EXPECT_FALSE(scoresCleared(2));
    EXPECT_EQ(m().Label1(305).text(), QStringLiteral("0"));
    EXPECT_TRUE(m().S4.isEmpty());
    // The picture stands 60 scaled units behind the right edge of the label, so it must be moved
    // again when the label's text changes to "0".
    EXPECT_EQ(m().Picture7(35).x(), m().Label1(305).x() + m().Label1(305).width() + m().tw(60 * m().DpiRatio));
    EXPECT_EQ(histories(), kept);
}

// The lessons are cleared in order of their numbers, and the first missing number counts as the
// end of the book. With lesson 2 gone, lesson 1 is cleared, lesson 3 keeps its scores, and the
// message still says the work is done.
TEST_F(ResultsClearingTest, BookWideClearStopsAtTheFirstMissingLesson)
{
    m().StudyListText.setField(0, 7, QStringLiteral("$085$"));
    ASSERT_TRUE(m().StudyListText.saveForBook(Book));
    const QStringList kept = histories();
    const QStringList third = fileRecords(3);
    ASSERT_TRUE(QFile::remove(lessonPath(2)));
    const QStringList boxes = click(3);
    EXPECT_EQ(boxes, (QStringList{QStringLiteral("如果当前教材内的课程过多，清除成绩可能需要较长时间"),
                                  QStringLiteral("本册成绩清除完毕")}));
    EXPECT_TRUE(scoresCleared(1));
    // SetUp wrote plain text, so the RTF header shows that the clear saved the file anew;
    // fileRecords reads both forms.
    EXPECT_TRUE(FileIo::readWhole(lessonPath(1)).startsWith("{\\rtf"));
    // Every other field of a record stays, the key mark too.
    EXPECT_EQ(RecordFields::field(fileRecords(1)[1], 5), QStringLiteral("85"));
    EXPECT_TRUE(fileRecords(1)[1].endsWith(QStringLiteral("@#")));
    EXPECT_EQ(fileRecords(3), third);
    EXPECT_EQ(histories(), kept);
    // Lesson 1 is also the open one, so its counter on screen follows the clear.
    EXPECT_EQ(m().Label1(27).text(), QStringLiteral("0 / 3"));
}

TEST_F(ResultsClearingTest, BookWideClearTellsWhereItStopped)
{
    // A folder stands where lesson 2's file should be: it cannot be read.
    ASSERT_TRUE(QFile::remove(lessonPath(2)));
    // Unlike a missing file, a path that exists but cannot be read is an error: the second box
    // names the lesson instead of reporting the end.
    ASSERT_TRUE(QDir().mkpath(lessonPath(2)));
    const QStringList third = fileRecords(3);
    const QStringList boxes = click(3);
    ASSERT_EQ(boxes.size(), 2);
    EXPECT_TRUE(boxes[1].startsWith(QStringLiteral("无法清除“Book\\%1\\2.dat”的成绩").arg(Book))) << boxes[1].toStdString();
    EXPECT_FALSE(boxes.contains(QStringLiteral("本册成绩清除完毕")));
    // The clear is not undone when it stops: lesson 1, done before the error, stays cleared, and
    // lesson 3 behind it is never reached.
    EXPECT_TRUE(scoresCleared(1));
    EXPECT_EQ(fileRecords(3), third);
}

// The refusal comes after the warning about the long run has been answered, and before any file is
// written.
TEST_F(ResultsClearingTest, BookWideClearIsRefusedInTheKeySentenceView)
{
    m().BasicLabel = ShownRecords::filtered(m().BasicLabel.wholeLesson(), QList<int>{2});
    m().notes().ShowLessonMode = 1;
    const QStringList first = scores(1);
    // Sentence 2 was stored with 80 + 2 = 82. Without this check the comparison below would also
    // hold for a lesson that had no scores at all.
    ASSERT_TRUE(first.contains(QStringLiteral("82")));
    const QStringList boxes = click(3);
    EXPECT_EQ(boxes, (QStringList{QStringLiteral("如果当前教材内的课程过多，清除成绩可能需要较长时间"),
                                  QStringLiteral("请关闭本窗口并切换回“显示全文”模式后再进行清除。")}));
    EXPECT_EQ(scores(1), first);
    EXPECT_FALSE(scoresCleared(3));
}
