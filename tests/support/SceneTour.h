#pragma once
// Turning a 3-D screen's scene as the user does: drags with the left button
// on its rotation pad (0.3° a pixel), about the axis chosen by a click on its
// radio button; a long turn takes several strokes.
#include <QAbstractButton>
#include <QApplication>
#include <QTest>
#include <QWidget>
#include <algorithm>
#include <cmath>

namespace scenetour {

inline constexpr double kDegreesPerPixel = 0.3;

/// Turns by `degrees` about the axis of `axis` (X and Z follow horizontal
/// movement, Y vertical movement, as the pad reads it).
inline void turnOnPad(QWidget* pad, QAbstractButton* axis, bool vertical, double degrees) {
    QTest::mouseClick(axis, Qt::LeftButton, Qt::NoModifier, QPoint(6, axis->height() / 2));
    QApplication::processEvents();
    const int room = (vertical ? pad->height() : pad->width()) - 20;
    int pixels = static_cast<int>(std::lround(degrees / kDegreesPerPixel));
    while (pixels != 0) {
        const int stroke = std::clamp(pixels, -room, room);
        const QPoint start = vertical ? QPoint(pad->width() / 2, stroke > 0 ? 10 : pad->height() - 10)
                                      : QPoint(stroke > 0 ? 10 : pad->width() - 10, pad->height() / 2);
        QTest::mousePress(pad, Qt::LeftButton, Qt::NoModifier, start);
        QPoint at = start;
        for (int moved = 0; moved != stroke;) {
            const int step = std::clamp(stroke - moved, -5, 5);
            moved += step;
            at = start + (vertical ? QPoint(0, moved) : QPoint(moved, 0));
            QTest::mouseMove(pad, at);
        }
        QTest::mouseRelease(pad, Qt::LeftButton, Qt::NoModifier, at);
        pixels -= stroke;
    }
    QApplication::processEvents();
}

} // namespace scenetour
