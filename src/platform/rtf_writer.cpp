// RTF writer: the document a rich-text box on a Chinese system saves for plain text.
#include "platform/rtf_writer.h"

#include <QStringEncoder>

namespace Rtf {
namespace {

// Header, font table (SimSun, its name in GBK bytes) and the paragraph and character
// formatting that the box writes before the text.
constexpr char Header[] =
    "{\\rtf1\\ansi\\ansicpg936\\deff0\\deflang1033\\deflangfe2052"
    "{\\fonttbl{\\f0\\fnil\\fcharset134 \\'cb\\'ce\\'cc\\'e5;}}\r\n"
    "\\viewkind4\\uc1\\pard\\lang2052\\f0\\fs18 ";

// The box ends the last paragraph with \par as well; the reader drops that mark again.
constexpr char Trailer[] = "\\par\r\n}\r\n";

constexpr char HexDigits[] = "0123456789abcdef";

void appendHexByte(QByteArray &out, quint8 b)
{
    out.append("\\'");
    out.append(HexDigits[b >> 4]);
    out.append(HexDigits[b & 0xF]);
}

// \uN takes a signed 16-bit number; "?" is the one fallback character of \uc1.
void appendUnicode(QByteArray &out, char16_t unit)
{
    out.append("\\u");
    out.append(QByteArray::number(int(qint16(unit))));
    out.append('?');
}

} // namespace

// Line breaks: "\r\n", and a lone "\n" or "\r" as well, become \par, so a lone "\n"
// reads back as "\r\n" (the box's own paragraph end).
void appendText(QByteArray &out, QStringView text)
{
    QStringEncoder encoder("GB18030", QStringConverter::Flag::Stateless);
    const qsizetype n = text.size();
    const QChar *s = text.constData();
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = s[i].unicode();
        if (c == '\r' || c == '\n') {
            if (c == '\r' && i + 1 < n && s[i + 1] == u'\n')
                ++i;
            out.append("\\par\r\n");
        } else if (c == '\t') {
            out.append("\\tab ");
        } else if (c == '\\' || c == '{' || c == '}') {
            out.append('\\');
            out.append(char(c));
        } else if (c < 0x20) {
            appendHexByte(out, quint8(c));
        } else if (c < 0x80) {
            out.append(char(c));
        } else if (QChar::isHighSurrogate(c) && i + 1 < n && QChar::isLowSurrogate(s[i + 1].unicode())) {
            // Outside the BMP, hence outside GBK: the pair as two \u.
            appendUnicode(out, c);
            appendUnicode(out, s[i + 1].unicode());
            ++i;
        } else if (QChar::isSurrogate(c) || !encoder.isValid()) {
            appendUnicode(out, c);
        } else {
            // A GBK character is two bytes, the first 0x81-0xFE and the second not a
            // digit (GB18030's four-byte forms have a digit second); others go as \u.
            char bytes[16];
            const char *end = encoder.appendToBuffer(bytes, QStringView(s + i, 1));
            if (end - bytes == 2 && quint8(bytes[0]) >= 0x81 && !(bytes[1] >= '0' && bytes[1] <= '9')) {
                appendHexByte(out, quint8(bytes[0]));
                appendHexByte(out, quint8(bytes[1]));
            } else {
                appendUnicode(out, c);
            }
        }
    }
}

QByteArray fromPlainText(const QString &text)
{
    QByteArray out;
    out.reserve(qsizetype(sizeof Header) + text.size() * 3 + qsizetype(sizeof Trailer));
    out.append(Header);
    appendText(out, text);
    out.append(Trailer);
    return out;
}

} // namespace Rtf
