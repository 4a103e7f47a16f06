// VideoForm: the media-player window and the mouse handlers of the lesson picture.
#include "video/video_form.h"

#include "app/form1.h"
#include "lesson/lesson_view.h"
#include "lesson/study_panels.h"
#include "modes/form2.h"
#include "platform/font_points.h"
#include "platform/image_button.h"
#include "playback/playback.h"
#include "video/subtitle_strip.h"
#include "video/video.h"
#include "words/form4.h"
#include "words/words.h"

#include <QCursor>
#include <QMenu>
#include <QMouseEvent>

// Qt::Tool makes this a top-level window of its own although it has a parent. Its position is
// therefore in screen coordinates, and the code that places it adds the main window's x and y.
VideoForm::VideoForm(Form1 &main)
    : QWidget(&main, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus)
    , m_main(main)
    , m_owned(*this, main)
{
    setObjectName(QStringLiteral("VideoForm"));
    // It takes no keyboard focus: a click on the picture leaves the keys with the main
    // window, or with a message box that is up. Raised over the main window with the
    // subtitle strip over it.
    m_owned.setRaise([this] { m_main.video().raiseVideoWindows(); });
    setAccessibleName(QStringLiteral("视频窗口"));
    setAutoFillBackground(true);
    QPalette look = palette();
    look.setColor(QPalette::Window, QColor(243, 243, 243));
    setPalette(look);
    // The design size; the load scales it for the screen.
    resize(main.tw(2955), main.tw(2310));

    WindowsMediaPlayer1 = new QWidget(this);
    WindowsMediaPlayer1->setObjectName(QStringLiteral("WindowsMediaPlayer1"));
    WindowsMediaPlayer1->setAccessibleName(QStringLiteral("视频画面"));
    // The engine draws into this window; Qt paints nothing over the picture.
    WindowsMediaPlayer1->setAttribute(Qt::WA_NativeWindow);
    // Without this attribute a native child makes Qt turn its ancestors into native windows as
    // well.
    WindowsMediaPlayer1->setAttribute(Qt::WA_DontCreateNativeAncestors);
    WindowsMediaPlayer1->setAttribute(Qt::WA_NoSystemBackground);
    WindowsMediaPlayer1->setAttribute(Qt::WA_OpaquePaintEvent);
    WindowsMediaPlayer1->setUpdatesEnabled(false);
    // Moves must arrive with no button held, or player_MouseMove would not notice the pointer
    // nearing the tool bar or leaving the subtitles.
    WindowsMediaPlayer1->setMouseTracking(true);
    // The player is a plain QWidget with no handlers of its own, so its mouse events are caught by
    // eventFilter.
    WindowsMediaPlayer1->installEventFilter(this);
    // The player is larger than the window, which cuts it: 15 twips on the left, 3120 - 15 - 2955
    // = 150 on the right and 2355 - 2310 = 45 at the bottom.
    WindowsMediaPlayer1->setGeometry(main.tw(QRectF(-15, 0, 3120, 2355)));

    ExitCommand = new ImageButton(this);
    ExitCommand->setObjectName(QStringLiteral("ExitCommand"));
    ExitCommand->setAccessibleName(QStringLiteral("退出全屏"));
    ExitCommand->setToolTip(QStringLiteral("退出全屏"));
    ExitCommand->setCaption(QStringLiteral("×"));
    // The top left corner is only provisional; resizeEvent moves the button to the right edge.
    ExitCommand->setGeometry(0, 0, main.tw(375), main.tw(225));
    ExitCommand->hide();
    connect(ExitCommand, &ImageButton::clicked, this, [this] {
        m_main.video().xxcc();
        m_main.video().VideoReadCommand_Click();
    });

    connect(&Timer3, &VbTimer::Timer, this, [this] {
        // Turned off in its first tick, so the focus is given back once and not every second.
        Timer3.setEnabled(false);
        m_main.form2().SetFoc();
    });
    connect(&Timer4, &VbTimer::Timer, this, [this] { Timer4_Timer(); });
}

VideoForm::~VideoForm() = default;

// Qt's show() and hide() both end in this virtual method, so plain calls to them also go through
// m_owned.
void VideoForm::setVisible(bool visible)
{
    m_owned.setVisible(visible);
}

double VideoForm::scale() const
{
    return m_scale;
}

void VideoForm::Form_Load()
{
    const int dpi = m_main.DPI;
    // With no usable resolution m_scale stays 1 and the design size stands; this also keeps the
    // division below from a zero.
    if (dpi <= 0)
        return;
    // 1440 twips per inch over the resolution gives twips per pixel, and 15 is that value at 96.
    // So 96 gives 1, 120 gives 0.8 and 144 gives about 0.67.
    m_scale = 1440.0 / dpi / 15;
    if (dpi == 96 || m_scale == 1)
        return;
    // In twips the window shrinks by the scale, so that on the screen it keeps its design
    // size; the player fills it from its corner (the resize has made it the window's size,
    // so it is not scaled a second time).
    const auto scaled = [this](int pixels) { return m_main.tw(m_main.twips(pixels) * m_scale); };
    resize(scaled(width()), scaled(height()));
    QFont look = font();
    // Qt reports -1 for a font whose size was set in pixels; such a font is left alone.
    if (look.pointSizeF() > 0) {
        look.setPointSizeF(FontPoints::control(look.pointSizeF(), m_scale));
        setFont(look);
    }
    // This also drops the design offset of -15. It does not wait for resizeEvent, which Qt holds
    // back while a window has not been shown.
    WindowsMediaPlayer1->setGeometry(rect());
}

void VideoForm::setPlayerGeometry(const QRect &rect)
{
    WindowsMediaPlayer1->setGeometry(rect);
}

void VideoForm::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // Only the size follows the window; the player's position stays. A caller that wants a crop
    // must therefore call setPlayerGeometry after resizing, as VideoSizeZoom does. In full screen
    // the player is not touched here.
    if (!m_main.video().fullScreen())
        WindowsMediaPlayer1->resize(size());
    ExitCommand->move(width() - ExitCommand->width() - m_main.tw(90 * m_main.DpiRatio), 0);
}

void VideoForm::mousePressEvent(QMouseEvent *event)
{
    // The bare surface shows only while the player is hidden (the video turned off).
    if (event->button() == Qt::LeftButton)
        Form_Click();
    QWidget::mousePressEvent(event);
}

// Undoes the "关闭视频" choice of VideoSize_Click. The item's text has to change along with the
// picture, because CloseVideo reads the on/off state from it.
void VideoForm::Form_Click()
{
    WindowsMediaPlayer1->show();
    m_main.form4().VideoSize(3).setText(QStringLiteral("关闭视频"));
    m_main.form2().SetFoc();
}

bool VideoForm::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != WindowsMediaPlayer1)
        return QWidget::eventFilter(watched, event);
    // True ends a mouse event here. Let through, an unhandled press would pass on to the parent
    // window, whose mousePressEvent would take it for a click on the bare surface.
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        player_MouseDown(static_cast<QMouseEvent *>(event)->button());
        return true;
    case QEvent::MouseButtonRelease:
        player_MouseUp(static_cast<QMouseEvent *>(event)->button());
        return true;
    case QEvent::MouseButtonDblClick:
        player_DblClick();
        return true;
    case QEvent::MouseMove:
        player_MouseMove();
        return true;
    default:
        return false;
    }
}

void VideoForm::player_MouseDown(Qt::MouseButton button)
{
    Video &video = m_main.video();
    // The codes are 1 left, 2 right and 4 middle; a further button is stored as 1, though the
    // left-button test below still turns it away.
    video.VideoButton = button == Qt::RightButton ? 2 : button == Qt::MiddleButton ? 4 : 1;
    m_main.form2().SetFoc();
    if (m_main.mode() != StudyMode::VideoPlay)
        return;
    video.VideoWrite = true;
    const bool alt = m_main.playback().deferred().AllMiniWord;
    // One of the two timers runs while the button is held. The release stops both, so it need not
    // know which one was chosen here.
    m_main.Timer25(alt ? 37 : 42).setEnabled(true);
    Form15 &strip = video.subtitleStrip();
    const QPoint at = QCursor::pos();
    // A press within the word area ends here even if it hits no word, so a click in a gap between
    // words does not pause the lesson.
    if (strip.isVisible() && strip.insideWords(at, 0)) {
        if (const int i = strip.wordAt(at); i > 0) {
            strip.VideoIndex = i;
            video.VideoWord();
        }
        return;
    }
    if (button != Qt::LeftButton)
        return;
    // The visible button is the play state: the play button shows while paused, so a click then
    // resumes. If it is hidden or not made yet, the click pauses.
    if (video.VideoReadCommand && video.VideoReadCommand->isVisible())
        video.VideoReadCommand_Click();
    else
        video.VideoPauseCommand_Click();
    video.xdp();
}

// In the video mode only a right click outside the subtitle words opens a menu. In the other modes
// the button is not looked at, and a release of any kind opens VideoWin.
void VideoForm::player_MouseUp(Qt::MouseButton button)
{
    Video &video = m_main.video();
    if (m_main.mode() == StudyMode::VideoPlay) {
        video.VideoWrite = false;
        m_main.Timer25(42).setEnabled(false);
        m_main.Timer25(37).setEnabled(false);
        const QPoint at = QCursor::pos();
        const bool inStrip = video.subtitleStrip().isVisible() && video.subtitleStrip().insideWords(at, 0);
        if (button == Qt::RightButton && !inStrip)
            if (QMenu *menu = m_main.form2().VideoModeSet)
                menu->popup(at);
        return;
    }
    if (QMenu *menu = m_main.form4().VideoWin)
        menu->popup(QCursor::pos());
}

void VideoForm::player_MouseMove()
{
    Video &video = m_main.video();
    const QPoint at = QCursor::pos();
    if (video.fullScreen()) {
        // The tool bar shows near the top of the screen and near the subtitles.
        const int y = at.y();
        const int stripTop = video.subtitleStrip().y();
        // With scale 1 and the strip's top at 12000 twips, a pointer between 1500 and 11500 gives
        // "全屏模式"; above or below that band the tool bar comes.
        const QString state = stripTop - m_main.tw(500 * scale()) > y && y > m_main.tw(1500 * scale())
                                  ? QStringLiteral("全屏模式")
                                  : QStringLiteral("显示工具栏");
        // Text1 keeps the layout last applied, so the windows are laid out again only when the
        // pointer crosses a limit and not on each move.
        if (state != video.Text1) {
            video.Text1 = state;
            if (state == QStringLiteral("显示工具栏"))
                video.AllBar();
            else
                video.AllScr();
            video.xdp();
        }
    }
    // Near the subtitle words the word card stays up. Elsewhere its panel is hidden, and
    // WordCardShown is cleared unless WordEditMode is on.
    if (video.subtitleStrip().isVisible() && video.subtitleStrip().insideWords(at, 90))
        return;
    if (!m_main.playback().deferred().WordEditMode)
        m_main.words().WordCardShown = false;
    m_main.Picture7(36).hide();
}

// Qt sends the first press of a double click as an ordinary press, so player_MouseDown may already
// have paused the lesson. VideoReadCommand_Click therefore comes after the switch, to play on.
void VideoForm::player_DblClick()
{
    Video &video = m_main.video();
    video.xxcc();
    video.VideoReadCommand_Click();
}

void VideoForm::Timer4_Timer()
{
    // If the full-screen window is found away from the top of the screen, the full-screen layout
    // is applied again.
    if (m_main.video().fullScreen() && y() != 0)
        m_main.video().AllScr();
}
