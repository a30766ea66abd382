// Long runs on a worker: results reach the screen's thread, a stop is prompt,
// and an owner that goes while its run is busy takes the run with it.

#include "common/BackgroundRun.h"

#include <QElapsedTimer>
#include <QTest>
#include <QThread>
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace {

/// Work that runs until it is stopped, counting as it goes.
void untilStopped(parallel::Progress& p) {
    while (!p.cancelled()) {
        p.advance(1);
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
}

TEST(BackgroundRun, ResultsAndTheEndArriveOnTheScreensThread) {
    const Qt::HANDLE screenThread = QThread::currentThreadId();
    BackgroundRun run;
    auto result = std::make_shared<long long>(0);
    bool finished = false;
    bool cancelledFlag = true;
    Qt::HANDLE endThread = nullptr;
    run.start(
        [result](parallel::Progress& p) {
            p.total = 1000;
            for (int i = 1; i <= 1000; ++i) {
                *result += i;
                p.advance(1);
            }
        },
        nullptr,
        [&](bool cancelled) {
            finished = true;
            cancelledFlag = cancelled;
            endThread = QThread::currentThreadId();
        });
    EXPECT_TRUE(QTest::qWaitFor([&] { return finished; }, 5000));
    EXPECT_FALSE(cancelledFlag);
    EXPECT_EQ(*result, 500500);
    EXPECT_EQ(endThread, screenThread);
    EXPECT_EQ(run.progress().done.load(), 1000);
    EXPECT_FALSE(run.isRunning());
}

TEST(BackgroundRun, ProgressIsReportedWhileItRunsAndAStopIsPrompt) {
    BackgroundRun run;
    int reports = 0;
    int ends = 0;
    bool cancelledFlag = false;
    run.start(
        untilStopped, [&] { ++reports; },
        [&](bool cancelled) {
            ++ends;
            cancelledFlag = cancelled;
        });
    EXPECT_TRUE(QTest::qWaitFor([&] { return reports >= 2; }, 5000));
    QElapsedTimer timer;
    timer.start();
    run.cancel();
    EXPECT_LT(timer.elapsed(), 1000); // milliseconds when idle; a bound against hangs
    EXPECT_EQ(ends, 1);
    EXPECT_TRUE(cancelledFlag);
    QTest::qWait(150); // a stale end queued by the stopped worker is ignored
    EXPECT_EQ(ends, 1);
}

TEST(BackgroundRun, AnOwnerThatGoesStopsItsRunWithoutCallingBack) {
    int ends = 0;
    QElapsedTimer timer;
    {
        BackgroundRun run;
        run.start(untilStopped, nullptr, [&](bool) { ++ends; });
        QTest::qWait(20);
        timer.start();
    }
    EXPECT_LT(timer.elapsed(), 1000); // milliseconds when idle; a bound against hangs
    QTest::qWait(50);
    EXPECT_EQ(ends, 0);
}

} // namespace
