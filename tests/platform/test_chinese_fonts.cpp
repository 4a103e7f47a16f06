// Han characters in their simplified-Chinese forms: Debian's Noto CJK collection puts its
// Japanese face first for a text without a language, and "复" or "直" then show their
// Japanese shapes in every Chinese label. The font files' mapped pages given back, and
// nothing else touched.
#include "platform/chinese_fonts.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QFile>
#include <QFont>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QPainterPath>
#include <QRawFont>
#include <QTemporaryDir>
#include <QTextLayout>

#include <cctype>
#include <cstring>

#include <sys/mman.h>

namespace {

QStringList facesDrawing(const QString &text, const QFont &font)
{
    QTextLayout layout(text, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    QStringList faces;
    for (const QGlyphRun &run : layout.glyphRuns())
        faces << run.rawFont().familyName();
    return faces;
}

// Kilobytes resident now of the process's mappings whose listing line `names` accepts.
template<typename Names>
qint64 residentKb(Names names)
{
    QFile smaps(QStringLiteral("/proc/self/smaps"));
    if (!smaps.open(QIODevice::ReadOnly))
        return -1;
    qint64 kb = 0;
    bool counted = false;
    for (const QByteArray &line : smaps.readAll().split('\n')) {
        if (!line.isEmpty() && std::isxdigit(static_cast<unsigned char>(line.at(0))) && line.contains('-'))
            counted = names(line);
        else if (counted && line.startsWith("Rss:"))
            kb += line.mid(4).trimmed().split(' ').value(0).toLongLong();
    }
    return kb;
}

qint64 residentCjkFontKb()
{
    return residentKb([](const QByteArray &line) { return line.contains("CJK") && line.endsWith(".ttc"); });
}

// A mapping's line as /proc/self/smaps writes it, of a font file, for the bytes at `at`.
QByteArray fontLine(const void *at, size_t bytes)
{
    const auto start = reinterpret_cast<quintptr>(at);
    return QByteArray::number(qulonglong(start), 16) + '-' + QByteArray::number(qulonglong(start + bytes), 16)
           + " r--p 00000000 08:01 4242 /usr/share/fonts/truetype/quorlen/Face.ttf\n"
           + "Rss:                1024 kB\nAnonymous:             0 kB\n";
}

} // namespace

TEST(ChineseFonts, HanTextIsDrawnInTheSimplifiedChineseFace)
{
    if (!QFontDatabase::families().contains(QStringLiteral("Noto Sans CJK SC")))
        GTEST_SKIP() << "no Noto Sans CJK SC installed";
    // The program's Chinese labels name 宋体 or leave the family to the default; its
    // English ones name a Latin face and reach the Chinese face by fallback.
    for (const QString &family : {QString(), QStringLiteral("宋体"), QStringLiteral("Arial")}) {
        QFont font;
        if (!family.isEmpty())
            font.setFamily(family);
        const QStringList faces = facesDrawing(QStringLiteral("复习进度 直"), font);
        ASSERT_FALSE(faces.isEmpty());
        for (const QString &face : faces)
            EXPECT_FALSE(face.contains(QLatin1String("CJK JP"))) << qPrintable(family) << ": " << qPrintable(face);
        EXPECT_TRUE(faces.contains(QStringLiteral("Noto Sans CJK SC"))) << qPrintable(family) << ": " << qPrintable(faces.join(u','));
    }
}

// With the pages of the mapped font files given back, text drawn afterwards, also in
// characters not drawn before, still comes out of the same face with the same advances.
// (The kernel reclaims only the pages no other process maps, and of a system font only for
// a process that may write it: the pages going back are shown on a font file of our own.)
TEST(ChineseFonts, TextDrawsAsBeforeOnceTheFontPagesAreGivenBack)
{
    if (!QFontDatabase::families().contains(QStringLiteral("Noto Sans CJK SC")))
        GTEST_SKIP() << "no Noto Sans CJK SC installed";
    const QFont font(QStringLiteral("Noto Sans CJK SC"), 14);
    const QString before = QStringLiteral("早上好，我叫汤姆。欢迎来到北京机场，请出示护照。");
    const QString after = QStringLiteral("问路：请问火车站怎么走？一直往前，在第二个路口左转。");
    ASSERT_EQ(facesDrawing(before, font), QStringList{QStringLiteral("Noto Sans CJK SC")});
    const qreal width = QFontMetricsF(font).horizontalAdvance(before);
    ASSERT_GT(residentCjkFontKb(), 0) << "the face is read from a mapped file";

    ChineseFonts::releaseMappedPages();

    EXPECT_EQ(facesDrawing(after, font), QStringList{QStringLiteral("Noto Sans CJK SC")});
    QTextLayout layout(after, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    for (const QGlyphRun &run : layout.glyphRuns()) {
        for (quint32 glyph : run.glyphIndexes())
            EXPECT_NE(glyph, 0u) << "a character without its glyph";
        const QPainterPath outline = run.rawFont().pathForGlyph(run.glyphIndexes().first());
        EXPECT_FALSE(outline.isEmpty());
    }
    EXPECT_DOUBLE_EQ(QFontMetricsF(font).horizontalAdvance(before), width);
}

// A font file of the process's own, mapped as the font engines map one (read-only and
// private): its pages go back, and read again they hold the file's bytes.
TEST(ChineseFonts, AMappedFontFilesPagesGoBackAndReadAgainAsTheFile)
{
    QTemporaryDir folder;
    QFile file(folder.filePath(QStringLiteral("Face.ttc")));
    constexpr qint64 Bytes = 4 << 20;
    QByteArray bytes(Bytes, Qt::Uninitialized);
    for (qint64 i = 0; i < Bytes; ++i)
        bytes[i] = char(i * 7 + i / 4096);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write(bytes) == Bytes && file.flush());
    file.close();
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    void *at = mmap(nullptr, size_t(Bytes), PROT_READ, MAP_PRIVATE, file.handle(), 0);
    ASSERT_NE(at, MAP_FAILED);
    const auto *mapped = static_cast<const uchar *>(at);
    const auto ours = [](const QByteArray &line) { return line.endsWith("/Face.ttc"); };
    unsigned sum = 0;
    for (qint64 i = 0; i < Bytes; i += 4096)
        sum += mapped[i];
    ASSERT_GE(residentKb(ours), Bytes / 1024 / 2) << sum;

    ChineseFonts::releaseMappedPages();
    EXPECT_LT(residentKb(ours), Bytes / 1024 / 8);
    EXPECT_EQ(std::memcmp(mapped, bytes.constData(), size_t(Bytes)), 0);
    munmap(at, size_t(Bytes));
}

// The listing is read at one moment and the pages given back at the next: by then another
// thread may have unmapped a font and put other memory at its place. A listing that names
// written memory as a font mapping (anonymous memory, and a file's private mapping with
// pages of its own) leaves every byte of it as it was.
TEST(ChineseFonts, MemoryNamedAsAFontByAStaleListingKeepsItsData)
{
    constexpr size_t Bytes = 1 << 20;
    void *anonymous = mmap(nullptr, Bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    ASSERT_NE(anonymous, MAP_FAILED);
    QTemporaryDir folder;
    QFile file(folder.filePath(QStringLiteral("Other.ttf")));
    ASSERT_TRUE(file.open(QIODevice::ReadWrite) && file.write(QByteArray(int(Bytes), 'f')) == qint64(Bytes) && file.flush());
    uchar *copied = file.map(0, qint64(Bytes), QFileDevice::MapPrivateOption);
    ASSERT_NE(copied, nullptr);
    QByteArray pattern(int(Bytes), Qt::Uninitialized);
    for (size_t i = 0; i < Bytes; ++i)
        pattern[qsizetype(i)] = char(i % 251 + 1);
    std::memcpy(anonymous, pattern.constData(), Bytes);
    std::memcpy(copied, pattern.constData(), Bytes / 2); // half its pages the process's own

    QByteArray listing = fontLine(anonymous, Bytes) + fontLine(copied, Bytes);
    QBuffer stale(&listing);
    ASSERT_TRUE(stale.open(QIODevice::ReadOnly));
    ChineseFonts::releaseMappedPages(stale);

    EXPECT_EQ(std::memcmp(anonymous, pattern.constData(), Bytes), 0);
    EXPECT_EQ(std::memcmp(copied, pattern.constData(), Bytes / 2), 0);
    EXPECT_EQ(QByteArray(reinterpret_cast<const char *>(copied) + Bytes / 2, int(Bytes / 2)), QByteArray(int(Bytes / 2), 'f'));
    munmap(anonymous, Bytes);
}
