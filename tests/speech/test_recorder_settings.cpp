// The recorder's sound format: the five stored values of engine 2 read, checked and
// written back, and engine 1's format taken from the header of a real wave file.
#include "platform/wave_pcm.h"
#include "speech/recorder_settings.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QtEndian>
#include <QSettings>
#include <QTemporaryDir>

namespace {

// Checks the recording format of both engines against settings and wave files made in a temporary
// folder. For engine 2, values are stored as text, read() is called, and both its result and what
// is then stored are compared; for engine 1, engine1Format() is given files with whole, altered or
// broken headers. With nothing usable, both give 11025 Hz, mono, 16 bits. SetUp points the user
// settings at the temporary folder, which must happen before any QSettings object is made.
class RecorderSettingsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dir.path());
    }

    // QSettings cannot be copied or moved; returning it like this works because the object is
    // built directly in the caller's variable.
    QSettings stored() { return QSettings(QStringLiteral("Quorlen"), QStringLiteral("AudioRecorder")); }

    // Clears first, so a key left by the case before cannot pass for one of this case; store({})
    // therefore means that nothing is stored.
    void store(const QMap<QString, QString> &values)
    {
        QSettings s = stored();
        s.clear();
        for (auto it = values.begin(); it != values.end(); ++it)
            s.setValue(QStringLiteral("StartUp/") + it.key(), it.value());
        s.sync();
    }

    // The bytes are on disk when the path is returned, because the QFile closes itself on leaving
    // the function.
    QString file(const QString &name, const QByteArray &bytes)
    {
        const QString path = dir.filePath(name);
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return path;
    }

    QTemporaryDir dir;
};

} // namespace

TEST_F(RecorderSettingsTest, StoredValuesAreCheckedAndWrittenBack)
{
    struct Case
    {
        const char *what;
        QMap<QString, QString> stored;
        WaveFormat format;
    };
    const QMap<QString, QString> good = {{"Rate", "22050"}, {"Channels", "2"}, {"Resolution", "8"},
                                         {"WaveFileName", "D:\\take.wav"}, {"WaveAutomaticSave", "False"}};
    // Copies the good set and spoils one key, so each case shows what a single bad value does.
    auto with = [&](const char *key, const char *value) {
        QMap<QString, QString> values = good;
        values[QString::fromLatin1(key)] = QString::fromLatin1(value);
        return values;
    };
    // Each value falls back alone: three channels become 1 while the rate 22050 and the 8 bits
    // stay. 5999 and 48001 are refused, while 48000 is still taken.
    const Case cases[] = {
        {"nothing stored", {}, {11025, 1, 16}},
        {"all good", good, {22050, 2, 8}},
        {"rate too low", with("Rate", "5999"), {11025, 2, 8}},
        {"rate too high", with("Rate", "48001"), {11025, 2, 8}},
        {"rate not a number", with("Rate", "fast"), {11025, 2, 8}},
        {"three channels", with("Channels", "3"), {22050, 1, 8}},
        {"12 bits", with("Resolution", "12"), {22050, 2, 16}},
        {"highest rate", with("Rate", "48000"), {48000, 2, 8}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        store(c.stored);
        const RecorderSettings read = RecorderSettings::read();
        EXPECT_EQ(read.Rate, c.format.sampleRate);
        EXPECT_EQ(read.Channels, c.format.channels);
        EXPECT_EQ(read.Resolution, c.format.bitsPerSample);
        // What is stored afterwards is what was used, all five values present.
        QSettings s = stored();
        EXPECT_EQ(s.value("StartUp/Rate").toString(), QString::number(c.format.sampleRate));
        EXPECT_EQ(s.value("StartUp/Channels").toString(), QString::number(c.format.channels));
        EXPECT_EQ(s.value("StartUp/Resolution").toString(), QString::number(c.format.bitsPerSample));
        EXPECT_TRUE(s.contains("StartUp/WaveFileName"));
        EXPECT_TRUE(s.contains("StartUp/WaveAutomaticSave"));
    }
    store(good);
    const RecorderSettings kept = RecorderSettings::read();
    EXPECT_EQ(kept.WaveFileName, QStringLiteral("D:\\take.wav"));
    // The stored text "False" has to come back as a false bool; a test for non-empty text would
    // make it true.
    EXPECT_FALSE(kept.WaveAutomaticSave);
    // With the store emptied, read() must supply the default file name and also write the defaults
    // back, the flag as the text "True".
    store({});
    EXPECT_EQ(RecorderSettings::read().WaveFileName, QStringLiteral("C:\\Radio.wav"));
    EXPECT_EQ(stored().value("StartUp/WaveAutomaticSave").toString(), QStringLiteral("True"));
}

TEST_F(RecorderSettingsTest, EngineOneTakesTheFormatOfRecorderWav)
{
    PcmMono pcm;
    pcm.sampleRate = 22050;
    // A hundred silent samples are enough, as only the header is of interest.
    pcm.samples.assign(100, 0);
    const QByteArray wav = WavePcm::write(pcm);
    // The same header with another format: 8000 Hz, stereo, 8 bits.
    QByteArray other = wav;
    // In this header the channel count is a two-byte little-endian number at offset 22. Its high
    // byte is already 0, so setting the low byte is enough; the bits per sample at 34 work the
    // same way.
    other[22] = 2;                                             // channels
    qToLittleEndian<quint32>(8000, other.data() + 24);         // samples per second
    other[34] = 8;                                             // bits per sample
    QByteArray tooFast = wav;
    // Twice the 48000 that engine 2 accepts at most.
    qToLittleEndian<quint32>(96000, tooFast.data() + 24);
    struct Case
    {
        const char *what;
        QString path;
        WaveFormat format;
    };
    // Twenty bytes end before the channel count at offset 22, so "damaged" has no complete format
    // to read. The AVI case begins with "RIFF" like a wave file, so that word alone must not be
    // enough.
    const Case cases[] = {
        {"22050 mono 16", file("a.wav", wav), {22050, 1, 16}},
        {"8000 stereo 8", file("b.wav", other), {8000, 2, 8}},
        {"damaged", file("c.wav", wav.left(20)), {11025, 1, 16}},
        {"not a wave file", file("d.wav", "RIFF....AVI LIST"), {11025, 1, 16}},
        {"rate out of range", file("e.wav", tooFast), {11025, 1, 16}},
        {"missing", dir.filePath("none.wav"), {11025, 1, 16}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const WaveFormat f = RecorderSettings::engine1Format(c.path);
        EXPECT_EQ(f.sampleRate, c.format.sampleRate);
        EXPECT_EQ(f.channels, c.format.channels);
        EXPECT_EQ(f.bitsPerSample, c.format.bitsPerSample);
    }
}
