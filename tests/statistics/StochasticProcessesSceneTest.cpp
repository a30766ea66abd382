// The random-walk screen's 3-D view driven as a user does: the walk's scene,
// drags that turn it about the chosen axis, the wheel that zooms it, and a
// step box joining each two walk points.
#include "statistics/uQMStochasticProcesses.h"
#include "statistics/uQMStochasticProcessesPrivate.h"
#include "support/StochasticProcessesFixture.h"

#include <QApplication>
#include <QTest>
#include <QWheelEvent>
#include <cmath>

TEST_F(StochasticProcessesTest, ThreeDimensionalWalkScene) {
    clickTab(2);
    clickRadio(frame->RadioButton21);
    EXPECT_EQ(t("Edit101"), "40"); // NiceScale(2·√300 = 34.64)
    EXPECT_EQ(frame->Text3D5->text(), "-40");
    EXPECT_FALSE(frame->Edit111->isVisible());
    EXPECT_EQ(frame->stepBoxCount(), 100);
    EXPECT_EQ(frame->WalkPoints->pointCount(), 100);
    // "YZ" projection: every point has the origin's x.
    for (int i = 0; i < frame->WalkPoints->pointCount(); ++i)
        ASSERT_FLOAT_EQ(frame->WalkPoints->point(i).x, 9.0f);

    // μ = σ = 0: no boxes, the zoom is kept.
    clickRadio(frame->RadioButton30);
    const double zoom = frame->Layout3D1->scale().x;
    typeAndLeave(frame->Edit96, "0", frame->Button2);
    EXPECT_EQ(frame->stepBoxCount(), 0);
    EXPECT_EQ(frame->Layout3D1->scale().x, zoom);
    EXPECT_TRUE(t("Edit111").contains("NAN")); // R = 0: the polar angle is not a number

    // Normal x/y/z with σ = 0.1 and N = 2: the scale rounds to 0; the scatter
    // stays finite.
    clickRadio(frame->RadioButton31);
    for (QLineEdit* e : {frame->Edit99, frame->Edit182, frame->Edit183})
        typeAndLeave(e, "0.1", frame->Button2);
    typeAndLeave(frame->Edit95, "2", frame->Button2);
    EXPECT_EQ(t("Edit101"), "0");
    EXPECT_EQ(frame->Text3D5->text(), "-0");
    frame->CheckBox14->click();
    QApplication::processEvents();
    EXPECT_FALSE(frame->Sphere2->isVisible());
    EXPECT_EQ(frame->ScatterPoints->pointCount(), 1000);
    for (int i = 0; i < frame->ScatterPoints->pointCount(); ++i) {
        const scene3d::Vec3 p = frame->ScatterPoints->point(i);
        ASSERT_TRUE(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z));
    }
    EXPECT_EQ(frame->stepBoxCount(), 0);
    frame->CheckBox14->click();
    QApplication::processEvents();
    EXPECT_TRUE(frame->Sphere2->isVisible());
    EXPECT_EQ(frame->ScatterPoints->pointCount(), 0);
}

TEST_F(StochasticProcessesTest, DragTurnsAboutTheChosenAxisAndTheWheelZooms) {
    clickTab(2);
    QWindow* w = frame->Viewport3D1->renderWindow();
    ASSERT_NE(w, nullptr);
    auto drag = [&](QPoint from, QPoint to) {
        QTest::mousePress(w, Qt::LeftButton, {}, from);
        QTest::mouseMove(w, to);
        QTest::mouseRelease(w, Qt::LeftButton, {}, to);
    };
    // "Y" at start: the angle about y grows by the horizontal movement.
    drag(QPoint(100, 100), QPoint(130, 90));
    EXPECT_DOUBLE_EQ(frame->Layout3D1->rotationAngle().y, 15 + 30);
    clickRadio(frame->RadioButton1); // "X": follows the vertical movement
    drag(QPoint(100, 100), QPoint(110, 120));
    EXPECT_DOUBLE_EQ(frame->Layout3D1->rotationAngle().x, 20);
    clickRadio(frame->RadioButton4); // "Default": back to (0, 15, 0), dragging turns nothing
    EXPECT_EQ(frame->Layout3D1->rotationAngle().x, 0);
    EXPECT_EQ(frame->Layout3D1->rotationAngle().y, 15);
    drag(QPoint(100, 100), QPoint(150, 150));
    EXPECT_EQ(frame->Layout3D1->rotationAngle().y, 15);
    // Moving without a button held turns nothing either.
    clickRadio(frame->RadioButton2);
    QTest::mouseMove(w, QPoint(10, 10));
    QTest::mouseMove(w, QPoint(80, 10));
    EXPECT_EQ(frame->Layout3D1->rotationAngle().y, 15);

    const double s = frame->Layout3D1->scale().x;
    QWheelEvent e(QPointF(5, 5), QPointF(5, 5), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                  Qt::NoScrollPhase, false);
    QApplication::sendEvent(w, &e);
    EXPECT_NEAR(frame->Layout3D1->scale().x, std::min(10.0, s * 1.1), 1e-12);
}

TEST_F(StochasticProcessesTest, EveryStepBoxJoinsItsTwoWalkPoints) {
    clickTab(2);
    clickRadio(frame->RadioButton9); // "3D": no coordinate projected away
    for (TRadioButton* rule : {frame->RadioButton21, frame->RadioButton29, frame->RadioButton31}) {
        clickRadio(rule);
        const walks::Path& path = walks_frame::g.path3D;
        ASSERT_EQ(path.x.size(), 101u);
        const scene3d::Vec3 o = frame->Sphere1->position();
        int i = 0;
        for (Object3D* child : frame->Layout3D1->childObjects()) {
            auto* dummy = qobject_cast<Dummy3D*>(child);
            if (!dummy) continue;
            ASSERT_EQ(dummy->childObjects().size(), 1);
            auto* box = qobject_cast<Cube3D*>(dummy->childObjects().first());
            ASSERT_NE(box, nullptr);
            // The box's two end faces, in the layout's coordinates.
            const scene3d::Mat4 m = dummy->localMatrix() * box->localMatrix();
            const scene3d::Vec3 from = m.apply({0, 0, -box->depth() / 2}), to = m.apply({0, 0, box->depth() / 2});
            const scene3d::Vec3 a{o.x + path.x[i], o.y - path.y[i], o.z + path.z[i]};
            const scene3d::Vec3 b{o.x + path.x[i + 1], o.y - path.y[i + 1], o.z + path.z[i + 1]};
            EXPECT_NEAR(scene3d::length(from - a), 0, 1e-9) << i;
            EXPECT_NEAR(scene3d::length(to - b), 0, 1e-9) << i;
            // The trail: orange boxes a few pixels thick at the automatic zoom.
            EXPECT_EQ(box->materialSource(), frame->TrailMaterial);
            EXPECT_NEAR(box->width() * frame->Layout3D1->scale().x, 0.07, 1e-9);
            EXPECT_EQ(box->height(), box->width());
            ++i;
        }
        EXPECT_EQ(i, 100);
        // The farthest point lands 10 units out in the zoomed layout.
        double farthest = 0;
        for (std::size_t k = 0; k < path.x.size(); ++k)
            farthest =
                std::max(farthest, std::sqrt(path.x[k] * path.x[k] + path.y[k] * path.y[k] + path.z[k] * path.z[k]));
        EXPECT_NEAR(frame->Layout3D1->scale().x, std::clamp(10 / farthest, 0.05, 20.0), 1e-5);
    }
    // The lattice listing and end texts.
    clickRadio(frame->RadioButton21);
    EXPECT_EQ(frame->Memo7->toPlainText().section('\n', 0, 0), "[0,0,0]");
    EXPECT_TRUE(t("Edit94").contains(" and R = "));
}
