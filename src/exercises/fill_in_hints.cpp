// FillIn: the fill word's set-up, the hint lines and their layout, the ordered hint, the
// hint menu and the items of the settings menu "单词填空设置".
#include "exercises/fill_in.h"

#include "app/form1.h"
#include "data/slot_names.h"
#include "exercises/exercises.h"
#include "exercises/fill_in_rules.h"
#include "lesson/lesson_opener.h"
#include "lesson/lesson_view.h"
#include "lesson/sentence_show.h"
#include "lesson/study_panels.h"
#include "modes/form2.h"
#include "modes/menu_array.h"
#include "modes/link_labels.h"
#include "modes/mode_switch.h"
#include "platform/image_button.h"
#include "playback/deferred_timers.h"
#include "playback/playback.h"
#include "scores/scores.h"
#include "words/words.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// A menu action that does not exist counts as unchecked, so the option pointers can be passed here
// without a test of their own.
bool checked(const QAction *item)
{
    return item && item->isChecked();
}

} // namespace

// ---- The fill word ----------------------------------------------------------------------

int FillIn::fillTokenIndex() const
{
    return main.words().CurrentWriteIndex;
}

// Points the shared word state at the fill word. The current word is set before FindCurrentWord
// looks it up; CardWord, WordChineseText and WordPronText are read for the hints after that, which
// is why both hint entry points call this before showing anything.
void FillIn::loadFillWord(Form1 &main)
{
    Words &words = main.words();
    main.playback().deferred().CueWordIndex = words.CurrentWriteIndex;
    words.setCurrentWord(words.CurrentWriteIndex);
    words.FindCurrentWord();
}

// Writes captions and counters into Exercises and touches no widget of the panel. The labels get
// these captions later, when SetCue compares them with what it shows.
void FillIn::takeFillWord(Form1 &main)
{
    // The fill word's state, which the word panels and the card read whether or not the
    // fill-in's panel is made: the word looked up, its hint lines' captions.
    Exercises &ex = main.exercises();
    Words &words = main.words();
    Form2 &menus = main.form2();
    const int k = words.CurrentWriteIndex;
    loadFillWord(main);
    // A new fill word starts unmarked; the hints and checks of the word mark it.
    ex.FillHintUsed = false;
    // Any stored value other than "1", an empty one included, means practice.
    const bool practice = main.Slots.TM(Slot::FillInTestMode) != u"1"_s;
    QString *lines = ex.CurrentWordTextLabel;
    lines[1] = checked(menus.CurrentWordChinese) ? words.WordChineseText + u"  "_s : QString();
    lines[2] = checked(menus.CurrentWordPron) ? words.WordPronText + u"   "_s : QString();
    // wnp counts the letters the letter line shows. With the option on it starts at 1, so for
    // "apple" the line reads "a" and the next letter hint raises wnp to 2 and shows "ap"; with the
    // option off the next hint starts at "a".
    if (checked(menus.CurrentWordFrist)) {
        lines[3] = words.CardWord.left(1) + u"   "_s;
        ex.wnp = 1;
    } else {
        lines[3].clear();
        ex.wnp = 0;
    }
    // The whole word would give the answer away, so test mode keeps this caption empty even with
    // the option checked; testModeState does the same when the mode is switched.
    lines[0] = checked(menus.CurrentWordEnglish) && practice ? words.CardWord + u"  "_s : QString();
    lines[4] = checked(menus.CurrentWordRead) ? u"复读"_s : QString();
    // The set-up also runs outside the fill-in mode, so the reading aloud is tied to the mode
    // here.
    if (main.mode() == StudyMode::SentenceFillIn && checked(menus.CurrentWordRead))
        words.ReadWord();
    // A fill word in the sentence gets an empty box.
    if (k >= 1 && k <= main.lesson().show().SenWordCount) {
        ex.CurrentWordFillCount = 0;
        ex.Command7_2Enabled = false;
    }
}

// Looks nothing up itself: takeFillWord must have run for this word, since the captions SetCue
// shows come from there.
void FillIn::ShowFillWord()
{
    // The fill word as takeFillWord left it: its results, its hint lines and the row with
    // the typing box in the word's place.
    Words &words = main.words();
    showResultsStatus();
    SetCue();

    // The blank: every word of the row shown, the fill word's label hidden under the box.
    StudyPanels &panels = main.lesson().panels();
    const int count = main.lesson().show().SenWordCount;
    // Tokens count from 1. Showing every label first brings back the one that lay hidden under the
    // box for the previous word, and hiding the lines clears the previous blank's mark.
    for (int i = 1; i <= count; ++i) {
        if (QLabel *label = panels.CurrentWordSenLabel.at(i))
            label->show();
        if (QFrame *line = panels.CurrentWordSenLine.at(i))
            line->hide();
    }
    const int k = main.words().CurrentWriteIndex;
    // An index outside the sentence leaves no place for the box, so it is hidden and the remaining
    // set-up, SetCurrentNext included, is skipped.
    QLabel *word = k >= 1 && k <= count ? panels.CurrentWordSenLabel.at(k) : nullptr;
    if (!word) {
        m_box->hide();
        return;
    }
    // A hidden label keeps its geometry, so placeBox can still take its rectangle below.
    word->hide();
    panels.CurrentWordSenLine(k).show();
    m_box->blockSignals(true); // a new word: the empty box is no typing to check
    m_box->clear();
    m_box->blockSignals(false);
    placeBox(word->geometry());
    main.Picture7(0).hide();
    m_box->show();
    m_box->raise();
    // The clear above ran with signals blocked, so nothing listening to the box has heard of it;
    // the delete button is brought into line directly.
    enableDelete();
    words.SetCurrentNext();
}

// ---- Hint lines and their layout --------------------------------------------------------

void FillIn::setLine(int n, const QString &text)
{
    // Changes the stored caption alone. The label follows at the next SetCue, so a caller has to
    // end with that call.
    main.exercises().CurrentWordTextLabel[n] = text;
}

// Clears the label together with the caption. SetCue then finds the two equal and leaves the width
// set here as it is.
void FillIn::emptyLine(int n)
{
    // A cue the menus or the mode switch empty is narrowed to 15 twips at the display's
    // scale; SetCue narrows the ones a new word empties to a plain 15 twips.
    setLine(n, QString());
    m_lines[n]->setText(QString());
    m_lines[n]->resize(tw(15), m_lines[n]->height());
}

// Copies the captions into the labels, then lays out the hint row and what hangs on it. Texts go
// first because each position is built from the width or height of a label placed before it:
// meaning, letters, phonetic, word.
void FillIn::SetCue()
{
    // The captions the hint keys and the steps keep, shown by the lines.
    Exercises &ex = main.exercises();
    for (int n = 0; n < 5; ++n) {
        QLabel &line = *m_lines[n];
        if (line.text() != ex.CurrentWordTextLabel[n]) {
            line.setText(ex.CurrentWordTextLabel[n]);
            if (line.text().isEmpty())
                line.resize(main.tw(15), line.height());
            else
                line.adjustSize();
        }
    }
    StudyPanels &panels = main.lesson().panels();
    const double r = main.DpiRatio;
    // Distances through t grow with DpiRatio; the direct main.tw calls leave that factor out.
    const auto t = [&](double twips) { return main.tw(twips * r); };
    QLabel &meaning = *m_lines[1];
    QLabel &letters = *m_lines[3];
    QLabel &phonetic = *m_lines[2];
    QLabel &word = *m_lines[0];
    QWidget &stats = main.Picture7(72);
    QWidget &right = main.Picture7(0);
    QWidget &back = main.Picture7(59);
    // Without a first word in the row, a fixed left of 390 twips stands in for its label.
    const int firstWordLeft = panels.SenWordLabel.at(1) ? panels.SenWordLabel(1).x() : t(390);
    const QLabel &chinese = *panels.SenChineseLabel();

    meaning.move(firstWordLeft + t(30), meaning.y());
    stats.move(meaning.x(), stats.y());
    right.move(meaning.x() - main.tw(15), right.y());
    for (QWidget *w : {&back, &main.Picture7(1), &main.Picture7(5)})
        w->move(right.x(), w->y());
    main.Picture7(38).move(main.Picture7(37).x() + main.Picture7(37).width() + t(30), main.Picture7(38).y());
    // While WordCueVisible is set the picture is parked beyond the panel's left edge by a negative
    // x; its shown or hidden state is not touched.
    main.Picture7(34).move(ex.WordCueVisible ? -t(8760) : main.Picture7(5).x(), main.Picture7(34).y());
    main.Picture7(33).move(main.Picture7(38).x(), main.Picture7(33).y());
    // The meaning's final top must be known before the next lines, which centre the letters on it.
    meaning.move(meaning.x(), chinese.y() + chinese.height() + t(main.SenYaHei ? 90 : 165));
    // Centres by half heights: a meaning 40 pixels high and letters 30 high put the letters 20 -
    // 15 = 5 pixels below the meaning's top. The phonetic is centred on the letters in the same
    // way, while the word simply shares their top.
    letters.move(meaning.x() + meaning.width() + t(60), meaning.y() + (meaning.height() / 2 - letters.height() / 2));
    phonetic.move(letters.x() + letters.width(), letters.y() + (letters.height() / 2 - phonetic.height() / 2));
    word.move(phonetic.x() + phonetic.width(), letters.y());

    QLabel &level = main.lesson().opener().IconImage(66);
    QWidget &tag = main.Picture7(65);
    QWidget &badge = main.Picture7(47);
    level.move(level.x(), meaning.y() + meaning.height() / 2 - level.height() / 2);
    tag.move(tag.x(), level.y() - t(15));
    // isHidden tells whether the widget itself was hidden, so the result holds even while a parent
    // is not on screen. A notice in place needs the larger gap above the statistics.
    const bool noticeShown = !right.isHidden() || !back.isHidden();
    stats.move(stats.x(), meaning.y() + meaning.height() + t(noticeShown ? 620 : 180));
    bool anyCue = false;
    // The sound line, number 4, is left out: it does not count as a cue here and gets no position
    // in this layout.
    for (int n = 0; n <= 3; ++n)
        anyCue = anyCue || !m_lines[n]->text().isEmpty();
    // With a cue the notice goes below the hint row and the level icon follows the word line.
    // Without one the row is empty, so the notice moves up to the translation's height and the
    // icon to the left edge of Label1(118).
    if (anyCue) {
        right.move(right.x(), meaning.y() + meaning.height() + t(132));
        level.move(word.x() + word.width() + t(30), level.y());
    } else {
        right.move(right.x(), chinese.y());
        level.move(main.Label1(118).x(), level.y());
    }
    // Taken after the branch above, which settles the height both notices share.
    back.move(back.x(), right.y());
    // A hidden level icon leaves no gap: the tag then starts 90 twips before the icon's right edge
    // instead of 75 after it.
    tag.move(level.isHidden() ? level.x() + level.width() - t(90) : level.x() + level.width() + t(75), tag.y());
    QLabel &count = main.Label1(157);
    QLabel &tick = main.Label1(158);
    badge.move(tag.x() + tag.width() - t(30), tag.y() - t(15));
    badge.resize(tick.x() + tick.width() + t(90), badge.height());
    tick.move(count.x() + count.width() + t(30), tick.y());
}

// ---- The ordered hint and the hint menu -------------------------------------------------

void FillIn::showHintLine(int item)
{
    Exercises &ex = main.exercises();
    Words &words = main.words();
    switch (item) {
    case 0: setLine(1, words.WordChineseText + u"  "_s); break;
    case 1:
        ex.wnp += 1;
        // Past the full word the letters begin again: for "cat" repeated hints show "c", "ca",
        // "cat", then "c".
        if (ex.wnp > words.CardWord.size())
            ex.wnp = 1;
        setLine(3, words.CardWord.left(ex.wnp) + u"   "_s);
        break;
    case 2:
        words.ReadWord();
        setLine(4, u"复读"_s);
        break;
    case 3: setLine(2, words.WordPronText + u"   "_s); break;
    default: setLine(0, words.CardWord + u"  "_s); break;
    }
}

// Gives one hint per call. The step is worked out from the captions already filled and from the
// prompt, not by adding one to pmo, so hints shown by the menu or the options count towards it.
void FillIn::TextCueOrder()
{
    Exercises &ex = main.exercises();
    Words &words = main.words();
    // A new round starts the letter count over, so its letter step begins with the first letter.
    if (pmo == 0)
        ex.wnp = 0;
    pmo = FillInRules::orderedHintStep(ex.CurrentWordTextLabel, promptShown());
    loadFillWord(main);
    switch (pmo) {
    // Steps run from 1 and hint items from 0: step 1 shows item 0, the meaning, and step 5 shows
    // item 4, the word.
    case 1:
    case 2:
    case 3:
    case 4:
    case 5: showHintLine(pmo - 1); break;
    // With the hints used up, practice mode writes the word into the box in the sentence's own
    // form. Signals are not blocked, so textChanged goes out as it does for typing. Test mode
    // leaves the box alone.
    case 6:
        if (!testMode()) {
            pmo = 0;
            button(u"Command9"_s).setEnabled(true);
            m_box->setText(surface());
            m_box->setCursorPosition(int(m_box->text().size()));
            enableDelete();
        }
        break;
    // The word is complete: Command1 is tried first, Command6 stands in when it is disabled, and
    // with both disabled the step does nothing.
    case 7:
        if (!testMode()) {
            if (button(u"Command1"_s).isEnabled())
                words.Command1_Click();
            else if (button(u"Command6"_s).isEnabled())
                words.Command6_Click();
        }
        break;
    default: break;
    }
    SetCue();
    // Every step marks the word as hinted, even one that changed nothing.
    ex.FillHintUsed = true;
}

// Builds the menu on the first call and reuses it. The main form is its parent and deletes it; the
// QPointer then turns null instead of dangling.
QMenu &FillIn::WordCueMenu()
{
    if (!m_cueMenu) {
        auto *menu = new QMenu(u"填空提示"_s, &main);
        menu->setObjectName(u"WordCueMenu"_s);
        const QString captions[] = {u"词义(F1)"_s, u"字母(F2)"_s, u"读词(F3)"_s, u"音标(F4)"_s, u"单词(F5)"_s};
        // The position in captions is the index passed on as pmk, so reordering the texts means
        // changing showHintLine and TextWordMenu too.
        for (int i = 0; i < 5; ++i) {
            QAction *item = menu->addAction(captions[i]);
            item->setObjectName(u"WordCueMenuSet(%1)"_s.arg(i));
            connect(item, &QAction::triggered, this, [this, i] { WordCueMenuSet_Click(i); });
        }
        m_cueMenu = menu;
    }
    return *m_cueMenu;
}

void FillIn::WordCueMenuSet_Click(int index)
{
    pmk = index;
    TextWordMenu();
}

// Acts on pmk, which has to be set before the call.
void FillIn::TextWordMenu()
{
    Exercises &ex = main.exercises();
    loadFillWord(main);
    switch (pmk) {
    case 1:
        // The letters go on from the first one when the cue line already shows it.
        if (ex.wnp == 0 && checked(main.form2().CurrentWordFrist))
            ex.wnp = 1;
        showHintLine(1);
        break;
    case 0:
    case 2:
    case 3: showHintLine(pmk); break;
    // The word item works in two stages: the first choice shows the word in its line, and a second
    // one, with the line already filled, has hmk fill it in. In test mode that second stage is
    // refused.
    default:
        if (ex.CurrentWordTextLabel[0].isEmpty())
            showHintLine(4);
        else if (!testMode())
            hmk();
        else
            refuse();
        break;
    }
    SetCue();
}

// ---- The settings menu ------------------------------------------------------------------

void FillIn::CurrentWordOption_Click(int line)
{
    Form2 &menus = main.form2();
    Words &words = main.words();
    // The argument picks the menu item and is also the caption's index, so it must be 0, 1 or 2.
    QAction *item = line == 1 ? menus.CurrentWordChinese : line == 2 ? menus.CurrentWordPron : menus.CurrentWordEnglish;
    if (!item)
        return;
    // The check mark has turned already when the click arrives.
    const bool on = item->isChecked();
    if (!on) {
        emptyLine(line);
    } else {
        const QString text = line == 1 ? words.WordChineseText + u"  "_s
                             : line == 2 ? words.WordPronText + u"   "_s
                                         : words.CardWord + u"  "_s;
        setLine(line, text);
    }
    SetCue();
}

void FillIn::CurrentWordFrist_Click()
{
    QAction *item = main.form2().CurrentWordFrist;
    if (!item)
        return;
    if (item->isChecked())
        setLine(3, main.words().CardWord.left(1) + u"   "_s);
    else
        emptyLine(3);
    main.exercises().wnp = 1;
    SetCue();
}

void FillIn::CurrentWordRead_Click()
{
    // Checking the option reads the word at once; unchecking it is silent. The caption of the
    // sound line is left as it is.
    if (checked(main.form2().CurrentWordRead))
        main.words().ReadWord();
}

void FillIn::ReadAfterWrite_Click()
{
    main.Slots.setTM(Slot::ReadAfterWrite, checked(main.form2().ReadAfterWrite) ? u"1"_s : u"0"_s);
}

void FillIn::ReadWordSen_Click()
{
    // The check mark is the setting.
}

void FillIn::GetChinese_Click()
{
    Exercises &ex = main.exercises();
    QAction *item = main.form2().GetChinese;
    QLabel &chinese = main.Label1(118);
    QLabel &cover = main.Label1(119);
    // The state is kept in GetChineseCheck, not in a check mark. The item's text names what the
    // next click will do, and the cover label is shown exactly when the translation is hidden.
    if (ex.GetChineseCheck == 0) {
        ex.GetChineseCheck = 1;
        if (item)
            item->setText(u"隐藏中文"_s);
        chinese.show();
        cover.hide();
    } else {
        ex.GetChineseCheck = 0;
        if (item)
            item->setText(u"显示中文"_s);
        chinese.setCursor(Qt::PointingHandCursor);
        chinese.hide();
        cover.show();
    }
}

// Index 0 is practice, 1 is test; 1 - index addresses the other item, so no other value is valid.
// The setting is stored before tzm runs, because tzm reads the mode back from the slot.
void FillIn::SetTheMode_Click(int index)
{
    Form2 &menus = main.form2();
    menus.SetTheWord(2).setVisible(index == 0);
    menus.SetTheMode(index).setChecked(true);
    menus.SetTheMode(1 - index).setChecked(false);
    main.Picture7(72).setVisible(index == 1);
    main.Slots.setTM(Slot::FillInTestMode, index == 1 ? u"1"_s : u"0"_s);
    tzm();
}

void FillIn::testModeState(Form1 &main)
{
    // The menus and the word line's caption of the fill-in's mode, which stand without
    // the fill-in's panel.
    Form2 &menus = main.form2();
    const bool test = main.Slots.TM(Slot::FillInTestMode) == u"1"_s;
    if (menus.CurrentWordEnglish)
        menus.CurrentWordEnglish->setEnabled(!test);
    if (menus.SetTheWord.exists(5))
        menus.SetTheWord(5).setVisible(test);
    QString &wordLine = main.exercises().CurrentWordTextLabel[0];
    // Leaving test mode restores the word only with its option checked; otherwise the caption
    // stays as it is.
    if (test)
        wordLine.clear();
    else if (checked(menus.CurrentWordEnglish))
        wordLine = main.words().CardWord + u"  "_s;
}

// Fits the panel to the stored mode. In test mode the three buttons stand 1185 twips further left:
// Command7(1), for example, goes from 4815 to 3630, each plus RowInset.
void FillIn::tzm()
{
    const bool test = testMode();
    const auto at = [this](const char *name, int left) {
        ImageButton &b = button(QString::fromLatin1(name));
        b.move(tw(RowInset + left), b.y());
        b.raise();
    };
    if (test) {
        at("Command7(1)", 3630);
        at("Command7(0)", 4815);
        at("Command8", 6000);
    } else {
        at("Command7(1)", 4815);
        at("Command7(0)", 6000);
        at("Command8", 7185);
    }
    testModeState(main);
    if (test) {
        // testModeState has emptied the caption; the label is cleared and narrowed here, so that
        // SetCue closes up the row.
        emptyLine(0);
        SetCue();
    } else if (checked(main.form2().CurrentWordEnglish)) {
        SetCue();
    }
    placeStudyCount();
}

void FillIn::SetTheFill_Click(int index)
{
    Form2 &menus = main.form2();
    menus.SetTheFill(index).setChecked(true);
    // The two items behave as a pair, so index must be 0 or 1.
    menus.SetTheFill(1 - index).setChecked(false);
    main.exercises().TheFillIndex = index;
}

void FillIn::SetTheWord_Click(int index)
{
    // Items other than 4 and 5 do nothing here. Item 5, the results, is made visible by
    // testModeState in test mode alone.
    if (index == 4)
        main.form2().links().WordHelp();
    else if (index == 5)
        main.scores().ShowResults();
}
