// Whole-file read and atomic write over QSaveFile (temporary file, flush, rename).
#include "platform/file_io.h"

#include "platform/rtf_writer.h"
#include "platform/text_codec.h"

#include <QFile>
#include <QSaveFile>

namespace FileIo {

QByteArray readWhole(const QString &path, bool *ok)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (ok)
            *ok = false;
        return {};
    }
    QByteArray bytes = file.readAll();
    if (ok)
        *ok = file.error() == QFileDevice::NoError;
    return bytes;
}

bool writeAtomic(const QString &path, const std::function<bool(QIODevice &)> &writer, QString *error)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        if (error)
            *error = file.errorString();
        return false;
    }
    // QSaveFile::commit() does not see a write error of the final flush of its buffer
    // (a full disk): it would rename a truncated file over the old one. Flush first.
    if (!writer(file) || !file.flush()) {
        if (error)
            *error = file.errorString();
        file.cancelWriting();
        return false;
    }
    if (!file.commit()) {
        if (error)
            *error = file.errorString();
        return false;
    }
    return true;
}

bool writeAtomic(const QString &path, const QByteArray &bytes, QString *error)
{
    return writeAtomic(path, [&bytes](QIODevice &dev) { return dev.write(bytes) == bytes.size(); }, error);
}

QString readText(const QString &path, bool *ok)
{
    return TextCodec::decodeFileText(readWhole(path, ok));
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
