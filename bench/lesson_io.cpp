// Lesson file speed: a 1,000-sentence lesson written and read as RTF and as plain text.
#include "bench_figures.h"
#include "platform/file_io.h"
#include "platform/program_folder.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

// Also sizes the text's reservation and is printed in the heading, so all three stay in step.
constexpr int Sentences = 1000;
constexpr int Rounds = 20;

// A lesson text of records like the ones the sentence encoder makes, with Chinese,
// phonetics and the study fields filled in.
QString lessonText()
{
    // Sentence i takes words (i + w * 3) % 10: for i = 0 these are 0, 3, 6, 9, 2 and 5. As 3 and
    // 10 share no factor, the six words of a sentence all differ.
    static const char *const words[] = {"Hello", "world", "this", "is", "a", "lesson", "about", "ship", "and", "sea"};
    static const char *const chinese[] = {"你好世界", "这是一篇课文。", "关于船和大海的故事", "早上好！", "请再说一遍"};
    QString text = "*";
    text.reserve(Sentences * 160);
    for (int i = 0; i < Sentences; ++i) {
        QString english = "^";
        for (int w = 0; w < 6; ++w) {
            const QString word = words[(i + w * 3) % 10];
            english += word + "$" + word.toLower() + "$$$$$^ ^";
        }
        // Each word ends in "^ ^", where the last caret would open the next word. Cutting two
        // characters after the last word leaves its closing "^".
        english.chop(2);
        // Sentence 3 runs from 7.5 to 9.75. The last end, 2499.75, just fits the six significant
        // digits QString::number gives by default; ends from 10000 on would be rounded.
        const double start = i * 2.5;
        text += english + "#" + QString::fromUtf8(chinese[i % 5]) + (i % 7 == 0 ? " ʃɪp" : "") + "#"
                + QString::number(start) + "#" + QString::number(start + 2.25) + "#注意语调#85#"
                + (i % 10 == 0 ? "|" : "") + "#####Tom#90#3#■#（正确）#" + (i % 4 == 0 ? "@#" : "") + "*";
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
    // Set before the two paths are made, so that both lie in the temporary folder, which is
    // deleted with `tmp`.
    ProgramFolder::setRoot(tmp.path());
    const QString rtfPath = ProgramPath(u"\\Book").add("基准课本").add("1.dat").prepare().path;
    const QString plainPath = ProgramPath(u"\\Book").add("基准课本").add("2.dat").prepare().path;

    const QString text = lessonText();
    BenchFigures::Timings writeRtf, writePlain, readRtf, readPlain;
    // Once false it stays false. `&=` does not short-circuit, so every step still runs and is
    // timed after a failure.
    bool same = true;
    for (int round = 0; round < Rounds; ++round) {
        // Both writes come before the reads, so each round reads back what it has just written.
        // The comparison with `text` is inside the timed read.
        writeRtf.measure([&] { same &= FileIo::writeRtfText(rtfPath, text); });
        writePlain.measure([&] { same &= FileIo::writePlainText(plainPath, text); });
        readRtf.measure([&] { same &= FileIo::readText(rtfPath) == text; });
        readPlain.measure([&] { same &= FileIo::readText(plainPath) == text; });
    }

    std::printf("lesson of %d sentences, %lld characters, %d rounds\n", Sentences, qlonglong(text.size()), Rounds);
    std::printf("file sizes: RTF %lld bytes, plain %lld bytes\n", qlonglong(QFileInfo(rtfPath).size()),
                qlonglong(QFileInfo(plainPath).size()));
    std::printf("%-12s %10s %10s\n", "operation", "median ms", "worst ms");
    const std::pair<const char *, const BenchFigures::Timings *> rows[] = {
        {"write RTF", &writeRtf}, {"write plain", &writePlain}, {"read RTF", &readRtf}, {"read plain", &readPlain}};
    for (const auto &[name, figures] : rows)
        std::printf("%-12s %10.3f %10.3f\n", name, figures->median(), figures->worst());
    // Checked after the table is printed, so a failed run still shows its figures but exits with
    // 1.
    if (!same) {
        std::fprintf(stderr, "a write failed or a file did not read back as written\n");
        return 1;
    }
    return 0;
}
