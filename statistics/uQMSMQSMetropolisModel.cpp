// The Metropolis chains of the statistical-mechanics screen: a molecule's
// height in an isothermal atmosphere and a gas's velocity. Each chain runs
// once for its extremes, recording which steps it accepted, and is then
// replayed exactly, batch by batch on every core, into its bins: the bin
// width follows from the extremes, and the samples themselves are never kept.
#include "statistics/uQMSMQSModel.h"

#include "common/Binning.h"
#include "common/Random.h"
#include "common/VectorState.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace smqs {

namespace {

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

} // namespace smqs
