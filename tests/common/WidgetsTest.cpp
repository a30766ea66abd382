// The builders of common/Widgets: captions in their colour, the largest
// fitting font, and running a row's handler by its component name.
#include "common/Widgets.h"
#include "shell/Unit1.h"
#include "support/ScreenTest.h"

#include <QImage>

class WidgetsTest : public ScreenTest {};

TEST_F(WidgetsTest, GroupBoxCaptionIsDrawnInItsColourAndChildrenKeepTheirs) {
    QWidget window;
    window.resize(300, 120);
    QGroupBox* box =
        ui::groupBox(&window, "GroupBox1", QStringLiteral("MMMMMMMM"), QRect(0, 0, 300, 120), ui::colors::crimson);
    QLabel* inside =
        ui::label(box, "Label1", QStringLiteral("MMMMMMMM"), QRect(10, 50, 200, 30), ui::colors::royalBlue);
    window.show();
    const QImage image = window.grab().toImage();
    auto countNear = [&](const QRect& area, const QColor& c) {
        int n = 0;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x) {
                const QColor p = image.pixelColor(x, y);
                if (std::abs(p.red() - c.red()) < 40 && std::abs(p.green() - c.green()) < 40 &&
                    std::abs(p.blue() - c.blue()) < 40)
                    ++n;
            }
        return n;
    };
    EXPECT_GT(countNear(QRect(0, 0, 300, 22), ui::colors::crimson), 20);
    EXPECT_GT(countNear(inside->geometry(), ui::colors::royalBlue), 20);
    EXPECT_EQ(countNear(inside->geometry(), ui::colors::crimson), 0);
}

TEST_F(WidgetsTest, LargestFittingFont) {
    const QStringList lines = {QStringLiteral("A line of some length"), QStringLiteral("short")};
    QFont base;
    const QFont big = ui::largestFittingFont(base, lines, 100000, 12, 9);
    EXPECT_EQ(big.pixelSize(), 12);
    const QFont none = ui::largestFittingFont(base, lines, 1, 12, 9);
    EXPECT_EQ(none.pixelSize(), 9) << "the smallest when nothing fits";
    // Somewhere between: the chosen size fits and the next larger does not.
    QFont probe = base;
    probe.setPixelSize(11);
    const int width = QFontMetrics(probe).horizontalAdvance(lines[0]);
    const QFont chosen = ui::largestFittingFont(base, lines, width, 12, 9);
    EXPECT_EQ(chosen.pixelSize(), 11);
}

TEST_F(WidgetsTest, ClickHandlerByComponentName) {
    TForm1 form; // its about button's handler is SpeedButton1Click
    EXPECT_TRUE(ui::invokeClickHandler(&form, QStringLiteral("SpeedButton1")));
    EXPECT_FALSE(form.Panel2->isHidden());
    EXPECT_FALSE(ui::invokeClickHandler(&form, QStringLiteral("SpeedButton99")));
    EXPECT_FALSE(ui::invokeClickHandler(&form, QString()));
    EXPECT_FALSE(ui::invokeClickHandler(nullptr, QStringLiteral("SpeedButton1")));
}
