// WindowChrome: dragging the window by its background and title tiles (the windows over it
// follow), the corner resize grip, and the hover looks of the frame.
#include "window/window_chrome.h"

#include "app/form1.h"
#include "fulltext/fulltext.h"
#include "exercises/exercises.h"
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

constexpr int WordOrderDictation = 4;
constexpr int VideoMode = 5;
constexpr int FreeSpelling = 11;
constexpr int MiniWindowMode = 12;

void hideIfShown(Form1 &main, int index)
{
    if (QWidget *panel = main.Picture7.at(index); panel && panel->isVisible())
        panel->hide();
}

} // namespace

void WindowChrome::dragStep(Qt::MouseButtons buttons, QPoint pos)
{
    const int mode = int(m_main.ModeIndex);
    const double r = m_main.DpiRatio;
    if (buttons == Qt::LeftButton) {
        StudyPanels &panels = m_main.lesson().panels();
        if (WindowsMode == QLatin1String("0")) {
            // The window moves by the pointer's movement since the last step, in one move.
            m_main.move(m_main.x() - int(DragX) + pos.x(), m_main.y() - int(DragY) + pos.y());
            m_main.fulltext().SetNumForm();
            if (mode == WordOrderDictation) {
                // The word-level tip stays on the dictation input box.
                QWidget *tip = m_main.words().Form26;
                const QWidget *box = panels.WriteWordText;
                if (tip && box) {
                    const QWidget &panel = *panels.SenModePicture;
                    tip->move(m_main.x() + panel.x() + box->x() + m_main.tw(15 * r),
                              m_main.y() + panel.y() + box->y() + box->height() / 2 - tip->height() / 2);
                }
            }
            if (mode == FreeSpelling)
                m_main.exercises().SetBackXY();
            m_main.Slots.setTM(19, NumberText::str(double(m_main.x()) * 15));
            m_main.Slots.setTM(20, NumberText::str(double(m_main.y()) * 15));
        }

        // The video windows follow in every state.
        Video &video = m_main.video();
        QWidget *player = video.VideoForm;
        QWidget *strip = video.Form15;
        const bool backup = backupEngine();
        if (!backup && player) {
            if (mode == MiniWindowMode) {
                player->hide();
            } else if (mode == VideoMode) {
                player->move(m_main.x() + panels.VideoModePicture->x() + m_main.tw(75 * r),
                             m_main.y() + m_main.tw(2030 * r));
                if (strip)
                    strip->move(player->x(), player->y() + player->height() - strip->height());
            } else {
                // The video area at the top of the left pane.
                player->move(m_main.x() + m_main.tw(105 * r), m_main.y() + m_main.tw(1670 * r));
            }
        } else if (backup && strip) {
            const QWidget &panel = *panels.VideoModePicture;
            const QWidget &picture = *panels.Picture8;
            strip->move(m_main.x() + panel.x() + picture.x(),
                        m_main.y() + panel.y() + picture.y() + picture.height() - strip->height());
        }
    }
    if (mode == VideoMode) {
        hideIfShown(m_main, 15);
        hideIfShown(m_main, 18);
    }
}

void WindowChrome::Image9_MouseMove(int index, Qt::MouseButtons buttons, Qt::KeyboardModifiers, QPoint pos)
{
    if (index != 1)
        return;
    QLabel &grip = Image9(1);
    grip.setCursor(WindowsMode == QLatin1String("1") ? Qt::ArrowCursor : Qt::SizeFDiagCursor);
    if (buttons == Qt::NoButton)
        return;
    // Only the frame follows the pointer (the handler moves the grip, the buttons and the
    // edge strips); the panels are laid out once, at the release.
    const int limit = m_main.tw(FrameDesign::GripLimit);
    if (m_main.width() + pos.x() > limit)
        resizeWindow(m_main.width() + pos.x(), m_main.height());
    if (m_main.height() + pos.y() > limit)
        resizeWindow(m_main.width(), m_main.height() + pos.y());
    for (int i = 0; i <= Image14.UBound(); ++i)
        if (QLabel *tile = Image14.at(i))
            tile->hide();
    for (int i = 0; i <= Image5.UBound(); ++i)
        if (QLabel *tile = Image5.at(i))
            tile->hide();
}

void WindowChrome::Image9_MouseUp(int index, Qt::MouseButton, Qt::KeyboardModifiers, QPoint)
{
    if (index != 1)
        return;
    tnk();
    for (int i = 0; i <= Image14.UBound(); ++i)
        if (QLabel *tile = Image14.at(i))
            tile->show();
    for (int i = 0; i <= Image5.UBound(); ++i)
        if (QLabel *tile = Image5.at(i))
            tile->show();
    m_main.Slots.setTM(21, NumberText::str(double(m_main.width()) * 15));
    m_main.Slots.setTM(22, NumberText::str(double(m_main.height()) * 15));
    m_main.reference().SetPictureSize();
}

void WindowChrome::WindowButton_MouseMove(ImageButton *button)
{
    if (button == ExitCommand)
        ExitCommand->setHoverStyle(1); // the close button's red look
    else
        m_main.setCursor(Qt::ArrowCursor);
}

void WindowChrome::Picture4_MouseMove()
{
    for (const int tip : {15, 18, 36})
        hideIfShown(m_main, tip);
    if (!m_main.playback().deferred().WordEditMode)
        m_main.words().WordCardShown = false;
}
