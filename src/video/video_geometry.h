// The video size steps: the small video area, the study panels beside it and the player's
// crop inside the video window, in twips.
#pragma once

#include <QRectF>

namespace VideoGeometry {

// One size step (1 to 4) at scale r: the video area's size and the left edge of the
// sentence-spelling panel, which the other study panels follow.
struct Step
{
    double areaWidth = 0;
    double areaHeight = 0;
    double panelsLeft = 0;
};

// False for a step outside 1 to 4, which has no geometry.
bool step(int k, double r, Step *out);

// The player's rectangle inside the video window for crop group `group` (1 to 4) at step
// k: the area's size grown by the group's margins and shifted up and left. Group 1's
// numbers are fixed twips, the others' are times r.
QRectF playerRect(int group, int k, double r, double areaWidth, double areaHeight);

// The player's rectangle at start-up, before any size step: by group of the current book
// (Algorithms of the placement at load).
QRectF startPlayerRect(bool volumeOrLaterDialogue, bool evenLessonCourse, double r);

} // namespace VideoGeometry
