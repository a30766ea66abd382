// Statistical mechanics and quantum statistics. Expected values were computed
// separately from the formulas (Python, double precision) unless a comment
// names another source; random runs are checked statistically with a fixed seed.
#include "common/Binning.h"
#include "common/Random.h"
#include "statistics/uQMSMQSModel.h"
#include "support/StopWhileGoing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <numeric>
#include <thread>

using namespace smqs;

namespace {

double mean(const std::vector<double>& v) { return std::accumulate(v.begin(), v.end(), 0.0) / double(v.size()); }

int sum(const std::vector<int>& v) { return std::accumulate(v.begin(), v.end(), 0); }

} // namespace

TEST(SMQSModel, BoltzmannFactorAtTheDefaults) {
    // Gaps as their 7-digit joule texts hold them (0.1 eV and 1 eV), 1 K … 3000 K
    // in 10000 steps: the last temperature is 1.001 + 9999 × 0.2999 = 2999.7011 K.
    Curve a, b;
    ASSERT_TRUE(boltzmannFactorCurves(1.602177e-20, 1.602177e-19, kBoltzmannDefault, 1, 3000, 10000, a, b));
    ASSERT_EQ(a.size(), 10000);
    ASSERT_EQ(b.size(), 10000);
    EXPECT_NEAR(a.x.front(), 1.001, 1e-12);
    EXPECT_NEAR(a.x.back(), 2999.7011, 1e-6);
    EXPECT_NEAR(a.y.back(), 0.67918896, 1e-7);
    EXPECT_NEAR(b.y.back(), 0.020888447, 1e-8);
    EXPECT_EQ(a.y.front(), 0.0); // exp(−1160) underflows
}

TEST(SMQSModel, BoltzmannFactorRangeRules) {
    Curve a, b;
    // Tmin raised to 1 by the caller is not below a maximum of 0.5: refused.
    EXPECT_FALSE(boltzmannFactorCurves(1e-20, 1e-19, kBoltzmannDefault, 1, 0.5, 10, a, b));
    EXPECT_EQ(a.size(), 0);
    EXPECT_FALSE(boltzmannFactorCurves(1e-20, 1e-19, kBoltzmannDefault, 1, NAN, 10, a, b));
    // 2999 … 3000 in 10 steps: ten points from 2999.001 by 0.1.
    ASSERT_TRUE(boltzmannFactorCurves(1e-20, 1e-19, kBoltzmannDefault, 2999, 3000, 10, a, b));
    ASSERT_EQ(a.size(), 10);
    EXPECT_NEAR(a.x[9], 2999.901, 1e-9);
    // A hundredfold constant: the curve reaches at T/100 what it reached at T.
    Curve c, d;
    ASSERT_TRUE(boltzmannFactorCurves(1e-20, 1e-19, 100 * kBoltzmannDefault, 2999, 3000, 10, c, d));
    EXPECT_NEAR(c.y[0], std::exp(-1e-20 / (kBoltzmannDefault * 299900.1)), 1e-15);
}

TEST(SMQSModel, AtmosphereFollowsTheBarometricLaw) {
    // Nitrogen at 293.15 K and g = 9.8: H = kB·T/(m·g) = 8881.66 m. The
    // heights of an isothermal atmosphere are exponential with mean H. With a
    // 5000 m step the chain's integrated autocorrelation time is below 50
    // iterations, so the standard error of the mean over 2·10⁶ heights is
    // under 0.45 %; 2 % is more than 4 σ.
    EXPECT_NEAR(scaleHeight(4.65e-26, 9.8, 293.15), 8881.66, 0.01);
    const AtmosphereInput nitrogen{4.65e-26, 9.8, 293.15, 5000, 5000, 2000000, 30};
    rng::Stream stream(11), same(11);
    const AtmosphereRun run = sampleAtmosphere(nitrogen, stream);
    const std::vector<double> heights = atmosphereHeights(nitrogen, same);
    ASSERT_EQ(heights.size(), 2000000u);
    EXPECT_NEAR(mean(heights), 8881.66, 0.02 * 8881.66);
    // The run keeps the chain's heights binned and nothing per step.
    EXPECT_EQ(run.minimum, *std::min_element(heights.begin(), heights.end()));
    EXPECT_EQ(run.maximum, *std::max_element(heights.begin(), heights.end()));
    std::vector<int> counts(31, 0);
    binning::countInto(counts, heights, 0.0, run.binWidth, binning::Overflow::Clamp);
    EXPECT_EQ(run.counts, counts);
    EXPECT_EQ(sum(run.counts), 2000000);
    EXPECT_GE(run.minimum, 0.0);
    EXPECT_LT(run.minimum, 10.0); // the walk reaches the ground
    EXPECT_DOUBLE_EQ(run.binWidth, (run.maximum - run.minimum) / 29);
    // The minimum starts at +∞: a walk that never comes down to 5000 m must
    // not report 5000 m as its minimum.
    stream = rng::Stream(12);
    const AtmosphereRun high = sampleAtmosphere({4.65e-26, 0, 293.15, 1, 8000, 2, 30}, stream);
    EXPECT_GT(high.minimum, 7998.0);
}

TEST(SMQSModel, AtmosphereEdgeRuns) {
    rng::Stream stream(3);
    // Initial height 0: proposals below ground are refused, the walk stays up.
    for (double h : atmosphereHeights({4.65e-26, 9.8, 293.15, 5000, 0, 10000, 30}, stream))
        ASSERT_GE(h, 0.0);
    // No gravity: H is infinite, the theory flat, nothing is NaN.
    const AtmosphereRun free = sampleAtmosphere({4.65e-26, 0, 293.15, 5000, 5000, 10000, 30}, stream);
    const HistogramPlot flat = atmospherePlot(free, 0, DistributionType::Frequency);
    for (double y : flat.curve.y)
        EXPECT_DOUBLE_EQ(y, 10000.0 / 31);
    // A step of 0 m keeps every height equal: w = 0, all counted in bin 0.
    const AtmosphereRun still = sampleAtmosphere({4.65e-26, 9.8, 293.15, 0, 5000, 100, 30}, stream);
    EXPECT_EQ(still.binWidth, 0.0);
    EXPECT_EQ(still.counts[0], 100);
    for (DistributionType t : {DistributionType::Frequency, DistributionType::CumulativeFrequency,
                               DistributionType::Probability, DistributionType::CumulativeProbability}) {
        const HistogramPlot p = atmospherePlot(still, 9.8, t);
        EXPECT_EQ(p.bars.size(), 31);
        EXPECT_LE(p.curve.size(), kMaxCurvePoints);
    }
}

TEST(SMQSModel, AtmosphereDistributionForms) {
    rng::Stream stream(5);
    const AtmosphereRun run = sampleAtmosphere({4.65e-26, 9.8, 293.15, 5000, 5000, 100000, 30}, stream);
    const HistogramPlot freq = atmospherePlot(run, 9.8, DistributionType::Frequency);
    const HistogramPlot cumf = atmospherePlot(run, 9.8, DistributionType::CumulativeFrequency);
    const HistogramPlot prob = atmospherePlot(run, 9.8, DistributionType::Probability);
    const HistogramPlot cump = atmospherePlot(run, 9.8, DistributionType::CumulativeProbability);
    const double w = run.binWidth;
    EXPECT_DOUBLE_EQ(freq.bars.x[0], w / 2);
    EXPECT_DOUBLE_EQ(freq.bars.x[30], w / 2 + 30 * w);
    const int largest = *std::max_element(run.counts.begin(), run.counts.end());
    EXPECT_EQ(freq.axisMaximum, std::nearbyint(largest * 1.1));
    EXPECT_EQ(cumf.axisMaximum, 110000);
    EXPECT_DOUBLE_EQ(cumf.bars.y[30], 100000);
    EXPECT_NEAR(cump.curve.y[30], 1.0, 1e-12); // the normalised theory sums to 1
    EXPECT_DOUBLE_EQ(cump.axisMaximum, 1.1);
    EXPECT_DOUBLE_EQ(prob.bars.y[3], run.counts[3] / 100000.0);
    // The probability curve starts at the first bar and runs to round(max/w).
    EXPECT_DOUBLE_EQ(prob.curve.y[0], prob.bars.y[0] * std::exp(-4.65e-26 * 9.8 * (w / 2) / (293.15 * 1.380649e-23)));
    EXPECT_EQ(prob.curve.size(), int(std::nearbyint(run.maximum / w)) + 1);
    // Frequency theory: the barometric law normalised to N over the centres.
    const double total = std::accumulate(freq.curve.y.begin(), freq.curve.y.end(), 0.0);
    EXPECT_NEAR(total, 100000, 1e-6);
}

TEST(SMQSModel, SpeedReadoutsOfHydrogenAndOxygen) {
    // kT = 1.380649e-23 × 293 J; v_p = √(2kT/m), v_mean = √(8kT/(πm)), v_rms = √(3kT/m).
    const SpeedReadouts h2 = speedReadouts(3.32e-27, kBoltzmannDefault * 293);
    EXPECT_NEAR(h2.mostProbable, 1561.06651, 1e-4);
    EXPECT_NEAR(h2.mean, 1761.47493, 1e-4);
    EXPECT_NEAR(h2.rms, 1911.90821, 1e-4);
    EXPECT_NEAR(speedReadouts(5.31e-26, kBoltzmannDefault * 293).mostProbable, 390.34012, 1e-4);
    // The density integrates to 1 and peaks at v_p.
    double integral = 0;
    for (int i = 0; i < 20000; ++i)
        integral += maxwellSpeedDensity((i + 0.5), 3.32e-27, kBoltzmannDefault * 293);
    EXPECT_NEAR(integral, 1.0, 1e-6);
    const double kT = kBoltzmannDefault * 293;
    EXPECT_GT(maxwellSpeedDensity(1561.07, 3.32e-27, kT), maxwellSpeedDensity(1550, 3.32e-27, kT));
    EXPECT_GT(maxwellSpeedDensity(1561.07, 3.32e-27, kT), maxwellSpeedDensity(1570, 3.32e-27, kT));
}

TEST(SMQSModel, GasSamplerReachesTheMaxwellDistribution) {
    // Hydrogen at 293 K from rest with the automatic step 781 m/s: the mean
    // speed of 10⁶ recorded speeds lies within 1 % of √(8kT/(πm)) = 1761.47 m/s
    // (the chain decorrelates within about 20 iterations: σ ≈ 0.2 %).
    const GasInput hydrogen{3.32e-27, kBoltzmannDefault * 293, 781, 0, 0, 0, 1000000, 30};
    rng::Stream stream(20261212), same(20261212);
    const GasRun run = sampleGas(hydrogen, stream);
    const std::vector<double> speeds = gasSpeeds(hydrogen, same);
    EXPECT_NEAR(mean(speeds), 1761.47, 0.01 * 1761.47);
    // The run keeps the chain's speeds binned and nothing per step.
    EXPECT_EQ(run.largest, *std::max_element(speeds.begin(), speeds.end()));
    std::vector<int> counts(30, 0);
    binning::countInto(counts, speeds, 0.0, run.binWidth, binning::Overflow::Clamp);
    counts.push_back(0);
    EXPECT_EQ(run.counts, counts);
    EXPECT_EQ(sum(run.counts), 1000000);
    EXPECT_EQ(run.counts[30], 0); // the last entry is never used
    EXPECT_DOUBLE_EQ(run.binWidth, run.largest / 29);
    // <v²> = 3kT/m for the Maxwell distribution.
    double v2 = 0;
    for (double v : speeds)
        v2 += v * v;
    EXPECT_NEAR(std::sqrt(v2 / 1e6), 1911.91, 0.015 * 1911.91);
}

namespace {

/// A gas chain written as one plain loop, one step after another: three
/// uniform offsets of at most `step` per component, accepted when
/// v'² − v² ≤ (2kT/m)·(−ln u₄). The program splits the chain's work among
/// cores; the speeds it bins must still be these, in this order.
std::vector<double> plainGasChain(const GasInput& in, rng::Stream& stream) {
    auto finite = [](double v) { return std::isfinite(v) ? v : 0.0; };
    double vx = finite(in.vx), vy = finite(in.vy), vz = finite(in.vz);
    if (!std::isfinite(vx * vx + vy * vy + vz * vz)) vx = vy = vz = 0;
    double squared = vx * vx + vy * vy + vz * vz, speed = std::sqrt(squared);
    const double s = finite(in.step), spread = 2 * in.kT / in.mass;
    std::vector<double> speeds;
    for (int i = 0; i < in.iterations; ++i) {
        const double px = vx + s * (2.0 * stream.uniform() - 1.0);
        const double py = vy + s * (2.0 * stream.uniform() - 1.0);
        const double pz = vz + s * (2.0 * stream.uniform() - 1.0);
        const double limit = spread * -std::log(stream.uniform());
        const double proposed = px * px + py * py + pz * pz;
        if (proposed - squared <= limit) {
            vx = px, vy = py, vz = pz, squared = proposed, speed = std::sqrt(proposed);
        }
        speeds.push_back(speed);
    }
    return speeds;
}

} // namespace

TEST(SMQSModel, GasChainGivesThePlainChainsSpeedsInOrder) {
    // Chains over several batches of work, the last one short, and the edges:
    // a start of its own, no step, a start whose square overflows, one step.
    const double kT = kBoltzmannDefault * 293;
    const GasInput cases[] = {
        {3.32e-27, kT, 781, 0, 0, 0, 100003, 30},
        {5.31e-26, kT, 195, 300, -200, 50, 70001, 45},
        {3.32e-27, kT, 0, 1200, 0, 0, 5000, 30},
        {3.32e-27, kT, 781, 2e154, 0, 0, 40000, 30},
        {3.32e-27, kBoltzmannDefault * 1e8, 2.6e6, 0, 0, 0, 1, 200},
    };
    for (const GasInput& in : cases) {
        SCOPED_TRACE(in.vx);
        for (const bool sequential : {false, true}) {
            rng::Stream plainStream(41), stream(41), binned(41);
            const std::vector<double> expected = plainGasChain(in, plainStream);
            EXPECT_EQ(gasSpeeds(in, stream), expected);
            // The run bins exactly these speeds and leaves the stream where the plain chain did.
            parallel::Progress progress;
            const GasRun run = sampleGas(in, binned, {0, &progress, sequential});
            EXPECT_EQ(binned, plainStream);
            EXPECT_EQ(run.largest, *std::max_element(expected.begin(), expected.end()));
            std::vector<int> counts(static_cast<std::size_t>(in.bins), 0);
            binning::countInto(counts, expected, 0.0, run.binWidth, binning::Overflow::Clamp);
            counts.push_back(0); // the entry past the last bin, never used
            EXPECT_EQ(run.counts, counts);
            EXPECT_EQ(progress.done.load(), in.iterations);
        }
    }
}

TEST(SMQSModel, GasSamplerGuards) {
    rng::Stream stream(2);
    // Step 0 at rest: every speed 0, w = 0, all in bin 0.
    const GasRun still = sampleGas({3.32e-27, kBoltzmannDefault * 293, 0, 0, 0, 0, 1000, 30}, stream);
    EXPECT_EQ(still.counts[0], 1000);
    EXPECT_EQ(still.binWidth, 0.0);
    // Infinite start velocity or step: taken as 0, no infinite speed recorded.
    for (double v : gasSpeeds({3.32e-27, kBoltzmannDefault * 293, INFINITY, INFINITY, NAN, 0, 1000, 30}, stream))
        ASSERT_TRUE(std::isfinite(v));
    // Finite components whose squares overflow (2e154² > 1.8e308): from rest too.
    const GasInput fast{3.32e-27, kBoltzmannDefault * 293, 781, 2e154, 0, 0, 1000, 30};
    rng::Stream same = stream;
    for (double v : gasSpeeds(fast, same))
        ASSERT_TRUE(std::isfinite(v));
    const GasRun huge = sampleGas(fast, stream);
    EXPECT_TRUE(std::isfinite(huge.binWidth));
    // A light gas at 10⁸ K spans millions of m/s: the probability curve stays bounded.
    const GasRun hot = sampleGas({1e-28, kBoltzmannDefault * 1e8, 2.6e6, 0, 0, 0, 20000, 200}, stream);
    const HistogramPlot p = speedPlot(hot, DistributionType::Probability);
    EXPECT_LE(p.curve.size(), kMaxCurvePoints);
    EXPECT_NEAR(p.curve.x.back(), std::nearbyint(200 * hot.binWidth), 1.0);
}

TEST(SMQSModel, SpeedPlotForms) {
    rng::Stream stream(9);
    const GasRun run = sampleGas({3.32e-27, kBoltzmannDefault * 293, 781, 0, 0, 0, 50000, 30}, stream);
    const double w = run.binWidth;
    const HistogramPlot freq = speedPlot(run, DistributionType::Frequency);
    ASSERT_EQ(freq.bars.size(), 30);
    ASSERT_EQ(freq.curve.size(), 1001);
    EXPECT_DOUBLE_EQ(freq.curve.x[1000], 30 * w);
    EXPECT_DOUBLE_EQ(freq.curve.y[500], w * 50000 * maxwellSpeedDensity(15 * w, 3.32e-27, kBoltzmannDefault * 293));
    EXPECT_EQ(speedPlot(run, DistributionType::CumulativeFrequency).curve.size(), 0);
    EXPECT_DOUBLE_EQ(speedPlot(run, DistributionType::CumulativeProbability).bars.y[29], 1.0);
    const HistogramPlot prob = speedPlot(run, DistributionType::Probability);
    EXPECT_EQ(prob.curve.size(), int(std::nearbyint(30 * w)) + 1);
    EXPECT_DOUBLE_EQ(prob.curve.x[7], 7.0);
}

TEST(SMQSModel, FermiValuesOfCaesiumAndPotassium40) {
    // Caesium, E_F = 1.59 eV: T_F = 18451 K, v_F = 747.87 km/s; μ at 300 K,
    // 5000 K and t = 0.4 (7380 K) by E_F(1 − π²/12·t²).
    EXPECT_NEAR(fermiTemperature(1.59, kBoltzmannDefault), 18451.1837, 1e-3);
    EXPECT_NEAR(fermiVelocity(1.59, kElectronMass), 747866.807, 1e-2);
    const double tf = fermiTemperature(1.59, kBoltzmannDefault);
    EXPECT_NEAR(fermiChemicalPotential(300 / tf, 1.59), 1.58965429, 1e-8);
    EXPECT_NEAR(fermiChemicalPotential(5000 / tf, 1.59), 1.49396995, 1e-8);
    EXPECT_NEAR(fermiChemicalPotential(0.4, 1.59), 1.38076439, 1e-8);
    // K-40: T_F ≈ 1.39e-4 K, so at 2e-4 K μ is negative: −8.3584e-9 eV = −0.6965 E_F.
    const double tk = fermiTemperature(1.2e-8, kBoltzmannDefault);
    EXPECT_NEAR(tk, 1.39254e-4, 1e-9);
    EXPECT_NEAR(fermiChemicalPotential(2e-4 / tk, 1.2e-8), -8.35837e-9, 1e-13);
    // Above t = 0.5 the screen keeps μ at t = 0.5: 1 − 0.82246703/4 = 0.79438 E_F.
    EXPECT_NEAR(fermiChemicalPotential(0.5, 1.0), 0.79438324, 1e-8);
}

TEST(SMQSModel, FermiDiracCurves) {
    const Curve step = fermiDiracCurve(0, 0.3); // t = 0: the step at x = 1 whatever μ
    ASSERT_EQ(step.size(), 1001);
    EXPECT_EQ(step.y[500], 1.0);
    EXPECT_EQ(step.y[501], 0.0);
    const Curve warm = fermiDiracCurve(0.1, 0.9);
    EXPECT_DOUBLE_EQ(warm.y[450], 0.5); // f = 1/2 at x = μ/E_F = 0.9
    EXPECT_NEAR(warm.y[0], 1 / (std::exp(-9.0) + 1), 1e-15);
    const Curve cold = fermiDiracCurve(1e-6, 1.0); // |z| > 700 clamps, no overflow
    EXPECT_EQ(cold.y[0], 1.0);
    EXPECT_EQ(cold.y[1000], 0.0);
}

TEST(SMQSModel, BoseChemicalPotentials) {
    struct Case {
        double t, tc, mu;
        bool helium;
    } cases[] = {
        {100, 200, -0.1, false},        {200, 200, -0.1, false},       {300, 200, -281.598047, false},
        {600, 200, -701.327929, false}, {1.5, 2.17, -0.001, true},     {2.17, 2.17, -0.001, true},
        {3, 2.17, -1.845916345, true},  {6, 2.17, -6.065162980, true},
    };
    for (const Case& c : cases) {
        const double mu = c.helium ? boseChemicalPotentialHelium(c.t, c.tc) : boseChemicalPotentialRubidium(c.t, c.tc);
        EXPECT_NEAR(mu, c.mu, 1e-6) << c.t;
    }
}

TEST(SMQSModel, BoseAndPhotonCurves) {
    // Rubidium at 100 nK, μ = −0.1: x = 0 gives 1/(e^0.001 − 1) ≈ 999.5, capped at 5.
    const Curve rb = boseOccupancyCurve(100, -0.1, 600, 5);
    ASSERT_EQ(rb.size(), 1001);
    EXPECT_EQ(rb.y[0], 5.0);
    EXPECT_NEAR(rb.y[1000], 1 / (std::exp(600.1 / 100) - 1), 1e-15);
    const double kBeV = kBoltzmannDefault * kJouleToEV;
    // Planck mode: the axis ends at 1.1 × the 5800 K peak, 0.19522 (peak near 1.410 eV).
    EXPECT_NEAR(planckCap(kBeV), 0.195219181, 1e-8);
    const Curve sun = planckCurve(kBeV, 5800, 4, planckCap(kBeV));
    const auto peak = std::max_element(sun.y.begin(), sun.y.end()) - sun.y.begin();
    EXPECT_NEAR(sun.x[static_cast<std::size_t>(peak)], 1.410, 0.004);
    EXPECT_EQ(sun.y[0], 0.0);
    const Curve photons = photonOccupancyCurve(kBeV, 300, 4, 5);
    EXPECT_EQ(photons.y[0], 5.0);
    EXPECT_NEAR(photons.y[250], 1 / (std::exp(1.0 / (kBeV * 300)) - 1), 1e-30);
}

TEST(SMQSModel, QuantumVersusClassicalPoints) {
    // x accumulates from −4 by 0.008 while x < 4: 1000 points, the last at
    // 3.992; Bose-Einstein from the first x ≥ 0, which is 3.4972e-15, not 0.
    Curve fd, mb, be;
    quantumVersusClassical(fd, mb, be);
    EXPECT_EQ(fd.size(), 1000);
    EXPECT_EQ(mb.size(), 1000);
    EXPECT_EQ(be.size(), 500);
    EXPECT_NEAR(fd.x.back(), 3.992, 1e-12);
    EXPECT_NEAR(be.x.front(), 3.497202527569243e-15, 1e-27);
    EXPECT_NEAR(be.y.front(), 2.81474976710656e14, 1e3);
    EXPECT_NEAR(mb.y.front(), std::exp(4.0), 1e-12);
}

namespace {

ChainsInput setUpChains() {
    // The screen's set-up: nitrogen's heights, hydrogen and oxygen at 293 K.
    ChainsInput in;
    in.atmosphere = AtmosphereInput{4.65e-26, 9.8, 293.15, 5000, 5000, 300000, 30};
    in.gases.push_back({3.32e-27, kBoltzmannDefault * 293, 781, 0, 0, 0, 200000, 30});
    in.gases.push_back({5.31e-26, kBoltzmannDefault * 293, 195, 0, 0, 0, 250000, 30});
    return in;
}

} // namespace

TEST(SMQSModel, ParallelChainsEqualTheChainsRunOneAfterAnother) {
    const ChainsInput in = setUpChains();
    parallel::Progress parallelProgress, sequentialProgress;
    const ChainsRun spread = runChains(in, {77, &parallelProgress});
    const ChainsRun sequential = runChains(in, {77, &sequentialProgress, true});
    ASSERT_TRUE(spread.atmosphere && sequential.atmosphere);
    ASSERT_EQ(spread.gases.size(), 2u);
    EXPECT_FALSE(spread.cancelled);
    EXPECT_EQ(spread.atmosphere->counts, sequential.atmosphere->counts);
    EXPECT_EQ(spread.atmosphere->maximum, sequential.atmosphere->maximum);
    for (std::size_t g = 0; g < 2; ++g) {
        EXPECT_EQ(spread.gases[g].counts, sequential.gases[g].counts) << g;
        EXPECT_EQ(spread.gases[g].largest, sequential.gases[g].largest) << g;
    }
    // Chain c draws from stream c of the seed: the atmosphere first, then the gases.
    std::vector<rng::Stream> streams = rng::streams(77, 3);
    const AtmosphereRun atmosphere = sampleAtmosphere(*in.atmosphere, streams[0]);
    EXPECT_EQ(atmosphere.counts, spread.atmosphere->counts);
    EXPECT_EQ(atmosphere.minimum, spread.atmosphere->minimum);
    const GasRun oxygen = sampleGas(in.gases[1], streams[2]);
    EXPECT_EQ(oxygen.counts, spread.gases[1].counts);
    EXPECT_EQ(oxygen.largest, spread.gases[1].largest);
    // Progress counts every step of every chain.
    EXPECT_EQ(parallelProgress.total.load(), 750000);
    EXPECT_EQ(parallelProgress.done.load(), 750000);
    EXPECT_EQ(sequentialProgress.done.load(), 750000);
    // Another seed, another run.
    parallel::Progress other;
    EXPECT_NE(runChains(in, {78, &other}).gases[0].largest, spread.gases[0].largest);
}

TEST(SMQSModel, ACancelledRunStopsEarly) {
    // Chains of 10⁷ steps take a quarter of a second or more each. Each
    // chain sees the flag after the batches it has under way (tens of
    // thousands of steps), so the three together take less than a
    // hundredth of the run's 3·10⁷ steps after the stop.
    ChainsInput in;
    in.atmosphere = AtmosphereInput{4.65e-26, 9.8, 293.15, 5000, 5000, 10000000, 30};
    in.gases.assign(2, GasInput{3.32e-27, kBoltzmannDefault * 293, 781, 0, 0, 0, 10000000, 30});
    parallel::Progress progress;
    ChainsRun run;
    const StoppedRun stopped = stopWhileGoing(
        progress,
        [&] {
            run = runChains(in, {5, &progress});
        },
        [&] { return progress.done.load(); });
    ASSERT_TRUE(stopped.wasGoing);
    EXPECT_TRUE(run.cancelled);
    EXPECT_LT(progress.done.load(), progress.total.load());
    EXPECT_LE(stopped.afterStop(), progress.total.load() / 100);
}

TEST(SMQSModel, GasAcceptanceRateMatchesTheMetropolisRule) {
    // Hydrogen at 293 K with steps of v_p/2 = 781 m/s from rest. The rate of
    // accepted moves of a long chain in equilibrium is E[min(1, e^(−ΔE/kT))]
    // over a Maxwell state and the uniform proposal: 0.73545 ± 0.0002 by
    // Monte Carlo in Python (2·10⁶ independent pairs). Batch means of a
    // Python chain of 10⁶ steps give σ = 0.0005 for the chain's rate, so
    // 0.0025 is 5 σ; a wrong sign or factor in the test moves it much further.
    rng::Stream stream(31);
    const std::vector<double> speeds =
        gasSpeeds({3.32e-27, kBoltzmannDefault * 293, 781, 0, 0, 0, 1000000, 30}, stream);
    int moves = 0;
    for (std::size_t i = 1; i < speeds.size(); ++i)
        moves += speeds[i] != speeds[i - 1];
    EXPECT_NEAR(moves / 1e6, 0.73545, 0.0025);
}
