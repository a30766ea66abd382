#pragma once
// Inside the 3-D layer (not for frames): the geometry helpers its shapes
// share, filling Qt 3D buffers from plain vectors.

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <vector>

class Object3D;
namespace Qt3DCore {
class QAttribute;
class QBuffer;
class QComponent;
class QEntity;
class QNode;
} // namespace Qt3DCore
namespace Qt3DRender {
class QGeometryRenderer;
}

namespace scene3d_detail {

QByteArray bytesOf(const void* data, std::size_t size);

/// A vertex attribute of `size` floats every `stride` bytes from `offset`.
Qt3DCore::QAttribute* floatAttribute(const QString& name, Qt3DCore::QBuffer* buffer, uint size, uint stride,
                                     uint offset, Qt3DCore::QNode* parent);

/// The vertex and index buffers of a geometry made by makeTexturedGeometry.
void texturedBuffers(Qt3DRender::QGeometryRenderer* renderer, Qt3DCore::QBuffer*& vertices,
                     Qt3DCore::QBuffer*& indices);

/// Fills a geometry made by makeTexturedGeometry: vertices of five floats,
/// triangles of three indices.
void fillTextured(Qt3DRender::QGeometryRenderer* renderer, const std::vector<float>& vertices,
                  const std::vector<std::uint32_t>& indices);

/// Takes a component the engine keeps off the body of a shape that goes;
/// the body has gone already when a parent went first.
void removeKept(const Object3D* shape, Qt3DCore::QEntity* body, Qt3DCore::QComponent* kept);

} // namespace scene3d_detail
