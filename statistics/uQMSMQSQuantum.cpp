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
    TRadioButton* TFrameSMQS::*button;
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
    GroupBox52 = ui::groupBox(page, "GroupBox52", QStringLiteral("Parameters"), QRect(4, 4, 400, 588));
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
    RadioButton9->setChecked(true);
    Edit6 = ui::readOut(GroupBox10, "Edit6", QRect(130, 184, 80, 22));
    TrackBar5 = ui::trackBar(GroupBox10, "TrackBar5", QRect(216, 184, 160, 22), 0.1, 15, 3);
    Edit5 = ui::readOut(GroupBox10, "Edit5", QRect(130, 288, 80, 22));
    TrackBar4 = ui::trackBar(GroupBox10, "TrackBar4", QRect(216, 288, 160, 22), 1, 1000, 10);
    for (QWidget* w : {static_cast<QWidget*>(Edit6), static_cast<QWidget*>(TrackBar5), static_cast<QWidget*>(Edit5),
                       static_cast<QWidget*>(TrackBar4)})
        w->raise();

    Label7 = ui::label(GroupBox52, "Label7", QStringLiteral("Fermi Temperature - Tf"), QRect(12, 352, 180, 20));
    Edit7 = ui::readOut(GroupBox52, "Edit7", QRect(12, 372, 180, 22));
    Label8 = ui::label(GroupBox52, "Label8", QStringLiteral("Fermi Velocity"), QRect(204, 352, 180, 20));
    Edit8 = ui::readOut(GroupBox52, "Edit8", QRect(204, 372, 180, 22));

    GroupBox11 = ui::groupBox(GroupBox52, "GroupBox11", QString(), QRect(6, 398, 388, 184));
    const TemperatureRow rows[4] = {
        {&Edit9, "Edit9", &Edit10, "Edit10", &Rectangle1, "Rectangle1", kBlue},
        {&Edit12, "Edit12", &Edit11, "Edit11", &Rectangle2, "Rectangle2", kBlueViolet},
        {&Edit14, "Edit14", &Edit13, "Edit13", &Rectangle3, "Rectangle3", kMaroon},
        {&Edit16, "Edit16", &Edit15, "Edit15", &Rectangle4, "Rectangle4", crimson},
    };
    const int y = buildTemperatureRows(GroupBox11, rows, Label9, "Label9");
    for (QLineEdit* mu : {Edit10, Edit11, Edit13, Edit15})
        mu->setText(QStringLiteral("mu =     eV"));
    Edit9->setText(QStringLiteral("T = 0.00 K"));
    Edit16->setText(QStringLiteral("T = 10000 K"));
    ui::setTextColor(Edit16, crimson);
    TrackBar6 = ui::trackBar(GroupBox11, "TrackBar6", QRect(8, y + 2, 370, 24), 0, 1, 0.7);

    Panel3 = buildAdjustPanel(page, "Panel3", QStringLiteral("Modify Thermodynamic Scaling Factor kB  "), "TrackBar7",
                              -2, 2, 0, "Edit17", "Label10", "Edit18", "Label12", "Button7", "Button8");
    Panel3.panel->move(kChartX + 800 - Panel3.panel->width() - 8, 4 + 580 - Panel3.panel->height() - 40);

    Chart16 = makeChart(page, "Chart16", QRect(kChartX, 4, 800, 580));
    Chart16->setLegendPosition(LegendPosition::Bottom);
    const std::tuple<ChartSeries**, QColor, bool> curves[] = {{&FastLineSeries5, kBlue, true},
                                                              {&FastLineSeries6, kBlueViolet, false},
                                                              {&FastLineSeries7, kMaroon, false},
                                                              {&FastLineSeries8, crimson, false}};
    for (const auto& [member, color, stairs] : curves) {
        *member = Chart16->addSeries(SeriesKind::FastLine);
        (*member)->setColor(color);
        (*member)->setStairs(stairs);
    }
    const std::pair<ChartSeries**, QColor> markers[] = {
        {&SeriesMu2, kBlueViolet}, {&SeriesMu3, kMaroon}, {&SeriesMu4, crimson}};
    for (const auto& [member, color] : markers) {
        *member = Chart16->addSeries(SeriesKind::Line);
        (*member)->setColor(color);
        (*member)->setPenStyle(Qt::DashLine);
        (*member)->setShowInLegend(false);
    }
    Panel3.panel->raise();

    for (TRadioButton* metal : {RadioButton9, RadioButton13})
        connect(metal, &QRadioButton::toggled, this, &TFrameSMQS::RadioButton9Change);
    const std::pair<TRadioButton*, void (TFrameSMQS::*)()> others[] = {
        {RadioButton6, &TFrameSMQS::RadioButton6Change},   {RadioButton7, &TFrameSMQS::RadioButton7Change},
        {RadioButton10, &TFrameSMQS::RadioButton10Change}, {RadioButton12, &TFrameSMQS::RadioButton12Change},
        {RadioButton14, &TFrameSMQS::RadioButton14Change}, {RadioButton8, &TFrameSMQS::RadioButton8Change},
        {RadioButton5, &TFrameSMQS::RadioButton5Change},   {RadioButton11, &TFrameSMQS::RadioButton11Change}};
    for (const auto& [button, handler] : others)
        connect(button, &QRadioButton::toggled, this, handler);
    connect(TrackBar4, &TTrackBar::tracking, this, &TFrameSMQS::TrackBar4Tracking);
    connect(TrackBar5, &TTrackBar::tracking, this, &TFrameSMQS::TrackBar5Tracking);
    connect(TrackBar6, &TTrackBar::tracking, this, &TFrameSMQS::TrackBar6Tracking);
    connect(Edit16, &QLineEdit::textChanged, this, &TFrameSMQS::Edit16Change);
    Chart16->onLegendClick = [this](ChartSeries*) { Chart16ClickLegend(); };
    connect(Panel3.trackBar, &TTrackBar::tracking, this, &TFrameSMQS::TrackBar7Tracking);
    connect(Panel3.defaultButton, &QPushButton::clicked, this, &TFrameSMQS::Button7Click);
    connect(Panel3.okButton, &QPushButton::clicked, this, &TFrameSMQS::Button8Click);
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
        {&TFrameSMQS::RadioButton9, 1.59, kElectronMass, "\u03BC =  1.5900 eV = 1.000 Ef"},
        {&TFrameSMQS::RadioButton6, 2.12, kElectronMass, "\u03BC =  2.1200 eV = 1.0000 Ef"},
        {&TFrameSMQS::RadioButton7, 5.53, kElectronMass, "\u03BC =  5.5300 eV = 1.000 Ef"},
        {&TFrameSMQS::RadioButton10, 7.0, kElectronMass, "\u03BC =  7.0000 eV = 1.0000 Ef"},
        {&TFrameSMQS::RadioButton13, 11.1, kElectronMass, "\u03BC =  11.1000 eV = 1.0000 Ef"},
        {&TFrameSMQS::RadioButton12, 11.7, kElectronMass, "\u03BC =  11.7000 eV = 1.0000 Ef"},
        {&TFrameSMQS::RadioButton14, 0, kElectronMass, nullptr},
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
        FermiTemperature = fermiTemperature(ef, BoltzmannConstant);
        Edit7->setText(num::fixed(FermiTemperature, 6, 0) + QStringLiteral(" K"));
        Edit8->setText(num::fixed(fermiVelocity(ef, m.mass) / 1000, 5, 2) + QStringLiteral(" km/s"));
        const double t = TrackBar6->value();
        Edit16->setText(metalTemperature(t * FermiTemperature));
        Edit10->setText(m.muText ? QString::fromUtf8(m.muText)
                                 : QStringLiteral("\u03BC = ") + Edit6->text() + QStringLiteral(" eV = 1.0000 Ef"));
        FermiMu1 = fermiChemicalPotential(300 / FermiTemperature, ef);
        Edit11->setText(metalMu(FermiMu1, ef));
        FermiMu2 = fermiChemicalPotential(5000 / FermiTemperature, ef);
        Edit13->setText(metalMu(FermiMu2, ef));
        FermiMuCustom = fermiChemicalPotential(t, ef);
        Edit15->setText(metalMu(FermiMuCustom, ef));
        break;
    }
    PlotFermiDiracCurves();
}

void TFrameSMQS::SelectUltracoldGas() {
    static const Material gases[] = {
        {&TFrameSMQS::RadioButton8, 1.4e-7, 9.9881117415e-27, "\u03BC =  1.4000E-7 eV = 1.0000 Ef"},
        {&TFrameSMQS::RadioButton5, 1.2e-8, 6.636021867899999e-26, "\u03BC =  1.2000E-8 eV = 1.0000 Ef"},
        {&TFrameSMQS::RadioButton11, 0, 0, nullptr},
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
        FermiTemperature = fermiTemperature(ef, BoltzmannConstant);
        Edit7->setText(num::exponent(FermiTemperature, 3, 1) + QStringLiteral(" K"));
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
        FermiMuCustom = fermiChemicalPotential(t, ef);
        Edit15->setText(QStringLiteral("Classical Regime (T > 0.5 Tf)"));
        break;
    }
    PlotFermiDiracCurves();
}

void TFrameSMQS::PlotFermiDiracCurves() {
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

void TFrameSMQS::writeFermiLegend() {
    const double custom = TrackBar6->value() * FermiTemperature;
    const bool gas = MaterialKind != kMetal;
    FastLineSeries5->setTitle(QStringLiteral("T = 0 K"));
    FastLineSeries6->setTitle(gas ? QStringLiteral("T = 1.0E-4 K") : QStringLiteral("T = 300 K"));
    FastLineSeries7->setTitle(gas ? QStringLiteral("T = 2.0E-4 K") : QStringLiteral("T = 5000 K"));
    FastLineSeries8->setTitle(gas ? gasTemperature(custom) : metalTemperature(custom));
}

void TFrameSMQS::PlotFermiDiracSeries(ChartSeries* series, double t, double muOverEF) {
    series->clear();
    writeFermiLegend();
    fill(series, fermiDiracCurve(t, muOverEF));
}

void TFrameSMQS::TrackBar6Tracking() {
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

void TFrameSMQS::TrackBar5Tracking() {
    Edit6->setText(num::fixed(TrackBar5->value(), 6, 4));
    if (RadioButton14->isChecked()) SelectMetal();
}

void TFrameSMQS::TrackBar4Tracking() {
    Edit5->setText(num::exponent(TrackBar4->value() * 1e-9, 5, 1));
    if (RadioButton11->isChecked()) SelectUltracoldGas();
}

void TFrameSMQS::Chart16ClickLegend() {
    SeriesMu2->setActive(FastLineSeries6->active());
    SeriesMu3->setActive(FastLineSeries7->active());
    SeriesMu4->setActive(FastLineSeries8->active());
}

void TFrameSMQS::Edit16Change() { FastLineSeries8->setTitle(Edit16->text()); }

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
    GroupBox14 = ui::groupBox(page, "GroupBox14", QStringLiteral("Parameters"), QRect(4, 4, 400, 588));
    GroupBox15 = ui::groupBox(GroupBox14, "GroupBox15", QStringLiteral("Bosonic-System"), QRect(6, 20, 388, 150));
    RadioButton15 = ui::radioButton(GroupBox15, "RadioButton15", QStringLiteral("Rubidium-87 Ultra cold gas"),
                                    QRect(8, 40, 200, 22));
    RadioButton16 =
        ui::radioButton(GroupBox15, "RadioButton16", QStringLiteral("Helium-4 Liquid"), QRect(8, 68, 200, 22));
    RadioButton17 = ui::radioButton(GroupBox15, "RadioButton17", QStringLiteral("Photons"), QRect(8, 96, 200, 22));
    CheckBox2 = ui::checkBox(GroupBox15, "CheckBox2", QStringLiteral("Planck Blackbody Radiation Graph"),
                             QRect(24, 120, 240, 22));
    Label13 = ui::label(GroupBox15, "Label13", QStringLiteral("Critical Temperature Tc"), QRect(220, 18, 160, 20));
    Edit19 = ui::readOut(GroupBox15, "Edit19", QRect(220, 40, 160, 22));
    Edit20 = ui::readOut(GroupBox15, "Edit20", QRect(220, 68, 160, 22));
    Edit21 = ui::readOut(GroupBox15, "Edit21", QRect(220, 96, 160, 22));
    Edit19->setText(QStringLiteral("200 nK"));
    Edit20->setText(QStringLiteral("2.17 K"));
    Edit21->setText(QStringLiteral("N/A No condensation"));

    GroupBox18 = ui::groupBox(GroupBox14, "GroupBox18", QString(), QRect(6, 176, 388, 184));
    const TemperatureRow rows[4] = {
        {&Edit23, "Edit23", &Edit24, "Edit24", &Rectangle5, "Rectangle5", kBlue},
        {&Edit26, "Edit26", &Edit25, "Edit25", &Rectangle6, "Rectangle6", kBlueViolet},
        {&Edit28, "Edit28", &Edit27, "Edit27", &Rectangle7, "Rectangle7", kMaroon},
        {&Edit30, "Edit30", &Edit29, "Edit29", &Rectangle8, "Rectangle8", crimson},
    };
    const int y = buildTemperatureRows(GroupBox18, rows, Label15, "Label15");
    ui::setTextColor(Edit30, crimson);
    TrackBar10 = ui::trackBar(GroupBox18, "TrackBar10", QRect(8, y + 2, 370, 24), 0, 10, 0);

    Panel4 = buildAdjustPanel(page, "Panel4", QStringLiteral("Modify Thermodynamic Scaling Factor kB  "), "TrackBar8",
                              -2, 2, 0, "Edit22", "Label14", "Edit31", "Label17", "Button9", "Button10");
    Panel4.joulesLabel->setText(QStringLiteral("Kb (JK-1) : "));
    Panel4.electronVoltLabel->setText(QStringLiteral("Kb (eVK-1) : "));

    Chart18 = makeChart(page, "Chart18", QRect(kChartX, 4, 800, 580));
    Chart18->setLegendPosition(LegendPosition::Bottom);
    const std::tuple<ChartSeries**, QColor, bool> curves[] = {{&FastLineSeries12, kBlue, true},
                                                              {&FastLineSeries13, kBlueViolet, false},
                                                              {&FastLineSeries14, kMaroon, false},
                                                              {&FastLineSeries15, crimson, false}};
    for (const auto& [member, color, stairs] : curves) {
        *member = Chart18->addSeries(SeriesKind::FastLine);
        (*member)->setColor(color);
        (*member)->setStairs(stairs);
    }
    Panel4.panel->move(kChartX + 800 - Panel4.panel->width() - 8, 4 + 580 - Panel4.panel->height() - 40);
    Panel4.panel->raise();

    connect(RadioButton15, &TRadioButton::Click, this, &TFrameSMQS::RadioButton15Click);
    connect(RadioButton16, &TRadioButton::Click, this, &TFrameSMQS::RadioButton16Click);
    connect(RadioButton17, &TRadioButton::Click, this, &TFrameSMQS::RadioButton17Click);
    connect(CheckBox2, &QCheckBox::toggled, this, &TFrameSMQS::CheckBox2Change);
    connect(TrackBar10, &TTrackBar::tracking, this, &TFrameSMQS::TrackBar10Tracking);
    connect(Panel4.trackBar, &TTrackBar::tracking, this, &TFrameSMQS::TrackBar8Tracking);
    connect(Panel4.defaultButton, &QPushButton::clicked, this, &TFrameSMQS::Button9Click);
    connect(Panel4.okButton, &QPushButton::clicked, this, &TFrameSMQS::Button10Click);
}

void TFrameSMQS::writeBoseLegend() {
    FastLineSeries12->setTitle(Edit23->text());
    FastLineSeries13->setTitle(Edit26->text());
    FastLineSeries14->setTitle(Edit28->text());
    FastLineSeries15->setTitle(Edit30->text());
}

Curve TFrameSMQS::boseCurve(double temperature, double mu) const {
    // Photons are drawn in eV with k_B·T (occupancy or, in Planck mode, the
    // spectral density); the massive systems share one unit for E and T.
    if (m_boseSystem == 2) {
        return CheckBox2->isChecked()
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
        const QSignalBlocker block(CheckBox2);
        CheckBox2->setEnabled(false);
        CheckBox2->setChecked(false);
    }
    CriticalTemperature = s.criticalTemperature;
    EnergyMaximum = s.energyMaximum;
    OccupancyCap = 5;
    QLineEdit* criticalTemperatures[3] = {Edit19, Edit20, Edit21};
    for (int i = 0; i < 3; ++i)
        ui::setTextColor(criticalTemperatures[i], i == system ? crimson : darkOliveGreen);
    const bool planck = photons && CheckBox2->isChecked();
    static const char* titles[] = {"Bose-Einstein Distribution: Rubidium-87 Gas",
                                   "Bose-Einstein Distribution: Helium-4 Liquid",
                                   "Bose-Einstein Occupancy: Photons (Chemical Potential \u03BC = 0 eV)"};
    Chart18->setTitleLines({planck ? QStringLiteral("Planck\u00B4s Law: Blackbody Spectral Energy Density")
                                   : QString::fromUtf8(titles[system])});
    ChartAxis& bottom = Chart18->bottomAxis();
    bottom.setTitle(QString::fromLatin1(s.axisTitle));
    bottom.setRange(0, EnergyMaximum);
    bottom.setValueFormat(QStringLiteral("0"));
    bottom.setIncrement(s.increment);
    ChartAxis& left = Chart18->leftAxis();
    left.setTitle(planck ? QStringLiteral("Spectral Energy Density (scaled)") : QStringLiteral("Occupancy f_BE(E)"));
    Edit23->setText(QString::fromLatin1(s.texts[0]));
    Edit26->setText(QString::fromLatin1(s.texts[1]));
    Edit28->setText(QString::fromLatin1(s.texts[2]));
    QLineEdit* muEdits[4] = {Edit24, Edit25, Edit27, Edit29};
    if (photons)
        for (QLineEdit* e : muEdits)
            e->setText(QStringLiteral("\u03BC = 0 eV"));
    {
        // Putting the custom temperature back is no move of the user's.
        const QSignalBlocker block(TrackBar10);
        TrackBar10->setRange(s.trackMinimum, s.trackMaximum);
        TrackBar10->setValue(s.trackStart);
        Edit30->setText(QString::fromLatin1(s.customText));
    }
    writeBoseLegend();
    if (planck) OccupancyCap = planckCap(BoltzmannConstantEV);
    left.setValueFormat(planck ? QStringLiteral("0.00") : QStringLiteral("0.0"));
    left.setRange(0, OccupancyCap);

    // Rubidium's custom curve starts at the bar's value, helium's at T_c
    // itself (2.17 K), the photons' at 3000 K.
    const double custom = b == Boson::Rubidium ? TrackBar10->value() : b == Boson::Helium ? 2.17 : 3000;
    const double temperatures[4] = {s.temperatures[0], s.temperatures[1], s.temperatures[2], custom};
    ChartSeries* series[4] = {FastLineSeries12, FastLineSeries13, FastLineSeries14, FastLineSeries15};
    for (int i = 0; i < 4; ++i) {
        const double mu = boseChemicalPotential(b, temperatures[i], CriticalTemperature);
        if (!photons) muEdits[i]->setText(boseMu(b, mu, false));
        if (i == 3) BoseMuCustom = mu;
        fill(series[i], boseCurve(temperatures[i], mu));
    }
    if (photons) CheckBox2->setEnabled(true);
}

void TFrameSMQS::RadioButton15Click() { selectBosonicSystem(0); }
void TFrameSMQS::RadioButton16Click() { selectBosonicSystem(1); }
void TFrameSMQS::RadioButton17Click() { selectBosonicSystem(2); }

void TFrameSMQS::runCheckedBosonHandler() {
    if (RadioButton15->isChecked())
        RadioButton15Click();
    else if (RadioButton16->isChecked())
        RadioButton16Click();
    else if (RadioButton17->isChecked())
        RadioButton17Click();
}

void TFrameSMQS::CheckBox2Change() { RadioButton17Click(); }

void TFrameSMQS::TrackBar10Tracking() {
    const double v = TrackBar10->value();
    double temperature = v;
    if (RadioButton15->isChecked()) {
        Edit30->setText(QStringLiteral("T = ") + num::fixed(temperature, 3, 0) + QStringLiteral(" nK"));
        BoseMuCustom = boseChemicalPotentialRubidium(temperature, CriticalTemperature);
        Edit29->setText(boseMu(Boson::Rubidium, BoseMuCustom, true));
        fill(FastLineSeries15, boseCurve(temperature, BoseMuCustom));
    } else if (RadioButton16->isChecked()) {
        temperature = v / 100;
        Edit30->setText(QStringLiteral("T = ") + num::fixed(temperature, 4, 2) + QStringLiteral(" K"));
        BoseMuCustom = boseChemicalPotentialHelium(temperature, CriticalTemperature);
        Edit29->setText(boseMu(Boson::Helium, BoseMuCustom, true));
        fill(FastLineSeries15, boseCurve(temperature, BoseMuCustom));
    } else if (RadioButton17->isChecked()) {
        temperature = v * 100;
        Edit30->setText(QStringLiteral("T = ") + num::fixed(temperature, 5, 0) + QStringLiteral(" K"));
        Edit29->setText(QStringLiteral("\u03BC = 0 eV"));
        fill(FastLineSeries15, boseCurve(temperature, 0));
    } else {
        return;
    }
    writeBoseLegend();
}

// ---------------------------------------------------------------- comparison

void TFrameSMQS::buildComparisonTab() {
    QWidget* page = TabItem21;
    Chart17 = makeChart(page, "Chart17", QRect(4, 4, 1210, 588));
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

void TFrameSMQS::PlotQuantumVersusClassical() {
    Chart17->leftAxis().setRange(0, 2);
    Curve fd, mb, be;
    quantumVersusClassical(fd, mb, be);
    fill(FastLineSeries9, fd);
    fill(FastLineSeries10, mb);
    fill(FastLineSeries11, be);
    Chart17->leftAxis().setValueFormat(QStringLiteral("0.0"));
    Chart17->bottomAxis().setIncrement(0.8);
}
