/*
 * Evaluates the harmonic-oscillator formulas of the header. The closed-form quantities (amplitude,
 * frequency, force constant, α, N and the level energies) are plain expressions of mass, ω and n.
 * The wave function multiplies N, a Gaussian and a Hermite polynomial built upwards from H₀ and
 * H₁. sampleWaveFunction evaluates it on a grid for the charts, and IntegrateProbability sums its
 * square by the trapezoid rule. intervalProbability checks the bounds before it integrates.
 */
#include "schrodinger/uQMHarmonicOscillatorModel.h"

#include "common/VectorState.h"

#include <cmath>
#include <numbers>

namespace oscillator {

double Factorial(int k) {
    // The product 1·2·…·k in the order the recursion k·(k−1)! forms it.
    double f = 1.0;
    for (int i = 2; i <= k; ++i)
        f *= i;
    return f;
}

double HermitePolynomial(int k, double x) {
    // Upwards through the recurrence: a literal recursion costs 2^k calls
    // per value (about 10⁹ per update at n = 25).
    if (k <= 0) return 1.0;
    // Starts from H₀ = 1 and H₁ = 2x, so k = 1 returns 2x with no loop pass; k = 2 gives 2x·2x −
    // 2·1 = 4x² − 2.
    double previous = 1.0, current = 2.0 * x;
    for (int i = 2; i <= k; ++i) {
        const double next = 2.0 * x * current - static_cast<double>(2 * (i - 1)) * previous;
        previous = current;
        current = next;
    }
    return current;
}

double waveFunction(double x, double alpha, double norm, long long n) {
    return norm * std::exp(-alpha * alpha * x * x / 2.0) * HermitePolynomial(static_cast<int>(n), alpha * x);
}

double IntegrateProbability(double a, double b, double alpha, double norm, int k, int intervals) {
    cpu::clearUpperVectorState();
    const auto g = [&](double x) {
        const double psi = waveFunction(x, alpha, norm, k);
        return psi * psi;
    };
    // Trapezoid rule: the endpoints carry weight 1 and the inner points weight 2, all scaled by
    // step/2.
    const double step = (b - a) / intervals;
    double inner = 0.0;
    for (int i = 1; i < intervals; ++i)
        inner += 2.0 * g(a + i * step);
    return step / 2.0 * (g(a) + g(b)) + step / 2.0 * inner;
}

double amplitude(double mass, double omega, long long n) {
    return std::sqrt(static_cast<double>(2 * n + 1) * kHbar / (mass * omega));
}

double frequency(double omega) { return omega / kTwoPi; }

double forceConstant(double mass, double omega) { return mass * omega * omega; }

double scaleFactor(double mass, double omega) { return std::sqrt(mass * omega / kHbar); }

double normalisation(double mass, double omega, long long n) {
    return std::pow(mass * omega / (std::numbers::pi * kHbar), 0.25) /
           std::sqrt(std::pow(2.0, static_cast<double>(n)) * Factorial(static_cast<int>(n)));
}

void sampleWaveFunction(double amplitudeA, double alpha, double norm, long long n, int steps, WaveSamples& out) {
    cpu::clearUpperVectorState();
    out.x.clear();
    out.psi.clear();
    out.density.clear();
    out.max = 0.0;
    out.min = 0.0;
    const double step = amplitudeA / steps;
    // From −2A to 2A in steps of A/steps there are 4·steps intervals, so at most 4·steps + 1
    // points. The cap also ends the loop when x += step no longer moves x.
    const int maxPoints = 4 * steps + 1;
    double x = -2.0 * amplitudeA;
    for (int i = 0; x <= 2.0 * amplitudeA && i < maxPoints; ++i, x += step) {
        const double psi = waveFunction(x, alpha, norm, n);
        out.x.push_back(x * kPositionScale);
        out.psi.push_back(psi);
        out.density.push_back(psi * psi);
        if (psi > out.max) out.max = psi;
        if (psi < out.min) out.min = psi;
    }
}

double levelEnergy(double n, double f) { return ((2.0 * n + 1.0) / 2.0) * kPlanck * f; }

// The inverse of levelEnergy: E = ((2n+1)/2)·h·f solved for n. For example, E = 1.5·h·f gives n =
// 1.
double quantumNumberForEnergy(double energy, double f) { return (2.0 * energy / (kPlanck * f) - 1.0) / 2.0; }

std::optional<double> intervalProbability(double a, double b, double amplitudeA, double alpha, double norm,
                                          long long n) {
    const double limit = kIntervalLimit * amplitudeA;
    // Written as a negated conjunction, so a NaN bound fails every comparison and yields no value.
    if (!(a <= b && std::abs(a) < limit && std::abs(b) < limit)) return std::nullopt;
    return IntegrateProbability(a, b, alpha, norm, static_cast<int>(n), kIntervals);
}

} // namespace oscillator
