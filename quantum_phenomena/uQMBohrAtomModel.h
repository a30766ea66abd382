#pragma once
// Bohr's model of the hydrogen atom with de Broglie matter waves: seven
// selectable orbits, the electron going round the current one on a plot grid
// with a trail of dots, the relativistic de Broglie values of the orbit and
// the photon transitions that start from it.

#include "common/SimulationFrame.h"
#include "quantum_phenomena/uQMBohrAtomModelModel.h"

#include <QLabel>
#include <QLineEdit>
#include <QPointF>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <vector>

class CircleShape;
class PlotGrid;
class TEdit;

class TFrameBohrAtomModel : public SimulationFrame {
    Q_OBJECT
public:
    explicit TFrameBohrAtomModel(QWidget* owner);
    ~TFrameBohrAtomModel() override;

    // Bottom tool bar with the animation buttons and the panel toggles.
    QWidget* ToolBar4 = nullptr;
    QToolButton *SpeedButton15 = nullptr, *SpeedButton10 = nullptr, *SpeedButton14 = nullptr, *SpeedButton9 = nullptr,
                *SpeedButton13 = nullptr, *SpeedButton2 = nullptr;

    // Left panel: the current orbit, the electron, the user orbit and the
    // transition table.
    QWidget* Panel11 = nullptr;
    QLabel *Label100 = nullptr, *Label74 = nullptr, *Label10 = nullptr, *Label70 = nullptr, *Label72 = nullptr,
           *Label71 = nullptr;
    QLineEdit *Edit32 = nullptr, *Edit72 = nullptr, *Edit48 = nullptr, *Edit63 = nullptr, *Edit46 = nullptr,
              *Edit47 = nullptr, *Edit45 = nullptr, *Edit42 = nullptr, *Edit33 = nullptr, *Edit34 = nullptr,
              *Edit15 = nullptr, *Edit65 = nullptr;
    TEdit* Edit29 = nullptr;
    QPushButton *Button2 = nullptr, *Button3 = nullptr;
    QLabel *Label2 = nullptr, *Label3 = nullptr, *Label8 = nullptr, *Label9 = nullptr, *Label77 = nullptr,
           *Label78 = nullptr, *Label79 = nullptr, *Label80 = nullptr;
    QLineEdit *Edit49 = nullptr, *Edit50 = nullptr, *Edit51 = nullptr, *Edit52 = nullptr, *Edit54 = nullptr,
              *Edit56 = nullptr;
    QPushButton *Button5 = nullptr, *Button8 = nullptr, *Button9 = nullptr, *Button10 = nullptr, *Button11 = nullptr,
                *Button12 = nullptr;
    QLineEdit *Edit60 = nullptr, *Edit59 = nullptr, *Edit58 = nullptr, *Edit53 = nullptr, *Edit57 = nullptr,
              *Edit55 = nullptr;
    QLineEdit *Edit68 = nullptr, *Edit67 = nullptr, *Edit66 = nullptr, *Edit61 = nullptr, *Edit64 = nullptr,
              *Edit62 = nullptr;
    QLineEdit *Edit75 = nullptr, *Edit74 = nullptr, *Edit73 = nullptr, *Edit69 = nullptr, *Edit71 = nullptr,
              *Edit70 = nullptr;

    // The drawing.
    QWidget* Panel2 = nullptr;
    PlotGrid* PlotGrid1 = nullptr;
    CircleShape *Circle1 = nullptr, *CircleS1 = nullptr;
    CircleShape *CircleN1 = nullptr, *CircleN2 = nullptr, *CircleN3 = nullptr, *CircleN4 = nullptr, *CircleN5 = nullptr,
                *CircleN6 = nullptr, *CircleN7 = nullptr;
    QLabel *Label13 = nullptr, *Label7 = nullptr, *Label64 = nullptr, *Label65 = nullptr, *Label66 = nullptr,
           *Label67 = nullptr, *Label68 = nullptr;
    QLabel *Label35 = nullptr, *Label36 = nullptr, *Label16 = nullptr, *Label15 = nullptr, *Label22 = nullptr;

    // De Broglie panel.
    QWidget* Panel1 = nullptr;
    QLabel *Label21 = nullptr, *Label43 = nullptr, *Label42 = nullptr, *Label19 = nullptr, *Label18 = nullptr,
           *Label38 = nullptr, *Label12 = nullptr, *Label46 = nullptr, *Label20 = nullptr, *Label14 = nullptr,
           *Label11 = nullptr, *Label48 = nullptr;
    QLineEdit *Edit21 = nullptr, *Edit14 = nullptr, *Edit35 = nullptr, *Edit20 = nullptr, *Edit23 = nullptr,
              *Edit19 = nullptr, *Edit37 = nullptr, *Edit18 = nullptr, *Edit17 = nullptr, *Edit16 = nullptr,
              *Edit39 = nullptr;

    // Used-constants panel.
    QWidget* Panel3 = nullptr;
    QLabel *Label26 = nullptr, *Label1 = nullptr, *Label4 = nullptr, *Label5 = nullptr, *Label6 = nullptr,
           *Label23 = nullptr, *Label24 = nullptr, *Label25 = nullptr, *Label27 = nullptr, *Label28 = nullptr,
           *Label29 = nullptr, *Label30 = nullptr, *Label31 = nullptr, *Label33 = nullptr, *Label32 = nullptr,
           *Label39 = nullptr;
    QLineEdit *Edit4 = nullptr, *Edit24 = nullptr, *Edit5 = nullptr, *Edit1 = nullptr, *Edit2 = nullptr,
              *Edit3 = nullptr, *Edit6 = nullptr, *Edit7 = nullptr, *Edit8 = nullptr, *Edit9 = nullptr,
              *Edit10 = nullptr, *Edit11 = nullptr, *Edit13 = nullptr, *Edit12 = nullptr, *Edit25 = nullptr;

    QTimer* Timer1 = nullptr;

    Q_INVOKABLE void SelectOrbit1();
    Q_INVOKABLE void SelectOrbit2();
    Q_INVOKABLE void SelectOrbit3();
    Q_INVOKABLE void SelectOrbit4();
    Q_INVOKABLE void SelectOrbit5();
    Q_INVOKABLE void SelectOrbit6();
    Q_INVOKABLE void SelectUserOrbit();
    /// Takes StepsPerTick steps, draws their dots and shows where the electron is.
    Q_INVOKABLE void AdvanceElectron();
    /// Takes `steps` steps at once (what the user sees afterwards is what as
    /// many AdvanceElectron calls would show).
    void advanceElectronBy(int steps);

    /// The animation's state: time, steps, position and trail.
    const bohr::ElectronAnimation& animation() const;
    int orbitSlot() const;
    int currentOrbitNumber() const;
    int userOrbitNumber() const;

public slots:
    void Button2Click();
    void Button3Click();
    void Button5Click();
    void Button8Click();
    void Button9Click();
    void Button10Click();
    void Button11Click();
    void Button12Click();
    void SpeedButton2Click();
    void SpeedButton13Click();
    void SpeedButton9Click();
    void SpeedButton10Click();
    void SpeedButton14Click();
    void SpeedButton15Click();
    void Timer1Timer();

protected:
    void FrameResized() override;

private:
    void buildToolBar();
    void buildOrbitPanel();
    void buildTransitionTable();
    void buildPlot();
    void buildDeBrogliePanel();
    void buildConstantsPanel();
    void InitializeFrame();
    void writeLabelTexts();
    void showUsedConstants();

    void selectOrbit(int slot);
    void ShowTransitionTable(int slot);
    void ComputeOrbitQuantities();
    void resetAnimation();
    void layoutScene();
    void placeAxisLabels();
    /// Tool bar, panels and the plot's room for the frame's size.
    void placePanels();
    /// Scales the scene to the plot's size and restarts the electron.
    void relayoutDrawing();
    /// Scales the scene to the plot's size; the electron goes on where it is.
    void rescaleDrawing();
    bohr::PlotMapping plotMapping() const;
    /// Draws trail dots and puts the electron on its place.
    void drawDots(const std::vector<bohr::TrailPoint>& dots);
    void togglePanel(QWidget* panel);
    void transition(int row);
    void setUserOrbit(int n);

    bohr::ElectronAnimation m_animation;
    std::vector<bohr::TrailPoint> m_drawn; ///< dots of the current step(s)
    std::vector<QPointF> m_dotPixels;
    bool m_initialized = false;
};
