// DrawnIcons: the small icons the program paints itself instead of loading a picture.
#pragma once

#include <QPixmap>

namespace DrawnIcons {

// A green tick: a sentence or a lesson done.
QPixmap tick(int side);
// A magnifier: look at the scores.
QPixmap magnifier(int side);
// The word card's speaker of a phrase part, and its word-menu arrow right of the headword.
QPixmap speaker(int side);
QPixmap menu(int side);
// A red balloon on its string, `width` by `height` pixels: a sentence's courseware.
QPixmap balloon(int width, int height);

} // namespace DrawnIcons
