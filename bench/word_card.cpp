// Word card: what opening the card costs, from the press on a word of the sentence panel to
// the card painted (look-up, fill, text layout, placement and a synchronous paint), over
// every word of every sentence of the open lesson, laid out anew each time; then repeated
// clicks on the same word, which only move the card. On a copy of a program folder,
// offscreen.
//
//     bench_word_card [program folder] [rounds]   (default: $QUORLEN_HOME, 5)
#include "bench_figures.h"
#include "app/form1.h"
#include "lesson/lesson_view.h"
#include "lesson/sentence_show.h"
#include "lesson/study_panels.h"
#include "modes/form2.h"
#include "modes/mode_switch.h"
#include "playback/playback.h"
#include "wordcard/word_picture_form.h"
#include "words/words.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QTemporaryDir>
#include <QMouseEvent>

#include <cstdio>
#include <vector>

namespace {

// One click on `label` until the card has painted, in milliseconds.
double clickToPaint(Form1 &window, QLabel &label)
{
    QElapsedTimer timer;
    timer.start();
    const QPointF at = label.rect().center();
    const QPointF global = label.mapToGlobal(at);
    QMouseEvent press(QEvent::MouseButtonPress, at, global, Qt::LeftButton, Qt::LeftButton, {});
    QMouseEvent release(QEvent::MouseButtonRelease, at, global, Qt::LeftButton, Qt::NoButton, {});
    QApplication::sendEvent(&label, &press);
    QApplication::sendEvent(&label, &release);
    window.words().wordCard().repaint();
    return timer.nsecsElapsed() / 1e6;
}

void print(const char *what, const std::vector<double> &ms)
{
    std::printf("  %-44s %4zu clicks, median %6.2f ms, worst %6.2f ms\n", what, ms.size(), BenchFigures::median(ms),
                BenchFigures::largest(ms));
}

} // namespace

int main(int argc, char **argv)
{
    BenchFigures::offscreenByDefault();
    QApplication app(argc, argv);
    const QString given = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    const int rounds = BenchFigures::countArgument(argc, argv, 2, 5);
    QTemporaryDir copy;
    if (!BenchFigures::useProgramCopy(given, copy, "bench_word_card <program folder> [rounds] (or QUORLEN_HOME)"))
        return 2;

    Form1 window;
    BenchFigures::startWindow(window);
    window.playback().VoicePause();
    window.form2().modeSwitch().TabImage_Click(2);
    std::vector<double> fresh, repeated;
    for (int round = 0; round < rounds; ++round) {
        for (int sentence = 1; sentence <= window.SenCountLabel; ++sentence) {
            window.setSentence(sentence);
            window.lesson().ShowCurrentSentence();
            StudyPanels &panels = window.lesson().panels();
            for (int k = 1; k <= window.lesson().show().SenWordCount; ++k) {
                QLabel *label = panels.SenWordLabel.at(k);
                if (!label || label->cursor().shape() != Qt::PointingHandCursor)
                    continue;
                window.lesson().show().LastCardWord.clear();
                fresh.push_back(clickToPaint(window, *label));
                repeated.push_back(clickToPaint(window, *label));
                QCoreApplication::processEvents(); // the deferred refit and the word sound
            }
        }
    }
    window.playback().WordSoundStop();
    std::printf("word card of %s, %d rounds over lesson %d of %s:\n", qPrintable(BenchFigures::programFolder(given)),
                rounds, window.LessonIndex, qPrintable(window.CurrentBook));
    print("click to painted, laid out in full", fresh);
    print("click to painted, same word again (placement)", repeated);
    ProgramFolder::setRoot(QString());
    return 0;
}
