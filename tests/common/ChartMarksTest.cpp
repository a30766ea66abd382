// Where the chart layer puts its marks: whole inside the plot area, off the
// axis lines and their ticks, over no data point but their own and, for a
// point, right beside it; a bar's count off other series' bars and lines;
// and the line under a zooming chart's plot that says, while crowded marks
// are left out, how to zoom in and back out.
#include "common/Chart.h"
#include "support/ChartMarkCheck.h"
#include "support/ScreenTest.h"

#include <QApplication>
#include <QTest>
#include <memory>
#include <qcustomplot.h>

namespace {

class ChartMarksTest : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        chart = std::make_unique<Chart>();
        chart->resize(800, 600);
        chart->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(chart.get(), kPatienceMs));
    }
    void TearDown() override {
        chart.reset();
        ScreenTest::TearDown();
    }

    /// The faults of the chart's marks as drawn now.
    std::vector<markcheck::MarkFault> faults() {
        chart->replotNow();
        return markcheck::markFaults(markcheck::sceneOf(*chart));
    }

    std::unique_ptr<Chart> chart;
};

std::string report(const std::vector<markcheck::MarkFault>& faults) {
    std::string all;
    for (const markcheck::MarkFault& f : faults)
        all += f.what.toStdString() + "\n";
    return all;
}

TEST_F(ChartMarksTest, BinCountsStayWholeAndOffTheAxesAtTheirEdges) {
    // Histograms whose first bar stands against the left axis and whose
    // highest bar reaches a fixed top, the counts over the axes' ticks
    // unless the chart keeps them off.
    struct Case {
        const char* name;
        double top; ///< the left axis' maximum; 0 for an automatic one
        std::vector<double> counts;
    };
    const Case cases[] = {
        {"first bin at the left axis", 0.0, {1987, 12700, 31961, 56026, 79606, 98237, 113094, 96664, 2040, 2}},
        {"a count at the top tick", 50.0, {44, 30, 12, 3, 0}},
        {"empty bins on the bottom axis", 0.0, {0, 0, 5, 40, 120, 40, 5, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        while (chart->seriesCount() > 0)
            chart->removeSeries(chart->series(0));
        if (c.top > 0.0)
            chart->leftAxis().setRange(0.0, c.top);
        else
            chart->leftAxis().setAutomatic(true);
        ChartSeries* bars = chart->addSeries(SeriesKind::Bar);
        for (std::size_t i = 0; i < c.counts.size(); ++i)
            bars->addXY(double(i) + 0.5, c.counts[i]);
        bars->setBarWidth(1.0);
        bars->setMarksVisible(true);
        chart->bottomAxis().setRange(0.0, double(c.counts.size()));
        const std::vector<markcheck::MarkFault> found = faults();
        EXPECT_TRUE(found.empty()) << report(found);
        // The first and the highest bar's counts are drawn, moved off the
        // edge rather than left out.
        std::vector<int> drawn;
        for (const ChartMark& m : chart->drawnMarks())
            drawn.push_back(m.index);
        EXPECT_NE(std::find(drawn.begin(), drawn.end(), 0), drawn.end());
        const auto highest = std::max_element(c.counts.begin(), c.counts.end()) - c.counts.begin();
        EXPECT_NE(std::find(drawn.begin(), drawn.end(), int(highest)), drawn.end());
    }
}

TEST_F(ChartMarksTest, APointsMarkStandsBesideItAndNearerToItThanToAnyOtherPoint) {
    // Isotope-like crowds in a 100 × 100 chart of about 7 px per unit: a
    // column of points 2 units apart (one element's isotopes), a diagonal
    // run 1 unit apart, a tight cluster, and points along another series'
    // line; each at the full range and zoomed in by a drag.
    chart->bottomAxis().setRange(0.0, 100.0);
    chart->leftAxis().setRange(0.0, 100.0);
    chart->setZoomEnabled(true);
    ChartSeries* points = chart->addSeries(SeriesKind::Point, QStringLiteral("Stable isotopes"));
    points->setPointer(PointerStyle::Diamond, 8);
    ChartSeries* line = chart->addSeries(SeriesKind::Line, QStringLiteral("#Protons = #Neutrons"));
    line->addPoints({0.0, 100.0}, {0.0, 100.0});
    auto add = [&](double x, double y) { points->addXY(x, y, QColor(), QStringLiteral("Ni%1-28").arg(int(x + y))); };
    for (int n = 30; n <= 40; n += 2)
        add(28.0, n);
    for (int k = 0; k < 8; ++k)
        add(60.0 + k, 40.0 + k);
    for (int k = 0; k < 9; ++k) {
        const int row = k / 3;
        add(80.0 + (k % 3), 80.0 + row);
    }
    for (int k = 0; k < 6; ++k)
        add(10.0 + 3 * k, 10.0 + 3 * k);
    points->setMarksVisible(true);

    auto check = [&] {
        chart->replotNow();
        const markcheck::ChartScene scene = markcheck::sceneOf(*chart);
        EXPECT_FALSE(scene.marks.empty());
        std::vector<markcheck::MarkFault> found = markcheck::markFaults(scene);
        for (markcheck::MarkFault& f : markcheck::straysFromTheirPoints(scene, 4.0))
            found.push_back(std::move(f));
        EXPECT_TRUE(found.empty()) << report(found);
        return scene.marks.size();
    };
    const std::size_t whole = check();
    auto at = [&](double x, double y) {
        return QPoint(int(std::lround(chart->bottomAxis().valueToPixel(x))),
                      int(std::lround(chart->leftAxis().valueToPixel(y))));
    };
    for (const QRectF r : {QRectF(24, 28, 10, 14), QRectF(57, 37, 13, 13), QRectF(78, 78, 5, 5)}) {
        SCOPED_TRACE(r.x());
        markcheck::dragOver(chart.get(), at(r.left(), r.bottom()), at(r.right(), r.top()));
        ASSERT_TRUE(chart->zoomed());
        check();
        markcheck::dragZoomOut(chart.get());
        ASSERT_FALSE(chart->zoomed());
    }
    EXPECT_EQ(check(), whole) << "the same marks after the zoom";
}

TEST_F(ChartMarksTest, BinCountsKeepOffAnotherSeriesBarsAndCurves) {
    // Two speed histograms as the statistical-mechanics screen draws them:
    // A wide and tall, B narrow on A's left flank, each with its curve
    // (shaped x²·e^(−x²/a²), scaled to the bars), at two chart sizes.
    auto shape = [](double x, double a, double peak) {
        return peak * std::exp(1.0 - x * x / (a * a)) * x * x / (a * a);
    };
    struct Histogram {
        double step, a, peak;
        int bins;
    };
    const Histogram histograms[] = {{250.0, 1600.0, 113000.0, 25}, {50.0, 400.0, 104000.0, 30}};
    std::vector<ChartSeries*> bars;
    for (const Histogram& h : histograms) {
        ChartSeries* b = chart->addSeries(SeriesKind::Bar);
        for (int i = 0; i < h.bins; ++i)
            b->addXY((i + 0.5) * h.step, std::round(shape((i + 0.5) * h.step, h.a, h.peak)));
        b->setMarksVisible(true);
        bars.push_back(b);
        ChartSeries* curve = chart->addSeries(SeriesKind::FastLine);
        for (int k = 0; k <= 500; ++k)
            curve->addXY(k * 13.0, shape(k * 13.0, h.a, h.peak));
    }
    for (const QSize size : {QSize(800, 600), QSize(1200, 900)}) {
        SCOPED_TRACE(size.width());
        chart->resize(size);
        const std::vector<markcheck::MarkFault> found = faults();
        EXPECT_TRUE(found.empty()) << report(found);
        // Each histogram's highest count is drawn; some of B's, over A's
        // bars, are not.
        const std::vector<ChartMark> marks = chart->drawnMarks();
        for (const ChartSeries* b : bars) {
            int highest = 0;
            for (int i = 1; i < b->count(); ++i)
                if (b->y(i) > b->y(highest)) highest = i;
            EXPECT_TRUE(std::any_of(marks.begin(), marks.end(),
                                    [&](const ChartMark& m) { return m.series == b && m.index == highest; }))
                << "no count on the highest bar of series " << (b == bars[0] ? "A" : "B");
        }
        EXPECT_LT(std::count_if(marks.begin(), marks.end(), [&](const ChartMark& m) { return m.series == bars[1]; }),
                  bars[1]->count());
    }
}

TEST_F(ChartMarksTest, AZoomingChartSaysWhileMarksAreLeftOutHowToZoomInAndBackOut) {
    const QString hint =
        QStringLiteral("Crowded labels are hidden \u2022 Drag down-right to zoom in, up-left to zoom out");
    chart->bottomAxis().setRange(0.0, 100.0);
    chart->leftAxis().setRange(0.0, 100.0);
    // 25 points a unit (about 7 px) apart: most of their marks find no room.
    ChartSeries* points = chart->addSeries(SeriesKind::Point);
    for (int k = 0; k < 25; ++k) {
        const int row = k / 5;
        points->addXY(40.0 + k % 5, 40.0 + row, QColor(), QStringLiteral("Ni%1-28").arg(56 + k));
    }
    chart->bottomAxis().setTitle(QStringLiteral("Mass number of the isotope"));
    // The hint's rectangle, empty while it is not shown.
    auto shown = [&]() -> QRect {
        chart->replotNow();
        for (QCPLayoutElement* e : chart->findChild<QCustomPlot*>()->plotLayout()->elements(true))
            if (auto* text = dynamic_cast<QCPTextElement*>(e); text && text->visible() && text->text() == hint)
                return text->outerRect();
        return {};
    };
    const struct {
        bool zoom, marks, active;
        bool hinted;
    } cases[] = {
        {false, true, true, false}, // nothing to zoom with
        {true, false, true, false}, // no marks
        {true, true, false, false}, // the series with marks is hidden
        {true, true, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.zoom << c.marks << c.active);
        chart->setZoomEnabled(c.zoom);
        points->setMarksVisible(c.marks);
        points->setActive(c.active);
        const QRect rect = shown();
        EXPECT_EQ(!rect.isEmpty(), c.hinted);
        if (rect.isEmpty()) continue;
        // Under the plot and its axis title, inside the chart.
        const QCustomPlot* plot = chart->findChild<QCustomPlot*>();
        EXPECT_GE(rect.top(), plot->xAxis->axisRect()->outerRect().bottom());
        EXPECT_LE(rect.bottom(), plot->height());
        EXPECT_GE(rect.width(), QFontMetrics(plot->font()).horizontalAdvance(hint));
    }
    // Zoomed into the crowd, every mark has room: the hint goes, and the
    // plot keeps its height. Zoomed back out, the hint returns.
    const int plotBottom = chart->plotRect().bottom();
    auto at = [&](double x, double y) {
        return QPoint(int(std::lround(chart->bottomAxis().valueToPixel(x))),
                      int(std::lround(chart->leftAxis().valueToPixel(y))));
    };
    markcheck::dragOver(chart.get(), at(39.0, 45.0), at(45.0, 39.0));
    ASSERT_TRUE(chart->zoomed());
    EXPECT_TRUE(shown().isEmpty());
    EXPECT_EQ(chart->drawnMarks().size(), 25u);
    EXPECT_EQ(chart->plotRect().bottom(), plotBottom);
    markcheck::dragZoomOut(chart.get());
    ASSERT_FALSE(chart->zoomed());
    EXPECT_FALSE(shown().isEmpty());
    EXPECT_LT(chart->drawnMarks().size(), 25u);
}

} // namespace
