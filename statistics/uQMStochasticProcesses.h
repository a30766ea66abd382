#pragma once
// Random walks in one, two and three dimensions: single walks painted on
// plot grids (1-D, 2-D) or built as a rotatable 3-D scene of spheres and
// step boxes, with their listings and theory boxes; and ensembles of many
// walks with their statistics, histograms and end-point scatters.
//
// Sources: this file and uQMStochasticProcesses.cpp (tabs, layout,
// validators, set-up), uQMStochasticProcessesBuild.cpp (component tree),
// uQMStochasticProcessesWalks.cpp (1-D and 2-D walks, painting, rule
// handlers), uQMStochasticProcessesScene.cpp (the 3-D walk and view
// controls), uQMStochasticProcessesEnsembles.cpp (ensembles: the set-up's
// and small ones at once on the screen's thread, larger ones on the
// screen's BackgroundRun).

#include "common/BackgroundRun.h"
#include "common/Controls.h"
#include "common/Scene3D.h"
#include "common/Scene3DPlacement.h"
#include "common/SimulationFrame.h"
#include "statistics/uQMStochasticProcessesModel.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

class Chart;
class ChartSeries;
class CircleShape;
class PlotGrid;
class QProgressBar;

class TFrameStochasticProcesses : public SimulationFrame {
    Q_OBJECT
public:
    explicit TFrameStochasticProcesses(QWidget* owner);
    /// Defined where Validator is complete.
    ~TFrameStochasticProcesses() override;

    QWidget* ToolBar4 = nullptr;
    QLabel* Label17 = nullptr;
    /// The progress of an ensemble running in the background (hidden otherwise).
    QProgressBar* ProgressBar1 = nullptr;
    QTabWidget* TabControl1 = nullptr;
    QWidget *TabItem11 = nullptr, *TabItem5 = nullptr, *TabItem10 = nullptr;

    // ---- 1-D tab
    QWidget *Panel5 = nullptr, *Panel6 = nullptr, *Panel7 = nullptr, *Panel8 = nullptr;
    QGroupBox *GroupBox19 = nullptr, *GroupBox20 = nullptr, *GroupBox1 = nullptr, *GroupBox21 = nullptr;
    TRadioButton *RadioButton26 = nullptr, *RadioButton27 = nullptr, *RadioButton28 = nullptr;
    QLabel *Label60 = nullptr, *Label61 = nullptr, *Label67 = nullptr, *Label43 = nullptr, *Label42 = nullptr,
           *Label44 = nullptr, *Label41 = nullptr, *Label2 = nullptr;
    TEdit *Edit51 = nullptr, *Edit58 = nullptr, *Edit38 = nullptr, *Edit37 = nullptr;
    QLineEdit *Edit52 = nullptr, *Edit39 = nullptr, *Edit36 = nullptr;
    QPushButton* Button12 = nullptr;
    QPlainTextEdit* Memo4 = nullptr;
    QLabel *Label101 = nullptr, *Label9 = nullptr, *Label11 = nullptr, *Label10 = nullptr;
    QLineEdit *Edit84 = nullptr, *Edit6 = nullptr, *Edit8 = nullptr, *Edit7 = nullptr;
    PlotGrid* PlotGrid2 = nullptr;
    CircleShape* Circle2 = nullptr;
    QLabel *Label45 = nullptr, *Label46 = nullptr, *Label49 = nullptr;
    TEdit *Edit40 = nullptr, *Edit43 = nullptr, *Edit48 = nullptr;
    QPushButton* Button14 = nullptr;
    QLineEdit *Edit46 = nullptr, *Edit54 = nullptr, *Edit82 = nullptr, *Edit45 = nullptr, *Edit53 = nullptr,
              *Edit41 = nullptr, *Edit42 = nullptr;
    QCheckBox* CheckBox6 = nullptr;
    Chart* Chart7 = nullptr;
    ChartSeries* BarSeries2 = nullptr;

    // ---- 2-D tab
    QWidget *Panel10 = nullptr, *Panel9 = nullptr, *Panel12 = nullptr, *Panel11 = nullptr;
    QGroupBox *GroupBox17 = nullptr, *GroupBox16 = nullptr, *GroupBox2 = nullptr, *GroupBox18 = nullptr;
    TRadioButton *RadioButton19 = nullptr, *RadioButton20 = nullptr, *RadioButton25 = nullptr, *RadioButton33 = nullptr;
    QLabel *Label102 = nullptr, *Label66 = nullptr, *Label36 = nullptr, *Label86 = nullptr, *Label87 = nullptr,
           *Label3 = nullptr, *Label213 = nullptr, *Label29 = nullptr, *Label37 = nullptr, *Label28 = nullptr,
           *Label7 = nullptr;
    TEdit *Edit85 = nullptr, *Edit57 = nullptr, *Edit28 = nullptr, *Edit71 = nullptr, *Edit72 = nullptr,
          *Edit2 = nullptr, *Edit181 = nullptr, *Edit19 = nullptr;
    QLineEdit *Edit31 = nullptr, *Edit29 = nullptr;
    QPushButton* Button11 = nullptr;
    QPlainTextEdit* Memo2 = nullptr;
    QLabel *Label12 = nullptr, *Label5 = nullptr, *Label13 = nullptr, *Label1 = nullptr;
    QLineEdit *Edit9 = nullptr, *Edit4 = nullptr, *Edit10 = nullptr, *Edit1 = nullptr;
    PlotGrid* PlotGrid1 = nullptr;
    CircleShape* Circle1 = nullptr;
    QLabel *Label31 = nullptr, *Label32 = nullptr, *Label33 = nullptr, *Label34 = nullptr, *Label35 = nullptr;
    TEdit *Edit32 = nullptr, *Edit44 = nullptr, *Edit49 = nullptr;
    QPushButton* Button10 = nullptr;
    QLabel* Label55 = nullptr;
    QLineEdit *Edit50 = nullptr, *Edit55 = nullptr, *Edit47 = nullptr, *Edit56 = nullptr, *Edit34 = nullptr,
              *Edit30 = nullptr;
    QCheckBox *CheckBox7 = nullptr, *CheckBox13 = nullptr;
    Chart* Chart6 = nullptr;
    ChartSeries* BarSeries1 = nullptr;

    // ---- 3-D tab
    QWidget *Panel13 = nullptr, *Panel14 = nullptr, *Panel16 = nullptr, *Panel15 = nullptr, *Panel2 = nullptr,
            *Panel18 = nullptr;
    QGroupBox *GroupBox24 = nullptr, *GroupBox25 = nullptr, *GroupBox3 = nullptr, *GroupBox26 = nullptr,
              *GroupBox4 = nullptr, *GroupBox5 = nullptr;
    TRadioButton *RadioButton21 = nullptr, *RadioButton29 = nullptr, *RadioButton30 = nullptr, *RadioButton31 = nullptr;
    QLabel *Label116 = nullptr, *Label113 = nullptr, *Label112 = nullptr, *Label114 = nullptr, *Label115 = nullptr,
           *Label4 = nullptr, *Label214 = nullptr, *Label6 = nullptr, *Label215 = nullptr, *Label111 = nullptr,
           *Label117 = nullptr, *Label110 = nullptr, *Label128 = nullptr, *Label129 = nullptr;
    TEdit *Edit100 = nullptr, *Edit97 = nullptr, *Edit96 = nullptr, *Edit98 = nullptr, *Edit99 = nullptr,
          *Edit3 = nullptr, *Edit182 = nullptr, *Edit5 = nullptr, *Edit183 = nullptr, *Edit95 = nullptr;
    QLineEdit *Edit101 = nullptr, *Edit94 = nullptr, *Edit111 = nullptr;
    QPushButton* Button2 = nullptr;
    QPlainTextEdit* Memo7 = nullptr;
    QLabel *Label15 = nullptr, *Label14 = nullptr, *Label16 = nullptr, *Label8 = nullptr;
    QLineEdit *Edit13 = nullptr, *Edit12 = nullptr, *Edit14 = nullptr, *Edit11 = nullptr;
    Viewport3D* Viewport3D1 = nullptr;
    Layout3D* Layout3D1 = nullptr;
    Grid3D *GridXY = nullptr, *GridXZ = nullptr, *GridYZ = nullptr;
    Text3D *Text3D1 = nullptr, *Text3D2 = nullptr, *Text3D3 = nullptr, *Text3D4 = nullptr, *Text3D5 = nullptr,
           *Text3D6 = nullptr, *Text3D7 = nullptr, *Text3D8 = nullptr, *Text3D9 = nullptr;
    Sphere3D *Sphere1 = nullptr, *Sphere2 = nullptr;
    Ellipse3D* Ellipse3D1 = nullptr;
    MaterialSource* ColorMaterialSource1 = nullptr; ///< sky blue: the walker
    MaterialSource* ColorMaterialSource2 = nullptr; ///< white: origin and scatter
    MaterialSource* GridMaterial = nullptr;         ///< chartreuse lines and texts
    MaterialSource* TrailMaterial = nullptr;        ///< orange: the walk's trail
    MaterialSource* PlateMaterial = nullptr;        ///< black: the plates behind the axis texts
    /// The walk's steps, one thin box each, drawn as one mesh.
    Trail3D* WalkTrail = nullptr;
    /// The walk's position spheres, drawn as sprites (shaded discs, one
    /// draw; at a few pixels across they look as the spheres do).
    PointCloud3D* WalkPoints = nullptr;
    /// The ensemble's end points, under Ellipse3D1, drawn the same way.
    PointCloud3D* ScatterPoints = nullptr;
    TEdit *Edit102 = nullptr, *Edit105 = nullptr, *Edit107 = nullptr;
    QPushButton* Button16 = nullptr;
    QLabel* Label121 = nullptr;
    QLineEdit *Edit108 = nullptr, *Edit109 = nullptr, *Edit106 = nullptr, *Edit110 = nullptr, *Edit103 = nullptr,
              *Edit104 = nullptr;
    QCheckBox *CheckBox9 = nullptr, *CheckBox14 = nullptr;
    Chart* Chart9 = nullptr;
    ChartSeries* BarSeries4 = nullptr;
    TRadioButton *RadioButton4 = nullptr, *RadioButton1 = nullptr, *RadioButton2 = nullptr, *RadioButton3 = nullptr;
    TRadioButton *RadioButton9 = nullptr, *RadioButton10 = nullptr, *RadioButton11 = nullptr, *RadioButton12 = nullptr;

    /// Step boxes of the current walk's trail, for tests.
    int stepBoxCount() const;
    /// The ensemble running in the background (idle when none).
    BackgroundRun& backgroundRun() { return m_run; }

public slots:
    void Button12Click();
    void Button11Click();
    void Button2Click();
    void Button14Click();
    void Button10Click();
    void Button16Click();
    void RadioButton26Change();
    void RadioButton27Change();
    void RadioButton28Change();
    void RadioButton19Change();
    void RadioButton20Change();
    void RadioButton25Change();
    void RadioButton33Change();
    void RadioButton21Change();
    void RadioButton29Change();
    void RadioButton30Change();
    void RadioButton31Change();
    void RadioButton4Click();
    void CheckBox6Change();
    void CheckBox7Change();
    void CheckBox9Change();
    void CheckBox13Change();
    void CheckBox14Change();
    void TabItem11Click();
    void TabItem5Click();
    void TabItem10Click();
    void PlotGrid1Paint();
    void PlotGrid2Paint();
    void Viewport3D1MouseDown(QPointF pos);
    void Viewport3D1MouseMove(QPointF pos);
    void Viewport3D1MouseUp();
    void Viewport3D1MouseWheel(double delta);

protected:
    void FrameResized() override;

private:
    struct Validator;
    struct Ensemble1DInput;
    struct Ensemble2DInput;
    struct Ensemble3DInput;
    /// Shows a finished ensemble's result; empty when the run was cancelled.
    using ShowResult = std::function<void()>;

    void buildTabs();
    void build1D();
    void build2D();
    void build3D();
    void buildParameters1D();
    void buildParameters2D();
    void buildParameters3D();
    void buildScene();
    /// The origin and walker spheres, the position and scatter clouds, the
    /// camera and the view controls' events.
    void buildSceneObjects();
    void buildValidators();
    void InitializeFrame();
    void initialTexts1D();
    void initialTexts2D();
    void initialTexts3D();
    void validate(const Validator& v);
    /// Reads an input edit and checks it against its validator's range:
    /// a message and no value on failure (the handler then stops).
    std::optional<double> readChecked(const QLineEdit* edit);
    std::optional<int> readCheckedInt(const QLineEdit* edit);
    /// A theory read-out as displayed; a message and no value when it is no number.
    std::optional<double> readShown(const QLineEdit* edit);
    /// readChecked of several edits in order into `out`; false at the first refusal.
    bool readAll(std::initializer_list<const QLineEdit*> edits, double* out);
    /// The step law of the selected 2-D or 3-D rule with its parameters, as
    /// the walk and the ensemble of the tab read them.
    std::optional<walks::Params2D> readParams2D();
    std::optional<walks::Params3D> readParams3D();
    std::optional<Ensemble1DInput> readEnsemble1D();
    std::optional<Ensemble2DInput> readEnsemble2D();
    std::optional<Ensemble3DInput> readEnsemble3D();
    /// The plane projection chosen for the 3-D walk and scatter.
    walks::Projection selectedProjection() const;

    void removeWalkObjects();
    void PlotHistogram1D();
    void PlotHistogram2D();
    void PlotHistogram3D();
    void show1D(const Ensemble1DInput& in, walks::Ensemble1D e);
    void show2D(const Ensemble2DInput& in, walks::Ensemble2D e);
    void show3D(const Ensemble3DInput& in, walks::Ensemble3D e);
    void update1DNumberOfSteps();
    void update2DNumberOfSteps();
    void update3DNumberOfSteps();
    /// The theory box and ensemble caption of the selected rule; false (after
    /// a message) when an input it reads is refused.
    bool writeTheory1D();
    bool writeTheory2D();
    bool writeTheory3D();
    /// A rule handler: the theory texts, then the walk and the ensemble.
    void runRule1D();
    void runRule2D();
    void runRule3D();
    /// The walks behind the Plot buttons; false when an input was refused
    /// (the caller's remaining steps do not run either).
    bool runWalk1D();
    bool runWalk2D();
    bool runWalk3D();
    /// The parts of the 3-D walk after the draws: the read-outs (axis texts,
    /// final position), the scene of spheres and step boxes with its zoom.
    void showEnd3D();
    void buildWalkScene();
    /// The camera's depth range around the grids and the walk, then the
    /// axis texts beside the points they name, as the layer places texts.
    void placeAxisTexts();
    /// The camera at the distance that frames what the view shows (the walk,
    /// or the ensemble's end points) at the automatic zoom, as the scene is
    /// turned now; the wheel's zoom comes on top. Then the texts.
    void placeCamera3D();
    /// After a turn: the camera backs off where the walk would leave the
    /// view (it never comes closer while turning), then the texts.
    void followTurn3D();
    void frameView3D(bool mayComeCloser);
    /// Layout units a pixel spans at the camera's target, in the layout
    /// at the automatic zoom.
    double layoutUnitsPerPixel() const;
    /// The ensemble's end points a few pixels wide, and never less than
    /// the least size whatever the wheel's zoom.
    void sizeScatterPoints();
    void placeWalker1D();
    void placeWalker2D();
    void selectTab(QWidget* tab);
    /// A tab's parameter column at the page height: the theory box at its
    /// foot, the listing stretched above it, scrolling when too short.
    void layOutColumn(QWidget* panel, QGroupBox* parameters, QPlainTextEdit* listing, QGroupBox* theory, int pageH);

    /// Runs an ensemble of `steps` steps in all through m_run: at once up to
    /// kInlineSteps and during the set-up, else on its worker with the
    /// progress in the tool bar, replacing an ensemble still going.
    /// `compute` touches no widget (it may run on a worker) and returns what
    /// shows its result.
    void runEnsemble(std::int64_t steps, std::function<ShowResult(parallel::Progress&)> compute);
    /// While an ensemble runs in the background the screen stays responsive.
    /// The handlers that call this (the walk buttons and the validators) are
    /// put off until an ensemble's result is shown, then all run in click
    /// order; an ensemble one of them starts replaces the one started before
    /// it. The ensemble buttons and the rules of all three tabs are not put
    /// off: their run replaces the running one at once. So one run follows
    /// the last click. Returns true when `handler` was put off.
    bool deferWhileRunning(std::function<void()> handler);
    void runDeferred();
    void showRunning(bool running);

    std::vector<std::function<void()>> m_deferred;
    /// Set while the put-off handlers run, which then go at once.
    bool m_runningDeferred = false;
    /// What the camera frames, in the layout's coordinates: the walk's
    /// points, or the origin with the ensemble's end points.
    std::vector<scene3d::Vec3> m_framed;
    bool m_framedIsWalk = false; ///< m_framed holds the walk (texts keep off its trail)
    double m_autoScale = 1.0;    ///< the layout's scale the automatic zoom last set
    double m_cameraDistance = 0.0;
    /// The axis texts, the points they name (layout coordinates), the way
    /// they stand off them and along which an axis's name may slide, in
    /// the order they are placed.
    std::vector<scene3d::AnchoredText> m_axisTexts;
    std::vector<Validator> m_validators;
    /// Last member: stopped and joined before any control goes.
    BackgroundRun m_run;
};
