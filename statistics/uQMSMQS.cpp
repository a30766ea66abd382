// The statistical-mechanics screen's shell: tabs, tool bar, sampling runs,
// the tab-click rules, the set-up and the layout.
#include "statistics/uQMSMQS.h"

#include "common/BackgroundRun.h"
#include "common/Chart.h"
#include "common/Controls.h"
#include "common/Messages.h"
#include "common/Numbers.h"
#include "common/TabControl.h"
#include "common/Widgets.h"
#include "statistics/uQMSMQSPrivate.h"
#include "statistics/uQMSMQSState.h"

#include <QProgressBar>
#include <cmath>
#include <memory>

using namespace smqs;
using namespace smqs::page;
using namespace smqs::state;
using ui::colors::crimson;
using ui::colors::darkBlue;
using ui::colors::darkOliveGreen;

namespace {

const QString kExplanation =
    QStringLiteral("/wp-content/uploads/2026/07/QMStatistical-Mechanics-and-Quantum-Statistics.pdf");
const QString kAdjustKB = QStringLiteral("Adjust Boltzmann Constant kB");
const QString kAdjustG = QStringLiteral("Adjust Gravitational Acceleration g");

constexpr int kMargin = 4;
/// The height of a settings column.
constexpr int kColumnHeight = 588;

/// Moves `button` to the foot of `column`, below everything else in it.
void placeAtFoot(QWidget* column, QWidget* button) {
    int contentBottom = 0;
    for (QWidget* child : column->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (child != button) contentBottom = std::max(contentBottom, child->geometry().bottom());
    button->move(button->x(), std::max(contentBottom + 8, column->height() - button->height() - 8));
}

} // namespace

TFrameSMQS::TFrameSMQS(QWidget* owner) : SimulationFrame(owner, kExplanation) {
    setObjectName(QStringLiteral("FrameSMQS"));
    resize(1228, 850);
    buildTabs();
    buildBoltzmannFactorTab();
    buildAtmosphereTab();
    buildMaxwellBoltzmannTab();
    buildFermiDiracTab();
    buildBoseEinsteinTab();
    buildComparisonTab();
    m_atmosphereRun.setObjectName(QStringLiteral("AtmosphereRun"));
    m_gasRun.setObjectName(QStringLiteral("GasRun"));
    for (QWidget* page : {TabItem15, TabItem1, TabItem19, TabItem18, TabItem22, TabItem17, TabItem16, TabItem21})
        page->installEventFilter(this);
    InitializeFrame();
}

void TFrameSMQS::buildTabs() {
    TabControl1 = new TTabControl(this);
    TabControl1->setObjectName(QStringLiteral("TabControl1"));
    TabItem15 = TabControl1->addItem("TabItem15", QStringLiteral("Classical Statistical Mechanics"));
    TabItem1 = TabControl1->addItem("TabItem1", QStringLiteral("Quantum Statistics"));
    TabControl1->setCaptionColor(TabItem15, darkBlue);

    TabControl3 = new TTabControl(TabItem15);
    TabControl3->setObjectName(QStringLiteral("TabControl3"));
    TabItem19 = TabControl3->addItem("TabItem19", QStringLiteral("Theoretical Boltzmann Factor"));
    TabItem18 = TabControl3->addItem("TabItem18", QStringLiteral("Isothermal Atmosphere (Metropolis)"));
    TabItem22 =
        TabControl3->addItem("TabItem22", QStringLiteral("Maxwell-Boltzmann Velocity Distribution (Metropolis)"));
    TabControl3->select(TabItem18);

    TabControl2 = new TTabControl(TabItem1);
    TabControl2->setObjectName(QStringLiteral("TabControl2"));
    TabItem17 = TabControl2->addItem("TabItem17", QStringLiteral("Fermi-Dirac Distribution"));
    TabItem16 = TabControl2->addItem("TabItem16", QStringLiteral("Bose-Einstein Distribution"));
    TabItem21 = TabControl2->addItem("TabItem21", QStringLiteral("Quantum versus Classical Statistics"));
    TabControl2->setCaptionColor(TabItem21, crimson);
    TabControl1->select(TabItem15);

    const std::pair<QWidget*, void (TFrameSMQS::*)()> clicks[] = {
        {TabItem15, &TFrameSMQS::TabItem15Click}, {TabItem1, &TFrameSMQS::TabItem1Click},
        {TabItem19, &TFrameSMQS::TabItem19Click}, {TabItem18, &TFrameSMQS::TabItem18Click},
        {TabItem22, &TFrameSMQS::TabItem22Click}, {TabItem17, &TFrameSMQS::TabItem17Click},
        {TabItem16, &TFrameSMQS::TabItem16Click}, {TabItem21, &TFrameSMQS::TabItem21Click},
    };
    for (TTabControl* control : {TabControl1, TabControl3, TabControl2}) {
        connect(control, &TTabControl::itemClicked, this, [this, clicks](QWidget* item) {
            for (const auto& [tab, handler] : clicks)
                if (tab == item) (this->*handler)();
        });
    }

    ToolBar4 = ui::panel(this, "ToolBar4", QRect(0, 0, 1228, 48));
    Label6 = ui::label(ToolBar4, "Label6", QString(), QRect(8, 13, 250, 22));
    Edit4 = ui::readOut(ToolBar4, "Edit4", QRect(262, 13, 120, 22));
    Edit4->setAlignment(Qt::AlignCenter);
    SpeedButton9 = ui::toolButton(ToolBar4, "SpeedButton9", kAdjustKB,
                                  QStringLiteral("Toggle for show/hide used constants"), crimson);
    SpeedButton9->setAutoRaise(false);
    connect(SpeedButton9, &QToolButton::clicked, this, &TFrameSMQS::SpeedButton9Click);
    RunProgress = new QProgressBar(ToolBar4);
    RunProgress->setObjectName(QStringLiteral("RunProgress"));
    RunProgress->setGeometry(400, 13, 240, 22);
    RunProgress->setRange(0, 1000);
    RunProgress->hide();
}

// ---------------------------------------------------------------- sampling runs

void TFrameSMQS::runSampling(BackgroundRun& run, ChainsInput chains, std::function<void(ChainsRun&)> show) {
    // Outside the set-up every chain runs behind the screen, which meanwhile
    // does the rest of its click and draws. The bar shows from the run's
    // first progress report on, so a run that is over within a frame or two
    // does not flash it.
    const std::int64_t steps = chains.longestChain();
    auto result = std::make_shared<ChainsRun>();
    run.start(steps, {[chains = std::move(chains), seed = rng::drawSeed(), result](parallel::Progress& progress) {
                          *result = runChains(chains, {seed, &progress});
                      },
                      [result, show = std::move(show)] { show(*result); }, [this](int) { showRunProgress(); },
                      [this](bool running) {
                          if (!running) showRunProgress();
                      }});
}

void TFrameSMQS::showRunProgress() {
    // One bar for both kinds of run: their steps together.
    std::int64_t done = 0, total = 0;
    for (const BackgroundRun* run : {&m_atmosphereRun, &m_gasRun}) {
        if (!run->isRunning()) continue;
        done += run->progress().done.load();
        total += run->progress().total.load();
    }
    RunProgress->setVisible(m_atmosphereRun.isRunning() || m_gasRun.isRunning());
    RunProgress->setValue(total > 0 ? static_cast<int>(1000 * done / total) : 0);
}

// ---------------------------------------------------------------- tool bar and tabs

void TFrameSMQS::SpeedButton9Click() {
    auto flip = [](AdjustPanel& p) { p.panel->setVisible(!p.panel->isVisible()); };
    const bool classical = TabControl1->isSelected(TabItem15);
    const bool quantum = TabControl1->isSelected(TabItem1);
    if (TabControl3->isSelected(TabItem19) && classical) flip(boltzmann.Panel5);
    if (TabControl3->isSelected(TabItem18) && classical) flip(atmosphere.Panel1);
    if (TabControl3->isSelected(TabItem22) && classical) flip(speeds.Panel2);
    if (TabControl2->isSelected(TabItem17) && quantum) flip(fermi.Panel3);
    if (TabControl2->isSelected(TabItem16) && quantum) flip(bose.Panel4);
}

void TFrameSMQS::runFourDefaultHandlers() {
    Button3Click();
    Button31Click();
    Button7Click();
    Button9Click();
}

void TFrameSMQS::TabItem15Click() {
    TabControl1->setCaptionColor(TabItem15, darkBlue);
    TabControl1->setCaptionColor(TabItem1, Qt::black);
    TabItem18Click();
    TabControl3->select(TabItem18);
}

void TFrameSMQS::TabItem1Click() {
    TabControl1->setCaptionColor(TabItem1, darkBlue);
    TabControl1->setCaptionColor(TabItem15, Qt::black);
    TabItem17Click();
    TabControl2->select(TabItem17);
}

namespace {
void colourSubTabs(TTabControl* control, QWidget* clicked) {
    for (int i = 0; i < control->count(); ++i) {
        QWidget* item = control->widget(i);
        control->setCaptionColor(item, item == clicked ? crimson : QColor(Qt::black));
    }
}
} // namespace

void TFrameSMQS::TabItem19Click() {
    colourSubTabs(TabControl3, TabItem19);
    SpeedButton9->show();
    SpeedButton9->setText(kAdjustKB);
    runFourDefaultHandlers();
}

void TFrameSMQS::TabItem18Click() {
    colourSubTabs(TabControl3, TabItem18);
    SpeedButton9->show();
    SpeedButton9->setText(kAdjustG);
    restoreDefaultConstant();
    for (QLineEdit* e : {speeds.Panel2.joules, boltzmann.Panel5.joules, fermi.Panel3.joules})
        e->setText(joulesText(BoltzmannConstant));
    for (QLineEdit* e : {speeds.Panel2.electronVolt, boltzmann.Panel5.electronVolt, fermi.Panel3.electronVolt})
        e->setText(joulesText(BoltzmannConstantEV));
    Edit4->setText(speeds.Panel2.joules->text());
    ui::setTextColor(Edit4, darkOliveGreen);
}

void TFrameSMQS::TabItem22Click() {
    colourSubTabs(TabControl3, TabItem22);
    SpeedButton9->show();
    SpeedButton9->setText(kAdjustKB);
    runFourDefaultHandlers();
}

void TFrameSMQS::TabItem17Click() {
    colourSubTabs(TabControl2, TabItem17);
    SpeedButton9->show();
    SpeedButton9->setText(kAdjustKB);
    runFourDefaultHandlers();
}

void TFrameSMQS::TabItem16Click() {
    colourSubTabs(TabControl2, TabItem16);
    SpeedButton9->show();
    runFourDefaultHandlers();
}

void TFrameSMQS::TabItem21Click() {
    colourSubTabs(TabControl2, TabItem21);
    SpeedButton9->hide();
}

// ---------------------------------------------------------------- set-up and layout

void TFrameSMQS::InitializeFrame() {
    // The screen shows the set-up's histograms when it first appears. The
    // gases' chains run at once on the screen's thread while the
    // atmosphere's chain runs beside them on a worker (each chain is
    // sequential, so side by side they take the time of the longest); its
    // result is waited for at the end.
    const BackgroundRun::SetUp gasesAtOnce(m_gasRun);
    restoreDefaultConstant();
    Gravity = 9.8;
    setUpBoltzmannFactor();
    Button25Click();
    setUpToolBar();
    setUpAtmosphere();
    Button33Click();
    // The gases are sampled once, by the quantum tab's click below (through
    // the kB panel's default): a run here would be replaced before the
    // screen first shows, and only cost its opening time.
    setUpSpeeds();
    setUpFermiDirac();
    RadioButton9Change();
    setUpBoseEinstein();
    RadioButton16Click();
    setUpComparison();
    PlotQuantumVersusClassical();
    // The quantum tab's click restores the default constant in every panel
    // and computes the four kB charts: the Boltzmann factor, the speeds,
    // Fermi-Dirac and Bose-Einstein.
    TabItem1Click();
    TabControl2->select(TabItem17);
    m_atmosphereRun.finishNow();
}

void TFrameSMQS::setUpBoltzmannFactor() {
    boltzmann.Panel5.joulesLabel->setText(QStringLiteral("Kb in J.K\u207B\u00B9 :"));
    boltzmann.Panel5.electronVoltLabel->setText(QStringLiteral("Kb in eV.K\u207B\u00B9 :"));
    boltzmann.Label249->setText(QStringLiteral("Energy Gap 1 - \u0394E\u2081"));
    boltzmann.Label250->setText(QStringLiteral("Energy Gap 2 - \u0394E\u2082"));
    boltzmann.Panel5.joules->setText(joulesText(kBoltzmannDefault));
    boltzmann.Panel5.electronVolt->setText(joulesText(8.6173332974059e-5));
    boltzmann.Edit218->setText(QStringLiteral("0.1"));
    writeJoules(boltzmann.Edit218, boltzmann.Edit219);
    boltzmann.Edit217->setText(QStringLiteral("1"));
    writeJoules(boltzmann.Edit217, boltzmann.Edit220);
    boltzmann.SpinBox1->setValue(0);
    boltzmann.SpinBox2->setValue(3000);
    boltzmann.ComboBox1->setCurrentIndex(4);
    boltzmann.Chart14->setTitleLines(
        {QStringLiteral("Boltzmann Factor vs. Temperature for two Energy Gaps (\u0394E\u2081 and "
                        "\u0394E\u2082)")});
    boltzmann.Chart14->leftAxis().setTitle(QStringLiteral("Boltzman Factor"));
    boltzmann.FastLineSeries2->setTitle(QStringLiteral("\u0394E\u2081"));
    boltzmann.FastLineSeries3->setTitle(QStringLiteral("\u0394E\u2082"));
}

void TFrameSMQS::setUpToolBar() {
    Label6->setText(QStringLiteral("Boltzmann\u00B4s constant kB in J.K\u207B\u00B9 :"));
    Edit4->setText(joulesText(kBoltzmannDefault));
    ui::setTextColor(Edit4, darkOliveGreen);
}

void TFrameSMQS::setUpAtmosphere() {
    atmosphere.Edit225->setText(QStringLiteral("293.15"));
    atmosphere.Edit230->setText(QStringLiteral("5000"));
    atmosphere.Edit231->setText(QStringLiteral("5000"));
    atmosphere.Edit226->setText(QStringLiteral("1000000"));
    atmosphere.Edit227->setText(QStringLiteral("30"));
    Gravity = 9.8;
    atmosphere.Panel1.joulesLabel->setText(QStringLiteral("g (m/s\u00B2 ) : "));
    atmosphere.Panel1.joules->setText(QStringLiteral("9.8"));
}

void TFrameSMQS::setUpSpeeds() {
    {
        const QSignalBlocker a(speeds.RadioButton77), b(speeds.RadioButton83);
        speeds.RadioButton77->setChecked(true);
        speeds.RadioButton83->setChecked(true);
    }
    speeds.Edit185->setText(QStringLiteral("3.32e-27"));
    speeds.Edit187->setText(QStringLiteral("293"));
    speeds.Edit197->setText(QStringLiteral("200"));
    speeds.RadioButton61->setChecked(true);
    for (QLineEdit* e :
         {speeds.Edit198, speeds.Edit199, speeds.Edit200, speeds.Edit208, speeds.Edit207, speeds.Edit206})
        e->setText(QStringLiteral("0"));
    speeds.Edit201->setText(QStringLiteral("5.31e-26"));
    speeds.Edit202->setText(QStringLiteral("293"));
    speeds.Edit209->setText(QStringLiteral("200"));
    speeds.RadioButton66->setChecked(true);
    speeds.Edit189->setText(QStringLiteral("1000000"));
    speeds.Edit190->setText(QStringLiteral("30"));
    speeds.Edit211->setText(QStringLiteral("1000000"));
    speeds.Edit212->setText(QStringLiteral("30"));
    {
        const QSignalBlocker block(speeds.RadioButton57);
        speeds.RadioButton57->setChecked(true);
    }
    speeds.BarSeries8->setActive(true);
    speeds.FastLineSeries1->setActive(true);
    speeds.BarSeries14->setActive(false);
    speeds.Series13->setActive(false);
    speeds.Panel2.joulesLabel->setText(QStringLiteral("Kb in J.K\u207B\u00B9 :"));
    speeds.Panel2.electronVoltLabel->setText(QStringLiteral("Kb in eV.K\u207B\u00B9 :"));
    speeds.Panel2.joules->setText(joulesText(kBoltzmannDefault));
    speeds.Panel2.electronVolt->setText(joulesText(8.6173332974059e-5));
}

void TFrameSMQS::setUpFermiDirac() {
    fermi.Panel3.joulesLabel->setText(QStringLiteral("Kb in J.K\u207B\u00B9 :"));
    fermi.Panel3.electronVoltLabel->setText(QStringLiteral("Kb in eV.K\u207B\u00B9 :"));
    fermi.Chart16->setTitleLines({QStringLiteral("Fermi-Dirac Occupation Probability for Selected Material ")});
    ChartAxis& fdBottom = fermi.Chart16->bottomAxis();
    fdBottom.setTitle(QStringLiteral("Normalized Energy - E in units of Ef (E/Ef)"));
    fdBottom.setRange(0, 2);
    fdBottom.setIncrement(0.5);
    fdBottom.setValueFormat(QStringLiteral("0.0"));
    ChartAxis& fdLeft = fermi.Chart16->leftAxis();
    fdLeft.setTitle(QStringLiteral("Occupation Probability f(E)"));
    fdLeft.setRange(-0.1, 1.1);
    fdLeft.setIncrement(0.1);
    fdLeft.setValueFormat(QStringLiteral("0.0"));
    fermi.TrackBar5->setValue(3);
    fermi.Edit6->setText(num::fixed(3, 6, 4));
    fermi.TrackBar4->setValue(300);
    fermi.Edit5->setText(num::exponent(300 * 1e-9, 3, 2));
    fermi.GroupBox11->setTitle(QStringLiteral("Temperature T and Chemical Potential \u03BC"));
}

void TFrameSMQS::setUpBoseEinstein() {
    bose.GroupBox18->setTitle(QStringLiteral("Temperature T and Chemical Potential \u03BC"));
    {
        const QSignalBlocker block(bose.RadioButton16);
        bose.RadioButton16->setChecked(true);
    }
}

void TFrameSMQS::setUpComparison() {
    comparison.Chart17->setTitleLines(
        {QStringLiteral("Quantum vs. Classical Statistics: Fermi-Dirac, Bose-Einstein & Maxwell-Boltzmann")});
    comparison.Chart17->bottomAxis().setTitle(QStringLiteral("Dimensionless Energy  x = (E - \u03BC ) / (kB * T)"));
    comparison.Chart17->setFootLines(
        {QStringLiteral(" "), QStringLiteral(" "),
         QStringLiteral("At low particle densities, all three distributions converge to the "
                        "classical Maxwell-Boltzmann limit.")});
    comparison.Chart17->leftAxis().setTitle(QStringLiteral("Mean Occupancy, f(x)"));
    comparison.FastLineSeries9->setTitle(QStringLiteral("Fermi-Dirac f(x) = 1 / (e\u02E3 + 1)"));
    comparison.FastLineSeries10->setTitle(QStringLiteral("Maxwell- Boltzmann f(x) = 1 / e\u02E3"));
    comparison.FastLineSeries11->setTitle(QStringLiteral("Bose-Einstein f(x) = 1 / (e\u02E3 - 1)"));
}

bool TFrameSMQS::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Resize) layOutPage(static_cast<QWidget*>(watched));
    return SimulationFrame::eventFilter(watched, event);
}

void TFrameSMQS::layOutPage(QWidget* page) {
    const QRect chart(kChartX, kMargin, std::max(400, page->width() - kChartX - kMargin),
                      std::max(300, page->height() - 2 * kMargin));
    // An adjust panel keeps its place in its chart's bottom right corner.
    auto anchor = [&chart](AdjustPanel& p, int above) {
        p.panel->move(chart.right() - p.panel->width() - 8, chart.bottom() - p.panel->height() - above);
    };
    auto column = [&chart](QWidget* group, QWidget* button) {
        group->resize(group->width(), std::max(kColumnHeight, chart.height()));
        placeAtFoot(group, button);
    };
    // The sub-tab controls fill their main tab's page. A layout would do so
    // too, but would also pass every change of their size hint on up: each
    // sub-tab click would make the main tab control lay itself out again and
    // repaint the whole screen a second time.
    if (page == TabItem15) {
        TabControl3->setGeometry(page->rect());
    } else if (page == TabItem1) {
        TabControl2->setGeometry(page->rect());
    } else if (page == TabItem19) {
        boltzmann.Chart14->setGeometry(chart);
    } else if (page == TabItem18) {
        atmosphere.Chart15->setGeometry(chart);
        column(atmosphere.GroupBox46, atmosphere.Button33);
    } else if (page == TabItem22) {
        speeds.Chart13->setGeometry(chart);
        anchor(speeds.Panel2, 8);
        column(speeds.GroupBox3, speeds.Button21);
    } else if (page == TabItem17) {
        fermi.Chart16->setGeometry(chart);
        anchor(fermi.Panel3, 40);
    } else if (page == TabItem16) {
        bose.Chart18->setGeometry(chart);
        anchor(bose.Panel4, 40);
    } else if (page == TabItem21) {
        // The chart spans the page; the formula of its energy stands under its middle.
        const int formulaHeight = comparison.Image13->height() + 2 * kMargin;
        comparison.Chart17->setGeometry(kMargin, kMargin, std::max(400, page->width() - 2 * kMargin),
                                        std::max(300, page->height() - 2 * kMargin - formulaHeight));
        comparison.Image13->move(comparison.Chart17->x() +
                                     (comparison.Chart17->width() - comparison.Image13->width()) / 2,
                                 comparison.Chart17->geometry().bottom() + kMargin);
    }
}

void TFrameSMQS::FrameResized() {
    const int toolBarY = height() - ToolBar4->height();
    ToolBar4->setGeometry(0, toolBarY, width(), ToolBar4->height());
    SpeedButton9->setGeometry(width() - 236, 0, 236, ToolBar4->height());
    TabControl1->setGeometry(0, 0, width(), toolBarY);
}
