// The statistical-mechanics screen: nanoseconds per Metropolis step of the
// atmosphere and of the gas speeds (the screen runs 5·10⁶ of them when it
// opens and 2·10⁶ per sub-tab click), opening the frame and a sub-tab click.
#include "common/Random.h"
#include "statistics/uQMSMQS.h"
#include "statistics/uQMSMQSModel.h"

#include <QApplication>
#include <benchmark/benchmark.h>

#include "bench/ShownFrame.h"
#include <memory>

static void BM_SMQSAtmosphereStep(benchmark::State& state) {
    ensurePaintedWindow();
    rng::Stream stream(1);
    for (auto _ : state) {
        auto run = smqs::sampleAtmosphere({4.65e-26, 9.8, 293.15, 5000, 5000, 1000000, 30}, stream);
        benchmark::DoNotOptimize(run.counts.data());
    }
    state.SetItemsProcessed(state.iterations() * 1000000);
}
BENCHMARK(BM_SMQSAtmosphereStep)->Unit(benchmark::kMillisecond);

static void BM_SMQSGasStep(benchmark::State& state) {
    ensurePaintedWindow();
    rng::Stream stream(1);
    for (auto _ : state) {
        auto run = smqs::sampleGas({3.32e-27, 1.380649e-23 * 293, 781, 0, 0, 0, 1000000, 30}, stream);
        benchmark::DoNotOptimize(run.counts.data());
    }
    state.SetItemsProcessed(state.iterations() * 1000000);
}
BENCHMARK(BM_SMQSGasStep)->Unit(benchmark::kMillisecond);

static void BM_SMQSOpenFrame(benchmark::State& state) {
    for (auto _ : state) {
        auto frame = shownFrame<TFrameSMQS>();
        benchmark::DoNotOptimize(frame.get());
    }
}
BENCHMARK(BM_SMQSOpenFrame)->Unit(benchmark::kMillisecond);

static void BM_SMQSSubTabClick(benchmark::State& state) {
    auto frame = shownFrame<TFrameSMQS>();
    for (auto _ : state) {
        frame->TabItem22Click();
        QApplication::processEvents();
    }
}
BENCHMARK(BM_SMQSSubTabClick)->Unit(benchmark::kMillisecond);
