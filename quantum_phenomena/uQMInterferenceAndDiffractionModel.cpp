#include "quantum_phenomena/uQMInterferenceAndDiffractionModel.h"

#include "common/Parallel.h"
#include "common/VectorState.h"

#include <cmath>
#include <cstdint>
#include <numbers>

namespace slits {

namespace {

// Below this |β| the envelope is taken as 1: (sin β / β)² differs from 1 by
// less than β²/3 there, and β = 0 itself would divide 0 by 0.
constexpr double kSmallBeta = 0.001;
// Where sin x vanishes every slit adds in phase (a principal maximum); the
// quotient would be 0/0 there.
constexpr double kSmallSine = 1e-12;

// Both intensities are written as functions of sin θ, so that a sweep takes
// the sine of each angle once for all its curves and still gives exactly
// the values of the single-angle functions.
inline double envelopeOfSine(double sinTheta, double a, double lambda) {
    const double beta = a * std::numbers::pi * sinTheta / lambda;
    if (-kSmallBeta < beta && beta < kSmallBeta) return 1.0;
    const double q = std::sin(beta) / beta;
    return q * q;
}

inline double interferenceOfSine(double sinTheta, double d, double lambda, int n) {
    const double x = d * sinTheta * kTwoPi / (2.0 * lambda);
    const double s2 = std::sin(x);
    if (std::fabs(s2) < kSmallSine) return 1.0;
    const double nd = static_cast<double>(n);
    const double q = std::sin(nd * x) / (nd * s2);
    return q * q;
}

// Every angle's values depend on that angle alone, so the sweep is cut into
// chunks spread over the cores; the result is the same on any number of them.
template <typename Body> void forEachAngle(size_t count, const Body& body) {
    const auto work = static_cast<std::int64_t>(count);
    const int chunks = parallel::chunkCount(work);
    parallel::forChunks(chunks, [&](int chunk) {
        cpu::clearUpperVectorState();
        const auto end = static_cast<size_t>(parallel::chunkBegin(work, chunks, chunk + 1));
        for (auto i = static_cast<size_t>(parallel::chunkBegin(work, chunks, chunk)); i < end; ++i)
            body(i);
    });
}

void prepare(Pattern& out) {
    out.angles = sweepAngles();
    const size_t n = out.angles.size();
    out.envelope.resize(n);
    out.total.resize(n);
    out.second.resize(n);
}

} // namespace

double SingleSlitDiffraction(double theta, double a, double lambda) {
    return envelopeOfSine(std::sin(theta), a, lambda);
}

double MultiSlitInterference(double theta, double d, double lambda, int n) {
    return interferenceOfSine(std::sin(theta), d, lambda, n);
}

std::vector<double> sweepAngles() {
    std::vector<double> angles;
    angles.reserve(kSweepPoints);
    // Summed, not computed as start + i·step: the curves have always been
    // drawn at the summed angles, whose rounding decides the last one.
    for (double theta = kSweepStartDeg; theta < kSweepEndDeg && angles.size() < size_t(kSweepPoints) + 8;
         theta += kAngleStepDeg)
        angles.push_back(theta);
    return angles;
}

void singleSlitPattern(double a, double lambda, double lambda2, Pattern& out) {
    prepare(out);
    out.interference.clear();
    forEachAngle(out.angles.size(), [&](size_t i) {
        const double s = std::sin(out.angles[i] * kDegToRad);
        out.envelope[i] = envelopeOfSine(s, a, lambda);
        out.second[i] = envelopeOfSine(s, a, lambda2);
    });
    out.total = out.envelope;
}

void multiSlitPattern(double a, double d, double lambda, double lambda2, int n, Pattern& out) {
    prepare(out);
    out.interference.resize(out.angles.size());
    forEachAngle(out.angles.size(), [&](size_t i) {
        const double s = std::sin(out.angles[i] * kDegToRad);
        const double e = envelopeOfSine(s, a, lambda);
        const double f = interferenceOfSine(s, d, lambda, n);
        out.envelope[i] = e;
        out.interference[i] = f;
        out.total[i] = e * f;
        out.second[i] = interferenceOfSine(s, d, lambda2, n);
    });
}

Regime regimeOf(double a, double lambda) {
    if (lambda <= a && a <= 10.0 * lambda) return Regime::A;
    if (a > 10.0 * lambda) return Regime::B;
    if (a < lambda && lambda <= 10.0 * a) return Regime::C;
    if (lambda > 10.0 * a) return Regime::D;
    return Regime::None;
}

std::vector<std::string> titleLines(SlitChoice choice, std::string_view countText, double a, double d, double lambda) {
    std::vector<std::string> lines;
    switch (choice) {
    case SlitChoice::One:
        lines.emplace_back("Single slit - No interference due to multiple slits");
        break;
    case SlitChoice::Two:
        lines.emplace_back("2 slits - Interference due to multiple slits ");
        break;
    case SlitChoice::Three:
        lines.emplace_back("3 slits - Interference due to multiple slits");
        break;
    case SlitChoice::Four:
        lines.emplace_back("4 slits - Interference due to multiple slits");
        break;
    case SlitChoice::Custom:
        lines.emplace_back(std::string(countText) + "- slits - Interference due to multiple slits");
        break;
    }

    // Rows A to D; columns: one slit, several slits with d < λ/2, with d ≥ λ/2.
    // The blanks inside the texts are part of them.
    struct Pair {
        const char* condition;
        const char* meaning;
    };
    static const Pair kLines[4][3] = {
        {{"\u03BB  <= a <= 10\u03BB     d = 0", "Weak diffraction"},
         {"\u03BB  <= a <= 10\u03BB     d < \u03BB/2",
          "No interference null points; only a gradual decrease in intensity from the centre."},
         {"\u03BB  <= a <= 10\u03BB     d >= \u03BB/2",
          "Many sharp interference peaks within the narrow central diffraction maximum."}},
        {{" a > 10 * \u03BB     d = 0", "Negligible diffraction"},
         {" a > 10 * \u03BB     d < \u03BB/2",
          "No complete interference minima; the total curve is a single peak, gradually decreasing."},
         {" a > 10 * \u03BB     d >= \u03BB/2",
          "The interference pattern consists of sharp interference peaks with deep minima; the total pattern has a "
          "single peak in the centre and other sharp but small reference peaks."}},
        {{"a < \u03BB  <= 10a     d = 0 ", "Classical diffraction"},
         {"a < \u03BB <= 10a     d < \u03BB/2",
          "No sharp minima; the intensity varies gradually without complete extinction."},
         {"a < \u03BB <= 10a     d >= \u03BB/2",
          "Sharp interference patterns, clearly modulated by the diffraction envelope."}},
        {{"\u03BB  > 10a      d = 0", "Very strong diffraction."},
         {"\u03BB  > 10a     d < \u03BB/2",
          "There are no sharp minima, the overall pattern shows a nearly uniform intensity"},
         {"\u03BB  > 10a     d >= \u03BB/2",
          "There are broad, weak interference patterns within the broad diffraction envelope."}},
    };
    const Regime regime = regimeOf(a, lambda);
    if (regime == Regime::None) return lines;
    const int row = static_cast<int>(regime) - static_cast<int>(Regime::A);
    // d < λ/2 selects the middle column; anything else (also a d that is
    // not a number) the right one.
    const int column = choice == SlitChoice::One ? 0 : (d < lambda / 2.0 ? 1 : 2);
    lines.emplace_back(kLines[row][column].condition);
    lines.emplace_back(kLines[row][column].meaning);
    return lines;
}

double reducedPhase(double phi) {
    const double periods = phi / kTwoPi;
    return kTwoPi * (periods - std::trunc(periods));
}

ChosenAngle chosenAngle(double thetaDeg, double screenDistance, double a, double d, double lambda, int n) {
    ChosenAngle r;
    const double theta = thetaDeg * kDegToRad;
    r.position = screenDistance * std::tan(theta);
    r.envelope = SingleSlitDiffraction(theta, a, lambda);
    if (n == 1) {
        r.interference = 0;
        r.total = r.envelope;
        r.phaseRad = r.phaseDeg = std::nan("");
        r.highestOrder = std::nan("");
        r.firstMinimumDeg = std::asin(lambda / a) * kRadToDeg;
        r.firstMaximumDeg = std::asin(3.0 * lambda / (2.0 * a)) * kRadToDeg;
        return r;
    }
    r.highestOrder = std::floor(d / lambda);
    r.firstMinimumDeg = std::asin(lambda / (static_cast<double>(n) * d)) * kRadToDeg;
    r.firstMaximumDeg = std::asin(lambda / d) * kRadToDeg;
    const double phi = d * kTwoPi * std::sin(theta) / lambda;
    r.phaseRad = reducedPhase(phi);
    r.phaseDeg = r.phaseRad * kRadToDeg;
    r.interference = MultiSlitInterference(theta, d, lambda, n);
    r.total = r.interference * r.envelope;
    return r;
}

} // namespace slits
