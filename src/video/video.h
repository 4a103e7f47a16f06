// Video: subtitle switches, the video size and the film-book list.
#pragma once

#include "data/study_mode.h"

#include <QString>
#include <QStringList>
#include <QWidget>

class Form1;

// Members of subsystem 19 that the start-up restores; the media-player window and the
// subtitle strip come with the video lessons.
class Video
{
public:
    explicit Video(Form1 &main) : m_main(main) {}

    double VideoEnglishCheck = 0; // English subtitles: 1 on, other off
    double VideoChineseCheck = 0; // Chinese subtitles: 0 off, other on
    double VideoSizeIndex = 0;    // video size step, 1 smallest to 4 largest
    double CurrentVideoSize = 0;  // the step in use
    StudyMode VideoLayoutMode = StudyMode::None; // study mode noted at the last full re-layout
    int WmpEnable = 0;            // 1 once the media-player window has loaded
    QString MovieName;            // "[电影]" + title + " " of every film book

    // Loads the media-player window VideoForm; sets WmpEnable to 1 when its player can be
    // made. The default engine is part of the program, so it can.
    void loadVideoForm() { WmpEnable = 1; }

    // Procedures of the video lessons; they do nothing until the player exists.
    void CloseVideo() {} // closes the lesson video when it is hidden
    void tly() {}        // places the video player for the current book

    // Procedures of the video window as the deferred actions call them; they do nothing
    // until the player exists.
    QString Text1;               // VideoForm.Text1: the full-screen layout in use
    void PlaceVideoWindow() {}   // places the video window for the mode
    void sck() {}                // shows and places the video window for the current mode
    void xdp() {}                // lays out the subtitle strip
    void AllBar() {}             // full-screen layout with the tool bar
    void AllScr() {}             // full-screen layout without it
    void xxcc() {}               // enters or leaves full-screen video
    void SetVideoTreeView() {}   // shows or hides the video area for the engine and book
    void SetNoteTreeView() {}    // the same for a notebook sentence's source book
    void SetNoteVideo() {}       // the video area for a notebook sentence's source lesson
    void VideoSizeZoom() {}      // sizes the video picture for the size step
    void SetMovieSize() {}       // sizes the video window and the subtitle strip
    void showVideoForm() {}      // shows the player window VideoForm again, modeless
    void VideoReadCommand_Click() {} // plays the lesson video on from S1 (continuous play)
    // The media-player window and the subtitle strip once they exist (null until then);
    // the main window's drags and size changes place and show them.
    QWidget *VideoForm = nullptr;
    QWidget *Form15 = nullptr;
    void Timer8_Timer() {}       // 100 ms after a size change: the video window back
    // The subtitle strip Form15: its word row (Label1(1) onward) and Chinese line Label2.
    QStringList Form15Words;
    QString Form15Chinese;

private:
    [[maybe_unused]] Form1 &m_main;
};
