// The one-dimensional box and the harmonic oscillator: their sampling loops
// (the oscillator at n = 25, where the Hermite recurrence costs most), the
// oscillator's interval integration, and whole preset clicks on a shown
// screen (each must stay well under 100 ms).
#include "common/Controls.h"
#include "schrodinger/uQMHarmonicOscillator.h"
#include "schrodinger/uQMHarmonicOscillatorModel.h"
#include "schrodinger/uQMParticleInABox.h"
#include "schrodinger/uQMParticleInABoxModel.h"

#include <QApplication>
#include <benchmark/benchmark.h>

static void BM_BoxCurves(benchmark::State& state) {
    box1d::Curves curves;
    for (auto _ : state) {
        box1d::sampleCurves(1e-14, 1000, curves);
        benchmark::DoNotOptimize(curves.psi.data());
    }
}
BENCHMARK(BM_BoxCurves)->Unit(benchmark::kMicrosecond);

static void BM_OscillatorWaveFunctionN25(benchmark::State& state) {
    using namespace oscillator;
    const double m = kProtonMass, w = 1e14;
    WaveSamples samples;
    for (auto _ : state) {
        sampleWaveFunction(amplitude(m, w, 25), scaleFactor(m, w), normalisation(m, w, 25), 25, kSteps, samples);
        benchmark::DoNotOptimize(samples.psi.data());
    }
}
BENCHMARK(BM_OscillatorWaveFunctionN25)->Unit(benchmark::kMicrosecond);

static void BM_OscillatorIntervalN25(benchmark::State& state) {
    using namespace oscillator;
    const double m = kProtonMass, w = 1e14, a = amplitude(m, w, 25);
    for (auto _ : state)
        benchmark::DoNotOptimize(
            intervalProbability(-10.9 * a, 10.9 * a, a, scaleFactor(m, w), normalisation(m, w, 25), 25));
}
BENCHMARK(BM_OscillatorIntervalN25)->Unit(benchmark::kMicrosecond);

// Alternating between two presets, so that every click recomputes.
template <typename Frame>
static void presetClicks(benchmark::State& state, TRadioButton* Frame::*first, TRadioButton* Frame::*second) {
    Frame frame(nullptr);
    frame.resize(1280, 752);
    frame.show();
    QApplication::processEvents();
    bool flip = false;
    for (auto _ : state) {
        flip = !flip;
        (frame.*(flip ? first : second))->click();
        QApplication::processEvents();
    }
}

static void BM_BoxPresetClick(benchmark::State& state) {
    presetClicks(state, &TFrameParticleInABox::RadioButton21, &TFrameParticleInABox::RadioButton15);
}
BENCHMARK(BM_BoxPresetClick)->Unit(benchmark::kMillisecond);

static void BM_OscillatorPresetClick(benchmark::State& state) {
    presetClicks(state, &TFrameHarmonicOscillator::RadioButton1, &TFrameHarmonicOscillator::RadioButton15);
}
BENCHMARK(BM_OscillatorPresetClick)->Unit(benchmark::kMillisecond);
