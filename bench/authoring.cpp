// Authoring tools: the dictionary split of a generated source, the word-list tools over the
// shipped word dictionary, the download list of a generated lesson, and the gathering's
// extract and report tests.
//
//     bench_authoring [program folder] [blocks] [rounds]   (default: $QUORLEN_HOME, 20000, 5)
//
// The split is timed alone (one forward scan, nothing written) and with its entry files
// written into a temporary folder; the word-list tools read \SETTING\lib.dll of the
// program folder, or a made-up dictionary of 31,000 entries (one in ten a phrase) when
// that one is smaller.
#include "bench_figures.h"
#include "platform/file_io.h"
#include "platform/program_folder.h"
#include "tools/dictionary_split.h"
#include "tools/download_list.h"
#include "tools/gathering.h"
#include "tools/word_list_tools.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <cstdio>

namespace {

void print(const char *what, const BenchFigures::Timings &t)
{
    std::printf("%-40s %4zu runs   median %9.3f ms   worst %9.3f ms\n", what, t.ms.size(), t.median(), t.worst());
}

QString word(int n)
{
    // Letters only, distinct for every n: base 26 from "a".
    QString w;
    do {
        w.prepend(QChar(u'a' + n % 26));
        n /= 26;
    } while (n > 0);
    return QStringLiteral("w") + w;
}

QString source(int blocks)
{
    QString text;
    text.reserve(blocks * 90);
    for (int i = 0; i < blocks; ++i)
        text += QStringLiteral("<单词块>\n<单词><![CDATA[") + word(i) + QStringLiteral("]]></单词><解释>释义 ") + word(i)
            + QStringLiteral("</解释></单词块>\n");
    return text;
}

QString lesson(int sentences)
{
    QString text = QStringLiteral("*");
    for (int s = 0; s < sentences; ++s) {
        QString english = QStringLiteral("^");
        for (int w = 0; w < 12; ++w)
            english += word((s * 7 + w) % 900) + u'$' + word((s * 7 + w) % 900) + QStringLiteral("$$$$$^ ^");
        text += english + QStringLiteral(".^#中文#1#2#") + QStringLiteral("#").repeated(26) + u'*';
    }
    return text;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QString folder = BenchFigures::programFolder(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString());
    const int blocks = BenchFigures::countArgument(argc, argv, 2, 20000);
    const int rounds = BenchFigures::countArgument(argc, argv, 3, 5);
    if (folder.isEmpty()) {
        std::fprintf(stderr, "bench_authoring <program folder> [blocks] [rounds] (or QUORLEN_HOME)\n");
        return 2;
    }
    ProgramFolder::setRoot(folder);

    const QString text = source(blocks);
    BenchFigures::Timings scan;
    for (int r = 0; r < rounds; ++r)
        scan.measure([&] {
            qsizetype titled = 0;
            DictionarySplit::forEachBlock(text, [&](const DictionarySplit::Block &b) { titled += b.title.size(); });
        });
    std::printf("source of %d blocks\n", blocks);
    print("split, scan only", scan);

    BenchFigures::Timings written;
    for (int r = 0; r < std::min(rounds, 2); ++r) {
        QTemporaryDir out;
        written.measure([&] { DictionarySplit::write(text, out.path()); });
    }
    print("split, entry files written", written);

    QString dictionary = FileIo::readText(ProgramFolder::path(u"\\SETTING\\lib.dll"));
    const bool shipped = dictionary.count(u'[') >= 31000;
    if (!shipped) {
        dictionary = QStringLiteral("$");
        for (int i = 0; i < 31000; ++i)
            dictionary += word(i) + (i % 10 == 0 ? QStringLiteral(" up") : QString()) + QStringLiteral("[wɜːd]n. 词$");
    }
    std::printf("word dictionary: %lld entries (%s)\n", qlonglong(dictionary.count(u'[')),
                shipped ? "the program folder's" : "made up");
    BenchFigures::Timings bare, level, phrases;
    for (int r = 0; r < rounds; ++r) {
        bare.measure([&] { WordListTools::bareWords(dictionary); });
        level.measure([&] { WordListTools::levelThreeWords(dictionary); });
        phrases.measure([&] { WordListTools::phraseList(dictionary); });
    }
    print("Command2 bare words", bare);
    print("Command4 level-3 words", level);
    print("Command5 phrase list", phrases);

    const QString lessonText = lesson(200);
    BenchFigures::Timings download;
    for (int r = 0; r < rounds; ++r)
        download.measure([&] {
            DownloadList::Store store;
            DownloadList::build(lessonText, 1, [&store](const QString &w) { return store.has(w); });
        });
    print("nct, 200 sentences", download);

    // The extract and report membership of a long run: 20,000 entries already gathered.
    QString extract = QStringLiteral("$");
    QString report;
    for (int i = 0; i < blocks; ++i) {
        extract += word(i) + QStringLiteral("[]义$");
        report += word(i) + QStringLiteral("[]第1课第1句\r\n");
    }
    BenchFigures::Timings known;
    for (int r = 0; r < rounds; ++r)
        known.measure([&] { Gathering::known(extract, report); });
    print("gathering: extract and report read", known);
    return 0;
}
