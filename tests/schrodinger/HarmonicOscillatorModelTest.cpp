// Harmonic oscillator: factorial, Hermite polynomials, normalisation, the
// sampled wave function, energies, the quantum number of an energy and the
// interval probability. Expected values were computed with python3 with
// ħ = 1.0545718176461565e-34, h = 6.62607015e-34, e = 1.602176634e-19 and
// the proton mass 1.67262192369e-27 kg; Hermite values from the explicit sum
// Hₖ(x) = Σₘ (−1)ᵐ k!/(m!(k−2m)!) (2x)^(k−2m), integrals by Simpson's rule
// with 20000 steps.
#include "schrodinger/uQMHarmonicOscillatorModel.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

using namespace oscillator;

namespace {
constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

struct Proton {
    double m = kProtonMass, w = 1e14;
    long long n;
    double a = amplitude(m, w, n), alpha = scaleFactor(m, w), norm = normalisation(m, w, n);
    explicit Proton(long long state) : n(state) {}
};
} // namespace

TEST(HarmonicOscillatorModelTest, Factorial) {
    EXPECT_EQ(Factorial(-3), 1.0);
    EXPECT_EQ(Factorial(0), 1.0);
    EXPECT_EQ(Factorial(1), 1.0);
    EXPECT_EQ(Factorial(10), 3628800.0);
    EXPECT_NEAR(Factorial(25) / 1.5511210043330986e25, 1.0, 1e-15);
}

TEST(HarmonicOscillatorModelTest, HermitePolynomials) {
    struct Case {
        int k;
        double x, h;
    } cases[] = {
        {0, 3.7, 1.0},
        {1, 3.7, 7.4},
        {2, 0.5, -1.0},                // 4x² − 2
        {3, 1.0, -4.0},                // 8x³ − 12x
        {5, 0.7, 34.49824},            // explicit sum
        {10, -2.0, 200416.0},          // explicit sum
        {25, 1.3, 4052306015785472.0}, // explicit sum
        {25, 0.0, 0.0},                // odd: zero at 0
    };
    for (const Case& c : cases)
        EXPECT_NEAR(HermitePolynomial(c.k, c.x), c.h, 1e-12 * std::max(1.0, std::abs(c.h))) << c.k << " " << c.x;
}

TEST(HarmonicOscillatorModelTest, QuantitiesOfTheProtonAtOmega1e14) {
    const Proton p(2);
    EXPECT_NEAR(p.a, 5.614669410072106e-11, 1e-24);
    EXPECT_NEAR(frequency(1e14), 15915494309189.535, 1e-2);
    EXPECT_NEAR(kPlanck * frequency(1e14) / kElementaryCharge, 0.06582119569509066, 1e-15);
    EXPECT_NEAR(forceConstant(kProtonMass, 1e14), 16.7262192369, 1e-12);
    // With ω = 1 rad/s the amplitude grows by 1e7.
    EXPECT_NEAR(amplitude(kProtonMass, 1.0, 2), 5.614669410072106e-4, 1e-17);
    // N₀ = (mω/(πħ))^¼ = ψ₀(0).
    EXPECT_NEAR(normalisation(kProtonMass, 1e14, 0), 149896.99886714542, 1e-7);
    EXPECT_NEAR(waveFunction(0.0, p.alpha, normalisation(kProtonMass, 1e14, 0), 0), 149896.99886714542, 1e-7);
}

TEST(HarmonicOscillatorModelTest, EnergiesAndQuantumNumber) {
    const double f = frequency(1e14);
    EXPECT_NEAR(levelEnergy(0, f), 5.2728590882307826e-21, 1e-33);
    EXPECT_NEAR(levelEnergy(2, f), 2.6364295441153914e-20, 1e-32);
    EXPECT_NEAR(levelEnergy(1000, f), 1.0550991035549796e-17, 1e-29);
    EXPECT_NEAR(quantumNumberForEnergy(2.6364e-20, f), 1.9999719847288762, 1e-12);
    EXPECT_NEAR(quantumNumberForEnergy(levelEnergy(0, f), f), 0.0, 1e-12);
    EXPECT_LT(quantumNumberForEnergy(levelEnergy(0, f) / 2, f), 0.0); // below the ground state
}

TEST(HarmonicOscillatorModelTest, SampledWaveFunctionOfStateTwo) {
    const Proton p(2);
    WaveSamples s;
    sampleWaveFunction(p.a, p.alpha, p.norm, p.n, kSteps, s);
    // The accumulated x stops after 2000 points here (python3, the same loop).
    EXPECT_EQ(s.x.size(), 2000u);
    EXPECT_EQ(s.psi.size(), 2000u);
    EXPECT_NEAR(s.x.front(), -2 * 5.614669410072106e-11 * 1e18, 1e-6);
    EXPECT_NEAR(s.max, 121469.61783527538, 1e-6);
    EXPECT_NEAR(s.min, -105993.18437847075, 1e-6);
    for (std::size_t i = 0; i < s.psi.size(); i += 97)
        EXPECT_DOUBLE_EQ(s.density[i], s.psi[i] * s.psi[i]);
    // The ground state is positive everywhere: the minimum stays 0.
    const Proton g(0);
    sampleWaveFunction(g.a, g.alpha, g.norm, 0, kSteps, s);
    EXPECT_EQ(s.min, 0.0);
}

TEST(HarmonicOscillatorModelTest, IntervalProbabilities) {
    const Proton p(2);
    // −A (as printed, −5.61E-11) … 0: 0.45217831 by Simpson's rule.
    EXPECT_NEAR(*intervalProbability(-5.61e-11, 0.0, p.a, p.alpha, p.norm, 2), 0.4521783146093638, 1e-6);
    EXPECT_NEAR(*intervalProbability(-p.a, 0.0, p.a, p.alpha, p.norm, 2), 0.4524652825571402, 1e-6);
    EXPECT_EQ(*intervalProbability(1e-11, 1e-11, p.a, p.alpha, p.norm, 2), 0.0);
    // ±10.9 A holds all of the probability for every preset n.
    for (long long n : {0, 1, 2, 3, 4, 5, 10, 20, 25}) {
        const Proton q(n);
        EXPECT_NEAR(*intervalProbability(-10.9 * q.a, 10.9 * q.a, q.a, q.alpha, q.norm, n), 1.0, 1e-6) << n;
    }
    // The bounds are strict, and a ≤ b.
    for (const auto& r : {std::pair{-11 * p.a, 0.0}, std::pair{0.0, 11 * p.a}, std::pair{1e-11, 0.0},
                          std::pair{kNaN, 0.0}, std::pair{0.0, kInf}})
        EXPECT_FALSE(intervalProbability(r.first, r.second, p.a, p.alpha, p.norm, 2).has_value())
            << r.first << " " << r.second;
}

TEST(HarmonicOscillatorModelTest, UnderflowingAmplitudeNeverLoopsForEver) {
    WaveSamples s;
    // m·ω = 1e300: A underflows to 0; an infinite mass·ω gives NaN.
    for (double mw : {1e300, 1e289, kInf}) {
        const double a = amplitude(mw, 1.0, 2);
        sampleWaveFunction(a, scaleFactor(mw, 1.0), normalisation(mw, 1.0, 2), 2, kSteps, s);
        EXPECT_LE(s.x.size(), 2001u) << mw;
    }
    sampleWaveFunction(kInf, 1.0, 1.0, 2, kSteps, s);
    EXPECT_LE(s.x.size(), 2001u);
    sampleWaveFunction(5e-324, 1.0, 1.0, 2, kSteps, s);
    EXPECT_LE(s.x.size(), 2001u);
}
