// The demo's video course on the real main window over a copy of the demo folder, its
// players on the null outputs.
#pragma once

#include "playback/repeat_loop_fixture.h"
#include "video_book_node.h"

#include "modes/form2.h"
#include "modes/mode_switch.h"
#include "platform/image_button.h"
#include "playback/playback.h"
#include "video/video.h"

#include <QAction>

class VideoFolderTest : public DemoFolderTest
{
protected:
    static inline const QString VideoBook = QStringLiteral("情景英语视频教程");

    // The window shown, the video course's lesson `lesson` open in study mode `tab` entered
    // by its tab, "自动跳转下一课" off, nothing playing.
    Form1 &openVideo(int tab, int lesson = 1)
    {
        Form1 &main = start();
        main.show();
        main.form2().AutoNextLesson->setChecked(false);
        main.form2().modeSwitch().TabImage_Click(2);
        openBookLesson(main, VideoBook, lesson);
        // The video tab is open only for a lesson with video.
        main.form2().modeSwitch().TabImage_Click(tab);
        pause();
        return main;
    }

    void pause()
    {
        Video &v = m().video();
        if (v.VideoPauseCommand && v.VideoPauseCommand->isVisible())
            QTest::mouseClick(v.VideoPauseCommand, Qt::LeftButton);
        m().playback().ReadTimer.setEnabled(false);
        m().playback().VoicePause();
    }

    Video &video() { return m().video(); }
    Playback &play() { return m().playback(); }
};
