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

/// Uniform draw in [0, 1), 53 random bits.
double uniform();

/// Uniform integer in [0, n) for n > 0; 0 for n <= 0.
std::int64_t below(std::int64_t n);

/// Normal draw with mean mu and standard deviation sigma by the polar method
/// (one accepted pair of uniforms per draw, the second value discarded).
/// sigma = 0 returns mu exactly.
double normal(double mu, double sigma);

} // namespace rng
