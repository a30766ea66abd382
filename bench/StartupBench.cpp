// Start-up of the main window, and model loops measured with the
// application object alive and widgets built, as the program runs them
// (see common/VectorState.h for why that matters).
#include "common/Random.h"
#include "common/VectorState.h"
#include "quantum_phenomena/uQMBlackbodyradiationModel.h"
#include "shell/Unit1.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <benchmark/benchmark.h>

#include "bench/ShownFrame.h"
#include <algorithm>
#include <cmath>
#include <functional>
#include <sys/resource.h>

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

// The reference for the repaints below: a bare window of the program's size.
static void BM_BareWindowRepaint(benchmark::State& state) {
    QWidget bare;
    bare.resize(1280, 800);
    bare.show();
    runEventsFor(200);
    for (auto _ : state)
        bare.repaint();
}
BENCHMARK(BM_BareWindowRepaint)->Unit(benchmark::kMillisecond);

namespace {

// Times `step` on a shown main window after `prepare` (not timed), and gives
// the mean and the best run (the machine may be shared) also as multiples
// of a bare window's repaint measured alongside.
void againstBareWindow(benchmark::State& state, const std::function<void(TForm1&)>& prepare,
                       const std::function<void(TForm1&)>& step) {
    TForm1 form;
    form.show();
    runEventsFor(1000);
    const double reference = bareWindowRepaintMs();
    double total = 0, best = 1e9;
    for (auto _ : state) {
        state.PauseTiming();
        prepare(form);
        state.ResumeTiming();
        QElapsedTimer t;
        t.start();
        step(form);
        const double ms = static_cast<double>(t.nsecsElapsed()) / 1e6;
        total += ms;
        best = std::min(best, ms);
    }
    state.counters["x_bare"] = total / static_cast<double>(state.iterations()) / reference;
    state.counters["best_ms"] = best;
    state.counters["best_x_bare"] = best / reference;
}

} // namespace

// The whole main screen drawn again (as after a window on top went away).
// Opaque children cover the window's own area, so an update of the window
// alone draws nothing: every widget is marked, then all are drawn at once.
static void BM_MainScreenRepaint(benchmark::State& state) {
    againstBareWindow(
        state, [](TForm1&) {},
        [](TForm1& form) {
            for (QWidget* w : form.findChildren<QWidget*>())
                w->update();
            QApplication::processEvents();
        });
}
BENCHMARK(BM_MainScreenRepaint)->Unit(benchmark::kMillisecond);

// The back button from a light screen (the photoelectric effect) until the
// main screen is drawn again.
static void BM_BackToTheMenu(benchmark::State& state) {
    againstBareWindow(
        state,
        [](TForm1& form) {
            QMetaObject::invokeMethod(&form, "ListBoxItem24Click", Qt::DirectConnection);
            QApplication::processEvents();
        },
        [](TForm1& form) {
            QMetaObject::invokeMethod(&form, "SpeedButton2Click", Qt::DirectConnection);
            QApplication::processEvents();
        });
}
BENCHMARK(BM_BackToTheMenu)->Unit(benchmark::kMillisecond);

// The about button until the panel is drawn over the turning logo, and the
// panel's close button until the main screen is drawn again: `click` after
// `before` and a tenth of a second.
static void BM_AboutPanel(benchmark::State& state, const char* before, const char* click) {
    againstBareWindow(
        state,
        [before](TForm1& form) {
            QMetaObject::invokeMethod(&form, before, Qt::DirectConnection);
            runEventsFor(100);
        },
        [click](TForm1& form) {
            QMetaObject::invokeMethod(&form, click, Qt::DirectConnection);
            QApplication::processEvents();
        });
}
BENCHMARK_CAPTURE(BM_AboutPanel, Opens, "SpeedButton3Click", "SpeedButton1Click")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_AboutPanel, Closes, "SpeedButton1Click", "SpeedButton3Click")->Unit(benchmark::kMillisecond);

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
    for (auto _ : state)
        benchmark::DoNotOptimize(blackbody::planckCurve(3e-9, 5000));
}
BENCHMARK(BM_PlanckCurveAfterWidgets)->Unit(benchmark::kMicrosecond);

namespace {

double processCpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) * 1e-6;
}

// Runs the event loop for two seconds with nothing to do but what the
// screen does by itself; reports the whole process's CPU use (all threads:
// the 3-D engine draws on threads of its own) in percent of one core.
void idle(benchmark::State& state, TForm1& form) {
    for (auto _ : state) {
        const double cpu = processCpuSeconds();
        QElapsedTimer t;
        t.start();
        QEventLoop loop;
        QTimer::singleShot(2000, &loop, &QEventLoop::quit);
        loop.exec();
        state.counters["cpu_percent"] =
            100.0 * (processCpuSeconds() - cpu) / (static_cast<double>(t.elapsed()) / 1000.0);
    }
    benchmark::DoNotOptimize(&form);
}

} // namespace

// The main screen with its turning logo.
static void BM_IdleMainScreen(benchmark::State& state) {
    TForm1 form;
    form.show();
    runEventsFor(1000);
    idle(state, form);
}
BENCHMARK(BM_IdleMainScreen)->Unit(benchmark::kMillisecond)->Iterations(1);

// A screen open and still, after its opening runs; the logo behind it hidden.
static void BM_IdleWithScreenOpen(benchmark::State& state, const char* entryClick) {
    TForm1 form;
    form.show();
    runEventsFor(1000);
    QMetaObject::invokeMethod(&form, entryClick, Qt::DirectConnection);
    runEventsFor(1000);
    idle(state, form);
}
// The two-dimensional box; the screens with long runs (hydrogen atom, basic
// distributions, random walk), whose runs' timers must stop with the runs.
BENCHMARK_CAPTURE(BM_IdleWithScreenOpen, Box2D, "ListBoxItem1Click")->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(BM_IdleWithScreenOpen, Hydrogen, "ListBoxItem29Click")->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(BM_IdleWithScreenOpen, Distributions, "ListBoxItem2Click")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK_CAPTURE(BM_IdleWithScreenOpen, RandomWalk, "ListBoxItem6Click")->Unit(benchmark::kMillisecond)->Iterations(1);
