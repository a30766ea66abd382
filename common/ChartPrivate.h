#pragma once
// Internals of the chart layer, shared by its own sources (common/Chart*.cpp)
// and nothing else: frames include common/Chart.h, which names no QCustomPlot
// type.
//
//   Chart.cpp        the Chart widget: construction, titles, legend settings,
//                    when to draw (queued, only while shown)
//   ChartSeries.cpp  ChartSeries: the stored points and their style
//   ChartAxis.cpp    ChartAxis and the tick chooser
//   ChartDraw.cpp    painting a series (lines reduced per pixel column,
//                    pointers, bars) and its legend icon
//   ChartMarks.cpp   placing the marks of all series beside their points,
//                    clear of one another, the data points and the axes,
//                    and drawing them above every series
//   ChartLayout.cpp  automatic ranges, legend entries and the layout of
//                    title, legend, plot and foot lines

#include "common/Chart.h"

#include <QSharedPointer>
#include <cmath>
#include <functional>
#include <limits>
#include <optional>
#include <qcustomplot.h>
#include <vector>

namespace chart_internal {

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

inline bool finitePoint(double x, double y) { return std::isfinite(x) && std::isfinite(y); }

inline bool drawablePixel(const QPointF& p) {
    return std::isfinite(p.x()) && std::isfinite(p.y()) && std::abs(p.x()) < kPixelLimit &&
           std::abs(p.y()) < kPixelLimit;
}

inline bool isHorizontal(ChartAxisId id) { return id == ChartAxisId::Bottom || id == ChartAxisId::Top; }

/// Default colour of the `index`-th series a chart creates.
QColor paletteColor(int index);

/// Contrast ratio of two colours (1 to 21) from their relative luminance.
double contrastRatio(const QColor& a, const QColor& b);
/// The outline of a point or legend swatch filled with `fill`: the fill
/// itself where it shows on `background`, else the fill darkened (on a dark
/// background, lightened) until it does, so that a pale point keeps its fill.
QColor outlineFor(const QColor& fill, const QColor& background);

/// The points of one series and how they are drawn.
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
    bool ownMarkFont = false;
    QFont markFont;
    QColor markColor{255, 255, 225};
    double markRadius = 0.0;
    ChartAxisId horizontalAxis = ChartAxisId::Bottom;
    ChartAxisId verticalAxis = ChartAxisId::Left;
    mutable double autoBarWidth = -1.0; ///< cache, < 0 when stale

    QColor pointColor(size_t i) const {
        if (i < colors.size() && colors[i].isValid()) return colors[i];
        return color;
    }

    double effectiveBarWidth() const;
    /// The font of the marks: their own, else the plot's.
    QFont marksFont(const QFont& plotFont) const { return ownMarkFont ? markFont : plotFont; }
};

/// The pixel part of a series' line as it is drawn: its points in pixels in
/// insertion order, a non-finite point for every gap; a line of many more
/// points than the plot has pixel columns keeps, of each run of points in one
/// column, the first, the highest, the lowest and the last.
std::vector<QPointF> linePixels(const SeriesData& s, const QCPAxis* keyAxis, const QCPAxis* valueAxis, int columnCount);

/// Calls `f(a, b)` with each segment of a series' line as it is drawn
/// (see linePixels; a stair line's step as two segments), gaps left out.
template <typename F>
void forEachSegment(const SeriesData& s, const QCPAxis* keyAxis, const QCPAxis* valueAxis, int columnCount, F f) {
    const std::vector<QPointF> path = linePixels(s, keyAxis, valueAxis, columnCount);
    for (size_t k = 1; k < path.size(); ++k) {
        const QPointF &a = path[k - 1], &b = path[k];
        if (!drawablePixel(a) || !drawablePixel(b)) continue;
        if (!s.stairs) {
            f(a, b);
            continue;
        }
        const QPointF corner(b.x(), a.y());
        f(a, corner);
        f(corner, b);
    }
}

/// The rectangle in pixels of the bar of point `i` (without its outline,
/// which takes the pixel right of and below it); none for a point that
/// cannot be drawn.
std::optional<QRectF> barPixels(const SeriesData& s, const QCPAxis* keyAxis, const QCPAxis* valueAxis, size_t i);

/// The plottable that draws `data` (ChartDraw.cpp); owned by the plot.
QCPAbstractPlottable* createSeriesPlottable(QCPAxis* keyAxis, QCPAxis* valueAxis, const SeriesData* data);
/// Draws the legend icon of a plottable made by createSeriesPlottable.
void paintSeriesLegendIcon(const QCPAbstractPlottable* plottable, QCPPainter* painter, const QRectF& rect);

/// A legend entry with an optional check box in front of the icon.
class LegendEntry : public QCPAbstractLegendItem {
public:
    LegendEntry(QCPLegend* legend, ChartSeries* series, const QCPAbstractPlottable* plottable, const bool* checkBoxes);

    ChartSeries* series() const { return m_series; }

    /// The check box in plot coordinates (empty without check boxes).
    QRect checkBoxRect() const;

protected:
    QSize minimumOuterSizeHint() const override;
    QSize maximumOuterSizeHint() const override { return minimumOuterSizeHint(); }
    void draw(QCPPainter* painter) override;

private:
    static constexpr int kBoxPadding = 5;
    int boxSide() const;

    ChartSeries* m_series;
    const QCPAbstractPlottable* m_plottable;
    const bool* m_checkBoxes;
};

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
                  QVector<QString>* tickLabels) override;

    /// True when the ticks generated during the last layout would come out
    /// differently for the axis length the layout ended with.
    bool stale() const;

    QStringList labels() const { return QStringList(m_labels.begin(), m_labels.end()); }

private:
    double axisLength() const;
    QString label(double value) const;
    /// Space a label needs along the axis, gap included.
    double extent(const QVector<QString>& labels) const;
    Ticks compute(const QCPRange& range, double length) const;
    /// Ticks i·step for lo ≤ i·step ≤ hi.
    Ticks ticksAt(double lo, double hi, double step) const;
    Ticks computeLinear(double lo, double hi, double length) const;
    Ticks computeLog(double lo, double hi, double length) const;

    const Chart* m_chart;
    ChartAxisId m_id;
    const AxisData* m_data;
    QCPAxis* m_axis;
    double m_usedLength = -1.0;
    QVector<QString> m_labels;
};

/// The plot widget: one more layout pass when the ticks chosen for the old
/// axis length do not fit the new one, so labels and pixel conversions agree
/// after every single replot. It never draws on its own: a resize or a first
/// show only tells the chart, which draws once, after the current event,
/// and only while shown.
class PlotWidget : public QCustomPlot {
public:
    using QCustomPlot::QCustomPlot;
    std::function<bool()> ticksStale;
    /// Makes room at the plot area's sides for tick labels at the ends of
    /// the axes; true when the layout must be done again.
    std::function<bool()> roomForEndLabels;
    /// The plot area's minimum margins before any room for end labels.
    QMargins baseMargins;
    std::function<void()> resized;
    std::function<void()> shown;
    /// Runs after every layout, before anything is drawn.
    std::function<void()> laidOut;
    /// Paints over the drawn plot (the zoom rectangle while it is dragged).
    std::function<void(QPainter&)> paintOver;
    QColor backgroundColor() const { return mBackgroundBrush.color(); }
    /// The plot's height at its last layout (0 before the first).
    int laidOutHeight = 0;

    /// Lays out title, axes and legend for the current size without drawing.
    void layOut() { updateLayout(); }

protected:
    bool event(QEvent* event) override;
    void updateLayout() override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};

/// A shown series as its marks and points see it.
struct ShownSeries {
    ChartSeries* series;
    const SeriesData* data;
    const QCPAxis* keyAxis;
    const QCPAxis* valueAxis;
};

/// A mark as placed for drawing, in plot widget coordinates.
struct PlacedMark {
    ChartSeries* series = nullptr;
    int index = -1;
    QString text;
    QRectF frame;
    QFont font;
    QColor fill;
    double cornerRadius = 0.0;
};

/// The marks placed for drawing, and how many found no room.
struct MarkPlacement {
    std::vector<PlacedMark> marks;
    int leftOut = 0;
};

/// Draws the marks of every series, above all series, where
/// Chart::Impl::placeMarks put them at the last layout.
class MarksLayerable : public QCPLayerable {
public:
    MarksLayerable(QCustomPlot* plot, const QString& layer, const MarkPlacement* placement)
        : QCPLayerable(plot, layer), m_placement(placement) {}

protected:
    void applyDefaultAntialiasingHint(QCPPainter*) const override {}
    QRect clipRect() const override;
    void draw(QCPPainter* painter) override;

private:
    const MarkPlacement* m_placement;
};

} // namespace chart_internal

struct ChartSeries::Impl : chart_internal::SeriesData {
    QCPAbstractPlottable* plottable = nullptr;
};

struct Chart::Impl {
    using AxisData = chart_internal::AxisData;
    using AxisTicker = chart_internal::AxisTicker;
    using SeriesData = chart_internal::SeriesData;

    Chart* q;
    chart_internal::PlotWidget* plot;
    AxisData axes[chart_internal::kAxisCount];
    QSharedPointer<AxisTicker> tickers[chart_internal::kAxisCount];
    std::vector<ChartSeries*> series;
    int seriesCreated = 0;

    QCPTextElement* title = nullptr;
    QStringList titleLines;
    bool titleVisible = true;
    QCPTextElement* foot = nullptr;
    /// The line under the plot of a zooming chart with marks, shown while
    /// some mark is left out: that crowded marks are left out and how to
    /// zoom in for them and back out. Its row stays while it is hidden, so
    /// that the plot keeps its size as the hint comes and goes.
    QCPTextElement* hint = nullptr;
    bool hintShown = false;                  ///< the hint has its row
    chart_internal::MarkPlacement placement; ///< the marks as placed at the last layout
    QStringList footLines;
    int bottomAxisPadding = 0; ///< the plot's own, below the bottom axis' labels
    QCPLayoutGrid* middle = nullptr;
    QCPLayoutGrid* legendHolder = nullptr;
    bool legendVisible = true;
    LegendPosition legendPosition = LegendPosition::Right;
    bool legendInside = false; ///< in the plot area's corner legendCorner
    Qt::Alignment legendCorner = Qt::AlignTop | Qt::AlignRight;
    int legendColumns = 1;
    bool checkBoxes = false;
    int legendWrap = -1;

    bool layoutDirty = true;
    bool legendDirty = true;
    bool dirty = true;
    bool laidOut = false; ///< a hidden chart's layout holds for its state
    bool queued = false;
    bool inReplot = false;
    bool inAfterDraw = false;
    int afterDrawChain = 0;
    int redraws = 0; ///< since the chart was made

    bool zoomEnabled = false;
    QColor zoomPen{192, 192, 192};
    bool dragging = false;
    QPoint dragStart, dragEnd; ///< plot coordinates
    bool zoomed = false;
    AxisData unzoomed[chart_internal::kAxisCount]; ///< the ranges before the first zoom

    explicit Impl(Chart* chart, chart_internal::PlotWidget* p) : q(chart), plot(p) {}

    QCPAxis* axis(ChartAxisId id) const;
    static SeriesData& data(ChartSeries* s) { return *s->d; }
    static QCPAbstractPlottable* plottableOf(ChartSeries* s) { return s->d->plottable; }

    bool usesAxis(ChartAxisId id) const;
    bool shownAxis(ChartAxisId id) const;

    /// Sets a range on the plot's axis, repairing what a plot axis cannot
    /// take: non-finite ends are ignored, reversed ends swapped and an empty
    /// range widened.
    static void applyRange(QCPAxis* ax, double lo, double hi);
    /// True when applyRange would change the plot's axis to these ends.
    static bool drawableRange(double lo, double hi);
    void updateRange(ChartAxisId id);
    /// The marks to draw, in the order they were placed, of the points and
    /// bars inside the plot area of each series with visible marks: the
    /// bars' counts first, the highest bar of any series first, then the
    /// points' marks in series and point order. Every mark lies whole inside
    /// the plot area, off its axis lines and ticks, and covers no other mark,
    /// no data point and no other series' line or bar. A point's mark stands
    /// just above or below it, slid sideways no farther than it still spans
    /// the point, and no other point is nearer to it than its own; a bar's
    /// count stands above the bar and moves off another series' line or bar
    /// (up, or sideways) when a short move clears it. A mark that finds no
    /// such place is left out, and counted.
    chart_internal::MarkPlacement placeMarks() const;
    /// Places the marks for the layout just made and shows the zoom hint
    /// while some mark is left out.
    void afterLayout();
    /// The active series, in series order.
    std::vector<chart_internal::ShownSeries> shownSeries() const;
    /// What each shown axis draws into the plot area: its line and the
    /// ticks that point inwards, in plot coordinates.
    std::vector<QRectF> axisLineBands() const;

    /// Extra room at the top of an automatic vertical axis so that the marks
    /// of its highest points stay inside the plot area (judged by the plot
    /// area's height at the last layout).
    double markRoom(ChartAxisId id, double span) const;

    void rebuildLegend();
    /// Title, legend (top), plot area with the legend left or right, the
    /// zoom hint, legend (bottom), foot lines; an element without content
    /// takes no row.
    void rebuildLayout();
    /// Takes every element out of the layout rows.
    void clearLayout(QCPAxisRect* rect);
    /// The plot area's row: the plot area, with the legend left or right.
    void arrangeMiddle(QCPAxisRect* rect, bool legendBeside);
    /// Puts the legend's entries into the legend where the layout put it.
    void fillLegend(bool legendInPlot, bool legendBeside);
    bool zoomHintWanted() const;
    /// A legend above or below the plot fills rows of as many entries as fit
    /// the chart's width.
    void wrapLegend();

    /// Runs before every replot, whoever asked for it.
    void prepare();
    void finish();
    bool ticksStale() const;
    /// Widens the plot area's minimum margins by what tick labels at the
    /// axes' ends stick out of the plot widget (which would not draw them).
    bool roomForEndLabels();

    /// The plot's geometry for the chart's current size.
    void fitPlot();
    /// Makes ranges, ticks and pixel conversions hold for the current state
    /// by laying the chart out without drawing it.
    void ensureLaidOut();

    void zoomPress(QMouseEvent* event);
    void zoomMove(QMouseEvent* event);
    void zoomRelease(QMouseEvent* event);
    /// Shows the part of every shown axis that `pixels` (plot coordinates) covers.
    void zoomTo(const QRect& pixels);
    /// A range set from code ends the zoom: every axis returns to its range
    /// from before the zoom, and the new range is set on top.
    void endZoom() {
        if (zoomed) q->undoZoom();
    }
};
