/*
 * Draws an ellipse that fills the widget's rectangle and keeps it in a cached image at the
 * screen's device pixel ratio. Each setter and each resize drop that image. The next paint event
 * rebuilds it once, and every later paint only copies the dirty rectangle out of it. Setters must
 * therefore go through invalidate(), or the old picture keeps showing.
 */
#include "common/CircleShape.h"

#include <QPaintEvent>
#include <QPainter>
#include <cmath>

CircleShape::CircleShape(QWidget* parent) : QWidget(parent) {
    // Mouse events pass through to the widgets beneath. No system background is filled, so the
    // corners outside the ellipse stay see-through.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
}

void CircleShape::invalidate() {
    // A null image is the signal to paintEvent to rebuild the picture. update() then asks for that
    // paint.
    m_picture = QImage();
    update();
}

void CircleShape::setFill(const QColor& color) {
    m_fill = color;
    invalidate();
}

void CircleShape::setStroke(const QColor& color, double width, Qt::PenStyle style) {
    m_stroke = color;
    m_strokeWidth = width;
    m_style = style;
    invalidate();
}

void CircleShape::setOpacity(double opacity) {
    m_opacity = opacity;
    invalidate();
}

void CircleShape::centreOn(const QPointF& centre) {
    // Moves the top-left corner so that the rect's middle lands on the point, rounded to whole
    // pixels. For example, a 10-pixel-wide circle centred on x = 50 is moved to x = 45.
    move(static_cast<int>(std::lround(centre.x() - width() / 2.0)),
         static_cast<int>(std::lround(centre.y() - height() / 2.0)));
}

void CircleShape::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // The cached picture has the old size, so it is dropped and rebuilt at the new size on the
    // next paint.
    m_picture = QImage();
}

void CircleShape::paintEvent(QPaintEvent* event) {
    if (width() <= 0 || height() <= 0) return;
    if (m_picture.isNull()) {
        const qreal ratio = devicePixelRatioF();
        // The image is sized in device pixels. A 20×20 widget at ratio 2 gets a 40×40 image, so
        // the ellipse stays sharp on high-density screens.
        m_picture = QImage((QSizeF(size()) * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
        m_picture.setDevicePixelRatio(ratio);
        m_picture.fill(Qt::transparent);
        QPainter p(&m_picture);
        p.setRenderHint(QPainter::Antialiasing);
        p.setOpacity(m_opacity);
        if (m_stroke.isValid()) {
            QPen pen(m_stroke, m_strokeWidth, m_style);
            p.setPen(pen);
        } else {
            p.setPen(Qt::NoPen);
        }
        p.setBrush(m_fill.isValid() ? QBrush(m_fill) : QBrush(Qt::NoBrush));
        // A pen is centred on the path, so the ellipse is shrunk by half the stroke width to keep
        // the whole outline inside the widget. A 2-pixel stroke gives a 1-pixel inset on every
        // side.
        const double inset = m_stroke.isValid() ? m_strokeWidth / 2 : 0.0;
        p.drawEllipse(QRectF(rect()).adjusted(inset, inset, -inset, -inset));
    }
    QPainter p(this);
    const QRect dirty = event->rect();
    const qreal ratio = m_picture.devicePixelRatio();
    // The dirty rectangle is in logical pixels, but the image is in device pixels. The source
    // rectangle is therefore scaled by the ratio.
    p.drawImage(QRectF(dirty), m_picture,
                QRectF(dirty.x() * ratio, dirty.y() * ratio, dirty.width() * ratio, dirty.height() * ratio));
}
