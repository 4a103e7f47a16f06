// DeferredActions: the clocks, the first-sentence play, the first-run study time, the
// study count and the small general-purpose deferred actions.
#include "playback/deferred_timers.h"

#include "app/form1.h"
#include "exercises/exercises.h"
#include "fulltext/form32.h"
#include "modes/form2.h"
#include "notes/notes.h"
#include "platform/notice_box.h"
#include "playback/playback.h"
#include "scores/scores.h"
#include "video/video.h"
#include "window/window_chrome.h"
#include "words/words.h"

#include <QAction>
#include <QMessageBox>

void DeferredActions::studyClock()
{
    main.scores().mbw();
}

void DeferredActions::speakingClock()
{
    main.scores().mbl();
}

void DeferredActions::firstSentencePlay()
{
    main.playback().SenPlayCommand_Click();
}

// Each call adds one to StudyTime. The test is strict, so a count of 500 changes nothing and 501
// sets the label and stops element 30.
void DeferredActions::firstRunStudyTime()
{
    Scores &scores = main.scores();
    scores.StudyTime += 1;
    if (scores.StudyTime > 500) {
        main.chrome().RegLabel = QStringLiteral("更多");
        main.Timer25(30).setEnabled(false);
    }
}

void DeferredActions::studyCount()
{
    main.SenStudyAdd();
}

void DeferredActions::wordSound()
{
    main.playback().WordSoundOpen();
}

// Moves on through the next-sentence command when it exists and is enabled, and otherwise goes
// through SenBegainCommand_Click. The pointer is tested before isEnabled() because the command may
// be null.
void DeferredActions::wordOrderGoOn()
{
    main.exercises().WriteCommand4Shown = false;
    RepeatLoop &loop = main.playback().loop();
    if (loop.SenNextCommand() && loop.SenNextCommand()->isEnabled())
        loop.SenNextCommand_Click();
    else
        loop.SenBegainCommand_Click();
}

// Puts the menus back for full text: item 0 of ShowTextMode becomes the checked one, and the
// entries below are made visible again. Of the ymk items only 0 to 4 and 7 are touched; 5 and 6
// keep the state they have.
void DeferredActions::backToFullText()
{
    main.notes().ShowLessonMode = 0;
    Form2 &menus = main.form2();
    menus.ShowTextMode(0).setChecked(true);
    menus.ShowTextMode(1).setChecked(false);
    for (int i = 0; i <= 2; ++i)
        menus.KeySenMode(i).setVisible(true);
    // SetKeySen is a pointer that may be null, unlike the menu items reached by index.
    if (menus.SetKeySen)
        menus.SetKeySen->setVisible(true);
    for (int i = 0; i <= 4; ++i)
        menus.ymk(i).setVisible(true);
    menus.ymk(7).setVisible(true);
    menus.ShowTextMode(3).setVisible(true);
}

// Does something only under the default engine, in video play, and while full screen is on. Each
// test returns early, so a call at any other time leaves the window as it is.
void DeferredActions::fullScreenAgain()
{
    const Playback &playback = main.playback();
    if (playback.backupEngine())
        return;
    if (main.mode() != StudyMode::VideoPlay)
        return;
    // The menu item's caption serves as the full-screen state: while it offers to leave full
    // screen, full screen is on. Changing that caption text means changing this comparison and the
    // one in leaveFullScreen too.
    const QAction *allScreen = main.form2().AllScreen;
    if (!allScreen || allScreen->text() != QStringLiteral("退出全屏"))
        return;
    // The caption in Text1 picks which of the two layouts is applied again; xdp() follows in both
    // cases.
    Video &video = main.video();
    if (video.Text1 == QStringLiteral("显示工具栏"))
        video.AllBar();
    else
        video.AllScr();
    video.xdp();
}

// Either flag alone is enough to keep the card on screen.
void DeferredActions::hideWordCard()
{
    if (!KeepWordCard && !WordEditMode)
        main.words().WordCardShown = false;
}

void DeferredActions::studyCountMessage()
{
    // The timers and the rest of the window go on while it is shown.
    QMessageBox *box = NoticeBox::titled(&main, main.windowTitle(), main.form32().Label2->text(), QMessageBox::NoIcon);
    box->setObjectName(QStringLiteral("StudyCountMessage"));
}
