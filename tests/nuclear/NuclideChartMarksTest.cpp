// The isotope names on the three nuclide charts: at both window sizes, with
// the unstable isotopes shown as well and zoomed into the crowded parts by
// a drag, every name stands next to its own point, nearer to it than to any
// other, and covers no point, no axis and no other name.
#include "NuclearPhysicsFixture.h"
#include "common/Chart.h"
#include "support/ChartMarkCheck.h"

#include <QTabBar>

namespace {

/// A part of a chart to zoom into, in axis values.
struct Region {
    double left, right, bottom, top;
};

class NuclideChartMarksTest : public NuclearPhysicsTest {
protected:
    void clickTab(QWidget* tab) {
        QTabBar* bar = frame->TabControl1->tabBar();
        QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->tabRect(frame->TabControl1->indexOf(tab)).center());
    }

    /// Every mark of `chart` free, beside its own point and nearer to it
    /// than to any other (the chart keeps 4 px between them); returns how
    /// many marks it drew.
    static int checkMarks(const Chart* chart) {
        const markcheck::ChartScene scene = markcheck::sceneOf(*chart);
        for (const markcheck::MarkFault& f : markcheck::markFaults(scene))
            ADD_FAILURE() << f.what.toStdString();
        for (const markcheck::MarkFault& f : markcheck::straysFromTheirPoints(scene, 4.0))
            ADD_FAILURE() << f.what.toStdString();
        return int(scene.marks.size());
    }
};

TEST_F(NuclideChartMarksTest, NamesStandBesideTheirOwnPointsAtBothSizesZoomedAndWithUnstableIsotopes) {
    open();
    struct ChartCase {
        QWidget* tab;
        Chart* chart;
        ChartSeries* unstable;
        std::vector<Region> crowded;
    };
    const ChartCase charts[] = {
        // protons, neutrons: the light isotopes, nickel's column, krypton, lead
        {frame->TabItem2,
         frame->Chart1,
         frame->Series3,
         {{1.5, 12, 1.5, 14}, {24, 32, 26, 40}, {33, 40, 42, 52}, {78, 86, 116, 130}}},
        // mass number, binding energy
        {frame->TabItem4, frame->Chart2, frame->Pointseries4, {{0.5, 20, 0.5, 160}, {50, 70, 400, 650}}},
        // mass number, binding energy per nucleon: lithium, nickel, lead
        {frame->TabItem5,
         frame->Chart3,
         frame->PointSeries3,
         {{0.5, 20, 4, 9}, {50, 70, 8.4, 8.9}, {195, 215, 7.7, 7.95}}},
    };
    for (const QSize size : {QSize(1280, 752), QSize(1920, 1032)}) {
        frame->resize(size);
        for (const ChartCase& c : charts) {
            clickTab(c.tab);
            for (const bool unstable : {false, true}) {
                SCOPED_TRACE(c.chart->objectName().toStdString() + " at " + std::to_string(size.width()) +
                             (unstable ? " with unstable isotopes" : ""));
                c.unstable->setActive(unstable);
                c.chart->replotNow();
                EXPECT_GT(checkMarks(c.chart), 3);
                int zoomedMarks = 0;
                for (const Region& r : c.crowded) {
                    SCOPED_TRACE(r.left);
                    auto at = [&](double x, double y) {
                        return QPoint(int(std::lround(c.chart->bottomAxis().valueToPixel(x))),
                                      int(std::lround(c.chart->leftAxis().valueToPixel(y))));
                    };
                    markcheck::dragOver(c.chart, at(r.left, r.top), at(r.right, r.bottom));
                    ASSERT_TRUE(c.chart->zoomed());
                    zoomedMarks += checkMarks(c.chart);
                    markcheck::dragZoomOut(c.chart);
                    ASSERT_FALSE(c.chart->zoomed());
                }
                EXPECT_GT(zoomedMarks, int(c.crowded.size()));
            }
        }
    }
}

} // namespace
