// Gb18030Tables: GB18030 text decoded by table, giving exactly what Qt's ICU-backed
// GB18030 converter gives. The converter handles each byte through its generic multi-byte
// machinery; a dictionary of megabytes took it 80 ms. The tables hold what the converter
// itself makes of every two-byte sequence and every four-byte sequence of the Basic
// Multilingual Plane, asked once per run; the four-byte sequences beyond it run in code
// point order. A text with anything else (a byte sequence that is not valid, one the
// tables do not hold) is decoded by the converter from there on.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace Gb18030Tables {

// The text of `bytes` as QStringDecoder("GB18030").decode(bytes) reads it, a sequence
// cut off by the end of the bytes read as U+FFFD (the converter would drop it). Megabytes
// are decoded in parts, on a few threads.
QString decode(const QByteArray &bytes);
// The same through the converter alone (the local 8-bit codec where it is missing).
QString byConverter(QByteArrayView bytes);

} // namespace Gb18030Tables
