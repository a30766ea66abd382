#pragma once
// The fixture of the statistical-mechanics screen's tests: the screen shown
// with a seeded generator, and the clicks, typing and waits its tests share.

#include "common/BackgroundRun.h"
#include "common/Chart.h"
#include "common/Controls.h"
#include "common/Random.h"
#include "common/TabControl.h"
#include "statistics/uQMSMQS.h"
#include "support/SeriesValues.h"
#include "support/ShownFrameTest.h"

#include <QApplication>
#include <QLineEdit>
#include <QTabBar>
#include <QTest>

/// Clicks the tab of `item` in its tab control with the mouse.
inline void clickTab(TTabControl* control, QWidget* item) {
    QTabBar* bar = control->findChild<QTabBar*>();
    ASSERT_NE(bar, nullptr);
    const QRect r = bar->tabRect(control->indexOf(item));
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, r.center());
    QApplication::processEvents();
}

class SMQSTest : public ShownFrameTest<TFrameSMQS> {
protected:
    void beforeOpen() override { rng::seed(42); }
    /// Every edit's text, to see that nothing changed.
    QStringList allTexts() {
        QStringList texts;
        for (QLineEdit* e : frame->findChildren<QLineEdit*>())
            texts << e->objectName() + "=" + e->text();
        return texts;
    }
    /// Types a count of iterations for gas A as the user does (its validator
    /// accepts up to 10⁷).
    void typeIterations(const char* count) {
        frame->speeds.Edit189->setFocus();
        replaceText(frame->speeds.Edit189, QString::fromLatin1(count));
    }
    /// Waits until the screen's sampling runs, which go behind it, are over.
    bool runsEnded() {
        return QTest::qWaitFor(
            [this] {
                for (auto* run : frame->findChildren<BackgroundRun*>())
                    if (run->isRunning()) return false;
                return true;
            },
            20000);
    }
};
