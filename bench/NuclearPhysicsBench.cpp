// Whole handler runs of the nuclear-physics screen, each followed by the
// repaint it causes: selecting an element (its isotopes read, summed and
// shown), a decay-mode choice (edit, post and the refresh after it) and the
// nuclide chart's tab (its series read from the database and drawn).
#include "common/DataSet.h"
#include "nuclear/uQMNuclearPhysics.h"
#include "nuclear/uQMNuclearPhysicsDatabase.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QListWidget>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include "bench/ShownFrame.h"
#include <memory>

namespace {

std::unique_ptr<TFrameNuclearPhysics> shownFrame(const QTemporaryDir& folder) {
    elementdb::setDataFolder(folder.path());
    return ::shownFrame<TFrameNuclearPhysics>();
}

} // namespace

static void BM_NuclearSelectElement(benchmark::State& state) {
    QTemporaryDir folder;
    auto frame = shownFrame(folder);
    bool iron = true;
    for (auto _ : state) {
        // Alternates between iron (7 isotopes) and uranium (6).
        frame->StringGrid1CellClick(0, iron ? 25 : 91);
        iron = !iron;
        QApplication::processEvents();
    }
    frame.reset();
    elementdb::setDataFolder(QString());
}
BENCHMARK(BM_NuclearSelectElement)->Unit(benchmark::kMillisecond);

static void BM_NuclearDecayModeChoice(benchmark::State& state) {
    QTemporaryDir folder;
    auto frame = shownFrame(folder);
    int entry = 0;
    for (auto _ : state) {
        frame->ListBox1->setCurrentRow(entry);
        frame->ListBox1Click();
        entry = (entry + 1) % 8;
        QApplication::processEvents();
    }
    frame.reset();
    elementdb::setDataFolder(QString());
}
BENCHMARK(BM_NuclearDecayModeChoice)->Unit(benchmark::kMillisecond);

// The tab of the chart of nuclides, clicked from the elements' tab: each
// visit reads the chart's isotopes afresh.
static void BM_NuclearNuclideChartTab(benchmark::State& state) {
    QTemporaryDir folder;
    auto frame = shownFrame(folder);
    for (auto _ : state) {
        frame->TabControl1->setCurrentWidget(frame->TabItem2);
        frame->TabItem2Click();
        QApplication::processEvents();
        state.PauseTiming();
        frame->TabControl1->setCurrentWidget(frame->TabItem1);
        frame->TabItem1Click();
        QApplication::processEvents();
        state.ResumeTiming();
    }
    frame.reset();
    elementdb::setDataFolder(QString());
}
BENCHMARK(BM_NuclearNuclideChartTab)->Unit(benchmark::kMillisecond);

// One personal backup of the factory-sized working copy: read, write to a
// temporary file, flush to disk, rename, flush the folder. "vs_unflushed"
// is its time over a plain copy of the same file without any flush,
// measured in the same process: the price of a copy that survives a power
// cut.
static void BM_NuclearBackupCopy(benchmark::State& state) {
    QTemporaryDir folder;
    elementdb::setDataFolder(folder.path());
    const QString working = elementdb::workingPath();
    if (!elementdb::extractResourceToFile(QStringLiteral("STARTDATA"), working).isEmpty())
        state.SkipWithError("no working copy");
    constexpr int kReferenceCopies = 20;
    QElapsedTimer reference;
    reference.start();
    for (int i = 0; i < kReferenceCopies; ++i) {
        QFile::remove(folder.filePath(QStringLiteral("plain.db")));
        QFile::copy(working, folder.filePath(QStringLiteral("plain.db")));
    }
    const double plainNs = double(reference.nsecsElapsed()) / kReferenceCopies;
    QElapsedTimer timer;
    timer.start();
    for (auto _ : state)
        benchmark::DoNotOptimize(elementdb::copyFile(working, elementdb::backupPath()));
    state.counters["vs_unflushed"] = double(timer.nsecsElapsed()) / double(state.iterations()) / plainNs;
    elementdb::setDataFolder(QString());
}
BENCHMARK(BM_NuclearBackupCopy)->Unit(benchmark::kMillisecond);
