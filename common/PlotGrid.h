#pragma once
// A plot grid that frames paint on: grid lines centred on the widget, and a
// drawing (lines, points, circles, texts) kept in a backing image. Frames
// add to the drawing as their simulation runs; a paint only copies the part
// of the image that needs it, so its cost does not grow with how much was
// drawn. The drawing is cleared on clear() and whenever the size changes
// (what was drawn belongs to the old scale).
//
// Child widgets (shapes, labels) lie on top of the drawing.

#include <QColor>
#include <QImage>
#include <QPointF>
#include <QWidget>

class QFont;

class PlotGrid : public QWidget {
    Q_OBJECT
public:
    explicit PlotGrid(QWidget* parent = nullptr);

    /// Distance in pixels between the stronger grid lines.
    double frequency() const { return m_frequency; }
    void setFrequency(double pixels);
    /// Distance in pixels between the thin grid lines.
    double marks() const { return m_marks; }
    void setMarks(double pixels);
    void setLineColors(const QColor& thin, const QColor& strong);
    void setBackgroundColor(const QColor& color);

    /// Empties the drawing.
    void clear();

    /// One pixel at `p` (a line from a point to itself draws nothing).
    void drawPoint(const QPointF& p, const QColor& color);
    /// One pixel per point, all in one colour.
    void drawPoints(const QPointF* points, int count, const QColor& color);
    void drawLine(const QPointF& from, const QPointF& to, const QColor& color, double width = 1.0);
    /// Lines joining the points in order, drawn in one pass.
    void drawPolyline(const QPointF* points, int count, const QColor& color, double width = 1.0);
    /// A circle round `centre`; an invalid `fill` leaves it open.
    void drawCircle(const QPointF& centre, double radius, const QColor& stroke, const QColor& fill = QColor(),
                    double width = 1.0);
    /// Many circles of one radius and style, drawn in one pass.
    void drawCircles(const QPointF* centres, int count, double radius, const QColor& stroke,
                     const QColor& fill = QColor(), double width = 1.0);
    /// Text with its top-left corner at `topLeft`.
    void drawText(const QPointF& topLeft, const QString& text, const QFont& font, const QColor& color);

    /// The drawing as it stands (device pixels, transparent where nothing
    /// was drawn).
    const QImage& drawing() const { return m_drawing; }

signals:
    /// After a change of size, once the drawing has been emptied: what
    /// belongs to the plot can be drawn again at the new scale.
    void resized();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void resetDrawing();
    /// Asks for a repaint of `area` (widget pixels) grown by a pixel.
    void touch(const QRectF& area);

    QImage m_drawing;
    double m_frequency = 100;
    double m_marks = 25;
    QColor m_thin{0xE0, 0xE0, 0xE0};
    QColor m_strong{0xB0, 0xB0, 0xB0};
    QColor m_background{Qt::white};
};
