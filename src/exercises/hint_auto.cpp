// HintBox: the automatic hints of the word-order dictation's practice mode, their switch
// and the five kind items of "自动提示选项".
#include "exercises/hint_box.h"

#include "app/form1.h"
#include "exercises/exercises.h"
#include "lesson/lesson_view.h"
#include "lesson/study_panels.h"
#include "modes/form2.h"
#include "playback/deferred_timers.h"
#include "playback/playback.h"
#include "words/words.h"

#include <QAction>

namespace {

const QString AutoOn = QStringLiteral("关闭自动提示");  // the caption while the hints are on
const QString AutoOff = QStringLiteral("开启自动提示"); // while they are off

} // namespace

void HintBox::AutoCue()
{
    Exercises &ex = main.exercises();
    Form2 &menus = main.form2();
    if (menus.OpenAutoCue->text() != AutoOn || ex.WriteTestMode != 0 || main.mode() != StudyMode::WordOrderDictation)
        return;
    Words &words = main.words();
    words.WordStudyAdd();
    const bool complete = !main.Picture7(5).isHidden();
    // Every checked kind, always in this order whatever the hint order.
    QAction *const kinds[5] = {menus.CueChinese, menus.CueFrist, menus.CueRead, menus.CuePron, menus.CueWord};
    for (int n = 1; n <= 5; ++n) {
        if (!kinds[n - 1] || !kinds[n - 1]->isChecked())
            continue;
        main.playback().deferred().CueWordIndex = ex.WriteWordIndex;
        loadSlot();
        switch (n) {
        case 1: ex.SetCueChineseLabel(); break;
        case 2:
            ex.wnt += 1;
            if (ex.wnt > words.CardWord.size())
                ex.wnt = 1;
            ex.SetCueFristLabel();
            break;
        case 3:
            ex.SetWordReadLabel();
            if (!complete)
                main.Timer25(10).setEnabled(true); // the word spoken a quarter second later
            break;
        case 4: ex.SetCuePronLabel(); break;
        default: ex.SetCueWordTextLabel(); break;
        }
        if (n != 3) {
            SetCueWidth();
            keepInside();
        }
    }
    PlaceCueBox();
}

void HintBox::OpenAutoCue_Click()
{
    Exercises &ex = main.exercises();
    Form2 &menus = main.form2();
    StudyPanels &panels = main.lesson().panels();
    const bool switchOn = menus.OpenAutoCue->text() == AutoOff;
    menus.OpenAutoCue->setText(switchOn ? AutoOn : AutoOff);
    menus.CueOption->setVisible(switchOn);
    WordCuePicture->setVisible(switchOn);
    if (switchOn) {
        WordCuePicture->raise();
        ex.Timer20.setEnabled(true);
    }
    ex.AutoCueMode = switchOn ? QStringLiteral("1") : QStringLiteral("0");
    // The continue tip beside the rewrite icon; the spelling-error tip out of sight while
    // the hints are on.
    QWidget &icon = main.Picture7(37);
    QWidget &next = main.Picture7(38);
    next.move(icon.x() + icon.width() + panels.px(30), next.y());
    QWidget &spelling = main.Picture7(34);
    spelling.move(switchOn ? -panels.px(8760) : main.Picture7(5).x(), spelling.y());
}

void HintBox::CueKind_Click(int row)
{
    Form2 &menus = main.form2();
    Exercises &ex = main.exercises();
    QAction *const kinds[5] = {menus.CueChinese, menus.CueFrist, menus.CueRead, menus.CuePron, menus.CueWord};
    QAction *item = kinds[row - 1];
    if (!item)
        return;
    // The item's own toggle has run by now: its state before the click is the other one.
    if (!item->isChecked()) {
        switch (row) {
        case 1: ex.CueChineseLabelF1(); break;
        case 2: ex.CueFristLabelF2(); break;
        case 3: ex.WordReadLabelF3(); break;
        case 4: ex.CuePronLabelF4(); break;
        default: ex.CueWordTextLabelF5(); break;
        }
        return;
    }
    switch (row) {
    case 1: ex.CueChineseClick(); break;
    case 2: ex.CueFristClick(); break;
    case 3: ex.CueReadClick(); break;
    case 4: ex.CuePronClick(); break;
    default: ex.CueWordClick(); break;
    }
}
