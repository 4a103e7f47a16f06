// The meaning choice over a copied demo program folder, answered with mouse clicks on the
// real option labels: the options of a new word from the demo dictionary (the right one
// being the card's meaning), the verdict in the word's token in the lesson file, the
// counters, the pass's score in the study list, and a second answer refused.
#include "app/form1.h"
#include "data/lesson_file.h"
#include "data/record_fields.h"
#include "data/study_list.h"
#include "data/study_list_record.h"
#include "exercises/choice_meaning.h"
#include "exercises/exercises.h"
#include "lesson/lesson_opener.h"
#include "lesson/lesson_view.h"
#include "lesson/study_panels.h"
#include "modes/form2.h"
#include "modes/mode_switch.h"
#include "playback/playback.h"
#include "scores/score_window.h"
#include "scores/scores.h"
#include "words/words.h"

#include "dictation_form.h"
#include "scores/modal_answer.h"
#include "panel_messages.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QMessageBox>
#include <QSet>
#include <QTest>

namespace {

QString u8(const char *text)
{
    return QString::fromUtf8(text);
}

const QString Book = u8("日常口语入门");

class MeaningChoiceTest : public DictationForm
{
protected:
    void SetUp() override
    {
        DictationForm::SetUp();
        // "Good" of sentence 1 is the lesson's one new word.
        ProgramFolder::setRoot(home);
        const QString path = LessonFile::location(Book, 1).path();
        bool ok = false;
        QString text = LessonFile::read(path, &ok);
        ASSERT_TRUE(ok);
        const qsizetype at = text.indexOf(u8("^Good$good$$"));
        ASSERT_GE(at, 0);
        text.replace(at, 12, u8("^Good$good$◆$"));
        ASSERT_TRUE(LessonFile::save(path, text));
    }

    void TearDown() override
    {
        closeMessages();
        DictationForm::TearDown();
    }

    // Word browse on word 1 of sentence 1, its options built as word browse builds them.
    void startOnGood()
    {
        start({.show = true, .quiet = true});
        ASSERT_EQ(m().CurrentBook, Book);
        m().setMode(StudyMode::WordBrowse);
        m().form2().modeSwitch().ModeSelect();
        m().setSentence(1);
        m().lesson().ShowCurrentSentence();
        m().playback().ReadTimer.setEnabled(false);
        m().playback().VoicePause();
        Words &words = m().words();
        words.setCurrentWord(1);
        mc().SetSelectOptions();
        m().Picture7(78).show();
    }

    MeaningChoice &mc() { return m().exercises().meaningChoice(); }
    QString label(int n) { return m().Label1(n).text(); }
    void choose(int k) { QTest::mouseClick(&mc().Label5(k), Qt::LeftButton, {}, QPoint(2, 2)); }
};

TEST_F(MeaningChoiceTest, NewWordAnsweredOncePerPass)
{
    ASSERT_NO_FATAL_FAILURE(startOnGood());
    EXPECT_EQ(m().words().bmf, u8("◆"));
    EXPECT_EQ(mc().Label5(1).text(), u8("adj. 好的"));
    EXPECT_EQ(label(144), mc().Label5(1).text());
    QSet<QString> texts;
    for (int k = 1; k <= 4; ++k)
        texts << mc().Label5(k).text();
    EXPECT_EQ(texts.size(), 4);
    EXPECT_EQ(label(329), u8("（未测试）"));

    choose(1);
    EXPECT_EQ(label(329), u8("（选择正确）"));
    EXPECT_EQ(label(339), QStringLiteral("1"));
    EXPECT_EQ(label(327), QStringLiteral("1"));
    EXPECT_EQ(label(340), QStringLiteral("100%"));
    EXPECT_FALSE(m().Label1(330).isHidden()); // the lesson's one new word is answered
    bool ok = false;
    const QString text = LessonFile::read(LessonFile::location(Book, 1).path(), &ok);
    EXPECT_TRUE(text.contains(u8("^Good$good$◆$$（选择正确）$"))) << text.left(80).toStdString();
    const StudyList list = StudyList::load(Book);
    const int at = list.find(label(13));
    ASSERT_GE(at, 0);
    EXPECT_EQ(list.field(at, StudyListRecord::ChoiceScores), QStringLiteral("$100$"));
    ScoreWindow *table = m().scores().form25();
    ASSERT_TRUE(table);
    EXPECT_TRUE(table->isVisible());
    EXPECT_EQ(table->SubjectMode, int(StudyMode::WordBrowse));
    EXPECT_TRUE(table->Label1->text().endsWith(u8("（空格关闭）"))) << table->Label1->text().toStdString();

    // A second answer is refused.
    choose(2);
    EXPECT_EQ(openMessages(), QStringList{u8("本课单词已测试完成，请点击“再次测试”重新开始测试")});
    EXPECT_EQ(label(327), QStringLiteral("1"));
    closeMessages();

    // The program's exit leaves the pass on disk; opened again, the lesson shows the pass
    // it finished, not one beyond.
    const QString title = label(13);
    m().close();
    form.reset();
    EXPECT_TRUE(LessonFile::read(LessonFile::location(Book, 1).path()).contains(u8("^Good$good$◆$$（选择正确）$")));
    const StudyList stored = StudyList::read(StudyList::location(Book).path());
    EXPECT_EQ(stored.field(stored.find(title), StudyListRecord::ChoiceScores), QStringLiteral("$100$"));
    ASSERT_NO_FATAL_FAILURE(startOnGood());
    EXPECT_EQ(label(334), u8("1 / 1"));
    EXPECT_FALSE(m().Label1(330).isHidden()) << "再次测试";
    EXPECT_EQ(label(322), u8("[第1遍]"));
}

TEST_F(MeaningChoiceTest, AgainWipesTheChoiceVerdictsOnly)
{
    // "Good" was spelled right in the fill-in; a note holds the choice's verdicts as words.
    const QString note = u8("笔记（选择正确）（选择错误）");
    editLesson(1, [&](int n, const QString &record) {
        if (n != 1)
            return record;
        QString edited = record;
        edited.replace(u8("^Good$good$◆$$"), u8("^Good$good$◆$（拼写正确）$"));
        return RecordFields::withField(edited, 5, note);
    });
    ASSERT_NO_FATAL_FAILURE(startOnGood());
    EXPECT_EQ(label(334), u8("0 / 1")) << "the note's words are no verdicts";
    choose(1);
    ASSERT_FALSE(m().Label1(330).isHidden());
    closeMessages();
    m().setSentence(2);

    // Ctrl with "再次测试" showing starts the second pass.
    QTest::keyPress(&m(), Qt::Key_Control);
    QTest::keyRelease(&m(), Qt::Key_Control);
    EXPECT_EQ(label(322), u8("[第2遍]"));
    EXPECT_TRUE(m().Label1(330).isHidden());
    EXPECT_EQ(label(334), u8("0 / 1"));
    EXPECT_EQ(label(327), QStringLiteral("0"));
    EXPECT_EQ(m().f, 1) << "back at the lesson's first new word";
    const QStringList records = lessonRecords();
    ASSERT_FALSE(records.isEmpty());
    EXPECT_TRUE(records.at(0).startsWith(u8("^Good$good$◆$（拼写正确）$$"))) << records.at(0).left(40).toStdString();
    EXPECT_EQ(RecordFields::field(records.at(0), 5), note);
    EXPECT_EQ(label(299), u8("1 / 1")) << "the fill-in keeps its verdict";
    const StudyList list = StudyList::load(Book);
    EXPECT_EQ(list.field(list.find(label(13)), StudyListRecord::ChoiceScores), QStringLiteral("$100$"));
}

} // namespace

namespace {

// The exam over a fresh copy of the demo folder, whose lesson 1 ships four new words.
class MeaningChoiceExam : public DemoFormTest
{
protected:
    void SetUp() override
    {
        DemoFormTest::SetUp();
        ASSERT_NO_FATAL_FAILURE(useDemo(DemoFolder::Sound::Link));
    }
    void TearDown() override
    {
        answering(QMessageBox::Ok, [] {});
        DemoFormTest::TearDown();
    }
    MeaningChoice &mc() { return m().exercises().meaningChoice(); }
    void quiet()
    {
        m().Timer25(6).setEnabled(false);
        m().playback().ReadTimer.setEnabled(false);
        m().playback().VoicePause();
    }
    // A widget's rectangle in the main window.
    QRect onWindow(const QWidget &w) { return QRect(w.mapTo(&m(), QPoint(0, 0)), w.size()); }
    // The option whose text is (or, with `right` false, is not) the word's meaning.
    int option(bool right)
    {
        for (int k = 1; k <= 4; ++k)
            if (mc().Label5(k).isVisible() && (mc().Label5(k).text() == m().Label1(144).text()) == right)
                return k;
        return 0;
    }
    static bool whole(const QLabel &label)
    {
        return label.width() >= label.fontMetrics().horizontalAdvance(label.text());
    }
};

} // namespace

TEST_F(MeaningChoiceExam, APassShowsEveryWordWholeAndStoresItsVerdicts)
{
    start({.show = true, .quiet = true});
    m().resize(1000, 700);
    // "考试中心" from the full-text menu, then "开始考试": the exam opens on the meaning choice.
    m().form2().LessonFace(3).trigger();
    QWidget *begin = m().Picture7(84).findChild<QWidget *>(u8("Command12(38)"));
    ASSERT_NE(begin, nullptr);
    answering(QMessageBox::Ok, [&] { QTest::mouseClick(begin, Qt::LeftButton); });
    quiet();
    ASSERT_EQ(m().mode(), StudyMode::WordBrowse);
    QWidget &question = mc().SelectModePicture();
    ASSERT_TRUE(question.isVisible());
    const QRect panel = onWindow(*m().lesson().panels().VoiceModePicture);
    const int words = m().lesson().opener().WordCountLabel;
    ASSERT_EQ(words, 4);
    // The question stands inside the panel's frame, whose lines stay drawn round it.
    const auto *frame = m().lesson().panels().VoiceModePicture->findChild<QFrame *>(u8("ModeShape(4)"));
    ASSERT_TRUE(frame);
    EXPECT_TRUE(frame->isVisible());
    EXPECT_TRUE(frame->geometry().adjusted(1, 1, -1, -1).contains(question.geometry()))
        << "frame " << frame->geometry().y() << "+" << frame->geometry().height() << ", question "
        << question.geometry().y() << "+" << question.geometry().height();
    // Each figure of the statistics after its heading, on its row.
    const struct
    {
        const char *heading;
        const QWidget *figure;
    } rows[] = {{"已测单词：", &m().Label1(327)}, {"答对单词：", &m().Label1(339)},
                {"正确率：", &m().Label1(340)},  {"测试进度：", &m().Picture7(79)}};
    for (const auto &row : rows) {
        const QLabel *heading = nullptr;
        for (const QLabel *l : question.findChildren<QLabel *>())
            if (l->text() == u8(row.heading))
                heading = l;
        ASSERT_TRUE(heading) << row.heading;
        EXPECT_TRUE(heading->isVisible() && whole(*heading)) << row.heading;
        EXPECT_TRUE(row.figure->isVisible()) << row.heading;
        EXPECT_LE(onWindow(*heading).right(), onWindow(*row.figure).left()) << row.heading;
        EXPECT_LE(std::abs(onWindow(*heading).center().y() - onWindow(*row.figure).center().y()), 3) << row.heading;
    }

    for (int n = 1; n <= words; ++n) {
        SCOPED_TRACE(n);
        // Each mark level with its meaning; the counters whole; the end tip off the word.
        for (int k = 1; k <= 4; ++k) {
            if (!mc().Label5(k).isVisible())
                continue;
            const QRect text = mc().Label5(k).geometry();
            const QRect mark = mc().Image4(k).geometry();
            EXPECT_LE(std::abs(mark.center().y() - text.center().y()), 2) << "option " << k;
        }
        for (int label : {327, 339, 340, 334})
            EXPECT_TRUE(whole(m().Label1(label))) << label << " " << m().Label1(label).text().toStdString();
        const QWidget &tip = m().Picture7(17);
        if (tip.isVisible()) {
            EXPECT_FALSE(onWindow(tip).intersects(onWindow(m().Label1(142))));
        }

        const int k = option(n != 2);
        ASSERT_GT(k, 0);
        QTest::mouseClick(&mc().Label5(k), Qt::LeftButton, {}, QPoint(2, 2));
        const QLabel &status = m().Label1(329);
        EXPECT_EQ(status.text(), n != 2 ? u8("（选择正确）") : u8("（选择错误）"));
        const QLabel &tick = m().lesson().opener().IconImage(61);
        EXPECT_EQ(tick.isVisible(), n != 2);
        if (n == 2) { // the right meaning framed, its text whole inside the frame
            const QLabel &right = mc().Label5(1);
            EXPECT_EQ(right.frameShape(), QFrame::Box);
            EXPECT_GE(right.contentsRect().width(), right.fontMetrics().horizontalAdvance(right.text()));
        }
        if (n != 2) {
            EXPECT_TRUE(panel.contains(onWindow(tick))) << "the tick inside the panel";
            EXPECT_GE(tick.x(), status.x() + status.width());
            EXPECT_LE(std::abs(tick.geometry().center().y() - status.geometry().center().y()), 2);
        }
        if (n < words) {
            QTest::mouseClick(&question, Qt::LeftButton, {}, QPoint(question.width() - 10, question.height() - 10));
            quiet();
            continue;
        }
        // The last answer: 100 ms later the bubble tells the test is done, all of it inside.
        QTest::qWait(200);
        const QWidget &bubble = m().Picture7(81);
        const QLabel &done = m().Label1(321);
        ASSERT_TRUE(bubble.isVisible());
        EXPECT_EQ(done.text(), u8("恭喜您已完成本课单词测试，如需重新测试请点击“再次测试”或按Ctrl键"));
        EXPECT_TRUE(whole(done));
        EXPECT_LE(done.x() + done.width(), bubble.width() - 2);
        EXPECT_TRUE(panel.contains(onWindow(bubble)));
    }
    // The score box, then the exam goes on to the fill-in.
    const QStringList told = answering(QMessageBox::Ok, [] {});
    ASSERT_EQ(told.size(), 1);
    EXPECT_TRUE(told.first().startsWith(u8("词义选择得分：75分"))) << told.first().toStdString();
    EXPECT_EQ(m().mode(), StudyMode::SentenceFillIn);

    // The lesson file holds the four verdicts, the study list the pass's score.
    bool ok = false;
    const QString text = LessonFile::read(LessonFile::location(Book, 1).path(), &ok);
    ASSERT_TRUE(ok);
    EXPECT_EQ(text.count(u8("$（选择正确）$")), 3);
    EXPECT_EQ(text.count(u8("$（选择错误）$")), 1);
    const StudyList list = StudyList::load(Book);
    const int at = list.find(m().Label1(13).text());
    ASSERT_GE(at, 0);
    EXPECT_EQ(list.field(at, StudyListRecord::ChoiceScores), QStringLiteral("$075$"));
}
