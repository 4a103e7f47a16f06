// Notes: the note panel of the current sentence opened from the word menu, centred over
// whatever view the card was shown in.
#include "notes/notes.h"

#include "app/form1.h"
#include "fulltext/fulltext.h"
#include "playback/deferred_timers.h"
#include "playback/playback.h"
#include "video/video.h"

#include <QWidget>

void Notes::WordSetAll()
{
    Form1 &main = m_main;
    main.fulltext().AllNoteText(); // the panel has its note box
    QWidget &panel = main.Picture7(22);
    const StudyMode mode = main.mode();
    // Full-screen video is left and paused; the player window gives way to the panel.
    if (mode == StudyMode::VideoPlay) {
        Video &video = main.video();
        if (video.fullScreen()) {
            video.xxcc();
            video.VideoPauseCommand_Click();
        }
        if (!main.playback().backupEngine() && video.VideoForm)
            video.VideoForm->hide();
    } else if (mode == StudyMode::MiniWindow) {
        main.playback().deferred().leaveMiniMode();
    }
    int left = main.width() / 2 - panel.width() / 2;
    int top = main.height() / 2 - panel.height() / 2;
    if (mode != StudyMode::VideoPlay && mode != StudyMode::MiniWindow) {
        const auto d = [&main](double twips) { return main.tw(twips * main.DpiRatio); };
        if (left + panel.width() > main.width())
            left = main.width() - panel.width() - d(170);
        if (top + panel.height() > main.height())
            top = main.height() - panel.height() - d(420);
    }
    panel.move(left, top);
    panel.raise();
    panel.show();
}
