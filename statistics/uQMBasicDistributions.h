#pragma once
// The basic-distributions screen: five tabs (uniform, Poisson, exponential,
// normal, central-limit experiment), each with a column of settings on the
// left and a histogram of the generated data against theory on the right.

#include "common/BackgroundRun.h"
#include "common/SimulationFrame.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <functional>

class QProgressBar;
class Chart;
class ChartSeries;
class TEdit;
class TRadioButton;

class TFrameBasisDistributions : public SimulationFrame {
    Q_OBJECT
public:
    explicit TFrameBasisDistributions(QWidget* owner);

    QWidget* ToolBar4 = nullptr;
    /// Progress of a central-limit run that goes on behind the screen;
    /// hidden while none does.
    QProgressBar* RunProgress = nullptr;
    QTabWidget* TabControl1 = nullptr;
    QWidget *TabItem1 = nullptr, *TabItem4 = nullptr, *TabItem2 = nullptr, *TabItem3 = nullptr, *TabItem9 = nullptr;

    // Uniform.
    QGroupBox *GroupBox1 = nullptr, *PlottypeUniform = nullptr;
    QWidget* DiscreetContinu = nullptr;
    TRadioButton *RadioButton5 = nullptr, *RadioButton6 = nullptr;
    TEdit *Edit1 = nullptr, *Edit2 = nullptr, *Edit3 = nullptr, *Edit12 = nullptr;
    QLineEdit *Edit13 = nullptr, *Edit24 = nullptr, *Edit60 = nullptr;
    TRadioButton *RadioButton1 = nullptr, *RadioButton2 = nullptr, *RadioButton3 = nullptr, *RadioButton4 = nullptr;
    QCheckBox* CheckBox2 = nullptr;
    QPushButton* Button1 = nullptr;
    Chart* Chart1 = nullptr;
    ChartSeries *Series1 = nullptr, *Series2 = nullptr;

    // Poisson.
    QGroupBox *GroupBox2 = nullptr, *PlottypePoisson = nullptr;
    QLabel* Label3 = nullptr;
    TEdit *Edit5 = nullptr, *Edit4 = nullptr;
    QLineEdit* Edit16 = nullptr;
    TRadioButton *RadioButton7 = nullptr, *RadioButton8 = nullptr, *RadioButton9 = nullptr, *RadioButton10 = nullptr;
    QCheckBox* CheckBox3 = nullptr;
    QPushButton* Button4 = nullptr;
    Chart* Chart2 = nullptr;
    ChartSeries *Series3 = nullptr, *Series4 = nullptr;

    // Exponential.
    QGroupBox *GroupBox3 = nullptr, *PlottypeExponentieel = nullptr;
    QLabel *Label4 = nullptr, *Label5 = nullptr;
    TEdit *Edit7 = nullptr, *Edit6 = nullptr, *Edit9 = nullptr;
    QLineEdit *Edit8 = nullptr, *Edit11 = nullptr, *Edit10 = nullptr;
    TRadioButton *RadioButton11 = nullptr, *RadioButton12 = nullptr, *RadioButton13 = nullptr, *RadioButton14 = nullptr;
    QCheckBox* CheckBox1 = nullptr;
    QPushButton* Button6 = nullptr;
    Chart* Chart3 = nullptr;
    ChartSeries *Series5 = nullptr, *Series6 = nullptr;

    // Normal.
    QGroupBox *GroupBox4 = nullptr, *PlottypeNormaal = nullptr;
    QLabel *Label14 = nullptr, *Label15 = nullptr;
    TEdit *Edit14 = nullptr, *Edit15 = nullptr, *Edit17 = nullptr, *Edit18 = nullptr;
    QLineEdit* Edit20 = nullptr;
    TRadioButton *RadioButton15 = nullptr, *RadioButton16 = nullptr, *RadioButton17 = nullptr, *RadioButton18 = nullptr;
    QCheckBox* CheckBox4 = nullptr;
    QPushButton* Button5 = nullptr;
    Chart* Chart5 = nullptr;
    ChartSeries *Series7 = nullptr, *Series8 = nullptr;

    // Central-limit experiment.
    QGroupBox *GroupBox5 = nullptr, *TegebrVerd = nullptr;
    TEdit *Edit25 = nullptr, *Edit22 = nullptr, *Edit23 = nullptr, *Edit27 = nullptr, *Edit21 = nullptr,
          *Edit91 = nullptr;
    QCheckBox* CheckBox5 = nullptr;
    TRadioButton *RadioButton22 = nullptr, *RadioButton23 = nullptr, *RadioButton24 = nullptr;
    QLineEdit *Edit59 = nullptr, *Edit88 = nullptr, *Edit87 = nullptr, *Edit92 = nullptr, *Edit90 = nullptr,
              *Edit89 = nullptr;
    QLineEdit *Edit62 = nullptr, *Edit61 = nullptr, *Edit64 = nullptr, *Edit86 = nullptr, *Edit63 = nullptr,
              *Edit26 = nullptr;
    QLabel *Label22 = nullptr, *Label108 = nullptr, *Label109 = nullptr, *Label72 = nullptr, *Label71 = nullptr,
           *Label74 = nullptr, *Label103 = nullptr, *Label73 = nullptr, *Label27 = nullptr;
    QPushButton* Button7 = nullptr;
    Chart* Chart4 = nullptr;
    ChartSeries *Series9 = nullptr, *Series10 = nullptr;

public slots:
    void Button1Click(); ///< uniform sampler
    void Button4Click(); ///< Poisson sampler
    void Button6Click(); ///< exponential sampler
    void Button5Click(); ///< normal sampler
    void Button7Click(); ///< central-limit experiment
    void Edit7Change();  ///< exponential rate → mean

    void PlotUniform();
    void PlotPoisson();
    void PlotExponential();
    void PlotNormal();
    void PlotCentralLimit();

    void RadioButton1Change();
    void RadioButton7Change();
    void RadioButton11Change();
    void RadioButton15Change();
    void RadioButton5Change();
    void RadioButton22Click();
    void CheckBox1Change();
    void CheckBox2Change();
    void CheckBox3Change();
    void CheckBox4Change();
    void CheckBox5Change();
    void TabItem1Click();
    void TabItem4Click();
    void TabItem2Click();
    void TabItem3Click();
    void TabItem9Click();

protected:
    void FrameResized() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildComponents();
    /// Narrows the blank runs of label texts that do not fit their label.
    void fitLabelTexts();
    struct DistributionTab;
    void buildDistributionTab(const DistributionTab& tab,
                              const std::function<int(QGroupBox* parameters)>& fillParameters);
    void buildUniformTab();
    void buildPoissonTab();
    void buildExponentialTab();
    void buildNormalTab();
    void buildCentralLimitTab();
    Chart* buildChart(QWidget* page, const char* name, int height, ChartSeries*& bars, ChartSeries*& theory);
    void InitializeFrame();
    /// The central-limit tab's defaults and label texts.
    void setUpCentralLimitTab();
    void colourTabs(QWidget* clicked);
    void onTabBarClicked(int index);
    void showCentralLimitRun();
    /// Lays out a tab's page for its size: the chart takes the room the
    /// window gives, the run button stands at the foot of the settings column.
    void layOutPage(QWidget* page);

    BackgroundRun m_centralLimitRun;
};
