// The one binning helper: every index it gives lies inside its table.
#include "common/Binning.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

using binning::Overflow;

TEST(Binning, IndicesAreTruncatedQuotientsAndNeverLeaveTheTable) {
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        double x, origin, width;
        int count;
        Overflow overflow;
        int expected;
    } cases[] = {
        {0.0, 0.0, 0.5, 4, Overflow::Drop, 0},
        {1.49, 0.0, 0.5, 4, Overflow::Drop, 2},
        {1.5, 0.0, 0.5, 4, Overflow::Drop, 3},
        {2.0, 0.0, 0.5, 4, Overflow::Drop, -1},   // the top edge belongs to no bin …
        {2.0, 0.0, 0.5, 4, Overflow::LastBin, 3}, // … unless the last bin is closed
        {1e300, 0.0, 0.5, 4, Overflow::LastBin, 3},
        {1e300, 0.0, 1e-300, 4, Overflow::LastBin, 3}, // quotient overflows to +inf
        {-0.2, 0.0, 0.5, 4, Overflow::Drop, 0},        // Trunc(-0.4) = 0
        {-0.5, 0.0, 0.5, 4, Overflow::LastBin, -1},
        {nan, 0.0, 0.5, 4, Overflow::LastBin, -1},
        {inf, 0.0, 0.5, 4, Overflow::LastBin, -1},
        {-inf, 0.0, 0.5, 4, Overflow::LastBin, -1},
        {1.0, nan, 0.5, 4, Overflow::LastBin, -1},
        {1.0, 0.0, nan, 4, Overflow::LastBin, -1},
        {1.0, 0.0, -0.5, 4, Overflow::LastBin, -1},
        {1.0, 0.0, inf, 4, Overflow::LastBin, 0},
        {3.0, 3.0, 0.0, 4, Overflow::LastBin, 0}, // width 0: all samples equal the origin
        {3.5, 3.0, 0.0, 4, Overflow::LastBin, -1},
        {0.1, 0.0, 0.5, 0, Overflow::LastBin, -1}, // empty table
        {0.1, 0.0, 0.5, -3, Overflow::LastBin, -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(binning::binIndex(c.x, c.origin, c.width, c.count, c.overflow), c.expected)
            << c.x << " " << c.origin << " " << c.width << " " << c.count;
}

TEST(Binning, CountingDropsWhatFindsNoBin) {
    std::vector<int> counts(3, 0);
    const std::vector<double> xs = {0.0, 0.9, 1.0, 2.99, 3.0, -1.5, std::nan("")};
    EXPECT_EQ(binning::countInto(counts, xs, 0.0, 1.0), 3);
    EXPECT_EQ(counts, (std::vector<int>{2, 1, 1}));
    std::vector<int> none;
    EXPECT_EQ(binning::countInto(none, xs, 0.0, 1.0, Overflow::LastBin), 7);
}
