#pragma once
// Counts the paint events of the widgets it watches (install it as their
// event filter), so that a test or a benchmark can see what a change paints.

#include <QEvent>
#include <QObject>

class PaintCounter : public QObject {
public:
    int count = 0;
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) ++count;
        return false;
    }
};
