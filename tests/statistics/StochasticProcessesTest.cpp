// The random-walk screen driven as a user does: tab and radio clicks, typed
// edits left by a click, check boxes, drags and the wheel on the 3-D view,
// a resize. Expected values by hand or python3: P = 0.8, N = 100 gives
// μ = 0.6, σ = 0.8, √(100²·0.36 + 100·0.64) = 60.531 and NiceScale(121.06)
// = 150; N = 1000 gives √(360000 + 640) = 600.533; the 2-D normal x/y rule
// at μ = (0, 1), σ = (1, 1), N = 100 gives √(100² + 200) = 100.995.
#include "common/Chart.h"
#include "common/CircleShape.h"
#include "common/PlotGrid.h"
#include "common/Random.h"
#include "shell/Unit1.h"
#include "statistics/uQMStochasticProcesses.h"
#include "statistics/uQMStochasticProcessesPrivate.h"
#include "support/ShownFrameTest.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QProgressBar>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QTabBar>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>
#include <cmath>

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

TEST_F(StochasticProcessesTest, OpensWithTheFirstRunsOfAllThreeTabs) {
    RecordProperty("open_ms", static_cast<int>(openMs));
    EXPECT_EQ(frame->objectName(), "FrameStochasticProcesses");
    EXPECT_EQ(frame->TabControl1->currentWidget(), frame->TabItem5);
    EXPECT_EQ(frame->TabControl1->tabBar()->tabTextColor(1), QColor(0xDC, 0x14, 0x3C));
    EXPECT_FALSE(frame->Label17->isVisible());
    const std::pair<const char*, const char*> texts[] = {
        // 1-D: the custom rule at P = 0.8, N = 100.
        {"Edit84", "0.60"},
        {"Edit6", "60"},
        {"Edit8", "0.80"},
        {"Edit7", "60.53"},
        {"Edit39", "150"},
        {"Edit52", "0.20"},
        // The 1-D ensemble: N = 1000, predicted mean 1000·0.6, RMS 600.53.
        {"Edit53", "600.00"},
        {"Edit42", "600.53"},
        // 2-D: fixed radius R = 1, N = 100: RMS 10, scale NiceScale(20).
        {"Edit1", "10.00"},
        {"Edit10", "1"},
        {"Edit31", "20"},
        {"Edit30", "31.62"}, // R·√1000
        {"Edit56", "(0 , 0)"},
        // 3-D: normal radius μ = 0, σ = 1, N = 100.
        {"Edit14", "1.00"},
        {"Edit11", "10.00"},
        {"Edit101", "20"},
        {"Edit104", "31.62"},
        {"Edit110", "(0 , 0, 0)"},
    };
    for (const auto& [name, value] : texts)
        EXPECT_EQ(t(name), QString::fromUtf8(value)) << name;
    EXPECT_EQ(frame->GroupBox21->title(), "Ensemble Analysis - Fixed Step Size (+1 or -1) - P(X=1) = 0.8");
    EXPECT_EQ(frame->GroupBox18->title(), "Radius Fixed Step R = 1 - Angle Uniformly Distributed");
    EXPECT_EQ(frame->Label101->text(), QStringLiteral("Step Drift (mean):                \u03BC = 2P-1 = "));
    EXPECT_EQ(lines(frame->Memo4), 101);
    EXPECT_EQ(lines(frame->Memo2), 101);
    EXPECT_EQ(lines(frame->Memo7), 101);
    EXPECT_EQ(frame->Memo4->toPlainText().section('\n', 0, 0), "[0]");
    EXPECT_EQ(frame->Memo2->toPlainText().section('\n', 0, 0), "[0.00 , 0.00]");
    EXPECT_EQ(frame->Memo7->toPlainText().section('\n', 0, 0), "[0.00,  0.00,  0.00]");
    EXPECT_TRUE(t("Edit29").startsWith("R = ") && t("Edit29").endsWith(QStringLiteral("\u00B0")));
    EXPECT_EQ(frame->BarSeries2->count(), 10);
    EXPECT_EQ(frame->BarSeries1->count(), 10);
    EXPECT_EQ(frame->BarSeries4->count(), 10);
    EXPECT_EQ(frame->Chart7->titleLines().value(0), "Ensemble Distribution (X Runs, N Samples)");
    EXPECT_EQ(frame->stepBoxCount(), 100); // normal steps are never exactly 0
    click(frame->SpeedButton1);
    ASSERT_EQ(links.size(), 1);
    EXPECT_TRUE(links[0].endsWith("/wp-content/uploads/2026/08/QMStochasticProcessesRandomWalk.pdf"));
}

TEST_F(StochasticProcessesTest, EnsemblesAgreeWithTheoryWithinFiveStandardErrors) {
    // 1-D custom P = 0.8, N = 1000, X = 1000: mean 600, sd √(1000·0.64) = 25.3.
    EXPECT_NEAR(t("Edit45").toDouble(), 600.0, 5 * 25.3 / std::sqrt(1000.0));
    // RMS: E[e²] = 360640, sd of e² ≈ 2·600·25.3 = 30360: ± 5·960 in e², ± 4 in e.
    EXPECT_NEAR(t("Edit41").toDouble(), 600.53, 4.0);
    // 2-D unit steps, N = 1000: E[d²] = 1000, d² exponential (sd 1000): X = 1000.
    const double rms2 = t("Edit34").toDouble();
    EXPECT_NEAR(rms2 * rms2, 1000.0, 5 * 1000.0 / std::sqrt(1000.0));
    // 3-D |G(0, 1)| steps: E[d²] = 1000; per axis variances 250, 250, 500:
    // sd of d² √(2·250² + 2·250² + 2·500²) = 866.
    const double rms3 = t("Edit103").toDouble();
    EXPECT_NEAR(rms3 * rms3, 1000.0, 5 * 866.0 / std::sqrt(1000.0));
    int total = 0;
    for (int i = 0; i < frame->BarSeries1->count(); ++i)
        total += static_cast<int>(frame->BarSeries1->y(i));
    EXPECT_EQ(total, 1000);
}

TEST_F(StochasticProcessesTest, TabClicksColourTheirCaptionAndShowTheHint) {
    clickTab(2);
    EXPECT_EQ(frame->TabControl1->currentWidget(), frame->TabItem10);
    EXPECT_TRUE(frame->Label17->isVisible());
    EXPECT_EQ(frame->TabControl1->tabBar()->tabTextColor(2), QColor(0xDC, 0x14, 0x3C));
    EXPECT_EQ(frame->TabControl1->tabBar()->tabTextColor(1), QColor(Qt::black));
    clickTab(0);
    EXPECT_FALSE(frame->Label17->isVisible());
    EXPECT_EQ(frame->TabControl1->tabBar()->tabTextColor(0), QColor(0xDC, 0x14, 0x3C));
    // The 1-D path is drawn on its grid once the tab shows it.
    EXPECT_GT(bluePixels(frame->PlotGrid2), 10);
    // The keyboard chooses tabs as well: two steps right reach the 3-D tab.
    QTabBar* bar = frame->TabControl1->tabBar();
    bar->setFocus();
    QTest::keyClick(bar, Qt::Key_Right);
    QTest::keyClick(bar, Qt::Key_Right);
    EXPECT_EQ(frame->TabControl1->currentWidget(), frame->TabItem10);
    EXPECT_TRUE(frame->Label17->isVisible());
    EXPECT_EQ(bar->tabTextColor(2), QColor(0xDC, 0x14, 0x3C));
    EXPECT_EQ(bar->tabTextColor(0), QColor(Qt::black));
}

TEST_F(StochasticProcessesTest, ValidatorsReplaceRefusedValues) {
    clickTab(0);
    const struct {
        QLineEdit* edit;
        QAbstractButton* leaveBy;
        const char* typed;
        const char* message; // empty: no message
        const char* after;
    } cases[] = {
        {frame->Edit37, frame->Button12, "abc", "", "1000"},
        {frame->Edit37, frame->Button12, "1e9", "", "1000"},
        {frame->Edit37, frame->Button12, "1", "The number of steps must be a value between 2 and 10000!", "100"},
        {frame->Edit51, frame->Button12, "1.5", "The probability P must be a value between 0 and 1!", "0.8"},
        {frame->Edit51, frame->Button12, "NAN", "The probability P must be a value between 0 and 1!", "0.8"},
        {frame->Edit58, frame->Button12, "2.50", "", "2.5"},
        {frame->Edit58, frame->Button12, "INF", "The Mean must be a value between -10 and 10!", "0"},
        {frame->Edit38, frame->Button12, "abc", "", "1"},
        {frame->Edit38, frame->Button12, "-INF", "The Standard Deviation must be a value between 0 and 10!", "1"},
        {frame->Edit40, frame->Button14, "99", "The number of experimnets must be a value between 100 and 100000!",
         "1000"},
        {frame->Edit48, frame->Button14, "1", "The number of bins must be at least 2.", "2"},
        {frame->Edit48, frame->Button14, "abc", "The number of bins must be at least 2.", "2"},
        {frame->Edit48, frame->Button14, "31", "The maximum is 30 bins.", "30"},
        {frame->Edit48, frame->Button14, "15", "", "15"},
    };
    for (const auto& c : cases) {
        messages->messages.clear();
        typeAndLeave(c.edit, QString::fromLatin1(c.typed), c.leaveBy);
        const QStringList expected = *c.message ? QStringList{QString::fromLatin1(c.message)} : QStringList{};
        EXPECT_EQ(messages->messages, expected) << c.edit->objectName().toStdString() << " " << c.typed;
        EXPECT_EQ(c.edit->text(), QString::fromLatin1(c.after)) << c.edit->objectName().toStdString() << " " << c.typed;
    }
    // "abc" became 1000 steps: the walk after the click lists 1001 positions.
    typeAndLeave(frame->Edit37, "abc", frame->Button12);
    EXPECT_EQ(lines(frame->Memo4), 1001);
    // Bins take effect at "Ok": 15 bars.
    EXPECT_EQ(frame->BarSeries2->count(), 15);
}

TEST_F(StochasticProcessesTest, ThreeDimensionalAndRadiusValidators) {
    clickTab(2);
    const struct {
        QLineEdit* edit;
        const char* typed;
        const char* message;
        const char* after;
    } cases[] = {
        {frame->Edit95, "abc", "The number of steps must be a value between 2 and (for performance) 500!", "100"},
        {frame->Edit95, "600", "The number of steps must be a value between 2 and (for performance) 500!", "100"},
        {frame->Edit100, "0", "The radius R must be a value between 0 and 100!", "1"},
        {frame->Edit100, "100", "", "100"},
        {frame->Edit96, "abc", "", "0"}, // σ edits other than the 1-D one take 0
    };
    for (const auto& c : cases) {
        messages->messages.clear();
        typeAndLeave(c.edit, QString::fromLatin1(c.typed), frame->Button2);
        const QStringList expected = *c.message ? QStringList{QString::fromLatin1(c.message)} : QStringList{};
        EXPECT_EQ(messages->messages, expected) << c.typed;
        EXPECT_EQ(c.edit->text(), QString::fromLatin1(c.after)) << c.typed;
    }
    clickTab(1);
    messages->messages.clear();
    typeAndLeave(frame->Edit85, "0", frame->Button11);
    EXPECT_EQ(messages->messages, QStringList{"The radius R must be a value between 0 and 100!"});
    EXPECT_EQ(t("Edit85"), "1");
}

TEST_F(StochasticProcessesTest, RuleClicksWriteTheirTheoryAndRerun) {
    clickTab(0);
    clickRadio(frame->RadioButton26);
    EXPECT_TRUE(frame->RadioButton26->isChecked());
    EXPECT_EQ(frame->GroupBox21->title(), "Ensemble Analysis - Fixed Step Size (+1 or -1) - P(X=1) = 0.5");
    EXPECT_EQ(t("Edit7"), "10.00");
    EXPECT_EQ(t("Edit39"), "20"); // NiceScale(2·√100)
    EXPECT_EQ(t("Edit53"), " 0 ");
    // Every ±1 end after 100 steps is even.
    EXPECT_EQ(t("Edit36").toInt() % 2, 0);
    clickRadio(frame->RadioButton28);
    EXPECT_EQ(t("Edit84"), "0");
    EXPECT_EQ(t("Edit8"), "1");
    EXPECT_EQ(t("Edit7"), "10.00");
    EXPECT_TRUE(frame->Memo4->toPlainText().section('\n', 1, 1).contains('.'));

    clickTab(1);
    clickRadio(frame->RadioButton33);
    EXPECT_EQ(frame->GroupBox18->title(), QStringLiteral("Both X and Y Normally Distributed:  X(\u03BC\u2081=0 , "
                                                         "\u03C3\u2081=1) and Y(\u03BC\u2082=1 , \u03C3\u2082=1)"));
    EXPECT_EQ(t("Edit4"), "100");
    EXPECT_EQ(t("Edit1"), "101.00");
    EXPECT_EQ(t("Label55"), "Average distance after X experiments :");
    EXPECT_FALSE(t("Edit29").endsWith(QStringLiteral("\u00B0")));
    // Drift 1 per step in y, N = 1000 in the ensemble: mean distance near 1000.
    EXPECT_NEAR(t("Edit47").toDouble(), 1000.0, 5 * 31.7 / std::sqrt(1000.0) + 1);
    clickRadio(frame->RadioButton19);
    EXPECT_EQ(t("Edit1"), "14.14");
    EXPECT_EQ(t("Edit31"), "30"); // NiceScale(2·√200 = 28.28)
    // x and y both change at every step: after 100 steps both are even.
    const QString end = t("Edit29");
    const QStringList xy = end.mid(1, end.indexOf(']') - 1).split(',');
    ASSERT_EQ(xy.size(), 2);
    EXPECT_EQ(xy[0].toInt() % 2, 0);
    EXPECT_EQ(xy[1].toInt() % 2, 0);
}

TEST_F(StochasticProcessesTest, ScatterReplacesThePathAndBack) {
    clickTab(1);
    const int pathPixels = bluePixels(frame->PlotGrid1);
    EXPECT_GT(pathPixels, 0);
    frame->CheckBox13->click();
    QApplication::processEvents();
    EXPECT_FALSE(frame->Circle1->isVisible());
    EXPECT_GT(bluePixels(frame->PlotGrid1), pathPixels); // 1000 dots
    frame->CheckBox13->click();
    QApplication::processEvents();
    EXPECT_TRUE(frame->Circle1->isVisible());
    // More than 10000 experiments with the scatter: the message and 10000.
    replaceText(frame->Edit32, "20000");
    frame->CheckBox13->click();
    QApplication::processEvents();
    EXPECT_EQ(messages->messages.value(0),
              "For plotting the experiments, the number of points to be plotted may not exceed 10,000 for "
              "performance reasons.The value is now automatically set to 10,000.");
    EXPECT_EQ(t("Edit32"), "10000");
}

TEST_F(StochasticProcessesTest, AllEndsEqualCountInTheFirstBin) {
    clickTab(0);
    clickRadio(frame->RadioButton28);
    typeAndLeave(frame->Edit38, "0", frame->Button14);
    EXPECT_EQ(t("Edit46"), "0.00");
    ASSERT_EQ(frame->BarSeries2->count(), 10);
    EXPECT_EQ(frame->BarSeries2->y(0), 1000);
    EXPECT_EQ(t("Edit39"), "10"); // NiceScale(0)
    EXPECT_EQ(t("Edit36"), "0.00");
}

TEST_F(StochasticProcessesTest, ThreeDimensionalWalkScene) {
    clickTab(2);
    clickRadio(frame->RadioButton21);
    EXPECT_EQ(t("Edit101"), "40"); // NiceScale(2·√300 = 34.64)
    EXPECT_EQ(frame->Text3D5->text(), "-40");
    EXPECT_FALSE(frame->Edit111->isVisible());
    EXPECT_EQ(frame->stepBoxCount(), 100);
    EXPECT_EQ(frame->WalkPoints->pointCount(), 100);
    // "YZ" projection: every point has the origin's x.
    for (int i = 0; i < frame->WalkPoints->pointCount(); ++i)
        ASSERT_FLOAT_EQ(frame->WalkPoints->point(i).x, 9.0f);

    // μ = σ = 0: no boxes, the zoom is kept.
    clickRadio(frame->RadioButton30);
    const double zoom = frame->Layout3D1->scale().x;
    typeAndLeave(frame->Edit96, "0", frame->Button2);
    EXPECT_EQ(frame->stepBoxCount(), 0);
    EXPECT_EQ(frame->Layout3D1->scale().x, zoom);
    EXPECT_TRUE(t("Edit111").contains("NAN")); // R = 0: the polar angle is not a number

    // Normal x/y/z with σ = 0.1 and N = 2: the scale rounds to 0; the scatter
    // stays finite.
    clickRadio(frame->RadioButton31);
    for (QLineEdit* e : {frame->Edit99, frame->Edit182, frame->Edit183})
        typeAndLeave(e, "0.1", frame->Button2);
    typeAndLeave(frame->Edit95, "2", frame->Button2);
    EXPECT_EQ(t("Edit101"), "0");
    EXPECT_EQ(frame->Text3D5->text(), "-0");
    frame->CheckBox14->click();
    QApplication::processEvents();
    EXPECT_FALSE(frame->Sphere2->isVisible());
    EXPECT_EQ(frame->ScatterPoints->pointCount(), 1000);
    for (int i = 0; i < frame->ScatterPoints->pointCount(); ++i) {
        const scene3d::Vec3 p = frame->ScatterPoints->point(i);
        ASSERT_TRUE(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z));
    }
    EXPECT_EQ(frame->stepBoxCount(), 0);
    frame->CheckBox14->click();
    QApplication::processEvents();
    EXPECT_TRUE(frame->Sphere2->isVisible());
    EXPECT_EQ(frame->ScatterPoints->pointCount(), 0);
}

TEST_F(StochasticProcessesTest, DragTurnsAboutTheChosenAxisAndTheWheelZooms) {
    clickTab(2);
    QWindow* w = frame->Viewport3D1->renderWindow();
    ASSERT_NE(w, nullptr);
    auto drag = [&](QPoint from, QPoint to) {
        QTest::mousePress(w, Qt::LeftButton, {}, from);
        QTest::mouseMove(w, to);
        QTest::mouseRelease(w, Qt::LeftButton, {}, to);
    };
    // "Y" at start: the angle about y grows by the horizontal movement.
    drag(QPoint(100, 100), QPoint(130, 90));
    EXPECT_DOUBLE_EQ(frame->Layout3D1->rotationAngle().y, 15 + 30);
    clickRadio(frame->RadioButton1); // "X": follows the vertical movement
    drag(QPoint(100, 100), QPoint(110, 120));
    EXPECT_DOUBLE_EQ(frame->Layout3D1->rotationAngle().x, 20);
    clickRadio(frame->RadioButton4); // "Default": back to (0, 15, 0), dragging turns nothing
    EXPECT_EQ(frame->Layout3D1->rotationAngle().x, 0);
    EXPECT_EQ(frame->Layout3D1->rotationAngle().y, 15);
    drag(QPoint(100, 100), QPoint(150, 150));
    EXPECT_EQ(frame->Layout3D1->rotationAngle().y, 15);
    // Moving without a button held turns nothing either.
    clickRadio(frame->RadioButton2);
    QTest::mouseMove(w, QPoint(10, 10));
    QTest::mouseMove(w, QPoint(80, 10));
    EXPECT_EQ(frame->Layout3D1->rotationAngle().y, 15);

    const double s = frame->Layout3D1->scale().x;
    QWheelEvent e(QPointF(5, 5), QPointF(5, 5), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                  Qt::NoScrollPhase, false);
    QApplication::sendEvent(w, &e);
    EXPECT_NEAR(frame->Layout3D1->scale().x, std::min(10.0, s * 1.1), 1e-12);
}

TEST_F(StochasticProcessesTest, ResizeRedrawsThePathsAtTheNewSize) {
    const QPoint before = frame->Circle1->geometry().center();
    const QSize gridBefore = frame->PlotGrid1->size();
    frame->resize(1600, 1000);
    QApplication::processEvents();
    const QSize gridAfter = frame->PlotGrid1->size();
    EXPECT_GT(gridAfter.width(), gridBefore.width());
    EXPECT_GT(bluePixels(frame->PlotGrid1), 0);
    // The walker keeps its place relative to the grid's centre, scaled.
    const QPointF centreBefore(gridBefore.width() / 2.0, gridBefore.height() / 2.0);
    const QPointF centreAfter(gridAfter.width() / 2.0, gridAfter.height() / 2.0);
    const QPoint after = frame->Circle1->geometry().center();
    EXPECT_NEAR(after.x() - centreAfter.x(),
                (before.x() - centreBefore.x()) * gridAfter.width() / double(gridBefore.width()), 2.0);
    EXPECT_NEAR(after.y() - centreAfter.y(),
                (before.y() - centreBefore.y()) * gridAfter.height() / double(gridBefore.height()), 2.0);
    // Small sizes do not break anything.
    frame->resize(200, 150);
    QApplication::processEvents();
    frame->resize(0, 0);
    QApplication::processEvents();
}

// At the program's smallest window (a 1280 x 752 frame) every caption shows
// whole, and every read-out of a parameter column is on screen or reached
// by scrolling the column; at 1920 x 1080 the columns need no scrolling.
TEST_F(StochasticProcessesTest, CaptionsFitAndEveryReadOutIsReachable) {
    for (QSize size : {QSize(1280, 752), QSize(1920, 1032)}) {
        frame->resize(size);
        QApplication::processEvents();
        for (auto* b : frame->findChildren<QAbstractButton*>()) {
            if (!qobject_cast<QRadioButton*>(b) && !qobject_cast<QCheckBox*>(b)) continue;
            const int indicator = b->style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, b) +
                                  b->style()->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, b);
            EXPECT_LE(b->fontMetrics().horizontalAdvance(b->text()) + indicator, b->width())
                << b->objectName().toStdString() << " " << size.width();
        }
        for (auto* l : frame->findChildren<QLabel*>()) {
            if (l->text().isEmpty() || qobject_cast<PlotGrid*>(l->parentWidget())) continue;
            EXPECT_LE(l->fontMetrics().horizontalAdvance(l->text()), l->width())
                << l->text().toStdString() << " " << size.width();
        }
        for (QGroupBox* box : {frame->GroupBox1, frame->GroupBox2, frame->GroupBox3}) {
            auto* scroll =
                qobject_cast<QScrollArea*>(box->parentWidget()->parentWidget()->parentWidget()->parentWidget());
            ASSERT_NE(scroll, nullptr);
            QWidget* column = scroll->widget();
            for (QLineEdit* e : box->parentWidget()->findChildren<QLineEdit*>()) {
                const QRect r(e->mapTo(column, QPoint(0, 0)), e->size());
                EXPECT_TRUE(column->rect().contains(r)) << e->objectName().toStdString() << " " << size.width();
                if (size.width() > 1280) {
                    EXPECT_EQ(scroll->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
                    EXPECT_TRUE(scroll->rect().contains(r)) << e->objectName().toStdString();
                }
            }
            EXPECT_GE(frame
                          ->findChild<QPlainTextEdit*>(box == frame->GroupBox1   ? "Memo4"
                                                       : box == frame->GroupBox2 ? "Memo2"
                                                                                 : "Memo7")
                          ->height(),
                      90);
        }
    }
    // Scrolling the 3-D column brings its theory box into view at 1280 x 752.
    frame->resize(1280, 752);
    clickTab(2);
    auto* scroll = frame->findChild<QScrollArea*>("Panel13Scroll");
    ASSERT_NE(scroll, nullptr);
    scroll->verticalScrollBar()->setValue(scroll->verticalScrollBar()->maximum());
    const QRect edit11(frame->Edit11->mapTo(scroll->viewport(), QPoint(0, 0)), frame->Edit11->size());
    EXPECT_TRUE(scroll->viewport()->rect().contains(edit11));
}

/// Read-outs of the three ensemble groups and their histograms' bars.
static QStringList ensembleScreen(TFrameStochasticProcesses* f) {
    QStringList shown;
    for (const char* name : {"Edit46", "Edit54", "Edit82", "Edit45", "Edit53", "Edit41", "Edit42", "Edit52", "Edit50",
                             "Edit55", "Edit47", "Edit34", "Edit30", "Edit108", "Edit109", "Edit106", "Edit103"})
        shown << f->findChild<QLineEdit*>(name)->text();
    for (ChartSeries* bars : {f->BarSeries2, f->BarSeries1, f->BarSeries4})
        for (int i = 0; i < bars->count(); ++i)
            shown << QString::number(bars->x(i)) + ":" + QString::number(bars->y(i));
    shown << QString::number(f->Circle1->isVisible()) << QString::number(walks_frame::g.pathPainting2D)
          << QString::number(f->Sphere2->isVisible());
    return shown;
}

// The largest ensembles (up to 10⁹ steps) run in the background: the screen
// keeps its events flowing, shows the progress, and a stop leaves every
// read-out, bar, walker and path as before the run.
TEST_F(StochasticProcessesTest, LargeEnsemblesRunInTheBackgroundAndAStopLeavesTheScreenAsItWas) {
    struct Case {
        const char* tab;
        TEdit *experiments, *steps;
        QAbstractButton *scatter, *ok;
    } cases[] = {
        {"1-D", frame->Edit40, frame->Edit43, nullptr, frame->Button14},
        {"2-D with all end points", frame->Edit32, frame->Edit44, frame->CheckBox13, frame->Button10},
        {"3-D with all end points", frame->Edit102, frame->Edit105, frame->CheckBox14, frame->Button16},
    };
    int tab = 0;
    for (const Case& c : cases) {
        clickTab(tab++);
        replaceText(c.experiments, QStringLiteral("100000"));
        replaceText(c.steps, QStringLiteral("10000"));
        if (c.scatter) {
            // The scatter caps the run at 10⁴ walks; checking the box runs it.
            replaceText(c.experiments, QStringLiteral("10000"));
            c.scatter->blockSignals(true);
            c.scatter->setChecked(true);
            c.scatter->blockSignals(false);
        }
        const QStringList before = ensembleScreen(frame);
        click(c.ok);
        ASSERT_TRUE(frame->backgroundRun().isRunning()) << c.tab;
        EXPECT_TRUE(frame->ProgressBar1->isVisible()) << c.tab;
        int ticks = 0;
        QTimer tick;
        QObject::connect(&tick, &QTimer::timeout, [&ticks] { ++ticks; });
        tick.start(20);
        // The event loop runs during the run, and the bar shows its progress.
        (void)QTest::qWaitFor([&] { return ticks >= 5 && frame->ProgressBar1->value() > 0; }, 5000);
        EXPECT_GE(ticks, 5) << c.tab;
        EXPECT_GT(frame->ProgressBar1->value(), 0) << c.tab;
        EXPECT_EQ(ensembleScreen(frame), before) << c.tab;
        frame->backgroundRun().cancel();
        EXPECT_FALSE(frame->backgroundRun().isRunning()) << c.tab;
        EXPECT_FALSE(frame->ProgressBar1->isVisible()) << c.tab;
        QApplication::processEvents();
        EXPECT_EQ(ensembleScreen(frame), before) << c.tab;
        replaceText(c.experiments, QStringLiteral("1000"));
        replaceText(c.steps, QStringLiteral("1000"));
    }
    EXPECT_TRUE(messages->messages.isEmpty());
}

// A run past the inline size ends with its progress at the end and its
// results on the screen; clicks meanwhile take effect after it, in order,
// as on a screen busy with the run.
TEST_F(StochasticProcessesTest, ClicksDuringABackgroundRunTakeEffectAfterIt) {
    clickTab(0);
    replaceText(frame->Edit40, QStringLiteral("20000"));
    replaceText(frame->Edit43, QStringLiteral("10000"));
    const QString walkBefore = frame->Memo4->toPlainText(), ensembleBefore = t("Edit45");
    const bool marksBefore = frame->BarSeries2->marksVisible();
    click(frame->Button14);
    ASSERT_TRUE(frame->backgroundRun().isRunning());
    click(frame->Button12);  // a new walk: after the run
    click(frame->CheckBox6); // the bin counts: no run, at once
    EXPECT_EQ(frame->Memo4->toPlainText(), walkBefore);
    EXPECT_NE(frame->BarSeries2->marksVisible(), marksBefore);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !frame->backgroundRun().isRunning(); }, 60000));
    const parallel::Progress& progress = frame->backgroundRun().progress();
    EXPECT_EQ(progress.total.load(), 200000000);
    EXPECT_EQ(progress.done.load(), progress.total.load());
    EXPECT_NE(t("Edit45"), ensembleBefore);
    // P = 0.8, N = 10⁴: mean 6000 ± 5·√(10⁴·0.64)/√(2·10⁴) = ± 2.8.
    EXPECT_NEAR(t("Edit45").toDouble(), 6000.0, 2.8);
    EXPECT_NE(frame->Memo4->toPlainText(), walkBefore); // the put-off walk ran
    EXPECT_EQ(lines(frame->Memo4), 101);
    EXPECT_FALSE(frame->ProgressBar1->isVisible());
}

// Clicking the step rules while a large ensemble runs leaves one run after
// the last click, with its rule, and the screen ends with that run's
// results. In 1-D each click's run replaces the one going; the 3-D rules
// wait for the running ensemble to show, then their runs replace one
// another.
TEST_F(StochasticProcessesTest, RuleClicksDuringARunLeaveOneRunWithTheLastClicksRule) {
    struct Case {
        int tab;
        TEdit *experiments, *steps;
        QAbstractButton* start;
        std::vector<TRadioButton*> rules;
        int shown;
        const char *mean, *theory;
        double expected, tolerance;
        QString theoryText;
    } cases[] = {
        // Custom rule, P = 0.8, N = 10⁴: mean 6000 ± 5·√(10⁴·0.64)/√(2·10⁴)
        // = ± 2.8; the superseded rules' means are near 0.
        {0,
         frame->Edit40,
         frame->Edit43,
         frame->RadioButton28,
         {frame->RadioButton26, frame->RadioButton28, frame->RadioButton27},
         1,
         "Edit45",
         "Edit53",
         6000.0,
         2.8,
         QStringLiteral("6000.00")},
        // Lattice steps of ±1 on each axis: RMS √(3N) = 173.21; the RMS of
        // 2·10⁴ walks is within 5·173.21·√(2/3)/2/√(2·10⁴) = 2.5 of it.
        // The ensemble going when the clicks came (normal radii, σ = 1, RMS
        // 100) is replaced, so nothing of it shows.
        {2,
         frame->Edit102,
         frame->Edit105,
         frame->Button16,
         {frame->RadioButton29, frame->RadioButton31, frame->RadioButton21},
         1,
         "Edit103",
         "Edit104",
         173.205,
         2.5,
         QStringLiteral("173.21")},
    };
    const BackgroundRun& run = frame->backgroundRun();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tab);
        clickTab(c.tab);
        replaceText(c.experiments, QStringLiteral("20000"));
        replaceText(c.steps, QStringLiteral("10000"));
        const int started = run.started(), shown = run.shown();
        // 2·10⁸ steps behind the screen: normal steps (μ = 0) in 1-D,
        // normal radii in 3-D.
        if (auto* radio = qobject_cast<TRadioButton*>(c.start))
            clickRadio(radio);
        else
            click(c.start);
        ASSERT_TRUE(run.isRunning());
        for (TRadioButton* rule : c.rules)
            clickRadio(rule);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !run.isRunning() && run.shown() - shown == c.shown; }, 120000));
        QApplication::processEvents();
        EXPECT_FALSE(run.isRunning());
        EXPECT_EQ(run.started() - started, 4);
        EXPECT_EQ(run.shown() - shown, c.shown);
        EXPECT_EQ(run.progress().done.load(), 200000000);
        EXPECT_NEAR(t(c.mean).toDouble(), c.expected, c.tolerance);
        EXPECT_EQ(t(c.theory), c.theoryText);
        EXPECT_FALSE(frame->ProgressBar1->isVisible());
    }
    EXPECT_TRUE(messages->messages.isEmpty());
}

// Back and closing the main window during the largest ensemble free the
// frame and stop its run at once; the program goes on (or quits) cleanly.
TEST_F(StochasticProcessesTest, BackAndQuittingDuringTheLargestEnsembleFreeTheFrame) {
    for (bool quit : {false, true}) {
        TForm1 form;
        form.show();
        QMetaObject::invokeMethod(&form, "ListBoxItem6Click");
        auto* hosted = qobject_cast<TFrameStochasticProcesses*>(form.CurrentFrame());
        ASSERT_NE(hosted, nullptr);
        QPointer<TFrameStochasticProcesses> alive(hosted);
        replaceText(hosted->Edit40, QStringLiteral("100000"));
        replaceText(hosted->Edit43, QStringLiteral("10000"));
        click(hosted->Button14);
        ASSERT_TRUE(hosted->backgroundRun().isRunning());
        // Under way: the worker has walked some of the ensemble.
        EXPECT_TRUE(QTest::qWaitFor([&] { return hosted->backgroundRun().progress().done > 0; }, 1000));
        // Freed means stopped: the frame's destructor joins the run's worker.
        qint64 freedMs = -1;
        QElapsedTimer stopping;
        QObject::connect(hosted, &QObject::destroyed, [&] { freedMs = stopping.elapsed(); });
        stopping.start();
        if (quit)
            form.close();
        else
            click(form.SpeedButton2);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_FALSE(alive) << quit;
        EXPECT_EQ(form.CurrentFrame(), nullptr) << quit;
        EXPECT_GE(freedMs, 0) << quit;
        EXPECT_LT(freedMs, 1000) << quit; // a guard: the stop itself takes milliseconds
        RecordProperty(quit ? "quit_ms" : "back_ms", static_cast<int>(freedMs));
        if (!quit) {
            EXPECT_EQ(text(&form, "Label1"), "Veltrano - Home");
        }
    }
    EXPECT_TRUE(messages->messages.isEmpty());
}

TEST_F(StochasticProcessesTest, EveryStepBoxJoinsItsTwoWalkPoints) {
    clickTab(2);
    clickRadio(frame->RadioButton9); // "3D": no coordinate projected away
    for (TRadioButton* rule : {frame->RadioButton21, frame->RadioButton29, frame->RadioButton31}) {
        clickRadio(rule);
        const walks::Path& path = walks_frame::g.path3D;
        ASSERT_EQ(path.x.size(), 101u);
        const scene3d::Vec3 o = frame->Sphere1->position();
        int i = 0;
        for (Object3D* child : frame->Layout3D1->childObjects()) {
            auto* dummy = qobject_cast<Dummy3D*>(child);
            if (!dummy) continue;
            ASSERT_EQ(dummy->childObjects().size(), 1);
            auto* box = qobject_cast<Cube3D*>(dummy->childObjects().first());
            ASSERT_NE(box, nullptr);
            // The box's two end faces, in the layout's coordinates.
            const scene3d::Mat4 m = dummy->localMatrix() * box->localMatrix();
            const scene3d::Vec3 from = m.apply({0, 0, -box->depth() / 2}), to = m.apply({0, 0, box->depth() / 2});
            const scene3d::Vec3 a{o.x + path.x[i], o.y - path.y[i], o.z + path.z[i]};
            const scene3d::Vec3 b{o.x + path.x[i + 1], o.y - path.y[i + 1], o.z + path.z[i + 1]};
            EXPECT_NEAR(scene3d::length(from - a), 0, 1e-9) << i;
            EXPECT_NEAR(scene3d::length(to - b), 0, 1e-9) << i;
            // The trail: orange boxes a few pixels thick at the automatic zoom.
            EXPECT_EQ(box->materialSource(), frame->TrailMaterial);
            EXPECT_NEAR(box->width() * frame->Layout3D1->scale().x, 0.07, 1e-9);
            EXPECT_EQ(box->height(), box->width());
            ++i;
        }
        EXPECT_EQ(i, 100);
        // The farthest point lands 10 units out in the zoomed layout.
        double farthest = 0;
        for (std::size_t k = 0; k < path.x.size(); ++k)
            farthest =
                std::max(farthest, std::sqrt(path.x[k] * path.x[k] + path.y[k] * path.y[k] + path.z[k] * path.z[k]));
        EXPECT_NEAR(frame->Layout3D1->scale().x, std::clamp(10 / farthest, 0.05, 20.0), 1e-5);
    }
    // The lattice listing and end texts.
    clickRadio(frame->RadioButton21);
    EXPECT_EQ(frame->Memo7->toPlainText().section('\n', 0, 0), "[0,0,0]");
    EXPECT_TRUE(t("Edit94").contains(" and R = "));
}
