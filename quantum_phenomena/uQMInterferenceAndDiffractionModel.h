#pragma once
// Interference and diffraction of light through slits: the far-field
// intensity at the angle θ behind one slit of width a, or behind N equal
// slits of width a a distance d apart, for light of wavelength λ (Fraunhofer
// limit). Plain functions over double, no Qt.

#include <string>
#include <string_view>
#include <vector>

namespace slits {

constexpr double kDegToRad = 0.017453292519943295; ///< radians per degree
constexpr double kRadToDeg = 57.29577951308232;    ///< degrees per radian
constexpr double kTwoPi = 6.283185307179586;

constexpr double kSweepStartDeg = -89.0; ///< first angle of the sweep, degree
constexpr double kSweepEndDeg = 89.1;    ///< the sweep runs while θ < this, degree
constexpr double kAngleStepDeg = 0.001;  ///< step of the sweep, degree
constexpr int kSweepPoints = 178100;     ///< angles of one sweep

/// Relative intensity behind one slit: β = a π sin θ / λ, I/I₀ = (sin β / β)²,
/// and 1 for |β| < 0.001. θ in radians, a and λ in metres.
double SingleSlitDiffraction(double theta, double a, double lambda);

/// Relative intensity of N point slits a distance d apart:
/// x = d sin θ 2π / (2λ), I/I₀ = (sin(N x) / (N sin x))², and 1 where
/// |sin x| < 1e-12 (the principal maxima). θ in radians, d and λ in metres.
/// N = 1 gives 1 everywhere; N ≤ 0 gives NaN away from the maxima.
double MultiSlitInterference(double theta, double d, double lambda, int n);

/// The angles of one sweep in degrees: θ = −89°, then θ += 0.001° (summed in
/// double precision, as the curves have always been drawn) while θ < 89.1°:
/// 178,100 angles, the last about 89.099°.
std::vector<double> sweepAngles();

/// One run's curves over the sweep angles (all of equal length).
struct Pattern {
    std::vector<double> angles;       ///< θ, degree
    std::vector<double> envelope;     ///< single-slit diffraction at λ
    std::vector<double> interference; ///< N-slit term at λ; empty with one slit
    std::vector<double> total;        ///< envelope × interference (the envelope with one slit)
    std::vector<double> second;       ///< with one slit the envelope at λ₂, otherwise the N-slit term at λ₂
};

/// One slit of width a: envelope and total at λ, envelope at λ₂.
void singleSlitPattern(double a, double lambda, double lambda2, Pattern& out);

/// N slits: envelope, N-slit term and their product at λ, N-slit term at λ₂.
void multiSlitPattern(double a, double d, double lambda, double lambda2, int n, Pattern& out);

/// How the slit width a compares with the wavelength λ; the first case that
/// holds, tested in the order A, B, C, D.
enum class Regime {
    None, ///< none holds (a or λ is not a number)
    A,    ///< λ ≤ a ≤ 10λ
    B,    ///< a > 10λ
    C,    ///< a < λ ≤ 10a
    D,    ///< λ > 10a
};
Regime regimeOf(double a, double lambda);

/// The slit choice of the screen.
enum class SlitChoice { One, Two, Three, Four, Custom };

/// The chart title of a run (UTF-8): the slit line, then the regime's two
/// lines (none when no regime holds). With several slits the pair depends
/// on d < λ/2 or d ≥ λ/2. `countText` is the typed count of the Custom choice.
std::vector<std::string> titleLines(SlitChoice choice, std::string_view countText, double a, double d, double lambda);

/// The read-outs at a chosen angle θ (degrees) on a screen at distance D (m).
struct ChosenAngle {
    double position = 0;        ///< D tan θ, m
    double envelope = 0;        ///< single-slit intensity at θ
    double interference = 0;    ///< N-slit term at θ (0 with one slit)
    double total = 0;           ///< their product (the envelope with one slit)
    double phaseRad = 0;        ///< φ = 2π d sin θ / λ reduced to one period, sign kept, rad
    double phaseDeg = 0;        ///< the same in degrees
    double highestOrder = 0;    ///< ⌊d / λ⌋, the highest order m with sin θ ≤ 1 (several slits)
    double firstMinimumDeg = 0; ///< arcsin(λ/a) for one slit, arcsin(λ/(N d)) for several, degree
    double firstMaximumDeg = 0; ///< arcsin(3λ/(2a)) for one slit (approximate), arcsin(λ/d) for several, degree
};
ChosenAngle chosenAngle(double thetaDeg, double screenDistance, double a, double d, double lambda, int n);

/// φ reduced to one period: 2π × Frac(φ / 2π), Frac keeping the sign (so
/// negative φ gives values in (−2π, 0]).
double reducedPhase(double phi);

} // namespace slits
