// Automatic axis ranges, the legend's entries and the layout of title,
// legend, plot area and foot lines.
#include "common/ChartPrivate.h"

#include <QFontMetrics>
#include <algorithm>

using namespace chart_internal;

namespace chart_internal {

// The entry keeps a pointer to the chart's check-box flag rather than a copy, so its size hint and
// drawing follow that flag each time they run. rebuildLegend passes the same address to every
// entry.
LegendEntry::LegendEntry(QCPLegend* legend, ChartSeries* series, const QCPAbstractPlottable* plottable,
                         const bool* checkBoxes)
    : QCPAbstractLegendItem(legend), m_series(series), m_plottable(plottable), m_checkBoxes(checkBoxes) {
    setSelectable(false);
}

QRect LegendEntry::checkBoxRect() const {
    if (!*m_checkBoxes) return {};
    const int side = boxSide();
    // The box sits at the entry's left edge, centred vertically. For example, with a top of 10, a
    // height of 20 and a side of 12, QRect's centre y is 19, so the box spans y 13 to 24.
    return QRect(mRect.left(), mRect.center().y() - side / 2, side, side);
}

// The side is three quarters of the font height, but never below 9: a height of 16 gives 12, and a
// height of 10 gives 7, which is raised to 9. It is 0 without check boxes, so it never widens the
// height maximum in minimumOuterSizeHint.
int LegendEntry::boxSide() const { return *m_checkBoxes ? std::max(9, QFontMetrics(mFont).height() * 3 / 4) : 0; }

QSize LegendEntry::minimumOuterSizeHint() const {
    const QFontMetrics metrics(mFont);
    const QSize text = metrics.size(0, m_series->title());
    const QSize icon = mParentLegend->iconSize();
    // The width adds the parts in the same left-to-right order that draw places them: box and
    // padding, icon, icon-text padding, then text.
    int width = icon.width() + mParentLegend->iconTextPadding() + text.width();
    if (*m_checkBoxes) width += boxSide() + kBoxPadding;
    const int height = std::max({text.height(), icon.height(), boxSide()});
    return QSize(width + mMargins.left() + mMargins.right(), height + mMargins.top() + mMargins.bottom());
}

void LegendEntry::draw(QCPPainter* painter) {
    int x = mRect.left();
    if (*m_checkBoxes) {
        const QRect box = checkBoxRect();
        painter->setAntialiasing(false);
        painter->setPen(QPen(QColor(64, 64, 64)));
        painter->setBrush(Qt::white);
        // The rectangle is shrunk by one pixel because the one-pixel pen outline reaches past the
        // right and bottom edges; this way the outline fills exactly the box's side.
        painter->drawRect(box.adjusted(0, 0, -1, -1));
        // The tick is drawn only for an active series; an inactive one shows an empty box.
        if (m_series->active()) {
            painter->setAntialiasing(true);
            QPen tick(Qt::black, 1.6);
            painter->setPen(tick);
            const QRectF b = QRectF(box).adjusted(2.5, 2.5, -2.5, -2.5);
            // The tick is a polyline through three points of the box inset by 2.5 px: the left
            // edge at 55% of the height, 40% across the bottom, and the top-right corner.
            const QPointF points[] = {QPointF(b.left(), b.top() + b.height() * 0.55),
                                      QPointF(b.left() + b.width() * 0.4, b.bottom()), QPointF(b.right(), b.top())};
            painter->drawPolyline(points, 3);
        }
        x += box.width() + kBoxPadding;
    }
    const QSize icon = mParentLegend->iconSize();
    const QRectF iconRect(x, mRect.center().y() - icon.height() / 2.0, icon.width(), icon.height());
    // Clipping to the icon rectangle keeps the series' icon off the check box and the text. save
    // and restore keep that clip from applying to the text drawn afterwards.
    painter->save();
    painter->setClipRect(iconRect, Qt::IntersectClip);
    paintSeriesLegendIcon(m_plottable, painter, iconRect);
    painter->restore();
    x += icon.width() + mParentLegend->iconTextPadding();
    painter->setFont(mFont);
    painter->setPen(QPen(mTextColor));
    // The text rectangle runs from x to the entry's right edge inclusive, hence the + 1 in the
    // width.
    painter->drawText(QRect(x, mRect.top(), mRect.right() - x + 1, mRect.height()), Qt::AlignLeft | Qt::AlignVCenter,
                      m_series->title());
}

} // namespace chart_internal

QCPAxis* Chart::Impl::axis(ChartAxisId id) const {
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
    // This is reached only for a value outside the four enumerators.
    return plot->xAxis;
}

bool Chart::Impl::usesAxis(ChartAxisId id) const {
    // Every series counts here, including inactive ones.
    for (ChartSeries* s : series) {
        const SeriesData& sd = data(s);
        if (sd.horizontalAxis == id || sd.verticalAxis == id) return true;
    }
    return false;
}

bool Chart::Impl::shownAxis(ChartAxisId id) const {
    const AxisData& a = axes[int(id)];
    // The left and bottom axes follow their visible flag alone. The right and top axes must also
    // have at least one series placed on them.
    if (id == ChartAxisId::Left || id == ChartAxisId::Bottom) return a.visible;
    return a.visible && usesAxis(id);
}

namespace {
/// The ends applyRange gives the plot: reversed ends swapped, an empty
/// range widened; false for non-finite ends.
bool repairedRange(double& lo, double& hi) {
    // Returning false here makes applyRange leave the axis's range unchanged.
    if (!std::isfinite(lo) || !std::isfinite(hi)) return false;
    if (lo > hi) std::swap(lo, hi);
    if (lo == hi) {
        // An empty range grows by 10% of its magnitude on each side, or by 1 around zero: 5..5
        // becomes 4.5..5.5, and 0..0 becomes -1..1.
        const double d = lo == 0.0 ? 1.0 : std::abs(lo) * 0.1;
        lo -= d;
        hi += d;
    }
    return true;
}
} // namespace

void Chart::Impl::applyRange(QCPAxis* ax, double lo, double hi) {
    if (repairedRange(lo, hi)) ax->setRange(lo, hi);
}

bool Chart::Impl::drawableRange(double lo, double hi) {
    // The plot silently refuses ranges narrower than about 1e-280 or wider
    // than 1e250.
    return repairedRange(lo, hi) && QCPRange::validRange(lo, hi);
}

// Fixed ends come from the axis settings. Auto ends come from the union of the ranges of the
// active series on this axis.
void Chart::Impl::updateRange(ChartAxisId id) {
    const AxisData& a = axes[int(id)];
    QCPAxis* ax = axis(id);
    double lo = a.minimum, hi = a.maximum;
    if (a.autoMinimum || a.autoMaximum) {
        bool found = false;
        double dataLo = std::numeric_limits<double>::infinity(), dataHi = -dataLo;
        // On a logarithmic axis only positive data counts toward the automatic range.
        const QCP::SignDomain domain = a.logarithmic ? QCP::sdPositive : QCP::sdBoth;
        for (ChartSeries* s : series) {
            const SeriesData& sd = data(s);
            if (!sd.active) continue;
            bool f = false;
            QCPRange r;
            // A horizontal axis gathers key ranges, and a vertical axis gathers value ranges; a
            // series on a different axis leaves f false and is skipped.
            if (isHorizontal(id) && sd.horizontalAxis == id)
                r = plottableOf(s)->getKeyRange(f, domain);
            else if (!isHorizontal(id) && sd.verticalAxis == id)
                r = plottableOf(s)->getValueRange(f, domain, QCPRange());
            if (!f) continue;
            dataLo = std::min(dataLo, r.lower);
            dataHi = std::max(dataHi, r.upper);
            found = true;
        }
        // With no data found, an automatic end keeps the axis's current end.
        if (a.autoMinimum) lo = found ? dataLo : ax->range().lower;
        if (a.autoMaximum) hi = found ? dataHi : ax->range().upper;
        // Headroom is added above the highest value so that marks over the top points fit inside
        // the plot.
        if (found && a.autoMaximum && !isHorizontal(id) && hi > lo) hi += markRoom(id, hi - lo);
        // For example, with the minimum fixed at 100 and an automatic maximum over data 0..50, hi
        // is 50, which is below lo, so hi becomes 101.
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

// The result converts the pixel height of the tallest mark, with its arrow and half its pointer,
// into data units on this axis.
double Chart::Impl::markRoom(ChartAxisId id, double span) const {
    double pixels = 0.0;
    for (ChartSeries* s : series) {
        const SeriesData& sd = data(s);
        if (!sd.active || !sd.marksVisible || sd.verticalAxis != id || sd.xs.empty()) continue;
        double p = QFontMetrics(sd.marksFont(plot->font())).height() + 2.0 + kMarkArrow + 2.0;
        if (sd.kind == SeriesKind::Point || (sd.pointerShown && sd.kind != SeriesKind::Bar)) p += sd.pointerSize / 2.0;
        pixels = std::max(pixels, p);
    }
    if (pixels == 0.0) return 0.0;
    // The plot area's height at the last layout, changed by as much as the
    // plot's height has changed since.
    double height = plot->axisRect()->height();
    // laidOutHeight 0 means there has been no layout yet, so the axis rect's current height is
    // used unchanged.
    if (plot->laidOutHeight > 0) height += plot->viewport().height() - plot->laidOutHeight;
    // Keeping the height at least 4 × pixels keeps the divisor positive and the added room at most
    // a third of the span.
    if (height < 4.0 * pixels) height = 4.0 * pixels;
    // The added room e must take `pixels` of the height once the span grows to span + e, so e =
    // span·pixels/(height − pixels). For example, span 100, 20 px and height 220 give 10, and
    // 10/110 of 220 px is 20 px.
    return span * pixels / (height - pixels);
}

void Chart::Impl::rebuildLegend() {
    legendDirty = false;
    plot->legend->clearItems();
    for (ChartSeries* s : series) {
        if (!data(s).showInLegend) continue;
        plot->legend->addItem(new chart_internal::LegendEntry(plot->legend, s, plottableOf(s), &checkBoxes));
    }
    // The number of entries decides whether the legend is shown, so the layout must be rebuilt.
    layoutDirty = true;
}

namespace {
void takeOut(QCPLayoutElement* e) {
    // take only detaches the element from its layout; the element itself stays alive for
    // re-adding.
    if (e && e->layout()) e->layout()->take(e);
}
} // namespace

bool Chart::Impl::zoomHintWanted() const {
    return zoomEnabled && std::any_of(series.begin(), series.end(), [](ChartSeries* s) {
               const SeriesData& sd = data(s);
               return sd.active && sd.marksVisible;
           });
}

// Every element is detached so that rebuildLayout can re-add them in a new order. simplify then
// drops the rows and columns left empty.
void Chart::Impl::clearLayout(QCPAxisRect* rect) {
    takeOut(title);
    takeOut(foot);
    takeOut(hint);
    takeOut(rect);
    takeOut(plot->legend);
    takeOut(middle);
    takeOut(legendHolder);
    // The legend was taken out of the holder just above, so deleting the holder leaves the legend
    // intact.
    delete legendHolder; // also deletes its spacers
    legendHolder = nullptr;
    plot->plotLayout()->simplify();
    middle->simplify();
}

namespace {
/// Shows `lines` in `text` (hides it when there are none); true when shown.
bool showLines(QCPTextElement* text, const QStringList& lines) {
    text->setVisible(!lines.isEmpty());
    const QString joined = lines.join(QLatin1Char('\n'));
    // A list of empty strings still shows a single space, so the row keeps the height of a line.
    if (!lines.isEmpty()) text->setText(joined.isEmpty() ? QStringLiteral(" ") : joined);
    return !lines.isEmpty();
}
} // namespace

void Chart::Impl::arrangeMiddle(QCPAxisRect* rect, bool legendBeside) {
    const bool left = legendBeside && legendPosition == LegendPosition::Left;
    const bool right = legendBeside && legendPosition == LegendPosition::Right;
    if (!left && !right) {
        middle->addElement(0, 0, rect);
        return;
    }
    middle->addElement(0, left ? 1 : 0, rect);
    middle->addElement(0, left ? 0 : 1, legendHolder);
    // Only the plot's column stretches, so the legend column stays near its minimum width.
    middle->setColumnStretchFactor(left ? 1 : 0, 1.0);
    middle->setColumnStretchFactor(left ? 0 : 1, 0.001);
}

void Chart::Impl::rebuildLayout() {
    layoutDirty = false;
    // After clearLayout the layout no longer holds the axis rect, so it must be fetched first.
    QCPAxisRect* rect = plot->axisRect(); // found through the layout: taken before it is cleared
    clearLayout(rect);
    QCPLayoutGrid* main = plot->plotLayout();
    const bool legendShown = legendVisible && plot->legend->itemCount() > 0;
    plot->legend->setVisible(legendShown);
    const bool legendInPlot = legendShown && legendInside;
    if (legendInPlot) rect->insetLayout()->addElement(plot->legend, legendCorner);
    const bool legendBeside = legendShown && !legendInside;
    if (legendBeside) {
        legendHolder = new QCPLayoutGrid;
        legendHolder->setMargins(QMargins(4, 4, 4, 4));
    }

    int row = 0;
    // The rows are added top to bottom: title, top legend, plot area with any side legend, hint,
    // bottom legend, foot.
    if (showLines(title, titleVisible ? titleLines : QStringList())) main->addElement(row++, 0, title);
    if (legendBeside && legendPosition == LegendPosition::Top) main->addElement(row++, 0, legendHolder);
    arrangeMiddle(rect, legendBeside);
    main->addElement(row++, 0, middle);
    hintShown = zoomHintWanted();
    if (showLines(hint, hintShown
                            ? QStringList{QStringLiteral(
                                  "Crowded labels are hidden \u2022 Drag down-right to zoom in, up-left to zoom out")}
                            : QStringList()))
        main->addElement(row++, 0, hint);
    const bool legendBelow = legendBeside && legendPosition == LegendPosition::Bottom;
    if (legendBelow) main->addElement(row++, 0, legendHolder);
    // The rows' spacing alone between the bottom axis' labels and a line
    // that follows them, as between labels and an axis title.
    const bool lineUnderAxis = hintShown || (!footLines.isEmpty() && !legendBelow);
    // When a line follows the bottom axis directly, the row spacing alone separates it from the
    // labels.
    plot->xAxis->setPadding(lineUnderAxis ? 0 : bottomAxisPadding);
    if (showLines(foot, footLines)) main->addElement(row++, 0, foot);
    for (int r = 0; r < main->rowCount(); ++r)
        main->setRowStretchFactor(r, main->element(r, 0) == middle ? 1.0 : 0.001);
    // This runs last, after the legend holder has been placed in the plot's layout.
    fillLegend(legendInPlot, legendBeside);
}

void Chart::Impl::fillLegend(bool legendInPlot, bool legendBeside) {
    if (legendInPlot) {
        plot->legend->setFillOrder(QCPLayoutGrid::foColumnsFirst, true);
        // Setting -1 matches no real wrap, so the next wrapLegend applies its value.
        legendWrap = -1;
    }
    // Filled once it belongs to the plot, so that its elements know the plot.
    if (!legendBeside) return;
    const bool vertical = legendPosition == LegendPosition::Left || legendPosition == LegendPosition::Right;
    plot->legend->setFillOrder(vertical ? QCPLayoutGrid::foRowsFirst : QCPLayoutGrid::foColumnsFirst, true);
    // Plain elements as spacers: an empty grid could not grow at all.
    if (vertical) {
        legendHolder->addElement(0, 0, plot->legend);
        // The plain element below the legend takes the spare height, which keeps the legend at the
        // top.
        legendHolder->addElement(1, 0, new QCPLayoutElement(plot));
        legendHolder->setRowStretchFactor(0, 0.001);
    } else {
        // The spacers on both sides share the spare width equally, which centres the legend.
        legendHolder->addElement(0, 0, new QCPLayoutElement(plot));
        legendHolder->addElement(0, 1, plot->legend);
        legendHolder->addElement(0, 2, new QCPLayoutElement(plot));
        legendHolder->setColumnStretchFactor(1, 0.001);
    }
    legendWrap = -1;
}

void Chart::Impl::wrapLegend() {
    QCPLegend* legend = plot->legend;
    if (!legend->visible()) return;
    int wrap = 0;
    if (legendInside) {
        wrap = legendColumns;
    } else if (legendPosition == LegendPosition::Top || legendPosition == LegendPosition::Bottom) {
        // Top and bottom legends get as many columns as the widest entry allows. For example, a
        // width of 600, margins 7 + 7, the 16 spare pixels, a spacing of 8 and a widest entry of
        // 100 give (570 + 8)/(100 + 8) = 5 columns.
        int widest = 1;
        for (int i = 0; i < legend->itemCount(); ++i)
            widest = std::max(widest, legend->item(i)->minimumOuterSizeHint().width());
        const QMargins m = legend->margins();
        const int available = plot->viewport().width() - m.left() - m.right() - 16;
        wrap = std::max(1, (available + legend->columnSpacing()) / (widest + legend->columnSpacing()));
        // When every entry fits on one line, wrap stays 0 and the legend does not wrap. Left and
        // right legends also keep 0.
        if (wrap >= legend->itemCount()) wrap = 0;
    }
    if (wrap == legendWrap) return;
    legendWrap = wrap;
    legend->setWrap(wrap);
    // Re-applying the fill order with rearrangement moves the existing entries into the new wrap.
    legend->setFillOrder(legend->fillOrder(), true);
}

void Chart::Impl::prepare() {
    dirty = false;
    inReplot = true;
    // The legend is rebuilt before the layout because the layout depends on the number of entries.
    // The layout is also rebuilt when the hint's need changes, and the legend is wrapped only once
    // it is placed.
    if (legendDirty) rebuildLegend();
    if (layoutDirty || hintShown != zoomHintWanted()) rebuildLayout();
    wrapLegend();
    for (int i = 0; i < kAxisCount; ++i) {
        const ChartAxisId id = ChartAxisId(i);
        axis(id)->setVisible(shownAxis(id));
        // Axis visibility is set first because updateRange runs after it.
        updateRange(id);
    }
}

void Chart::Impl::finish() {
    ++redraws;
    inAfterDraw = true;
    // inAfterDraw is true only while the onAfterDraw callback runs.
    if (q->onAfterDraw) q->onAfterDraw();
    inAfterDraw = false;
    inReplot = false;
}

// Tick labels that stick out of the viewport raise the axis rect's minimum margins by their
// overflow. The return value is true only when those margins changed.
bool Chart::Impl::roomForEndLabels() {
    QCPAxisRect* rect = plot->axisRect();
    const QRect view = plot->viewport();
    const QRect inner = rect->rect();
    int left = 0, right = 0, top = 0, bottom = 0; // pixels the labels stick out
    for (int i = 0; i < kAxisCount; ++i) {
        const ChartAxisId id = ChartAxisId(i);
        const QCPAxis* ax = axis(id);
        if (!shownAxis(id) || !ax->tickLabels()) continue;
        const QVector<double> ticks = ax->tickVector();
        const QVector<QString> labels = ax->tickVectorLabels();
        const QFontMetrics metrics(ax->tickLabelFont());
        for (qsizetype k = 0; k < ticks.size() && k < labels.size(); ++k) {
            const double at = ax->coordToPixel(ticks[k]);
            if (!std::isfinite(at)) continue;
            // A label is centred on its tick; two pixels spare for rounding.
            if (isHorizontal(id)) {
                // Ticks more than a pixel outside the plot area are ignored.
                if (!(at >= inner.left() - 1 && at <= inner.right() + 1)) continue;
                const double half = metrics.boundingRect(labels[k]).width() / 2.0 + 2.0;
                // For example, with view.left 0, a tick at x 5 and half 20, the label sticks out
                // by ceil(0 − (5 − 20)) = 15 px.
                left = std::max(left, int(std::ceil(view.left() - (at - half))));
                right = std::max(right, int(std::ceil(at + half - view.right())));
            } else {
                if (!(at >= inner.top() - 1 && at <= inner.bottom() + 1)) continue;
                const double half = metrics.height() / 2.0 + 2.0;
                top = std::max(top, int(std::ceil(view.top() - (at - half))));
                bottom = std::max(bottom, int(std::ceil(at + half - view.bottom())));
            }
        }
    }
    if (left <= 0 && right <= 0 && top <= 0 && bottom <= 0) return false;
    const QMargins now = rect->margins();
    QMargins room = rect->minimumMargins();
    // The current margin plus the overflow is used, but never less than the existing minimum, so
    // margins only grow.
    if (left > 0) room.setLeft(std::max(room.left(), now.left() + left));
    if (right > 0) room.setRight(std::max(room.right(), now.right() + right));
    if (top > 0) room.setTop(std::max(room.top(), now.top() + top));
    if (bottom > 0) room.setBottom(std::max(room.bottom(), now.bottom() + bottom));
    // Unchanged margins return false, so no further layout is asked for.
    if (room == rect->minimumMargins()) return false;
    rect->setMinimumMargins(room);
    return true;
}

bool Chart::Impl::ticksStale() const {
    for (int i = 0; i < kAxisCount; ++i)
        if (shownAxis(ChartAxisId(i)) && tickers[i]->stale()) return true;
    return false;
}
