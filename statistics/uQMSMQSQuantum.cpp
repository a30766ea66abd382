// The quantum tab of the statistical-mechanics screen: Fermi-Dirac
// occupation and the three statistics compared.
#include "statistics/uQMSMQSQuantum.h"

#include "common/Chart.h"
#include "common/Controls.h"
#include "common/Numbers.h"
#include "common/Widgets.h"
#include "statistics/uQMSMQS.h"
#include "statistics/uQMSMQSPrivate.h"

#include <QSignalBlocker>

namespace smqs {

using namespace page;
using ui::colors::crimson;

namespace {

// MaterialKind is compared against this text; any other value, as "Gas" is, counts as an ultracold
// gas.
const QString kMetal = QStringLiteral("Metaal");

// Working values of the Fermi-Dirac sub-tab; they outlive a frame and are
// set again by its set-up (through the first material's selection).
/// "Metaal" or "Gas": the kind of the material selected last.
QString MaterialKind;
/// E_F (eV), T_F (K) and the chemical potentials of the three temperatures above 0 K (eV).
double FermiEnergy = 0, FermiTemperature = 0, FermiMu1 = 0, FermiMu2 = 0, FermiMuCustom = 0;

/// One material of the Fermi-Dirac tab. A custom row takes E_F from its
/// edit; a gas without a mass has no Fermi velocity.
struct Material {
    // Pointer to the tab's member that holds this row's radio button; the selection loops read it
    // through `this->*button`.
    TRadioButton* FermiDiracTab::*button;
    double fermiEnergy;
    double mass;
    // A null text marks the custom row: its E_F comes from the custom edit, and its T = 0 μ text
    // is built from that edit's text.
    const char* muText;
};

QString metalMu(double mu, double fermiEnergy) {
    return QStringLiteral("\u03BC = ") + num::fixed(mu, 6, 4) + QStringLiteral(" eV = ") +
           num::fixed(mu / fermiEnergy, 6, 4) + QStringLiteral(" Ef");
}

// Exponent form, because the gas energies are of order 1e-7 eV and would read as zero in fixed
// form.
QString gasMu(double mu, double fermiEnergy) {
    return QStringLiteral("\u03BC = ") + num::exponent(mu, 5, 1) + QStringLiteral(" eV = ") +
           num::fixed(mu / fermiEnergy, 6, 4) + QStringLiteral(" Ef");
}

// Metals show whole kelvins; gases show exponent form, since their temperatures are of order 1e-4
// K.
QString metalTemperature(double t) { return QStringLiteral("T = ") + num::fixed(t, 6, 0) + QStringLiteral(" K"); }
QString gasTemperature(double t) { return QStringLiteral("T = ") + num::exponent(t, 3, 1) + QStringLiteral(" K"); }

} // namespace

// ---------------------------------------------------------------- Fermi-Dirac

FermiDiracTab::FermiDiracTab(TFrameSMQS& frame) : QObject(&frame), m_frame(frame) {
    setObjectName(QStringLiteral("FermiDiracTab"));
}

// Panel3 is built before the chart, because buildChart raises it above the chart. The handlers are
// connected last, once every widget they name exists.
void FermiDiracTab::build(QWidget* page) {
    GroupBox52 = ui::groupBox(page, "GroupBox52", QStringLiteral("Parameters"), QRect(4, 4, 400, 588));
    buildMaterials();
    buildTemperatures();

    // The bar runs from -2 to 2, so kB on this tab ranges from a hundredth to a hundred times the
    // default.
    Panel3 = buildAdjustPanel(page,
                              {.panel = "Panel3",
                               .trackBar = "TrackBar7",
                               .joules = "Edit17",
                               .joulesLabel = "Label10",
                               .electronVolt = "Edit18",
                               .electronVoltLabel = "Label12",
                               .defaultButton = "Button7",
                               .okButton = "Button8"},
                              QStringLiteral("Modify Thermodynamic Scaling Factor kB  "), -2, 2, 0);
    // Puts the panel at the chart's lower right: with two rows the panel is 300 × 132, giving x =
    // 410 + 800 − 300 − 8 = 902 and y = 584 − 132 − 40 = 412.
    Panel3.panel->move(kChartX + 800 - Panel3.panel->width() - 8, 4 + 580 - Panel3.panel->height() - 40);

    buildChart(page);
    connectHandlers();
}

void FermiDiracTab::buildMaterials() {
    GroupBox10 = ui::groupBox(GroupBox52, "GroupBox10", QStringLiteral("Select Material - Fermi Energy (eV)"),
                              QRect(6, 20, 388, 330));
    GroupBox13 = ui::groupBox(GroupBox10, "GroupBox13", QStringLiteral("Metals"), QRect(6, 20, 376, 196));
    GroupBox12 = ui::groupBox(GroupBox10, "GroupBox12", QStringLiteral("Experimental Ultracold Quantum Gases"),
                              QRect(6, 220, 376, 100));
    // All ten buttons are one group across the two boxes, so they share the
    // outer box as parent and stand over the inner ones.
    struct Button {
        TRadioButton** member;
        const char* name;
        QString text;
        int y;
    };
    const Button buttons[] = {
        {&RadioButton9, "RadioButton9", QStringLiteral("Cs-133 Caesium 1.5900"), 38},
        {&RadioButton6, "RadioButton6", QStringLiteral("K-39 Potassium 2.1200"), 62},
        {&RadioButton7, "RadioButton7", QStringLiteral("Au-197 Gold  5.5300"), 86},
        {&RadioButton10, "RadioButton10", QStringLiteral("Cu-63 Copper  7.0000"), 110},
        {&RadioButton13, "RadioButton13", QStringLiteral("Fe-56 Iron  11.1000"), 134},
        {&RadioButton12, "RadioButton12", QStringLiteral("Al-27 Aluminium 11.7000"), 158},
        {&RadioButton14, "RadioButton14", QStringLiteral("Custom Metal :"), 184},
        {&RadioButton8, "RadioButton8", QStringLiteral("Li-6 Lithium 1.4000E-7"), 238},
        {&RadioButton5, "RadioButton5", QStringLiteral("K-40 Potassium 1.2000E-8"), 262},
        {&RadioButton11, "RadioButton11", QStringLiteral("Custom Gas :"), 288},
    };
    for (const Button& b : buttons)
        *b.member = ui::radioButton(GroupBox10, b.name, b.text, QRect(14, b.y, 180, 22));
    // Caesium is the first selection; setUp's readers assume some metal is checked.
    RadioButton9->setChecked(true);
    Edit6 = ui::readOut(GroupBox10, "Edit6", QRect(130, 184, 80, 22));
    // The custom metal's E_F in eV, from 0.1 to 15, starting at 3.
    TrackBar5 = ui::trackBar(GroupBox10, "TrackBar5", QRect(216, 184, 160, 22), 0.1, 15, 3);
    Edit5 = ui::readOut(GroupBox10, "Edit5", QRect(130, 288, 80, 22));
    // The custom gas's E_F in units of 1e-9 eV (see TrackBar4Tracking), from 1 to 1000.
    TrackBar4 = ui::trackBar(GroupBox10, "TrackBar4", QRect(216, 288, 160, 22), 1, 1000, 10);
    // Created after the inner group boxes under the same parent, these four are lifted so they are
    // drawn above them.
    for (QWidget* w : {static_cast<QWidget*>(Edit6), static_cast<QWidget*>(TrackBar5), static_cast<QWidget*>(Edit5),
                       static_cast<QWidget*>(TrackBar4)})
        w->raise();
}

void FermiDiracTab::buildTemperatures() {
    Label7 = ui::label(GroupBox52, "Label7", QStringLiteral("Fermi Temperature - Tf"), QRect(12, 352, 180, 20));
    Edit7 = ui::readOut(GroupBox52, "Edit7", QRect(12, 372, 180, 22));
    Label8 = ui::label(GroupBox52, "Label8", QStringLiteral("Fermi Velocity"), QRect(204, 352, 180, 20));
    Edit8 = ui::readOut(GroupBox52, "Edit8", QRect(204, 372, 180, 22));

    GroupBox11 = ui::groupBox(GroupBox52, "GroupBox11", QString(), QRect(6, 398, 388, 184));
    const TemperatureRow rows[4] = {
        {&Edit9, "Edit9", &Edit10, "Edit10", &Rectangle1, "Rectangle1"},
        {&Edit12, "Edit12", &Edit11, "Edit11", &Rectangle2, "Rectangle2"},
        {&Edit14, "Edit14", &Edit13, "Edit13", &Rectangle3, "Rectangle3"},
        {&Edit16, "Edit16", &Edit15, "Edit15", &Rectangle4, "Rectangle4"},
    };
    const int y = buildTemperatureRows(GroupBox11, rows, Label9, "Label9");
    // Placeholder μ texts until a material is selected.
    for (QLineEdit* mu : {Edit10, Edit11, Edit13, Edit15})
        mu->setText(QStringLiteral("mu =     eV"));
    Edit9->setText(QStringLiteral("T = 0.00 K"));
    // The fourth row is the adjustable temperature, so its text takes the colour of the fourth
    // curve.
    Edit16->setText(QStringLiteral("T = 10000 K"));
    ui::setTextColor(Edit16, crimson);
    // This bar's value is t = T/T_F, not a temperature; the selection handlers set it again to 0.4
    // for metals and 0.7 for gases.
    TrackBar6 = ui::trackBar(GroupBox11, "TrackBar6", QRect(8, y + 2, 370, 24), 0, 1, 0.7);
}

void FermiDiracTab::buildChart(QWidget* page) {
    Chart16 = makeChart(page, "Chart16", QRect(kChartX, 4, 800, 580));
    Chart16->setLegendPosition(LegendPosition::Bottom);
    // The first curve is the T = 0 step, drawn as stairs.
    addTemperatureCurves(Chart16, {&FastLineSeries5, &FastLineSeries6, &FastLineSeries7, &FastLineSeries8});
    // Dashed vertical markers at μ/E_F for the three temperatures above 0 K; they are left out of
    // the legend so that only the curves appear there.
    const std::pair<ChartSeries**, QColor> markers[] = {
        {&SeriesMu2, kBlueViolet}, {&SeriesMu3, kMaroon}, {&SeriesMu4, crimson}};
    for (const auto& [member, color] : markers) {
        *member = Chart16->addSeries(SeriesKind::Line);
        (*member)->setColor(color);
        (*member)->setPenStyle(Qt::DashLine);
        (*member)->setShowInLegend(false);
    }
    // The chart was created after Panel3 on the same page, so the panel must be raised again to
    // stay visible over it.
    Panel3.panel->raise();
}

void FermiDiracTab::connectHandlers() {
    // RadioButton9 and RadioButton13 share one handler; every metal handler ends in SelectMetal
    // anyway.
    for (TRadioButton* metal : {RadioButton9, RadioButton13})
        connect(metal, &QRadioButton::toggled, this, &FermiDiracTab::RadioButton9Change);
    const std::pair<TRadioButton*, void (FermiDiracTab::*)()> others[] = {
        {RadioButton6, &FermiDiracTab::RadioButton6Change},   {RadioButton7, &FermiDiracTab::RadioButton7Change},
        {RadioButton10, &FermiDiracTab::RadioButton10Change}, {RadioButton12, &FermiDiracTab::RadioButton12Change},
        {RadioButton14, &FermiDiracTab::RadioButton14Change}, {RadioButton8, &FermiDiracTab::RadioButton8Change},
        {RadioButton5, &FermiDiracTab::RadioButton5Change},   {RadioButton11, &FermiDiracTab::RadioButton11Change}};
    // toggled fires for the button that loses the check as well as for the one that gains it. The
    // handlers ignore the signal's argument and look up which button is checked.
    for (const auto& [button, handler] : others)
        connect(button, &QRadioButton::toggled, this, handler);
    connect(TrackBar4, &TTrackBar::tracking, this, &FermiDiracTab::TrackBar4Tracking);
    connect(TrackBar5, &TTrackBar::tracking, this, &FermiDiracTab::TrackBar5Tracking);
    connect(TrackBar6, &TTrackBar::tracking, this, &FermiDiracTab::TrackBar6Tracking);
    connect(Edit16, &QLineEdit::textChanged, this, &FermiDiracTab::Edit16Change);
    // The clicked series is ignored; every marker is resynchronised with its curve.
    Chart16->onLegendClick = [this](ChartSeries*) { Chart16ClickLegend(); };
    connect(Panel3.trackBar, &TTrackBar::tracking, this, &FermiDiracTab::TrackBar7Tracking);
    connect(Panel3.defaultButton, &QPushButton::clicked, this, &FermiDiracTab::Button7Click);
    connect(Panel3.okButton, &QPushButton::clicked, this, &FermiDiracTab::Button8Click);
}

void FermiDiracTab::setUp() {
    Panel3.joulesLabel->setText(QStringLiteral("Kb in J.K\u207B\u00B9 :"));
    Panel3.electronVoltLabel->setText(QStringLiteral("Kb in eV.K\u207B\u00B9 :"));
    Chart16->setTitleLines({QStringLiteral("Fermi-Dirac Occupation Probability for Selected Material ")});
    ChartAxis& bottom = Chart16->bottomAxis();
    bottom.setTitle(QStringLiteral("Normalized Energy - E in units of Ef (E/Ef)"));
    bottom.setRange(0, 2);
    bottom.setIncrement(0.5);
    bottom.setValueFormat(QStringLiteral("0.0"));
    ChartAxis& left = Chart16->leftAxis();
    left.setTitle(QStringLiteral("Occupation Probability f(E)"));
    left.setRange(-0.1, 1.1);
    left.setIncrement(0.1);
    left.setValueFormat(QStringLiteral("0.0"));
    // The custom controls get their start values here: E_F = 3 eV for the metal, and 300 × 1e-9 =
    // 3.0e-7 eV for the gas.
    TrackBar5->setValue(3);
    Edit6->setText(num::fixed(3, 6, 4));
    TrackBar4->setValue(300);
    Edit5->setText(num::exponent(300 * 1e-9, 3, 2));
    GroupBox11->setTitle(QStringLiteral("Temperature T and Chemical Potential \u03BC"));
}

void FermiDiracTab::RadioButton9Change() { SelectMetal(); }
void FermiDiracTab::RadioButton6Change() { SelectMetal(); }
void FermiDiracTab::RadioButton7Change() { SelectMetal(); }
void FermiDiracTab::RadioButton10Change() { SelectMetal(); }
void FermiDiracTab::RadioButton12Change() { SelectMetal(); }
void FermiDiracTab::RadioButton14Change() { SelectMetal(); }
void FermiDiracTab::RadioButton8Change() { SelectUltracoldGas(); }
void FermiDiracTab::RadioButton5Change() { SelectUltracoldGas(); }
void FermiDiracTab::RadioButton11Change() { SelectUltracoldGas(); }

// The two fixed temperatures are 300 K and 5000 K, and the custom ratio is reset to 0.4 on every
// call. MaterialKind is set before the checked button is looked up, so the plot that follows
// treats the data as a metal.
void FermiDiracTab::SelectMetal() {
    static const Material metals[] = {
        {&FermiDiracTab::RadioButton9, 1.59, kElectronMass, "\u03BC =  1.5900 eV = 1.000 Ef"},
        {&FermiDiracTab::RadioButton6, 2.12, kElectronMass, "\u03BC =  2.1200 eV = 1.0000 Ef"},
        {&FermiDiracTab::RadioButton7, 5.53, kElectronMass, "\u03BC =  5.5300 eV = 1.000 Ef"},
        {&FermiDiracTab::RadioButton10, 7.0, kElectronMass, "\u03BC =  7.0000 eV = 1.0000 Ef"},
        {&FermiDiracTab::RadioButton13, 11.1, kElectronMass, "\u03BC =  11.1000 eV = 1.0000 Ef"},
        {&FermiDiracTab::RadioButton12, 11.7, kElectronMass, "\u03BC =  11.7000 eV = 1.0000 Ef"},
        {&FermiDiracTab::RadioButton14, 0, kElectronMass, nullptr},
    };
    Edit12->setText(QStringLiteral("T = 300 K"));
    Edit14->setText(QStringLiteral("T = 5000 K"));
    TrackBar6->setRange(0, 1);
    MaterialKind = kMetal;
    TrackBar6->setValue(0.4);
    for (const Material& m : metals) {
        if (!(this->*m.button)->isChecked()) continue;
        // The custom energy edit is written only by its track bar, in a
        // format that reads back.
        const double ef = m.muText ? m.fermiEnergy : num::toFloat(Edit6->text()).value_or(0);
        FermiEnergy = ef;
        // T_F = E_F/6.2415091e18/kB: copper's 7 eV is 1.1215e-18 J, so T_F ≈ 81,230 K with the
        // default kB. This depends on the current kB, so the kB panel reselects the material.
        FermiTemperature = fermiTemperature(ef, state::BoltzmannConstant);
        Edit7->setText(num::fixed(FermiTemperature, 6, 0) + QStringLiteral(" K"));
        // v_F = √(2E_F/m_e) shown in km/s; for copper, √(2 × 1.1215e-18 / 9.109e-31) ≈ 1.569e6
        // m/s, about 1569 km/s.
        Edit8->setText(num::fixed(fermiVelocity(ef, m.mass) / 1000, 5, 2) + QStringLiteral(" km/s"));
        const double t = TrackBar6->value();
        Edit16->setText(metalTemperature(t * FermiTemperature));
        Edit10->setText(m.muText ? QString::fromUtf8(m.muText)
                                 : QStringLiteral("\u03BC = ") + Edit6->text() + QStringLiteral(" eV = 1.0000 Ef"));
        // The fixed temperatures are turned into ratios first: 300/81,230 ≈ 0.0037 for copper,
        // giving μ ≈ 7 × (1 − 0.8225 × 1.37e-5) ≈ 6.99992 eV.
        FermiMu1 = fermiChemicalPotential(300 / FermiTemperature, ef);
        Edit11->setText(metalMu(FermiMu1, ef));
        FermiMu2 = fermiChemicalPotential(5000 / FermiTemperature, ef);
        Edit13->setText(metalMu(FermiMu2, ef));
        // The bar already holds T/T_F, so it is passed unchanged: at 0.4, μ = E_F(1 − 0.8225 ×
        // 0.16) ≈ 0.868 E_F.
        FermiMuCustom = fermiChemicalPotential(t, ef);
        Edit15->setText(metalMu(FermiMuCustom, ef));
        // Only one button in the group is checked. If no metal is checked, the stored values stay
        // as they were and only the curves are redrawn.
        break;
    }
    PlotFermiDiracCurves();
}

// Same steps as SelectMetal, with 1e-4 K and 2e-4 K as the fixed temperatures and 0.7 as the
// custom ratio. For Li-6, E_F = 1.4e-7 eV gives T_F ≈ 1.62e-3 K, so 1e-4 K is t ≈ 0.062.
void FermiDiracTab::SelectUltracoldGas() {
    static const Material gases[] = {
        {&FermiDiracTab::RadioButton8, 1.4e-7, 9.9881117415e-27, "\u03BC =  1.4000E-7 eV = 1.0000 Ef"},
        {&FermiDiracTab::RadioButton5, 1.2e-8, 6.636021867899999e-26, "\u03BC =  1.2000E-8 eV = 1.0000 Ef"},
        {&FermiDiracTab::RadioButton11, 0, 0, nullptr},
    };
    Edit12->setText(QStringLiteral("T = 1.00E-4 K"));
    Edit14->setText(QStringLiteral("T = 2.00E-4 K"));
    TrackBar6->setRange(0, 1);
    MaterialKind = QStringLiteral("Gas");
    TrackBar6->setValue(0.7);
    for (const Material& m : gases) {
        if (!(this->*m.button)->isChecked()) continue;
        const double ef = m.muText ? m.fermiEnergy : num::toFloat(Edit5->text()).value_or(0);
        FermiEnergy = ef;
        FermiTemperature = fermiTemperature(ef, state::BoltzmannConstant);
        Edit7->setText(num::exponent(FermiTemperature, 3, 1) + QStringLiteral(" K"));
        // The custom gas has no mass in its row (0), so no Fermi velocity is computed for it.
        Edit8->setText(m.muText ? num::fixed(fermiVelocity(ef, m.mass), 3, 2) + QStringLiteral(" m/s")
                                : QStringLiteral("Unknown gas and mass"));
        const double t = TrackBar6->value();
        Edit16->setText(gasTemperature(t * FermiTemperature));
        Edit10->setText(m.muText ? QString::fromUtf8(m.muText)
                                 : QStringLiteral("\u03BC = ") + Edit5->text() + QStringLiteral(" eV = 1.0000 Ef"));
        FermiMu1 = fermiChemicalPotential(1.0e-4 / FermiTemperature, ef);
        Edit11->setText(gasMu(FermiMu1, ef));
        FermiMu2 = fermiChemicalPotential(2.0e-4 / FermiTemperature, ef);
        Edit13->setText(gasMu(FermiMu2, ef));
        // The custom μ is stored for the plot (at t = 0.7 it is about 0.597 E_F), but the read-out
        // shows the regime text.
        FermiMuCustom = fermiChemicalPotential(t, ef);
        Edit15->setText(QStringLiteral("Classical Regime (T > 0.5 Tf)"));
        break;
    }
    PlotFermiDiracCurves();
}

// The T = 0 curve is drawn with r = 1, so its step falls at E = E_F. Each marker is a vertical
// segment from 0 to 0.5 at μ/E_F, the height at which each finite-temperature curve crosses it.
void FermiDiracTab::PlotFermiDiracCurves() {
    const bool gas = MaterialKind != kMetal;
    const double t1 = gas ? 1.0e-4 : 300.0, t2 = gas ? 2.0e-4 : 5000.0;
    PlotFermiDiracSeries(FastLineSeries5, 0, 1);
    const std::tuple<ChartSeries*, ChartSeries*, double, double> rows[] = {
        {FastLineSeries6, SeriesMu2, t1 / FermiTemperature, FermiMu1},
        {FastLineSeries7, SeriesMu3, t2 / FermiTemperature, FermiMu2},
        {FastLineSeries8, SeriesMu4, TrackBar6->value(), FermiMuCustom},
    };
    for (const auto& [curve, marker, t, mu] : rows) {
        PlotFermiDiracSeries(curve, t, mu / FermiEnergy);
        marker->clear();
        marker->addXY(mu / FermiEnergy, 0);
        marker->addXY(mu / FermiEnergy, 0.5);
    }
}

// The custom title is recomputed from the bar and T_F, so it stays correct after kB or the
// material changes.
void FermiDiracTab::writeFermiLegend() {
    const double custom = TrackBar6->value() * FermiTemperature;
    const bool gas = MaterialKind != kMetal;
    FastLineSeries5->setTitle(QStringLiteral("T = 0 K"));
    FastLineSeries6->setTitle(gas ? QStringLiteral("T = 1.0E-4 K") : QStringLiteral("T = 300 K"));
    FastLineSeries7->setTitle(gas ? QStringLiteral("T = 2.0E-4 K") : QStringLiteral("T = 5000 K"));
    FastLineSeries8->setTitle(gas ? gasTemperature(custom) : metalTemperature(custom));
}

// Every curve drawn rewrites all four legend titles, so they always match the current material
// kind.
void FermiDiracTab::PlotFermiDiracSeries(ChartSeries* series, double t, double muOverEF) {
    series->clear();
    writeFermiLegend();
    fill(series, fermiDiracCurve(t, muOverEF));
}

// Up to t = 0.5 the custom μ follows the Sommerfeld form. Above it, μ stays at its value for t =
// 0.5, that is E_F(1 − 0.8225 × 0.25) ≈ 0.794 E_F, and the read-out names the regime instead.
void FermiDiracTab::TrackBar6Tracking() {
    const double t = TrackBar6->value();
    const bool metal = MaterialKind == kMetal;
    Edit16->setText(metal ? metalTemperature(t * FermiTemperature) : gasTemperature(t * FermiTemperature));
    FastLineSeries8->setTitle(Edit16->text());
    if (t <= 0.5) {
        FermiMuCustom = fermiChemicalPotential(t, FermiEnergy);
        Edit15->setText(metal ? metalMu(FermiMuCustom, FermiEnergy) : gasMu(FermiMuCustom, FermiEnergy));
    } else {
        FermiMuCustom = fermiChemicalPotential(0.5, FermiEnergy);
        Edit15->setText(metal ? QStringLiteral("Classical plasma -> boiling point")
                              : QStringLiteral("Classical Regime (T > 0.5 Tf)"));
    }
    PlotFermiDiracCurves();
}

void FermiDiracTab::TrackBar5Tracking() {
    // The edit is written in a fixed form that SelectMetal reads back as the custom E_F, so it
    // must be updated before the reselection.
    Edit6->setText(num::fixed(TrackBar5->value(), 6, 4));
    if (RadioButton14->isChecked()) SelectMetal();
}

void FermiDiracTab::TrackBar4Tracking() {
    // The bar's value is scaled to eV: 300 becomes 3.0e-7 eV, written in the form
    // SelectUltracoldGas reads back.
    Edit5->setText(num::exponent(TrackBar4->value() * 1e-9, 5, 1));
    if (RadioButton11->isChecked()) SelectUltracoldGas();
}

// A μ marker is shown exactly when its curve is active, so hiding a curve through the legend hides
// its marker too.
void FermiDiracTab::Chart16ClickLegend() {
    SeriesMu2->setActive(FastLineSeries6->active());
    SeriesMu3->setActive(FastLineSeries7->active());
    SeriesMu4->setActive(FastLineSeries8->active());
}

void FermiDiracTab::Edit16Change() { FastLineSeries8->setTitle(Edit16->text()); }

// ---------------------------------------------------------------- the kB panel

void FermiDiracTab::TrackBar7Tracking() { trackBoltzmannConstant(Panel3); }

// After the reset the material is reselected, because T_F and the μ values depend on kB.
void FermiDiracTab::Button7Click() {
    resetBoltzmannPanel(Panel3, m_frame.Edit4);
    Panel3.panel->hide();
    selectCurrentMaterialKind();
}

// kB already took its new value while the bar was tracked; reselecting recomputes T_F, the μ
// values and the curves with it.
void FermiDiracTab::Button8Click() {
    applyBoltzmannPanel(Panel3, m_frame.Edit4);
    selectCurrentMaterialKind();
}

// Reselects with the kind of the last selection, which rereads whichever button of that kind is
// checked.
void FermiDiracTab::selectCurrentMaterialKind() {
    if (MaterialKind == kMetal)
        SelectMetal();
    else
        SelectUltracoldGas();
}

// ---------------------------------------------------------------- comparison

void ComparisonTab::build(QWidget* page) {
    Chart17 = makeChart(page, "Chart17", QRect(4, 4, 1210, 588));
    // The Fermi-Dirac curve is drawn as stairs; the other two are plain lines.
    const std::tuple<ChartSeries**, QColor, bool> curves[] = {{&FastLineSeries9, kBlue, true},
                                                              {&FastLineSeries10, QColor(0xF3, 0x9C, 0x35), false},
                                                              {&FastLineSeries11, QColor(0x44, 0x66, 0xA3), false}};
    for (const auto& [member, color, stairs] : curves) {
        *member = Chart17->addSeries(SeriesKind::FastLine);
        (*member)->setColor(color);
        (*member)->setStairs(stairs);
    }
    Chart17->bottomAxis().setAutomatic(true);
    // The dimensionless energy under the chart's middle.
    Image13 = ui::label(page, "Image13", QStringLiteral("(\u03B5\u1D62 \u2212 \u03BC) / (k\u0299 T)"),
                        QRect(4 + 544, 4 + 588 + 4, 160, 30));
    Image13->setFont(ui::designFont(16, true));
}

void ComparisonTab::setUp() {
    Chart17->setTitleLines(
        {QStringLiteral("Quantum vs. Classical Statistics: Fermi-Dirac, Bose-Einstein & Maxwell-Boltzmann")});
    Chart17->bottomAxis().setTitle(QStringLiteral("Dimensionless Energy  x = (E - \u03BC ) / (kB * T)"));
    Chart17->setFootLines({QStringLiteral(" "), QStringLiteral(" "),
                           QStringLiteral("At low particle densities, all three distributions converge to the "
                                          "classical Maxwell-Boltzmann limit.")});
    Chart17->leftAxis().setTitle(QStringLiteral("Mean Occupancy, f(x)"));
    FastLineSeries9->setTitle(QStringLiteral("Fermi-Dirac f(x) = 1 / (e\u02E3 + 1)"));
    FastLineSeries10->setTitle(QStringLiteral("Maxwell- Boltzmann f(x) = 1 / e\u02E3"));
    FastLineSeries11->setTitle(QStringLiteral("Bose-Einstein f(x) = 1 / (e\u02E3 - 1)"));
}

void ComparisonTab::PlotQuantumVersusClassical() {
    // The left range is fixed at 0 to 2 because the Bose-Einstein curve 1/(eˣ − 1) grows without
    // bound as x approaches 0.
    Chart17->leftAxis().setRange(0, 2);
    Curve fd, mb, be;
    quantumVersusClassical(fd, mb, be);
    fill(FastLineSeries9, fd);
    fill(FastLineSeries10, mb);
    fill(FastLineSeries11, be);
    Chart17->leftAxis().setValueFormat(QStringLiteral("0.0"));
    // Steps of 0.8 divide the span from −4 to 4 into ten intervals.
    Chart17->bottomAxis().setIncrement(0.8);
}

} // namespace smqs
