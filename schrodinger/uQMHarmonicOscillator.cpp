/*
 * Builds the harmonic-oscillator screen and keeps its inputs and derived values in file-scope
 * globals that all instances share. The constructor creates the tool bar, the settings column, the
 * charts, the read-outs and the floating panels, then calls InitializeFrame, which resets the
 * globals and runs updateAll. Each preset radio button writes its global and then recomputes
 * everything. Each custom OK button validates its edit, stores the matching g_custom value and
 * calls applyCustom. updateAll must run the wave-function step before the energies, because that
 * step derives g_frequency, g_amplitude, g_alpha and g_norm, which the energies, the interval
 * probability and the calculator all read.
 */
#include "schrodinger/uQMHarmonicOscillator.h"

#include "common/Chart.h"
#include "common/ConstantsTable.h"
#include "common/Controls.h"
#include "common/FloatingPanels.h"
#include "common/HourglassCursor.h"
#include "common/Messages.h"
#include "common/Numbers.h"
#include "common/ScaledAxisLabels.h"
#include "common/Widgets.h"
#include "schrodinger/uQMHarmonicOscillatorModel.h"

#include <algorithm>

using namespace oscillator;
using qmpanels::e3;
using qmpanels::e5;
using qmpanels::okButton;

namespace {

// Working values of the simulation; they outlive a frame and are set again
// by InitializeFrame.
double g_mass = kProtonMass; // kg
double g_omega = 1e14;       // rad/s
// This is the quantum number. Presets set it to a value from 0 to 25, and a custom value is
// limited by kMaxQuantumNumber in Button6Click.
long long g_n = 2;
// This is the number of samples passed to sampleWaveFunction. Every n preset resets it to kSteps,
// and choosing the custom n leaves it unchanged.
int g_steps = kSteps;
double g_chosenLevel = 1000;  // the level whose energy is shown on request
double g_energy = 2.6364e-20; // J, the calculator's energy
double g_customMass = 1.0;    // kg
double g_customOmega = 1000;  // rad/s
long long g_customN = 8;
// Derived by UpdateOscillatorWaveFunction, read by the calculators.
double g_frequency = 0, g_amplitude = 0, g_alpha = 0, g_norm = 0;

// Passed to SimulationFrame as the frame's explanation document.
const QString kExplanation = QStringLiteral("/wp-content/uploads/2026/04/QMHarmonicOscillator1DEng.pdf");
// Appended to the ψ and E captions and titles.
const QString kSubscriptN = QStringLiteral("\u2099");
// Used for both messages of readPositive when the custom ω is read.
const QString kPositive = QStringLiteral("Invalid value! This must be a valid number greater than zero.");
// The custom ω and the custom mass share these bounds and this message.
qmpanels::CustomRange customRange() {
    return {kMinCustomValue, kMaxCustomValue,
            QStringLiteral("Invalid value! This must be a valid number between 1E-100 and 1E+100.")};
}

// The settings groups are 12 px narrower than this width, and their radio rows are 16 px narrower
// again.
constexpr int kLeftWidth = 217;

// Both charts share this style: a single title line, no legend and x as the bottom axis title.
void styleChart(Chart* c, const QString& title) {
    ChartStyle style;
    style.title.font = ui::designFont(18);
    style.axisTitles.font = ui::designFont(16);
    c->setStyle(style);
    c->setTitleLines({title});
    c->setLegendVisible(false);
    c->bottomAxis().setTitle(QStringLiteral("x"));
}

/// A row of the read-out panels: label, then the read-out right of it.
QLineEdit* readOutRow(QWidget* parent, const char* labelName, const QString& text, const char* editName, int y,
                      QLabel** label = nullptr) {
    // The label spans x 8–204 and the read-out starts at 206, so the two never overlap. Callers
    // step y by 26 per row.
    QLabel* l = ui::label(parent, labelName ? labelName : "", text, QRect(8, y, 196, 22));
    // The optional out-pointer hands back the label so that InitializeFrame can set its symbol
    // caption later.
    if (label) *label = l;
    return ui::centredReadOut(parent, editName, QRect(206, y, 110, 24), ui::colors::darkMagenta);
}

} // namespace

// The build steps must come first, because InitializeFrame writes to their widgets and its
// updateAll redraws the charts and fills the read-outs and the interval fields.
TFrameHarmonicOscillator::TFrameHarmonicOscillator(QWidget* owner) : SimulationFrame(owner, kExplanation) {
    setObjectName(QStringLiteral("FrameHarmonicOscillator"));
    buildToolBar();
    buildSettings();
    buildCharts();
    buildReadOuts();
    buildPanels();
    // Raises SpeedButton1 above the sibling widgets just created, so that they don't cover it.
    SpeedButton1->raise();
    InitializeFrame();
}

TFrameHarmonicOscillator::~TFrameHarmonicOscillator() = default;

void TFrameHarmonicOscillator::buildToolBar() {
    ToolBar4 = ui::toolBar(this, "ToolBar4", ui::kToolBarHeight);
    SpeedButton10 = ui::toolBarButton(ToolBar4, "SpeedButton10", QStringLiteral("Probability interval"),
                                      QStringLiteral("Toggle the probability interval"));
    SpeedButton12 = ui::toolBarButton(ToolBar4, "SpeedButton12", QStringLiteral("Quantum number calculator"),
                                      QStringLiteral("Toggle the quantum number calculator"));
    SpeedButton9 = ui::toolBarButton(ToolBar4, "SpeedButton9", QStringLiteral("Constants"),
                                     QStringLiteral("Toggle for show/hide used constants"), true);
    connect(SpeedButton10, &QToolButton::clicked, this, &TFrameHarmonicOscillator::SpeedButton10Click);
    connect(SpeedButton12, &QToolButton::clicked, this, &TFrameHarmonicOscillator::SpeedButton12Click);
    connect(SpeedButton9, &QToolButton::clicked, this, &TFrameHarmonicOscillator::SpeedButton9Click);
}

void TFrameHarmonicOscillator::buildSettings() {
    Panel4 = ui::panel(this, "Panel4", QRect(0, 0, kLeftWidth, 700));
    // w is the group width inside the column, and rw is the radio-row width inside a group.
    const int w = kLeftWidth - 12, rw = w - 16;

    // Every preset group calls this after a selection, so any change redraws both charts and
    // refreshes all the read-outs.
    const auto recompute = [this] { updateAll(); };
    m_massGroup = std::make_unique<PresetGroup>(recompute);
    mass = qmpanels::massGroup(Panel4, QRect(6, 4, w, 168), *m_massGroup,
                               {kElectronMass, kProtonMass, kNeutronMass, kAlphaMass}, g_mass, g_customMass);

    GroupBox4 = ui::groupBox(Panel4, "GroupBox4", QString(), QRect(6, 176, w, 168));
    // radioRows returns the y below its last row, and the custom edit and its OK button go 4 px
    // under it.
    int y = qmpanels::radioRows(GroupBox4,
                                {{&RadioButton9, "RadioButton9", "1,0e14 (rad/s)"},
                                 {&RadioButton8, "RadioButton8", "1,0e16 (rad/s)"},
                                 {&RadioButton10, "RadioButton10", "1,0e18 rad/s)"},
                                 {&RadioButton11, "RadioButton11", "1  (rad/s)"},
                                 {&RadioButton12, "RadioButton12", "Custom (rad/s)"}},
                                22, rw);
    Edit16 = ui::centredInputEdit(GroupBox4, "Edit16", QRect(8, y + 4, 112, 24));
    Button4 = okButton(GroupBox4, "Button4", QRect(126, y + 4, 40, 24));

    GroupBox7 = ui::groupBox(Panel4, "GroupBox7", QStringLiteral("Quantum number - n"), QRect(6, 348, w, 180));
    y = qmpanels::radioRows(GroupBox7,
                            {{&RadioButton15, "RadioButton15", "0"},
                             {&RadioButton17, "RadioButton17", "1"},
                             {&RadioButton16, "RadioButton16", "2"},
                             {&RadioButton26, "RadioButton26", "3"},
                             {&RadioButton27, "RadioButton27", "4"},
                             {&RadioButton7, "RadioButton7", "5"},
                             {&RadioButton18, "RadioButton18", "10"},
                             {&RadioButton19, "RadioButton19", "20"},
                             {&RadioButton1, "RadioButton1", "25"}},
                            22, rw, 3);
    RadioButton22 =
        ui::textWideRadioButton(GroupBox7, "RadioButton22", QStringLiteral("Custom (int <= 25)"), QRect(8, y, rw, 22));
    Edit18 = ui::centredInputEdit(GroupBox7, "Edit18", QRect(8, y + 26, 112, 24));
    Button6 = okButton(GroupBox7, "Button6", QRect(126, y + 26, 40, 24));

    // These checks match the defaults that InitializeFrame sets, ω = 1e14 and n = 2.
    RadioButton9->setChecked(true);
    RadioButton16->setChecked(true);

    m_omegaGroup = std::make_unique<PresetGroup>(recompute);
    // RadioButton12 is not in this list: setCustom gives it an action that reads g_customOmega
    // only when the custom choice is applied.
    const std::pair<TRadioButton*, double> omegas[] = {
        {RadioButton9, 1e14}, {RadioButton8, 1e16}, {RadioButton10, 1e18}, {RadioButton11, 1.0}};
    for (const auto& [button, omega] : omegas)
        m_omegaGroup->addPreset(button, [omega = omega] { g_omega = omega; });
    m_omegaGroup->setCustom(RadioButton12, [] { g_omega = g_customOmega; });

    m_quantumGroup = std::make_unique<PresetGroup>(recompute);
    const std::pair<TRadioButton*, long long> numbers[] = {
        {RadioButton15, 0}, {RadioButton17, 1},  {RadioButton16, 2},  {RadioButton26, 3}, {RadioButton27, 4},
        {RadioButton7, 5},  {RadioButton18, 10}, {RadioButton19, 20}, {RadioButton1, 25}};
    for (const auto& [button, n] : numbers)
        m_quantumGroup->addPreset(button, [n = n] {
            // Each n preset also restores the default sample count, which the custom n does not
            // touch.
            g_n = n;
            g_steps = kSteps;
        });
    m_quantumGroup->setCustom(RadioButton22, [] { g_n = g_customN; });

    connect(Button4, &QPushButton::clicked, this, &TFrameHarmonicOscillator::Button4Click);
    connect(mass.Button5, &QPushButton::clicked, this, &TFrameHarmonicOscillator::Button5Click);
    connect(Button6, &QPushButton::clicked, this, &TFrameHarmonicOscillator::Button6Click);
}

void TFrameHarmonicOscillator::buildCharts() {
    // chartPanel creates both the host panel and the chart, and returns the panel through the last
    // argument.
    Chart1 = qmpanels::chartPanel(this, "Panel5", "Chart1", Panel5);
    Chart3 = qmpanels::chartPanel(this, "Panel7", "Chart3", Panel7);
    // The bottom-axis labels of both charts are scaled by kPositionScale, the same factor that
    // UpdateOscillatorWaveFunction applies to the axis range.
    for (Chart* c : {Chart1, Chart3})
        c->onGetAxisLabel = ui::scaledAxisLabels({{ChartAxisId::Bottom, kPositionScale, 3}});
    Series1 = Chart1->addSeries(SeriesKind::Line);
    Series1->setShowInLegend(false);
    Series4 = Chart3->addSeries(SeriesKind::Line);
}

void TFrameHarmonicOscillator::buildReadOuts() {
    // Six rows at y = 30, 56, …, 160, each 24 px high, fit in the 196 px panel.
    Panel3 = ui::floatingPanel(this, "Panel3", QStringLiteral("Calculated values"), QRect(0, 0, 326, 196));
    Edit1 = readOutRow(Panel3, "Label5", QString(), "Edit1", 30, &Label5);
    Edit15 = readOutRow(Panel3, "Label12", QString(), "Edit15", 56, &Label12);
    Edit32 = readOutRow(Panel3, "Label20", QString(), "Edit32", 82, &Label20);
    Edit17 = readOutRow(Panel3, nullptr, QStringLiteral("Max. amplitude wave function :"), "Edit17", 108);
    Edit30 = readOutRow(Panel3, nullptr, QStringLiteral("Min. amplitude wave function :"), "Edit30", 134);
    Edit26 = readOutRow(Panel3, nullptr, QStringLiteral("Amplitude of the oscillator :"), "Edit26", 160);

    GroupBox8 = ui::groupBox(this, "GroupBox8", QString(), QRect(0, 0, 326, 232));
    Edit48 = readOutRow(GroupBox8, "Label3", QString(), "Edit48", 24, &Label3);
    Edit3 = readOutRow(GroupBox8, "Label19", QString(), "Edit3", 50, &Label19);
    Edit13 = readOutRow(GroupBox8, "Label34", QString(), "Edit13", 76, &Label34);
    Edit2 = readOutRow(GroupBox8, "Label21", QString(), "Edit2", 102, &Label21);
    // Label10, Edit5 and Button10 choose the level whose energy Button10Click writes into the
    // Joule and eV rows below.
    Label10 = ui::label(GroupBox8, "Label10", QString(), QRect(8, 136, 120, 22));
    Edit5 = ui::centredInputEdit(GroupBox8, "Edit5", QRect(130, 136, 100, 24));
    Button10 = okButton(GroupBox8, "Button10", QRect(236, 136, 40, 24));
    Edit8 = readOutRow(GroupBox8, nullptr, QStringLiteral("Joule :"), "Edit8", 168);
    Edit7 = readOutRow(GroupBox8, nullptr, QStringLiteral("eV : "), "Edit7", 194);
    connect(Button10, &QPushButton::clicked, this, &TFrameHarmonicOscillator::Button10Click);
}

void TFrameHarmonicOscillator::buildPanels() {
    // floatingPanel creates a label named "Label4", which is then found by name so that
    // UpdateOscillatorWaveFunction can write the current n into it.
    Panel2 = ui::floatingPanel(this, "Panel2", QString(), QRect(0, 0, 330, 136), "Label4");
    Label4 = Panel2->findChild<QLabel*>(QStringLiteral("Label4"));
    interval = qmpanels::intervalFields(Panel2, 32);

    // Compact, so that in a 1280 × 800 window it fits between the energy
    // group and the tool bar.
    Panel1 = ui::floatingPanel(this, "Panel1", QString(), QRect(0, 0, 350, 250));
    calculator = qmpanels::energyCalculatorGroup(Panel1, QString(), QRect(6, 4, 338, qmpanels::kCalculatorHeight));
    // The converter sits at y 112, directly under the energy calculator group.
    converter = qmpanels::converterGroup(Panel1, QRect(6, 112, 338, qmpanels::kConverterHeight));

    // The title and eleven rows of 20 (InitializeFrame), no more: in a
    // 1280 × 800 window it fits between the energy group and the tool bar.
    Panel6 = ui::floatingPanel(this, "Panel6", QStringLiteral("Used constants"), QRect(0, 0, 330, 250));

    // Only Panel2, the probability interval, starts out visible. The tool-bar toggles switch
    // between the three floating panels.
    Panel1->hide();
    Panel6->hide();

    connect(interval.Button9, &QPushButton::clicked, this, &TFrameHarmonicOscillator::Button9Click);
    connect(calculator.Button3, &QPushButton::clicked, this, &TFrameHarmonicOscillator::Button3Click);
    connect(converter.Button7, &QPushButton::clicked, this, &TFrameHarmonicOscillator::Button7Click);
    connect(converter.Button8, &QPushButton::clicked, this, &TFrameHarmonicOscillator::Button8Click);
}

void TFrameHarmonicOscillator::InitializeFrame() {
    // Fills the used-constants table with one row per value at a row height of 20, and the caption
    // string labels the ħ row.
    qmpanels::usedConstantsTable(Panel6,
                                 {kSpeedOfLight, kProtonMass, kNeutronMass, kElectronMass, kPlanck, 4.1357e-15, kHbar,
                                  6.582170981451516e-16, kJouleToEV},
                                 QStringLiteral("\u210F = h/2\u03C0 - eV.s :"), 20);

    GroupBox4->setTitle(QStringLiteral("Angular velocity \u03C9 = 2\u03C0f (rad/s)"));
    GroupBox8->setTitle(QStringLiteral("Energy E") + kSubscriptN);
    Label3->setText(QStringLiteral("E\u2080 (J) :"));
    Label19->setText(QStringLiteral("E\u2080 (eV) :"));
    Label12->setText(QStringLiteral("\u0394E = h * f  (eV) :"));
    calculator.GroupBox9->setTitle(QStringLiteral("Calculate quantum number, given energy and \u03C9"));
    Label5->setText(QStringLiteral("Frequency  f = \u03C9/2\u03C0 (Hz) :"));
    Label20->setText(QStringLiteral("Force constant k = m\u03C9\u00B2(N/m) :"));

    styleChart(Chart1, QStringLiteral("The wave function :  \u0471") + kSubscriptN + QStringLiteral("(x)"));
    Chart1->leftAxis().setTitle(QStringLiteral("\u0471") + kSubscriptN + QStringLiteral("(x)"));
    Series1->setColor(ui::colors::crimson);
    styleChart(Chart3, QStringLiteral("Probability density :   |\u0471") + kSubscriptN + QStringLiteral("(x)|\u00B2"));
    Series4->setColor(ui::colors::royalBlue);

    Label10->setText(QStringLiteral("Choose n for E") + kSubscriptN);

    // The custom values are reset and written into their edits, so each edit shows what the custom
    // action will apply. The "8" in Edit18 matches g_customN.
    g_customMass = 1.0;
    g_customOmega = 1000;
    g_customN = 8;
    g_chosenLevel = 1000;
    mass.Edit4->setText(e5(g_customMass));
    Edit16->setText(e3(g_customOmega));
    Edit18->setText(QStringLiteral("8"));
    Edit5->setText(num::shortest(g_chosenLevel));

    qmpanels::converterDefaults(converter);

    // The working values are reset to match the radio buttons checked in buildSettings: proton
    // mass, ω = 1e14 and n = 2.
    g_mass = kProtonMass;
    g_n = 2;
    g_steps = kSteps;
    g_omega = 1e14;
    g_frequency = frequency(g_omega);
    Edit1->setText(e5(g_frequency));
    // Shows the energy quantum h·f converted from joules to eV.
    Edit15->setText(e5(kPlanck * g_frequency / kElementaryCharge));
    Edit32->setText(e5(forceConstant(g_mass, g_omega)));

    // The calculator's energy is restored as well, and the calculator's results are refreshed from
    // it in UpdateOscillatorEnergies.
    g_energy = 2.6364e-20;
    calculator.Edit19->setText(e5(g_energy));

    updateAll();
}

void TFrameHarmonicOscillator::updateAll() {
    // This must run first: UpdateOscillatorEnergies and Button9Click use the g_frequency,
    // g_amplitude, g_alpha and g_norm derived here.
    UpdateOscillatorWaveFunction();
    UpdateOscillatorEnergies();
}

void TFrameHarmonicOscillator::UpdateOscillatorWaveFunction() {
    // Shows the busy cursor until this function returns, which covers the sampling and the redraw.
    HourglassCursor hourglass;
    g_amplitude = amplitude(g_mass, g_omega, g_n);
    Edit26->setText(e3(g_amplitude));
    g_frequency = frequency(g_omega);
    Edit1->setText(e5(g_frequency));
    Edit15->setText(e5(kPlanck * g_frequency / kElementaryCharge));
    Edit32->setText(e5(forceConstant(g_mass, g_omega)));

    // Both x axes cover ±2 amplitudes with one tick per amplitude, so there are five ticks at −2,
    // −1, 0, 1 and 2 spans.
    const double span = g_amplitude * kPositionScale;
    for (Chart* c : {Chart1, Chart3}) {
        ChartAxis& bottom = c->bottomAxis();
        bottom.setRange(-2 * span, 2 * span);
        bottom.setIncrement(span);
        bottom.setValueFormat(QStringLiteral("0.00e-0"));
    }

    g_alpha = scaleFactor(g_mass, g_omega);
    g_norm = normalisation(g_mass, g_omega, g_n);
    // One pass fills the positions, ψ, |ψ|² and ψ's extremes, and both series are drawn from it.
    WaveSamples samples;
    sampleWaveFunction(g_amplitude, g_alpha, g_norm, g_n, g_steps, samples);
    Series1->clear();
    Series1->addPoints(samples.x, samples.psi);
    const double top = samples.max;
    ChartAxis& left1 = Chart1->leftAxis();
    // The ψ axis is symmetric about zero with a 10% margin over the sampled maximum. For example,
    // a top of 0.6 gives a range of −0.66 to 0.66 with ticks every 0.2.
    left1.setRange(-top - top / 10, top + top / 10);
    left1.setValueFormat(QStringLiteral("0.00e-0"));
    left1.setIncrement(top / 3);
    Edit17->setText(e3(samples.max));
    Edit30->setText(e3(samples.min));

    Series4->clear();
    Series4->addPoints(samples.x, samples.density);
    // The density axis runs from 0 to 1.1 × top², with ticks at thirds of top².
    const double top2 = top * top;
    ChartAxis& left3 = Chart3->leftAxis();
    left3.setRange(0, top2 + top2 / 10);
    left3.setValueFormat(QStringLiteral("0.00e-0"));
    left3.setIncrement(top2 / 3);

    // After each redraw the interval is reset to run from −amplitude to 0, and its probability is
    // recomputed at once so that Edit47 matches the new state.
    interval.Edit45->setText(e3(-g_amplitude));
    interval.Edit46->setText(e3(0));
    Label4->setText(QStringLiteral("Probability for an interval at n = ") + QString::number(g_n));
    Button9Click();
}

void TFrameHarmonicOscillator::UpdateOscillatorEnergies() {
    // The ground-state energy is E₀ = h f / 2. For example, f = 1.59155e13 Hz gives about
    // 5.273e-21 J, which is about 0.0329 eV.
    const double e0 = kPlanck * g_frequency / 2;
    Edit48->setText(e5(e0));
    Edit3->setText(e5(e0 / kElementaryCharge));
    const QString n = QString::number(g_n);
    Label34->setText(QStringLiteral("E") + kSubscriptN + QStringLiteral(" n = ") + n + QStringLiteral(" (J) :"));
    Label21->setText(QStringLiteral("E") + kSubscriptN + QStringLiteral(" n = ") + n + QStringLiteral(" (eV) :"));
    const double en = levelEnergy(static_cast<double>(g_n), g_frequency);
    Edit13->setText(e5(en));
    Edit2->setText(e5(en / kElementaryCharge));
    // The chosen level and the calculator's energy keep their stored values, but their results
    // depend on g_frequency, so they are recomputed here.
    const double chosen = levelEnergy(g_chosenLevel, g_frequency);
    Edit8->setText(e5(chosen));
    Edit7->setText(e5(chosen / kElementaryCharge));
    calculator.Edit27->setText(e5(quantumNumberForEnergy(g_energy, g_frequency)));
    calculator.Edit29->setText(qmpanels::electronVolts(g_energy / kElementaryCharge));
}

void TFrameHarmonicOscillator::Button9Click() {
    const auto a = num::toFloat(interval.Edit45->text());
    const auto b = num::toFloat(interval.Edit46->text());
    // The probability is computed only when both bounds parse. An empty result from either the
    // parse or intervalProbability shows the message and leaves Edit47 unchanged.
    const auto p = a && b ? intervalProbability(*a, *b, g_amplitude, g_alpha, g_norm, g_n) : std::nullopt;
    if (!p) {
        Messages::showMessage(QStringLiteral(
            "Invalid value! These must be valid numbers where x1 <= x2. And both must be less than 11 times the "
            "absolute value of the oscillators amplitude. Otherwise, the approximation/integration is not accurate "
            "enough."));
        return;
    }
    interval.Edit47->setText(num::fixed(*p, 5, 2));
}

void TFrameHarmonicOscillator::Button3Click() {
    const auto e = qmpanels::readCalculatorEnergy(calculator);
    // When readCalculatorEnergy returns nothing, g_energy and the calculator's results stay as
    // they were.
    if (!e) return;
    g_energy = *e;
    calculator.Edit27->setText(e5(quantumNumberForEnergy(g_energy, g_frequency)));
    calculator.Edit29->setText(qmpanels::electronVolts(g_energy / kElementaryCharge));
}

void TFrameHarmonicOscillator::Button10Click() {
    const auto level = num::toInt64(Edit5->text());
    // Negative levels show the message, while zero passes the check.
    if (!level || *level < 0) {
        Messages::showMessage(QStringLiteral("Invalid value! This must be a valid integer greater than zero."));
        return;
    }
    // The level is stored as a double, the type levelEnergy takes, and it persists so that later
    // updates recompute its energy with the new frequency.
    g_chosenLevel = static_cast<double>(*level);
    const double e = levelEnergy(g_chosenLevel, g_frequency);
    Edit8->setText(e5(e));
    Edit7->setText(e5(e / kElementaryCharge));
}

void TFrameHarmonicOscillator::Button7Click() { qmpanels::convertJoulesToEV(converter, kJouleToEV); }

void TFrameHarmonicOscillator::Button8Click() { qmpanels::convertEVToJoules(converter, kJouleToEV); }

void TFrameHarmonicOscillator::Button4Click() {
    const auto v = qmpanels::readPositive(Edit16, kPositive, kPositive, customRange());
    if (!v) return;
    g_customOmega = *v;
    // The ω group's custom action reads the new g_customOmega when applyCustom runs it.
    m_omegaGroup->applyCustom();
}

void TFrameHarmonicOscillator::Button5Click() {
    qmpanels::acceptCustomMass(mass, *m_massGroup, g_customMass, customRange());
}

void TFrameHarmonicOscillator::Button6Click() {
    // The value is bounded by kMaxQuantumNumber, and on a failed read g_customN keeps its old
    // value.
    const auto v = qmpanels::readQuantumNumber(
        Edit18, kMaxQuantumNumber, QStringLiteral("Invalid value! This must be a valid integer between 0 and 25. "),
        QStringLiteral("Invalid value! This must be a valid integer between 0 and 25."));
    if (!v) return;
    g_customN = *v;
    m_quantumGroup->applyCustom();
}

// Each toggle passes the other two floating panels along with the one it switches.
void TFrameHarmonicOscillator::SpeedButton10Click() { ui::togglePanel(Panel2, {Panel1, Panel6}); }

void TFrameHarmonicOscillator::SpeedButton12Click() { ui::togglePanel(Panel1, {Panel2, Panel6}); }

void TFrameHarmonicOscillator::SpeedButton9Click() { ui::togglePanel(Panel6, {Panel1, Panel2}); }

void TFrameHarmonicOscillator::FrameResized() {
    const int w = width();
    qmpanels::placeToolBarAndColumn(ToolBar4, Panel4, size());
    // The charts take the width left after the settings column, room for Panel1 and 60 px of
    // margins, and are never narrower than 100 px.
    const int chartWidth = std::max(100, w - Panel4->width() - Panel1->width() - 60);
    // The two charts share the column's height. For example, a column 700 px high gives each chart
    // 333 px, with Panel7 starting at y = 363.
    const int chartHeight = static_cast<int>(Panel4->height() / 2.1);
    Panel5->setGeometry(Panel4->width() + 10, 10, chartWidth, chartHeight);
    Panel7->setGeometry(Panel4->width() + 10, Panel5->height() + 30, chartWidth, chartHeight);
    Chart1->setGeometry(Panel5->rect());
    Chart3->setGeometry(Panel7->rect());
    const int right5 = Panel5->x() + Panel5->width();
    Panel3->move(right5 + 50, Panel5->y());
    // GroupBox8 is centred under Panel3, and their equal widths of 326 give an offset of zero.
    GroupBox8->move(Panel3->x() + (Panel3->width() - GroupBox8->width()) / 2, Panel3->y() + Panel3->height() + 2);
    const int right7 = Panel7->x() + Panel7->width();
    // In a low frame (1280 × 800) the floating panels' places beside Chart3
    // cover the last rows of the energy group, the chosen level's energies:
    // they move down below the group as far as the tool bar allows.
    const int belowEnergies = GroupBox8->geometry().bottom() + 1 + 8;
    const auto place = [&](QWidget* panel, int x, int y) {
        const int lowest = ToolBar4->y() - panel->height() - 4;
        // A panel is never placed above its wanted y. It moves down to belowEnergies but stops 4
        // px above the tool bar. For example, a wanted y of 403, belowEnergies of 500 and a lowest
        // of 450 give 450.
        panel->move(x, std::max(y, std::min(belowEnergies, lowest)));
    };
    place(Panel2, right7 + 40, Panel7->y() + 40);
    place(Panel1, right7 + 20, Panel7->y() + 10);
    place(Panel6, right7 + 40, Panel7->y() + 10);
}
