/*
 * Models a particle in an infinitely deep one-dimensional well, using the formulas in the header:
 * amplitude, de Broglie wavelength, cumulative probability and level energies. sampleCurves fills
 * the chart series, and intervalProbability takes differences of the cumulative probability. The
 * level-diagram helpers scale a ground-state energy given in eV. photonJump derives the energy,
 * frequency and wavelength of a 1→u transition from mass and length, and so does not depend on the
 * other functions.
 */
#include "schrodinger/uQMParticleInABoxModel.h"

#include "common/VectorState.h"

#include <cfloat>
#include <cmath>
#include <numbers>

namespace box1d {

namespace {
// 4·h² and 400·h² as literals, so that E₂ and E₂₀ are one division each.
constexpr double kFourPlanckSquared = 1.7561922253088407e-66;
constexpr double kFourHundredPlanckSquared = 1.7561922253088407e-64;
// Visible light, in eV.
constexpr double kVisibleLowEV = 1.65;
constexpr double kVisibleHighEV = 3.26;
} // namespace

// NaN fails both comparisons, so NaN, zero, negatives, subnormals and infinities all return false.
bool isUsablePositive(double v) { return DBL_MIN <= v && v <= DBL_MAX; }

double amplitude(double length) { return std::sqrt(2.0 / length); }

double deBroglieWavelength(double length, long long n) { return 2.0 * length / static_cast<double>(n); }

// Check: for n = 1, x = L/2 gives 0.5 − sin(π)/(2π) = 0.5, and x = L gives 1 − sin(2π)/(2π) ≈ 1.
double cumulativeProbability(double x, double length, long long n) {
    // x/L first: 2nπ·x overflows in the longest boxes.
    const double twoNPi = static_cast<double>(2 * n) * std::numbers::pi;
    const double fraction = x / length;
    return fraction - std::sin(twoNPi * fraction) / twoNPi;
}

void sampleCurves(double length, long long n, Curves& out) {
    cpu::clearUpperVectorState();
    out.x.clear();
    out.psi.clear();
    out.density.clear();
    out.cumulative.clear();
    const double a = amplitude(length);
    const double nd = static_cast<double>(n);
    // Floating-point rounding in the accumulated x can put the 1001st point just above L, which
    // drops it and leaves 1000 points.
    const double step = length / kSteps;
    // The count bounds the loop where the step is lost against x (a huge or
    // tiny length): an accumulated x reaches L after at most kSteps + 1 points.
    double x = 0.0;
    for (int i = 0; x <= length && i <= kSteps; ++i, x += step) {
        const double s = std::sin(nd * std::numbers::pi * (x / length));
        out.x.push_back(x * kPositionScale);
        out.psi.push_back(a * s);
        // (2/L)·sin²/A equals A·sin², which is |ψ|² divided by A.
        out.density.push_back((2.0 / length) * s * s / a);
        out.cumulative.push_back(cumulativeProbability(x, length, n));
    }
}

std::optional<double> intervalProbability(double a, double b, double length, long long n) {
    // A NaN bound fails every comparison, so it returns nullopt just like bounds that are out of
    // order or out of range.
    if (!(0.0 <= a && a <= b && b <= length)) return std::nullopt;
    return cumulativeProbability(b, length, n) - cumulativeProbability(a, length, n);
}

double groundStateEnergy(double mass, double length) { return kPlanckSquared / (8.0 * mass * length * length); }

double levelEnergy(double mass, double length, long long n) {
    // n·n is formed in long long; with n ≤ kMaxQuantumNumber it is at most 1e6.
    return static_cast<double>(n * n) * kPlanckSquared / (8.0 * mass * length * length);
}

double quantumNumberForEnergy(double energy, double mass, double length) {
    return std::sqrt(energy * 8.0 * mass * length * length / kPlanckSquared);
}

std::array<double, kLevels> levelHeights(double groundStateEV) {
    std::array<double, kLevels> h{};
    for (int k = 1; k <= kLevels; ++k)
        h[k - 1] = static_cast<double>(k * k) * kEnergyScale * groundStateEV;
    return h;
}

// 100·E₁ is the level-10 energy, so the axis leaves headroom above level 9 at 81·E₁.
double levelAxisMaximum(double groundStateEV) { return groundStateEV * (100.0 * kEnergyScale); }

PhotonJump photonJump(double mass, double length, int upper) {
    const double denominator = 8.0 * mass * length * length;
    const double e1 = kPlanckSquared / denominator;
    // Only upper == 20 selects 400·h²; every other value computes the jump to level 2.
    const double eu = (upper == 20 ? kFourHundredPlanckSquared : kFourPlanckSquared) / denominator;
    const double delta = eu - e1;
    PhotonJump j;
    j.energyEV = delta / kElementaryCharge;
    j.visible = kVisibleLowEV <= j.energyEV && j.energyEV <= kVisibleHighEV;
    j.frequency = delta / kPlanck;
    // Dividing by 1e-9 converts metres to nanometres.
    j.wavelengthNm = (kSpeedOfLight / j.frequency) / 1e-9;
    return j;
}

} // namespace box1d
