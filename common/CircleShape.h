#pragma once
// A circle (or ellipse) filling its widget's rectangle: fill, stroke (solid
// or dotted) and opacity. Placed on a plot grid as a named component; it
// takes no mouse input. Its picture is kept until size or style change, so
// the many small repaints of an animation beneath it only copy pixels.

#include <QColor>
#include <QImage>
#include <QWidget>

class CircleShape : public QWidget {
    Q_OBJECT
public:
    explicit CircleShape(QWidget* parent = nullptr);

    void setFill(const QColor& color);
    /// An invalid colour draws no outline.
    void setStroke(const QColor& color, double width = 1.0, Qt::PenStyle style = Qt::SolidLine);
    void setOpacity(double opacity);

    /// Places the circle so that its centre lies on `centre` (parent pixels).
    void centreOn(const QPointF& centre);

    QColor fill() const { return m_fill; }
    QColor stroke() const { return m_stroke; }
    Qt::PenStyle strokeStyle() const { return m_style; }
    double opacity() const { return m_opacity; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void invalidate();

    QColor m_fill;
    QColor m_stroke;
    double m_strokeWidth = 1.0;
    Qt::PenStyle m_style = Qt::SolidLine;
    double m_opacity = 1.0;
    QImage m_picture;
};
