// Whole-file read and atomic write.
#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

class QIODevice;

namespace FileIo {

// Reads a file whole. A missing or unreadable file reads as empty; *ok tells which.
QByteArray readWhole(const QString &path, bool *ok = nullptr);

// Replaces the file atomically: a temporary file in the same folder is written, flushed
// and renamed over the old one, so a failure leaves the old file whole.
bool writeAtomic(const QString &path, const QByteArray &bytes, QString *error = nullptr);

// The same with the content written by a callback; returning false abandons the write.
bool writeAtomic(const QString &path, const std::function<bool(QIODevice &)> &writer,
                 QString *error = nullptr);

// The text of a file (RTF reduced to its plain text, else code page 936 or UTF-8 with a BOM).
QString readText(const QString &path, bool *ok = nullptr);

// Writes text as plain code page 936.
bool writePlainText(const QString &path, const QString &text, QString *error = nullptr);

// Writes text as an RTF document whose plain text is the text.
bool writeRtfText(const QString &path, const QString &text, QString *error = nullptr);

} // namespace FileIo
