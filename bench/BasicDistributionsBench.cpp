// The basic-distributions screen: opening it (five samplers and charts), each
// tab's run with the repaint it causes, and the sampling loops at the
// defaults and at the largest inputs the screen accepts. The model loops run
// while a painted frame exists, as in the program.
#include "statistics/uQMBasicDistributions.h"
#include "statistics/uQMBasicDistributionsModel.h"

#include <QApplication>
#include <benchmark/benchmark.h>

#include "bench/OneCoreReference.h"
#include "bench/ShownFrame.h"
#include <memory>

namespace {

/// One frame for the whole run of the model benchmarks, painted once.
TFrameBasisDistributions& paintedFrame() {
    static TFrameBasisDistributions* frame = shownFrame<TFrameBasisDistributions>().release();
    return *frame;
}

/// A run handler followed by its repaint, on the tab that shows it.
void runHandler(benchmark::State& state, int tab, void (TFrameBasisDistributions::*handler)()) {
    auto frame = shownFrame<TFrameBasisDistributions>();
    frame->TabControl1->setCurrentIndex(tab);
    QApplication::processEvents();
    for (auto _ : state) {
        ((*frame).*handler)();
        QApplication::processEvents();
    }
}

} // namespace

static void BM_DistributionsOpenFrame(benchmark::State& state) {
    for (auto _ : state) {
        auto frame = shownFrame<TFrameBasisDistributions>();
        benchmark::DoNotOptimize(frame.get());
    }
}
BENCHMARK(BM_DistributionsOpenFrame)->Unit(benchmark::kMillisecond);

static void BM_DistributionsUniformRun(benchmark::State& state) {
    runHandler(state, 0, &TFrameBasisDistributions::Button1Click);
}
BENCHMARK(BM_DistributionsUniformRun)->Unit(benchmark::kMillisecond);

static void BM_DistributionsPoissonRun(benchmark::State& state) {
    runHandler(state, 1, &TFrameBasisDistributions::Button4Click);
}
BENCHMARK(BM_DistributionsPoissonRun)->Unit(benchmark::kMillisecond);

static void BM_DistributionsExponentialRun(benchmark::State& state) {
    runHandler(state, 2, &TFrameBasisDistributions::Button6Click);
}
BENCHMARK(BM_DistributionsExponentialRun)->Unit(benchmark::kMillisecond);

static void BM_DistributionsNormalRun(benchmark::State& state) {
    runHandler(state, 3, &TFrameBasisDistributions::Button5Click);
}
BENCHMARK(BM_DistributionsNormalRun)->Unit(benchmark::kMillisecond);

static void BM_DistributionsCentralLimitRun(benchmark::State& state) {
    auto frame = shownFrame<TFrameBasisDistributions>();
    frame->TabControl1->setCurrentIndex(4);
    QApplication::processEvents();
    runAgainstOneCore(state, 20, [&frame] {
        frame->Button7Click();
        QApplication::processEvents();
    });
}
BENCHMARK(BM_DistributionsCentralLimitRun)->Unit(benchmark::kMillisecond)->UseRealTime();

// The central-limit experiment alone, per underlying distribution, at the
// defaults (X = 10000, N = 10).
static void BM_DistributionsCentralLimitModel(benchmark::State& state) {
    paintedFrame();
    distributions::CentralLimitInput in;
    in.kind = static_cast<distributions::Underlying>(state.range(0));
    in.lambda = in.kind == distributions::Underlying::Poisson ? 2.5 : 3;
    runAgainstOneCore(state, 20,
                      [&in] { benchmark::DoNotOptimize(distributions::runCentralLimit(in, {1}).counts.data()); });
}
BENCHMARK(BM_DistributionsCentralLimitModel)->DenseRange(0, 2)->Unit(benchmark::kMillisecond)->UseRealTime();

// The largest runs the screen accepts: a million normal samples, a million
// Poisson samples of λ = 100, and the central-limit experiment at its draw
// limits (10⁷ uniform sums; 10⁸ draws for Poisson sums).
static void BM_DistributionsLargestNormal(benchmark::State& state) {
    paintedFrame();
    for (auto _ : state)
        benchmark::DoNotOptimize(distributions::sampleNormal(68, 2.5, distributions::kMaxSamples, 1000).counts.data());
}
BENCHMARK(BM_DistributionsLargestNormal)->Unit(benchmark::kMillisecond)->Iterations(3);

static void BM_DistributionsLargestPoisson(benchmark::State& state) {
    paintedFrame();
    for (auto _ : state)
        benchmark::DoNotOptimize(
            distributions::samplePoisson(distributions::kMaxPoissonRate, distributions::kMaxSamples).counts.data());
}
BENCHMARK(BM_DistributionsLargestPoisson)->Unit(benchmark::kMillisecond)->Iterations(3);

static void BM_DistributionsLargestCentralLimit(benchmark::State& state) {
    paintedFrame();
    distributions::CentralLimitInput in;
    in.kind = static_cast<distributions::Underlying>(state.range(0));
    in.experiments = 1000000;
    in.samples = 10;
    // λ + 1 = 10 draws per Poisson sample: 10⁸ draws in all.
    in.lambda = in.kind == distributions::Underlying::Poisson ? 9 : 3;
    runAgainstOneCore(state, 1,
                      [&in] { benchmark::DoNotOptimize(distributions::runCentralLimit(in, {1}).counts.data()); });
}
BENCHMARK(BM_DistributionsLargestCentralLimit)
    ->DenseRange(0, 2)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(2)
    ->UseRealTime();
