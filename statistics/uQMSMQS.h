#pragma once
// The statistical-mechanics screen: classical statistical mechanics (the
// Boltzmann factor, an isothermal atmosphere and Maxwell-Boltzmann speeds,
// both sampled by the Metropolis algorithm) and quantum statistics
// (Fermi-Dirac and Bose-Einstein occupation, and the three statistics
// compared), with adjust panels for Boltzmann's constant and for g.
//
// The frame holds the tabs, the tool bar, the sampling runs and the set-up;
// each sub-tab is an object of its own that builds its widgets and owns
// their handlers and validators (uQMSMQSClassical.h, uQMSMQSSpeeds.h,
// uQMSMQSQuantum.h, uQMSMQSBose.h).

#include "common/BackgroundRun.h"
#include "common/SimulationFrame.h"
#include "statistics/uQMSMQSBose.h"
#include "statistics/uQMSMQSClassical.h"
#include "statistics/uQMSMQSModel.h"
#include "statistics/uQMSMQSQuantum.h"
#include "statistics/uQMSMQSSpeeds.h"

#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

#include <functional>

class QProgressBar;
class TTabControl;

class TFrameSMQS : public SimulationFrame {
    Q_OBJECT
public:
    explicit TFrameSMQS(QWidget* owner);

    // Tabs and tool bar.
    TTabControl *TabControl1 = nullptr, *TabControl3 = nullptr, *TabControl2 = nullptr;
    QWidget *TabItem15 = nullptr, *TabItem1 = nullptr;
    QWidget *TabItem19 = nullptr, *TabItem18 = nullptr, *TabItem22 = nullptr;
    QWidget *TabItem17 = nullptr, *TabItem16 = nullptr, *TabItem21 = nullptr;
    QWidget* ToolBar4 = nullptr;
    QLabel* Label6 = nullptr;
    /// The tool bar's read-out of Boltzmann's constant, which the kB panels'
    /// "D" and "Ok" write.
    QLineEdit* Edit4 = nullptr;
    QToolButton* SpeedButton9 = nullptr;
    /// Progress of the sampling runs that go on behind the screen; hidden
    /// while none does.
    QProgressBar* RunProgress = nullptr;

    // The sub-tabs, each with its widgets and handlers.
    smqs::BoltzmannFactorTab boltzmann{*this};
    smqs::AtmosphereTab atmosphere{*this};
    smqs::SpeedsTab speeds{*this};
    smqs::FermiDiracTab fermi{*this};
    smqs::BoseEinsteinTab bose{*this};
    smqs::ComparisonTab comparison;

    /// The screen's two sampling runs: a new sampling replaces one still
    /// going on the same run, and leaves the other alone.
    enum class Sampling { Atmosphere, Gases };
    /// Samples `chains` on run `which` and hands the finished run to `show`, with
    /// progress in the tool bar. A run still going there is dropped first;
    /// a dropped run shows nothing.
    void runSampling(Sampling which, smqs::ChainsInput chains, std::function<void(smqs::ChainsRun&)> show);

public slots:
    void SpeedButton9Click();
    void TabItem15Click();
    void TabItem1Click();
    void TabItem19Click();
    void TabItem18Click();
    void TabItem22Click();
    void TabItem17Click();
    void TabItem16Click();
    void TabItem21Click();

protected:
    void FrameResized() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildTabs();
    void buildToolBar();
    void InitializeFrame();
    void setUpToolBar();
    /// The four kB panels' "D" handlers, in the order a sub-tab click runs them.
    void runFourDefaultHandlers();
    /// Lays out a sub-tab's page for its size: its chart takes the room the
    /// window gives, and a column with a run button reaches the page's foot,
    /// the button at its foot.
    void layOutPage(QWidget* page);
    void showRunProgress();

    BackgroundRun m_atmosphereRun{*this};
    BackgroundRun m_gasRun{*this};
};
