// Materials and the common base of scene objects: each object keeps its
// own state and mirrors it into an entity with a transform.
#include "common/Scene3DObjects.h"

#include "common/Scene3DPrivate.h"

#include <Qt3DCore/QTransform>

using scene3d_detail::toQt;

// ---------------------------------------------------------------------------
// MaterialSource

MaterialSource::MaterialSource(Kind kind, QObject* owner) : QObject(owner), m_kind(kind) {}

// Makes a flat-colour source whose only set value is m_color; the owner, as QObject parent,
// deletes it.
MaterialSource* MaterialSource::color(const QColor& color, QObject* owner) {
    auto* m = new MaterialSource(Kind::Color, owner);
    m->m_color = color;
    return m;
}

MaterialSource* MaterialSource::light(const QColor& diffuse, const QColor& ambient, const QColor& specular,
                                      double shininess, const QColor& emissive, QObject* owner) {
    // The diffuse colour goes into m_color, the same field color() fills, so setColor() later
    // changes a lit material's diffuse part.
    auto* m = new MaterialSource(Kind::Light, owner);
    m->m_color = diffuse;
    m->m_ambient = ambient;
    m->m_specular = specular;
    m->m_shininess = shininess;
    m->m_emissive = emissive;
    return m;
}

MaterialSource* MaterialSource::texture(const QImage& image, QObject* owner) {
    auto* m = new MaterialSource(Kind::Texture, owner);
    m->m_image = image;
    return m;
}

void MaterialSource::setColor(const QColor& c) {
    // Sends changed() only on a real change; setting the same colour again emits nothing.
    if (c == m_color) return;
    m_color = c;
    emit changed();
}

// ---------------------------------------------------------------------------
// Object3D

Object3D::Object3D(Object3D* parent)
    : QObject(parent), m_nodes(std::make_unique<scene3d_detail::ObjectNodes>()),
      m_viewport(parent ? parent->m_viewport : nullptr) {
    // The entity hangs under the parent's entity, so deleting the parent's entity takes this one
    // with it; the destructor relies on that.
    m_nodes->entity = new Qt3DCore::QEntity(parent ? parent->m_nodes->entity.data() : nullptr);
    m_nodes->transform = new Qt3DCore::QTransform(m_nodes->entity);
    m_nodes->entity->addComponent(m_nodes->transform);
    scene3d_detail::Access::nodesMade(m_viewport);
    // Writes the default state (position 0, angles 0, scale 1, pivot 0) into the new transform at
    // once.
    updateTransform();
}

Object3D::Object3D(SceneRoot, Viewport3D* viewport)
    : QObject(viewport), m_nodes(std::make_unique<scene3d_detail::ObjectNodes>()), m_viewport(viewport) {
    // Out of the engine until the viewport first shows (it adopts the
    // scene then): a hidden viewport's objects cost the engine nothing.
    m_nodes->entity = new Qt3DCore::QEntity();
    m_nodes->transform = new Qt3DCore::QTransform(m_nodes->entity);
    m_nodes->entity->addComponent(m_nodes->transform);
    // The root's turn into Qt 3D's y-up axes is set only here; updateTransform() returns early for
    // the root, so no setter overwrites it.
    m_nodes->transform->setMatrix(toQt(scene3d::sceneToYUp()));
}

Object3D::~Object3D() {
    // The entities of the objects under this one go with this entity; the
    // objects themselves follow when QObject deletes its children.
    if (m_nodes->entity) {
        // beforeNodesGo runs before the entity is deleted and touch after it.
        scene3d_detail::Access::beforeNodesGo(m_viewport);
        delete m_nodes->entity.data();
        scene3d_detail::Access::touch(m_viewport);
    }
}

void Object3D::setPosition(scene3d::Vec3 p) {
    m_position = p;
    updateTransform();
}

void Object3D::setRotationAngle(scene3d::Vec3 degrees) {
    m_angles = degrees;
    updateTransform();
}

// Only the x angle changes; the other two are kept, and the whole local matrix is built again from
// all four values.
void Object3D::setRotationX(double d) {
    m_angles.x = d;
    updateTransform();
}

void Object3D::setRotationY(double d) {
    m_angles.y = d;
    updateTransform();
}

void Object3D::setRotationZ(double d) {
    m_angles.z = d;
    updateTransform();
}

void Object3D::setScale(scene3d::Vec3 s) {
    m_scale = s;
    updateTransform();
}

void Object3D::setPivot(scene3d::Vec3 p) {
    m_pivot = p;
    updateTransform();
}

void Object3D::setVisible(bool visible) {
    m_visible = visible;
    // The flag is kept even without an entity.
    if (m_nodes->entity) m_nodes->entity->setEnabled(visible);
    scene3d_detail::Access::touch(m_viewport);
}

scene3d::Mat4 Object3D::localMatrix() const { return scene3d::objectTransform(m_position, m_angles, m_scale, m_pivot); }

scene3d::Mat4 Object3D::sceneMatrix() const {
    scene3d::Mat4 m = scene3d::Mat4::identity();
    // Stops at the root, so the root's y-up turn is left out. Example: an object at p under one at
    // q, both unturned and unscaled, gives T(q) · T(p), and its origin lands at p + q.
    for (const Object3D* o = this; o && o->parentObject(); o = o->parentObject())
        m = o->localMatrix() * m;
    return m;
}

Object3D* Object3D::parentObject() const { return qobject_cast<Object3D*>(parent()); }

QList<Object3D*> Object3D::childObjects() const {
    QList<Object3D*> result;
    for (QObject* c : children())
        if (auto* o = qobject_cast<Object3D*>(c)) result << o;
    return result;
}

void Object3D::clearChildren() {
    scene3d_detail::Access::beforeNodesGo(m_viewport);
    // The list is taken before deleting: each deleted child leaves children().
    const QList<Object3D*> kids = childObjects();
    for (Object3D* o : kids)
        delete o;
}

void Object3D::endUpdate() {
    // The count never goes below zero. Example: beginUpdate on a parent, then on its child; the
    // child's endUpdate finds the parent still updating and does not flush, and the parent's
    // endUpdate flushes both.
    if (m_updating > 0) --m_updating;
    if (!isUpdating()) flushTree();
}

bool Object3D::isUpdating() const {
    // An object counts as updating while it or any ancestor has an open beginUpdate.
    for (const Object3D* o = this; o; o = o->parentObject())
        if (o->m_updating > 0) return true;
    return false;
}

void Object3D::flushTree() {
    // Flushes depth first, each object before its children.
    flush();
    for (Object3D* c : childObjects())
        c->flushTree();
}

void Object3D::updateTransform() {
    if (!parentObject()) return; // the scene root keeps its turn into Qt 3D's axes
    m_nodes->transform->setMatrix(toQt(localMatrix()));
    // Followers are searched for only when the object has QObject children.
    if (!children().isEmpty()) updateFollowers();
    scene3d_detail::Access::touch(m_viewport);
}

void Object3D::updateFollowers() {
    bool any = false;
    // findChildren searches recursively, so followers at any depth take their matrices again, not
    // only direct children.
    for (Object3D* o : findChildren<Object3D*>())
        if (o->followsView()) {
            o->m_nodes->transform->setMatrix(toQt(o->localMatrix()));
            any = true;
        }
    if (any) scene3d_detail::Access::touch(m_viewport);
}
