#pragma once
// The slit interference and diffraction screen: slit width and distance,
// wavelengths and the slit count on the left; the intensity against the
// angle on the screen (envelope, interference term, total, a second
// wavelength and the chosen angle) with two zoom track bars; the read-outs
// at a chosen angle.

#include "common/SimulationFrame.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <memory>
#include <optional>

class Chart;
class ChartSeries;
class TEdit;
class TRadioButton;
class TTrackBar;
namespace slits {
struct Pattern;
}

class TFrameInterferenceAndDiffraction : public SimulationFrame {
    Q_OBJECT
public:
    explicit TFrameInterferenceAndDiffraction(QWidget* owner);
    ~TFrameInterferenceAndDiffraction() override;

    // Left settings panel.
    QWidget* Panel11 = nullptr;
    QLabel *Label100 = nullptr, *Label6 = nullptr, *Label5 = nullptr, *Label1 = nullptr, *Label4 = nullptr,
           *Label15 = nullptr, *Label29 = nullptr, *Label27 = nullptr, *Label30 = nullptr;
    TEdit *Edit2 = nullptr, *Edit1 = nullptr, *Edit3 = nullptr, *Edit4 = nullptr, *Edit14 = nullptr;
    QPushButton *Button1 = nullptr, *Button2 = nullptr;
    QLineEdit *Edit12 = nullptr, *Edit15 = nullptr, *Edit24 = nullptr;
    QGroupBox* GroupBox2 = nullptr;
    TRadioButton *RadioButton5 = nullptr, *RadioButton6 = nullptr, *RadioButton7 = nullptr, *RadioButton8 = nullptr,
                 *RadioButton9 = nullptr;
    TEdit* Edit13 = nullptr;

    // Chosen angle.
    QGroupBox* GroupBox3 = nullptr;
    QLabel *Label7 = nullptr, *Label13 = nullptr, *Label25 = nullptr, *Label28 = nullptr, *Label26 = nullptr,
           *Label16 = nullptr, *Label22 = nullptr, *Label23 = nullptr, *Label24 = nullptr;
    TEdit* Edit5 = nullptr;
    QPushButton* Button4 = nullptr;
    QLineEdit *Edit6 = nullptr, *Edit10 = nullptr, *Edit11 = nullptr, *Edit7 = nullptr, *Edit8 = nullptr,
              *Edit9 = nullptr;

    // Chart panel and bottom tool bar.
    QWidget* Panel2 = nullptr;
    Chart* Chart1 = nullptr;
    ChartSeries *Series3 = nullptr, *Series5 = nullptr, *Series2 = nullptr, *Series1 = nullptr, *Series4 = nullptr;
    TTrackBar *TrackBar1 = nullptr, *TrackBar2 = nullptr;
    QPushButton *Button8 = nullptr, *Button5 = nullptr;
    QWidget* ToolBar4 = nullptr;

public slots:
    void Button1Click();
    void Button2Click();
    void Button4Click();
    void RadioButton5Click();
    void RadioButton6Click();
    void RadioButton7Click();
    void RadioButton8Click();
    void RadioButton9Click();
    void Edit13Change();
    void TrackBar1Tracking();
    void TrackBar2Tracking();
    void Button8Click();
    void Button5Click();
    void Chart1AfterDraw();

protected:
    void FrameResized() override;

private:
    /// The inputs of a run, read and checked before anything changes.
    struct RunInputs;
    std::optional<RunInputs> readRunInputs();
    void storeRunInputs(const RunInputs& in);
    void showPatternTitle(const RunInputs& in);
    void drawPattern(bool oneSlit);

    void buildSettingsPanel();
    void buildAngleGroup();
    void buildChart();
    void InitializeFrame();
    /// Writes the default inputs; with one slit the distance edit shows "N.A.".
    void writeDefaults(bool oneSlit);
    void severalSlitsChosen(TRadioButton* button);
    /// Fills the chosen-angle read-outs and line for θ (degrees).
    void showChosenAngle(double thetaDeg);
    /// The slit count typed for "N=": an integer of at least 2, or no value.
    /// A text that fails is reported once, however often it is read.
    std::optional<int> checkedSlitCount();
    /// The title's font: its own size, or smaller where a line would not fit the chart.
    void fitTitleFont();

    std::unique_ptr<slits::Pattern> m_pattern;
    QString m_checkedSlitText; ///< the text of Edit13 the slit-count check last saw
    int m_titleFontSize = 0;   ///< pixels; 0 until the first fit
};
