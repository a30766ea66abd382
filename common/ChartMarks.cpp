// Marks: the text above each point or bar (below a negative bar) of the
// series that show them. They are placed for the whole chart at once and
// drawn above every series: a mark that would cover one placed before it is
// left out (a zoom or a larger chart brings it back), and a mark that would
// sit on another series' line moves clear of it (up, or sideways while it
// still spans its point) when a short move does.
#include "common/ChartPrivate.h"

#include <QFontMetricsF>
#include <algorithm>

using namespace chart_internal;

namespace {

/// Pixels kept free between a mark and a line it moves away from.
constexpr double kLineClearance = 2.0;
/// A mark moves at most this many of its own heights to clear a line.
constexpr double kMaxShift = 2.0;
/// Side in pixels of the cells that index the placed marks.
constexpr double kCellSide = 32.0;

/// The pixels a drawn line covers, per pixel column of the plot area: the
/// smallest and the largest pixel y of the line in that column.
class LineCover {
public:
    LineCover(const ChartSeries* series, int left, int columns)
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

    bool hits(const QRectF& r) const {
        bool hit = false;
        forColumns(r, [&](size_t k) { hit = hit || (m_top[k] <= r.bottom() && m_bottom[k] >= r.top()); });
        return hit;
    }
    /// The smallest pixel y of the line over the columns of `r` (+∞ when none).
    double topOver(const QRectF& r) const {
        double top = kNone;
        forColumns(r, [&](size_t k) { top = std::min(top, double(m_top[k])); });
        return top;
    }
    /// The largest pixel y of the line over the columns of `r` (−∞ when none).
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

/// The frames of the placed marks, indexed by the grid cells they cover.
class PlacedFrames {
public:
    explicit PlacedFrames(const QRect& area)
        : m_origin(area.topLeft()), m_columns(std::max(1, int(std::ceil(area.width() / kCellSide)) + 2)),
          m_rows(std::max(1, int(std::ceil(area.height() / kCellSide)) + 2)),
          m_cells(size_t(m_columns) * size_t(m_rows)) {}

    /// True when `frame` comes closer than a pixel to a placed frame.
    bool overlaps(const QRectF& frame) const {
        const QRectF grown = frame.adjusted(-0.5, -0.5, 0.5, 0.5);
        bool hit = false;
        forCells(grown, [&](std::vector<QRectF>& cell) {
            for (const QRectF& other : cell)
                hit = hit || grown.intersects(other.adjusted(-0.5, -0.5, 0.5, 0.5));
        });
        return hit;
    }

    void add(const QRectF& frame) {
        forCells(frame, [&](std::vector<QRectF>& cell) { cell.push_back(frame); });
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
    mutable std::vector<std::vector<QRectF>> m_cells;
};

/// `frame` moved clear of the lines of other series than `own` when a short
/// move does it and keeps it inside `bounds`, otherwise `frame` itself. The
/// shorter of two moves wins: up (down for a mark below its point) past the
/// lines, or sideways as long as the mark still spans its point at `anchor`.
QRectF clearOfLines(const QRectF& frame, double anchor, bool below, const std::vector<LineCover>& lines,
                    const ChartSeries* own, const QRectF& bounds) {
    auto hits = [&](const QRectF& r) {
        for (const LineCover& line : lines)
            if (line.series() != own && line.hits(r)) return true;
        return false;
    };
    if (!hits(frame)) return frame;

    double top = std::numeric_limits<double>::infinity(), bottom = -top;
    for (const LineCover& line : lines) {
        if (line.series() == own) continue;
        top = std::min(top, line.topOver(frame));
        bottom = std::max(bottom, line.bottomOver(frame));
    }
    QRectF best = frame;
    double bestMove = std::numeric_limits<double>::infinity();
    QRectF vertical = frame;
    if (below)
        vertical.moveTop(bottom + kLineClearance);
    else
        vertical.moveBottom(top - kLineClearance);
    const double verticalMove = std::abs(vertical.top() - frame.top());
    if (verticalMove <= kMaxShift * frame.height() && bounds.contains(vertical) && !hits(vertical)) {
        best = vertical;
        bestMove = verticalMove;
    }
    // Sideways, a pixel at a time, while the point stays under the mark.
    const double reach = frame.width() / 2.0 - 2.0;
    for (double dx = 1.0; dx <= reach && dx < bestMove; dx += 1.0) {
        for (double sign : {1.0, -1.0}) {
            const QRectF moved = frame.translated(sign * dx, 0.0);
            if (anchor < moved.left() + 2.0 || anchor > moved.right() - 2.0 || !bounds.contains(moved)) continue;
            if (!hits(moved)) return moved;
        }
    }
    return best;
}

} // namespace

std::vector<PlacedMark> Chart::Impl::placeMarks() const {
    std::vector<PlacedMark> placed;
    const QRect area = plot->axisRect()->rect();
    if (area.width() <= 0 || area.height() <= 0) return placed;
    auto showsMarks = [](const SeriesData& sd) { return sd.active && sd.marksVisible && !sd.xs.empty(); };
    if (std::none_of(series.begin(), series.end(), [&](ChartSeries* s) { return showsMarks(data(s)); })) return placed;

    std::vector<LineCover> lines;
    for (ChartSeries* s : series) {
        const SeriesData& sd = data(s);
        if (!sd.active || (sd.kind != SeriesKind::Line && sd.kind != SeriesKind::FastLine)) continue;
        const QCPAbstractPlottable* p = plottableOf(s);
        LineCover cover(s, area.left(), area.width());
        const double halfWidth = sd.lineWidth / 2.0 + 0.5;
        const std::vector<QPointF> path = linePixels(sd, p->keyAxis(), p->valueAxis(), area.width());
        for (size_t k = 1; k < path.size(); ++k) {
            const QPointF &a = path[k - 1], &b = path[k];
            if (!drawablePixel(a) || !drawablePixel(b)) continue;
            if (sd.stairs) {
                cover.addSegment(a, QPointF(b.x(), a.y()), halfWidth);
                cover.addSegment(QPointF(b.x(), a.y()), b, halfWidth);
            } else {
                cover.addSegment(a, b, halfWidth);
            }
        }
        lines.push_back(std::move(cover));
    }

    // Marks stay whole inside the plot area, which clips at its edges.
    const QRectF bounds = QRectF(area).adjusted(0.0, 0.0, -1.0, -1.0);
    const QRectF inside = QRectF(area).adjusted(-1.0, -1.0, 1.0, 1.0);
    PlacedFrames frames(area);
    for (ChartSeries* s : series) {
        const SeriesData& sd = data(s);
        if (!showsMarks(sd)) continue;
        const QCPAbstractPlottable* p = plottableOf(s);
        const QCPAxis* keyAxis = p->keyAxis();
        const QCPAxis* valueAxis = p->valueAxis();
        std::vector<int> order;
        std::vector<QPointF> pixels(sd.xs.size());
        for (size_t i = 0; i < sd.xs.size(); ++i) {
            if (!finitePoint(sd.xs[i], sd.ys[i])) continue;
            pixels[i] = QPointF(keyAxis->coordToPixel(sd.xs[i]), valueAxis->coordToPixel(sd.ys[i]));
            if (drawablePixel(pixels[i]) && inside.contains(pixels[i])) order.push_back(int(i));
        }
        // The highest bars' counts matter most; points keep their order.
        if (sd.kind == SeriesKind::Bar)
            std::stable_sort(order.begin(), order.end(),
                             [&](int a, int b) { return std::abs(sd.ys[size_t(a)]) > std::abs(sd.ys[size_t(b)]); });

        const QFont font = sd.marksFont(plot->font());
        const QFontMetricsF metrics(font);
        double offset = kMarkArrow;
        if (sd.kind == SeriesKind::Point || (sd.pointerShown && sd.kind != SeriesKind::Bar))
            offset += sd.pointerSize / 2.0;
        for (int i : order) {
            const QString text = s->markText(i);
            if (text.isEmpty()) continue;
            const QPointF at = pixels[size_t(i)];
            const QSizeF size = metrics.size(0, text) + QSizeF(6.0, 2.0);
            bool below = sd.kind == SeriesKind::Bar && sd.ys[size_t(i)] < 0.0 && !valueAxis->rangeReversed();
            // A point too near the top for its mark gets it underneath
            // instead of under the mark; a bar's count stays above the bar.
            if (!below && sd.kind != SeriesKind::Bar && at.y() - offset - size.height() < bounds.top() &&
                at.y() + offset + size.height() <= bounds.bottom())
                below = true;
            const double top = below ? at.y() + offset : at.y() - offset - size.height();
            QRectF frame(at.x() - size.width() / 2.0, top, size.width(), size.height());
            // A mark beside an edge moves inside rather than losing its
            // first or last digits.
            frame.moveLeft(std::max(bounds.left(), std::min(frame.left(), bounds.right() - frame.width())));
            frame.moveTop(std::max(bounds.top(), std::min(frame.top(), bounds.bottom() - frame.height())));
            frame = clearOfLines(frame, at.x(), below, lines, s, bounds);
            if (frames.overlaps(frame)) continue;
            frames.add(frame);
            placed.push_back({s, i, text, frame, font, sd.markColor, sd.markRadius});
        }
    }
    return placed;
}

namespace chart_internal {

QRect MarksLayerable::clipRect() const { return parentPlot()->axisRect()->rect(); }

void MarksLayerable::draw(QCPPainter* painter) {
    bool first = true;
    QFont font;
    for (const PlacedMark& m : m_place()) {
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

std::vector<ChartMark> Chart::drawnMarks() const {
    d->ensureLaidOut();
    std::vector<ChartMark> marks;
    const QPointF origin = d->plot->pos();
    for (const PlacedMark& m : d->placeMarks())
        marks.push_back({m.series, m.index, m.text, m.frame.translated(origin)});
    return marks;
}
