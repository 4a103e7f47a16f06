// Text codec: GB18030 by table and through Qt's ICU-backed converters.
#include "platform/text_codec.h"

#include "platform/gb18030_tables.h"
#include "platform/rtf_reader.h"

#include <QStringEncoder>

#include <algorithm>

namespace TextCodec {

bool isRtf(const QByteArray &bytes)
{
    qsizetype i = 0;
    if (bytes.startsWith("\xEF\xBB\xBF"))
        i = 3;
    while (i < bytes.size() && (bytes[i] == ' ' || bytes[i] == '\t' || bytes[i] == '\r' || bytes[i] == '\n'))
        ++i;
    return bytes.mid(i, 5) == "{\\rtf";
}

QString decodePlain(const QByteArray &bytes)
{
    if (bytes.startsWith("\xEF\xBB\xBF"))
        return QString::fromUtf8(bytes.constData() + 3, bytes.size() - 3);
    // Bytes under 0x80 are the same characters in GB18030: a text of them alone (the word
    // lists, most settings) needs no converter, which takes far longer per byte.
    if (std::all_of(bytes.cbegin(), bytes.cend(), [](char c) { return quint8(c) < 0x80; }))
        return QString::fromLatin1(bytes);
    // The tables take a moment to make: a text of a few pages goes to the converter.
    if (bytes.size() < 64 * 1024)
        return Gb18030Tables::byConverter(bytes);
    return Gb18030Tables::decode(bytes);
}

QString decodeFileText(const QByteArray &bytes)
{
    if (isRtf(bytes))
        return Rtf::toPlainText(bytes);
    return decodePlain(bytes);
}

QByteArray encodeCp936(const QString &text)
{
    QStringEncoder encoder("GB18030");
    if (!encoder.isValid())
        return text.toLocal8Bit();
    return encoder.encode(text);
}

bool isGbkChar(char32_t ucs)
{
    if (ucs < 0x80)
        return true;
    const QString s = QString::fromUcs4(&ucs, 1);
    const QByteArray b = encodeCp936(s);
    // GBK sequences are two bytes, the first 0x81-0xFE and the second not a digit;
    // four-byte GB18030 sequences have a digit (0x30-0x39) as their second byte.
    return b.size() == 2 && quint8(b[0]) >= 0x81 && !(quint8(b[1]) >= 0x30 && quint8(b[1]) <= 0x39);
}

} // namespace TextCodec
