// A cloud that grows by appends (xvfb-run): the engine draws every point
// added, those that fit the room reserved (sent alone) and those beyond it
// (the whole cloud sent again), for both kinds of cloud.
#include "common/Scene3D.h"
#include "support/ScreenTest.h"
#include "support/StraightOnView.h"

#include <QImage>
#include <QScreen>
#include <QTest>
#include <QWindow>
#include <cmath>
#include <functional>

class CloudAppendTest : public ScreenTest {};

namespace {

/// The colours of the view's picture at `spots` once they read `expected`,
/// or the last picture's after 20 s (a busy software renderer can take
/// seconds for its first frame).
QStringList colorsOnceShown(QWindow* w, const std::vector<QPoint>& spots, const QStringList& expected) {
    QStringList seen;
    static_cast<void>(QTest::qWaitFor(
        [&] {
            const QImage shot = w->screen()->grabWindow(w->winId()).toImage();
            seen.clear();
            for (const QPoint& s : spots)
                seen << shot.pixelColor(shot.width() / 2 + s.x(), shot.height() / 2 + s.y()).name();
            return seen == expected;
        },
        20000));
    return seen;
}

} // namespace

TEST_F(CloudAppendTest, AppendedPointsAreDrawnWithThoseBefore) {
    const std::function<Cloud3D*(Object3D*)> kinds[] = {
        [](Object3D* p) -> Cloud3D* { return new PointCloud3D(p); },
        [](Object3D* p) -> Cloud3D* { return new InstancedCloud3D(p); },
    };
    for (const auto& make : kinds) {
        // Points of 3 units seen straight on from 20 units in a 300 × 200
        // view: 5 units aside lie 5/(20·tan 22.5°)·100 ≈ 60 pixels from the
        // centre (y grows downwards, as on the screen).
        Viewport3D view;
        lookStraightOn(view);
        Cloud3D* cloud = make(view.scene());
        cloud->setMaterialSource(MaterialSource::color(Qt::green, &view));
        cloud->setPointSize(3.0);
        cloud->reservePoints(2);
        cloud->setPoints({-5, 0, 0}, {1, 0, 0});
        view.show();
        ASSERT_TRUE(QTest::qWaitFor([&] { return view.frameCount() > 0; }, kPatienceMs));
        QWindow* w = view.renderWindow();
        const QImage shot = w->screen()->grabWindow(w->winId()).toImage();
        const int d = static_cast<int>(std::lround(5.0 * pixelsPerUnitAt20(shot)));
        // Left, right and below the centre.
        const std::vector<QPoint> spots = {{-d, 0}, {d, 0}, {0, d}};
        const QStringList first = {"#ff0000", "#000000", "#000000"};
        EXPECT_EQ(colorsOnceShown(w, spots, first), first);

        // Within the room: the blue point alone goes to the engine.
        cloud->appendPoints({5, 0, 0}, {0, 0, 1});
        const QStringList second = {"#ff0000", "#0000ff", "#000000"};
        EXPECT_EQ(colorsOnceShown(w, spots, second), second);

        // Beyond it, a point without a colour of its own (the material's
        // green): the whole cloud goes again.
        cloud->appendPoints({0, 5, 0});
        const QStringList third = {"#ff0000", "#0000ff", "#00ff00"};
        EXPECT_EQ(colorsOnceShown(w, spots, third), third);
        EXPECT_EQ(cloud->pointCount(), 3);
        EXPECT_FALSE(cloud->pointColor(2).isValid());
        EXPECT_EQ(cloud->point(1).x, 5.0);
    }
}
