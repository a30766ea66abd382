// The random-walk screen's 3-D view driven as a user does: the walk's scene,
// drags that turn it about the chosen axis, the wheel that zooms it, a step
// box joining each two walk points, and the view as a reader sees it: the
// walk (or the ensemble's end points) framed, whatever its length and
// projection, at both window sizes, its texts in view, readable, clear of
// each other, the axes and the trail, and in front of every line.
#include "common/Scene3DFramingModel.h"
#include "statistics/uQMStochasticProcesses.h"
#include "statistics/uQMStochasticProcessesPrivate.h"
#include "support/StochasticProcessesFixture.h"

#include <QApplication>
#include <QImage>
#include <QScreen>
#include <QTest>
#include <QWheelEvent>
#include <QWindow>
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
        // The trail: one mesh of orange boxes 2.5 pixels thick at the
        // origin's depth, each box's ends centred on its two walk points.
        EXPECT_EQ(frame->WalkTrail->materialSource(), frame->TrailMaterial);
        const scene3d::Camera& camera = frame->Viewport3D1->camera();
        const double perPixel = 2 * scene3d::length(camera.target - camera.position) *
                                std::tan(camera.fieldOfViewDegrees / 2 * std::numbers::pi / 180) /
                                frame->Viewport3D1->height();
        EXPECT_NEAR(frame->WalkTrail->thickness() * frame->Layout3D1->scale().x / perPixel, 2.5, 1e-9);
        int i = 0;
        for (; i < 100; ++i) {
            const std::vector<scene3d::Vec3> corners = frame->WalkTrail->boxCorners(i);
            ASSERT_EQ(corners.size(), 8u) << i;
            scene3d::Vec3 from{}, to{};
            for (int k = 0; k < 4; ++k) {
                from = from + corners[k] * 0.25;
                to = to + corners[k + 4] * 0.25;
            }
            const scene3d::Vec3 a{o.x + path.x[i], o.y - path.y[i], o.z + path.z[i]};
            const scene3d::Vec3 b{o.x + path.x[i + 1], o.y - path.y[i + 1], o.z + path.z[i + 1]};
            EXPECT_NEAR(scene3d::length(from - a), 0, 1e-9) << i;
            EXPECT_NEAR(scene3d::length(to - b), 0, 1e-9) << i;
            // Square across: two neighbouring corners one thickness apart.
            EXPECT_NEAR(scene3d::length(corners[1] - corners[0]), frame->WalkTrail->thickness(), 1e-9) << i;
            EXPECT_NEAR(scene3d::length(corners[2] - corners[1]), frame->WalkTrail->thickness(), 1e-9) << i;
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

/// The walk's points in the scene: the origin and every position.
std::vector<scene3d::Vec3> walkPoints(const TFrameStochasticProcesses* frame) {
    std::vector<scene3d::Vec3> out{frame->Sphere1->sceneMatrix().apply({0, 0, 0})};
    const scene3d::Mat4 m = frame->WalkPoints->sceneMatrix();
    for (int i = 0; i < frame->WalkPoints->pointCount(); ++i)
        out.push_back(m.apply(frame->WalkPoints->point(i)));
    return out;
}

/// The pixels of a view's picture: the ensemble's white end points (and the
/// white origin) and the chartreuse grids, with the box each spans.
struct Inks {
    int white = 0, grid = 0;
    QRect whiteBox, gridBox;
};

Inks inksOf(const QImage& shot) {
    Inks n;
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x) {
            const QColor c = shot.pixelColor(x, y);
            if (c.red() > 180 && c.green() > 180 && c.blue() > 180) {
                ++n.white;
                n.whiteBox |= QRect(x, y, 1, 1);
            } else if (c.green() > 150 && c.red() > 60 && c.red() < 180 && c.blue() < 80) {
                ++n.grid;
                n.gridBox |= QRect(x, y, 1, 1);
            }
        }
    return n;
}

/// The axis-end numbers and the grid ends they name (the layout's
/// coordinates: +x, −x, +y at the top, −y at the bottom, +z, −z).
struct NamedEnd {
    Text3D* TFrameStochasticProcesses::*text;
    scene3d::Vec3 end;
};
const NamedEnd kNamedEnds[] = {
    {&TFrameStochasticProcesses::Text3D4, {18, 6, 0}}, {&TFrameStochasticProcesses::Text3D5, {0, 6, 0}},
    {&TFrameStochasticProcesses::Text3D6, {9, 0, 0}},  {&TFrameStochasticProcesses::Text3D7, {9, 12, 0}},
    {&TFrameStochasticProcesses::Text3D8, {9, 6, 9}},  {&TFrameStochasticProcesses::Text3D9, {9, 6, -9}}};

/// How far a view point lies outside the box of an outline [pixels].
double distanceToOutline(const scene3d::ViewQuad& q, scene3d::ViewPoint p) {
    const scene3d::ViewRect box = scene3d::outlineBox(q);
    return std::hypot(std::max(std::abs(p.x - box.x) - box.width / 2, 0.0),
                      std::max(std::abs(p.y - box.y) - box.height / 2, 0.0));
}

} // namespace

class WalkViewTest : public StochasticProcessesTest {
protected:
    /// Every scene text that shows stands whole in the view, clear of the
    /// others and of the grids' axes and edges, digits at least 9 pixels
    /// high, drawn over the scene on a plate; each axis-end number stands
    /// within 6 pixels of where its grid end shows, and one whose end is
    /// out of view does not show. At least `least` texts show.
    void expectTextsReadable(const std::string& state, std::size_t least = 3) {
        const Viewport3D* view = frame->Viewport3D1;
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                const scene3d::LabelLayout l = view->labelLayout();
                return l.width == view->width() && l.height == view->height();
            },
            kPatienceMs))
            << state;
        QStringList texts;
        const scene3d::LabelLayout layout = view->labelLayout(&texts, true);
        EXPECT_GE(layout.labels.size(), least) << state;
        std::vector<scene3d::LabelFault> faults = scene3d::labelFaults(layout, 1.0);
        for (const scene3d::LabelFault& f : scene3d::labelHeightFaults(layout, 9.0))
            faults.push_back(f);
        for (const scene3d::LabelFault& f : faults)
            ADD_FAILURE() << state << ": \"" << texts.value(f.label).toStdString() << "\" fault "
                          << static_cast<int>(f.kind) << " with " << f.other;
        for (const scene3d::LabelDrawing& d : layout.drawing) {
            EXPECT_TRUE(d.onTop) << state;
            EXPECT_TRUE(d.plated) << state;
        }
        const scene3d::Mat4 layoutToScene = frame->Layout3D1->sceneMatrix();
        for (const NamedEnd& e : kNamedEnds) {
            const Text3D* t = frame->*e.text;
            const scene3d::ViewPoint end = shownAt(view, layoutToScene.apply(e.end));
            const std::string which = state + " \"" + t->text().toStdString() + "\"";
            if (!inView(view, end)) {
                EXPECT_FALSE(t->isVisible()) << which << " shows with its grid end out of view";
                continue;
            }
            if (t->isVisible()) {
                EXPECT_LE(distanceToOutline(view->textOutline(t), end), 6.0) << which;
            }
        }
    }

    /// The view's picture after the engine drew twice (or 2 s passed: a still
    /// scene draws nothing more).
    QImage viewPicture() {
        QWindow* w = frame->Viewport3D1->renderWindow();
        const quint64 before = frame->Viewport3D1->frameCount();
        static_cast<void>(QTest::qWaitFor([&] { return frame->Viewport3D1->frameCount() > before + 1; }, 2000));
        QTest::qWait(50);
        return w->screen()->grabWindow(w->winId()).toImage();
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

// "Plot All Experiments": the ensemble's end points and the grids show as a
// cloud across at least a quarter of the view's narrower side, every point
// at least 2 pixels wide and none out of view, for short and long walks,
// every rule and projection, at both sizes, and after a drag and the wheel.
// (The camera backed off past a fixed far plane: a 10-step walk's ensemble
// showed 494 lit pixels in a 110 × 90 patch; 1000 end points after the
// default walk lit 89 pixels.)
TEST_F(WalkViewTest, PlotAllExperimentsShowsTheEnsembleAsACloud) {
    clickTab(2);
    auto expectCloud = [&](const std::string& state, bool allInView) {
        ASSERT_TRUE(settled()) << state;
        ASSERT_TRUE(frame->Ellipse3D1->isVisible()) << state;
        ASSERT_EQ(frame->ScatterPoints->pointCount(), 1000) << state;
        const Viewport3D* view = frame->Viewport3D1;
        const scene3d::Mat4 m = frame->ScatterPoints->sceneMatrix();
        const scene3d::Camera& camera = view->camera();
        const double scale = scene3d::length(m.applyVector({1, 0, 0}));
        int outside = 0;
        double smallest = 1e300;
        for (int i = 0; i < frame->ScatterPoints->pointCount(); ++i) {
            const scene3d::Vec3 p = m.apply(frame->ScatterPoints->point(i));
            const scene3d::ViewPoint v = shownAt(view, p);
            if (!inView(view, v)) ++outside;
            // Its diameter over the height a pixel spans at its depth.
            const double perPixel =
                2 * v.depth * std::tan(camera.fieldOfViewDegrees / 2 * std::numbers::pi / 180) / view->height();
            smallest = std::min(smallest, frame->ScatterPoints->pointSize() * scale / perPixel);
            EXPECT_LT(v.depth, camera.farPlane) << state;
        }
        if (allInView) {
            EXPECT_EQ(outside, 0) << state;
        }
        EXPECT_GE(smallest, 2.0) << state;
        // The engine draws the change in a frame or two (more on a busy
        // software renderer): the last picture within the wait is judged.
        // Each text that shows is seen whole: its glyphs' ink fills a tenth
        // of its box and more (a text whose own plate hid its glyphs, or
        // part of them, showed a black patch). The glyph picture may reach
        // the renderer a few frames after the texts.
        std::vector<std::pair<const Text3D*, QRect>> boxes;
        for (const Text3D* t : {frame->Text3D1, frame->Text3D2, frame->Text3D3, frame->Text3D4, frame->Text3D5,
                                frame->Text3D6, frame->Text3D7, frame->Text3D8, frame->Text3D9}) {
            if (!t->isVisible()) continue;
            QRect box;
            for (const scene3d::ViewPoint& c : view->textOutline(t))
                box |= QRect(int(c.x), int(c.y), 1, 1);
            boxes.emplace_back(t, box);
        }
        auto inked = [&](const QImage& picture, const QRect& box) {
            return inksOf(picture.copy(box)).grid * 10 >= box.width() * box.height();
        };
        QImage shot;
        Inks inks;
        static_cast<void>(QTest::qWaitFor(
            [&] {
                shot = viewPicture();
                inks = inksOf(shot);
                const int q = std::min(shot.width(), shot.height()) / 4;
                for (const auto& [t, box] : boxes)
                    if (!inked(shot, box)) return false;
                return std::max(inks.whiteBox.width(), inks.whiteBox.height()) >= q && inks.white >= 1000 &&
                       inks.grid > 100;
            },
            kPatienceMs));
        const int quarter = std::min(shot.width(), shot.height()) / 4;
        EXPECT_GE(std::max(inks.whiteBox.width(), inks.whiteBox.height()), quarter) << state;
        EXPECT_GE(inks.white, 1000) << state << " (white pixels)";
        // The grids show among the points (smaller than the cloud where the
        // ensemble's walks are longer than the walk that set the scale).
        EXPECT_GT(inks.grid, 100) << state;
        EXPECT_TRUE(inks.whiteBox.intersects(inks.gridBox)) << state;
        expectTextsReadable(state + " with the end points", 1);
        for (const auto& [t, box] : boxes)
            EXPECT_TRUE(inked(shot, box)) << state << " \"" << t->text().toStdString() << "\"";
    };
    auto plotAll = [&](const char* steps) {
        frame->CheckBox14->setChecked(false);
        typeAndLeave(frame->Edit95, steps, frame->Button2);
        ASSERT_TRUE(settled());
        frame->CheckBox14->click();
    };
    for (QSize size : {QSize(1280, 752), QSize(1920, 1032)}) {
        resizeTo(size);
        for (const char* steps : {"2", "10", "100", "500"}) {
            plotAll(steps);
            expectCloud(std::to_string(size.width()) + " after N=" + steps, true);
        }
    }
    resizeTo(QSize(1280, 752));
    for (TRadioButton* rule : {frame->RadioButton21, frame->RadioButton29, frame->RadioButton31}) {
        clickRadio(rule);
        for (TRadioButton* projection : {frame->RadioButton9, frame->RadioButton10, frame->RadioButton12}) {
            clickRadio(projection);
            plotAll("10");
            expectCloud(rule->text().left(12).toStdString() + " " + projection->text().trimmed().toStdString(), true);
        }
    }
    // A drag about y, then three notches of the wheel each way.
    QWindow* w = frame->Viewport3D1->renderWindow();
    clickRadio(frame->RadioButton2);
    QTest::mousePress(w, Qt::LeftButton, {}, QPoint(100, 100));
    for (int x = 110; x <= 220; x += 10)
        QTest::mouseMove(w, QPoint(x, 100));
    QTest::mouseRelease(w, Qt::LeftButton, {}, QPoint(220, 100));
    expectCloud("after a drag", true);
    for (int delta : {120, -120, -120}) {
        for (int notch = 0; notch < 3; ++notch) {
            QWheelEvent e(QPointF(5, 5), QPointF(5, 5), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
            QApplication::sendEvent(w, &e);
        }
        // The wheel's zoom is the user's: zoomed in, end points may leave.
        expectCloud(delta > 0 ? "zoomed in" : "zoomed back or out", delta < 0);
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
