// Word windows: the new-word selector's list of a 200-sentence lesson holding over a
// thousand headwords (the level sets built once, then each list by stars and by grade,
// check list filled), the word progress window's three lists over 20,000 word study
// records, and one study click on its not-mastered list. On a copy of a program folder
// (its dictionary and level lists; made-up words and lists of the shipped size where the
// folder has too few), offscreen.
//
//     bench_word_windows [program folder] [rounds]   (default: $QUORLEN_HOME, 9)
#include "bench_figures.h"
#include "platform/program_folder.h"
#include "app/form1.h"
#include "data/lesson_file.h"
#include "data/shown_records.h"
#include "lesson/lesson_view.h"
#include "playback/playback.h"
#include "words/level_lookup.h"
#include "words/selector_list.h"
#include "words/selector_window.h"
#include "words/word_progress_window.h"
#include "words/words.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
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

// A vocabulary of made-up words ("bwaa", "bwab", ...), for a folder whose dictionary or
// level lists are too small to measure with.
QStringList madeUpWords(int count)
{
    QStringList words;
    for (int i = 0; i < count; ++i) {
        QString w = QStringLiteral("bw");
        for (int n = i, k = 0; k < 3; ++k, n /= 26)
            w += QChar(u'a' + n % 26);
        words << w;
    }
    return words;
}

// Level lists of the shipped size (14,000 words over five frequency lists and seven grade
// lists) written into the program folder when it has hardly any.
void ensureLevelLists(const QStringList &vocabulary)
{
    qint64 held = 0;
    for (const QString &name : {QStringLiteral("1"), QStringLiteral("5"), QStringLiteral("S1"), QStringLiteral("S7")})
        held += QFileInfo(ProgramFolder::path(QStringLiteral("\\SETTING\\Level\\") + name + QStringLiteral(".dat"))).size();
    if (held > 20000)
        return;
    std::printf("note: the folder has no level lists of real size; lists of 14,000 made-up words are used\n");
    QStringList level[5], grade[7];
    for (qsizetype i = 0; i < vocabulary.size(); ++i) {
        level[i % 5] << vocabulary[i];
        grade[i % 7] << vocabulary[i];
    }
    const auto write = [](const QString &name, const QStringList &words) {
        const ResolvedPath path = ProgramPath(u"\\SETTING\\Level").add(name, u".dat").prepare();
        QFile file(path.path);
        if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            file.write((u'$' + words.join(QStringLiteral("$$")) + u'$').toLatin1());
    };
    for (int n = 0; n < 5; ++n)
        write(QString::number(n + 1), level[n]);
    for (int n = 0; n < 7; ++n)
        write(QStringLiteral("S%1").arg(n + 1), grade[n]);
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
    BenchFigures::offscreenByDefault();
    QApplication app(argc, argv);
    const QString given = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    const int rounds = BenchFigures::countArgument(argc, argv, 2, 9);
    QTemporaryDir copy;
    if (!BenchFigures::useProgramCopy(given, copy, "bench_word_windows <program folder> [rounds] (or QUORLEN_HOME)"))
        return 2;

    const QStringList vocabulary = madeUpWords(14000);
    ensureLevelLists(vocabulary);
    Form1 window;
    BenchFigures::startWindow(window);
    window.playback().VoicePause();
    Words &words = window.words();

    // --- The selector's list ------------------------------------------------------------
    QStringList dictionaryWords = headwords(words.WordData.text(), Sentences * WordsPerSentence);
    if (dictionaryWords.size() < Sentences * WordsPerSentence) {
        std::printf("note: the dictionary has only %lld headwords; the lesson's words are made up\n",
                    qint64(dictionaryWords.size()));
        dictionaryWords = vocabulary.mid(0, Sentences * WordsPerSentence);
    }
    const QString lesson = lessonOf(dictionaryWords);
    // The selector lists the shown records.
    window.BasicLabel = ShownRecords(LessonFile::split(lesson));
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
            clicks.push_back(timed([&] { progress->List_MouseUp(progress->List1, pointer); }));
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
