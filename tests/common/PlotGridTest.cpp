// The plot grid: what is drawn stays in the drawing until it is cleared or
// the size changes, and the grid lines run through the centre.
#include "common/PlotGrid.h"

#include <QApplication>
#include <QFont>
#include <gtest/gtest.h>

namespace {

int pixelsOf(const QImage& image, QRgb color) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += image.pixel(x, y) == color;
    return count;
}

class PlotGridTest : public ::testing::Test {
protected:
    void SetUp() override {
        grid.resize(201, 101);
        grid.setMarks(25);
        grid.setFrequency(100);
        grid.setLineColors(QColor(0xE0, 0xE0, 0xE0), QColor(0x80, 0x80, 0x80));
        grid.show();
        QApplication::processEvents();
    }
    PlotGrid grid;
};

} // namespace

TEST_F(PlotGridTest, PointsAreSinglePixelsThatStay) {
    grid.drawPoint(QPointF(10, 20), Qt::blue);
    grid.drawPoint(QPointF(10, 20), Qt::blue); // the same place twice is still one dot
    const QPointF more[] = {{30, 40}, {31, 40}, {200, 100}};
    grid.drawPoints(more, 3, Qt::blue);
    EXPECT_EQ(pixelsOf(grid.drawing(), qRgb(0, 0, 255)), 4);
    EXPECT_EQ(grid.drawing().pixel(10, 20), qRgb(0, 0, 255));
    EXPECT_EQ(grid.drawing().pixel(200, 100), qRgb(0, 0, 255));

    // Shown on screen over the grid, after a repaint.
    QApplication::processEvents();
    const QImage shown = grid.grab().toImage();
    EXPECT_EQ(shown.pixel(30, 40), qRgb(0, 0, 255));

    grid.clear();
    EXPECT_EQ(pixelsOf(grid.drawing(), qRgb(0, 0, 255)), 0);
}

TEST_F(PlotGridTest, LinesCirclesAndTextsDraw) {
    grid.drawLine(QPointF(0, 50), QPointF(200, 50), Qt::red);
    EXPECT_GE(pixelsOf(grid.drawing(), qRgb(255, 0, 0)), 200);
    grid.clear();
    grid.drawCircle(QPointF(100, 50), 20, Qt::green);
    EXPECT_GT(grid.drawing().pixelColor(120, 50).green(), 100); // antialiased edge
    EXPECT_EQ(grid.drawing().pixelColor(120, 50).red(), 0);
    EXPECT_EQ(grid.drawing().pixelColor(100, 50).alpha(), 0) << "an open circle";
    grid.clear();
    grid.drawText(QPointF(5, 5), QStringLiteral("n = 1"), QFont(), Qt::black);
    int inked = 0;
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 80; ++x)
            inked += grid.drawing().pixelColor(x, y).alpha() > 0;
    EXPECT_GT(inked, 10);
}

TEST_F(PlotGridTest, ResizeStartsAnEmptyDrawingOfTheNewSize) {
    grid.drawPoint(QPointF(10, 20), Qt::blue);
    grid.resize(300, 150);
    QApplication::processEvents();
    EXPECT_EQ(grid.drawing().size(), QSize(300, 150) * grid.devicePixelRatioF());
    EXPECT_EQ(pixelsOf(grid.drawing(), qRgb(0, 0, 255)), 0);
    // Nothing outside the drawing is written.
    grid.drawPoint(QPointF(-5, 1e9), Qt::blue);
    grid.drawLine(QPointF(-1e6, -1e6), QPointF(1e6, 1e6), Qt::blue);
    EXPECT_GT(pixelsOf(grid.drawing(), qRgb(0, 0, 255)), 100);
}

TEST_F(PlotGridTest, GridLinesRunThroughTheCentre) {
    const QImage shown = grid.grab().toImage();
    // Strong lines through the centre (100.5, 50.5) and 100 px either side;
    // thin ones every 25 px; white between.
    EXPECT_EQ(shown.pixel(100, 10), qRgb(0x80, 0x80, 0x80));
    EXPECT_EQ(shown.pixel(10, 50), qRgb(0x80, 0x80, 0x80));
    EXPECT_EQ(shown.pixel(75, 10), qRgb(0xE0, 0xE0, 0xE0));
    EXPECT_EQ(shown.pixel(90, 10), qRgb(255, 255, 255));
    // Spacings too small or not finite draw no line instead of looping.
    for (double bad :
         {0.0, -5.0, 1e-300, std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity()}) {
        grid.setMarks(bad);
        grid.setFrequency(bad);
        const QImage plain = grid.grab().toImage();
        EXPECT_EQ(plain.pixel(100, 10), qRgb(255, 255, 255)) << bad;
    }
}
