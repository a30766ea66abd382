#pragma once
// The hourglass for long computations: shown while the guard lives and
// restored on every way out (returns, refused input, exceptions).

#include <QApplication>
#include <QCursor>

class HourglassCursor {
public:
    HourglassCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~HourglassCursor() { QApplication::restoreOverrideCursor(); }
    HourglassCursor(const HourglassCursor&) = delete;
    HourglassCursor& operator=(const HourglassCursor&) = delete;
};
