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
