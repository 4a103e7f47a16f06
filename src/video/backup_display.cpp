// BackupDisplay: the backup engine's video displays, the click on Picture9 and the drag of
// the floating box Picture13.
#include "video/backup_display.h"

#include "app/form1.h"
#include "lesson/lesson_view.h"
#include "lesson/study_panels.h"
#include "modes/command_bar.h"
#include "modes/form2.h"
#include "platform/image_button.h"
#include "playback/playback.h"
#include "video/subtitle_strip.h"
#include "video/video.h"
#include "video/video_form.h"
#include "window/window_chrome.h"
#include "words/words.h"

#include <QEvent>
#include <QMouseEvent>

namespace {

// A black native display window an engine draws into; Qt paints nothing over it.
QWidget *display(QWidget *parent, const char *name)
{
    auto *box = new QWidget(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setAccessibleName(QStringLiteral("视频画面"));
    box->setAutoFillBackground(true);
    QPalette look = box->palette();
    look.setColor(QPalette::Window, Qt::black);
    box->setPalette(look);
    box->setAttribute(Qt::WA_NativeWindow);
    box->setAttribute(Qt::WA_DontCreateNativeAncestors);
    box->hide();
    return box;
}

// Picture9's click: the same toggle as a click on the media player's picture.
class PictureClick : public QObject
{
public:
    PictureClick(Video &video, Form1 &main, QObject *parent) : QObject(parent), m_video(video), m_main(main) {}

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::MouseButtonRelease
            && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
            if (m_video.VideoReadCommand && m_video.VideoReadCommand->isVisible())
                m_video.VideoReadCommand_Click();
            else
                m_video.VideoPauseCommand_Click();
            m_main.words().WordCardShown = false;
        }
        return false;
    }

private:
    Video &m_video;
    Form1 &m_main;
};

// Picture13 is dragged with the left button, by itself or by its display Picture12: the
// press keeps the grip point (the window's one drag point), each move with the left button
// alone moves the box by the pointer's offset from it. The place is not kept; the next
// layout puts the box back.
class BoxDrag : public QObject
{
public:
    BoxDrag(QWidget &box, Form1 &main) : QObject(&box), m_box(box), m_main(main) {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::MouseButtonPress && event->type() != QEvent::MouseMove)
            return false;
        const auto *mouse = static_cast<QMouseEvent *>(event);
        auto *widget = static_cast<QWidget *>(watched);
        const QPoint at = widget->mapTo(&m_box, mouse->position().toPoint());
        WindowChrome &chrome = m_main.chrome();
        if (event->type() == QEvent::MouseButtonPress) {
            chrome.DragX = at.x();
            chrome.DragY = at.y();
        } else if (mouse->buttons() == Qt::LeftButton) {
            m_box.move(m_box.x() - int(chrome.DragX) + at.x(), m_box.y() - int(chrome.DragY) + at.y());
        }
        // Taken here: the box's parent, the window, would start a drag of its own.
        return true;
    }

private:
    QWidget &m_box;
    Form1 &m_main;
};

} // namespace

void BackupDisplay::apply(Form1 &m)
{
    Video &v = m.video();
    QWidget *&Picture9 = v.Picture9;
    QWidget *&Picture13 = v.Picture13;
    Playback &play = m.playback();
    if (!play.backupEngine()) {
        if (Picture13)
            Picture13->hide();
        if (Picture9)
            Picture9->hide();
        return;
    }
    // The media-player window is not used under the backup engine.
    if (v.VideoForm)
        v.VideoForm->hide();
    StudyPanels &p = m.lesson().panels();
    const double r = m.DpiRatio;
    if (!Picture9) {
        Picture9 = display(p.Picture8(), "Picture9");
        Picture9->installEventFilter(new PictureClick(v, m, Picture9));
        // The box: a blue title strip, a grip for the drag, with the close button at its
        // right end, and the display below it.
        Picture13 = new QWidget(&m);
        Picture13->setObjectName(QStringLiteral("Picture13"));
        Picture13->setAccessibleName(QStringLiteral("视频"));
        Picture13->setAutoFillBackground(true);
        QPalette strip = Picture13->palette();
        strip.setColor(QPalette::Window, QColor(0x2F, 0x6D, 0xB5));
        Picture13->setPalette(strip);
        Picture13->resize(m.tw(BoxWidth * r), m.tw(BoxHeight * r));
        const int stripHeight = m.tw(StripHeight * r);
        QWidget *Picture12 = display(Picture13, "Picture12");
        Picture12->setGeometry(0, stripHeight, Picture13->width(), Picture13->height() - stripHeight);
        Picture12->show();
        auto *drag = new BoxDrag(*Picture13, m);
        Picture13->installEventFilter(drag);
        Picture12->installEventFilter(drag);
        m.form2().commandBar().makeVideoBoxClose();
        Picture13->hide();
        place(m);
    }
    const bool video = v.currentIsVideo();
    const bool videoMode = m.mode() == StudyMode::VideoPlay;
    Picture9->resize(m.tw(4830 * r), m.tw(3555 * r));
    centre(m);
    Picture9->setVisible(video && videoMode);
    Picture13->setVisible(video && !videoMode && m.mode() != StudyMode::MiniWindow);
    if (Picture13->isVisible())
        Picture13->raise();
    if (video)
        play.MMControl2().setVideoWindow(videoMode ? Picture9->winId()
                                                   : Picture13->findChild<QWidget *>(QStringLiteral("Picture12"))->winId());
}

void BackupDisplay::centre(Form1 &m)
{
    QWidget *display = m.video().Picture9;
    if (!display)
        return;
    const QWidget &area = *m.lesson().panels().Picture8();
    display->move(area.width() / 2 - display->width() / 2,
                  area.height() / 2 - display->height() / 2 + m.tw(60 * m.DpiRatio));
}

void BackupDisplay::place(Form1 &m)
{
    if (QWidget *box = m.video().Picture13)
        box->move(m.width() - box->width() - m.tw(700 * m.DpiRatio), m.tw(2175 * m.DpiRatio));
}
