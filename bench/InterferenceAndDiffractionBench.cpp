// The slit screen: the sweep alone (712,400 values), opening the frame, a
// run from its Ok button and a zoom-bar move, each followed by the repaint
// it causes (the chart then holds four series of 178,100 points).
#include "common/Chart.h"
#include "common/Controls.h"
#include "quantum_phenomena/uQMInterferenceAndDiffraction.h"
#include "quantum_phenomena/uQMInterferenceAndDiffractionModel.h"

#include <QApplication>
#include <benchmark/benchmark.h>

#include "bench/ShownFrame.h"
#include <memory>

namespace {} // namespace

static void BM_SlitsMultiSlitSweep(benchmark::State& state) {
    // A painted window exists, as when the program runs the sweep.
    auto frame = shownFrame<TFrameInterferenceAndDiffraction>();
    slits::Pattern p;
    const int n = static_cast<int>(state.range(0));
    for (auto _ : state) {
        slits::multiSlitPattern(1e-6, 2e-6, 5e-7, 3e-7, n, p);
        benchmark::DoNotOptimize(p.total.data());
    }
}
BENCHMARK(BM_SlitsMultiSlitSweep)->Arg(2)->Arg(1000)->Arg(2147483647)->Unit(benchmark::kMillisecond);

static void BM_SlitsOpenFrame(benchmark::State& state) {
    for (auto _ : state) {
        auto frame = shownFrame<TFrameInterferenceAndDiffraction>();
        benchmark::DoNotOptimize(frame.get());
    }
}
BENCHMARK(BM_SlitsOpenFrame)->Unit(benchmark::kMillisecond);

static void BM_SlitsRun(benchmark::State& state) {
    auto frame = shownFrame<TFrameInterferenceAndDiffraction>();
    bool wide = true;
    for (auto _ : state) {
        // Alternates the slit width, so every run draws a different curve.
        frame->Edit2->setText(wide ? QStringLiteral("2e-6") : QStringLiteral("1e-6"));
        wide = !wide;
        frame->Button1Click();
        QApplication::processEvents();
    }
}
BENCHMARK(BM_SlitsRun)->Unit(benchmark::kMillisecond);

// The run's own share: sweep, title, read-outs and handing the series over.
static void BM_SlitsRunWithoutRepaint(benchmark::State& state) {
    auto frame = shownFrame<TFrameInterferenceAndDiffraction>();
    for (auto _ : state)
        frame->Button1Click();
    QApplication::processEvents();
}
BENCHMARK(BM_SlitsRunWithoutRepaint)->Unit(benchmark::kMillisecond);

static void BM_SlitsRunAllSeriesShown(benchmark::State& state) {
    auto frame = shownFrame<TFrameInterferenceAndDiffraction>();
    for (auto _ : state) {
        frame->Button1Click();
        for (ChartSeries* s : {frame->Series1, frame->Series2, frame->Series4})
            s->setActive(true);
        QApplication::processEvents();
    }
}
BENCHMARK(BM_SlitsRunAllSeriesShown)->Unit(benchmark::kMillisecond);

// Moves a zoom bar through ten positions of its range, one per iteration.
static void zoomBarMove(benchmark::State& state, TTrackBar* TFrameInterferenceAndDiffraction::*bar, double top) {
    auto frame = shownFrame<TFrameInterferenceAndDiffraction>();
    TTrackBar* trackBar = frame.get()->*bar;
    int step = 0;
    for (auto _ : state) {
        step = (step + 1) % 10;
        trackBar->setValue(top * step / 10);
        QApplication::processEvents();
    }
}
BENCHMARK_CAPTURE(zoomBarMove, SlitsAngleBar, &TFrameInterferenceAndDiffraction::TrackBar1, 90.0)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(zoomBarMove, SlitsIntensityBar, &TFrameInterferenceAndDiffraction::TrackBar2, 1.0)
    ->Unit(benchmark::kMillisecond);
