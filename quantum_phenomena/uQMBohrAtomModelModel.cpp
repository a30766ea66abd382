#include "quantum_phenomena/uQMBohrAtomModelModel.h"

#include "common/Parallel.h"
#include "common/VectorState.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <numbers>

namespace bohr {

namespace {

// Products of constants kept as the literals the read-outs were checked
// against, so the last digits of a₀, E₀ and v₀ do not depend on the order of
// the multiplications.
constexpr double kFourPiEpsilon0 = 1.1126500554478704e-10;            // 4πε₀, F/m
constexpr double kMassTimesChargeSquared = 2.338351437539912e-68;     // mₑe², kg·C²
constexpr double kMassTimesChargeFourth = 6.002477911370228e-106;     // mₑe⁴, kg·C⁴
constexpr double kOneOverEightEpsilon0Squared = 1.594456051830491e21; // 1/(8ε₀²)
constexpr double kChargeSquared = 2.5669699665355694e-38;             // e², C²
constexpr double kCoulombTimesChargeSquared = 2.307077552341736e-28;  // k e², J·m

struct Series {
    const char* name;
    const char* band;
};
constexpr Series kSeries[6] = {
    {"Lyman series", "Lyman series - Ultraviolet"},  {"Balmer series", "Balmer series - Visible light"},
    {"Paschen series", "Paschen series - Infrared"}, {"Brackett series", "Brackett series - far infrared"},
    {"Pfund series", "Pfund series - far infrared"}, {"Humphreys series", "Humphreys series - far infrared"},
};

// λ = 1 / (R |1/a² − 1/b²|) for squares already checked.
double transitionWavelength(int aSquared, int bSquared) {
    return 1.0 / (kRydberg * std::fabs(1.0 / aSquared - 1.0 / bSquared));
}

TransitionRow row(int targetSlot, int targetOrbit, double wavelength, bool emits) {
    return {targetSlot, targetOrbit, kSpeedOfLight * kPlanckEV / wavelength, wavelength, emits};
}

} // namespace

Constants derivedConstants() {
    Constants k;
    k.bohrRadius = kHbar * kHbar * kFourPiEpsilon0 / kMassTimesChargeSquared;
    k.groundEnergyJ = kMassTimesChargeFourth / (kPlanck * kPlanck) * -kOneOverEightEpsilon0Squared;
    k.groundEnergyEV = k.groundEnergyJ * kJouleToEV;
    k.firstOrbitVelocity = kChargeSquared / kHbar * kCoulomb;
    k.modelScale = 100.0 * k.bohrRadius;
    return k;
}

std::optional<int> checkedSquare(int n) {
    if (!(0 <= n && n <= 46340)) return std::nullopt;
    return n * n;
}

std::optional<OrbitQuantities> ComputeOrbitQuantities(int n, const Constants& k) {
    const auto n2 = checkedSquare(n);
    if (!n2 || n < 1) return std::nullopt;
    OrbitQuantities q;
    q.radius = k.bohrRadius * *n2;
    q.velocity = k.firstOrbitVelocity / n;
    q.period = kTwoPi * q.radius / q.velocity;
    q.beta = q.velocity / kSpeedOfLight;
    q.gamma = 1.0 / std::sqrt(1.0 - q.beta * q.beta);
    q.momentum = q.gamma * kElectronMass * q.velocity;
    q.wavelength = kPlanck / q.momentum;
    q.orbitPerN = kTwoPi * q.radius / n;
    q.frequency = kSpeedOfLight / (q.beta * q.wavelength);
    q.restEnergy = kSpeedOfLight * kSpeedOfLight * kElectronMass;
    q.kineticEnergy = (q.gamma - 1.0) * q.restEnergy;
    q.potentialEnergy = -kCoulombTimesChargeSquared / q.radius;
    q.totalEnergy = q.gamma * kElectronMass * kSpeedOfLight * kSpeedOfLight + q.potentialEnergy;
    q.photonEnergy = kPlanck * q.frequency;
    return q;
}

std::optional<TransitionTable> ShowTransitionTable(int slot, int userOrbit, double groundEnergyEV) {
    if (!(1 <= slot && slot <= kOrbitSlots)) return std::nullopt;
    if (!(kMinUserOrbit <= userOrbit && userOrbit <= kMaxUserOrbit)) return std::nullopt;
    const int n = slot == kOrbitSlots ? userOrbit : slot;
    // Both squares fit: n + 1 ≤ 40 000.
    const int n2 = *checkedSquare(n);
    const int next2 = *checkedSquare(n + 1);
    const int user2 = *checkedSquare(userOrbit);

    TransitionTable t;
    t.currentOrbit = n;
    if (slot == kOrbitSlots) {
        t.seriesName = "N = " + std::to_string(n);
        t.seriesBand = t.seriesName + " series - far infrared";
    } else {
        t.seriesName = kSeries[slot - 1].name;
        t.seriesBand = kSeries[slot - 1].band;
    }
    t.longestWavelength = 1.0 / (kRydberg * (1.0 / n2 - 1.0 / next2));
    t.shortestWavelength = 1.0 / (kRydberg / n2);
    t.orbitEnergyEV = groundEnergyEV / n2;

    if (slot == kOrbitSlots) {
        // Every row falls from the user orbit to one of the six inner ones.
        for (int b = 1; b <= 6; ++b)
            t.rows[b - 1] = row(b, b, 1.0 / ((1.0 / (b * b) - 1.0 / user2) * kRydberg), true);
        return t;
    }
    int r = 0;
    for (int b = 1; b <= 6; ++b) {
        if (b == n) continue;
        t.rows[r++] = row(b, b, transitionWavelength(n2, b * b), b < n);
    }
    t.rows[5] = row(kOrbitSlots, userOrbit, transitionWavelength(n2, user2), false);
    return t;
}

double angleWithXAxis(double x, double y) {
    const double a = std::atan(y / x) * 180.0 / std::numbers::pi;
    if (x < 0) return a + 180.0;
    if (y > 0) return a;
    return a + 360.0;
}

void ElectronAnimation::reset(double radius, double period, double drawRadius, const PlotMapping& mapping) {
    m_radius = radius;
    m_period = period;
    m_drawRadius = drawRadius;
    m_mapping = mapping;
    m_steps = 0;
    m_elapsed = 0;
    m_x = radius;
    m_y = 0;
    m_angle = 0;
    m_electron = mapping.map(drawRadius, 0);
    m_trail.assign(1, m_electron);
}

void ElectronAnimation::clearTrail() {
    m_trail.clear();
    m_steps = 0;
}

void ElectronAnimation::remap(const PlotMapping& mapping) {
    const PlotMapping old = m_mapping;
    m_mapping = mapping;
    // (x, y) is the electron's place at the true radius; the drawing puts it
    // on the drawing radius in the same direction.
    const double k = m_radius > 0 ? m_drawRadius / m_radius : 0;
    m_electron = mapping.map(k * m_x, k * m_y);
    if (!(old.halfWidth > 0 && old.modelScale > 0)) {
        m_trail.clear();
        return;
    }
    // Later turns go over the places of the first (a turn takes at least
    // three steps per pixel of its circle): keep one turn, so that moving a
    // long run's trail costs no more than moving a turn.
    const double turn = std::ceil(m_period / kTimeStep) + 1;
    if (turn < static_cast<double>(m_trail.size())) m_trail.resize(static_cast<std::size_t>(turn));
    // new = centre′ + (old − centre)·f, as one multiply-add in float (a
    // pixel position keeps 1/4000 px), which the compiler vectorises.
    const double f = (mapping.halfWidth / mapping.modelScale) / (old.halfWidth / old.modelScale);
    const auto scale = static_cast<float>(f);
    const auto addX = static_cast<float>(mapping.centreX - old.centreX * f);
    const auto addY = static_cast<float>(mapping.centreY - old.centreY * f);
    for (TrailPoint& p : m_trail)
        p = {p.x * scale + addX, p.y * scale + addY};
}

namespace {

/// Appends to `entered` the pixel (y · width + x) of each point in
/// [begin, end) that lies inside width × height and not in the pixel of the
/// point before it.
void enteredPixels(const std::vector<TrailPoint>& points, std::int64_t begin, std::int64_t end, int width, int height,
                   std::vector<std::size_t>& entered) {
    cpu::clearUpperVectorState();
    std::size_t last = std::numeric_limits<std::size_t>::max();
    for (auto i = static_cast<std::size_t>(begin); i < static_cast<std::size_t>(end); ++i) {
        const TrailPoint& p = points[i];
        // Also NaN fails these: a point is only placed when it is inside.
        if (!(0 <= p.x && p.x < float(width) && 0 <= p.y && p.y < float(height))) continue;
        const std::size_t at =
            static_cast<std::size_t>(p.y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(p.x);
        if (at == last) continue;
        last = at;
        entered.push_back(at);
    }
}

} // namespace

std::vector<TrailPoint> distinctPixels(const std::vector<TrailPoint>& points, int width, int height) {
    std::vector<TrailPoint> pixels;
    if (width <= 0 || height <= 0) return pixels;
    // Steps follow each other in small moves, so most repeat the pixel before:
    // the chunks list the pixels their points enter, on every core, and the
    // lists, read in order, give each pixel once.
    const auto work = static_cast<std::int64_t>(points.size());
    const int chunks = parallel::chunkCount(work);
    std::vector<std::vector<std::size_t>> entered(static_cast<std::size_t>(chunks));
    parallel::forChunks(chunks, [&](int c) {
        enteredPixels(points, parallel::chunkBegin(work, chunks, c), parallel::chunkBegin(work, chunks, c + 1), width,
                      height, entered[static_cast<std::size_t>(c)]);
    });
    std::vector<unsigned char> seen(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    const auto w = static_cast<std::size_t>(width);
    for (const std::vector<std::size_t>& list : entered)
        for (const std::size_t at : list) {
            if (seen[at]) continue;
            seen[at] = 1;
            const std::size_t row = at / w;
            pixels.push_back({static_cast<float>(at % w), static_cast<float>(row)});
        }
    return pixels;
}

void ElectronAnimation::advance(int steps, std::vector<TrailPoint>& drawn) {
    cpu::clearUpperVectorState();
    for (int i = 0; i < steps; ++i) {
        const double phi = kTwoPi / m_period * m_elapsed;
        const double c = std::cos(phi), s = std::sin(phi);
        m_x = m_radius * c;
        m_y = m_radius * s;
        m_angle = angleWithXAxis(m_x, m_y);
        m_electron = m_mapping.map(m_drawRadius * c, m_drawRadius * s);
        if (m_trail.size() < kTrailCapacity) m_trail.push_back(m_electron);
        drawn.push_back(m_electron);
        m_elapsed += kTimeStep;
        ++m_steps;
    }
}

} // namespace bohr
