#pragma once
// A small black 3-D view seen straight on, where a test knows how far from
// the picture's centre a point of the scene stands.

#include "common/Scene3D.h"

#include <QImage>
#include <cmath>

/// A 300 × 200 black view looking at the origin from 20 units in front
/// (−z), with the default 45° field of view.
inline void lookStraightOn(Viewport3D& view) {
    view.resize(300, 200);
    view.setClearColor(Qt::black);
    scene3d::Camera cam;
    cam.position = {0, 0, -20};
    cam.target = {0, 0, 0};
    view.setCamera(cam);
}

/// Pixels per scene unit at 20 units with the default 45° field of view,
/// in a picture `shot` of the view.
inline double pixelsPerUnitAt20(const QImage& shot) {
    return 1.0 / (20.0 * std::tan(22.5 * 3.141592653589793 / 180.0)) * (shot.height() / 2.0);
}
