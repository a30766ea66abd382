#pragma once
// A long computation on a worker thread, watched from the screen's thread:
// progress at most every 100 ms, the end reported through the event loop,
// and a prompt stop on request or when the owner goes (Back, quitting).

#include "common/Parallel.h"

#include <QObject>
#include <QTimer>

#include <functional>
#include <memory>
#include <thread>

class BackgroundRun : public QObject {
    Q_OBJECT
public:
    explicit BackgroundRun(QObject* parent = nullptr);
    /// Stops a running run and waits for its worker; no callback follows.
    ~BackgroundRun() override;

    /// Runs `work` on a worker thread. While it runs, `onProgress` is called
    /// on this object's thread at most every 100 ms; when it ends,
    /// `onFinished(cancelled)` is called there. `work` must not touch
    /// widgets: it hands its results over through state it captures. A run
    /// already going is stopped first (its onFinished(true) runs before).
    void start(std::function<void(parallel::Progress&)> work, std::function<void()> onProgress,
               std::function<void(bool cancelled)> onFinished);

    bool isRunning() const { return m_worker.joinable(); }

    /// Asks the run to stop and waits for the worker (the model loops check
    /// the flag often, so this is prompt); onFinished(true) then runs at once.
    void cancel();

    /// The running (or last) run's progress.
    parallel::Progress& progress() { return *m_progress; }

private:
    void finish();

    std::shared_ptr<parallel::Progress> m_progress;
    std::thread m_worker;
    QTimer m_ticker;
    std::function<void()> m_onProgress;
    std::function<void(bool)> m_onFinished;
    /// Counts runs, so that a finished signal queued by a run that was
    /// stopped meanwhile is recognised as stale.
    quint64 m_generation = 0;
};
