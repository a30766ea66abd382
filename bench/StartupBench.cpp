// Start-up of the main window, and model loops measured with the
// application object alive and widgets built, as the program runs them
// (see common/VectorState.h for why that matters).
#include "common/Random.h"
#include "common/VectorState.h"
#include "quantum_phenomena/uQMBlackbodyradiationModel.h"
#include "shell/Unit1.h"

#include <QApplication>
#include <benchmark/benchmark.h>
#include <cmath>

// Build, show and paint the main window (the logo's OpenGL window follows
// the first paint).
static void BM_MainWindowStartUp(benchmark::State& state) {
    for (auto _ : state) {
        TForm1 form;
        form.show();
        QApplication::processEvents();
        benchmark::DoNotOptimize(&form);
    }
}
BENCHMARK(BM_MainWindowStartUp)->Unit(benchmark::kMillisecond);

// A Metropolis-like step (two uniform draws and one exp) after the main
// window has been built and painted, entered as every model loop is entered:
// about 15 ns. Without the clear it measured 140 ns here, after start-up
// had cleared the state once.
static void BM_MetropolisStepAfterWidgets(benchmark::State& state) {
    TForm1 form;
    form.show();
    QApplication::processEvents();
    cpu::clearUpperVectorState();
    double x = 0.0;
    for (auto _ : state) {
        const double trial = x + rng::uniform() - 0.5;
        if (rng::uniform() < std::exp(-(trial * trial - x * x))) x = trial;
        benchmark::DoNotOptimize(x);
    }
}
BENCHMARK(BM_MetropolisStepAfterWidgets);

// A model function as a handler calls it, with the main window built and
// painted: about 20 µs for a 1000-point curve when the vector state is clean.
static void BM_PlanckCurveAfterWidgets(benchmark::State& state) {
    TForm1 form;
    form.show();
    QApplication::processEvents();
    for (auto _ : state) benchmark::DoNotOptimize(blackbody::planckCurve(3e-9, 5000));
}
BENCHMARK(BM_PlanckCurveAfterWidgets)->Unit(benchmark::kMicrosecond);
