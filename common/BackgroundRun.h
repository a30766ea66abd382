#pragma once
// How a screen runs long work, written once. A run that is small (its size
// at most the screen's threshold) or asked for during the screen's set-up
// runs at once, on the screen's thread, its parallel loops on every core.
// Any other run goes to a worker thread, on every core at a lower priority
// than the screen's thread (which takes a core from the run whenever a
// click or a repaint needs one): progress reaches the screen in per
// mille at most every 100 ms, and the result is shown on the screen's
// thread when the work ends, never after a cancel. A run started while one
// goes replaces it (the old one is stopped and waited for first), so at most
// one run follows the last click. A run is made with its frame, whose
// child it is: Back finds and stops the frame's runs as the frame leaves the
// screen. The frame holds it as a plain member: the member's destructor
// stops and joins the worker before any child widget of the frame goes, and
// no callback runs after that.

#include "common/Parallel.h"

#include <QObject>
#include <QTimer>

#include <cstdint>
#include <functional>
#include <memory>
#include <thread>

class SimulationFrame;

class BackgroundRun : public QObject {
    Q_OBJECT
public:
    /// The computation: touches no widget (it may run on a worker), hands
    /// its result over through state it captures, advances and checks the
    /// Progress it is given.
    using Work = std::function<void(parallel::Progress&)>;

    /// One run: `work`, then `show` on this object's thread unless the run
    /// was cancelled. For a run on the worker only: `progress(perMille)`
    /// while it goes, and `busy(true)` as it starts, `busy(false)` as it
    /// ends in any way (before `show`; also when it is replaced or cancelled).
    struct Steps {
        Work work;
        std::function<void()> show;
        std::function<void(int perMille)> progress;
        std::function<void(bool running)> busy;
    };

    /// A run of `frame` (its child); runs whose size is at most `atOnceUpTo`
    /// run at once.
    explicit BackgroundRun(SimulationFrame& frame, std::int64_t atOnceUpTo = 0);
    /// Stops a running run and waits for its worker; no callback follows.
    ~BackgroundRun() override;

    /// Starts a run of `size` (in the screen's own unit of work) after
    /// stopping the one going, if any.
    void start(std::int64_t size, Steps steps);

    /// While one lives, every run of its BackgroundRun goes at once: a
    /// screen's set-up, which ends before the screen is first shown.
    class SetUp {
    public:
        explicit SetUp(BackgroundRun& run) : m_run(run) { ++m_run.m_setUps; }
        ~SetUp() { --m_run.m_setUps; }
        SetUp(const SetUp&) = delete;
        SetUp& operator=(const SetUp&) = delete;

    private:
        BackgroundRun& m_run;
    };

    bool isRunning() const { return m_worker.joinable(); }

    /// Asks the running run to stop and waits for the worker (the model
    /// loops check the flag often, so this is prompt); its `busy(false)`
    /// then runs at once, its `show` never.
    void cancel();

    /// Waits for the running run, if any, and shows its result now: a
    /// set-up lets one run go on a worker beside the rest of its work and
    /// still shows it before the screen first appears.
    void finishNow();

    /// The running (or last) run's progress.
    const parallel::Progress& progress() const { return *m_progress; }

    // For tests and benchmarks.

    /// Runs begun, and runs whose result was shown, since this object was
    /// made: how a test counts what its clicks started.
    int started() const { return m_started; }
    int shown() const { return m_shown; }
    /// How often progress reaches the screen (100 ms unless set): a test of a
    /// run that ends within that time sets it shorter, to see its progress.
    void setProgressInterval(int ms) { m_ticker.setInterval(ms); }

private:
    void runAtOnce(const Steps& steps);
    void finish();

    std::int64_t m_atOnceUpTo;
    int m_setUps = 0;
    int m_started = 0;
    int m_shown = 0;
    std::shared_ptr<parallel::Progress> m_progress;
    std::thread m_worker;
    QTimer m_ticker;
    Steps m_steps;
    /// Counts runs, so that a finished signal queued by a run that was
    /// stopped meanwhile is recognised as stale.
    quint64 m_generation = 0;
};
