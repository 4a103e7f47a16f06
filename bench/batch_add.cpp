// Batch add: the sentence encoder over the shipped dictionary and phrase list.
//
//     bench_batch_add [program folder]   (default: $QUORLEN_HOME)
//
// The English of every lesson of the folder's books, repeated to 1,000 sentences, is
// encoded as the add-sentence dialog encodes it, in several rounds; each round's time for
// all 1,000 and each sentence's fastest time are printed as median and worst. The first
// round includes building the two look-up indexes, as the first sentence after start-up
// does.
#include "bench_figures.h"
#include "data/lesson_file.h"
#include "platform/file_io.h"
#include "platform/program_folder.h"
#include "selfbuilt/sentence_encoder.h"
#include "words/word_dictionary.h"

#include <QCoreApplication>
#include <QDirIterator>
#include <QElapsedTimer>

#include <cstdio>
#include <vector>

namespace {

constexpr int Sentences = 1000;
constexpr int Rounds = 7;

// The English as typed of a lesson record: its field 1 without the token structure.
QString typedEnglish(const QString &record)
{
    QString plain;
    for (const QString &piece : record.section(u'#', 0, 0).split(u'^'))
        plain += piece.contains(u'$') ? piece.section(u'$', 0, 0) : piece;
    return plain;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QString folder = BenchFigures::programFolder(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString());
    if (folder.isEmpty()) {
        std::fprintf(stderr, "bench_batch_add <program folder> (or QUORLEN_HOME)\n");
        return 2;
    }
    ProgramFolder::setRoot(folder);
    const WordDictionaryText dictionary(FileIo::readText(ProgramFolder::path(u"\\SETTING\\lib.dll")));
    const WordDictionaryText phrases(FileIo::readText(ProgramFolder::path(u"\\SETTING\\wg.dll")));

    QStringList english;
    QDirIterator it(folder + QStringLiteral("/Book"), {QStringLiteral("*.dat")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        for (const QString &record : LessonFile::split(LessonFile::read(it.next())))
            if (const QString text = typedEnglish(record); !text.trimmed().isEmpty())
                english << text;
    if (english.isEmpty()) {
        std::fprintf(stderr, "no lesson sentences under %s/Book\n", qPrintable(folder));
        return 2;
    }
    std::printf("dictionary %lld characters, phrase list %lld characters, %lld distinct sentences\n",
                static_cast<long long>(dictionary.text().size()), static_cast<long long>(phrases.text().size()),
                static_cast<long long>(english.size()));

    std::vector<double> rounds;
    std::vector<double> perSentence(Sentences, 1e9);
    QElapsedTimer all, one;
    qsizetype characters = 0;
    for (int round = 0; round < Rounds; ++round) {
        all.start();
        for (int i = 0; i < Sentences; ++i) {
            one.start();
            const auto record = SentenceEncoder::record({english.at(i % english.size()), QStringLiteral("中文")},
                                                        dictionary, phrases);
            perSentence[size_t(i)] = std::min(perSentence[size_t(i)], one.nsecsElapsed() / 1e6);
            characters += record ? record->size() : 0;
        }
        rounds.push_back(all.nsecsElapsed() / 1e6);
    }
    std::printf("first round (indexes built in it): %.1f ms for %d sentences\n", rounds.front(), Sentences);
    std::printf("%d sentences encoded: median %.1f ms   worst %.1f ms   (aim < 200 ms; %d rounds)\n", Sentences,
                BenchFigures::median(rounds), BenchFigures::largest(rounds), Rounds);
    std::printf("one sentence:          median %.4f ms   worst %.4f ms\n", BenchFigures::median(perSentence),
                BenchFigures::largest(perSentence));
    return characters > 0 ? 0 : 1;
}
