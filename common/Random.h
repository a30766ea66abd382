#pragma once
// Random numbers (xoshiro256**). The process-wide generator serves the
// screens' sequential draws, so that a run's draws come in the order its code
// takes them and a seeded run repeats exactly; it is seeded from the clock at
// start-up (randomize()), tests seed it explicitly. Parallel runs give each of
// their chunks a Stream of its own (streams()), so their results do not
// depend on how many cores share the chunks.

#include <cmath>
#include <cstdint>
#include <vector>

namespace rng {

/// One xoshiro256** generator. Copyable; not shared between threads.
class Stream {
public:
    /// Seeds deterministically (splitmix64 expansion of `seed`).
    explicit Stream(std::uint64_t seed = 0) { reseed(seed); }
    void reseed(std::uint64_t value);

    std::uint64_t next() {
        const std::uint64_t result = rotl(s[1] * 5, 7) * 9;
        const std::uint64_t t = s[1] << 17;
        s[2] ^= s[0];
        s[3] ^= s[1];
        s[1] ^= s[2];
        s[0] ^= s[3];
        s[2] ^= t;
        s[3] = rotl(s[3], 45);
        return result;
    }

    /// Uniform draw in [0, 1), 53 random bits.
    double uniform() { return uniformOf(next()); }

    /// The uniform draw that `bits`, a value of next(), stands for: a loop
    /// may take a run of raw values first and turn them into draws later.
    static double uniformOf(std::uint64_t bits) { return static_cast<double>(bits >> 11) * 0x1.0p-53; }

    /// Uniform integer in [0, n) for n > 0; 0 for n <= 0.
    std::int64_t below(std::int64_t n) {
        if (n <= 0) return 0;
        // Multiply-shift on 64 bits: unbiased to within 2^-64 per value.
        const unsigned __int128 product = static_cast<unsigned __int128>(next()) * static_cast<std::uint64_t>(n);
        return static_cast<std::int64_t>(product >> 64);
    }

    /// Normal draw with mean mu and standard deviation sigma by the polar
    /// method (one accepted pair of uniforms per draw, the second value
    /// discarded). sigma = 0 returns mu exactly.
    double normal(double mu, double sigma) {
        if (sigma == 0.0) return mu;
        double u, s2;
        do {
            u = 2.0 * uniform() - 1.0;
            const double v = 2.0 * uniform() - 1.0;
            s2 = u * u + v * v;
        } while (s2 >= 1.0 || s2 == 0.0);
        return std::sqrt(-2.0 * std::log(s2) / s2) * u * sigma + mu;
    }

    /// Advances the generator by 2^128 draws: streams a jump apart never
    /// overlap in any run this program makes.
    void jump();

    friend bool operator==(const Stream&, const Stream&) = default;

private:
    static std::uint64_t rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
    std::uint64_t s[4];
};

/// `count` independent streams for the chunks of one run: stream 0 seeded
/// from `seed`, each next one jumped 2^128 further.
std::vector<Stream> streams(std::uint64_t seed, int count);

namespace detail {
/// The process-wide generator; only the functions below touch it. The draws
/// are inline because sampling loops take several per step (a call costs
/// about as much as the generator itself).
extern Stream global;
} // namespace detail

/// Seeds the process-wide generator deterministically.
void seed(std::uint64_t value);

/// Seeds the process-wide generator from the clock.
void randomize();

/// Uniform draw in [0, 1) from the process-wide generator.
inline double uniform() { return detail::global.uniform(); }

/// Uniform integer in [0, n) for n > 0; 0 for n <= 0.
inline std::int64_t below(std::int64_t n) { return detail::global.below(n); }

/// Normal draw (polar method) from the process-wide generator.
inline double normal(double mu, double sigma) { return detail::global.normal(mu, sigma); }

/// A seed for one parallel run's streams, drawn from the process-wide
/// generator, so that seeding it before a run repeats the run exactly.
inline std::uint64_t drawSeed() { return detail::global.next(); }

} // namespace rng
