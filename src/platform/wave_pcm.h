// 16-bit mono PCM and its WAV file form.
#pragma once

#include <QByteArray>
#include <QString>

#include <vector>

struct PcmMono
{
    int sampleRate = 0;
    std::vector<qint16> samples;

    double seconds() const { return sampleRate > 0 ? double(samples.size()) / sampleRate : 0.0; }
};

// The sound format a WAV file's header gives.
struct WaveFormat
{
    int sampleRate = 0;
    int channels = 0;
    int bitsPerSample = 0;
};

namespace WavePcm {

// The format of the first "fmt " chunk of a RIFF WAVE file of PCM; false when the bytes
// are not one (a damaged or missing header).
bool readFormat(const QByteArray &wav, WaveFormat *format);

// Reads a RIFF WAVE file of 16-bit PCM, one channel. A data chunk whose size runs past the
// end of the bytes (as written by a streaming writer) is taken up to the end.
bool read(const QByteArray &wav, PcmMono *pcm, QString *error);

// A canonical 44-byte-header WAV file of the samples.
QByteArray write(const PcmMono &pcm);

} // namespace WavePcm
