// The statistical-mechanics screen: nanoseconds per Metropolis step of the
// atmosphere and of the gas speeds (the screen samples the atmosphere and
// both gases when it opens, 3·10⁶ steps in three chains, and both gases
// behind the screen on a sub-tab click, 2·10⁶ steps in two), opening the
// frame and the set-up's chains, each against the same work with the
// parallel loops held to one core; the resident memory the largest runs
// leave; a real sub-tab click to the last paint its run causes.
#include "common/BackgroundRun.h"
#include "common/Controls.h"
#include "common/Random.h"
#include "common/TabControl.h"
#include "shell/Unit1.h"
#include "statistics/uQMSMQS.h"
#include "statistics/uQMSMQSModel.h"

#include <QApplication>
#include <QFile>
#include <QMouseEvent>
#include <QTabBar>
#include <benchmark/benchmark.h>

#include "bench/OneCoreReference.h"
#include "bench/ShownFrame.h"
#include <algorithm>
#include <memory>
#include <vector>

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

// The three chains of the set-up alone, from the model.
static void BM_SMQSSetUpChains(benchmark::State& state) {
    ensurePaintedWindow();
    smqs::ChainsInput in;
    in.atmosphere = smqs::AtmosphereInput{4.65e-26, 9.8, 293.15, 5000, 5000, 1000000, 30};
    in.gases.push_back({3.32e-27, 1.380649e-23 * 293, 781, 0, 0, 0, 1000000, 30});
    in.gases.push_back({5.31e-26, 1.380649e-23 * 293, 195, 0, 0, 0, 1000000, 30});
    runAgainstOneCore(state, 3, [&in] {
        parallel::Progress progress;
        benchmark::DoNotOptimize(smqs::runChains(in, {1, &progress}).gases.data());
    });
}
BENCHMARK(BM_SMQSSetUpChains)->Unit(benchmark::kMillisecond)->UseRealTime();

namespace {

/// Resident memory in MB as the system counts it (what the user sees in a
/// task manager), from /proc/self/statm; `peak` reads the high-water mark.
double residentMb(bool peak = false) {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) return -1;
    const QByteArray key = peak ? "VmHWM:" : "VmRSS:";
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith(key)) return line.mid(key.size()).trimmed().split(' ').value(0).toDouble() / 1024.0;
    return -1;
}

/// Starts counting the high-water mark of resident memory afresh.
void resetPeak() {
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    if (clear.open(QIODevice::WriteOnly)) clear.write("5");
}

/// Lets Qt run until `done` holds.
template <typename Done> void runEventsUntil(Done&& done) {
    while (!done())
        QApplication::processEvents(QEventLoop::AllEvents, 5);
}

/// A press and release of the left button at `at` in `widget`, as the window system delivers them.
void mouseClick(QWidget* widget, QPoint at) {
    const QPointF local(at), global(widget->mapToGlobal(at));
    QMouseEvent press(QEvent::MouseButtonPress, local, local, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, local, local, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &release);
}

void clickTab(TTabControl* control, QWidget* item) {
    QTabBar* bar = control->findChild<QTabBar*>();
    mouseClick(bar, bar->tabRect(control->indexOf(item)).center());
}

/// Runs `button`'s sampling with `steps` typed into `iterations` and waits
/// until `readOut`, which the run's end rewrites, changes.
void runLargest(QLineEdit* iterations, QPushButton* button, QLineEdit* readOut) {
    iterations->setText(QStringLiteral("10000000"));
    const QString before = readOut->text();
    button->click();
    runEventsUntil([&] { return readOut->text() != before; });
}

} // namespace

// Resident memory of the program with the menu shown, at its peak and after
// the largest runs of the screen (the atmosphere, then gas A and gas B, each
// of 10⁷ steps, run as a user runs them), and after Back.
static void BM_SMQSResidentAfterLargestRuns(benchmark::State& state) {
    for (auto _ : state) {
        TForm1 form;
        form.resize(1280, 800);
        form.show();
        runEventsFor(300);
        const double menu = residentMb();
        resetPeak();
        QMetaObject::invokeMethod(&form, "ListBoxItem9Click", Qt::DirectConnection);
        runEventsFor(100);
        auto* frame = qobject_cast<TFrameSMQS*>(form.CurrentFrame());
        runLargest(frame->atmosphere.Edit226, frame->atmosphere.Button33, frame->atmosphere.Edit228);
        clickTab(frame->TabControl3, frame->TabItem22);
        runEventsFor(100);
        frame->speeds.Edit211->setText(QStringLiteral("10000000"));
        runLargest(frame->speeds.Edit189, frame->speeds.Button21, frame->speeds.Edit191);
        runEventsFor(100);
        state.counters["menu_mb"] = menu;
        state.counters["runs_mb"] = residentMb();
        state.counters["peak_mb"] = residentMb(true);
        QMetaObject::invokeMethod(&form, "SpeedButton2Click", Qt::DirectConnection);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        runEventsFor(300);
        state.counters["back_mb"] = residentMb();
        state.counters["back_over_menu_mb"] = residentMb() - menu;
    }
}
BENCHMARK(BM_SMQSResidentAfterLargestRuns)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

namespace {

/// Remembers when the last paint event of any widget came.
class PaintClock : public QObject {
public:
    explicit PaintClock(const QElapsedTimer& clock) : m_clock(clock) { qApp->installEventFilter(this); }
    ~PaintClock() override { qApp->removeEventFilter(this); }
    qint64 lastPaintNs() const { return m_last; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) m_last = m_clock.nsecsElapsed();
        return QObject::eventFilter(watched, event);
    }

private:
    const QElapsedTimer& m_clock;
    qint64 m_last = 0;
};

} // namespace

// A real click on a classical sub-tab (the Boltzmann factor and the
// Maxwell-Boltzmann one in turn: each samples both gases, 2·10⁶ steps) until
// the last paint its runs cause; the median, the slowest, and the median over
// the 30 ms the screen aims at.
static void BM_SMQSSubTabClickToLastPaint(benchmark::State& state) {
    auto frame = shownFrame<TFrameSMQS>();
    runEventsFor(300);
    QElapsedTimer clock;
    clock.start();
    PaintClock paints(clock);
    std::vector<double> ms;
    bool toSpeeds = true;
    for (auto _ : state) {
        // Until the click's run has shown its result (its read-outs may by
        // chance read as before).
        auto shown = [&] {
            int n = 0;
            for (const BackgroundRun* run : frame->findChildren<BackgroundRun*>())
                n += run->shown();
            return n;
        };
        const int before = shown();
        const qint64 start = clock.nsecsElapsed();
        clickTab(frame->TabControl3, toSpeeds ? frame->TabItem22 : frame->TabItem19);
        runEventsUntil([&] { return shown() > before; });
        // The paints the run's end queued, then nothing more for a while.
        runEventsFor(60);
        ms.push_back(static_cast<double>(paints.lastPaintNs() - start) / 1e6);
        toSpeeds = !toSpeeds;
    }
    std::sort(ms.begin(), ms.end());
    state.counters["median_ms"] = ms[ms.size() / 2];
    state.counters["max_ms"] = ms.back();
    state.counters["median_over_goal"] = ms[ms.size() / 2] / 30.0;
}
BENCHMARK(BM_SMQSSubTabClickToLastPaint)->Unit(benchmark::kMillisecond)->Iterations(30)->UseRealTime();
