#pragma once
// The photoelectric-effect screen: photon quantities for a chosen frequency,
// the largest kinetic energy of the emitted electrons for three materials,
// their lines on a chart with the spectrum-band strip, and a wavelength /
// frequency converter.

#include "common/SimulationFrame.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <memory>

class Chart;
class ChartSeries;
class TEdit;
namespace spectrum {
class BandStrip;
}

class TFramePhotoElectricEffect : public SimulationFrame {
    Q_OBJECT
public:
    explicit TFramePhotoElectricEffect(QWidget* owner);
    ~TFramePhotoElectricEffect() override;

    // Left settings panel.
    QWidget* Panel11 = nullptr;
    QLabel* Label100 = nullptr;
    QGroupBox* GroupBox2 = nullptr;
    QLabel *Label37 = nullptr, *Label34 = nullptr, *Label32 = nullptr;
    TEdit* Edit42 = nullptr;
    QPushButton *Button5 = nullptr, *Button4 = nullptr;
    QLineEdit *Edit28 = nullptr, *Edit15 = nullptr;
    QGroupBox* GroupBox3 = nullptr;
    QLabel *Label33 = nullptr, *Label1 = nullptr, *Label4 = nullptr, *Label5 = nullptr;
    TEdit* Edit1 = nullptr;
    QPushButton *Button2 = nullptr, *Button3 = nullptr;
    QLineEdit *Edit2 = nullptr, *Edit3 = nullptr, *Edit10 = nullptr;
    QGroupBox *GroupBox1 = nullptr, *GroupBox4 = nullptr, *GroupBox5 = nullptr, *GroupBox7 = nullptr;
    QLabel *Label23 = nullptr, *Label27 = nullptr, *Label10 = nullptr, *Label9 = nullptr, *Label12 = nullptr,
           *Label11 = nullptr;
    QLineEdit *Edit11 = nullptr, *Edit13 = nullptr, *Edit7 = nullptr, *Edit6 = nullptr, *Edit9 = nullptr,
              *Edit8 = nullptr;
    QGroupBox* GroupBox6 = nullptr;
    QLabel *Label42 = nullptr, *Label45 = nullptr, *Label51 = nullptr, *Label52 = nullptr;
    TEdit *Edit45 = nullptr, *Edit47 = nullptr;
    QPushButton *Button7 = nullptr, *Button1 = nullptr;
    QLineEdit *Edit46 = nullptr, *Edit48 = nullptr;
    QWidget* Panel2 = nullptr; ///< used constants
    QLabel *Label26 = nullptr, *Label7 = nullptr, *Label13 = nullptr, *Label15 = nullptr;
    QLineEdit *Edit4 = nullptr, *Edit24 = nullptr, *Edit5 = nullptr;

    // Chart panel and bottom tool bar.
    QWidget* Panel1 = nullptr;
    Chart* Chart2 = nullptr;
    ChartSeries *Series1 = nullptr, *Series2 = nullptr, *Series3 = nullptr, *Series4 = nullptr;
    QWidget* ToolBar4 = nullptr;
    QLabel* Label2 = nullptr;

public slots:
    void Button2Click();
    void Button3Click();
    void Button5Click();
    void Button4Click();
    void Button7Click();
    void Button1Click();
    void Chart2AfterDraw();

protected:
    void FrameResized() override;

private:
    void buildSettingsPanel();
    /// The chosen material's work function and cut-off frequency.
    void buildWorkFunctionGroup();
    /// The incident radiation's frequency and its photons' energy.
    void buildFrequencyGroup();
    /// Kf-max and Vstop for the three materials.
    void buildResultsGroup();
    /// The wavelength-frequency converter.
    void buildConverterGroup();
    void buildUsedConstantsPanel();
    void buildChart();
    void InitializeFrame();
    /// Group titles and the captions with symbols.
    void writeCaptions();
    void styleFrequencyChart();
    void photonQuantities(bool withMaterials);
    void materialRows();
    /// Cut-off frequency and wavelength of material Xx.
    void showCutOff();
    void workFunctionQuantities();
    void chosenFrequencyLine();
    void materialLine(ChartSeries* series, double workFunction);

    std::unique_ptr<spectrum::BandStrip> m_bands;
};
