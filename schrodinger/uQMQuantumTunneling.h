#pragma once
// Tunnelling through a rectangular barrier: an electron, proton, neutron,
// alpha particle or an object of a typed mass meets a barrier of height U₀
// and width L with energy E (three coupled track bars). The screen shows k,
// β, λ, v, the transmission T, the amplitudes B, C, D, F for a typed
// incident amplitude A, the wave function in the three regions and the
// probability density relative to the incident one.

#include "common/SimulationFrame.h"
#include "schrodinger/uQMQuantumTunnelingModel.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

class Chart;
class ChartSeries;
class TEdit;
class TRadioButton;
class TTrackBar;

class TFrameQuantumTunneling : public SimulationFrame {
    Q_OBJECT
public:
    explicit TFrameQuantumTunneling(QWidget* owner);
    ~TFrameQuantumTunneling() override;

    // Left panel: the object, the three bars, T and the default button.
    QWidget* Panel4 = nullptr;
    QGroupBox* GroupBox3 = nullptr;
    TRadioButton *RadioButton2 = nullptr, *RadioButton3 = nullptr, *RadioButton4 = nullptr, *RadioButton5 = nullptr,
                 *RadioButton6 = nullptr;
    TEdit* Edit4 = nullptr;
    QPushButton* Button5 = nullptr;
    QGroupBox *GroupBox1 = nullptr, *GroupBox2 = nullptr, *GroupBox4 = nullptr;
    TTrackBar *TrackBar3 = nullptr, *TrackBar1 = nullptr, *TrackBar2 = nullptr;
    QLineEdit *Edit6 = nullptr, *Edit9 = nullptr, *Edit10 = nullptr;
    QGroupBox* GroupBox5 = nullptr;
    QLineEdit *Edit36 = nullptr, *Edit37 = nullptr;
    QToolButton* SpeedButton16 = nullptr;

    // The two charts.
    QWidget* Panel5 = nullptr;
    Chart* Chart1 = nullptr;
    ChartSeries *Series1 = nullptr, *Series2 = nullptr, *Series3 = nullptr, *Series4 = nullptr, *Series5 = nullptr,
                *Series6 = nullptr, *Series7 = nullptr, *Series8 = nullptr, *Series10 = nullptr, *Series11 = nullptr,
                *Series12 = nullptr, *Series13 = nullptr;
    QWidget* Panel7 = nullptr;
    Chart* Chart3 = nullptr;
    ChartSeries *Series14 = nullptr, *Series15 = nullptr, *Series16 = nullptr, *Series17 = nullptr, *Series18 = nullptr,
                *Series19 = nullptr, *Series20 = nullptr;
    QLabel *Label3 = nullptr, *Label4 = nullptr;

    // Calculated values.
    QWidget* Panel3 = nullptr;
    QLabel *Label5 = nullptr, *Label12 = nullptr, *Label2 = nullptr, *Label20 = nullptr, *Label13 = nullptr;
    QLineEdit *Edit1 = nullptr, *Edit15 = nullptr, *Edit32 = nullptr, *Edit17 = nullptr;

    // Wave function coefficients.
    QGroupBox* GroupBox6 = nullptr;
    TEdit *Edit12 = nullptr, *Edit11 = nullptr;
    QPushButton* Button1 = nullptr;
    QLineEdit *Edit22 = nullptr, *Edit18 = nullptr, *Edit14 = nullptr, *Edit16 = nullptr, *Edit20 = nullptr,
              *Edit28 = nullptr, *Edit31 = nullptr, *Edit34 = nullptr, *Edit21 = nullptr, *Edit19 = nullptr,
              *Edit13 = nullptr, *Edit8 = nullptr;

    // Bottom tool bar and the used constants.
    QWidget* ToolBar4 = nullptr;
    QToolButton* SpeedButton9 = nullptr;
    QWidget* Panel6 = nullptr;
    QLabel *Label44 = nullptr, *Label41 = nullptr;
    QLineEdit *Edit33 = nullptr, *Edit49 = nullptr, *Edit54 = nullptr, *Edit41 = nullptr, *Edit55 = nullptr,
              *Edit42 = nullptr, *Edit56 = nullptr, *Edit51 = nullptr, *Edit50 = nullptr, *Edit52 = nullptr,
              *Edit53 = nullptr;

    /// Reads E, U₀ and L from the bars and A from its edits, writes every
    /// read-out and redraws both charts. Inside a handler the computation
    /// runs once, when the handler's outermost action ends.
    void CalculateTunneling();
    /// Rebuilds both charts from the last computation.
    void PlotTunnelingWaveFunctions();

    /// Number of full computations run so far (for tests and benchmarks).
    int calculationCount() const { return m_calculations; }

public slots:
    void RadioButton2Click();
    void RadioButton3Click();
    void RadioButton4Click();
    void RadioButton5Click();
    void RadioButton6Click();
    void Button5Click();
    void Button1Click();
    void SpeedButton16Click();
    void TrackBar1Tracking();
    void TrackBar2Tracking();
    void TrackBar3Tracking();
    void SpeedButton9Click();

protected:
    void FrameResized() override;

private:
    enum class Object { Electron, Proton, Neutron, Alpha, Custom };

    void buildSettings();
    void buildCharts();
    void buildReadouts();
    void buildConstants();
    void InitializeFrame();
    void styleCharts();
    void applyPreset(Object object, bool defaults);
    Object selectedObject() const;
    void objectClick(TRadioButton* button, Object object);
    /// Runs `body` as one user action: every computation it asks for is
    /// done once, at the end.
    template <typename Body> void asOneAction(Body body);
    void calculate();
    void plotCurves(const tunneling::WaveFunctionCurves& curves, double width, double lengthUnit,
                    const QString& axisTitle);

    int m_actionDepth = 0;
    bool m_calculationPending = false;
    int m_calculations = 0;
    tunneling::WaveFunctionCurves m_curves;
};
