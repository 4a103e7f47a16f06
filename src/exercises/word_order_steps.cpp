// WordOrderDictation: the restart and the word steps, the whole-sentence hint, the panel's
// buttons with their hold repeats, and the panel's own clicks.
#include "exercises/word_order_dictation.h"

#include "app/form1.h"
#include "data/slot_names.h"
#include "exercises/exercises.h"
#include "exercises/hint_box.h"
#include "exercises/prompt_frame.h"
#include "exercises/tip_place.h"
#include "exercises/typing_box_size.h"
#include "exercises/word_order_rules.h"
#include "fulltext/fulltext.h"
#include "fulltext/fulltext_mouse.h"
#include "lesson/lesson_opener.h"
#include "lesson/lesson_view.h"
#include "lesson/sentence_show.h"
#include "lesson/study_panels.h"
#include "modes/form2.h"
#include "platform/drawn_icons.h"
#include "platform/effect_sound.h"
#include "platform/image_button.h"
#include "platform/program_folder.h"
#include "playback/deferred_timers.h"
#include "playback/deferred_widgets.h"
#include "playback/playback.h"
#include "playback/repeat_loop.h"
#include "window/panel_mouse.h"
#include "window/window_chrome.h"
#include "words/words.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QSet>

namespace {

// Hands the typing box's typed characters and clicks, and the panel's own clicks, to the
// dictation before the widgets act on them.
class WordOrderEvents : public QObject
{
public:
    // The filter is made a child of the panel, so Qt deletes it with the panel and wire() need not
    // keep a pointer to it.
    WordOrderEvents(WordOrderDictation &dictation, QLineEdit *box, QWidget *panel)
        : QObject(panel), m_dictation(dictation), m_box(box), m_panel(panel)
    {
        box->installEventFilter(this);
        panel->installEventFilter(this);
        // The pointer over the panel and its labels, which come and go with the sentences.
        panel->setMouseTracking(true);
        // These are the children that exist now; labels made later reach watchMoves() through the
        // ChildPolished event below.
        for (QObject *child : panel->children())
            watchMoves(child);
    }

protected:
    // Returning true stops the event. That happens for a button-free move over a word label and
    // for a character WriteWordText_KeyPress() has used up itself, "=" or "\"; other events go on
    // to the widget after the dictation has seen them.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // ChildPolished and not ChildAdded: when a child is added its constructor may still be
        // running, and the qobject_cast in watchMoves() would not yet see a QLabel.
        if (watched == m_panel && event->type() == QEvent::ChildPolished)
            watchMoves(static_cast<QChildEvent *>(event)->child());
        // A move with a button held matches no branch here and passes through, so dragging neither
        // starts nor hides hover tips.
        if (event->type() == QEvent::MouseMove && !static_cast<QMouseEvent *>(event)->buttons()) {
            // A word label's move is its own; other labels pass theirs on to the panel.
            if (const int i = m_dictation.wordLabelIndex(watched)) {
                // Word labels count from 1, so wordLabelIndex() can use 0 for "not a word label"
                // and the test above needs no further check.
                m_dictation.WriteWordLabel_MouseMove(i);
                return true;
            }
            if (watched == m_panel)
                m_dictation.WriteWordModePicture_MouseMove();
            return false;
        }
        if (watched == m_box && event->type() == QEvent::KeyPress) {
            const auto *key = static_cast<QKeyEvent *>(event);
            const QString text = key->text();
            // Backspace, Enter and the arrow keys give no printable text, and Ctrl combinations
            // are left to their shortcuts. Text committed by an input method is no key press with
            // that text; it is seen through textChanged instead.
            if (text.size() == 1 && text.at(0).isPrint() && !(key->modifiers() & Qt::ControlModifier))
                return !m_dictation.WriteWordText_KeyPress(text.at(0));
        } else if (watched == m_box && event->type() == QEvent::MouseButtonRelease) {
            m_dictation.WriteWordText_MouseUp(static_cast<QMouseEvent *>(event)->button());
        } else if (watched == m_panel && event->type() == QEvent::MouseButtonPress) {
            // Only a press on the panel's own area pauses or opens the menu; the labels on
            // it act on their release.
            const auto *mouse = static_cast<QMouseEvent *>(event);
            m_pressed = mouse->button() == Qt::LeftButton;
            // A press that a label ignores is offered to its parent with the position mapped to
            // the panel, so childAt() still tells a press on a label from one on the empty area.
            if (!m_panel->childAt(mouse->position().toPoint()))
                m_dictation.WriteWordModePicture_MouseDown(mouse->button());
        } else if (watched == m_panel && event->type() == QEvent::MouseButtonRelease) {
            // Labels pass their clicks on to the panel: a word, the Chinese line, or the
            // panel's empty area.
            const auto *mouse = static_cast<QMouseEvent *>(event);
            const QPoint pos = mouse->position().toPoint();
            QWidget *child = m_panel->childAt(pos);
            // A click on the empty area needs a left press that reached the panel before. The
            // rect() test is needed because childAt() is also null for a release outside the
            // panel, after the pointer was dragged away.
            if (!child && m_pressed && mouse->button() == Qt::LeftButton && m_panel->rect().contains(pos))
                m_dictation.WriteWordModePicture_Click();
            else if (child)
                m_dictation.panelChildMouseUp(child, mouse->button());
            m_pressed = false;
        }
        return false;
    }

private:
    void watchMoves(QObject *child)
    {
        // Null for the typing box, the buttons and other children that are no labels; these are
        // left alone.
        auto *label = qobject_cast<QLabel *>(child);
        if (!label || m_watched.contains(label))
            return;
        m_watched.insert(label);
        // Without tracking, Qt delivers moves to a widget only while a button is down, and the
        // hover handling would see none.
        label->setMouseTracking(true);
        label->installEventFilter(this);
    }
    WordOrderDictation &m_dictation;
    QLineEdit *m_box;
    QWidget *m_panel;
    QSet<QObject *> m_watched;
    // True from a left press that reached the panel until the next release there.
    bool m_pressed = false;
};

} // namespace

// Connects the widgets to the dictation and prepares its prompts. It takes effect once: a second
// run would connect the signals again, and one key or click would then be handled twice.
void WordOrderDictation::wire()
{
    if (m_wired)
        return;
    m_wired = true;
    StudyPanels &p = main.lesson().panels();
    TypingBoxSize::standInRow(*box());
    // textChanged, unlike textEdited, also fires for text set by code, so letters put in by
    // fillOneLetter() go through the same check as typed ones.
    QObject::connect(box(), &QLineEdit::textChanged, this, [this] { WriteWordText_Change(); });
    new WordOrderEvents(*this, box(), p.WriteWordModePicture);
    static const char16_t *const tips[10] = {
        u"快捷键：Home",          u"快捷键：PageUp或方向键上", u"快捷键：PageDown或方向键下", u"快捷键：F9",
        u"快捷键：F8或右方向键", u"快捷键：F8或右方向键",     u"快捷键：F7或左方向键",       u"快捷键：F6",
        u"快捷键：F12",           u"快捷键：PageUp或方向键上",
    };
    // The ten tips follow the button indexes, which are also the case numbers in
    // WriteCommand_MouseDown() and WriteCommand_MouseUp(). The lambdas take i by value because
    // they run long after the loop has ended.
    for (int i = 0; i <= 9; ++i) {
        ImageButton &b = button(i);
        b.setToolTip(QString::fromUtf16(tips[i]));
        QObject::connect(&b, &ImageButton::mouseDown, this,
                         [this, i](Qt::MouseButton mouse, Qt::KeyboardModifiers, QPoint) { WriteCommand_MouseDown(i, mouse); });
        QObject::connect(&b, &ImageButton::mouseUp, this,
                         [this, i](Qt::MouseButton mouse, Qt::KeyboardModifiers, QPoint) { WriteCommand_MouseUp(i, mouse); });
    }
    // The first-sentence button points at its tip for a while.
    QObject::connect(&button(0), &ImageButton::mouseEnter, this, [this] { TipPlace::showEndTip(main); });
    // Holding the back button works in two stages: the press starts Timer16, its tick starts
    // Timer17, and the ticks of Timer17 step back word by word.
    QObject::connect(&Timer16, &VbTimer::Timer, this, [this] { Timer17.setEnabled(true); });
    QObject::connect(&Timer17, &VbTimer::Timer, this, [this] { Timer17_Timer(); });

    // The completion prompt's text stands in its panel.
    QLabel &prompt = main.Label1(72);
    prompt.setParent(&main.Picture7(5));
    prompt.setStyleSheet(QStringLiteral("color: #b35900;"));
    PromptFrame::attach(main.Picture7(5), 15);

    // The rewrite icon at the top of its box beside a completed word: a click empties the
    // box for the word to be written again.
    QLabel &rewrite = main.lesson().opener().IconImage(23);
    // setParent() hides a widget even if it was visible, hence the show() at the end of this
    // block; the same holds for Label1(82) further down.
    rewrite.setParent(&main.Picture7(37));
    rewrite.setPixmap(DrawnIcons::tick(15));
    rewrite.setGeometry(0, 0, 15, 15);
    rewrite.setAccessibleName(QStringLiteral("重写"));
    rewrite.show();

    // The continue prompt beside a completed word shows its text Label1(82), which its
    // keys and clicks reword, in place of its design caption, on the pale back of the
    // other tips: drawn on the row it stands on, its words lay over the next blanks'
    // underlines.
    QWidget &goOn = main.Picture7(38);
    // findChildren() returns a list of its own, so deleting a caption does not disturb the loop.
    // Label1(82) is skipped because it may already stand in this panel.
    for (QLabel *caption : goOn.findChildren<QLabel *>(Qt::FindDirectChildrenOnly)) {
        if (caption == &main.Label1(82))
            continue;
        // Only an empty Label1(82) takes over a caption's text; this must come before the delete,
        // which takes the text with it.
        if (main.Label1(82).text().isEmpty())
            main.Label1(82).setText(caption->text());
        delete caption;
    }
    QLabel &text = main.Label1(82);
    text.setParent(&goOn);
    text.setStyleSheet(QStringLiteral("color: #b35900;"));
    // The label must have its final size before the panel is sized, since the resize below reads
    // its width and height.
    text.adjustSize();
    text.move(p.px(45), p.px(30));
    text.show();
    // A child widget does not paint its palette's Window colour by itself; without this the row
    // would show through the prompt.
    goOn.setAutoFillBackground(true);
    QPalette back = goOn.palette();
    back.setColor(QPalette::Window, QColor(255, 255, 225));
    goOn.setPalette(back);
    // The text stands 45 from the left and 30 from the top, so 145 leaves 100 to its right and 60
    // leaves 30 below it. The key and click handlers of the typing box use the same 145 when they
    // reword the text.
    goOn.resize(text.width() + p.px(145), text.height() + p.px(60));
    PromptFrame::attach(goOn, 23);
}

// Starts the sentence again from its first word, with the counts, the hints and the score as at
// the beginning.
void WordOrderDictation::WriteToRest()
{
    Exercises &ex = main.exercises();
    StudyPanels &p = main.lesson().panels();
    SentenceShow &show = main.lesson().show();
    // The list of wrong words: WordCheck() appends the word's index and another "*" for each wrong
    // try, so the list has to begin with a star.
    main.Label1(89).setText(QStringLiteral("*"));
    show.CurrentWriteCount = 0;
    for (int i = 1; i <= show.SenWordCount; ++i) {
        if (isSlot(i)) {
            hideWord(i);
        } else if (QLabel *label = p.WriteWordLabel.at(i)) {
            // Words that are no slots are printed, not written: they stand in black and without an
            // underline.
            setForeColor(*label, Qt::black);
            p.WriteWordLine(i).hide();
        }
    }
    show.CueStep = 0;
    // The index must stand before word 1 when WriteWordAdvance() is called below.
    ex.WriteWordIndex = 0;
    show.LastWord.clear();
    box()->show();
    showLevelTip();
    main.form2().SetFoc();
    WriteWordAdvance();
    ex.WordCueVisible = false;
    main.words().WordCardShown = false;
    box()->clear();
    ex.WriteFillCount = 0;
    setFillEnabled(true);
    setBackEnabled(false);
    button(4).hide();
    ex.WriteCommand4Shown = false;
    // These labels hold the values themselves: WordCheck() reads the wrong count and the score
    // back from their text, adds or subtracts and writes the result, so both must restart as plain
    // numbers.
    for (const char *name : {"WrongCountLabel", "NextCueCountLabel", "WordCueCountLabel"})
        if (QLabel *label = p.label(QString::fromLatin1(name)))
            label->setText(QStringLiteral("0"));
    score()->setText(QStringLiteral("100"));
    main.playback().SenPlaySound();
    if (QWidget *answer = p.control(QStringLiteral("Text1(2)")))
        answer->hide();
}

// Goes back in two stages: a box with text in it is only emptied and the word stays; with an empty
// box the previous slot is opened again. A held button therefore spends its first step on clearing
// a half-typed word.
void WordOrderDictation::WritWordBack()
{
    Exercises &ex = main.exercises();
    StudyPanels &p = main.lesson().panels();
    const int first = firstSlot();
    if (!box()->text().isEmpty()) {
        box()->clear();
        main.form2().SetFoc();
        ex.WriteFillCount = 0;
        main.exercises().WordDoneCount = 0;
        // At the first word an empty box leaves nothing more to take back.
        if (ex.WriteWordIndex == first)
            setBackEnabled(false);
        return;
    }

    ex.wnt = 0;
    ex.WordCueVisible = false;
    m_gap = {};
    setFillEnabled(true);
    if (!main.Picture7(5).isHidden()) {
        // Balances the first decrement of the loop below, so that the search begins at the current
        // index itself. With the index at 7 it becomes 8 and the loop looks at 7 first, which
        // reopens the last word instead of the one before it.
        ex.WriteWordIndex += 1;
        main.Picture7(5).hide();
    }
    // Passes over printed words: from 5, with 4 printed and 3 a slot, it stops at 3. With no slot
    // before the index it ends at 0, which the next check turns into the first slot.
    do {
        ex.WriteWordIndex -= 1;
    } while (ex.WriteWordIndex > 0 && !isSlot(ex.WriteWordIndex));
    if (ex.WriteWordIndex < 1)
        ex.WriteWordIndex = first; // a back step never runs past the first word
    // The step can also run in another study mode; the level tip, Timer25(48) and the current word
    // are then left alone.
    const bool own = main.mode() == StudyMode::WordOrderDictation;
    hideWord(ex.WriteWordIndex);
    placeBox(ex.WriteWordIndex);
    box()->show();
    box()->setFocus();
    if (own) {
        main.Timer25(48).setEnabled(true);
        showLevelTip();
    }
    // The answer field copies the box's geometry, so this has to follow placeBox().
    if (QWidget *answer = p.control(QStringLiteral("Text1(2)")))
        answer->setGeometry(box()->geometry());
    setBackEnabled(ex.WriteWordIndex > first);
    box()->clear();
    ex.WriteFillCount = 0;
    // During a held repeat Timer20 is not started at every step; Timer17_Timer() starts it when
    // the repeat ends. WriteCommand_MouseUp() clears the flag before its own step, so a step made
    // on the release starts it here.
    if (!main.playback().deferred().WordStepHeld)
        ex.Timer20.setEnabled(true);
    playEffect(u"\\SETTING\\Sound\\WordRight.wav");
    if (own) {
        main.playback().deferred().CueWordIndex = ex.WriteWordIndex;
        Words &words = main.words();
        words.setCurrentWord(ex.WriteWordIndex, currentHeadword());
        words.TokenHeadword = words.CurrentWord;
    }
    // Back from a complete sentence: the go-on button gives way to the fill button again.
    const bool show4 = ex.WriteTestMode == 1 || !button(5).isOwnEnabled();
    button(4).setVisible(show4);
    ex.WriteCommand4Shown = show4;
}

// Leaves the current word without looking at what was typed and without a charge; it serves the
// fill settings other than letter (0) and word (1).
void WordOrderDictation::WritWordNext()
{
    Exercises &ex = main.exercises();
    ex.WordCueVisible = false;
    setBackEnabled(true);
    playEffect(u"\\SETTING\\Sound\\WordRight.wav");
    WriteWordAdvance();
    box()->clear();
    ex.WriteFillCount = 0;
}

// Shows the whole sentence as a pale model. The labels of unwritten words already hold their text,
// painted in the background colour, so changing the text colour to grey is enough to reveal them.
// ReturnWrite() is the reverse.
void WordOrderDictation::WriteCueMode()
{
    Exercises &ex = main.exercises();
    StudyPanels &p = main.lesson().panels();
    SetShowEnglish();
    const QColor area = p.AllWordTextPicture ? backColor(*p.AllWordTextPicture) : QColor(Qt::white);
    for (int i = 1; i <= main.lesson().show().SenWordCount; ++i)
        if (isHiddenSlot(i))
            if (QLabel *label = p.WriteWordLabel.at(i)) {
                setForeColor(*label, QColor(192, 192, 192));
                setBackColor(*label, area);
            }
    box()->hide();
    ex.Form26Shown = false;
    if (auto *answer = qobject_cast<QLineEdit *>(p.control(QStringLiteral("Text1(2)")))) {
        if (const QLabel *model = p.SenWordLabel.at(0))
            answer->setFont(model->font());
        answer->setStyleSheet(QStringLiteral("color: rgb(192, 192, 192);"));
        answer->setText(currentWord());
        answer->show();
        answer->raise();
        answer->setFocus();
        // setText() leaves the cursor at the end; it goes to the start so that typing begins at
        // the first letter.
        answer->setCursorPosition(0);
    }
}

// Ends the view opened by WriteCueMode(): the answer field gives way to the typing box, and words
// still hidden get text and background in the same colour again. Words already written are not
// hidden slots and keep their look.
void WordOrderDictation::ReturnWrite()
{
    StudyPanels &p = main.lesson().panels();
    if (QWidget *answer = p.control(QStringLiteral("Text1(2)")))
        answer->hide();
    box()->show();
    showLevelTip();
    main.form2().SetFoc();
    const QColor area = p.AllWordTextPicture ? backColor(*p.AllWordTextPicture) : QColor(Qt::white);
    for (int i = 1; i <= main.lesson().show().SenWordCount; ++i)
        if (isHiddenSlot(i))
            if (QLabel *label = p.WriteWordLabel.at(i)) {
                setForeColor(*label, area);
                setBackColor(*label, area);
            }
}

// At the last sentence this does the same as the first-sentence button, index 0.
void WordOrderDictation::goOn()
{
    RepeatLoop &loop = main.playback().loop();
    if (hasNext())
        loop.SenNextCommand_Click();
    else
        loop.SenBegainCommand_Click();
}

// The press mainly starts the hold timers and notes the means of input; the buttons do their work
// in WriteCommand_MouseUp().
void WordOrderDictation::WriteCommand_MouseDown(int index, Qt::MouseButton mouse)
{
    Exercises &ex = main.exercises();
    DeferredActions &deferred = main.playback().deferred();
    main.words().WordCardShown = false;
    deferred.WordStepHeld = false;
    if (index == 3 && mouse == Qt::RightButton && !main.playback().backupEngine())
        popupMenu(main.form2().RightMenu);
    switch (index) {
    case 5:
        main.Timer25(31).setEnabled(true);
        // Noted on the press, so it is in place before the release, or a hold timer, fills
        // anything: 1 for this button, 3 for the hint button.
        ex.FinishPromptMode = 1;
        break;
    case 6: Timer16.setEnabled(true); break;
    case 4: main.Timer25(8).setEnabled(true); break;
    case 7:
        main.Timer25(0).setEnabled(true);
        ex.FinishPromptMode = 3;
        break;
    default: break;
    }
}

// Carries out the button's action. Cases 0 to 3 break and reach the focus step at the end; the
// others return and see to the focus, where they need it, themselves.
void WordOrderDictation::WriteCommand_MouseUp(int index, Qt::MouseButton mouse)
{
    Exercises &ex = main.exercises();
    StudyPanels &p = main.lesson().panels();
    RepeatLoop &loop = main.playback().loop();
    // The whole-sentence view is closed before the switch, so the action finds the typing box
    // shown and the unwritten words hidden again.
    if (QWidget *answer = p.control(QStringLiteral("Text1(2)")); answer && !answer->isHidden())
        ReturnWrite();
    main.Picture7(26).hide();
    main.Picture7(43).hide();
    main.playback().deferred().WordStepHeld = false;
    const bool own = main.mode() == StudyMode::WordOrderDictation;
    switch (index) {
    case 0: loop.SenBegainCommand_Click(); break;
    case 1:
        // WA_ForceDisabled is set when the button itself was disabled; isEnabled() would also be
        // false when merely a parent is disabled.
        if (loop.SenBackCommand() && !loop.SenBackCommand()->testAttribute(Qt::WA_ForceDisabled))
            loop.SenBackCommand_Click();
        break;
    case 2:
        if (hasNext())
            loop.SenNextCommand_Click();
        break;
    case 3: main.playback().SenPlayCommand_Click(); break;
    case 5:
        // One fill by the fill setting; in test mode the letter fill refuses, the word
        // fill fills and accepts as in practice.
        setBackEnabled(true);
        main.Picture7(33).show();
        if (ex.FillModeIndex == 0)
            ex.LetterFill();
        else if (ex.FillModeIndex == 1)
            ex.WordFill();
        else
            WritWordNext();
        // The press started Timer25(31); with both timers stopped, nothing goes on filling after
        // the release.
        main.Timer25(31).setEnabled(false);
        main.Timer25(32).setEnabled(false);
        return;
    case 6:
        main.Picture7(33).show();
        // The release makes a step of its own. A click too short for Timer16 to tick thus goes
        // back once, and a longer hold adds this step to those of Timer17.
        WritWordBack();
        Timer16.setEnabled(false);
        Timer17.setEnabled(false);
        return;
    case 7:
        main.Timer25(0).setEnabled(false);
        if (mouse == Qt::LeftButton)
            hintButtonRelease();
        else if (mouse == Qt::RightButton)
            ex.PlaceCueBox();
        return;
    case 8: WriteToRest(); return;
    case 9:
        ex.SetFristCue();
        main.form2().SetFoc();
        return;
    default: return;
    }
    if (own && !box()->isHidden())
        main.form2().SetFoc();
}

// While the completion prompt is up the button means "continue", and in test mode it then does
// nothing. Otherwise it gives the next hint for the current word, whose index must be set before
// NextCueStep().
void WordOrderDictation::hintButtonRelease()
{
    Exercises &ex = main.exercises();
    hintButtonTip();
    if (!main.Picture7(5).isHidden()) {
        if (ex.WriteTestMode != 1)
            goOn();
    } else {
        main.playback().deferred().CueWordIndex = ex.WriteWordIndex;
        ex.NextCueStep();
        ex.CueFractionDown();
    }
    if (main.mode() == StudyMode::WordOrderDictation && !box()->isHidden())
        main.form2().SetFoc();
}

void WordOrderDictation::hintButtonTip()
{
    // During the first starts, until three words were finished through the ordered hints.
    Exercises &ex = main.exercises();
    // The tip appears for a StartCount up to 4 and a CueRunCount up to 2; reaching either limit
    // ends it.
    if (main.StartCount >= 5 || ex.hints().CueRunCount >= 3)
        return;
    StudyPanels &p = main.lesson().panels();
    QLabel &text = main.Label1(91);
    text.setText(ex.WriteTestMode == 1 ? QStringLiteral("连续点击顺序提示")
                                       : QStringLiteral("连续点击顺序提示，提示完成后进入下一词"));
    text.adjustSize();
    QWidget &tip = main.Picture7(32);
    tip.resize(text.width() + p.px(180), tip.height());
    tip.setAccessibleName(text.text());
    // At the button's left edge, just over it.
    const ImageButton &hint = button(7);
    // The tip's lower edge ends p.px(30) above the button. With the button at y 200, a tip 40 high
    // and p.px(30) equal to 2, its top is at 158. WriteWordModePicture_MouseMove() hides it again.
    tip.move(hint.x(), hint.y() - tip.height() - p.px(30));
    tip.show();
    tip.raise();
}

// One tick of the held back button. The flag is set before the step so that WritWordBack() leaves
// Timer20 alone; once button 6 is disabled the timer stops itself and does what the held steps
// left out.
void WordOrderDictation::Timer17_Timer()
{
    DeferredActions &deferred = main.playback().deferred();
    if (button(6).isOwnEnabled()) {
        deferred.WordStepHeld = true;
        WritWordBack();
        return;
    }
    deferred.WordStepHeld = false;
    Timer17.setEnabled(false);
    main.exercises().Timer20.setEnabled(true);
    main.exercises().wnt = 0;
}

void WordOrderDictation::WriteWordModePicture_Click()
{
    Exercises &ex = main.exercises();
    // While a word card is shown, the click merely closes it and the sentence stays. The flag must
    // be read here, before it is cleared below.
    if (!main.words().WordCardShown && !main.Picture7(5).isHidden())
        goOn();
    ex.WordCueVisible = false;
    main.Picture7(26).hide();
    main.Picture7(43).hide();
    if (!box()->isHidden())
        main.form2().SetFoc();
    main.words().WordCardShown = false;
    main.chrome().mouse().WordCardHold() = false;
}

void WordOrderDictation::panelChildMouseUp(QWidget *child, Qt::MouseButton mouse)
{
    StudyPanels &p = main.lesson().panels();
    if (child == p.WriteWordChineseLabel()) {
        // The Chinese line gives way to its cover until the cover is clicked.
        p.WriteWordChineseLabel()->hide();
        main.Label1(115).show();
        return;
    }
    // The search ends at SenWordCount, so a label beyond the current sentence's words is ignored.
    for (int i = 1; i <= main.lesson().show().SenWordCount; ++i)
        if (child == p.WriteWordLabel.at(i)) {
            WriteWordLabel_MouseUp(i, mouse);
            return;
        }
}

void WordOrderDictation::WriteWordLabel_MouseUp(int i, Qt::MouseButton button)
{
    Exercises &ex = main.exercises();
    Words &words = main.words();
    // Set for an unwritten word too; only the lookup and reading below are kept from it.
    main.playback().deferred().SenCurrentWord = i;
    ex.WordCueVisible = false;
    words.WordCardShown = false;
    // A written word acts as a word of the sentence row: with Ctrl the right button toggles
    // its new-word mark and the left one the sentence's key mark, with Shift the sentence
    // goes to the notebook; then it is looked up and read. A word still to write stays a
    // secret.
    if (isSlot(i) && !isHiddenSlot(i)) {
        main.playback().deferred().CueWordIndex = i;
        main.fulltext().mouse().WordAction(i, button == Qt::RightButton);
    }
    // Stops the hover timer a move over the label may have started, so it does not fire after the
    // click.
    main.Timer25(26).setEnabled(false);
    main.chrome().mouse().WordCardHold() = false;
}

void WordOrderDictation::WriteWordLabel_MouseMove(int i)
{
    QWidget &tip = main.Picture7(17);
    // While Timer25(7) runs, the tip stays in spite of the move.
    if (!tip.isHidden() && !main.Timer25(7).enabled())
        tip.hide();
    const QLabel *label = main.lesson().panels().WriteWordLabel.at(i);
    const QString caption = label ? label->text() : QString();
    // An empty caption counts as a letter. "Apple" gives "a" and passes the test below; "," or "7"
    // does not, so marks and numbers start no hover timer.
    const QChar first = caption.isEmpty() ? u'a' : caption.front().toLower();
    int &hover = main.exercises().HoverLabelIndex;
    // The comparison with the last label starts the timer on entering a label and not again on
    // each move within it. `hover` is a reference to the shared index, so it may be updated only
    // after this test.
    if (!main.chrome().mouse().WordCardHold() && i != hover && first >= u'a' && first <= u'z')
        main.Timer25(26).setEnabled(true);
    hover = i;
}

int WordOrderDictation::wordLabelIndex(const QObject *label) const
{
    const ControlArray<QLabel> &words = main.lesson().panels().WriteWordLabel;
    // The null check matters because the array can hold empty places, which a null `label` would
    // otherwise match.
    for (int i = 1; i <= main.lesson().show().SenWordCount; ++i)
        if (label && label == words.at(i))
            return i;
    return 0;
}

void WordOrderDictation::WriteWordModePicture_MouseMove()
{
    main.playback().deferred().ski = false; // WordHoldFlag
    if (!main.Picture7(32).isHidden())
        main.Picture7(32).hide();
    QWidget &tip = main.Picture7(17);
    if (!tip.isHidden() && !main.Timer25(7).enabled())
        tip.hide();
    // The typing check sets the hold while a completed word waits in the box, so moving over the
    // panel then starts no hover timer.
    if (!main.chrome().mouse().WordCardHold())
        main.Timer25(26).setEnabled(true);
}

// The left press pauses at once; going on to another sentence waits for the release, in
// WriteWordModePicture_Click().
void WordOrderDictation::WriteWordModePicture_MouseDown(Qt::MouseButton mouse)
{
    if (mouse == Qt::LeftButton)
        main.playback().VoicePause();
    else if (mouse == Qt::RightButton)
        popupMenu(main.form2().WriteSet);
    main.form2().SetFoc();
}
