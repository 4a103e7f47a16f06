// TypingBoxSize: how large a one-line typing box over a word slot, or a text box that
// shows a sentence, must be to show a text whole. A box draws a frame and margins round its
// text, so the size of the text alone (that of the word's label, of the sentence's runs)
// cuts the first or last letters, the descenders or the last line off.
#pragma once

#include <QRect>
#include <QString>
#include <QStyleOptionFrame>

class Form1;
class QFont;
class QLineEdit;
class QTextEdit;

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
// The width at which text box `box` has lines `lineWidth` wide for its text: its frame
// and its document's margins round them.
int width(const QTextEdit &box, int lineWidth);
// The height at which text box `box`, `width` wide, shows `text` in `font` whole: every
// line it wraps the text into, its document's margins and its frame.
int height(const QTextEdit &box, const QString &text, const QFont &font, int width);

// The narrowest a typing box over a word may be: the width of the main window's gauge
// Label1(60), which holds one letter "A" in the typing boxes' font.
int leastWidth(Form1 &main);

} // namespace TypingBoxSize
