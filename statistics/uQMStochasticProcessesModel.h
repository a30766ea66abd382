#pragma once
// Random walks in one, two and three dimensions, and ensembles of them.
//
// A walk starts at the origin and takes N steps; position i (i = 0..N) is
// the sum of the first i steps. The step laws, with U a uniform draw in
// [0, 1) and G(μ, σ) a normal draw from the process-wide generator, taken in
// the order written:
//
//   1-D lattice      s = −1 when U < q, else +1   (q = 1 − P; P = 0.5 or custom)
//   1-D normal       s = G(μ, σ)
//   2-D lattice      x += ±1 (U₁ < 0.5 → −1), then y += ±1 (U₂)
//   2-D fixed radius θ = 2π·U; x += R cos θ, y += R sin θ
//   2-D normal radius θ = 2π·U first, then r = |G(μ, σ)|; as above with r
//   2-D normal x/y   x += G(μx, σx), then y += G(μy, σy)
//   3-D lattice      x, y, z += ±1 in this order
//   3-D fixed radius θ = π·U₁, φ = (2U₂ − 1)·π;
//                    x += R sin θ cos φ, y += R sin θ sin φ, z += R cos θ
//   3-D normal radius θ, φ as above, then r = |G(μ, σ)| in place of R
//   3-D normal x/y/z x, y, z += G(μ, σ) of each axis in this order
//
// (The 3-D angles are uniform in θ, not in cos θ: the directions are not
// uniform over the sphere, and the walks keep that law.) Lengths are in walk
// units. Theory: after N steps of mean μ and standard deviation σ the mean
// end position is N·μ and the RMS end distance √(N²μ² + N·σ²).

#include "common/Parallel.h"
#include "common/Scene3DModel.h"

#include <array>
#include <cstdint>
#include <vector>

namespace walks {

constexpr double kTwoPi = 6.283185307179586;
constexpr double kDegreesPerRadian = 57.29577951308232;

/// sin x and cos x together, to within about one unit in the last place,
/// for the step angles (|x| ≤ 2π: one reduction by π/2 and the classic
/// minimax polynomials on [−π/4, π/4], several times faster than the
/// library's general routine); other arguments take the library's.
void sinCos(double x, double& s, double& c);

/// The plot half range for x (twice an expected RMS distance): the first of
/// 10, 20, 25, 30, 40, 50, 75, 100, 150, 200 that is ≥ x, above 200 ⌈x/50⌉·50.
/// NaN and −∞ give 10; values beyond the integer range give the largest
/// multiple of 50 that fits.
int NiceScale(double x);

// ---- Single walks ---------------------------------------------------------

enum class Law1D { Half, Custom, Normal };
struct Params1D {
    Law1D law = Law1D::Custom;
    double q = 0.5; ///< probability of a −1 step (lattice laws; 0.5 for Law1D::Half)
    double mu = 0.0, sigma = 1.0;
};

enum class Law2D { Lattice, FixedRadius, NormalRadius, NormalXY };
struct Params2D {
    Law2D law = Law2D::FixedRadius;
    double radius = 1.0;
    double mu = 0.0, sigma = 1.0; ///< of the step length (normal radius)
    double muX = 0.0, sigmaX = 1.0, muY = 0.0, sigmaY = 1.0;
};

enum class Law3D { Lattice, FixedRadius, NormalRadius, NormalXYZ };
struct Params3D {
    Law3D law = Law3D::NormalRadius;
    double radius = 1.0;
    double mu = 0.0, sigma = 1.0;
    std::array<double, 3> muXYZ{0, 0, 0}, sigmaXYZ{1, 1, 1};
};

/// Positions 0..N of a walk (y and z stay empty in fewer dimensions).
struct Path {
    std::vector<double> x, y, z;
};

/// One walk of `steps` steps (negative counts as 0). Lattice positions are
/// whole numbers, exactly.
Path walk1D(const Params1D& p, int steps);
Path walk2D(const Params2D& p, int steps);
Path walk3D(const Params3D& p, int steps);

// ---- Theory ---------------------------------------------------------------

/// The expected squared end position of N ±1 steps with P(+1) = P:
/// N·(P + q)² + (N − 1)·N·(P² + q² − 2Pq) = N + N(N − 1)(2P − 1)².
double expectedSquare1D(double n, double p);
/// √(N²μ² + N·σ²).
double rmsDistance(double n, double mu, double sigma);
/// The expected RMS end distance of N steps of a 2-D or 3-D law: √(2N) and
/// √(3N) on the lattice, R·√N for a fixed radius, √(N(μ² + σ²)) for a
/// normal radius, √(Σ (Nμᵢ)² + N·σᵢ²) over the axes for normal axes.
double expectedRms2D(const Params2D& p, double n);
double expectedRms3D(const Params3D& p, double n);

/// The half range of the 2-D plot: NiceScale(2 · expected RMS).
int plotScale2D(const Params2D& p, int steps);
/// The scale of the 3-D scene's axis texts: NiceScale(2 · expected RMS),
/// except for normal axes, where 2 · expected RMS is rounded to the nearest
/// integer (halves to even) and may be 0.
int sceneScale3D(const Params3D& p, int steps);

// ---- Ensembles ------------------------------------------------------------

/// Histogram of values over B bins of width w: bin Trunc((v − start) / w),
/// clamped into the table (binning::Overflow::Clamp). With the ensembles'
/// w = range / (B − 1) the largest value falls into the last bin; when w is
/// 0 (all values equal) every value counts in bin 0.
struct Histogram {
    std::vector<int> counts;
    double start = 0.0;
    double width = 0.0;
};
Histogram binValues(const std::vector<double>& values, double start, double width, int bins);

// How an ensemble run draws, and who watches it (parallel::RunControl). The
// X experiments are cut into parallel::chunkCount(X) chunks of consecutive
// experiments; chunk c draws from stream c of rng::streams(seed, chunks), so
// the end values (and everything computed from them, in experiment order)
// depend on the seed alone: spread over the cores or run one chunk after
// another, a run gives the same result bit for bit. With a progress, total
// = X·N, done advances in batches of steps, and a set cancel flag ends the
// run within an experiment (incomplete).

struct Ensemble1D {
    std::vector<double> ends;
    double sum = 0.0, sumSquares = 0.0;
    double minimum = 0.0;  ///< starts at 0: never above 0
    double maximum = -1.0; ///< starts at −1: never below −1
    Histogram histogram;   ///< start = minimum, width = (maximum − minimum)/(B − 1)
    bool complete = false; ///< false when the run was cancelled (nothing else is filled then)
    double mean() const;
    double rms() const;
};

struct Ensemble2D {
    std::vector<double> endX, endY, squares;
    double sumX = 0.0, sumY = 0.0, sumSquares = 0.0;
    double maxDistance = -1.0; ///< starts at −1
    Histogram histogram;       ///< of the end distances; start 0, width maxDistance/(B − 1)
    bool complete = false;
    double meanX() const;
    double meanY() const;
    double rms() const;
};

struct Ensemble3D {
    std::vector<double> endX, endY, endZ, squares;
    double sumX = 0.0, sumY = 0.0, sumZ = 0.0, sumSquares = 0.0;
    double maxDistance = -1.0;
    Histogram histogram;
    bool complete = false;
    double meanX() const;
    double meanY() const;
    double meanZ() const;
    double rms() const;
};

/// X experiments of N steps each, the end values and their histogram of B
/// bins. Counts below 0 count as 0.
Ensemble1D ensemble1D(const Params1D& p, int experiments, int steps, int bins, const parallel::RunControl& run = {});
Ensemble2D ensemble2D(const Params2D& p, int experiments, int steps, int bins, const parallel::RunControl& run = {});
Ensemble3D ensemble3D(const Params3D& p, int experiments, int steps, int bins, const parallel::RunControl& run = {});

// ---- The 3-D scene --------------------------------------------------------

enum class Projection { Full, XY, XZ, YZ };

/// The scene point of walk position (x, y, z) with the origin marker at `o`:
/// o + (x, −y, z) (scene y grows downwards), then the projection puts one
/// coordinate on the origin's (XY: z, XZ: y, YZ: x).
scene3d::Vec3 scenePoint(scene3d::Vec3 o, double x, double y, double z, Projection projection);

/// The scatter point of an end position: o + k·(x, −y, z)/S, projected. A
/// scale S that is 0 or not finite counts as 1, so no point is ever NaN.
scene3d::Vec3 scatterPoint(scene3d::Vec3 o, double k, double scale, double x, double y, double z,
                           Projection projection);

/// The automatic zoom: 10 / D limited to [0.05, 20], D the largest distance
/// of the points from `o`; `current` when D < 0.001.
double autoZoom(const std::vector<scene3d::Vec3>& points, scene3d::Vec3 o, double current);

/// The end point in spherical form: R, the polar angle t = arccos(z/R)/π and
/// the azimuth a = arctan(y/x)/π (+1 when x < 0 < y, −1 when x, y < 0; 0 when
/// any coordinate is exactly 0), both in units of π. R = 0 gives t = NaN.
struct Spherical {
    double r = 0.0, polar = 0.0, azimuth = 0.0;
};
Spherical sphericalEnd(double x, double y, double z);

} // namespace walks
