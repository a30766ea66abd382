// The plain geometry of framing a 3-D view and placing its texts.
#include "common/Scene3DFramingModel.h"

#include <cmath>
#include <gtest/gtest.h>
#include <utility>

using namespace scene3d;

// A camera looking along +z at the origin with a 90° field of view: at
// distance d a point (x, y, z) shows x/(d + z) of the way from the view's
// centre to its edge (tan 45° = 1), by hand.

TEST(Framing, TheCameraStandsWhereThePointsFitWithinTheMargin) {
    using scene3d::Vec3;
    Framing f;
    f.margin = 1.1;
    f.least = 1.0;
    f.leastPerReach = 0.0;
    f.nearestPerReach = 0.0;
    const struct {
        std::vector<Vec3> points;
        double distance;
    } cases[] = {
        {{{5, 0, 0}}, 5.5},  // 5·1.1
        {{{2, 0, -3}}, 5.2}, // nearer the camera: 2·1.1 + 3
        {{{0, 4, 2}}, 2.4},  // farther: 4·1.1 − 2
        {{{0, 0, 3}}, 1.0},  // on the line of sight: the least distance
        {{{5, 0, 0}, {0, -6, 0}}, 6.6},
        {{}, 1.0},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(framingDistance(c.points, {0, 0, 0}, {0, 0, -1}, 90, 100, 100, f), c.distance, 1e-12)
            << c.points.size();
    // A view twice as wide as high takes twice as much sideways.
    EXPECT_NEAR(framingDistance({{5, 0, 0}}, {0, 0, 0}, {0, 0, -1}, 90, 200, 100, f), 2.75, 1e-12);
}

TEST(Framing, TheCameraComesNearerThanTwiceTheReachOnlyForTheSpan) {
    // The origin and (1, 0, 0): reach 1, so the camera stands 2 away unless
    // the points then span too little; the span at distance d is 50/d
    // pixels in a 100-pixel view; never nearer than 1.5.
    Framing f;
    f.margin = 1.1;
    f.least = 0.1;
    const std::vector<scene3d::Vec3> points{{0, 0, 0}, {1, 0, 0}};
    const struct { double span, distance; } cases[] = {{10, 2.0}, {25, 2.0}, {30, 5.0 / 3.0}, {40, 1.5}};
    for (const auto& c : cases) {
        f.span = c.span;
        EXPECT_NEAR(framingDistance(points, {0, 0, 0}, {0, 0, -1}, 90, 100, 100, f), c.distance, 1e-9) << c.span;
    }
}

TEST(Framing, TheCameraLooksAtItsTargetFromItsDistance) {
    using scene3d::Vec3;
    // The walk's camera: from 6 above and 30 in front of the origin.
    const scene3d::Camera camera = cameraAt({9, 6, 0}, {0, -6, -30}, 30, 45);
    EXPECT_NEAR(scene3d::length(camera.position - Vec3{9, 6, 0}), 30, 1e-12);
    // Along (0, −6, −30)/√936 from the target.
    const double r = std::sqrt(936.0);
    EXPECT_NEAR(scene3d::length(camera.position - Vec3{9, 6 - 6 * 30 / r, -30 * 30 / r}), 0, 1e-12);
}

// A text's box beside its point: its nearest edge `gap` pixels off the
// point in the direction asked, whatever its size (by hand: a 20 × 10 box
// 4 pixels right of (100, 50) has its centre at 100 + 10 + 4).
TEST(TextPlaces, ABoxStandsItsGapOffThePointItNames) {
    const struct {
        double dx, dy, x, y;
    } cases[] = {{1, 0, 114, 50}, {-1, 0, 86, 50}, {0, 1, 100, 59}, {0, -1, 100, 41}, {0, 0, 100, 50}};
    for (const auto& c : cases) {
        const ViewRect r = besidePoint(100, 50, c.dx, c.dy, 20, 10, 4);
        EXPECT_NEAR(r.x, c.x, 1e-12) << c.dx << " " << c.dy;
        EXPECT_NEAR(r.y, c.y, 1e-12) << c.dx << " " << c.dy;
    }
    // Diagonally: the corner nearest the point stands 4 pixels off it
    // along x and along y, however long the direction; off the diagonal,
    // the nearer edge 4 pixels off and the box slid along it.
    for (double k : {std::sqrt(0.5), 1.0, 3.0}) {
        const ViewRect d = besidePoint(0, 0, k, k, 20, 10, 4);
        EXPECT_NEAR(d.x, 14, 1e-12) << k;
        EXPECT_NEAR(d.y, 9, 1e-12) << k;
    }
    const ViewRect slid = besidePoint(0, 0, 1, -0.5, 20, 10, 4);
    EXPECT_NEAR(slid.x, 14, 1e-12);
    EXPECT_NEAR(slid.y, -4.5, 1e-12);
    EXPECT_TRUE(rectInView({10, 10, 10, 10}, 20, 20, 0));
    EXPECT_FALSE(rectInView({10, 10, 10, 10}, 20, 20, 6));
    EXPECT_TRUE(rectsMeet({0, 0, 10, 10}, {13, 0, 10, 10}, 4));
    EXPECT_FALSE(rectsMeet({0, 0, 10, 10}, {15, 0, 10, 10}, 4));
    // A line passing 3 pixels above a box meets it with a gap of 4, not of 2.
    const ViewSegment above{ViewPoint{-50, -8}, ViewPoint{50, -8}};
    EXPECT_TRUE(segmentMeetsRect(above, {0, 0, 10, 10}, 4));
    EXPECT_FALSE(segmentMeetsRect(above, {0, 0, 10, 10}, 2));
    EXPECT_FALSE(segmentMeetsRect({ViewPoint{20, -50}, ViewPoint{20, 50}}, {0, 0, 10, 10}, 4));
}

// The clipping planes hold every point given: a camera 10 in front of the
// origin looking along +z sees a point at z = 2000 at depth 2010, so its far
// plane goes to 2010 · 1.05 and its near one to a 5000th of that.
TEST(TextPlaces, TheDepthRangeHoldsEveryPoint) {
    const Camera camera = cameraAt({0, 0, 0}, {0, 0, -1}, 10, 45);
    const Camera held = withDepthRange(camera, {{0, 0, 0}, {3, 4, 2000}, {0, 0, -5}});
    EXPECT_NEAR(held.farPlane, 2010 * 1.05, 1e-9);
    EXPECT_NEAR(held.nearPlane, 2010 * 1.05 / 5000, 1e-12);
    // A small scene keeps the planes the camera had.
    const Camera small = withDepthRange(camera, {{1, 1, 1}});
    EXPECT_EQ(small.farPlane, camera.farPlane);
    EXPECT_EQ(small.nearPlane, camera.nearPlane);
}
