#pragma once
// The hydrogen atom with quantum numbers n, l and m: the probability cloud
// (points drawn at random with the density |ψₙₗₘ|², projected in space or on
// a plane) or the density surface over (r, θ) in a rotatable 3-D scene, the
// energy, angular-momentum and magnetic-moment read-outs, the radial wave
// function and radial probability charts, and the probability of finding
// the electron between two radii.

#include "common/BackgroundRun.h"
#include "common/HourglassCursor.h"
#include "common/Scene3D.h"
#include "common/Scene3DPlacement.h"
#include "common/SimulationFrame.h"
#include "schrodinger/uQMHydrogenAtomModel.h"

#include <QElapsedTimer>

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <atomic>
#include <memory>

class Chart;
class ChartSeries;
class TEdit;
class TRadioButton;

class TFrameHydrogenAtom : public SimulationFrame {
    Q_OBJECT
public:
    explicit TFrameHydrogenAtom(QWidget* owner);

    // Bottom tool bar.
    QWidget* ToolBar4 = nullptr;
    QToolButton *SpeedButton9 = nullptr, *SpeedButton12 = nullptr, *SpeedButton2 = nullptr, *SpeedButton3 = nullptr;
    QProgressBar* ProgressBar1 = nullptr;
    QLabel* Label23 = nullptr;

    // Left column: quantum numbers, representation, plot button, calculator.
    QWidget* Panel4 = nullptr;
    QGroupBox* GroupBox3 = nullptr;
    QLabel *Label2 = nullptr, *Label3 = nullptr, *Label8 = nullptr, *Label5 = nullptr, *Label34 = nullptr;
    TEdit *Edit5 = nullptr, *Edit4 = nullptr, *Edit6 = nullptr;
    QLineEdit* Edit30 = nullptr;
    TRadioButton *RadioButton14 = nullptr, *RadioButton15 = nullptr;
    QGroupBox* GroupBox5 = nullptr;
    TRadioButton *RadioButton13 = nullptr, *RadioButton16 = nullptr;
    QGroupBox* GroupBox6 = nullptr; ///< "Projection mode"
    TRadioButton *RadioButton9 = nullptr, *RadioButton10 = nullptr, *RadioButton11 = nullptr, *RadioButton12 = nullptr;
    QLabel *Label7 = nullptr, *Label10 = nullptr;
    TEdit* Edit13 = nullptr;
    QLineEdit* Edit12 = nullptr;
    QLabel *Label19 = nullptr, *Label20 = nullptr, *Label21 = nullptr, *Label6 = nullptr, *Label27 = nullptr;
    QLineEdit *Edit20 = nullptr, *Edit21 = nullptr, *Edit22 = nullptr, *Edit24 = nullptr, *Edit25 = nullptr;
    QPushButton* Button2 = nullptr;
    QGroupBox* GroupBox7 = nullptr;
    QLabel *Label11 = nullptr, *Label24 = nullptr, *Label26 = nullptr, *Label15 = nullptr;
    TEdit *Edit8 = nullptr, *Edit11 = nullptr;
    QPushButton* Button3 = nullptr;
    QLineEdit* Edit14 = nullptr;

    // Centre: the scene.
    QWidget* Panel1 = nullptr;
    Viewport3D* Viewport3D1 = nullptr;
    Layout3D* Layout3D1 = nullptr;
    Grid3D *GridXY = nullptr, *GridXZ = nullptr, *GridYZ = nullptr;
    Text3D *Text3D1 = nullptr, *Text3D2 = nullptr, *Text3D3 = nullptr, *Text3D4 = nullptr;
    Ellipse3D* Ellipse3D1 = nullptr;
    MaterialSource* ColorMaterialSource1 = nullptr; ///< azure: tick labels
    MaterialSource* ColorMaterialSource2 = nullptr; ///< chartreuse: grids and axis names
    MaterialSource* TickPlateMaterial = nullptr;    ///< black: the plates behind the scene's texts
    /// The points of the last run (cloud or surface), under Ellipse3D1.
    PointCloud3D* Cloud = nullptr;

    // Right column: calculated values, radial wave chart or constants, rotation.
    QWidget* Panel3 = nullptr;
    QGroupBox* Panel5 = nullptr;
    QLabel *Label9 = nullptr, *Label16 = nullptr, *Label17 = nullptr, *Label18 = nullptr, *Label29 = nullptr,
           *Label30 = nullptr, *Label35 = nullptr, *Label12 = nullptr, *Label13 = nullptr, *Label22 = nullptr,
           *Label31 = nullptr, *Label32 = nullptr;
    QLineEdit *Edit15 = nullptr, *Edit17 = nullptr, *Edit18 = nullptr, *Edit19 = nullptr, *Edit27 = nullptr,
              *Edit28 = nullptr, *Edit31 = nullptr, *Edit32 = nullptr, *Edit33 = nullptr, *Edit34 = nullptr;
    Chart* Chart2 = nullptr;
    ChartSeries* Series2 = nullptr;
    QGroupBox* Panel6 = nullptr;
    QLabel *Label49 = nullptr, *Label40 = nullptr, *Label42 = nullptr, *Label25 = nullptr, *Label33 = nullptr,
           *Label43 = nullptr, *Label45 = nullptr, *Label44 = nullptr, *Label41 = nullptr, *Label1 = nullptr,
           *Label14 = nullptr, *Label28 = nullptr, *Label4 = nullptr;
    QLineEdit *Edit49 = nullptr, *Edit41 = nullptr, *Edit42 = nullptr, *Edit1 = nullptr, *Edit2 = nullptr,
              *Edit51 = nullptr, *Edit50 = nullptr, *Edit52 = nullptr, *Edit53 = nullptr, *Edit16 = nullptr,
              *Edit7 = nullptr, *Edit26 = nullptr, *Edit3 = nullptr;
    QGroupBox* GroupBox28 = nullptr;
    TRadioButton *RadioButton40 = nullptr, *RadioButton37 = nullptr, *RadioButton38 = nullptr, *RadioButton39 = nullptr;
    MousePanel* Panel2 = nullptr;
    QLabel* Label37 = nullptr;

    // Panel with the radial probability chart (hidden at start).
    QWidget* Panel7 = nullptr;
    Chart* Chart1 = nullptr;
    ChartSeries* Series1 = nullptr;

    /// The run: checks n, l, m, writes the read-outs, draws the cloud or the
    /// surface, then the radial charts and the total probability. A cloud
    /// is sampled on m_run's worker (the opening one at once, before the
    /// screen shows); the rest of the run follows when it ends.
    void PlotHydrogenAtom();
    /// Whether a run is under way: a cloud being sampled, or the density
    /// surface being computed.
    bool isRunning() const;

public slots:
    void Button2Click();
    void Button3Click();
    void RadioButton13Click();
    void RadioButton16Click();
    void RadioButton40Click();
    void SpeedButton2Click();
    void SpeedButton3Click();
    void SpeedButton9Click();
    void SpeedButton12Click();
    /// Mouse on the rotation pad (pad coordinates).
    void Panel2MouseDown(double x, double y);
    void Panel2MouseMove(double x, double y, bool leftButton);

protected:
    void FrameResized() override;
    /// The scene's texts are sized for the view once it shows.
    void showEvent(QShowEvent* event) override;
    /// A surface being computed stops with the screen (Back), and the
    /// hourglass goes at once.
    void hideEvent(QHideEvent* event) override;

private:
    void buildToolBar();
    void buildInputs();
    /// The quantum numbers n, l, m and the spin.
    void buildQuantumNumbersGroup();
    /// The probability representation, the cloud's counts and the button that plots it.
    void buildCloudGroup();
    /// The probability of an interval of r.
    void buildIntervalGroup();
    void buildScene();
    void placeCamera();
    void buildReadouts();
    void buildConstants();
    void buildCharts();
    void InitializeFrame();
    /// The physical constants: kept for the run and shown in the constants panel.
    void setConstants();
    /// The captions and hints that hold symbols.
    void writeSymbolCaptions();

    /// Steps of the run.
    void startCloud(int count);
    void addCloudTicks();
    void showCloudProgress(int perMille);
    void writeCloudProgress(int accepted);
    /// The points accepted so far into the scene.
    void handOverCloud();
    void finishCloud();
    /// The steps after the cloud: the surface when chosen, the charts.
    void finishRun();
    /// Button2 usable again, the cursor back.
    void endRun();
    /// The surface, ten radii at a time, each ten in a pass of the event
    /// loop of its own so that its progress shows.
    void startSurface();
    void addSurfaceRadii();
    void finishSurface();
    void placeSceneTexts(bool cloud);
    /// A tick label under Ellipse3D1, on its dark plate.
    void addTick(const QString& text, scene3d::Vec3 at, int axis, int k);
    void addSurfaceTicks(double rhoMax);
    /// Places the texts beside their points and leaves out ticks where
    /// that many do not fit: as the view shows them now (after every run,
    /// turn and resize).
    void layOutSceneTexts();
    /// Button2 disabled for a run: the keyboard focus leaves it for the
    /// frame, where no key changes a value, and comes back after the run.
    void disablePlotButton();
    void showProgress(int maximum);
    void hideProgress();
    hydrogen::Projection chosenProjection() const;
    void drawRadialWaveChart();
    void drawRadialProbabilityChart();
    void showTotalProbability();

    std::shared_ptr<hydrogen::CloudRun> m_cloud;
    /// The projection radio as the sampling worker reads it.
    std::shared_ptr<std::atomic<int>> m_projection = std::make_shared<std::atomic<int>>(0);
    std::unique_ptr<HourglassCursor> m_hourglass;
    /// The title, the axis names and the ticks of the last run (a tick's
    /// group is its axis), and the points they name.
    std::vector<scene3d::AnchoredText> m_sceneLabels;
    std::unique_ptr<hydrogen::DensitySurface> m_surface;
    std::vector<float> m_surfacePoints; ///< the pass's radii, not yet in the cloud
    int m_surfaceRadii = 0;
    QTimer* m_surfaceStep = nullptr; ///< the next ten radii (stopped with the frame)
    bool m_focusParked = false;      ///< the plot button's focus waits on the frame
    bool m_layOutQueued = false;     ///< the texts are laid out again after the pad's moves
    QElapsedTimer m_sinceHandOver;
    /// Last member: stopped and joined before any control goes.
    BackgroundRun m_run{*this};
};
