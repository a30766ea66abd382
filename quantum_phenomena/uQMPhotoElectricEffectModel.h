#pragma once
// Photoelectric effect: photon quantities for a frequency of the incident
// radiation, and the largest kinetic energy of the emitted electrons for a
// material of work function ϕ (Einstein: Kf-max = h f − ϕ).

#include "common/PhysicalConstants.h"

namespace photoelectric {

constexpr double kSpeedOfLight = si::speedOfLight;         // c, m/s
constexpr double kPlanck = si::planck;                     // h, J·s
constexpr double kPlanckTimesTera = 6.62607015e-22;        // h × 10¹², J·s (energy of a frequency in THz)
constexpr double kElementaryCharge = si::elementaryCharge; // e, J per eV
constexpr double kPlanckEV = 4.1357e-15;                   // h, eV·s (rounded, also used in computations)
constexpr double kPlanckEVTera = 0.0041357;                // h in eV per THz
constexpr double kHcOverE = 1239.8419843320025;            // h c / e, eV·nm
constexpr double kSodiumWorkFunction = 2.46;               // ϕ, eV
constexpr double kSilverWorkFunction = 4.73;               // ϕ, eV
constexpr double kMaxFrequencyTHz = 3000.0;                // right end of the material lines

/// λ = c / (f × 10¹²) in nm, for f in THz.
double wavelengthNm(double frequencyTHz);

/// f = c / (λ × 10⁻⁹) in THz, for λ in nm.
double frequencyTHz(double wavelengthNm);

/// Photon energy E = h f in eV, for f in THz.
double photonEnergyEV(double frequencyTHz);

/// Cut-off frequency fc = ϕ / h in THz, for ϕ in eV.
double cutOffFrequencyTHz(double workFunctionEV);

/// Cut-off wavelength λc = h c / ϕ in nm, for ϕ in eV.
double cutOffWavelengthNm(double workFunctionEV);

/// Kf-max = E − ϕ in eV; electrons leave only when it is > 0.
inline double maxKineticEnergyEV(double photonEnergyEV, double workFunctionEV) {
    return photonEnergyEV - workFunctionEV;
}

} // namespace photoelectric
