#pragma once
// The 3-D layer: a thin layer over Qt 3D with the objects the screens use.
//
// - Viewport3D: the widget that shows a scene (clear colour, camera, one
//   directional light, mouse events). Qt 3D renders into a window of its own
//   inside QWidget::createWindowContainer; it renders on demand, so a still
//   scene costs no CPU.
// - Object3D and its kinds: Dummy3D (a transform only), Layout3D (a
//   rotatable and scalable container), Sphere3D, Cube3D, Grid3D (lines in its
//   XY plane), Text3D, Mesh3D (filled from code), Ellipse3D (a container
//   whose clearChildren() removes everything under it) and
//   InstancedCloud3D (thousands of small spheres in one draw call).
// - MaterialSource: colour (unlit), light (lit, Gouraud-like) and texture
//   materials, shared by any number of objects.
// - MousePanel: a plain panel that reports mouse and wheel events, for the
//   screens' rotation pads.
//
// Coordinates, angles and transform order are those of common/Scene3DModel.h:
// y grows downwards, z into the screen, rotation R = Ry · Rx · Rz about an
// object's pivot (its centre unless set). Objects belong to their scene
// parent: deleting an object deletes everything under it.

#include "common/Scene3DModel.h"

#include <QColor>
#include <QFrame>
#include <QImage>
#include <QPointer>
#include <QRegion>
#include <QVector3D>
#include <QWidget>
#include <Qt3DCore/QEntity>
#include <cstdint>
#include <vector>

namespace Qt3DCore {
class QTransform;
class QBuffer;
class QGeometry;
} // namespace Qt3DCore
namespace Qt3DRender {
class QCamera;
class QClearBuffers;
class QGeometryRenderer;
class QRenderPassFilter;
class QParameter;
class QMaterial;
class QEffect;
class QAbstractTexture;
class QRenderSettings;
class QRenderSurfaceSelector;
} // namespace Qt3DRender
namespace Qt3DExtras {
class QExtrudedTextMesh;
} // namespace Qt3DExtras

class Viewport3D;
class SceneMaterial;
class SceneWindow;

/// Appearance shared by any number of objects. Changing it changes every
/// object that uses it.
class MaterialSource : public QObject {
    Q_OBJECT
public:
    enum class Kind { Color, Light, Texture };

    Kind kind() const { return m_kind; }

    /// Colour material: one unlit colour.
    static MaterialSource* color(const QColor& color, QObject* owner = nullptr);
    /// Light material: lit by the viewport's light.
    static MaterialSource* light(const QColor& diffuse, const QColor& ambient, const QColor& specular, double shininess,
                                 const QColor& emissive = QColor(0, 0, 0), QObject* owner = nullptr);
    /// Texture material: unlit, the picture sampled at the texture
    /// coordinates of the object (v = 0 is the picture's top row). Outside
    /// [0, 1] the picture's edge colours continue.
    static MaterialSource* texture(const QImage& image, QObject* owner = nullptr);

    QColor colorValue() const { return m_color; } ///< colour, or the light material's diffuse colour
    void setColor(const QColor& c);
    QColor ambient() const { return m_ambient; }
    QColor specular() const { return m_specular; }
    QColor emissive() const { return m_emissive; }
    double shininess() const { return m_shininess; }
    const QImage& image() const { return m_image; }

signals:
    void changed();

private:
    explicit MaterialSource(Kind kind, QObject* owner);

    Kind m_kind;
    QColor m_color{Qt::white};
    QColor m_ambient{0x20, 0x20, 0x20};
    QColor m_specular{0x60, 0x60, 0x60};
    QColor m_emissive{0, 0, 0};
    double m_shininess = 30.0;
    QImage m_image;
};

/// An object of a scene: a position (its centre, in the parent's
/// coordinates), rotation angles and a scale about its pivot.
class Object3D : public Qt3DCore::QEntity {
    Q_OBJECT
    Q_PROPERTY(double rotationX READ rotationX WRITE setRotationX)
    Q_PROPERTY(double rotationY READ rotationY WRITE setRotationY)
    Q_PROPERTY(double rotationZ READ rotationZ WRITE setRotationZ)
public:
    explicit Object3D(Object3D* parent);
    ~Object3D() override;

    scene3d::Vec3 position() const { return m_position; }
    void setPosition(scene3d::Vec3 p);
    void setPosition(double x, double y, double z) { setPosition(scene3d::Vec3{x, y, z}); }

    scene3d::Vec3 rotationAngle() const { return m_angles; }
    void setRotationAngle(scene3d::Vec3 degrees);
    double rotationX() const { return m_angles.x; }
    double rotationY() const { return m_angles.y; }
    double rotationZ() const { return m_angles.z; }
    void setRotationX(double d);
    void setRotationY(double d);
    void setRotationZ(double d);

    scene3d::Vec3 scale() const { return m_scale; }
    void setScale(scene3d::Vec3 s);

    /// The point (in the object's own coordinates) that rotation and scale
    /// keep in place; the origin unless set.
    scene3d::Vec3 pivot() const { return m_pivot; }
    void setPivot(scene3d::Vec3 p);

    bool isVisible() const { return m_visible; }
    void setVisible(bool visible);

    /// Whether the object takes part in mouse hits (kept for the screens;
    /// the layer's own hit tests are geometric).
    bool hitTest() const { return m_hitTest; }
    void setHitTest(bool on) { m_hitTest = on; }

    /// The transform from this object's coordinates to its parent's.
    scene3d::Mat4 localMatrix() const;
    /// The transform from this object's coordinates to the scene's.
    scene3d::Mat4 sceneMatrix() const;

    Object3D* parentObject() const;
    QList<Object3D*> childObjects() const;
    /// Deletes every object under this one.
    void clearChildren();

    /// Around building many objects: children of an object that is being
    /// updated may be filled in any order, their buffers are sent once at
    /// endUpdate().
    void beginUpdate() { ++m_updating; }
    void endUpdate();
    bool isUpdating() const;

    Viewport3D* viewport() const { return m_viewport; }

protected:
    friend class Viewport3D;
    /// The root of a viewport's scene.
    Object3D(Qt3DCore::QNode* parentNode, Viewport3D* viewport);
    void updateTransform();
    /// Called at endUpdate() of an ancestor (or at once when none updates).
    virtual void flush() {}
    void flushTree();

    Qt3DCore::QTransform* m_transform = nullptr;

private:
    scene3d::Vec3 m_position{}, m_angles{}, m_scale{1, 1, 1}, m_pivot{};
    bool m_visible = true;
    bool m_hitTest = true;
    int m_updating = 0;
    Viewport3D* m_viewport = nullptr;
};

/// A transform only: a parent for other objects.
class Dummy3D : public Object3D {
    Q_OBJECT
public:
    explicit Dummy3D(Object3D* parent) : Object3D(parent) {}
};

/// A container with a size (it draws nothing). Screens turn and scale it
/// as a whole, about its pivot.
class Layout3D : public Object3D {
    Q_OBJECT
public:
    explicit Layout3D(Object3D* parent) : Object3D(parent) {}
    double width() const { return m_width; }
    double height() const { return m_height; }
    double depth() const { return m_depth; }
    void setSize(double w, double h, double d = 0.001) {
        m_width = w;
        m_height = h;
        m_depth = d;
    }

private:
    double m_width = 1.0, m_height = 1.0, m_depth = 1.0;
};

/// A tiny flat ellipse used as a container: clearChildren() removes
/// everything that was put under it.
class Ellipse3D : public Object3D {
    Q_OBJECT
public:
    explicit Ellipse3D(Object3D* parent) : Object3D(parent) {}
    double width() const { return m_width; }
    double height() const { return m_height; }
    void setSize(double w, double h) {
        m_width = w;
        m_height = h;
    }

private:
    double m_width = 0.01, m_height = 0.01;
};

/// An object that draws something: a body of width × height × depth (which,
/// unlike the scale, does not apply to children), a material and an opacity.
class Shape3D : public Object3D {
    Q_OBJECT
public:
    double width() const { return m_size.x; }
    double height() const { return m_size.y; }
    double depth() const { return m_size.z; }
    scene3d::Vec3 size() const { return m_size; }
    void setSize(double w, double h, double d);
    void setSize(scene3d::Vec3 s) { setSize(s.x, s.y, s.z); }

    MaterialSource* materialSource() const { return m_source; }
    /// No source: a light grey lit default.
    void setMaterialSource(MaterialSource* source);

    double opacity() const { return m_opacity; }
    void setOpacity(double opacity);

    /// Both faces are drawn (and lit) when set.
    bool twoSided() const { return m_twoSided; }
    void setTwoSided(bool on);

protected:
    /// Instanced shapes use the instanced effect.
    explicit Shape3D(Object3D* parent, bool instanced = false);
    /// The body's transform from the unit mesh to the object's coordinates.
    virtual scene3d::Mat4 bodyMatrix() const;
    void updateBody();
    /// Runs after the size changed, before the body is updated.
    virtual void sizeChanged() {}
    void setRenderer(Qt3DRender::QGeometryRenderer* renderer);

    Qt3DCore::QEntity* m_body = nullptr;
    Qt3DCore::QTransform* m_bodyTransform = nullptr;
    SceneMaterial* m_material = nullptr;

private:
    scene3d::Vec3 m_size{1, 1, 1};
    QPointer<MaterialSource> m_source;
    double m_opacity = 1.0;
    bool m_twoSided = false;
};

/// A sphere whose width, height and depth are its diameters.
class Sphere3D : public Shape3D {
    Q_OBJECT
public:
    explicit Sphere3D(Object3D* parent);
};

/// A box of width × height × depth.
class Cube3D : public Shape3D {
    Q_OBJECT
public:
    explicit Cube3D(Object3D* parent);
};

/// Lines in the object's XY plane over width × height, one every
/// lineSpacing units from the centre out, in the material's colour.
class Grid3D : public Shape3D {
    Q_OBJECT
public:
    explicit Grid3D(Object3D* parent);
    double lineSpacing() const { return m_spacing; }
    void setLineSpacing(double spacing);
    /// The lines of the current size and spacing (x1, y1, x2, y2 each, in
    /// the object's coordinates).
    std::vector<double> lines() const;

protected:
    scene3d::Mat4 bodyMatrix() const override;
    void sizeChanged() override { rebuild(); }

private:
    void rebuild();
    double m_spacing = 1.0;
    Qt3DCore::QBuffer* m_buffer = nullptr;
    Qt3DCore::QGeometry* m_geometry = nullptr;
    Qt3DRender::QGeometryRenderer* m_renderer = nullptr;
};

/// Solid text, centred on the object's position, facing the viewer (−z).
/// The font size is the height of one em in scene units; the text is
/// shrunk, keeping its shape, to fit width × height when it is larger (a
/// width or height of 0 sets no limit; both are 0 at first). A stretched
/// text instead fills its box: it is made as large as fits both width and
/// height, keeping its shape, whatever the font size. The depth is the
/// thickness.
class Text3D : public Shape3D {
    Q_OBJECT
public:
    explicit Text3D(Object3D* parent);
    QString text() const { return m_text; }
    void setText(const QString& text);
    double fontSize() const { return m_fontSize; }
    void setFontSize(double size);
    bool stretch() const { return m_stretch; }
    void setStretch(bool on);
    /// The size of the drawn text in scene units (after fitting).
    double textWidth() const;
    double textHeight() const;

protected:
    scene3d::Mat4 bodyMatrix() const override;

private:
    void rebuild();
    QString m_text;
    double fitFactor() const;
    double m_fontSize = 1.0;
    bool m_stretch = false;
    double m_boundsLeft = 0, m_boundsTop = 0, m_boundsWidth = 0, m_boundsHeight = 0; ///< per em
    Qt3DExtras::QExtrudedTextMesh* m_mesh = nullptr;
};

/// A surface filled from code: vertices (x, y, z, u, v as floats) and
/// triangles (three indices each). The part [dataMin, dataMax] of the data's
/// coordinates is fitted into the object's width × height × depth box around
/// its position; an axis on which dataMin and dataMax coincide is not
/// stretched.
class Mesh3D : public Shape3D {
    Q_OBJECT
public:
    explicit Mesh3D(Object3D* parent);
    void setData(std::vector<float> vertices, std::vector<std::uint32_t> indices);
    void clearData() { setData({}, {}); }
    const std::vector<float>& vertices() const { return m_vertices; }
    const std::vector<std::uint32_t>& indices() const { return m_indices; }
    int vertexCount() const { return static_cast<int>(m_vertices.size() / 5); }

    void setDataBox(scene3d::Vec3 dataMin, scene3d::Vec3 dataMax);
    scene3d::Vec3 dataMin() const { return m_dataMin; }
    scene3d::Vec3 dataMax() const { return m_dataMax; }

protected:
    scene3d::Mat4 bodyMatrix() const override;
    void flush() override;

private:
    std::vector<float> m_vertices;
    std::vector<std::uint32_t> m_indices;
    scene3d::Vec3 m_dataMin{0, 0, 0}, m_dataMax{1, 1, 1};
    bool m_dirty = false;
    Qt3DCore::QBuffer* m_vertexBuffer = nullptr;
    Qt3DCore::QBuffer* m_indexBuffer = nullptr;
    Qt3DCore::QGeometry* m_geometry = nullptr;
    Qt3DRender::QGeometryRenderer* m_renderer = nullptr;
};

/// Many small spheres of one size and material drawn in one instanced draw
/// call: the points of a cloud. Points are in the object's coordinates. A
/// point may carry a colour of its own, which replaces the material's colour
/// (a light material still lights it); points without one take the
/// material's colour.
class InstancedCloud3D : public Shape3D {
    Q_OBJECT
public:
    explicit InstancedCloud3D(Object3D* parent);
    void addPoint(scene3d::Vec3 p);
    void addPoint(scene3d::Vec3 p, const QColor& color);
    void setPoints(std::vector<float> xyz);
    /// Points with colours: r, g, b in [0, 1] per point (missing entries
    /// take the material's colour).
    void setPoints(std::vector<float> xyz, std::vector<float> rgb);
    void clearPoints() { setPoints({}); }
    int pointCount() const { return static_cast<int>(m_points.size() / 3); }
    scene3d::Vec3 point(int i) const;
    /// The point's own colour; invalid when it takes the material's.
    QColor pointColor(int i) const;
    /// Diameter of every sphere.
    double pointSize() const { return m_pointSize; }
    void setPointSize(double d);

protected:
    void flush() override;

private:
    void scheduleFlush();
    std::vector<float> m_points;
    std::vector<float> m_colors; ///< r, g, b per point; r < 0: the material's colour
    double m_pointSize = 0.05;
    bool m_dirty = false;
    bool m_flushQueued = false;
    Qt3DCore::QBuffer* m_instanceBuffer = nullptr;
    Qt3DCore::QBuffer* m_colorBuffer = nullptr;
    Qt3DRender::QGeometryRenderer* m_renderer = nullptr;
};

/// The widget that shows a scene.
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

    /// The window Qt 3D renders into (for screenshots); made now if the
    /// viewport has not been shown yet.
    QWindow* renderWindow() const;

    /// While deferred, the viewport makes no native window and draws
    /// nothing, so that a window showing it at start-up can appear first;
    /// switching it off shows the scene.
    void setStartDeferred(bool deferred);

    /// Widgets drawn over the viewport would be hidden by its window; the
    /// window shows only what is left after cutting out `covered` (widget
    /// coordinates). An empty region shows all.
    void setCoveredRegion(const QRegion& covered);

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

private:
    friend class Object3D;
    friend class SceneMaterial;
    void applyCamera();
    void ensureWindow();
    void applyCoveredRegion();
    /// Where the scene is drawn, in widget coordinates.
    QRect drawingRect() const;

    SceneWindow* m_window = nullptr;
    QWidget* m_container = nullptr;
    Qt3DCore::QEntity* m_engineRoot = nullptr; ///< carries the render settings
    Qt3DRender::QRenderSettings* m_settings = nullptr;
    Qt3DRender::QRenderSurfaceSelector* m_surface = nullptr;
    Qt3DRender::QParameter* m_frameStamp = nullptr;
    QRegion m_covered;
    bool m_startDeferred = false;
    Qt3DCore::QEntity* m_root = nullptr;
    Object3D* m_scene = nullptr;
    Qt3DRender::QCamera* m_qcamera = nullptr;
    Qt3DRender::QClearBuffers* m_clear = nullptr;
    Qt3DRender::QParameter* m_lightParameter = nullptr;
    Qt3DRender::QEffect* m_opaqueEffect = nullptr;
    Qt3DRender::QEffect* m_transparentEffect = nullptr;
    Qt3DRender::QEffect* m_instancedEffect = nullptr;
    QColor m_clearColor{Qt::black};
    scene3d::Camera m_camera;
    scene3d::Vec3 m_lightDirection{0, 0, 1};
};

/// A panel that reports the mouse: the rotation pads of the 3-D screens.
class MousePanel : public QFrame {
    Q_OBJECT
public:
    explicit MousePanel(QWidget* parent = nullptr);

signals:
    void mouseDown(QPointF pos, Qt::MouseButton button, Qt::MouseButtons buttons);
    void mouseMove(QPointF pos, Qt::MouseButtons buttons);
    void mouseUp(QPointF pos, Qt::MouseButton button, Qt::MouseButtons buttons);
    void wheel(double delta);

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;
};
