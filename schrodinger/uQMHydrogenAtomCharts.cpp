// The radial charts of the hydrogen-atom screen, the total probability and
// the interval calculator.
#include "common/Chart.h"
#include "common/HourglassCursor.h"
#include "common/Messages.h"
#include "common/Numbers.h"
#include "common/Widgets.h"
#include "schrodinger/uQMHydrogenAtom.h"
#include "schrodinger/uQMHydrogenAtomPrivate.h"

using namespace hydrogen_frame;

namespace {

// The interval calculator's bounds [a₀] as last accepted.
double IntervalR1 = 0.0, IntervalR2 = 30.0;

// Shown both when a bound does not parse and when intervalProbability refuses the pair, so one
// text covers both failures.
const QString kBoundaryMessage =
    QStringLiteral("Boundary values must be numbers (float) > 0 and the 1st value must also be < the 2nd value! ");

// Gives both radial charts one look; automatic scaling is off on both axes because each draw sets
// its own ranges and increments.
void styleChart(Chart* c, ChartSeries* s) {
    const QColor olive = ui::colors::darkOliveGreen;
    ChartStyle style;
    style.title.font = ui::designFont(12, true);
    style.axisTitles.font = ui::designFont(12);
    style.bottomLabels = {ui::designFont(11), olive};
    style.leftLabels.color = olive;
    style.foot.color = olive;
    c->setStyle(style);
    c->setLegendVisible(false);
    c->setMargins(QMargins(0, 0, 8, 0));
    c->topAxis().setVisible(false);
    c->rightAxis().setVisible(false);
    c->bottomAxis().setAutomatic(false);
    c->leftAxis().setAutomatic(false);
    s->setColor(ui::colors::crimson);
}

// Divides by BohrRadius, so a radius from the scans is written as a multiple of a₀.
QString radiusText(double r) { return num::fixed(r / BohrRadius, 3, 2) + QStringLiteral(" a\u2080"); }

} // namespace

void TFrameHydrogenAtom::buildCharts() {
    Chart2 = new Chart(Panel3);
    Chart2->setObjectName(QStringLiteral("Chart2"));
    Chart2->setGeometry(8, 280, 224, 272);
    Series2 = Chart2->addSeries(SeriesKind::Line);
    styleChart(Chart2, Series2);

    // Panel7 holds the radial probability chart and starts hidden.
    Panel7 = ui::panel(this, "Panel7", QRect(0, 0, 240, 724));
    Chart1 = new Chart(Panel7);
    Chart1->setObjectName(QStringLiteral("Chart1"));
    Series1 = Chart1->addSeries(SeriesKind::Line);
    styleChart(Chart1, Series1);
    Chart1->bottomAxis().setValueFormat(QStringLiteral("00e-0"));
    Panel7->hide();
}

void TFrameHydrogenAtom::drawRadialWaveChart() {
    const hydrogen::RadialWaveScan s = hydrogen::scanRadialWave(QuantumN, QuantumL, BohrRadius, PlotRadius);
    Series2->clear();
    Series2->addPoints(s.r, s.value);
    Chart2->setTitleLines({QStringLiteral("Radial wave function: R (%1 , %2) (r)").arg(QuantumN).arg(QuantumL)});
    ChartAxis& bottom = Chart2->bottomAxis();
    bottom.setRange(0, PlotRadius);
    bottom.setValueFormat(QStringLiteral("0.0e-00"));
    bottom.setTitle(QStringLiteral("  0                 <<  r  >>              %1a\u2080").arg(PlotRange));
    bottom.setIncrement(PlotRadius / 2);
    // Symmetric about 0, whichever extreme is larger.
    const double top = s.maximum >= -s.minimum ? s.maximum + s.maximum / 10 : -(s.minimum + s.minimum / 10);
    ChartAxis& left = Chart2->leftAxis();
    // Example: a maximum of 0.4 and a minimum of −0.6 give top = −(−0.6 − 0.06) = 0.66, so the
    // axis runs from −0.66 to 0.66.
    left.setRange(-top, top);
    left.setValueFormat(QStringLiteral("0e-00"));
    // The increment follows the maximum even when the minimum sets the range.
    left.setIncrement(s.maximum / 2);
    Chart2->setFootLines({QStringLiteral("1e Maximum ") + num::fixed(s.maximum, 3, 2) + QStringLiteral(" at r =  ") +
                              radiusText(s.maximumRadius),
                          QStringLiteral("1e Minimum ") + num::fixed(s.minimum, 3, 2) + QStringLiteral(" at r =  ") +
                              radiusText(s.minimumRadius)});
}

void TFrameHydrogenAtom::drawRadialProbabilityChart() {
    const hydrogen::RadialProbabilityScan s =
        hydrogen::scanRadialProbability(QuantumN, QuantumL, BohrRadius, PlotRadius);
    Series1->clear();
    Series1->addPoints(s.r, s.value);
    Chart1->setTitleLines(
        {QStringLiteral("Radial probality density function"),
         QStringLiteral("P(%1,%2,0) (r) = r\u00B2 * R\u00B2 (%1,%2,0 ) (r) ").arg(QuantumN).arg(QuantumL)});
    ChartAxis& bottom = Chart1->bottomAxis();
    bottom.setRange(0, PlotRadius);
    bottom.setTitle(QStringLiteral("0                <<  r  >>             %1a\u2080").arg(PlotRange));
    bottom.setIncrement(PlotRadius / 2);
    ChartAxis& left = Chart1->leftAxis();
    left.setRange(0, s.runningMaximum + s.runningMaximum / 10);
    left.setIncrement(s.runningMaximum / 2);
    left.setValueFormat(QStringLiteral("0.0e-00"));
    QStringList foot;
    // Example n = 3, l = 0: wanted is 3, so the foot reads Maximum 1, Minimum 1, Maximum 2,
    // Minimum 2, Maximum 3; no minimum follows the last maximum.
    for (int i = 0; i < s.wanted && i < 10; ++i) {
        foot << QStringLiteral("Maximum %1 at r =  ").arg(i + 1) + radiusText(s.maxima[static_cast<std::size_t>(i)]);
        if (i + 1 < s.wanted && i < 9)
            foot << QStringLiteral("Minimum %1 at r =  ").arg(i + 1) +
                        radiusText(s.minima[static_cast<std::size_t>(i)]);
    }
    Chart1->setFootLines(foot);
}

// Resets the calculator to the whole plotted range [0, PlotRange] a₀ and integrates it with 1000
// trapezoids per a₀, e.g. 30000 for a range of 30; IntervalR1 and IntervalR2 keep their values.
void TFrameHydrogenAtom::showTotalProbability() {
    Edit8->setText(QStringLiteral("0"));
    Edit11->setText(num::integer(PlotRange));
    Edit14->setText(num::exponent(
        hydrogen::IntegrateProbability(0, PlotRadius, BohrRadius, QuantumN, QuantumL, 1000LL * PlotRange), 5, 2));
}

// Both bounds are read as multiples of a₀; the hourglass lives until return, so it stays for the
// whole integration.
void TFrameHydrogenAtom::Button3Click() {
    HourglassCursor hourglass;
    const auto r1 = num::toFloat(Edit8->text());
    const auto r2 = num::toFloat(Edit11->text());
    if (!r1 || !r2) {
        Messages::showMessage(kBoundaryMessage);
        return;
    }
    // The n and l of the run on the screen: a refused run keeps none.
    const auto p = hydrogen::intervalProbability(*r1, *r2, BohrRadius, QuantumN, QuantumL);
    if (!p) {
        Messages::showMessage(kBoundaryMessage);
        return;
    }
    // The bounds are stored only after the probability was computed, so a refused pair leaves the
    // last accepted ones in place.
    IntervalR1 = *r1;
    IntervalR2 = *r2;
    Edit14->setText(num::exponent(*p, 5, 2));
}
