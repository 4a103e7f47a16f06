// Layout work: what opening a lesson, showing a sentence and resizing the window cost, in
// layout passes counted by the window and in time, on a copy of a program folder,
// offscreen.
//
//     bench_layout_work [program folder]     (default: $QUORLEN_HOME)
//
// Counted: full re-layouts of the window, layouts of the open lesson's full text, and
// flows of the word-browse row; each step runs Rounds times and the figures per step are
// printed with the median and worst time.
#include "bench_figures.h"
#include "app/form1.h"
#include "fulltext/fulltext.h"
#include "lesson/lesson_view.h"
#include "lesson/sentence_show.h"
#include "platform/program_folder.h"
#include "playback/playback.h"
#include "window/window_chrome.h"
#include "window/window_layout.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <cstdio>
#include <functional>
#include <vector>

namespace {

constexpr int Rounds = 9;

struct Work
{
    int relayouts = 0;
    int fullTextLayouts = 0;
    int browseRowFlows = 0;
};

Work counted(Form1 &window)
{
    const WindowLayout &layout = window.chrome().layout();
    return {layout.WinMaxRuns, window.fulltext().LayoutRuns, layout.BrowseRowFlows};
}

void measure(Form1 &window, const char *what, const std::function<void(int)> &step)
{
    std::vector<double> ms;
    Work first{};
    for (int round = 0; round < Rounds; ++round) {
        const Work before = counted(window);
        QElapsedTimer timer;
        timer.start();
        step(round);
        ms.push_back(timer.nsecsElapsed() / 1e6);
        const Work after = counted(window);
        if (round == 0)
            first = {after.relayouts - before.relayouts, after.fullTextLayouts - before.fullTextLayouts,
                     after.browseRowFlows - before.browseRowFlows};
        window.playback().VoicePause();
    }
    std::printf("  %-22s re-layouts %d, full-text layouts %d, word-browse row flows %d; "
                "median %.1f ms, worst %.1f ms\n",
                what, first.relayouts, first.fullTextLayouts, first.browseRowFlows, BenchFigures::median(ms),
                BenchFigures::largest(ms));
}

} // namespace

int main(int argc, char **argv)
{
    BenchFigures::offscreenByDefault();
    QApplication app(argc, argv);
    const QString given = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    const QString folder = BenchFigures::programFolder(given);
    QTemporaryDir copy;
    if (!BenchFigures::useProgramCopy(given, copy, "bench_layout_work <program folder> (or QUORLEN_HOME)"))
        return 2;

    Form1 window;
    BenchFigures::startWindow(window);
    if (window.BasicLabel.count() < 2) {
        std::fprintf(stderr, "the lesson has fewer than two sentences\n");
        return 1;
    }

    std::printf("layout work per step, %d rounds on %s:\n", Rounds, qPrintable(folder));
    measure(window, "opening the lesson", [&window](int) { window.lesson().msx(); });
    measure(window, "showing a sentence", [&window](int round) {
        window.setSentence(1 + round % 2);
        window.lesson().ShowCurrentSentence();
    });
    measure(window, "resizing the window", [&window](int round) {
        const int step = window.tw(600 * window.DpiRatio);
        window.resize(window.width() + (round % 2 ? -step : step), window.height());
        window.chrome().tnk();
    });
    ProgramFolder::setRoot(QString());
    return 0;
}
