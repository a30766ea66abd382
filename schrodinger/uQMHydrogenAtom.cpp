// The hydrogen-atom screen: its component tree, set-up and the handlers of
// the toggles, the kind buttons and the rotation pad. The run is in
// uQMHydrogenAtomRun.cpp, the charts and the calculator in
// uQMHydrogenAtomCharts.cpp.
#include "schrodinger/uQMHydrogenAtom.h"

#include "common/Chart.h"
#include "common/Controls.h"
#include "common/FloatingPanels.h"
#include "common/HourglassCursor.h"
#include "common/Numbers.h"
#include "common/RotationPad.h"
#include "common/Widgets.h"
#include "schrodinger/uQMHydrogenAtomPrivate.h"

#include <QHideEvent>
#include <algorithm>
#include <cmath>
#include <utility>

// The working values more than one file uses (see uQMHydrogenAtomPrivate.h).
namespace hydrogen_frame {

// Start values shared with the other files. setConstants replaces BohrRadius and
// GroundStateEnergy, and InitializeFrame resets the spin values. QuantumN and QuantumL match the 3
// and 2 that InitializeFrame writes into the fields.
double BohrRadius = 5.294654098225267e-11;
double GroundStateEnergy = -13.598288409163604;
double Spin = 0.5, SpinProjection = -0.5;
int QuantumN = 3, QuantumL = 2;
int PlotRange = 30;
// PlotRange Bohr radii in metres: 30 · 5.2947e-11 m ≈ 1.588e-9 m.
double PlotRadius = 30 * 5.294654098225267e-11;
int AxisTickStep = 6;

} // namespace hydrogen_frame

using namespace hydrogen_frame;

namespace {

// Working values of this file: ħ as the constants panel shows it, and the
// mouse position last seen on the rotation pad.
double Hbar = hydrogen::kHbar; // J·s
// Set on each press and after each handled drag step, so every move passes only the offset since
// the previous event.
double LastX = 0.0, LastY = 0.0;

// Leaves an 8-pixel margin on each side of the 240-pixel column (224 wide, placed at x = 8).
constexpr int kColumnWidth = 240;                   // Panel4, Panel3 and Panel7
constexpr int kInputGroupWidth = kColumnWidth - 16; // the groups of Panel4
constexpr double kGridFrequency = 20.0;             // scene units between grid lines
// The camera: 32 units in front of the scene's centre and 11 above it when
// the view is at least kCameraAspect wide for its height; farther in a
// narrower view, so that the turned layout keeps its width in view. From
// that height the floor grid's near corner shows between two tick labels of
// the Y axis, not on one.
constexpr double kCameraDistance = 32.0, kCameraHeight = 11.0, kCameraAspect = 1.1;

} // namespace

// The build order matters. buildConstants places Panel6 inside Panel3, which buildReadouts
// creates, and the toggles reach Chart2 and Panel7 from buildCharts. SpeedButton1 is raised so the
// panels built earlier do not cover it. setUp lives until the constructor returns, which covers
// InitializeFrame and the Button2Click it makes.
TFrameHydrogenAtom::TFrameHydrogenAtom(QWidget* owner)
    : SimulationFrame(owner, QStringLiteral("/wp-content/uploads/2026/04/QMHydrogenAtom.pdf")) {
    setObjectName(QStringLiteral("FrameHydrogenAtom"));
    buildToolBar();
    buildInputs();
    buildScene();
    buildReadouts();
    buildConstants();
    buildCharts();
    SpeedButton1->raise();
    // The opening cloud is drawn before the screen first shows, on every core.
    BackgroundRun::SetUp setUp(m_run);
    InitializeFrame();
}

// Built at y = 0; FrameResized later moves the bar to the bottom of the frame. The progress
// caption and bar start hidden.
void TFrameHydrogenAtom::buildToolBar() {
    ToolBar4 = ui::panel(this, "ToolBar4", QRect(0, 0, 1232, ui::kToolBarHeight));
    SpeedButton9 = ui::toolButton(ToolBar4, "SpeedButton9", QStringLiteral("Constants"),
                                  QStringLiteral("Toggle for show/hide used constants"), QRect(4, 4, 100, 40),
                                  ui::colors::darkOliveGreen);
    SpeedButton12 = ui::toolButton(ToolBar4, "SpeedButton12", QStringLiteral("Rotate Axes"),
                                   QStringLiteral("Toggle the  possibilty to rotate the axis"), QRect(108, 4, 100, 40),
                                   ui::colors::darkOliveGreen);
    SpeedButton2 = ui::toolButton(ToolBar4, "SpeedButton2", QStringLiteral("Radial Wave Function"),
                                  QStringLiteral("Toggle the radial wave chart"), QRect(212, 4, 160, 40),
                                  ui::colors::darkOliveGreen);
    SpeedButton3 = ui::toolButton(ToolBar4, "SpeedButton3", QStringLiteral("Radial Probability Density "),
                                  QStringLiteral("Toggle the radial probability density chart"), QRect(376, 4, 200, 40),
                                  ui::colors::darkOliveGreen);
    Label23 = ui::label(ToolBar4, "Label23", QStringLiteral("Progress plot "), QRect(590, 4, 260, 40));
    ProgressBar1 = new QProgressBar(ToolBar4);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setGeometry(856, 14, 300, 20);
    ProgressBar1->setTextVisible(false);
    Label23->hide();
    ProgressBar1->hide();
    connect(SpeedButton9, &QToolButton::clicked, this, &TFrameHydrogenAtom::SpeedButton9Click);
    connect(SpeedButton12, &QToolButton::clicked, this, &TFrameHydrogenAtom::SpeedButton12Click);
    connect(SpeedButton2, &QToolButton::clicked, this, &TFrameHydrogenAtom::SpeedButton2Click);
    connect(SpeedButton3, &QToolButton::clicked, this, &TFrameHydrogenAtom::SpeedButton3Click);
}

// The three groups stack down the 724-pixel column: quantum numbers at 4…190, cloud at 194…516,
// plot button at 522…562, interval at 568…718. The connections follow the groups, which create the
// buttons they connect.
void TFrameHydrogenAtom::buildInputs() {
    Panel4 = ui::panel(this, "Panel4", QRect(0, 0, kColumnWidth, 724));
    buildQuantumNumbersGroup();
    buildCloudGroup();
    buildIntervalGroup();

    connect(Button2, &QPushButton::clicked, this, &TFrameHydrogenAtom::Button2Click);
    connect(Button3, &QPushButton::clicked, this, &TFrameHydrogenAtom::Button3Click);
    connect(RadioButton13, &TRadioButton::Click, this, &TFrameHydrogenAtom::RadioButton13Click);
    connect(RadioButton16, &TRadioButton::Click, this, &TFrameHydrogenAtom::RadioButton16Click);
}

// Label8 starts without a caption; writeSymbolCaptions fills it. Spin down is checked by default,
// matching SpinProjection = −0.5 set in InitializeFrame.
void TFrameHydrogenAtom::buildQuantumNumbersGroup() {
    GroupBox3 =
        ui::groupBox(Panel4, "GroupBox3", QStringLiteral("Select quantum numbers"), QRect(8, 4, kInputGroupWidth, 186));
    QWidget* q = GroupBox3;
    Label2 = ui::label(q, "Label2", QStringLiteral("n , principal : "), QRect(8, 24, 120, 22));
    Edit5 = ui::centredInputEdit(q, "Edit5", QRect(140, 22, 70, 24));
    Label3 = ui::label(q, "Label3", QStringLiteral("l , orbital  : "), QRect(8, 52, 120, 22));
    Edit4 = ui::centredInputEdit(q, "Edit4", QRect(140, 50, 70, 24));
    Label8 = ui::label(q, "Label8", QString(), QRect(8, 80, 120, 22));
    Edit6 = ui::centredInputEdit(q, "Edit6", QRect(140, 78, 70, 24));
    Label5 = ui::label(q, "Label5", QStringLiteral("s , spin : "), QRect(8, 108, 120, 22));
    Edit30 = ui::centredReadOut(q, "Edit30", QRect(140, 106, 70, 24), ui::colors::darkMagenta);
    Label34 = ui::label(q, "Label34", QString(), QRect(8, 134, 200, 20));
    RadioButton14 = ui::radioButton(q, "RadioButton14", QString(), QRect(8, 156, 100, 22));
    RadioButton15 = ui::radioButton(q, "RadioButton15", QString(), QRect(112, 156, 104, 22));
    RadioButton15->setChecked(true);
}

void TFrameHydrogenAtom::buildCloudGroup() {
    GroupBox5 = ui::groupBox(Panel4, "GroupBox5", QStringLiteral("Probability Representation"),
                             QRect(8, 194, kInputGroupWidth, 322));
    QWidget* p = GroupBox5;
    RadioButton13 = ui::radioButton(p, "RadioButton13", QStringLiteral("Probability cloud "), QRect(8, 22, 208, 22));
    RadioButton16 = ui::radioButton(p, "RadioButton16", QString(), QRect(8, 44, 208, 22));
    RadioButton13->setChecked(true);
    GroupBox6 =
        ui::groupBox(p, "GroupBox6", QStringLiteral("Projection mode"), QRect(6, 70, kInputGroupWidth - 12, 70));
    RadioButton9 = ui::radioButton(GroupBox6, "RadioButton9", QStringLiteral("3D"), QRect(8, 20, 96, 22));
    RadioButton10 = ui::radioButton(GroupBox6, "RadioButton10", QStringLiteral("XY plane"), QRect(104, 20, 100, 22));
    RadioButton11 = ui::radioButton(GroupBox6, "RadioButton11", QStringLiteral("XZ plane"), QRect(8, 44, 96, 22));
    RadioButton12 = ui::radioButton(GroupBox6, "RadioButton12", QStringLiteral("YZ plane"), QRect(104, 44, 100, 22));
    RadioButton12->setChecked(true);
    // A projection chosen during a cloud applies from the next point on.
    for (TRadioButton* r : {RadioButton9, RadioButton10, RadioButton11, RadioButton12})
        connect(r, &QAbstractButton::toggled, this,
                [this] { m_projection->store(static_cast<int>(chosenProjection())); });
    Label7 = ui::label(p, "Label7", QStringLiteral("# points to plot :"), QRect(8, 148, 130, 22));
    Edit13 = ui::centredInputEdit(p, "Edit13", QRect(140, 146, 72, 24));
    Edit13->setText(QStringLiteral("2000"));
    Label10 = ui::label(p, "Label10", QStringLiteral("# tries :"), QRect(8, 176, 130, 22));
    Edit12 = ui::centredReadOut(p, "Edit12", QRect(120, 174, 92, 24), ui::colors::darkMagenta);
    // Parallel arrays: index i pairs an object name with the member it fills. The rows sit 23
    // pixels apart from y = 204, so the fifth ends at 296 + 22 = 318, inside the group's 322.
    const char* hitLabels[] = {"Label19", "Label20", "Label21", "Label6", "Label27"};
    const char* hitEdits[] = {"Edit20", "Edit21", "Edit22", "Edit24", "Edit25"};
    QLabel** labels[] = {&Label19, &Label20, &Label21, &Label6, &Label27};
    QLineEdit** edits[] = {&Edit20, &Edit21, &Edit22, &Edit24, &Edit25};
    for (int i = 0; i < 5; ++i) {
        *labels[i] = ui::label(p, hitLabels[i], QString(), QRect(8, 204 + 23 * i, 160, 22));
        *edits[i] = ui::centredReadOut(p, hitEdits[i], QRect(160, 202 + 23 * i, 52, 22), ui::colors::darkMagenta);
    }

    // A child of Panel4 rather than of GroupBox5, placed just below the group's bottom edge at 194
    // + 322 = 516.
    Button2 =
        ui::button(Panel4, "Button2", QStringLiteral("Plot probabilty cloud"), QRect(8, 522, kInputGroupWidth, 40));
    Button2->setFont(ui::designFont(16, true));
}

// The row reads "( r = [Edit8] a₀ , r = [Edit11] a₀ )" once writeSymbolCaptions has set Label24
// and Label26.
void TFrameHydrogenAtom::buildIntervalGroup() {
    GroupBox7 = ui::groupBox(Panel4, "GroupBox7", QStringLiteral("Probability calculation for interval"),
                             QRect(8, 568, kInputGroupWidth, 150));
    QWidget* c = GroupBox7;
    Label11 = ui::label(c, "Label11", QStringLiteral("( r = "), QRect(4, 26, 34, 22));
    Edit8 = ui::centredInputEdit(c, "Edit8", QRect(38, 24, 48, 24));
    Label24 = ui::label(c, "Label24", QString(), QRect(88, 26, 70, 22));
    Edit11 = ui::centredInputEdit(c, "Edit11", QRect(150, 24, 44, 24));
    Label26 = ui::label(c, "Label26", QString(), QRect(196, 26, 28, 22));
    Button3 = ui::button(c, "Button3", QStringLiteral("Calculate"), QRect(8, 60, kInputGroupWidth - 16, 32));
    Label15 = ui::label(c, "Label15", QStringLiteral("Probabilty : "), QRect(8, 108, 90, 22));
    Edit14 = ui::centredReadOut(c, "Edit14", QRect(96, 106, 116, 24), ui::colors::darkMagenta);
}

void TFrameHydrogenAtom::buildScene() {
    Panel1 = ui::panel(this, "Panel1", QRect(kColumnWidth, 0, 500, 724));
    Viewport3D1 = new Viewport3D(Panel1);
    Viewport3D1->setObjectName(QStringLiteral("Viewport3D1"));
    Viewport3D1->setClearColor(Qt::black);

    ColorMaterialSource1 = MaterialSource::color(ui::colors::azure, this);
    ColorMaterialSource1->setObjectName(QStringLiteral("ColorMaterialSource1"));
    ColorMaterialSource2 = MaterialSource::color(ui::colors::chartreuse, this);
    ColorMaterialSource2->setObjectName(QStringLiteral("ColorMaterialSource2"));
    TickPlateMaterial = MaterialSource::color(Qt::black, this);

    Layout3D1 = new Layout3D(Viewport3D1->scene());
    Layout3D1->setObjectName(QStringLiteral("Layout3D1"));
    // The layout's 18 × 18 footprint matches the grids, and the pivot below sits at its middle.
    Layout3D1->setSize(18, 18, 0.001);
    // The layout turns about the grids' common centre.
    Layout3D1->setPivot({9, 9, 0});
    Layout3D1->setRotationAngle(kDefaultRotation);

    // Three equal grids, one left flat and the others turned 90° about the first and the second
    // axis, so they form the three coordinate planes.
    auto grid = [this](const char* name, scene3d::Vec3 angles) {
        auto* gr = new Grid3D(Layout3D1);
        gr->setObjectName(QString::fromLatin1(name));
        gr->setSize(18, 18, 0.001);
        // A grid's frequency is the distance between its lines, counted
        // from its centre (as the plot grids read theirs): 20 units on an
        // 18-unit grid leave the centre lines, the scene's axes, and the edges.
        gr->setLineSpacing(kGridFrequency);
        gr->setMaterialSource(ColorMaterialSource2);
        gr->setRotationAngle(angles);
        return gr;
    };
    GridXY = grid("GridXY", {0, 0, 0});
    GridXZ = grid("GridXZ", {90, 0, 0});
    GridYZ = grid("GridYZ", {0, 90, 0});

    auto text = [this](const char* name, MaterialSource* material) {
        auto* t = new Text3D(Layout3D1);
        t->setObjectName(QString::fromLatin1(name));
        t->setSize(0, 0, 0.001);
        t->setMaterialSource(material);
        return t;
    };
    Text3D1 = text("Text3D1", ColorMaterialSource1);
    Text3D2 = text("Text3D2", ColorMaterialSource2);
    Text3D3 = text("Text3D3", ColorMaterialSource2);
    Text3D4 = text("Text3D4", ColorMaterialSource2);

    Ellipse3D1 = new Ellipse3D(Layout3D1);
    Ellipse3D1->setObjectName(QStringLiteral("Ellipse3D1"));

    placeCamera();
}

// With a zero height the aspect falls back to kCameraAspect, so k = 1. For a 500 × 724 view the
// aspect is 0.69, k = 1.1 / 0.69 ≈ 1.59, and the distance √(11² + 32²) ≈ 33.8 grows to about 53.9.
// Views at least 1.1 wide keep k = 1.
void TFrameHydrogenAtom::placeCamera() {
    // The camera looks at the scene's centre from in front and a little
    // above, far enough to see the whole turned layout.
    const double aspect =
        Viewport3D1->height() > 0 ? static_cast<double>(Viewport3D1->width()) / Viewport3D1->height() : kCameraAspect;
    const double k = std::max(1.0, kCameraAspect / aspect);
    Viewport3D1->setCamera(scene3d::cameraAt({9, 9, 0}, {0, -kCameraHeight, -kCameraDistance},
                                             k * std::hypot(kCameraHeight, kCameraDistance), 45.0));
}

void TFrameHydrogenAtom::buildReadouts() {
    Panel3 = ui::panel(this, "Panel3", QRect(0, 0, kColumnWidth, 724));
    Panel5 = ui::groupBox(Panel3, "Panel5", QStringLiteral("Calculated values"), QRect(8, 4, kColumnWidth - 16, 272));
    QWidget* v = Panel5;
    const int lx = 8, lw = 70, ex = 84, ew = 132;
    Label9 = ui::label(v, "Label9", QString(), QRect(lx, 21, lw, 20));
    Edit15 = ui::centredReadOut(v, "Edit15", QRect(ex, 20, ew, 20), ui::colors::darkMagenta);
    Label31 = ui::label(v, "Label31", QStringLiteral("Angular Momenta"), QRect(lx, 42, 200, 18));
    Label31->setFont(ui::designFont(12, true));
    int y = 60;
    // Captures y by reference, so each row lands 21 pixels below the last. Five rows from 60 reach
    // 165, where the magnetic heading goes. From 183 the four more rows end at 266, inside the
    // 272-pixel group.
    auto row = [&](QLabel*& label, const char* labelName, QLineEdit*& edit, const char* editName) {
        label = ui::label(v, labelName, QString(), QRect(lx, y + 1, lw, 19));
        edit = ui::centredReadOut(v, editName, QRect(ex, y, ew, 20), ui::colors::darkMagenta);
        y += 21;
    };
    row(Label16, "Label16", Edit17, "Edit17");
    row(Label17, "Label17", Edit18, "Edit18");
    row(Label18, "Label18", Edit19, "Edit19");
    row(Label35, "Label35", Edit31, "Edit31");
    row(Label12, "Label12", Edit32, "Edit32");
    Label32 = ui::label(v, "Label32", QStringLiteral("Magnetic Momenta"), QRect(lx, y, 200, 18));
    Label32->setFont(ui::designFont(12, true));
    y += 18;
    row(Label29, "Label29", Edit27, "Edit27");
    row(Label30, "Label30", Edit28, "Edit28");
    row(Label13, "Label13", Edit33, "Edit33");
    row(Label22, "Label22", Edit34, "Edit34");

    // Placed below the constants group, which ends at 280 + 272 = 552; the pad follows at 622,
    // below 556 + 62.
    GroupBox28 =
        ui::groupBox(Panel3, "GroupBox28", QStringLiteral("Rotation axis"), QRect(8, 556, kColumnWidth - 16, 62));
    RadioButton40 = ui::radioButton(GroupBox28, "RadioButton40", QStringLiteral("Default"), QRect(6, 22, 70, 22));
    RadioButton37 = ui::radioButton(GroupBox28, "RadioButton37", QStringLiteral("X"), QRect(80, 22, 44, 22));
    RadioButton38 = ui::radioButton(GroupBox28, "RadioButton38", QStringLiteral("Y"), QRect(126, 22, 44, 22));
    RadioButton39 = ui::radioButton(GroupBox28, "RadioButton39", QStringLiteral("Z"), QRect(172, 22, 44, 22));
    // Y is the axis checked at start.
    RadioButton38->setChecked(true);
    connect(RadioButton40, &TRadioButton::Click, this, &TFrameHydrogenAtom::RadioButton40Click);

    // The pad reports presses and moves back to this frame, which keeps the last position and
    // turns the layout.
    Panel2 = rotationpad::make(
        Panel3, "Panel2", QRect(8, 622, kColumnWidth - 16, 96), "Label37", &Label37,
        [this](double x, double y) { Panel2MouseDown(x, y); },
        [this](double x, double y, bool leftButton) { Panel2MouseMove(x, y, leftButton); });
}

void TFrameHydrogenAtom::buildConstants() {
    Panel6 = ui::groupBox(Panel3, "Panel6", QStringLiteral("Used constants for the Hydrogen atom"),
                          QRect(8, 280, kColumnWidth - 16, 272));
    QWidget* c = Panel6;
    int y = 20;
    // Thirteen 19-pixel rows from y = 20 end at 267, inside the 272-pixel group.
    auto row = [&](QLabel*& label, const char* labelName, const QString& text, QLineEdit*& edit, const char* editName) {
        label = ui::label(c, labelName, text, QRect(4, y + 1, 136, 18));
        label->setFont(ui::designFont(10));
        edit = ui::readOut(c, editName, QRect(140, y, 80, 19), ui::colors::darkMagenta);
        edit->setFont(ui::designFont(10));
        y += 19;
    };
    row(Label49, "Label49", QStringLiteral("Mass proton - kg :"), Edit49, "Edit49");
    row(Label40, "Label40", QStringLiteral("Mass neutron - kg  :"), Edit41, "Edit41");
    row(Label42, "Label42", QStringLiteral("Mass electron - kg :"), Edit42, "Edit42");
    row(Label25, "Label25", QStringLiteral("e, charge proton - C  :"), Edit1, "Edit1");
    row(Label33, "Label33", QStringLiteral("-e, charge electron - C :"), Edit2, "Edit2");
    row(Label43, "Label43", QStringLiteral("h, Planck const. - J.s : "), Edit51, "Edit51");
    row(Label45, "Label45", QStringLiteral("h, Planck cons. - eV.s :"), Edit50, "Edit50");
    row(Label44, "Label44", QString(), Edit52, "Edit52");
    row(Label41, "Label41", QString(), Edit53, "Edit53");
    row(Label1, "Label1", QString(), Edit16, "Edit16");
    row(Label14, "Label14", QString(), Edit7, "Edit7");
    row(Label28, "Label28", QString(), Edit26, "Edit26");
    row(Label4, "Label4", QString(), Edit3, "Edit3");
    // Starts hidden; SpeedButton9Click and SpeedButton2Click show it and Chart2 in turn, never
    // together.
    Panel6->hide();
}

// setConstants comes first, because it sets BohrRadius and GroundStateEnergy for the first plot.
// Button2Click at the end plots the opening cloud.
void TFrameHydrogenAtom::InitializeFrame() {
    setConstants();
    writeSymbolCaptions();

    Spin = 0.5;
    SpinProjection = -0.5;
    Edit5->setText(QStringLiteral("3"));
    Edit4->setText(QStringLiteral("2"));
    Edit6->setText(QStringLiteral("0"));
    Text3D1->setText(QStringLiteral("Probability cloud"));
    Text3D2->setText(QStringLiteral("X (in a\u2080)"));
    // The cursor service: the frame keeps the application's cursor; the run
    // shows the hourglass over it and restores it however it ends.
    Button2Click();
}

void TFrameHydrogenAtom::setConstants() {
    using namespace hydrogen;
    Hbar = kHbar;
    Edit49->setText(num::exponent(1.67262192369e-27, 5, 2));
    Edit41->setText(num::exponent(1.67492749804e-27, 5, 2));
    Edit42->setText(num::exponent(9.1093837015e-31, 5, 2));
    Edit1->setText(num::exponent(1.602176634e-19, 5, 2));
    Edit2->setText(num::exponent(-1.602176634e-19, 5, 2));
    Edit51->setText(num::exponent(6.62607015e-34, 5, 2));
    Edit50->setText(num::exponent(4.1357e-15, 5, 2));
    Edit52->setText(num::exponent(Hbar, 5, 2));
    Edit53->setText(num::exponent(6.582170981451516e-16, 5, 2));
    Label44->setText(QStringLiteral("\u210F = h/2\u03C0 - J.s :"));
    Label41->setText(QStringLiteral("\u210F = h/2\u03C0 - eV.s :"));

    // BohrRadius is set before GroundStateEnergy, which takes it as its input.
    BohrRadius = bohrRadius();
    Edit16->setText(num::exponent(BohrRadius, 5, 2));
    Label1->setText(QStringLiteral("a\u2080 Bohr radius :"));
    GroundStateEnergy = groundStateEnergy(BohrRadius);
    Edit7->setText(num::fixed(GroundStateEnergy, 5, 2));
    Label14->setText(QStringLiteral("E\u2080 groundstate - eV"));
    Edit26->setText(num::exponent(9.3e-24, 3, 2));
    Label28->setText(QStringLiteral("\u03BCB Bohr magneton - J/T :"));
    Edit3->setText(num::exponent(8.8541878128e-12, 5, 2));
    Label4->setText(QStringLiteral("\u03B5\u2080 el. field const.  - F/m :"));
}

void TFrameHydrogenAtom::writeSymbolCaptions() {
    Label24->setText(QStringLiteral("a\u2080  ,  r ="));
    Label26->setText(QStringLiteral("a\u2080 )"));
    Label8->setText(QStringLiteral("m\u2097 , magnetic :"));
    Label34->setText(QStringLiteral("m\u209B , magnetic spin :"));
    Edit30->setText(QStringLiteral("\u00BD"));
    RadioButton14->setText(QStringLiteral("+\u00BD = Up"));
    RadioButton15->setText(QStringLiteral("-\u00BD = Down"));

    Label19->setText(QStringLiteral("# hits in [0, 0.01] a\u2080 :"));
    Label20->setText(QStringLiteral("# hits in (0.01, 0.1] a\u2080 :"));
    Label21->setText(QStringLiteral("# hits in [0.1, 0.5] a\u2080 :"));
    Label6->setText(QStringLiteral("# hits in [0.5, 1] a\u2080 :"));
    Label27->setText(QStringLiteral("# hits > a\u2080 :"));

    const struct {
        QLabel* label;
        const char* text;
        const char* hint;
    } hints[] = {
        {Label9, nullptr, "Energy Eigenvalue"},
        {Label16, "L  :", "Magnitude of the Orbital Angular Momentum"},
        {Label17, "Lz  :", "z-component of Angular Momentum"},
        {Label18, "\u03B8 :", "Polar angle in \u00B0"},
        {Label29, "\u03BC :", "Magnitude of the Magnetic Dipole Moment"},
        {Label30, "\u03BCz :", "z-component Magnitude of the Magnetic Dipole Moment"},
        {Label35, " S : ", "Spin Angular Momentum"},
        {Label12, " Sz  :", "z-component of Spin Angular Momentum"},
        {Label13, "\u03BC\u209B :", "Intrinsic Magnetic Dipole Moment"},
        {Label22, "\u03BC\u209Bz :", "z-projection of the Intrinsic Magnetic Moment"},
    };
    for (const auto& h : hints) {
        if (h.text) h.label->setText(QString::fromUtf8(h.text));
        h.label->setToolTip(QString::fromUtf8(h.hint));
    }
    RadioButton16->setText(QStringLiteral("Probability density function (r,\u03B8)"));
}

// When PlotHydrogenAtom leaves no run going, endRun re-enables the button at once; otherwise the
// button stays disabled here.
void TFrameHydrogenAtom::Button2Click() {
    disablePlotButton();
    PlotHydrogenAtom();
    if (!isRunning()) endRun();
}

void TFrameHydrogenAtom::disablePlotButton() {
    // Disabled with the focus, the button would hand it to the next field
    // in the tab order, "r =", its text selected: a stray key would change
    // the interval. The frame holds it meanwhile, where no key changes a
    // value.
    if (window()->focusWidget() == Button2) {
        setFocus(Qt::OtherFocusReason);
        // Set only when the button had the focus, so endRun returns the focus just in that case.
        m_focusParked = true;
    }
    Button2->setEnabled(false);
}

void TFrameHydrogenAtom::endRun() {
    m_hourglass.reset();
    Button2->setEnabled(true);
    // The flag clears whether or not the focus comes back. The focus returns only if the frame
    // still holds it, so a field the user chose in the meantime keeps it.
    if (std::exchange(m_focusParked, false) && window()->focusWidget() == this) Button2->setFocus(Qt::OtherFocusReason);
}

// Only the caption changes; the chosen representation is read when the plot runs.
void TFrameHydrogenAtom::RadioButton13Click() { Button2->setText(QStringLiteral("Plot probabilty cloud")); }

void TFrameHydrogenAtom::RadioButton16Click() { Button2->setText(QStringLiteral("Plot probabilty density")); }

// Resets the turn to the default, then lays out the scene texts again for the new view.
void TFrameHydrogenAtom::RadioButton40Click() {
    Layout3D1->setRotationAngle(kDefaultRotation);
    layOutSceneTexts();
}

void TFrameHydrogenAtom::Panel2MouseDown(double x, double y) {
    LastX = x;
    LastY = y;
}

void TFrameHydrogenAtom::Panel2MouseMove(double x, double y, bool leftButton) {
    // Only drags with the left button turn the layout; other moves also leave LastX and LastY as
    // they were.
    if (!leftButton) return;
    rotationpad::drag(Layout3D1, RadioButton40, RadioButton37, RadioButton38, RadioButton39, kDefaultRotation,
                      x - LastX, y - LastY);
    LastX = x;
    LastY = y;
    // Ticks that crowd in the turned view make way, and come back: once
    // after the moves that came together (a drag sends about two a frame).
    if (std::exchange(m_layOutQueued, true)) return;
    QMetaObject::invokeMethod(
        this,
        [this] {
            // Cleared before the layout runs, so a move arriving meanwhile queues a new pass
            // instead of being lost.
            m_layOutQueued = false;
            layOutSceneTexts();
        },
        Qt::QueuedConnection);
}

// The constants panel and Chart2 share one place: hiding the constants shows the chart, and
// showing them hides it.
void TFrameHydrogenAtom::SpeedButton9Click() {
    const bool constantsShown = !Panel6->isHidden();
    Panel6->setVisible(!constantsShown);
    Chart2->setVisible(constantsShown);
}

// The mirror of SpeedButton9Click: the chart takes the place of the constants and gives it back.
void TFrameHydrogenAtom::SpeedButton2Click() {
    const bool chartShown = !Chart2->isHidden();
    Chart2->setVisible(!chartShown);
    Panel6->setVisible(chartShown);
}

// The scene's width depends on whether Panel7 shows, so the frame lays itself out again after the
// toggle.
void TFrameHydrogenAtom::SpeedButton3Click() {
    Panel7->setVisible(Panel7->isHidden());
    FrameResized();
}

// The pad and the axis group follow one state, the pad's own, and so always show or hide together.
void TFrameHydrogenAtom::SpeedButton12Click() {
    const bool shown = !Panel2->isHidden();
    Panel2->setVisible(!shown);
    GroupBox28->setVisible(!shown);
}

void TFrameHydrogenAtom::showEvent(QShowEvent* event) {
    SimulationFrame::showEvent(event);
    // Lays out the texts once the frame is shown, after the base class has handled the event.
    layOutSceneTexts();
}

void TFrameHydrogenAtom::hideEvent(QHideEvent* event) {
    SimulationFrame::hideEvent(event);
    // Acts only on hides the program makes itself, not spontaneous ones from the window system,
    // and only while a surface exists. It stops the step, drops the surface and ends the run.
    if (!m_surface || event->spontaneous()) return;
    m_surfaceStep->stop();
    m_surface.reset();
    endRun();
}

void TFrameHydrogenAtom::FrameResized() {
    // The toolbar takes the bottom strip and the columns fill the height above it, clamped at 0.
    // Panel4 goes on the left, Panel3 on the right and Panel7 just left of Panel3. At W = 1232 the
    // scene gets 1232 − 480 − 240 = 512 pixels with Panel7 shown and 752 with it hidden.
    const int W = width(), H = height();
    const int toolBarY = H - ui::kToolBarHeight;
    const int columnHeight = std::max(0, toolBarY);
    ToolBar4->setGeometry(0, toolBarY, W, ui::kToolBarHeight);
    Panel4->setGeometry(0, toolBarY - columnHeight, kColumnWidth, columnHeight);
    Panel3->setGeometry(W - kColumnWidth, Panel4->y(), kColumnWidth, columnHeight);
    Panel7->setGeometry(W - kColumnWidth - kColumnWidth, Panel4->y(), kColumnWidth, columnHeight);
    Chart1->setGeometry(Panel7->rect());
    const int panel7Width = Panel7->isHidden() ? 0 : kColumnWidth;
    Panel1->setGeometry(kColumnWidth, Panel4->y(), std::max(0, W - 2 * kColumnWidth - panel7Width), columnHeight);
    Viewport3D1->setGeometry(Panel1->rect());
    // The camera distance and the text layout both depend on the new viewport size, so they follow
    // the geometry.
    placeCamera();
    layOutSceneTexts();
}
