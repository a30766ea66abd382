// The parallel loops that make a parallel run repeat exactly, whatever the
// number of cores (the streams they draw from are tested beside the shared
// generator).

#include "common/Parallel.h"
#include "common/Random.h"

#include <gtest/gtest.h>

#ifdef __linux__
#include <sys/resource.h>
#endif

#include <algorithm>
#include <atomic>
#include <chrono>
#include <mutex>
#include <numeric>
#include <thread>
#include <vector>

namespace {

TEST(ParallelChunks, EveryChunkRunsExactlyOnce) {
    for (int chunks : {0, 1, 7, 64, 1000}) {
        std::vector<std::atomic<int>> runs(static_cast<std::size_t>(chunks));
        parallel::forChunks(chunks, [&](int c) { ++runs[static_cast<std::size_t>(c)]; });
        for (int c = 0; c < chunks; ++c)
            EXPECT_EQ(runs[static_cast<std::size_t>(c)].load(), 1) << chunks << " chunks, chunk " << c;
    }
}

TEST(ParallelChunks, ChunksCoverTheWorkInOrderWithoutGaps) {
    struct Case {
        std::int64_t work;
        int chunks;
    };
    for (const Case k : {Case{10, 3}, Case{64, 64}, Case{1'000'003, 64}, Case{5, 5}}) {
        EXPECT_EQ(parallel::chunkBegin(k.work, k.chunks, 0), 0);
        EXPECT_EQ(parallel::chunkBegin(k.work, k.chunks, k.chunks), k.work);
        for (int c = 0; c < k.chunks; ++c) {
            const auto size = parallel::chunkBegin(k.work, k.chunks, c + 1) - parallel::chunkBegin(k.work, k.chunks, c);
            EXPECT_GE(size, k.work / k.chunks);
            EXPECT_LE(size, k.work / k.chunks + 1);
        }
    }
    // 10 items in 3 chunks: 4, 3, 3.
    EXPECT_EQ(parallel::chunkBegin(10, 3, 1), 4);
    EXPECT_EQ(parallel::chunkBegin(10, 3, 2), 7);
    EXPECT_EQ(parallel::chunkCount(0), 1);
    EXPECT_EQ(parallel::chunkCount(5), 5);
    EXPECT_EQ(parallel::chunkCount(1'000'000), 64);
}

TEST(ParallelChunks, AParallelRunEqualsTheSameChunksRunOneAfterAnother) {
    const std::int64_t work = 100'000;
    const int chunks = parallel::chunkCount(work);
    auto run = [&](bool inParallel) {
        auto streams = rng::streams(2024, chunks);
        std::vector<double> sums(static_cast<std::size_t>(chunks), 0.0);
        auto body = [&](int c) {
            for (auto i = parallel::chunkBegin(work, chunks, c); i < parallel::chunkBegin(work, chunks, c + 1); ++i)
                sums[static_cast<std::size_t>(c)] += streams[static_cast<std::size_t>(c)].uniform();
        };
        parallel::forChunks(parallel::RunControl{2024, nullptr, !inParallel}, chunks, body);
        return std::accumulate(sums.begin(), sums.end(), 0.0);
    };
    EXPECT_EQ(run(true), run(false));
}

TEST(ParallelChunks, ASequentialRunTakesTheChunksInOrderOnTheCallingThread) {
    std::vector<int> order;
    const auto caller = std::this_thread::get_id();
    bool elsewhere = false;
    parallel::forChunks(parallel::RunControl{1, nullptr, true}, 9, [&](int c) {
        order.push_back(c);
        elsewhere = elsewhere || std::this_thread::get_id() != caller;
    });
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_FALSE(elsewhere);
}

TEST(ParallelChunks, ChunksThatWouldBeginAfterACancelAreSkipped) {
    for (const bool sequential : {true, false}) {
        parallel::Progress progress;
        std::atomic<int> begun{0};
        // The chunk that cancels is begun; in a sequential run none after it,
        // in a parallel one at most those already begun on the other cores.
        parallel::forChunks(parallel::RunControl{1, &progress, sequential}, 1000, [&](int c) {
            ++begun;
            if (c == 3) progress.cancel = true;
        });
        if (sequential)
            EXPECT_EQ(begun.load(), 4);
        else
            EXPECT_LT(begun.load(), 1000);
        progress.cancel = true;
        begun = 0;
        parallel::forChunks(parallel::RunControl{1, &progress, sequential}, 50, [&](int) { ++begun; });
        EXPECT_EQ(begun.load(), 0) << "sequential " << sequential;
    }
}

#ifdef __linux__
/// The nice value of the calling thread (Linux gives each thread its own).
int ownNice() { return getpriority(PRIO_PROCESS, 0); }

/// The nice values of the threads other than the calling one that ran
/// chunks of a loop of 64 (each long enough for helpers to join).
std::vector<int> helpersNices() {
    const auto caller = std::this_thread::get_id();
    std::mutex seen;
    std::vector<int> nices;
    parallel::forChunks(64, [&](int) {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        if (std::this_thread::get_id() == caller) return;
        const std::lock_guard lock(seen);
        nices.push_back(ownNice());
    });
    return nices;
}

TEST(ParallelChunks, HelpingThreadsRunBelowTheThreadThatWaitsForThem) {
    // So a run on the screen's thread, or beside it, never keeps the
    // screen's thread from a core; the waiting thread keeps its priority.
    if (std::thread::hardware_concurrency() < 2) GTEST_SKIP() << "one core: no thread helps";
    const int caller = ownNice();
    if (caller >= 19) GTEST_SKIP() << "started at the lowest priority already";
    const std::vector<int> helpers = helpersNices();
    EXPECT_EQ(ownNice(), caller);
    ASSERT_FALSE(helpers.empty()) << "no thread helped";
    for (int nice : helpers)
        EXPECT_GT(nice, caller);

    // A run beside the screen: its own thread goes below the screen's too.
    int besideNice = caller;
    std::vector<int> besideHelpers;
    std::thread beside([&] {
        parallel::runBesideTheScreen([&] {
            besideNice = ownNice();
            besideHelpers = helpersNices();
        });
    });
    beside.join();
    EXPECT_GT(besideNice, caller);
    ASSERT_FALSE(besideHelpers.empty());
    for (int nice : besideHelpers)
        EXPECT_GT(nice, caller);
    EXPECT_EQ(ownNice(), caller);
}
#endif

TEST(ParallelStages, ItemsGoThroughTheStagesInOrderEachInItsOwnSlot) {
    // A running sum as a production line: `first` writes an item's numbers
    // into its slot, `middle` squares them (slowly, so that several items are
    // under way), `last` adds them up in order. A slot taken back too early,
    // or a serial stage out of order, changes the sum's trace.
    constexpr int kItems = 200, kSlots = 3, kPerItem = 64;
    std::vector<long long> expected;
    long long total = 0;
    for (int item = 0; item < kItems; ++item) {
        for (int k = 0; k < kPerItem; ++k)
            total += static_cast<long long>(item * kPerItem + k) * (item * kPerItem + k);
        expected.push_back(total);
    }
    for (const bool sequential : {false, true}) {
        std::vector<std::vector<long long>> slots(kSlots, std::vector<long long>(kPerItem));
        std::vector<int> held(kSlots, -1);
        std::vector<long long> trace;
        std::atomic<int> underWay{0}, mostUnderWay{0};
        int firstNext = 0;
        bool inOrder = true;
        long long sum = 0;
        parallel::inStages(
            parallel::RunControl{1, nullptr, sequential}, kItems, kSlots,
            [&](int item, int slot) {
                inOrder = inOrder && item == firstNext++;
                EXPECT_EQ(held[static_cast<std::size_t>(slot)], -1) << "slot " << slot << " still held";
                held[static_cast<std::size_t>(slot)] = item;
                for (int k = 0; k < kPerItem; ++k)
                    slots[static_cast<std::size_t>(slot)][static_cast<std::size_t>(k)] = item * kPerItem + k;
                mostUnderWay = std::max(mostUnderWay.load(), ++underWay);
            },
            [&](int, int slot) {
                std::this_thread::sleep_for(std::chrono::microseconds(200));
                for (long long& v : slots[static_cast<std::size_t>(slot)])
                    v *= v;
            },
            [&](int item, int slot) {
                EXPECT_EQ(held[static_cast<std::size_t>(slot)], item);
                for (long long v : slots[static_cast<std::size_t>(slot)])
                    sum += v;
                trace.push_back(sum);
                held[static_cast<std::size_t>(slot)] = -1;
                --underWay;
            });
        EXPECT_TRUE(inOrder);
        EXPECT_EQ(trace, expected) << "sequential " << sequential;
        EXPECT_LE(mostUnderWay.load(), kSlots);
        if (!sequential) {
            EXPECT_GT(mostUnderWay.load(), 1) << "the middles never overlapped";
        }
    }
}

TEST(ParallelStages, ItemsThatWouldBeginAfterACancelAreNotBegun) {
    for (const bool sequential : {true, false}) {
        parallel::Progress progress;
        std::atomic<int> begun{0}, ended{0};
        auto none = [](int, int) {};
        parallel::inStages(
            parallel::RunControl{1, &progress, sequential}, 1000, 4,
            [&](int item, int) {
                ++begun;
                if (item == 3) progress.cancel = true;
            },
            none, [&](int, int) { ++ended; });
        // Every item begun is finished; none begins after the cancel.
        EXPECT_EQ(begun.load(), 4) << "sequential " << sequential;
        EXPECT_EQ(ended.load(), 4) << "sequential " << sequential;
    }
}

TEST(ParallelProgress, PerMilleIsDoneOverTotalRoundedDown) {
    struct Case {
        std::int64_t done, total;
        int perMille;
    };
    // 1/3 = 0.333… → 333; 10¹⁸ draws would overflow done × 1000 in 64 bits.
    for (const Case k :
         {Case{0, 0, 0}, Case{5, 0, 0}, Case{0, 10, 0}, Case{1, 3, 333}, Case{2, 3, 666}, Case{10, 10, 1000},
          Case{12, 10, 1000}, Case{500'000'000'000'000'000, 1'000'000'000'000'000'000, 500}}) {
        parallel::Progress p;
        p.total = k.total;
        p.done = k.done;
        EXPECT_EQ(p.perMille(), k.perMille) << k.done << " of " << k.total;
    }
}

TEST(ParallelRunControl, WithoutAProgressNothingIsCountedOrCancelled) {
    const parallel::RunControl alone;
    alone.setTotal(10);
    alone.advance(3);
    EXPECT_FALSE(alone.cancelled());
    parallel::Progress p;
    const parallel::RunControl watched{7, &p};
    watched.setTotal(10);
    watched.advance(3);
    EXPECT_EQ(p.total.load(), 10);
    EXPECT_EQ(p.done.load(), 3);
    p.cancel = true;
    EXPECT_TRUE(watched.cancelled());
}

} // namespace
