// The fonts and caption widths of the borderless tool windows' controls at the screen's
// resolution.
#pragma once

class QAbstractButton;
class QWidget;

namespace ToolWindowFonts {

// Every direct child of `window` without a font of its own takes the window's design font
// as its own, as each control of the design carries its font. The set-up's scaling then
// scales each control's font once: an inherited font would shrink with the window and
// again with the control.
void ownFonts(QWidget &window);

// An option or check button keeps its place and grows, when its caption needs it, to the
// width of its indicator and caption: the indicator grows with the screen's resolution
// while the design width keeps its pixels.
void fitCaption(QAbstractButton &button);

} // namespace ToolWindowFonts
