#pragma once
// Inside the 3-D layer (not for frames): the geometry helpers its shapes
// share, filling Qt 3D buffers from plain vectors.

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <functional>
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

struct MeshNodes;

/// A geometry of vertices and triangles for a shape's `body`: one a shape
/// of its kind gave back to the viewport's engine, or a new one; the body
/// starts disabled (nothing to draw yet).
void takeMeshGeometry(const Object3D* shape, Qt3DCore::QEntity* body, MeshNodes& nodes);
/// Gives it back to the engine when the shape goes.
void giveBackMeshGeometry(const Object3D* shape, Qt3DCore::QEntity* body, MeshNodes& nodes);

/// Runs `flush` once after the current handler (once however often it is
/// asked for meanwhile: `queued` says one waits), so that data given piece
/// by piece goes to the engine once. Nothing runs once `owner` is gone, nor
/// while its updates are held (their end flushes).
void flushAfterHandler(Object3D* owner, bool& queued, std::function<void()> flush);

} // namespace scene3d_detail
