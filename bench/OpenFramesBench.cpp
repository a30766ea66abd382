// Opening every simulation from the menu until its screen is filled and
// drawn, then going back: one benchmark per menu entry that has a frame.
#include "common/SimulationFrame.h"
#include "common/Viewport3D.h"
#include "nuclear/uQMNuclearPhysicsDatabase.h"
#include "shell/Unit1.h"
#include "tests/support/PaintCounter.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <functional>
#include <malloc.h>
#include <vector>

#include "bench/ShownFrame.h"

namespace {

// One main window for all runs, as in the program: its own start-up (the
// logo's first frames) is not part of opening a simulation.
TForm1& mainWindow() {
    static TForm1* form = [] {
        // The element database's working copy goes to a folder of its own,
        // written on the first opening as on a first start.
        static QTemporaryDir dataFolder;
        elementdb::setDataFolder(dataFolder.path());
        auto* f = new TForm1;
        f->show();
        runEventsFor(500);
        return f;
    }();
    return *form;
}

void back(TForm1& form) {
    QMetaObject::invokeMethod(&form, "SpeedButton2Click", Qt::DirectConnection);
    QApplication::processEvents();
    // The frame is freed in steps after the menu is drawn.
    while (SimulationFrame::disposalsPending())
        QApplication::processEvents();
}

/// One Back as the user meets it: from the click until the menu and its
/// logo are on the screen (the logo as a picture kept when the screen
/// opened, or drawn by its engine); until the logo's engine has drawn
/// again; and until the frame left is wholly freed, with the longest single
/// pass of the event loop after the menu showed, the longest the screen is
/// unable to answer a click.
struct BackTimes {
    double menuMs = 0, liveLogoMs = 0, freedMs = 0, longestBlockMs = 0;
};

/// Notes when `drawn` first holds between two events that are not a
/// paint: a paint of the window is on the screen once the widgets' paints
/// are over.
class DrawnWatch : public QObject {
public:
    DrawnWatch(const QElapsedTimer& clock, std::function<bool()> drawn) : m_clock(clock), m_drawn(std::move(drawn)) {
        qApp->installEventFilter(this);
    }
    ~DrawnWatch() override { qApp->removeEventFilter(this); }
    /// Milliseconds on the clock when drawn, or negative.
    double at() const { return m_at; }
    /// At the end of a pass of the event loop.
    void check() { note(); }
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::Paint) note();
        return false;
    }

private:
    void note() {
        if (m_at < 0 && m_drawn()) m_at = static_cast<double>(m_clock.nsecsElapsed()) / 1e6;
    }
    const QElapsedTimer& m_clock;
    std::function<bool()> m_drawn;
    double m_at = -1;
};

BackTimes timedBack(TForm1& form) {
    PaintCounter menuPaints, logoPaints;
    form.Rectangle1->installEventFilter(&menuPaints);
    form.Viewport3D1->installEventFilter(&logoPaints);
    const quint64 logoFrames = form.Viewport3D1->frameCount();
    // The logo as it was when the screen opened stands in for it until the
    // menu is on the screen, and its engine draws afterwards.
    const bool keptPicture = form.Viewport3D1->showsKeptPicture();
    BackTimes times;
    QElapsedTimer t;
    t.start();
    DrawnWatch menuDrawn(t, [&] {
        const bool logoDrawn = keptPicture ? logoPaints.count > 0 : form.Viewport3D1->frameCount() != logoFrames;
        return menuPaints.count > 0 && logoDrawn;
    });
    QMetaObject::invokeMethod(&form, "SpeedButton2Click", Qt::DirectConnection);
    while (menuDrawn.at() < 0) {
        QApplication::processEvents();
        menuDrawn.check();
    }
    times.menuMs = menuDrawn.at();
    const auto logoLive = [&] { return form.Viewport3D1->frameCount() != logoFrames; };
    if (logoLive()) times.liveLogoMs = times.menuMs;
    while (SimulationFrame::disposalsPending() || !logoLive()) {
        const qint64 passStart = t.nsecsElapsed();
        QApplication::processEvents();
        times.longestBlockMs = std::max(times.longestBlockMs, static_cast<double>(t.nsecsElapsed() - passStart) / 1e6);
        if (times.liveLogoMs == 0 && logoLive()) times.liveLogoMs = static_cast<double>(t.nsecsElapsed()) / 1e6;
    }
    times.freedMs = static_cast<double>(t.nsecsElapsed()) / 1e6;
    return times;
}

// The click (the frame built, computed and laid out) and the first paint
// (the queued chart redraws and the window drawn) are timed apart; both are
// also given as multiples of a bare window's repaint.
void openFrame(benchmark::State& state, const char* component) {
    TForm1& form = mainWindow();
    const double reference = bareWindowRepaintMs();
    const QByteArray click = QByteArray(component) + "Click";
    double clickMs = 0, paintMs = 0, bestMs = 1e9;
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        QMetaObject::invokeMethod(&form, click.constData(), Qt::DirectConnection);
        const qint64 clicked = t.nsecsElapsed();
        QApplication::processEvents(); // the queued redraws and the paint
        const qint64 painted = t.nsecsElapsed();
        clickMs += static_cast<double>(clicked) / 1e6;
        paintMs += static_cast<double>(painted - clicked) / 1e6;
        // The machine may be shared: the best run shows the screen's own cost.
        bestMs = std::min(bestMs, static_cast<double>(painted) / 1e6);
        state.PauseTiming();
        back(form);
        state.ResumeTiming();
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["click_ms"] = clickMs / n;
    state.counters["paint_ms"] = paintMs / n;
    state.counters["best_ms"] = bestMs;
    state.counters["x_bare"] = (clickMs + paintMs) / n / reference;
    state.counters["best_x_bare"] = bestMs / reference;
}

// Heap in use (small blocks and mapped ones), in bytes.
double heapInUse() {
    const struct mallinfo2 m = mallinfo2();
    return static_cast<double>(m.uordblks + m.hblkhd);
}

// What one opening and closing leaves behind on the heap once the screen
// has been opened a few times, over 150 cycles, and over their last 75 (a
// growth that slows shows there): both should be nothing (a few hundred
// bytes of allocator noise). glibc's per-thread caches count the blocks
// they keep as in use, and with the 3-D engine's 40-odd threads they fill
// over hundreds of cycles (about 1.8 KB a cycle over the first 150 for the
// 2-D box, 0.35 over cycles 300-600); run with
// GLIBC_TUNABLES=glibc.malloc.tcache_count=0 to see the program's own
// growth (`thread_caches` says which was measured).
void memoryPerCycle(benchmark::State& state, const char* component) {
    TForm1& form = mainWindow();
    const QByteArray click = QByteArray(component) + "Click";
    auto cycle = [&] {
        QMetaObject::invokeMethod(&form, click.constData(), Qt::DirectConnection);
        QApplication::processEvents();
        back(form);
    };
    constexpr int warmUp = 4, cycles = 150, firstHalf = cycles / 2;
    for (auto _ : state) {
        for (int i = 0; i < warmUp; ++i)
            cycle();
        malloc_trim(0);
        const double before = heapInUse();
        double half = 0;
        for (int i = 0; i < cycles; ++i) {
            cycle();
            if (i + 1 == firstHalf) {
                malloc_trim(0);
                half = heapInUse();
            }
        }
        malloc_trim(0);
        const double after = heapInUse();
        state.counters["kb_per_cycle"] = (after - before) / 1024.0 / cycles;
        state.counters["kb_per_cycle_last_half"] = (after - half) / 1024.0 / (cycles - firstHalf);
        state.counters["thread_caches"] = qEnvironmentVariable("GLIBC_TUNABLES").contains("tcache_count=0") ? 0 : 1;
    }
}

// Back from a screen at each of 21 visits, once the hydrogen screen has
// shown its 3-D view (from then on every scene's nodes meet a started 3-D
// engine). Each visit lets the screen settle as a user looking at it would
// (its first paint and set-up events are not part of Back). Back is timed
// from the click until the menu is drawn (`visit5_ms`, `visit20_ms`: each
// the median of the visit and its two neighbours, so one slow visit on a
// shared machine does not decide the ratio; `median_ms` over all visits;
// `worst_ms` the slowest visit: the goal is 10 ms), until the logo's engine
// has drawn again (`live_logo_ms`, the slowest) and until the frame is freed
// (`freed_ms`, the slowest), with the longest pass of the event loop
// meanwhile (`longest_block_ms`: the goal is within about 5 ms, so that a
// click is still answered within a frame).
void backByVisit(benchmark::State& state, const char* component) {
    TForm1& form = mainWindow();
    const QByteArray click = QByteArray(component) + "Click";
    QMetaObject::invokeMethod(&form, "ListBoxItem29Click", Qt::DirectConnection);
    runEventsFor(300);
    back(form);
    constexpr int kVisits = 21;
    for (auto _ : state) {
        std::vector<double> ms;
        double freedMs = 0, longestBlockMs = 0, liveLogoMs = 0;
        for (int visit = 1; visit <= kVisits; ++visit) {
            QMetaObject::invokeMethod(&form, click.constData(), Qt::DirectConnection);
            runEventsFor(300);
            const BackTimes times = timedBack(form);
            ms.push_back(times.menuMs);
            freedMs = std::max(freedMs, times.freedMs);
            longestBlockMs = std::max(longestBlockMs, times.longestBlockMs);
            liveLogoMs = std::max(liveLogoMs, times.liveLogoMs);
        }
        auto medianAround = [&](int visit) {
            std::vector<double> three(ms.begin() + visit - 2, ms.begin() + visit + 1);
            std::sort(three.begin(), three.end());
            return three[1];
        };
        state.counters["visit5_ms"] = medianAround(5);
        state.counters["visit20_ms"] = medianAround(20);
        state.counters["visit20_over_visit5"] = medianAround(20) / medianAround(5);
        state.counters["worst_ms"] = *std::max_element(ms.begin(), ms.end());
        std::vector<double> sorted = ms;
        std::sort(sorted.begin(), sorted.end());
        state.counters["median_ms"] = sorted[sorted.size() / 2];
        state.counters["freed_ms"] = freedMs;
        state.counters["longest_block_ms"] = longestBlockMs;
        state.counters["live_logo_ms"] = liveLogoMs;
    }
}

const bool registered = [] {
    for (const TForm1::MenuEntry& e : TForm1::menuEntries()) {
        if (!e.create) continue;
        benchmark::RegisterBenchmark((std::string("BM_OpenFrame/") + e.component).c_str(), openFrame, e.component)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark((std::string("BM_MemoryPerOpenClose/") + e.component).c_str(), memoryPerCycle,
                                     e.component)
            ->Unit(benchmark::kMillisecond)
            ->Iterations(1);
        benchmark::RegisterBenchmark((std::string("BM_BackByVisit/") + e.component).c_str(), backByVisit, e.component)
            ->Unit(benchmark::kMillisecond)
            ->Iterations(1);
    }
    return true;
}();

} // namespace
