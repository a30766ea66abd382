// Texts that face the viewer: upright and square to the view whatever the
// turns of the objects they stand in, a fixed number of pixels tall wherever
// they stand, beside their position by a distance on the screen.
#include "common/Scene3D.h"
#include "common/Scene3DFramingModel.h"

#include <algorithm>
#include <cmath>
#include <numbers>

using scene3d::Mat4;
using scene3d::Vec3;

namespace {

/// The inverse of the linear part of `m` (its translation left out);
/// the identity where that part is singular.
Mat4 inverseLinear(const Mat4& m) {
    auto a = [&](int r, int c) { return m.at(r, c); };
    const double c00 = a(1, 1) * a(2, 2) - a(1, 2) * a(2, 1), c01 = a(1, 2) * a(2, 0) - a(1, 0) * a(2, 2),
                 c02 = a(1, 0) * a(2, 1) - a(1, 1) * a(2, 0);
    const double det = a(0, 0) * c00 + a(0, 1) * c01 + a(0, 2) * c02;
    if (!(std::abs(det) > 1e-300)) return Mat4::identity();
    Mat4 inv = Mat4::identity();
    auto set = [&](int r, int c, double v) { inv.m[c * 4 + r] = v / det; };
    set(0, 0, c00);
    set(1, 0, c01);
    set(2, 0, c02);
    set(0, 1, a(0, 2) * a(2, 1) - a(0, 1) * a(2, 2));
    set(1, 1, a(0, 0) * a(2, 2) - a(0, 2) * a(2, 0));
    set(2, 1, a(0, 1) * a(2, 0) - a(0, 0) * a(2, 1));
    set(0, 2, a(0, 1) * a(1, 2) - a(0, 2) * a(1, 1));
    set(1, 2, a(0, 2) * a(1, 0) - a(0, 0) * a(1, 2));
    set(2, 2, a(0, 0) * a(1, 1) - a(0, 1) * a(1, 0));
    return inv;
}

} // namespace

void Text3D::setFacingViewer(double digitPixels) {
    m_facingPixels = std::isfinite(digitPixels) ? std::max(0.0, digitPixels) : 0.0;
    updateTransform();
}

void Text3D::setViewOffset(double alongX, double alongY, double gapPixels, double shiftX, double shiftY) {
    if (alongX == m_alongX && alongY == m_alongY && gapPixels == m_gapPixels && shiftX == m_shiftX &&
        shiftY == m_shiftY)
        return;
    m_alongX = alongX;
    m_alongY = alongY;
    m_gapPixels = gapPixels;
    m_shiftX = shiftX;
    m_shiftY = shiftY;
    if (followsView()) updateTransform();
}

Mat4 Text3D::localMatrix() const {
    const Viewport3D* view = viewport();
    if (!followsView() || !parentObject() || !view) return Object3D::localMatrix();
    const Mat4 parent = parentObject()->sceneMatrix();
    const scene3d::Camera& camera = view->camera();
    // The view's axes in scene coordinates: to the right, down the screen
    // and away from the viewer. A plane square to the view direction shows
    // in perspective as a scaled copy of itself: the text keeps its shape.
    const Vec3 forward = scene3d::normalized(camera.target - camera.position);
    Vec3 down = scene3d::normalized((forward * scene3d::dot(camera.up, forward)) - camera.up);
    if (scene3d::length(down) == 0.0)
        down = scene3d::normalized(scene3d::cross(forward, std::abs(forward.x) < 0.9 ? Vec3{1, 0, 0} : Vec3{0, 0, 1}));
    const Vec3 right = scene3d::cross(down, forward);
    // Scene units a pixel where the text stands. A text drawn on top hides
    // and is hidden by nothing of the scene, so it may stand anywhere along
    // the ray from the eye through its position: it looks the same, scaled
    // with its distance. It stands inside the clipping planes, where its
    // point lies beyond them too, rather than be cut off.
    const Vec3 at = parent.apply(position());
    const double pointDepth = scene3d::dot(at - camera.position, forward);
    double depth = std::max(camera.nearPlane, pointDepth);
    Vec3 shownAt = at;
    if (drawnOnTop() && pointDepth > 0.0) {
        depth = std::clamp(pointDepth, std::min(2.0 * camera.nearPlane, camera.farPlane),
                           std::max(camera.nearPlane, 0.9 * camera.farPlane));
        shownAt = camera.position + (at - camera.position) * (depth / pointDepth);
    }
    const double halfAngle = camera.fieldOfViewDegrees / 2.0 * std::numbers::pi / 180.0;
    const double perPixel = 2.0 * depth * std::tan(halfAngle) / std::max(1, view->height());
    // The text's own units a scene unit, so that its digits stand as tall
    // as asked.
    const double digit = digitHeight();
    const double k = digit > 0.0 ? m_facingPixels * perPixel / digit : perPixel;
    const double own = perPixel / k; // the text's units a pixel
    const double gap = m_gapPixels * own;
    const Vec3 offset{m_alongX * (textWidth() / 2.0 + gap) + m_shiftX * own,
                      m_alongY * (textHeight() / 2.0 + gap) + m_shiftY * own, 0.0};
    // In the parent's coordinates: its own turn and scale undone.
    const Mat4 undo = inverseLinear(parent);
    const Mat4 facing = undo * scene3d::fromColumns(right * k, down * k, forward * k);
    const Vec3 local = position() + undo.applyVector(shownAt - at);
    return Mat4::translation(local) * facing * Mat4::translation(offset);
}
