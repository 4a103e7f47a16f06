// The point-reading page's rules without widgets: the zoom steps and their picture files,
// the choice of step for a viewport, a word's place on the page and the courseware file of
// a sentence.
#pragma once

#include <QSize>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <optional>

namespace PicturePage {

// The zoom steps from the largest down, as their folder names under "\Image\".
const QStringList &zoomSteps();
// The page size at step 1 in twips at 96 dpi (the picture's 900 x 630 pixels).
constexpr int PageWidthTwips = 13500;
constexpr int PageHeightTwips = 9450;

// The page picture of lesson `lesson` at step `zoom` ("1.4" ... "0.9"), as a program path.
QString pictureFile(const QString &zoom, int lesson);

// The zoom step chosen for a viewport, and whether every picture the choice needed could
// be read (a step is empty when the step-1.4 picture cannot be read). `zoom` is the page's
// multiplier: the step's value, or less when even the smallest step's picture is wider or
// higher than the viewport, so that its page, scaled down, fits.
struct ZoomChoice
{
    QString step;
    bool complete = false;
    double zoom = 0;
};

// Starting at 1.4, each next step is taken while the picture measured so far is wider or
// higher than the viewport; 0.9 is taken when step 1 does not fit, and fitted to the
// viewport when it does not fit either. `measure(step)` gives a picture's size, or nothing
// when its file cannot be read: the choice then stops at the last step read and is not
// complete.
ZoomChoice chooseZoom(QSize viewport, const std::function<std::optional<QSize>(const QString &)> &measure);

// The place on the page that a word token of a picture book carries, in twips of the page
// at zoom step 1, each number read from the start of its piece (no number reads 0). The
// sixth "$"-closed field holds the region, left/top/width/height: none when it has fewer
// than four pieces, and a 0 leaves that side as the region label has it. The seventh holds
// the underline's four numbers, X1/Y1/X2/Y2: none when the field is empty, starts with "0"
// or "-15", or has fewer than four pieces (the underline then runs under the region).
struct TokenPlace
{
    std::optional<std::array<double, 4>> region;
    std::optional<std::array<double, 4>> underline;
};
TokenPlace tokenPlace(const QString &token);

// The name of a sentence's courseware file from its English text: outer blanks trimmed,
// every "/", "?", "!" and ":" removed, then one final "." and the outer blanks again.
QString coursewareName(const QString &english);

} // namespace PicturePage
