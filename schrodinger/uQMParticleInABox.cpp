/*
 * Builds and drives the particle-in-a-box frame: the constructor lays out the tool bar, the left
 * settings column, four charts and the floating panels, then InitializeFrame resets the working
 * values and draws everything. The file-level globals hold mass, box length, quantum number and
 * the calculator's energy; PresetGroup actions write them when a preset or custom radio button is
 * chosen, and the groups then call updateAll. updateAll redraws the wave function and density, the
 * two level diagrams with the photon jumps, and the cumulative probability, all from the box1d
 * model functions. Ok buttons validate their field before storing a custom value and reapplying
 * its group; tool-bar buttons show and hide panels.
 */
#include "schrodinger/uQMParticleInABox.h"

#include "common/Chart.h"
#include "common/ConstantsTable.h"
#include "common/Controls.h"
#include "common/FloatingPanels.h"
#include "common/Messages.h"
#include "common/Numbers.h"
#include "common/ScaledAxisLabels.h"
#include "common/Widgets.h"
#include "schrodinger/uQMParticleInABoxModel.h"

#include <algorithm>

using namespace box1d;
using qmpanels::e3;
using qmpanels::e5;
using qmpanels::okButton;

namespace {

// Working values of the simulation; they outlive a frame and are set again
// by InitializeFrame.
double g_mass = kProtonMass; // kg
// Box length L in metres; starts at the first length preset.
double g_length = 1e-14;     // m
// Quantum number n, written by the n presets or copied from g_customN.
long long g_n = 2;
double g_energy = 1.3125e-12; // J, the calculator's energy
// Custom values read by the custom radio buttons' actions; each Ok button stores its validated
// input here before applyCustom runs, so the order of those two steps matters.
double g_customMass = 1.0;    // kg
double g_customLength = 1000; // m
long long g_customN = 8;

// Passed to the SimulationFrame base as this frame's explanation document.
const QString kExplanation = QStringLiteral("/wp-content/uploads/2026/04/QMParticleInABox1DEng.pdf");
const QString kSubscriptN = QStringLiteral("\u2099");

// Width of the left column Panel4; buildSettings derives its group widths from it and FrameResized
// places the charts to its right.
constexpr int kLeftWidth = 193;
constexpr int kDiagramWidth = 220; // Panel8 and Panel9
constexpr int kFactorSpacing = 4;  // px between the factor field and the title's texts
// Font size of the legends drawn inside Chart3 and Chart4.
constexpr int kDiagramLegendFontSize = 9;

// Applies one style with the given title size and 10-point axis labels, then sets a single title
// line.
void styleChart(Chart* c, const QString& title, double titleSize) {
    ChartStyle style;
    style.title.font = ui::designFont(titleSize);
    style.leftLabels.font = style.bottomLabels.font = ui::designFont(10);
    c->setStyle(style);
    c->setTitleLines({title});
}

// Gives an axis its title and a design font of the given size.
void setAxisTitle(ChartAxis& a, const QString& title, double size) {
    a.setTitle(title);
    a.setTitleFont(ui::designFont(size));
}

} // namespace

// The build steps run in this order because InitializeFrame writes into widgets from every one of
// them (Edit1 from buildCharts, Label18 from buildPanels) and ends with updateAll, so it must come
// last.
TFrameParticleInABox::TFrameParticleInABox(QWidget* owner) : SimulationFrame(owner, kExplanation) {
    setObjectName(QStringLiteral("FrameParticleInABox"));
    buildToolBar();
    buildSettings();
    buildCharts();
    buildPanels();
    // Brings SpeedButton1 to the top of the sibling stack, above the widgets created by the build
    // steps.
    SpeedButton1->raise();
    InitializeFrame();
}

TFrameParticleInABox::~TFrameParticleInABox() = default;

// Five toggle buttons, each wired to its own click slot below.
void TFrameParticleInABox::buildToolBar() {
    ToolBar4 = ui::toolBar(this, "ToolBar4", ui::kToolBarHeight);
    SpeedButton3 = ui::toolBarButton(ToolBar4, "SpeedButton3", QStringLiteral("Energy levels at different box lengths"),
                                     QStringLiteral("Toggle energy levels"));
    SpeedButton2 = ui::toolBarButton(ToolBar4, "SpeedButton2", QStringLiteral("Quantum Jumps with Photons"),
                                     QStringLiteral("Toggle quantum jumps"));
    SpeedButton10 = ui::toolBarButton(ToolBar4, "SpeedButton10", QStringLiteral("Probability interval"),
                                      QStringLiteral("Toggle the probabilty interval"));
    SpeedButton12 = ui::toolBarButton(ToolBar4, "SpeedButton12", QStringLiteral("Quantum number calculator"),
                                      QStringLiteral("Toggle the quantum number calculator"));
    SpeedButton9 = ui::toolBarButton(ToolBar4, "SpeedButton9", QStringLiteral("Constants"),
                                     QStringLiteral("Toggle for show/hide used constants"), true);
    connect(SpeedButton3, &QToolButton::clicked, this, &TFrameParticleInABox::SpeedButton3Click);
    connect(SpeedButton2, &QToolButton::clicked, this, &TFrameParticleInABox::SpeedButton2Click);
    connect(SpeedButton10, &QToolButton::clicked, this, &TFrameParticleInABox::SpeedButton10Click);
    connect(SpeedButton12, &QToolButton::clicked, this, &TFrameParticleInABox::SpeedButton12Click);
    connect(SpeedButton9, &QToolButton::clicked, this, &TFrameParticleInABox::SpeedButton9Click);
}

void TFrameParticleInABox::buildSettings() {
    Panel4 = ui::panel(this, "Panel4", QRect(0, 0, kLeftWidth, 700));
    // w leaves 6 px on each side of Panel4; rw, the width of a radio row, leaves 8 px more on each
    // side inside a group; row is one row's height.
    const int w = kLeftWidth - 12, rw = w - 16, row = 22;

    // Every preset group calls updateAll after writing its value, so any choice redraws all charts
    // and read-outs.
    const auto recompute = [this] { updateAll(); };
    m_massGroup = std::make_unique<PresetGroup>(recompute);
    // The mass group receives the four particle masses together with the mass globals;
    // Button5Click later accepts its custom field.
    mass = qmpanels::massGroup(Panel4, QRect(6, 4, w, 168), *m_massGroup,
                               {kElectronMass, kProtonMass, kNeutronMass, kAlphaMass}, g_mass, g_customMass);

    GroupBox4 = ui::groupBox(Panel4, "GroupBox4", QStringLiteral("Box length - L (m)"), QRect(6, 176, w, 212));
    // radioRows lays out the rows and returns the y at which the custom field and its Ok are then
    // placed.
    int y = qmpanels::radioRows(GroupBox4,
                                {{&RadioButton9, "RadioButton9", "1.0E-14"},
                                 {&RadioButton8, "RadioButton8", "1.0E-12 (picometer)"},
                                 {&RadioButton10, "RadioButton10", "1.0E-10 (Angstr\u00F6m)"},
                                 {&RadioButton14, "RadioButton14", "1.0E-9 (nanometer)"},
                                 {&RadioButton13, "RadioButton13", "1 cm"},
                                 {&RadioButton11, "RadioButton11", "1 meter"},
                                 {&RadioButton12, "RadioButton12", "Custom (m)"}},
                                22, rw);
    Edit16 = ui::centredInputEdit(GroupBox4, "Edit16", QRect(8, y + 4, 112, 24));
    Button4 = okButton(GroupBox4, "Button4", QRect(126, y + 4, 40, 24));

    GroupBox7 = ui::groupBox(Panel4, "GroupBox7", QStringLiteral("Quantum number - n"), QRect(6, 392, w, 300));
    y = qmpanels::radioRows(GroupBox7,
                            {{&RadioButton15, "RadioButton15", "1"},
                             {&RadioButton17, "RadioButton17", "2"},
                             {&RadioButton16, "RadioButton16", "3"},
                             {&RadioButton26, "RadioButton26", "4"},
                             {&RadioButton27, "RadioButton27", "5"},
                             {&RadioButton18, "RadioButton18", "10"},
                             {&RadioButton19, "RadioButton19", "20"},
                             {&RadioButton20, "RadioButton20", "50"},
                             {&RadioButton28, "RadioButton28", "100"},
                             {&RadioButton21, "RadioButton21", "1000"}},
                            22, rw, 2);
    // The custom n row follows the presets; its field and Ok sit 26 px lower, then the E₁ and Eₙ
    // captions and read-outs that UpdateEnergyLevels fills.
    RadioButton22 = ui::textWideRadioButton(GroupBox7, "RadioButton22", QStringLiteral("Custom (int < 1000)"),
                                            QRect(8, y, rw, row));
    Edit18 = ui::centredInputEdit(GroupBox7, "Edit18", QRect(8, y + 26, 112, 24));
    Button6 = okButton(GroupBox7, "Button6", QRect(126, y + 26, 40, 24));
    Label35 = ui::label(GroupBox7, "Label35", QString(), QRect(8, y + 56, rw, 20));
    Edit44 = ui::centredReadOut(GroupBox7, "Edit44", QRect(8, y + 76, rw, 24), ui::colors::darkMagenta);
    Label2 = ui::label(GroupBox7, "Label2", QString(), QRect(8, y + 106, rw, 20));
    Edit22 = ui::centredReadOut(GroupBox7, "Edit22", QRect(8, y + 126, rw, 24), ui::colors::darkMagenta);

    // These checks match the initial g_length of 1e-14 and g_n of 2; they are made before the
    // groups below exist, so no recompute runs yet.
    RadioButton9->setChecked(true);
    RadioButton17->setChecked(true);

    m_lengthGroup = std::make_unique<PresetGroup>(recompute);
    // Length presets in metres, each paired with its radio button.
    const std::pair<TRadioButton*, double> lengths[] = {{RadioButton9, 1e-14},  {RadioButton8, 1e-12},
                                                        {RadioButton10, 1e-10}, {RadioButton14, 1e-9},
                                                        {RadioButton13, 0.01},  {RadioButton11, 1.0}};
    // The init-capture copies each binding's value, so every lambda keeps its own length.
    for (const auto& [button, length] : lengths)
        m_lengthGroup->addPreset(button, [length = length] { g_length = length; });
    // The custom action reads g_customLength when the button is applied, not when it is built.
    m_lengthGroup->setCustom(RadioButton12, [] { g_length = g_customLength; });

    m_quantumGroup = std::make_unique<PresetGroup>(recompute);
    const std::pair<TRadioButton*, long long> numbers[] = {
        {RadioButton15, 1},  {RadioButton17, 2},  {RadioButton16, 3},  {RadioButton26, 4},   {RadioButton27, 5},
        {RadioButton18, 10}, {RadioButton19, 20}, {RadioButton20, 50}, {RadioButton28, 100}, {RadioButton21, 1000}};
    for (const auto& [button, n] : numbers)
        m_quantumGroup->addPreset(button, [n = n] { g_n = n; });
    // Same pattern for n: the custom action copies whatever Button6Click stored last.
    m_quantumGroup->setCustom(RadioButton22, [] { g_n = g_customN; });

    connect(Button4, &QPushButton::clicked, this, &TFrameParticleInABox::Button4Click);
    connect(mass.Button5, &QPushButton::clicked, this, &TFrameParticleInABox::Button5Click);
    connect(Button6, &QPushButton::clicked, this, &TFrameParticleInABox::Button6Click);
}

void TFrameParticleInABox::buildCharts() {
    // chartPanel creates the named panel, fills the panel member passed to it and returns the
    // chart inside; FrameResized later sizes both.
    Chart1 = qmpanels::chartPanel(this, "Panel5", "Chart1", Panel5);
    Chart2 = qmpanels::chartPanel(this, "Panel7", "Chart2", Panel7);
    Chart3 = qmpanels::chartPanel(this, "Panel8", "Chart3", Panel8);
    Chart4 = qmpanels::chartPanel(this, "Panel9", "Chart4", Panel9);

    // Chart1 carries the wave function and the density, Chart2 the cumulative probability.
    Series1 = Chart1->addSeries(SeriesKind::Line);
    Series2 = Chart1->addSeries(SeriesKind::Line);
    Series3 = Chart2->addSeries(SeriesKind::Line);
    // One line series per energy level in each diagram.
    for (auto& s : Chart3Levels)
        s = Chart3->addSeries(SeriesKind::Line);
    for (auto& s : Chart4Levels)
        s = Chart4->addSeries(SeriesKind::Line);

    // Room under Chart1's plot for the amplitude and wavelength line.
    Chart1->setMargins(QMargins(4, 4, 4, 30));
    // These read-outs start at 0,0; Chart1AfterDraw moves them into the bottom margin after every
    // draw.
    Label13 = ui::label(Chart1, "Label13", QStringLiteral("Amplitude : "), QRect(0, 0, 80, 22));
    Edit17 = ui::readOut(Chart1, "Edit17", QRect(0, 0, 96, 22), ui::colors::darkMagenta);
    Label3 = ui::label(Chart1, "Label3", QStringLiteral("Wave length  :"), QRect(0, 0, 92, 22));
    Edit26 = ui::readOut(Chart1, "Edit26", QRect(0, 0, 96, 22), ui::colors::darkMagenta);
    // Edit1 and Button10 also start at 0,0; placeFactorField puts them on Chart4's title line.
    Edit1 = ui::centredInputEdit(Chart4, "Edit1", QRect(0, 0, 40, 22));
    Button10 = okButton(Chart4, "Button10", QRect(0, 0, 36, 22));

    // Bottom-axis labels are shown scaled by kPositionScale; the level diagrams also scale their
    // energy axis by kEnergyScale.
    Chart1->onGetAxisLabel = ui::scaledAxisLabels({{ChartAxisId::Bottom, kPositionScale, 2}});
    Chart2->onGetAxisLabel = ui::scaledAxisLabels({{ChartAxisId::Bottom, kPositionScale, 2}});
    for (Chart* c : {Chart3, Chart4})
        c->onGetAxisLabel =
            ui::scaledAxisLabels({{ChartAxisId::Bottom, kPositionScale, 2}, {ChartAxisId::Left, kEnergyScale, 2}});
    Chart1->onAfterDraw = [this] { Chart1AfterDraw(); };
    connect(Button10, &QPushButton::clicked, this, &TFrameParticleInABox::Button10Click);
}

void TFrameParticleInABox::buildPanels() {
    Panel2 = ui::floatingPanel(this, "Panel2", QStringLiteral("Probability for an interval"), QRect(0, 0, 330, 136));
    // The interval fields start 32 px down, below the panel's title.
    interval = qmpanels::intervalFields(Panel2, 32);

    Panel1 = ui::floatingPanel(this, "Panel1", QStringLiteral("Quantum number calculation"), QRect(0, 0, 350, 280));
    calculator =
        qmpanels::energyCalculatorGroup(Panel1, QStringLiteral("Determine the quantum number, given the energy"),
                                        QRect(6, 28, 338, qmpanels::kCalculatorHeight));
    // The converter sits under the calculator group, both 338 px wide.
    converter = qmpanels::converterGroup(Panel1, QRect(6, 140, 338, qmpanels::kConverterHeight));

    Panel6 = ui::floatingPanel(this, "Panel6", QStringLiteral("Used constants"), QRect(0, 0, 330, 300));

    Panel3 = ui::floatingPanel(this, "Panel3", QStringLiteral("Quantum jumps with absorption or emission of a photon"),
                               QRect(0, 0, 380, 150));
    // Column width of the photon-jump table; four columns (energy, frequency, wavelength, visible)
    // are 4 px apart, the last 60 px wide.
    const int cw = 86;
    Label18 = ui::label(Panel3, "Label18", QString(), QRect(8, 34, cw, 20));
    // Header labels with no name; no member keeps them.
    ui::label(Panel3, "", QStringLiteral("Frequency"), QRect(8 + cw + 4, 34, cw, 20));
    Label21 = ui::label(Panel3, "Label21", QString(), QRect(8 + 2 * (cw + 4), 34, cw, 20));
    ui::label(Panel3, "", QStringLiteral("Visible ?"), QRect(8 + 3 * (cw + 4), 34, 60, 20));
    // Creates one table row of four read-outs at height y and stores each in the member passed by
    // reference.
    const auto rowOf = [this](int y, QLineEdit*& energy, const char* en, QLineEdit*& freq, const char* fn,
                              QLineEdit*& wave, const char* wn, QLineEdit*& visible, const char* vn) {
        energy = ui::centredReadOut(Panel3, en, QRect(8, y, cw, 24), ui::colors::darkViolet);
        freq = ui::centredReadOut(Panel3, fn, QRect(8 + cw + 4, y, cw, 24), ui::colors::darkViolet);
        wave = ui::centredReadOut(Panel3, wn, QRect(8 + 2 * (cw + 4), y, cw, 24), ui::colors::darkViolet);
        visible = ui::centredReadOut(Panel3, vn, QRect(8 + 3 * (cw + 4), y, 60, 24), ui::colors::darkViolet);
    };
    // Row for the jump 1⇔2 at y 56, then Label19 and the row for 1⇔20 at y 110; UpdateEnergyLevels
    // fills both.
    rowOf(56, Edit39, "Edit39", Edit32, "Edit32", Edit34, "Edit34", Edit37, "Edit37");
    Label19 = ui::label(Panel3, "Label19", QString(), QRect(8, 88, cw, 20));
    rowOf(110, Edit38, "Edit38", Edit36, "Edit36", Edit35, "Edit35", Edit40, "Edit40");

    // Only Panel1, Panel6 and Panel3 are hidden here; the tool-bar slots toggle them later.
    Panel1->hide();
    Panel6->hide();
    Panel3->hide();

    connect(interval.Button9, &QPushButton::clicked, this, &TFrameParticleInABox::Button9Click);
    connect(calculator.Button3, &QPushButton::clicked, this, &TFrameParticleInABox::Button3Click);
    connect(converter.Button7, &QPushButton::clicked, this, &TFrameParticleInABox::Button7Click);
    connect(converter.Button8, &QPushButton::clicked, this, &TFrameParticleInABox::Button8Click);
}

// Returns mass, length and n to the proton, 1e-14 m and 2, and the length factor to 2, before
// restyling the charts and redrawing.
void TFrameParticleInABox::InitializeFrame() {
    g_mass = kProtonMass;
    g_length = 1e-14;
    g_n = 2;
    Edit1->setText(QStringLiteral("2"));

    writeCaptions();

    styleChart(Chart1, QString(), 16);
    setAxisTitle(Chart1->bottomAxis(), QStringLiteral("x(m)"), 14);
    // The left axis title is ѱ with a subscript n, followed by (x).
    setAxisTitle(Chart1->leftAxis(), QStringLiteral("\u0471") + kSubscriptN + QStringLiteral("(x)"), 14);
    Chart1->setLegendVisible(true);
    Chart1->setLegendPosition(LegendPosition::Top);
    Chart1->setLegendCheckBoxes(true);
    Chart1->setLegendFont(ui::designFont(12));
    Series1->setTitle(QStringLiteral("Wave function \u0471") + kSubscriptN + QStringLiteral("(x)"));
    Series1->setColor(ui::colors::crimson);
    Series2->setTitle(QStringLiteral("Probability |\u0471") + kSubscriptN + QStringLiteral("(x)|\u00B2/Amplitude"));
    Series2->setColor(ui::colors::royalBlue);

    styleChart(Chart2, QStringLiteral("Probability interval 0 to x , P") + kSubscriptN + QStringLiteral("<0,x>"), 16);
    setAxisTitle(Chart2->bottomAxis(), QStringLiteral("x(m)"), 14);
    setAxisTitle(Chart2->leftAxis(), QStringLiteral("P") + kSubscriptN + QStringLiteral("<0-x>"), 14);
    Chart2->setLegendVisible(false);
    Series3->setColor(ui::colors::royalBlue);

    // Chart4's title repeats Chart3's with a run of blanks between "L =" and the final L.
    styleChart(Chart3, QStringLiteral("E") + kSubscriptN + QStringLiteral("= n\u00B2 E\u2081    L = L"), 12);
    styleChart(Chart4, QStringLiteral("E") + kSubscriptN + QStringLiteral("= n\u00B2 E\u2081   L =              L"),
               12);
    // The factor field stands in the title's run of blanks, its "Ok" after it.
    Chart4->onAfterDraw = [this] { placeFactorField(); };
    // Both diagrams hide the bottom axis, so the bottom margin shrinks to 6 px while the other
    // margins are kept.
    for (Chart* c : {Chart3, Chart4}) {
        c->bottomAxis().setVisible(false);
        setAxisTitle(c->leftAxis(), QStringLiteral("E") + kSubscriptN + QStringLiteral("(in eV)"), 12);
        // Beside these narrow diagrams a legend would take half their width:
        // it stands inside, over the room above the highest level (81 % of
        // the axis), three levels a row.
        c->setLegendVisible(true);
        c->setLegendInsidePlot(Qt::AlignTop | Qt::AlignLeft, 3);
        c->setLegendFont(ui::designFont(kDiagramLegendFontSize));
        c->setMargins(QMargins(c->margins().left(), c->margins().top(), c->margins().right(), 6));
    }
    // Level k is titled n = k+1 in both diagrams, and Chart4 copies Chart3's colours so one level
    // has one colour in both.
    for (int k = 0; k < kLevels; ++k) {
        Chart3Levels[k]->setTitle(QStringLiteral("n = %1").arg(k + 1));
        Chart4Levels[k]->setTitle(QStringLiteral("n = %1").arg(k + 1));
        Chart4Levels[k]->setColor(Chart3Levels[k]->color());
    }

    // Writes the default inputs first, so the calculator's quantum number uses the mass and length
    // just reset.
    showInputDefaults();

    updateAll();
}

void TFrameParticleInABox::writeCaptions() {
    Label18->setText(QStringLiteral("     1 \u21D4 2"));
    Label19->setText(QStringLiteral("     1 \u21D4 20"));
    Label21->setText(QStringLiteral("Wavelenght \u2C96"));

    // The constants shown in Panel6, with the caption of the ħ row in eV·s.
    qmpanels::usedConstantsTable(Panel6,
                                 {kSpeedOfLight, kProtonMass, kNeutronMass, kElectronMass, kPlanck, 4.1357e-15, kHbar,
                                  6.582170981451516e-16, kJouleToEV},
                                 QStringLiteral("\u210F = h/2\u03C0 - eV.s) :"), 24);

    Label35->setText(QStringLiteral("E\u2081 - ground state :"));
    // UpdateEnergyLevels rewrites Label2 on every update with the current n.
    Label2->setText(QStringLiteral("E") + kSubscriptN + QStringLiteral(" , state n = ") + QString::number(g_n));
}

// Resets the three custom values and writes them into their fields; Edit18 gets the integer text
// rather than the e5 form.
void TFrameParticleInABox::showInputDefaults() {
    g_customMass = 1.0;
    g_customLength = 1000;
    g_customN = 8;
    mass.Edit4->setText(e5(g_customMass));
    Edit16->setText(e5(g_customLength));
    Edit18->setText(QStringLiteral("8"));
    g_energy = 1.3125e-12;
    calculator.Edit19->setText(e5(g_energy));
    // Quantum number of the calculator's energy at the current mass and length.
    calculator.Edit27->setText(e5(quantumNumberForEnergy(g_energy, g_mass, g_length)));
    // Dividing joules by the elementary charge gives electron-volts.
    calculator.Edit29->setText(qmpanels::electronVolts(g_energy / kElementaryCharge));

    qmpanels::converterDefaults(converter);
}

// Each step reads the globals only; UpdateWaveFunction also rewrites the interval fields and
// recomputes the interval probability.
void TFrameParticleInABox::updateAll() {
    UpdateWaveFunction();
    UpdateEnergyLevels();
    UpdateCumulativeProbability();
}

void TFrameParticleInABox::UpdateWaveFunction() {
    // The amplitude depends on the box length only.
    const double a = amplitude(g_length);
    Edit17->setText(e5(a));
    Edit26->setText(e5(deBroglieWavelength(g_length, g_n)));

    ChartAxis& bottom = Chart1->bottomAxis();
    ChartAxis& left = Chart1->leftAxis();
    bottom.setValueFormat(QStringLiteral("0.0e-0"));
    // The left axis extends 10 % beyond ±a with ticks every a/2: a = 2 gives the range −2.2 to 2.2
    // with a tick every 1.
    left.setRange(-a - a / 10, a + a / 10);
    left.setValueFormat(QStringLiteral("0.0e-0"));
    left.setIncrement(a / 2);

    Curves curves;
    sampleCurves(g_length, g_n, curves);
    Series1->clear();
    Series1->addPoints(curves.x, curves.psi);
    bottom.setRange(0, g_length * 1.01e12);
    bottom.setIncrement(g_length / 2 * kPositionScale);
    Series2->clear();
    Series2->addPoints(curves.x, curves.density);

    // The interval is reset to L/3 … 2L/3 on every update, replacing what the user typed.
    interval.Edit45->setText(e5(g_length / 3));
    // 2·(L/3): 2·L would overflow for the largest lengths.
    interval.Edit46->setText(e5(2 * (g_length / 3)));
    // Recomputes Edit47 from the fields just written; the message boxes of Button9Click can appear
    // from here too.
    Button9Click();
}

// Draws each level as a horizontal line from x 0 to the scaled box length at the height from
// levelHeights. The axis top comes from axisGroundStateEV, not from groundStateEV, so Chart4 can
// be drawn on Chart3's energy scale.
void TFrameParticleInABox::levelDiagram(Chart* chart, const std::array<ChartSeries*, 9>& levels, double groundStateEV,
                                        double length, double axisGroundStateEV) {
    ChartAxis& left = chart->leftAxis();
    left.setValueFormat(QStringLiteral("0.0e-00"));
    const double top = levelAxisMaximum(axisGroundStateEV);
    left.setRange(0, top);
    // Five equal tick steps from zero to the top.
    left.setIncrement(top / 5);
    const auto heights = levelHeights(groundStateEV);
    for (int k = 0; k < kLevels; ++k) {
        levels[k]->clear();
        levels[k]->addXY(0, heights[k]);
        levels[k]->addXY(length * kPositionScale, heights[k]);
    }
}

void TFrameParticleInABox::UpdateEnergyLevels() {
    const double e1 = groundStateEnergy(g_mass, g_length);
    const double en = levelEnergy(g_mass, g_length, g_n);
    // Joules divided by the elementary charge give eV, the unit of both diagrams.
    const double e1eV = e1 / kElementaryCharge;
    Edit44->setText(qmpanels::electronVolts(e1eV));
    Label2->setText(QStringLiteral("E") + kSubscriptN + QStringLiteral(" - n = ") + QString::number(g_n) +
                    QStringLiteral(" :"));
    Edit22->setText(qmpanels::electronVolts(en / kElementaryCharge));

    // The negated comparison also shows the message when e1eV is NaN, not only when it is below
    // the limit; drawing goes on either way.
    if (!(e1eV > kLowestGroundStateEV))
        Messages::showMessage(QStringLiteral("The energy in the ground state has become too low (< 1.7e-60), the wave "
                                             "function can no longer be represented correctly."));
    // Chart3 uses its own ground state both for the line heights and for the axis.
    levelDiagram(Chart3, Chart3Levels, e1eV, g_length, e1eV);

    // The factor is read at every update; a text that is not a usable
    // positive number leaves the second diagram as it was (Button10 says why).
    const auto factor = num::toFloat(Edit1->text());
    if (factor && isUsablePositive(*factor) && isUsablePositive(*factor * g_length)) {
        const double longer = *factor * g_length;
        // The longer box's ground state sets the line heights, while Chart3's e1eV keeps the axis
        // shared.
        levelDiagram(Chart4, Chart4Levels, groundStateEnergy(g_mass, longer) / kElementaryCharge, longer, e1eV);
    }

    // A non-positive calculator energy leaves Edit27 untouched.
    if (g_energy > 0) calculator.Edit27->setText(e5(quantumNumberForEnergy(g_energy, g_mass, g_length)));

    // Fills one table row from the model's jump between level 1 and the given upper level.
    const auto showJump = [](int upper, QLineEdit* energy, QLineEdit* visible, QLineEdit* frequency,
                             QLineEdit* wavelength) {
        const PhotonJump j = photonJump(g_mass, g_length, upper);
        energy->setText(e3(j.energyEV) + QStringLiteral(" eV"));
        visible->setText(j.visible ? QStringLiteral("Yes") : QStringLiteral("No"));
        frequency->setText(e3(j.frequency));
        wavelength->setText(e3(j.wavelengthNm) + QStringLiteral(" nm"));
    };
    // The upper levels 2 and 20 match the captions 1 ⇔ 2 and 1 ⇔ 20 in writeCaptions.
    showJump(2, Edit39, Edit37, Edit32, Edit34);
    showJump(20, Edit38, Edit40, Edit36, Edit35);
}

void TFrameParticleInABox::UpdateCumulativeProbability() {
    ChartAxis& bottom = Chart2->bottomAxis();
    ChartAxis& left = Chart2->leftAxis();
    bottom.setValueFormat(QStringLiteral("0.0e-0"));
    // A cumulative probability runs from 0 to 1, hence the fixed axis with steps of 0.2.
    left.setRange(0, 1);
    left.setValueFormat(QStringLiteral("0.0"));
    left.setIncrement(0.2);
    Curves curves;
    sampleCurves(g_length, g_n, curves);
    Series3->clear();
    Series3->addPoints(curves.x, curves.cumulative);
    bottom.setRange(0, g_length * 1.01e12);
    bottom.setIncrement(g_length / 2 * kPositionScale);
}

// Text that is not a number and an interval the model refuses (an empty result from
// intervalProbability) get separate messages; either leaves Edit47 as it was.
void TFrameParticleInABox::Button9Click() {
    const auto a = num::toFloat(interval.Edit45->text());
    const auto b = num::toFloat(interval.Edit46->text());
    if (!a || !b) {
        Messages::showMessage(
            QStringLiteral("Invalid value! This must be a valid number between 0 and L. And where x1 <= x2"));
        return;
    }
    const auto p = intervalProbability(*a, *b, g_length, g_n);
    if (!p) {
        Messages::showMessage(
            QStringLiteral("Invalid value! This must be a valid number between 0 and L. And where a <= b "));
        return;
    }
    interval.Edit47->setText(num::fixed(*p, 5, 2));
}

void TFrameParticleInABox::Button3Click() {
    // An empty result stops the click and keeps the stored energy.
    const auto e = qmpanels::readCalculatorEnergy(calculator);
    if (!e) return;
    g_energy = *e;
    calculator.Edit27->setText(e5(quantumNumberForEnergy(g_energy, g_mass, g_length)));
    calculator.Edit29->setText(qmpanels::electronVolts(g_energy / kElementaryCharge));
}

void TFrameParticleInABox::Button7Click() { qmpanels::convertJoulesToEV(converter, kJouleToEV); }

void TFrameParticleInABox::Button8Click() { qmpanels::convertEVToJoules(converter, kJouleToEV); }

// readPositive refuses text that is not a number, not positive, or outside kMinCustomLength …
// kMaxCustomLength; on refusal nothing is stored.
void TFrameParticleInABox::Button4Click() {
    const auto v = qmpanels::readPositive(
        Edit16, QStringLiteral("Invalid value! This must be a valid number greater than zero. "),
        QStringLiteral("Invalid value! This must be a valid number greater than zero."),
        {kMinCustomLength, kMaxCustomLength,
         QStringLiteral("Invalid value! This must be a valid number between 1E-100 and 1E+50. ")});
    if (!v) return;
    g_customLength = *v;
    // Runs the group's custom action, which copies g_customLength into g_length, after the value
    // is stored.
    m_lengthGroup->applyCustom();
}

// acceptCustomMass reads the mass field within kMinCustomMass … kMaxCustomMass and updates
// g_customMass and the mass group.
void TFrameParticleInABox::Button5Click() {
    qmpanels::acceptCustomMass(
        mass, *m_massGroup, g_customMass,
        {kMinCustomMass, kMaxCustomMass,
         QStringLiteral("Invalid value! This must be a valid number between 1E-100 and 1E+100.")});
}

void TFrameParticleInABox::Button6Click() {
    // The read value is bounded by kMaxQuantumNumber before it is stored.
    const auto v = qmpanels::readQuantumNumber(
        Edit18, kMaxQuantumNumber, QStringLiteral("Invalid value! This must be a valid integer between 0 and 1000. "),
        QStringLiteral("Invalid value! This must be a valid integer between 0 and 1000."));
    if (!v) return;
    g_customN = *v;
    m_quantumGroup->applyCustom();
}

// Validates the factor with the same tests UpdateEnergyLevels uses, so a refused factor gets a
// message here while the update itself silently keeps the old Chart4.
void TFrameParticleInABox::Button10Click() {
    const auto f = num::toFloat(Edit1->text());
    if (!f) {
        Messages::showMessage(QStringLiteral("Invalid value! This must be a positive number."));
        return;
    }
    // Also refused: a factor that makes the box length overflow or vanish.
    if (!(isUsablePositive(*f) && isUsablePositive(*f * g_length))) {
        Messages::showMessage(QStringLiteral("Invalid value! This must be a positive number. "));
        return;
    }
    // Redraws only the levels, the calculator's n and the photon jumps; UpdateEnergyLevels reads
    // Edit1 again itself.
    UpdateEnergyLevels();
}

// The two diagrams toggle together, keyed on Panel8; showing them hides Panel3, which FrameResized
// places over the same area.
void TFrameParticleInABox::SpeedButton3Click() {
    if (!Panel8->isHidden()) {
        Panel8->hide();
        Panel9->hide();
        return;
    }
    Panel3->hide();
    Panel8->show();
    Panel9->show();
}

// Panel3 overlaps the diagram panels Panel8 and Panel9, which are passed along with it.
void TFrameParticleInABox::SpeedButton2Click() { ui::togglePanel(Panel3, {Panel8, Panel9}); }

// Panel2, Panel1 and Panel6 share the area right of Chart2, so each toggle passes the other two.
void TFrameParticleInABox::SpeedButton10Click() { ui::togglePanel(Panel2, {Panel1, Panel6}); }

void TFrameParticleInABox::SpeedButton12Click() { ui::togglePanel(Panel1, {Panel2, Panel6}); }

void TFrameParticleInABox::SpeedButton9Click() { ui::togglePanel(Panel6, {Panel1, Panel2}); }

// Lays the amplitude and wavelength row 27 px below the plot, inside the 30 px bottom margin set
// in buildCharts: amplitude at the left, the wavelength field flush with the plot's right edge,
// each caption 8 px from its field.
void TFrameParticleInABox::Chart1AfterDraw() {
    const QRect r1 = Chart1->plotRect();
    const int y = r1.bottom() + 27;
    Label13->move(r1.left(), y);
    Edit17->move(Label13->x() + Label13->width() + 8, y);
    Edit26->move(r1.right() - Edit26->width(), y);
    Label3->move(Edit26->x() - 8 - Label3->width(), y);
}

// Finds the run of blanks in Chart4's first title line: gapFrom is just past "L =" and gapTo is
// the final L. If "L =" starts at index 12 and the final L is at 29, gapFrom is 15 and the gap is
// 14 characters long.
void TFrameParticleInABox::placeFactorField() {
    const QString title = Chart4->titleLines().value(0);
    const int gapFrom = int(title.indexOf(QStringLiteral("L ="))) + 3;
    const int gapTo = int(title.lastIndexOf(QLatin1Char('L')));
    const QRect gap = Chart4->titleTextRect(0, gapFrom, gapTo - gapFrom);
    const QRect lastL = Chart4->titleTextRect(0, gapTo, 1);
    const int y = std::max(0, gap.center().y() - Edit1->height() / 2); // whole, inside the chart
    // The field is inset 4 px from both ends of the gap.
    Edit1->setGeometry(gap.left() + kFactorSpacing, y, gap.width() - 2 * kFactorSpacing, Edit1->height());
    // The Ok button sits 8 px right of the final L.
    Button10->move(lastL.right() + 2 * kFactorSpacing, y);
}

void TFrameParticleInABox::FrameResized() {
    const int w = width();
    qmpanels::placeToolBarAndColumn(ToolBar4, Panel4, size());
    // Chart width is what remains after the left column, a 10 px gap, both diagrams and 45 px of
    // spacing, at least 100: a 1200 px frame with a 193 px column gives 1200 − 193 − 10 − 440 − 45
    // = 512.
    const int chartWidth = std::max(100, w - Panel4->width() - 10 - 2 * kDiagramWidth - 45);
    // Both main charts take the column height divided by 2.2: a 700 px column gives 318 px each.
    const int chartHeight = static_cast<int>(Panel4->height() / 2.2);
    Panel5->setGeometry(Panel4->width() + 10, 10, chartWidth, chartHeight);
    // Chart2 starts 20 px below Chart1, whose top is at 10.
    Panel7->setGeometry(Panel4->width() + 10, Panel5->height() + 30, chartWidth, chartHeight);
    const int right5 = Panel5->x() + Panel5->width();
    // The diagrams follow Chart1 to the right with 15 px gaps, as tall as the main charts.
    Panel8->setGeometry(right5 + 15, 10, kDiagramWidth, chartHeight);
    Panel9->setGeometry(Panel8->x() + Panel8->width() + 15, 10, kDiagramWidth, chartHeight);
    Panel3->move(right5 + 15, 70);
    const int right7 = Panel7->x() + Panel7->width();
    // The floating panels are offset from Chart2's right edge and top, staggered so they do not
    // land exactly on one another.
    Panel2->move(right7 + 50, Panel7->y() + 50);
    Panel1->move(right7 + 20, Panel7->y() + 20);
    Panel6->move(right7 + 40, Panel7->y() + 20);
    // Each chart fills the panel it lives in.
    for (QWidget* p : {Panel5, Panel7, Panel8, Panel9})
        p->findChild<Chart*>()->setGeometry(p->rect());
}
