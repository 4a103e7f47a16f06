// CaptionFit: a label that keeps the size of its whole caption when its font changes.
#pragma once

class QLabel;

namespace CaptionFit {

// From now on `label` takes the size of its caption again whenever its font changes (a
// font the window chooses after the label was laid out, say) and whenever it is shown. The
// label's left and top stay; following one label twice is the same as once.
void follow(QLabel &label);

} // namespace CaptionFit
