// Listening recall (study mode 8) on the real main window over a copy of the demo folder:
// the words of a demo sentence are brought back by mouse clicks on the real word labels,
// the whole sentence by a hold or a double click, the translation and the next sentence
// by "全显"; the buttons, the hint box, the hover reading and the variant menu.
#include "app/form1.h"
#include "data/lesson_file.h"
#include "data/slot_names.h"
#include "exercises/exercises.h"
#include "exercises/hint_box.h"
#include "exercises/recall_panel.h"
#include "lesson/lesson_view.h"
#include "lesson/sentence_show.h"
#include "lesson/study_panels.h"
#include "modes/form2.h"
#include "modes/menu_array.h"
#include "modes/mode_switch.h"
#include "platform/image_button.h"
#include "playback/deferred_widgets.h"
#include "playback/playback.h"
#include "wordcard/word_picture_form.h"
#include "words/words.h"

#include "demo_form.h"
#include "panel_messages.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QElapsedTimer>
#include <QFrame>
#include <QLabel>
#include <QMessageBox>
#include <QMouseEvent>
#include <QTest>

#include <functional>

namespace {

QString u8(const char *text)
{
    return QString::fromUtf8(text);
}

// Demo lesson 1, sentence 3: "Nice to meet you, Lucy." - its tokens are the words and the
// blanks and punctuation between them.
constexpr int NiceToMeetYou = 3;
constexpr int Nice = 1, To = 3, Meet = 5, You = 7, Comma = 8, Lucy = 9;
const QList<int> Words3 = {Nice, To, Meet, You, Lucy};

class RecallPanelTest : public DemoFormTest
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(useDemo());
        start({.show = true, .quiet = true});
        ASSERT_FALSE(m().CurrentBook.isEmpty()) << "the demo's lesson opens at start";
        m().form2().AutoNextLesson->setChecked(false);
        ex().ClickChineseCheck = 0;
        m().setMode(StudyMode::ListeningRecall);
        m().form2().modeSwitch().ModeSelect();
        ASSERT_EQ(m().mode(), StudyMode::ListeningRecall);
        variant(0);
        goTo(NiceToMeetYou);
    }

    void TearDown() override
    {
        closeMessages();
        DemoFormTest::TearDown();
    }

    StudyPanels &p() { return m().lesson().panels(); }
    Exercises &ex() { return m().exercises(); }
    RecallPanel &r() { return ex().recall(); }
    QLabel &word(int i) { return p().ClickWordLabel(i); }
    ImageButton &button(int i) { return p().button(QStringLiteral("ClickWordModeCommand(%1)").arg(i)); }

    // The variant chosen from the menu "句子回想设置".
    void variant(int index) { m().form2().ClickModeNum(index).trigger(); }

    void goTo(int n)
    {
        m().setSentence(n);
        m().lesson().ShowCurrentSentence();
        quiet();
    }
    void quiet()
    {
        m().playback().ReadTimer.setEnabled(false);
        m().playback().VoicePause();
    }

    bool masked(int i) { return r().isMasked(i); }
    QList<int> maskedWords()
    {
        QList<int> out;
        for (int i = 1; i <= r().wordCount(); ++i)
            if (masked(i))
                out << i;
        return out;
    }
    bool promptShown() { return !m().Picture7(57).isHidden(); }
    QString prompt() { return m().Label1(261).text(); }
    bool chineseShown() { return !p().ClickWordChineseLabel()->isHidden(); }
    // Record n of the open lesson's file as it is on disk now.
    QString lessonRecord(int n)
    {
        bool ok = false;
        const QString text = LessonFile::read(LessonFile::location(m().LastBook, m().LastLessonIndex).path(), &ok);
        EXPECT_TRUE(ok);
        return LessonFile::split(text).value(n - 1);
    }

    void click(int i, Qt::MouseButton button = Qt::LeftButton) { QTest::mouseClick(&word(i), button); }
    void moveOver(QWidget &widget)
    {
        QMouseEvent move(QEvent::MouseMove, QPointF(2, widget.height() / 2), widget.mapToGlobal(QPointF(2, 2)),
                         Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(&widget, &move);
    }
    // A point of the panel's own background.
    QPoint background()
    {
        QWidget *panel = p().ClickWordModePicture;
        for (int y = panel->height() - 2; y > 0; y -= 7)
            for (int x = 2; x < panel->width(); x += 7)
                if (!panel->childAt(x, y))
                    return QPoint(x, y);
        ADD_FAILURE() << "the panel has no free background";
        return QPoint();
    }
    void clickBackground() { QTest::mouseClick(p().ClickWordModePicture, Qt::LeftButton, {}, background()); }

    // Lets the window's timers run until `done` holds or `ms` have passed.
    bool waitFor(const std::function<bool()> &done, int ms = 2000)
    {
        QElapsedTimer clock;
        clock.start();
        while (!done() && clock.elapsed() < ms)
            QTest::qWait(10);
        return done();
    }
};

TEST_F(RecallPanelTest, ClicksOnTheHiddenWordsRevealTheSentenceAndTheBackgroundGoesOn)
{
    // Every word under the mask, punctuation shown.
    EXPECT_EQ(maskedWords(), Words3);
    EXPECT_EQ(backColor(word(Comma)), backColor(*p().AllWordTextPicture));
    EXPECT_EQ(word(Comma).palette().color(QPalette::WindowText), QColor(Qt::black));
    EXPECT_EQ(m().Label1(41).text(), u8("鼠标悬停读词，点击显示单词，再点击显示词义，左键重置/复读单词"));
    EXPECT_FALSE(chineseShown());
    EXPECT_FALSE(m().Label1(122).isHidden());

    // A click on the background while words are masked does not go on.
    const QString recordBefore = lessonRecord(NiceToMeetYou);
    ASSERT_FALSE(recordBefore.isEmpty());
    clickBackground();
    EXPECT_EQ(m().f, NiceToMeetYou);

    for (int n = 0; n < Words3.size(); ++n) {
        const int i = Words3.at(n);
        click(i);
        quiet();
        EXPECT_FALSE(masked(i)) << i;
        EXPECT_EQ(word(i).palette().color(QPalette::WindowText), QColor(Qt::black));
        EXPECT_TRUE(p().ClickWordLine(i).isHidden());
        // The prompt stands only once the last word is back.
        EXPECT_EQ(promptShown(), n == Words3.size() - 1) << i;
    }
    EXPECT_EQ(prompt(), u8("点击页面空白处可以进入下一句"));
    EXPECT_TRUE(r().RecallAllShown());
    EXPECT_EQ(lessonRecord(NiceToMeetYou), recordBefore) << "recall keeps no score";

    // A click on a revealed word looks it up for its card.
    click(Nice);
    quiet();
    EXPECT_EQ(m().words().CurrentWord.toLower(), u8("nice"));
    EXPECT_FALSE(m().words().WordChineseText.isEmpty());
    EXPECT_FALSE(masked(Nice));

    // With the card closed, the background goes on to the next sentence, which starts
    // masked again.
    m().words().WordCardShown = false;
    clickBackground();
    quiet();
    EXPECT_EQ(m().f, NiceToMeetYou + 1);
    EXPECT_FALSE(promptShown());
    EXPECT_TRUE(masked(Nice));
    EXPECT_TRUE(word(Nice).text() == u8("Nice"));
}

TEST_F(RecallPanelTest, BySoundARightClickMasksAgainAndReadsWithoutACard)
{
    click(To);
    ASSERT_FALSE(masked(To));
    m().Timer25(6).setEnabled(false);
    click(To, Qt::RightButton);
    EXPECT_TRUE(masked(To));
    EXPECT_FALSE(promptShown());
    EXPECT_TRUE(ex().ClickWordRead);
    EXPECT_TRUE(m().Timer25(6).enabled()) << "the word is read aloud";
    EXPECT_EQ(m().words().CurrentWord.toLower(), u8("to"));
    EXPECT_FALSE(m().words().WordCardShown);
}

TEST_F(RecallPanelTest, HoldingAWordTogglesTheSentenceAndTheReleaseActsOnTheNewState)
{
    // The first hold reveals every word; the release on the now revealed word looks it up.
    QTest::mousePress(&word(Nice), Qt::LeftButton);
    ASSERT_TRUE(waitFor([&] { return maskedWords().isEmpty(); })) << "the whole sentence after 400 ms";
    EXPECT_TRUE(promptShown());
    m().words().setCurrentWord(QString());
    QTest::mouseRelease(&word(Nice), Qt::LeftButton);
    quiet();
    EXPECT_EQ(m().words().CurrentWord.toLower(), u8("nice"));

    // The next hold, with everything shown, masks it all again; the release reveals the
    // one word held.
    QTest::mousePress(&word(Meet), Qt::LeftButton);
    ASSERT_TRUE(waitFor([&] { return maskedWords().size() == Words3.size(); }));
    QTest::mouseRelease(&word(Meet), Qt::LeftButton);
    quiet();
    EXPECT_EQ(maskedWords(), (QList<int>{Nice, To, You, Lucy}));

    // A quick click cancels the toggle.
    click(You);
    QTest::qWait(500);
    EXPECT_EQ(maskedWords(), (QList<int>{Nice, To, Lucy}));
}

TEST_F(RecallPanelTest, ByCuesClicksToggleOneWordAndADoubleClickTheSentence)
{
    variant(1);
    EXPECT_EQ(m().Label1(41).text(), u8("单击显示/隐藏单词，双击显示/隐藏整句，左键单词提示"));
    click(To);
    EXPECT_FALSE(masked(To));
    click(To);
    EXPECT_TRUE(masked(To));

    // A double click leaves the word as it was and toggles the whole sentence 200 ms later:
    // all shown while a word was masked, all masked when all were shown.
    click(You);
    QTest::mouseDClick(&word(Nice), Qt::LeftButton);
    EXPECT_TRUE(masked(Nice));
    ASSERT_TRUE(waitFor([&] { return maskedWords().isEmpty(); }));
    EXPECT_EQ(prompt(), u8("点击页面空白处可以进入下一句"));
    click(Lucy); // masks "Lucy"
    click(Lucy); // and shows it again: the check finds all shown
    ASSERT_TRUE(r().RecallAllShown());
    QTest::mouseDClick(&word(Meet), Qt::LeftButton);
    ASSERT_TRUE(waitFor([&] { return maskedWords().size() == Words3.size(); }));
    EXPECT_FALSE(promptShown());
}

TEST_F(RecallPanelTest, ByCuesRightClicksOpenTheHintBoxOrTheCard)
{
    variant(1);
    m().lesson().show().CueStep = 3;
    click(To, Qt::RightButton);
    EXPECT_TRUE(ex().WordCueVisible);
    EXPECT_EQ(m().lesson().show().CueStep, 0) << "a fresh hint state";
    EXPECT_EQ(ex().CueChineseLabel, u8("(F1)"));
    EXPECT_EQ(r().RecallLastClick, To);
    EXPECT_TRUE(masked(To)) << "the hint does not reveal the word";
    const int firstLeft = ex().WordCueLeft;

    // Another masked word: the box moves there.
    click(Lucy, Qt::RightButton);
    EXPECT_TRUE(ex().WordCueVisible);
    EXPECT_GT(ex().WordCueLeft, firstLeft);

    // A revealed word: its card look-up.
    click(Meet);
    EXPECT_FALSE(ex().WordCueVisible) << "a left click closes the hint box";
    click(Meet, Qt::RightButton);
    EXPECT_EQ(m().words().CurrentWord.toLower(), u8("meet"));
    EXPECT_FALSE(masked(Meet));

    // A pending double-click toggle is cancelled by a right click.
    QTest::mouseDClick(&word(Nice), Qt::LeftButton);
    click(Nice, Qt::RightButton);
    QTest::qWait(400);
    EXPECT_TRUE(masked(Nice));
    EXPECT_TRUE(masked(You));
}

// By cues, right clicks on the hidden word that the hint box serves give the five hints
// of the order one by one and the next one reveals the word. The word hint is charged
// once, on the dictation's sentence score, which the word-order panel holds: that panel
// shows a sentence only when its own mode is shown.
TEST_F(RecallPanelTest, ByCuesRightClicksGiveTheFiveHintsOnceThenRevealTheWord)
{
    ASSERT_TRUE(p().steps().behind(StudyMode::WordOrderDictation)) << "the word-order panel has not shown the sentence";
    ex().WriteTestMode = 0;
    variant(1);
    HintBox &box = ex().hints();
    const auto shownRows = [&box] {
        QString rows;
        for (int n = 1; n <= 5; ++n)
            if (!box.isReset(n))
                rows += QString::number(n);
        return rows;
    };
    click(Meet, Qt::RightButton); // the box set up for the word
    ASSERT_EQ(shownRows(), QString());
    QStringList steps;
    for (int i = 0; i < 5; ++i) {
        click(Meet, Qt::RightButton);
        steps << shownRows();
    }
    EXPECT_EQ(steps, QStringList({u8("1"), u8("12"), u8("123"), u8("1234"), u8("12345")}));
    EXPECT_TRUE(masked(Meet)) << "the hints do not reveal the word";
    EXPECT_TRUE(ex().WordCueVisible);
    const QString score = p().label(QStringLiteral("SenFractionLabel"))->text();
    EXPECT_EQ(score, u8("85")) << "five word slots: the word hint costs 15";
    EXPECT_EQ(p().label(QStringLiteral("WordCueCountLabel"))->text(), u8("1"));

    click(Meet, Qt::RightButton);
    EXPECT_FALSE(masked(Meet)) << "the next click reveals the word";
    EXPECT_FALSE(ex().WordCueVisible);
    EXPECT_EQ(p().label(QStringLiteral("SenFractionLabel"))->text(), score) << "the word hint charged once";
    EXPECT_EQ(p().label(QStringLiteral("WordCueCountLabel"))->text(), u8("1"));
}

TEST_F(RecallPanelTest, HoverReadsAHiddenWordOnlyBySound)
{
    struct Case
    {
        int variant;
        bool reads;
    };
    for (const Case c : {Case{0, true}, Case{1, false}}) {
        SCOPED_TRACE(c.variant);
        variant(c.variant);
        moveOver(*p().ClickWordModePicture); // from the background
        m().Timer25(6).setEnabled(false);
        moveOver(word(Meet));
        EXPECT_EQ(m().Timer25(6).enabled(), c.reads);
        EXPECT_FALSE(r().frame()->isHidden()) << "the word is framed";
        EXPECT_EQ(m().words().CurrentWord.toLower(), u8("meet"));
        // Moving on over the same word does not read it again.
        m().Timer25(6).setEnabled(false);
        moveOver(word(Meet));
        EXPECT_FALSE(m().Timer25(6).enabled());
        // A revealed word is not framed.
        click(You);
        quiet();
        moveOver(word(You));
        EXPECT_TRUE(r().frame()->isHidden());
    }
}

// With "提示单词级别" the level strip stands beside the pointer over a hidden word and goes
// when the pointer moves on to the panel's background, to a revealed word or to the blank
// between words, at a right press and at a mode switch.
TEST_F(RecallPanelTest, TheLevelStripFollowsHiddenWordsAndGoesElsewhere)
{
    m().Slots.setTM(Slot::RecallWordLevel, u8("1"));
    click(You); // revealed
    quiet();
    const struct {
        const char *what;
        std::function<void()> away;
    } cases[] = {
        {"the background", [&] { moveOver(*p().ClickWordModePicture); }},
        {"a revealed word", [&] { moveOver(word(You)); }},
        {"the blank after a word", [&] { moveOver(word(Meet + 1)); }},
        {"a right press on the word", [&] { QTest::mousePress(&word(Meet), Qt::RightButton); QTest::mouseRelease(&word(Meet), Qt::RightButton); }},
        {"a mode switch", [&] { m().setMode(StudyMode::SentenceStudy); m().form2().modeSwitch().ModeSelect(); }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        if (m().mode() != StudyMode::ListeningRecall) {
            m().setMode(StudyMode::ListeningRecall);
            m().form2().modeSwitch().ModeSelect();
        }
        moveOver(*p().ClickWordModePicture);
        moveOver(word(Meet));
        quiet();
        QWidget *strip = m().words().Form26;
        ASSERT_TRUE(strip);
        ASSERT_TRUE(strip->isVisible());
        EXPECT_GT(strip->width(), 0);
        const QPoint pointer = QCursor::pos();
        EXPECT_EQ(strip->pos(), pointer + QPoint(m().tw(150 * m().DpiRatio), m().tw(150 * m().DpiRatio)))
            << "beside the pointer";
        c.away();
        quiet();
        EXPECT_FALSE(strip->isVisible());
    }
}

TEST_F(RecallPanelTest, ShowAllRevealsTheWordsThenTheTranslationThenGoesOn)
{
    struct Case
    {
        double chineseByDefault;
        QStringList prompts; // after each click but the last, which goes on
    };
    const Case cases[] = {
        {0, {u8("继续点击“全显”按钮可以显示中文"), u8("继续点击“全显”按钮可以进入下一句")}},
        {1, {u8("继续点击“全显”按钮可以进入下一句")}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.chineseByDefault);
        ex().ClickChineseCheck = c.chineseByDefault;
        goTo(NiceToMeetYou);
        EXPECT_EQ(chineseShown(), c.chineseByDefault == 1);
        for (int n = 0; n < c.prompts.size(); ++n) {
            QTest::mouseClick(&button(2), Qt::LeftButton);
            EXPECT_TRUE(maskedWords().isEmpty());
            EXPECT_EQ(prompt(), c.prompts.at(n));
            EXPECT_TRUE(promptShown());
            EXPECT_EQ(m().f, NiceToMeetYou);
        }
        EXPECT_TRUE(chineseShown());
        QTest::mouseClick(&button(2), Qt::LeftButton);
        quiet();
        EXPECT_EQ(m().f, NiceToMeetYou + 1);
    }

    // Words revealed by clicks: the first "全显" already shows the translation.
    ex().ClickChineseCheck = 0;
    goTo(NiceToMeetYou);
    for (int i : Words3)
        click(i);
    QTest::mouseClick(&button(2), Qt::LeftButton);
    EXPECT_TRUE(chineseShown());
    EXPECT_EQ(m().f, NiceToMeetYou);
}

// The card of a clicked word stands below the word's line, its descenders uncovered, and
// the panel's buttons "全显", "中文" and "重置" close it, so it covers no prompt.
TEST_F(RecallPanelTest, TheWordCardStandsBelowTheWordAndThePanelsButtonsCloseIt)
{
    for (int index : {2, 3, 4}) {
        SCOPED_TRACE(index);
        if (masked(Meet))
            click(Meet);
        quiet();
        QLabel &meet = word(Meet);
        // The pointer at the lower part of the word, where the card's corner would stand
        // over the word's last pixel rows.
        const QPoint at(meet.width() / 2, meet.height() - 3);
        QCursor::setPos(meet.mapToGlobal(at));
        QTest::mouseClick(&meet, Qt::LeftButton, {}, at);
        quiet();
        ASSERT_TRUE(m().words().WordCardShown);
        const QWidget &card = m().words().wordCard();
        ASSERT_TRUE(card.isVisible());
        EXPECT_GE(card.y(), meet.mapToGlobal(QPoint(0, meet.height())).y()) << "the card covers none of the word";
        QTest::mouseClick(&button(index), Qt::LeftButton);
        quiet();
        EXPECT_FALSE(m().words().WordCardShown);
        EXPECT_FALSE(card.isVisible());
    }
}

TEST_F(RecallPanelTest, ChineseButtonTranslationClickAndReset)
{
    QTest::mouseClick(&button(3), Qt::LeftButton);
    EXPECT_TRUE(chineseShown());
    EXPECT_TRUE(m().Label1(122).isHidden());
    EXPECT_EQ(ex().ClickChineseCheck, 0) << "the button does not change the setting";
    QTest::mouseClick(p().ClickWordChineseLabel(), Qt::LeftButton);
    EXPECT_FALSE(chineseShown());
    EXPECT_FALSE(m().Label1(122).isHidden());

    click(Nice);
    click(To);
    QTest::mouseClick(&button(3), Qt::LeftButton);
    ASSERT_TRUE(chineseShown());
    ex().WordCueVisible = true;
    QTest::mouseClick(&button(4), Qt::LeftButton);
    EXPECT_EQ(maskedWords(), Words3);
    EXPECT_FALSE(promptShown());
    EXPECT_FALSE(ex().WordCueVisible);
    EXPECT_FALSE(chineseShown()) << "hidden again while ClickChineseCheck is 0";
    EXPECT_EQ(r().RecallLastClick, 0);

    // The first sentence: "上一句" stands for the hidden previous button and tips.
    goTo(1);
    EXPECT_FALSE(button(1).isHidden());
    EXPECT_TRUE(p().button(QStringLiteral("WordBackCommand")).isHidden());
    QTest::mouseClick(&button(1), Qt::LeftButton);
    EXPECT_TRUE(m().Picture7(29).isVisible());
    EXPECT_TRUE(waitFor([&] { return m().Picture7(29).isHidden(); }));
}

TEST_F(RecallPanelTest, NavigationButtonsActWhileTheSentenceButtonsAreEnabled)
{
    QTest::mouseClick(&p().button(QStringLiteral("WordNextCommand")), Qt::LeftButton);
    quiet();
    EXPECT_EQ(m().f, NiceToMeetYou + 1);
    QTest::mouseClick(&p().button(QStringLiteral("WordBackCommand")), Qt::LeftButton);
    quiet();
    EXPECT_EQ(m().f, NiceToMeetYou);

    // At the last sentence the next button does nothing; "全显" goes back to sentence 1.
    goTo(m().AllSenCount);
    r().WordNextCommand_Click();
    EXPECT_EQ(m().f, m().AllSenCount);
    ex().ClickChineseCheck = 1;
    goTo(m().AllSenCount);
    QTest::mouseClick(&button(2), Qt::LeftButton);
    QTest::mouseClick(&button(2), Qt::LeftButton);
    quiet();
    EXPECT_EQ(m().f, 1);
}

TEST_F(RecallPanelTest, VariantMenuShowsItsItemsAndCoversTheSentenceAgain)
{
    Form2 &menus = m().form2();
    struct Case
    {
        int index;
        bool wordLoop, levelAndChinese, scores, listenPanel, resetButton;
        const char *help;
    };
    const Case cases[] = {
        {1, false, true, false, false, true, "单击显示/隐藏单词，双击显示/隐藏整句，左键单词提示"},
        {2, false, false, true, true, false, "听句子读音选择正确的译文"},
        {0, true, true, false, false, true, "鼠标悬停读词，点击显示单词，再点击显示词义，左键重置/复读单词"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.index);
        click(Nice);
        variant(c.index);
        EXPECT_EQ(m().Slots.TM(Slot::RecallVariant), QString::number(c.index));
        for (int i = 0; i <= 2; ++i)
            EXPECT_EQ(menus.ClickModeNum(i).isChecked(), i == c.index);
        EXPECT_EQ(menus.CueWordPlay->isVisible(), c.wordLoop);
        EXPECT_EQ(menus.SetReadInt->isVisible(), c.wordLoop);
        EXPECT_EQ(menus.CueWordLevel->isVisible(), c.levelAndChinese);
        EXPECT_EQ(menus.ClickSetChinese->isVisible(), c.levelAndChinese);
        EXPECT_EQ(menus.CurrentClickMode(2).isVisible(), c.scores);
        EXPECT_EQ(!p().control(QStringLiteral("SoundChineseModePicture"))->isHidden(), c.listenPanel);
        EXPECT_EQ(!button(4).isHidden(), c.resetButton);
        EXPECT_EQ(m().Label1(41).text(), u8(c.help));
        EXPECT_TRUE(masked(Nice)) << "covered again";
    }

    // Listen-translate: the words stay as they are; "全显" only tells how to go on.
    variant(2);
    QTest::mouseClick(&button(2), Qt::LeftButton);
    EXPECT_EQ(maskedWords(), Words3);
    const auto *message = m().findChild<QMessageBox *>(QStringLiteral("PanelMessage"));
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(message->text(), u8("选择中文后会自动显示英文句子"));
    variant(0);
}

TEST_F(RecallPanelTest, TranslationAndLevelItemsOfTheMenu)
{
    Form2 &menus = m().form2();
    menus.ClickSetChinese->trigger();
    EXPECT_EQ(ex().ClickChineseCheck, 1);
    EXPECT_EQ(menus.ClickSetChinese->text(), u8("隐藏中文"));
    EXPECT_TRUE(chineseShown());
    QTest::mouseClick(&button(4), Qt::LeftButton);
    EXPECT_TRUE(chineseShown()) << "a reset leaves the translation shown while the setting says so";
    menus.ClickSetChinese->trigger();
    EXPECT_EQ(ex().ClickChineseCheck, 0);
    EXPECT_EQ(menus.ClickSetChinese->text(), u8("显示中文"));
    EXPECT_FALSE(chineseShown());

    for (auto [item, slot] : {std::pair{menus.CueWordLevel, Slot::RecallWordLevel}, std::pair{menus.CueWordPlay, Slot::WordLoop}}) {
        const bool was = item->isChecked();
        item->trigger();
        EXPECT_EQ(m().Slots.TM(slot), was ? u8("0") : u8("1")) << item->text().toStdString();
        item->trigger();
        EXPECT_EQ(m().Slots.TM(slot), was ? u8("1") : u8("0"));
    }
}

} // namespace
