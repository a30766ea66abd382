// The chart widget: construction, titles, legend settings and margins, and
// when to draw: changes queue one redraw after the current event, and only
// a shown chart is drawn (a hidden one is drawn when it is first shown).
#include "common/ChartPrivate.h"

#include "common/Widgets.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QResizeEvent>
#include <QShowEvent>
#include <algorithm>

using namespace chart_internal;

namespace {
/// The legend beside the plot, or the compact one inside it: smaller icons,
/// gaps and padding.
void styleLegend(QCustomPlot* plot, bool compact) {
    QCPLegend* legend = plot->legend;
    legend->setIconSize(compact ? QSize(10, 8) : QSize(24, 12));
    legend->setRowSpacing(compact ? 0 : 2);
    // Inside, the legend stands close to the plot's corner.
    plot->axisRect()->insetLayout()->setMargins(compact ? QMargins(1, 1, 1, 1) : QMargins(12, 12, 12, 12));
    legend->setIconTextPadding(compact ? 3 : 7);
    legend->setColumnSpacing(compact ? 4 : 12);
    legend->setMargins(compact ? QMargins(3, 2, 3, 2) : QMargins(7, 5, 7, 4));
}
} // namespace

Chart::Chart(QWidget* parent) : QWidget(parent) {
    auto* plot = new PlotWidget(this);
    d = std::make_unique<Impl>(this, plot);
    plot->setGeometry(rect());
    plot->setAutoAddPlottableToLegend(false);
    plot->setInteractions(QCP::Interactions());
    // Nothing is drawn on the overlay layer (no selection rectangle): one
    // paint buffer for the whole chart instead of two full-size ones to
    // allocate and clear on every first draw and resize.
    if (QCPLayer* overlay = plot->layer(QStringLiteral("overlay"))) overlay->setMode(QCPLayer::lmLogical);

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
    // A foot right under the plot sits as close to the bottom axis' labels
    // as an axis title would (see rebuildLayout).
    d->foot->setMargins(QMargins(2, 0, 2, 2));
    d->hint = new QCPTextElement(plot);
    d->hint->setFont(font());
    d->hint->setTextColor(ui::colors::darkOliveGreen);
    d->hint->setMargins(QMargins(2, 0, 2, 2));
    d->bottomAxisPadding = plot->xAxis->padding();
    d->middle = new QCPLayoutGrid;
    plot->plotLayout()->addElement(1, 0, d->middle);

    styleLegend(plot, false);
    plot->axisRect()->insetLayout()->take(plot->legend);

    // Marks go above every series, so that no line runs through their texts.
    const QString marksLayer = QStringLiteral("marks");
    plot->addLayer(marksLayer, plot->layer(QStringLiteral("main")), QCustomPlot::limAbove);
    new MarksLayerable(plot, marksLayer, &d->placement);
    plot->laidOut = [this] { d->afterLayout(); };

    connect(plot, &QCustomPlot::beforeReplot, this, [this] { d->prepare(); });
    connect(plot, &QCustomPlot::afterReplot, this, [this] { d->finish(); });
    connect(plot, &QCustomPlot::legendClick, this, [this](QCPLegend*, QCPAbstractLegendItem* item, QMouseEvent* event) {
        auto* entry = dynamic_cast<LegendEntry*>(item);
        if (!entry || event->button() != Qt::LeftButton) return;
        ChartSeries* s = entry->series();
        if (d->checkBoxes) s->setActive(!s->active());
        if (onLegendClick) onLegendClick(s);
    });
    connect(plot, &QCustomPlot::mousePress, this, [this](QMouseEvent* event) { d->zoomPress(event); });
    connect(plot, &QCustomPlot::mouseMove, this, [this](QMouseEvent* event) { d->zoomMove(event); });
    connect(plot, &QCustomPlot::mouseRelease, this, [this](QMouseEvent* event) { d->zoomRelease(event); });
    plot->paintOver = [this](QPainter& painter) {
        if (!d->dragging) return;
        painter.setPen(QPen(d->zoomPen));
        painter.setBrush(Qt::NoBrush);
        // A pixel rectangle's outline falls one pixel beyond its right and
        // bottom: the outline goes through both corners the mouse gave.
        painter.drawRect(QRect(d->dragStart, d->dragEnd).normalized().adjusted(0, 0, -1, -1));
    };
    plot->ticksStale = [this] { return d->ticksStale(); };
    plot->baseMargins = plot->axisRect()->minimumMargins();
    plot->roomForEndLabels = [this] { return d->roomForEndLabels(); };
    plot->resized = [this] { scheduleReplot(); };
    plot->shown = [this] {
        if (d->dirty) scheduleReplot();
    };
    scheduleReplot();
}

Chart::~Chart() {
    QCustomPlot* plot = d->plot;
    plot->disconnect(this);
    plot->legend->clearItems();
    for (ChartSeries* s : d->series)
        delete s;
    d->series.clear();
    if (!plot->legend->layout()) delete plot->legend; // a hidden legend belongs to no layout
    delete plot;
    d->plot = nullptr;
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
    d->plot->legend->clearItems();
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
    while (lines.size() <= index)
        lines << QString();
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
    d->legendInside = false;
    styleLegend(d->plot, false);
    d->layoutDirty = true;
    scheduleReplot();
}

void Chart::setLegendInsidePlot(Qt::Alignment corner, int columns) {
    d->legendInside = true;
    d->legendCorner = corner;
    d->legendColumns = std::max(1, columns);
    styleLegend(d->plot, true);
    d->layoutDirty = true;
    scheduleReplot();
}

void Chart::setLegendCheckBoxes(bool on) {
    d->checkBoxes = on;
    scheduleReplot();
}

void Chart::setLegendFont(const QFont& font) {
    d->plot->legend->setFont(font);
    for (int i = 0; i < d->plot->legend->itemCount(); ++i)
        d->plot->legend->item(i)->setFont(font);
    scheduleReplot();
}

void Chart::setBackgroundColor(const QColor& color) {
    d->plot->setBackground(QBrush(color));
    // The margins show the chart's own background.
    QPalette pal = palette();
    pal.setColor(QPalette::Window, color);
    setPalette(pal);
    setAutoFillBackground(true);
    scheduleReplot();
}

ChartStyle::ChartStyle()
    : title{std::nullopt, ui::colors::darkOliveGreen}, axisTitles{std::nullopt, ui::colors::darkOliveGreen} {}

void Chart::setStyle(const ChartStyle& style) {
    setBackgroundColor(style.background);
    if (style.title.font) setTitleFont(*style.title.font);
    if (style.title.color) setTitleColor(*style.title.color);
    for (ChartAxis* axis : {&m_left, &m_bottom}) {
        if (style.axisTitles.font) axis->setTitleFont(*style.axisTitles.font);
        if (style.axisTitles.color) axis->setTitleColor(*style.axisTitles.color);
    }
    for (auto [axis, labels] : {std::pair{&m_left, &style.leftLabels}, std::pair{&m_bottom, &style.bottomLabels}}) {
        if (labels->font) axis->setLabelFont(*labels->font);
        if (labels->color) axis->setLabelColor(*labels->color);
    }
    if (style.legend.font) setLegendFont(*style.legend.font);
    if (style.legend.color) {
        d->plot->legend->setTextColor(*style.legend.color);
        for (int i = 0; i < d->plot->legend->itemCount(); ++i)
            d->plot->legend->item(i)->setTextColor(*style.legend.color);
    }
    if (style.foot.font) setFootFont(*style.foot.font);
    if (style.foot.color) setFootColor(*style.foot.color);
}

QRect Chart::legendRect() const {
    d->ensureLaidOut();
    const QCPLegend* legend = d->plot->legend;
    return legend->visible() && legend->layout() ? legend->outerRect().translated(d->plot->pos()) : QRect();
}

QRect Chart::titleTextRect(int line, int from, int length) const {
    d->ensureLaidOut();
    if (!d->title->visible() || line < 0 || line >= d->titleLines.size()) return {};
    const QString& text = d->titleLines[line];
    if (from < 0 || length <= 0 || from + length > text.size()) return {};
    // The title element centres its block of lines, and each line, in its
    // rectangle.
    const QFontMetrics metrics(d->title->font());
    const QRect box = d->title->rect().translated(d->plot->pos());
    const int blockTop = box.top() + (box.height() - int(d->titleLines.size()) * metrics.lineSpacing()) / 2;
    const int lineLeft = box.left() + (box.width() - metrics.horizontalAdvance(text)) / 2;
    return QRect(lineLeft + metrics.horizontalAdvance(text.left(from)), blockTop + line * metrics.lineSpacing(),
                 metrics.horizontalAdvance(text.mid(from, length)), metrics.height());
}

void Chart::setMargins(const QMargins& margins) {
    m_margins = margins;
    d->plot->setGeometry(rect().marginsRemoved(m_margins));
    scheduleReplot();
}

void Chart::replotNow() {
    if (d->inReplot) {
        scheduleReplot();
        return;
    }
    if (!isVisible()) {
        // Nobody sees it: lay it out so that its pixel conversions hold, and
        // draw it when it is shown.
        d->ensureLaidOut();
        return;
    }
    d->fitPlot();
    if (d->plot->rect().isEmpty()) return; // stays dirty until it has a size
    // Draws into the plot's buffer; the widget is painted with the window's
    // next paint, together with everything else that changed.
    d->plot->replot(QCustomPlot::rpQueuedRefresh);
}

void Chart::scheduleReplot() {
    if (d->inAfterDraw) {
        if (++d->afterDrawChain > 2) return; // a drawing handler that changes the chart every time
    } else if (!d->inReplot) {
        d->afterDrawChain = 0;
    }
    d->dirty = true;
    d->laidOut = false;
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

int Chart::redrawCount() const { return d->redraws; }

QRect Chart::plotRect() const {
    d->ensureLaidOut();
    return d->plot->axisRect()->rect().translated(d->plot->pos());
}

void Chart::setZoomEnabled(bool on) {
    d->zoomEnabled = on;
    scheduleReplot(); // the zoom hint comes or goes
    if (!on && d->dragging) {
        d->dragging = false;
        d->plot->update();
    }
}

bool Chart::zoomEnabled() const { return d->zoomEnabled; }

void Chart::setZoomPenColor(const QColor& color) { d->zoomPen = color; }

bool Chart::zoomed() const { return d->zoomed; }

void Chart::undoZoom() {
    if (!d->zoomed) return;
    d->zoomed = false;
    for (int i = 0; i < kAxisCount; ++i) {
        AxisData& a = d->axes[i];
        const AxisData& before = d->unzoomed[i];
        a.minimum = before.minimum;
        a.maximum = before.maximum;
        a.autoMinimum = before.autoMinimum;
        a.autoMaximum = before.autoMaximum;
        if (!a.autoMinimum && !a.autoMaximum) Impl::applyRange(d->axis(ChartAxisId(i)), a.minimum, a.maximum);
    }
    scheduleReplot();
}

void Chart::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    d->plot->setGeometry(rect().marginsRemoved(m_margins));
}

// ---------------------------------------------------------------------------
// Layout without drawing

void Chart::Impl::fitPlot() {
    const QRect area = q->rect().marginsRemoved(q->m_margins);
    if (plot->geometry() != area) plot->setGeometry(area);
    // A hidden widget's resize event waits for its show: take the size now.
    if (plot->viewport() != plot->rect()) plot->setViewport(plot->rect());
}

void Chart::Impl::ensureLaidOut() {
    if (!dirty || inReplot || laidOut) return;
    // Only the layout: the redraw that the change queued still comes (for a
    // hidden chart, when it is shown), so asking for a position never draws
    // a chart twice.
    fitPlot();
    if (plot->rect().isEmpty()) return;
    prepare();
    plot->layOut();
    dirty = true;
    inReplot = false;
    laidOut = true;
}

// ---------------------------------------------------------------------------
// Zooming with the mouse

namespace {
/// A drag shorter than this in either direction neither zooms nor restores.
constexpr int kZoomMinimumDrag = 3;
} // namespace

void Chart::Impl::zoomPress(QMouseEvent* event) {
    if (!zoomEnabled || event->button() != Qt::LeftButton) return;
    const QPoint p = event->position().toPoint();
    if (!plot->axisRect()->rect().contains(p)) return;
    dragging = true;
    dragStart = dragEnd = p;
}

void Chart::Impl::zoomMove(QMouseEvent* event) {
    if (!dragging) return;
    const QRect area = plot->axisRect()->rect();
    const QPoint p = event->position().toPoint();
    dragEnd = QPoint(std::clamp(p.x(), area.left(), area.right()), std::clamp(p.y(), area.top(), area.bottom()));
    plot->update(); // only the rectangle: the plot's picture is kept
}

void Chart::Impl::zoomRelease(QMouseEvent* event) {
    if (!dragging || event->button() != Qt::LeftButton) return;
    zoomMove(event);
    dragging = false;
    plot->update();
    const QPoint delta = dragEnd - dragStart;
    if (delta.x() >= kZoomMinimumDrag && delta.y() >= kZoomMinimumDrag)
        zoomTo(QRect(dragStart, dragEnd));
    else if (delta.x() <= -kZoomMinimumDrag || delta.y() <= -kZoomMinimumDrag)
        q->undoZoom();
}

void Chart::Impl::zoomTo(const QRect& pixels) {
    double lo[kAxisCount], hi[kAxisCount];
    for (int i = 0; i < kAxisCount; ++i) {
        const QCPAxis* ax = axis(ChartAxisId(i));
        const bool horizontal = isHorizontal(ChartAxisId(i));
        lo[i] = ax->pixelToCoord(horizontal ? pixels.left() : pixels.bottom());
        hi[i] = ax->pixelToCoord(horizontal ? pixels.right() : pixels.top());
        if (lo[i] > hi[i]) std::swap(lo[i], hi[i]);
        // A rectangle too small for the plot to show keeps the view as it is.
        if (shownAxis(ChartAxisId(i)) && !QCPRange::validRange(lo[i], hi[i])) return;
    }
    if (!zoomed) std::copy(std::begin(axes), std::end(axes), std::begin(unzoomed));
    zoomed = true;
    for (int i = 0; i < kAxisCount; ++i) {
        if (!QCPRange::validRange(lo[i], hi[i])) continue;
        AxisData& a = axes[i];
        a.minimum = lo[i];
        a.maximum = hi[i];
        a.autoMinimum = a.autoMaximum = false;
        applyRange(axis(ChartAxisId(i)), lo[i], hi[i]);
    }
    q->scheduleReplot();
}

// ---------------------------------------------------------------------------
// The plot widget

namespace chart_internal {

bool PlotWidget::event(QEvent* event) {
    // The plot queues a redraw of its own when it is created; a hidden
    // chart skips it (the chart draws it when it is shown).
    if (event->type() == QEvent::MetaCall && !isVisible()) {
        mReplotQueued = false;
        return true;
    }
    return QCustomPlot::event(event);
}

void PlotWidget::updateLayout() {
    axisRect()->setMinimumMargins(baseMargins);
    QCustomPlot::updateLayout();
    if (ticksStale && ticksStale()) QCustomPlot::updateLayout();
    if (roomForEndLabels && roomForEndLabels()) {
        QCustomPlot::updateLayout();
        if (ticksStale && ticksStale()) QCustomPlot::updateLayout();
    }
    laidOutHeight = viewport().height();
    if (laidOut) laidOut();
}

void PlotWidget::resizeEvent(QResizeEvent*) {
    // No drawing here: a hidden chart is drawn when shown, a shown one once
    // after the current event, however many sizes it went through.
    setViewport(rect());
    if (resized && !rect().isEmpty()) resized();
}

void PlotWidget::showEvent(QShowEvent* event) {
    QCustomPlot::showEvent(event);
    if (shown) shown();
}

void PlotWidget::paintEvent(QPaintEvent* event) {
    QCustomPlot::paintEvent(event);
    if (!paintOver) return;
    QPainter painter(this);
    paintOver(painter);
}

} // namespace chart_internal
