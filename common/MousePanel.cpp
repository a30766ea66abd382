/*
 * Turns the frame's mouse presses, moves, releases and vertical wheel turns into signals carrying
 * position and button state.
 */
#include "common/MousePanel.h"

#include <QMouseEvent>
#include <QWheelEvent>

MousePanel::MousePanel(QWidget* parent) : QFrame(parent) {}

void MousePanel::mousePressEvent(QMouseEvent* e) { emit mouseDown(e->position(), e->button(), e->buttons()); }
void MousePanel::mouseMoveEvent(QMouseEvent* e) { emit mouseMove(e->position(), e->buttons()); }
void MousePanel::mouseReleaseEvent(QMouseEvent* e) { emit mouseUp(e->position(), e->button(), e->buttons()); }
void MousePanel::wheelEvent(QWheelEvent* e) {
    emit wheel(e->angleDelta().y());
    // Accepting keeps the wheel event from reaching the parent widget.
    e->accept();
}
