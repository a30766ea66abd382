// Hydrogen atom: special functions, constants, the radial scans, the
// calculator and the cloud sampler. Expected values come from the closed
// forms named beside them, or from python3 with mpmath at 30 digits
// (R = N·e^(−ρ/2)·ρˡ·L⁽²ˡ⁺¹⁾ₙ₋ₗ₋₁(ρ) with mpmath.laguerre; trapezoid sums
// formed the same way at 20 digits).
#include "schrodinger/uQMHydrogenAtomModel.h"

#include "common/Random.h"
#include "support/StopWhileGoing.h"

#include <chrono>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <thread>

using namespace hydrogen;

namespace {
const double a0 = 5.294654098225267e-11;
const double kNaN = std::numeric_limits<double>::quiet_NaN();
} // namespace

TEST(HydrogenAtomModelTest, ConstantsAreThoseOfTheReducedMass) {
    // mpmath: ħ²·4πε₀/(μe²) with CODATA mₑ, mₚ, e, ε₀ = 5.2946540982252665e-11.
    EXPECT_NEAR(bohrRadius(), 5.2946540982252665e-11, 1e-24);
    // mpmath: −ħ²/(a₀²·2μ)·6.2415096e18 = −13.598288409163606.
    EXPECT_NEAR(groundStateEnergy(bohrRadius()), -13.598288409163606, 1e-12);
}

TEST(HydrogenAtomModelTest, FactorialAndPolynomials) {
    EXPECT_EQ(Factorial(0), 1.0);
    EXPECT_EQ(Factorial(5), 120.0);
    EXPECT_EQ(Factorial(19), 121645100408832000.0);
    try {
        Factorial(-1);
        FAIL() << "no error";
    } catch (const FactorialError& e) {
        EXPECT_STREQ(e.what(), "The factorial function is not defined for negative integers.");
    }
    struct Case {
        int l, m;
        double x, expected; // closed forms with the Condon-Shortley phase
    };
    const double s = std::sqrt(0.75);
    const Case cases[] = {
        {0, 0, 0.3, 1.0},
        {3, 0, 0.4, -0.44},           // (5x³ − 3x)/2
        {1, 1, 0.5, -s},              // −√(1−x²)
        {2, 1, 0.5, -1.5 * s},        // −3x√(1−x²)
        {2, 2, 0.5, 2.25},            // 3(1−x²)
        {3, 1, 0.5, -1.5 * 0.25 * s}, // −(3/2)(5x²−1)√(1−x²)
        {3, 2, 0.5, 5.625},           // 15x(1−x²)
        {2, -1, 0.5, 0.25 * s},       // −P₂¹/6 = x√(1−x²)/2
        {2, -2, 0.5, 2.25 / 24.0},    // P₂²/24
    };
    for (const Case& c : cases)
        EXPECT_NEAR(AssociatedLegendre(c.l, c.m, c.x), c.expected, 1e-14) << c.l << " " << c.m;
    EXPECT_THROW(AssociatedLegendre(1, 3, 0.2), LegendreError);
    // 5!·L₂⁽³⁾(1.5) with L₂⁽³⁾(x) = x²/2 − 5x + 10: 120·3.625.
    EXPECT_NEAR(AssociatedLaguerre(2, 3, 1.5), 435.0, 1e-11);
    EXPECT_EQ(AssociatedLaguerre(0, 1, 7.0), 1.0);
    EXPECT_EQ(AssociatedLaguerre(-1, 1, 7.0), 0.0);
}

TEST(HydrogenAtomModelTest, SphericalHarmonicsSquared) {
    const double pi = 3.141592653589793;
    EXPECT_NEAR(SphericalHarmonicSquared(0, 0, 1.234), 0.07957747154594767, 1e-17); // 1/(4π)
    EXPECT_NEAR(SphericalHarmonicSquared(1, 0, 0.0), 3.0 / (4 * pi), 1e-15);
    const double sin2 = std::pow(std::sin(0.9), 2);
    EXPECT_NEAR(SphericalHarmonicSquared(1, 1, 0.9), 3.0 / (8 * pi) * sin2, 1e-15);
    EXPECT_NEAR(SphericalHarmonicSquared(1, -1, 0.9), 3.0 / (8 * pi) * sin2, 1e-15);
    // mpmath: 15/(8π)·sin²θ·cos²θ at 0.7; 105/(32π)·sin⁴θ·cos²θ at 1.1.
    EXPECT_NEAR(SphericalHarmonicSquared(2, 1, 0.7), 0.1448973216098100, 1e-15);
    EXPECT_NEAR(SphericalHarmonicSquared(3, -2, 1.1), 0.1355636241443766, 1e-15);
}

TEST(HydrogenAtomModelTest, RadialWaveFunctionAgreesWithTheTextbookForm) {
    struct Case {
        int n, l;
        double r, expected; // mpmath
    };
    const Case cases[] = {
        {1, 0, 0.0, 5191269871521176.57},     {2, 0, a0, 556610476609434.206},
        {2, 1, 2 * a0, 389828425477591.864},  {3, 2, 9 * a0, 94375557284590.862},
        {3, 1, 4 * a0, 110350329918568.152},  {10, 9, 50 * a0, 1002891352102.51432},
        {10, 0, 7 * a0, 5293025550741.06246},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(RadialWaveFunction(c.n, c.l, a0, c.r) / c.expected, 1.0, 1e-12) << c.n << " " << c.l;
        EXPECT_NEAR(RadialFunction(c.n, c.l, a0)(c.r) / c.expected, 1.0, 1e-12) << c.n << " " << c.l;
    }
    EXPECT_EQ(RadialWaveFunction(2, 1, a0, 0.0), 0.0);
    const double r2R2 = std::pow(9 * a0 * 94375557284590.862, 2);
    EXPECT_NEAR(RadialProbabilityDensity(3, 2, a0, 9 * a0) / r2R2, 1.0, 1e-12);
    EXPECT_THROW(RadialFunction(2, 2, a0), FactorialError);
}

TEST(HydrogenAtomModelTest, TrapezoidIntegralsOfTheRun) {
    // Trapezoid sums in mpmath over the run's intervals (1000 per a₀).
    EXPECT_NEAR(IntegrateProbability(0, 5 * a0, a0, 1, 0, 5000), 0.99723060367908938, 1e-13);
    EXPECT_NEAR(IntegrateProbability(0, 15 * a0, a0, 2, 1, 15000), 0.99914335874979198, 1e-13);
    EXPECT_NEAR(IntegrateProbability(0, 30 * a0, a0, 3, 2, 30000), 0.99974487749939372, 1e-13);
    EXPECT_TRUE(std::isnan(IntegrateProbability(0, a0, a0, 1, 0, 0)));
}

TEST(HydrogenAtomModelTest, EveryStateUpToTenIsNormalised) {
    // ∫₀^∞ r²R² dr = 1 for all 55 (n, l); beyond 600 a₀ the n = 10 states
    // hold less than e^(−100) of their probability.
    int states = 0;
    for (int n = 1; n <= 10; ++n)
        for (int l = 0; l < n; ++l) {
            EXPECT_NEAR(IntegrateProbability(0, 600 * a0, a0, n, l, 600000), 1.0, 1e-9) << n << " " << l;
            ++states;
        }
    EXPECT_EQ(states, 55);
}

TEST(HydrogenAtomModelTest, QuantumNumberChecks) {
    EXPECT_TRUE(quantumNumbersValid(3, 2, 0));
    EXPECT_TRUE(quantumNumbersValid(10, 9, -9));
    EXPECT_TRUE(quantumNumbersValid(1, 0, 0));
    for (auto [n, l, m] : {std::tuple{0, 0, 0}, {11, 0, 0}, {3, 3, 0}, {3, -1, 0}, {3, 2, 3}, {3, 2, -3}, {11, 11, 12}})
        EXPECT_FALSE(quantumNumbersValid(n, l, m)) << n << " " << l << " " << m;
}

TEST(HydrogenAtomModelTest, ReadoutsOfTheOpeningStateAndOfS) {
    const Readouts r = readouts(3, 2, 0, -13.598288409163604, 0.5, -0.5);
    EXPECT_NEAR(r.energy, -13.598288409163604 / 9, 1e-14);
    EXPECT_NEAR(r.orbital, std::sqrt(6.0), 1e-15);
    EXPECT_NEAR(r.angleDegrees, 90.0, 1e-12);
    EXPECT_EQ(r.magneticZ, 0);
    EXPECT_NEAR(r.spin, std::sqrt(0.75), 1e-15); // no factor 2 in the moment
    EXPECT_EQ(r.spinMagneticZ, 1.0);
    // m = 1 of l = 1: arccos(1/√2) = 45°.
    EXPECT_NEAR(readouts(2, 1, 1, -13.6, 0.5, -0.5).angleDegrees, 45.0, 1e-12);
    EXPECT_TRUE(std::isnan(readouts(1, 0, 0, -13.6, 0.5, -0.5).angleDegrees));
}

TEST(HydrogenAtomModelTest, RadialProbabilityExtremes) {
    struct Case {
        int n, l, range;
        std::vector<double> maxima, minima; // in a₀
    };
    // Zeros of d/dr(r²R²): (3,2) at n² = 9; (2,0) from r²(2−r)²e^(−r): 3 ± √5
    // and the node 2; (10,9) at n² = 100.
    const Case cases[] = {
        {3, 2, 30, {9.0}, {}},
        {2, 0, 15, {3 - std::sqrt(5.0), 3 + std::sqrt(5.0)}, {2.0}},
        {10, 9, 280, {100.0}, {}},
    };
    for (const Case& c : cases) {
        const RadialProbabilityScan s = scanRadialProbability(c.n, c.l, a0, c.range * a0);
        ASSERT_EQ(s.found, static_cast<int>(c.maxima.size()));
        for (std::size_t i = 0; i < c.maxima.size(); ++i)
            EXPECT_NEAR(s.maxima[i] / a0, c.maxima[i], 1.5e-3) << c.n << " " << c.l;
        for (std::size_t i = 0; i < c.minima.size(); ++i)
            EXPECT_NEAR(s.minima[i] / a0, c.minima[i], 1.5e-3) << c.n << " " << c.l;
        EXPECT_GE(s.r.size(), static_cast<std::size_t>(c.range * 1000));
    }
    // 10s: all ten maxima within 280 a₀, the outermost and highest near 173.8 a₀.
    const RadialProbabilityScan s = scanRadialProbability(10, 0, a0, 280 * a0);
    EXPECT_EQ(s.found, 10);
    EXPECT_NEAR(s.maxima[9] / a0, 173.8, 0.1);
    EXPECT_NEAR(s.runningMaximum, RadialProbabilityDensity(10, 0, a0, s.maxima[9]), 1e-9 * s.runningMaximum);
}

TEST(HydrogenAtomModelTest, RadialWaveOfOneSIsHighestAtTheNucleus) {
    const RadialWaveScan s = scanRadialWave(1, 0, a0, 5 * a0);
    EXPECT_NEAR(s.maximum, 2.0 * std::pow(a0, -1.5), 1.0); // 2/a₀^(3/2)
    EXPECT_EQ(s.maximumRadius, 0.0);
    EXPECT_NEAR(s.minimumRadius / a0, 5.0, 1e-3);
    EXPECT_GT(s.minimum, 0.0);
    EXPECT_GE(s.r.size(), 10000u);
}

TEST(HydrogenAtomModelTest, CalculatorChecksItsBoundsAndBoundsItsWork) {
    // 1s inside one a₀: 1 − 5e^(−2) = 0.32332358381693654 (trapezoid: ...686).
    EXPECT_NEAR(*intervalProbability(0, 1, a0, 1, 0), 0.32332358381686687, 1e-13);
    for (auto [r1, r2] : {std::pair{2.0, 1.0},
                          {1.0, 1.0},
                          {-1.0, 1.0},
                          {kNaN, 1.0},
                          {0.0, kNaN},
                          {0.0, std::numeric_limits<double>::infinity()}})
        EXPECT_FALSE(intervalProbability(r1, r2, a0, 1, 0)) << r1 << " " << r2;
    EXPECT_FALSE(intervalProbability(0, 1, a0, 2, 2)); // l > n − 1 stored by a refused run
    EXPECT_FALSE(intervalProbability(0, 1, a0, 2000000000, 0));
    EXPECT_TRUE(std::isnan(*intervalProbability(1.0, 1.0004, a0, 1, 0))); // no interval
    // A million a₀ would be 10⁹ evaluations: the step grows instead, and the
    // whole 10s state lies inside.
    EXPECT_NEAR(*intervalProbability(0, 1e6, a0, 10, 0), 1.0, 1e-3);
}

TEST(HydrogenAtomModelTest, SamplerDensityEqualsProbabilityDensity) {
    rng::seed(7);
    for (int n = 1; n <= 10; ++n)
        for (int l = 0; l < n; ++l)
            for (int m = -l; m <= l; ++m) {
                const double R = plotRange(n) * a0;
                CloudSampler sampler(n, l, m, a0, R, 1.0);
                for (int k = 0; k < 5; ++k) {
                    const double x = R * (2 * rng::uniform() - 1), y = R * (2 * rng::uniform() - 1),
                                 z = R * (2 * rng::uniform() - 1);
                    const double r = std::sqrt(x * x + y * y + z * z);
                    const double expected = ProbabilityDensity(n, l, m, a0, r, std::acos(z / r));
                    EXPECT_NEAR(sampler.density(x, y, z), expected, 1e-10 * expected + 1e-300)
                        << n << " " << l << " " << m;
                }
            }
}

TEST(HydrogenAtomModelTest, SamplerAcceptsExactlyThePointsOfThePlainComparison) {
    // The same draws compared directly, |ψ|² ≥ U·ρmax for every try: the
    // sampler's shortcut must not change a single decision.
    const int states[][3] = {{1, 0, 0}, {2, 1, 1}, {3, 2, 0}, {5, 3, -2}, {10, 0, 0}, {10, 9, 9}, {10, 4, 0}};
    for (const auto& st : states) {
        const int n = st[0], l = st[1], m = st[2];
        const double R = plotRange(n) * a0;
        // ρmax from the grid, and a tenth of it, so that many points pass.
        for (double scale : {1.0, 0.1}) {
            const double rhoMax = scale * maximumDensity(n, l, m, a0, R, 0.2 * a0);
            CloudSampler sampler(n, l, m, a0, R, rhoMax);
            rng::Stream draws(99), same(99);
            std::vector<CloudPoint> points;
            std::vector<CloudPoint> plain;
            for (int k = 0; k < 300000; ++k) {
                CloudPoint p{};
                if (sampler.tryPoint(draws, p)) points.push_back(p);
                const double x = R * (2 * same.uniform() - 1), y = R * (2 * same.uniform() - 1),
                             z = R * (2 * same.uniform() - 1), u = same.uniform();
                if (sampler.density(x, y, z) >= u * rhoMax) plain.push_back({x, y, z, 0});
            }
            ASSERT_EQ(points.size(), plain.size()) << n << " " << l << " " << m << " " << scale;
            for (std::size_t i = 0; i < plain.size(); ++i)
                ASSERT_EQ(points[i].x, plain[i].x);
        }
    }
}

TEST(HydrogenAtomModelTest, OneSCloudNeedsAboutSixHundredThousandTries) {
    // Acceptance = mean density in the cube of side 10 a₀ over ρmax =
    // 1/(πa₀³): π·0.99999…/1000, so 2000 points need 2000·318.3 ≈ 636,600
    // tries (σ ≈ √(2000)·318 ≈ 14,200). Within a₀ lies 1 − 5e^(−2) = 0.3233
    // of the points (σ = √(2000·0.323·0.677) = 20.9).
    // Here on one core, one chunk after another.
    const double R = 5 * a0;
    const double rhoMax = maximumDensity(1, 0, 0, a0, R, 0.2 * a0);
    EXPECT_NEAR(rhoMax * 3.141592653589793 * a0 * a0 * a0, 1.0, 1e-12);
    CloudSampler sampler(1, 0, 0, a0, R, rhoMax);
    CloudRun run(2000);
    run.run(sampler, {12345, nullptr, true});
    std::vector<CloudPoint> points;
    run.collect(points);
    ASSERT_EQ(points.size(), 2000u);
    EXPECT_GT(run.tries(), 580000);
    EXPECT_LT(run.tries(), 695000);
    int inside = 0;
    for (const CloudPoint& p : points)
        if (radiusBin(p.r, a0) <= 3) ++inside;
    EXPECT_NEAR(inside, 646.6, 5 * 20.9);
}

TEST(HydrogenAtomModelTest, ParallelCloudEqualsTheChunksRunOneAfterAnother) {
    // The same seed gives the same cloud whether the chunks run spread over
    // the cores or one after another on this thread; chunk 0 accepts what
    // the plain comparison accepts with the run's first stream, Stream(seed).
    struct Case {
        int n, l, m, points;
    };
    const Case cases[] = {{1, 0, 0, 2000}, {3, 2, 0, 500}, {10, 9, 9, 130}, {2, 1, -1, 7}, {3, 2, 0, 0}};
    for (const Case& c : cases) {
        const double R = plotRange(c.n) * a0;
        const double rhoMax = maximumDensity(c.n, c.l, c.m, a0, R, 0.2 * a0);
        const CloudSampler sampler(c.n, c.l, c.m, a0, R, rhoMax);
        const std::uint64_t seed = 0x5eed0000u + static_cast<std::uint64_t>(c.points);

        CloudRun parallelRun(c.points);
        parallel::Progress progress;
        parallelRun.run(sampler, {seed, &progress});

        CloudRun sequentialRun(c.points);
        sequentialRun.run(sampler, {seed, nullptr, true});

        std::vector<CloudPoint> a, b;
        parallelRun.collect(a);
        sequentialRun.collect(b);
        ASSERT_EQ(a.size(), static_cast<std::size_t>(c.points)) << c.n << c.l << c.m;
        ASSERT_EQ(b.size(), a.size());
        for (std::size_t i = 0; i < a.size(); ++i) {
            ASSERT_EQ(a[i].x, b[i].x) << i;
            ASSERT_EQ(a[i].y, b[i].y) << i;
            ASSERT_EQ(a[i].z, b[i].z) << i;
        }
        EXPECT_EQ(parallelRun.tries(), sequentialRun.tries());
        EXPECT_TRUE(parallelRun.complete());
        // The progress reached its end: every point counted once.
        EXPECT_EQ(progress.done.load(), c.points);
        EXPECT_EQ(progress.total.load(), c.points);

        if (c.points == 0) continue;
        const auto share = static_cast<std::size_t>(parallel::chunkBegin(c.points, parallelRun.chunks(), 1));
        rng::Stream first(seed);
        std::vector<CloudPoint> plain;
        while (plain.size() < share) {
            const double x = R * (2 * first.uniform() - 1), y = R * (2 * first.uniform() - 1),
                         z = R * (2 * first.uniform() - 1), u = first.uniform();
            if (sampler.density(x, y, z) >= u * rhoMax) plain.push_back({x, y, z, 0});
        }
        for (std::size_t i = 0; i < share; ++i)
            ASSERT_EQ(a[i].x, plain[i].x) << i;
    }
}

TEST(HydrogenAtomModelTest, ParallelOneSCloudKeepsItsStatistics) {
    // As for the sequential sampler: about 318.3 tries a point (2000 points:
    // 636,600, σ ≈ 14,200) and 0.3233 of the points within a₀.
    const double R = 5 * a0;
    const CloudSampler sampler(1, 0, 0, a0, R, maximumDensity(1, 0, 0, a0, R, 0.2 * a0));
    CloudRun run(2000);
    parallel::Progress progress;
    run.run(sampler, {777, &progress});
    EXPECT_GT(run.tries(), 580000);
    EXPECT_LT(run.tries(), 695000);
    std::vector<CloudPoint> points;
    run.collect(points);
    int inside = 0;
    for (const CloudPoint& p : points)
        if (radiusBin(p.r, a0) <= 3) ++inside;
    EXPECT_NEAR(inside, 646.6, 5 * 20.9);
}

TEST(HydrogenAtomModelTest, CancelStopsTheLongestCloudPromptly) {
    // 30,000 points of 10s take about 1.7e9 tries, 2.7e7 a chunk. Each thread
    // looks at the flag every 16,384 tries: after the stop, each finishes
    // well under a million.
    const double R = plotRange(10) * a0;
    const CloudSampler sampler(10, 0, 0, a0, R, maximumDensity(10, 0, 0, a0, R, 0.2 * a0));
    CloudRun run(kMaxCloudPoints);
    parallel::Progress progress;
    std::atomic<int> projection{static_cast<int>(Projection::XY)};
    const StoppedRun stopped = stopWhileGoing(
        progress,
        [&] {
            run.run(sampler, {1, &progress}, &projection);
        },
        [&] { return run.tries(); });
    ASSERT_TRUE(stopped.wasGoing);
    EXPECT_FALSE(run.complete());
    EXPECT_LE(stopped.afterStop(), runThreads() * 1000000);
    // What was accepted before the stop is there, each point under the
    // projection it was accepted with.
    std::vector<CloudPoint> points;
    std::vector<Projection> projections;
    run.collect(points, &projections);
    EXPECT_EQ(static_cast<int>(points.size()), run.accepted());
    EXPECT_EQ(progress.done.load(), run.accepted());
    for (Projection p : projections)
        EXPECT_EQ(p, Projection::XY);
}

TEST(HydrogenAtomModelTest, BinsAndScenePositions) {
    EXPECT_EQ(radiusBin(0.01 * a0, a0), 0);
    EXPECT_EQ(radiusBin(0.05 * a0, a0), 1);
    EXPECT_EQ(radiusBin(0.5 * a0, a0), 2);
    EXPECT_EQ(radiusBin(a0, a0), 3);
    EXPECT_EQ(radiusBin(1.01 * a0, a0), 4);
    // A point at (R/3, R/2, −R) lands 3 right of, 4.5 above and 9 in front
    // of the centre (9, 9, 0); each plane drops one coordinate.
    const double R = 30 * a0;
    const CloudPoint p{R / 3, R / 2, -R, 0};
    const auto expect = [](ScenePoint s, double x, double y, double z) {
        EXPECT_NEAR(s.x, x, 1e-12);
        EXPECT_NEAR(s.y, y, 1e-12);
        EXPECT_NEAR(s.z, z, 1e-12);
    };
    expect(cloudScenePosition(Projection::Space, p, R), 12, 4.5, -9);
    expect(cloudScenePosition(Projection::XY, p, R), 12, 4.5, 0);
    expect(cloudScenePosition(Projection::XZ, p, R), 12, 9, -9);
    expect(cloudScenePosition(Projection::YZ, p, R), 9, 4.5, -9);
}

TEST(HydrogenAtomModelTest, SurfaceOfOneSPeaksAtTheNucleus) {
    const double R = 5 * a0;
    const double rhoMax = maximumDensity(1, 0, 0, a0, R, a0 / 3);
    DensitySurface surface(1, 0, 0, a0, R, rhoMax);
    std::vector<float> xyz;
    int radii = 0;
    while (surface.addRadius(xyz))
        ++radii;
    EXPECT_GE(radii, 70);
    EXPECT_LE(radii, 71);
    EXPECT_EQ(xyz.size(), static_cast<std::size_t>(radii) * 51 * 3);
    EXPECT_FLOAT_EQ(xyz[0], 9.0f);          // r = 0
    EXPECT_FLOAT_EQ(xyz[1], 0.0f);          // ρ = ρmax: the top of the scene
    EXPECT_FLOAT_EQ(xyz[51 * 3 - 1], 9.0f); // θ = π
    EXPECT_EQ(surface.rhoMax(), rhoMax);
}
