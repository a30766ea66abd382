#pragma once
// Particle of mass m [kg] in an infinitely deep one-dimensional well of
// length L [m] in the stationary state n:
//
//   ψₙ(x) = A · sin(n·π·x/L),   A = √(2/L)              [1/√m]
//   Pₙ(0..x) = x/L − sin(2n·π·x/L)/(2n·π)               (cumulative probability)
//   Eₙ = n² · h² / (8·m·L²)                             [J]
//
// with h the Planck constant [J s]. The charts plot positions multiplied by
// 1e12 and energies in eV multiplied by 1e45 (kPositionScale, kEnergyScale).

#include "common/PhysicalConstants.h"

#include <array>
#include <optional>
#include <vector>

namespace box1d {

constexpr double kSpeedOfLight = si::speedOfLight;         ///< m/s
constexpr double kJouleToEV = 6.241509074460763e18;        ///< eV per J (converter, rest energies)
constexpr double kPlanck = si::planck;                     ///< J s
constexpr double kPlanckSquared = si::planckSquared;       ///< h² [J² s²]
constexpr double kHbar = 1.0545718176461565e-34;           ///< J s (used-constants panel)
constexpr double kElementaryCharge = si::elementaryCharge; ///< C: J / e = eV

constexpr double kElectronMass = 9.1093837015e-31; ///< kg
constexpr double kProtonMass = 1.67262192369e-27;  ///< kg
constexpr double kNeutronMass = 1.67492749804e-27; ///< kg
constexpr double kAlphaMass = 6.69509884346e-27;   ///< kg: two proton and two neutron masses

constexpr double kPositionScale = 1e12; ///< chart units per metre
constexpr double kEnergyScale = 1e45;   ///< chart units per eV
/// Bounds of the custom mass (kg) and box length (m). Within them m·L² lies in
/// 1e-300 … 1e200 for every combination, so E₁ and the scaled positions and
/// energies stay finite and non-zero (a length of 1e300 would plot at x = ∞).
constexpr double kMinCustomMass = 1e-100;
constexpr double kMaxCustomMass = 1e100;
constexpr double kMinCustomLength = 1e-100;
constexpr double kMaxCustomLength = 1e50;
/// Below this ground-state energy [eV] the curves can no longer be drawn
/// faithfully, and the screen says so.
constexpr double kLowestGroundStateEV = 1.7e-60;
constexpr long long kMaxQuantumNumber = 1000;
/// Samples per box length; the accumulated x gives 1000 or 1001 points.
constexpr int kSteps = 1000;
/// Number of levels in each energy diagram.
constexpr int kLevels = 9;

/// A length (or mass) the screen can compute with: finite, positive and not
/// so small that the step L/1000 vanishes (no subnormal value).
bool isUsablePositive(double v);

/// A = √(2/L).
double amplitude(double length);
/// de Broglie wavelength λ = 2L/n [m] (infinite for n = 0).
double deBroglieWavelength(double length, long long n);
/// Pₙ(0..x) = x/L − sin(2n·π·x/L)/(2n·π) (NaN for n = 0).
double cumulativeProbability(double x, double length, long long n);

/// The three curves over x = 0, L/1000, 2L/1000, … (accumulated) while
/// x ≤ L: positions ×1e12, ψₙ, |ψₙ|²/A and Pₙ(0..x). At most kSteps + 1
/// points, also for lengths whose step rounds to nothing.
struct Curves {
    std::vector<double> x, psi, density, cumulative;
};
void sampleCurves(double length, long long n, Curves& out);

/// P(a ≤ x ≤ b) = Pₙ(0..b) − Pₙ(0..a) when 0 ≤ a ≤ b ≤ L; no value otherwise
/// (also for non-finite bounds).
std::optional<double> intervalProbability(double a, double b, double length, long long n);

/// E₁ = h²/(8·m·L²) [J].
double groundStateEnergy(double mass, double length);
/// Eₙ = n²·h²/(8·m·L²) [J], n² formed as an integer.
double levelEnergy(double mass, double length, long long n);
/// The (real) quantum number of the energy E [J]: √(E·8·m·L²/h²).
double quantumNumberForEnergy(double energy, double mass, double length);

/// Heights of the levels 1 … 9 on the diagrams: k²·1e45·E₁ [eV·1e45].
std::array<double, kLevels> levelHeights(double groundStateEV);
/// The diagrams' common energy axis maximum: E₁·(100·1e45).
double levelAxisMaximum(double groundStateEV);

/// A photon that makes the jump between level 1 and level `upper` (2 or 20).
struct PhotonJump {
    double energyEV = 0;     ///< ΔE / e
    double frequency = 0;    ///< ΔE / h [Hz]
    double wavelengthNm = 0; ///< c / frequency, in nm
    bool visible = false;    ///< 1.65 eV ≤ ΔE ≤ 3.26 eV
};
/// ΔE = Eᵤ − E₁ with Eᵤ = u²·h²/(8·m·L²) for u = 2 or 20.
PhotonJump photonJump(double mass, double length, int upper);

} // namespace box1d
