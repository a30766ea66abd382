#include "common/Parallel.h"

#include <algorithm>

#ifdef VELTRANO_PLAIN_THREADS
#include <thread>
#include <vector>
#else
#include <tbb/parallel_for.h>
#include <tbb/task_arena.h>
#include <thread>
#endif

namespace parallel {

void forChunks(int chunks, const std::function<void(int chunk)>& body) {
    if (chunks <= 0) return;
#ifdef VELTRANO_PLAIN_THREADS
    // The ThreadSanitizer build: Debian's oneTBB is not instrumented, so its
    // own synchronisation would look like races. Plain threads taking chunks
    // from a counter show the sanitizer everything.
    std::atomic<int> nextChunk{0};
    const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
    std::vector<std::thread> workers;
    for (unsigned t = 0; t < std::min<unsigned>(cores, static_cast<unsigned>(chunks)); ++t)
        workers.emplace_back([&] {
            for (int c = nextChunk++; c < chunks; c = nextChunk++)
                body(c);
        });
    for (auto& w : workers)
        w.join();
#else
    tbb::parallel_for(
        tbb::blocked_range<int>(0, chunks, 1),
        [&](const tbb::blocked_range<int>& r) {
            for (int c = r.begin(); c != r.end(); ++c)
                body(c);
        },
        tbb::simple_partitioner());
#endif
}

void forChunks(const RunControl& run, int chunks, const std::function<void(int chunk)>& body) {
    const auto unlessCancelled = [&](int chunk) {
        if (!run.cancelled()) body(chunk);
    };
    if (!run.sequential) {
        forChunks(chunks, unlessCancelled);
        return;
    }
    for (int c = 0; c < chunks; ++c)
        unlessCancelled(c);
}

int Progress::perMille() const {
    const std::int64_t all = total.load(std::memory_order_relaxed);
    if (all <= 0) return 0;
    const std::int64_t now = std::clamp<std::int64_t>(done.load(std::memory_order_relaxed), 0, all);
    // In double: done × 1000 may overflow for counts of draws.
    return static_cast<int>(1000.0 * static_cast<double>(now) / static_cast<double>(all));
}

void runBesideTheScreen(const std::function<void()>& fn) {
#ifdef VELTRANO_PLAIN_THREADS
    fn();
#else
    const int cores = static_cast<int>(std::max(2u, std::thread::hardware_concurrency()));
    tbb::task_arena arena(cores - 1);
    arena.execute(fn);
#endif
}

int chunkCount(std::int64_t work) {
    constexpr std::int64_t kChunks = 64;
    return static_cast<int>(std::clamp<std::int64_t>(work, 1, kChunks));
}

std::int64_t chunkBegin(std::int64_t work, int chunks, int chunk) {
    if (chunks <= 0 || work <= 0) return 0;
    const std::int64_t base = work / chunks;
    const std::int64_t extra = work % chunks;
    return static_cast<std::int64_t>(chunk) * base + std::min<std::int64_t>(chunk, extra);
}

} // namespace parallel
