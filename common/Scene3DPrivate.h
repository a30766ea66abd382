#pragma once
// Inside the 3-D layer: the shaders, effects and the per-object material
// that turns a MaterialSource and an opacity into Qt 3D parameters.

#include "common/Scene3D.h"

#include <QMatrix4x4>
#include <QWindow>
#include <Qt3DRender/QMaterial>

namespace Qt3DCore {
class QAspectEngine;
}
namespace Qt3DRender {
class QParameter;
class QRenderSettings;
class QTexture2D;
} // namespace Qt3DRender

namespace scene3d_detail {

/// The effects of one viewport: lit/unlit/textured surfaces drawn opaque or
/// blended, and the instanced spheres. Render passes carry the filter key
/// "pass" = "opaque" or "transparent"; the frame graph draws the opaque ones
/// first and the blended ones afterwards, back to front.
Qt3DRender::QEffect* makeSurfaceEffect(bool transparent, bool instanced, Qt3DCore::QNode* parent);

QMatrix4x4 toQt(const scene3d::Mat4& m);
QVector3D toQt(scene3d::Vec3 v);
QVector4D toVec4(const QColor& c);

} // namespace scene3d_detail

/// The window Qt 3D draws into: an OpenGL 4.3 core surface with its own
/// aspect engine (core and render aspects only; the screens read the mouse
/// from the window's events). The engine starts when the window is first
/// shown.
class SceneWindow : public QWindow {
    Q_OBJECT
public:
    /// Renders the tree under `root`, which carries the render settings; the
    /// window takes `root` over.
    explicit SceneWindow(Qt3DCore::QEntity* root);
    ~SceneWindow() override;

    /// A parameter whose change makes an on-demand renderer draw again.
    void setFrameStamp(Qt3DRender::QParameter* stamp) { m_stamp = stamp; }
    void requestFrame();

protected:
    void showEvent(QShowEvent* e) override;
    bool event(QEvent* e) override;

private:
    Qt3DCore::QAspectEngine* m_engine = nullptr;
    Qt3DCore::QEntity* m_root = nullptr;
    Qt3DRender::QParameter* m_stamp = nullptr;
    bool m_started = false;
    float m_frame = 0.0f;
};

class SceneMaterial : public Qt3DRender::QMaterial {
    Q_OBJECT
public:
    SceneMaterial(Viewport3D* viewport, bool instanced, Qt3DCore::QNode* parent);

    void setSource(MaterialSource* source);
    void setOpacity(double opacity);
    void setTwoSided(bool on) { m_twoSided = on; }
    void setPointSize(double size);

private:
    void apply();

    Viewport3D* m_viewport;
    bool m_instanced;
    bool m_twoSided = false;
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
    Qt3DRender::QTexture2D* m_texture = nullptr;
    qint64 m_textureKey = -1;
};
