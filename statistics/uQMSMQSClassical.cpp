// The classical tab of the statistical-mechanics screen: the Boltzmann
// factor and the isothermal atmosphere.
#include "statistics/uQMSMQSClassical.h"

#include "common/Chart.h"
#include "common/Controls.h"
#include "common/Messages.h"
#include "common/Numbers.h"
#include "common/Widgets.h"
#include "statistics/uQMSMQS.h"
#include "statistics/uQMSMQSPrivate.h"

#include <cmath>

namespace smqs {

using namespace page;
using ui::colors::crimson;
using ui::colors::darkOliveGreen;

namespace {

/// Gravitational acceleration of the atmosphere, m/s²: a working value of
/// the screen, which outlives a frame and is set again by its set-up.
double Gravity = 9.8;

/// Writes the energy in eV of `electronVolt` into `joules`, in J.
void writeJoules(QLineEdit* electronVolt, QLineEdit* joules) {
    // If the eV text does not parse, the joule read-out is left showing its last conversion.
    // Dividing by kJouleToEV undoes the joules-to-eV scaling that Button25Click applies to kB, so
    // both directions use the same factor.
    const auto ev = num::readFloat(electronVolt);
    if (!ev) return;
    joules->setText(num::exponent(*ev / kJouleToEV, 7, 2));
}

} // namespace

// ---------------------------------------------------------------- Boltzmann factor

BoltzmannFactorTab::BoltzmannFactorTab(TFrameSMQS& frame) : QObject(&frame), m_frame(frame) {
    // The frame is the QObject parent, so Qt deletes the tab with the frame; m_frame refers to
    // that same frame.
    setObjectName(QStringLiteral("BoltzmannFactorTab"));
}

// Widgets come first, then the chart, then the connections. connectHandlers dereferences every
// widget pointer and Panel5 member, and these stay null until this point, so build must run before
// setUp or any handler.
void BoltzmannFactorTab::build(QWidget* page) {
    GroupBox44 =
        ui::groupBox(page, "GroupBox44", QStringLiteral("Energy Gaps Configuration"), QRect(4, 4, kLeftWidth, 112));
    Label252 = ui::label(GroupBox44, "Label252", QStringLiteral("eV"), QRect(170, 22, 100, 20));
    Label251 = ui::label(GroupBox44, "Label251", QStringLiteral("Joule"), QRect(280, 22, 110, 20));
    // The two gap labels start blank; setUp writes their texts.
    Label249 = ui::label(GroupBox44, "Label249", QString(), QRect(8, 46, 158, 22));
    Edit218 = ui::inputEdit(GroupBox44, "Edit218", QRect(170, 46, 100, 22));
    // This read-out holds the gap in joules. Button25Click draws from it, not from the eV input,
    // so it must be refreshed (Edit218Exit, setUp) after each change to Edit218.
    Edit219 = ui::readOut(GroupBox44, "Edit219", QRect(280, 46, 110, 22));
    Label250 = ui::label(GroupBox44, "Label250", QString(), QRect(8, 76, 158, 22));
    Edit217 = ui::inputEdit(GroupBox44, "Edit217", QRect(170, 76, 100, 22));
    Edit220 = ui::readOut(GroupBox44, "Edit220", QRect(280, 76, 110, 22));

    GroupBox1 = ui::groupBox(page, "GroupBox1", QStringLiteral("Simulation && Axes Controls") /* "&&" shows one "&" */,
                             QRect(4, 124, kLeftWidth, 150));
    Label253 = ui::label(GroupBox1, "Label253", QStringLiteral("Minimum Temperature (K) :"), QRect(8, 24, 200, 22));
    SpinBox1 = new TSpinBox(GroupBox1);
    Label254 = ui::label(GroupBox1, "Label254", QStringLiteral("Maximum Temperature (K) :"), QRect(8, 52, 200, 22));
    SpinBox2 = new TSpinBox(GroupBox1);
    // Both spin boxes share one set-up. y takes 24 and then 52, the rows of Label253 and Label254,
    // and each box accepts 0 to 1,000,000 K in steps of 100.
    int y = 24;
    for (auto [box, name] : {std::pair{SpinBox1, "SpinBox1"}, std::pair{SpinBox2, "SpinBox2"}}) {
        box->setObjectName(QString::fromLatin1(name));
        box->setGeometry(210, y, 120, 22);
        box->setRange(0, 1000000);
        box->setSingleStep(100);
        ui::setTextColor(box, crimson);
        y += 28;
    }
    Label255 = ui::label(GroupBox1, "Label255", QStringLiteral("Steps :"), QRect(8, 80, 200, 22));
    ComboBox1 = new QComboBox(GroupBox1);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox1->setGeometry(210, 80, 120, 22);
    // Button25Click reads the chosen step count back with toInt, so every item must be an integer;
    // setUp picks index 4, "10000".
    ComboBox1->addItems({QStringLiteral("10"), QStringLiteral("100"), QStringLiteral("500"), QStringLiteral("1000"),
                         QStringLiteral("10000"), QStringLiteral("100000")});
    Button25 = ui::button(GroupBox1, "Button25", QStringLiteral("Plot Curves"), QRect(210, 112, 120, 26));

    Panel5 = buildAdjustPanel(page,
                              {.panel = "Panel5",
                               .trackBar = "TrackBar3",
                               .joules = "Edit215",
                               .joulesLabel = "Label247",
                               .electronVolt = "Edit216",
                               .electronVoltLabel = "Label248",
                               .defaultButton = "Button31",
                               .okButton = "Button4"},
                              QStringLiteral("Modify Thermodynamic Scaling Factor kB  "), -2, 2, 0);
    // At y 284 the panel sits just under GroupBox1, which spans y 124 to 274.
    Panel5.panel->move(4, 284);

    buildChart(page);
    connectHandlers();
}

void BoltzmannFactorTab::buildChart(QWidget* page) {
    Chart14 = makeChart(page, "Chart14", QRect(kChartX, 4, 800, 580));
    FastLineSeries2 = Chart14->addSeries(SeriesKind::FastLine);
    FastLineSeries2->setColor(kBlue);
    FastLineSeries3 = Chart14->addSeries(SeriesKind::FastLine);
    FastLineSeries3->setColor(QColor(0xD2, 0x69, 0x1E));
    // The foot is the bottom axis's title; the blank line the layout puts above it
    // would set it a line's height below the axis labels.
    Chart14->setFootLines({QStringLiteral("Temperatuur (K)")});
    Chart14->setFootFont(ui::designFont(13, true));
    Chart14->setFootColor(darkOliveGreen);
    // Both axes scale to the drawn curves; the bottom axis shows temperatures in exponent form,
    // the left axis five decimals.
    Chart14->bottomAxis().setAutomatic(true);
    Chart14->bottomAxis().setValueFormat(QStringLiteral("0.0e-0"));
    Chart14->leftAxis().setAutomatic(true);
    Chart14->leftAxis().setValueFormat(QStringLiteral("0.00000"));
}

// Every connection here uses widgets that build creates before it calls this.
void BoltzmannFactorTab::connectHandlers() {
    connect(Button25, &QPushButton::clicked, this, &BoltzmannFactorTab::Button25Click);
    connect(Edit218, &TEdit::exited, this, &BoltzmannFactorTab::Edit218Exit);
    connect(Edit217, &TEdit::exited, this, &BoltzmannFactorTab::Edit217Exit);
    connect(Panel5.trackBar, &TTrackBar::tracking, this, &BoltzmannFactorTab::TrackBar3Tracking);
    connect(Panel5.defaultButton, &QPushButton::clicked, this, &BoltzmannFactorTab::Button31Click);
    connect(Panel5.okButton, &QPushButton::clicked, this, &BoltzmannFactorTab::Button4Click);
}

// Each eV gap is written before writeJoules converts it, so the joule read-outs that Button25Click
// reads match the inputs from the start.
void BoltzmannFactorTab::setUp() {
    Panel5.joulesLabel->setText(QStringLiteral("Kb in J.K\u207B\u00B9 :"));
    Panel5.electronVoltLabel->setText(QStringLiteral("Kb in eV.K\u207B\u00B9 :"));
    Label249->setText(QStringLiteral("Energy Gap 1 - \u0394E\u2081"));
    Label250->setText(QStringLiteral("Energy Gap 2 - \u0394E\u2082"));
    // Button25Click takes Panel5.joules as kB, so curves use kBoltzmannDefault until the panel is
    // applied or reset.
    Panel5.joules->setText(joulesText(kBoltzmannDefault));
    Panel5.electronVolt->setText(joulesText(8.6173332974059e-5));
    Edit218->setText(QStringLiteral("0.1"));
    writeJoules(Edit218, Edit219);
    Edit217->setText(QStringLiteral("1"));
    writeJoules(Edit217, Edit220);
    SpinBox1->setValue(0);
    SpinBox2->setValue(3000);
    ComboBox1->setCurrentIndex(4);
    Chart14->setTitleLines({QStringLiteral("Boltzmann Factor vs. Temperature for two Energy Gaps (\u0394E\u2081 and "
                                           "\u0394E\u2082)")});
    Chart14->leftAxis().setTitle(QStringLiteral("Boltzman Factor"));
    FastLineSeries2->setTitle(QStringLiteral("\u0394E\u2081"));
    FastLineSeries3->setTitle(QStringLiteral("\u0394E\u2082"));
}

void BoltzmannFactorTab::Edit218Exit() { writeJoules(Edit218, Edit219); }
void BoltzmannFactorTab::Edit217Exit() { writeJoules(Edit217, Edit220); }

// If kB or either joule gap fails to parse, the handler returns and the chart keeps what it
// showed.
void BoltzmannFactorTab::Button25Click() {
    const auto kB = num::readFloat(Panel5.joules);
    if (!kB) return;
    const auto gap1 = num::readFloat(Edit219);
    if (!gap1) return;
    const auto gap2 = num::readFloat(Edit220);
    if (!gap2) return;
    // The lowest temperature is raised to at least 1 K. With the defaults 0 and 3000 the curves
    // run from 1 to 3000 K. With a maximum of 1 and a minimum of 0, tMin becomes 1 and equals
    // tMax, so the message below appears instead of a drawing.
    const double tMin = std::max(SpinBox1->value(), 1.0);
    const double tMax = SpinBox2->value();
    const int steps = ComboBox1->currentText().toInt();
    if (tMin >= tMax) {
        Messages::showMessage(
            QStringLiteral("Invalid values: the maximum temperature must be greater than the minimum temperature"));
        return;
    }
    // The constant the other sub-tabs read changes only with a drawing.
    state::BoltzmannConstant = *kB;
    // The eV copy is derived from the same kB as the joule value, so the two shared fields always
    // agree.
    state::BoltzmannConstantEV = *kB * kJouleToEV;
    Curve first, second;
    // If boltzmannFactorCurves reports failure, both series keep their previous points; otherwise
    // each series is filled from its own curve.
    if (!boltzmannFactorCurves(*gap1, *gap2, state::BoltzmannConstant, tMin, tMax, steps, first, second)) return;
    fill(FastLineSeries2, first);
    fill(FastLineSeries3, second);
}

// Panel5 is the kB panel; the shared helper moves its value with the track bar.
void BoltzmannFactorTab::TrackBar3Tracking() { trackBoltzmannConstant(Panel5); }

// The default button resets the panel and the frame's Edit4 together, hides the panel and redraws,
// so the curves use the reset kB at once.
void BoltzmannFactorTab::Button31Click() {
    resetBoltzmannPanel(Panel5, m_frame.Edit4);
    Panel5.panel->hide();
    Button25Click();
}

// Unlike the default button, OK leaves the panel open. It applies the panel's value to the frame's
// Edit4 and redraws.
void BoltzmannFactorTab::Button4Click() {
    applyBoltzmannPanel(Panel5, m_frame.Edit4);
    Button25Click();
}

// ---------------------------------------------------------------- isothermal atmosphere

AtmosphereTab::AtmosphereTab(TFrameSMQS& frame) : QObject(&frame), m_frame(frame) {
    setObjectName(QStringLiteral("AtmosphereTab"));
}

// GroupBox46 must exist before the helpers, because they all place their widgets inside it.
// buildRows returns the height under its last row, and the distribution type and gravity panel are
// laid out from that height.
void AtmosphereTab::build(QWidget* page) {
    GroupBox46 = ui::groupBox(page, "GroupBox46", QStringLiteral("Parameters"), QRect(4, 4, kLeftWidth, 588));
    buildGasChoice();
    const int y = buildRows();
    buildDistributionType(y);
    buildGravityPanel(y);

    buildChart(page);
    connectHandlers();
}

// Nitrogen is checked here, before connectHandlers, so this first check starts no sampling run.
void AtmosphereTab::buildGasChoice() {
    GroupBox47 = ui::groupBox(GroupBox46, "GroupBox47", QStringLiteral("Gas Selection"), QRect(6, 20, 388, 70));
    RadioButton67 =
        ui::radioButton(GroupBox47, "RadioButton67", QStringLiteral("Hydrogen - 3.32E-27 kg"), QRect(8, 20, 180, 22));
    RadioButton68 =
        ui::radioButton(GroupBox47, "RadioButton68", QStringLiteral("Helium - 6.65E-27 kg"), QRect(196, 20, 180, 22));
    RadioButton69 =
        ui::radioButton(GroupBox47, "RadioButton69", QStringLiteral("Oxygen - 5.31E-26 kg"), QRect(8, 44, 180, 22));
    RadioButton70 =
        ui::radioButton(GroupBox47, "RadioButton70", QStringLiteral("Nitrogen - 4.65E-26 kg"), QRect(196, 44, 180, 22));
    RadioButton70->setChecked(true);
}

// Each Row names the member pointer to fill. An input row sets `input` and leaves `readOut` null;
// a read-out row passes nullptr for `input` and sets `readOut`. The loop picks the widget kind
// from which one is set.
int AtmosphereTab::buildRows() {
    // Each row is an input or a read-out: one of its two edit fields is set.
    struct Row {
        QLabel** label;
        const char* labelName;
        QString text;
        const char* editName;
        TEdit** input = nullptr;
        QLineEdit** readOut = nullptr;
    };
    const Row rows[] = {
        {&Label257, "Label257", QStringLiteral("Absolute temperatuur (Kelvin) :"), "Edit225", &Edit225},
        {&Label262, "Label262", QStringLiteral("Step Size (m - maximum displacement) :"), "Edit230", &Edit230},
        {&Label263, "Label263", QStringLiteral("Initial height (m) :"), "Edit231", &Edit231},
        {&Label258, "Label258", QStringLiteral("Number of iterations (= numb. of molecules) : "), "Edit226", &Edit226},
        {&Label259, "Label259", QStringLiteral("Number of bins :"), "Edit227", &Edit227},
        {&Label261, "Label261", QStringLiteral("Bin width (m):"), "Edit229", nullptr, &Edit229},
        {&Label260, "Label260", QStringLiteral("Maximum height reached (m) :"), "Edit228", nullptr, &Edit228},
        {&Label256, "Label256", QStringLiteral("Minimum height reached (m) :"), "Edit224", nullptr, &Edit224},
    };
    // Rows start at y 96, under the gas group (20 + 70 = 90), and step by 26, so eight rows end at
    // 96 + 8 × 26 = 304, the value returned.
    int y = 96;
    for (const Row& r : rows) {
        // The labels are as wide as "Number of iterations (= numb. of
        // molecules) : ", blanks included.
        *r.label = ui::label(GroupBox46, r.labelName, r.text, QRect(8, y, 266, 22));
        const QRect field(276, y, 84, 22);
        if (r.input)
            *r.input = ui::inputEdit(GroupBox46, r.editName, field);
        else
            *r.readOut = ui::readOut(GroupBox46, r.editName, field);
        y += 26;
    }
    // The "D" button stands beside the first row, the temperature, but Button2Click rewrites all
    // five inputs.
    Button2 = ui::button(GroupBox46, "Button2", QStringLiteral("D"), QRect(362, 96, 25, 22));
    Button2->setToolTip(QStringLiteral("Default value"));
    return y;
}

void AtmosphereTab::buildDistributionType(int y) {
    // With y = 304 the group spans 308 to 404.
    GroupBox48 = ui::groupBox(GroupBox46, "GroupBox48", QStringLiteral("Distribution Type"), QRect(6, y + 4, 388, 96));
    RadioButton71 = ui::radioButton(GroupBox48, "RadioButton71", QStringLiteral("Frequency"), QRect(8, 20, 180, 22));
    RadioButton72 =
        ui::radioButton(GroupBox48, "RadioButton72", QStringLiteral("Cumulative frequency"), QRect(216, 20, 166, 22));
    RadioButton73 = ui::radioButton(GroupBox48, "RadioButton73", QStringLiteral("Probability (Relative frequency)"),
                                    QRect(8, 44, 206, 22));
    RadioButton74 =
        ui::radioButton(GroupBox48, "RadioButton74", QStringLiteral("Cumulative probability"), QRect(216, 44, 166, 22));
    RadioButton71->setChecked(true);
    // CheckBox1Click flips the marks instead of reading the box. The box's starting state must
    // therefore match the marks, which buildChart sets visible.
    CheckBox1 = ui::checkBox(GroupBox48, "CheckBox1", QStringLiteral("Show bin counts"), QRect(8, 68, 180, 22), true);
    Button33 = ui::button(GroupBox46, "Button33", QStringLiteral("Regenerate Boltzmann Distribution Data"),
                          QRect(6, y + 106, 388, 28));
}

void AtmosphereTab::buildGravityPanel(int y) {
    Panel1 = buildAdjustPanel(GroupBox46,
                              {.panel = "Panel1",
                               .trackBar = "TrackBar1",
                               .joules = "Edit1",
                               .joulesLabel = "Label1",
                               .electronVolt = nullptr,
                               .electronVoltLabel = nullptr,
                               .defaultButton = "Button1",
                               .okButton = "Button6"},
                              QStringLiteral("Adjust Gravity (g)"), 0, 300, 98);
    // The panel stands under the distribution type, the button at the
    // group's foot below it: "D" and "Ok" stand beside the track bar, and the
    // four presets, too wide for one row, stand two by two.
    Panel1.panel->setGeometry(6, y + 106, 388, 142);
    Panel1.caption->setGeometry(0, 4, 388, 20);
    Panel1.defaultButton->move(300, 55);
    Panel1.okButton->move(329, 55);
    GroupBox2 = ui::groupBox(Panel1.panel, "GroupBox2", QStringLiteral("Presets"), QRect(8, 80, 372, 58));
    RadioButton1 =
        ui::radioButton(GroupBox2, "RadioButton1", QStringLiteral("Zero Gravity (0.0)"), QRect(6, 15, 180, 20));
    RadioButton2 =
        ui::radioButton(GroupBox2, "RadioButton2", QStringLiteral("The Moon (1.6)"), QRect(186, 15, 180, 20));
    RadioButton3 = ui::radioButton(GroupBox2, "RadioButton3", QStringLiteral("Earth (9.8)"), QRect(6, 35, 180, 20));
    RadioButton4 =
        ui::radioButton(GroupBox2, "RadioButton4", QStringLiteral("Jupiter (24.8)"), QRect(186, 35, 180, 20));
    // Earth is the preset checked at build. It matches the starting Gravity of 9.8 and the
    // track-bar value 98, which Button1Click also restores.
    RadioButton3->setChecked(true);
}

void AtmosphereTab::buildChart(QWidget* page) {
    Chart15 = makeChart(page, "Chart15", QRect(kChartX, 4, 800, 580));
    Series14 = Chart15->addSeries(SeriesKind::Bar, QStringLiteral("Generated data"));
    Series14->setColor(crimson);
    Series14->setBarOutlineColor(QColor(0xFF, 0xE4, 0xC4));
    Series14->setMarksVisible(true);
    Series15 = Chart15->addSeries(SeriesKind::FastLine, QStringLiteral("Theoretical distribution"));
    Series15->setColor(kBlue);
    // The first title line stays blank until PlotAtmosphere writes it with setTitleLine(0, …).
    Chart15->setTitleLines({QString(), QStringLiteral("  ")});
    Chart15->bottomAxis().setAutomatic(true);
    Chart15->bottomAxis().setValueFormat(QStringLiteral("0"));
}

void AtmosphereTab::connectHandlers() {
    connect(Button33, &QPushButton::clicked, this, &AtmosphereTab::Button33Click);
    connect(Button2, &QPushButton::clicked, this, &AtmosphereTab::Button2Click);
    // A choice in a group unchecks one button and checks another: the
    // handler runs once, for the button checked (a gas starts one run).
    for (TRadioButton* r : {RadioButton67, RadioButton68, RadioButton69, RadioButton70})
        connect(r, &QRadioButton::toggled, this, [this](bool on) {
            if (on) RadioButton67Change();
        });
    for (TRadioButton* r : {RadioButton71, RadioButton72, RadioButton73, RadioButton74})
        connect(r, &QRadioButton::toggled, this, [this](bool on) {
            if (on) RadioButton71Change();
        });
    connect(CheckBox1, &QCheckBox::clicked, this, &AtmosphereTab::CheckBox1Click);
    // A table of edits and pointers to members connects each input's exited signal to its
    // validator. Edit224, Edit228 and Edit229 are read-outs and get none.
    const std::pair<TEdit*, void (AtmosphereTab::*)()> exits[] = {{Edit225, &AtmosphereTab::Edit225Exit},
                                                                  {Edit226, &AtmosphereTab::Edit226Exit},
                                                                  {Edit227, &AtmosphereTab::Edit227Exit},
                                                                  {Edit230, &AtmosphereTab::Edit230Exit},
                                                                  {Edit231, &AtmosphereTab::Edit231Exit}};
    for (const auto& [edit, handler] : exits)
        connect(edit, &TEdit::exited, this, handler);
    connect(Panel1.trackBar, &TTrackBar::tracking, this, &AtmosphereTab::TrackBar1Tracking);
    connect(Panel1.defaultButton, &QPushButton::clicked, this, &AtmosphereTab::Button1Click);
    connect(Panel1.okButton, &QPushButton::clicked, this, &AtmosphereTab::Button6Click);
    // Each preset writes its own fixed g through setGravityPreset; Earth gives the 9.8 that setUp
    // and Button1Click also use.
    connect(RadioButton1, &TRadioButton::Click, this, &AtmosphereTab::RadioButton1Click);
    connect(RadioButton2, &TRadioButton::Click, this, &AtmosphereTab::RadioButton2Click);
    connect(RadioButton3, &TRadioButton::Click, this, &AtmosphereTab::RadioButton3Click);
    connect(RadioButton4, &TRadioButton::Click, this, &AtmosphereTab::RadioButton4Click);
}

// Step size and initial height both default to 5000 m, with one million molecules in 30 bins.
void AtmosphereTab::writeDefaultInputs() {
    Edit225->setText(QStringLiteral("293.15"));
    Edit230->setText(QStringLiteral("5000"));
    Edit231->setText(QStringLiteral("5000"));
    Edit226->setText(QStringLiteral("1000000"));
    Edit227->setText(QStringLiteral("30"));
}

// setUp rewrites the inputs, g and its text, but not the track bar or the preset buttons.
void AtmosphereTab::setUp() {
    writeDefaultInputs();
    Gravity = 9.8;
    Panel1.joulesLabel->setText(QStringLiteral("g (m/s\u00B2 ) : "));
    Panel1.joules->setText(QStringLiteral("9.8"));
}

// The mass follows the checked gas, tested as nitrogen, oxygen, then helium; if none of those is
// checked the hydrogen mass stays. Each value equals the one in its button's caption.
void AtmosphereTab::Button33Click() {
    double mass = 3.32e-27;
    if (RadioButton70->isChecked())
        mass = 4.65e-26;
    else if (RadioButton69->isChecked())
        mass = 5.31e-26;
    else if (RadioButton68->isChecked())
        mass = 6.65e-27;
    const auto step = num::readFloat(Edit230);
    if (!step) return;
    const auto height = num::readFloat(Edit231);
    if (!height) return;
    const auto temperature = num::readFloat(Edit225);
    if (!temperature) return;
    // Every input must parse before any range is tested; the first that does not ends the handler
    // with nothing sampled.
    const auto iterations = num::readInt(Edit226);
    if (!iterations) return;
    const auto bins = num::readInt(Edit227);
    if (!bins) return;
    // The validators keep these ranges when the user leaves an edit; a value
    // that got past them (set from elsewhere) is refused the same way rather
    // than sampled.
    const std::pair<bool, void (AtmosphereTab::*)()> ranges[] = {
        {1 <= *step && *step <= 1000000, &AtmosphereTab::Edit230Exit},
        {0 <= *height && *height <= 1000000, &AtmosphereTab::Edit231Exit},
        {0.1 <= *temperature && *temperature <= 1e8, &AtmosphereTab::Edit225Exit},
        {2 <= *iterations && *iterations <= 10000000, &AtmosphereTab::Edit226Exit},
        {2 <= *bins && *bins <= 200, &AtmosphereTab::Edit227Exit},
    };
    // The checks run in table order and only the first failure reacts. For example, a step of 0.5
    // fails the first row: Edit230Exit refuses it and writes "1", no run starts, and the user must
    // start one again.
    for (const auto& [ok, validator] : ranges) {
        if (!ok) {
            (this->*validator)();
            return;
        }
    }
    // Only the atmosphere member of ChainsInput is set for this kind of run. Gravity is read now,
    // so a later change of g affects only the next run. The callback moves the finished run's
    // atmosphere into showRun.
    ChainsInput chains;
    chains.atmosphere = AtmosphereInput{mass, Gravity, *temperature, *step, *height, *iterations, *bins};
    m_frame.runSampling(TFrameSMQS::Sampling::Atmosphere, std::move(chains),
                        [this](ChainsRun& done) { showRun(std::move(*done.atmosphere)); });
}

// Keeping the run in m_run lets a change of distribution type redraw without sampling again; the
// three read-outs show its maximum, minimum and bin width.
void AtmosphereTab::showRun(AtmosphereRun run) {
    m_run = std::move(run);
    Edit228->setText(num::fixed(m_run.maximum, 5, 2));
    Edit224->setText(num::fixed(m_run.minimum, 5, 2));
    Edit229->setText(num::fixed(m_run.binWidth, 5, 2));
    PlotAtmosphere();
}

void AtmosphereTab::PlotAtmosphere() {
    // Before the first run m_run has no counts, so a distribution-type change draws nothing.
    if (m_run.counts.empty()) return;
    // The caption defaults to hydrogen and each checked gas overrides it. The temperature comes
    // from the run, not the edit, so the title describes the data actually drawn.
    QString gas = QStringLiteral(" K Atmosphere - Hydrogen");
    if (RadioButton68->isChecked()) gas = QStringLiteral(" K Atmosphere - Helium");
    if (RadioButton69->isChecked()) gas = QStringLiteral(" K Atmosphere - Oxygen");
    if (RadioButton70->isChecked()) gas = QStringLiteral(" K Atmosphere - Nitrogen");
    Chart15->setTitleLine(0, QStringLiteral("The Boltzmann Distribution for an Isothermal ") +
                                 num::pattern(QStringLiteral("0.##"), m_run.temperature) + gas);
    Chart15->bottomAxis().setTitle(QStringLiteral("Molecule Height y (m)"));

    const binning::HistogramForm form = ui::checkedForm(RadioButton71, RadioButton72, RadioButton73);
    const HistogramPlot plot = atmospherePlot(m_run, Gravity, form);
    fill(Series14, plot.bars);
    fill(Series15, plot.curve);
    // Bars are a fifth of a bin wide, e.g. 100 m for 500 m bins; if the run reports no positive
    // bin width, 1 is used.
    Series14->setBarWidth(m_run.binWidth > 0 ? 0.2 * m_run.binWidth : 1.0);

    static const struct {
        const char* title;
        const char* format;
    } axes[] = {{"Value frequency per bin", "#"},
                {"Cumulative frequency", "#"},
                {"Probability of values per bin", "0.0000"},
                {"Cumulative probability density", "0.0"}};
    // The four rows follow RadioButton71 to RadioButton74 in order, and the form's integer value
    // picks the row.
    const auto& axis = axes[static_cast<int>(form)];
    ChartAxis& left = Chart15->leftAxis();
    left.setTitle(QString::fromLatin1(axis.title));
    // A maximum of zero or less, as when nothing was counted, would make an empty range, so the
    // axis falls back to 0 to 1.
    left.setRange(0, plot.axisMaximum > 0 ? plot.axisMaximum : 1);
    left.setValueFormat(QString::fromLatin1(axis.format));
    Series15->setActive(true);
}

// After the defaults are written, a new run starts so the chart shows them at once.
void AtmosphereTab::Button2Click() {
    writeDefaultInputs();
    Button33Click();
}

// A gas change alters the mass and so needs new samples; a distribution-type change only redraws
// m_run.
void AtmosphereTab::RadioButton67Change() { Button33Click(); }
void AtmosphereTab::RadioButton71Change() { PlotAtmosphere(); }
void AtmosphereTab::CheckBox1Click() { Series14->setMarksVisible(!Series14->marksVisible()); }

// ---------------------------------------------------------------- the gravity panel

void AtmosphereTab::TrackBar1Tracking() {
    // The track bar holds g in tenths of m/s², as Button1Click and setGravityPreset set it; the
    // edit shows g with one decimal.
    Gravity = Panel1.trackBar->value() / 10;
    Panel1.joules->setText(num::fixed(Gravity, 3, 1));
    // A dragged value is no preset any more. Radio buttons of one group can
    // only be all unchecked with their exclusivity off for a moment.
    for (TRadioButton* r : {RadioButton1, RadioButton2, RadioButton3, RadioButton4})
        r->setAutoExclusive(false);
    // Buttons are unchecked only once every button's exclusivity is off, and exclusivity comes
    // back only after all are unchecked.
    for (TRadioButton* r : {RadioButton1, RadioButton2, RadioButton3, RadioButton4})
        r->setChecked(false);
    for (TRadioButton* r : {RadioButton1, RadioButton2, RadioButton3, RadioButton4})
        r->setAutoExclusive(true);
}

// g is written before and again after the track bar moves, so the exact preset stands whatever a
// handler triggered by that move wrote. For example, the Moon preset leaves Gravity at 1.6 and
// sets the track bar to 16.
void AtmosphereTab::setGravityPreset(double g) {
    Gravity = g;
    Panel1.trackBar->setValue(g * 10);
    Gravity = g;
    Panel1.joules->setText(num::fixed(Gravity, 3, 1));
}

void AtmosphereTab::RadioButton1Click() { setGravityPreset(0); }
void AtmosphereTab::RadioButton2Click() { setGravityPreset(1.6); }
void AtmosphereTab::RadioButton3Click() { setGravityPreset(9.8); }
void AtmosphereTab::RadioButton4Click() { setGravityPreset(24.8); }

// All four places that show g are restored (track bar at 98, Gravity, the edit and the Earth
// preset), then a new run samples with 9.8.
void AtmosphereTab::Button1Click() {
    Panel1.trackBar->setValue(98);
    Gravity = 9.8;
    Panel1.joules->setText(QStringLiteral("9.8"));
    RadioButton3->setChecked(true);
    Button33Click();
}

// OK only hides the panel and samples again. g comes from Gravity as the track bar or a preset
// last set it; the text in Panel1.joules is not read here.
void AtmosphereTab::Button6Click() {
    Panel1.panel->hide();
    Button33Click();
}

// ---------------------------------------------------------------- validators

void AtmosphereTab::Edit225Exit() {
    // Temperature, iterations and bins use shared validators; the temperature one also gets its
    // message and the 293.15 K that writeDefaultInputs writes.
    validateTemperature(Edit225,
                        QStringLiteral("Temperature must be >= 0.1 Kelvin (Absolute Zero). Reset to 293.15 K."),
                        QStringLiteral("293.15"));
}
void AtmosphereTab::Edit226Exit() { validateIterations(Edit226); }
void AtmosphereTab::Edit227Exit() { validateBins(Edit227); }

void AtmosphereTab::Edit230Exit() {
    // Unparsable text reads as 0 and fails the first test, and the negated comparisons also refuse
    // NaN. For example, "abc" is reset to "1" and 2e6 to "1000000".
    const double s = realOr(Edit230, 0);
    if (!(s >= 1))
        refuse(Edit230, QStringLiteral("The step size must be at least 1 for a valid simulation."),
               QStringLiteral("1"));
    else if (!(s <= 1000000))
        refuse(Edit230, QStringLiteral("The maximum is a step size of 1,000,000 meter."), QStringLiteral("1000000"));
}

void AtmosphereTab::Edit231Exit() {
    // The fallback is −1, not 0, because 0 is a legal height. Only unparsable or negative text
    // fails the first test and is reset to "0".
    const double y = realOr(Edit231, -1);
    if (!(y >= 0))
        refuse(Edit231, QStringLiteral("The initial height must be at least 0."), QStringLiteral("0"));
    else if (!(y <= 1000000))
        refuse(Edit231, QStringLiteral("The maximum initial height is 1,000,000 meter."), QStringLiteral("1000000"));
}

} // namespace smqs
