/*
 * Evaluates the hydrogen wave function and builds the screen's numeric work on it. The radial part
 * uses generalised Laguerre polynomials and the angular part uses associated Legendre functions.
 * CloudSampler draws points by rejection inside a cube of half-width R, using an upper bound for
 * each shell to skip most density evaluations. CloudRun splits the wanted count into chunks, each
 * sampled on its own random stream and published point by point through an atomic count, so
 * collect can read while workers write. DensitySurface yields one radius of the (r, θ) surface per
 * call, and the scans and the trapezoid integration feed the charts and the interval calculator.
 */
#include "schrodinger/uQMHydrogenAtomModel.h"

#include "common/Random.h"
#include "common/VectorState.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace hydrogen {

double bohrRadius() { return kHbar * kHbar * kFourPiEpsilon0 / kReducedMassTimesChargeSquared; }

// The ground-state energy −ħ²/(a₀²·kTwiceReducedMass), scaled by kElectronvoltsPerJoule; readouts
// divides it by n².
double groundStateEnergy(double a0) { return -kHbar * kHbar / (a0 * a0 * kTwiceReducedMass) * kElectronvoltsPerJoule; }

// Computed in double so that (n + l)! stays representable; 0! and 1! are 1, and a negative
// argument throws FactorialError, which is how a negative l − |m| or n − l − 1 surfaces.
double Factorial(int k) {
    if (k < 0) throw FactorialError();
    double f = 1.0;
    for (int i = 2; i <= k; ++i)
        f *= i;
    return f;
}

// Bonnet's recurrence k·P_k = (2k−1)·x·P_{k−1} − (k−1)·P_{k−2}; e.g. l = 2, x = 0.5 gives
// (3·0.5·0.5 − 1)/2 = −0.125. A negative l returns 1.
double LegendrePolynomial(int l, double x) {
    if (l <= 0) return 1.0;
    double previous = 1.0, current = x;
    for (int k = 2; k <= l; ++k) {
        const double next = ((2.0 * k - 1.0) * x * current - (k - 1.0) * previous) / k;
        previous = current;
        current = next;
    }
    return current;
}

// The m = l branch carries the (−1)ᵐ phase through its minus sign, and the m = l − 1 branch and
// the three-term recurrence in l build on it. A negative m maps to |m| with the factor
// (−1)ᵐ(l−|m|)!/(l+|m|)!. Any |m| > l ends in a throw, either from Factorial or as LegendreError.
double AssociatedLegendre(int l, int m, double x) {
    if (m == 0) return LegendrePolynomial(l, x);
    if (m < 0) {
        const int a = -m;
        const double sign = (a % 2 == 0) ? 1.0 : -1.0;
        return sign * Factorial(l - a) / Factorial(l + a) * AssociatedLegendre(l, a, x);
    }
    // Example l = m = 1: −1·√(1 − x²)·P₀⁰ = −√(1 − x²).
    if (m == l) return -(2.0 * l - 1.0) * std::sqrt(1.0 - x * x) * AssociatedLegendre(l - 1, m - 1, x);
    if (m == l - 1) return (2.0 * m + 1.0) * x * AssociatedLegendre(m, m, x);
    if (l > 2 && m >= 1 && m <= l - 2)
        return ((2.0 * l - 1.0) * x * AssociatedLegendre(l - 1, m, x) -
                (l + m - 1.0) * AssociatedLegendre(l - 2, m, x)) /
               (l - m);
    throw LegendreError();
}

// The sum alone is the generalised Laguerre polynomial Lₚ⁽ᵏ⁾(x); the result is (p + k)! times it,
// the extra factor that radialNormalisation's third power divides out. For p = 0 the result is k!,
// and p < 0 gives 0.
double AssociatedLaguerre(int p, int k, double x) {
    if (p < 0) return 0.0;
    const double top = Factorial(p + k);
    double sum = 0.0;
    for (int j = 0; j <= p; ++j) {
        const double sign = (j % 2 == 0) ? 1.0 : -1.0;
        sum += sign * top * std::pow(x, j) / (Factorial(p - j) * Factorial(k + j) * Factorial(j));
    }
    return sum * top;
}

// Only |m| enters, and squaring drops the sign of the Legendre factor, so m and −m give the same
// value and nothing depends on the azimuth.
double SphericalHarmonicSquared(int l, int m, double theta) {
    const int a = std::abs(m);
    const double p = AssociatedLegendre(l, a, std::cos(theta));
    return (2.0 * l + 1.0) * Factorial(l - a) / (Factorial(l + a) * kFourPi) * p * p;
}

namespace {

// N = √((2/(n·a₀))³·(n−l−1)!/(2n·((n+l)!)³)): the third power of (n+l)!
// cancels the two extra factors (n+l)! of the Laguerre polynomial's
// normalisation and leaves Rₙₗ normalised.
double radialNormalisation(int n, int l, double a0) {
    const double nl = Factorial(n + l);
    return std::sqrt(std::pow(2.0 / (n * a0), 3.0) * Factorial(n - l - 1) / (2.0 * n * std::pow(nl, 3.0)));
}

// Coefficients of ρʲ in (p+k)!·Lₚ⁽ᵏ⁾(ρ), times `factor`.
std::vector<double> laguerreCoefficients(int p, int k, double factor) {
    std::vector<double> c;
    const double top = Factorial(p + k);
    for (int j = 0; j <= p; ++j) {
        const double sign = (j % 2 == 0) ? 1.0 : -1.0;
        // The factor top² matches AssociatedLaguerre, whose sum already holds one (p + k)! and
        // which then multiplies by another.
        c.push_back(factor * sign * top * top / (Factorial(p - j) * Factorial(k + j) * Factorial(j)));
    }
    return c;
}

// c[0] is the constant term; an empty list gives 0.
double horner(const std::vector<double>& c, double x) {
    double v = 0.0;
    for (std::size_t i = c.size(); i-- > 0;)
        v = v * x + c[i];
    return v;
}

// Repeated multiplication; k = 0 gives 1, so ρ⁰ at r = 0 is 1.
double integerPower(double x, int k) {
    double v = 1.0;
    for (int i = 0; i < k; ++i)
        v *= x;
    return v;
}

} // namespace

// ρ = 2r/(na₀), so e^(−r/(na₀)) is e^(−ρ/2); RadialFunction evaluates the same product from its
// Horner coefficients.
double RadialWaveFunction(int n, int l, double a0, double r) {
    const double rho = 2.0 * r / (n * a0);
    return radialNormalisation(n, l, a0) * std::exp(-r / (n * a0)) * std::pow(rho, l) *
           AssociatedLaguerre(n - l - 1, 2 * l + 1, rho);
}

double RadialWaveFunctionSquared(int n, int l, double a0, double r) {
    const double v = RadialWaveFunction(n, l, a0, r);
    return v * v;
}

double ProbabilityDensity(int n, int l, int m, double a0, double r, double theta) {
    return RadialWaveFunctionSquared(n, l, a0, r) * SphericalHarmonicSquared(l, m, theta);
}

double RadialProbabilityDensity(int n, int l, double a0, double r) {
    return r * r * RadialWaveFunctionSquared(n, l, a0, r);
}

// Folds the normalisation into the Laguerre coefficients once, so each evaluation is one
// exponential, one integer power and one Horner pass.
RadialFunction::RadialFunction(int n, int l, double a0)
    : m_l(l), m_scale(2.0 / (n * a0)),
      m_coefficients(laguerreCoefficients(n - l - 1, 2 * l + 1, radialNormalisation(n, l, a0))) {}

double RadialFunction::operator()(double r) const {
    const double rho = m_scale * r;
    return std::exp(-0.5 * rho) * integerPower(rho, m_l) * horner(m_coefficients, rho);
}

// Composite trapezoid rule over `intervals` equal pieces of [a, b]; e.g. [0, 3] with 3 pieces
// gives h = 1 and ½(f(0) + f(3)) + f(1) + f(2).
double IntegrateProbability(double a, double b, double a0, int n, int l, long long intervals) {
    cpu::clearUpperVectorState();
    const RadialFunction radial(n, l, a0);
    const double h = (b - a) / static_cast<double>(intervals);
    double inner = 0.0;
    for (long long i = 1; i < intervals; ++i)
        inner += radial.probability(a + static_cast<double>(i) * h);
    return h / 2.0 * (radial.probability(a) + radial.probability(b)) + h * inner;
}

// ---------------------------------------------------------------------------

bool quantumNumbersValid(int n, int l, int m) {
    // Example: n = 2, l = 1, m = −1 passes; n = 2, l = 2 fails because l must be below n.
    return n >= 1 && l >= 0 && l <= n - 1 && m >= -l && m <= l && n <= kMaxPrincipal;
}

int plotRange(int n) {
    // Indexed by n − 1 after clamping n to [1, kMaxPrincipal]: n = 3 gives 30, n = 0 gives 5.
    static constexpr int ranges[kMaxPrincipal] = {5, 15, 30, 55, 70, 100, 130, 200, 240, 280};
    return ranges[std::clamp(n, 1, kMaxPrincipal) - 1];
}

// One fifth of the range, rounded: 30 gives 6, 55 gives 11.
int axisTickStep(int range) { return static_cast<int>(std::nearbyint(range / 5.0)); }

Readouts readouts(int n, int l, int m, double groundEnergy, double s, double ms) {
    Readouts r{};
    // Eₙ = E₁/n²: a ground energy of −13.6 gives −3.4 for n = 2.
    r.energy = groundEnergy / (static_cast<double>(n) * n);
    r.orbital = std::sqrt(static_cast<double>(l) * (l + 1));
    r.orbitalZ = m;
    // 0/0 for l = 0 gives not-a-number, which the read-out shows as such.
    r.angleDegrees = std::acos(m / r.orbital) * kDegreesPerRadian;
    r.magneticZ = -m;
    r.spin = std::sqrt(s * (s + 1.0));
    r.spinZ = ms;
    r.spinMagneticZ = -2.0 * ms;
    return r;
}

// Takes the largest R²·|Y|² over a grid of radii `step` apart and 81 angles from 0 to π; values
// between grid nodes are not examined.
double maximumDensity(int n, int l, int m, double a0, double R, double step) {
    cpu::clearUpperVectorState();
    const RadialFunction radial(n, l, a0);
    // The angular factor depends on θ alone: 81 values, shared by every radius.
    double angular[81];
    for (int j = 0; j <= 80; ++j)
        angular[j] = SphericalHarmonicSquared(l, m, j * std::numbers::pi / 80.0);
    double rhoMax = 0.0;
    for (double r = 0.0; r <= R; r += step) {
        const double radial2 = radial(r) * radial(r);
        for (int j = 0; j <= 80; ++j) {
            const double rho = radial2 * angular[j];
            if (rho > rhoMax) rhoMax = rho;
        }
    }
    return rhoMax;
}

// ---------------------------------------------------------------------------
// Cloud

CloudSampler::CloudSampler(int n, int l, int m, double a0, double R, double rhoMax)
    : m_R(R), m_rhoMax(rhoMax), m_l(l), m_absM(std::abs(m)), m_scale(2.0 / (n * a0)) {
    // Unlike RadialFunction, the Laguerre coefficients here carry no normalisation; its square and
    // the constant of |Y|² go into m_factor, so density applies them in one multiplication.
    const double norm = radialNormalisation(n, l, a0);
    m_radial = laguerreCoefficients(n - l - 1, 2 * l + 1, 1.0);
    m_factor = norm * norm * (2.0 * l + 1.0) * Factorial(l - m_absM) / (Factorial(l + m_absM) * kFourPi);
    // Pₗᵘ(c) = (1−c²)^(u/2)·Q(c) with Q a polynomial, built by the upward
    // recurrence in l on coefficient lists: Qᵤᵘ = (−1)ᵘ(2u−1)!!,
    // Qᵤ₊₁ᵘ = (2u+1)·c·Qᵤᵘ, Qₖᵘ = ((2k−1)·c·Qₖ₋₁ − (k+u−1)·Qₖ₋₂)/(k−u).
    const int u = m_absM;
    // start = (−1)ᵘ(2u − 1)!!, e.g. u = 2 gives (−1)(−3) = 3.
    double start = 1.0;
    for (int i = 1; i <= u; ++i)
        start *= -(2.0 * i - 1.0);
    std::vector<double> q2, q1{start};
    // Writing into q[i + 1] multiplies by c. On the first pass q2 is empty and k − u is 1, so the
    // general step reduces to Q_{u+1} = (2u+1)·c·Q_u. When l = |m| the loop does not run and Q is
    // the constant start.
    for (int k = u + 1; k <= l; ++k) {
        std::vector<double> q(q1.size() + 1, 0.0);
        for (std::size_t i = 0; i < q1.size(); ++i)
            q[i + 1] += (2.0 * k - 1.0) * q1[i];
        for (std::size_t i = 0; i < q2.size(); ++i)
            q[i] -= (k + u - 1.0) * q2[i];
        for (double& c : q)
            c /= (k - u);
        q2 = std::move(q1);
        q1 = std::move(q);
    }
    m_angular = std::move(q1);
    buildEnvelope();
}

// The envelope holds an upper bound of the density for each shell of r², so accepts can reject
// most tries without computing an exponential.
void CloudSampler::buildEnvelope() {
    // Angular factor (1−c²)^|m|·Q(c)² ≤ max over [−1, 1] of Q²: on each of
    // 2048 pieces |Q| is at most |Q(midpoint)| + half the piece times a
    // bound of |Q'| on [−1, 1] (the sum of i·|qᵢ|).
    double slope = 0.0;
    for (std::size_t i = 1; i < m_angular.size(); ++i)
        slope += static_cast<double>(i) * std::abs(m_angular[i]);
    constexpr int kPieces = 2048;
    const double half = 1.0 / kPieces;
    double angularMax = 0.0;
    for (int i = 0; i < kPieces; ++i) {
        const double q = std::abs(horner(m_angular, -1.0 + (2 * i + 1) * half)) + slope * half;
        angularMax = std::max(angularMax, q * q);
    }
    // Radial factor e^(−ρ)·ρ^(2l)·L(ρ)² over a shell [ρ₀, ρ₁]: e^(−ρ) falls
    // and ρ^(2l) rises, and |L| is bounded by Horner's scheme in interval
    // arithmetic over [ρ₀, ρ₁] (ρ ≥ 0), widened by 1e-12 of Σ|cⱼ|ρ₁ʲ for the
    // rounding of the sums. Shells are even in r² = x²+y²+z², so a try needs
    // no square root to find its shell. The factor 1 + 1e-9 covers the
    // rounding of the products.
    constexpr int kShells = 8192;
    // The sampling cube is [−R, R]³, whose corners lie at r² = 3R². A zero or non-finite R leaves
    // the envelope empty, and accepts then relies on the density alone.
    const double squareMax = 3.0 * m_R * m_R;
    if (!(squareMax > 0.0 && std::isfinite(squareMax))) return;
    // Example R = 1: 8192/3 ≈ 2730.7 shells per unit of r², so shell k covers r² from k/2730.7 to
    // (k + 1)/2730.7.
    m_binsPerSquare = kShells / squareMax;
    m_envelope.resize(kShells);
    std::vector<double> absRadial(m_radial.size());
    for (std::size_t j = 0; j < m_radial.size(); ++j)
        absRadial[j] = std::abs(m_radial[j]);
    for (int k = 0; k < kShells; ++k) {
        const double rho0 = m_scale * std::sqrt(k / m_binsPerSquare);
        const double rho1 = m_scale * std::sqrt((k + 1) / m_binsPerSquare);
        double lo = 0.0, hi = 0.0;
        // Interval Horner: with ρ ≥ 0, the product of [lo, hi] and [ρ₀, ρ₁] has its low end among
        // lo·ρ₀, lo·ρ₁ and its high end among hi·ρ₀, hi·ρ₁; adding the coefficient then shifts
        // both ends.
        for (std::size_t j = m_radial.size(); j-- > 0;) {
            const double a = std::min(lo * rho0, lo * rho1), b = std::max(hi * rho0, hi * rho1);
            lo = a + m_radial[j];
            hi = b + m_radial[j];
        }
        const double poly = std::max(std::abs(lo), std::abs(hi)) + 1e-12 * horner(absRadial, rho1);
        const double powL = integerPower(rho1, m_l);
        // e^(−ρ₀) is the exponential's largest value on the shell and ρ₁^(2l) the power's largest,
        // so the product bounds the density anywhere inside the shell.
        m_envelope[static_cast<std::size_t>(k)] =
            m_factor * std::exp(-rho0) * powL * powL * poly * poly * angularMax * (1.0 + 1e-9);
    }
}

// Returns R²·|Y|² at (x, y, z) from the same factors as the envelope, with the angular part
// written in cos θ = z/r.
double CloudSampler::density(double x, double y, double z) const {
    const double rr = x * x + y * y + z * z;
    const double r = std::sqrt(rr);
    const double rho = m_scale * r;
    const double radial = horner(m_radial, rho);
    const double rhoL = integerPower(rho, m_l);
    const double c = z / r;
    // 1 − cos²θ = (x² + y²)/r², without the cancellation of 1 − c².
    const double sin2 = (x * x + y * y) / rr;
    const double angular = horner(m_angular, c);
    return m_factor * std::exp(-rho) * rhoL * rhoL * radial * radial * integerPower(sin2, m_absM) * angular * angular;
}

// Rejection test: a try is kept when density ≥ u·rhoMax. The shell bound can reject it first
// without evaluating the density; e.g. u·rhoMax of 0.5 against a shell bound of 0.1 ends the try
// there. A shell index that rounds past the end uses the last shell.
bool CloudSampler::accepts(double x, double y, double z, double u) const {
    const double threshold = u * m_rhoMax;
    if (!m_envelope.empty()) {
        const double shell = (x * x + y * y + z * z) * m_binsPerSquare;
        const std::size_t k =
            shell < static_cast<double>(m_envelope.size()) ? static_cast<std::size_t>(shell) : m_envelope.size() - 1;
        if (threshold > m_envelope[k]) return false;
    }
    return density(x, y, z) >= threshold;
}

// Three uniforms place the try in the cube [−R, R]³ and a fourth sets the threshold; a kept point
// stores its radius as the fourth field.
bool CloudSampler::tryPoint(rng::Stream& stream, CloudPoint& p) const {
    const double x = m_R * (2.0 * stream.uniform() - 1.0);
    const double y = m_R * (2.0 * stream.uniform() - 1.0);
    const double z = m_R * (2.0 * stream.uniform() - 1.0);
    const double u = stream.uniform();
    if (!accepts(x, y, z, u)) return false;
    p = {x, y, z, std::sqrt(x * x + y * y + z * z)};
    return true;
}

// ---------------------------------------------------------------------------
// CloudRun

struct alignas(64) CloudRun::Chunk { // one cache line apart: chunks run on different cores
    std::vector<CloudPoint> points;  ///< sized to the chunk's share
    std::vector<std::uint8_t> projections;
    // Stored with release after the point and its projection are written, so an acquire load of
    // count sees both complete.
    std::atomic<int> count{0}; ///< points written and published
    std::atomic<long long> tries{0};
};

// Each chunk's arrays are sized once to its share, chunkBegin(c + 1) − chunkBegin(c), so workers
// write in place while collect reads; a negative wanted becomes 0.
CloudRun::CloudRun(int wanted)
    : m_wanted(std::max(0, wanted)), m_chunks(parallel::chunkCount(m_wanted)),
      m_chunk(std::make_unique<Chunk[]>(static_cast<std::size_t>(m_chunks))) {
    for (int c = 0; c < m_chunks; ++c) {
        const auto share = static_cast<std::size_t>(parallel::chunkBegin(m_wanted, m_chunks, c + 1) -
                                                    parallel::chunkBegin(m_wanted, m_chunks, c));
        m_chunk[c].points.resize(share);
        m_chunk[c].projections.resize(share);
    }
}

CloudRun::~CloudRun() = default;

void CloudRun::run(const CloudSampler& sampler, const parallel::RunControl& control,
                   const std::atomic<int>* projection) {
    control.setTotal(m_wanted);
    // One stream per chunk, derived from control.seed, so a chunk's sequence of tries does not
    // depend on which thread runs it.
    std::vector<rng::Stream> streams = rng::streams(control.seed, m_chunks);
    parallel::forChunks(control, m_chunks, [&](int c) {
        // A copy of its own: neighbouring streams share a cache line, and
        // chunks writing one line from several cores slow each other down.
        rng::Stream stream = streams[static_cast<std::size_t>(c)];
        runChunk(sampler, c, stream, control, projection);
    });
}

void CloudRun::runChunk(const CloudSampler& sampler, int chunk, rng::Stream& stream,
                        const parallel::RunControl& control, const std::atomic<int>* projection) {
    cpu::clearUpperVectorState();
    // Tries between two looks at the cancel flag: well under a millisecond
    // even for the dearest state (about 10 ns a try).
    constexpr long long kTriesPerLook = 1 << 14;
    Chunk& c = m_chunk[chunk];
    const int share = static_cast<int>(c.points.size());
    // Starts from the chunk's published count and tries, so points already written stay.
    int accepted = c.count.load(std::memory_order_relaxed);
    long long tries = c.tries.load(std::memory_order_relaxed);
    CloudPoint p{};
    // The cancel flag is read only between rounds of kTriesPerLook tries, and tries is published
    // after each round for the tries() read-out.
    while (accepted < share && !control.cancelled()) {
        for (long long k = 0; k < kTriesPerLook && accepted < share; ++k) {
            ++tries;
            if (!sampler.tryPoint(stream, p)) continue;
            const std::size_t at = static_cast<std::size_t>(accepted);
            c.points[at] = p;
            // The projection radio is read for each accepted point, so turning it mid-run changes
            // only the later points.
            c.projections[at] = static_cast<std::uint8_t>(projection ? projection->load(std::memory_order_relaxed) : 0);
            c.count.store(++accepted, std::memory_order_release);
            control.advance(1);
        }
        c.tries.store(tries, std::memory_order_relaxed);
    }
    c.tries.store(tries, std::memory_order_relaxed);
}

// Concatenates the chunks in chunk order, each up to its acquired count; it may run while workers
// still write and returns what was complete at that moment.
void CloudRun::collect(std::vector<CloudPoint>& points, std::vector<Projection>* projections) const {
    points.clear();
    if (projections) projections->clear();
    for (int k = 0; k < m_chunks; ++k) {
        const Chunk& c = m_chunk[k];
        const int count = c.count.load(std::memory_order_acquire);
        points.insert(points.end(), c.points.begin(), c.points.begin() + count);
        if (projections)
            for (int i = 0; i < count; ++i)
                projections->push_back(static_cast<Projection>(c.projections[static_cast<std::size_t>(i)]));
    }
}

int CloudRun::accepted() const {
    int sum = 0;
    for (int k = 0; k < m_chunks; ++k)
        sum += m_chunk[k].count.load(std::memory_order_acquire);
    return sum;
}

// Relaxed loads: while a run is going, the sum may lag the workers.
long long CloudRun::tries() const {
    long long sum = 0;
    for (int k = 0; k < m_chunks; ++k)
        sum += m_chunk[k].tries.load(std::memory_order_relaxed);
    return sum;
}

// The bounds are inclusive: r = 0.1a₀ gives 1, 0.3a₀ gives 2, 2a₀ gives 4.
int radiusBin(double r, double a0) {
    if (r <= 0.01 * a0) return 0;
    if (r <= 0.1 * a0) return 1;
    if (r <= 0.5 * a0) return 2;
    if (r <= a0) return 3;
    return 4;
}

// Maps [−R, R] onto [0, 2h] for x, onto [0, 2h] flipped for y, and onto [−h, h] for z; e.g. x =
// R/2 gives 1.5h. A plane projection puts the dropped coordinate on the plane through the centre:
// z at 0, or y or x at h.
ScenePoint cloudScenePosition(Projection projection, const CloudPoint& p, double R) {
    const double h = kSceneHalfWidth;
    switch (projection) {
    case Projection::Space:
        return {h + h * p.x / R, h - h * p.y / R, h * p.z / R};
    case Projection::XY:
        return {h + h * p.x / R, h - h * p.y / R, 0.0};
    case Projection::XZ:
        return {h + h * p.x / R, h, h * p.z / R};
    case Projection::YZ:
        break;
    }
    return {h, h - h * p.y / R, h * p.z / R};
}

// ---------------------------------------------------------------------------
// Surface

DensitySurface::DensitySurface(int n, int l, int m, double a0, double R, double rhoMax)
    : m_n(n), m_l(l), m_m(m), m_a0(a0), m_R(R), m_rhoMax(rhoMax), m_dr(R / 70.0) {}

// One radius per call: 51 angles from 0 to π, each giving x = h + h·r/R, y from the density and z
// = h·θ/π. Returns false once r passes R; with m_dr = R/70 that is about 71 calls.
bool DensitySurface::addRadius(std::vector<float>& xyz) {
    if (!(m_r <= m_R)) return false;
    const double h = kSceneHalfWidth;
    for (int j = 0; j <= 50; ++j) {
        const double theta = j * std::numbers::pi / 50.0;
        const double rho = ProbabilityDensity(m_n, m_l, m_m, m_a0, m_r, theta);
        xyz.push_back(static_cast<float>(h + h * m_r / m_R));
        xyz.push_back(static_cast<float>(h - h * rho / m_rhoMax));
        xyz.push_back(static_cast<float>(h * theta / std::numbers::pi));
        // A larger density raises m_rhoMax for the following points only; points already pushed
        // keep the old scale.
        if (rho > m_rhoMax) m_rhoMax = rho;
    }
    m_r += m_dr;
    return true;
}

// ---------------------------------------------------------------------------
// Radial charts

RadialWaveScan scanRadialWave(int n, int l, double a0, double R) {
    cpu::clearUpperVectorState();
    const RadialFunction radial(n, l, a0);
    RadialWaveScan s;
    // 10000 steps of R/10000; the reserve of 10002 allows for the summed dr reaching R one step
    // more.
    const double dr = R / 10000.0;
    s.r.reserve(10002);
    s.value.reserve(10002);
    for (double r = 0.0; r <= R; r += dr) {
        const double v = radial(r);
        s.r.push_back(r);
        s.value.push_back(v);
        // Strict comparisons keep the first radius of each extreme.
        if (v > s.maximum) {
            s.maximum = v;
            s.maximumRadius = r;
        }
        if (v < s.minimum) {
            s.minimum = v;
            s.minimumRadius = r;
        }
    }
    return s;
}

// Walks r in steps of a₀/1000 and finds the peaks of the radial probability by a two-state search,
// wanting n − l maxima.
RadialProbabilityScan scanRadialProbability(int n, int l, double a0, double R) {
    cpu::clearUpperVectorState();
    const RadialFunction radial(n, l, a0);
    RadialProbabilityScan s;
    s.wanted = n - l;
    const double dr = a0 / 1000.0;
    const std::size_t expected = static_cast<std::size_t>(std::clamp(R / dr, 0.0, 1e7)) + 2;
    s.r.reserve(expected);
    s.value.reserve(expected);
    bool seekingMaximum = true, done = s.wanted <= 0;
    double maxRadius = 0.0, runningMinimum = 0.0, minRadius = 0.0;
    for (double r = 0.0; r <= R; r += dr) {
        const double p = radial.probability(r);
        s.r.push_back(r);
        s.value.push_back(p);
        if (done) continue;
        if (seekingMaximum) {
            // A maximum is recorded the first time p stops rising, and the search for the next
            // minimum starts from that peak's value; the search ends at wanted maxima or at ten,
            // the size the chart reads.
            if (p > s.runningMaximum) {
                s.runningMaximum = p;
                maxRadius = r;
            } else {
                s.maxima[static_cast<std::size_t>(s.found)] = maxRadius;
                ++s.found;
                runningMinimum = s.runningMaximum;
                minRadius = maxRadius;
                if (s.found == s.wanted || s.found >= 10)
                    done = true;
                else
                    seekingMaximum = false;
            }
        } else if (p < runningMinimum) {
            runningMinimum = p;
            minRadius = r;
        } else {
            // A minimum is recorded when p stops falling, in the slot after the maximum just
            // found; runningMaximum restarts from the minimum's value, so the next maximum is
            // measured from there.
            s.minima[static_cast<std::size_t>(s.found - 1)] = minRadius;
            s.runningMaximum = runningMinimum;
            maxRadius = minRadius;
            seekingMaximum = true;
        }
    }
    return s;
}

std::optional<double> intervalProbability(double r1, double r2, double a0, int n, int l) {
    // Refuses non-finite bounds, a negative r1 and r1 ≥ r2; the next check refuses l outside [0, n
    // − 1] and n outside [1, kMaxPrincipal].
    if (!(std::isfinite(r1) && std::isfinite(r2) && 0.0 <= r1 && r1 < r2)) return std::nullopt;
    if (!(l >= 0 && l <= n - 1 && n >= 1 && n <= kMaxPrincipal)) return std::nullopt;
    // The bounds are in a₀, with 1000 trapezoids per a₀ capped at kMaxCalculatorIntervals, so [0,
    // 30] gives 30000; both bounds are multiplied by a₀ for the integral.
    const double steps = std::nearbyint((r2 - r1) * 1000.0);
    const long long intervals =
        steps > static_cast<double>(kMaxCalculatorIntervals) ? kMaxCalculatorIntervals : static_cast<long long>(steps);
    return IntegrateProbability(r1 * a0, r2 * a0, a0, n, l, intervals);
}

} // namespace hydrogen
