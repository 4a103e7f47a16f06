// Full-text layout: what laying a long lesson out in the full text costs, at its opening and
// after a resize, and whether re-opening a lesson of the same size makes new labels; the
// lesson made long by repeating its records, on a copy of a program folder, offscreen.
//
//     bench_fulltext_layout [program folder] [sentences]   (default: $QUORLEN_HOME, 200)
#include "bench_figures.h"
#include "app/form1.h"
#include "fulltext/fulltext.h"
#include "lesson/lesson_opener.h"
#include "lesson/lesson_rows.h"
#include "lesson/lesson_view.h"
#include "lesson/study_panels.h"
#include "platform/program_folder.h"
#include "playback/playback.h"
#include "window/window_chrome.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QTemporaryDir>

#include <cstdio>
#include <functional>
#include <vector>

namespace {

constexpr int Rounds = 11;

void measure(Form1 &window, const char *what, const std::function<void(int)> &step)
{
    std::vector<double> ms;
    for (int round = 0; round < Rounds; ++round) {
        QElapsedTimer timer;
        timer.start();
        step(round);
        ms.push_back(timer.nsecsElapsed() / 1e6);
        window.playback().VoicePause();
    }
    std::printf("  %-42s median %6.1f ms, worst %6.1f ms\n", what, BenchFigures::median(ms), BenchFigures::largest(ms));
}

// Labels that exist under the full text's content picture.
int labelsMade(Form1 &window)
{
    const QList<QLabel *> labels = window.lesson().panels().AllWordMainPicture->findChildren<QLabel *>();
    return static_cast<int>(labels.size());
}

} // namespace

int main(int argc, char **argv)
{
    BenchFigures::offscreenByDefault();
    QApplication app(argc, argv);
    const int sentences = BenchFigures::countArgument(argc, argv, 2, 200);
    const QString given = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    QTemporaryDir copy;
    if (!BenchFigures::useProgramCopy(given, copy, "bench_fulltext_layout <program folder> [sentences] (or QUORLEN_HOME)"))
        return 2;

    Form1 window;
    BenchFigures::startWindow(window);
    if (!BenchFigures::makeLessonLong(window, sentences))
        return 1;
    window.playback().VoicePause();
    FullText &text = window.fulltext();

    std::printf("full text of a lesson of %d sentences (%d word labels), %d rounds on %s:\n", window.SenCountLabel,
                window.lesson().opener().rows().AllWordTextLabel.UBound(), Rounds,
                qPrintable(BenchFigures::programFolder(given)));
    measure(window, "laying the full text out", [&text](int) { text.SetEnglishMode(); });
    measure(window, "every layout of the open lesson", [&text](int) { text.layoutLesson(); });
    measure(window, "resizing the window (whole re-layout)", [&window](int round) {
        const int step = window.tw(600 * window.DpiRatio);
        window.resize(window.width() + (round % 2 ? -step : step), window.height());
        window.chrome().tnk();
    });
    const int before = labelsMade(window);
    measure(window, "re-opening the lesson (LoadData)", [&window](int) { window.LoadData(); });
    std::printf("  labels under the full text: %d before re-opening it %d times, %d after\n", before, Rounds,
                labelsMade(window));
    ProgramFolder::setRoot(QString());
    return 0;
}
