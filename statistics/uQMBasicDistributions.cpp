#include "statistics/uQMBasicDistributions.h"

#include "common/Chart.h"
#include "common/HourglassCursor.h"
#include "common/Messages.h"
#include "common/Numbers.h"
#include "common/Random.h"
#include "common/Widgets.h"
#include "statistics/uQMBasicDistributionsModel.h"

#include <QFontMetricsF>
#include <QTabBar>
#include <algorithm>
#include <array>
#include <cmath>
#include <functional>

using namespace distributions;
using ui::colors::crimson;
using ui::colors::darkOliveGreen;

namespace {

// Working values of the simulation: the last run of every tab. They outlive
// a frame and are set again by InitializeFrame.
UniformRun UniformData;
PoissonRun PoissonData;
ExponentialRun ExponentialData;
NormalRun NormalData;
CentralLimitRun CentralLimitData;

const QString kExplanation = QStringLiteral("/wp-content/uploads/2026/06/QMBasicDistributions.pdf");
const QColor kBlue(0x00, 0x00, 0xFF);
const QColor kSumTheoryBlue(0x44, 0x66, 0xA3);
const QColor kBlack(0x00, 0x00, 0x00);

const QString kLambda = QStringLiteral("\u03BB");
const QString kMu = QStringLiteral("\u03BC");
const QString kSigma = QStringLiteral("\u03C3");

constexpr int kToolBarHeight = 48;
constexpr int kColumnX = 10;
constexpr int kColumnWidth = 400;
constexpr int kChartX = 430;
constexpr int kChartY = 16;
constexpr int kChartWidth = 800;
constexpr int kRow = 26;
constexpr int kCompactRow = 24;
constexpr int kLabelX = 10;
constexpr int kFieldX = 290;
constexpr int kFieldWidth = 96;
constexpr int kFieldHeight = 22;

QString spaces(int n) { return QString(n, QLatin1Char(' ')); }

/// The label of a settings row; undocumented labels are named after their field.
QLabel* rowLabel(QWidget* parent, const char* name, const char* field, const QString& text, int y) {
    const QByteArray fallback = QByteArray("Label") + field;
    return ui::label(parent, name ? name : fallback.constData(), text, QRect(kLabelX, y, kFieldX - kLabelX - 4, 22));
}

TEdit* inputRow(QWidget* parent, int& y, const char* field, const QString& text, QLabel** label = nullptr,
                const char* labelName = nullptr, int row = kRow) {
    QLabel* l = rowLabel(parent, labelName, field, text, y);
    if (label) *label = l;
    TEdit* e = ui::inputEdit(parent, field, QRect(kFieldX, y, kFieldWidth, kFieldHeight));
    e->setAlignment(Qt::AlignCenter);
    y += row;
    return e;
}

QLineEdit* readOutRow(QWidget* parent, int& y, const char* field, const QString& text, QLabel** label = nullptr,
                      const char* labelName = nullptr, int row = kRow) {
    QLabel* l = rowLabel(parent, labelName, field, text, y);
    if (label) *label = l;
    QLineEdit* e = ui::readOut(parent, field, QRect(kFieldX, y, kFieldWidth, kFieldHeight));
    y += row;
    return e;
}

TRadioButton* radio(QWidget* parent, const char* name, const QString& text, int x, int y, int width) {
    auto* r = new TRadioButton(text, parent);
    r->setObjectName(QString::fromLatin1(name));
    r->setGeometry(x, y, width, 22);
    ui::setTextColor(r, darkOliveGreen);
    return r;
}

QCheckBox* checkBox(QWidget* parent, const char* name, int y) {
    auto* c = new QCheckBox(QStringLiteral("Show bin counts"), parent);
    c->setObjectName(QString::fromLatin1(name));
    c->setGeometry(kColumnX, y, kColumnWidth, 22);
    ui::setTextColor(c, darkOliveGreen);
    return c;
}

PlotType checkedType(const TRadioButton* frequency, const TRadioButton* cumulativeFrequency,
                     const TRadioButton* probability) {
    if (frequency->isChecked()) return PlotType::Frequency;
    if (cumulativeFrequency->isChecked()) return PlotType::CumulativeFrequency;
    if (probability->isChecked()) return PlotType::Probability;
    return PlotType::CumulativeProbability;
}

/// The drawing common to the four distribution charts.
void drawHistogram(Chart* chart, ChartSeries* bars, ChartSeries* theory, const PlotPoints& points, PlotType type,
                   const QString& bottomTitle, const QString& firstTitleLine) {
    bars->clear();
    theory->clear();
    chart->bottomAxis().setTitle(bottomTitle);
    ChartAxis& left = chart->leftAxis();
    left.setIncrement(0);
    const bool counts = type == PlotType::Frequency || type == PlotType::CumulativeFrequency;
    left.setValueFormat(counts ? QStringLiteral("#,##0") : QStringLiteral("0.00"));
    bars->addPoints(points.barX, points.barY);
    theory->addPoints(points.theoryX, points.theoryY);
    switch (type) {
    case PlotType::Frequency:
        left.setTitle(QStringLiteral("Value frequency per bin"));
        break;
    case PlotType::CumulativeFrequency:
        left.setTitle(QStringLiteral("Cumulative frequency"));
        break;
    case PlotType::Probability:
        left.setTitle(QStringLiteral("Probability of values per bin"));
        break;
    case PlotType::CumulativeProbability:
        left.setIncrement(0.1);
        left.setTitle(QStringLiteral("Cumulative probability density "));
        break;
    }
    chart->setTitleLine(0, firstTitleLine);
}

/// Some designed label texts pad with runs of blanks to set a symbol just
/// before its field. Where such a text is a little wider than its label, its
/// characters are set closer (by at most a pixel each) so the symbol shows.
void fitBlanks(QLabel* label) {
    const QString& text = label->text();
    if (!text.contains(QStringLiteral("  "))) return;
    QFont font = label->font();
    font.setLetterSpacing(QFont::AbsoluteSpacing, 0);
    const double excess = QFontMetricsF(font).horizontalAdvance(text) - label->width();
    if (excess <= 0) return;
    font.setLetterSpacing(QFont::AbsoluteSpacing, -std::min(1.0, excess / static_cast<double>(text.size())));
    label->setFont(font);
}

QString text(const std::string& s) { return QString::fromStdString(s); }

/// Shows the check's message, if any; true when the inputs passed.
bool accepted(const std::string& message) {
    if (message.empty()) return true;
    Messages::showMessage(text(message));
    return false;
}

} // namespace

TFrameBasisDistributions::TFrameBasisDistributions(QWidget* owner) : SimulationFrame(owner, kExplanation) {
    setObjectName(QStringLiteral("FrameBasisDistributions"));
    ToolBar4 = ui::panel(this, "ToolBar4", QRect(0, 0, 1261, kToolBarHeight));
    TabControl1 = new QTabWidget(this);
    TabControl1->setObjectName(QStringLiteral("TabControl1"));
    buildUniformTab();
    buildPoissonTab();
    buildExponentialTab();
    buildNormalTab();
    buildCentralLimitTab();
    connect(TabControl1->tabBar(), &QTabBar::tabBarClicked, this, &TFrameBasisDistributions::onTabBarClicked);
    FrameResized();
    InitializeFrame();
}

TFrameBasisDistributions::~TFrameBasisDistributions() = default;

Chart* TFrameBasisDistributions::buildChart(QWidget* page, const char* name, int height, ChartSeries*& bars,
                                            ChartSeries*& theory) {
    auto* chart = new Chart(page);
    chart->setObjectName(QString::fromLatin1(name));
    chart->setGeometry(kChartX, kChartY, kChartWidth, height);
    chart->setBackgroundColor(Qt::white);
    chart->setTitleFont(ui::designFont(14, true));
    chart->setTitleColor(darkOliveGreen);
    for (ChartAxis* axis : {&chart->leftAxis(), &chart->bottomAxis()}) {
        axis->setTitleFont(ui::designFont(12, true));
        axis->setTitleColor(darkOliveGreen);
    }
    chart->topAxis().setVisible(false);
    chart->rightAxis().setVisible(false);
    chart->setLegendVisible(true);
    bars = chart->addSeries(SeriesKind::Bar, QStringLiteral("Generated data"));
    bars->setColor(crimson);
    bars->setMarksVisible(true);
    theory = chart->addSeries(SeriesKind::FastLine, QStringLiteral("Theoretical distribution"));
    theory->setColor(kBlue);
    return chart;
}

/// What differs between the four distribution tabs: their components'
/// names, texts and handlers. The members the builder fills are named by
/// member pointers.
struct TFrameBasisDistributions::DistributionTab {
    using Frame = TFrameBasisDistributions;
    QWidget* Frame::*page;
    const char* pageName;
    const char* caption;
    QGroupBox* Frame::*parameters;
    const char* parametersName;
    QGroupBox* Frame::*plotTypes;
    const char* plotTypesName;
    const char* plotTypesTitle;
    std::array<TRadioButton * Frame::*, 4> radios;
    std::array<const char*, 4> radioNames;
    QCheckBox* Frame::*checkBox;
    const char* checkBoxName;
    QPushButton* Frame::*button;
    const char* buttonName;
    const char* buttonText;
    Chart* Frame::*chart;
    const char* chartName;
    ChartSeries* Frame::*bars;
    ChartSeries* Frame::*theory;
    void (Frame::*run)();
    void (Frame::*plotTypeChange)();
    void (Frame::*checkBoxChange)();
};

void TFrameBasisDistributions::buildDistributionTab(const DistributionTab& tab,
                                                    const std::function<int(QGroupBox* parameters)>& fillParameters) {
    QWidget* page = new QWidget;
    page->setObjectName(QString::fromLatin1(tab.pageName));
    this->*tab.page = page;
    TabControl1->addTab(page, QString::fromUtf8(tab.caption));

    QGroupBox* parameters =
        ui::groupBox(page, tab.parametersName, QStringLiteral("Parameters"), QRect(kColumnX, 10, kColumnWidth, 0));
    this->*tab.parameters = parameters;
    parameters->resize(kColumnWidth, fillParameters(parameters) + 6);

    const int y = 10 + parameters->height() + 10;
    const QString texts[] = {QStringLiteral("Frequency"), QStringLiteral("Cumulative frequency"),
                             QStringLiteral("Probability (Relative frequency)"),
                             QStringLiteral("Cumulative probability")};
    QGroupBox* plotTypes = ui::groupBox(page, tab.plotTypesName, QString::fromUtf8(tab.plotTypesTitle),
                                        QRect(kColumnX, y, kColumnWidth, 22 + 4 * kRow));
    this->*tab.plotTypes = plotTypes;
    for (int i = 0; i < 4; ++i) {
        TRadioButton* r = radio(plotTypes, tab.radioNames[i], texts[i], 10, 22 + i * kRow, kColumnWidth - 20);
        this->*tab.radios[i] = r;
        connect(r, &QAbstractButton::toggled, this, tab.plotTypeChange);
    }
    QCheckBox* box = checkBox(page, tab.checkBoxName, y + plotTypes->height() + 8);
    box->setChecked(true);
    this->*tab.checkBox = box;
    connect(box, &QCheckBox::toggled, this, tab.checkBoxChange);
    QPushButton* run =
        ui::button(page, tab.buttonName, QString::fromUtf8(tab.buttonText), QRect(kColumnX, 576, kColumnWidth, 32));
    this->*tab.button = run;
    connect(run, &QPushButton::clicked, this, tab.run);
    this->*tab.chart = buildChart(page, tab.chartName, 600, this->*tab.bars, this->*tab.theory);
}

void TFrameBasisDistributions::buildUniformTab() {
    using F = TFrameBasisDistributions;
    const DistributionTab tab{&F::TabItem1,
                              "TabItem1",
                              "Uniform Distribution",
                              &F::GroupBox1,
                              "GroupBox1",
                              &F::PlottypeUniform,
                              "PlottypeUniform",
                              "Distribution Type",
                              {&F::RadioButton1, &F::RadioButton2, &F::RadioButton3, &F::RadioButton4},
                              {"RadioButton1", "RadioButton2", "RadioButton3", "RadioButton4"},
                              &F::CheckBox2,
                              "CheckBox2",
                              &F::Button1,
                              "Button1",
                              "Regenerate Uniform Data",
                              &F::Chart1,
                              "Chart1",
                              &F::Series1,
                              &F::Series2,
                              &F::Button1Click,
                              &F::RadioButton1Change,
                              &F::CheckBox2Change};
    buildDistributionTab(tab, [this](QGroupBox* g) {
        DiscreetContinu = ui::panel(g, "DiscreetContinu", QRect(0, 22, kColumnWidth, 2 * kRow));
        RadioButton5 =
            radio(DiscreetContinu, "RadioButton5", QStringLiteral("Discrete uniform distribution"), 10, 0, 380);
        RadioButton6 =
            radio(DiscreetContinu, "RadioButton6", QStringLiteral("Continuous uniform distribution"), 10, kRow, 380);
        int y = 22 + 2 * kRow + 4;
        Edit1 = inputRow(g, y, "Edit1", QStringLiteral("Interval minimum (a) :"));
        Edit2 = inputRow(g, y, "Edit2", QStringLiteral("Interval maximum (b) :"));
        Edit3 = inputRow(g, y, "Edit3", QStringLiteral("Number of samples (N) :"));
        Edit12 = inputRow(g, y, "Edit12", QStringLiteral("Number of bins :"));
        Edit13 = readOutRow(g, y, "Edit13", QStringLiteral("Bin width :"));
        Edit24 = readOutRow(g, y, "Edit24", QStringLiteral("Expected value (mean,  ") + kMu + QStringLiteral(") :"));
        Edit60 = readOutRow(g, y, "Edit60", QStringLiteral("Standard deviation (") + kSigma + QStringLiteral(") :"));
        return y;
    });
    connect(RadioButton5, &QAbstractButton::toggled, this, &TFrameBasisDistributions::RadioButton5Change);
}

void TFrameBasisDistributions::buildPoissonTab() {
    using F = TFrameBasisDistributions;
    const DistributionTab tab{&F::TabItem4,
                              "TabItem4",
                              "Poisson Distribution",
                              &F::GroupBox2,
                              "GroupBox2",
                              &F::PlottypePoisson,
                              "PlottypePoisson",
                              "Distribution Type",
                              {&F::RadioButton7, &F::RadioButton8, &F::RadioButton9, &F::RadioButton10},
                              {"RadioButton7", "RadioButton8", "RadioButton9", "RadioButton10"},
                              &F::CheckBox3,
                              "CheckBox3",
                              &F::Button4,
                              "Button4",
                              "Regenerate Poisson Data",
                              &F::Chart2,
                              "Chart2",
                              &F::Series3,
                              &F::Series4,
                              &F::Button4Click,
                              &F::RadioButton7Change,
                              &F::CheckBox3Change};
    buildDistributionTab(tab, [this](QGroupBox* g) {
        int y = 26;
        Edit5 = inputRow(g, y, "Edit5", QString(), &Label3, "Label3");
        Edit4 = inputRow(g, y, "Edit4", QStringLiteral("Number of samples (N) :"));
        Edit16 = readOutRow(g, y, "Edit16", QStringLiteral("Number of bins :"));
        return y;
    });
}

void TFrameBasisDistributions::buildExponentialTab() {
    using F = TFrameBasisDistributions;
    const DistributionTab tab{&F::TabItem2,
                              "TabItem2",
                              "Exponential Distribution",
                              &F::GroupBox3,
                              "GroupBox3",
                              &F::PlottypeExponentieel,
                              "PlottypeExponentieel",
                              "Distribution type",
                              {&F::RadioButton11, &F::RadioButton12, &F::RadioButton13, &F::RadioButton14},
                              {"RadioButton11", "RadioButton12", "RadioButton13", "RadioButton14"},
                              &F::CheckBox1,
                              "CheckBox1",
                              &F::Button6,
                              "Button6",
                              "Regenerate Exponential Data",
                              &F::Chart3,
                              "Chart3",
                              &F::Series5,
                              &F::Series6,
                              &F::Button6Click,
                              &F::RadioButton11Change,
                              &F::CheckBox1Change};
    buildDistributionTab(tab, [this](QGroupBox* g) {
        int y = 26;
        Edit7 = inputRow(g, y, "Edit7", QString(), &Label4, "Label4");
        Edit8 = readOutRow(g, y, "Edit8", QString(), &Label5, "Label5");
        Edit6 = inputRow(g, y, "Edit6", QStringLiteral("Number of samples (N) :"));
        Edit9 = inputRow(g, y, "Edit9", QStringLiteral("Number of bins :"));
        Edit11 = readOutRow(g, y, "Edit11", QStringLiteral("Bin width :"));
        Edit10 = readOutRow(g, y, "Edit10", QStringLiteral("Maximum generated value :"));
        return y;
    });
    connect(Edit7, &QLineEdit::textChanged, this, &TFrameBasisDistributions::Edit7Change);
}

void TFrameBasisDistributions::buildNormalTab() {
    using F = TFrameBasisDistributions;
    const DistributionTab tab{&F::TabItem3,
                              "TabItem3",
                              "Normal (or Gaussian) Distribution",
                              &F::GroupBox4,
                              "GroupBox4",
                              &F::PlottypeNormaal,
                              "PlottypeNormaal",
                              "Distribution type",
                              {&F::RadioButton15, &F::RadioButton16, &F::RadioButton17, &F::RadioButton18},
                              {"RadioButton15", "RadioButton16", "RadioButton17", "RadioButton18"},
                              &F::CheckBox4,
                              "CheckBox4",
                              &F::Button5,
                              "Button5",
                              "Regenerate Normal Data",
                              &F::Chart5,
                              "Chart5",
                              &F::Series7,
                              &F::Series8,
                              &F::Button5Click,
                              &F::RadioButton15Change,
                              &F::CheckBox4Change};
    buildDistributionTab(tab, [this](QGroupBox* g) {
        int y = 26;
        Edit14 = inputRow(g, y, "Edit14", QString(), &Label14, "Label14");
        Edit15 = inputRow(g, y, "Edit15", QString(), &Label15, "Label15");
        Edit17 = inputRow(g, y, "Edit17", QStringLiteral("Number of samples (N) :"));
        Edit18 = inputRow(g, y, "Edit18", QStringLiteral("Number of bins :"));
        Edit20 = readOutRow(g, y, "Edit20", QStringLiteral("Bin width :"));
        return y;
    });
}

void TFrameBasisDistributions::buildCentralLimitTab() {
    TabItem9 = new QWidget;
    TabItem9->setObjectName(QStringLiteral("TabItem9"));
    TabControl1->addTab(TabItem9, QStringLiteral("Central Limit Theorem"));

    constexpr int row = kCompactRow;
    GroupBox5 = ui::groupBox(TabItem9, "GroupBox5", QStringLiteral("Parameters"), QRect(kColumnX, 4, kColumnWidth, 0));
    int y = 22;
    Edit25 = inputRow(GroupBox5, y, "Edit25", QStringLiteral("Number of experiments (X) :"), nullptr, nullptr, row);
    Edit22 = inputRow(GroupBox5, y, "Edit22", QStringLiteral("Number of samples per experiment (N)  :"), nullptr,
                      nullptr, row);
    Edit23 = inputRow(GroupBox5, y, "Edit23", QStringLiteral("Number of bins :"), nullptr, nullptr, row);
    CheckBox5 = checkBox(GroupBox5, "CheckBox5", y);
    CheckBox5->setChecked(true);
    y += row + 2;

    TegebrVerd = ui::groupBox(GroupBox5, "TegebrVerd", QStringLiteral("Select underlying distribution"),
                              QRect(4, y, kColumnWidth - 8, 0));
    int u = 20;
    RadioButton22 = radio(TegebrVerd, "RadioButton22", QStringLiteral("Continuous Uniform"), 6, u, 300);
    u += row;
    Edit59 = readOutRow(TegebrVerd, u, "Edit59", QStringLiteral("Interval minimum (a) :"), nullptr, nullptr, row);
    Edit27 = inputRow(TegebrVerd, u, "Edit27", QStringLiteral("Interval maximum (b) :"), nullptr, nullptr, row);
    RadioButton23 = radio(TegebrVerd, "RadioButton23", QStringLiteral("Poisson"), 6, u, 300);
    u += row;
    Edit21 = inputRow(TegebrVerd, u, "Edit21", QString(), &Label22, "Label22", row);
    Edit88 = readOutRow(TegebrVerd, u, "Edit88", QStringLiteral("Experiment minimum :"), nullptr, nullptr, row);
    Edit87 = readOutRow(TegebrVerd, u, "Edit87", QStringLiteral("Experiment maximum :"), nullptr, nullptr, row);
    RadioButton24 = radio(TegebrVerd, "RadioButton24", QStringLiteral("Exponential"), 6, u, 300);
    u += row;
    Edit91 = inputRow(TegebrVerd, u, "Edit91", QString(), &Label108, "Label108", row);
    Edit92 = readOutRow(TegebrVerd, u, "Edit92", QString(), &Label109, "Label109", row);
    Edit90 = readOutRow(TegebrVerd, u, "Edit90", QStringLiteral("Experiment minimum :"), nullptr, nullptr, row);
    Edit89 = readOutRow(TegebrVerd, u, "Edit89", QStringLiteral("Experiment maximum :"), nullptr, nullptr, row);
    TegebrVerd->resize(kColumnWidth - 8, u + 2);
    y += TegebrVerd->height() + 4;

    Edit62 = readOutRow(GroupBox5, y, "Edit62", QString(), &Label72, "Label72", row);
    Edit61 = readOutRow(GroupBox5, y, "Edit61", QString(), &Label71, "Label71", row);
    Edit64 = readOutRow(GroupBox5, y, "Edit64", QString(), &Label74, "Label74", row);
    Edit86 = readOutRow(GroupBox5, y, "Edit86", QString(), &Label103, "Label103", row);
    Edit63 = readOutRow(GroupBox5, y, "Edit63", QString(), &Label73, "Label73", row);
    Edit26 = readOutRow(GroupBox5, y, "Edit26", QString(), &Label27, "Label27", row);
    GroupBox5->resize(kColumnWidth, y + 4);

    Button7 = ui::button(TabItem9, "Button7", QStringLiteral("Regenerate Central Limit Theorem Data"),
                         QRect(kColumnX, GroupBox5->geometry().bottom() + 6, kColumnWidth, 32));
    Chart4 = buildChart(TabItem9, "Chart4", 610, Series9, Series10);
    Series10->setColor(kSumTheoryBlue);
    Series10->setLineWidth(4.651162624359131);

    connect(Button7, &QPushButton::clicked, this, &TFrameBasisDistributions::Button7Click);
    for (TRadioButton* r : {RadioButton22, RadioButton23, RadioButton24})
        connect(r, &TRadioButton::Click, this, &TFrameBasisDistributions::RadioButton22Click);
    connect(CheckBox5, &QCheckBox::toggled, this, &TFrameBasisDistributions::CheckBox5Change);
}

void TFrameBasisDistributions::FrameResized() {
    const int w = width(), h = height();
    ToolBar4->setGeometry(0, h - kToolBarHeight, w, kToolBarHeight);
    TabControl1->setGeometry(0, 0, w, std::max(0, h - kToolBarHeight));
}

void TFrameBasisDistributions::InitializeFrame() {
    UniformData = {};
    PoissonData = {};
    ExponentialData = {};
    NormalData = {};
    CentralLimitData = {};

    rng::randomize();

    Edit1->setText(QStringLiteral("1"));
    Edit2->setText(QStringLiteral("10"));
    Edit3->setText(QStringLiteral("1000"));
    RadioButton5->setChecked(true);
    RadioButton1->setChecked(true);

    Edit7->setText(QStringLiteral("3"));
    Label4->setText(QStringLiteral("Expected number of events per interval") + spaces(4) + kLambda + spaces(3) +
                    QStringLiteral(":"));
    Label5->setText(QStringLiteral("Mean interval between events") + spaces(9) + kMu + QStringLiteral(" = 1/") +
                    kLambda + spaces(3) + QStringLiteral(": "));
    Edit6->setText(QStringLiteral("1000"));
    Edit9->setText(QStringLiteral("20"));
    RadioButton11->setChecked(true);

    Edit5->setText(QStringLiteral("2.5"));
    Label3->setText(QStringLiteral("Expected number of events per interval") + spaces(6) + kLambda + spaces(2) +
                    QStringLiteral(":"));
    Edit4->setText(QStringLiteral("1000"));
    RadioButton7->setChecked(true);

    Edit14->setText(QStringLiteral("68"));
    Label14->setText(QStringLiteral("Mean :") + spaces(77) + kMu + QStringLiteral("  = "));
    Edit15->setText(QStringLiteral("2.5"));
    Label15->setText(QStringLiteral("Standard deviation :") + spaces(54) + kSigma + QStringLiteral("  = "));
    Edit17->setText(QStringLiteral("1000"));
    Edit18->setText(QStringLiteral("20"));
    RadioButton15->setChecked(true);

    Edit25->setText(QStringLiteral("10000"));
    Edit22->setText(QStringLiteral("10"));
    Edit23->setText(QStringLiteral("50"));
    Edit21->setText(QStringLiteral("2.5"));
    Edit59->setText(QStringLiteral("0"));
    Edit27->setText(QStringLiteral("1"));
    Edit91->setText(QStringLiteral("3"));
    Edit92->setText(QStringLiteral("0.33"));
    Label22->setText(QStringLiteral("Expected events per interval") + spaces(13) + kLambda + QStringLiteral("  : "));
    Label108->setText(QStringLiteral("Expected events per interval") + spaces(12) + kLambda + QStringLiteral(" :"));
    Label109->setText(QStringLiteral("Mean interval between events    ") + kMu + QStringLiteral(" = 1/") + kLambda +
                      QStringLiteral(" : "));
    Label72->setText(QStringLiteral("Expected value underlying distrubution :  ") + kMu + QStringLiteral(" =  "));
    Label71->setText(QStringLiteral("Standard deviat. underlying distribution :  ") + kSigma + QStringLiteral(" =  "));
    Label74->setText(QStringLiteral("Theoretical mean :  N * ") + kMu + QStringLiteral(" =  "));
    Label103->setText(QStringLiteral("Experimental mean :  "));
    Label73->setText(QStringLiteral("Theoretical standard deviation :  ") + kSigma + QStringLiteral(" * \u221AN =  "));
    Label27->setText(QStringLiteral("Experimental standard deviation : "));
    RadioButton22->setChecked(true);
    for (QLabel* label : findChildren<QLabel*>())
        fitBlanks(label);

    Button1Click();
    Button4Click();
    Button6Click();
    Button5Click();
    Button7Click();

    TabControl1->setCurrentWidget(TabItem1);
    TabItem1Click();
}

// ---- Samplers ------------------------------------------------------------

void TFrameBasisDistributions::Button1Click() {
    const auto a = num::readFloat(Edit1);
    if (!a) return;
    const auto b = num::readFloat(Edit2);
    if (!b) return;
    const auto samples = num::readInt(Edit3);
    if (!samples) return;
    UniformInput in{*a, *b, *samples, RadioButton5->isChecked(), 0};
    if (!in.discrete) {
        const auto bins = num::readInt(Edit12);
        if (!bins) return;
        in.bins = *bins;
    }
    if (!accepted(checkUniform(in))) return;

    HourglassCursor hourglass;
    UniformData = sampleUniform(in);
    if (in.discrete) {
        Edit12->setText(num::integer(UniformData.bins));
        Edit13->clear();
    } else {
        Edit13->setText(num::fixed(UniformData.width, 5, 2));
    }
    Edit24->setText(num::fixed(UniformData.mean, 5, 2));
    Edit60->setText(num::fixed(UniformData.sd, 5, 2));
    PlotUniform();
}

void TFrameBasisDistributions::Button4Click() {
    const auto lambda = num::readFloat(Edit5);
    if (!lambda) return;
    const auto samples = num::readInt(Edit4);
    if (!samples) return;
    if (!accepted(checkPoisson(*lambda, *samples))) return;

    HourglassCursor hourglass;
    PoissonData = samplePoisson(*lambda, *samples);
    Edit16->setText(num::integer(static_cast<long long>(PoissonData.counts.size())));
    PlotPoisson();
}

void TFrameBasisDistributions::Edit7Change() {
    // Runs on every change of the text, so a half-typed rate shows no mean
    // rather than a message; the sampler names what is wrong.
    const auto lambda = num::toFloat(Edit7->text());
    if (lambda && checkExponentialRate(*lambda).empty())
        Edit8->setText(num::fixed(1 / *lambda, 5, 2));
    else
        Edit8->clear();
}

void TFrameBasisDistributions::Button6Click() {
    const auto lambda = num::readFloat(Edit7);
    if (!lambda) return;
    if (!accepted(checkExponentialRate(*lambda))) return;
    const auto samples = num::readInt(Edit6);
    if (!samples) return;
    const auto bins = num::readInt(Edit9);
    if (!bins) return;
    // The sampler works with the mean as shown, two decimals (0.33 for λ = 3).
    const auto mean = num::readFloat(Edit8);
    if (!mean) return;
    if (!accepted(checkExponential(*mean, *samples, *bins))) return;

    HourglassCursor hourglass;
    ExponentialData = sampleExponential(*mean, *samples, *bins);
    Edit10->setText(num::fixed(ExponentialData.largest, 5, 2));
    Edit11->setText(num::fixed(ExponentialData.width, 5, 2));
    PlotExponential();
}

void TFrameBasisDistributions::Button5Click() {
    const auto samples = num::readInt(Edit17);
    if (!samples) return;
    const auto bins = num::readInt(Edit18);
    if (!bins) return;
    const auto mu = num::readFloat(Edit14);
    if (!mu) return;
    const auto sigma = num::readFloat(Edit15);
    if (!sigma) return;
    if (!accepted(checkNormal(*mu, *sigma, *samples, *bins))) return;

    HourglassCursor hourglass;
    NormalData = sampleNormal(*mu, *sigma, *samples, *bins);
    Edit20->setText(num::fixed(NormalData.width, 5, 2));
    PlotNormal();
}

void TFrameBasisDistributions::Button7Click() {
    HourglassCursor hourglass;
    CentralLimitInput in;
    const auto experiments = num::readInt(Edit25);
    if (!experiments) return;
    const auto samples = num::readInt(Edit22);
    if (!samples) return;
    in.experiments = *experiments;
    in.samples = *samples;
    if (RadioButton23->isChecked()) {
        in.kind = Underlying::Poisson;
        const auto lambda = num::readFloat(Edit21);
        if (!lambda) return;
        in.lambda = *lambda;
    } else {
        const auto bins = num::readInt(Edit23);
        if (!bins) return;
        in.bins = *bins;
        if (RadioButton24->isChecked()) {
            in.kind = Underlying::Exponential;
            const auto lambda = num::readFloat(Edit91);
            if (!lambda) return;
            in.lambda = *lambda;
        } else {
            in.kind = Underlying::ContinuousUniform;
            const auto a = num::readFloat(Edit59);
            if (!a) return;
            const auto b = num::readFloat(Edit27);
            if (!b) return;
            in.a = *a;
            in.b = *b;
        }
    }
    if (!accepted(checkCentralLimit(in))) return;

    CentralLimitData = runCentralLimit(in);
    const CentralLimitRun& run = CentralLimitData;
    Edit62->setText(num::fixed(run.mu, 5, 2));
    Edit61->setText(num::fixed(run.sigma, 5, 2));
    Edit64->setText(num::fixed(in.samples * run.mu, 5, 2));
    Edit63->setText(num::fixed(run.sigma * std::sqrt(static_cast<double>(in.samples)), 5, 2));
    if (in.kind == Underlying::Poisson) {
        Edit88->setText(num::shortest(run.smallest));
        Edit87->setText(num::shortest(run.largest));
        Edit23->setText(num::integer(run.bins));
    } else if (in.kind == Underlying::Exponential) {
        Edit92->setText(num::fixed(run.mu, 5, 2));
        Edit90->setText(num::fixed(run.smallest, 5, 2));
        Edit89->setText(num::fixed(run.largest, 5, 2));
    }
    Edit86->setText(num::fixed(run.sumMean, 5, 2));
    Edit26->setText(num::fixed(run.sumSd, 5, 2));
    PlotCentralLimit();
}

// ---- Drawing -------------------------------------------------------------

void TFrameBasisDistributions::PlotUniform() {
    const PlotType type = checkedType(RadioButton1, RadioButton2, RadioButton3);
    drawHistogram(Chart1, Series1, Series2, plotUniform(UniformData, type), type,
                  QStringLiteral("Random Variable Value"),
                  UniformData.input.discrete ? QStringLiteral("Discrete Uniform Distribution ")
                                             : QStringLiteral("Continuous Uniform Distribution"));
}

void TFrameBasisDistributions::PlotPoisson() {
    const PlotType type = checkedType(RadioButton7, RadioButton8, RadioButton9);
    drawHistogram(Chart2, Series3, Series4, plotPoisson(PoissonData, type), type,
                  QStringLiteral("Random Variable Value (number of events)"), QStringLiteral("Poisson Distribution"));
}

void TFrameBasisDistributions::PlotExponential() {
    const PlotType type = checkedType(RadioButton11, RadioButton12, RadioButton13);
    drawHistogram(Chart3, Series5, Series6, plotExponential(ExponentialData, type), type,
                  QStringLiteral("Random Variable Value (interval between events)"),
                  QStringLiteral("Exponential Distribution"));
}

void TFrameBasisDistributions::PlotNormal() {
    const PlotType type = checkedType(RadioButton15, RadioButton16, RadioButton17);
    drawHistogram(Chart5, Series7, Series8, plotNormal(NormalData, type), type, QStringLiteral("Random Variable Value"),
                  QStringLiteral("Normal Distribution"));
}

void TFrameBasisDistributions::PlotCentralLimit() {
    const CentralLimitRun& run = CentralLimitData;
    Chart4->leftAxis().setTitle(QStringLiteral("Frequency of sample sums"));
    Series9->clear();
    Series10->clear();
    // The titles describe the run on the chart (its distribution and N).
    const QString sumOf = QStringLiteral("Sum of ") + num::integer(run.input.samples);
    switch (run.input.kind) {
    case Underlying::ContinuousUniform:
        Chart4->bottomAxis().setTitle(sumOf + QStringLiteral(" samples \u2014 Continuous Uniform distribution"));
        Chart4->setTitleLine(0, QStringLiteral("Central Limit Theorem: Sum of Continuous Uniform Samples "));
        break;
    case Underlying::Poisson:
        Chart4->bottomAxis().setTitle(sumOf + QStringLiteral(" samples \u2014 Poisson distribution"));
        Chart4->setTitleLine(0, QStringLiteral("Central Limit Theorem: Sum of Poisson Samples  "));
        break;
    case Underlying::Exponential:
        Chart4->bottomAxis().setTitle(sumOf + QStringLiteral(" samples \u2014 Exponential distribution"));
        Chart4->setTitleLine(0, QStringLiteral("Central Limit Theorem: Sum of Exponential Samples "));
        break;
    }
    const PlotPoints points = plotCentralLimit(run);
    Series9->addPoints(points.barX, points.barY);
    Series10->addPoints(points.theoryX, points.theoryY);
}

// ---- Radios, check boxes and tabs ----------------------------------------

void TFrameBasisDistributions::RadioButton1Change() { PlotUniform(); }
void TFrameBasisDistributions::RadioButton7Change() { PlotPoisson(); }
void TFrameBasisDistributions::RadioButton11Change() { PlotExponential(); }
void TFrameBasisDistributions::RadioButton15Change() { PlotNormal(); }

void TFrameBasisDistributions::RadioButton5Change() {
    if (!RadioButton5->isChecked()) {
        Edit12->setText(QStringLiteral("18"));
        Edit12->setEnabled(true);
        ui::setTextColor(Edit12, crimson);
    } else {
        Edit12->setEnabled(false);
        ui::setTextColor(Edit12, darkOliveGreen);
    }
    Button1Click();
}

void TFrameBasisDistributions::RadioButton22Click() {
    // The click comes before the radio is checked: the run waits until the
    // click has been handled, so it sees the new choice.
    QMetaObject::invokeMethod(this, &TFrameBasisDistributions::Button7Click, Qt::QueuedConnection);
}

void TFrameBasisDistributions::CheckBox1Change() { Series5->setMarksVisible(CheckBox1->isChecked()); }
void TFrameBasisDistributions::CheckBox2Change() { Series1->setMarksVisible(CheckBox2->isChecked()); }
void TFrameBasisDistributions::CheckBox3Change() { Series3->setMarksVisible(CheckBox3->isChecked()); }
void TFrameBasisDistributions::CheckBox4Change() { Series7->setMarksVisible(CheckBox4->isChecked()); }
void TFrameBasisDistributions::CheckBox5Change() { Series9->setMarksVisible(CheckBox5->isChecked()); }

void TFrameBasisDistributions::colourTabs(QWidget* clicked) {
    QTabBar* bar = TabControl1->tabBar();
    for (int i = 0; i < TabControl1->count(); ++i)
        bar->setTabTextColor(i, TabControl1->widget(i) == clicked ? crimson : kBlack);
}

void TFrameBasisDistributions::TabItem1Click() { colourTabs(TabItem1); }
void TFrameBasisDistributions::TabItem4Click() { colourTabs(TabItem4); }
void TFrameBasisDistributions::TabItem2Click() { colourTabs(TabItem2); }
void TFrameBasisDistributions::TabItem3Click() { colourTabs(TabItem3); }
void TFrameBasisDistributions::TabItem9Click() { colourTabs(TabItem9); }

void TFrameBasisDistributions::onTabBarClicked(int index) {
    QWidget* page = TabControl1->widget(index);
    if (!page) return;
    const QByteArray slot = page->objectName().toLatin1() + "Click";
    QMetaObject::invokeMethod(this, slot.constData(), Qt::DirectConnection);
}
