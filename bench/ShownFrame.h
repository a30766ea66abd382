#pragma once
// A frame of the program's size (1280 x 800 less the shell's tool bar),
// shown and drawn, for the handler benchmarks.

#include <QApplication>
#include <memory>

template <typename Frame> std::unique_ptr<Frame> shownFrame() {
    auto frame = std::make_unique<Frame>(nullptr);
    frame->resize(1280, 752);
    frame->show();
    QApplication::processEvents();
    return frame;
}
