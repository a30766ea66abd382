// The shared generator, checked statistically with a fixed seed: every
// bound is 5 standard errors of the estimate, so a correct generator
// fails it with a probability below 1e-6. Then the generator streams that
// parallel runs draw from, against reference values.
#include "common/Random.h"

#include <cmath>
#include <gtest/gtest.h>
#include <vector>

TEST(Random, UniformDrawsLieInTheHalfOpenUnitIntervalWithTheRightMoments) {
    rng::seed(12345);
    const int n = 200000;
    double sum = 0, sumSq = 0;
    for (int i = 0; i < n; ++i) {
        const double u = rng::uniform();
        ASSERT_GE(u, 0.0);
        ASSERT_LT(u, 1.0);
        sum += u;
        sumSq += u * u;
    }
    // U(0,1): mean 1/2, variance 1/12; standard error of the mean sqrt(1/12/n).
    const double mean = sum / n;
    EXPECT_NEAR(mean, 0.5, 5 * std::sqrt(1.0 / 12 / n));
    EXPECT_NEAR(sumSq / n - mean * mean, 1.0 / 12, 0.002);
}

TEST(Random, IntegerDrawsCoverTheirRangeEvenly) {
    rng::seed(777);
    const int n = 60000, k = 6;
    std::vector<int> counts(k, 0);
    for (int i = 0; i < n; ++i) {
        const auto v = rng::below(k);
        ASSERT_GE(v, 0);
        ASSERT_LT(v, k);
        ++counts[static_cast<size_t>(v)];
    }
    // Binomial(n, 1/6): sd = sqrt(n p (1-p)) ≈ 91.3.
    for (int c : counts)
        EXPECT_NEAR(c, double(n) / k, 5 * 91.3);
    EXPECT_EQ(rng::below(0), 0);
    EXPECT_EQ(rng::below(-3), 0);
}

TEST(Random, NormalDrawsByThePolarMethod) {
    rng::seed(4242);
    const int n = 200000;
    const double mu = 3.0, sigma = 2.0;
    double sum = 0, sumSq = 0;
    for (int i = 0; i < n; ++i) {
        const double g = rng::normal(mu, sigma);
        sum += g;
        sumSq += (g - mu) * (g - mu);
    }
    EXPECT_NEAR(sum / n, mu, 5 * sigma / std::sqrt(n));
    // Var of the sample variance of a normal: 2σ⁴/n.
    EXPECT_NEAR(sumSq / n, sigma * sigma, 5 * std::sqrt(2.0 / n) * sigma * sigma);
    EXPECT_EQ(rng::normal(1.25, 0.0), 1.25); // σ = 0 gives μ exactly
}

TEST(Random, SeedingRepeatsTheStream) {
    rng::seed(99);
    const double a = rng::uniform(), b = rng::normal(0, 1);
    rng::seed(99);
    EXPECT_EQ(rng::uniform(), a);
    EXPECT_EQ(rng::normal(0, 1), b);
}

// Reference values from a direct Python transcription of xoshiro256** with
// splitmix64 seeding and the published 2^128 jump polynomial.
TEST(RandomStream, MatchesTheReferenceGeneratorBeforeAndAfterAJump) {
    rng::Stream s(42);
    EXPECT_EQ(s.next(), 0x15780b2e0c2ec716ull);
    EXPECT_EQ(s.next(), 0x6104d9866d113a7eull);
    rng::Stream j(42);
    j.jump();
    EXPECT_EQ(j.next(), 0x50086ef83cbf4f4aull);
    EXPECT_EQ(j.next(), 0xba285ec21347d703ull);
}

TEST(RandomStream, ProcessWideDrawsAreThoseOfAStreamWithTheSameSeed) {
    rng::seed(7);
    rng::Stream s(7);
    for (int i = 0; i < 100; ++i) {
        EXPECT_EQ(rng::uniform(), s.uniform());
        EXPECT_EQ(rng::below(1000), s.below(1000));
        EXPECT_EQ(rng::normal(1.0, 2.0), s.normal(1.0, 2.0));
    }
}

TEST(RandomStream, EachChunkStreamIsTheSeedJumpedOncePerChunk) {
    const auto all = rng::streams(99, 4);
    ASSERT_EQ(all.size(), 4u);
    rng::Stream expected(99);
    for (const auto& s : all) {
        EXPECT_EQ(s, expected);
        expected.jump();
    }
    EXPECT_TRUE(rng::streams(99, 0).empty());
}
