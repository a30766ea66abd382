// The 3-D layer on a real display (xvfb-run): scene state, transforms, the
// container that removes what is under it, the instanced cloud, and frames
// with 3-D scenes opened and closed many times.
#include "common/Scene3D.h"
#include "schrodinger/uQMParticleInABox2D.h"
#include "shell/Unit1.h"
#include "support/ScreenTest.h"
#include "support/StraightOnView.h"

#include <QApplication>
#include <QFile>
#include <QScreen>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <functional>
#include <malloc.h>
#include <numbers>
#include <unistd.h>

class Scene3DTest : public ScreenTest {};

namespace {

void expectNear(scene3d::Vec3 a, scene3d::Vec3 b, double tol = 1e-9) {
    EXPECT_NEAR(a.x, b.x, tol);
    EXPECT_NEAR(a.y, b.y, tol);
    EXPECT_NEAR(a.z, b.z, tol);
}

// Lets Qt 3D start and draw a few frames.
/// Lets `ms` pass with events handled, to show that nothing happens in
/// that time (no frame at rest, none while hidden).
void idle(int ms) { QTest::qWait(ms); }

/// Waits until `view` has drawn a frame after its `after`-th, within 20 s
/// (the first frame can take seconds under a busy software renderer).
bool drawsAFrameAfter(const Viewport3D& view, quint64 after) {
    return QTest::qWaitFor([&] { return view.frameCount() > after; }, 20000);
}

/// Whether two colours differ by at most `tolerance` in every channel.
bool closeTo(QColor c, QColor e, int tolerance = 2) {
    return std::abs(c.red() - e.red()) <= tolerance && std::abs(c.green() - e.green()) <= tolerance &&
           std::abs(c.blue() - e.blue()) <= tolerance;
}

/// The window's picture once its centre shows about `colour`, or after
/// 20 s: the first frame can take seconds under a busy software renderer
/// (shaders are compiled first).
QImage shotOnceCentreShows(QWindow* w, const QColor& colour) {
    QImage shot;
    // The callers judge the colours of the last picture.
    static_cast<void>(QTest::qWaitFor(
        [&] {
            shot = w->screen()->grabWindow(w->winId()).toImage();
            return closeTo(shot.pixelColor(shot.width() / 2, shot.height() / 2), colour);
        },
        20000));
    return shot;
}

} // namespace

TEST_F(Scene3DTest, ObjectsKeepTheirStateAndComposeTransforms) {
    Viewport3D view;
    view.resize(400, 300);
    auto* layout = new Layout3D(view.scene());
    layout->setPivot({9, 8, 0});
    layout->setRotationAngle({0, 90, 0});
    auto* sphere = new Sphere3D(layout);
    sphere->setPosition(9, 8, 9);
    sphere->setSize(0.2, 0.2, 0.2);

    // A turn of 90° about y around the pivot carries +z onto +x.
    expectNear(sphere->sceneMatrix().apply({0, 0, 0}), {18, 8, 0}, 1e-9);
    expectNear(sphere->position(), {9, 8, 9});
    EXPECT_EQ(sphere->parentObject(), layout);
    EXPECT_EQ(layout->childObjects().size(), 1);

    // The size of a shape is not passed on to its children.
    auto* child = new Dummy3D(sphere);
    child->setPosition(1, 0, 0);
    sphere->setSize(8, 8, 8);
    expectNear(child->sceneMatrix().apply({0, 0, 0}), sphere->sceneMatrix().apply({1, 0, 0}));
}

TEST_F(Scene3DTest, ContainerRemovesEverythingUnderIt) {
    Viewport3D view;
    auto* layout = new Layout3D(view.scene());
    auto* container = new Ellipse3D(layout);
    auto* grid = new Grid3D(layout);
    QPointer<Object3D> inner = new Sphere3D(container);
    QPointer<Object3D> deeper = new Text3D(new Dummy3D(container));
    auto* cloud = new InstancedCloud3D(container);
    cloud->addPoint({1, 2, 3});

    container->clearChildren();
    EXPECT_TRUE(inner.isNull());
    EXPECT_TRUE(deeper.isNull());
    EXPECT_TRUE(container->childObjects().isEmpty());
    // Its siblings stay.
    EXPECT_EQ(layout->childObjects().size(), 2);
    EXPECT_EQ(grid->parentObject(), layout);
}

TEST_F(Scene3DTest, GridLinesFollowSizeAndSpacing) {
    Viewport3D view;
    auto* grid = new Grid3D(view.scene());
    grid->setSize(18, 18, 0.001);
    grid->setLineSpacing(1.0);
    // 19 lines each way, from −9 to 9.
    EXPECT_EQ(grid->lines().size(), 2u * 19u * 4u);
    grid->setLineSpacing(4.0);
    // −9, −8, −4, 0, 4, 8, 9 each way.
    EXPECT_EQ(grid->lines().size(), 2u * 7u * 4u);
    grid->setLineSpacing(0.0);
    EXPECT_EQ(grid->lines().size(), 2u * 2u * 4u); // only the edges
    grid->setSize(std::nan(""), 18, 0);
    EXPECT_TRUE(grid->lines().empty());
}

TEST_F(Scene3DTest, TextIsCentredAndFittedIntoItsBox) {
    Viewport3D view;
    auto* text = new Text3D(view.scene());
    text->setFontSize(2.0);
    text->setText(QStringLiteral("Veltrano"));
    const double w = text->textWidth(), h = text->textHeight();
    EXPECT_GT(w, 2.0 * 3.0); // eight letters of an em of 2
    EXPECT_LT(w, 2.0 * 8.0);
    EXPECT_GT(h, 1.0);
    text->setSize(3.0, 10.0, 0.1);
    EXPECT_NEAR(text->textWidth(), 3.0, 1e-6);
    EXPECT_NEAR(text->textHeight() / text->textWidth(), h / w, 1e-6);
    text->setText(QStringLiteral("Y = |\u0471(x,z)|\u00B2"));
    EXPECT_NEAR(text->textWidth(), 3.0, 1e-6);
    // A stretched text grows to fill its box, as far as both sides allow.
    text->setText(QStringLiteral("Veltrano"));
    text->setStretch(true);
    text->setSize(40.0, 3.0, 1.0);
    EXPECT_NEAR(text->textHeight(), 3.0, 1e-6);
    EXPECT_NEAR(text->textWidth() / text->textHeight(), w / h, 1e-6);
    text->setSize(15.0, 30.0, 1.0);
    EXPECT_NEAR(text->textWidth(), 15.0, 1e-6);
}

TEST_F(Scene3DTest, MeshKeepsItsDataAndDropsBadIndices) {
    Viewport3D view;
    auto* mesh = new Mesh3D(view.scene());
    mesh->setSize(18, 9, 18);
    mesh->setDataBox({0, -30, 0}, {1, 30, 1});
    mesh->setData({0, 0, 0, 0, 0.5f, 1, 30, 0, 0, 1, 1, -30, 1, 0, 0}, {0, 1, 2, 2, 1, 7});
    EXPECT_EQ(mesh->vertexCount(), 3);
    EXPECT_EQ(mesh->indices().size(), 6u);
    // Data (1, 30, 1) is the far bottom corner of the box.
    const scene3d::Mat4 fit = scene3d::boxFit(mesh->dataMin(), mesh->dataMax(), mesh->size());
    expectNear(fit.apply({1, 30, 1}), {9, 4.5, 9});
}

TEST_F(Scene3DTest, InstancedCloudCollectsPointsAndSendsThemOnce) {
    Viewport3D view;
    auto* layout = new Layout3D(view.scene());
    auto* cloud = new InstancedCloud3D(layout);
    cloud->setPointSize(0.05);
    layout->beginUpdate();
    for (int i = 0; i < 30000; ++i)
        cloud->addPoint({i * 1e-3, 0, 0});
    layout->endUpdate();
    EXPECT_EQ(cloud->pointCount(), 30000);
    expectNear(cloud->point(29999), {29.999, 0, 0}, 1e-5);
    expectNear(cloud->point(30000), {0, 0, 0});
    cloud->clearPoints();
    EXPECT_EQ(cloud->pointCount(), 0);
}

namespace {

/// Three points of 3 units in a 300 × 200 black view, seen straight on from
/// 20 units: left red, middle without a colour (the material's green),
/// right blue.
template <typename Cloud> Cloud* threePointsInView(Viewport3D& view) {
    lookStraightOn(view);
    auto* cloud = new Cloud(view.scene());
    cloud->setMaterialSource(MaterialSource::color(Qt::green, &view));
    cloud->setPointSize(3.0);
    cloud->setPoints({-5, 0, 0, 0, 0, 0, 5, 0, 0}, {1, 0, 0, -1, -1, -1, 0, 0, 1});
    return cloud;
}

} // namespace

TEST_F(Scene3DTest, CloudPointsDrawInTheirOwnColours) {
    // The three points of an instanced cloud each show their colour at
    // their centre.
    Viewport3D view;
    auto* cloud = threePointsInView<InstancedCloud3D>(view);
    EXPECT_EQ(cloud->pointColor(0).name(), "#ff0000");
    EXPECT_FALSE(cloud->pointColor(1).isValid());
    cloud->addPoint({0, 5, 0}, QColor(Qt::yellow));
    cloud->addPoint({0, -5, 0});
    EXPECT_EQ(cloud->pointColor(3).name(), "#ffff00");
    EXPECT_FALSE(cloud->pointColor(4).isValid());
    view.show();
    QWindow* w = view.renderWindow();
    const QImage shot = shotOnceCentreShows(w, Qt::green);
    const QPoint centre(shot.width() / 2, shot.height() / 2);
    // 5 units beside the centre at 20 units with the default 45° field of
    // view lie about 0.6·100 = 60 pixels away (y grows downwards in the scene
    // as on screen).
    const double dpr = w->devicePixelRatio();
    const int d = static_cast<int>(std::lround(5.0 * pixelsPerUnitAt20(shot)));
    EXPECT_EQ(shot.pixelColor(centre).name(), "#00ff00");
    EXPECT_EQ(shot.pixelColor(centre - QPoint(d, 0)).name(), "#ff0000");
    EXPECT_EQ(shot.pixelColor(centre + QPoint(d, 0)).name(), "#0000ff");
    EXPECT_EQ(shot.pixelColor(centre + QPoint(0, d)).name(), "#ffff00");
    EXPECT_EQ(shot.pixelColor(centre - QPoint(0, d)).name(), "#00ff00");
    EXPECT_EQ(shot.pixelColor(QPoint(static_cast<int>(10 * dpr), static_cast<int>(10 * dpr))).name(), "#000000");
}

TEST_F(Scene3DTest, PointCloudDrawsDiscsOfTheSpheresProjectedSize) {
    // Points of 3 units seen from 20 units with a 45° field of view: a disc
    // of radius 1.5/(20·tan 22.5°) of half the view's height, in each
    // point's own colour (the middle one in the material's green), with
    // nothing drawn beyond the disc.
    Viewport3D view;
    auto* cloud = threePointsInView<PointCloud3D>(view);
    EXPECT_EQ(cloud->pointCount(), 3);
    EXPECT_EQ(cloud->pointColor(0).name(), "#ff0000");
    EXPECT_FALSE(cloud->pointColor(1).isValid());
    EXPECT_EQ(cloud->point(2).x, 5.0);
    view.show();
    QWindow* w = view.renderWindow();
    const QImage shot = shotOnceCentreShows(w, Qt::green);
    const QPoint centre(shot.width() / 2, shot.height() / 2);
    const double perUnit = pixelsPerUnitAt20(shot);
    const int d = static_cast<int>(std::lround(5.0 * perUnit));
    const double radius = 1.5 * perUnit;
    EXPECT_EQ(shot.pixelColor(centre - QPoint(d, 0)).name(), "#ff0000");
    EXPECT_EQ(shot.pixelColor(centre + QPoint(d, 0)).name(), "#0000ff");
    const struct {
        QPoint offset;
        const char* colour;
    } edge[] = {
        {QPoint(static_cast<int>(0.8 * radius), 0), "#00ff00"},
        {QPoint(0, static_cast<int>(0.8 * radius)), "#00ff00"},
        {QPoint(static_cast<int>(1.2 * radius), 0), "#000000"},
        // The corner of the sprite's square lies outside the disc.
        {QPoint(static_cast<int>(0.85 * radius), static_cast<int>(0.85 * radius)), "#000000"},
    };
    for (const auto& e : edge)
        EXPECT_EQ(shot.pixelColor(centre + e.offset).name(), e.colour) << e.offset.x() << "," << e.offset.y();
    cloud->clearPoints();
    EXPECT_EQ(cloud->pointCount(), 0);
}

TEST_F(Scene3DTest, AStillSceneDrawsNothingAndAChangeDrawsAgain) {
    Viewport3D view;
    view.resize(300, 200);
    auto* sphere = new Sphere3D(view.scene());
    sphere->setSize(4, 4, 4);
    sphere->setMaterialSource(MaterialSource::color(Qt::green, &view));
    view.show();
    QWindow* w = view.renderWindow();
    shotOnceCentreShows(w, Qt::green);
    EXPECT_TRUE(comesToRest(view)); // once the frames asked for are in, no frame at rest
    EXPECT_GT(view.frameCount(), 0u);
    // A change of the scene, of the camera and of a material each draw
    // again, a few frames at most (Qt 3D takes in some changes a step late).
    const std::function<void()> changes[] = {
        [&] { sphere->setPosition(1, 0, 0); },
        [&] {
            scene3d::Camera cam;
            cam.position = {0, 0, -30};
            view.setCamera(cam);
        },
        [&] { sphere->setMaterialSource(MaterialSource::color(Qt::red, &view)); },
    };
    for (const auto& change : changes) {
        const quint64 before = view.frameCount();
        change();
        EXPECT_TRUE(drawsAFrameAfter(view, before));
        EXPECT_TRUE(comesToRest(view)); // the late steps draw, then it rests
        EXPECT_LE(view.frameCount(), before + 5);
    }
    view.hide();
    const quint64 hidden = view.frameCount();
    sphere->setPosition(2, 0, 0);
    idle(200);
    EXPECT_EQ(view.frameCount(), hidden); // nothing draws while hidden
}

TEST_F(Scene3DTest, ViewportReportsDragAndWheel) {
    Viewport3D view;
    view.resize(300, 200);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(view.renderWindow(), kPatienceMs));
    QList<QPointF> downs, moves;
    double wheel = 0;
    QObject::connect(&view, &Viewport3D::mouseDown, [&](QPointF p, Qt::MouseButton, Qt::MouseButtons) { downs << p; });
    QObject::connect(&view, &Viewport3D::mouseMove, [&](QPointF p, Qt::MouseButtons) { moves << p; });
    QObject::connect(&view, &Viewport3D::wheel, [&](double d) { wheel += d; });
    QWindow* w = view.renderWindow();
    ASSERT_NE(w, nullptr);
    QTest::mousePress(w, Qt::LeftButton, {}, QPoint(10, 20));
    QTest::mouseMove(w, QPoint(60, 25));
    QTest::mouseRelease(w, Qt::LeftButton, {}, QPoint(60, 25));
    ASSERT_EQ(downs.size(), 1);
    EXPECT_EQ(downs[0], QPointF(10, 20));
    ASSERT_FALSE(moves.isEmpty());
    EXPECT_EQ(moves.last(), QPointF(60, 25));
    QWheelEvent e(QPointF(5, 5), QPointF(5, 5), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                  Qt::NoScrollPhase, false);
    QApplication::sendEvent(w, &e);
    EXPECT_EQ(wheel, 120);
}

TEST_F(Scene3DTest, PickRayHitsWhatTheCameraLooksAt) {
    Viewport3D view;
    view.resize(305, 229);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(view.renderWindow(), kPatienceMs));
    // The engine's window may come from a view an earlier test closed, exposed
    // already but still at that view's size until the layout reaches it.
    ASSERT_TRUE(QTest::qWaitFor([&] { return view.renderWindow()->size() == view.size(); }, kPatienceMs));
    scene3d::Camera cam;
    cam.position = {0, 0, -20};
    view.setCamera(cam);
    const QSize s = view.size();
    const scene3d::Ray centre = view.rayAt(QPointF(s.width() / 2.0, s.height() / 2.0));
    EXPECT_NEAR(scene3d::raySphereHit(centre, {0, 0, 0}, 4.0), 16.0, 1e-6);
    EXPECT_LT(scene3d::raySphereHit(view.rayAt(QPointF(1, 1)), {0, 0, 0}, 4.0), 0.0);
}

TEST_F(Scene3DTest, NearerSurfacesHideFartherOnes) {
    // A small red sphere in front of a large blue one that is drawn after
    // it: the red one must show in the middle, the blue one around it.
    Viewport3D view;
    view.resize(300, 200);
    view.setClearColor(Qt::black);
    auto* red = new Sphere3D(view.scene());
    red->setSize(6, 6, 6);
    red->setMaterialSource(MaterialSource::color(Qt::red, &view));
    auto* blue = new Sphere3D(view.scene());
    blue->setPosition(0, 0, 10);
    blue->setSize(16, 16, 16);
    blue->setMaterialSource(MaterialSource::color(Qt::blue, &view));
    view.show();
    QWindow* w = view.renderWindow();
    const QImage shot = shotOnceCentreShows(w, Qt::red);
    const QPoint centre(shot.width() / 2, shot.height() / 2);
    ASSERT_EQ(shot.size(), w->size() * w->devicePixelRatio());
    EXPECT_EQ(shot.pixelColor(centre).name(), "#ff0000");
    // With the default camera (20 units away, 45° high) the red sphere
    // shows with a radius of about 37 pixels, the blue one of about 67.
    EXPECT_EQ(shot.pixelColor(centre + QPoint(50, 0)).name(), "#0000ff");
}

namespace {

/// Pixels of the picture within `r` whose channels are all above `level`
/// (a white text's ink), and those between `low` and `high` in every
/// channel (greys: the smoothed edges of white ink on black).
struct Inks {
    int white = 0, grey = 0;
};
Inks inksIn(const QImage& shot, const QRect& r, int level = 200, int low = 40, int high = 180) {
    Inks n;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) {
            const QColor c = shot.pixelColor(x, y);
            const int lo = std::min({c.red(), c.green(), c.blue()}), hi = std::max({c.red(), c.green(), c.blue()});
            if (lo > level) ++n.white;
            if (lo > low && hi < high && hi - lo < 10) ++n.grey;
        }
    return n;
}

} // namespace

TEST_F(Scene3DTest, ALabelStandsOverWhatIsInFrontOfItOnItsPlateWithSmoothEdges) {
    // A white text 5 units behind a red sphere 8 units wide: drawn among
    // the data the sphere hides it; drawn on top it shows over the sphere,
    // on its black plate, its glyphs' edges smoothed (grey pixels between
    // white ink and black plate), which solid text drawn without
    // multisampling never has.
    Viewport3D view;
    view.resize(300, 200);
    view.setClearColor(Qt::black);
    auto* sphere = new Sphere3D(view.scene());
    sphere->setSize(8, 8, 8);
    sphere->setMaterialSource(MaterialSource::color(Qt::red, &view));
    auto* text = new Text3D(view.scene());
    text->setFontSize(2.0);
    text->setText(QStringLiteral("808"));
    text->setPosition(0, 0, 5);
    text->setMaterialSource(MaterialSource::color(Qt::white, &view));
    view.show();
    QWindow* w = view.renderWindow();
    QImage shot = shotOnceCentreShows(w, Qt::red);
    const double dpr = w->devicePixelRatio();
    // The text's box on screen, a little inside it (at 25 units, 200 /
    // (2·25·tan 22.5°) = 9.7 pixels a unit).
    const QPointF c(shot.width() / 2.0, shot.height() / 2.0);
    const double perUnit = shot.height() / (2 * 25 * std::tan(std::numbers::pi / 8));
    const QRect box(
        QPoint(int(c.x() - 0.45 * text->textWidth() * perUnit), int(c.y() - 0.45 * text->textHeight() * perUnit)),
        QPoint(int(c.x() + 0.45 * text->textWidth() * perUnit), int(c.y() + 0.45 * text->textHeight() * perUnit)));
    EXPECT_EQ(inksIn(shot, box).white, 0);

    text->setDrawnOnTop(true);
    text->setPlate(MaterialSource::color(Qt::black, &view), 1.0, 0.2);
    EXPECT_TRUE(text->plate()->drawnOnTop());
    Inks over;
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            shot = w->screen()->grabWindow(w->winId()).toImage();
            over = inksIn(shot, box);
            return over.white > 0;
        },
        kPatienceMs));
    EXPECT_GT(over.white, 20);
    EXPECT_GT(over.grey, over.white / 4) << "edges not smoothed";
    // Over the plate, nothing of the red sphere shows between the glyphs.
    int red = 0;
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x)
            if (shot.pixelColor(x, y).red() > 200 && shot.pixelColor(x, y).green() < 60) ++red;
    EXPECT_EQ(red, 0);
    // Below the text the sphere (48 pixels in radius) shows as before.
    EXPECT_EQ(shot.pixelColor(QPoint(int(c.x()), int(c.y() + 30 * dpr))).name(), "#ff0000");
}

TEST_F(Scene3DTest, ScreensWithScenesOpenAndCloseTwentyTimes) {
    // The main screen with its logo, opening the two-dimensional box from
    // the menu and going back, each time drawing a few frames.
    TForm1 form;
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form, kPatienceMs));
    for (int i = 0; i < 20; ++i) {
        form.ListBoxItem1Click();
        ASSERT_NE(form.CurrentFrame(), nullptr);
        auto* box = qobject_cast<TFrameParticleInABox2D*>(form.CurrentFrame());
        ASSERT_NE(box, nullptr);
        EXPECT_TRUE(drawsAFrameAfter(*box->Viewport3D1, 0));
        EXPECT_EQ(box->Mesh1->vertexCount(), 10201);
        form.SpeedButton2Click();
        EXPECT_EQ(form.CurrentFrame(), nullptr);
    }
    // The box alone, as its own window.
    for (int i = 0; i < 20; ++i) {
        auto* frame = new TFrameParticleInABox2D(nullptr);
        frame->resize(900, 600);
        frame->show();
        EXPECT_TRUE(drawsAFrameAfter(*frame->Viewport3D1, 0));
        delete frame;
    }
    EXPECT_TRUE(messages->messages.isEmpty());
}

TEST_F(Scene3DTest, TranslucentLayersBlendFarToNearWhateverTheirOrder) {
    // Two translucent squares of one mesh, red in front of blue, seen
    // straight on. Half red over half blue over black is (128, 0, 64); the
    // wrong order would give (64, 0, 128). Given in either order, and then
    // turned half round so that blue is in front, the mesh must blend the
    // far square first.
    Viewport3D view;
    view.resize(300, 200);
    // Screen grabs read what shows on the display, which other test
    // programs share: a corner where their windows do not open.
    view.move(1600, 860);
    view.setClearColor(Qt::black);
    QImage colours(1, 2, QImage::Format_ARGB32);
    colours.setPixel(0, 0, qRgb(255, 0, 0)); // v < 0.5
    colours.setPixel(0, 1, qRgb(0, 0, 255)); // v > 0.5
    auto* mesh = new Mesh3D(view.scene());
    mesh->setMaterialSource(MaterialSource::texture(colours, &view));
    mesh->setOpacity(0.5);
    mesh->setTwoSided(true);
    mesh->setSize(6, 6, 4);
    mesh->setDataBox({-3, -3, 0}, {3, 3, 4});
    // x, y, z, u, v: the red square at z = 0 (near), the blue one at z = 4.
    const std::vector<float> vertices = {-3,    -3,    0, 0, 0.25f, 3,     -3,    0,  0, 0.25f, 3,     3,    0,  0,
                                         0.25f, -3,    3, 0, 0,     0.25f, -3,    -3, 4, 0,     0.75f, 3,    -3, 4,
                                         0,     0.75f, 3, 3, 4,     0,     0.75f, -3, 3, 4,     0,     0.75f};
    const std::vector<std::uint32_t> nearFirst = {0, 1, 2, 2, 3, 0, 4, 5, 6, 6, 7, 4};
    const std::vector<std::uint32_t> farFirst = {4, 5, 6, 6, 7, 4, 0, 1, 2, 2, 3, 0};
    scene3d::Camera camera;
    camera.position = {0, 0, -20};
    view.setCamera(camera);
    view.show();
    QWindow* w = view.renderWindow();
    auto centreAfterFrames = [&](QColor expected) {
        const QImage shot = shotOnceCentreShows(w, expected);
        return shot.pixelColor(shot.width() / 2, shot.height() / 2);
    };
    const QColor redOverBlue(128, 0, 64), blueOverRed(64, 0, 128);
    for (const auto& order : {nearFirst, farFirst}) {
        mesh->setRotationAngle({0, 0, 0});
        mesh->setData(vertices, order);
        const QColor c = centreAfterFrames(redOverBlue);
        EXPECT_TRUE(closeTo(c, redOverBlue)) << c.name().toStdString();
        mesh->setRotationAngle({0, 180, 0});
        const QColor turned = centreAfterFrames(blueOverRed);
        EXPECT_TRUE(closeTo(turned, blueOverRed)) << turned.name().toStdString();
    }
}

namespace {
/// Resident memory after handing freed memory back to the system (the
/// render threads' allocator arenas keep it otherwise, which is not a leak).
long residentKilobytes() {
    malloc_trim(0);
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly)) return -1;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields[1].toLong() * (sysconf(_SC_PAGESIZE) / 1024) : -1;
}
} // namespace

TEST_F(Scene3DTest, OpeningTheBoxTwoHundredTimesReusesOneEngineAndKeepsMemoryBounded) {
    // Each opening used to make and drop a 3-D engine (a native OpenGL
    // window, an aspect engine, compiled shaders), and Qt 3D keeps some
    // memory of every engine it had. Now every opening shows its scene in
    // the same kept window. Mesa's software renderer still keeps a few tens
    // of kilobytes per opening (measured 30 to 100 KB, varying from run to
    // run), so the memory bound is loose: it catches a scene or an engine
    // left behind per opening (hundreds of kilobytes each).
    TForm1 form;
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form, kPatienceMs));
    QWindow* window = nullptr;
    bool sameWindow = true;
    auto openAndClose = [&] {
        form.ListBoxItem1Click();
        auto* box = qobject_cast<TFrameParticleInABox2D*>(form.CurrentFrame());
        if (!box) return;
        EXPECT_TRUE(drawsAFrameAfter(*box->Viewport3D1, 0));
        QWindow* shown = box->Viewport3D1->renderWindow();
        if (!window) window = shown;
        sameWindow = sameWindow && shown == window;
        form.SpeedButton2Click();
    };
    for (int i = 0; i < 20; ++i)
        openAndClose(); // caches, pools and the allocator settle
    const long before = residentKilobytes();
    ASSERT_GT(before, 0);
    for (int i = 0; i < 200; ++i)
        openAndClose();
    const long grown = residentKilobytes() - before;
    EXPECT_TRUE(sameWindow);
#if defined(__SANITIZE_ADDRESS__)
    // AddressSanitizer holds freed memory back in its quarantine, so the
    // resident size says nothing about leaks there (its leak check does).
    (void)grown;
#else
    EXPECT_LT(grown, 40 * 1024) << grown << " KB";
#endif
    EXPECT_TRUE(messages->messages.isEmpty());
}

TEST_F(Scene3DTest, BackFromAnyScreenLeavesNothingQueuedInTheEngines) {
    // Once a 3-D view has shown, its engine has started and takes in every
    // node made or removed in its scene at its next step. A screen that built
    // a scene for a hidden view (the walk's 3-D tab), or whose view went
    // without a step, used to leave its nodes and their removals queued
    // there, and every later removal was looked up among them.
    TForm1 form;
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form, kPatienceMs));
    auto open = [&](const char* component) {
        QMetaObject::invokeMethod(&form, (QByteArray(component) + "Click").constData(), Qt::DirectConnection);
        QApplication::processEvents();
    };
    auto back = [&] {
        form.SpeedButton2Click();
        EXPECT_TRUE(framesFreed());
    };
    open("ListBoxItem29"); // the hydrogen atom: its view shows and draws
    Viewport3D* view = form.CurrentFrame()->findChild<Viewport3D*>();
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(drawsAFrameAfter(*view, 0));
    back();
    EXPECT_FALSE(Viewport3D::sceneChangesQueued());
    // The random walk builds its 3-D walk on a hidden tab. The engine makes
    // the meshes of its label texts once and keeps them for the next visits;
    // from then on the hidden scene adds nothing to the engine.
    open("ListBoxItem6");
    back();
    EXPECT_FALSE(Viewport3D::sceneChangesQueued());
    open("ListBoxItem6");
    EXPECT_FALSE(Viewport3D::sceneChangesQueued());
    back();
    for (const TForm1::MenuEntry& e : TForm1::menuEntries()) {
        if (!e.create) continue;
        open(e.component);
        back();
        EXPECT_FALSE(Viewport3D::sceneChangesQueued()) << e.component;
    }
    EXPECT_TRUE(messages->messages.isEmpty());
}
