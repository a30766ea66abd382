#pragma once
// Blackbody radiation: Planck's law, Wien's displacement law and the
// Stefan-Boltzmann law of a radiating sphere, plus the wavelength/frequency
// converter of the screen. Plain functions over double, no Qt.

#include "common/PhysicalConstants.h"

#include <array>
#include <numbers>
#include <vector>

namespace blackbody {

constexpr double kSpeedOfLight = si::speedOfLight;   ///< c, m/s
constexpr double kPlanck = si::planck;               ///< h, J·s
constexpr double kPlanckEV = 4.1357e-15;             ///< h, eV·s (shown only)
constexpr double kBoltzmann = si::boltzmann;         ///< k, J/K
constexpr double kStefan = 5.670374419e-8;           ///< σ, W/(m²K⁴)
constexpr double kWien = 0.002898;                   ///< Wc, m·K
constexpr double kJoulePerEv = si::elementaryCharge; ///< e, J per eV
constexpr double kTwoPi = 2.0 * std::numbers::pi;    ///< 2π
constexpr double kFourPi = 4.0 * std::numbers::pi;   ///< 4π
constexpr double kSunRadius = 6.9634e8;              ///< default radius of the sphere, m
constexpr int kCurvePoints = 1000;                   ///< points of every Planck curve

/// Spectral emittance I(λ, T) = (2π h c² / λ⁵) · 1 / (exp(h c / (λ k T)) − 1)
/// in W/m³, with λ the wavelength in m and T the temperature in K.
/// An exponent that overflows gives 0; nothing is clamped, so T = 0 or
/// non-finite input give 0, infinity or NaN as the formula does.
double PlanckIntensity(double wavelength, double temperature);

/// What the screen reports for a temperature T (K).
struct PeakReadouts {
    double lambdaMax = 0;         ///< Wc / T, m (Wien's law)
    double peakFrequency = 0;     ///< c / λmax, Hz
    double peakEmittance = 0;     ///< I(λmax, T), W/m³
    double photonEnergyEv = 0;    ///< h f / e, eV
    double photonEnergyJoule = 0; ///< the same in J
};
PeakReadouts peakReadouts(double temperature);

/// Stefan-Boltzmann law for a sphere of radius r (m) at temperature T (K):
/// A = 4π r² (m²) and P = σ A T⁴ (W).
struct RadiatedPower {
    double area = 0;
    double power = 0;
};
RadiatedPower radiatedPower(double radius, double temperature);

/// Converter: f = c / λ with λ in nm and f in THz, and back.
double wavelengthNmToFrequencyTHz(double wavelengthNm);
double frequencyTHzToWavelengthNm(double frequencyTHz);

struct Curve {
    std::vector<double> x;
    std::vector<double> y;
};

/// Planck curve of temperature T at the wavelengths i·step, i = 1 … 1000.
Curve planckCurve(double step, double temperature);

/// Locus of the curve maxima (λmax(T), I(λmax, T)) for T = from, from + step,
/// … while T ≤ to, T accumulated in double precision. At most `maxPoints`
/// points; a step that is not positive and finite gives no points.
Curve wienLocus(double from, double to, double step, int maxPoints = 1000000);

/// One temperature range of the screen: its chart and what it draws.
struct TemperatureRange {
    int chart;                         ///< 1 … 6
    double wavelengthMax;              ///< wavelength-axis maximum, m
    double emittanceMax;               ///< default emittance-axis maximum, W/m³
    double fixedTemperature1;          ///< first fixed curve, K
    double fixedTemperature2;          ///< second fixed curve, K
    double curveStep;                  ///< wavelength step of the curves, m
    double wienFrom, wienTo, wienStep; ///< temperatures of the Wien locus, K
    double defaultTemperature;         ///< temperature set by choosing the range, K
};

/// The six ranges, indexed by chart number − 1.
const std::array<TemperatureRange, 6>& temperatureRanges();

} // namespace blackbody
