// Photoelectric quantities against values worked out from the formulas with
// CODATA constants (c = 299792458 m/s, h = 6.62607015e-34 J s,
// e = 1.602176634e-19 C), computed independently with a calculator.
#include "quantum_phenomena/uQMPhotoElectricEffectModel.h"

#include <cmath>
#include <gtest/gtest.h>

using namespace photoelectric;

TEST(PhotoElectricEffectModel, PhotonQuantities) {
    // λ = c / f: 299792458 / 1e15 Hz = 2.99792458e-7 m.
    EXPECT_NEAR(wavelengthNm(1000), 299.792458, 1e-9);
    // E = h f / e = 6.62607015e-19 J / 1.602176634e-19 C = 4.135667696923859 eV.
    EXPECT_NEAR(photonEnergyEV(1000), 4.135667696923859, 1e-12);
    // f = c / λ: 299792458 / 500e-9 m = 5.99584916e14 Hz.
    EXPECT_NEAR(frequencyTHz(500), 599.584916, 1e-9);
    // The converter is its own inverse.
    EXPECT_NEAR(frequencyTHz(wavelengthNm(123.4)), 123.4, 1e-9);
}

TEST(PhotoElectricEffectModel, WorkFunctionQuantities) {
    // fc = ϕ / h with h = 4.1357e-15 eV s: 2.46 / 0.0041357 = 594.8207 THz.
    EXPECT_NEAR(cutOffFrequencyTHz(2.46), 594.8207075, 1e-6);
    EXPECT_NEAR(cutOffFrequencyTHz(4.73), 1143.6999782, 1e-6);
    // λc = hc/e / ϕ; hc/e = 1239.84198433 eV nm.
    EXPECT_NEAR(cutOffWavelengthNm(1.0), 1239.8419843320025, 1e-9);
    EXPECT_NEAR(cutOffWavelengthNm(2.46), 504.0008066, 1e-6); // 1239.84198 / 2.46
    // Electrons leave only above the work function.
    EXPECT_NEAR(maxKineticEnergyEV(photonEnergyEV(1000), kSodiumWorkFunction), 1.675667697, 1e-9);
    EXPECT_LT(maxKineticEnergyEV(photonEnergyEV(1000), kSilverWorkFunction), 0);
}

TEST(PhotoElectricEffectModel, EdgeValuesFollowTheFormulas) {
    EXPECT_TRUE(std::isinf(wavelengthNm(0))); // f = 0: infinite wavelength
    EXPECT_EQ(photonEnergyEV(0), 0.0);
    EXPECT_TRUE(std::isinf(frequencyTHz(0))); // the converter opens at "INF"
    EXPECT_TRUE(std::isnan(photonEnergyEV(NAN)));
    EXPECT_LT(wavelengthNm(-1000), 0); // negative frequencies as they come
}
