// Video: full-screen video: the switch and its two layouts, the picture alone and the
// picture with the marker row and the tool bar.
#include "video/video.h"

#include "app/form1.h"
#include "fulltext/fulltext.h"
#include "lesson/lesson_rows.h"
#include "lesson/lesson_opener.h"
#include "lesson/lesson_view.h"
#include "lesson/study_panels.h"
#include "modes/form2.h"
#include "platform/image_button.h"
#include "playback/playback.h"
#include "video/subtitle_strip.h"
#include "video/video_form.h"
#include "window/window_chrome.h"

#include <QAction>
#include <QGuiApplication>
#include <QScreen>

namespace {

// Falls back from the window's own screen to the primary one, and with neither to a rectangle of
// the window's size at the origin, so callers need no null check.
QRect screenOf(const QWidget &window)
{
    const QScreen *screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
    return screen ? screen->geometry() : QRect(0, 0, window.width(), window.height());
}

} // namespace

// Toggles full screen, with the menu item's caption as the state: "全屏播放" means windowed now, so a
// click enters. Changing that caption anywhere means changing this test too.
void Video::xxcc()
{
    Form1 &m = m_main;
    WindowChrome &chrome = m.chrome();
    if (chrome.WindowsMode == QStringLiteral("0"))
        chrome.MaxCommand_Click();
    QAction *item = m.form2().AllScreen;
    if (!item)
        return;
    const QRect screen = screenOf(m);
    ::Form15 &strip = subtitleStrip();
    if (item->text() == QStringLiteral("全屏播放")) {
        item->setText(QStringLiteral("退出全屏"));
        // Set before xdp(), which breaks the lines by the strip's current width and then sets its
        // top and height itself.
        strip.setGeometry(screen.x(), strip.y(), screen.width(), strip.height());
        xdp();
        Text1 = QStringLiteral("全屏模式");
        AllScr();
        return;
    }
    item->setText(QStringLiteral("全屏播放"));
    if (m_form)
        m_form->ExitCommand->hide();
    const double r = m.DpiRatio;
    m.setGeometry(screen.x(), screen.y(), screen.width(), screen.height() - chrome.GetTaskbarHeight());
    StudyPanels &p = m.lesson().panels();
    QWidget &video = *p.VideoModePicture;
    const QWidget &back = *p.BackModePicture;
    // Spans from 45 scaled twips left of BackModePicture to 90 short of the window's right edge.
    // With back.x() 100, margins of 3 and 6 pixels and a window 1000 wide, left is 97 and width
    // 897, ending at 994.
    video.setGeometry(back.x() - m.tw(45 * r), back.y(), m.width() - m.tw(90 * r) - (back.x() - m.tw(45 * r)),
                      back.height());
    // The 515 is 360 above the picture and 155 below it; the bar's own margin takes 45 of those,
    // leaving 110 twips between picture and bar.
    p.Picture8()->setGeometry(m.tw(75 * r), m.tw(360 * r), video.width() - m.tw(120 * r),
                            video.height() - m.tw(515 * r) - p.Picture4()->height());
    ::VideoForm &form = videoForm();
    form.setGeometry(m.x() + video.x() + m.tw(75 * r), m.y() + m.tw(2030 * r), p.Picture8()->width(),
                     p.Picture8()->height());
    // The player's rectangle is in the form's own coordinates, hence the zero origin.
    form.setPlayerGeometry(QRect(QPoint(0, 0), form.size()));
    p.Picture4()->move(video.width() / 2 - p.Picture4()->width() / 2, video.height() - p.Picture4()->height() - m.tw(45 * r));
    placeBarButtons();
    LessonRows &rows = m.lesson().opener().rows();
    rows.Label3(0).move(m.tw(-45 * r), rows.Label3(0).y());
    m.fulltext().SetPos();
    // The strip follows the form's new left and width, so this and xdp() come after the form is
    // placed.
    strip.setGeometry(form.x(), strip.y(), form.width(), strip.height());
    xdp();
}

namespace {

// The two full-screen layouts, which differ in the exit button, the picture's height and
// the tool bar's top.
void fullScreenLayout(Form1 &m, Video &v, ::VideoForm &form, bool withBar)
{
    const double r = m.DpiRatio;
    form.ExitCommand->setVisible(withBar);
    if (withBar)
        form.ExitCommand->raise();
    StudyPanels &p = m.lesson().panels();
    QWidget &video = *p.VideoModePicture;
    const QRect screen = screenOf(m);
    m.setGeometry(screen);
    // The screen's size, also where the main window cannot shrink to it.
    video.setGeometry(0, 0, screen.width(), screen.height());
    video.raise();
    // With the bar, a height of 1080, a bar of 60 and margins of 13 and 3 pixels give a picture of
    // 1007 and a bar top of 1017. Without it the picture takes all 1080 and the bar starts at
    // 1080, just past the last visible row.
    const int pictureHeight = withBar ? video.height() - m.tw(200 * r) - p.Picture4()->height() : video.height();
    p.Picture8()->setGeometry(0, 0, screen.width(), pictureHeight);
    form.setGeometry(screen.x(), screen.y(), p.Picture8()->width(), p.Picture8()->height());
    form.setPlayerGeometry(QRect(QPoint(0, 0), form.size()));
    const int barTop = withBar ? video.height() - p.Picture4()->height() - m.tw(45 * r) : video.height();
    p.Picture4()->move(video.width() / 2 - p.Picture4()->width() / 2, barTop);
    LessonRows &rows = m.lesson().opener().rows();
    rows.Label3(0).move(m.tw(-120 * r), rows.Label3(0).y());
    m.fulltext().SetPos();
    v.raiseVideoWindows();
}

} // namespace

void Video::AllScr()
{
    fullScreenLayout(m_main, *this, videoForm(), false);
}

// The buttons are placed after the layout has moved the bar; AllScr leaves this out because its
// bar lies below the edge. Neither touches the menu caption, which xxcc keeps.
void Video::AllBar()
{
    fullScreenLayout(m_main, *this, videoForm(), true);
    placeBarButtons();
}
