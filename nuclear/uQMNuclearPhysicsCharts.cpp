// The three nuclide charts of the nuclear-physics screen: neutron number
// against proton number, total binding energy and binding energy per
// nucleon against mass number, stable and unstable isotopes as two point
// series whose marks name the isotope ("Fe56-26"). Each is refilled from the
// database when its tab is clicked.
#include "common/Chart.h"
#include "common/Widgets.h"
#include "nuclear/uQMNuclearPhysics.h"
#include "nuclear/uQMNuclearPhysicsDatabase.h"
#include "nuclear/uQMNuclearPhysicsModel.h"

#include <QVBoxLayout>
#include <array>

// Mark texts of the six point series, entry i for point i: Series1,
// Series3, PointSeries1, Pointseries4, PointSeries2, PointSeries3.
std::array<QStringList, 6> MarkLabels;

namespace {

// Pale yellow marks and points for the stable-isotope series on all three charts.
const QColor kStable{0xFF, 0xFF, 0xE1};
const QColor kCoral{0xFF, 0x7F, 0x50};

// One tab with its chart: the tab's object name and caption, the chart's object name and title,
// and each axis's range, tick step and title.
struct ChartSpec {
    const char* tabName;
    const char* caption;
    const char* chartName;
    const char* title;
    double bottomMin, bottomMax, bottomStep;
    const char* bottomTitle;
    double leftMin, leftMax, leftStep;
    const char* leftTitle;
};

// Row i becomes tabs[i] and charts[i] in buildChartTabs. Rows 0, 1 and 2 are therefore
// TabItem2/Chart1, TabItem4/Chart2 and TabItem5/Chart3, and reordering rows swaps which member
// gets which chart.
const ChartSpec kCharts[] = {
    {"TabItem2", "Chart of Nuclides", "Chart1",
     "Graph of isotopes plotting the number of neutrons against the number of protons.", 1, 120, 5,
     "Number of protons of the isotope", 1, 180, 10, "Number of neutrons of the isotope"},
    {"TabItem4", "Total Binding Energy (BE)", "Chart2",
     "Graph of isotopes where the total binding energy of the nucleus is plotted against the mass number of the "
     "isotope.",
     0, 300, 10, "Mass number of the isotope", 0, 2100, 100, "Total binding energy of the isotope (MeV)"},
    {"TabItem5", "BE per Nucleon Curve", "Chart3",
     "Graph of isotopes showing the binding energy per nucleon (BEN) plotted against the mass number of the isotope.",
     0, 300, 10, "Mass number of the isotope", 0, 10, 1, "Binding energy per nucleon of the isotope (MeV)"},
};

/// A point series of isotopes whose marks take the series' colour: coral for
/// the unstable ones, the usual pale yellow for the stable ones.
ChartSeries* pointSeries(Chart* chart, const QString& title, const QColor& color) {
    ChartSeries* s = chart->addSeries(SeriesKind::Point, title);
    s->setColor(color);
    s->setPointer(PointerStyle::Diamond, 8);
    s->setMarksVisible(true);
    s->setMarkFont(ui::designFont(10));
    s->setMarkCornerRadius(8);
    // The mark's background takes the series colour too, so a mark shows by its colour which
    // series its point belongs to.
    s->setMarkColor(color);
    return s;
}

} // namespace

// The three tabs are built in the loop; the series are added afterwards. The mark-text handler can
// map a series to its label list only once the series pointers exist, so the handler set inside
// the loop is replaced at the end.
void TFrameNuclearPhysics::buildChartTabs() {
    Chart* charts[3] = {};
    QWidget* tabs[3] = {};
    for (int i = 0; i < 3; ++i) {
        const ChartSpec& c = kCharts[i];
        tabs[i] = TabControl1->addItem(c.tabName, QString::fromLatin1(c.caption));
        auto* layout = new QVBoxLayout(tabs[i]);
        layout->setContentsMargins(0, 0, 0, 0);
        charts[i] = new Chart(tabs[i]);
        charts[i]->setObjectName(QString::fromLatin1(c.chartName));
        layout->addWidget(charts[i]);
        charts[i]->setBackgroundColor(Qt::white);
        charts[i]->setTitleLines({QString::fromUtf8(c.title)});
        charts[i]->bottomAxis().setRange(c.bottomMin, c.bottomMax);
        charts[i]->bottomAxis().setIncrement(c.bottomStep);
        charts[i]->bottomAxis().setTitle(QString::fromUtf8(c.bottomTitle));
        charts[i]->leftAxis().setRange(c.leftMin, c.leftMax);
        charts[i]->leftAxis().setIncrement(c.leftStep);
        charts[i]->leftAxis().setTitle(QString::fromUtf8(c.leftTitle));
        charts[i]->setLegendVisible(true);
        charts[i]->setLegendCheckBoxes(true);
        charts[i]->setZoomEnabled(true);
        charts[i]->setZoomPenColor(QColor(0xC0, 0xC0, 0xC0)); // silver
        // Pass-through handler, in force only until the per-series handler below replaces it.
        charts[i]->onGetMarkText = [](ChartSeries*, int, const QString& text) { return text; };
    }
    TabItem2 = tabs[0];
    TabItem4 = tabs[1];
    TabItem5 = tabs[2];
    Chart1 = charts[0];
    Chart2 = charts[1];
    Chart3 = charts[2];
    Series1 = pointSeries(Chart1, QStringLiteral("Stable isotopes"), kStable);
    Series3 = pointSeries(Chart1, QStringLiteral("Unstable isotopes"), kCoral);
    // The Z = N reference line is not among the six labelled series, so its marks keep the chart's
    // own text.
    Series2 = Chart1->addSeries(SeriesKind::Line, QStringLiteral("#Protons = #Neutrons"));
    Series2->setColor(ui::colors::crimson);
    PointSeries1 = pointSeries(Chart2, QStringLiteral("Stable isotopes"), kStable);
    Pointseries4 = pointSeries(Chart2, QStringLiteral("Unstable isotopes"), kCoral);
    PointSeries2 = pointSeries(Chart3, QStringLiteral("Stable isotopes"), kStable);
    PointSeries3 = pointSeries(Chart3, QStringLiteral("Unstable isotopes"), kCoral);
    // Entry k pairs with MarkLabels[k]. The Fill methods write in the same order: 0 and 1 for
    // Chart1, 2 and 3 for Chart2, 4 and 5 for Chart3.
    const ChartSeries* const order[6] = {Series1, Series3, PointSeries1, Pointseries4, PointSeries2, PointSeries3};
    for (Chart* chart : charts)
        chart->onGetMarkText = [order](ChartSeries* series, int index, const QString& text) {
            for (int k = 0; k < 6; ++k)
                if (order[k] == series) return MarkLabels[k].value(index);
            return text;
        };
}

// One style object is applied to all three charts: 16-point title, 12-point axis titles, 11-point
// bottom labels.
void TFrameNuclearPhysics::styleCharts() {
    ChartStyle style;
    style.title.font = ui::designFont(16);
    style.axisTitles.font = ui::designFont(12);
    style.bottomLabels = {ui::designFont(11), ui::colors::darkOliveGreen};
    for (Chart* chart : {Chart1, Chart2, Chart3}) {
        chart->setStyle(style);
    }
    // Only the stable isotopes show until the user ticks the unstable ones.
    for (ChartSeries* unstable : {Series3, Pointseries4, PointSeries3})
        unstable->setActive(false);
}

// Refills one series: point maps each isotope to its (x, y). Label i is appended in the same pass
// as point i, which keeps mark text and point aligned.
void TFrameNuclearPhysics::fillIsotopeSeries(const std::vector<elementdb::ChartIsotope>& isotopes, ChartSeries* series,
                                             QStringList& markLabels,
                                             const std::function<QPointF(const elementdb::ChartIsotope&)>& point) {
    // Both are cleared together. Stale labels left over from a longer earlier fill would otherwise
    // name the wrong points.
    series->clear();
    markLabels.clear();
    std::vector<double> xs, ys;
    xs.reserve(isotopes.size());
    ys.reserve(isotopes.size());
    for (const elementdb::ChartIsotope& isotope : isotopes) {
        const QPointF p = point(isotope);
        xs.push_back(p.x());
        ys.push_back(p.y());
        // The symbol comes from the element with the same proton count. It is empty when
        // chartIsotopes found no such element row.
        markLabels << QString::fromStdString(
            nuclear::nuclideMarkText(isotope.symbol.toStdString(), isotope.massNumber, isotope.protons));
    }
    // All points are added in one call after the loop, in the database's order.
    series->addPoints(xs, ys);
}

namespace {
// Iron-56 has 26 protons and 30 neutrons, so it plots at (26, 30).
QPointF protonsAndNeutrons(const elementdb::ChartIsotope& i) { return {double(i.protons), double(i.neutrons)}; }
// x is the mass number; y is the total binding energy in MeV from the database, unscaled.
QPointF bindingEnergy(const elementdb::ChartIsotope& i) { return {double(i.massNumber), i.bindingEnergy}; }
QPointF bindingEnergyPerNucleon(const elementdb::ChartIsotope& i) {
    return {double(i.massNumber), i.bindingEnergyPerNucleon};
}
} // namespace

// Sorting by protons and then neutrons gives the isotopes of one element consecutive labels.
void TFrameNuclearPhysics::FillNuclideChart() {
    using elementdb::ChartOrder, elementdb::Stability;
    fillIsotopeSeries(elementdb::chartIsotopes(Stability::Stable, ChartOrder::ProtonsThenNeutrons), Series1,
                      MarkLabels[0], protonsAndNeutrons);
    fillIsotopeSeries(elementdb::chartIsotopes(Stability::Unstable, ChartOrder::ProtonsThenNeutrons), Series3,
                      MarkLabels[1], protonsAndNeutrons);
    // The Z = N line: its two points, once.
    Series2->clear();
    // The two ends span the bottom axis range of 1 to 120, so the line crosses the whole visible
    // chart.
    Series2->addXY(0, 0);
    Series2->addXY(120, 120);
}

// Both series are read ordered by mass number; their labels go to entries 2 and 3.
void TFrameNuclearPhysics::FillBindingEnergyChart() {
    using elementdb::ChartOrder, elementdb::Stability;
    fillIsotopeSeries(elementdb::chartIsotopes(Stability::Stable, ChartOrder::MassNumber), PointSeries1, MarkLabels[2],
                      bindingEnergy);
    fillIsotopeSeries(elementdb::chartIsotopes(Stability::Unstable, ChartOrder::MassNumber), Pointseries4,
                      MarkLabels[3], bindingEnergy);
}

// Same queries as the total binding energy chart, but y is the energy per nucleon; labels go to
// entries 4 and 5.
void TFrameNuclearPhysics::FillBindingEnergyPerNucleonChart() {
    using elementdb::ChartOrder, elementdb::Stability;
    fillIsotopeSeries(elementdb::chartIsotopes(Stability::Stable, ChartOrder::MassNumber), PointSeries2, MarkLabels[4],
                      bindingEnergyPerNucleon);
    fillIsotopeSeries(elementdb::chartIsotopes(Stability::Unstable, ChartOrder::MassNumber), PointSeries3,
                      MarkLabels[5], bindingEnergyPerNucleon);
}
