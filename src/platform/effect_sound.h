// EffectSound: the short sounds of clicks, keys and answers, played without waiting.
//
// One sound at a time: a new sound cuts off the one still playing, and a missing file
// plays nothing. play() returns at once; the sound plays on GStreamer's threads.
#pragma once

#include "platform/media_engine.h"

#include <QObject>
#include <QString>

typedef struct _GstElement GstElement;
typedef struct _GstMessage GstMessage;
class GstBusPump;

class EffectSound : public QObject
{
    Q_OBJECT

public:
    // sink: a GStreamer sink description; empty: the desktop's ("fakesink sync=true" in tests).
    explicit EffectSound(const QString &sink = MediaOutputs::defaults().gstAudio, QObject *parent = nullptr);
    ~EffectSound() override;

    // The player the whole program shares, made on first use with the default outputs.
    static EffectSound &shared();

    // Starts the sound file at path; false when there is nothing to play (the sound that
    // was playing is cut off all the same).
    bool play(const QString &path);
    void stop();
    bool isPlaying() const { return m_playing; }

    // Why the player cannot play, or empty.
    QString setupError() const { return m_setupError; }

Q_SIGNALS:
    // A sound has played to its end (or failed on the way); not sent for a cut-off sound.
    void finished();

private:
    void onMessage(GstMessage *message);

    GstElement *m_playbin = nullptr;
    GstBusPump *m_pump = nullptr;
    QString m_setupError;
    bool m_playing = false;
};
