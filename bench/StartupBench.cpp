// Start-up of the main window, and a scalar model loop measured with the
// application object alive (guards against the vector-state penalty).
#include "common/Random.h"
#include "common/Startup.h"
#include "shell/Unit1.h"

#include <QApplication>
#include <benchmark/benchmark.h>
#include <cmath>

static void BM_MainWindowStartUp(benchmark::State& state) {
    for (auto _ : state) {
        TForm1 form;
        form.show();
        QApplication::processEvents();
        benchmark::DoNotOptimize(&form);
    }
}
BENCHMARK(BM_MainWindowStartUp)->Unit(benchmark::kMillisecond);

// A Metropolis-like step: two uniform draws and one exp.
static void BM_ScalarLoopWithApplication(benchmark::State& state) {
    Startup::clearVectorState();
    double x = 0.0;
    for (auto _ : state) {
        const double trial = x + rng::uniform() - 0.5;
        if (rng::uniform() < std::exp(-(trial * trial - x * x))) x = trial;
        benchmark::DoNotOptimize(x);
    }
}
BENCHMARK(BM_ScalarLoopWithApplication);
