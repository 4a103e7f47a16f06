// Video: the video area above the book tree, and the video window's visibility.
#include "video/video.h"

#include "app/form1.h"
#include "data/book_kinds.h"
#include "lesson/lesson_view.h"
#include "library/book_tree_view.h"
#include "modes/form2.h"
#include "notes/notes.h"
#include "platform/number_text.h"
#include "platform/stacking_order.h"
#include "playback/playback.h"
#include "video/backup_display.h"
#include "video/subtitle_strip.h"
#include "video/video_book_test.h"
#include "video/video_form.h"
#include "video/video_geometry.h"

#include <QLabel>

namespace {

// Asked anew on each call, so a change of engine counts from the next placement. The media-player
// window is neither shown nor moved here while it is true.
bool backup(Form1 &main)
{
    return main.playback().backupEngine();
}

// The notebook sentence's source lesson as a number (its record holds the digits).
int noteLesson(const Notes &notes)
{
    return int(NumberText::valInt(notes.NoteLessonIndex));
}

} // namespace

// Lays out area, frame, window and tree in one pass from the caller's verdict `video`. With
// hideWhenNotVideo false, a window already on the screen stays as it is when the book is no video.
void Video::applyTreeView(bool video, bool hideWhenNotVideo)
{
    Form1 &m = m_main;
    const double r = m.DpiRatio;
    // Picture6 and m_frame are set up together, so this one test covers both. Their geometry is
    // given only once here; later calls keep the size that VideoSizeZoom has set.
    if (!Picture6) {
        // The frame behind the area, then the area itself, both above the tree's top.
        m_frame = &m.Label1(51);
        m_frame->setParent(&m);
        m_frame->setAutoFillBackground(true);
        QPalette look = m_frame->palette();
        look.setColor(QPalette::Window, QColor(203, 221, 239));
        m_frame->setPalette(look);
        m_frame->setGeometry(m.tw(QRectF(105 * r, 1665 * r, 2975 * r, 2327 * r)));
        Picture6 = new QWidget(&m);
        Picture6->setObjectName(QStringLiteral("Picture6"));
        Picture6->setGeometry(m.tw(QRectF(120 * r, 1665 * r, 2955 * r, 2310 * r)));
        Picture6->hide();
        m_frame->hide();
    }
    BackupDisplay::apply(m);
    // In the video mode the picture lies in the study panel, so the small area stays hidden there
    // even for a video book.
    const bool shown = video && !backup(m) && m.mode() != StudyMode::VideoPlay;
    Picture6->setVisible(shown);
    m_frame->setVisible(shown);
    if (shown)
        m_frame->lower();
    // Without the area the tree starts at 1665 twips. With it the tree starts 15 twips under the
    // area: at DpiRatio 1 and the first size, 1665 + 2310 + 15 = 3990.
    int top = m.tw(1665 * r);
    if (!backup(m)) {
        if (video && m.mode() == StudyMode::VideoPlay) {
            if (m_form)
                m_form->hide();
        } else if (video) {
            if (m.mode() == StudyMode::MiniWindow) {
                if (m_form)
                    m_form->hide();
            } else {
                // This may make the window. Raising follows showing because raiseVideoWindows
                // passes over windows that are not visible.
                videoForm().show();
                raiseVideoWindows();
            }
        } else if (hideWhenNotVideo && m_form) {
            m_form->hide();
        }
    }
    if (shown)
        top = Picture6->y() + Picture6->height() + m.tw(15 * r);
    if (!m.TreeView1)
        return;
    m.TreeView1->move(m.TreeView1->x(), top);
    // In mini mode the tree is moved but keeps its size, and the frame's height stays too.
    if (m.mode() == StudyMode::MiniWindow)
        return;
    // The tree takes the height left under `top` less 400 twips; a main window too low for that
    // gives 0, not a negative height.
    m.TreeView1->resize(m.TreeView1->width(), std::max(0, m.height() - m.tw(400 * r) - top));
    // The frame's height is set only here after its first use; VideoSizeZoom changes just the
    // width and relies on this line.
    m_frame->resize(m_frame->width(), Picture6->height() + m.tw(30 * r));
}

void Video::SetVideoTreeView()
{
    const bool video = currentIsVideo() && !backup(m_main);
    applyTreeView(video, m_main.lesson().ViewMode == 2);
}

// Judges by the book and lesson the note was taken from, since CurrentBook holds the notebook
// itself. For any other book it changes nothing.
void Video::SetNoteTreeView()
{
    if (!BookKinds::isNotebook(m_main.CurrentBook))
        return;
    const Notes &notes = m_main.notes();
    const bool video = VideoBooks::VideoBookTest(notes.NoteCurrentBook, noteLesson(notes), MovieName)
                       && !backup(m_main);
    applyTreeView(video, true);
}

void Video::SetNoteVideo()
{
    if (!BookKinds::isNotebook(m_main.CurrentBook) || backup(m_main))
        return;
    if (m_main.mode() == StudyMode::MiniWindow) {
        if (m_form)
            m_form->hide();
        return;
    }
    const Notes &notes = m_main.notes();
    if (VideoBooks::VideoBookTest(notes.NoteCurrentBook, noteLesson(notes), MovieName)) {
        showVideoForm();
        // VideoSizeZoom runs SetVideoTreeView, which judges by the notebook's own title. That is
        // why sck calls SetNoteTreeView after this method, to lay out the tree for the source book
        // last.
        VideoSizeZoom();
    }
}

void Video::Timer8_Timer()
{
    if (backup(m_main))
        return;
    if (m_main.mode() == StudyMode::MiniWindow) {
        if (m_form)
            m_form->hide();
        return;
    }
    // With a notebook open the window is left as it is, because SetNoteVideo may have shown it for
    // the source lesson.
    if (currentIsVideo())
        showVideoForm();
    else if (!BookKinds::isNotebook(m_main.CurrentBook) && m_form)
        m_form->hide();
}

void Video::imk()
{
    m_main.form2().SetFoc();
    if (!backup(m_main) && m_main.mode() == StudyMode::MiniWindow && m_form)
        m_form->hide();
}

void Video::tly()
{
    if (backup(m_main))
        return;
    m_main.playback().WindowsMediaPlayer1().setAutoStart(false);
    const QString &book = m_main.CurrentBook;
    // The dialogue course counts from lesson 2 on: lesson 2 starts at (-150, -90) with 3300 by
    // 2475 twips, lesson 1 at (-30, 0) with 3120 by 2350.
    const bool first = book.endsWith(BookKinds::VideoVolumeSuffix)
                       || (book == VideoBooks::dialogueCourseTitle() && m_main.LessonIndex > 1);
    const bool even = book == VideoBooks::evenLessonCourseTitle();
    videoForm().setPlayerGeometry(m_main.tw(VideoGeometry::startPlayerRect(first, even, m_main.DpiRatio)));
}

bool Video::notePanelOver() const
{
    // The note panel opened in the video mode has the window's place until its close
    // button shows the window again.
    const QWidget *panel = m_main.Picture7.peek(22);
    // A null panel counts as closed.
    return m_main.mode() == StudyMode::VideoPlay && panel && panel->isVisible();
}

void Video::showVideoForm()
{
    if (backup(m_main) || notePanelOver())
        return;
    videoForm().show();
    raiseVideoWindows();
}

// Each raise goes over the one before, so the order matters: picture, subtitle strip, then message
// boxes. With the first two swapped the picture would cover the subtitles.
void Video::raiseVideoWindows()
{
    if (m_form && m_form->isVisible())
        m_form->raise();
    if (m_strip && m_strip->isVisible())
        m_strip->raise();
    StackingOrder::raiseModalWindows();
}
