// Video: the component's windows and controls, made on first use.
#include "video/video.h"

#include "app/form1.h"
#include "data/book_kinds.h"
#include "notes/notes.h"
#include "lesson/lesson_view.h"
#include "lesson/study_panels.h"
#include "platform/mouse_relay.h"
#include "playback/playback.h"
#include "video/subtitle_strip.h"
#include "video/video_book_test.h"
#include "video/video_form.h"

#include <QLabel>

Video::Video(Form1 &main)
    : m_main(main)
{
    QObject::connect(&VideoTimer, &VbTimer::Timer, &main, [this] { VideoTimer_Timer(); });
}

Video::~Video()
{
    // The engines let go of the native window before it goes.
    m_main.playback().unloadVideoForm();
    delete m_strip.data();
    delete m_form.data();
}

bool Video::currentIsVideo() const
{
    return VideoBooks::VideoBookTest(m_main.CurrentBook, m_main.LessonIndex, MovieName);
}

void Video::loadVideoForm()
{
    WmpEnable = 0;
    videoForm();
    WmpEnable = 1;
    // The subtitle strip is loaded with it, hidden until the video mode places it.
    subtitleStrip().hide();
}

::VideoForm &Video::videoForm()
{
    if (!m_form) {
        m_form = new ::VideoForm(m_main);
        VideoForm = m_form;
        m_form->Form_Load();
    }
    return *m_form;
}

WId Video::playerWindow()
{
    return videoForm().WindowsMediaPlayer1->winId();
}

::Form15 &Video::subtitleStrip()
{
    if (!m_strip) {
        m_strip = new ::Form15(m_main);
        Form15 = m_strip;
    }
    return *m_strip;
}

int Video::cropGroup() const
{
    // The notebook's sentences take the group of their source book; every other book its own.
    const QString &book = BookKinds::isNotebook(m_main.CurrentBook) ? m_main.notes().NoteCurrentBook : m_main.CurrentBook;
    return VideoBooks::cropGroup(book);
}
