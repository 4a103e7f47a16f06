// The read counts and pause codes of the option menus, and the rule that turns a pause
// code into the interval of a mode's pause timer.
#pragma once

#include <optional>

namespace ReadCountItems {
// Plays per sentence of read-count item 0 to 7 ("不朗读", "1次" .. "20次"); -1 for any
// other index.
int value(int item);
// The item of a read count, -1 when no item carries it.
int item(double count);
} // namespace ReadCountItems

namespace PauseRule {
// The stored code of pause item 0 to 13 ("无间隔" .. "3.0句长"); -1 for any other index.
int code(int item);
// The item of a stored code, -1 when the code is none of the fourteen.
int item(double code);
// The pause timer interval of a code for a sentence of `readInterval` milliseconds:
// codes up to 60000 are the pause itself; 70000 to 110000 are 0.5, 1.0, 1.5, 2.0 and 3.0
// times the sentence (counted at most 20000 ms), rounded to whole milliseconds with
// halves to the even neighbour. A pause that comes out at 0 or below (a sentence of no length, an end before its
// start) is made 10 ms, the shortest pause, so the repeat loop still moves on. No value
// for a code that is none of the fourteen.
std::optional<int> interval(double code, double readInterval);
// The shortest pause, in milliseconds ("无间隔").
inline constexpr int Shortest = 10;
} // namespace PauseRule
