#pragma once
// Plain geometry of the 3-D scenes: vectors, 4 × 4 transforms, the rotation
// order of scene objects, the view controls (drag rotation, wheel zoom) and
// the pick ray of a camera. No Qt here, so that tests check the scene's state
// without a GPU; common/Scene3D.h puts these numbers into Qt 3D.
//
// Scene coordinates: x grows to the right, y grows DOWNWARDS and z grows away
// from the viewer (into the screen), as the screens place their objects. This
// is a rotation of 180° about x away from a y-up, z-towards-viewer system, so
// nothing is ever mirrored: a text that reads left to right in the scene reads
// left to right on screen.
//
// Angles are in degrees. A rotation by a positive angle about an axis turns
// by the right-hand rule in scene coordinates.

#include <array>
#include <vector>

namespace scene3d {

struct Vec3 {
    double x = 0.0, y = 0.0, z = 0.0;
};

inline Vec3 operator+(Vec3 a, Vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
inline Vec3 operator-(Vec3 a, Vec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
inline Vec3 operator*(Vec3 a, double s) { return {a.x * s, a.y * s, a.z * s}; }
double dot(Vec3 a, Vec3 b);
Vec3 cross(Vec3 a, Vec3 b);
double length(Vec3 a);
/// a / |a|; the zero vector stays zero.
Vec3 normalized(Vec3 a);

/// A 4 × 4 affine transform, column-major (m[col * 4 + row]) as OpenGL and
/// QMatrix4x4's data() store it.
struct Mat4 {
    std::array<double, 16> m{};

    static Mat4 identity();
    static Mat4 translation(Vec3 t);
    static Mat4 scaling(Vec3 s);
    static Mat4 rotationX(double degrees);
    static Mat4 rotationY(double degrees);
    static Mat4 rotationZ(double degrees);

    double at(int row, int col) const { return m[col * 4 + row]; }
    Vec3 apply(Vec3 p) const;       ///< point (w = 1)
    Vec3 applyVector(Vec3 v) const; ///< direction (w = 0)
};
Mat4 operator*(const Mat4& a, const Mat4& b);

/// The rotation of an object with the rotation angles (ax, ay, az) about its
/// own x, y and z axes: R = Ry(ay) · Rx(ax) · Rz(az). Applied to a point, the
/// turn about z comes first, then about x, then about y, so the angle about y
/// always turns about the parent's vertical axis: a scene turned about y
/// stays upright whatever its other angles.
Mat4 eulerRotation(Vec3 anglesDegrees);

/// Local transform of an object placed at `position` (its centre, in the
/// parent's coordinates) and turned by `angles` about `pivot` (in its own
/// coordinates) and scaled by `scale` about the same pivot:
/// T(position) · T(pivot) · R · S · T(−pivot).
Mat4 objectTransform(Vec3 position, Vec3 angles, Vec3 scale = {1, 1, 1}, Vec3 pivot = {});

/// The transform that fits the part [dataMin, dataMax] of a mesh's data
/// coordinates into a box of `size` centred on the origin. An axis on which
/// dataMin and dataMax (nearly) coincide is not stretched: the value there
/// lands on the box's centre plane.
Mat4 boxFit(Vec3 dataMin, Vec3 dataMax, Vec3 size);

/// The 180° turn about x from scene coordinates to a y-up, z-towards-viewer
/// system (its own inverse).
Mat4 sceneToYUp();

/// The axis that a drag turns.
enum class RotationAxis { None, X, Y, Z };

/// Which pointer movement turns which axis, and by how much per pointer unit.
struct DragRule {
    enum class Source { Horizontal, Vertical };
    Source xFrom = Source::Horizontal;
    Source yFrom = Source::Vertical;
    Source zFrom = Source::Horizontal;
    double degreesPerUnit = 1.0;
};

/// The rotation pads of the box and hydrogen screens: the angle about x grows
/// with horizontal movement, about y with vertical movement, about z with
/// horizontal movement, 0.3° per unit.
constexpr DragRule kRotationPadRule{DragRule::Source::Horizontal, DragRule::Source::Vertical,
                                    DragRule::Source::Horizontal, 0.3};
/// Dragging on the random walk's viewport: x follows vertical movement, y and
/// z horizontal movement, 1° per unit.
constexpr DragRule kViewportDragRule{DragRule::Source::Vertical, DragRule::Source::Horizontal,
                                     DragRule::Source::Horizontal, 1.0};

/// The angles after a pointer movement (dx, dy) with `axis` selected.
Vec3 dragRotation(Vec3 angles, RotationAxis axis, double dx, double dy, const DragRule& rule);

/// Wheel zoom: scale · (1 + delta / 1200), kept within [lo, hi]. A
/// non-finite scale restarts from 1.
double wheelScale(double scale, double wheelDelta, double lo, double hi);

/// A perspective camera in scene coordinates.
struct Camera {
    Vec3 position{0, 0, -20};
    Vec3 target{0, 0, 0};
    Vec3 up{0, -1, 0};                ///< scene y grows downwards, so "up" is −y
    double fieldOfViewDegrees = 45.0; ///< vertical
    /// The clipping planes' distances in front of the camera: nothing
    /// nearer or farther shows.
    double nearPlane = 0.1, farPlane = 1000.0;
};

struct Ray {
    Vec3 origin;
    Vec3 direction; ///< unit length
};

/// The ray through the pixel (px, py) of a viewport of width × height pixels
/// (origin top left).
Ray pickRay(const Camera& camera, double width, double height, double px, double py);

/// Distance along the ray to the first hit of the sphere, or a negative
/// value when the ray misses it.
double raySphereHit(const Ray& ray, Vec3 centre, double radius);

/// A point of a view in pixels (origin top left). A point on or behind the
/// camera's plane shows nowhere: `inFront` is false and x, y mean nothing.
struct ViewPoint {
    double x = 0.0, y = 0.0;
    bool inFront = true;
    /// Distance in front of the camera, along its view direction.
    double depth = 0.0;
};

/// Where the scene point p shows in a view of width × height pixels: the
/// inverse of pickRay.
ViewPoint projectToView(const Camera& camera, double width, double height, Vec3 p);

/// A convex outline in view pixels: the four corners, in order, of a flat
/// rectangle seen in perspective.
using ViewQuad = std::array<ViewPoint, 4>;

struct ViewSegment {
    ViewPoint a, b;
};

/// The outline of a w × h rectangle centred on the origin of the frame
/// `toScene` (in its xy plane), as a view of width × height pixels shows it.
ViewQuad projectRectangle(const Camera& camera, double width, double height, const Mat4& toScene, double w, double h);

/// How a label is drawn: over everything else in the scene (on top), and
/// on a plate of its own that dims what lies behind it.
struct LabelDrawing {
    bool onTop = false;
    bool plated = false;
};

/// Where the texts of a scene and the lines that texts must keep off (axes,
/// edges of grids) show in its view, with what a reader sees of each text:
/// how tall its digits stand and how it is drawn; and, when asked for, the
/// data that texts stand over (the points of clouds).
struct LabelLayout {
    double width = 0.0, height = 0.0;
    std::vector<ViewQuad> labels;
    std::vector<ViewSegment> lines;
    /// Per label: the height of a digit on screen [pixels], the smaller at
    /// the text's two ends (a text seen at a slant is lower at its far end).
    std::vector<double> digitHeights;
    /// Per label.
    std::vector<LabelDrawing> drawing;
    std::vector<ViewPoint> data;
};

/// A label that collides: with another label, with a line (index `other`
/// in the layout's lists), or with the view's edge (other = −1); or that a
/// reader cannot read: a data point nearer than it covers it (Hidden), data
/// lies under it without a plate (OverData; `other` the data point), or its
/// digits stand too low (TooSmall).
struct LabelFault {
    enum class Kind { Overlap, OnLine, OutOfView, Hidden, OverData, TooSmall };
    Kind kind = Kind::Overlap;
    int label = 0;
    int other = -1;
};

/// Whether two convex outlines overlap deeper than `tolerance` pixels in
/// every direction (touching edges and slivers of that width do not count).
bool outlinesOverlap(const ViewQuad& a, const ViewQuad& b, double tolerance);
/// Whether the segment passes through the outline deeper than `tolerance`
/// pixels.
bool segmentCrossesOutline(const ViewSegment& s, const ViewQuad& q, double tolerance);
/// Whether the whole outline lies in front of the camera and within the
/// view of width × height pixels.
bool outlineInView(const ViewQuad& q, double width, double height);
/// Every collision of the layout: each overlapping pair of labels once,
/// each label a line crosses, each label out of the view; and, over the
/// layout's data, each label that a nearer data point hides (unless it is
/// drawn on top) and each label without a plate with data under it (one
/// fault per label, naming the first point).
std::vector<LabelFault> labelFaults(const LabelLayout& layout, double tolerance);
/// The height on screen of the outline's upright sides [pixels]: the
/// shorter of its left and right side; 0 when it is not all in front.
double outlineHeight(const ViewQuad& q);
/// Each label whose digits stand lower than `minPixels`.
std::vector<LabelFault> labelHeightFaults(const LabelLayout& layout, double minPixels);

} // namespace scene3d
