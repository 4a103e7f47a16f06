// Layout work: what opening a lesson, showing a sentence and resizing the window cost, in
// layout passes counted by the window and in time, on a copy of a program folder,
// offscreen.
//
//     bench_layout_work [program folder]     (default: $QUORLEN_HOME)
//
// Counted: full re-layouts of the window, layouts of the open lesson's full text, and
// flows of the word-browse row; each step runs Rounds times and the figures per step are
// printed with the median and worst time. The sentence views' font work is set against
// the work it repeats: a font-size step on a 60-word sentence against one showing of that
// sentence, and a font choice against one opening of the lesson, as ratios of one run.
#include "bench_figures.h"
#include "app/form1.h"
#include "data/record_fields.h"
#include "data/sentence_record.h"
#include "lesson/sentence_split.h"
#include "lesson/study_panels.h"
#include "modes/form2.h"
#include "window/view_fonts.h"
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

// The median time of a step, in milliseconds.
double measure(Form1 &window, const char *what, const std::function<void(int)> &step)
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
    return BenchFigures::median(ms);
}

// The current sentence made 60 words long (its own words over again), in memory only.
void sixtyWords(Form1 &window)
{
    const QString record = window.BasicLabel.record(window.f);
    const QStringList own = SentenceSplit::tokens(RecordFields::field(record, SentenceRecord::English));
    QStringList tokens;
    while (!own.isEmpty() && tokens.size() < 60)
        tokens.append(own.at(tokens.size() % own.size()));
    const QString english = u'^' + tokens.join(u'^') + u'^';
    window.BasicLabel.setRecord(window.f, RecordFields::withField(record, SentenceRecord::English, english));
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

    // The sentence views' font work.
    window.setSentence(1);
    sixtyWords(window);
    window.lesson().ShowCurrentSentence();
    const int labels = window.lesson().panels().SenWordLabel.count();
    const double show = measure(window, "showing 60 words", [&window](int) { window.lesson().ShowCurrentSentence(); });
    const double step = measure(window, "font step, 60 words", [&window](int round) {
        if (round % 2)
            window.fonts().SenSetFontSmall();
        else
            window.fonts().SenSetFontBig();
    });
    const bool made = window.lesson().panels().SenWordLabel.count() != labels;
    const double open = measure(window, "opening the lesson", [&window](int) { window.LoadData(); });
    const double reset = measure(window, "font reset", [&window](int) { window.fonts().SenSize_Click(3); });
    std::printf("  font step / showing the sentence: %.2f (word labels made by the steps: %s)\n",
                show > 0 ? step / show : 0.0, made ? "some" : "none");
    std::printf("  font choice / opening the lesson: %.2f\n", open > 0 ? reset / open : 0.0);
    ProgramFolder::setRoot(QString());
    return 0;
}
