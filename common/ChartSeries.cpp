// ChartSeries: the stored points of a series and how it is drawn.
#include "common/ChartPrivate.h"

#include "common/Numbers.h"

#include <algorithm>

using namespace chart_internal;

namespace chart_internal {

// Wraps any index onto the table, negative ones included. With 12 entries, index 13 gives 1, and
// index -1 gives ((-1 % 12) + 12) % 12 = 11, the last entry.
QColor paletteColor(int index) {
    static const QRgb colors[] = {0xFF0000, 0x008000, 0x0000FF, 0xFF8C00, 0x800080, 0x008080,
                                  0x808000, 0x800000, 0x000080, 0xFF00FF, 0x808080, 0x000000};
    const int n = int(std::size(colors));
    return QColor(colors[((index % n) + n) % n]);
}

// An explicit bar width is used only if it is finite and positive. Otherwise a cached automatic
// width is returned. It is recomputed only while autoBarWidth is negative, which clear, addXY and
// addPoints set to mark it stale.
double SeriesData::effectiveBarWidth() const {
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
            // Zero gaps from repeated x values are skipped, so duplicates do not shrink the bars
            // to nothing.
            if (d > 0.0 && d < gap) gap = d;
        }
        // The width is 0.7 of the smallest gap. For x values 1, 2 and 4 the gaps are 1 and 2,
        // giving 0.7. With fewer than two distinct x values the gap stays infinite, and 0.7 is
        // used.
        autoBarWidth = std::isfinite(gap) ? 0.7 * gap : 0.7;
    }
    return autoBarWidth;
}

} // namespace chart_internal

// ---------------------------------------------------------------------------
// ChartSeries

ChartSeries::ChartSeries(Chart* chart, SeriesKind kind) : m_chart(chart), m_kind(kind), d(std::make_unique<Impl>()) {
    d->kind = kind;
    // The chart's counter only grows. Each new series takes the next palette colour, even after
    // earlier series were deleted.
    d->color = paletteColor(chart->d->seriesCreated++);
    // Point series start with their pointer shown. Other kinds start with pointerShown as Impl
    // sets it.
    if (kind == SeriesKind::Point) d->pointerShown = true;
    QCustomPlot* plot = chart->d->plot;
    d->plottable = createSeriesPlottable(plot->xAxis, plot->yAxis, d.get());
    // Only line series are drawn antialiased.
    d->plottable->setAntialiased(kind == SeriesKind::Line);
}

ChartSeries::~ChartSeries() {
    // The plottable is taken off the chart's plot, so the plot does not keep drawing a deleted
    // series. This dereferences m_chart.
    if (d->plottable) m_chart->d->plot->removePlottable(d->plottable);
}

void ChartSeries::clear() {
    d->xs.clear();
    d->ys.clear();
    d->colors.clear();
    d->marks.clear();
    // -1 marks the automatic bar width as stale, so effectiveBarWidth recomputes it.
    d->autoBarWidth = -1.0;
    m_chart->scheduleReplot();
}

void ChartSeries::addXY(double x, double y, const QColor& color, const QString& markText) {
    const size_t n = d->xs.size();
    d->xs.push_back(x);
    d->ys.push_back(y);
    // colors stays empty until the first valid colour arrives. From then on it is padded with
    // invalid colours up to n, so entry i belongs to point i. For example, three plain points
    // followed by a coloured one give three invalid entries and then the colour.
    if (color.isValid() || !d->colors.empty()) {
        d->colors.resize(n);
        d->colors.push_back(color);
    }
    // Same rule as for colours: marks is only filled once some point has mark text, then padded
    // with empty strings.
    if (!markText.isEmpty() || !d->marks.empty()) {
        d->marks.resize(n);
        d->marks.push_back(markText);
    }
    d->autoBarWidth = -1.0;
    m_chart->scheduleReplot();
}

void ChartSeries::addPoints(const std::vector<double>& xs, const std::vector<double>& ys) {
    // Points are paired by index. The extra entries of the longer vector are dropped.
    const size_t n = std::min(xs.size(), ys.size());
    d->xs.insert(d->xs.end(), xs.begin(), xs.begin() + std::ptrdiff_t(n));
    d->ys.insert(d->ys.end(), ys.begin(), ys.begin() + std::ptrdiff_t(n));
    // The side vectors are padded only if in use, so they stay empty or stay as long as xs.
    if (!d->colors.empty()) d->colors.resize(d->xs.size());
    if (!d->marks.empty()) d->marks.resize(d->xs.size());
    d->autoBarWidth = -1.0;
    m_chart->scheduleReplot();
}

int ChartSeries::count() const { return int(d->xs.size()); }

double ChartSeries::x(int index) const {
    // An out-of-range index gives kNaN rather than failing.
    return index >= 0 && size_t(index) < d->xs.size() ? d->xs[size_t(index)] : kNaN;
}

double ChartSeries::y(int index) const {
    return index >= 0 && size_t(index) < d->ys.size() ? d->ys[size_t(index)] : kNaN;
}

void ChartSeries::setTitle(const QString& text) {
    d->title = text;
    // The layoutDirty flag makes the chart redo its layout on the next replot, since the title
    // text may change it.
    m_chart->d->layoutDirty = true;
    m_chart->scheduleReplot();
}

QString ChartSeries::title() const { return d->title; }

void ChartSeries::setShowInLegend(bool on) {
    d->showInLegend = on;
    // The legendDirty flag makes the chart rebuild its legend on the next replot.
    m_chart->d->legendDirty = true;
    m_chart->scheduleReplot();
}

bool ChartSeries::showInLegend() const { return d->showInLegend; }

void ChartSeries::setActive(bool on) {
    d->active = on;
    // Hiding the plottable stops it from being drawn. The data is kept.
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
    // NaN, infinite or negative widths fall back to 1.0. A width of 0 is kept.
    d->lineWidth = std::isfinite(width) && width >= 0.0 ? width : 1.0;
    m_chart->scheduleReplot();
}

void ChartSeries::setStairs(bool on) {
    d->stairs = on;
    m_chart->scheduleReplot();
}

void ChartSeries::setPointer(PointerStyle style, double size) {
    d->pointer = style;
    // Sizes are capped at 200. NaN, infinite or non-positive sizes fall back to 6.
    d->pointerSize = std::isfinite(size) && size > 0.0 ? std::min(size, 200.0) : 6.0;
    d->pointerShown = style != PointerStyle::None;
    m_chart->scheduleReplot();
}

void ChartSeries::setBarWidth(double width) {
    // Any value is stored. effectiveBarWidth only uses a finite positive one, and otherwise falls
    // back to the automatic width.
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
    // The point's own non-empty mark text wins. Otherwise the y value is formatted with
    // num::shortest. The chart's onGetMarkText hook then receives that default text and may
    // replace it.
    QString text = i < d->marks.size() && !d->marks[i].isEmpty() ? d->marks[i] : num::shortest(d->ys[i]);
    if (m_chart->onGetMarkText) text = m_chart->onGetMarkText(const_cast<ChartSeries*>(this), index, text);
    return text;
}

void ChartSeries::setMarkFont(const QFont& font) {
    d->markFont = font;
    // ownMarkFont records that this series has its own font.
    d->ownMarkFont = true;
    m_chart->scheduleReplot();
}

void ChartSeries::setMarkColor(const QColor& color) {
    d->markColor = color;
    m_chart->scheduleReplot();
}

QColor ChartSeries::markColor() const { return d->markColor; }

void ChartSeries::setMarkCornerRadius(double radius) {
    // Radii are capped at 100. Invalid or non-positive radii mean square corners (0).
    d->markRadius = std::isfinite(radius) && radius > 0.0 ? std::min(radius, 100.0) : 0.0;
    m_chart->scheduleReplot();
}

void ChartSeries::setVerticalAxis(ChartAxisId axis) {
    // Only Left or Right is accepted; any other id is ignored without a change.
    if (axis != ChartAxisId::Left && axis != ChartAxisId::Right) return;
    d->verticalAxis = axis;
    d->plottable->setValueAxis(m_chart->d->axis(axis));
    m_chart->scheduleReplot();
}

void ChartSeries::setHorizontalAxis(ChartAxisId axis) {
    // Only Bottom or Top is accepted; any other id is ignored.
    if (axis != ChartAxisId::Bottom && axis != ChartAxisId::Top) return;
    d->horizontalAxis = axis;
    d->plottable->setKeyAxis(m_chart->d->axis(axis));
    m_chart->scheduleReplot();
}
