/*
 * Builds the theory curves and histogram plots of the statistical-mechanics screen: Boltzmann
 * factors over a temperature range, barometric and Maxwell speed curves laid over the binned
 * atmosphere and gas runs, and Fermi-Dirac, Bose-Einstein, photon and Planck occupancy curves.
 * Each function stands alone and returns fresh curves. The two plot builders take a run's counts
 * and bin width, turn the counts into bars for the chosen histogram form, and scale their theory
 * curve to that form. Most occupancy curves take 1001 evenly spaced points and cap values that
 * grow without bound near zero energy.
 */
#include "statistics/uQMSMQSModel.h"

#include "common/Binning.h"
#include "common/VectorState.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <span>

namespace smqs {

using binning::HistogramForm;

namespace {

/// Rounds halves to even, as the read-outs and axis limits of this screen do.
double roundHalfEven(double v) { return std::nearbyint(v); }

} // namespace

// Returns false, with both curves emptied, when the range is empty, reversed or not finite, or
// steps is below 1.
bool boltzmannFactorCurves(double gap1J, double gap2J, double kB, double tMin, double tMax, int steps, Curve& first,
                           Curve& second) {
    first = {};
    second = {};
    if (!(tMin < tMax) || !std::isfinite(tMin) || !std::isfinite(tMax) || steps < 1) return false;
    cpu::clearUpperVectorState();
    const double delta = (tMax - tMin) / steps;
    // The running sum may fall a hair short of Tmax after `steps` additions;
    // the bound keeps a pathological step from looping longer than that.
    const int maxPoints = steps + 2;
    first.x.reserve(static_cast<std::size_t>(maxPoints));
    first.y.reserve(static_cast<std::size_t>(maxPoints));
    second.x.reserve(static_cast<std::size_t>(maxPoints));
    second.y.reserve(static_cast<std::size_t>(maxPoints));
    // t starts 0.001 above tMin, so tMin = 0 gives no zero kB·t; tMin = 0, tMax = 10, steps = 10
    // gives t = 0.001, 1.001, …, 9.001, ten points, because 10.001 exceeds tMax.
    double t = tMin + 0.001;
    for (int i = 0; i < maxPoints && t <= tMax; ++i) {
        first.add(t, std::exp(-gap1J / (kB * t)));
        second.add(t, std::exp(-gap2J / (kB * t)));
        t += delta;
    }
    return true;
}

// With zero mass or gravity and a positive temperature this is +∞, which the atmosphere chain
// reads as no pull towards the ground.
double scaleHeight(double mass, double gravity, double temperature) {
    return temperature * kBoltzmannDefault / (mass * gravity);
}

// A relative density, 1 at y = 0 and not normalised: the plots divide by the sum over the bin
// centres.
double barometricDensity(const AtmosphereRun& run, double gravity, double y) {
    const double kT = run.temperature * kBoltzmannDefault;
    return std::exp(-run.mass * gravity * y / kT);
}

HistogramPlot atmospherePlot(const AtmosphereRun& run, double gravity, HistogramForm form) {
    cpu::clearUpperVectorState();
    HistogramPlot plot;
    const int n = run.bins;
    const double w = run.binWidth;
    const double total = run.iterations;
    // Bin i spans [i·w, (i + 1)·w) from 0, the same origin the chain's binning uses, so its centre
    // is w/2 + i·w.
    auto centre = [w](int i) { return w / 2 + i * w; };

    // The density summed over all n + 1 centres turns each centre's density into a share of the
    // whole; a zero or NaN sum becomes 1 so the division stays finite.
    double s = 0;
    for (int i = 0; i <= n; ++i)
        s += barometricDensity(run, gravity, centre(i));
    if (!(s > 0)) s = 1;

    const std::vector<double> heights = binning::barHeights(run.counts, form, total);
    for (int i = 0; i <= n; ++i)
        plot.bars.add(centre(i), heights[static_cast<std::size_t>(i)]);
    // Counts filled by sampleAtmosphere hold bins + 1 ≥ 3 entries, so max_element has something to
    // return.
    const int largest = *std::max_element(run.counts.begin(), run.counts.end());
    double theorySum = 0;
    switch (form) {
    case HistogramForm::Frequency:
        for (int i = 0; i <= n; ++i)
            plot.curve.add(centre(i), barometricDensity(run, gravity, centre(i)) / s * total);
        plot.axisMaximum = roundHalfEven(largest * 1.1);
        break;
    case HistogramForm::CumulativeFrequency:
        for (int i = 0; i <= n; ++i) {
            theorySum += barometricDensity(run, gravity, centre(i)) / s;
            plot.curve.add(centre(i), total * theorySum);
        }
        plot.axisMaximum = roundHalfEven(total * 1.1);
        break;
    case HistogramForm::Probability: {
        // The curve runs to the highest bin that holds data; the bound keeps
        // a near-zero bin width from asking for millions of points.
        const double reach = run.maximum / w;
        const int last = std::isfinite(reach) && reach >= 0
                             ? static_cast<int>(std::min(roundHalfEven(reach), double(kMaxCurvePoints - 1)))
                             : 0;
        // The probability curve is anchored to bin 0's measured share, not normalised by s, so it
        // starts almost at the first bar: its centre density exp(−mg·w/2 / kT) is close to 1. With
        // maximum 1000 and w 10, reach is 100 and the curve has 101 points.
        const double anchor = run.counts[0] / total;
        for (int i = 0; i <= last; ++i)
            plot.curve.add(centre(i), anchor * barometricDensity(run, gravity, centre(i)));
        plot.axisMaximum = largest / total * 1.1;
        break;
    }
    case HistogramForm::CumulativeProbability:
        for (int i = 0; i <= n; ++i) {
            theorySum += barometricDensity(run, gravity, centre(i)) / s;
            plot.curve.add(centre(i), theorySum);
        }
        plot.axisMaximum = 1.1;
        break;
    }
    return plot;
}

SpeedReadouts speedReadouts(double mass, double kT) {
    // In order: the most probable speed √(2kT/m), the mean √(8kT/(πm)) and the root-mean-square
    // √(3kT/m).
    return {std::sqrt(2 * kT / mass), std::sqrt(8 * kT / (std::numbers::pi * mass)), std::sqrt(3 * kT / mass)};
}

double maxwellSpeedDensity(double v, double mass, double kT) {
    const double a = mass / (2 * kT);
    // The Maxwell–Boltzmann speed density 4/√π · a^{3/2} · v² · e^{−a v²}, which integrates to 1
    // over v ≥ 0.
    return 4 / std::sqrt(std::numbers::pi) * std::pow(a, 1.5) * v * v * std::exp(-a * v * v);
}

HistogramPlot speedPlot(const GasRun& run, HistogramForm form) {
    cpu::clearUpperVectorState();
    HistogramPlot plot;
    const int n = run.bins;
    const double w = run.binWidth;
    const double total = run.iterations;
    auto density = [&run](double v) {
        const double d = maxwellSpeedDensity(v, run.mass, run.kT);
        // A zero or negative kT gives an infinite or NaN density, which is drawn as 0.
        return std::isfinite(d) && d >= 0 ? d : 0.0;
    };
    // Bin n of the counts is never used: the largest speed falls in bin n − 1.
    const std::vector<double> heights =
        binning::barHeights(std::span<const int>(run.counts).first(static_cast<std::size_t>(n)), form, total);
    for (int i = 0; i < n; ++i)
        plot.bars.add(w / 2 + i * w, heights[static_cast<std::size_t>(i)]);
    // With w = largest/(n − 1), span = largest · n/(n − 1), one bin past the largest speed; the
    // frequency curve is the expected count per bin, total · w · density.
    const double span = n * w;
    if (form == HistogramForm::Frequency) {
        for (int j = 0; j <= 1000; ++j) {
            const double v = j * span / 1000;
            plot.curve.add(v, w * total * density(v));
        }
    } else if (form == HistogramForm::Probability && std::isfinite(span)) {
        // One point per m/s, unless that would be more than the bound: a
        // light gas at 10⁸ K spans millions of m/s.
        const double whole = roundHalfEven(span);
        // A span that rounds to 500 gives 501 points one m/s apart; at or above the bound,
        // kMaxCurvePoints points spaced so the last lands on the rounded span.
        const int points = static_cast<int>(std::min(whole, double(kMaxCurvePoints - 1))) + 1;
        const double step = whole < kMaxCurvePoints ? 1.0 : whole / (points - 1);
        for (int j = 0; j < points; ++j)
            plot.curve.add(j * step, w * density(j * step));
    }
    return plot;
}

double fermiChemicalPotential(double t, double fermiEnergyEV) { return fermiEnergyEV * (1 - kSommerfeld * t * t); }

// The energy is divided by kJouleToEV before kB, so it and kB must be in matching units.
double fermiTemperature(double fermiEnergyEV, double kB) { return fermiEnergyEV / kJouleToEV / kB; }

double fermiVelocity(double fermiEnergyEV, double mass) { return std::sqrt(2 * fermiEnergyEV / kJouleToEV / mass); }

Curve fermiDiracCurve(double t, double muOverEF) {
    cpu::clearUpperVectorState();
    Curve c;
    c.x.reserve(1001);
    c.y.reserve(1001);
    for (int i = 0; i <= 1000; ++i) {
        const double x = 0.002 * i;
        double f;
        if (t != 0) {
            const double z = (x - muOverEF) / t;
            // Beyond ±700, exp(z) overflows or adds nothing to 1, so the limits 0 and 1 are taken
            // directly; x runs from 0 to 2 in steps of 0.002.
            f = z > 700 ? 0.0 : z < -700 ? 1.0 : 1 / (std::exp(z) + 1);
        } else {
            // At t = 0 the step sits at x = 1 whatever muOverEF is.
            f = x <= 1 ? 1.0 : 0.0;
        }
        c.add(x, f);
    }
    return c;
}

double boseChemicalPotentialRubidium(double t, double tc) {
    // Both potentials stay below 0 at every temperature, so x − μ is positive from x = 0 and the
    // occupancy's pole is never reached.
    if (t <= tc) return -0.1;
    return -0.1 - 1.2 * t * std::pow(1 - std::pow(tc / t, 3), 0.7);
}

double boseChemicalPotentialHelium(double t, double tc) {
    if (t <= tc) return -0.001;
    return -0.001 - 1.2 * t * std::pow(1 - std::pow(tc / t, 1.5), 0.7);
}

Curve boseOccupancyCurve(double t, double mu, double energyMaximum, double cap) {
    cpu::clearUpperVectorState();
    Curve c;
    for (int i = 0; i <= 1000; ++i) {
        const double x = i / 1000.0 * energyMaximum;
        // Where x − μ ≤ 0 the expression would be infinite or negative, so cap stands in;
        // elsewhere it is held at most cap.
        const double y = x - mu <= 0 ? cap : std::min(1 / (std::exp((x - mu) / t) - 1), cap);
        c.add(x, y);
    }
    return c;
}

Curve photonOccupancyCurve(double kBeV, double t, double energyMaximum, double cap) {
    cpu::clearUpperVectorState();
    Curve c;
    for (int i = 0; i <= 1000; ++i) {
        const double x = i / 1000.0 * energyMaximum;
        // Near x = 0 the occupancy diverges, so the first points take cap.
        const double y = x <= 1e-4 ? cap : std::min(1 / (std::exp(x / (kBeV * t)) - 1), cap);
        c.add(x, y);
    }
    return c;
}

Curve planckCurve(double kBeV, double t, double energyMaximum, double cap) {
    cpu::clearUpperVectorState();
    Curve c;
    for (int i = 0; i <= 1000; ++i) {
        const double x = i / 1000.0 * energyMaximum;
        // x³/(e^{x/kT} − 1) tends to 0 as x does, so tiny x gives 0 instead of 0/0.
        const double y = x <= 1e-5 ? 0.0 : std::min(x * x * x / (std::exp(x / (kBeV * t)) - 1), cap);
        c.add(x, y);
    }
    return c;
}

double planckCap(double kBeV) {
    // The Planck expression at energy ec for temperature 5800, raised by 10%, for use as a cap.
    const double ec = kBeV * 16364.351999999999;
    return ec * ec * ec / (std::exp(ec / (kBeV * 5800)) - 1) * 1.1;
}

void quantumVersusClassical(Curve& fermiDirac, Curve& maxwellBoltzmann, Curve& boseEinstein) {
    fermiDirac = {};
    maxwellBoltzmann = {};
    boseEinstein = {};
    // Steps of 0.008 over [−4, 4); the count bound stops the loop should rounding keep x just
    // under 4.
    const double step = (4.0 - (-4.0)) / 1000;
    // x is accumulated, not computed as −4 + i·step: the first Bose-Einstein
    // point then lies a rounding error above 0 instead of on the pole.
    double x = -4;
    for (int i = 0; i < 1002 && x < 4; ++i) {
        fermiDirac.add(x, 1 / (std::exp(x) + 1));
        maxwellBoltzmann.add(x, 1 / std::exp(x));
        if (x >= 0) boseEinstein.add(x, 1 / (std::exp(x) - 1));
        x += step;
    }
}

} // namespace smqs
