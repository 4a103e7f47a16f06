// HintBox: the hint order, the ordered step (F6 and the repeated clicks) and the finishing
// of a word whose hints are all shown.
#include "exercises/hint_box.h"

#include "app/form1.h"
#include "exercises/exercises.h"
#include "exercises/free_spelling.h"
#include "lesson/lesson_view.h"
#include "lesson/sentence_show.h"
#include "lesson/sentence_split.h"
#include "lesson/study_panels.h"
#include "modes/form2.h"
#include "modes/key_shortcuts.h"
#include "platform/effect_sound.h"
#include "platform/program_folder.h"
#include "playback/deferred_timers.h"
#include "playback/deferred_widgets.h"
#include "playback/playback.h"
#include "words/words.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>

namespace {

// The rows' tops in an order, top row first.
constexpr int RowTops[5] = {60, 480, 900, 1320, 1745};

} // namespace

// Applies CueOrderMode to three things that must agree: the ah numbers that choose the next hint,
// the rows' positions in the box and the check marks of both menus.
void HintBox::WriteCueOrder()
{
    const int mode = int(main.exercises().CueOrderMode);
    // The kinds (rows) from the top down.
    int rows[5];
    if (mode == 1) {
        const int order[5] = {1, 2, 3, 4, 5};
        std::copy(order, order + 5, rows);
    } else if (mode == 2) {
        const int order[5] = {3, 2, 4, 1, 5};
        std::copy(order, order + 5, rows);
    } else {
        return; // a damaged setting leaves the order as it was
    }
    for (int place = 0; place < 5; ++place) {
        const int n = rows[place];
        // ah is the inverse of rows: rows gives the kind at a place, ah the place of a kind. In
        // mode 2, rows is 3, 2, 4, 1, 5, so ah[3] = 1, ah[2] = 2, ah[4] = 3, ah[1] = 4 and ah[5] =
        // 5, and row 3 moves to the top at 60 twips.
        ah[n] = place + 1;
        CueOrderPicture[n]->move(CueOrderPicture[n]->x(), tw(RowTops[place]));
    }
    Form2 &menus = main.form2();
    menus.CueOrderNum(mode - 1).setChecked(true);
    menus.BackOrderNum(mode - 1).setChecked(true);
}

// The menu index counts from 0 and the mode from 1. The mode is stored first because WriteCueOrder
// reads it; the loop also unchecks the entry not chosen, which WriteCueOrder does not do itself.
void HintBox::CueOrderNum_Click(int index)
{
    main.exercises().CueOrderMode = index + 1;
    Form2 &menus = main.form2();
    for (int i = 0; i < 2; ++i) {
        menus.CueOrderNum(i).setChecked(i == index);
        menus.BackOrderNum(i).setChecked(i == index);
    }
    WriteCueOrder();
}

// Picks the next hint from what the rows show rather than by adding one to CueStep, so a hint
// already given by a click is skipped. In mode 2 with row 3 filled, step 1 is passed over and step
// 2, the letters row, is taken. With no row left, CueStep keeps its value and takeStep sets it to
// 6.
void HintBox::SetCueNum()
{
    SentenceShow &show = main.lesson().show();
    // The first row of the order that still shows its key caption.
    for (int step = 1; step <= 5; ++step) {
        int row = 1;
        // Looks up the row whose order number is step. Without a match row ends at 6, and the
        // check below then keeps isReset from being asked for a row that does not exist.
        while (row <= 5 && ah[row] != step)
            ++row;
        if (row <= 5 && isReset(row)) {
            show.CueStep = step;
            break;
        }
    }
    main.words().WordStudyAdd();
}

// The step after the last hint finishes the word; a step that shows a hint does not.
static bool allShown(const HintBox &box)
{
    for (int n = 1; n <= 5; ++n)
        if (box.isReset(n))
            return false;
    return true;
}

// The order matters: the row fills read the loaded word, SetCueNum must choose the step before tbm
// acts on it, and the rows are tested before tbm fills one. So the fifth hint runs as step 5, and
// only the next call finds all rows filled and runs step 6.
void HintBox::takeStep()
{
    loadSlot();
    WordCuePicture->show();
    WordCuePicture->raise();
    SetCueNum();
    if (allShown(*this))
        main.lesson().show().CueStep = 6;
    tbm();
}

// The ordered step for the slot in CueWordIndex. A slot that holds no word, such as punctuation,
// gets no hint, but its caption is still remembered in LastWord.
void HintBox::NextCueStep()
{
    SentenceShow &show = main.lesson().show();
    StudyPanels &panels = main.lesson().panels();
    const int slot = main.playback().deferred().CueWordIndex;
    const QLabel *label = panels.ClickWordLabel.at(slot);
    const QString caption = label ? label->text() : QString();
    if (caption != show.LastWord)
        show.CueStep = 0;
    const QLabel *word = panels.SenWordLabel.at(slot);
    if (word && SentenceSplit::isWord(word->text())) {
        takeStep();
        placeUnder(slot, 1700);
    }
    show.LastWord = caption;
}

void HintBox::SetBackLabel()
{
    Exercises &ex = main.exercises();
    SentenceShow &show = main.lesson().show();
    StudyPanels &panels = main.lesson().panels();
    main.Picture7(24).show();
    main.Picture7(24).raise();
    ex.SetBackLevel();
    const QLabel *slot = panels.BackLabel.at(ex.BackWordIndex);
    const QString caption = slot ? slot->text() : QString();
    if (caption != show.LastBack)
        show.CueStep = 0;
    // loadSlot, called from takeStep, works on CueWordIndex, so the slot being spelled has to be
    // copied there first.
    main.playback().deferred().CueWordIndex = ex.BackWordIndex;
    takeStep();
    if (main.form2().keys().CueFromKey == 1)
        placeUnderTyping();
    else
        placeUnder(ex.freeSpelling().ClickedBackIndex, 1760);
    // Stores the caption read before the step, since a finishing step calls FindNextBack and the
    // slot just worked on must be the one remembered.
    show.LastBack = caption;
}

// Carries out the step in CueStep. The order numbers are 1 to 5, each held by one row, so one hint
// at most is given; 0 matches nothing and 6 goes to finishWord.
void HintBox::tbm()
{
    Exercises &ex = main.exercises();
    const int s = main.lesson().show().CueStep;
    const bool test = ex.WriteTestMode == 1;
    if (ah[1] == s) {
        ex.SetCueChineseLabel();
        ex.SetCueWidth();
        if (test)
            ex.CueFractionDown();
    }
    if (ah[2] == s) {
        // No wrap to 1 as in the image click: left() returns the whole word when wnt passes its
        // length.
        ex.wnt += 1;
        ex.SetCueFristLabel();
        ex.SetCueWidth();
        if (test)
            ex.CueFractionDown();
    }
    if (ah[3] == s) {
        ex.SetWordReadLabel();
        main.words().ReadWord();
        if (test)
            ex.CueFractionDown();
    }
    if (ah[4] == s) {
        ex.SetCuePronLabel();
        ex.SetCueWidth();
        if (test)
            ex.CueFractionDown();
    }
    if (ah[5] == s) {
        if (main.mode() == StudyMode::FreeSentenceSpelling)
            if (QLabel *slot = main.lesson().panels().BackLabel.at(ex.BackWordIndex))
                setForeColor(*slot, Qt::black);
        ex.SetCueWordTextLabel();
        ex.SetCueWidth();
        chargeWordHint(); // in either mode
    }
    if (s == 6)
        finishWord();
}

// CueStep goes back to 0 so that the finished word's step does not carry over. In test mode the
// two dictation modes get no word filled in, though CueRunCount still rises; the default case
// reveals the word in either mode.
void HintBox::finishWord()
{
    Exercises &ex = main.exercises();
    main.lesson().show().CueStep = 0;
    const bool practice = ex.WriteTestMode != 1;
    switch (main.mode()) {
    case StudyMode::WordOrderDictation:
        if (practice)
            ex.WritWordNext();
        CueRunCount += 1;
        main.Picture7(32).hide();
        break;
    case StudyMode::FreeSentenceSpelling:
        if (practice) {
            main.words().GetWord();
            fillBackWord();
        }
        break;
    default:
        revealRecallWord();
        break;
    }
}

void HintBox::fillBackWord()
{
    Exercises &ex = main.exercises();
    StudyPanels &panels = main.lesson().panels();
    const QColor filled = panels.AllWordTextPicture ? backColor(*panels.AllWordTextPicture) : QColor(Qt::white);
    // Coloured before FindNextBack runs, so the colours go to the slot BackWordIndex named on
    // entry.
    if (QLabel *slot = panels.BackLabel.at(ex.BackWordIndex)) {
        setForeColor(*slot, Qt::black);
        setBackColor(*slot, filled);
        slot->setCursor(Qt::ArrowCursor);
    }
    if (auto *line = qobject_cast<QLineEdit *>(main.Picture7(3).findChild<QWidget *>(QStringLiteral("BackText"))))
        line->clear();
    ex.BackFillCount = 0;
    ex.FindNextBack();
    main.Picture7(24).hide();
    ex.SetBackNo();
    EffectSound::shared().play(ProgramPath(u"\\SETTING\\Sound\\WordRight.wav").path());
    // Unsolved slots keep their words invisible.
    const QColor blank = backColor(main.Label1(220));
    // The background tells solved from unsolved, so the filled colour must differ from this blank
    // one or solved words would vanish too. A slot that a word hint turned black but that was
    // never solved is masked again here.
    for (int i = 1; i <= main.lesson().show().SenWordCount; ++i)
        if (QLabel *slot = panels.BackLabel.at(i); slot && backColor(*slot) == blank)
            setForeColor(*slot, blank);
}

// Works on CueWordIndex, not BackWordIndex, so the caller must have that slot set. It also removes
// the line belonging to the word.
void HintBox::revealRecallWord()
{
    StudyPanels &panels = main.lesson().panels();
    const int slot = main.playback().deferred().CueWordIndex;
    const QColor filled = panels.AllWordTextPicture ? backColor(*panels.AllWordTextPicture) : QColor(Qt::white);
    if (QLabel *word = panels.ClickWordLabel.at(slot)) {
        setForeColor(*word, Qt::black);
        setBackColor(*word, filled);
    }
    if (QFrame *line = panels.ClickWordLine.at(slot))
        line->hide();
    WordCuePicture->hide();
}
