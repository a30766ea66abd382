#include "common/Parallel.h"

#include <algorithm>
#include <cerrno>
#include <thread>

#ifdef __linux__
#include <sys/resource.h>
#include <unistd.h>
#endif

#ifdef VELTRANO_PLAIN_THREADS
#include <vector>
#else
#include <tbb/parallel_for.h>
#include <tbb/parallel_pipeline.h>
#endif

namespace parallel {

namespace {

/// Nice levels a worker thread stands below the program's main thread, the
/// screen's. A waking screen's thread then takes a core from a worker at
/// once, and while it works it gets nearly all of the CPU time the program
/// has beside busy programs. Where the system shares the CPU between
/// programs first (sessions, control groups), the workers lose nothing to
/// other programs by it; where it does not, a run goes slower beside busy
/// programs, the price of a screen that answers. Five levels (a third of
/// the weight) leave the screen's thread about as much room as ten, and a
/// run beside busy loops of its own session about twice as fast.
constexpr int kWorkerNiceSteps = 5;

/// Lowers the calling thread to kWorkerNiceSteps below the main thread,
/// once: raising it back would need privileges, so this is only ever done
/// to threads that do nothing but run chunks (never to the screen's thread).
void lowerThisThread() {
    thread_local bool lowered = false;
    if (lowered) return;
    lowered = true;
#ifdef __linux__
    // On Linux a nice value belongs to a thread: who = 0 is the calling one,
    // the process's id its main thread. A worker made by a lowered thread
    // starts lowered already.
    errno = 0;
    const int target = std::min(19, getpriority(PRIO_PROCESS, static_cast<id_t>(getpid())) + kWorkerNiceSteps);
    const int own = getpriority(PRIO_PROCESS, 0);
    if (errno == 0 && own < target) setpriority(PRIO_PROCESS, 0, target);
#endif
}

/// `fn` wrapped so that a thread other than `caller` lowers itself before
/// it runs it: the loops' workers, never the thread that waits for them.
template <typename Fn> auto onWorkersLowered(std::thread::id caller, const Fn& fn) {
    return [caller, &fn](auto... args) {
        if (std::this_thread::get_id() != caller) lowerThisThread();
        return fn(args...);
    };
}

} // namespace

void forChunks(int chunks, const std::function<void(int chunk)>& chunkBody) {
    if (chunks <= 0) return;
    const auto body = onWorkersLowered(std::this_thread::get_id(), chunkBody);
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

void inStages(const RunControl& run, int items, int slots, const Stage& firstStage, const Stage& middleStage,
              const Stage& lastStage) {
    if (items <= 0 || slots <= 0) return;
    const auto caller = std::this_thread::get_id();
    const auto first = onWorkersLowered(caller, firstStage);
    const auto middle = onWorkersLowered(caller, middleStage);
    const auto last = onWorkersLowered(caller, lastStage);
    if (run.sequential) {
        for (int item = 0; item < items && !run.cancelled(); ++item)
            for (const Stage* stage : {&firstStage, &middleStage, &lastStage})
                (*stage)(item, item % slots);
        return;
    }
#ifdef VELTRANO_PLAIN_THREADS
    // Rounds of `slots` items, their middles side by side: the sanitizer sees
    // the stages' hand-overs between threads without oneTBB's own ones.
    for (int begin = 0; begin < items && !run.cancelled(); begin += slots) {
        const int count = std::min(slots, items - begin);
        for (int item = begin; item < begin + count; ++item)
            first(item, item % slots);
        forChunks(count, [&](int i) { middle(begin + i, (begin + i) % slots); });
        for (int item = begin; item < begin + count; ++item)
            last(item, item % slots);
    }
#else
    // An item leaves the line only after the last stage, and items leave it
    // in order: item i begins once item i - slots has left, so its slot is free.
    int next = 0;
    tbb::parallel_pipeline(
        static_cast<std::size_t>(slots),
        tbb::make_filter<void, int>(tbb::filter_mode::serial_in_order, [&](tbb::flow_control& control) {
            if (next == items || run.cancelled()) {
                control.stop();
                return 0;
            }
            const int item = next++;
            first(item, item % slots);
            return item;
        }) & tbb::make_filter<int, int>(tbb::filter_mode::parallel, [&](int item) {
            middle(item, item % slots);
            return item;
        }) & tbb::make_filter<int, void>(tbb::filter_mode::serial_in_order, [&](int item) {
            last(item, item % slots);
        }));
#endif
}

int Progress::perMille() const {
    const std::int64_t all = total.load(std::memory_order_relaxed);
    if (all <= 0) return 0;
    const std::int64_t now = std::clamp<std::int64_t>(done.load(std::memory_order_relaxed), 0, all);
    // In double: done × 1000 may overflow for counts of draws.
    return static_cast<int>(1000.0 * static_cast<double>(now) / static_cast<double>(all));
}

void runBesideTheScreen(const std::function<void()>& fn) {
    lowerThisThread();
    fn();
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
