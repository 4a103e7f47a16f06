// The scroll bars' steps and thumb arithmetic.
#include "platform/scroll_steps.h"

#include <cmath>

namespace ScrollSteps {

double up(double T, double step)
{
    // At T = -30 with step 40 less than a step is left, so the result is 0, not 10.
    return T > -step ? 0 : T + step;
}

double down(double T, double H, double V, double step)
{
    return H + T - V >= step ? T - step : V - H;
}

double thumbTop(double T, double H, double V, double travel, double highest)
{
    if (H <= V)
        return highest;
    // T = -50, H = 300, V = 100 stands at 25 percent; with travel 80 the thumb sits 20 below
    // highest.
    return std::floor(-T / (H - V) * 100) * travel / 100 + highest;
}

double draggedThumb(double t, double y0, double y, double highest, double lowest)
{
    double top = t - y0 + y;
    if (top < highest)
        top = highest;
    if (top > lowest)
        top = lowest;
    return top;
}

double contentTop(double t, double highest, double travel, double H, double V)
{
    if (travel <= 0)
        return 0;
    const double top = std::floor((t - highest) / travel * 100) * (V - H) / 100;
    // At the highest top, 0 times the negative V - H gives -0.
    return top == 0 ? 0 : top; // never -0
}

} // namespace ScrollSteps
