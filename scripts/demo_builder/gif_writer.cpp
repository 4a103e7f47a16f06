// A small GIF89a encoder: Qt reads GIF but cannot write it.
#include "gif_writer.h"

#include <QHash>
#include <QImage>
#include <QVector>

#include <algorithm>

namespace {

// Little-endian, as GIF stores its 16-bit fields: 300 goes out as 0x2C, 0x01. Bits above the low
// 16 are dropped.
void put16(QByteArray &out, int v)
{
    out.append(char(v & 0xff));
    out.append(char((v >> 8) & 0xff));
}

// LSB-first bit packing into 255-byte data sub-blocks.
class CodeWriter
{
public:
    // Keeps a reference, so the array must outlive the writer; nothing else may append to it
    // before finish(), or bytes would land between sub-blocks.
    explicit CodeWriter(QByteArray &out) : m_out(out) {}

    // The new code goes above the pending bits, then whole bytes leave from the bottom. With width
    // 3, code 4 then code 1 gives 4 | 1 << 3 = 12, six bits still waiting. The code must fit its
    // width, or it would spill into the next one. At most 7 bits wait between calls, so 9-bit
    // codes fit easily in 32 bits.
    void write(int code, int width)
    {
        m_bits |= quint32(code) << m_count;
        m_count += width;
        while (m_count >= 8) {
            byte(char(m_bits & 0xff));
            m_bits >>= 8;
            m_count -= 8;
        }
    }

    void finish()
    {
        if (m_count > 0)
            byte(char(m_bits & 0xff));
        // An empty block must not be flushed: its zero length byte would itself read as the
        // terminator.
        if (!m_block.isEmpty())
            flushBlock();
        m_out.append('\0'); // block terminator
    }

private:
    void byte(char b)
    {
        m_block.append(b);
        if (m_block.size() == 255)
            flushBlock();
    }

    // The length prefix is one byte, which is why byte() flushes at 255.
    void flushBlock()
    {
        m_out.append(char(m_block.size()));
        m_out.append(m_block);
        m_block.clear();
    }

    QByteArray &m_out;
    QByteArray m_block;
    quint32 m_bits = 0;
    int m_count = 0;
};

// Rounds each channel to one of six levels 51 apart: 25 gives 0, 26 gives 51, 128 gives 153. The
// result is exactly a key of the cube palette that encode() builds.
QRgb nearestCubeColour(QRgb c)
{
    auto level = [](int v) { return (v * 5 + 127) / 255; };
    return qRgb(level(qRed(c)) * 51, level(qGreen(c)) * 51, level(qBlue(c)) * 51);
}

} // namespace

namespace GifWriter {

QByteArray encode(const QImage &source)
{
    const QImage image = source.convertToFormat(QImage::Format_ARGB32);
    const int w = image.width(), h = image.height();

    bool transparent = false;
    QVector<QRgb> colours;
    QHash<QRgb, int> index;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const QRgb p = image.pixel(x, y);
            if (qAlpha(p) < 128) {
                transparent = true;
                continue;
            }
            // Keys drop the alpha, so pixels differing only in alpha share an entry. Collecting
            // stops at 257 colours, enough to exceed either limit below.
            if (!index.contains(qRgb(qRed(p), qGreen(p), qBlue(p))) && colours.size() <= 256) {
                index.insert(qRgb(qRed(p), qGreen(p), qBlue(p)), int(colours.size()));
                colours.append(qRgb(qRed(p), qGreen(p), qBlue(p)));
            }
        }
    // Transparency takes one of the 256 entries, so 256 colours plus a transparent pixel already
    // switch to the cube.
    const int room = transparent ? 255 : 256;
    const bool cube = colours.size() > room;
    if (cube) {
        colours.clear();
        index.clear();
        for (int r = 0; r < 6; ++r)
            for (int g = 0; g < 6; ++g)
                for (int b = 0; b < 6; ++b) {
                    index.insert(qRgb(r * 51, g * 51, b * 51), int(colours.size()));
                    colours.append(qRgb(r * 51, g * 51, b * 51));
                }
    }
    const int transparentIndex = int(colours.size());
    if (transparent)
        colours.append(qRgb(255, 255, 255));

    // Table sizes are powers of two: 5 colours need 3 bits, and the 3 spare entries are filled
    // with black. The header stores bits - 1, hence the minimum of 1.
    int bits = 1;
    while ((1 << bits) < colours.size())
        ++bits;
    const int tableSize = 1 << bits;
    // GIF allows no code size below 2, even for a two-colour table.
    const int minCodeSize = std::max(2, bits);

    QByteArray out("GIF89a");
    put16(out, w);
    put16(out, h);
    out.append(char(0x80 | ((bits - 1) << 4) | (bits - 1))); // global table, its size
    out.append('\0');                                         // background colour
    out.append('\0');                                         // pixel aspect ratio
    for (int i = 0; i < tableSize; ++i) {
        const QRgb c = i < colours.size() ? colours[i] : qRgb(0, 0, 0);
        out.append(char(qRed(c)));
        out.append(char(qGreen(c)));
        out.append(char(qBlue(c)));
    }
    if (transparent) {
        // The explicit length is needed because the literal contains zero bytes.
        out.append("\x21\xF9\x04\x01\x00\x00", 6); // graphic control: transparency on
        out.append(char(transparentIndex));
        out.append('\0');
    }
    out.append(char(0x2C));
    put16(out, 0);
    put16(out, 0);
    put16(out, w);
    put16(out, h);
    out.append('\0'); // no local table, not interlaced

    out.append(char(minCodeSize));
    const int clear = 1 << minCodeSize;
    const int width = minCodeSize + 1;
    // After a clear code the decoder adds one table entry per code from the second code on
    // and widens its codes when the table reaches 2^width entries; a new clear code after
    // (2^minCodeSize - 3) literals keeps the width fixed, with one entry to spare.
    const int literalsPerClear = std::max(1, clear - 3);
    CodeWriter codes(out);
    codes.write(clear, width);
    int sinceClear = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const QRgb p = image.pixel(x, y);
            int code = transparentIndex;
            if (qAlpha(p) >= 128) {
                const QRgb opaque = qRgb(qRed(p), qGreen(p), qBlue(p));
                code = index.value(cube ? nearestCubeColour(opaque) : opaque);
            }
            // With 8-bit codes, 258 entries exist after a clear and 253 literals add 252, reaching
            // 510 of 512. Testing before the write means a clear is sent only when another pixel
            // follows.
            if (sinceClear == literalsPerClear) {
                codes.write(clear, width);
                sinceClear = 0;
            }
            codes.write(code, width);
            ++sinceClear;
        }
    codes.write(clear + 1, width); // end of information
    codes.finish();
    out.append(char(0x3B)); // trailer
    return out;
}

} // namespace GifWriter
