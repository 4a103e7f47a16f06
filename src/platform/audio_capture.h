// AudioCapture: records the microphone into a WAV file of a given format.
//
// The sound comes from the desktop's capture (pipewiresrc when present, else pulsesrc or
// alsasrc; never a monitor of an output) and goes through wavenc into a temporary file
// outside the program folder. A stop sends the end of the stream and waits for it, since
// wavenc writes the header's sizes only then. Nothing is opened before start().
//
// QUORLEN_CAPTURE_SOURCE names a GStreamer source description to record from instead, or
// "none" for a machine without a microphone; with the null media outputs (tests) the
// source is a live test tone.
#pragma once

#include "platform/wave_pcm.h"

#include <QObject>
#include <QString>
#include <QTimer>

#include <memory>

class QTemporaryFile;
typedef struct _GstElement GstElement;

class AudioCapture : public QObject
{
    Q_OBJECT

public:
    explicit AudioCapture(QObject *parent = nullptr);
    ~AudioCapture() override;

    // The source description recordings are taken from; empty when there is no
    // microphone.
    static QString sourceDescription();

    // Starts a new recording (a running one is ended and dropped first); false with a
    // message when there is no microphone or the recording cannot start.
    bool start(const WaveFormat &format, QString *error);
    // Ends the recording and waits for its file to be whole; false when none ran or it
    // did not end cleanly.
    bool stop();
    // Ends a running recording and drops it.
    void discard();
    bool recording() const { return m_pipeline != nullptr; }

    // The file of the last recording that stop() finished; empty when there is none.
    QString file() const;

Q_SIGNALS:
    // The device failed while recording; the recording has been dropped.
    void failed();

private:
    void checkBus();
    void teardown();

    GstElement *m_pipeline = nullptr;
    std::unique_ptr<QTemporaryFile> m_file;
    bool m_finished = false;
    QTimer m_watch;
};
