// MediaEngine: the shared part of both players, and the media outputs.
#include "platform/media_engine.h"

#include "platform/native_video_window.h"
#include "platform/sound_output.h"

namespace {

MediaOutputs initialDefaults()
{
    if (qEnvironmentVariable("QUORLEN_MEDIA_OUTPUT") == QLatin1String("null"))
        return MediaOutputs::nullOutputs();
    SoundOutput::keepServersFromStarting();
    return MediaOutputs();
}

MediaOutputs &currentDefaults()
{
    // Built on the first call, even when that call comes from setDefaults, so initialDefaults runs
    // once and before any replacement.
    static MediaOutputs outputs = initialDefaults();
    return outputs;
}

} // namespace

MediaOutputs MediaOutputs::nullOutputs()
{
    MediaOutputs outputs;
    outputs.mpvAudio = QStringLiteral("null");
    outputs.mpvVideo = QStringLiteral("null");
    // With sync=true the sink holds each buffer until its clock time; without it a file would race
    // to its end.
    outputs.gstAudio = QStringLiteral("fakesink sync=true");
    outputs.gstVideo = QStringLiteral("fakesink sync=true");
    return outputs;
}

MediaOutputs MediaOutputs::defaults()
{
    return currentDefaults();
}

void MediaOutputs::setDefaults(const MediaOutputs &outputs)
{
    currentDefaults() = outputs;
}

QString MediaOutputs::desktopVideo()
{
    const QString both = MediaOutputs().mpvVideo;
    // When it is unknown whether the display renders directly, the full list stays and mpv falls
    // back by itself.
    return NativeVideoWindow::rendersDirectly().value_or(true) ? both : QStringLiteral("x11");
}

void MediaOutputs::fitVideoToDisplay()
{
    MediaOutputs &outputs = currentDefaults();
    // Only the untouched list "gpu,x11" is fitted; "null" stays, and after narrowing to "x11" a
    // second call changes nothing.
    if (outputs.mpvVideo == MediaOutputs().mpvVideo)
        outputs.mpvVideo = desktopVideo();
}

MediaOutputs MediaOutputs::withoutPicture() const
{
    MediaOutputs outputs = *this;
    outputs.mpvVideo = nullOutputs().mpvVideo;
    outputs.gstVideo = nullOutputs().gstVideo;
    return outputs;
}

MediaEngine::MediaEngine(QObject *parent)
    : QObject(parent)
{
}

MediaEngine::~MediaEngine() = default;

bool MediaEngine::setRate(double)
{
    return false;
}

bool MediaEngine::setVolume(int)
{
    return false;
}

bool MediaEngine::setVideoWindow(WId)
{
    return false;
}

void MediaEngine::setPlayState(PlayState state)
{
    if (state == m_playState)
        return;
    // Stored before the signal, so a handler that reads playState() or sets another state works
    // from the new value.
    m_playState = state;
    Q_EMIT playStateChanged(state);
}

void MediaEngine::reportError(const QString &message)
{
    // Kept first, so lastError() already matches when error() handlers run.
    m_lastError = message;
    Q_EMIT error(message);
}
