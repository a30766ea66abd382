// The classical tab of the statistical-mechanics screen: the Boltzmann
// factor and the isothermal atmosphere.
#include "statistics/uQMSMQS.h"

#include "common/Chart.h"
#include "common/Controls.h"
#include "common/Messages.h"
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
using ui::colors::darkOliveGreen;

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
    buildAtmosphereGasChoice();
    const int y = buildAtmosphereRows();
    buildAtmosphereDistributionType(y);
    buildGravityPanel(y);

    buildAtmosphereChart(page);
    connectAtmosphereTab();
}

void TFrameSMQS::buildAtmosphereGasChoice() {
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
}

int TFrameSMQS::buildAtmosphereRows() {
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
        {&atmosphere.Label257, "Label257", QStringLiteral("Absolute temperatuur (Kelvin) :"), "Edit225",
         &atmosphere.Edit225},
        {&atmosphere.Label262, "Label262", QStringLiteral("Step Size (m - maximum displacement) :"), "Edit230",
         &atmosphere.Edit230},
        {&atmosphere.Label263, "Label263", QStringLiteral("Initial height (m) :"), "Edit231", &atmosphere.Edit231},
        {&atmosphere.Label258, "Label258", QStringLiteral("Number of iterations (= numb. of molecules) : "), "Edit226",
         &atmosphere.Edit226},
        {&atmosphere.Label259, "Label259", QStringLiteral("Number of bins :"), "Edit227", &atmosphere.Edit227},
        {&atmosphere.Label261, "Label261", QStringLiteral("Bin width (m):"), "Edit229", nullptr, &atmosphere.Edit229},
        {&atmosphere.Label260, "Label260", QStringLiteral("Maximum height reached (m) :"), "Edit228", nullptr,
         &atmosphere.Edit228},
        {&atmosphere.Label256, "Label256", QStringLiteral("Minimum height reached (m) :"), "Edit224", nullptr,
         &atmosphere.Edit224},
    };
    int y = 96;
    for (const Row& r : rows) {
        // The labels are as wide as "Number of iterations (= numb. of
        // molecules) : ", blanks included.
        *r.label = ui::label(atmosphere.GroupBox46, r.labelName, r.text, QRect(8, y, 266, 22));
        const QRect field(276, y, 84, 22);
        if (r.input)
            *r.input = ui::inputEdit(atmosphere.GroupBox46, r.editName, field);
        else
            *r.readOut = ui::readOut(atmosphere.GroupBox46, r.editName, field);
        y += 26;
    }
    atmosphere.Button2 = ui::button(atmosphere.GroupBox46, "Button2", QStringLiteral("D"), QRect(362, 96, 25, 22));
    atmosphere.Button2->setToolTip(QStringLiteral("Default value"));
    return y;
}

void TFrameSMQS::buildAtmosphereDistributionType(int y) {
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
    m_atmosphere = std::move(run);
    atmosphere.Edit228->setText(num::fixed(m_atmosphere.maximum, 5, 2));
    atmosphere.Edit224->setText(num::fixed(m_atmosphere.minimum, 5, 2));
    atmosphere.Edit229->setText(num::fixed(m_atmosphere.binWidth, 5, 2));
    PlotAtmosphere();
}

void TFrameSMQS::PlotAtmosphere() {
    if (m_atmosphere.counts.empty()) return;
    QString gas = QStringLiteral(" K Atmosphere - Hydrogen");
    if (atmosphere.RadioButton68->isChecked()) gas = QStringLiteral(" K Atmosphere - Helium");
    if (atmosphere.RadioButton69->isChecked()) gas = QStringLiteral(" K Atmosphere - Oxygen");
    if (atmosphere.RadioButton70->isChecked()) gas = QStringLiteral(" K Atmosphere - Nitrogen");
    atmosphere.Chart15->setTitleLine(0, QStringLiteral("The Boltzmann Distribution for an Isothermal ") +
                                            num::pattern(QStringLiteral("0.##"), m_atmosphere.temperature) + gas);
    atmosphere.Chart15->bottomAxis().setTitle(QStringLiteral("Molecule Height y (m)"));

    const DistributionType type =
        checkedType(atmosphere.RadioButton71, atmosphere.RadioButton72, atmosphere.RadioButton73);
    const HistogramPlot plot = atmospherePlot(m_atmosphere, Gravity, type);
    fill(atmosphere.Series14, plot.bars);
    fill(atmosphere.Series15, plot.curve);
    atmosphere.Series14->setBarWidth(m_atmosphere.binWidth > 0 ? 0.2 * m_atmosphere.binWidth : 1.0);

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
