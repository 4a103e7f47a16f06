// PointerBox: a box that is one place to the pointer's moves, whatever part of it the
// pointer is over.
#pragma once

class QWidget;

namespace PointerBox {

// Every move over a part of `box` (a label, a bar and what it holds, and any part put into
// it later) reaches `box` as a move at that place, once, so the box's move handling, or its
// parent's where the box passes moves on, runs there as over its blank space. A part keeps
// its own handling of moves and presses; presses are not passed on.
void install(QWidget &box);

} // namespace PointerBox
