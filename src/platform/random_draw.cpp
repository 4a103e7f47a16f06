// RandomDraw: one Mersenne Twister for the run, seeded from the system's entropy source.
#include "platform/random_draw.h"

#include <random>

namespace RandomDraw {

namespace {

std::mt19937 &engine()
{
    static std::mt19937 generator{std::random_device{}()};
    return generator;
}

} // namespace

void seed(unsigned value)
{
    engine().seed(value);
}

int between(int low, int high)
{
    if (high <= low)
        return low;
    return std::uniform_int_distribution<int>(low, high)(engine());
}

} // namespace RandomDraw
