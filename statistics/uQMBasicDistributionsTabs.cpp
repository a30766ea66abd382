// The component tree of the basic-distributions screen: the tab control
// with its five tabs, each a column of settings and a chart.
#include "statistics/uQMBasicDistributions.h"

#include "common/Chart.h"
#include "common/FloatingPanels.h"
#include "common/Widgets.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QProgressBar>
#include <QTabBar>
#include <algorithm>
#include <array>
#include <utility>

using ui::colors::crimson;
using ui::colors::darkOliveGreen;

namespace {

// The theory line colour of the four distribution tabs; the central-limit chart is built with it
// too and then recoloured with kSumTheoryBlue.
const QColor kBlue(0x00, 0x00, 0xFF);
const QColor kSumTheoryBlue(0x44, 0x66, 0xA3);

// Greek letters that are spliced into label texts, as in the uniform tab's mean and
// standard-deviation rows.
const QString kMu = QStringLiteral("\u03BC");
const QString kSigma = QStringLiteral("\u03C3");

// Pixel layout of every page: a settings column at x 10 that is 400 wide and so ends at 410, and
// the chart 20 px to its right at 430. Rows step by kRow, or by kCompactRow on the central-limit
// tab. Each field starts at x 290, and its label runs from x 10 up to 4 px before it.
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

/// The label of a settings row; labels without a name of their own are named after their field.
QLabel* rowLabel(QWidget* parent, const char* name, const char* field, const QString& text, int y) {
    // The fallback is held in a local so that its constData() stays valid during the ui::label
    // call. For example, field "Edit1" with no name gives the label name "LabelEdit1".
    const QByteArray fallback = QByteArray("Label") + field;
    // The label width is kFieldX − kLabelX − 4 = 276, which leaves a 4-pixel gap before the field.
    return ui::label(parent, name ? name : fallback.constData(), text, QRect(kLabelX, y, kFieldX - kLabelX - 4, 22));
}

// Adds a label and an input field at the current y, then moves y down one row, so successive calls
// stack. The label out-parameter hands back the label for rows whose text is empty here.
TEdit* inputRow(QWidget* parent, int& y, const char* field, const QString& text, QLabel** label = nullptr,
                const char* labelName = nullptr, int row = kRow) {
    QLabel* l = rowLabel(parent, labelName, field, text, y);
    if (label) *label = l;
    TEdit* e = ui::inputEdit(parent, field, QRect(kFieldX, y, kFieldWidth, kFieldHeight));
    e->setAlignment(Qt::AlignCenter);
    // Each tab's parameter builder returns this running y, which becomes the height of its group's
    // contents.
    y += row;
    return e;
}

// Same stacking as inputRow, but the field comes from ui::readOut and gets no centring here.
QLineEdit* readOutRow(QWidget* parent, int& y, const char* field, const QString& text, QLabel** label = nullptr,
                      const char* labelName = nullptr, int row = kRow) {
    QLabel* l = rowLabel(parent, labelName, field, text, y);
    if (label) *label = l;
    QLineEdit* e = ui::readOut(parent, field, QRect(kFieldX, y, kFieldWidth, kFieldHeight));
    y += row;
    return e;
}

/// Some of the screen's label texts pad with runs of blanks to set a symbol just
/// before its field. Where such a text is a little wider than its label, its
/// characters are set closer (by at most a pixel each) so the symbol shows.
void fitBlanks(QLabel* label) {
    const QString& text = label->text();
    // Only texts that pad with a double blank are touched; all other labels keep their font
    // unchanged.
    if (!text.contains(QStringLiteral("  "))) return;
    QFont font = label->font();
    // Spacing is reset to zero before measuring, so a later call measures the natural width again
    // rather than a width already tightened.
    font.setLetterSpacing(QFont::AbsoluteSpacing, 0);
    const double excess = QFontMetricsF(font).horizontalAdvance(text) - label->width();
    if (excess <= 0) return;
    // Tightening per character is excess/length, capped at one pixel. A 40-character text that is
    // 10 px too wide gets −0.25 px; one that is 100 px too wide gets only −1 px and stays too
    // wide. The length is never zero here, because the text contains two blanks.
    font.setLetterSpacing(QFont::AbsoluteSpacing, -std::min(1.0, excess / static_cast<double>(text.size())));
    label->setFont(font);
}

} // namespace

// Builds the toolbar and its progress bar, then the tab control with its five pages in tab order:
// uniform, Poisson, exponential, normal and central limit.
void TFrameBasisDistributions::buildComponents() {
    ToolBar4 = ui::panel(this, "ToolBar4", QRect(0, 0, 1261, ui::kToolBarHeight));
    RunProgress = new QProgressBar(ToolBar4);
    RunProgress->setObjectName(QStringLiteral("RunProgress"));
    RunProgress->setGeometry(kColumnX, 13, kColumnWidth, 22);
    // The progress bar runs on a 0–1000 scale and starts hidden.
    RunProgress->setRange(0, 1000);
    RunProgress->hide();
    // The tab control gets no geometry here; FrameResized sizes it to the frame.
    TabControl1 = new QTabWidget(this);
    TabControl1->setObjectName(QStringLiteral("TabControl1"));
    buildUniformTab();
    buildPoissonTab();
    buildExponentialTab();
    buildNormalTab();
    buildCentralLimitTab();
    // A click on another tab emits both tabBarClicked and currentChanged, so onTabBarClicked runs
    // twice for it and once for page turns without a click.
    connect(TabControl1->tabBar(), &QTabBar::tabBarClicked, this, &TFrameBasisDistributions::onTabBarClicked);
    // The mouse wheel over the tabs and Ctrl+Tab turn pages without a click;
    // the crimson caption must still mark the page on screen.
    connect(TabControl1, &QTabWidget::currentChanged, this, &TFrameBasisDistributions::onTabBarClicked);
    // Each page's resize passes through eventFilter, which lays out that page's chart and button.
    for (QWidget* page : {TabItem1, TabItem4, TabItem2, TabItem3, TabItem9})
        page->installEventFilter(this);
}

bool TFrameBasisDistributions::eventFilter(QObject* watched, QEvent* event) {
    // The static_cast relies on the watched object being a QWidget, as the five filtered pages
    // are. The event is still passed on to the base class, so nothing is swallowed.
    if (event->type() == QEvent::Resize) layOutPage(static_cast<QWidget*>(watched));
    return SimulationFrame::eventFilter(watched, event);
}

void TFrameBasisDistributions::layOutPage(QWidget* page) {
    // One chart and its run button per page; only the pair whose chart lives on the given page is
    // laid out.
    const std::pair<Chart*, QPushButton*> parts[] = {
        {Chart1, Button1}, {Chart2, Button4}, {Chart3, Button6}, {Chart5, Button5}, {Chart4, Button7}};
    for (const auto& [chart, button] : parts) {
        if (chart->parentWidget() != page) continue;
        // The chart fills the page right of the column but never drops below 800 px wide or below
        // its current height, so its height can only grow. For example, a 1261×700 page gives a
        // width of max(800, 821) = 821 and a height of max(600, 674) = 674.
        chart->setGeometry(kChartX, kChartY, std::max(kChartWidth, page->width() - kChartX - kColumnX),
                           std::max(chart->height(), page->height() - kChartY - kColumnX));
        // The button stands below everything else of the column.
        int contentBottom = 0;
        // Only direct children are scanned, and geometry().bottom() is the last pixel row of each
        // child.
        for (QWidget* child : page->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (child != button && child != chart) contentBottom = std::max(contentBottom, child->geometry().bottom());
        // The button is anchored 10 px above the page bottom unless that would overlap the column,
        // in which case it goes 8 px below the column. With the content bottom at 400, a page
        // height of 700 and a 32-px button: max(408, 658) = 658.
        button->move(kColumnX, std::max(contentBottom + 8, page->height() - kColumnX - button->height()));
    }
}

void TFrameBasisDistributions::fitLabelTexts() {
    // Walks every QLabel under the frame, including those nested in group boxes.
    for (QLabel* label : findChildren<QLabel*>())
        fitBlanks(label);
}

// Returns the chart and hands back its two series through the reference parameters: the bar series
// is added first, then the theory line.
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
    // Member pointers say which of the frame's named members each built widget is stored in, so
    // one builder serves all four tabs.
    QWidget* Frame::*page;
    const char* pageName;
    const char* caption;
    QGroupBox* Frame::*parameters;
    const char* parametersName;
    QGroupBox* Frame::*plotTypes;
    const char* plotTypesName;
    const char* plotTypesTitle;
    // Radios in the order Frequency, Cumulative frequency, Probability and Cumulative probability,
    // which is the order of their texts in buildDistributionTab.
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
    // Slots connected to the run button, to every plot-type radio and to the bin-count checkbox.
    void (Frame::*run)();
    void (Frame::*plotTypeChange)();
    void (Frame::*checkBoxChange)();
};

void TFrameBasisDistributions::buildDistributionTab(const DistributionTab& tab,
                                                    const std::function<int(QGroupBox* parameters)>& fillParameters) {
    QWidget* page = new QWidget;
    page->setObjectName(QString::fromLatin1(tab.pageName));
    // The page is stored in the frame's member through its member pointer, like every other widget
    // the builder creates.
    this->*tab.page = page;
    TabControl1->addTab(page, QString::fromUtf8(tab.caption));

    // The group box starts at height 0 and is resized once its contents are known.
    QGroupBox* parameters =
        ui::groupBox(page, tab.parametersName, QStringLiteral("Parameters"), QRect(kColumnX, 10, kColumnWidth, 0));
    this->*tab.parameters = parameters;
    parameters->resize(kColumnWidth, fillParameters(parameters) + 6);

    // The plot-type group sits 10 px below the parameters group, whose top is at 10.
    const int y = 10 + parameters->height() + 10;
    const QString texts[] = {QStringLiteral("Frequency"), QStringLiteral("Cumulative frequency"),
                             QStringLiteral("Probability (Relative frequency)"),
                             QStringLiteral("Cumulative probability")};
    QGroupBox* plotTypes = ui::groupBox(page, tab.plotTypesName, QString::fromUtf8(tab.plotTypesTitle),
                                        QRect(kColumnX, y, kColumnWidth, 22 + 4 * kRow));
    this->*tab.plotTypes = plotTypes;
    for (int i = 0; i < 4; ++i) {
        TRadioButton* r = ui::radioButton(plotTypes, tab.radioNames[i], texts[i],
                                          QRect(10, 22 + i * kRow, kColumnWidth - 20, 22), darkOliveGreen);
        this->*tab.radios[i] = r;
        // Every radio's toggled signal goes to the same slot. Switching the form therefore calls
        // it twice: once for the radio turned off and once for the one turned on.
        connect(r, &QAbstractButton::toggled, this, tab.plotTypeChange);
    }
    QCheckBox* box = ui::checkBox(page, tab.checkBoxName, QStringLiteral("Show bin counts"),
                                  QRect(kColumnX, y + plotTypes->height() + 8, kColumnWidth, 22), true, darkOliveGreen);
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
    // The discrete/continuous radios live on a panel of their own, so they are exclusive only
    // among themselves and not with the four plot-type radios.
    buildDistributionTab(tab, [this](QGroupBox* g) {
        DiscreetContinu = ui::panel(g, "DiscreetContinu", QRect(0, 22, kColumnWidth, 2 * kRow));
        RadioButton5 = ui::radioButton(DiscreetContinu, "RadioButton5", QStringLiteral("Discrete uniform distribution"),
                                       QRect(10, 0, 380, 22), darkOliveGreen);
        RadioButton6 =
            ui::radioButton(DiscreetContinu, "RadioButton6", QStringLiteral("Continuous uniform distribution"),
                            QRect(10, kRow, 380, 22), darkOliveGreen);
        // Rows start below the two-row panel: 22 + 52 + 4 = 78.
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
    // RadioButton5 turning off also emits toggled, so choosing continuous mode calls
    // RadioButton5Change as well.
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
        // The first row's label is built with empty text; its pointer is kept in Label3.
        Edit5 = inputRow(g, y, "Edit5", QString(), &Label3, "Label3");
        Edit4 = inputRow(g, y, "Edit4", QStringLiteral("Number of samples (N) :"));
        // The bin count here is a read-out rather than an input, since the Poisson counts run up
        // to the last non-zero count.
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
        // Both labels of the first two rows are built empty, and their pointers are kept in Label4
        // and Label5.
        Edit7 = inputRow(g, y, "Edit7", QString(), &Label4, "Label4");
        Edit8 = readOutRow(g, y, "Edit8", QString(), &Label5, "Label5");
        Edit6 = inputRow(g, y, "Edit6", QStringLiteral("Number of samples (N) :"));
        Edit9 = inputRow(g, y, "Edit9", QStringLiteral("Number of bins :"));
        Edit11 = readOutRow(g, y, "Edit11", QStringLiteral("Bin width :"));
        Edit10 = readOutRow(g, y, "Edit10", QStringLiteral("Maximum generated value :"));
        return y;
    });
    // textChanged also fires when code sets Edit7's text, not only when the user types.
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
        // Both first rows have empty labels, kept in Label14 and Label15.
        Edit14 = inputRow(g, y, "Edit14", QString(), &Label14, "Label14");
        Edit15 = inputRow(g, y, "Edit15", QString(), &Label15, "Label15");
        Edit17 = inputRow(g, y, "Edit17", QStringLiteral("Number of samples (N) :"));
        Edit18 = inputRow(g, y, "Edit18", QStringLiteral("Number of bins :"));
        Edit20 = readOutRow(g, y, "Edit20", QStringLiteral("Bin width :"));
        return y;
    });
}

// Built by hand instead of through buildDistributionTab: this tab has no plot-type group, its
// checkbox sits inside the parameters group, and its rows use the 24-px pitch.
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
    CheckBox5 = ui::checkBox(GroupBox5, "CheckBox5", QStringLiteral("Show bin counts"),
                             QRect(kColumnX, y, kColumnWidth, 22), true, darkOliveGreen);
    // The checkbox row takes a row plus 2 px.
    y += row + 2;

    // Nested inside GroupBox5; its three underlying-distribution radios share this parent, so they
    // exclude one another.
    TegebrVerd = ui::groupBox(GroupBox5, "TegebrVerd", QStringLiteral("Select underlying distribution"),
                              QRect(4, y, kColumnWidth - 8, 0));
    // u is the y inside TegebrVerd; each radio is followed by the rows of its own distribution.
    int u = 20;
    RadioButton22 = ui::radioButton(TegebrVerd, "RadioButton22", QStringLiteral("Continuous Uniform"),
                                    QRect(6, u, 300, 22), darkOliveGreen);
    u += row;
    // The interval minimum is a read-out here, while the maximum is an input.
    Edit59 = readOutRow(TegebrVerd, u, "Edit59", QStringLiteral("Interval minimum (a) :"), nullptr, nullptr, row);
    Edit27 = inputRow(TegebrVerd, u, "Edit27", QStringLiteral("Interval maximum (b) :"), nullptr, nullptr, row);
    RadioButton23 =
        ui::radioButton(TegebrVerd, "RadioButton23", QStringLiteral("Poisson"), QRect(6, u, 300, 22), darkOliveGreen);
    u += row;
    Edit21 = inputRow(TegebrVerd, u, "Edit21", QString(), &Label22, "Label22", row);
    Edit88 = readOutRow(TegebrVerd, u, "Edit88", QStringLiteral("Experiment minimum :"), nullptr, nullptr, row);
    Edit87 = readOutRow(TegebrVerd, u, "Edit87", QStringLiteral("Experiment maximum :"), nullptr, nullptr, row);
    RadioButton24 = ui::radioButton(TegebrVerd, "RadioButton24", QStringLiteral("Exponential"), QRect(6, u, 300, 22),
                                    darkOliveGreen);
    u += row;
    Edit91 = inputRow(TegebrVerd, u, "Edit91", QString(), &Label108, "Label108", row);
    Edit92 = readOutRow(TegebrVerd, u, "Edit92", QString(), &Label109, "Label109", row);
    Edit90 = readOutRow(TegebrVerd, u, "Edit90", QStringLiteral("Experiment minimum :"), nullptr, nullptr, row);
    Edit89 = readOutRow(TegebrVerd, u, "Edit89", QStringLiteral("Experiment maximum :"), nullptr, nullptr, row);
    // Fitted to its contents after the last row, 2 px below it.
    TegebrVerd->resize(kColumnWidth - 8, u + 2);
    y += TegebrVerd->height() + 4;

    // Six read-outs whose labels are built empty and kept through their label pointers.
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
    // All three underlying-distribution radios share one Click slot.
    for (TRadioButton* r : {RadioButton22, RadioButton23, RadioButton24})
        connect(r, &TRadioButton::Click, this, &TFrameBasisDistributions::RadioButton22Click);
    connect(CheckBox5, &QCheckBox::toggled, this, &TFrameBasisDistributions::CheckBox5Change);
}

void TFrameBasisDistributions::FrameResized() {
    // The toolbar is moved from the top, where buildComponents created it, to the bottom edge, and
    // the tab control takes the rest. The max keeps the height non-negative when the frame is
    // shorter than the toolbar.
    const int w = width(), h = height();
    ToolBar4->setGeometry(0, h - ui::kToolBarHeight, w, ui::kToolBarHeight);
    // Resizing the tab control resizes the current page, which reaches layOutPage through
    // eventFilter.
    TabControl1->setGeometry(0, 0, w, std::max(0, h - ui::kToolBarHeight));
}
