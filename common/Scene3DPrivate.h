#pragma once
// Inside the 3-D layer (not for frames): the Qt 3D nodes behind the public
// objects, the shaders and effects, the per-object material and the shared
// engine that viewports borrow.

#include "common/Scene3D.h"

#include <QElapsedTimer>
#include <QFont>
#include <QHash>
#include <QImage>
#include <QMatrix4x4>
#include <QPointer>
#include <QRectF>
#include <QTimer>
#include <QWindow>
#include <Qt3DCore/QEntity>
#include <Qt3DRender/QAbstractTextureImage>
#include <Qt3DRender/QMaterial>
#include <Qt3DRender/QTextureImageDataGenerator>
#include <functional>
#include <memory>
#include <vector>

namespace Qt3DCore {
class QAspectEngine;
class QBuffer;
class QGeometry;
class QTransform;
} // namespace Qt3DCore
namespace Qt3DRender {
class QAbstractTexture;
class QCamera;
class QClearBuffers;
class QEffect;
class QGeometryRenderer;
class QParameter;
class QRenderSettings;
class QRenderSurfaceSelector;
class QTexture2D;
} // namespace Qt3DRender
namespace Qt3DExtras {
class QExtrudedTextMesh;
}

class SceneMaterial;
class SceneWindow;

namespace scene3d_detail {

/// The effects: lit/unlit/textured surfaces drawn opaque or blended, and the
/// instanced spheres. Render passes carry the filter key "pass" = "opaque"
/// or "transparent"; the frame graph draws the opaque ones first and the
/// blended ones afterwards, back to front.
Qt3DRender::QEffect* makeSurfaceEffect(bool transparent, bool instanced, Qt3DCore::QNode* parent,
                                       const QString& opaquePass = QStringLiteral("opaque"));
/// Point sprites: each vertex a disc of the projected size of a sphere of
/// diameter `pointSize`, shaded as that sphere would be (opaque pass).
Qt3DRender::QEffect* makeSpriteEffect(Qt3DCore::QNode* parent);
/// Shapes drawn over the scene (pass "top"): blended, writing depth, so
/// that of two the nearer hides the farther; or glyphs (pass "topGlyphs"):
/// the material's colour with the alpha of the glyph picture, blended,
/// writing no depth.
Qt3DRender::QEffect* makeTopEffect(bool glyphs, Qt3DCore::QNode* parent);

/// A texture of one picture held in memory.
Qt3DRender::QAbstractTexture* makeImageTexture(const QImage& image, qint64 key, Qt3DCore::QNode* parent);

/// The picture of a texture, held in memory; pictures are told apart by
/// their keys, and a picture with a new key replaces the one before.
class ImageTexture : public Qt3DRender::QAbstractTextureImage {
public:
    ImageTexture(const QImage& image, qint64 key, Qt3DCore::QNode* parent);
    void setPicture(const QImage& image, qint64 key);

protected:
    Qt3DRender::QTextureImageDataGeneratorPtr dataGenerator() const override { return m_generator; }

private:
    Qt3DRender::QTextureImageDataGeneratorPtr m_generator;
};

/// Qt's extruded text is built at this point size and comes out in units of
/// the font's pixel size divided by it; a larger size only smooths curves.
constexpr int kTextPointSize = 24;
/// The font every 3-D text is built in.
QFont extrudedTextFont();

QMatrix4x4 toQt(const scene3d::Mat4& m);
QVector3D toQt(scene3d::Vec3 v);
QVector4D toVec4(const QColor& c);

struct ObjectNodes {
    /// Guarded: deleting an object's entity deletes the entities of the
    /// objects under it before those objects themselves are deleted.
    QPointer<Qt3DCore::QEntity> entity;
    Qt3DCore::QTransform* transform = nullptr;
};

struct ShapeNodes {
    Qt3DCore::QEntity* body = nullptr;
    Qt3DCore::QTransform* bodyTransform = nullptr;
    SceneMaterial* material = nullptr;
};

struct GridNodes {
    Qt3DCore::QBuffer* buffer = nullptr;
    Qt3DCore::QGeometry* geometry = nullptr;
    Qt3DRender::QGeometryRenderer* renderer = nullptr;
};

struct TextNodes {
    Qt3DExtras::QExtrudedTextMesh* mesh = nullptr;
    /// The flat glyphs of a label (from the engine's kept geometries).
    Qt3DRender::QGeometryRenderer* glyphs = nullptr;
};

/// The glyphs of the labels' font drawn once, anti-aliased, into one
/// picture (white, the ink in its alpha), kept as a texture with mipmaps
/// (made on the processor) so
/// that labels drawn smaller than the picture stay smooth. Glyphs are added
/// as texts need them; a glyph keeps its place in the picture.
class GlyphAtlas {
public:
    /// A glyph's ink and the quad that draws it (its ink with a margin of
    /// clear pixels), in ems from the pen at the baseline, x to the right
    /// and y up; the quad's place in the picture (texture coordinates,
    /// v = 0 the picture's top).
    struct Glyph {
        QRectF ink;
        QRectF quad;
        QRectF uv;
        double advance = 0.0;
    };
    explicit GlyphAtlas(Qt3DCore::QNode* parent);
    ~GlyphAtlas();
    /// The glyph of one character, drawn into the picture first if needed.
    const Glyph& glyph(char32_t c);
    /// Hands a picture with new glyphs to the texture.
    void upload();
    Qt3DRender::QAbstractTexture* texture() const { return m_texture; }

private:
    bool place(char32_t c);
    QFont m_font;
    QImage m_image;
    QHash<char32_t, Glyph> m_glyphs;
    int m_shelfX = 0, m_shelfY = 0, m_shelfHeight = 0;
    bool m_dirty = false;
    Qt3DRender::QAbstractTexture* m_texture = nullptr;
    /// The picture at each of its mipmap levels, largest first.
    std::vector<ImageTexture*> m_levels;
};

/// A geometry of vertices (x, y, z, u, v as floats) and triangles (an
/// index buffer of unsigned ints), made under `parent`: meshes filled from
/// code and labels' glyphs.
Qt3DRender::QGeometryRenderer* makeTexturedGeometry(Qt3DCore::QNode* parent);

struct MeshNodes {
    Qt3DCore::QBuffer* vertexBuffer = nullptr;
    Qt3DCore::QBuffer* indexBuffer = nullptr;
    Qt3DCore::QGeometry* geometry = nullptr;
    Qt3DRender::QGeometryRenderer* renderer = nullptr;
};

struct SpriteNodes {
    Qt3DCore::QBuffer* positionBuffer = nullptr;
    Qt3DCore::QBuffer* colorBuffer = nullptr;
    Qt3DCore::QGeometry* geometry = nullptr;
    Qt3DRender::QGeometryRenderer* renderer = nullptr;
};

struct CloudNodes {
    Qt3DCore::QBuffer* instanceBuffer = nullptr;
    Qt3DCore::QBuffer* colorBuffer = nullptr;
    Qt3DRender::QGeometryRenderer* renderer = nullptr;
};

/// Everything Qt 3D needs to show a scene, made once and kept for the life
/// of the application: the frame graph, the camera, the effects (their
/// shaders compile once) and, from the first show, the native OpenGL window
/// with its aspect engine. A viewport borrows an engine for its life and
/// gives it back; the next viewport takes it up. Making a window and an
/// aspect engine costs about 10 ms, compiling the shaders about 11 ms and
/// tearing both down 15 ms, and every aspect engine leaves some memory
/// behind in Qt 3D when it goes.
class SceneEngine {
public:
    /// An engine from those given back, or a new one.
    static SceneEngine* acquire();
    /// Empties the engine's scene and keeps it for the next viewport.
    static void release(SceneEngine* engine);

    /// Makes the window (the first time) and shows it in `host`.
    void attach(QWidget* host);
    /// Hangs a viewport's scene into the engine's scene. Until then the
    /// engine knows nothing of it: a scene built while its viewport is
    /// hidden costs the engine nothing, and leaves nothing in its queues.
    void adopt(Qt3DCore::QEntity* scene);
    /// Whether `scene` hangs in the engine's scene.
    bool holds(const Qt3DCore::QEntity* scene) const { return scene && scene->parentNode() == m_root; }
    /// Steps once now, drawing nothing, when nodes came into or left the
    /// scene since the last step, so that none wait in Qt 3D's queues for
    /// the next viewport. Returns whether it stepped.
    bool takeInQueuedNodes();
    /// Whether any engine made has nodes waiting in its queues.
    static bool anyQueuedNodes();
    /// Takes the window out of its viewport.
    void detach();
    bool hasWindow() const { return m_window != nullptr; }
    SceneWindow* window() const { return m_window; }
    QWidget* container() const { return m_container; }

    Qt3DRender::QEffect* opaqueEffect = nullptr;
    Qt3DRender::QEffect* transparentEffect = nullptr;
    Qt3DRender::QEffect* instancedEffect = nullptr;
    Qt3DRender::QEffect* spriteEffect = nullptr;
    /// Opaque, drawn after the translucent pass.
    Qt3DRender::QEffect* overlayEffect = nullptr;
    /// Drawn over the whole scene: shapes (blended, nearer ones hiding
    /// farther ones), then labels' glyphs.
    Qt3DRender::QEffect* topEffect = nullptr;
    Qt3DRender::QEffect* topGlyphEffect = nullptr;
    /// The picture of the labels' glyphs, made when a first label needs it.
    GlyphAtlas* glyphAtlas();
    Qt3DRender::QCamera* camera = nullptr;
    Qt3DRender::QClearBuffers* clear = nullptr;
    Qt3DRender::QParameter* lightParameter = nullptr;
    /// The meshes of a sphere of diameter 1 and of a unit cube, shared by
    /// every sphere and cube: Qt 3D's OpenGL renderer keeps about 50 bytes
    /// of every geometry it drew, so a mesh per shape and opening would add
    /// that each time.
    Qt3DRender::QGeometryRenderer* sphereMesh = nullptr;
    Qt3DRender::QGeometryRenderer* cubeMesh = nullptr;
    /// A text's extruded mesh: a spare one of that text, or a new one. The
    /// meshes stay with the engine and go to the next texts, for the reason
    /// above: each opening would otherwise add a geometry per label.
    Qt3DExtras::QExtrudedTextMesh* takeTextMesh(const QString& text);
    /// Keeps a text's mesh for the next text (no longer shown).
    void giveBackTextMesh(Qt3DExtras::QExtrudedTextMesh* mesh);
    /// Geometries filled from code, by the shapes that fill them.
    enum class GeometryKind { Grid, Mesh, Glyphs };
    /// A geometry of that kind given back by a shape that went (its data
    /// the old one until filled again), or none: the caller then makes one
    /// under geometryParent() and tells nodesMade().
    Qt3DRender::QGeometryRenderer* takeGeometry(GeometryKind kind);
    /// Keeps a shape's geometry for the next shape of its kind.
    void giveBackGeometry(GeometryKind kind, Qt3DRender::QGeometryRenderer* renderer);
    /// Where the shared and kept nodes live: in the engine's scene, outside
    /// every viewport's scene.
    Qt3DCore::QNode* geometryParent() const { return m_root; }
    /// Nodes were made under geometryParent().
    void nodesMade();
    /// What a material samples until it gets a picture of its own.
    Qt3DRender::QAbstractTexture* placeholderTexture = nullptr;
    /// The texture of a picture, made once per picture content and kept
    /// with the engine: Qt 3D keeps about 27 KB of every texture it had, so
    /// a texture made per material and opening would add that each time.
    Qt3DRender::QAbstractTexture* texture(const QImage& image);

private:
    SceneEngine();
    ~SceneEngine();
    static void destroyAll();

    Qt3DCore::QEntity* m_engineRoot = nullptr; ///< carries the render settings
    Qt3DCore::QEntity* m_root = nullptr;
    Qt3DRender::QRenderSettings* m_settings = nullptr;
    Qt3DRender::QRenderSurfaceSelector* m_surface = nullptr;
    Qt3DCore::QNode* m_drawing = nullptr; ///< the frame graph's branch that draws
    Qt3DRender::QParameter* m_frameStamp = nullptr;
    QHash<QByteArray, Qt3DRender::QAbstractTexture*> m_textures;           ///< by picture content
    QMultiHash<QString, Qt3DExtras::QExtrudedTextMesh*> m_spareTextMeshes; ///< by text
    QMultiHash<GeometryKind, Qt3DRender::QGeometryRenderer*> m_spareGeometries;
    std::unique_ptr<GlyphAtlas> m_glyphAtlas;
    SceneWindow* m_window = nullptr;
    QWidget* m_container = nullptr;
};

/// The layer's own way into the objects and viewports.
struct Access {
    static Qt3DCore::QEntity* entity(const Object3D* o) { return o->m_nodes->entity; }
    static SceneEngine* engine(const Viewport3D* v) { return v->m_engine; }
    /// Something the viewport shows changed: it draws again (once).
    static void touch(const Viewport3D* v);
    /// Nodes were made under the viewport's scene.
    static void nodesMade(const Viewport3D* v);
    /// Whether the viewport's scene is in its engine's scene, where every
    /// node made or removed waits in the engine's queues until its next step.
    static bool inEngine(const Viewport3D* v);
    /// Before nodes of the viewport's scene go: the engine takes in the
    /// nodes made since its last frame first (it cannot take in nodes that
    /// went before it saw them).
    static void beforeNodesGo(const Viewport3D* v);
};

} // namespace scene3d_detail

/// The window Qt 3D draws into: an OpenGL 4.3 core surface with its own
/// aspect engine (core and render aspects only; the screens read the mouse
/// from the window's events). The engine starts when the window is first
/// shown and steps only while the window shows and only after a change (a
/// few steps more let Qt 3D finish what it loads), at most at the frame rate
/// asked for: a still or hidden scene costs nothing.
class SceneWindow : public QWindow {
    Q_OBJECT
public:
    /// Renders the tree under `root`, which carries the render settings; the
    /// window takes `root` over.
    explicit SceneWindow(Qt3DCore::QEntity* root);
    ~SceneWindow() override;

    /// A parameter whose change makes an on-demand renderer draw again.
    void setFrameStamp(Qt3DRender::QParameter* stamp) { m_stamp = stamp; }
    /// Draws the whole picture again (after an expose or a resize).
    void requestFrame();
    /// Steps the engine soon, paced by the frame interval.
    void scheduleFrame();
    void setMaxFrameRate(int framesPerSecond);
    bool isShown() const { return m_shown; }
    quint64 steps() const { return m_steps; }
    /// Whether a step is due.
    bool isTicking() const { return m_tick.isActive(); }
    /// One step of the engine now (waits for the frame before).
    void processFrame();
    /// Nodes were made since the last step.
    void noteNodesMade() { m_nodesMade = true; }
    /// Nodes went since the last step.
    void noteNodesGone() { m_nodesGone = true; }
    /// Whether nodes came into or left the scene since the last step: once
    /// the engine has started, Qt 3D queues them until a step takes them in
    /// (and every node that goes is looked up in that queue).
    bool hasQueuedNodes() const { return m_started && (m_nodesMade || m_nodesGone); }
    /// Steps once now when nodes were made since the last step.
    void takeInNewNodes();
    /// Runs before every step.
    void setBeforeFrame(std::function<void()> f) { m_beforeFrame = std::move(f); }

protected:
    void showEvent(QShowEvent* e) override;
    void hideEvent(QHideEvent* e) override;
    bool event(QEvent* e) override;

private:
    /// Milliseconds until the next step is due, counted from the start of
    /// the last one.
    int untilNextFrame() const;

    Qt3DCore::QAspectEngine* m_engine = nullptr;
    Qt3DCore::QEntity* m_root = nullptr;
    Qt3DRender::QParameter* m_stamp = nullptr;
    QTimer m_tick;              ///< single shot: the next step
    QElapsedTimer m_sinceFrame; ///< since the start of the last step
    qint64 m_intervalNs = 1000000000 / 60;
    int m_settleSteps = 0;
    std::function<void()> m_beforeFrame;
    bool m_started = false;
    bool m_shown = false;
    bool m_nodesMade = false;
    bool m_nodesGone = false;
    quint64 m_steps = 0;
    float m_frame = 0.0f;
};

class SceneMaterial : public Qt3DRender::QMaterial {
    Q_OBJECT
public:
    SceneMaterial(Viewport3D* viewport, Shape3D::Drawing drawing, Qt3DCore::QNode* parent);

    void setSource(MaterialSource* source);
    void setOpacity(double opacity);
    void setTwoSided(bool on) { m_twoSided = on; }
    void setDrawnLast(bool on);
    void setDrawnOnTop(bool on);
    /// Glyphs: the material's colour through the alpha of `atlas` (none:
    /// the source's own look).
    void setGlyphTexture(Qt3DRender::QAbstractTexture* atlas);
    void setPointSize(double size);

private:
    void apply();

    Viewport3D* m_viewport;
    Shape3D::Drawing m_drawing;
    bool m_twoSided = false;
    bool m_drawnLast = false;
    bool m_drawnOnTop = false;
    Qt3DRender::QAbstractTexture* m_glyphTexture = nullptr;
    QPointer<MaterialSource> m_source;
    QMetaObject::Connection m_sourceConnection;
    double m_opacity = 1.0;
    Qt3DRender::QParameter* m_base = nullptr;
    Qt3DRender::QParameter* m_ambient = nullptr;
    Qt3DRender::QParameter* m_specular = nullptr;
    Qt3DRender::QParameter* m_emissive = nullptr;
    Qt3DRender::QParameter* m_shininess = nullptr;
    Qt3DRender::QParameter* m_lit = nullptr;
    Qt3DRender::QParameter* m_useTexture = nullptr;
    Qt3DRender::QParameter* m_opacityParameter = nullptr;
    Qt3DRender::QParameter* m_textureParameter = nullptr;
    Qt3DRender::QParameter* m_pointSize = nullptr;
    Qt3DRender::QAbstractTexture* m_texture = nullptr;
    qint64 m_textureKey = -1;
};
