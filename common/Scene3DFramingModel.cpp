#include "common/Scene3DFramingModel.h"

#include <algorithm>
#include <cmath>

namespace scene3d {

namespace {
constexpr double kDegreesPerRadian = 57.29577951308232;
} // namespace

Camera cameraAt(Vec3 target, Vec3 fromTarget, double distance, double fieldOfViewDegrees) {
    Camera camera;
    camera.target = target;
    camera.position = target + normalized(fromTarget) * distance;
    camera.fieldOfViewDegrees = fieldOfViewDegrees;
    return camera;
}

namespace {

/// The camera's own axes: forward, and right and up as the view shows them
/// (those of the scene layer's projection).
struct ViewAxes {
    Vec3 forward, right, up;
};

ViewAxes viewAxes(Vec3 forward, Vec3 up) {
    ViewAxes a;
    a.forward = normalized(forward);
    a.right = normalized(cross(a.forward, up));
    a.up = cross(a.right, a.forward);
    return a;
}

double halfAngleTangent(double fieldOfViewDegrees) { return std::tan(fieldOfViewDegrees / kDegreesPerRadian / 2.0); }

} // namespace

double framingDistance(const std::vector<Vec3>& points, Vec3 target, Vec3 fromTarget, double fieldOfViewDegrees,
                       double width, double height, const Framing& framing) {
    const Camera probe = cameraAt(target, fromTarget, 1.0, fieldOfViewDegrees);
    const ViewAxes axes = viewAxes(probe.target - probe.position, probe.up);
    const double w = std::max(1.0, width), h = std::max(1.0, height);
    const double tanV = halfAngleTangent(fieldOfViewDegrees), tanH = tanV * w / h;
    // Each point in the camera's axes, from the target: x right, y up, z
    // away from the camera.
    std::vector<Vec3> local;
    local.reserve(points.size());
    double reach = 0.0;
    for (const Vec3& p : points) {
        const Vec3 q = p - target;
        local.push_back({dot(q, axes.right), dot(q, axes.up), dot(q, axes.forward)});
        reach = std::max(reach, length(q));
    }
    // A point shows within the margin at camera distance d when
    // |x| ≤ (d + z)·tan/margin on both axes.
    double fit = std::max(framing.least, framing.nearestPerReach * reach);
    for (const Vec3& q : local)
        for (double need : {std::abs(q.x) * framing.margin / tanH - q.z, std::abs(q.y) * framing.margin / tanV - q.z})
            if (std::isfinite(need)) fit = std::max(fit, need);
    const double comfortable = std::max(framing.least, framing.leastPerReach * reach);
    if (fit >= comfortable) return fit;
    auto span = [&](double d) {
        double x0 = 1e300, x1 = -1e300, y0 = 1e300, y1 = -1e300;
        for (const Vec3& q : local) {
            const double x = q.x / (d + q.z) / tanH * w / 2, y = q.y / (d + q.z) / tanV * h / 2;
            x0 = std::min(x0, x);
            x1 = std::max(x1, x);
            y0 = std::min(y0, y);
            y1 = std::max(y1, y);
        }
        return local.empty() ? 0.0 : std::max(x1 - x0, y1 - y0);
    };
    if (span(comfortable) >= framing.span) return comfortable;
    if (span(fit) < framing.span) return fit;
    // The farthest distance at which the points still span enough.
    double lo = fit, hi = comfortable;
    for (int i = 0; i < 40; ++i) {
        const double mid = (lo + hi) / 2;
        (span(mid) >= framing.span ? lo : hi) = mid;
    }
    return lo;
}

Mat4 fromColumns(Vec3 x, Vec3 y, Vec3 z) {
    Mat4 m = Mat4::identity();
    const Vec3 cols[3] = {x, y, z};
    for (int c = 0; c < 3; ++c) {
        m.m[c * 4 + 0] = cols[c].x;
        m.m[c * 4 + 1] = cols[c].y;
        m.m[c * 4 + 2] = cols[c].z;
    }
    return m;
}

Camera withDepthRange(Camera camera, const std::vector<Vec3>& points) {
    // A depth buffer of 24 bits keeps near and far planes within this ratio
    // of each other fine enough for grids and points that nearly touch.
    constexpr double kFarPerNear = 5000.0, kBeyond = 1.05;
    const Vec3 forward = normalized(camera.target - camera.position);
    double farthest = 0.0;
    for (const Vec3& p : points)
        farthest = std::max(farthest, dot(p - camera.position, forward));
    if (!std::isfinite(farthest) || farthest * kBeyond <= camera.farPlane) return camera;
    const double far = farthest * kBeyond;
    camera.farPlane = far;
    camera.nearPlane = std::max(camera.nearPlane, far / kFarPerNear);
    return camera;
}

ViewRect outlineBox(const ViewQuad& q) {
    double x0 = q[0].x, x1 = q[0].x, y0 = q[0].y, y1 = q[0].y;
    for (const ViewPoint& p : q) {
        x0 = std::min(x0, p.x);
        x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y);
        y1 = std::max(y1, p.y);
    }
    return {(x0 + x1) / 2, (y0 + y1) / 2, x1 - x0, y1 - y0};
}

ViewRect besidePoint(double px, double py, double dx, double dy, double width, double height, double gap) {
    // The direction with its larger part 1: the point stands on the edge of
    // the box grown by the gap, opposite the direction.
    const double m = std::max(std::abs(dx), std::abs(dy));
    if (!(m > 1e-12)) return {px, py, width, height};
    return {px + dx / m * (width / 2 + gap), py + dy / m * (height / 2 + gap), width, height};
}

bool rectInView(const ViewRect& r, double width, double height, double margin) {
    return r.x - r.width / 2 >= margin && r.y - r.height / 2 >= margin && r.x + r.width / 2 <= width - margin &&
           r.y + r.height / 2 <= height - margin;
}

bool rectsMeet(const ViewRect& a, const ViewRect& b, double gap) {
    return std::abs(a.x - b.x) < (a.width + b.width) / 2 + gap && std::abs(a.y - b.y) < (a.height + b.height) / 2 + gap;
}

bool segmentMeetsRect(const ViewSegment& s, const ViewRect& r, double gap) {
    if (!s.a.inFront || !s.b.inFront) return false;
    // Liang–Barsky clipping against the box grown by the gap.
    const double x0 = r.x - r.width / 2 - gap, x1 = r.x + r.width / 2 + gap, y0 = r.y - r.height / 2 - gap,
                 y1 = r.y + r.height / 2 + gap;
    // Most segments of a long trail lie wholly to one side: four
    // comparisons tell.
    if (std::max(s.a.x, s.b.x) < x0 || std::min(s.a.x, s.b.x) > x1 || std::max(s.a.y, s.b.y) < y0 ||
        std::min(s.a.y, s.b.y) > y1)
        return false;
    const double dx = s.b.x - s.a.x, dy = s.b.y - s.a.y;
    double t0 = 0.0, t1 = 1.0;
    const double p[4] = {-dx, dx, -dy, dy}, q[4] = {s.a.x - x0, x1 - s.a.x, s.a.y - y0, y1 - s.a.y};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0.0) {
            if (q[i] < 0.0) return false;
            continue;
        }
        const double t = q[i] / p[i];
        if (p[i] < 0.0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
        if (t0 > t1) return false;
    }
    return true;
}

} // namespace scene3d
