// PromptFrame: the thin frame round a prompt panel of the exercises (a ModeShape
// element), kept as large as the prompt whenever the prompt is resized.
#pragma once

class QFrame;
class QWidget;

namespace PromptFrame {

// The frame ModeShape(shapeIndex) inside `prompt`, made on the first call: a line in the
// prompts' text colour round the prompt's edge, under its text, letting the mouse through
// to the prompt.
QFrame &attach(QWidget &prompt, int shapeIndex);

} // namespace PromptFrame
