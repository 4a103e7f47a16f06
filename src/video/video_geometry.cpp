// VideoGeometry: the tables of the size steps.
#include "video/video_geometry.h"

namespace VideoGeometry {

namespace {

// Height, width and panels' left of steps 1 to 4.
constexpr double Steps[4][3] = {{2810, 3455, 3625}, {3310, 3955, 4125}, {4310, 4955, 5125}, {5310, 5955, 6125}};

// Per group and step: added height, added width, left, top.
constexpr double Crops[4][4][4] = {
    {{390, 390, -150, -210}, {590, 590, -175, -295}, {960, 960, -260, -510}, {1305, 1305, -330, -690}},
    {{0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}},
    {{330, 420, -15, -165}, {530, 635, -30, -260}, {865, 1025, -30, -420}, {1245, 1600, -45, -625}},
    {{330, 330, -15, -150}, {530, 530, -30, -245}, {865, 865, -30, -405}, {1245, 1245, -45, -580}},
};

} // namespace

bool step(int k, double r, Step *out)
{
    if (k < 1 || k > 4)
        return false;
    const double *row = Steps[k - 1];
    *out = Step{row[1] * r, row[0] * r, row[2] * r};
    return true;
}

QRectF playerRect(int group, int k, double r, double areaWidth, double areaHeight)
{
    if (group < 1 || group > 4 || k < 1 || k > 4)
        return QRectF(0, 0, areaWidth, areaHeight);
    const double *c = Crops[group - 1][k - 1];
    const double s = group == 1 ? 1.0 : r; // group 1 keeps its twips at every resolution
    return QRectF(c[2] * s, c[3] * s, areaWidth + c[1] * s, areaHeight + c[0] * s);
}

QRectF startPlayerRect(bool volumeOrLaterDialogue, bool evenLessonCourse, double r)
{
    if (volumeOrLaterDialogue)
        return QRectF(-150 * r, -90 * r, 3300 * r, 2475 * r);
    if (evenLessonCourse)
        return QRectF(-105 * r, 0, 3170 * r, 2355 * r);
    return QRectF(-30 * r, 0, 3120 * r, 2350 * r);
}

} // namespace VideoGeometry
