// The geometry helpers of the 3-D layer's shapes.
#include "common/Scene3DGeometryPrivate.h"

#include "common/Scene3DPrivate.h"

#include <Qt3DCore/QAttribute>
#include <Qt3DCore/QBuffer>
#include <Qt3DCore/QGeometry>
#include <Qt3DRender/QGeometryRenderer>

// Copies `size` bytes, not elements, so callers multiply the element count by its size (for
// example 20 floats become 80 bytes).
QByteArray scene3d_detail::bytesOf(const void* data, std::size_t size) {
    return QByteArray(static_cast<const char*>(data), static_cast<qsizetype>(size));
}

// Builds a float vertex attribute that reads `size` floats per vertex, starting `offset` bytes
// into each vertex and stepping `stride` bytes from one vertex to the next in `buffer`.
Qt3DCore::QAttribute* scene3d_detail::floatAttribute(const QString& name, Qt3DCore::QBuffer* buffer, uint size,
                                                     uint stride, uint offset, Qt3DCore::QNode* parent) {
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

Qt3DRender::QGeometryRenderer* scene3d_detail::makeTexturedGeometry(Qt3DCore::QNode* parent) {
    auto* renderer = new Qt3DRender::QGeometryRenderer(parent);
    renderer->setPrimitiveType(Qt3DRender::QGeometryRenderer::Triangles);
    auto* geometry = new Qt3DCore::QGeometry(renderer);
    auto* vertices = new Qt3DCore::QBuffer(geometry);
    auto* indices = new Qt3DCore::QBuffer(geometry);
    // Each vertex is 5 floats (20 bytes): the position's x, y and z at byte 0, then the texture's
    // u and v at byte 12; fillTextured divides by 5 to count vertices to match.
    geometry->addAttribute(scene3d_detail::floatAttribute(Qt3DCore::QAttribute::defaultPositionAttributeName(),
                                                          vertices, 3, 20, 0, geometry));
    geometry->addAttribute(scene3d_detail::floatAttribute(Qt3DCore::QAttribute::defaultTextureCoordinateAttributeName(),
                                                          vertices, 2, 20, 12, geometry));
    // The indices are 32-bit unsigned, the same type as the std::uint32_t vector that fillTextured
    // copies in.
    auto* index = new Qt3DCore::QAttribute(geometry);
    index->setAttributeType(Qt3DCore::QAttribute::IndexAttribute);
    index->setVertexBaseType(Qt3DCore::QAttribute::UnsignedInt);
    index->setBuffer(indices);
    geometry->addAttribute(index);
    renderer->setGeometry(geometry);
    return renderer;
}

void scene3d_detail::texturedBuffers(Qt3DRender::QGeometryRenderer* renderer, Qt3DCore::QBuffer*& vertices,
                                     Qt3DCore::QBuffer*& indices) {
    // Both vertex attributes share one buffer, so assigning it twice gives the same result; the
    // one index attribute gives the index buffer.
    for (Qt3DCore::QAttribute* a : renderer->geometry()->attributes())
        (a->attributeType() == Qt3DCore::QAttribute::IndexAttribute ? indices : vertices) = a->buffer();
}

void scene3d_detail::fillTextured(Qt3DRender::QGeometryRenderer* renderer, const std::vector<float>& vertices,
                                  const std::vector<std::uint32_t>& indices) {
    Qt3DCore::QBuffer *vertexBuffer = nullptr, *indexBuffer = nullptr;
    texturedBuffers(renderer, vertexBuffer, indexBuffer);
    // For example, a quad of 4 vertices and 6 indices gives 80 bytes of vertex data, a vertex
    // count of 4 and an index count of 6.
    vertexBuffer->setData(bytesOf(vertices.data(), vertices.size() * sizeof(float)));
    indexBuffer->setData(bytesOf(indices.data(), indices.size() * sizeof(std::uint32_t)));
    for (Qt3DCore::QAttribute* a : renderer->geometry()->attributes())
        a->setCount(static_cast<uint>(
            a->attributeType() == Qt3DCore::QAttribute::IndexAttribute ? indices.size() : vertices.size() / 5));
    // With indexed triangles the renderer's vertex count is the number of indices, so a quad's two
    // triangles draw 6.
    renderer->setVertexCount(static_cast<int>(indices.size()));
}

void scene3d_detail::removeKept(const Object3D* shape, Qt3DCore::QEntity* body, Qt3DCore::QComponent* kept) {
    if (Access::entity(shape)) body->removeComponent(kept);
}

void scene3d_detail::takeMeshGeometry(const Object3D* shape, Qt3DCore::QEntity* body, MeshNodes& nodes) {
    SceneEngine* engine = Access::engine(shape->viewport());
    // Reuses one of the engine's spare geometries when there is one; a new one is counted through
    // nodesMade.
    nodes.renderer = engine->takeGeometry(SceneEngine::GeometryKind::Mesh);
    if (!nodes.renderer) {
        nodes.renderer = makeTexturedGeometry(engine->geometryParent());
        engine->nodesMade();
    }
    nodes.geometry = nodes.renderer->geometry();
    texturedBuffers(nodes.renderer, nodes.vertexBuffer, nodes.indexBuffer);
    body->addComponent(nodes.renderer);
    // The body starts disabled: a spare's buffers may still hold the data of the mesh that gave it
    // back.
    body->setEnabled(false);
}

void scene3d_detail::giveBackMeshGeometry(const Object3D* shape, Qt3DCore::QEntity* body, MeshNodes& nodes) {
    removeKept(shape, body, nodes.renderer);
    // The engine keeps at most 512 spares of a kind and deletes any geometry beyond that.
    Access::engine(shape->viewport())->giveBackGeometry(SceneEngine::GeometryKind::Mesh, nodes.renderer);
}

void scene3d_detail::flushAfterHandler(Object3D* owner, bool& queued, std::function<void()> flush) {
    // While the owner's updates are held, their end sends the data.
    if (queued || owner->isUpdating()) return;
    queued = true;
    // The queued flag means at most one call waits at a time. Because owner is the context object,
    // the call is dropped if owner is destroyed first; if updates have begun by the time it runs,
    // their end sends the data.
    QMetaObject::invokeMethod(
        owner,
        [owner, &queued, flush = std::move(flush)] {
            queued = false;
            if (!owner->isUpdating()) flush();
        },
        Qt::QueuedConnection);
}
