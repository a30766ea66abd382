// Zooming a chart with the mouse: a drag down and right zooms into its
// rectangle; clicks, tiny drags, a disabled zoom and ranges set from code do
// not; a mark left out for lack of room returns when a zoom gives it room.
#include "common/Chart.h"
#include "support/ChartFixture.h"

#include <QApplication>
#include <QTest>
#include <cmath>
#include <functional>

namespace {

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
