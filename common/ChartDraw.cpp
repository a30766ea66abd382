// Painting a series: lines joined in insertion order with gaps at
// non-finite points (a line of many points is reduced per pixel column while
// it is drawn), pointers and bars with per-point colours, and the series'
// legend icon. Marks are drawn above all series (ChartMarks.cpp).
#include "common/ChartPrivate.h"

#include <QHash>
#include <QPixmap>
#include <algorithm>

namespace chart_internal {

namespace {

/// A line is reduced per pixel column once it has more points than this per
/// column of the plot.
constexpr double kPointsPerColumn = 4.0;

// PointerStyle::None, and anything not listed, maps to ssNone.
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
    // Every point of a–b is a + t·(b − a) with t in [0, 1]. Each edge test narrows t0 (where the
    // segment enters) or t1 (where it leaves), and a segment parallel to an edge and outside it
    // fails. Example: a (−10, 5), b (10, 5) against x 0–20 gives t0 0.5, so a becomes (0, 5).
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
    // Both ends are computed from the saved x0, y0, dx and dy, so setting b first does not shift
    // a. An end whose t stayed at 0 or 1 is left untouched.
    if (t1 < 1.0) b = QPointF(x0 + t1 * dx, y0 + t1 * dy);
    if (t0 > 0.0) a = QPointF(x0 + t0 * dx, y0 + t0 * dy);
    return true;
}

/// Draws one series: lines joined in insertion order with gaps at
/// non-finite points, pointers and bars with per-point colours, and marks.
class SeriesPlottable : public QCPAbstractPlottable {
public:
    // Only a pointer to the series data is kept, so changes to the points show at the next draw
    // without a new plottable.
    SeriesPlottable(QCPAxis* keyAxis, QCPAxis* valueAxis, const SeriesData* data)
        : QCPAbstractPlottable(keyAxis, valueAxis), m_data(data) {
        setSelectable(QCP::stNone);
    }

    // Never selectable: a hit test of −1 means no point ever hits this plottable.
    double selectTest(const QPointF&, bool, QVariant*) const override { return -1.0; }

    // Key range for automatic scaling. Bars add half their width on each side, so bar 3 of width 1
    // spans 2.5 to 3.5. Non-finite points, and ends outside the requested sign domain for
    // logarithmic axes, are skipped.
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
        // A default-constructed key range means every key counts.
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
            // A bar's value range always reaches down or up to 0, its base. Example: y 5 gives 0
            // to 5. In the positive sign domain that 0 is dropped.
            if (s.kind == SeriesKind::Bar) take(0.0);
        }
        return foundRange ? QCPRange(lower, upper) : QCPRange();
    }

    void paintLegendIcon(QCPPainter* painter, const QRectF& rect) const { drawLegendIcon(painter, rect); }

protected:
    // Without points or axes nothing is drawn. Pointers of a line series are drawn after its line,
    // so they lie on top.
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
    }

    // A bar icon is the rect narrowed by 20 % on each side. The line width and pointer size are
    // capped at the icon's height, and the pointer gets the same contrasting outline as the
    // plotted points.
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
            painter->setPen(QPen(outlineFor(s.color, background())));
            painter->setBrush(s.color);
            QCPScatterStyle(shapeOf(s.pointer), std::min(s.pointerSize, rect.height())).drawShape(painter, centre);
        }
    }

private:
    // A parent plot that is not a PlotWidget counts as white.
    QColor background() const {
        const auto* plot = dynamic_cast<const PlotWidget*>(parentPlot());
        return plot ? plot->backgroundColor() : QColor(Qt::white);
    }

    QPen linePen(double width) const {
        QPen pen(m_data->color, width, m_data->penStyle);
        pen.setCapStyle(Qt::FlatCap);
        pen.setJoinStyle(Qt::BevelJoin);
        return pen;
    }

    QPointF toPixel(double x, double y) const {
        return QPointF(keyAxis()->coordToPixel(x), valueAxis()->coordToPixel(y));
    }

    // Segments are clipped to the plot rect grown by the line width plus 2 pixels, so a cut end
    // lies outside the visible plot area. Connected segments are gathered into one polyline per
    // run.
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
            // A segment that does not start where the run ended, after a gap or a clip, closes the
            // run and starts a new one.
            if (run.isEmpty() || run.last() != a) {
                flush();
                run << a;
            }
            run << b;
            // A clipped end means the line has left the box, so the run closes there.
            if (b != end) flush();
        };

        // The clip width, at least 1 pixel, is the column count that the reduction uses.
        forEachSegment(s, keyAxis(), valueAxis(), std::max(1, clipRect().width()), segment);
        flush();
    }

    // The box is grown by the pointer size, so pointers whose centres lie just outside the plot
    // still show their visible part.
    void drawPointers(QCPPainter* painter) const {
        const SeriesData& s = *m_data;
        if (s.pointer == PointerStyle::None) return;
        const double margin = s.pointerSize;
        const QRect area = clipRect();
        const QRectF box = QRectF(area).adjusted(-margin, -margin, margin, margin);
        const QCPScatterStyle style(shapeOf(s.pointer), s.pointerSize);
        applyScattersAntialiasingHint(painter);

        // Vector output such as PDF or SVG draws each pointer as a shape, because bitmap stamps
        // would be rasterised there.
        if (painter->modes().testFlag(QCPPainter::pmVectorized)) {
            for (size_t i = 0; i < s.xs.size(); ++i) {
                if (!finitePoint(s.xs[i], s.ys[i])) continue;
                const QPointF p = toPixel(s.xs[i], s.ys[i]);
                if (!drawablePixel(p) || !box.contains(p)) continue;
                painter->setPen(QPen(outlineFor(s.pointColor(i), background())));
                painter->setBrush(s.pointColor(i));
                style.drawShape(painter, p);
            }
            return;
        }

        // On screen: one pre-drawn stamp per colour, and a point is stamped
        // only once per pixel and colour; tens of thousands of points would
        // otherwise take far too long.
        const double ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
        // A stamp is the pointer size plus 3 pixels for its outline, in device pixels. Example:
        // size 6 at ratio 2 gives 18 device pixels, and an offset of 4.5 logical pixels to centre
        // it.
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
            p.setPen(QPen(outlineFor(c, background())));
            p.setBrush(c);
            style.drawShape(&p, half, half);
            p.end();
            return *stamps.insert(c.rgba(), stamp);
        };
        // One cell per logical pixel of the box, plus 2 of slack, holding the key of the last
        // colour stamped there. Only that last colour is remembered, so points of alternating
        // colours on one pixel are each stamped again.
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

    // Antialiasing is off so bar edges fall on whole pixels. Bars are cut to the plot rect grown
    // by 2 pixels, and the brush changes only when the colour does.
    void drawBars(QCPPainter* painter) const {
        const SeriesData& s = *m_data;
        const QRectF box = QRectF(clipRect()).adjusted(-2, -2, 2, 2);
        painter->setAntialiasing(false);
        painter->setPen(s.barOutline.isValid() ? QPen(s.barOutline) : QPen(Qt::NoPen));
        QColor current;
        for (size_t i = 0; i < s.xs.size(); ++i) {
            const std::optional<QRectF> pixels = barPixels(s, keyAxis(), valueAxis(), i);
            if (!pixels) continue;
            const QRectF bar = pixels->intersected(box);
            // Only a bar left with neither width nor height is skipped. A bar of value 0 keeps its
            // width and is drawn as a flat line.
            if (bar.isEmpty() && !(bar.width() > 0.0 || bar.height() > 0.0)) continue;
            const QColor c = s.pointColor(i);
            // The i == 0 test sets the brush for bar 0 even when its colour compares equal to the
            // default-constructed current.
            if (c != current || i == 0) {
                painter->setBrush(c);
                current = c;
            }
            painter->drawRect(bar);
        }
    }

    const SeriesData* m_data;
};

} // namespace

namespace {
// Each sRGB channel is linearised and the three are weighted, green the most. The result runs from
// 0 for black to 1 for white.
double relativeLuminance(const QColor& c) {
    auto channel = [](double v) { return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}

/// Contrast an outline needs to show on its background (the usual minimum
/// for graphical objects).
constexpr double kOutlineContrast = 3.0;
} // namespace

// The ratio runs from 1 (equal luminance) to 21: white against black gives (1 + 0.05) / (0 + 0.05)
// = 21.
double contrastRatio(const QColor& a, const QColor& b) {
    const double la = relativeLuminance(a), lb = relativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor outlineFor(const QColor& fill, const QColor& background) {
    // Mixed step by step towards black (on a dark background, white), so the
    // outline keeps the fill's hue.
    const double target = relativeLuminance(background) > 0.18 ? 0.0 : 1.0;
    double r = fill.redF(), g = fill.greenF(), b = fill.blueF();
    QColor outline = QColor::fromRgbF(float(r), float(g), float(b));
    // Each step closes 15 % of the remaining distance to the target, for at most 32 steps. A fill
    // that already has a contrast of 3 is returned as it is.
    for (int step = 0; step < 32 && contrastRatio(outline, background) < kOutlineContrast; ++step) {
        r += (target - r) * 0.15;
        g += (target - g) * 0.15;
        b += (target - b) * 0.15;
        outline = QColor::fromRgbF(float(r), float(g), float(b));
    }
    return outline;
}

// The reduced line covers the same pixels as the full one, at a cost bounded
// by the plot's width instead of the number of points. The stored points
// stay complete.
std::vector<QPointF> linePixels(const SeriesData& s, const QCPAxis* keyAxis, const QCPAxis* valueAxis,
                                int columnCount) {
    // A point that is non-finite, or whose pixel cannot be drawn, becomes a NaN pixel, which marks
    // a gap in the path.
    const size_t n = s.xs.size();
    auto pixelAt = [&](size_t i) {
        const QPointF p = finitePoint(s.xs[i], s.ys[i])
                              ? QPointF(keyAxis->coordToPixel(s.xs[i]), valueAxis->coordToPixel(s.ys[i]))
                              : QPointF(kNaN, kNaN);
        return drawablePixel(p) ? p : QPointF(kNaN, kNaN);
    };
    std::vector<QPointF> path;
    const double columns = std::max(1, columnCount);
    // Stairs, and lines of at most 4 points per column, keep every point. Example: 800 columns
    // keep up to 3200 points whole, while 100 000 are reduced.
    if (s.stairs || double(n) <= kPointsPerColumn * columns) {
        path.reserve(n);
        for (size_t i = 0; i < n; ++i)
            path.push_back(pixelAt(i));
        return path;
    }
    path.reserve(size_t(4.0 * columns) + 16);
    // The run of points in the current column: first, highest and lowest
    // on screen (smallest and largest pixel y), last.
    QPointF first, top, bottom, last;
    size_t topAt = 0, bottomAt = 0, count = 0;
    double column = kNaN;
    // A run yields at most four points: first, then the highest and lowest in the order they
    // occurred, then last. The column's full vertical reach and its joins to neighbouring columns
    // are kept; extremes equal to first or last are not repeated.
    auto emitRun = [&] {
        if (count == 0) return;
        path.push_back(first);
        if (count > 2) {
            const bool topFirst = topAt <= bottomAt;
            for (const QPointF& q : {topFirst ? top : bottom, topFirst ? bottom : top})
                if (q != first && q != last) path.push_back(q);
        }
        if (count > 1) path.push_back(last);
        count = 0;
    };
    for (size_t i = 0; i < n; ++i) {
        const QPointF p = pixelAt(i);
        // A gap closes the current run and resets the column, so the next drawable point starts a
        // fresh run.
        if (!drawablePixel(p)) {
            emitRun();
            path.push_back(p);
            column = kNaN;
            continue;
        }
        // Only consecutive points in one pixel column share a run, so a line that comes back into
        // a column later starts a new one.
        const double c = std::floor(p.x());
        if (count > 0 && c != column) emitRun();
        if (count == 0) {
            column = c;
            first = top = bottom = p;
            topAt = bottomAt = i;
        }
        if (p.y() < top.y()) {
            top = p;
            topAt = i;
        }
        if (p.y() > bottom.y()) {
            bottom = p;
            bottomAt = i;
        }
        last = p;
        ++count;
    }
    emitRun();
    return path;
}

// The bar spans from value 0 to y, and from x − half to x + half. Normalising gives it a positive
// size for negative values or reversed axes. A non-finite point or an undrawable corner yields no
// bar.
std::optional<QRectF> barPixels(const SeriesData& s, const QCPAxis* keyAxis, const QCPAxis* valueAxis, size_t i) {
    if (!finitePoint(s.xs[i], s.ys[i])) return std::nullopt;
    const double half = s.effectiveBarWidth() / 2.0;
    const QPointF a(keyAxis->coordToPixel(s.xs[i] - half), valueAxis->coordToPixel(0.0));
    const QPointF b(keyAxis->coordToPixel(s.xs[i] + half), valueAxis->coordToPixel(s.ys[i]));
    if (!drawablePixel(a) || !drawablePixel(b)) return std::nullopt;
    return QRectF(a, b).normalized();
}

// The plottable's constructor registers it with its axes' plot, which then owns it.
QCPAbstractPlottable* createSeriesPlottable(QCPAxis* keyAxis, QCPAxis* valueAxis, const SeriesData* data) {
    return new SeriesPlottable(keyAxis, valueAxis, data);
}

void paintSeriesLegendIcon(const QCPAbstractPlottable* plottable, QCPPainter* painter, const QRectF& rect) {
    // The static_cast holds only for plottables made by createSeriesPlottable.
    static_cast<const SeriesPlottable*>(plottable)->paintLegendIcon(painter, rect);
}

} // namespace chart_internal
