// The quantum tab of the statistical-mechanics screen: Fermi-Dirac and
// Bose-Einstein occupation, and the three statistics compared.
#include "statistics/uQMSMQS.h"

#include "common/Chart.h"
#include "common/Controls.h"
#include "common/Numbers.h"
#include "common/Widgets.h"
#include "statistics/uQMSMQSState.h"

#include <QSignalBlocker>

using namespace smqs;
using namespace smqs::state;
using ui::colors::crimson;
using ui::colors::darkOliveGreen;

namespace {

constexpr QColor kBlue{0x00, 0x00, 0xFF};
constexpr QColor kBlueViolet{0x8A, 0x2B, 0xE2};
constexpr QColor kMaroon{0x80, 0x00, 0x00};
constexpr int kChartX = 410;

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

void fill(ChartSeries* series, const Curve& c) {
    series->clear();
    series->addPoints(c.x, c.y);
}

/// One row of a temperature read-out, its μ read-out and the colour swatch
/// of its curve.
struct TemperatureRow {
    QLineEdit** temperature;
    const char* temperatureName;
    QLineEdit** mu;
    const char* muName;
    QWidget** swatchMember;
    const char* swatchName;
    QColor color;
};

/// The four rows of a quantum tab, the last under its "Custom" label.
/// Returns the y below the last row.
int buildTemperatureRows(QGroupBox* group, const TemperatureRow (&rows)[4], QLabel*& customLabel,
                         const char* customLabelName) {
    int y = 22;
    for (int i = 0; i < 4; ++i) {
        const TemperatureRow& r = rows[i];
        if (i == 3) {
            customLabel = ui::label(group, customLabelName, QStringLiteral("Custom"), QRect(8, y, 120, 18));
            y += 18;
        }
        *r.temperature = ui::readOut(group, r.temperatureName, QRect(8, y, 120, 22));
        *r.mu = ui::readOut(group, r.muName, QRect(134, y, 218, 22));
        *r.swatchMember = ui::panel(group, r.swatchName, QRect(358, y + 3, 20, 16), r.color);
        y += 26;
    }
    return y;
}

} // namespace

// ---------------------------------------------------------------- Fermi-Dirac

void TFrameSMQS::buildFermiDiracTab() {
    QWidget* page = TabItem17;
    fermi.GroupBox52 = ui::groupBox(page, "GroupBox52", QStringLiteral("Parameters"), QRect(4, 4, 400, 588));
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

    fermi.Label7 =
        ui::label(fermi.GroupBox52, "Label7", QStringLiteral("Fermi Temperature - Tf"), QRect(12, 352, 180, 20));
    fermi.Edit7 = ui::readOut(fermi.GroupBox52, "Edit7", QRect(12, 372, 180, 22));
    fermi.Label8 = ui::label(fermi.GroupBox52, "Label8", QStringLiteral("Fermi Velocity"), QRect(204, 352, 180, 20));
    fermi.Edit8 = ui::readOut(fermi.GroupBox52, "Edit8", QRect(204, 372, 180, 22));

    fermi.GroupBox11 = ui::groupBox(fermi.GroupBox52, "GroupBox11", QString(), QRect(6, 398, 388, 184));
    const TemperatureRow rows[4] = {
        {&fermi.Edit9, "Edit9", &fermi.Edit10, "Edit10", &fermi.Rectangle1, "Rectangle1", kBlue},
        {&fermi.Edit12, "Edit12", &fermi.Edit11, "Edit11", &fermi.Rectangle2, "Rectangle2", kBlueViolet},
        {&fermi.Edit14, "Edit14", &fermi.Edit13, "Edit13", &fermi.Rectangle3, "Rectangle3", kMaroon},
        {&fermi.Edit16, "Edit16", &fermi.Edit15, "Edit15", &fermi.Rectangle4, "Rectangle4", crimson},
    };
    const int y = buildTemperatureRows(fermi.GroupBox11, rows, fermi.Label9, "Label9");
    for (QLineEdit* mu : {fermi.Edit10, fermi.Edit11, fermi.Edit13, fermi.Edit15})
        mu->setText(QStringLiteral("mu =     eV"));
    fermi.Edit9->setText(QStringLiteral("T = 0.00 K"));
    fermi.Edit16->setText(QStringLiteral("T = 10000 K"));
    ui::setTextColor(fermi.Edit16, crimson);
    fermi.TrackBar6 = ui::trackBar(fermi.GroupBox11, "TrackBar6", QRect(8, y + 2, 370, 24), 0, 1, 0.7);

    fermi.Panel3 =
        buildAdjustPanel(page, "Panel3", QStringLiteral("Modify Thermodynamic Scaling Factor kB  "), "TrackBar7", -2, 2,
                         0, "Edit17", "Label10", "Edit18", "Label12", "Button7", "Button8");
    fermi.Panel3.panel->move(kChartX + 800 - fermi.Panel3.panel->width() - 8,
                             4 + 580 - fermi.Panel3.panel->height() - 40);

    buildFermiDiracChart(page);
    connectFermiDiracTab();
}

void TFrameSMQS::buildFermiDiracChart(QWidget* page) {
    fermi.Chart16 = makeChart(page, "Chart16", QRect(kChartX, 4, 800, 580));
    fermi.Chart16->setLegendPosition(LegendPosition::Bottom);
    const std::tuple<ChartSeries**, QColor, bool> curves[] = {{&fermi.FastLineSeries5, kBlue, true},
                                                              {&fermi.FastLineSeries6, kBlueViolet, false},
                                                              {&fermi.FastLineSeries7, kMaroon, false},
                                                              {&fermi.FastLineSeries8, crimson, false}};
    for (const auto& [member, color, stairs] : curves) {
        *member = fermi.Chart16->addSeries(SeriesKind::FastLine);
        (*member)->setColor(color);
        (*member)->setStairs(stairs);
    }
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

// ---------------------------------------------------------------- Bose-Einstein

namespace {

enum class Boson { Rubidium, Helium, Photons };

struct BosonicSystem {
    double criticalTemperature, energyMaximum, increment;
    const char* axisTitle;
    double temperatures[3];
    const char* texts[3];
    double trackMinimum, trackMaximum, trackStart;
    const char* customText;
};

const BosonicSystem& systemOf(Boson b) {
    static const BosonicSystem systems[] = {
        {200,
         600,
         200,
         "Energy E (in nK equivalent, E/kB)",
         {100, 300, 600},
         {"100 nK", "300 nK", "600 nK"},
         1,
         600,
         200,
         "200 nK"},
        {2.17,
         10,
         2,
         "Energy E (in K equivalent, E/kB)",
         {1.5, 3, 6},
         {"1.50 K", "3.00 K", "6.00 K"},
         1,
         1000,
         217,
         "2.17 K"},
        {0, 4, 1, "Energy E (in eV)", {300, 1500, 5800}, {"300 K", "1500 K", "5800 K"}, 1, 80, 30, "3000 K"},
    };
    return systems[static_cast<int>(b)];
}

QString boseMu(Boson b, double mu, bool custom) {
    if (b == Boson::Rubidium)
        return QStringLiteral("\u03BC = ") + num::fixed(mu, custom ? 4 : 3, 2) + QStringLiteral(" nK");
    return QStringLiteral("\u03BC = ") + num::fixed(mu, 4, 3) + QStringLiteral(" K");
}

} // namespace

void TFrameSMQS::buildBoseEinsteinTab() {
    QWidget* page = TabItem16;
    bose.GroupBox14 = ui::groupBox(page, "GroupBox14", QStringLiteral("Parameters"), QRect(4, 4, 400, 588));
    bose.GroupBox15 =
        ui::groupBox(bose.GroupBox14, "GroupBox15", QStringLiteral("Bosonic-System"), QRect(6, 20, 388, 150));
    bose.RadioButton15 = ui::radioButton(bose.GroupBox15, "RadioButton15", QStringLiteral("Rubidium-87 Ultra cold gas"),
                                         QRect(8, 40, 200, 22));
    bose.RadioButton16 =
        ui::radioButton(bose.GroupBox15, "RadioButton16", QStringLiteral("Helium-4 Liquid"), QRect(8, 68, 200, 22));
    bose.RadioButton17 =
        ui::radioButton(bose.GroupBox15, "RadioButton17", QStringLiteral("Photons"), QRect(8, 96, 200, 22));
    bose.CheckBox2 = ui::checkBox(bose.GroupBox15, "CheckBox2", QStringLiteral("Planck Blackbody Radiation Graph"),
                                  QRect(24, 120, 240, 22));
    bose.Label13 =
        ui::label(bose.GroupBox15, "Label13", QStringLiteral("Critical Temperature Tc"), QRect(220, 18, 160, 20));
    bose.Edit19 = ui::readOut(bose.GroupBox15, "Edit19", QRect(220, 40, 160, 22));
    bose.Edit20 = ui::readOut(bose.GroupBox15, "Edit20", QRect(220, 68, 160, 22));
    bose.Edit21 = ui::readOut(bose.GroupBox15, "Edit21", QRect(220, 96, 160, 22));
    bose.Edit19->setText(QStringLiteral("200 nK"));
    bose.Edit20->setText(QStringLiteral("2.17 K"));
    bose.Edit21->setText(QStringLiteral("N/A No condensation"));

    bose.GroupBox18 = ui::groupBox(bose.GroupBox14, "GroupBox18", QString(), QRect(6, 176, 388, 184));
    const TemperatureRow rows[4] = {
        {&bose.Edit23, "Edit23", &bose.Edit24, "Edit24", &bose.Rectangle5, "Rectangle5", kBlue},
        {&bose.Edit26, "Edit26", &bose.Edit25, "Edit25", &bose.Rectangle6, "Rectangle6", kBlueViolet},
        {&bose.Edit28, "Edit28", &bose.Edit27, "Edit27", &bose.Rectangle7, "Rectangle7", kMaroon},
        {&bose.Edit30, "Edit30", &bose.Edit29, "Edit29", &bose.Rectangle8, "Rectangle8", crimson},
    };
    const int y = buildTemperatureRows(bose.GroupBox18, rows, bose.Label15, "Label15");
    ui::setTextColor(bose.Edit30, crimson);
    bose.TrackBar10 = ui::trackBar(bose.GroupBox18, "TrackBar10", QRect(8, y + 2, 370, 24), 0, 10, 0);

    bose.Panel4 =
        buildAdjustPanel(page, "Panel4", QStringLiteral("Modify Thermodynamic Scaling Factor kB  "), "TrackBar8", -2, 2,
                         0, "Edit22", "Label14", "Edit31", "Label17", "Button9", "Button10");
    bose.Panel4.joulesLabel->setText(QStringLiteral("Kb (JK-1) : "));
    bose.Panel4.electronVoltLabel->setText(QStringLiteral("Kb (eVK-1) : "));

    buildBoseEinsteinChart(page);
    connectBoseEinsteinTab();
}

void TFrameSMQS::buildBoseEinsteinChart(QWidget* page) {
    bose.Chart18 = makeChart(page, "Chart18", QRect(kChartX, 4, 800, 580));
    bose.Chart18->setLegendPosition(LegendPosition::Bottom);
    const std::tuple<ChartSeries**, QColor, bool> curves[] = {{&bose.FastLineSeries12, kBlue, true},
                                                              {&bose.FastLineSeries13, kBlueViolet, false},
                                                              {&bose.FastLineSeries14, kMaroon, false},
                                                              {&bose.FastLineSeries15, crimson, false}};
    for (const auto& [member, color, stairs] : curves) {
        *member = bose.Chart18->addSeries(SeriesKind::FastLine);
        (*member)->setColor(color);
        (*member)->setStairs(stairs);
    }
    bose.Panel4.panel->move(kChartX + 800 - bose.Panel4.panel->width() - 8, 4 + 580 - bose.Panel4.panel->height() - 40);
    bose.Panel4.panel->raise();
}

void TFrameSMQS::connectBoseEinsteinTab() {
    connect(bose.RadioButton15, &TRadioButton::Click, this, &TFrameSMQS::RadioButton15Click);
    connect(bose.RadioButton16, &TRadioButton::Click, this, &TFrameSMQS::RadioButton16Click);
    connect(bose.RadioButton17, &TRadioButton::Click, this, &TFrameSMQS::RadioButton17Click);
    connect(bose.CheckBox2, &QCheckBox::toggled, this, &TFrameSMQS::CheckBox2Change);
    connect(bose.TrackBar10, &TTrackBar::tracking, this, &TFrameSMQS::TrackBar10Tracking);
    connect(bose.Panel4.trackBar, &TTrackBar::tracking, this, &TFrameSMQS::TrackBar8Tracking);
    connect(bose.Panel4.defaultButton, &QPushButton::clicked, this, &TFrameSMQS::Button9Click);
    connect(bose.Panel4.okButton, &QPushButton::clicked, this, &TFrameSMQS::Button10Click);
}

void TFrameSMQS::writeBoseLegend() {
    bose.FastLineSeries12->setTitle(bose.Edit23->text());
    bose.FastLineSeries13->setTitle(bose.Edit26->text());
    bose.FastLineSeries14->setTitle(bose.Edit28->text());
    bose.FastLineSeries15->setTitle(bose.Edit30->text());
}

Curve TFrameSMQS::boseCurve(double temperature, double mu) const {
    // Photons are drawn in eV with k_B·T (occupancy or, in Planck mode, the
    // spectral density); the massive systems share one unit for E and T.
    if (m_boseSystem == 2) {
        return bose.CheckBox2->isChecked()
                   ? planckCurve(BoltzmannConstantEV, temperature, EnergyMaximum, OccupancyCap)
                   : photonOccupancyCurve(BoltzmannConstantEV, temperature, EnergyMaximum, OccupancyCap);
    }
    return boseOccupancyCurve(temperature, mu, EnergyMaximum, OccupancyCap);
}

namespace {

double boseChemicalPotential(Boson b, double t, double tc) {
    if (b == Boson::Rubidium) return boseChemicalPotentialRubidium(t, tc);
    if (b == Boson::Helium) return boseChemicalPotentialHelium(t, tc);
    return 0;
}

} // namespace

void TFrameSMQS::selectBosonicSystem(int system) {
    const Boson b = static_cast<Boson>(system);
    const BosonicSystem& s = systemOf(b);
    const bool photons = b == Boson::Photons;
    m_boseSystem = system;
    if (!photons) {
        // Clearing the Planck box here must not redraw the photon chart.
        const QSignalBlocker block(bose.CheckBox2);
        bose.CheckBox2->setEnabled(false);
        bose.CheckBox2->setChecked(false);
    }
    CriticalTemperature = s.criticalTemperature;
    EnergyMaximum = s.energyMaximum;
    OccupancyCap = 5;
    QLineEdit* criticalTemperatures[3] = {bose.Edit19, bose.Edit20, bose.Edit21};
    for (int i = 0; i < 3; ++i)
        ui::setTextColor(criticalTemperatures[i], i == system ? crimson : darkOliveGreen);
    const bool planck = photons && bose.CheckBox2->isChecked();
    static const char* titles[] = {"Bose-Einstein Distribution: Rubidium-87 Gas",
                                   "Bose-Einstein Distribution: Helium-4 Liquid",
                                   "Bose-Einstein Occupancy: Photons (Chemical Potential \u03BC = 0 eV)"};
    bose.Chart18->setTitleLines({planck ? QStringLiteral("Planck\u00B4s Law: Blackbody Spectral Energy Density")
                                        : QString::fromUtf8(titles[system])});
    ChartAxis& bottom = bose.Chart18->bottomAxis();
    bottom.setTitle(QString::fromLatin1(s.axisTitle));
    bottom.setRange(0, EnergyMaximum);
    bottom.setValueFormat(QStringLiteral("0"));
    bottom.setIncrement(s.increment);
    ChartAxis& left = bose.Chart18->leftAxis();
    left.setTitle(planck ? QStringLiteral("Spectral Energy Density (scaled)") : QStringLiteral("Occupancy f_BE(E)"));
    bose.Edit23->setText(QString::fromLatin1(s.texts[0]));
    bose.Edit26->setText(QString::fromLatin1(s.texts[1]));
    bose.Edit28->setText(QString::fromLatin1(s.texts[2]));
    QLineEdit* muEdits[4] = {bose.Edit24, bose.Edit25, bose.Edit27, bose.Edit29};
    if (photons)
        for (QLineEdit* e : muEdits)
            e->setText(QStringLiteral("\u03BC = 0 eV"));
    {
        // Putting the custom temperature back is no move of the user's.
        const QSignalBlocker block(bose.TrackBar10);
        bose.TrackBar10->setRange(s.trackMinimum, s.trackMaximum);
        bose.TrackBar10->setValue(s.trackStart);
        bose.Edit30->setText(QString::fromLatin1(s.customText));
    }
    writeBoseLegend();
    if (planck) OccupancyCap = planckCap(BoltzmannConstantEV);
    left.setValueFormat(planck ? QStringLiteral("0.00") : QStringLiteral("0.0"));
    left.setRange(0, OccupancyCap);

    // Rubidium's custom curve starts at the bar's value, helium's at T_c
    // itself (2.17 K), the photons' at 3000 K.
    const double custom = b == Boson::Rubidium ? bose.TrackBar10->value() : b == Boson::Helium ? 2.17 : 3000;
    const double temperatures[4] = {s.temperatures[0], s.temperatures[1], s.temperatures[2], custom};
    ChartSeries* series[4] = {bose.FastLineSeries12, bose.FastLineSeries13, bose.FastLineSeries14,
                              bose.FastLineSeries15};
    for (int i = 0; i < 4; ++i) {
        const double mu = boseChemicalPotential(b, temperatures[i], CriticalTemperature);
        if (!photons) muEdits[i]->setText(boseMu(b, mu, false));
        if (i == 3) BoseMuCustom = mu;
        fill(series[i], boseCurve(temperatures[i], mu));
    }
    if (photons) bose.CheckBox2->setEnabled(true);
}

void TFrameSMQS::RadioButton15Click() { selectBosonicSystem(0); }
void TFrameSMQS::RadioButton16Click() { selectBosonicSystem(1); }
void TFrameSMQS::RadioButton17Click() { selectBosonicSystem(2); }

void TFrameSMQS::runCheckedBosonHandler() {
    if (bose.RadioButton15->isChecked())
        RadioButton15Click();
    else if (bose.RadioButton16->isChecked())
        RadioButton16Click();
    else if (bose.RadioButton17->isChecked())
        RadioButton17Click();
}

void TFrameSMQS::CheckBox2Change() { RadioButton17Click(); }

void TFrameSMQS::TrackBar10Tracking() {
    const double v = bose.TrackBar10->value();
    double temperature = v;
    if (bose.RadioButton15->isChecked()) {
        bose.Edit30->setText(QStringLiteral("T = ") + num::fixed(temperature, 3, 0) + QStringLiteral(" nK"));
        BoseMuCustom = boseChemicalPotentialRubidium(temperature, CriticalTemperature);
        bose.Edit29->setText(boseMu(Boson::Rubidium, BoseMuCustom, true));
        fill(bose.FastLineSeries15, boseCurve(temperature, BoseMuCustom));
    } else if (bose.RadioButton16->isChecked()) {
        temperature = v / 100;
        bose.Edit30->setText(QStringLiteral("T = ") + num::fixed(temperature, 4, 2) + QStringLiteral(" K"));
        BoseMuCustom = boseChemicalPotentialHelium(temperature, CriticalTemperature);
        bose.Edit29->setText(boseMu(Boson::Helium, BoseMuCustom, true));
        fill(bose.FastLineSeries15, boseCurve(temperature, BoseMuCustom));
    } else if (bose.RadioButton17->isChecked()) {
        temperature = v * 100;
        bose.Edit30->setText(QStringLiteral("T = ") + num::fixed(temperature, 5, 0) + QStringLiteral(" K"));
        bose.Edit29->setText(QStringLiteral("\u03BC = 0 eV"));
        fill(bose.FastLineSeries15, boseCurve(temperature, 0));
    } else {
        return;
    }
    writeBoseLegend();
}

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
