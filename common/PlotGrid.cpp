/*
 * Keeps a device-pixel backing image that the draw methods paint into, and paints the widget as
 * background, grid lines centred on the widget, and then the part of that image that needs
 * repainting. Each draw method opens a painter on the image and closes it before asking for a
 * repaint, so the paint event only reads finished pixels. Most draw methods repaint just a
 * rectangle around what they drew (through touch); drawCircles and drawPolyline repaint the whole
 * widget. resetDrawing runs from the constructor, clear() and resizeEvent, and resizeEvent emits
 * resized only after the image has been emptied at the new size.
 */
#include "common/PlotGrid.h"

#include <QFontMetricsF>
#include <QPaintEvent>
#include <QPainter>
#include <QResizeEvent>
#include <algorithm>
#include <cmath>

namespace {

// Grid lines closer than this are not drawn one by one: the loop over them
// stays short whatever spacing is set.
constexpr double kMinSpacing = 2.0;

/// Positions c + k·step (k of either sign) that fall in [from, to].
template <typename F> void linesThrough(double centre, double step, double from, double to, F&& draw) {
    // Written as a negated comparison so that a NaN step also draws nothing; a step under
    // kMinSpacing or an infinite one draws nothing either.
    if (!(step >= kMinSpacing) || !std::isfinite(step)) return;
    // The first position at or after `from` on the lattice through `centre`: centre 150, step 100
    // and from 0 give ceil(-1.5) = -1, so the first line is at 50, then 150, 250 and so on up to
    // `to`.
    const double first = centre + std::ceil((from - centre) / step) * step;
    for (double v = first; v <= to; v += step)
        draw(v);
}

} // namespace

PlotGrid::PlotGrid(QWidget* parent) : QWidget(parent) {
    // paintEvent fills every dirty rectangle with the background itself, so Qt need not erase it
    // first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Gives the widget a transparent image at its initial size before any draw call can reach
    // m_drawing.
    resetDrawing();
}

void PlotGrid::setFrequency(double pixels) {
    m_frequency = pixels;
    // The grid spans the whole widget, so a change of spacing or colour repaints all of it.
    update();
}

void PlotGrid::setMarks(double pixels) {
    m_marks = pixels;
    update();
}

void PlotGrid::setLineColors(const QColor& thin, const QColor& strong) {
    m_thin = thin;
    m_strong = strong;
    update();
}

void PlotGrid::setBackgroundColor(const QColor& color) {
    m_background = color;
    update();
}

void PlotGrid::resetDrawing() {
    const qreal ratio = devicePixelRatioF();
    // Size in device pixels, kept at least 1×1 so that a zero-size widget still has an image:
    // 200×100 at ratio 1.5 gives 300×150.
    const QSize pixels = (QSizeF(size()) * ratio).toSize().expandedTo(QSize(1, 1));
    // A new image is allocated only when the size or pixel ratio changed; otherwise the old buffer
    // is reused.
    if (m_drawing.size() != pixels || m_drawing.devicePixelRatio() != ratio) {
        m_drawing = QImage(pixels, QImage::Format_ARGB32_Premultiplied);
        m_drawing.setDevicePixelRatio(ratio);
    }
    // Empties the image in both cases, so a reused buffer keeps nothing from before.
    m_drawing.fill(Qt::transparent);
}

void PlotGrid::clear() {
    resetDrawing();
    update();
}

// toAlignedRect rounds outward to whole pixels, and the extra pixel on every side makes sure the
// edge pixels are repainted as well.
void PlotGrid::touch(const QRectF& area) { update(area.toAlignedRect().adjusted(-1, -1, 1, 1)); }

void PlotGrid::drawPoint(const QPointF& p, const QColor& color) { drawPoints(&p, 1, color); }

void PlotGrid::drawPoints(const QPointF* points, int count, const QColor& color) {
    // With no points nothing is painted and no repaint is asked for.
    if (count <= 0) return;
    QPainter p(&m_drawing);
    p.setPen(QPen(color, 1.0));
    p.drawPoints(points, count);
    p.end();
    if (count == 1) {
        // A zero-size rectangle; the one-pixel margin that touch adds covers the point's own
        // pixel.
        touch(QRectF(points[0], QSizeF(0, 0)));
        return;
    }
    // Bounding box of all the points, so that only that area is repainted.
    double left = points[0].x(), right = left, top = points[0].y(), bottom = top;
    for (int i = 1; i < count; ++i) {
        left = std::min(left, points[i].x());
        right = std::max(right, points[i].x());
        top = std::min(top, points[i].y());
        bottom = std::max(bottom, points[i].y());
    }
    touch(QRectF(QPointF(left, top), QPointF(right, bottom)));
}

void PlotGrid::drawLine(const QPointF& from, const QPointF& to, const QColor& color, double width) {
    QPainter p(&m_drawing);
    p.setPen(QPen(color, width));
    p.drawLine(from, to);
    p.end();
    // The pen reaches half its width beyond the line on each side, plus one pixel: width 3 grows
    // the box by 2.5 on every side.
    const double grow = width / 2 + 1;
    touch(QRectF(from, to).normalized().adjusted(-grow, -grow, grow, grow));
}

void PlotGrid::drawPolyline(const QPointF* points, int count, const QColor& color, double width) {
    if (count <= 0) return;
    QPainter p(&m_drawing);
    p.setPen(QPen(color, width));
    p.drawPolyline(points, count);
    p.end();
    const double grow = width / 2 + 1;
    // Repaints the whole widget rather than the polyline's bounding box.
    touch(QRectF(rect()).adjusted(-grow, -grow, grow, grow));
}

void PlotGrid::drawCircles(const QPointF* centres, int count, double radius, const QColor& stroke, const QColor& fill,
                           double width) {
    if (count <= 0) return;
    QPainter p(&m_drawing);
    // Only circles are antialiased; the other draw methods paint with the painter's default hints.
    p.setRenderHint(QPainter::Antialiasing);
    // An invalid stroke colour leaves the circle with no outline, just as an invalid fill leaves
    // it open.
    p.setPen(stroke.isValid() ? QPen(stroke, width) : QPen(Qt::NoPen));
    p.setBrush(fill.isValid() ? QBrush(fill) : QBrush(Qt::NoBrush));
    for (int i = 0; i < count; ++i)
        p.drawEllipse(centres[i], radius, radius);
    p.end();
    // Repaints the whole widget rather than the circles' bounding box.
    update();
}

void PlotGrid::drawCircle(const QPointF& centre, double radius, const QColor& stroke, const QColor& fill,
                          double width) {
    QPainter p(&m_drawing);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(stroke.isValid() ? QPen(stroke, width) : QPen(Qt::NoPen));
    p.setBrush(fill.isValid() ? QBrush(fill) : QBrush(Qt::NoBrush));
    p.drawEllipse(centre, radius, radius);
    p.end();
    // Half-extent of the repaint square: radius 5 with width 2 gives r = 7, so a 14×14 square
    // round the centre.
    const double r = radius + width / 2 + 1;
    touch(QRectF(centre.x() - r, centre.y() - r, 2 * r, 2 * r));
}

void PlotGrid::drawText(const QPointF& topLeft, const QString& text, const QFont& font, const QColor& color) {
    const QFontMetricsF metrics(font);
    // The box is one pixel wider than the text's advance, and it is both where the text is laid
    // out and the area that is repainted.
    const QRectF box(topLeft, QSizeF(metrics.horizontalAdvance(text) + 1, metrics.height()));
    QPainter p(&m_drawing);
    p.setFont(font);
    p.setPen(color);
    p.drawText(box, Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip, text);
    p.end();
    touch(box);
}

void PlotGrid::resizeEvent(QResizeEvent* event) {
    // The base class runs first; resetDrawing then reads the new size(), and resized is emitted
    // only once the image matches it.
    QWidget::resizeEvent(event);
    resetDrawing();
    emit resized();
}

void PlotGrid::paintEvent(QPaintEvent* event) {
    const QRect dirty = event->rect();
    QPainter p(this);
    // Layering follows the call order: background, thin lines, strong lines, then the drawing, so
    // a strong line covers a thin one where the two meet.
    p.fillRect(dirty, m_background);

    // Both grids are laid out symmetrically about the widget's centre.
    const double cx = width() / 2.0, cy = height() / 2.0;
    auto grid = [&](double step, const QColor& color) {
        // A width of 0 gives a cosmetic pen that is one device pixel wide at any scale.
        p.setPen(QPen(color, 0));
        // QRect::right() is left + width - 1, so adding 1 reaches the dirty rectangle's true right
        // edge.
        linesThrough(cx, step, dirty.left(), dirty.right() + 1,
                     [&](double x) { p.drawLine(QPointF(x, dirty.top()), QPointF(x, dirty.bottom() + 1)); });
        linesThrough(cy, step, dirty.top(), dirty.bottom() + 1,
                     [&](double y) { p.drawLine(QPointF(dirty.left(), y), QPointF(dirty.right() + 1, y)); });
    };
    grid(m_marks, m_thin);
    grid(m_frequency, m_strong);

    // Only the dirty part of the drawing is copied.
    const qreal ratio = m_drawing.devicePixelRatio();
    // The target is in widget pixels and the source in image pixels: at ratio 2 a dirty rectangle
    // (10, 10, 20×20) reads the image at (20, 20, 40×40).
    const QRectF source(dirty.x() * ratio, dirty.y() * ratio, dirty.width() * ratio, dirty.height() * ratio);
    p.drawImage(QRectF(dirty), m_drawing, source);
}
