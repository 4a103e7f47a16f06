// TypingBoxWidth: the width a typing box needs for a text, as the box itself measures it.
#include "exercises/typing_box_width.h"

#include <QFontMetrics>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>

#include <algorithm>

namespace TypingBoxWidth {

int fitting(const QLineEdit &box, const QString &text)
{
    // As the box lays its text out: the text with the glyphs' overhang, one pixel and the
    // caret after it, its two inner margins of 2 pixels, the text and contents margins,
    // then the style's frame round it.
    const QFontMetrics metrics(box.font());
    const QMargins textMargins = box.textMargins();
    const QMargins contents = box.contentsMargins();
    const int overhang = text.isEmpty() ? 0
                                        : std::max(0, -metrics.leftBearing(text.front()))
                                              + std::max(0, -metrics.rightBearing(text.back()));
    const int caret = box.style()->pixelMetric(QStyle::PM_TextCursorWidth, nullptr, &box);
    const int inner = metrics.horizontalAdvance(text) + overhang + 1 + caret + 2 * 2 + textMargins.left()
                      + textMargins.right() + contents.left() + contents.right();
    QStyleOptionFrame option;
    option.initFrom(&box);
    option.rect = box.rect();
    option.lineWidth = box.hasFrame() ? box.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &box) : 0;
    option.midLineWidth = 0;
    option.state |= QStyle::State_Sunken;
    option.features = QStyleOptionFrame::None;
    return box.style()->sizeFromContents(QStyle::CT_LineEdit, &option, QSize(inner, box.height()), &box).width();
}

} // namespace TypingBoxWidth
