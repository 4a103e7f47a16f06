// SoundOutput: what the players share about the desktop's sound output.
//
// The players try only the outputs a Linux desktop has (PipeWire, PulseAudio, ALSA); none
// of them may start a sound server or another program, which would outlive this one. When
// none opens, a player plays on a null output that keeps real time, so the lesson loop
// keeps its timing, and tells SoundOutput; the first such report of a run is passed on,
// once, as missing().
#pragma once

#include <QObject>
#include <QString>

class SoundOutput : public QObject
{
    Q_OBJECT

public:
    static SoundOutput &instance();

    // Keeps the sound libraries from starting a server: PulseAudio's client library starts
    // a PulseAudio daemon (autospawn) when it finds none running, also under ALSA's pulse
    // plugin. Call before the first player is made, while no other thread reads the
    // environment; later calls do nothing.
    static void keepServersFromStarting();

    // A player found no sound output and plays silently.
    static void reportMissing();
    bool reportedMissing() const { return m_reported; }

    // What the user is told.
    static QString missingMessage();

Q_SIGNALS:
    // Sent once per run, after the report that caused it has returned.
    void missing(const QString &message);

private:
    SoundOutput() = default;
    bool m_reported = false;
};
