#pragma once
// The quantum harmonic oscillator: the particle's mass, the angular
// frequency and the quantum number from presets or custom values; ψₙ and
// |ψₙ|² on two charts; the frequency, energy quantum, force constant,
// amplitudes and energies as read-outs; floating panels for an interval's
// probability, the quantum number of an energy with a J⇔eV converter and
// the used constants.

#include "common/PresetGroup.h"
#include "common/SimulationFrame.h"
#include "schrodinger/uQMSchrodingerPanels.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <memory>

class Chart;
class ChartSeries;
class TEdit;
class TRadioButton;

class TFrameHarmonicOscillator : public SimulationFrame {
    Q_OBJECT
public:
    explicit TFrameHarmonicOscillator(QWidget* owner);
    ~TFrameHarmonicOscillator() override;

    // Bottom tool bar.
    QWidget* ToolBar4 = nullptr;
    QToolButton *SpeedButton10 = nullptr, *SpeedButton12 = nullptr, *SpeedButton9 = nullptr;

    // Left column: mass, angular frequency and quantum number.
    QWidget* Panel4 = nullptr;
    qmpanels::MassGroup mass;
    QGroupBox *GroupBox4 = nullptr, *GroupBox7 = nullptr;
    TRadioButton *RadioButton9 = nullptr, *RadioButton8 = nullptr, *RadioButton10 = nullptr, *RadioButton11 = nullptr,
                 *RadioButton12 = nullptr;
    TRadioButton *RadioButton15 = nullptr, *RadioButton17 = nullptr, *RadioButton16 = nullptr, *RadioButton26 = nullptr,
                 *RadioButton27 = nullptr, *RadioButton7 = nullptr, *RadioButton18 = nullptr, *RadioButton19 = nullptr,
                 *RadioButton1 = nullptr, *RadioButton22 = nullptr;
    TEdit *Edit16 = nullptr, *Edit18 = nullptr;
    QPushButton *Button4 = nullptr, *Button6 = nullptr;

    // Charts.
    QWidget *Panel5 = nullptr, *Panel7 = nullptr;
    Chart *Chart1 = nullptr, *Chart3 = nullptr;
    ChartSeries *Series1 = nullptr, *Series4 = nullptr;

    // Right: calculated values and energies.
    QWidget* Panel3 = nullptr;
    QLabel *Label5 = nullptr, *Label12 = nullptr, *Label20 = nullptr;
    QLineEdit *Edit1 = nullptr, *Edit15 = nullptr, *Edit32 = nullptr, *Edit17 = nullptr, *Edit30 = nullptr,
              *Edit26 = nullptr;
    QGroupBox* GroupBox8 = nullptr;
    QLabel *Label3 = nullptr, *Label19 = nullptr, *Label34 = nullptr, *Label21 = nullptr, *Label10 = nullptr;
    QLineEdit *Edit48 = nullptr, *Edit3 = nullptr, *Edit13 = nullptr, *Edit2 = nullptr, *Edit8 = nullptr,
              *Edit7 = nullptr;
    TEdit* Edit5 = nullptr;
    QPushButton* Button10 = nullptr;

    // Floating panels.
    QWidget *Panel2 = nullptr, *Panel1 = nullptr, *Panel6 = nullptr;
    QLabel* Label4 = nullptr;
    qmpanels::IntervalFields interval;
    qmpanels::EnergyCalculator calculator;
    qmpanels::Converter converter;

    void UpdateOscillatorWaveFunction();
    void UpdateOscillatorEnergies();

public slots:
    void Button9Click();
    void Button3Click();
    void Button10Click();
    void Button7Click();
    void Button8Click();
    void Button4Click();
    void Button5Click();
    void Button6Click();
    void SpeedButton10Click();
    void SpeedButton12Click();
    void SpeedButton9Click();

protected:
    void FrameResized() override;

private:
    void buildToolBar();
    void buildSettings();
    void buildCharts();
    void buildReadOuts();
    void buildPanels();
    void InitializeFrame();
    void updateAll();

    std::unique_ptr<PresetGroup> m_massGroup, m_omegaGroup, m_quantumGroup;
};
