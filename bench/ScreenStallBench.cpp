// How long the screen's thread stays still while a heavy run goes on its
// workers: the hydrogen atom's slowest cloud (30,000 points of 10s, about
// 1.7e9 tries), started by the plot button, with the event loop running as
// in the program. A timer on the screen's thread ticks every 10 ms and asks
// a small window for a repaint; the longest gap between two ticks is the
// longest a click would wait, the longest wait from a repaint asked for to
// the paint the longest a repaint would. stall_ms is the larger of the two,
// ratio_to_100ms its ratio to the 100 ms a screen may stay still. Run it
// beside other work too (busy loops on every core), where the workers'
// lower priority has to leave the screen's thread room.
#include "common/Controls.h"
#include "schrodinger/uQMHydrogenAtom.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QTimer>
#include <QWidget>
#include <benchmark/benchmark.h>

#include "bench/ShownFrame.h"
#include <algorithm>

namespace {

/// A window whose paints answer repaints asked for by `ask()`: it keeps
/// the longest time from an ask to the paint that answers it.
class RepaintProbe : public QWidget {
public:
    explicit RepaintProbe(const QElapsedTimer& clock) : m_clock(clock) {
        resize(120, 60);
        move(0, 0);
        show();
    }
    void ask() {
        if (m_askedAt < 0) m_askedAt = m_clock.nsecsElapsed();
        update();
    }
    double longestMs() const { return static_cast<double>(m_longest) / 1e6; }
    void reset() {
        m_longest = 0;
        m_askedAt = -1;
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(rect(), (++m_paints % 2) ? Qt::darkGreen : Qt::darkBlue);
        if (m_askedAt >= 0) m_longest = std::max(m_longest, m_clock.nsecsElapsed() - m_askedAt);
        m_askedAt = -1;
    }

private:
    const QElapsedTimer& m_clock;
    qint64 m_askedAt = -1;
    qint64 m_longest = 0;
    int m_paints = 0;
};

void BM_ScreenStallDuringWorstCloud(benchmark::State& state) {
    ensurePaintedWindow();
    auto frame = shownFrame<TFrameHydrogenAtom>();
    frame->Edit5->setText(QStringLiteral("10"));
    frame->Edit4->setText(QStringLiteral("0"));
    frame->Edit6->setText(QStringLiteral("0"));
    frame->Edit13->setText(QStringLiteral("30000"));
    QElapsedTimer clock;
    clock.start();
    RepaintProbe probe(clock);
    runEventsFor(300);
    double tickGap = 0, repaint = 0, seconds = 0;
    for (auto _ : state) {
        probe.reset();
        qint64 lastTick = clock.nsecsElapsed(), longestGap = 0;
        QEventLoop loop;
        QTimer tick;
        tick.setTimerType(Qt::PreciseTimer);
        QObject::connect(&tick, &QTimer::timeout, [&] {
            const qint64 now = clock.nsecsElapsed();
            longestGap = std::max(longestGap, now - lastTick);
            lastTick = now;
            probe.ask();
            if (!frame->isRunning()) loop.quit();
        });
        const qint64 start = clock.nsecsElapsed();
        frame->Button2->click();
        tick.start(10);
        loop.exec();
        seconds = static_cast<double>(clock.nsecsElapsed() - start) / 1e9;
        tickGap = static_cast<double>(longestGap) / 1e6;
        repaint = probe.longestMs();
    }
    const double stall = std::max(tickGap, repaint);
    state.counters["run_s"] = seconds;
    state.counters["tick_gap_ms"] = tickGap;
    state.counters["repaint_ms"] = repaint;
    state.counters["stall_ms"] = stall;
    state.counters["ratio_to_100ms"] = stall / 100.0;
}
BENCHMARK(BM_ScreenStallDuringWorstCloud)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

} // namespace
