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

// The longest form one UTF-16 unit takes in the body: "\u-32768?"; a line break ("\par\r\n")
// and a GBK pair ("\'hh\'hh", two bytes for one unit) are shorter.
constexpr qsizetype MostBytesPerUnit = 9;

char *putHexByte(char *out, quint8 b)
{
    *out++ = '\\';
    *out++ = '\'';
    *out++ = HexDigits[b >> 4];
    *out++ = HexDigits[b & 0xF];
    return out;
}

// \uN takes a signed 16-bit number; "?" is the one fallback character of \uc1.
char *putUnicode(char *out, char16_t unit)
{
    *out++ = '\\';
    *out++ = 'u';
    int value = int(qint16(unit));
    if (value < 0) {
        *out++ = '-';
        value = -value;
    }
    char digits[6];
    int count = 0;
    do {
        digits[count++] = char('0' + value % 10);
        value /= 10;
    } while (value != 0);
    while (count > 0)
        *out++ = digits[--count];
    *out++ = '?';
    return out;
}

template <size_t N>
char *putLiteral(char *out, const char (&text)[N])
{
    for (size_t i = 0; i + 1 < N; ++i)
        *out++ = text[i];
    return out;
}

// The length of the GB18030 form at the front of `bytes` (`length` of them): 2 for a GBK
// character (first byte 0x81-0xFE, second not a digit), 4 for a four-byte form (a digit
// second), which goes as \u; 0 for output of any other shape.
qsizetype formLength(const char *bytes, qsizetype length)
{
    if (length < 2 || quint8(bytes[0]) < 0x81)
        return 0;
    if (bytes[1] >= '0' && bytes[1] <= '9')
        return length >= 4 ? 4 : 0;
    return 2;
}

bool encodable(char16_t c)
{
    return c >= 0x80 && !QChar::isSurrogate(c);
}

// The characters of `run` (each encodable) one by one: a GBK pair or \u.
char *putEachCharacter(char *out, QStringEncoder &encoder, QStringView run)
{
    for (const QChar ch : run) {
        char bytes[16];
        const qsizetype length = encoder.appendToBuffer(bytes, QStringView(&ch, 1)) - bytes;
        if (length == 2 && formLength(bytes, length) == 2) {
            out = putHexByte(out, quint8(bytes[0]));
            out = putHexByte(out, quint8(bytes[1]));
        } else {
            out = putUnicode(out, ch.unicode());
        }
    }
    return out;
}

// A run of encodable characters, encoded in one call: GB18030 gives each such character
// two bytes with a lead of 0x81-0xFE, or four with a digit second. Output of any other
// shape is taken character by character.
char *putRun(char *out, QStringEncoder &encoder, QStringView run, QByteArray &scratch)
{
    scratch.resize(run.size() * 4 + 16);
    char *const bytes = scratch.data();
    const qsizetype length = encoder.appendToBuffer(bytes, run) - bytes;
    char *const start = out;
    qsizetype at = 0;
    for (const QChar ch : run) {
        const qsizetype form = formLength(bytes + at, length - at);
        if (form == 0)
            return putEachCharacter(start, encoder, run);
        if (form == 4) {
            out = putUnicode(out, ch.unicode());
        } else {
            out = putHexByte(out, quint8(bytes[at]));
            out = putHexByte(out, quint8(bytes[at + 1]));
        }
        at += form;
    }
    return at == length ? out : putEachCharacter(start, encoder, run);
}

} // namespace

// Line breaks: "\r\n", and a lone "\n" or "\r" as well, become \par, so a lone "\n"
// reads back as "\r\n" (the box's own paragraph end). The body is written into room for
// the longest form of every unit, then cut to what was written.
void appendText(QByteArray &out, QStringView text)
{
    QStringEncoder encoder("GB18030", QStringConverter::Flag::Stateless);
    const qsizetype n = text.size();
    const char16_t *s = text.utf16();
    const qsizetype before = out.size();
    out.resize(before + n * MostBytesPerUnit);
    char *const begin = out.data() + before;
    char *o = begin;
    QByteArray scratch;
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = s[i];
        if (c == '\r' || c == '\n') {
            if (c == '\r' && i + 1 < n && s[i + 1] == u'\n')
                ++i;
            o = putLiteral(o, "\\par\r\n");
        } else if (c == '\t') {
            o = putLiteral(o, "\\tab ");
        } else if (c == '\\' || c == '{' || c == '}') {
            *o++ = '\\';
            *o++ = char(c);
        } else if (c < 0x20) {
            o = putHexByte(o, quint8(c));
        } else if (c < 0x80) {
            *o++ = char(c);
        } else if (QChar::isHighSurrogate(c) && i + 1 < n && QChar::isLowSurrogate(s[i + 1])) {
            // Outside the BMP, hence outside GBK: the pair as two \u.
            o = putUnicode(o, c);
            o = putUnicode(o, s[i + 1]);
            ++i;
        } else if (QChar::isSurrogate(c) || !encoder.isValid()) {
            o = putUnicode(o, c);
        } else {
            qsizetype end = i + 1;
            while (end < n && encodable(s[end]))
                ++end;
            o = putRun(o, encoder, text.sliced(i, end - i), scratch);
            i = end - 1;
        }
    }
    out.resize(before + (o - begin));
}

QByteArray fromPlainText(const QString &text)
{
    QByteArray out;
    out.reserve(qsizetype(sizeof Header) + text.size() * MostBytesPerUnit + qsizetype(sizeof Trailer));
    out.append(Header);
    appendText(out, text);
    out.append(Trailer);
    return out;
}

} // namespace Rtf
