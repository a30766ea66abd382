// The classical tab of the statistical-mechanics screen: the Boltzmann
// factor, the isothermal atmosphere and the Maxwell-Boltzmann speeds.
#include "statistics/uQMSMQS.h"

#include "common/Chart.h"
#include "common/Controls.h"
#include "common/Messages.h"
#include "common/Numbers.h"
#include "common/Widgets.h"
#include "statistics/uQMSMQSState.h"

#include <cmath>

using namespace smqs;
using namespace smqs::state;
using ui::colors::crimson;
using ui::colors::darkOliveGreen;

namespace {

constexpr QColor kBlue{0x00, 0x00, 0xFF};
constexpr int kLeftWidth = 400;
constexpr int kChartX = 410;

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
    GroupBox44 =
        ui::groupBox(page, "GroupBox44", QStringLiteral("Energy Gaps Configuration"), QRect(4, 4, kLeftWidth, 112));
    Label252 = ui::label(GroupBox44, "Label252", QStringLiteral("eV"), QRect(170, 22, 100, 20));
    Label251 = ui::label(GroupBox44, "Label251", QStringLiteral("Joule"), QRect(280, 22, 110, 20));
    Label249 = ui::label(GroupBox44, "Label249", QString(), QRect(8, 46, 158, 22));
    Edit218 = ui::inputEdit(GroupBox44, "Edit218", QRect(170, 46, 100, 22));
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
    ComboBox1->addItems({QStringLiteral("10"), QStringLiteral("100"), QStringLiteral("500"), QStringLiteral("1000"),
                         QStringLiteral("10000"), QStringLiteral("100000")});
    Button25 = ui::button(GroupBox1, "Button25", QStringLiteral("Plot Curves"), QRect(210, 112, 120, 26));

    Panel5 = buildAdjustPanel(page, "Panel5", QStringLiteral("Modify Thermodynamic Scaling Factor kB  "), "TrackBar3",
                              -2, 2, 0, "Edit215", "Label247", "Edit216", "Label248", "Button31", "Button4");
    Panel5.panel->move(4, 284);

    Chart14 = makeChart(page, "Chart14", QRect(kChartX, 4, 800, 580));
    FastLineSeries2 = Chart14->addSeries(SeriesKind::FastLine);
    FastLineSeries2->setColor(kBlue);
    FastLineSeries3 = Chart14->addSeries(SeriesKind::FastLine);
    FastLineSeries3->setColor(QColor(0xD2, 0x69, 0x1E));
    Chart14->setFootLines({QStringLiteral(" "), QStringLiteral("Temperatuur (K)")});
    Chart14->setFootFont(ui::designFont(13, true));
    Chart14->setFootColor(darkOliveGreen);
    Chart14->bottomAxis().setAutomatic(true);
    Chart14->bottomAxis().setValueFormat(QStringLiteral("0.0e-0"));
    Chart14->leftAxis().setAutomatic(true);
    Chart14->leftAxis().setValueFormat(QStringLiteral("0.00000"));

    connect(Button25, &QPushButton::clicked, this, &TFrameSMQS::Button25Click);
    connect(Edit218, &TEdit::exited, this, &TFrameSMQS::Edit218Exit);
    connect(Edit217, &TEdit::exited, this, &TFrameSMQS::Edit217Exit);
    connect(Panel5.trackBar, &TTrackBar::tracking, this, &TFrameSMQS::TrackBar3Tracking);
    connect(Panel5.defaultButton, &QPushButton::clicked, this, &TFrameSMQS::Button31Click);
    connect(Panel5.okButton, &QPushButton::clicked, this, &TFrameSMQS::Button4Click);
}

void TFrameSMQS::writeJoules(QLineEdit* electronVolt, QLineEdit* joules) {
    const auto ev = num::readFloat(electronVolt);
    if (!ev) return;
    joules->setText(num::exponent(*ev / kJouleToEV, 7, 2));
}

void TFrameSMQS::Edit218Exit() { writeJoules(Edit218, Edit219); }
void TFrameSMQS::Edit217Exit() { writeJoules(Edit217, Edit220); }

void TFrameSMQS::Button25Click() {
    const auto kB = num::readFloat(Panel5.joules);
    if (!kB) return;
    const auto gap1 = num::readFloat(Edit219);
    if (!gap1) return;
    const auto gap2 = num::readFloat(Edit220);
    if (!gap2) return;
    BoltzmannConstant = *kB;
    BoltzmannConstantEV = *kB * kJouleToEV;
    const double tMin = std::max(SpinBox1->value(), 1.0);
    const double tMax = SpinBox2->value();
    const int steps = ComboBox1->currentText().toInt();
    if (tMin >= tMax) {
        Messages::showMessage(
            QStringLiteral("Invalid values: the maximum temperature must be greater than the minimum temperature"));
        return;
    }
    Curve first, second;
    if (!boltzmannFactorCurves(*gap1, *gap2, BoltzmannConstant, tMin, tMax, steps, first, second)) return;
    fill(FastLineSeries2, first);
    fill(FastLineSeries3, second);
}

// ---------------------------------------------------------------- isothermal atmosphere

void TFrameSMQS::buildAtmosphereTab() {
    QWidget* page = TabItem18;
    GroupBox46 = ui::groupBox(page, "GroupBox46", QStringLiteral("Parameters"), QRect(4, 4, kLeftWidth, 588));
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
        {&Label257, "Label257", QStringLiteral("Absolute temperatuur (Kelvin) :"), &p225, "Edit225", true},
        {&Label262, "Label262", QStringLiteral("Step Size (m - maximum displacement) :"), &p230, "Edit230", true},
        {&Label263, "Label263", QStringLiteral("Initial height (m) :"), &p231, "Edit231", true},
        {&Label258, "Label258", QStringLiteral("Number of iterations (= numb. of molecules) : "), &p226, "Edit226",
         true},
        {&Label259, "Label259", QStringLiteral("Number of bins :"), &p227, "Edit227", true},
        {&Label261, "Label261", QStringLiteral("Bin width (m):"), &Edit229, "Edit229", false},
        {&Label260, "Label260", QStringLiteral("Maximum height reached (m) :"), &Edit228, "Edit228", false},
        {&Label256, "Label256", QStringLiteral("Minimum height reached (m) :"), &Edit224, "Edit224", false},
    };
    int y = 96;
    for (const Row& r : rows) {
        *r.label = ui::label(GroupBox46, r.labelName, r.text, QRect(8, y, 256, 22));
        *r.edit = r.input ? ui::inputEdit(GroupBox46, r.editName, QRect(266, y, 92, 22))
                          : ui::readOut(GroupBox46, r.editName, QRect(266, y, 92, 22));
        y += 26;
    }
    e225 = static_cast<TEdit*>(p225);
    e230 = static_cast<TEdit*>(p230);
    e231 = static_cast<TEdit*>(p231);
    e226 = static_cast<TEdit*>(p226);
    e227 = static_cast<TEdit*>(p227);
    Edit225 = e225;
    Edit230 = e230;
    Edit231 = e231;
    Edit226 = e226;
    Edit227 = e227;
    Button2 = ui::button(GroupBox46, "Button2", QStringLiteral("D"), QRect(362, 96, 25, 22));
    Button2->setToolTip(QStringLiteral("Default value"));

    GroupBox48 = ui::groupBox(GroupBox46, "GroupBox48", QStringLiteral("Distribution Type"), QRect(6, y + 4, 388, 96));
    RadioButton71 = ui::radioButton(GroupBox48, "RadioButton71", QStringLiteral("Frequency"), QRect(8, 20, 180, 22));
    RadioButton72 =
        ui::radioButton(GroupBox48, "RadioButton72", QStringLiteral("Cumulative frequency"), QRect(216, 20, 166, 22));
    RadioButton73 = ui::radioButton(GroupBox48, "RadioButton73", QStringLiteral("Probability (Relative frequency)"),
                                    QRect(8, 44, 206, 22));
    RadioButton74 =
        ui::radioButton(GroupBox48, "RadioButton74", QStringLiteral("Cumulative probability"), QRect(216, 44, 166, 22));
    RadioButton71->setChecked(true);
    CheckBox1 = ui::checkBox(GroupBox48, "CheckBox1", QStringLiteral("Show bin counts"), QRect(8, 68, 180, 22), true);
    Button33 = ui::button(GroupBox46, "Button33", QStringLiteral("Regenerate Boltzmann Distribution Data"),
                          QRect(6, y + 106, 388, 28));

    Panel1 = buildAdjustPanel(GroupBox46, "Panel1", QStringLiteral("Adjust Gravity (g)"), "TrackBar1", 0, 300, 98,
                              "Edit1", "Label1", nullptr, nullptr, "Button1", "Button6");
    // The panel has to end within the group, 144 units below the button: "D"
    // and "Ok" stand beside the track bar, and the four presets, too wide for
    // one row, stand two by two.
    Panel1.panel->setGeometry(6, y + 140, 388, 142);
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
    RadioButton3->setChecked(true);

    Chart15 = makeChart(page, "Chart15", QRect(kChartX, 4, 800, 580));
    Series14 = Chart15->addSeries(SeriesKind::Bar, QStringLiteral("Generated data"));
    Series14->setColor(crimson);
    Series14->setBarOutlineColor(QColor(0xFF, 0xE4, 0xC4));
    Series14->setMarksVisible(true);
    Series15 = Chart15->addSeries(SeriesKind::FastLine, QStringLiteral("Theoretical distribution"));
    Series15->setColor(kBlue);
    Chart15->setTitleLines({QString(), QStringLiteral("  ")});
    Chart15->bottomAxis().setAutomatic(true);
    Chart15->bottomAxis().setValueFormat(QStringLiteral("0"));

    connect(Button33, &QPushButton::clicked, this, &TFrameSMQS::Button33Click);
    connect(Button2, &QPushButton::clicked, this, &TFrameSMQS::Button2Click);
    for (TRadioButton* r : {RadioButton67, RadioButton68, RadioButton69, RadioButton70})
        connect(r, &QRadioButton::toggled, this, &TFrameSMQS::RadioButton67Change);
    for (TRadioButton* r : {RadioButton71, RadioButton72, RadioButton73, RadioButton74})
        connect(r, &QRadioButton::toggled, this, &TFrameSMQS::RadioButton71Change);
    connect(CheckBox1, &QCheckBox::clicked, this, &TFrameSMQS::CheckBox1Click);
    const std::pair<TEdit*, void (TFrameSMQS::*)()> exits[] = {{e225, &TFrameSMQS::Edit225Exit},
                                                               {e226, &TFrameSMQS::Edit226Exit},
                                                               {e227, &TFrameSMQS::Edit227Exit},
                                                               {e230, &TFrameSMQS::Edit230Exit},
                                                               {e231, &TFrameSMQS::Edit231Exit}};
    for (const auto& [edit, handler] : exits)
        connect(edit, &TEdit::exited, this, handler);
    connect(Panel1.trackBar, &TTrackBar::tracking, this, &TFrameSMQS::TrackBar1Tracking);
    connect(Panel1.defaultButton, &QPushButton::clicked, this, &TFrameSMQS::Button1Click);
    connect(Panel1.okButton, &QPushButton::clicked, this, &TFrameSMQS::Button6Click);
    connect(RadioButton1, &TRadioButton::Click, this, &TFrameSMQS::RadioButton1Click);
    connect(RadioButton2, &TRadioButton::Click, this, &TFrameSMQS::RadioButton2Click);
    connect(RadioButton3, &TRadioButton::Click, this, &TFrameSMQS::RadioButton3Click);
    connect(RadioButton4, &TRadioButton::Click, this, &TFrameSMQS::RadioButton4Click);
}

void TFrameSMQS::Button33Click() {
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
    const auto iterations = num::readInt(Edit226);
    if (!iterations) return;
    const auto bins = num::readInt(Edit227);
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
    Atmosphere = sampleAtmosphere(mass, Gravity, *temperature, *step, *height, *iterations, *bins);
    Edit228->setText(num::fixed(Atmosphere.maximum, 5, 2));
    Edit224->setText(num::fixed(Atmosphere.minimum, 5, 2));
    Edit229->setText(num::fixed(Atmosphere.binWidth, 5, 2));
    PlotAtmosphere();
}

void TFrameSMQS::PlotAtmosphere() {
    if (Atmosphere.counts.empty()) return;
    QString gas = QStringLiteral(" K Atmosphere - Hydrogen");
    if (RadioButton68->isChecked()) gas = QStringLiteral(" K Atmosphere - Helium");
    if (RadioButton69->isChecked()) gas = QStringLiteral(" K Atmosphere - Oxygen");
    if (RadioButton70->isChecked()) gas = QStringLiteral(" K Atmosphere - Nitrogen");
    Chart15->setTitleLine(0, QStringLiteral("The Boltzmann Distribution for an Isothermal ") +
                                 num::pattern(QStringLiteral("0.##"), Atmosphere.temperature) + gas);
    Chart15->bottomAxis().setTitle(QStringLiteral("Molecule Height y (m)"));

    const DistributionType type = checkedType(RadioButton71, RadioButton72, RadioButton73);
    const HistogramPlot plot = atmospherePlot(Atmosphere, Gravity, type);
    fill(Series14, plot.bars);
    fill(Series15, plot.curve);
    Series14->setBarWidth(Atmosphere.binWidth > 0 ? 0.2 * Atmosphere.binWidth : 1.0);

    static const struct {
        const char* title;
        const char* format;
    } forms[] = {{"Value frequency per bin", "#"},
                 {"Cumulative frequency", "#"},
                 {"Probability of values per bin", "0.0000"},
                 {"Cumulative probability density", "0.0"}};
    const auto& form = forms[static_cast<int>(type)];
    ChartAxis& left = Chart15->leftAxis();
    left.setTitle(QString::fromLatin1(form.title));
    left.setRange(0, plot.axisMaximum > 0 ? plot.axisMaximum : 1);
    left.setValueFormat(QString::fromLatin1(form.format));
    Series15->setActive(true);
}

void TFrameSMQS::Button2Click() {
    Edit225->setText(QStringLiteral("293.15"));
    Edit230->setText(QStringLiteral("5000"));
    Edit231->setText(QStringLiteral("5000"));
    Edit226->setText(QStringLiteral("1000000"));
    Edit227->setText(QStringLiteral("30"));
    Button33Click();
}

void TFrameSMQS::RadioButton67Change() { Button33Click(); }
void TFrameSMQS::RadioButton71Change() { PlotAtmosphere(); }
void TFrameSMQS::CheckBox1Click() { Series14->setMarksVisible(!Series14->marksVisible()); }

// ---------------------------------------------------------------- Maxwell-Boltzmann speeds

void TFrameSMQS::buildMaxwellBoltzmannTab() {
    QWidget* page = TabItem22;
    GroupBox3 = ui::groupBox(page, "GroupBox3", QStringLiteral("Compare Distributions"), QRect(4, 4, kLeftWidth, 588));
    // Two columns of fourteen rows: the group's text is a size smaller.
    GroupBox3->setFont(ui::designFont(12));
    // The label column is as wide as its longest caption, "Most Probable
    // Speed  Vp (m/s):", whose colon would otherwise lie under the field.
    constexpr int colA = 186, colB = 290, fieldW = 100, row = 21;
    auto head = [this](const char* name, const QString& text, int x, const QColor& color) {
        return ui::label(GroupBox3, name, text, QRect(x, 18, fieldW, 20), color);
    };
    head("LabelDistributionA", QStringLiteral("Distribution A"), 10, crimson);
    head("LabelDistributionB", QStringLiteral("Distribution B"), 206, kBlue);

    GroupBox50 = ui::groupBox(GroupBox3, "GroupBox50", QString(), QRect(6, 36, 190, 86), crimson);
    GroupBox51 = ui::groupBox(GroupBox3, "GroupBox51", QString(), QRect(202, 36, 190, 86), kBlue);
    const QString gases[] = {QStringLiteral("Hydrogen - 3.32E-27 kg"), QStringLiteral("Helium - 6.65E-27 kg"),
                             QStringLiteral("Oxygen - 5.31E-26 kg"), QStringLiteral("Nitrogen - 4.65E-26 kg")};
    TRadioButton** aButtons[] = {&RadioButton77, &RadioButton78, &RadioButton79, &RadioButton80};
    TRadioButton** bButtons[] = {&RadioButton81, &RadioButton82, &RadioButton83, &RadioButton84};
    const char* aNames[] = {"RadioButton77", "RadioButton78", "RadioButton79", "RadioButton80"};
    const char* bNames[] = {"RadioButton81", "RadioButton82", "RadioButton83", "RadioButton84"};
    for (int i = 0; i < 4; ++i) {
        *aButtons[i] = ui::radioButton(GroupBox50, aNames[i], gases[i], QRect(6, 4 + 20 * i, 180, 20));
        *bButtons[i] = ui::radioButton(GroupBox51, bNames[i], gases[i], QRect(6, 4 + 20 * i, 180, 20));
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
        {"LabelMostProbable", QStringLiteral("Most Probable Speed  Vp (m/s):"), "Edit194", "Edit203", false, &Edit194,
         &Edit203},
        {"LabelMean", QStringLiteral("Mean Speed Vav (m/s) :"), "Edit195", "Edit205", false, &Edit195, &Edit205},
        {"LabelRms", QStringLiteral("RMS Speed Vrms (m/s) : "), "Edit193", "Edit204", false, &Edit193, &Edit204},
        {"LabelIterations", QStringLiteral("Number of iterations : "), "Edit189", "Edit211", true, &n189, &n211},
        {"LabelBins", QStringLiteral("Number of bins :"), "Edit190", "Edit212", true, &b190, &b212},
        {"LabelBinWidth", QStringLiteral("Bin width (m):"), "Edit192", "Edit213", false, &Edit192, &Edit213},
        {"LabelMaximumSpeed", QStringLiteral("Maximum speed reached (m) :"), "Edit191", "Edit214", false, &Edit191,
         &Edit214},
    };
    int y = 126;
    for (const Row& r : rows) {
        ui::label(GroupBox3, r.labelName, r.text, QRect(6, y, colA - 8, 20));
        if (r.input) {
            *r.a = ui::inputEdit(GroupBox3, r.aName, QRect(colA, y, fieldW, 20));
            *r.b = ui::inputEdit(GroupBox3, r.bName, QRect(colB, y, fieldW, 20), kBlue);
        } else {
            *r.a = ui::readOut(GroupBox3, r.aName, QRect(colA, y, fieldW, 20));
            *r.b = ui::readOut(GroupBox3, r.bName, QRect(colB, y, fieldW, 20));
        }
        y += row;
    }
    Edit185 = static_cast<TEdit*>(m185);
    Edit201 = static_cast<TEdit*>(m201);
    Edit187 = static_cast<TEdit*>(t187);
    Edit202 = static_cast<TEdit*>(t202);
    Edit189 = static_cast<TEdit*>(n189);
    Edit211 = static_cast<TEdit*>(n211);
    Edit190 = static_cast<TEdit*>(b190);
    Edit212 = static_cast<TEdit*>(b212);

    ui::label(GroupBox3, "LabelInitialVelocities", QStringLiteral("Initial Velocities  Components (m/s)"),
              QRect(6, y, 380, 18));
    y += 19;
    const char* components[] = {"Vx :", "Vy :", "Vz :"};
    TEdit** aVelocity[] = {&Edit198, &Edit199, &Edit200};
    TEdit** bVelocity[] = {&Edit208, &Edit207, &Edit206};
    const char* aVelocityNames[] = {"Edit198", "Edit199", "Edit200"};
    const char* bVelocityNames[] = {"Edit208", "Edit207", "Edit206"};
    for (int i = 0; i < 3; ++i) {
        ui::label(GroupBox3, (QByteArray("LabelV") + char('x' + i)).constData(), QString::fromLatin1(components[i]),
                  QRect(6, y, colA - 8, 20));
        *aVelocity[i] = ui::inputEdit(GroupBox3, aVelocityNames[i], QRect(colA, y, fieldW, 20));
        *bVelocity[i] = ui::inputEdit(GroupBox3, bVelocityNames[i], QRect(colB, y, fieldW, 20), kBlue);
        y += row;
    }
    ui::label(GroupBox3, "LabelStepControl", QStringLiteral("Velocity Step Size Control (m/s)"), QRect(6, y, 380, 18));
    y += 19;
    // Each gas's two step buttons form their own group, so each pair sits on
    // a panel of its own: gas A's row, then gas B's.
    QWidget* stepA = ui::panel(GroupBox3, "PanelStepA", QRect(6, y, 388, 22));
    QWidget* stepB = ui::panel(GroupBox3, "PanelStepB", QRect(6, y + row, 388, 22));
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
    y += 2 * row + 2;

    GroupBox40 = ui::groupBox(GroupBox3, "GroupBox40", QStringLiteral("Distribution Type"), QRect(6, y, 388, 78));
    RadioButton57 = ui::radioButton(GroupBox40, "RadioButton57", QStringLiteral("Frequency"), QRect(8, 16, 196, 20));
    RadioButton58 =
        ui::radioButton(GroupBox40, "RadioButton58", QStringLiteral("Cumulative frequency"), QRect(210, 16, 172, 20));
    RadioButton59 = ui::radioButton(GroupBox40, "RadioButton59", QStringLiteral("Probability (Relative frequency)"),
                                    QRect(8, 36, 200, 20));
    RadioButton60 =
        ui::radioButton(GroupBox40, "RadioButton60", QStringLiteral("Cumulative probability"), QRect(210, 36, 172, 20));
    CheckBox18 = ui::checkBox(GroupBox40, "CheckBox18", QStringLiteral("Show bin counts"), QRect(8, 56, 180, 20), true);
    Button21 = ui::button(GroupBox3, "Button21", QStringLiteral("Regenerate Maxwell-Boltzmann Distribution Data"),
                          QRect(6, y + 80, 388, 26));

    Chart13 = makeChart(page, "Chart13", QRect(kChartX, 4, 800, 580));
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
    Panel2 = buildAdjustPanel(page, "Panel2", QStringLiteral("Modify Boltzmann\u00B4s  kB  "), "TrackBar2", -1, 2, 0,
                              "Edit2", "Label3", "Edit3", "Label5", "Button3", "Button5");
    Panel2.panel->move(kChartX + 800 - Panel2.panel->width() - 8, 4 + 580 - Panel2.panel->height() - 8);

    connect(Button21, &QPushButton::clicked, this, &TFrameSMQS::Button21Click);
    for (TRadioButton* r : {RadioButton57, RadioButton58, RadioButton59, RadioButton60})
        connect(r, &QRadioButton::toggled, this, &TFrameSMQS::RadioButton57Change);
    const std::pair<TRadioButton*, void (TFrameSMQS::*)()> presets[] = {
        {RadioButton77, &TFrameSMQS::RadioButton77Change}, {RadioButton78, &TFrameSMQS::RadioButton78Change},
        {RadioButton79, &TFrameSMQS::RadioButton79Change}, {RadioButton80, &TFrameSMQS::RadioButton80Change},
        {RadioButton81, &TFrameSMQS::RadioButton81Change}, {RadioButton82, &TFrameSMQS::RadioButton82Change},
        {RadioButton83, &TFrameSMQS::RadioButton83Change}, {RadioButton84, &TFrameSMQS::RadioButton84Change}};
    for (const auto& [button, handler] : presets)
        connect(button, &QRadioButton::toggled, this, handler);
    connect(CheckBox18, &QCheckBox::toggled, this, &TFrameSMQS::CheckBox18Change);
    const std::pair<TEdit*, void (TFrameSMQS::*)()> exits[] = {
        {Edit185, &TFrameSMQS::Edit185Exit}, {Edit201, &TFrameSMQS::Edit201Exit}, {Edit187, &TFrameSMQS::Edit187Exit},
        {Edit202, &TFrameSMQS::Edit202Exit}, {Edit189, &TFrameSMQS::Edit189Exit}, {Edit211, &TFrameSMQS::Edit211Exit},
        {Edit190, &TFrameSMQS::Edit190Exit}, {Edit212, &TFrameSMQS::Edit212Exit}, {Edit197, &TFrameSMQS::Edit197Exit},
        {Edit209, &TFrameSMQS::Edit209Exit}};
    for (const auto& [edit, handler] : exits)
        connect(edit, &TEdit::exited, this, handler);
    connect(Panel2.trackBar, &TTrackBar::tracking, this, &TFrameSMQS::TrackBar2Tracking);
    connect(Panel2.defaultButton, &QPushButton::clicked, this, &TFrameSMQS::Button3Click);
    connect(Panel2.okButton, &QPushButton::clicked, this, &TFrameSMQS::Button5Click);
}

void TFrameSMQS::RadioButton77Change() { Edit185->setText(QStringLiteral("3.32e-27")); }
void TFrameSMQS::RadioButton78Change() { Edit185->setText(QStringLiteral("6.65e-27")); }
void TFrameSMQS::RadioButton79Change() { Edit185->setText(QStringLiteral("5.31e-26")); }
void TFrameSMQS::RadioButton80Change() { Edit185->setText(QStringLiteral("4.65e-26")); }
void TFrameSMQS::RadioButton81Change() { Edit201->setText(QStringLiteral("3.32e-27")); }
void TFrameSMQS::RadioButton82Change() { Edit201->setText(QStringLiteral("6.65e-27")); }
void TFrameSMQS::RadioButton83Change() { Edit201->setText(QStringLiteral("5.31e-26")); }
void TFrameSMQS::RadioButton84Change() { Edit201->setText(QStringLiteral("4.65e-26")); }

namespace {

/// What one gas's run needs from its column of edits.
struct GasInputs {
    double mass = 0, temperature = 0, vx = 0, vy = 0, vz = 0, customStep = 0;
    int iterations = 0, bins = 0;
};

} // namespace

void TFrameSMQS::Button21Click() {
    // Every input is read before anything on screen changes: a text that is
    // no number stops the run with the conversion message and the old
    // read-outs stay.
    const auto kB = num::readFloat(Panel2.joules);
    if (!kB) return;
    struct Column {
        QLineEdit *mass, *temperature, *iterations, *bins, *vx, *vy, *vz, *custom;
        TRadioButton* customButton;
        void (TFrameSMQS::*massCheck)();
        void (TFrameSMQS::*temperatureCheck)();
        void (TFrameSMQS::*iterationsCheck)();
        void (TFrameSMQS::*binsCheck)();
    };
    const Column columns[2] = {
        {Edit185, Edit187, Edit189, Edit190, Edit198, Edit199, Edit200, Edit197, RadioButton62,
         &TFrameSMQS::Edit185Exit, &TFrameSMQS::Edit187Exit, &TFrameSMQS::Edit189Exit, &TFrameSMQS::Edit190Exit},
        {Edit201, Edit202, Edit211, Edit212, Edit208, Edit207, Edit206, Edit209, RadioButton65,
         &TFrameSMQS::Edit201Exit, &TFrameSMQS::Edit202Exit, &TFrameSMQS::Edit211Exit, &TFrameSMQS::Edit212Exit},
    };
    GasInputs in[2];
    for (int g = 0; g < 2; ++g) {
        const Column& c = columns[g];
        std::optional<double> reals[5];
        QLineEdit* realEdits[5] = {c.mass, c.temperature, c.vx, c.vy, c.vz};
        for (int i = 0; i < 5; ++i)
            if (!(reals[i] = num::readFloat(realEdits[i]))) return;
        const auto n = num::readInt(c.iterations);
        if (!n) return;
        const auto bins = num::readInt(c.bins);
        if (!bins) return;
        std::optional<double> custom = 0.0;
        if (c.customButton->isChecked() && !(custom = num::readFloat(c.custom))) return;
        const std::pair<bool, void (TFrameSMQS::*)()> ranges[] = {
            {9.9e-29 <= *reals[0] && *reals[0] <= 1e-24, c.massCheck},
            {0.1 <= *reals[1] && *reals[1] <= 1e8, c.temperatureCheck},
            {2 <= *n && *n <= 10000000, c.iterationsCheck},
            {2 <= *bins && *bins <= 200, c.binsCheck},
        };
        for (const auto& [ok, validator] : ranges) {
            if (!ok) {
                (this->*validator)();
                return;
            }
        }
        in[g] = {*reals[0], *reals[1], *reals[2], *reals[3], *reals[4], *custom, *n, *bins};
    }

    BoltzmannConstant = *kB;
    BoltzmannConstantEV = *kB * kJouleToEV;
    struct Readouts {
        QLineEdit *mostProbable, *rms, *mean, *autoStep, *largest, *width;
        TRadioButton* customButton;
    };
    const Readouts outs[2] = {{Edit194, Edit193, Edit195, Edit196, Edit191, Edit192, RadioButton62},
                              {Edit203, Edit204, Edit205, Edit210, Edit214, Edit213, RadioButton65}};
    double steps[2];
    for (int g = 0; g < 2; ++g) {
        const double kT = BoltzmannConstant * in[g].temperature;
        const SpeedReadouts v = speedReadouts(in[g].mass, kT);
        outs[g].mostProbable->setText(num::fixed(v.mostProbable, 5, 2));
        outs[g].rms->setText(num::fixed(v.rms, 5, 2));
        outs[g].mean->setText(num::fixed(v.mean, 5, 2));
        // The automatic step is half of v_p as its read-out shows it, rounded
        // to a whole number (halves to even).
        const double shown = num::toFloat(outs[g].mostProbable->text()).value_or(v.mostProbable);
        const double autoStep = std::nearbyint(shown / 2);
        outs[g].autoStep->setText(num::shortest(autoStep));
        steps[g] = outs[g].customButton->isChecked() ? in[g].customStep : autoStep;
    }
    GasRun* runs[2] = {&GasA, &GasB};
    for (int g = 0; g < 2; ++g)
        *runs[g] = sampleGas(in[g].mass, BoltzmannConstant * in[g].temperature, steps[g], in[g].vx, in[g].vy, in[g].vz,
                             in[g].iterations, in[g].bins);
    for (int g = 0; g < 2; ++g) {
        outs[g].largest->setText(num::fixed(runs[g]->largest, 5, 2));
        outs[g].width->setText(num::fixed(runs[g]->binWidth, 5, 2));
    }
    PlotSpeedDistributions();
}

void TFrameSMQS::PlotSpeedDistributions() {
    if (GasA.counts.empty() || GasB.counts.empty()) return;
    ChartAxis& left = Chart13->leftAxis();
    left.setAutomatic(true);
    left.setMinimum(0);
    left.setIncrement(0);
    Chart13->bottomAxis().setTitle(QStringLiteral("Particle Speed (m/s)"));
    const DistributionType type = checkedType(RadioButton57, RadioButton58, RadioButton59);
    const std::tuple<const GasRun*, ChartSeries*, ChartSeries*> gases[] = {{&GasA, BarSeries8, FastLineSeries1},
                                                                           {&GasB, BarSeries14, Series13}};
    for (const auto& [run, bars, curve] : gases) {
        const HistogramPlot plot = speedPlot(*run, type);
        fill(bars, plot.bars);
        fill(curve, plot.curve);
        bars->setBarWidth(run->binWidth > 0 ? 0.7 * run->binWidth : 1.0);
    }
    static const char* titles[] = {"Frequency", "Cumulative frequency", "Probability", "Cumulative probability"};
    left.setTitle(QString::fromLatin1(titles[static_cast<int>(type)]));
    if (type == DistributionType::CumulativeProbability) left.setIncrement(0.1);
    Chart13->setTitleLines({QStringLiteral("Maxwell-Boltzmann Particle Speed Distribution")});
}

void TFrameSMQS::RadioButton57Change() { PlotSpeedDistributions(); }

void TFrameSMQS::CheckBox18Change() {
    const bool show = !BarSeries8->marksVisible();
    BarSeries8->setMarksVisible(show);
    BarSeries14->setMarksVisible(show);
}
