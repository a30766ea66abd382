// The six temperature-range charts of the blackbody screen: their table,
// set-up (fixed curves, Wien locus, styles, band strips), zoom track bars
// and the layout after each redraw.
#include "quantum_phenomena/uQMBlackbodyradiationCharts.h"

#include "common/Chart.h"
#include "common/Controls.h"
#include "common/Widgets.h"
#include "quantum_phenomena/uQMBlackbodyradiationModel.h"

#include <QFont>

using namespace blackbody;

namespace blackbody_screen {

// Declared outside the unnamed namespace, so these two colours have external linkage in
// blackbody_screen; here kGreen colours each chart's second fixed curve and kWienOrange the Wien
// locus.
const QColor kGreen(0x00, 0x80, 0x00);
const QColor kWienOrange(0xF7, 0xAA, 0x1F);

namespace {

// Fill and outline colours of the spectrum-band strips; a default QColor() in a band means no fill
// or no outline.
const QColor kRed(0xFF, 0x00, 0x00);
const QColor kRedOutline(0xFB, 0x4D, 0x4D);
const QColor kViolet(0x66, 0x00, 0x99);
const QColor kDeepPink(0xFF, 0x14, 0x93);
const QColor kBlack(0x00, 0x00, 0x00);
const QColor kBandOutline(0x80, 0x80, 0x80);

using spectrum::Band;
using spectrum::GradientOrder;
using spectrum::LabelMode;
using spectrum::makeBand;
using spectrum::SideBottom;
using spectrum::SideLeft;
using spectrum::SideRight;
using spectrum::SideTop;

// Bit masks of the band sides that get an outline. Chart 4 combines first, middle and last, so its
// three bands form one box outlined only around the outside, with no lines between the bands.
constexpr int kAllSides = SideTop | SideLeft | SideBottom | SideRight;
constexpr int kFirstSides = SideTop | SideLeft | SideBottom;
constexpr int kMiddleSides = SideTop | SideBottom;
constexpr int kLastSides = SideTop | SideBottom | SideRight;

// A band's width rule: fraction(f) gives a fixed share f with the rest flag off, while kRest sets
// the flag and no share. Charts 4, 5 and 6 each end with a kRest band after their fixed shares
// (0.1 + 0.25, 1/14 and 1/3).
spectrum::BandWidthRule fraction(double f) { return {f, false}; }
const spectrum::BandWidthRule kRest{0.0, true};

// The strip is 25 units high and sits 20 units above the chart's foot, so it spans 20 to 45, the
// gap the blank foot lines in setUpChart keep free.
constexpr double kBandHeight = 25;
constexpr double kBandMargin = 20;
// The zoom bar runs from -10000 to 10000, 240 high and 19 wide; setUpChart uses the width for the
// chart's left margin.
constexpr int kTrackBarWidth = 19;
constexpr int kTrackBarHeight = 240;
constexpr double kTrackBarLimit = 10000;
constexpr int kLegendRightMargin = 8;
constexpr int kChartTextSize = 12; // axis titles and legend

// Builds one row per chart in the order Chart1 … Chart6, which is not temperature order: row 1 is
// 50 - 400 K and row 2 is 0 - 50 K. Each chart number therefore pairs with its own list item
// (chart 1 with ListBoxItem18, chart 2 with ListBoxItem17).
std::array<RangeChart, 6> makeRangeCharts() {
    const QString infrared = QStringLiteral("Infrared");
    const QString roentgen = QStringLiteral("R\u00F6ntgen");

    // The microwave band carries labels at both ends, infrared as its first text and microwaves as
    // its second.
    Band microwaves = makeBand("Rectangle1", infrared, kRed, kRedOutline, kAllSides, fraction(1), LabelMode::BothEnds);
    microwaves.secondText = QStringLiteral("Microwaves");
    // No fill colour: the visible band is painted with a gradient in wavelength order instead.
    Band visible =
        makeBand("Rectangle18", QStringLiteral("Visible light"), QColor(), kBandOutline, kMiddleSides, fraction(0.25));
    visible.gradient = GradientOrder::Wavelength;

    // Each braced row fills RangeChart's members in their declaration order, so the entries must
    // keep that order: names with member pointers, the two range captions, the two fixed-curve
    // legends, the four handlers, the bands and last the overlap passed to BandStrip (3, or 0 for
    // chart 6).
    return {{
        {"Chart1",
         &Frame::Chart1,
         &Frame::LineSeries1,
         &Frame::LineSeries2,
         &Frame::LineSeries3,
         &Frame::LineSeries4,
         &Frame::Wienchart1,
         "TrackBar1",
         &Frame::TrackBar1,
         "Button3",
         &Frame::Button3,
         "ListBoxItem18",
         &Frame::ListBoxItem18,
         " 50 - 400 Kelvin",
         "50 - 400 Kelvin",
         "T = 373 K ",
         "T = 273 K",
         &Frame::TrackBar1Tracking,
         &Frame::Button3Click,
         &Frame::Chart1AfterDraw,
         &Frame::ListBoxItem18Click,
         {makeBand("Rectangle16", infrared, kRed, kRedOutline, kAllSides, fraction(1))},
         3},
        {"Chart2",
         &Frame::Chart2,
         &Frame::LineSeries5,
         &Frame::LineSeries6,
         &Frame::LineSeries7,
         &Frame::LineSeries8,
         &Frame::LineSeries9,
         "TrackBar2",
         &Frame::TrackBar2,
         "Button6",
         &Frame::Button6,
         "ListBoxItem17",
         &Frame::ListBoxItem17,
         " 0 - 50 Kelvin",
         "0 - 50 Kelvin",
         "T = 10 K ",
         "T = 5 K",
         &Frame::TrackBar2Tracking,
         &Frame::Button6Click,
         &Frame::Chart2AfterDraw,
         &Frame::ListBoxItem17Click,
         {microwaves},
         3},
        {"Chart3",
         &Frame::Chart3,
         &Frame::LineSeries10,
         &Frame::LineSeries11,
         &Frame::LineSeries12,
         &Frame::LineSeries13,
         &Frame::LineSeries14,
         "TrackBar3",
         &Frame::TrackBar3,
         "Button8",
         &Frame::Button8,
         "ListBoxItem19",
         &Frame::ListBoxItem19,
         " 400 - 1000 Kelvin",
         "400 - 1000 Kelvin",
         "T = 900 K ",
         "T = 500 K",
         &Frame::TrackBar3Tracking,
         &Frame::Button8Click,
         &Frame::Chart3AfterDraw,
         &Frame::ListBoxItem19Click,
         {makeBand("Rectangle2", infrared, kRed, QColor(), 0, fraction(1))},
         3},
        {"Chart4",
         &Frame::Chart4,
         &Frame::LineSeries15,
         &Frame::LineSeries16,
         &Frame::LineSeries17,
         &Frame::LineSeries18,
         &Frame::LineSeries19,
         "TrackBar4",
         &Frame::TrackBar4,
         "Button9",
         &Frame::Button9,
         "ListBoxItem20",
         &Frame::ListBoxItem20,
         " 1000 - 6000 Kelvin",
         "1000 - 6000 Kelvin",
         "T = 5780 K (the Sun)",
         "T = 4000 K",
         &Frame::TrackBar4Tracking,
         &Frame::Button9Click,
         &Frame::Chart4AfterDraw,
         &Frame::ListBoxItem20Click,
         {makeBand("Rectangle10", QString(), kViolet, kBandOutline, kFirstSides, fraction(0.1), LabelMode::None),
          visible, makeBand("Rectangle11", infrared, kRed, kBandOutline, kLastSides, kRest)},
         3},
        {"Chart5",
         &Frame::Chart5,
         &Frame::LineSeries20,
         &Frame::LineSeries21,
         &Frame::LineSeries22,
         &Frame::LineSeries23,
         &Frame::LineSeries24,
         "TrackBar5",
         &Frame::TrackBar5,
         "Button10",
         &Frame::Button10,
         "ListBoxItem21",
         &Frame::ListBoxItem21,
         " 6000 - 30.000 Kelvin",
         "6000 - 30.000 Kelvin",
         "T = 27000 K",
         "T = 15000 K",
         &Frame::TrackBar5Tracking,
         &Frame::Button10Click,
         &Frame::Chart5AfterDraw,
         &Frame::ListBoxItem21Click,
         {makeBand("Rectangle4", roentgen, kBlack, kBandOutline, kFirstSides, fraction(1.0 / 14.0)),
          makeBand("Rectangle3", QStringLiteral("Ultraviolet"), kViolet, kBandOutline, kFirstSides, kRest)},
         3},
        {"Chart6",
         &Frame::Chart6,
         &Frame::LineSeries25,
         &Frame::LineSeries26,
         &Frame::LineSeries27,
         &Frame::LineSeries28,
         &Frame::LineSeries29,
         "TrackBar6",
         &Frame::TrackBar6,
         "Button11",
         &Frame::Button11,
         "ListBoxItem22",
         &Frame::ListBoxItem22,
         "300E6 - 400E6 Kelvin",
         "300E6 - 400E6 Kelvin",
         "T = 380 million K",
         "T = 320 million K",
         &Frame::TrackBar6Tracking,
         &Frame::Button11Click,
         &Frame::Chart6AfterDraw,
         &Frame::ListBoxItem22Click,
         {makeBand("Rectangle6", QStringLiteral("Gamma"), kDeepPink, kBandOutline, kFirstSides, fraction(1.0 / 3.0)),
          makeBand("Rectangle5", roentgen, kBlack, kBandOutline, kFirstSides, kRest)},
         0},
    }};
}

} // namespace

// The function-local static is built once, on the first call, and lives until program exit, so the
// returned reference stays valid.
const std::array<RangeChart, 6>& rangeCharts() {
    static const std::array<RangeChart, 6> charts = makeRangeCharts();
    return charts;
}

} // namespace blackbody_screen

using namespace blackbody_screen;

namespace {
// Both map a chart number 1 … 6 to a 0-based index without a range check, so callers must pass 1 …
// 6. range() reads the model's table by the same index, so that table must list its ranges in
// chart order.
const RangeChart& row(int chart) { return rangeCharts()[static_cast<size_t>(chart - 1)]; }
const TemperatureRange& range(int chart) { return temperatureRanges()[static_cast<size_t>(chart - 1)]; }
} // namespace

// Each chart is created hidden inside Panel3 and stored through the row's member pointer. Its five
// series are added in a fixed order: the two legended fixed curves, the chosen curve, the marker
// and the locus.
void TFrameBlackbodyradiation::buildCharts() {
    Panel3 = ui::panel(this, "Panel3", QRect(340, 0, 800, 600));
    for (int chart = 1; chart <= 6; ++chart) {
        const RangeChart& rc = row(chart);
        auto* c = new Chart(Panel3);
        c->setObjectName(QString::fromLatin1(rc.chartName));
        c->hide();
        this->*rc.chart = c;

        this->*rc.fixedCurve1 = c->addSeries(SeriesKind::Line, QString::fromUtf8(rc.legend1));
        this->*rc.fixedCurve2 = c->addSeries(SeriesKind::Line, QString::fromUtf8(rc.legend2));
        this->*rc.chosenCurve = c->addSeries(SeriesKind::Line);
        this->*rc.marker = c->addSeries(SeriesKind::Line);
        this->*rc.wienLocus = c->addSeries(SeriesKind::Line);

        TTrackBar* trackBar = ui::trackBar(c, rc.trackBarName, QRect(0, 0, kTrackBarWidth, kTrackBarHeight),
                                           -kTrackBarLimit, kTrackBarLimit, 0, Qt::Vertical);
        // Resolution 20000 equals the width of the -10000 … 10000 range.
        trackBar->setResolution(static_cast<int>(2 * kTrackBarLimit));
        this->*rc.trackBar = trackBar;
        connect(trackBar, &TTrackBar::tracking, this, rc.trackingHandler);

        QPushButton* reset = ui::button(c, rc.resetButtonName, QStringLiteral("D"), QRect(2, 0, 16, 16));
        reset->setStyleSheet(QStringLiteral("QPushButton { padding: 0px; font-size: 9px; }"));
        this->*rc.resetButton = reset;
        connect(reset, &QPushButton::clicked, this, rc.resetHandler);

        // m_bands owns the strip, which receives both the chart and Panel3 plus the row's bands,
        // height, margin and overlap.
        m_bands[static_cast<size_t>(chart - 1)] =
            std::make_unique<spectrum::BandStrip>(c, Panel3, rc.bands, kBandHeight, kBandMargin, rc.bandOverlap);
        // The lambda captures the handler's member pointer, so each chart's redraw calls its own
        // ChartNAfterDraw slot.
        c->onAfterDraw = [this, handler = rc.afterDrawHandler] { (this->*handler)(); };
    }
}

// Unlike row(), this returns nullptr for a chart number outside 1 … 6 instead of indexing.
spectrum::BandStrip* TFrameBlackbodyradiation::bandStrip(int chart) const {
    if (!(1 <= chart && chart <= 6)) return nullptr;
    return m_bands[static_cast<size_t>(chart - 1)].get();
}

// Styles one chart and sets its axes from the model's range: wavelength from 0 to wavelengthMax,
// emittance from 0 to emittanceMax, the same default that resetZoom restores.
void TFrameBlackbodyradiation::setUpChart(int chart) {
    const RangeChart& rc = row(chart);
    const TemperatureRange& r = range(chart);
    Chart* c = this->*rc.chart;

    c->setTitleLines({QStringLiteral("Intensity per wavelength for a black body radiator")});
    c->setTitleFont(ui::designFont(20));
    c->setTitleColor(ui::colors::crimson);
    c->setLegendVisible(true);
    // In the size of the axis titles: at 18 the legend took a sixth of the
    // chart's width at 1280 × 800.
    c->setLegendFont(ui::designFont(kChartTextSize));
    c->setBackgroundColor(Qt::white);
    c->topAxis().setVisible(false);
    // Blank foot lines keep the wavelength axis above the band strip, which
    // lies 20 to 45 units above the chart's foot.
    c->setFootFont(ui::designFont(12));
    c->setFootLines({QStringLiteral(" "), QStringLiteral(" ")});

    ChartAxis& bottom = c->bottomAxis();
    bottom.setTitle(QStringLiteral("Wavelength radiation (meter)"));
    bottom.setTitleFont(ui::designFont(kChartTextSize));
    bottom.setTitleColor(ui::colors::crimson);
    bottom.setLabelFont(ui::designFont(11));
    bottom.setLabelColor(ui::colors::darkOliveGreen);
    bottom.setValueFormat(QStringLiteral("0.00E-0"));
    bottom.setRange(0, r.wavelengthMax);

    ChartAxis& left = c->leftAxis();
    // The zoom bar stands at the chart's left edge: keep the axis clear of it.
    // On the right, the legend keeps clear of the window's edge.
    c->setMargins(QMargins(kTrackBarWidth + 2, 0, kLegendRightMargin, 0));
    left.setTitle(QStringLiteral("Spectral radial emittance (W/m\u00B3)"));
    left.setTitleFont(ui::designFont(kChartTextSize));
    left.setTitleColor(ui::colors::crimson);
    left.setValueFormat(QStringLiteral("0.00E-0"));
    left.setRange(0, r.emittanceMax);

    ChartSeries* fixed1 = this->*rc.fixedCurve1;
    ChartSeries* fixed2 = this->*rc.fixedCurve2;
    ChartSeries* chosen = this->*rc.chosenCurve;
    ChartSeries* marker = this->*rc.marker;
    ChartSeries* wien = this->*rc.wienLocus;
    fixed1->setColor(ui::colors::crimson);
    fixed2->setColor(kGreen);
    chosen->setColor(ui::colors::darkViolet);
    chosen->setTitle(QStringLiteral(" Chosen temperature"));
    marker->setColor(Qt::black);
    marker->setPenStyle(Qt::DashLine);
    marker->setTitle(QStringLiteral("\u2C96\u2098\u2090\u2093"));
    wien->setColor(kWienOrange);
    wien->setTitle(QStringLiteral(" Wien's law"));
}

// Runs once per chart: the flag is set before the curves are computed, so later choices of the
// same chart return at once.
void TFrameBlackbodyradiation::fillFixedCurves(int chart) {
    // Computed when the chart is first chosen: a chart never shown needs
    // none of them (the locus of the highest range alone is 40 001 points).
    bool& filled = m_curvesFilled[static_cast<size_t>(chart - 1)];
    if (filled) return;
    filled = true;
    const RangeChart& rc = row(chart);
    const TemperatureRange& r = range(chart);
    ChartSeries* fixed1 = this->*rc.fixedCurve1;
    ChartSeries* fixed2 = this->*rc.fixedCurve2;
    ChartSeries* wien = this->*rc.wienLocus;
    // Both fixed curves use the range's step and its two fixed temperatures; each series is
    // cleared first so it holds only these points.
    const Curve curve1 = planckCurve(r.curveStep, r.fixedTemperature1);
    fixed1->clear();
    fixed1->addPoints(curve1.x, curve1.y);
    const Curve curve2 = planckCurve(r.curveStep, r.fixedTemperature2);
    fixed2->clear();
    fixed2->addPoints(curve2.x, curve2.y);
    const Curve locus = wienLocus(r.wienFrom, r.wienTo, r.wienStep);
    wien->clear();
    wien->addPoints(locus.x, locus.y);
}

// Every chart, hidden or shown, is sized to fill Panel3, so a switch of range needs no new layout.
// With a 600-high chart the bar lands at (600 - 240) / 2 = 180.
void TFrameBlackbodyradiation::layoutCharts() {
    for (int chart = 1; chart <= 6; ++chart) {
        const RangeChart& rc = row(chart);
        Chart* c = this->*rc.chart;
        c->setGeometry(0, 0, Panel3->width(), Panel3->height());
        // The zoom bar sits at the chart's left edge, centred in its height,
        // with its default button below it.
        TTrackBar* trackBar = this->*rc.trackBar;
        trackBar->move(0, (c->height() - kTrackBarHeight) / 2);
        placeResetButton(chart);
    }
}

// top = value / maximum · d + d, so value -10000 gives 0, value 0 gives d and value 10000 gives
// 2d; with d = 4 and value 5000, top = 0.5 · 4 + 4 = 6. A zero maximum keeps the default d.
void TFrameBlackbodyradiation::zoom(int chart) {
    // The emittance axis runs from 0 up to between 0 and twice its default.
    const TTrackBar* trackBar = this->*row(chart).trackBar;
    const double d = range(chart).emittanceMax;
    const double maximum = trackBar->maximum();
    const double top = maximum != 0 ? trackBar->value() / maximum * d + d : d;
    (this->*row(chart).chart)->leftAxis().setMaximum(top);
}

// Sets the axis maximum directly as well, so the reset does not depend on whether setValue fires
// the tracking handler.
void TFrameBlackbodyradiation::resetZoom(int chart) {
    (this->*row(chart).trackBar)->setValue(0);
    (this->*row(chart).chart)->leftAxis().setMaximum(range(chart).emittanceMax);
}

// Places the button 12 units below the bar, at y = 180 + 240 + 12 = 432 for the bar placed at 180.
void TFrameBlackbodyradiation::placeResetButton(int chart) {
    const RangeChart& rc = row(chart);
    const TTrackBar* trackBar = this->*rc.trackBar;
    (this->*rc.resetButton)->move(2, trackBar->y() + trackBar->height() + 12);
}

// Called after every redraw of the chart, so the default button and the band strip follow the
// chart's latest size.
void TFrameBlackbodyradiation::afterDraw(int chart) {
    placeResetButton(chart);
    m_bands[static_cast<size_t>(chart - 1)]->relayout();
}

// Per-chart slots that only forward their chart number to zoom, resetZoom or afterDraw.
void TFrameBlackbodyradiation::TrackBar1Tracking() { zoom(1); }
void TFrameBlackbodyradiation::TrackBar2Tracking() { zoom(2); }
void TFrameBlackbodyradiation::TrackBar3Tracking() { zoom(3); }
void TFrameBlackbodyradiation::TrackBar4Tracking() { zoom(4); }
void TFrameBlackbodyradiation::TrackBar5Tracking() { zoom(5); }
void TFrameBlackbodyradiation::TrackBar6Tracking() { zoom(6); }
void TFrameBlackbodyradiation::Button3Click() { resetZoom(1); }
void TFrameBlackbodyradiation::Button6Click() { resetZoom(2); }
void TFrameBlackbodyradiation::Button8Click() { resetZoom(3); }
void TFrameBlackbodyradiation::Button9Click() { resetZoom(4); }
void TFrameBlackbodyradiation::Button10Click() { resetZoom(5); }
void TFrameBlackbodyradiation::Button11Click() { resetZoom(6); }
void TFrameBlackbodyradiation::Chart1AfterDraw() { afterDraw(1); }
void TFrameBlackbodyradiation::Chart2AfterDraw() { afterDraw(2); }
void TFrameBlackbodyradiation::Chart3AfterDraw() { afterDraw(3); }
void TFrameBlackbodyradiation::Chart4AfterDraw() { afterDraw(4); }
void TFrameBlackbodyradiation::Chart5AfterDraw() { afterDraw(5); }
void TFrameBlackbodyradiation::Chart6AfterDraw() { afterDraw(6); }
