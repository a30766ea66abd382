#pragma once
// Particle of mass m [kg] in the potential ½·m·ω²·x² (ω [rad/s]) in the
// stationary state n:
//
//   ψₙ(x) = N · exp(−α²x²/2) · Hₙ(α·x)          [1/√m]
//   α = √(m·ω/ħ) [1/m],  N = (m·ω/(π·ħ))^¼ / √(2ⁿ·n!)
//   A = √((2n+1)·ħ/(m·ω)) [m]   (classical amplitude)
//   Eₙ = ((2n+1)/2)·h·f [J],  f = ω/2π [Hz]
//
// with Hₙ the physicists' Hermite polynomials, h and ħ = h/2π the Planck
// constants [J s]. The charts plot positions multiplied by 1e18
// (kPositionScale).

#include "common/PhysicalConstants.h"

#include <optional>
#include <vector>

namespace oscillator {

constexpr double kSpeedOfLight = si::speedOfLight;         ///< m/s (used-constants panel)
constexpr double kJouleToEV = 6.241509074460763e18;        ///< eV per J (converter, rest energies)
constexpr double kPlanck = si::planck;                     ///< J s
constexpr double kHbar = 1.0545718176461565e-34;           ///< J s
constexpr double kElementaryCharge = si::elementaryCharge; ///< C: J / e = eV
constexpr double kTwoPi = 6.283185307179586;

constexpr double kElectronMass = 9.1093837015e-31; ///< kg
constexpr double kProtonMass = 1.67262192369e-27;  ///< kg
constexpr double kNeutronMass = 1.67492749804e-27; ///< kg
constexpr double kAlphaMass = 6.69509884346e-27;   ///< kg

constexpr double kPositionScale = 1e18; ///< chart units per metre
/// Bounds of the custom mass (kg) and angular frequency (rad/s). With both
/// within them, m·ω lies in 1e-200 … 1e200 for every combination with the
/// presets and each other, so A, α, N and ψ² stay finite and non-zero (m·ω
/// beyond about 1e289 makes A vanish and the charts empty).
constexpr double kMinCustomValue = 1e-100;
constexpr double kMaxCustomValue = 1e100;
constexpr long long kMaxQuantumNumber = 25;
/// Samples per amplitude A in the plotting loops (2000 or 2001 over −2A … 2A).
constexpr int kSteps = 500;
/// Trapezoids of the interval probability.
constexpr int kIntervals = 1000;
/// Interval bounds must lie strictly within ±11·A.
constexpr double kIntervalLimit = 11.0;

/// k! as a double (1 for k ≤ 0).
double Factorial(int k);
/// Hₖ(x): H₀ = 1, H₁ = 2x, Hₖ = 2x·Hₖ₋₁ − 2(k−1)·Hₖ₋₂, evaluated upwards
/// with the same recurrence (the same values as the recursion).
double HermitePolynomial(int k, double x);
/// ∫ₐᵇ ψₖ² dx by the trapezoid rule over `intervals` equal steps (a ≤ b).
double IntegrateProbability(double a, double b, double alpha, double norm, int k, int intervals);

/// A = √((2n+1)·ħ/(m·ω)) [m].
double amplitude(double mass, double omega, long long n);
/// f = ω/2π [Hz].
double frequency(double omega);
/// k = m·ω² [N/m].
double forceConstant(double mass, double omega);
/// α = √(m·ω/ħ) [1/m].
double scaleFactor(double mass, double omega);
/// N = (m·ω/(π·ħ))^¼ / √(2ⁿ·n!).
double normalisation(double mass, double omega, long long n);
/// ψₙ(x) = N·exp(−α²x²/2)·Hₙ(α·x).
double waveFunction(double x, double alpha, double norm, long long n);

/// ψₙ and ψₙ² over x = −2A, −2A + A/steps, … (accumulated) while x ≤ 2A,
/// positions ×1e18; `max` and `min` are the largest and smallest ψ, both
/// starting from 0. At most 4·steps + 1 points, also when A/steps is lost
/// against x (an amplitude that under- or overflows).
struct WaveSamples {
    std::vector<double> x, psi, density;
    double max = 0, min = 0;
};
void sampleWaveFunction(double amplitudeA, double alpha, double norm, long long n, int steps, WaveSamples& out);

/// E = ((2n+1)/2)·h·f [J] for a (real) level n.
double levelEnergy(double n, double f);
/// The (real) quantum number of the energy E [J]: (2E/(h·f) − 1)/2.
double quantumNumberForEnergy(double energy, double f);

/// P(a ≤ x ≤ b) by IntegrateProbability with kIntervals steps, when a ≤ b
/// and both lie strictly within ±11·A; no value otherwise (also for
/// non-finite bounds).
std::optional<double> intervalProbability(double a, double b, double amplitudeA, double alpha, double norm,
                                          long long n);

} // namespace oscillator
