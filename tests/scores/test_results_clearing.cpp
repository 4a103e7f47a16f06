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

#include "demo_form.h"
#include "lesson_builders.h"

#include <gtest/gtest.h>

#include <QLabel>

TEST(ResultsRules, WithoutField)
{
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

namespace {

const QString Book = QStringLiteral("日常口语入门");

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
        ASSERT_TRUE(FileIo::writePlainText(lessonPath(1), u'*' + records.join(u'*') + u'*'));
        start({.quiet = true});
        openQuietly(StudyMode::FullText, Book);
    }

    QString lessonPath(int n) const { return QStringLiteral("%1/Book/%2/%3.dat").arg(home, Book).arg(n); }
    QStringList fileRecords(int n) const
    {
        QStringList records = FileIo::readText(lessonPath(n)).split(u'*');
        return records.mid(1, records.size() - 2);
    }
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
        EXPECT_EQ(RecordFields::withField(before[i], 6, QString()), after[i]) << i;
    }
    EXPECT_EQ(RecordFields::field(after[1], 5), QStringLiteral("85"));
    EXPECT_TRUE(after[1].endsWith(QStringLiteral("@#")));
    EXPECT_EQ(studyListBytes(), list);
    EXPECT_EQ(FileIo::readWhole(lessonPath(2)), lesson2);
    EXPECT_EQ(m().Label1(27).text(), QStringLiteral("0 / 3"));
    EXPECT_EQ(m().lesson().opener().WriteCountLabel, 0);
    EXPECT_EQ(m().lesson().opener().WriteTotal, 0);
    EXPECT_TRUE(m().Label1(297).isHidden());
}

TEST_F(ResultsClearingTest, ClearToResultsInTheKeySentenceView)
{
    m().BasicLabel = ShownRecords::filtered(m().BasicLabel.wholeLesson(), QList<int>{2});
    m().notes().ShowLessonMode = 1;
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
    const int at = list.find(m().Label1(13).text());
    ASSERT_GE(at, 0);
    for (const auto &[marks, pass] : {std::pair{"", "[第1遍]"}, std::pair{"□□", "[第3遍]"}}) {
        list.setField(at, 9, QString::fromUtf8(marks));
        list.setField(at, 10, QStringLiteral("▲"));
        m().scores().ClearToStudy();
        EXPECT_EQ(m().form27.Label1, QString::fromUtf8(pass));
        EXPECT_EQ(m().scores().StudyPassCount, QString::fromUtf8(marks).size());
        EXPECT_FALSE(m().form27.Image1);
        const QString record = StudyList::read(StudyList::location(Book).path()).record(at);
        EXPECT_TRUE(RecordFields::field(record, 10).isEmpty());
        EXPECT_EQ(RecordFields::field(record, 9), QString::fromUtf8(marks));
        // Only the sentence shown again is studied in the new pass.
        const QStringList after = fileRecords(1);
        ASSERT_EQ(after.size(), 3);
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(RecordFields::field(after[i], 15), i + 1 == m().f ? QStringLiteral("■") : QString()) << i;
        EXPECT_EQ(m().form27.Label2, QStringLiteral("1"));
    }
}
