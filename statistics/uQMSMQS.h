#pragma once
// The statistical-mechanics screen: classical statistical mechanics (the
// Boltzmann factor, an isothermal atmosphere and Maxwell-Boltzmann speeds,
// both sampled by the Metropolis algorithm) and quantum statistics
// (Fermi-Dirac and Bose-Einstein occupation, and the three statistics
// compared), with adjust panels for Boltzmann's constant and for g.

#include "common/BackgroundRun.h"
#include "common/SimulationFrame.h"
#include "statistics/uQMSMQSModel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

#include <functional>

class QProgressBar;
class Chart;
class ChartSeries;
class TEdit;
class TRadioButton;
class TSpinBox;
class TTabControl;
class TTrackBar;

class TFrameSMQS : public SimulationFrame {
    Q_OBJECT
public:
    explicit TFrameSMQS(QWidget* owner);

    /// One adjust panel: a caption, one or two value edits, a track bar, "D" and "Ok".
    struct AdjustPanel {
        QWidget* panel = nullptr;
        QLabel* caption = nullptr;
        QLabel *joulesLabel = nullptr, *electronVoltLabel = nullptr;
        QLineEdit *joules = nullptr, *electronVolt = nullptr;
        TTrackBar* trackBar = nullptr;
        QPushButton *defaultButton = nullptr, *okButton = nullptr;
    };

    // Tabs and tool bar.
    TTabControl *TabControl1 = nullptr, *TabControl3 = nullptr, *TabControl2 = nullptr;
    QWidget *TabItem15 = nullptr, *TabItem1 = nullptr;
    QWidget *TabItem19 = nullptr, *TabItem18 = nullptr, *TabItem22 = nullptr;
    QWidget *TabItem17 = nullptr, *TabItem16 = nullptr, *TabItem21 = nullptr;
    QWidget* ToolBar4 = nullptr;
    QLabel* Label6 = nullptr;
    QLineEdit* Edit4 = nullptr;
    QToolButton* SpeedButton9 = nullptr;
    /// Progress of the sampling runs that go on behind the screen; hidden
    /// while none does.
    QProgressBar* RunProgress = nullptr;

    /// "Theoretical Boltzmann Factor": the energy gaps, the temperature range and the curves.
    struct BoltzmannFactorTab {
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
    } boltzmann;

    /// "Isothermal Atmosphere (Metropolis)": gas, sampling inputs, distribution type, gravity panel.
    struct AtmosphereTab {
        QGroupBox *GroupBox46 = nullptr, *GroupBox47 = nullptr, *GroupBox48 = nullptr, *GroupBox2 = nullptr;
        TRadioButton *RadioButton67 = nullptr, *RadioButton68 = nullptr, *RadioButton69 = nullptr,
                     *RadioButton70 = nullptr;
        QLabel *Label256 = nullptr, *Label257 = nullptr, *Label258 = nullptr, *Label259 = nullptr, *Label260 = nullptr,
               *Label261 = nullptr, *Label262 = nullptr, *Label263 = nullptr;
        TEdit *Edit225 = nullptr, *Edit226 = nullptr, *Edit227 = nullptr, *Edit230 = nullptr, *Edit231 = nullptr;
        QLineEdit *Edit224 = nullptr, *Edit228 = nullptr, *Edit229 = nullptr;
        QPushButton *Button2 = nullptr, *Button33 = nullptr;
        TRadioButton *RadioButton71 = nullptr, *RadioButton72 = nullptr, *RadioButton73 = nullptr,
                     *RadioButton74 = nullptr;
        QCheckBox* CheckBox1 = nullptr;
        TRadioButton *RadioButton1 = nullptr, *RadioButton2 = nullptr, *RadioButton3 = nullptr, *RadioButton4 = nullptr;
        Chart* Chart15 = nullptr;
        ChartSeries *Series14 = nullptr, *Series15 = nullptr;
        AdjustPanel Panel1;
    } atmosphere;

    /// "Maxwell-Boltzmann Velocity Distribution (Metropolis)": the columns of gas A and gas B.
    struct SpeedsTab {
        QGroupBox *GroupBox3 = nullptr, *GroupBox50 = nullptr, *GroupBox51 = nullptr, *GroupBox40 = nullptr;
        TRadioButton *RadioButton77 = nullptr, *RadioButton78 = nullptr, *RadioButton79 = nullptr,
                     *RadioButton80 = nullptr;
        TRadioButton *RadioButton81 = nullptr, *RadioButton82 = nullptr, *RadioButton83 = nullptr,
                     *RadioButton84 = nullptr;
        TEdit *Edit185 = nullptr, *Edit187 = nullptr, *Edit189 = nullptr, *Edit190 = nullptr, *Edit197 = nullptr;
        TEdit *Edit198 = nullptr, *Edit199 = nullptr, *Edit200 = nullptr;
        TEdit *Edit201 = nullptr, *Edit202 = nullptr, *Edit211 = nullptr, *Edit212 = nullptr, *Edit209 = nullptr;
        TEdit *Edit208 = nullptr, *Edit207 = nullptr, *Edit206 = nullptr;
        QLineEdit *Edit194 = nullptr, *Edit195 = nullptr, *Edit193 = nullptr, *Edit192 = nullptr, *Edit191 = nullptr,
                  *Edit196 = nullptr;
        QLineEdit *Edit203 = nullptr, *Edit205 = nullptr, *Edit204 = nullptr, *Edit213 = nullptr, *Edit214 = nullptr,
                  *Edit210 = nullptr;
        TRadioButton *RadioButton61 = nullptr, *RadioButton62 = nullptr, *RadioButton66 = nullptr,
                     *RadioButton65 = nullptr;
        TRadioButton *RadioButton57 = nullptr, *RadioButton58 = nullptr, *RadioButton59 = nullptr,
                     *RadioButton60 = nullptr;
        QCheckBox* CheckBox18 = nullptr;
        QPushButton* Button21 = nullptr;
        Chart* Chart13 = nullptr;
        ChartSeries *BarSeries8 = nullptr, *FastLineSeries1 = nullptr, *BarSeries14 = nullptr, *Series13 = nullptr;
        AdjustPanel Panel2;
    } speeds;

    /// "Fermi-Dirac Distribution": material, temperatures and chemical potentials.
    struct FermiDiracTab {
        QGroupBox *GroupBox52 = nullptr, *GroupBox10 = nullptr, *GroupBox13 = nullptr, *GroupBox12 = nullptr,
                  *GroupBox11 = nullptr;
        TRadioButton *RadioButton9 = nullptr, *RadioButton6 = nullptr, *RadioButton7 = nullptr,
                     *RadioButton10 = nullptr, *RadioButton13 = nullptr, *RadioButton12 = nullptr,
                     *RadioButton14 = nullptr;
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
    } fermi;

    /// "Bose-Einstein Distribution": the bosonic system, temperatures and chemical potentials.
    struct BoseEinsteinTab {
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
    } bose;

    /// "Quantum versus Classical Statistics".
    struct ComparisonTab {
        Chart* Chart17 = nullptr;
        ChartSeries *FastLineSeries9 = nullptr, *FastLineSeries10 = nullptr, *FastLineSeries11 = nullptr;
        QLabel* Image13 = nullptr;
    } comparison;

    // The widgets' handlers, connected by member pointer; each keeps the name
    // of the widget and the event it answers.
    void SpeedButton9Click();
    void TabItem15Click();
    void TabItem1Click();
    void TabItem19Click();
    void TabItem18Click();
    void TabItem22Click();
    void TabItem17Click();
    void TabItem16Click();
    void TabItem21Click();

    // Adjust panels.
    void TrackBar3Tracking();
    void TrackBar2Tracking();
    void TrackBar7Tracking();
    void TrackBar8Tracking();
    void Button31Click();
    void Button3Click();
    void Button7Click();
    void Button9Click();
    void Button4Click();
    void Button5Click();
    void Button8Click();
    void Button10Click();
    void TrackBar1Tracking();
    void RadioButton1Click();
    void RadioButton2Click();
    void RadioButton3Click();
    void RadioButton4Click();
    void Button1Click();
    void Button6Click();

    // Validators of the classical tab, run as their edit loses the focus.
    void Edit185Exit();
    void Edit201Exit();
    void Edit187Exit();
    void Edit202Exit();
    void Edit189Exit();
    void Edit211Exit();
    void Edit190Exit();
    void Edit212Exit();
    void Edit197Exit();
    void Edit209Exit();
    void Edit225Exit();
    void Edit226Exit();
    void Edit227Exit();
    void Edit230Exit();
    void Edit231Exit();

    // Boltzmann factor.
    void Button25Click();
    void Edit218Exit();
    void Edit217Exit();

    // Atmosphere.
    void Button33Click();
    void Button2Click();
    void RadioButton67Change();
    void RadioButton71Change();
    void CheckBox1Click();

    // Maxwell-Boltzmann.
    void Button21Click();
    void RadioButton57Change();
    void RadioButton77Change();
    void RadioButton78Change();
    void RadioButton79Change();
    void RadioButton80Change();
    void RadioButton81Change();
    void RadioButton82Change();
    void RadioButton83Change();
    void RadioButton84Change();
    void CheckBox18Change();

    // Fermi-Dirac.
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

    // Bose-Einstein.
    void RadioButton15Click();
    void RadioButton16Click();
    void RadioButton17Click();
    void CheckBox2Change();
    void TrackBar10Tracking();

protected:
    void FrameResized() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildTabs();
    void buildBoltzmannFactorTab();
    void buildAtmosphereTab();
    void buildMaxwellBoltzmannTab();
    void buildFermiDiracTab();
    void buildBoseEinsteinTab();
    void buildComparisonTab();
    // Each sub-tab's chart (with its adjust panel) and the wiring of its handlers.
    void buildBoltzmannFactorChart(QWidget* page);
    void connectBoltzmannFactorTab();
    void buildAtmosphereChart(QWidget* page);
    /// The atmosphere's gas selection, at the top of its parameter group.
    void buildAtmosphereGasChoice();
    /// The atmosphere's rows of inputs and read-outs; returns the height
    /// under the last row.
    int buildAtmosphereRows();
    /// The distribution type and the regenerate button, from height y.
    void buildAtmosphereDistributionType(int y);
    /// The gravity panel with its presets, under the distribution type
    /// (which ends at height y + 100 of the parameter group).
    void buildGravityPanel(int y);
    void connectAtmosphereTab();
    void buildSpeedsChart(QWidget* page);
    /// The two gases' radio groups of the speeds' sub-tab.
    void buildSpeedsGasChoice();
    /// The speeds' rows of inputs and read-outs for gases A and B; returns
    /// the height under the last row.
    int buildSpeedsGasRows();
    /// The speeds' initial velocities, step control, distribution type and
    /// run button, from height y of the gas columns.
    void buildSpeedsVelocitiesAndSteps(int y);
    void connectSpeedsTab();
    /// The Fermi-Dirac materials: metals, ultracold gases and the two custom ones.
    void buildFermiMaterials();
    /// The Fermi temperature and velocity, and the four temperature rows.
    void buildFermiTemperatures();
    void buildFermiDiracChart(QWidget* page);
    void connectFermiDiracTab();
    void buildBoseEinsteinChart(QWidget* page);
    void connectBoseEinsteinTab();
    AdjustPanel buildAdjustPanel(QWidget* parent, const char* name, const QString& caption, const char* trackBarName,
                                 double minimum, double maximum, double start, const char* joulesName,
                                 const char* joulesLabelName, const char* electronVoltName,
                                 const char* electronVoltLabelName, const char* defaultName, const char* okName);
    void InitializeFrame();
    // The set-up's steps: texts, defaults and chart styles of each part.
    void setUpBoltzmannFactor();
    void setUpToolBar();
    void setUpAtmosphere();
    void setUpSpeeds();
    void setUpFermiDirac();
    void setUpBoseEinstein();
    void setUpComparison();
    /// A chart of this screen: bold dark olive green title of size 14, legend with check boxes.
    static Chart* makeChart(QWidget* parent, const char* name, const QRect& geometry);

    // Adjust-panel mechanism.
    void trackBoltzmannConstant(AdjustPanel& panel);
    void resetBoltzmannPanel(AdjustPanel& panel);
    void applyBoltzmannPanel(AdjustPanel& panel);
    void setGravityPreset(double g);
    void restoreDefaultConstant();
    void runFourDefaultHandlers();

    // Sub-tab computations.
    void PlotAtmosphere();
    void PlotSpeedDistributions();
    void SelectMetal();
    void SelectUltracoldGas();
    void PlotFermiDiracCurves();
    void PlotFermiDiracSeries(ChartSeries* series, double t, double muOverEF);
    void writeFermiLegend();
    /// Runs a bosonic system's handler: 0 rubidium-87, 1 helium-4, 2 photons.
    void selectBosonicSystem(int system);
    void runCheckedBosonHandler();
    /// The Bose-Einstein curve of the shown system at T (photons: μ = 0).
    smqs::Curve boseCurve(double temperature, double mu) const;
    /// Re-runs the Fermi-Dirac selection of the current material kind.
    void selectCurrentMaterialKind();
    void writeBoseLegend();
    void PlotQuantumVersusClassical();

    /// A validator's failure: the message once, then the edit's reset text.
    void refuse(QLineEdit* edit, const QString& message, const QString& resetText);
    void validateMass(QLineEdit* edit);
    void validateTemperature(QLineEdit* edit, const QString& lowMessage, const QString& lowReset);
    void validateIterations(QLineEdit* edit);
    void validateBins(QLineEdit* edit);
    void validateStep(QLineEdit* edit, QLineEdit* mostProbable);
    void writeJoules(QLineEdit* electronVolt, QLineEdit* joules);

    /// Samples `chains` on `run` and hands the finished run to `show`, with
    /// progress in the tool bar. A run still going on `run` is dropped first;
    /// a dropped run shows nothing.
    void runSampling(BackgroundRun& run, smqs::ChainsInput chains, std::function<void(smqs::ChainsRun&)> show);
    /// Lays out a sub-tab's page for its size: its chart takes the room the
    /// window gives, and a column with a run button reaches the page's foot,
    /// the button at its foot.
    void layOutPage(QWidget* page);
    void showRunProgress();
    void showAtmosphereRun(smqs::AtmosphereRun run);

    int m_boseSystem = 1; ///< the system whose handler ran last
    /// The last runs' histograms, redrawn in another distribution form
    /// without sampling again; they go with the screen.
    smqs::AtmosphereRun m_atmosphere;
    smqs::GasRun m_gasA, m_gasB;
    BackgroundRun m_atmosphereRun{this};
    BackgroundRun m_gasRun{this};
};
