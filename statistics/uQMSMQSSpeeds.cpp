// The Maxwell-Boltzmann sub-tab of the statistical-mechanics screen: two
// gases' speeds sampled by the Metropolis algorithm, side by side.
#include "statistics/uQMSMQSSpeeds.h"

#include "common/Chart.h"
#include "common/Controls.h"
#include "common/Numbers.h"
#include "common/Widgets.h"
#include "statistics/uQMSMQS.h"
#include "statistics/uQMSMQSPrivate.h"

#include <QSignalBlocker>

#include <cmath>

namespace smqs {

using namespace page;
using ui::colors::crimson;

namespace {

/// The two gas columns of the speeds' sub-tab: the label column is as wide
/// as its longest caption, "Most Probable Speed  Vp (m/s):", whose colon
/// would otherwise lie under the field; rows are 21 high.
constexpr int kColumnA = 186, kColumnB = 290, kGasField = 100, kGasRow = 21;

/// Gas A's and gas B's input edits of a row, or their read-outs.
struct GasEdits {
    // Each field points at one of the tab's member pointers, so building a row stores the new edit
    // straight into that member.
    TEdit** a;
    TEdit** b;
};
struct GasReadOuts {
    QLineEdit** a;
    QLineEdit** b;
};
/// A row of the gas columns: its caption and either both inputs or both
/// read-outs.
struct GasRow {
    const char* labelName;
    QString text;
    const char* aName;
    const char* bName;
    // Left as {} for read-out rows, so both pointers are null; buildGasRows tells the two kinds
    // apart by whether input.a is null.
    GasEdits input = {};
    // Filled only on rows whose input stays empty; an input row leaves these null and they are
    // never touched.
    GasReadOuts readOut = {};
};

} // namespace

// The frame becomes the Qt parent, so the tab is deleted with it; m_frame is a reference to that
// same frame.
SpeedsTab::SpeedsTab(TFrameSMQS& frame) : QObject(&frame), m_frame(frame) {
    setObjectName(QStringLiteral("SpeedsTab"));
}

// The builders run in this order because each later one relies on earlier ones: the rows start at
// the y the gas choice leaves, the velocities start where the rows end, and connectHandlers runs
// last because it needs every widget, Panel2 included, to exist already.
void SpeedsTab::build(QWidget* page) {
    GroupBox3 = ui::groupBox(page, "GroupBox3", QStringLiteral("Compare Distributions"), QRect(4, 4, kLeftWidth, 588));
    // Two columns of fourteen rows: the group's text is a size smaller.
    GroupBox3->setFont(ui::designFont(12));
    // Places a column heading 18 below the group's top, as wide as an edit field, at column x in
    // the given colour.
    auto head = [this](const char* name, const QString& text, int x, const QColor& color) {
        return ui::label(GroupBox3, name, text, QRect(x, 18, kGasField, 20), color);
    };
    head("LabelDistributionA", QStringLiteral("Distribution A"), 10, crimson);
    head("LabelDistributionB", QStringLiteral("Distribution B"), 206, kBlue);

    buildGasChoice();
    const int y = buildGasRows();
    buildVelocitiesAndSteps(y);
    buildChart(page);
    connectHandlers();
}

void SpeedsTab::buildGasChoice() {
    // Gas A's and gas B's choice groups sit side by side (x 6 and 202, each 190 wide); separate
    // parents keep the two sets of four radio buttons exclusive only within their own gas.
    GroupBox50 = ui::groupBox(GroupBox3, "GroupBox50", QString(), QRect(6, 36, 190, 86), crimson);
    GroupBox51 = ui::groupBox(GroupBox3, "GroupBox51", QString(), QRect(202, 36, 190, 86), kBlue);
    // The order here must match the buttons below and the masses their handlers write: 77/81
    // hydrogen, 78/82 helium, 79/83 oxygen, 80/84 nitrogen.
    const QString gases[] = {QStringLiteral("Hydrogen - 3.32E-27 kg"), QStringLiteral("Helium - 6.65E-27 kg"),
                             QStringLiteral("Oxygen - 5.31E-26 kg"), QStringLiteral("Nitrogen - 4.65E-26 kg")};
    TRadioButton** aButtons[] = {&RadioButton77, &RadioButton78, &RadioButton79, &RadioButton80};
    TRadioButton** bButtons[] = {&RadioButton81, &RadioButton82, &RadioButton83, &RadioButton84};
    const char* aNames[] = {"RadioButton77", "RadioButton78", "RadioButton79", "RadioButton80"};
    const char* bNames[] = {"RadioButton81", "RadioButton82", "RadioButton83", "RadioButton84"};
    // Buttons step 20 down from 4, so the fourth spans 64 to 84 inside the 86-high group.
    for (int i = 0; i < 4; ++i) {
        *aButtons[i] = ui::radioButton(GroupBox50, aNames[i], gases[i], QRect(6, 4 + 20 * i, 180, 20));
        *bButtons[i] = ui::radioButton(GroupBox51, bNames[i], gases[i], QRect(6, 4 + 20 * i, 180, 20));
    }
}

int SpeedsTab::buildGasRows() {
    // Rows with an input pair become input edits and rows with only a read-out pair become
    // read-outs; the object names in each entry must name the same members as its pointers.
    const GasRow rows[] = {
        {"LabelMass", QStringLiteral("Particle Mass (kg) :"), "Edit185", "Edit201", {&Edit185, &Edit201}},
        {"LabelTemperature", QStringLiteral("Absolute temperatuur (K) :"), "Edit187", "Edit202", {&Edit187, &Edit202}},
        {"LabelMostProbable",
         QStringLiteral("Most Probable Speed  Vp (m/s):"),
         "Edit194",
         "Edit203",
         {},
         {&Edit194, &Edit203}},
        {"LabelMean", QStringLiteral("Mean Speed Vav (m/s) :"), "Edit195", "Edit205", {}, {&Edit195, &Edit205}},
        {"LabelRms", QStringLiteral("RMS Speed Vrms (m/s) : "), "Edit193", "Edit204", {}, {&Edit193, &Edit204}},
        {"LabelIterations", QStringLiteral("Number of iterations : "), "Edit189", "Edit211", {&Edit189, &Edit211}},
        {"LabelBins", QStringLiteral("Number of bins :"), "Edit190", "Edit212", {&Edit190, &Edit212}},
        {"LabelBinWidth", QStringLiteral("Bin width (m):"), "Edit192", "Edit213", {}, {&Edit192, &Edit213}},
        {"LabelMaximumSpeed",
         QStringLiteral("Maximum speed reached (m) :"),
         "Edit191",
         "Edit214",
         {},
         {&Edit191, &Edit214}},
    };
    // Starts just below the gas-choice groups, which end at 36 + 86 = 122; nine rows of 21 end at
    // 126 + 189 = 315, which is returned.
    int y = 126;
    for (const GasRow& r : rows) {
        ui::label(GroupBox3, r.labelName, r.text, QRect(6, y, kColumnA - 8, 20));
        const QRect a(kColumnA, y, kGasField, 20), b(kColumnB, y, kGasField, 20);
        // Gas B's input edits are drawn in blue, while the read-outs of both gases keep the
        // default colour.
        if (r.input.a) {
            *r.input.a = ui::inputEdit(GroupBox3, r.aName, a);
            *r.input.b = ui::inputEdit(GroupBox3, r.bName, b, kBlue);
        } else {
            *r.readOut.a = ui::readOut(GroupBox3, r.aName, a);
            *r.readOut.b = ui::readOut(GroupBox3, r.bName, b);
        }
        y += kGasRow;
    }
    return y;
}

void SpeedsTab::buildVelocitiesAndSteps(int y) {
    ui::label(GroupBox3, "LabelInitialVelocities", QStringLiteral("Initial Velocities  Components (m/s)"),
              QRect(6, y, 380, 18));
    // The caption is 18 high, so the first component row starts 19 below it.
    y += 19;
    const char* components[] = {"Vx :", "Vy :", "Vz :"};
    TEdit** aVelocity[] = {&Edit198, &Edit199, &Edit200};
    // Gas B's edits run 208, 207, 206 for x, y, z; Button21Click's column for gas B and setUp list
    // them in the same order.
    TEdit** bVelocity[] = {&Edit208, &Edit207, &Edit206};
    const char* aVelocityNames[] = {"Edit198", "Edit199", "Edit200"};
    const char* bVelocityNames[] = {"Edit208", "Edit207", "Edit206"};
    for (int i = 0; i < 3; ++i) {
        // Builds the names LabelVx, LabelVy and LabelVz from 'x' + i.
        ui::label(GroupBox3, (QByteArray("LabelV") + char('x' + i)).constData(), QString::fromLatin1(components[i]),
                  QRect(6, y, kColumnA - 8, 20));
        *aVelocity[i] = ui::inputEdit(GroupBox3, aVelocityNames[i], QRect(kColumnA, y, kGasField, 20));
        *bVelocity[i] = ui::inputEdit(GroupBox3, bVelocityNames[i], QRect(kColumnB, y, kGasField, 20), kBlue);
        y += kGasRow;
    }
    ui::label(GroupBox3, "LabelStepControl", QStringLiteral("Velocity Step Size Control (m/s)"), QRect(6, y, 380, 18));
    y += 19;
    // Each gas's two step buttons form their own group, so each pair sits on
    // a panel of its own: gas A's kGasRow, then gas B's.
    QWidget* stepA = ui::panel(GroupBox3, "PanelStepA", QRect(6, y, 388, 22));
    // Gas B's panel starts one row (21) below gas A's, so the two 22-high panels overlap by one
    // pixel.
    QWidget* stepB = ui::panel(GroupBox3, "PanelStepB", QRect(6, y + kGasRow, 388, 22));
    RadioButton61 = ui::radioButton(stepA, "RadioButton61", QStringLiteral("Auto (Vp/2) :"), QRect(0, 0, 104, 22));
    Edit196 = ui::readOut(stepA, "Edit196", QRect(106, 0, 80, 22));
    RadioButton62 = ui::radioButton(stepA, "RadioButton62", QStringLiteral("Custom : "), QRect(194, 0, 84, 22));
    Edit197 = ui::inputEdit(stepA, "Edit197", QRect(280, 0, 80, 22));
    RadioButton66 = ui::radioButton(stepB, "RadioButton66", QStringLiteral("Auto (Vp/2) :"), QRect(0, 0, 104, 22));
    Edit210 = ui::readOut(stepB, "Edit210", QRect(106, 0, 80, 22));
    RadioButton65 = ui::radioButton(stepB, "RadioButton65", QStringLiteral("Custom :"), QRect(194, 0, 84, 22));
    Edit209 = ui::inputEdit(stepB, "Edit209", QRect(280, 0, 80, 22), kBlue);
    ui::setTextColor(RadioButton61, crimson);
    ui::setTextColor(RadioButton62, crimson);
    ui::setTextColor(RadioButton66, kBlue);
    ui::setTextColor(RadioButton65, kBlue);
    // Moves past both step panels: 2 × 21 + 2 = 44, one past the end of gas B's panel at y + 43.
    y += 2 * kGasRow + 2;

    // All four distribution-type buttons share this group as their parent, so they are exclusive
    // as one set for both gases.
    GroupBox40 = ui::groupBox(GroupBox3, "GroupBox40", QStringLiteral("Distribution Type"), QRect(6, y, 388, 78));
    RadioButton57 = ui::radioButton(GroupBox40, "RadioButton57", QStringLiteral("Frequency"), QRect(8, 16, 196, 20));
    RadioButton58 =
        ui::radioButton(GroupBox40, "RadioButton58", QStringLiteral("Cumulative frequency"), QRect(210, 16, 172, 20));
    RadioButton59 = ui::radioButton(GroupBox40, "RadioButton59", QStringLiteral("Probability (Relative frequency)"),
                                    QRect(8, 36, 200, 20));
    RadioButton60 =
        ui::radioButton(GroupBox40, "RadioButton60", QStringLiteral("Cumulative probability"), QRect(210, 36, 172, 20));
    CheckBox18 = ui::checkBox(GroupBox40, "CheckBox18", QStringLiteral("Show bin counts"), QRect(8, 56, 180, 20), true);
    // Placed 80 below the group's top, just under the 78-high box.
    Button21 = ui::button(GroupBox3, "Button21", QStringLiteral("Regenerate Maxwell-Boltzmann Distribution Data"),
                          QRect(6, y + 80, 388, 26));
}

void SpeedsTab::buildChart(QWidget* page) {
    Chart13 = makeChart(page, "Chart13", QRect(kChartX, 4, 800, 580));
    // Series order is A's bars, A's curve, B's bars, B's curve; PlotSpeedDistributions pairs them
    // by pointer, not by index.
    BarSeries8 = Chart13->addSeries(SeriesKind::Bar, QStringLiteral("Generated data A"));
    BarSeries8->setColor(crimson);
    BarSeries8->setMarksVisible(true);
    FastLineSeries1 = Chart13->addSeries(SeriesKind::FastLine, QStringLiteral("Theoretical distribution A"));
    FastLineSeries1->setColor(crimson);
    BarSeries14 = Chart13->addSeries(SeriesKind::Bar, QStringLiteral("Generated data B"));
    BarSeries14->setColor(kBlue);
    BarSeries14->setMarksVisible(true);
    Series13 = Chart13->addSeries(SeriesKind::FastLine, QStringLiteral("Theoretical distribution B"));
    Series13->setColor(kBlue);
    Chart13->bottomAxis().setAutomatic(true);

    // The kB panel stands in the chart's bottom right corner.
    Panel2 = buildAdjustPanel(page,
                              {.panel = "Panel2",
                               .trackBar = "TrackBar2",
                               .joules = "Edit2",
                               .joulesLabel = "Label3",
                               .electronVolt = "Edit3",
                               .electronVoltLabel = "Label5",
                               .defaultButton = "Button3",
                               .okButton = "Button5"},
                              QStringLiteral("Modify Boltzmann\u00B4s  kB  "), -1, 2, 0);
    // Uses the chart's own geometry (x kChartX, y 4, 800 by 580) to inset the panel 8 from the
    // bottom-right corner; change both places together.
    Panel2.panel->move(kChartX + 800 - Panel2.panel->width() - 8, 4 + 580 - Panel2.panel->height() - 8);
}

void SpeedsTab::connectHandlers() {
    connect(Button21, &QPushButton::clicked, this, &SpeedsTab::Button21Click);
    // Once per choice, for the button checked.
    for (TRadioButton* r : {RadioButton57, RadioButton58, RadioButton59, RadioButton60})
        connect(r, &QRadioButton::toggled, this, [this](bool on) {
            if (on) RadioButton57Change();
        });
    // The preset handlers take no argument, so each runs on every toggle of its button, unchecking
    // included.
    const std::pair<TRadioButton*, void (SpeedsTab::*)()> presets[] = {
        {RadioButton77, &SpeedsTab::RadioButton77Change}, {RadioButton78, &SpeedsTab::RadioButton78Change},
        {RadioButton79, &SpeedsTab::RadioButton79Change}, {RadioButton80, &SpeedsTab::RadioButton80Change},
        {RadioButton81, &SpeedsTab::RadioButton81Change}, {RadioButton82, &SpeedsTab::RadioButton82Change},
        {RadioButton83, &SpeedsTab::RadioButton83Change}, {RadioButton84, &SpeedsTab::RadioButton84Change}};
    for (const auto& [button, handler] : presets)
        connect(button, &QRadioButton::toggled, this, handler);
    connect(CheckBox18, &QCheckBox::toggled, this, &SpeedsTab::CheckBox18Change);
    // The last two pairs are the custom-step edits, one per gas.
    const std::pair<TEdit*, void (SpeedsTab::*)()> exits[] = {
        {Edit185, &SpeedsTab::Edit185Exit}, {Edit201, &SpeedsTab::Edit201Exit}, {Edit187, &SpeedsTab::Edit187Exit},
        {Edit202, &SpeedsTab::Edit202Exit}, {Edit189, &SpeedsTab::Edit189Exit}, {Edit211, &SpeedsTab::Edit211Exit},
        {Edit190, &SpeedsTab::Edit190Exit}, {Edit212, &SpeedsTab::Edit212Exit}, {Edit197, &SpeedsTab::Edit197Exit},
        {Edit209, &SpeedsTab::Edit209Exit}};
    for (const auto& [edit, handler] : exits)
        connect(edit, &TEdit::exited, this, handler);
    connect(Panel2.trackBar, &TTrackBar::tracking, this, &SpeedsTab::TrackBar2Tracking);
    connect(Panel2.defaultButton, &QPushButton::clicked, this, &SpeedsTab::Button3Click);
    connect(Panel2.okButton, &QPushButton::clicked, this, &SpeedsTab::Button5Click);
}

// Defaults: gas A is hydrogen and gas B is oxygen, both at 293 K, with one million iterations, 30
// bins, zero start velocities and the automatic step.
void SpeedsTab::setUp() {
    {
        // Blocking the signals keeps the preset handlers from running here; the matching masses
        // are written explicitly below instead.
        const QSignalBlocker a(RadioButton77), b(RadioButton83);
        RadioButton77->setChecked(true);
        RadioButton83->setChecked(true);
    }
    Edit185->setText(QStringLiteral("3.32e-27"));
    Edit187->setText(QStringLiteral("293"));
    Edit197->setText(QStringLiteral("200"));
    // No handler is connected to the step buttons, so these checks need no blocker.
    RadioButton61->setChecked(true);
    for (QLineEdit* e : {Edit198, Edit199, Edit200, Edit208, Edit207, Edit206})
        e->setText(QStringLiteral("0"));
    Edit201->setText(QStringLiteral("5.31e-26"));
    Edit202->setText(QStringLiteral("293"));
    Edit209->setText(QStringLiteral("200"));
    RadioButton66->setChecked(true);
    Edit189->setText(QStringLiteral("1000000"));
    Edit190->setText(QStringLiteral("30"));
    Edit211->setText(QStringLiteral("1000000"));
    Edit212->setText(QStringLiteral("30"));
    {
        // Blocked so no replot is requested; with no runs yet, PlotSpeedDistributions would return
        // at once anyway.
        const QSignalBlocker block(RadioButton57);
        RadioButton57->setChecked(true);
    }
    BarSeries8->setActive(true);
    FastLineSeries1->setActive(true);
    // Gas B's bars and curve start inactive while gas A's are active.
    BarSeries14->setActive(false);
    Series13->setActive(false);
    Panel2.joulesLabel->setText(QStringLiteral("Kb in J.K\u207B\u00B9 :"));
    Panel2.electronVoltLabel->setText(QStringLiteral("Kb in eV.K\u207B\u00B9 :"));
    Panel2.joules->setText(joulesText(kBoltzmannDefault));
    // The default kB in eV per kelvin, matching the label set above.
    Panel2.electronVolt->setText(joulesText(8.6173332974059e-5));
}

void SpeedsTab::RadioButton77Change() { Edit185->setText(QStringLiteral("3.32e-27")); }
void SpeedsTab::RadioButton78Change() { Edit185->setText(QStringLiteral("6.65e-27")); }
void SpeedsTab::RadioButton79Change() { Edit185->setText(QStringLiteral("5.31e-26")); }
void SpeedsTab::RadioButton80Change() { Edit185->setText(QStringLiteral("4.65e-26")); }
void SpeedsTab::RadioButton81Change() { Edit201->setText(QStringLiteral("3.32e-27")); }
void SpeedsTab::RadioButton82Change() { Edit201->setText(QStringLiteral("6.65e-27")); }
void SpeedsTab::RadioButton83Change() { Edit201->setText(QStringLiteral("5.31e-26")); }
void SpeedsTab::RadioButton84Change() { Edit201->setText(QStringLiteral("4.65e-26")); }

namespace {

/// What one gas's run needs from its column of edits.
struct GasInputs {
    double mass = 0, temperature = 0, vx = 0, vy = 0, vz = 0, customStep = 0;
    int iterations = 0, bins = 0;
};

/// One gas's column of edits and the validators of its ranges.
struct GasColumn {
    QLineEdit *mass, *temperature, *iterations, *bins, *vx, *vy, *vz, *custom;
    TRadioButton* customButton;
    void (SpeedsTab::*massCheck)();
    void (SpeedsTab::*temperatureCheck)();
    void (SpeedsTab::*iterationsCheck)();
    void (SpeedsTab::*binsCheck)();
};

/// Reads a gas's column. A text that is no number shows the conversion
/// message; a value out of its range runs the edit's validator (its message,
/// its reset text). Either way nothing is returned.
std::optional<GasInputs> readGasColumn(SpeedsTab& tab, const GasColumn& c) {
    // Reads in a fixed order: the five reals, iterations, bins, then the custom step only when
    // Custom is checked, stopping at the first text that does not convert.
    std::optional<double> reals[5];
    QLineEdit* realEdits[5] = {c.mass, c.temperature, c.vx, c.vy, c.vz};
    for (int i = 0; i < 5; ++i)
        if (!(reals[i] = num::readFloat(realEdits[i]))) return std::nullopt;
    const auto n = num::readInt(c.iterations);
    if (!n) return std::nullopt;
    const auto bins = num::readInt(c.bins);
    if (!bins) return std::nullopt;
    // Stays 0 when the automatic step is chosen; Button21Click then uses the automatic step and
    // ignores this value.
    std::optional<double> custom = 0.0;
    if (c.customButton->isChecked() && !(custom = num::readFloat(c.custom))) return std::nullopt;
    // Velocities and the custom step have no range here; only these four are checked, and only in
    // this order.
    const std::pair<bool, void (SpeedsTab::*)()> ranges[] = {
        {9.9e-29 <= *reals[0] && *reals[0] <= 1e-24, c.massCheck},
        {0.1 <= *reals[1] && *reals[1] <= 1e8, c.temperatureCheck},
        {2 <= *n && *n <= 10000000, c.iterationsCheck},
        {2 <= *bins && *bins <= 200, c.binsCheck},
    };
    // The first value out of range runs only its own validator. For example, a mass of 1e-30 is
    // below 9.9e-29, so massCheck runs and the temperature and counts are not checked.
    for (const auto& [ok, validator] : ranges) {
        if (!ok) {
            (tab.*validator)();
            return std::nullopt;
        }
    }
    // The fields follow GasInputs' declaration order: mass, temperature, vx, vy, vz, customStep,
    // iterations, bins.
    return GasInputs{*reals[0], *reals[1], *reals[2], *reals[3], *reals[4], *custom, *n, *bins};
}

} // namespace

void SpeedsTab::Button21Click() {
    // Every input is read before anything on screen changes: a text that is
    // no number stops the run with the conversion message and the old
    // read-outs stay.
    const auto kB = num::readFloat(Panel2.joules);
    // kB is read before either gas, so a bad kB text stops the run before any gas validator shows
    // a message.
    if (!kB) return;
    const GasColumn columns[2] = {
        {Edit185, Edit187, Edit189, Edit190, Edit198, Edit199, Edit200, Edit197, RadioButton62, &SpeedsTab::Edit185Exit,
         &SpeedsTab::Edit187Exit, &SpeedsTab::Edit189Exit, &SpeedsTab::Edit190Exit},
        {Edit201, Edit202, Edit211, Edit212, Edit208, Edit207, Edit206, Edit209, RadioButton65, &SpeedsTab::Edit201Exit,
         &SpeedsTab::Edit202Exit, &SpeedsTab::Edit211Exit, &SpeedsTab::Edit212Exit},
    };
    GasInputs in[2];
    // Gas A is read fully first; if it fails, gas B's column is not checked at all.
    for (int g = 0; g < 2; ++g) {
        const auto column = readGasColumn(*this, columns[g]);
        if (!column) return;
        in[g] = *column;
    }

    // The shared constants change only after both columns pass, so a rejected input leaves them as
    // they were.
    state::BoltzmannConstant = *kB;
    state::BoltzmannConstantEV = *kB * kJouleToEV;
    // The speeds and automatic steps follow from the inputs alone and show
    // at once; the histograms and what they measure (the largest speed, the
    // bin width) come when the run is done, all at once, and a run that is
    // dropped leaves them as they were.
    struct Readouts {
        QLineEdit *mostProbable, *rms, *mean, *autoStep;
    };
    const Readouts outs[2] = {{Edit194, Edit193, Edit195, Edit196}, {Edit203, Edit204, Edit205, Edit210}};
    const TRadioButton* customButtons[2] = {RadioButton62, RadioButton65};
    ChainsInput chains;
    for (int g = 0; g < 2; ++g) {
        // Uses the constant just stored, so a kB taken from the panel applies to this run.
        const double kT = state::BoltzmannConstant * in[g].temperature;
        const SpeedReadouts v = speedReadouts(in[g].mass, kT);
        outs[g].mostProbable->setText(num::fixed(v.mostProbable, 5, 2));
        outs[g].rms->setText(num::fixed(v.rms, 5, 2));
        outs[g].mean->setText(num::fixed(v.mean, 5, 2));
        // The automatic step is half of v_p as its read-out shows it, rounded
        // to a whole number (halves to even).
        const double autoStep = std::nearbyint(num::toFloat(outs[g].mostProbable->text()).value_or(v.mostProbable) / 2);
        // For example, a shown v_p of 1235.00 halves to 617.5 and rounds to 618, while 1234.57
        // gives 617.285 and so 617.
        outs[g].autoStep->setText(num::shortest(autoStep));
        // A custom step comes from the value read and range-free; otherwise the rounded automatic
        // step is used.
        const double step = customButtons[g]->isChecked() ? in[g].customStep : autoStep;
        // Gas A is pushed first and gas B second; the completion callback relies on this order
        // when it maps done.gases[0] and [1] back.
        chains.gases.push_back({in[g].mass, kT, step, in[g].vx, in[g].vy, in[g].vz, in[g].iterations, in[g].bins});
    }
    // The callback captures this and writes to the tab's members, so it relies on the tab still
    // existing when the run finishes.
    m_frame.runSampling(TFrameSMQS::Sampling::Gases, std::move(chains), [this](ChainsRun& done) {
        const std::pair<QLineEdit*, QLineEdit*> measured[2] = {{Edit191, Edit192}, {Edit214, Edit213}};
        GasRun* runs[2] = {&m_gasA, &m_gasB};
        for (int g = 0; g < 2; ++g) {
            *runs[g] = std::move(done.gases[static_cast<std::size_t>(g)]);
            measured[g].first->setText(num::fixed(runs[g]->largest, 5, 2));
            measured[g].second->setText(num::fixed(runs[g]->binWidth, 5, 2));
        }
        PlotSpeedDistributions();
    });
}

void SpeedsTab::PlotSpeedDistributions() {
    // Nothing is drawn until both gases have counts, so changing the distribution type before the
    // first run does nothing.
    if (m_gasA.counts.empty() || m_gasB.counts.empty()) return;
    ChartAxis& left = Chart13->leftAxis();
    left.setAutomatic(true);
    left.setMinimum(0);
    // Reset on every plot so the 0.1 set for cumulative probability does not carry over to the
    // other forms.
    left.setIncrement(0);
    Chart13->bottomAxis().setTitle(QStringLiteral("Particle Speed (m/s)"));
    const binning::HistogramForm form = ui::checkedForm(RadioButton57, RadioButton58, RadioButton59);
    const std::tuple<const GasRun*, ChartSeries*, ChartSeries*> gases[] = {{&m_gasA, BarSeries8, FastLineSeries1},
                                                                           {&m_gasB, BarSeries14, Series13}};
    for (const auto& [run, bars, curve] : gases) {
        const HistogramPlot plot = speedPlot(*run, form);
        fill(bars, plot.bars);
        fill(curve, plot.curve);
        // Bars are 70% of a bin wide, for example 35 for a 50 m/s bin; a zero bin width falls back
        // to 1.
        bars->setBarWidth(run->binWidth > 0 ? 0.7 * run->binWidth : 1.0);
    }
    static const char* titles[] = {"Frequency", "Cumulative frequency", "Probability", "Cumulative probability"};
    // The form's integer value indexes this array, so its order must match the order of the
    // HistogramForm enumerators.
    left.setTitle(QString::fromLatin1(titles[static_cast<int>(form)]));
    if (form == binning::HistogramForm::CumulativeProbability) left.setIncrement(0.1);
    Chart13->setTitleLines({QStringLiteral("Maxwell-Boltzmann Particle Speed Distribution")});
}

void SpeedsTab::RadioButton57Change() { PlotSpeedDistributions(); }

void SpeedsTab::CheckBox18Change() {
    // Both series take the opposite of gas A's bars' current marks rather than the checkbox's
    // value, so the two gases stay in step.
    const bool show = !BarSeries8->marksVisible();
    BarSeries8->setMarksVisible(show);
    BarSeries14->setMarksVisible(show);
}

// ---------------------------------------------------------------- the kB panel

void SpeedsTab::TrackBar2Tracking() { trackBoltzmannConstant(Panel2); }

// The panel is reset against the frame's Edit4 before the rerun, because Button21Click reads kB
// from Panel2's joules field.
void SpeedsTab::Button3Click() {
    resetBoltzmannPanel(Panel2, m_frame.Edit4);
    Panel2.panel->hide();
    Button21Click();
}

// Applies the panel's value first, so the rerun picks it up from the joules field.
void SpeedsTab::Button5Click() {
    applyBoltzmannPanel(Panel2, m_frame.Edit4);
    Button21Click();
}

// ---------------------------------------------------------------- validators

namespace {
// Shared by both gases' temperature validators, which reset the edit to 293.
const QString kLowTemperature = QStringLiteral("Temperature must be >= 0.1 Kelvin (Absolute Zero). Reset to 293 K.");
} // namespace

void SpeedsTab::Edit185Exit() { validateMass(Edit185); }
void SpeedsTab::Edit201Exit() { validateMass(Edit201); }
void SpeedsTab::Edit187Exit() { validateTemperature(Edit187, kLowTemperature, QStringLiteral("293")); }
void SpeedsTab::Edit202Exit() { validateTemperature(Edit202, kLowTemperature, QStringLiteral("293")); }
void SpeedsTab::Edit189Exit() { validateIterations(Edit189); }
void SpeedsTab::Edit211Exit() { validateIterations(Edit211); }
void SpeedsTab::Edit190Exit() { validateBins(Edit190); }
void SpeedsTab::Edit212Exit() { validateBins(Edit212); }
// Each custom-step validator also gets its own gas's most-probable-speed read-out.
void SpeedsTab::Edit197Exit() { validateStep(Edit197, Edit194); }
void SpeedsTab::Edit209Exit() { validateStep(Edit209, Edit203); }

} // namespace smqs
