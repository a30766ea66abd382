// Random walks: the plot scale, the step laws checked statistically with
// fixed seeds (every bound is 5 standard errors of its estimate), the
// guarded binning and the geometry of the 3-D scene.
#include "statistics/uQMStochasticProcessesModel.h"

#include "common/Random.h"
#include "support/StopWhileGoing.h"

#include <bit>
#include <chrono>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <gtest/gtest.h>
#include <limits>
#include <numbers>
#include <thread>

using namespace walks;

TEST(NiceScale, PicksTheFirstStepAtOrAboveTheValue) {
    const double inf = std::numeric_limits<double>::infinity();
    // The step table and the rounding up to 50 above 200, worked by hand.
    const struct {
        double x;
        int scale;
    } cases[] = {{0, 10},
                 {-5, 10},
                 {10, 10},
                 {10.0001, 20},
                 {20.5, 25},
                 {75, 75},
                 {75.5, 100},
                 {120.1, 150},
                 {200, 200},
                 {200.5, 250},
                 {251, 300},
                 {1000, 1000},
                 {1000.1, 1050},
                 {-inf, 10},
                 {std::nan(""), 10},
                 {inf, INT_MAX / 50 * 50},
                 {1e300, INT_MAX / 50 * 50}};
    for (const auto& c : cases)
        EXPECT_EQ(NiceScale(c.x), c.scale) << c.x;
}

// The plot and scene scales of each law: NiceScale of twice the expected RMS
// end distance (python3), except the 3-D normal axes, which round it.
TEST(NiceScale, PlotAndSceneScalesOfEveryLaw) {
    const struct {
        const char* name;
        Params2D p;
        int steps, scale;
    } plane[] = {
        {"lattice 2√200 = 28.28", {Law2D::Lattice}, 100, 30},
        {"fixed R = 1.5: 2·15 = 30", {Law2D::FixedRadius, 1.5}, 100, 30},
        {"normal radius 2√(100·4.25) = 41.23", {Law2D::NormalRadius, 1.0, 0.5, 2.0}, 100, 50},
        {"normal x/y 2√(100 + 400 + 125) = 50", {Law2D::NormalXY, 1.0, 0.0, 1.0, 0.1, 1.0, 0.2, 0.5}, 100, 50},
    };
    for (const auto& c : plane)
        EXPECT_EQ(plotScale2D(c.p, c.steps), c.scale) << c.name;
    Params3D p;
    const struct {
        const char* name;
        Law3D law;
        double radius, mu, sigma;
        std::array<double, 3> muXYZ, sigmaXYZ;
        int steps, scale;
    } space[] = {
        {"lattice 2√300 = 34.64", Law3D::Lattice, 1, 0, 1, {0, 0, 0}, {1, 1, 1}, 100, 40},
        {"fixed R = 1.5: 30", Law3D::FixedRadius, 1.5, 0, 1, {0, 0, 0}, {1, 1, 1}, 100, 30},
        {"normal radius 41.23", Law3D::NormalRadius, 1, 0.5, 2.0, {0, 0, 0}, {1, 1, 1}, 100, 50},
        {"axes σ = 0.1, N = 2: 2√0.06 = 0.49 rounds to 0", Law3D::NormalXYZ, 1, 0, 1, {0, 0, 0}, {0.1, 0.1, 0.1}, 2, 0},
        {"axes 2√(250² + 6000) = 523.45", Law3D::NormalXYZ, 1, 0, 1, {0.5, 0, 0}, {2, 2, 2}, 500, 523},
        {"axes 2√(3·2.5²) = 8.66", Law3D::NormalXYZ, 1, 0, 1, {0, 0, 0}, {2.5, 2.5, 2.5}, 1, 9},
    };
    for (const auto& c : space) {
        p.law = c.law;
        p.radius = c.radius;
        p.mu = c.mu;
        p.sigma = c.sigma;
        p.muXYZ = c.muXYZ;
        p.sigmaXYZ = c.sigmaXYZ;
        EXPECT_EQ(sceneScale3D(p, c.steps), c.scale) << c.name;
    }
}

TEST(StepAngles, SineAndCosineAgreeWithTheLibrary) {
    // Against std::sin and std::cos over the step angles' range, the
    // quadrant edges and beyond it (where the library's routine is used).
    double worst = 0;
    for (int i = -200000; i <= 200000; ++i) {
        const double x = i * (kTwoPi / 200000.0);
        double s, c;
        sinCos(x, s, c);
        worst = std::max({worst, std::fabs(s - std::sin(x)), std::fabs(c - std::cos(x))});
    }
    EXPECT_LT(worst, 4e-16);
    for (double x : {std::numbers::pi / 4, -std::numbers::pi / 4, std::numbers::pi / 2, 3 * std::numbers::pi / 4,
                     std::numbers::pi, -std::numbers::pi, 100.0, -1e10}) {
        double s, c;
        sinCos(x, s, c);
        EXPECT_NEAR(s, std::sin(x), 4e-16) << x;
        EXPECT_NEAR(c, std::cos(x), 4e-16) << x;
    }
}

TEST(WalkTheory, CustomProbabilityDefaultsGiveTheStartValues) {
    // P = 0.8, N = 100: μ = 2P − 1 = 0.6, σ = √(4·0.8·0.2) = 0.8;
    // M² = 100 + 99·100·0.36 = 3664, √3664 = 60.531 (python3).
    EXPECT_NEAR(expectedSquare1D(100, 0.8), 3664.0, 1e-9);
    EXPECT_NEAR(rmsDistance(100, 0.6, 0.8), 60.530983801686226, 1e-12);
    EXPECT_EQ(NiceScale(2 * 60.53), 150);
    // Normal steps μ = 0.5, σ = 1, N = 1000: √(250000 + 1000) = 500.999.
    EXPECT_NEAR(rmsDistance(1000, 0.5, 1), 500.99900199501394, 1e-9);
}

TEST(SingleWalks, CertainStepsAndZeroStepsAreExact) {
    rng::seed(1);
    const Path up = walk1D({Law1D::Custom, 0.0}, 50); // P = 1: q = 0, no draw is below 0
    const Path down = walk1D({Law1D::Custom, 1.0}, 50);
    for (int i = 0; i <= 50; ++i) {
        EXPECT_EQ(up.x[i], i);
        EXPECT_EQ(down.x[i], -i);
    }
    const Path still = walk1D({Law1D::Normal, 0.5, 0.0, 0.0}, 20);
    for (double x : still.x)
        EXPECT_EQ(x, 0.0);
    EXPECT_EQ(walk1D({}, -3).x.size(), 1u); // a negative count is an empty walk
}

TEST(SingleWalks, LatticeStepsMoveEveryCoordinateByOne) {
    rng::seed(2);
    Params2D p2;
    p2.law = Law2D::Lattice;
    const Path w2 = walk2D(p2, 101);
    Params3D p3;
    p3.law = Law3D::Lattice;
    const Path w3 = walk3D(p3, 100);
    for (int i = 1; i <= 101; ++i) {
        EXPECT_EQ(std::fabs(w2.x[i] - w2.x[i - 1]), 1.0);
        EXPECT_EQ(std::fabs(w2.y[i] - w2.y[i - 1]), 1.0);
    }
    // After N steps each coordinate has the parity of N.
    EXPECT_EQ(std::fmod(std::fabs(w2.x[101]), 2.0), 1.0);
    EXPECT_EQ(std::fmod(std::fabs(w2.y[101]), 2.0), 1.0);
    for (int i = 1; i <= 100; ++i)
        EXPECT_EQ(std::fabs(w3.z[i] - w3.z[i - 1]), 1.0);
}

TEST(SingleWalks, FixedRadiusStepsHaveTheirRadius) {
    rng::seed(3);
    Params2D p2;
    p2.radius = 2.5;
    const Path w2 = walk2D(p2, 200);
    Params3D p3;
    p3.law = Law3D::FixedRadius;
    p3.radius = 0.5;
    const Path w3 = walk3D(p3, 200);
    for (int i = 1; i <= 200; ++i) {
        EXPECT_NEAR(std::hypot(w2.x[i] - w2.x[i - 1], w2.y[i] - w2.y[i - 1]), 2.5, 1e-12);
        const double dx = w3.x[i] - w3.x[i - 1], dy = w3.y[i] - w3.y[i - 1], dz = w3.z[i] - w3.z[i - 1];
        EXPECT_NEAR(std::sqrt(dx * dx + dy * dy + dz * dz), 0.5, 1e-12);
    }
}

// Ensembles against theory. For a sum of N independent steps the end is
// close to normal, so the standard error of a mean end coordinate is sd/√X
// and that of the mean squared distance follows from the squared normal
// (variance 4μ²s² + 2s⁴ per axis) or, in the plane, from d² being
// exponential with standard deviation equal to its mean.
TEST(Ensembles, OneDimensionalEndsMatchTheory) {
    // P = 0.8, N = 100: mean 60, variance 4·0.8·0.2·100 = 64, E[e²] = 3664,
    // sd of e² √(4·3600·64 + 2·64²) = 964.3; X = 20000.
    const Ensemble1D c = ensemble1D({Law1D::Custom, 0.2}, 20000, 100, 10, {11});
    ASSERT_TRUE(c.complete);
    EXPECT_NEAR(c.mean(), 60.0, 5 * 8.0 / std::sqrt(20000.0));
    EXPECT_NEAR(c.sumSquares / 20000, 3664.0, 5 * 964.3 / std::sqrt(20000.0));
    // Normal μ = 0.5, σ = 1, N = 100: mean 50, sd 10, E[e²] = 2600,
    // sd of e² √(4·2500·100 + 2·10⁴) = 1010; X = 10000.
    const Ensemble1D n = ensemble1D({Law1D::Normal, 0.5, 0.5, 1.0}, 10000, 100, 10, {12});
    EXPECT_NEAR(n.mean(), 50.0, 5 * 10.0 / 100.0);
    EXPECT_NEAR(n.sumSquares / 10000, 2600.0, 5 * 1010.0 / 100.0);
    // Half: mean 0, sd 10 (N = 100).
    const Ensemble1D h = ensemble1D({Law1D::Half}, 10000, 100, 10, {13});
    EXPECT_NEAR(h.mean(), 0.0, 5 * 10.0 / 100.0);
    EXPECT_NEAR(h.sumSquares / 10000, 100.0, 5 * 141.4 / 100.0); // sd of e² √2·100
}

TEST(Ensembles, PlaneEndsMatchTheory) {
    const int x = 10000, n = 100;
    const struct {
        const char* name;
        Params2D p;
        double meanX, meanY, sdX, sdY, meanSquare, sdSquare;
    } cases[] = {
        // Lattice: each axis ±1, variance N; d² exponential-like, mean 2N.
        {"lattice", {Law2D::Lattice}, 0, 0, 10, 10, 200, 200},
        // Unit steps in random directions: variance N/2 per axis, E[d²] = N.
        {"fixed radius", {Law2D::FixedRadius, 1.0}, 0, 0, 7.071, 7.071, 100, 100},
        // |G(0, 1)| lengths: E[r²] = 1, so the same as unit steps.
        {"normal radius", {Law2D::NormalRadius, 1.0, 0.0, 1.0}, 0, 0, 7.071, 7.071, 100, 100},
        // μ = (0.1, 0.2), σ = (1, 0.5): means 10, 20; E[d²] = 10² + 100 + 20² + 25 = 625;
        // sd of d² √(4·100·100 + 2·100² + 4·400·25 + 2·25²) = 318.2.
        {"normal x/y", {Law2D::NormalXY, 1.0, 0.0, 1.0, 0.1, 1.0, 0.2, 0.5}, 10, 20, 10, 5, 625, 318.2},
    };
    std::uint64_t seed = 21;
    for (const auto& c : cases) {
        const Ensemble2D e = ensemble2D(c.p, x, n, 20, {seed++});
        const double root = std::sqrt(double(x));
        EXPECT_NEAR(e.meanX(), c.meanX, 5 * c.sdX / root) << c.name;
        EXPECT_NEAR(e.meanY(), c.meanY, 5 * c.sdY / root) << c.name;
        EXPECT_NEAR(e.sumSquares / x, c.meanSquare, 5 * c.sdSquare / root) << c.name;
        int total = 0;
        for (int k : e.histogram.counts)
            total += k;
        EXPECT_EQ(total, x) << c.name;
        EXPECT_GE(e.histogram.counts.back(), 1) << c.name; // the farthest end is in the last bin
    }
}

TEST(Ensembles, SpaceEndsMatchTheory) {
    const int x = 10000, n = 100;
    const double root = 100.0;
    Params3D lattice;
    lattice.law = Law3D::Lattice;
    const Ensemble3D l = ensemble3D(lattice, x, n, 10, {31});
    // Each axis variance N = 100: E[d²] = 300, sd of d² = √3·√2·100 = 245.
    EXPECT_NEAR(l.sumSquares / x, 300.0, 5 * 245.0 / root);
    EXPECT_NEAR(l.meanZ(), 0.0, 5 * 10.0 / root);

    // θ uniform in [0, π): E[cos²θ] = 1/2, so the z variance per unit step is
    // 1/2 and x, y get 1/4 each (a direction uniform over the sphere would
    // give 1/3 to every axis). N = 100: E[z²] = 50 ± 5·70.7/100, E[x²] = 25.
    Params3D fixed;
    fixed.law = Law3D::FixedRadius;
    const Ensemble3D f = ensemble3D(fixed, x, n, 10, {32});
    double zz = 0, xx = 0;
    for (int i = 0; i < x; ++i) {
        zz += f.endZ[i] * f.endZ[i];
        xx += f.endX[i] * f.endX[i];
    }
    EXPECT_NEAR(zz / x, 50.0, 5 * 70.7 / root);
    EXPECT_NEAR(xx / x, 25.0, 5 * 35.4 / root);
    // E[d²] = N·R² = 100, sd of d² √(2·50² + 2·2·25²) = 86.6.
    EXPECT_NEAR(f.sumSquares / x, 100.0, 5 * 86.6 / root);

    // Normal x/y/z with μ = (0, 0.3, 0), σ = (1, 1, 2): mean y 30,
    // E[d²] = 100 + (900 + 100) + 400 = 1500.
    Params3D normal;
    normal.law = Law3D::NormalXYZ;
    normal.muXYZ = {0, 0.3, 0};
    normal.sigmaXYZ = {1, 1, 2};
    const Ensemble3D g = ensemble3D(normal, x, n, 10, {33});
    EXPECT_NEAR(g.meanY(), 30.0, 5 * 10.0 / root);
    // sd of d²: √(2·100² + 4·900·100 + 2·100² + 2·400²) = 848.5.
    EXPECT_NEAR(g.sumSquares / x, 1500.0, 5 * 848.5 / root);
}

TEST(Ensembles, ExtremesStartAtZeroAndMinusOne) {
    // P = 0.9, N = 100: every end is positive, yet the smallest stays 0.
    const Ensemble1D e = ensemble1D({Law1D::Custom, 0.1}, 1000, 100, 10, {41});
    EXPECT_EQ(e.minimum, 0.0);
    EXPECT_GT(e.maximum, 80.0);
    EXPECT_EQ(e.histogram.start, 0.0);
    // μ = σ = 0: every end is 0, the width 0 and every experiment in bin 0.
    const Ensemble1D z = ensemble1D({Law1D::Normal, 0.5, 0.0, 0.0}, 500, 10, 5);
    EXPECT_EQ(z.maximum, 0.0);
    EXPECT_EQ(z.histogram.width, 0.0);
    EXPECT_EQ(z.histogram.counts[0], 500);
    Params2D still{Law2D::NormalRadius, 1.0, 0.0, 0.0};
    const Ensemble2D s = ensemble2D(still, 300, 10, 4);
    EXPECT_EQ(s.maxDistance, 0.0);
    EXPECT_EQ(s.histogram.counts[0], 300);
}

// The experiments are cut into a fixed number of chunks, each drawing from
// its own stream: spread over the cores or run one after another, the same
// seed gives the same ends, sums and bins, bit for bit.
TEST(Ensembles, ParallelRunsEqualSequentialOnesBitForBit) {
    auto same = [](const std::vector<double>& a, const std::vector<double>& b) {
        return a.size() == b.size() && std::memcmp(a.data(), b.data(), a.size() * sizeof(double)) == 0;
    };
    for (Law1D law : {Law1D::Half, Law1D::Custom, Law1D::Normal}) {
        const Params1D p{law, 0.3, 0.2, 1.5};
        const Ensemble1D a = ensemble1D(p, 1000, 300, 12, {77}), b = ensemble1D(p, 1000, 300, 12, {77, nullptr, true});
        EXPECT_TRUE(same(a.ends, b.ends)) << int(law);
        EXPECT_EQ(std::bit_cast<std::uint64_t>(a.sumSquares), std::bit_cast<std::uint64_t>(b.sumSquares)) << int(law);
        EXPECT_EQ(a.histogram.counts, b.histogram.counts) << int(law);
        EXPECT_FALSE(same(a.ends, ensemble1D(p, 1000, 300, 12, {78}).ends)) << int(law);
    }
    for (Law2D law : {Law2D::Lattice, Law2D::FixedRadius, Law2D::NormalRadius, Law2D::NormalXY}) {
        const Params2D p{law, 1.5, 0.1, 1.0, 0.2, 1.0, -0.1, 2.0};
        const Ensemble2D a = ensemble2D(p, 777, 200, 9, {5}), b = ensemble2D(p, 777, 200, 9, {5, nullptr, true});
        EXPECT_TRUE(same(a.endX, b.endX) && same(a.endY, b.endY)) << int(law);
        EXPECT_EQ(std::bit_cast<std::uint64_t>(a.sumSquares), std::bit_cast<std::uint64_t>(b.sumSquares)) << int(law);
        EXPECT_EQ(a.histogram.counts, b.histogram.counts) << int(law);
    }
    for (Law3D law : {Law3D::Lattice, Law3D::FixedRadius, Law3D::NormalRadius, Law3D::NormalXYZ}) {
        Params3D p;
        p.law = law;
        p.muXYZ = {0.1, -0.2, 0.3};
        const Ensemble3D a = ensemble3D(p, 500, 200, 9, {6}), b = ensemble3D(p, 500, 200, 9, {6, nullptr, true});
        EXPECT_TRUE(same(a.endX, b.endX) && same(a.endY, b.endY) && same(a.endZ, b.endZ)) << int(law);
        EXPECT_EQ(a.histogram.counts, b.histogram.counts) << int(law);
    }
    // A seed drawn from the process-wide generator repeats after re-seeding it.
    rng::seed(2026);
    const std::uint64_t first = rng::drawSeed();
    rng::seed(2026);
    EXPECT_EQ(rng::drawSeed(), first);
}

TEST(Ensembles, ProgressReachesItsEndAndACancelStopsTheRunPromptly) {
    parallel::Progress done;
    const Ensemble2D e = ensemble2D({Law2D::Lattice}, 2000, 1500, 10, {3, &done});
    EXPECT_TRUE(e.complete);
    EXPECT_EQ(done.total.load(), 3000000);
    EXPECT_EQ(done.done.load(), 3000000);

    // 10⁹ steps take seconds on any machine. Once the run has made progress
    // (waited for, so that a slow start cannot cancel it before any chunk
    // has begun), a cancel ends it within an experiment and a report of every
    // thread (about 75,000 steps each), where a chunk is 15.6 million: each
    // thread finishes less than a thousandth of the run after the stop.
    parallel::Progress progress;
    Ensemble1D ensemble;
    const StoppedRun stopped = stopWhileGoing(
        progress,
        [&] {
            ensemble = ensemble1D({Law1D::Half}, 100000, 10000, 10, {4, &progress});
        },
        [&] { return progress.done.load(); });
    ASSERT_TRUE(stopped.wasGoing);
    EXPECT_FALSE(ensemble.complete);
    EXPECT_LT(progress.done.load(), progress.total.load());
    EXPECT_EQ(progress.total.load(), 1000000000);
    EXPECT_LE(stopped.afterStop(), runThreads() * progress.total.load() / 1000);
}

TEST(Binning, IndicesStayInTheTable) {
    const double nan = std::nan(""), inf = std::numeric_limits<double>::infinity();
    const struct {
        const char* name;
        std::vector<double> values;
        double start, width;
        int bins;
        std::vector<int> counts;
    } cases[] = {
        {"one per bin", {0, 1, 2, 3, 4}, 0, 1, 5, {1, 1, 1, 1, 1}},
        {"two bins: only the largest in bin 1", {0, 1, 1.999, 2}, 0, 2, 2, {3, 1}},
        {"width 0: all in bin 0", {3, 3, 3}, 3, 0, 4, {3, 0, 0, 0}},
        {"NaN width", {1, 2}, 0, nan, 3, {2, 0, 0}},
        {"NaN and infinite values clamped", {nan, inf, -inf, 1e300}, 0, 1, 3, {2, 0, 2}},
        {"one bin", {5, 6}, 0, inf, 1, {2}},
        {"no bins", {5}, 0, 1, 0, {}},
    };
    for (const auto& c : cases) {
        const Histogram h = binValues(c.values, c.start, c.width, c.bins);
        EXPECT_EQ(std::vector<int>(h.counts.begin(), h.counts.end()), c.counts) << c.name;
    }
}

TEST(Scene, EveryStepBoxMeetsItsTwoWalkPoints) {
    using scene3d::Vec3;
    rng::seed(51);
    Params3D p;
    p.law = Law3D::NormalXYZ;
    const Path w = walk3D(p, 200);
    const Vec3 o{9, 6, 0};
    std::vector<std::pair<Vec3, Vec3>> steps;
    steps.reserve(200);
    for (int i = 0; i < 200; ++i)
        steps.emplace_back(scenePoint(o, w.x[i], w.y[i], w.z[i], Projection::Full),
                           scenePoint(o, w.x[i + 1], w.y[i + 1], w.z[i + 1], Projection::Full));
    // Straight up, straight down, along each axis.
    steps.push_back({{0, 0, 0}, {0, -2, 0}});
    steps.push_back({{0, 0, 0}, {0, 3, 0}});
    steps.push_back({{1, 1, 1}, {-1, 1, 1}});
    steps.push_back({{1, 1, 1}, {1, 1, -4}});
    for (const auto& [a, b] : steps) {
        const StepBox box = stepBox(a, b);
        ASSERT_TRUE(box.drawn);
        // The box's ends (0, 0, ∓L/2) through the box's turn about x and the
        // dummy's place and turn about y.
        const scene3d::Mat4 m = scene3d::objectTransform(box.middle, {0, box.yaw, 0}) *
                                scene3d::objectTransform({0, 0, 0}, {box.pitch, 0, 0});
        const Vec3 from = m.apply({0, 0, -box.length / 2}), to = m.apply({0, 0, box.length / 2});
        EXPECT_NEAR(scene3d::length(from - a), 0.0, 1e-9);
        EXPECT_NEAR(scene3d::length(to - b), 0.0, 1e-9);
    }
    EXPECT_FALSE(stepBox({1, 2, 3}, {1, 2, 3 + 1e-7}).drawn);
}

TEST(Scene, PointsAreProjectedAndYIsDrawnUpwards) {
    using scene3d::Vec3;
    const Vec3 o{9, 6, 0};
    const struct {
        Projection projection;
        Vec3 expected;
    } cases[] = {{Projection::Full, {10, 4, 3}},
                 {Projection::XY, {10, 4, 0}},
                 {Projection::XZ, {10, 6, 3}},
                 {Projection::YZ, {9, 4, 3}}};
    for (const auto& c : cases) {
        const Vec3 p = scenePoint(o, 1, 2, 3, c.projection);
        EXPECT_EQ(p.x, c.expected.x);
        EXPECT_EQ(p.y, c.expected.y);
        EXPECT_EQ(p.z, c.expected.z);
    }
    // Scatter: ±S lands k = 9 units from the origin; a scale of 0 gives no NaN.
    const Vec3 s = scatterPoint(o, 9, 40, 40, -40, 0, Projection::Full);
    EXPECT_EQ(s.x, 18);
    EXPECT_EQ(s.y, 15);
    const Vec3 z = scatterPoint(o, 9, 0, 0.2, 0.1, 0.1, Projection::Full);
    EXPECT_TRUE(std::isfinite(z.x) && std::isfinite(z.y) && std::isfinite(z.z));
}

TEST(Scene, AutomaticZoomPutsTheFarthestPointTenUnitsOut) {
    using scene3d::Vec3;
    const Vec3 o{9, 6, 0};
    EXPECT_DOUBLE_EQ(autoZoom({o, {9, 6, 2}}, o, 1.0), 5.0);
    EXPECT_DOUBLE_EQ(autoZoom({{9.1, 6, 0}}, o, 1.0), 20.0);      // 100 limited to 20
    EXPECT_DOUBLE_EQ(autoZoom({{1009, 6, 0}}, o, 1.0), 0.05);     // 0.01 limited to 0.05
    EXPECT_DOUBLE_EQ(autoZoom({o, {9, 6, 0.0005}}, o, 3.0), 3.0); // all within 0.001: kept
}

TEST(Scene, SphericalEndInUnitsOfPi) {
    // arccos(1/√3)/π = 0.30409 (python3); arctan(1)/π = 0.25.
    const struct {
        double x, y, z, r, polar, azimuth;
    } cases[] = {{1, 1, 1, std::sqrt(3.0), 0.3040867239846963, 0.25},
                 {-1, 1, 1, std::sqrt(3.0), 0.3040867239846963, 0.75},
                 {-1, -1, 1, std::sqrt(3.0), 0.3040867239846963, -0.75},
                 {1, 0, 1, std::sqrt(2.0), 0.25, 0.0},
                 {0, 0, -2, 2.0, 1.0, 0.0}};
    for (const auto& c : cases) {
        const Spherical s = sphericalEnd(c.x, c.y, c.z);
        EXPECT_NEAR(s.r, c.r, 1e-12);
        EXPECT_NEAR(s.polar, c.polar, 1e-12);
        EXPECT_NEAR(s.azimuth, c.azimuth, 1e-12);
    }
    EXPECT_TRUE(std::isnan(sphericalEnd(0, 0, 0).polar));
}

// ---- Framing the 3-D view -------------------------------------------------
// A camera looking along +z at the origin with a 90° field of view: at
// distance d a point (x, y, z) shows x/(d + z) of the way from the view's
// centre to its edge (tan 45° = 1), by hand.

TEST(Framing, TheCameraStandsWhereThePointsFitWithinTheMargin) {
    using scene3d::Vec3;
    Framing f;
    f.margin = 1.1;
    f.least = 1.0;
    f.leastPerReach = 0.0;
    f.nearestPerReach = 0.0;
    const struct {
        std::vector<Vec3> points;
        double distance;
    } cases[] = {
        {{{5, 0, 0}}, 5.5},  // 5·1.1
        {{{2, 0, -3}}, 5.2}, // nearer the camera: 2·1.1 + 3
        {{{0, 4, 2}}, 2.4},  // farther: 4·1.1 − 2
        {{{0, 0, 3}}, 1.0},  // on the line of sight: the least distance
        {{{5, 0, 0}, {0, -6, 0}}, 6.6},
        {{}, 1.0},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(framingDistance(c.points, {0, 0, 0}, {0, 0, -1}, 90, 100, 100, f), c.distance, 1e-12)
            << c.points.size();
    // A view twice as wide as high takes twice as much sideways.
    EXPECT_NEAR(framingDistance({{5, 0, 0}}, {0, 0, 0}, {0, 0, -1}, 90, 200, 100, f), 2.75, 1e-12);
}

TEST(Framing, TheCameraComesNearerThanTwiceTheReachOnlyForTheSpan) {
    // The origin and (1, 0, 0): reach 1, so the camera stands 2 away unless
    // the points then span too little; the span at distance d is 50/d
    // pixels in a 100-pixel view; never nearer than 1.5.
    Framing f;
    f.margin = 1.1;
    f.least = 0.1;
    const std::vector<scene3d::Vec3> points{{0, 0, 0}, {1, 0, 0}};
    const struct { double span, distance; } cases[] = {{10, 2.0}, {25, 2.0}, {30, 5.0 / 3.0}, {40, 1.5}};
    for (const auto& c : cases) {
        f.span = c.span;
        EXPECT_NEAR(framingDistance(points, {0, 0, 0}, {0, 0, -1}, 90, 100, 100, f), c.distance, 1e-9) << c.span;
    }
}

TEST(Framing, TextsFaceTheCameraAtTheirDepth) {
    using scene3d::Vec3;
    // The walk's camera: from 6 above and 30 in front of the origin.
    const scene3d::Camera camera = cameraAt({9, 6, 0}, {0, -6, -30}, 30, 45);
    EXPECT_NEAR(scene3d::length(camera.position - Vec3{9, 6, 0}), 30, 1e-12);
    // Its axes, by hand: forward (0, 1, 5)/√26, right (1, 0, 0), and up on
    // screen (0, −5, 1)/√26 (scene y grows downwards), so a text's y axis
    // runs along (0, 5, −1)/√26.
    const double r = std::sqrt(26.0);
    const Vec3 right{1, 0, 0}, down{0, 5 / r, -1 / r}, forward{0, 1 / r, 5 / r};
    for (Vec3 parent : {Vec3{0, 15, 0}, Vec3{20, -35, 10}, Vec3{-70, 160, 95}}) {
        const scene3d::Mat4 m = scene3d::eulerRotation(parent) * scene3d::eulerRotation(facingAngles(parent, camera));
        for (auto [axis, expected] : {std::pair{Vec3{1, 0, 0}, right}, {Vec3{0, 1, 0}, down}, {Vec3{0, 0, 1}, forward}})
            EXPECT_NEAR(scene3d::length(m.applyVector(axis) - expected), 0, 1e-12) << parent.x << " " << parent.y;
    }
    // The angles give back the rotation they were read from, also a quarter
    // turn about x, where y and z turn alike.
    for (Vec3 a : {Vec3{0, 15, 0}, Vec3{30, -40, 25}, Vec3{-80, 170, -120}, Vec3{90, 30, 20}, Vec3{-90, -10, 5}}) {
        const scene3d::Mat4 m = scene3d::eulerRotation(a), back = scene3d::eulerRotation(rotationAngles(m));
        for (int i = 0; i < 16; ++i)
            EXPECT_NEAR(back.m[i], m.m[i], 1e-9) << a.x << " " << a.y << " " << a.z;
    }
    // A point of a given depth at a given pixel shows at that pixel.
    const Vec3 p = pointAtDepth(camera, 400, 300, 123, 77, 2.5);
    const scene3d::ViewPoint v = scene3d::projectToView(camera, 400, 300, p);
    EXPECT_NEAR(v.x, 123, 1e-9);
    EXPECT_NEAR(v.y, 77, 1e-9);
    EXPECT_NEAR(scene3d::dot(p - camera.position, forward), 2.5, 1e-12);
    // A layout's transform undone.
    const scene3d::Mat4 layout = scene3d::objectTransform({1, 2, 3}, {10, 20, 30}, {2, 2, 2}, {9, 6, 0});
    const Vec3 q = undo(layout, layout.apply({4, -1, 7}));
    EXPECT_NEAR(scene3d::length(q - Vec3{4, -1, 7}), 0, 1e-12);
}

namespace {

/// A view of 200 × 200 pixels 10 units from the origin with a 90° field of
/// view: 10 pixels a unit at the origin's depth, the origin at (100, 100).
const scene3d::Camera kPlantedCamera = cameraAt({0, 0, 0}, {0, 0, -1}, 10, 90);

bool meets(const ViewRect& r, scene3d::ViewPoint a, scene3d::ViewPoint b) {
    // Samples along the segment inside the rectangle.
    for (int i = 0; i <= 1000; ++i) {
        const double t = i / 1000.0, x = a.x + (b.x - a.x) * t, y = a.y + (b.y - a.y) * t;
        if (std::abs(x - r.x) <= r.width / 2 && std::abs(y - r.y) <= r.height / 2) return true;
    }
    return false;
}

bool inside(const ViewRect& r, double w, double h) {
    return r.x - r.width / 2 >= 0 && r.x + r.width / 2 <= w && r.y - r.height / 2 >= 0 && r.y + r.height / 2 <= h;
}

} // namespace

TEST(AxisTexts, StandInViewBesideTheirAxisOffLinesTrailAndEachOther) {
    using scene3d::ViewPoint;
    // The x axis runs 30 units out, far past the view's right edge (its
    // end would show at x = 400): its number stands near where it leaves
    // the view, off the axis line; its name, preferring the middle (x =
    // 250, out of view too), beside it without overlapping.
    const AxisText number{{0, 0, 0}, {30, 0, 0}, 20, 10, 1.0}, name{{0, 0, 0}, {30, 0, 0}, 8, 10, 0.5};
    const std::vector<scene3d::ViewSegment> axis{{ViewPoint{100, 100}, ViewPoint{400, 100}}};
    const std::vector<ViewRect> places = placeAxisTexts(kPlantedCamera, 200, 200, {number, name}, axis, {}, 4, 8);
    ASSERT_EQ(places.size(), 2u);
    for (const ViewRect& r : places) {
        EXPECT_TRUE(inside(r, 200, 200));
        EXPECT_GT(r.x, 160);                              // near the edge
        EXPECT_GE(std::abs(r.y - 100) - r.height / 2, 4); // a gap off the axis
    }
    EXPECT_GE(std::max(std::abs(places[0].x - places[1].x) - (places[0].width + places[1].width) / 2,
                       std::abs(places[0].y - places[1].y) - (places[0].height + places[1].height) / 2),
              4);

    // A trail through the number's place sends it elsewhere, off the trail.
    const ViewRect first = places[0];
    const std::vector<ViewPoint> trail{{first.x - 20, first.y}, {first.x + 20, first.y}};
    const ViewRect moved = placeAxisTexts(kPlantedCamera, 200, 200, {number}, axis, trail, 4, 8)[0];
    EXPECT_TRUE(inside(moved, 200, 200));
    EXPECT_FALSE(meets({moved.x, moved.y, moved.width + 16, moved.height + 16}, trail[0], trail[1]));
    EXPECT_FALSE(meets(moved, axis[0].a, axis[0].b));

    // A grid edge across the axis where the number stood: it moves off it.
    std::vector<scene3d::ViewSegment> edged = axis;
    edged.push_back({ViewPoint{first.x, 0}, ViewPoint{first.x, 200}});
    const ViewRect off = placeAxisTexts(kPlantedCamera, 200, 200, {number}, edged, {}, 4, 8)[0];
    EXPECT_TRUE(inside(off, 200, 200));
    for (const scene3d::ViewSegment& line : edged)
        EXPECT_FALSE(meets({off.x, off.y, off.width + 8, off.height + 8}, line.a, line.b));

    // An end in view: the number stands beyond it, on the axis's line.
    const ViewRect beyond =
        placeAxisTexts(kPlantedCamera, 200, 200, {{{0, 0, 0}, {5, 0, 0}, 20, 10, 1.0}}, {}, {}, 4, 8)[0];
    EXPECT_NEAR(beyond.y, 100, 1e-9);
    EXPECT_GT(beyond.x - beyond.width / 2, 150);

    // Lines everywhere: the text still shows whole in the view.
    std::vector<scene3d::ViewSegment> grid;
    for (int k = 0; k <= 200; k += 6)
        grid.push_back({ViewPoint{double(k), 0}, ViewPoint{double(k), 200}});
    const ViewRect crowded = placeAxisTexts(kPlantedCamera, 200, 200, {number}, grid, {}, 4, 8)[0];
    EXPECT_TRUE(inside(crowded, 200, 200));
}
