// TypingBoxWidth: how wide a one-line typing box over a word slot must be to show a text
// whole. The box draws a frame and margins round its text, so the slot's own width (that
// of the word's label) cuts the word's first or last letters off.
#pragma once

#include <QString>

class QLineEdit;

namespace TypingBoxWidth {

// The width at which `box` shows `text` without scrolling it, in the box's font.
int fitting(const QLineEdit &box, const QString &text);

} // namespace TypingBoxWidth
