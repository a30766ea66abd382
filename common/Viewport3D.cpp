// The viewport widget, the window Qt 3D draws into and the shared engines
// that viewports borrow.
#include "common/Viewport3D.h"

#include "common/Scene3DPrivate.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QShowEvent>
#include <QSurfaceFormat>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <Qt3DCore/QAspectEngine>
#include <Qt3DCore/QCoreAspect>
#include <Qt3DExtras/QCuboidMesh>
#include <Qt3DExtras/QExtrudedTextMesh>
#include <Qt3DExtras/QSphereMesh>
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
#include <cmath>
#include <vector>

using scene3d_detail::SceneEngine;
using scene3d_detail::toQt;

namespace {

std::vector<SceneEngine*>& pool() {
    static std::vector<SceneEngine*> engines;
    return engines;
}

/// Every engine alive, lent or given back.
std::vector<SceneEngine*>& madeEngines() {
    static std::vector<SceneEngine*> engines;
    return engines;
}

/// Where the windows of engines given back wait, never shown.
QWidget*& holderWidget() {
    static QWidget* holder = nullptr;
    return holder;
}

QWidget* holder() {
    QWidget*& h = holderWidget();
    if (!h) h = new QWidget;
    return h;
}

} // namespace

// ---------------------------------------------------------------------------
// SceneEngine

SceneEngine* SceneEngine::acquire() {
    static const bool cleanupRegistered = [] {
        // The windows must go while the platform still exists.
        qAddPostRoutine(&SceneEngine::destroyAll);
        return true;
    }();
    (void)cleanupRegistered;
    std::vector<SceneEngine*>& engines = pool();
    if (engines.empty()) return new SceneEngine;
    SceneEngine* engine = engines.back();
    engines.pop_back();
    return engine;
}

void SceneEngine::release(SceneEngine* engine) {
    if (!engine) return;
    engine->detach();
    pool().push_back(engine);
}

void SceneEngine::destroyAll() {
    std::vector<SceneEngine*>& engines = pool();
    for (SceneEngine* e : engines)
        delete e;
    engines.clear();
    delete holderWidget();
    holderWidget() = nullptr;
}

bool SceneEngine::anyQueuedNodes() {
    const std::vector<SceneEngine*>& engines = madeEngines();
    return std::any_of(engines.begin(), engines.end(),
                       [](const SceneEngine* e) { return e->m_window && e->m_window->hasQueuedNodes(); });
}

SceneEngine::SceneEngine() {
    madeEngines().push_back(this);
    using namespace Qt3DRender;
    // The scene and its frame graph exist from the start; the native window
    // that shows them comes with the first show (see attach).
    m_engineRoot = new Qt3DCore::QEntity();
    m_root = new Qt3DCore::QEntity(m_engineRoot);
    // Effects first: they outlive every material that points at them.
    opaqueEffect = scene3d_detail::makeSurfaceEffect(false, false, m_root);
    transparentEffect = scene3d_detail::makeSurfaceEffect(true, false, m_root);
    instancedEffect = scene3d_detail::makeSurfaceEffect(false, true, m_root);
    spriteEffect = scene3d_detail::makeSpriteEffect(m_root);
    overlayEffect = scene3d_detail::makeSurfaceEffect(false, false, m_root, QStringLiteral("overlay"));
    camera = new QCamera(m_root);
    auto* sphere = new Qt3DExtras::QSphereMesh(m_root);
    sphere->setRadius(0.5f);
    sphere->setRings(24);
    sphere->setSlices(32);
    sphereMesh = sphere;
    cubeMesh = new Qt3DExtras::QCuboidMesh(m_root);
    QImage white(1, 1, QImage::Format_ARGB32);
    white.fill(Qt::white);
    placeholderTexture = scene3d_detail::makeImageTexture(white, -2, m_root);

    m_surface = new QRenderSurfaceSelector();
    auto* viewport = new QViewport(m_surface);
    auto* cameraSelector = new QCameraSelector(viewport);
    cameraSelector->setCamera(camera);
    clear = new QClearBuffers(cameraSelector);
    clear->setBuffers(QClearBuffers::ColorDepthBuffer);
    new QNoDraw(clear);

    lightParameter = new QParameter(QStringLiteral("lightDirection"), QVector3D(0, 0, -1), m_surface);
    // The passes in drawing order: opaque shapes, translucent ones back to
    // front, then the shapes drawn last (over translucent surfaces, which
    // write no depth; still hidden by opaque bodies in front of them).
    auto passFilter = [this](Qt3DCore::QNode* parent, const QString& pass) {
        auto* filter = new QRenderPassFilter(parent);
        auto* key = new QFilterKey(filter);
        key->setName(QStringLiteral("pass"));
        key->setValue(pass);
        filter->addMatch(key);
        filter->addParameter(lightParameter);
        return filter;
    };
    QRenderPassFilter* opaque = passFilter(cameraSelector, QStringLiteral("opaque"));
    m_frameStamp = new QParameter(QStringLiteral("frameStamp"), 0.0f, m_surface);
    opaque->addParameter(m_frameStamp);
    auto* sort = new QSortPolicy(cameraSelector);
    sort->setSortTypes(QList<QSortPolicy::SortType>{QSortPolicy::BackToFront});
    passFilter(sort, QStringLiteral("transparent"));
    passFilter(cameraSelector, QStringLiteral("overlay"));
}

SceneEngine::~SceneEngine() {
    std::erase(madeEngines(), this);
    if (m_container) {
        // The container owns the window, which owns the aspect engine and
        // with it the scene.
        delete m_container;
    } else {
        delete m_engineRoot;
        delete m_surface;
    }
}

Qt3DRender::QAbstractTexture* SceneEngine::texture(const QImage& image) {
    const QImage rgba = image.convertToFormat(QImage::Format_RGBA8888);
    QByteArray key(reinterpret_cast<const char*>(rgba.constBits()), rgba.sizeInBytes());
    key.append(QByteArray::number(rgba.width()) + 'x' + QByteArray::number(rgba.height()));
    Qt3DRender::QAbstractTexture*& texture = m_textures[key];
    if (!texture) {
        texture = scene3d_detail::makeImageTexture(rgba, rgba.cacheKey(), m_root);
        if (m_window) m_window->noteNodesMade();
    }
    return texture;
}

namespace {
/// Enough spare meshes and geometries for the texts and shapes of every
/// screen; beyond, those of many different runs would pile up.
constexpr qsizetype kMaxSpares = 512;
} // namespace

void SceneEngine::nodesMade() {
    if (m_window) m_window->noteNodesMade();
}

Qt3DRender::QGeometryRenderer* SceneEngine::takeGeometry(GeometryKind kind) {
    const auto spare = m_spareGeometries.find(kind);
    if (spare == m_spareGeometries.end()) return nullptr;
    Qt3DRender::QGeometryRenderer* renderer = spare.value();
    m_spareGeometries.erase(spare);
    return renderer;
}

void SceneEngine::giveBackGeometry(GeometryKind kind, Qt3DRender::QGeometryRenderer* renderer) {
    if (m_spareGeometries.size() < kMaxSpares) {
        m_spareGeometries.insert(kind, renderer);
        return;
    }
    delete renderer;
    if (m_window) m_window->noteNodesGone();
}

Qt3DExtras::QExtrudedTextMesh* SceneEngine::takeTextMesh(const QString& text) {
    if (const auto spare = m_spareTextMeshes.find(text); spare != m_spareTextMeshes.end()) {
        Qt3DExtras::QExtrudedTextMesh* mesh = spare.value();
        m_spareTextMeshes.erase(spare);
        return mesh;
    }
    auto* mesh = new Qt3DExtras::QExtrudedTextMesh(m_root);
    mesh->setFont(scene3d_detail::extrudedTextFont());
    mesh->setDepth(1.0f);
    mesh->setText(text);
    nodesMade();
    return mesh;
}

void SceneEngine::giveBackTextMesh(Qt3DExtras::QExtrudedTextMesh* mesh) {
    if (m_spareTextMeshes.size() < kMaxSpares) {
        m_spareTextMeshes.insert(mesh->text(), mesh);
        return;
    }
    delete mesh;
    if (m_window) m_window->noteNodesGone();
}

void SceneEngine::adopt(Qt3DCore::QEntity* scene) {
    scene->setParent(m_root);
    m_window->noteNodesMade();
}

void SceneEngine::takeInQueuedNodes() {
    if (!m_window || !m_window->hasQueuedNodes()) return;
    // A step that draws nothing: the picture is of a view that goes, and
    // drawing it took most of the step (10 of the 12 ms of the hydrogen
    // cloud's Back; up to 20 ms when its first picture was still to be
    // drawn). The buffers of what went are freed at the next drawn frame.
    m_surface->setEnabled(false);
    m_window->processFrame();
    m_surface->setEnabled(true);
}

void SceneEngine::attach(QWidget* host) {
    if (!m_window) {
        // Creating the native OpenGL window loads the graphics driver: tens
        // of milliseconds the first time in a process. The render settings
        // probe the OpenGL driver as they are made, so they come with the
        // window too.
        m_settings = new Qt3DRender::QRenderSettings(m_engineRoot);
        m_engineRoot->addComponent(m_settings);
        m_settings->setActiveFrameGraph(m_surface);
        // Draw only when something changed: a still scene costs nothing.
        m_settings->setRenderPolicy(Qt3DRender::QRenderSettings::OnDemand);
        m_window = new SceneWindow(m_engineRoot);
        m_window->setFrameStamp(m_frameStamp);
        m_surface->setSurface(m_window);
        m_container = QWidget::createWindowContainer(m_window, host);
        m_container->setFocusPolicy(Qt::NoFocus);
    } else {
        m_container->setParent(host);
    }
    host->layout()->addWidget(m_container);
    m_container->show();
}

void SceneEngine::detach() {
    if (!m_container) return;
    if (QWidget* host = m_container->parentWidget(); host && host->layout()) host->layout()->removeWidget(m_container);
    m_window->setMask(QRegion());
    // Out of the viewport the container hides, and with it the window: the
    // engine stops until the next viewport shows it.
    m_container->setParent(holder());
}

// ---------------------------------------------------------------------------
// SceneWindow

SceneWindow::SceneWindow(Qt3DCore::QEntity* root) : m_root(root) {
    setSurfaceType(QSurface::OpenGLSurface);
    QSurfaceFormat format = QSurfaceFormat::defaultFormat();
    format.setRenderableType(QSurfaceFormat::OpenGL);
    format.setVersion(4, 3);
    format.setProfile(QSurfaceFormat::CoreProfile);
    format.setDepthBufferSize(24);
    format.setStencilBufferSize(8);
    // No multisampling: with software rendering (Mesa's llvmpipe) it
    // doubles the cost of every frame.
    setFormat(format);
    // Qt 3D's OpenGL renderer creates its context from the default format,
    // not from the window's: without a depth buffer there, every triangle
    // drawn later covers the ones before it, whatever their depth.
    QSurfaceFormat shared = QSurfaceFormat::defaultFormat();
    if (shared.depthBufferSize() < 24 || shared.stencilBufferSize() < 8) {
        shared.setDepthBufferSize(std::max(24, shared.depthBufferSize()));
        shared.setStencilBufferSize(std::max(8, shared.stencilBufferSize()));
        QSurfaceFormat::setDefaultFormat(shared);
    }
    m_engine = new Qt3DCore::QAspectEngine();
    m_engine->registerAspect(new Qt3DCore::QCoreAspect);
    m_engine->registerAspect(new Qt3DRender::QRenderAspect);
    // The engine steps on this timer, not on its own: its own loop runs for
    // as long as the engine lives, shown or not, changed or not.
    m_tick.setTimerType(Qt::PreciseTimer);
    m_tick.setSingleShot(true);
    connect(&m_tick, &QTimer::timeout, this, [this] {
        processFrame();
        // Qt 3D loads some things (shaders, textures, glyphs) a step after
        // it was given them: a few steps more after the last change.
        if (m_settleSteps > 0) {
            --m_settleSteps;
            m_tick.start(untilNextFrame());
        }
    });
}

SceneWindow::~SceneWindow() {
    m_tick.stop();
    // A started engine owns the root and deletes it with itself.
    if (!m_started) delete m_root;
    delete m_engine;
}

void SceneWindow::setMaxFrameRate(int framesPerSecond) { m_intervalNs = 1000000000 / std::max(1, framesPerSecond); }

void SceneWindow::processFrame() {
    if (!m_started) return;
    m_nodesMade = false;
    m_nodesGone = false;
    // Frames are paced from the start of one to the start of the next: a
    // frame of 10 ms then leaves 6 ms to the next, not another 16.
    m_sinceFrame.start();
    if (m_beforeFrame) m_beforeFrame();
    m_engine->processFrame();
    ++m_steps;
}

void SceneWindow::takeInNewNodes() {
    if (m_started && m_nodesMade) processFrame();
}

void SceneWindow::scheduleFrame() {
    constexpr int kSettleSteps = 3;
    m_settleSteps = kSettleSteps;
    if (!m_shown || m_tick.isActive()) return;
    m_tick.start(untilNextFrame());
}

int SceneWindow::untilNextFrame() const {
    if (!m_sinceFrame.isValid()) return 0;
    // The timer counts whole milliseconds and fires a little late: rounded
    // down, the wait makes up for that, and a drag keeps its 60 frames a
    // second rather than 58.8 or fewer.
    constexpr qint64 kNsPerMs = 1000000;
    const qint64 left = m_intervalNs - m_sinceFrame.nsecsElapsed();
    return static_cast<int>(std::clamp<qint64>(left / kNsPerMs, 0, m_intervalNs / kNsPerMs));
}

void SceneWindow::showEvent(QShowEvent* e) {
    if (!m_started) {
        m_started = true;
        m_engine->setRunMode(Qt3DCore::QAspectEngine::Manual);
        m_engine->setRootEntity(Qt3DCore::QEntityPtr(m_root));
        m_nodesMade = true;
    }
    m_shown = true;
    requestFrame();
    QWindow::showEvent(e);
}

void SceneWindow::hideEvent(QHideEvent* e) {
    m_shown = false;
    m_tick.stop();
    QWindow::hideEvent(e);
}

bool SceneWindow::event(QEvent* e) {
    if (e->type() == QEvent::Expose || e->type() == QEvent::UpdateRequest || e->type() == QEvent::Resize)
        requestFrame();
    return QWindow::event(e);
}

void SceneWindow::requestFrame() {
    if (m_stamp) m_stamp->setValue(++m_frame);
    scheduleFrame();
}

// ---------------------------------------------------------------------------
// Viewport3D

Viewport3D::Viewport3D(QWidget* parent) : QWidget(parent) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_engine = SceneEngine::acquire();
    m_scene = new Object3D(Object3D::SceneRoot{}, this);
    m_scene->setObjectName(QStringLiteral("SceneRoot"));
    // An engine used before keeps the last viewport's settings.
    setClearColor(m_clearColor);
    applyCamera();
    applyLight();
}

Viewport3D::~Viewport3D() {
    if (m_attached) {
        m_engine->window()->removeEventFilter(this);
        m_engine->window()->setBeforeFrame({});
    }
    // Qt 3D cannot take in nodes that went before it saw them: nodes made
    // since the last step are taken in first.
    m_engine->takeInQueuedNodes();
    // The scene leaves the engine; the frames' pointers into it die with it.
    delete m_scene;
    m_scene = nullptr;
    // The engine must take the scene's removal now, shown or not: taken at
    // its next start instead, Qt 3D keeps part of what the scene held, and
    // every node that goes later is looked up among the removals waiting.
    m_engine->takeInQueuedNodes();
    SceneEngine::release(m_engine);
}

void Viewport3D::ensureWindow() {
    if (m_attached) return;
    m_engine->attach(this);
    m_attached = true;
    m_engine->adopt(scene3d_detail::Access::entity(m_scene));
    m_engine->window()->installEventFilter(this);
    m_engine->window()->setMaxFrameRate(m_maxFrameRate);
    m_engine->window()->setBeforeFrame([this] { prepareFrame(); });
    m_firstStep = m_engine->window()->steps();
    applyCamera();
    applyCoveredRegion();
}

void Viewport3D::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (!m_startDeferred) ensureWindow();
}

QWindow* Viewport3D::renderWindow() const {
    const_cast<Viewport3D*>(this)->ensureWindow();
    return m_engine->window();
}

void Viewport3D::setStartDeferred(bool deferred) {
    m_startDeferred = deferred;
    if (!deferred && isVisible()) ensureWindow();
}

void Viewport3D::setMaxFrameRate(int framesPerSecond) {
    m_maxFrameRate = std::clamp(framesPerSecond, 1, 240);
    if (m_attached) m_engine->window()->setMaxFrameRate(m_maxFrameRate);
}

bool Viewport3D::isRendering() const { return m_attached && m_engine->window()->isShown(); }

quint64 Viewport3D::frameCount() const { return m_attached ? m_engine->window()->steps() - m_firstStep : 0; }

void Viewport3D::renderFrame() {
    if (isRendering()) m_engine->window()->processFrame();
}

void scene3d_detail::Access::touch(const Viewport3D* v) {
    if (v && v->m_attached) v->m_engine->window()->scheduleFrame();
}

bool scene3d_detail::Access::inEngine(const Viewport3D* v) {
    return v && v->m_scene && v->m_engine->hasWindow() && v->m_engine->holds(entity(v->m_scene));
}

void scene3d_detail::Access::nodesMade(const Viewport3D* v) {
    if (!inEngine(v)) return;
    v->m_engine->window()->noteNodesMade();
    v->m_engine->window()->scheduleFrame();
}

void scene3d_detail::Access::beforeNodesGo(const Viewport3D* v) {
    if (!inEngine(v)) return;
    v->m_engine->window()->takeInNewNodes();
    v->m_engine->window()->noteNodesGone();
}

bool Viewport3D::sceneChangesQueued() { return SceneEngine::anyQueuedNodes(); }

void Viewport3D::prepareFrame() {
    for (Mesh3D* mesh : m_scene->findChildren<Mesh3D*>())
        mesh->orderForViewer(m_camera.position);
}

void Viewport3D::setCoveredRegion(const QRegion& covered) {
    m_covered = covered;
    applyCoveredRegion();
}

void Viewport3D::applyCoveredRegion() {
    if (!m_attached) return;
    QWidget* container = m_engine->container();
    const QPoint offset = container->pos();
    const QRegion whole(QRect(QPoint(0, 0), container->size()));
    m_engine->window()->setMask(m_covered.isEmpty() ? QRegion() : whole.subtracted(m_covered.translated(-offset)));
}

QRect Viewport3D::drawingRect() const { return m_attached ? m_engine->container()->geometry() : contentsRect(); }

void Viewport3D::setClearColor(const QColor& color) {
    m_clearColor = color;
    m_engine->clear->setClearColor(color);
    scene3d_detail::Access::touch(this);
}

void Viewport3D::setCamera(const scene3d::Camera& camera) {
    m_camera = camera;
    applyCamera();
}

void Viewport3D::applyCamera() {
    const scene3d::Mat4 f = scene3d::sceneToYUp();
    const QRect area = drawingRect();
    const int w = std::max(1, area.width());
    const int h = std::max(1, area.height());
    Qt3DRender::QCamera* camera = m_engine->camera;
    camera->lens()->setPerspectiveProjection(static_cast<float>(m_camera.fieldOfViewDegrees),
                                             static_cast<float>(w) / static_cast<float>(h), 0.1f, 1000.0f);
    camera->setPosition(toQt(f.apply(m_camera.position)));
    camera->setViewCenter(toQt(f.apply(m_camera.target)));
    camera->setUpVector(toQt(f.applyVector(m_camera.up)));
    scene3d_detail::Access::touch(this);
}

void Viewport3D::setLightDirection(scene3d::Vec3 direction) {
    m_lightDirection = direction;
    applyLight();
}

void Viewport3D::applyLight() {
    m_engine->lightParameter->setValue(toQt(scene3d::sceneToYUp().applyVector(scene3d::normalized(m_lightDirection))));
    scene3d_detail::Access::touch(this);
}

scene3d::Ray Viewport3D::rayAt(QPointF widgetPos) const {
    const QRect area = drawingRect();
    const QPointF p = widgetPos - QPointF(area.topLeft());
    return scene3d::pickRay(m_camera, area.width(), area.height(), p.x(), p.y());
}

namespace {

bool shown(const Object3D* o) {
    for (; o; o = o->parentObject())
        if (!o->isVisible()) return false;
    return true;
}

} // namespace

scene3d::LabelLayout Viewport3D::labelLayout(QStringList* texts) const {
    const QRect area = drawingRect();
    scene3d::LabelLayout layout;
    layout.width = area.width();
    layout.height = area.height();
    for (const Text3D* t : m_scene->findChildren<Text3D*>()) {
        if (t->text().trimmed().isEmpty() || !shown(t)) continue;
        layout.labels.push_back(scene3d::projectRectangle(m_camera, layout.width, layout.height, t->sceneMatrix(),
                                                          t->textWidth(), t->textHeight()));
        if (texts) texts->append(t->text());
    }
    for (const Grid3D* g : m_scene->findChildren<Grid3D*>()) {
        if (!shown(g)) continue;
        const scene3d::Mat4 m = g->sceneMatrix();
        const double hw = g->width() / 2.0, hh = g->height() / 2.0;
        const std::vector<double> l = g->lines();
        for (std::size_t i = 0; i + 3 < l.size(); i += 4) {
            // A line across the grid at offset d from its centre (x for
            // vertical lines, y for horizontal ones).
            const bool vertical = l[i] == l[i + 2];
            const double d = std::abs(vertical ? l[i] : l[i + 1]), edge = vertical ? hw : hh;
            if (d > 1e-9 && std::abs(d - edge) > 1e-9) continue;
            layout.lines.push_back(
                {scene3d::projectToView(m_camera, layout.width, layout.height, m.apply({l[i], l[i + 1], 0})),
                 scene3d::projectToView(m_camera, layout.width, layout.height, m.apply({l[i + 2], l[i + 3], 0}))});
        }
    }
    return layout;
}

bool Viewport3D::eventFilter(QObject* watched, QEvent* event) {
    if (!m_attached || watched != m_engine->window()) return QWidget::eventFilter(watched, event);
    const QPointF offset(m_engine->container()->pos());
    switch (event->type()) {
    case QEvent::Resize:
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
        emit wheel(e->angleDelta().y());
        break;
    }
    default:
        break;
    }
    return false;
}
