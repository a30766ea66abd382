// The shapes of the 3-D layer filled from code: surfaces, clouds of points
// and trails.
#include "common/Scene3DGeometryPrivate.h"
#include "common/Scene3DPrivate.h"
#include "common/Scene3DShapes.h"

#include <Qt3DCore/QAttribute>
#include <Qt3DCore/QBuffer>
#include <Qt3DCore/QGeometry>
#include <Qt3DExtras/QSphereGeometry>
#include <Qt3DRender/QGeometryRenderer>
#include <algorithm>
#include <cmath>
#include <utility>

using scene3d::Mat4;
using scene3d::Vec3;
using scene3d_detail::bytesOf;
using scene3d_detail::floatAttribute;
using scene3d_detail::removeKept;
using scene3d_detail::texturedBuffers;

// ---------------------------------------------------------------------------
// Mesh3D

Mesh3D::Mesh3D(Object3D* parent) : Shape3D(parent), m_mesh(std::make_unique<scene3d_detail::MeshNodes>()) {
    scene3d_detail::takeMeshGeometry(this, m_shape->body, *m_mesh);
}

Mesh3D::~Mesh3D() { scene3d_detail::giveBackMeshGeometry(this, m_shape->body, *m_mesh); }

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
    m_sent = 0;
    scheduleFlush();
}

void Cloud3D::appendPoints(const std::vector<float>& xyz, const std::vector<float>& rgb) {
    const std::size_t n = xyz.size() / 3 * 3;
    if (n == 0) return;
    m_points.insert(m_points.end(), xyz.begin(), xyz.begin() + static_cast<std::ptrdiff_t>(n));
    const std::size_t given = std::min(rgb.size(), n);
    m_colors.insert(m_colors.end(), rgb.begin(), rgb.begin() + static_cast<std::ptrdiff_t>(given));
    m_colors.resize(m_points.size(), -1.0f);
    scheduleFlush();
}

namespace {

/// Sends points [from, n) of `values` (three floats a point) to `buffer`,
/// which holds `room` points: only those while they fit, else all of them in
/// a buffer of room for `reserved` points (or just for them).
void sendPoints(Qt3DCore::QBuffer* buffer, const std::vector<float>& values, int from, int& room, int reserved) {
    constexpr std::size_t kPointBytes = 3 * sizeof(float);
    const int n = static_cast<int>(values.size() / 3);
    if (from > 0 && n <= room) {
        if (n > from)
            buffer->updateData(static_cast<int>(static_cast<std::size_t>(from) * kPointBytes),
                               bytesOf(values.data() + 3 * static_cast<std::size_t>(from),
                                       static_cast<std::size_t>(n - from) * kPointBytes));
        return;
    }
    // The points beyond the count are never drawn: their bytes only keep
    // the place for the appends to come.
    room = std::max(n, reserved);
    QByteArray bytes(static_cast<qsizetype>(static_cast<std::size_t>(room) * kPointBytes), '\0');
    std::copy_n(values.data(), values.size(), reinterpret_cast<float*>(bytes.data()));
    buffer->setData(bytes);
}

} // namespace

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
    // Points added one by one inside a handler are sent once, after it.
    scene3d_detail::flushAfterHandler(this, m_flushQueued, [this] { flush(); });
}

void Cloud3D::flush() {
    if (!m_dirty) return;
    m_dirty = false;
    upload(m_points, m_colors, m_sent);
    m_sent = pointCount();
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

void InstancedCloud3D::upload(const std::vector<float>& xyz, const std::vector<float>& rgb, int from) {
    int colorRoom = m_room;
    sendPoints(m_cloud->instanceBuffer, xyz, from, m_room, reservedPoints());
    sendPoints(m_cloud->colorBuffer, rgb, from, colorRoom, reservedPoints());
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

void PointCloud3D::upload(const std::vector<float>& xyz, const std::vector<float>& rgb, int from) {
    int colorRoom = m_room;
    sendPoints(m_sprites->positionBuffer, xyz, from, m_room, reservedPoints());
    sendPoints(m_sprites->colorBuffer, rgb, from, colorRoom, reservedPoints());
    const int n = static_cast<int>(xyz.size() / 3);
    for (Qt3DCore::QAttribute* a : m_sprites->geometry->attributes())
        a->setCount(static_cast<uint>(n));
    m_sprites->renderer->setVertexCount(n);
}

// ---------------------------------------------------------------------------
// Trail3D

// A trail takes a mesh's geometry from the engine (vertices of five floats,
// the texture coordinates unused) and gives it back when it goes.
Trail3D::Trail3D(Object3D* parent) : Shape3D(parent), m_mesh(std::make_unique<scene3d_detail::MeshNodes>()) {
    scene3d_detail::takeMeshGeometry(this, m_shape->body, *m_mesh);
    updateBody();
}

Trail3D::~Trail3D() { scene3d_detail::giveBackMeshGeometry(this, m_shape->body, *m_mesh); }

void Trail3D::setPath(std::vector<Vec3> points) {
    m_path = std::move(points);
    m_boxes = 0;
    for (std::size_t i = 0; i + 1 < m_path.size(); ++i)
        if (scene3d::length(m_path[i + 1] - m_path[i]) >= 1e-6) ++m_boxes;
    scheduleFlush();
}

void Trail3D::setThickness(double thickness) {
    if (thickness == m_thickness) return;
    m_thickness = thickness;
    scheduleFlush();
}

std::vector<Vec3> Trail3D::boxCorners(int step) const {
    if (step < 0 || static_cast<std::size_t>(step) + 1 >= m_path.size()) return {};
    const Vec3 a = m_path[static_cast<std::size_t>(step)], b = m_path[static_cast<std::size_t>(step) + 1];
    const Vec3 d = b - a;
    const double length = scene3d::length(d);
    if (!(length >= 1e-6)) return {};
    const Vec3 along = d * (1.0 / length);
    // One side level: square to the vertical, unless the step is vertical.
    Vec3 side = scene3d::cross(along, {0, 1, 0});
    if (scene3d::length(side) < 1e-9) side = {1, 0, 0};
    side = scene3d::normalized(side) * (m_thickness / 2);
    const Vec3 across = scene3d::normalized(scene3d::cross(along, side)) * (m_thickness / 2);
    std::vector<Vec3> corners;
    corners.reserve(8);
    for (Vec3 end : {a, b})
        for (Vec3 c : {side + across, side - across, side * -1.0 - across, across - side})
            corners.push_back(end + c);
    return corners;
}

void Trail3D::scheduleFlush() {
    m_dirty = true;
    // A path and a thickness set in one handler are built once, after it.
    scene3d_detail::flushAfterHandler(this, m_flushQueued, [this] { flush(); });
}

void Trail3D::flush() {
    if (!m_dirty) return;
    m_dirty = false;
    // Per box: the four sides and the two ends, two triangles each, over
    // its eight corners (0–3 around the start, 4–7 around the end).
    static constexpr std::uint32_t kFaces[] = {0, 1, 5, 0, 5, 4, 1, 2, 6, 1, 6, 5, 2, 3, 7, 2, 7, 6,
                                               3, 0, 4, 3, 4, 7, 0, 2, 1, 0, 3, 2, 4, 5, 6, 4, 6, 7};
    std::vector<float> vertices;
    std::vector<std::uint32_t> indices;
    const std::size_t steps = m_path.empty() ? 0 : m_path.size() - 1;
    vertices.reserve(steps * 8 * 5);
    indices.reserve(steps * std::size(kFaces));
    for (std::size_t i = 0; i < steps; ++i) {
        const std::vector<Vec3> corners = boxCorners(static_cast<int>(i));
        if (corners.empty()) continue;
        const auto base = static_cast<std::uint32_t>(vertices.size() / 5);
        for (const Vec3& c : corners)
            vertices.insert(vertices.end(),
                            {static_cast<float>(c.x), static_cast<float>(c.y), static_cast<float>(c.z), 0.0f, 0.0f});
        for (std::uint32_t k : kFaces)
            indices.push_back(base + k);
    }
    scene3d_detail::fillTextured(m_mesh->renderer, vertices, indices);
    m_shape->body->setEnabled(!indices.empty());
    scene3d_detail::Access::touch(viewport());
}
