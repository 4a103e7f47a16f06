// Sentence orders: what applying each of the six orders to the open lesson costs, the
// lesson made long by repeating its records, on a copy of a program folder, offscreen.
//
//     bench_sentence_orders [program folder] [sentences]   (default: $QUORLEN_HOME, 300)
//
// Timed per order, each as one turn of the event loop with its repaint and as the step
// alone: re-laying the rendered lesson in the order (LessonShowOrder, which lays it out in
// lesson order first, with the difficulty rows for orders 5 and 6; for lesson order the
// layout alone), and the whole re-render of the lesson in it (what the order menu runs).
#include "bench_figures.h"
#include "app/form1.h"
#include "fulltext/fulltext.h"
#include "fulltext/sentence_order_keys.h"
#include "lesson/lesson_view.h"
#include "platform/program_folder.h"
#include "playback/playback.h"

#include <QApplication>
#include <QTemporaryDir>

#include <cstdio>
#include <functional>
#include <vector>

namespace {

constexpr int Rounds = 5;

// One turn of the event loop: the step, then the events it posted until the loop is idle
// (the repaint among them), as a choice in the order menu runs; `alone` gets the step.
void timed(Form1 &window, const std::function<void()> &step, std::vector<double> &ms, std::vector<double> &alone)
{
    BenchFigures::timeTurn(step, ms, alone);
    window.playback().VoicePause();
    QCoreApplication::processEvents();
}

} // namespace

int main(int argc, char **argv)
{
    BenchFigures::offscreenByDefault();
    QApplication app(argc, argv);
    const int sentences = BenchFigures::countArgument(argc, argv, 2, 300);
    const QString given = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    const QString folder = BenchFigures::programFolder(given);
    QTemporaryDir copy;
    if (!BenchFigures::useProgramCopy(given, copy, "bench_sentence_orders <program folder> [sentences] (or QUORLEN_HOME)"))
        return 2;

    Form1 window;
    BenchFigures::startWindow(window);
    if (!BenchFigures::makeLessonLong(window, sentences))
        return 1;
    window.playback().VoicePause();

    std::printf("applying a sentence order to a lesson of %d sentences, %d rounds on %s:\n", window.SenCountLabel,
                Rounds, qPrintable(folder));
    FullText &text = window.fulltext();
    for (int om = SentenceOrder::LessonOrder; om <= SentenceOrder::ByDifficultyReversed; ++om) {
        window.Slots.setTM(Slot::SentenceOrder, QString::number(SentenceOrder::menuItemOfOrder(om)));
        std::vector<double> apply, render, applyAlone, renderAlone;
        for (int round = 0; round < Rounds; ++round) {
            timed(window, [&] {
                // A sorted order re-lays the lesson from lesson order itself; lesson order
                // is that layout alone.
                if (om == SentenceOrder::LessonOrder)
                    text.layoutLesson();
                if (om >= SentenceOrder::ByDifficulty)
                    text.ListOrder();
                text.om = om;
                text.LessonShowOrder();
            }, apply, applyAlone);
            timed(window, [&] { window.LoadData(); }, render, renderAlone);
        }
        using BenchFigures::largest;
        using BenchFigures::median;
        std::printf("  order %d: re-laid in order median %.1f ms (worst %.1f; the step alone %.1f / %.1f), whole "
                    "re-render median %.1f ms (worst %.1f; the step alone %.1f / %.1f)\n",
                    om, median(apply), largest(apply), median(applyAlone), largest(applyAlone), median(render),
                    largest(render), median(renderAlone), largest(renderAlone));
    }
    ProgramFolder::setRoot(QString());
    return 0;
}
