#include "quantum_phenomena/uQMBlackbodyradiationModel.h"

#include "common/VectorState.h"

#include <cmath>

namespace blackbody {

namespace {
// exp() overflows for every argument above ln(DBL_MAX) ≈ 709.7827; from
// 710 on the shortcut below cannot differ from calling it.
constexpr double kExpOverflow = 710.0;
} // namespace

double PlanckIntensity(double wavelength, double temperature) {
    // λ⁵ as a real power; exp() overflowing to infinity makes the second
    // factor 0, which is the right limit for short wavelengths.
    const double prefactor = kTwoPi * kPlanck * kSpeedOfLight * kSpeedOfLight / std::pow(wavelength, 5.0);
    const double exponent = kPlanck * kSpeedOfLight / (wavelength * kBoltzmann * temperature);
    // Above this exp() overflows; its overflow path (errno, exception flag)
    // is slow, and most points of the short-wavelength tails land there.
    // The result is the same: the prefactor times 0.
    if (exponent > kExpOverflow) return prefactor * 0.0;
    return prefactor * (1.0 / (std::exp(exponent) - 1.0));
}

PeakReadouts peakReadouts(double temperature) {
    PeakReadouts r;
    r.lambdaMax = kWien / temperature;
    r.peakFrequency = kSpeedOfLight / r.lambdaMax;
    r.peakEmittance = PlanckIntensity(r.lambdaMax, temperature);
    r.photonEnergyEv = r.peakFrequency * kPlanck / kJoulePerEv;
    r.photonEnergyJoule = r.photonEnergyEv * kJoulePerEv;
    return r;
}

RadiatedPower radiatedPower(double radius, double temperature) {
    RadiatedPower p;
    p.area = radius * radius * kFourPi;
    p.power = kStefan * p.area * std::pow(temperature, 4.0);
    return p;
}

double wavelengthNmToFrequencyTHz(double wavelengthNm) { return kSpeedOfLight / (wavelengthNm / 1e9) / 1e12; }

double frequencyTHzToWavelengthNm(double frequencyTHz) { return kSpeedOfLight / (frequencyTHz * 1e12) / 1e-9; }

Curve planckCurve(double step, double temperature) {
    cpu::clearUpperVectorState();
    Curve c;
    c.x.resize(kCurvePoints);
    c.y.resize(kCurvePoints);
    for (int i = 0; i < kCurvePoints; ++i) {
        const double lambda = (i + 1) * step;
        c.x[static_cast<size_t>(i)] = lambda;
        c.y[static_cast<size_t>(i)] = PlanckIntensity(lambda, temperature);
    }
    return c;
}

Curve wienLocus(double from, double to, double step, int maxPoints) {
    cpu::clearUpperVectorState();
    Curve c;
    if (!(step > 0.0 && std::isfinite(step)) || !std::isfinite(from)) return c;
    // The temperature is accumulated, not computed as from + i·step: the
    // last point depends on the rounding of the sum (1 to 60 in steps of 0.2
    // passes 60 after 59.8).
    for (double t = from; t <= to && static_cast<int>(c.x.size()) < maxPoints; t += step) {
        const double lambda = kWien / t;
        c.x.push_back(lambda);
        c.y.push_back(PlanckIntensity(lambda, t));
    }
    return c;
}

const std::array<TemperatureRange, 6>& temperatureRanges() {
    static const std::array<TemperatureRange, 6> ranges = {{
        {1, 5e-5, 1e8, 373, 273, 5e-8, 1, 420, 1, 300},
        {2, 0.001, 2, 10, 5, 1e-6, 1, 60, 0.2, 7},
        {3, 1e-5, 9e9, 900, 500, 1e-8, 200, 1100, 20, 700},
        {4, 3e-6, 9e13, 5780, 4000, 3e-9, 900, 6500, 50, 5000},
        {5, 3e-7, 2e17, 27000, 15000, 3e-9, 6000, 31000, 50, 21000},
        {6, 3e-11, 1.4e38, 3.8e8, 3.2e8, 3e-14, 5e7, 4.5e8, 10000, 3.5e8},
    }};
    return ranges;
}

} // namespace blackbody
