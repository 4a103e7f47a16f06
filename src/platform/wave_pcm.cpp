// 16-bit mono PCM and its WAV file form.
#include "platform/wave_pcm.h"

#include <QtEndian>

#include <cstring>

namespace {

// Converts between WAV bytes and samples in memory, with explicit little-endian access so that the
// host's byte order does not matter. Both readers check the 12-byte RIFF header and then walk the
// chunks by their sizes, skipping unknown ones: readFormat() stops at the format chunk and accepts
// any channel count and sample width of PCM, while read() goes on to the samples and insists on
// 16-bit mono. write() produces a fixed header that read() accepts.
quint32 le32(const char *p) { return qFromLittleEndian<quint32>(p); }
quint16 le16(const char *p) { return qFromLittleEndian<quint16>(p); }

void put32(QByteArray &out, quint32 v)
{
    char b[4];
    qToLittleEndian(v, b);
    out.append(b, 4);
}

void put16(QByteArray &out, quint16 v)
{
    char b[2];
    qToLittleEndian(v, b);
    out.append(b, 2);
}

} // namespace

namespace WavePcm {

bool readFormat(const QByteArray &wav, WaveFormat *format)
{
    const char *d = wav.constData();
    const qsizetype n = wav.size();
    if (n < 12 || std::memcmp(d, "RIFF", 4) != 0 || std::memcmp(d + 8, "WAVE", 4) != 0)
        return false;
    for (qsizetype pos = 12; pos + 8 <= n;) {
        const qsizetype size = le32(d + pos + 4);
        const qsizetype body = pos + 8;
        if (std::memcmp(d + pos, "fmt ", 4) == 0) {
            // Bytes 0 to 15 of the chunk body are read below, so both the stated size and the
            // bytes present must cover them; format tag 1 is PCM.
            if (size < 16 || body + 16 > n || le16(d + body) != 1)
                return false;
            format->channels = le16(d + body + 2);
            format->sampleRate = int(le32(d + body + 4));
            format->bitsPerSample = le16(d + body + 14);
            return true;
        }
        // Chunks start at even offsets: a body of 5 bytes is followed by one padding byte, so the
        // next header is 6 bytes on.
        pos = body + size + (size & 1);
    }
    return false;
}

bool read(const QByteArray &wav, PcmMono *pcm, QString *error)
{
    const char *d = wav.constData();
    const qsizetype n = wav.size();
    if (n < 12 || std::memcmp(d, "RIFF", 4) != 0 || std::memcmp(d + 8, "WAVE", 4) != 0) {
        *error = QStringLiteral("not a RIFF WAVE file");
        return false;
    }
    bool haveFormat = false;
    qsizetype pos = 12;
    while (pos + 8 <= n) {
        const QByteArray id(d + pos, 4);
        const qsizetype size = le32(d + pos + 4);
        const qsizetype body = pos + 8;
        if (id == "fmt ") {
            if (size < 16 || body + 16 > n) {
                *error = QStringLiteral("short fmt chunk");
                return false;
            }
            const quint16 format = le16(d + body);
            const quint16 channels = le16(d + body + 2);
            const quint16 bits = le16(d + body + 14);
            if (format != 1 || channels != 1 || bits != 16) {
                *error = QStringLiteral("not 16-bit mono PCM (format %1, %2 channels, %3 bits)")
                             .arg(format).arg(channels).arg(bits);
                return false;
            }
            // Set before the samples are found, so pcm may already be changed when a later step
            // returns false.
            pcm->sampleRate = int(le32(d + body + 4));
            haveFormat = true;
        } else if (id == "data") {
            if (!haveFormat) {
                *error = QStringLiteral("data chunk before fmt chunk");
                return false;
            }
            // Whole samples only: 7 bytes left are cut to 6, which makes 3 samples.
            const qsizetype bytes = std::min(size, n - body) & ~qsizetype(1);
            pcm->samples.resize(size_t(bytes / 2));
            for (qsizetype i = 0; i < bytes / 2; ++i)
                pcm->samples[size_t(i)] = qint16(le16(d + body + 2 * i));
            return true;
        }
        pos = body + size + (size & 1);
    }
    *error = QStringLiteral("no data chunk");
    return false;
}

QByteArray write(const PcmMono &pcm)
{
    const quint32 dataBytes = quint32(pcm.samples.size() * 2);
    QByteArray out;
    out.reserve(int(44 + dataBytes));
    out.append("RIFF", 4);
    // The RIFF size leaves out its own first 8 bytes: 4 for WAVE, 24 for the format chunk and 8
    // for the data header make 36. With 100 samples it is 236, in a file of 244 bytes.
    put32(out, 36 + dataBytes);
    out.append("WAVEfmt ", 8);
    put32(out, 16);
    put16(out, 1);                            // PCM
    put16(out, 1);                            // mono
    put32(out, quint32(pcm.sampleRate));
    put32(out, quint32(pcm.sampleRate) * 2);  // bytes per second
    put16(out, 2);                            // block align
    put16(out, 16);                           // bits per sample
    out.append("data", 4);
    // Two bytes per sample keep this even, so no padding byte is needed after the data.
    put32(out, dataBytes);
    for (qint16 s : pcm.samples)
        put16(out, quint16(s));
    return out;
}

} // namespace WavePcm
