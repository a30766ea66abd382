// The quantum tab of the statistical-mechanics screen: Fermi-Dirac
// occupation and the three statistics compared.
#include "statistics/uQMSMQS.h"

#include "common/Chart.h"
#include "common/Controls.h"
#include "common/Numbers.h"
#include "common/Widgets.h"
#include "statistics/uQMSMQSPrivate.h"
#include "statistics/uQMSMQSState.h"

#include <QSignalBlocker>

using namespace smqs;
using namespace smqs::page;
using namespace smqs::state;
using ui::colors::crimson;
using ui::colors::darkOliveGreen;

namespace {

const QString kMetal = QStringLiteral("Metaal");

/// One material of the Fermi-Dirac tab. A custom row takes E_F from its
/// edit; a gas without a mass has no Fermi velocity.
struct Material {
    TRadioButton* TFrameSMQS::FermiDiracTab::*button;
    double fermiEnergy;
    double mass;
    const char* muText;
};

QString metalMu(double mu, double fermiEnergy) {
    return QStringLiteral("\u03BC = ") + num::fixed(mu, 6, 4) + QStringLiteral(" eV = ") +
           num::fixed(mu / fermiEnergy, 6, 4) + QStringLiteral(" Ef");
}

QString gasMu(double mu, double fermiEnergy) {
    return QStringLiteral("\u03BC = ") + num::exponent(mu, 5, 1) + QStringLiteral(" eV = ") +
           num::fixed(mu / fermiEnergy, 6, 4) + QStringLiteral(" Ef");
}

QString metalTemperature(double t) { return QStringLiteral("T = ") + num::fixed(t, 6, 0) + QStringLiteral(" K"); }
QString gasTemperature(double t) { return QStringLiteral("T = ") + num::exponent(t, 3, 1) + QStringLiteral(" K"); }

} // namespace

// ---------------------------------------------------------------- Fermi-Dirac

void TFrameSMQS::buildFermiDiracTab() {
    QWidget* page = TabItem17;
    fermi.GroupBox52 = ui::groupBox(page, "GroupBox52", QStringLiteral("Parameters"), QRect(4, 4, 400, 588));
    buildFermiMaterials();
    buildFermiTemperatures();

    fermi.Panel3 =
        buildAdjustPanel(page, "Panel3", QStringLiteral("Modify Thermodynamic Scaling Factor kB  "), "TrackBar7", -2, 2,
                         0, "Edit17", "Label10", "Edit18", "Label12", "Button7", "Button8");
    fermi.Panel3.panel->move(kChartX + 800 - fermi.Panel3.panel->width() - 8,
                             4 + 580 - fermi.Panel3.panel->height() - 40);

    buildFermiDiracChart(page);
    connectFermiDiracTab();
}

void TFrameSMQS::buildFermiMaterials() {
    fermi.GroupBox10 = ui::groupBox(fermi.GroupBox52, "GroupBox10",
                                    QStringLiteral("Select Material - Fermi Energy (eV)"), QRect(6, 20, 388, 330));
    fermi.GroupBox13 = ui::groupBox(fermi.GroupBox10, "GroupBox13", QStringLiteral("Metals"), QRect(6, 20, 376, 196));
    fermi.GroupBox12 = ui::groupBox(fermi.GroupBox10, "GroupBox12",
                                    QStringLiteral("Experimental Ultracold Quantum Gases"), QRect(6, 220, 376, 100));
    // All ten buttons are one group across the two boxes, so they share the
    // outer box as parent and stand over the inner ones.
    struct Button {
        TRadioButton** member;
        const char* name;
        QString text;
        int y;
    };
    const Button buttons[] = {
        {&fermi.RadioButton9, "RadioButton9", QStringLiteral("Cs-133 Caesium 1.5900"), 38},
        {&fermi.RadioButton6, "RadioButton6", QStringLiteral("K-39 Potassium 2.1200"), 62},
        {&fermi.RadioButton7, "RadioButton7", QStringLiteral("Au-197 Gold  5.5300"), 86},
        {&fermi.RadioButton10, "RadioButton10", QStringLiteral("Cu-63 Copper  7.0000"), 110},
        {&fermi.RadioButton13, "RadioButton13", QStringLiteral("Fe-56 Iron  11.1000"), 134},
        {&fermi.RadioButton12, "RadioButton12", QStringLiteral("Al-27 Aluminium 11.7000"), 158},
        {&fermi.RadioButton14, "RadioButton14", QStringLiteral("Custom Metal :"), 184},
        {&fermi.RadioButton8, "RadioButton8", QStringLiteral("Li-6 Lithium 1.4000E-7"), 238},
        {&fermi.RadioButton5, "RadioButton5", QStringLiteral("K-40 Potassium 1.2000E-8"), 262},
        {&fermi.RadioButton11, "RadioButton11", QStringLiteral("Custom Gas :"), 288},
    };
    for (const Button& b : buttons)
        *b.member = ui::radioButton(fermi.GroupBox10, b.name, b.text, QRect(14, b.y, 180, 22));
    fermi.RadioButton9->setChecked(true);
    fermi.Edit6 = ui::readOut(fermi.GroupBox10, "Edit6", QRect(130, 184, 80, 22));
    fermi.TrackBar5 = ui::trackBar(fermi.GroupBox10, "TrackBar5", QRect(216, 184, 160, 22), 0.1, 15, 3);
    fermi.Edit5 = ui::readOut(fermi.GroupBox10, "Edit5", QRect(130, 288, 80, 22));
    fermi.TrackBar4 = ui::trackBar(fermi.GroupBox10, "TrackBar4", QRect(216, 288, 160, 22), 1, 1000, 10);
    for (QWidget* w : {static_cast<QWidget*>(fermi.Edit6), static_cast<QWidget*>(fermi.TrackBar5),
                       static_cast<QWidget*>(fermi.Edit5), static_cast<QWidget*>(fermi.TrackBar4)})
        w->raise();
}

void TFrameSMQS::buildFermiTemperatures() {
    fermi.Label7 =
        ui::label(fermi.GroupBox52, "Label7", QStringLiteral("Fermi Temperature - Tf"), QRect(12, 352, 180, 20));
    fermi.Edit7 = ui::readOut(fermi.GroupBox52, "Edit7", QRect(12, 372, 180, 22));
    fermi.Label8 = ui::label(fermi.GroupBox52, "Label8", QStringLiteral("Fermi Velocity"), QRect(204, 352, 180, 20));
    fermi.Edit8 = ui::readOut(fermi.GroupBox52, "Edit8", QRect(204, 372, 180, 22));

    fermi.GroupBox11 = ui::groupBox(fermi.GroupBox52, "GroupBox11", QString(), QRect(6, 398, 388, 184));
    const TemperatureRow rows[4] = {
        {&fermi.Edit9, "Edit9", &fermi.Edit10, "Edit10", &fermi.Rectangle1, "Rectangle1"},
        {&fermi.Edit12, "Edit12", &fermi.Edit11, "Edit11", &fermi.Rectangle2, "Rectangle2"},
        {&fermi.Edit14, "Edit14", &fermi.Edit13, "Edit13", &fermi.Rectangle3, "Rectangle3"},
        {&fermi.Edit16, "Edit16", &fermi.Edit15, "Edit15", &fermi.Rectangle4, "Rectangle4"},
    };
    const int y = buildTemperatureRows(fermi.GroupBox11, rows, fermi.Label9, "Label9");
    for (QLineEdit* mu : {fermi.Edit10, fermi.Edit11, fermi.Edit13, fermi.Edit15})
        mu->setText(QStringLiteral("mu =     eV"));
    fermi.Edit9->setText(QStringLiteral("T = 0.00 K"));
    fermi.Edit16->setText(QStringLiteral("T = 10000 K"));
    ui::setTextColor(fermi.Edit16, crimson);
    fermi.TrackBar6 = ui::trackBar(fermi.GroupBox11, "TrackBar6", QRect(8, y + 2, 370, 24), 0, 1, 0.7);
}

void TFrameSMQS::buildFermiDiracChart(QWidget* page) {
    fermi.Chart16 = makeChart(page, "Chart16", QRect(kChartX, 4, 800, 580));
    fermi.Chart16->setLegendPosition(LegendPosition::Bottom);
    addTemperatureCurves(fermi.Chart16, {&fermi.FastLineSeries5, &fermi.FastLineSeries6, &fermi.FastLineSeries7,
                                         &fermi.FastLineSeries8});
    const std::pair<ChartSeries**, QColor> markers[] = {
        {&fermi.SeriesMu2, kBlueViolet}, {&fermi.SeriesMu3, kMaroon}, {&fermi.SeriesMu4, crimson}};
    for (const auto& [member, color] : markers) {
        *member = fermi.Chart16->addSeries(SeriesKind::Line);
        (*member)->setColor(color);
        (*member)->setPenStyle(Qt::DashLine);
        (*member)->setShowInLegend(false);
    }
    fermi.Panel3.panel->raise();
}

void TFrameSMQS::connectFermiDiracTab() {
    for (TRadioButton* metal : {fermi.RadioButton9, fermi.RadioButton13})
        connect(metal, &QRadioButton::toggled, this, &TFrameSMQS::RadioButton9Change);
    const std::pair<TRadioButton*, void (TFrameSMQS::*)()> others[] = {
        {fermi.RadioButton6, &TFrameSMQS::RadioButton6Change},
        {fermi.RadioButton7, &TFrameSMQS::RadioButton7Change},
        {fermi.RadioButton10, &TFrameSMQS::RadioButton10Change},
        {fermi.RadioButton12, &TFrameSMQS::RadioButton12Change},
        {fermi.RadioButton14, &TFrameSMQS::RadioButton14Change},
        {fermi.RadioButton8, &TFrameSMQS::RadioButton8Change},
        {fermi.RadioButton5, &TFrameSMQS::RadioButton5Change},
        {fermi.RadioButton11, &TFrameSMQS::RadioButton11Change}};
    for (const auto& [button, handler] : others)
        connect(button, &QRadioButton::toggled, this, handler);
    connect(fermi.TrackBar4, &TTrackBar::tracking, this, &TFrameSMQS::TrackBar4Tracking);
    connect(fermi.TrackBar5, &TTrackBar::tracking, this, &TFrameSMQS::TrackBar5Tracking);
    connect(fermi.TrackBar6, &TTrackBar::tracking, this, &TFrameSMQS::TrackBar6Tracking);
    connect(fermi.Edit16, &QLineEdit::textChanged, this, &TFrameSMQS::Edit16Change);
    fermi.Chart16->onLegendClick = [this](ChartSeries*) { Chart16ClickLegend(); };
    connect(fermi.Panel3.trackBar, &TTrackBar::tracking, this, &TFrameSMQS::TrackBar7Tracking);
    connect(fermi.Panel3.defaultButton, &QPushButton::clicked, this, &TFrameSMQS::Button7Click);
    connect(fermi.Panel3.okButton, &QPushButton::clicked, this, &TFrameSMQS::Button8Click);
}

void TFrameSMQS::RadioButton9Change() { SelectMetal(); }
void TFrameSMQS::RadioButton6Change() { SelectMetal(); }
void TFrameSMQS::RadioButton7Change() { SelectMetal(); }
void TFrameSMQS::RadioButton10Change() { SelectMetal(); }
void TFrameSMQS::RadioButton12Change() { SelectMetal(); }
void TFrameSMQS::RadioButton14Change() { SelectMetal(); }
void TFrameSMQS::RadioButton8Change() { SelectUltracoldGas(); }
void TFrameSMQS::RadioButton5Change() { SelectUltracoldGas(); }
void TFrameSMQS::RadioButton11Change() { SelectUltracoldGas(); }

void TFrameSMQS::SelectMetal() {
    static const Material metals[] = {
        {&TFrameSMQS::FermiDiracTab::RadioButton9, 1.59, kElectronMass, "\u03BC =  1.5900 eV = 1.000 Ef"},
        {&TFrameSMQS::FermiDiracTab::RadioButton6, 2.12, kElectronMass, "\u03BC =  2.1200 eV = 1.0000 Ef"},
        {&TFrameSMQS::FermiDiracTab::RadioButton7, 5.53, kElectronMass, "\u03BC =  5.5300 eV = 1.000 Ef"},
        {&TFrameSMQS::FermiDiracTab::RadioButton10, 7.0, kElectronMass, "\u03BC =  7.0000 eV = 1.0000 Ef"},
        {&TFrameSMQS::FermiDiracTab::RadioButton13, 11.1, kElectronMass, "\u03BC =  11.1000 eV = 1.0000 Ef"},
        {&TFrameSMQS::FermiDiracTab::RadioButton12, 11.7, kElectronMass, "\u03BC =  11.7000 eV = 1.0000 Ef"},
        {&TFrameSMQS::FermiDiracTab::RadioButton14, 0, kElectronMass, nullptr},
    };
    fermi.Edit12->setText(QStringLiteral("T = 300 K"));
    fermi.Edit14->setText(QStringLiteral("T = 5000 K"));
    fermi.TrackBar6->setRange(0, 1);
    MaterialKind = kMetal;
    fermi.TrackBar6->setValue(0.4);
    for (const Material& m : metals) {
        if (!(fermi.*m.button)->isChecked()) continue;
        // The custom energy edit is written only by its track bar, in a
        // format that reads back.
        const double ef = m.muText ? m.fermiEnergy : num::toFloat(fermi.Edit6->text()).value_or(0);
        FermiEnergy = ef;
        FermiTemperature = fermiTemperature(ef, BoltzmannConstant);
        fermi.Edit7->setText(num::fixed(FermiTemperature, 6, 0) + QStringLiteral(" K"));
        fermi.Edit8->setText(num::fixed(fermiVelocity(ef, m.mass) / 1000, 5, 2) + QStringLiteral(" km/s"));
        const double t = fermi.TrackBar6->value();
        fermi.Edit16->setText(metalTemperature(t * FermiTemperature));
        fermi.Edit10->setText(m.muText ? QString::fromUtf8(m.muText)
                                       : QStringLiteral("\u03BC = ") + fermi.Edit6->text() +
                                             QStringLiteral(" eV = 1.0000 Ef"));
        FermiMu1 = fermiChemicalPotential(300 / FermiTemperature, ef);
        fermi.Edit11->setText(metalMu(FermiMu1, ef));
        FermiMu2 = fermiChemicalPotential(5000 / FermiTemperature, ef);
        fermi.Edit13->setText(metalMu(FermiMu2, ef));
        FermiMuCustom = fermiChemicalPotential(t, ef);
        fermi.Edit15->setText(metalMu(FermiMuCustom, ef));
        break;
    }
    PlotFermiDiracCurves();
}

void TFrameSMQS::SelectUltracoldGas() {
    static const Material gases[] = {
        {&TFrameSMQS::FermiDiracTab::RadioButton8, 1.4e-7, 9.9881117415e-27, "\u03BC =  1.4000E-7 eV = 1.0000 Ef"},
        {&TFrameSMQS::FermiDiracTab::RadioButton5, 1.2e-8, 6.636021867899999e-26, "\u03BC =  1.2000E-8 eV = 1.0000 Ef"},
        {&TFrameSMQS::FermiDiracTab::RadioButton11, 0, 0, nullptr},
    };
    fermi.Edit12->setText(QStringLiteral("T = 1.00E-4 K"));
    fermi.Edit14->setText(QStringLiteral("T = 2.00E-4 K"));
    fermi.TrackBar6->setRange(0, 1);
    MaterialKind = QStringLiteral("Gas");
    fermi.TrackBar6->setValue(0.7);
    for (const Material& m : gases) {
        if (!(fermi.*m.button)->isChecked()) continue;
        const double ef = m.muText ? m.fermiEnergy : num::toFloat(fermi.Edit5->text()).value_or(0);
        FermiEnergy = ef;
        FermiTemperature = fermiTemperature(ef, BoltzmannConstant);
        fermi.Edit7->setText(num::exponent(FermiTemperature, 3, 1) + QStringLiteral(" K"));
        fermi.Edit8->setText(m.muText ? num::fixed(fermiVelocity(ef, m.mass), 3, 2) + QStringLiteral(" m/s")
                                      : QStringLiteral("Unknown gas and mass"));
        const double t = fermi.TrackBar6->value();
        fermi.Edit16->setText(gasTemperature(t * FermiTemperature));
        fermi.Edit10->setText(m.muText ? QString::fromUtf8(m.muText)
                                       : QStringLiteral("\u03BC = ") + fermi.Edit5->text() +
                                             QStringLiteral(" eV = 1.0000 Ef"));
        FermiMu1 = fermiChemicalPotential(1.0e-4 / FermiTemperature, ef);
        fermi.Edit11->setText(gasMu(FermiMu1, ef));
        FermiMu2 = fermiChemicalPotential(2.0e-4 / FermiTemperature, ef);
        fermi.Edit13->setText(gasMu(FermiMu2, ef));
        FermiMuCustom = fermiChemicalPotential(t, ef);
        fermi.Edit15->setText(QStringLiteral("Classical Regime (T > 0.5 Tf)"));
        break;
    }
    PlotFermiDiracCurves();
}

void TFrameSMQS::PlotFermiDiracCurves() {
    const bool gas = MaterialKind != kMetal;
    const double t1 = gas ? 1.0e-4 : 300.0, t2 = gas ? 2.0e-4 : 5000.0;
    PlotFermiDiracSeries(fermi.FastLineSeries5, 0, 1);
    const std::tuple<ChartSeries*, ChartSeries*, double, double> rows[] = {
        {fermi.FastLineSeries6, fermi.SeriesMu2, t1 / FermiTemperature, FermiMu1},
        {fermi.FastLineSeries7, fermi.SeriesMu3, t2 / FermiTemperature, FermiMu2},
        {fermi.FastLineSeries8, fermi.SeriesMu4, fermi.TrackBar6->value(), FermiMuCustom},
    };
    for (const auto& [curve, marker, t, mu] : rows) {
        PlotFermiDiracSeries(curve, t, mu / FermiEnergy);
        marker->clear();
        marker->addXY(mu / FermiEnergy, 0);
        marker->addXY(mu / FermiEnergy, 0.5);
    }
}

void TFrameSMQS::writeFermiLegend() {
    const double custom = fermi.TrackBar6->value() * FermiTemperature;
    const bool gas = MaterialKind != kMetal;
    fermi.FastLineSeries5->setTitle(QStringLiteral("T = 0 K"));
    fermi.FastLineSeries6->setTitle(gas ? QStringLiteral("T = 1.0E-4 K") : QStringLiteral("T = 300 K"));
    fermi.FastLineSeries7->setTitle(gas ? QStringLiteral("T = 2.0E-4 K") : QStringLiteral("T = 5000 K"));
    fermi.FastLineSeries8->setTitle(gas ? gasTemperature(custom) : metalTemperature(custom));
}

void TFrameSMQS::PlotFermiDiracSeries(ChartSeries* series, double t, double muOverEF) {
    series->clear();
    writeFermiLegend();
    fill(series, fermiDiracCurve(t, muOverEF));
}

void TFrameSMQS::TrackBar6Tracking() {
    const double t = fermi.TrackBar6->value();
    const bool metal = MaterialKind == kMetal;
    fermi.Edit16->setText(metal ? metalTemperature(t * FermiTemperature) : gasTemperature(t * FermiTemperature));
    fermi.FastLineSeries8->setTitle(fermi.Edit16->text());
    if (t <= 0.5) {
        FermiMuCustom = fermiChemicalPotential(t, FermiEnergy);
        fermi.Edit15->setText(metal ? metalMu(FermiMuCustom, FermiEnergy) : gasMu(FermiMuCustom, FermiEnergy));
    } else {
        FermiMuCustom = fermiChemicalPotential(0.5, FermiEnergy);
        fermi.Edit15->setText(metal ? QStringLiteral("Classical plasma -> boiling point")
                                    : QStringLiteral("Classical Regime (T > 0.5 Tf)"));
    }
    PlotFermiDiracCurves();
}

void TFrameSMQS::TrackBar5Tracking() {
    fermi.Edit6->setText(num::fixed(fermi.TrackBar5->value(), 6, 4));
    if (fermi.RadioButton14->isChecked()) SelectMetal();
}

void TFrameSMQS::TrackBar4Tracking() {
    fermi.Edit5->setText(num::exponent(fermi.TrackBar4->value() * 1e-9, 5, 1));
    if (fermi.RadioButton11->isChecked()) SelectUltracoldGas();
}

void TFrameSMQS::Chart16ClickLegend() {
    fermi.SeriesMu2->setActive(fermi.FastLineSeries6->active());
    fermi.SeriesMu3->setActive(fermi.FastLineSeries7->active());
    fermi.SeriesMu4->setActive(fermi.FastLineSeries8->active());
}

void TFrameSMQS::Edit16Change() { fermi.FastLineSeries8->setTitle(fermi.Edit16->text()); }

// ---------------------------------------------------------------- comparison

void TFrameSMQS::buildComparisonTab() {
    QWidget* page = TabItem21;
    comparison.Chart17 = makeChart(page, "Chart17", QRect(4, 4, 1210, 588));
    const std::tuple<ChartSeries**, QColor, bool> curves[] = {
        {&comparison.FastLineSeries9, kBlue, true},
        {&comparison.FastLineSeries10, QColor(0xF3, 0x9C, 0x35), false},
        {&comparison.FastLineSeries11, QColor(0x44, 0x66, 0xA3), false}};
    for (const auto& [member, color, stairs] : curves) {
        *member = comparison.Chart17->addSeries(SeriesKind::FastLine);
        (*member)->setColor(color);
        (*member)->setStairs(stairs);
    }
    comparison.Chart17->bottomAxis().setAutomatic(true);
    // The dimensionless energy under the chart's middle.
    comparison.Image13 = ui::label(page, "Image13", QStringLiteral("(\u03B5\u1D62 \u2212 \u03BC) / (k\u0299 T)"),
                                   QRect(4 + 544, 4 + 588 + 4, 160, 30));
    comparison.Image13->setFont(ui::designFont(16, true));
}

void TFrameSMQS::PlotQuantumVersusClassical() {
    comparison.Chart17->leftAxis().setRange(0, 2);
    Curve fd, mb, be;
    quantumVersusClassical(fd, mb, be);
    fill(comparison.FastLineSeries9, fd);
    fill(comparison.FastLineSeries10, mb);
    fill(comparison.FastLineSeries11, be);
    comparison.Chart17->leftAxis().setValueFormat(QStringLiteral("0.0"));
    comparison.Chart17->bottomAxis().setIncrement(0.8);
}
