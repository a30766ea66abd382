/*
 * Simulates random walks in one to three dimensions and their statistics. Each step law is a small
 * function object that adds one step; withLaw picks it once from the parameters, so step loops run
 * on a concrete law with no switch inside. Single walks draw from the process-wide generator and
 * keep every position; ensembles go through runChunks, where each chunk has its own stream from
 * the seed and stores end points by experiment index. Complete runs are then summed in experiment
 * order and binned, while closed-form RMS values, scales and scene mapping serve the theory boxes
 * and the 3-D view.
 */
#include "statistics/uQMStochasticProcessesModel.h"

#include "common/Binning.h"
#include "common/Random.h"
#include "common/VectorState.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <numbers>

namespace walks {

// Computes sine and cosine together. Arguments beyond ±2π, and NaN, which fails the negated test,
// go to std::sin and std::cos; within that range the argument is reduced to a quarter turn and
// both polynomials are evaluated once.
void sinCos(double x, double& s, double& c) {
    if (!(std::fabs(x) <= kTwoPi)) {
        s = std::sin(x);
        c = std::cos(x);
        return;
    }
    // x = k·π/2 + r with |r| ≤ π/4; π/2 in two parts, the first with few
    // enough bits that k·(π/2)₁ is exact for |k| ≤ 4.
    constexpr double kTwoOverPi = 6.36619772367581382433e-01;
    constexpr double kPiOver2Hi = 1.57079632673412561417e+00;
    constexpr double kPiOver2Lo = 6.07710050650619224932e-11;
    // For |x| ≤ 2π, k lies in −4..4. Example: x = π gives k = 2 and r ≈ 0, so case 2 returns s ≈ 0
    // and c = −1.
    const double k = std::nearbyint(x * kTwoOverPi);
    // Subtracting the two parts in turn keeps r accurate near multiples of π/2, where a single
    // product would lose the low bits.
    const double r = (x - k * kPiOver2Hi) - k * kPiOver2Lo;
    const double z = r * r;
    const double sinR = r + r * z *
                                (-1.66666666666666324348e-01 +
                                 z * (8.33333333332248946124e-03 +
                                      z * (-1.98412698298579493134e-04 +
                                           z * (2.75573137070700676789e-06 +
                                                z * (-2.50507602534068634195e-08 + z * 1.58969099521155010221e-10)))));
    const double cosR = 1.0 - 0.5 * z +
                        z * z *
                            (4.16666666666666019037e-02 +
                             z * (-1.38888888888741095749e-03 +
                                  z * (2.48015872894767294178e-05 +
                                       z * (-2.75573143513906633035e-07 +
                                            z * (2.08757232129817482790e-09 + z * -1.13596475577881948265e-11)))));
    // k & 3 selects the quadrant, also for negative k in two's complement: k = −1 gives 3, and
    // sin(r − π/2) = −cos r.
    switch (static_cast<int>(k) & 3) {
    case 0:
        s = sinR;
        c = cosR;
        break;
    case 1:
        s = cosR;
        c = -sinR;
        break;
    case 2:
        s = -sinR;
        c = -cosR;
        break;
    default:
        s = -cosR;
        c = sinR;
        break;
    }
}

// Rounds up to the first listed step, and beyond 200 to the next multiple of 50: 33 gives 40, 230
// gives 250.
int NiceScale(double x) {
    static constexpr int kSteps[] = {10, 20, 25, 30, 40, 50, 75, 100, 150, 200};
    // A NaN compares false everywhere; it would otherwise reach the integer
    // conversion below.
    if (std::isnan(x)) return kSteps[0];
    for (int v : kSteps)
        if (x <= v) return v;
    // The largest multiple of 50 an int holds, so ceil(x/50)·50 for any x up to it cannot
    // overflow; anything above, infinity included, returns it.
    constexpr int kLargest = INT_MAX / 50 * 50;
    if (!(x <= kLargest)) return kLargest;
    return static_cast<int>(std::ceil(x / 50.0)) * 50;
}

namespace {

// Negative counts are treated as zero experiments or steps.
int count(int n) { return std::max(n, 0); }

// The step laws. Each adds one step to the running position, drawing from
// `r` (the process-wide generator for single walks, a chunk's stream in
// ensembles) in the order the header states.
// −1 when U < q, else +1; written without a branch, which at q = 0.5 would
// be mispredicted every other step.
inline double latticeStep(double u, double q) {
    // U = 0.3 with q = 0.5 gives up = 0 and a step of −1; U = 0.5 gives +1.
    const int up = u >= q;
    return static_cast<double>(2 * up - 1);
}

/// The process-wide generator, with the interface of an rng::Stream.
struct ProcessWide {
    double uniform() { return rng::uniform(); }
    double normal(double mu, double sigma) { return rng::normal(mu, sigma); }
};

struct Lattice1D {
    double q;
    template <typename R> void operator()(R& r, double& x) const { x += latticeStep(r.uniform(), q); }
};
struct Normal1D {
    double mu, sigma;
    template <typename R> void operator()(R& r, double& x) const { x += r.normal(mu, sigma); }
};

struct Lattice2D {
    template <typename R> void operator()(R& r, double& x, double& y) const {
        x += latticeStep(r.uniform(), 0.5);
        y += latticeStep(r.uniform(), 0.5);
    }
};
// Moves exactly radius in a direction from the angle 2π·U.
struct FixedRadius2D {
    double radius;
    template <typename R> void operator()(R& r, double& x, double& y) const {
        double s, c;
        sinCos(kTwoPi * r.uniform(), s, c);
        x += radius * c;
        y += radius * s;
    }
};
struct NormalRadius2D {
    double mu, sigma;
    template <typename R> void operator()(R& r, double& x, double& y) const {
        double s, c;
        sinCos(kTwoPi * r.uniform(), s, c);
        // The absolute value keeps the step length non-negative; a negative draw would otherwise
        // reverse the drawn direction.
        const double length = std::fabs(r.normal(mu, sigma));
        x += length * c;
        y += length * s;
    }
};
struct NormalXY2D {
    double muX, sigmaX, muY, sigmaY;
    template <typename R> void operator()(R& r, double& x, double& y) const {
        x += r.normal(muX, sigmaX);
        y += r.normal(muY, sigmaY);
    }
};

struct Lattice3D {
    template <typename R> void operator()(R& r, double& x, double& y, double& z) const {
        x += latticeStep(r.uniform(), 0.5);
        y += latticeStep(r.uniform(), 0.5);
        z += latticeStep(r.uniform(), 0.5);
    }
};
// Adds r in the direction of polar angle theta from +z and azimuth phi in the x-y plane.
inline void sphericalStep(double r, double theta, double phi, double& x, double& y, double& z) {
    double sinTheta, cosTheta, sinPhi, cosPhi;
    sinCos(theta, sinTheta, cosTheta);
    sinCos(phi, sinPhi, cosPhi);
    x += r * sinTheta * cosPhi;
    y += r * sinTheta * sinPhi;
    z += r * cosTheta;
}
struct FixedRadius3D {
    double radius;
    template <typename R> void operator()(R& r, double& x, double& y, double& z) const {
        // theta spans 0..π and phi −π..π, each drawn uniformly in angle.
        const double theta = std::numbers::pi * r.uniform();
        const double phi = (2.0 * r.uniform() - 1.0) * std::numbers::pi;
        sphericalStep(radius, theta, phi, x, y, z);
    }
};
struct NormalRadius3D {
    double mu, sigma;
    template <typename R> void operator()(R& r, double& x, double& y, double& z) const {
        const double theta = std::numbers::pi * r.uniform();
        const double phi = (2.0 * r.uniform() - 1.0) * std::numbers::pi;
        sphericalStep(std::fabs(r.normal(mu, sigma)), theta, phi, x, y, z);
    }
};
struct NormalXYZ3D {
    std::array<double, 3> mu, sigma;
    template <typename R> void operator()(R& r, double& x, double& y, double& z) const {
        x += r.normal(mu[0], sigma[0]);
        y += r.normal(mu[1], sigma[1]);
        z += r.normal(mu[2], sigma[2]);
    }
};

// Calls f with the step law of the parameters.
template <typename F> void withLaw(const Params1D& p, F&& f) {
    switch (p.law) {
    case Law1D::Half:
        // The half rule is the lattice with q fixed at 0.5, whatever p.q holds.
        return f(Lattice1D{0.5});
    case Law1D::Custom:
        return f(Lattice1D{p.q});
    case Law1D::Normal:
        return f(Normal1D{p.mu, p.sigma});
    }
}
template <typename F> void withLaw(const Params2D& p, F&& f) {
    switch (p.law) {
    case Law2D::Lattice:
        return f(Lattice2D{});
    case Law2D::FixedRadius:
        return f(FixedRadius2D{p.radius});
    case Law2D::NormalRadius:
        return f(NormalRadius2D{p.mu, p.sigma});
    case Law2D::NormalXY:
        return f(NormalXY2D{p.muX, p.sigmaX, p.muY, p.sigmaY});
    }
}
template <typename F> void withLaw(const Params3D& p, F&& f) {
    switch (p.law) {
    case Law3D::Lattice:
        return f(Lattice3D{});
    case Law3D::FixedRadius:
        return f(FixedRadius3D{p.radius});
    case Law3D::NormalRadius:
        return f(NormalRadius3D{p.mu, p.sigma});
    case Law3D::NormalXYZ:
        return f(NormalXYZ3D{p.muXYZ, p.sigmaXYZ});
    }
}

/// Runs experiment(stream, e) for every experiment e, chunk by chunk (see
/// the header). Returns false when the run was cancelled.
template <typename Experiment>
bool runChunks(int experiments, int steps, const parallel::RunControl& run, Experiment&& experiment) {
    // About 0.1 to 3 ms of work between two reports, by the step law.
    constexpr std::int64_t kReportSteps = 1 << 16;
    // The total is set before any chunk starts, so progress is measured against all experiments ×
    // steps.
    run.setTotal(static_cast<std::int64_t>(experiments) * steps);
    const int chunks = parallel::chunkCount(experiments);
    // One stream per chunk, derived from the seed, so an experiment's draws depend on its chunk
    // and not on which thread runs it.
    const std::vector<rng::Stream> streams = rng::streams(run.seed, chunks);
    parallel::forChunks(run, chunks, [&](int chunk) {
        cpu::clearUpperVectorState();
        // A copy, so the shared vector of streams is only read across threads.
        rng::Stream stream = streams[static_cast<std::size_t>(chunk)];
        const std::int64_t end = parallel::chunkBegin(experiments, chunks, chunk + 1);
        std::int64_t unreported = 0;
        for (std::int64_t e = parallel::chunkBegin(experiments, chunks, chunk); e < end; ++e) {
            // One experiment is at most 10⁴ steps (well under a millisecond).
            if (run.cancelled()) return;
            experiment(stream, static_cast<std::size_t>(e));
            unreported += steps;
            // Progress is reported in batches of at least 2¹⁶ steps: with 1000 steps per
            // experiment, after every 66 experiments.
            if (unreported >= kReportSteps) {
                run.advance(unreported);
                unreported = 0;
            }
        }
        // The remainder is reported when the chunk ends, so a finished run's progress reaches the
        // total set above.
        run.advance(unreported);
    });
    return !run.cancelled();
}

} // namespace

// Returns n + 1 positions, index 0 at the origin; negative steps give only the origin.
Path walk1D(const Params1D& p, int steps) {
    cpu::clearUpperVectorState();
    const int n = count(steps);
    Path path;
    path.x.resize(static_cast<std::size_t>(n) + 1);
    path.x[0] = 0.0;
    ProcessWide r;
    withLaw(p, [&](auto step) {
        double x = 0.0;
        for (int i = 1; i <= n; ++i) {
            step(r, x);
            path.x[i] = x;
        }
    });
    return path;
}

Path walk2D(const Params2D& p, int steps) {
    cpu::clearUpperVectorState();
    const int n = count(steps);
    Path path;
    path.x.resize(static_cast<std::size_t>(n) + 1);
    path.y.resize(static_cast<std::size_t>(n) + 1);
    ProcessWide r;
    withLaw(p, [&](auto step) {
        double x = 0.0, y = 0.0;
        for (int i = 1; i <= n; ++i) {
            step(r, x, y);
            path.x[i] = x;
            path.y[i] = y;
        }
    });
    return path;
}

Path walk3D(const Params3D& p, int steps) {
    cpu::clearUpperVectorState();
    const int n = count(steps);
    Path path;
    path.x.resize(static_cast<std::size_t>(n) + 1);
    path.y.resize(static_cast<std::size_t>(n) + 1);
    path.z.resize(static_cast<std::size_t>(n) + 1);
    ProcessWide r;
    withLaw(p, [&](auto step) {
        double x = 0.0, y = 0.0, z = 0.0;
        for (int i = 1; i <= n; ++i) {
            step(r, x, y, z);
            path.x[i] = x;
            path.y[i] = y;
            path.z[i] = z;
        }
    });
    return path;
}

// With q = 1 − p, p + q is 1 and the second bracket is (p − q)², so the result is n + n(n − 1)(p −
// q)²: p = 0.5 gives n, and p = 0.7 with n = 10 gives 10 + 90·0.16 = 24.4.
double expectedSquare1D(double n, double p) {
    const double q = 1.0 - p;
    return n * (p + q) * (p + q) + (n - 1.0) * n * (p * p + q * q - 2.0 * p * q);
}

// Root of the squared drift n²μ² plus the spread nσ²: n = 100, μ = 0.1, σ = 1 gives √(100 + 100) ≈
// 14.14.
double rmsDistance(double n, double mu, double sigma) { return std::sqrt(n * n * mu * mu + n * sigma * sigma); }

// A lattice step moves ±1 on both axes, adding 2 to the squared distance, hence √(2n); a normal
// radius adds μ² + σ² per step on average.
double expectedRms2D(const Params2D& p, double n) {
    switch (p.law) {
    case Law2D::Lattice:
        return std::sqrt(2 * n);
    case Law2D::FixedRadius:
        return p.radius * std::sqrt(n);
    case Law2D::NormalRadius:
        return std::sqrt(n * (p.mu * p.mu + p.sigma * p.sigma));
    case Law2D::NormalXY:
        // The normal-XY case leaves the switch for the formula below, drift and spread per axis.
        break;
    }
    return std::sqrt(std::pow(n * p.muX, 2) + std::pow(n * p.muY, 2) + n * (p.sigmaX * p.sigmaX + p.sigmaY * p.sigmaY));
}

double expectedRms3D(const Params3D& p, double n) {
    switch (p.law) {
    case Law3D::Lattice:
        return std::sqrt(3 * n);
    case Law3D::FixedRadius:
        return p.radius * std::sqrt(n);
    case Law3D::NormalRadius:
        return std::sqrt(n * (p.mu * p.mu + p.sigma * p.sigma));
    case Law3D::NormalXYZ:
        break;
    }
    double sum = 0;
    for (int i = 0; i < 3; ++i)
        sum += std::pow(n * p.muXYZ[i], 2) + n * p.sigmaXYZ[i] * p.sigmaXYZ[i];
    return std::sqrt(sum);
}

int plotScale2D(const Params2D& p, int steps) { return NiceScale(2 * expectedRms2D(p, count(steps))); }

int sceneScale3D(const Params3D& p, int steps) {
    const double twiceRms = 2 * expectedRms3D(p, count(steps));
    // Only the normal-XYZ law skips NiceScale and rounds twice the RMS to the nearest integer.
    if (p.law != Law3D::NormalXYZ) return NiceScale(twiceRms);
    // The validators keep this far inside the integer range; a value beyond
    // it (or NaN) is not converted.
    const double rounded = std::nearbyint(twiceRms);
    return rounded >= 0 && rounded <= INT_MAX ? static_cast<int>(rounded) : 0;
}

// Counts the values into bins bins of the given width from start, handling values outside them as
// binning::Overflow::Clamp sets; a negative count gives no bins.
Histogram binValues(const std::vector<double>& values, double start, double width, int bins) {
    Histogram h;
    h.start = start;
    h.width = width;
    h.counts.assign(static_cast<std::size_t>(std::max(bins, 0)), 0);
    binning::countInto(h.counts, values, start, width, binning::Overflow::Clamp);
    return h;
}

namespace {
// An empty ensemble gives 0 instead of a division by zero, so its means and RMS read 0.
double safeDivide(double sum, std::size_t n) { return n ? sum / static_cast<double>(n) : 0.0; }
} // namespace

double Ensemble1D::mean() const { return safeDivide(sum, ends.size()); }
double Ensemble1D::rms() const { return std::sqrt(safeDivide(sumSquares, ends.size())); }
double Ensemble2D::meanX() const { return safeDivide(sumX, endX.size()); }
double Ensemble2D::meanY() const { return safeDivide(sumY, endY.size()); }
double Ensemble2D::rms() const { return std::sqrt(safeDivide(sumSquares, squares.size())); }
double Ensemble3D::meanX() const { return safeDivide(sumX, endX.size()); }
double Ensemble3D::meanY() const { return safeDivide(sumY, endY.size()); }
double Ensemble3D::meanZ() const { return safeDivide(sumZ, endZ.size()); }
double Ensemble3D::rms() const { return std::sqrt(safeDivide(sumSquares, squares.size())); }

// Fills ends by experiment index in parallel, then, only when the run completed, derives sums,
// extremes and the histogram on one thread.
Ensemble1D ensemble1D(const Params1D& p, int experiments, int steps, int bins, const parallel::RunControl& run) {
    const int x = count(experiments), n = count(steps);
    Ensemble1D r;
    r.ends.assign(static_cast<std::size_t>(x), 0.0);
    withLaw(p, [&](auto step) {
        r.complete = runChunks(x, n, run, [&](rng::Stream& stream, std::size_t e) {
            double end = 0.0;
            for (int i = 0; i < n; ++i)
                step(stream, end);
            r.ends[e] = end;
        });
    });
    if (!r.complete) return r;
    // In experiment order, so that the sums do not depend on the cores.
    for (double e : r.ends) {
        r.sum += e;
        r.sumSquares += e * e;
        if (e > r.maximum) r.maximum = e;
        if (e < r.minimum) r.minimum = e;
    }
    // The bins run from the minimum with width range/(bins − 1), so the last bin starts at the
    // maximum: min −10, max 10 and 11 bins give width 2; one bin or fewer gives width 0.
    const double width = bins > 1 ? (r.maximum - r.minimum) / (bins - 1) : 0.0;
    r.histogram = binValues(r.ends, r.minimum, width, bins);
    return r;
}

// As ensemble1D, but squares holds each end's squared distance, from which the RMS and the
// distance histogram follow.
Ensemble2D ensemble2D(const Params2D& p, int experiments, int steps, int bins, const parallel::RunControl& run) {
    const int x = count(experiments), n = count(steps);
    Ensemble2D r;
    for (auto* v : {&r.endX, &r.endY, &r.squares})
        v->assign(static_cast<std::size_t>(x), 0.0);
    withLaw(p, [&](auto step) {
        r.complete = runChunks(x, n, run, [&](rng::Stream& stream, std::size_t e) {
            double ex = 0.0, ey = 0.0;
            for (int i = 0; i < n; ++i)
                step(stream, ex, ey);
            r.endX[e] = ex;
            r.endY[e] = ey;
            r.squares[e] = ex * ex + ey * ey;
        });
    });
    if (!r.complete) return r;
    std::vector<double> distances(r.squares.size());
    for (std::size_t e = 0; e < distances.size(); ++e) {
        r.sumX += r.endX[e];
        r.sumY += r.endY[e];
        r.sumSquares += r.squares[e];
        distances[e] = std::sqrt(r.squares[e]);
        r.maxDistance = std::max(r.maxDistance, distances[e]);
    }
    // Distances start at 0, so the width is the largest distance over bins − 1: 5 bins and a
    // largest distance of 20 give width 5.
    const double width = bins > 1 ? r.maxDistance / (bins - 1) : 0.0;
    r.histogram = binValues(distances, 0.0, width, bins);
    return r;
}

// The 3-D form of ensemble2D, with z added.
Ensemble3D ensemble3D(const Params3D& p, int experiments, int steps, int bins, const parallel::RunControl& run) {
    const int x = count(experiments), n = count(steps);
    Ensemble3D r;
    for (auto* v : {&r.endX, &r.endY, &r.endZ, &r.squares})
        v->assign(static_cast<std::size_t>(x), 0.0);
    withLaw(p, [&](auto step) {
        r.complete = runChunks(x, n, run, [&](rng::Stream& stream, std::size_t e) {
            double ex = 0.0, ey = 0.0, ez = 0.0;
            for (int i = 0; i < n; ++i)
                step(stream, ex, ey, ez);
            r.endX[e] = ex;
            r.endY[e] = ey;
            r.endZ[e] = ez;
            r.squares[e] = ex * ex + ey * ey + ez * ez;
        });
    });
    if (!r.complete) return r;
    std::vector<double> distances(r.squares.size());
    for (std::size_t e = 0; e < distances.size(); ++e) {
        r.sumX += r.endX[e];
        r.sumY += r.endY[e];
        r.sumZ += r.endZ[e];
        r.sumSquares += r.squares[e];
        distances[e] = std::sqrt(r.squares[e]);
        r.maxDistance = std::max(r.maxDistance, distances[e]);
    }
    const double width = bins > 1 ? r.maxDistance / (bins - 1) : 0.0;
    r.histogram = binValues(distances, 0.0, width, bins);
    return r;
}

namespace {
// Sets the dropped coordinate to the origin's, flattening the point onto the origin's plane; Full
// returns it unchanged.
scene3d::Vec3 project(scene3d::Vec3 p, scene3d::Vec3 o, Projection projection) {
    switch (projection) {
    case Projection::Full:
        break;
    case Projection::XY:
        p.z = o.z;
        break;
    case Projection::XZ:
        p.y = o.y;
        break;
    case Projection::YZ:
        p.x = o.x;
        break;
    }
    return p;
}
} // namespace

scene3d::Vec3 scenePoint(scene3d::Vec3 o, double x, double y, double z, Projection projection) {
    // Walk y is subtracted, so a positive y moves the point to smaller scene y, while x and z add.
    return project({o.x + x, o.y - y, o.z + z}, o, projection);
}

scene3d::Vec3 scatterPoint(scene3d::Vec3 o, double k, double scale, double x, double y, double z,
                           Projection projection) {
    // A zero or non-finite scale is replaced by 1, so the division never uses it; k·x/s maps a
    // walk distance of s to k scene units, e.g. s = 40 and k = 5 put x = 40 at o.x + 5.
    const double s = (std::isfinite(scale) && scale != 0.0) ? scale : 1.0;
    return project({o.x + k * x / s, o.y - k * y / s, o.z + k * z / s}, o, projection);
}

double autoZoom(const std::vector<scene3d::Vec3>& points, scene3d::Vec3 o, double current) {
    double farthest = 0.0;
    for (const scene3d::Vec3& p : points)
        farthest = std::max(farthest, scene3d::length(p - o));
    // An empty list, or points all within 0.001 of o, keep the current zoom.
    if (!(farthest >= 0.001)) return current;
    return std::clamp(10.0 / farthest, 0.05, 20.0);
}

// Returns the radius and both angles in units of π, the polar angle measured from +z.
Spherical sphericalEnd(double x, double y, double z) {
    Spherical s;
    s.r = std::sqrt(x * x + y * y + z * z);
    s.polar = std::acos(z / s.r) / std::numbers::pi;
    // The azimuth is set only when all three coordinates are non-zero, otherwise it keeps its
    // initial value; atan gives the principal value, and the two corrections move it into the left
    // quadrants: x = −1, y = 1 gives −0.25 + 1 = 0.75.
    if (x != 0.0 && y != 0.0 && z != 0.0) {
        s.azimuth = std::atan(y / x) / std::numbers::pi;
        if (x < 0 && y > 0) s.azimuth += 1.0;
        if (x < 0 && y < 0) s.azimuth -= 1.0;
    }
    return s;
}

} // namespace walks
