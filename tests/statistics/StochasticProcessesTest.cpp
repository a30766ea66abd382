// The random-walk screen driven as a user does: tab and radio clicks, typed
// edits left by a click, check boxes, drags and the wheel on the 3-D view,
// a resize. Expected values by hand or python3: P = 0.8, N = 100 gives
// μ = 0.6, σ = 0.8, √(100²·0.36 + 100·0.64) = 60.531 and NiceScale(121.06)
// = 150; N = 1000 gives √(360000 + 640) = 600.533; the 2-D normal x/y rule
// at μ = (0, 1), σ = (1, 1), N = 100 gives √(100² + 200) = 100.995.
#include "common/Chart.h"
#include "common/CircleShape.h"
#include "common/PlotGrid.h"
#include "statistics/uQMStochasticProcesses.h"
#include "support/StochasticProcessesFixture.h"

#include <QApplication>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QTest>
#include <cmath>

TEST_F(StochasticProcessesTest, OpensWithTheFirstRunsOfAllThreeTabs) {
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

// The theory boxes are written before the first walks, from the number of
// steps the screen keeps: a frame made after one that walked other numbers
// of steps starts from 100 again. By hand: the custom 1-D rule (P = 0.8,
// μ = 0.6, σ = 0.8) gives N·μ and √(N²μ² + Nσ²), the 2-D fixed radius R = 1
// gives R·√N and the 3-D normal radius (μ = 0, σ = 1) gives √N.
TEST_F(StochasticProcessesTest, AFrameMadeAfterAnotherStartsFromTheStartValues) {
    // The total drift and RMS distance of each tab's theory box.
    const auto theory = [this] {
        return QStringList{t("Edit6"), t("Edit7"), t("Edit1"), t("Edit11")}.join(' ').toStdString();
    };
    clickTab(0);
    typeAndLeave(frame->Edit37, "500", frame->Button12);
    clickTab(1);
    typeAndLeave(frame->Edit19, "400", frame->Button11);
    clickTab(2);
    typeAndLeave(frame->Edit95, "300", frame->Button2);
    EXPECT_EQ(theory(), "300 300.53 20.00 17.32");
    open();
    EXPECT_EQ(theory(), "60 60.53 10.00 10.00");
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
