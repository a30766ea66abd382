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
#include <string>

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

/// Turns of 20°, 45° and 80° about each axis, each from the default view
/// (the "Default" radio clicked first), on a screen whose pad and radios
/// carry the 3-D screens' names; after each, `look` gets the turn's name.
template <typename Frame, typename Look> void everyTurn(Frame* frame, Look look) {
    const struct {
        QAbstractButton* radio;
        bool vertical;
        const char* name;
    } axes[] = {
        {frame->RadioButton37, false, "X"}, {frame->RadioButton38, true, "Y"}, {frame->RadioButton39, false, "Z"}};
    for (const auto& axis : axes)
        for (double degrees : {20.0, 45.0, 80.0}) {
            QAbstractButton* home = frame->RadioButton40;
            QTest::mouseClick(home, Qt::LeftButton, Qt::NoModifier, QPoint(6, home->height() / 2));
            turnOnPad(frame->Panel2, axis.radio, axis.vertical, degrees);
            look("turned " + std::to_string(static_cast<int>(degrees)) + "° about " + axis.name);
        }
}

} // namespace scenetour
