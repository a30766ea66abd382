// The statistical-mechanics screen's shell: tabs, tool bar, adjust panels,
// the tab-click rules, the validators of the classical tab and the set-up.
#include "statistics/uQMSMQS.h"

#include "common/BackgroundRun.h"
#include "common/Chart.h"
#include "common/Controls.h"
#include "common/HourglassCursor.h"
#include "common/Messages.h"
#include "common/Numbers.h"
#include "common/TabControl.h"
#include "common/Widgets.h"
#include "statistics/uQMSMQSState.h"

#include <QProgressBar>
#include <QVBoxLayout>
#include <cmath>
#include <memory>

using namespace smqs;
using namespace smqs::state;
using ui::colors::crimson;
using ui::colors::darkBlue;
using ui::colors::darkOliveGreen;

namespace {

const QString kExplanation =
    QStringLiteral("/wp-content/uploads/2026/07/QMStatistical-Mechanics-and-Quantum-Statistics.pdf");
const QString kAdjustKB = QStringLiteral("Adjust Boltzmann Constant kB");
const QString kAdjustG = QStringLiteral("Adjust Gravitational Acceleration g");
const QString kDefaultHint = QStringLiteral("Default value");

/// Chains up to this many steps (the defaults: 10⁶ heights, 10⁶ speeds per
/// gas) run at once, the chains side by side: some 20 ms, within a click's
/// budget. Longer ones run behind the screen.
constexpr std::int64_t kForegroundChain = 1000000;

/// The chart of a sub-tab stands right of its 400 wide settings column.
constexpr int kChartX = 410;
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

QString joulesText(double v) { return num::exponent(v, 7, 2); }

/// A validator reads a real; a text that is no number counts as `fallback`.
double realOr(const QLineEdit* edit, double fallback) { return num::toFloat(edit->text()).value_or(fallback); }
/// The same for an integer (a decimal text is no integer).
long long integerOr(const QLineEdit* edit, long long fallback) {
    const auto v = num::toInt(edit->text());
    return v ? *v : fallback;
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
    m_atmosphereRun = new BackgroundRun(this);
    m_atmosphereRun->setObjectName(QStringLiteral("AtmosphereRun"));
    m_gasRun = new BackgroundRun(this);
    m_gasRun->setObjectName(QStringLiteral("GasRun"));
    for (QWidget* page : {TabItem19, TabItem18, TabItem22, TabItem17, TabItem16, TabItem21})
        page->installEventFilter(this);
    InitializeFrame();
}

TFrameSMQS::~TFrameSMQS() {
    // Stops and waits for the runs before any widget they report to goes.
    delete m_gasRun;
    delete m_atmosphereRun;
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
    // The sub-tab controls fill their main tab's page.
    for (auto [page, inner] : {std::pair{TabItem15, TabControl3}, std::pair{TabItem1, TabControl2}}) {
        auto* fill = new QVBoxLayout(page);
        fill->setContentsMargins(0, 0, 0, 0);
        fill->addWidget(inner);
    }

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

void TFrameSMQS::runSampling(BackgroundRun* run, ChainsInput chains, std::function<void(ChainsRun&)> show) {
    if (m_settingUp) {
        std::erase_if(m_setUpRuns, [run](const SetUpRun& r) { return r.run == run; });
        m_setUpRuns.push_back({run, std::move(chains), std::move(show)});
        return;
    }
    run->cancel();
    const std::uint64_t seed = rng::drawSeed();
    if (chains.longestChain() <= kForegroundChain) {
        parallel::Progress progress;
        ChainsRun done = runChains(chains, seed, progress);
        show(done);
        return;
    }
    auto result = std::make_shared<ChainsRun>();
    run->start([chains = std::move(chains), seed,
                result](parallel::Progress& progress) { *result = runChains(chains, seed, progress); },
               [this] { showRunProgress(); },
               [this, result, show = std::move(show)](bool cancelled) {
                   if (!cancelled && !result->cancelled) show(*result);
                   showRunProgress();
               });
    showRunProgress();
}

void TFrameSMQS::runSetUpSampling() {
    ChainsInput all;
    for (const SetUpRun& r : m_setUpRuns) {
        if (r.chains.atmosphere) all.atmosphere = r.chains.atmosphere;
        all.gases.insert(all.gases.end(), r.chains.gases.begin(), r.chains.gases.end());
    }
    parallel::Progress progress;
    ChainsRun done = runChains(all, rng::drawSeed(), progress);
    // Each run gets its own chains back, and shows them in the order asked.
    auto gas = done.gases.begin();
    for (SetUpRun& r : m_setUpRuns) {
        ChainsRun own;
        if (r.chains.atmosphere) own.atmosphere = std::move(done.atmosphere);
        for (std::size_t g = 0; g < r.chains.gases.size(); ++g)
            own.gases.push_back(std::move(*gas++));
        r.show(own);
    }
    m_setUpRuns.clear();
}

void TFrameSMQS::showRunProgress() {
    // One bar for both kinds of run: their steps together.
    std::int64_t done = 0, total = 0;
    for (BackgroundRun* run : {m_atmosphereRun, m_gasRun}) {
        if (!run->isRunning()) continue;
        done += run->progress().done.load();
        total += run->progress().total.load();
    }
    RunProgress->setVisible(total > 0 || m_atmosphereRun->isRunning() || m_gasRun->isRunning());
    RunProgress->setValue(total > 0 ? static_cast<int>(1000 * done / total) : 0);
}

TFrameSMQS::AdjustPanel TFrameSMQS::buildAdjustPanel(QWidget* parent, const char* name, const QString& caption,
                                                     const char* trackBarName, double minimum, double maximum,
                                                     double start, const char* joulesName, const char* joulesLabelName,
                                                     const char* electronVoltName, const char* electronVoltLabelName,
                                                     const char* defaultName, const char* okName) {
    AdjustPanel p;
    const int rows = electronVoltName ? 2 : 1;
    p.panel = ui::panel(parent, name, QRect(0, 0, 300, 84 + 24 * rows), QColor(0xF5, 0xF5, 0xF0));
    p.caption = ui::label(p.panel, (QByteArray(name) + "Caption").constData(), caption, QRect(0, 4, 300, 20));
    p.caption->setAlignment(Qt::AlignHCenter);
    p.joulesLabel = ui::label(p.panel, joulesLabelName, QString(), QRect(8, 28, 130, 22));
    p.joules = ui::readOut(p.panel, joulesName, QRect(140, 28, 150, 22));
    if (electronVoltName) {
        p.electronVoltLabel = ui::label(p.panel, electronVoltLabelName, QString(), QRect(8, 52, 130, 22));
        p.electronVolt = ui::readOut(p.panel, electronVoltName, QRect(140, 52, 150, 22));
    }
    const int y = 28 + 24 * rows;
    p.trackBar = ui::trackBar(p.panel, trackBarName, QRect(8, y, 284, 24), minimum, maximum, start);
    p.defaultButton = ui::button(p.panel, defaultName, QStringLiteral("D"), QRect(238, y + 28, 25, 17));
    p.okButton = ui::button(p.panel, okName, QStringLiteral("Ok"), QRect(267, y + 28, 25, 17));
    p.defaultButton->setToolTip(kDefaultHint);
    p.okButton->setToolTip(kDefaultHint);
    p.panel->hide();
    return p;
}

// ---------------------------------------------------------------- adjust panels

void TFrameSMQS::trackBoltzmannConstant(AdjustPanel& panel) {
    BoltzmannConstant = std::pow(10.0, panel.trackBar->value()) * kBoltzmannDefault;
    BoltzmannConstantEV = BoltzmannConstant * kJouleToEV;
    panel.joules->setText(joulesText(BoltzmannConstant));
    panel.electronVolt->setText(joulesText(BoltzmannConstantEV));
}

void TFrameSMQS::restoreDefaultConstant() {
    BoltzmannConstant = kBoltzmannDefault;
    BoltzmannConstantEV = kBoltzmannDefault * kJouleToEV;
}

void TFrameSMQS::resetBoltzmannPanel(AdjustPanel& panel) {
    // Moving the bar back to 0 writes the default through its tracking
    // handler too; the values are the same.
    panel.trackBar->setValue(0);
    restoreDefaultConstant();
    panel.joules->setText(joulesText(BoltzmannConstant));
    panel.electronVolt->setText(joulesText(BoltzmannConstantEV));
    Edit4->setText(panel.joules->text());
    ui::setTextColor(Edit4, darkOliveGreen);
}

void TFrameSMQS::applyBoltzmannPanel(AdjustPanel& panel) {
    panel.panel->hide();
    Edit4->setText(panel.joules->text());
    ui::setTextColor(Edit4, crimson);
}

void TFrameSMQS::TrackBar3Tracking() { trackBoltzmannConstant(boltzmann.Panel5); }
void TFrameSMQS::TrackBar2Tracking() { trackBoltzmannConstant(speeds.Panel2); }
void TFrameSMQS::TrackBar7Tracking() { trackBoltzmannConstant(fermi.Panel3); }
void TFrameSMQS::TrackBar8Tracking() { trackBoltzmannConstant(bose.Panel4); }

void TFrameSMQS::Button31Click() {
    resetBoltzmannPanel(boltzmann.Panel5);
    boltzmann.Panel5.panel->hide();
    Button25Click();
}

void TFrameSMQS::Button3Click() {
    resetBoltzmannPanel(speeds.Panel2);
    speeds.Panel2.panel->hide();
    Button21Click();
}

void TFrameSMQS::Button7Click() {
    resetBoltzmannPanel(fermi.Panel3);
    fermi.Panel3.panel->hide();
    selectCurrentMaterialKind();
}

void TFrameSMQS::Button9Click() {
    resetBoltzmannPanel(bose.Panel4);
    runCheckedBosonHandler();
    bose.Panel4.panel->hide();
}

void TFrameSMQS::selectCurrentMaterialKind() {
    if (MaterialKind == QLatin1String("Metaal"))
        SelectMetal();
    else
        SelectUltracoldGas();
}

void TFrameSMQS::Button4Click() {
    applyBoltzmannPanel(boltzmann.Panel5);
    Button25Click();
}

void TFrameSMQS::Button5Click() {
    applyBoltzmannPanel(speeds.Panel2);
    Button21Click();
}

void TFrameSMQS::Button8Click() {
    Edit4->setText(fermi.Panel3.joules->text());
    ui::setTextColor(Edit4, crimson);
    selectCurrentMaterialKind();
    fermi.Panel3.panel->hide();
}

void TFrameSMQS::Button10Click() {
    Edit4->setText(bose.Panel4.joules->text());
    ui::setTextColor(Edit4, crimson);
    runCheckedBosonHandler();
    bose.Panel4.panel->hide();
}

void TFrameSMQS::TrackBar1Tracking() {
    Gravity = atmosphere.Panel1.trackBar->value() / 10;
    atmosphere.Panel1.joules->setText(num::fixed(Gravity, 3, 1));
    // A dragged value is no preset any more. Radio buttons of one group can
    // only be all unchecked with their exclusivity off for a moment.
    for (TRadioButton* r :
         {atmosphere.RadioButton1, atmosphere.RadioButton2, atmosphere.RadioButton3, atmosphere.RadioButton4})
        r->setAutoExclusive(false);
    for (TRadioButton* r :
         {atmosphere.RadioButton1, atmosphere.RadioButton2, atmosphere.RadioButton3, atmosphere.RadioButton4})
        r->setChecked(false);
    for (TRadioButton* r :
         {atmosphere.RadioButton1, atmosphere.RadioButton2, atmosphere.RadioButton3, atmosphere.RadioButton4})
        r->setAutoExclusive(true);
}

void TFrameSMQS::setGravityPreset(double g) {
    Gravity = g;
    atmosphere.Panel1.trackBar->setValue(g * 10);
    Gravity = g;
    atmosphere.Panel1.joules->setText(num::fixed(Gravity, 3, 1));
}

void TFrameSMQS::RadioButton1Click() { setGravityPreset(0); }
void TFrameSMQS::RadioButton2Click() { setGravityPreset(1.6); }
void TFrameSMQS::RadioButton3Click() { setGravityPreset(9.8); }
void TFrameSMQS::RadioButton4Click() { setGravityPreset(24.8); }

void TFrameSMQS::Button1Click() {
    atmosphere.Panel1.trackBar->setValue(98);
    Gravity = 9.8;
    atmosphere.Panel1.joules->setText(QStringLiteral("9.8"));
    atmosphere.RadioButton3->setChecked(true);
    Button33Click();
}

void TFrameSMQS::Button6Click() {
    atmosphere.Panel1.panel->hide();
    Button33Click();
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

// ---------------------------------------------------------------- validators

void TFrameSMQS::refuse(QLineEdit* edit, const QString& message, const QString& resetText) {
    Messages::showMessage(message);
    edit->setText(resetText);
}

void TFrameSMQS::validateMass(QLineEdit* edit) {
    // Written as "not within" so that NAN and the infinities are refused too.
    const double m = realOr(edit, -1);
    if (!(m >= 9.9e-29))
        refuse(edit, QStringLiteral("The particle/molecule mass must be a positive number >= 1.0e-28."),
               QStringLiteral("1.0e-28"));
    else if (!(m <= 1e-24))
        refuse(edit,
               QStringLiteral("The entered particle mass is too high for a gas simulation. To maintain a dynamic and "
                              "meaningful distribution graph,  the mass must be less than 1.0e-24 kg. "),
               QStringLiteral("1.0e-24"));
}

void TFrameSMQS::validateTemperature(QLineEdit* edit, const QString& lowMessage, const QString& lowReset) {
    const double t = realOr(edit, -1);
    if (!(t >= 0.1))
        refuse(edit, lowMessage, lowReset);
    else if (!(t <= 1e8))
        refuse(edit, QStringLiteral("Maximum temperature is limited to 100,000,000 Kelvin."),
               QStringLiteral("100000000"));
}

void TFrameSMQS::validateIterations(QLineEdit* edit) {
    const long long n = integerOr(edit, 0);
    if (n < 2)
        refuse(edit, QStringLiteral("The number of iterations must be at least 2 for a valid simulation."),
               QStringLiteral("2"));
    else if (n > 10000000)
        refuse(edit,
               QStringLiteral("For performance reasons and to prevent crashes, the maximum is 10,000,000 iterations."),
               QStringLiteral("10000000"));
}

void TFrameSMQS::validateBins(QLineEdit* edit) {
    const long long n = integerOr(edit, 0);
    if (n < 2)
        refuse(edit, QStringLiteral("The number of bins must be at least 2."), QStringLiteral("2"));
    else if (n > 200)
        refuse(edit, QStringLiteral("The maximum is 200 bins."), QStringLiteral("200"));
}

void TFrameSMQS::validateStep(QLineEdit* edit, QLineEdit* mostProbable) {
    const auto step = num::readFloat(edit);
    if (!step) return;
    const double cap = 3 * realOr(mostProbable, -1);
    if (std::abs(*step) <= cap) return;
    const QString capText = num::fixed(cap, 5, 1);
    refuse(edit,
           QStringLiteral("Step Size Too Large!\r\n\r\nTo prevent computational overflow errors, the maximum velocity "
                          "step size for this specific gas configuration is capped at ") +
               capText +
               QStringLiteral(" m/s (3x v_p).\r\nThe step size has been automatically adjusted to this safety limit."),
           capText);
}

void TFrameSMQS::Edit185Exit() { validateMass(speeds.Edit185); }
void TFrameSMQS::Edit201Exit() { validateMass(speeds.Edit201); }
void TFrameSMQS::Edit187Exit() {
    validateTemperature(speeds.Edit187,
                        QStringLiteral("Temperature must be >= 0.1 Kelvin (Absolute Zero). Reset to 293 K."),
                        QStringLiteral("293"));
}
void TFrameSMQS::Edit202Exit() {
    validateTemperature(speeds.Edit202,
                        QStringLiteral("Temperature must be >= 0.1 Kelvin (Absolute Zero). Reset to 293 K."),
                        QStringLiteral("293"));
}
void TFrameSMQS::Edit189Exit() { validateIterations(speeds.Edit189); }
void TFrameSMQS::Edit211Exit() { validateIterations(speeds.Edit211); }
void TFrameSMQS::Edit190Exit() { validateBins(speeds.Edit190); }
void TFrameSMQS::Edit212Exit() { validateBins(speeds.Edit212); }
void TFrameSMQS::Edit197Exit() { validateStep(speeds.Edit197, speeds.Edit194); }
void TFrameSMQS::Edit209Exit() { validateStep(speeds.Edit209, speeds.Edit203); }
void TFrameSMQS::Edit225Exit() {
    validateTemperature(atmosphere.Edit225,
                        QStringLiteral("Temperature must be >= 0.1 Kelvin (Absolute Zero). Reset to 293.15 K."),
                        QStringLiteral("293.15"));
}
void TFrameSMQS::Edit226Exit() { validateIterations(atmosphere.Edit226); }
void TFrameSMQS::Edit227Exit() { validateBins(atmosphere.Edit227); }

void TFrameSMQS::Edit230Exit() {
    const double s = realOr(atmosphere.Edit230, 0);
    if (!(s >= 1))
        refuse(atmosphere.Edit230, QStringLiteral("The step size must be at least 1 for a valid simulation."),
               QStringLiteral("1"));
    else if (!(s <= 1000000))
        refuse(atmosphere.Edit230, QStringLiteral("The maximum is a step size of 1,000,000 meter."),
               QStringLiteral("1000000"));
}

void TFrameSMQS::Edit231Exit() {
    const double y = realOr(atmosphere.Edit231, -1);
    if (!(y >= 0))
        refuse(atmosphere.Edit231, QStringLiteral("The initial height must be at least 0."), QStringLiteral("0"));
    else if (!(y <= 1000000))
        refuse(atmosphere.Edit231, QStringLiteral("The maximum initial height is 1,000,000 meter."),
               QStringLiteral("1000000"));
}

// ---------------------------------------------------------------- set-up and layout

void TFrameSMQS::InitializeFrame() {
    m_settingUp = true;
    restoreDefaultConstant();
    Gravity = 9.8;
    setUpBoltzmannFactor();
    Button25Click();
    setUpToolBar();
    setUpAtmosphere();
    Button33Click();
    setUpSpeeds();
    Button21Click();
    setUpFermiDirac();
    RadioButton9Change();
    setUpBoseEinstein();
    RadioButton16Click();
    setUpComparison();
    PlotQuantumVersusClassical();
    // The quantum tab's click restores the default constant in every panel
    // and recomputes the four kB charts once more.
    TabItem1Click();
    TabControl2->select(TabItem17);
    m_settingUp = false;
    runSetUpSampling();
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
    if (page == TabItem19) {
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
    for (TTabControl* inner : {TabControl3, TabControl2})
        inner->setGeometry(inner->parentWidget()->rect());
}
