// The classical tab of the statistical-mechanics screen: the Boltzmann
// factor, the isothermal atmosphere and the Maxwell-Boltzmann speeds.
#include "statistics/uQMSMQS.h"

#include "common/Chart.h"
#include "common/Controls.h"
#include "common/Messages.h"
#include "common/Numbers.h"
#include "common/Widgets.h"
#include "statistics/uQMSMQSState.h"

#include <array>
#include <cmath>

using namespace smqs;
using namespace smqs::state;
using ui::colors::crimson;
using ui::colors::darkOliveGreen;

namespace {

constexpr QColor kBlue{0x00, 0x00, 0xFF};
constexpr int kLeftWidth = 400;
constexpr int kChartX = 410;
/// The two gas columns of the speeds' sub-tab: the label column is as wide
/// as its longest caption, "Most Probable Speed  Vp (m/s):", whose colon
/// would otherwise lie under the field; rows are 21 high.
constexpr int kColumnA = 186, kColumnB = 290, kGasField = 100, kGasRow = 21;

/// The checked one of four distribution-type radio buttons.
DistributionType checkedType(const TRadioButton* frequency, const TRadioButton* cumulativeFrequency,
                             const TRadioButton* probability) {
    if (frequency->isChecked()) return DistributionType::Frequency;
    if (cumulativeFrequency->isChecked()) return DistributionType::CumulativeFrequency;
    if (probability->isChecked()) return DistributionType::Probability;
    return DistributionType::CumulativeProbability;
}

void fill(ChartSeries* series, const Curve& c) {
    series->clear();
    series->addPoints(c.x, c.y);
}

} // namespace

Chart* TFrameSMQS::makeChart(QWidget* parent, const char* name, const QRect& geometry) {
    auto* chart = new Chart(parent);
    chart->setObjectName(QString::fromLatin1(name));
    chart->setGeometry(geometry);
    chart->setBackgroundColor(Qt::white);
    chart->setTitleFont(ui::designFont(14, true));
    chart->setTitleColor(darkOliveGreen);
    chart->setLegendVisible(true);
    chart->setLegendCheckBoxes(true);
    for (ChartAxisId id : {ChartAxisId::Left, ChartAxisId::Bottom}) {
        ChartAxis& axis = chart->axis(id);
        axis.setTitleFont(ui::designFont(13, true));
        axis.setTitleColor(darkOliveGreen);
    }
    chart->topAxis().setVisible(false);
    chart->rightAxis().setVisible(false);
    return chart;
}

// ---------------------------------------------------------------- Boltzmann factor

void TFrameSMQS::buildBoltzmannFactorTab() {
    QWidget* page = TabItem19;
    boltzmann.GroupBox44 =
        ui::groupBox(page, "GroupBox44", QStringLiteral("Energy Gaps Configuration"), QRect(4, 4, kLeftWidth, 112));
    boltzmann.Label252 = ui::label(boltzmann.GroupBox44, "Label252", QStringLiteral("eV"), QRect(170, 22, 100, 20));
    boltzmann.Label251 = ui::label(boltzmann.GroupBox44, "Label251", QStringLiteral("Joule"), QRect(280, 22, 110, 20));
    boltzmann.Label249 = ui::label(boltzmann.GroupBox44, "Label249", QString(), QRect(8, 46, 158, 22));
    boltzmann.Edit218 = ui::inputEdit(boltzmann.GroupBox44, "Edit218", QRect(170, 46, 100, 22));
    boltzmann.Edit219 = ui::readOut(boltzmann.GroupBox44, "Edit219", QRect(280, 46, 110, 22));
    boltzmann.Label250 = ui::label(boltzmann.GroupBox44, "Label250", QString(), QRect(8, 76, 158, 22));
    boltzmann.Edit217 = ui::inputEdit(boltzmann.GroupBox44, "Edit217", QRect(170, 76, 100, 22));
    boltzmann.Edit220 = ui::readOut(boltzmann.GroupBox44, "Edit220", QRect(280, 76, 110, 22));

    boltzmann.GroupBox1 =
        ui::groupBox(page, "GroupBox1", QStringLiteral("Simulation && Axes Controls") /* "&&" shows one "&" */,
                     QRect(4, 124, kLeftWidth, 150));
    boltzmann.Label253 =
        ui::label(boltzmann.GroupBox1, "Label253", QStringLiteral("Minimum Temperature (K) :"), QRect(8, 24, 200, 22));
    boltzmann.SpinBox1 = new TSpinBox(boltzmann.GroupBox1);
    boltzmann.Label254 =
        ui::label(boltzmann.GroupBox1, "Label254", QStringLiteral("Maximum Temperature (K) :"), QRect(8, 52, 200, 22));
    boltzmann.SpinBox2 = new TSpinBox(boltzmann.GroupBox1);
    int y = 24;
    for (auto [box, name] : {std::pair{boltzmann.SpinBox1, "SpinBox1"}, std::pair{boltzmann.SpinBox2, "SpinBox2"}}) {
        box->setObjectName(QString::fromLatin1(name));
        box->setGeometry(210, y, 120, 22);
        box->setRange(0, 1000000);
        box->setSingleStep(100);
        ui::setTextColor(box, crimson);
        y += 28;
    }
    boltzmann.Label255 = ui::label(boltzmann.GroupBox1, "Label255", QStringLiteral("Steps :"), QRect(8, 80, 200, 22));
    boltzmann.ComboBox1 = new QComboBox(boltzmann.GroupBox1);
    boltzmann.ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    boltzmann.ComboBox1->setGeometry(210, 80, 120, 22);
    boltzmann.ComboBox1->addItems({QStringLiteral("10"), QStringLiteral("100"), QStringLiteral("500"),
                                   QStringLiteral("1000"), QStringLiteral("10000"), QStringLiteral("100000")});
    boltzmann.Button25 =
        ui::button(boltzmann.GroupBox1, "Button25", QStringLiteral("Plot Curves"), QRect(210, 112, 120, 26));

    boltzmann.Panel5 =
        buildAdjustPanel(page, "Panel5", QStringLiteral("Modify Thermodynamic Scaling Factor kB  "), "TrackBar3", -2, 2,
                         0, "Edit215", "Label247", "Edit216", "Label248", "Button31", "Button4");
    boltzmann.Panel5.panel->move(4, 284);

    buildBoltzmannFactorChart(page);
    connectBoltzmannFactorTab();
}

void TFrameSMQS::buildBoltzmannFactorChart(QWidget* page) {
    boltzmann.Chart14 = makeChart(page, "Chart14", QRect(kChartX, 4, 800, 580));
    boltzmann.FastLineSeries2 = boltzmann.Chart14->addSeries(SeriesKind::FastLine);
    boltzmann.FastLineSeries2->setColor(kBlue);
    boltzmann.FastLineSeries3 = boltzmann.Chart14->addSeries(SeriesKind::FastLine);
    boltzmann.FastLineSeries3->setColor(QColor(0xD2, 0x69, 0x1E));
    // The foot is the bottom axis's title; the blank line the layout puts above it
    // would set it a line's height below the axis labels.
    boltzmann.Chart14->setFootLines({QStringLiteral("Temperatuur (K)")});
    boltzmann.Chart14->setFootFont(ui::designFont(13, true));
    boltzmann.Chart14->setFootColor(darkOliveGreen);
    boltzmann.Chart14->bottomAxis().setAutomatic(true);
    boltzmann.Chart14->bottomAxis().setValueFormat(QStringLiteral("0.0e-0"));
    boltzmann.Chart14->leftAxis().setAutomatic(true);
    boltzmann.Chart14->leftAxis().setValueFormat(QStringLiteral("0.00000"));
}

void TFrameSMQS::connectBoltzmannFactorTab() {
    connect(boltzmann.Button25, &QPushButton::clicked, this, &TFrameSMQS::Button25Click);
    connect(boltzmann.Edit218, &TEdit::exited, this, &TFrameSMQS::Edit218Exit);
    connect(boltzmann.Edit217, &TEdit::exited, this, &TFrameSMQS::Edit217Exit);
    connect(boltzmann.Panel5.trackBar, &TTrackBar::tracking, this, &TFrameSMQS::TrackBar3Tracking);
    connect(boltzmann.Panel5.defaultButton, &QPushButton::clicked, this, &TFrameSMQS::Button31Click);
    connect(boltzmann.Panel5.okButton, &QPushButton::clicked, this, &TFrameSMQS::Button4Click);
}

void TFrameSMQS::writeJoules(QLineEdit* electronVolt, QLineEdit* joules) {
    const auto ev = num::readFloat(electronVolt);
    if (!ev) return;
    joules->setText(num::exponent(*ev / kJouleToEV, 7, 2));
}

void TFrameSMQS::Edit218Exit() { writeJoules(boltzmann.Edit218, boltzmann.Edit219); }
void TFrameSMQS::Edit217Exit() { writeJoules(boltzmann.Edit217, boltzmann.Edit220); }

void TFrameSMQS::Button25Click() {
    const auto kB = num::readFloat(boltzmann.Panel5.joules);
    if (!kB) return;
    const auto gap1 = num::readFloat(boltzmann.Edit219);
    if (!gap1) return;
    const auto gap2 = num::readFloat(boltzmann.Edit220);
    if (!gap2) return;
    BoltzmannConstant = *kB;
    BoltzmannConstantEV = *kB * kJouleToEV;
    const double tMin = std::max(boltzmann.SpinBox1->value(), 1.0);
    const double tMax = boltzmann.SpinBox2->value();
    const int steps = boltzmann.ComboBox1->currentText().toInt();
    if (tMin >= tMax) {
        Messages::showMessage(
            QStringLiteral("Invalid values: the maximum temperature must be greater than the minimum temperature"));
        return;
    }
    Curve first, second;
    if (!boltzmannFactorCurves(*gap1, *gap2, BoltzmannConstant, tMin, tMax, steps, first, second)) return;
    fill(boltzmann.FastLineSeries2, first);
    fill(boltzmann.FastLineSeries3, second);
}

// ---------------------------------------------------------------- isothermal atmosphere

void TFrameSMQS::buildAtmosphereTab() {
    QWidget* page = TabItem18;
    atmosphere.GroupBox46 =
        ui::groupBox(page, "GroupBox46", QStringLiteral("Parameters"), QRect(4, 4, kLeftWidth, 588));
    atmosphere.GroupBox47 =
        ui::groupBox(atmosphere.GroupBox46, "GroupBox47", QStringLiteral("Gas Selection"), QRect(6, 20, 388, 70));
    atmosphere.RadioButton67 = ui::radioButton(atmosphere.GroupBox47, "RadioButton67",
                                               QStringLiteral("Hydrogen - 3.32E-27 kg"), QRect(8, 20, 180, 22));
    atmosphere.RadioButton68 = ui::radioButton(atmosphere.GroupBox47, "RadioButton68",
                                               QStringLiteral("Helium - 6.65E-27 kg"), QRect(196, 20, 180, 22));
    atmosphere.RadioButton69 = ui::radioButton(atmosphere.GroupBox47, "RadioButton69",
                                               QStringLiteral("Oxygen - 5.31E-26 kg"), QRect(8, 44, 180, 22));
    atmosphere.RadioButton70 = ui::radioButton(atmosphere.GroupBox47, "RadioButton70",
                                               QStringLiteral("Nitrogen - 4.65E-26 kg"), QRect(196, 44, 180, 22));
    atmosphere.RadioButton70->setChecked(true);

    struct Row {
        QLabel** label;
        const char* labelName;
        QString text;
        QLineEdit** edit;
        const char* editName;
        bool input;
    };
    TEdit *e225 = nullptr, *e230 = nullptr, *e231 = nullptr, *e226 = nullptr, *e227 = nullptr;
    QLineEdit *p225 = nullptr, *p230 = nullptr, *p231 = nullptr, *p226 = nullptr, *p227 = nullptr;
    const Row rows[] = {
        {&atmosphere.Label257, "Label257", QStringLiteral("Absolute temperatuur (Kelvin) :"), &p225, "Edit225", true},
        {&atmosphere.Label262, "Label262", QStringLiteral("Step Size (m - maximum displacement) :"), &p230, "Edit230",
         true},
        {&atmosphere.Label263, "Label263", QStringLiteral("Initial height (m) :"), &p231, "Edit231", true},
        {&atmosphere.Label258, "Label258", QStringLiteral("Number of iterations (= numb. of molecules) : "), &p226,
         "Edit226", true},
        {&atmosphere.Label259, "Label259", QStringLiteral("Number of bins :"), &p227, "Edit227", true},
        {&atmosphere.Label261, "Label261", QStringLiteral("Bin width (m):"), &atmosphere.Edit229, "Edit229", false},
        {&atmosphere.Label260, "Label260", QStringLiteral("Maximum height reached (m) :"), &atmosphere.Edit228,
         "Edit228", false},
        {&atmosphere.Label256, "Label256", QStringLiteral("Minimum height reached (m) :"), &atmosphere.Edit224,
         "Edit224", false},
    };
    int y = 96;
    for (const Row& r : rows) {
        // The labels are as wide as "Number of iterations (= numb. of
        // molecules) : ", blanks included.
        *r.label = ui::label(atmosphere.GroupBox46, r.labelName, r.text, QRect(8, y, 266, 22));
        *r.edit = r.input ? ui::inputEdit(atmosphere.GroupBox46, r.editName, QRect(276, y, 84, 22))
                          : ui::readOut(atmosphere.GroupBox46, r.editName, QRect(276, y, 84, 22));
        y += 26;
    }
    e225 = static_cast<TEdit*>(p225);
    e230 = static_cast<TEdit*>(p230);
    e231 = static_cast<TEdit*>(p231);
    e226 = static_cast<TEdit*>(p226);
    e227 = static_cast<TEdit*>(p227);
    atmosphere.Edit225 = e225;
    atmosphere.Edit230 = e230;
    atmosphere.Edit231 = e231;
    atmosphere.Edit226 = e226;
    atmosphere.Edit227 = e227;
    atmosphere.Button2 = ui::button(atmosphere.GroupBox46, "Button2", QStringLiteral("D"), QRect(362, 96, 25, 22));
    atmosphere.Button2->setToolTip(QStringLiteral("Default value"));

    atmosphere.GroupBox48 = ui::groupBox(atmosphere.GroupBox46, "GroupBox48", QStringLiteral("Distribution Type"),
                                         QRect(6, y + 4, 388, 96));
    atmosphere.RadioButton71 =
        ui::radioButton(atmosphere.GroupBox48, "RadioButton71", QStringLiteral("Frequency"), QRect(8, 20, 180, 22));
    atmosphere.RadioButton72 = ui::radioButton(atmosphere.GroupBox48, "RadioButton72",
                                               QStringLiteral("Cumulative frequency"), QRect(216, 20, 166, 22));
    atmosphere.RadioButton73 =
        ui::radioButton(atmosphere.GroupBox48, "RadioButton73", QStringLiteral("Probability (Relative frequency)"),
                        QRect(8, 44, 206, 22));
    atmosphere.RadioButton74 = ui::radioButton(atmosphere.GroupBox48, "RadioButton74",
                                               QStringLiteral("Cumulative probability"), QRect(216, 44, 166, 22));
    atmosphere.RadioButton71->setChecked(true);
    atmosphere.CheckBox1 = ui::checkBox(atmosphere.GroupBox48, "CheckBox1", QStringLiteral("Show bin counts"),
                                        QRect(8, 68, 180, 22), true);
    atmosphere.Button33 =
        ui::button(atmosphere.GroupBox46, "Button33", QStringLiteral("Regenerate Boltzmann Distribution Data"),
                   QRect(6, y + 106, 388, 28));

    buildGravityPanel(y);

    buildAtmosphereChart(page);
    connectAtmosphereTab();
}

void TFrameSMQS::buildGravityPanel(int y) {
    atmosphere.Panel1 =
        buildAdjustPanel(atmosphere.GroupBox46, "Panel1", QStringLiteral("Adjust Gravity (g)"), "TrackBar1", 0, 300, 98,
                         "Edit1", "Label1", nullptr, nullptr, "Button1", "Button6");
    // The panel stands under the distribution type, the button at the
    // group's foot below it: "D" and "Ok" stand beside the track bar, and the
    // four presets, too wide for one row, stand two by two.
    atmosphere.Panel1.panel->setGeometry(6, y + 106, 388, 142);
    atmosphere.Panel1.caption->setGeometry(0, 4, 388, 20);
    atmosphere.Panel1.defaultButton->move(300, 55);
    atmosphere.Panel1.okButton->move(329, 55);
    atmosphere.GroupBox2 =
        ui::groupBox(atmosphere.Panel1.panel, "GroupBox2", QStringLiteral("Presets"), QRect(8, 80, 372, 58));
    atmosphere.RadioButton1 = ui::radioButton(atmosphere.GroupBox2, "RadioButton1",
                                              QStringLiteral("Zero Gravity (0.0)"), QRect(6, 15, 180, 20));
    atmosphere.RadioButton2 = ui::radioButton(atmosphere.GroupBox2, "RadioButton2", QStringLiteral("The Moon (1.6)"),
                                              QRect(186, 15, 180, 20));
    atmosphere.RadioButton3 =
        ui::radioButton(atmosphere.GroupBox2, "RadioButton3", QStringLiteral("Earth (9.8)"), QRect(6, 35, 180, 20));
    atmosphere.RadioButton4 = ui::radioButton(atmosphere.GroupBox2, "RadioButton4", QStringLiteral("Jupiter (24.8)"),
                                              QRect(186, 35, 180, 20));
    atmosphere.RadioButton3->setChecked(true);
}

void TFrameSMQS::buildAtmosphereChart(QWidget* page) {
    atmosphere.Chart15 = makeChart(page, "Chart15", QRect(kChartX, 4, 800, 580));
    atmosphere.Series14 = atmosphere.Chart15->addSeries(SeriesKind::Bar, QStringLiteral("Generated data"));
    atmosphere.Series14->setColor(crimson);
    atmosphere.Series14->setBarOutlineColor(QColor(0xFF, 0xE4, 0xC4));
    atmosphere.Series14->setMarksVisible(true);
    atmosphere.Series15 =
        atmosphere.Chart15->addSeries(SeriesKind::FastLine, QStringLiteral("Theoretical distribution"));
    atmosphere.Series15->setColor(kBlue);
    atmosphere.Chart15->setTitleLines({QString(), QStringLiteral("  ")});
    atmosphere.Chart15->bottomAxis().setAutomatic(true);
    atmosphere.Chart15->bottomAxis().setValueFormat(QStringLiteral("0"));
}

void TFrameSMQS::connectAtmosphereTab() {
    connect(atmosphere.Button33, &QPushButton::clicked, this, &TFrameSMQS::Button33Click);
    connect(atmosphere.Button2, &QPushButton::clicked, this, &TFrameSMQS::Button2Click);
    for (TRadioButton* r :
         {atmosphere.RadioButton67, atmosphere.RadioButton68, atmosphere.RadioButton69, atmosphere.RadioButton70})
        connect(r, &QRadioButton::toggled, this, &TFrameSMQS::RadioButton67Change);
    for (TRadioButton* r :
         {atmosphere.RadioButton71, atmosphere.RadioButton72, atmosphere.RadioButton73, atmosphere.RadioButton74})
        connect(r, &QRadioButton::toggled, this, &TFrameSMQS::RadioButton71Change);
    connect(atmosphere.CheckBox1, &QCheckBox::clicked, this, &TFrameSMQS::CheckBox1Click);
    const std::pair<TEdit*, void (TFrameSMQS::*)()> exits[] = {{atmosphere.Edit225, &TFrameSMQS::Edit225Exit},
                                                               {atmosphere.Edit226, &TFrameSMQS::Edit226Exit},
                                                               {atmosphere.Edit227, &TFrameSMQS::Edit227Exit},
                                                               {atmosphere.Edit230, &TFrameSMQS::Edit230Exit},
                                                               {atmosphere.Edit231, &TFrameSMQS::Edit231Exit}};
    for (const auto& [edit, handler] : exits)
        connect(edit, &TEdit::exited, this, handler);
    connect(atmosphere.Panel1.trackBar, &TTrackBar::tracking, this, &TFrameSMQS::TrackBar1Tracking);
    connect(atmosphere.Panel1.defaultButton, &QPushButton::clicked, this, &TFrameSMQS::Button1Click);
    connect(atmosphere.Panel1.okButton, &QPushButton::clicked, this, &TFrameSMQS::Button6Click);
    connect(atmosphere.RadioButton1, &TRadioButton::Click, this, &TFrameSMQS::RadioButton1Click);
    connect(atmosphere.RadioButton2, &TRadioButton::Click, this, &TFrameSMQS::RadioButton2Click);
    connect(atmosphere.RadioButton3, &TRadioButton::Click, this, &TFrameSMQS::RadioButton3Click);
    connect(atmosphere.RadioButton4, &TRadioButton::Click, this, &TFrameSMQS::RadioButton4Click);
}

void TFrameSMQS::Button33Click() {
    double mass = 3.32e-27;
    if (atmosphere.RadioButton70->isChecked())
        mass = 4.65e-26;
    else if (atmosphere.RadioButton69->isChecked())
        mass = 5.31e-26;
    else if (atmosphere.RadioButton68->isChecked())
        mass = 6.65e-27;
    const auto step = num::readFloat(atmosphere.Edit230);
    if (!step) return;
    const auto height = num::readFloat(atmosphere.Edit231);
    if (!height) return;
    const auto temperature = num::readFloat(atmosphere.Edit225);
    if (!temperature) return;
    const auto iterations = num::readInt(atmosphere.Edit226);
    if (!iterations) return;
    const auto bins = num::readInt(atmosphere.Edit227);
    if (!bins) return;
    // The validators keep these ranges when the user leaves an edit; a value
    // that got past them (set from elsewhere) is refused the same way rather
    // than sampled.
    const std::pair<bool, void (TFrameSMQS::*)()> ranges[] = {
        {1 <= *step && *step <= 1000000, &TFrameSMQS::Edit230Exit},
        {0 <= *height && *height <= 1000000, &TFrameSMQS::Edit231Exit},
        {0.1 <= *temperature && *temperature <= 1e8, &TFrameSMQS::Edit225Exit},
        {2 <= *iterations && *iterations <= 10000000, &TFrameSMQS::Edit226Exit},
        {2 <= *bins && *bins <= 200, &TFrameSMQS::Edit227Exit},
    };
    for (const auto& [ok, validator] : ranges) {
        if (!ok) {
            (this->*validator)();
            return;
        }
    }
    ChainsInput chains;
    chains.atmosphere = AtmosphereInput{mass, Gravity, *temperature, *step, *height, *iterations, *bins};
    runSampling(m_atmosphereRun, std::move(chains),
                [this](ChainsRun& done) { showAtmosphereRun(std::move(*done.atmosphere)); });
}

void TFrameSMQS::showAtmosphereRun(AtmosphereRun run) {
    Atmosphere = std::move(run);
    atmosphere.Edit228->setText(num::fixed(Atmosphere.maximum, 5, 2));
    atmosphere.Edit224->setText(num::fixed(Atmosphere.minimum, 5, 2));
    atmosphere.Edit229->setText(num::fixed(Atmosphere.binWidth, 5, 2));
    PlotAtmosphere();
}

void TFrameSMQS::PlotAtmosphere() {
    if (Atmosphere.counts.empty()) return;
    QString gas = QStringLiteral(" K Atmosphere - Hydrogen");
    if (atmosphere.RadioButton68->isChecked()) gas = QStringLiteral(" K Atmosphere - Helium");
    if (atmosphere.RadioButton69->isChecked()) gas = QStringLiteral(" K Atmosphere - Oxygen");
    if (atmosphere.RadioButton70->isChecked()) gas = QStringLiteral(" K Atmosphere - Nitrogen");
    atmosphere.Chart15->setTitleLine(0, QStringLiteral("The Boltzmann Distribution for an Isothermal ") +
                                            num::pattern(QStringLiteral("0.##"), Atmosphere.temperature) + gas);
    atmosphere.Chart15->bottomAxis().setTitle(QStringLiteral("Molecule Height y (m)"));

    const DistributionType type =
        checkedType(atmosphere.RadioButton71, atmosphere.RadioButton72, atmosphere.RadioButton73);
    const HistogramPlot plot = atmospherePlot(Atmosphere, Gravity, type);
    fill(atmosphere.Series14, plot.bars);
    fill(atmosphere.Series15, plot.curve);
    atmosphere.Series14->setBarWidth(Atmosphere.binWidth > 0 ? 0.2 * Atmosphere.binWidth : 1.0);

    static const struct {
        const char* title;
        const char* format;
    } forms[] = {{"Value frequency per bin", "#"},
                 {"Cumulative frequency", "#"},
                 {"Probability of values per bin", "0.0000"},
                 {"Cumulative probability density", "0.0"}};
    const auto& form = forms[static_cast<int>(type)];
    ChartAxis& left = atmosphere.Chart15->leftAxis();
    left.setTitle(QString::fromLatin1(form.title));
    left.setRange(0, plot.axisMaximum > 0 ? plot.axisMaximum : 1);
    left.setValueFormat(QString::fromLatin1(form.format));
    atmosphere.Series15->setActive(true);
}

void TFrameSMQS::Button2Click() {
    atmosphere.Edit225->setText(QStringLiteral("293.15"));
    atmosphere.Edit230->setText(QStringLiteral("5000"));
    atmosphere.Edit231->setText(QStringLiteral("5000"));
    atmosphere.Edit226->setText(QStringLiteral("1000000"));
    atmosphere.Edit227->setText(QStringLiteral("30"));
    Button33Click();
}

void TFrameSMQS::RadioButton67Change() { Button33Click(); }
void TFrameSMQS::RadioButton71Change() { PlotAtmosphere(); }
void TFrameSMQS::CheckBox1Click() { atmosphere.Series14->setMarksVisible(!atmosphere.Series14->marksVisible()); }

// ---------------------------------------------------------------- Maxwell-Boltzmann speeds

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

    struct Row {
        const char* labelName;
        QString text;
        const char* aName;
        const char* bName;
        bool input;
        QLineEdit** a;
        QLineEdit** b;
    };
    QLineEdit *m185 = nullptr, *m201 = nullptr, *t187 = nullptr, *t202 = nullptr, *n189 = nullptr, *n211 = nullptr,
              *b190 = nullptr, *b212 = nullptr;
    const Row rows[] = {
        {"LabelMass", QStringLiteral("Particle Mass (kg) :"), "Edit185", "Edit201", true, &m185, &m201},
        {"LabelTemperature", QStringLiteral("Absolute temperatuur (K) :"), "Edit187", "Edit202", true, &t187, &t202},
        {"LabelMostProbable", QStringLiteral("Most Probable Speed  Vp (m/s):"), "Edit194", "Edit203", false,
         &speeds.Edit194, &speeds.Edit203},
        {"LabelMean", QStringLiteral("Mean Speed Vav (m/s) :"), "Edit195", "Edit205", false, &speeds.Edit195,
         &speeds.Edit205},
        {"LabelRms", QStringLiteral("RMS Speed Vrms (m/s) : "), "Edit193", "Edit204", false, &speeds.Edit193,
         &speeds.Edit204},
        {"LabelIterations", QStringLiteral("Number of iterations : "), "Edit189", "Edit211", true, &n189, &n211},
        {"LabelBins", QStringLiteral("Number of bins :"), "Edit190", "Edit212", true, &b190, &b212},
        {"LabelBinWidth", QStringLiteral("Bin width (m):"), "Edit192", "Edit213", false, &speeds.Edit192,
         &speeds.Edit213},
        {"LabelMaximumSpeed", QStringLiteral("Maximum speed reached (m) :"), "Edit191", "Edit214", false,
         &speeds.Edit191, &speeds.Edit214},
    };
    int y = 126;
    for (const Row& r : rows) {
        ui::label(speeds.GroupBox3, r.labelName, r.text, QRect(6, y, kColumnA - 8, 20));
        if (r.input) {
            *r.a = ui::inputEdit(speeds.GroupBox3, r.aName, QRect(kColumnA, y, kGasField, 20));
            *r.b = ui::inputEdit(speeds.GroupBox3, r.bName, QRect(kColumnB, y, kGasField, 20), kBlue);
        } else {
            *r.a = ui::readOut(speeds.GroupBox3, r.aName, QRect(kColumnA, y, kGasField, 20));
            *r.b = ui::readOut(speeds.GroupBox3, r.bName, QRect(kColumnB, y, kGasField, 20));
        }
        y += kGasRow;
    }
    speeds.Edit185 = static_cast<TEdit*>(m185);
    speeds.Edit201 = static_cast<TEdit*>(m201);
    speeds.Edit187 = static_cast<TEdit*>(t187);
    speeds.Edit202 = static_cast<TEdit*>(t202);
    speeds.Edit189 = static_cast<TEdit*>(n189);
    speeds.Edit211 = static_cast<TEdit*>(n211);
    speeds.Edit190 = static_cast<TEdit*>(b190);
    speeds.Edit212 = static_cast<TEdit*>(b212);

    buildSpeedsVelocitiesAndSteps(y);
    buildSpeedsChart(page);
    connectSpeedsTab();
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
        GasRun* runs[2] = {&GasA, &GasB};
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
    if (GasA.counts.empty() || GasB.counts.empty()) return;
    ChartAxis& left = speeds.Chart13->leftAxis();
    left.setAutomatic(true);
    left.setMinimum(0);
    left.setIncrement(0);
    speeds.Chart13->bottomAxis().setTitle(QStringLiteral("Particle Speed (m/s)"));
    const DistributionType type = checkedType(speeds.RadioButton57, speeds.RadioButton58, speeds.RadioButton59);
    const std::tuple<const GasRun*, ChartSeries*, ChartSeries*> gases[] = {
        {&GasA, speeds.BarSeries8, speeds.FastLineSeries1}, {&GasB, speeds.BarSeries14, speeds.Series13}};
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
