// Video: the video panel's buttons, continuous play under VideoTimer with the lesson end,
// and the sentence markers under the picture.
#include "video/video.h"

#include "app/form1.h"
#include "data/study_mode.h"
#include "lesson/lesson_opener.h"
#include "lesson/lesson_rows.h"
#include "lesson/lesson_view.h"
#include "lesson/study_panels.h"
#include "library/book_library.h"
#include "modes/form2.h"
#include "platform/image_button.h"
#include "platform/mouse_relay.h"
#include "platform/number_text.h"
#include "playback/playback.h"
#include "words/words.h"

#include <QLabel>
#include <QMenu>

namespace {

// The buttons of the bar: name, caption, place inside the bar (twips).
struct BarButton
{
    const char *name;
    const char16_t *caption;
    QRect place;
};

constexpr BarButton BarButtons[] = {
    {"VideoBegainCommand", u"首句", {2025, 135, 630, 480}},
    {"VideoBackCommand", u"上一句", {2685, 135, 750, 480}},
    {"VideoReadCommand", u"播放", {3435, 15, 660, 735}},
    {"VideoPauseCommand", u"暂停", {3435, 15, 660, 735}},
    {"VideoNextCommand", u"下一句", {4095, 135, 750, 480}},
    {"VideoPlayCommand", u"播放本句", {4845, 135, 555, 480}},
};

constexpr double BarWidth = 6705;

// Enabled by its own setting (a button of a hidden panel counts as enabled).
bool ownEnabled(const QWidget *button)
{
    return button && !button->testAttribute(Qt::WA_ForceDisabled);
}

// The first step of the previous and next buttons: both watches off, paused, "暂停" shown
// while the single sentence they start plays.
void leaveForOneSentence(Video &video, Playback &play)
{
    play.ReadTimer.setEnabled(false);
    video.VideoTimer.setEnabled(false);
    play.VoicePause();
    video.showPlaying(true);
}

} // namespace

void Video::wirePanel()
{
    if (m_panelWired)
        return;
    m_panelWired = true;
    StudyPanels &p = m_main.lesson().panels();
    QWidget *bar = p.Picture4;
    ImageButton **slots[] = {&VideoBegainCommand, &VideoBackCommand, &VideoReadCommand,
                             &VideoPauseCommand,  &VideoNextCommand, &VideoPlayCommand};
    for (int i = 0; i < 6; ++i) {
        const QString name = QString::fromLatin1(BarButtons[i].name);
        // The previous-sentence button comes with the panels (the sentence show enables it).
        ImageButton *button = i == 1 ? &p.button(name) : new ImageButton(QString::fromUtf16(BarButtons[i].caption), bar);
        button->setParent(bar);
        button->setObjectName(name);
        button->setCaption(QString::fromUtf16(BarButtons[i].caption));
        button->setAccessibleName(button->caption());
        button->show();
        *slots[i] = button;
    }
    VideoPauseCommand->hide();
    QObject::connect(VideoBegainCommand, &ImageButton::clicked, bar, [this] { VideoBegainCommand_Click(); });
    QObject::connect(VideoBackCommand, &ImageButton::clicked, bar, [this] { VideoBackCommand_Click(); });
    QObject::connect(VideoReadCommand, &ImageButton::clicked, bar, [this] { VideoReadCommand_Click(); });
    QObject::connect(VideoPauseCommand, &ImageButton::clicked, bar, [this] { VideoPauseCommand_Click(); });
    QObject::connect(VideoNextCommand, &ImageButton::clicked, bar, [this] { VideoNextCommand_Click(); });
    QObject::connect(VideoPlayCommand, &ImageButton::clicked, bar, [this] { VideoPlayCommand_Click(); });
    placeBarButtons();

    m_markerRelay = new MouseRelay(p.VideoModePicture);
    QObject::connect(m_markerRelay, &MouseRelay::Click, p.VideoModePicture, [this](int i) { Label3_Click(i); });
    QObject::connect(m_markerRelay, &MouseRelay::MouseMove, p.VideoModePicture,
                     [this](int i, Qt::MouseButtons, Qt::KeyboardModifiers, QPoint) { Label3_MouseMove(i); });
}

void Video::placeBarButtons()
{
    if (!m_panelWired)
        return;
    const QWidget *bar = m_main.lesson().panels().Picture4;
    const double r = m_main.DpiRatio;
    // The buttons keep their design places from the middle of the bar.
    const int margin = (bar->width() - m_main.tw(BarWidth * r)) / 2;
    ImageButton *buttons[] = {VideoBegainCommand, VideoBackCommand, VideoReadCommand,
                              VideoPauseCommand,  VideoNextCommand, VideoPlayCommand};
    for (int i = 0; i < 6; ++i) {
        const QRect &place = BarButtons[i].place;
        const QRect scaled = m_main.tw(QRectF(place.x() * r, place.y() * r, place.width() * r, place.height() * r));
        buttons[i]->setGeometry(margin + scaled.x(), scaled.y(), scaled.width(), scaled.height());
        buttons[i]->raise();
    }
}

void Video::wireMarkers()
{
    wirePanel();
    LessonRows &rows = m_main.lesson().opener().rows();
    for (int i = 1; i <= m_main.SenCountLabel; ++i)
        if (RowLabel *marker = rows.Label3.at(i)) {
            m_markerRelay->watch(marker, i);
            marker->setCursor(Qt::PointingHandCursor);
        }
}

void Video::showPlaying(bool playing)
{
    wirePanel();
    VideoReadCommand->setVisible(!playing);
    VideoPauseCommand->setVisible(playing);
}

bool Video::lessonPlayedToEnd()
{
    Playback &play = m_main.playback();
    const double end = play.LessonPlayStart + play.LessonPlayLength;
    return play.GetCurrentPosition - play.LessonPlayStart > play.LessonPlayLength || play.haltedAtEnd(end);
}

void Video::VideoReadCommand_Click()
{
    Playback &play = m_main.playback();
    showPlaying(true);
    play.ReadTimer.setEnabled(false);
    if (lessonPlayedToEnd()) {
        m_main.setSentence(1);
        m_main.lesson().ShowCurrentSentence();
        play.VoiceSetPosition();
    }
    m_main.lesson().ShowCurrentSentence();
    play.VoicePlay();
    // VoicePlay stops the engine at the sentence's end; continuous play runs to the lesson's.
    play.lessonPlayer().setEndHint(play.LessonPlayStart + play.LessonPlayLength);
    VideoTimer.setEnabled(true);
}

void Video::playOpenedLesson()
{
    // The position polled last belongs to the lesson before: the new one starts at its S1.
    Playback &play = m_main.playback();
    play.GetCurrentPosition = NumberText::val(m_main.S1);
    VideoReadCommand_Click();
}

void Video::VideoPauseCommand_Click()
{
    showPlaying(false);
    m_main.playback().VoicePause();
    VideoTimer.setEnabled(false);
}

void Video::VideoBegainCommand_Click()
{
    Playback &play = m_main.playback();
    play.ReadTimer.setEnabled(false);
    VideoTimer.setEnabled(false);
    play.VoicePause();
    play.loop().SenFrist();
    play.VoicePause();
    showPlaying(false);
}

void Video::VideoBackCommand_Click()
{
    Playback &play = m_main.playback();
    leaveForOneSentence(*this, play);
    if (ownEnabled(play.loop().SenBackCommand))
        play.loop().SenBackCommand_Click();
}

void Video::VideoNextCommand_Click()
{
    Playback &play = m_main.playback();
    leaveForOneSentence(*this, play);
    if (ownEnabled(play.loop().SenNextCommand))
        play.loop().SenNextCommand_Click();
    else if (m_main.form2().AutoNextLesson && m_main.form2().AutoNextLesson->isChecked())
        m_main.bookLibrary().IntoNextLesson();
    else
        play.loop().SenFrist();
}

void Video::VideoPlayCommand_Click()
{
    Playback &play = m_main.playback();
    play.ReadTimer.setEnabled(false);
    VideoTimer.setEnabled(false);
    play.SenPlayCommand_Click();
}

void Video::Label3_Click(int i)
{
    Playback &play = m_main.playback();
    showPlaying(true);
    play.ReadTimer.setEnabled(false);
    m_main.setSentence(i);
    m_main.lesson().ShowCurrentSentence();
    play.VoiceSetPosition();
    play.VoicePlay();
    play.lessonPlayer().setEndHint(play.LessonPlayStart + play.LessonPlayLength);
    VideoTimer.setEnabled(true);
}

void Video::Label3_MouseMove(int i)
{
    StudyPanels &p = m_main.lesson().panels();
    QWidget &tip = m_main.Picture7(36);
    QLabel &text = m_main.Label1(56);
    if (tip.parentWidget() != p.VideoModePicture) {
        tip.setParent(p.VideoModePicture);
        tip.setAutoFillBackground(true);
        QPalette look = tip.palette();
        look.setColor(QPalette::Window, QColor(255, 255, 225));
        tip.setPalette(look);
        text.setParent(&tip);
        QFont font(QStringLiteral("新宋体"));
        font.setPointSizeF(10.5);
        text.setFont(font);
        text.move(m_main.tw(120), m_main.tw(30));
        text.show();
    }
    tip.show();
    tip.raise();
    if (i == LastMarkerIndex)
        return;
    LastMarkerIndex = i;
    LessonRows &rows = m_main.lesson().opener().rows();
    const QLabel *english = rows.EnglishTextLabel.at(i);
    text.setText(english ? english->text() : QString());
    text.adjustSize();
    const double r = m_main.DpiRatio;
    tip.resize(text.width() + m_main.tw(210 * r), m_main.tw(330 * r));
    const RowLabel *marker = rows.Label3.at(i);
    int left = marker ? marker->x() : 0;
    if (left + tip.width() > p.VideoModePicture->width())
        left = p.VideoModePicture->width() - tip.width() - m_main.tw(60 * r);
    tip.move(std::max(0, left), (marker ? marker->y() : 0) + m_main.tw(230 * r));
}

void Video::VideoTimer_Timer()
{
    Playback &play = m_main.playback();
    play.VoiceGetPosition();
    const double p = play.GetCurrentPosition;
    if (m_main.f < m_main.SenCountLabel && p > NumberText::val(m_main.S2)) {
        m_main.setSentence(m_main.f + 1);
        m_main.lesson().ShowCurrentSentence();
    }
    if (!lessonPlayedToEnd())
        return;
    const QAction *next = m_main.form2().AutoNextLesson;
    if (next && next->isChecked()) {
        // The loader starts the next lesson's play; a refused step (an exam runs) ends
        // play here instead of being refused again on every tick.
        VideoTimer.setEnabled(false);
        m_main.bookLibrary().IntoNextLesson();
        if (VideoTimer.enabled())
            return;
    }
    play.VoicePause();
    VideoTimer.setEnabled(false);
    showPlaying(false);
}

void Video::htm_Click(int Index)
{
    if (Index != 1)
        return;
    Form2 &menus = m_main.form2();
    QAction &item = menus.htm(1);
    const bool on = !menus.AutoNextLesson->isChecked();
    item.setChecked(on);
    menus.AutoNextLesson->setChecked(on);
    m_main.bookLibrary().CommandCaption();
}
