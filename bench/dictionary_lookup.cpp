// Dictionary look-up: the time of one look-up in the shipped word dictionary, by the
// look-up rule (first match, letter case ignored) and by the card's lemmatiser.
//
//     bench_dictionary_lookup [program folder]   (default: $QUORLEN_HOME)
//
// Every headword of the dictionary is looked up in capitals, and as many made-up misses,
// in several rounds: the figures are of each word's fastest round (what the look-up costs
// without the machine's other work), the worst of all rounds shown beside them; the
// headwords once more in a shuffled order, as a lesson's words come, all of them once the
// text is packed. The load as the start-up makes it (until the first look-up can be
// answered, and until the packing behind it is done), and the reading, decoding and
// indexing in it, are shown apart.
#include "bench_figures.h"
#include "platform/file_io.h"
#include "platform/program_folder.h"
#include "platform/text_codec.h"
#include "words/lemmatiser.h"
#include "words/word_dictionary.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

#include <algorithm>
#include <cstdio>
#include <random>
#include <vector>

namespace {

constexpr int Rounds = 5;

double msSince(const QElapsedTimer &timer)
{
    return timer.nsecsElapsed() / 1e6;
}

void print(const char *what, const std::vector<double> &ms)
{
    std::printf("%-34s %8zu   median %8.4f ms   worst %8.4f ms\n", what, ms.size(), BenchFigures::median(ms),
                BenchFigures::largest(ms));
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QString folder = BenchFigures::programFolder(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString());
    if (folder.isEmpty()) {
        std::fprintf(stderr, "bench_dictionary_lookup <program folder> (or QUORLEN_HOME)\n");
        return 2;
    }
    ProgramFolder::setRoot(folder);

    // The file as the start-up hands it over: read, decoded and indexed on a helper thread
    // (the first use waits for it), then packed there; then its bytes and its decoding apart.
    const QString path = ProgramFolder::path(u"\\SETTING\\lib.dll");
    QElapsedTimer timer;
    timer.start();
    WordDictionaryText dictionary;
    dictionary.loadInBackground(path);
    dictionary.text();
    const double loadMs = msSince(timer);
    while (!dictionary.isPacked())
        QThread::msleep(1);
    const double packedMs = msSince(timer);
    timer.restart();
    const QByteArray bytes = FileIo::readWhole(path);
    const double readMs = msSince(timer);
    timer.restart();
    const QString decoded = TextCodec::decodeFileText(bytes);
    const double decodeMs = msSince(timer);

    // The headwords, cut from the text as the look-up rule sees them.
    QStringList headwords;
    const QString &text = dictionary.text();
    for (qsizetype at = text.indexOf(u'$'); at >= 0;) {
        const qsizetype next = text.indexOf(u'$', at + 1);
        const qsizetype open = text.indexOf(u'[', at + 1);
        if (open > at && (next < 0 || open < next))
            headwords << text.mid(at + 1, open - at - 1);
        at = next;
    }
    if (headwords.isEmpty()) {
        std::fprintf(stderr, "no entries in %s/SETTING/lib.dll\n", qPrintable(folder));
        return 2;
    }
    std::printf("dictionary: %lld entries, %lld characters; loaded (read, decoded, indexed) in %.1f ms, packed "
                "behind %.1f ms after the start\n",
                static_cast<long long>(headwords.size()), static_cast<long long>(text.size()), loadMs, packedMs);
    std::printf("  of its %lld bytes: read %.1f ms, decoded %.1f ms\n", static_cast<long long>(bytes.size()), readMs,
                decodeMs);

    {
        timer.restart();
        const WordDictionaryText again(decoded); // its packing behind ends with it
        again.prepareIndex();
        std::printf("index build: %.2f ms\n", msSince(timer));
    }

    const size_t n = size_t(headwords.size());
    std::vector<double> hits(n, 1e9), misses(n, 1e9), lemmas(n, 1e9);
    double worstOfAll = 0;
    qsizetype found = 0, overOneMs = 0, measured = 0;
    const auto keep = [&](double &best, double ms) {
        best = std::min(best, ms);
        worstOfAll = std::max(worstOfAll, ms);
        overOneMs += ms > 1.0;
        ++measured;
    };
    for (int round = 0; round < Rounds; ++round) {
        for (size_t i = 0; i < n; ++i) {
            const QString &word = headwords[qsizetype(i)];
            const QString upper = word.toUpper();
            timer.restart();
            found += dictionary.find(upper) > 0;
            keep(hits[i], msSince(timer));

            const QString missing = word + QStringLiteral("qzx");
            timer.restart();
            found += dictionary.find(missing) > 0;
            keep(misses[i], msSince(timer));

            const QString inflected = word + QStringLiteral("ing");
            timer.restart();
            for (const QString &candidate : Lemmatiser::candidates(inflected, Lemmatiser::Form::WordCard)) {
                if (dictionary.find(candidate))
                    break;
            }
            keep(lemmas[i], msSince(timer));
        }
    }
    // The same headwords in a shuffled order: each look-up then reads another part of the
    // text than the one before, as the words of a lesson do.
    std::vector<size_t> order(n);
    for (size_t i = 0; i < n; ++i)
        order[i] = i;
    std::mt19937 shuffle(20260101);
    std::shuffle(order.begin(), order.end(), shuffle);
    std::vector<double> scattered(n, 1e9);
    for (int round = 0; round < Rounds; ++round) {
        for (size_t i : order) {
            const QString upper = headwords[qsizetype(i)].toUpper();
            timer.restart();
            found += dictionary.find(upper) > 0;
            keep(scattered[i], msSince(timer));
        }
    }
    print("look-up of a headword", hits);
    print("  the same in a shuffled order", scattered);
    print("look-up of a missing word", misses);
    print("card lemmatiser (\"...ing\")", lemmas);
    std::printf("worst single look-up of all %d rounds: %.4f ms (%lld found); over 1 ms: %lld of %lld\n", Rounds,
                worstOfAll, static_cast<long long>(found), static_cast<long long>(overOneMs),
                static_cast<long long>(measured));

    // The whole-text search the index answers for, for comparison.
    std::vector<double> scans;
    for (qsizetype i = 0; i < headwords.size(); i += std::max<qsizetype>(1, headwords.size() / 200)) {
        timer.restart();
        found += text.indexOf(u'$' + headwords[i].toUpper() + u'[', 0, Qt::CaseInsensitive) >= 0;
        scans.push_back(msSince(timer));
    }
    print("whole-text search (no index)", scans);
    return 0;
}
