// Not a check: a way to look at every screen. Run it on purpose, under a
// 1920×1080 virtual display, with the screen-test program's options
// --gtest_also_run_disabled_tests --gtest_filter='Screenshots.*'
// and it writes one PNG per menu entry and tab at 1280×800 and 1920×1080
// into $VELTRANO_SHOTS (default /tmp/shots); VELTRANO_SHOTS_ONLY=<part of a
// file name> limits it to the matching screens.

#include "common/BackgroundRun.h"
#include "common/Controls.h"
#include "common/Viewport3D.h"
#include "nuclear/uQMNuclearPhysicsDatabase.h"
#include "schrodinger/uQMHydrogenAtom.h"
#include "schrodinger/uQMParticleInABox2D.h"
#include "shell/Unit1.h"
#include "statistics/uQMStochasticProcesses.h"
#include "support/SceneTour.h"
#include "support/ScreenTest.h"

#include <QDir>
#include <QScreen>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QWheelEvent>
#include <QWindow>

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

/// The folder the pictures go to ($VELTRANO_SHOTS), made if missing.
QString shotsFolder() {
    QString dir = qEnvironmentVariable("VELTRANO_SHOTS", QStringLiteral("/tmp/shots"));
    QDir().mkpath(dir);
    return dir;
}

/// Shows the window at a size, at the display's corner, and waits until the
/// display shows it.
void showAt(TForm1& form, QSize size) {
    form.setGeometry(QRect(QPoint(0, 0), size));
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form, kPatienceMs));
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
    const QString dir = shotsFolder();
    const QString only = qEnvironmentVariable("VELTRANO_SHOTS_ONLY");
    QTemporaryDir data;
    elementdb::setDataFolder(data.path());
    for (QSize size : {QSize(1280, 800), QSize(1920, 1080)}) {
        TForm1 form;
        showAt(form, size);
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

// The 3-D screens turned: hydrogen's cloud and surface at n = 1 … 10 and,
// at n = 10, after turns of 20°, 45° and 80° about each axis, then after a
// resize; the 2-D box after the same turns. One PNG each, at both sizes.
TEST_F(Screenshots, DISABLED_ThreeDScreensTurnedAtBothSizes) {
    const QString dir = shotsFolder();
    QTemporaryDir data;
    elementdb::setDataFolder(data.path());
    for (QSize size : {QSize(1280, 800), QSize(1920, 1080)}) {
        TForm1 form;
        showAt(form, size);
        const QString at = QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
        auto shoot = [&](const std::string& state) {
            settle(&form);
            QString name = QString::fromStdString(state);
            name.replace(QStringLiteral("°"), QString()).replace(QLatin1Char(' '), QLatin1Char('-'));
            save(&form, QDir(dir).filePath(QStringLiteral("3d-%1-%2.png").arg(name, at)));
        };
        invoke(&form, "ListBoxItem29Click");
        auto* hydrogen = qobject_cast<TFrameHydrogenAtom*>(form.CurrentFrame());
        ASSERT_NE(hydrogen, nullptr);
        replaceText(hydrogen->Edit13, QStringLiteral("3000"));
        for (QAbstractButton* kind : {static_cast<QAbstractButton*>(hydrogen->RadioButton13),
                                      static_cast<QAbstractButton*>(hydrogen->RadioButton16)}) {
            kind->click();
            const std::string what = kind == hydrogen->RadioButton13 ? "hydrogen-cloud" : "hydrogen-surface";
            for (int n = 1; n <= 10; ++n) {
                replaceText(hydrogen->Edit5, QString::number(n));
                replaceText(hydrogen->Edit4, QString::number(n - 1));
                replaceText(hydrogen->Edit6, QStringLiteral("0"));
                click(hydrogen->Button2);
                ASSERT_TRUE(QTest::qWaitFor([&] { return hydrogen->Button2->isEnabled(); }, 60000));
                shoot(what + "-n" + std::to_string(n));
            }
            scenetour::everyTurn(
                hydrogen, [&](const std::string& turn) { shoot(std::string(what).append("-n10-").append(turn)); });
        }
        form.resize(size.width() == 1280 ? QSize(1920, 1080) : QSize(1280, 800));
        shoot("hydrogen-surface-turned-then-resized");
        form.resize(size);
        invoke(&form, "SpeedButton2Click");
        invoke(&form, "ListBoxItem1Click");
        auto* box = qobject_cast<TFrameParticleInABox2D*>(form.CurrentFrame());
        ASSERT_NE(box, nullptr);
        scenetour::everyTurn(box, [&](const std::string& turn) { shoot("box2d-" + turn); });
        invoke(&form, "SpeedButton2Click");
    }
    elementdb::setDataFolder(QString());
}

// The 3-D walk in the states its view must hold: a short and a long walk,
// each alone and with "Plot All Experiments", then turned by a drag and
// zoomed by the wheel, at both sizes (files RandomWalk3D-<size>-<state>.png).
TEST_F(Screenshots, DISABLED_RandomWalk3DStates) {
    const QString dir = shotsFolder();
    for (QSize size : {QSize(1280, 800), QSize(1920, 1080)}) {
        TForm1 form;
        showAt(form, size);
        invoke(&form, "ListBoxItem6Click");
        auto* frame = qobject_cast<TFrameStochasticProcesses*>(form.CurrentFrame());
        ASSERT_NE(frame, nullptr);
        QTabBar* bar = frame->TabControl1->tabBar();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(2).center());
        auto shoot = [&](const QString& state) {
            save(&form, QDir(dir).filePath(fileName("RandomWalk3D", size, QStringLiteral("-") + state)));
        };
        QWindow* w = frame->Viewport3D1->renderWindow();
        for (const char* steps : {"10", "500"}) {
            if (frame->CheckBox14->isChecked()) frame->CheckBox14->click();
            frame->Edit95->setText(QString::fromLatin1(steps));
            frame->Button2->click();
            settle(&form);
            shoot(QStringLiteral("N%1").arg(QLatin1String(steps)));
            frame->CheckBox14->click();
            settle(&form);
            shoot(QStringLiteral("N%1-all").arg(QLatin1String(steps)));
            frame->CheckBox14->click();
            settle(&form);
            for (bool all : {false, true}) {
                if (all) {
                    frame->CheckBox14->click();
                    settle(&form);
                }
                const QString stem = QStringLiteral("N%1%2").arg(QLatin1String(steps), all ? "-all" : "");
                frame->RadioButton2->click(); // dragging turns about y
                QTest::mousePress(w, Qt::LeftButton, {}, QPoint(100, 100));
                for (int x = 110; x <= 200; x += 10)
                    QTest::mouseMove(w, QPoint(x, 100 + (x - 100) / 3));
                QTest::mouseRelease(w, Qt::LeftButton, {}, QPoint(200, 133));
                settle(&form);
                shoot(stem + QStringLiteral("-dragged"));
                for (int notch = 0; notch < 3; ++notch) {
                    QWheelEvent e(QPointF(5, 5), QPointF(5, 5), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                                  Qt::NoScrollPhase, false);
                    QApplication::sendEvent(w, &e);
                }
                settle(&form);
                shoot(stem + QStringLiteral("-zoomed"));
                frame->RadioButton4->click();
            }
        }
        invoke(&form, "SpeedButton2Click");
    }
}

} // namespace
