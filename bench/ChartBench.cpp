// Filling and redrawing a chart of the size the heaviest screens draw:
// about 54,000 points over 20 series.
#include "common/Chart.h"
#include "tests/support/PaintCounter.h"

#include <QApplication>
#include <QWidget>
#include <benchmark/benchmark.h>
#include <cmath>
#include <utility>
#include <vector>

namespace {

constexpr int kSeries = 20;
constexpr int kPointsPerSeries = 2700;

struct Curves {
    std::vector<std::vector<double>> xs, ys;
    Curves() {
        for (int s = 0; s < kSeries; ++s) {
            std::vector<double> x(kPointsPerSeries), y(kPointsPerSeries);
            for (int i = 0; i < kPointsPerSeries; ++i) {
                x[size_t(i)] = i * 1e-3;
                y[size_t(i)] = std::sin(x[size_t(i)] * (s + 1)) * (s + 1);
            }
            xs.push_back(std::move(x));
            ys.push_back(std::move(y));
        }
    }
};

const Curves& curves() {
    static const Curves c;
    return c;
}

void fill(Chart& chart, SeriesKind kind) {
    for (int s = 0; s < kSeries; ++s) {
        ChartSeries* series = chart.addSeries(kind, QStringLiteral("Series %1").arg(s + 1));
        series->addPoints(curves().xs[size_t(s)], curves().ys[size_t(s)]);
    }
}

/// A shown chart, filled and redrawn, as a handler does it.
void BM_ChartFillAndReplot(benchmark::State& state) {
    const auto kind = SeriesKind(state.range(0));
    Chart chart;
    chart.resize(800, 600);
    chart.setLegendCheckBoxes(true);
    chart.show();
    QApplication::processEvents();
    for (auto _ : state) {
        while (chart.seriesCount() > 0)
            chart.removeSeries(chart.series(0));
        fill(chart, kind);
        chart.replotNow();
        QApplication::processEvents();
    }
    state.SetItemsProcessed(state.iterations() * kSeries * kPointsPerSeries);
}
BENCHMARK(BM_ChartFillAndReplot)
    ->Arg(int(SeriesKind::Line))
    ->Arg(int(SeriesKind::FastLine))
    ->Arg(int(SeriesKind::Point))
    ->Unit(benchmark::kMillisecond);

/// Point by point with its own colour, as the point charts are filled.
void BM_ChartFillPointByPoint(benchmark::State& state) {
    Chart chart;
    chart.resize(800, 600);
    chart.show();
    QApplication::processEvents();
    for (auto _ : state) {
        while (chart.seriesCount() > 0)
            chart.removeSeries(chart.series(0));
        for (int s = 0; s < kSeries; ++s) {
            ChartSeries* series = chart.addSeries(SeriesKind::Point);
            for (int i = 0; i < kPointsPerSeries; ++i)
                series->addXY(curves().xs[size_t(s)][size_t(i)], curves().ys[size_t(s)][size_t(i)],
                              i % 2 ? QColor(Qt::red) : QColor(Qt::blue));
        }
        chart.replotNow();
        QApplication::processEvents();
    }
    state.SetItemsProcessed(state.iterations() * kSeries * kPointsPerSeries);
}
BENCHMARK(BM_ChartFillPointByPoint)->Unit(benchmark::kMillisecond);

/// n points of the slit screen's kind of intensity curve.
std::pair<std::vector<double>, std::vector<double>> hugeCurve(int n) {
    std::vector<double> xs(static_cast<size_t>(n)), ys(static_cast<size_t>(n));
    for (size_t i = 0; i < xs.size(); ++i) {
        xs[i] = double(i) * 1e-3;
        ys[i] = std::sin(xs[i] * 7.0) * std::sin(xs[i] * 0.3);
    }
    return {xs, ys};
}

/// Redraws a shown chart after alternating changes of its vertical axis, as a
/// zoom does it.
void redrawAfterAxisChanges(benchmark::State& state, Chart& chart, int points) {
    chart.show();
    QApplication::processEvents();
    bool wide = false;
    for (auto _ : state) {
        chart.leftAxis().setRange(-1.0, wide ? 2.0 : 1.0);
        wide = !wide;
        chart.replotNow();
        QApplication::processEvents();
    }
    state.SetItemsProcessed(state.iterations() * points);
}

/// One line of 178,100 points (the slit screen's intensity curve).
void BM_ChartRedrawHugeLine(benchmark::State& state) {
    constexpr int n = 178100;
    const auto [xs, ys] = hugeCurve(n);
    Chart chart;
    chart.resize(800, 600);
    chart.addSeries(SeriesKind::Line)->addPoints(xs, ys);
    redrawAfterAxisChanges(state, chart, n);
}
BENCHMARK(BM_ChartRedrawHugeLine)->Unit(benchmark::kMillisecond);

/// The same 178,100 points in a series the user has hidden (its legend box
/// unticked) beside a small shown one: the hidden series should cost nothing,
/// so the times with 178,100 and with 0 hidden points should match.
void BM_ChartRedrawWithHiddenHugeSeries(benchmark::State& state) {
    const int n = int(state.range(2));
    const auto [xs, ys] = hugeCurve(n);
    Chart chart;
    chart.resize(800, 600);
    chart.setLegendCheckBoxes(true);
    ChartSeries* hidden = chart.addSeries(SeriesKind(state.range(0)), QStringLiteral("hidden"));
    hidden->addPoints(xs, ys);
    hidden->setMarksVisible(state.range(1) != 0);
    hidden->setActive(false);
    chart.addSeries(SeriesKind::Line, QStringLiteral("shown"))->addPoints({0.0, 178.1}, {-1.0, 1.0});
    redrawAfterAxisChanges(state, chart, n);
}
BENCHMARK(BM_ChartRedrawWithHiddenHugeSeries)
    ->Args({int(SeriesKind::Line), 0, 0})
    ->Args({int(SeriesKind::Line), 0, 178100})
    ->Args({int(SeriesKind::Point), 1, 178100})
    ->Args({int(SeriesKind::Bar), 1, 178100})
    ->Unit(benchmark::kMillisecond);

/// A histogram screen's chart inside a page of its frame: 50 bars, with or
/// without their counts, and a theory curve of 2,000 points. One change of an axis, then
/// everything Qt does until the change is on screen (the queued redraw and
/// the window's paint).
void BM_ChartChangeToScreen(benchmark::State& state) {
    QWidget page;
    page.setAutoFillBackground(true);
    page.resize(820, 600);
    auto* chart = new Chart(&page);
    chart->setGeometry(10, 10, 800, 580);
    chart->setBackgroundColor(Qt::white);
    chart->setLegendVisible(true);
    ChartSeries* bars = chart->addSeries(SeriesKind::Bar, QStringLiteral("Generated data"));
    ChartSeries* theory = chart->addSeries(SeriesKind::FastLine, QStringLiteral("Theoretical distribution"));
    for (int i = 0; i < 50; ++i) {
        const double x = (i - 24.5) / 5.0;
        bars->addXY(x, std::round(850.0 * std::exp(-x * x / 2.0)));
    }
    bars->setMarksVisible(state.range(0) != 0);
    for (int i = 0; i < 2000; ++i) {
        const double x = -5.0 + i * 0.005;
        theory->addXY(x, 850.0 * std::exp(-x * x / 2.0));
    }
    page.show();
    QApplication::processEvents();
    PaintCounter paints, plotPaints;
    for (QWidget* w : page.findChildren<QWidget*>())
        w->installEventFilter(&paints);
    page.installEventFilter(&paints);
    QWidget* plot = chart->findChildren<QWidget*>().value(0);
    plot->installEventFilter(&plotPaints);
    bool wide = false;
    for (auto _ : state) {
        chart->bottomAxis().setRange(-5.0, wide ? 6.0 : 5.0);
        wide = !wide;
        const int before = plotPaints.count;
        for (int round = 0; round < 1000 && plotPaints.count == before; ++round)
            QApplication::processEvents();
    }
    // Widgets painted per change: the plot alone, when nothing under it is
    // painted again.
    state.counters["paints"] = benchmark::Counter(double(paints.count) / double(state.iterations()));
}
BENCHMARK(BM_ChartChangeToScreen)->ArgName("counts")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace
