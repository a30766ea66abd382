#pragma once
// Histogram bins for every sampling screen. All bin indices of the program
// come from here, so that no value (NaN, an infinity, a width of 0, a value
// beyond the last bin) ever indexes outside its count table.

#include <vector>

namespace binning {

/// What happens to a finite value at or beyond the top of the last bin.
enum class Overflow {
    Drop,    ///< it counts nowhere
    LastBin, ///< it counts in the last bin (a closed top edge)
};

/// Bin of `x` in a table of `count` bins of width `width` starting at
/// `origin`: Trunc((x − origin) / width), truncated towards zero as the
/// screens define it (so a value a hair below the origin still counts in
/// bin 0). Returns −1, "no bin", when count < 1, x or origin is not finite,
/// the width is negative or NaN, the index is negative, or it is count or
/// more and `overflow` is Drop. A width of 0 puts exactly the values equal
/// to the origin into bin 0 (all samples of a run were equal).
int binIndex(double x, double origin, double width, int count, Overflow overflow = Overflow::Drop);

/// Counts each value of `values` in its bin (see binIndex) of `counts`,
/// whose size is the bin count. Returns the number of values that found no
/// bin.
long long countInto(std::vector<int>& counts, const std::vector<double>& values, double origin, double width,
                    Overflow overflow = Overflow::Drop);

} // namespace binning
