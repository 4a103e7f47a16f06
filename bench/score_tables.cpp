// Score tables: what opening "单项测试成绩" costs over a study list of 1,000 lessons (the
// window built, its table laid out and painted), and what one recording costs (the score
// appended, the list saved atomically, the rows and bars redrawn and painted). On a copy of
// a program folder, offscreen.
//
//     bench_score_tables [program folder] [rounds]   (default: $QUORLEN_HOME, 20)
#include "bench_figures.h"
#include "app/form1.h"
#include "data/record_fields.h"
#include "data/study_list.h"
#include "data/study_list_record.h"
#include "data/study_mode.h"
#include "lesson/lesson_view.h"
#include "playback/playback.h"
#include "scores/score_window.h"
#include "scores/scores.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QTableView>

#include <cstdio>
#include <vector>

namespace {

constexpr int Lessons = 1000;

void print(const char *what, const std::vector<double> &ms)
{
    std::printf("  %-52s %4zu runs, median %6.2f ms, worst %6.2f ms\n", what, ms.size(), BenchFigures::median(ms),
                BenchFigures::largest(ms));
}

} // namespace

int main(int argc, char **argv)
{
    BenchFigures::offscreenByDefault();
    QApplication app(argc, argv);
    const QString given = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    const int rounds = BenchFigures::countArgument(argc, argv, 2, 20);
    QTemporaryDir copy;
    if (!BenchFigures::useProgramCopy(given, copy, "bench_score_tables <program folder> [rounds] (or QUORLEN_HOME)"))
        return 2;

    Form1 window;
    BenchFigures::startWindow(window);
    window.playback().ReadTimer.setEnabled(false);
    window.playback().VoicePause();

    // The open lesson's book given 1,000 lessons, each with a few dictation scores; the
    // open lesson keeps its record (the first).
    StudyList &list = window.StudyListText;
    const QString current = list.record(list.find(window.Label1(13).text()));
    QString text = QStringLiteral("*") + current + QStringLiteral("*");
    for (int k = 2; k <= Lessons; ++k)
        text += RecordFields::withField(StudyListRecord::create(QStringLiteral("第%1课 练习").arg(k)),
                                        StudyListRecord::DictationScores, QStringLiteral("$085$090$100$070$"))
                + QStringLiteral("*");
    list = StudyList::parse(text);
    window.lesson().BookLessonCountLabel = Lessons;
    window.LessonIndex = 1;
    window.setMode(StudyMode::WordOrderDictation);

    std::vector<double> open, recording;
    for (int round = 0; round < rounds; ++round) {
        QElapsedTimer timer;
        timer.start();
        window.scores().ShowResults();
        ScoreWindow *scores = window.scores().form25();
        scores->repaint();
        scores->table->viewport()->repaint();
        open.push_back(timer.nsecsElapsed() / 1e6);
        delete scores;
        QCoreApplication::processEvents();
    }
    window.scores().ShowResults();
    ScoreWindow *scores = window.scores().form25();
    scores->repaint();
    window.Label1(306).setText(QStringLiteral("085"));
    for (int round = 0; round < rounds; ++round) {
        QElapsedTimer timer;
        timer.start();
        window.scores().wd2();
        scores->table->viewport()->repaint();
        recording.push_back(timer.nsecsElapsed() / 1e6);
    }
    // The save alone, for comparison: the part of a recording that is the disk's.
    std::vector<double> save;
    for (int round = 0; round < rounds; ++round) {
        QElapsedTimer timer;
        timer.start();
        list.saveForBook(window.StudyListBook);
        save.push_back(timer.nsecsElapsed() / 1e6);
    }
    std::printf("score tables over %d lessons, %d rounds (%s):\n", Lessons, rounds,
                qPrintable(BenchFigures::programFolder(given)));
    print("open \"单项测试成绩\" (built, laid out, painted)", open);
    print("one recording (append, atomic save, rows, bars, paint)", recording);
    print("  of which the atomic save of the list alone", save);
    ProgramFolder::setRoot(QString());
    return 0;
}
