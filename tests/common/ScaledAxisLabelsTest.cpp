// Labels of axes that plot values multiplied by a power of ten, converted
// back from the text the axis made (worked out by hand).
#include "common/ScaledAxisLabels.h"

#include <gtest/gtest.h>

TEST(ScaledAxisLabels, ConvertTheListedAxesOnly) {
    EXPECT_EQ(ui::unscaledLabel("5.0e-3", 1e12, 2), "5.0E-15");
    EXPECT_EQ(ui::unscaledLabel("1.2e2", 1e45, 2), "1.2E-43");
    EXPECT_EQ(ui::unscaledLabel("-2.50e-1", 1e18, 3), "-2.50E-19");
    EXPECT_EQ(ui::unscaledLabel("n = 1", 1e12, 2), "n = 1");
    const auto labels = ui::scaledAxisLabels({{ChartAxisId::Bottom, 1e12, 2}, {ChartAxisId::Left, 1e45, 2}});
    EXPECT_EQ(labels(ChartAxisId::Bottom, 0.0, "0.0e0"), "0.0E+00");
    EXPECT_EQ(labels(ChartAxisId::Left, 2e46, "2.0e1"), "2.0E-44");
    EXPECT_EQ(labels(ChartAxisId::Right, 5.0, "5.0e0"), "5.0e0");
}
