#pragma once
// The fixture of the basic-distributions screen tests: the screen shown,
// with helpers that turn its tabs by the mouse and list every text in it.
#include "common/BackgroundRun.h"
#include "common/Chart.h"
#include "common/Controls.h"
#include "common/Numbers.h"
#include "common/Random.h"
#include "shell/Unit1.h"
#include "statistics/uQMBasicDistributions.h"
#include "support/SeriesValues.h"
#include "support/ShownFrameTest.h"

#include <QApplication>
#include <QCheckBox>
#include <QPointer>
#include <QProgressBar>
#include <QRegularExpression>
#include <QTabBar>
#include <QTest>
#include <QWheelEvent>
#include <cmath>
#include <memory>

class BasicDistributionsTest : public ShownFrameTest<TFrameBasisDistributions> {
protected:
    /// A real click on a radio button's indicator (its centre may lie
    /// beyond its text, where a click does nothing).
    static void clickRadio(QAbstractButton* radio) {
        QTest::mouseClick(radio, Qt::LeftButton, Qt::NoModifier, QPoint(8, radio->height() / 2));
    }
    void showTab(QWidget* page) {
        QTabBar* bar = frame->TabControl1->tabBar();
        const int index = frame->TabControl1->indexOf(page);
        QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->tabRect(index).center());
        QApplication::processEvents();
    }
    /// Every read-out and input of the frame, to see that nothing changed.
    QStringList allTexts() {
        QStringList texts;
        for (QLineEdit* e : frame->findChildren<QLineEdit*>())
            texts << e->objectName() + "=" + e->text();
        return texts;
    }
};
