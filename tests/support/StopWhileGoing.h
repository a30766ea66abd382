#pragma once
// A model's run stopped while it goes, and the work it did after the stop
// was asked for. A run that looks at its cancel flag often does little more
// than each of its threads had in hand; one that looks only between chunks,
// or never, goes on for a large part of the run. Counting work instead of
// timing the stop gives the same answer on a quiet machine and a loaded one.

#include "common/Parallel.h"
#include "support/Patience.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <functional>
#include <thread>

struct StoppedRun {
    bool wasGoing = false;     ///< work had been counted when the flag went up
    std::int64_t atStop = 0;   ///< work counted just after the flag went up
    std::int64_t atReturn = 0; ///< work counted once the run returned
    std::int64_t afterStop() const { return atReturn - atStop; }
};

/// Runs `run` on a thread of its own; once `work()` counts anything (after
/// kPatienceMs at the most) raises `progress.cancel`, then waits for the run
/// to return.
inline StoppedRun stopWhileGoing(parallel::Progress& progress, const std::function<void()>& run,
                                 const std::function<std::int64_t()>& work) {
    StoppedRun stopped;
    std::thread worker(run);
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::milliseconds(kPatienceMs);
    while (work() == 0 && std::chrono::steady_clock::now() < giveUp)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    stopped.wasGoing = work() > 0;
    progress.cancel = true;
    stopped.atStop = work();
    worker.join();
    stopped.atReturn = work();
    return stopped;
}

/// The threads a parallel run uses at the most.
inline std::int64_t runThreads() { return std::max(1u, std::thread::hardware_concurrency()); }
