// Expected values computed independently in Python 3 (math.sin, math.asin,
// double precision) from β = a π sin θ / λ, I = (sin β / β)², x = d sin θ π / λ,
// I = (sin N x / (N sin x))², φ = 2π d sin θ / λ, and the angle sweep
// summed as θ += 0.001 from −89 while θ < 89.1.
#include "quantum_phenomena/uQMInterferenceAndDiffractionModel.h"
#include "support/Tolerance.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

using namespace slits;

namespace {
double deg(double d) { return d * 0.017453292519943295; }
const double kNaN = std::numeric_limits<double>::quiet_NaN();
} // namespace

TEST(InterferenceAndDiffractionModel, SingleSlitTable) {
    struct Case {
        double theta, a, lambda, expected;
    };
    const Case cases[] = {
        {deg(10), 1e-6, 5e-7, 0.661093561070272},
        {deg(2), 1e-5, 5e-7, 0.13736494330831697},
        {deg(-45), 2e-6, 6e-7, 0.014799063310589135}, // symmetric in θ
        {0.0, 1e-6, 5e-7, 1.0},                       // the centre
        {1e-5, 1e-6, 5e-7, 1.0},                      // |β| = 6.3e-5 < 0.001: taken as 1
    };
    for (const Case& c : cases)
        EXPECT_TRUE(relNear(c.expected, SingleSlitDiffraction(c.theta, c.a, c.lambda))) << c.theta;
    // First minimum at sin θ = λ / a: (sin π / π)² ≈ 1.5e-33.
    EXPECT_LT(SingleSlitDiffraction(std::asin(0.5), 1e-6, 5e-7), 1e-30);
    EXPECT_TRUE(std::isnan(SingleSlitDiffraction(deg(10), 1e-6, 0.0))); // λ = 0: sin ∞
}

TEST(InterferenceAndDiffractionModel, MultiSlitTable) {
    struct Case {
        double theta, d, lambda;
        int n;
        double expected, rel;
    };
    const Case cases[] = {
        {deg(5), 2e-6, 5e-7, 2, 0.20961818989357006, 1e-12}, // cos² x for two slits
        {deg(5), 2e-6, 5e-7, 3, 0.002899005488838689, 1e-11},
        {deg(-20), 2e-6, 5e-7, 4, 0.07403284915097384, 1e-12},
        {deg(3), 2e-6, 5e-7, 1000, 2.0820587477204734e-06, 1e-9}, // sin(N x) of a large argument
        {0.0, 2e-6, 5e-7, 2, 1.0, 0.0},                           // central maximum
        {std::asin(0.25), 2e-6, 5e-7, 2, 1.0, 0.0},               // first order: sin x = sin π ≈ 1e-16
        {deg(17), 2e-6, 5e-7, 1, 1.0, 1e-15},                     // one point slit: no interference
    };
    for (const Case& c : cases)
        EXPECT_TRUE(relNear(c.expected, MultiSlitInterference(c.theta, c.d, c.lambda, c.n), c.rel))
            << c.theta << " N=" << c.n;
    EXPECT_TRUE(std::isnan(MultiSlitInterference(deg(17), 2e-6, 5e-7, 0))); // N = 0: 0/0
}

TEST(InterferenceAndDiffractionModel, SweepAnglesAreSummed) {
    const std::vector<double> angles = sweepAngles();
    ASSERT_EQ(angles.size(), 178100u);
    EXPECT_EQ(angles.front(), -89.0);
    // The sums, bit for bit: the centre misses 0 and the last angle 89.099.
    EXPECT_EQ(angles[89000], 6.09144887309121e-11);
    EXPECT_EQ(angles[100000], 11.000000000060258);
    EXPECT_EQ(angles.back(), 89.0990000001223);
}

TEST(InterferenceAndDiffractionModel, MultiSlitPatternFillsFourCurves) {
    Pattern p;
    multiSlitPattern(1e-6, 2e-6, 5e-7, 3e-7, 2, p);
    ASSERT_EQ(p.angles.size(), 178100u);
    for (const auto* v : {&p.envelope, &p.interference, &p.total, &p.second})
        EXPECT_EQ(v->size(), 178100u);
    // At the summed angle 11.000000000060258°.
    EXPECT_TRUE(relNear(0.6038579499918579, p.envelope[100000]));
    EXPECT_TRUE(relNear(0.5415341467092076, p.interference[100000]));
    EXPECT_TRUE(relNear(0.32700969968241217, p.total[100000]));
    EXPECT_TRUE(relNear(0.4309182578608697, p.second[100000])); // N-slit term at λ₂ = 3e-7
    EXPECT_TRUE(relNear(1.0, p.total[89000], 1e-15));

    // A second run into the same pattern replaces it.
    singleSlitPattern(1e-6, 5e-7, 3e-7, p);
    EXPECT_EQ(p.angles.size(), 178100u);
    EXPECT_TRUE(p.interference.empty());
    EXPECT_TRUE(relNear(0.6038579499918579, p.total[100000]));
    EXPECT_TRUE(relNear(0.20743963675880808, p.second[100000])); // envelope at λ₂
}

TEST(InterferenceAndDiffractionModel, ASweepEqualsTheSingleAngleFormulasAtEveryAngle) {
    // The sweep is cut into chunks over the cores: every angle, the chunks'
    // edges included, carries exactly the single-angle values.
    Pattern p;
    multiSlitPattern(1e-6, 2e-6, 5e-7, 3e-7, 3, p);
    size_t mismatches = 0;
    for (size_t i = 0; i < p.angles.size(); ++i) {
        const double theta = p.angles[i] * kDegToRad;
        const double e = SingleSlitDiffraction(theta, 1e-6, 5e-7);
        const double f = MultiSlitInterference(theta, 2e-6, 5e-7, 3);
        mismatches += p.envelope[i] != e || p.interference[i] != f || p.total[i] != e * f ||
                      p.second[i] != MultiSlitInterference(theta, 2e-6, 3e-7, 3);
    }
    EXPECT_EQ(mismatches, 0u);
    singleSlitPattern(2e-6, 5e-7, 3e-7, p);
    mismatches = 0;
    for (size_t i = 0; i < p.angles.size(); ++i) {
        const double theta = p.angles[i] * kDegToRad;
        mismatches += p.envelope[i] != SingleSlitDiffraction(theta, 2e-6, 5e-7) ||
                      p.second[i] != SingleSlitDiffraction(theta, 2e-6, 3e-7) || p.total[i] != p.envelope[i];
    }
    EXPECT_EQ(mismatches, 0u);
}

TEST(InterferenceAndDiffractionModel, RegimeBoundaries) {
    // λ = 0.25 and a = 2.5 are exact in binary, so the boundaries are met exactly.
    struct Case {
        double a, lambda;
        Regime expected;
    };
    const Case cases[] = {
        {0.25, 0.25, Regime::A},  {2.5, 0.25, Regime::A},     {1.0, 0.25, Regime::A},
        {2.51, 0.25, Regime::B},  {0.2, 0.25, Regime::C},     {0.025, 0.25, Regime::C}, // λ = 10a is still C
        {0.024, 0.25, Regime::D}, {0.0, 0.25, Regime::D},     {-1.0, 0.25, Regime::D},
        {1.0, 0.0, Regime::B},    {kNaN, 0.25, Regime::None}, {1.0, kNaN, Regime::None},
    };
    for (const Case& c : cases)
        EXPECT_EQ(regimeOf(c.a, c.lambda), c.expected) << c.a << " " << c.lambda;
}

TEST(InterferenceAndDiffractionModel, TitleLines) {
    using L = std::vector<std::string>;
    // Defaults: two slits, a = 1e-6, d = 2e-6, λ = 5e-7.
    EXPECT_EQ(titleLines(SlitChoice::Two, "", 1e-6, 2e-6, 5e-7),
              (L{"2 slits - Interference due to multiple slits ", "\u03BB  <= a <= 10\u03BB     d >= \u03BB/2",
                 "Many sharp interference peaks within the narrow central diffraction maximum."}));
    EXPECT_EQ(titleLines(SlitChoice::One, "", 1e-6, 0, 5e-7),
              (L{"Single slit - No interference due to multiple slits", "\u03BB  <= a <= 10\u03BB     d = 0",
                 "Weak diffraction"}));
    EXPECT_EQ(titleLines(SlitChoice::One, "", 4e-8, 0, 5e-7),
              (L{"Single slit - No interference due to multiple slits", "\u03BB  > 10a      d = 0",
                 "Very strong diffraction."}));
    EXPECT_EQ(titleLines(SlitChoice::One, "", 1e-7, 0, 5e-7)[1], "a < \u03BB  <= 10a     d = 0 ");
    EXPECT_EQ(titleLines(SlitChoice::Three, "", 1e-5, 1e-7, 5e-7),
              (L{"3 slits - Interference due to multiple slits", " a > 10 * \u03BB     d < \u03BB/2",
                 "No complete interference minima; the total curve is a single peak, gradually decreasing."}));
    EXPECT_EQ(titleLines(SlitChoice::Four, "", 1e-7, 3e-7, 5e-7),
              (L{"4 slits - Interference due to multiple slits", "a < \u03BB <= 10a     d >= \u03BB/2",
                 "Sharp interference patterns, clearly modulated by the diffraction envelope."}));
    EXPECT_EQ(titleLines(SlitChoice::Custom, "1000", 4e-8, 1e-7, 5e-7),
              (L{"1000- slits - Interference due to multiple slits", "\u03BB  > 10a     d < \u03BB/2",
                 "There are no sharp minima, the overall pattern shows a nearly uniform intensity"}));
    // No regime: only the slit line.
    EXPECT_EQ(titleLines(SlitChoice::Two, "", kNaN, 2e-6, 5e-7), (L{"2 slits - Interference due to multiple slits "}));
}

TEST(InterferenceAndDiffractionModel, ChosenAngleAtTheCentreWithDefaults) {
    const ChosenAngle r = chosenAngle(0, 1, 1e-6, 2e-6, 5e-7, 2);
    EXPECT_EQ(r.position, 0.0);
    EXPECT_EQ(r.envelope, 1.0);
    EXPECT_EQ(r.interference, 1.0);
    EXPECT_EQ(r.total, 1.0);
    EXPECT_EQ(r.phaseRad, 0.0);
    EXPECT_EQ(r.phaseDeg, 0.0);
    EXPECT_EQ(r.highestOrder, 4.0);
    EXPECT_TRUE(relNear(7.180755781458282, r.firstMinimumDeg));  // arcsin 0.125
    EXPECT_TRUE(relNear(14.477512185929925, r.firstMaximumDeg)); // arcsin 0.25
}

TEST(InterferenceAndDiffractionModel, ChosenAngleOffCentre) {
    const ChosenAngle r = chosenAngle(10, 1, 1e-6, 2e-6, 5e-7, 2);
    EXPECT_TRUE(relNear(0.17632698070846498, r.position)); // tan 10°
    EXPECT_TRUE(relNear(0.661093561070272, r.envelope));
    EXPECT_TRUE(relNear(0.3294277038576633, r.interference, 1e-11));
    EXPECT_TRUE(relNear(0.21778253385846558, r.total, 1e-11));
    EXPECT_TRUE(relNear(4.364254714141468, r.phaseRad)); // φ < 2π: not reduced
    EXPECT_TRUE(relNear(250.05337584037966, r.phaseDeg));

    // Negative angles keep the sign of the phase.
    const ChosenAngle n = chosenAngle(-10, 1, 1e-6, 2e-6, 5e-7, 2);
    EXPECT_TRUE(relNear(-4.364254714141468, n.phaseRad));
    EXPECT_TRUE(relNear(-250.05337584037966, n.phaseDeg));

    const ChosenAngle three = chosenAngle(25, 2, 1e-6, 2e-6, 5e-7, 3);
    EXPECT_TRUE(relNear(0.9326153163099972, three.position));
    EXPECT_TRUE(relNear(0.008056928182566302, three.interference, 1e-10));
    EXPECT_TRUE(relNear(0.0002494908371020856, three.total, 1e-10));
    EXPECT_TRUE(relNear(4.780191847199159, three.firstMinimumDeg)); // arcsin(λ / 3d)
}

TEST(InterferenceAndDiffractionModel, ReducedPhase) {
    const double twoPi = 6.283185307179586;
    EXPECT_TRUE(relNear(1.0, reducedPhase(1.0 + 3 * twoPi), 1e-13));
    EXPECT_TRUE(relNear(-1.0, reducedPhase(-1.0 - 2 * twoPi), 1e-13));
    EXPECT_TRUE(std::isnan(reducedPhase(std::numeric_limits<double>::infinity())));
}

TEST(InterferenceAndDiffractionModel, ChosenAngleOneSlit) {
    const ChosenAngle r = chosenAngle(10, 1, 1e-6, 0, 5e-7, 1);
    EXPECT_TRUE(relNear(0.661093561070272, r.envelope));
    EXPECT_EQ(r.total, r.envelope);
    EXPECT_TRUE(relNear(30.000000000000004, r.firstMinimumDeg)); // arcsin 0.5
    EXPECT_TRUE(relNear(48.590377890729144, r.firstMaximumDeg)); // arcsin 0.75
}

TEST(InterferenceAndDiffractionModel, ArcsinAboveOneIsNotANumber) {
    // λ = 2d: the first maximum lies beyond 90°.
    const ChosenAngle r = chosenAngle(0, 1, 1e-6, 2.5e-7, 5e-7, 2);
    EXPECT_TRUE(std::isnan(r.firstMaximumDeg));
    EXPECT_EQ(r.highestOrder, 0.0);
    EXPECT_TRUE(relNear(90.0, r.firstMinimumDeg)); // arcsin(λ / 2d) = arcsin 1
    // A slit narrower than λ has no diffraction minimum.
    EXPECT_TRUE(std::isnan(chosenAngle(0, 1, 4e-7, 0, 5e-7, 1).firstMinimumDeg));
}
