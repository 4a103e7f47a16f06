// The main window's keys over a copied demo program folder: keys sent to a control of the
// window go through the window's key handling first and then still reach the control;
// navigation keys move through the lesson by mode, Space follows the sentence-complete
// notices and the pass mark, Ctrl+F9 toggles the speed of the default engine only, the
// held-key flags live until the next key-up, and the exercise keys act on the panels.
#include "app/form1.h"
#include "exercises/exercises.h"
#include "lesson/lesson_view.h"
#include "lesson/sentence_show.h"
#include "lesson/study_panels.h"
#include "modes/form2.h"
#include "modes/key_shortcuts.h"
#include "modes/menu_array.h"
#include "modes/mode_switch.h"
#include "platform/image_button.h"
#include "playback/deferred_widgets.h"
#include "playback/option_menus.h"
#include "playback/playback.h"
#include "words/words.h"

#include "demo_form.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QRadioButton>
#include <QTest>
#include <QTextEdit>

#include <functional>

namespace {

class KeyShortcutsTest : public DemoFormTest
{
public:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(useDemo());
        start({.show = true});
        ASSERT_FALSE(m().CurrentBook.isEmpty()) << "the demo's lesson opens at start";
        ASSERT_GE(m().SenCountLabel, 5);
        m().form2().AutoNextLesson->setChecked(false);
    }

    using DemoFormTest::m; // the case tables reach the window through it
    StudyPanels &p() { return m().lesson().panels(); }
    Exercises &ex() { return m().exercises(); }
    ModeSwitch &sw() { return m().form2().modeSwitch(); }
    KeyShortcuts &keys() { return m().form2().keys(); }

    // Switches to study mode `mode` as the window does (a dictation mode through its
    // variant) and returns the control the keys are sent to: the mode's panel.
    QWidget *enter(StudyMode mode)
    {
        ex().WriteMode = mode == StudyMode::WriteWhatYouHear       ? QStringLiteral("1")
                         : mode == StudyMode::FreeSentenceSpelling ? QStringLiteral("5")
                                                                   : QStringLiteral("2");
        m().setMode(mode);
        sw().ModeSelect();
        EXPECT_EQ(m().mode(), mode);
        QWidget *panel = p().modePanel(mode);
        panel->setFocus();
        return panel;
    }

    // Shows sentence `n` as the sentence steps do (buttons enabled by the position).
    void goTo(int n)
    {
        m().setSentence(n);
        m().lesson().ShowCurrentSentence();
    }

    QLabel &score() { return *p().label(QStringLiteral("SenFractionLabel")); }
    // The word-order dictation's box on word slot `slot`, the words before it written.
    void dictationAt(int slot)
    {
        while (ex().WriteWordIndex < slot && ex().WriteCommand5Enabled)
            ex().WritWordNext();
    }

    // A key-down or key-up the keyboard's own repeat made.
    static void repeat(QWidget *to, QEvent::Type type, Qt::Key key)
    {
        QKeyEvent event(type, key, Qt::NoModifier, QString(), true);
        QApplication::sendEvent(to, &event);
    }
};

TEST_F(KeyShortcutsTest, NavigationKeysMoveThroughTheLessonByMode)
{
    const int last = 0; // stands for the lesson's last sentence
    // The sentence of the demo lesson's first new word, after sentence 2.
    int firstWord = 0;
    for (int n = m().BasicLabel.count(); n >= 1; --n)
        if (m().BasicLabel.record(n).contains(QStringLiteral("◆")))
            firstWord = n;
    ASSERT_GT(firstWord, 2);
    const struct {
        const char *what;
        int mode;
        Qt::Key key;
        int from;
        int to;
    } rows[] = {
        {"sentence study, Page Down", 2, Qt::Key_PageDown, 1, 2},
        {"sentence study, Page Up", 2, Qt::Key_PageUp, 3, 2},
        {"sentence study, Home", 2, Qt::Key_Home, 4, 1},
        {"sentence study, Down has no row there", 2, Qt::Key_Down, 2, 2},
        {"sentence study, Page Down at the last sentence: the first", 2, Qt::Key_PageDown, last, 1},
        {"word-order dictation, Down", 4, Qt::Key_Down, 1, 2},
        {"word-order dictation, Up", 4, Qt::Key_Up, 3, 2},
        {"word-order dictation, Down at the last sentence: the first", 4, Qt::Key_Down, last, 1},
        {"write what you hear, Page Down", 7, Qt::Key_PageDown, 1, 2},
        {"write what you hear, Up", 7, Qt::Key_Up, 2, 1},
        {"free spelling, Down", 11, Qt::Key_Down, 2, 3},
        {"free spelling, Up at the first sentence", 11, Qt::Key_Up, 1, 1},
        {"listening recall, Page Down", 8, Qt::Key_PageDown, 1, 2},
        {"full text, Page Up", 1, Qt::Key_PageUp, 2, 1},
        {"word browse, Page Down is the next word", 6, Qt::Key_PageDown, 2, firstWord},
        {"sentence fill-in, Home is the first word", 9, Qt::Key_Home, last, firstWord},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.what);
        QWidget *panel = enter(studyMode(row.mode));
        goTo(row.from == last ? m().SenCountLabel : row.from);
        QTest::keyClick(panel, row.key);
        EXPECT_EQ(m().f, row.to);
    }
}

TEST_F(KeyShortcutsTest, WriteWhatYouHearEmptiesItsBoxOnASentenceStep)
{
    enter(StudyMode::WriteWhatYouHear);
    goTo(1);
    QTextEdit *box = p().WriteText();
    box->setFocus();
    QTest::keyClicks(box, QStringLiteral("hello"));
    EXPECT_EQ(box->toPlainText(), QStringLiteral("hello"));
    QTest::keyClick(box, Qt::Key_PageDown);
    EXPECT_EQ(m().f, 2);
    EXPECT_TRUE(box->toPlainText().isEmpty());

    // F12: the sentence again, its notice closed.
    QTest::keyClicks(box, QStringLiteral("abc"));
    m().Picture7(31).show();
    QTest::keyClick(box, Qt::Key_F12);
    EXPECT_TRUE(box->toPlainText().isEmpty());
    EXPECT_TRUE(m().Picture7(31).isHidden());
}

TEST_F(KeyShortcutsTest, SpaceAtACompleteSentenceFollowsThePassMark)
{
    const struct {
        const char *what;
        int mode;
        int testMode;
        bool notice;    // the sentence-complete notice of the panel shows
        const char *score;
        double passMark;
        bool done;      // the lesson's dictation shows "（完成）"
        bool advances;
    } rows[] = {
        {"word order, practice", 4, 0, true, "40", 80, false, true},
        {"word order, no notice", 4, 0, false, "100", 80, false, false},
        {"word order, test, score at the pass mark", 4, 1, true, "80", 80, false, true},
        {"word order, test, one below", 4, 1, true, "79", 80, false, false},
        {"word order, test, below but the dictation complete", 4, 1, true, "79", 80, true, false},
        {"free spelling, practice", 11, 0, true, "10", 80, false, true},
        {"free spelling, test, one below", 11, 1, true, "79", 80, false, false},
        {"free spelling, test, at the pass mark", 11, 1, true, "80", 80, false, true},
        {"free spelling, test, below but the dictation complete", 11, 1, true, "0", 80, true, true},
        {"free spelling, no notice", 11, 0, false, "100", 80, false, false},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.what);
        QWidget *panel = enter(studyMode(row.mode));
        goTo(2);
        ex().WriteTestMode = row.testMode;
        ex().SetFraction = row.passMark;
        score().setText(QString::fromLatin1(row.score));
        QWidget &notice = m().Picture7(row.mode == 4 ? 5 : 2);
        notice.setVisible(row.notice);
        p().DoneBadge->setVisible(row.done);
        m().playback().loop().Timer18.setEnabled(false);
        ex().BackText = QStringLiteral("abc");
        ex().BackFillCount = 2;
        m().Picture7(24).show();

        QTest::keyClick(panel, Qt::Key_Space);

        EXPECT_EQ(m().f, row.advances ? 3 : 2);
        if (row.mode == 4) {
            EXPECT_EQ(m().playback().loop().Timer18.enabled(), row.advances);
        }
        if (row.mode == 11) {
            // The typed word is reset with the notice, whatever the score.
            EXPECT_EQ(ex().BackText.isEmpty(), row.notice);
            EXPECT_EQ(ex().BackFillCount, row.notice ? 0 : 2);
            EXPECT_EQ(m().Picture7(24).isHidden(), row.notice);
        }
    }
}

TEST_F(KeyShortcutsTest, CtrlF9TogglesTheSpeedOfTheDefaultEngine)
{
    enter(StudyMode::WordOrderDictation);
    goTo(1);
    // The typing box ignores F9: the key goes on to its parents, and the window must still
    // act on it once. (The keys are sent without QTest's modifier keys: the window knows
    // Ctrl from its own key-down only.)
    QLineEdit *box = p().WriteWordText();
    box->setFocus();
    MediaEngine &player = m().playback().WindowsMediaPlayer1();
    ASSERT_TRUE(player.setRate(1.0));

    auto menusOn = [this](int item) {
        for (int n = 0; n < OptionMenus::SpeedMenuCount; ++n) {
            MenuArray &menu = *OptionMenus::speedMenu(m(), n);
            if (!menu(item).isChecked() || menu(1 - item).isChecked())
                return false;
        }
        return true;
    };
    const struct {
        const char *what;
        double before;
        double after;
        int item; // the speed item checked in every speed menu
    } rows[] = {
        {"normal to slow", 1.0, 0.5, 1},
        {"slow to normal", 0.5, 1.0, 0},
        {"any other rate to slow", 0.75, 0.5, 1},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.what);
        ASSERT_TRUE(player.setRate(row.before));
        m().playback().ReadTimer.setEnabled(false);
        QTest::keyPress(box, Qt::Key_Control);
        QTest::keyClick(box, Qt::Key_F9);
        EXPECT_DOUBLE_EQ(player.rate(), row.after);
        EXPECT_TRUE(menusOn(row.item));
        // The sentence plays again at the new rate.
        EXPECT_TRUE(m().playback().ReadTimer.enabled());
        // Releasing F9 ended the combination: F9 again with Ctrl still held only replays.
        EXPECT_FALSE(sw().CtrlDown);
        QTest::keyClick(box, Qt::Key_F9);
        EXPECT_DOUBLE_EQ(player.rate(), row.after);
        QTest::keyRelease(box, Qt::Key_Control);
    }
}

TEST_F(KeyShortcutsTest, CtrlF9UnderTheBackupEngineIsRefused)
{
    QWidget *panel = enter(StudyMode::SentenceStudy);
    goTo(1);
    MediaEngine &player = m().playback().WindowsMediaPlayer1();
    ASSERT_TRUE(player.setRate(1.0));
    m().playback().Option3->setChecked(true);
    ASSERT_TRUE(m().playback().backupEngine());

    QTest::keyPress(panel, Qt::Key_Control);
    QTest::keyClick(panel, Qt::Key_F9);
    QTest::keyRelease(panel, Qt::Key_Control);

    // The default engine's player and the speed menus are left as they were.
    EXPECT_DOUBLE_EQ(player.rate(), 1.0);
    for (int n = 0; n < OptionMenus::SpeedMenuCount; ++n) {
        MenuArray &menu = *OptionMenus::speedMenu(m(), n);
        EXPECT_TRUE(menu(0).isChecked()) << n;
        EXPECT_FALSE(menu(1).isChecked()) << n;
    }
    QMessageBox *box = m().playback().loop().rateMessage;
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->windowTitle(), QStringLiteral("提示"));
    EXPECT_TRUE(box->text().contains(QStringLiteral("备用发音引擎不支持变速播放"))) << box->text().toStdString();
    box->close();
}

TEST_F(KeyShortcutsTest, ModifierFlagsLastUntilTheNextKeyUp)
{
    const struct {
        const char *what;
        Qt::Key key;
        std::function<bool(KeyShortcutsTest &)> flag;
    } rows[] = {
        {"Shift", Qt::Key_Shift, [](KeyShortcutsTest &t) { return t.sw().ShiftDown; }},
        {"Ctrl", Qt::Key_Control, [](KeyShortcutsTest &t) { return t.sw().CtrlDown; }},
        {"Ctrl: new-word marking in the sentence panel", Qt::Key_Control, [](KeyShortcutsTest &t) { return t.m().SenSetWord; }},
        {"Ctrl: new-word marking in the full text", Qt::Key_Control, [](KeyShortcutsTest &t) { return t.m().AllSetWord; }},
        {"Alt", Qt::Key_Alt, [](KeyShortcutsTest &t) { return t.m().playback().deferred().AllMiniWord; }},
    };
    QWidget *panel = enter(StudyMode::SentenceStudy);
    for (const auto &row : rows) {
        SCOPED_TRACE(row.what);
        sw().NavKeyHeld = true;
        QTest::keyPress(panel, row.key);
        EXPECT_TRUE(row.flag(*this));
        // The keyboard's repeat of the held modifier is no release.
        repeat(panel, QEvent::KeyRelease, row.key);
        repeat(panel, QEvent::KeyPress, row.key);
        EXPECT_TRUE(row.flag(*this));
        // Any key-up clears every modifier flag, the navigation flag stays.
        QTest::keyClick(panel, Qt::Key_A);
        EXPECT_FALSE(row.flag(*this));
        EXPECT_TRUE(sw().NavKeyHeld);
        QTest::keyRelease(panel, row.key);
    }
}

TEST_F(KeyShortcutsTest, ReleasingANavigationKeyInWordOrderPracticeGivesOneHint)
{
    const struct {
        const char *what;
        int testMode;
        Qt::Key key;
        bool hintBoxShown;
        bool hint;
    } rows[] = {
        {"Right", 0, Qt::Key_Right, false, true},
        {"F7", 0, Qt::Key_F7, false, true},
        {"Left", 0, Qt::Key_Left, false, true},
        {"F8 with the hint box showing", 0, Qt::Key_F8, true, false},
        {"Down is no navigation key here", 0, Qt::Key_Down, false, false},
        {"Right in test mode", 1, Qt::Key_Right, false, false},
    };
    QWidget *panel = enter(StudyMode::WordOrderDictation);
    for (const auto &row : rows) {
        SCOPED_TRACE(row.what);
        goTo(2);
        ex().WriteTestMode = row.testMode;
        QTest::keyPress(panel, row.key);
        EXPECT_EQ(sw().NavKeyHeld, row.testMode == 0 && row.key != Qt::Key_Down);
        // The step itself may ask for a hint (and closes the hint box); the release asks
        // once more unless the box is up again.
        ex().WordCueVisible = row.hintBoxShown;
        ex().Timer20.setEnabled(false);
        QTest::keyRelease(panel, row.key);
        EXPECT_EQ(ex().Timer20.enabled(), row.hint);
        EXPECT_FALSE(sw().NavKeyHeld);
    }
}

TEST_F(KeyShortcutsTest, HeldRightStopsAtTheEndOfTheSentence)
{
    QWidget *panel = enter(StudyMode::WordOrderDictation);
    goTo(1);
    ex().WriteTestMode = 0;
    ex().WriteCommand5Enabled = false; // no next word: the sentence is complete
    QTest::keyClick(panel, Qt::Key_A); // a key-up has been seen

    QTest::keyPress(panel, Qt::Key_Right);
    EXPECT_EQ(m().f, 2);
    // The key is held: its repeats do not go on to the next sentence.
    for (int i = 0; i < 3; ++i) {
        repeat(panel, QEvent::KeyRelease, Qt::Key_Right);
        repeat(panel, QEvent::KeyPress, Qt::Key_Right);
    }
    EXPECT_EQ(m().f, 2);
    ex().WriteCommand5Enabled = false; // the new sentence complete as well
    QTest::keyRelease(panel, Qt::Key_Right);
    QTest::keyPress(panel, Qt::Key_Right);
    EXPECT_EQ(m().f, 3);
    QTest::keyRelease(panel, Qt::Key_Right);
    EXPECT_EQ(ex().FinishPromptMode, 4);
}

TEST_F(KeyShortcutsTest, KeysStillReachTheTypingBoxAfterTheWindow)
{
    enter(StudyMode::WordOrderDictation);
    goTo(1);
    QLineEdit *box = p().WriteWordText();
    box->setFocus();
    // The box's own change handler runs after the window recorded the key.
    int codeSeenByBox = -1;
    QObject::connect(box, &QLineEdit::textChanged, box, [&] { codeSeenByBox = keys().LastKeyCode; });
    QTest::keyClicks(box, QStringLiteral("ab"));
    EXPECT_EQ(box->text(), QStringLiteral("ab"));
    EXPECT_EQ(codeSeenByBox, 'B');

    // Backspace with text in the box: one letter-hint fill less, the box deletes a letter.
    ex().WriteFillCount = 2;
    QTest::keyClick(box, Qt::Key_Backspace);
    EXPECT_EQ(box->text(), QStringLiteral("a"));
    EXPECT_EQ(ex().WriteFillCount, 1);
    // The last letter: the window saw the box still holding it.
    QTest::keyClick(box, Qt::Key_Backspace);
    EXPECT_TRUE(box->text().isEmpty());
    EXPECT_EQ(ex().WriteFillCount, 0);
    QTest::keyClick(box, Qt::Key_Backspace);
    EXPECT_EQ(ex().WriteFillCount, 0);

    // With the typed word complete, Backspace empties the box and its counters.
    QTest::keyClicks(box, QStringLiteral("word"));
    ex().WriteFillCount = 3;
    ex().WordDoneCount = 1;
    m().Picture7(38).show();
    QTest::keyClick(box, Qt::Key_Backspace);
    EXPECT_TRUE(box->text().isEmpty());
    EXPECT_EQ(ex().WriteFillCount, 0);
    EXPECT_EQ(ex().WordDoneCount, 0);
    m().Picture7(38).hide();

    // An empty box: the word back step puts the box on the word before and focuses it.
    dictationAt(3);
    ASSERT_TRUE(ex().WriteCommand6Enabled);
    QTest::keyClick(box, Qt::Key_Backspace);
    EXPECT_EQ(ex().WriteWordIndex, 1);
    EXPECT_EQ(m().focusWidget(), box);
}

TEST_F(KeyShortcutsTest, KeysOfOtherWindowsAreNotTheMainWindows)
{
    enter(StudyMode::SentenceStudy);
    QLineEdit other;
    other.show();
    QTest::keyClick(p().modePanel(StudyMode::SentenceStudy), Qt::Key_B);
    ASSERT_EQ(keys().LastKeyCode, 'B');
    QTest::keyClick(&other, Qt::Key_Shift);
    QTest::keyPress(&other, Qt::Key_Control);
    EXPECT_EQ(keys().LastKeyCode, 'B');
    EXPECT_FALSE(sw().CtrlDown);
    QTest::keyRelease(&other, Qt::Key_Control);
}

TEST_F(KeyShortcutsTest, BackspaceInFreeSpellingChargesTheSentence)
{
    QWidget *panel = enter(StudyMode::FreeSentenceSpelling);
    goTo(1);
    ex().BackWordIndex = 2;
    ex().BackText.clear();
    ex().BackFillCount = 1;
    score().setText(QStringLiteral("1"));
    m().Label1(153).setText(QStringLiteral("*"));

    QTest::keyClick(panel, Qt::Key_Backspace);
    EXPECT_EQ(score().text(), QStringLiteral("0"));
    EXPECT_EQ(ex().BackFillCount, 0);
    QTest::keyClick(panel, Qt::Key_Backspace);
    // Never below 0, and the slot listed again for every press.
    EXPECT_EQ(score().text(), QStringLiteral("0"));
    EXPECT_EQ(ex().BackFillCount, 0);
    EXPECT_EQ(m().Label1(153).text(), QStringLiteral("*2*2*"));

    // With the typed word complete it resets the word instead.
    score().setText(QStringLiteral("90"));
    ex().BackText = QStringLiteral("are");
    ex().BackFillCount = 2;
    m().Picture7(6).show();
    m().Picture7(24).show();
    QTest::keyClick(panel, Qt::Key_Backspace);
    EXPECT_EQ(score().text(), QStringLiteral("90"));
    EXPECT_TRUE(ex().BackText.isEmpty());
    EXPECT_EQ(ex().BackFillCount, 0);
    EXPECT_TRUE(m().Picture7(24).isHidden());
}

TEST_F(KeyShortcutsTest, WRedoesTheMisspelledWords)
{
    QWidget *panel = enter(StudyMode::WordOrderDictation);
    goTo(1);
    m().Picture7(5).show();

    // No misspelled word: a notice and nothing else.
    m().Label1(89).setText(QStringLiteral("*"));
    ex().WriteCommand5Enabled = false;
    QTest::keyClick(panel, Qt::Key_W);
    ASSERT_NE(keys().lastMessage(), nullptr);
    EXPECT_EQ(keys().lastMessage()->text(), QStringLiteral("本次拼写没有错词"));
    EXPECT_EQ(keys().lastMessage()->windowTitle(), QStringLiteral("提示"));
    EXPECT_FALSE(ex().WriteCommand5Enabled);
    keys().lastMessage()->close();

    // Slots 1 and 3 misspelled (slot 1 twice): exactly their words hidden again.
    const int slots = m().lesson().show().SenWordCount;
    ASSERT_GE(slots, 3);
    m().Label1(89).setText(QStringLiteral("*1*3*1*"));
    ex().WriteWordIndex = 4;
    ex().WriteFillCount = 2;
    ex().WordCueVisible = true;
    m().words().WordCardShown = true;
    p().control(QStringLiteral("Text1(2)"))->show();
    QTest::keyClick(panel, Qt::Key_W);

    const QColor area = backColor(*p().AllWordTextPicture);
    for (int i = 1; i <= slots; ++i) {
        SCOPED_TRACE(i);
        QLabel *word = p().WriteWordLabel.at(i);
        ASSERT_NE(word, nullptr);
        if (word->cursor().shape() != Qt::PointingHandCursor)
            continue;
        const bool misspelled = i == 1 || i == 3;
        EXPECT_EQ(word->palette().color(QPalette::WindowText), misspelled ? area : QColor(Qt::black));
        EXPECT_EQ(p().WriteWordLine(i).isHidden(), !misspelled);
    }
    EXPECT_EQ(ex().WriteWordIndex, 1); // the box on the first misspelled word
    EXPECT_EQ(ex().WriteFillCount, 0);
    EXPECT_TRUE(ex().WriteCommand5Enabled);
    EXPECT_FALSE(ex().WriteCommand6Enabled);
    EXPECT_FALSE(ex().WordCueVisible);
    EXPECT_FALSE(m().words().WordCardShown);
    EXPECT_TRUE(p().control(QStringLiteral("Text1(2)"))->isHidden());
    EXPECT_FALSE(p().WriteWordText()->isHidden());
}

TEST_F(KeyShortcutsTest, KeysCloseTheWordCardInTheDictations)
{
    const struct {
        const char *what;
        int mode;
        Qt::Key key;
        bool closes;
    } rows[] = {
        {"word order, a letter", 4, Qt::Key_A, true},
        {"word order, Ctrl", 4, Qt::Key_Control, true},
        {"free spelling, a letter", 11, Qt::Key_A, true},
        {"free spelling, Ctrl", 11, Qt::Key_Control, false},
        {"sentence study", 2, Qt::Key_A, false},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.what);
        QWidget *panel = enter(studyMode(row.mode));
        m().words().WordCardShown = true;
        QTest::keyClick(panel, row.key);
        EXPECT_EQ(m().words().WordCardShown, !row.closes);
    }
}

TEST_F(KeyShortcutsTest, FillInWordFillIsRefusedInTestMode)
{
    const struct {
        const char *what;
        const char *tm48;
        Qt::Key key;
        bool refused;
    } rows[] = {
        {"practice, Right", "0", Qt::Key_Right, false},
        {"test, Right", "1", Qt::Key_Right, true},
        {"test, F8", "1", Qt::Key_F8, true},
        {"test, F10", "2", Qt::Key_F10, true},
    };
    QWidget *panel = enter(StudyMode::SentenceFillIn);
    for (const auto &row : rows) {
        SCOPED_TRACE(row.what);
        m().Slots.setTM(Slot::FillInTestMode, QString::fromLatin1(row.tm48));
        if (keys().lastMessage())
            delete keys().lastMessage();
        QTest::keyClick(panel, row.key);
        QMessageBox *box = keys().lastMessage();
        EXPECT_EQ(box != nullptr, row.refused);
        if (box) {
            EXPECT_EQ(box->text(), QStringLiteral("测试模式下请使用键盘进行输入"));
        }
    }
}

TEST_F(KeyShortcutsTest, F11ShowsTheChineseOfThePanel)
{
    const struct {
        const char *what;
        int mode;
        std::function<QWidget *(KeyShortcutsTest &)> chinese;
        std::function<QWidget *(KeyShortcutsTest &)> cover;
    } rows[] = {
        {"free spelling", 11, [](KeyShortcutsTest &t) { return &t.m().Label1(116); },
         [](KeyShortcutsTest &t) { return &t.m().Label1(117); }},
        {"word order", 4, [](KeyShortcutsTest &t) { return t.p().WriteWordChineseLabel(); },
         [](KeyShortcutsTest &t) { return &t.m().Label1(115); }},
        {"sentence fill-in", 9, [](KeyShortcutsTest &t) { return &t.m().Label1(118); },
         [](KeyShortcutsTest &t) { return &t.m().Label1(119); }},
        {"word browse", 6, [](KeyShortcutsTest &t) { return t.p().VoiceChineseTextLabel(); },
         [](KeyShortcutsTest &t) { return &t.m().Label1(151); }},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.what);
        QWidget *panel = enter(studyMode(row.mode));
        row.chinese(*this)->hide();
        row.cover(*this)->show();
        QTest::keyClick(panel, Qt::Key_F11);
        EXPECT_FALSE(row.chinese(*this)->isHidden());
        EXPECT_TRUE(row.cover(*this)->isHidden());
    }
}

TEST_F(KeyShortcutsTest, F10InFreeSpellingRevealsTheHiddenSlots)
{
    QWidget *panel = enter(StudyMode::FreeSentenceSpelling);
    goTo(1);
    const int slots = m().lesson().show().SenWordCount;
    ASSERT_GE(slots, 2);
    const QColor hidden(200, 10, 10);
    setBackColor(m().Label1(220), hidden);
    for (int i = 1; i <= slots; ++i) {
        QLabel &slot = p().BackLabel(i);
        setBackColor(slot, i == 2 ? hidden : QColor(Qt::white));
        setForeColor(slot, hidden);
    }
    QTest::keyClick(panel, Qt::Key_F10);
    for (int i = 1; i <= slots; ++i)
        EXPECT_EQ(p().BackLabel(i).palette().color(QPalette::WindowText), i == 2 ? QColor(Qt::black) : hidden) << i;
}

TEST_F(KeyShortcutsTest, PauseAndAltStopPlayback)
{
    QWidget *panel = enter(StudyMode::SentenceStudy);
    goTo(1);
    Playback &play = m().playback();

    play.loop().Timer3.setEnabled(true);
    QTest::keyClick(panel, Qt::Key_Pause);
    EXPECT_FALSE(play.loop().Timer3.enabled());

    // Alt with the A-B button enabled: one A-B step, the button disabled, playback paused.
    ASSERT_NE(play.ABReadCommand, nullptr);
    play.resetAB();
    play.ABReadCommand->setEnabled(true);
    play.loop().Timer3.setEnabled(true);
    QTest::keyClick(panel, Qt::Key_Alt);
    EXPECT_EQ(play.ABReadStep, 1);
    EXPECT_FALSE(play.ABReadCommand->isEnabled());
    EXPECT_FALSE(play.loop().Timer3.enabled());
    // Disabled: only the flag.
    play.loop().Timer3.setEnabled(true);
    QTest::keyPress(panel, Qt::Key_Alt);
    EXPECT_EQ(play.ABReadStep, 1);
    EXPECT_TRUE(play.deferred().AllMiniWord);
    EXPECT_TRUE(play.loop().Timer3.enabled());
    QTest::keyRelease(panel, Qt::Key_Alt);
}

} // namespace
