#pragma once
// Base of every simulation screen. A frame is created by the shell with the
// main form as owner, then placed into the shell's host panel and resized to
// fill it. It carries its own information button (SpeedButton1), which the
// shell shows at the right end of its tool bar while the frame is on screen.
//
// Long runs go to a BackgroundRun the frame holds as a member, so no handler
// lets Qt process pending events, and a frame can always be freed at once.

#include <QPointer>
#include <QToolButton>
#include <QWidget>

class SimulationFrame : public QWidget {
    Q_OBJECT
public:
    SimulationFrame(QWidget* owner, const QString& explanationPath);
    ~SimulationFrame() override;

    /// The information button (48 × 48, hint "Explanation of how this
    /// simulation works (pdf)"); the frame owns it wherever it is shown. The
    /// shell shows it in its tool bar, which may go first at shutdown:
    /// tracked, so the frame never touches a freed button.
    QPointer<QToolButton> SpeedButton1;

    QString explanationPath() const { return m_explanationPath; }

    /// Asked by the shell before it leaves the frame (Back, closing the
    /// window): the frame finishes what the user typed, as leaving a grid's
    /// row does. False when that is refused (the frame has said why): the
    /// frame then stays. Frames with nothing to finish keep the default.
    virtual bool mayLeave() { return true; }

    /// The application's main form, registered by the shell (none in a
    /// test that creates a frame alone).
    static void setMainForm(QWidget* form);
    static QWidget* mainForm();
    /// Writes the shell's title line: the label "Label1" among the direct
    /// children of the main form's tool bar "ToolBar1". Returns false, and
    /// does nothing, when there is no shell.
    static bool setShellTitle(const QString& text);

    /// Frees the frame (its run, if any, stops with it).
    void dispose();
    /// Takes the frame off the screen and stops it at once (its runs and
    /// timers), and frees it once the screen has been drawn, in steps short
    /// enough that a click between them is answered within a frame
    /// (FrameDisposal). So a frame's destructor touches no object of its 3-D
    /// scenes, and its runs are its children (found and stopped).
    void disposeInSteps();
    /// Frees at once every frame still waiting to be freed in steps.
    static void finishDisposals();
    /// Whether a frame waits to be freed in steps.
    static bool disposalsPending();

public slots:
    /// Opens the frame's explanation document.
    void SpeedButton1Click();

protected:
    void resizeEvent(QResizeEvent* event) override;
    /// The frame's own layout pass, run whenever its size changes.
    virtual void FrameResized() {}

private:
    void placeInfoButton();

    QString m_explanationPath;
};
