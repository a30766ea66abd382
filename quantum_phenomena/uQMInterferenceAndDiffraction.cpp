/*
 * Builds the interference and diffraction frame, runs the slit simulation and lets the user zoom
 * its chart. A run starts from Button1Click, either directly or through a slit radio button or the
 * defaults button. It reads every input with readRunInputs, copies them into the file-scope
 * working values with storeRunInputs, sets the title, has the model fill m_pattern and the chart
 * series, and then fills the chosen-angle read-outs. Button4Click recomputes only those read-outs.
 * The two track bars shrink the axes, and their "D" buttons restore them. FrameResized stacks the
 * panels above the tool bar and shrinks the title font until every line fits.
 */
#include "quantum_phenomena/uQMInterferenceAndDiffraction.h"

#include "common/Chart.h"
#include "common/Controls.h"
#include "common/FloatingPanels.h"
#include "common/HourglassCursor.h"
#include "common/Messages.h"
#include "common/Numbers.h"
#include "common/Widgets.h"
#include "quantum_phenomena/uQMInterferenceAndDiffractionModel.h"

#include <QFontMetrics>
#include <algorithm>
#include <cmath>
#include <limits>

using namespace slits;
using ui::colors::crimson;
using ui::colors::darkOliveGreen;

namespace {

// Working values of the simulation; they outlive a frame and are set again
// by InitializeFrame and by every run.
int SlitCount = 2;
double SlitWidth = 1e-6;        // a, m
double SlitDistance = 2e-6;     // d, m (0 with one slit)
double Wavelength = 5e-7;       // λ, m
double SecondWavelength = 3e-7; // λ₂, m
double ScreenDistance = 1;      // D, m
// The d text that severalSlitsChosen puts back into Edit1 when one slit is left, because Edit1
// shows "N.A." while one slit is chosen.
QString SavedSlitDistanceText = QStringLiteral("2.0e-6");
// TrackBar1's value is taken off this to give the visible half-width, and Button8 restores the
// full ±AngleLimit.
double AngleLimit = 90;    // half-width of the full angle axis, degree
// TrackBar2's maximum and the left axis's full top, set to 1 in InitializeFrame.
double IntensityLimit = 1; // top of the full intensity axis

const QString kExplanation =
    QStringLiteral("/wp-content/uploads/2026/04/QMInterferenceAndDiffractionElectromagneticWavesWithSlitsEng.pdf");
// Shown by checkedSlitCount at most once for each distinct text typed.
const QString kInvalidSlitCount = QStringLiteral("Invalid value for the number of slits. This must be an integer > 1");
const QString kNotApplicable = QStringLiteral("N.A.");
const QString kFirstMaximum = QStringLiteral("1st constructive interference (\u00B0): ");
// Label27 shows this form with one slit and kFirstMaximum otherwise.
const QString kFirstMaximumApprox = QStringLiteral("1st constructive interference (\u00B0): \u2248");

const QColor kChartBackground(0xF7, 0xF7, 0xF7);

constexpr int kPanelWidth = 330;
constexpr int kLabelWidth = 218;
constexpr int kFieldX = 226;
constexpr int kFieldWidth = 96;
// Vertical step between settings rows: row r lies at y = 30 + 24 r, so row 4 (the buttons) lies at
// 126 and row 8 at 222.
constexpr int kRow = 24;
constexpr int kTrackBarLength = 300;
constexpr int kTrackBarThickness = 19;
constexpr int kTitleFontSize = 14;
// Below this the title would be hard to read; a window so narrow clips it.
constexpr int kSmallestTitleFontSize = 9;
constexpr int kTitleSideRoom = 8; // pixels kept free at each end of a title line
// The angle axis never closes below this half-width (degrees), so the
// zoom bar's far end still shows the centre of the pattern (0 to 0 would
// show nothing at all).
constexpr double kMinimumHalfWindow = 0.01;

// Every numeric read-out of the frame goes through this one format.
QString f55(double v) { return num::fixed(v, 5, 5); }

/// ⌊d / λ⌋ as an integer text; a value no integer can hold prints as the
/// format's text for it ("INF", "NAN", or an exponent form).
QString orderText(double m) {
    // 9e18 lies below the largest long long (about 9.22e18), so the cast is defined; it drops any
    // fraction toward zero, e.g. d/λ = 2e-6/5e-7 gives "4".
    if (std::isfinite(m) && std::fabs(m) < 9e18) return num::integer(static_cast<long long>(m));
    return num::shortest(m);
}

} // namespace

// m_pattern exists before the builders run because InitializeFrame already runs the first pattern
// through RadioButton6Click, and drawPattern dereferences it. The widgets must be built before
// InitializeFrame writes into them, and the layout in FrameResized comes last.
TFrameInterferenceAndDiffraction::TFrameInterferenceAndDiffraction(QWidget* owner)
    : SimulationFrame(owner, kExplanation), m_pattern(std::make_unique<Pattern>()) {
    setObjectName(QStringLiteral("FrameInterferenceAndDiffraction"));
    // The rectangle is only a start; FrameResized sets the tool bar's real geometry.
    ToolBar4 = ui::panel(this, "ToolBar4", QRect(0, 0, 100, ui::kToolBarHeight));
    buildSettingsPanel();
    buildAngleGroup();
    buildChart();
    InitializeFrame();
    FrameResized();
}

TFrameInterferenceAndDiffraction::~TFrameInterferenceAndDiffraction() {
    // Unhooks the after-draw callback, so a draw during teardown does not call Chart1AfterDraw on
    // a frame being destroyed.
    if (Chart1) Chart1->onAfterDraw = nullptr;
}

void TFrameInterferenceAndDiffraction::buildSettingsPanel() {
    Panel11 = ui::panel(this, "Panel11", QRect(0, 0, kPanelWidth, 600));
    Label100 = ui::label(Panel11, "Label100", QStringLiteral("Settings"), QRect(8, 4, 300, 22));
    Label100->setFont(ui::designFont(16, true));

    auto labelRect = [](int row) { return QRect(8, 30 + row * kRow, kLabelWidth, 22); };
    auto fieldRect = [](int row) { return QRect(kFieldX, 30 + row * kRow, kFieldWidth, 22); };
    Label6 = ui::label(Panel11, "Label6", QStringLiteral("a - width of the slits (m) :"), labelRect(0));
    Edit2 = ui::centredInputEdit(Panel11, "Edit2", fieldRect(0));
    Label5 = ui::label(Panel11, "Label5", QStringLiteral("d - distance between slits (m) :"), labelRect(1));
    Edit1 = ui::centredInputEdit(Panel11, "Edit1", fieldRect(1));
    Label1 = ui::label(Panel11, "Label1", QStringLiteral("D - distance of slits to the screen (m) :"), labelRect(2));
    Edit3 = ui::centredInputEdit(Panel11, "Edit3", fieldRect(2));
    // Its text is set in InitializeFrame, like the other empty labels here.
    Label4 = ui::label(Panel11, "Label4", QString(), labelRect(3));
    Edit4 = ui::centredInputEdit(Panel11, "Edit4", fieldRect(3));
    // "Ok" and "D" share row 4; the D button starts at 226 + 56 = 282, four pixels after Ok's
    // 52-pixel width.
    Button1 = ui::button(Panel11, "Button1", QStringLiteral("Ok"), QRect(kFieldX, 30 + 4 * kRow, 52, 24));
    Button2 = ui::button(Panel11, "Button2", QStringLiteral("D"), QRect(kFieldX + 56, 30 + 4 * kRow, 40, 24));
    Label15 = ui::label(Panel11, "Label15", QStringLiteral("Enter a second wavelength :"), labelRect(5));
    Edit14 = ui::centredInputEdit(Panel11, "Edit14", fieldRect(5));
    Label29 = ui::label(Panel11, "Label29", QStringLiteral("1st destructive interference (\u00B0) :"), labelRect(6));
    Edit12 = ui::centredReadOut(Panel11, "Edit12", fieldRect(6));
    Label27 = ui::label(Panel11, "Label27", kFirstMaximum, labelRect(7));
    Edit15 = ui::centredReadOut(Panel11, "Edit15", fieldRect(7));
    Label30 = ui::label(Panel11, "Label30", QString(), labelRect(8));
    Edit24 = ui::centredReadOut(Panel11, "Edit24", fieldRect(8));

    // Starts at 248, just under row 8, which ends at 222 + 22 = 244.
    GroupBox2 = ui::groupBox(Panel11, "GroupBox2", QStringLiteral("# slits"), QRect(8, 248, 314, 48));
    RadioButton5 =
        ui::radioButton(GroupBox2, "RadioButton5", QStringLiteral("1"), QRect(10, 20, 44, 22), darkOliveGreen);
    RadioButton6 =
        ui::radioButton(GroupBox2, "RadioButton6", QStringLiteral("2 "), QRect(58, 20, 44, 22), darkOliveGreen);
    RadioButton7 =
        ui::radioButton(GroupBox2, "RadioButton7", QStringLiteral("3"), QRect(106, 20, 44, 22), darkOliveGreen);
    RadioButton8 =
        ui::radioButton(GroupBox2, "RadioButton8", QStringLiteral("4"), QRect(154, 20, 44, 22), darkOliveGreen);
    RadioButton9 =
        ui::radioButton(GroupBox2, "RadioButton9", QStringLiteral("N="), QRect(202, 20, 48, 22), darkOliveGreen);
    // Holds the count for the "N=" choice; it is read only when RadioButton9 is checked.
    Edit13 = ui::centredInputEdit(GroupBox2, "Edit13", QRect(250, 20, 56, 22));

    connect(Button1, &QPushButton::clicked, this, &TFrameInterferenceAndDiffraction::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TFrameInterferenceAndDiffraction::Button2Click);
    connect(RadioButton5, &TRadioButton::Click, this, &TFrameInterferenceAndDiffraction::RadioButton5Click);
    connect(RadioButton6, &TRadioButton::Click, this, &TFrameInterferenceAndDiffraction::RadioButton6Click);
    connect(RadioButton7, &TRadioButton::Click, this, &TFrameInterferenceAndDiffraction::RadioButton7Click);
    connect(RadioButton8, &TRadioButton::Click, this, &TFrameInterferenceAndDiffraction::RadioButton8Click);
    connect(RadioButton9, &TRadioButton::Click, this, &TFrameInterferenceAndDiffraction::RadioButton9Click);
    // The count is checked when the user is done with it (focus leaves the
    // edit, or Enter), not on every keystroke: typing "10" passes "1".
    connect(Edit13, &TEdit::exited, this, &TFrameInterferenceAndDiffraction::Edit13Change);
    connect(Edit13, &QLineEdit::returnPressed, this, &TFrameInterferenceAndDiffraction::Edit13Change);
}

void TFrameInterferenceAndDiffraction::buildAngleGroup() {
    // Spans y 300 to 541 of the settings panel; FrameResized hides it when that bottom does not
    // fit.
    GroupBox3 = ui::groupBox(Panel11, "GroupBox3", QStringLiteral("Choose angle for intensity calculation "),
                             QRect(15, 300, 300, 241));
    QWidget* g = GroupBox3;
    constexpr int labelWidth = 196;
    constexpr int fieldX = 204;
    constexpr int fieldWidth = 88;
    // Unlike the settings rows, these helpers take a pixel y, not a row index.
    auto labelRect = [](int y) { return QRect(8, y, labelWidth, 22); };
    auto fieldRect = [](int y) { return QRect(fieldX, y, fieldWidth, 22); };
    Label7 = ui::label(g, "Label7", QString(), QRect(8, 22, 110, 22));
    Edit5 = ui::centredInputEdit(g, "Edit5", QRect(120, 22, 100, 22));
    Button4 = ui::button(g, "Button4", QStringLiteral("Ok"), QRect(228, 21, 64, 24));
    Label13 = ui::label(g, "Label13", QStringLiteral("X value on screen (m)"), labelRect(48));
    Edit6 = ui::centredReadOut(g, "Edit6", fieldRect(48));
    Label25 = ui::label(g, "Label25", QString(), QRect(8, 74, 284, 20));
    Label25->setFont(ui::designFont(12, true));
    Label28 = ui::label(g, "Label28", QString(), labelRect(96));
    Edit10 = ui::centredReadOut(g, "Edit10", fieldRect(96));
    Label26 = ui::label(g, "Label26", QString(), labelRect(120));
    Edit11 = ui::centredReadOut(g, "Edit11", fieldRect(120));
    Label16 = ui::label(g, "Label16", QString(), QRect(8, 146, 284, 20));
    Label16->setFont(ui::designFont(12, true));
    Label22 = ui::label(g, "Label22", QStringLiteral("Intensity due to diffraction 1 slit :"), labelRect(168));
    Edit7 = ui::centredReadOut(g, "Edit7", fieldRect(168));
    Label23 = ui::label(g, "Label23", QStringLiteral("Intensity due to interference :"), labelRect(192));
    Edit8 = ui::centredReadOut(g, "Edit8", fieldRect(192));
    Label24 = ui::label(g, "Label24", QStringLiteral("Total intensity : "), labelRect(216));
    Edit9 = ui::centredReadOut(g, "Edit9", fieldRect(216));

    connect(Button4, &QPushButton::clicked, this, &TFrameInterferenceAndDiffraction::Button4Click);
}

void TFrameInterferenceAndDiffraction::buildChart() {
    Panel2 = ui::panel(this, "Panel2", QRect(kPanelWidth, 0, 800, 600));
    Chart1 = new Chart(Panel2);
    Chart1->setObjectName(QStringLiteral("Chart1"));
    // Legend order: total, chosen angle, interference, envelope, extra wavelength.
    Series3 = Chart1->addSeries(SeriesKind::Line, QStringLiteral("Total (diffraction  x  interference)"));
    // Left without a title here; InitializeFrame names it "Chosen angle θ". It holds only the two
    // points of the vertical marker.
    Series5 = Chart1->addSeries(SeriesKind::Line);
    Series2 = Chart1->addSeries(SeriesKind::Line, QStringLiteral("Interference"));
    Series1 = Chart1->addSeries(SeriesKind::Line, QStringLiteral("Diffraction envelope for single slit"));
    Series4 = Chart1->addSeries(SeriesKind::Line, QStringLiteral("Extra wavelength"));
    Series3->setColor(crimson);
    Series5->setColor(Qt::black);
    Series2->setColor(darkOliveGreen);
    Series1->setColor(ui::colors::darkViolet);
    Series4->setColor(ui::colors::darkBlue);

    // Range 0 to 90 matches AngleLimit, so the bar's far end narrows the axis to the
    // kMinimumHalfWindow floor.
    TrackBar1 = ui::trackBar(Chart1, "TrackBar1", QRect(0, 0, kTrackBarLength, kTrackBarThickness), 0, 90, 0);
    TrackBar1->setResolution(900); // a tenth of a degree per step
    // Vertical intensity zoom; TrackBar2Tracking resets its maximum to IntensityLimit on each
    // move.
    TrackBar2 =
        ui::trackBar(Chart1, "TrackBar2", QRect(0, 0, kTrackBarThickness, kTrackBarLength), 0, 1, 0, Qt::Vertical);
    TrackBar2->setResolution(1000);
    connect(TrackBar1, &TTrackBar::tracking, this, &TFrameInterferenceAndDiffraction::TrackBar1Tracking);
    connect(TrackBar2, &TTrackBar::tracking, this, &TFrameInterferenceAndDiffraction::TrackBar2Tracking);

    const QString resetStyle = QStringLiteral("QPushButton { padding: 0px; font-size: 9px; }");
    // Button8 resets the angle axis and Button5 the intensity axis; Chart1AfterDraw moves both
    // beside their bars.
    Button8 = ui::button(Chart1, "Button8", QStringLiteral("D"), QRect(0, 0, 16, 16));
    Button8->setStyleSheet(resetStyle);
    Button5 = ui::button(Chart1, "Button5", QStringLiteral("D"), QRect(2, 0, 16, 16));
    Button5->setStyleSheet(resetStyle);
    connect(Button8, &QPushButton::clicked, this, &TFrameInterferenceAndDiffraction::Button8Click);
    connect(Button5, &QPushButton::clicked, this, &TFrameInterferenceAndDiffraction::Button5Click);

    // The zoom bars stand over the chart's left and bottom edges: keep the
    // axes clear of them. On the right the legend keeps clear of the
    // window's edge.
    Chart1->setMargins(QMargins(kTrackBarThickness + 2, 0, 8, kTrackBarThickness + 2));
    Chart1->onAfterDraw = [this] { Chart1AfterDraw(); };
}

void TFrameInterferenceAndDiffraction::InitializeFrame() {
    Label4->setText(QStringLiteral("\u03BB - wavelength radiation (m) :"));
    Label7->setText(QStringLiteral("Angle \u03B8 (\u00B0)"));
    Label16->setText(QStringLiteral("Relative intensity (I/I\u2080) at this \u03B8"));
    Label25->setText(QStringLiteral("Phase angle difference  \u03C6 at this \u03B8"));
    Label28->setText(QStringLiteral("\u03C6 (\u00B0) :"));
    Label26->setText(QStringLiteral("\u03C6 (radians) :"));
    Label30->setText(QStringLiteral("Maximum m for sin(\u03B8) <= 1 :"));

    Chart1->setBackgroundColor(kChartBackground);
    Chart1->setTitleFont(ui::designFont(kTitleFontSize));
    Chart1->setTitleColor(darkOliveGreen);
    Chart1->setLegendVisible(true);
    Chart1->setLegendCheckBoxes(true);
    Chart1->topAxis().setVisible(false);
    ChartAxis& bottom = Chart1->bottomAxis();
    bottom.setTitleFont(ui::designFont(12));
    bottom.setTitleColor(darkOliveGreen);
    bottom.setTitle(QStringLiteral("\u03B8 :  the angle in degrees at which the radiation strikes the screen"));
    bottom.setLabelFont(ui::designFont(12));
    bottom.setLabelColor(darkOliveGreen);
    // The full angle range is restored here, and the bottom axis is set to match.
    AngleLimit = 90;
    bottom.setRange(-AngleLimit, AngleLimit);
    ChartAxis& left = Chart1->leftAxis();
    left.setTitleFont(ui::designFont(12));
    left.setTitleColor(darkOliveGreen);
    left.setTitle(QStringLiteral("Relative intensity I/I\u2080"));
    left.setLabelFont(ui::designFont(12));
    left.setLabelColor(darkOliveGreen);
    Series5->setTitle(QStringLiteral("Chosen angle \u03B8"));

    // Fills the edits and working values for several slits; the run below reads them.
    writeDefaults(false);

    RadioButton6->setChecked(true);
    // Runs the first pattern with the defaults through severalSlitsChosen and Button1Click.
    RadioButton6Click();

    // The intensity axis and its limit are set after that run, to 0 … 1.
    left.setRange(0, 1);
    IntensityLimit = 1;
}

// ---- The run ---------------------------------------------------------------

std::optional<int> TFrameInterferenceAndDiffraction::checkedSlitCount() {
    const QString text = Edit13->text();
    const std::optional<int> n = num::toInt(text);
    // Anything that is not an integer, and any integer below 2 such as "1", is refused.
    const bool valid = n && *n >= 2;
    // A message appears only for text not checked before. Typing "1" and leaving the edit reports
    // it; pressing Ok with "1" still there then refuses silently. writeDefaults records "1000"
    // here.
    if (text != m_checkedSlitText) {
        m_checkedSlitText = text;
        if (!valid) Messages::showMessage(kInvalidSlitCount);
    }
    if (!valid) return std::nullopt;
    return n;
}

// Only the check and its message matter here; the count itself is read again by readRunInputs.
void TFrameInterferenceAndDiffraction::Edit13Change() { checkedSlitCount(); }

// Everything a run needs, gathered from the edits before any working value changes.
struct TFrameInterferenceAndDiffraction::RunInputs {
    bool oneSlit = false;
    SlitChoice choice = SlitChoice::Two;
    // These defaults stand for the two-slit button: no branch in readRunInputs sets them when
    // RadioButton6 is the checked one.
    int count = 2;
    double slitDistance = 0; // m, 0 with one slit
    double slitWidth = 0;    // m
    double screenDistance = 0;
    double wavelength = 0;       // m
    double secondWavelength = 0; // m
    double angle = 0;            // degrees, for the read-outs
};

void TFrameInterferenceAndDiffraction::Button1Click() {
    // Shows the busy cursor for the whole run and restores it when the function returns.
    HourglassCursor hourglass;
    const auto in = readRunInputs();
    // A refused input ends the run with the working values, chart and read-outs untouched.
    if (!in) return;
    // Must come before the title, pattern and read-outs, which read the file-scope working values
    // rather than `in`.
    storeRunInputs(*in);
    TrackBar1->setValue(0);
    TrackBar2->setValue(0);
    showPatternTitle(*in);
    drawPattern(in->oneSlit);
    showChosenAngle(in->angle);
}

std::optional<TFrameInterferenceAndDiffraction::RunInputs> TFrameInterferenceAndDiffraction::readRunInputs() {
    // Every input of the run and of its angle read-outs is read before
    // anything changes, so a refused one leaves the screen as it was.
    RunInputs in;
    in.oneSlit = RadioButton5->isChecked();
    // With one slit, Edit1 holds "N.A." and is not read; slitDistance stays 0.
    if (!in.oneSlit) {
        const auto distance = num::readFloat(Edit1);
        if (!distance) return std::nullopt;
        in.slitDistance = *distance;
    }
    const auto a = num::readFloat(Edit2);
    if (!a) return std::nullopt;
    const auto screenDistance = num::readFloat(Edit3);
    if (!screenDistance) return std::nullopt;
    const auto lambda = num::readFloat(Edit4);
    if (!lambda) return std::nullopt;
    const auto lambda2 = num::readFloat(Edit14);
    if (!lambda2) return std::nullopt;
    // The first checked button decides; with none of 5, 7, 8 or 9 checked, the two-slit defaults
    // stand.
    if (in.oneSlit) {
        in.choice = SlitChoice::One;
        in.count = 1;
    } else if (RadioButton7->isChecked()) {
        in.choice = SlitChoice::Three;
        in.count = 3;
    } else if (RadioButton8->isChecked()) {
        in.choice = SlitChoice::Four;
        in.count = 4;
    } else if (RadioButton9->isChecked()) {
        // A refused count was reported when it was typed: no second message.
        const auto count = checkedSlitCount();
        if (!count) return std::nullopt;
        in.choice = SlitChoice::Custom;
        in.count = *count;
    }
    const auto theta = num::readFloat(Edit5);
    if (!theta) return std::nullopt;
    // Assigned only after every read has succeeded.
    in.slitWidth = *a;
    in.screenDistance = *screenDistance;
    in.wavelength = *lambda;
    in.secondWavelength = *lambda2;
    in.angle = *theta;
    return in;
}

void TFrameInterferenceAndDiffraction::storeRunInputs(const RunInputs& in) {
    SlitDistance = in.slitDistance;
    // With one slit, Edit1 shows "N.A.", so the saved text keeps the last several-slit value.
    if (!in.oneSlit) SavedSlitDistanceText = Edit1->text();
    SlitWidth = in.slitWidth;
    ScreenDistance = in.screenDistance;
    Wavelength = in.wavelength;
    SecondWavelength = in.secondWavelength;
    SlitCount = in.count;
}

void TFrameInterferenceAndDiffraction::showPatternTitle(const RunInputs& in) {
    QStringList title;
    // The title uses the values just stored, together with the raw N= text.
    for (const std::string& line :
         titleLines(in.choice, Edit13->text().toStdString(), SlitWidth, SlitDistance, Wavelength))
        title << QString::fromStdString(line);
    Chart1->setTitleLines(title);
    // The new lines may be wider or narrower, so the font size is fitted again.
    fitTitleFont();
}

void TFrameInterferenceAndDiffraction::drawPattern(bool oneSlit) {
    Pattern& p = *m_pattern;
    // One slit has no interference term; Series2 is emptied so a curve from an earlier multi-slit
    // run does not remain.
    if (oneSlit) {
        singleSlitPattern(SlitWidth, Wavelength, SecondWavelength, p);
        Series2->clear();
    } else {
        multiSlitPattern(SlitWidth, SlitDistance, Wavelength, SecondWavelength, SlitCount, p);
        Series2->clear();
        Series2->addPoints(p.angles, p.interference);
    }
    Series1->clear();
    Series1->addPoints(p.angles, p.envelope);
    Series3->clear();
    Series3->addPoints(p.angles, p.total);
    Series4->clear();
    Series4->addPoints(p.angles, p.second);

    // The total and the chosen angle show; the other curves return through
    // their legend check boxes.
    Series1->setActive(false);
    Series2->setActive(false);
    Series4->setActive(false);
    Series3->setActive(true);
    Series5->setActive(true);
}

// Reads only D and θ; every other quantity comes from the last accepted run, not from the edits,
// until Ok is pressed.
void TFrameInterferenceAndDiffraction::Button4Click() {
    const auto screenDistance = num::readFloat(Edit3);
    if (!screenDistance) return;
    const auto theta = num::readFloat(Edit5);
    if (!theta) return;
    ScreenDistance = *screenDistance;
    showChosenAngle(*theta);
}

// Edit24 is "N.A." unless several slits are used. With one slit, the total read-out copies the
// envelope and the marker ends at the envelope.
void TFrameInterferenceAndDiffraction::showChosenAngle(double thetaDeg) {
    const ChosenAngle r = chosenAngle(thetaDeg, ScreenDistance, SlitWidth, SlitDistance, Wavelength, SlitCount);
    Edit24->setText(kNotApplicable);
    Edit6->setText(f55(r.position));
    Edit7->setText(f55(r.envelope));
    Edit12->setText(f55(r.firstMinimumDeg));
    Edit15->setText(f55(r.firstMaximumDeg));
    double top = r.envelope;
    if (SlitCount == 1) {
        Edit8->setText(QStringLiteral("0"));
        Edit9->setText(Edit7->text());
        Edit10->setText(kNotApplicable);
        Edit11->setText(kNotApplicable);
        Label27->setText(kFirstMaximumApprox);
    } else {
        Edit24->setText(orderText(r.highestOrder));
        Label27->setText(kFirstMaximum);
        Edit11->setText(f55(r.phaseRad));
        Edit10->setText(f55(r.phaseDeg));
        Edit8->setText(f55(r.interference));
        Edit9->setText(f55(r.total));
        // The line ends at the total as printed.
        top = num::toFloat(Edit9->text()).value_or(std::numeric_limits<double>::quiet_NaN());
    }
    // The marker is a vertical segment at θ from intensity 0.01 up to top.
    Series5->clear();
    Series5->addXY(thetaDeg, 0.01);
    Series5->addXY(thetaDeg, top);
}

// ---- Slit choice and defaults ----------------------------------------------

void TFrameInterferenceAndDiffraction::RadioButton5Click() {
    Edit1->setText(kNotApplicable);
    Edit1->setEnabled(false);
    SlitDistance = 0;
    RadioButton5->setChecked(true);
    Button1Click();
}

void TFrameInterferenceAndDiffraction::severalSlitsChosen(TRadioButton* button) {
    // Puts back the saved d only when one slit left "N.A." in the edit, so a d the user typed
    // stays.
    if (Edit1->text() == kNotApplicable) Edit1->setText(SavedSlitDistanceText);
    Edit1->setEnabled(true);
    button->setChecked(true);
    Button1Click();
}

void TFrameInterferenceAndDiffraction::RadioButton6Click() { severalSlitsChosen(RadioButton6); }
void TFrameInterferenceAndDiffraction::RadioButton7Click() { severalSlitsChosen(RadioButton7); }
void TFrameInterferenceAndDiffraction::RadioButton8Click() { severalSlitsChosen(RadioButton8); }
void TFrameInterferenceAndDiffraction::RadioButton9Click() { severalSlitsChosen(RadioButton9); }

// Writes each default into its edit and, except for θ and the count, into its working value. With
// oneSlit, SlitDistance is left as it is.
void TFrameInterferenceAndDiffraction::writeDefaults(bool oneSlit) {
    Edit5->setText(QStringLiteral("0"));
    Edit13->setText(QStringLiteral("1000"));
    // Marks the default count as already checked, so it never raises the refusal message.
    m_checkedSlitText = Edit13->text();
    Edit14->setText(QStringLiteral("0.3e-6"));
    SecondWavelength = 3e-7;
    if (oneSlit) {
        Edit1->setText(kNotApplicable);
    } else {
        Edit1->setText(QStringLiteral("2.0e-6"));
        SlitDistance = 2e-6;
        SavedSlitDistanceText = QStringLiteral("2.0e-6");
    }
    Edit2->setText(QStringLiteral("1e-6"));
    SlitWidth = 1e-6;
    Edit3->setText(QStringLiteral("1"));
    Edit4->setText(QStringLiteral("0.5e-6"));
    Wavelength = 5e-7;
}

void TFrameInterferenceAndDiffraction::Button2Click() {
    // The selected button decides, not the count of the last run: that run
    // may have been refused, and "N.A." must never land in an enabled edit.
    writeDefaults(RadioButton5->isChecked());
    Button1Click();
}

// ---- Zoom ------------------------------------------------------------------

void TFrameInterferenceAndDiffraction::TrackBar1Tracking() {
    // The half-width is AngleLimit minus the bar's value, held at 0.01 or more: a value of 60
    // shows ±30, and 90 shows ±0.01.
    const double half = std::max(AngleLimit - TrackBar1->value(), kMinimumHalfWindow);
    Chart1->bottomAxis().setRange(-half, half);
}

void TFrameInterferenceAndDiffraction::TrackBar2Tracking() {
    // Resets the bar's maximum to IntensityLimit on each move.
    TrackBar2->setMaximum(IntensityLimit);
    // The top is the limit minus the value plus 0.001: at value 1 with limit 1 the axis shows 0 …
    // 0.001 instead of collapsing to zero height.
    Chart1->leftAxis().setMaximum(IntensityLimit - TrackBar2->value() + 0.001);
}

void TFrameInterferenceAndDiffraction::Button8Click() {
    // Restores the full angle axis and moves its bar back to its start.
    Chart1->bottomAxis().setRange(-AngleLimit, AngleLimit);
    TrackBar1->setValue(0);
}

// Restores the full intensity axis, 0 … IntensityLimit.
void TFrameInterferenceAndDiffraction::Button5Click() {
    TrackBar2->setValue(0);
    Chart1->leftAxis().setMaximum(IntensityLimit);
    Chart1->leftAxis().setMinimum(0);
}

void TFrameInterferenceAndDiffraction::Chart1AfterDraw() {
    // Each "D" button sits 12 pixels past the end of its bar: Button5 below the vertical bar, and
    // Button8 right of the horizontal one at the same y.
    Button5->move(2, TrackBar2->y() + TrackBar2->height() + 12);
    Button8->move(TrackBar1->x() + TrackBar1->width() + 12, TrackBar1->y());
}

// ---- Layout ----------------------------------------------------------------

void TFrameInterferenceAndDiffraction::fitTitleFont() {
    // The longest regime line (171 characters) is wider than the chart of a
    // 1280-pixel window at the title's own font size: the largest size at which every
    // line fits, so that no line loses its ends.
    const QStringList lines = Chart1->titleLines();
    // Room for the widest line is the chart's width less 8 pixels at each end.
    const int room = Chart1->width() - 2 * kTitleSideRoom;
    int size = kTitleFontSize;
    // Tries 14 down to 10 and stops at the first size where every line fits. If none does, the
    // loop ends at 9 without testing it, and longer lines are clipped.
    for (; size > kSmallestTitleFontSize; --size) {
        const QFontMetrics metrics(ui::designFont(size));
        if (std::all_of(lines.begin(), lines.end(),
                        [&](const QString& line) { return metrics.horizontalAdvance(line) <= room; }))
            break;
    }
    // An unchanged size leaves the chart's font untouched.
    if (size == m_titleFontSize) return;
    m_titleFontSize = size;
    Chart1->setTitleFont(ui::designFont(size));
}

void TFrameInterferenceAndDiffraction::FrameResized() {
    const int w = width();
    const int h = height();
    // The tool bar fills the window's width at its foot; a window shorter than the bar puts it at
    // y 0.
    ToolBar4->setGeometry(0, std::max(0, h - ui::kToolBarHeight), w, ui::kToolBarHeight);

    // Both panels take the height above the tool bar, and the moves bring their bottoms to its top
    // edge.
    Panel11->setGeometry(0, 0, kPanelWidth, std::max(0, h - ToolBar4->height()));
    Panel11->move(0, ToolBar4->y() - Panel11->height());
    Panel2->setGeometry(Panel11->width(), 0, std::max(0, w - Panel11->width()), Panel11->height());
    Panel2->move(Panel2->x(), ToolBar4->y() - Panel2->height());

    // The zoom bars are centred on the chart's bottom and left edges. They
    // move first: the chart redraws inside its own resize, and its after-draw
    // places the "D" buttons beside the bars.
    const QSize chart = Panel2->size();
    // For example, a 900-pixel-wide chart panel puts the 300-pixel angle bar at x 300, flush with
    // the bottom.
    TrackBar1->move((chart.width() - TrackBar1->width()) / 2, chart.height() - TrackBar1->height());
    TrackBar2->move(0, (chart.height() - TrackBar2->height()) / 2);
    Chart1->setGeometry(Panel2->rect());
    // A size the chart already had draws nothing.
    Chart1AfterDraw();
    fitTitleFont();

    // The chosen-angle group shows only where it fits above the tool bar's
    // height at the foot of the chart panel.
    GroupBox3->setVisible(GroupBox3->y() + GroupBox3->height() <= Panel2->height() - ToolBar4->height());
}
