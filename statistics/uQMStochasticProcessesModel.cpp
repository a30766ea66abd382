#include "statistics/uQMStochasticProcessesModel.h"

#include "common/Random.h"
#include "common/VectorState.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <numbers>

namespace walks {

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
    const double k = std::nearbyint(x * kTwoOverPi);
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

int NiceScale(double x) {
    static constexpr int kSteps[] = {10, 20, 25, 30, 40, 50, 75, 100, 150, 200};
    // A NaN compares false everywhere; it would otherwise reach the integer
    // conversion below.
    if (std::isnan(x)) return kSteps[0];
    for (int v : kSteps)
        if (x <= v) return v;
    constexpr int kLargest = INT_MAX / 50 * 50;
    if (!(x <= kLargest)) return kLargest;
    return static_cast<int>(std::ceil(x / 50.0)) * 50;
}

namespace {

int count(int n) { return std::max(n, 0); }

// The step laws. Each adds one step to the running position, drawing in the
// order the header states.
// −1 when U < q, else +1; written without a branch, which at q = 0.5 would
// be mispredicted every other step.
inline double latticeStep(double u, double q) {
    const int up = u >= q;
    return static_cast<double>(2 * up - 1);
}

struct Lattice1D {
    double q;
    void operator()(double& x) const { x += latticeStep(rng::uniform(), q); }
};
struct Normal1D {
    double mu, sigma;
    void operator()(double& x) const { x += rng::normal(mu, sigma); }
};

struct Lattice2D {
    void operator()(double& x, double& y) const {
        x += latticeStep(rng::uniform(), 0.5);
        y += latticeStep(rng::uniform(), 0.5);
    }
};
struct FixedRadius2D {
    double r;
    void operator()(double& x, double& y) const {
        double s, c;
        sinCos(kTwoPi * rng::uniform(), s, c);
        x += r * c;
        y += r * s;
    }
};
struct NormalRadius2D {
    double mu, sigma;
    void operator()(double& x, double& y) const {
        double s, c;
        sinCos(kTwoPi * rng::uniform(), s, c);
        const double r = std::fabs(rng::normal(mu, sigma));
        x += r * c;
        y += r * s;
    }
};
struct NormalXY2D {
    double muX, sigmaX, muY, sigmaY;
    void operator()(double& x, double& y) const {
        x += rng::normal(muX, sigmaX);
        y += rng::normal(muY, sigmaY);
    }
};

struct Lattice3D {
    void operator()(double& x, double& y, double& z) const {
        x += latticeStep(rng::uniform(), 0.5);
        y += latticeStep(rng::uniform(), 0.5);
        z += latticeStep(rng::uniform(), 0.5);
    }
};
inline void sphericalStep(double r, double theta, double phi, double& x, double& y, double& z) {
    double sinTheta, cosTheta, sinPhi, cosPhi;
    sinCos(theta, sinTheta, cosTheta);
    sinCos(phi, sinPhi, cosPhi);
    x += r * sinTheta * cosPhi;
    y += r * sinTheta * sinPhi;
    z += r * cosTheta;
}
struct FixedRadius3D {
    double r;
    void operator()(double& x, double& y, double& z) const {
        const double theta = std::numbers::pi * rng::uniform();
        const double phi = (2.0 * rng::uniform() - 1.0) * std::numbers::pi;
        sphericalStep(r, theta, phi, x, y, z);
    }
};
struct NormalRadius3D {
    double mu, sigma;
    void operator()(double& x, double& y, double& z) const {
        const double theta = std::numbers::pi * rng::uniform();
        const double phi = (2.0 * rng::uniform() - 1.0) * std::numbers::pi;
        sphericalStep(std::fabs(rng::normal(mu, sigma)), theta, phi, x, y, z);
    }
};
struct NormalXYZ3D {
    std::array<double, 3> mu, sigma;
    void operator()(double& x, double& y, double& z) const {
        x += rng::normal(mu[0], sigma[0]);
        y += rng::normal(mu[1], sigma[1]);
        z += rng::normal(mu[2], sigma[2]);
    }
};

// Calls f with the step law of the parameters.
template <typename F> void withLaw(const Params1D& p, F&& f) {
    switch (p.law) {
    case Law1D::Half:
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

/// Runs the experiments, asking `keepGoing` about every 2²⁰ steps.
template <typename Experiment>
bool runExperiments(int experiments, int steps, const KeepGoing& keepGoing, Experiment&& experiment) {
    constexpr long long kStepsBetweenChecks = 1 << 20;
    long long sinceCheck = 0;
    for (int e = 0; e < experiments; ++e) {
        experiment(e);
        sinceCheck += steps + 1;
        if (sinceCheck >= kStepsBetweenChecks) {
            sinceCheck = 0;
            if (keepGoing && !keepGoing()) return false;
            cpu::clearUpperVectorState();
        }
    }
    return true;
}

} // namespace

Path walk1D(const Params1D& p, int steps) {
    cpu::clearUpperVectorState();
    const int n = count(steps);
    Path path;
    path.x.resize(static_cast<std::size_t>(n) + 1);
    path.x[0] = 0.0;
    withLaw(p, [&](auto step) {
        double x = 0.0;
        for (int i = 1; i <= n; ++i) {
            step(x);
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
    withLaw(p, [&](auto step) {
        double x = 0.0, y = 0.0;
        for (int i = 1; i <= n; ++i) {
            step(x, y);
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
    withLaw(p, [&](auto step) {
        double x = 0.0, y = 0.0, z = 0.0;
        for (int i = 1; i <= n; ++i) {
            step(x, y, z);
            path.x[i] = x;
            path.y[i] = y;
            path.z[i] = z;
        }
    });
    return path;
}

double expectedSquare1D(double n, double p) {
    const double q = 1.0 - p;
    return n * (p + q) * (p + q) + (n - 1.0) * n * (p * p + q * q - 2.0 * p * q);
}

double rmsDistance(double n, double mu, double sigma) { return std::sqrt(n * n * mu * mu + n * sigma * sigma); }

Histogram binValues(const std::vector<double>& values, double start, double width, int bins) {
    Histogram h;
    h.start = start;
    h.width = width;
    h.counts.assign(static_cast<std::size_t>(std::max(bins, 0)), 0);
    if (bins <= 0) return h;
    const bool spread = std::isfinite(width) && width > 0.0;
    for (double v : values) {
        std::size_t index = 0;
        if (spread) {
            // Compared as doubles before the conversion, so that no value
            // outside the integer range (or NaN) is ever converted.
            const double t = std::trunc((v - start) / width);
            if (t >= bins - 1)
                index = static_cast<std::size_t>(bins - 1);
            else if (t > 0)
                index = static_cast<std::size_t>(t);
        }
        ++h.counts[index];
    }
    return h;
}

namespace {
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

Ensemble1D ensemble1D(const Params1D& p, int experiments, int steps, int bins, const KeepGoing& keepGoing) {
    cpu::clearUpperVectorState();
    const int x = count(experiments), n = count(steps);
    Ensemble1D r;
    r.ends.reserve(static_cast<std::size_t>(x));
    withLaw(p, [&](auto step) {
        r.complete = runExperiments(x, n, keepGoing, [&](int) {
            double e = 0.0;
            for (int i = 0; i < n; ++i)
                step(e);
            r.ends.push_back(e);
            r.sum += e;
            r.sumSquares += e * e;
            if (e > r.maximum) r.maximum = e;
            if (e < r.minimum) r.minimum = e;
        });
    });
    const double width = bins > 1 ? (r.maximum - r.minimum) / (bins - 1) : 0.0;
    r.histogram = binValues(r.ends, r.minimum, width, bins);
    return r;
}

Ensemble2D ensemble2D(const Params2D& p, int experiments, int steps, int bins, const KeepGoing& keepGoing) {
    cpu::clearUpperVectorState();
    const int x = count(experiments), n = count(steps);
    Ensemble2D r;
    r.endX.reserve(static_cast<std::size_t>(x));
    r.endY.reserve(static_cast<std::size_t>(x));
    r.squares.reserve(static_cast<std::size_t>(x));
    std::vector<double> distances;
    distances.reserve(static_cast<std::size_t>(x));
    withLaw(p, [&](auto step) {
        r.complete = runExperiments(x, n, keepGoing, [&](int) {
            double ex = 0.0, ey = 0.0;
            for (int i = 0; i < n; ++i)
                step(ex, ey);
            const double d2 = ex * ex + ey * ey, d = std::sqrt(d2);
            r.endX.push_back(ex);
            r.endY.push_back(ey);
            r.squares.push_back(d2);
            distances.push_back(d);
            r.sumX += ex;
            r.sumY += ey;
            r.sumSquares += d2;
            r.maxDistance = std::max(r.maxDistance, d);
        });
    });
    const double width = bins > 1 ? r.maxDistance / (bins - 1) : 0.0;
    r.histogram = binValues(distances, 0.0, width, bins);
    return r;
}

Ensemble3D ensemble3D(const Params3D& p, int experiments, int steps, int bins, const KeepGoing& keepGoing) {
    cpu::clearUpperVectorState();
    const int x = count(experiments), n = count(steps);
    Ensemble3D r;
    for (auto* v : {&r.endX, &r.endY, &r.endZ, &r.squares})
        v->reserve(static_cast<std::size_t>(x));
    std::vector<double> distances;
    distances.reserve(static_cast<std::size_t>(x));
    withLaw(p, [&](auto step) {
        r.complete = runExperiments(x, n, keepGoing, [&](int) {
            double ex = 0.0, ey = 0.0, ez = 0.0;
            for (int i = 0; i < n; ++i)
                step(ex, ey, ez);
            const double d2 = ex * ex + ey * ey + ez * ez, d = std::sqrt(d2);
            r.endX.push_back(ex);
            r.endY.push_back(ey);
            r.endZ.push_back(ez);
            r.squares.push_back(d2);
            distances.push_back(d);
            r.sumX += ex;
            r.sumY += ey;
            r.sumZ += ez;
            r.sumSquares += d2;
            r.maxDistance = std::max(r.maxDistance, d);
        });
    });
    const double width = bins > 1 ? r.maxDistance / (bins - 1) : 0.0;
    r.histogram = binValues(distances, 0.0, width, bins);
    return r;
}

namespace {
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
    return project({o.x + x, o.y - y, o.z + z}, o, projection);
}

scene3d::Vec3 scatterPoint(scene3d::Vec3 o, double k, double scale, double x, double y, double z,
                           Projection projection) {
    const double s = (std::isfinite(scale) && scale != 0.0) ? scale : 1.0;
    return project({o.x + k * x / s, o.y - k * y / s, o.z + k * z / s}, o, projection);
}

StepBox stepBox(scene3d::Vec3 a, scene3d::Vec3 b) {
    StepBox box;
    const scene3d::Vec3 d = b - a;
    const double length = scene3d::length(d);
    if (!(length >= 1e-6)) return box;
    box.drawn = true;
    box.length = length;
    box.middle = a + d * 0.5;
    const double h = std::sqrt(d.x * d.x + d.z * d.z);
    box.yaw = std::atan2(d.x, d.z) * kDegreesPerRadian;
    box.pitch = std::atan2(-d.y, h) * kDegreesPerRadian;
    return box;
}

double autoZoom(const std::vector<scene3d::Vec3>& points, scene3d::Vec3 o, double current) {
    double farthest = 0.0;
    for (const scene3d::Vec3& p : points)
        farthest = std::max(farthest, scene3d::length(p - o));
    if (!(farthest >= 0.001)) return current;
    return std::clamp(10.0 / farthest, 0.05, 20.0);
}

Spherical sphericalEnd(double x, double y, double z) {
    Spherical s;
    s.r = std::sqrt(x * x + y * y + z * z);
    s.polar = std::acos(z / s.r) / std::numbers::pi;
    if (x != 0.0 && y != 0.0 && z != 0.0) {
        s.azimuth = std::atan(y / x) / std::numbers::pi;
        if (x < 0 && y > 0) s.azimuth += 1.0;
        if (x < 0 && y < 0) s.azimuth -= 1.0;
    }
    return s;
}

} // namespace walks
