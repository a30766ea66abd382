// Whole handler runs of the photoelectric screen, each followed by the
// repaint it causes: opening the frame and a frequency Ok.
#include "common/Controls.h"
#include "quantum_phenomena/uQMPhotoElectricEffect.h"

#include "bench/ShownFrame.h"

#include <QApplication>
#include <benchmark/benchmark.h>
#include <memory>

static void BM_PhotoElectricBuildFrame(benchmark::State& state) {
    for (auto _ : state) {
        auto frame = std::make_unique<TFramePhotoElectricEffect>(nullptr);
        frame->resize(1280, 752);
        benchmark::DoNotOptimize(frame.get());
        // Only construction and the resize are timed: the frame is never shown, and pausing around
        // reset() keeps its destruction out of the measurement.
        state.PauseTiming();
        frame.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_PhotoElectricBuildFrame)->Unit(benchmark::kMillisecond);

static void BM_PhotoElectricOpenFrame(benchmark::State& state) {
    for (auto _ : state) {
        // shownFrame shows the frame and processes events once, so the first draw is timed;
        // destruction again sits in paused time.
        auto frame = shownFrame<TFramePhotoElectricEffect>();
        state.PauseTiming();
        frame.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_PhotoElectricOpenFrame)->Unit(benchmark::kMillisecond);

static void BM_PhotoElectricFrequencyOk(benchmark::State& state) {
    auto frame = shownFrame<TFramePhotoElectricEffect>();
    // The text alternates 1500, 1000, 1500 and so on, so each Ok gets a frequency different from
    // the last.
    bool high = true;
    for (auto _ : state) {
        frame->Edit1->setText(high ? QStringLiteral("1500") : QStringLiteral("1000"));
        high = !high;
        frame->Button2Click();
        // Runs the repaint the click queued inside the timed iteration.
        QApplication::processEvents();
    }
}
BENCHMARK(BM_PhotoElectricFrequencyOk)->Unit(benchmark::kMillisecond);
