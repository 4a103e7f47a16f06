// MediaEngine: what the playback primitives need of a player, over either real engine.
//
// Two engines stand behind this interface: MpvEngine (the default engine; positions in
// seconds) and GstEngine (the backup engine; positions in milliseconds). Positions,
// durations and end hints are numbers in the engine's own unit, so the primitives pass the
// lesson's S1 and S2 straight through:
//
//     VoiceSetPosition:  lesson->setPosition(S1);
//     VoicePlay:         lesson->setEndHint(S2); lesson->play();
//     VoiceGetPosition:  GetCurrentPosition = lesson->position();
//     VoicePause:        lesson->pause();        (the backup engine: lesson->stop())
//
// Loading a file runs on after open() returns; a seek or play asked for meanwhile is
// carried out as soon as the file is ready, so open(), setPosition(), play() in a row
// starts at the position asked for.
#pragma once

#include <QObject>
#include <QString>
#include <QWindow> // WId

// Where the engines send sound and picture. The desktop's sound outputs are tried in
// order, PipeWire, PulseAudio, ALSA (no output that starts a bus or a program); when none
// opens the players go on in real time on a null output (see SoundOutput).
struct MediaOutputs
{
    QString mpvAudio = QStringLiteral("pipewire,pulse,alsa"); // mpv's audio output list
    // mpv's video output list: its GPU output, then its plain X11 output; fitVideoToDisplay
    // leaves only the X11 output where the X server has no direct rendering.
    QString mpvVideo = QStringLiteral("gpu,x11");
    QString gstAudio;                             // a GStreamer sink description; empty: the desktop's
    QString gstVideo = QStringLiteral("autovideosink");

    // Outputs that keep real time and make no sound or window (tests, benchmarks).
    static MediaOutputs nullOutputs();

    // The outputs players are made with: the null outputs when the environment variable
    // QUORLEN_MEDIA_OUTPUT is "null", else the desktop's; setDefaults replaces them. The
    // first call, made before any player, also keeps the sound libraries from starting a
    // server (SoundOutput::keepServersFromStarting).
    static MediaOutputs defaults();
    static void setDefaults(const MediaOutputs &outputs);

    // mpv's video output list for the display the program shows on: the GPU output first
    // where the X server renders directly on a graphics card, else the X11 output alone
    // (the GPU output would draw through a software renderer there).
    static QString desktopVideo();
    // Fits the defaults' video output to the display (desktopVideo), unless they are the
    // null outputs or were set by setDefaults. Call once the application has its display,
    // before the first player is made.
    static void fitVideoToDisplay();

    // These outputs without a picture, for a player made only to check that an engine can
    // play a file: such a check builds no video output.
    MediaOutputs withoutPicture() const;
};

class MediaEngine : public QObject
{
    Q_OBJECT

public:
    // Play states, numbered as the player control numbers them; the program compares
    // against Stopped (1: also the state that follows the end of a file) and Playing (3).
    enum class PlayState {
        Undefined = 0,     // nothing open, or the file failed
        Stopped = 1,
        Paused = 2,
        Playing = 3,
        Ended = 8,         // the end of the file was reached; Stopped follows at once
        Transitioning = 9, // a file is being opened
        Ready = 10,        // opened and not started
    };
    Q_ENUM(PlayState)

    enum class Unit { Seconds, Milliseconds };

    explicit MediaEngine(QObject *parent = nullptr);
    ~MediaEngine() override;

    virtual Unit unit() const = 0;

    // Opens a file; it starts by itself only with autoStart on. False when the file is
    // missing or the engine cannot be used; error() is emitted then and lastError() holds
    // the message. A file that turns out unplayable while loading emits error() later.
    virtual bool open(const QString &path) = 0;
    virtual void close() = 0;

    virtual void play() = 0;
    // Halts where the sound is; play() goes on from there.
    virtual void pause() = 0;
    // Halts as the engine's own stop did (see each engine).
    virtual void stop() = 0;

    // The play position, in the engine's unit. After a seek the position reads the target
    // until the seek has landed (positionLanded), then the real position.
    virtual double position() = 0;
    virtual void setPosition(double position) = 0;
    // The length of the open file (0 while unknown).
    virtual double duration() = 0;

    // Where unsupported, the setters change nothing and return false.
    virtual bool supportsRate() const { return false; }
    virtual double rate() { return 1.0; }
    virtual bool setRate(double rate);
    virtual bool supportsVolume() const { return false; }
    virtual int volume() { return 100; }
    virtual bool setVolume(int volume); // 0 to 100

    // The end of the stretch being played: the engine stops just past it by itself (so
    // that the position read afterwards is past it, as the sentence-end watch expects),
    // without waiting for the watch's next tick. Negative: no end. open() clears it.
    virtual void setEndHint(double end) = 0;
    void clearEndHint() { setEndHint(-1.0); }
    double endHint() const { return m_endHint; }

    // The native window a video is drawn into; 0 for none. False where not supported.
    virtual bool setVideoWindow(WId window);

    // Whether open() starts playing at once (the word player does; the lesson player not).
    bool autoStart() const { return m_autoStart; }
    void setAutoStart(bool on) { m_autoStart = on; }

    PlayState playState() const { return m_playState; }
    QString path() const { return m_path; }
    QString lastError() const { return m_lastError; }

Q_SIGNALS:
    void playStateChanged(MediaEngine::PlayState state);
    // A seek has landed; position() is the real position from now on.
    void positionLanded(double position);
    // The end of the file was reached while playing (not an end hint).
    void endOfFile();
    // A message for the user, in Chinese.
    void error(const QString &message);

protected:
    void setPlayState(PlayState state); // emits playStateChanged on a change
    void reportError(const QString &message);
    void setPath(const QString &path) { m_path = path; }
    void setEndHintValue(double end) { m_endHint = end < 0 ? -1.0 : end; }

private:
    PlayState m_playState = PlayState::Undefined;
    bool m_autoStart = false;
    double m_endHint = -1.0;
    QString m_path;
    QString m_lastError;
};
