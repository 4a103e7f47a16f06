// ScrollSteps: the arithmetic of the program's own scroll bars (an up and a down button, a
// thumb on a track): the content's top T (0 or negative) in a view of height V over
// content of height H, and the thumb's top t on its track.
#pragma once

namespace ScrollSteps {

// One step up: to the start when less than a step is left above.
double up(double T, double step);
// One step down: to the end (V - H) when less than a step is left below.
double down(double T, double H, double V, double step);
// The thumb's top for T: the highest top plus the whole percent of the travel that T
// stands at.
double thumbTop(double T, double H, double V, double travel, double highest);
// The thumb dragged from t by the pointer's travel (y - y0), kept between the highest top
// and the lowest one.
double draggedThumb(double t, double y0, double y, double highest, double lowest);
// The content's top for a thumb at t: the whole percent of the travel below t.
double contentTop(double t, double highest, double travel, double H, double V);

} // namespace ScrollSteps
