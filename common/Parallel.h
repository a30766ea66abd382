#pragma once
// Parallel loops for the models. A run is cut into a fixed number of chunks,
// each drawing from its own rng::Stream, and the chunks are spread over the
// cores; since the cut does not depend on the machine, a seed gives the same
// result on one core or on sixty-four. A run can be watched and stopped from
// another thread through its Progress. Every model takes a run the same way:
// one RunControl, handed on to forChunks.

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
    /// done / total in thousandths, 0 before a total is set, at most 1000.
    int perMille() const;
};

/// How a model's run is driven: the seed of its chunk streams, the progress
/// it advances and whose cancel flag it checks (none: nobody watches or
/// stops it), and `sequential`, which runs the chunks in order on the
/// calling thread (tests compare such a one-core run with a parallel one).
struct RunControl {
    std::uint64_t seed = 0;
    Progress* progress = nullptr;
    bool sequential = false;

    bool cancelled() const { return progress && progress->cancelled(); }
    void advance(std::int64_t n) const {
        if (progress) progress->advance(n);
    }
    void setTotal(std::int64_t n) const {
        if (progress) progress->total = n;
    }
};

/// Calls body(chunk) once for each chunk in [0, chunks), spread over the
/// cores; returns when all have run. Bodies must not share mutable state
/// other than through atomics or their own slots of a result table. The
/// threads that help the calling one run at a lower priority than it (once
/// lowered, for good), so a loop run on the screen's thread, or beside it,
/// never keeps the screen's thread from a core.
void forChunks(int chunks, const std::function<void(int chunk)>& body);

/// forChunks as `run` asks: on the calling thread in chunk order when it is
/// sequential, else over the cores. A chunk that would begin after the run
/// was cancelled is skipped.
void forChunks(const RunControl& run, int chunks, const std::function<void(int chunk)>& body);

/// A stage of inStages: called with an item and the slot it holds.
using Stage = std::function<void(int item, int slot)>;

/// Runs `items` items through three stages, as a production line: `first`
/// takes the items one at a time in their order, `middle` takes several at
/// once on any core, `last` takes them one at a time in their order again.
/// So a sequential loop whose independent work (`middle`) is moved out of it
/// goes at the speed of its slowest sequential part. At most `slots` items
/// are under way at once and item i holds slot i % slots through all three
/// stages, so each slot can own a buffer the stages hand the item on in. As
/// `run` asks: sequential runs each item through all three on the calling
/// thread; an item that would begin after the run was cancelled is not begun.
void inStages(const RunControl& run, int items, int slots, const Stage& first, const Stage& middle, const Stage& last);

/// Runs `fn` on the calling thread, a worker of the screen's (never the
/// screen's thread itself), lowered to the priority of the loops' workers
/// first. Its parallel loops use every core, and the screen's thread, above
/// all of them, takes a core from them whenever it needs one. The chunks
/// stay the same, so the results do too.
void runBesideTheScreen(const std::function<void()>& fn);

/// The number of chunks a run of `work` independent items is cut into: a
/// fixed 64 (enough to keep every core busy while chunks differ in cost),
/// never more chunks than items, at least 1.
int chunkCount(std::int64_t work);

/// First item of chunk `chunk` when `work` items are cut into `chunks`
/// nearly equal chunks (the first ones one item larger).
std::int64_t chunkBegin(std::int64_t work, int chunks, int chunk);

} // namespace parallel
