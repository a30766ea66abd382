#include "common/Random.h"

#include <chrono>
#include <cmath>

namespace rng {
namespace {

std::uint64_t s[4] = {0x9E3779B97F4A7C15ull, 0xBF58476D1CE4E5B9ull, 0x94D049BB133111EBull, 0x2545F4914F6CDD1Dull};

inline std::uint64_t rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

inline std::uint64_t next() {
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

std::uint64_t splitmix(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

} // namespace

void seed(std::uint64_t value) {
    for (auto& word : s) word = splitmix(value);
}

void randomize() {
    seed(static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()) ^
         static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()));
}

double uniform() { return static_cast<double>(next() >> 11) * 0x1.0p-53; }

std::int64_t below(std::int64_t n) {
    if (n <= 0) return 0;
    // Multiply-shift on 64 bits: unbiased to within 2^-64 per value.
    const unsigned __int128 product = static_cast<unsigned __int128>(next()) * static_cast<std::uint64_t>(n);
    return static_cast<std::int64_t>(product >> 64);
}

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

} // namespace rng
