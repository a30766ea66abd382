#include "common/BackgroundRun.h"

#include "common/HourglassCursor.h"
#include "common/SimulationFrame.h"

#include <optional>

BackgroundRun::BackgroundRun(SimulationFrame& frame, std::int64_t atOnceUpTo)
    : QObject(&frame), m_atOnceUpTo(atOnceUpTo), m_progress(std::make_shared<parallel::Progress>()) {
    m_ticker.setInterval(100);
    connect(&m_ticker, &QTimer::timeout, this, [this] {
        if (m_steps.progress) m_steps.progress(m_progress->perMille());
    });
}

BackgroundRun::~BackgroundRun() {
    m_steps = {};
    if (m_worker.joinable()) {
        m_progress->cancel = true;
        m_worker.join();
    }
}

void BackgroundRun::start(std::int64_t size, Steps steps) {
    cancel();
    ++m_started;
    m_progress = std::make_shared<parallel::Progress>();
    if (m_setUps > 0 || size <= m_atOnceUpTo) {
        runAtOnce(steps);
        return;
    }
    m_steps = std::move(steps);
    const quint64 generation = ++m_generation;
    m_worker = std::thread([this, progress = m_progress, generation, work = m_steps.work] {
        // A run behind the screen stands below the screen's thread.
        parallel::runBesideTheScreen([&] { work(*progress); });
        // Queued to this object's thread; it is dropped with the object if the
        // owner goes first (the destructor joins before the object dies).
        QMetaObject::invokeMethod(
            this,
            [this, generation] {
                if (generation == m_generation && m_worker.joinable()) finish();
            },
            Qt::QueuedConnection);
    });
    m_ticker.start();
    if (m_steps.busy) m_steps.busy(true);
}

void BackgroundRun::runAtOnce(const Steps& steps) {
    {
        // The hourglass over a shown screen; a set-up run ends before it shows.
        std::optional<HourglassCursor> hourglass;
        if (m_setUps == 0) hourglass.emplace();
        steps.work(*m_progress);
    }
    ++m_shown;
    if (steps.show) steps.show();
}

void BackgroundRun::cancel() {
    if (!isRunning()) return;
    m_progress->cancel = true;
    finish();
}

void BackgroundRun::finishNow() {
    // The end the worker queued finds no worker any more and is dropped.
    if (isRunning()) finish();
}

void BackgroundRun::finish() {
    m_worker.join();
    m_ticker.stop();
    const Steps steps = std::exchange(m_steps, {});
    const bool cancelled = m_progress->cancelled();
    // The screen is made idle first, so that a `show` that starts the next
    // run leaves that one's busy state in place.
    if (steps.busy) steps.busy(false);
    if (cancelled) return;
    ++m_shown;
    if (steps.show) steps.show();
}
