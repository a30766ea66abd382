// The chart layer's axes: ranges and their pixel mapping, margins, and the
// tick labels (formats, callback, thinning, widened steps, the axis ends).
#include "common/Chart.h"
#include "common/Numbers.h"
#include "support/ChartFixture.h"

#include <QFontMetrics>
#include <QSet>
#include <cmath>

TEST_F(ChartTest, FixedRangeMapsEndsToPlotRectEdges) {
    chart->bottomAxis().setRange(0.0, 100.0);
    chart->leftAxis().setRange(-5.0, 5.0);
    chart->replotNow();
    EXPECT_FALSE(chart->bottomAxis().automatic());
    EXPECT_EQ(chart->bottomAxis().minimum(), 0.0);
    EXPECT_EQ(chart->bottomAxis().maximum(), 100.0);

    const QRect r = chart->plotRect();
    // The plot must be large enough that each exact pixel comparison below tests a real mapping.
    ASSERT_GT(r.width(), 400);
    ASSERT_GT(r.height(), 300);
    EXPECT_DOUBLE_EQ(chart->bottomAxis().valueToPixel(0.0), r.left());
    // The maximum maps to left + width, one past the rectangle's last column.
    EXPECT_DOUBLE_EQ(chart->bottomAxis().valueToPixel(100.0), r.left() + r.width());
    EXPECT_DOUBLE_EQ(chart->bottomAxis().valueToPixel(50.0), r.left() + r.width() / 2.0);
    // Vertical axes grow upwards, the minimum on the bottom row of the rectangle
    // and the maximum just above its top row (the plot's pixel convention).
    EXPECT_DOUBLE_EQ(chart->leftAxis().valueToPixel(-5.0), r.bottom());
    EXPECT_DOUBLE_EQ(chart->leftAxis().valueToPixel(5.0), r.top() - 1);
    // A quarter of the width from the left edge is 25 on the range 0 to 100.
    EXPECT_NEAR(chart->bottomAxis().pixelToValue(r.left() + r.width() / 4.0), 25.0, 1e-9);
    // Half the height above the bottom row is 0, midway between -5 and 5.
    EXPECT_NEAR(chart->leftAxis().pixelToValue(r.bottom() - r.height() / 2.0), 0.0, 1e-9);

    chart->bottomAxis().setInverted(true);
    chart->replotNow();
    // When inverted, 0 maps to the right end instead of the left.
    EXPECT_DOUBLE_EQ(chart->bottomAxis().valueToPixel(0.0), chart->plotRect().left() + chart->plotRect().width());

    // A reversed or empty range never reaches the plot as such.
    chart->leftAxis().setRange(3.0, 3.0);
    chart->replotNow();
    // A range with equal ends would put every value on one row. Here 3.5 still lands above 2.5, so
    // the axis keeps a real upward extent.
    EXPECT_LT(chart->leftAxis().valueToPixel(3.5), chart->leftAxis().valueToPixel(2.5));
}

TEST_F(ChartTest, AutomaticRangeFollowsFiniteDataOfActiveSeriesOnly) {
    ChartSeries* line = chart->addSeries(SeriesKind::Line, "line");
    // The pairs are (-2, 1), (1, inf), (NaN, 50), (3, -inf), (4, 7) and (inf, 2).
    line->addPoints({-2.0, 1.0, kNaN, 3.0, 4.0, kInf}, {1.0, kInf, 50.0, -kInf, 7.0, 2.0});
    line->addXY(kNaN, kNaN);
    // This inactive series has a point far out at 1000, and it must not widen either range.
    ChartSeries* hidden = chart->addSeries(SeriesKind::Point, "hidden");
    hidden->addXY(1000.0, 1000.0);
    hidden->setActive(false);
    chart->replotNow();

    // Finite points: (-2, 1) and (4, 7); every other point has a non-finite coordinate.
    EXPECT_TRUE(chart->bottomAxis().automatic());
    EXPECT_DOUBLE_EQ(chart->bottomAxis().minimum(), -2.0);
    EXPECT_DOUBLE_EQ(chart->bottomAxis().maximum(), 4.0);
    EXPECT_DOUBLE_EQ(chart->leftAxis().minimum(), 1.0);
    EXPECT_DOUBLE_EQ(chart->leftAxis().maximum(), 7.0);
    // All seven points, including the NaN one added last, stay stored, even though only two of
    // them set the ranges.
    EXPECT_EQ(line->count(), 7);
    EXPECT_TRUE(std::isinf(line->y(1)));

    // Bars stand on zero and are as wide as set.
    ChartSeries* bars = chart->addSeries(SeriesKind::Bar);
    bars->addPoints({10.0, 11.0}, {3.0, kNaN});
    bars->setBarWidth(0.5);
    line->setActive(false);
    chart->replotNow();
    // The bar at 10 with width 0.5 spans 9.75 to 10.25. The NaN bar at 11 is left out, and the
    // left range starts at 0 even though the only finite value is 3.
    EXPECT_DOUBLE_EQ(chart->bottomAxis().minimum(), 9.75);
    EXPECT_DOUBLE_EQ(chart->bottomAxis().maximum(), 10.25);
    EXPECT_DOUBLE_EQ(chart->leftAxis().minimum(), 0.0);
    EXPECT_DOUBLE_EQ(chart->leftAxis().maximum(), 3.0);
}

TEST_F(ChartTest, LabelsUseValueFormatAndCallback) {
    chart->bottomAxis().setRange(0.0, 3000.0);
    chart->bottomAxis().setIncrement(500.0);
    // The pattern "00E-0" prints two mantissa digits.
    chart->bottomAxis().setValueFormat("00E-0");
    chart->leftAxis().setRange(0.0, 1.0);
    chart->leftAxis().setIncrement(0.1);
    chart->replotNow();
    // Two mantissa digits: 500 = 50·10¹, 1500 = 15·10², 0 = 00·10⁰.
    EXPECT_EQ(chart->bottomAxis().labelTexts(), QStringList({"00E0", "50E1", "10E2", "15E2", "20E2", "25E2", "30E2"}));
    // Empty pattern: shortest form (3 × 0.1 prints "0.3").
    EXPECT_EQ(chart->leftAxis().labelTexts(),
              QStringList({"0", "0.1", "0.2", "0.3", "0.4", "0.5", "0.6", "0.7", "0.8", "0.9", "1"}));

    QList<double> seen;
    chart->onGetAxisLabel = [&](ChartAxisId axis, double value, const QString& text) {
        // Other axes get their text back unchanged, and only the bottom axis's values are
        // recorded.
        if (axis != ChartAxisId::Bottom) return text;
        seen << value;
        return value == 1000.0 ? QString("one thousand") : text + " m";
    };
    // The labels are rebuilt after the callback is set, so the texts read below have passed
    // through it.
    chart->scheduleReplot();
    chart->replotNow();
    EXPECT_EQ(chart->bottomAxis().labelTexts(),
              QStringList({"00E0 m", "50E1 m", "one thousand", "15E2 m", "20E2 m", "25E2 m", "30E2 m"}));
    // Every tick value reaches the callback, 2500 included, not only the one it renames.
    EXPECT_TRUE(seen.contains(2500.0));
    // The right axis has no series on it, so it has no labels to report.
    EXPECT_TRUE(chart->rightAxis().labelTexts().isEmpty()) << "unused right axis is not drawn";
}

TEST_F(ChartTest, LabelsAreThinnedWhenTheyWouldOverlap) {
    struct Case {
        double maximum, increment;
    } cases[] = {{1000.0, 1.0}, {1.0, 1e-9}, {1e6, 1e-300}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.increment);
        chart->bottomAxis().setRange(0.0, c.maximum);
        chart->bottomAxis().setIncrement(c.increment);
        chart->replotNow();
        const QStringList labels = chart->bottomAxis().labelTexts();
        ASSERT_GE(labels.size(), 2);
        ASSERT_LE(labels.size(), 50);
        EXPECT_EQ(labels.first(), "0");
        // Every k-th multiple of the increment, evenly spaced and far enough apart.
        const double step = num::toFloat(labels[1]).value();
        const double k = step / c.increment;
        // The step must be a whole multiple of the increment, to within a relative 1e-6.
        EXPECT_NEAR(k, std::round(k), 1e-6 * k);
        const QFontMetrics metrics(plotOf(*chart)->xAxis->tickLabelFont());
        int widest = 0;
        for (int i = 0; i < labels.size(); ++i) {
            EXPECT_NEAR(num::toFloat(labels[i]).value(), i * step, 1e-9 * c.maximum);
            widest = std::max(widest, metrics.horizontalAdvance(labels[i]));
        }
        // The pixel gap between neighbouring labels must exceed the widest label, so no two of
        // them touch.
        const double spacing = chart->bottomAxis().valueToPixel(step) - chart->bottomAxis().valueToPixel(0.0);
        EXPECT_GT(spacing, widest);
    }
}

TEST_F(ChartTest, LogarithmicAxisLabelsDecadesAndRangesOverPositiveData) {
    ChartSeries* s = chart->addSeries(SeriesKind::Line);
    s->addPoints({1.0, 2.0, 3.0, 4.0, 5.0}, {-3.0, 0.0, 10.0, 1e5, 2e3});
    chart->leftAxis().setLogarithmic(true);
    chart->replotNow();
    // Non-positive values cannot be shown on a logarithmic axis.
    EXPECT_DOUBLE_EQ(chart->leftAxis().minimum(), 10.0);
    EXPECT_DOUBLE_EQ(chart->leftAxis().maximum(), 1e5);
    EXPECT_EQ(chart->leftAxis().labelTexts(), QStringList({"10", "100", "1000", "10000", "100000"}));
    // Equal ratios take equal distances.
    const double decade = chart->leftAxis().valueToPixel(100.0) - chart->leftAxis().valueToPixel(10.0);
    EXPECT_NEAR(chart->leftAxis().valueToPixel(1e5) - chart->leftAxis().valueToPixel(1e4), decade, 1e-6);
}

// Margins move everything the chart draws inwards, and the pixel
// conversions follow.
TEST_F(ChartTest, MarginsKeepTheDrawingClearOfTheEdges) {
    // A separate 400 × 300 chart, shown on its own, is used instead of the fixture's.
    Chart chart;
    chart.resize(400, 300);
    chart.bottomAxis().setRange(0, 10);
    chart.leftAxis().setRange(0, 1);
    chart.show();
    chart.replotNow();
    const double before = chart.bottomAxis().valueToPixel(0);
    chart.setMargins(QMargins(30, 0, 0, 0));
    chart.replotNow();
    EXPECT_NEAR(chart.bottomAxis().valueToPixel(0), before + 30, 1.0);
    EXPECT_GE(chart.plotRect().left(), 30);
    // The plot widget moves 30 px right and narrows from 400 to 370 px, keeping the full height.
    EXPECT_EQ(plotOf(chart)->geometry(), QRect(30, 0, 370, 300));
}

TEST_F(ChartTest, AWidenedIncrementStepsByOneTwoOrFiveSoLabelsNeverRepeat) {
    // Increment 0.1 over -4 … 4 leaves no room for 81 labels; the chart widens
    // the step, and a step of 0.6 would print both 1.8 and 2.4 as "2e0".
    for (int height : {300, 450, 600, 900}) {
        chart->resize(800, height);
        ChartAxis& left = chart->leftAxis();
        left.setRange(-4, 4);
        left.setIncrement(0.1);
        left.setValueFormat(QStringLiteral("0e-0"));
        chart->replotNow();
        // Pending events are handled before the labels are read, so they reflect the resize.
        QApplication::processEvents();
        const QStringList labels = left.labelTexts();
        ASSERT_GE(labels.size(), 2) << height;
        // The set is smaller than the list exactly when two labels print the same.
        EXPECT_EQ(QSet<QString>(labels.begin(), labels.end()).size(), labels.size()) << labels.join(' ').toStdString();
    }
}

TEST_F(ChartTest, TickLabelsAtTheEndsOfAHorizontalAxisAreDrawn) {
    chart->setLegendVisible(false);
    chart->leftAxis().setRange(0.0, 1.0);
    chart->bottomAxis().setRange(-2e-10, 2e-10);
    // The range from -2e-10 to 2e-10 in steps of 1e-10 has ticks at both ends.
    chart->bottomAxis().setIncrement(1e-10);
    chart->bottomAxis().setValueFormat("0.00E-00");
    chart->addSeries(SeriesKind::Line)->addPoints({-2e-10, 2e-10}, {0.0, 1.0});
    const QImage image = picture();
    const QRect r = chart->plotRect();
    // The end label's width sets how wide a band a whole label needs.
    const int textWidth = QFontMetrics(chart->font()).horizontalAdvance("-2.00E-10");
    // A pixel with lightness under 128 counts as label ink.
    auto dark = [](const QColor& c) { return c.lightness() < 128; };
    for (const double end : {-2e-10, 2e-10}) {
        const int x = int(std::lround(chart->bottomAxis().valueToPixel(end)));
        // Below the plot area, half a label on each side of the end tick.
        const QRect band(x - textWidth / 2, r.bottom() + 4, textWidth, 2 * QFontMetrics(chart->font()).height());
        // A 5 px column centred on the end tick must hold dark pixels.
        EXPECT_FALSE(regionOf(image, QRect(x - 2, band.top(), 5, band.height()), dark).isEmpty())
            << "no label drawn at " << end;
        // The band must stay inside the image horizontally, so the end label is not cut.
        EXPECT_TRUE(band.left() >= 0 && band.right() < image.width()) << "the label at " << end << " is cut";
    }
    EXPECT_EQ(chart->bottomAxis().labelTexts().first(), "-2.00E-10");
    EXPECT_EQ(chart->bottomAxis().labelTexts().last(), "2.00E-10");
}

TEST_F(ChartTest, ARangeThePlotCannotDrawKeepsTheLastDrawableOne) {
    chart->bottomAxis().setRange(0.0, 10.0);
    chart->replotNow();
    struct Case {
        double minimum, maximum;
    };
    // The spans run from far too small (1e-300) to far too large (2e300), plus a NaN end.
    const Case refused[] = {{0.0, 1e-300}, {1e-300, 2e-300}, {-1e300, 1e300}, {0.0, 1e251}, {kNaN, 1.0}};
    for (const Case& c : refused) {
        chart->bottomAxis().setRange(c.minimum, c.maximum);
        // A second setter, with the span as the maximum, must be refused in the same way.
        chart->bottomAxis().setMaximum(c.maximum - c.minimum);
        chart->replotNow();
        EXPECT_EQ(chart->bottomAxis().minimum(), 0.0) << c.minimum << " .. " << c.maximum;
        EXPECT_EQ(chart->bottomAxis().maximum(), 10.0) << c.minimum << " .. " << c.maximum;
        // The underlying plot axis also keeps the last range it could draw, not only the reported
        // one.
        EXPECT_EQ(plotOf(*chart)->xAxis->range().lower, 0.0);
        EXPECT_EQ(plotOf(*chart)->xAxis->range().upper, 10.0);
    }
    // Ranges just inside what the plot takes are drawn and reported.
    chart->bottomAxis().setRange(1.0, 1.0 + 1e-270);
    chart->replotNow();
    EXPECT_EQ(chart->bottomAxis().maximum(), 1.0 + 1e-270);
    // A span of 2e249 is also still drawable.
    chart->bottomAxis().setRange(-1e249, 1e249);
    chart->replotNow();
    EXPECT_EQ(chart->bottomAxis().minimum(), -1e249);
    EXPECT_EQ(plotOf(*chart)->xAxis->range().lower, -1e249);
}
