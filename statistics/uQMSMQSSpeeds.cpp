// The Maxwell-Boltzmann sub-tab of the statistical-mechanics screen: two
// gases' speeds sampled by the Metropolis algorithm, side by side.
#include "statistics/uQMSMQS.h"

#include "common/Chart.h"
#include "common/Controls.h"
#include "common/Numbers.h"
#include "common/Widgets.h"
#include "statistics/uQMSMQSPrivate.h"
#include "statistics/uQMSMQSState.h"

#include <array>
#include <cmath>

using namespace smqs;
using namespace smqs::page;
using namespace smqs::state;
using ui::colors::crimson;

namespace {

/// The two gas columns of the speeds' sub-tab: the label column is as wide
/// as its longest caption, "Most Probable Speed  Vp (m/s):", whose colon
/// would otherwise lie under the field; rows are 21 high.
constexpr int kColumnA = 186, kColumnB = 290, kGasField = 100, kGasRow = 21;

/// Gas A's and gas B's input edits of a row, or their read-outs.
struct GasEdits {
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
    GasEdits input = {};
    GasReadOuts readOut = {};
};

} // namespace

void TFrameSMQS::buildMaxwellBoltzmannTab() {
    QWidget* page = TabItem22;
    speeds.GroupBox3 =
        ui::groupBox(page, "GroupBox3", QStringLiteral("Compare Distributions"), QRect(4, 4, kLeftWidth, 588));
    // Two columns of fourteen rows: the group's text is a size smaller.
    speeds.GroupBox3->setFont(ui::designFont(12));
    auto head = [this](const char* name, const QString& text, int x, const QColor& color) {
        return ui::label(speeds.GroupBox3, name, text, QRect(x, 18, kGasField, 20), color);
    };
    head("LabelDistributionA", QStringLiteral("Distribution A"), 10, crimson);
    head("LabelDistributionB", QStringLiteral("Distribution B"), 206, kBlue);

    buildSpeedsGasChoice();
    const int y = buildSpeedsGasRows();
    buildSpeedsVelocitiesAndSteps(y);
    buildSpeedsChart(page);
    connectSpeedsTab();
}

void TFrameSMQS::buildSpeedsGasChoice() {
    speeds.GroupBox50 = ui::groupBox(speeds.GroupBox3, "GroupBox50", QString(), QRect(6, 36, 190, 86), crimson);
    speeds.GroupBox51 = ui::groupBox(speeds.GroupBox3, "GroupBox51", QString(), QRect(202, 36, 190, 86), kBlue);
    const QString gases[] = {QStringLiteral("Hydrogen - 3.32E-27 kg"), QStringLiteral("Helium - 6.65E-27 kg"),
                             QStringLiteral("Oxygen - 5.31E-26 kg"), QStringLiteral("Nitrogen - 4.65E-26 kg")};
    TRadioButton** aButtons[] = {&speeds.RadioButton77, &speeds.RadioButton78, &speeds.RadioButton79,
                                 &speeds.RadioButton80};
    TRadioButton** bButtons[] = {&speeds.RadioButton81, &speeds.RadioButton82, &speeds.RadioButton83,
                                 &speeds.RadioButton84};
    const char* aNames[] = {"RadioButton77", "RadioButton78", "RadioButton79", "RadioButton80"};
    const char* bNames[] = {"RadioButton81", "RadioButton82", "RadioButton83", "RadioButton84"};
    for (int i = 0; i < 4; ++i) {
        *aButtons[i] = ui::radioButton(speeds.GroupBox50, aNames[i], gases[i], QRect(6, 4 + 20 * i, 180, 20));
        *bButtons[i] = ui::radioButton(speeds.GroupBox51, bNames[i], gases[i], QRect(6, 4 + 20 * i, 180, 20));
    }
}

int TFrameSMQS::buildSpeedsGasRows() {
    const GasRow rows[] = {
        {"LabelMass", QStringLiteral("Particle Mass (kg) :"), "Edit185", "Edit201", {&speeds.Edit185, &speeds.Edit201}},
        {"LabelTemperature",
         QStringLiteral("Absolute temperatuur (K) :"),
         "Edit187",
         "Edit202",
         {&speeds.Edit187, &speeds.Edit202}},
        {"LabelMostProbable",
         QStringLiteral("Most Probable Speed  Vp (m/s):"),
         "Edit194",
         "Edit203",
         {},
         {&speeds.Edit194, &speeds.Edit203}},
        {"LabelMean",
         QStringLiteral("Mean Speed Vav (m/s) :"),
         "Edit195",
         "Edit205",
         {},
         {&speeds.Edit195, &speeds.Edit205}},
        {"LabelRms",
         QStringLiteral("RMS Speed Vrms (m/s) : "),
         "Edit193",
         "Edit204",
         {},
         {&speeds.Edit193, &speeds.Edit204}},
        {"LabelIterations",
         QStringLiteral("Number of iterations : "),
         "Edit189",
         "Edit211",
         {&speeds.Edit189, &speeds.Edit211}},
        {"LabelBins", QStringLiteral("Number of bins :"), "Edit190", "Edit212", {&speeds.Edit190, &speeds.Edit212}},
        {"LabelBinWidth",
         QStringLiteral("Bin width (m):"),
         "Edit192",
         "Edit213",
         {},
         {&speeds.Edit192, &speeds.Edit213}},
        {"LabelMaximumSpeed",
         QStringLiteral("Maximum speed reached (m) :"),
         "Edit191",
         "Edit214",
         {},
         {&speeds.Edit191, &speeds.Edit214}},
    };
    int y = 126;
    for (const GasRow& r : rows) {
        ui::label(speeds.GroupBox3, r.labelName, r.text, QRect(6, y, kColumnA - 8, 20));
        const QRect a(kColumnA, y, kGasField, 20), b(kColumnB, y, kGasField, 20);
        if (r.input.a) {
            *r.input.a = ui::inputEdit(speeds.GroupBox3, r.aName, a);
            *r.input.b = ui::inputEdit(speeds.GroupBox3, r.bName, b, kBlue);
        } else {
            *r.readOut.a = ui::readOut(speeds.GroupBox3, r.aName, a);
            *r.readOut.b = ui::readOut(speeds.GroupBox3, r.bName, b);
        }
        y += kGasRow;
    }
    return y;
}

void TFrameSMQS::buildSpeedsVelocitiesAndSteps(int y) {
    ui::label(speeds.GroupBox3, "LabelInitialVelocities", QStringLiteral("Initial Velocities  Components (m/s)"),
              QRect(6, y, 380, 18));
    y += 19;
    const char* components[] = {"Vx :", "Vy :", "Vz :"};
    TEdit** aVelocity[] = {&speeds.Edit198, &speeds.Edit199, &speeds.Edit200};
    TEdit** bVelocity[] = {&speeds.Edit208, &speeds.Edit207, &speeds.Edit206};
    const char* aVelocityNames[] = {"Edit198", "Edit199", "Edit200"};
    const char* bVelocityNames[] = {"Edit208", "Edit207", "Edit206"};
    for (int i = 0; i < 3; ++i) {
        ui::label(speeds.GroupBox3, (QByteArray("LabelV") + char('x' + i)).constData(),
                  QString::fromLatin1(components[i]), QRect(6, y, kColumnA - 8, 20));
        *aVelocity[i] = ui::inputEdit(speeds.GroupBox3, aVelocityNames[i], QRect(kColumnA, y, kGasField, 20));
        *bVelocity[i] = ui::inputEdit(speeds.GroupBox3, bVelocityNames[i], QRect(kColumnB, y, kGasField, 20), kBlue);
        y += kGasRow;
    }
    ui::label(speeds.GroupBox3, "LabelStepControl", QStringLiteral("Velocity Step Size Control (m/s)"),
              QRect(6, y, 380, 18));
    y += 19;
    // Each gas's two step buttons form their own group, so each pair sits on
    // a panel of its own: gas A's kGasRow, then gas B's.
    QWidget* stepA = ui::panel(speeds.GroupBox3, "PanelStepA", QRect(6, y, 388, 22));
    QWidget* stepB = ui::panel(speeds.GroupBox3, "PanelStepB", QRect(6, y + kGasRow, 388, 22));
    speeds.RadioButton61 =
        ui::radioButton(stepA, "RadioButton61", QStringLiteral("Auto (Vp/2) :"), QRect(0, 0, 104, 22));
    speeds.Edit196 = ui::readOut(stepA, "Edit196", QRect(106, 0, 80, 22));
    speeds.RadioButton62 = ui::radioButton(stepA, "RadioButton62", QStringLiteral("Custom : "), QRect(194, 0, 84, 22));
    speeds.Edit197 = ui::inputEdit(stepA, "Edit197", QRect(280, 0, 80, 22));
    speeds.RadioButton66 =
        ui::radioButton(stepB, "RadioButton66", QStringLiteral("Auto (Vp/2) :"), QRect(0, 0, 104, 22));
    speeds.Edit210 = ui::readOut(stepB, "Edit210", QRect(106, 0, 80, 22));
    speeds.RadioButton65 = ui::radioButton(stepB, "RadioButton65", QStringLiteral("Custom :"), QRect(194, 0, 84, 22));
    speeds.Edit209 = ui::inputEdit(stepB, "Edit209", QRect(280, 0, 80, 22), kBlue);
    ui::setTextColor(speeds.RadioButton61, crimson);
    ui::setTextColor(speeds.RadioButton62, crimson);
    ui::setTextColor(speeds.RadioButton66, kBlue);
    ui::setTextColor(speeds.RadioButton65, kBlue);
    y += 2 * kGasRow + 2;

    speeds.GroupBox40 =
        ui::groupBox(speeds.GroupBox3, "GroupBox40", QStringLiteral("Distribution Type"), QRect(6, y, 388, 78));
    speeds.RadioButton57 =
        ui::radioButton(speeds.GroupBox40, "RadioButton57", QStringLiteral("Frequency"), QRect(8, 16, 196, 20));
    speeds.RadioButton58 = ui::radioButton(speeds.GroupBox40, "RadioButton58", QStringLiteral("Cumulative frequency"),
                                           QRect(210, 16, 172, 20));
    speeds.RadioButton59 = ui::radioButton(speeds.GroupBox40, "RadioButton59",
                                           QStringLiteral("Probability (Relative frequency)"), QRect(8, 36, 200, 20));
    speeds.RadioButton60 = ui::radioButton(speeds.GroupBox40, "RadioButton60", QStringLiteral("Cumulative probability"),
                                           QRect(210, 36, 172, 20));
    speeds.CheckBox18 =
        ui::checkBox(speeds.GroupBox40, "CheckBox18", QStringLiteral("Show bin counts"), QRect(8, 56, 180, 20), true);
    speeds.Button21 =
        ui::button(speeds.GroupBox3, "Button21", QStringLiteral("Regenerate Maxwell-Boltzmann Distribution Data"),
                   QRect(6, y + 80, 388, 26));
}

void TFrameSMQS::buildSpeedsChart(QWidget* page) {
    speeds.Chart13 = makeChart(page, "Chart13", QRect(kChartX, 4, 800, 580));
    speeds.BarSeries8 = speeds.Chart13->addSeries(SeriesKind::Bar, QStringLiteral("Generated data A"));
    speeds.BarSeries8->setColor(crimson);
    speeds.BarSeries8->setMarksVisible(true);
    speeds.FastLineSeries1 =
        speeds.Chart13->addSeries(SeriesKind::FastLine, QStringLiteral("Theoretical distribution A"));
    speeds.FastLineSeries1->setColor(crimson);
    speeds.BarSeries14 = speeds.Chart13->addSeries(SeriesKind::Bar, QStringLiteral("Generated data B"));
    speeds.BarSeries14->setColor(kBlue);
    speeds.BarSeries14->setMarksVisible(true);
    speeds.Series13 = speeds.Chart13->addSeries(SeriesKind::FastLine, QStringLiteral("Theoretical distribution B"));
    speeds.Series13->setColor(kBlue);
    speeds.Chart13->bottomAxis().setAutomatic(true);

    // The kB panel stands in the chart's bottom right corner.
    speeds.Panel2 = buildAdjustPanel(page, "Panel2", QStringLiteral("Modify Boltzmann\u00B4s  kB  "), "TrackBar2", -1,
                                     2, 0, "Edit2", "Label3", "Edit3", "Label5", "Button3", "Button5");
    speeds.Panel2.panel->move(kChartX + 800 - speeds.Panel2.panel->width() - 8,
                              4 + 580 - speeds.Panel2.panel->height() - 8);
}

void TFrameSMQS::connectSpeedsTab() {
    connect(speeds.Button21, &QPushButton::clicked, this, &TFrameSMQS::Button21Click);
    for (TRadioButton* r : {speeds.RadioButton57, speeds.RadioButton58, speeds.RadioButton59, speeds.RadioButton60})
        connect(r, &QRadioButton::toggled, this, &TFrameSMQS::RadioButton57Change);
    const std::pair<TRadioButton*, void (TFrameSMQS::*)()> presets[] = {
        {speeds.RadioButton77, &TFrameSMQS::RadioButton77Change},
        {speeds.RadioButton78, &TFrameSMQS::RadioButton78Change},
        {speeds.RadioButton79, &TFrameSMQS::RadioButton79Change},
        {speeds.RadioButton80, &TFrameSMQS::RadioButton80Change},
        {speeds.RadioButton81, &TFrameSMQS::RadioButton81Change},
        {speeds.RadioButton82, &TFrameSMQS::RadioButton82Change},
        {speeds.RadioButton83, &TFrameSMQS::RadioButton83Change},
        {speeds.RadioButton84, &TFrameSMQS::RadioButton84Change}};
    for (const auto& [button, handler] : presets)
        connect(button, &QRadioButton::toggled, this, handler);
    connect(speeds.CheckBox18, &QCheckBox::toggled, this, &TFrameSMQS::CheckBox18Change);
    const std::pair<TEdit*, void (TFrameSMQS::*)()> exits[] = {
        {speeds.Edit185, &TFrameSMQS::Edit185Exit}, {speeds.Edit201, &TFrameSMQS::Edit201Exit},
        {speeds.Edit187, &TFrameSMQS::Edit187Exit}, {speeds.Edit202, &TFrameSMQS::Edit202Exit},
        {speeds.Edit189, &TFrameSMQS::Edit189Exit}, {speeds.Edit211, &TFrameSMQS::Edit211Exit},
        {speeds.Edit190, &TFrameSMQS::Edit190Exit}, {speeds.Edit212, &TFrameSMQS::Edit212Exit},
        {speeds.Edit197, &TFrameSMQS::Edit197Exit}, {speeds.Edit209, &TFrameSMQS::Edit209Exit}};
    for (const auto& [edit, handler] : exits)
        connect(edit, &TEdit::exited, this, handler);
    connect(speeds.Panel2.trackBar, &TTrackBar::tracking, this, &TFrameSMQS::TrackBar2Tracking);
    connect(speeds.Panel2.defaultButton, &QPushButton::clicked, this, &TFrameSMQS::Button3Click);
    connect(speeds.Panel2.okButton, &QPushButton::clicked, this, &TFrameSMQS::Button5Click);
}

void TFrameSMQS::RadioButton77Change() { speeds.Edit185->setText(QStringLiteral("3.32e-27")); }
void TFrameSMQS::RadioButton78Change() { speeds.Edit185->setText(QStringLiteral("6.65e-27")); }
void TFrameSMQS::RadioButton79Change() { speeds.Edit185->setText(QStringLiteral("5.31e-26")); }
void TFrameSMQS::RadioButton80Change() { speeds.Edit185->setText(QStringLiteral("4.65e-26")); }
void TFrameSMQS::RadioButton81Change() { speeds.Edit201->setText(QStringLiteral("3.32e-27")); }
void TFrameSMQS::RadioButton82Change() { speeds.Edit201->setText(QStringLiteral("6.65e-27")); }
void TFrameSMQS::RadioButton83Change() { speeds.Edit201->setText(QStringLiteral("5.31e-26")); }
void TFrameSMQS::RadioButton84Change() { speeds.Edit201->setText(QStringLiteral("4.65e-26")); }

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
    void (TFrameSMQS::*massCheck)();
    void (TFrameSMQS::*temperatureCheck)();
    void (TFrameSMQS::*iterationsCheck)();
    void (TFrameSMQS::*binsCheck)();
};

/// Reads a gas's column. A text that is no number shows the conversion
/// message; a value out of its range runs the edit's validator (its message,
/// its reset text). Either way nothing is returned.
std::optional<GasInputs> readGasColumn(TFrameSMQS& frame, const GasColumn& c) {
    std::optional<double> reals[5];
    QLineEdit* realEdits[5] = {c.mass, c.temperature, c.vx, c.vy, c.vz};
    for (int i = 0; i < 5; ++i)
        if (!(reals[i] = num::readFloat(realEdits[i]))) return std::nullopt;
    const auto n = num::readInt(c.iterations);
    if (!n) return std::nullopt;
    const auto bins = num::readInt(c.bins);
    if (!bins) return std::nullopt;
    std::optional<double> custom = 0.0;
    if (c.customButton->isChecked() && !(custom = num::readFloat(c.custom))) return std::nullopt;
    const std::pair<bool, void (TFrameSMQS::*)()> ranges[] = {
        {9.9e-29 <= *reals[0] && *reals[0] <= 1e-24, c.massCheck},
        {0.1 <= *reals[1] && *reals[1] <= 1e8, c.temperatureCheck},
        {2 <= *n && *n <= 10000000, c.iterationsCheck},
        {2 <= *bins && *bins <= 200, c.binsCheck},
    };
    for (const auto& [ok, validator] : ranges) {
        if (!ok) {
            (frame.*validator)();
            return std::nullopt;
        }
    }
    return GasInputs{*reals[0], *reals[1], *reals[2], *reals[3], *reals[4], *custom, *n, *bins};
}

} // namespace

void TFrameSMQS::Button21Click() {
    // Every input is read before anything on screen changes: a text that is
    // no number stops the run with the conversion message and the old
    // read-outs stay.
    const auto kB = num::readFloat(speeds.Panel2.joules);
    if (!kB) return;
    const GasColumn columns[2] = {
        {speeds.Edit185, speeds.Edit187, speeds.Edit189, speeds.Edit190, speeds.Edit198, speeds.Edit199, speeds.Edit200,
         speeds.Edit197, speeds.RadioButton62, &TFrameSMQS::Edit185Exit, &TFrameSMQS::Edit187Exit,
         &TFrameSMQS::Edit189Exit, &TFrameSMQS::Edit190Exit},
        {speeds.Edit201, speeds.Edit202, speeds.Edit211, speeds.Edit212, speeds.Edit208, speeds.Edit207, speeds.Edit206,
         speeds.Edit209, speeds.RadioButton65, &TFrameSMQS::Edit201Exit, &TFrameSMQS::Edit202Exit,
         &TFrameSMQS::Edit211Exit, &TFrameSMQS::Edit212Exit},
    };
    GasInputs in[2];
    for (int g = 0; g < 2; ++g) {
        const auto column = readGasColumn(*this, columns[g]);
        if (!column) return;
        in[g] = *column;
    }

    BoltzmannConstant = *kB;
    BoltzmannConstantEV = *kB * kJouleToEV;
    // The read-outs change when the run is done, all at once: a run that is
    // dropped leaves the screen as it was.
    struct Speeds {
        QString mostProbable, rms, mean, autoStep;
    };
    std::array<Speeds, 2> shown;
    ChainsInput chains;
    const TRadioButton* customButtons[2] = {speeds.RadioButton62, speeds.RadioButton65};
    for (int g = 0; g < 2; ++g) {
        const double kT = BoltzmannConstant * in[g].temperature;
        const SpeedReadouts v = speedReadouts(in[g].mass, kT);
        shown[g] = {num::fixed(v.mostProbable, 5, 2), num::fixed(v.rms, 5, 2), num::fixed(v.mean, 5, 2), {}};
        // The automatic step is half of v_p as its read-out shows it, rounded
        // to a whole number (halves to even).
        const double autoStep = std::nearbyint(num::toFloat(shown[g].mostProbable).value_or(v.mostProbable) / 2);
        shown[g].autoStep = num::shortest(autoStep);
        const double step = customButtons[g]->isChecked() ? in[g].customStep : autoStep;
        chains.gases.push_back({in[g].mass, kT, step, in[g].vx, in[g].vy, in[g].vz, in[g].iterations, in[g].bins});
    }
    runSampling(m_gasRun, std::move(chains), [this, shown](ChainsRun& done) {
        struct Readouts {
            QLineEdit *mostProbable, *rms, *mean, *autoStep, *largest, *width;
        };
        const Readouts outs[2] = {
            {speeds.Edit194, speeds.Edit193, speeds.Edit195, speeds.Edit196, speeds.Edit191, speeds.Edit192},
            {speeds.Edit203, speeds.Edit204, speeds.Edit205, speeds.Edit210, speeds.Edit214, speeds.Edit213}};
        GasRun* runs[2] = {&m_gasA, &m_gasB};
        for (int g = 0; g < 2; ++g) {
            *runs[g] = std::move(done.gases[static_cast<std::size_t>(g)]);
            outs[g].mostProbable->setText(shown[g].mostProbable);
            outs[g].rms->setText(shown[g].rms);
            outs[g].mean->setText(shown[g].mean);
            outs[g].autoStep->setText(shown[g].autoStep);
            outs[g].largest->setText(num::fixed(runs[g]->largest, 5, 2));
            outs[g].width->setText(num::fixed(runs[g]->binWidth, 5, 2));
        }
        PlotSpeedDistributions();
    });
}

void TFrameSMQS::PlotSpeedDistributions() {
    if (m_gasA.counts.empty() || m_gasB.counts.empty()) return;
    ChartAxis& left = speeds.Chart13->leftAxis();
    left.setAutomatic(true);
    left.setMinimum(0);
    left.setIncrement(0);
    speeds.Chart13->bottomAxis().setTitle(QStringLiteral("Particle Speed (m/s)"));
    const DistributionType type = checkedType(speeds.RadioButton57, speeds.RadioButton58, speeds.RadioButton59);
    const std::tuple<const GasRun*, ChartSeries*, ChartSeries*> gases[] = {
        {&m_gasA, speeds.BarSeries8, speeds.FastLineSeries1}, {&m_gasB, speeds.BarSeries14, speeds.Series13}};
    for (const auto& [run, bars, curve] : gases) {
        const HistogramPlot plot = speedPlot(*run, type);
        fill(bars, plot.bars);
        fill(curve, plot.curve);
        bars->setBarWidth(run->binWidth > 0 ? 0.7 * run->binWidth : 1.0);
    }
    static const char* titles[] = {"Frequency", "Cumulative frequency", "Probability", "Cumulative probability"};
    left.setTitle(QString::fromLatin1(titles[static_cast<int>(type)]));
    if (type == DistributionType::CumulativeProbability) left.setIncrement(0.1);
    speeds.Chart13->setTitleLines({QStringLiteral("Maxwell-Boltzmann Particle Speed Distribution")});
}

void TFrameSMQS::RadioButton57Change() { PlotSpeedDistributions(); }

void TFrameSMQS::CheckBox18Change() {
    const bool show = !speeds.BarSeries8->marksVisible();
    speeds.BarSeries8->setMarksVisible(show);
    speeds.BarSeries14->setMarksVisible(show);
}
