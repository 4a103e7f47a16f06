// Sentence ends: how close to a sentence's start each media engine starts and how far past
// its end it stops, playing sentences the way the program does (seek to S1, play, a 10 ms
// watch that halts the engine once the position is past S2, plus the engine's end hint).
//
//     bench_sentence_end [sound file [lesson file]]
//
// The default is the demo library's first lesson ($QUORLEN_DEMO_DIR, else the demo folder
// beside the bench folder); without it a synthetic lesson of tones is made. Measured on
// null outputs in real time, and on what reached the output: the samples mpv wrote to a
// file (its file output runs faster than real time, so the watch plays no part there) and
// the buffers that reached GStreamer's sink. The real-time rows play every sentence in
// full, so a run takes some minutes.
#include "bench_figures.h"
#include "platform/file_io.h"
#include "platform/gst_engine.h"
#include "platform/mpv_engine.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QtEndian>

#include <gst/gst.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <mutex>
#include <optional>
#include <vector>

namespace {

constexpr int Plays = 50;

struct Sentence
{
    double s1;
    double s2;
};

// Runs the event loop until the condition holds or the time is up.
bool waitUntil(const std::function<bool()> &condition, int timeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    while (!condition()) {
        if (clock.elapsed() > timeoutMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 2);
    }
    return true;
}

// Signed figures in milliseconds: the median and the one farthest from zero.
struct Figures
{
    std::vector<double> ms;

    void add(double value) { ms.push_back(value); }
    QString text() const
    {
        if (ms.empty())
            return QStringLiteral("%1 %2").arg("-", 9).arg("-", 9);
        const auto [low, high] = std::minmax_element(ms.begin(), ms.end());
        const double median = BenchFigures::median(ms);
        const double worst = std::abs(*low) > std::abs(*high) ? *low : *high;
        return QStringLiteral("%1 %2").arg(median, 9, 'f', 2).arg(worst, 9, 'f', 2);
    }
};

void printRow(const char *engine, const char *how, const Figures &start, const Figures &stop, const char *note)
{
    std::printf("%-4s %-32s %s   %s   %s\n", engine, how, qPrintable(start.text()), qPrintable(stop.text()), note);
}

// The sentences of a lesson file: fields 3 and 4 of each record.
std::vector<Sentence> readLesson(const QString &path)
{
    std::vector<Sentence> sentences;
    const QStringList records = FileIo::readText(path).split(QLatin1Char('*'), Qt::SkipEmptyParts);
    for (const QString &record : records) {
        const QStringList fields = record.split(QLatin1Char('#'));
        if (fields.size() < 4)
            continue;
        bool ok1 = false, ok2 = false;
        const double s1 = fields[2].toDouble(&ok1), s2 = fields[3].toDouble(&ok2);
        if (ok1 && ok2 && s2 > s1)
            sentences.push_back({s1, s2});
    }
    return sentences;
}

// A synthetic lesson: twelve "sentences" of tones between silences, as MP3 when lame is
// there, else as WAV.
QString makeSyntheticLesson(const QString &folder, std::vector<Sentence> *sentences)
{
    constexpr int rate = 44100;
    QByteArray pcm;
    double at = 0;
    auto add = [&](double seconds, double hertz) {
        const int count = int(std::lround(seconds * rate));
        for (int i = 0; i < count; ++i) {
            const double v = hertz > 0 ? 0.3 * std::sin(2 * M_PI * hertz * i / rate) * (1 + 0.5 * std::sin(i * 0.001)) : 0;
            char b[2];
            qToLittleEndian(qint16(std::lround(v * 32767)), b);
            pcm.append(b, 2);
        }
        at += seconds;
    };
    add(0.3, 0);
    for (int i = 0; i < 12; ++i) {
        const double length = 1.2 + 0.35 * (i % 5);
        sentences->push_back({at, at + length});
        add(length, 300 + 70 * i);
        add(0.5, 0);
    }
    auto u32 = [](quint32 v) { char b[4]; qToLittleEndian(v, b); return QByteArray(b, 4); };
    auto u16 = [](quint16 v) { char b[2]; qToLittleEndian(v, b); return QByteArray(b, 2); };
    const QByteArray wav = "RIFF" + u32(36 + pcm.size()) + "WAVEfmt " + u32(16) + u16(1) + u16(1) + u32(rate)
                           + u32(rate * 2) + u16(2) + u16(16) + "data" + u32(pcm.size()) + pcm;
    const QString wavPath = folder + "/synthetic.wav";
    QFile file(wavPath);
    if (!file.open(QIODevice::WriteOnly) || file.write(wav) != wav.size())
        return QString();
    file.close();
    const QString mp3Path = folder + "/synthetic.mp3";
    if (!QStandardPaths::findExecutable("lame").isEmpty()) {
        QProcess lame;
        lame.start("lame", {"--quiet", "-b", "64", wavPath, mp3Path});
        if (lame.waitForFinished(60000) && lame.exitCode() == 0)
            return mp3Path;
    }
    return wavPath;
}

// 16-bit PCM of a WAV file, first channel only.
struct Pcm
{
    int rate = 0;
    std::vector<qint16> samples;
};

std::optional<Pcm> readWav(const QString &path)
{
    const QByteArray bytes = FileIo::readWhole(path);
    if (bytes.size() < 12 || !bytes.startsWith("RIFF") || bytes.mid(8, 4) != "WAVE")
        return std::nullopt;
    Pcm pcm;
    int channels = 0, bits = 0;
    qsizetype at = 12;
    while (at + 8 <= bytes.size()) {
        const QByteArray id = bytes.mid(at, 4);
        qsizetype size = qFromLittleEndian<quint32>(bytes.constData() + at + 4);
        const qsizetype body = at + 8;
        if (id == "fmt " && size >= 16) {
            channels = qFromLittleEndian<quint16>(bytes.constData() + body + 2);
            pcm.rate = qFromLittleEndian<quint32>(bytes.constData() + body + 4);
            bits = qFromLittleEndian<quint16>(bytes.constData() + body + 14);
        } else if (id == "data") {
            // A file left open by its writer may say 0 or too much: take what is there.
            if (size == 0 || body + size > bytes.size())
                size = bytes.size() - body;
            if (channels <= 0 || bits != 16)
                return std::nullopt;
            for (qsizetype i = body; i + 2 * channels <= body + size; i += 2 * channels)
                pcm.samples.push_back(qFromLittleEndian<qint16>(bytes.constData() + i));
            return pcm;
        }
        at = body + size + (size & 1);
    }
    return std::nullopt;
}

// Where in the reference a stretch of output lies: the offset within +-range samples of
// the expected start that matches best, judged on a window of the stretch that holds sound.
std::optional<qsizetype> locate(const Pcm &reference, const std::vector<qint16> &stretch, qsizetype expected,
                                qsizetype range)
{
    constexpr qsizetype window = 2048;
    qsizetype from = 0;
    while (from < qsizetype(stretch.size()) && std::abs(stretch[from]) < 500)
        ++from;
    if (from + window > qsizetype(stretch.size()))
        return std::nullopt;
    double best = -1;
    qsizetype bestAt = 0;
    for (qsizetype d = -range; d <= range; ++d) {
        const qsizetype base = expected + d + from;
        if (base < 0 || base + window > qsizetype(reference.samples.size()))
            continue;
        double error = 0;
        for (qsizetype i = 0; i < window && (best < 0 || error < best); ++i) {
            const double diff = double(stretch[from + i]) - reference.samples[base + i];
            error += diff * diff;
        }
        if (best < 0 || error < best) {
            best = error;
            bestAt = expected + d;
        }
    }
    if (best < 0)
        return std::nullopt;
    return bestAt;
}

// Plays one stretch as the program does and returns the position read after the halt, or
// nothing when the watch never saw the end.
std::optional<double> playStretch(MediaEngine &engine, double s1, double s2, bool hint)
{
    engine.setPosition(s1);
    if (hint)
        engine.setEndHint(s2);
    else
        engine.clearEndHint();
    engine.play();
    bool stopped = false;
    QElapsedTimer still;
    double stillAt = -1;
    QTimer watch;
    watch.setTimerType(Qt::PreciseTimer);
    watch.setInterval(10);
    QObject::connect(&watch, &QTimer::timeout, [&] {
        // As the program's watch: past the end, or halted by the engine at the hint.
        const double at = engine.position();
        const double tolerance = engine.unit() == MediaEngine::Unit::Seconds ? 0.005 : 5;
        bool halted = false;
        if (hint && at >= s2 - tolerance) {
            // Halted by the engine, or standing still at the end for 100 ms.
            if (!still.isValid() || at != stillAt) {
                stillAt = at;
                still.start();
            }
            halted = engine.playState() != MediaEngine::PlayState::Playing || still.elapsed() >= 100;
        }
        if (at > s2 || halted) {
            if (engine.unit() == MediaEngine::Unit::Seconds)
                engine.pause();
            else
                engine.stop();
            watch.stop();
            stopped = true;
        }
    });
    watch.start();
    if (!waitUntil([&] { return stopped; }, 30000))
        return std::nullopt;
    // Settled: where the sound stopped.
    waitUntil([] { return false; }, 100);
    return engine.position();
}

// The buffers reaching a GStreamer sink during one play.
struct SinkLog
{
    std::mutex lock;
    std::optional<double> first; // seconds
    double last = 0;

    void reset()
    {
        std::lock_guard<std::mutex> guard(lock);
        first.reset();
        last = 0;
    }
};

void onHandoff(GstElement *, GstBuffer *buffer, GstPad *, gpointer data)
{
    auto *log = static_cast<SinkLog *>(data);
    if (!GST_BUFFER_PTS_IS_VALID(buffer))
        return;
    const double start = GST_BUFFER_PTS(buffer) / double(GST_SECOND);
    const double end = start + (GST_BUFFER_DURATION_IS_VALID(buffer) ? GST_BUFFER_DURATION(buffer) / double(GST_SECOND) : 0);
    std::lock_guard<std::mutex> guard(log->lock);
    if (!log->first)
        log->first = start;
    log->last = std::max(log->last, end);
}

std::vector<Sentence> plays(const std::vector<Sentence> &sentences)
{
    std::vector<Sentence> list;
    for (int i = 0; i < Plays; ++i)
        list.push_back(sentences[i % sentences.size()]);
    return list;
}

bool benchMpvRealTime(const QString &sound, const std::vector<Sentence> &list)
{
    for (const bool hint : {true, false}) {
        MpvEngine engine(MediaOutputs::nullOutputs());
        if (!engine.open(sound)) {
            std::fprintf(stderr, "mpv: %s\n", qPrintable(engine.lastError()));
            return false;
        }
        Figures start, stop;
        for (const Sentence &s : list) {
            const auto at = playStretch(engine, s.s1, s.s2, hint);
            if (!at) {
                std::fprintf(stderr, "mpv: the watch never saw the end of %.3f-%.3f (%s; position %.3f, state %d)\n",
                             s.s1, s.s2, hint ? "end hint" : "watch only", engine.position(), int(engine.playState()));
                return false;
            }
            stop.add((*at - s.s2) * 1000);
        }
        printRow("mpv", hint ? "watch + end hint, position" : "watch only, position", start, stop,
                 "(real time, ao=null)");
    }
    return true;
}

bool benchMpvSamples(const QString &sound, const std::vector<Sentence> &list, const QString &folder)
{
    MediaOutputs outputs = MediaOutputs::nullOutputs();
    outputs.mpvAudio = "pcm";
    const QString referencePath = folder + "/reference.wav";
    MpvEngine engine(outputs, {{"ao-pcm-file", referencePath.toUtf8()}, {"ao-pcm-waveheader", "yes"}, {"audio-format", "s16"}});
    MpvController *mpv = engine.controller();
    // The whole file once, as the reference the stretches are found in.
    bool ended = false;
    QObject::connect(&engine, &MediaEngine::endOfFile, [&] { ended = true; });
    if (!engine.open(sound)) {
        std::fprintf(stderr, "mpv: %s\n", qPrintable(engine.lastError()));
        return false;
    }
    engine.play();
    if (!waitUntil([&] { return ended; }, 60000))
        return false;

    std::vector<QString> files;
    for (std::size_t i = 0; i < list.size(); ++i) {
        files.push_back(folder + QStringLiteral("/stretch%1.wav").arg(i));
        mpv->setString("ao-pcm-file", files.back().toUtf8());
        mpv->command({"ao-reload"}); // closes the last file, opens this one
        engine.setPosition(list[i].s1);
        engine.setEndHint(list[i].s2);
        engine.play();
        if (!waitUntil([&] { return engine.playState() != MediaEngine::PlayState::Playing; }, 60000))
            return false;
    }
    mpv->setString("ao-pcm-file", (folder + "/last.wav").toUtf8());
    mpv->command({"ao-reload"});
    engine.close();

    const auto reference = readWav(referencePath);
    if (!reference || reference->rate <= 0) {
        std::fprintf(stderr, "mpv: no reference sound was written\n");
        return false;
    }
    const double rate = reference->rate;
    Figures start, stop;
    int unmatched = 0;
    for (std::size_t i = 0; i < list.size(); ++i) {
        const auto stretch = readWav(files[i]);
        const auto at = stretch ? locate(*reference, stretch->samples, std::llround(list[i].s1 * rate), std::llround(0.1 * rate))
                                : std::nullopt;
        if (!at) {
            ++unmatched;
            continue;
        }
        start.add((*at / rate - list[i].s1) * 1000);
        stop.add(((*at + qsizetype(stretch->samples.size())) / rate - list[i].s2) * 1000);
    }
    printRow("mpv", "end hint, samples written", start, stop, "(ao=pcm, faster than real time)");
    if (unmatched)
        std::printf("     (%d stretches could not be found in the reference)\n", unmatched);
    return true;
}

bool benchGst(const QString &sound, const std::vector<Sentence> &list)
{
    for (const bool hint : {true, false}) {
        MediaOutputs outputs = MediaOutputs::nullOutputs();
        outputs.gstAudio = "fakesink name=measure sync=true signal-handoffs=true";
        GstEngine engine(outputs);
        SinkLog log;
        GstElement *bin = nullptr;
        g_object_get(engine.pipeline(), "audio-sink", &bin, nullptr);
        GstElement *sink = bin ? gst_bin_get_by_name(GST_BIN(bin), "measure") : nullptr;
        if (!sink) {
            std::fprintf(stderr, "gst: no measuring sink\n");
            return false;
        }
        g_signal_connect(sink, "handoff", G_CALLBACK(onHandoff), &log);
        if (!engine.open(sound)) {
            std::fprintf(stderr, "gst: %s\n", qPrintable(engine.lastError()));
            return false;
        }
        Figures startData, stopData, stopPosition;
        for (const Sentence &s : list) {
            log.reset();
            const auto at = playStretch(engine, s.s1 * 1000, s.s2 * 1000, hint);
            if (!at) {
                std::fprintf(stderr, "gst: the watch never saw the end of %.3f-%.3f\n", s.s1, s.s2);
                return false;
            }
            stopPosition.add(*at - s.s2 * 1000);
            std::lock_guard<std::mutex> guard(log.lock);
            if (log.first) {
                startData.add((*log.first - s.s1) * 1000);
                stopData.add((log.last - s.s2) * 1000);
            }
        }
        printRow("gst", hint ? "watch + end hint, position" : "watch only, position", Figures(), stopPosition,
                 "(real time, fakesink sync=true)");
        printRow("gst", hint ? "watch + end hint, buffers at sink" : "watch only, buffers at sink", startData, stopData,
                 "(ends of the last buffers that reached the sink)");
        g_signal_handlers_disconnect_by_data(sink, &log);
        gst_object_unref(sink);
        gst_object_unref(bin);
    }
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir tmp;
    if (!tmp.isValid()) {
        std::fprintf(stderr, "no temporary folder\n");
        return 1;
    }

    QString sound = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    QString lesson = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QString();
    if (sound.isEmpty()) {
        QString demo = qEnvironmentVariable("QUORLEN_DEMO_DIR");
        if (demo.isEmpty())
            demo = QCoreApplication::applicationDirPath() + "/../demo";
        sound = demo + QStringLiteral("/Sound/日常口语入门/1.mp3");
        lesson = demo + QStringLiteral("/Book/日常口语入门/1.dat");
    } else if (lesson.isEmpty()) {
        lesson = QFileInfo(sound).path() + "/" + QFileInfo(sound).completeBaseName() + ".dat";
    }
    std::vector<Sentence> sentences;
    if (QFileInfo(sound).isFile() && QFileInfo(lesson).isFile())
        sentences = readLesson(lesson);
    if (sentences.empty()) {
        std::printf("no lesson at %s: using a synthetic one\n", qPrintable(QDir::cleanPath(sound)));
        sound = makeSyntheticLesson(tmp.path(), &sentences);
        if (sound.isEmpty()) {
            std::fprintf(stderr, "could not write the synthetic lesson\n");
            return 1;
        }
    }
    const std::vector<Sentence> list = plays(sentences);

    std::printf("sound: %s\n%zu sentences, %d plays per row; figures in ms (median, worst), negative = early\n",
                qPrintable(QDir::cleanPath(sound)), sentences.size(), Plays);
    std::printf("%-37s %-19s   %-19s\n", "", "start - S1", "stop - S2");
    std::printf("%-37s %9s %9s   %9s %9s\n", "", "median", "worst", "median", "worst");
    bool ok = benchMpvRealTime(sound, list);
    ok = benchMpvSamples(sound, list, tmp.path()) && ok;
    ok = benchGst(sound, list) && ok;
    return ok ? 0 : 1;
}
