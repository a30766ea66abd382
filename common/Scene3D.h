#pragma once
// The 3-D layer: a thin layer over a 3-D engine with the objects the
// screens use. None of the engine's types shows here, so that a change of
// engine touches common/ alone.
//
// - Viewport3D (common/Viewport3D.h): the widget that shows a scene.
// - Object3D and its kinds (common/Scene3DObjects.h, common/Scene3DShapes.h):
//   Dummy3D (a transform only), Layout3D (a rotatable and scalable
//   container), Ellipse3D (a container whose clearChildren() removes
//   everything under it), Sphere3D, Cube3D, Grid3D (lines in its XY plane),
//   Text3D (solid, or drawn on top of the scene as a smooth label on a
//   plate), Mesh3D (filled from code), InstancedCloud3D (small spheres in
//   one draw call) and PointCloud3D (tens of thousands of small spheres
//   drawn as sprites).
// - MaterialSource (common/Scene3DMaterials.h): colour (unlit), light (lit,
//   Gouraud-like) and texture materials, shared by any number of objects.
// - MousePanel (common/MousePanel.h): a plain panel that reports mouse and
//   wheel events, for the screens' rotation pads.

#include "common/MousePanel.h"
#include "common/Scene3DMaterials.h"
#include "common/Scene3DObjects.h"
#include "common/Scene3DShapes.h"
#include "common/Viewport3D.h"
