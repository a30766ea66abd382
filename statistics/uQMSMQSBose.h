#pragma once
// The Bose-Einstein sub-tab of the statistical-mechanics screen: the
// occupation of rubidium-87, helium-4 and photons. It builds its widgets on
// its page and owns their handlers.

#include "statistics/uQMSMQSModel.h"
#include "statistics/uQMSMQSPanels.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QObject>

class Chart;
class ChartSeries;
class TFrameSMQS;
class TRadioButton;
class TTrackBar;

namespace smqs {

/// "Bose-Einstein Distribution": the bosonic system, temperatures and chemical potentials.
class BoseEinsteinTab : public QObject {
    Q_OBJECT
public:
    explicit BoseEinsteinTab(TFrameSMQS& frame);
    /// Builds the sub-tab on `page` and connects its handlers.
    void build(QWidget* page);
    /// The set-up's group caption and system (helium-4, checked quietly).
    void setUp();

    QGroupBox *GroupBox14 = nullptr, *GroupBox15 = nullptr, *GroupBox18 = nullptr;
    TRadioButton *RadioButton15 = nullptr, *RadioButton16 = nullptr, *RadioButton17 = nullptr;
    QCheckBox* CheckBox2 = nullptr;
    QLabel *Label13 = nullptr, *Label15 = nullptr;
    QLineEdit *Edit19 = nullptr, *Edit20 = nullptr, *Edit21 = nullptr;
    QLineEdit *Edit23 = nullptr, *Edit24 = nullptr, *Edit25 = nullptr, *Edit26 = nullptr, *Edit27 = nullptr,
              *Edit28 = nullptr, *Edit29 = nullptr, *Edit30 = nullptr;
    QWidget *Rectangle5 = nullptr, *Rectangle6 = nullptr, *Rectangle7 = nullptr, *Rectangle8 = nullptr;
    TTrackBar* TrackBar10 = nullptr;
    Chart* Chart18 = nullptr;
    ChartSeries *FastLineSeries12 = nullptr, *FastLineSeries13 = nullptr, *FastLineSeries14 = nullptr,
                *FastLineSeries15 = nullptr;
    AdjustPanel Panel4;

public slots:
    void RadioButton15Click();
    void RadioButton16Click();
    void RadioButton17Click();
    void CheckBox2Change();
    void TrackBar10Tracking();
    // The kB panel.
    void TrackBar8Tracking();
    void Button9Click();
    void Button10Click();

private:
    void buildChart(QWidget* page);
    void connectHandlers();
    /// Runs a bosonic system's handler: 0 rubidium-87, 1 helium-4, 2 photons.
    void selectBosonicSystem(int system);
    void runCheckedBosonHandler();
    /// The Bose-Einstein curve of the shown system at T (photons: μ = 0).
    Curve boseCurve(double temperature, double mu) const;
    void writeBoseLegend();

    TFrameSMQS& m_frame;
    int m_system = 1; ///< the system whose handler ran last
};

} // namespace smqs
