// MpvEngine: the default media engine, over libmpv; positions in seconds.
//
// Behaves as the media player the program was written for: stop() returns to the start,
// rate and volume work, play() after the end of the file starts again from the beginning.
// Seeks are exact; a position is trusted only once the seek has landed. The end of a file
// keeps it open, paused at its end. While playing, the position follows the sound as it is
// heard; while halted it is where the sound stopped.
//
// The end hint is mpv's own end of playback, one millisecond past the hint, so the sound
// is cut at that sample. mpv reports the end as soon as it has decoded up to it, while the
// sound before it is still playing out; until that has played, position() is the last
// real position carried on by the clock, and never past the hint.
//
// An engine whose core is still being prepared (MpvController::isPending) takes every call
// as it would while a file loads: a file opened meanwhile, a play, a seek, the volume,
// rate, end hint and video window are kept and given to the core when it arrives.
#pragma once

#include "platform/media_engine.h"
#include "platform/mpv_controller.h"

#include <QElapsedTimer>

#include <optional>

class MpvEngine final : public MediaEngine
{
    Q_OBJECT

public:
    // extraOptions are set after the engine's own (a benchmark writes the sound to a file).
    explicit MpvEngine(const MediaOutputs &outputs = MediaOutputs::defaults(),
                       const MpvController::Options &extraOptions = {}, QObject *parent = nullptr);
    ~MpvEngine() override;
    // Starts the core of the next engine made with `outputs` (and `extraOptions`) on a
    // helper thread, while the caller goes on with other work (see MpvController::prepare).
    static void prepare(const MediaOutputs &outputs = MediaOutputs::defaults(),
                        MpvController::Start when = MpvController::Start::Now,
                        const MpvController::Options &extraOptions = {});

    Unit unit() const override { return Unit::Seconds; }

    bool open(const QString &path) override;
    void close() override;
    void play() override;
    void pause() override;
    // Pauses and goes back to the start of the file.
    void stop() override;

    double position() override;
    void setPosition(double seconds) override;
    double duration() override;

    bool supportsRate() const override { return true; }
    double rate() override;
    bool setRate(double rate) override;
    bool supportsVolume() const override { return true; }
    int volume() override;
    bool setVolume(int volume) override;

    void setEndHint(double seconds) override;
    // Takes effect when the next video starts.
    bool setVideoWindow(WId window) override;

    MpvController *controller() const { return m_mpv; }

private:
    enum class Load { None, Loading, Loaded };

    // The sound still playing out after mpv has reached the end (the hint or the file's).
    struct Drain
    {
        bool active = false;
        bool running = false;  // false while paused in the middle of it
        double base = 0;       // position at the last clock restart
        double cap = 0;        // where it ends
        QElapsedTimer clock;
        double estimate(double rate) const;
    };

    void reset(Load load);
    // Gives mpv the file of path() (or keeps it until the core arrives), to play once loaded
    // when `wantPlay` and to go to `seek`; false (the error told) when mpv refuses it.
    // openedAlready: the core opened the file of path() when it was made.
    bool loadFile(bool wantPlay, std::optional<double> seek, bool openedAlready = false);
    std::optional<qint64> windowWaiting() const;
    void onCoreReady();
    void halt();
    std::optional<double> livePosition() const;
    void seekTo(double seconds);
    void giveSeek(double seconds);
    void landSeek();
    void failLoad(const QString &message);

    void onFileStarted(qint64 id);
    void onFileLoaded();
    void onSeekStarted();
    void onPlaybackRestarted();
    void onFileEnded(int reason, int error, qint64 id);
    void onEofReached();
    void checkEnd();
    void startDrain();
    void finishDrain();

    MpvController *m_mpv = nullptr;
    Load m_load = Load::None;
    // Kept while the core is pending.
    bool m_openWaiting = false; // the file of path() is to be opened
    std::optional<int> m_volumeWaiting;
    std::optional<WId> m_windowWaiting;
    WId m_window = 0; // the window the video draws into
    qint64 m_entryId = -1;       // the playlist entry of the file open now
    bool m_entryStarted = false; // mpv has started that entry
    bool m_wantPlay = false;     // play once loaded
    std::optional<double> m_pendingSeek; // asked for while loading
    // One seek at a time is given to mpv, so that each restart belongs to the seek given;
    // a seek asked for meanwhile waits, and so does play().
    bool m_seekInFlight = false;  // from the seek asked for until it has landed
    double m_seekTarget = 0;      // the latest position asked for
    double m_seekGiven = 0;       // the seek mpv is doing
    bool m_seekStarted = false;   // mpv has begun it
    std::optional<double> m_seekWaiting; // asked for while mpv was doing another
    bool m_playAfterSeek = false;
    bool m_playing = false; // asked to play and not to halt since
    double m_held = 0;      // the position while not playing
    double m_lastLive = 0;  // the last position read while playing, and when
    QElapsedTimer m_lastLiveClock;
    double m_rate = 1.0;
    double m_duration = 0;
    Drain m_drain;
};
