// The fuzz targets' shared helpers.
#include "fuzz_support.h"

#include "platform/program_folder.h"
#include "platform/text_codec.h"

#include <QDir>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace Fuzz {

QByteArray bytes(const uint8_t *data, size_t size)
{
    // The array only points at the caller's buffer, so it must not be used after that buffer is
    // gone.
    return QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
}

QString fileText(const uint8_t *data, size_t size)
{
    return TextCodec::decodeFileText(bytes(data, size));
}

Split splitFirstLine(const QByteArray &input)
{
    const qsizetype lf = input.indexOf('\n');
    // Without a line feed the whole input is the head and the file is empty; "7\nabc" gives "7"
    // and "abc", and a CR before the line feed stays in the head.
    if (lf < 0)
        return {input, {}};
    return {input.left(lf), input.mid(lf + 1)};
}

QString freshProgramFolder()
{
    // Static, so later calls reuse the one folder and the root is set only once.
    static std::unique_ptr<QTemporaryDir> dir;
    if (!dir) {
        const QString base = QDir(QStringLiteral("/dev/shm")).exists() ? QStringLiteral("/dev/shm")
                                                                         : QDir::tempPath();
        dir = std::make_unique<QTemporaryDir>(base + QStringLiteral("/quorlen-fuzz-XXXXXX"));
        if (!dir->isValid()) {
            std::fprintf(stderr, "fuzz: no temporary program folder\n");
            std::abort();
        }
        ProgramFolder::setRoot(dir->path());
    }
    QDir root(dir->path());
    // Hidden entries are listed too, or dot files would carry over from one input to the next.
    for (const QString &entry : root.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden)) {
        QFileInfo info(root.filePath(entry));
        if (info.isDir())
            QDir(info.filePath()).removeRecursively();
        else
            root.remove(entry);
    }
    return dir->path();
}

void fail(const char *file, int line, const char *condition)
{
    std::fprintf(stderr, "%s:%d: fuzz check failed: %s\n", file, line, condition);
    // An abort runs no destructors, so the temporary folder stays on disk after a failed check.
    std::abort();
}

} // namespace Fuzz
