// Read-count items, pause codes and the pause interval rule.
#include "playback/pause_rule.h"

#include <algorithm>
#include <cfenv>
#include <cmath>
#include <iterator>

namespace {

constexpr int Counts[] = {0, 1, 2, 3, 5, 8, 10, 20};
constexpr int Codes[] = {10, 1000, 2000, 3000, 5000, 10000, 20000, 30000, 60000,
                         70000, 80000, 90000, 100000, 110000};
// Sentence-length multiples of the codes 70000 to 110000.
constexpr double Multiples[] = {0.5, 1.0, 1.5, 2.0, 3.0};
constexpr double MaxSentence = 20000;

// Nearest whole number, halves to the even neighbour.
double roundHalfEven(double value)
{
    const int mode = std::fegetround();
    std::fesetround(FE_TONEAREST);
    const double rounded = std::nearbyint(value);
    std::fesetround(mode);
    return rounded;
}

} // namespace

int ReadCountItems::value(int item)
{
    return item >= 0 && item < int(std::size(Counts)) ? Counts[item] : -1;
}

int ReadCountItems::item(double count)
{
    for (int i = 0; i < int(std::size(Counts)); ++i)
        if (count == Counts[i])
            return i;
    return -1;
}

int PauseRule::code(int item)
{
    return item >= 0 && item < int(std::size(Codes)) ? Codes[item] : -1;
}

int PauseRule::item(double code)
{
    for (int i = 0; i < int(std::size(Codes)); ++i)
        if (code == Codes[i])
            return i;
    return -1;
}

std::optional<int> PauseRule::interval(double code, double readInterval)
{
    const int i = item(code);
    if (i < 0)
        return std::nullopt;
    double ms = Codes[i];
    if (i >= 9) {
        // The sentence counts at most 20 s, so no pause exceeds 60 s.
        const double length = std::isfinite(readInterval) ? std::min(readInterval, MaxSentence) : 0;
        ms = roundHalfEven(length * Multiples[i - 9]);
    }
    if (ms <= 0)
        ms = Shortest;
    return int(ms);
}
