// Layout of the spectrum-band strips; expected pixels worked out by hand
// from the width rules (fractions of the axis span, 3-unit overlaps, the last
// band taking the rest so the strip ends at the axis maximum).
#include "quantum_phenomena/uQMBandStripModel.h"

#include <gtest/gtest.h>

using namespace spectrum;

namespace {
struct StripCase {
    const char* name;
    StripGeometry geometry;
    std::vector<BandWidthRule> rules;
    std::vector<BandRect> expected; // x, y, width, height
};
} // namespace

TEST(BandStripModel, StripsEndAtTheAxisMaximum) {
    const StripCase cases[] = {
        // Photoelectric chart 0..3000 THz drawn from pixel 50 to 650 (span 600):
        // infrared 600/12 = 50 wide (0 to 250 THz), visible 150 wide,
        // ultraviolet 600 − 200 + 6 = 406; y = 0 + 500 − 18 − 4 = 478.
        {"photoelectric",
         {50, 650, 0, 500, 18, 4, 3},
         {{1.0 / 12, false}, {0.25, false}, {0, true}},
         {{50, 478, 50, 18}, {97, 478, 150, 18}, {244, 478, 406, 18}}},
        // Blackbody chart 4, 0..3e-6 m over pixels 40..840 (span 800): violet
        // 80 (0 to 3e-7 m), visible 200, infrared 800 − 280 + 6 = 526;
        // y = 10 + 600 − 25 − 20 = 565.
        {"blackbody 4",
         {40, 840, 10, 600, 25, 20, 3},
         {{0.1, false}, {0.25, false}, {0, true}},
         {{40, 565, 80, 25}, {117, 565, 200, 25}, {314, 565, 526, 25}}},
        // Blackbody chart 5: Röntgen span/14, ultraviolet the rest + 3.
        {"blackbody 5",
         {0, 700, 0, 400, 25, 20, 3},
         {{1.0 / 14, false}, {0, true}},
         {{0, 355, 50, 25}, {47, 355, 653, 25}}},
        // Blackbody chart 6 has no overlap: gamma span/3, Röntgen the rest.
        {"blackbody 6",
         {30, 630, 0, 400, 25, 20, 0},
         {{1.0 / 3, false}, {0, true}},
         {{30, 355, 200, 25}, {230, 355, 400, 25}}},
        // A single band spans the axis.
        {"blackbody 1", {5, 105, 0, 100, 25, 20, 3}, {{1.0, false}}, {{5, 55, 100, 25}}},
    };
    for (const auto& c : cases) {
        const auto rects = layoutBands(c.geometry, c.rules);
        ASSERT_EQ(rects.size(), c.expected.size()) << c.name;
        for (size_t i = 0; i < rects.size(); ++i) {
            EXPECT_NEAR(rects[i].x, c.expected[i].x, 1e-9) << c.name << " band " << i;
            EXPECT_NEAR(rects[i].y, c.expected[i].y, 1e-9) << c.name << " band " << i;
            EXPECT_NEAR(rects[i].width, c.expected[i].width, 1e-9) << c.name << " band " << i;
            EXPECT_EQ(rects[i].height, c.expected[i].height) << c.name;
        }
        EXPECT_NEAR(rects.back().x + rects.back().width, c.geometry.axisMaximumPixel, 1e-9) << c.name;
    }
}
