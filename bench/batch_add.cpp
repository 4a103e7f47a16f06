// Batch add: the sentence encoder over the shipped dictionary and phrase list, then the
// batch-add dialog end to end.
//
//     bench_batch_add [program folder]   (default: $QUORLEN_HOME)
//
// The English of every lesson of the folder's books, repeated to 1,000 sentences, is
// encoded as the add-sentence dialog encodes it, in several rounds; each round's time for
// all 1,000 and each sentence's fastest time are printed as median and worst. The first
// round includes building the two look-up indexes, as the first sentence after start-up
// does. Then, on a copy of the folder with the main window started (offscreen), 500 pasted
// pairs go through "批量添加句子"'s OK into an empty self-built lesson, each round into
// another: encoding, the lesson's save, its opening at the last sentence and the window's
// re-layout, timed from the close of the box that says the batch takes time. A folder whose
// settings hold a sentence order (field 166, TM57, e.g. "6") measures the batch in that order.
#include "bench_figures.h"
#include "app/form1.h"
#include "playback/playback.h"
#include "selfbuilt/form10.h"
#include "selfbuilt/selfbuilt.h"
#include "data/lesson_file.h"
#include "platform/file_io.h"
#include "platform/program_folder.h"
#include "selfbuilt/sentence_encoder.h"
#include "words/word_dictionary.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QDirIterator>
#include <QElapsedTimer>

#include <cstdio>
#include <vector>

namespace {

constexpr int Sentences = 1000;
constexpr int Rounds = 7;
constexpr int Pairs = 500;
constexpr int DialogRounds = 5;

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
    BenchFigures::offscreenByDefault();
    QApplication app(argc, argv);
    QTemporaryDir copy;
    if (!BenchFigures::useProgramCopy(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString(), copy,
                                      "bench_batch_add <program folder> (or QUORLEN_HOME)"))
        return 2;
    const QString folder = copy.path();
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

    // --- The batch dialog end to end ------------------------------------------------------
    Form1 window;
    BenchFigures::startWindow(window);
    window.playback().VoicePause();
    QString pasted;
    for (int i = 0; i < Pairs; ++i)
        pasted += english.at(i % english.size()) + QStringLiteral("\r\n中文%1\r\n").arg(i);
    std::vector<double> ends;
    SelfBuilt &self = window.selfbuilt();
    for (int round = 0; round < DialogRounds; ++round) {
        self.PickBook = window.library.newBook(1);
        self.PickIndex = QString::number(50 + round);
        self.showForm8();
        self.showForm10();
        auto *batch = window.findChild<Form10 *>(QStringLiteral("Form10"));
        if (!batch)
            return 1;
        batch->Text1->setPlainText(pasted);
        // OK shows the box that the batch takes time; the batch runs once it is closed.
        batch->Command1_Click();
        QMessageBox *warning = nullptr;
        for (QWidget *top : QApplication::topLevelWidgets())
            if (auto *box = qobject_cast<QMessageBox *>(top); box && box->isVisible())
                warning = box;
        if (!warning || !warning->button(QMessageBox::Ok))
            return 1;
        all.start();
        warning->button(QMessageBox::Ok)->click();
        ends.push_back(all.nsecsElapsed() / 1e6);
        if (window.SenCountLabel != Pairs) {
            std::fprintf(stderr, "the lesson holds %d sentences, not %d\n", window.SenCountLabel, Pairs);
            return 1;
        }
        for (QWidget *top : QApplication::topLevelWidgets())
            if (auto *box = qobject_cast<QMessageBox *>(top))
                box->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    std::printf("%d pasted pairs into an empty lesson: median %.1f ms   worst %.1f ms   (aim < 1000 ms; %d rounds)\n",
                Pairs, BenchFigures::median(ends), BenchFigures::largest(ends), DialogRounds);
    return characters > 0 ? 0 : 1;
}
