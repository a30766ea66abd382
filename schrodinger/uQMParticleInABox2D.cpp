/*
 * Builds the two-dimensional particle-in-a-box screen, a settings column, a 3-D scene and a
 * read-out column, and plots the chosen surface from the edits. A plot reads and checks every
 * input once through readPlotInputs, then arrangeScene places the grids, names and camera for the
 * kind, and showSurface copies the inputs into the module values, rebuilds the mesh and writes the
 * read-outs. buildSurface reads Nx and Nz from those module values, so they must be set before it
 * runs. Every turn, reset and resize ends in layOutTexts, so the names follow the view.
 */
#include "schrodinger/uQMParticleInABox2D.h"

#include "common/Controls.h"
#include "common/FloatingPanels.h"
#include "common/Messages.h"
#include "common/Numbers.h"
#include "common/RotationPad.h"
#include "common/Widgets.h"
#include "schrodinger/uQMParticleInABox2DModel.h"

#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// Module values: they outlive the frame and are set again by the next plot.
double g_mass = 9.1093837015e-31; // kg
double g_length = 1.0e-10;        // m
// The quantum numbers of the last accepted plot; buildSurface reads them, so showSurface sets them
// before any mesh is built.
long long g_nx = 2, g_nz = 2;
box2d::Readouts g_readouts;
// Panel2MouseDown sets these and Panel2MouseMove turns the scene by the difference from them, then
// moves them on to the new point.
double g_lastX = 0.0, g_lastY = 0.0; // last mouse position on the rotation pad

constexpr double kElectronMass = 9.1093837015e-31; // kg
constexpr int kLeftWidth = 193;
constexpr int kRightWidth = 180;
// The turn that RadioButton40Click restores, and the reference that rotationpad::drag is given.
const scene3d::Vec3 kDefaultRotation{0, 8, 0};
constexpr double kGridFrequency = 100.0; // scene units between grid lines

const QColor kCoral(0xFF, 0x7F, 0x50);
// The scene's texts: how tall they stand on the screen (the height of a
// digit of their font), how far from the point they stand beside and from
// each other, and the dark plate behind each (its margin round the text and
// how much of what lies behind it it covers) [pixels].
constexpr double kLabelPixels = 16.0, kLabelGapPixels = 2.0, kLabelSpacingPixels = 4.5;
constexpr double kPlateMarginPixels = 1.5, kPlateOpacity = 0.75;

/// The colour ramp of the wave-function surface as a picture one pixel wide.
/// One picture for every opening: the 3-D engine keeps the texture made of
/// a picture it has seen, so a new picture each time would add one each time.
const QImage& rampImage() {
    // Built once on first call, kRampRows (159) pixels tall, pixel row r holding colourRamp()[r].
    static const QImage img = [] {
        QImage ramp(1, box2d::kRampRows, QImage::Format_ARGB32);
        for (int row = 0; row < box2d::kRampRows; ++row)
            ramp.setPixel(0, row, box2d::colourRamp()[row]);
        return ramp;
    }();
    return img;
}

// A read-out text: the value through num::exponent(v, 5, 2) with the unit text appended, for
// example "   eV".
QString unit(double v, const char* unitText) { return num::exponent(v, 5, 2) + QString::fromUtf8(unitText); }

} // namespace

TFrameParticleInABox2D::TFrameParticleInABox2D(QWidget* owner)
    : SimulationFrame(owner, QStringLiteral("/wp-content/uploads/2026/04/QMParticleInABox2DEng.pdf")) {
    setObjectName(QStringLiteral("FrameParticleInABox2D"));
    ToolBar4 = ui::panel(this, "ToolBar4", QRect(0, 0, 100, ui::kToolBarHeight));
    buildSettings();
    buildScene();
    buildReadouts();
    // SpeedButton1 is not created here, so raising it puts it above the panels made just before.
    SpeedButton1->raise();
    // Fills the edits with their defaults and draws the first plot through Button7Click.
    InitializeFrame();
}

void TFrameParticleInABox2D::buildSettings() {
    Panel4 = ui::panel(this, "Panel4", QRect(0, 0, kLeftWidth, 600));
    GroupBox7 = ui::groupBox(Panel4, "GroupBox7", QStringLiteral("Settings"), QRect(6, 8, kLeftWidth - 12, 372));
    QWidget* g = GroupBox7;
    Label3 = ui::label(g, "Label3", QStringLiteral("Mass object (kg) :"), QRect(8, 26, 160, 20));
    Edit3 = ui::centredInputEdit(g, "Edit3", QRect(8, 48, 165, 26));
    Label5 = ui::label(g, "Label5", QStringLiteral("Square XZ plane"), QRect(8, 84, 160, 20));
    Label4 = ui::label(g, "Label4", QStringLiteral("L = Lx  = Lz (m) :"), QRect(8, 106, 160, 20));
    Edit4 = ui::centredInputEdit(g, "Edit4", QRect(8, 128, 165, 26));
    Label6 = ui::label(g, "Label6", QStringLiteral("Quantum numnbers Nx and Nz"), QRect(4, 166, 176, 20));
    Label7 = ui::label(g, "Label7", QStringLiteral("Nx :"), QRect(8, 192, 34, 20));
    Edit6 = ui::centredInputEdit(g, "Edit6", QRect(44, 189, 70, 26));
    Label8 = ui::label(g, "Label8", QStringLiteral("Nz :"), QRect(8, 224, 34, 20));
    Edit7 = ui::centredInputEdit(g, "Edit7", QRect(44, 221, 70, 26));
    RadioButton13 = ui::radioButton(g, "RadioButton13", QStringLiteral("Wave function Psi"), QRect(8, 258, 165, 22));
    RadioButton16 = ui::radioButton(g, "RadioButton16", QStringLiteral("Probability "), QRect(8, 282, 165, 22));
    RadioButton13->setChecked(true);
    Button7 = ui::button(g, "Button7", QStringLiteral("Plot Wave Function"), QRect(4, 314, kLeftWidth - 20, 44));
    // 16 pixels, or as large as lets the longer caption fit the button.
    QFont big = Button7->font();
    // The button is kLeftWidth − 20 = 173 pixels wide, so the caption may use 165. The first size
    // from 16 down that fits is kept; if none fits, the loop ends with 10 set.
    for (int px = 16; px >= 10; --px) {
        big.setPixelSize(px);
        // Measured against the longer of the two captions the radio buttons switch between, so
        // either caption fits the font chosen here.
        if (QFontMetrics(big).horizontalAdvance(QStringLiteral("Plot Probability Function")) <= Button7->width() - 8)
            break;
    }
    Button7->setFont(big);

    connect(Button7, &QPushButton::clicked, this, &TFrameParticleInABox2D::Button7Click);
    connect(RadioButton13, &TRadioButton::Click, this, &TFrameParticleInABox2D::RadioButton13Click);
    connect(RadioButton16, &TRadioButton::Click, this, &TFrameParticleInABox2D::RadioButton16Click);
}

void TFrameParticleInABox2D::buildScene() {
    Panel1 = ui::panel(this, "Panel1", QRect(kLeftWidth, 0, 400, 400));
    Viewport3D1 = new Viewport3D(Panel1);
    Viewport3D1->setObjectName(QStringLiteral("Viewport3D1"));
    Viewport3D1->setClearColor(Qt::black);

    ColorMaterialSource2 = MaterialSource::color(ui::colors::chartreuse, this);
    ColorMaterialSource2->setObjectName(QStringLiteral("ColorMaterialSource2"));
    TextureMaterialSource2 = MaterialSource::texture(rampImage(), this);
    TextureMaterialSource2->setObjectName(QStringLiteral("TextureMaterialSource2"));
    ColorMaterialSource1 = MaterialSource::color(kCoral, this);
    ColorMaterialSource1->setObjectName(QStringLiteral("ColorMaterialSource1"));

    Layout3D1 = new Layout3D(Viewport3D1->scene());
    Layout3D1->setObjectName(QStringLiteral("Layout3D1"));
    // The same 18 × 18 extent as each grid, the nearly zero depth matching the grids' flat boxes.
    Layout3D1->setSize(18, 18, 0.001);
    Layout3D1->setRotationAngle(kDefaultRotation);

    auto grid = [this](const char* name, scene3d::Vec3 angles) {
        auto* g = new Grid3D(Layout3D1);
        g->setObjectName(QString::fromLatin1(name));
        g->setSize(18, 18, 0.001);
        // A grid's frequency is the distance between its lines, counted
        // from its centre (as the plot grids read theirs): 100 units on an
        // 18-unit grid leave the centre lines, the scene's axes, and the edges.
        g->setLineSpacing(kGridFrequency);
        g->setMaterialSource(ColorMaterialSource2);
        g->setRotationAngle(angles);
        return g;
    };
    // One grid per coordinate plane, turned 90° about x or y from the XY grid; arrangeScene later
    // moves all three to one centre.
    GridXY = grid("GridXY", {0, 0, 0});
    GridXZ = grid("GridXZ", {90, 0, 0});
    GridYZ = grid("GridYZ", {0, 90, 0});

    Sphere1 = new Sphere3D(Layout3D1);
    Sphere1->setObjectName(QStringLiteral("Sphere1"));
    Sphere1->setSize(0.2, 0.2, 0.2);

    auto* plates = MaterialSource::color(Qt::black, this);
    // All labels share one black plate material, and their text uses the grids' chartreuse.
    auto text = [this, plates](const char* name, const QString& value, double digitPixels) {
        auto* t = new Text3D(Layout3D1);
        t->setObjectName(QString::fromLatin1(name));
        t->setSize(0, 0, 0.001);
        t->setText(value);
        t->setMaterialSource(ColorMaterialSource2);
        // Readable over the surface, and the same size on the screen at
        // every turn of the scene, facing the viewer.
        scene3d::makeLabel(t, digitPixels, plates, kPlateOpacity, kPlateMarginPixels);
        return t;
    };
    Text3D1 = text("Text3D1", QStringLiteral("X"), kLabelPixels);
    Text3D2 = text("Text3D2", QString(), kLabelPixels);
    // The "Z" label stands 18 pixels tall, 9/8 of the other two.
    Text3D3 = text("Text3D3", QStringLiteral("Z"), kLabelPixels * 9.0 / 8.0);

    Mesh1 = new Mesh3D(Layout3D1);
    Mesh1->setObjectName(QStringLiteral("Mesh1"));
    // Centre (9, 8, 0) and an 18 × 9 × 18 box: buildSurface maps the data box of the kind onto
    // this box.
    Mesh1->setPosition(9, 8, 0);
    Mesh1->setSize(18, 9, 18);
    Mesh1->setOpacity(0.4);
    Mesh1->setTwoSided(true);

    Ellipse3D1 = new Ellipse3D(Layout3D1);
    Ellipse3D1->setObjectName(QStringLiteral("Ellipse3D1"));
}

void TFrameParticleInABox2D::buildReadouts() {
    Panel3 = ui::panel(this, "Panel3", QRect(0, 0, kRightWidth, 600));
    GroupBox8 = ui::groupBox(Panel3, "GroupBox8", QStringLiteral("Calculated values"), QRect(6, 8, 168, 336));
    QWidget* g = GroupBox8;
    const int w = 152;
    Label1 = ui::label(g, "Label1", QString(), QRect(8, 24, w, 20));
    Edit48 = ui::centredReadOut(g, "Edit48", QRect(8, 44, w, 24), ui::colors::darkMagenta);
    Edit43 = ui::centredReadOut(g, "Edit43", QRect(8, 70, w, 24), ui::colors::darkMagenta);
    Edit2 = ui::centredReadOut(g, "Edit2", QRect(8, 96, w, 24), ui::colors::darkMagenta);
    Label34 = ui::label(g, "Label34", QString(), QRect(8, 128, w, 20));
    Edit13 = ui::centredReadOut(g, "Edit13", QRect(8, 148, w, 24), ui::colors::darkMagenta);
    Edit14 = ui::centredReadOut(g, "Edit14", QRect(8, 174, w, 24), ui::colors::darkMagenta);
    Edit1 = ui::centredReadOut(g, "Edit1", QRect(8, 200, w, 24), ui::colors::darkMagenta);
    Label35 = ui::label(g, "Label35", QStringLiteral("Velocity"), QRect(8, 232, w, 20));
    Edit15 = ui::centredReadOut(g, "Edit15", QRect(8, 252, w, 24), ui::colors::darkMagenta);
    Label36 = ui::label(g, "Label36", QStringLiteral("Amplitude (m) : "), QRect(8, 282, w, 20));
    Edit8 = ui::centredReadOut(g, "Edit8", QRect(8, 302, w, 24), ui::colors::darkMagenta);

    GroupBox28 = ui::groupBox(Panel3, "GroupBox28", QStringLiteral("Rotation axis"), QRect(6, 352, 168, 74));
    RadioButton40 = ui::radioButton(GroupBox28, "RadioButton40", QStringLiteral("Default"), QRect(8, 22, 76, 22));
    RadioButton37 = ui::radioButton(GroupBox28, "RadioButton37", QStringLiteral("X"), QRect(90, 22, 70, 22));
    RadioButton38 = ui::radioButton(GroupBox28, "RadioButton38", QStringLiteral("Y"), QRect(8, 46, 76, 22));
    RadioButton39 = ui::radioButton(GroupBox28, "RadioButton39", QStringLiteral("Z"), QRect(90, 46, 70, 22));
    RadioButton38->setChecked(true);
    connect(RadioButton40, &TRadioButton::Click, this, &TFrameParticleInABox2D::RadioButton40Click);

    Panel2 = rotationpad::make(
        Panel3, "Panel2", QRect(6, 434, 168, 120), "Label37", &Label37,
        [this](double x, double y) { Panel2MouseDown(x, y); },
        [this](double x, double y, bool leftButton) { Panel2MouseMove(x, y, leftButton); });
}

// Default inputs are an electron in a 1e-10 m box in the state (2, 2). The final Button7Click
// plots them at once.
void TFrameParticleInABox2D::InitializeFrame() {
    Label1->setText(QStringLiteral("E\u2081\u2081 , = ground state"));
    Edit3->setText(num::exponent(kElectronMass, 3, 2));
    Edit4->setText(QStringLiteral("1.0e-10"));
    Edit6->setText(QStringLiteral("2"));
    Edit7->setText(QStringLiteral("2"));
    Button7Click();
}

// Nx and Nz are checked first, so a bad quantum number is reported before the mass or length is
// read. Each failure returns nullopt at once and the later fields stay unread.
std::optional<TFrameParticleInABox2D::PlotInputs> TFrameParticleInABox2D::readPlotInputs() {
    const box2d::QuantumNumbers q =
        box2d::checkQuantumNumbers(Edit6->text().toStdString(), Edit7->text().toStdString());
    switch (q.check) {
    case box2d::QuantumCheck::NxOutOfRange:
        Messages::showMessage(QStringLiteral("Invalid value! Nx must be a valid integer between 0 and 20. "));
        return std::nullopt;
    case box2d::QuantumCheck::NzOutOfRange:
        Messages::showMessage(QStringLiteral("Invalid value! Nz must be a valid integer between 0 and 20. "));
        return std::nullopt;
    case box2d::QuantumCheck::NotInteger:
        Messages::showMessage(QStringLiteral("Invalid value! Nx and Nz must be a valid integer between 0 and 20."));
        return std::nullopt;
    case box2d::QuantumCheck::Ok:
        break;
    }
    // num::readFloat returns an empty optional for a refused field, and then no PlotInputs is
    // made.
    const auto mass = num::readFloat(Edit3);
    if (!mass) return std::nullopt;
    const auto length = num::readFloat(Edit4);
    if (!length) return std::nullopt;
    return PlotInputs{*mass, *length, q.nx, q.nz};
}

void TFrameParticleInABox2D::Button7Click() {
    // Every input is read and checked before anything on screen changes.
    const std::optional<PlotInputs> inputs = readPlotInputs();
    if (!inputs) return;
    // The wave function radio button decides the kind; the other button gives the probability.
    const auto kind = RadioButton13->isChecked() ? box2d::SurfaceKind::WaveFunction : box2d::SurfaceKind::Probability;
    const bool wave = kind == box2d::SurfaceKind::WaveFunction;
    // The function's name is set before arrangeScene lays the texts out, so the layout uses the
    // new text.
    Text3D2->setText(wave ? QStringLiteral("Y = \u0471(x,z)") : QStringLiteral("Y = |\u0471(x,z)|\u00B2"));
    Mesh1->setMaterialSource(wave ? TextureMaterialSource2 : ColorMaterialSource1);
    // Arranging comes first, so the grids and camera match the kind by the time the new surface is
    // shown.
    arrangeScene(kind);
    showSurface(kind, *inputs);
}

void TFrameParticleInABox2D::arrangeScene(box2d::SurfaceKind kind) {
    const box2d::SceneArrangement a = box2d::sceneArrangement(kind);
    // The three grids and the centre sphere share one centre, a.grids, which depends on the kind.
    for (Object3D* o : {static_cast<Object3D*>(GridXY), static_cast<Object3D*>(GridXZ), static_cast<Object3D*>(GridYZ),
                        static_cast<Object3D*>(Sphere1)})
        o->setPosition(a.grids);
    auto name = [](Text3D* t, const box2d::TextAnchor& at) {
        scene3d::AnchoredText a = scene3d::besideOnScreen(t, at.point, at.alongX, at.alongY);
        // keepInView is set on each name, so layOutTexts keeps it on screen.
        a.keepInView = true;
        return a;
    };
    // The order here is the order layOutTexts receives the names in.
    m_texts = {name(Text3D1, a.xLabel), name(Text3D2, a.functionName), name(Text3D3, a.zLabel)};

    // The scene turns about the grids' common centre, and the camera looks
    // at it from in front and above, so the surface shows as a surface and
    // the vertical axis stays upright.
    Layout3D1->setPivot(a.grids);
    // 22° is about 0.384 rad; 34 units is close to twice the grids' 18-unit side.
    const double elevation = 22.0 * std::numbers::pi / 180.0, distance = 34.0;
    Viewport3D1->setCamera(scene3d::cameraAt(a.grids, {0, -std::sin(elevation), -std::cos(elevation)}, distance, 45.0));
    // The camera has just moved, so the names are placed again for the new view.
    layOutTexts();
}

void TFrameParticleInABox2D::layOutTexts() {
    scene3d::TextLayoutRules rules;
    rules.gapPixels = kLabelGapPixels;
    rules.spacingPixels = kLabelSpacingPixels;
    // Gap and spacing go to the layout in pixels, so the names keep their distance whatever the
    // zoom or turn.
    scene3d::layOutTexts(*Viewport3D1, m_texts, rules);
}

void TFrameParticleInABox2D::showSurface(box2d::SurfaceKind kind, const PlotInputs& inputs) {
    const bool waveFunction = kind == box2d::SurfaceKind::WaveFunction;
    // Stored before computeReadouts and the mesh build, because buildSurface takes Nx and Nz from
    // g_nx and g_nz and not from inputs.
    g_mass = inputs.mass;
    g_length = inputs.length;
    g_nx = inputs.nx;
    g_nz = inputs.nz;
    // For example Nx = Nz = 2 gives Nx² + Nz² = 8 and an energy of 8·E₁₁/2 = 4·E₁₁.
    g_readouts = box2d::computeReadouts(kind, g_mass, g_length, g_nx, g_nz);

    Edit8->setText(num::exponent(g_readouts.amplitude, 5, 2));

    // The mesh stays hidden while its data is replaced and is shown again after the new vertices
    // and indices are set.
    Mesh1->setVisible(false);
    if (waveFunction)
        BuildWaveFunctionMesh();
    else
        BuildProbabilityMesh();
    Mesh1->setVisible(true);

    Edit48->setText(unit(g_readouts.groundJoule, "   Joule"));
    Edit43->setText(unit(g_readouts.groundMeV, "   MeV"));
    Edit2->setText(unit(g_readouts.groundEV, "   eV"));
    // For the default state this reads "E : Nx = 2 and Nz = 2"; the probability plot uses its own
    // wording around the same numbers.
    Label34->setText(waveFunction ? QStringLiteral("E : Nx = %1 and Nz = %2").arg(g_nx).arg(g_nz)
                                  : QStringLiteral("E met Nx = %1 en Nz = %2").arg(g_nx).arg(g_nz));
    // The state's energy in three units and its speed come from the same Readouts as the ground
    // state above.
    Edit13->setText(unit(g_readouts.energyJoule, "   Joule"));
    Edit14->setText(unit(g_readouts.energyMeV, "   MeV"));
    Edit1->setText(unit(g_readouts.energyEV, "   eV"));
    Edit15->setText(unit(g_readouts.speed, "   m/s"));
}

void TFrameParticleInABox2D::ShowWaveFunction2D() {
    // Unlike Button7Click, this rebuilds only the surface and read-outs: the name, material and
    // arrangement stay as they were.
    if (const std::optional<PlotInputs> inputs = readPlotInputs())
        showSurface(box2d::SurfaceKind::WaveFunction, *inputs);
}

void TFrameParticleInABox2D::ShowProbability2D() {
    if (const std::optional<PlotInputs> inputs = readPlotInputs())
        showSurface(box2d::SurfaceKind::Probability, *inputs);
}

void TFrameParticleInABox2D::buildSurface(box2d::SurfaceKind kind) {
    // The mesh's storage is kept between plots: a plot refills it in place.
    box2d::buildSurfaceMesh(kind, g_nx, g_nz, m_surface);
    // The data box is fixed per kind, so the surface's scale does not change between states.
    Mesh1->setDataBox(box2d::dataBoxMin(kind), box2d::dataBoxMax(kind));
    Mesh1->setData(m_surface.vertices, m_surface.indices);
}

void TFrameParticleInABox2D::BuildWaveFunctionMesh() { buildSurface(box2d::SurfaceKind::WaveFunction); }

void TFrameParticleInABox2D::BuildProbabilityMesh() { buildSurface(box2d::SurfaceKind::Probability); }

void TFrameParticleInABox2D::RadioButton13Click() {
    if (!RadioButton13->isChecked()) Button7->setText(QStringLiteral("Plot Wave Function"));
}

void TFrameParticleInABox2D::RadioButton16Click() {
    if (!RadioButton16->isChecked()) Button7->setText(QStringLiteral("Plot Probability Function"));
}

void TFrameParticleInABox2D::RadioButton40Click() {
    // The scene's turn is reset, so the names' screen positions change and are laid out again.
    Layout3D1->setRotationAngle(kDefaultRotation);
    layOutTexts();
}

void TFrameParticleInABox2D::Panel2MouseDown(double x, double y) {
    g_lastX = x;
    g_lastY = y;
}

void TFrameParticleInABox2D::Panel2MouseMove(double x, double y, bool leftButton) {
    // Moves without the left button are ignored and leave g_lastX and g_lastY unchanged.
    if (!leftButton) return;
    // The drag is the step since the last recorded point; rotationpad::drag receives the four axis
    // buttons and the default turn along with it.
    rotationpad::drag(Layout3D1, RadioButton40, RadioButton37, RadioButton38, RadioButton39, kDefaultRotation,
                      x - g_lastX, y - g_lastY);
    // The new point becomes the start of the next step, so a long drag turns by the sum of its
    // steps.
    g_lastX = x;
    g_lastY = y;
    layOutTexts();
}

void TFrameParticleInABox2D::FrameResized() {
    // The toolbar fills the bottom ui::kToolBarHeight pixels, and everything else shares the
    // height above it.
    const int toolBarY = height() - ui::kToolBarHeight;
    ToolBar4->setGeometry(0, toolBarY, width(), ui::kToolBarHeight);
    // The height is clamped at 0, so a frame shorter than the toolbar gives the columns no height.
    Panel4->setGeometry(0, 0, kLeftWidth, std::max(0, toolBarY));
    // The top lands at 0 while toolBarY ≥ 0. Below that the height is 0 and the panel sits at
    // toolBarY.
    Panel4->move(0, toolBarY - Panel4->height());
    // The read-out column takes the rightmost kRightWidth pixels, at the same top and height as
    // the settings column.
    Panel3->setGeometry(width() - kRightWidth, Panel4->y(), kRightWidth, Panel4->height());
    // The scene takes the width between the two columns, clamped at 0 when the frame is narrower
    // than both.
    Panel1->setGeometry(kLeftWidth, Panel4->y(), std::max(0, width() - kLeftWidth - kRightWidth), Panel4->height());
    Viewport3D1->setGeometry(Panel1->rect());
    // The viewport's size changed, so the names are placed again for the new projection.
    layOutTexts();
}
