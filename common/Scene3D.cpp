/*
 * Wraps a Qt 3D scene in a widget. MaterialSource holds material parameters by kind and signals
 * colour changes. Object3D is an entity whose transform is built from position, angles, scale and
 * pivot, and whose nested update counter holds back flushes until no ancestor is updating.
 * Viewport3D builds the entity tree and a frame graph at construction (clear, an opaque pass, then
 * a transparent pass sorted back to front). It creates the native SceneWindow and render settings
 * only on first show, or later if deferred, and from then on the window's aspect engine owns the
 * scene. Mouse events from the window are filtered and emitted again in widget coordinates;
 * MousePanel does the same for a plain frame.
 */
#include "common/Scene3D.h"

#include "common/Scene3DPrivate.h"

#include <QMouseEvent>
#include <QRegion>
#include <QShowEvent>
#include <QSurfaceFormat>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <Qt3DCore/QAspectEngine>
#include <Qt3DCore/QCoreAspect>
#include <Qt3DCore/QTransform>
#include <Qt3DRender/QCamera>
#include <Qt3DRender/QCameraLens>
#include <Qt3DRender/QCameraSelector>
#include <Qt3DRender/QClearBuffers>
#include <Qt3DRender/QFilterKey>
#include <Qt3DRender/QNoDraw>
#include <Qt3DRender/QParameter>
#include <Qt3DRender/QRenderAspect>
#include <Qt3DRender/QRenderPassFilter>
#include <Qt3DRender/QRenderSettings>
#include <Qt3DRender/QRenderSurfaceSelector>
#include <Qt3DRender/QSortPolicy>
#include <Qt3DRender/QViewport>
#include <algorithm>

using scene3d_detail::toQt;

// ---------------------------------------------------------------------------
// MaterialSource

MaterialSource::MaterialSource(Kind kind, QObject* owner) : QObject(owner), m_kind(kind) {}

MaterialSource* MaterialSource::color(const QColor& color, QObject* owner) {
    // The factories give the new object `owner` as its QObject parent, so the owner deletes it.
    auto* m = new MaterialSource(Kind::Color, owner);
    m->m_color = color;
    return m;
}

MaterialSource* MaterialSource::light(const QColor& diffuse, const QColor& ambient, const QColor& specular,
                                      double shininess, const QColor& emissive, QObject* owner) {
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
    // Setting an equal colour emits nothing, so listeners do no work.
    if (c == m_color) return;
    m_color = c;
    emit changed();
}

// ---------------------------------------------------------------------------
// Object3D

Object3D::Object3D(Object3D* parent) : Qt3DCore::QEntity(parent), m_viewport(parent ? parent->m_viewport : nullptr) {
    // A child takes its parent's viewport in the initializer; updateTransform then applies the
    // child's local matrix.
    m_transform = new Qt3DCore::QTransform(this);
    addComponent(m_transform);
    updateTransform();
}

Object3D::Object3D(Qt3DCore::QNode* parentNode, Viewport3D* viewport)
    : Qt3DCore::QEntity(parentNode), m_viewport(viewport) {
    m_transform = new Qt3DCore::QTransform(this);
    addComponent(m_transform);
    // The scene root's transform is fixed to the turn into Qt 3D's y-up axes, and updateTransform
    // leaves root objects alone.
    m_transform->setMatrix(toQt(scene3d::sceneToYUp()));
}

Object3D::~Object3D() = default;

void Object3D::setPosition(scene3d::Vec3 p) {
    m_position = p;
    updateTransform();
}

void Object3D::setRotationAngle(scene3d::Vec3 degrees) {
    m_angles = degrees;
    updateTransform();
}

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
    // Disabling the entity is what hides it; m_visible only keeps the flag.
    setEnabled(visible);
}

scene3d::Mat4 Object3D::localMatrix() const { return scene3d::objectTransform(m_position, m_angles, m_scale, m_pivot); }

scene3d::Mat4 Object3D::sceneMatrix() const {
    scene3d::Mat4 m = scene3d::Mat4::identity();
    // The loop stops before the root, so the root's axis turn is left out. For root → A → B, B's
    // scene matrix is A.local · B.local.
    for (const Object3D* o = this; o && o->parentObject(); o = o->parentObject())
        m = o->localMatrix() * m;
    return m;
}

Object3D* Object3D::parentObject() const { return qobject_cast<Object3D*>(parentNode()); }

QList<Object3D*> Object3D::childObjects() const {
    QList<Object3D*> result;
    // Only direct children that are Object3D count, not other Qt 3D nodes.
    for (QObject* c : children())
        if (auto* o = qobject_cast<Object3D*>(c)) result << o;
    return result;
}

void Object3D::clearChildren() {
    // The list is copied first, because each delete changes children().
    const QList<Object3D*> kids = childObjects();
    for (Object3D* o : kids)
        delete o;
}

void Object3D::endUpdate() {
    // The counter does not go below zero, and the tree is flushed only once no ancestor is
    // updating either.
    if (m_updating > 0) --m_updating;
    if (!isUpdating()) flushTree();
}

bool Object3D::isUpdating() const {
    // An object counts as updating while any of its ancestors is, so a child's endUpdate inside a
    // parent's update defers to the parent.
    for (const Object3D* o = this; o; o = o->parentObject())
        if (o->m_updating > 0) return true;
    return false;
}

void Object3D::flushTree() {
    // Pre-order: each object flushes before its children.
    flush();
    for (Object3D* c : childObjects())
        c->flushTree();
}

void Object3D::updateTransform() {
    if (!parentObject()) return; // the scene root keeps its turn into Qt 3D's axes
    m_transform->setMatrix(toQt(localMatrix()));
}

// ---------------------------------------------------------------------------
// SceneWindow

SceneWindow::SceneWindow(Qt3DCore::QEntity* root) : m_root(root) {
    setSurfaceType(QSurface::OpenGLSurface);
    QSurfaceFormat format = QSurfaceFormat::defaultFormat();
    format.setRenderableType(QSurfaceFormat::OpenGL);
    // Asks for an OpenGL 4.3 core-profile surface with a 24-bit depth buffer and an 8-bit stencil
    // buffer.
    format.setVersion(4, 3);
    format.setProfile(QSurfaceFormat::CoreProfile);
    format.setDepthBufferSize(24);
    format.setStencilBufferSize(8);
    // No multisampling: with software rendering (Mesa's llvmpipe) it
    // doubles the cost of every frame, and the logo draws 60 frames a
    // second for as long as it shows.
    setFormat(format);
    // Qt 3D's OpenGL renderer creates its context from the default format,
    // not from the window's: without a depth buffer there, every triangle
    // drawn later covers the ones before it, whatever their depth.
    QSurfaceFormat shared = QSurfaceFormat::defaultFormat();
    // Only raises the shared default's depth and stencil sizes; it never lowers them.
    if (shared.depthBufferSize() < 24 || shared.stencilBufferSize() < 8) {
        shared.setDepthBufferSize(std::max(24, shared.depthBufferSize()));
        shared.setStencilBufferSize(std::max(8, shared.stencilBufferSize()));
        QSurfaceFormat::setDefaultFormat(shared);
    }
    // The engine gets the core and render aspects now, but receives the root only on first show.
    m_engine = new Qt3DCore::QAspectEngine();
    m_engine->registerAspect(new Qt3DCore::QCoreAspect);
    m_engine->registerAspect(new Qt3DRender::QRenderAspect);
}

SceneWindow::~SceneWindow() {
    // A started engine owns the root and deletes it with itself.
    if (!m_started) delete m_root;
    // The engine is deleted last, after the root has been dealt with.
    delete m_engine;
}

void SceneWindow::showEvent(QShowEvent* e) {
    // On first show only, the root goes to the engine through a QEntityPtr; m_started also tells
    // the destructor that it no longer owns the root.
    if (!m_started) {
        m_started = true;
        m_engine->setRootEntity(Qt3DCore::QEntityPtr(m_root));
    }
    QWindow::showEvent(e);
}

bool SceneWindow::event(QEvent* e) {
    // Each expose or update request advances the frame stamp; the event still goes to QWindow.
    if (e->type() == QEvent::Expose || e->type() == QEvent::UpdateRequest) requestFrame();
    return QWindow::event(e);
}

void SceneWindow::requestFrame() {
    // Raises the counter and writes it into the frame-stamp parameter; with no parameter set,
    // nothing happens.
    if (m_stamp) m_stamp->setValue(++m_frame);
}

// ---------------------------------------------------------------------------
// Viewport3D

Viewport3D::Viewport3D(QWidget* parent) : QWidget(parent) {
    using namespace Qt3DRender;
    auto* layout = new QVBoxLayout(this);
    // No margins, so the render container fills the widget.
    layout->setContentsMargins(0, 0, 0, 0);

    // The scene and its frame graph exist from the start; the native window
    // that shows them comes with the first show (see ensureWindow).
    m_engineRoot = new Qt3DCore::QEntity();
    // Two levels: m_engineRoot later also carries the render settings, while m_root holds the
    // effects, camera and scene.
    m_root = new Qt3DCore::QEntity(m_engineRoot);
    // Effects first: they outlive every material that points at them.
    m_opaqueEffect = scene3d_detail::makeSurfaceEffect(false, false, m_root);
    m_transparentEffect = scene3d_detail::makeSurfaceEffect(true, false, m_root);
    m_instancedEffect = scene3d_detail::makeSurfaceEffect(false, true, m_root);
    m_qcamera = new QCamera(m_root);
    m_scene = new Object3D(m_root, this);
    m_scene->setObjectName(QStringLiteral("SceneRoot"));

    // Frame graph: surface selector → viewport → camera selector, whose branches run in order:
    // clear, opaque pass, then sort → transparent pass.
    m_surface = new QRenderSurfaceSelector();
    auto* viewport = new QViewport(m_surface);
    auto* cameraSelector = new QCameraSelector(viewport);
    cameraSelector->setCamera(m_qcamera);
    m_clear = new QClearBuffers(cameraSelector);
    m_clear->setBuffers(QClearBuffers::ColorDepthBuffer);
    m_clear->setClearColor(m_clearColor);
    // The NoDraw leaf makes the clear branch clear the buffers and draw nothing.
    new QNoDraw(m_clear);

    // One light parameter, shared by both passes, so setLightDirection updates them together.
    m_lightParameter = new QParameter(QStringLiteral("lightDirection"), QVector3D(0, 0, -1), m_surface);
    auto* opaque = new QRenderPassFilter(cameraSelector);
    auto* opaqueKey = new QFilterKey(opaque);
    opaqueKey->setName(QStringLiteral("pass"));
    opaqueKey->setValue(QStringLiteral("opaque"));
    // This branch renders only the passes whose filter key "pass" is "opaque".
    opaque->addMatch(opaqueKey);
    opaque->addParameter(m_lightParameter);
    m_frameStamp = new QParameter(QStringLiteral("frameStamp"), 0.0f, m_surface);
    // Only the opaque pass carries the frame stamp.
    opaque->addParameter(m_frameStamp);

    auto* sort = new QSortPolicy(cameraSelector);
    // Transparent surfaces are drawn back to front, so nearer ones blend over farther ones.
    sort->setSortTypes(QList<QSortPolicy::SortType>{QSortPolicy::BackToFront});
    auto* transparent = new QRenderPassFilter(sort);
    auto* transparentKey = new QFilterKey(transparent);
    transparentKey->setName(QStringLiteral("pass"));
    transparentKey->setValue(QStringLiteral("transparent"));
    transparent->addMatch(transparentKey);
    transparent->addParameter(m_lightParameter);

    // The camera and light are set before any window exists; applyCamera falls back on
    // contentsRect for the aspect ratio.
    applyCamera();
    setLightDirection(m_lightDirection);
}

Viewport3D::~Viewport3D() {
    if (m_window) {
        // The container owns the window, which owns the aspect engine and
        // with it the scene; the frames' pointers into the scene die with it.
        m_window->removeEventFilter(this);
    } else {
        // Never shown: the scene and the frame graph are still ours.
        delete m_engineRoot;
        // The frame graph has no QObject parent, so it is deleted separately from the entity tree.
        delete m_surface;
    }
}

void Viewport3D::ensureWindow() {
    // Safe to call again: the window is made only once.
    if (m_window) return;
    // Creating the native OpenGL window loads the graphics driver: tens of
    // milliseconds the first time in a process.
    // The render settings probe the OpenGL driver as they are made, so they
    // come with the window too.
    m_settings = new Qt3DRender::QRenderSettings(m_engineRoot);
    m_engineRoot->addComponent(m_settings);
    // The frame graph built in the constructor becomes the active one only now.
    m_settings->setActiveFrameGraph(m_surface);
    // Draw only when something changed: a still scene costs nothing.
    m_settings->setRenderPolicy(Qt3DRender::QRenderSettings::OnDemand);
    // The window takes the engine root and hands it to its aspect engine on first show.
    m_window = new SceneWindow(m_engineRoot);
    m_window->installEventFilter(this);
    m_window->setFrameStamp(m_frameStamp);
    m_surface->setSurface(m_window);
    // The container is a child of this widget, and the layout sizes it.
    m_container = QWidget::createWindowContainer(m_window, this);
    m_container->setFocusPolicy(Qt::NoFocus);
    layout()->addWidget(m_container);
    m_container->show();
    // Again now that drawingRect is the container's geometry, so the aspect ratio matches the
    // render area.
    applyCamera();
    // Any covered region stored before the window existed takes effect now.
    applyCoveredRegion();
}

void Viewport3D::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // A deferred start leaves the window for setStartDeferred(false) or renderWindow().
    if (!m_startDeferred) ensureWindow();
}

QWindow* Viewport3D::renderWindow() const {
    // Asking for the window creates it, even from a const method.
    const_cast<Viewport3D*>(this)->ensureWindow();
    return m_window;
}

void Viewport3D::setStartDeferred(bool deferred) {
    m_startDeferred = deferred;
    // Turning deferral off while visible creates the window at once; otherwise the next show does.
    if (!deferred && isVisible()) ensureWindow();
}

void Viewport3D::setCoveredRegion(const QRegion& covered) {
    m_covered = covered;
    applyCoveredRegion();
}

void Viewport3D::applyCoveredRegion() {
    // Before the window exists, the region is only stored.
    if (!m_window) return;
    const QPoint offset = m_container->pos();
    const QRegion whole(QRect(QPoint(0, 0), m_container->size()));
    // Mask = container area minus the covered region, moved into window coordinates. With a
    // container at (0, 0) of 400×300 and (0, 250, 400×50) covered, only the top 400×250 shows. An
    // empty covered region gives an empty mask, which means no mask.
    m_window->setMask(m_covered.isEmpty() ? QRegion() : whole.subtracted(m_covered.translated(-offset)));
}

QRect Viewport3D::drawingRect() const {
    // Before the window exists, the contents rectangle stands in for the render area.
    return m_container ? m_container->geometry() : contentsRect();
}

void Viewport3D::setClearColor(const QColor& color) {
    m_clearColor = color;
    // m_clear exists from the constructor, so this works before the window is created.
    m_clear->setClearColor(color);
}

void Viewport3D::setCamera(const scene3d::Camera& camera) {
    m_camera = camera;
    applyCamera();
}

void Viewport3D::applyCamera() {
    const scene3d::Mat4 f = scene3d::sceneToYUp();
    const QRect area = drawingRect();
    // Sizes are clamped to 1 so that the aspect ratio never divides by zero.
    const int w = std::max(1, area.width());
    const int h = std::max(1, area.height());
    m_qcamera->lens()->setPerspectiveProjection(static_cast<float>(m_camera.fieldOfViewDegrees),
                                                static_cast<float>(w) / static_cast<float>(h), 0.1f, 1000.0f);
    // Position and target are points under the axis turn, while the up direction goes through
    // applyVector as a direction.
    m_qcamera->setPosition(toQt(f.apply(m_camera.position)));
    m_qcamera->setViewCenter(toQt(f.apply(m_camera.target)));
    m_qcamera->setUpVector(toQt(f.applyVector(m_camera.up)));
}

void Viewport3D::setLightDirection(scene3d::Vec3 direction) {
    m_lightDirection = direction;
    // The direction is normalized in scene axes, then turned into Qt 3D's axes.
    m_lightParameter->setValue(toQt(scene3d::sceneToYUp().applyVector(scene3d::normalized(direction))));
}

scene3d::Ray Viewport3D::rayAt(QPointF widgetPos) const {
    const QRect area = drawingRect();
    // Widget coordinates, moved into the render area's own coordinates, which is what pickRay
    // expects.
    const QPointF p = widgetPos - QPointF(area.topLeft());
    return scene3d::pickRay(m_camera, area.width(), area.height(), p.x(), p.y());
}

bool Viewport3D::eventFilter(QObject* watched, QEvent* event) {
    // Events of every other watched object go to the base filter.
    if (watched != m_window) return QWidget::eventFilter(watched, event);
    // The container's offset is added so that positions are in Viewport3D coordinates, the same
    // ones rayAt takes.
    const QPointF offset(m_container->pos());
    switch (event->type()) {
    case QEvent::Resize:
        // A resize changes the aspect ratio, so the projection is rebuilt.
        applyCamera();
        break;
    case QEvent::MouseButtonPress: {
        auto* e = static_cast<QMouseEvent*>(event);
        emit mouseDown(e->position() + offset, e->button(), e->buttons());
        break;
    }
    case QEvent::MouseMove: {
        auto* e = static_cast<QMouseEvent*>(event);
        emit mouseMove(e->position() + offset, e->buttons());
        break;
    }
    case QEvent::MouseButtonRelease: {
        auto* e = static_cast<QMouseEvent*>(event);
        emit mouseUp(e->position() + offset, e->button(), e->buttons());
        break;
    }
    case QEvent::Leave:
        emit mouseLeave();
        break;
    case QEvent::Wheel: {
        auto* e = static_cast<QWheelEvent*>(event);
        // Only the vertical wheel angle is passed on.
        emit wheel(e->angleDelta().y());
        break;
    }
    default:
        break;
    }
    // Returning false lets every event go on to the window as well.
    return false;
}

// ---------------------------------------------------------------------------
// MousePanel

MousePanel::MousePanel(QWidget* parent) : QFrame(parent) {}

// MousePanel emits positions in its own coordinates.
void MousePanel::mousePressEvent(QMouseEvent* e) { emit mouseDown(e->position(), e->button(), e->buttons()); }
void MousePanel::mouseMoveEvent(QMouseEvent* e) { emit mouseMove(e->position(), e->buttons()); }
void MousePanel::mouseReleaseEvent(QMouseEvent* e) { emit mouseUp(e->position(), e->button(), e->buttons()); }
void MousePanel::wheelEvent(QWheelEvent* e) {
    emit wheel(e->angleDelta().y());
    // Accepted so that the wheel does not also reach the parent widget.
    e->accept();
}
