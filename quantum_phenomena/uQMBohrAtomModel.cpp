/*
 * Shows Bohr's hydrogen atom on a Qt frame: the constructor builds the widgets and a 1 ms timer,
 * then InitializeFrame fills the label texts and constants and selects orbit 5. Choosing an orbit
 * runs selectOrbit → ShowTransitionTable → ComputeOrbitQuantities → resetAnimation → layoutScene,
 * which refills the read-outs and restarts the electron on an empty plot. Each timer tick or
 * single step advances m_animation and paints only the dots of that step onto PlotGrid1, so the
 * trail builds up on the grid itself. The working values sit at file scope rather than in the
 * frame, and InitializeFrame sets them again. Resizes restart the electron through
 * relayoutDrawing; panel toggles go through rescaleDrawing, which keeps the electron where it is
 * and redraws its trail.
 */
#include "quantum_phenomena/uQMBohrAtomModel.h"

#include "common/CircleShape.h"
#include "common/Messages.h"
#include "common/Numbers.h"
#include "common/PhysicalConstants.h"
#include "common/PlotGrid.h"
#include "common/Widgets.h"
#include "quantum_phenomena/uQMBohrAtomModelModel.h"
#include "quantum_phenomena/uQMBohrAtomModelPrivate.h"

#include <cmath>
#include <vector>

using bohr_screen::kAbsorb;
using bohr_screen::kEmit;
using bohr_screen::userOrbitLabel;

namespace {

// Working values of the simulation; they outlive a frame and are set again
// by InitializeFrame.
bohr::Constants Constants;
// layoutScene and plotMapping divide by this, so InitializeFrame sets it from Constants before the
// first layoutScene runs.
double ModelScale = 0;             // m drawn over half the plot's width
double TimeStep = bohr::kTimeStep; // s per step
int StepsPerTick = 1;
// The slot equal to bohr::kOrbitSlots stands for the user orbit; the other slots are also the
// orbit number itself.
int OrbitSlot = 5; // 1 … 6, or 7 for the user orbit
int UserOrbitNumber = bohr::kDefaultUserOrbit;
// The orbit number n actually computed and shown: the slot for slots 1 to 6, UserOrbitNumber for
// the user slot.
int CurrentOrbitNumber = 5;
bohr::OrbitQuantities Orbit;
bohr::TransitionTable Table;
// Read again before each layout, because the plot's size changes with the frame and with the
// panels.
double PlotHalfWidth = 0, PlotHalfHeight = 0; // pixels, taken at every reset and resize

const QString kExplanation = QStringLiteral("/wp-content/uploads/2026/04/QMBohrAtomModelEng.pdf");
const QString kInvalidOrbit = QStringLiteral(
    "Invalid value for the orbit number. This must be an integer > 6. Because the first 6 orbits are fixed. Maximum "
    "value must be < 40.000, because of integer overflow");
const QString kDeBroglieTitle = QStringLiteral("Electron - De Broglie wavelength n = ");
const QColor kTrailColor(0x00, 0x00, 0xFF);

} // namespace

TFrameBohrAtomModel::TFrameBohrAtomModel(QWidget* owner) : SimulationFrame(owner, kExplanation) {
    setObjectName(QStringLiteral("FrameBohrAtomModel"));
    resize(1278, 870);
    // The widgets must exist before the timer's connection, FrameResized and InitializeFrame touch
    // them.
    buildToolBar();
    buildOrbitPanel();
    buildTransitionTable();
    buildPlot();
    buildDeBrogliePanel();
    buildConstantsPanel();
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    // Each timeout runs one AdvanceElectron, i.e. StepsPerTick animation steps.
    Timer1->setInterval(1);
    Timer1->setTimerType(Qt::PreciseTimer);
    connect(Timer1, &QTimer::timeout, this, &TFrameBohrAtomModel::Timer1Timer);
    SpeedButton1->raise();
    // m_initialized is still false here, so this call only places the panels; InitializeFrame then
    // reads the plot size from that layout.
    FrameResized();
    InitializeFrame();
}

TFrameBohrAtomModel::~TFrameBohrAtomModel() = default;

const bohr::ElectronAnimation& TFrameBohrAtomModel::animation() const { return m_animation; }
int TFrameBohrAtomModel::orbitSlot() const { return OrbitSlot; }
int TFrameBohrAtomModel::currentOrbitNumber() const { return CurrentOrbitNumber; }
int TFrameBohrAtomModel::userOrbitNumber() const { return UserOrbitNumber; }

void TFrameBohrAtomModel::writeLabelTexts() {
    const struct {
        QLabel* label;
        const char* text;
    } texts[] = {
        {Label35, "X-axis (in a\u2080)"},
        {Label36, "Y-axis (in a\u2080)"},
        {Label16, "100a\u2080"},
        {Label15, "36a\u2080"},
        {Label22, "-25a\u2080"},
        {Label6, "\u210F = h/2\u03C0   in J.s  :"},
        {Label28, "\u03B5\u2080 , elektric constant - Farad/m :"},
        {Label29, "a\u2080 , radius first Bohr orbit - m : "},
        {Label30, "E\u2080 , energy first Bohr orbit - J : "},
        {Label31, "E\u2080 , energy first Bohr orbit - eV : "},
        {Label33, "V\u2080 , velocity first Bohr orbit -m/s :"},
        {Label32, "R, Rydberg constant  - m\u207B\u00B9 :"},
        {Label39, "k, Coulomb\u00B4s  constant - Nm\u00B2/C\u00B2 :"},
        {Label70, "Scale of the model - 100a\u2080  (m) :"},
        {Label72, "R\u2099 radius orbit (m) :"},
        {Label71, "V\u2099 orbital velocity (m/s) :"},
        {Label43, "\u03B2 = V\u2099/c :"},
        {Label42, "\u03B3  , the Lorentzfactor :"},
        {Label19, "Momentum p\u1D63 =\u03B3mv (kg.m.s\u207B\u00B9) :"},
        {Label18, "Wavelength \u2C96 = h/p\u1D63 :"},
        {Label38, "Wavelength \u2C96 = 2\u03C0R\u2099/n :"},
        {Label46, "Rest energy E\u2080 = mc\u00B2 :"},
        {Label20, "Kinetic energy E\u1D63 \u2096 = (\u03B3 - 1)mc\u00B2 :"},
        {Label14, "Potential energy E\u209A = -k.e\u00B2/R\u2099 :"},
        {Label11, "Total energy E\u209C = E\u2080 + E\u1D63 \u2096 + E\u209A :"},
        {Label48, "Energy free electron Ef = h.f :"},
    };
    // Label texts are UTF-8 literals with escaped Greek letters and sub- and superscripts, hence
    // fromUtf8.
    for (const auto& t : texts)
        t.label->setText(QString::fromUtf8(t.text));
    // Only the axis captions are resized here, so that placeAxisLabels, called later in
    // InitializeFrame, works with their real sizes.
    for (QLabel* l : {Label35, Label36, Label16, Label15, Label22})
        l->adjustSize();
}

void TFrameBohrAtomModel::showUsedConstants() {
    // Constants must be refreshed before the table below reads its derived members (Bohr radius,
    // ground energy, first-orbit velocity).
    Constants = bohr::derivedConstants();
    const struct {
        QLineEdit* edit;
        double value;
    } constants[] = {
        {Edit4, bohr::kSpeedOfLight},  {Edit24, bohr::kPlanck},           {Edit5, bohr::kPlanckEV},
        {Edit1, bohr::kHbar},          {Edit2, bohr::kElementaryCharge},  {Edit3, -bohr::kElementaryCharge},
        {Edit6, bohr::kProtonMass},    {Edit7, bohr::kElectronMass},      {Edit8, bohr::kEpsilon0},
        {Edit9, Constants.bohrRadius}, {Edit10, Constants.groundEnergyJ}, {Edit13, Constants.firstOrbitVelocity},
        {Edit12, bohr::kRydberg},      {Edit25, bohr::kCoulomb},
    };
    for (const auto& c : constants)
        c.edit->setText(num::exponent(c.value, 5, 2));
    // The ground energy in eV is the one value shown in fixed notation; the others use exponent
    // notation.
    Edit11->setText(num::fixed(Constants.groundEnergyEV, 5, 2));
}

void TFrameBohrAtomModel::InitializeFrame() {
    writeLabelTexts();
    showUsedConstants();
    // Reads Constants, so it must follow showUsedConstants.
    ModelScale = Constants.modelScale;
    TimeStep = bohr::kTimeStep;
    StepsPerTick = 1;

    Circle1->resize(10, 10);
    CircleS1->resize(8, 8);
    PlotHalfWidth = PlotGrid1->width() / 2.0;
    PlotHalfHeight = PlotGrid1->height() / 2.0;

    // The user orbit returns to its default on every initialisation, along with the entry, its
    // caption and the de Broglie title.
    UserOrbitNumber = bohr::kDefaultUserOrbit;
    Edit29->setText(QString::number(UserOrbitNumber));
    Label68->setText(userOrbitLabel(UserOrbitNumber));
    Label21->setText(kDeBroglieTitle + QString::number(UserOrbitNumber));
    Edit65->setText(num::exponent(ModelScale, 5, 2));

    placeAxisLabels();
    m_initialized = true;
    // Selecting orbit 5 computes the table and orbit values and starts the electron; it needs
    // ModelScale and the plot size set above.
    SelectOrbit5();
}

// --- Orbit selection ----------------------------------------------------------

void TFrameBohrAtomModel::selectOrbit(int slot) {
    OrbitSlot = slot;
    // Example: slot 3 gives orbit 3, while the user slot gives whatever UserOrbitNumber holds.
    CurrentOrbitNumber = slot == bohr::kOrbitSlots ? UserOrbitNumber : slot;
    Edit32->setText(QString::number(CurrentOrbitNumber));
    Label21->setText(kDeBroglieTitle + QString::number(CurrentOrbitNumber));
    // The table comes first; ComputeOrbitQuantities ends in resetAnimation, which restarts the
    // electron for the new orbit.
    ShowTransitionTable(slot);
    ComputeOrbitQuantities();
}

void TFrameBohrAtomModel::SelectOrbit1() { selectOrbit(1); }
void TFrameBohrAtomModel::SelectOrbit2() { selectOrbit(2); }
void TFrameBohrAtomModel::SelectOrbit3() { selectOrbit(3); }
void TFrameBohrAtomModel::SelectOrbit4() { selectOrbit(4); }
void TFrameBohrAtomModel::SelectOrbit5() { selectOrbit(5); }
void TFrameBohrAtomModel::SelectOrbit6() { selectOrbit(6); }
void TFrameBohrAtomModel::SelectUserOrbit() { selectOrbit(bohr::kOrbitSlots); }

void TFrameBohrAtomModel::ShowTransitionTable(int slot) {
    const auto table = bohr::ShowTransitionTable(slot, UserOrbitNumber, Constants.groundEnergyEV);
    if (!table) return; // the slot and the user orbit are checked where they are set
    Table = *table;
    Label74->setText(QString::fromStdString(Table.seriesName));
    Label10->setText(QString::fromStdString(Table.seriesBand));
    // Wavelengths arrive in metres and are shown in nm, hence the factor 1e9.
    Edit72->setText(num::fixed(Table.longestWavelength * 1e9, 5, 2));
    Edit48->setText(num::fixed(Table.shortestWavelength * 1e9, 5, 2));
    Edit63->setText(num::fixed(Table.orbitEnergyEV, 7, 5) + QStringLiteral(" eV"));

    const struct {
        QLineEdit *current, *target, *energy, *wavelength;
        QPushButton* button;
    } rows[] = {
        {Edit49, Edit60, Edit68, Edit75, Button5},  {Edit50, Edit59, Edit67, Edit74, Button8},
        {Edit51, Edit58, Edit66, Edit73, Button9},  {Edit52, Edit53, Edit61, Edit69, Button10},
        {Edit54, Edit57, Edit64, Edit71, Button11}, {Edit56, Edit55, Edit62, Edit70, Button12},
    };
    // The screen has exactly six transition rows, so Table.rows is read at indices 0 to 5.
    for (int r = 0; r < 6; ++r) {
        const bohr::TransitionRow& t = Table.rows[r];
        rows[r].current->setText(QString::number(Table.currentOrbit));
        // Towards the user orbit the column shows the entry as it stands,
        // also a number typed but not yet confirmed.
        rows[r].target->setText(t.targetSlot == bohr::kOrbitSlots ? Edit29->text() : QString::number(t.targetOrbit));
        rows[r].energy->setText(num::fixed(t.energyEV, 5, 2));
        rows[r].wavelength->setText(num::fixed(t.wavelength * 1e9, 5, 2));
        // Each row's button says whether the jump to its target emits or absorbs a photon.
        rows[r].button->setText(t.emits ? kEmit : kAbsorb);
    }
}

void TFrameBohrAtomModel::ComputeOrbitQuantities() {
    const auto q = bohr::ComputeOrbitQuantities(CurrentOrbitNumber, Constants);
    if (!q) return; // the orbit number is checked where it is set
    Orbit = *q;
    // The model's energies are in joules; these constants turn them into eV and keV for display.
    constexpr double kJoulePerEV = si::elementaryCharge;
    constexpr double kJoulePerKeV = 1e3 * si::elementaryCharge;
    Edit46->setText(num::exponent(Orbit.radius, 5, 2));
    Edit47->setText(num::exponent(Orbit.velocity, 5, 2));
    Edit45->setText(num::exponent(Orbit.period, 5, 2));
    Edit21->setText(num::fixed(Orbit.beta, 9, 7));
    Edit14->setText(num::fixed(Orbit.gamma, 9, 7));
    Edit35->setText(num::exponent(Orbit.momentum, 5, 2));
    Edit20->setText(num::exponent(Orbit.wavelength * 1e9, 5, 2) + QStringLiteral(" nm"));
    Edit23->setText(num::exponent(Orbit.orbitPerN * 1e9, 5, 2) + QStringLiteral(" nm"));
    Edit19->setText(num::exponent(Orbit.frequency / 1e12, 5, 2) + QStringLiteral(" THz"));
    // Rest and total energies are near the electron's rest energy of about 511 keV, so they are
    // shown in keV; the kinetic and potential energies are much smaller, so they are shown in eV.
    Edit37->setText(num::fixed(Orbit.restEnergy / kJoulePerKeV, 8, 3) + QStringLiteral(" keV"));
    Edit18->setText(num::fixed(Orbit.kineticEnergy / kJoulePerEV, 8, 3) + QStringLiteral(" eV"));
    Edit17->setText(num::fixed(Orbit.potentialEnergy / kJoulePerEV, 8, 3) + QStringLiteral(" eV"));
    Edit16->setText(num::fixed(Orbit.totalEnergy / kJoulePerKeV, 8, 3) + QStringLiteral(" keV"));
    Edit39->setText(num::fixed(Orbit.photonEnergy / kJoulePerKeV, 8, 3) + QStringLiteral(" keV"));
    resetAnimation();
}

// --- Drawing and animation ----------------------------------------------------

void TFrameBohrAtomModel::resetAnimation() {
    // Elapsed time and angle read zero after a restart.
    Edit15->setText(num::exponent(0, 5, 2));
    PlotHalfWidth = PlotGrid1->width() / 2.0;
    PlotHalfHeight = PlotGrid1->height() / 2.0;
    // The user orbit is drawn on the fixed circle layoutScene gives the seventh orbit, so a large
    // n stays on the plot; the true radius and period still drive the motion.
    const double drawRadius =
        OrbitSlot == bohr::kOrbitSlots ? bohr::kUserOrbitDrawRadius * Constants.bohrRadius : Orbit.radius;
    m_animation.reset(Orbit.radius, Orbit.period, drawRadius, plotMapping());
    Edit42->setText(num::exponent(m_animation.x(), 5, 2));
    Edit33->setText(num::exponent(m_animation.y(), 5, 2));
    Edit34->setText(num::exponent(0, 5, 2));
    // The dots of the previous run belong to another orbit or scale.
    PlotGrid1->clear();
    const bohr::TrailPoint start = m_animation.electronPoint();
    CircleS1->centreOn(QPointF(start.x, start.y));
    layoutScene();
}

bohr::PlotMapping TFrameBohrAtomModel::plotMapping() const {
    // The mapping puts the origin at the plot's centre and lets PlotHalfWidth pixels stand for
    // ModelScale metres.
    return bohr::PlotMapping{PlotHalfWidth, PlotHalfHeight, PlotHalfWidth, ModelScale};
}

void TFrameBohrAtomModel::layoutScene() {
    const QPointF centre(PlotHalfWidth, PlotHalfHeight);
    Circle1->centreOn(centre);
    const double a0 = Constants.bohrRadius;
    const double halfSqrt2 = std::sqrt(2.0) / 2.0;
    CircleShape* orbits[] = {CircleN1, CircleN2, CircleN3, CircleN4, CircleN5, CircleN6, CircleN7};
    QLabel* labels[] = {Label13, Label7, Label64, Label65, Label66, Label67, Label68};
    // Each caption starts at its circle's 45° point unless it would lie on
    // the nucleus or on the caption of an inner orbit.
    std::vector<QRect> taken{Circle1->geometry()};
    // Bohr radii grow as n²·a0; example with PlotHalfWidth 300 and ModelScale 100·a0: orbit 3 has
    // r = 9·a0 and a circle 600·9/100 = 54 px across.
    for (int k = 1; k <= 7; ++k) {
        const double r = (k == 7 ? bohr::kUserOrbitDrawRadius : double(k * k)) * a0;
        const int size = static_cast<int>(std::lround(2 * PlotHalfWidth * r / ModelScale));
        orbits[k - 1]->resize(size, size);
        orbits[k - 1]->centreOn(centre);
        QLabel* l = labels[k - 1];
        l->adjustSize();
        // Radius in pixels times cos 45°; y is subtracted because screen y grows downwards, which
        // puts the caption up and to the right.
        const double offset = PlotHalfWidth * halfSqrt2 * r / ModelScale;
        const QPoint at(static_cast<int>(std::lround(centre.x() + offset)),
                        static_cast<int>(std::lround(centre.y() - offset)));
        // taken grows with every placed caption, so each outer caption is kept clear of the
        // nucleus and of all inner captions.
        const QRect placed = bohr_screen::clearOfOthers(QRect(at, l->size()), taken);
        l->move(placed.topLeft());
        taken.push_back(placed);
    }
}

void TFrameBohrAtomModel::AdvanceElectron() { advanceElectronBy(StepsPerTick); }

void TFrameBohrAtomModel::advanceElectronBy(int steps) {
    // Zero or negative step counts change nothing.
    if (steps <= 0) return;
    // Only the new dots are painted; the earlier ones stay on the grid until it is cleared.
    m_drawn.clear();
    m_animation.advance(steps, m_drawn);
    drawDots(m_drawn);
    Edit34->setText(num::fixed(m_animation.angle(), 5, 2));
    Edit42->setText(num::exponent(m_animation.x(), 5, 2));
    Edit33->setText(num::exponent(m_animation.y(), 5, 2));
    Edit15->setText(num::exponent(m_animation.elapsedTime(), 5, 2));
}

void TFrameBohrAtomModel::drawDots(const std::vector<bohr::TrailPoint>& dots) {
    // Kept as a member so its capacity is reused from tick to tick.
    m_dotPixels.resize(dots.size());
    for (std::size_t i = 0; i < dots.size(); ++i)
        m_dotPixels[i] = QPointF(dots[i].x, dots[i].y);
    PlotGrid1->drawPoints(m_dotPixels.data(), static_cast<int>(m_dotPixels.size()), kTrailColor);
    const bohr::TrailPoint e = m_animation.electronPoint();
    CircleS1->centreOn(QPointF(e.x, e.y));
}

void TFrameBohrAtomModel::Timer1Timer() { AdvanceElectron(); }

void TFrameBohrAtomModel::SpeedButton10Click() {
    // While the timer runs, step, start and reset are disabled and only stop can be pressed.
    for (QToolButton* b : {SpeedButton15, SpeedButton10, SpeedButton9})
        b->setEnabled(false);
    SpeedButton14->setEnabled(true);
    Timer1->start();
}

void TFrameBohrAtomModel::SpeedButton14Click() {
    // Several other handlers call this first, so the timer never runs across an orbit change.
    Timer1->stop();
    for (QToolButton* b : {SpeedButton15, SpeedButton10, SpeedButton9})
        b->setEnabled(true);
    SpeedButton14->setEnabled(false);
}

void TFrameBohrAtomModel::SpeedButton15Click() { AdvanceElectron(); }

void TFrameBohrAtomModel::SpeedButton9Click() {
    // Reselecting the same slot recomputes everything, and resetAnimation clears the plot and
    // restarts the electron.
    m_animation.clearTrail();
    selectOrbit(OrbitSlot);
    PlotGrid1->update();
}

// --- Transitions and the user orbit -------------------------------------------

void TFrameBohrAtomModel::transition(int row) {
    SpeedButton14Click();
    // The row's target slot may be the user slot, in which case the current user orbit number is
    // used.
    selectOrbit(Table.rows[row].targetSlot);
    // Clears the trail and reselects the new slot, leaving the electron at its start on the new
    // orbit.
    SpeedButton9Click();
}

void TFrameBohrAtomModel::Button5Click() { transition(0); }
void TFrameBohrAtomModel::Button8Click() { transition(1); }
void TFrameBohrAtomModel::Button9Click() { transition(2); }
void TFrameBohrAtomModel::Button10Click() { transition(3); }
void TFrameBohrAtomModel::Button11Click() { transition(4); }
void TFrameBohrAtomModel::Button12Click() { transition(5); }

void TFrameBohrAtomModel::setUserOrbit(int n) {
    UserOrbitNumber = n;
    Label68->setText(userOrbitLabel(n));
    // The caption is resized before the relayout in SpeedButton9Click places it.
    Label68->adjustSize();
    Label21->setText(kDeBroglieTitle + QString::number(n));
    // Switching to the user slot here lets SpeedButton9Click select it with the new number.
    OrbitSlot = bohr::kOrbitSlots;
    SpeedButton9Click();
}

void TFrameBohrAtomModel::Button2Click() {
    SpeedButton14Click();
    const auto n = num::readInt(Edit29, kInvalidOrbit);
    // A number that parses but lies outside kMinUserOrbit to kMaxUserOrbit gets this message; an
    // entry that yields no number takes the same reset path below.
    if (n && !(bohr::kMinUserOrbit <= *n && *n <= bohr::kMaxUserOrbit)) Messages::showMessage(kInvalidOrbit);
    if (!n || !(bohr::kMinUserOrbit <= *n && *n <= bohr::kMaxUserOrbit)) {
        // The entry, the user orbit and its circle's caption go back to their
        // defaults; the current orbit and its read-outs stay as they were.
        UserOrbitNumber = bohr::kDefaultUserOrbit;
        Edit29->setText(QString::number(UserOrbitNumber));
        Label68->setText(userOrbitLabel(UserOrbitNumber));
        layoutScene();
        // The table's last row leads to the user orbit: it names the default
        // orbit now, so its energy and wavelength follow. From the user
        // orbit itself every row leads inwards and nothing changes.
        if (OrbitSlot != bohr::kOrbitSlots) ShowTransitionTable(OrbitSlot);
        return;
    }
    setUserOrbit(*n);
}

void TFrameBohrAtomModel::Button3Click() {
    SpeedButton14Click();
    // The entry is reset too, because the transition table shows the entry's text for the user
    // orbit.
    Edit29->setText(QString::number(bohr::kDefaultUserOrbit));
    setUserOrbit(bohr::kDefaultUserOrbit);
}

// --- Panels and layout ----------------------------------------------------------

void TFrameBohrAtomModel::SpeedButton13Click() { togglePanel(Panel1); }
void TFrameBohrAtomModel::SpeedButton2Click() { togglePanel(Panel3); }

void TFrameBohrAtomModel::togglePanel(QWidget* panel) {
    const QSize before = PlotGrid1->size();
    // Flips the panel's visibility; placePanels then gives the plot whatever room is left.
    panel->setVisible(panel->isHidden());
    placePanels();
    // A panel that takes or gives back the drawing's room rescales it; the
    // electron goes on from its place on its orbit, its trail redrawn.
    if (PlotGrid1->size() != before && m_initialized) rescaleDrawing();
}

void TFrameBohrAtomModel::rescaleDrawing() {
    // Unlike relayoutDrawing, the animation is only remapped, so time, angle and trail survive.
    PlotHalfWidth = PlotGrid1->width() / 2.0;
    PlotHalfHeight = PlotGrid1->height() / 2.0;
    layoutScene();
    placeAxisLabels();
    m_animation.remap(plotMapping());
    PlotGrid1->clear();
    // clear() wiped the old pixels, so the whole trail is repainted at the new scale through
    // bohr::distinctPixels.
    drawDots(bohr::distinctPixels(m_animation.trail(), PlotGrid1->width(), PlotGrid1->height()));
}

void TFrameBohrAtomModel::FrameResized() {
    placePanels();
    // The constructor lays the panels out once before InitializeFrame.
    if (m_initialized) relayoutDrawing();
}

void TFrameBohrAtomModel::relayoutDrawing() {
    PlotHalfWidth = PlotGrid1->width() / 2.0;
    PlotHalfHeight = PlotGrid1->height() / 2.0;
    layoutScene();
    placeAxisLabels();
    // A plain resize restarts the electron instead of keeping its trail.
    SpeedButton9Click();
}
