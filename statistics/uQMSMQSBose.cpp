// The Bose-Einstein sub-tab of the statistical-mechanics screen: the
// occupation of rubidium-87, helium-4 and photons.
#include "statistics/uQMSMQSBose.h"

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
using ui::colors::darkOliveGreen;

namespace {

// Working values of the sub-tab; they outlive a frame and are set again by
// its set-up (through the first system's selection). T_c and the energy axis
// in the system's unit, the value cap, and μ of the custom curve.
double CriticalTemperature = 0, EnergyMaximum = 0, OccupancyCap = 5, BoseMuCustom = 0;

// The order matches the radio buttons: selectBosonicSystem casts 0, 1 and 2 (rubidium, helium,
// photons) straight to this type, and systemOf indexes its table by the same value, so a new entry
// has to go in the same place in all three.
enum class Boson { Rubidium, Helium, Photons };

// One system's fixed settings: T_c, the energy axis's upper end and step, three fixed temperatures
// with their legend texts, and the custom track bar's range, start value and text.
struct BosonicSystem {
    double criticalTemperature, energyMaximum, increment;
    const char* axisTitle;
    double temperatures[3];
    const char* texts[3];
    double trackMinimum, trackMaximum, trackStart;
    const char* customText;
};

// Indexed by the enum's value, so `b` has to be one of the three members; the photons' T_c is 0,
// and their read-out says there is no condensation.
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

// Builds the μ read-out: rubidium in nK, the other systems in K; `custom` changes only rubidium's
// first format argument, for the track bar's read-out.
QString boseMu(Boson b, double mu, bool custom) {
    if (b == Boson::Rubidium)
        return QStringLiteral("\u03BC = ") + num::fixed(mu, custom ? 4 : 3, 2) + QStringLiteral(" nK");
    return QStringLiteral("\u03BC = ") + num::fixed(mu, 4, 3) + QStringLiteral(" K");
}

} // namespace

// Parented to the frame, so Qt deletes it with the frame; `m_frame` reaches the tool bar's kB
// read-out for the panel's handlers.
BoseEinsteinTab::BoseEinsteinTab(TFrameSMQS& frame) : QObject(&frame), m_frame(frame) {
    setObjectName(QStringLiteral("BoseEinsteinTab"));
}

// Creates the widgets at design positions; layOutPage in the frame later resizes the chart and
// anchors the panel when the page is resized.
void BoseEinsteinTab::build(QWidget* page) {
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
    // Each row pairs a temperature edit, its μ edit and a colour rectangle; the fourth row is the
    // custom curve, whose temperature the track bar sets, and the returned y places that bar below
    // the rows.
    const TemperatureRow rows[4] = {
        {&Edit23, "Edit23", &Edit24, "Edit24", &Rectangle5, "Rectangle5"},
        {&Edit26, "Edit26", &Edit25, "Edit25", &Rectangle6, "Rectangle6"},
        {&Edit28, "Edit28", &Edit27, "Edit27", &Rectangle7, "Rectangle7"},
        {&Edit30, "Edit30", &Edit29, "Edit29", &Rectangle8, "Rectangle8"},
    };
    const int y = buildTemperatureRows(GroupBox18, rows, Label15, "Label15");
    ui::setTextColor(Edit30, crimson);
    // The range and start set here are replaced by selectBosonicSystem for whichever system is
    // chosen.
    TrackBar10 = ui::trackBar(GroupBox18, "TrackBar10", QRect(8, y + 2, 370, 24), 0, 10, 0);

    Panel4 = buildAdjustPanel(page,
                              {.panel = "Panel4",
                               .trackBar = "TrackBar8",
                               .joules = "Edit22",
                               .joulesLabel = "Label14",
                               .electronVolt = "Edit31",
                               .electronVoltLabel = "Label17",
                               .defaultButton = "Button9",
                               .okButton = "Button10"},
                              QStringLiteral("Modify Thermodynamic Scaling Factor kB  "), -2, 2, 0);
    Panel4.joulesLabel->setText(QStringLiteral("Kb (JK-1) : "));
    Panel4.electronVoltLabel->setText(QStringLiteral("Kb (eVK-1) : "));

    buildChart(page);
    connectHandlers();
}

void BoseEinsteinTab::buildChart(QWidget* page) {
    // The panel sits 8 px from the chart's right edge and 40 px above its bottom, the same offset
    // layOutPage uses, so it stays in place before the page's first resize; raise keeps it above
    // the chart, which is created after it.
    Chart18 = makeChart(page, "Chart18", QRect(kChartX, 4, 800, 580));
    Chart18->setLegendPosition(LegendPosition::Bottom);
    addTemperatureCurves(Chart18, {&FastLineSeries12, &FastLineSeries13, &FastLineSeries14, &FastLineSeries15});
    Panel4.panel->move(kChartX + 800 - Panel4.panel->width() - 8, 4 + 580 - Panel4.panel->height() - 40);
    Panel4.panel->raise();
}

void BoseEinsteinTab::connectHandlers() {
    connect(RadioButton15, &TRadioButton::Click, this, &BoseEinsteinTab::RadioButton15Click);
    connect(RadioButton16, &TRadioButton::Click, this, &BoseEinsteinTab::RadioButton16Click);
    connect(RadioButton17, &TRadioButton::Click, this, &BoseEinsteinTab::RadioButton17Click);
    connect(CheckBox2, &QCheckBox::toggled, this, &BoseEinsteinTab::CheckBox2Change);
    connect(TrackBar10, &TTrackBar::tracking, this, &BoseEinsteinTab::TrackBar10Tracking);
    connect(Panel4.trackBar, &TTrackBar::tracking, this, &BoseEinsteinTab::TrackBar8Tracking);
    connect(Panel4.defaultButton, &QPushButton::clicked, this, &BoseEinsteinTab::Button9Click);
    connect(Panel4.okButton, &QPushButton::clicked, this, &BoseEinsteinTab::Button10Click);
}

// The blocker stops the check from running a handler; the frame's InitializeFrame calls
// RadioButton16Click right after, which draws helium once.
void BoseEinsteinTab::setUp() {
    GroupBox18->setTitle(QStringLiteral("Temperature T and Chemical Potential \u03BC"));
    const QSignalBlocker block(RadioButton16);
    RadioButton16->setChecked(true);
}

void BoseEinsteinTab::writeBoseLegend() {
    FastLineSeries12->setTitle(Edit23->text());
    FastLineSeries13->setTitle(Edit26->text());
    FastLineSeries14->setTitle(Edit28->text());
    FastLineSeries15->setTitle(Edit30->text());
}

// `m_system` 2 is photons, whose μ is 0, so `mu` is ignored there, and the Planck box chooses
// between spectral density and occupancy.
Curve BoseEinsteinTab::boseCurve(double temperature, double mu) const {
    // Photons are drawn in eV with k_B·T (occupancy or, in Planck mode, the
    // spectral density); the massive systems share one unit for E and T.
    if (m_system == 2) {
        return CheckBox2->isChecked()
                   ? planckCurve(state::BoltzmannConstantEV, temperature, EnergyMaximum, OccupancyCap)
                   : photonOccupancyCurve(state::BoltzmannConstantEV, temperature, EnergyMaximum, OccupancyCap);
    }
    return boseOccupancyCurve(temperature, mu, EnergyMaximum, OccupancyCap);
}

namespace {

// Photons have no chemical potential, so every photon curve gets μ = 0.
double boseChemicalPotential(Boson b, double t, double tc) {
    if (b == Boson::Rubidium) return boseChemicalPotentialRubidium(t, tc);
    if (b == Boson::Helium) return boseChemicalPotentialHelium(t, tc);
    return 0;
}

} // namespace

// Redraws the whole sub-tab for one system: read-outs, title, axes, the custom bar and all four
// curves. For helium, for example, the curves are 1.5, 3 and 6 K plus a custom 2.17 K, with the
// bar on 217 of 1 to 1000.
void BoseEinsteinTab::selectBosonicSystem(int system) {
    const Boson b = static_cast<Boson>(system);
    const BosonicSystem& s = systemOf(b);
    const bool photons = b == Boson::Photons;
    m_system = system;
    // The Planck box applies only to photons: for the massive systems it is cleared and disabled,
    // and it is enabled again only at the end of a photon draw.
    if (!photons) {
        // Clearing the Planck box here must not redraw the photon chart.
        const QSignalBlocker block(CheckBox2);
        CheckBox2->setEnabled(false);
        CheckBox2->setChecked(false);
    }
    CriticalTemperature = s.criticalTemperature;
    EnergyMaximum = s.energyMaximum;
    // The cap goes back to 5 on every selection, and is replaced further down only in Planck mode.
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
    // Same order as the temperature rows: Edit24, Edit25, Edit27 and Edit29 sit beside Edit23,
    // Edit26, Edit28 and Edit30.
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
    // The cap has to be set before the left axis's range, so the axis and the curves drawn below
    // share one top.
    if (planck) OccupancyCap = planckCap(state::BoltzmannConstantEV);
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
        // Keeps μ of the custom curve, so later draws of the custom curve start from it.
        if (i == 3) BoseMuCustom = mu;
        fill(series[i], boseCurve(temperatures[i], mu));
    }
    if (photons) CheckBox2->setEnabled(true);
}

void BoseEinsteinTab::RadioButton15Click() { selectBosonicSystem(0); }
void BoseEinsteinTab::RadioButton16Click() { selectBosonicSystem(1); }
void BoseEinsteinTab::RadioButton17Click() { selectBosonicSystem(2); }

// Redraws whichever system is checked, for example after kB has changed; with none checked it does
// nothing.
void BoseEinsteinTab::runCheckedBosonHandler() {
    if (RadioButton15->isChecked())
        RadioButton15Click();
    else if (RadioButton16->isChecked())
        RadioButton16Click();
    else if (RadioButton17->isChecked())
        RadioButton17Click();
}

// The box is enabled only while photons are selected, since other selections disable it with its
// signals blocked, so a toggle always means a photon redraw.
void BoseEinsteinTab::CheckBox2Change() { RadioButton17Click(); }

// Moves only the custom curve. The bar's integer value is read as nK for rubidium, as hundredths
// of a kelvin for helium (217 gives 2.17 K) and as hundreds of kelvin for photons (30 gives 3000
// K). With no system checked it returns before touching the legend.
void BoseEinsteinTab::TrackBar10Tracking() {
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

// ---------------------------------------------------------------- the kB panel

void BoseEinsteinTab::TrackBar8Tracking() { trackBoltzmannConstant(Panel4); }

// Resets the panel and the tool bar's read-out to the default kB, then redraws and hides the
// panel; the frame also runs this on most sub-tab clicks.
void BoseEinsteinTab::Button9Click() {
    resetBoltzmannPanel(Panel4, m_frame.Edit4);
    runCheckedBosonHandler();
    Panel4.panel->hide();
}

// Applies the panel's kB to the tool bar read-out and redraws; unlike the default button, it
// leaves the panel open.
void BoseEinsteinTab::Button10Click() {
    applyBoltzmannPanel(Panel4, m_frame.Edit4);
    runCheckedBosonHandler();
}

} // namespace smqs
