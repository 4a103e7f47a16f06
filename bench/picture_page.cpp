// Point-reading page: what opening a long picture-book lesson costs from the tree click to
// its page, what fitting the page to a new window size costs, and what measuring the six
// zoom candidates by their file headers costs; on a copy of a program folder with the demo
// picture book, offscreen. Each figure is printed with its bound.
//
//     bench_picture_page [program folder] [sentences]   (default: $QUORLEN_HOME, 40)
#include "bench_figures.h"
#include "app/form1.h"
#include "lesson/lesson_opener.h"
#include "lesson/lesson_view.h"
#include "library/book_tree_model.h"
#include "platform/program_folder.h"
#include "playback/playback.h"
#include "reference/picture_page_rules.h"
#include "reference/reference.h"

#include <QApplication>
#include <QImageReader>

#include <cstdio>

namespace {

constexpr int Rounds = 11;
const QString PictureBook = QStringLiteral("小学英语看图说话");

void report(const char *what, const BenchFigures::Timings &t, double bound)
{
    std::printf("  %-44s median %6.2f ms, worst %6.2f ms (bound %.0f ms: %s)\n", what, t.median(), t.worst(), bound,
                t.median() < bound ? "met" : "MISSED");
}

} // namespace

int main(int argc, char **argv)
{
    BenchFigures::offscreenByDefault();
    QApplication app(argc, argv);
    const int sentences = BenchFigures::countArgument(argc, argv, 2, 40);
    const QString given = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    QTemporaryDir copy;
    if (!BenchFigures::useProgramCopy(given, copy, "bench_picture_page <program folder> [sentences] (or QUORLEN_HOME)"))
        return 2;

    Form1 window;
    BenchFigures::startWindow(window);
    window.resize(1200, 800);
    int lessonNode = 0;
    for (int n = 1; n <= window.bookTree().count(); ++n)
        if (window.bookTree().text(n) == PictureBook)
            lessonNode = n + 1;
    if (lessonNode == 0) {
        std::fprintf(stderr, "the program folder has no book %s\n", qPrintable(PictureBook));
        return 1;
    }
    window.TreeView1_NodeClick(lessonNode);
    if (!BenchFigures::makeLessonLong(window, sentences))
        return 1;
    window.playback().VoicePause();
    std::printf("picture page of a lesson of %d sentences (%d word labels), %d rounds on %s:\n", window.SenCountLabel,
                window.lesson().opener().AllWordCount, Rounds, qPrintable(BenchFigures::programFolder(given)));

    BenchFigures::Timings open, resize, measure;
    for (int round = 0; round < Rounds; ++round) {
        open.measure([&] { window.TreeView1_NodeClick(lessonNode); });
        window.playback().VoicePause();
    }
    report("tree click to page", open, 150);
    for (int round = 0; round < Rounds; ++round) {
        window.resize(round % 2 ? QSize(1200, 800) : QSize(820, 600));
        resize.measure([&] { window.reference().SetPictureSize(); });
    }
    report("fitting the page to a new size", resize, 60);
    for (int round = 0; round < Rounds; ++round) {
        measure.measure([&] {
            for (const QString &step : PicturePage::zoomSteps()) {
                const ResolvedPath file = ProgramPath(PicturePage::pictureFile(step, window.LessonIndex)).find();
                QImageReader(file.path).size();
            }
        });
    }
    report("six candidates measured by their headers", measure, 5);
    return 0;
}
