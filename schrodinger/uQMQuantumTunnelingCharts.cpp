// The tunnelling frame's two charts: the wave function in the three regions
// (Chart1) and the probability density relative to the incident one with
// the transmission and reflection read from it (Chart3).
#include "common/Chart.h"
#include "common/Numbers.h"
#include "common/Widgets.h"
#include "schrodinger/uQMQuantumTunneling.h"

using namespace tunneling;
using ui::colors::darkOliveGreen;

namespace {

// The barrier colour draws the edge lines at x = 0 and x = L on both charts. The other two colours
// pair each real part with its imaginary part, and the T and R labels reuse them so each label
// matches its curve.
const QColor kBarrierColor(0x94, 0x00, 0xD3);
const QColor kRealColor(0xDC, 0x14, 0x3C);
const QColor kImaginaryColor(0x00, 0x00, 0xFF);

/// Top of the density chart's value axis.
constexpr double kDensityAxisMaximum = 4.2;

void styleSeries(ChartSeries* s, const QString& title, const QColor& color, Qt::PenStyle pen = Qt::SolidLine) {
    s->setTitle(title);
    s->setColor(color);
    s->setPenStyle(pen);
}

// The bottom title set here is only a first value: on each redraw, plotCurves replaces it on both
// charts with the title for the object's length unit.
void setTitles(Chart* chart, const QString& title, const QString& left) {
    chart->setTitleLines({title});
    chart->bottomAxis().setTitle(QStringLiteral("x"));
    chart->leftAxis().setTitle(left);
}

// Clearing first makes a redraw replace the old points instead of appending to them. An empty
// curve, such as region III when the barrier reaches past 5λ, leaves the series empty.
void fill(ChartSeries* s, const Curve& c) {
    s->clear();
    s->addPoints(c.xs, c.ys);
}

// Draws a vertical line of two points at x, from bottom to top, with each point coloured in the
// barrier colour; the old line is cleared first.
void edge(ChartSeries* s, double x, double bottom, double top) {
    s->clear();
    s->addXY(x, bottom, kBarrierColor);
    s->addXY(x, top, kBarrierColor);
}

} // namespace

// Creates both charts and their series but styles nothing. styleCharts dereferences every series
// pointer, so it must run after this. Each chart takes its panel's rectangle at creation.
void TFrameQuantumTunneling::buildCharts() {
    auto chart = [this](const char* panelName, QWidget*& panel, const char* chartName) {
        panel = ui::panel(this, panelName, QRect(0, 0, 600, 300), Qt::white);
        auto* c = new Chart(panel);
        c->setObjectName(QString::fromLatin1(chartName));
        c->setGeometry(panel->rect());
        return c;
    };
    // The legend lists the series in the order addSeries creates them, so the edges come first and
    // the numbers in the names do not follow the chart's order.
    Chart1 = chart("Panel5", Panel5, "Chart1");
    // Added in the legend's order.
    for (ChartSeries** s : {&Series2, &Series3, &Series1, &Series6, &Series4, &Series5, &Series7, &Series8, &Series10,
                            &Series11, &Series12, &Series13})
        *s = Chart1->addSeries(SeriesKind::Line);
    // Seven density series, in this legend order: the two edges, total, incident, reflection,
    // barrier decay and transmission.
    Chart3 = chart("Panel7", Panel7, "Chart3");
    for (ChartSeries** s : {&Series14, &Series15, &Series16, &Series17, &Series18, &Series19, &Series20})
        *s = Chart3->addSeries(SeriesKind::Line);

    // Both labels are children of Chart3 and are raised so they draw above it. They hold only
    // their prefixes until plotCurves writes values, which it does only for a valid density.
    Label3 = ui::label(Chart3, "Label3", QStringLiteral("T ="), QRect(0, 0, 110, 24), kRealColor);
    Label4 = ui::label(Chart3, "Label4", QStringLiteral("R ="), QRect(0, 0, 110, 24), kImaginaryColor);
    for (QLabel* l : {Label3, Label4}) {
        l->setFont(ui::designFont(16, true));
        l->raise();
    }
}

// The legend check boxes let the user switch series on and off; the setActive(false) loop below
// chooses which series start off.
void TFrameQuantumTunneling::styleCharts() {
    ChartStyle style;
    style.title.font = style.axisTitles.font = ui::designFont(12);
    for (Chart* c : {Chart1, Chart3}) {
        c->setStyle(style);
        c->setLegendVisible(true);
        c->setLegendCheckBoxes(true);
        c->topAxis().setVisible(false);
        c->rightAxis().setVisible(false);
    }
    Chart1->setLegendFont(ui::designFont(11));
    setTitles(Chart1,
              QStringLiteral("Wave function:  \u0471(x) = \u0471\u1D62(x) +  \u0471\u1D62\u1D62(x) + "
                             "\u0471\u1D62\u1D62\u1D62(x)  and  \u0471\u1D62(x) = \u0471\u1D62\u2099(x) + "
                             "\u0471\u1D63\u2091\u2097(x)"),
              QStringLiteral("\u0471(x)"));
    styleSeries(Series2, QStringLiteral("x=0 , Start barrier"), kBarrierColor);
    styleSeries(Series3, QStringLiteral("x=L , End barrier "), kBarrierColor);
    styleSeries(Series1, QStringLiteral("\u0471\u1D62(x) - Real Tot. I"), kRealColor);
    styleSeries(Series6, QStringLiteral("\u0471\u1D62(x) - Img. Tot. I"), kImaginaryColor);
    styleSeries(Series4, QStringLiteral("\u0471\u1D62\u1D62(x) - Real II"), kRealColor);
    styleSeries(Series5, QStringLiteral("\u0471\u1D62\u1D62(x) - Img. II"), kImaginaryColor);
    styleSeries(Series7, QStringLiteral("\u0471\u1D62\u1D62\u1D62(x) - Real III"), kRealColor);
    styleSeries(Series8, QStringLiteral("\u0471\u1D62\u1D62\u1D62(x) - Img. III"), kImaginaryColor);
    styleSeries(Series10, QStringLiteral("\u0471\u1D62(x) - Real In"), kRealColor, Qt::DotLine);
    styleSeries(Series11, QStringLiteral("\u0471\u1D62(x) - Img. In"), kImaginaryColor, Qt::DotLine);
    styleSeries(Series12, QStringLiteral("\u0471\u1D62(x) - Real Refl."), kRealColor, Qt::DotLine);
    styleSeries(Series13, QStringLiteral("\u0471\u1D62(x) - Img. Refl."), kImaginaryColor, Qt::DotLine);
    // The real parts and the edges show; the rest waits in the legend.
    for (ChartSeries* s : {Series5, Series6, Series8, Series10, Series11, Series12, Series13})
        s->setActive(false);
    Chart1->bottomAxis().setValueFormat(QStringLiteral("0.0"));
    // The value axis uses exponent format because it runs from −4a to 4a, where a comes from the
    // typed amplitude A and can have any magnitude.
    Chart1->leftAxis().setValueFormat(QStringLiteral("0e-0"));

    setTitles(Chart3, QStringLiteral("Probability Density"), QStringLiteral("|\u0471(x)|\u00B2/|A|\u00B2"));
    styleSeries(Series14, QStringLiteral("x=0 , Start barrier"), kBarrierColor);
    styleSeries(Series15, QStringLiteral("x=L , End barrier "), kBarrierColor);
    styleSeries(Series16, QStringLiteral("Total = |\u0471(x)|\u00B2/|A|\u00B2"), darkOliveGreen);
    styleSeries(Series17, QStringLiteral("Incident = 1.0"), Qt::black);
    styleSeries(Series18, QStringLiteral("Reflection R"), kImaginaryColor);
    styleSeries(Series19, QStringLiteral("Barrier decay"), QColor(0xFF, 0x8C, 0x00));
    styleSeries(Series20, QStringLiteral("Transmission T"), kRealColor);
    Chart3->bottomAxis().setValueFormat(QStringLiteral("0.0"));
    Chart3->leftAxis().setValueFormat(QStringLiteral("0.0"));
    // The density axis is fixed rather than set per computation. plotCurves draws the edge lines
    // up to the same kDensityAxisMaximum, so they span the axis exactly.
    Chart3->leftAxis().setRange(0, kDensityAxisMaximum);
    Chart3->leftAxis().setIncrement(0.4);
}

// width is in metres and lengthUnit is metres per axis unit. The curves already carry x divided by
// the unit, so only the barrier edge needs dividing here.
void TFrameQuantumTunneling::plotCurves(const WaveFunctionCurves& c, double width, double lengthUnit,
                                        const QString& axisTitle) {
    // An axis without a finite, positive span (λ zero or not finite, A zero
    // or not finite) keeps the last range it had.
    if (c.xAxisValid) {
        for (Chart* chart : {Chart1, Chart3}) {
            chart->bottomAxis().setRange(c.xMin, c.xMax);
            chart->bottomAxis().setIncrement(c.xIncrement);
        }
    }
    for (Chart* chart : {Chart1, Chart3})
        chart->bottomAxis().setTitle(axisTitle);
    ChartAxis& left = Chart1->leftAxis();
    if (c.valueAxisValid) {
        // Example: A = 1 + 1i gives amplitudeScale 2, so the axis runs from −8 to 8 in steps of
        // 0.2; A = −3 gives −12 to 12 in steps of 0.3.
        left.setRange(-4.0 * c.amplitudeScale, 4.0 * c.amplitudeScale);
        left.setIncrement(c.amplitudeScale / 10.0);
    }
    // Example: a width of 5e-10 m in units of 1e-10 m puts the right edge at 5. The edges are read
    // off the left axis after any range change, so they also span a range that was kept.
    const double edgeX = width / lengthUnit;
    edge(Series2, 0.0, left.minimum(), left.maximum());
    edge(Series3, edgeX, left.minimum(), left.maximum());
    fill(Series1, c.totalRealI);
    fill(Series6, c.totalImagI);
    fill(Series10, c.incidentReal);
    fill(Series11, c.incidentImag);
    fill(Series12, c.reflectedReal);
    fill(Series13, c.reflectedImag);
    fill(Series4, c.barrierReal);
    fill(Series5, c.barrierImag);
    fill(Series7, c.transmittedReal);
    fill(Series8, c.transmittedImag);

    // The density edges are drawn before the validity check, so they follow a new width even when
    // there is no density.
    edge(Series14, 0.0, 0.0, kDensityAxisMaximum);
    edge(Series15, edgeX, 0.0, kDensityAxisMaximum);
    // Without an incident wave there is no density to divide by: the density
    // chart and its labels keep what they showed.
    if (!c.densityValid) return;
    fill(Series16, c.density);
    fill(Series17, c.incidentOne);
    fill(Series18, c.reflection);
    fill(Series19, c.barrierDecay);
    fill(Series20, c.transmitted);
    // T is the last density point on the chart (the right end of the transmitted curve, or else
    // the barrier's end), not the closed-form transmission. R is its complement: a last density of
    // 0.25 shows T 0.25 and R 0.75.
    Label3->setText(QStringLiteral("T = ") + num::fixed(c.lastDensity, 3, 2));
    Label4->setText(QStringLiteral("R = ") + num::fixed(1.0 - c.lastDensity, 3, 2));
}
