#pragma once
// The hydrogen atom with the reduced electron mass: stationary states
// ψₙₗₘ(r, θ, φ) = Rₙₗ(r)·Yₗₘ(θ, φ) for 1 ≤ n ≤ 10, 0 ≤ l ≤ n−1, −l ≤ m ≤ l.
//
//   a₀  = ħ²·4πε₀/(μ·e²)               Bohr radius with μ = mₑ·mₚ/(mₑ+mₚ) [m]
//   E₀  = −ħ²/(2μ·a₀²)                  ground-state energy [eV after ×J→eV]
//   Eₙ  = E₀/n²
//   Rₙₗ = N·e^(−ρ/2)·ρˡ·(n+l)!·L⁽²ˡ⁺¹⁾ₙ₋ₗ₋₁(ρ),  ρ = 2r/(n·a₀)   [m^−3/2]
//   |ψ|² = Rₙₗ²·|Yₗₘ(θ)|²                                     [m^−3]
//
// Lengths are metres, angles radians, energies electronvolts. The routines
// with capitalised names are the plain special functions; the classes below
// them precompute per state what the hot loops (probability cloud, radial
// charts, integrals) need, so that a point costs no factorial and no
// trigonometric call.

#include "common/Parallel.h"
#include "common/Random.h"

#include <array>
#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <vector>

namespace hydrogen {

constexpr double kFourPi = 12.566370614359172;
constexpr double kDegreesPerRadian = 57.29577951308232;
/// Reduced Planck constant [J s].
constexpr double kHbar = 1.0545718176461565e-34;
/// 4πε₀ [F/m].
constexpr double kFourPiEpsilon0 = 1.1126500554478704e-10;
/// μ·e² [kg C²] with the reduced mass μ = 9.104425276523571e-31 kg.
constexpr double kReducedMassTimesChargeSquared = 2.3370786247403304e-68;
/// 2μ [kg].
constexpr double kTwiceReducedMass = 1.8208850553047142e-30;
/// Joules to electronvolts, as this simulation converts them.
constexpr double kElectronvoltsPerJoule = 6.2415096e18;

constexpr int kMaxPrincipal = 10;
/// Largest number of cloud points one run may ask for.
constexpr int kMaxCloudPoints = 30000;
/// Half the width of the scene's grids, in scene units.
constexpr double kSceneHalfWidth = 9.0;

/// a₀ = ħ²·4πε₀/(μe²) = 5.294654098225267e-11 m.
double bohrRadius();
/// E₀ = −ħ²/(2μ·a₀²) in eV (−13.598288409163604 for the a₀ above).
double groundStateEnergy(double a0);

/// Raised by Factorial for k < 0.
class FactorialError : public std::domain_error {
public:
    FactorialError() : std::domain_error("The factorial function is not defined for negative integers.") {}
};
/// Raised by AssociatedLegendre for a combination of l and m it does not cover.
class LegendreError : public std::domain_error {
public:
    LegendreError() : std::domain_error("Er is iets mis") {}
};

/// k! as a double (0! = 1); FactorialError for k < 0.
double Factorial(int k);
/// Pₗ(x) by the three-term recurrence.
double LegendrePolynomial(int l, double x);
/// Pₗᵐ(x) with the Condon-Shortley phase (P₁¹ = −√(1−x²)); negative m by
/// Pₗ⁻ᵐ = (−1)ᵐ·(l−m)!/(l+m)!·Pₗᵐ. LegendreError when m > l.
double AssociatedLegendre(int l, int m, double x);
/// (p+k)!·Lₚ⁽ᵏ⁾(x) = (p+k)!·Σⱼ (−1)ʲ(p+k)!xʲ/((p−j)!(k+j)!j!), for k ≥ 1; 0 for p < 0.
double AssociatedLaguerre(int p, int k, double x);
/// |Yₗₘ(θ)|² = (2l+1)(l−|m|)!/((l+|m|)!·4π)·[Pₗ^|m|(cos θ)]².
double SphericalHarmonicSquared(int l, int m, double theta);
/// Rₙₗ(r) [m^−3/2], normalised so that ∫₀^∞ r²Rₙₗ² dr = 1.
double RadialWaveFunction(int n, int l, double a0, double r);
double RadialWaveFunctionSquared(int n, int l, double a0, double r);
/// |ψₙₗₘ(r, θ)|² [m^−3].
double ProbabilityDensity(int n, int l, int m, double a0, double r, double theta);
/// r²·Rₙₗ(r)² [m^−1].
double RadialProbabilityDensity(int n, int l, double a0, double r);
/// ∫ₐᵇ r²Rₙₗ² dr by the trapezoid rule with `intervals` intervals, the
/// points a + i·h formed from i. Zero intervals give not-a-number.
/// FactorialError when l > n − 1.
double IntegrateProbability(double a, double b, double a0, int n, int l, long long intervals);

/// Rₙₗ with its normalisation and polynomial coefficients computed once.
/// Values agree with RadialWaveFunction to rounding.
class RadialFunction {
public:
    /// FactorialError when l > n − 1.
    RadialFunction(int n, int l, double a0);
    double operator()(double r) const;
    /// r²·Rₙₗ(r)².
    double probability(double r) const {
        const double v = (*this)(r);
        return r * r * v * v;
    }

private:
    int m_l;
    double m_scale;                     ///< 2/(n·a₀): ρ per metre
    std::vector<double> m_coefficients; ///< of ρʲ, normalisation included
};

// ---------------------------------------------------------------------------
// The run

/// The checks of a run, in their order: n ≥ 1, l ≥ 0, l ≤ n−1, m ≥ −l, m ≤ l, n ≤ 10.
bool quantumNumbersValid(int n, int l, int m);
/// Half-width of the plotted region in a₀ for 1 ≤ n ≤ 10 (5, 15, 30, … 280).
int plotRange(int n);
/// Round(plotRange/5), halves to even: the step between the scene's tick labels.
int axisTickStep(int plotRange);

/// The calculated values of a run. Spin s and its projection mₛ are inputs.
struct Readouts {
    double energy;        ///< E₀/n² [eV]
    double orbital;       ///< √(l(l+1)) [ħ], also μ in [μB]
    double orbitalZ;      ///< m [ħ]
    double angleDegrees;  ///< arccos(m/√(l(l+1))), not-a-number for l = 0
    int magneticZ;        ///< −m [μB]
    double spin;          ///< √(s(s+1)) [ħ], also μₛ in [μB] (no factor 2)
    double spinZ;         ///< mₛ [ħ]
    double spinMagneticZ; ///< −2·mₛ [μB]
};
Readouts readouts(int n, int l, int m, double groundEnergy, double s, double ms);

/// Largest |ψ|² on the grid r = 0, step, 2·step, … (accumulated) while r ≤ R,
/// θ = j·π/80 for j = 0 … 80.
double maximumDensity(int n, int l, int m, double a0, double R, double step);

/// A point of the cloud in metres, with its distance from the nucleus.
struct CloudPoint {
    double x, y, z, r;
};

/// Rejection sampling of |ψₙₗₘ|² in the cube of half-width R: each try draws
/// x, y, z uniformly in [−R, R) and U in [0, 1) and accepts when
/// |ψ|² ≥ U·ρmax. Most tries are refused against a table of upper bounds of
/// |ψ|² over shells of r² before |ψ|² is evaluated; the bounds are strict,
/// so the accepted points are exactly those of the plain comparison.
class CloudSampler {
public:
    CloudSampler(int n, int l, int m, double a0, double R, double rhoMax);
    /// |ψ|² at (x, y, z), as ProbabilityDensity(r, arccos(z/r)) gives it.
    double density(double x, double y, double z) const;
    /// One try with the draws x, y, z, U of `stream`; true (and the point in
    /// `p`) when accepted.
    bool tryPoint(rng::Stream& stream, CloudPoint& p) const;

private:
    void buildEnvelope();
    bool accepts(double x, double y, double z, double u) const;

    double m_R, m_rhoMax;
    int m_l, m_absM;
    double m_scale;                 ///< 2/(n·a₀)
    double m_factor;                ///< N²·(2l+1)(l−|m|)!/((l+|m|)!·4π)
    std::vector<double> m_radial;   ///< polynomial in ρ (normalisation folded into m_factor)
    std::vector<double> m_angular;  ///< Q in Pₗ^|m|(c) = (1−c²)^(|m|/2)·Q(c)
    std::vector<double> m_envelope; ///< bound of |ψ|² for r² in [k, k+1)/m_binsPerSquare
    double m_binsPerSquare = 0.0;
};

/// The five radius bins of the cloud: r ≤ 0.01a₀, ≤ 0.1a₀, ≤ 0.5a₀, ≤ a₀, beyond.
int radiusBin(double r, double a0);

enum class Projection { Space, XY, XZ, YZ };
struct ScenePoint {
    double x, y, z;
};
/// Where a cloud point stands in the scene (y grows downwards).
ScenePoint cloudScenePosition(Projection projection, const CloudPoint& p, double R);

/// One cloud of `wanted` points sampled on every core: the points are cut
/// into parallel::chunkCount(wanted) chunks, chunk c accepting its share
/// with the c-th of rng::streams(control.seed, chunks), so a seed gives the same
/// cloud on any number of cores. Each chunk fills its own table in order
/// and publishes every point as it is accepted: another thread may collect
/// what was accepted so far while the run goes on.
class CloudRun {
public:
    explicit CloudRun(int wanted);
    ~CloudRun();
    CloudRun(const CloudRun&) = delete;
    CloudRun& operator=(const CloudRun&) = delete;

    int wanted() const { return m_wanted; }
    int chunks() const { return m_chunks; }
    /// Runs every chunk as `control` asks (spread over the cores, or one
    /// after another); returns when all ended. With a progress, its total
    /// becomes `wanted` and done counts accepted points; a cancel stops
    /// every chunk within about a millisecond. The projection, when given,
    /// is read for each accepted point and stored with it.
    void run(const CloudSampler& sampler, const parallel::RunControl& control,
             const std::atomic<int>* projection = nullptr);

    /// The points accepted so far, chunk after chunk (and with each the
    /// projection it was accepted under).
    void collect(std::vector<CloudPoint>& points, std::vector<Projection>* projections = nullptr) const;
    int accepted() const;
    long long tries() const;
    bool complete() const { return accepted() == m_wanted; }

private:
    struct Chunk;
    void runChunk(const CloudSampler& sampler, int chunk, rng::Stream& stream, const parallel::RunControl& control,
                  const std::atomic<int>* projection);

    int m_wanted;
    int m_chunks;
    std::unique_ptr<Chunk[]> m_chunk;
};

/// The density surface over (r, θ): radii r = 0, dr, 2dr, … (accumulated)
/// with dr = R/70 while r ≤ R, 51 angles θ = j·π/50 each. A point stands at
/// (9 + 9r/R, 9 − 9ρ/ρmax, 9θ/π) with ρmax the largest density met so far
/// (starting from the given one).
class DensitySurface {
public:
    DensitySurface(int n, int l, int m, double a0, double R, double rhoMax);
    /// Appends the next radius's 51 points (x, y, z floats) to `xyz`; false,
    /// appending nothing, once r > R.
    bool addRadius(std::vector<float>& xyz);
    double rhoMax() const { return m_rhoMax; }

private:
    int m_n, m_l, m_m;
    double m_a0, m_R, m_rhoMax, m_dr, m_r = 0.0;
};

/// Rₙₗ on r = 0, R/10000, … (accumulated) while r ≤ R, with its extremes
/// (the first radius where each is reached; maximum from 0, minimum from 1e25).
struct RadialWaveScan {
    std::vector<double> r, value;
    double maximum = 0.0, maximumRadius = 0.0;
    double minimum = 1e25, minimumRadius = 0.0;
};
RadialWaveScan scanRadialWave(int n, int l, double a0, double R);

/// r²Rₙₗ² on r = 0, a₀/1000, … (accumulated) while r ≤ R, with the search
/// for its n − l maxima and the minima between them.
struct RadialProbabilityScan {
    std::vector<double> r, value;
    int wanted = 0;                  ///< n − l
    int found = 0;                   ///< maxima found
    double runningMaximum = -1.0;    ///< the last maximum once all were found
    std::array<double, 10> maxima{}; ///< radii [m]; 0 when not reached
    std::array<double, 9> minima{};  ///< minimum i between maxima i and i+1
};
RadialProbabilityScan scanRadialProbability(int n, int l, double a0, double R);

/// The most intervals the calculator integrates over (the step grows beyond
/// 10,000 a₀ of interval instead of taking ten million evaluations more).
constexpr long long kMaxCalculatorIntervals = 10'000'000;
/// The calculator: ∫ r²Rₙₗ² over [r₁, r₂] (in a₀) with Round((r₂−r₁)·1000)
/// intervals (halves to even, at most kMaxCalculatorIntervals). No value
/// when a bound is not finite, r₁ < 0, r₁ ≥ r₂ or l > n − 1.
std::optional<double> intervalProbability(double r1, double r2, double a0, int n, int l);

} // namespace hydrogen
