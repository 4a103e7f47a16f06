// MpvEngine: the default media engine, over libmpv; positions in seconds.
#include "platform/mpv_engine.h"

#include "platform/native_video_window.h"
#include "platform/sound_output.h"

#include <QFileInfo>

#include <algorithm>
#include <cmath>

namespace {

// How far past the end hint mpv is told to end: enough that the position read at the
// stop is past the hint even after rounding to a whole sample.
constexpr double HintMargin = 0.001;

// mpv's end-file reason for a failure.
constexpr int EndReasonError = 4;

// A seek this close to the end of the file or past it lands at the end.
constexpr double EndTolerance = 0.1;

QByteArray number(double value)
{
    return QByteArray::number(value, 'f', 6);
}

MpvController::Options engineOptions(const MediaOutputs &outputs, const MpvController::Options &extra)
{
    MpvController::Options options = {
        {"config", "no"},
        {"load-scripts", "no"},
        {"ytdl", "no"},
        {"osc", "no"},
        {"input-default-bindings", "no"},
        {"input-vo-keyboard", "no"},
        // mpv's own scripts (statistics, console, profiles) are not used; without them a
        // file opens faster.
        {"?load-stats-overlay", "no"},
        {"?load-osd-console", "no"},
        {"?load-auto-profiles", "no"},
        {"terminal", "no"},
        {"audio-display", "no"},   // no cover pictures of MP3 files in the video window
        {"idle", "yes"},
        {"pause", "yes"},          // a file never starts before it is asked to
        {"keep-open", "yes"},      // the end of a file pauses there instead of unloading it
        {"keep-open-pause", "yes"},
        {"hr-seek", "yes"},        // seeks land on the sample asked for
        {"audio-pitch-correction", "yes"}, // slow speed keeps the voice's pitch
        // When no audio output opens, play on in real time without sound instead of ending
        // the file with an error.
        {"audio-fallback-to-null", "yes"},
        {"vo", outputs.mpvVideo.toUtf8()},
        // The GPU output draws through EGL on the X server and tries nothing else. Left to
        // probe every context, mpv 0.35 also tries the text console's DRM context (which
        // leaves two pipes open each time) and Vulkan's display context, whose failed start
        // closes descriptor 0 of the process, owned by whatever opened it last. Named, the context
        // also takes a software renderer: the output list has the GPU output only where the
        // server renders directly (MediaOutputs::desktopVideo).
        {"gpu-context", "x11egl"},
        // The program's own handlers take the mouse over the picture.
        {"input-cursor", "no"},
        {"cursor-autohide", "no"},
    };
    if (!outputs.mpvAudio.isEmpty())
        options.append({"ao", outputs.mpvAudio.toUtf8()});
    options.append(extra);
    return options;
}

} // namespace

double MpvEngine::Drain::estimate(double rate) const
{
    const double moved = running && clock.isValid() ? clock.nsecsElapsed() / 1e9 * rate : 0.0;
    return std::min(cap, base + moved);
}

MpvEngine::MpvEngine(const MediaOutputs &outputs, const MpvController::Options &extraOptions, QObject *parent)
    : MediaEngine(parent)
    , m_mpv(new MpvController(engineOptions(outputs, extraOptions), this))
{
    connect(m_mpv, &MpvController::fileStarted, this, &MpvEngine::onFileStarted);
    connect(m_mpv, &MpvController::fileLoaded, this, &MpvEngine::onFileLoaded);
    connect(m_mpv, &MpvController::playbackRestarted, this, &MpvEngine::onPlaybackRestarted);
    connect(m_mpv, &MpvController::seekStarted, this, &MpvEngine::onSeekStarted);
    connect(m_mpv, &MpvController::fileEnded, this, &MpvEngine::onFileEnded);
    connect(m_mpv, &MpvController::pauseChanged, this, &MpvEngine::checkEnd);
    connect(m_mpv, &MpvController::eofReachedChanged, this, &MpvEngine::onEofReached);
    connect(m_mpv, &MpvController::durationChanged, this, [this](double seconds) { m_duration = seconds; });
    connect(m_mpv, &MpvController::ready, this, &MpvEngine::onCoreReady);
    connect(m_mpv, &MpvController::videoReconfigured, this, [this] {
        if (m_window)
            NativeVideoWindow::showChildren(m_window);
    });
    // Falling back to the null output when it was not asked for: no sound output opened.
    const bool wantsSound = !outputs.mpvAudio.split(u',').contains(QLatin1String("null"));
    connect(m_mpv, &MpvController::audioOutputChanged, this, [wantsSound](const QString &name) {
        if (wantsSound && name == QLatin1String("null"))
            SoundOutput::reportMissing();
    });
}

MpvEngine::~MpvEngine() = default;

void MpvEngine::prepare(const MediaOutputs &outputs, MpvController::Start when,
                        const MpvController::Options &extraOptions)
{
    MpvController::prepare(engineOptions(outputs, extraOptions), when);
}

void MpvEngine::reset(Load load)
{
    m_load = load;
    m_openWaiting = false;
    m_wantPlay = false;
    m_playing = false;
    m_pendingSeek.reset();
    m_seekInFlight = false;
    m_seekWaiting.reset();
    m_playAfterSeek = false;
    m_drain = Drain();
    m_held = 0;
    m_lastLive = 0;
    m_lastLiveClock.invalidate();
    m_duration = 0;
    if (load == Load::None)
        m_entryId = -1;
}

bool MpvEngine::open(const QString &path)
{
    setPath(path);
    setEndHintValue(-1);
    if (!m_mpv->isPending() && !m_mpv->isValid()) {
        failLoad(m_mpv->initError());
        return false;
    }
    if (!QFileInfo(path).isFile()) {
        m_mpv->command({"stop"});
        failLoad(QStringLiteral("找不到媒体文件：%1").arg(path));
        return false;
    }
    return loadFile(autoStart(), std::nullopt);
}

bool MpvEngine::loadFile(bool wantPlay, std::optional<double> seek, bool openedAlready)
{
    // Without its core yet the engine reads as loading, and the file is given to mpv when
    // the core arrives; the core opens it on its helper thread if it is made after this.
    const bool waiting = m_mpv->isPending();
    qint64 entry = -1;
    if (waiting) {
        m_mpv->openWhenMade({path().toUtf8(), windowWaiting()});
    } else if (!openedAlready) {
        if (const int rc = m_mpv->openPaused(path().toUtf8()); rc < 0) {
            failLoad(QStringLiteral("无法打开媒体文件“%1”：%2").arg(path(), MpvController::errorText(rc)));
            return false;
        }
    }
    if (!waiting) {
        // The file just put in the emptied playlist: events of an earlier file are told
        // apart by their entry.
        entry = m_mpv->int64Property("playlist/0/id").value_or(-1);
    }
    reset(Load::Loading);
    m_openWaiting = waiting;
    m_entryId = entry;
    m_entryStarted = false;
    m_wantPlay = wantPlay;
    m_pendingSeek = seek;
    setPlayState(PlayState::Transitioning);
    return true;
}

void MpvEngine::onCoreReady()
{
    if (!m_mpv->isValid()) {
        if (m_openWaiting)
            failLoad(m_mpv->initError());
        return;
    }
    const std::optional<MpvController::EarlyOpen> opened = m_mpv->takeOpenedWhenMade();
    const MpvController::EarlyOpen wanted = {path().toUtf8(), windowWaiting()};
    if (m_volumeWaiting)
        m_mpv->setDouble("volume", *m_volumeWaiting);
    m_volumeWaiting.reset();
    if (m_rate != 1.0)
        m_mpv->setDouble("speed", m_rate);
    if (m_windowWaiting && (!opened || opened->window != wanted.window))
        m_mpv->setInt64("wid", qint64(*m_windowWaiting));
    m_windowWaiting.reset();
    if (!m_openWaiting) {
        // Closed again before the core came: the file it opened goes too.
        if (opened)
            m_mpv->command({"stop"});
        return;
    }
    // What was asked for while waiting is done once the file has loaded, as it is for a
    // file still loading.
    const double hint = endHint();
    if (loadFile(m_wantPlay, m_pendingSeek, opened == wanted) && hint >= 0)
        setEndHint(hint);
}

std::optional<qint64> MpvEngine::windowWaiting() const
{
    return m_windowWaiting ? std::optional<qint64>(qint64(*m_windowWaiting)) : std::nullopt;
}

void MpvEngine::close()
{
    if (m_mpv->isPending())
        m_mpv->openWhenMade({});
    if (m_load != Load::None)
        m_mpv->command({"stop"});
    reset(Load::None);
    setEndHintValue(-1);
    m_mpv->setString("end", "none");
    setPath(QString());
    setPlayState(PlayState::Undefined);
}

void MpvEngine::failLoad(const QString &message)
{
    reset(Load::None);
    setPlayState(PlayState::Undefined);
    reportError(message);
}

void MpvEngine::play()
{
    switch (m_load) {
    case Load::None:
        return;
    case Load::Loading:
        m_wantPlay = true;
        return;
    case Load::Loaded:
        break;
    }
    if (m_drain.active) {
        // Paused while the last sound was playing out: let it go on.
        if (!m_drain.running) {
            m_drain.running = true;
            m_drain.clock.start();
        }
    } else if (!m_seekInFlight && m_mpv->flagProperty("eof-reached").value_or(false)) {
        // mpv stays at the end until it is moved: from the end of the file start again at
        // the beginning, from an end hint go on where the sound stopped.
        seekTo(m_held >= duration() - 0.005 ? 0.0 : m_held);
    }
    // With a seek waiting for another, the sound would start at the wrong place.
    if (m_seekWaiting)
        m_playAfterSeek = true;
    else
        m_mpv->setFlag("pause", false);
    m_playing = true;
    m_lastLive = m_held;
    m_lastLiveClock.start();
    setPlayState(PlayState::Playing);
}

void MpvEngine::pause()
{
    if (m_load == Load::Loading)
        m_wantPlay = false;
    if (m_load != Load::Loaded)
        return;
    halt();
    setPlayState(PlayState::Paused);
}

void MpvEngine::stop()
{
    if (m_load == Load::Loading) {
        m_wantPlay = false;
        m_pendingSeek = 0.0;
        return;
    }
    if (m_load != Load::Loaded)
        return;
    halt();
    m_drain = Drain();
    seekTo(0.0);
    setPlayState(PlayState::Stopped);
}

void MpvEngine::halt()
{
    // The position where the sound stopped, read before mpv is paused; mpv's own reading
    // of a paused player follows its sound buffers rather than the sound.
    if (m_playing)
        m_held = position();
    if (m_drain.active && m_drain.running) {
        if (m_mpv->flagProperty("pause").value_or(false)) {
            m_drain = Drain(); // it had played out already
        } else {
            m_drain.base = m_held;
            m_drain.running = false;
        }
    }
    m_mpv->setFlag("pause", true);
    m_playing = false;
    m_playAfterSeek = false;
}

std::optional<double> MpvEngine::livePosition() const
{
    // audio-pts follows the sound as it is heard; time-pos moves in steps of whole sound
    // blocks, and is all there is for a picture without sound.
    if (const auto at = m_mpv->doubleProperty("audio-pts"))
        return at;
    return m_mpv->doubleProperty("time-pos");
}

double MpvEngine::position()
{
    switch (m_load) {
    case Load::None:
        return 0.0;
    case Load::Loading:
        return m_pendingSeek.value_or(0.0);
    case Load::Loaded:
        break;
    }
    if (m_seekInFlight)
        return m_seekTarget;
    if (!m_playing)
        return m_drain.active ? m_drain.estimate(m_rate) : m_held;

    // Read mpv's state now rather than wait for its events: once mpv has reached the end
    // (of the hint or the file) the sound up to it is still playing out. The position is
    // read first, so that it cannot be one taken after the end.
    const auto at = livePosition();
    const bool eof = m_mpv->flagProperty("eof-reached").value_or(false);
    if (eof) {
        const bool paused = m_mpv->flagProperty("pause").value_or(true);
        if (!paused && !m_drain.active)
            startDrain();
        if (m_drain.active && !paused)
            return m_drain.estimate(m_rate);
        // Played out: mpv stands at the end.
        return m_mpv->doubleProperty("time-pos").value_or(m_drain.active ? m_drain.cap : m_held);
    }
    if (!at)
        return m_lastLive;
    m_lastLive = *at;
    m_lastLiveClock.start();
    return *at;
}

void MpvEngine::setPosition(double seconds)
{
    seconds = std::max(0.0, seconds);
    if (m_load == Load::Loading)
        m_pendingSeek = seconds;
    else if (m_load == Load::Loaded)
        seekTo(seconds);
}

void MpvEngine::seekTo(double seconds)
{
    m_drain = Drain();
    m_seekTarget = seconds;
    if (m_seekInFlight) {
        m_seekWaiting = seconds;
        return;
    }
    giveSeek(seconds);
}

void MpvEngine::giveSeek(double seconds)
{
    // An end hint at or before the new position no longer applies. It goes before the
    // seek is given: mpv may carry the seek out before a later change of its end, reach
    // that old end at once and pause there.
    const double hint = endHint();
    if (hint >= 0 && hint + HintMargin <= seconds)
        setEndHint(-1);
    m_seekGiven = seconds;
    m_seekStarted = false;
    m_seekInFlight = m_mpv->command({"seek", number(seconds), "absolute+exact"}) >= 0;
    if (!m_seekInFlight && m_playAfterSeek) {
        m_playAfterSeek = false;
        m_mpv->setFlag("pause", false);
    }
}

double MpvEngine::duration()
{
    if (m_load != Load::Loaded)
        return 0.0;
    if (m_duration <= 0)
        m_duration = m_mpv->doubleProperty("duration").value_or(0.0);
    return m_duration;
}

double MpvEngine::rate()
{
    return m_mpv->doubleProperty("speed").value_or(m_rate);
}

bool MpvEngine::setRate(double rate)
{
    if (!(rate > 0))
        return false;
    rate = std::clamp(rate, 0.01, 100.0);
    if (m_drain.active && m_drain.running) {
        m_drain.base = m_drain.estimate(m_rate);
        m_drain.clock.start();
    }
    if (!m_mpv->isPending() && !m_mpv->setDouble("speed", rate))
        return false;
    m_rate = rate;
    return true;
}

int MpvEngine::volume()
{
    if (m_mpv->isPending())
        return m_volumeWaiting.value_or(100);
    return int(std::lround(m_mpv->doubleProperty("volume").value_or(100.0)));
}

bool MpvEngine::setVolume(int volume)
{
    volume = std::clamp(volume, 0, 100);
    if (m_mpv->isPending()) {
        m_volumeWaiting = volume;
        return true;
    }
    return m_mpv->setDouble("volume", volume);
}

void MpvEngine::setEndHint(double seconds)
{
    setEndHintValue(seconds);
    const double hint = endHint();
    m_mpv->setString("end", hint >= 0 ? number(hint + HintMargin) : QByteArray("none"));
}

bool MpvEngine::setVideoWindow(WId window)
{
    m_window = window;
    NativeVideoWindow::fillBlack(window);
    if (m_mpv->isPending()) {
        m_windowWaiting = window;
        return true;
    }
    return m_mpv->setInt64("wid", qint64(window));
}

void MpvEngine::onFileStarted(qint64 id)
{
    m_entryStarted = m_load == Load::Loading && id == m_entryId;
}

void MpvEngine::onFileLoaded()
{
    if (m_load != Load::Loading || !m_entryStarted)
        return;
    m_load = Load::Loaded;
    m_duration = m_mpv->doubleProperty("duration").value_or(0.0);
    if (m_pendingSeek)
        seekTo(*m_pendingSeek);
    m_pendingSeek.reset();
    if (m_wantPlay)
        play();
    else
        setPlayState(PlayState::Ready);
}

void MpvEngine::onSeekStarted()
{
    if (m_seekInFlight)
        m_seekStarted = true;
}

void MpvEngine::onPlaybackRestarted()
{
    if (m_load != Load::Loaded || !m_seekInFlight || !m_seekStarted)
        return;
    if (m_seekWaiting) {
        const double next = *m_seekWaiting;
        m_seekWaiting.reset();
        giveSeek(next);
        return;
    }
    landSeek();
}

void MpvEngine::landSeek()
{
    m_seekInFlight = false;
    if (m_playAfterSeek) {
        m_playAfterSeek = false;
        m_mpv->setFlag("pause", false);
    }
    m_held = m_seekTarget;
    m_lastLive = m_seekTarget;
    m_lastLiveClock.start();
    Q_EMIT positionLanded(m_seekTarget);
    // mpv may have reached an end and paused while the seek was in flight, when its
    // events were not acted on.
    checkEnd();
}

void MpvEngine::onFileEnded(int reason, int error, qint64 id)
{
    if (id != m_entryId || reason != EndReasonError)
        return;
    failLoad(QStringLiteral("无法播放媒体文件“%1”：%2").arg(path(), MpvController::errorText(error)));
}

// Property events may describe a moment already past (the engine has seeked and played on
// since), so the handlers act on mpv's present state, read when the event is handled.
void MpvEngine::onEofReached()
{
    if (m_load != Load::Loaded)
        return;
    if (!m_mpv->flagProperty("eof-reached").value_or(false)) {
        m_drain = Drain();
        return;
    }
    // A seek to the end or past it lands there.
    if (m_seekInFlight && m_seekStarted && !m_seekWaiting && m_seekGiven >= duration() - EndTolerance) {
        m_seekTarget = m_mpv->doubleProperty("time-pos").value_or(duration());
        landSeek();
    }
    checkEnd();
}

void MpvEngine::checkEnd()
{
    if (m_load != Load::Loaded || m_seekInFlight || !m_playing
        || !m_mpv->flagProperty("eof-reached").value_or(false))
        return;
    if (!m_mpv->flagProperty("pause").value_or(true)) {
        // mpv has reached the end; the sound up to it is still playing out.
        if (!m_drain.active)
            startDrain();
        return;
    }
    // mpv paused itself at the end while playing: the sound has played out.
    finishDrain();
}

void MpvEngine::startDrain()
{
    const double hint = endHint();
    const double length = duration();
    m_drain.active = true;
    m_drain.running = true;
    m_drain.cap = hint >= 0 && (length <= 0 || hint < length) ? hint : length;
    // The last real position carried on to now, then on by the clock.
    const double since = m_lastLiveClock.isValid() ? m_lastLiveClock.nsecsElapsed() / 1e9 * m_rate : 0.0;
    m_drain.base = std::min(m_drain.cap, m_lastLive + since);
    m_drain.clock.start();
}

void MpvEngine::finishDrain()
{
    m_drain = Drain();
    m_playing = false;
    m_held = m_mpv->doubleProperty("time-pos").value_or(m_held);
    const double length = duration();
    const double hint = endHint();
    if (hint >= 0 && (length <= 0 || hint + HintMargin < length - 0.0005)) {
        setPlayState(PlayState::Paused);
        return;
    }
    setPlayState(PlayState::Ended);
    setPlayState(PlayState::Stopped);
    Q_EMIT endOfFile();
}
