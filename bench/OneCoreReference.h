#pragma once
// The speed-up of a parallel run over the same run on one core, both
// measured in the same process: the parallel loops are held to one core for
// the reference (oneTBB's global control), so each row reports how much the
// cores bring on this machine at this moment, whatever else runs on it.

#include <benchmark/benchmark.h>
// oneTBB names a member `emit`, which Qt defines as a keyword macro.
#pragma push_macro("emit")
#undef emit
#include <tbb/global_control.h>
#include <tbb/task_arena.h>
#pragma pop_macro("emit")

#include <chrono>

/// Milliseconds per call of `body`, the mean of `runs` calls.
template <typename Body> double millisecondsPerRun(int runs, Body&& body) {
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < runs; ++i)
        body();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count() / runs;
}

/// The same, with every parallel loop run on the calling thread alone.
template <typename Body> double oneCoreMillisecondsPerRun(int runs, Body&& body) {
    tbb::global_control oneCore(tbb::global_control::max_allowed_parallelism, 1);
    return millisecondsPerRun(runs, body);
}

/// Runs the benchmark's loop over `body` and reports, beside the time, the
/// cores the loops may use, the one-core reference (ms), its ratio to the
/// loop's own mean, and the loop's mean against its limit, the one-core
/// reference spread over the cores (a heavy loop's goal is at most 1.5).
template <typename Body> void runAgainstOneCore(benchmark::State& state, int referenceRuns, Body&& body) {
    const double oneCore = oneCoreMillisecondsPerRun(referenceRuns, body);
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state)
        body();
    const double parallel =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count() /
        static_cast<double>(state.iterations());
    const int cores = tbb::this_task_arena::max_concurrency();
    state.counters["cores"] = cores;
    state.counters["one_core_ms"] = oneCore;
    state.counters["speed_up"] = parallel > 0 ? oneCore / parallel : 0;
    state.counters["ratio_to_limit"] = oneCore > 0 ? parallel / (oneCore / cores) : 0;
}
