#pragma once
// A frame of the program's size (1280 x 800 less the shell's tool bar),
// shown and drawn, for the handler benchmarks; and a painted window for the
// model loops, which the program also runs while windows are on screen.

#include <QApplication>
#include <QElapsedTimer>
#include <QWidget>
#include <memory>

/// Lets Qt run for `ms` milliseconds (windows appear, first frames draw).
inline void runEventsFor(int ms) {
    QElapsedTimer settle;
    settle.start();
    while (settle.elapsed() < ms)
        QApplication::processEvents(QEventLoop::AllEvents, 5);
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
