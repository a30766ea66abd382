// Plain scene geometry: rotation order, pivots, fitting data into a box, the
// view controls and the pick ray, checked against hand-worked values.
#include "common/Scene3DModel.h"

#include <cmath>
#include <gtest/gtest.h>
#include <numbers>

using namespace scene3d;

namespace {
void expectNear(Vec3 a, Vec3 b, double tol = 1e-12) {
    EXPECT_NEAR(a.x, b.x, tol);
    EXPECT_NEAR(a.y, b.y, tol);
    EXPECT_NEAR(a.z, b.z, tol);
}
} // namespace

TEST(Scene3DModelTest, SingleTurnsFollowTheRightHandRule) {
    // Scene axes: x right, y down, z into the screen.
    expectNear(Mat4::rotationX(90).apply({0, 1, 0}), {0, 0, 1});
    expectNear(Mat4::rotationY(90).apply({0, 0, 1}), {1, 0, 0});
    expectNear(Mat4::rotationZ(90).apply({1, 0, 0}), {0, 1, 0});
}

TEST(Scene3DModelTest, EulerOrderIsZThenXThenY) {
    // (1,0,0): z by 90° gives (0,1,0); x by 90° gives (0,0,1); y by 90°
    // gives (1,0,0). Any other order ends elsewhere.
    expectNear(eulerRotation({90, 90, 90}).apply({1, 0, 0}), {1, 0, 0});
    // (0,0,1) under x = 90° alone goes to (0,−1,0); y then leaves it there,
    // so the vertical angle never tips the y axis.
    expectNear(eulerRotation({90, 37, 0}).apply({0, 0, 1}), {0, -1, 0});
}

TEST(Scene3DModelTest, PivotStaysInPlace) {
    const Vec3 pivot{9, 8, 0};
    const Mat4 m = objectTransform({0, 0, 0}, {30, 45, 10}, {2, 2, 2}, pivot);
    expectNear(m.apply(pivot), pivot);
    // 90° about y around (9, 8, 0): (9, 8, 9) goes to (18, 8, 0).
    expectNear(objectTransform({}, {0, 90, 0}, {1, 1, 1}, pivot).apply({9, 8, 9}), {18, 8, 0});
    // The position moves everything.
    expectNear(objectTransform({1, 2, 3}, {}, {1, 1, 1}, pivot).apply({0, 0, 0}), {1, 2, 3});
}

TEST(Scene3DModelTest, BoxFitMapsDataOntoTheBoxAndGuardsFlatAxes) {
    const Mat4 fit = boxFit({0, -30, 0}, {1, 30, 1}, {18, 9, 18});
    expectNear(fit.apply({0, -30, 0}), {-9, -4.5, -9});
    expectNear(fit.apply({1, 30, 1}), {9, 4.5, 9});
    expectNear(fit.apply({0.5, 0, 0.5}), {0, 0, 0});
    // A flat surface (all heights 0): no division by zero, the plane lands
    // on the box's centre plane.
    const Mat4 flat = boxFit({0, 0, 0}, {1, 0, 1}, {18, 9, 18});
    for (double v : flat.m)
        EXPECT_TRUE(std::isfinite(v));
    expectNear(flat.apply({0.25, 0, 0.75}), {-4.5, 0, 4.5});
}

TEST(Scene3DModelTest, DragRulesTurnTheSelectedAxis) {
    struct Case {
        RotationAxis axis;
        DragRule rule;
        Vec3 expected;
    };
    // A drag of 100 units right and 20 units down from (0, 8, 0).
    const Case cases[] = {
        {RotationAxis::X, kRotationPadRule, {30, 8, 0}},   {RotationAxis::Y, kRotationPadRule, {0, 14, 0}},
        {RotationAxis::Z, kRotationPadRule, {0, 8, 30}},   {RotationAxis::None, kRotationPadRule, {0, 8, 0}},
        {RotationAxis::X, kViewportDragRule, {20, 8, 0}},  {RotationAxis::Y, kViewportDragRule, {0, 108, 0}},
        {RotationAxis::Z, kViewportDragRule, {0, 8, 100}},
    };
    for (const Case& c : cases)
        expectNear(dragRotation({0, 8, 0}, c.axis, 100, 20, c.rule), c.expected, 1e-9);
}

TEST(Scene3DModelTest, WheelScaleStaysInItsLimits) {
    EXPECT_DOUBLE_EQ(wheelScale(1.0, 120, 0.0001, 10), 1.1);
    EXPECT_DOUBLE_EQ(wheelScale(1.0, -120, 0.0001, 10), 0.9);
    EXPECT_DOUBLE_EQ(wheelScale(9.5, 1200, 0.0001, 10), 10.0);
    EXPECT_DOUBLE_EQ(wheelScale(0.0001, -2400, 0.0001, 10), 0.0001);
    EXPECT_DOUBLE_EQ(wheelScale(std::nan(""), 120, 0.0001, 10), 1.1);
}

TEST(Scene3DModelTest, PickRayGoesThroughThePixel) {
    Camera cam; // at (0, 0, −20) looking at the origin, 45° vertically
    const Ray centre = pickRay(cam, 400, 300, 200, 150);
    expectNear(centre.direction, {0, 0, 1}, 1e-12);
    EXPECT_NEAR(raySphereHit(centre, {0, 0, 0}, 4), 16.0, 1e-12);
    // The top edge of the picture is 22.5° above the axis; scene "up" is −y.
    const Ray top = pickRay(cam, 400, 300, 200, 0);
    EXPECT_NEAR(std::atan2(-top.direction.y, top.direction.z) * 180 / std::numbers::pi, 22.5, 1e-9);
    // The right edge is to the right (+x).
    EXPECT_GT(pickRay(cam, 400, 300, 400, 150).direction.x, 0.0);
    EXPECT_LT(raySphereHit(top, {0, 0, 0}, 4), 0.0);
}

TEST(Scene3DModelTest, ProjectionIsTheInverseOfThePickRay) {
    Camera cam;
    cam.position = {3, -4, -25};
    cam.target = {1, 2, 0};
    for (const auto& [px, py] : {std::pair{0.0, 0.0}, {400.0, 300.0}, {123.0, 45.0}, {399.0, 1.0}}) {
        const Ray r = pickRay(cam, 400, 300, px, py);
        const ViewPoint v = projectToView(cam, 400, 300, r.origin + r.direction * 17.0);
        EXPECT_TRUE(v.inFront);
        EXPECT_NEAR(v.x, px, 1e-9);
        EXPECT_NEAR(v.y, py, 1e-9);
    }
    EXPECT_FALSE(projectToView(cam, 400, 300, cam.position - Vec3{0, 0, 1}).inFront);
}

TEST(Scene3DModelTest, AFacingRectangleProjectsToItsScaledOutline) {
    // Camera 20 units in front of the origin, 45° high, 400 × 300 pixels:
    // the view is 2·20·tan 22.5° = 16.569 units high, 18.106 px per unit.
    const Camera cam;
    const double perUnit = 300 / (40 * std::tan(std::numbers::pi / 8));
    const ViewQuad q = projectRectangle(cam, 400, 300, Mat4::translation({1, 0, 0}), 4, 2);
    // Corners in order from the top left (scene y grows downwards).
    EXPECT_NEAR(q[0].x, 200 - perUnit, 1e-9);
    EXPECT_NEAR(q[0].y, 150 - perUnit, 1e-9);
    EXPECT_NEAR(q[2].x, 200 + 3 * perUnit, 1e-9);
    EXPECT_NEAR(q[2].y, 150 + perUnit, 1e-9);
    EXPECT_TRUE(outlineInView(q, 400, 300));
    EXPECT_FALSE(outlineInView(q, 250, 300));
}

TEST(Scene3DModelTest, OutlinesAndSegmentsCollideOnlyDeeperThanTheTolerance) {
    auto box = [](double l, double t, double r, double b) {
        return ViewQuad{ViewPoint{l, t}, ViewPoint{r, t}, ViewPoint{r, b}, ViewPoint{l, b}};
    };
    const ViewQuad a = box(0, 0, 10, 10);
    struct Case {
        ViewQuad other;
        bool overlaps;
    } cases[] = {
        {box(5, 5, 15, 15), true},    // 5 px deep both ways
        {box(9.5, 0, 20, 10), false}, // a sliver of 0.5 px
        {box(10, 0, 20, 10), false},  // edge to edge
        {box(2, 2, 3, 3), true},      // inside
        // A diamond whose corner points into the square's corner gap.
        {ViewQuad{ViewPoint{16, 10}, ViewPoint{22, 16}, ViewPoint{16, 22}, ViewPoint{10, 16}}, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(outlinesOverlap(a, c.other, 1.0), c.overlaps);
        EXPECT_EQ(outlinesOverlap(c.other, a, 1.0), c.overlaps);
    }
    EXPECT_TRUE(segmentCrossesOutline({{5, -5}, {5, 15}}, a, 1.0));        // straight through
    EXPECT_TRUE(segmentCrossesOutline({{-5, 5}, {5, 5}}, a, 1.0));         // ends inside
    EXPECT_FALSE(segmentCrossesOutline({{10.5, -5}, {10.5, 15}}, a, 1.0)); // beside it
    // Across the corner along x + y = 1 the line cuts 1/√2 = 0.71 px deep,
    // along x + y = 3 it cuts 3/√2 = 2.1 px deep.
    EXPECT_FALSE(segmentCrossesOutline({{-5, 6}, {6, -5}}, a, 1.0));
    EXPECT_TRUE(segmentCrossesOutline({{-5, 8}, {8, -5}}, a, 1.0));
    // Nothing behind the camera shows, so nothing there collides.
    ViewQuad hidden = a;
    hidden[2].inFront = false;
    EXPECT_FALSE(outlinesOverlap(a, hidden, 1.0));
    EXPECT_FALSE(outlineInView(hidden, 100, 100));
}

TEST(Scene3DModelTest, LabelFaultsNameEachCollisionOnce) {
    auto box = [](double l, double t, double r, double b) {
        return ViewQuad{ViewPoint{l, t}, ViewPoint{r, t}, ViewPoint{r, b}, ViewPoint{l, b}};
    };
    LabelLayout layout;
    layout.width = 100;
    layout.height = 100;
    layout.labels = {box(10, 10, 30, 20), box(25, 15, 45, 25), box(60, 60, 80, 70), box(90, 90, 110, 95)};
    layout.lines = {{{70, 0}, {70, 100}}, {{0, 50}, {100, 50}}};
    const std::vector<LabelFault> faults = labelFaults(layout, 1.0);
    ASSERT_EQ(faults.size(), 3u);
    EXPECT_EQ(faults[0].kind, LabelFault::Kind::Overlap);
    EXPECT_EQ(faults[0].label, 0);
    EXPECT_EQ(faults[0].other, 1);
    EXPECT_EQ(faults[1].kind, LabelFault::Kind::OnLine);
    EXPECT_EQ(faults[1].label, 2);
    EXPECT_EQ(faults[1].other, 0);
    EXPECT_EQ(faults[2].kind, LabelFault::Kind::OutOfView);
    EXPECT_EQ(faults[2].label, 3);
}

TEST(Scene3DModelTest, DataUnderALabelIsAFaultUnlessTheLabelIsOnTopAndPlated) {
    // One label from (10, 10) to (30, 20) at depth 20, and data points
    // inside it (nearer and farther), at its edge and outside it.
    const auto at = [](double x, double y, double depth) { return ViewPoint{x, y, true, depth}; };
    LabelLayout layout;
    layout.width = layout.height = 100;
    layout.labels = {ViewQuad{at(10, 10, 20), at(30, 10, 20), at(30, 20, 20), at(10, 20, 20)}};
    auto kinds = [&](LabelDrawing drawing, std::vector<ViewPoint> data) {
        layout.drawing = {drawing};
        layout.data = std::move(data);
        std::vector<std::pair<LabelFault::Kind, int>> out;
        for (const LabelFault& f : labelFaults(layout, 1.0))
            out.emplace_back(f.kind, f.other);
        return out;
    };
    using Kind = LabelFault::Kind;
    using Faults = std::vector<std::pair<Kind, int>>;
    const ViewPoint nearer = at(20, 15, 10), farther = at(20, 15, 30), onEdge = at(10.5, 15, 10),
                    outside = at(50, 15, 10);
    // Nothing under it: no fault, however it is drawn.
    EXPECT_EQ(kinds({}, {onEdge, outside}), Faults{});
    // A nearer point hides a label drawn among the data; a farther one
    // shows through a label without a plate.
    EXPECT_EQ(kinds({}, {outside, nearer}), (Faults{{Kind::Hidden, 1}}));
    EXPECT_EQ(kinds({}, {farther}), (Faults{{Kind::OverData, 0}}));
    // Drawn on top, nothing hides it; without a plate the points still
    // show through its letters.
    EXPECT_EQ(kinds({true, false}, {nearer, farther}), (Faults{{Kind::OverData, 0}}));
    EXPECT_EQ(kinds({true, true}, {nearer, farther}), Faults{});
    // A plate does not lift a label out of the data.
    EXPECT_EQ(kinds({false, true}, {farther, nearer}), (Faults{{Kind::Hidden, 1}}));
}

TEST(Scene3DModelTest, HeightsOnScreenAreTheShorterUprightSide) {
    // A text seen at a slant: its left side 12 pixels high, its right
    // side 8.
    const ViewQuad slanted{ViewPoint{0, 0}, ViewPoint{30, 2}, ViewPoint{30, 10}, ViewPoint{0, 12}};
    EXPECT_DOUBLE_EQ(outlineHeight(slanted), 8.0);
    ViewQuad behind = slanted;
    behind[1].inFront = false;
    EXPECT_EQ(outlineHeight(behind), 0.0);
    // A facing rectangle of 2 × 1 units 20 units away in a view 300 pixels
    // high: 1 / (2·20·tan 22.5°) of 300 pixels = 18.11 pixels.
    Camera camera;
    const double expected = 300.0 / (2 * 20 * std::tan(std::numbers::pi / 8));
    EXPECT_NEAR(outlineHeight(projectRectangle(camera, 400, 300, Mat4::identity(), 2, 1)), expected, 1e-9);

    LabelLayout layout;
    layout.digitHeights = {9.0, 8.99, 12.0, 0.0};
    const std::vector<LabelFault> low = labelHeightFaults(layout, 9.0);
    ASSERT_EQ(low.size(), 2u);
    EXPECT_EQ(low[0].kind, LabelFault::Kind::TooSmall);
    EXPECT_EQ(low[0].label, 1);
    EXPECT_EQ(low[1].label, 3);
}
