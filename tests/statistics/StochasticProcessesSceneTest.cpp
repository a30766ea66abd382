// The random-walk screen's 3-D view driven as a user does: the walk's scene,
// drags that turn it about the chosen axis, the wheel that zooms it, a step
// box joining each two walk points, and the view as a reader sees it: the
// walk (or the ensemble's end points) framed, whatever its length and
// projection, at both window sizes, its texts in view, readable, clear of
// each other, the axes and the trail, and in front of every line.
#include "statistics/uQMStochasticProcesses.h"
#include "statistics/uQMStochasticProcessesPrivate.h"
#include "support/StochasticProcessesFixture.h"

#include <QApplication>
#include <QTest>
#include <QWheelEvent>
#include <cmath>
#include <numbers>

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
        const walks::Path& path = walks_frame::Path3D;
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
            // The trail: orange boxes 2.5 pixels thick at the origin's depth.
            EXPECT_EQ(box->materialSource(), frame->TrailMaterial);
            const scene3d::Camera& camera = frame->Viewport3D1->camera();
            const double perPixel = 2 * scene3d::length(camera.target - camera.position) *
                                    std::tan(camera.fieldOfViewDegrees / 2 * std::numbers::pi / 180) /
                                    frame->Viewport3D1->height();
            EXPECT_NEAR(box->width() * frame->Layout3D1->scale().x / perPixel, 2.5, 1e-9);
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

namespace {

/// Where a scene point shows in the view.
scene3d::ViewPoint shownAt(const Viewport3D* view, scene3d::Vec3 p) {
    return scene3d::projectToView(view->camera(), view->width(), view->height(), p);
}

bool inView(const Viewport3D* view, scene3d::ViewPoint v) {
    return v.inFront && v.x >= 0 && v.x <= view->width() && v.y >= 0 && v.y <= view->height();
}

double depthOf(const Viewport3D* view, scene3d::Vec3 p) {
    const scene3d::Camera& c = view->camera();
    return scene3d::dot(p - c.position, scene3d::normalized(c.target - c.position));
}

/// The walk's points in the scene: the origin and every position.
std::vector<scene3d::Vec3> walkPoints(const TFrameStochasticProcesses* frame) {
    std::vector<scene3d::Vec3> out{frame->Sphere1->sceneMatrix().apply({0, 0, 0})};
    const scene3d::Mat4 m = frame->WalkPoints->sceneMatrix();
    for (int i = 0; i < frame->WalkPoints->pointCount(); ++i)
        out.push_back(m.apply(frame->WalkPoints->point(i)));
    return out;
}

bool within(const scene3d::ViewQuad& q, scene3d::ViewPoint v) {
    double x0 = 1e300, x1 = -1e300, y0 = 1e300, y1 = -1e300;
    for (const scene3d::ViewPoint& c : q) {
        x0 = std::min(x0, c.x);
        x1 = std::max(x1, c.x);
        y0 = std::min(y0, c.y);
        y1 = std::max(y1, c.y);
    }
    return v.inFront && v.x > x0 && v.x < x1 && v.y > y0 && v.y < y1;
}

} // namespace

class WalkViewTest : public StochasticProcessesTest {
protected:
    /// Every scene text shows whole in the view, clear of the others, of
    /// the grids' axes and edges, digits at least 9 pixels high, on a black
    /// plate larger than itself, and nearer than every grid line, walk
    /// point and end point that shows where it stands.
    void expectTextsReadable(const std::string& state) {
        const Viewport3D* view = frame->Viewport3D1;
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                const scene3d::LabelLayout l = view->labelLayout();
                return l.width == view->width() && l.height == view->height();
            },
            kPatienceMs))
            << state;
        QStringList texts;
        const scene3d::LabelLayout layout = view->labelLayout(&texts);
        EXPECT_EQ(layout.labels.size(), 9u) << state;
        for (const scene3d::LabelFault& f : scene3d::labelFaults(layout, 1.0))
            ADD_FAILURE() << state << ": \"" << texts.value(f.label).toStdString() << "\" fault "
                          << static_cast<int>(f.kind) << " with " << f.other;
        std::vector<scene3d::Vec3> behind = walkPoints(frame);
        const scene3d::Mat4 scatter = frame->ScatterPoints->sceneMatrix();
        if (frame->Ellipse3D1->isVisible())
            for (int i = 0; i < frame->ScatterPoints->pointCount(); ++i)
                behind.push_back(scatter.apply(frame->ScatterPoints->point(i)));
        for (const Grid3D* grid : {frame->GridXY, frame->GridXZ, frame->GridYZ}) {
            const scene3d::Mat4 m = grid->sceneMatrix();
            const std::vector<double> l = grid->lines();
            for (std::size_t i = 0; i + 3 < l.size(); i += 4)
                for (int k = 0; k <= 200; ++k) {
                    const double t = k / 200.0;
                    behind.push_back(m.apply({l[i] + (l[i + 2] - l[i]) * t, l[i + 1] + (l[i + 3] - l[i + 1]) * t, 0}));
                }
        }
        int i = 0;
        for (Text3D* t : {frame->Text3D1, frame->Text3D2, frame->Text3D3, frame->Text3D4, frame->Text3D5,
                          frame->Text3D6, frame->Text3D7, frame->Text3D8, frame->Text3D9}) {
            const scene3d::ViewQuad q = scene3d::projectRectangle(view->camera(), view->width(), view->height(),
                                                                  t->sceneMatrix(), t->textWidth(), t->textHeight());
            EXPECT_GE(std::hypot(q[3].x - q[0].x, q[3].y - q[0].y), 9.0) << state << " " << t->text().toStdString();
            ASSERT_EQ(t->childObjects().size(), 1);
            auto* plate = qobject_cast<Cube3D*>(t->childObjects().first());
            ASSERT_NE(plate, nullptr);
            EXPECT_TRUE(plate->isVisible());
            EXPECT_GT(plate->width(), t->textWidth());
            EXPECT_GT(plate->height(), t->textHeight());
            EXPECT_GT(plate->position().z, 0.0); // behind the text, z growing away from the viewer
            EXPECT_EQ(plate->materialSource()->colorValue(), QColor(Qt::black));
            const double depth = depthOf(view, t->sceneMatrix().apply({0, 0, 0}));
            int inFront = 0;
            for (const scene3d::Vec3& p : behind)
                if (within(q, shownAt(view, p)) && depthOf(view, p) <= depth) ++inFront;
            EXPECT_EQ(inFront, 0) << state << " " << t->text().toStdString();
            ++i;
        }
    }

    /// The larger side of the box the walk's points show in, in pixels.
    double walkSpan() {
        double x0 = 1e300, x1 = -1e300, y0 = 1e300, y1 = -1e300;
        for (const scene3d::Vec3& p : walkPoints(frame)) {
            const scene3d::ViewPoint v = shownAt(frame->Viewport3D1, p);
            EXPECT_TRUE(inView(frame->Viewport3D1, v));
            x0 = std::min(x0, v.x);
            x1 = std::max(x1, v.x);
            y0 = std::min(y0, v.y);
            y1 = std::max(y1, v.y);
        }
        return std::max(x1 - x0, y1 - y0);
    }

    void resizeTo(QSize size) {
        frame->resize(size);
        ASSERT_TRUE(QTest::qWaitFor([&] { return frame->size() == size; }, kPatienceMs));
    }

    bool settled() {
        return QTest::qWaitFor([&] { return !frame->backgroundRun().isRunning(); }, kPatienceMs);
    }
};

// The automatic zoom puts a walk's farthest point 10 units out; the camera
// frames the walk, so that however short or long, in every projection and
// at both window sizes (the frame below the shell's tool bar), it spans at
// least a quarter of the view's narrower side. (The camera that framed the
// whole grids left a 10-step walk 33 × 42 pixels of a 460 × 641 view.)
TEST_F(WalkViewTest, EveryWalkSpansAQuarterOfItsViewWithItsTextsReadable) {
    clickTab(2);
    for (QSize size : {QSize(1280, 752), QSize(1920, 1032)}) {
        resizeTo(size);
        for (TRadioButton* projection :
             {frame->RadioButton9, frame->RadioButton10, frame->RadioButton11, frame->RadioButton12}) {
            clickRadio(projection);
            for (const char* steps : {"2", "4", "10", "100", "500"}) {
                typeAndLeave(frame->Edit95, steps, frame->Button2);
                ASSERT_TRUE(settled());
                const std::string state =
                    std::to_string(size.width()) + " " + projection->text().trimmed().toStdString() + " N=" + steps;
                const double narrower = std::min(frame->Viewport3D1->width(), frame->Viewport3D1->height());
                EXPECT_GE(walkSpan(), narrower / 4) << state;
                expectTextsReadable(state);
            }
        }
    }
}

// "Plot All Experiments": every end point of the ensemble shows, also
// after a short walk (zoomed far in) and at both sizes.
TEST_F(WalkViewTest, PlotAllExperimentsKeepsEveryEndPointInView) {
    clickTab(2);
    for (QSize size : {QSize(1280, 752), QSize(1920, 1032)}) {
        resizeTo(size);
        for (const char* steps : {"4", "100"}) {
            frame->CheckBox14->setChecked(false);
            typeAndLeave(frame->Edit95, steps, frame->Button2);
            ASSERT_TRUE(settled());
            frame->CheckBox14->click();
            ASSERT_TRUE(settled());
            ASSERT_TRUE(frame->Ellipse3D1->isVisible());
            ASSERT_EQ(frame->ScatterPoints->pointCount(), 1000);
            const scene3d::Mat4 m = frame->ScatterPoints->sceneMatrix();
            int outside = 0;
            for (int i = 0; i < frame->ScatterPoints->pointCount(); ++i)
                if (!inView(frame->Viewport3D1, shownAt(frame->Viewport3D1, m.apply(frame->ScatterPoints->point(i)))))
                    ++outside;
            const std::string state = std::to_string(size.width()) + " after N=" + steps;
            EXPECT_EQ(outside, 0) << state;
            expectTextsReadable(state + " with the end points");
        }
    }
}

// Turning the scene by a drag keeps the walk in view (the camera backs off
// where it must) and the texts readable; the wheel's zoom is the user's:
// the camera stays, the texts stay whole.
TEST_F(WalkViewTest, TurnsAndTheWheelKeepTheTextsReadable) {
    clickTab(2);
    QWindow* w = frame->Viewport3D1->renderWindow();
    for (TRadioButton* projection : {frame->RadioButton12, frame->RadioButton9}) {
        clickRadio(projection);
        click(frame->Button2);
        ASSERT_TRUE(settled());
        for (int turn = 0; turn < 4; ++turn) {
            QTest::mousePress(w, Qt::LeftButton, {}, QPoint(100, 100));
            for (int x = 105; x <= 160; x += 5)
                QTest::mouseMove(w, QPoint(x, 100));
            QTest::mouseRelease(w, Qt::LeftButton, {}, QPoint(160, 100));
            const std::string state = projection->text().trimmed().toStdString() + " turned " +
                                      std::to_string(static_cast<int>(frame->Layout3D1->rotationAngle().y));
            walkSpan();
            expectTextsReadable(state);
        }
    }
    const scene3d::Vec3 camera = frame->Viewport3D1->camera().position;
    const double s = frame->Layout3D1->scale().x;
    for (int notch = 0; notch < 3; ++notch) {
        QWheelEvent e(QPointF(5, 5), QPointF(5, 5), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
        QApplication::sendEvent(w, &e);
    }
    EXPECT_NEAR(frame->Layout3D1->scale().x, s * 1.1 * 1.1 * 1.1, 1e-9);
    EXPECT_EQ(scene3d::length(frame->Viewport3D1->camera().position - camera), 0.0);
    expectTextsReadable("zoomed in by the wheel");
}
