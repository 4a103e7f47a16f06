// Han characters in their simplified-Chinese forms: Debian's Noto CJK collection puts its
// Japanese face first for a text without a language, and "复" or "直" then show their
// Japanese shapes in every Chinese label. The font files' mapped pages given back.
#include "platform/chinese_fonts.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QFont>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QPainterPath>
#include <QRawFont>
#include <QTextLayout>

#include <cctype>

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

// Kilobytes of the process's mappings of CJK font collections resident now.
qint64 residentCjkFontKb()
{
    QFile smaps(QStringLiteral("/proc/self/smaps"));
    if (!smaps.open(QIODevice::ReadOnly))
        return -1;
    qint64 kb = 0;
    bool font = false;
    for (const QByteArray &line : smaps.readAll().split('\n')) {
        if (!line.isEmpty() && std::isxdigit(static_cast<unsigned char>(line.at(0))) && line.contains('-'))
            font = line.contains("CJK") && line.endsWith(".ttc");
        else if (font && line.startsWith("Rss:"))
            kb += line.mid(4).trimmed().split(' ').value(0).toLongLong();
    }
    return kb;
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

// The pages of the mapped font files go back; text drawn afterwards, also in characters not
// drawn before, still comes out of the same face with the same advances.
TEST(ChineseFonts, MappedFontPagesGoBackAndTextDrawsAfterwards)
{
    if (!QFontDatabase::families().contains(QStringLiteral("Noto Sans CJK SC")))
        GTEST_SKIP() << "no Noto Sans CJK SC installed";
    const QFont font(QStringLiteral("Noto Sans CJK SC"), 14);
    const QString before = QStringLiteral("早上好，我叫汤姆。欢迎来到北京机场，请出示护照。");
    const QString after = QStringLiteral("问路：请问火车站怎么走？一直往前，在第二个路口左转。");
    ASSERT_EQ(facesDrawing(before, font), QStringList{QStringLiteral("Noto Sans CJK SC")});
    const qreal width = QFontMetricsF(font).horizontalAdvance(before);
    const qint64 drawn = residentCjkFontKb();
    ASSERT_GT(drawn, 0) << "the face is read from a mapped file";

    ChineseFonts::releaseMappedPages();
    EXPECT_LT(residentCjkFontKb(), drawn / 2);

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
