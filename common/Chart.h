#pragma once
// Charts of every simulation: a thin layer over QCustomPlot with the notions
// the screens are written in (line, fast-line, point and bar series; axes
// with explicit minimum, maximum and increment and value-format patterns;
// multi-line titles and foot lines; a legend with a check box per series;
// per-point mark texts; axis-label, mark-text, after-draw and legend-click
// callbacks). No frame calls QCustomPlot directly.
//
// Points are joined in the order they were added (a line may go back in x).
// Non-finite values never crash a chart: a point with a NaN or infinite
// coordinate is a gap in its line and is not drawn as a point or bar.
// A line of many points (hundreds of thousands) is reduced per pixel column
// while it is drawn; its stored points stay complete.
//
// A chart draws no more often than it is seen: changes queue one redraw
// after the current event, a hidden chart is drawn when it is first shown,
// and a resize redraws only a shown chart.
//
// Marks never cover one another, a data point, another series' line or bar,
// or an axis: they are placed for the whole chart (bars' counts first, the
// highest bar of any series first, then points' marks in series order),
// each next to its own point or bar, and a mark that finds no free place
// there is left out until a zoom or a larger chart gives it room; while one
// is left out, a chart that zooms says so in a line under its plot, with
// how to zoom in and back out. A mark that would sit on another series'
// line or bar moves off it when a short move does, and marks are drawn
// above every series. A point whose fill would not show on the
// background gets a darker outline (so does its legend swatch).

#include <QColor>
#include <QFont>
#include <QLineF>
#include <QMargins>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class Chart;

enum class ChartAxisId { Left, Bottom, Right, Top };

class ChartAxis {
public:
    /// Explicit range; turns automatic scaling off.
    void setRange(double minimum, double maximum);
    void setMinimum(double minimum);
    void setMaximum(double maximum);
    double minimum() const;
    double maximum() const;
    /// Automatic scaling to the visible series' data (on by default for all
    /// axes until a range is set).
    void setAutomatic(bool on);
    bool automatic() const;
    /// Distance between labelled ticks; 0 lets the chart choose. Labels are
    /// thinned (every 2nd, 3rd, … tick) when they would overlap.
    void setIncrement(double increment);
    double increment() const;
    void setVisible(bool on);
    bool visible() const;
    void setInverted(bool on);
    void setLogarithmic(bool on);
    void setGridVisible(bool on);

    void setTitle(const QString& text);
    QString title() const;
    void setTitleFont(const QFont& font);
    void setTitleColor(const QColor& color);
    void setLabelFont(const QFont& font);
    void setLabelColor(const QColor& color);
    /// Pattern for the labels (see numfmt::formatPattern), e.g. "0.00E-0";
    /// empty means the shortest general form.
    void setValueFormat(const QString& pattern);
    QString valueFormat() const;

    /// Pixel position of `value` along this axis in chart widget coordinates
    /// (x for horizontal axes, y for vertical ones), and back.
    double valueToPixel(double value) const;
    double pixelToValue(double pixel) const;

    // For tests and benchmarks.

    /// The label texts of the ticks as currently drawn (after thinning and
    /// the axis-label callback).
    QStringList labelTexts() const;

private:
    friend class Chart;
    ChartAxis(Chart* chart, ChartAxisId id) : m_chart(chart), m_id(id) {}
    Chart* m_chart;
    ChartAxisId m_id;
};

enum class SeriesKind { Line, FastLine, Point, Bar };
enum class PointerStyle { Circle, Diamond, Square, Triangle, Cross, None };

class ChartSeries {
public:
    SeriesKind kind() const { return m_kind; }
    Chart* chart() const { return m_chart; }

    void clear();
    /// Adds a point; `color` invalid means the series' colour; `markText`
    /// empty means the value as text (used when marks are visible).
    void addXY(double x, double y, const QColor& color = QColor(), const QString& markText = QString());
    void addPoints(const std::vector<double>& xs, const std::vector<double>& ys);
    int count() const;
    double x(int index) const;
    double y(int index) const;

    /// Legend text.
    void setTitle(const QString& text);
    QString title() const;
    void setShowInLegend(bool on);
    bool showInLegend() const;
    /// Shown or hidden (the legend check box toggles this).
    void setActive(bool on);
    bool active() const;

    void setColor(const QColor& color);
    QColor color() const;
    void setPenStyle(Qt::PenStyle style); ///< Qt::DashLine, Qt::DotLine, …
    void setLineWidth(double width);
    /// Draws a line series as stairs (horizontal, then vertical).
    void setStairs(bool on);

    /// Point series (and line series that show their points).
    void setPointer(PointerStyle style, double size = 6);

    /// Bar series: width in units of the bottom axis; outline colour.
    void setBarWidth(double width);
    void setBarOutlineColor(const QColor& color);

    /// Marks: a text above each point or bar.
    void setMarksVisible(bool on);
    bool marksVisible() const;
    /// Font of the mark texts (the chart's font until set).
    void setMarkFont(const QFont& font);
    /// Fill colour of the mark frames (a pale yellow until set).
    void setMarkColor(const QColor& color);
    QColor markColor() const;
    /// Radius in pixels of the mark frames' corners (0: square corners).
    void setMarkCornerRadius(double radius);

    void setVerticalAxis(ChartAxisId axis);   ///< Left (default) or Right
    void setHorizontalAxis(ChartAxisId axis); ///< Bottom (default) or Top

    // For tests and benchmarks.

    /// The mark text of point `index` as drawn (after the mark-text callback).
    QString markText(int index) const;

private:
    friend class Chart;
    struct Impl;
    ChartSeries(Chart* chart, SeriesKind kind);
    ~ChartSeries();
    Chart* m_chart;
    SeriesKind m_kind;
    std::unique_ptr<Impl> d;
};

enum class LegendPosition { Top, Right, Bottom, Left };

/// A mark as the chart draws it.
struct ChartMark {
    const ChartSeries* series = nullptr;
    int index = -1; ///< the point's index in its series
    QString text;
    QRectF frame; ///< in chart widget coordinates
};

/// A data point as the chart draws it: the square its pointer fills, or
/// the pixel at the value end of a bar.
struct ChartPoint {
    const ChartSeries* series = nullptr;
    int index = -1;
    QRectF rect; ///< in chart widget coordinates
};

/// A piece of a line as the chart draws it (its middle, in chart widget
/// coordinates).
struct ChartSegment {
    const ChartSeries* series = nullptr;
    QLineF line;
};

/// A font and a colour for one kind of a chart's texts; either left unset
/// keeps what the chart has.
struct ChartText {
    std::optional<QFont> font;
    std::optional<QColor> color;
};

/// The look of a chart's background and texts, set at once by
/// Chart::setStyle. Its defaults are the screens' usual look: a white
/// background, a dark olive green title and axis titles.
struct ChartStyle {
    ChartStyle();

    QColor background = Qt::white;
    ChartText title;
    ChartText axisTitles; ///< of the left and bottom axes
    ChartText leftLabels;
    ChartText bottomLabels;
    ChartText legend;
    ChartText foot;
};

class Chart : public QWidget {
    Q_OBJECT
public:
    explicit Chart(QWidget* parent = nullptr);
    ~Chart() override;

    ChartAxis& leftAxis() { return m_left; }
    ChartAxis& bottomAxis() { return m_bottom; }
    ChartAxis& rightAxis() { return m_right; }
    ChartAxis& topAxis() { return m_top; }
    ChartAxis& axis(ChartAxisId id);

    ChartSeries* addSeries(SeriesKind kind, const QString& title = QString());
    void removeSeries(ChartSeries* series);
    int seriesCount() const;
    ChartSeries* series(int index) const;

    /// Title: one text line per entry; lines can be set one by one.
    void setTitleLines(const QStringList& lines);
    void setTitleLine(int index, const QString& text); ///< grows the list as needed
    QStringList titleLines() const;
    void setTitleFont(const QFont& font);
    void setTitleColor(const QColor& color);
    void setTitleVisible(bool on);

    /// Foot lines under the chart, the same way.
    void setFootLines(const QStringList& lines);
    void setFootLine(int index, const QString& text);
    QStringList footLines() const;
    void setFootFont(const QFont& font);
    void setFootColor(const QColor& color);

    void setLegendVisible(bool on);
    bool legendVisible() const;
    void setLegendPosition(LegendPosition position);
    /// Puts the legend inside the plot area, in the corner `corner`, with its
    /// entries in `columns` columns filled row by row and small icons, so that
    /// the plot keeps its size. setLegendPosition takes it out again.
    void setLegendInsidePlot(Qt::Alignment corner, int columns);
    /// A check box in front of each legend entry that shows and hides its series.
    void setLegendCheckBoxes(bool on);
    void setLegendFont(const QFont& font);

    void setBackgroundColor(const QColor& color);

    /// Background, title, axis, legend and foot fonts and colours in one call.
    void setStyle(const ChartStyle& style);

    /// Blank space, in pixels, between the chart's edges and everything it
    /// draws (room for controls that stand over the chart's border).
    void setMargins(const QMargins& margins);
    QMargins margins() const { return m_margins; }

    /// Called with the axis, the tick value and the default text; returns
    /// the text to draw.
    std::function<QString(ChartAxisId axis, double value, const QString& text)> onGetAxisLabel;
    /// Called with the series, the point index and the default mark text.
    std::function<QString(ChartSeries* series, int index, const QString& text)> onGetMarkText;
    /// Called after every redraw (axes, series or size changed), when the
    /// pixel conversions hold for what is on screen.
    std::function<void()> onAfterDraw;
    /// Called after a click on the legend (after a check box has toggled
    /// its series).
    std::function<void(ChartSeries* clicked)> onLegendClick;

    /// Redraws now (otherwise changes are drawn once, after the current
    /// event). A hidden chart is only laid out, so that its pixel
    /// conversions hold; it is drawn when it is shown.
    void replotNow();
    /// Queues one redraw after the current event (changes call this).
    void scheduleReplot();

    /// The rectangle of the plot area in widget coordinates.
    QRect plotRect() const;
    /// Where `length` characters from `from` of title line `line` are drawn,
    /// in widget coordinates (empty when the title does not show them): a
    /// control can stand in a run of blanks the title keeps for it.
    QRect titleTextRect(int line, int from, int length) const;

    /// Zooming with the mouse (off by default): dragging with the left button
    /// over the plot area down and to the right draws a rectangle without
    /// fill and zooms into it; dragging up and to the left restores the
    /// ranges the chart had before the first zoom. Setting a range from code
    /// ends the zoom: the other axes return to their ranges from before it,
    /// and the new range is shown.
    void setZoomEnabled(bool on);
    bool zoomEnabled() const;
    /// Colour of the pen that draws the zoom rectangle.
    void setZoomPenColor(const QColor& color);
    bool zoomed() const;
    /// Restores the ranges from before the first zoom (nothing when not zoomed).
    void undoZoom();

    // For tests and benchmarks: what the chart draws for its current state,
    // as the checks of tests/support/ChartMarkCheck.h read it, and how often.

    /// The legend's rectangle in widget coordinates (empty when hidden).
    QRect legendRect() const;
    /// The marks the chart draws for its current state, in the order they
    /// were placed (see the top of this header): none overlaps another,
    /// covers a data point but its own, or touches an axis line.
    std::vector<ChartMark> drawnMarks() const;
    /// The data points the chart draws inside its plot area.
    std::vector<ChartPoint> drawnPoints() const;
    /// What the shown axes draw into the plot area: each one's line with
    /// the ticks that point inwards.
    std::vector<QRectF> axisLines() const;
    /// The bars the chart draws inside its plot area, each with its outline.
    std::vector<ChartPoint> drawnBars() const;
    /// The lines the chart draws, segment by segment.
    std::vector<ChartSegment> drawnLines() const;

    /// Redraws since the chart was made (a hidden chart is not drawn).
    int redrawCount() const;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    friend class ChartAxis;
    friend class ChartSeries;
    struct Impl;
    QMargins m_margins;
    ChartAxis m_left{this, ChartAxisId::Left};
    ChartAxis m_bottom{this, ChartAxisId::Bottom};
    ChartAxis m_right{this, ChartAxisId::Right};
    ChartAxis m_top{this, ChartAxisId::Top};
    std::unique_ptr<Impl> d;
};
