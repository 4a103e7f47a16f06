// GstEngine: the backup media engine, over a GStreamer playbin; positions in milliseconds.
//
// Behaves as the multimedia device the program was written for: setPosition() sets where
// the next play() starts (the device's "From") and does not move the position read
// before that play; play() plays from there to the end of the file, or to just past the
// end hint; stop() halts where the sound is. It has no rate and no volume. Seeks are
// exact, and the end hint is the end of the played stretch, so the sound stops at that
// sample.
#pragma once

#include "platform/gst_support.h"
#include "platform/media_engine.h"

#include <QStringList>

#include <atomic>
#include <mutex>
#include <optional>

class GstEngine final : public MediaEngine
{
    Q_OBJECT

public:
    explicit GstEngine(const MediaOutputs &outputs = MediaOutputs::defaults(), QObject *parent = nullptr);
    ~GstEngine() override;

    Unit unit() const override { return Unit::Milliseconds; }

    bool open(const QString &path) override;
    void close() override;
    void play() override;
    void pause() override;
    void stop() override;

    double position() override;
    void setPosition(double milliseconds) override;
    double duration() override;

    // Takes effect at once for the stretch playing now, else at the next play().
    void setEndHint(double milliseconds) override;
    bool setVideoWindow(WId window) override;

    // The playbin, for measurements.
    GstElement *pipeline() const { return m_playbin; }

private:
    void halt(PlayState state);
    void onMessage(GstMessage *message);
    bool onSyncMessage(GstMessage *message);
    void startPlaying();
    void seekTo(qint64 start, qint64 stop);
    // The end of a stretch from `start` for the end hint; -1: the file's end.
    qint64 stopFor(qint64 start) const;
    qint64 queryPosition();
    // The playbin stopped and emptied, and every state of the file open until now cleared.
    void forgetFile();
    void fail(const QString &message);

    GstElement *m_playbin = nullptr;
    GstBusPump *m_pump = nullptr;
    QString m_setupError;

    bool m_opening = false; // the file is prerolling for the first time
    bool m_loaded = false;
    bool m_wantPlay = false;
    std::optional<qint64> m_from; // start of the next play
    bool m_seeking = false;       // until the seek has landed
    qint64 m_seekTarget = 0;
    quint32 m_seekSeqnum = 0;     // the latest seek; 0: none since the file was opened
    qint64 m_segmentStop = -1;    // end of the stretch being played; -1: the file's end
    bool m_atEnd = false;         // the stretch has been played to its end
    qint64 m_lastPos = 0;
    qint64 m_duration = 0;
    QStringList m_missing;        // plugins reported missing while opening

    std::atomic<quintptr> m_window{0};
    std::mutex m_overlayLock;
    GstElement *m_overlay = nullptr; // the video sink drawing into m_window
};
