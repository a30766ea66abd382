// The drawing objects of the 3-D layer: spheres, cubes, grids and text
// (meshes, clouds and trails in Scene3DMeshes.cpp).
#include "common/Scene3DShapes.h"

#include "common/Scene3DGeometryPrivate.h"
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

using scene3d_detail::bytesOf;
using scene3d_detail::fillTextured;
using scene3d_detail::floatAttribute;
using scene3d_detail::removeKept;

// ---------------------------------------------------------------------------
// Shape3D

Shape3D::Shape3D(Object3D* parent, Drawing drawing)
    : Object3D(parent), m_shape(std::make_unique<scene3d_detail::ShapeNodes>()) {
    // The body is a child entity of the object's entity, so the scaling and centring that
    // bodyMatrix puts on the body's transform stay apart from the object's own transform.
    m_shape->body = new Qt3DCore::QEntity(m_nodes->entity);
    m_shape->bodyTransform = new Qt3DCore::QTransform(m_shape->body);
    m_shape->body->addComponent(m_shape->bodyTransform);
    m_shape->material = new SceneMaterial(viewport(), drawing, m_shape->body);
    m_shape->body->addComponent(m_shape->material);
    // Virtual calls made inside this constructor resolve to Shape3D's own versions. So this first
    // updateBody uses Shape3D::bodyMatrix, and each derived shape calls rebuild or updateBody
    // again once its own nodes exist.
    updateBody();
}

Shape3D::~Shape3D() = default;

void Shape3D::setSize(double w, double h, double d) {
    m_size = {w, h, d};
    // The sizeChanged hook runs before the body is updated. Text3D uses it to resize its plate to
    // the new box.
    sizeChanged();
    updateBody();
}

void Shape3D::setMaterialSource(MaterialSource* source) {
    m_source = source;
    m_shape->material->setSource(source);
}

void Shape3D::setOpacity(double opacity) {
    // A NaN or infinite opacity becomes 1, and any other value is clamped to [0, 1]. For example,
    // 1.5 gives 1 and -0.2 gives 0.
    m_opacity = std::clamp(std::isfinite(opacity) ? opacity : 1.0, 0.0, 1.0);
    m_shape->material->setOpacity(m_opacity);
}

void Shape3D::setDrawnLast(bool on) {
    m_drawnLast = on;
    m_shape->material->setDrawnLast(on);
}

void Shape3D::setDrawnOnTop(bool on) {
    // Returning when nothing changed keeps drawnOnTopChanged from running for no reason. In Text3D
    // that hook swaps the solid mesh for flat glyphs and back.
    if (m_drawnOnTop == on) return;
    m_drawnOnTop = on;
    m_shape->material->setDrawnOnTop(on);
    drawnOnTopChanged();
}

void Shape3D::setTwoSided(bool on) {
    m_twoSided = on;
    m_shape->material->setTwoSided(on);
}

// The shared meshes are a sphere of diameter 1 and a unit cube, so scaling by the size makes them
// w by h by d.
Mat4 Shape3D::bodyMatrix() const { return Mat4::scaling(m_size); }

void Shape3D::updateBody() {
    m_shape->bodyTransform->setMatrix(toQt(bodyMatrix()));
    // Every change to the body's matrix makes the viewport draw once more.
    scene3d_detail::Access::touch(viewport());
}

// ---------------------------------------------------------------------------
// Sphere3D, Cube3D

// Every sphere and every cube shows the engine's one mesh of its kind, sized
// by its own transform.
Sphere3D::Sphere3D(Object3D* parent) : Shape3D(parent) {
    // The component is the engine's one shared sphere mesh. Only this body's transform makes it
    // differ from the other spheres.
    m_shape->body->addComponent(scene3d_detail::Access::engine(viewport())->sphereMesh);
}

Cube3D::Cube3D(Object3D* parent) : Shape3D(parent) {
    m_shape->body->addComponent(scene3d_detail::Access::engine(viewport())->cubeMesh);
}

// ---------------------------------------------------------------------------
// Grid3D

// Grids and meshes take their geometry from the engine and give it back when
// they go, as texts do with their meshes.
Grid3D::Grid3D(Object3D* parent) : Shape3D(parent), m_grid(std::make_unique<scene3d_detail::GridNodes>()) {
    using Kind = scene3d_detail::SceneEngine::GeometryKind;
    auto& g = *m_grid;
    scene3d_detail::SceneEngine* engine = scene3d_detail::Access::engine(viewport());
    // A spare renderer still holds the previous grid's lines. The rebuild at the end of this
    // constructor overwrites them.
    g.renderer = engine->takeGeometry(Kind::Grid);
    if (g.renderer) {
        g.geometry = g.renderer->geometry();
        // The position attribute is the only attribute a grid geometry gets (see below), so the
        // first attribute's buffer is the vertex buffer.
        g.buffer = g.geometry->attributes().constFirst()->buffer();
    } else {
        // The renderer is made under the engine's geometryParent, outside the viewport's scene, so
        // that it can outlive this grid and pass to the next one.
        g.renderer = new Qt3DRender::QGeometryRenderer(engine->geometryParent());
        g.renderer->setPrimitiveType(Qt3DRender::QGeometryRenderer::Lines);
        g.geometry = new Qt3DCore::QGeometry(g.renderer);
        g.buffer = new Qt3DCore::QBuffer(g.geometry);
        g.geometry->addAttribute(
            floatAttribute(Qt3DCore::QAttribute::defaultPositionAttributeName(), g.buffer, 3, 12, 0, g.geometry));
        g.renderer->setGeometry(g.geometry);
        // The engine is told that nodes were made under its own scene.
        engine->nodesMade();
    }
    m_shape->body->addComponent(g.renderer);
    rebuild();
}

Grid3D::~Grid3D() {
    // The renderer is taken off the body and handed back to the engine. The next grid reuses it
    // instead of making another geometry that Qt 3D would keep.
    removeKept(this, m_shape->body, m_grid->renderer);
    scene3d_detail::Access::engine(viewport())
        ->giveBackGeometry(scene3d_detail::SceneEngine::GeometryKind::Grid, m_grid->renderer);
}

void Grid3D::setLineSpacing(double spacing) {
    m_spacing = spacing;
    rebuild();
}

// The lines are already built in scene units from the width and height, so the size must not scale
// them a second time.
Mat4 Grid3D::bodyMatrix() const { return Mat4::identity(); }

// Each line is four numbers, x0, y0, x1, y1, in the plane through the centre. The list is empty
// when the width or height is not positive or not finite; NaN fails the > 0 test.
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
            // The 1e-9 keeps a half that is an exact multiple of the spacing from losing its last
            // line. For half = 1 and s = 0.25, n = 4, giving nine lines from -1 to 1 with the
            // edges among them.
            const int n = static_cast<int>(std::floor(half / s + 1e-9));
            for (int i = -n; i <= n; ++i)
                p.push_back(i * s);
        }
        // This adds an edge only where no line already lies on it. For half = 1 and s = 0.3, the
        // lines run from -0.9 to 0.9 and both edges ±1 are added. With no usable spacing, only the
        // two edges remain.
        if (p.empty() || p.front() > -half + 1e-9) p.insert(p.begin(), -half);
        if (p.back() < half - 1e-9) p.push_back(half);
        return p;
    };
    // Lines of constant x run across the height; the lines of constant y follow.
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
    // Each line becomes two vertices (x, y, 0), six floats in all, so the grid lies in its own z =
    // 0 plane.
    for (std::size_t i = 0; i + 3 < l.size(); i += 4)
        v.insert(v.end(), {static_cast<float>(l[i]), static_cast<float>(l[i + 1]), 0.0f, static_cast<float>(l[i + 2]),
                           static_cast<float>(l[i + 3]), 0.0f});
    m_grid->buffer->setData(bytesOf(v.data(), v.size() * sizeof(float)));
    const auto attributes = m_grid->geometry->attributes();
    for (Qt3DCore::QAttribute* a : attributes)
        a->setCount(static_cast<uint>(v.size() / 3));
    m_grid->renderer->setVertexCount(static_cast<int>(v.size() / 3));
    // A grid with no lines is disabled instead of drawing an empty buffer.
    m_shape->body->setEnabled(!v.empty());
    scene3d_detail::Access::touch(viewport());
}

// ---------------------------------------------------------------------------
// Text3D

QFont scene3d_detail::extrudedTextFont() {
    QFont font(QStringLiteral("DejaVu Sans"));
    // Solid meshes and the digit height measure below both use this font, so their sizes agree.
    font.setPointSize(scene3d_detail::kTextPointSize);
    return font;
}

Text3D::Text3D(Object3D* parent) : Shape3D(parent), m_textNodes(std::make_unique<scene3d_detail::TextNodes>()) {
    // The text starts with a mesh for the empty text. setText swaps it for one of the new text.
    m_textNodes->mesh = scene3d_detail::Access::engine(viewport())->takeTextMesh(QString());
    m_shape->body->addComponent(m_textNodes->mesh);
    // No box until one is set: the text keeps its font size.
    setSize(0.0, 0.0, 0.1);
    rebuild();
}

void Text3D::setText(const QString& text) {
    if (text == m_text) return;
    m_text = text;
    // A label only needs its glyph quads rebuilt. The solid path has to change meshes, because
    // each mesh is built for one text.
    if (m_glyphs) {
        rebuild();
        return;
    }
    scene3d_detail::SceneEngine* engine = scene3d_detail::Access::engine(viewport());
    // The mesh leaves the body before it goes back to the engine, so the body never holds a mesh
    // the engine may hand to another text.
    m_shape->body->removeComponent(m_textNodes->mesh);
    engine->giveBackTextMesh(m_textNodes->mesh);
    m_textNodes->mesh = engine->takeTextMesh(text);
    m_shape->body->addComponent(m_textNodes->mesh);
    rebuild();
    // A new mesh may have been made for this text, so the viewport is told that nodes were made.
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
        // The solid mesh goes back to the engine. A spare glyph geometry is taken, or a new one is
        // made under geometryParent, and the material then samples the atlas's alpha.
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
        // buildGlyphs may have disabled the body for a text with no quads. The solid path never
        // disables it, so it is enabled again here.
        m_shape->body->setEnabled(true);
        m_shape->material->setGlyphTexture(nullptr);
    }
    // The plate moves to the same pass as its text, so that it is also drawn over the scene.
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
    // Mesh units per em are the raw font's pixel size divided by the point size it was built at.
    // For example, a pixel size of 32 gives 32 / 24 ≈ 1.33. The value falls back to 1 for an
    // invalid font.
    const double unitsPerEm =
        raw.isValid() && raw.pixelSize() > 0 ? raw.pixelSize() / scene3d_detail::kTextPointSize : 1.0;
    m_unitsPerEm = unitsPerEm;
    auto* geometry = qobject_cast<Qt3DExtras::QExtrudedTextGeometry*>(mesh->geometry());
    Qt3DCore::QAttribute* pos = geometry ? geometry->positionAttribute() : nullptr;
    if (pos && pos->buffer() && pos->count() > 0) {
        const QByteArray data = pos->buffer()->data();
        // A stride of 0 means tightly packed vertices of three floats.
        const uint stride = pos->byteStride() ? pos->byteStride() : 12;
        double minX = 1e300, maxX = -1e300, minY = 1e300, maxY = -1e300;
        for (uint i = 0; i < pos->count(); ++i) {
            const qsizetype at = static_cast<qsizetype>(pos->byteOffset()) + static_cast<qsizetype>(i) * stride;
            // Reading stops at any vertex whose x and y would run past the buffer's data.
            if (at + 8 > data.size()) break;
            float xy[2];
            std::memcpy(xy, data.constData() + at, sizeof xy);
            minX = std::min(minX, double(xy[0]));
            maxX = std::max(maxX, double(xy[0]));
            minY = std::min(minY, double(xy[1]));
            maxY = std::max(maxY, double(xy[1]));
        }
        // This test only holds if at least one vertex was read. Otherwise the bounds stay zero.
        if (minX <= maxX) {
            m_boundsLeft = minX / unitsPerEm;
            m_boundsWidth = (maxX - minX) / unitsPerEm;
            // With y up, the top is the largest y. All four bounds are converted from mesh units
            // to ems.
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
    // toUcs4 gives one code point per character, including those outside the Basic Multilingual
    // Plane.
    for (char32_t c : m_text.toUcs4()) {
        const scene3d_detail::GlyphAtlas::Glyph& g = atlas->glyph(c);
        // A glyph with no quad, such as a space, draws nothing but still moves the pen.
        if (!g.quad.isEmpty()) {
            // base is the index of the first of this glyph's four vertices, each five floats long.
            const auto base = static_cast<std::uint32_t>(vertices.size() / 5);
            const QRectF q = g.quad.translated(pen, 0);
            // Corners: bottom left, bottom right, top right, top left (y up;
            // the picture's v grows downwards).
            const float x0 = float(q.left()), x1 = float(q.right()), y0 = float(q.top()), y1 = float(q.bottom());
            const float u0 = float(g.uv.left()), u1 = float(g.uv.right()), vTop = float(g.uv.top()),
                        vBottom = float(g.uv.bottom());
            vertices.insert(vertices.end(),
                            {x0, y0, 0, u0, vBottom, x1, y0, 0, u1, vBottom, x1, y1, 0, u1, vTop, x0, y1, 0, u0, vTop});
            // Two triangles, 0-1-2 and 2-3-0, cover the quad.
            indices.insert(indices.end(), {base, base + 1, base + 2, base + 2, base + 3, base});
            minX = std::min(minX, g.ink.left() + pen);
            maxX = std::max(maxX, g.ink.right() + pen);
            // QRectF's top is its smallest y, so in these y-up ems it is the ink's lowest point,
            // and bottom is its highest.
            minY = std::min(minY, g.ink.top());
            maxY = std::max(maxY, g.ink.bottom());
        }
        pen += g.advance;
    }
    // The picture goes to the texture once, after every glyph this text needs has been drawn into
    // it.
    atlas->upload();
    // The quads are already in ems, so bodyMatrix scales them by fitFactor alone.
    m_unitsPerEm = 1.0;
    if (minX <= maxX) {
        m_boundsLeft = minX;
        m_boundsWidth = maxX - minX;
        m_boundsTop = maxY;
        m_boundsHeight = maxY - minY;
    }
    fillTextured(m_textNodes->glyphs, vertices, indices);
    // A text with no quads (empty, or only spaces) is disabled.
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
        // m_plate is a QPointer, so it becomes null once the plate is deleted, and a later
        // setPlate makes a new one.
        delete m_plate.data();
        return;
    }
    if (!m_plate) {
        m_plate = new Cube3D(this);
        m_plate->setObjectName(QStringLiteral("Plate"));
    }
    m_plate->setMaterialSource(material);
    m_plate->setOpacity(opacity);
    // The plate follows the text's pass; drawnOnTopChanged keeps them matched afterwards.
    m_plate->setDrawnOnTop(drawnOnTop());
    m_plateMargin = margin;
    updatePlate();
}

void Text3D::updatePlate() {
    if (!m_plate) return;
    // Just behind the text (z grows away from the viewer).
    constexpr double kBehind = 0.01, kThickness = 0.001;
    // The plate is the text's extent plus the margin on each side. For example, a 2 by 0.5 text
    // with a margin of 0.1 gets a 2.2 by 0.7 plate.
    m_plate->setSize(textWidth() + 2 * m_plateMargin, textHeight() + 2 * m_plateMargin, kThickness);
    m_plate->setPosition(0, 0, kBehind);
}

double Text3D::fitFactor() const {
    // Scene units per em.
    const double textW = m_boundsWidth, textH = m_boundsHeight, boxW = width(), boxH = height();
    // k starts at the font size. Stretching into a box starts it at infinity, so the box alone
    // decides. k then shrinks to fit. For example, text 3 ems wide with a font size of 0.5 in a
    // box 1 wide gives 1.5 > 1, so k = 1/3. Stretching into a box 6 wide gives k = 2.
    double k = m_fontSize;
    if (m_stretch && (boxW > 0 || boxH > 0)) k = std::numeric_limits<double>::infinity();
    if (boxW > 0 && textW > 0 && textW * k > boxW) k = boxW / textW;
    if (boxH > 0 && textH > 0 && textH * k > boxH) k = boxH / textH;
    // k is still infinite when stretch met only box sides along which the text has no extent. The
    // font size is used then.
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
    // Multiplying by fitFactor turns the per-em ratio into scene units.
    return perEm * fitFactor();
}

Text3D::~Text3D() {
    scene3d_detail::SceneEngine* engine = scene3d_detail::Access::engine(viewport());
    // drawnOnTopChanged leaves only one of glyphs and mesh set, and that one goes back to the
    // engine.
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
    // fitFactor is in scene units per em and unitsPerEm is in mesh units per em. Their quotient
    // scales mesh units to scene units.
    const double k = fitFactor() / unitsPerEm;
    // This is the centre of the ink bounds in mesh units. Translating by its negative centres the
    // text on its position.
    const double cx = (m_boundsLeft + m_boundsWidth / 2.0) * unitsPerEm;
    const double cy = (m_boundsTop - m_boundsHeight / 2.0) * unitsPerEm;
    // Centre the glyphs, scale them, then turn them from Qt's y-up glyph
    // axes into scene axes (y down, front face towards the viewer). Solid
    // text is one unit deep, centred on its depth; flat glyphs lie at 0.
    if (m_glyphs) return Mat4::rotationX(180.0) * Mat4::scaling({k, k, 1.0}) * Mat4::translation({-cx, -cy, 0.0});
    // A depth that is not positive falls back to 0.001, so the depth scale is never zero.
    const double d = depth() > 0 ? depth() : 0.001;
    return Mat4::rotationX(180.0) * Mat4::scaling({k, k, d}) * Mat4::translation({-cx, -cy, -0.5});
}
