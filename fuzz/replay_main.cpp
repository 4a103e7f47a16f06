// Replays saved inputs through one fuzz target, without libFuzzer: every file of the
// folders (or the files) named on the command line, in name order. A folder that does not
// exist holds no inputs; a replay that finds none at all fails, so a lost corpus shows.
#include "fuzz_support.h"

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <algorithm>
#include <cstdio>
#include <memory>

int main(int argc, char **argv)
{
    QStringList inputs;
    for (int i = 1; i < argc; ++i) {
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
    for (const QString &path : inputs) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "replay: cannot read %s\n", qPrintable(path));
            return 1;
        }
        const QByteArray data = file.readAll();
        // Each input in a buffer of exactly its size, as libFuzzer hands it over.
        std::unique_ptr<uint8_t[]> copy(new uint8_t[size_t(data.size())]);
        std::copy(data.cbegin(), data.cend(), copy.get());
        std::fprintf(stderr, "replay: %s\n", qPrintable(path));
        LLVMFuzzerTestOneInput(copy.get(), size_t(data.size()));
    }
    std::printf("replayed %lld inputs\n", static_cast<long long>(inputs.size()));
    return 0;
}
