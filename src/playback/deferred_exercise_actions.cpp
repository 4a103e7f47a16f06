// DeferredActions: the deferred actions of the exercise panels (press-and-hold repeats,
// hold-for-hint, the recall toggle, self-hiding notices, test-end messages, follow-ups).
#include "playback/deferred_timers.h"

#include "app/form1.h"
#include "exercises/exercises.h"
#include "exercises/recall_panel.h"
#include "exercises/fill_in.h"
#include "lesson/lesson_view.h"
#include "lesson/study_panels.h"
#include "modes/form2.h"
#include "playback/deferred_widgets.h"
#include "video/video.h"
#include "words/words.h"

#include <QLabel>

namespace {

// Carries out the exercise panels' delayed actions, which Timer25_Timer calls when their timers
// tick. A held button works in two stages: a one-shot timer reaches holdStart, which enables a
// repeating step timer that runs until something disables it. Other actions give hints, hide
// notices, size the test-end messages or bring the current word up to date.
const QString TestDone = QStringLiteral("恭喜您已完成本课单词测试，如需重新测试请点击“再次测试”或按Ctrl键");

} // namespace

// The dispatcher supplies the pairs 17 and 15, 18 and 16, 31 and 32, 43 and 44. The step must be a
// repeating element, or the hold would act only once.
void DeferredActions::holdStart(int /*self*/, int step)
{
    // The start element is already disabled; the step element repeats from now on.
    main.Timer25(step).setEnabled(true);
}

void DeferredActions::fillLetterStep()
{
    // One letter of the held fill button: the fill-in panel's step.
    LastInputCode = 6;
    main.exercises().fillIn().holdFillStep();
}

void DeferredActions::caretForwardStep()
{
    main.exercises().WriteNextText();
    HoldRepeatDone = true;
}

void DeferredActions::caretBackStep()
{
    main.exercises().WriteBackText();
}

void DeferredActions::wordOrderStep()
{
    Exercises &ex = main.exercises();
    ex.Form26Shown = false;
    // Checked on every tick, so the repeat ends itself once the command is disabled, even while
    // the button is still held.
    if (ex.WriteCommand5Enabled) {
        WordStepHeld = true;
        if (QWidget *panel = main.lesson().panels().WriteWordModePicture)
            panel->setFocus();
        ex.WritWordNext();
    } else {
        WordStepHeld = false;
        main.Timer25(32).setEnabled(false);
    }
}

void DeferredActions::wordOrderHint()
{
    main.exercises().WriteCueMode();
}

void DeferredActions::freeSpellingHint()
{
    main.exercises().SetShowEnglish();
    // Label1(220) supplies the reference colour at the time of the call. Slots with the same
    // background get black text; the others keep their text colour.
    const QColor blank = backColor(main.Label1(220));
    StudyPanels &panels = main.lesson().panels();
    for (int i = 1; i <= currentTokenCount(main); ++i) {
        QLabel *slot = panels.BackLabel.at(i);
        if (slot && backColor(*slot) == blank)
            setForeColor(*slot, Qt::black);
    }
}

void DeferredActions::recallToggle()
{
    main.exercises().recall().wholeSentenceToggle();
}

void DeferredActions::hideFirstNotices()
{
    // A notice of a panel not made yet is hidden when the panel is made.
    for (int i : {19, 28, 29})
        if (QWidget *notice = main.lesson().panels().picture7IfMade(i))
            notice->hide();
}

void DeferredActions::hideBackTips()
{
    main.Picture7(17).hide();
    main.Picture7(15).hide();
}

void DeferredActions::fillInFinished()
{
    QLabel &text = main.Label1(46);
    text.setText(TestDone);
    // The label must take the size of its new text first, because the box width below is computed
    // from it.
    text.adjustSize();
    QWidget &box = main.Picture7(0);
    box.resize(text.width() + main.tw(180 * main.DpiRatio), box.height());
}

void DeferredActions::choiceFinished()
{
    QLabel &text = main.Label1(321);
    text.setText(TestDone);
    text.adjustSize();
    QWidget &box = main.Picture7(81);
    box.resize(text.width() + main.tw(180 * main.DpiRatio), box.height());
    const QLabel &again = main.Label1(330);
    // Places the box under Label1(330) and keeps its x: with that label at y 200, 30 high, and a
    // scaled gap of 6, the box goes to y 236.
    box.move(box.x(), again.y() + again.height() + main.tw(90 * main.DpiRatio));
    box.show();
}

void DeferredActions::placeVideo()
{
    main.video().PlaceVideoWindow();
}

void DeferredActions::wordOrderToken()
{
    // The learner may have left the dictation between arming and tick; the current word must then
    // stay as it is.
    if (main.mode() != StudyMode::WordOrderDictation)
        return;
    Words &words = main.words();
    CueWordIndex = main.exercises().WriteWordIndex;
    words.setCurrentWord(CueWordIndex);
}
