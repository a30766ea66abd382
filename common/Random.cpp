/*
 * Implements the parts of the generator that are too long to be inline: seeding, the 2^128 jump,
 * and handing out jumped copies for parallel chunks. It also defines the process-wide Stream that
 * the header's inline draws use.
 */
#include "common/Random.h"

#include <chrono>

namespace rng {

namespace {

std::uint64_t splitmix(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

} // namespace

void Stream::reseed(std::uint64_t value) {
    // Each of the four state words takes the next splitmix output, so one 64-bit seed fills all
    // 256 bits of state.
    for (auto& word : s)
        word = splitmix(value);
}

void Stream::jump() {
    // The xoshiro256 jump polynomial for 2^128 steps.
    static constexpr std::uint64_t kJump[] = {0x180ec6d33cfd0abaull, 0xd5a61266f0c9392cull, 0xa9582618e03fc9aaull,
                                              0x39abdc4529b1661cull};
    std::uint64_t t[4] = {0, 0, 0, 0};
    // For each set bit of the jump table, the current state is XORed into the accumulator; the
    // generator steps once per bit, and the accumulator becomes the new state.
    for (const std::uint64_t word : kJump)
        for (int b = 0; b < 64; ++b) {
            if (word & (std::uint64_t{1} << b))
                for (int i = 0; i < 4; ++i)
                    t[i] ^= s[i];
            next();
        }
    for (int i = 0; i < 4; ++i)
        s[i] = t[i];
}

std::vector<Stream> streams(std::uint64_t seed, int count) {
    std::vector<Stream> result;
    // A count of zero or less gives an empty vector.
    if (count <= 0) return result;
    result.reserve(static_cast<std::size_t>(count));
    Stream s(seed);
    for (int i = 0; i < count; ++i) {
        // The copy is taken before the jump, so stream 0 is exactly Stream(seed).
        result.push_back(s);
        s.jump();
    }
    return result;
}

namespace detail {
// Seeded with 0 until seed() or randomize() is called.
Stream global(0);
} // namespace detail

void seed(std::uint64_t value) { detail::global.reseed(value); }

void randomize() {
    seed(static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()) ^
         static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()));
}

} // namespace rng
