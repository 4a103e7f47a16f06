// TypingBox: the typing boxes of the exercises. The Tab key stays in such a box: it neither
// takes the focus out of it, which would send the letters typed next to another control (a
// button that the next blank presses, the book tree's search), nor types a tab character.
#pragma once

class QKeyEvent;
class QObject;
class QWidget;

namespace TypingBox {

// Makes `box` a typing box; done where the box is made.
void mark(QWidget &box);
bool isTypingBox(const QObject *object);
// True for a press of Tab or Shift+Tab meant for a typing box: the window's key handling
// sees it, the box does not.
bool holdsKey(const QObject *target, const QKeyEvent &key);

} // namespace TypingBox
