// The hydrogen atom: nanoseconds per try of the cloud sampler (three
// uniform draws for the position, one for the test, one density), the
// radial scans of the charts, opening the screen (the first run included)
// and the surface run. Loops run after a painted window exists, as in the
// program.
#include "common/Controls.h"
#include "common/Random.h"
#include "schrodinger/uQMHydrogenAtom.h"
#include "schrodinger/uQMHydrogenAtomModel.h"

#include <QApplication>
#include <QPushButton>
#include <QRadioButton>
#include <benchmark/benchmark.h>

#include "bench/ShownFrame.h"
#include <climits>

namespace {

constexpr long long kTriesPerIteration = 200000;

// Args: n, l, m.
void BM_HydrogenSamplerTry(benchmark::State& state) {
    ensurePaintedWindow();
    const int n = static_cast<int>(state.range(0)), l = static_cast<int>(state.range(1)),
              m = static_cast<int>(state.range(2));
    const double a0 = hydrogen::bohrRadius();
    const double R = hydrogen::plotRange(n) * a0;
    const double rhoMax = hydrogen::maximumDensity(n, l, m, a0, R, 0.2 * a0);
    hydrogen::CloudSampler sampler(n, l, m, a0, R, rhoMax);
    std::vector<hydrogen::CloudPoint> points;
    rng::seed(1);
    for (auto _ : state) {
        points.clear();
        benchmark::DoNotOptimize(sampler.run(INT_MAX, kTriesPerIteration, points));
    }
    // Reported as seconds per try.
    state.counters["per_try"] =
        benchmark::Counter(static_cast<double>(kTriesPerIteration),
                           benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_HydrogenSamplerTry)
    ->Args({1, 0, 0})
    ->Args({3, 2, 0})
    ->Args({10, 0, 0})
    ->Args({10, 9, 9})
    ->Unit(benchmark::kMillisecond);

void BM_HydrogenRadialCharts(benchmark::State& state) {
    ensurePaintedWindow();
    const int n = static_cast<int>(state.range(0));
    const double a0 = hydrogen::bohrRadius();
    const double R = hydrogen::plotRange(n) * a0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(hydrogen::scanRadialWave(n, 0, a0, R).maximum);
        benchmark::DoNotOptimize(hydrogen::scanRadialProbability(n, 0, a0, R).found);
        benchmark::DoNotOptimize(hydrogen::IntegrateProbability(0, R, a0, n, 0, 1000LL * hydrogen::plotRange(n)));
    }
}
BENCHMARK(BM_HydrogenRadialCharts)->Arg(3)->Arg(10)->Unit(benchmark::kMillisecond);

// Construction (with the first run: a 2000-point cloud of 3d₀), then
// showing it and letting Qt run.
void BM_HydrogenOpenFrame(benchmark::State& state) {
    ensurePaintedWindow();
    for (auto _ : state) {
        auto frame = shownFrame<TFrameHydrogenAtom>();
        benchmark::DoNotOptimize(frame.get());
    }
}
BENCHMARK(BM_HydrogenOpenFrame)->Unit(benchmark::kMillisecond);

// One click of the plot button: the cloud (the opening state) or the surface.
void BM_HydrogenPlotClick(benchmark::State& state) {
    ensurePaintedWindow();
    auto shown = shownFrame<TFrameHydrogenAtom>();
    TFrameHydrogenAtom& frame = *shown;
    (state.range(0) ? frame.RadioButton16 : frame.RadioButton13)->setChecked(true);
    for (auto _ : state) {
        frame.Button2->click();
        QApplication::processEvents();
    }
}
BENCHMARK(BM_HydrogenPlotClick)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace

namespace {

// The slowest cloud the screen allows: 30,000 points of 10s, about 1.7e9
// tries (one iteration).
void BM_HydrogenWorstCloud(benchmark::State& state) {
    ensurePaintedWindow();
    const double a0 = hydrogen::bohrRadius();
    const double R = hydrogen::plotRange(10) * a0;
    const double rhoMax = hydrogen::maximumDensity(10, 0, 0, a0, R, 0.2 * a0);
    hydrogen::CloudSampler sampler(10, 0, 0, a0, R, rhoMax);
    std::vector<hydrogen::CloudPoint> points;
    long long tries = 0;
    for (auto _ : state) {
        points.clear();
        tries = sampler.run(hydrogen::kMaxCloudPoints, LLONG_MAX, points);
    }
    state.counters["tries"] = static_cast<double>(tries);
}
BENCHMARK(BM_HydrogenWorstCloud)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
