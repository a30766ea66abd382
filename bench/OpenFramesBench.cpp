// Opening every simulation from the menu until its screen is filled and
// drawn, then going back: one benchmark per menu entry that has a frame.
#include "nuclear/uQMNuclearPhysicsDatabase.h"
#include "shell/Unit1.h"

#include <QApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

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

void openFrame(benchmark::State& state, const char* component) {
    TForm1& form = mainWindow();
    const QByteArray click = QByteArray(component) + "Click";
    for (auto _ : state) {
        QMetaObject::invokeMethod(&form, click.constData(), Qt::DirectConnection);
        QApplication::processEvents(); // the queued redraws
        state.PauseTiming();
        QMetaObject::invokeMethod(&form, "SpeedButton2Click", Qt::DirectConnection);
        QApplication::processEvents();
        state.ResumeTiming();
    }
}

const bool registered = [] {
    for (const TForm1::MenuEntry& e : TForm1::menuEntries()) {
        if (!e.create) continue;
        benchmark::RegisterBenchmark((std::string("BM_OpenFrame/") + e.component).c_str(), openFrame, e.component)
            ->Unit(benchmark::kMillisecond);
    }
    return true;
}();

} // namespace
