// The viewport widget and the window Qt 3D draws into (the engines they
// borrow are in Scene3DEngine.cpp).
#include "common/Viewport3D.h"

#include "common/Scene3DPrivate.h"
#include "common/WindowPicture.h"

#include <QElapsedTimer>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QShowEvent>
#include <QSurfaceFormat>
#include <QTimer>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <Qt3DCore/QAspectEngine>
#include <Qt3DCore/QCoreAspect>
#include <Qt3DRender/QCamera>
#include <Qt3DRender/QCameraLens>
#include <Qt3DRender/QClearBuffers>
#include <Qt3DRender/QParameter>
#include <Qt3DRender/QRenderAspect>
#include <algorithm>
#include <cmath>
#include <utility>

using scene3d_detail::SceneEngine;
using scene3d_detail::toQt;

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
    setComingBack(false);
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

bool Viewport3D::freeScenePart(qint64 budgetNs) {
    // The engine takes in the removal of the part freed before in a call of
    // its own: its step costs as much again.
    if (m_engine->takeInQueuedNodes()) return true;
    // Listed parents first, so taken from the back each object goes alone,
    // the objects under it gone before it.
    const QList<Object3D*> found = m_scene->findChildren<Object3D*>();
    if (found.isEmpty()) return false;
    QList<QPointer<Object3D>> objects(found.begin(), found.end());
    QElapsedTimer spent;
    spent.start();
    while (!objects.isEmpty() && spent.nsecsElapsed() < budgetNs)
        delete objects.takeLast().data();
    return true;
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
    // Covered before its first frame: the widgets over it show whole, and
    // the view starts once they are gone.
    if (isCovered()) m_engine->container()->hide();
}

void Viewport3D::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (!m_startDeferred) ensureWindow();
    if (m_pictureAsked) {
        m_keptPicture = std::exchange(m_pictureAsked, nullptr)->take();
        // Without a picture the view shows at once, as after any hide.
        if (m_keptPicture.isNull()) showLiveView();
    }
}

void Viewport3D::keepPictureForReturn() {
    if (!isRendering() || frameCount() == 0) return;
    // Asked for now, collected when the viewport shows again: opening a
    // screen does not wait for the pixels.
    m_pictureAsked = WindowPicture::request(m_engine->window());
    if (m_pictureAsked) m_engine->container()->hide();
}

namespace {
int& viewportsComingBack() {
    static int count = 0;
    return count;
}
} // namespace

bool Viewport3D::viewsComingBack() { return viewportsComingBack() > 0; }

void Viewport3D::setComingBack(bool on) {
    if (std::exchange(m_comingBack, on) != on) viewportsComingBack() += on ? 1 : -1;
}

void Viewport3D::paintEvent(QPaintEvent* event) {
    QWidget::paintEvent(event);
    if (m_pictureAsked) {
        m_keptPicture = std::exchange(m_pictureAsked, nullptr)->take();
        // Without a picture a view no longer covered shows at once, as in
        // showEvent; a covered one leaves the background under the widget.
        if (m_keptPicture.isNull() && !isCovered()) showLiveView();
    }
    if (m_keptPicture.isNull() || !m_attached) return;
    QPainter(this).drawImage(m_engine->container()->geometry(), m_keptPicture);
    if (isCovered()) return;
    setComingBack(true);
    if (m_liveViewDue) return;
    m_liveViewDue = true;
    // A timer, not a queued call: the paint is flushed to the screen before
    // the next pass of the event loop, and only then does the view's window
    // come back (until its first frame, the screen keeps the picture under it).
    QTimer::singleShot(1, Qt::PreciseTimer, this, &Viewport3D::showLiveView);
}

void Viewport3D::showLiveView() {
    m_liveViewDue = false;
    if (isCovered()) return;
    m_keptPicture = QImage();
    if (m_attached) m_engine->container()->show();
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
    setComingBack(false);
    for (Mesh3D* mesh : m_scene->findChildren<Mesh3D*>())
        mesh->orderForViewer(m_camera.position);
}

void Viewport3D::setCoveredRegion(const QRegion& covered) {
    const bool wasCovered = isCovered();
    m_covered = covered;
    if (isCovered() == wasCovered || !m_attached) return;
    QWidget* container = m_engine->container();
    if (isCovered()) {
        // A picture already stands in for the view, or will: it stays.
        if (container->isHidden()) return;
        // Asked for now, collected when the widget paints; the window goes
        // after the request, so the picture is of the view.
        if (isRendering() && frameCount() > 0) m_pictureAsked = WindowPicture::request(m_engine->window());
        container->hide();
        update();
    } else if (m_keptPicture.isNull() && !m_pictureAsked) {
        showLiveView();
    } else {
        // As on a return: the picture is painted where the widgets were,
        // and the view takes over once that is on the screen.
        update();
    }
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
    camera->lens()->setPerspectiveProjection(
        static_cast<float>(m_camera.fieldOfViewDegrees), static_cast<float>(w) / static_cast<float>(h),
        static_cast<float>(m_camera.nearPlane), static_cast<float>(m_camera.farPlane));
    camera->setPosition(toQt(f.apply(m_camera.position)));
    camera->setViewCenter(toQt(f.apply(m_camera.target)));
    camera->setUpVector(toQt(f.applyVector(m_camera.up)));
    // Texts facing the viewer turn and size themselves for the camera.
    if (m_scene) m_scene->updateFollowers();
    scene3d_detail::Access::touch(this);
}

void Viewport3D::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // Texts a number of pixels tall take the view's new height.
    if (m_scene) m_scene->updateFollowers();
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

scene3d::LabelLayout Viewport3D::labelLayout(QStringList* texts) const { return labelLayout(texts, false); }

scene3d::LabelLayout Viewport3D::labelLayout(QStringList* texts, bool withData) const {
    // The viewport's own size: its window takes it at the next layout pass
    // (before that, after a resize, it still has the old one).
    const QRect area = rect();
    scene3d::LabelLayout layout;
    layout.width = area.width();
    layout.height = area.height();
    for (const Text3D* t : m_scene->findChildren<Text3D*>()) {
        if (t->text().trimmed().isEmpty() || !shown(t)) continue;
        layout.labels.push_back(textOutline(t));
        layout.digitHeights.push_back(textDigitHeight(t));
        const Cube3D* plate = t->plate();
        layout.drawing.push_back({t->drawnOnTop(), plate && plate->isVisible()});
        if (texts) texts->append(t->text());
    }
    if (withData)
        for (const Cloud3D* c : m_scene->findChildren<Cloud3D*>()) {
            if (!shown(c)) continue;
            const scene3d::Mat4 m = c->sceneMatrix();
            for (int i = 0; i < c->pointCount(); ++i)
                layout.data.push_back(
                    scene3d::projectToView(m_camera, layout.width, layout.height, m.apply(c->point(i))));
        }
    layout.lines = gridLines();
    return layout;
}

std::vector<scene3d::ViewSegment> Viewport3D::gridLines() const {
    const QRect area = rect();
    const double width = area.width(), height = area.height();
    std::vector<scene3d::ViewSegment> lines;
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
            lines.push_back({scene3d::projectToView(m_camera, width, height, m.apply({l[i], l[i + 1], 0})),
                             scene3d::projectToView(m_camera, width, height, m.apply({l[i + 2], l[i + 3], 0}))});
        }
    }
    return lines;
}

scene3d::ViewQuad Viewport3D::textOutline(const Text3D* text) const {
    const QRect area = rect();
    return scene3d::projectRectangle(m_camera, area.width(), area.height(), text->sceneMatrix(), text->textWidth(),
                                     text->textHeight());
}

double Viewport3D::textDigitHeight(const Text3D* text) const {
    const QRect area = rect();
    return scene3d::outlineHeight(scene3d::projectRectangle(m_camera, area.width(), area.height(), text->sceneMatrix(),
                                                            text->textWidth(), text->digitHeight()));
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
