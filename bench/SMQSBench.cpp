// The statistical-mechanics screen: nanoseconds per Metropolis step of the
// atmosphere and of the gas speeds (the screen samples the atmosphere and
// both gases when it opens, 3·10⁶ steps in three chains, and both gases on a
// sub-tab click, 2·10⁶ steps in two), opening the frame and a sub-tab click,
// each against the same work with the parallel loops held to one core.
#include "common/Random.h"
#include "statistics/uQMSMQS.h"
#include "statistics/uQMSMQSModel.h"

#include <QApplication>
#include <benchmark/benchmark.h>

#include "bench/OneCoreReference.h"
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
    runAgainstOneCore(state, 3, [] {
        auto frame = shownFrame<TFrameSMQS>();
        benchmark::DoNotOptimize(frame.get());
    });
}
BENCHMARK(BM_SMQSOpenFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

static void BM_SMQSSubTabClick(benchmark::State& state) {
    auto frame = shownFrame<TFrameSMQS>();
    runAgainstOneCore(state, 5, [&frame] {
        frame->TabItem22Click();
        QApplication::processEvents();
    });
}
BENCHMARK(BM_SMQSSubTabClick)->Unit(benchmark::kMillisecond)->UseRealTime();

// The three chains of the set-up alone, from the model.
static void BM_SMQSSetUpChains(benchmark::State& state) {
    ensurePaintedWindow();
    smqs::ChainsInput in;
    in.atmosphere = smqs::AtmosphereInput{4.65e-26, 9.8, 293.15, 5000, 5000, 1000000, 30};
    in.gases.push_back({3.32e-27, 1.380649e-23 * 293, 781, 0, 0, 0, 1000000, 30});
    in.gases.push_back({5.31e-26, 1.380649e-23 * 293, 195, 0, 0, 0, 1000000, 30});
    runAgainstOneCore(state, 3, [&in] {
        parallel::Progress progress;
        benchmark::DoNotOptimize(smqs::runChains(in, 1, progress).gases.data());
    });
}
BENCHMARK(BM_SMQSSetUpChains)->Unit(benchmark::kMillisecond)->UseRealTime();
