// Sentence ends: how close to a sentence's start each media engine starts and how far past
// its end it stops, playing sentences the way the program does (seek to S1, play, a 10 ms
// watch that halts the engine once the position is past S2, plus the engine's end hint).
//
//     bench_sentence_end [sound file [lesson file]]
//     bench_sentence_end --video [program folder]
//
// --video measures the demo's video book instead: the sound's start and stop, the picture
// shown after the seek to S1 and after the halt past S2 (by mpv's time-pos and the colour
// of a screenshot, by the PTS reaching GStreamer's video sink), the halt at the lesson end,
// and the continuous-play watch's tick that moves to the next sentence in a lesson of 200
// sentences on the real main window.
//
// The default is the demo library's first lesson ($QUORLEN_DEMO_DIR, else the demo folder
// beside the bench folder); without it a synthetic lesson of tones is made. Measured on
// null outputs in real time, and on what reached the output: the samples mpv wrote to a
// file (its file output runs faster than real time, so the watch plays no part there) and
// the buffers that reached GStreamer's sink. The real-time rows play every sentence in
// full, so a run takes some minutes.
#include "bench_figures.h"
#include "app/form1.h"
#include "lesson/lesson_view.h"
#include "library/book_library.h"
#include "library/book_tree_model.h"
#include "modes/form2.h"
#include "modes/mode_switch.h"
#include "platform/file_io.h"
#include "platform/number_text.h"
#include "platform/program_folder.h"
#include "playback/playback.h"
#include "video/video.h"
#include "platform/gst_engine.h"
#include "platform/mpv_engine.h"

#include <QApplication>
#include <QColor>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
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

bool benchMpvSamples(const QString &sound, const std::vector<Sentence> &list, const QString &folder,
                     const char *how = "end hint, samples written")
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
    printRow("mpv", how, start, stop, "(ao=pcm, faster than real time)");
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


// --- The video book ---------------------------------------------------------------------

const QString VideoBook = QStringLiteral("情景英语视频教程");

struct VideoLesson
{
    QString film;
    std::vector<Sentence> sentences;
};

// The lessons of the video book in a program folder, in order, as long as each has its
// film and its sentences.
std::vector<VideoLesson> videoLessons(const QString &folder)
{
    std::vector<VideoLesson> lessons;
    for (int n = 1;; ++n) {
        VideoLesson lesson{folder + QStringLiteral("/Sound/%1/%2.wmv").arg(VideoBook).arg(n),
                           readLesson(folder + QStringLiteral("/Book/%1/%2.dat").arg(VideoBook).arg(n))};
        if (!QFileInfo(lesson.film).isFile() || lesson.sentences.empty())
            return lessons;
        lessons.push_back(std::move(lesson));
    }
}

// The pauses between the scenes are grey; compression moves a colour a little.
bool isPauseColour(const QColor &c)
{
    return std::abs(c.red() - 48) < 20 && std::abs(c.green() - 48) < 20 && std::abs(c.blue() - 48) < 20;
}

bool sameScene(const QColor &a, const QColor &b)
{
    return std::abs(a.red() - b.red()) < 30 && std::abs(a.green() - b.green()) < 30 && std::abs(a.blue() - b.blue()) < 30;
}

// The frame mpv shows: its time (time-pos) and the colour of the picture's corner, away
// from the text, taken from a screenshot of the video alone.
struct ShownFrame
{
    double at = 0;
    QColor colour;
};

std::optional<ShownFrame> mpvFrame(MpvEngine &engine, const QString &folder)
{
    MpvController *mpv = engine.controller();
    auto at = mpv->doubleProperty("time-pos");
    // time-pos is the play position; the frame on show is the one that began last.
    const double fps = mpv->doubleProperty("container-fps").value_or(0);
    if (at && fps > 0)
        at = std::floor(*at * fps + 1e-3) / fps;
    const QString path = folder + QStringLiteral("/frame.png");
    QFile::remove(path);
    if (!at || mpv->command({"screenshot-to-file", path.toUtf8(), "video"}) < 0)
        return std::nullopt;
    const QImage picture(path);
    if (picture.isNull())
        return std::nullopt;
    return ShownFrame{*at, picture.pixelColor(8, 8)};
}

// Counts of the frames that did not show what they should.
struct FrameChecks
{
    int pauseFrames = 0;   // grey where the sentence's scene belongs
    int otherScene = 0;    // after the halt, not the scene shown at the sentence's start
    int outside = 0;       // frame - target outside (-40, 0] ms
    int missing = 0;       // no frame could be read

    void time(Figures &figures, double frameMs)
    {
        figures.add(frameMs);
        if (frameMs <= -40 || frameMs > 0.5)
            ++outside;
    }
    void print(const char *engine) const
    {
        std::printf("     %s frames: %d outside (-40, 0] ms, %d pause frames, %d of another scene, %d unread\n", engine,
                    outside, pauseFrames, otherScene, missing);
    }
};

void printFrameRow(const char *engine, const char *how, const Figures &seek, const Figures &halt, const char *note)
{
    std::printf("%-4s %-32s %s   %s   %s\n", engine, how, qPrintable(seek.text()), qPrintable(halt.text()), note);
}

// The stretches played: every sentence of every lesson, `rounds` times.
struct Stretch
{
    std::size_t lesson;
    Sentence sentence;
    double lastScene; // the start of the sentence whose scene shows at the halt
};

std::vector<Stretch> sentenceStretches(const std::vector<VideoLesson> &lessons, int rounds)
{
    std::vector<Stretch> list;
    for (int round = 0; round < rounds; ++round)
        for (std::size_t l = 0; l < lessons.size(); ++l)
            for (const Sentence &s : lessons[l].sentences)
                list.push_back({l, s, s.s1});
    return list;
}

// Continuous play into the lesson end: from the start of the last-but-one sentence to the
// end of the last, `rounds` times a lesson.
std::vector<Stretch> lessonEndStretches(const std::vector<VideoLesson> &lessons, int rounds)
{
    std::vector<Stretch> list;
    for (int round = 0; round < rounds; ++round)
        for (std::size_t l = 0; l < lessons.size(); ++l) {
            const auto &s = lessons[l].sentences;
            list.push_back({l, {s[s.size() >= 2 ? s.size() - 2 : 0].s1, s.back().s2}, s.back().s1});
        }
    return list;
}

bool benchMpvVideo(const std::vector<VideoLesson> &lessons, const std::vector<Stretch> &list, const char *how,
                   const QString &folder)
{
    MpvEngine engine(MediaOutputs::nullOutputs());
    bool landed = false;
    QObject::connect(&engine, &MediaEngine::positionLanded, [&] { landed = true; });
    Figures stop, seekFrame, haltFrame;
    FrameChecks checks;
    std::size_t open = lessons.size();
    for (const Stretch &stretch : list) {
        const Sentence &s = stretch.sentence;
        if (stretch.lesson != open) {
            if (!engine.open(lessons[stretch.lesson].film)) {
                std::fprintf(stderr, "mpv: %s\n", qPrintable(engine.lastError()));
                return false;
            }
            open = stretch.lesson;
        }
        const auto seekTo = [&](double at) {
            landed = false;
            engine.setPosition(at);
            waitUntil([&] { return landed; }, 5000);
            waitUntil([] { return false; }, 60);
            return mpvFrame(engine, folder);
        };
        // The scene the halt should show, where the played stretch ends in another one.
        std::optional<QColor> scene;
        if (stretch.lastScene != s.s1)
            if (const auto frame = seekTo(stretch.lastScene))
                scene = frame->colour;
        // The picture after the seek to the stretch's start, before it plays.
        const auto first = seekTo(s.s1);
        if (first) {
            checks.time(seekFrame, (first->at - s.s1) * 1000);
            checks.pauseFrames += isPauseColour(first->colour);
            if (!scene)
                scene = first->colour;
        } else {
            ++checks.missing;
        }
        const auto at = playStretch(engine, s.s1, s.s2, true);
        if (!at) {
            std::fprintf(stderr, "mpv: the watch never saw the end of %.3f-%.3f\n", s.s1, s.s2);
            return false;
        }
        stop.add((*at - s.s2) * 1000);
        const auto last = mpvFrame(engine, folder);
        if (!last) {
            ++checks.missing;
            continue;
        }
        checks.time(haltFrame, (last->at - s.s2) * 1000);
        checks.pauseFrames += isPauseColour(last->colour);
        const bool pause = isPauseColour(last->colour), other = scene && !sameScene(*scene, last->colour);
        checks.otherScene += other;
        if (pause || other)
            std::printf("     mpv: lesson %zu, %.3f-%.3f: the halt shows %s (frame at %.3f)\n", stretch.lesson + 1, s.s1,
                        s.s2, pause ? "a pause frame" : "another scene", last->at);
    }
    printRow("mpv", qPrintable(QStringLiteral("%1, position").arg(QLatin1String(how))), Figures(), stop,
             "(real time, ao=null vo=null)");
    printFrameRow("mpv", qPrintable(QStringLiteral("%1, frame (time-pos)").arg(QLatin1String(how))), seekFrame,
                  haltFrame, "(frame after the seek - S1, after the halt - S2)");
    checks.print("mpv");
    return true;
}

// The start times of the video buffers reaching GStreamer's video sink during one play.
struct FrameLog
{
    std::mutex lock;
    std::optional<double> first; // seconds
    std::optional<double> last;

    void reset()
    {
        std::lock_guard<std::mutex> guard(lock);
        first.reset();
        last.reset();
    }
};

void onFrameHandoff(GstElement *, GstBuffer *buffer, GstPad *, gpointer data)
{
    auto *log = static_cast<FrameLog *>(data);
    if (!GST_BUFFER_PTS_IS_VALID(buffer))
        return;
    const double at = GST_BUFFER_PTS(buffer) / double(GST_SECOND);
    std::lock_guard<std::mutex> guard(log->lock);
    if (!log->first)
        log->first = at;
    log->last = at;
}

// A named fakesink inside one of the playbin's sinks.
GstElement *measuringSink(GstElement *pipeline, const char *property, const char *name)
{
    GstElement *bin = nullptr;
    g_object_get(pipeline, property, &bin, nullptr);
    if (!bin)
        return nullptr;
    GstElement *sink = gst_bin_get_by_name(GST_BIN(bin), name);
    gst_object_unref(bin);
    return sink;
}

bool benchGstVideo(const std::vector<VideoLesson> &lessons, const std::vector<Stretch> &list, const char *how)
{
    MediaOutputs outputs = MediaOutputs::nullOutputs();
    outputs.gstAudio = "fakesink name=measure sync=true signal-handoffs=true";
    outputs.gstVideo = "fakesink name=frames sync=true signal-handoffs=true";
    GstEngine engine(outputs);
    GstElement *sound = measuringSink(engine.pipeline(), "audio-sink", "measure");
    GstElement *picture = measuringSink(engine.pipeline(), "video-sink", "frames");
    if (!sound || !picture) {
        std::fprintf(stderr, "gst: no measuring sinks\n");
        return false;
    }
    SinkLog soundLog;
    FrameLog frameLog;
    g_signal_connect(sound, "handoff", G_CALLBACK(onHandoff), &soundLog);
    g_signal_connect(picture, "handoff", G_CALLBACK(onFrameHandoff), &frameLog);
    Figures start, stop, position, seekFrame, haltFrame;
    FrameChecks checks;
    bool ok = true;
    std::size_t open = lessons.size();
    for (const Stretch &stretch : list) {
        const Sentence &s = stretch.sentence;
        if (stretch.lesson != open) {
            if (!engine.open(lessons[stretch.lesson].film)) {
                std::fprintf(stderr, "gst: %s\n", qPrintable(engine.lastError()));
                ok = false;
                break;
            }
            open = stretch.lesson;
        }
        soundLog.reset();
        frameLog.reset();
        const auto at = playStretch(engine, s.s1 * 1000, s.s2 * 1000, true);
        if (!at) {
            std::fprintf(stderr, "gst: the watch never saw the end of %.3f-%.3f\n", s.s1, s.s2);
            ok = false;
            break;
        }
        position.add(*at - s.s2 * 1000);
        {
            std::lock_guard<std::mutex> guard(soundLog.lock);
            if (soundLog.first) {
                start.add((*soundLog.first - s.s1) * 1000);
                stop.add((soundLog.last - s.s2) * 1000);
            }
        }
        std::lock_guard<std::mutex> guard(frameLog.lock);
        if (!frameLog.first) {
            ++checks.missing;
            continue;
        }
        checks.time(seekFrame, (*frameLog.first - s.s1) * 1000);
        checks.time(haltFrame, (*frameLog.last - s.s2) * 1000);
    }
    if (ok) {
        printRow("gst", qPrintable(QStringLiteral("%1, position").arg(QLatin1String(how))), Figures(), position,
                 "(real time, fakesink sync=true)");
        printRow("gst", qPrintable(QStringLiteral("%1, sound at sink").arg(QLatin1String(how))), start, stop,
                 "(first and last sound buffers at the sink)");
        printFrameRow("gst", qPrintable(QStringLiteral("%1, frame PTS at sink").arg(QLatin1String(how))), seekFrame,
                      haltFrame, "(first frame - S1, last frame - S2)");
        checks.print("gst");
    }
    g_signal_handlers_disconnect_by_data(sound, &soundLog);
    g_signal_handlers_disconnect_by_data(picture, &frameLog);
    gst_object_unref(sound);
    gst_object_unref(picture);
    return ok;
}

// Opens lesson `lesson` of `book` by its node in the book tree, as a click on it does.
bool openBookLesson(Form1 &window, const QString &book, int lesson)
{
    BookTreeModel &tree = window.bookTree();
    for (int n = 1; n <= tree.count(); ++n)
        if (tree.text(n) == book && BookTreeModel::isBookKind(tree.node(n).kind)) {
            window.NodeIndex = n + lesson;
            if (!tree.TreeToNum())
                return false;
            window.bookLibrary().IntoLoad();
            return window.CurrentBook == book && window.LessonIndex == lesson;
        }
    return false;
}

// The continuous-play watch's tick that finds the position past S2 and makes the next
// sentence current (shown in every view and saved), on the real window in video mode.
bool benchVideoTick(int sentences)
{
    Form1 window;
    BenchFigures::startWindow(window);
    window.form2().AutoNextLesson->setChecked(false);
    if (!openBookLesson(window, VideoBook, 1) || !BenchFigures::makeLessonLong(window, sentences)) {
        std::fprintf(stderr, "cannot open the video book's lesson 1 with %d sentences\n", sentences);
        return false;
    }
    window.form2().modeSwitch().TabImage_Click(5);
    Video &video = window.video();
    Playback &play = window.playback();
    video.VideoPauseCommand_Click();
    if (window.mode() != StudyMode::VideoPlay || window.SenCountLabel != sentences) {
        std::fprintf(stderr, "the video mode did not open on %d sentences\n", sentences);
        return false;
    }
    BenchFigures::Timings ticks;
    int missed = 0;
    for (int k = 1; k < window.SenCountLabel; k += 2) {
        window.setSentence(k);
        window.lesson().ShowCurrentSentence();
        QCoreApplication::processEvents();
        play.lessonPlayer().setPosition(NumberText::val(window.S2) + 0.02);
        ticks.measure([&] { video.VideoTimer_Timer(); });
        missed += window.f != k + 1;
        QCoreApplication::processEvents();
    }
    BenchFigures::Timings shows, layouts;
    for (int k = 1; k < window.SenCountLabel; k += 2) {
        window.setSentence(k);
        shows.measure([&] { window.lesson().ShowCurrentSentence(); });
        layouts.measure([&] { video.xdp(); });
        QCoreApplication::processEvents();
    }
    std::printf("VideoTimer tick with a sentence change, %d sentences, %zu ticks: median %.2f ms, worst %.2f ms%s\n",
                window.SenCountLabel, ticks.ms.size(), ticks.median(), ticks.worst(),
                missed ? qPrintable(QStringLiteral(" (%1 ticks did not change the sentence)").arg(missed)) : "");
    // Where the time goes: the sentence shown in every view (and saved), and of that the
    // subtitle strip's layout.
    std::printf("  of which the sentence show: median %.2f ms, worst %.2f ms; the subtitle layout: median %.2f ms, "
                "worst %.2f ms\n",
                shows.median(), shows.worst(), layouts.median(), layouts.worst());
    return !missed;
}

int runVideo(const QString &given)
{
    QString folder = BenchFigures::programFolder(given);
    if (folder.isEmpty())
        folder = BenchFigures::programFolder(qEnvironmentVariable("QUORLEN_DEMO_DIR"));
    if (folder.isEmpty())
        folder = BenchFigures::programFolder(QCoreApplication::applicationDirPath() + "/../demo");
    const std::vector<VideoLesson> lessons = folder.isEmpty() ? std::vector<VideoLesson>() : videoLessons(folder);
    if (lessons.empty()) {
        std::fprintf(stderr, "usage: bench_sentence_end --video <program folder with the video book %s>\n",
                     qPrintable(VideoBook));
        return 2;
    }
    QTemporaryDir tmp;
    if (!tmp.isValid())
        return 1;
    std::size_t count = 0;
    for (const VideoLesson &l : lessons)
        count += l.sentences.size();
    constexpr int Rounds = 2, EndRounds = 3;
    std::printf("video book %s: %zu lessons, %zu sentences; each sentence %d times, each lesson end %d times\n",
                qPrintable(VideoBook), lessons.size(), count, Rounds, EndRounds);
    std::printf("figures in ms (median, worst), negative = early\n");
    std::printf("%-37s %-19s   %-19s\n", "", "start - S1", "stop - S2");
    std::printf("%-37s %9s %9s   %9s %9s\n", "", "median", "worst", "median", "worst");
    bool ok = true;
    for (const VideoLesson &l : lessons) {
        std::vector<Sentence> list;
        for (int round = 0; round < Rounds; ++round)
            list.insert(list.end(), l.sentences.begin(), l.sentences.end());
        const QString how = QStringLiteral("lesson %1, samples written").arg(QFileInfo(l.film).completeBaseName());
        ok = benchMpvSamples(l.film, list, tmp.path(), qPrintable(how)) && ok;
    }
    ok = benchMpvVideo(lessons, sentenceStretches(lessons, Rounds), "sentence", tmp.path()) && ok;
    ok = benchMpvVideo(lessons, lessonEndStretches(lessons, EndRounds), "lesson end", tmp.path()) && ok;
    ok = benchGstVideo(lessons, sentenceStretches(lessons, Rounds), "sentence") && ok;
    ok = benchGstVideo(lessons, lessonEndStretches(lessons, EndRounds), "lesson end") && ok;

    // The watch's tick on the main window, over a copy of the program folder.
    QTemporaryDir copy;
    if (!BenchFigures::useProgramCopy(folder, copy, "bench_sentence_end --video <program folder>"))
        return 1;
    ok = benchVideoTick(200) && ok;
    ProgramFolder::setRoot(QString());
    return ok ? 0 : 1;
}

} // namespace

int main(int argc, char **argv)
{
    BenchFigures::offscreenByDefault();
    QApplication app(argc, argv);
    // Each row as soon as it is measured, also into a file.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    if (argc > 1 && qstrcmp(argv[1], "--video") == 0) {
        MediaOutputs::setDefaults(MediaOutputs::nullOutputs());
        return runVideo(argc > 2 ? QString::fromLocal8Bit(argv[2]) : QString());
    }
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
