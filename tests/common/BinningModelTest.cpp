// The one binning helper: every index it gives lies inside its table.
#include "common/Binning.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <span>
#include <vector>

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

// The rule of histograms that count every sample (the statistical-mechanics
// heights and speeds, the random-walk ends): the index is clamped into the
// table (±∞ to its ends), and whatever has no sensible bin (NaN, a width of
// 0 or one that is not finite) counts in bin 0.
TEST(Binning, ClampingPutsEveryValueIntoTheTable) {
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        double x, origin, width;
        int count, expected;
    } cases[] = {
        {5.5, 0, 1, 11, 5},
        {10, 0, 1, 11, 10},
        {11, 0, 1, 11, 10},
        {-0.5, 0, 1, 11, 0},
        {nan, 0, 1, 11, 0},
        {inf, 0, 1, 11, 10},
        {-inf, 0, 1, 11, 0},
        {5, 0, 0, 11, 0},
        {5, 0, nan, 11, 0},
        {5, 0, -1, 11, 0},
        {5, 0, inf, 11, 0},
        {1e300, 0, 1e-300, 11, 10},
        {2.9999999, 0, 1, 11, 2},
        {2.5, nan, 1, 11, 0},
        {1e300, -1e300, 1e-300, 3, 2},
        // From an origin: the random-walk ends, w = (max − min)/(B − 1).
        {-3.0, -3.0, 0.5, 4, 0},
        {-1.5, -3.0, 0.5, 4, 3},
        {-1.50001, -3.0, 0.5, 4, 2},
        {-3.1, -3.0, 0.5, 4, 0},
        {7.0, 7.0, 0.0, 4, 0},
        {0.1, 0.0, 0.5, 1, 0},
        {0.1, 0.0, 0.5, 0, -1},
        {0.1, 0.0, 0.5, -2, -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(binning::binIndex(c.x, c.origin, c.width, c.count, Overflow::Clamp), c.expected)
            << c.x << " " << c.origin << " " << c.width << " " << c.count;
    std::vector<int> counts(3, 0);
    EXPECT_EQ(binning::countInto(counts, {0.2, 1.7, 2.0, 9.0, -4.0, nan}, 0.0, 1.0, Overflow::Clamp), 0);
    EXPECT_EQ(counts, (std::vector<int>{3, 1, 2}));
}

TEST(Binning, CountingDropsWhatFindsNoBin) {
    std::vector<int> counts(3, 0);
    const std::vector<double> xs = {0.0, 0.9, 1.0, 2.99, 3.0, -1.5, std::nan("")};
    EXPECT_EQ(binning::countInto(counts, xs, 0.0, 1.0), 3);
    EXPECT_EQ(counts, (std::vector<int>{2, 1, 1}));
    std::vector<int> none;
    EXPECT_EQ(binning::countInto(none, xs, 0.0, 1.0, Overflow::LastBin), 7);
}

TEST(Binning, BarHeightsInTheFourForms) {
    // Counts 3, 0, 5, 2 of 12 samples (two fell outside the bins), by hand:
    // running sums 3, 3, 8, 10; divided by 12 for the probabilities.
    using binning::HistogramForm;
    const std::vector<int> counts = {3, 0, 5, 2};
    struct Case {
        HistogramForm form;
        std::vector<double> expected;
    };
    const Case cases[] = {
        {HistogramForm::Frequency, {3, 0, 5, 2}},
        {HistogramForm::CumulativeFrequency, {3, 3, 8, 10}},
        {HistogramForm::Probability, {3.0 / 12, 0, 5.0 / 12, 2.0 / 12}},
        {HistogramForm::CumulativeProbability, {3.0 / 12, 3.0 / 12, 8.0 / 12, 10.0 / 12}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(binning::barHeights(counts, c.form, 12), c.expected) << static_cast<int>(c.form);
        // A part of the table: the first two bins alone.
        EXPECT_EQ(binning::barHeights(std::span<const int>(counts).first(2), c.form, 12),
                  std::vector<double>(c.expected.begin(), c.expected.begin() + 2));
        EXPECT_TRUE(binning::barHeights({}, c.form, 12).empty());
    }
}
