// Expected values computed independently in Python 3 (math.exp, double
// precision) from I = 2πhc²/λ⁵ / (exp(hc/(λkT)) − 1) with h = 6.62607015e-34,
// c = 299792458, k = 1.380649e-23, σ = 5.670374419e-8, Wc = 0.002898.
#include "quantum_phenomena/uQMBlackbodyradiationModel.h"
#include "support/Tolerance.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

using namespace blackbody;

TEST(BlackbodyradiationModel, PlanckIntensityTable) {
    struct Case {
        double lambda, t, expected;
    };
    const Case cases[] = {
        {5e-7, 5780, 83005515717270.6},         // visible light, the Sun's temperature
        {3e-6, 5000, 956669162529.89},          // chart 4's axis maximum
        {1e-6, 300, 5.554547486811501e-07},     // far in the short-wavelength tail
        {5e-5, 300, 743905.9407832423},         // chart 1's axis maximum
        {1e-3, 7, 0.05494584868343994},         // chart 2
        {1e-11, 3.5e8, 6.236811322004661e+37},  // chart 6
        {5e-7, -5000, -1.2011705788031232e+16}, // negative temperatures are computed as they come
    };
    for (const Case& c : cases)
        EXPECT_TRUE(relNear(c.expected, PlanckIntensity(c.lambda, c.t))) << c.lambda << " m, " << c.t << " K";
}

TEST(BlackbodyradiationModel, PlanckIntensityLimitsAreNotClamped) {
    // hc/(λkT) ≈ 959: exp overflows to infinity and the emittance is 0.
    EXPECT_EQ(PlanckIntensity(3e-9, 5000), 0.0);
    // T = 0: the exponent is +∞, emittance 0 (a flat curve).
    EXPECT_EQ(PlanckIntensity(1e-6, 0.0), 0.0);
    // λ = ∞ and T = 0 (λmax of T = 0): ∞·0 in the exponent gives NaN.
    EXPECT_TRUE(std::isnan(PlanckIntensity(std::numeric_limits<double>::infinity(), 0.0)));
    EXPECT_TRUE(std::isnan(PlanckIntensity(1e-6, std::nan(""))));
}

TEST(BlackbodyradiationModel, PeakReadoutsAt5000K) {
    const PeakReadouts r = peakReadouts(5000);
    EXPECT_TRUE(relNear(5.796e-07, r.lambdaMax));
    EXPECT_TRUE(relNear(517.2402657004831e12, r.peakFrequency));
    EXPECT_TRUE(relNear(40209191502639.61, r.peakEmittance, 1e-11));
    EXPECT_TRUE(relNear(2.1391338584058017, r.photonEnergyEv));
    EXPECT_TRUE(relNear(3.4272702849360397e-19, r.photonEnergyJoule));
}

TEST(BlackbodyradiationModel, PeakReadoutsAtZeroKelvin) {
    const PeakReadouts r = peakReadouts(0.0);
    EXPECT_TRUE(std::isinf(r.lambdaMax));
    EXPECT_EQ(r.peakFrequency, 0.0);
    EXPECT_TRUE(std::isnan(r.peakEmittance));
    EXPECT_EQ(r.photonEnergyEv, 0.0);
}

TEST(BlackbodyradiationModel, RadiatedPowerOfTheSun) {
    // A = 4π r², P = σ A T⁴ with r = 6.9634e8 m, T = 5000 K.
    const RadiatedPower p = radiatedPower(6.9634e8, 5000);
    EXPECT_TRUE(relNear(6.09329985208222e+18, p.area));
    EXPECT_TRUE(relNear(2.1594557255339692e+26, p.power));
    const RadiatedPower zero = radiatedPower(0.0, 5000);
    EXPECT_EQ(zero.area, 0.0);
    EXPECT_EQ(zero.power, 0.0);
}

TEST(BlackbodyradiationModel, Converter) {
    EXPECT_TRUE(relNear(599.584916, wavelengthNmToFrequencyTHz(500)));         // c / 500 nm
    EXPECT_TRUE(relNear(499.65409666666665, frequencyTHzToWavelengthNm(600))); // c / 600 THz
    EXPECT_TRUE(std::isinf(wavelengthNmToFrequencyTHz(0)));
    EXPECT_TRUE(std::isinf(frequencyTHzToWavelengthNm(0)));
}

TEST(BlackbodyradiationModel, PlanckCurveCoversStepTo1000Steps) {
    const Curve c = planckCurve(3e-9, 5000);
    ASSERT_EQ(c.x.size(), 1000u);
    ASSERT_EQ(c.y.size(), 1000u);
    EXPECT_DOUBLE_EQ(c.x.front(), 3e-9);
    EXPECT_DOUBLE_EQ(c.x.back(), 3e-6);
    EXPECT_EQ(c.y.front(), 0.0);
    EXPECT_TRUE(relNear(956669162529.89, c.y.back(), 1e-11));
    const Curve flat = planckCurve(3e-9, 0.0);
    for (double y : flat.y)
        EXPECT_EQ(y, 0.0);
}

TEST(BlackbodyradiationModel, WienLocusPointCountsOfTheSixRanges) {
    // Counted in Python with the temperature accumulated as the model does.
    const int expected[6] = {420, 295, 46, 113, 501, 40001};
    const auto& ranges = temperatureRanges();
    for (int i = 0; i < 6; ++i) {
        const TemperatureRange& r = ranges[static_cast<size_t>(i)];
        EXPECT_EQ(r.chart, i + 1);
        const Curve c = wienLocus(r.wienFrom, r.wienTo, r.wienStep);
        EXPECT_EQ(static_cast<int>(c.x.size()), expected[i]) << "chart " << r.chart;
        EXPECT_DOUBLE_EQ(c.x.front(), 0.002898 / r.wienFrom);
    }
}

TEST(BlackbodyradiationModel, WienLocusIsBounded) {
    EXPECT_TRUE(wienLocus(1, 10, 0).x.empty());
    EXPECT_TRUE(wienLocus(1, 10, -1).x.empty());
    EXPECT_TRUE(wienLocus(1, 10, std::nan("")).x.empty());
    EXPECT_TRUE(wienLocus(std::nan(""), 10, 1).x.empty());
    EXPECT_EQ(wienLocus(1, std::numeric_limits<double>::infinity(), 1, 500).x.size(), 500u);
}
