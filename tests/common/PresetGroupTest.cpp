// Preset radio groups with a "Custom" button: a preset acts only when its
// button is not yet checked, "Custom" on every click, and the custom value's
// "Ok" applies it once and checks the button.
#include "common/PresetGroup.h"
#include "common/Controls.h"
#include "support/ScreenTest.h"

#include <QTest>
#include <QWidget>

class PresetGroupTest : public ScreenTest {};

TEST_F(PresetGroupTest, PresetsActOnceCustomAlways) {
    QWidget box;
    box.resize(200, 120);
    auto* a = new TRadioButton(QStringLiteral("A"), &box);
    auto* b = new TRadioButton(QStringLiteral("B"), &box);
    auto* custom = new TRadioButton(QStringLiteral("Custom"), &box);
    b->move(0, 30);
    custom->move(0, 60);
    for (TRadioButton* r : {a, b, custom})
        r->adjustSize();
    a->setChecked(true);
    box.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&box, kPatienceMs));

    int value = 1, customValue = 7, updates = 0;
    PresetGroup group([&] { ++updates; });
    group.addPreset(a, [&] { value = 1; });
    group.addPreset(b, [&] { value = 2; });
    group.setCustom(custom, [&] { value = customValue; });
    EXPECT_EQ(group.customButton(), custom);

    click(a); // already checked
    EXPECT_EQ(updates, 0);
    click(b);
    EXPECT_EQ(value, 2);
    EXPECT_EQ(updates, 1);
    EXPECT_TRUE(b->isChecked());
    click(b);
    EXPECT_EQ(updates, 1);
    click(custom);
    click(custom); // checked "Custom" re-applies
    EXPECT_EQ(value, 7);
    EXPECT_EQ(updates, 3);

    click(a);
    customValue = 9;
    group.applyCustom();
    EXPECT_EQ(value, 9);
    EXPECT_EQ(updates, 5);
    EXPECT_TRUE(custom->isChecked());
}
