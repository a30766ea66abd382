#pragma once
// The Maxwell-Boltzmann sub-tab of the statistical-mechanics screen: two
// gases' speeds sampled by the Metropolis algorithm, side by side. It builds
// its widgets on its page and owns their handlers and validators.

#include "statistics/uQMSMQSModel.h"
#include "statistics/uQMSMQSPanels.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QObject>
#include <QPushButton>

class Chart;
class ChartSeries;
class TEdit;
class TFrameSMQS;
class TRadioButton;

namespace smqs {

/// "Maxwell-Boltzmann Velocity Distribution (Metropolis)": the columns of gas A and gas B.
class SpeedsTab : public QObject {
    Q_OBJECT
public:
    explicit SpeedsTab(TFrameSMQS& frame);
    /// Builds the sub-tab on `page` and connects its handlers.
    void build(QWidget* page);
    /// The set-up's inputs, series and kB panel.
    void setUp();

    QGroupBox *GroupBox3 = nullptr, *GroupBox50 = nullptr, *GroupBox51 = nullptr, *GroupBox40 = nullptr;
    TRadioButton *RadioButton77 = nullptr, *RadioButton78 = nullptr, *RadioButton79 = nullptr, *RadioButton80 = nullptr;
    TRadioButton *RadioButton81 = nullptr, *RadioButton82 = nullptr, *RadioButton83 = nullptr, *RadioButton84 = nullptr;
    TEdit *Edit185 = nullptr, *Edit187 = nullptr, *Edit189 = nullptr, *Edit190 = nullptr, *Edit197 = nullptr;
    TEdit *Edit198 = nullptr, *Edit199 = nullptr, *Edit200 = nullptr;
    TEdit *Edit201 = nullptr, *Edit202 = nullptr, *Edit211 = nullptr, *Edit212 = nullptr, *Edit209 = nullptr;
    TEdit *Edit208 = nullptr, *Edit207 = nullptr, *Edit206 = nullptr;
    QLineEdit *Edit194 = nullptr, *Edit195 = nullptr, *Edit193 = nullptr, *Edit192 = nullptr, *Edit191 = nullptr,
              *Edit196 = nullptr;
    QLineEdit *Edit203 = nullptr, *Edit205 = nullptr, *Edit204 = nullptr, *Edit213 = nullptr, *Edit214 = nullptr,
              *Edit210 = nullptr;
    TRadioButton *RadioButton61 = nullptr, *RadioButton62 = nullptr, *RadioButton66 = nullptr, *RadioButton65 = nullptr;
    TRadioButton *RadioButton57 = nullptr, *RadioButton58 = nullptr, *RadioButton59 = nullptr, *RadioButton60 = nullptr;
    QCheckBox* CheckBox18 = nullptr;
    QPushButton* Button21 = nullptr;
    Chart* Chart13 = nullptr;
    ChartSeries *BarSeries8 = nullptr, *FastLineSeries1 = nullptr, *BarSeries14 = nullptr, *Series13 = nullptr;
    AdjustPanel Panel2;

public slots:
    void Button21Click();
    void RadioButton57Change();
    void RadioButton77Change();
    void RadioButton78Change();
    void RadioButton79Change();
    void RadioButton80Change();
    void RadioButton81Change();
    void RadioButton82Change();
    void RadioButton83Change();
    void RadioButton84Change();
    void CheckBox18Change();
    // The kB panel.
    void TrackBar2Tracking();
    void Button3Click();
    void Button5Click();
    // Validators, run as their edit loses the focus.
    void Edit185Exit();
    void Edit201Exit();
    void Edit187Exit();
    void Edit202Exit();
    void Edit189Exit();
    void Edit211Exit();
    void Edit190Exit();
    void Edit212Exit();
    void Edit197Exit();
    void Edit209Exit();

private:
    /// The two gases' radio groups.
    void buildGasChoice();
    /// The rows of inputs and read-outs for gases A and B; returns the
    /// height under the last row.
    int buildGasRows();
    /// The initial velocities, step control, distribution type and run
    /// button, from height y of the gas columns.
    void buildVelocitiesAndSteps(int y);
    void buildChart(QWidget* page);
    void connectHandlers();
    /// Draws the last runs of both gases in the checked distribution type.
    void PlotSpeedDistributions();

    TFrameSMQS& m_frame;
    /// The last runs' histograms, redrawn in another distribution form
    /// without sampling again; they go with the screen.
    GasRun m_gasA, m_gasB;
};

} // namespace smqs
