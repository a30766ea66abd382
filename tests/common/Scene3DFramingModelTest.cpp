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

TEST(Framing, TextsFaceTheCameraAtTheirDepth) {
    using scene3d::Vec3;
    // The walk's camera: from 6 above and 30 in front of the origin.
    const scene3d::Camera camera = cameraAt({9, 6, 0}, {0, -6, -30}, 30, 45);
    EXPECT_NEAR(scene3d::length(camera.position - Vec3{9, 6, 0}), 30, 1e-12);
    // Its axes, by hand: forward (0, 1, 5)/√26, right (1, 0, 0), and up on
    // screen (0, −5, 1)/√26 (scene y grows downwards), so a text's y axis
    // runs along (0, 5, −1)/√26.
    const double r = std::sqrt(26.0);
    const Vec3 right{1, 0, 0}, down{0, 5 / r, -1 / r}, forward{0, 1 / r, 5 / r};
    for (Vec3 parent : {Vec3{0, 15, 0}, Vec3{20, -35, 10}, Vec3{-70, 160, 95}}) {
        const scene3d::Mat4 m = scene3d::eulerRotation(parent) * scene3d::eulerRotation(facingAngles(parent, camera));
        for (auto [axis, expected] : {std::pair{Vec3{1, 0, 0}, right}, {Vec3{0, 1, 0}, down}, {Vec3{0, 0, 1}, forward}})
            EXPECT_NEAR(scene3d::length(m.applyVector(axis) - expected), 0, 1e-12) << parent.x << " " << parent.y;
    }
    // The angles give back the rotation they were read from, also a quarter
    // turn about x, where y and z turn alike.
    for (Vec3 a : {Vec3{0, 15, 0}, Vec3{30, -40, 25}, Vec3{-80, 170, -120}, Vec3{90, 30, 20}, Vec3{-90, -10, 5}}) {
        const scene3d::Mat4 m = scene3d::eulerRotation(a), back = scene3d::eulerRotation(rotationAngles(m));
        for (int i = 0; i < 16; ++i)
            EXPECT_NEAR(back.m[i], m.m[i], 1e-9) << a.x << " " << a.y << " " << a.z;
    }
    // A point of a given depth at a given pixel shows at that pixel.
    const Vec3 p = pointAtDepth(camera, 400, 300, 123, 77, 2.5);
    const scene3d::ViewPoint v = scene3d::projectToView(camera, 400, 300, p);
    EXPECT_NEAR(v.x, 123, 1e-9);
    EXPECT_NEAR(v.y, 77, 1e-9);
    EXPECT_NEAR(scene3d::dot(p - camera.position, forward), 2.5, 1e-12);
    // A layout's transform undone.
    const scene3d::Mat4 layout = scene3d::objectTransform({1, 2, 3}, {10, 20, 30}, {2, 2, 2}, {9, 6, 0});
    const Vec3 q = undo(layout, layout.apply({4, -1, 7}));
    EXPECT_NEAR(scene3d::length(q - Vec3{4, -1, 7}), 0, 1e-12);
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
    // Diagonally: the corner nearest the point stands (10·r + 5·r + 4)
    // along the diagonal from it, r = √½.
    const double r = std::sqrt(0.5);
    const ViewRect d = besidePoint(0, 0, r, r, 20, 10, 4);
    EXPECT_NEAR(d.x, r * (15 * r + 4), 1e-12);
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
