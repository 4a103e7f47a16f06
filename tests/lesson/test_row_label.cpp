// The row labels' sizes: a caption measured once in a font gives every label with that
// caption and font the size the label would measure itself, and nothing else shares it.
#include "lesson/lesson_rows.h"

#include <gtest/gtest.h>

#include <QFont>
#include <QLabel>

namespace {

// What the label measures for itself: a plain label sized to the same text and font.
QSize ownSize(const QString &text, const QFont &font, bool wrap = false)
{
    QLabel label;
    label.setFont(font);
    label.setWordWrap(wrap);
    label.setText(text);
    label.adjustSize();
    return label.size();
}

QFont font(const char *family, double points, bool bold = false)
{
    QFont f{QString::fromLatin1(family)};
    f.setPointSizeF(points);
    f.setBold(bold);
    return f;
}

} // namespace

TEST(RowLabel, SizesToItsCaptionInItsFontAsTheLabelMeasuresIt)
{
    const struct
    {
        const char *caption;
        QFont font;
    } cases[] = {
        {"morning", font("Liberation Serif", 14.25)},
        {"morning", font("Liberation Serif", 20)},      // the same caption, another size
        {"morning", font("Liberation Serif", 14.25, true)}, // bold
        {"morning,", font("Liberation Serif", 14.25)},
        {"早上好", font("Noto Serif CJK SC", 10.5)},
        {"a < b", font("Liberation Serif", 14.25)},
        {"<b>rich</b>", font("Liberation Serif", 14.25)}, // drawn as rich text: measured apart
        {"", font("Liberation Serif", 14.25)},
    };
    // Each caption twice in a row and again after the others, so a size taken from an
    // earlier label must be the one the label measures.
    for (int pass = 0; pass < 2; ++pass) {
        for (const auto &c : cases) {
            const QString text = QString::fromUtf8(c.caption);
            for (int copy = 0; copy < 2; ++copy) {
                RowLabel label(nullptr);
                label.setFont(c.font);
                label.setAutoSize(true);
                label.setCaption(text);
                EXPECT_EQ(label.size(), ownSize(text, c.font))
                    << c.caption << " at " << c.font.pointSizeF() << (c.font.bold() ? " bold" : "") << " pass " << pass;
            }
        }
    }
}

TEST(RowLabel, AWrappedOrFramedLabelMeasuresItself)
{
    const QString text = QStringLiteral("a caption long enough to wrap at a narrow width");
    const QFont f = font("Liberation Serif", 14.25);
    RowLabel plain(nullptr);
    plain.setFont(f);
    plain.setAutoSize(true);
    plain.setCaption(text); // remembered as the one-line size

    RowLabel wrapped(nullptr);
    wrapped.setFont(f);
    wrapped.setWordWrap(true);
    wrapped.setAutoSize(true);
    wrapped.setCaption(text);
    EXPECT_EQ(wrapped.size(), ownSize(text, f, true));
    EXPECT_NE(wrapped.size(), plain.size());

    RowLabel framed(nullptr);
    framed.setFont(f);
    framed.setFrameShape(QFrame::Box);
    framed.setAutoSize(true);
    framed.setCaption(text);
    EXPECT_GT(framed.width(), plain.width());
}
