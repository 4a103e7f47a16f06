// KeyShortcuts: the main window's keys in every study mode (key preview: before the focused box).
#include "modes/key_shortcuts.h"

#include "app/form1.h"
#include "exercises/exercises.h"
#include "lesson/lesson_view.h"
#include "lesson/sentence_show.h"
#include "lesson/study_panels.h"
#include "modes/form2.h"
#include "modes/hint_keys.h"
#include "modes/mode_switch.h"
#include "platform/image_button.h"
#include "platform/typing_box.h"
#include "platform/virtual_keys.h"
#include "playback/playback.h"
#include "reference/reference.h"
#include "scores/scores.h"
#include "words/words.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTextEdit>

using namespace VirtualKeys;

namespace {

// Runs the keys of the main window before the control they are aimed at sees them. A filter on the
// whole application catches key presses and releases, turns each into a virtual-key code, calls
// the key-down or key-up handler and then sends the event on to the control itself. The key-down
// handler runs the step of the key, which usually branches on the study mode and on which panels
// are showing, and then a tail common to all keys. NavKeyHeld and KeyUpSeen carry the state of a
// held key from one event to the next, so key-down and key-up must both run for it to stay right.
constexpr int VK_W = VK_A + ('W' - 'A');
// Counts from 1, as the keys are labelled: with F1 at 112, VK_F(5) gives 112 + 5 - 1 = 116.
constexpr int VK_F(int n) { return VK_F1 + n - 1; }

// Sees every key event of the application and hands those meant for a control of the main
// window to the window's key handling first; then the control gets the key as usual,
// unless the handling swallowed it (key code 0).
class KeyPreview : public QObject
{
public:
    KeyPreview(Form1 &main, KeyShortcuts &keys) : m_main(main), m_keys(keys) {}

protected:
    // False leaves the event to Qt's normal delivery. True means it was dealt with here, including
    // sending it to the control where that was due.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        const QEvent::Type type = event->type();
        if (type != QEvent::KeyPress && type != QEvent::KeyRelease)
            return false;
        // The event being handed on after the window's handling, and the parents it
        // propagates to: the window has seen it already.
        if (event == m_delivering)
            return false;
        // Qt also offers key events to objects that are not widgets, such as the native window
        // object; those pass untouched. Dialogs and popups are windows of their own, so their keys
        // never reach the shortcuts.
        auto *widget = qobject_cast<QWidget *>(watched);
        if (!widget || widget->window() != &m_main)
            return false;
        auto *key = static_cast<QKeyEvent *>(event);
        // Code 0 means the key has no virtual-key code here; it goes straight to the control
        // without running the handlers.
        int code = VirtualKeys::fromQtKey(key->key(), key->modifiers());
        if (code == 0)
            return false;
        // The keyboard's repeat of a held key gives further key-downs, but one key-up only
        // when the key is let go.
        if (type == QEvent::KeyRelease && key->isAutoRepeat())
            return false;
        const int shift = VirtualKeys::shiftMask(key->modifiers());
        // The handler may close a panel and destroy the control. The guarded pointer then turns
        // null and nothing is delivered.
        QPointer<QObject> target = watched;
        if (type == QEvent::KeyPress)
            m_keys.Form_KeyDown(code, shift);
        else
            m_keys.Form_KeyUp(code, shift);
        // Tab stays in a typing box: the letters typed after it are the box's.
        const bool held = target && TypingBox::holdsKey(target, *key);
        if (code != 0 && target && !held) {
            // sendEvent passes through this same filter again. Marking the event first lets it
            // through there instead of running the handlers a second time. The previous mark is
            // put back because a delivery can itself cause another key event to be delivered.
            QEvent *outer = m_delivering;
            m_delivering = event;
            QCoreApplication::sendEvent(target, event);
            m_delivering = outer;
        }
        // Delivered (or swallowed): the caller must not hand it to the parents again.
        event->accept();
        // Without true, Qt would give the control the same key a second time.
        return true;
    }

private:
    Form1 &m_main;
    KeyShortcuts &m_keys;
    QEvent *m_delivering = nullptr;
};

// Tests the widget's own hidden flag, not whether it can be seen: a panel inside a hidden parent
// still counts as shown. Null counts as not shown.
bool shown(const QWidget *w)
{
    return w && !w->isHidden();
}

// False for null, and also when a parent of the widget is disabled.
bool enabled(const QWidget *w)
{
    return w && w->isEnabled();
}

} // namespace

KeyShortcuts::KeyShortcuts(Form1 &main)
    : main(main)
    , m_preview(std::make_unique<KeyPreview>(main, *this))
{
    // Installed on the application rather than on the window, because key events go to the focused
    // child control and a filter on the window alone would miss them.
    qApp->installEventFilter(m_preview.get());
}

KeyShortcuts::~KeyShortcuts()
{
    // The application object may already be gone when the window is torn down at exit.
    if (qApp)
        qApp->removeEventFilter(m_preview.get());
}

StudyMode KeyShortcuts::mode() const
{
    // Asked anew at each call, so the tail of Form_KeyDown works with the mode the key's step has
    // left behind.
    return main.mode();
}

bool KeyShortcuts::practice() const
{
    // Practice is 0 and the test is 1, as in space(); any other value is neither.
    return main.exercises().WriteTestMode == 0;
}

void KeyShortcuts::Form_KeyDown(int &KeyCode, int)
{
    // Head.
    LastKeyCode = KeyCode;
    // Set before the step runs, so a hint given by this very key already finds it.
    CueFromKey = 1;

    const int key = KeyCode;
    switch (key) {
    case VK_BACK: backspace(); break;
    case VK_SHIFT: main.form2().modeSwitch().ShiftDown = true; break;
    case VK_CONTROL: ctrl(); break;
    case VK_MENU: alt(); break;
    case VK_PAUSE: main.playback().VoicePause(); break;
    case VK_SPACE: space(); break;
    case VK_PRIOR: pageUp(); break;
    case VK_NEXT: pageDown(); break;
    case VK_HOME: home(); break;
    case VK_LEFT: left(); break;
    case VK_UP: up(); break;
    case VK_RIGHT: right(); break;
    case VK_DOWN: down(); break;
    case VK_W: keyW(); break;
    case VK_F(1):
    case VK_F(2):
    case VK_F(3):
    case VK_F(4):
    case VK_F(5): main.form2().hints().FunctionKey(key); break;
    case VK_F(6): f6(); break;
    case VK_F(7): f7(); break;
    case VK_F(8): f8(); break;
    case VK_F(9): f9(); break;
    case VK_F(10): f10(); break;
    case VK_F(11): f11(); break;
    case VK_F(12): f12(); break;
    case VK_OEM_PLUS: equalKey(); break;
    case VK_OEM_5: backslashKey(); break;
    default: break;
    }

    // Tail, after every key.
    ModeSwitch &sw = main.form2().modeSwitch();
    // The keys that step through the words in word-order dictation. Form_KeyUp uses the same four,
    // and the two lists must agree or NavKeyHeld is not cleared.
    const bool navKey = key == VK_LEFT || key == VK_RIGHT || key == VK_F(7) || key == VK_F(8);
    if (mode() == StudyMode::WordOrderDictation && practice() && navKey && !sw.NavKeyHeld)
        sw.NavKeyHeld = true;
    // Any key but F9, F10 and F11 triggers this, even Shift alone. The box is tested after the
    // key's own step: W with misspelled words to redo hides Text1(2) itself, so ReturnWrite is not
    // called, but with nothing to redo the box stays and it is.
    if (mode() == StudyMode::WordOrderDictation && key != VK_F(9) && key != VK_F(10) && key != VK_F(11)
        && shown(main.lesson().panels().control(QStringLiteral("Text1(2)"))))
        main.exercises().ReturnWrite();
    // In free spelling Ctrl alone leaves the flag as it is; in word-order dictation every key
    // clears it.
    if (mode() == StudyMode::WordOrderDictation || (mode() == StudyMode::FreeSentenceSpelling && key != VK_CONTROL))
        main.words().WordCardShown = false;
}

void KeyShortcuts::Form_KeyUp(int &KeyCode, int)
{
    ModeSwitch &sw = main.form2().modeSwitch();
    sw.KeyReturn();
    // Set by the release of any key. It is what allows the next Right or F8 to go on to the next
    // sentence, see rightInWordOrder().
    KeyUpSeen = 1;
    const int key = KeyCode;
    const bool navKey = key == VK_LEFT || key == VK_RIGHT || key == VK_F(7) || key == VK_F(8);
    // Holding Right for ten repeats gives ten key-downs but a single key-up, so Timer20 is started
    // once at the end and not for each word passed.
    if (mode() == StudyMode::WordOrderDictation && practice() && navKey) {
        // One automatic hint once a held navigation key is let go.
        if (!main.exercises().WordCueVisible && sw.NavKeyHeld)
            main.exercises().Timer20.setEnabled(true);
        sw.NavKeyHeld = false;
    }
}

// --- The rows of each key ----------------------------------------------------------------

void KeyShortcuts::backspace()
{
    Exercises &ex = main.exercises();
    StudyPanels &panels = main.lesson().panels();
    // The box has not yet received the Backspace, so its text and the fill counts still include
    // the letter about to go. The counts are lowered here to match and stop at 0.
    switch (mode()) {
    case StudyMode::SentenceFillIn:
        if (shown(&main.Picture7(0)))
            clearFillInBox();
        else
            ex.CurrentWordFillCount = std::max(0, ex.CurrentWordFillCount - 1);
        break;
    case StudyMode::FreeSentenceSpelling:
        if (shown(&main.Picture7(6)))
            freeSpellingWordReset();
        else
            errorCharge();
        break;
    case StudyMode::WordOrderDictation:
        if (shown(&main.Picture7(38))) {
            if (panels.WriteWordText())
                panels.WriteWordText()->clear();
            ex.WriteFillCount = 0;
            ex.WordDoneCount = 0;
        } else if (panels.WriteWordText() && !panels.WriteWordText()->text().isEmpty()) {
            // With one letter in the box the count goes from 1 to 0 and the box then deletes the
            // letter. Only the next Backspace finds the box empty and steps back a word.
            ex.WriteFillCount = std::max(0, ex.WriteFillCount - 1);
        } else {
            dictationWordBack();
        }
        break;
    case StudyMode::WriteWhatYouHear:
        main.Picture7(31).hide();
        break;
    case StudyMode::WordBrowse:
        if (shown(&main.Picture7(10))) {
            main.words().Text1_3.clear();
            main.words().SpellHintCount = 0;
        }
        break;
    default:
        break;
    }
}

void KeyShortcuts::ctrl()
{
    main.SenSetWord = true;
    main.AllSetWord = true;
    // Read by f9() to tell Ctrl+F9 from F9, since the handlers ignore the shift state.
    main.form2().modeSwitch().CtrlDown = true;
    // With the "再次测试" link of a finished pass showing, a new pass starts.
    Scores &scores = main.scores();
    // Read once, so at most one of the three restarts below runs, even if a restart changes the
    // mode.
    const StudyMode m = mode();
    if (m == StudyMode::WordBrowse && shown(&main.Label1(330)))
        scores.SelectReturn();
    if (m == StudyMode::SentenceFillIn && shown(&main.Label1(262)))
        scores.WordReturn();
    if ((m == StudyMode::WordOrderDictation || m == StudyMode::FreeSentenceSpelling) && shown(&main.Label1(297)))
        scores.WriteReturn();
}

void KeyShortcuts::alt()
{
    Playback &play = main.playback();
    play.deferred().AllMiniWord = true;
    // The disabled button also works as a latch: the repeats of a held Alt find it disabled and
    // skip the block unless something has enabled it again.
    if (enabled(play.ABReadCommand)) {
        play.hms();
        play.ABReadCommand->setEnabled(false);
        play.VoicePause();
    }
}

void KeyShortcuts::space()
{
    const StudyMode m = mode();
    const bool test = main.exercises().WriteTestMode == 1;
    // In practice the next sentence comes at once; in the test the score decides in passMarkStep()
    // whether the sentence is repeated.
    if (m == StudyMode::FreeSentenceSpelling && shown(&main.Picture7(2))) {
        if (practice())
            sentenceAdvance();
        else if (test)
            passMarkStep();
        // Comes after the sentence step, so whichever sentence is now current starts with an empty
        // box and a fill count of 0.
        freeSpellingWordReset();
    }
    if (m == StudyMode::WordOrderDictation && shown(&main.Picture7(5))) {
        if (practice()) {
            sentenceAdvance();
            // In the test passMarkStep() starts this timer itself, and only when the sentence was
            // passed.
            main.playback().loop().Timer18.setEnabled(true);
        } else if (test) {
            passMarkStep();
        }
    }
}

// Moves by words in word browse and fill-in and by sentences elsewhere. The written text is
// cleared only if the back button was enabled; otherwise it stays.
void KeyShortcuts::pageUp()
{
    const StudyMode m = mode();
    if (m == StudyMode::WordBrowse || m == StudyMode::SentenceFillIn) {
        wordBack();
        return;
    }
    RepeatLoop &loop = main.playback().loop();
    if (enabled(loop.SenBackCommand())) {
        loop.SenBackCommand_Click();
        if (m == StudyMode::WriteWhatYouHear && main.lesson().panels().WriteText())
            main.lesson().panels().WriteText()->clear();
    }
    if (m == StudyMode::WriteWhatYouHear)
        writePanelFocus();
}

void KeyShortcuts::pageDown()
{
    const StudyMode m = mode();
    if (m == StudyMode::WordBrowse || m == StudyMode::SentenceFillIn) {
        wordAdvance();
        return;
    }
    RepeatLoop &loop = main.playback().loop();
    // The same choice as sentenceAdvance(), written out because the written text is cleared only
    // on the way to a next sentence, not when SenBegainCommand is used instead.
    if (enabled(loop.SenNextCommand())) {
        loop.SenNextCommand_Click();
        if (m == StudyMode::WriteWhatYouHear && main.lesson().panels().WriteText())
            main.lesson().panels().WriteText()->clear();
    } else {
        loop.SenBegainCommand_Click();
    }
    if (m == StudyMode::WriteWhatYouHear)
        writePanelFocus();
}

void KeyShortcuts::home()
{
    if (mode() == StudyMode::SentenceFillIn) {
        main.NoteReadSen = false;
        // At the lesson's first new word already, the word is not set up anew: that only
        // emptied the typing box. The box's own Home puts the caret at its start.
        Words &words = main.words();
        // Both numbers count labels of the full text, so the sentence's offset is added to the
        // word's index: offset 40 and index 3 give 43. If the first new word is also 43 nothing
        // happens; if it is 12, WordFrist runs. A first of 0 runs it too, even when current is 0.
        const int first = words.nextNewWord(0, 1);
        const int current = main.lesson().show().AllWordIndex + words.CurrentWriteIndex; // its full-text label
        if (words.Command6Enabled && (first == 0 || first != current))
            words.WordFrist();
    } else {
        main.playback().loop().SenFrist();
    }
}

void KeyShortcuts::left()
{
    switch (mode()) {
    case StudyMode::WordOrderDictation:
        if (practice())
            dictationWordBack();
        break;
    case StudyMode::FreeSentenceSpelling: main.exercises().OrderPointBack(); break;
    case StudyMode::SentenceFillIn: clearFillInBox(); break;
    default: break;
    }
}

void KeyShortcuts::up()
{
    // The two tests are independent: the first moves by sentences, the second by words.
    const StudyMode m = mode();
    if (isDictation(m)) {
        RepeatLoop &loop = main.playback().loop();
        if (enabled(loop.SenBackCommand()))
            loop.SenBackCommand_Click();
        if (m == StudyMode::WriteWhatYouHear)
            writePanelFocus();
    }
    if (m == StudyMode::WordBrowse || m == StudyMode::SentenceFillIn)
        wordBack();
}

void KeyShortcuts::right()
{
    // Written before the step, so that a sentence the step finishes already carries this key's
    // number: 4 here, 5 for F6, 7 for F8, and 9 for F10 in fill-in.
    main.exercises().FinishPromptMode = 4;
    switch (mode()) {
    case StudyMode::WordOrderDictation:
        if (practice())
            rightInWordOrder();
        break;
    case StudyMode::FreeSentenceSpelling: main.exercises().OrderPointNext(); break;
    case StudyMode::SentenceFillIn: fillInWordFill(); break;
    default: break;
    }
    // Must follow the step, because rightInWordOrder() reads the value left by the last key-up.
    KeyUpSeen = 0;
}

void KeyShortcuts::down()
{
    const StudyMode m = mode();
    if (isDictation(m)) {
        sentenceAdvance();
        if (m == StudyMode::WriteWhatYouHear)
            writePanelFocus();
    }
    if (m == StudyMode::WordBrowse || m == StudyMode::SentenceFillIn)
        wordAdvance();
}

void KeyShortcuts::keyW()
{
    // Elsewhere W is an ordinary letter and simply goes on to the typing box.
    if (mode() == StudyMode::WordOrderDictation && shown(&main.Picture7(5)))
        redoMisspelledWords();
}

void KeyShortcuts::f6()
{
    Exercises &ex = main.exercises();
    const StudyMode m = mode();
    if (m == StudyMode::FullText)
        main.reference().wsf();
    ex.FinishPromptMode = 5;
    if (m == StudyMode::WordOrderDictation) {
        if (shown(&main.Picture7(5))) {
            if (practice())
                sentenceAdvance();
        } else {
            // The cue works on CueWordIndex, so the word being written is copied there before the
            // cue step is called. Free spelling does the same below with BackWordIndex.
            main.playback().deferred().CueWordIndex = ex.WriteWordIndex;
            ex.NextCueStep();
        }
    }
    if (m == StudyMode::FreeSentenceSpelling) {
        if (shown(&main.Picture7(2))) {
            sentenceAdvance();
        } else {
            main.playback().deferred().CueWordIndex = ex.BackWordIndex;
            ex.SetBackLabel();
        }
    }
    if (m == StudyMode::SentenceFillIn) {
        main.NoteReadSen = false;
        ex.TextCueOrder();
    }
}

void KeyShortcuts::f7()
{
    switch (mode()) {
    case StudyMode::FullText: main.scores().showForm3(); break;
    case StudyMode::WordOrderDictation:
        if (practice())
            dictationWordBack();
        break;
    case StudyMode::SentenceFillIn:
        main.NoteReadSen = false;
        clearFillInBox();
        break;
    case StudyMode::FreeSentenceSpelling: main.exercises().OrderPointBack(); break;
    case StudyMode::WriteWhatYouHear: main.exercises().WriteBackText(); break;
    default: break;
    }
}

void KeyShortcuts::f8()
{
    const StudyMode m = mode();
    if (m == StudyMode::FullText)
        main.words().showForm21();
    main.exercises().FinishPromptMode = 7;
    if (m == StudyMode::SentenceFillIn) {
        main.NoteReadSen = false;
        fillInWordFill();
    }
    if (m == StudyMode::WriteWhatYouHear)
        main.exercises().WriteNextText();
    if (m == StudyMode::WordOrderDictation && practice())
        rightInWordOrder();
    // Cleared after rightInWordOrder() has read it, as in right().
    KeyUpSeen = 0;
    if (m == StudyMode::FreeSentenceSpelling)
        main.exercises().OrderPointNext();
}

void KeyShortcuts::f9()
{
    // Ctrl+F9 does not stop here: after the speed change it goes on to play like F9 alone.
    if (main.form2().modeSwitch().CtrlDown)
        speedToggle();
    if (mode() == StudyMode::SentenceFillIn) {
        main.words().Command8_Click();
        return;
    }
    Playback &play = main.playback();
    if (mode() == StudyMode::WordBrowse) {
        // Word browse keeps the lesson sound paused unless told to let it play.
        play.PickReadSen = true;
        main.NoteReadSen = true;
    }
    play.SenPlayCommand_Click();
}

void KeyShortcuts::f10()
{
    Exercises &ex = main.exercises();
    switch (mode()) {
    case StudyMode::FreeSentenceSpelling: revealHiddenWords(); break;
    case StudyMode::WriteWhatYouHear: ex.CueEnglishCommand_Click(); break;
    case StudyMode::SentenceFillIn:
        ex.FinishPromptMode = 9;
        main.NoteReadSen = false;
        fillInWordFill();
        break;
    case StudyMode::WordOrderDictation: ex.WriteCueMode(); break;
    default: break;
    }
}

void KeyShortcuts::f11()
{
    StudyPanels &panels = main.lesson().panels();
    // Uncovers the Chinese text by swapping a covering label for the text label. It works one way
    // only, so pressing F11 again changes nothing.
    switch (mode()) {
    case StudyMode::WriteWhatYouHear: main.exercises().CueChineseCommand_Click(); break;
    case StudyMode::FreeSentenceSpelling:
        main.Label1(117).hide();
        main.Label1(116).show();
        break;
    case StudyMode::WordOrderDictation:
        main.Label1(115).hide();
        if (panels.WriteWordChineseLabel())
            panels.WriteWordChineseLabel()->show();
        break;
    case StudyMode::SentenceFillIn:
        main.NoteReadSen = false;
        main.Label1(118).show();
        main.Label1(119).hide();
        break;
    case StudyMode::WordBrowse:
        if (panels.VoiceChineseTextLabel()) {
            panels.VoiceChineseTextLabel()->setCursor(Qt::ArrowCursor);
            panels.VoiceChineseTextLabel()->show();
        }
        main.Label1(151).hide();
        break;
    default: break;
    }
}

void KeyShortcuts::f12()
{
    Exercises &ex = main.exercises();
    switch (mode()) {
    case StudyMode::WordOrderDictation: ex.WriteToRest(); break;
    case StudyMode::ListeningRecall: ex.ClickModeRest(); break;
    case StudyMode::FreeSentenceSpelling: ex.BackToRest(); break;
    case StudyMode::SentenceFillIn:
        main.NoteReadSen = false;
        ex.CurrentWordWriteText.clear();
        ex.CurrentWordFillCount = 0;
        break;
    case StudyMode::WriteWhatYouHear:
        if (QTextEdit *text = main.lesson().panels().WriteText())
            text->clear();
        main.Picture7(31).hide();
        break;
    default: break;
    }
}

void KeyShortcuts::equalKey()
{
    // Acts only while Picture7(5) shows; otherwise the key just types its character.
    if (mode() == StudyMode::WordOrderDictation && shown(&main.Picture7(5)))
        main.exercises().WordFill();
}

void KeyShortcuts::backslashKey()
{
    if (mode() == StudyMode::WordOrderDictation && shown(&main.Picture7(5)))
        sentenceAdvance();
    if (mode() == StudyMode::WriteWhatYouHear)
        main.exercises().WriteNextText();
}
