// The hosting contract: the information button, and a frame that is closed
// while one of its handlers processes pending events stays alive until that
// handler has returned.
#include "common/SimulationFrame.h"
#include "support/ScreenTest.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <QTimer>

class SimulationFrameTest : public ScreenTest {};

TEST_F(SimulationFrameTest, InformationButtonOpensTheExplanation) {
    SimulationFrame frame(nullptr, QStringLiteral("/docs/x.pdf"));
    auto* info = find<QToolButton>(&frame, "SpeedButton1");
    EXPECT_EQ(info->toolTip(), "Explanation of how this simulation works (pdf)");
    EXPECT_EQ(info->size(), QSize(48, 48));
    frame.resize(500, 300);
    frame.show();
    EXPECT_EQ(info->pos(), QPoint(500 - 48, -45)); // top right, 45 above the frame
    info->click();
    ASSERT_EQ(links.size(), 1);
    EXPECT_TRUE(links[0].endsWith("/docs/x.pdf"));
    EXPECT_TRUE(links[0].startsWith("https://"));
}

TEST_F(SimulationFrameTest, ClosingDuringAHandlerWaitsForItToReturn) {
    auto* frame = new SimulationFrame(nullptr, QStringLiteral("/x.pdf"));
    QPointer<SimulationFrame> alive(frame);
    int steps = 0;
    {
        SimulationFrame::BusyScope busy(frame);
        // The back button's click arrives while the handler processes events.
        QTimer::singleShot(0, [frame] { frame->dispose(); });
        while (!frame->isClosing() && steps < 1000) {
            QCoreApplication::processEvents();
            ++steps;
        }
        EXPECT_TRUE(alive); // still there: the handler has not returned
        EXPECT_TRUE(frame->isClosing());
    }
    EXPECT_LT(steps, 1000);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(alive);
}

TEST_F(SimulationFrameTest, ClosingAnIdleFrameFreesItAtOnce) {
    auto* frame = new SimulationFrame(nullptr, QStringLiteral("/x.pdf"));
    QPointer<SimulationFrame> alive(frame);
    frame->dispose();
    EXPECT_FALSE(alive);
}

TEST_F(SimulationFrameTest, NoShellMeansNoTitle) {
    SimulationFrame::setMainForm(nullptr);
    EXPECT_FALSE(SimulationFrame::setShellTitle(QStringLiteral("x")));
}
