// Gb18030Tables: two-byte and four-byte GB18030 sequences by table, the rest by ICU.
#include "platform/gb18030_tables.h"

#include "platform/parallel_parts.h"

#include <QList>
#include <QStringDecoder>
#include <QStringView>

#include <algorithm>
#include <cstring>
#include <memory>
#include <mutex>
#include <vector>

namespace {

// Two-byte sequences: a lead 0x81-0xFE and a trail 0x40-0x7E or 0x80-0xFE.
constexpr int Leads = 0xFE - 0x81 + 1;
constexpr int Trails = 0xFE - 0x40 + 1; // the slot of 0x7F, no trail, is never read
// Four-byte sequences b1 b2 b3 b4 with b1 0x81-0x84 (those of the BMP), b2 and b4 digits,
// b3 0x81-0xFE.
constexpr int FourLeads = 0x84 - 0x81 + 1;
constexpr int FourCount = FourLeads * 10 * Leads * 10;

bool isTrail(quint8 b)
{
    return b >= 0x40 && b <= 0xFE && b != 0x7F;
}

bool isLead(quint8 b)
{
    return b >= 0x81 && b <= 0xFE;
}

bool isDigit(quint8 b)
{
    return b >= 0x30 && b <= 0x39;
}

struct Tables
{
    // The one UTF-16 unit of each sequence; 0 where the converter gives anything else (a
    // replacement, two units, nothing), which leaves the text to the converter.
    std::vector<char16_t> two = std::vector<char16_t>(size_t(Leads) * Trails, 0);
    std::vector<char16_t> four = std::vector<char16_t>(size_t(FourCount), 0);
};

// Decodes each sequence of `sequences` (all of `length` bytes) with one converter call,
// each followed by a line break: no sequence can take a line break as one of its bytes, so
// the converter is back in step at each one whatever it made of the sequence before it.
void fill(const QByteArray &sequences, int length, std::vector<char16_t> &into)
{
    QByteArray text;
    text.reserve(sequences.size() / length * (length + 1));
    for (qsizetype i = 0; i < sequences.size(); i += length) {
        text.append(sequences.constData() + i, length);
        text.append('\n');
    }
    QStringDecoder decoder("GB18030");
    if (!decoder.isValid())
        return;
    const QString decoded = decoder.decode(text);
    const QList<QStringView> parts = QStringView(decoded).split(u'\n');
    if (parts.size() != qsizetype(into.size()) + 1)
        return; // out of step after all: no table, the converter reads every text
    for (size_t i = 0; i < into.size(); ++i) {
        const QStringView part = parts.at(qsizetype(i));
        if (part.size() == 1 && part.at(0) != QChar::ReplacementCharacter && !part.at(0).isSurrogate())
            into[i] = part.at(0).unicode();
    }
}

const Tables &tables()
{
    static std::unique_ptr<Tables> made;
    static std::once_flag once;
    std::call_once(once, [] {
        made = std::make_unique<Tables>();
        QByteArray two;
        two.reserve(qsizetype(Leads) * Trails * 2);
        for (int lead = 0x81; lead <= 0xFE; ++lead)
            for (int trail = 0x40; trail <= 0xFE; ++trail) {
                two.append(char(lead));
                two.append(char(trail));
            }
        fill(two, 2, made->two);
        QByteArray four;
        four.reserve(qsizetype(FourCount) * 4);
        for (int b1 = 0x81; b1 <= 0x84; ++b1)
            for (int b2 = 0x30; b2 <= 0x39; ++b2)
                for (int b3 = 0x81; b3 <= 0xFE; ++b3)
                    for (int b4 = 0x30; b4 <= 0x39; ++b4) {
                        four.append(char(b1));
                        four.append(char(b2));
                        four.append(char(b3));
                        four.append(char(b4));
                    }
        fill(four, 4, made->four);
    });
    return *made;
}

// Texts of this many bytes and more are decoded in parts, one on each of a few threads.
constexpr qsizetype PartBytes = 1 << 20;

// Where the parts of a text begin, and its end last. A part begins at a byte under 0x30,
// which no sequence holds but as its first byte: every part begins at a character, the
// one a decoding of the whole text would begin there.
std::vector<qsizetype> partStarts(const quint8 *data, qsizetype n)
{
    const qsizetype parts = n < 2 * PartBytes ? 1 : ParallelParts::most();
    std::vector<qsizetype> starts{0};
    for (qsizetype p = 1; p < parts; ++p) {
        qsizetype at = std::max(starts.back(), n / parts * p);
        while (at < n && data[at] >= 0x30)
            ++at;
        starts.push_back(at);
    }
    starts.push_back(n);
    return starts;
}

// What the tables made of a run of bytes: the units written, and where they stopped (the
// run's end, or the first sequence they do not hold).
struct Run
{
    qsizetype units = 0;
    qsizetype stop = 0;
};

// Decodes bytes [i, n) of data into `to` by the tables.
Run decodeRun(const Tables &t, const quint8 *data, qsizetype i, qsizetype n, char16_t *to)
{
    qsizetype k = 0;
    while (i < n) {
        const quint8 b = data[i];
        if (b < 0x80) {
            to[k++] = b;
            ++i;
            continue;
        }
        if (isLead(b) && i + 1 < n) {
            const quint8 b2 = data[i + 1];
            if (isTrail(b2)) {
                if (const char16_t c = t.two[size_t(b - 0x81) * Trails + (b2 - 0x40)]) {
                    to[k++] = c;
                    i += 2;
                    continue;
                }
            } else if (isDigit(b2) && i + 3 < n && isLead(data[i + 2]) && isDigit(data[i + 3])) {
                if (b <= 0x84) {
                    const size_t at = ((size_t(b - 0x81) * 10 + (b2 - 0x30)) * Leads + (data[i + 2] - 0x81)) * 10
                                      + (data[i + 3] - 0x30);
                    if (const char16_t c = t.four[at]) {
                        to[k++] = c;
                        i += 4;
                        continue;
                    }
                } else if (b >= 0x90) {
                    // Beyond the BMP the sequences run in the order of the code points from
                    // 0x90308130 (U+10000) to 0xE3329A35 (U+10FFFF).
                    const char32_t ucs = 0x10000
                                         + ((char32_t(b - 0x90) * 10 + (b2 - 0x30)) * Leads + (data[i + 2] - 0x81)) * 10
                                         + (data[i + 3] - 0x30);
                    if (ucs <= 0x10FFFF) {
                        to[k++] = QChar::highSurrogate(ucs);
                        to[k++] = QChar::lowSurrogate(ucs);
                        i += 4;
                        continue;
                    }
                }
            }
        }
        break;
    }
    return {k, i};
}

} // namespace

namespace Gb18030Tables {

QString byConverter(QByteArrayView bytes)
{
    QStringDecoder decoder("GB18030");
    if (!decoder.isValid())
        return QString::fromLocal8Bit(bytes);
    QString text = decoder.decode(bytes);
    // The converter keeps a sequence cut off by the end of the bytes for a next call and
    // would drop it: a line feed given after them ends it as one U+FFFD.
    text += decoder.decode(QByteArrayView("\n", 1));
    text.chop(1);
    return text;
}

QString decode(const QByteArray &bytes)
{
    const Tables &t = tables();
    const auto *data = reinterpret_cast<const quint8 *>(bytes.constData());
    const qsizetype n = bytes.size();
    // A character is one byte or more, and one or two units: the text is never longer
    // than its bytes, nor a part's text longer than the part's bytes, so each part is
    // decoded where its bytes begin and the parts are moved together afterwards.
    QString out(n, Qt::Uninitialized);
    char16_t *to = reinterpret_cast<char16_t *>(out.data());
    const std::vector<qsizetype> starts = partStarts(data, n);
    const size_t parts = starts.size() - 1;
    std::vector<Run> runs(parts);
    ParallelParts::run(int(parts), [&](size_t p) { runs[p] = decodeRun(t, data, starts[p], starts[p + 1], to + starts[p]); });
    qsizetype k = 0;
    for (size_t p = 0; p < parts; ++p) {
        if (k != starts[p])
            std::memmove(to + k, to + starts[p], size_t(runs[p].units) * sizeof(char16_t));
        k += runs[p].units;
        if (runs[p].stop < starts[p + 1]) {
            // Anything else: the converter reads the rest, from this character boundary on.
            out.truncate(k);
            out += byConverter(QByteArrayView(bytes).sliced(runs[p].stop));
            return out;
        }
    }
    out.truncate(k);
    // Chinese text takes two bytes a character: give back what the text does not fill.
    if (k < n - n / 8)
        out.squeeze();
    return out;
}

} // namespace Gb18030Tables
