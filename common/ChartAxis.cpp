// ChartAxis: ranges, increments, formats and pixel conversions; and the
// tick chooser behind every axis.
#include "common/ChartPrivate.h"

#include "common/Numbers.h"

#include <QFontMetricsF>
#include <algorithm>

using namespace chart_internal;

namespace chart_internal {

namespace {

/// The smallest of 1, 2, 5 × 10ⁿ that is at least `x` (> 0).
double niceStepAtLeast(double x) {
    // The power of ten at or below x is scaled by 1, 2, 5 or 10, and the first that reaches x
    // wins. The 1e-9 tolerance lets an x that is already such a step, give or take rounding,
    // return itself. Example: x = 0.37 gives magnitude 0.1, and 0.1 and 0.2 fall short, so the
    // result is 0.5.
    const double magnitude = std::pow(10.0, std::floor(std::log10(x)));
    for (double m : {1.0, 2.0, 5.0, 10.0}) {
        if (m * magnitude >= x * (1.0 - 1e-9)) return m * magnitude;
    }
    return 10.0 * magnitude;
}

} // namespace

// Locale, format character and precision are ignored. Ticks come from compute() at the axis's
// current pixel length, and there are never sub-ticks. The length and labels are kept so that
// stale() can tell whether a later size would label the axis differently.
void AxisTicker::generate(const QCPRange& range, const QLocale&, QChar, int, QVector<double>& ticks,
                          QVector<double>* subTicks, QVector<QString>* tickLabels) {
    m_usedLength = axisLength();
    Ticks t = compute(range, m_usedLength);
    ticks = t.values;
    if (subTicks) subTicks->clear();
    if (tickLabels) *tickLabels = t.labels;
    m_labels = t.labels;
}

// A length change under half a pixel never counts. A larger one counts only if recomputing at the
// new length gives different label texts, so a resize that keeps the labels needs no fresh layout.
bool AxisTicker::stale() const {
    const double length = axisLength();
    if (std::abs(length - m_usedLength) < 0.5) return false;
    return compute(m_axis->range(), length).labels != m_labels;
}

// Horizontal axes run along the axis rect's width, vertical ones along its height.
double AxisTicker::axisLength() const {
    const QCPAxisRect* rect = m_axis->axisRect();
    return isHorizontal(m_id) ? rect->width() : rect->height();
}

// With no pattern the value takes its shortest form, otherwise the pattern's. The callback runs
// last, so it receives the formatted text and may replace it.
QString AxisTicker::label(double value) const {
    QString text = m_data->format.isEmpty() ? num::shortest(value) : num::pattern(m_data->format, value);
    if (m_chart->onGetAxisLabel) text = m_chart->onGetAxisLabel(m_id, value, text);
    return text;
}

// Room the widest label needs along the axis. A horizontal label needs its width plus a gap of at
// least 6 pixels or one average character; a vertical one needs its height plus 2 pixels.
double AxisTicker::extent(const QVector<QString>& labels) const {
    const QFontMetricsF metrics(m_axis->tickLabelFont());
    double widest = 0.0;
    for (const QString& l : labels) {
        const QSizeF size = metrics.size(0, l);
        widest = std::max(widest, isHorizontal(m_id) ? size.width() : size.height());
    }
    return isHorizontal(m_id) ? widest + std::max(6.0, metrics.averageCharWidth()) : widest + 2.0;
}

// A non-finite, empty or reversed range gets no ticks. A length below 1 pixel or NaN, as before
// the first layout, is taken as 500 pixels. Decade ticks are tried only when the lower end is
// above 0, and linear ticks are used when no decade falls in range.
AxisTicker::Ticks AxisTicker::compute(const QCPRange& range, double length) const {
    const double lo = range.lower, hi = range.upper;
    if (!(std::isfinite(lo) && std::isfinite(hi) && hi > lo)) return {};
    if (!(length >= 1.0)) length = 500.0;
    if (m_data->logarithmic && lo > 0.0) {
        Ticks decades = computeLog(lo, hi, length);
        if (!decades.values.isEmpty()) return decades;
    }
    return computeLinear(lo, hi, length);
}

// The ticks are the multiples of step within [lo, hi], with a 1e-9 step tolerance so that rounding
// does not drop the ends. Example: lo 0.1, hi 1, step 0.1 gives first 1 and last 10, so ten ticks.
// There are at most kMaxTicks, and a value within 1e-9 step of zero is set to exactly 0 so its
// label is not a tiny residue.
AxisTicker::Ticks AxisTicker::ticksAt(double lo, double hi, double step) const {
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

// Without an increment, base is the nice step that spaces ticks at least 60 pixels apart
// horizontally or 30 vertically. Example: 500 pixels over a span of 10 is 50 pixels per unit, 60
// pixels is 1.2 units, so the step is 2.
AxisTicker::Ticks AxisTicker::computeLinear(double lo, double hi, double length) const {
    const double span = hi - lo;
    const double pixelsPerUnit = length / span;
    const bool explicitIncrement = std::isfinite(m_data->increment) && m_data->increment > 0.0;
    const double minSpacing = isHorizontal(m_id) ? 60.0 : 30.0;
    double base = explicitIncrement ? m_data->increment : niceStepAtLeast(minSpacing / pixelsPerUnit);
    // At least a few pixels between ticks, and never more than kMaxTicks of them.
    // An increment the screen set that leaves too little room is widened by 1, 2 or
    // 5 times a power of ten, so the labels still step evenly: a multiple
    // such as 6 would print 1.8 and 2.4 both as "2e0" under a coarse format.
    double k = std::max(1.0, niceStepAtLeast(std::max(4.0 / (base * pixelsPerUnit), span / base / kMaxTicks)));
    // When base × pixelsPerUnit underflows to 0, k becomes infinite and the axis gets no ticks.
    if (!std::isfinite(k)) return {};
    Ticks t;
    // Up to 64 widenings. With a set increment the step is k × increment, so ticks stay on
    // multiples of the increment; without one, base itself grows.
    for (int attempt = 0; attempt < 64; ++attempt) {
        const double step = explicitIncrement ? k * base : base;
        t = ticksAt(lo, hi, step);
        const double available = step * pixelsPerUnit;
        const double needed = extent(t.labels);
        // Neighbouring ticks that print the same text (1.8 and 2.0 under
        // "0e-0") say nothing; the step widens until they differ.
        bool repeats = false;
        for (qsizetype i = 1; i < t.labels.size() && !repeats; ++i)
            repeats = t.labels[i] == t.labels[i - 1];
        // The search stops at one tick or fewer, or once the labels fit their spacing and no two
        // neighbours read the same.
        if (t.values.size() <= 1 || (available >= needed && !repeats)) break;
        // Each widening is at least 1.5 times and at least the shortfall, rounded up to 1, 2 or 5
        // × 10ⁿ. Example: 40 pixels available for 70 needed gives a ratio of 1.75, so k goes from
        // 1 to 2.
        if (explicitIncrement)
            k = niceStepAtLeast(std::max(k * 1.5, k * needed / available));
        else
            base = niceStepAtLeast(std::max(base * 1.5, base * needed / available));
    }
    return t;
}

// Ticks sit on whole decades. Example: lo 0.5 and hi 2000 give e1 = 0 and e2 = 3, so 1, 10, 100
// and 1000. When labels crowd, k grows to any whole number of decades, and ticks stay on exponents
// that are multiples of k.
AxisTicker::Ticks AxisTicker::computeLog(double lo, double hi, double length) const {
    const double e1 = std::ceil(std::log10(lo) - 1e-9);
    const double e2 = std::floor(std::log10(hi) + 1e-9);
    // No power of ten inside the range gives no ticks, so compute() falls back to linear ticks.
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

} // namespace chart_internal

// ---------------------------------------------------------------------------
// ChartAxis

void ChartAxis::setRange(double minimum, double maximum) {
    // A range the plot cannot draw keeps the last one it could, so that what
    // minimum() and maximum() report is what is drawn.
    if (!Chart::Impl::drawableRange(minimum, maximum)) return;
    // The zoom ends before the new values are stored and applied, so the range shown afterwards is
    // this one.
    m_chart->d->endZoom();
    auto& a = m_chart->d->axes[int(m_id)];
    a.minimum = minimum;
    a.maximum = maximum;
    // Both ends become manual, so automatic() reports false from here on.
    a.autoMinimum = a.autoMaximum = false;
    Chart::Impl::applyRange(m_chart->d->axis(m_id), minimum, maximum);
    m_chart->scheduleReplot();
}

void ChartAxis::setMinimum(double minimum) {
    auto& a = m_chart->d->axes[int(m_id)];
    // While the maximum is still automatic, the minimum is stored without a check and is not
    // applied to the plot axis. setMaximum below mirrors this for the other end.
    if (!a.autoMaximum && !Chart::Impl::drawableRange(minimum, a.maximum)) return;
    m_chart->d->endZoom();
    a.minimum = minimum;
    a.autoMinimum = false;
    if (!a.autoMaximum) Chart::Impl::applyRange(m_chart->d->axis(m_id), a.minimum, a.maximum);
    m_chart->scheduleReplot();
}

void ChartAxis::setMaximum(double maximum) {
    auto& a = m_chart->d->axes[int(m_id)];
    if (!a.autoMinimum && !Chart::Impl::drawableRange(a.minimum, maximum)) return;
    m_chart->d->endZoom();
    a.maximum = maximum;
    a.autoMaximum = false;
    if (!a.autoMinimum) Chart::Impl::applyRange(m_chart->d->axis(m_id), a.minimum, a.maximum);
    m_chart->scheduleReplot();
}

double ChartAxis::minimum() const {
    const auto& a = m_chart->d->axes[int(m_id)];
    if (!a.autoMinimum) return a.minimum;
    // An automatic end is first recomputed from the data, so the caller gets the current value,
    // not the last one drawn.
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
    m_chart->d->endZoom();
    auto& a = m_chart->d->axes[int(m_id)];
    // Turning scaling off from fully automatic keeps the axis where it stands by storing its
    // current plot range as the manual ends. When only one end was automatic, the stored values
    // stay as they were.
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

// Stored unchecked: 0, a negative or a NaN increment lets the ticker choose its own step.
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

// The flag feeds the ticker, which places ticks on decades only while the lower end is above 0;
// the plot axis scale changes along with it.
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
    // Laying out first makes the labels match the chart's current size. A hidden axis reports no
    // labels.
    m_chart->d->ensureLaidOut();
    if (!m_chart->d->shownAxis(m_id)) return {};
    return m_chart->d->tickers[int(m_id)]->labels();
}

double ChartAxis::valueToPixel(double value) const {
    m_chart->d->ensureLaidOut();
    const QCPAxis* ax = m_chart->d->axis(m_id);
    // Plot-axis pixels are relative to the plot widget, so the plot's position inside the chart is
    // added. Example: a plot at y 20 with a coordinate pixel of 100 on the left axis gives 120.
    // pixelToValue subtracts the same offset.
    const QPoint origin = m_chart->d->plot->pos();
    return ax->coordToPixel(value) + (isHorizontal(m_id) ? origin.x() : origin.y());
}

double ChartAxis::pixelToValue(double pixel) const {
    m_chart->d->ensureLaidOut();
    const QCPAxis* ax = m_chart->d->axis(m_id);
    const QPoint origin = m_chart->d->plot->pos();
    return ax->pixelToCoord(pixel - (isHorizontal(m_id) ? origin.x() : origin.y()));
}
