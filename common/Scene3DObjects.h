#pragma once
// The objects of a 3-D scene: the common base (position, angles, scale,
// pivot, visibility, the tree of objects), the containers and the base of
// everything that draws.
//
// Coordinates, angles and transform order are those of common/Scene3DModel.h:
// y grows downwards, z into the screen, rotation R = Ry · Rx · Rz about an
// object's pivot (its centre unless set). Objects belong to their scene
// parent: deleting an object deletes everything under it.

#include "common/Scene3DModel.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <memory>

class MaterialSource;
class Viewport3D;

namespace scene3d_detail {
struct ObjectNodes;
struct ShapeNodes;
struct Access;
} // namespace scene3d_detail

/// An object of a scene: a position (its centre, in the parent's
/// coordinates), rotation angles and a scale about its pivot.
class Object3D : public QObject {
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

    /// The transform from this object's coordinates to its parent's.
    virtual scene3d::Mat4 localMatrix() const;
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
    friend struct scene3d_detail::Access;
    struct SceneRoot {};
    /// The root of a viewport's scene.
    Object3D(SceneRoot, Viewport3D* viewport);
    void updateTransform();
    /// Whether the object's transform follows the camera, the view's size
    /// and the turns of the objects above it (a label facing the viewer):
    /// it is taken again whenever one of those changes.
    virtual bool followsView() const { return false; }
    /// The objects under this one that follow the view take their
    /// transforms again.
    void updateFollowers();
    /// Called at endUpdate() of an ancestor (or at once when none updates).
    virtual void flush() {}
    void flushTree();

    /// The engine's side of the object (its entity and transform).
    std::unique_ptr<scene3d_detail::ObjectNodes> m_nodes;

private:
    scene3d::Vec3 m_position{}, m_angles{}, m_scale{1, 1, 1}, m_pivot{};
    bool m_visible = true;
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
    /// How a shape's body is drawn: as triangles, as instanced copies of a
    /// small sphere, or as sprites (one disc per vertex).
    enum class Drawing { Surface, Instanced, Sprites };
    ~Shape3D() override;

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

    /// An opaque shape drawn after the translucent ones shows over them
    /// wherever it stands (opaque shapes in front still hide it): for
    /// labels that must stay readable behind a translucent surface.
    bool drawnLast() const { return m_drawnLast; }
    void setDrawnLast(bool on);

    /// A shape drawn on top is drawn after the whole scene, over everything
    /// in it: nothing else hides it, only another shape drawn on top that
    /// stands nearer. For texts that must read over the data they label,
    /// and the plates behind them.
    bool drawnOnTop() const { return m_drawnOnTop; }
    void setDrawnOnTop(bool on);

protected:
    /// Instanced shapes use the instanced effect.
    explicit Shape3D(Object3D* parent, bool instanced = false)
        : Shape3D(parent, instanced ? Drawing::Instanced : Drawing::Surface) {}
    Shape3D(Object3D* parent, Drawing drawing);
    /// The body's transform from the unit mesh to the object's coordinates.
    virtual scene3d::Mat4 bodyMatrix() const;
    void updateBody();
    /// Runs after the size changed, before the body is updated.
    virtual void sizeChanged() {}
    /// Runs after the shape was put on top or taken off it.
    virtual void drawnOnTopChanged() {}

    /// The engine's side of the body (entity, transform, material).
    std::unique_ptr<scene3d_detail::ShapeNodes> m_shape;

private:
    scene3d::Vec3 m_size{1, 1, 1};
    QPointer<MaterialSource> m_source;
    double m_opacity = 1.0;
    bool m_twoSided = false;
    bool m_drawnLast = false;
    bool m_drawnOnTop = false;
};
