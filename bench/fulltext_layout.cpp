// Full-text layout: what laying a long lesson out in the full text costs, at its opening and
// after a resize, and whether re-opening a lesson of the same size makes new labels; a
// colour preset and a font-size step against the re-opening; the lesson made long by
// repeating its records, on a copy of a program folder, offscreen.
//
//     bench_fulltext_layout [program folder] [sentences]   (default: $QUORLEN_HOME, 200)
#include "bench_figures.h"
#include "app/form1.h"
#include "fulltext/fulltext.h"
#include "lesson/lesson_opener.h"
#include "lesson/lesson_rows.h"
#include "lesson/lesson_view.h"
#include "lesson/study_panels.h"
#include "modes/form2.h"
#include "platform/program_folder.h"
#include "playback/playback.h"
#include "window/fulltext_fonts.h"
#include "window/window_chrome.h"

#include <QApplication>
#include <QLabel>
#include <QTemporaryDir>

#include <cstdio>
#include <functional>
#include <vector>

namespace {

constexpr int Rounds = 11;

// Each round is one turn of the program's event loop: the step, then the events it posted
// (layout requests, the repaint) until the loop is idle, as a click in the window would
// run. Printed: the whole turn, and of it the step alone. Returns the turn's median.
double measure(Form1 &window, const char *what, const std::function<void(int)> &step)
{
    std::vector<double> ms, alone;
    for (int round = 0; round < Rounds; ++round) {
        BenchFigures::timeTurn([&] { step(round); }, ms, alone);
        window.playback().VoicePause();
        QCoreApplication::processEvents();
    }
    std::printf("  %-42s median %6.1f ms, worst %6.1f ms (the step alone %.1f / %.1f)\n", what,
                BenchFigures::median(ms), BenchFigures::largest(ms), BenchFigures::median(alone),
                BenchFigures::largest(alone));
    return BenchFigures::median(ms);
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
    const double reopening = measure(window, "re-opening the lesson (LoadData)", [&window](int) { window.LoadData(); });
    std::printf("  labels under the full text: %d before re-opening it %d times, %d after\n", before, Rounds,
                labelsMade(window));

    // A colour preset reopens the lesson once; a size step lays it out in place. Both
    // against the reopening of this run.
    const double preset = measure(window, "a colour preset", [&window](int round) {
        window.form2().BackColorSet_Click(round % 3);
    });
    const int beforeSteps = labelsMade(window);
    const double sizeStep = measure(window, "a full-text size step", [&window](int round) {
        if (round % 2)
            FullTextFonts::AllSetFontBig(window);
        else
            FullTextFonts::AllSetFontSmall(window);
    });
    std::printf("  preset / reopening %.2f, size step / reopening %.2f; labels %d before the steps, %d after\n",
                preset / reopening, sizeStep / reopening, beforeSteps, labelsMade(window));
    ProgramFolder::setRoot(QString());
    return 0;
}
