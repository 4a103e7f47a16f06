// Video: the size steps of the video area, the places of the video window and of the
// subtitle strip for each study mode, and the video on/off switch.
#include "video/video.h"

#include "app/form1.h"
#include "data/book_kinds.h"
#include "lesson/lesson_view.h"
#include "lesson/study_panels.h"
#include "library/book_tree_view.h"
#include "modes/form2.h"
#include "platform/media_engine.h"
#include "playback/playback.h"
#include "video/backup_display.h"
#include "video/subtitle_strip.h"
#include "video/video_form.h"
#include "video/video_geometry.h"
#include "window/window_chrome.h"
#include "words/form4.h"

#include <QLabel>

// The menu item's text is the state itself: anything but "全屏播放" counts as full screen, and a
// missing item as not. Whoever changes that text changes what this returns.
bool Video::fullScreen() const
{
    const QAction *item = m_main.form2().AllScreen;
    return item && item->text() != QStringLiteral("全屏播放");
}

void Video::VideoSizeZoom()
{
    Form1 &m = m_main;
    const double r = m.DpiRatio;
    VideoGeometry::Step step;
    // VideoGeometry::step fills `step` as part of the test. It fails outside 1 to 4, so with
    // VideoSizeIndex still at its initial 0 nothing is resized.
    if (m.mode() == StudyMode::VideoPlay || m.playback().backupEngine() || !VideoGeometry::step(int(VideoSizeIndex), r, &step))
        return;
    const int k = int(VideoSizeIndex);
    SetVideoTreeView(); // makes the area on first use
    Picture6->resize(m.tw(step.areaWidth), m.tw(step.areaHeight));
    m_frame->resize(m.tw(step.areaWidth + 15 * r), m_frame->height());
    if (QLabel *edge = m.Label1.at(112))
        edge->move(Picture6->x() + Picture6->width(), edge->y());
    // Group 4 at step 1 and r = 1: the area is 3455 by 2810, so the player gets (-15, -150) with
    // 3785 by 3140, and the window cuts off what stands out.
    const QRectF player = VideoGeometry::playerRect(cropGroup(), k, r, step.areaWidth, step.areaHeight);
    ::VideoForm &form = videoForm();
    form.setPlayerGeometry(m.tw(player));
    // The window's resize gives the player the window's size when the size changes; the
    // crop is set once more with the size unchanged, as a second pass would.
    form.resize(Picture6->size());
    form.setPlayerGeometry(m.tw(player));
    if (m.TreeView1)
        m.TreeView1->resize(Picture6->width(), m.TreeView1->height());
    // The second pass is needed because the tree's top and the frame's height come from Picture6,
    // which had its old size in the first.
    SetVideoTreeView();

    StudyPanels &p = m.lesson().panels();
    const int back = m.tw(step.panelsLeft);
    // Moves a panel sideways only and skips one that is null. At step 2 and r = 1 most panels go
    // to 4125, the text panel to 4110 and the video panel to 4080.
    const auto left = [&](QWidget *panel, double offset) {
        if (panel)
            panel->move(back - m.tw(offset * r), panel->y());
    };
    left(p.BackModePicture, 0);
    for (QWidget *panel : {p.OrderModePicture, p.SenModePicture, p.VoiceModePicture, p.WriteModePicture,
                           p.ClickWordModePicture, p.WriteWordModePicture, p.CurrentWordModePicture})
        left(panel, 0);
    left(p.TextModePicture, 15);
    left(p.AllWordModePicture, 15);
    left(p.VideoModePicture, 45);
}

void Video::PlaceVideoWindow()
{
    Form1 &m = m_main;
    if (m.playback().backupEngine())
        return;
    if (m.mode() == StudyMode::MiniWindow) {
        if (m_form)
            m_form->hide();
        return;
    }
    // Only the video mode makes the window here; in the other modes placeForMode does nothing
    // until it exists.
    if (m.mode() == StudyMode::VideoPlay)
        videoForm();
    placeForMode();
}

void Video::placeForMode()
{
    Form1 &m = m_main;
    if (!m_form)
        return;
    const double r = m.DpiRatio;
    // Over the video area above the book tree outside the video mode; over the video
    // picture in it, unless the full screen holds the window.
    if (m.mode() != StudyMode::VideoPlay) {
        // Only the position is set; the size and the crop are left to VideoSizeZoom.
        m_form->move(m.x() + m.tw(105 * r), m.y() + m.tw(1670 * r));
        return;
    }
    if (fullScreen())
        return;
    StudyPanels &p = m.lesson().panels();
    m_form->setGeometry(m.x() + p.VideoModePicture->x() + m.tw(75 * r), m.y() + m.tw(2030 * r), p.Picture8()->width(),
                        p.Picture8()->height());
    // Resets the crop of the small video area, so that the whole picture shows in the video mode.
    m_form->setPlayerGeometry(QRect(QPoint(0, 0), m_form->size()));
}

void Video::lessonPlayStateChanged(int playState)
{
    Form1 &m = m_main;
    // A lesson that starts playing by itself in word browse, the fill-in or the notebook is
    // paused, unless a sentence was asked for.
    const StudyMode mode = m.mode();
    // NoteReadSen marks a sentence that was asked for and lets it play. A state other than Playing
    // goes straight on to the placement.
    if (playState == int(MediaEngine::PlayState::Playing) && !m.NoteReadSen
        && (mode == StudyMode::WordBrowse || mode == StudyMode::SentenceFillIn || BookKinds::isNotebook(m.CurrentBook)))
        m.playback().VoicePause();
    placeForMode();
}

void Video::SetMovieSize()
{
    Form1 &m = m_main;
    // The notebook's video belongs to its source book; sck handles it with SetNoteVideo and
    // SetNoteTreeView.
    if (BookKinds::isNotebook(m.CurrentBook))
        return;
    const double r = m.DpiRatio;
    if (m.mode() != StudyMode::VideoPlay) {
        if (m_strip)
            m_strip->hide();
        PlaceVideoWindow();
        VideoSizeZoom();
        // VideoSizeZoom returns early with the backup engine or without a valid step, so the tree
        // is laid out here in those cases as well.
        SetVideoTreeView();
        return;
    }
    StudyPanels &p = m.lesson().panels();
    // Picture8 comes first, since the window and the strip below take their size from it. A panel
    // too small for the margins gives 0.
    p.Picture8()->resize(std::max(0, p.VideoModePicture->width() - m.tw(120 * r)),
                       std::max(0, p.VideoModePicture->height() - p.Picture4()->height() - m.tw(520 * r)));
    placeBarButtons();
    wireMarkers();
    BackupDisplay::apply(m);
    ::Form15 &strip = subtitleStrip();
    if (m.playback().backupEngine()) {
        // The backup engine draws inside the panel, so the strip's place comes from Picture8's
        // position on the screen and not from the player window.
        const QPoint corner = p.VideoModePicture->mapToGlobal(p.Picture8()->pos());
        strip.setGeometry(corner.x(), corner.y() + p.Picture8()->height() - strip.height(), p.Picture8()->width(),
                          strip.height());
        strip.show();
        raiseVideoWindows();
    } else {
        ::VideoForm &form = videoForm();
        // An open note panel keeps the window hidden, but the window is still placed, so it is in
        // position when shown again.
        if (!notePanelOver())
            form.show();
        if (!fullScreen()) {
            form.setGeometry(m.x() + p.VideoModePicture->x() + m.tw(75 * r), m.y() + m.tw(2030 * r), p.Picture8()->width(),
                             p.Picture8()->height());
            form.setPlayerGeometry(QRect(QPoint(0, 0), form.size()));
        }
        // This must follow the window's placement, as the strip sits on its bottom edge. In full
        // screen the window is left as it is and the strip follows it there.
        strip.setGeometry(form.x(), form.y() + form.height() - strip.height(), form.width(), strip.height());
        strip.show();
        raiseVideoWindows();
    }
    xdp();
}

void Video::sck()
{
    SetMovieSize();
    // VideoLayoutMode remembers that the last layout was made in the video mode. On leaving it,
    // tnk runs once, and the reset stops later mode changes from repeating it.
    if (m_main.mode() != StudyMode::VideoPlay && VideoLayoutMode == StudyMode::VideoPlay) {
        m_main.chrome().tnk();
        VideoLayoutMode = StudyMode::None;
    }
    if (BookKinds::isNotebook(m_main.CurrentBook)) {
        SetNoteVideo();
        SetNoteTreeView();
    }
}

void Video::CloseVideo()
{
    if (m_main.playback().backupEngine() || !m_form)
        return;
    // The item names what a click would do, so "打开视频" means the video is off now. The video mode
    // shows the picture regardless.
    const bool off = m_main.form4().VideoSize(3).text() == QStringLiteral("打开视频");
    m_form->WindowsMediaPlayer1->setVisible(!off || m_main.mode() == StudyMode::VideoPlay);
}

void Video::VideoSize_Click(int Index)
{
    MenuArray &items = m_main.form4().VideoSize;
    if (Index == 0 || Index == 1) {
        // A step in one direction makes the other possible again. From step 3, item 0 enables item
        // 1, goes to 4 and disables itself, which keeps VideoSizeIndex from passing 4; item 1 does
        // the same at 1.
        items(Index == 0 ? 1 : 0).setEnabled(true);
        VideoSizeIndex += Index == 0 ? 1 : -1;
        CurrentVideoSize = VideoSizeIndex;
        if (VideoSizeIndex == (Index == 0 ? 4 : 1))
            items(Index).setEnabled(false);
        m_main.chrome().tnk();
    }
    if (BookKinds::isNotebook(m_main.CurrentBook))
        SetNoteTreeView();
    // Hiding the player bares the window's surface; a left click on it runs Form_Click, which
    // brings back the picture and this text.
    if (Index == 3 && items(3).text() == QStringLiteral("关闭视频")) {
        items(3).setText(QStringLiteral("打开视频"));
        videoForm().WindowsMediaPlayer1->hide();
    }
}
