// ParallelParts: a long piece of work cut into parts, each on a thread of its own.
#pragma once

#include <algorithm>
#include <thread>
#include <vector>

namespace ParallelParts {

// How many parts a long piece of work is cut into: one for each processor, four at most.
inline int most()
{
    return std::clamp(int(std::thread::hardware_concurrency()), 1, 4);
}

// Runs work(0) to work(parts - 1), the first on the calling thread and each other on a
// thread of its own, and returns when all are done.
template <typename Work>
void run(int parts, const Work &work)
{
    std::vector<std::thread> helpers;
    for (int p = 1; p < parts; ++p)
        helpers.emplace_back(work, p);
    work(0);
    for (std::thread &helper : helpers)
        helper.join();
}

} // namespace ParallelParts
