/*
 * Converts between frequency in THz and wavelength in nm, and gives a photon's energy and a work
 * function's cut-off frequency and wavelength, each as one closed-form expression over the
 * header's constants.
 */
#include "quantum_phenomena/uQMPhotoElectricEffectModel.h"

namespace photoelectric {

// The THz value is scaled to Hz and the metre result is divided by 1e-9. For example, 600 THz
// gives about 2.998e8 / 6e14 ≈ 5.0e-7 m, which is about 500 nm.
double wavelengthNm(double frequencyTHz) { return kSpeedOfLight / (frequencyTHz * 1e12) / 1e-9; }

double frequencyTHz(double wavelengthNm) { return kSpeedOfLight / (wavelengthNm / 1e9) / 1e12; }

// This uses the exact h × 10¹² in joules and divides by e, while cutOffFrequencyTHz uses the
// rounded eV value of h.
double photonEnergyEV(double frequencyTHz) { return frequencyTHz * kPlanckTimesTera / kElementaryCharge; }

double cutOffFrequencyTHz(double workFunctionEV) { return workFunctionEV / kPlanckEVTera; }

double cutOffWavelengthNm(double workFunctionEV) { return kHcOverE / workFunctionEV; }

} // namespace photoelectric
