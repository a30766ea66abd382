// The tunnelling screen: opening it, and track-bar moves at the presets'
// extremes (a proton at 0.5 MeV against 0.1 fm, the longest curves), each
// followed by the repaint it causes; and the model's curve loop alone.
#include "common/Controls.h"
#include "schrodinger/uQMQuantumTunneling.h"
#include "schrodinger/uQMQuantumTunnelingModel.h"

#include <QApplication>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

std::unique_ptr<TFrameQuantumTunneling> shownFrame() {
    auto frame = std::make_unique<TFrameQuantumTunneling>(nullptr);
    frame->resize(1404, 881);
    frame->show();
    QApplication::processEvents();
    return frame;
}

/// The proton at the low ends of E and L.
std::unique_ptr<TFrameQuantumTunneling> extremeFrame() {
    auto frame = shownFrame();
    frame->TrackBar3->setValue(0.5);
    frame->TrackBar2->setValue(0.1);
    QApplication::processEvents();
    return frame;
}

} // namespace

static void BM_TunnelingOpenFrame(benchmark::State& state) {
    for (auto _ : state) {
        auto frame = shownFrame();
        benchmark::DoNotOptimize(frame.get());
    }
}
BENCHMARK(BM_TunnelingOpenFrame)->Unit(benchmark::kMillisecond);

static void BM_TunnelingWidthMoveAtExtremes(benchmark::State& state) {
    auto frame = extremeFrame();
    bool up = true;
    for (auto _ : state) {
        frame->TrackBar2->setValue(up ? 0.11 : 0.1);
        up = !up;
        QApplication::processEvents();
    }
}
BENCHMARK(BM_TunnelingWidthMoveAtExtremes)->Unit(benchmark::kMillisecond);

static void BM_TunnelingEnergyMoveAtExtremes(benchmark::State& state) {
    auto frame = extremeFrame();
    bool up = true;
    for (auto _ : state) {
        frame->TrackBar3->setValue(up ? 0.51 : 0.5);
        up = !up;
        QApplication::processEvents();
    }
}
BENCHMARK(BM_TunnelingEnergyMoveAtExtremes)->Unit(benchmark::kMillisecond);

static void BM_TunnelingEnergyPushesBarrier(benchmark::State& state) {
    // Every move also pushes U₀ ahead of E.
    auto frame = shownFrame();
    frame->TrackBar1->setValue(1.0);
    QApplication::processEvents();
    double e = 0.5;
    for (auto _ : state) {
        e = e >= 9.8 ? 0.5 : e + 0.1;
        frame->TrackBar1->setValue(frame->TrackBar1->minimum());
        frame->TrackBar3->setValue(e);
        QApplication::processEvents();
    }
}
BENCHMARK(BM_TunnelingEnergyPushesBarrier)->Unit(benchmark::kMillisecond);

static void BM_TunnelingCurves(benchmark::State& state) {
    using namespace tunneling;
    const double mev = 1e6 / kJouleToEV, L = 0.1e-15;
    const Quantities q = barrierQuantities(kProtonMass, 0.5 * mev, 6 * mev, L);
    const Amplitudes a = barrierAmplitudes(q, L, {1, 0});
    WaveFunctionCurves curves;
    for (auto _ : state) {
        waveFunctionCurves(q, L, a, 1e-15, curves);
        benchmark::DoNotOptimize(curves.lastDensity);
    }
}
BENCHMARK(BM_TunnelingCurves)->Unit(benchmark::kMicrosecond);
