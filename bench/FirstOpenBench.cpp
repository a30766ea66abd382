// The first opening of each 3-D screen in a fresh process, as a user meets it
// after starting the program: from the click in the menu (for the random
// walk, the click on its 3-D tab) until the screen's view has drawn its
// first frame. Each run starts this program again with a filter that picks
// the one-process half below; the goal is 100 ms (`ratio_to_goal` is the
// median over the goal), with the fastest and the slowest of the runs
// beside it; and the memory the process keeps beyond the menu's once Back
// has freed the screen (`median_kept_after_back_mb`, the allocator's free
// blocks given back; `median_kept_untrimmed_after_back_mb` as the program
// left them).
#include "common/SimulationFrame.h"
#include "common/Viewport3D.h"
#include "nuclear/uQMNuclearPhysicsDatabase.h"
#include "shell/Unit1.h"
#include "statistics/uQMStochasticProcesses.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <fstream>
#include <malloc.h>
#include <unistd.h>
#include <vector>

#include "bench/ShownFrame.h"

namespace {

constexpr double kGoalMs = 100.0;
constexpr int kRuns = 7;

struct ThreeDScreen {
    const char* component;
    int tab; ///< the tab that holds the view, or −1: it shows at once
};
constexpr ThreeDScreen kScreens[] = {{"ListBoxItem29", -1}, {"ListBoxItem1", -1}, {"ListBoxItem6", 2}};

/// The shown viewport of the frame, if any.
Viewport3D* shownView(QWidget* frame) {
    if (!frame) return nullptr;
    for (Viewport3D* v : frame->findChildren<Viewport3D*>())
        if (v->isVisible()) return v;
    return nullptr;
}

/// The memory the process holds [MB], with the allocator's free blocks given
/// back first or as the program left them.
double residentMb(bool trimmed = true) {
    if (trimmed) malloc_trim(0);
    std::ifstream statm("/proc/self/statm");
    double pages = 0, resident = 0;
    statm >> pages >> resident;
    return resident * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

/// In this process, which has shown no screen yet: the main window shown
/// and settled (its logo turning), then one opening timed until the view's
/// first frame (`ms`), with the click alone beside it (`click_ms`).
void firstOpenInThisProcess(benchmark::State& state, ThreeDScreen screen) {
    QTemporaryDir data;
    elementdb::setDataFolder(data.path());
    TForm1 form;
    form.setGeometry(0, 0, 1280, 800);
    form.show();
    runEventsFor(1500);
    const double menuMb = residentMb();
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        QMetaObject::invokeMethod(&form, (QByteArray(screen.component) + "Click").constData(), Qt::DirectConnection);
        if (screen.tab >= 0) {
            // The menu's screen first, as the user sees it before the tab.
            auto* walk = qobject_cast<TFrameStochasticProcesses*>(form.CurrentFrame());
            if (!walk) {
                state.SkipWithError("the screen did not open");
                return;
            }
            runEventsFor(1000);
            QTabBar* bar = walk->TabControl1->tabBar();
            t.restart();
            QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->tabRect(screen.tab).center());
        }
        const double clickMs = static_cast<double>(t.nsecsElapsed()) / 1e6;
        Viewport3D* view = nullptr;
        while (!(view = shownView(form.CurrentFrame())) || view->frameCount() == 0) {
            QApplication::processEvents();
            if (t.elapsed() > 20000) {
                state.SkipWithError("no frame within 20 s");
                return;
            }
        }
        state.counters["ms"] = static_cast<double>(t.nsecsElapsed()) / 1e6;
        state.counters["click_ms"] = clickMs;
        // Back, the screen freed: what the process keeps beyond the menu.
        runEventsFor(500);
        QMetaObject::invokeMethod(&form, "SpeedButton2Click", Qt::DirectConnection);
        while (SimulationFrame::disposalsPending())
            QApplication::processEvents();
        // The menu alone long enough for the freed memory to go back.
        runEventsFor(2000);
        state.counters["kept_untrimmed_after_back_mb"] = residentMb(false) - menuMb;
        state.counters["kept_after_back_mb"] = residentMb() - menuMb;
    }
    elementdb::setDataFolder(QString());
}

/// The one-process half run anew kRuns times.
void firstOpen(benchmark::State& state, ThreeDScreen screen) {
    const QString name = QStringLiteral("BM_FirstOpenInThisProcess/%1").arg(QLatin1String(screen.component));
    for (auto _ : state) {
        std::vector<double> ms, clickMs, keptMb, untrimmedMb;
        for (int run = 0; run < kRuns; ++run) {
            QProcess child;
            child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--benchmark_filter=^%1/").arg(name),
                                                                  QStringLiteral("--benchmark_format=json")});
            if (!child.waitForFinished(120000) || child.exitCode() != 0) {
                state.SkipWithError("a run did not finish");
                return;
            }
            const QJsonArray results =
                QJsonDocument::fromJson(child.readAllStandardOutput()).object().value("benchmarks").toArray();
            if (results.isEmpty() || !results[0].toObject().contains("ms")) {
                state.SkipWithError("a run gave no time");
                return;
            }
            ms.push_back(results[0].toObject().value("ms").toDouble());
            clickMs.push_back(results[0].toObject().value("click_ms").toDouble());
            keptMb.push_back(results[0].toObject().value("kept_after_back_mb").toDouble());
            untrimmedMb.push_back(results[0].toObject().value("kept_untrimmed_after_back_mb").toDouble());
        }
        std::sort(ms.begin(), ms.end());
        std::sort(clickMs.begin(), clickMs.end());
        std::sort(keptMb.begin(), keptMb.end());
        std::sort(untrimmedMb.begin(), untrimmedMb.end());
        state.counters["median_kept_after_back_mb"] = keptMb[keptMb.size() / 2];
        state.counters["median_kept_untrimmed_after_back_mb"] = untrimmedMb[untrimmedMb.size() / 2];
        state.counters["min_ms"] = ms.front();
        state.counters["median_ms"] = ms[ms.size() / 2];
        state.counters["max_ms"] = ms.back();
        state.counters["median_click_ms"] = clickMs[clickMs.size() / 2];
        state.counters["ratio_to_goal"] = ms[ms.size() / 2] / kGoalMs;
        state.counters["max_ratio_to_goal"] = ms.back() / kGoalMs;
    }
}

const bool registered = [] {
    for (const ThreeDScreen& s : kScreens) {
        benchmark::RegisterBenchmark((std::string("BM_FirstOpen/") + s.component).c_str(), firstOpen, s)
            ->Unit(benchmark::kMillisecond)
            ->Iterations(1);
        benchmark::RegisterBenchmark((std::string("BM_FirstOpenInThisProcess/") + s.component).c_str(),
                                     firstOpenInThisProcess, s)
            ->Unit(benchmark::kMillisecond)
            ->Iterations(1);
    }
    return true;
}();

} // namespace
