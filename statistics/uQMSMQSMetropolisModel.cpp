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

/// A trial step of up to `step` either way from the uniform draw `u` in
/// [0, 1): a chain and its replay take their offsets here, so that both give
/// the same numbers.
double trialOffset(double step, double u) { return step * (2.0 * u - 1.0); }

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
            setWord(word, bits);
        }
    }
    /// Records the 64 steps from `first`, a multiple of 64, bit i for step first + i.
    void setWord(std::size_t first, std::uint64_t bits) { m_words[first / 64] = bits; }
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
            const double t = trialOffset(stepSize, draws.uniform());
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
        const double t = trialOffset(stepSize, draws.uniform());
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

/// A gas chain's velocity and its square.
struct Velocity {
    double vx, vy, vz, squared;
};

/// The start of a gas chain. Non-finite components are taken as 0, and so
/// are finite ones whose squares overflow (|v| above about 1.3e154 m/s):
/// they would record nothing but infinite speeds.
Velocity startVelocity(const GasInput& in) {
    double vx = finiteOrZero(in.vx);
    double vy = finiteOrZero(in.vy);
    double vz = finiteOrZero(in.vz);
    if (!std::isfinite(vx * vx + vy * vy + vz * vz)) vx = vy = vz = 0;
    return {vx, vy, vz, vx * vx + vy * vy + vz * vz};
}

/// The first pass of a gas chain, with its largest speed.
struct SpeedWalk : Walk<Velocity> {
    using Walk::Walk;
    double largest = 0;
};

/// A step's draws as the chain takes them: the three velocity offsets and
/// the acceptance limit.
struct StepDraws {
    double dx, dy, dz, limit;
};

Velocity propose(const Velocity& from, const StepDraws& d) {
    const double px = from.vx + d.dx;
    const double py = from.vy + d.dy;
    const double pz = from.vz + d.dz;
    return {px, py, pz, px * px + py * py + pz * pz};
}

bool accepts(const Velocity& proposal, const Velocity& from, const StepDraws& d) {
    return proposal.squared - from.squared <= d.limit;
}

/// Chosen without a branch: the choice is close to a coin toss, and a
/// mispredicted jump costs more than the selects.
Velocity select(bool which, const Velocity& yes, const Velocity& no) {
    return {which ? yes.vx : no.vx, which ? yes.vy : no.vy, which ? yes.vz : no.vz, which ? yes.squared : no.squared};
}

/// One step of a gas chain from `c`, which it advances, raising `top` to
/// the squared speed it leaves if that is larger; returns whether it was accepted.
bool oneStep(Velocity& c, double& top, const StepDraws& d) {
    const Velocity p = propose(c, d);
    const bool accepted = accepts(p, c, d);
    c = select(accepted, p, c);
    top = std::max(top, c.squared);
    return accepted;
}

/// Two steps of a gas chain from `c`, which they advance, raising `top` to
/// the largest squared speed they pass; returns whether each was accepted.
/// The second step is tried from both states the first may leave (its
/// proposal and `c`) while the first is decided, so the chain waits for one
/// decision every two steps; each try does the same arithmetic on the same
/// numbers as the single step it stands for.
std::pair<bool, bool> twoSteps(Velocity& c, double& top, const StepDraws& first, const StepDraws& second) {
    const Velocity p = propose(c, first);
    const bool firstAccepted = accepts(p, c, first);
    const Velocity afterAccepted = propose(p, second);
    const Velocity afterRejected = propose(c, second);
    const bool ifAccepted = accepts(afterAccepted, p, second);
    const bool ifRejected = accepts(afterRejected, c, second);
    const Velocity middle = select(firstAccepted, p, c);
    const bool secondAccepted = firstAccepted ? ifAccepted : ifRejected;
    c = select(secondAccepted, select(firstAccepted, afterAccepted, afterRejected), middle);
    top = std::max({top, middle.squared, c.squared});
    return {firstAccepted, secondAccepted};
}

/// Steps of a gas chain's batch: small enough that a batch's draws are
/// still in the caches when the next stage takes them.
constexpr std::size_t kGasBatch = 1 << 12;

/// Batches of a gas chain under way at once: enough to keep the drawing and
/// the chain busy while the logarithms of a few batches are worked out.
constexpr int kGasSlots = 6;

/// Draws a gas chain takes per step.
constexpr std::size_t kDrawsPerStep = 4;

/// A gas chain as a production line, batch by batch: one stage takes the
/// step's four raw draws from the stream (in its order, the only part of
/// the generator's work that cannot be shared), the next turns them into
/// offsets and acceptance limits on any core (the logarithm is most of a
/// step's cost and depends on the draw alone), and the chain takes them in
/// order. The chain alone stays on one core: each step starts from the one
/// before.
SpeedWalk walkSpeeds(const GasInput& in, rng::Stream& stream, const parallel::RunControl& run) {
    const auto steps = static_cast<std::size_t>(std::max(in.iterations, 0));
    SpeedWalk walk(steps);
    const auto batches = static_cast<int>((steps + kGasBatch - 1) / kGasBatch);
    walk.starts.resize(static_cast<std::size_t>(batches));
    // exp(−ΔE/kT) ≥ u₄ with ΔE = m/2·(v'² − v²) is v'² − v² ≤ (2kT/m)·(−ln u₄):
    // the logarithm depends on the draw alone, where the exponential of ΔE
    // had to wait for the state. u₄ = 0 gives +∞ and accepts, as exp(…) ≥ 0 did.
    const double spread = 2 * in.kT / in.mass;
    const double s = finiteOrZero(in.step);
    // Each slot holds a batch's raw draws and then the same draws as the chain takes them.
    const std::size_t slotSize = std::min(steps, kGasBatch);
    std::vector<std::uint64_t> raw(slotSize * kDrawsPerStep * kGasSlots);
    std::vector<StepDraws> prepared(slotSize * kGasSlots);
    auto batchSteps = [&](int batch) {
        const std::size_t begin = static_cast<std::size_t>(batch) * kGasBatch;
        return std::pair{begin, std::min(steps, begin + kGasBatch)};
    };
    Velocity state = startVelocity(in);
    // The largest squared speed: its root is the largest speed, as the root
    // only grows with its argument, and the chain needs no root at all.
    double topSquared = 0;
    int walked = 0;
    auto draw = [&](int batch, int slot) {
        walk.starts[static_cast<std::size_t>(batch)].stream = stream;
        const auto [begin, end] = batchSteps(batch);
        std::uint64_t* words = raw.data() + static_cast<std::size_t>(slot) * slotSize * kDrawsPerStep;
        // A local copy, kept in registers: the stream's state and the words
        // written are both 64-bit integers, so stores to one could be loads of the other.
        rng::Stream draws = stream;
        for (std::size_t i = 0; i < (end - begin) * kDrawsPerStep; ++i)
            words[i] = draws.next();
        stream = draws;
    };
    auto prepare = [&](int batch, int slot) {
        const auto [begin, end] = batchSteps(batch);
        const std::uint64_t* words = raw.data() + static_cast<std::size_t>(slot) * slotSize * kDrawsPerStep;
        StepDraws* ready = prepared.data() + static_cast<std::size_t>(slot) * slotSize;
        auto offset = [s](std::uint64_t word) { return trialOffset(s, rng::Stream::uniformOf(word)); };
        for (std::size_t i = 0; i < end - begin; ++i) {
            const std::uint64_t* w = words + i * kDrawsPerStep;
            ready[i] = {offset(w[0]), offset(w[1]), offset(w[2]), spread * -std::log(rng::Stream::uniformOf(w[3]))};
        }
    };
    auto walkBatch = [&](int batch, int slot) {
        cpu::clearUpperVectorState();
        walk.starts[static_cast<std::size_t>(batch)].state = state;
        // Plain names: a lambda below captures `begin`, which some compilers
        // refuse for a structured binding.
        const auto range = batchSteps(batch);
        const std::size_t begin = range.first, end = range.second;
        const StepDraws* ready = prepared.data() + static_cast<std::size_t>(slot) * slotSize;
        auto draws = [&](std::size_t i) -> const StepDraws& { return ready[i - begin]; };
        // The chain's state in locals, kept in registers; steps go in pairs,
        // and an odd last step alone.
        Velocity c = state;
        double top = topSquared;
        for (std::size_t word = begin; word < end; word += 64) {
            const std::size_t last = std::min(end, word + 64);
            std::uint64_t bits = 0;
            std::size_t i = word;
            for (; i + 1 < last; i += 2) {
                const auto [first, second] = twoSteps(c, top, draws(i), draws(i + 1));
                bits |= (std::uint64_t{first} | std::uint64_t{second} << 1) << (i - word);
            }
            if (i < last) bits |= std::uint64_t{oneStep(c, top, draws(i))} << (i - word);
            walk.accepted.setWord(word, bits);
        }
        state = c;
        topSquared = top;
        ++walked;
        run.advance(static_cast<std::int64_t>(end - begin));
    };
    parallel::inStages(run, batches, kGasSlots, draw, prepare, walkBatch);
    walk.complete = walked == batches;
    walk.largest = std::sqrt(topSquared);
    return walk;
}

/// Replays one batch of a gas chain, as for the atmosphere; the acceptance
/// test's logarithm is not needed the second time.
template <typename Use> void replaySpeeds(const GasInput& in, const SpeedWalk& walk, int batch, Use&& use) {
    const std::size_t begin = static_cast<std::size_t>(batch) * kGasBatch;
    const std::size_t end = std::min(static_cast<std::size_t>(std::max(in.iterations, 0)), begin + kGasBatch);
    const double s = finiteOrZero(in.step);
    Velocity c = walk.starts[static_cast<std::size_t>(batch)].state;
    double speed = std::sqrt(c.squared);
    rng::Stream draws = walk.starts[static_cast<std::size_t>(batch)].stream;
    for (std::size_t i = begin; i < end; ++i) {
        const double px = c.vx + trialOffset(s, draws.uniform());
        const double py = c.vy + trialOffset(s, draws.uniform());
        const double pz = c.vz + trialOffset(s, draws.uniform());
        draws.uniform();
        const double proposedSpeed = std::sqrt(px * px + py * py + pz * pz);
        const bool accept = walk.accepted[i];
        c.vx = accept ? px : c.vx;
        c.vy = accept ? py : c.vy;
        c.vz = accept ? pz : c.vz;
        speed = accept ? proposedSpeed : speed;
        use(speed);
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
