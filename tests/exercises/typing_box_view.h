// What a one-line typing box shows of its text: the whole of it, or a part, the rest
// scrolled off one end.
#pragma once

#include <QFontMetrics>
#include <QLineEdit>

// True when `box`, as painted, shows its whole text: from the caret at the text's start to
// the caret at its end the box moves by the text's width (a box too narrow scrolls the text
// instead) and stays inside the box. The caret is put back where it was (a selection is
// lost).
inline bool showsWholeText(QLineEdit &box)
{
    const QString text = box.text();
    const int caret = box.cursorPosition();
    const auto caretX = [&box](int at) {
        box.setCursorPosition(at);
        box.grab(); // the box scrolls its text as it paints
        return box.inputMethodQuery(Qt::ImCursorRectangle).toRect().x();
    };
    const int start = caretX(0);
    const int end = caretX(int(text.size()));
    box.setCursorPosition(caret);
    return end - start >= QFontMetrics(box.font()).horizontalAdvance(text) - 1 && end < box.width();
}
