// The chart layer's marks: their texts (value or text, then the callback),
// their own font, colour and corners, and bin counts and point marks that keep
// clear of each other, of other lines and of the plot's edges.
#include "common/Chart.h"
#include "common/Numbers.h"
#include "support/ChartFixture.h"

#include <QFontMetrics>
#include <cmath>
#include <numbers>

namespace {

// Exact equality with the colour given to setMarkColor, so a pixel where the fill mixes with
// anything else does not count as part of a mark.
bool isCoral(const QColor& c) { return c == QColor(0xFF, 0x7F, 0x50); }

// This is the standard normal density φ(x) = e^(−x²/2)/√(2π), so φ(0) ≈ 0.399 and the tallest bin
// of N samples of width w holds about 0.4·N·w.
double gaussian(double x) { return std::exp(-x * x / 2.0) / std::sqrt(2.0 * std::numbers::pi); }

} // namespace

// A mark's text is the point's own text if it has one, otherwise its value in shortest form.
// onGetMarkText can then rewrite either kind, and a replot calls it once for each mark it draws.
TEST_F(ChartTest, MarkTextsComeFromValueOrTextThenCallback) {
    ChartSeries* bars = chart->addSeries(SeriesKind::Bar);
    bars->addXY(1.0, 5.0);
    bars->addXY(2.0, 7.25, QColor(), "seven");
    // addPoints takes parallel x and y lists; the text printed for 0.1 is "0.1", not its long
    // binary expansion.
    bars->addPoints({3.0}, {0.1});
    bars->setMarksVisible(true);
    EXPECT_EQ(bars->markText(0), "5");
    EXPECT_EQ(bars->markText(1), "seven");
    EXPECT_EQ(bars->markText(2), "0.1");
    // Only three points exist (indices 0 to 2), so index 3 yields an empty text.
    EXPECT_EQ(bars->markText(3), "");

    int calls = 0;
    // The callback receives the series, the point's index and the text worked out so far; whatever
    // it returns is the mark's text.
    chart->onGetMarkText = [&](ChartSeries* s, int index, const QString& text) {
        ++calls;
        EXPECT_EQ(s, bars);
        return index == 0 ? text + " counts" : text;
    };
    EXPECT_EQ(bars->markText(0), "5 counts");
    EXPECT_EQ(bars->markText(1), "seven");
    // The markText calls above also ran the callback, so the counter is reset before the replot is
    // counted.
    calls = 0;
    chart->replotNow();
    EXPECT_EQ(calls, 3) << "one call per drawn mark";
    bars->setMarksVisible(false);
    calls = 0;
    // With marks hidden nothing is drawn, so the callback is not called at all.
    chart->replotNow();
    EXPECT_EQ(calls, 0);
}

TEST_F(ChartTest, MarksHaveTheirOwnFontColourAndRoundedCorners) {
    chart->bottomAxis().setRange(0.0, 10.0);
    chart->leftAxis().setRange(0.0, 10.0);
    ChartSeries* points = chart->addSeries(SeriesKind::Point);
    points->setColor(Qt::blue);
    points->addXY(5.0, 5.0, QColor(), "Fe56-26");
    points->setMarksVisible(true);
    points->setMarkColor(QColor(0xFF, 0x7F, 0x50));
    // The search box runs from x = 3 to x = 7 and from the plot's top down to the point's row at y
    // = 5. Screen y grows downwards, so its height comes out positive.
    const QRect above(int(chart->bottomAxis().valueToPixel(3.0)), chart->plotRect().top(),
                      int(chart->bottomAxis().valueToPixel(7.0) - chart->bottomAxis().valueToPixel(3.0)),
                      int(chart->leftAxis().valueToPixel(5.0)) - chart->plotRect().top());

    QImage image = picture();
    const QRect square = regionOf(image, above, isCoral);
    ASSERT_FALSE(square.isEmpty()) << "the mark is filled with its own colour";
    // With radius 0 the coral region is a plain rectangle, so its own top-left pixel is coral.
    EXPECT_TRUE(isCoral(image.pixelColor(square.topLeft()))) << "square corners reach the box's corner";

    // Radius 8 keeps the coral bounding box within a pixel of its old size but leaves all four of
    // its corner pixels unpainted.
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
    // With the same text set in a 30 px font, the mark must grow by more than 10 px in height and
    // 20 px in width.
    EXPECT_GT(larger.height(), square.height() + 10);
    EXPECT_GT(larger.width(), square.width() + 20);
}

TEST_F(ChartTest, HistogramCountsNeverOverlapAndTheHighestBarsCountShows) {
    // The histograms of the statistics screens: N samples of a standard
    // normal variable in n bins over [-4, 4], counts N·φ(x)·w, with the
    // theory curve over them.
    const QColor markFill(255, 255, 225);
    // Each case sets the number of bins, the sample count N and the chart size in pixels.
    struct Case {
        int bins;
        double samples;
        QSize size;
    };
    for (const Case& c : {Case{50, 10000, {800, 600}}, Case{30, 10000, {800, 580}}, Case{30, 200000, {420, 320}},
                          Case{200, 100000, {800, 600}}, Case{12, 500, {800, 600}}}) {
        SCOPED_TRACE(c.bins);
        // Series are removed from the front until none are left, which clears the previous case's
        // bars and curve.
        while (chart->seriesCount() > 0)
            chart->removeSeries(chart->series(0));
        chart->resize(c.size);
        ChartSeries* bars = chart->addSeries(SeriesKind::Bar);
        ChartSeries* theory = chart->addSeries(SeriesKind::FastLine);
        // The bin width spreads [-4, 4] over the bins, so 50 bins gives w = 0.16.
        const double w = 8.0 / c.bins;
        int highest = 0;
        for (int i = 0; i < c.bins; ++i) {
            // Bin centres start half a bin in from -4: with w = 0.16, bin 0 is at -3.92 and bin 24
            // is at -0.08.
            const double x = -4.0 + (i + 0.5) * w;
            bars->addXY(x, std::round(c.samples * gaussian(x) * w));
            // The strict > keeps the first of equal maxima. With 50 bins, bins 24 and 25 at ±0.08
            // both round to 636 (10000·0.3976·0.16), so highest stays 24.
            if (bars->y(i) > bars->y(highest)) highest = i;
        }
        bars->setMarksVisible(true);
        // There are 2001 samples 0.004 apart, from -4 to exactly 4; the curve is not rounded,
        // unlike the bars.
        for (int i = 0; i <= 2000; ++i) {
            const double x = -4.0 + i * 0.004;
            theory->addXY(x, c.samples * gaussian(x) * w);
        }
        const QImage image = picture();
        // Only the marks actually drawn in the last picture are listed, which can be fewer than
        // the number of bars.
        const std::vector<ChartMark> marks = chart->drawnMarks();
        ASSERT_GE(marks.size(), 3u);
        EXPECT_TRUE(noTwoOverlap(marks));
        const ChartMark* top = markOf(marks, bars, highest);
        ASSERT_NE(top, nullptr) << "the highest bar's count is drawn";
        // The count is printed in the shortest form of the bar's value, for example "636".
        EXPECT_EQ(top->text, num::shortest(bars->y(highest)));
        // The theory curve passes above the highest bar: its count moves
        // clear of the curve rather than sitting on it.
        for (double px = std::floor(top->frame.left()); px <= top->frame.right(); px += 1.0) {
            // For each pixel column the mark spans, the curve's pixel row must lie below the
            // mark's bottom edge, because screen y grows downwards.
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
    // Pixel row of the bar's top; the line cases below are placed relative to it.
    const double barTop = chart->leftAxis().valueToPixel(50.0);
    // The mark's height is taken as one font line plus 2 px.
    const double height = QFontMetricsF(chart->font()).height() + 2.0;
    // Where the line runs, in pixels above the bar's top, and whether the
    // mark (4 px above the bar) must move above it.
    struct Case {
        double above;
        bool moves;
    };
    for (const Case& c : {Case{-30.0, false}, Case{height + 20.0, false}, Case{8.0, true}, Case{height, true}}) {
        SCOPED_TRACE(c.above);
        // The pixel offset is converted back to a value, so the horizontal line lies exactly on
        // that screen row.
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
    // The upright line runs 5 px inside the mark's usual left edge.
    const double lineX = usual.left() + 5.0;
    line->clear();
    // Both points share one x and span the whole left range, 0 to 100, so no upward move can clear
    // the line.
    line->addPoints({chart->bottomAxis().pixelToValue(lineX), chart->bottomAxis().pixelToValue(lineX)}, {0.0, 100.0});
    chart->replotNow();
    const QRectF moved = chart->drawnMarks().at(0).frame;
    const double middle = chart->bottomAxis().valueToPixel(5.0);
    // The mark moves right, past the line by at least a pixel, but still starts left of the bar's
    // centre and keeps its height.
    EXPECT_GE(moved.left(), lineX + 1.0);
    EXPECT_LT(moved.left(), middle);
    EXPECT_NEAR(moved.top(), usual.top(), 0.01);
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
        // Each pass clears the series and adds a single point at x = 5 with a fixed text.
        points->addXY(5.0, y, QColor(), QStringLiteral("Ts293-117"));
        chart->replotNow();
        const std::vector<ChartMark> marks = chart->drawnMarks();
        ASSERT_EQ(marks.size(), 1u);
        const double py = chart->leftAxis().valueToPixel(y);
        // At y = 9.9, near the top of 0 to 10, the mark's frame must start at least 4 px below the
        // point. At y = 5 it must end at least 4 px above it.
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
    // With width 0.5, the bars at x = 0 and x = 10 stick half outside the range 0 to 10.
    bars->setBarWidth(0.5);
    // The third bar reaches the axis maximum of 100, so its mark falls in the plot's top right
    // corner.
    bars->addPoints({0.0, 5.0, 10.0}, {1932.0 / 40.0, 1932.0 / 40.0, 100.0});
    bars->setMarksVisible(true);
    bars->setMarkColor(QColor(0xFF, 0x7F, 0x50));
    // Every mark shows the same text, so all three frames should be the same size.
    chart->onGetMarkText = [](ChartSeries*, int, const QString&) { return QStringLiteral("1932"); };
    const QImage image = picture();
    const QRect r = chart->plotRect();
    // The plot is split into three strips, one for each bar. The right strip is one pixel wider,
    // to take in the column that int truncation drops.
    const double third = r.width() / 3.0;
    const QRect left = regionOf(image, QRect(r.left(), r.top(), int(third), r.height()), isCoral);
    const QRect middle = regionOf(image, QRect(r.left() + int(third), r.top(), int(third), r.height()), isCoral);
    const QRect right = regionOf(image, QRect(r.left() + int(2 * third), r.top(), int(third) + 1, r.height()), isCoral);
    ASSERT_FALSE(middle.isEmpty());
    EXPECT_NEAR(left.width(), middle.width(), 1) << "the mark at the left edge is whole";
    // A mark at an edge must be pushed inside the plot, not cut off.
    EXPECT_GT(left.left(), r.left());
    EXPECT_NEAR(right.width(), middle.width(), 1) << "the mark in the top right corner is whole";
    EXPECT_NEAR(right.height(), middle.height(), 1);
    EXPECT_LT(right.right(), r.right());
    EXPECT_GT(right.top(), r.top());
}
