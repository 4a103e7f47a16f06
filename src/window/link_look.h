// LinkLook: the look of a label that acts as a link (a restart link "再次测试", the "这里" of
// a notice): blue, underlined, the pointing hand.
#pragma once

#include <QColor>

class QLabel;

namespace LinkLook {

// The links' text colour.
inline const QColor Colour{0x1a, 0x5f, 0xb4};

// Gives `label` the links' look. Its colour comes by its palette and its underline by a
// font that sets the underline alone (added to the label's own font where it has one), so
// the label keeps taking the window's font at every resolution and font change.
void apply(QLabel &label);

} // namespace LinkLook
