// Not a check: a way to look at every screen. Run it on purpose, under a
// 1920×1080 virtual display, with the screen-test program's options
// --gtest_also_run_disabled_tests --gtest_filter='Screenshots.*'
// and it writes one PNG per menu entry and tab at 1280×800 and 1920×1080
// into $VELTRANO_SHOTS (default /tmp/shots); VELTRANO_SHOTS_ONLY=<part of a
// file name> limits it to the matching screens.

#include "common/BackgroundRun.h"
#include "common/Viewport3D.h"
#include "nuclear/uQMNuclearPhysicsDatabase.h"
#include "shell/Unit1.h"
#include "support/ScreenTest.h"

#include <QDir>
#include <QScreen>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

namespace {

class Screenshots : public ScreenTest {};

/// What the display shows of the window: its 3-D views are native windows
/// of their own, which QWidget::grab() would leave blank.
void save(QWidget* window, const QString& path) {
    const QRect r = window->geometry();
    window->screen()->grabWindow(0, r.x(), r.y(), r.width(), r.height()).save(path);
}

/// Waits until what the window shows stands still: its runs ended, its
/// events handled and each 3-D view it shows drawn and, unless it keeps
/// moving (the home screen's logo swings), at rest.
void settle(QWidget* window, bool moving = false) {
    for (BackgroundRun* run : window->findChildren<BackgroundRun*>())
        EXPECT_TRUE(QTest::qWaitFor([run] { return !run->isRunning(); }, kPatienceMs));
    QCoreApplication::processEvents();
    for (Viewport3D* view : window->findChildren<Viewport3D*>()) {
        if (!view->isVisible()) continue;
        EXPECT_TRUE(QTest::qWaitFor([view] { return view->frameCount() > 0; }, kPatienceMs));
        if (!moving) {
            EXPECT_TRUE(comesToRest(*view));
        }
    }
}

QString fileName(const char* component, QSize size, const QString& tabs) {
    return QStringLiteral("%1-%2x%3%4.png")
        .arg(QLatin1String(component))
        .arg(size.width())
        .arg(size.height())
        .arg(tabs);
}

/// Grabs the window once per combination of the visible tab controls' pages,
/// walking each tab control in turn (nested ones are reached through the
/// page of their parent).
void shootTabs(QWidget* window, QWidget* root, const QString& dir, const QString& stem, int depth) {
    QList<QTabWidget*> tabs;
    for (QTabWidget* t : root->findChildren<QTabWidget*>())
        if (t->isVisibleTo(window) && (t->parentWidget() == root || !tabs.contains(t))) tabs.append(t);
    QTabWidget* outer = nullptr;
    for (QTabWidget* t : tabs) {
        bool nested = false;
        for (QTabWidget* u : tabs)
            if (u != t && u->isAncestorOf(t)) nested = true;
        if (!nested) {
            outer = t;
            break;
        }
    }
    if (!outer || depth > 2) {
        save(window, QDir(dir).filePath(stem + QStringLiteral(".png")));
        return;
    }
    const int before = outer->currentIndex();
    for (int i = 0; i < outer->count(); ++i) {
        // A real click, as some screens fill a tab only when it is clicked.
        QTest::mouseClick(outer->tabBar(), Qt::LeftButton, {}, outer->tabBar()->tabRect(i).center());
        settle(window);
        shootTabs(window, outer->widget(i), dir, stem + QStringLiteral("-t%1").arg(i), depth + 1);
    }
    outer->setCurrentIndex(before);
}

TEST_F(Screenshots, DISABLED_EveryScreenAtBothSizes) {
    const QString dir = qEnvironmentVariable("VELTRANO_SHOTS", QStringLiteral("/tmp/shots"));
    const QString only = qEnvironmentVariable("VELTRANO_SHOTS_ONLY");
    QDir().mkpath(dir);
    QTemporaryDir data;
    elementdb::setDataFolder(data.path());
    for (QSize size : {QSize(1280, 800), QSize(1920, 1080)}) {
        TForm1 form;
        form.setGeometry(QRect(QPoint(0, 0), size));
        form.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form, kPatienceMs));
        settle(&form, true);
        save(&form, QDir(dir).filePath(fileName("Home", size, QString())));
        for (const auto& entry : TForm1::menuEntries()) {
            if (!entry.create) continue;
            const QString stem = fileName(entry.component, size, QString()).chopped(4);
            if (!only.isEmpty() && !stem.contains(only)) continue;
            invoke(&form, (QByteArray(entry.component) + "Click").constData());
            settle(&form);
            shootTabs(&form, &form, dir, stem, 0);
            invoke(&form, "SpeedButton2Click");
            EXPECT_TRUE(framesFreed());
        }
    }
    elementdb::setDataFolder(QString());
}

} // namespace
