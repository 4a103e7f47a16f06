// Replays saved inputs through one fuzz target, without libFuzzer: every file of the
// folders (or the files) named on the command line, in name order. A folder that does not
// exist holds no inputs; a replay that finds none at all fails, so a lost corpus shows.
// With "--repeat N" first, the inputs run N times over and the inputs a second are
// printed: the speed of the reader and its checks without the fuzzer's instrumentation.
#include "fuzz_support.h"

#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

int main(int argc, char **argv)
{
    int repeat = 0;
    int first = 1;
    if (argc > 2 && QByteArray(argv[1]) == "--repeat") {
        repeat = QByteArray(argv[2]).toInt();
        first = 3;
    }
    QStringList inputs;
    for (int i = first; i < argc; ++i) {
        const QString arg = QString::fromLocal8Bit(argv[i]);
        const QFileInfo info(arg);
        if (info.isFile()) {
            inputs.append(arg);
            continue;
        }
        if (!info.isDir())
            continue;
        QStringList found;
        QDirIterator it(arg, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext())
            found.append(it.next());
        std::sort(found.begin(), found.end());
        inputs += found;
    }
    if (inputs.isEmpty()) {
        std::fprintf(stderr, "replay: no inputs found\n");
        return 1;
    }
    // Each input in a buffer of exactly its size, as libFuzzer hands it over (an empty one
    // too is a buffer of its own, not a null pointer).
    struct Input
    {
        std::unique_ptr<uint8_t[]> data;
        size_t size = 0;
    };
    std::vector<Input> buffers;
    for (const QString &path : inputs) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "replay: cannot read %s\n", qPrintable(path));
            return 1;
        }
        const QByteArray data = file.readAll();
        Input input{std::unique_ptr<uint8_t[]>(new uint8_t[size_t(data.size())]), size_t(data.size())};
        std::copy(data.cbegin(), data.cend(), input.data.get());
        buffers.push_back(std::move(input));
    }
    if (repeat > 0) {
        QElapsedTimer clock;
        clock.start();
        for (int round = 0; round < repeat; ++round)
            for (const Input &input : buffers)
                LLVMFuzzerTestOneInput(input.data.get(), input.size);
        const double seconds = double(clock.nsecsElapsed()) / 1e9;
        std::printf("%lld inputs in %.2f s: %.0f inputs a second\n", static_cast<long long>(buffers.size()) * repeat,
                    seconds, double(buffers.size()) * repeat / seconds);
        return 0;
    }
    for (qsizetype i = 0; i < inputs.size(); ++i) {
        std::fprintf(stderr, "replay: %s\n", qPrintable(inputs[i]));
        LLVMFuzzerTestOneInput(buffers[size_t(i)].data.get(), buffers[size_t(i)].size);
    }
    std::printf("replayed %lld inputs\n", static_cast<long long>(inputs.size()));
    return 0;
}
