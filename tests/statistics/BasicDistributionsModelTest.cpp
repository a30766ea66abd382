// The samplers, theory curves and central-limit experiment of the basic
// distributions. Exact values were computed independently in Python 3 (math
// module) from the formulas named beside them; random runs are checked
// statistically with a fixed seed, every bound 5 standard deviations of the
// quantity tested, so a correct sampler fails with a probability below 1e-6.
#include "common/Random.h"
#include "statistics/uQMBasicDistributionsModel.h"
#include "support/StopWhileGoing.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <functional>
#include <gtest/gtest.h>
#include <limits>
#include <numeric>
#include <thread>

using namespace distributions;
using binning::HistogramForm;

namespace {

long long sum(const std::vector<int>& counts) { return std::accumulate(counts.begin(), counts.end(), 0LL); }

/// Each bin count against its expectation N·p, within 5 binomial SDs.
void expectCountsNear(const std::vector<int>& counts, const std::vector<double>& p, double N) {
    ASSERT_EQ(counts.size(), p.size());
    for (std::size_t i = 0; i < counts.size(); ++i)
        EXPECT_NEAR(counts[i], N * p[i], 5 * std::sqrt(N * p[i] * (1 - p[i])) + 1e-9) << "bin " << i;
}

/// A central-limit input of the given kind and sizes, a at its default 0.
CentralLimitInput centralLimitInput(Underlying kind, int experiments, int samples, int bins, double lambda,
                                    double b = 1) {
    CentralLimitInput in;
    in.kind = kind;
    in.experiments = experiments;
    in.samples = samples;
    in.bins = bins;
    in.b = b;
    in.lambda = lambda;
    return in;
}

const double kNaN = std::numeric_limits<double>::quiet_NaN();
const double kInf = std::numeric_limits<double>::infinity();

} // namespace

TEST(BasicDistributionsModel, DiscreteUniformReadOutsAndEvenCounts) {
    rng::seed(1501);
    const UniformRun run = sampleUniform({1, 10, 100000, true, 0});
    EXPECT_EQ(run.bins, 10);
    EXPECT_DOUBLE_EQ(run.mean, 5.5);
    EXPECT_NEAR(run.sd, 2.8722813232690143, 1e-14); // sqrt((10² − 1)/12)
    expectCountsNear(run.counts, std::vector<double>(10, 0.1), 100000);

    UniformRun fixed = run;
    fixed.counts.back() = 1000;
    const PlotPoints freq = plotUniform(fixed, HistogramForm::Frequency);
    ASSERT_EQ(freq.barX.size(), 10u);
    EXPECT_EQ(freq.barX.front(), 1);
    EXPECT_EQ(freq.barX.back(), 10);
    EXPECT_EQ(freq.barY.back(), 1000);
    EXPECT_DOUBLE_EQ(freq.theoryY[3], 10000); // N/n

    // Cumulative probability: an extra theory point (a − 1, 0) in front.
    const PlotPoints cum = plotUniform(run, HistogramForm::CumulativeProbability);
    ASSERT_EQ(cum.theoryX.size(), 11u);
    EXPECT_EQ(cum.theoryX[0], 0);
    EXPECT_EQ(cum.theoryY[0], 0);
    EXPECT_DOUBLE_EQ(cum.theoryY[10], 1.0);
    EXPECT_DOUBLE_EQ(cum.barY.back(), 1.0);

    // a = 1.5, b = 10: the values 1.5 … 9.5 (n = Trunc(9.5) = 9), mean 5.5, not (a + b)/2 = 5.75.
    const UniformRun half = sampleUniform({1.5, 10, 10, true, 0});
    EXPECT_EQ(half.bins, 9);
    EXPECT_DOUBLE_EQ(half.mean, 5.5);
    EXPECT_DOUBLE_EQ(plotUniform(half, HistogramForm::Frequency).barX.back(), 9.5);

    // n = 1000 (the largest allowed): sqrt((1000² − 1)/12), n² formed in double.
    EXPECT_NEAR(sampleUniform({0, 999, 10, true, 0}).sd, 288.6749902572095, 1e-9);
}

TEST(BasicDistributionsModel, ContinuousUniformBinsAndTheirUpperEdges) {
    rng::seed(1502);
    const UniformRun run = sampleUniform({1, 10, 180000, false, 18});
    EXPECT_DOUBLE_EQ(run.width, 0.5);
    EXPECT_NEAR(run.sd, 2.598076211353316, 1e-14); // 9/sqrt(12)
    expectCountsNear(run.counts, std::vector<double>(18, 1.0 / 18), 180000);
    const PlotPoints p = plotUniform(run, HistogramForm::CumulativeFrequency);
    EXPECT_DOUBLE_EQ(p.barX.front(), 1.5);
    EXPECT_DOUBLE_EQ(p.barX.back(), 10.0);
    EXPECT_DOUBLE_EQ(p.barY.back(), 180000);
    EXPECT_DOUBLE_EQ(p.theoryY[8], 90000); // (i+1)·N/n

    // A tiny interval far from 0: every sample still lands in the table.
    const UniformRun far = sampleUniform({1e15, 1e15 + 1, 5000, false, 7});
    EXPECT_EQ(sum(far.counts), 5000);
}

TEST(BasicDistributionsModel, PoissonTheoryAndSampleMoments) {
    // N·e^(−λ)λᵏ/k! for λ = 2.5, N = 1000: 82.085, 205.2125, 256.5156, 213.763.
    PoissonRun fixed;
    fixed.lambda = 2.5;
    fixed.samples = 1000;
    fixed.counts = {100, 200, 300, 400};
    const PlotPoints freq = plotPoisson(fixed, HistogramForm::Frequency);
    ASSERT_EQ(freq.theoryY.size(), 4u);
    EXPECT_NEAR(freq.theoryY[0], 82.085, 5e-4);
    EXPECT_NEAR(freq.theoryY[1], 205.2125, 5e-4);
    EXPECT_NEAR(freq.theoryY[2], 256.5156, 5e-4);
    EXPECT_NEAR(freq.theoryY[3], 213.763, 5e-4);
    const PlotPoints cum = plotPoisson(fixed, HistogramForm::CumulativeProbability);
    EXPECT_NEAR(cum.theoryY[3], 0.757576, 1e-6); // S(3)
    EXPECT_DOUBLE_EQ(cum.barY[2], 0.6);          // (100+200+300)/1000

    // λᵏ and k! beyond a double: the same value in logarithms,
    // exp(−100 + 170·ln 100 − lgamma(171)).
    double factorial = 1;
    for (int k = 2; k <= 170; ++k)
        factorial *= k;
    EXPECT_NEAR(PoissonProbability(170, factorial, 100) / 5.1258962876182354e-11, 1, 1e-9);
    EXPECT_EQ(PoissonProbability(0, 1, 0), 1.0);

    rng::seed(1503);
    const int N = 200000;
    const PoissonRun run = samplePoisson(2.5, N);
    EXPECT_EQ(sum(run.counts), N);
    EXPECT_GT(run.counts.back(), 0); // cut behind the last non-zero count
    double mean = 0, square = 0;
    for (std::size_t k = 0; k < run.counts.size(); ++k) {
        mean += static_cast<double>(k) * run.counts[k];
        square += static_cast<double>(k * k) * run.counts[k];
    }
    mean /= N;
    const double variance = square / N - mean * mean;
    EXPECT_NEAR(mean, 2.5, 5 * std::sqrt(2.5 / N));
    // Var of the sample variance of a Poisson(λ): (λ + 2λ²)/N.
    EXPECT_NEAR(variance, 2.5, 5 * std::sqrt((2.5 + 2 * 2.5 * 2.5) / N));
    std::vector<double> p;
    double f = 1;
    for (int k = 0; k < 6; ++k) {
        if (k) f *= k;
        p.push_back(std::exp(-2.5) * std::pow(2.5, k) / f);
    }
    expectCountsNear(std::vector<int>(run.counts.begin(), run.counts.begin() + 6), p, N);

    // λ = 0: every sample has no events.
    EXPECT_EQ(samplePoisson(0, 100).counts, std::vector<int>{100});
}

TEST(BasicDistributionsModel, ExponentialLargestSampleInTheLastBinAndTheoryOnTheTwoDecimalMean) {
    rng::seed(1504);
    const int N = 200000;
    const ExponentialRun run = sampleExponential(0.33, N, 20);
    EXPECT_EQ(sum(run.counts), N);
    EXPECT_GT(run.counts.back(), 0);
    EXPECT_DOUBLE_EQ(run.width, run.largest / 20);
    // Bin i holds e^(−i·w/μ) − e^(−(i+1)·w/μ) of the mass (the last bin also the tail beyond).
    std::vector<double> p;
    p.reserve(5);
    for (int i = 0; i < 5; ++i)
        p.push_back(std::exp(-i * run.width / 0.33) - std::exp(-(i + 1) * run.width / 0.33));
    expectCountsNear(std::vector<int>(run.counts.begin(), run.counts.begin() + 5), p, N);

    // Theory with w = 0.1, μ = 0.33 at bin 2: e^(−0.25/0.33)/0.33 = 1.4167665 (Python).
    ExponentialRun fixed;
    fixed.mean = 0.33;
    fixed.samples = 1000;
    fixed.width = 0.1;
    fixed.counts = {1, 2, 3};
    EXPECT_NEAR(ExponentialDensity(fixed, 2), std::exp(-0.25 / 0.33) / 0.33, 1e-15);
    const PlotPoints cum = plotExponential(fixed, HistogramForm::CumulativeFrequency);
    EXPECT_DOUBLE_EQ(cum.barX[2], 0.25);
    EXPECT_NEAR(cum.theoryY[2], 1000 * (1 - std::exp(-0.3 / 0.33)), 1e-9);
}

TEST(BasicDistributionsModel, NormalExtremesLandInTheOuterBins) {
    rng::seed(1505);
    const int N = 100000;
    const NormalRun run = sampleNormal(68, 2.5, N, 20);
    EXPECT_EQ(sum(run.counts), N);
    EXPECT_GT(run.counts.front(), 0);
    EXPECT_GT(run.counts.back(), 0);
    EXPECT_DOUBLE_EQ(run.width, (run.largest - run.smallest) / 19);
    // w·Σφ over the bins is about the probability mass they cover (≈ 1).
    EXPECT_NEAR(plotNormal(run, HistogramForm::CumulativeProbability).theoryY.back(), 1.0, 0.01);
    // The central bins against the normal distribution's mass over [edge, edge + w].
    auto Phi = [](double z) { return 0.5 * std::erfc(-z / std::sqrt(2.0)); };
    for (int i = 8; i <= 11; ++i) {
        const double lo = run.smallest + i * run.width;
        const double p = Phi((lo + run.width - 68) / 2.5) - Phi((lo - 68) / 2.5);
        EXPECT_NEAR(run.counts[static_cast<std::size_t>(i)], N * p, 5 * std::sqrt(N * p * (1 - p))) << i;
    }
    // A mean beyond 1e9: the extremes follow the samples.
    const NormalRun high = sampleNormal(1e12, 1e3, 1000, 10);
    EXPECT_GT(high.smallest, 1e12 - 1e4);
    EXPECT_EQ(sum(high.counts), 1000);
    // One sample: width 0, the sample in bin 0.
    const NormalRun one = sampleNormal(5, 1, 1, 10);
    EXPECT_EQ(one.width, 0);
    EXPECT_EQ(one.counts[0], 1);
}

TEST(BasicDistributionsModel, CentralLimitUniformDefaults) {
    const CentralLimitRun run = runCentralLimit({}, {1506});
    EXPECT_DOUBLE_EQ(run.mu, 0.5);
    EXPECT_NEAR(run.sigma, 0.28867513459481287, 1e-15); // 1/sqrt(12)
    EXPECT_DOUBLE_EQ(run.width, 0.2);
    EXPECT_EQ(sum(run.counts), 10000);
    const PlotPoints p = plotCentralLimit(run);
    ASSERT_EQ(p.barX.size(), 50u);
    EXPECT_NEAR(p.barX.front(), 0.1, 1e-12);
    EXPECT_NEAR(p.barX.back(), 9.9, 1e-12);
    // w·X·φ at 4.9 and 5.1, σ√N = 0.9128709: 868.8102 (Python).
    EXPECT_NEAR(p.theoryY[24], 868.8102132859685, 1e-6);
    EXPECT_NEAR(p.theoryY[25], 868.8102132859685, 1e-6);
    EXPECT_NEAR(p.theoryY[0], 0.0004842664456085439, 1e-12);
    // Moments of the sums: mean Nμ = 5 (SE σ√N/√X), SD σ√N (SE ≈ σ√N/√(2X)).
    EXPECT_NEAR(run.sumMean, 5, 5 * 0.9128709 / 100);
    EXPECT_NEAR(run.sumSd, 0.9128709, 5 * 0.9128709 / std::sqrt(20000.0));
}

TEST(BasicDistributionsModel, CentralLimitPoissonAndExponential) {
    CentralLimitInput in;
    in.kind = Underlying::Poisson;
    in.lambda = 2.5;
    const CentralLimitRun poisson = runCentralLimit(in, {1507});
    EXPECT_NEAR(poisson.sigma, 1.5811388300841898, 1e-15);
    EXPECT_EQ(poisson.bins, static_cast<int>(poisson.largest - poisson.smallest) + 1);
    EXPECT_EQ(poisson.width, 1);
    EXPECT_EQ(sum(poisson.counts), 10000);
    EXPECT_GT(poisson.counts.front(), 0);
    EXPECT_GT(poisson.counts.back(), 0);
    EXPECT_NEAR(poisson.sumMean, 25, 5 * 5.0 / 100); // Nλ, SE √(Nλ)/√X
    EXPECT_NEAR(poisson.sumSd, 5, 5 * 5 / std::sqrt(20000.0) * 1.05);

    // λ = 0: all sums 0, one bin of width 1.
    in.lambda = 0;
    const CentralLimitRun none = runCentralLimit(in, {1508});
    EXPECT_EQ(none.bins, 1);
    EXPECT_EQ(none.counts, std::vector<int>{10000});

    in.kind = Underlying::Exponential;
    in.lambda = 3;
    const CentralLimitRun expo = runCentralLimit(in, {1509});
    EXPECT_DOUBLE_EQ(expo.mu, 1.0 / 3); // exactly 1/λ, not 0.33
    EXPECT_EQ(sum(expo.counts), 10000);
    EXPECT_GT(expo.counts.back(), 0);
    EXPECT_NEAR(expo.sumMean, 10.0 / 3, 5 * (std::sqrt(10.0) / 3) / 100);
}

TEST(BasicDistributionsModel, InputsThatWouldRunAwayAreRefusedNamingTheLimit) {
    struct Case {
        std::string message;
        const char* mustContain;
    } cases[] = {
        {checkUniform({1, 10, 0, true, 0}), "minimum is 1 sample"},
        {checkUniform({1, 10, 1000000000, true, 0}), "1,000,000 samples"},
        {checkUniform({10, 1, 1000, true, 0}), "must not be smaller"},
        {checkUniform({1, 1e9, 1000, true, 0}), "1000 bins"},
        {checkUniform({kNaN, 10, 1000, true, 0}), "finite"},
        {checkUniform({1, 1, 1000, false, 10}), "larger than"},
        {checkUniform({1, 10, 1000, false, 0}), "minimum is 1 bin"},
        {checkUniform({1, 10, 1000, false, 1000000000}), "1000 bins"},
        {checkUniform({-1e308, 1e308, 1000, false, 10}), "too wide"}, // b - a = 2e308 overflows
        {checkPoisson(1e9, 1000), "between 0 and 100"},
        {checkPoisson(-1, 1000), "between 0 and 100"},
        {checkPoisson(kNaN, 1000), "between 0 and 100"},
        {checkPoisson(2.5, 1000000000), "1,000,000 samples"},
        {checkExponentialRate(201), "at most 200"},
        {checkExponentialRate(0), "at most 200"},
        {checkExponentialRate(kInf), "at most 200"},
        {checkExponentialRate(1e-320), "too small"}, // 1/1e-320 overflows
        {checkExponential(0, 1000, 20), "at least 0.01"},
        {checkExponential(-0.5, 1000, 20), "at least 0.01"},
        {checkExponential(kInf, 1000, 20), "at least 0.01"},
        {checkExponential(0.33, 1000, 1000000000), "1000 bins"},
        {checkNormal(68, 0, 1000, 20), "larger than 0"},
        {checkNormal(kInf, 2.5, 1000, 20), "finite"},
        {checkNormal(68, 2.5, 1000, 1), "minimum is 2 bins"},
    };
    for (const Case& c : cases)
        EXPECT_NE(c.message.find(c.mustContain), std::string::npos) << c.message;

    EXPECT_EQ(checkUniform({1, 10, 1000, true, 0}), "");
    EXPECT_EQ(checkUniform({1, 1, 1, true, 0}), ""); // one value
    EXPECT_EQ(checkPoisson(0, 1), "");
    EXPECT_EQ(checkExponentialRate(200), "");
    EXPECT_EQ(checkExponentialRate(1e-300), ""); // a mean of 1e300
    EXPECT_EQ(checkExponential(0.01, 1000000, 1000), "");
    EXPECT_EQ(checkNormal(68, 2.5, 1, 2), "");

    CentralLimitInput in;
    EXPECT_EQ(checkCentralLimit(in), "");
    struct ClCase {
        Underlying kind;
        int x, n, bins;
        double b, lambda;
        const char* mustContain;
    } clCases[] = {
        {Underlying::ContinuousUniform, 1, 10, 50, 1, 0, "minimum is 2 experiments"},
        {Underlying::ContinuousUniform, 1000000000, 10, 50, 1, 0, "1,000,000 experiments"},
        {Underlying::ContinuousUniform, 10000, 0, 50, 1, 0, "minimum is 1 sample"},
        {Underlying::ContinuousUniform, 1000000, 1000, 50, 1, 0, "10,000,000 samples in all"},
        {Underlying::ContinuousUniform, 10000, 10, 0, 1, 0, "minimum is 1 bin"},
        {Underlying::ContinuousUniform, 10000, 10, 50, 0, 0, "larger than"},
        {Underlying::ContinuousUniform, 10000, 10, 50, kInf, 0, "finite"},
        {Underlying::ContinuousUniform, 10000, 10, 50, 1e308, 0, "too wide"}, // 10 × 1e308 overflows
        {Underlying::Poisson, 10000, 10, 50, 1, -1, "between 0 and 100"},
        {Underlying::Poisson, 10000, 10, 50, 1, 1e9, "between 0 and 100"},
        {Underlying::Poisson, 1000000, 10, 50, 1, 100, "100,000,000 random draws"},
        {Underlying::Exponential, 10000, 10, 50, 1, 0, "larger than 0"},
        {Underlying::Exponential, 10000, 10, 50, 1, 1e-320, "too small"}, // 1/1e-320 overflows
        {Underlying::Exponential, 10000, 10, 1, 1, 3, "minimum is 2 bins"},
        {Underlying::Exponential, 10000, 10, 1000000000, 1, 3, "1000 bins"},
    };
    for (const ClCase& c : clCases) {
        const std::string m = checkCentralLimit(centralLimitInput(c.kind, c.x, c.n, c.bins, c.lambda, c.b));
        EXPECT_NE(m.find(c.mustContain), std::string::npos) << m;
    }
}

TEST(BasicDistributionsModel, ParallelCentralLimitRunEqualsTheChunksOneAfterAnother) {
    struct Case {
        Underlying kind;
        int experiments, samples;
        double lambda;
    };
    // 10007 experiments do not divide into the 64 chunks; 3 experiments of
    // 40000 samples each are drawn in batches; 50 experiments make fewer
    // chunks than 64.
    const Case cases[] = {{Underlying::ContinuousUniform, 10007, 10, 0},
                          {Underlying::Poisson, 3, 40000, 2.5},
                          {Underlying::Exponential, 50, 7, 3}};
    for (const Case& c : cases) {
        CentralLimitInput in;
        in.kind = c.kind;
        in.experiments = c.experiments;
        in.samples = c.samples;
        in.lambda = c.lambda;
        parallel::Progress spreadProgress, sequentialProgress;
        const CentralLimitRun spread = runCentralLimit(in, {4242, &spreadProgress});
        const CentralLimitRun sequential = runCentralLimit(in, {4242, &sequentialProgress, true});
        SCOPED_TRACE(static_cast<int>(c.kind));
        EXPECT_EQ(spread.counts, sequential.counts);
        EXPECT_EQ(spread.sumMean, sequential.sumMean);
        EXPECT_EQ(spread.sumSd, sequential.sumSd);
        EXPECT_EQ(spread.smallest, sequential.smallest);
        EXPECT_EQ(spread.largest, sequential.largest);
        EXPECT_EQ(sum(spread.counts), c.experiments);
        // Progress counts every sample.
        EXPECT_EQ(spreadProgress.total.load(), static_cast<std::int64_t>(c.experiments) * c.samples);
        EXPECT_EQ(spreadProgress.done.load(), spreadProgress.total.load());
        EXPECT_EQ(sequentialProgress.done.load(), spreadProgress.total.load());
        EXPECT_NE(runCentralLimit(in, {4243}).sumMean, spread.sumMean);
    }
}

TEST(BasicDistributionsModel, ACentralLimitRunRepeatsBitForBitFromItsSeed) {
    // A seed stands for one run: redone from its seed, a run gives the same
    // sums, so the same read-outs and bars, to the last bit, in every
    // version of the program. The numbers below were recorded from the
    // program at these seeds; a change in the chunks' streams, in the order
    // of the draws or in the order the sums are added up shows in them. The
    // counts are pinned by their FNV-1a fingerprint.
    const auto fingerprint = [](const std::vector<int>& counts) {
        std::uint64_t h = 14695981039346656037ULL;
        for (int c : counts) {
            h ^= static_cast<std::uint32_t>(c);
            h *= 1099511628211ULL;
        }
        return h;
    };
    struct Case {
        Underlying kind;
        int experiments, samples, bins;
        double lambda;
        std::uint64_t seed;
        double mean, sd, smallest, largest;
        std::size_t countBins;
        std::uint64_t counts;
    };
    // Fewer experiments than chunks, samples drawn in batches, experiments
    // that do not divide into the chunks, and the largest Poisson run (10⁸
    // draws).
    const Case cases[] = {
        {Underlying::ContinuousUniform, 10000, 10, 50, 0, 1506, 0x1.3ff3d9d02d32bp+2, 0x1.d460bfc1d4c8cp-1,
         0x1.704b13ec3a839p+0, 0x1.10224f9a0e772p+3, 50, 14088006026615691265ULL},
        {Underlying::ContinuousUniform, 50, 7, 20, 0, 5, 0x1.cc9eb45d67574p+1, 0x1.88141faa4c869p-1,
         0x1.1f1be99cd3934p+1, 0x1.9034d3a42e7c3p+2, 20, 15192296203413929873ULL},
        {Underlying::Poisson, 10007, 7, 50, 2.5, 1507, 0x1.171afd3628442p+4, 0x1.0adb9ccd55fe9p+2, 0x1p+2, 0x1.18p+5,
         32, 17311228976444344654ULL},
        {Underlying::Poisson, 3, 40000, 50, 2.5, 4242, 0x1.876eaaaaaaaabp+16, 0x1.766de975f875ap+6, 0x1.8707p+16,
         0x1.87bdp+16, 183, 9759750074207883282ULL},
        {Underlying::Poisson, 1000000, 10, 50, 9, 77, 0x1.6803d7d3910c3p+6, 0x1.2f357d7993a4dp+3, 0x1.98p+5, 0x1.14p+7,
         88, 7830202192622351119ULL},
        {Underlying::Exponential, 10000, 10, 50, 3, 1509, 0x1.ac84e829152aep+1, 0x1.0aa8b489abbfcp+0,
         0x1.97934364f7d59p-1, 0x1.26a234cc291ep+3, 50, 2158522764911473357ULL},
    };
    for (const Case& c : cases) {
        const CentralLimitInput in = centralLimitInput(c.kind, c.experiments, c.samples, c.bins, c.lambda);
        SCOPED_TRACE(c.seed);
        for (const bool sequential : {false, true}) {
            const CentralLimitRun run = runCentralLimit(in, {c.seed, nullptr, sequential});
            EXPECT_EQ(run.sumMean, c.mean);
            EXPECT_EQ(run.sumSd, c.sd);
            EXPECT_EQ(run.smallest, c.smallest);
            EXPECT_EQ(run.largest, c.largest);
            EXPECT_EQ(run.counts.size(), c.countBins);
            EXPECT_EQ(fingerprint(run.counts), c.counts);
            EXPECT_EQ(sum(run.counts), c.experiments);
        }
    }
}

TEST(BasicDistributionsModel, ACancelledCentralLimitRunStopsEarly) {
    // 10⁷ samples of Poisson sums (10⁸ draws) take a good part of a second on
    // all cores. Each thread draws about 1,600 samples between two looks at
    // the flag, a chunk 156,250: a stop seen at once leaves each thread less
    // than a thousandth of the run to finish.
    CentralLimitInput in;
    in.kind = Underlying::Poisson;
    in.experiments = 1000000;
    in.samples = 10;
    in.lambda = 9;
    parallel::Progress progress;
    CentralLimitRun run;
    const StoppedRun stopped = stopWhileGoing(
        progress,
        [&] {
            run = runCentralLimit(in, {5, &progress});
        },
        [&] { return progress.done.load(); });
    ASSERT_TRUE(stopped.wasGoing);
    EXPECT_TRUE(run.counts.empty());
    EXPECT_LT(progress.done.load(), progress.total.load());
    EXPECT_LE(stopped.afterStop(), runThreads() * progress.total.load() / 1000);
}
