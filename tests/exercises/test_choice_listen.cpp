// The listen-translate choice over a copied demo program folder, answered with mouse
// clicks on the real option labels: the four options and their rows, the wrong options
// filled 100 ms later, the verdict in field 16 of the lesson file, the pass's counters,
// the second answer refused, the move on by a click on the panel, the lesson's end with
// its score in the study list, and a new pass.
#include "app/form1.h"
#include "data/lesson_file.h"
#include "data/record_fields.h"
#include "data/sentence_record.h"
#include "data/slot_names.h"
#include "data/study_list.h"
#include "data/study_list_record.h"
#include "exercises/choice_listen.h"
#include "exercises/exercises.h"
#include "lesson/lesson_opener.h"
#include "lesson/lesson_view.h"
#include "lesson/study_panels.h"
#include "modes/form2.h"
#include "modes/mode_switch.h"
#include "modes/mode_tabs.h"
#include "platform/image_button.h"
#include "playback/playback.h"
#include "scores/score_window.h"
#include "scores/scores.h"

#include "dictation_form.h"
#include "panel_messages.h"
#include "screen_press.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QMessageBox>
#include <QMouseEvent>
#include <QSet>
#include <QTest>

namespace {

QString u8(const char *text)
{
    return QString::fromUtf8(text);
}

const QString Book = u8("日常口语入门");

class ListenChoiceTest : public DictationForm
{
protected:
    void TearDown() override
    {
        closeMessages();
        DictationForm::TearDown();
    }

    void startListening(int sentence)
    {
        start({.show = true, .quiet = true});
        ASSERT_EQ(m().CurrentBook, Book);
        m().form2().AutoNextLesson->setChecked(false);
        m().Slots.setTM(Slot::RecallVariant, QStringLiteral("2"));
        m().setMode(StudyMode::ListeningRecall);
        m().form2().modeSwitch().ModeSelect();
        panel().show();
        goTo(sentence);
    }

    // Shows sentence n and waits for its wrong options.
    void goTo(int n)
    {
        for (int k = 2; k <= 4; ++k)
            lc().Label8(k).setText(QStringLiteral("-"));
        m().setSentence(n);
        m().lesson().ShowCurrentSentence();
        m().playback().ReadTimer.setEnabled(false);
        m().playback().VoicePause();
        ASSERT_TRUE(QTest::qWaitFor([this] { return lc().Label8(2).text() != u"-"; }, 3000));
    }

    QString verdictOnDisk(int n)
    {
        return RecordFields::field(lessonRecords().value(n - 1), SentenceRecord::ListenTranslate);
    }

    ListenChoice &lc() { return m().exercises().listenChoice(); }
    QWidget &panel() { return *m().lesson().panels().control(QStringLiteral("SoundChineseModePicture")); }
    QString label(int n) { return m().Label1(n).text(); }
    void choose(int k) { QTest::mouseClick(&lc().Label8(k), Qt::LeftButton, {}, QPoint(2, 2)); }
    // A click where the learner sees option k, given to whatever the window shows there.
    QString chooseOnScreen(int k)
    {
        QLabel &option = lc().Label8(k);
        const QPoint at = option.mapTo(&m(), QPoint(std::min(option.width() / 2, 8), option.height() / 2));
        QWidget *top = m().childAt(at);
        QTest::mouseClick(m().windowHandle(), Qt::LeftButton, {}, at);
        return top ? top->objectName() : QString();
    }
    // A click on the panel's blank area, right of the options.
    void clickBlank() { QTest::mouseClick(&panel(), Qt::LeftButton, {}, QPoint(panel().width() - 5, 5)); }
};

TEST_F(ListenChoiceTest, FourOptionsInOneOfFourOrders)
{
    ASSERT_NO_FATAL_FAILURE(startListening(1));
    const QString right = m().lesson().panels().SenChineseLabel()->text();
    EXPECT_EQ(lc().Label8(1).text(), right);
    QSet<QString> texts;
    QSet<int> tops;
    for (int k = 1; k <= 4; ++k) {
        QLabel &option = lc().Label8(k);
        EXPECT_FALSE(option.isHidden());
        EXPECT_FALSE(option.text().isEmpty());
        texts << option.text();
        tops << option.y();
        // The mark level with the middle of its text (60 twips lower under "微软雅黑").
        const QLabel &mark = lc().Image7(k);
        if (option.font().family() == u8("微软雅黑"))
            EXPECT_EQ(mark.y() - option.y(), m().tw(60 * m().DpiRatio));
        else
            EXPECT_LE(std::abs(mark.geometry().center().y() - option.geometry().center().y()), 1);
    }
    EXPECT_EQ(texts.size(), 4);
    EXPECT_EQ(tops.size(), 4);
    EXPECT_EQ(label(344), u8("（未测试）"));

    // The right answer's row is drawn anew for every sentence shown; over many shows it
    // takes every row.
    QSet<int> rows;
    for (int i = 0; i < 40 && rows.size() < 4; ++i) {
        m().exercises().ChineseSelect();
        rows << lc().Label8(1).y();
    }
    EXPECT_EQ(rows.size(), 4);
}

// The pointer over an option turns its text blue; leaving it for the listen-translate box
// or for the recall panel round it turns every option black again.
TEST_F(ListenChoiceTest, TheOptionUnderThePointerIsBlueUntilThePointerLeavesIt)
{
    ASSERT_NO_FATAL_FAILURE(startListening(1));
    const auto moveOver = [](QWidget &widget, QPoint at) {
        QMouseEvent move(QEvent::MouseMove, QPointF(at), widget.mapToGlobal(QPointF(at)), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QApplication::sendEvent(&widget, &move);
    };
    const auto colours = [this] {
        QString text;
        for (int k = 1; k <= 4; ++k)
            text += lc().Label8(k).palette().color(QPalette::WindowText) == QColor(Qt::blue) ? u'B' : u'-';
        return text;
    };
    QWidget &recall = *m().lesson().panels().ClickWordModePicture;
    const QPoint outside(5, 5); // above the box, over the recall panel's own background
    ASSERT_FALSE(panel().geometry().contains(outside));
    ASSERT_EQ(recall.childAt(outside), nullptr);

    const struct
    {
        const char *leftFor;
        QWidget *target;
        QPoint at;
    } cases[] = {
        {"the box", &panel(), QPoint(panel().width() - 5, panel().height() - 5)},
        {"the recall panel", &recall, outside},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.leftFor);
        moveOver(lc().Label8(3), QPoint(2, 2));
        EXPECT_EQ(colours(), QStringLiteral("--B-"));
        moveOver(*c.target, c.at);
        EXPECT_EQ(colours(), QStringLiteral("----"));
    }
}

// The options' box covers the recall panel's Chinese line, and only what lies inside the
// panel's frame above its help line: the frame, the help line and the buttons stay whole.
TEST_F(ListenChoiceTest, TheOptionsBoxLeavesTheFrameTheHelpLineAndTheButtonsInView)
{
    ASSERT_NO_FATAL_FAILURE(startListening(1));
    QWidget &recall = *m().lesson().panels().ClickWordModePicture;
    const auto onPanel = [&recall](const QWidget &w) { return QRect(w.mapTo(&recall, QPoint(0, 0)), w.size()); };
    const auto *frame = recall.findChild<QFrame *>(u8("ModeShape(8)"));
    ASSERT_TRUE(frame);
    EXPECT_TRUE(frame->geometry().adjusted(1, 1, -1, -1).contains(onPanel(panel())));
    const QLabel &help = m().Label1(41);
    ASSERT_TRUE(help.isVisible());
    EXPECT_EQ(help.text(), u8("听句子读音选择正确的译文"));
    EXPECT_FALSE(onPanel(panel()).intersects(onPanel(help)));
    for (int n = 0; n <= 4; ++n)
        if (QWidget *button = m().lesson().panels().control(QStringLiteral("ClickWordModeCommand(%1)").arg(n));
            button && button->isVisible()) {
            EXPECT_FALSE(onPanel(panel()).intersects(onPanel(*button))) << n;
        }
    // Each figure of the statistics after its heading, on its row.
    const struct
    {
        const char *heading;
        const QWidget *figure;
    } rows[] = {{"已测句子：", &m().Label1(353)}, {"答对句子：", &m().Label1(365)},
                {"正确率：", &m().Label1(366)},  {"测试进度：", &m().Picture7(87)}};
    for (const auto &row : rows) {
        const QLabel *heading = nullptr;
        for (const QLabel *l : panel().findChildren<QLabel *>())
            if (l->text() == u8(row.heading))
                heading = l;
        ASSERT_TRUE(heading) << row.heading;
        EXPECT_TRUE(heading->isVisible()) << row.heading;
        EXPECT_GE(heading->width(), heading->sizeHint().width()) << row.heading;
        EXPECT_TRUE(row.figure->isVisible()) << row.heading;
        EXPECT_LE(onPanel(*heading).right(), onPanel(*row.figure).left()) << row.heading;
        EXPECT_LE(std::abs(onPanel(*heading).center().y() - onPanel(*row.figure).center().y()), 3) << row.heading;
    }
}

TEST_F(ListenChoiceTest, AnsweringWritesTheVerdictAndCounts)
{
    ASSERT_NO_FATAL_FAILURE(startListening(1));
    // A click on the blank area before answering does nothing.
    clickBlank();
    EXPECT_EQ(m().f, 1);

    choose(2); // a wrong option
    EXPECT_EQ(label(344), u8("（错误）"));
    EXPECT_EQ(verdictOnDisk(1), u8("（错误）"));
    EXPECT_EQ(label(353), QStringLiteral("1"));
    EXPECT_EQ(label(365), QStringLiteral("0"));
    EXPECT_EQ(label(366), QStringLiteral("-")); // nothing right yet: the accuracy stays
    EXPECT_EQ(label(360), QStringLiteral("1 / 13"));
    EXPECT_EQ(lc().Label8(1).frameShape(), QFrame::Box); // the right answer is shown
    EXPECT_FALSE(m().lesson().opener().IconImage(73).isHidden());
    EXPECT_FALSE(m().Picture7(85).isHidden());
    EXPECT_EQ(label(346), u8("选择错误，请点击空白处进入下一句"));

    // A second answer is refused and changes nothing.
    choose(1);
    EXPECT_EQ(openMessages(), QStringList{u8("该句子已进行过测试，请点击页面空白处进入下一句")});
    closeMessages();
    EXPECT_EQ(label(344), u8("（错误）"));
    EXPECT_EQ(label(353), QStringLiteral("1"));

    // The blank area now goes on; the next sentence is untested and answered right.
    clickBlank();
    EXPECT_EQ(m().f, 2);
    ASSERT_TRUE(QTest::qWaitFor([this] { return lc().Label8(2).text() != lc().Label8(1).text() && !lc().Label8(2).text().isEmpty(); }, 3000));
    EXPECT_EQ(label(344), u8("（未测试）"));
    EXPECT_TRUE(m().Picture7(85).isHidden()) << "the answer's bubble of the sentence before is gone";
    const QLabel &again = m().Label1(356);
    EXPECT_TRUE(again.isHidden());
    EXPECT_EQ(m().Picture7(85).pos(), again.mapTo(&panel(), QPoint(0, 0))) << "it waits in the restart label's place";
    EXPECT_EQ(lc().Label8(1).frameShape(), QFrame::NoFrame);
    choose(1);
    EXPECT_EQ(label(344), u8("（正确）"));
    EXPECT_EQ(verdictOnDisk(2), u8("（正确）"));
    EXPECT_EQ(label(365), QStringLiteral("1"));
    EXPECT_EQ(label(366), QStringLiteral("50%"));
    EXPECT_FALSE(m().lesson().opener().IconImage(72).isHidden());
    EXPECT_TRUE(m().lesson().opener().IconImage(73).isHidden());
}

TEST_F(ListenChoiceTest, LastAnswerRecordsTheScoreAndANewPassClearsTheLesson)
{
    // Twelve sentences answered before, six of them right.
    editLesson(1, [](int n, const QString &record) {
        if (n == 13)
            return record;
        const QString judged =
            RecordFields::withField(record, SentenceRecord::ListenTranslate, n % 2 ? u8("（正确）") : u8("（错误）"));
        // A note in the learner's words that reads like a verdict.
        return n == 2 ? RecordFields::withField(judged, SentenceRecord::Note, u8("复习（正确）")) : judged;
    });
    ASSERT_NO_FATAL_FAILURE(startListening(13));
    EXPECT_EQ(label(353), QStringLiteral("12"));
    EXPECT_TRUE(m().Label1(356).isHidden());

    choose(1); // 7 of 13 right: 53
    EXPECT_FALSE(m().Label1(356).isHidden());
    EXPECT_FALSE(m().lesson().opener().IconImage(75).isHidden());
    EXPECT_EQ(label(346), u8("本课测试完成，如需重新测试请点击“再次测试”"));
    EXPECT_EQ(lc().ChineseLesson, QStringLiteral("053"));
    // The score table opens on the subject, its title telling how it closes.
    ScoreWindow *table = m().scores().form25();
    ASSERT_TRUE(table);
    EXPECT_TRUE(table->isVisible());
    EXPECT_EQ(table->SubjectMode, int(StudyMode::ListeningRecall));
    EXPECT_TRUE(table->Label1->text().endsWith(u8("（空格关闭）"))) << table->Label1->text().toStdString();
    {
        const StudyList list = StudyList::load(Book);
        const int at = list.find(m().Label1(13).text());
        ASSERT_GE(at, 0);
        EXPECT_EQ(list.field(at, StudyListRecord::ListenScores), QStringLiteral("$053$"));
    }
    // Any further answer is refused with the lesson's message.
    choose(2);
    EXPECT_EQ(openMessages(), QStringList{u8("本课句子已测试完成，请点击“再次测试”重新开始测试")});
    closeMessages();

    // "再次测试": every verdict goes, the pass label counts the stored score.
    ASSERT_EQ(ScreenPress::click(m().Label1(356)), &m().Label1(356)) << "pressed where it stands";
    for (int n : {1, 2, 13})
        EXPECT_EQ(verdictOnDisk(n), QString()) << n;
    EXPECT_EQ(RecordFields::field(lessonRecords().value(1), SentenceRecord::Note), u8("复习（正确）"));
    EXPECT_EQ(label(353), QStringLiteral("0")) << "the note counts as no answer";
    EXPECT_EQ(label(348), u8("[第2遍]"));
    EXPECT_EQ(m().f, 1);
    EXPECT_EQ(label(344), u8("（未测试）"));
}

TEST_F(ListenChoiceTest, TheOptionsCoverTheChineseLineTheyAsk)
{
    start({.show = true, .quiet = true});
    m().setMode(StudyMode::ListeningRecall);
    m().form2().modeSwitch().ModeSelect();
    m().form2().ClickModeNum(2).trigger(); // "听译练习"
    ASSERT_FALSE(panel().isHidden());
    ASSERT_NO_FATAL_FAILURE(goTo(1));
    StudyPanels &p = m().lesson().panels();
    const QLabel &chinese = *p.ClickWordChineseLabel();
    ASSERT_EQ(chinese.parentWidget(), panel().parentWidget());
    ASSERT_TRUE(chinese.isVisible() && !chinese.text().isEmpty()) << chinese.text().toStdString();
    const QPoint centre = chinese.geometry().center();
    ASSERT_TRUE(panel().geometry().contains(centre)) << "the options stand where the Chinese line is";
    QWidget *top = panel().parentWidget()->childAt(centre);
    EXPECT_TRUE(top == &panel() || panel().isAncestorOf(top)) << (top ? top->objectName().toStdString() : "none");

    // What the learner sees is the same with the Chinese line there or not.
    QWidget &recall = *panel().parentWidget();
    const QImage seen = recall.grab().toImage();
    p.ClickWordChineseLabel()->hide();
    const QImage without = recall.grab().toImage();
    p.ClickWordChineseLabel()->show();
    EXPECT_TRUE(seen == without) << "the answer shows through the options";
}

TEST_F(ListenChoiceTest, TheTickBesideTheStatusIsForASentenceAnsweredRight)
{
    ASSERT_NO_FATAL_FAILURE(startListening(1));
    QLabel &tick = m().lesson().opener().IconImage(74);
    EXPECT_TRUE(tick.isHidden()) << "not answered yet";
    choose(1); // option 1 holds the sentence's own Chinese
    EXPECT_EQ(label(344), u8("（正确）"));
    EXPECT_FALSE(tick.isHidden());
    closeMessages();
    ASSERT_NO_FATAL_FAILURE(goTo(2));
    EXPECT_TRUE(tick.isHidden()) << "sentence 2 is not answered";
    ASSERT_NO_FATAL_FAILURE(goTo(1));
    EXPECT_FALSE(tick.isHidden()) << "sentence 1 was answered right";
}


// A lesson of five sentences as a new lesson file holds them: the short records, no
// verdict anywhere.
const char *const FiveSentences = "*^Good$good$$$$$^ ^morning$morning$$$$$^.^#早上好#0.5#1.5#*"
                                  "^I$I$$$$$^ ^am$am$$$$$^ ^fine$fine$$$$$^.^#我很好#1.5#2.5#*"
                                  "^You$you$$$$$^ ^look$look$$$$$^ ^happy$happy$$$$$^.^#你看起来很开心#2.5#3.5#*"
                                  "^See$see$$$$$^ ^you$you$$$$$^ ^later$later$$$$$^.^#回头见#3.5#4.5#*"
                                  "^Thank$thank$$$$$^ ^you$you$$$$$^.^#谢谢你#4.5#5.5#*";

TEST_F(ListenChoiceTest, AFreshLessonAnsweredToItsEndKeepsItsVerdictsAfterTheExit)
{
    ASSERT_TRUE(LessonFile::save(LessonFile::location(Book, 1).path(), u8(FiveSentences)));
    // The recall tab, then "听译练习" from its settings menu.
    start({.show = true, .quiet = true});
    m().form2().AutoNextLesson->setChecked(false);
    ImageButton *tab = m().form2().modeSwitch().tabs().TabImage(int(StudyMode::ListeningRecall));
    ASSERT_NE(tab, nullptr);
    QTest::mouseClick(tab, Qt::LeftButton);
    ASSERT_EQ(m().mode(), StudyMode::ListeningRecall);
    m().form2().ClickModeNum(2).trigger();
    ASSERT_TRUE(panel().isVisible());
    ASSERT_NO_FATAL_FAILURE(goTo(1));
    ASSERT_EQ(m().SenCountLabel, 5);
    const QString title = m().Label1(13).text();
    // Right, wrong, right, right, wrong: each answer on disk at once, the blank area on.
    const bool right[] = {true, false, true, true, false};
    for (int n = 1; n <= 5; ++n) {
        SCOPED_TRACE(n);
        ASSERT_EQ(m().f, n);
        ASSERT_EQ(lc().Label8(1).text(), m().lesson().panels().SenChineseLabel()->text());
        const int k = right[n - 1] ? 1 : 3;
        ASSERT_FALSE(lc().Label8(k).isHidden());
        EXPECT_EQ(chooseOnScreen(k), QStringLiteral("Label8(%1)").arg(k)) << "the option is in view";
        EXPECT_EQ(verdictOnDisk(n), right[n - 1] ? u8("（正确）") : u8("（错误）"));
        if (n < 5) {
            clickBlank();
            ASSERT_NO_FATAL_FAILURE(goTo(n + 1)); // waits for the wrong options
        }
    }
    EXPECT_EQ(label(360), u8("5 / 5"));
    EXPECT_EQ(label(366), u8("60%"));
    EXPECT_EQ(lc().ChineseLesson, u8("060"));
    EXPECT_FALSE(m().Label1(356).isHidden()) << "再次测试";
    EXPECT_EQ(label(348), u8("[第1遍]"));
    closeMessages();

    // The program's exit; what is on disk then.
    m().close();
    form.reset();
    const QStringList records = LessonFile::split(LessonFile::read(LessonFile::location(Book, 1).path()));
    ASSERT_EQ(records.size(), 5);
    for (int n = 1; n <= 5; ++n)
        EXPECT_EQ(RecordFields::field(records.at(n - 1), SentenceRecord::ListenTranslate),
                  right[n - 1] ? u8("（正确）") : u8("（错误）"))
            << n;
    const StudyList list = StudyList::read(StudyList::location(Book).path());
    const int at = list.find(title);
    ASSERT_GE(at, 0);
    EXPECT_EQ(list.field(at, StudyListRecord::ListenScores), u8("$060$"));

    // Opened again, the lesson shows the pass it finished, not one beyond.
    ASSERT_NO_FATAL_FAILURE(startListening(1));
    EXPECT_EQ(label(360), u8("5 / 5"));
    EXPECT_FALSE(m().Label1(356).isHidden());
    EXPECT_EQ(label(348), u8("[第1遍]"));
    EXPECT_EQ(label(344), u8("（正确）"));
}

} // namespace
