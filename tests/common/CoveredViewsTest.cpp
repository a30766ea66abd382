// Widgets over the 3-D views. A view is a native window of its own, drawn
// over every widget painted above it: such a widget would be hidden by the
// scene, or show black where the window is cut away for it. So wherever a
// widget can cover a shown view (the main screen's about panel; every tab
// and tool-bar panel of the screens with a scene, at both window sizes),
// the view must know it is covered: it then stands still as a picture
// under the widget.
#include "common/Scene3D.h"
#include "nuclear/uQMNuclearPhysicsDatabase.h"
#include "shell/Unit1.h"
#include "support/ScreenTest.h"

#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

namespace {

/// Whether `w` is painted after (over) `view`: the later of the two
/// children of their nearest common ancestor that lead to them.
bool paintedOver(const QWidget* w, const QWidget* view) {
    const QWidget* common = view->parentWidget();
    while (common && !common->isAncestorOf(w))
        common = common->parentWidget();
    if (!common) return false; // another window: the platform stacks it
    auto childLeadingTo = [common](const QWidget* x) {
        while (x->parentWidget() != common)
            x = x->parentWidget();
        return x;
    };
    const QObjectList& order = common->children();
    return order.indexOf(childLeadingTo(w)) > order.indexOf(childLeadingTo(view));
}

/// The shown widgets over a shown view that the view does not know about,
/// as "widget over view".
QStringList uncoveredWidgets(QWidget* form) {
    QStringList out;
    for (Viewport3D* view : form->findChildren<Viewport3D*>()) {
        if (!view->isVisible() || view->isCovered()) continue;
        const QRect area(view->mapTo(form, QPoint(0, 0)), view->size());
        for (QWidget* w : form->findChildren<QWidget*>()) {
            if (!w->isVisible() || w == view || view->isAncestorOf(w) || w->isAncestorOf(view)) continue;
            const QRect r(w->mapTo(form, QPoint(0, 0)), w->size());
            if (r.intersects(area) && paintedOver(w, view))
                out << w->objectName() + QStringLiteral(" over ") + view->objectName();
        }
    }
    return out;
}

class CoveredViews : public ScreenTest, public ::testing::WithParamInterface<QSize> {};

TEST_P(CoveredViews, NoWidgetStandsOverALiveView) {
    QTemporaryDir data;
    elementdb::setDataFolder(data.path());
    TForm1 form;
    form.setGeometry(QRect(QPoint(0, 0), GetParam()));
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form, kPatienceMs));
    auto check = [&](const QString& state) {
        EXPECT_EQ(uncoveredWidgets(&form), QStringList()) << state.toStdString();
    };

    check(QStringLiteral("main screen"));
    click(form.SpeedButton1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return form.Panel2->isVisible(); }, kPatienceMs));
    EXPECT_TRUE(form.Viewport3D1->isCovered());
    check(QStringLiteral("about panel open"));
    click(form.SpeedButton3);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !form.Panel2->isVisible(); }, kPatienceMs));
    EXPECT_FALSE(form.Viewport3D1->isCovered());

    // The screens with a scene: every tab, and every tool-bar button of the
    // screen (panels it shows and hides) pressed and pressed again.
    for (const char* entry : {"ListBoxItem1", "ListBoxItem29", "ListBoxItem6"}) {
        invoke(&form, (QByteArray(entry) + "Click").constData());
        SimulationFrame* frame = form.CurrentFrame();
        ASSERT_NE(frame, nullptr) << entry;
        QTabWidget* tabs = frame->findChild<QTabWidget*>();
        for (int page = 0; page < (tabs ? tabs->count() : 1); ++page) {
            if (tabs) {
                QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {}, tabs->tabBar()->tabRect(page).center());
                ASSERT_TRUE(QTest::qWaitFor([&] { return tabs->currentIndex() == page; }, kPatienceMs));
            }
            const QString state = QStringLiteral("%1, tab %2").arg(QLatin1String(entry)).arg(page);
            check(state);
            for (QToolButton* b : frame->findChildren<QToolButton*>()) {
                if (!b->isVisible() || b == frame->SpeedButton1) continue;
                for (int press = 0; press < 2; ++press) {
                    click(b);
                    QApplication::processEvents();
                    check(state + QStringLiteral(", ") + b->objectName() + QStringLiteral(" pressed"));
                }
            }
        }
        invoke(&form, "SpeedButton2Click");
        EXPECT_TRUE(framesFreed());
    }
    elementdb::setDataFolder(QString());
}

INSTANTIATE_TEST_SUITE_P(BothSizes, CoveredViews, ::testing::Values(QSize(1280, 800), QSize(1920, 1080)),
                         [](const auto& info) {
                             return std::to_string(info.param.width()) + "x" + std::to_string(info.param.height());
                         });

} // namespace
