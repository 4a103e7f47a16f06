// Lesson statistics speed: a generated book of 100 lessons of 30 sentences joined and counted
// against level lists of the shipped lists' sizes.
#include "bench_figures.h"
#include "data/word_lists.h"
#include "platform/file_io.h"
#include "platform/program_folder.h"
#include "scores/statistics_book.h"
#include "scores/statistics_pass.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <cstdio>
#include <functional>
#include <vector>

namespace {

// Writes a generated book into a temporary program folder, then times the counting of it in rounds
// over the same files. A round builds the level sets from the word lists and joins the lesson
// files into one text; the pass needs both results, so it comes last. Texts and lists follow from
// fixed numbers alone, so every run of the program counts the same words. The exit code tells
// whether the sentence count came out right.
constexpr int Lessons = 100;
constexpr int Sentences = 30;
constexpr int Rounds = 10;
const QString Book = QStringLiteral("基准课本");

QString word(int n) { return QStringLiteral("word%1").arg(n); }

// A list of `count` words from `first` on, every `step`-th, as "$word$" lines.
QString list(int first, int count, int step)
{
    // With a step above 1 a list leaves gaps, so some lesson words miss it: list(500, 4000, 2)
    // runs from word500 to word8498 in even numbers only.
    QString text;
    for (int i = 0; i < count; ++i)
        text += u'$' + word(first + i * step) + QStringLiteral("$\r\n");
    return text;
}

// Sizes near those of the shipped lists: frequency lists of 700 to 7000 words, exam lists of
// 1600 to 7500.
WordLists levelLists()
{
    WordLists lists;
    const int frequency[5] = {7000, 4000, 2000, 1200, 700};
    for (int i = 0; i < 5; ++i)
        lists.WordLevel[size_t(i)] = list(i * 500, frequency[i], 2);
    const int exam[7] = {1600, 3800, 3800, 5400, 5000, 6900, 7500};
    for (int i = 0; i < 7; ++i)
        lists.WordSort[size_t(i)] = list(i * 300, exam[i], 3);
    // This list gets repeated entries: the appended words are the even numbers 2000 to 3398, and
    // the 233 of them that divide by 3 are in it already.
    lists.WordSort[1] += lists.WordLevel[4];
    return lists;
}

// Lesson n: sentences of ten word tokens drawn unevenly from 12000 headwords, with times.
QString lessonText(int n)
{
    QString text = QStringLiteral("*");
    // The seed depends on the lesson number alone and wraps at 32 bits by unsigned arithmetic, so
    // a lesson has the same text in every run.
    quint32 seed = quint32(n) * 2654435761u;
    for (int s = 0; s < Sentences; ++s) {
        QString english = QStringLiteral("^");
        for (int w = 0; w < 10; ++w) {
            seed = seed * 1664525u + 1013904223u;
            const int pick = int((seed >> 8) % 12000);
            // Squaring favours low numbers: a pick of 6000 gives word3000, so half of the picks
            // fall in the first quarter. The largest square, 11999 * 11999, still fits an int.
            const int index = (pick * pick) / 12000; // more of the common words
            const QString headword = word(index);
            // The first word is in capitals while its headword stays in small letters, so the two
            // forms differ once a sentence.
            english += (w == 0 ? headword.toUpper() : headword) + u'$' + headword + QStringLiteral("$$$$$^ ^");
        }
        english += QStringLiteral(".^");
        const double start = s * 3.0;
        text += english + QStringLiteral("#中文句子#") + QString::number(start) + u'#' + QString::number(start + 2.5)
                + QStringLiteral("##############*");
    }
    return text;
}


} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir tmp;
    if (!tmp.isValid()) {
        std::fprintf(stderr, "no temporary folder\n");
        return 1;
    }
    ProgramFolder::setRoot(tmp.path());
    for (int n = 1; n <= Lessons; ++n) {
        const QString path = ProgramPath(u"\\Book").add(Book).add(QString::number(n), u".dat").prepare().path;
        if (!FileIo::writeRtfText(path, lessonText(n))) {
            std::fprintf(stderr, "lesson %d not written\n", n);
            return 1;
        }
    }
    const WordLists lists = levelLists();

    BenchFigures::Timings build, join, pass, whole;
    StatisticsFigures last;
    for (int round = 0; round < Rounds; ++round) {
        QElapsedTimer all;
        all.start();
        StatisticsLevels levels;
        build.measure([&] { levels = StatisticsLevels(lists); });
        QString text;
        join.measure([&] { text = StatisticsBook::join(Book, Lessons); });
        // Starting from zeros keeps one round's counts out of the next.
        pass.measure([&] { last = StatisticsPass::run(text, levels, StatisticsFigures::zeros(), Book); });
        whole.ms.push_back(all.nsecsElapsed() / 1e6);
    }

    std::printf("book of %d lessons x %d sentences: %s words, %s distinct, %s sentences; %d rounds\n", Lessons,
                Sentences, qPrintable(last.values[StatisticsFigures::Words]),
                qPrintable(last.values[StatisticsFigures::Distinct]),
                qPrintable(last.values[StatisticsFigures::Sentences]), Rounds);
    std::printf("%-26s %10s %10s\n", "step", "median ms", "worst ms");
    const std::pair<const char *, const BenchFigures::Timings *> rows[] = {
        {"level sets (once a run)", &build}, {"join of the lesson files", &join},
        {"both passes", &pass}, {"all three", &whole}};
    for (const auto &[name, figures] : rows)
        std::printf("%-26s %10.3f %10.3f\n", name, figures->median(), figures->worst());
    // Only the last round is checked: 100 lessons of 30 sentences must give the text "3000",
    // otherwise the exit code is 1.
    return last.values[StatisticsFigures::Sentences] == QString::number(Lessons * Sentences) ? 0 : 1;
}
