// TextRecallMouse: the text-recall panel's reset and option buttons, its hint line, and
// the clicks, releases and hover reading on its rows.
#include "fulltext/text_recall.h"

#include "app/form1.h"
#include "exercises/exercises.h"
#include "exercises/recall_rules.h"
#include "fulltext/fulltext.h"
#include "lesson/lesson_opener.h"
#include "lesson/lesson_rows.h"
#include "lesson/lesson_view.h"
#include "lesson/study_panels.h"
#include "modes/form2.h"
#include "modes/mode_switch.h"
#include "platform/effect_sound.h"
#include "platform/image_button.h"
#include "playback/deferred_timers.h"
#include "playback/playback.h"
#include "window/panel_mouse.h"
#include "window/window_chrome.h"
#include "words/words.h"

#include <QAction>
#include <QCursor>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>

namespace {

// Design size of the panel's buttons, twips.
constexpr int ButtonWidth = 1200;
constexpr int ButtonHeight = 450;

// Watches every element of `array` from 1, those made later included.
template <typename T>
void watchRows(ControlArray<T> &array, MouseRelay &relay, const std::function<void(T &)> &prepare = {})
{
    // The lambda outlives this call inside the new factory, so it holds `prepare` by value;
    // `relay` is held by reference and has to live as long as `array` can still make elements.
    const auto watch = [&relay, prepare](T &item, int index) {
        if (prepare)
            prepare(item);
        relay.watch(&item, index);
    };
    // Rows that already exist are watched here and later ones through the factory below. Indexes
    // with no element yet are passed over, so the loop makes none.
    for (int i = 1; i <= array.UBound(); ++i)
        if (T *item = array.at(i))
            watch(*item, i);
    // The current factory is captured as `make` before it is replaced, so the new one calls the
    // old one and not itself. A second call for the same array would wrap the wrapper and watch
    // later rows twice.
    array.setFactory([make = array.factory(), watch](int index) {
        T *item = make(index);
        // Element 0 is the model whose colours decide whether a row is covered; it is not a row
        // and gets no mouse handling.
        if (index != 0)
            watch(*item, index);
        return item;
    });
}

} // namespace

TextRecallMouse::TextRecallMouse(Form1 &main)
    : m_main(main)
{
}

QLabel *TextRecallMouse::hint() const
{
    return &m_main.Label1(8);
}

// The exercise as a number: in 1 the Chinese is toggled by clicks, in 2 the English, in 3 both.
// Anything but exactly "1", "2" or "3" gives 0, which matches no test for a toggle in the
// handlers.
int TextRecallMouse::clickMode() const
{
    const QString &mode = m_main.exercises().ClickMode;
    if (mode == u"1" || mode == u"2" || mode == u"3")
        return mode.toInt();
    return 0; // a damaged setting: no cover acts
}

// Meant to run once, since each run makes new buttons and connects every handler again. The
// panel's widgets must exist by then, and place() does nothing until this has run.
void TextRecallMouse::wire()
{
    StudyPanels &panels = m_main.lesson().panels();
    QWidget &panel = *panels.TextModePicture;
    const auto button = [&](const QString &name, const QString &caption) {
        auto *b = new ImageButton(caption, &panel);
        b->setObjectName(name);
        b->setAccessibleName(caption);
        // A click on the button leaves the keyboard focus where it was.
        b->setFocusPolicy(Qt::NoFocus);
        b->resize(panels.px(ButtonWidth), panels.px(ButtonHeight));
        b->show();
        return b;
    };
    ResetCommand = button(QStringLiteral("ResetCommand"), QStringLiteral("重置"));
    QObject::connect(ResetCommand, &QAbstractButton::clicked, ResetCommand, [this] { m_main.fulltext().ResetCommand_Click(); });
    OptionCommand = button(QStringLiteral("OptionCommand"), QStringLiteral("设置"));
    QObject::connect(OptionCommand, &QAbstractButton::clicked, OptionCommand, [this] { OptionMenu(); });
    QLabel &line = *hint();
    // setParent hides a widget, so the label has to be shown again after it.
    line.setParent(&panel);
    line.show();

    LessonRows &r = m_main.lesson().opener().rows();
    // The element type is written out because it can't be deduced from a lambda passed for a
    // std::function parameter.
    watchRows<QLineEdit>(r.Text2, m_boxes, [](QLineEdit &box) {
        // The box shows the English and takes no typing; it holds the focus only during
        // a click, so it shows no caret.
        box.setReadOnly(true);
        box.setContextMenuPolicy(Qt::NoContextMenu);
        box.setAccessibleName(QStringLiteral("英文"));
    });
    watchRows<RowLabel>(r.EnglishTextLabel, m_english);
    watchRows<RowLabel>(r.ChineseTextLabel, m_chinese);
    watchRows<RowLabel>(r.ChinesePointLabel, m_pads);
    // The list, its viewport and the panel: only presses on their own background count,
    // not those a row passed on.
    m_list.watch(panels.MainPicture, 0, false);
    // The numbers 0, 1 and 2 given to these three widgets are what the list handlers below tell
    // them apart by.
    m_list.watch(panels.TextPicture, 1, false);
    m_list.watch(panels.TextModePicture, 2, false);

    QObject::connect(&m_boxes, &MouseRelay::MouseDown, &m_boxes, [this](int i, Qt::MouseButton b) { Text2_MouseDown(i, b); });
    QObject::connect(&m_boxes, &MouseRelay::MouseUp, &m_boxes, [this](int i, Qt::MouseButton b) { Text2_MouseUp(i, b); });
    QObject::connect(&m_boxes, &MouseRelay::MouseMove, &m_boxes, [this](int i) { Text2_MouseMove(i); });
    QObject::connect(&m_english, &MouseRelay::MouseDown, &m_english, [this](int i) { EnglishTextLabel_MouseDown(i); });
    QObject::connect(&m_english, &MouseRelay::MouseUp, &m_english, [this](int i) { EnglishTextLabel_MouseUp(i); });
    QObject::connect(&m_english, &MouseRelay::DblClick, &m_english, [this](int i) { EnglishTextLabel_DblClick(i); });
    QObject::connect(&m_chinese, &MouseRelay::MouseDown, &m_chinese, [this](int i) { ChineseTextLabel_MouseDown(i); });
    QObject::connect(&m_chinese, &MouseRelay::MouseUp, &m_chinese, [this](int i) { ChineseTextLabel_MouseUp(i); });
    QObject::connect(&m_chinese, &MouseRelay::MouseMove, &m_chinese, [this](int i) { ChineseTextLabel_MouseMove(i); });
    // A press on the pad only needs the click sound, so it shares the line's handler; release and
    // move have their own because they also deal with the word card's timer.
    QObject::connect(&m_pads, &MouseRelay::MouseDown, &m_pads, [this](int i) { ChineseTextLabel_MouseDown(i); });
    QObject::connect(&m_pads, &MouseRelay::MouseUp, &m_pads, [this](int i) { ChinesePointLabel_MouseUp(i); });
    QObject::connect(&m_pads, &MouseRelay::MouseMove, &m_pads, [this](int i) { ChinesePointLabel_MouseMove(i); });
    const auto background = [this](int index) -> QWidget * {
        StudyPanels &p = m_main.lesson().panels();
        return index == 0 ? p.MainPicture : index == 1 ? p.TextPicture : p.TextModePicture;
    };
    QObject::connect(&m_list, &MouseRelay::MouseDown, &m_list,
                     [this, background](int index, Qt::MouseButton b, Qt::KeyboardModifiers, QPoint pos) {
                         // childAt gives null where no visible child lies under the point, so this
                         // is true only for bare background. The result is kept for the click and
                         // release handlers, which take no position.
                         m_backgroundPress = !background(index)->childAt(pos);
                         if (m_backgroundPress && index < 2)
                             MainPicture_MouseDown(b);
                     });
    QObject::connect(&m_list, &MouseRelay::Click, &m_list, [this](int index) {
        if (m_backgroundPress && index < 2)
            MainPicture_Click();
    });
    QObject::connect(&m_list, &MouseRelay::MouseUp, &m_list, [this](int index) {
        // A release on the panel itself counts only if the press was on its background too; a
        // press that began on a child leaves the card alone.
        if (m_backgroundPress && index == 2) { // TextModePicture
            hideWordCard();
            m_main.chrome().mouse().WordCardHold() = false;
        }
    });
    QObject::connect(&m_list, &MouseRelay::MouseMove, &m_list,
                     [this, background](int index, Qt::MouseButtons, Qt::KeyboardModifiers, QPoint pos) {
                         if (index == 1 && !background(index)->childAt(pos)) // TextPicture
                             m_main.Timer25(26).setEnabled(true);
                     });
}

void TextRecallMouse::place()
{
    // wire() makes both buttons together, so testing one covers both.
    if (!ResetCommand)
        return;
    StudyPanels &panels = m_main.lesson().panels();
    const QWidget &panel = *panels.TextModePicture;
    // The reset button where the full text has its next-lesson button, the option button
    // where it has its previous-lesson button; the hint line at the left of that row.
    ResetCommand->move(panel.width() - ResetCommand->width() - panels.px(350), panel.height() - panels.px(465));
    // Measured from the reset button, which therefore has to be moved first.
    OptionCommand->move(ResetCommand->x() - OptionCommand->width() - panels.px(45), ResetCommand->y());
    QLabel &line = *hint();
    line.adjustSize();
    line.move(panels.px(390), panel.height() - panels.px(360));
}

// --- Sounds, the word card, playing a row ---------------------------------------------------

void TextRecallMouse::pressSound()
{
    EffectSound::shared().play(m_main.playback().clickSound(true));
}

void TextRecallMouse::releaseSound()
{
    EffectSound::shared().play(m_main.playback().clickSound(false));
}

void TextRecallMouse::hideWordCard()
{
    m_main.words().WordCardShown = false;
}

void TextRecallMouse::playRow(int i)
{
    Playback &play = m_main.playback();
    // The calls that follow take no row number, so the row must be made the current sentence
    // before them.
    m_main.setSentence(i);
    m_main.lesson().ShowCurrentSentence();
    play.VoiceSetPosition();
    play.VoicePlay();
    play.ReadTimer.setEnabled(true);
    play.CloseTimer();
}

// Mouse moves arrive in a stream, so the last row read is remembered. Entering covered row 4 after
// row 3 plays it and stores 4; more moves inside row 4 do nothing. A row with its English shown
// returns early and stores nothing, so going from 4 over a shown row 5 and back to 4 stays silent.
void TextRecallMouse::hoverReading(int i)
{
    // Only a row whose English is covered reads itself, once on entering it.
    if (clickMode() != 3 || !RecallCovers::boxCovered(m_main, i))
        return;
    FullText &text = m_main.fulltext();
    if (text.LastHoverSen != i)
        playRow(i);
    text.LastHoverSen = i;
}

void TextRecallMouse::toggleChinese(int i)
{
    // The present shown state is passed as the new covered state, which flips it: a shown line
    // gives true and is covered. The line's colour decides for the pad as well, so the two stay in
    // step.
    RecallCovers::setChinese(m_main, i, RecallCovers::chineseShown(m_main, i), false);
}

// --- The English box ---------------------------------------------------------------------

void TextRecallMouse::Text2_MouseDown(int, Qt::MouseButton button)
{
    const int mode = clickMode();
    if (button == Qt::LeftButton && (mode == 2 || mode == 3))
        pressSound();
}

void TextRecallMouse::Text2_MouseUp(int i, Qt::MouseButton button)
{
    const int mode = clickMode();
    if (button == Qt::LeftButton) {
        if (mode == 2 || mode == 3) {
            releaseSound();
            // boxCovered is negated here because it reports the opposite of the shown tests used
            // for the labels: a covered box gives true, so setBox gets false and shows it.
            RecallCovers::setBox(m_main, i, !RecallCovers::boxCovered(m_main, i), false);
        }
        m_main.setSentence(i);
        m_main.lesson().ShowCurrentSentence();
        // In exercise 1 the English is in the open, so a click on it plays the row; in 2 and 3 the
        // click has toggled the cover and only selects the sentence.
        if (mode == 1)
            playRow(i);
    }
    // The right button's word pick belongs to the word under the cursor.
    m_main.form2().SetFoc();
}

void TextRecallMouse::Text2_MouseMove(int i)
{
    const int mode = clickMode();
    // Exercise 2 and an unknown mode both give 2. This is set before hoverReading, which may start
    // playing the row.
    m_main.lesson().ViewMode = (mode == 1 || mode == 3) ? 1 : 2;
    hoverReading(i);
}

// --- The English label behind the box ------------------------------------------------------

void TextRecallMouse::EnglishTextLabel_MouseDown(int)
{
    const int mode = clickMode();
    if (mode == 2 || mode == 3)
        pressSound();
}

void TextRecallMouse::EnglishTextLabel_MouseUp(int i)
{
    const int mode = clickMode();
    if (mode == 2 || mode == 3) {
        m_main.setSentence(i);
        releaseSound();
        // Shown becomes covered and the reverse. The mouse pointer is left as the last cover pass
        // set it.
        RecallCovers::setEnglishLabel(m_main, i, RecallCovers::englishLabelShown(m_main, i), false);
        m_main.lesson().ShowCurrentSentence();
    }
    m_main.form2().SetFoc();
}

void TextRecallMouse::EnglishTextLabel_DblClick(int i)
{
    // The message opens only while this setting is exactly "0".
    if (m_main.fulltext().AllChineseCheck != u"0")
        return;
    m_main.playback().VoicePause();
    // The text comes from the label's caption, so the translation is readable here even while the
    // line is covered. open() returns at once, so the box is made on the heap and deletes itself
    // when closed.
    auto *box = new QMessageBox(QMessageBox::Information, QStringLiteral("中文"),
                                m_main.lesson().opener().rows().ChineseTextLabel(i).caption(), QMessageBox::Ok, &m_main);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setObjectName(QStringLiteral("ChineseMessage"));
    box->open();
}

// --- The Chinese line and its pad ----------------------------------------------------------

void TextRecallMouse::ChineseTextLabel_MouseDown(int)
{
    const int mode = clickMode();
    if (mode == 1 || mode == 3)
        pressSound();
}

void TextRecallMouse::ChineseTextLabel_MouseUp(int i)
{
    // The word card is hidden in every mode, also when the click toggles nothing.
    hideWordCard();
    const int mode = clickMode();
    if (mode == 1 || mode == 3) {
        releaseSound();
        m_main.setSentence(i);
        m_main.lesson().ShowCurrentSentence();
        m_main.playback().VoicePause();
        toggleChinese(i);
    }
    m_main.form2().SetFoc();
}

void TextRecallMouse::ChinesePointLabel_MouseUp(int i)
{
    // The line's release does the toggling; the pad then also stops the timer that moving over it
    // started and ends the hold, so the next move can start the timer again.
    ChineseTextLabel_MouseUp(i);
    m_main.Timer25(26).setEnabled(false);
    m_main.chrome().mouse().WordCardHold() = false;
}

void TextRecallMouse::ChineseTextLabel_MouseMove(int i)
{
    // Only the reading depends on the exercise; the word and key flags below are cleared on every
    // move.
    hoverReading(i);
    m_main.SenSetWord = false;
    m_main.AllSetWord = false;
    m_main.form2().modeSwitch().CtrlDown = false;
    m_main.form2().modeSwitch().ShiftDown = false;
}

void TextRecallMouse::ChinesePointLabel_MouseMove(int i)
{
    hoverReading(i);
    // While the card is held, moving over the pad doesn't start the timer.
    if (!m_main.chrome().mouse().WordCardHold())
        m_main.Timer25(26).setEnabled(true);
}

// --- The list background and the option menu ----------------------------------------------

void TextRecallMouse::MainPicture_Click()
{
    hideWordCard();
    m_main.form2().SetFoc();
    m_main.playback().deferred().WordEditMode = false;
}

void TextRecallMouse::MainPicture_MouseDown(Qt::MouseButton button)
{
    if (button == Qt::LeftButton)
        m_main.playback().VoicePause();
    else if (button == Qt::RightButton)
        OptionMenu();
    // After a right press this runs once the menu has closed, because exec blocks until then.
    m_main.form2().SetFoc();
}

void TextRecallMouse::OptionMenu()
{
    if (QMenu *menu = m_main.form2().Yl)
        menu->exec(QCursor::pos());
    // Runs even without a menu, and puts the marks right if the menu was closed without a choice.
    RSWChecks();
}

void TextRecallMouse::RSWChecks()
{
    Form2 &menus = m_main.form2();
    // Item numbers differ from mode numbers: RSW_Click starts exercise "2" from item 0, "1" from
    // item 1 and "3" from item 2. A result outside 0 to 2 leaves all three items unchecked.
    const int item = RecallRules::checkedCoverItem(m_main.exercises().ClickMode);
    for (int i = 0; i <= 2; ++i)
        menus.RSW(i).setChecked(i == item);
}
