// Sentence ordering over a copied demo program folder, driven by mouse clicks on the real
// chips: the letter and length orders of the chips, right and wrong chips, the hint, the
// reset, the accuracy stored in the lesson file, the results box, the move on by a click
// on the panel, and the lesson's end with its score in the study list.
#include "app/form1.h"
#include "data/lesson_file.h"
#include "data/record_fields.h"
#include "data/sentence_record.h"
#include "data/settings_fields.h"
#include "data/settings_file.h"
#include "data/study_list.h"
#include "data/study_list_record.h"
#include "exercises/exercises.h"
#include "exercises/ordering.h"
#include "lesson/lesson_opener.h"
#include "lesson/lesson_view.h"
#include "lesson/study_panels.h"
#include "modes/form2.h"
#include "modes/menu_array.h"
#include "modes/mode_switch.h"
#include "modes/mode_tabs.h"
#include "platform/file_io.h"
#include "platform/image_button.h"
#include "playback/playback.h"
#include "scores/score_window.h"
#include "scores/scores.h"
#include "words/words.h"

#include "dictation_form.h"
#include "panel_messages.h"
#include "screen_input.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QTest>

#include <vector>

namespace {

QString u8(const char *text)
{
    return QString::fromUtf8(text);
}

const QString Book = u8("日常口语入门");

// Demo lesson 1, sentence 3: "Nice to meet you, Lucy." (five words and two marks).
constexpr int NiceToMeetYou = 3;

class OrderingTest : public DictationForm
{
protected:
    void TearDown() override
    {
        closeMessages();
        DictationForm::TearDown();
    }

    // Starts the window in the ordering mode at `sentence`, with the completion standard
    // `standard` (0 passes any accuracy above 0), or the start-up's for a negative one.
    void startOrdering(int sentence, double standard = 0)
    {
        start({.show = true, .quiet = true});
        ASSERT_EQ(m().CurrentBook, Book);
        if (standard >= 0)
            m().exercises().OrderRightRes = standard;
        m().form2().AutoNextLesson->setChecked(false);
        m().setMode(StudyMode::Ordering);
        m().form2().modeSwitch().ModeSelect();
        goTo(sentence);
    }

    void goTo(int n)
    {
        m().setSentence(n);
        m().lesson().ShowCurrentSentence();
        m().playback().ReadTimer.setEnabled(false);
        m().playback().VoicePause();
    }

    Ordering &ord() { return m().exercises().ordering(); }
    StudyPanels &p() { return m().lesson().panels(); }
    QLabel &chip(int k) { return p().ShowClickLabel(k); }

    // The chips' texts in index order (which is their order on the screen).
    QStringList chips()
    {
        QStringList texts;
        for (int k = 1; k <= ord().chipCount(); ++k)
            texts << chip(k).text();
        return texts;
    }
    // The chip that carries `word` and is still shown.
    QLabel *chipOf(const QString &word)
    {
        for (int k = 1; k <= ord().chipCount(); ++k)
            if (chip(k).text() == word && !chip(k).isHidden())
                return &chip(k);
        return nullptr;
    }
    void click(const QString &word, Qt::MouseButton button = Qt::LeftButton)
    {
        QLabel *c = chipOf(word);
        ASSERT_TRUE(c) << word.toStdString();
        QTest::mouseClick(c, button, {}, QPoint(2, 2));
    }
    void clickButton(int index)
    {
        QTest::mouseClick(&p().button(QStringLiteral("OrderModeCommand(%1)").arg(index)), Qt::LeftButton);
    }
    bool done() { return !m().Picture7(1).isHidden(); }
    QString label(int n) { return m().Label1(n).text(); }
};

TEST_F(OrderingTest, ChipsInLetterOrLengthOrder)
{
    ASSERT_NO_FATAL_FAILURE(startOrdering(NiceToMeetYou));
    m().form2().WordOrderTab(0).trigger();
    EXPECT_EQ(chips(), (QStringList{"Lucy", "meet", "Nice", "to", "you"}));
    // The chips flow left to right in one row under the answer row, 180 twips apart.
    for (int k = 2; k <= 5; ++k) {
        EXPECT_EQ(chip(k).y(), chip(1).y());
        EXPECT_EQ(chip(k).x(), chip(k - 1).x() + chip(k - 1).width() + m().tw(180 * m().DpiRatio));
    }
    EXPECT_GT(chip(1).y(), p().OrderLabel(1).y() + p().OrderLabel(1).height());

    // A change of order in the middle of a sentence discards the attempt.
    click(QStringLiteral("Nice"));
    click(QStringLiteral("Lucy"));
    EXPECT_EQ(ord().OrderMistakes(), 1);
    m().form2().WordOrderTab(1).trigger();
    EXPECT_EQ(chips(), (QStringList{"to", "you", "Nice", "meet", "Lucy"})); // equal lengths in sentence order
    EXPECT_TRUE(m().form2().WordOrderTab(1).isChecked());
    EXPECT_FALSE(m().form2().WordOrderTab(0).isChecked());
    EXPECT_EQ(ord().OrderMistakes(), 0);
    for (int k = 1; k <= 5; ++k)
        EXPECT_FALSE(chip(k).isHidden());
    EXPECT_EQ(ord().OrderNextSlot(), 1);
}

TEST_F(OrderingTest, OrderingASentenceStoresItsAccuracy)
{
    ASSERT_NO_FATAL_FAILURE(startOrdering(NiceToMeetYou));
    EXPECT_EQ(label(248), QStringLiteral("-"));
    EXPECT_EQ(label(246), QStringLiteral("5"));
    EXPECT_FALSE(m().Label1(68).isHidden()); // the marker over the first blank
    EXPECT_TRUE(p().OrderLabel(1).isHidden());
    EXPECT_FALSE(p().OrderLabel(4).isHidden()); // the comma is shown from the start

    click(QStringLiteral("you")); // wrong: stays, counts a click and a mistake
    EXPECT_NE(chipOf(QStringLiteral("you")), nullptr);
    EXPECT_EQ(label(247), QStringLiteral("1"));
    EXPECT_TRUE(p().OrderLabel(1).isHidden());

    click(QStringLiteral("Nice")); // right: the chip goes, the word shows in its slot
    EXPECT_EQ(chipOf(QStringLiteral("Nice")), nullptr);
    EXPECT_FALSE(p().OrderLabel(1).isHidden());
    EXPECT_TRUE(p().OrderLine(1).isHidden());
    EXPECT_EQ(ord().OrderNextSlot(), 3); // token 2 is the blank between the words

    // The hint borders the chip to click next and costs like a mistake.
    clickButton(6);
    EXPECT_EQ(chipOf(QStringLiteral("to"))->frameShape(), QFrame::Box);
    EXPECT_EQ(label(247), QStringLiteral("3"));

    for (const char *word : {"to", "meet", "you", "Lucy"})
        click(u8(word));
    ASSERT_TRUE(done());
    // Five chips, two mistakes: 5 / 7 = 71 %.
    EXPECT_EQ(label(248), QStringLiteral("71%"));
    EXPECT_TRUE(label(61).startsWith(u8("本句正确率：71%，您已完成本句排序，请点击页面空白处进入下一句"))) << label(61).toStdString();
    EXPECT_EQ(RecordFields::field(lessonRecords().at(NiceToMeetYou - 1), SentenceRecord::OrderingAccuracy), QStringLiteral("71"));
    EXPECT_EQ(label(249), QStringLiteral("1"));
    EXPECT_EQ(label(251), QStringLiteral("13"));
    EXPECT_EQ(label(318), QStringLiteral("71%"));
    // On screen: the marker stays with the slot filled last without hiding its word, and
    // the average shows whole, its "%" included.
    const QLabel &last = p().OrderLabel(ord().OrderNextSlot());
    const QLabel &marker = m().Label1(68);
    ASSERT_EQ(last.text(), QStringLiteral("Lucy"));
    ASSERT_TRUE(marker.isVisible());
    EXPECT_FALSE(marker.geometry().intersects(last.geometry()));
    EXPECT_GE(marker.geometry().center().x(), last.x());
    EXPECT_LE(marker.geometry().center().x(), last.x() + last.width());
    EXPECT_LE(marker.y() - (last.y() + last.height()), m().tw(60 * m().DpiRatio));
    const QLabel &average = m().Label1(318);
    EXPECT_TRUE(average.isVisible());
    EXPECT_GE(average.width(), average.fontMetrics().horizontalAdvance(average.text()));

    // After it is done the hint only tells so.
    clickButton(6);
    EXPECT_EQ(openMessages(), QStringList{u8("本句已排序完成！")});
    closeMessages();

    // A click on the panel's blank area goes on to the next sentence, which shows no result.
    QTest::mouseClick(p().OrderModePicture, Qt::LeftButton, {}, QPoint(5, p().OrderModePicture->height() - 5));
    EXPECT_EQ(m().f, NiceToMeetYou + 1);
    EXPECT_FALSE(done());
    EXPECT_EQ(label(248), QStringLiteral("-"));
    EXPECT_EQ(label(247), QStringLiteral("0"));

    // Back on the ordered sentence, its stored result: 5 chips at 71 % took 7 clicks.
    goTo(NiceToMeetYou);
    EXPECT_EQ(label(248), QStringLiteral("71%"));
    EXPECT_EQ(label(247), QStringLiteral("7"));
}

TEST_F(OrderingTest, SentenceBelowTheStandardIsOrderedAgain)
{
    ASSERT_NO_FATAL_FAILURE(startOrdering(NiceToMeetYou, 90));
    for (const char *word : {"you", "Nice", "to", "meet", "you", "Lucy"})
        click(u8(word));
    ASSERT_TRUE(done());
    EXPECT_EQ(label(61), u8("本句正确率：83%，低于句子完成标准（正确率90%），您未能完成本句排序，请点击页面空白处重做"));
    EXPECT_EQ(label(248), QStringLiteral("83%"));
    EXPECT_EQ(label(249), QStringLiteral("0"));
    // A click on the panel resets the sentence instead of going on.
    QTest::mouseClick(p().OrderModePicture, Qt::LeftButton, {}, QPoint(5, p().OrderModePicture->height() - 5));
    EXPECT_EQ(m().f, NiceToMeetYou);
    EXPECT_FALSE(done());
    EXPECT_EQ(ord().OrderMistakes(), 0);
    for (int k = 1; k <= 5; ++k)
        EXPECT_FALSE(chip(k).isHidden());
}

// The results box's icon opens the score table on the ordering, and stays where it was.
TEST_F(OrderingTest, TheResultsBoxIconOpensTheScoreTable)
{
    ASSERT_NO_FATAL_FAILURE(startOrdering(NiceToMeetYou));
    QLabel &icon = m().lesson().opener().IconImage(35);
    ASSERT_TRUE(icon.isVisible());
    EXPECT_EQ(icon.toolTip(), u8("查看成绩"));
    EXPECT_EQ(icon.parentWidget(), &m().Picture7(55));
    EXPECT_TRUE(m().Picture7(55).rect().contains(icon.geometry()));
    const QPoint at = icon.pos();
    QTest::mouseClick(&icon, Qt::LeftButton, {}, QPoint(4, 4));
    ScoreWindow *table = m().scores().form25();
    ASSERT_TRUE(table);
    EXPECT_TRUE(table->isVisible());
    EXPECT_EQ(table->SubjectMode, int(StudyMode::Ordering));
    EXPECT_EQ(icon.pos(), at);
}

// Demo lesson 1, sentence 8: "I'm a teacher. I teach English at a middle school." (ten
// words); one mistake gives Int(1000 / 11) = 90 %.
constexpr int TenWords = 8;

// The standard chosen in "句子完成标准": only a strictly higher accuracy passes, and the
// settings keep the choice.
TEST_F(OrderingTest, TheChosenStandardDecidesAndIsKept)
{
    ASSERT_NO_FATAL_FAILURE(startOrdering(TenWords));
    MenuArray &standards = m().form2().RightNum;
    standards(3).trigger(); // "正确率>70%"
    standards(1).trigger(); // "正确率>90%"
    EXPECT_EQ(m().exercises().OrderRightRes, 90);
    for (int i = 0; i <= 5; ++i)
        EXPECT_EQ(standards(i).isChecked(), i == 1) << i;

    click(QStringLiteral("a")); // one wrong chip
    for (const char *word : {"I'm", "a", "teacher", "I", "teach", "English", "at", "a", "middle", "school"})
        click(u8(word));
    ASSERT_TRUE(done());
    EXPECT_EQ(label(248), QStringLiteral("90%"));
    EXPECT_EQ(label(61), u8("本句正确率：90%，低于句子完成标准（正确率90%），您未能完成本句排序，请点击页面空白处重做"));
    EXPECT_EQ(label(255), QString()) << "not （完成）";
    EXPECT_EQ(label(249), QStringLiteral("0"));
    QTest::mouseClick(p().OrderModePicture, Qt::LeftButton, {}, QPoint(5, p().OrderModePicture->height() - 5));
    EXPECT_EQ(m().f, TenWords) << "ordered again";
    EXPECT_FALSE(done());

    // Under "正确率>80%" the same 90 % passes and the click goes on.
    standards(2).trigger();
    for (const char *word : {"I'm", "a", "teacher", "I", "teach", "English", "at", "a", "middle", "school"})
        click(u8(word));
    ASSERT_TRUE(done());
    EXPECT_TRUE(label(61).startsWith(u8("本句正确率：100%，您已完成本句排序"))) << label(61).toStdString();
    EXPECT_EQ(label(255), u8("（完成）"));
    EXPECT_EQ(label(249), QStringLiteral("1"));
    QTest::mouseClick(p().OrderModePicture, Qt::LeftButton, {}, QPoint(5, p().OrderModePicture->height() - 5));
    EXPECT_EQ(m().f, TenWords + 1);

    m().SetDat();
    EXPECT_EQ(SettingsText::read(setFile()).field(SettingsField::TM26), QStringLiteral("80"));
}

// The start-up's standard, from the demo's stored "0", is 90 %: five chips and four
// mistakes (55 %) leave the sentence to be ordered again, no mistake (100 %) finishes it.
TEST_F(OrderingTest, TheStartUpStandardOfNinetyPercentAsksForTheSentenceAgain)
{
    ASSERT_NO_FATAL_FAILURE(startOrdering(NiceToMeetYou, -1));
    EXPECT_EQ(m().exercises().OrderRightRes, 90);
    EXPECT_TRUE(m().form2().RightNum(1).isChecked());
    for (const char *word : {"you", "Lucy", "meet", "to", "Nice", "to", "meet", "you", "Lucy"})
        click(u8(word));
    ASSERT_TRUE(done());
    EXPECT_EQ(label(248), QStringLiteral("55%"));
    EXPECT_EQ(label(61), u8("本句正确率：55%，低于句子完成标准（正确率90%），您未能完成本句排序，请点击页面空白处重做"));
    EXPECT_EQ(label(249), QStringLiteral("0"));
    QTest::mouseClick(p().OrderModePicture, Qt::LeftButton, {}, QPoint(5, p().OrderModePicture->height() - 5));
    EXPECT_EQ(m().f, NiceToMeetYou) << "ordered again";
    for (const char *word : {"Nice", "to", "meet", "you", "Lucy"})
        click(u8(word));
    ASSERT_TRUE(done());
    EXPECT_TRUE(label(61).startsWith(u8("本句正确率：100%，您已完成本句排序"))) << label(61).toStdString();
    QTest::mouseClick(p().OrderModePicture, Qt::LeftButton, {}, QPoint(5, p().OrderModePicture->height() - 5));
    EXPECT_EQ(m().f, NiceToMeetYou + 1);
}

TEST_F(OrderingTest, ResetKeepsTheOrderAndTheClicks)
{
    ASSERT_NO_FATAL_FAILURE(startOrdering(NiceToMeetYou));
    const QStringList before = chips();
    click(QStringLiteral("Nice"));
    click(QStringLiteral("Lucy"));
    clickButton(4); // "重置"
    EXPECT_EQ(chips(), before);
    for (int k = 1; k <= 5; ++k)
        EXPECT_FALSE(chip(k).isHidden());
    EXPECT_TRUE(p().OrderLabel(1).isHidden());
    EXPECT_EQ(ord().OrderMistakes(), 0);
    EXPECT_EQ(label(247), QStringLiteral("2"));
    EXPECT_EQ(ord().OrderNextSlot(), 1);
}

TEST_F(OrderingTest, LastSentenceRecordsTheLessonScore)
{
    // Every sentence but one was ordered before; a stored 0 has not passed.
    editLesson(1, [](int n, const QString &record) {
        const QString accuracy = n == NiceToMeetYou ? QStringLiteral("0") : n == 1 ? QStringLiteral("50") : QStringLiteral("100");
        return RecordFields::withField(record, SentenceRecord::OrderingAccuracy, accuracy);
    });
    ASSERT_NO_FATAL_FAILURE(startOrdering(NiceToMeetYou));
    EXPECT_EQ(label(249), QStringLiteral("12"));
    // A stored 0 gives no click count back; the box shows no division by zero.
    EXPECT_EQ(label(248), QStringLiteral("0%"));
    EXPECT_TRUE(m().lesson().opener().IconImage(59).isHidden());

    for (const char *word : {"Nice", "to", "meet", "you", "Lucy"})
        click(u8(word));
    ASSERT_TRUE(done());
    EXPECT_EQ(label(249), QStringLiteral("13"));
    EXPECT_FALSE(m().lesson().opener().IconImage(59).isHidden());
    EXPECT_FALSE(m().Label1(295).isHidden());
    EXPECT_TRUE(label(61).contains(u8("恭喜您已完成本课全部句子的排序")));
    // (50 + 11 × 100 + 100) / 13 = 96.
    const StudyList list = StudyList::load(Book);
    const int at = list.find(m().Label1(13).text());
    ASSERT_GE(at, 0);
    EXPECT_EQ(list.field(at, StudyListRecord::OrderingScores), QStringLiteral("$096$"));
    // The score table opens on the ordering; its title alone, as the ordering leaves it.
    ScoreWindow *table = m().scores().form25();
    ASSERT_TRUE(table);
    EXPECT_TRUE(table->isVisible());
    EXPECT_EQ(table->SubjectMode, int(StudyMode::Ordering));
    EXPECT_FALSE(table->Label1->text().contains(u8("空格关闭"))) << table->Label1->text().toStdString();

    // The lesson is complete: a left click on a chip only tells so; the right button still
    // looks the word up.
    goTo(1);
    click(QStringLiteral("Tom"));
    EXPECT_EQ(openMessages(), QStringList{u8("您已完成本课排序，请点击“再次测试”重新开始")});
    closeMessages();
    EXPECT_NE(chipOf(QStringLiteral("Tom")), nullptr);
}

TEST_F(OrderingTest, TheUsageLineIsClearOfTheSentenceAndItsChips)
{
    ASSERT_NO_FATAL_FAILURE(startOrdering(NiceToMeetYou));
    click(QStringLiteral("Nice"));
    click(QStringLiteral("to"));
    const QLabel &usage = m().Label1(65);
    ASSERT_EQ(usage.text(), QString::fromUtf8("点击乱序的的单词，将其按句子顺序排列"));
    ASSERT_EQ(usage.parentWidget(), p().OrderModePicture);
    const QRect line = usage.geometry();
    QWidget *panel = p().OrderModePicture;
    const auto place = [panel](const QWidget *w) { return QRect(w->mapTo(panel, QPoint(0, 0)), w->size()); };
    int shownSlots = 0;
    for (int n = 1; n <= 6; ++n) {
        if (QLabel *slot = p().OrderLabel.at(n); slot && !slot->isHidden()) {
            ++shownSlots;
            EXPECT_FALSE(place(slot).intersects(line)) << "slot " << n;
        }
        if (QLabel *c = p().ShowClickLabel.at(n); c && !c->isHidden()) {
            EXPECT_FALSE(place(c).intersects(line)) << "chip " << n;
        }
    }
    EXPECT_GE(shownSlots, 3) << "two words and the comma in their slots";
    // The pass label shows its whole caption.
    const QLabel &pass = m().Label1(294);
    EXPECT_GE(pass.width(), pass.sizeHint().width()) << pass.text().toStdString();
    EXPECT_LE(line.bottom(), p().OrderModePicture->height()) << "inside the panel";
}

// The figures and the bordered chip show whole: a label or chip narrower than its text
// with its frame and the indent a frame brings cuts its last characters.
bool shownWhole(const QLabel &label)
{
    return label.isVisible() && label.width() >= label.sizeHint().width()
           && label.contentsRect().width() >= label.fontMetrics().horizontalAdvance(label.text());
}

// Demo lesson 1, sentence 6: "I was born in Shanghai, but now I live in Beijing." (eleven
// words), reached in the full text before the ordering panel was ever shown.
TEST_F(OrderingTest, ALongSentenceReachedBeforeThePanelShowsItsCountsWhole)
{
    start({.show = true, .quiet = true});
    m().form2().AutoNextLesson->setChecked(false);
    ASSERT_EQ(m().mode(), StudyMode::FullText);
    goTo(6);
    QTest::mouseClick(m().form2().modeSwitch().tabs().TabImage(int(StudyMode::Ordering)), Qt::LeftButton);
    m().playback().ReadTimer.setEnabled(false);
    m().playback().VoicePause();
    ASSERT_EQ(m().mode(), StudyMode::Ordering);
    ASSERT_EQ(ord().chipCount(), 11);
    EXPECT_EQ(label(246), QStringLiteral("11"));
    EXPECT_TRUE(shownWhole(m().Label1(246)));

    click(QStringLiteral("was")); // two wrong chips first
    click(QStringLiteral("now"));
    for (const char *word : {"I", "was", "born", "in", "Shanghai", "but", "now", "I", "live", "in", "Beijing"}) {
        click(u8(word));
        EXPECT_TRUE(shownWhole(m().Label1(247))) << label(247).toStdString();
    }
    ASSERT_TRUE(done());
    // 11 chips and two mistakes: 84 %, which gives back the 13 clicks made.
    EXPECT_EQ(label(248), QStringLiteral("84%"));
    EXPECT_EQ(label(247), QStringLiteral("13"));
    EXPECT_TRUE(shownWhole(m().Label1(247)));
    EXPECT_EQ(label(246), QStringLiteral("11"));
    EXPECT_TRUE(shownWhole(m().Label1(246)));
}

TEST_F(OrderingTest, TheHintBorderKeepsTheWordWhole)
{
    ASSERT_NO_FATAL_FAILURE(startOrdering(NiceToMeetYou));
    QLabel *nice = chipOf(QStringLiteral("Nice"));
    ASSERT_TRUE(nice);
    clickButton(6);
    ASSERT_EQ(nice->frameShape(), QFrame::Box);
    EXPECT_TRUE(shownWhole(*nice));
    for (int k = 1; k <= ord().chipCount(); ++k)
        if (&chip(k) != nice) {
            EXPECT_FALSE(chip(k).geometry().intersects(nice->geometry())) << chip(k).text().toStdString();
        }
    // The reset takes the border away and the chip back to the width of its word.
    clickButton(4);
    EXPECT_EQ(nice->frameShape(), QFrame::NoFrame);
    EXPECT_EQ(nice->width(), nice->sizeHint().width());
}

// A placed word of the answer row takes the word action of every sentence row: Shift
// copies the sentence into the notebook, Ctrl marks it a key sentence, and neither tells
// of the menu's shortcut.
TEST_F(OrderingTest, ShiftOrCtrlClickOnAPlacedWordActsOnTheSentence)
{
    ASSERT_NO_FATAL_FAILURE(startOrdering(NiceToMeetYou));
    const QString notebook = home + u8("/Book/我的笔记本/1.dat");
    ASSERT_FALSE(QFile::exists(notebook));
    click(QStringLiteral("Nice"));
    QLabel &placed = p().OrderLabel(1);
    ASSERT_TRUE(placed.isVisible());
    const auto clickWith = [&](Qt::Key key) {
        QTest::keyPress(p().OrderModePicture, key);
        QTest::mousePress(&placed, Qt::LeftButton, {}, placed.rect().center());
        QTest::mouseRelease(&placed, Qt::LeftButton, {}, placed.rect().center());
        QTest::keyRelease(p().OrderModePicture, key);
    };

    clickWith(Qt::Key_Shift);
    bool read = false;
    const QString copied = FileIo::readText(notebook, &read);
    ASSERT_TRUE(read) << "the notebook file";
    EXPECT_TRUE(copied.contains(u8("很高兴认识你，露西。"))) << copied.toStdString();
    EXPECT_EQ(m().Label1(110).text(), u8("已将当前句子导入到笔记本（快捷键：Shift+鼠标点击句子）"));
    EXPECT_TRUE(m().Label1(110).isVisible());
    EXPECT_TRUE(m().words().WordCardShown) << "the word is looked up as well";
    m().Picture7(23).hide();

    ASSERT_FALSE(SentenceRecord::isKeySentence(lessonRecords().at(NiceToMeetYou - 1)));
    clickWith(Qt::Key_Control);
    EXPECT_TRUE(SentenceRecord::isKeySentence(lessonRecords().at(NiceToMeetYou - 1)));
    EXPECT_EQ(openMessages(), QStringList{});
    clickWith(Qt::Key_Control);
    EXPECT_FALSE(SentenceRecord::isKeySentence(lessonRecords().at(NiceToMeetYou - 1)));

    // A plain click only looks the word up.
    const QString before = FileIo::readText(notebook, &read);
    QTest::mouseClick(&placed, Qt::LeftButton, {}, placed.rect().center());
    EXPECT_EQ(FileIo::readText(notebook, &read), before);
    EXPECT_FALSE(SentenceRecord::isKeySentence(lessonRecords().at(NiceToMeetYou - 1)));
}

// Two sentences as a new lesson file holds them: the short records, nothing ordered yet.
const char *const TwoSentences = "*^I$I$$$$$^ ^am$am$$$$$^ ^fine$fine$$$$$^.^#我很好#0.5#1.5#*"
                                 "^You$you$$$$$^ ^look$look$$$$$^ ^happy$happy$$$$$^.^#你看起来很开心#1.5#2.5#*";

TEST_F(OrderingTest, AFreshLessonOrderedToItsEndKeepsItsPassAfterTheExit)
{
    ASSERT_TRUE(LessonFile::save(LessonFile::location(Book, 1).path(), u8(TwoSentences)));
    ASSERT_NO_FATAL_FAILURE(startOrdering(1, 60));
    ASSERT_EQ(m().SenCountLabel, 2);
    const QString title = label(13);
    // Sentence 1 with one wrong chip (3 of 4 clicks right: 75 %), sentence 2 without.
    for (const char *word : {"am", "I", "am", "fine"})
        click(u8(word));
    ASSERT_TRUE(done());
    EXPECT_EQ(label(248), QStringLiteral("75%"));
    QTest::mouseClick(p().OrderModePicture, Qt::LeftButton, {}, QPoint(5, p().OrderModePicture->height() - 5));
    ASSERT_EQ(m().f, 2);
    for (const char *word : {"You", "look", "happy"})
        click(u8(word));
    ASSERT_TRUE(done());
    EXPECT_FALSE(m().lesson().opener().IconImage(59).isHidden());
    EXPECT_EQ(label(294), u8("[第1遍]"));
    closeMessages();

    // The program's exit; what is on disk then.
    m().close();
    form.reset();
    const QStringList records = LessonFile::split(LessonFile::read(LessonFile::location(Book, 1).path()));
    ASSERT_EQ(records.size(), 2);
    EXPECT_EQ(RecordFields::field(records.at(0), SentenceRecord::OrderingAccuracy), QStringLiteral("75"));
    EXPECT_EQ(RecordFields::field(records.at(1), SentenceRecord::OrderingAccuracy), QStringLiteral("100"));
    const StudyList list = StudyList::read(StudyList::location(Book).path());
    const int at = list.find(title);
    ASSERT_GE(at, 0);
    EXPECT_EQ(list.field(at, StudyListRecord::OrderingScores), QStringLiteral("$087$"));

    // Opened again, the lesson shows the pass it finished, not one beyond.
    ASSERT_NO_FATAL_FAILURE(startOrdering(1, 60));
    EXPECT_FALSE(m().lesson().opener().IconImage(59).isHidden());
    EXPECT_FALSE(m().Label1(295).isHidden()) << "再次测试";
    EXPECT_EQ(label(294), u8("[第1遍]"));
}

} // namespace

namespace {

// The demo as a learner finds it (full text), the ordering's tab pressed at its place and
// the lesson walked to its last sentence by the panel's "下一句", with "自动跳转下一课"
// ticked: the pointer on the lesson-end button shows its tip under the panel's contents,
// its text whole inside the panel, clear of the orange position marker, the blanks, the
// chips and the Chinese.
class OrderingEndTipTest : public DictationForm
{
};

TEST_F(OrderingEndTipTest, TheLessonEndTipStandsClearOfThePositionMarker)
{
    start({.show = true, .quiet = true});
    Form1 &main = m();
    ASSERT_EQ(main.mode(), StudyMode::FullText);
    main.form2().AutoNextLesson->setChecked(true);
    ImageButton *tab = main.form2().modeSwitch().tabs().TabImage(int(StudyMode::Ordering));
    ASSERT_TRUE(ScreenInput::isOrInside(ScreenInput::click(tab), tab));
    ASSERT_EQ(main.mode(), StudyMode::Ordering);
    StudyPanels &panels = main.lesson().panels();
    ImageButton &next = panels.button(QStringLiteral("OrderModeCommand(2)"));
    const int count = main.SenCountLabel;
    ASSERT_GT(count, 1);
    while (main.f < count) {
        const int before = main.f;
        ASSERT_TRUE(ScreenInput::isOrInside(ScreenInput::click(&next), &next));
        ASSERT_EQ(main.f, before + 1);
        closeMessages();
    }
    main.playback().VoicePause();
    ImageButton &end = panels.button(QStringLiteral("OrderModeCommand(0)"));
    ASSERT_TRUE(end.isVisible()) << "the lesson-end button at the last sentence";
    ASSERT_EQ(end.caption(), u8("下一课"));
    QTest::mouseMove(main.windowHandle(), QPoint(2, 2));
    QTest::mouseMove(main.windowHandle(), end.mapTo(&main, end.rect().center()));
    QWidget &tip = main.Picture7(17);
    ASSERT_TRUE(QTest::qWaitFor([&tip] { return tip.isVisible(); }, 2000));

    QString text;
    for (const QLabel *part : tip.findChildren<QLabel *>())
        if (part->isVisible()) {
            text += part->text();
            EXPECT_GE(part->width(), part->sizeHint().width()) << part->text().toStdString();
        }
    EXPECT_TRUE(text.contains(u8("点击")) && text.contains(u8("这里")) && text.contains(u8("或按Home键返回首句")))
        << text.toStdString();
    const auto onWindow = [&main](const QWidget &w) { return QRect(w.mapTo(&main, QPoint(0, 0)), w.size()); };
    const QRect shown = onWindow(tip);
    EXPECT_TRUE(onWindow(*panels.OrderModePicture).contains(shown));
    const QLabel &marker = main.Label1(68);
    ASSERT_TRUE(marker.isVisible()) << "the position marker over the next blank";
    EXPECT_FALSE(shown.intersects(onWindow(marker)));
    std::vector<const QWidget *> covered{&main.Label1(120), &main.Label1(121)};
    for (int n = 1; n <= 12; ++n) {
        covered.push_back(panels.OrderLabel.at(n));
        covered.push_back(panels.ShowClickLabel.at(n));
    }
    for (const QWidget *w : covered)
        if (w && w->isVisible()) {
            EXPECT_FALSE(shown.intersects(onWindow(*w))) << w->objectName().toStdString();
        }
}

} // namespace
