// Text codec of the program folder's files: RTF detection, code page 936 (as GB18030)
// and UTF-8 with a byte-order mark.
#pragma once

#include <QByteArray>
#include <QString>

namespace TextCodec {

// True when the bytes are an RTF document ("{\rtf" at the start, blanks and a BOM allowed).
bool isRtf(const QByteArray &bytes);

// Decodes plain text: UTF-8 when it starts with a UTF-8 byte-order mark, else code page 936
// read as GB18030 (a superset: every GBK sequence means the same); a sequence cut off by
// the end of the text reads as one U+FFFD.
QString decodePlain(const QByteArray &bytes);

// The text of a file's bytes: the plain text of an RTF document, else decodePlain.
QString decodeFileText(const QByteArray &bytes);

// Encodes text as code page 936; characters outside GBK survive as GB18030 sequences.
QByteArray encodeCp936(const QString &text);

// True when the character has a GBK (two-byte or ASCII) form.
bool isGbkChar(char32_t ucs);

} // namespace TextCodec
