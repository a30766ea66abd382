// The hydrogen-atom screen's scene texts and progress: each axis keeps the
// tick at its end where texts are thinned, and a run's progress text starts
// from the run's own count. R = 280 a₀ for n = 10 (the plot range), ticks
// every 280/5 = 56 a₀.
#include "common/Controls.h"
#include "common/Random.h"
#include "common/Scene3D.h"
#include "schrodinger/uQMHydrogenAtom.h"
#include "support/ShownFrameTest.h"

#include <QLabel>
#include <QTest>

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
