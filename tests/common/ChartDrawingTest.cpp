// What the chart layer draws and when: lines with gaps at non-finite points,
// stairs, per-point and pale colours, extreme values, many points per pixel
// column, the redraw callback, and drawing only when shown, once per change.
#include "common/Chart.h"
#include "support/ChartFixture.h"
#include "support/PaintCounter.h"

#include <QApplication>
#include <QTest>
#include <algorithm>
#include <cmath>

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
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&host, kPatienceMs));
    QApplication::processEvents();
    QWidget* plot = chart->childAt(chart->rect().center());
    ASSERT_NE(plot, nullptr);
    PaintCounter paints;
    plot->installEventFilter(&paints);
    const int redraws = chart->redrawCount();
    auto waitForPaint = [&] { (void)QTest::qWaitFor([&] { return paints.count > 0; }, kPatienceMs); };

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
