// The shared engines that viewports borrow: the frame graph, the effects,
// the meshes and textures they keep, and the native window they show in.
#include "common/Scene3DPrivate.h"

#include <QCoreApplication>
#include <QLayout>
#include <QWidget>
#include <Qt3DExtras/QCuboidMesh>
#include <Qt3DExtras/QExtrudedTextMesh>
#include <Qt3DExtras/QSphereMesh>
#include <Qt3DRender/QCamera>
#include <Qt3DRender/QCameraSelector>
#include <Qt3DRender/QClearBuffers>
#include <Qt3DRender/QFilterKey>
#include <Qt3DRender/QNoDraw>
#include <Qt3DRender/QParameter>
#include <Qt3DRender/QRenderPassFilter>
#include <Qt3DRender/QRenderSettings>
#include <Qt3DRender/QRenderSurfaceSelector>
#include <Qt3DRender/QSortPolicy>
#include <Qt3DRender/QViewport>
#include <algorithm>
#include <vector>

using scene3d_detail::SceneEngine;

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
    topEffect = scene3d_detail::makeTopEffect(false, m_root);
    topGlyphEffect = scene3d_detail::makeTopEffect(true, m_root);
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
    m_drawing = cameraSelector;
    cameraSelector->setCamera(camera);
    clear = new QClearBuffers(cameraSelector);
    clear->setBuffers(QClearBuffers::ColorDepthBuffer);
    new QNoDraw(clear);

    lightParameter = new QParameter(QStringLiteral("lightDirection"), QVector3D(0, 0, -1), m_surface);
    // The passes in drawing order: opaque shapes, translucent ones back to
    // front, then the shapes drawn last (over translucent surfaces, which
    // write no depth; still hidden by opaque bodies in front of them); then,
    // the depth of the scene cleared, the shapes drawn on top and the
    // labels' glyphs over them.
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
    auto* clearDepth = new QClearBuffers(cameraSelector);
    clearDepth->setBuffers(QClearBuffers::DepthBuffer);
    new QNoDraw(clearDepth);
    passFilter(cameraSelector, QStringLiteral("top"));
    passFilter(cameraSelector, QStringLiteral("topGlyphs"));
}

scene3d_detail::GlyphAtlas* SceneEngine::glyphAtlas() {
    if (!m_glyphAtlas) {
        m_glyphAtlas = std::make_unique<scene3d_detail::GlyphAtlas>(m_root);
        nodesMade();
    }
    return m_glyphAtlas.get();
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

bool SceneEngine::takeInQueuedNodes() {
    if (!m_window || !m_window->hasQueuedNodes()) return false;
    // A step that draws nothing: the picture is of a view that goes, and
    // drawing it took most of the step (10 of the 12 ms of the hydrogen
    // cloud's Back; up to 20 ms when its first picture was still to be
    // drawn). The buffers of what went are freed at the next drawn frame.
    // A hidden window (a screen Back left, freed in steps) draws with its
    // drawing branch off, which stays off until the next viewport takes the
    // engine: switching its surface off and on for every step there kept
    // 47 KB a visit of the 2-D box that Qt 3D never gave back.
    if (!m_window->isShown()) {
        m_drawing->setEnabled(false);
        m_window->processFrame();
        return true;
    }
    m_surface->setEnabled(false);
    m_window->processFrame();
    m_surface->setEnabled(true);
    return true;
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
    m_drawing->setEnabled(true);
    host->layout()->addWidget(m_container);
    m_container->show();
}

void SceneEngine::detach() {
    if (!m_container) return;
    if (QWidget* host = m_container->parentWidget(); host && host->layout()) host->layout()->removeWidget(m_container);
    // Out of the viewport the container hides, and with it the window: the
    // engine stops until the next viewport shows it.
    m_container->setParent(holder());
}
