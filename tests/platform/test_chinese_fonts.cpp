// Han characters in their simplified-Chinese forms: Debian's Noto CJK collection puts its
// Japanese face first for a text without a language, and "复" or "直" then show their
// Japanese shapes in every Chinese label.
#include <gtest/gtest.h>

#include <QFont>
#include <QFontDatabase>
#include <QGlyphRun>
#include <QRawFont>
#include <QTextLayout>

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
