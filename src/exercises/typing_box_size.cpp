// TypingBoxSize: the size a typing box needs for a text, as the box itself lays it out.
#include "exercises/typing_box_size.h"

#include "app/form1.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QTextDocument>
#include <QTextEdit>

#include <algorithm>
#include <cmath>

namespace TypingBoxSize {

QStyleOptionFrame frameOption(const QLineEdit &box)
{
    QStyleOptionFrame option;
    option.initFrom(&box);
    option.rect = box.rect();
    option.lineWidth = box.hasFrame() ? box.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &box) : 0;
    option.midLineWidth = 0;
    option.state |= QStyle::State_Sunken;
    if (box.isReadOnly())
        option.state |= QStyle::State_ReadOnly;
    option.features = QStyleOptionFrame::None;
    return option;
}

namespace {

// The box's size round a text area of `inner`: the style's frame.
QSize framed(const QLineEdit &box, QSize inner)
{
    const QStyleOptionFrame option = frameOption(box);
    return box.style()->sizeFromContents(QStyle::CT_LineEdit, &option, inner, &box);
}

} // namespace

int width(const QLineEdit &box, const QString &text)
{
    // As the box lays its text out: the text with the glyphs' overhang, one pixel and the
    // caret after it, its two inner margins of 2 pixels and the text and contents margins.
    const QFontMetrics metrics(box.font());
    const QMargins textMargins = box.textMargins();
    const QMargins contents = box.contentsMargins();
    const int overhang = text.isEmpty() ? 0
                                        : std::max(0, -metrics.leftBearing(text.front()))
                                              + std::max(0, -metrics.rightBearing(text.back()));
    const int caret = box.style()->pixelMetric(QStyle::PM_TextCursorWidth, nullptr, &box);
    const int inner = metrics.horizontalAdvance(text) + overhang + 1 + caret + 2 * 2 + textMargins.left()
                      + textMargins.right() + contents.left() + contents.right();
    return framed(box, QSize(inner, box.height())).width();
}

int height(const QLineEdit &box)
{
    // A line of the font, the inner margins of 1 pixel above and below, the margins.
    const QFontMetrics metrics(box.font());
    const QMargins textMargins = box.textMargins();
    const QMargins contents = box.contentsMargins();
    const int inner = metrics.height() + 2 * 1 + textMargins.top() + textMargins.bottom() + contents.top() + contents.bottom();
    return framed(box, QSize(box.width(), inner)).height();
}

void standInRow(QLineEdit &box)
{
    box.setFrame(false);
    box.setAutoFillBackground(false);
    box.setStyleSheet(QStringLiteral("QLineEdit { background: transparent; }"));
}

int textLeft(const QLineEdit &box)
{
    // The frame, the contents and text margins and the box's own inner margin of 2 pixels.
    const QStyleOptionFrame option = frameOption(box);
    const int frame = box.hasFrame() ? box.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &box) : 0;
    return frame + box.contentsMargins().left() + box.textMargins().left() + 2;
}

void placeOver(QLineEdit &box, const QRect &word, int width)
{
    // Taller than the word, it grows upwards: its foot stays on the word's, over the
    // slot's underline, and its text sits at its foot as the word's does in its label. A box
    // that stands in the row starts its text where the word starts, so that a word typed
    // whole ends where the word does and the row goes on after it.
    const int h = std::max(word.height(), height(box));
    const int inset = box.hasFrame() ? 0 : textLeft(box);
    box.setAlignment(Qt::AlignLeft | Qt::AlignBottom);
    box.setGeometry(word.x() - inset, word.y() + word.height() - h, std::max(word.width() + inset, width), h);
}

int width(const QTextEdit &box, int lineWidth)
{
    // The frame stands in the contents margins; the viewport has no margins of its own.
    const QMargins around = box.contentsMargins();
    const int margin = int(std::ceil(box.document()->documentMargin()));
    return lineWidth + 2 * margin + around.left() + around.right();
}

int height(const QTextEdit &box, const QString &text, const QFont &font, int width)
{
    // The text laid out as the box lays out its own: in a document with the box's margins,
    // wrapping and caret, as wide as the box's viewport.
    const QMargins around = box.contentsMargins();
    QTextDocument document;
    document.setDefaultFont(font);
    document.setDocumentMargin(box.document()->documentMargin());
    document.setDefaultTextOption(box.document()->defaultTextOption());
    document.documentLayout()->setProperty("cursorWidth", box.cursorWidth());
    document.setPlainText(text);
    document.setTextWidth(std::max(0, width - around.left() - around.right()));
    return int(std::ceil(document.size().height())) + around.top() + around.bottom();
}

int leastWidth(Form1 &main)
{
    // Sized to its text in its font now: the fonts change it after it was first made.
    QLabel &letter = main.Label1(60);
    letter.adjustSize();
    return letter.width();
}

} // namespace TypingBoxSize
