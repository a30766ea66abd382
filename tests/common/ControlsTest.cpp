// Event order of the controls the screens rely on.
#include "common/Controls.h"
#include "common/Messages.h"
#include "common/TabControl.h"
#include "support/ScreenTest.h"

#include <QButtonGroup>
#include <QPushButton>
#include <QSlider>
#include <QTabBar>
#include <QTest>
#include <QVBoxLayout>

class ControlsTest : public ScreenTest {};

TEST_F(ControlsTest, RadioClickRunsBeforeTheCheckAndAlsoWhenChecked) {
    QWidget w;
    auto* a = new TRadioButton(QStringLiteral("A"), &w);
    auto* b = new TRadioButton(QStringLiteral("B"), &w);
    a->setChecked(true);
    QStringList log;
    QObject::connect(a, &TRadioButton::Click,
                     [&] { log << QStringLiteral("A click, A checked=%1").arg(a->isChecked()); });
    QObject::connect(b, &TRadioButton::Click,
                     [&] { log << QStringLiteral("B click, B checked=%1").arg(b->isChecked()); });
    QObject::connect(a, &QRadioButton::toggled,
                     [&](bool on) { log << QStringLiteral("A toggled %1, B checked=%2").arg(on).arg(b->isChecked()); });
    QObject::connect(b, &QRadioButton::toggled,
                     [&](bool on) { log << QStringLiteral("B toggled %1, B checked=%2").arg(on).arg(b->isChecked()); });

    b->click();
    // The click sees the old state; the loser's change handler runs first,
    // and both change handlers see the new selection.
    EXPECT_EQ(log, QStringList({"B click, B checked=0", "A toggled 0, B checked=1", "B toggled 1, B checked=1"}));

    log.clear();
    b->click(); // already checked: the click handler still runs, nothing toggles
    EXPECT_EQ(log, QStringList({"B click, B checked=1"}));

    log.clear();
    a->setChecked(true); // from code: change handlers run, no click
    EXPECT_EQ(log, QStringList({"B toggled 0, B checked=0", "A toggled 1, B checked=0"}));
}

TEST_F(ControlsTest, ACheckedRadioStaysCheckedWhenClickedBesideANestedGroup) {
    // Two kinds beside a group box of their own radios, as the hydrogen
    // screen lays out "Probability cloud" over its projection modes.
    QWidget w;
    auto* cloud = new TRadioButton(QStringLiteral("cloud"), &w);
    auto* density = new TRadioButton(QStringLiteral("density"), &w);
    auto* modes = new QWidget(&w);
    auto* plane = new TRadioButton(QStringLiteral("plane"), modes);
    auto* space = new TRadioButton(QStringLiteral("space"), modes);
    cloud->setGeometry(0, 0, 100, 20);
    density->setGeometry(0, 20, 100, 20);
    modes->setGeometry(0, 40, 100, 40);
    plane->setGeometry(0, 0, 100, 20);
    space->setGeometry(0, 20, 100, 20);
    cloud->setChecked(true);
    plane->setChecked(true);
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w, kPatienceMs));
    int clicks = 0;
    QObject::connect(cloud, &TRadioButton::Click, [&] { ++clicks; });

    QTest::mouseClick(cloud, Qt::LeftButton, Qt::NoModifier, QPoint(6, 10));
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(cloud->isChecked());
    EXPECT_TRUE(plane->isChecked());
    QTest::mouseClick(density, Qt::LeftButton, Qt::NoModifier, QPoint(6, 10));
    EXPECT_TRUE(density->isChecked());
    EXPECT_FALSE(cloud->isChecked());
    EXPECT_TRUE(plane->isChecked());
    QTest::mouseClick(space, Qt::LeftButton, Qt::NoModifier, QPoint(6, 10));
    EXPECT_TRUE(space->isChecked());
    EXPECT_FALSE(plane->isChecked());
    EXPECT_TRUE(density->isChecked());
}

TEST_F(ControlsTest, TrackBarTracksEveryChangeAndNothingElse) {
    TTrackBar bar;
    bar.setRange(0, 10);
    int tracked = 0;
    QObject::connect(&bar, &TTrackBar::tracking, [&] { ++tracked; });

    bar.setValue(2.5);
    EXPECT_EQ(tracked, 1);
    EXPECT_DOUBLE_EQ(bar.value(), 2.5); // floating-point valued
    bar.setValue(2.5);
    bar.setMaximum(10);
    bar.setMinimum(0);
    EXPECT_EQ(tracked, 1); // nothing changed: no event

    bar.setMaximum(2); // range changes and clamps the value: one event
    EXPECT_EQ(tracked, 2);
    EXPECT_DOUBLE_EQ(bar.value(), 2.0);
    bar.setMinimum(-1);
    EXPECT_EQ(tracked, 3);
    bar.setValue(NAN); // ignored
    EXPECT_EQ(tracked, 3);

    bar.slider()->setValue(bar.slider()->minimum()); // the user drags to the start
    EXPECT_EQ(tracked, 4);
    EXPECT_DOUBLE_EQ(bar.value(), -1.0);
}

namespace {
// An active window with an edit that has the focus and a button.
struct EditAndButton {
    QWidget window;
    TEdit* edit = new TEdit(&window);
    QPushButton* button = new QPushButton(QStringLiteral("Ok"), &window);

    bool focusEdit() {
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(edit);
        layout->addWidget(button);
        window.show();
        window.activateWindow();
        if (!QTest::qWaitForWindowActive(&window, kPatienceMs)) return false;
        edit->setFocus();
        QCoreApplication::processEvents();
        return edit->hasFocus();
    }
};
} // namespace

TEST_F(ControlsTest, EditExitRunsBeforeTheButtonClick) {
    EditAndButton ui;
    ASSERT_TRUE(ui.focusEdit());
    TEdit* edit = ui.edit;
    QPushButton* button = ui.button;

    QStringList log;
    QObject::connect(edit, &TEdit::exited, [&] { log << QStringLiteral("exit"); });
    QObject::connect(button, &QPushButton::clicked, [&] { log << QStringLiteral("click"); });
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(log, QStringList({"exit", "click"}));
}

// An exit handler that refuses its text while a button is being pressed:
// the message waits for the release, the click still happens, and a click
// handler that reports the same fault does not double the message.
TEST_F(ControlsTest, RefusalOnExitKeepsTheClickAndShowsOneMessage) {
    EditAndButton ui;
    ASSERT_TRUE(ui.focusEdit());
    TEdit* edit = ui.edit;
    QPushButton* button = ui.button;

    QStringList log;
    QObject::connect(edit, &TEdit::exited, [&] {
        log << QStringLiteral("exit");
        Messages::showMessage(QStringLiteral("Invalid value!"));
    });
    QObject::connect(button, &QPushButton::clicked, [&] {
        log << QStringLiteral("click");
        Messages::showMessage(QStringLiteral("Invalid value!"));
    });
    QTest::mousePress(button, Qt::LeftButton);
    EXPECT_TRUE(messages->messages.isEmpty()); // not while the button is down
    QTest::mouseRelease(button, Qt::LeftButton);
    QCoreApplication::processEvents();
    EXPECT_EQ(log, QStringList({"exit", "click"}));
    EXPECT_EQ(messages->messages, QStringList{"Invalid value!"});
}

TEST_F(ControlsTest, TabsTakeTheirGivenWidthsAndNeverCutACaption) {
    TTabControl tabs;
    QWidget* shortCaption = tabs.addItem("TabItem1", QStringLiteral("A"));
    QWidget* longCaption = tabs.addItem("TabItem2", QStringLiteral("A caption far wider than its tab's width"));
    QWidget* free = tabs.addItem("TabItem3", QStringLiteral("B"));
    const int natural = tabs.tabBar()->tabRect(2).width();
    tabs.setItemWidth(shortCaption, 140);
    tabs.setItemWidth(longCaption, 60);
    tabs.resize(1200, 300);
    tabs.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&tabs, kPatienceMs));
    QTabBar* bar = tabs.tabBar();
    EXPECT_EQ(bar->tabRect(tabs.indexOf(shortCaption)).width(), 140);
    EXPECT_GT(bar->tabRect(tabs.indexOf(longCaption)).width(),
              bar->fontMetrics().horizontalAdvance(bar->tabText(tabs.indexOf(longCaption))));
    EXPECT_EQ(bar->tabRect(tabs.indexOf(free)).width(), natural);
    EXPECT_EQ(tabs.findChild<QWidget*>("TabItem2"), longCaption);
}

TEST_F(ControlsTest, SpinBoxShowsOnlyTheDigitsItsValueNeeds) {
    TSpinBox box;
    box.setRange(0, 1000000);
    const struct {
        double value;
        const char* text;
    } cases[] = {{3000, "3000"}, {0.5, "0.5"}, {0.125, "0.125"}, {0.1254, "0.125"}, {1000000, "1000000"}, {0, "0"}};
    for (const auto& c : cases) {
        box.setValue(c.value);
        EXPECT_EQ(box.text(), QString::fromLatin1(c.text)) << c.value;
    }
}
