// The statistical-mechanics screen's shell: tabs, tool bar, sampling runs,
// the tab-click rules, the set-up and the layout.
#include "statistics/uQMSMQS.h"

#include "common/BackgroundRun.h"
#include "common/Chart.h"
#include "common/Controls.h"
#include "common/FloatingPanels.h"
#include "common/Messages.h"
#include "common/Numbers.h"
#include "common/TabControl.h"
#include "common/Widgets.h"
#include "statistics/uQMSMQSPrivate.h"

#include <QProgressBar>
#include <cmath>
#include <memory>

using namespace smqs;
using namespace smqs::page;
using ui::colors::crimson;
using ui::colors::darkBlue;
using ui::colors::darkOliveGreen;

// The working values more than one sub-tab reads (see uQMSMQSPrivate.h).
namespace smqs::state {

double BoltzmannConstant = kBoltzmannDefault;
double BoltzmannConstantEV = kBoltzmannDefault * kJouleToEV;

} // namespace smqs::state

Chart* smqs::page::makeChart(QWidget* parent, const char* name, const QRect& geometry) {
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
    buildToolBar();
    boltzmann.build(TabItem19);
    atmosphere.build(TabItem18);
    speeds.build(TabItem22);
    fermi.build(TabItem17);
    bose.build(TabItem16);
    comparison.build(TabItem21);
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
}

void TFrameSMQS::buildToolBar() {
    ToolBar4 = ui::panel(this, "ToolBar4", QRect(0, 0, 1228, ui::kToolBarHeight));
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

void TFrameSMQS::runSampling(Sampling which, ChainsInput chains, std::function<void(ChainsRun&)> show) {
    // Outside the set-up every chain runs behind the screen, which meanwhile
    // does the rest of its click and draws. The bar shows from the run's
    // first progress report on, so a run that is over within a frame or two
    // does not flash it.
    BackgroundRun& run = which == Sampling::Atmosphere ? m_atmosphereRun : m_gasRun;
    const std::int64_t size = chains.longestChain();
    auto result = std::make_shared<ChainsRun>();
    BackgroundRun::Steps steps{
        .work =
            [chains = std::move(chains), seed = rng::drawSeed(), result](parallel::Progress& progress) {
                *result = runChains(chains, {seed, &progress});
            },
        .show = [result, show = std::move(show)] { show(*result); },
        .progress = [this](int) { showRunProgress(); },
        .busy =
            [this](bool running) {
                if (!running) showRunProgress();
            },
    };
    run.start(size, std::move(steps));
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
    speeds.Button3Click();
    boltzmann.Button31Click();
    fermi.Button7Click();
    bose.Button9Click();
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
        e->setText(joulesText(state::BoltzmannConstant));
    for (QLineEdit* e : {speeds.Panel2.electronVolt, boltzmann.Panel5.electronVolt, fermi.Panel3.electronVolt})
        e->setText(joulesText(state::BoltzmannConstantEV));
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
    boltzmann.setUp();
    boltzmann.Button25Click();
    setUpToolBar();
    atmosphere.setUp();
    atmosphere.Button33Click();
    // The gases are sampled once, by the quantum tab's click below (through
    // the kB panel's default): a run here would be replaced before the
    // screen first shows, and only cost its opening time.
    speeds.setUp();
    fermi.setUp();
    fermi.RadioButton9Change();
    bose.setUp();
    bose.RadioButton16Click();
    comparison.setUp();
    comparison.PlotQuantumVersusClassical();
    // The quantum tab's click restores the default constant in every panel
    // and computes the four kB charts: the Boltzmann factor, the speeds,
    // Fermi-Dirac and Bose-Einstein.
    TabItem1Click();
    TabControl2->select(TabItem17);
    m_atmosphereRun.finishNow();
}

void TFrameSMQS::setUpToolBar() {
    Label6->setText(QStringLiteral("Boltzmann\u00B4s constant kB in J.K\u207B\u00B9 :"));
    Edit4->setText(joulesText(kBoltzmannDefault));
    ui::setTextColor(Edit4, darkOliveGreen);
}

bool TFrameSMQS::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Resize) layOutPage(static_cast<QWidget*>(watched));
    return SimulationFrame::eventFilter(watched, event);
}

void TFrameSMQS::layOutPage(QWidget* page) {
    const QRect chart(kChartX, kMargin, std::max(400, page->width() - kChartX - kMargin),
                      std::max(300, page->height() - 2 * kMargin));
    // An adjust panel keeps its place in its chart's bottom right corner.
    auto anchor = [&chart](const AdjustPanel& p, int above) {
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
    const int toolBarY = height() - ui::kToolBarHeight;
    ToolBar4->setGeometry(0, toolBarY, width(), ui::kToolBarHeight);
    SpeedButton9->setGeometry(width() - 236, 0, 236, ui::kToolBarHeight);
    TabControl1->setGeometry(0, 0, width(), toolBarY);
}
