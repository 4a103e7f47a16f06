// Short sounds written by the tests: WAV files of tones and silences, and MP3s made from
// them by lame when it is installed.
#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QTest>
#include <QtEndian>

#include <cmath>
#include <functional>
#include <vector>

namespace SoundFiles {

// A stretch of a test sound: a tone of the frequency, or silence for 0 Hz.
struct Segment
{
    double seconds;
    double hertz;
};

// 16-bit mono PCM at 44.1 kHz as a WAV file.
inline bool writeWav(const QString &path, const std::vector<Segment> &segments)
{
    constexpr int rate = 44100;
    QByteArray data;
    for (const Segment &segment : segments) {
        const int count = int(std::lround(segment.seconds * rate));
        for (int i = 0; i < count; ++i) {
            const double v = segment.hertz > 0 ? 0.3 * std::sin(2 * M_PI * segment.hertz * i / rate) : 0.0;
            const qint16 sample = qint16(std::lround(v * 32767));
            char bytes[2];
            qToLittleEndian(sample, bytes);
            data.append(bytes, 2);
        }
    }
    auto u32 = [](quint32 v) {
        char b[4];
        qToLittleEndian(v, b);
        return QByteArray(b, 4);
    };
    auto u16 = [](quint16 v) {
        char b[2];
        qToLittleEndian(v, b);
        return QByteArray(b, 2);
    };
    QByteArray wav = "RIFF" + u32(36 + data.size()) + "WAVEfmt " + u32(16) + u16(1) + u16(1) + u32(rate)
                     + u32(rate * 2) + u16(2) + u16(16) + "data" + u32(data.size()) + data;
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(wav) == wav.size();
}

inline bool haveLame()
{
    return !QStandardPaths::findExecutable(QStringLiteral("lame")).isEmpty();
}

// Encodes a WAV file as MP3 with lame.
inline bool makeMp3(const QString &wav, const QString &mp3)
{
    QProcess lame;
    lame.start(QStringLiteral("lame"), {QStringLiteral("--quiet"), QStringLiteral("-b"), QStringLiteral("64"), wav, mp3});
    return lame.waitForFinished(30000) && lame.exitStatus() == QProcess::NormalExit && lame.exitCode() == 0;
}

// How long a test waits for something that should happen in a moment: long, because the
// tests run side by side on a loaded machine and under the sanitizers.
constexpr int LongWait = 20000;

// Runs the event loop until the condition holds or the time is up.
inline bool waitUntil(const std::function<bool()> &condition, int timeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    while (!condition()) {
        if (clock.elapsed() > timeoutMs)
            return false;
        QTest::qWait(2);
    }
    return true;
}

} // namespace SoundFiles
