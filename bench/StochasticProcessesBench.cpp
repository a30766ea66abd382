// Random walks: nanoseconds per ensemble step of every step law (against
// one uniform draw), the largest ensemble the screen allows (10⁵ walks of
// 10⁴ steps) over the cores against one core, a single 3-D walk with its
// scene, opening the screen with its six first runs, the frame rate of a
// drag on the 3-D view and going back from the screen.
// Loops run after a painted window exists, as in the program.
#include "common/Random.h"
#include "common/SimulationFrame.h"
#include "shell/Unit1.h"
#include "statistics/uQMStochasticProcesses.h"
#include "statistics/uQMStochasticProcessesModel.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTabBar>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <thread>

#include "bench/DragRate.h"
#include "bench/ShownFrame.h"

namespace {

void perStep(benchmark::State& state, double steps) {
    state.counters["per_step"] =
        benchmark::Counter(steps, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_UniformDraw(benchmark::State& state) {
    ensurePaintedWindow();
    rng::seed(1);
    constexpr int kDraws = 1 << 20;
    for (auto _ : state) {
        double sum = 0;
        for (int i = 0; i < kDraws; ++i)
            sum += rng::uniform();
        benchmark::DoNotOptimize(sum);
    }
    perStep(state, kDraws);
}
BENCHMARK(BM_UniformDraw)->Unit(benchmark::kMillisecond);

// The defaults' size: 1000 walks of 1000 steps on one core (the chunks one
// after another). Arg: 0..2 the 1-D laws, 10..13 the 2-D laws, 20..23 the
// 3-D laws.
void BM_EnsembleStep(benchmark::State& state) {
    ensurePaintedWindow();
    rng::seed(1);
    const int which = static_cast<int>(state.range(0));
    for (auto _ : state) {
        if (which < 10) {
            walks::Params1D p{static_cast<walks::Law1D>(which), 0.2};
            benchmark::DoNotOptimize(walks::ensemble1D(p, 1000, 1000, 10, {1, nullptr, true}).sum);
        } else if (which < 20) {
            walks::Params2D p;
            p.law = static_cast<walks::Law2D>(which - 10);
            benchmark::DoNotOptimize(walks::ensemble2D(p, 1000, 1000, 10, {1, nullptr, true}).sumSquares);
        } else {
            walks::Params3D p;
            p.law = static_cast<walks::Law3D>(which - 20);
            benchmark::DoNotOptimize(walks::ensemble3D(p, 1000, 1000, 10, {1, nullptr, true}).sumSquares);
        }
    }
    perStep(state, 1e6);
}
BENCHMARK(BM_EnsembleStep)->DenseRange(0, 2)->DenseRange(10, 13)->DenseRange(20, 23)->Unit(benchmark::kMillisecond);

// The largest ensemble the validators allow (10⁵ walks of 10⁴ steps), with
// the default 1-D rule, spread over the cores. The one-core time is the same
// run with its chunks one after another, measured once in this process;
// `vs_one_core_per_core` is the run's time over (one-core time ÷ cores),
// whose goal is at most 1.5.
void BM_LargestEnsemble(benchmark::State& state) {
    ensurePaintedWindow();
    const walks::Params1D params{walks::Law1D::Custom, 0.2};
    static const double oneCore = [&] {
        QElapsedTimer t;
        t.start();
        benchmark::DoNotOptimize(walks::ensemble1D(params, 100000, 10000, 30, {1, nullptr, true}).sum);
        return t.nsecsElapsed() * 1e-9;
    }();
    const int cores = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    QElapsedTimer t;
    double total = 0;
    for (auto _ : state) {
        t.start();
        benchmark::DoNotOptimize(walks::ensemble1D(params, 100000, 10000, 30, {1}).sum);
        total += t.nsecsElapsed() * 1e-9;
    }
    state.counters["cores"] = cores;
    state.counters["one_core_s"] = oneCore;
    state.counters["vs_one_core_per_core"] = total / state.iterations() / (oneCore / cores);
    perStep(state, 1e9);
}
BENCHMARK(BM_LargestEnsemble)->Iterations(3)->Unit(benchmark::kMillisecond);

void BM_StochasticProcessesOpenFrame(benchmark::State& state) {
    ensurePaintedWindow();
    QElapsedTimer t;
    double total = 0;
    for (auto _ : state) {
        t.start();
        auto frame = shownFrame<TFrameStochasticProcesses>();
        total += t.nsecsElapsed() * 1e-9;
        state.PauseTiming();
        frame.reset();
        state.ResumeTiming();
    }
    state.counters["vs_100ms"] = total / state.iterations() / 0.1;
}
BENCHMARK(BM_StochasticProcessesOpenFrame)->Unit(benchmark::kMillisecond);

// One click of a run button on the open screen: 0 the 1-D walk, 1 the 2-D
// walk, 2 the 3-D walk (100 spheres and boxes), 3..5 the three ensembles.
void BM_StochasticProcessesClick(benchmark::State& state) {
    ensurePaintedWindow();
    auto shown = shownFrame<TFrameStochasticProcesses>();
    TFrameStochasticProcesses& frame = *shown;
    QPushButton* buttons[] = {frame.Button12, frame.Button11, frame.Button2,
                              frame.Button14, frame.Button10, frame.Button16};
    QPushButton* b = buttons[state.range(0)];
    for (auto _ : state) {
        b->click();
        QApplication::processEvents();
    }
}
BENCHMARK(BM_StochasticProcessesClick)->DenseRange(0, 5)->Unit(benchmark::kMillisecond);

// Turning the 3-D walk by a real drag on its view (one move every 8 ms,
// Mesa's software renderer under Xvfb): the frames a second the view takes,
// whose goal is 60. The set-up walk of 100 steps, and the longest, 500
// steps, among whose trail the axis texts are placed on every move.
void BM_StochasticProcessesRotationDrag(benchmark::State& state) {
    ensurePaintedWindow();
    auto frame = shownFrame<TFrameStochasticProcesses>();
    QTabBar* tabs = frame->TabControl1->tabBar();
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(2).center());
    if (state.range(0) != 100) {
        frame->Edit95->setText(QString::number(state.range(0)));
        frame->Button2->click();
    }
    // The drag goes up and down: about x, the scene turns with it.
    frame->RadioButton1->click();
    runEventsFor(500);
    reportDragRate(state, frame->Viewport3D1->renderWindow(), frame->Viewport3D1, 200, 100, 300);
}
BENCHMARK(BM_StochasticProcessesRotationDrag)
    ->Arg(100)
    ->Arg(500)
    ->Iterations(2)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// Back from the open screen through the shell, until the frame is freed:
// the timing covers the back button's click, the home screen's events and
// the steps that free the frame afterwards; `vs_30ms` is its ratio to the
// goal. (Opening, above, reports its ratio to 100 ms; BM_BackByVisit gives
// the click until the menu is drawn.)
void BM_StochasticProcessesBack(benchmark::State& state) {
    static TForm1* form = [] {
        auto* f = new TForm1;
        f->show();
        runEventsFor(500);
        return f;
    }();
    QElapsedTimer t;
    double total = 0;
    for (auto _ : state) {
        state.PauseTiming();
        QMetaObject::invokeMethod(form, "ListBoxItem6Click", Qt::DirectConnection);
        QApplication::processEvents();
        state.ResumeTiming();
        t.start();
        QMetaObject::invokeMethod(form, "SpeedButton2Click", Qt::DirectConnection);
        QApplication::processEvents();
        while (SimulationFrame::disposalsPending())
            QApplication::processEvents();
        total += t.nsecsElapsed() * 1e-9;
    }
    state.counters["vs_30ms"] = total / state.iterations() / 0.03;
}
BENCHMARK(BM_StochasticProcessesBack)->Unit(benchmark::kMillisecond);

} // namespace
