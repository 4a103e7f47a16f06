// RecallPanel: the panel's controls, the reset and help line, the prompt box, the command
// and navigation buttons, and the items of the menu "句子回想设置".
#include "exercises/recall_panel.h"

#include "app/form1.h"
#include "data/slot_names.h"
#include "exercises/exercises.h"
#include "fulltext/fulltext.h"
#include "fulltext/fulltext_mouse.h"
#include "lesson/lesson_view.h"
#include "lesson/sentence_show.h"
#include "lesson/study_panels.h"
#include "modes/form2.h"
#include "modes/menu_array.h"
#include "platform/image_button.h"
#include "platform/mouse_relay.h"
#include "platform/notice_box.h"
#include "playback/deferred_timers.h"
#include "playback/deferred_widgets.h"
#include "playback/playback.h"
#include "playback/repeat_loop.h"
#include "scores/scores.h"
#include "window/panel_mouse.h"
#include "window/window_chrome.h"
#include "words/words.h"

#include <QAction>
#include <QCursor>
#include <QFrame>
#include <QLabel>
#include <QMenu>

RecallPanel &Exercises::recall()
{
    // Its controls are its panel's: reaching it makes the panel and brings it up to date.
    m_main.lesson().panels().ready(StudyMode::ListeningRecall);
    // Made on the first call and kept, so later calls reach the same panel with its click and
    // hover state.
    if (!m_recall)
        m_recall = std::make_shared<RecallPanel>(m_main);
    return *m_recall;
}

void Exercises::ClickModeRest() { recall().ClickModeRest(); }
void Exercises::ClickText() { recall().ClickText(); }

RecallPanel::RecallPanel(Form1 &main)
    : main(main)
{
}

int RecallPanel::tw(double twips) const
{
    return main.tw(twips * main.DpiRatio);
}

// Returns a reference into the deferred actions, so assigning to it changes the flag there; the
// panel keeps no copy.
bool &RecallPanel::RecallAllShown() const
{
    return main.playback().deferred().AllWordsShown;
}

bool &RecallPanel::cardKeep() const
{
    return main.chrome().mouse().WordCardHold();
}

QString RecallPanel::variantText() const
{
    return main.Slots.TM(Slot::RecallVariant);
}

// Read from Label1(220) on every call. mask() paints with this colour and isMasked() compares with
// it, so a change of that label's colour while words are covered would make them count as shown.
QColor RecallPanel::maskColour() const
{
    return backColor(main.Label1(220));
}

// The page colour makes an uncovered word blend with the text; white stands in while the page does
// not exist.
QColor RecallPanel::pageColour() const
{
    const QWidget *page = main.lesson().panels().AllWordTextPicture;
    return page ? backColor(*page) : QColor(Qt::white);
}

// Words count from 1. The limit is the sentence's word count, not the size of the label array,
// which can still hold labels made for a longer sentence. Callers must expect null.
QLabel *RecallPanel::word(int i) const
{
    return i >= 1 && i <= wordCount() ? main.lesson().panels().ClickWordLabel.at(i) : nullptr;
}

int RecallPanel::wordCount() const
{
    return main.lesson().show().SenWordCount;
}

// The cursor of the sentence panel's label tells a word from punctuation: a pointing hand means a
// word. Changing that cursor also changes what can be masked, clicked and looked up here.
bool RecallPanel::isWord(int i) const
{
    const QLabel *label = i >= 1 && i <= wordCount() ? main.lesson().panels().SenWordLabel.at(i) : nullptr;
    return label && label->cursor().shape() == Qt::PointingHandCursor;
}

// There is no separate list of covered words; the label's background colour is the state. Code
// that recolours a word label changes whether it counts as masked.
bool RecallPanel::isMasked(int i) const
{
    const QLabel *label = word(i);
    return label && backColor(*label) == maskColour();
}

// Compares the text with the label's own background instead of the mask colour, so it asks whether
// the word can be read at all.
bool RecallPanel::hiddenWord(int i) const
{
    const QLabel *label = word(i);
    return label && isWord(i) && label->palette().color(QPalette::WindowText) == backColor(*label);
}

bool RecallPanel::listenPanelShown() const
{
    // isHidden() looks at the choices' own state, so they count as shown even while a parent
    // widget is not on the screen.
    const QWidget *choices = main.lesson().panels().control(QStringLiteral("SoundChineseModePicture"));
    return choices && !choices->isHidden();
}

bool RecallPanel::cardShown() const
{
    return main.words().WordCardShown;
}

void RecallPanel::hideCard()
{
    main.words().WordCardShown = false;
}

// --- Wiring -------------------------------------------------------------------------------

void RecallPanel::wire()
{
    // A second run would connect the signals again and make each click act twice, which would
    // toggle a word back at once.
    if (m_wired)
        return;
    m_wired = true;
    StudyPanels &p = main.lesson().panels();
    QWidget *panel = p.ClickWordModePicture;

    // The frame round the word under the pointer; the mouse goes through it to the word.
    m_frame = new QFrame(panel);
    m_frame->setObjectName(QStringLiteral("ModeShape(31)"));
    m_frame->setFrameShape(QFrame::Box);
    // The brackets in the object name have to be escaped, or the style sheet would not parse them
    // as part of the name.
    m_frame->setStyleSheet(QStringLiteral("#ModeShape\\(31\\) { border: 1px solid #ff6600; background: transparent; }"));
    m_frame->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_frame->hide();

    // The prompt box holds its label and its border.
    QWidget &prompt = main.Picture7(57);
    prompt.setAutoFillBackground(true);
    QLabel &text = main.Label1(261);
    // Giving a widget a new parent hides it, hence the show() below.
    text.setParent(&prompt);
    text.setStyleSheet(QStringLiteral("color: #b35900;"));
    text.move(tw(75), tw(45));
    text.show();
    m_promptFrame = new QFrame(&prompt);
    m_promptFrame->setObjectName(QStringLiteral("ModeShape(32)"));
    m_promptFrame->setStyleSheet(QStringLiteral("#ModeShape\\(32\\) { border: 1px solid #b35900; background: transparent; }"));
    m_promptFrame->setAttribute(Qt::WA_TransparentForMouseEvents);

    // The word labels, those made now and those made for longer sentences later.
    auto *words = new MouseRelay(this);
    m_words = words;
    ControlArray<QLabel> &labels = p.ClickWordLabel;
    for (int i = 1; i <= labels.UBound(); ++i)
        if (QLabel *label = labels.at(i))
            watchWord(*label, i);
    // The previous factory is captured while the new one is being built, before it is replaced, so
    // the call inside reaches the old one and not itself. Index 0 stays unwatched, as in the loop
    // above, since words begin at 1.
    labels.setFactory([this, make = labels.factory()](int index) {
        QLabel *label = make(index);
        if (index != 0)
            watchWord(*label, index);
        return label;
    });
    connect(words, &MouseRelay::MouseDown, this,
            [this](int i, Qt::MouseButton b, Qt::KeyboardModifiers, QPoint) { ClickWordLabel_MouseDown(i, b); });
    connect(words, &MouseRelay::MouseUp, this,
            [this](int i, Qt::MouseButton b, Qt::KeyboardModifiers, QPoint) { ClickWordLabel_MouseUp(i, b); });
    connect(words, &MouseRelay::DblClick, this, [this](int i) { ClickWordLabel_DblClick(i); });
    connect(words, &MouseRelay::MouseMove, this,
            [this](int i, Qt::MouseButtons, Qt::KeyboardModifiers, QPoint) { ClickWordLabel_MouseMove(i); });

    // The translation and the panel's own background.
    auto *relay = new MouseRelay(this);
    // Index 0 is the translation and 1 the panel itself; the handlers below tell them apart by it.
    relay->watch(p.ClickWordChineseLabel(), 0);
    relay->watch(panel, 1);
    p.ClickWordChineseLabel()->setCursor(Qt::PointingHandCursor);
    // A child that ignores a mouse event passes it on to the panel, so the position is checked for
    // a child beneath it. The rectangle test drops a release after the pointer was dragged out of
    // the panel.
    const auto background = [panel](QPoint pos) { return panel->rect().contains(pos) && !panel->childAt(pos); };
    connect(relay, &MouseRelay::Click, this, [this](int index) {
        if (index == 0)
            ClickWordChineseLabel_Click();
    });
    connect(relay, &MouseRelay::MouseDown, this,
            [this, background](int index, Qt::MouseButton b, Qt::KeyboardModifiers, QPoint pos) {
                if (index == 1 && background(pos))
                    ClickWordModePicture_MouseDown(b);
            });
    connect(relay, &MouseRelay::MouseUp, this,
            [this, background](int index, Qt::MouseButton b, Qt::KeyboardModifiers, QPoint pos) {
                // A left click on the background; a release a word label passed on is not one.
                if (index == 1 && b == Qt::LeftButton && background(pos))
                    ClickWordModePicture_Click();
            });
    connect(relay, &MouseRelay::MouseMove, this,
            [this, background](int index, Qt::MouseButtons, Qt::KeyboardModifiers, QPoint pos) {
                if (index == 1 && background(pos))
                    ClickWordModePicture_MouseMove();
            });

    // The command buttons and the navigation buttons.
    for (int i = 0; i <= 4; ++i) {
        // The number is captured by value, so each button keeps its own index after the loop has
        // ended.
        ImageButton &button = p.button(QStringLiteral("ClickWordModeCommand(%1)").arg(i));
        connect(&button, &ImageButton::clicked, this, [this, i] { ClickWordModeCommand_Click(i); });
        connect(&button, &ImageButton::mouseDown, this,
                [this, i](Qt::MouseButton b, Qt::KeyboardModifiers, QPoint) { ClickWordModeCommand_MouseDown(i, b); });
    }
    connect(&p.button(QStringLiteral("WordBackCommand")), &ImageButton::clicked, this, [this] { WordBackCommand_Click(); });
    connect(&p.button(QStringLiteral("WordNextCommand")), &ImageButton::clicked, this, [this] { WordNextCommand_Click(); });
    ImageButton &begin = p.button(QStringLiteral("WordBegainCommand"));
    connect(&begin, &ImageButton::clicked, this, [this] { WordBegainCommand_Click(); });
    // The tip back to the first sentence, as over the sentence panel's first-sentence button.
    connect(&begin, &ImageButton::mouseEnter, this, [this] { main.fulltext().mouse().SenBegainCommand_Enter(); });

    // Sets the help line for the stored variant at once, without waiting for a change of variant.
    ClickText();
}

void RecallPanel::watchWord(QLabel &label, int i)
{
    // wire() must have stored the relay in m_words before this runs. The index given here is the
    // one the mouse handlers receive.
    static_cast<MouseRelay *>(m_words)->watch(&label, i);
}

// --- Reset, help line, prompt -------------------------------------------------------------

void RecallPanel::ClickText()
{
    QLabel &line = main.Label1(41);
    line.setText(RecallRules::helpLine(variantText()));
    line.setAccessibleName(line.text());
    line.adjustSize();
}

// Hides the word by giving text and background the same colour. The label stays in place at its
// full size, so the line does not reflow and the label still gets the mouse. The underline marks
// the gap.
void RecallPanel::mask(int i)
{
    QLabel *label = word(i);
    if (!label)
        return;
    const QColor colour = maskColour();
    setBackColor(*label, colour);
    setForeColor(*label, colour);
    if (QFrame *line = main.lesson().panels().ClickWordLine.at(i))
        line->show();
    // Only shows the frame; it appears where frameAround() last put it, which for a click is done
    // on the press.
    if (m_frame) {
        m_frame->show();
        main.exercises().ModeShape31Visible = true;
    }
}

// The reverse of mask(): page colour behind black text, without underline or frame.
void RecallPanel::unmask(int i)
{
    QLabel *label = word(i);
    if (!label)
        return;
    setBackColor(*label, pageColour());
    setForeColor(*label, Qt::black);
    if (QFrame *line = main.lesson().panels().ClickWordLine.at(i))
        line->hide();
    hideFrame();
}

void RecallPanel::hideFrame()
{
    if (m_frame)
        m_frame->hide();
    main.exercises().ModeShape31Visible = false;
}

// Places the frame without showing it. With a gap of 2, a label at 100, 50 sized 60 by 20 gets a
// frame at 98, 48 sized 64 by 24. Raising it keeps neighbouring labels from covering its edge.
void RecallPanel::frameAround(int i)
{
    const QLabel *label = word(i);
    if (!label || !m_frame)
        return;
    const int gap = tw(30);
    m_frame->setGeometry(label->x() - gap, label->y() - gap, label->width() + 2 * gap, label->height() + 2 * gap);
    m_frame->raise();
}

// Covers the sentence again for a new attempt. Only words are covered; punctuation stays readable
// in black on the page colour, so the shape of the sentence can still be seen.
void RecallPanel::ClickModeRest()
{
    StudyPanels &p = main.lesson().panels();
    Exercises &ex = main.exercises();
    main.Picture7(57).hide();
    const QColor colour = maskColour();
    const QColor page = pageColour();
    for (int i = 1; i <= wordCount(); ++i) {
        QLabel *label = p.ClickWordLabel.at(i);
        if (!label)
            continue;
        const bool isWordToken = isWord(i);
        setBackColor(*label, isWordToken ? colour : page);
        setForeColor(*label, isWordToken ? colour : QColor(Qt::black));
        if (QFrame *line = p.ClickWordLine.at(i))
            line->setVisible(isWordToken);
    }
    // Cue step and last clicked word go back together, so the next right click opens a new hint
    // from its first cue instead of continuing an old one.
    main.lesson().show().CueStep = 0;
    main.lesson().show().LastWord.clear();
    ex.WordCueVisible = false;
    RecallLastClick = 0;
    // The translation is hidden only when the menu does not ask for it to stay; with the check at
    // 1 it is left as it is.
    if (ex.ClickChineseCheck == 0)
        setChineseShown(false);
    hideFrame();
}

// The label is fitted to its text first, because the box takes its size from it. The added 150 and
// 90 twips are twice the label's offsets of 75 and 45, which leaves equal margins on opposite
// sides.
void RecallPanel::showPrompt(const QString &text)
{
    QWidget &prompt = main.Picture7(57);
    QLabel &label = main.Label1(261);
    label.setText(text);
    label.setAccessibleName(text);
    label.adjustSize();
    prompt.resize(label.width() + tw(150), label.height() + tw(90));
    if (m_promptFrame)
        m_promptFrame->setGeometry(0, 0, prompt.width(), prompt.height());
    prompt.show();
    prompt.raise();
}

// 0 means that nothing is covered, which cannot be mistaken for a word as they count from 1. A
// sentence without words gives 0 too and so counts as fully shown.
int RecallPanel::firstMasked() const
{
    for (int i = 1; i <= wordCount(); ++i)
        if (isMasked(i))
            return i;
    return 0;
}

// To be called after a word has been covered or uncovered: it works the flag out afresh from the
// label colours and shows or hides the prompt to match.
void RecallPanel::allShownCheck()
{
    RecallAllShown() = firstMasked() == 0;
    if (RecallAllShown())
        showPrompt(RecallRules::allShownPrompt());
    else
        main.Picture7(57).hide();
}

void RecallPanel::wholeSentenceToggle()
{
    if (main.mode() != StudyMode::ListeningRecall)
        return;
    if (RecallAllShown()) {
        ClickModeRest();
        return;
    }
    for (int i = 1; i <= wordCount(); ++i)
        unmask(i);
    showPrompt(RecallRules::allShownPrompt());
}

// The translation and Label1(122) take turns: exactly one of them is set visible. Going through
// here keeps the two from showing together.
void RecallPanel::setChineseShown(bool shown)
{
    main.lesson().panels().ClickWordChineseLabel()->setVisible(shown);
    main.Label1(122).setVisible(!shown);
}

void RecallPanel::toggleChinese()
{
    setChineseShown(main.lesson().panels().ClickWordChineseLabel()->isHidden());
}

// The sentence panel's next button decides: where it is disabled, as after the last sentence, the
// lesson goes back to its beginning.
void RecallPanel::advance()
{
    RepeatLoop &loop = main.playback().loop();
    if (main.lesson().panels().button(QStringLiteral("SenNextCommand")).isOwnEnabled())
        loop.SenNextCommand_Click();
    else
        loop.SenBegainCommand_Click();
}

// --- The show-all cycle and the other buttons ---------------------------------------------

void RecallPanel::showAll()
{
    // With the choices on the panel the sentence is not to be uncovered by hand, so a notice opens
    // and nothing else changes.
    if (listenPanelShown()) {
        NoticeBox::open(&main, QStringLiteral("选择中文后会自动显示英文句子"))->setObjectName(QStringLiteral("PanelMessage"));
        return;
    }
    hideFrame();
    // Read before anything is uncovered, since both the prompt and the choice of step below depend
    // on how the words stood at the click.
    const bool anyMasked = firstMasked() != 0;
    RecallAllShown() = !anyMasked;
    if (anyMasked)
        main.Picture7(57).hide();
    else // every word shown: the next click goes on (after the translation, if it is hidden)
        showPrompt(RecallRules::showAllPrompt(RecallRules::ShowAllStep::ShowChinese, 0));
    if (main.mode() != StudyMode::ListeningRecall)
        return;

    StudyPanels &p = main.lesson().panels();
    // The step follows from what is visible now, not from a click counter. Words uncovered one by
    // one, or a translation opened by its own button, are thus taken into account.
    const RecallRules::ShowAllStep step = RecallRules::showAllStep(anyMasked, !p.ClickWordChineseLabel()->isHidden());
    switch (step) {
    case RecallRules::ShowAllStep::Advance:
        advance();
        // Leaves before the prompt at the end, which would otherwise be shown over the sentence
        // just opened.
        return;
    case RecallRules::ShowAllStep::ShowChinese:
        setChineseShown(true);
        break;
    case RecallRules::ShowAllStep::RevealWords: {
        const QColor page = pageColour();
        // Labels that are no word get the same colours, which they already have, so no test for
        // words is needed. The frame was hidden at the start.
        for (int i = 1; i <= wordCount(); ++i) {
            if (QLabel *label = p.ClickWordLabel.at(i)) {
                setBackColor(*label, page);
                setForeColor(*label, Qt::black);
            }
            if (QFrame *line = p.ClickWordLine.at(i))
                line->hide();
        }
        break;
    }
    }
    // The prompt is told whether the translation is kept on by the menu, as that changes what is
    // left to do.
    showPrompt(RecallRules::showAllPrompt(step, main.exercises().ClickChineseCheck));
}

void RecallPanel::ClickWordModeCommand_Click(int Index)
{
    // A button of the panel closes the word card and the word's level tip, which would
    // cover the prompt line and the translation.
    hideCard();
    showLevelTip(false);
    // Commands 0 to 4 in turn: play the sentence, give the first cue, show all, toggle the
    // translation, cover everything again. Any other number does nothing beyond closing the card
    // and the tip.
    switch (Index) {
    case 0: main.playback().SenPlayCommand_Click(); break;
    case 1: SetFristCue(); break;
    case 2: showAll(); break;
    case 3: toggleChinese(); break;
    case 4: ClickModeRest(); break;
    default: break;
    }
}

void RecallPanel::ClickWordModeCommand_MouseDown(int Index, Qt::MouseButton button)
{
    // Only the play button has a menu on the right mouse button, and it does not open while the
    // backup engine is in use.
    if (Index == 0 && button == Qt::RightButton && !main.playback().backupEngine())
        if (QMenu *menu = main.form2().RightMenu)
            menu->popup(QCursor::pos());
}

void RecallPanel::SetFristCue()
{
    main.exercises().SetFristCue();
}

void RecallPanel::WordBackCommand_Click()
{
    RepeatLoop &loop = main.playback().loop();
    // This button follows the sentence panel's own back button: where that one is disabled, the
    // click does nothing. Next and begin below work the same way, unlike advance(), which goes
    // back to the beginning instead.
    if (main.lesson().panels().button(QStringLiteral("SenBackCommand")).isOwnEnabled())
        loop.SenBackCommand_Click();
}

void RecallPanel::WordNextCommand_Click()
{
    RepeatLoop &loop = main.playback().loop();
    if (main.lesson().panels().button(QStringLiteral("SenNextCommand")).isOwnEnabled())
        loop.SenNextCommand_Click();
}

void RecallPanel::WordBegainCommand_Click()
{
    RepeatLoop &loop = main.playback().loop();
    if (main.lesson().panels().button(QStringLiteral("SenBegainCommand")).isOwnEnabled())
        loop.SenBegainCommand_Click();
}

// --- The menu "句子回想设置" ----------------------------------------------------------------

void RecallPanel::showVariantMenus(Form2 &menus, RecallRules::Variant variant)
{
    const RecallRules::VariantItems items = RecallRules::itemsOf(variant);
    menus.CueWordPlay->setVisible(items.wordLoop);
    menus.SetReadInt->setVisible(items.wordLoop);
    menus.CueWordLevel->setVisible(items.levelAndChinese);
    menus.ClickSetChinese->setVisible(items.levelAndChinese);
    menus.CurrentClickMode(2).setVisible(items.scores);
}

void RecallPanel::showVariantItems(RecallRules::Variant variant)
{
    showVariantMenus(main.form2(), variant);
    const RecallRules::VariantItems items = RecallRules::itemsOf(variant);
    StudyPanels &p = main.lesson().panels();
    if (QWidget *choices = p.control(QStringLiteral("SoundChineseModePicture"))) {
        choices->setVisible(items.listenPanel);
        choices->raise(); // over the Chinese line
    }
    if (QWidget *reset = p.control(QStringLiteral("ClickWordModeCommand(4)")))
        reset->setVisible(items.resetButton);
}

void RecallPanel::ClickModeNum_Click(int Index)
{
    // A number that names no variant ends here, before the sentence is covered or the setting
    // written.
    const std::optional<RecallRules::Variant> variant = RecallRules::variant(QString::number(Index));
    if (!variant)
        return;
    ClickModeRest();
    Form2 &menus = main.form2();
    // Checks the chosen item and clears the others, so the three behave as one choice.
    for (int i = 0; i <= 2; ++i)
        menus.ClickModeNum(i).setChecked(i == Index);
    // Must come before ClickText(), which reads the variant back from this slot; the other way
    // round the help line would describe the old variant.
    main.Slots.setTM(Slot::RecallVariant, QString::number(Index));
    showVariantItems(*variant);
    ClickText();
}

void RecallPanel::CurrentClickMode_Click(int Index)
{
    // Only item 2, the scores, has an action; the others are ignored.
    if (Index == 2)
        main.scores().ShowResults();
}

void RecallPanel::ClickSetChinese_Click()
{
    Exercises &ex = main.exercises();
    QAction *item = main.form2().ClickSetChinese;
    QLabel *chinese = main.lesson().panels().ClickWordChineseLabel();
    // The item's text names what the next click will do, so it changes to "hide" once the
    // translation is shown and back to "show" afterwards. The check outlasts the sentence:
    // ClickModeRest() hides the translation only while it is 0.
    if (ex.ClickChineseCheck == 0) {
        item->setText(QStringLiteral("隐藏中文"));
        setChineseShown(true);
        ex.ClickChineseCheck = 1;
    } else {
        item->setText(QStringLiteral("显示中文"));
        chinese->setCursor(Qt::PointingHandCursor);
        setChineseShown(false);
        ex.ClickChineseCheck = 0;
    }
}

void RecallPanel::CueWordLevel_Click()
{
    // The item is checkable: its check mark has flipped already.
    const bool checked = main.form2().CueWordLevel->isChecked();
    // Stored as text; the word labels' mouse move shows the level tip only when this slot reads
    // exactly "1".
    main.Slots.setTM(Slot::RecallWordLevel, checked ? QStringLiteral("1") : QStringLiteral("0"));
}

void RecallPanel::CueWordPlay_Click()
{
    // Read after the click has flipped the mark, so the new state is stored as it stands and must
    // not be inverted.
    const bool checked = main.form2().CueWordPlay->isChecked();
    main.Slots.setTM(Slot::WordLoop, checked ? QStringLiteral("1") : QStringLiteral("0"));
}
