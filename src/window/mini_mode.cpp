// MiniMode: entering the mini window and leaving it again for the mode and window state
// it was entered from.
#include "window/mini_mode.h"

#include "app/form1.h"
#include "data/book_kinds.h"
#include "exercises/exercises.h"
#include "fulltext/fulltext.h"
#include "lesson/lesson_view.h"
#include "lesson/study_panels.h"
#include "modes/command_bar.h"
#include "modes/form2.h"
#include "modes/mode_switch.h"
#include "platform/image_button.h"
#include "platform/number_text.h"
#include "playback/playback.h"
#include "video/video.h"
#include "window/mini_window.h"
#include "window/window_chrome.h"
#include "words/words.h"

#include <QCursor>
#include <QMenu>
#include <QScreen>

#include <algorithm>

MiniMode::MiniMode(Form1 &main)
    : main(main)
{
    // The mini window's controls are its strip's, made with the strip.
    main.lesson().panels().onBuild(StudyMode::MiniWindow,
                                   [this] { m_window = std::make_unique<MiniWindow>(this->main, *this); });
}

MiniWindow &MiniMode::window()
{
    main.lesson().panels().ready(StudyMode::MiniWindow);
    return *m_window;
}

MiniMode::~MiniMode() = default;

int MiniMode::px(double twips) const
{
    return main.tw(twips * main.DpiRatio);
}

void MiniMode::EnterMiniMode()
{
    enter(true);
}

void MiniMode::EnterMiniModeReturn()
{
    enter(false);
}

StudyMode MiniMode::modeToOpenIn(StudyMode stored)
{
    // The settings keep the mini window as the mode but not the mode it was entered from,
    // so the mini window returns to the full text, opened and laid out as any start does.
    m_startInMiniWindow = stored == StudyMode::MiniWindow;
    return m_startInMiniWindow ? StudyMode::FullText : stored;
}

void MiniMode::enterAtStart()
{
    if (!m_startInMiniWindow)
        return;
    m_startInMiniWindow = false;
    EnterMiniMode();
}

void MiniMode::enter(bool fromLink)
{
    // A size or place from outside still waiting is the one the window comes back to.
    main.chrome().takeOutsideChange();
    QWidget *strip = window().MiniModePicture();
    strip->move(0, 0);
    main.resize(strip->size());
    main.move(px(90), px(90));

    MiniLastMode = main.mode();
    main.setMode(StudyMode::MiniWindow);
    // The study mode chosen last (ChosenModeIndex), as the mode switch and the return
    // overlay keep it.
    main.form2().modeSwitch().TabModeIndex = StudyMode::MiniWindow;
    main.chrome().ReturnMode = StudyMode::MiniWindow;

    SetMiniMode();
    // The icon and the product name over the title strip (the icon is set at start-up).
    MiniWindow &w = window();
    if (w.IconImage17->pixmap().isNull() && !main.windowIcon().isNull())
        w.IconImage17->setPixmap(main.windowIcon().pixmap(w.IconImage17->size()));
    if (w.Label1_77->parent() != strip)
        w.Label1_77->setParent(strip);
    w.placeName();
    w.Label1_77->show();
    w.Label1_77->raise();
    w.IconImage17->raise();
    w.Image15->raise();
    // The title buttons stay over the title strip's drag handle.
    for (int index : {2, 3})
        if (ImageButton *button = main.form2().commandBar().button(index))
            button->raise();
    strip->show();
    strip->raise();
    if (QWidget *subtitles = main.video().Form15)
        subtitles->hide();
    if (fromLink) {
        main.exercises().Form26Shown = false; // the word-level tag strip
        main.fulltext().SetNumForm();
    }
    main.playback().SenPlayCommand_Click();
    setTopmost(true);
}

void MiniMode::MiniClose()
{
    main.words().WordCardShown = false;
    main.fulltext().SetNumForm();
    main.setMode(MiniLastMode);
    window().MiniModePicture()->hide();

    Playback &play = main.playback();
    play.ReadTimer.setEnabled(false);
    play.loop().Timer12.setEnabled(false);
    play.VoicePause();

    // Back to the state it was entered from, as the window states place it.
    if (main.chrome().WindowsMode == u"1")
        main.chrome().applyWorkArea();
    else
        main.chrome().applyNormalRectangle();

    Video &video = main.video();
    video.PlaceVideoWindow();
    main.video().SetNoteVideo();
    main.words().WordCardShown = false;
    if (BookKinds::isNotebook(main.CurrentBook))
        video.SetNoteTreeView();
    else
        video.SetVideoTreeView();
    main.exercises().SetWriteSenLayout();
    main.chrome().tnk();
    main.chrome().SetOptionPicture();
    main.form2().SetFoc();
    setTopmost(false);
    if (main.mode() == StudyMode::VideoPlay) {
        placeSubtitleStrip();
        if (QWidget *subtitles = video.Form15)
            subtitles->show();
    }
}

void MiniMode::setTopmost(bool on)
{
    // A change of window flags hides a shown window; it is shown again with them.
    const bool shown = main.isVisible();
    const Qt::WindowStates states = main.windowState();
    main.setWindowFlag(Qt::WindowStaysOnTopHint, on);
    if (on)
        main.setWindowFlag(Qt::FramelessWindowHint, true);
    if (shown) {
        main.setWindowState(states);
        main.show();
    }
}

void MiniMode::placeSubtitleStrip()
{
    // The subtitle strip's bottom on the bottom of the video area.
    Video &video = main.video();
    QWidget *subtitles = video.Form15;
    if (!subtitles)
        return;
    int bottom = 0;
    if (main.playback().backupEngine()) {
        StudyPanels &p = main.lesson().panels();
        bottom = main.y() + p.VideoModePicture->y() + p.Picture8()->y() + p.Picture8()->height();
    } else if (const QWidget *player = video.VideoForm) {
        bottom = player->y() + player->height();
    } else {
        return;
    }
    subtitles->move(subtitles->x(), bottom - subtitles->height());
}

void MiniMode::popupMenu()
{
    main.form2().MiniSet->popup(QCursor::pos());
}

void MiniMode::followDrag()
{
    main.fulltext().SetNumForm();
    const StudyMode mode = main.mode();
    if (mode == StudyMode::FreeSentenceSpelling)
        main.exercises().SetBackXY();
    if (main.playback().backupEngine())
        return;
    if (mode == StudyMode::MiniWindow)
        if (QWidget *player = main.video().VideoForm)
            player->hide();
}
