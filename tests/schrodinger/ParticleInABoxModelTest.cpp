// One-dimensional box: wave function, cumulative and interval probability,
// energies, the quantum number of an energy and the photon jumps. Expected
// values were computed with python3 from the formulas with h = 6.62607015e-34,
// e = 1.602176634e-19, c = 299792458 and the CODATA 2018 masses, and by hand.
#include "schrodinger/uQMParticleInABoxModel.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

using namespace box1d;

namespace {
constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
} // namespace

TEST(ParticleInABoxModelTest, EnergiesOfTheProtonInTheDefaultBox) {
    // E₁ = h²/(8 m L²) = 3.2811364160423855e-13 J = 2047924.2715 eV.
    EXPECT_NEAR(groundStateEnergy(kProtonMass, 1e-14), 3.2811364160423855e-13, 1e-25);
    EXPECT_NEAR(groundStateEnergy(kProtonMass, 1e-14) / kElementaryCharge, 2047924.2715272214, 1e-6);
    // E₅ = 25 E₁ = 8.202841040105963e-12 J.
    EXPECT_NEAR(levelEnergy(kProtonMass, 1e-14, 5), 8.202841040105963e-12, 1e-24);
    EXPECT_EQ(levelEnergy(kProtonMass, 1e-14, 0), 0.0);
    // The calculator's default energy 1.3125e-12 J is about 4 E₁: n = 2.0000346.
    EXPECT_NEAR(quantumNumberForEnergy(1.3125e-12, kProtonMass, 1e-14), 2.0000346169620027, 1e-12);
    EXPECT_NEAR(quantumNumberForEnergy(4 * 3.2811364160423855e-13, kProtonMass, 1e-14), 2.0, 1e-12);
}

TEST(ParticleInABoxModelTest, AmplitudeAndWavelength) {
    EXPECT_NEAR(amplitude(1e-14), 14142135.62373095, 1e-6); // √(2e14)
    EXPECT_DOUBLE_EQ(amplitude(2.0), 1.0);
    EXPECT_DOUBLE_EQ(deBroglieWavelength(1e-14, 2), 1e-14);
    EXPECT_DOUBLE_EQ(deBroglieWavelength(3.0, 3), 2.0);
    EXPECT_EQ(deBroglieWavelength(1e-14, 0), kInf);
}

TEST(ParticleInABoxModelTest, IntervalProbabilities) {
    struct Case {
        double a, b;
        long long n;
        double p;
    } cases[] = {
        // The read-outs L/3 and 2L/3 as printed (3.3333E-15, 6.6667E-15):
        // python3 gives 0.19551110959880424 (n = 2) and 0.6090077809837691 (n = 1).
        {3.3333e-15, 6.6667e-15, 2, 0.19551110959880424},
        {3.3333e-15, 6.6667e-15, 1, 0.6090077809837691},
        // Exactly L/3 … 2L/3 for n = 1: 1/3 + √3/(2π) = 0.6089977810442293.
        {1e-14 / 3, 2e-14 / 3, 1, 0.6089977810442293},
        {0.0, 1e-14, 7, 1.0},   // the whole box
        {0.0, 5e-15, 3, 0.5},   // half of it, by symmetry
        {4e-15, 4e-15, 2, 0.0}, // a = b
    };
    for (const Case& c : cases) {
        const auto p = intervalProbability(c.a, c.b, 1e-14, c.n);
        ASSERT_TRUE(p.has_value()) << c.a << " " << c.b;
        EXPECT_NEAR(*p, c.p, 1e-12) << c.a << " " << c.b << " n " << c.n;
    }
    // n = 0: 0/0.
    EXPECT_TRUE(std::isnan(*intervalProbability(0.0, 1e-14, 1e-14, 0)));
}

TEST(ParticleInABoxModelTest, IntervalOutsideTheBoxIsRefused) {
    const double refused[][2] = {{-1e-15, 5e-15}, {6e-15, 5e-15}, {0.0, 1.1e-14}, {2e-14, 3e-14},
                                 {kNaN, 5e-15},   {0.0, kNaN},    {0.0, kInf},    {-kInf, 0.0}};
    for (const auto& r : refused)
        EXPECT_FALSE(intervalProbability(r[0], r[1], 1e-14, 2).has_value()) << r[0] << " " << r[1];
}

TEST(ParticleInABoxModelTest, CurvesSampleTheBoxInAThousandSteps) {
    Curves c;
    sampleCurves(1e-14, 2, c);
    // Accumulating L/1000 reaches 1e-14 within rounding: 1001 points here,
    // 1000 for L = 1e-9 (python3, the same loop).
    ASSERT_EQ(c.x.size(), 1001u);
    ASSERT_EQ(c.psi.size(), 1001u);
    ASSERT_EQ(c.density.size(), 1001u);
    ASSERT_EQ(c.cumulative.size(), 1001u);
    EXPECT_DOUBLE_EQ(c.x[0], 0.0);
    EXPECT_NEAR(c.x[1000], 0.01, 1e-15); // L·1e12
    // x = L/4: ψ = A·sin(π/2) = A; the density |ψ|²/A is A too, and
    // P(0..L/4) = 1/4 − sin(π)/(4π) = 1/4.
    EXPECT_NEAR(c.psi[250], 14142135.62373095, 1e-3);
    EXPECT_NEAR(c.density[250], 14142135.62373095, 1e-3);
    EXPECT_NEAR(c.cumulative[250], 0.25, 1e-12);
    EXPECT_NEAR(c.cumulative[1000], 1.0, 1e-12);
    Curves d;
    sampleCurves(1e-9, 2, d);
    EXPECT_EQ(d.x.size(), 1000u);
}

TEST(ParticleInABoxModelTest, QuantumNumberThousandPutsEverySampleOnANode) {
    Curves c;
    sampleCurves(1e-14, 1000, c);
    const double a = amplitude(1e-14);
    for (std::size_t i = 0; i < c.psi.size(); ++i) {
        // sin(1000·π·i/1000) = sin(iπ) = 0 up to the rounding of the accumulated x.
        EXPECT_LT(std::abs(c.psi[i]), 1e-9 * a) << i;
        EXPECT_LT(std::abs(c.density[i]), 1e-9 * a) << i;
    }
}

TEST(ParticleInABoxModelTest, DegenerateLengthsNeverLoopForEver) {
    Curves c;
    for (double length : {kInf, 1e-320, 5e-324, 1e308, kNaN}) {
        sampleCurves(length, 2, c);
        EXPECT_LE(c.x.size(), 1001u) << length;
    }
    // The largest boxes still give finite curves: P(0..L/2) = 1/2 for any n.
    EXPECT_NEAR(cumulativeProbability(5e307, 1e308, 3), 0.5, 1e-12);
    sampleCurves(1e308, 2, c);
    EXPECT_NEAR(c.cumulative.back(), 1.0, 1e-12);
    EXPECT_FALSE(isUsablePositive(0.0));
    EXPECT_FALSE(isUsablePositive(-1.0));
    EXPECT_FALSE(isUsablePositive(1e-320));
    EXPECT_FALSE(isUsablePositive(kInf));
    EXPECT_FALSE(isUsablePositive(kNaN));
    EXPECT_TRUE(isUsablePositive(1e-300));
    EXPECT_TRUE(isUsablePositive(1e308));
}

TEST(ParticleInABoxModelTest, LevelDiagramHeights) {
    const auto h = levelHeights(2.0);
    // k² · 1e45 · 2 for k = 1 … 9.
    EXPECT_DOUBLE_EQ(h[0], 2e45);
    EXPECT_DOUBLE_EQ(h[2], 18e45);
    EXPECT_DOUBLE_EQ(h[8], 162e45);
    EXPECT_DOUBLE_EQ(levelAxisMaximum(2.0), 200e45);
}

TEST(ParticleInABoxModelTest, PhotonJumpsOfAnElectronInASevenTenthNanometreBox) {
    // E₁ = 0.767408495136199 eV; 1⇔2: ΔE = 3 E₁ = 2.302225485408597 eV,
    // f = 5.5667564565717e14 Hz, λ = 538.5406391294277 nm: visible.
    const PhotonJump j2 = photonJump(kElectronMass, 0.7e-9, 2);
    EXPECT_NEAR(j2.energyEV, 2.302225485408597, 1e-12);
    EXPECT_NEAR(j2.frequency / 5.5667564565717156e14, 1.0, 1e-12);
    EXPECT_NEAR(j2.wavelengthNm, 538.5406391294277, 1e-9);
    EXPECT_TRUE(j2.visible);
    // 1⇔20: ΔE = 399 E₁ = 306.1959895593434 eV: not visible.
    const PhotonJump j20 = photonJump(kElectronMass, 0.7e-9, 20);
    EXPECT_NEAR(j20.energyEV, 306.1959895593434, 1e-9);
    EXPECT_FALSE(j20.visible);
    // The visible window for the 1⇔2 jump of an electron: 3.2407 eV at
    // 0.59 nm, 1.6777 eV at 0.82 nm; outside it at 0.58 and 0.83 nm.
    EXPECT_TRUE(photonJump(kElectronMass, 0.59e-9, 2).visible);
    EXPECT_TRUE(photonJump(kElectronMass, 0.82e-9, 2).visible);
    EXPECT_FALSE(photonJump(kElectronMass, 0.58e-9, 2).visible);
    EXPECT_FALSE(photonJump(kElectronMass, 0.83e-9, 2).visible);
}
