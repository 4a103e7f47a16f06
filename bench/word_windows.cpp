// Word windows: the new-word selector's list of a 200-sentence lesson holding over a
// thousand headwords (the level sets built once, then each list by stars and by grade,
// check list filled), the word progress window's three lists over 20,000 word study
// records, and one study click on its not-mastered list. On a copy of a program folder
// (its dictionary and level lists), offscreen.
//
//     bench_word_windows [program folder] [rounds]   (default: $QUORLEN_HOME, 9)
#include "bench_figures.h"
#include "app/form1.h"
#include "lesson/lesson_view.h"
#include "playback/playback.h"
#include "words/level_lookup.h"
#include "words/selector_list.h"
#include "words/selector_window.h"
#include "words/word_progress_window.h"
#include "words/words.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QListWidget>
#include <QTemporaryDir>

#include <cstdio>
#include <vector>

namespace {

constexpr int Sentences = 200;
constexpr int WordsPerSentence = 7;
constexpr int Records = 20000;

void print(const char *what, const std::vector<double> &ms)
{
    std::printf("  %-58s %4zu runs, median %7.2f ms, worst %7.2f ms\n", what, ms.size(), BenchFigures::median(ms),
                BenchFigures::largest(ms));
}

template <typename Work>
double timed(Work work)
{
    QElapsedTimer timer;
    timer.start();
    work();
    return timer.nsecsElapsed() / 1e6;
}

// The headwords of the dictionary text, in its order.
QStringList headwords(const QString &dictionary, int wanted)
{
    QStringList words;
    for (const QStringView entry : QStringView(dictionary).split(u'$', Qt::SkipEmptyParts)) {
        const qsizetype bracket = entry.indexOf(u'[');
        if (bracket > 0)
            words << entry.left(bracket).toString();
        if (words.size() >= wanted)
            break;
    }
    return words;
}

// A lesson of `Sentences` records whose word tokens cycle through `words`, every third
// one marked.
QString lessonOf(const QStringList &words)
{
    QStringList records;
    int n = 0;
    for (int s = 0; s < Sentences; ++s) {
        QString english = QStringLiteral("^");
        for (int k = 0; k < WordsPerSentence; ++k, ++n) {
            const QString &w = words.at(n % words.size());
            english += w + u'$' + w + (n % 3 == 0 ? QStringLiteral("$◆$$$$^ ^") : QStringLiteral("$$$$$^ ^"));
        }
        records << english + QStringLiteral(".^#中文#1#2#############");
    }
    return u'*' + records.join(u'*') + u'*';
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QString given = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    const int rounds = argc > 2 ? std::max(1, QString::fromLocal8Bit(argv[2]).toInt()) : 9;
    QTemporaryDir copy;
    if (!BenchFigures::useProgramCopy(given, copy, "bench_word_windows <program folder> [rounds] (or QUORLEN_HOME)"))
        return 2;

    Form1 window;
    BenchFigures::startWindow(window);
    window.playback().VoicePause();
    Words &words = window.words();

    // --- The selector's list ------------------------------------------------------------
    const QStringList dictionaryWords = headwords(words.WordData.text(), 1200);
    if (dictionaryWords.size() < 1000)
        std::printf("note: the dictionary has only %lld headwords; use a folder with the full dictionary\n",
                    qint64(dictionaryWords.size()));
    const QString lesson = lessonOf(dictionaryWords);
    window.lesson().LessonData = lesson;
    std::printf("word windows, %d rounds\n", rounds);
    std::printf("  selector: a lesson of %d sentences, %lld distinct headwords\n", Sentences,
                qint64(std::min<qsizetype>(dictionaryWords.size(), Sentences * WordsPerSentence)));
    print("level sets built from the level lists (once a run)", {timed([&] { words.foldedLevels(); })});

    std::vector<double> byStars, byGrade, stars, grade;
    const WordLevels::FoldedLists &sets = words.foldedLevels();
    for (int round = 0; round < rounds; ++round) {
        byStars.push_back(timed([&] { SelectorList::build(lesson, sets, SelectorList::Grouping::Frequency); }));
        byGrade.push_back(timed([&] { SelectorList::build(lesson, sets, SelectorList::Grouping::Grade); }));
    }
    words.showForm18();
    Form18 *selector = words.form18();
    for (int round = 0; round < rounds; ++round) {
        stars.push_back(timed([&] { selector->Time1(); }));
        grade.push_back(timed([&] { selector->Time2(); }));
    }
    print("list rule by stars (SelectorList::build)", byStars);
    print("list rule by grade", byGrade);
    print("Time1: list by stars into the check list (goal < 100 ms)", stars);
    print("Time2: list by grade into the check list (goal < 100 ms)", grade);
    selector->close();

    // --- The word progress window -------------------------------------------------------
    QString tally = QStringLiteral("*");
    for (int i = 0; i < Records; ++i)
        tally += QStringLiteral("word%1$%2$%3$rckyrm\\1$$$$*").arg(i).arg(i % 25).arg(i % 4 ? QStringLiteral("◆") : QString());
    window.tallies.WordStudyData = tally;
    std::vector<double> opened, reloaded, clicks;
    for (int round = 0; round < rounds; ++round) {
        opened.push_back(timed([&] { words.showForm21(); }));
        Form21 *progress = words.form21();
        reloaded.push_back(timed([&] { progress->reloadLists(); }));
        const QPoint pointer = progress->List1->viewport()->mapToGlobal(QPoint(40, 5));
        for (int i = 0; i < 50; ++i) {
            progress->List1->setCurrentRow((round * 50 + i) % progress->List1->count());
            clicks.push_back(timed([&] { progress->List_MouseUp(progress->List1, pointer, false); }));
        }
        progress->ExitCommand_Click();
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    std::printf("  word progress: %d records, %d learned\n", Records, Records * 3 / 4);
    print("opening \"生词学习进度\" (load and lists, goal < 200 ms)", opened);
    print("LoadCurrentList again after clearing the lists", reloaded);
    print("a study click on the not-mastered list (goal < 5 ms)", clicks);
    return 0;
}
