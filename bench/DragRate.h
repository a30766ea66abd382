#pragma once
// A drag as a hand gives it: the left button pressed on a target (a rotation
// pad, or the window of a 3-D view), then one pointer move every 8 ms (a
// 125 Hz mouse) up and down across it, while the event loop runs as the
// program's does. What counts is the frames the view takes meanwhile: the
// steps of its engine, each a picture handed to the renderer (while the scene
// turns, every step has a change to draw).

#include "common/Viewport3D.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTest>
#include <QTimer>
#include <benchmark/benchmark.h>

struct DragRate {
    double framesPerSecond = 0;
    double movesPerSecond = 0;
};

/// Drags over `target` for `ms` milliseconds between heights `top` and
/// `bottom` at column `x`, 2 pixels a move.
template <typename Target>
DragRate dragOver(Target* target, const Viewport3D* view, int x, int top, int bottom, int ms) {
    constexpr int kMoveIntervalMs = 8;
    constexpr int kMovePixels = 2;
    QPoint at(x, top);
    int direction = 1;
    int moves = 0;
    QTest::mousePress(target, Qt::LeftButton, {}, at);
    QTimer mover;
    mover.setTimerType(Qt::PreciseTimer);
    QObject::connect(&mover, &QTimer::timeout, [&] {
        if (at.y() + direction * kMovePixels > bottom || at.y() + direction * kMovePixels < top) direction = -direction;
        at.ry() += direction * kMovePixels;
        QTest::mouseMove(target, at);
        ++moves;
    });
    const quint64 framesBefore = view->frameCount();
    QElapsedTimer clock;
    clock.start();
    mover.start(kMoveIntervalMs);
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
    mover.stop();
    const double seconds = static_cast<double>(clock.nsecsElapsed()) * 1e-9;
    const auto frames = static_cast<double>(view->frameCount() - framesBefore);
    QTest::mouseRelease(target, Qt::LeftButton, {}, at);
    return {frames / seconds, moves / seconds};
}

/// Runs the drag once per iteration (3 s each) and reports the frames a
/// second the view took, their ratio to 60 and the moves a second it got.
template <typename Target>
void reportDragRate(benchmark::State& state, Target* target, const Viewport3D* view, int x, int top, int bottom) {
    double frames = 0, moves = 0;
    for (auto _ : state) {
        const DragRate r = dragOver(target, view, x, top, bottom, 3000);
        frames += r.framesPerSecond;
        moves += r.movesPerSecond;
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["frames_per_second"] = frames / n;
    state.counters["ratio_to_60"] = frames / n / 60.0;
    state.counters["moves_per_second"] = moves / n;
}
