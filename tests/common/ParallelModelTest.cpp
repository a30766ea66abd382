// The parallel loops that make a parallel run repeat exactly, whatever the
// number of cores (the streams they draw from are tested beside the shared
// generator).

#include "common/Parallel.h"
#include "common/Random.h"

#include <gtest/gtest.h>

#include <atomic>
#include <numeric>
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
        if (inParallel)
            parallel::forChunks(chunks, body);
        else
            for (int c = 0; c < chunks; ++c)
                body(c);
        return std::accumulate(sums.begin(), sums.end(), 0.0);
    };
    EXPECT_EQ(run(true), run(false));
}

} // namespace
