// Start-up time: from the process's start to the first sentence shown, on a copy of the
// demo program folder, offscreen.
//
//     bench_startup [--rounds N] [program folder]     (default: $QUORLEN_HOME)
//
// Each round starts this program again as a child on a fresh copy of the folder, so every
// start is a first start of the day on the same data, then the baseline program
// (bench_startup_baseline: the same stack with one label); each child prints its own
// figures: the time to the first show and its resident memory. The program also goes on
// until the lesson sound plays (the media library is loaded while the window is made) and
// gives that time, and its memory then and after three seconds more of the lesson playing
// (its anonymous and file-backed parts apart, as the baseline's). Printed: medians
// and worst cases of both, the ratios of the medians (from process start, from main, and of
// the lesson sound to the baseline's window) and the program's memory. Last, how long a
// thread start waits at most while the media library loads, as the program loads it (its
// dependencies one by one) and in one piece, each in a fresh child.
#include "bench_figures.h"
#include "process_clock.h"
#include "app/form1.h"
#include "app/startup_steps.h"
#include "lesson/lesson_view.h"
#include "lesson/study_panels.h"
#include "platform/chinese_fonts.h"
#include "platform/media_engine.h"
#include "platform/mpv_library.h"
#include "platform/qt_translations.h"
#include "platform/standard_streams.h"
#include "playback/playback.h"

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <thread>
#include <ctime>
#include <dlfcn.h>
#include <unistd.h>
#include <vector>

namespace {

constexpr int DefaultRounds = 9;
constexpr int SoundWaitMs = 10000;
constexpr int PlayingMs = 3000;

int measure(int argc, char **argv)
{
    QElapsedTimer sinceMain;
    sinceMain.start();
    BenchFigures::offscreenByDefault();
    // As the program starts: its Chinese faces asked for before the application is made,
    // the media library loaded while the window is made.
    StandardStreams::hold();
    ChineseFonts::preferSimplified();
    QApplication app(argc, argv);
    MediaOutputs::fitVideoToDisplay();
    Startup::prepareLessonPlayer();
    QElapsedTimer translation;
    translation.start();
    if (!QtTranslations::install())
        std::fprintf(stderr, "Qt's Chinese translation is missing\n");
    const double translationMs = translation.nsecsElapsed() / 1e6;
    Form1 window;
    window.Form_Load();
    window.show();
    // Shown once the window is exposed with the panel of the stored study mode, which
    // holds the sentence (every panel is filled at each sentence show).
    const auto panelShown = [&window] {
        const QWidget *panel = window.lesson().panels().modePanel(window.mode());
        return panel && panel->isVisible();
    };
    while (!window.isVisible() || !panelShown())
        QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    const double main = sinceMain.nsecsElapsed() / 1e6;
    const double process = ProcessClock::msSinceProcessStart();
    const bool shown = !window.lesson().SenEnglishTextLabel()->text().isEmpty();
    // The lesson sound starts once the player's core is there.
    const MediaEngine &player = window.playback().lessonPlayer();
    QElapsedTimer waiting;
    waiting.start();
    while (player.playState() != MediaEngine::PlayState::Playing && waiting.elapsed() < SoundWaitMs)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    const bool playing = player.playState() == MediaEngine::PlayState::Playing;
    const double sound = playing ? ProcessClock::msSinceProcessStart() : -1;
    const double rssAtSound = ProcessClock::statusMegabytes("VmRSS");
    const double hwmAtSound = ProcessClock::statusMegabytes("VmHWM");
    // The lesson goes on playing a while: what the program holds once the start-up's
    // passing work (the dictionary's load, the first decoding) is over.
    QElapsedTimer played;
    played.start();
    while (played.elapsed() < PlayingMs)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    std::printf("%.1f %.1f %d %.1f %.1f %.1f %.3f %.1f %.1f %.1f\n", process, main, shown ? 1 : 0, rssAtSound, hwmAtSound,
                sound, translationMs, ProcessClock::statusMegabytes("VmRSS"), ProcessClock::statusMegabytes("RssAnon"),
                ProcessClock::statusMegabytes("RssFile"));
    return 0;
}

// While the media library loads, another thread starts and joins threads one after another
// (the GUI thread starts threads during the start-up); prints the longest of those starts
// and the load's time, both in ms. `whole`: one dlopen of the library, as it was loaded
// before; otherwise as the program loads it.
int loaderWait(bool whole)
{
    std::atomic<bool> done{false};
    double longest = 0;
    std::thread starter([&] {
        while (!done.load()) {
            QElapsedTimer start;
            start.start();
            std::thread([] {}).join();
            longest = std::max(longest, start.nsecsElapsed() / 1e6);
            usleep(100);
        }
    });
    QElapsedTimer load;
    load.start();
    if (whole) {
        if (!dlopen(MpvLibrary::soname().constData(), RTLD_LAZY | RTLD_LOCAL))
            return 1;
    } else {
        MpvLibrary::preload();
        if (!MpvLibrary::api())
            return 1;
    }
    const double loadMs = load.nsecsElapsed() / 1e6;
    done = true;
    starter.join();
    std::printf("%.2f %.1f\n", longest, loadMs);
    return 0;
}

// Runs `loaderWait` in a child; false when it failed.
bool runLoaderWait(bool whole, std::vector<double> *longest, std::vector<double> *load)
{
    QProcess child;
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--loader-wait"), whole ? QStringLiteral("whole") : QStringLiteral("piecemeal")});
    if (!child.waitForFinished(60000) || child.exitCode() != 0)
        return false;
    const QList<QByteArray> figures = child.readAllStandardOutput().trimmed().split(' ');
    if (figures.size() != 2)
        return false;
    longest->push_back(figures[0].toDouble());
    load->push_back(figures[1].toDouble());
    return true;
}

using BenchFigures::copyFolder;
// The figures one child printed: "<process ms> <main ms> <shown> <VmRSS MB> <VmHWM MB>",
// and from the program "<ms from process start to the lesson sound>" (-1: none) and "<ms of
// loading Qt's Chinese translation>".
struct Run
{
    double process = 0;
    double sinceMain = 0;
    double rss = 0;
    double hwm = 0;
    double sound = -1;
    bool soundMeasured = false; // the baseline plays nothing
    double translation = -1;
    // After the lesson has played PlayingMs (the program), or at the end (the baseline):
    // resident memory, its anonymous and its file-backed part; -1: not printed.
    double rssLater = -1;
    double anon = -1;
    double file = -1;
};

// Runs `program` once with `env`; false (with the reason on stderr) when it failed or
// showed nothing.
bool runOnce(const QString &program, const QStringList &arguments, const QProcessEnvironment &env, Run *run)
{
    QProcess child;
    child.setProcessEnvironment(env);
    child.start(program, arguments);
    if (!child.waitForFinished(60000) || child.exitCode() != 0) {
        std::fprintf(stderr, "the measuring run of %s failed: %s\n", qPrintable(program),
                     child.readAllStandardError().constData());
        return false;
    }
    const QList<QByteArray> figures = child.readAllStandardOutput().trimmed().split(' ');
    if (figures.size() < 5 || figures[2] != "1") {
        std::fprintf(stderr, "%s showed no sentence: %s\n", qPrintable(program), child.readAllStandardError().constData());
        return false;
    }
    // The baseline prints 7 figures (its anonymous and file-backed memory last), the
    // program 10.
    const bool ours = figures.size() >= 10;
    const auto at = [&figures](int i) { return i < figures.size() ? figures[i].toDouble() : -1.0; };
    *run = {at(0), at(1), at(3), at(4), ours ? at(5) : -1, ours, ours ? at(6) : -1, ours ? at(7) : at(3),
            ours ? at(8) : at(5), ours ? at(9) : at(6)};
    return true;
}

struct Series
{
    std::vector<double> process, sinceMain, rss, hwm, sound, translation, rssLater, anon, file;
    int silent = 0; // runs whose lesson sound never started

    void add(const Run &run)
    {
        if (run.anon >= 0) {
            rssLater.push_back(run.rssLater);
            anon.push_back(run.anon);
            file.push_back(run.file);
        }
        process.push_back(run.process);
        sinceMain.push_back(run.sinceMain);
        rss.push_back(run.rss);
        hwm.push_back(run.hwm);
        if (run.translation >= 0)
            translation.push_back(run.translation);
        if (run.soundMeasured && run.sound >= 0)
            sound.push_back(run.sound);
        else if (run.soundMeasured)
            ++silent;
    }
};

void printSeries(const char *name, const Series &series)
{
    using BenchFigures::largest;
    using BenchFigures::median;
    std::printf("%s\n", name);
    std::printf("  from process start: median %6.1f ms, worst %6.1f ms (10 ms clock)\n", median(series.process),
                largest(series.process));
    std::printf("  from main:          median %6.1f ms, worst %6.1f ms\n", median(series.sinceMain),
                largest(series.sinceMain));
    if (!series.sound.empty() || series.silent > 0) {
        if (!series.sound.empty())
            std::printf("  to the lesson sound: median %6.1f ms, worst %6.1f ms from process start\n",
                        median(series.sound), largest(series.sound));
        if (series.silent > 0)
            std::printf("  the lesson sound did not start in %d runs\n", series.silent);
    }
    if (!series.translation.empty())
        std::printf("  Qt's Chinese translation loaded in: median %6.3f ms, worst %6.3f ms\n",
                    median(series.translation), largest(series.translation));
    std::printf("  resident memory:    VmRSS median %5.1f MB, VmHWM median %5.1f MB, worst %5.1f MB%s\n",
                median(series.rss), median(series.hwm), largest(series.hwm),
                series.sound.empty() ? "" : " (lesson sound started)");
    if (!series.anon.empty())
        std::printf("  %s VmRSS median %5.1f MB, worst %5.1f MB; of it anonymous median %5.1f MB, file-backed median "
                    "%5.1f MB\n",
                    series.sound.empty() ? "at its end:" : "after 3 s of the lesson playing:", median(series.rssLater),
                    largest(series.rssLater), median(series.anon), median(series.file));
}

} // namespace

int main(int argc, char **argv)
{
    if (argc > 1 && qstrcmp(argv[1], "--measure") == 0)
        return measure(argc, argv);
    if (argc > 2 && qstrcmp(argv[1], "--loader-wait") == 0)
        return loaderWait(qstrcmp(argv[2], "whole") == 0);

    QCoreApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    int rounds = DefaultRounds;
    const qsizetype roundsAt = args.indexOf(QStringLiteral("--rounds"));
    if (roundsAt >= 0 && roundsAt + 1 < args.size()) {
        rounds = std::max(1, args[roundsAt + 1].toInt());
        args.remove(roundsAt, 2);
    }
    const QString folder = BenchFigures::programFolder(!args.isEmpty() ? args.first() : QString());
    if (folder.isEmpty()) {
        std::fprintf(stderr, "usage: bench_startup [--rounds N] <program folder> (or QUORLEN_HOME)\n");
        return 2;
    }
    const QString baseline = QCoreApplication::applicationDirPath() + QStringLiteral("/bench_startup_baseline");
    if (!QFileInfo(baseline).isExecutable()) {
        std::fprintf(stderr, "the baseline program %s is missing\n", qPrintable(baseline));
        return 2;
    }

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    if (!env.contains(QStringLiteral("QUORLEN_MEDIA_OUTPUT")))
        env.insert(QStringLiteral("QUORLEN_MEDIA_OUTPUT"), QStringLiteral("null"));

    // The program and the baseline take turns, so a busy spell of the machine falls on both.
    Series program;
    Series least;
    for (int round = 0; round < rounds; ++round) {
        QTemporaryDir copy;
        if (!copy.isValid() || !copyFolder(folder, copy.path())) {
            std::fprintf(stderr, "cannot copy %s\n", qPrintable(folder));
            return 1;
        }
        QProcessEnvironment programEnv = env;
        programEnv.insert(QStringLiteral("QUORLEN_HOME"), copy.path());
        Run run;
        if (!runOnce(QCoreApplication::applicationFilePath(), {QStringLiteral("--measure")}, programEnv, &run))
            return 1;
        program.add(run);
        if (!runOnce(baseline, {}, env, &run))
            return 1;
        least.add(run);
    }
    std::printf("start-up to the first sentence shown, %d runs each on %s (media output %s):\n", rounds,
                qPrintable(folder), qPrintable(env.value(QStringLiteral("QUORLEN_MEDIA_OUTPUT"))));
    printSeries("the program, demo lesson open:", program);
    printSeries("baseline (Qt Widgets, libmpv and GStreamer started, one label shown):", least);
    using BenchFigures::median;
    const auto ratio = [](double of, double to) { return to > 0 ? of / to : 0.0; };
    std::printf("ratio of the medians from process start: %.2f\n", ratio(median(program.process), median(least.process)));
    std::printf("ratio of the medians from main: %.2f\n", ratio(median(program.sinceMain), median(least.sinceMain)));
    if (!program.sound.empty())
        std::printf("the lesson sound against the baseline's window (medians from process start): %.2f\n",
                    ratio(median(program.sound), median(least.process)));

    std::vector<double> waitParts, loadParts, waitWhole, loadWhole;
    for (int round = 0; round < rounds; ++round) {
        if (!runLoaderWait(false, &waitParts, &loadParts) || !runLoaderWait(true, &waitWhole, &loadWhole)) {
            std::fprintf(stderr, "the loader-wait run failed\n");
            return 1;
        }
    }
    using BenchFigures::largest;
    std::printf("a thread start while the media library loads, longest wait, %d runs each:\n", rounds);
    std::printf("  as the program loads it:  median %6.2f ms, worst %6.2f ms (the load: median %6.1f ms)\n",
                median(waitParts), largest(waitParts), median(loadParts));
    std::printf("  in one piece:             median %6.2f ms, worst %6.2f ms (the load: median %6.1f ms)\n",
                median(waitWhole), largest(waitWhole), median(loadWhole));
    std::printf("ratio of the medians of the longest wait: %.3f\n", ratio(median(waitParts), median(waitWhole)));
    return 0;
}
