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

TEST(RowLabel, TheSameCaptionSetAgainFollowsWhatChangedTheLabelSince)
{
    // A label sized once, then changed by another step, then given the same caption again
    // (a lesson opened again): it takes the size the label measures now, not the one before.
    const QString text = QStringLiteral("a caption long enough to wrap at a narrow width");
    const QFont base = font("Liberation Serif", 14.25);
    const struct
    {
        const char *change;
        void (*apply)(RowLabel &);
    } cases[] = {
        {"a larger font", [](RowLabel &l) { l.setFont(font("Liberation Serif", 20)); }},
        {"a bold font", [](RowLabel &l) { l.setFont(font("Liberation Serif", 14.25, true)); }},
        {"resized by hand", [](RowLabel &l) { l.resize(40, 12); }},
        {"wrapped at a narrow width", [](RowLabel &l) { l.setWordWrap(true); }},
        {"a frame", [](RowLabel &l) { l.setFrameShape(QFrame::Box); }},
        {"a margin", [](RowLabel &l) { l.setMargin(6); }},
    };
    for (const auto &c : cases) {
        RowLabel label(nullptr);
        label.setFont(base);
        label.setSizedCaption(text);
        ASSERT_EQ(label.size(), ownSize(text, base)) << c.change;
        c.apply(label);
        label.setSizedCaption(text);
        QLabel own;
        own.setFont(label.font());
        own.setWordWrap(label.wordWrap());
        own.setFrameShape(label.frameShape());
        own.setMargin(label.margin());
        own.setText(text);
        own.adjustSize();
        EXPECT_EQ(label.size(), own.size()) << c.change;
    }

    // Rich text shown as such after it was shown as plain text is measured as rich text.
    const QString rich = QStringLiteral("<b>bold</b> words");
    RowLabel label(nullptr);
    label.setFont(base);
    label.setTextFormat(Qt::PlainText);
    label.setSizedCaption(rich);
    const QSize asPlain = label.size();
    label.setTextFormat(Qt::AutoText);
    label.setSizedCaption(rich);
    EXPECT_EQ(label.size(), ownSize(rich, base));
    EXPECT_NE(label.size(), asPlain);
}

TEST(RowLabel, AColourSetAgainAfterThePaletteChangedIsSet)
{
    // The fore and back colours set again as they were, after another step changed the
    // label's palette, show again.
    const QColor red(200, 0, 0), blue(0, 0, 200), green(0, 160, 0);
    QWidget parent;
    RowLabel label(&parent);
    label.setForeColor(red);
    label.setBackColor(green);
    ASSERT_EQ(label.foreColor(), red);

    QPalette other = label.palette();
    other.setColor(QPalette::WindowText, blue);
    other.setColor(QPalette::Window, blue);
    label.setPalette(other);
    label.setForeColor(red);
    label.setBackColor(green);
    EXPECT_EQ(label.foreColor(), red);
    EXPECT_EQ(label.backColor(), green);

    label.setPalette(QPalette()); // back to the parent's colours
    label.setForeColor(red);
    EXPECT_EQ(label.foreColor(), red);
    label.setBackColor(green);
    EXPECT_EQ(label.backColor(), green);

    // A colour of the parent's palette changed does not reach a colour the label set.
    QPalette parentPalette = parent.palette();
    parentPalette.setColor(QPalette::WindowText, blue);
    parent.setPalette(parentPalette);
    label.setForeColor(red);
    EXPECT_EQ(label.foreColor(), red);
    label.setForeColor(blue);
    EXPECT_EQ(label.foreColor(), blue);
}
