#pragma once
// Basic distributions: samplers for the uniform (discrete and continuous),
// Poisson, exponential and normal distributions, their histograms against
// theory in the four forms of common/Binning.h, and the central-limit experiment (sums of N
// samples of an underlying distribution, repeated X times). Plain C++, no
// Qt. The samplers draw from the process-wide generator (common/Random.h);
// the central-limit experiment cuts its experiments into a fixed number of
// chunks, each drawing from a stream of its own, that share the cores
// (common/Parallel.h). Every bin index comes from common/Binning.h.
//
// Each sampler has a check that returns the message to show for inputs it
// refuses (empty when they are fine); the samplers assume a passed check.

#include "common/Binning.h"
#include "common/Parallel.h"

#include <cstdint>
#include <string>
#include <vector>

namespace distributions {

constexpr double kTwoPi = 6.283185307179586; ///< 2π as the densities use it

// Bounds on the work one click may cause (the screen names them in its
// messages): at most about a second of sampling and some tens of MB.
constexpr int kMaxSamples = 1000000;            ///< N of the four distribution tabs
constexpr int kMaxBins = 1000;                  ///< bins of any histogram the user sets
constexpr double kMaxPoissonRate = 100;         ///< λ; about λ + 1 draws per Poisson sample
constexpr double kMaxExponentialRate = 200;     ///< λ whose two-decimal mean 1/λ is still 0.01
constexpr int kMaxExperiments = 1000000;        ///< X of the central-limit experiment
constexpr long long kMaxSampleTotal = 10000000; ///< X·N of the central-limit experiment
constexpr double kMaxPoissonDraws = 100000000;  ///< X·N·(λ + 1) of a Poisson central-limit run

/// Bars (generated data) and the theory line of one chart, point by point.
struct PlotPoints {
    std::vector<double> barX, barY;
    std::vector<double> theoryX, theoryY;
};

// ---- Uniform -------------------------------------------------------------

struct UniformInput {
    double a = 1;       ///< interval minimum
    double b = 10;      ///< interval maximum
    int samples = 1000; ///< N
    bool discrete = true;
    int bins = 18; ///< continuous mode only; discrete mode has Trunc(b + 1 − a) bins
};

struct UniformRun {
    UniformInput input;
    int bins = 0;
    double width = 0; ///< bin width (continuous mode), (b − a)/n
    double mean = 0;  ///< discrete a + (n − 1)/2, continuous (a + b)/2
    double sd = 0;    ///< discrete √((n² − 1)/12), continuous (b − a)/√12
    std::vector<int> counts;
};

std::string checkUniform(const UniformInput& in);
/// Discrete: N times one integer draw of 0 … n−1, index i standing for the
/// value a + i. Continuous: N samples a + (b − a)·U drawn first, then
/// counted in bin Trunc((x − a)/w).
UniformRun sampleUniform(const UniformInput& in);
/// Bars at a + i (discrete) or at the bin's upper edge a + (i+1)·w
/// (continuous); theory N/n, (i+1)·N/n, 1/n, (i+1)/n per form; the
/// cumulative-probability theory starts with an extra point (a − 1, 0).
PlotPoints plotUniform(const UniformRun& run, binning::HistogramForm type);

// ---- Poisson -------------------------------------------------------------

struct PoissonRun {
    double lambda = 2.5;
    int samples = 0;
    std::vector<int> counts; ///< count of k events at index k, cut behind the last non-zero count
};

std::string checkPoisson(double lambda, int samples);
/// Number of events of a Poisson process of rate λ in one unit of time
/// (λ ≥ 0): inter-event times −ln(U)/λ are added until they pass 1.
int poissonEvents(double lambda);
PoissonRun samplePoisson(double lambda, int samples);
/// e^(−λ)·λᵏ/k! for k events, with k! passed in (the caller keeps it as a
/// running product). Where λᵏ or k! overflow a double, the same value is
/// formed in logarithms.
double PoissonProbability(int k, double kFactorial, double lambda);
/// Bars and theory at k = i: N·P(k), N·S(k), P(k), S(k) with S the running
/// sum of P; probabilities divide by the sum of all counts.
PlotPoints plotPoisson(const PoissonRun& run, binning::HistogramForm type);

// ---- Exponential ---------------------------------------------------------

/// The rate λ of the exponential tab: its mean 1/λ is shown, and read back,
/// with two decimals, so λ must lie in (0, 200].
std::string checkExponentialRate(double lambda);
/// The sampler's own inputs, μ being the two-decimal mean read back.
std::string checkExponential(double mean, int samples, int bins);

struct ExponentialRun {
    double mean = 0; ///< μ, in the unit of the samples
    int samples = 0;
    double largest = 0; ///< largest sample (0 when all are 0)
    double width = 0;   ///< largest / n
    std::vector<int> counts;
};

/// Samples −ln(U)·μ; bin Trunc(x/w), the largest sample in the last bin.
ExponentialRun sampleExponential(double mean, int samples, int bins);
/// e^(−(w·i + w/2)/μ)/μ: the density at the centre of bin i.
double ExponentialDensity(const ExponentialRun& run, int i);
/// Bars and theory at w/2 + i·w: w·N·f(i), N·(1 − e^(−(i+1)·w/μ)), w·f(i),
/// 1 − e^(−(i+1)·w/μ).
PlotPoints plotExponential(const ExponentialRun& run, binning::HistogramForm type);

// ---- Normal --------------------------------------------------------------

std::string checkNormal(double mu, double sigma, int samples, int bins);

struct NormalRun {
    double mu = 0, sigma = 1;
    int samples = 0;
    double smallest = 0, largest = 0;
    double width = 0; ///< (largest − smallest)/(n − 1), so the largest sample lands in bin n − 1
    std::vector<int> counts;
};

NormalRun sampleNormal(double mu, double sigma, int samples, int bins);
/// (1/√(2π))·e^(−z²/2)/σ with z = (smallest + w/2 + i·w − μ)/σ.
double NormalDensity(const NormalRun& run, int i);
/// Bars and theory at smallest + w/2 + i·w: w·N·φ(i), w·N·Φ(i), w·φ(i),
/// w·Φ(i), with Φ the running sum of φ.
PlotPoints plotNormal(const NormalRun& run, binning::HistogramForm type);

// ---- Central-limit experiment ----------------------------------------------

enum class Underlying { ContinuousUniform, Poisson, Exponential };

struct CentralLimitInput {
    Underlying kind = Underlying::ContinuousUniform;
    int experiments = 10000; ///< X
    int samples = 10;        ///< N per experiment
    int bins = 50;           ///< uniform and exponential; the Poisson case computes its own
    double a = 0, b = 1;     ///< continuous uniform interval
    double lambda = 2.5;     ///< Poisson or exponential rate (exponential μ = 1/λ exactly)
};

struct CentralLimitRun {
    CentralLimitInput input;
    double mu = 0, sigma = 0; ///< of the underlying distribution
    double smallest = 0, largest = 0;
    double origin = 0;             ///< lower edge of bin 0: N·a (uniform) or the smallest sum
    double width = 0;              ///< uniform N·(b − a)/n, Poisson 1, exponential (largest − smallest)/(n − 1)
    int bins = 0;                  ///< the Poisson case: largest − smallest + 1, one bin per integer sum
    double sumMean = 0, sumSd = 0; ///< of the X sums (sample SD, divisor X − 1)
    std::vector<int> counts;
};

std::string checkCentralLimit(const CentralLimitInput& in);

/// Uniform draws one experiment run takes: X·N, and X·N·(λ + 1) on average
/// for Poisson sums (a measure of its time).
std::int64_t centralLimitDraws(const CentralLimitInput& in);

/// The X experiments, cut into parallel::chunkCount(X) chunks of
/// consecutive experiments, chunk c drawing from stream c of
/// rng::streams(control.seed, …). With a progress, its total becomes X·N
/// and done reaches it; once it is cancelled the run stops early and
/// returns without counts (it is meant to be dropped).
CentralLimitRun runCentralLimit(const CentralLimitInput& in, const parallel::RunControl& control);
/// (1/√(2π))·e^(−z²/2)/(σ√N) with z = (x_i − N·μ)/(σ√N), x_i = origin + w/2 + i·w.
double SumDensity(const CentralLimitRun& run, int i);
/// Bars of the counts and theory w·X·SumDensity(i), both at the bin centres.
PlotPoints plotCentralLimit(const CentralLimitRun& run);

} // namespace distributions
