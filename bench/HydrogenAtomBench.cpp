// The hydrogen atom: nanoseconds per try of the cloud sampler (three
// uniform draws for the position, one for the test, one density), the
// radial scans of the charts, opening the screen to its first 3-D frame
// (the first run included), the surface run (also to its last frame
// drawn), the longest cloud from the screen against the sampler's own time
// spread over the cores, and the frames a second of a turning 30,000-point
// cloud. Loops run after a painted window exists, as in the program.
// oneTBB before Qt: Qt's `emit` macro would break its headers.
#include <tbb/task_arena.h>

#include "common/Controls.h"
#include "common/Random.h"
#include "common/VectorState.h"
#include "schrodinger/uQMHydrogenAtom.h"
#include "schrodinger/uQMHydrogenAtomModel.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <benchmark/benchmark.h>

#include "bench/DragRate.h"
#include "bench/ShownFrame.h"
#include <algorithm>
#include <chrono>
#include <vector>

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
    const hydrogen::CloudSampler sampler(n, l, m, a0, R, rhoMax);
    rng::Stream stream(1);
    hydrogen::CloudPoint p{};
    for (auto _ : state) {
        cpu::clearUpperVectorState();
        long long accepted = 0;
        for (long long k = 0; k < kTriesPerIteration; ++k)
            accepted += sampler.tryPoint(stream, p) ? 1 : 0;
        benchmark::DoNotOptimize(accepted);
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

// Construction (with the first run: a 2000-point cloud of 3d₀ on every
// core), showing it and letting Qt run until the scene's first frame is
// drawn; ratio is the time against the 100 ms a screen may take to open.
void BM_HydrogenOpenFrame(benchmark::State& state) {
    ensurePaintedWindow();
    for (auto _ : state) {
        auto frame = shownFrame<TFrameHydrogenAtom>();
        while (frame->Viewport3D1->frameCount() == 0)
            QApplication::processEvents(QEventLoop::AllEvents, 1);
        benchmark::DoNotOptimize(frame.get());
    }
    state.counters["ratio_to_100ms"] = benchmark::Counter(static_cast<double>(state.iterations()) * 0.1,
                                                          benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_HydrogenOpenFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

// One click of the plot button until the run has shown its result: the
// cloud (the opening state, sampled on a worker) or the surface (computed
// in steps that let its progress show).
void BM_HydrogenPlotClick(benchmark::State& state) {
    ensurePaintedWindow();
    auto shown = shownFrame<TFrameHydrogenAtom>();
    TFrameHydrogenAtom& frame = *shown;
    (state.range(0) ? frame.RadioButton16 : frame.RadioButton13)->setChecked(true);
    for (auto _ : state) {
        frame.Button2->click();
        do
            QApplication::processEvents();
        while (frame.isRunning());
    }
}
BENCHMARK(BM_HydrogenPlotClick)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

// The density surface of 10s (the widest plot range; 70 radii of 51 angles,
// a radius short of the most any state gives) from the click on the plot
// button until the view has drawn the finished surface, its seven progress
// passes and their hand-overs to the scene included; the fastest, median
// and slowest of seven clicks, the median against the 100 ms within which a
// click should have its answer, and the frames drawn meanwhile.
void BM_HydrogenSurfaceDrawn(benchmark::State& state) {
    ensurePaintedWindow();
    auto frame = shownFrame<TFrameHydrogenAtom>();
    frame->Edit5->setText(QStringLiteral("10"));
    frame->Edit4->setText(QStringLiteral("0"));
    frame->Edit6->setText(QStringLiteral("0"));
    frame->RadioButton16->setChecked(true);
    runEventsFor(500);
    constexpr int kClicks = 7;
    std::vector<double> ms;
    quint64 frames = 0;
    for (auto _ : state) {
        for (int click = 0; click < kClicks; ++click) {
            runEventsFor(300);
            const quint64 before = frame->Viewport3D1->frameCount();
            QElapsedTimer t;
            t.start();
            frame->Button2->click();
            while (frame->isRunning())
                QApplication::processEvents();
            // The last points reach the scene after the run's handler: the
            // next frame is the first to draw them.
            QApplication::processEvents();
            const quint64 ended = frame->Viewport3D1->frameCount();
            while (frame->Viewport3D1->frameCount() == ended)
                QApplication::processEvents();
            ms.push_back(static_cast<double>(t.nsecsElapsed()) / 1e6);
            frames = frame->Viewport3D1->frameCount() - before;
        }
    }
    std::sort(ms.begin(), ms.end());
    state.counters["min_ms"] = ms.front();
    state.counters["median_ms"] = ms[ms.size() / 2];
    state.counters["max_ms"] = ms.back();
    state.counters["ratio_to_100ms"] = ms[ms.size() / 2] / 100.0;
    state.counters["frames"] = static_cast<double>(frames);
    state.counters["points"] = frame->Cloud->pointCount();
}
BENCHMARK(BM_HydrogenSurfaceDrawn)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

namespace {

int coresUsed() { return tbb::this_task_arena::max_concurrency(); }

/// Seconds a try of the sampler takes on one core, measured here.
double samplerSecondsPerTry(const hydrogen::CloudSampler& sampler) {
    constexpr long long kTries = 20'000'000;
    rng::Stream stream(1);
    hydrogen::CloudPoint p{};
    long long accepted = 0;
    const auto start = std::chrono::steady_clock::now();
    for (long long k = 0; k < kTries; ++k)
        accepted += sampler.tryPoint(stream, p) ? 1 : 0;
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    benchmark::DoNotOptimize(accepted);
    return took.count() / static_cast<double>(kTries);
}

// The slowest cloud the screen allows, 30,000 points of 10s (about 1.7e9
// tries), started by the plot button and sampled on a background run while
// the event loop goes on. ratio: the run's time against the sampler's own
// time for as many tries spread over the cores used (the reference,
// measured in this process); stall_ms: the longest the event loop went
// without turning during the run.
void BM_HydrogenWorstCloudFromScreen(benchmark::State& state) {
    ensurePaintedWindow();
    const double a0 = hydrogen::bohrRadius();
    const double R = hydrogen::plotRange(10) * a0;
    const hydrogen::CloudSampler sampler(10, 0, 0, a0, R, hydrogen::maximumDensity(10, 0, 0, a0, R, 0.2 * a0));
    const double perTry = samplerSecondsPerTry(sampler);
    auto frame = shownFrame<TFrameHydrogenAtom>();
    frame->Edit5->setText(QStringLiteral("10"));
    frame->Edit4->setText(QStringLiteral("0"));
    frame->Edit6->setText(QStringLiteral("0"));
    frame->Edit13->setText(QStringLiteral("30000"));
    double seconds = 0.0, stall = 0.0;
    for (auto _ : state) {
        QElapsedTimer sinceTurn, run;
        qint64 longest = 0;
        QTimer beat;
        sinceTurn.start();
        QObject::connect(&beat, &QTimer::timeout, [&] { longest = std::max(longest, sinceTurn.restart()); });
        beat.start(5);
        run.start();
        frame->Button2->click();
        while (frame->isRunning())
            QApplication::processEvents(QEventLoop::AllEvents, 5);
        seconds = static_cast<double>(run.nsecsElapsed()) * 1e-9;
        stall = static_cast<double>(longest);
        state.SetIterationTime(seconds);
    }
    const double tries = frame->Edit12->text().toDouble();
    const double reference = tries * perTry / coresUsed();
    state.counters["tries"] = tries;
    state.counters["cores"] = coresUsed();
    state.counters["sampler_ns_per_try"] = perTry * 1e9;
    state.counters["ns_per_try"] = seconds / tries * 1e9;
    state.counters["reference_s"] = reference;
    state.counters["ratio"] = seconds / reference;
    state.counters["stall_ms"] = stall;
}
BENCHMARK(BM_HydrogenWorstCloudFromScreen)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

// Turning a 30,000-point cloud by a real drag on the rotation pad (one move
// every 8 ms, Mesa's software renderer under Xvfb): the frames a second the
// view takes, and their ratio to the 60 a turn should reach.
void BM_HydrogenRotationDrag(benchmark::State& state) {
    ensurePaintedWindow();
    auto frame = shownFrame<TFrameHydrogenAtom>();
    frame->RadioButton9->setChecked(true);
    frame->Edit13->setText(QStringLiteral("30000"));
    frame->Button2->click();
    while (frame->isRunning())
        QApplication::processEvents(QEventLoop::AllEvents, 5);
    runEventsFor(500);
    frame->RadioButton38->setChecked(true);
    reportDragRate(state, frame->Panel2, frame->Viewport3D1, 84, 20, 100);
    state.counters["points"] = frame->Cloud->pointCount();
}
BENCHMARK(BM_HydrogenRotationDrag)->Iterations(2)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
