#pragma once
// Two sub-tabs of the statistical-mechanics screen's classical tab: the
// Boltzmann factor and the isothermal atmosphere. Each builds its widgets
// on its page and owns their handlers.

#include "statistics/uQMSMQSModel.h"
#include "statistics/uQMSMQSPanels.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QObject>
#include <QPushButton>

class Chart;
class ChartSeries;
class TEdit;
class TFrameSMQS;
class TRadioButton;
class TSpinBox;

namespace smqs {

/// "Theoretical Boltzmann Factor": the energy gaps, the temperature range and the curves.
class BoltzmannFactorTab : public QObject {
    Q_OBJECT
public:
    explicit BoltzmannFactorTab(TFrameSMQS& frame);
    /// Builds the sub-tab on `page` and connects its handlers.
    void build(QWidget* page);
    /// The set-up's texts and defaults.
    void setUp();

    QGroupBox *GroupBox44 = nullptr, *GroupBox1 = nullptr;
    QLabel *Label249 = nullptr, *Label250 = nullptr, *Label251 = nullptr, *Label252 = nullptr;
    QLabel *Label253 = nullptr, *Label254 = nullptr, *Label255 = nullptr;
    TEdit *Edit218 = nullptr, *Edit217 = nullptr;
    QLineEdit *Edit219 = nullptr, *Edit220 = nullptr;
    TSpinBox *SpinBox1 = nullptr, *SpinBox2 = nullptr;
    QComboBox* ComboBox1 = nullptr;
    QPushButton* Button25 = nullptr;
    Chart* Chart14 = nullptr;
    ChartSeries *FastLineSeries2 = nullptr, *FastLineSeries3 = nullptr;
    AdjustPanel Panel5;

public slots:
    void Button25Click();
    void Edit218Exit();
    void Edit217Exit();
    void TrackBar3Tracking();
    void Button31Click();
    void Button4Click();

private:
    void buildChart(QWidget* page);
    void connectHandlers();

    TFrameSMQS& m_frame;
};

/// "Isothermal Atmosphere (Metropolis)": gas, sampling inputs, distribution type, gravity panel.
class AtmosphereTab : public QObject {
    Q_OBJECT
public:
    explicit AtmosphereTab(TFrameSMQS& frame);
    /// Builds the sub-tab on `page` and connects its handlers.
    void build(QWidget* page);
    /// The set-up's inputs and g.
    void setUp();

    QGroupBox *GroupBox46 = nullptr, *GroupBox47 = nullptr, *GroupBox48 = nullptr, *GroupBox2 = nullptr;
    TRadioButton *RadioButton67 = nullptr, *RadioButton68 = nullptr, *RadioButton69 = nullptr, *RadioButton70 = nullptr;
    QLabel *Label256 = nullptr, *Label257 = nullptr, *Label258 = nullptr, *Label259 = nullptr, *Label260 = nullptr,
           *Label261 = nullptr, *Label262 = nullptr, *Label263 = nullptr;
    TEdit *Edit225 = nullptr, *Edit226 = nullptr, *Edit227 = nullptr, *Edit230 = nullptr, *Edit231 = nullptr;
    QLineEdit *Edit224 = nullptr, *Edit228 = nullptr, *Edit229 = nullptr;
    QPushButton *Button2 = nullptr, *Button33 = nullptr;
    TRadioButton *RadioButton71 = nullptr, *RadioButton72 = nullptr, *RadioButton73 = nullptr, *RadioButton74 = nullptr;
    QCheckBox* CheckBox1 = nullptr;
    TRadioButton *RadioButton1 = nullptr, *RadioButton2 = nullptr, *RadioButton3 = nullptr, *RadioButton4 = nullptr;
    Chart* Chart15 = nullptr;
    ChartSeries *Series14 = nullptr, *Series15 = nullptr;
    AdjustPanel Panel1;

public slots:
    void Button33Click();
    void Button2Click();
    void RadioButton67Change();
    void RadioButton71Change();
    void CheckBox1Click();
    // The gravity panel.
    void TrackBar1Tracking();
    void RadioButton1Click();
    void RadioButton2Click();
    void RadioButton3Click();
    void RadioButton4Click();
    void Button1Click();
    void Button6Click();
    // Validators, run as their edit loses the focus.
    void Edit225Exit();
    void Edit226Exit();
    void Edit227Exit();
    void Edit230Exit();
    void Edit231Exit();

private:
    /// The gas selection, at the top of the parameter group.
    void buildGasChoice();
    /// The rows of inputs and read-outs; returns the height under the last row.
    int buildRows();
    /// The distribution type and the regenerate button, from height y.
    void buildDistributionType(int y);
    /// The gravity panel with its presets, under the distribution type
    /// (which ends at height y + 100 of the parameter group).
    void buildGravityPanel(int y);
    void buildChart(QWidget* page);
    void connectHandlers();
    void setGravityPreset(double g);
    /// The temperature, heights, iterations and bins the tab starts with,
    /// which its "D" button writes again.
    void writeDefaultInputs();
    void showRun(AtmosphereRun run);
    /// Draws the last run in the checked distribution type.
    void PlotAtmosphere();

    TFrameSMQS& m_frame;
    /// The last run's histogram, redrawn in another distribution form
    /// without sampling again; it goes with the screen.
    AtmosphereRun m_run;
};

} // namespace smqs
