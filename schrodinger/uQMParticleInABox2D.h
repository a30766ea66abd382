#pragma once
// The particle in a two-dimensional box: mass, side length and the quantum
// numbers Nx and Nz in, the wave function or the probability density as a
// 3-D surface over three coordinate grids out, with the ground-state and
// state energies, the speed and the amplitude. A rotation pad turns the
// scene about a chosen axis.

#include "common/Scene3D.h"
#include "common/Scene3DPlacement.h"
#include "common/SimulationFrame.h"
#include "schrodinger/uQMParticleInABox2DModel.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <optional>

class TEdit;
class TRadioButton;

class TFrameParticleInABox2D : public SimulationFrame {
    Q_OBJECT
public:
    explicit TFrameParticleInABox2D(QWidget* owner);

    QWidget* ToolBar4 = nullptr;

    // Left column: settings.
    QWidget* Panel4 = nullptr;
    QGroupBox* GroupBox7 = nullptr;
    QLabel *Label3 = nullptr, *Label5 = nullptr, *Label4 = nullptr, *Label6 = nullptr, *Label7 = nullptr,
           *Label8 = nullptr;
    TEdit *Edit3 = nullptr, *Edit4 = nullptr, *Edit6 = nullptr, *Edit7 = nullptr;
    TRadioButton *RadioButton13 = nullptr, *RadioButton16 = nullptr;
    QPushButton* Button7 = nullptr;

    // Centre: the scene.
    QWidget* Panel1 = nullptr;
    Viewport3D* Viewport3D1 = nullptr;
    Layout3D* Layout3D1 = nullptr;
    Grid3D *GridXY = nullptr, *GridXZ = nullptr, *GridYZ = nullptr;
    Sphere3D* Sphere1 = nullptr;
    Text3D *Text3D1 = nullptr, *Text3D2 = nullptr, *Text3D3 = nullptr;
    /// The names and the points they name.
    std::vector<scene3d::AnchoredText> m_texts;
    Mesh3D* Mesh1 = nullptr;
    Ellipse3D* Ellipse3D1 = nullptr;
    MaterialSource* ColorMaterialSource2 = nullptr;   ///< chartreuse: grids and texts
    MaterialSource* TextureMaterialSource2 = nullptr; ///< colour ramp: the wave function
    MaterialSource* ColorMaterialSource1 = nullptr;   ///< coral: the probability

    // Right column: read-outs and the rotation controls.
    QWidget* Panel3 = nullptr;
    QGroupBox* GroupBox8 = nullptr;
    QLabel *Label1 = nullptr, *Label34 = nullptr, *Label35 = nullptr, *Label36 = nullptr;
    QLineEdit *Edit48 = nullptr, *Edit43 = nullptr, *Edit2 = nullptr, *Edit13 = nullptr, *Edit14 = nullptr,
              *Edit1 = nullptr, *Edit15 = nullptr, *Edit8 = nullptr;
    QGroupBox* GroupBox28 = nullptr;
    TRadioButton *RadioButton40 = nullptr, *RadioButton37 = nullptr, *RadioButton38 = nullptr, *RadioButton39 = nullptr;
    MousePanel* Panel2 = nullptr;
    QLabel* Label37 = nullptr;

    /// Read m, L, Nx and Nz, rebuild the surface and write the read-outs;
    /// a refused input shows its message and changes nothing.
    void ShowWaveFunction2D();
    void ShowProbability2D();
    void BuildWaveFunctionMesh();
    void BuildProbabilityMesh();

public slots:
    void Button7Click();
    void RadioButton13Click();
    void RadioButton16Click();
    void RadioButton40Click();
    /// Mouse on the rotation pad (pad coordinates).
    void Panel2MouseDown(double x, double y);
    void Panel2MouseMove(double x, double y, bool leftButton);

protected:
    void FrameResized() override;

private:
    void buildSettings();
    void buildScene();
    void buildReadouts();
    void InitializeFrame();
    void arrangeScene(box2d::SurfaceKind kind);
    /// Places the names beside their points as the view shows them now
    /// (after every plot, turn and resize).
    void layOutTexts();
    /// The plot's inputs, each read and checked once.
    struct PlotInputs {
        double mass, length;
        long long nx, nz;
    };
    /// Nx and Nz, then m and L; nothing on a refused input (after its one
    /// message).
    std::optional<PlotInputs> readPlotInputs();
    void showSurface(box2d::SurfaceKind kind, const PlotInputs& inputs);
    /// Fills Mesh1 with the surface of `kind` for the current Nx and Nz.
    void buildSurface(box2d::SurfaceKind kind);
    box2d::SurfaceMesh m_surface;
};
