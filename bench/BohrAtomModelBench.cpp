// The Bohr-model screen: one animation step with its repaint after a
// million steps of trail (the timer asks for one every millisecond), the
// model step alone, opening the screen and a transition click.
#include "quantum_phenomena/uQMBohrAtomModel.h"
#include "quantum_phenomena/uQMBohrAtomModelModel.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPushButton>
#include <benchmark/benchmark.h>

#include "bench/ShownFrame.h"

static void BM_BohrElectronStep(benchmark::State& state) {
    const bohr::Constants k = bohr::derivedConstants();
    const auto q = bohr::ComputeOrbitQuantities(5, k);
    bohr::ElectronAnimation a;
    a.reset(q->radius, q->period, q->radius, bohr::PlotMapping{450, 350, 450, k.modelScale});
    std::vector<bohr::TrailPoint> drawn;
    for (auto _ : state) {
        drawn.clear();
        a.advance(1, drawn);
        benchmark::DoNotOptimize(drawn.data());
        if (a.trail().size() >= bohr::ElectronAnimation::kTrailCapacity) {
            state.PauseTiming();
            a.reset(q->radius, q->period, q->radius, bohr::PlotMapping{450, 350, 450, k.modelScale});
            state.ResumeTiming();
        }
    }
}
BENCHMARK(BM_BohrElectronStep);

// AdvanceElectron as the timer runs it, then the repaint it asks for, on a
// shown frame whose trail already holds a million dots (orbit 5: about 53
// turns drawn over each other).
static void BM_BohrAdvanceElectronAndPaintMillionDotTrail(benchmark::State& state) {
    TFrameBohrAtomModel frame(nullptr);
    frame.resize(1280, 752);
    frame.show();
    runEventsFor(100);
    frame.advanceElectronBy(1'000'000);
    runEventsFor(50);
    for (auto _ : state) {
        frame.AdvanceElectron();
        QApplication::processEvents(); // the paint of what changed, and its flush
    }
    state.counters["trail"] = static_cast<double>(frame.animation().trail().size());
}
BENCHMARK(BM_BohrAdvanceElectronAndPaintMillionDotTrail)->Unit(benchmark::kMicrosecond);

// The same step with an empty trail: the cost must not depend on it.
static void BM_BohrAdvanceElectronAndPaintFreshTrail(benchmark::State& state) {
    TFrameBohrAtomModel frame(nullptr);
    frame.resize(1280, 752);
    frame.show();
    runEventsFor(100);
    for (auto _ : state) {
        frame.AdvanceElectron();
        QApplication::processEvents();
    }
}
BENCHMARK(BM_BohrAdvanceElectronAndPaintFreshTrail)->Unit(benchmark::kMicrosecond);

static void BM_BohrOpenFrame(benchmark::State& state) {
    for (auto _ : state) {
        TFrameBohrAtomModel frame(nullptr);
        frame.resize(1280, 752);
        frame.show();
        QApplication::processEvents();
        benchmark::DoNotOptimize(&frame);
    }
}
BENCHMARK(BM_BohrOpenFrame)->Unit(benchmark::kMillisecond);

static void BM_BohrTransitionClick(benchmark::State& state) {
    TFrameBohrAtomModel frame(nullptr);
    frame.resize(1280, 752);
    frame.show();
    runEventsFor(100);
    for (auto _ : state) {
        frame.Button5->click(); // alternates between orbit 5 → 1 and 1 → 2
        QApplication::processEvents();
    }
}
BENCHMARK(BM_BohrTransitionClick)->Unit(benchmark::kMillisecond);

// Showing or hiding the used constants at 1280 x 800 narrows or widens the
// drawing, which moves the trail to the new scale and redraws it: here the
// worst one, two million dots on the user orbit, whose turn is longer than
// any trail (the orbits 1 to 6 keep a turn, at most 19,000 dots). A click is
// to repaint within a frame (16.7 ms).
static void BM_BohrPanelToggleRedrawsFullTrail(benchmark::State& state) {
    TFrameBohrAtomModel frame(nullptr);
    frame.resize(1280, 752);
    frame.show();
    runEventsFor(100);
    frame.SelectUserOrbit();
    frame.advanceElectronBy(static_cast<int>(bohr::ElectronAnimation::kTrailCapacity));
    runEventsFor(50);
    QElapsedTimer timer;
    timer.start();
    for (auto _ : state) {
        frame.SpeedButton2Click();
        QApplication::processEvents();
    }
    const double ms = static_cast<double>(timer.nsecsElapsed()) / 1e6 / static_cast<double>(state.iterations());
    state.counters["trail"] = static_cast<double>(frame.animation().trail().size());
    state.counters["ratio_to_frame"] = ms / (1000.0 / 60);
}
BENCHMARK(BM_BohrPanelToggleRedrawsFullTrail)->Unit(benchmark::kMillisecond);
