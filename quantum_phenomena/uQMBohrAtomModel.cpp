#include "quantum_phenomena/uQMBohrAtomModel.h"

#include "common/CircleShape.h"
#include "common/Messages.h"
#include "common/Numbers.h"
#include "common/PlotGrid.h"
#include "common/Widgets.h"
#include "quantum_phenomena/uQMBohrAtomModelModel.h"

#include <QStyle>
#include <cmath>
#include <vector>

using ui::colors::crimson;
using ui::colors::darkOliveGreen;

namespace {

// Working values of the simulation; they outlive a frame and are set again
// by InitializeFrame.
bohr::Constants Constants;
double ModelScale = 0;             // m drawn over half the plot's width
double TimeStep = bohr::kTimeStep; // s per step
int StepsPerTick = 1;
int OrbitSlot = 5; // 1 … 6, or 7 for the user orbit
int UserOrbitNumber = bohr::kDefaultUserOrbit;
int CurrentOrbitNumber = 5;
bohr::OrbitQuantities Orbit;
bohr::TransitionTable Table;
double PlotHalfWidth = 0, PlotHalfHeight = 0; // pixels, taken at every reset and resize

const QString kExplanation = QStringLiteral("/wp-content/uploads/2026/04/QMBohrAtomModelEng.pdf");
const QString kInvalidOrbit = QStringLiteral(
    "Invalid value for the orbit number. This must be an integer > 6. Because the first 6 orbits are fixed. Maximum "
    "value must be < 40.000, because of integer overflow");
const QString kDeBroglieTitle = QStringLiteral("Electron - De Broglie wavelength n = ");
const QString kEmit = QStringLiteral("\u21D2 Emit!");
const QString kAbsorb = QStringLiteral("\u21D2 Absorb!");
const QColor kTrailColor(0x00, 0x00, 0xFF);
const QColor kDeepSkyBlue(0x00, 0xBF, 0xFF);

constexpr int kToolBarHeight = 48;
constexpr int kPanel11Width = 377;
constexpr int kRowHeight = 22;
constexpr int kLabelX = 8;
constexpr int kLabelWidth = 226;
constexpr int kFieldX = 236;
constexpr int kFieldWidth = 133;
constexpr int kTableRowStep = 25;

QLabel* named(QWidget* parent, const char* name, const QString& text, const QColor& color = darkOliveGreen) {
    QLabel* l = ui::label(parent, name, text, QRect(0, 0, 10, 10), color);
    l->adjustSize();
    l->setAttribute(Qt::WA_TransparentForMouseEvents);
    return l;
}

CircleShape* circle(QWidget* parent, const char* name) {
    auto* c = new CircleShape(parent);
    c->setObjectName(QString::fromLatin1(name));
    c->setEnabled(false);
    return c;
}

QString userOrbitLabel(int n) { return QStringLiteral("n = ") + QString::number(n); }

} // namespace

TFrameBohrAtomModel::TFrameBohrAtomModel(QWidget* owner) : SimulationFrame(owner, kExplanation) {
    setObjectName(QStringLiteral("FrameBohrAtomModel"));
    resize(1278, 870);
    buildToolBar();
    buildOrbitPanel();
    buildTransitionTable();
    buildPlot();
    buildDeBrogliePanel();
    buildConstantsPanel();
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(1);
    Timer1->setTimerType(Qt::PreciseTimer);
    connect(Timer1, &QTimer::timeout, this, &TFrameBohrAtomModel::Timer1Timer);
    SpeedButton1->raise();
    FrameResized();
    InitializeFrame();
}

TFrameBohrAtomModel::~TFrameBohrAtomModel() = default;

const bohr::ElectronAnimation& TFrameBohrAtomModel::animation() const { return m_animation; }
int TFrameBohrAtomModel::orbitSlot() const { return OrbitSlot; }
int TFrameBohrAtomModel::currentOrbitNumber() const { return CurrentOrbitNumber; }
int TFrameBohrAtomModel::userOrbitNumber() const { return UserOrbitNumber; }

void TFrameBohrAtomModel::buildToolBar() {
    ToolBar4 = ui::panel(this, "ToolBar4", QRect(0, 0, 100, kToolBarHeight));
    QStyle* s = style();
    SpeedButton15 = ui::toolButton(ToolBar4, "SpeedButton15", QString(), QStringLiteral("1 step in the simulation"));
    SpeedButton15->setIcon(s->standardIcon(QStyle::SP_MediaSkipForward));
    SpeedButton10 = ui::toolButton(ToolBar4, "SpeedButton10", QStringLiteral("Simulation orbit electron"),
                                   QStringLiteral("Start simulation"));
    ui::setTextColor(SpeedButton10, darkOliveGreen);
    SpeedButton14 = ui::toolButton(ToolBar4, "SpeedButton14", QString(), QStringLiteral("Pause simulation"));
    SpeedButton14->setIcon(s->standardIcon(QStyle::SP_MediaPause));
    SpeedButton9 = ui::toolButton(ToolBar4, "SpeedButton9", QString(), QStringLiteral("Refresh (start values)"));
    SpeedButton9->setIcon(s->standardIcon(QStyle::SP_BrowserReload));
    SpeedButton13 = ui::toolButton(ToolBar4, "SpeedButton13", QStringLiteral("De Broglie matter waves"),
                                   QStringLiteral("Toggle for the De Broglie matter waves"));
    SpeedButton2 = ui::toolButton(ToolBar4, "SpeedButton2", QStringLiteral("Used constants"),
                                  QStringLiteral("Toggle for show/hide used constants"));
    int x = 8;
    for (QToolButton* b : {SpeedButton15, SpeedButton10, SpeedButton14, SpeedButton9}) {
        const int w = b->text().isEmpty() ? 40 : b->sizeHint().width() + 16;
        b->setGeometry(x, 4, w, 40);
        b->setIconSize(QSize(24, 24));
        x += w + 4;
    }
    for (QToolButton* b : {SpeedButton13, SpeedButton2})
        b->resize(b->sizeHint().width() + 16, 40);

    connect(SpeedButton15, &QToolButton::clicked, this, &TFrameBohrAtomModel::SpeedButton15Click);
    connect(SpeedButton10, &QToolButton::clicked, this, &TFrameBohrAtomModel::SpeedButton10Click);
    connect(SpeedButton14, &QToolButton::clicked, this, &TFrameBohrAtomModel::SpeedButton14Click);
    connect(SpeedButton9, &QToolButton::clicked, this, &TFrameBohrAtomModel::SpeedButton9Click);
    connect(SpeedButton13, &QToolButton::clicked, this, &TFrameBohrAtomModel::SpeedButton13Click);
    connect(SpeedButton2, &QToolButton::clicked, this, &TFrameBohrAtomModel::SpeedButton2Click);
}

void TFrameBohrAtomModel::buildOrbitPanel() {
    Panel11 = ui::panel(this, "Panel11", QRect(0, 0, kPanel11Width, 700));
    Label100 = ui::label(Panel11, "Label100", QStringLiteral("State transitions electron : absorption and emission"),
                         QRect(kLabelX, 4, kPanel11Width - 16, 22));
    Label100->setFont(ui::designFont(14, true));

    struct Row {
        const char* labelName;
        QLabel** label;
        QString text;
        const char* editName;
        QLineEdit** edit;
    };
    QLabel* unnamed = nullptr;
    const Row rows[] = {
        {"Label81", &unnamed, QStringLiteral("Current orbit number :"), "Edit32", &Edit32},
        {"Label82", &unnamed, QStringLiteral("Longest wavelenght serie  (nm) : "), "Edit72", &Edit72},
        {"Label83", &unnamed, QStringLiteral("Shortest wavelenght serie (nm) : "), "Edit48", &Edit48},
        {"Label84", &unnamed, QStringLiteral("Energy electron  in this orbit :"), "Edit63", &Edit63},
        {"Label72", &Label72, QString(), "Edit46", &Edit46},
        {"Label71", &Label71, QString(), "Edit47", &Edit47},
        {"Label85", &unnamed, QStringLiteral("Orbital period (s) :"), "Edit45", &Edit45},
        {"Label86", &unnamed, QStringLiteral("X-position electron (m) :"), "Edit42", &Edit42},
        {"Label87", &unnamed, QStringLiteral("Y-position electron (m) :"), "Edit33", &Edit33},
        {"Label88", &unnamed, QStringLiteral("Angle electron with the x-axis (\u00B0) :"), "Edit34", &Edit34},
        {"Label89", &unnamed, QStringLiteral("Elapsed time : "), "Edit15", &Edit15},
        {"Label70", &Label70, QString(), "Edit65", &Edit65},
    };
    int y = 32;
    for (const Row& r : rows) {
        *r.label = ui::label(Panel11, r.labelName, r.text, QRect(kLabelX, y, kLabelWidth, kRowHeight));
        *r.edit = ui::readOut(Panel11, r.editName, QRect(kFieldX, y, kFieldWidth, kRowHeight));
        y += kRowHeight + 2;
        // The series captions sit under the current orbit.
        if (r.edit == &Edit32) {
            Label74 = ui::label(Panel11, "Label74", QString(), QRect(kLabelX, y, kPanel11Width - 16, 20), crimson);
            Label10 = ui::label(Panel11, "Label10", QString(), QRect(kLabelX, y + 20, kPanel11Width - 16, 20), crimson);
            y += 44;
        }
    }
    ui::label(Panel11, "Label90", QStringLiteral("Enter orbit number to be set : "),
              QRect(kLabelX, y, kLabelWidth, kRowHeight));
    Edit29 = ui::inputEdit(Panel11, "Edit29", QRect(kFieldX, y, kFieldWidth, kRowHeight));
    y += kRowHeight + 4;
    Button2 = ui::button(Panel11, "Button2", QStringLiteral("Ok"), QRect(kFieldX, y, 64, 24));
    Button3 = ui::button(Panel11, "Button3", QStringLiteral("D"), QRect(kFieldX + 69, y, 64, 24));
    connect(Button2, &QPushButton::clicked, this, &TFrameBohrAtomModel::Button2Click);
    connect(Button3, &QPushButton::clicked, this, &TFrameBohrAtomModel::Button3Click);
}

void TFrameBohrAtomModel::buildTransitionTable() {
    const int top = Button2->geometry().bottom() + 10;
    struct Column {
        int x, width;
    };
    const Column current{8, 44}, action{56, 90}, target{150, 56}, energy{210, 68}, wavelength{282, 87};
    auto heading = [this, top](const char* name, const QString& text, const Column& c, int line) {
        QLabel* l = ui::label(Panel11, name, text, QRect(c.x, top + 16 * line, c.width + 40, 16));
        l->setFont(ui::designFont(12));
        return l;
    };
    Label2 = heading("Label2", QStringLiteral("Current"), current, 0);
    Label3 = heading("Label3", QStringLiteral("Target"), target, 0);
    Label8 = heading("Label8", QStringLiteral("Energy"), energy, 0);
    Label9 = heading("Label9", QStringLiteral("Wavelength"), wavelength, 0);
    Label77 = heading("Label77", QStringLiteral("orbit"), current, 1);
    Label78 = heading("Label78", QStringLiteral("orbit"), target, 1);
    Label79 = heading("Label79", QStringLiteral("photon (eV)"), energy, 1);
    Label80 = heading("Label80", QStringLiteral("photon (nm)"), wavelength, 1);

    struct Row {
        const char *currentName, *buttonName, *targetName, *energyName, *wavelengthName;
        QLineEdit** current;
        QPushButton** button;
        QLineEdit **target, **energy, **wavelength;
        void (TFrameBohrAtomModel::*handler)();
    };
    const Row rows[] = {
        {"Edit49", "Button5", "Edit60", "Edit68", "Edit75", &Edit49, &Button5, &Edit60, &Edit68, &Edit75,
         &TFrameBohrAtomModel::Button5Click},
        {"Edit50", "Button8", "Edit59", "Edit67", "Edit74", &Edit50, &Button8, &Edit59, &Edit67, &Edit74,
         &TFrameBohrAtomModel::Button8Click},
        {"Edit51", "Button9", "Edit58", "Edit66", "Edit73", &Edit51, &Button9, &Edit58, &Edit66, &Edit73,
         &TFrameBohrAtomModel::Button9Click},
        {"Edit52", "Button10", "Edit53", "Edit61", "Edit69", &Edit52, &Button10, &Edit53, &Edit61, &Edit69,
         &TFrameBohrAtomModel::Button10Click},
        {"Edit54", "Button11", "Edit57", "Edit64", "Edit71", &Edit54, &Button11, &Edit57, &Edit64, &Edit71,
         &TFrameBohrAtomModel::Button11Click},
        {"Edit56", "Button12", "Edit55", "Edit62", "Edit70", &Edit56, &Button12, &Edit55, &Edit62, &Edit70,
         &TFrameBohrAtomModel::Button12Click},
    };
    int y = top + 36;
    for (const Row& r : rows) {
        *r.current = ui::centredReadOut(Panel11, r.currentName, QRect(current.x, y, current.width, kRowHeight));
        *r.button = ui::button(Panel11, r.buttonName, kAbsorb, QRect(action.x, y - 1, action.width, 24));
        *r.target = ui::centredReadOut(Panel11, r.targetName, QRect(target.x, y, target.width, kRowHeight));
        *r.energy = ui::readOut(Panel11, r.energyName, QRect(energy.x, y, energy.width, kRowHeight));
        *r.wavelength = ui::readOut(Panel11, r.wavelengthName, QRect(wavelength.x, y, wavelength.width, kRowHeight));
        connect(*r.button, &QPushButton::clicked, this, r.handler);
        y += kTableRowStep;
    }
}

void TFrameBohrAtomModel::buildPlot() {
    Panel2 = ui::panel(this, "Panel2", QRect(kPanel11Width, 0, 800, 700));
    PlotGrid1 = new PlotGrid(Panel2);
    PlotGrid1->setObjectName(QStringLiteral("PlotGrid1"));
    PlotGrid1->setFrequency(100);
    PlotGrid1->setMarks(25);
    PlotGrid1->setGeometry(Panel2->rect());

    CircleShape** orbits[] = {&CircleN1, &CircleN2, &CircleN3, &CircleN4, &CircleN5, &CircleN6, &CircleN7};
    const char* orbitNames[] = {"CircleN1", "CircleN2", "CircleN3", "CircleN4", "CircleN5", "CircleN6", "CircleN7"};
    for (int k = 0; k < 7; ++k) {
        *orbits[k] = circle(PlotGrid1, orbitNames[k]);
        (*orbits[k])->setStroke(crimson, 1.0, Qt::DotLine);
    }
    Label13 = named(PlotGrid1, "Label13", QStringLiteral("n = 1"), crimson);
    Label7 = named(PlotGrid1, "Label7", QStringLiteral("n = 2"), crimson);
    Label64 = named(PlotGrid1, "Label64", QStringLiteral("n = 3"), crimson);
    Label65 = named(PlotGrid1, "Label65", QStringLiteral("n = 4"), crimson);
    Label66 = named(PlotGrid1, "Label66", QStringLiteral("n = 5"), crimson);
    Label67 = named(PlotGrid1, "Label67", QStringLiteral("n = 6"), crimson);
    Label68 = named(PlotGrid1, "Label68", userOrbitLabel(bohr::kDefaultUserOrbit), crimson);
    Label35 = named(PlotGrid1, "Label35", QString());
    Label36 = named(PlotGrid1, "Label36", QString());
    Label16 = named(PlotGrid1, "Label16", QString());
    Label15 = named(PlotGrid1, "Label15", QString());
    Label22 = named(PlotGrid1, "Label22", QString());

    Circle1 = circle(PlotGrid1, "Circle1");
    Circle1->setFill(Qt::black);
    Circle1->setOpacity(0.5);
    Circle1->setToolTip(QStringLiteral(
        "Atoomkern is in werkelijkheid veel kleiner t.o.v. de (1e)  baan van het elektron: 1e baan is in "
        "werkelijkheid 10.000 keer zo groot als de diameter van de kern"));
    CircleS1 = circle(PlotGrid1, "CircleS1");
    CircleS1->setFill(kDeepSkyBlue);
    CircleS1->setOpacity(0.5);
}

void TFrameBohrAtomModel::buildDeBrogliePanel() {
    Panel1 = ui::panel(this, "Panel1", QRect(0, 0, 300, 245), QColor(0xF5, 0xF5, 0xF0));
    Label21 = ui::label(Panel1, "Label21", QString(), QRect(8, 2, 284, 20), crimson);
    struct Row {
        const char* labelName;
        QLabel** label;
        const char* editName;
        QLineEdit** edit;
    };
    const Row rows[] = {
        {"Label43", &Label43, "Edit21", &Edit21}, {"Label42", &Label42, "Edit14", &Edit14},
        {"Label19", &Label19, "Edit35", &Edit35}, {"Label18", &Label18, "Edit20", &Edit20},
        {"Label38", &Label38, "Edit23", &Edit23}, {"Label12", &Label12, "Edit19", &Edit19},
        {"Label46", &Label46, "Edit37", &Edit37}, {"Label20", &Label20, "Edit18", &Edit18},
        {"Label14", &Label14, "Edit17", &Edit17}, {"Label11", &Label11, "Edit16", &Edit16},
        {"Label48", &Label48, "Edit39", &Edit39},
    };
    int y = 24;
    for (const Row& r : rows) {
        *r.label = ui::label(Panel1, r.labelName, QString(), QRect(8, y, 190, 20));
        *r.edit = ui::readOut(Panel1, r.editName, QRect(198, y, 96, 20));
        y += 20;
    }
    Label12->setText(QStringLiteral("Frequency - f  :"));
    Panel1->hide();
}

void TFrameBohrAtomModel::buildConstantsPanel() {
    Panel3 = ui::panel(this, "Panel3", QRect(0, 0, 324, 329), QColor(0xF5, 0xF5, 0xF0));
    Label26 = ui::label(Panel3, "Label26", QStringLiteral("Used constants"), QRect(8, 2, 300, 20));
    Label26->setFont(ui::designFont(13, true));
    struct Row {
        const char* labelName;
        QLabel** label;
        const char* text;
        const char* editName;
        QLineEdit** edit;
    };
    // Rows whose texts carry Unicode symbols are written by InitializeFrame.
    const Row rows[] = {
        {"Label1", &Label1, "c, speed of light - m/s  :", "Edit4", &Edit4},
        {"Label4", &Label4, "h, Planck\u00B4s constant - J.s :", "Edit24", &Edit24},
        {"Label5", &Label5, "h, Planck\u00B4s constant - eV.s :", "Edit5", &Edit5},
        {"Label6", &Label6, "", "Edit1", &Edit1},
        {"Label23", &Label23, "e, charge proton - Coulombs :", "Edit2", &Edit2},
        {"Label24", &Label24, "-e, charge electron - Coulombs :", "Edit3", &Edit3},
        {"Label25", &Label25, "Proton mass - kg :", "Edit6", &Edit6},
        {"Label27", &Label27, "Electron mass -kg :", "Edit7", &Edit7},
        {"Label28", &Label28, "", "Edit8", &Edit8},
        {"Label29", &Label29, "", "Edit9", &Edit9},
        {"Label30", &Label30, "", "Edit10", &Edit10},
        {"Label31", &Label31, "", "Edit11", &Edit11},
        {"Label33", &Label33, "", "Edit13", &Edit13},
        {"Label32", &Label32, "", "Edit12", &Edit12},
        {"Label39", &Label39, "", "Edit25", &Edit25},
    };
    int y = 24;
    for (const Row& r : rows) {
        *r.label = ui::label(Panel3, r.labelName, QString::fromUtf8(r.text), QRect(8, y, 214, 20));
        *r.edit = ui::readOut(Panel3, r.editName, QRect(222, y, 94, 20));
        y += 20;
    }
    Panel3->hide();
}

void TFrameBohrAtomModel::InitializeFrame() {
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
    for (const auto& t : texts)
        t.label->setText(QString::fromUtf8(t.text));
    for (QLabel* l : {Label35, Label36, Label16, Label15, Label22})
        l->adjustSize();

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
    Edit11->setText(num::fixed(Constants.groundEnergyEV, 5, 2));

    ModelScale = Constants.modelScale;
    TimeStep = bohr::kTimeStep;
    StepsPerTick = 1;

    Circle1->resize(10, 10);
    CircleS1->resize(8, 8);
    PlotHalfWidth = PlotGrid1->width() / 2.0;
    PlotHalfHeight = PlotGrid1->height() / 2.0;

    UserOrbitNumber = bohr::kDefaultUserOrbit;
    Edit29->setText(QString::number(UserOrbitNumber));
    Label68->setText(userOrbitLabel(UserOrbitNumber));
    Label21->setText(kDeBroglieTitle + QString::number(UserOrbitNumber));
    Edit65->setText(num::exponent(ModelScale, 5, 2));

    placeAxisLabels();
    m_initialized = true;
    SelectOrbit5();
}

// --- Orbit selection ----------------------------------------------------------

void TFrameBohrAtomModel::selectOrbit(int slot) {
    OrbitSlot = slot;
    CurrentOrbitNumber = slot == bohr::kOrbitSlots ? UserOrbitNumber : slot;
    Edit32->setText(QString::number(CurrentOrbitNumber));
    Label21->setText(kDeBroglieTitle + QString::number(CurrentOrbitNumber));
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
    for (int r = 0; r < 6; ++r) {
        const bohr::TransitionRow& t = Table.rows[r];
        rows[r].current->setText(QString::number(Table.currentOrbit));
        // Towards the user orbit the column shows the entry as it stands,
        // also a number typed but not yet confirmed.
        rows[r].target->setText(t.targetSlot == bohr::kOrbitSlots ? Edit29->text() : QString::number(t.targetOrbit));
        rows[r].energy->setText(num::fixed(t.energyEV, 5, 2));
        rows[r].wavelength->setText(num::fixed(t.wavelength * 1e9, 5, 2));
        rows[r].button->setText(t.emits ? kEmit : kAbsorb);
    }
}

void TFrameBohrAtomModel::ComputeOrbitQuantities() {
    const auto q = bohr::ComputeOrbitQuantities(CurrentOrbitNumber, Constants);
    if (!q) return; // the orbit number is checked where it is set
    Orbit = *q;
    constexpr double kJoulePerKeV = 1.602176634e-16;
    constexpr double kJoulePerEV = 1.602176634e-19;
    Edit46->setText(num::exponent(Orbit.radius, 5, 2));
    Edit47->setText(num::exponent(Orbit.velocity, 5, 2));
    Edit45->setText(num::exponent(Orbit.period, 5, 2));
    Edit21->setText(num::fixed(Orbit.beta, 9, 7));
    Edit14->setText(num::fixed(Orbit.gamma, 9, 7));
    Edit35->setText(num::exponent(Orbit.momentum, 5, 2));
    Edit20->setText(num::exponent(Orbit.wavelength * 1e9, 5, 2) + QStringLiteral(" nm"));
    Edit23->setText(num::exponent(Orbit.orbitPerN * 1e9, 5, 2) + QStringLiteral(" nm"));
    Edit19->setText(num::exponent(Orbit.frequency / 1e12, 5, 2) + QStringLiteral(" THz"));
    Edit37->setText(num::fixed(Orbit.restEnergy / kJoulePerKeV, 8, 3) + QStringLiteral(" keV"));
    Edit18->setText(num::fixed(Orbit.kineticEnergy / kJoulePerEV, 8, 3) + QStringLiteral(" eV"));
    Edit17->setText(num::fixed(Orbit.potentialEnergy / kJoulePerEV, 8, 3) + QStringLiteral(" eV"));
    Edit16->setText(num::fixed(Orbit.totalEnergy / kJoulePerKeV, 8, 3) + QStringLiteral(" keV"));
    Edit39->setText(num::fixed(Orbit.photonEnergy / kJoulePerKeV, 8, 3) + QStringLiteral(" keV"));
    resetAnimation();
}

// --- Drawing and animation ----------------------------------------------------

void TFrameBohrAtomModel::resetAnimation() {
    Edit15->setText(num::exponent(0, 5, 2));
    PlotHalfWidth = PlotGrid1->width() / 2.0;
    PlotHalfHeight = PlotGrid1->height() / 2.0;
    const double drawRadius =
        OrbitSlot == bohr::kOrbitSlots ? bohr::kUserOrbitDrawRadius * Constants.bohrRadius : Orbit.radius;
    m_animation.reset(Orbit.radius, Orbit.period, drawRadius,
                      bohr::PlotMapping{PlotHalfWidth, PlotHalfHeight, PlotHalfWidth, ModelScale});
    Edit42->setText(num::exponent(m_animation.x(), 5, 2));
    Edit33->setText(num::exponent(m_animation.y(), 5, 2));
    Edit34->setText(num::exponent(0, 5, 2));
    // The dots of the previous run belong to another orbit or scale.
    PlotGrid1->clear();
    const bohr::TrailPoint start = m_animation.electronPoint();
    CircleS1->centreOn(QPointF(start.x, start.y));
    layoutScene();
}

void TFrameBohrAtomModel::layoutScene() {
    const QPointF centre(PlotHalfWidth, PlotHalfHeight);
    Circle1->centreOn(centre);
    const double a0 = Constants.bohrRadius;
    const double halfSqrt2 = std::sqrt(2.0) / 2.0;
    CircleShape* orbits[] = {CircleN1, CircleN2, CircleN3, CircleN4, CircleN5, CircleN6, CircleN7};
    QLabel* labels[] = {Label13, Label7, Label64, Label65, Label66, Label67, Label68};
    for (int k = 1; k <= 7; ++k) {
        const double r = (k == 7 ? bohr::kUserOrbitDrawRadius : double(k * k)) * a0;
        const int size = static_cast<int>(std::lround(2 * PlotHalfWidth * r / ModelScale));
        orbits[k - 1]->resize(size, size);
        orbits[k - 1]->centreOn(centre);
        QLabel* l = labels[k - 1];
        l->adjustSize();
        const double offset = PlotHalfWidth * halfSqrt2 * r / ModelScale;
        l->move(static_cast<int>(std::lround(centre.x() + offset)), static_cast<int>(std::lround(centre.y() - offset)));
    }
}

void TFrameBohrAtomModel::AdvanceElectron() { advanceElectronBy(StepsPerTick); }

void TFrameBohrAtomModel::advanceElectronBy(int steps) {
    if (steps <= 0) return;
    m_drawn.clear();
    m_animation.advance(steps, m_drawn);
    m_dotPixels.resize(m_drawn.size());
    for (std::size_t i = 0; i < m_drawn.size(); ++i)
        m_dotPixels[i] = QPointF(m_drawn[i].x, m_drawn[i].y);
    PlotGrid1->drawPoints(m_dotPixels.data(), static_cast<int>(m_dotPixels.size()), kTrailColor);
    const bohr::TrailPoint e = m_animation.electronPoint();
    CircleS1->centreOn(QPointF(e.x, e.y));
    Edit34->setText(num::fixed(m_animation.angle(), 5, 2));
    Edit42->setText(num::exponent(m_animation.x(), 5, 2));
    Edit33->setText(num::exponent(m_animation.y(), 5, 2));
    Edit15->setText(num::exponent(m_animation.elapsedTime(), 5, 2));
}

void TFrameBohrAtomModel::Timer1Timer() { AdvanceElectron(); }

void TFrameBohrAtomModel::SpeedButton10Click() {
    for (QToolButton* b : {SpeedButton15, SpeedButton10, SpeedButton9})
        b->setEnabled(false);
    SpeedButton14->setEnabled(true);
    Timer1->start();
}

void TFrameBohrAtomModel::SpeedButton14Click() {
    Timer1->stop();
    for (QToolButton* b : {SpeedButton15, SpeedButton10, SpeedButton9})
        b->setEnabled(true);
    SpeedButton14->setEnabled(false);
}

void TFrameBohrAtomModel::SpeedButton15Click() { AdvanceElectron(); }

void TFrameBohrAtomModel::SpeedButton9Click() {
    m_animation.clearTrail();
    selectOrbit(OrbitSlot);
    PlotGrid1->update();
}

// --- Transitions and the user orbit -------------------------------------------

void TFrameBohrAtomModel::transition(int row) {
    SpeedButton14Click();
    selectOrbit(Table.rows[row].targetSlot);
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
    Label68->adjustSize();
    Label21->setText(kDeBroglieTitle + QString::number(n));
    OrbitSlot = bohr::kOrbitSlots;
    SpeedButton9Click();
}

void TFrameBohrAtomModel::Button2Click() {
    SpeedButton14Click();
    const auto n = num::readInt(Edit29, kInvalidOrbit);
    if (n && !(bohr::kMinUserOrbit <= *n && *n <= bohr::kMaxUserOrbit)) Messages::showMessage(kInvalidOrbit);
    if (!n || !(bohr::kMinUserOrbit <= *n && *n <= bohr::kMaxUserOrbit)) {
        // Only the entry goes back to its default; the user orbit in use,
        // its circle label and everything on screen stay as they were.
        Edit29->setText(QString::number(bohr::kDefaultUserOrbit));
        return;
    }
    setUserOrbit(*n);
}

void TFrameBohrAtomModel::Button3Click() {
    SpeedButton14Click();
    Edit29->setText(QString::number(bohr::kDefaultUserOrbit));
    setUserOrbit(bohr::kDefaultUserOrbit);
}

// --- Panels and layout ----------------------------------------------------------

void TFrameBohrAtomModel::SpeedButton13Click() { Panel1->setVisible(!Panel1->isVisible()); }
void TFrameBohrAtomModel::SpeedButton2Click() { Panel3->setVisible(!Panel3->isVisible()); }

void TFrameBohrAtomModel::placeAxisLabels() {
    const double w = PlotGrid1->width(), h = PlotGrid1->height();
    auto place = [](QLabel* l, double x, double y) {
        l->move(static_cast<int>(std::lround(x)), static_cast<int>(std::lround(y)));
    };
    place(Label35, 8, h / 2 - Label35->height());
    place(Label16, w - Label16->width(), h / 2 - Label16->height());
    place(Label15, w / 2 + 0.36 * w / 2, h / 2 - Label15->height());
    place(Label36, w / 2 + 2, 0);
    place(Label22, w / 2 - 0.25 * w / 2, h / 2 - Label22->height());
}

void TFrameBohrAtomModel::FrameResized() {
    const int toolBarY = height() - kToolBarHeight;
    ToolBar4->setGeometry(0, toolBarY, width(), kToolBarHeight);
    int x = width() - 8;
    for (QToolButton* b : {SpeedButton2, SpeedButton13}) {
        x -= b->width();
        b->move(x, 4);
        x -= 4;
    }

    Panel11->setGeometry(0, 0, kPanel11Width, std::max(0, toolBarY));
    Panel11->move(0, toolBarY - Panel11->height());
    Panel2->setGeometry(Panel11->width(), 0, std::max(0, width() - Panel11->width()), Panel11->height());
    Panel2->move(Panel2->x(), toolBarY - Panel2->height());
    PlotGrid1->setGeometry(Panel2->rect());
    Panel3->move(8, toolBarY - Panel3->height() - 8);
    Panel1->move(width() - Panel1->width() - 8, toolBarY - Panel1->height() - 8);

    // The constructor lays the panels out once before InitializeFrame.
    if (!m_initialized) return;
    PlotHalfWidth = PlotGrid1->width() / 2.0;
    PlotHalfHeight = PlotGrid1->height() / 2.0;
    layoutScene();
    placeAxisLabels();
    SpeedButton9Click();
}
