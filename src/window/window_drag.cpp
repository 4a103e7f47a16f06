// WindowChrome: dragging the window by its background and title tiles (the windows over it
// follow), the corner resize grip, and the hover looks of the frame.
#include "window/window_chrome.h"

#include "app/form1.h"
#include "exercises/exercises.h"
#include "exercises/word_order_dictation.h"
#include "fulltext/fulltext.h"
#include "lesson/lesson_view.h"
#include "lesson/study_panels.h"
#include "platform/image_button.h"
#include "platform/number_text.h"
#include "playback/deferred_timers.h"
#include "playback/playback.h"
#include "reference/reference.h"
#include "video/video.h"
#include "window/window_frame_design.h"
#include "words/words.h"

#include <QLineEdit>

namespace {

// The panel at an index may not exist, so the pointer is tested before it is asked whether it is
// visible.
void hideIfShown(Form1 &main, int index)
{
    if (QWidget *panel = main.Picture7.at(index); panel && panel->isVisible())
        panel->hide();
}

} // namespace

void WindowChrome::dragStep(Qt::MouseButtons buttons, QPoint pos)
{
    // An exact comparison: the left button held together with another one does not drag.
    if (buttons == Qt::LeftButton) {
        // Only the normal state moves. With the window at x = 300, a press at 40 and the pointer
        // now at 55, the new x is 300 - 40 + 55 = 315. The pointer is then back at 40 inside the
        // handle, so DragX and DragY stay valid for the whole drag.
        if (WindowsMode == QLatin1String("0")) {
            // The window moves by the pointer's movement since the last step, in one move.
            m_main.move(m_main.x() - int(DragX) + pos.x(), m_main.y() - int(DragY) + pos.y());
            windowsOverFollow();
            // Storing at each step, after the move, leaves nothing to be done at the release.
            storePlace();
        }
        // The video windows follow in every state.
        videoWindowsFollow();
    }
    // Done on every move in this mode, with or without a button held.
    if (m_main.mode() == StudyMode::VideoPlay) {
        hideIfShown(m_main, 15);
        hideIfShown(m_main, 18);
    }
}

void WindowChrome::windowsOverFollow()
{
    const StudyMode mode = m_main.mode();
    m_main.fulltext().SetNumForm();
    // The word-level tip stays at the dictation input box, placed as the box's steps
    // place it.
    if (mode == StudyMode::WordOrderDictation && m_main.words().Form26 && m_main.lesson().panels().WriteWordText())
        m_main.exercises().wordOrder().placeLevelTip();
    if (mode == StudyMode::FreeSentenceSpelling)
        m_main.exercises().SetBackXY();
}

// Places are in screen pixels, so each starts from the main window's position and this must run
// after the window has moved. A player or strip that does not exist is passed over.
void WindowChrome::videoWindowsFollow()
{
    const StudyMode mode = m_main.mode();
    const double r = m_main.DpiRatio;
    StudyPanels &panels = m_main.lesson().panels();
    Video &video = m_main.video();
    QWidget *player = video.VideoForm;
    QWidget *strip = video.Form15;
    const bool backup = m_main.playback().backupEngine();
    // Without the backup engine the player window is what moves, and in video mode the strip is
    // aligned to its lower edge. With the backup engine the player is left alone and the strip
    // goes by the picture inside the video panel.
    if (!backup && player) {
        if (mode == StudyMode::MiniWindow) {
            player->hide();
        } else if (mode == StudyMode::VideoPlay) {
            player->move(m_main.x() + panels.VideoModePicture->x() + m_main.tw(75 * r), m_main.y() + m_main.tw(2030 * r));
            if (strip)
                strip->move(player->x(), player->y() + player->height() - strip->height());
        } else {
            // The video area at the top of the left pane.
            player->move(m_main.x() + m_main.tw(105 * r), m_main.y() + m_main.tw(1670 * r));
        }
    } else if (backup && strip) {
        // The strip's lower edge meets the picture's: window 100, panel 50, picture 10 with a
        // height of 360, and a strip 40 high give y = 100 + 50 + 10 + 360 - 40 = 480.
        const QWidget &panel = *panels.VideoModePicture;
        const QWidget &picture = *panels.Picture8();
        strip->move(m_main.x() + panel.x() + picture.x(),
                    m_main.y() + panel.y() + picture.y() + picture.height() - strip->height());
    }
}

void WindowChrome::Image9_MouseMove(int index, Qt::MouseButtons buttons, Qt::KeyboardModifiers, QPoint pos)
{
    if (index == 1)
        resizeHandleMove(Image9(1), ResizeEdge::Corner, buttons, pos);
}

void WindowChrome::Image9_MouseUp(int index, Qt::MouseButton, Qt::KeyboardModifiers, QPoint)
{
    if (index == 1)
        resizeHandleUp();
}

void WindowChrome::resizeHandleMove(QWidget &handle, ResizeEdge edge, Qt::MouseButtons buttons, QPoint pos)
{
    const Qt::CursorShape pull = edge == ResizeEdge::Corner ? Qt::SizeFDiagCursor
                                 : edge == ResizeEdge::Right ? Qt::SizeHorCursor
                                                             : Qt::SizeVerCursor;
    handle.setCursor(WindowsMode == QLatin1String("1") ? Qt::ArrowCursor : pull);
    // Set before any resizing, because the size-change handler runs inside resizeWindow and must
    // already find the drag under way. A move with no button held clears it.
    m_handleHeld = buttons != Qt::NoButton;
    if (buttons == Qt::NoButton)
        return;
    // Only the frame follows the pointer (the handler moves the grip, the buttons and the
    // edge strips); the panels are laid out once, at the release.
    const int pulled = int(edge);
    // The edges are bits: Corner is 3 and passes both tests, Right (1) and Bottom (2) pass one
    // each.
    if (pulled & int(ResizeEdge::Right)) {
        // `pos` is relative to the handle, which moves along with the edge, so it is the change
        // since the last step: a width of 1000 and x = -8 give 992. A side that would fall to the
        // limit keeps its size while the other may still follow.
        const int width = m_main.width() + pos.x();
        if (m_main.twips(width) > FrameDesign::GripLimit)
            resizeWindow(width, m_main.height());
    }
    if (pulled & int(ResizeEdge::Bottom)) {
        const int height = m_main.height() + pos.y();
        if (m_main.twips(height) > FrameDesign::GripLimit)
            resizeWindow(m_main.width(), height);
    }
    const auto hide = [](int, QLabel &tile) { tile.hide(); };
    Image14.forEach(hide);
    Image5.forEach(hide);
    Image8.forEach(hide);
}

// The held flag is cleared first so that the re-layout does not run as part of a drag. The size is
// stored last of the window's steps, when it is final.
void WindowChrome::resizeHandleUp()
{
    m_handleHeld = false;
    tnk();
    showBorders();
    storeSize();
    m_main.reference().SetPictureSize();
}

void WindowChrome::showBorders()
{
    const auto show = [](int, QLabel &tile) { tile.show(); };
    Image14.forEach(show);
    Image5.forEach(show);
    Image8.forEach(show);
}

// Reads the window's present position, so it has to be called after a move. Twips keep the stored
// values in the same unit as the rest of the normal rectangle.
void WindowChrome::storePlace()
{
    m_main.Slots.setTM(Slot::WindowLeft, NumberText::str(m_main.twips(m_main.x())));
    m_main.Slots.setTM(Slot::WindowTop, NumberText::str(m_main.twips(m_main.y())));
}

void WindowChrome::storeSize()
{
    m_main.Slots.setTM(Slot::WindowWidth, NumberText::str(m_main.twips(m_main.width())));
    m_main.Slots.setTM(Slot::WindowHeight, NumberText::str(m_main.twips(m_main.height())));
}

// A cursor set on the window also applies to children that have none of their own, which is how
// the arrow reaches the other buttons.
void WindowChrome::WindowButton_MouseMove(ImageButton *button)
{
    if (button == ExitCommand)
        ExitCommand->setHoverStyle(1); // the close button's red look
    else
        m_main.setCursor(Qt::ArrowCursor);
}

// The pointer reaching the control bar puts away the panels that may lie open there. The word
// card's flag is reset too, except while WordEditMode is set.
void WindowChrome::Picture4_MouseMove()
{
    for (const int tip : {15, 18, 36})
        hideIfShown(m_main, tip);
    if (!m_main.playback().deferred().WordEditMode)
        m_main.words().WordCardShown = false;
}
