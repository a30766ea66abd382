// The hosting contract: the information button, and a closed frame goes at once.
#include "common/SimulationFrame.h"
#include "support/ScreenTest.h"

#include <QPointer>

class SimulationFrameTest : public ScreenTest {};

TEST_F(SimulationFrameTest, InformationButtonOpensTheExplanation) {
    SimulationFrame frame(nullptr, QStringLiteral("/docs/x.pdf"));
    auto* info = find<QToolButton>(&frame, "SpeedButton1");
    EXPECT_EQ(info->toolTip(), "Explanation of how this simulation works (pdf)");
    EXPECT_EQ(info->size(), QSize(48, 48));
    frame.resize(500, 300);
    frame.show();
    // The button is placed at the frame's right edge and above its top: x = 500 − 48 = 452, and y
    // is −45, so it sits outside the frame's own area.
    EXPECT_EQ(info->pos(), QPoint(500 - 48, -45)); // top right, 45 above the frame
    info->click();
    // The click must lead to exactly one link, an https address that ends in the path the frame
    // was given.
    ASSERT_EQ(links.size(), 1);
    EXPECT_TRUE(links[0].endsWith("/docs/x.pdf"));
    EXPECT_TRUE(links[0].startsWith("https://"));
}

TEST_F(SimulationFrameTest, ClosingAFrameFreesItAtOnce) {
    auto* frame = new SimulationFrame(nullptr, QStringLiteral("/x.pdf"));
    // QPointer becomes null when its object is destroyed, so a false value right after dispose()
    // shows the frame was deleted at once, not later from the event loop.
    QPointer<SimulationFrame> alive(frame);
    frame->dispose();
    EXPECT_FALSE(alive);
}

TEST_F(SimulationFrameTest, NoShellMeansNoTitle) {
    // With no main form set there is no shell whose title could change, so setShellTitle reports
    // false.
    SimulationFrame::setMainForm(nullptr);
    EXPECT_FALSE(SimulationFrame::setShellTitle(QStringLiteral("x")));
}
