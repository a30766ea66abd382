#pragma once
// Parallel loops for the models. A run is cut into a fixed number of chunks,
// each drawing from its own rng::Stream, and the chunks are spread over the
// cores; since the cut does not depend on the machine, a seed gives the same
// result on one core or on sixty-four. A run can be watched and stopped from
// another thread through its Progress.

#include <atomic>
#include <cstdint>
#include <functional>

namespace parallel {

/// Shared between a run (on any thread) and whoever watches or stops it.
struct Progress {
    std::atomic<bool> cancel{false};
    std::atomic<std::int64_t> done{0};
    std::atomic<std::int64_t> total{0};

    bool cancelled() const { return cancel.load(std::memory_order_relaxed); }
    void advance(std::int64_t n) { done.fetch_add(n, std::memory_order_relaxed); }
};

/// Calls body(chunk) once for each chunk in [0, chunks), spread over the
/// cores; returns when all have run. Bodies must not share mutable state
/// other than through atomics or their own slots of a result table.
void forChunks(int chunks, const std::function<void(int chunk)>& body);

/// Runs `fn`, whose parallel loops then use one core fewer than the
/// machine has (at least one), so that the screen's thread keeps a core of
/// its own and answers at once during a long run. The chunks stay the same,
/// so the results do too.
void runBesideTheScreen(const std::function<void()>& fn);

/// The number of chunks a run of `work` independent items is cut into: a
/// fixed 64 (enough to keep every core busy while chunks differ in cost),
/// never more chunks than items, at least 1.
int chunkCount(std::int64_t work);

/// First item of chunk `chunk` when `work` items are cut into `chunks`
/// nearly equal chunks (the first ones one item larger).
std::int64_t chunkBegin(std::int64_t work, int chunks, int chunk);

} // namespace parallel
