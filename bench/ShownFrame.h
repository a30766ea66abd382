#pragma once
// A frame of the program's size (1280 x 800 less the shell's tool bar),
// shown and drawn, for the handler benchmarks; and a painted window for the
// model loops, which the program also runs while windows are on screen.

#include <QApplication>
#include <QElapsedTimer>
#include <QWidget>
#include <algorithm>
#include <memory>

/// Lets Qt run for `ms` milliseconds (windows appear, first frames draw).
inline void runEventsFor(int ms) {
    QElapsedTimer settle;
    settle.start();
    while (settle.elapsed() < ms)
        QApplication::processEvents(QEventLoop::AllEvents, 5);
}

/// Milliseconds one synchronous repaint of a bare 1280 x 800 window takes
/// here and now (the best of five means of ten): the reference the screen
/// timings are compared with, as it moves with the machine, its load and the
/// display.
inline double bareWindowRepaintMs() {
    QWidget bare;
    bare.resize(1280, 800);
    bare.show();
    runEventsFor(100);
    double best = 1e9;
    for (int batch = 0; batch < 5; ++batch) {
        QElapsedTimer t;
        t.start();
        constexpr int n = 10;
        for (int i = 0; i < n; ++i)
            bare.repaint();
        best = std::min(best, static_cast<double>(t.nsecsElapsed()) / 1e6 / n);
    }
    return best;
}

inline void ensurePaintedWindow() {
    static QWidget* window = [] {
        auto* w = new QWidget;
        w->resize(400, 300);
        w->show();
        runEventsFor(200);
        return w;
    }();
    (void)window;
}

template <typename Frame> std::unique_ptr<Frame> shownFrame() {
    auto frame = std::make_unique<Frame>(nullptr);
    frame->resize(1280, 752);
    frame->show();
    QApplication::processEvents();
    return frame;
}
