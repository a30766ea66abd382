#include "common/Scene3DPrivate.h"

#include <QVector4D>
#include <Qt3DRender/QBlendEquation>
#include <Qt3DRender/QBlendEquationArguments>
#include <Qt3DRender/QCullFace>
#include <Qt3DRender/QDepthTest>
#include <Qt3DRender/QEffect>
#include <Qt3DRender/QFilterKey>
#include <Qt3DRender/QGraphicsApiFilter>
#include <Qt3DRender/QNoDepthMask>
#include <Qt3DRender/QParameter>
#include <Qt3DRender/QPointSize>
#include <Qt3DRender/QPolygonOffset>
#include <Qt3DRender/QRenderPass>
#include <Qt3DRender/QShaderProgram>
#include <Qt3DRender/QTechnique>
#include <Qt3DRender/QTexture>
#include <Qt3DRender/QTextureImageDataGenerator>
#include <algorithm>

namespace scene3d_detail {

namespace {

// One vertex shader for ordinary objects, one for instanced points (each
// instance adds its offset to a unit sphere scaled to the point size).
const char* kVertexShader = R"(#version 330 core
in vec3 vertexPosition;
in vec3 vertexNormal;
in vec2 vertexTexCoord;
out vec3 worldNormal;
out vec3 worldPosition;
out vec2 texCoord;
out vec3 pointColor;
uniform mat4 modelMatrix;
uniform mat3 modelNormalMatrix;
uniform mat4 modelViewProjection;
void main()
{
    worldNormal = modelNormalMatrix * vertexNormal;
    worldPosition = vec3(modelMatrix * vec4(vertexPosition, 1.0));
    texCoord = vertexTexCoord;
    pointColor = vec3(-1.0);
    gl_Position = modelViewProjection * vec4(vertexPosition, 1.0);
}
)";

const char* kInstancedVertexShader = R"(#version 330 core
in vec3 vertexPosition;
in vec3 vertexNormal;
in vec3 instanceOffset;
in vec3 instanceColor;
out vec3 worldNormal;
out vec3 worldPosition;
out vec2 texCoord;
out vec3 pointColor;
uniform mat4 modelMatrix;
uniform mat3 modelNormalMatrix;
uniform mat4 modelViewProjection;
uniform float pointSize;
void main()
{
    vec4 p = vec4(vertexPosition * pointSize + instanceOffset, 1.0);
    worldNormal = modelNormalMatrix * vertexNormal;
    worldPosition = vec3(modelMatrix * p);
    texCoord = vec2(0.0);
    pointColor = instanceColor;
    gl_Position = modelViewProjection * p;
}
)";

// Colour and texture materials are unlit; light materials add ambient,
// diffuse and specular terms of one directional light. Glyphs take the
// material's colour and the coverage of the glyph picture (its one
// channel). Two-sided surfaces light their back faces with the reversed
// normal. A point of a cloud with a colour of its own (red not negative)
// uses it in place of the material's.
//
// The lighting both fragment shaders share: n, l and v are unit vectors
// (the normal, towards the light, towards the viewer).
const char* kLighting = R"(#version 330 core
uniform vec4 ambientColor;
uniform vec4 specularColor;
uniform vec4 emissiveColor;
uniform float shininess;
vec3 shade(vec3 base, vec3 n, vec3 l, vec3 v)
{
    float diffuse = max(dot(n, l), 0.0);
    vec3 r = reflect(-l, n);
    float specular = diffuse > 0.0 ? pow(max(dot(r, v), 0.0), shininess) : 0.0;
    return ambientColor.rgb + base * diffuse + specularColor.rgb * specular + emissiveColor.rgb;
}
)";

const char* kFragmentShader = R"(
in vec3 worldNormal;
in vec3 worldPosition;
in vec2 texCoord;
in vec3 pointColor;
out vec4 fragColor;
uniform vec4 baseColor;
uniform float lit;
uniform float useTexture;
uniform float opacity;
uniform sampler2D diffuseTexture;
uniform vec3 lightDirection;
uniform vec3 eyePosition;
void main()
{
    vec4 base = baseColor;
    if (useTexture > 1.5)
        base.a *= min(1.0, 1.5 * texture(diffuseTexture, texCoord, -0.5).r);
    else if (useTexture > 0.5)
        base = texture(diffuseTexture, texCoord);
    if (pointColor.r >= 0.0)
        base.rgb = pointColor;
    vec3 color = base.rgb;
    if (lit > 0.5 && dot(worldNormal, worldNormal) > 1e-12) {
        vec3 n = normalize(worldNormal);
        if (!gl_FrontFacing)
            n = -n;
        color = shade(base.rgb, n, normalize(-lightDirection), normalize(eyePosition - worldPosition));
    }
    fragColor = vec4(color, base.a * opacity);
}
)";

// Sprites: a point's size on screen is the projected diameter of a sphere
// of `pointSize` object units at its depth (projectionMatrix[1][1] turns an
// eye-space height into clip units, viewportMatrix[1][1] is half the
// viewport's height in pixels).
const char* kSpriteVertexShader = R"(#version 330 core
in vec3 vertexPosition;
in vec3 vertexColor;
out vec3 pointColor;
uniform mat4 modelView;
uniform mat4 projectionMatrix;
uniform mat4 viewportMatrix;
uniform float pointSize;
void main()
{
    vec4 eye = modelView * vec4(vertexPosition, 1.0);
    float scale = length(modelView[0].xyz);
    gl_Position = projectionMatrix * eye;
    float pixels = pointSize * scale * projectionMatrix[1][1] * viewportMatrix[1][1] / max(gl_Position.w, 1e-6);
    gl_PointSize = max(pixels, 1.0);
    pointColor = vertexColor;
}
)";

// The disc of a sphere seen from the front: its normal at a point of the
// disc is (x, y, √(1 − x² − y²)) in eye space; outside the disc nothing is
// drawn. Lit like the spheres of the other effects.
const char* kSpriteFragmentShader = R"(
in vec3 pointColor;
out vec4 fragColor;
uniform vec4 baseColor;
uniform float lit;
uniform float opacity;
uniform vec3 lightDirection;
uniform mat4 viewMatrix;
void main()
{
    vec2 d = gl_PointCoord * 2.0 - 1.0;
    float rr = dot(d, d);
    if (rr > 1.0)
        discard;
    vec3 base = pointColor.r >= 0.0 ? pointColor : baseColor.rgb;
    vec3 color = base;
    if (lit > 0.5) {
        vec3 n = vec3(d.x, -d.y, sqrt(1.0 - rr));
        color = shade(base, n, normalize(mat3(viewMatrix) * -lightDirection), vec3(0.0, 0.0, 1.0));
    }
    fragColor = vec4(color, opacity);
}
)";

/// An effect of one OpenGL 3.3 core technique with one render pass: its
/// filter key "pass" = `passName`, the shaders, and the depth test; the
/// caller adds the pass's other states.
Qt3DRender::QRenderPass* makeEffectPass(Qt3DRender::QEffect* effect, const QString& passName,
                                        const QByteArray& vertexShader, const QByteArray& fragmentShader) {
    using namespace Qt3DRender;
    auto* technique = new QTechnique(effect);
    technique->graphicsApiFilter()->setApi(QGraphicsApiFilter::OpenGL);
    technique->graphicsApiFilter()->setProfile(QGraphicsApiFilter::CoreProfile);
    technique->graphicsApiFilter()->setMajorVersion(3);
    technique->graphicsApiFilter()->setMinorVersion(3);
    auto* pass = new QRenderPass(technique);
    auto* key = new QFilterKey(pass);
    key->setName(QStringLiteral("pass"));
    key->setValue(passName);
    pass->addFilterKey(key);
    auto* program = new QShaderProgram(pass);
    program->setVertexShaderCode(vertexShader);
    program->setFragmentShaderCode(fragmentShader);
    pass->setShaderProgram(program);
    auto* depth = new QDepthTest(pass);
    depth->setDepthFunction(QDepthTest::LessOrEqual);
    pass->addRenderState(depth);
    technique->addRenderPass(pass);
    effect->addTechnique(technique);
    return pass;
}

void addBlending(Qt3DRender::QRenderPass* pass) {
    using namespace Qt3DRender;
    auto* args = new QBlendEquationArguments(pass);
    args->setSourceRgb(QBlendEquationArguments::SourceAlpha);
    args->setDestinationRgb(QBlendEquationArguments::OneMinusSourceAlpha);
    args->setSourceAlpha(QBlendEquationArguments::One);
    args->setDestinationAlpha(QBlendEquationArguments::OneMinusSourceAlpha);
    pass->addRenderState(args);
    auto* eq = new QBlendEquation(pass);
    eq->setBlendFunction(QBlendEquation::Add);
    pass->addRenderState(eq);
}

} // namespace

Qt3DRender::QEffect* makeSpriteEffect(Qt3DCore::QNode* parent) {
    using namespace Qt3DRender;
    auto* effect = new QEffect(parent);
    QRenderPass* pass = makeEffectPass(effect, QStringLiteral("opaque"), kSpriteVertexShader,
                                       QByteArray(kLighting) + kSpriteFragmentShader);
    auto* size = new QPointSize(pass);
    size->setSizeMode(QPointSize::Programmable);
    pass->addRenderState(size);
    return effect;
}

Qt3DRender::QEffect* makeSurfaceEffect(bool transparent, bool instanced, Qt3DCore::QNode* parent,
                                       const QString& opaquePass) {
    using namespace Qt3DRender;
    auto* effect = new QEffect(parent);
    QRenderPass* pass =
        makeEffectPass(effect, transparent ? QStringLiteral("transparent") : opaquePass,
                       instanced ? kInstancedVertexShader : kVertexShader, QByteArray(kLighting) + kFragmentShader);
    // Culling is left to the geometry: open surfaces show both faces, and
    // closed bodies hide their back faces behind their front faces anyway.
    auto* cull = new QCullFace(pass);
    cull->setMode(QCullFace::NoCulling);
    pass->addRenderState(cull);
    if (transparent) {
        pass->addRenderState(new QNoDepthMask(pass));
        addBlending(pass);
    }
    return effect;
}

namespace {
/// How far shapes drawn on top are pushed back behind glyphs lying on
/// them: in steps of the depth buffer, and in multiples of their depth's
/// slope across a pixel. Rounding of the transforms in single precision
/// spreads a plate's and its glyphs' depths by a step or two.
constexpr float kPlateDepthSteps = 8.0f, kPlateSlopeSteps = 1.0f;
} // namespace

Qt3DRender::QEffect* makeTopEffect(bool glyphs, Qt3DCore::QNode* parent) {
    using namespace Qt3DRender;
    auto* effect = new QEffect(parent);
    QRenderPass* pass = makeEffectPass(effect, glyphs ? QStringLiteral("topGlyphs") : QStringLiteral("top"),
                                       kVertexShader, QByteArray(kLighting) + kFragmentShader);
    auto* cull = new QCullFace(pass);
    cull->setMode(QCullFace::NoCulling);
    pass->addRenderState(cull);
    // A glyph's quad is mostly clear: written into the depth buffer, its
    // clear corners would cut into the next glyph.
    if (glyphs) pass->addRenderState(new QNoDepthMask(pass));
    // A label's plate stands just behind its glyphs, less than one step of
    // the depth buffer where the clipping planes lie far apart or the label
    // far off: there the rounding of the transforms decides which is
    // nearer, and glyphs it puts behind their own plate fail the depth test
    // (the plate hides them). Shapes drawn on top are pushed back by steps
    // of the buffer itself (and by their slope, for labels lying aslant), so
    // glyphs lying on them always show, at any depth and with any clipping
    // planes; anything on top that stands clearly in front still hides what
    // is behind it.
    if (!glyphs) {
        auto* offset = new QPolygonOffset(pass);
        offset->setScaleFactor(kPlateSlopeSteps);
        offset->setDepthSteps(kPlateDepthSteps);
        pass->addRenderState(offset);
    }
    addBlending(pass);
    return effect;
}

QMatrix4x4 toQt(const scene3d::Mat4& m) {
    float values[16];
    for (int i = 0; i < 16; ++i)
        values[i] = static_cast<float>(m.m[i]);
    return QMatrix4x4(values).transposed(); // QMatrix4x4(const float*) reads row-major
}

QVector3D toQt(scene3d::Vec3 v) {
    return QVector3D(static_cast<float>(v.x), static_cast<float>(v.y), static_cast<float>(v.z));
}

QVector4D toVec4(const QColor& c) {
    return QVector4D(static_cast<float>(c.redF()), static_cast<float>(c.greenF()), static_cast<float>(c.blueF()),
                     static_cast<float>(c.alphaF()));
}

} // namespace scene3d_detail

namespace {

// Texture data made from a QImage held in memory (no file, no resource).
class ImageTextureGenerator : public Qt3DRender::QTextureImageDataGenerator {
public:
    ImageTextureGenerator(const QImage& image, qint64 key) : m_image(image), m_key(key) {}
    Qt3DRender::QTextureImageDataPtr operator()() override {
        auto data = Qt3DRender::QTextureImageDataPtr::create();
        // The first row uploaded is v = 0: the picture's top row.
        if (m_image.format() != QImage::Format_Alpha8) {
            data->setImage(m_image.convertToFormat(QImage::Format_RGBA8888));
            return data;
        }
        // A picture of coverage alone goes as one byte a pixel, its rows
        // packed, read as red.
        const int w = m_image.width(), h = m_image.height();
        QByteArray bytes(static_cast<qsizetype>(w) * h, Qt::Uninitialized);
        for (int y = 0; y < h; ++y)
            std::copy_n(m_image.constScanLine(y), w, bytes.data() + static_cast<qsizetype>(y) * w);
        data->setTarget(QOpenGLTexture::Target2D);
        data->setFormat(QOpenGLTexture::R8_UNorm);
        data->setPixelFormat(QOpenGLTexture::Red);
        data->setPixelType(QOpenGLTexture::UInt8);
        data->setWidth(w);
        data->setHeight(h);
        data->setDepth(1);
        data->setFaces(1);
        data->setLayers(1);
        data->setMipLevels(1);
        data->setData(bytes, 1, false);
        return data;
    }
    bool operator==(const Qt3DRender::QTextureImageDataGenerator& other) const override {
        const auto* o = functor_cast<ImageTextureGenerator>(&other);
        return o && o->m_key == m_key;
    }
    QT3D_FUNCTOR(ImageTextureGenerator)

private:
    QImage m_image;
    qint64 m_key;
};

} // namespace

scene3d_detail::ImageTexture::ImageTexture(const QImage& image, qint64 key, Qt3DCore::QNode* parent)
    : Qt3DRender::QAbstractTextureImage(parent), m_generator(new ImageTextureGenerator(image, key)) {}

void scene3d_detail::ImageTexture::setPicture(const QImage& image, qint64 key) {
    m_generator = Qt3DRender::QTextureImageDataGeneratorPtr(new ImageTextureGenerator(image, key));
    notifyDataGeneratorChanged();
}

Qt3DRender::QAbstractTexture* scene3d_detail::makeImageTexture(const QImage& image, qint64 key,
                                                               Qt3DCore::QNode* parent) {
    auto* texture = new Qt3DRender::QTexture2D(parent);
    texture->setMinificationFilter(Qt3DRender::QAbstractTexture::Nearest);
    texture->setMagnificationFilter(Qt3DRender::QAbstractTexture::Nearest);
    texture->setWrapMode(Qt3DRender::QTextureWrapMode(Qt3DRender::QTextureWrapMode::ClampToEdge));
    texture->addTextureImage(new scene3d_detail::ImageTexture(image, key, texture));
    return texture;
}

SceneMaterial::SceneMaterial(Viewport3D* viewport, Shape3D::Drawing drawing, Qt3DCore::QNode* parent)
    : Qt3DRender::QMaterial(parent), m_viewport(viewport), m_drawing(drawing) {
    using Qt3DRender::QParameter;
    m_base = new QParameter(QStringLiteral("baseColor"), QVector4D(0.8f, 0.8f, 0.8f, 1.0f), this);
    m_ambient = new QParameter(QStringLiteral("ambientColor"), QVector4D(0.13f, 0.13f, 0.13f, 1.0f), this);
    m_specular = new QParameter(QStringLiteral("specularColor"), QVector4D(0.38f, 0.38f, 0.38f, 1.0f), this);
    m_emissive = new QParameter(QStringLiteral("emissiveColor"), QVector4D(0, 0, 0, 1), this);
    m_shininess = new QParameter(QStringLiteral("shininess"), 30.0f, this);
    m_lit = new QParameter(QStringLiteral("lit"), 1.0f, this);
    m_useTexture = new QParameter(QStringLiteral("useTexture"), 0.0f, this);
    m_opacityParameter = new QParameter(QStringLiteral("opacity"), 1.0f, this);
    m_pointSize = new QParameter(QStringLiteral("pointSize"), 0.05f, this);
    m_textureParameter = new QParameter(QStringLiteral("diffuseTexture"),
                                        scene3d_detail::Access::engine(viewport)->placeholderTexture, this);
    for (QParameter* p : {m_textureParameter, m_base, m_ambient, m_specular, m_emissive, m_shininess, m_lit,
                          m_useTexture, m_opacityParameter, m_pointSize})
        addParameter(p);
    apply();
}

void SceneMaterial::setSource(MaterialSource* source) {
    if (m_source == source) return;
    disconnect(m_sourceConnection);
    m_source = source;
    if (source) m_sourceConnection = connect(source, &MaterialSource::changed, this, &SceneMaterial::apply);
    apply();
}

void SceneMaterial::setDrawnLast(bool on) {
    m_drawnLast = on;
    apply();
}

void SceneMaterial::setDrawnOnTop(bool on) {
    m_drawnOnTop = on;
    apply();
}

void SceneMaterial::setGlyphTexture(Qt3DRender::QAbstractTexture* atlas) {
    m_glyphTexture = atlas;
    m_textureKey = -1;
    apply();
}

void SceneMaterial::setOpacity(double opacity) {
    m_opacity = opacity;
    apply();
}

void SceneMaterial::setPointSize(double size) {
    m_pointSize->setValue(static_cast<float>(size));
    scene3d_detail::Access::touch(m_viewport);
}

void SceneMaterial::apply() {
    using scene3d_detail::toVec4;
    MaterialSource* s = m_source;
    const auto kind = s ? s->kind() : MaterialSource::Kind::Light;
    QColor base = s ? s->colorValue() : QColor(0xC8, 0xC8, 0xC8);
    m_base->setValue(toVec4(base));
    m_lit->setValue(kind == MaterialSource::Kind::Light ? 1.0f : 0.0f);
    if (s && kind == MaterialSource::Kind::Light) {
        m_ambient->setValue(toVec4(s->ambient()));
        m_specular->setValue(toVec4(s->specular()));
        m_emissive->setValue(toVec4(s->emissive()));
        m_shininess->setValue(static_cast<float>(s->shininess()));
    }
    const bool textured = !m_glyphTexture && s && kind == MaterialSource::Kind::Texture && !s->image().isNull();
    m_useTexture->setValue(m_glyphTexture ? 2.0f : textured ? 1.0f : 0.0f);
    if (m_glyphTexture && m_texture != m_glyphTexture) {
        m_texture = m_glyphTexture;
        m_textureParameter->setValue(QVariant::fromValue(m_texture));
    }
    if (textured && m_textureKey != s->image().cacheKey()) {
        m_texture = scene3d_detail::Access::engine(m_viewport)->texture(s->image());
        m_textureKey = s->image().cacheKey();
        m_textureParameter->setValue(QVariant::fromValue(m_texture));
    }
    m_opacityParameter->setValue(static_cast<float>(m_opacity));
    const bool transparent = m_opacity < 1.0 || base.alphaF() < 1.0;
    const scene3d_detail::SceneEngine* engine = scene3d_detail::Access::engine(m_viewport);
    Qt3DRender::QEffect* effect = m_drawing == Shape3D::Drawing::Instanced ? engine->instancedEffect
                                  : m_drawing == Shape3D::Drawing::Sprites ? engine->spriteEffect
                                  : m_drawnOnTop && m_glyphTexture         ? engine->topGlyphEffect
                                  : m_drawnOnTop                           ? engine->topEffect
                                  : transparent                            ? engine->transparentEffect
                                  : m_drawnLast                            ? engine->overlayEffect
                                                                           : engine->opaqueEffect;
    if (this->effect() != effect) setEffect(effect);
    scene3d_detail::Access::touch(m_viewport);
}
