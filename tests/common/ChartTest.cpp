// The chart layer: ranges and pixel mapping, non-finite data, tick labels
// (formats, callback, thinning), legend check boxes, titles and foot lines,
// marks, and the redraw callbacks.
#include "common/Chart.h"
#include "common/Numbers.h"
#include "support/PaintCounter.h"
#include "support/ScreenTest.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFontMetrics>
#include <QImage>
#include <QTest>
#include <cmath>
#include <functional>
#include <limits>
#include <numbers>
#include <qcustomplot.h>

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

/// The plot inside a chart: the layer's own tests look at it, frames cannot.
QCustomPlot* plotOf(const Chart& chart) { return chart.findChild<QCustomPlot*>(); }

class ChartTest : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        chart = std::make_unique<Chart>();
        chart->resize(800, 600);
        chart->setBackgroundColor(Qt::white);
        chart->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(chart.get()));
        QApplication::processEvents();
    }
    void TearDown() override {
        chart.reset();
        ScreenTest::TearDown();
    }

    /// The chart as drawn, in widget coordinates.
    QImage picture() {
        chart->replotNow();
        QApplication::processEvents();
        return chart->grab().toImage().convertToFormat(QImage::Format_RGB32);
    }

    /// Colour at the point (x, y) of the bottom and left axes.
    QColor at(const QImage& image, double x, double y) {
        const int px = int(std::lround(chart->bottomAxis().valueToPixel(x)));
        const int py = int(std::lround(chart->leftAxis().valueToPixel(y)));
        return image.pixelColor(px, py);
    }

    static bool isRed(const QColor& c) { return c.red() > 200 && c.green() < 80 && c.blue() < 80; }
    static bool isWhite(const QColor& c) { return c.red() > 240 && c.green() > 240 && c.blue() > 240; }

    std::unique_ptr<Chart> chart;
};

TEST_F(ChartTest, FixedRangeMapsEndsToPlotRectEdges) {
    chart->bottomAxis().setRange(0.0, 100.0);
    chart->leftAxis().setRange(-5.0, 5.0);
    chart->replotNow();
    EXPECT_FALSE(chart->bottomAxis().automatic());
    EXPECT_EQ(chart->bottomAxis().minimum(), 0.0);
    EXPECT_EQ(chart->bottomAxis().maximum(), 100.0);

    const QRect r = chart->plotRect();
    ASSERT_GT(r.width(), 400);
    ASSERT_GT(r.height(), 300);
    EXPECT_DOUBLE_EQ(chart->bottomAxis().valueToPixel(0.0), r.left());
    EXPECT_DOUBLE_EQ(chart->bottomAxis().valueToPixel(100.0), r.left() + r.width());
    EXPECT_DOUBLE_EQ(chart->bottomAxis().valueToPixel(50.0), r.left() + r.width() / 2.0);
    // Vertical axes grow upwards, the minimum on the bottom row of the rectangle
    // and the maximum just above its top row (the plot's pixel convention).
    EXPECT_DOUBLE_EQ(chart->leftAxis().valueToPixel(-5.0), r.bottom());
    EXPECT_DOUBLE_EQ(chart->leftAxis().valueToPixel(5.0), r.top() - 1);
    EXPECT_NEAR(chart->bottomAxis().pixelToValue(r.left() + r.width() / 4.0), 25.0, 1e-9);
    EXPECT_NEAR(chart->leftAxis().pixelToValue(r.bottom() - r.height() / 2.0), 0.0, 1e-9);

    chart->bottomAxis().setInverted(true);
    chart->replotNow();
    EXPECT_DOUBLE_EQ(chart->bottomAxis().valueToPixel(0.0), chart->plotRect().left() + chart->plotRect().width());

    // A reversed or empty range never reaches the plot as such.
    chart->leftAxis().setRange(3.0, 3.0);
    chart->replotNow();
    EXPECT_LT(chart->leftAxis().valueToPixel(3.5), chart->leftAxis().valueToPixel(2.5));
}

TEST_F(ChartTest, AutomaticRangeFollowsFiniteDataOfActiveSeriesOnly) {
    ChartSeries* line = chart->addSeries(SeriesKind::Line, "line");
    line->addPoints({-2.0, 1.0, kNaN, 3.0, 4.0, kInf}, {1.0, kInf, 50.0, -kInf, 7.0, 2.0});
    line->addXY(kNaN, kNaN);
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
    EXPECT_EQ(line->count(), 7);
    EXPECT_TRUE(std::isinf(line->y(1)));

    // Bars stand on zero and are as wide as set.
    ChartSeries* bars = chart->addSeries(SeriesKind::Bar);
    bars->addPoints({10.0, 11.0}, {3.0, kNaN});
    bars->setBarWidth(0.5);
    line->setActive(false);
    chart->replotNow();
    EXPECT_DOUBLE_EQ(chart->bottomAxis().minimum(), 9.75);
    EXPECT_DOUBLE_EQ(chart->bottomAxis().maximum(), 10.25);
    EXPECT_DOUBLE_EQ(chart->leftAxis().minimum(), 0.0);
    EXPECT_DOUBLE_EQ(chart->leftAxis().maximum(), 3.0);
}

TEST_F(ChartTest, LinesJoinPointsInInsertionOrderWithGapsAtNonFinitePoints) {
    chart->bottomAxis().setRange(0.0, 10.0);
    chart->leftAxis().setRange(0.0, 4.0);
    chart->leftAxis().setGridVisible(false);
    chart->bottomAxis().setGridVisible(false);

    // y = 1 from 0 to 10 with a NaN at x = 5: two pieces, nothing between 4 and 6.
    ChartSeries* gap = chart->addSeries(SeriesKind::FastLine);
    gap->setColor(Qt::red);
    gap->setLineWidth(3);
    gap->addPoints({0.0, 4.0, 5.0, 6.0, 10.0}, {1.0, 1.0, kNaN, 1.0, 1.0});
    // A vertical line (two points at one x) and a line that goes back in x.
    ChartSeries* vertical = chart->addSeries(SeriesKind::FastLine);
    vertical->setColor(Qt::red);
    vertical->setLineWidth(3);
    vertical->addXY(8.0, 1.5);
    vertical->addXY(8.0, 3.5);
    ChartSeries* back = chart->addSeries(SeriesKind::FastLine);
    back->setColor(Qt::red);
    back->setLineWidth(3);
    back->addPoints({2.0, 6.0, 2.0}, {2.0, 2.0, 3.0});
    // Points with an infinite coordinate are not drawn, the others are.
    ChartSeries* points = chart->addSeries(SeriesKind::Point);
    points->setPointer(PointerStyle::Square, 9);
    points->addXY(1.0, 3.5, Qt::red);
    points->addXY(kInf, 3.5, Qt::red);
    points->addXY(3.0, kNaN, Qt::red);

    const QImage image = picture();
    EXPECT_TRUE(isRed(at(image, 2.0, 1.0)));
    EXPECT_TRUE(isRed(at(image, 8.0, 1.0)));
    EXPECT_TRUE(isWhite(at(image, 5.0, 1.0))) << "no line across the NaN";
    EXPECT_TRUE(isRed(at(image, 8.0, 2.5))) << "vertical line";
    EXPECT_TRUE(isRed(at(image, 4.0, 2.5))) << "segment from (6, 2) back to (2, 3)";
    EXPECT_TRUE(isWhite(at(image, 4.0, 3.0))) << "no sorting by x";
    EXPECT_TRUE(isRed(at(image, 1.0, 3.5)));
}

TEST_F(ChartTest, StairsAndPerPointColours) {
    chart->bottomAxis().setRange(0.0, 10.0);
    chart->leftAxis().setRange(0.0, 10.0);
    chart->leftAxis().setGridVisible(false);
    chart->bottomAxis().setGridVisible(false);
    ChartSeries* stairs = chart->addSeries(SeriesKind::Line);
    stairs->setColor(Qt::red);
    stairs->setLineWidth(3);
    stairs->setStairs(true);
    stairs->addPoints({1.0, 5.0}, {2.0, 6.0});
    ChartSeries* bars = chart->addSeries(SeriesKind::Bar);
    bars->setColor(Qt::blue);
    bars->setBarWidth(1.0);
    bars->addXY(7.0, 8.0, Qt::red);
    bars->addXY(9.0, 8.0);

    const QImage image = picture();
    // Horizontal first, then vertical: through (3, 2) and (5, 4), not through (3, 4).
    EXPECT_TRUE(isRed(at(image, 3.0, 2.0)));
    EXPECT_TRUE(isRed(at(image, 5.0, 4.0)));
    EXPECT_TRUE(isWhite(at(image, 3.0, 4.0)));
    EXPECT_TRUE(isRed(at(image, 7.0, 4.0))) << "bar with its own colour";
    EXPECT_EQ(at(image, 9.0, 4.0), QColor(Qt::blue)) << "bar without colour takes the series colour";
    EXPECT_TRUE(isWhite(at(image, 8.0, 4.0)));
}

TEST_F(ChartTest, LabelsUseValueFormatAndCallback) {
    chart->bottomAxis().setRange(0.0, 3000.0);
    chart->bottomAxis().setIncrement(500.0);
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
        if (axis != ChartAxisId::Bottom) return text;
        seen << value;
        return value == 1000.0 ? QString("one thousand") : text + " m";
    };
    chart->scheduleReplot();
    chart->replotNow();
    EXPECT_EQ(chart->bottomAxis().labelTexts(),
              QStringList({"00E0 m", "50E1 m", "one thousand", "15E2 m", "20E2 m", "25E2 m", "30E2 m"}));
    EXPECT_TRUE(seen.contains(2500.0));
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
        EXPECT_NEAR(k, std::round(k), 1e-6 * k);
        const QFontMetrics metrics(plotOf(*chart)->xAxis->tickLabelFont());
        int widest = 0;
        for (int i = 0; i < labels.size(); ++i) {
            EXPECT_NEAR(num::toFloat(labels[i]).value(), i * step, 1e-9 * c.maximum);
            widest = std::max(widest, metrics.horizontalAdvance(labels[i]));
        }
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

TEST_F(ChartTest, ExtremeValuesRangesAndSizesNeverBreakDrawing) {
    ChartSeries* line = chart->addSeries(SeriesKind::Line);
    line->addPoints({0.0, 1e-300, 1.0, 2.0, 3.0}, {1e308, -1e308, 0.0, kNaN, 1.0});
    ChartSeries* bars = chart->addSeries(SeriesKind::Bar);
    bars->addPoints({kInf, 1.0, 2.0}, {1.0, -kInf, 1e300});
    bars->setMarksVisible(true);
    ChartSeries* points = chart->addSeries(SeriesKind::Point);
    points->addPoints({0.5, kNaN}, {kNaN, 0.5});
    points->setMarksVisible(true);
    chart->setLegendCheckBoxes(true);
    chart->replotNow();
    EXPECT_TRUE(std::isfinite(chart->leftAxis().minimum()));
    EXPECT_TRUE(std::isfinite(chart->leftAxis().maximum()));

    // Ranges a plot axis cannot take are repaired or refused, never stored as drawn.
    const double ranges[][2] = {{kNaN, 1.0}, {0.0, kInf}, {-1e300, 1e300}, {5.0, 1.0}, {1e-320, 2e-320}};
    for (const auto& r : ranges) {
        chart->bottomAxis().setRange(r[0], r[1]);
        chart->leftAxis().setRange(r[0], r[1]);
        chart->bottomAxis().setIncrement(1e-300);
        chart->replotNow();
        const double lo = plotOf(*chart)->xAxis->range().lower, hi = plotOf(*chart)->xAxis->range().upper;
        EXPECT_TRUE(std::isfinite(lo) && std::isfinite(hi) && lo < hi);
        EXPECT_LE(chart->bottomAxis().labelTexts().size(), 100);
    }
    EXPECT_DOUBLE_EQ(plotOf(*chart)->xAxis->range().upper, 5.0) << "reversed ends swapped";

    for (const QSize size : {QSize(0, 0), QSize(3, 3), QSize(40, 2000)}) {
        chart->resize(size);
        chart->replotNow();
        QApplication::processEvents();
    }
    chart->resize(800, 600);
    chart->replotNow();
    EXPECT_GT(chart->plotRect().width(), 400);
}

TEST_F(ChartTest, LegendCheckBoxTogglesSeriesAndReportsTheClick) {
    ChartSeries* a = chart->addSeries(SeriesKind::Line, "first");
    ChartSeries* b = chart->addSeries(SeriesKind::Line, "second");
    ChartSeries* c = chart->addSeries(SeriesKind::Line, "not listed");
    c->setShowInLegend(false);
    a->addPoints({0, 1}, {0, 1});
    b->addPoints({0, 1}, {1, 0});
    chart->setLegendCheckBoxes(true);
    QList<std::pair<ChartSeries*, bool>> clicks;
    chart->onLegendClick = [&](ChartSeries* s) { clicks << std::make_pair(s, s->active()); };
    chart->replotNow();

    QCPLegend* legend = plotOf(*chart)->legend;
    ASSERT_EQ(legend->itemCount(), 2) << "series left out of the legend";
    auto clickEntry = [&](int index) {
        chart->replotNow();
        const QPoint centre = legend->item(index)->rect().center();
        QTest::mouseClick(plotOf(*chart), Qt::LeftButton, Qt::NoModifier, centre);
    };

    clickEntry(1);
    EXPECT_FALSE(b->active());
    EXPECT_TRUE(a->active());
    ASSERT_EQ(clicks.size(), 1);
    EXPECT_EQ(clicks[0].first, b);
    EXPECT_FALSE(clicks[0].second) << "callback runs after the toggle";
    chart->replotNow();
    EXPECT_EQ(legend->itemCount(), 2) << "a hidden series stays in the legend";
    EXPECT_FALSE(plotOf(*chart)->plottable(1)->visible());

    clickEntry(1);
    EXPECT_TRUE(b->active());

    // Without check boxes a click only reports.
    chart->setLegendCheckBoxes(false);
    clickEntry(0);
    EXPECT_TRUE(a->active());
    ASSERT_EQ(clicks.size(), 3);
    EXPECT_EQ(clicks[2].first, a);

    // Legend at the left, outside the plot area; hidden legend takes no room.
    chart->setLegendPosition(LegendPosition::Left);
    chart->replotNow();
    EXPECT_LT(legend->outerRect().right(), chart->plotRect().left());
    const int withLegend = chart->plotRect().width();
    chart->setLegendVisible(false);
    chart->replotNow();
    EXPECT_GT(chart->plotRect().width(), withLegend);
}

TEST_F(ChartTest, TitleAndFootLinesAreSetOneByOne) {
    chart->replotNow();
    const QRect bare = chart->plotRect();

    chart->setTitleLine(2, "third");
    chart->setTitleLine(0, "first");
    EXPECT_EQ(chart->titleLines(), QStringList({"first", "", "third"}));
    chart->setFootLine(1, "Temperatuur (K)");
    chart->setFootLine(0, " ");
    EXPECT_EQ(chart->footLines(), QStringList({" ", "Temperatuur (K)"}));
    chart->replotNow();
    const QRect titled = chart->plotRect();
    const int lineHeight = QFontMetrics(chart->font()).height();
    EXPECT_GT(titled.top(), bare.top() + 3 * lineHeight - 2) << "three title lines";
    EXPECT_LT(titled.bottom(), bare.bottom() - 2 * lineHeight + 2) << "two foot lines";

    // A blank title still takes a row; a hidden title takes none.
    chart->setTitleLines({" "});
    chart->replotNow();
    EXPECT_GT(chart->plotRect().top(), bare.top());
    chart->setTitleVisible(false);
    chart->replotNow();
    EXPECT_EQ(chart->plotRect().top(), bare.top());
    chart->setFootLines({});
    chart->replotNow();
    EXPECT_EQ(chart->plotRect().bottom(), bare.bottom());
}

TEST_F(ChartTest, MarkTextsComeFromValueOrTextThenCallback) {
    ChartSeries* bars = chart->addSeries(SeriesKind::Bar);
    bars->addXY(1.0, 5.0);
    bars->addXY(2.0, 7.25, QColor(), "seven");
    bars->addPoints({3.0}, {0.1});
    bars->setMarksVisible(true);
    EXPECT_EQ(bars->markText(0), "5");
    EXPECT_EQ(bars->markText(1), "seven");
    EXPECT_EQ(bars->markText(2), "0.1");
    EXPECT_EQ(bars->markText(3), "");

    int calls = 0;
    chart->onGetMarkText = [&](ChartSeries* s, int index, const QString& text) {
        ++calls;
        EXPECT_EQ(s, bars);
        return index == 0 ? text + " counts" : text;
    };
    EXPECT_EQ(bars->markText(0), "5 counts");
    EXPECT_EQ(bars->markText(1), "seven");
    calls = 0;
    chart->replotNow();
    EXPECT_EQ(calls, 3) << "one call per drawn mark";
    bars->setMarksVisible(false);
    calls = 0;
    chart->replotNow();
    EXPECT_EQ(calls, 0);
}

TEST_F(ChartTest, AfterDrawRunsAfterEachRedrawWithValidConversions) {
    chart->bottomAxis().setRange(0.0, 10.0);
    int draws = 0;
    double leftEdge = -1.0;
    chart->onAfterDraw = [&] {
        ++draws;
        leftEdge = chart->bottomAxis().valueToPixel(0.0);
    };
    chart->replotNow();
    EXPECT_EQ(draws, 1);
    EXPECT_DOUBLE_EQ(leftEdge, chart->plotRect().left());

    // Many changes in one event: one queued redraw.
    ChartSeries* s = chart->addSeries(SeriesKind::Line);
    for (int i = 0; i < 100; ++i)
        s->addXY(i, i);
    chart->leftAxis().setTitle("y");
    EXPECT_EQ(draws, 1);
    QApplication::processEvents();
    EXPECT_EQ(draws, 2);

    // Resizing redraws.
    const int before = chart->plotRect().width();
    chart->resize(600, 400);
    QApplication::processEvents();
    EXPECT_GT(draws, 2);
    EXPECT_LT(chart->plotRect().width(), before);
    EXPECT_DOUBLE_EQ(leftEdge, chart->plotRect().left());

    // A drawing handler that changes the chart every time does not redraw forever.
    chart->onAfterDraw = [&] {
        ++draws;
        chart->leftAxis().setTitle(QString::number(draws));
    };
    draws = 0;
    chart->replotNow();
    for (int i = 0; i < 20; ++i)
        QApplication::processEvents();
    EXPECT_LE(draws, 4);
}

} // namespace

// Margins move everything the chart draws inwards, and the pixel
// conversions follow.
TEST_F(ChartTest, MarginsKeepTheDrawingClearOfTheEdges) {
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
    EXPECT_EQ(plotOf(chart)->geometry(), QRect(30, 0, 370, 300));
}

TEST_F(ChartTest, ALineOfManyPointsKeepsItsPointsAndEveryExtremeOfEachPixelColumn) {
    // 178,100 points alternating between −1 and +1, with one single-point
    // spike to +4: reduced per pixel column, the line must still fill each
    // column from −1 to +1 and reach the spike.
    constexpr int n = 178100;
    std::vector<double> xs(n), ys(n);
    for (int i = 0; i < n; ++i) {
        xs[size_t(i)] = i;
        ys[size_t(i)] = i % 2 == 0 ? -1.0 : 1.0;
    }
    ys[n / 2 + 1] = 4.0;
    ChartSeries* line = chart->addSeries(SeriesKind::Line);
    line->setColor(Qt::red);
    line->addPoints(xs, ys);
    chart->bottomAxis().setRange(0, n - 1);
    chart->leftAxis().setRange(-5, 5);
    const QImage image = picture();

    EXPECT_EQ(line->count(), n);
    EXPECT_EQ(line->y(n / 2 + 1), 4.0);
    // Away from the grid lines.
    for (double x : {9000.0, 51000.0, 99000.0, 151000.0}) {
        for (double y : {-0.7, 0.3, 0.7})
            EXPECT_TRUE(isRed(at(image, x, y))) << x << ", " << y;
        EXPECT_TRUE(isWhite(at(image, x, 2.6))) << x;
    }
    EXPECT_TRUE(isRed(at(image, n / 2.0 + 1, 3.7)));
}

TEST(ChartVisibility, AHiddenChartIsLaidOutForItsConversionsButDrawnOnlyWhenShown) {
    QWidget host;
    host.resize(500, 300);
    auto* chart = new Chart(&host);
    chart->setObjectName(QStringLiteral("hidden"));
    chart->setGeometry(0, 0, 500, 300);
    const ChartDrawCounter draws(&host);
    chart->addSeries(SeriesKind::Line)->addPoints({0.0, 10.0}, {0.0, 1.0});
    chart->bottomAxis().setRange(0.0, 10.0);
    QApplication::processEvents();

    // Pixel conversions hold while hidden, and agree with what is drawn later.
    const QRect hiddenPlot = chart->plotRect();
    ASSERT_GT(hiddenPlot.width(), 300);
    const double hiddenMiddle = chart->bottomAxis().valueToPixel(5.0);
    EXPECT_NEAR(hiddenMiddle, hiddenPlot.left() + hiddenPlot.width() / 2.0, 0.5);
    chart->replotNow();
    chart->resize(450, 300);
    QApplication::processEvents();
    EXPECT_EQ(draws.of("hidden"), 0);

    chart->resize(500, 300);
    host.show();
    QApplication::processEvents();
    EXPECT_EQ(draws.of("hidden"), 1);
    EXPECT_EQ(chart->plotRect(), hiddenPlot);
    EXPECT_DOUBLE_EQ(chart->bottomAxis().valueToPixel(5.0), hiddenMiddle);

    // Several changes in one event: one redraw.
    chart->leftAxis().setRange(0.0, 2.0);
    chart->resize(520, 320);
    chart->setTitleLines({QStringLiteral("title")});
    QApplication::processEvents();
    EXPECT_EQ(draws.of("hidden"), 2);
}

TEST(ChartVisibility, AChangeIsDrawnOnceAfterTheEventAndPaintedWithTheWindowsNextPaint) {
    QWidget host;
    host.resize(500, 300);
    auto* chart = new Chart(&host);
    chart->setGeometry(host.rect());
    chart->addSeries(SeriesKind::Line)->addPoints({0.0, 10.0}, {0.0, 1.0});
    host.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
    QApplication::processEvents();
    QWidget* plot = chart->childAt(chart->rect().center());
    ASSERT_NE(plot, nullptr);
    PaintCounter paints;
    plot->installEventFilter(&paints);
    const int redraws = chart->redrawCount();
    auto waitForPaint = [&] {
        QElapsedTimer timer;
        timer.start();
        while (paints.count == 0 && timer.elapsed() < 1000) // a bound against hangs
            QApplication::processEvents();
    };

    // Changes wait for the event loop: nothing is drawn or painted meanwhile.
    chart->leftAxis().setRange(0.0, 2.0);
    chart->setTitleLines({QStringLiteral("title")});
    EXPECT_EQ(chart->redrawCount(), redraws);
    EXPECT_EQ(paints.count, 0);
    waitForPaint();
    EXPECT_EQ(chart->redrawCount(), redraws + 1);
    EXPECT_EQ(paints.count, 1);

    // Drawing at once fills the chart's picture; the screen shows it with
    // the window's next paint, not by a paint of its own there and then.
    paints.count = 0;
    chart->leftAxis().setRange(0.0, 3.0);
    chart->replotNow();
    EXPECT_EQ(chart->redrawCount(), redraws + 2);
    EXPECT_EQ(paints.count, 0);
    waitForPaint();
    EXPECT_EQ(paints.count, 1);
    EXPECT_EQ(chart->redrawCount(), redraws + 2) << "the queued redraw found nothing left to draw";
}

TEST_F(ChartTest, ABottomLegendThatWrapsOntoMoreLines) {
    // A legend under a narrow chart wraps its entries; the chart lays that
    // out at every size, down to one entry per line.
    chart->setLegendVisible(true);
    chart->setLegendCheckBoxes(true);
    chart->setLegendPosition(LegendPosition::Bottom);
    for (int i = 0; i < 6; ++i) {
        ChartSeries* s = chart->addSeries(SeriesKind::Line, QStringLiteral("T = %1 K, a long legend entry").arg(i));
        s->addXY(0, i);
        s->addXY(1, i + 1);
    }
    for (int width : {800, 400, 200, 120}) {
        chart->resize(width, 400);
        QApplication::processEvents();
        chart->replotNow();
        EXPECT_GT(chart->plotRect().height(), 0) << width;
    }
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
        QApplication::processEvents();
        const QStringList labels = left.labelTexts();
        ASSERT_GE(labels.size(), 2) << height;
        EXPECT_EQ(QSet<QString>(labels.begin(), labels.end()).size(), labels.size()) << labels.join(' ').toStdString();
    }
}

namespace {

/// The bounding box of the pixels of `image` inside `area` whose colour
/// `match` accepts (empty when none does).
template <typename Match> QRect regionOf(const QImage& image, const QRect& area, Match match) {
    QRect box;
    const QRect r = area.intersected(image.rect());
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (match(image.pixelColor(x, y))) box |= QRect(x, y, 1, 1);
    return box;
}

bool isCoral(const QColor& c) { return c == QColor(0xFF, 0x7F, 0x50); }

TEST_F(ChartTest, MarksHaveTheirOwnFontColourAndRoundedCorners) {
    chart->bottomAxis().setRange(0.0, 10.0);
    chart->leftAxis().setRange(0.0, 10.0);
    ChartSeries* points = chart->addSeries(SeriesKind::Point);
    points->setColor(Qt::blue);
    points->addXY(5.0, 5.0, QColor(), "Fe56-26");
    points->setMarksVisible(true);
    points->setMarkColor(QColor(0xFF, 0x7F, 0x50));
    const QRect above(int(chart->bottomAxis().valueToPixel(3.0)), chart->plotRect().top(),
                      int(chart->bottomAxis().valueToPixel(7.0) - chart->bottomAxis().valueToPixel(3.0)),
                      int(chart->leftAxis().valueToPixel(5.0)) - chart->plotRect().top());

    QImage image = picture();
    const QRect square = regionOf(image, above, isCoral);
    ASSERT_FALSE(square.isEmpty()) << "the mark is filled with its own colour";
    EXPECT_TRUE(isCoral(image.pixelColor(square.topLeft()))) << "square corners reach the box's corner";

    points->setMarkCornerRadius(8);
    image = picture();
    const QRect rounded = regionOf(image, above, isCoral);
    EXPECT_NEAR(rounded.width(), square.width(), 1);
    EXPECT_NEAR(rounded.height(), square.height(), 1);
    for (const QPoint corner : {rounded.topLeft(), rounded.topRight(), rounded.bottomLeft(), rounded.bottomRight()})
        EXPECT_FALSE(isCoral(image.pixelColor(corner))) << "a rounded corner leaves its corner pixel";

    QFont large = chart->font();
    large.setPixelSize(30);
    points->setMarkFont(large);
    const QRect larger = regionOf(picture(), above, isCoral);
    EXPECT_GT(larger.height(), square.height() + 10);
    EXPECT_GT(larger.width(), square.width() + 20);
}

/// True when no two of the marks overlap.
bool noTwoOverlap(const std::vector<ChartMark>& marks) {
    for (size_t i = 0; i < marks.size(); ++i)
        for (size_t j = i + 1; j < marks.size(); ++j)
            if (marks[i].frame.intersects(marks[j].frame)) return false;
    return true;
}

const ChartMark* markOf(const std::vector<ChartMark>& marks, const ChartSeries* series, int index) {
    for (const ChartMark& m : marks)
        if (m.series == series && m.index == index) return &m;
    return nullptr;
}

double gaussian(double x) { return std::exp(-x * x / 2.0) / std::sqrt(2.0 * std::numbers::pi); }

TEST_F(ChartTest, HistogramCountsNeverOverlapAndTheHighestBarsCountShows) {
    // The histograms of the statistics screens: N samples of a standard
    // normal variable in n bins over [-4, 4], counts N·φ(x)·w, with the
    // theory curve over them.
    const QColor markFill(255, 255, 225);
    struct Case {
        int bins;
        double samples;
        QSize size;
    };
    for (const Case& c : {Case{50, 10000, {800, 600}}, Case{30, 10000, {800, 580}}, Case{30, 200000, {420, 320}},
                          Case{200, 100000, {800, 600}}, Case{12, 500, {800, 600}}}) {
        SCOPED_TRACE(c.bins);
        while (chart->seriesCount() > 0)
            chart->removeSeries(chart->series(0));
        chart->resize(c.size);
        ChartSeries* bars = chart->addSeries(SeriesKind::Bar);
        ChartSeries* theory = chart->addSeries(SeriesKind::FastLine);
        const double w = 8.0 / c.bins;
        int highest = 0;
        for (int i = 0; i < c.bins; ++i) {
            const double x = -4.0 + (i + 0.5) * w;
            bars->addXY(x, std::round(c.samples * gaussian(x) * w));
            if (bars->y(i) > bars->y(highest)) highest = i;
        }
        bars->setMarksVisible(true);
        for (int i = 0; i <= 2000; ++i) {
            const double x = -4.0 + i * 0.004;
            theory->addXY(x, c.samples * gaussian(x) * w);
        }
        const QImage image = picture();
        const std::vector<ChartMark> marks = chart->drawnMarks();
        ASSERT_GE(marks.size(), 3u);
        EXPECT_TRUE(noTwoOverlap(marks));
        const ChartMark* top = markOf(marks, bars, highest);
        ASSERT_NE(top, nullptr) << "the highest bar's count is drawn";
        EXPECT_EQ(top->text, num::shortest(bars->y(highest)));
        // The theory curve passes above the highest bar: its count moves
        // clear of the curve rather than sitting on it.
        for (double px = std::floor(top->frame.left()); px <= top->frame.right(); px += 1.0) {
            const double x = chart->bottomAxis().pixelToValue(px);
            EXPECT_GT(chart->leftAxis().valueToPixel(c.samples * gaussian(x) * w), top->frame.bottom()) << px;
        }
        for (const ChartMark& m : marks) {
            EXPECT_TRUE(QRectF(chart->plotRect()).contains(m.frame)) << m.text.toStdString();
            // Drawn where it is said to be, above the bars and the curve.
            const QPoint inside(int(std::floor(m.frame.left())) + 2, int(m.frame.center().y()));
            EXPECT_EQ(image.pixelColor(inside), markFill) << m.text.toStdString();
        }
    }
}

TEST_F(ChartTest, AMarkMovesOffAnotherSeriesLineOnlyWhenAShortMoveClearsIt) {
    chart->bottomAxis().setRange(0.0, 10.0);
    chart->leftAxis().setRange(0.0, 100.0);
    ChartSeries* bars = chart->addSeries(SeriesKind::Bar);
    bars->setBarWidth(1.0);
    bars->addXY(5.0, 50.0);
    bars->setMarksVisible(true);
    ChartSeries* line = chart->addSeries(SeriesKind::Line);
    chart->replotNow();
    const double barTop = chart->leftAxis().valueToPixel(50.0);
    const double height = QFontMetricsF(chart->font()).height() + 2.0;
    // Where the line runs, in pixels above the bar's top, and whether the
    // mark (4 px above the bar) must move above it.
    struct Case {
        double above;
        bool moves;
    };
    for (const Case& c : {Case{-30.0, false}, Case{height + 20.0, false}, Case{8.0, true}, Case{height, true}}) {
        SCOPED_TRACE(c.above);
        const double y = chart->leftAxis().pixelToValue(barTop - c.above);
        line->clear();
        line->addPoints({0.0, 10.0}, {y, y});
        chart->replotNow();
        const std::vector<ChartMark> marks = chart->drawnMarks();
        ASSERT_EQ(marks.size(), 1u);
        const QRectF frame = marks[0].frame;
        if (c.moves) {
            EXPECT_LT(frame.bottom(), barTop - c.above - 1.0) << "clear of the line";
            EXPECT_LT(frame.bottom(), barTop - 4.0 - 1.0);
        } else {
            EXPECT_NEAR(frame.bottom(), barTop - 4.0, 1.0) << "in its usual place, just above the bar";
        }
    }

    // An upright line through the mark's left part: no move up clears it,
    // a short one sideways does, and the mark still spans its bar's middle.
    line->clear();
    chart->replotNow();
    const QRectF usual = chart->drawnMarks().at(0).frame;
    const double lineX = usual.left() + 5.0;
    line->clear();
    line->addPoints({chart->bottomAxis().pixelToValue(lineX), chart->bottomAxis().pixelToValue(lineX)}, {0.0, 100.0});
    chart->replotNow();
    const QRectF moved = chart->drawnMarks().at(0).frame;
    const double middle = chart->bottomAxis().valueToPixel(5.0);
    EXPECT_GE(moved.left(), lineX + 1.0);
    EXPECT_LT(moved.left(), middle);
    EXPECT_NEAR(moved.top(), usual.top(), 0.01);
}

TEST_F(ChartTest, PointsAndSwatchesOfAPaleColourKeepItAsFillWithAnOutlineThatShows) {
    // Contrast with white from the relative luminance (sRGB): an outline
    // needs 3:1 to show.
    auto contrast = [](const QColor& c) {
        auto lin = [](double v) { return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
        const double l = 0.2126 * lin(c.redF()) + 0.7152 * lin(c.greenF()) + 0.0722 * lin(c.blueF());
        return 1.05 / (l + 0.05);
    };
    chart->setLegendVisible(true);
    chart->bottomAxis().setRange(0.0, 10.0);
    chart->leftAxis().setRange(0.0, 10.0);
    for (const QColor fill : {QColor(0xFF, 0xFF, 0xE1), QColor(0xFF, 0x7F, 0x50), QColor(Qt::blue)}) {
        SCOPED_TRACE(fill.name().toStdString());
        while (chart->seriesCount() > 0)
            chart->removeSeries(chart->series(0));
        ChartSeries* points = chart->addSeries(SeriesKind::Point, QStringLiteral("Stable isotopes"));
        points->setColor(fill);
        points->setPointer(PointerStyle::Diamond, 12);
        points->addXY(5.0, 5.0);
        const QImage image = picture();
        const QPoint centre(int(std::lround(chart->bottomAxis().valueToPixel(5.0))),
                            int(std::lround(chart->leftAxis().valueToPixel(5.0))));
        EXPECT_EQ(image.pixelColor(centre), fill);
        double best = 1.0;
        for (int dy = -8; dy <= 8; ++dy)
            for (int dx = -8; dx <= 8; ++dx)
                best = std::max(best, contrast(image.pixelColor(centre + QPoint(dx, dy))));
        EXPECT_GE(best, 3.0) << "the point's outline";

        // The legend swatch right of the plot: its fill, and an outline.
        const QRect legend(chart->plotRect().right() + 2, 0, chart->width() - chart->plotRect().right() - 2,
                           chart->height());
        const QRect swatch = regionOf(image, legend, [&](const QColor& c) { return c == fill; });
        ASSERT_FALSE(swatch.isEmpty());
        best = 1.0;
        for (int y = swatch.top() - 2; y <= swatch.bottom() + 2; ++y)
            for (int x = swatch.left() - 2; x <= swatch.right() + 2; ++x)
                best = std::max(best, contrast(image.pixelColor(x, y)));
        EXPECT_GE(best, 3.0) << "the swatch's outline";
    }
}

TEST_F(ChartTest, OneStyleCallSetsTheTextsItNamesAndKeepsTheOthers) {
    const QColor red(255, 0, 0), blue(0, 0, 255), green(0, 160, 0), olive(0x55, 0x6B, 0x2F);
    auto is = [](const QColor& colour) { return [colour](const QColor& c) { return c == colour; }; };
    chart->setLegendVisible(false);
    chart->setTitleLines({QStringLiteral("Title")});
    chart->bottomAxis().setTitle(QStringLiteral("Bottom title"));
    chart->leftAxis().setRange(0.0, 10.0);
    chart->leftAxis().setLabelColor(green); // not named by the style below: stays
    ChartStyle style;
    style.background = QColor(250, 250, 250);
    QFont big = chart->font();
    big.setPixelSize(40);
    style.title = {big, red};
    style.bottomLabels.color = blue;
    chart->setStyle(style);
    const QImage image = picture();
    const QRect r = chart->plotRect();
    const QRect title = regionOf(image, QRect(0, 0, chart->width(), r.top()), is(red));
    EXPECT_GT(title.height(), 20) << "the title in its own font and colour";
    EXPECT_FALSE(regionOf(image, QRect(0, r.bottom() + 2, chart->width(), 30), is(blue)).isEmpty()) << "bottom labels";
    EXPECT_FALSE(regionOf(image, QRect(0, r.top(), r.left(), r.height()), is(green)).isEmpty()) << "left labels kept";
    EXPECT_FALSE(regionOf(image, QRect(0, r.bottom() + 2, chart->width(), chart->height() - r.bottom() - 2), is(olive))
                     .isEmpty())
        << "axis titles in the usual colour";
    EXPECT_EQ(image.pixelColor(r.left() + 3, r.top() + 3), style.background);
}

TEST_F(ChartTest, AFootUnderTheBottomAxisSitsAsCloseToItsLabelsAsAnAxisTitle) {
    // The same text once as the bottom axis' title, once as the chart's
    // foot: its distance from the tick labels' glyphs, in pixels.
    const QColor red(255, 0, 0);
    const QString text = QStringLiteral("Temperatuur (K)");
    QFont font = chart->font();
    font.setPixelSize(17);
    font.setBold(true);
    chart->setLegendVisible(false);
    chart->bottomAxis().setRange(0.0, 3000.0);
    chart->leftAxis().setRange(0.0, 1.0);
    auto gap = [&] {
        const QImage image = picture();
        const QRect r = chart->plotRect();
        const QRect below(r.left(), r.bottom() + 2, r.width(), chart->height() - r.bottom() - 2);
        const QRect title = regionOf(image, below, [&](const QColor& c) { return c == red; });
        const QRect labels = regionOf(image, QRect(below.left(), below.top(), below.width(), title.top() - below.top()),
                                      [](const QColor& c) { return c.red() < 128 && c.green() < 128; });
        EXPECT_FALSE(title.isEmpty());
        EXPECT_FALSE(labels.isEmpty());
        return title.top() - labels.bottom();
    };
    chart->bottomAxis().setTitle(text);
    chart->bottomAxis().setTitleFont(font);
    chart->bottomAxis().setTitleColor(red);
    const int asTitle = gap();
    chart->bottomAxis().setTitle(QString());
    chart->setFootLines({text});
    chart->setFootFont(font);
    chart->setFootColor(red);
    const int asFoot = gap();
    EXPECT_NEAR(asFoot, asTitle, 3);
}

TEST_F(ChartTest, APointAtTheTopHasItsMarkUnderneathNotOverIt) {
    chart->bottomAxis().setRange(0.0, 10.0);
    chart->leftAxis().setRange(0.0, 10.0);
    ChartSeries* points = chart->addSeries(SeriesKind::Point);
    points->setPointer(PointerStyle::Diamond, 8);
    points->setMarksVisible(true);
    // How far below the top the point is, in values, and whether its mark
    // then goes underneath.
    for (const auto& [y, under] : {std::pair{9.9, true}, std::pair{5.0, false}}) {
        points->clear();
        points->addXY(5.0, y, QColor(), QStringLiteral("Ts293-117"));
        chart->replotNow();
        const std::vector<ChartMark> marks = chart->drawnMarks();
        ASSERT_EQ(marks.size(), 1u);
        const double py = chart->leftAxis().valueToPixel(y);
        if (under)
            EXPECT_GE(marks[0].frame.top(), py + 4.0) << y;
        else
            EXPECT_LE(marks[0].frame.bottom(), py - 4.0) << y;
    }
}

TEST_F(ChartTest, MarksBesideThePlotEdgesStayWholeInsideIt) {
    chart->bottomAxis().setRange(0.0, 10.0);
    chart->leftAxis().setRange(0.0, 100.0);
    ChartSeries* bars = chart->addSeries(SeriesKind::Bar);
    bars->setBarWidth(0.5);
    bars->addPoints({0.0, 5.0, 10.0}, {1932.0 / 40.0, 1932.0 / 40.0, 100.0});
    bars->setMarksVisible(true);
    bars->setMarkColor(QColor(0xFF, 0x7F, 0x50));
    chart->onGetMarkText = [](ChartSeries*, int, const QString&) { return QStringLiteral("1932"); };
    const QImage image = picture();
    const QRect r = chart->plotRect();
    const double third = r.width() / 3.0;
    const QRect left = regionOf(image, QRect(r.left(), r.top(), int(third), r.height()), isCoral);
    const QRect middle = regionOf(image, QRect(r.left() + int(third), r.top(), int(third), r.height()), isCoral);
    const QRect right = regionOf(image, QRect(r.left() + int(2 * third), r.top(), int(third) + 1, r.height()), isCoral);
    ASSERT_FALSE(middle.isEmpty());
    EXPECT_NEAR(left.width(), middle.width(), 1) << "the mark at the left edge is whole";
    EXPECT_GT(left.left(), r.left());
    EXPECT_NEAR(right.width(), middle.width(), 1) << "the mark in the top right corner is whole";
    EXPECT_NEAR(right.height(), middle.height(), 1);
    EXPECT_LT(right.right(), r.right());
    EXPECT_GT(right.top(), r.top());
}

TEST_F(ChartTest, TickLabelsAtTheEndsOfAHorizontalAxisAreDrawn) {
    chart->setLegendVisible(false);
    chart->leftAxis().setRange(0.0, 1.0);
    chart->bottomAxis().setRange(-2e-10, 2e-10);
    chart->bottomAxis().setIncrement(1e-10);
    chart->bottomAxis().setValueFormat("0.00E-00");
    chart->addSeries(SeriesKind::Line)->addPoints({-2e-10, 2e-10}, {0.0, 1.0});
    const QImage image = picture();
    const QRect r = chart->plotRect();
    const int textWidth = QFontMetrics(chart->font()).horizontalAdvance("-2.00E-10");
    auto dark = [](const QColor& c) { return c.lightness() < 128; };
    for (const double end : {-2e-10, 2e-10}) {
        const int x = int(std::lround(chart->bottomAxis().valueToPixel(end)));
        // Below the plot area, half a label on each side of the end tick.
        const QRect band(x - textWidth / 2, r.bottom() + 4, textWidth, 2 * QFontMetrics(chart->font()).height());
        EXPECT_FALSE(regionOf(image, QRect(x - 2, band.top(), 5, band.height()), dark).isEmpty())
            << "no label drawn at " << end;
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
    const Case refused[] = {{0.0, 1e-300}, {1e-300, 2e-300}, {-1e300, 1e300}, {0.0, 1e251}, {kNaN, 1.0}};
    for (const Case& c : refused) {
        chart->bottomAxis().setRange(c.minimum, c.maximum);
        chart->bottomAxis().setMaximum(c.maximum - c.minimum);
        chart->replotNow();
        EXPECT_EQ(chart->bottomAxis().minimum(), 0.0) << c.minimum << " .. " << c.maximum;
        EXPECT_EQ(chart->bottomAxis().maximum(), 10.0) << c.minimum << " .. " << c.maximum;
        EXPECT_EQ(plotOf(*chart)->xAxis->range().lower, 0.0);
        EXPECT_EQ(plotOf(*chart)->xAxis->range().upper, 10.0);
    }
    // Ranges just inside what the plot takes are drawn and reported.
    chart->bottomAxis().setRange(1.0, 1.0 + 1e-270);
    chart->replotNow();
    EXPECT_EQ(chart->bottomAxis().maximum(), 1.0 + 1e-270);
    chart->bottomAxis().setRange(-1e249, 1e249);
    chart->replotNow();
    EXPECT_EQ(chart->bottomAxis().minimum(), -1e249);
    EXPECT_EQ(plotOf(*chart)->xAxis->range().lower, -1e249);
}

class ChartZoomTest : public ChartTest {
protected:
    void SetUp() override {
        ChartTest::SetUp();
        chart->bottomAxis().setRange(0.0, 100.0);
        chart->leftAxis().setAutomatic(true);
        chart->addSeries(SeriesKind::Line)->addPoints({0.0, 100.0}, {0.0, 50.0});
        chart->setZoomEnabled(true);
        chart->setZoomPenColor(QColor(0xC0, 0xC0, 0xC0));
        chart->replotNow();
        plot = chart->childAt(chart->plotRect().center());
        ASSERT_NE(plot, nullptr);
    }

    /// Where the point (x, y) of the axes is in the plot widget.
    QPoint at(double x, double y) const {
        return plot->mapFrom(chart.get(), QPoint(int(std::lround(chart->bottomAxis().valueToPixel(x))),
                                                 int(std::lround(chart->leftAxis().valueToPixel(y)))));
    }

    /// A left-button drag with the mouse from `from` to `to` (plot coordinates).
    void drag(QPoint from, QPoint to, const std::function<void()>& whileHeld = {}) {
        QTest::mousePress(plot, Qt::LeftButton, Qt::NoModifier, from);
        QTest::mouseMove(plot, (from + to) / 2);
        QTest::mouseMove(plot, to);
        if (whileHeld) whileHeld();
        QTest::mouseRelease(plot, Qt::LeftButton, Qt::NoModifier, to);
        QApplication::processEvents();
    }

    QWidget* plot = nullptr;
};

TEST_F(ChartZoomTest, DraggingDownRightZoomsIntoTheUnfilledRectangle) {
    const QPoint from = at(20.0, 40.0), to = at(60.0, 10.0);
    drag(from, to, [&] {
        // The rectangle while the button is held: a silver outline, no fill.
        const QImage image = plot->grab().toImage();
        EXPECT_EQ(QColor(image.pixel(from.x(), (from.y() + to.y()) / 2)), QColor(0xC0, 0xC0, 0xC0));
        EXPECT_EQ(QColor(image.pixel((from.x() + to.x()) / 2, to.y())), QColor(0xC0, 0xC0, 0xC0));
        EXPECT_TRUE(isWhite(image.pixel((from.x() * 3 + to.x()) / 4, (from.y() * 3 + to.y()) / 4)));
    });
    EXPECT_TRUE(chart->zoomed());
    // Within a pixel's worth of value of the rectangle's corners.
    EXPECT_NEAR(chart->bottomAxis().minimum(), 20.0, 0.3);
    EXPECT_NEAR(chart->bottomAxis().maximum(), 60.0, 0.3);
    EXPECT_NEAR(chart->leftAxis().minimum(), 10.0, 0.3);
    EXPECT_NEAR(chart->leftAxis().maximum(), 40.0, 0.3);
    const QImage after = picture();
    EXPECT_FALSE(regionOf(after, chart->rect(), [](const QColor& c) { return c == QColor(0xC0, 0xC0, 0xC0); }).width() >
                 chart->plotRect().width() / 3)
        << "the rectangle goes with the release";

    // Zooming again inside the zoom, then one drag up-left restores the ranges
    // from before the first zoom, the automatic vertical axis included.
    drag(at(30.0, 30.0), at(40.0, 20.0));
    EXPECT_NEAR(chart->bottomAxis().maximum(), 40.0, 0.3);
    drag(at(38.0, 21.0), at(32.0, 29.0));
    EXPECT_FALSE(chart->zoomed());
    EXPECT_EQ(chart->bottomAxis().minimum(), 0.0);
    EXPECT_EQ(chart->bottomAxis().maximum(), 100.0);
    EXPECT_TRUE(chart->leftAxis().automatic());
    EXPECT_NEAR(chart->leftAxis().maximum(), 50.0, 1e-9);
}

TEST_F(ChartZoomTest, ClicksTinyDragsDisabledZoomAndRangesFromCodeDoNotZoom) {
    drag(at(20.0, 40.0), at(20.0, 40.0) + QPoint(2, -2)); // two pixels: a click
    EXPECT_FALSE(chart->zoomed());
    EXPECT_EQ(chart->bottomAxis().maximum(), 100.0);

    chart->setZoomEnabled(false);
    drag(at(20.0, 40.0), at(60.0, 10.0));
    EXPECT_FALSE(chart->zoomed());
    EXPECT_EQ(chart->bottomAxis().maximum(), 100.0);

    chart->setZoomEnabled(true);
    drag(at(20.0, 40.0), at(60.0, 10.0));
    ASSERT_TRUE(chart->zoomed());
    chart->bottomAxis().setRange(0.0, 200.0); // a range from code is shown and ends the zoom
    EXPECT_FALSE(chart->zoomed());
    EXPECT_TRUE(chart->leftAxis().automatic()) << "the other axis as before the zoom";
    drag(at(50.0, 15.0), at(30.0, 35.0));
    EXPECT_EQ(chart->bottomAxis().maximum(), 200.0);
}

TEST_F(ChartZoomTest, AMarkLeftOutForLackOfRoomReturnsWhenAZoomGivesItRoom) {
    // Two isotopes one unit apart: at 100 units over the plot's width (7 px
    // apart) a mark above or below either would stand over both, so which
    // point it names would be a guess: neither has one.
    ChartSeries* points = chart->addSeries(SeriesKind::Point);
    points->setPointer(PointerStyle::Diamond, 8);
    points->addXY(70.0, 10.0, QColor(), QStringLiteral("Fe56-26"));
    points->addXY(71.0, 10.0, QColor(), QStringLiteral("Ni58-28"));
    points->setMarksVisible(true);
    std::vector<ChartMark> marks = chart->drawnMarks();
    EXPECT_TRUE(marks.empty());

    drag(at(65.0, 20.0), at(76.0, 5.0));
    ASSERT_TRUE(chart->zoomed());
    marks = chart->drawnMarks();
    ASSERT_EQ(marks.size(), 2u);
    EXPECT_TRUE(noTwoOverlap(marks));
    EXPECT_NE(markOf(marks, points, 1), nullptr);

    drag(at(74.0, 6.0), at(67.0, 18.0));
    EXPECT_FALSE(chart->zoomed());
    EXPECT_TRUE(chart->drawnMarks().empty());
}

} // namespace

TEST_F(ChartTest, ALegendInsideThePlotLeavesThePlotItsSizeAndStandsInItsCorner) {
    chart->setMargins(QMargins(10, 20, 30, 40)); // rectangles are in the chart's coordinates
    for (int i = 1; i <= 9; ++i) {
        ChartSeries* s = chart->addSeries(SeriesKind::Line, QStringLiteral("n = %1").arg(i));
        s->addXY(0, i * i);
        s->addXY(1, i * i);
    }
    chart->setLegendVisible(false);
    chart->replotNow();
    const QRect bare = chart->plotRect();
    ASSERT_TRUE(chart->legendRect().isEmpty());

    struct Case {
        Qt::Alignment corner;
        int columns;
        int rows;
    };
    const Case cases[] = {{Qt::AlignTop | Qt::AlignLeft, 3, 3},
                          {Qt::AlignTop | Qt::AlignRight, 1, 9},
                          {Qt::AlignBottom | Qt::AlignRight, 9, 1}};
    chart->setLegendVisible(true);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.columns);
        chart->setLegendInsidePlot(c.corner, c.columns);
        chart->replotNow();
        EXPECT_EQ(chart->plotRect(), bare);
        const QRect legend = chart->legendRect();
        ASSERT_FALSE(legend.isEmpty());
        EXPECT_TRUE(bare.contains(legend));
        // Close to its corner, and as many rows as the columns leave.
        const QPoint corner((c.corner & Qt::AlignLeft) ? bare.left() : bare.right(),
                            (c.corner & Qt::AlignTop) ? bare.top() : bare.bottom());
        const QPoint near((c.corner & Qt::AlignLeft) ? legend.left() : legend.right(),
                          (c.corner & Qt::AlignTop) ? legend.top() : legend.bottom());
        EXPECT_LE((near - corner).manhattanLength(), 4);
        const int rowHeight = QFontMetrics(chart->font()).height();
        EXPECT_GE(legend.height(), c.rows * rowHeight * 3 / 4);
        EXPECT_LT(legend.height(), (c.rows + 1) * rowHeight * 3 / 2);
    }
    // Beside the plot again, it takes room from it.
    chart->setLegendPosition(LegendPosition::Right);
    chart->replotNow();
    EXPECT_LT(chart->plotRect().width(), bare.width());
    EXPECT_GT(chart->legendRect().left(), chart->plotRect().right());
}
