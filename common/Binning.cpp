#include "common/Binning.h"

#include <cmath>

namespace binning {

namespace {
int clampedIndex(double x, double origin, double width, int count) {
    if (!std::isfinite(origin) || !std::isfinite(width) || !(width > 0.0)) return 0;
    const double t = std::trunc((x - origin) / width);
    // Compared as doubles, so that no quotient beyond the integer range is
    // ever converted; ±∞ go to the ends, NaN fails both tests.
    if (t >= static_cast<double>(count - 1)) return count - 1;
    return t > 0.0 ? static_cast<int>(t) : 0;
}
} // namespace

int binIndex(double x, double origin, double width, int count, Overflow overflow) {
    if (count < 1) return -1;
    if (overflow == Overflow::Clamp) return clampedIndex(x, origin, width, count);
    if (!std::isfinite(x) || !std::isfinite(origin) || !(width >= 0.0)) return -1;
    if (width == 0.0) return x == origin ? 0 : -1;
    // The quotient may still overflow to +inf (a huge value over a tiny
    // width): that is a finite value far beyond the last bin.
    const double t = std::trunc((x - origin) / width);
    if (!(t >= 0.0)) return -1;
    if (t >= static_cast<double>(count)) return overflow == Overflow::LastBin ? count - 1 : -1;
    return static_cast<int>(t);
}

long long countInto(std::vector<int>& counts, const std::vector<double>& values, double origin, double width,
                    Overflow overflow) {
    const int n = static_cast<int>(counts.size());
    long long dropped = 0;
    for (double x : values) {
        const int i = binIndex(x, origin, width, n, overflow);
        if (i < 0)
            ++dropped;
        else
            ++counts[static_cast<std::size_t>(i)];
    }
    return dropped;
}

std::vector<double> barHeights(std::span<const int> counts, HistogramForm form, double total) {
    std::vector<double> heights(counts.size());
    double running = 0;
    for (std::size_t i = 0; i < counts.size(); ++i) {
        running += counts[i];
        switch (form) {
        case HistogramForm::Frequency:
            heights[i] = counts[i];
            break;
        case HistogramForm::CumulativeFrequency:
            heights[i] = running;
            break;
        case HistogramForm::Probability:
            heights[i] = counts[i] / total;
            break;
        case HistogramForm::CumulativeProbability:
            heights[i] = running / total;
            break;
        }
    }
    return heights;
}

} // namespace binning
