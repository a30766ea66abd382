#pragma once
// A panel that reports the mouse: the rotation pads of the 3-D screens.

#include <QFrame>
#include <QPointF>

class MousePanel : public QFrame {
    Q_OBJECT
public:
    explicit MousePanel(QWidget* parent = nullptr);

signals:
    void mouseDown(QPointF pos, Qt::MouseButton button, Qt::MouseButtons buttons);
    void mouseMove(QPointF pos, Qt::MouseButtons buttons);
    void mouseUp(QPointF pos, Qt::MouseButton button, Qt::MouseButtons buttons);
    void wheel(double delta);

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;
};
