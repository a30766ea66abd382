#include "common/Chart.h"

#include "common/Numbers.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QResizeEvent>
#include <QShowEvent>
#include <algorithm>
#include <cmath>
#include <limits>
#include <qcustomplot.h>

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr int kAxisCount = 4;
/// Pixel coordinates beyond this are treated like a non-finite point: a
/// value that far outside the visible range cannot be drawn or clipped
/// reliably.
constexpr double kPixelLimit = 1e100;
/// Bound on the ticks of one axis, whatever the increment.
constexpr int kMaxTicks = 2000;
/// Gap in pixels between a point and its mark.
constexpr double kMarkArrow = 4.0;

bool finitePoint(double x, double y) { return std::isfinite(x) && std::isfinite(y); }

bool drawablePixel(const QPointF& p) {
    return std::isfinite(p.x()) && std::isfinite(p.y()) && std::abs(p.x()) < kPixelLimit &&
           std::abs(p.y()) < kPixelLimit;
}

bool isHorizontal(ChartAxisId id) { return id == ChartAxisId::Bottom || id == ChartAxisId::Top; }

QColor paletteColor(int index) {
    static const QRgb colors[] = {0xFF0000, 0x008000, 0x0000FF, 0xFF8C00, 0x800080, 0x008080,
                                  0x808000, 0x800000, 0x000080, 0xFF00FF, 0x808080, 0x000000};
    const int n = int(std::size(colors));
    return QColor(colors[((index % n) + n) % n]);
}

QCPScatterStyle::ScatterShape shapeOf(PointerStyle style) {
    switch (style) {
    case PointerStyle::Circle:
        return QCPScatterStyle::ssCircle;
    case PointerStyle::Diamond:
        return QCPScatterStyle::ssDiamond;
    case PointerStyle::Square:
        return QCPScatterStyle::ssSquare;
    case PointerStyle::Triangle:
        return QCPScatterStyle::ssTriangle;
    case PointerStyle::Cross:
        return QCPScatterStyle::ssCross;
    case PointerStyle::None:
        break;
    }
    return QCPScatterStyle::ssNone;
}

/// Clips the segment a–b to `r` (Liang–Barsky); false when nothing is left.
/// An end point inside `r` is returned unchanged.
bool clipSegment(QPointF& a, QPointF& b, const QRectF& r) {
    const double x0 = a.x(), y0 = a.y();
    const double dx = b.x() - x0, dy = b.y() - y0;
    double t0 = 0.0, t1 = 1.0;
    auto edge = [&](double p, double q) {
        if (p == 0.0) return q >= 0.0;
        const double t = q / p;
        if (p < 0.0) {
            if (t > t1) return false;
            if (t > t0) t0 = t;
        } else {
            if (t < t0) return false;
            if (t < t1) t1 = t;
        }
        return true;
    };
    if (!edge(-dx, x0 - r.left()) || !edge(dx, r.right() - x0) || !edge(-dy, y0 - r.top()) ||
        !edge(dy, r.bottom() - y0))
        return false;
    if (t1 < 1.0) b = QPointF(x0 + t1 * dx, y0 + t1 * dy);
    if (t0 > 0.0) a = QPointF(x0 + t0 * dx, y0 + t0 * dy);
    return true;
}

/// The smallest of 1, 2, 5 × 10ⁿ that is at least `x` (> 0).
double niceStepAtLeast(double x) {
    const double magnitude = std::pow(10.0, std::floor(std::log10(x)));
    for (double m : {1.0, 2.0, 5.0, 10.0}) {
        if (m * magnitude >= x * (1.0 - 1e-9)) return m * magnitude;
    }
    return 10.0 * magnitude;
}

// ---------------------------------------------------------------------------
// Series data and its plottable

struct SeriesData {
    SeriesKind kind = SeriesKind::Line;
    std::vector<double> xs, ys;
    std::vector<QColor> colors; ///< empty unless some point has its own colour
    std::vector<QString> marks; ///< empty unless some point has its own mark text
    QString title;
    bool showInLegend = true;
    bool active = true;
    QColor color;
    Qt::PenStyle penStyle = Qt::SolidLine;
    double lineWidth = 1.0;
    bool stairs = false;
    PointerStyle pointer = PointerStyle::Circle;
    double pointerSize = 6.0;
    bool pointerShown = false;
    double barWidth = 0.0; ///< 0: 70 % of the smallest distance between bars
    QColor barOutline = Qt::black;
    bool marksVisible = false;
    ChartAxisId horizontalAxis = ChartAxisId::Bottom;
    ChartAxisId verticalAxis = ChartAxisId::Left;
    mutable double autoBarWidth = -1.0; ///< cache, < 0 when stale

    QColor pointColor(size_t i) const {
        if (i < colors.size() && colors[i].isValid()) return colors[i];
        return color;
    }

    double effectiveBarWidth() const {
        if (std::isfinite(barWidth) && barWidth > 0.0) return barWidth;
        if (autoBarWidth < 0.0) {
            std::vector<double> sorted;
            sorted.reserve(xs.size());
            for (size_t i = 0; i < xs.size(); ++i)
                if (finitePoint(xs[i], ys[i])) sorted.push_back(xs[i]);
            std::sort(sorted.begin(), sorted.end());
            double gap = std::numeric_limits<double>::infinity();
            for (size_t i = 1; i < sorted.size(); ++i) {
                const double d = sorted[i] - sorted[i - 1];
                if (d > 0.0 && d < gap) gap = d;
            }
            autoBarWidth = std::isfinite(gap) ? 0.7 * gap : 0.7;
        }
        return autoBarWidth;
    }
};

/// Draws one series: lines joined in insertion order with gaps at
/// non-finite points, pointers and bars with per-point colours, and marks.
class SeriesPlottable : public QCPAbstractPlottable {
public:
    SeriesPlottable(QCPAxis* keyAxis, QCPAxis* valueAxis, ChartSeries* series, const SeriesData* data)
        : QCPAbstractPlottable(keyAxis, valueAxis), m_series(series), m_data(data) {
        setSelectable(QCP::stNone);
    }

    double selectTest(const QPointF&, bool, QVariant*) const override { return -1.0; }

    QCPRange getKeyRange(bool& foundRange, QCP::SignDomain inSignDomain) const override {
        const SeriesData& s = *m_data;
        const double half = s.kind == SeriesKind::Bar ? s.effectiveBarWidth() / 2.0 : 0.0;
        // Not a QCPRange while collecting: its constructor swaps reversed ends.
        double lower = std::numeric_limits<double>::infinity(), upper = -lower;
        foundRange = false;
        for (size_t i = 0; i < s.xs.size(); ++i) {
            if (!finitePoint(s.xs[i], s.ys[i])) continue;
            const double lo = s.xs[i] - half, hi = s.xs[i] + half;
            if (inSignDomain == QCP::sdPositive && !(lo > 0.0)) continue;
            if (inSignDomain == QCP::sdNegative && !(hi < 0.0)) continue;
            lower = std::min(lower, lo);
            upper = std::max(upper, hi);
            foundRange = true;
        }
        return foundRange ? QCPRange(lower, upper) : QCPRange();
    }

    QCPRange getValueRange(bool& foundRange, QCP::SignDomain inSignDomain, const QCPRange& inKeyRange) const override {
        const SeriesData& s = *m_data;
        const bool restrictKeys = inKeyRange != QCPRange();
        double lower = std::numeric_limits<double>::infinity(), upper = -lower;
        foundRange = false;
        auto take = [&](double v) {
            if (inSignDomain == QCP::sdPositive && !(v > 0.0)) return;
            if (inSignDomain == QCP::sdNegative && !(v < 0.0)) return;
            lower = std::min(lower, v);
            upper = std::max(upper, v);
            foundRange = true;
        };
        for (size_t i = 0; i < s.xs.size(); ++i) {
            if (!finitePoint(s.xs[i], s.ys[i])) continue;
            if (restrictKeys && !inKeyRange.contains(s.xs[i])) continue;
            take(s.ys[i]);
            if (s.kind == SeriesKind::Bar) take(0.0);
        }
        return foundRange ? QCPRange(lower, upper) : QCPRange();
    }

    void paintLegendIcon(QCPPainter* painter, const QRectF& rect) const { drawLegendIcon(painter, rect); }

protected:
    void draw(QCPPainter* painter) override {
        const SeriesData& s = *m_data;
        if (s.xs.empty() || !keyAxis() || !valueAxis()) return;
        switch (s.kind) {
        case SeriesKind::Line:
        case SeriesKind::FastLine:
            drawLines(painter);
            if (s.pointerShown) drawPointers(painter);
            break;
        case SeriesKind::Point:
            drawPointers(painter);
            break;
        case SeriesKind::Bar:
            drawBars(painter);
            break;
        }
        if (s.marksVisible) drawMarks(painter);
    }

    void drawLegendIcon(QCPPainter* painter, const QRectF& rect) const override {
        const SeriesData& s = *m_data;
        const QPointF centre = rect.center();
        if (s.kind == SeriesKind::Bar) {
            painter->setBrush(s.color);
            painter->setPen(s.barOutline.isValid() ? QPen(s.barOutline) : QPen(Qt::NoPen));
            painter->drawRect(rect.adjusted(rect.width() * 0.2, 0, -rect.width() * 0.2, 0));
            return;
        }
        if (s.kind != SeriesKind::Point) {
            applyDefaultAntialiasingHint(painter);
            painter->setPen(linePen(std::min(s.lineWidth, rect.height())));
            painter->drawLine(QLineF(rect.left(), centre.y(), rect.right(), centre.y()));
        }
        if (s.kind == SeriesKind::Point || s.pointerShown) {
            applyScattersAntialiasingHint(painter);
            painter->setPen(QPen(s.color));
            painter->setBrush(s.color);
            QCPScatterStyle(shapeOf(s.pointer), std::min(s.pointerSize, rect.height())).drawShape(painter, centre);
        }
    }

private:
    QPen linePen(double width) const {
        QPen pen(m_data->color, width, m_data->penStyle);
        pen.setCapStyle(Qt::FlatCap);
        pen.setJoinStyle(Qt::BevelJoin);
        return pen;
    }

    QPointF toPixel(double x, double y) const {
        return QPointF(keyAxis()->coordToPixel(x), valueAxis()->coordToPixel(y));
    }

    void drawLines(QCPPainter* painter) const {
        const SeriesData& s = *m_data;
        const double margin = s.lineWidth + 2.0;
        const QRectF box = QRectF(clipRect()).adjusted(-margin, -margin, margin, margin);
        applyDefaultAntialiasingHint(painter);
        painter->setPen(linePen(s.lineWidth));
        painter->setBrush(Qt::NoBrush);

        QPolygonF run;
        auto flush = [&] {
            if (run.size() >= 2) painter->drawPolyline(run);
            run.clear();
        };
        auto segment = [&](QPointF a, QPointF b) {
            const QPointF end = b;
            if (!clipSegment(a, b, box)) {
                flush();
                return;
            }
            if (run.isEmpty() || run.last() != a) {
                flush();
                run << a;
            }
            run << b;
            if (b != end) flush();
        };

        bool havePrevious = false;
        QPointF previous;
        const size_t n = s.xs.size();
        for (size_t i = 0; i < n; ++i) {
            const QPointF p = finitePoint(s.xs[i], s.ys[i]) ? toPixel(s.xs[i], s.ys[i]) : QPointF(kNaN, kNaN);
            if (!drawablePixel(p)) {
                flush();
                havePrevious = false;
                continue;
            }
            if (havePrevious) {
                if (s.stairs) {
                    const QPointF corner(p.x(), previous.y());
                    segment(previous, corner);
                    segment(corner, p);
                } else {
                    segment(previous, p);
                }
            }
            previous = p;
            havePrevious = true;
        }
        flush();
    }

    void drawPointers(QCPPainter* painter) const {
        const SeriesData& s = *m_data;
        if (s.pointer == PointerStyle::None) return;
        const double margin = s.pointerSize;
        const QRect area = clipRect();
        const QRectF box = QRectF(area).adjusted(-margin, -margin, margin, margin);
        const QCPScatterStyle style(shapeOf(s.pointer), s.pointerSize);
        applyScattersAntialiasingHint(painter);

        if (painter->modes().testFlag(QCPPainter::pmVectorized)) {
            for (size_t i = 0; i < s.xs.size(); ++i) {
                if (!finitePoint(s.xs[i], s.ys[i])) continue;
                const QPointF p = toPixel(s.xs[i], s.ys[i]);
                if (!drawablePixel(p) || !box.contains(p)) continue;
                painter->setPen(QPen(s.pointColor(i)));
                painter->setBrush(s.pointColor(i));
                style.drawShape(painter, p);
            }
            return;
        }

        // On screen: one pre-drawn stamp per colour, and a point is stamped
        // only once per pixel and colour; tens of thousands of points would
        // otherwise take far too long.
        const double ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
        const int side = int(std::ceil((s.pointerSize + 3.0) * ratio));
        const double half = side / ratio / 2.0;
        QHash<QRgb, QPixmap> stamps;
        auto stampFor = [&](const QColor& c) -> const QPixmap& {
            auto it = stamps.constFind(c.rgba());
            if (it != stamps.constEnd()) return *it;
            QPixmap stamp(side, side);
            stamp.setDevicePixelRatio(ratio);
            stamp.fill(Qt::transparent);
            QCPPainter p(&stamp);
            p.setAntialiasing(painter->antialiasing());
            p.setPen(QPen(c));
            p.setBrush(c);
            style.drawShape(&p, half, half);
            p.end();
            return *stamps.insert(c.rgba(), stamp);
        };
        const int columns = std::max(1, int(box.width()) + 2);
        const int rows = std::max(1, int(box.height()) + 2);
        std::vector<QRgb> stamped(size_t(columns) * size_t(rows), 0);
        for (size_t i = 0; i < s.xs.size(); ++i) {
            if (!finitePoint(s.xs[i], s.ys[i])) continue;
            const QPointF p = toPixel(s.xs[i], s.ys[i]);
            if (!drawablePixel(p) || !box.contains(p)) continue;
            const QColor c = s.pointColor(i);
            const int col = std::clamp(int(p.x() - box.left()), 0, columns - 1);
            const int row = std::clamp(int(p.y() - box.top()), 0, rows - 1);
            QRgb& cell = stamped[size_t(row) * size_t(columns) + size_t(col)];
            const QRgb key = c.rgba() | 0x01000000u; // never 0, so 0 means "nothing yet"
            if (cell == key) continue;
            cell = key;
            painter->drawPixmap(QPointF(p.x() - half, p.y() - half), stampFor(c));
        }
    }

    void drawBars(QCPPainter* painter) const {
        const SeriesData& s = *m_data;
        const double half = s.effectiveBarWidth() / 2.0;
        const QRectF box = QRectF(clipRect()).adjusted(-2, -2, 2, 2);
        painter->setAntialiasing(false);
        painter->setPen(s.barOutline.isValid() ? QPen(s.barOutline) : QPen(Qt::NoPen));
        QColor current;
        for (size_t i = 0; i < s.xs.size(); ++i) {
            if (!finitePoint(s.xs[i], s.ys[i])) continue;
            const QPointF a = toPixel(s.xs[i] - half, 0.0);
            const QPointF b = toPixel(s.xs[i] + half, s.ys[i]);
            if (!drawablePixel(a) || !drawablePixel(b)) continue;
            const QRectF bar = QRectF(a, b).normalized().intersected(box);
            if (bar.isEmpty() && !(bar.width() > 0.0 || bar.height() > 0.0)) continue;
            const QColor c = s.pointColor(i);
            if (c != current || i == 0) {
                painter->setBrush(c);
                current = c;
            }
            painter->drawRect(bar);
        }
    }

    void drawMarks(QCPPainter* painter) const {
        const SeriesData& s = *m_data;
        const QRectF area = QRectF(clipRect()).adjusted(-1.0, -1.0, 1.0, 1.0);
        const QFont font = parentPlot()->font();
        const QFontMetricsF metrics(font);
        const double arrow = kMarkArrow;
        painter->setFont(font);
        painter->setAntialiasing(false);
        for (size_t i = 0; i < s.xs.size(); ++i) {
            if (!finitePoint(s.xs[i], s.ys[i])) continue;
            const QPointF p = toPixel(s.xs[i], s.ys[i]);
            if (!drawablePixel(p) || !area.contains(p)) continue;
            const QString text = m_series->markText(int(i));
            if (text.isEmpty()) continue;
            const QSizeF size = metrics.size(0, text) + QSizeF(6.0, 2.0);
            double offset = arrow;
            if (s.kind == SeriesKind::Point || (s.pointerShown && s.kind != SeriesKind::Bar))
                offset += s.pointerSize / 2.0;
            const bool below = s.kind == SeriesKind::Bar && s.ys[i] < 0.0 && !valueAxis()->rangeReversed();
            const double top = below ? p.y() + offset : p.y() - offset - size.height();
            const QRectF frame(p.x() - size.width() / 2.0, top, size.width(), size.height());
            painter->setPen(QPen(QColor(128, 128, 128)));
            painter->setBrush(QColor(255, 255, 225));
            painter->drawRect(frame);
            painter->setPen(QPen(Qt::black));
            painter->drawText(frame, Qt::AlignCenter, text);
        }
    }

    ChartSeries* m_series;
    const SeriesData* m_data;
};

// ---------------------------------------------------------------------------
// Legend entry with an optional check box

class LegendEntry : public QCPAbstractLegendItem {
public:
    LegendEntry(QCPLegend* legend, ChartSeries* series, SeriesPlottable* plottable, const bool* checkBoxes)
        : QCPAbstractLegendItem(legend), m_series(series), m_plottable(plottable), m_checkBoxes(checkBoxes) {
        setSelectable(false);
    }

    ChartSeries* series() const { return m_series; }

    /// The check box in plot coordinates (empty without check boxes).
    QRect checkBoxRect() const {
        if (!*m_checkBoxes) return {};
        const int side = boxSide();
        return QRect(mRect.left(), mRect.center().y() - side / 2, side, side);
    }

protected:
    QSize minimumOuterSizeHint() const override {
        const QFontMetrics metrics(mFont);
        const QSize text = metrics.size(0, m_series->title());
        const QSize icon = mParentLegend->iconSize();
        int width = icon.width() + mParentLegend->iconTextPadding() + text.width();
        if (*m_checkBoxes) width += boxSide() + kBoxPadding;
        const int height = std::max({text.height(), icon.height(), boxSide()});
        return QSize(width + mMargins.left() + mMargins.right(), height + mMargins.top() + mMargins.bottom());
    }

    QSize maximumOuterSizeHint() const override { return minimumOuterSizeHint(); }

    void draw(QCPPainter* painter) override {
        int x = mRect.left();
        if (*m_checkBoxes) {
            const QRect box = checkBoxRect();
            painter->setAntialiasing(false);
            painter->setPen(QPen(QColor(64, 64, 64)));
            painter->setBrush(Qt::white);
            painter->drawRect(box.adjusted(0, 0, -1, -1));
            if (m_series->active()) {
                painter->setAntialiasing(true);
                QPen tick(Qt::black, 1.6);
                painter->setPen(tick);
                const QRectF b = QRectF(box).adjusted(2.5, 2.5, -2.5, -2.5);
                const QPointF points[] = {QPointF(b.left(), b.top() + b.height() * 0.55),
                                          QPointF(b.left() + b.width() * 0.4, b.bottom()), QPointF(b.right(), b.top())};
                painter->drawPolyline(points, 3);
            }
            x += box.width() + kBoxPadding;
        }
        const QSize icon = mParentLegend->iconSize();
        const QRectF iconRect(x, mRect.center().y() - icon.height() / 2.0, icon.width(), icon.height());
        painter->save();
        painter->setClipRect(iconRect, Qt::IntersectClip);
        m_plottable->paintLegendIcon(painter, iconRect);
        painter->restore();
        x += icon.width() + mParentLegend->iconTextPadding();
        painter->setFont(mFont);
        painter->setPen(QPen(mTextColor));
        painter->drawText(QRect(x, mRect.top(), mRect.right() - x + 1, mRect.height()),
                          Qt::AlignLeft | Qt::AlignVCenter, m_series->title());
    }

private:
    static constexpr int kBoxPadding = 5;
    int boxSide() const { return *m_checkBoxes ? std::max(9, QFontMetrics(mFont).height() * 3 / 4) : 0; }

    ChartSeries* m_series;
    SeriesPlottable* m_plottable;
    const bool* m_checkBoxes;
};

// ---------------------------------------------------------------------------
// Axes: state and ticks

struct AxisData {
    bool autoMinimum = true;
    bool autoMaximum = true;
    double minimum = 0.0;
    double maximum = 10.0;
    double increment = 0.0;
    bool visible = true;
    bool logarithmic = false;
    QString format;
};

/// Ticks at multiples of the increment (or of a chosen 1-2-5 step), every
/// k-th only when the labels would overlap; labels in the axis' format and
/// through the axis-label callback.
class AxisTicker : public QCPAxisTicker {
public:
    AxisTicker(const Chart* chart, ChartAxisId id, const AxisData* data, QCPAxis* axis)
        : m_chart(chart), m_id(id), m_data(data), m_axis(axis) {}

    struct Ticks {
        QVector<double> values;
        QVector<QString> labels;
    };

    void generate(const QCPRange& range, const QLocale&, QChar, int, QVector<double>& ticks, QVector<double>* subTicks,
                  QVector<QString>* tickLabels) override {
        m_usedLength = axisLength();
        Ticks t = compute(range, m_usedLength);
        ticks = t.values;
        if (subTicks) subTicks->clear();
        if (tickLabels) *tickLabels = t.labels;
        m_labels = t.labels;
    }

    /// True when the ticks generated during the last layout would come out
    /// differently for the axis length the layout ended with.
    bool stale() const {
        const double length = axisLength();
        if (std::abs(length - m_usedLength) < 0.5) return false;
        return compute(m_axis->range(), length).labels != m_labels;
    }

    QStringList labels() const { return QStringList(m_labels.begin(), m_labels.end()); }

private:
    double axisLength() const {
        const QCPAxisRect* rect = m_axis->axisRect();
        return isHorizontal(m_id) ? rect->width() : rect->height();
    }

    QString label(double value) const {
        QString text = m_data->format.isEmpty() ? num::shortest(value) : num::pattern(m_data->format, value);
        if (m_chart->onGetAxisLabel) text = m_chart->onGetAxisLabel(m_id, value, text);
        return text;
    }

    /// Space a label needs along the axis, gap included.
    double extent(const QVector<QString>& labels) const {
        const QFontMetricsF metrics(m_axis->tickLabelFont());
        double widest = 0.0;
        for (const QString& l : labels) {
            const QSizeF size = metrics.size(0, l);
            widest = std::max(widest, isHorizontal(m_id) ? size.width() : size.height());
        }
        return isHorizontal(m_id) ? widest + std::max(6.0, metrics.averageCharWidth()) : widest + 2.0;
    }

    Ticks compute(const QCPRange& range, double length) const {
        const double lo = range.lower, hi = range.upper;
        if (!(std::isfinite(lo) && std::isfinite(hi) && hi > lo)) return {};
        if (!(length >= 1.0)) length = 500.0;
        if (m_data->logarithmic && lo > 0.0) {
            Ticks decades = computeLog(lo, hi, length);
            if (!decades.values.isEmpty()) return decades;
        }
        return computeLinear(lo, hi, length);
    }

    /// Ticks i·step for lo ≤ i·step ≤ hi.
    Ticks ticksAt(double lo, double hi, double step) const {
        Ticks t;
        if (!(std::isfinite(step) && step > 0.0)) return t;
        const double first = std::ceil(lo / step - 1e-9);
        const double last = std::floor(hi / step + 1e-9);
        if (!(last >= first)) return t;
        const double count = std::min(last - first + 1.0, double(kMaxTicks));
        for (int j = 0; j < int(count); ++j) {
            double v = (first + j) * step;
            if (std::abs(v) < step * 1e-9) v = 0.0;
            t.values << v;
            t.labels << label(v);
        }
        return t;
    }

    Ticks computeLinear(double lo, double hi, double length) const {
        const double span = hi - lo;
        const double pixelsPerUnit = length / span;
        const bool explicitIncrement = std::isfinite(m_data->increment) && m_data->increment > 0.0;
        const double minSpacing = isHorizontal(m_id) ? 60.0 : 30.0;
        double base = explicitIncrement ? m_data->increment : niceStepAtLeast(minSpacing / pixelsPerUnit);
        // At least a few pixels between ticks, and never more than kMaxTicks of them.
        double k = std::max(1.0, std::ceil(std::max(4.0 / (base * pixelsPerUnit), span / base / kMaxTicks) - 1e-9));
        if (!std::isfinite(k)) return {};
        Ticks t;
        for (int attempt = 0; attempt < 64; ++attempt) {
            const double step = explicitIncrement ? k * base : base;
            t = ticksAt(lo, hi, step);
            const double available = step * pixelsPerUnit;
            const double needed = extent(t.labels);
            if (t.values.size() <= 1 || available >= needed) break;
            if (explicitIncrement)
                k = std::max(k + 1.0, std::ceil(k * needed / available));
            else
                base = niceStepAtLeast(base * needed / available);
        }
        return t;
    }

    Ticks computeLog(double lo, double hi, double length) const {
        const double e1 = std::ceil(std::log10(lo) - 1e-9);
        const double e2 = std::floor(std::log10(hi) + 1e-9);
        if (!(e2 >= e1)) return {};
        const double pixelsPerDecade = length / (std::log10(hi) - std::log10(lo));
        double k = 1.0;
        Ticks t;
        for (int attempt = 0; attempt < 64; ++attempt) {
            t = {};
            for (double e = std::ceil(e1 / k - 1e-9) * k; e <= e2 && t.values.size() < kMaxTicks; e += k) {
                const double v = std::pow(10.0, e);
                t.values << v;
                t.labels << label(v);
            }
            const double available = k * pixelsPerDecade;
            const double needed = extent(t.labels);
            if (t.values.size() <= 1 || available >= needed) break;
            k = std::max(k + 1.0, std::ceil(k * needed / available));
        }
        return t;
    }

    const Chart* m_chart;
    ChartAxisId m_id;
    const AxisData* m_data;
    QCPAxis* m_axis;
    double m_usedLength = -1.0;
    QVector<QString> m_labels;
};

// ---------------------------------------------------------------------------
// The plot widget: one more layout pass when the ticks chosen for the old
// axis length do not fit the new one, so labels and pixel conversions agree
// after every single replot.

class PlotWidget : public QCustomPlot {
public:
    using QCustomPlot::QCustomPlot;
    std::function<bool()> ticksStale;
    std::function<void()> shown;

protected:
    void updateLayout() override {
        QCustomPlot::updateLayout();
        if (ticksStale && ticksStale()) QCustomPlot::updateLayout();
    }
    void resizeEvent(QResizeEvent* event) override {
        // Nothing can be drawn on an empty widget; the next real size redraws.
        if (event->size().isEmpty()) {
            setViewport(rect());
            return;
        }
        QCustomPlot::resizeEvent(event);
    }
    void showEvent(QShowEvent* event) override {
        QCustomPlot::showEvent(event);
        if (shown) shown();
    }
};

} // namespace

// ---------------------------------------------------------------------------

struct ChartSeries::Impl : SeriesData {
    SeriesPlottable* plottable = nullptr;
};

struct Chart::Impl {
    Chart* q;
    PlotWidget* plot;
    AxisData axes[kAxisCount];
    QSharedPointer<AxisTicker> tickers[kAxisCount];
    std::vector<ChartSeries*> series;
    int seriesCreated = 0;

    QCPTextElement* title = nullptr;
    QStringList titleLines;
    bool titleVisible = true;
    QCPTextElement* foot = nullptr;
    QStringList footLines;
    QCPLayoutGrid* middle = nullptr;
    QCPLayoutGrid* legendHolder = nullptr;
    bool legendVisible = true;
    LegendPosition legendPosition = LegendPosition::Right;
    bool checkBoxes = false;
    int legendWrap = -1;

    bool layoutDirty = true;
    bool legendDirty = true;
    bool dirty = true;
    bool queued = false;
    bool inReplot = false;
    bool inAfterDraw = false;
    int afterDrawChain = 0;

    explicit Impl(Chart* chart, PlotWidget* p) : q(chart), plot(p) {}

    QCPAxis* axis(ChartAxisId id) const {
        switch (id) {
        case ChartAxisId::Left:
            return plot->yAxis;
        case ChartAxisId::Bottom:
            return plot->xAxis;
        case ChartAxisId::Right:
            return plot->yAxis2;
        case ChartAxisId::Top:
            return plot->xAxis2;
        }
        return plot->xAxis;
    }

    static SeriesData& data(ChartSeries* s) { return *s->d; }
    static SeriesPlottable* plottableOf(ChartSeries* s) { return s->d->plottable; }

    bool usesAxis(ChartAxisId id) const {
        for (ChartSeries* s : series) {
            const SeriesData& sd = data(s);
            if (sd.horizontalAxis == id || sd.verticalAxis == id) return true;
        }
        return false;
    }

    bool shownAxis(ChartAxisId id) const {
        const AxisData& a = axes[int(id)];
        if (id == ChartAxisId::Left || id == ChartAxisId::Bottom) return a.visible;
        return a.visible && usesAxis(id);
    }

    /// Sets a range on the plot's axis, repairing what a plot axis cannot
    /// take: non-finite ends are ignored, reversed ends swapped and an empty
    /// range widened.
    static void applyRange(QCPAxis* ax, double lo, double hi) {
        if (!std::isfinite(lo) || !std::isfinite(hi)) return;
        if (lo > hi) std::swap(lo, hi);
        if (lo == hi) {
            const double d = lo == 0.0 ? 1.0 : std::abs(lo) * 0.1;
            lo -= d;
            hi += d;
        }
        ax->setRange(lo, hi);
    }

    void updateRange(ChartAxisId id) {
        const AxisData& a = axes[int(id)];
        QCPAxis* ax = axis(id);
        double lo = a.minimum, hi = a.maximum;
        if (a.autoMinimum || a.autoMaximum) {
            bool found = false;
            double dataLo = std::numeric_limits<double>::infinity(), dataHi = -dataLo;
            const QCP::SignDomain domain = a.logarithmic ? QCP::sdPositive : QCP::sdBoth;
            for (ChartSeries* s : series) {
                const SeriesData& sd = data(s);
                if (!sd.active) continue;
                bool f = false;
                QCPRange r;
                if (isHorizontal(id) && sd.horizontalAxis == id)
                    r = plottableOf(s)->getKeyRange(f, domain);
                else if (!isHorizontal(id) && sd.verticalAxis == id)
                    r = plottableOf(s)->getValueRange(f, domain, QCPRange());
                if (!f) continue;
                dataLo = std::min(dataLo, r.lower);
                dataHi = std::max(dataHi, r.upper);
                found = true;
            }
            if (a.autoMinimum) lo = found ? dataLo : ax->range().lower;
            if (a.autoMaximum) hi = found ? dataHi : ax->range().upper;
            if (found && a.autoMaximum && !isHorizontal(id) && hi > lo) hi += markRoom(id, hi - lo);
            if (found && a.autoMinimum != a.autoMaximum && lo > hi) {
                // One fixed end beyond all data: keep the fixed end, open the other.
                if (a.autoMinimum)
                    lo = hi - 1.0;
                else
                    hi = lo + 1.0;
            }
        }
        applyRange(ax, lo, hi);
    }

    /// Extra room at the top of an automatic vertical axis so that the marks
    /// of its highest points stay inside the plot area (judged by the plot
    /// area's height at the last layout).
    double markRoom(ChartAxisId id, double span) const {
        double pixels = 0.0;
        const QFontMetrics metrics(plot->font());
        for (ChartSeries* s : series) {
            const SeriesData& sd = data(s);
            if (!sd.active || !sd.marksVisible || sd.verticalAxis != id || sd.xs.empty()) continue;
            double p = metrics.height() + 2.0 + kMarkArrow + 2.0;
            if (sd.kind == SeriesKind::Point || (sd.pointerShown && sd.kind != SeriesKind::Bar))
                p += sd.pointerSize / 2.0;
            pixels = std::max(pixels, p);
        }
        if (pixels == 0.0) return 0.0;
        double height = plot->axisRect()->height();
        if (height < 4.0 * pixels) height = 4.0 * pixels;
        return span * pixels / (height - pixels);
    }

    void rebuildLegend() {
        legendDirty = false;
        plot->legend->clearItems();
        for (ChartSeries* s : series) {
            if (!data(s).showInLegend) continue;
            plot->legend->addItem(new LegendEntry(plot->legend, s, plottableOf(s), &checkBoxes));
        }
        layoutDirty = true;
    }

    static void takeOut(QCPLayoutElement* e) {
        if (e && e->layout()) e->layout()->take(e);
    }

    /// Title, legend (top), plot area with the legend left or right, legend
    /// (bottom), foot lines; an element without content takes no row.
    void rebuildLayout() {
        layoutDirty = false;
        QCPLayoutGrid* main = plot->plotLayout();
        QCPAxisRect* rect = plot->axisRect();
        takeOut(title);
        takeOut(foot);
        takeOut(rect);
        takeOut(plot->legend);
        takeOut(middle);
        takeOut(legendHolder);
        delete legendHolder; // also deletes its spacers
        legendHolder = nullptr;
        main->simplify();
        middle->simplify();

        const bool legendShown = legendVisible && plot->legend->itemCount() > 0;
        plot->legend->setVisible(legendShown);
        if (legendShown) {
            legendHolder = new QCPLayoutGrid;
            legendHolder->setMargins(QMargins(4, 4, 4, 4));
        }

        title->setVisible(false);
        foot->setVisible(false);
        int row = 0;
        const QString titleText = titleLines.join(QLatin1Char('\n'));
        if (titleVisible && !titleLines.isEmpty()) {
            title->setText(titleText.isEmpty() ? QStringLiteral(" ") : titleText);
            title->setVisible(true);
            main->addElement(row++, 0, title);
        }
        if (legendShown && legendPosition == LegendPosition::Top) main->addElement(row++, 0, legendHolder);
        if (legendShown && legendPosition == LegendPosition::Left) {
            middle->addElement(0, 0, legendHolder);
            middle->addElement(0, 1, rect);
            middle->setColumnStretchFactor(0, 0.001);
            middle->setColumnStretchFactor(1, 1.0);
        } else if (legendShown && legendPosition == LegendPosition::Right) {
            middle->addElement(0, 0, rect);
            middle->addElement(0, 1, legendHolder);
            middle->setColumnStretchFactor(0, 1.0);
            middle->setColumnStretchFactor(1, 0.001);
        } else {
            middle->addElement(0, 0, rect);
        }
        main->addElement(row++, 0, middle);
        if (legendShown && legendPosition == LegendPosition::Bottom) main->addElement(row++, 0, legendHolder);
        if (!footLines.isEmpty()) {
            const QString footText = footLines.join(QLatin1Char('\n'));
            foot->setText(footText.isEmpty() ? QStringLiteral(" ") : footText);
            foot->setVisible(true);
            main->addElement(row++, 0, foot);
        }
        for (int r = 0; r < main->rowCount(); ++r)
            main->setRowStretchFactor(r, main->element(r, 0) == middle ? 1.0 : 0.001);

        // Filled once it belongs to the plot, so that its elements know the plot.
        if (legendShown) {
            const bool vertical = legendPosition == LegendPosition::Left || legendPosition == LegendPosition::Right;
            plot->legend->setFillOrder(vertical ? QCPLayoutGrid::foRowsFirst : QCPLayoutGrid::foColumnsFirst, true);
            // Plain elements as spacers: an empty grid could not grow at all.
            if (vertical) {
                legendHolder->addElement(0, 0, plot->legend);
                legendHolder->addElement(1, 0, new QCPLayoutElement(plot));
                legendHolder->setRowStretchFactor(0, 0.001);
            } else {
                legendHolder->addElement(0, 0, new QCPLayoutElement(plot));
                legendHolder->addElement(0, 1, plot->legend);
                legendHolder->addElement(0, 2, new QCPLayoutElement(plot));
                legendHolder->setColumnStretchFactor(1, 0.001);
            }
            legendWrap = -1;
        }
    }

    /// A legend above or below the plot fills rows of as many entries as fit
    /// the chart's width.
    void wrapLegend() {
        QCPLegend* legend = plot->legend;
        if (!legend->visible()) return;
        int wrap = 0;
        if (legendPosition == LegendPosition::Top || legendPosition == LegendPosition::Bottom) {
            int widest = 1;
            for (int i = 0; i < legend->itemCount(); ++i)
                widest = std::max(widest, legend->item(i)->minimumOuterSizeHint().width());
            const QMargins m = legend->margins();
            const int available = plot->viewport().width() - m.left() - m.right() - 16;
            wrap = std::max(1, (available + legend->columnSpacing()) / (widest + legend->columnSpacing()));
            if (wrap >= legend->itemCount()) wrap = 0;
        }
        if (wrap == legendWrap) return;
        legendWrap = wrap;
        legend->setWrap(wrap);
        legend->setFillOrder(legend->fillOrder(), true);
    }

    /// Runs before every replot, whoever asked for it.
    void prepare() {
        dirty = false;
        inReplot = true;
        if (legendDirty) rebuildLegend();
        if (layoutDirty) rebuildLayout();
        wrapLegend();
        for (int i = 0; i < kAxisCount; ++i) {
            const ChartAxisId id = ChartAxisId(i);
            axis(id)->setVisible(shownAxis(id));
            updateRange(id);
        }
    }

    void finish() {
        inAfterDraw = true;
        if (q->onAfterDraw) q->onAfterDraw();
        inAfterDraw = false;
        inReplot = false;
    }

    bool ticksStale() const {
        for (int i = 0; i < kAxisCount; ++i)
            if (shownAxis(ChartAxisId(i)) && tickers[i]->stale()) return true;
        return false;
    }

    void ensureDrawn() {
        if (dirty && !inReplot) q->replotNow();
    }
};

// ---------------------------------------------------------------------------
// ChartAxis

void ChartAxis::setRange(double minimum, double maximum) {
    auto& a = m_chart->d->axes[int(m_id)];
    a.minimum = minimum;
    a.maximum = maximum;
    a.autoMinimum = a.autoMaximum = false;
    Chart::Impl::applyRange(m_chart->d->axis(m_id), minimum, maximum);
    m_chart->scheduleReplot();
}

void ChartAxis::setMinimum(double minimum) {
    auto& a = m_chart->d->axes[int(m_id)];
    a.minimum = minimum;
    a.autoMinimum = false;
    if (!a.autoMaximum) Chart::Impl::applyRange(m_chart->d->axis(m_id), a.minimum, a.maximum);
    m_chart->scheduleReplot();
}

void ChartAxis::setMaximum(double maximum) {
    auto& a = m_chart->d->axes[int(m_id)];
    a.maximum = maximum;
    a.autoMaximum = false;
    if (!a.autoMinimum) Chart::Impl::applyRange(m_chart->d->axis(m_id), a.minimum, a.maximum);
    m_chart->scheduleReplot();
}

double ChartAxis::minimum() const {
    const auto& a = m_chart->d->axes[int(m_id)];
    if (!a.autoMinimum) return a.minimum;
    m_chart->d->updateRange(m_id);
    return m_chart->d->axis(m_id)->range().lower;
}

double ChartAxis::maximum() const {
    const auto& a = m_chart->d->axes[int(m_id)];
    if (!a.autoMaximum) return a.maximum;
    m_chart->d->updateRange(m_id);
    return m_chart->d->axis(m_id)->range().upper;
}

void ChartAxis::setAutomatic(bool on) {
    auto& a = m_chart->d->axes[int(m_id)];
    if (!on && a.autoMinimum && a.autoMaximum) {
        const QCPRange r = m_chart->d->axis(m_id)->range();
        a.minimum = r.lower;
        a.maximum = r.upper;
    }
    a.autoMinimum = a.autoMaximum = on;
    m_chart->scheduleReplot();
}

bool ChartAxis::automatic() const {
    const auto& a = m_chart->d->axes[int(m_id)];
    return a.autoMinimum && a.autoMaximum;
}

void ChartAxis::setIncrement(double increment) {
    m_chart->d->axes[int(m_id)].increment = increment;
    m_chart->scheduleReplot();
}

double ChartAxis::increment() const { return m_chart->d->axes[int(m_id)].increment; }

void ChartAxis::setVisible(bool on) {
    m_chart->d->axes[int(m_id)].visible = on;
    m_chart->scheduleReplot();
}

bool ChartAxis::visible() const { return m_chart->d->axes[int(m_id)].visible; }

void ChartAxis::setInverted(bool on) {
    m_chart->d->axis(m_id)->setRangeReversed(on);
    m_chart->scheduleReplot();
}

void ChartAxis::setLogarithmic(bool on) {
    m_chart->d->axes[int(m_id)].logarithmic = on;
    m_chart->d->axis(m_id)->setScaleType(on ? QCPAxis::stLogarithmic : QCPAxis::stLinear);
    m_chart->scheduleReplot();
}

void ChartAxis::setGridVisible(bool on) {
    m_chart->d->axis(m_id)->grid()->setVisible(on);
    m_chart->scheduleReplot();
}

void ChartAxis::setTitle(const QString& text) {
    m_chart->d->axis(m_id)->setLabel(text);
    m_chart->scheduleReplot();
}

QString ChartAxis::title() const { return m_chart->d->axis(m_id)->label(); }

void ChartAxis::setTitleFont(const QFont& font) {
    m_chart->d->axis(m_id)->setLabelFont(font);
    m_chart->scheduleReplot();
}

void ChartAxis::setTitleColor(const QColor& color) {
    m_chart->d->axis(m_id)->setLabelColor(color);
    m_chart->scheduleReplot();
}

void ChartAxis::setLabelFont(const QFont& font) {
    m_chart->d->axis(m_id)->setTickLabelFont(font);
    m_chart->scheduleReplot();
}

void ChartAxis::setLabelColor(const QColor& color) {
    m_chart->d->axis(m_id)->setTickLabelColor(color);
    m_chart->scheduleReplot();
}

void ChartAxis::setValueFormat(const QString& pattern) {
    m_chart->d->axes[int(m_id)].format = pattern;
    m_chart->scheduleReplot();
}

QString ChartAxis::valueFormat() const { return m_chart->d->axes[int(m_id)].format; }

QStringList ChartAxis::labelTexts() const {
    m_chart->d->ensureDrawn();
    if (!m_chart->d->shownAxis(m_id)) return {};
    return m_chart->d->tickers[int(m_id)]->labels();
}

double ChartAxis::valueToPixel(double value) const {
    m_chart->d->ensureDrawn();
    const QCPAxis* ax = m_chart->d->axis(m_id);
    const QPoint origin = m_chart->m_plot->pos();
    return ax->coordToPixel(value) + (isHorizontal(m_id) ? origin.x() : origin.y());
}

double ChartAxis::pixelToValue(double pixel) const {
    m_chart->d->ensureDrawn();
    const QCPAxis* ax = m_chart->d->axis(m_id);
    const QPoint origin = m_chart->m_plot->pos();
    return ax->pixelToCoord(pixel - (isHorizontal(m_id) ? origin.x() : origin.y()));
}

// ---------------------------------------------------------------------------
// ChartSeries

ChartSeries::ChartSeries(Chart* chart, SeriesKind kind) : m_chart(chart), m_kind(kind), d(std::make_unique<Impl>()) {
    d->kind = kind;
    d->color = paletteColor(chart->d->seriesCreated++);
    if (kind == SeriesKind::Point) d->pointerShown = true;
    QCustomPlot* plot = chart->m_plot;
    d->plottable = new SeriesPlottable(plot->xAxis, plot->yAxis, this, d.get());
    d->plottable->setAntialiased(kind == SeriesKind::Line);
}

ChartSeries::~ChartSeries() {
    if (d->plottable) m_chart->m_plot->removePlottable(d->plottable);
}

void ChartSeries::clear() {
    d->xs.clear();
    d->ys.clear();
    d->colors.clear();
    d->marks.clear();
    d->autoBarWidth = -1.0;
    m_chart->scheduleReplot();
}

void ChartSeries::addXY(double x, double y, const QColor& color, const QString& markText) {
    const size_t n = d->xs.size();
    d->xs.push_back(x);
    d->ys.push_back(y);
    if (color.isValid() || !d->colors.empty()) {
        d->colors.resize(n);
        d->colors.push_back(color);
    }
    if (!markText.isEmpty() || !d->marks.empty()) {
        d->marks.resize(n);
        d->marks.push_back(markText);
    }
    d->autoBarWidth = -1.0;
    m_chart->scheduleReplot();
}

void ChartSeries::addPoints(const std::vector<double>& xs, const std::vector<double>& ys) {
    const size_t n = std::min(xs.size(), ys.size());
    d->xs.insert(d->xs.end(), xs.begin(), xs.begin() + std::ptrdiff_t(n));
    d->ys.insert(d->ys.end(), ys.begin(), ys.begin() + std::ptrdiff_t(n));
    if (!d->colors.empty()) d->colors.resize(d->xs.size());
    if (!d->marks.empty()) d->marks.resize(d->xs.size());
    d->autoBarWidth = -1.0;
    m_chart->scheduleReplot();
}

int ChartSeries::count() const { return int(d->xs.size()); }

double ChartSeries::x(int index) const {
    return index >= 0 && size_t(index) < d->xs.size() ? d->xs[size_t(index)] : kNaN;
}

double ChartSeries::y(int index) const {
    return index >= 0 && size_t(index) < d->ys.size() ? d->ys[size_t(index)] : kNaN;
}

void ChartSeries::setTitle(const QString& text) {
    d->title = text;
    m_chart->d->layoutDirty = true;
    m_chart->scheduleReplot();
}

QString ChartSeries::title() const { return d->title; }

void ChartSeries::setShowInLegend(bool on) {
    d->showInLegend = on;
    m_chart->d->legendDirty = true;
    m_chart->scheduleReplot();
}

bool ChartSeries::showInLegend() const { return d->showInLegend; }

void ChartSeries::setActive(bool on) {
    d->active = on;
    d->plottable->setVisible(on);
    m_chart->scheduleReplot();
}

bool ChartSeries::active() const { return d->active; }

void ChartSeries::setColor(const QColor& color) {
    d->color = color;
    m_chart->scheduleReplot();
}

QColor ChartSeries::color() const { return d->color; }

void ChartSeries::setPenStyle(Qt::PenStyle style) {
    d->penStyle = style;
    m_chart->scheduleReplot();
}

void ChartSeries::setLineWidth(double width) {
    d->lineWidth = std::isfinite(width) && width >= 0.0 ? width : 1.0;
    m_chart->scheduleReplot();
}

void ChartSeries::setStairs(bool on) {
    d->stairs = on;
    m_chart->scheduleReplot();
}

void ChartSeries::setPointer(PointerStyle style, double size) {
    d->pointer = style;
    d->pointerSize = std::isfinite(size) && size > 0.0 ? std::min(size, 200.0) : 6.0;
    d->pointerShown = style != PointerStyle::None;
    m_chart->scheduleReplot();
}

void ChartSeries::setBarWidth(double width) {
    d->barWidth = width;
    m_chart->scheduleReplot();
}

void ChartSeries::setBarOutlineColor(const QColor& color) {
    d->barOutline = color;
    m_chart->scheduleReplot();
}

void ChartSeries::setMarksVisible(bool on) {
    d->marksVisible = on;
    m_chart->scheduleReplot();
}

bool ChartSeries::marksVisible() const { return d->marksVisible; }

QString ChartSeries::markText(int index) const {
    if (index < 0 || size_t(index) >= d->xs.size()) return {};
    const size_t i = size_t(index);
    QString text = i < d->marks.size() && !d->marks[i].isEmpty() ? d->marks[i] : num::shortest(d->ys[i]);
    if (m_chart->onGetMarkText) text = m_chart->onGetMarkText(const_cast<ChartSeries*>(this), index, text);
    return text;
}

void ChartSeries::setVerticalAxis(ChartAxisId axis) {
    if (axis != ChartAxisId::Left && axis != ChartAxisId::Right) return;
    d->verticalAxis = axis;
    d->plottable->setValueAxis(m_chart->d->axis(axis));
    m_chart->scheduleReplot();
}

void ChartSeries::setHorizontalAxis(ChartAxisId axis) {
    if (axis != ChartAxisId::Bottom && axis != ChartAxisId::Top) return;
    d->horizontalAxis = axis;
    d->plottable->setKeyAxis(m_chart->d->axis(axis));
    m_chart->scheduleReplot();
}

// ---------------------------------------------------------------------------
// Chart

Chart::Chart(QWidget* parent) : QWidget(parent) {
    auto* plot = new PlotWidget(this);
    m_plot = plot;
    d = std::make_unique<Impl>(this, plot);
    plot->setGeometry(rect());
    plot->setAutoAddPlottableToLegend(false);
    plot->setInteractions(QCP::Interactions());

    for (int i = 0; i < kAxisCount; ++i) {
        const ChartAxisId id = ChartAxisId(i);
        QCPAxis* ax = d->axis(id);
        d->tickers[i] = QSharedPointer<AxisTicker>::create(this, id, &d->axes[i], ax);
        ax->setTicker(d->tickers[i]);
        ax->setSubTicks(false);
        ax->setNumberFormat(QStringLiteral("g")); // labels exactly as formatted, no "·10ⁿ" rewriting
        ax->setRange(0.0, 10.0);
        ax->grid()->setVisible(id == ChartAxisId::Left || id == ChartAxisId::Bottom);
    }

    d->title = new QCPTextElement(plot);
    d->foot = new QCPTextElement(plot);
    QFont titleFont = font();
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.2);
    d->title->setFont(titleFont);
    d->foot->setFont(font());
    d->middle = new QCPLayoutGrid;
    plot->plotLayout()->addElement(1, 0, d->middle);

    plot->legend->setIconSize(24, 12);
    plot->legend->setRowSpacing(2);
    plot->legend->setColumnSpacing(12);
    plot->axisRect()->insetLayout()->take(plot->legend);

    connect(plot, &QCustomPlot::beforeReplot, this, [this] { d->prepare(); });
    connect(plot, &QCustomPlot::afterReplot, this, [this] { d->finish(); });
    connect(plot, &QCustomPlot::legendClick, this, [this](QCPLegend*, QCPAbstractLegendItem* item, QMouseEvent* event) {
        auto* entry = dynamic_cast<LegendEntry*>(item);
        if (!entry || event->button() != Qt::LeftButton) return;
        ChartSeries* s = entry->series();
        if (d->checkBoxes) s->setActive(!s->active());
        if (onLegendClick) onLegendClick(s);
    });
    plot->ticksStale = [this] { return d->ticksStale(); };
    plot->shown = [this] {
        if (d->dirty) scheduleReplot();
    };
    scheduleReplot();
}

Chart::~Chart() {
    m_plot->disconnect(this);
    m_plot->legend->clearItems();
    for (ChartSeries* s : d->series)
        delete s;
    d->series.clear();
    if (!m_plot->legend->layout()) delete m_plot->legend; // a hidden legend belongs to no layout
    delete m_plot;
    m_plot = nullptr;
}

ChartAxis& Chart::axis(ChartAxisId id) {
    switch (id) {
    case ChartAxisId::Left:
        return m_left;
    case ChartAxisId::Bottom:
        return m_bottom;
    case ChartAxisId::Right:
        return m_right;
    case ChartAxisId::Top:
        return m_top;
    }
    return m_left;
}

ChartSeries* Chart::addSeries(SeriesKind kind, const QString& title) {
    auto* s = new ChartSeries(this, kind);
    s->d->title = title;
    d->series.push_back(s);
    d->legendDirty = true;
    scheduleReplot();
    return s;
}

void Chart::removeSeries(ChartSeries* series) {
    auto it = std::find(d->series.begin(), d->series.end(), series);
    if (it == d->series.end()) return;
    d->series.erase(it);
    m_plot->legend->clearItems();
    d->legendDirty = true;
    delete series;
    scheduleReplot();
}

int Chart::seriesCount() const { return int(d->series.size()); }

ChartSeries* Chart::series(int index) const {
    return index >= 0 && size_t(index) < d->series.size() ? d->series[size_t(index)] : nullptr;
}

void Chart::setTitleLines(const QStringList& lines) {
    d->titleLines = lines;
    d->layoutDirty = true;
    scheduleReplot();
}

namespace {
// Sets line `index` of a title or foot, growing the list as needed.
bool setLineAt(QStringList& lines, int index, const QString& text) {
    if (index < 0 || index > 1000) return false;
    while (lines.size() <= index) lines << QString();
    lines[index] = text;
    return true;
}
} // namespace

void Chart::setTitleLine(int index, const QString& text) {
    if (!setLineAt(d->titleLines, index, text)) return;
    d->layoutDirty = true;
    scheduleReplot();
}

QStringList Chart::titleLines() const { return d->titleLines; }

void Chart::setTitleFont(const QFont& font) {
    d->title->setFont(font);
    scheduleReplot();
}

void Chart::setTitleColor(const QColor& color) {
    d->title->setTextColor(color);
    scheduleReplot();
}

void Chart::setTitleVisible(bool on) {
    d->titleVisible = on;
    d->layoutDirty = true;
    scheduleReplot();
}

void Chart::setFootLines(const QStringList& lines) {
    d->footLines = lines;
    d->layoutDirty = true;
    scheduleReplot();
}

void Chart::setFootLine(int index, const QString& text) {
    if (!setLineAt(d->footLines, index, text)) return;
    d->layoutDirty = true;
    scheduleReplot();
}

QStringList Chart::footLines() const { return d->footLines; }

void Chart::setFootFont(const QFont& font) {
    d->foot->setFont(font);
    scheduleReplot();
}

void Chart::setFootColor(const QColor& color) {
    d->foot->setTextColor(color);
    scheduleReplot();
}

void Chart::setLegendVisible(bool on) {
    d->legendVisible = on;
    d->layoutDirty = true;
    scheduleReplot();
}

bool Chart::legendVisible() const { return d->legendVisible; }

void Chart::setLegendPosition(LegendPosition position) {
    d->legendPosition = position;
    d->layoutDirty = true;
    scheduleReplot();
}

void Chart::setLegendCheckBoxes(bool on) {
    d->checkBoxes = on;
    scheduleReplot();
}

void Chart::setLegendFont(const QFont& font) {
    m_plot->legend->setFont(font);
    for (int i = 0; i < m_plot->legend->itemCount(); ++i)
        m_plot->legend->item(i)->setFont(font);
    scheduleReplot();
}

void Chart::setBackgroundColor(const QColor& color) {
    m_plot->setBackground(QBrush(color));
    // The margins show the chart's own background.
    QPalette pal = palette();
    pal.setColor(QPalette::Window, color);
    setPalette(pal);
    setAutoFillBackground(true);
    scheduleReplot();
}

void Chart::setMargins(const QMargins& margins) {
    m_margins = margins;
    m_plot->setGeometry(rect().marginsRemoved(m_margins));
    scheduleReplot();
}

void Chart::replotNow() {
    if (d->inReplot) {
        scheduleReplot();
        return;
    }
    const QRect area = rect().marginsRemoved(m_margins);
    if (m_plot->geometry() != area) m_plot->setGeometry(area);
    if (m_plot->rect().isEmpty()) return; // stays dirty until it has a size
    m_plot->setViewport(m_plot->rect());
    m_plot->replot(QCustomPlot::rpQueuedRefresh);
}

void Chart::scheduleReplot() {
    if (d->inAfterDraw) {
        if (++d->afterDrawChain > 2) return; // a drawing handler that changes the chart every time
    } else if (!d->inReplot) {
        d->afterDrawChain = 0;
    }
    d->dirty = true;
    if (d->queued) return;
    d->queued = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            d->queued = false;
            if (d->dirty && isVisible()) replotNow();
        },
        Qt::QueuedConnection);
}

QRect Chart::plotRect() const {
    d->ensureDrawn();
    return m_plot->axisRect()->rect().translated(m_plot->pos());
}

void Chart::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    m_plot->setGeometry(rect().marginsRemoved(m_margins));
}
