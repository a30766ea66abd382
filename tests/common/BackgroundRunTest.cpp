// How a screen runs long work: small runs and set-up runs at once, others on
// a worker whose results reach the screen's thread, never after a cancel; a
// new run replaces a running one; a stop is prompt, and a frame that goes
// (or leaves the screen) while its run is busy takes the run with it.

#include "common/BackgroundRun.h"
#include "common/SimulationFrame.h"
#include "support/ScreenTest.h"

#include <QTest>
#include <QThread>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

namespace {

/// Work that runs until it is stopped, counting as it goes.
void untilStopped(parallel::Progress& p) {
    while (!p.cancelled()) {
        p.advance(1);
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
}

/// What a run's callbacks did, in order, and on which thread.
struct Record {
    std::vector<std::string> events;
    std::vector<int> perMille;
    bool offTheScreensThread = false;

    BackgroundRun::Steps steps(const std::string& name, BackgroundRun::Work work) {
        const Qt::HANDLE screen = QThread::currentThreadId();
        auto onScreen = [this, screen] { offTheScreensThread |= QThread::currentThreadId() != screen; };
        return {std::move(work),
                [this, name, onScreen] {
                    onScreen();
                    events.push_back(name + " shown");
                },
                [this, onScreen](int p) {
                    onScreen();
                    perMille.push_back(p);
                },
                [this, name, onScreen](bool running) {
                    onScreen();
                    events.push_back(name + (running ? " busy" : " idle"));
                }};
    }
};

/// A frame holding its run as a member, as every screen does.
struct FrameWithRun : SimulationFrame {
    FrameWithRun() : SimulationFrame(nullptr, {}) {}
    BackgroundRun run{*this};
};

/// Work of `total` steps that takes about a millisecond each.
BackgroundRun::Work counted(int total) {
    return [total](parallel::Progress& p) {
        p.total = total;
        for (int i = 0; i < total && !p.cancelled(); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            p.advance(1);
        }
    };
}

TEST(BackgroundRun, ResultsAndTheEndArriveOnTheScreensThread) {
    SimulationFrame frame(nullptr, {});
    BackgroundRun run(frame);
    Record r;
    auto result = std::make_shared<long long>(0);
    run.start(1, r.steps("sum", [result](parallel::Progress& p) {
        p.total = 1000;
        for (int i = 1; i <= 1000; ++i) {
            *result += i;
            p.advance(1);
        }
    }));
    EXPECT_TRUE(QTest::qWaitFor([&] { return r.events.size() == 3; }, kPatienceMs));
    EXPECT_EQ(r.events, (std::vector<std::string>{"sum busy", "sum idle", "sum shown"}));
    EXPECT_EQ(*result, 500500);
    EXPECT_FALSE(r.offTheScreensThread);
    EXPECT_EQ(run.progress().done.load(), 1000);
    EXPECT_FALSE(run.isRunning());
}

TEST(BackgroundRun, ProgressIsReportedWhileItRunsAndAStopIsPrompt) {
    SimulationFrame frame(nullptr, {});
    BackgroundRun run(frame);
    Record r;
    run.start(1, r.steps("long", untilStopped));
    EXPECT_TRUE(QTest::qWaitFor([&] { return r.perMille.size() >= 2; }, kPatienceMs));
    run.cancel(); // returns once the worker has stopped, and says so at once
    EXPECT_FALSE(run.isRunning());
    EXPECT_EQ(r.events, (std::vector<std::string>{"long busy", "long idle"}));
    QTest::qWait(150); // a stale end queued by the stopped worker is ignored
    EXPECT_EQ(r.events, (std::vector<std::string>{"long busy", "long idle"}));
}

TEST(BackgroundRun, AFrameThatGoesStopsItsRunWithoutCallingBack) {
    Record r;
    {
        // The worker runs until it is stopped: the end of the frame, whose
        // member the run is, stops it (or this test hangs).
        FrameWithRun frame;
        BackgroundRun& run = frame.run;
        run.start(1, r.steps("gone", untilStopped));
        ASSERT_TRUE(QTest::qWaitFor([&] { return run.progress().done.load() > 0; }, kPatienceMs)); // it is going
    }
    QTest::qWait(50); // an end queued by the stopped worker would have come
    EXPECT_EQ(r.events, (std::vector<std::string>{"gone busy"}));
}

TEST(BackgroundRun, AFrameLeavingTheScreenStopsItsRunAtOnce) {
    // Back takes the frame off the screen and frees it later, in steps: its
    // run is stopped at once, and nothing of it is shown meanwhile.
    Record r;
    QPointer<FrameWithRun> frame = new FrameWithRun;
    frame->run.start(1, r.steps("left", untilStopped));
    ASSERT_TRUE(QTest::qWaitFor([&] { return frame->run.progress().done.load() > 0; }, kPatienceMs));
    frame->disposeInSteps();
    ASSERT_TRUE(frame);
    EXPECT_FALSE(frame->run.isRunning());
    EXPECT_EQ(r.events, (std::vector<std::string>{"left busy", "left idle"}));
    EXPECT_TRUE(framesFreed());
    EXPECT_FALSE(frame);
    EXPECT_EQ(r.events, (std::vector<std::string>{"left busy", "left idle"}));
}

TEST(BackgroundRunPolicy, RunsUpToTheThresholdAndSetUpRunsGoAtOnce) {
    SimulationFrame frame(nullptr, {});
    BackgroundRun run(frame, 100);
    Record r;
    run.start(100, r.steps("small", counted(3)));
    EXPECT_EQ(r.events, (std::vector<std::string>{"small shown"}));
    {
        BackgroundRun::SetUp setUp(run);
        run.start(1'000'000, r.steps("set-up", counted(3)));
    }
    EXPECT_EQ(r.events, (std::vector<std::string>{"small shown", "set-up shown"}));
    EXPECT_FALSE(run.isRunning());
    EXPECT_TRUE(r.perMille.empty());
    EXPECT_EQ(run.started(), 2);
    EXPECT_EQ(run.shown(), 2);
}

TEST(BackgroundRunPolicy, ALargerRunGoesBehindTheScreenWithProgressInPerMille) {
    SimulationFrame frame(nullptr, {});
    BackgroundRun run(frame, 100);
    Record r;
    run.start(101, r.steps("large", counted(400)));
    EXPECT_TRUE(run.isRunning());
    EXPECT_EQ(r.events, (std::vector<std::string>{"large busy"}));
    ASSERT_TRUE(QTest::qWaitFor([&] { return r.events.size() == 3; }, 20000)); // a bound against hangs
    EXPECT_EQ(r.events, (std::vector<std::string>{"large busy", "large idle", "large shown"}));
    EXPECT_FALSE(r.offTheScreensThread);
    ASSERT_FALSE(r.perMille.empty());
    EXPECT_TRUE(std::is_sorted(r.perMille.begin(), r.perMille.end()));
    EXPECT_GE(r.perMille.front(), 0);
    EXPECT_LE(r.perMille.back(), 1000);
    EXPECT_EQ(run.progress().perMille(), 1000);
}

TEST(BackgroundRunPolicy, ANewRunReplacesTheRunningOneWhoseResultIsNeverShown) {
    SimulationFrame frame(nullptr, {});
    BackgroundRun run(frame, 0);
    Record r;
    run.start(1, r.steps("first", untilStopped));
    ASSERT_TRUE(QTest::qWaitFor([&] { return run.progress().done.load() > 0; }, kPatienceMs)); // the first run is going
    run.start(1, r.steps("second", counted(5)));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !run.isRunning(); }, 20000)); // a bound against hangs
    QTest::qWait(150); // nothing stale of the first run arrives later
    EXPECT_EQ(r.events,
              (std::vector<std::string>{"first busy", "first idle", "second busy", "second idle", "second shown"}));
    EXPECT_EQ(run.started(), 2);
    EXPECT_EQ(run.shown(), 1);
}

TEST(BackgroundRunPolicy, ARunFinishedNowIsShownAtOnceAndOnlyOnce) {
    SimulationFrame frame(nullptr, {});
    BackgroundRun run(frame, 0);
    Record r;
    run.start(1, r.steps("beside", counted(20)));
    EXPECT_TRUE(run.isRunning());
    run.finishNow();
    EXPECT_FALSE(run.isRunning());
    EXPECT_EQ(run.progress().done.load(), 20);
    EXPECT_EQ(r.events, (std::vector<std::string>{"beside busy", "beside idle", "beside shown"}));
    run.finishNow();   // nothing running: nothing happens
    QTest::qWait(150); // the end the worker queued is not shown again
    EXPECT_EQ(r.events, (std::vector<std::string>{"beside busy", "beside idle", "beside shown"}));
    EXPECT_EQ(run.shown(), 1);
}

TEST(BackgroundRunPolicy, ACancelledRunShowsNothingAndAnAtOnceRunReplacesToo) {
    SimulationFrame frame(nullptr, {});
    BackgroundRun run(frame, 10);
    Record r;
    run.start(11, r.steps("first", untilStopped));
    run.cancel();
    EXPECT_EQ(r.events, (std::vector<std::string>{"first busy", "first idle"}));
    run.start(11, r.steps("second", untilStopped));
    run.start(10, r.steps("small", counted(2)));
    EXPECT_FALSE(run.isRunning());
    QTest::qWait(150); // nothing of the replaced runs arrives later
    EXPECT_EQ(r.events,
              (std::vector<std::string>{"first busy", "first idle", "second busy", "second idle", "small shown"}));
    EXPECT_EQ(run.shown(), 1);
}

} // namespace
