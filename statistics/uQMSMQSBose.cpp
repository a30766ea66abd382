// The Bose-Einstein sub-tab of the statistical-mechanics screen: the
// occupation of rubidium-87, helium-4 and photons.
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
        {&bose.Edit23, "Edit23", &bose.Edit24, "Edit24", &bose.Rectangle5, "Rectangle5"},
        {&bose.Edit26, "Edit26", &bose.Edit25, "Edit25", &bose.Rectangle6, "Rectangle6"},
        {&bose.Edit28, "Edit28", &bose.Edit27, "Edit27", &bose.Rectangle7, "Rectangle7"},
        {&bose.Edit30, "Edit30", &bose.Edit29, "Edit29", &bose.Rectangle8, "Rectangle8"},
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
    addTemperatureCurves(
        bose.Chart18, {&bose.FastLineSeries12, &bose.FastLineSeries13, &bose.FastLineSeries14, &bose.FastLineSeries15});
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
