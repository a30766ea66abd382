#pragma once
// The widget that shows a 3-D scene: clear colour, camera, one directional
// light, mouse events. The engine behind it (a native OpenGL window, Qt 3D's
// aspect engine and compiled shaders) is made once and handed from one
// viewport to the next, so opening a 3-D screen again costs little; it
// draws only while the viewport shows, at most maxFrameRate() times a
// second, and only when something changed.

#include "common/Scene3DModel.h"

#include <QColor>
#include <QImage>
#include <QRegion>
#include <QStringList>
#include <QWidget>

#include <memory>

class Object3D;
class Text3D;
class QWindow;
class WindowPicture;

namespace scene3d_detail {
class SceneEngine;
struct Access;
} // namespace scene3d_detail

class Viewport3D : public QWidget {
    Q_OBJECT
public:
    explicit Viewport3D(QWidget* parent = nullptr);
    ~Viewport3D() override;

    /// The scene's root (scene coordinates); put objects under it.
    Object3D* scene() const { return m_scene; }

    QColor clearColor() const { return m_clearColor; }
    void setClearColor(const QColor& color);

    const scene3d::Camera& camera() const { return m_camera; }
    void setCamera(const scene3d::Camera& camera);

    /// Direction in which the light travels (scene coordinates).
    scene3d::Vec3 lightDirection() const { return m_lightDirection; }
    void setLightDirection(scene3d::Vec3 direction);

    /// The ray under a point of the widget.
    scene3d::Ray rayAt(QPointF widgetPos) const;

    /// Where the scene's shown texts and the outstanding lines of its grids
    /// (each grid's axes through its centre and its edges) fall in the
    /// view, from the objects' state and the camera alone; `texts`, when
    /// given, receives the texts in the order of the layout's labels.
    scene3d::LabelLayout labelLayout(QStringList* texts = nullptr) const;
    /// The outstanding lines of the scene's shown grids in the view (each
    /// grid's axes through its centre and its edges): the lines texts keep
    /// off.
    std::vector<scene3d::ViewSegment> gridLines() const;
    /// Where one text shows in the view (as labelLayout gives it).
    scene3d::ViewQuad textOutline(const Text3D* text) const;
    /// How tall the digits of a text stand in the view [pixels], the lower
    /// at its two ends.
    double textDigitHeight(const Text3D* text) const;

    /// While deferred, the viewport makes no native window and draws
    /// nothing, so that a window showing it at start-up can appear first;
    /// switching it off shows the scene.
    void setStartDeferred(bool deferred);

    /// Widgets drawn over the viewport would be hidden by its window, and a
    /// window cut to leave them out shows black there on some displays: while
    /// `covered` (widget coordinates) is not empty, the view stands still as
    /// a picture of what it showed, drawn as the widget's own, under the
    /// widgets over it, and its window is away (no picture where the
    /// platform cannot read the view back, or before its first frame: then
    /// the widget's background shows). An empty region brings the view back.
    void setCoveredRegion(const QRegion& covered);
    bool isCovered() const { return !m_covered.isEmpty(); }

    /// The most frames a second the engine works on (60 unless set): a
    /// slow animation needs fewer.
    int maxFrameRate() const { return m_maxFrameRate; }
    void setMaxFrameRate(int framesPerSecond);

    /// For a viewport about to go, one part of freeing its scene: lets the
    /// engine take in the removal of the objects freed by the call before,
    /// if any, or else frees objects of the scene, those deepest down first,
    /// for about `budgetNs` nanoseconds. Returns false once nothing is left
    /// to do. The objects freed are gone: nothing may touch them afterwards.
    bool freeScenePart(qint64 budgetNs);

    /// Keeps the picture the view shows now and hides the view: when the
    /// viewport shows again, it paints that picture at once and the view
    /// takes over once that paint is on the screen. The view's first frame
    /// after a hide (a whole step of the engine) then no longer holds up the
    /// window coming back around it. Does nothing where the platform cannot
    /// read the view's pixels back, or while the view draws nothing.
    void keepPictureForReturn();
    /// Whether a viewport that painted its kept picture has yet to draw its
    /// first frame: work that can wait should not share a pass with it.
    static bool viewsComingBack();

    // For tests and benchmarks.

    /// labelLayout with what a reader sees of each text (its digits'
    /// height, whether it is drawn on top and on a plate) and, when
    /// `withData` is set, the points of the scene's clouds that texts stand
    /// over: what the scene-text check judges.
    scene3d::LabelLayout labelLayout(QStringList* texts, bool withData) const;

    /// The window Qt 3D renders into (for screenshots); made now if the
    /// viewport has not been shown yet.
    QWindow* renderWindow() const;

    /// Whether the engine is working: only while the viewport shows.
    bool isRendering() const;
    /// Steps the engine has taken for this viewport: one per frame, taken
    /// only after a change of what it shows (none while the scene is still).
    quint64 frameCount() const;

    /// Whether any 3-D engine holds scene objects that were made or removed
    /// and waits for a step to take them in. A viewport's scene enters its
    /// engine when the viewport first shows, and the engine takes in the
    /// removal of a scene when its viewport goes: between screens, none wait.
    static bool sceneChangesQueued();

    /// Whether a kept picture stands in for the view (or will, when the
    /// viewport shows again).
    bool showsKeptPicture() const { return m_pictureAsked || !m_keptPicture.isNull(); }

    /// Hands the scene's changes to the renderer now, once the frame before
    /// has been drawn (the viewport draws by itself; benchmarks use this to
    /// pace frames). Does nothing while the viewport does not show.
    void renderFrame();

signals:
    void mouseDown(QPointF pos, Qt::MouseButton button, Qt::MouseButtons buttons);
    void mouseMove(QPointF pos, Qt::MouseButtons buttons);
    void mouseUp(QPointF pos, Qt::MouseButton button, Qt::MouseButtons buttons);
    void mouseLeave();
    /// Wheel movement in eighths of a degree (120 per notch).
    void wheel(double delta);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    friend struct scene3d_detail::Access;
    void applyCamera();
    void applyLight();
    /// Before each frame: translucent surfaces sorted for the camera.
    void prepareFrame();
    void ensureWindow();
    /// The view in place of the kept picture.
    void showLiveView();
    void setComingBack(bool on);
    /// Where the scene is drawn, in widget coordinates.
    QRect drawingRect() const;

    scene3d_detail::SceneEngine* m_engine = nullptr;
    bool m_attached = false; ///< the engine's window shows in this viewport
    Object3D* m_scene = nullptr;
    QRegion m_covered;
    std::unique_ptr<WindowPicture> m_pictureAsked; ///< on its way from the window system
    QImage m_keptPicture;
    bool m_liveViewDue = false;
    bool m_comingBack = false; ///< its picture painted, its first frame to come
    bool m_startDeferred = false;
    int m_maxFrameRate = 60;
    quint64 m_firstStep = 0; ///< the engine's step count when this viewport took it
    QColor m_clearColor{Qt::black};
    scene3d::Camera m_camera;
    scene3d::Vec3 m_lightDirection{0, 0, 1};
};
