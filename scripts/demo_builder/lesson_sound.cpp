// A lesson's sound: its sentences synthesised by espeak-ng, put one after another with a
// pause after each, encoded as MP3 by lame and checked by decoding it back with ffmpeg.
#include "lesson_sound.h"

#include "platform/wave_pcm.h"

#include "platform/file_io.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>

namespace {

// espeak-ng speaks at 22050 Hz; the MP3 keeps that rate (MPEG-2 layer III, mono).
constexpr int kRate = 22050;
constexpr double kLeadIn = 0.3;       // silence before the first sentence
constexpr double kPause = 0.6;        // silence after every sentence
constexpr double kEdge = 0.025;       // kept around the voiced part of a sentence
constexpr int kSilenceLevel = 300;    // |sample| below this counts as silence when trimming
constexpr int kLengthTolerance = 110; // samples (5 ms) the decoded MP3 may differ by
// 64 kbit/s: the first frame must be large enough for the LAME tag that tells decoders the
// encoder delay and padding (at 48 kbit/s and 22.05 kHz lame leaves the tag out).
constexpr const char *kBitrate = "64";
// Bump when the way a lesson sound is made changes, so that cached sounds are redone.
constexpr const char *kRecipe = "lesson-sound 1";

QString secondsText(qint64 samples)
{
    return QString::number(double(samples) / kRate, 'f', 3);
}

// Runs espeak-ng for every sentence, a few at a time, each into its own WAV file.
bool synthesise(const QVector<SpokenSentence> &sentences, const QString &folder, QVector<PcmMono> *pieces,
                QString *error)
{
    const int parallel = std::max(1, QThread::idealThreadCount());
    pieces->resize(sentences.size());
    for (qsizetype first = 0; first < sentences.size(); first += parallel) {
        const qsizetype last = std::min<qsizetype>(sentences.size(), first + parallel);
        std::vector<std::unique_ptr<QProcess>> running;
        for (qsizetype i = first; i < last; ++i) {
            const SpokenSentence &s = sentences[i];
            auto p = std::make_unique<QProcess>();
            // -z: no final pause, the lesson adds its own; the text comes on stdin so that
            // no sentence can be taken for an option.
            p->start(QStringLiteral("espeak-ng"),
                     {QStringLiteral("-z"), QStringLiteral("-v"), s.voice, QStringLiteral("-s"),
                      QString::number(s.wordsPerMinute), QStringLiteral("-p"), QString::number(s.pitch),
                      QStringLiteral("-w"), folder + QStringLiteral("/%1.wav").arg(i), QStringLiteral("--stdin")});
            p->write(s.text.toUtf8());
            p->closeWriteChannel();
            running.push_back(std::move(p));
        }
        for (qsizetype i = first; i < last; ++i) {
            QProcess &p = *running[size_t(i - first)];
            if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
                *error = QStringLiteral("espeak-ng failed on \"%1\": %2")
                             .arg(sentences[i].text, QString::fromLocal8Bit(p.readAllStandardError()).trimmed());
                return false;
            }
            QString why;
            const QByteArray wav = FileIo::readWhole(folder + QStringLiteral("/%1.wav").arg(i));
            if (!WavePcm::read(wav, &(*pieces)[i], &why) || (*pieces)[i].sampleRate != kRate) {
                *error = QStringLiteral("espeak-ng gave unusable sound for \"%1\": %2").arg(sentences[i].text, why);
                return false;
            }
        }
    }
    return true;
}

// The voiced part of a sentence with a small edge of its own silence on both sides.
std::pair<size_t, size_t> voicedPart(const std::vector<qint16> &s)
{
    size_t a = 0, b = s.size();
    while (a < b && std::abs(int(s[a])) < kSilenceLevel)
        ++a;
    while (b > a && std::abs(int(s[b - 1])) < kSilenceLevel)
        --b;
    const size_t edge = size_t(kEdge * kRate);
    return {a > edge ? a - edge : 0, std::min(s.size(), b + edge)};
}

double rms(const std::vector<qint16> &s, qint64 from, qint64 to)
{
    from = std::clamp<qint64>(from, 0, qint64(s.size()));
    to = std::clamp<qint64>(to, from, qint64(s.size()));
    if (to == from)
        return 0;
    double sum = 0;
    for (qint64 i = from; i < to; ++i)
        sum += double(s[size_t(i)]) * s[size_t(i)];
    return std::sqrt(sum / double(to - from));
}

// Decodes the MP3 with ffmpeg and checks that it is as long as the PCM it was made from
// (lame's LAME tag lets decoders drop the encoder delay and padding) and that every
// sentence's span holds its speech while the pause after it is silent.
bool verify(const QString &mp3Path, const PcmMono &pcm, const QVector<std::pair<qint64, qint64>> &spans,
            QString *error)
{
    QByteArray raw;
    if (!runTool(QStringLiteral("ffmpeg"),
             {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-i"), mp3Path, QStringLiteral("-f"),
              QStringLiteral("s16le"), QStringLiteral("-ac"), QStringLiteral("1"), QStringLiteral("-ar"),
              QString::number(kRate), QStringLiteral("-")},
             &raw, error))
        return false;
    std::vector<qint16> decoded(size_t(raw.size() / 2));
    std::memcpy(decoded.data(), raw.constData(), decoded.size() * 2);
    const qint64 difference = qint64(decoded.size()) - qint64(pcm.samples.size());
    if (std::abs(difference) > kLengthTolerance) {
        *error = QStringLiteral("the MP3 decodes to %1 samples, the sentences were %2")
                     .arg(decoded.size()).arg(pcm.samples.size());
        return false;
    }
    for (qsizetype i = 0; i < spans.size(); ++i) {
        const auto [start, end] = spans[i];
        const double voiced = rms(decoded, start, end);
        const double pause = rms(decoded, end + qint64(0.15 * kRate), end + qint64((kPause - 0.1) * kRate));
        if (voiced < 300 || pause * 8 > voiced) {
            *error = QStringLiteral("sentence %1 does not line up with its sound (level %2, pause %3)")
                         .arg(i + 1).arg(voiced, 0, 'f', 0).arg(pause, 0, 'f', 0);
            return false;
        }
    }
    return true;
}

QString firstLine(const QByteArray &bytes)
{
    return QString::fromLocal8Bit(bytes).section(u'\n', 0, 0).trimmed();
}

} // namespace

bool runTool(const QString &program, const QStringList &args, QByteArray *out, QString *error, int timeoutMs)
{
    QProcess p;
    p.start(program, args);
    if (!p.waitForStarted(10000)) {
        *error = QStringLiteral("%1 could not be started: %2").arg(program, p.errorString());
        return false;
    }
    p.closeWriteChannel();
    if (!p.waitForFinished(timeoutMs)) {
        p.kill();
        p.waitForFinished();
        *error = QStringLiteral("%1 did not finish").arg(program);
        return false;
    }
    if (out)
        *out = p.readAllStandardOutput();
    if (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        *error = QStringLiteral("%1 %2 failed: %3").arg(program, args.join(u' '),
                                                        QString::fromLocal8Bit(p.readAllStandardError()).trimmed());
        return false;
    }
    return true;
}

LessonSound::LessonSound(const QString &cacheFolder)
    : m_cacheFolder(cacheFolder)
{
}

bool LessonSound::toolsReady(QString *error)
{
    QByteArray espeak, lame;
    QString why;
    if (!runTool(QStringLiteral("espeak-ng"), {QStringLiteral("--version")}, &espeak, &why)
        || !runTool(QStringLiteral("lame"), {QStringLiteral("--version")}, &lame, &why)
        || !runTool(QStringLiteral("ffmpeg"), {QStringLiteral("-version")}, nullptr, &why)) {
        *error = why + QStringLiteral(" (the demo sound needs the Debian packages espeak-ng, lame and ffmpeg)");
        return false;
    }
    m_toolVersions = firstLine(espeak) + u'\n' + firstLine(lame);
    return true;
}

QString LessonSound::cacheKey(const QVector<SpokenSentence> &sentences) const
{
    QCryptographicHash hash(QCryptographicHash::Sha256);
    QString recipe = QStringLiteral("%1\n%2\n%3 %4 %5 %6 %7\n")
                         .arg(QLatin1String(kRecipe), m_toolVersions)
                         .arg(kRate).arg(kLeadIn).arg(kPause).arg(kEdge).arg(QLatin1String(kBitrate));
    for (const SpokenSentence &s : sentences)
        recipe += QStringLiteral("%1 %2 %3|%4\n").arg(s.voice).arg(s.wordsPerMinute).arg(s.pitch).arg(s.text);
    hash.addData(recipe.toUtf8());
    return QString::fromLatin1(hash.result().toHex());
}

bool LessonSound::fromCache(const QString &key, QByteArray *mp3, QVector<SentenceSpan> *spans) const
{
    if (m_cacheFolder.isEmpty())
        return false;
    bool okMp3 = false, okSpans = false;
    *mp3 = FileIo::readWhole(m_cacheFolder + u'/' + key + QStringLiteral(".mp3"), &okMp3);
    const QByteArray text = FileIo::readWhole(m_cacheFolder + u'/' + key + QStringLiteral(".spans"), &okSpans);
    if (!okMp3 || !okSpans || mp3->isEmpty())
        return false;
    spans->clear();
    for (const QByteArray &line : text.split('\n')) {
        const QList<QByteArray> f = line.split(' ');
        if (f.size() == 2)
            spans->append(SentenceSpan{QString::fromLatin1(f[0]), QString::fromLatin1(f[1])});
    }
    return true;
}

void LessonSound::toCache(const QString &key, const QByteArray &mp3, const QVector<SentenceSpan> &spans) const
{
    if (m_cacheFolder.isEmpty() || !QDir().mkpath(m_cacheFolder))
        return;
    QByteArray text;
    for (const SentenceSpan &s : spans)
        text += s.start.toLatin1() + ' ' + s.end.toLatin1() + '\n';
    // The spans file goes last: an entry counts only when both files are there.
    if (FileIo::writeAtomic(m_cacheFolder + u'/' + key + QStringLiteral(".mp3"), mp3))
        FileIo::writeAtomic(m_cacheFolder + u'/' + key + QStringLiteral(".spans"), text);
}

bool LessonSound::speak(const QVector<SpokenSentence> &sentences, int grid, PcmMono *lesson,
                        QVector<std::pair<qint64, qint64>> *sampleSpans, QString *error)
{
    QTemporaryDir work;
    if (!work.isValid()) {
        *error = QStringLiteral("no temporary folder: %1").arg(work.errorString());
        return false;
    }
    QVector<PcmMono> pieces;
    if (!synthesise(sentences, work.path(), &pieces, error))
        return false;
    grid = std::max(1, grid);
    // Silence up to the next multiple of the grid.
    const auto padTo = [&](qint64 at) {
        const qint64 whole = (at + grid - 1) / grid * grid;
        lesson->samples.insert(lesson->samples.end(), size_t(whole - at), 0);
    };
    lesson->sampleRate = kRate;
    lesson->samples.assign(size_t(kLeadIn * kRate), 0);
    padTo(qint64(lesson->samples.size()));
    sampleSpans->clear();
    for (const PcmMono &piece : pieces) {
        const auto [from, to] = voicedPart(piece.samples);
        const qint64 start = qint64(lesson->samples.size());
        lesson->samples.insert(lesson->samples.end(), piece.samples.begin() + qint64(from), piece.samples.begin() + qint64(to));
        padTo(qint64(lesson->samples.size()));
        const qint64 end = qint64(lesson->samples.size());
        lesson->samples.insert(lesson->samples.end(), size_t(kPause * kRate), 0);
        padTo(qint64(lesson->samples.size()));
        sampleSpans->append({start, end});
    }
    return true;
}

bool LessonSound::make(const QVector<SpokenSentence> &sentences, QByteArray *mp3, QVector<SentenceSpan> *spans,
                       bool *reused, QString *error)
{
    const QString key = cacheKey(sentences);
    if (fromCache(key, mp3, spans) && spans->size() == sentences.size()) {
        *reused = true;
        return true;
    }
    *reused = false;

    QTemporaryDir work;
    if (!work.isValid()) {
        *error = QStringLiteral("no temporary folder: %1").arg(work.errorString());
        return false;
    }
    PcmMono lesson;
    QVector<std::pair<qint64, qint64>> sampleSpans;
    if (!speak(sentences, 1, &lesson, &sampleSpans, error))
        return false;

    const QString wavPath = work.filePath(QStringLiteral("lesson.wav"));
    const QString mp3Path = work.filePath(QStringLiteral("lesson.mp3"));
    if (!FileIo::writeAtomic(wavPath, WavePcm::write(lesson), error))
        return false;
    if (!runTool(QStringLiteral("lame"),
             {QStringLiteral("--quiet"), QStringLiteral("-m"), QStringLiteral("m"), QStringLiteral("-b"),
              QLatin1String(kBitrate), QStringLiteral("-q"), QStringLiteral("2"), wavPath, mp3Path},
             nullptr, error))
        return false;
    if (!verify(mp3Path, lesson, sampleSpans, error))
        return false;

    *mp3 = FileIo::readWhole(mp3Path);
    spans->clear();
    for (const auto &[start, end] : sampleSpans)
        spans->append(SentenceSpan{secondsText(start), secondsText(end)});
    toCache(key, *mp3, *spans);
    return true;
}
