// The chart-mark check of the text-fit test on planted scenes: each kind of
// fault is found, and a mark where it belongs passes.
#include "common/Chart.h"
#include "support/ChartMarkCheck.h"

#include <gtest/gtest.h>
#include <initializer_list>
#include <map>

namespace {

/// A planted mark's text and part of what the mark check should report of
/// it, empty when the mark is free.
struct MarkExpectation {
    const char* text;
    const char* what;
};

void expectMarkFaults(const markcheck::ChartScene& scene, std::initializer_list<MarkExpectation> expected) {
    std::map<QString, QString> found;
    for (const markcheck::MarkFault& f : markcheck::markFaults(scene))
        found[f.text] += f.what + QStringLiteral("; ");
    for (const MarkExpectation& e : expected) {
        SCOPED_TRACE(e.text);
        const QString reported = found[QLatin1String(e.text)];
        if (*e.what)
            EXPECT_TRUE(reported.contains(QLatin1String(e.what))) << reported.toStdString();
        else
            EXPECT_TRUE(reported.isEmpty()) << reported.toStdString();
    }
}

/// The mark check on a planted chart scene: one mark of each fault and one
/// that stands free beside its own point.
TEST(TextFitCheck, FindsEachKindOfMarkFaultAndPassesAFreeMark) {
    markcheck::ChartScene scene;
    scene.plot = QRectF(100, 50, 400, 300);
    scene.axisLines = {QRectF(100, 50, 6, 300), QRectF(100, 344, 400, 6)}; // left and bottom, ticks inwards
    for (int i = 0; i < 2; ++i)
        scene.points.push_back({nullptr, i, QRectF(195.5 + 100 * i, 195.5, 9, 9)});
    const auto mark = [&](int index, const char* text, const QRectF& frame) {
        scene.marks.push_back({nullptr, index, QLatin1String(text), frame});
    };
    mark(0, "free", QRectF(180, 180, 40, 14)); // just above its own point 0
    mark(2, "overPoint", QRectF(285, 190, 40, 14));
    mark(3, "onAxis", QRectF(103, 100, 40, 14));
    mark(4, "onTicks", QRectF(200, 331, 40, 14));
    mark(5, "cut", QRectF(470, 80, 30, 14));
    mark(6, "overlapping", QRectF(250, 60, 40, 14));
    mark(7, "overlapped", QRectF(270, 65, 40, 14));
    expectMarkFaults(scene, {{"free", ""},
                             {"overPoint", "covers point 1"},
                             {"onAxis", "lies on the axis line"},
                             {"onTicks", "lies on the axis line"},
                             {"cut", "cut by the plot area"},
                             {"overlapping", "overlaps mark 'overlapped'"}});
}

/// Bin counts over other series' data: a count over the other histogram's
/// bar or through the other series' curve is a fault, one over its own bar
/// or beside the curve is not.
TEST(TextFitCheck, FindsABinCountOverAnotherSeriesBarOrCurve) {
    Chart chart;
    const ChartSeries* a = chart.addSeries(SeriesKind::Bar, QStringLiteral("Generated data A"));
    const ChartSeries* b = chart.addSeries(SeriesKind::Bar, QStringLiteral("Generated data B"));
    const ChartSeries* curve = chart.addSeries(SeriesKind::Line, QStringLiteral("Theoretical distribution A"));
    markcheck::ChartScene scene;
    scene.plot = QRectF(100, 50, 400, 300);
    scene.bars = {{a, 0, QRectF(300, 200, 21, 145)}, {b, 0, QRectF(330, 300, 21, 45)}};
    scene.lines = {{curve, QLineF(350, 100, 450, 300)}};
    const auto mark = [&](const ChartSeries* s, int index, const char* text, const QRectF& frame) {
        scene.marks.push_back({s, index, QLatin1String(text), frame});
    };
    mark(b, 0, "onOtherBar", QRectF(290, 250, 40, 14));
    mark(a, 0, "overOwnBar", QRectF(292, 220, 36, 14));
    mark(a, 1, "onCurve", QRectF(380, 150, 40, 14));
    mark(a, 2, "besideCurve", QRectF(420, 150, 40, 14));
    mark(curve, 0, "onOwnCurve", QRectF(430, 255, 40, 14));
    expectMarkFaults(scene, {{"onOtherBar", "covers bar 0 of Generated data A"},
                             {"overOwnBar", ""},
                             {"onCurve", "lies on the line of Theoretical distribution A"},
                             {"besideCurve", ""},
                             {"onOwnCurve", ""}});
}

} // namespace
