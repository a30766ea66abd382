#pragma once
// The fixture of the chart layer's screen tests: an 800 x 600 chart on a
// white background, shown, with helpers that read back what it drew.

#include "common/Chart.h"
#include "support/ScreenTest.h"

#include <QApplication>
#include <QImage>
#include <QTest>
#include <cmath>
#include <limits>
#include <memory>
#include <qcustomplot.h>
#include <vector>

inline constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
inline constexpr double kInf = std::numeric_limits<double>::infinity();

/// The plot inside a chart: the layer's own tests look at it, frames cannot.
inline QCustomPlot* plotOf(const Chart& chart) { return chart.findChild<QCustomPlot*>(); }

class ChartTest : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        chart = std::make_unique<Chart>();
        chart->resize(800, 600);
        chart->setBackgroundColor(Qt::white);
        chart->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(chart.get(), kPatienceMs));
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

/// True when no two of the marks overlap.
inline bool noTwoOverlap(const std::vector<ChartMark>& marks) {
    for (size_t i = 0; i < marks.size(); ++i)
        for (size_t j = i + 1; j < marks.size(); ++j)
            if (marks[i].frame.intersects(marks[j].frame)) return false;
    return true;
}

inline const ChartMark* markOf(const std::vector<ChartMark>& marks, const ChartSeries* series, int index) {
    for (const ChartMark& m : marks)
        if (m.series == series && m.index == index) return &m;
    return nullptr;
}
