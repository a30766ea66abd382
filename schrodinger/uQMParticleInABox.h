#pragma once
// The particle in a one-dimensional box: the particle's mass, the box length
// and the quantum number from presets or custom values; the wave function
// with its density, the cumulative probability and two energy-level
// diagrams (at L and at a multiple of L); floating panels for an interval's
// probability, the quantum number of an energy with a J⇔eV converter, the
// used constants and the photon jumps 1⇔2 and 1⇔20.

#include "common/PresetGroup.h"
#include "common/SimulationFrame.h"
#include "schrodinger/uQMSchrodingerPanels.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <array>
#include <memory>

class Chart;
class ChartSeries;
class TEdit;
class TRadioButton;

class TFrameParticleInABox : public SimulationFrame {
    Q_OBJECT
public:
    explicit TFrameParticleInABox(QWidget* owner);
    ~TFrameParticleInABox() override;

    // Bottom tool bar.
    QWidget* ToolBar4 = nullptr;
    QToolButton *SpeedButton3 = nullptr, *SpeedButton2 = nullptr, *SpeedButton10 = nullptr, *SpeedButton12 = nullptr,
                *SpeedButton9 = nullptr;

    // Left column: mass, length and quantum number.
    QWidget* Panel4 = nullptr;
    qmpanels::MassGroup mass;
    QGroupBox *GroupBox4 = nullptr, *GroupBox7 = nullptr;
    TRadioButton *RadioButton9 = nullptr, *RadioButton8 = nullptr, *RadioButton10 = nullptr, *RadioButton14 = nullptr,
                 *RadioButton13 = nullptr, *RadioButton11 = nullptr, *RadioButton12 = nullptr;
    TRadioButton *RadioButton15 = nullptr, *RadioButton17 = nullptr, *RadioButton16 = nullptr, *RadioButton26 = nullptr,
                 *RadioButton27 = nullptr, *RadioButton18 = nullptr, *RadioButton19 = nullptr, *RadioButton20 = nullptr,
                 *RadioButton28 = nullptr, *RadioButton21 = nullptr, *RadioButton22 = nullptr;
    TEdit *Edit16 = nullptr, *Edit18 = nullptr;
    QPushButton *Button4 = nullptr, *Button6 = nullptr;
    QLabel *Label35 = nullptr, *Label2 = nullptr;
    QLineEdit *Edit44 = nullptr, *Edit22 = nullptr;

    // Charts.
    QWidget *Panel5 = nullptr, *Panel7 = nullptr, *Panel8 = nullptr, *Panel9 = nullptr;
    Chart *Chart1 = nullptr, *Chart2 = nullptr, *Chart3 = nullptr, *Chart4 = nullptr;
    ChartSeries *Series1 = nullptr, *Series2 = nullptr, *Series3 = nullptr;
    std::array<ChartSeries*, 9> Chart3Levels{}; ///< Series4 … Series12
    std::array<ChartSeries*, 9> Chart4Levels{}; ///< LineSeries1 … LineSeries9
    QLabel *Label13 = nullptr, *Label3 = nullptr;
    QLineEdit *Edit17 = nullptr, *Edit26 = nullptr;
    TEdit* Edit1 = nullptr;
    QPushButton* Button10 = nullptr;

    // Floating panels.
    QWidget *Panel2 = nullptr, *Panel1 = nullptr, *Panel6 = nullptr, *Panel3 = nullptr;
    qmpanels::IntervalFields interval;
    qmpanels::EnergyCalculator calculator;
    qmpanels::Converter converter;
    QLabel *Label18 = nullptr, *Label19 = nullptr, *Label21 = nullptr;
    QLineEdit *Edit39 = nullptr, *Edit32 = nullptr, *Edit34 = nullptr, *Edit37 = nullptr;
    QLineEdit *Edit38 = nullptr, *Edit36 = nullptr, *Edit35 = nullptr, *Edit40 = nullptr;

    void UpdateWaveFunction();
    void UpdateEnergyLevels();
    void UpdateCumulativeProbability();

public slots:
    void Button9Click();
    void Button3Click();
    void Button7Click();
    void Button8Click();
    void Button4Click();
    void Button5Click();
    void Button6Click();
    void Button10Click();
    void SpeedButton3Click();
    void SpeedButton2Click();
    void SpeedButton10Click();
    void SpeedButton12Click();
    void SpeedButton9Click();
    void Chart1AfterDraw();

protected:
    void FrameResized() override;

private:
    void buildToolBar();
    void buildSettings();
    void buildCharts();
    void buildPanels();
    /// Puts the length-factor field and its "Ok" on Chart4's title line.
    void placeFactorField();
    void InitializeFrame();
    /// Captions with symbols and the used-constants table.
    void writeCaptions();
    /// The custom values, the calculator's energy and the converter's texts.
    void showInputDefaults();
    void updateAll();
    void levelDiagram(Chart* chart, const std::array<ChartSeries*, 9>& levels, double groundStateEV, double length,
                      double axisGroundStateEV);

    std::unique_ptr<PresetGroup> m_massGroup, m_lengthGroup, m_quantumGroup;
};
