#pragma once
// The process-wide random generator (xoshiro256**). Every simulation draws
// from this one stream, so that a run's draws come in the order its code
// takes them and a seeded run repeats exactly. Seeded from the clock at start-up (randomize());
// tests seed it explicitly.

#include <cstdint>

namespace rng {

/// Seeds the generator deterministically (splitmix64 expansion of `seed`).
void seed(std::uint64_t seed);

/// Seeds the generator from the clock.
void randomize();

namespace detail {
/// The generator's state; only seed() and next() touch it. The draw is
/// inline because sampling loops take several per step (a call costs about
/// as much as the generator itself).
extern std::uint64_t state[4];

inline std::uint64_t rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

inline std::uint64_t next() {
    std::uint64_t* s = state;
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
} // namespace detail

/// Uniform draw in [0, 1), 53 random bits.
inline double uniform() { return static_cast<double>(detail::next() >> 11) * 0x1.0p-53; }

/// Uniform integer in [0, n) for n > 0; 0 for n <= 0.
std::int64_t below(std::int64_t n);

/// Normal draw with mean mu and standard deviation sigma by the polar method
/// (one accepted pair of uniforms per draw, the second value discarded).
/// sigma = 0 returns mu exactly.
double normal(double mu, double sigma);

} // namespace rng
