#pragma once
// Two sub-tabs of the statistical-mechanics screen's quantum tab: Fermi-Dirac
// occupation and the three statistics compared. Each builds its widgets on
// its page; the Fermi-Dirac sub-tab owns their handlers.

#include "statistics/uQMSMQSPanels.h"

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

/// "Fermi-Dirac Distribution": material, temperatures and chemical potentials.
class FermiDiracTab : public QObject {
    Q_OBJECT
public:
    explicit FermiDiracTab(TFrameSMQS& frame);
    /// Builds the sub-tab on `page` and connects its handlers.
    void build(QWidget* page);
    /// The set-up's kB panel, chart title, axes and defaults.
    void setUp();

    QGroupBox *GroupBox52 = nullptr, *GroupBox10 = nullptr, *GroupBox13 = nullptr, *GroupBox12 = nullptr,
              *GroupBox11 = nullptr;
    TRadioButton *RadioButton9 = nullptr, *RadioButton6 = nullptr, *RadioButton7 = nullptr, *RadioButton10 = nullptr,
                 *RadioButton13 = nullptr, *RadioButton12 = nullptr, *RadioButton14 = nullptr;
    TRadioButton *RadioButton8 = nullptr, *RadioButton5 = nullptr, *RadioButton11 = nullptr;
    QLineEdit *Edit5 = nullptr, *Edit6 = nullptr, *Edit7 = nullptr, *Edit8 = nullptr;
    TTrackBar *TrackBar4 = nullptr, *TrackBar5 = nullptr, *TrackBar6 = nullptr;
    QLabel *Label7 = nullptr, *Label8 = nullptr, *Label9 = nullptr;
    QLineEdit *Edit9 = nullptr, *Edit10 = nullptr, *Edit11 = nullptr, *Edit12 = nullptr, *Edit13 = nullptr,
              *Edit14 = nullptr, *Edit15 = nullptr, *Edit16 = nullptr;
    QWidget *Rectangle1 = nullptr, *Rectangle2 = nullptr, *Rectangle3 = nullptr, *Rectangle4 = nullptr;
    Chart* Chart16 = nullptr;
    ChartSeries *FastLineSeries5 = nullptr, *FastLineSeries6 = nullptr, *FastLineSeries7 = nullptr,
                *FastLineSeries8 = nullptr;
    ChartSeries *SeriesMu2 = nullptr, *SeriesMu3 = nullptr, *SeriesMu4 = nullptr;
    AdjustPanel Panel3;

public slots:
    void RadioButton9Change();
    void RadioButton6Change();
    void RadioButton7Change();
    void RadioButton10Change();
    void RadioButton12Change();
    void RadioButton14Change();
    void RadioButton8Change();
    void RadioButton5Change();
    void RadioButton11Change();
    void TrackBar4Tracking();
    void TrackBar5Tracking();
    void TrackBar6Tracking();
    void Chart16ClickLegend();
    void Edit16Change();
    // The kB panel.
    void TrackBar7Tracking();
    void Button7Click();
    void Button8Click();

private:
    /// The metals, ultracold gases and the two custom ones.
    void buildMaterials();
    /// The Fermi temperature and velocity, and the four temperature rows.
    void buildTemperatures();
    void buildChart(QWidget* page);
    void connectHandlers();
    void SelectMetal();
    void SelectUltracoldGas();
    /// Re-runs the selection of the current material kind.
    void selectCurrentMaterialKind();
    void PlotFermiDiracCurves();
    void PlotFermiDiracSeries(ChartSeries* series, double t, double muOverEF);
    void writeFermiLegend();

    TFrameSMQS& m_frame;
};

/// "Quantum versus Classical Statistics": three fixed curves, no inputs.
class ComparisonTab {
public:
    /// Builds the sub-tab on `page`.
    void build(QWidget* page);
    /// The set-up's titles and legends.
    void setUp();
    void PlotQuantumVersusClassical();

    Chart* Chart17 = nullptr;
    ChartSeries *FastLineSeries9 = nullptr, *FastLineSeries10 = nullptr, *FastLineSeries11 = nullptr;
    QLabel* Image13 = nullptr;
};

} // namespace smqs
