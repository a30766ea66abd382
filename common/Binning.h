#pragma once
// Histogram bins for every sampling screen. All bin indices of the program
// come from here, so that no value (NaN, an infinity, a width of 0, a value
// beyond the last bin) ever indexes outside its count table; and so do the
// four forms in which the screens show a histogram's counts.

#include <span>
#include <vector>

namespace binning {

/// What happens to a value that falls outside the bins.
enum class Overflow {
    Drop,    ///< a finite value at or beyond the top counts nowhere
    LastBin, ///< a finite value at or beyond the top counts in the last bin (a closed top edge)
    /// Every value counts somewhere: at or beyond the top (+∞ too) in the
    /// last bin; below the first bin (−∞ too), NaN, or any value when the
    /// origin or the width is not finite or the width is not above 0, in
    /// bin 0 (the rule of histograms whose every sample must be counted).
    Clamp,
};

/// Bin of `x` in a table of `count` bins of width `width` starting at
/// `origin`: Trunc((x − origin) / width), truncated towards zero as the
/// screens define it (so a value a hair below the origin still counts in
/// bin 0). Returns −1, "no bin", when count < 1; under Clamp every other
/// call gives a bin. Otherwise also when x or origin is not finite, the
/// width is negative or NaN, the index is negative, or it is count or more
/// and `overflow` is Drop. A width of 0 puts exactly the values equal to the
/// origin into bin 0 (all samples of a run were equal).
int binIndex(double x, double origin, double width, int count, Overflow overflow = Overflow::Drop);

/// Counts each value of `values` in its bin (see binIndex) of `counts`,
/// whose size is the bin count. Returns the number of values that found no
/// bin.
long long countInto(std::vector<int>& counts, const std::vector<double>& values, double origin, double width,
                    Overflow overflow = Overflow::Drop);

/// The four forms in which a histogram is shown.
enum class HistogramForm { Frequency, CumulativeFrequency, Probability, CumulativeProbability };

/// The heights of a histogram's bars in `form`, one per count: the count
/// itself, the running sum of the counts up to and including it, or either
/// divided by `total` (the number of samples the probabilities are of).
std::vector<double> barHeights(std::span<const int> counts, HistogramForm form, double total);

} // namespace binning
