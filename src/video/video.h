// Video: the video lessons: the media-player window, the video area and its size steps,
// continuous play with the sentence markers, the subtitle strip and full screen.
#pragma once

#include "data/study_mode.h"
#include "platform/vb_timer.h"

#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>

class Form1;
class Form15;
class ImageButton;
class MouseRelay;
class QLabel;
class VideoForm;

class Video
{
public:
    explicit Video(Form1 &main);
    ~Video();
    Video(const Video &) = delete;
    Video &operator=(const Video &) = delete;

    double VideoEnglishCheck = 0; // English subtitles: 1 on, other off
    double VideoChineseCheck = 0; // Chinese subtitles: 0 off, other on
    double VideoSizeIndex = 0;    // video size step, 1 smallest to 4 largest
    double CurrentVideoSize = 0;  // the step the user chose for video books
    StudyMode VideoLayoutMode = StudyMode::None; // also called LayoutModeIndex: 5 after a layout in video mode
    int WmpEnable = 0;            // 1 once the media-player window has loaded
    QString MovieName;            // "[电影]" + title + " " of every film book
    int VideoButton = 0;          // button of the last press on the video or a subtitle word
    bool VideoWrite = false;      // a press on the picture in video mode is held
    double SubtitleWordsWidth = 0; // the strip's words side by side, in twips

    // The video-book test on the current book and lesson.
    bool currentIsVideo() const;

    // Loads the media-player window VideoForm; WmpEnable is 1 once its player can be made.
    void loadVideoForm();
    // The native window the default engine draws the lesson video into (made on first use).
    WId playerWindow();
    // The media-player window and the subtitle strip (made on first use; null until then
    // for the readers that only place an existing one).
    ::VideoForm &videoForm();
    QWidget *VideoForm = nullptr;
    QWidget *Form15 = nullptr;
    ::Form15 &subtitleStrip();

    // The video area above the book tree and its frame label.
    QWidget *Picture6 = nullptr;
    // The backup engine's display boxes: in the video panel and over the video area.
    QWidget *Picture9 = nullptr;
    QWidget *Picture13 = nullptr;

    // --- The video area (video_area.cpp) ------------------------------------------------
    void SetVideoTreeView();   // video area, video window and tree for the current book
    void SetNoteTreeView();    // the same for a notebook sentence's source book
    void SetNoteVideo();       // the video window for a notebook sentence from a video lesson
    void Timer8_Timer();       // 100 ms after a size change: the video window's visibility again
    void imk();                // focus back; the video window hidden in mini mode
    void tly();                // the player's place at start-up

    // --- Size steps and placement (video_placement.cpp) ---------------------------------
    void VideoSizeZoom();      // the size step on the left column and the panels
    void PlaceVideoWindow();   // the video window at its place for the mode
    void SetMovieSize();       // the video, the window and the strip for the mode
    void sck();                // the video step of a change of study mode
    void CloseVideo();         // the video on/off state on the player
    void VideoSize_Click(int Index); // Form4's "视频窗口" items
    void showVideoForm();      // shows the player window again, owned by the main window
    // The player window and the subtitle strip over it on top of the program's windows,
    // under a message box that is up.
    void raiseVideoWindows();
    // In the video mode the sentence's note panel is open, and the player window, which
    // would cover it, stays hidden.
    bool notePanelOver() const;
    // The lesson player's play state changed: the pause rule and the window's place.
    void lessonPlayStateChanged(int playState);

    // --- Continuous play (continuous_play.cpp) -------------------------------------------
    VbTimer VideoTimer{10, false};
    void VideoReadCommand_Click();  // starts or resumes continuous play
    void VideoPauseCommand_Click(); // pauses it
    void VideoBegainCommand_Click();
    void VideoBackCommand_Click();
    void VideoNextCommand_Click();
    void VideoPlayCommand_Click();
    void Label3_Click(int i);
    void Label3_MouseMove(int i);
    void VideoTimer_Timer();
    // A lesson opened in video mode (or its file opened anew) plays on from the start of
    // its current sentence.
    void playOpenedLesson();
    // The lesson has been played to its end (the position past the last sentence, or the
    // player halted there).
    bool lessonPlayedToEnd();
    // Shows the play button (paused) or the pause button (playing).
    void showPlaying(bool playing);
    void htm_Click(int Index);   // "自动跳转下一课" of the video menu
    ImageButton *VideoBegainCommand = nullptr;
    ImageButton *VideoBackCommand = nullptr;
    ImageButton *VideoReadCommand = nullptr;
    ImageButton *VideoPauseCommand = nullptr;
    ImageButton *VideoNextCommand = nullptr;
    ImageButton *VideoPlayCommand = nullptr;
    int LastMarkerIndex = -1;
    // The pointer entering "下一句" at the last sentence shows the lesson-end hint Picture7(15).
    void VideoNextCommand_MouseEnter();
    // The mouse over the video picture (the backup engine's, or where nothing lies over it)
    // and over the panel's background.
    void Picture8_MouseMove();
    void Picture8_MouseUp(Qt::MouseButton button);
    void VideoModePicture_MouseMove();

    // --- Subtitles (subtitle_strip.cpp) -------------------------------------------------
    void xdp();                  // lays out the subtitle strip
    void VideoWord();            // a click on strip word Form15.VideoIndex
    void fillSubtitles();        // the strip's labels from the current sentence
    void VideoSetEnglish_Click();
    void VideoSetChinese_Click();
    void VideoFont_Click(int Index); // "字体设置": 0 English, 1 Chinese, 3 defaults
    // The subtitle switches on the bar: English Image12, Chinese Image13, with the picture
    // (relative to the program folder) that each shows for its state.
    QLabel *Image12 = nullptr;
    QLabel *Image13 = nullptr;
    QString Image12Picture;
    QString Image13Picture;
    void showSubtitleSwitches();
    // The subtitle strip's word row and Chinese line as the sentence show filled them.
    QStringList Form15Words;
    QString Form15Chinese;

    // --- Full screen (full_screen.cpp) --------------------------------------------------
    QString Text1;               // VideoForm.Text1: the full-screen layout in use
    void xxcc();                 // enters or leaves full-screen video
    void AllBar();               // full-screen layout with the tool bar
    void AllScr();               // full-screen layout without it
    bool fullScreen() const;     // Form2.AllScreen reads "退出全屏"

    // The video panel's buttons and markers tied to their handlers (once, with the panels).
    void wirePanel();

private:
    friend class ::VideoForm;
    void wireMarkers();
    void placeBarButtons();
    void makeSubtitleSwitches();
    void makeLessonEndHint();
    void makeVolumeIcon();
    void wirePanelMouse();
    void applyTreeView(bool video, bool hideWhenNotVideo);
    // The two places of the window: over the video area, or over the video picture.
    void placeForMode();
    int cropGroup() const;

    Form1 &m_main;
    QPointer<::VideoForm> m_form;
    QPointer<::Form15> m_strip;
    QLabel *m_frame = nullptr; // Label1(51)
    MouseRelay *m_markerRelay = nullptr;
    bool m_panelWired = false;
};
