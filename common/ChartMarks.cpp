// Marks: the text above each point or bar (below a negative bar) of the
// series that show them. They are placed for the whole chart at once and
// drawn above every series, each whole inside the plot area and off its
// axis lines and ticks, over no other mark and no data point but its own. A
// point's mark stands just above or below its point, slid sideways at most
// as far as it still spans it, and keeps every other point farther away
// than its own, so that which point it names is never a guess; a bar's count
// stands above its bar and moves clear of another series' lines and bars
// (up, or sideways while it still spans the bar) when a short move does. A
// mark that finds no such place is left out: a zoom or a larger chart brings
// it back.
#include "common/ChartPrivate.h"

#include <QFontMetricsF>
#include <algorithm>
#include <optional>

using namespace chart_internal;

namespace {

/// Pixels kept free between a mark and a line it moves away from.
constexpr double kLineClearance = 2.0;
/// A mark moves at most this many of its own heights to clear a line.
constexpr double kMaxShift = 2.0;
/// Side in pixels of the cells that index the placed marks.
constexpr double kCellSide = 32.0;

/// The pixels a series' drawn lines or bars cover, per pixel column of the
/// plot area: the smallest and the largest pixel y of them in that column.
class DataCover {
public:
    DataCover(const ChartSeries* series, int left, int columns)
        : m_series(series), m_left(left), m_top(size_t(std::max(columns, 0)), kNone),
          m_bottom(size_t(std::max(columns, 0)), -kNone) {}

    const ChartSeries* series() const { return m_series; }

    void addSegment(const QPointF& a, const QPointF& b, double halfWidth) {
        const double x0 = std::min(a.x(), b.x()), x1 = std::max(a.x(), b.x());
        const double first = std::max(std::floor(x0), double(m_left));
        const double last = std::min(std::floor(x1), double(m_left) + double(m_top.size()) - 1.0);
        const double dx = b.x() - a.x();
        auto yAt = [&](double x) { return dx == 0.0 ? a.y() : a.y() + (b.y() - a.y()) * (x - a.x()) / dx; };
        for (double col = first; col <= last; col += 1.0) {
            double ya = a.y(), yb = b.y();
            if (dx != 0.0) {
                ya = yAt(std::max(x0, col));
                yb = yAt(std::min(x1, col + 1.0));
            }
            const size_t k = size_t(col - m_left);
            m_top[k] = std::min(m_top[k], toFloat(std::min(ya, yb) - halfWidth));
            m_bottom[k] = std::max(m_bottom[k], toFloat(std::max(ya, yb) + halfWidth));
        }
    }

    void addBox(const QRectF& r) {
        forColumns(r, [&](size_t k) {
            m_top[k] = std::min(m_top[k], toFloat(r.top()));
            m_bottom[k] = std::max(m_bottom[k], toFloat(r.bottom()));
        });
    }

    bool hits(const QRectF& r) const {
        bool hit = false;
        forColumns(r, [&](size_t k) { hit = hit || (m_top[k] <= r.bottom() && m_bottom[k] >= r.top()); });
        return hit;
    }
    /// The smallest pixel y of the data over the columns of `r` (+∞ when none).
    double topOver(const QRectF& r) const {
        double top = kNone;
        forColumns(r, [&](size_t k) { top = std::min(top, double(m_top[k])); });
        return top;
    }
    /// The largest pixel y of the data over the columns of `r` (−∞ when none).
    double bottomOver(const QRectF& r) const {
        double bottom = -kNone;
        forColumns(r, [&](size_t k) { bottom = std::max(bottom, double(m_bottom[k])); });
        return bottom;
    }

private:
    static constexpr float kNone = std::numeric_limits<float>::infinity();

    /// A pixel y far off the plot stays far off it as a float.
    static float toFloat(double y) { return float(std::clamp(y, -1e30, 1e30)); }

    template <typename F> void forColumns(const QRectF& r, F f) const {
        const double first = std::max(std::floor(r.left()), double(m_left));
        const double last = std::min(std::floor(r.right()), double(m_left) + double(m_top.size()) - 1.0);
        for (double col = first; col <= last; col += 1.0)
            f(size_t(col - m_left));
    }

    const ChartSeries* m_series;
    int m_left;
    std::vector<float> m_top, m_bottom;
};

/// Rectangles indexed by the grid cells they cover.
class RectIndex {
public:
    explicit RectIndex(const QRect& area)
        : m_origin(area.topLeft()), m_columns(std::max(1, int(std::ceil(area.width() / kCellSide)) + 2)),
          m_rows(std::max(1, int(std::ceil(area.height() / kCellSide)) + 2)),
          m_cells(size_t(m_columns) * size_t(m_rows)) {}

    /// True when a stored rectangle other than the `skip`-th intersects
    /// `r` grown by `grow` pixels on every side.
    bool hits(const QRectF& r, double grow, int skip = -1) const {
        const QRectF grown = r.adjusted(-grow, -grow, grow, grow);
        bool hit = false;
        forCells(grown, [&](const std::vector<int>& cell) {
            for (int k : cell)
                hit = hit || (k != skip && grown.intersects(m_rects[size_t(k)]));
        });
        return hit;
    }

    void add(const QRectF& r) {
        const int k = int(m_rects.size());
        m_rects.push_back(r);
        forCells(r, [&](std::vector<int>& cell) { cell.push_back(k); });
    }

private:
    template <typename F> void forCells(const QRectF& r, F f) const {
        auto cell = [&](double v, double origin, int count) {
            return std::clamp(int(std::floor((v - origin) / kCellSide)) + 1, 0, count - 1);
        };
        const int c0 = cell(r.left(), m_origin.x(), m_columns), c1 = cell(r.right(), m_origin.x(), m_columns);
        const int r0 = cell(r.top(), m_origin.y(), m_rows), r1 = cell(r.bottom(), m_origin.y(), m_rows);
        for (int row = r0; row <= r1; ++row)
            for (int col = c0; col <= c1; ++col)
                f(m_cells[size_t(row) * size_t(m_columns) + size_t(col)]);
    }

    QPointF m_origin;
    int m_columns, m_rows;
    std::vector<QRectF> m_rects;
    mutable std::vector<std::vector<int>> m_cells;
};

/// The pixels a mark's frame takes: its outline takes the pixel right of
/// and below it.
QRectF drawnFrame(const QRectF& frame) { return frame.adjusted(0.0, 0.0, 1.0, 1.0); }

/// True when the mark `frame` would cover a line or bar of another series
/// than `own`.
bool coversOtherData(const std::vector<DataCover>& covers, const ChartSeries* own, const QRectF& frame) {
    const QRectF drawn = drawnFrame(frame);
    return std::any_of(covers.begin(), covers.end(),
                       [&](const DataCover& c) { return c.series() != own && c.hits(drawn); });
}

/// `frame` moved clear of the lines and bars of other series than `own`
/// by the shorter of two moves that keep it inside `bounds`: up (down for a
/// mark below its point) past them, by at most kMaxShift of its heights, or
/// sideways as long as the mark still spans its point at `anchor`. None
/// when neither clears it.
std::optional<QRectF> clearOfData(const QRectF& frame, double anchor, bool below, const std::vector<DataCover>& covers,
                                  const ChartSeries* own, const QRectF& bounds) {
    if (!coversOtherData(covers, own, frame)) return frame;
    double top = std::numeric_limits<double>::infinity(), bottom = -top;
    for (const DataCover& c : covers) {
        if (c.series() == own) continue;
        top = std::min(top, c.topOver(drawnFrame(frame)));
        bottom = std::max(bottom, c.bottomOver(drawnFrame(frame)));
    }
    std::optional<QRectF> best;
    double bestMove = std::numeric_limits<double>::infinity();
    QRectF vertical = frame;
    if (below)
        vertical.moveTop(bottom + kLineClearance);
    else
        vertical.moveBottom(top - kLineClearance - 1.0);
    const double verticalMove = std::abs(vertical.top() - frame.top());
    if (verticalMove <= kMaxShift * frame.height() && bounds.contains(vertical) &&
        !coversOtherData(covers, own, vertical)) {
        best = vertical;
        bestMove = verticalMove;
    }
    // Sideways, a pixel at a time, while the point stays under the mark.
    const double reach = frame.width() / 2.0 - 2.0;
    for (double dx = 1.0; dx <= reach && dx < bestMove; dx += 1.0) {
        for (double sign : {1.0, -1.0}) {
            const QRectF moved = frame.translated(sign * dx, 0.0);
            if (anchor < moved.left() + 2.0 || anchor > moved.right() - 2.0 || !bounds.contains(moved)) continue;
            if (!coversOtherData(covers, own, moved)) return moved;
        }
    }
    return best;
}

bool drawsPointers(const SeriesData& sd) {
    return sd.pointer != PointerStyle::None &&
           (sd.kind == SeriesKind::Point || (sd.pointerShown && sd.kind != SeriesKind::Bar));
}

DataCover lineCover(const ShownSeries& v, const QRect& area) {
    const SeriesData& sd = *v.data;
    DataCover cover(v.series, area.left(), area.width());
    const double halfWidth = sd.lineWidth / 2.0 + 0.5;
    forEachSegment(sd, v.keyAxis, v.valueAxis, area.width(),
                   [&](const QPointF& a, const QPointF& b) { cover.addSegment(a, b, halfWidth); });
    return cover;
}

DataCover barCover(const ShownSeries& v, const QRect& area) {
    DataCover cover(v.series, area.left(), area.width());
    for (size_t i = 0; i < v.data->xs.size(); ++i)
        if (const std::optional<QRectF> bar = barPixels(*v.data, v.keyAxis, v.valueAxis, i))
            cover.addBox(bar->adjusted(0.0, 0.0, 1.0, 1.0)); // with its outline
    return cover;
}

/// What each shown series with lines or bars covers of the plot area.
std::vector<DataCover> coverData(const std::vector<ShownSeries>& shown, const QRect& area) {
    std::vector<DataCover> covers;
    for (const ShownSeries& v : shown) {
        const SeriesKind kind = v.data->kind;
        if (kind == SeriesKind::Line || kind == SeriesKind::FastLine)
            covers.push_back(lineCover(v, area));
        else if (kind == SeriesKind::Bar)
            covers.push_back(barCover(v, area));
    }
    return covers;
}

/// The point `i` of a series in plot pixels, if it is drawn inside `area`.
std::optional<QPointF> pixelOf(const ShownSeries& v, size_t i, const QRect& area) {
    const SeriesData& sd = *v.data;
    if (!finitePoint(sd.xs[i], sd.ys[i])) return std::nullopt;
    const QPointF p(v.keyAxis->coordToPixel(sd.xs[i]), v.valueAxis->coordToPixel(sd.ys[i]));
    if (!drawablePixel(p) || !QRectF(area).adjusted(-1.0, -1.0, 1.0, 1.0).contains(p)) return std::nullopt;
    return p;
}

/// Every data point drawn inside `area`: a pointer's square, or the pixel
/// at the value end of a bar.
std::vector<ChartPoint> pointsIn(const std::vector<ShownSeries>& shown, const QRect& area) {
    std::vector<ChartPoint> points;
    for (const ShownSeries& v : shown) {
        const SeriesData& sd = *v.data;
        const bool pointers = drawsPointers(sd);
        if (!pointers && sd.kind != SeriesKind::Bar) continue;
        const double side = pointers ? sd.pointerSize + 1.0 : 1.0;
        for (size_t i = 0; i < sd.xs.size(); ++i)
            if (const std::optional<QPointF> p = pixelOf(v, i, area))
                points.push_back({v.series, int(i), QRectF(p->x() - side / 2.0, p->y() - side / 2.0, side, side)});
    }
    return points;
}

/// Where a mark's frame may lie: whole inside the plot area `area` (its
/// outline takes the pixel right of and below the frame), a pixel clear of
/// the axis lines and their ticks, `bands`.
QRectF markBounds(const QRect& area, const std::vector<QRectF>& bands) {
    QRectF bounds = QRectF(area).adjusted(0.0, 0.0, -1.0, -1.0);
    for (const QRectF& band : bands) {
        const bool upright = band.width() < band.height();
        if (upright && band.left() <= area.left())
            bounds.setLeft(band.right() + 1.0);
        else if (upright)
            bounds.setRight(band.left() - 2.0);
        else if (band.top() <= area.top())
            bounds.setTop(band.bottom() + 1.0);
        else
            bounds.setBottom(band.top() - 2.0);
    }
    return bounds;
}

/// What one mark must keep clear of while it is placed.
struct Surroundings {
    QRect area;
    QRectF bounds;                 ///< inside the plot area, off its axis lines and ticks
    std::vector<DataCover> covers; ///< of the series with lines or bars
    std::vector<ChartPoint> points;
    RectIndex pointIndex;
    RectIndex placed;
    QFont plotFont;

    /// The index of the point of `series` at `index` in `points`, or -1.
    int pointAt(const ChartSeries* series, int index) const {
        const auto it = std::lower_bound(points.begin(), points.end(), ChartPoint{series, index, {}}, pointOrder);
        return it != points.end() && it->series == series && it->index == index ? int(it - points.begin()) : -1;
    }
    static bool pointOrder(const ChartPoint& a, const ChartPoint& b) {
        return std::less<const ChartSeries*>()(a.series, b.series) || (a.series == b.series && a.index < b.index);
    }

    /// True when `frame` may be drawn: whole inside the bounds, over no
    /// other point (a point's mark also keeps the others farther away than
    /// its own) and clear of every mark placed before it.
    bool free(const QRectF& frame, int ownPoint, double pointGap) const {
        const QRectF drawn = drawnFrame(frame);
        return bounds.contains(frame) && !pointIndex.hits(drawn, pointGap, ownPoint) && !placed.hits(frame, 0.5);
    }
};

/// A bar's count: above the bar (below a negative one), moved inside the
/// bounds and off other series' lines and bars.
std::optional<QRectF> barMarkFrame(const ShownSeries& v, size_t i, const QPointF& at, const QSizeF& size,
                                   const Surroundings& around) {
    const bool below = v.data->ys[i] < 0.0 && !v.valueAxis->rangeReversed();
    const double top = below ? at.y() + kMarkArrow : at.y() - kMarkArrow - size.height();
    QRectF frame(at.x() - size.width() / 2.0, top, size.width(), size.height());
    // A bar beside an edge keeps its count whole rather than losing its
    // first or last digits.
    const QRectF& b = around.bounds;
    frame.moveLeft(std::max(b.left(), std::min(frame.left(), b.right() - frame.width())));
    frame.moveTop(std::max(b.top(), std::min(frame.top(), b.bottom() - frame.height())));
    const std::optional<QRectF> clear = clearOfData(frame, at.x(), below, around.covers, v.series, b);
    if (!clear || !around.free(*clear, around.pointAt(v.series, int(i)), 0.0)) return std::nullopt;
    return clear;
}

/// A point's mark: just above the point, or just below it, slid sideways as
/// far as it still spans the point, wherever it is first free and off other
/// series' lines and bars.
std::optional<QRectF> pointMarkFrame(const ShownSeries& v, size_t i, const QPointF& at, const QSizeF& size,
                                     const Surroundings& around) {
    const SeriesData& sd = *v.data;
    const double offset = kMarkArrow + (drawsPointers(sd) ? sd.pointerSize / 2.0 : 0.0);
    const int own = around.pointAt(v.series, int(i));
    const double reach = size.width() / 2.0 - 2.0;
    for (const double top : {at.y() - offset - size.height(), at.y() + offset}) {
        const QRectF usual(at.x() - size.width() / 2.0, top, size.width(), size.height());
        for (double dx = 0.0; dx <= reach; dx += 1.0)
            for (const double sign : {1.0, -1.0}) {
                const QRectF frame = usual.translated(sign * dx, 0.0);
                if (around.free(frame, own, kMarkArrow) && !coversOtherData(around.covers, v.series, frame))
                    return frame;
            }
    }
    return std::nullopt;
}

/// A point or bar whose mark is to be placed.
struct MarkSpot {
    const ShownSeries* view;
    int index;
    QPointF at; ///< the point, or the value end of the bar, in plot pixels
};

/// The points and bars inside `area` that show marks, in the order their
/// marks are placed: bars first, the highest of any series first, so that
/// the peaks' counts show; then points, in series and point order.
std::vector<MarkSpot> markSpots(const std::vector<ShownSeries>& shown, const QRect& area) {
    std::vector<MarkSpot> bars, points;
    for (const ShownSeries& v : shown) {
        if (!v.data->marksVisible) continue;
        std::vector<MarkSpot>& spots = v.data->kind == SeriesKind::Bar ? bars : points;
        for (size_t i = 0; i < v.data->xs.size(); ++i)
            if (const std::optional<QPointF> p = pixelOf(v, i, area)) spots.push_back({&v, int(i), *p});
    }
    auto height = [](const MarkSpot& s) { return std::abs(s.view->data->ys[size_t(s.index)]); };
    std::stable_sort(bars.begin(), bars.end(),
                     [&](const MarkSpot& a, const MarkSpot& b) { return height(a) > height(b); });
    bars.insert(bars.end(), points.begin(), points.end());
    return bars;
}

/// Places the marks of `spots` in turn where each finds room.
MarkPlacement placeSpots(const std::vector<MarkSpot>& spots, Surroundings& around) {
    MarkPlacement placement;
    for (const MarkSpot& spot : spots) {
        const ShownSeries& v = *spot.view;
        const QString text = v.series->markText(spot.index);
        if (text.isEmpty()) continue;
        const QFont font = v.data->marksFont(around.plotFont);
        const QSizeF size = QFontMetricsF(font).size(0, text) + QSizeF(6.0, 2.0);
        const std::optional<QRectF> frame = v.data->kind == SeriesKind::Bar
                                                ? barMarkFrame(v, size_t(spot.index), spot.at, size, around)
                                                : pointMarkFrame(v, size_t(spot.index), spot.at, size, around);
        if (!frame) {
            ++placement.leftOut;
            continue;
        }
        around.placed.add(*frame);
        placement.marks.push_back({v.series, spot.index, text, *frame, font, v.data->markColor, v.data->markRadius});
    }
    return placement;
}

} // namespace

std::vector<QRectF> Chart::Impl::axisLineBands() const {
    std::vector<QRectF> bands;
    const QRectF r = plot->axisRect()->rect();
    for (int i = 0; i < kAxisCount; ++i) {
        const ChartAxisId id = ChartAxisId(i);
        const QCPAxis* ax = axis(id);
        if (!shownAxis(id)) continue;
        // The line and the ticks drawn into the plot area from it.
        const double depth = 1.0 + (ax->ticks() ? ax->tickLengthIn() : 0);
        switch (id) {
        case ChartAxisId::Left:
            bands.emplace_back(r.left(), r.top(), depth, r.height());
            break;
        case ChartAxisId::Right:
            bands.emplace_back(r.left() + r.width() - depth, r.top(), depth, r.height());
            break;
        case ChartAxisId::Top:
            bands.emplace_back(r.left(), r.top(), r.width(), depth);
            break;
        case ChartAxisId::Bottom:
            bands.emplace_back(r.left(), r.top() + r.height() - depth, r.width(), depth);
            break;
        }
    }
    return bands;
}

std::vector<ShownSeries> Chart::Impl::shownSeries() const {
    std::vector<ShownSeries> shown;
    for (ChartSeries* s : series)
        if (data(s).active) shown.push_back({s, &data(s), plottableOf(s)->keyAxis(), plottableOf(s)->valueAxis()});
    return shown;
}

MarkPlacement Chart::Impl::placeMarks() const {
    const QRect area = plot->axisRect()->rect();
    if (area.width() <= 0 || area.height() <= 0) return {};
    const std::vector<ShownSeries> shown = shownSeries();
    const std::vector<MarkSpot> spots = markSpots(shown, area);
    if (spots.empty()) return {};

    Surroundings around{area,
                        markBounds(area, axisLineBands()),
                        coverData(shown, area),
                        pointsIn(shown, area),
                        RectIndex(area),
                        RectIndex(area),
                        plot->font()};
    std::sort(around.points.begin(), around.points.end(), Surroundings::pointOrder);
    for (const ChartPoint& p : around.points)
        around.pointIndex.add(p.rect);
    return placeSpots(spots, around);
}

namespace chart_internal {

QRect MarksLayerable::clipRect() const { return parentPlot()->axisRect()->rect(); }

void MarksLayerable::draw(QCPPainter* painter) {
    bool first = true;
    QFont font;
    for (const PlacedMark& m : m_placement->marks) {
        if (first || m.font != font) {
            painter->setFont(m.font);
            font = m.font;
            first = false;
        }
        painter->setAntialiasing(m.cornerRadius > 0.0);
        painter->setPen(QPen(QColor(128, 128, 128)));
        painter->setBrush(m.fill);
        if (m.cornerRadius > 0.0) {
            const double r = std::min({m.cornerRadius, m.frame.width() / 2.0, m.frame.height() / 2.0});
            painter->drawRoundedRect(m.frame, r, r);
        } else {
            painter->drawRect(m.frame);
        }
        painter->setPen(QPen(Qt::black));
        painter->drawText(m.frame, Qt::AlignCenter, m.text);
    }
}

} // namespace chart_internal

std::vector<ChartPoint> Chart::drawnPoints() const {
    d->ensureLaidOut();
    std::vector<ChartPoint> points = pointsIn(d->shownSeries(), d->plot->axisRect()->rect());
    for (ChartPoint& p : points)
        p.rect.translate(d->plot->pos());
    return points;
}

std::vector<QRectF> Chart::axisLines() const {
    d->ensureLaidOut();
    std::vector<QRectF> bands = d->axisLineBands();
    for (QRectF& b : bands)
        b.translate(d->plot->pos());
    return bands;
}

std::vector<ChartMark> Chart::drawnMarks() const {
    d->ensureLaidOut();
    std::vector<ChartMark> marks;
    const QPointF origin = d->plot->pos();
    for (const PlacedMark& m : d->placement.marks)
        marks.push_back({m.series, m.index, m.text, m.frame.translated(origin)});
    return marks;
}

std::vector<ChartPoint> Chart::drawnBars() const {
    d->ensureLaidOut();
    std::vector<ChartPoint> bars;
    const QRect area = d->plot->axisRect()->rect();
    for (const ShownSeries& v : d->shownSeries()) {
        if (v.data->kind != SeriesKind::Bar) continue;
        for (size_t i = 0; i < v.data->xs.size(); ++i) {
            const std::optional<QRectF> bar = barPixels(*v.data, v.keyAxis, v.valueAxis, i);
            // With its outline, as far as the plot area shows it.
            const QRectF shown = bar ? bar->adjusted(0.0, 0.0, 1.0, 1.0).intersected(area) : QRectF();
            if (!shown.isEmpty()) bars.push_back({v.series, int(i), shown.translated(d->plot->pos())});
        }
    }
    return bars;
}

std::vector<ChartSegment> Chart::drawnLines() const {
    d->ensureLaidOut();
    std::vector<ChartSegment> segments;
    const QPointF origin = d->plot->pos();
    const int columns = std::max(1, d->plot->axisRect()->rect().width());
    for (const ShownSeries& v : d->shownSeries()) {
        if (v.data->kind != SeriesKind::Line && v.data->kind != SeriesKind::FastLine) continue;
        forEachSegment(*v.data, v.keyAxis, v.valueAxis, columns, [&](const QPointF& a, const QPointF& b) {
            segments.push_back({v.series, QLineF(a + origin, b + origin)});
        });
    }
    return segments;
}

void Chart::Impl::afterLayout() {
    placement = placeMarks();
    if (hintShown) hint->setVisible(placement.leftOut > 0);
}
