// The hydrogen-atom screen's scene texts and progress: the opening cloud's
// ticks beside their points, each axis keeps the tick at its end where
// texts are thinned, and a run's progress text starts from the run's own
// count. R = 280 a₀ for n = 10 (the plot range), ticks
// every 280/5 = 56 a₀.
#include "common/Controls.h"
#include "common/Random.h"
#include "common/Scene3D.h"
#include "common/Scene3DFramingModel.h"
#include "schrodinger/uQMHydrogenAtom.h"
#include "support/ShownFrameTest.h"

#include <QLabel>
#include <QTest>
#include <algorithm>
#include <cmath>

class HydrogenAtomSceneTest : public ShownFrameTest<TFrameHydrogenAtom> {
protected:
    void beforeOpen() override { rng::seed(2026); }
    void plot(const char* n, const char* l, const char* points) {
        replaceText(frame->Edit5, QString::fromLatin1(n));
        replaceText(frame->Edit4, QString::fromLatin1(l));
        replaceText(frame->Edit6, QStringLiteral("0"));
        replaceText(frame->Edit13, QString::fromLatin1(points));
        click(frame->Button2);
        ASSERT_TRUE(QTest::qWaitFor([this] { return !frame->isRunning(); }, kPatienceMs));
    }
    /// The ticks of the last run, in the order they were made.
    QList<Text3D*> ticks() const {
        QList<Text3D*> out;
        for (Object3D* o : frame->Ellipse3D1->childObjects())
            if (auto* t = qobject_cast<Text3D*>(o)) out << t;
        return out;
    }
};

TEST_F(HydrogenAtomSceneTest, TheOpeningCloudsTicksStandBesideTheirPointsOnPlates) {
    // Ticks −30 … 30 in steps of 6 on three axes, the origin's "0" once,
    // and the cloud.
    EXPECT_EQ(frame->Ellipse3D1->childObjects().size(), 32);
    // The grids read their frequency as the 2-D box's do, the distance
    // between lines: 20 units leave the centre lines and the edges.
    for (Grid3D* g : {frame->GridXY, frame->GridXZ, frame->GridYZ})
        EXPECT_EQ(g->lines().size(), 6u * 4u);
    // Every tick label shown stands beside the point it names, in the view:
    // clear of the point, a corner or side within a few pixels of it. They
    // come in threes (X, Y, Z) for k = −5 … 5, the origin's "0" on X alone;
    // each over the points on its plate.
    QList<Text3D*> ticks;
    for (Object3D* o : frame->Ellipse3D1->childObjects())
        if (auto* t = qobject_cast<Text3D*>(o)) ticks << t;
    ASSERT_EQ(ticks.size(), 31);
    int i = 0, shown = 0;
    const double w = frame->Viewport3D1->width(), h = frame->Viewport3D1->height();
    auto besideItsPoint = [&](const Text3D* t, scene3d::Vec3 at) {
        const scene3d::ViewPoint p =
            scene3d::projectToView(frame->Viewport3D1->camera(), w, h, frame->Ellipse3D1->sceneMatrix().apply(at));
        const scene3d::ViewRect box = scene3d::outlineBox(frame->Viewport3D1->textOutline(t));
        const double left = box.x - box.width / 2, right = box.x + box.width / 2;
        const double top = box.y - box.height / 2, bottom = box.y + box.height / 2;
        const double dx = std::max({left - p.x, p.x - right, 0.0}), dy = std::max({top - p.y, p.y - bottom, 0.0});
        // A few pixels off; three times that where lines meet at the point.
        return dx + dy > 1.0 && std::hypot(dx, dy) < 14.0;
    };
    for (int k = -5; k <= 5; ++k) {
        const double along = 9.0 / 5.0 * (k + 5);
        Text3D* x = ticks[i++];
        EXPECT_EQ(x->text(), QString::number(6 * k));
        if (x->isVisible()) {
            ++shown;
            EXPECT_TRUE(besideItsPoint(x, {along, 9, 0})) << k;
        }
        if (k == 0) continue;
        Text3D* y = ticks[i++];
        Text3D* z = ticks[i++];
        if (y->isVisible()) {
            ++shown;
            EXPECT_TRUE(besideItsPoint(y, {9, 18 - along, 0})) << k;
        }
        if (z->isVisible()) {
            ++shown;
            EXPECT_TRUE(besideItsPoint(z, {9, 9, along - 9})) << k;
        }
        EXPECT_EQ(z->position().z, along - 9) << k;
    }
    // At 1280 × 800 the view leaves room for most of them.
    EXPECT_GT(shown, 31 / 2);
    for (Text3D* t : ticks) {
        EXPECT_TRUE(t->drawnOnTop());
        ASSERT_NE(t->plate(), nullptr);
        EXPECT_TRUE(t->plate()->drawnOnTop());
    }
}

TEST_F(HydrogenAtomSceneTest, EachAxisKeepsTheTickAtItsEnd) {
    // The cloud's ticks come as X, Y, Z for k = −5 … 5 with the origin on X
    // alone: X's ends are the first and the 29th.
    plot("10", "0", "200");
    const QList<Text3D*> cloud = ticks();
    ASSERT_EQ(cloud.size(), 31);
    for (const Text3D* end : {cloud[0], cloud[28]}) {
        EXPECT_TRUE(end->text() == "-280" || end->text() == "280") << end->text().toStdString();
        EXPECT_TRUE(end->isVisible()) << end->text().toStdString();
    }
    // The surface's r axis: 0 … 280 first.
    frame->RadioButton16->click();
    plot("10", "0", "200");
    const QList<Text3D*> surface = ticks();
    ASSERT_GE(surface.size(), 6);
    EXPECT_EQ(surface[5]->text(), "280");
    EXPECT_TRUE(surface[5]->isVisible());
}

TEST_F(HydrogenAtomSceneTest, ARunsProgressStartsFromItsOwnZero) {
    // The opening run ended at its last hundredth point of 2000.
    EXPECT_EQ(frame->Label23->text(), "Finding points to plot: 1900 / 2000");
    // A state with few accepted tries (10s), so the run is still going when
    // the click returns.
    replaceText(frame->Edit5, QStringLiteral("10"));
    replaceText(frame->Edit4, QStringLiteral("0"));
    replaceText(frame->Edit13, QStringLiteral("100"));
    click(frame->Button2);
    EXPECT_EQ(frame->Label23->text(), "Finding points to plot: 0 / 100");
    ASSERT_TRUE(QTest::qWaitFor([this] { return !frame->isRunning(); }, kPatienceMs));
    EXPECT_EQ(frame->Label23->text(), "Finding points to plot: 0 / 100");
}
