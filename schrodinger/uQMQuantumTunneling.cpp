/*
 * Qt frame that simulates a particle tunnelling through a one-dimensional rectangular barrier. The
 * left panel offers five objects and three bars for energy, barrier height and width; the right
 * side shows computed readouts, amplitude coefficients and two charts. A preset sets the units,
 * captions and bar ranges. Every handler runs its work through asOneAction, so the many bar
 * changes a preset causes end in a single calculate. calculate reads the bars into file-scope
 * state (units, Energy, Barrier, Coefficients), fills the readouts, parses the incident amplitude
 * A, computes the remaining coefficients and plots.
 */
#include "schrodinger/uQMQuantumTunneling.h"

#include "common/Chart.h"
#include "common/Controls.h"
#include "common/FloatingPanels.h"
#include "common/HourglassCursor.h"
#include "common/Messages.h"
#include "common/Numbers.h"
#include "common/Widgets.h"

#include <QApplication>
#include <QStyle>
#include <algorithm>
#include <cmath>

using namespace tunneling;
using ui::colors::crimson;

namespace {

// Working values of the simulation; they outlive a frame and are set again
// by InitializeFrame.
double ParticleMass = kProtonMass;    // kg
// Used only for the custom object. Button5 sets it; InitializeFrame and the default button for
// Custom reset it to 1.
double CustomMass = 1.0;              // kg
// A bar value times this gives joules. With the nuclear presets, 5 on the energy bar means 5 MeV
// expressed in J.
double EnergyUnit = 1e6 / kJouleToEV; // J per unit of the energy bars
// A bar value times this gives metres. For example, 7 on the proton width bar is 7·1e-15 m.
double LengthUnit = 1e-15;            // m per unit of the width bar and the x axes
QString AxisUnitTitle;
// Recomputed from the bars at the start of each calculate.
double Energy = 0, BarrierHeight = 0, BarrierWidth = 0; // J, J, m
// The last computed quantities, which PlotTunnelingWaveFunctions draws from.
Quantities Barrier;
// The incident amplitude A starts at 1 + 0i; B, C, D and F start at their default values.
Amplitudes Coefficients{{1, 0}, {}, {}, {}, {}};

const QString kExplanation = QStringLiteral("/wp-content/uploads/2026/04/QMQuantumTunneling1DEng.pdf");
const QString kInvalidMass = QStringLiteral("Invalid value! This must be a valid number greater than zero.");

constexpr int kLeftWidth = 241;
constexpr int kReadoutWidth = 330;

/// One bar of a preset: the edit's text, then minimum, maximum and value.
struct BarPreset {
    const char* text;
    double minimum, maximum, value;
};

// Everything that choosing an object changes: mass, the three group captions, units, axis title
// and the three bar settings.
struct ObjectPreset {
    double mass; ///< kg; the custom object uses CustomMass
    const char* energyCaption;
    const char* heightCaption;
    const char* widthCaption;
    double energyUnit, lengthUnit;
    const char* axisTitle;
    BarPreset energy, height, width;
};

// Electron scale: energies in eV and lengths in nm.
const ObjectPreset kElectron{kElectronMass,
                             "E - Energy object (eV)",
                             "U\u2080 - Barrier height (eV)",
                             "L - Barrier width (nanometer, nm)",
                             1.0 / kJouleToEV,
                             1e-9,
                             "x in nm (10\u207B\u2079 m)",
                             {"9.5", 0.1, 20, 9.5},
                             {"10.0", 5.1, 30, 10},
                             {"0.35", 0.05, 5, 0.35}};

// Proton, neutron and alpha share MeV/fm units and the energy and height bars; only the mass and
// the width bar differ.
ObjectPreset nuclear(double mass, BarPreset width) {
    return {mass,
            "E - Energy object (MeV)",
            "U\u2080 - Barrier height (MeV)",
            "L - Barrier width (femtometer, fm)",
            1e6 / kJouleToEV,
            1e-15,
            "x in fm (10\u207B\u00B9\u2075 m)",
            {"5.0", 0.5, 10, 5},
            {"6.0", 1, 15, 6},
            width};
}

const ObjectPreset kProton = nuclear(kProtonMass, {"7.0", 0.1, 10, 7});
const ObjectPreset kNeutron = nuclear(kNeutronMass, {"7.0", 0.1, 10, 7});
const ObjectPreset kAlpha = nuclear(kAlphaMass, {"4.20", 0.1, 10, 4.2});
// The mass field is not read for Custom, because applyPreset takes CustomMass instead. Energies
// are in joules and lengths in 1e-34 m.
const ObjectPreset kCustom{0.0,
                           "E - Energy object (Joule)",
                           "U\u2080 - Barrier height (Joule)",
                           "L - Barrier width (in E-34)",
                           1.0,
                           1e-34,
                           "x in units of 10\u207B\u00B3\u2074 m",
                           {"2.0", 0.1, 8, 2},
                           {"2.1", 0.2, 10, 2.1},
                           {"3.1", 1, 10, 3.1}};

/// Slider positions one hundredth of a unit apart, as the bars' edits show
/// two decimals.
int resolutionOf(const TTrackBar* bar) {
    // Example: the range 0.1…10 gives 990 positions and 5.1…30 gives 2490. A range outside
    // 1…100000 steps falls back to 1000.
    const double steps = std::round((bar->maximum() - bar->minimum()) * 100.0);
    return steps >= 1.0 && steps <= 100000.0 ? int(steps) : 1000;
}

void applyBar(TTrackBar* bar, QLineEdit* edit, const BarPreset& p) {
    edit->setText(QString::fromLatin1(p.text));
    bar->setMinimum(p.minimum);
    bar->setMaximum(p.maximum);
    bar->setValue(p.value);
    // Resolution is set last because it is computed from the range just set.
    bar->setResolution(resolutionOf(bar));
}

// Gives the unit suffix of the λ label for the three preset length units, and empty text for any
// other unit.
QString lengthUnitText(double unit) {
    if (std::abs(unit - 1e-9) < 1e-20) return QStringLiteral(" nm");
    if (std::abs(unit - 1e-15) < 1e-20) return QStringLiteral(" fm");
    if (std::abs(unit - 1e-34) < 1e-20) return QStringLiteral(" 10\u207B\u00B3\u2074 m ");
    return QString();
}

TTrackBar* trackBar(QWidget* parent, const char* name, const QRect& r, const BarPreset& preset) {
    TTrackBar* bar = ui::trackBar(parent, name, r, preset.minimum, preset.maximum, preset.value);
    bar->setResolution(resolutionOf(bar));
    return bar;
}

} // namespace

// The widgets are built first because InitializeFrame writes into the readouts, captions and bars
// and ends with a full calculation.
TFrameQuantumTunneling::TFrameQuantumTunneling(QWidget* owner) : SimulationFrame(owner, kExplanation) {
    setObjectName(QStringLiteral("FrameQuantumTunneling"));
    buildSettings();
    buildCharts();
    buildReadouts();
    ToolBar4 = ui::panel(this, "ToolBar4", QRect(0, 0, 100, ui::kToolBarHeight));
    SpeedButton9 = ui::toolButton(ToolBar4, "SpeedButton9", QStringLiteral("Constants"),
                                  QStringLiteral("Toggle for show/hide used constants"), QRect(0, 4, 96, 40));
    SpeedButton9->setAutoRaise(false);
    buildConstants();
    SpeedButton1->raise();
    connect(SpeedButton9, &QToolButton::clicked, this, &TFrameQuantumTunneling::SpeedButton9Click);
    InitializeFrame();
}

TFrameQuantumTunneling::~TFrameQuantumTunneling() = default;

void TFrameQuantumTunneling::buildSettings() {
    Panel4 = ui::panel(this, "Panel4", QRect(0, 0, kLeftWidth, 800));
    const int w = kLeftWidth - 12;
    GroupBox3 = ui::groupBox(Panel4, "GroupBox3", QStringLiteral("Select object for mass (kg)"), QRect(6, 4, w, 196));
    RadioButton2 =
        ui::textWideRadioButton(GroupBox3, "RadioButton2", QStringLiteral("Electron"), QRect(10, 24, 200, 22));
    RadioButton3 = ui::textWideRadioButton(GroupBox3, "RadioButton3", QStringLiteral("Proton"), QRect(10, 48, 200, 22));
    RadioButton4 =
        ui::textWideRadioButton(GroupBox3, "RadioButton4", QStringLiteral("Neutron"), QRect(10, 72, 200, 22));
    RadioButton5 =
        ui::textWideRadioButton(GroupBox3, "RadioButton5", QStringLiteral("Alpha particle"), QRect(10, 96, 200, 22));
    RadioButton6 =
        ui::textWideRadioButton(GroupBox3, "RadioButton6", QStringLiteral("Custom"), QRect(10, 120, 200, 22));
    // Proton matches the bar presets used below, so the selection and the bars agree before
    // InitializeFrame runs.
    RadioButton3->setChecked(true);
    Edit4 = ui::inputEdit(GroupBox3, "Edit4", QRect(10, 152, 150, 26));
    Button5 = ui::button(GroupBox3, "Button5", QStringLiteral("Ok"), QRect(166, 152, 52, 26));

    // Takes the member pointers by reference so that each call assigns the frame's own group box,
    // edit and bar.
    auto barGroup = [&](QGroupBox*& box, const char* boxName, int y, TTrackBar*& bar, const char* barName,
                        QLineEdit*& edit, const char* editName, const BarPreset& preset) {
        box = ui::groupBox(Panel4, boxName, QString(), QRect(6, y, w, 86));
        edit = ui::readOut(box, editName, QRect(10, 24, 100, 24), crimson);
        bar = trackBar(box, barName, QRect(10, 54, w - 20, 24), preset);
    };
    // The bars open with the proton's ranges and values: the screen opens as
    // the proton preset leaves it.
    barGroup(GroupBox1, "GroupBox1", 206, TrackBar3, "TrackBar3", Edit6, "Edit6", kProton.energy);
    barGroup(GroupBox2, "GroupBox2", 298, TrackBar1, "TrackBar1", Edit9, "Edit9", kProton.height);
    barGroup(GroupBox4, "GroupBox4", 390, TrackBar2, "TrackBar2", Edit10, "Edit10", kProton.width);

    GroupBox5 =
        ui::groupBox(Panel4, "GroupBox5", QStringLiteral("Tunneling Probability T(E,U0,L)"), QRect(6, 482, w, 86));
    // Edit36 shows the transmission T and Edit37 shows the same value as a percentage.
    Edit36 = ui::readOut(GroupBox5, "Edit36", QRect(10, 24, w - 20, 24), crimson);
    Edit37 = ui::readOut(GroupBox5, "Edit37", QRect(10, 52, w - 20, 24), crimson);

    SpeedButton16 =
        ui::toolButton(Panel4, "SpeedButton16", QString(), QStringLiteral("Default values"), QRect(6, 576, 40, 40));
    SpeedButton16->setAutoRaise(false);
    SpeedButton16->setIcon(style()->standardIcon(QStyle::SP_BrowserReload));
    SpeedButton16->setIconSize(QSize(28, 28));

    connect(RadioButton2, &TRadioButton::Click, this, &TFrameQuantumTunneling::RadioButton2Click);
    connect(RadioButton3, &TRadioButton::Click, this, &TFrameQuantumTunneling::RadioButton3Click);
    connect(RadioButton4, &TRadioButton::Click, this, &TFrameQuantumTunneling::RadioButton4Click);
    connect(RadioButton5, &TRadioButton::Click, this, &TFrameQuantumTunneling::RadioButton5Click);
    connect(RadioButton6, &TRadioButton::Click, this, &TFrameQuantumTunneling::RadioButton6Click);
    connect(Button5, &QPushButton::clicked, this, &TFrameQuantumTunneling::Button5Click);
    connect(TrackBar3, &TTrackBar::tracking, this, &TFrameQuantumTunneling::TrackBar3Tracking);
    connect(TrackBar1, &TTrackBar::tracking, this, &TFrameQuantumTunneling::TrackBar1Tracking);
    connect(TrackBar2, &TTrackBar::tracking, this, &TFrameQuantumTunneling::TrackBar2Tracking);
    connect(SpeedButton16, &QToolButton::clicked, this, &TFrameQuantumTunneling::SpeedButton16Click);
}

void TFrameQuantumTunneling::buildReadouts() {
    // Only the sizes are fixed here; FrameResized places Panel3 and GroupBox6 next to the charts.
    Panel3 = ui::panel(this, "Panel3", QRect(0, 0, kReadoutWidth, 252), QColor(0xF5, 0xF5, 0xF0));
    QLabel* title = ui::label(Panel3, "Label30", QStringLiteral("Calculated values"), QRect(8, 4, 300, 22));
    title->setFont(ui::designFont(14, true));
    const int w = kReadoutWidth - 16;
    Label5 = ui::label(Panel3, "Label5", QString(), QRect(8, 30, w, 20));
    Edit1 = ui::readOut(Panel3, "Edit1", QRect(8, 50, w, 24), ui::colors::darkMagenta);
    Label12 = ui::label(Panel3, "Label12", QString(), QRect(8, 78, w, 20));
    Edit15 = ui::readOut(Panel3, "Edit15", QRect(8, 98, w, 24), ui::colors::darkMagenta);
    Label2 = ui::label(Panel3, "Label2", QString(), QRect(8, 124, w, 20), ui::colors::darkMagenta);
    Label20 = ui::label(Panel3, "Label20", QString(), QRect(8, 148, w, 20));
    Edit32 = ui::readOut(Panel3, "Edit32", QRect(8, 168, w, 24), ui::colors::darkMagenta);
    Label13 = ui::label(Panel3, "Label13", QString(), QRect(8, 196, w, 20));
    Edit17 = ui::readOut(Panel3, "Edit17", QRect(8, 216, w, 24), ui::colors::darkMagenta);

    GroupBox6 =
        ui::groupBox(this, "GroupBox6", QStringLiteral("Wave function coefficients"), QRect(0, 0, kReadoutWidth, 294));
    ui::label(GroupBox6, "Label6", QStringLiteral("Input Amplitude (Incident)"), QRect(8, 22, 300, 20));
    ui::label(GroupBox6, "Label7", QStringLiteral("Calculated Coefficients"), QRect(8, 86, 300, 20));
    // Holds pointers to the member pointers so the loop below can assign each pair of readouts.
    struct Row {
        const char* caption;
        const char* labelName;
        const char* realName;
        const char* imagName;
        QLineEdit** real;
        QLineEdit** imag;
    };
    const Row rows[] = {{"B = (", "Label8", "Edit22", "Edit18", &Edit22, &Edit18},
                        {"C = (", "Label9", "Edit14", "Edit16", &Edit14, &Edit16},
                        {"D = (", "Label10", "Edit20", "Edit28", &Edit20, &Edit28},
                        {"F = (", "Label11", "Edit31", "Edit34", &Edit31, &Edit34},
                        {"A + B = (", "Label14", "Edit21", "Edit19", &Edit21, &Edit19},
                        {"C + D = (", "Label15", "Edit13", "Edit8", &Edit13, &Edit8}};
    // Draws the frame of one complex row: a right-aligned caption, the comma between the real and
    // imaginary edits, and the closing suffix.
    auto rowFrame = [this](const char* caption, const char* labelName, int y, const QString& suffix) {
        auto* l = ui::label(GroupBox6, labelName, QString::fromLatin1(caption), QRect(6, y + 2, 64, 20));
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        ui::label(GroupBox6, (QByteArray(labelName) + "Comma").constData(), QStringLiteral(","),
                  QRect(164, y + 2, 8, 20));
        ui::label(GroupBox6, (QByteArray(labelName) + "Close").constData(), suffix, QRect(264, y + 2, 22, 20));
    };
    // The only editable row: Edit12 is Re A, Edit11 is Im A, and Button1 recomputes with them.
    rowFrame("A = (", "Label16", 48, QStringLiteral("i )"));
    Edit12 = ui::inputEdit(GroupBox6, "Edit12", QRect(72, 48, 90, 24));
    Edit11 = ui::inputEdit(GroupBox6, "Edit11", QRect(172, 48, 90, 24));
    Button1 = ui::button(GroupBox6, "Button1", QStringLiteral("Ok"), QRect(284, 47, 40, 26));
    // Six rows spaced 30 px apart run from y = 110 to y = 260, which fits within the 294 px group
    // box.
    int y = 110;
    for (const Row& r : rows) {
        rowFrame(r.caption, r.labelName, y, QStringLiteral("i )"));
        *r.real = ui::readOut(GroupBox6, r.realName, QRect(72, y, 90, 24), ui::colors::darkMagenta);
        *r.imag = ui::readOut(GroupBox6, r.imagName, QRect(172, y, 90, 24), ui::colors::darkMagenta);
        y += 30;
    }
    connect(Button1, &QPushButton::clicked, this, &TFrameQuantumTunneling::Button1Click);
}

void TFrameQuantumTunneling::buildConstants() {
    Panel6 = ui::panel(this, "Panel6", QRect(0, 0, 280, 249), QColor(0xF5, 0xF5, 0xF0));
    Panel6->setFont(ui::designFont(11));
    QLabel* title = ui::label(Panel6, "Label17", QStringLiteral("Used constants"), QRect(6, 2, 268, 20));
    title->setFont(ui::designFont(12, true));
    struct Row {
        const char* labelName;
        const char* text;
        const char* editName;
        QLineEdit** edit;
        QLabel** label;
    };
    // The last two rows have empty text and keep their labels, because InitializeFrame writes the
    // ħ captions into them.
    const Row rows[] = {
        {"Label18", "c, speed of light - m/s  :", "Edit33", &Edit33, nullptr},
        {"Label19", "Mass proton - kg :", "Edit49", &Edit49, nullptr},
        {"Label21", "Rest energy proton - MeV :", "Edit54", &Edit54, nullptr},
        {"Label22", "Mass neutron - kg  :", "Edit41", &Edit41, nullptr},
        {"Label23", "Rest energy neutron - MeV :", "Edit55", &Edit55, nullptr},
        {"Label24", "Massa elektron - kg :", "Edit42", &Edit42, nullptr},
        {"Label25", "Rest energy electron - MeV :", "Edit56", &Edit56, nullptr},
        {"Label26", "h, Planck's constant - J.s : ", "Edit51", &Edit51, nullptr},
        {"Label27", "h, Planck\u00B4s constant - eV.s :", "Edit50", &Edit50, nullptr},
        {"Label44", "", "Edit52", &Edit52, &Label44},
        {"Label41", "", "Edit53", &Edit53, &Label41},
    };
    int y = 24;
    for (const Row& r : rows) {
        QLabel* l = ui::label(Panel6, r.labelName, QString::fromUtf8(r.text), QRect(6, y, 176, 20));
        if (r.label) *r.label = l;
        *r.edit = ui::readOut(Panel6, r.editName, QRect(184, y, 90, 20), ui::colors::darkMagenta);
        y += 20;
    }
    // Stays hidden until SpeedButton9 toggles it.
    Panel6->hide();
}

void TFrameQuantumTunneling::InitializeFrame() {
    Edit33->setText(num::exponent(kSpeedOfLight, 5, 2));
    const double c2 = kSpeedOfLight * kSpeedOfLight;
    Edit49->setText(num::exponent(kProtonMass, 5, 2));
    // Rest energy m·c² in J, times eV per J, divided by 1e6, gives MeV; for the proton this is
    // about 938.
    Edit54->setText(num::exponent(c2 * kProtonMass * kJouleToEV / 1e6, 5, 2));
    Edit41->setText(num::exponent(kNeutronMass, 5, 2));
    Edit55->setText(num::exponent(c2 * kNeutronMass * kJouleToEV / 1e6, 5, 2));
    Edit42->setText(num::exponent(kElectronMass, 5, 2));
    Edit56->setText(num::exponent(c2 * kElectronMass * kJouleToEV / 1e6, 5, 2));
    Edit51->setText(num::exponent(kPlanck, 5, 2));
    Edit50->setText(num::exponent(kPlanckEV, 5, 2));
    Edit52->setText(num::exponent(kHbar, 5, 2));
    Edit53->setText(num::exponent(kHbarEV, 5, 2));

    Label44->setText(QStringLiteral("\u210F = h/2\u03C0 - J.s :"));
    Label41->setText(QStringLiteral("\u210F = h/2\u03C0 - eV.s :"));
    Label5->setText(QStringLiteral("Wave number k = \u221A(2mE)/\u210F :"));
    Label12->setText(QStringLiteral("Wavelength \u03BB = 2\u03C0/k :"));
    Label20->setText(QStringLiteral("Decay constant \u03B2 = \u221A(2m(U\u2080-E)/\u210F :"));
    Label13->setText(QStringLiteral("Velocity v = \u221A(2E/m) :"));

    styleCharts();

    // Resets the custom mass and the incident amplitude A = 1 + 0i before the proton default
    // preset is applied and computed.
    Edit4->setText(QStringLiteral("1"));
    CustomMass = 1.0;
    Edit12->setText(QStringLiteral("1"));
    Edit11->setText(QStringLiteral("0"));
    Coefficients = Amplitudes{{1, 0}, {}, {}, {}, {}};

    RadioButton3->setChecked(true);
    // Applies the proton defaults and performs the single calculation inside asOneAction.
    SpeedButton16Click();
}

// Counts nesting with a scoped guard, so the depth drops even if body throws. Calls nested inside
// the body, such as bar handlers triggered by setValue, only mark a calculation as pending. Once
// the outermost action ends, at most one calculate runs.
template <typename Body> void TFrameQuantumTunneling::asOneAction(Body body) {
    {
        struct Depth {
            int& depth;
            explicit Depth(int& d) : depth(d) { ++depth; }
            ~Depth() { --depth; }
        } depth(m_actionDepth);
        body();
    }
    if (m_actionDepth == 0 && m_calculationPending) {
        m_calculationPending = false;
        calculate();
    }
}

// Used by the handlers as the request for a computation; inside an action it is deferred.
void TFrameQuantumTunneling::CalculateTunneling() {
    // A preset moves up to nine bar properties, each of which asks for a
    // computation; only the state at the end of the action is shown.
    m_calculationPending = true;
    if (m_actionDepth > 0) return;
    m_calculationPending = false;
    calculate();
}

void TFrameQuantumTunneling::calculate() {
    HourglassCursor hourglass;
    // Counts the calculations performed.
    ++m_calculations;
    Energy = TrackBar3->value() * EnergyUnit;
    BarrierHeight = TrackBar1->value() * EnergyUnit;
    BarrierWidth = TrackBar2->value() * LengthUnit;
    // barrierQuantities receives SI values: kg, J, J and m.
    const Quantities q = barrierQuantities(ParticleMass, Energy, BarrierHeight, BarrierWidth);
    Barrier = q;
    Edit1->setText(num::exponent(q.k, 5, 2));
    Edit32->setText(num::exponent(q.beta, 5, 2));
    Edit15->setText(num::exponent(q.lambda, 5, 2));
    // Shown in the display unit; for example, λ = 3.5e-15 m with the fm unit reads 3.5 followed by
    // " fm".
    Label2->setText(QStringLiteral("\u03BB = ") + num::fixed(q.lambda / LengthUnit, 5, 2) + lengthUnitText(LengthUnit));
    Edit17->setText(num::exponent(q.velocity, 5, 2));
    Edit36->setText(num::exponent(q.transmission, 5, 2));
    Edit37->setText(num::exponent(100.0 * q.transmission, 5, 2) + QStringLiteral("  %"));

    // A text of A that is no number stops here: the amplitudes and charts
    // keep what they showed.
    const auto re = num::toFloat(Edit12->text());
    // Barrier is already updated at this point, but Coefficients and the charts are not.
    if (!re) {
        Messages::conversionError(Edit12->text());
        return;
    }
    const auto im = num::toFloat(Edit11->text());
    if (!im) {
        Messages::conversionError(Edit11->text());
        return;
    }
    const Amplitudes a = barrierAmplitudes(q, BarrierWidth, Complex(*re, *im));
    Coefficients = a;
    Edit31->setText(num::exponent(a.F.real(), 3, 2));
    Edit34->setText(num::exponent(a.F.imag(), 3, 2));
    const auto pair = [](QLineEdit* real, QLineEdit* imag, Complex v) {
        real->setText(num::exponent(v.real(), 3, 2));
        imag->setText(num::exponent(v.imag(), 3, 2));
    };
    pair(Edit22, Edit18, a.B);
    pair(Edit14, Edit16, a.C);
    pair(Edit20, Edit28, a.D);
    // The sums shown are A + B and C + D.
    pair(Edit21, Edit19, a.A + a.B);
    pair(Edit13, Edit8, a.C + a.D);
    PlotTunnelingWaveFunctions();
}

void TFrameQuantumTunneling::PlotTunnelingWaveFunctions() {
    HourglassCursor hourglass;
    // Refills the member m_curves from the stored Barrier and Coefficients, so the charts always
    // show the last successful calculation.
    waveFunctionCurves(Barrier, BarrierWidth, Coefficients, LengthUnit, m_curves);
    plotCurves(m_curves, BarrierWidth, LengthUnit, AxisUnitTitle);
}

// Sets the mass, units and axis title before the bars, so a computation that follows the bar
// changes uses the new units.
void TFrameQuantumTunneling::applyPreset(Object object, bool defaults) {
    // In the order of the Object enumeration.
    static const ObjectPreset* const presets[] = {&kElectron, &kProton, &kNeutron, &kAlpha, &kCustom};
    const ObjectPreset* p = presets[int(object)];
    ParticleMass = object == Object::Custom ? CustomMass : p->mass;
    GroupBox1->setTitle(QString::fromUtf8(p->energyCaption));
    GroupBox2->setTitle(QString::fromUtf8(p->heightCaption));
    GroupBox4->setTitle(QString::fromUtf8(p->widthCaption));
    EnergyUnit = p->energyUnit;
    LengthUnit = p->lengthUnit;
    AxisUnitTitle = QString::fromUtf8(p->axisTitle);
    applyBar(TrackBar3, Edit6, p->energy);
    applyBar(TrackBar1, Edit9, p->height);
    BarPreset width = p->width;
    // The default button narrows the electron's widths and writes the
    // custom width with two decimals.
    if (defaults && object == Object::Electron) width.maximum = 2;
    if (defaults && object == Object::Custom) width.text = "3.10";
    applyBar(TrackBar2, Edit10, width);
}

// Proton is the fallback when none of the other four buttons is checked.
TFrameQuantumTunneling::Object TFrameQuantumTunneling::selectedObject() const {
    if (RadioButton2->isChecked()) return Object::Electron;
    if (RadioButton4->isChecked()) return Object::Neutron;
    if (RadioButton5->isChecked()) return Object::Alpha;
    if (RadioButton6->isChecked()) return Object::Custom;
    return Object::Proton;
}

void TFrameQuantumTunneling::objectClick(TRadioButton* button, Object object) {
    // The click arrives before the button is checked: a click on the
    // selected object changes nothing.
    if (button->isChecked()) return;
    asOneAction([&] {
        applyPreset(object, false);
        CalculateTunneling();
    });
}

void TFrameQuantumTunneling::RadioButton2Click() { objectClick(RadioButton2, Object::Electron); }
void TFrameQuantumTunneling::RadioButton3Click() { objectClick(RadioButton3, Object::Proton); }
void TFrameQuantumTunneling::RadioButton4Click() { objectClick(RadioButton4, Object::Neutron); }
void TFrameQuantumTunneling::RadioButton5Click() { objectClick(RadioButton5, Object::Alpha); }

// Has no already-checked guard, so Button5 can call it to apply a new mass even when Custom is
// already selected. It checks the button itself because that path has no click.
void TFrameQuantumTunneling::RadioButton6Click() {
    asOneAction([&] {
        ParticleMass = CustomMass;
        applyPreset(Object::Custom, false);
        RadioButton6->setChecked(true);
        CalculateTunneling();
    });
}

void TFrameQuantumTunneling::Button5Click() {
    const auto mass = num::toFloat(Edit4->text());
    // Masses that are not finite would leave nothing to compute with.
    if (!mass || !(*mass > 0.0 && std::isfinite(*mass))) {
        Messages::showMessage(kInvalidMass);
        return;
    }
    CustomMass = *mass;
    // Accepting a mass also resets the three bars to the custom preset.
    RadioButton6Click();
}

// Recomputes with the A typed into Edit12 and Edit11; the bars are unchanged.
void TFrameQuantumTunneling::Button1Click() {
    asOneAction([&] { CalculateTunneling(); });
}

// For Custom, the defaults also reset the mass to 1. The defaults flag applies the electron width
// maximum and the custom width text from applyPreset.
void TFrameQuantumTunneling::SpeedButton16Click() {
    asOneAction([&] {
        const Object object = selectedObject();
        if (object == Object::Custom) {
            Edit4->setText(QStringLiteral("1"));
            CustomMass = 1.0;
            ParticleMass = 1.0;
        }
        applyPreset(object, true);
        CalculateTunneling();
    });
}

void TFrameQuantumTunneling::TrackBar3Tracking() {
    asOneAction([&] {
        const double e = TrackBar3->value();
        Edit6->setText(num::fixed(e, 5, 2));
        // U₀ stays at least 0.1 unit above E.
        if (TrackBar1->value() <= e + 0.1) {
            // This setValue re-enters TrackBar1Tracking within the same action, so it only adds to
            // the pending calculation. Example: with E = 9.95 and U₀ = 10, U₀ moves to 10.05.
            TrackBar1->setValue(e + 0.1);
            Edit9->setText(num::fixed(TrackBar1->value(), 5, 2));
        }
        CalculateTunneling();
    });
}

void TFrameQuantumTunneling::TrackBar1Tracking() {
    asOneAction([&] {
        // Moved to E + 0.1 or below, U₀ is set back to E + 0.1, as the E bar
        // keeps it: at or below E the model has no barrier to tunnel through.
        const double least = TrackBar3->value() + 0.1;
        // The reset happens only when the bar's maximum admits E + 0.1; otherwise the value is
        // kept and computed, which avoids re-entering the handler endlessly.
        if (TrackBar1->value() < least && TrackBar1->maximum() >= least) {
            TrackBar1->setValue(least); // runs this handler again
            // The re-entered call writes Edit9 and requests the calculation.
            return;
        }
        Edit9->setText(num::fixed(TrackBar1->value(), 5, 2));
        CalculateTunneling();
    });
}

void TFrameQuantumTunneling::TrackBar2Tracking() {
    asOneAction([&] {
        Edit10->setText(num::fixed(TrackBar2->value(), 5, 2));
        CalculateTunneling();
    });
}

// Shows or hides the constants panel.
void TFrameQuantumTunneling::SpeedButton9Click() { Panel6->setVisible(!Panel6->isVisible()); }

// Lays out the frame: the toolbar at the bottom, the settings panel filling the space above it,
// two stacked charts, the readouts to their right, and the constants popup above the toolbar's
// right end. Example: a width of 1400 gives charts 1400 − 241 − 330 − 60 = 769 px wide.
void TFrameQuantumTunneling::FrameResized() {
    const int toolBarY = height() - ui::kToolBarHeight;
    ToolBar4->setGeometry(0, toolBarY, width(), ui::kToolBarHeight);
    SpeedButton9->move(ToolBar4->width() - SpeedButton9->width() - 4, SpeedButton9->y());

    Panel4->setGeometry(0, 0, kLeftWidth, std::max(0, height() - ToolBar4->height()));
    Panel4->move(0, ToolBar4->y() - Panel4->height());
    const int chartWidth = std::max(0, width() - Panel4->width() - Panel3->width() - 60);
    // Dividing by 2.1 leaves room for the 20 px gap between the two charts and a margin.
    const int chartHeight = int(Panel4->height() / 2.1);
    Panel5->setGeometry(Panel4->width() + 10, 10, chartWidth, chartHeight);
    Panel7->setGeometry(Panel4->width() + 10, Panel5->height() + 30, chartWidth, chartHeight);
    Chart1->setGeometry(Panel5->rect());
    Chart3->setGeometry(Panel7->rect());
    // Keeps Label3 and Label4 stacked in Chart3's lower-right corner as it resizes.
    Label3->move(Chart3->width() - Label3->width() - 16, Chart3->height() - 2 * Label3->height() - 12);
    Label4->move(Chart3->width() - Label4->width() - 16, Chart3->height() - Label4->height() - 8);
    Panel3->move(Panel5->x() + Panel5->width() + 20, Panel5->y());
    GroupBox6->move(Panel3->x() + (Panel3->width() - GroupBox6->width()) / 2, Panel3->y() + Panel3->height() + 10);
    Panel6->move(ToolBar4->x() + ToolBar4->width() - Panel6->width(), ToolBar4->y() - Panel6->height());
    // Raised so the popup stays above the charts and panels it overlaps.
    Panel6->raise();
}
