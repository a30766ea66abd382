// Whole handler runs of the blackbody screen, each followed by the repaint
// it causes: opening the frame (about 54,000 curve points), a range choice,
// a temperature Ok and a zoom track-bar move.
#include "common/Controls.h"
#include "quantum_phenomena/uQMBlackbodyradiation.h"
#include "quantum_phenomena/uQMBlackbodyradiationModel.h"

#include "bench/ShownFrame.h"

#include <QApplication>
#include <benchmark/benchmark.h>
#include <memory>

static void BM_BlackbodyOpenFrame(benchmark::State& state) {
    for (auto _ : state) {
        auto frame = shownFrame<TFrameBlackbodyradiation>();
        benchmark::DoNotOptimize(frame.get());
    }
}
BENCHMARK(BM_BlackbodyOpenFrame)->Unit(benchmark::kMillisecond);

static void BM_BlackbodyRangeChoice(benchmark::State& state) {
    auto frame = shownFrame<TFrameBlackbodyradiation>();
    bool toChart6 = true;
    for (auto _ : state) {
        // Alternates between the two largest ranges, so every run changes range.
        if (toChart6)
            frame->ListBoxItem22Click();
        else
            frame->ListBoxItem20Click();
        toChart6 = !toChart6;
        QApplication::processEvents();
    }
}
BENCHMARK(BM_BlackbodyRangeChoice)->Unit(benchmark::kMillisecond);

static void BM_BlackbodyTemperatureOk(benchmark::State& state) {
    auto frame = shownFrame<TFrameBlackbodyradiation>();
    bool high = true;
    for (auto _ : state) {
        frame->Edit8->setText(high ? QStringLiteral("5780") : QStringLiteral("4000"));
        high = !high;
        frame->Button1Click();
        QApplication::processEvents();
    }
}
BENCHMARK(BM_BlackbodyTemperatureOk)->Unit(benchmark::kMillisecond);

static void BM_BlackbodyTrackBarMove(benchmark::State& state) {
    auto frame = shownFrame<TFrameBlackbodyradiation>();
    frame->ListBoxItem22Click(); // the chart with the 40,001-point Wien locus
    QApplication::processEvents();
    double value = 0;
    for (auto _ : state) {
        value = value >= 9000 ? -9000 : value + 500;
        frame->TrackBar6->setValue(value);
        QApplication::processEvents();
    }
}
BENCHMARK(BM_BlackbodyTrackBarMove)->Unit(benchmark::kMillisecond);

static void BM_BlackbodyPlanckCurve(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(blackbody::planckCurve(3e-9, 5000));
}
BENCHMARK(BM_BlackbodyPlanckCurve)->Unit(benchmark::kMicrosecond);
