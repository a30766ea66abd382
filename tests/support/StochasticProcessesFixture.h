#pragma once
// The fixture of the random-walk screen's tests: the screen shown with a
// seeded generator, and the clicks, typing and pixel counts its tests share.

#include "common/PlotGrid.h"
#include "common/Random.h"
#include "statistics/uQMStochasticProcesses.h"
#include "statistics/uQMStochasticProcessesPrivate.h"
#include "support/ShownFrameTest.h"

#include <QApplication>
#include <QImage>
#include <QTabBar>
#include <QTest>

class StochasticProcessesTest : public ShownFrameTest<TFrameStochasticProcesses> {
protected:
    void beforeOpen() override { rng::seed(2026); }
    void clickTab(int index) {
        QTabBar* bar = frame->TabControl1->tabBar();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(index).center());
        QApplication::processEvents();
    }
    static void clickRadio(QAbstractButton* b) {
        QTest::mouseClick(b, Qt::LeftButton, Qt::NoModifier, QPoint(6, b->height() / 2));
        QApplication::processEvents();
    }
    /// Types into the edit as the user does and leaves it by clicking `target`.
    void typeAndLeave(QLineEdit* edit, const QString& text, QAbstractButton* target) {
        focusOn(edit);
        replaceText(edit, text);
        // When the window lost the activation meanwhile (other test programs
        // share the display), getting it back returns the focus to the edit
        // without leaving it.
        focusOn(edit);
        click(target);
        QApplication::processEvents();
    }
    void focusOn(QWidget* w) {
        for (int i = 0; i < 50 && !w->hasFocus(); ++i) {
            // Other test programs on the same display can take the window
            // system's activation; Qt's own activation is what focus follows.
            frame->activateWindow();
            QApplication::setActiveWindow(frame);
            w->setFocus();
            QApplication::processEvents();
        }
        ASSERT_TRUE(w->hasFocus());
    }
    int lines(const QPlainTextEdit* memo) { return memo->document()->blockCount(); }
    /// Pixels of the walk's colour in a plot grid's drawing.
    static int bluePixels(const PlotGrid* grid) {
        const QImage& img = grid->drawing();
        int n = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x) {
                const QColor c = img.pixelColor(x, y);
                if (c.alpha() > 0 && c.blue() > 200 && c.red() < 60) ++n;
            }
        return n;
    }
};
