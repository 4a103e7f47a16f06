// TypingBoxSize: how large a one-line typing box over a word slot must be to show a text
// whole. The box draws a frame and margins round its text, so the slot's own size (that of
// the word's label) cuts the word's first or last letters, or its descenders, off.
#pragma once

#include <QRect>
#include <QString>
#include <QStyleOptionFrame>

class Form1;
class QLineEdit;

namespace TypingBoxSize {

// The option `box` paints its frame with (a line edit keeps its own to itself).
QStyleOptionFrame frameOption(const QLineEdit &box);

// The width at which `box` shows `text` without scrolling it, in the box's font.
int width(const QLineEdit &box, const QString &text);
// The height at which `box` shows a line of its font whole.
int height(const QLineEdit &box);
// Makes `box` one that stands in a sentence row over the word it takes: no frame and no
// face of its own, so that the row under it shows round its text (the punctuation after
// the word, the underline of its slot, the next blank) however far the box reaches.
void standInRow(QLineEdit &box);
// How far right of the box's left edge its text starts.
int textLeft(const QLineEdit &box);
// Puts `box` over a word label at `word`: its text where the word's stands, as wide as the
// word, `width` when more, and as high as the box's font needs, its foot on the word's and
// its text at its foot, so that the text stands on the line of the row's other words.
void placeOver(QLineEdit &box, const QRect &word, int width);
// The narrowest a typing box over a word may be: the width of the main window's gauge
// Label1(60), which holds one letter "A" in the typing boxes' font.
int leastWidth(Form1 &main);

} // namespace TypingBoxSize
