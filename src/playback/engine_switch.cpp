// Playback: the switch between the default engine (mpv) and the backup engine (GStreamer).
#include "playback/playback.h"

#include "app/form1.h"
#include "data/record_fields.h"
#include "data/sentence_record.h"
#include "lesson/lesson_view.h"
#include "lesson/study_panels.h"
#include "modes/form2.h"
#include "platform/gst_engine.h"
#include "platform/mouse_relay.h"
#include "platform/mpv_engine.h"
#include "platform/number_text.h"
#include "video/video.h"
#include "window/window_chrome.h"

#include <QAction>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLabel>
#include <QRadioButton>

namespace {

// How long a switch waits for the lesson file to load in the engine it tries.
constexpr int ProbeWaitMs = 5000;

// Loads a file in a fresh engine and waits until it is ready or has failed: the reason it
// cannot play, or empty.
QString probe(MediaEngine &engine, const QString &path)
{
    if (path.isEmpty() || !QFileInfo(path).isFile())
        return {};
    QString failure;
    QObject::connect(&engine, &MediaEngine::error, &engine, [&failure](const QString &message) { failure = message; });
    if (!engine.open(path))
        return failure.isEmpty() ? engine.lastError() : failure;
    QElapsedTimer clock;
    clock.start();
    while (failure.isEmpty() && engine.playState() == MediaEngine::PlayState::Transitioning
           && clock.elapsed() < ProbeWaitMs)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    return failure;
}

} // namespace

QString Playback::engineProblem(bool backup)
{
    // The check player shows no picture: it runs beside the lesson's own player, and a
    // second video output on the same X server is work the check does not need.
    if (backup) {
        GstEngine engine(MediaOutputs::defaults().withoutPicture());
        if (!engine.pipeline()) {
            engine.open(GetCurrentPath); // gives the reason the engine could not be made
            return engine.lastError();
        }
        return probe(engine, GetCurrentPath);
    }
    MpvEngine engine(MediaOutputs::defaults().withoutPicture());
    if (engine.controller())
        engine.controller()->waitUntilReady();
    if (!engine.controller() || !engine.controller()->isValid())
        return engine.controller() ? engine.controller()->initError() : QStringLiteral("无法启动 mpv 播放核心。");
    return probe(engine, GetCurrentPath);
}

void Playback::wireEngineOptions()
{
    // The switch runs once the button has taken the release (and its own mark), so the
    // mark a failed switch sets is the one that stays.
    auto *relay = new MouseRelay(Option3);
    relay->watch(Option3, 3, false);
    relay->watch(Option4, 4, false);
    QObject::connect(
        relay, &MouseRelay::MouseUp, relay,
        [this](int index, Qt::MouseButton button, Qt::KeyboardModifiers, QPoint pos) {
            QRadioButton *option = index == 3 ? Option3 : Option4;
            if (!option || !option->rect().contains(pos))
                return;
            if (index == 3)
                Option3_MouseUp(button);
            else
                Option4_MouseUp(button);
        },
        Qt::QueuedConnection);
}

void Playback::showEnginePanel()
{
    QWidget &panel = m_main.Picture7(12);
    panel.show();
    panel.raise();
    information(QStringLiteral("如果使用默认引擎不能正常朗读，请选择备用引擎。"));
}

QString Playback::backupEngineLacks(const QString &feature)
{
    return QStringLiteral("您当前使用的备用发音引擎不支持%1，请在“全文浏览”界面右上角点击“设置”-“语音选项”-"
                          "“真人语音引擎”，选择“默认引擎”。")
        .arg(feature);
}

bool Playback::refuseSecondSwitch()
{
    if (!m_switching)
        return false;
    // The option the learner just clicked has taken its mark: the choice stays the one in
    // use until the running switch has decided.
    const bool backup = PlayEngine == QStringLiteral("1");
    if (Option3)
        Option3->setChecked(backup);
    if (Option4)
        Option4->setChecked(!backup);
    information(QStringLiteral("正在更换发音引擎，请稍候。"));
    return true;
}

void Playback::Option3_MouseUp(Qt::MouseButton)
{
    ChangePlayMode();
}

void Playback::ChangePlayMode()
{
    if (refuseSecondSwitch())
        return;
    m_switching = true;
    const QString problem = engineProblem(true);
    m_switching = false;
    if (!problem.isEmpty()) {
        // The default engine stays in use.
        if (Option4)
            Option4->setChecked(true);
        information(QStringLiteral("备用引擎在本机无法使用，仍使用默认引擎。\n\n原因：%1\n\n"
                                   "备用引擎需要 GStreamer 及其插件（gstreamer1.0-plugins-base、"
                                   "gstreamer1.0-plugins-good、gstreamer1.0-libav），安装后再选择“备用引擎”。")
                        .arg(problem));
        m_main.SetDat();
        return;
    }
    if (Option3)
        Option3->setChecked(true);
    PlayEngine = QStringLiteral("1");
    setLessonSpan();
    m_main.video().SetVideoTreeView();
    m_main.video().SetNoteTreeView();
    // The tree procedures have given the video its display (BackupDisplay): Picture9 in
    // the video mode, the floating box's Picture12 in the others.
    VoiceSet();
    VoiceOpen();
    m_loop.SenFrist();
    unloadVideoForm();
    m_main.Picture7(12).hide();
    m_main.form2().SetFoc();
    m_main.SetDat();
    if (QAction *rate = m_main.form2().PlayRate)
        rate->setVisible(false);
    rebuildSubtitleStrip();
}

void Playback::Option4_MouseUp(Qt::MouseButton)
{
    if (refuseSecondSwitch())
        return;
    m_switching = true;
    const QString problem = engineProblem(false);
    m_switching = false;
    m_main.video().WmpEnable = problem.isEmpty() ? 1 : 0;
    if (m_main.video().WmpEnable != 1) {
        // The backup engine stays or becomes the choice; the stored choice is kept.
        if (Option3)
            Option3->setChecked(true);
        information(QStringLiteral("默认引擎在本机无法使用，仍使用备用引擎。\n\n原因：%1\n\n"
                                   "默认引擎需要 mpv 播放库 libmpv（Debian 软件包 libmpv2），"
                                   "安装后再点击“默认引擎”选项。")
                        .arg(problem));
        switchCommonEnd(false);
        return;
    }
    if (Option4)
        Option4->setChecked(true);
    PlayEngine = QStringLiteral("2");
    setLessonSpan();
    m_main.video().PlaceVideoWindow();
    m_main.video().SetVideoTreeView();
    m_main.video().SetNoteTreeView();
    // The tree procedures have hidden the backup engine's displays.
    if (m_mci2)
        m_mci2->close();
    VoiceSet();
    VoiceOpen();
    m_loop.SenFrist();
    m_main.Picture7(12).hide();
    switchCommonEnd(true);
}

void Playback::switchCommonEnd(bool succeeded)
{
    m_main.form2().SetFoc();
    m_main.SetDat();
    // After a failed switch the backup engine stays, which has no speed.
    if (QAction *rate = m_main.form2().PlayRate)
        rate->setVisible(succeeded);
    m_main.video().PlaceVideoWindow();
    m_main.video().VideoSizeZoom();
    m_main.video().SetMovieSize();
    m_main.chrome().tnk();
    rebuildSubtitleStrip();
}

void Playback::rebuildSubtitleStrip()
{
    Video &video = m_main.video();
    StudyPanels &panels = m_main.lesson().panels();
    video.Form15Words.clear();
    for (int i = 1; i <= panels.SenWordLabel.UBound(); ++i)
        if (QLabel *label = panels.SenWordLabel.at(i))
            video.Form15Words.append(label->text());
    video.Form15Chinese = m_main.lesson().SenChineseLabel()->text();
}
