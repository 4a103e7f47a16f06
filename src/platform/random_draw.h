// RandomDraw: the program's one source of random numbers, seeded once per run.
#pragma once

namespace RandomDraw {

// A whole number from `low` to `high` (both included), each equally likely. The engine
// behind it is made and seeded on first use and then kept for the whole run, so draws made
// in quick succession do not repeat one another as a clock-seeded generator would.
int between(int low, int high);

// Starts the draws again from `seed` (a test's repeatable run).
void seed(unsigned value);

} // namespace RandomDraw
