#pragma once
// The blackbody-radiation screen: Planck curves over six temperature ranges
// (one chart each, with the locus of the maxima, the chosen temperature's
// curve, a λmax drop line, a zoom track bar and the spectrum-band strip),
// the Wien and Stefan-Boltzmann read-outs, a wavelength/frequency converter
// and the used constants. It writes the chosen range into the shell's title.

#include "common/SimulationFrame.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <array>
#include <memory>

class Chart;
class ChartSeries;
class TEdit;
class TTrackBar;
namespace spectrum {
class BandStrip;
}

class TFrameBlackbodyradiation : public SimulationFrame {
    Q_OBJECT
public:
    explicit TFrameBlackbodyradiation(QWidget* owner);
    ~TFrameBlackbodyradiation() override;

    // Left settings panel.
    QWidget* Panel11 = nullptr;
    QLabel* Label100 = nullptr;
    QListWidget* ListBox2 = nullptr; ///< range drop-down
    QLabel *KopListbox2 = nullptr, *ListBoxItem16 = nullptr;
    QLabel *ListBoxItem17 = nullptr, *ListBoxItem18 = nullptr, *ListBoxItem19 = nullptr, *ListBoxItem20 = nullptr,
           *ListBoxItem21 = nullptr, *ListBoxItem22 = nullptr;

    QGroupBox* GroupBox1 = nullptr; ///< temperature and radius
    QLabel *Label1 = nullptr, *Label4 = nullptr, *Label13 = nullptr, *Label5 = nullptr, *Label6 = nullptr,
           *Label7 = nullptr, *Label16 = nullptr, *Label23 = nullptr, *Label19 = nullptr, *Label24 = nullptr;
    TEdit *Edit8 = nullptr, *Edit1 = nullptr;
    QPushButton *Button1 = nullptr, *Button4 = nullptr, *Button5 = nullptr;
    QLineEdit *Edit11 = nullptr, *Edit5 = nullptr, *Edit12 = nullptr, *Edit15 = nullptr, *Edit6 = nullptr,
              *Edit10 = nullptr, *Edit7 = nullptr, *Edit2 = nullptr;

    QGroupBox* GroupBox3 = nullptr; ///< converter
    QLabel *Label29 = nullptr, *Label30 = nullptr, *Label15 = nullptr, *Label25 = nullptr;
    TEdit *Edit3 = nullptr, *Edit9 = nullptr;
    QPushButton *Button7 = nullptr, *Button2 = nullptr;
    QLineEdit *Edit4 = nullptr, *Edit13 = nullptr;

    QWidget* Panel2 = nullptr; ///< used constants
    QLabel *Label26 = nullptr, *Label27 = nullptr, *Label28 = nullptr, *Label31 = nullptr, *Label32 = nullptr,
           *Label33 = nullptr, *Label34 = nullptr;
    QLineEdit *Edit14 = nullptr, *Edit24 = nullptr, *Edit28 = nullptr, *Edit29 = nullptr, *Edit32 = nullptr,
              *Edit33 = nullptr;

    // Chart panel: six range charts, one shown at a time.
    QWidget* Panel3 = nullptr;
    Chart *Chart1 = nullptr, *Chart2 = nullptr, *Chart3 = nullptr, *Chart4 = nullptr, *Chart5 = nullptr,
          *Chart6 = nullptr;
    // Per chart: two fixed curves, the chosen curve, the λmax marker, the Wien locus.
    ChartSeries *LineSeries1 = nullptr, *LineSeries2 = nullptr, *LineSeries3 = nullptr, *LineSeries4 = nullptr,
                *Wienchart1 = nullptr;
    ChartSeries *LineSeries5 = nullptr, *LineSeries6 = nullptr, *LineSeries7 = nullptr, *LineSeries8 = nullptr,
                *LineSeries9 = nullptr;
    ChartSeries *LineSeries10 = nullptr, *LineSeries11 = nullptr, *LineSeries12 = nullptr, *LineSeries13 = nullptr,
                *LineSeries14 = nullptr;
    ChartSeries *LineSeries15 = nullptr, *LineSeries16 = nullptr, *LineSeries17 = nullptr, *LineSeries18 = nullptr,
                *LineSeries19 = nullptr;
    ChartSeries *LineSeries20 = nullptr, *LineSeries21 = nullptr, *LineSeries22 = nullptr, *LineSeries23 = nullptr,
                *LineSeries24 = nullptr;
    ChartSeries *LineSeries25 = nullptr, *LineSeries26 = nullptr, *LineSeries27 = nullptr, *LineSeries28 = nullptr,
                *LineSeries29 = nullptr;
    TTrackBar *TrackBar1 = nullptr, *TrackBar2 = nullptr, *TrackBar3 = nullptr, *TrackBar4 = nullptr,
              *TrackBar5 = nullptr, *TrackBar6 = nullptr;
    QPushButton *Button3 = nullptr, *Button6 = nullptr, *Button8 = nullptr, *Button9 = nullptr, *Button10 = nullptr,
                *Button11 = nullptr;

    // Bottom tool bar with the three laws.
    QWidget* ToolBar4 = nullptr;
    QLabel *Label20 = nullptr, *Label18 = nullptr, *Label21 = nullptr;

    /// The band strip drawn over range chart `chart` (1 … 6).
    spectrum::BandStrip* bandStrip(int chart) const;

public slots:
    void Button1Click(); ///< temperature Ok
    void Button4Click(); ///< radius Ok
    void Button5Click(); ///< radius default
    void Button7Click(); ///< wavelength to frequency
    void Button2Click(); ///< frequency to wavelength

    void KopListbox2Click();
    void ListBoxItem17Click();
    void ListBoxItem18Click();
    void ListBoxItem19Click();
    void ListBoxItem20Click();
    void ListBoxItem21Click();
    void ListBoxItem22Click();

    void TrackBar1Tracking();
    void TrackBar2Tracking();
    void TrackBar3Tracking();
    void TrackBar4Tracking();
    void TrackBar5Tracking();
    void TrackBar6Tracking();
    void Button3Click();
    void Button6Click();
    void Button8Click();
    void Button9Click();
    void Button10Click();
    void Button11Click();
    void Chart1AfterDraw();
    void Chart2AfterDraw();
    void Chart3AfterDraw();
    void Chart4AfterDraw();
    void Chart5AfterDraw();
    void Chart6AfterDraw();

protected:
    void FrameResized() override;

private:
    void buildSettingsPanel();
    /// The temperature and radius inputs with their read-outs.
    void buildTemperatureGroup();
    /// The wavelength-frequency converter.
    void buildConverterGroup();
    /// The used constants, at the foot of the panel.
    void buildUsedConstantsPanel();
    void buildRangeList();
    void buildCharts();
    void buildToolBar();
    void InitializeFrame();
    void setUpChart(int chart);
    /// The two fixed-temperature curves and the Wien locus of a chart, the
    /// first time it is chosen.
    void fillFixedCurves(int chart);

    /// Range choice of the list entry for chart `chart` (1 … 6).
    void chooseRange(int chart);
    void collapseRangeList();
    void onRangeListClicked(QListWidgetItem* item);
    /// Wien and Planck read-outs for T; λmax in nm with 4 decimals after the
    /// temperature Ok, 2 after a range choice.
    void showPeakReadouts(double temperature, bool afterTemperatureOk);
    void showRadiatedPower();
    void drawChosenCurve(int chart);
    /// Fits the charts into the chart panel and centres their track bars.
    void layoutCharts();
    void zoom(int chart);
    void resetZoom(int chart);
    /// The zoom's default button, below its track bar.
    void placeResetButton(int chart);
    void afterDraw(int chart);

    std::array<std::unique_ptr<spectrum::BandStrip>, 6> m_bands;
    std::array<bool, 6> m_curvesFilled{};
};
