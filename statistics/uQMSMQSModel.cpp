#include "statistics/uQMSMQSModel.h"

#include "common/Binning.h"
#include "common/Random.h"
#include "common/VectorState.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace smqs {

namespace {

/// Rounds halves to even, as the read-outs and axis limits of this screen do.
double roundHalfEven(double v) { return std::nearbyint(v); }

/// The running sum of the bin counts up to each bin.
std::vector<double> cumulative(const std::vector<int>& counts, int last) {
    std::vector<double> sums(static_cast<std::size_t>(last) + 1);
    double sum = 0;
    for (int i = 0; i <= last; ++i) {
        sum += counts[static_cast<std::size_t>(i)];
        sums[static_cast<std::size_t>(i)] = sum;
    }
    return sums;
}

/// A velocity component or step that is not finite would make every later
/// speed infinite (or NaN) and the histogram meaningless.
double finiteOrZero(double v) { return std::isfinite(v) ? v : 0.0; }

/// Steps between two looks at the cancel flag: about half a millisecond of
/// a chain, so a stop request is seen well within 50 ms.
constexpr std::size_t kBatch = 1 << 15;

/// Runs steps [0, count) of a chain as body(begin, end) in batches, adding
/// each batch to the run's progress and stopping before the next one once
/// the run is cancelled. Returns whether every step ran.
template <typename Body> bool inBatches(std::size_t count, const parallel::RunControl& run, Body&& body) {
    for (std::size_t begin = 0; begin < count; begin += kBatch) {
        if (run.cancelled()) return false;
        const std::size_t end = std::min(count, begin + kBatch);
        body(begin, end);
        run.advance(static_cast<std::int64_t>(end - begin));
    }
    return true;
}

/// Which steps of a chain were accepted, one bit each. With the chain's
/// start and a copy of its stream they give every sample back in 1/64 of
/// the room the samples themselves would take.
class AcceptedSteps {
public:
    explicit AcceptedSteps(std::size_t steps) : m_words((steps + 63) / 64, 0) {}
    /// Records steps [begin, end) from `bit(i)`; begin is a multiple of 64.
    template <typename Bit> void record(std::size_t begin, std::size_t end, Bit&& bit) {
        for (std::size_t word = begin; word < end; word += 64) {
            std::uint64_t bits = 0;
            const std::size_t last = std::min(end, word + 64);
            for (std::size_t i = word; i < last; ++i)
                bits |= std::uint64_t{bit(i)} << (i - word);
            m_words[word / 64] = bits;
        }
    }
    bool operator[](std::size_t i) const { return (m_words[i / 64] >> (i % 64)) & 1U; }

private:
    std::vector<std::uint64_t> m_words;
};

/// Where a batch of a chain starts: the chain's state and its stream there.
template <typename State> struct BatchStart {
    State state;
    rng::Stream stream;
};

/// The first pass of a chain: which steps it accepted, where each batch
/// started, and whether it ran to its end.
template <typename State> struct Walk {
    explicit Walk(std::size_t steps) : accepted(steps) {}
    AcceptedSteps accepted;
    std::vector<BatchStart<State>> starts;
    bool complete = false;
};

/// Bins the samples that replay(batch, use) hands to `use` in `entries`
/// counts of `width` from 0, the batches spread over the cores as `run`
/// asks (each its own counts, added up at the end, so the order does not
/// matter). Returns false, leaving `counts` as it was, once `run` is cancelled.
template <typename Replay>
bool binReplayed(int batches, double width, int entries, const parallel::RunControl& run, std::vector<int>& counts,
                 Replay&& replay) {
    std::vector<std::vector<int>> partial(static_cast<std::size_t>(batches));
    parallel::forChunks(run, batches, [&](int batch) {
        std::vector<int>& own = partial[static_cast<std::size_t>(batch)];
        own.assign(static_cast<std::size_t>(entries), 0);
        replay(batch, [&own, width, entries](double v) {
            ++own[static_cast<std::size_t>(binning::binIndex(v, 0.0, width, entries, binning::Overflow::Clamp))];
        });
    });
    if (run.cancelled()) return false;
    for (const std::vector<int>& own : partial)
        for (std::size_t i = 0; i < own.size(); ++i)
            counts[i] += own[i];
    return true;
}

/// Hands every sample of a replayed chain to `use`, batch after batch.
template <typename Replay, typename Use> void replayInOrder(int batches, Replay&& replay, Use&& use) {
    for (int batch = 0; batch < batches; ++batch)
        replay(batch, use);
}

} // namespace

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
    double t = tMin + 0.001;
    for (int i = 0; i < maxPoints && t <= tMax; ++i) {
        first.add(t, std::exp(-gap1J / (kB * t)));
        second.add(t, std::exp(-gap2J / (kB * t)));
        t += delta;
    }
    return true;
}

double scaleHeight(double mass, double gravity, double temperature) {
    return temperature * kBoltzmannDefault / (mass * gravity);
}

namespace {

/// The first pass of an atmosphere chain, with its extremes.
struct HeightWalk : Walk<double> {
    using Walk::Walk;
    double minimum = std::numeric_limits<double>::infinity();
    double maximum = 0.0;
};

HeightWalk walkHeights(const AtmosphereInput& in, rng::Stream& stream, const parallel::RunControl& run) {
    cpu::clearUpperVectorState();
    const auto steps = static_cast<std::size_t>(std::max(in.iterations, 0));
    HeightWalk walk(steps);
    const double h = scaleHeight(in.mass, in.gravity, in.temperature);
    // exp(−t/H) is 1 for H = ∞ (no gravity): every proposal above ground passes.
    const double inverseH = std::isinf(h) ? 0.0 : 1.0 / h;
    const double stepSize = in.stepSize;
    double y = in.initialHeight;
    walk.complete = inBatches(steps, run, [&](std::size_t begin, std::size_t end) {
        walk.starts.push_back({y, stream});
        // The chain's state in locals, kept in registers.
        double yy = y, low = walk.minimum, high = walk.maximum;
        rng::Stream draws = stream;
        walk.accepted.record(begin, end, [&](std::size_t) {
            const double t = stepSize * (2.0 * draws.uniform() - 1.0);
            const double proposal = yy + t;
            bool accept = false;
            if (!(proposal < 0)) {
                const double u2 = draws.uniform();
                // Accepted unless u₂ > exp(−t/H), so every step down passes. The
                // height is chosen without a branch: up or down is a coin toss.
                accept = !(u2 > std::exp(-t * inverseH));
                yy = accept ? proposal : yy;
            }
            if (yy > high) high = yy;
            if (yy < low) low = yy;
            return accept;
        });
        stream = draws;
        y = yy;
        walk.minimum = low;
        walk.maximum = high;
    });
    return walk;
}

/// Replays one batch of an atmosphere chain from where it started, handing
/// each height to `use` in order: the same draws and the accepted steps give
/// the same heights without the exponential.
template <typename Use> void replayHeights(const AtmosphereInput& in, const HeightWalk& walk, int batch, Use&& use) {
    const std::size_t begin = static_cast<std::size_t>(batch) * kBatch;
    const std::size_t end = std::min(static_cast<std::size_t>(std::max(in.iterations, 0)), begin + kBatch);
    const double stepSize = in.stepSize;
    double y = walk.starts[static_cast<std::size_t>(batch)].state;
    rng::Stream draws = walk.starts[static_cast<std::size_t>(batch)].stream;
    for (std::size_t i = begin; i < end; ++i) {
        const double t = stepSize * (2.0 * draws.uniform() - 1.0);
        const double proposal = y + t;
        if (!(proposal < 0)) {
            draws.uniform();
            y = walk.accepted[i] ? proposal : y;
        }
        use(y);
    }
}

} // namespace

std::vector<double> atmosphereHeights(const AtmosphereInput& in, rng::Stream& stream) {
    const HeightWalk walk = walkHeights(in, stream, {});
    std::vector<double> heights;
    heights.reserve(static_cast<std::size_t>(std::max(in.iterations, 0)));
    replayInOrder(
        static_cast<int>(walk.starts.size()), [&](int batch, auto&& use) { replayHeights(in, walk, batch, use); },
        [&heights](double y) { heights.push_back(y); });
    return heights;
}

AtmosphereRun sampleAtmosphere(const AtmosphereInput& in, rng::Stream& stream, const parallel::RunControl& control) {
    AtmosphereRun run;
    run.mass = in.mass;
    run.temperature = in.temperature;
    run.iterations = std::max(in.iterations, 0);
    run.bins = std::max(in.bins, 2);
    run.counts.assign(static_cast<std::size_t>(run.bins) + 1, 0);
    // The bin width follows from the chain's extremes, known only at its end:
    // the chain runs once for them and is replayed, exactly, into the bins.
    const HeightWalk walk = walkHeights(in, stream, control);
    if (!walk.complete) return run;
    const double w = (walk.maximum - walk.minimum) / (run.bins - 1);
    if (!binReplayed(static_cast<int>(walk.starts.size()), w, run.bins + 1, control, run.counts,
                     [&](int batch, auto&& use) { replayHeights(in, walk, batch, use); }))
        return run;
    run.minimum = walk.minimum;
    run.maximum = walk.maximum;
    run.binWidth = w;
    return run;
}

double barometricDensity(const AtmosphereRun& run, double gravity, double y) {
    const double kT = run.temperature * kBoltzmannDefault;
    return std::exp(-run.mass * gravity * y / kT);
}

HistogramPlot atmospherePlot(const AtmosphereRun& run, double gravity, DistributionType type) {
    cpu::clearUpperVectorState();
    HistogramPlot plot;
    const int n = run.bins;
    const double w = run.binWidth;
    const double total = run.iterations;
    auto centre = [w](int i) { return w / 2 + i * w; };

    double s = 0;
    for (int i = 0; i <= n; ++i)
        s += barometricDensity(run, gravity, centre(i));
    if (!(s > 0)) s = 1;

    const std::vector<double> sums = cumulative(run.counts, n);
    const int largest = *std::max_element(run.counts.begin(), run.counts.end());
    double theorySum = 0;
    switch (type) {
    case DistributionType::Frequency:
        for (int i = 0; i <= n; ++i) {
            plot.bars.add(centre(i), run.counts[static_cast<std::size_t>(i)]);
            plot.curve.add(centre(i), barometricDensity(run, gravity, centre(i)) / s * total);
        }
        plot.axisMaximum = roundHalfEven(largest * 1.1);
        break;
    case DistributionType::CumulativeFrequency:
        for (int i = 0; i <= n; ++i) {
            theorySum += barometricDensity(run, gravity, centre(i)) / s;
            plot.bars.add(centre(i), sums[static_cast<std::size_t>(i)]);
            plot.curve.add(centre(i), total * theorySum);
        }
        plot.axisMaximum = roundHalfEven(total * 1.1);
        break;
    case DistributionType::Probability: {
        for (int i = 0; i <= n; ++i)
            plot.bars.add(centre(i), run.counts[static_cast<std::size_t>(i)] / total);
        // The curve runs to the highest bin that holds data; the bound keeps
        // a near-zero bin width from asking for millions of points.
        const double reach = run.maximum / w;
        const int last = std::isfinite(reach) && reach >= 0
                             ? static_cast<int>(std::min(roundHalfEven(reach), double(kMaxCurvePoints - 1)))
                             : 0;
        const double anchor = run.counts[0] / total;
        for (int i = 0; i <= last; ++i)
            plot.curve.add(centre(i), anchor * barometricDensity(run, gravity, centre(i)));
        plot.axisMaximum = largest / total * 1.1;
        break;
    }
    case DistributionType::CumulativeProbability:
        for (int i = 0; i <= n; ++i) {
            theorySum += barometricDensity(run, gravity, centre(i)) / s;
            plot.bars.add(centre(i), sums[static_cast<std::size_t>(i)] / total);
            plot.curve.add(centre(i), theorySum);
        }
        plot.axisMaximum = 1.1;
        break;
    }
    return plot;
}

SpeedReadouts speedReadouts(double mass, double kT) {
    return {std::sqrt(2 * kT / mass), std::sqrt(8 * kT / (std::numbers::pi * mass)), std::sqrt(3 * kT / mass)};
}

double maxwellSpeedDensity(double v, double mass, double kT) {
    const double a = mass / (2 * kT);
    return 4 / std::sqrt(std::numbers::pi) * std::pow(a, 1.5) * v * v * std::exp(-a * v * v);
}

namespace {

/// A gas chain's velocity and speed.
struct Velocity {
    double vx, vy, vz, squared, speed;
};

/// The start of a gas chain. Non-finite components are taken as 0, and so
/// are finite ones whose squares overflow (|v| above about 1.3e154 m/s):
/// they would record nothing but infinite speeds.
Velocity startVelocity(const GasInput& in) {
    double vx = finiteOrZero(in.vx);
    double vy = finiteOrZero(in.vy);
    double vz = finiteOrZero(in.vz);
    if (!std::isfinite(vx * vx + vy * vy + vz * vz)) vx = vy = vz = 0;
    const double squared = vx * vx + vy * vy + vz * vz;
    return {vx, vy, vz, squared, std::sqrt(squared)};
}

/// The first pass of a gas chain, with its largest speed.
struct SpeedWalk : Walk<Velocity> {
    using Walk::Walk;
    double largest = 0;
};

SpeedWalk walkSpeeds(const GasInput& in, rng::Stream& stream, const parallel::RunControl& run) {
    cpu::clearUpperVectorState();
    const auto steps = static_cast<std::size_t>(std::max(in.iterations, 0));
    SpeedWalk walk(steps);
    // exp(−ΔE/kT) ≥ u₄ with ΔE = m/2·(v'² − v²) is v'² − v² ≤ (2kT/m)·(−ln u₄):
    // the logarithm depends on the draw alone, so it is worked out while the
    // chain waits for its previous step, where the exponential of ΔE had to
    // wait for the state. u₄ = 0 gives +∞ and accepts, as exp(…) ≥ 0 did.
    const double spread = 2 * in.kT / in.mass;
    const double s = finiteOrZero(in.step);
    Velocity state = startVelocity(in);
    double largest = 0;
    walk.complete = inBatches(steps, run, [&](std::size_t begin, std::size_t end) {
        walk.starts.push_back({state, stream});
        // The chain's state in locals, as in the atmosphere.
        Velocity c = state;
        double top = largest;
        rng::Stream draws = stream;
        walk.accepted.record(begin, end, [&](std::size_t) {
            const double px = c.vx + s * (2.0 * draws.uniform() - 1.0);
            const double py = c.vy + s * (2.0 * draws.uniform() - 1.0);
            const double pz = c.vz + s * (2.0 * draws.uniform() - 1.0);
            const double limit = spread * -std::log(draws.uniform());
            const double proposed = px * px + py * py + pz * pz;
            // The state is chosen without a branch: the choice is close to a
            // coin toss, and a mispredicted jump costs more than the selects.
            const bool accept = proposed - c.squared <= limit;
            const double proposedSpeed = std::sqrt(proposed);
            c.vx = accept ? px : c.vx;
            c.vy = accept ? py : c.vy;
            c.vz = accept ? pz : c.vz;
            c.squared = accept ? proposed : c.squared;
            c.speed = accept ? proposedSpeed : c.speed;
            if (c.speed > top) top = c.speed;
            return accept;
        });
        stream = draws;
        state = c;
        largest = top;
    });
    walk.largest = largest;
    return walk;
}

/// Replays one batch of a gas chain, as for the atmosphere; the acceptance
/// test's logarithm is not needed the second time.
template <typename Use> void replaySpeeds(const GasInput& in, const SpeedWalk& walk, int batch, Use&& use) {
    const std::size_t begin = static_cast<std::size_t>(batch) * kBatch;
    const std::size_t end = std::min(static_cast<std::size_t>(std::max(in.iterations, 0)), begin + kBatch);
    const double s = finiteOrZero(in.step);
    Velocity c = walk.starts[static_cast<std::size_t>(batch)].state;
    rng::Stream draws = walk.starts[static_cast<std::size_t>(batch)].stream;
    for (std::size_t i = begin; i < end; ++i) {
        const double px = c.vx + s * (2.0 * draws.uniform() - 1.0);
        const double py = c.vy + s * (2.0 * draws.uniform() - 1.0);
        const double pz = c.vz + s * (2.0 * draws.uniform() - 1.0);
        draws.uniform();
        const double proposedSpeed = std::sqrt(px * px + py * py + pz * pz);
        const bool accept = walk.accepted[i];
        c.vx = accept ? px : c.vx;
        c.vy = accept ? py : c.vy;
        c.vz = accept ? pz : c.vz;
        c.speed = accept ? proposedSpeed : c.speed;
        use(c.speed);
    }
}

} // namespace

std::vector<double> gasSpeeds(const GasInput& in, rng::Stream& stream) {
    const SpeedWalk walk = walkSpeeds(in, stream, {});
    std::vector<double> speeds;
    speeds.reserve(static_cast<std::size_t>(std::max(in.iterations, 0)));
    replayInOrder(
        static_cast<int>(walk.starts.size()), [&](int batch, auto&& use) { replaySpeeds(in, walk, batch, use); },
        [&speeds](double v) { speeds.push_back(v); });
    return speeds;
}

GasRun sampleGas(const GasInput& in, rng::Stream& stream, const parallel::RunControl& control) {
    GasRun run;
    run.mass = in.mass;
    run.kT = in.kT;
    run.step = finiteOrZero(in.step);
    run.iterations = std::max(in.iterations, 0);
    run.bins = std::max(in.bins, 2);
    run.counts.assign(static_cast<std::size_t>(run.bins) + 1, 0);
    // Run once for the largest speed, replayed into the bins, as the heights are.
    const SpeedWalk walk = walkSpeeds(in, stream, control);
    if (!walk.complete) return run;
    const double w = walk.largest / (run.bins - 1);
    if (!binReplayed(static_cast<int>(walk.starts.size()), w, run.bins, control, run.counts,
                     [&](int batch, auto&& use) { replaySpeeds(in, walk, batch, use); }))
        return run;
    run.largest = walk.largest;
    run.binWidth = w;
    return run;
}

HistogramPlot speedPlot(const GasRun& run, DistributionType type) {
    cpu::clearUpperVectorState();
    HistogramPlot plot;
    const int n = run.bins;
    const double w = run.binWidth;
    const double total = run.iterations;
    const std::vector<double> sums = cumulative(run.counts, n - 1);
    auto density = [&run](double v) {
        const double d = maxwellSpeedDensity(v, run.mass, run.kT);
        return std::isfinite(d) && d >= 0 ? d : 0.0;
    };
    for (int i = 0; i < n; ++i) {
        const double count = run.counts[static_cast<std::size_t>(i)];
        double value = count;
        if (type == DistributionType::CumulativeFrequency) value = sums[static_cast<std::size_t>(i)];
        if (type == DistributionType::Probability) value = count / total;
        if (type == DistributionType::CumulativeProbability) value = sums[static_cast<std::size_t>(i)] / total;
        plot.bars.add(w / 2 + i * w, value);
    }
    const double span = n * w;
    if (type == DistributionType::Frequency) {
        for (int j = 0; j <= 1000; ++j) {
            const double v = j * span / 1000;
            plot.curve.add(v, w * total * density(v));
        }
    } else if (type == DistributionType::Probability && std::isfinite(span)) {
        // One point per m/s, unless that would be more than the bound: a
        // light gas at 10⁸ K spans millions of m/s.
        const double whole = roundHalfEven(span);
        const int points = static_cast<int>(std::min(whole, double(kMaxCurvePoints - 1))) + 1;
        const double step = whole < kMaxCurvePoints ? 1.0 : whole / (points - 1);
        for (int j = 0; j < points; ++j)
            plot.curve.add(j * step, w * density(j * step));
    }
    return plot;
}

std::int64_t ChainsInput::longestChain() const {
    std::int64_t longest = atmosphere ? atmosphere->iterations : 0;
    for (const GasInput& gas : gases)
        longest = std::max<std::int64_t>(longest, gas.iterations);
    return longest;
}

ChainsRun runChains(const ChainsInput& in, const parallel::RunControl& control) {
    const int offset = in.atmosphere ? 1 : 0;
    const int chains = offset + static_cast<int>(in.gases.size());
    std::int64_t total = 0;
    if (in.atmosphere) total += std::max(in.atmosphere->iterations, 0);
    for (const GasInput& gas : in.gases)
        total += std::max(gas.iterations, 0);
    control.setTotal(total);

    std::vector<rng::Stream> streams = rng::streams(control.seed, chains);
    ChainsRun run;
    if (in.atmosphere) run.atmosphere.emplace();
    run.gases.resize(in.gases.size());
    // Each chain writes only its own result.
    parallel::forChunks(control, chains, [&](int chain) {
        // A copy of its own: neighbouring streams share a cache line, and
        // chains writing one line from several cores slow each other down.
        rng::Stream stream = streams[static_cast<std::size_t>(chain)];
        if (chain < offset)
            *run.atmosphere = sampleAtmosphere(*in.atmosphere, stream, control);
        else
            run.gases[static_cast<std::size_t>(chain - offset)] =
                sampleGas(in.gases[static_cast<std::size_t>(chain - offset)], stream, control);
    });
    run.cancelled = control.cancelled();
    return run;
}

double fermiChemicalPotential(double t, double fermiEnergyEV) { return fermiEnergyEV * (1 - kSommerfeld * t * t); }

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
            f = z > 700 ? 0.0 : z < -700 ? 1.0 : 1 / (std::exp(z) + 1);
        } else {
            f = x <= 1 ? 1.0 : 0.0;
        }
        c.add(x, f);
    }
    return c;
}

double boseChemicalPotentialRubidium(double t, double tc) {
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
        const double y = x <= 1e-5 ? 0.0 : std::min(x * x * x / (std::exp(x / (kBeV * t)) - 1), cap);
        c.add(x, y);
    }
    return c;
}

double planckCap(double kBeV) {
    const double ec = kBeV * 16364.351999999999;
    return ec * ec * ec / (std::exp(ec / (kBeV * 5800)) - 1) * 1.1;
}

void quantumVersusClassical(Curve& fermiDirac, Curve& maxwellBoltzmann, Curve& boseEinstein) {
    fermiDirac = {};
    maxwellBoltzmann = {};
    boseEinstein = {};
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
