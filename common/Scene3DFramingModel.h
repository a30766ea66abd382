#pragma once
// Plain geometry of framing a 3-D view and placing its texts: where the
// camera stands to show a set of points, how far its clipping planes reach,
// the turn of a text seen square on, and where a text's box stands beside
// the point it names. No Qt here (tests check it without a GPU);
// common/Scene3DPlacement.h applies it to a viewport's camera and texts.

#include "common/Scene3DModel.h"

#include <vector>

namespace scene3d {

/// A camera that looks at `target` from `distance` away along `fromTarget`
/// (the direction from the target towards the camera), upright.
Camera cameraAt(Vec3 target, Vec3 fromTarget, double distance, double fieldOfViewDegrees);

/// How a view frames its points (see framingDistance).
struct Framing {
    double margin = 1.1; ///< points keep to 1/margin of the way from the view's centre to its edges
    double least = 1.0;  ///< the camera's least distance from the target
    /// The camera stands at least this many times as far from the target
    /// as the farthest point, so that near and far parts of the points keep
    /// like sizes; nearer, down to `nearestPerReach` times, only where the
    /// points would otherwise span less than `span` pixels (the larger side
    /// of their box in the view).
    double leastPerReach = 2.0;
    double nearestPerReach = 1.5;
    double span = 0.0;
};

/// The distance from `target` along `fromTarget` (the direction from the
/// target towards the camera) at which the points show in a view of
/// width × height pixels as `framing` asks: the least at which they all
/// show within the margin, but no less than the least distances.
double framingDistance(const std::vector<Vec3>& points, Vec3 target, Vec3 fromTarget, double fieldOfViewDegrees,
                       double width, double height, const Framing& framing);

/// The matrix whose columns are the three directions (no translation).
Mat4 fromColumns(Vec3 x, Vec3 y, Vec3 z);

/// The camera with clipping planes that hold every one of `points` (scene
/// coordinates): the far plane a little beyond the farthest point's depth,
/// the near one a fixed part of it (so the depth buffer's steps stay fine).
/// A camera whose far plane holds them all keeps its planes.
Camera withDepthRange(Camera camera, const std::vector<Vec3>& points);

/// A text's box on screen: its centre and size [pixels].
struct ViewRect {
    double x = 0.0, y = 0.0, width = 0.0, height = 0.0;
};

/// The upright box round a text's outline on screen.
ViewRect outlineBox(const ViewQuad& q);

/// A box of width × height standing off the point (px, py) in the direction
/// (dx, dy) (or zero: centred on the point), `gap` pixels from it: beside the
/// point (a direction along x or y) its nearest edge that far off, on a
/// diagonal its nearest corner that far off along both.
ViewRect besidePoint(double px, double py, double dx, double dy, double width, double height, double gap);

/// Whether the box keeps `margin` pixels inside a view of width × height.
bool rectInView(const ViewRect& r, double width, double height, double margin);
/// Whether two boxes come nearer than `gap` pixels.
bool rectsMeet(const ViewRect& a, const ViewRect& b, double gap);
/// Whether the segment passes within `gap` pixels of the box.
bool segmentMeetsRect(const ViewSegment& s, const ViewRect& r, double gap);

} // namespace scene3d
