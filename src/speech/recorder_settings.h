// RecorderSettings: the sound format of the two recording engines. Engine 2 keeps five
// values in the per-user settings ("Quorlen"/"AudioRecorder", section StartUp); engine 1
// records in the format of the program folder's \Recorder.wav, which it never writes.
#pragma once

#include "platform/wave_pcm.h"

#include <QString>

struct RecorderSettings
{
    int Rate = 11025;      // samples per second, 6000 to 48000
    int Channels = 1;      // 1 mono, 2 stereo
    int Resolution = 16;   // bits per sample, 8 or 16
    QString WaveFileName = QStringLiteral("C:\\Radio.wav"); // kept, drives nothing
    bool WaveAutomaticSave = true;                            // kept, drives nothing

    // The stored values; one out of range (or not a number) is replaced by its default,
    // and the corrected values are written back at once.
    static RecorderSettings read();
    void write() const;

    WaveFormat format() const { return {Rate, Channels, Resolution}; }
    // A format the recorder takes: 6000 to 48000 samples per second, 1 or 2 channels, 8
    // or 16 bits.
    static bool usable(const WaveFormat &format);
    // Engine 1's format: the header of the wave file at path, or the defaults when it is
    // missing, damaged or not usable.
    static WaveFormat engine1Format(const QString &path);
};
