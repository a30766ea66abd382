#include "shell/Unit1.h"
#include "support/ScreenTest.h"

#include <QListWidget>

class ShellTest : public ScreenTest {};

TEST_F(ShellTest, StartsAtHome) {
    TForm1 form;
    EXPECT_EQ(form.windowTitle(), "Veltrano - Quantum Mechanics");
    EXPECT_EQ(text(&form, "Label1"), "Veltrano - Quantum Mechanics - Main screen");
    EXPECT_FALSE(find<QAbstractButton>(&form, "SpeedButton2")->isEnabled());
    EXPECT_TRUE(find<QWidget>(&form, "Panel3")->isHidden());
    EXPECT_EQ(form.CurrentFrame(), nullptr);
    EXPECT_EQ(form.width(), 1280);
    EXPECT_EQ(form.height(), 800);
}
