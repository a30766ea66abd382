#include "common/Random.h"

#include <chrono>
#include <cmath>

namespace rng {

namespace detail {
std::uint64_t state[4] = {0x9E3779B97F4A7C15ull, 0xBF58476D1CE4E5B9ull, 0x94D049BB133111EBull, 0x2545F4914F6CDD1Dull};
} // namespace detail

namespace {

using detail::next;

std::uint64_t splitmix(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

} // namespace

void seed(std::uint64_t value) {
    for (auto& word : detail::state)
        word = splitmix(value);
}

void randomize() {
    seed(static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()) ^
         static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()));
}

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
