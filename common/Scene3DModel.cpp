/*
 * Vector and column-major 4×4 matrix maths for the 3-D layer (entry m[col*4+row], translation in
 * column 3), plus the uses built on it: object placement, data-box fitting, mouse drag and wheel
 * rules, pick rays, and projecting points to the view. The label checks at the end work in pixels.
 * projectRectangle turns a label's plane rectangle into a ViewQuad, and labelFaults then tests
 * each quad against the view, the other labels, lines and data points. Overlap is tested with
 * separating axes, and a gap within `tolerance` counts as apart.
 */
#include "common/Scene3DModel.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace scene3d {

namespace {
double radians(double degrees) { return degrees * std::numbers::pi / 180.0; }
} // namespace

double dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
Vec3 cross(Vec3 a, Vec3 b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }
double length(Vec3 a) { return std::sqrt(dot(a, a)); }
// A zero vector returns the zero vector rather than dividing by zero.
Vec3 normalized(Vec3 a) {
    const double l = length(a);
    return l > 0.0 ? a * (1.0 / l) : Vec3{};
}

// With m[col*4+row], indices 0, 5, 10 and 15 are the diagonal.
Mat4 Mat4::identity() {
    Mat4 r;
    r.m[0] = r.m[5] = r.m[10] = r.m[15] = 1.0;
    return r;
}

Mat4 Mat4::translation(Vec3 t) {
    Mat4 r = identity();
    r.m[12] = t.x;
    r.m[13] = t.y;
    r.m[14] = t.z;
    return r;
}

Mat4 Mat4::scaling(Vec3 s) {
    Mat4 r = identity();
    r.m[0] = s.x;
    r.m[5] = s.y;
    r.m[10] = s.z;
    return r;
}

// With these signs the y axis maps to (0, c, s), so a positive angle turns y towards z.
Mat4 Mat4::rotationX(double degrees) {
    const double c = std::cos(radians(degrees)), s = std::sin(radians(degrees));
    Mat4 r = identity();
    r.m[5] = c;  // (1,1)
    r.m[6] = s;  // (2,1)
    r.m[9] = -s; // (1,2)
    r.m[10] = c; // (2,2)
    return r;
}

Mat4 Mat4::rotationY(double degrees) {
    const double c = std::cos(radians(degrees)), s = std::sin(radians(degrees));
    Mat4 r = identity();
    r.m[0] = c;  // (0,0)
    r.m[2] = -s; // (2,0)
    r.m[8] = s;  // (0,2)
    r.m[10] = c; // (2,2)
    return r;
}

Mat4 Mat4::rotationZ(double degrees) {
    const double c = std::cos(radians(degrees)), s = std::sin(radians(degrees));
    Mat4 r = identity();
    r.m[0] = c;  // (0,0)
    r.m[1] = s;  // (1,0)
    r.m[4] = -s; // (0,1)
    r.m[5] = c;  // (1,1)
    return r;
}

// Treats p as a point with w = 1; the fourth row is ignored, so there is no perspective divide.
Vec3 Mat4::apply(Vec3 p) const {
    return {at(0, 0) * p.x + at(0, 1) * p.y + at(0, 2) * p.z + at(0, 3),
            at(1, 0) * p.x + at(1, 1) * p.y + at(1, 2) * p.z + at(1, 3),
            at(2, 0) * p.x + at(2, 1) * p.y + at(2, 2) * p.z + at(2, 3)};
}

// Same as apply without column 3, so directions are turned and scaled but not moved.
Vec3 Mat4::applyVector(Vec3 v) const {
    return {at(0, 0) * v.x + at(0, 1) * v.y + at(0, 2) * v.z, at(1, 0) * v.x + at(1, 1) * v.y + at(1, 2) * v.z,
            at(2, 0) * v.x + at(2, 1) * v.y + at(2, 2) * v.z};
}

// r(row, col) = Σ a(row, k)·b(k, col), so in a*b the matrix b acts on a point first.
Mat4 operator*(const Mat4& a, const Mat4& b) {
    Mat4 r;
    for (int col = 0; col < 4; ++col)
        for (int row = 0; row < 4; ++row) {
            double sum = 0.0;
            for (int k = 0; k < 4; ++k)
                sum += a.at(row, k) * b.at(k, col);
            r.m[col * 4 + row] = sum;
        }
    return r;
}

// The rightmost factor acts first, so a point is turned about z, then x, then y.
Mat4 eulerRotation(Vec3 a) { return Mat4::rotationY(a.y) * Mat4::rotationX(a.x) * Mat4::rotationZ(a.z); }

// Read from the right: move the pivot to the origin, scale, rotate, move back, then shift by
// position. Scaling and rotation therefore happen about the pivot.
Mat4 objectTransform(Vec3 position, Vec3 angles, Vec3 scale, Vec3 pivot) {
    return Mat4::translation(position) * Mat4::translation(pivot) * eulerRotation(angles) * Mat4::scaling(scale) *
           Mat4::translation(pivot * -1.0);
}

// Maps the data box onto a box of extent `size` centred on the origin, one axis at a time.
// Example: lo = 0, hi = 10, extent 2 gives scale 0.2 and offset −0.5·10·0.2 = −1, so 0 maps to −1
// and 10 maps to 1.
Mat4 boxFit(Vec3 dataMin, Vec3 dataMax, Vec3 size) {
    auto axis = [](double lo, double hi, double extent, double& scale, double& offset) {
        const double span = hi - lo;
        // A flat axis (a surface of height 0) would divide by zero.
        scale = std::abs(span) > 1e-12 && std::isfinite(span) ? extent / span : 1.0;
        offset = -0.5 * (lo + hi) * scale;
        // Huge bounds can make the offset overflow; the axis is then left uncentred.
        if (!std::isfinite(offset)) offset = 0.0;
    };
    Vec3 s, o;
    axis(dataMin.x, dataMax.x, size.x, s.x, o.x);
    axis(dataMin.y, dataMax.y, size.y, s.y, o.y);
    axis(dataMin.z, dataMax.z, size.z, s.z, o.z);
    return Mat4::translation(o) * Mat4::scaling(s);
}

// 180° about x maps (x, y, z) to (x, −y, −z).
Mat4 sceneToYUp() { return Mat4::rotationX(180.0); }

// Only the chosen axis changes. The rule picks whether dx or dy drives it, times degreesPerUnit.
// None returns the angles unchanged.
Vec3 dragRotation(Vec3 angles, RotationAxis axis, double dx, double dy, const DragRule& rule) {
    auto delta = [&](DragRule::Source source) {
        return (source == DragRule::Source::Horizontal ? dx : dy) * rule.degreesPerUnit;
    };
    switch (axis) {
    case RotationAxis::X:
        angles.x += delta(rule.xFrom);
        break;
    case RotationAxis::Y:
        angles.y += delta(rule.yFrom);
        break;
    case RotationAxis::Z:
        angles.z += delta(rule.zFrom);
        break;
    case RotationAxis::None:
        break;
    }
    return angles;
}

// Each 1200 wheel units adds the whole scale once. Example: delta 120 multiplies by 1.1. A
// non-finite scale restarts from 1, and a non-finite product keeps the old scale; both are clamped
// to [lo, hi].
double wheelScale(double scale, double wheelDelta, double lo, double hi) {
    if (!std::isfinite(scale)) scale = 1.0;
    const double s = scale * (1.0 + wheelDelta / 1200.0);
    if (!std::isfinite(s)) return std::clamp(scale, lo, hi);
    return std::clamp(s, lo, hi);
}

namespace {

/// The camera's axes and the view's half extents at unit distance.
struct ViewFrame {
    Vec3 forward, right, up; ///< right and up as the camera sees them
    double w, h, halfWidth, halfHeight;
};

// The frame gets right = forward × up and then recomputes up, so the three axes are square to each
// other. Zero or negative sizes become 1 so the aspect ratio never divides by zero. halfHeight is
// the view's half height at distance 1.
ViewFrame viewFrame(const Camera& camera, double width, double height) {
    ViewFrame f;
    f.forward = normalized(camera.target - camera.position);
    f.right = normalized(cross(f.forward, camera.up));
    f.up = cross(f.right, f.forward);
    f.h = height > 0 ? height : 1.0;
    f.w = width > 0 ? width : 1.0;
    f.halfHeight = std::tan(radians(camera.fieldOfViewDegrees) / 2.0);
    f.halfWidth = f.halfHeight * (f.w / f.h);
    return f;
}

} // namespace

// Maps the pixel to [−1, 1] with y flipped, since pixel y grows downwards, then scales by the half
// extents. Example: the centre pixel gives nx = ny = 0, a ray straight along forward.
Ray pickRay(const Camera& camera, double width, double height, double px, double py) {
    const ViewFrame f = viewFrame(camera, width, height);
    const double nx = (2.0 * px / f.w - 1.0) * f.halfWidth;
    const double ny = (1.0 - 2.0 * py / f.h) * f.halfHeight;
    return {camera.position, normalized(f.forward + f.right * nx + f.up * ny)};
}

// The half-b form of the quadratic assumes a unit direction, as pickRay gives. Returns the near
// hit, or the far one when the origin is inside, or −1 when the ray misses or the sphere lies
// behind it.
double raySphereHit(const Ray& ray, Vec3 centre, double radius) {
    const Vec3 oc = ray.origin - centre;
    const double b = dot(oc, ray.direction);
    const double c = dot(oc, oc) - radius * radius;
    const double disc = b * b - c;
    if (disc < 0.0) return -1.0;
    const double root = std::sqrt(disc);
    const double t0 = -b - root;
    if (t0 >= 0.0) return t0;
    const double t1 = -b + root;
    return t1 >= 0.0 ? t1 : -1.0;
}

// The inverse of pickRay. Points at or behind the camera plane, or with a NaN depth, come back not
// in front. Example: a point with dot(v, right) = depth·halfWidth gives nx = 1, so x = width.
ViewPoint projectToView(const Camera& camera, double width, double height, Vec3 p) {
    const ViewFrame f = viewFrame(camera, width, height);
    const Vec3 v = p - camera.position;
    const double depth = dot(v, f.forward);
    if (!(depth > 1e-9)) return {0.0, 0.0, false};
    const double nx = dot(v, f.right) / (depth * f.halfWidth);
    const double ny = dot(v, f.up) / (depth * f.halfHeight);
    return {(nx + 1.0) * f.w / 2.0, (1.0 - ny) * f.h / 2.0, true, depth};
}

// The rectangle lies centred in its own z = 0 plane. Its corners go (−x, −y), (x, −y), (x, y),
// (−x, y), which is the order outlineHeight relies on.
ViewQuad projectRectangle(const Camera& camera, double width, double height, const Mat4& toScene, double w, double h) {
    const double x = w / 2.0, y = h / 2.0;
    const Vec3 corners[4] = {{-x, -y, 0}, {x, -y, 0}, {x, y, 0}, {-x, y, 0}};
    ViewQuad q;
    for (int i = 0; i < 4; ++i)
        q[i] = projectToView(camera, width, height, toScene.apply(corners[i]));
    return q;
}

namespace {

bool allInFront(const ViewPoint* points, int count) {
    for (int i = 0; i < count; ++i)
        if (!points[i].inFront) return false;
    return true;
}

/// Separating axes: two convex point sets are apart when, along the normal
/// of some edge of either, one can be pushed off the other by at most
/// `tolerance`.
bool convexSetsOverlap(const ViewPoint* a, int na, const ViewPoint* b, int nb, double tolerance) {
    // Returns true as soon as some edge normal of p separates the sets; (e.y − s.y, s.x − e.x) is
    // perpendicular to edge s→e, and edges of zero length are skipped.
    auto apartAlongEdgesOf = [&](const ViewPoint* p, int n) {
        for (int i = 0; i < n; ++i) {
            const ViewPoint& s = p[i];
            const ViewPoint& e = p[(i + 1) % n];
            const double nx = e.y - s.y, ny = s.x - e.x, len = std::hypot(nx, ny);
            if (len < 1e-9) continue;
            auto range = [&](const ViewPoint* q, int m, double& lo, double& hi) {
                lo = 1e300;
                hi = -1e300;
                for (int k = 0; k < m; ++k) {
                    const double d = (q[k].x * nx + q[k].y * ny) / len;
                    lo = std::min(lo, d);
                    hi = std::max(hi, d);
                }
            };
            double loA, hiA, loB, hiB;
            range(a, na, loA, hiA);
            range(b, nb, loB, hiB);
            // The smaller difference is the overlap along this axis, negative for a gap; an
            // overlap up to `tolerance` still counts as apart.
            if (std::min(hiA - loB, hiB - loA) <= tolerance) return true;
        }
        return false;
    };
    // For a two-point segment, both of its "edges" give the same normal, so its one axis is tested
    // along with the quad's four.
    return !apartAlongEdgesOf(a, na) && !apartAlongEdgesOf(b, nb);
}

} // namespace

bool outlinesOverlap(const ViewQuad& a, const ViewQuad& b, double tolerance) {
    // A quad with any corner behind the camera is never reported as overlapping.
    if (!allInFront(a.data(), 4) || !allInFront(b.data(), 4)) return false;
    return convexSetsOverlap(a.data(), 4, b.data(), 4, tolerance);
}

bool segmentCrossesOutline(const ViewSegment& s, const ViewQuad& q, double tolerance) {
    const ViewPoint ends[2] = {s.a, s.b};
    if (!allInFront(ends, 2) || !allInFront(q.data(), 4)) return false;
    return convexSetsOverlap(ends, 2, q.data(), 4, tolerance);
}

// Every corner must be in front and within [0, width] × [0, height], edges included.
bool outlineInView(const ViewQuad& q, double width, double height) {
    for (const ViewPoint& p : q)
        if (!p.inFront || !(0.0 <= p.x && p.x <= width && 0.0 <= p.y && p.y <= height)) return false;
    return true;
}

namespace {

/// Whether the point lies inside the convex outline deeper than
/// `tolerance` pixels from each of its sides.
bool insideOutline(const ViewPoint& p, const ViewQuad& q, double tolerance) {
    // The outline's corners turn one way round; the point must lie on the
    // inner side of every edge, whichever way that is.
    double turn = 0.0;
    // The summed cross products at each corner give the winding sign, so the test below works for
    // either orientation.
    for (int i = 0; i < 4; ++i) {
        const ViewPoint& a = q[i];
        const ViewPoint& b = q[(i + 1) % 4];
        const ViewPoint& c = q[(i + 2) % 4];
        turn += (b.x - a.x) * (c.y - b.y) - (b.y - a.y) * (c.x - b.x);
    }
    const double sign = turn >= 0.0 ? 1.0 : -1.0;
    for (int i = 0; i < 4; ++i) {
        const ViewPoint& a = q[i];
        const ViewPoint& b = q[(i + 1) % 4];
        const double len = std::hypot(b.x - a.x, b.y - a.y);
        if (len < 1e-9) return false;
        // Signed distance of p from edge a→b, positive on the inner side.
        const double inward = sign * ((b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x)) / len;
        if (inward <= tolerance) return false;
    }
    return true;
}

/// The data faults of one label: the first data point that hides it, or
/// else the first that lies under it without a plate.
void addDataFaults(const LabelLayout& layout, int label, double tolerance, std::vector<LabelFault>& faults) {
    // A missing drawing entry falls back to the default LabelDrawing.
    const ViewQuad& q = layout.labels[label];
    if (!allInFront(q.data(), 4)) return;
    const LabelDrawing drawing =
        label < static_cast<int>(layout.drawing.size()) ? layout.drawing[label] : LabelDrawing{};
    // The bounding box and the label's nearest corner depth give a cheap rejection before the
    // exact inside test.
    double left = q[0].x, right = q[0].x, top = q[0].y, bottom = q[0].y, nearest = q[0].depth;
    for (const ViewPoint& c : q) {
        left = std::min(left, c.x);
        right = std::max(right, c.x);
        top = std::min(top, c.y);
        bottom = std::max(bottom, c.y);
        nearest = std::min(nearest, c.depth);
    }
    int under = -1;
    for (int k = 0; k < static_cast<int>(layout.data.size()); ++k) {
        const ViewPoint& p = layout.data[k];
        if (!p.inFront || p.x < left || p.x > right || p.y < top || p.y > bottom) continue;
        if (!insideOutline(p, q, tolerance)) continue;
        // Hidden is reported for the first nearer point and ends the label's data checks. OverData
        // is then never added for it.
        if (!drawing.onTop && p.depth < nearest) {
            faults.push_back({LabelFault::Kind::Hidden, label, k});
            return;
        }
        if (under < 0) under = k;
    }
    if (under >= 0 && !drawing.plated) faults.push_back({LabelFault::Kind::OverData, label, under});
}

} // namespace

// Faults come per label in order: OutOfView, overlaps with later labels only (each pair once, j >
// i), line crossings, then data faults.
std::vector<LabelFault> labelFaults(const LabelLayout& layout, double tolerance) {
    std::vector<LabelFault> faults;
    const int n = static_cast<int>(layout.labels.size());
    for (int i = 0; i < n; ++i) {
        const ViewQuad& q = layout.labels[i];
        if (!outlineInView(q, layout.width, layout.height)) faults.push_back({LabelFault::Kind::OutOfView, i, -1});
        for (int j = i + 1; j < n; ++j)
            if (outlinesOverlap(q, layout.labels[j], tolerance)) faults.push_back({LabelFault::Kind::Overlap, i, j});
        for (int k = 0; k < static_cast<int>(layout.lines.size()); ++k)
            if (segmentCrossesOutline(layout.lines[k], q, tolerance))
                faults.push_back({LabelFault::Kind::OnLine, i, k});
        addDataFaults(layout, i, tolerance, faults);
    }
    return faults;
}

// Uses the shorter of the left and right sides in pixels, so a label seen at a slant is judged by
// its smaller end; 0 if any corner is behind.
double outlineHeight(const ViewQuad& q) {
    if (!allInFront(q.data(), 4)) return 0.0;
    // Corners in the order of projectRectangle: the left side joins 0 and
    // 3, the right side 1 and 2.
    return std::min(std::hypot(q[3].x - q[0].x, q[3].y - q[0].y), std::hypot(q[2].x - q[1].x, q[2].y - q[1].y));
}

// !(h >= minPixels) also flags NaN heights.
std::vector<LabelFault> labelHeightFaults(const LabelLayout& layout, double minPixels) {
    std::vector<LabelFault> faults;
    for (int i = 0; i < static_cast<int>(layout.digitHeights.size()); ++i)
        if (!(layout.digitHeights[i] >= minPixels)) faults.push_back({LabelFault::Kind::TooSmall, i, -1});
    return faults;
}

} // namespace scene3d
