// Video: subtitle switches, the video size and the film-book list.
#pragma once

#include <QString>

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
    double VideoLayoutMode = 0;   // study mode noted at the last full re-layout
    int WmpEnable = 0;            // 1 once the media-player window has loaded
    QString MovieName;            // "[电影]" + title + " " of every film book

    // Loads the media-player window VideoForm; sets WmpEnable to 1 when its player can be
    // made. The default engine is part of the program, so it can.
    void loadVideoForm() { WmpEnable = 1; }

    // Procedures of the video lessons; they do nothing until the player exists.
    void CloseVideo() {} // closes the lesson video when it is hidden
    void tly() {}        // places the video player for the current book

private:
    [[maybe_unused]] Form1 &m_main;
};
