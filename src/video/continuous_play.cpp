// Video: the video panel's buttons, continuous play under VideoTimer with the lesson end,
// the sentence markers under the picture, the subtitle switches on the bar and the mouse
// over the panel and its picture.
#include "video/video.h"

#include "app/form1.h"
#include "data/study_mode.h"
#include "lesson/lesson_opener.h"
#include "lesson/lesson_rows.h"
#include "lesson/lesson_view.h"
#include "lesson/panel_design.h"
#include "platform/font_points.h"
#include "lesson/study_panels.h"
#include "library/book_library.h"
#include "modes/form2.h"
#include "platform/drawn_icons.h"
#include "platform/image_button.h"
#include "platform/mouse_relay.h"
#include "platform/number_text.h"
#include "platform/program_folder.h"
#include "playback/playback.h"
#include "video/subtitle_strip.h"
#include "words/words.h"

#include <QCursor>
#include <QLabel>
#include <QMenu>
#include <QPixmap>

#include <algorithm>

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

// The subtitle switches right of the buttons: their pictures and captions (twips in the bar).
constexpr QRect Image12Place{5460, 255, 225, 225};
constexpr QRect Image13Place{6090, 255, 225, 225};
// The volume icon IconImage(18) left of the buttons, level with them.
constexpr QRect VolumeIconPlace{1125, 255, 720, 240};
constexpr int CaptionGap = 15;

// The lesson-end hint's margin inside its pale box (twips).
constexpr double HintMargin = 70;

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
    QWidget *bar = p.Picture4();
    ImageButton **slots[] = {&VideoBegainCommand, &VideoBackCommand, &VideoReadCommand,
                             &VideoPauseCommand,  &VideoNextCommand, &VideoPlayCommand};
    for (int i = 0; i < 6; ++i) {
        const QString name = QString::fromLatin1(BarButtons[i].name);
        // The previous-sentence button comes with the panels (the sentence show enables it).
        ImageButton *button = i == 1 ? &p.button(name) : new ImageButton(QString::fromUtf16(BarButtons[i].caption), bar);
        button->setParent(bar);
        button->setObjectName(name);
        const QString caption = QString::fromUtf16(BarButtons[i].caption);
        // The play and pause pair is the bar's round main button, taller than the others:
        // a picture, its caption told by its name and tip.
        const bool mainButton = i == 2 || i == 3;
        button->setCaption(mainButton ? QString() : caption);
        button->setAccessibleName(caption);
        if (mainButton)
            button->setToolTip(caption);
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
    // The right button on "播放本句" offers the speeds (not under the backup engine).
    QObject::connect(VideoPlayCommand, &ImageButton::mouseDown, bar,
                     [this](Qt::MouseButton b, Qt::KeyboardModifiers, QPoint) { m_main.playback().SenPlayCommand_Event14(b); });
    QObject::connect(VideoNextCommand, &ImageButton::mouseEnter, bar, [this] { VideoNextCommand_MouseEnter(); });
    makeLessonEndHint();
    makeSubtitleSwitches();
    makeVolumeIcon();
    placeBarButtons();
    wirePanelMouse();
    // The lesson-end hint for the next lesson stands at the first-sentence button; placed
    // before the bar was made, it stood at the panel's left.
    if (m_main.bookLibrary().autoNextLesson()) {
        QWidget &tip = m_main.Picture7(15);
        tip.move(VideoBegainCommand->mapTo(&m_main, QPoint(0, 0)).x(), tip.y());
    }

    m_markerRelay = new MouseRelay(p.VideoModePicture);
    QObject::connect(m_markerRelay, &MouseRelay::Click, p.VideoModePicture, [this](int i) { Label3_Click(i); });
    QObject::connect(m_markerRelay, &MouseRelay::MouseMove, p.VideoModePicture,
                     [this](int i, Qt::MouseButtons, Qt::KeyboardModifiers, QPoint) { Label3_MouseMove(i); });
}

void Video::placeBarButtons()
{
    if (!m_panelWired)
        return;
    const QWidget *bar = m_main.lesson().panels().Picture4();
    const double r = m_main.DpiRatio;
    // The buttons keep their design places from the middle of the bar; a caption that needs
    // more than its design width (the substitute fonts are wider) widens its button, and
    // what stands right of it moves on by as much.
    const int margin = (bar->width() - m_main.tw(BarWidth * r)) / 2;
    int shift = 0;
    const auto place = [&](QWidget *w, const QRect &twips) {
        const QRect scaled = m_main.tw(QRectF(twips.x() * r, twips.y() * r, twips.width() * r, twips.height() * r));
        w->setGeometry(margin + shift + scaled.x(), scaled.y(), scaled.width(), scaled.height());
        w->raise();
    };
    // The volume icon left of the buttons, its picture drawn at its size.
    QLabel &volume = m_main.lesson().opener().IconImage(18);
    const QSize volumeWas = volume.size();
    place(&volume, VolumeIconPlace);
    if (volume.size() != volumeWas || volume.pixmap().isNull())
        volume.setPixmap(DrawnIcons::volume(volume.size()));
    ImageButton *buttons[] = {VideoBegainCommand, VideoBackCommand, VideoReadCommand,
                              VideoPauseCommand,  VideoNextCommand, VideoPlayCommand};
    int growth = 0; // of the buttons at the place just laid, which the pair shares
    for (int i = 0; i < 6; ++i) {
        const QRect &design = BarButtons[i].place;
        const bool samePlace = i > 0 && design.x() == BarButtons[i - 1].place.x();
        if (!samePlace) {
            shift += growth;
            growth = 0;
        }
        ImageButton &button = *buttons[i];
        place(&button, design);
        const int more = std::max(0, button.captionWidth() - button.width());
        button.resize(button.width() + more, button.height());
        growth = std::max(growth, more);
        if (&button == VideoReadCommand || &button == VideoPauseCommand) {
            const DrawnIcons::ButtonPictures look = DrawnIcons::playerButton(button.size(), &button == VideoPauseCommand);
            button.setPictures(look.normal, look.hover, look.pressed);
        }
    }
    shift += growth;
    const std::pair<QLabel *, const QRect *> switches[] = {{Image12, &Image12Place}, {Image13, &Image13Place}};
    for (const auto &[image, at] : switches) {
        place(image, *at);
        // Its caption beside it, vertically centred on it.
        if (auto *caption = image->parentWidget()->findChild<QLabel *>(image->objectName() + QStringLiteral(".caption"))) {
            caption->adjustSize();
            caption->move(image->x() + image->width() + m_main.tw(CaptionGap * r),
                          image->y() + image->height() / 2 - caption->height() / 2);
            caption->raise();
        }
    }
}

void Video::makeSubtitleSwitches()
{
    QWidget *bar = m_main.lesson().panels().Picture4();
    auto *relay = new MouseRelay(bar);
    const std::pair<QLabel **, const char *> made[] = {{&Image12, "Image12"}, {&Image13, "Image13"}};
    for (int i = 0; i < 2; ++i) {
        auto *image = new QLabel(bar);
        image->setObjectName(QString::fromLatin1(made[i].second));
        image->setScaledContents(true);
        image->setCursor(Qt::PointingHandCursor);
        auto *caption = new QLabel(i == 0 ? QStringLiteral("英文") : QStringLiteral("中文"), bar);
        caption->setObjectName(image->objectName() + QStringLiteral(".caption"));
        caption->setCursor(Qt::PointingHandCursor);
        image->setAccessibleName(i == 0 ? QStringLiteral("英文字幕") : QStringLiteral("中文字幕"));
        image->setToolTip(image->accessibleName());
        caption->setAccessibleName(image->accessibleName());
        relay->watch(image, i);
        relay->watch(caption, i);
        image->show();
        caption->show();
        *made[i].first = image;
    }
    // Any button's release switches.
    QObject::connect(relay, &MouseRelay::MouseUp, bar, [this](int i, Qt::MouseButton, Qt::KeyboardModifiers, QPoint) {
        if (i == 0)
            VideoSetEnglish_Click();
        else
            VideoSetChinese_Click();
    });
    showSubtitleSwitches();
}

void Video::makeVolumeIcon()
{
    // The window's icon element, watched by the icons' mouse handlers since the start (a
    // press opens "音量调节"), goes onto the bar when the bar is made.
    QLabel &icon = m_main.lesson().opener().IconImage(18);
    icon.setParent(m_main.lesson().panels().Picture4());
    icon.setAccessibleName(QStringLiteral("音量调节"));
    icon.setToolTip(icon.accessibleName());
    icon.show();
}

void Video::showSubtitleSwitches()
{
    Image12Picture = VideoEnglishCheck == 1 ? QStringLiteral("\\Bitmap\\EnglishCheck_1.jpg")
                                            : QStringLiteral("\\Bitmap\\EnglishCheck_0.jpg");
    Image13Picture = VideoChineseCheck == 0 ? QStringLiteral("\\Bitmap\\ChineseCheck_0.jpg")
                                            : QStringLiteral("\\Bitmap\\ChineseCheck_1.jpg");
    // A missing picture leaves the box empty; its caption still names the switch.
    if (Image12)
        Image12->setPixmap(QPixmap(ProgramFolder::path(Image12Picture)));
    if (Image13)
        Image13->setPixmap(QPixmap(ProgramFolder::path(Image13Picture)));
}

void Video::makeLessonEndHint()
{
    // Picture7(15) holds the hint Label1(131) on a pale box; the lesson-end captions give
    // it its text, width and place, the window's layout its top.
    QWidget &tip = m_main.Picture7(15);
    QLabel &hint = m_main.Label1(131);
    tip.setParent(&m_main);
    hint.setParent(&tip);
    QFont font = hint.font();
    font.setPointSizeF(FontPoints::control(PanelDesign::SmallPoints, m_main.DpiRatio));
    hint.setFont(font);
    hint.setStyleSheet(QStringLiteral("color: #b35900;"));
    if (hint.text().isEmpty())
        hint.setText(QStringLiteral("继续点击将进入下一课，点击“■”返回首句"));
    hint.adjustSize();
    const int margin = m_main.tw(HintMargin * m_main.DpiRatio);
    hint.move(margin, margin);
    hint.show();
    tip.setAutoFillBackground(true);
    QPalette look = tip.palette();
    look.setColor(QPalette::Window, QColor(255, 255, 225));
    tip.setPalette(look);
    tip.resize(hint.width() + m_main.tw(140 * m_main.DpiRatio), hint.height() + 2 * margin);
    tip.setAccessibleName(hint.text());
    tip.hide();
}

void Video::VideoNextCommand_MouseEnter()
{
    if (m_main.f != m_main.SenCountLabel)
        return;
    QWidget &tip = m_main.Picture7(15);
    tip.show();
    tip.raise();
    m_main.Timer25(7).setEnabled(true);
}

void Video::wirePanelMouse()
{
    StudyPanels &p = m_main.lesson().panels();
    auto *relay = new MouseRelay(p.VideoModePicture);
    enum { Picture8, Panel, Bar };
    relay->watch(p.Picture8(), Picture8);
    relay->watch(p.VideoModePicture, Panel, true);
    relay->watch(p.Picture4(), Bar, false);
    // The panel's and the bar's own handlers act only on their bare background.
    const auto bare = [](QWidget *w, QPoint pos) { return w->rect().contains(pos) && !w->childAt(pos); };
    QWidget *panel = p.VideoModePicture;
    QWidget *bar = p.Picture4();
    QObject::connect(relay, &MouseRelay::MouseMove, panel,
                     [this, panel, bare](int i, Qt::MouseButtons, Qt::KeyboardModifiers, QPoint pos) {
                         if (i == Picture8)
                             Picture8_MouseMove();
                         else if (i == Panel && bare(panel, pos))
                             VideoModePicture_MouseMove();
                     });
    QObject::connect(relay, &MouseRelay::MouseUp, panel,
                     [this, panel, bare](int i, Qt::MouseButton b, Qt::KeyboardModifiers, QPoint pos) {
                         if (i == Picture8)
                             Picture8_MouseUp(b);
                         else if (i == Panel && b == Qt::LeftButton && bare(panel, pos))
                             m_main.words().WordCardShown = false; // VideoModePicture.Click
                     });
    QObject::connect(relay, &MouseRelay::MouseDown, panel,
                     [this, bar, bare](int i, Qt::MouseButton, Qt::KeyboardModifiers, QPoint pos) {
                         if (i == Bar && bare(bar, pos))
                             m_main.words().WordCardShown = false; // Picture4.MouseDown
                     });
}

void Video::Picture8_MouseMove()
{
    m_main.Picture7(36).hide();
    const bool overWords = m_strip && m_strip->isVisible() && m_strip->insideWords(QCursor::pos(), 90);
    if (!overWords)
        m_main.words().WordCardShown = false;
}

void Video::Picture8_MouseUp(Qt::MouseButton button)
{
    VideoButton = button == Qt::RightButton ? 2 : button == Qt::MiddleButton ? 4 : 1;
    // Only a release over the block of words picks one: the pick alone would take the first
    // word for any point above or left of the strip.
    const QPoint at = QCursor::pos();
    if (!m_strip || !m_strip->isVisible() || !m_strip->insideWords(at, 0))
        return;
    if (const int i = m_strip->wordAt(at); i > 0) {
        m_strip->VideoIndex = i;
        VideoWord();
    }
}

void Video::VideoModePicture_MouseMove()
{
    m_main.Picture7(36).hide();
    if (!m_main.playback().deferred().WordEditMode)
        m_main.words().WordCardShown = false;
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
    // Continuous play from the current sentence's start. The position polled last belongs
    // to the lesson (or the file) before: the new one starts at its S1.
    Playback &play = m_main.playback();
    play.ReadTimer.setEnabled(false);
    play.VoiceSetPosition();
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
    if (ownEnabled(play.loop().SenBackCommand()))
        play.loop().SenBackCommand_Click();
}

void Video::VideoNextCommand_Click()
{
    Playback &play = m_main.playback();
    leaveForOneSentence(*this, play);
    if (ownEnabled(play.loop().SenNextCommand()))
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
        font.setPointSizeF(FontPoints::control(10.5, m_main.DpiRatio));
        text.setFont(font);
        text.move(m_main.tw(120 * m_main.DpiRatio), m_main.tw(30 * m_main.DpiRatio));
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
    // As tall as the design, or as its text needs where the font stands taller.
    tip.resize(text.width() + m_main.tw(210 * r), std::max(m_main.tw(330 * r), text.y() + text.height() + text.y()));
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
