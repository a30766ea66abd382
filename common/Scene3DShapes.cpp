// The drawing objects of the 3-D layer: spheres, cubes, grids, text, meshes
// filled from code and instanced clouds.
#include "common/Scene3DShapes.h"

#include "common/Scene3DPrivate.h"

#include <QFont>
#include <QFontMetricsF>
#include <QRawFont>
#include <Qt3DCore/QAttribute>
#include <Qt3DCore/QBuffer>
#include <Qt3DCore/QGeometry>
#include <Qt3DCore/QTransform>
#include <Qt3DExtras/QExtrudedTextGeometry>
#include <Qt3DExtras/QExtrudedTextMesh>
#include <Qt3DExtras/QSphereGeometry>
#include <Qt3DRender/QGeometryRenderer>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <utility>

using scene3d::Mat4;
using scene3d::Vec3;
using scene3d_detail::toQt;

namespace {

QByteArray bytesOf(const void* data, std::size_t size) {
    return QByteArray(static_cast<const char*>(data), static_cast<qsizetype>(size));
}

Qt3DCore::QAttribute* floatAttribute(const QString& name, Qt3DCore::QBuffer* buffer, uint size, uint stride,
                                     uint offset, Qt3DCore::QNode* parent) {
    auto* a = new Qt3DCore::QAttribute(parent);
    a->setName(name);
    a->setAttributeType(Qt3DCore::QAttribute::VertexAttribute);
    a->setVertexBaseType(Qt3DCore::QAttribute::Float);
    a->setVertexSize(size);
    a->setByteStride(stride);
    a->setByteOffset(offset);
    a->setBuffer(buffer);
    return a;
}

} // namespace

Qt3DRender::QGeometryRenderer* scene3d_detail::makeTexturedGeometry(Qt3DCore::QNode* parent) {
    auto* renderer = new Qt3DRender::QGeometryRenderer(parent);
    renderer->setPrimitiveType(Qt3DRender::QGeometryRenderer::Triangles);
    auto* geometry = new Qt3DCore::QGeometry(renderer);
    auto* vertices = new Qt3DCore::QBuffer(geometry);
    auto* indices = new Qt3DCore::QBuffer(geometry);
    geometry->addAttribute(
        floatAttribute(Qt3DCore::QAttribute::defaultPositionAttributeName(), vertices, 3, 20, 0, geometry));
    geometry->addAttribute(
        floatAttribute(Qt3DCore::QAttribute::defaultTextureCoordinateAttributeName(), vertices, 2, 20, 12, geometry));
    auto* index = new Qt3DCore::QAttribute(geometry);
    index->setAttributeType(Qt3DCore::QAttribute::IndexAttribute);
    index->setVertexBaseType(Qt3DCore::QAttribute::UnsignedInt);
    index->setBuffer(indices);
    geometry->addAttribute(index);
    renderer->setGeometry(geometry);
    return renderer;
}

namespace {

/// The vertex and index buffers of a geometry made by makeTexturedGeometry.
void texturedBuffers(Qt3DRender::QGeometryRenderer* renderer, Qt3DCore::QBuffer*& vertices,
                     Qt3DCore::QBuffer*& indices) {
    for (Qt3DCore::QAttribute* a : renderer->geometry()->attributes())
        (a->attributeType() == Qt3DCore::QAttribute::IndexAttribute ? indices : vertices) = a->buffer();
}

/// Fills a geometry made by makeTexturedGeometry: vertices of five floats,
/// triangles of three indices.
void fillTextured(Qt3DRender::QGeometryRenderer* renderer, const std::vector<float>& vertices,
                  const std::vector<std::uint32_t>& indices) {
    Qt3DCore::QBuffer *vertexBuffer = nullptr, *indexBuffer = nullptr;
    texturedBuffers(renderer, vertexBuffer, indexBuffer);
    vertexBuffer->setData(bytesOf(vertices.data(), vertices.size() * sizeof(float)));
    indexBuffer->setData(bytesOf(indices.data(), indices.size() * sizeof(std::uint32_t)));
    for (Qt3DCore::QAttribute* a : renderer->geometry()->attributes())
        a->setCount(static_cast<uint>(
            a->attributeType() == Qt3DCore::QAttribute::IndexAttribute ? indices.size() : vertices.size() / 5));
    renderer->setVertexCount(static_cast<int>(indices.size()));
}

} // namespace

// ---------------------------------------------------------------------------
// Shape3D

Shape3D::Shape3D(Object3D* parent, Drawing drawing)
    : Object3D(parent), m_shape(std::make_unique<scene3d_detail::ShapeNodes>()) {
    m_shape->body = new Qt3DCore::QEntity(m_nodes->entity);
    m_shape->bodyTransform = new Qt3DCore::QTransform(m_shape->body);
    m_shape->body->addComponent(m_shape->bodyTransform);
    m_shape->material = new SceneMaterial(viewport(), drawing, m_shape->body);
    m_shape->body->addComponent(m_shape->material);
    updateBody();
}

Shape3D::~Shape3D() = default;

void Shape3D::setSize(double w, double h, double d) {
    m_size = {w, h, d};
    sizeChanged();
    updateBody();
}

void Shape3D::setMaterialSource(MaterialSource* source) {
    m_source = source;
    m_shape->material->setSource(source);
}

void Shape3D::setOpacity(double opacity) {
    m_opacity = std::clamp(std::isfinite(opacity) ? opacity : 1.0, 0.0, 1.0);
    m_shape->material->setOpacity(m_opacity);
}

void Shape3D::setDrawnLast(bool on) {
    m_drawnLast = on;
    m_shape->material->setDrawnLast(on);
}

void Shape3D::setDrawnOnTop(bool on) {
    if (m_drawnOnTop == on) return;
    m_drawnOnTop = on;
    m_shape->material->setDrawnOnTop(on);
    drawnOnTopChanged();
}

void Shape3D::setTwoSided(bool on) {
    m_twoSided = on;
    m_shape->material->setTwoSided(on);
}

Mat4 Shape3D::bodyMatrix() const { return Mat4::scaling(m_size); }

void Shape3D::updateBody() {
    m_shape->bodyTransform->setMatrix(toQt(bodyMatrix()));
    scene3d_detail::Access::touch(viewport());
}

// ---------------------------------------------------------------------------
// Sphere3D, Cube3D

// Every sphere and every cube shows the engine's one mesh of its kind, sized
// by its own transform.
Sphere3D::Sphere3D(Object3D* parent) : Shape3D(parent) {
    m_shape->body->addComponent(scene3d_detail::Access::engine(viewport())->sphereMesh);
}

Cube3D::Cube3D(Object3D* parent) : Shape3D(parent) {
    m_shape->body->addComponent(scene3d_detail::Access::engine(viewport())->cubeMesh);
}

// ---------------------------------------------------------------------------
// Grid3D

namespace {
/// Takes a component the engine keeps off the body of a shape that goes;
/// the body has gone already when a parent went first.
void removeKept(const Object3D* shape, Qt3DCore::QEntity* body, Qt3DCore::QComponent* kept) {
    if (scene3d_detail::Access::entity(shape)) body->removeComponent(kept);
}
} // namespace

// Grids and meshes take their geometry from the engine and give it back when
// they go, as texts do with their meshes.
Grid3D::Grid3D(Object3D* parent) : Shape3D(parent), m_grid(std::make_unique<scene3d_detail::GridNodes>()) {
    using Kind = scene3d_detail::SceneEngine::GeometryKind;
    auto& g = *m_grid;
    scene3d_detail::SceneEngine* engine = scene3d_detail::Access::engine(viewport());
    g.renderer = engine->takeGeometry(Kind::Grid);
    if (g.renderer) {
        g.geometry = g.renderer->geometry();
        g.buffer = g.geometry->attributes().constFirst()->buffer();
    } else {
        g.renderer = new Qt3DRender::QGeometryRenderer(engine->geometryParent());
        g.renderer->setPrimitiveType(Qt3DRender::QGeometryRenderer::Lines);
        g.geometry = new Qt3DCore::QGeometry(g.renderer);
        g.buffer = new Qt3DCore::QBuffer(g.geometry);
        g.geometry->addAttribute(
            floatAttribute(Qt3DCore::QAttribute::defaultPositionAttributeName(), g.buffer, 3, 12, 0, g.geometry));
        g.renderer->setGeometry(g.geometry);
        engine->nodesMade();
    }
    m_shape->body->addComponent(g.renderer);
    rebuild();
}

Grid3D::~Grid3D() {
    removeKept(this, m_shape->body, m_grid->renderer);
    scene3d_detail::Access::engine(viewport())
        ->giveBackGeometry(scene3d_detail::SceneEngine::GeometryKind::Grid, m_grid->renderer);
}

void Grid3D::setLineSpacing(double spacing) {
    m_spacing = spacing;
    rebuild();
}

Mat4 Grid3D::bodyMatrix() const { return Mat4::identity(); }

std::vector<double> Grid3D::lines() const {
    std::vector<double> out;
    const double hw = width() / 2.0, hh = height() / 2.0;
    if (!(hw > 0.0) || !(hh > 0.0) || !std::isfinite(hw) || !std::isfinite(hh)) return out;
    const double s = m_spacing;
    auto positions = [s](double half) {
        std::vector<double> p;
        // Lines at every multiple of the spacing from the centre, plus the
        // two edges; at most 1000 per direction.
        if (s > 0.0 && std::isfinite(s) && half / s < 500.0) {
            const int n = static_cast<int>(std::floor(half / s + 1e-9));
            for (int i = -n; i <= n; ++i)
                p.push_back(i * s);
        }
        if (p.empty() || p.front() > -half + 1e-9) p.insert(p.begin(), -half);
        if (p.back() < half - 1e-9) p.push_back(half);
        return p;
    };
    for (double x : positions(hw))
        out.insert(out.end(), {x, -hh, x, hh});
    for (double y : positions(hh))
        out.insert(out.end(), {-hw, y, hw, y});
    return out;
}

void Grid3D::rebuild() {
    if (!m_grid) return;
    const std::vector<double> l = lines();
    std::vector<float> v;
    v.reserve(l.size() / 4 * 6);
    for (std::size_t i = 0; i + 3 < l.size(); i += 4)
        v.insert(v.end(), {static_cast<float>(l[i]), static_cast<float>(l[i + 1]), 0.0f, static_cast<float>(l[i + 2]),
                           static_cast<float>(l[i + 3]), 0.0f});
    m_grid->buffer->setData(bytesOf(v.data(), v.size() * sizeof(float)));
    const auto attributes = m_grid->geometry->attributes();
    for (Qt3DCore::QAttribute* a : attributes)
        a->setCount(static_cast<uint>(v.size() / 3));
    m_grid->renderer->setVertexCount(static_cast<int>(v.size() / 3));
    m_shape->body->setEnabled(!v.empty());
    scene3d_detail::Access::touch(viewport());
}

// ---------------------------------------------------------------------------
// Text3D

QFont scene3d_detail::extrudedTextFont() {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPointSize(scene3d_detail::kTextPointSize);
    return font;
}

Text3D::Text3D(Object3D* parent) : Shape3D(parent), m_textNodes(std::make_unique<scene3d_detail::TextNodes>()) {
    m_textNodes->mesh = scene3d_detail::Access::engine(viewport())->takeTextMesh(QString());
    m_shape->body->addComponent(m_textNodes->mesh);
    // No box until one is set: the text keeps its font size.
    setSize(0.0, 0.0, 0.1);
    rebuild();
}

void Text3D::setText(const QString& text) {
    if (text == m_text) return;
    m_text = text;
    if (m_glyphs) {
        rebuild();
        return;
    }
    scene3d_detail::SceneEngine* engine = scene3d_detail::Access::engine(viewport());
    m_shape->body->removeComponent(m_textNodes->mesh);
    engine->giveBackTextMesh(m_textNodes->mesh);
    m_textNodes->mesh = engine->takeTextMesh(text);
    m_shape->body->addComponent(m_textNodes->mesh);
    rebuild();
    scene3d_detail::Access::nodesMade(viewport());
}

void Text3D::setFontSize(double size) {
    m_fontSize = size;
    updateBody();
    updatePlate();
}

void Text3D::drawnOnTopChanged() {
    // A label draws flat glyphs from the engine's picture of the font in
    // place of the solid text (and the other way round).
    const bool glyphs = drawnOnTop();
    if (glyphs == m_glyphs) return;
    m_glyphs = glyphs;
    scene3d_detail::SceneEngine* engine = scene3d_detail::Access::engine(viewport());
    using Kind = scene3d_detail::SceneEngine::GeometryKind;
    scene3d_detail::TextNodes& nodes = *m_textNodes;
    if (glyphs) {
        m_shape->body->removeComponent(nodes.mesh);
        engine->giveBackTextMesh(nodes.mesh);
        nodes.mesh = nullptr;
        nodes.glyphs = engine->takeGeometry(Kind::Glyphs);
        if (!nodes.glyphs) {
            nodes.glyphs = scene3d_detail::makeTexturedGeometry(engine->geometryParent());
            engine->nodesMade();
        }
        m_shape->body->addComponent(nodes.glyphs);
        m_shape->material->setGlyphTexture(engine->glyphAtlas()->texture());
    } else {
        m_shape->body->removeComponent(nodes.glyphs);
        engine->giveBackGeometry(Kind::Glyphs, nodes.glyphs);
        nodes.glyphs = nullptr;
        nodes.mesh = engine->takeTextMesh(m_text);
        m_shape->body->addComponent(nodes.mesh);
        m_shape->body->setEnabled(true);
        m_shape->material->setGlyphTexture(nullptr);
    }
    if (m_plate) m_plate->setDrawnOnTop(glyphs);
    rebuild();
    scene3d_detail::Access::nodesMade(viewport());
}

void Text3D::rebuild() {
    // Bounds of the built glyphs, read back from the geometry (x to the
    // right, y up, per em).
    m_boundsLeft = m_boundsTop = m_boundsWidth = m_boundsHeight = 0.0;
    if (m_glyphs) {
        buildGlyphs();
        updateBody();
        updatePlate();
        // A text facing the viewer stands beside its position by its size.
        if (followsView()) updateTransform();
        return;
    }
    Qt3DExtras::QExtrudedTextMesh* mesh = m_textNodes->mesh;
    const QRawFont raw = QRawFont::fromFont(mesh->font());
    const double unitsPerEm =
        raw.isValid() && raw.pixelSize() > 0 ? raw.pixelSize() / scene3d_detail::kTextPointSize : 1.0;
    m_unitsPerEm = unitsPerEm;
    auto* geometry = qobject_cast<Qt3DExtras::QExtrudedTextGeometry*>(mesh->geometry());
    Qt3DCore::QAttribute* pos = geometry ? geometry->positionAttribute() : nullptr;
    if (pos && pos->buffer() && pos->count() > 0) {
        const QByteArray data = pos->buffer()->data();
        const uint stride = pos->byteStride() ? pos->byteStride() : 12;
        double minX = 1e300, maxX = -1e300, minY = 1e300, maxY = -1e300;
        for (uint i = 0; i < pos->count(); ++i) {
            const qsizetype at = static_cast<qsizetype>(pos->byteOffset()) + static_cast<qsizetype>(i) * stride;
            if (at + 8 > data.size()) break;
            float xy[2];
            std::memcpy(xy, data.constData() + at, sizeof xy);
            minX = std::min(minX, double(xy[0]));
            maxX = std::max(maxX, double(xy[0]));
            minY = std::min(minY, double(xy[1]));
            maxY = std::max(maxY, double(xy[1]));
        }
        if (minX <= maxX) {
            m_boundsLeft = minX / unitsPerEm;
            m_boundsWidth = (maxX - minX) / unitsPerEm;
            m_boundsTop = maxY / unitsPerEm;
            m_boundsHeight = (maxY - minY) / unitsPerEm;
        }
    }
    updateBody();
    updatePlate();
    if (followsView()) updateTransform();
}

void Text3D::buildGlyphs() {
    // One quad a glyph, in ems from the pen's start (y up), as the solid
    // text's mesh is laid out.
    scene3d_detail::GlyphAtlas* atlas = scene3d_detail::Access::engine(viewport())->glyphAtlas();
    std::vector<float> vertices;
    std::vector<std::uint32_t> indices;
    double pen = 0.0, minX = 1e300, maxX = -1e300, minY = 1e300, maxY = -1e300;
    for (char32_t c : m_text.toUcs4()) {
        const scene3d_detail::GlyphAtlas::Glyph& g = atlas->glyph(c);
        if (!g.quad.isEmpty()) {
            const auto base = static_cast<std::uint32_t>(vertices.size() / 5);
            const QRectF q = g.quad.translated(pen, 0);
            // Corners: bottom left, bottom right, top right, top left (y up;
            // the picture's v grows downwards).
            const float x0 = float(q.left()), x1 = float(q.right()), y0 = float(q.top()), y1 = float(q.bottom());
            const float u0 = float(g.uv.left()), u1 = float(g.uv.right()), vTop = float(g.uv.top()),
                        vBottom = float(g.uv.bottom());
            vertices.insert(vertices.end(),
                            {x0, y0, 0, u0, vBottom, x1, y0, 0, u1, vBottom, x1, y1, 0, u1, vTop, x0, y1, 0, u0, vTop});
            indices.insert(indices.end(), {base, base + 1, base + 2, base + 2, base + 3, base});
            minX = std::min(minX, g.ink.left() + pen);
            maxX = std::max(maxX, g.ink.right() + pen);
            minY = std::min(minY, g.ink.top());
            maxY = std::max(maxY, g.ink.bottom());
        }
        pen += g.advance;
    }
    atlas->upload();
    m_unitsPerEm = 1.0;
    if (minX <= maxX) {
        m_boundsLeft = minX;
        m_boundsWidth = maxX - minX;
        m_boundsTop = maxY;
        m_boundsHeight = maxY - minY;
    }
    fillTextured(m_textNodes->glyphs, vertices, indices);
    m_shape->body->setEnabled(!indices.empty());
}

void Text3D::setStretch(bool on) {
    m_stretch = on;
    updateBody();
    updatePlate();
}

void Text3D::sizeChanged() { updatePlate(); }

void Text3D::setPlate(MaterialSource* material, double opacity, double margin) {
    if (!material) {
        delete m_plate.data();
        return;
    }
    if (!m_plate) {
        m_plate = new Cube3D(this);
        m_plate->setObjectName(QStringLiteral("Plate"));
    }
    m_plate->setMaterialSource(material);
    m_plate->setOpacity(opacity);
    m_plate->setDrawnOnTop(drawnOnTop());
    m_plateMargin = margin;
    updatePlate();
}

void Text3D::updatePlate() {
    if (!m_plate) return;
    // Just behind the text (z grows away from the viewer).
    constexpr double kBehind = 0.01, kThickness = 0.001;
    m_plate->setSize(textWidth() + 2 * m_plateMargin, textHeight() + 2 * m_plateMargin, kThickness);
    m_plate->setPosition(0, 0, kBehind);
}

double Text3D::fitFactor() const {
    // Scene units per em.
    const double textW = m_boundsWidth, textH = m_boundsHeight, boxW = width(), boxH = height();
    double k = m_fontSize;
    if (m_stretch && (boxW > 0 || boxH > 0)) k = std::numeric_limits<double>::infinity();
    if (boxW > 0 && textW > 0 && textW * k > boxW) k = boxW / textW;
    if (boxH > 0 && textH > 0 && textH * k > boxH) k = boxH / textH;
    return std::isfinite(k) ? k : m_fontSize;
}

double Text3D::textWidth() const { return m_boundsWidth * fitFactor(); }

double Text3D::textHeight() const { return m_boundsHeight * fitFactor(); }

double Text3D::digitHeight() const {
    // The ink height of a digit of the scenes' font, per em.
    static const double perEm = [] {
        QFont font = scene3d_detail::extrudedTextFont();
        constexpr int kPixels = 200;
        font.setPixelSize(kPixels);
        return QFontMetricsF(font).tightBoundingRect(QStringLiteral("0")).height() / kPixels;
    }();
    return perEm * fitFactor();
}

Text3D::~Text3D() {
    scene3d_detail::SceneEngine* engine = scene3d_detail::Access::engine(viewport());
    if (m_textNodes->glyphs) {
        removeKept(this, m_shape->body, m_textNodes->glyphs);
        engine->giveBackGeometry(scene3d_detail::SceneEngine::GeometryKind::Glyphs, m_textNodes->glyphs);
    }
    if (m_textNodes->mesh) {
        removeKept(this, m_shape->body, m_textNodes->mesh);
        engine->giveBackTextMesh(m_textNodes->mesh);
    }
}

Mat4 Text3D::bodyMatrix() const {
    if (!m_textNodes) return Mat4::identity();
    const double unitsPerEm = m_unitsPerEm;
    const double k = fitFactor() / unitsPerEm;
    const double cx = (m_boundsLeft + m_boundsWidth / 2.0) * unitsPerEm;
    const double cy = (m_boundsTop - m_boundsHeight / 2.0) * unitsPerEm;
    // Centre the glyphs, scale them, then turn them from Qt's y-up glyph
    // axes into scene axes (y down, front face towards the viewer). Solid
    // text is one unit deep, centred on its depth; flat glyphs lie at 0.
    if (m_glyphs) return Mat4::rotationX(180.0) * Mat4::scaling({k, k, 1.0}) * Mat4::translation({-cx, -cy, 0.0});
    const double d = depth() > 0 ? depth() : 0.001;
    return Mat4::rotationX(180.0) * Mat4::scaling({k, k, d}) * Mat4::translation({-cx, -cy, -0.5});
}

// ---------------------------------------------------------------------------
// Mesh3D

Mesh3D::Mesh3D(Object3D* parent) : Shape3D(parent), m_mesh(std::make_unique<scene3d_detail::MeshNodes>()) {
    using Kind = scene3d_detail::SceneEngine::GeometryKind;
    auto& m = *m_mesh;
    scene3d_detail::SceneEngine* engine = scene3d_detail::Access::engine(viewport());
    m.renderer = engine->takeGeometry(Kind::Mesh);
    if (!m.renderer) {
        m.renderer = scene3d_detail::makeTexturedGeometry(engine->geometryParent());
        engine->nodesMade();
    }
    m.geometry = m.renderer->geometry();
    texturedBuffers(m.renderer, m.vertexBuffer, m.indexBuffer);
    m_shape->body->addComponent(m.renderer);
    m_shape->body->setEnabled(false);
}

Mesh3D::~Mesh3D() {
    removeKept(this, m_shape->body, m_mesh->renderer);
    scene3d_detail::Access::engine(viewport())
        ->giveBackGeometry(scene3d_detail::SceneEngine::GeometryKind::Mesh, m_mesh->renderer);
}

void Mesh3D::setData(std::vector<float> vertices, std::vector<std::uint32_t> indices) {
    m_vertices = std::move(vertices);
    m_indices = std::move(indices);
    m_dirty = true;
    if (!isUpdating()) flush();
}

void Mesh3D::flush() {
    if (!m_dirty) return;
    m_dirty = false;
    const uint count = static_cast<uint>(m_vertices.size() / 5);
    // Indices that point past the vertices are dropped with their triangle.
    m_triangles.clear();
    m_triangles.reserve(m_indices.size());
    for (std::size_t i = 0; i + 2 < m_indices.size(); i += 3)
        if (m_indices[i] < count && m_indices[i + 1] < count && m_indices[i + 2] < count)
            m_triangles.insert(m_triangles.end(), {m_indices[i], m_indices[i + 1], m_indices[i + 2]});
    m_centres.resize(m_triangles.size());
    for (std::size_t t = 0; t < m_triangles.size(); t += 3)
        for (std::size_t axis = 0; axis < 3; ++axis)
            m_centres[t + axis] = (m_vertices[m_triangles[t] * 5 + axis] + m_vertices[m_triangles[t + 1] * 5 + axis] +
                                   m_vertices[m_triangles[t + 2] * 5 + axis]) /
                                  3.0f;
    m_drawOrder = m_triangles;
    m_ordered = false;
    m_mesh->vertexBuffer->setData(bytesOf(m_vertices.data(), count * 5 * sizeof(float)));
    m_mesh->indexBuffer->setData(bytesOf(m_drawOrder.data(), m_drawOrder.size() * sizeof(std::uint32_t)));
    for (Qt3DCore::QAttribute* a : m_mesh->geometry->attributes())
        a->setCount(a->attributeType() == Qt3DCore::QAttribute::IndexAttribute ? static_cast<uint>(m_drawOrder.size())
                                                                               : count);
    m_mesh->renderer->setVertexCount(static_cast<int>(m_drawOrder.size()));
    m_shape->body->setEnabled(!m_drawOrder.empty());
    scene3d_detail::Access::touch(viewport());
}

namespace {

/// The octant (0 … 7, one bit per axis) of the direction from the middle of
/// the data box to `eye`, in data coordinates: `toScene` maps data to scene
/// coordinates.
int viewOctant(const Mat4& toScene, Vec3 dataMiddle, Vec3 eye) {
    const Vec3 d = eye - toScene.apply(dataMiddle);
    // Solve A·x = d for the linear part A by Cramer's rule: only the signs
    // of x matter.
    auto a = [&](int r, int c) { return toScene.at(r, c); };
    const Vec3 c0{a(0, 0), a(1, 0), a(2, 0)}, c1{a(0, 1), a(1, 1), a(2, 1)}, c2{a(0, 2), a(1, 2), a(2, 2)};
    const double det = scene3d::dot(c0, scene3d::cross(c1, c2));
    const double x = scene3d::dot(d, scene3d::cross(c1, c2)) / det;
    const double y = scene3d::dot(c0, scene3d::cross(d, c2)) / det;
    const double z = scene3d::dot(c0, scene3d::cross(c1, d)) / det;
    return (x < 0 ? 1 : 0) | (y < 0 ? 2 : 0) | (z < 0 ? 4 : 0);
}

} // namespace

void Mesh3D::orderForViewer(Vec3 eye) {
    // Blending each layer over what is behind it gives the right picture
    // only when the far layers come first. Sorting whole triangles by the
    // distance of their centres does that for a surface like the box's,
    // whose triangles are small against the surface. A sort costs a few
    // milliseconds, so it is made again only when the view direction
    // crosses into another octant of the surface's own axes: within one
    // octant the far-to-near order of a height field's rows hardly changes.
    if (!(opacity() < 1.0) || m_triangles.empty() || !isVisible()) return;
    const Mat4 m = sceneMatrix() * bodyMatrix();
    const Vec3 middle = (m_dataMin + m_dataMax) * 0.5;
    const int octant = viewOctant(m, middle, eye);
    if (m_ordered && octant == m_orderedOctant) return;
    const std::size_t n = m_triangles.size() / 3;
    std::vector<std::pair<float, std::uint32_t>> keys(n);
    for (std::size_t t = 0; t < n; ++t) {
        const Vec3 c = m.apply({m_centres[3 * t], m_centres[3 * t + 1], m_centres[3 * t + 2]});
        const Vec3 d = c - eye;
        keys[t] = {static_cast<float>(scene3d::dot(d, d)), static_cast<std::uint32_t>(t)};
    }
    std::sort(keys.begin(), keys.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    for (std::size_t t = 0; t < n; ++t) {
        const std::size_t from = 3 * static_cast<std::size_t>(keys[t].second);
        m_drawOrder[3 * t] = m_triangles[from];
        m_drawOrder[3 * t + 1] = m_triangles[from + 1];
        m_drawOrder[3 * t + 2] = m_triangles[from + 2];
    }
    m_orderedOctant = octant;
    m_ordered = true;
    ++m_sorts;
    m_mesh->indexBuffer->setData(bytesOf(m_drawOrder.data(), m_drawOrder.size() * sizeof(std::uint32_t)));
}

void Mesh3D::setDataBox(Vec3 dataMin, Vec3 dataMax) {
    m_dataMin = dataMin;
    m_dataMax = dataMax;
    updateBody();
}

Mat4 Mesh3D::bodyMatrix() const { return scene3d::boxFit(m_dataMin, m_dataMax, size()); }

// ---------------------------------------------------------------------------
// Cloud3D

Cloud3D::Cloud3D(Object3D* parent, Drawing drawing) : Shape3D(parent, drawing) {
    m_shape->material->setPointSize(m_pointSize);
    m_shape->body->setEnabled(false);
}

Cloud3D::~Cloud3D() = default;

void Cloud3D::addPoint(Vec3 p) { addPoint(p, QColor()); }

void Cloud3D::addPoint(Vec3 p, const QColor& color) {
    m_points.insert(m_points.end(), {static_cast<float>(p.x), static_cast<float>(p.y), static_cast<float>(p.z)});
    if (color.isValid())
        m_colors.insert(m_colors.end(), {static_cast<float>(color.redF()), static_cast<float>(color.greenF()),
                                         static_cast<float>(color.blueF())});
    else
        m_colors.insert(m_colors.end(), {-1.0f, -1.0f, -1.0f});
    scheduleFlush();
}

void Cloud3D::setPoints(std::vector<float> xyz) { setPoints(std::move(xyz), {}); }

void Cloud3D::setPoints(std::vector<float> xyz, std::vector<float> rgb) {
    xyz.resize(xyz.size() / 3 * 3);
    // The colour buffer always has one entry per point, so a draw never
    // reads past its end.
    rgb.resize(xyz.size(), -1.0f);
    m_points = std::move(xyz);
    m_colors = std::move(rgb);
    scheduleFlush();
}

QColor Cloud3D::pointColor(int i) const {
    if (i < 0 || i >= pointCount()) return {};
    const std::size_t k = static_cast<std::size_t>(i) * 3;
    if (m_colors[k] < 0.0f) return {};
    return QColor::fromRgbF(m_colors[k], m_colors[k + 1], m_colors[k + 2]);
}

Vec3 Cloud3D::point(int i) const {
    if (i < 0 || i >= pointCount()) return {};
    const std::size_t k = static_cast<std::size_t>(i) * 3;
    return {m_points[k], m_points[k + 1], m_points[k + 2]};
}

void Cloud3D::setPointSize(double d) {
    m_pointSize = d;
    m_shape->material->setPointSize(d);
}

void Cloud3D::scheduleFlush() {
    m_dirty = true;
    if (isUpdating() || m_flushQueued) return;
    // Points added one by one inside a handler are sent once, after it.
    m_flushQueued = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            m_flushQueued = false;
            if (!isUpdating()) flush();
        },
        Qt::QueuedConnection);
}

void Cloud3D::flush() {
    if (!m_dirty) return;
    m_dirty = false;
    upload(m_points, m_colors);
    m_shape->body->setEnabled(pointCount() > 0);
    scene3d_detail::Access::touch(viewport());
}

// ---------------------------------------------------------------------------
// InstancedCloud3D

InstancedCloud3D::InstancedCloud3D(Object3D* parent)
    : Cloud3D(parent, Drawing::Instanced), m_cloud(std::make_unique<scene3d_detail::CloudNodes>()) {
    auto& c = *m_cloud;
    c.renderer = new Qt3DRender::QGeometryRenderer(m_shape->body);
    auto* sphere = new Qt3DExtras::QSphereGeometry(c.renderer);
    sphere->setRadius(0.5f);
    sphere->setRings(8);
    sphere->setSlices(12);
    c.instanceBuffer = new Qt3DCore::QBuffer(sphere);
    auto* offset = floatAttribute(QStringLiteral("instanceOffset"), c.instanceBuffer, 3, 12, 0, sphere);
    offset->setDivisor(1);
    sphere->addAttribute(offset);
    c.colorBuffer = new Qt3DCore::QBuffer(sphere);
    auto* color = floatAttribute(QStringLiteral("instanceColor"), c.colorBuffer, 3, 12, 0, sphere);
    color->setDivisor(1);
    sphere->addAttribute(color);
    c.renderer->setGeometry(sphere);
    c.renderer->setPrimitiveType(Qt3DRender::QGeometryRenderer::Triangles);
    m_shape->body->addComponent(c.renderer);
}

InstancedCloud3D::~InstancedCloud3D() = default;

void InstancedCloud3D::upload(const std::vector<float>& xyz, const std::vector<float>& rgb) {
    m_cloud->instanceBuffer->setData(bytesOf(xyz.data(), xyz.size() * sizeof(float)));
    m_cloud->colorBuffer->setData(bytesOf(rgb.data(), rgb.size() * sizeof(float)));
    const int n = static_cast<int>(xyz.size() / 3);
    for (Qt3DCore::QAttribute* a : m_cloud->renderer->geometry()->attributes())
        if (a->name() == QLatin1String("instanceOffset") || a->name() == QLatin1String("instanceColor"))
            a->setCount(static_cast<uint>(n));
    m_cloud->renderer->setInstanceCount(std::max(1, n));
}

// ---------------------------------------------------------------------------
// PointCloud3D

PointCloud3D::PointCloud3D(Object3D* parent)
    : Cloud3D(parent, Drawing::Sprites), m_sprites(std::make_unique<scene3d_detail::SpriteNodes>()) {
    auto& c = *m_sprites;
    c.renderer = new Qt3DRender::QGeometryRenderer(m_shape->body);
    c.renderer->setPrimitiveType(Qt3DRender::QGeometryRenderer::Points);
    c.geometry = new Qt3DCore::QGeometry(c.renderer);
    c.positionBuffer = new Qt3DCore::QBuffer(c.geometry);
    c.geometry->addAttribute(
        floatAttribute(Qt3DCore::QAttribute::defaultPositionAttributeName(), c.positionBuffer, 3, 12, 0, c.geometry));
    c.colorBuffer = new Qt3DCore::QBuffer(c.geometry);
    c.geometry->addAttribute(
        floatAttribute(Qt3DCore::QAttribute::defaultColorAttributeName(), c.colorBuffer, 3, 12, 0, c.geometry));
    c.renderer->setGeometry(c.geometry);
    m_shape->body->addComponent(c.renderer);
}

PointCloud3D::~PointCloud3D() = default;

void PointCloud3D::upload(const std::vector<float>& xyz, const std::vector<float>& rgb) {
    m_sprites->positionBuffer->setData(bytesOf(xyz.data(), xyz.size() * sizeof(float)));
    m_sprites->colorBuffer->setData(bytesOf(rgb.data(), rgb.size() * sizeof(float)));
    const int n = static_cast<int>(xyz.size() / 3);
    for (Qt3DCore::QAttribute* a : m_sprites->geometry->attributes())
        a->setCount(static_cast<uint>(n));
    m_sprites->renderer->setVertexCount(n);
}
