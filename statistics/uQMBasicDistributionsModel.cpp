#include "statistics/uQMBasicDistributionsModel.h"

#include "common/Binning.h"
#include "common/Random.h"
#include "common/VectorState.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>
#include <memory>
#include <utility>

namespace distributions {
namespace {

using binning::HistogramForm;
using binning::Overflow;

const double kInvSqrtTwoPi = 1.0 / std::sqrt(kTwoPi);

/// A bound of a million or more as the screens' messages write it: digits in
/// groups of three, separated by commas ("10,000,000").
std::string grouped(long long n) {
    std::string digits = std::to_string(n);
    for (auto at = static_cast<std::ptrdiff_t>(digits.size()) - 3; at > 0; at -= 3)
        digits.insert(static_cast<std::size_t>(at), 1, ',');
    return digits;
}

std::string samplesCheck(int samples, int minimum) {
    if (samples < minimum) return minimum == 1 ? "The minimum is 1 sample." : "The minimum is 2 samples.";
    if (samples > kMaxSamples) return "The maximum is " + grouped(kMaxSamples) + " samples.";
    return {};
}

std::string binsCheck(int bins, int minimum) {
    if (bins < minimum) return minimum == 1 ? "The minimum is 1 bin." : "The minimum is 2 bins.";
    if (bins > kMaxBins) return "The maximum is " + std::to_string(kMaxBins) + " bins.";
    return {};
}

bool finite(double v) { return std::isfinite(v); }

/// The theory value of a bin in a histogram form, from the probability p of the
/// bin and the cumulative probability c up to and including it: N·p, N·c, p
/// or c.
double theoryValue(HistogramForm type, double N, double p, double c) {
    switch (type) {
    case HistogramForm::Frequency:
        return N * p;
    case HistogramForm::CumulativeFrequency:
        return N * c;
    case HistogramForm::Probability:
        return p;
    case HistogramForm::CumulativeProbability:
        break;
    }
    return c;
}

/// Sum of all counts, as a double (never 0 for a run that drew samples).
double total(const std::vector<int>& counts) {
    double t = 0;
    for (int c : counts)
        t += c;
    return t;
}

/// Number of events of a Poisson process in one unit of time, for
/// limit = e^(−λ). Adding inter-event times −ln(U)/λ until they pass 1 is
/// the same event as multiplying the uniforms until the product falls to
/// e^(−λ) or below, draw for draw; the product needs no logarithm per draw.
/// λ ≤ 100 keeps e^(−λ) far from underflow.
/// `uniform` gives the draws: the process-wide generator or a run's own stream.
template <typename Uniform> int poissonEventsAbove(double limit, Uniform&& uniform) {
    double product = uniform();
    int k = 0;
    while (product > limit) {
        product *= uniform();
        ++k;
    }
    return k;
}
int poissonEventsAbove(double limit) {
    return poissonEventsAbove(limit, [] { return rng::uniform(); });
}

/// Exponential sample with mean μ.
inline double exponentialDraw(double mean, double u) { return -std::log(u) * mean; }
inline double exponentialDraw(double mean) { return exponentialDraw(mean, rng::uniform()); }

/// Uniform draws between two looks at a run's cancel flag (well under a
/// millisecond of drawing); progress is counted in the same batches.
constexpr std::int64_t kBatch = 1 << 14;

} // namespace

// ---- Uniform -------------------------------------------------------------

std::string checkUniform(const UniformInput& in) {
    if (!finite(in.a) || !finite(in.b)) return "The interval minimum (a) and maximum (b) must be finite numbers.";
    if (auto e = samplesCheck(in.samples, 1); !e.empty()) return e;
    if (in.discrete) {
        const double n = std::trunc(in.b + 1 - in.a);
        if (!(n >= 1)) return "The interval maximum (b) must not be smaller than the interval minimum (a).";
        if (!(n <= kMaxBins)) return "The maximum is " + std::to_string(kMaxBins) + " bins (b - a + 1).";
        return {};
    }
    if (!(in.b > in.a)) return "The interval maximum (b) must be larger than the interval minimum (a).";
    // Both ends finite, yet b - a overflows (a = -1e308, b = 1e308).
    if (!finite(in.b - in.a)) return "The interval is too wide: b - a must be a finite number.";
    return binsCheck(in.bins, 1);
}

UniformRun sampleUniform(const UniformInput& in) {
    cpu::clearUpperVectorState();
    UniformRun run;
    run.input = in;
    run.mean = (in.a + in.b) / 2;
    if (in.discrete) {
        run.bins = static_cast<int>(std::trunc(in.b + 1 - in.a));
        // The values are a … a + n − 1; their mean is (a + b)/2 only when
        // b − a is a whole number (a = 1.5, b = 10 draws 1.5 … 9.5).
        run.mean = in.a + (run.bins - 1) / 2.0;
        run.counts.assign(static_cast<std::size_t>(run.bins), 0);
        for (int s = 0; s < in.samples; ++s)
            ++run.counts[static_cast<std::size_t>(rng::below(run.bins))];
        // n² in double: an int square overflows from n = 46341 on.
        const double n = run.bins;
        run.sd = std::sqrt((n * n - 1) / 12);
        return run;
    }
    run.bins = in.bins;
    const double span = in.b - in.a;
    run.width = span / run.bins;
    // (b − a)/√12 rather than √((b − a)²/12): the square overflows for spans
    // beyond 1e154.
    run.sd = span / std::sqrt(12.0);
    std::vector<double> xs(static_cast<std::size_t>(in.samples));
    for (double& x : xs)
        x = in.a + span * rng::uniform();
    run.counts.assign(static_cast<std::size_t>(run.bins), 0);
    // A sample just below b can round to bin n when |a| is large against
    // b − a: it belongs to the last bin.
    binning::countInto(run.counts, xs, in.a, run.width, Overflow::LastBin);
    return run;
}

PlotPoints plotUniform(const UniformRun& run, HistogramForm type) {
    PlotPoints p;
    const int n = run.bins;
    const double N = run.input.samples;
    p.barY = binning::barHeights(run.counts, type, N);
    if (type == HistogramForm::CumulativeProbability) {
        p.theoryX.push_back(run.input.a - 1);
        p.theoryY.push_back(0);
    }
    for (int i = 0; i < n; ++i) {
        const double x = run.input.discrete ? run.input.a + i : run.input.a + (i + 1) * run.width;
        p.barX.push_back(x);
        const double y = theoryValue(type, N, 1.0 / n, (i + 1.0) / n);
        p.theoryX.push_back(x);
        p.theoryY.push_back(y);
    }
    return p;
}

// ---- Poisson -------------------------------------------------------------

std::string checkPoisson(double lambda, int samples) {
    if (!(0 <= lambda && lambda <= kMaxPoissonRate))
        return "The expected number of events per interval (\xCE\xBB) must lie between 0 and 100.";
    return samplesCheck(samples, 1);
}

int poissonEvents(double lambda) { return poissonEventsAbove(std::exp(-lambda)); }

PoissonRun samplePoisson(double lambda, int samples) {
    cpu::clearUpperVectorState();
    PoissonRun run;
    run.lambda = lambda;
    run.samples = samples;
    run.counts.assign(static_cast<std::size_t>(std::trunc(5 * lambda)), 0);
    const double limit = std::exp(-lambda);
    for (int s = 0; s < samples; ++s) {
        const auto k = static_cast<std::size_t>(poissonEventsAbove(limit));
        if (k >= run.counts.size()) run.counts.resize(k + 1, 0);
        ++run.counts[k];
    }
    while (!run.counts.empty() && run.counts.back() == 0)
        run.counts.pop_back();
    return run;
}

double PoissonProbability(int k, double kFactorial, double lambda) {
    double power = 1;
    for (int j = 0; j < k; ++j)
        power *= lambda;
    const double p = std::exp(-lambda) * power / kFactorial;
    if (std::isfinite(p) && std::isfinite(power) && std::isfinite(kFactorial)) return p;
    return std::exp(-lambda + k * std::log(lambda) - std::lgamma(k + 1.0));
}

PlotPoints plotPoisson(const PoissonRun& run, HistogramForm type) {
    PlotPoints p;
    const double N = total(run.counts);
    p.barY = binning::barHeights(run.counts, type, N);
    double factorial = 1, cumulative = 0;
    for (int k = 0; k < static_cast<int>(run.counts.size()); ++k) {
        if (k > 0) factorial *= k;
        const double P = PoissonProbability(k, factorial, run.lambda);
        cumulative += P;
        const double y = theoryValue(type, N, P, cumulative);
        p.barX.push_back(k);
        p.theoryX.push_back(k);
        p.theoryY.push_back(y);
    }
    return p;
}

// ---- Exponential ---------------------------------------------------------

namespace {
const char* const exponentialRateTooSmall =
    "The expected number of events per interval (\xCE\xBB) is too small: its mean interval "
    "\xCE\xBC = 1/\xCE\xBB must be a finite number.";
} // namespace

std::string checkExponentialRate(double lambda) {
    if (!(0 < lambda && lambda <= kMaxExponentialRate))
        return "The expected number of events per interval (\xCE\xBB) must be larger than 0 and at most 200 "
               "(the mean interval \xCE\xBC = 1/\xCE\xBB is used with two decimals).";
    // A rate below about 5.6e-309 is larger than 0, yet its mean overflows.
    if (!finite(1 / lambda)) return exponentialRateTooSmall;
    return {};
}

std::string checkExponential(double mean, int samples, int bins) {
    if (!(0 < mean && finite(mean)))
        return "The mean interval between events (\xCE\xBC) must be at least 0.01: \xCE\xBB can be at most 200.";
    if (auto e = samplesCheck(samples, 1); !e.empty()) return e;
    return binsCheck(bins, 1);
}

ExponentialRun sampleExponential(double mean, int samples, int bins) {
    cpu::clearUpperVectorState();
    ExponentialRun run;
    run.mean = mean;
    run.samples = samples;
    std::vector<double> xs(static_cast<std::size_t>(samples));
    for (double& x : xs) {
        x = exponentialDraw(mean);
        if (x > run.largest) run.largest = x;
    }
    run.width = run.largest / bins;
    run.counts.assign(static_cast<std::size_t>(bins), 0);
    binning::countInto(run.counts, xs, 0.0, run.width, Overflow::LastBin);
    return run;
}

double ExponentialDensity(const ExponentialRun& run, int i) {
    return std::exp(-(run.width * i + run.width / 2) / run.mean) / run.mean;
}

PlotPoints plotExponential(const ExponentialRun& run, HistogramForm type) {
    PlotPoints p;
    const double N = run.samples, w = run.width;
    p.barY = binning::barHeights(run.counts, type, N);
    for (int i = 0; i < static_cast<int>(run.counts.size()); ++i) {
        const double x = w / 2 + i * w;
        const double f = ExponentialDensity(run, i);
        const double below = 1 - std::exp(-(i + 1) * w / run.mean);
        const double y = theoryValue(type, N, w * f, below);
        p.barX.push_back(x);
        p.theoryX.push_back(x);
        p.theoryY.push_back(y);
    }
    return p;
}

// ---- Normal --------------------------------------------------------------

std::string checkNormal(double mu, double sigma, int samples, int bins) {
    if (!finite(mu)) return "The mean (\xCE\xBC) must be a finite number.";
    if (!(0 < sigma && finite(sigma))) return "The standard deviation (\xCF\x83) must be larger than 0.";
    if (auto e = samplesCheck(samples, 1); !e.empty()) return e;
    return binsCheck(bins, 2);
}

NormalRun sampleNormal(double mu, double sigma, int samples, int bins) {
    cpu::clearUpperVectorState();
    NormalRun run;
    run.mu = mu;
    run.sigma = sigma;
    run.samples = samples;
    // The extremes start from the infinities, not from ±1e9: a mean beyond
    // 1e9 would otherwise leave the smallest at 1e9, above every sample.
    run.smallest = std::numeric_limits<double>::infinity();
    run.largest = -run.smallest;
    std::vector<double> xs(static_cast<std::size_t>(samples));
    for (double& x : xs) {
        x = rng::normal(mu, sigma);
        if (x < run.smallest) run.smallest = x;
        if (x > run.largest) run.largest = x;
    }
    run.width = (run.largest - run.smallest) / (bins - 1);
    run.counts.assign(static_cast<std::size_t>(bins), 0);
    binning::countInto(run.counts, xs, run.smallest, run.width, Overflow::LastBin);
    return run;
}

double NormalDensity(const NormalRun& run, int i) {
    const double z = (run.smallest + run.width / 2 + i * run.width - run.mu) / run.sigma;
    return kInvSqrtTwoPi * std::exp(-z * z / 2) / run.sigma;
}

PlotPoints plotNormal(const NormalRun& run, HistogramForm type) {
    PlotPoints p;
    const double N = run.samples, w = run.width;
    p.barY = binning::barHeights(run.counts, type, N);
    double cumulative = 0;
    for (int i = 0; i < static_cast<int>(run.counts.size()); ++i) {
        const double x = run.smallest + w / 2 + i * w;
        const double phi = NormalDensity(run, i);
        cumulative += phi;
        const double y = theoryValue(type, N, w * phi, w * cumulative);
        p.barX.push_back(x);
        p.theoryX.push_back(x);
        p.theoryY.push_back(y);
    }
    return p;
}

// ---- Central-limit experiment ----------------------------------------------

std::string checkCentralLimit(const CentralLimitInput& in) {
    if (in.experiments < 2) return "The minimum is 2 experiments.";
    if (in.experiments > kMaxExperiments) return "The maximum is " + grouped(kMaxExperiments) + " experiments.";
    if (in.samples < 1) return "The minimum is 1 sample per experiment.";
    const long long total = static_cast<long long>(in.experiments) * in.samples;
    if (total > kMaxSampleTotal)
        return "The maximum is " + grouped(kMaxSampleTotal) + " samples in all (X \xC3\x97 N).";
    switch (in.kind) {
    case Underlying::ContinuousUniform:
        if (!finite(in.a) || !finite(in.b) || !(in.b > in.a))
            return "The interval maximum (b) must be a finite number larger than the interval minimum (a).";
        // The sums run over N × (b - a), which may overflow for finite ends.
        if (!finite(in.samples * (in.b - in.a)))
            return "The interval is too wide: N \xC3\x97 (b - a) must be a finite number.";
        return binsCheck(in.bins, 1);
    case Underlying::Poisson:
        if (!(0 <= in.lambda && in.lambda <= kMaxPoissonRate))
            return "The expected number of events per interval (\xCE\xBB) must lie between 0 and 100.";
        if (static_cast<double>(total) * (in.lambda + 1) > kMaxPoissonDraws)
            return "The maximum is " + grouped(static_cast<long long>(kMaxPoissonDraws)) +
                   " random draws in all (X \xC3\x97 N \xC3\x97 (\xCE\xBB + 1)).";
        return {};
    case Underlying::Exponential:
        if (!(0 < in.lambda && finite(in.lambda)))
            return "The expected number of events per interval (\xCE\xBB) must be a finite number larger than 0.";
        if (!finite(1 / in.lambda)) return exponentialRateTooSmall;
        return binsCheck(in.bins, 2);
    }
    return {};
}

std::int64_t centralLimitDraws(const CentralLimitInput& in) {
    const double samples = static_cast<double>(in.experiments) * in.samples;
    const double perSample = in.kind == Underlying::Poisson ? std::max(in.lambda, 0.0) + 1 : 1;
    return static_cast<std::int64_t>(std::min(samples * perSample, 1e18));
}

namespace {

/// μ and σ of the underlying distribution.
void theoryMoments(const CentralLimitInput& in, CentralLimitRun& run) {
    switch (in.kind) {
    case Underlying::ContinuousUniform:
        run.mu = (in.a + in.b) / 2;
        run.sigma = (in.b - in.a) / std::sqrt(12.0);
        break;
    case Underlying::Poisson:
        run.mu = in.lambda;
        run.sigma = std::sqrt(in.lambda);
        break;
    case Underlying::Exponential:
        run.mu = 1 / in.lambda;
        run.sigma = run.mu;
        break;
    }
}

/// The sum of samples [first, last) of one experiment, drawn from `draws`.
double drawSamples(const CentralLimitInput& in, double mean, int first, int last, rng::Stream& draws) {
    double s = 0;
    switch (in.kind) {
    case Underlying::ContinuousUniform:
        for (int j = first; j < last; ++j)
            s += in.a + (in.b - in.a) * draws.uniform();
        break;
    case Underlying::Poisson: {
        const double limit = std::exp(-in.lambda);
        auto uniform = [&draws] { return draws.uniform(); };
        for (int j = first; j < last; ++j)
            s += poissonEventsAbove(limit, uniform);
        break;
    }
    case Underlying::Exponential:
        for (int j = first; j < last; ++j)
            s += exponentialDraw(mean, draws.uniform());
        break;
    }
    return s;
}

/// The X sums of N samples each, with their smallest and largest.
struct Sums {
    std::unique_ptr<double[]> values;
    std::size_t count = 0;
    double smallest = std::numeric_limits<double>::infinity();
    double largest = -std::numeric_limits<double>::infinity();
};

/// Draws the sums. The experiments are independent: a fixed number of
/// chunks of them, each drawing from its own stream, so the sums do not
/// depend on the cores. Each chunk keeps its own smallest and largest sum.
/// Returns false when the run was cancelled.
bool drawSums(const CentralLimitInput& in, double mean, const parallel::RunControl& control, Sums& sums) {
    const int N = in.samples;
    sums.count = static_cast<std::size_t>(in.experiments);
    // Left unset: each chunk writes its own sums, first touching their
    // memory on the core that draws them, and nothing runs before the draws.
    sums.values.reset(new double[sums.count]);
    const int chunks = parallel::chunkCount(in.experiments);
    const std::vector<rng::Stream> streams = rng::streams(control.seed, chunks);
    std::vector<std::pair<double, double>> extremes(static_cast<std::size_t>(chunks), {sums.smallest, sums.largest});
    control.setTotal(static_cast<std::int64_t>(in.experiments) * N);
    // A Poisson sample takes λ + 1 draws on average: batches hold about the
    // same number of draws whatever λ is.
    const std::int64_t batch = std::max<std::int64_t>(
        1, static_cast<std::int64_t>(kBatch / (in.kind == Underlying::Poisson ? std::max(in.lambda, 0.0) + 1 : 1.0)));
    parallel::forChunks(control, chunks, [&](int chunk) {
        cpu::clearUpperVectorState();
        rng::Stream draws = streams[static_cast<std::size_t>(chunk)];
        auto [smallest, largest] = extremes[static_cast<std::size_t>(chunk)];
        std::int64_t pending = 0;
        const std::int64_t end = parallel::chunkBegin(in.experiments, chunks, chunk + 1);
        for (std::int64_t e = parallel::chunkBegin(in.experiments, chunks, chunk); e < end; ++e) {
            double s = 0;
            // An experiment of many samples is drawn in batches, so that a
            // stop request is seen within one batch.
            for (int first = 0; first < N;) {
                const int last = static_cast<int>(std::min<std::int64_t>(N, first + batch));
                s += drawSamples(in, mean, first, last, draws);
                pending += last - first;
                first = last;
                if (pending >= batch) {
                    control.advance(pending);
                    pending = 0;
                    if (control.cancelled()) return;
                }
            }
            sums.values[static_cast<std::size_t>(e)] = s;
            smallest = std::min(smallest, s);
            largest = std::max(largest, s);
        }
        control.advance(pending);
        extremes[static_cast<std::size_t>(chunk)] = {smallest, largest};
    });
    for (const auto& [smallest, largest] : extremes) {
        sums.smallest = std::min(sums.smallest, smallest);
        sums.largest = std::max(sums.largest, largest);
    }
    return !control.cancelled();
}

/// The bins of the sums from their smallest and largest.
void layOutBins(const CentralLimitInput& in, CentralLimitRun& run) {
    const int N = in.samples;
    switch (in.kind) {
    case Underlying::ContinuousUniform:
        run.bins = in.bins;
        run.origin = N * in.a;
        run.width = (N * in.b - N * in.a) / run.bins;
        break;
    case Underlying::Poisson:
        // Integer sums, one bin each; the width (largest − smallest)/(n − 1)
        // is exactly 1, and 1 also when all sums are equal (0/0 otherwise).
        run.bins = static_cast<int>(run.largest - run.smallest) + 1;
        run.origin = run.smallest;
        run.width = 1;
        break;
    case Underlying::Exponential:
        run.bins = in.bins;
        run.origin = run.smallest;
        run.width = (run.largest - run.smallest) / (run.bins - 1);
        break;
    }
}

/// The counts of the sums in the bins, and the sums' mean and sample
/// standard deviation (divisor X − 1), side by side: one core adds up the
/// sums and then their squared deviations, each in the sums' order, while
/// the others count pieces of the sums in tables of their own, added up at
/// the end (counts add up exactly in any order).
void countAndSpread(const Sums& sums, bool sequential, CentralLimitRun& run) {
    const std::int64_t count = static_cast<std::int64_t>(sums.count);
    const auto bins = static_cast<std::size_t>(run.bins);
    // Tables of their own only while they stay smaller than the sums.
    int pieces = parallel::chunkCount(count);
    if (static_cast<std::int64_t>(bins) * pieces > count) pieces = 1;
    std::vector<std::vector<int>> tables(static_cast<std::size_t>(pieces));
    const double* values = sums.values.get();
    double squares = 0;
    const parallel::RunControl toTheEnd{0, nullptr, sequential};
    parallel::forChunks(toTheEnd, pieces + 1, [&](int job) {
        if (job == pieces) {
            double total = 0;
            for (std::size_t e = 0; e < sums.count; ++e)
                total += values[e];
            const double mean = total / static_cast<double>(count);
            for (std::size_t e = 0; e < sums.count; ++e)
                squares += (values[e] - mean) * (values[e] - mean);
            run.sumMean = mean;
            return;
        }
        std::vector<int>& table = tables[static_cast<std::size_t>(job)];
        table.assign(bins, 0);
        const std::int64_t end = parallel::chunkBegin(count, pieces, job + 1);
        for (auto e = parallel::chunkBegin(count, pieces, job); e < end; ++e) {
            const int i = binning::binIndex(values[e], run.origin, run.width, run.bins, Overflow::LastBin);
            if (i >= 0) ++table[static_cast<std::size_t>(i)];
        }
    });
    run.counts.assign(bins, 0);
    for (const std::vector<int>& table : tables)
        for (std::size_t i = 0; i < bins; ++i)
            run.counts[i] += table[i];
    run.sumSd = std::sqrt(squares / (static_cast<double>(count) - 1));
}

} // namespace

CentralLimitRun runCentralLimit(const CentralLimitInput& in, const parallel::RunControl& control) {
    CentralLimitRun run;
    run.input = in;
    theoryMoments(in, run);
    Sums sums;
    if (!drawSums(in, run.mu, control, sums)) return run;
    run.smallest = sums.smallest;
    run.largest = sums.largest;
    layOutBins(in, run);
    countAndSpread(sums, control.sequential, run);
    return run;
}

double SumDensity(const CentralLimitRun& run, int i) {
    const double spread = run.sigma * std::sqrt(static_cast<double>(run.input.samples));
    const double x = run.origin + run.width / 2 + i * run.width;
    const double z = (x - run.input.samples * run.mu) / spread;
    return kInvSqrtTwoPi * std::exp(-z * z / 2) / spread;
}

PlotPoints plotCentralLimit(const CentralLimitRun& run) {
    PlotPoints p;
    const double X = run.input.experiments;
    for (int i = 0; i < static_cast<int>(run.counts.size()); ++i) {
        const double x = run.origin + run.width / 2 + i * run.width;
        p.barX.push_back(x);
        p.barY.push_back(run.counts[static_cast<std::size_t>(i)]);
        p.theoryX.push_back(x);
        p.theoryY.push_back(run.width * X * SumDensity(run, i));
    }
    return p;
}

} // namespace distributions
