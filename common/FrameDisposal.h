#pragma once
// Frees a simulation frame that has left the screen in steps, each in a pass
// of the event loop of its own and short enough that a click between them
// is answered within a frame: first the objects of its 3-D views' scenes, a
// part at a time, then the frame itself, its widgets moved aside first, and
// then those widgets, the deepest parts first. Once the menu has stood
// alone for a while after the last, the memory they freed goes back to the
// system.

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <vector>

class SimulationFrame;
class Viewport3D;
class QWidget;

class FrameDisposal : public QObject {
public:
    /// Starts freeing `frame`, which must be hidden and inert (no run, no
    /// timer going). The first step waits for the pass that draws the
    /// screen again.
    static void start(SimulationFrame* frame);
    /// Frees at once everything still waiting.
    static void finishAll();
    /// Whether anything waits to be freed.
    static bool pending();
    /// A screen opens: the memory freed stays with the allocator, for it.
    static void keepFreedMemory();

private:
    explicit FrameDisposal(SimulationFrame* frame);
    ~FrameDisposal() override;
    void step();
    void freeFrame();
    void freeRemains();

    QPointer<SimulationFrame> m_frame;
    std::vector<QPointer<Viewport3D>> m_views;
    QPointer<QWidget> m_remains; ///< the frame's widgets, once the frame went
    bool m_waited = false;
    QElapsedTimer m_started; ///< since the first pass after Back
    QTimer m_next;
};
