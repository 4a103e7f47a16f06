// WindowChrome: the window's states (normal with its stored rectangle, maximised to the
// work area, minimised), the size-change handler, the re-layout entry and the study clock's
// link to the window's focus.
#include "window/window_chrome.h"

#include "app/form1.h"
#include "fulltext/fulltext.h"
#include "lesson/lesson_media.h"
#include "lesson/lesson_opener.h"
#include "lesson/lesson_view.h"
#include "lesson/study_panels.h"
#include "modes/command_bar.h"
#include "modes/form2.h"
#include "platform/image_button.h"
#include "platform/number_text.h"
#include "playback/playback.h"
#include "reference/reference.h"
#include "video/video.h"
#include "window/panel_mouse.h"
#include "window/window_frame_design.h"
#include "window/window_layout.h"

#include <QGuiApplication>
#include <QScreen>

#include <algorithm>

// ---- work area and stored values -------------------------------------------------------

QScreen *WindowChrome::screenOf(QPoint centre) const
{
    if (QScreen *at = QGuiApplication::screenAt(centre))
        return at;
    if (QScreen *own = m_main.screen())
        return own;
    return QGuiApplication::primaryScreen();
}

QRect WindowChrome::workArea() const
{
    // The work area of the screen the window stands on (by its centre).
    const QScreen *screen = screenOf(m_main.geometry().center());
    return screen ? screen->availableGeometry() : QRect(0, 0, m_main.width(), m_main.height());
}

int WindowChrome::GetTaskbarHeight() const
{
    const QScreen *screen = screenOf(m_main.geometry().center());
    if (!screen)
        return 0;
    // Only the space below the work area counts.
    return std::max(0, screen->geometry().bottom() - screen->availableGeometry().bottom());
}

QString WindowChrome::readWindowsMode(const QString &stored)
{
    return stored == QLatin1String("1") ? QStringLiteral("1") : QStringLiteral("0");
}

QRect WindowChrome::clampOnto(const QRect &window, const QRect &area)
{
    if (area.isEmpty())
        return window;
    const int width = std::min(window.width(), area.width());
    const int height = std::min(window.height(), area.height());
    const int left = std::clamp(window.x(), area.x(), area.x() + area.width() - width);
    const int top = std::clamp(window.y(), area.y(), area.y() + area.height() - height);
    return QRect(left, top, width, height);
}

// ---- states ----------------------------------------------------------------------------

void WindowChrome::resizeWindow(int width, int height)
{
    const int before = work.resizeRuns;
    m_main.resize(width, height);
    if (work.resizeRuns == before)
        Form_Resize();
}

void WindowChrome::applyWorkArea()
{
    // Left and Top first, then Width, then Height; each size change runs the handler.
    const QRect area = workArea();
    m_main.move(area.topLeft());
    resizeWindow(area.width(), m_main.height());
    resizeWindow(m_main.width(), area.height());
}

void WindowChrome::applyNormalRectangle()
{
    SettingSlots &slots = m_main.Slots;
    const double r = m_main.DpiRatio;
    const QString unset = QStringLiteral("0");
    // The defaults are single-precision numbers, as every stored length.
    if (slots.TM(Slot::WindowWidth) == unset)
        slots.setTM(Slot::WindowWidth, NumberText::str(float(FrameDesign::DefaultWidth * r)));
    if (slots.TM(Slot::WindowHeight) == unset)
        slots.setTM(Slot::WindowHeight, NumberText::str(float(FrameDesign::DefaultHeight * r)));

    // The screen the stored rectangle lies on; a rectangle from a screen that is gone, or
    // larger than this one, is brought onto it.
    const bool placed = slots.TM(Slot::WindowLeft) != unset && slots.TM(Slot::WindowTop) != unset;
    int width = m_main.tw(NumberText::val(slots.TM(Slot::WindowWidth)));
    int height = m_main.tw(NumberText::val(slots.TM(Slot::WindowHeight)));
    const QPoint storedCentre(m_main.tw(NumberText::val(slots.TM(Slot::WindowLeft))) + width / 2,
                              m_main.tw(NumberText::val(slots.TM(Slot::WindowTop))) + height / 2);
    QScreen *screen = placed ? screenOf(storedCentre) : screenOf(m_main.geometry().center());
    const QRect area = screen ? screen->availableGeometry() : workArea();
    if (!area.isEmpty()) {
        width = std::min(width, area.width());
        height = std::min(height, area.height());
    }
    resizeWindow(width, m_main.height()); // the handler raises it to the minimum
    resizeWindow(m_main.width(), height);

    if (slots.TM(Slot::WindowLeft) == unset)
        slots.setTM(Slot::WindowLeft, NumberText::str(m_main.twips(area.x() + (area.width() - m_main.width()) / 2)));
    if (slots.TM(Slot::WindowTop) == unset)
        slots.setTM(Slot::WindowTop, NumberText::str(m_main.twips(area.y() + (area.height() - m_main.height()) / 2)));
    const QRect wanted(m_main.tw(NumberText::val(slots.TM(Slot::WindowLeft))),
                       m_main.tw(NumberText::val(slots.TM(Slot::WindowTop))), m_main.width(), m_main.height());
    const QRect onScreen = clampOnto(wanted, area);
    if (onScreen.x() != wanted.x())
        slots.setTM(Slot::WindowLeft, NumberText::str(m_main.twips(onScreen.x())));
    if (onScreen.y() != wanted.y())
        slots.setTM(Slot::WindowTop, NumberText::str(m_main.twips(onScreen.y())));
    m_main.move(onScreen.topLeft());
}

void WindowChrome::applyWindowsMode()
{
    takeOutsideChange();
    WindowsMode = readWindowsMode(WindowsMode);
    if (WindowsMode == QLatin1String("1")) {
        applyWorkArea();
        relayout();
    } else {
        WinSize();
    }
}

void WindowChrome::WinSize()
{
    applyNormalRectangle();
    relayout();
}

void WindowChrome::MaxCommand_Click()
{
    takeOutsideChange();
    WindowsMode = QStringLiteral("1");
    MaxCommand->hide();
    NormalCommand->show();
    leaveSystemStates();
    applyWorkArea();
    tnk();
    m_main.reference().SetPictureSize();
}

void WindowChrome::NormalCommand_Click()
{
    takeOutsideChange();
    WindowsMode = QStringLiteral("0");
    m_main.form2().SetFoc();
    NormalCommand->hide();
    MaxCommand->show();
    leaveSystemStates();
    applyNormalRectangle();
    tnk();
    m_main.reference().SetPictureSize();
}

void WindowChrome::leaveSystemStates()
{
    // The window manager holds a maximised or full-screen window at its own size.
    const Qt::WindowStates held = m_main.windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen);
    if (held)
        m_main.setWindowState(m_main.windowState() & ~held);
}

void WindowChrome::MiniCommand_Click()
{
    m_main.setWindowState(m_main.windowState() | Qt::WindowMinimized);
    if (!m_main.playback().backupEngine()) {
        if (QWidget *video = m_main.video().VideoForm)
            video->hide();
    }
}

void WindowChrome::tnk(SortedSentence sentence)
{
    const int current = m_main.f;
    relayout();
    FullText &text = m_main.fulltext();
    if (text.om > 1) {
        // A sorted order: the rows, just laid out in lesson order, are sorted again.
        if (sentence == SortedSentence::Kept) {
            text.LessonShowOrder(FullText::LessonLayout::JustLaidOut, FullText::OrderSentence::Kept);
        } else {
            text.LessonShowOrder(FullText::LessonLayout::JustLaidOut);
            m_main.setSentence(current);
            m_main.lesson().ShowCurrentSentence();
            m_main.playback().SenPlaySound();
        }
        text.TextScrollSen();
        text.AllSen();
    }
}

// ---- the size-change handler -----------------------------------------------------------

void WindowChrome::Form_Resize()
{
    ++work.resizeRuns;
    const StudyMode mode = m_main.mode();
    Video &video = m_main.video();

    // 1. The minimum size, except for the mini window; each change runs this handler again.
    if (mode != StudyMode::MiniWindow) {
        if (px(FrameDesign::MinWidth) > m_main.width())
            resizeWindow(px(FrameDesign::MinWidth), m_main.height());
        if (px(FrameDesign::MinHeight) > m_main.height())
            resizeWindow(m_main.width(), px(FrameDesign::MinHeight));
    }

    // 2. The video window shows only in video mode for a video book, and not while the
    // note panel, which it would cover, is open (the panel's close brings it back).
    if (!m_main.playback().backupEngine() && video.VideoForm) {
        const bool videoBook = LessonMedia::isVideoLesson(m_main.CurrentBook, m_main.LessonIndex, video.MovieName);
        const bool notePanel = m_main.lesson().panels().picture7Shown(22);
        video.VideoForm->setVisible(mode != StudyMode::MiniWindow && mode == StudyMode::VideoPlay && videoBook
                                    && !notePanel);
    }

    // 3. The subtitle strip follows the window's state in video mode. A window the window
    // manager maximised is in the program's maximised state, which is no system state.
    const bool normal = !(m_main.windowState() & Qt::WindowMinimized);
    if (normal) {
        Timer8.setEnabled(true);
        if (mode == StudyMode::VideoPlay && video.Form15)
            video.Form15->show();
    } else if (mode == StudyMode::VideoPlay && video.Form15) {
        video.Form15->hide();
    }

    // 4. The subtitle strip at the bottom of the video.
    if (QWidget *strip = video.Form15) {
        if (!m_main.playback().backupEngine()) {
            if (QWidget *player = video.VideoForm)
                strip->move(strip->x(), player->y() + player->height() - strip->height());
        } else {
            StudyPanels &panels = m_main.lesson().panels();
            const QWidget *picture = panels.Picture8();
            strip->move(strip->x(), m_main.y() + panels.VideoModePicture->y() + picture->y() + picture->height()
                                        - strip->height());
        }
    }

    const int W = m_main.width();
    const int H = m_main.height();
    // 5. The window buttons and the edge pieces at the right edge.
    if (normal) {
        SetOptionPicture();
        m_mouse->placeBottomLine();
        ExitCommand->move(W - ExitCommand->width(), ExitCommand->y());
        MaxCommand->move(ExitCommand->x() - MaxCommand->width(), MaxCommand->y());
        NormalCommand->move(MaxCommand->x(), NormalCommand->y());
        MiniCommand->move(MaxCommand->x() - MiniCommand->width(), MiniCommand->y());
        QLabel &right = Image14(0);
        right.move(W - right.width(), right.y());
        QLabel &edge = Image9(2);
        edge.move(W - edge.width(), edge.y());
    }

    // 6.
    showMaxOrRestore();

    // 7. The grips at the new edges.
    QLabel &grip = Image9(1);
    grip.move(W - grip.width(), H - grip.height());
    grip.raise();
    QLabel &rightStrip = m_main.Label1(237);
    rightStrip.setGeometry(W - px(FrameDesign::RightStripWidth), rightStrip.y(), px(FrameDesign::RightStripWidth), H);
    QLabel &bottomStrip = m_main.Label1(238);
    bottomStrip.setGeometry(0, H - px(FrameDesign::BottomStripHeight), W, px(FrameDesign::BottomStripHeight));

    // The mini strip covers the whole mini window: the frame pieces placed above stay under it.
    if (mode == StudyMode::MiniWindow)
        m_main.lesson().panels().MiniModePicture->raise();

    // A size the program did not lay out itself: laid out once it stands.
    outsideResize();
}

void WindowChrome::showMaxOrRestore()
{
    // The restore button shows while the window covers the work area exactly, or while the
    // window manager holds it maximised (its place may reach the toolkit after its size).
    const bool maximised = m_main.geometry() == workArea() || systemMaximised();
    MaxCommand->setVisible(!maximised);
    NormalCommand->setVisible(maximised);
}

// ---- placements ------------------------------------------------------------------------

void WindowChrome::SetOptionPicture()
{
    QWidget &strip = m_main.Picture7(7);
    strip.resize(px(FrameDesign::OptionStripWidth), px(FrameDesign::OptionStripHeight));
    strip.move(m_main.width() - strip.width() - px(FrameDesign::OptionStripGap), 0);
    // The links stand on the title band, in its white. The sheet is set once: setting it
    // again would re-polish the strip's labels at every step of a grip drag.
    const QString look = QStringLiteral("QLabel { color: white; }");
    if (strip.styleSheet() != look) {
        strip.setStyleSheet(look);
        ++work.optionStyleSheets;
    }
    strip.show();
    strip.raise();
    if (QLabel *mini = strip.findChild<QLabel *>(QStringLiteral("MiniLabel")))
        mini->setText(QStringLiteral("迷你"));
}

void WindowChrome::SetPassCountPos()
{
    QLabel &progress = m_main.Label1(27);
    QLabel &pass = m_main.Label1(296);
    pass.move(progress.x() + progress.width() + px(105), pass.y());
    QLabel &done = m_main.lesson().opener().IconImage(36);
    done.move(pass.x() + pass.width() + px(30), done.y());
    QWidget &strip = m_main.Picture7(27);
    // 45 twips inside the sentence panel's frame, where the strip is made.
    strip.move(m_main.lesson().panels().SenModePicture->x() + px(90), strip.y());
}

void WindowChrome::SetModeIconPos()
{
    // The settings icon of the full text 685 twips inside the right edge of the text
    // panel's frame ModeShape(9) (both panels stand at one place), placed from the list the
    // frame goes round whether or not that panel is made.
    QWidget *icon = m_main.form2().commandBar().settingsIcon(4);
    const QWidget *list = m_main.lesson().panels().TextPicture;
    if (icon && list) {
        const QRect frame = layout().listFrame(*list);
        icon->move(frame.x() + frame.width() - px(685), icon->y());
    }
}

// ---- the study clock -------------------------------------------------------------------

void WindowChrome::Form_Activate()
{
    // A popup menu closing tells the window it is active though it never lost the focus:
    // only a focus coming back starts the clock, so one a menu item stopped (the study
    // overview's) stays stopped.
    if (m_formActive)
        return;
    m_formActive = true;
    m_main.Timer25(20).setEnabled(true);
}

void WindowChrome::Form_Deactivate()
{
    m_formActive = false;
    // The clock keeps counting while the mini window is up.
    if (m_main.mode() != StudyMode::MiniWindow)
        m_main.Timer25(20).setEnabled(false);
}
