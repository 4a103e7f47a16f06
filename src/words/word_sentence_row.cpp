// Words: the sentence row RecordWordLabel and the dictionary box RichTextBox5 of word
// browse: a word click selects, looks up and speaks the word (with Ctrl, marks it), and
// the box leads back to the study mode the panel was opened from.
#include "words/words.h"

#include "app/form1.h"
#include "data/book_kinds.h"
#include "lesson/lesson_view.h"
#include "lesson/study_panels.h"
#include "modes/form2.h"
#include "modes/key_focus.h"
#include "modes/mode_switch.h"
#include "notes/notes.h"
#include "platform/mouse_relay.h"
#include "platform/event_hook.h"
#include "platform/rich_text_box.h"
#include "playback/deferred_timers.h"
#include "playback/playback.h"
#include "window/window_chrome.h"
#include "window/window_layout.h"

#include <QEvent>
#include <QLabel>

using namespace Qt::StringLiterals;

namespace {

RichTextBox *dictionaryBox(Form1 &main)
{
    return qobject_cast<RichTextBox *>(
        main.lesson().panels().control(StudyMode::WordBrowse, u"RichTextBox5"_s));
}

} // namespace

void Words::wireSentenceRow()
{
    StudyPanels &p = m_main.lesson().panels();

    // The word labels, those made now and those made for longer sentences later.
    auto *words = new MouseRelay(p.VoiceModePicture);
    ControlArray<QLabel> &row = p.RecordWordLabel;
    for (int i = 1; i <= row.UBound(); ++i)
        if (QLabel *label = row.at(i))
            words->watch(label, i);
    row.setFactory([words, make = row.factory()](int index) {
        QLabel *label = make(index);
        if (index != 0)
            words->watch(label, index);
        return label;
    });
    QObject::connect(words, &MouseRelay::MouseUp, words,
                     [this](int i, Qt::MouseButton b, Qt::KeyboardModifiers, QPoint) { RecordWordLabel_MouseUp(i, b); });
    QObject::connect(words, &MouseRelay::MouseMove, words,
                     [this](int i, Qt::MouseButtons, Qt::KeyboardModifiers, QPoint) { RecordWordLabel_MouseMove(i); });

    RichTextBox *box = dictionaryBox(m_main);
    if (!box)
        return;
    box->setCursorWidth(0);
    // Focus-in of the dictionary box, which a mouse relay does not report.
    EventHook::on(*box, QEvent::FocusIn, [this] { RichTextBox5_GotFocus(); });
    auto *events = new MouseRelay(box);
    events->watch(box->viewport(), 0);
    QObject::connect(events, &MouseRelay::MouseMove, events,
                     [this](int, Qt::MouseButtons, Qt::KeyboardModifiers, QPoint) { RichTextBox5_MouseMove(); });
    QObject::connect(events, &MouseRelay::MouseUp, events,
                     [this](int, Qt::MouseButton, Qt::KeyboardModifiers, QPoint) { RichTextBox5_MouseUp(); });
}

void Words::RecordWordLabel_MouseUp(int Index, Qt::MouseButton Button)
{
    StudyPanels &p = m_main.lesson().panels();
    // Punctuation carries the arrow pointer in the sentence row; only words act.
    const QLabel *word = p.SenWordLabel.at(Index);
    if (!word || word->cursor().shape() != Qt::PointingHandCursor)
        return;
    setCurrentWord(Index);
    if (Button == Qt::RightButton) {
        SetSenKeyWord();
    } else {
        // Ctrl toggles the key-sentence mark; Shift copies the sentence into the current
        // notebook, which a notebook's own lesson never does.
        m_main.notes().SetAllKeySen();
        if (!BookKinds::isNotebook(m_main.CurrentBook) && m_main.form2().modeSwitch().ShiftDown)
            m_main.notes().SetNote();
    }
    ChosenWordIndex = Index; // PickWordIndex
    GetWord();
    lookUpToken(Index);
    m_main.playback().VoicePause();
    ReadWord();
    SetWordButtons();
    m_main.chrome().layout().SetCnTop();
}

void Words::RecordWordLabel_MouseMove(int)
{
    QWidget &tip = m_main.Picture7(17);
    if (!tip.isHidden() && !m_main.Timer25(7).enabled())
        tip.hide();
}

void Words::RichTextBox5_GotFocus()
{
    if (RichTextBox *box = dictionaryBox(m_main))
        box->setCursorWidth(0);
}

void Words::RichTextBox5_MouseMove()
{
    // A dictation notice that waits for its key (KeyPromptShown) keeps the focus where
    // that key is typed.
    RichTextBox *box = dictionaryBox(m_main);
    if (box && !m_main.playback().deferred().KeepWordCard) {
        box->setFocus(Qt::MouseFocusReason);
        box->setCursorWidth(0);
    }
    WordCardShown = false;
}

void Words::RichTextBox5_MouseUp()
{
    RichTextBox *box = dictionaryBox(m_main);
    if (box && box->textCursor().hasSelection())
        m_main.Picture7(63).hide();
    m_main.form2().focus().GoAll();
}
