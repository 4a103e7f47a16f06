// Whole-file read and atomic write over QSaveFile (temporary file, flush, sync, rename).
#include "platform/file_io.h"

#include "platform/read_cache.h"
#include "platform/rtf_writer.h"
#include "platform/text_codec.h"
#include "platform/write_behind.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <memory>

namespace FileIo {

QByteArray readWhole(const QString &path, bool *ok)
{
    // Within an opening a file is read from disk once.
    if (std::optional<QByteArray> kept = ReadCache::file(path)) {
        if (ok)
            *ok = true;
        return *kept;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (ok)
            *ok = false;
        return {};
    }
    ReadCache::countRead(path);
    QByteArray bytes = file.readAll();
    const bool read = file.error() == QFileDevice::NoError;
    if (ok)
        *ok = read;
    // Only a whole read is kept: a missing or unreadable file is tried again.
    if (read)
        ReadCache::keepFile(path, bytes);
    return bytes;
}

namespace {

// A temporary file beside `path` holding what `writer` wrote, flushed; none when it could
// not be made or written.
std::unique_ptr<QSaveFile> writtenBeside(const QString &path, const std::function<bool(QIODevice &)> &writer,
                                         QString *error)
{
    auto file = std::make_unique<QSaveFile>(path);
    if (!file->open(QIODevice::WriteOnly)) {
        if (error)
            *error = file->errorString();
        return nullptr;
    }
    // QSaveFile::commit() does not see a write error of the final flush of its buffer
    // (a full disk): it would rename a truncated file over the old one. Flush first.
    if (!writer(*file) || !file->flush()) {
        if (error)
            *error = file->errorString();
        file->cancelWriting();
        return nullptr;
    }
    return file;
}

bool commitNow(QSaveFile &file, QString *error)
{
    // A replacement handed to the helper before this one lands first.
    WriteBehind::settle();
    if (file.commit())
        return true;
    if (error)
        *error = file.errorString();
    return false;
}

} // namespace

bool writeAtomic(const QString &path, const std::function<bool(QIODevice &)> &writer, QString *error)
{
    // Whether or not the write succeeds, what was read of the file and its folder is stale.
    ReadCache::written(path);
    const std::unique_ptr<QSaveFile> file = writtenBeside(path, writer, error);
    return file && commitNow(*file, error);
}

namespace {

// Whether the file at `path` holds exactly `bytes`: what the opening read or wrote of it,
// else the file itself when its size matches (read as every read is, so an opening reads
// it once).
bool holds(const QString &path, const QByteArray &bytes)
{
    if (const std::optional<QByteArray> kept = ReadCache::file(path))
        return *kept == bytes;
    if (QFileInfo(path).size() != bytes.size())
        return false;
    bool read = false;
    const QByteArray held = readWhole(path, &read);
    return read && held == bytes;
}

} // namespace

bool writeAtomic(const QString &path, const QByteArray &bytes, QString *error)
{
    // The lesson and its study list are saved at every sentence shown, most often as they
    // stand: a file that holds these bytes already is left alone, which spares the synced
    // write and rename.
    if (holds(path, bytes))
        return true;
    const bool later = WriteBehind::wanted(path);
    if (later)
        ReadCache::rewritten(path);
    else
        ReadCache::written(path);
    std::unique_ptr<QSaveFile> file =
        writtenBeside(path, [&bytes](QIODevice &dev) { return dev.write(bytes) == bytes.size(); }, error);
    if (!file)
        return false;
    if (later)
        WriteBehind::commitLater(std::move(file));
    else if (!commitNow(*file, error))
        return false;
    // The file holds these bytes now (or will, by the opening's end): within an opening it
    // is not read back.
    ReadCache::keepFile(path, bytes);
    return true;
}

QString readText(const QString &path, bool *ok)
{
    // Within an opening a file is decoded once.
    if (std::optional<QString> kept = ReadCache::text(path)) {
        if (ok)
            *ok = true;
        return *kept;
    }
    const QString text = TextCodec::decodeFileText(readWhole(path, ok));
    ReadCache::keepText(path, text);
    return text;
}

bool writePlainText(const QString &path, const QString &text, QString *error)
{
    return writeAtomic(path, TextCodec::encodeCp936(text), error);
}

bool writeRtfText(const QString &path, const QString &text, QString *error)
{
    return writeAtomic(path, Rtf::fromPlainText(text), error);
}

} // namespace FileIo
