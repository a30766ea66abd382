// The statistical-mechanics screen's sampling runs: behind the screen,
// stopped, replaced, with the memory they leave, and cut short by Back or by
// closing the window.
#include "common/Numbers.h"
#include "shell/Unit1.h"
#include "support/SMQSFixture.h"

#include <QPointer>
#include <QProgressBar>
#include <cmath>
#include <memory>
#ifdef __GLIBC__
#include <malloc.h>
#endif

TEST_F(SMQSTest, HugeStartVelocityGivesNoInfiniteSpeeds) {
    // 1e200 m/s is finite, but its square is not: every speed was INF and
    // the histogram empty. Such a start is taken as rest, as INF is.
    clickTab(frame->TabControl3, frame->TabItem22);
    frame->speeds.Edit198->setFocus();
    replaceText(frame->speeds.Edit198, QStringLiteral("1e200"));
    const QString before = text(frame, "Edit191");
    click(frame->speeds.Button21);
    ASSERT_TRUE(runsEnded());
    EXPECT_NE(text(frame, "Edit191"), before); // the new run's
    const auto largest = num::toFloat(text(frame, "Edit191"));
    ASSERT_TRUE(largest.has_value()) << text(frame, "Edit191").toStdString();
    EXPECT_TRUE(std::isfinite(*largest) && *largest > 0) << text(frame, "Edit191").toStdString();
    EXPECT_TRUE(std::isfinite(num::toFloat(text(frame, "Edit192")).value_or(NAN)));
    EXPECT_TRUE(messages->messages.isEmpty());
}

TEST_F(SMQSTest, ALongRunGoesBehindTheScreenWhichStaysUsable) {
    // 10⁷ steps for gas A take a tenth of a second or more: the click
    // returns at once, the read-outs wait for the run, the tool bar shows its
    // progress, and the distribution type can still be changed meanwhile.
    // Progress comes every millisecond here (every 100 ms in the program,
    // which a quiet machine's run may not outlast).
    clickTab(frame->TabControl3, frame->TabItem22);
    const QString largest = text(frame, "Edit191");
    typeIterations("10000000");
    auto* run = frame->findChild<BackgroundRun*>("GasRun");
    ASSERT_NE(run, nullptr);
    run->setProgressInterval(1);
    click(frame->speeds.Button21);
    EXPECT_TRUE(run->isRunning());
    EXPECT_TRUE(QTest::qWaitFor([this] { return frame->RunProgress->isVisible(); }, kPatienceMs));
    EXPECT_EQ(text(frame, "Edit191"), largest);
    QTest::mouseClick(frame->speeds.RadioButton59, Qt::LeftButton, Qt::NoModifier,
                      QPoint(8, frame->speeds.RadioButton59->height() / 2));
    EXPECT_NEAR(sumOfY(frame->speeds.BarSeries8), 1.0, 1e-9); // the last run's 10⁶ speeds as probabilities
    int lastShown = 0;
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            if (run->isRunning()) lastShown = frame->RunProgress->value();
            return !run->isRunning();
        },
        20000));
    EXPECT_GT(lastShown, 0); // the bar moved while the run went on
    EXPECT_FALSE(frame->RunProgress->isVisible());
    EXPECT_NE(text(frame, "Edit191"), largest);
    QTest::mouseClick(frame->speeds.RadioButton57, Qt::LeftButton, Qt::NoModifier,
                      QPoint(8, frame->speeds.RadioButton57->height() / 2));
    EXPECT_DOUBLE_EQ(sumOfY(frame->speeds.BarSeries8), 10000000);
    EXPECT_DOUBLE_EQ(sumOfY(frame->speeds.BarSeries14), 1000000);
    EXPECT_TRUE(messages->messages.isEmpty());
}

TEST_F(SMQSTest, SpeedsShowAtTheClickAndTheHistogramsWhenTheRunEnds) {
    // v_p, v_rms, v_mean and the automatic step follow from the inputs: they
    // show at the click, while the run still goes; the largest speed, the
    // bin width and the bars are the run's and come at its end.
    clickTab(frame->TabControl3, frame->TabItem22);
    frame->speeds.Edit187->setFocus();
    replaceText(frame->speeds.Edit187, QStringLiteral("1172")); // four times 293 K
    typeIterations("10000000");
    const QString largest = t("Edit191"), width = t("Edit192");
    const double bars = sumOfY(frame->speeds.BarSeries8);
    click(frame->speeds.Button21);
    auto* run = frame->findChild<BackgroundRun*>("GasRun");
    ASSERT_TRUE(run->isRunning());
    // Hydrogen, 3.32e-27 kg, at 1172 K with kB = 1.380649e-23 J/K (python3):
    // √(2kT/m) = 3122.133, √(3kT/m) = 3823.816, √(8kT/(πm)) = 3522.950 m/s,
    // in fixed 5/2; the step is 3122.10 / 2 = 1561.05, rounded.
    const std::pair<const char*, const char*> shown[] = {
        {"Edit194", "3122.10"},
        {"Edit193", "3823.80"},
        {"Edit195", "3522.90"},
        {"Edit196", "1561"},
        // Oxygen, 5.31e-26 kg, at 293 K, as before: 390.340, 478.067, 440.452 m/s.
        {"Edit203", "390.34"},
        {"Edit204", "478.07"},
        {"Edit205", "440.45"},
        {"Edit210", "195"}};
    for (const auto& [name, value] : shown)
        EXPECT_EQ(t(name).toStdString(), value) << name;
    EXPECT_EQ(t("Edit191"), largest);
    EXPECT_EQ(t("Edit192"), width);
    EXPECT_EQ(sumOfY(frame->speeds.BarSeries8), bars);

    ASSERT_TRUE(runsEnded());
    EXPECT_NE(t("Edit191"), largest);
    EXPECT_NE(t("Edit192"), width);
    EXPECT_DOUBLE_EQ(sumOfY(frame->speeds.BarSeries8), 10000000);
    for (const auto& [name, value] : shown)
        EXPECT_EQ(t(name).toStdString(), value) << name;
    EXPECT_TRUE(messages->messages.isEmpty());
}

TEST_F(SMQSTest, AStoppedRunLeavesTheScreenAsItWas) {
    clickTab(frame->TabControl3, frame->TabItem22);
    typeIterations("10000000");
    QApplication::processEvents();
    const QStringList before = allTexts();
    const double bars = sumOfY(frame->speeds.BarSeries8);
    click(frame->speeds.Button21);
    auto* run = frame->findChild<BackgroundRun*>("GasRun");
    ASSERT_TRUE(run->isRunning());
    run->cancel(); // returns once the worker has stopped
    EXPECT_FALSE(run->isRunning());
    QApplication::processEvents();
    EXPECT_EQ(allTexts(), before);
    EXPECT_EQ(sumOfY(frame->speeds.BarSeries8), bars);
    EXPECT_FALSE(frame->RunProgress->isVisible());
}

TEST_F(SMQSTest, AShortRunReplacesALongOneStillGoing) {
    // The long run is dropped: its late end must not overwrite the newer one.
    clickTab(frame->TabControl3, frame->TabItem22);
    typeIterations("10000000");
    click(frame->speeds.Button21);
    auto* run = frame->findChild<BackgroundRun*>("GasRun");
    ASSERT_TRUE(run->isRunning());
    const int shown = run->shown();
    typeIterations("1000");
    click(frame->speeds.Button21);
    ASSERT_TRUE(runsEnded());
    EXPECT_EQ(run->shown(), shown + 1); // the short run's, and only it
    EXPECT_DOUBLE_EQ(sumOfY(frame->speeds.BarSeries8), 1000);
    QTest::qWait(50); // a late end of the dropped run, were it shown, would have come
    EXPECT_DOUBLE_EQ(sumOfY(frame->speeds.BarSeries8), 1000);
}

#ifdef __GLIBC__
namespace {
/// Bytes of heap in use: small blocks and mapped ones.
double heapInUse() {
    const struct mallinfo2 m = mallinfo2();
    return static_cast<double>(m.uordblks + m.hblkhd);
}
} // namespace

TEST_F(SMQSTest, NoSampleOutlivesItsRunOrTheScreen) {
    // The largest runs: the atmosphere and both gases at 10⁷ steps, whose
    // samples are 80 MB a chain. The screen keeps their histograms (a few
    // hundred counts each) and nothing per step, and nothing of them once it
    // goes. The bounds are a tenth and a half of one chain's samples: what
    // the screen's widgets take while open, and what the first openings
    // leave in caches that stay (fonts, styles), lie well within them.
    delete frame;
    frame = nullptr;
    QApplication::processEvents();
    const double start = heapInUse();
    open();
    for (QLineEdit* e :
         {static_cast<QLineEdit*>(frame->atmosphere.Edit226), static_cast<QLineEdit*>(frame->speeds.Edit189),
          static_cast<QLineEdit*>(frame->speeds.Edit211)})
        e->setText(QStringLiteral("10000000"));
    click(frame->atmosphere.Button33);
    clickTab(frame->TabControl3, frame->TabItem22);
    ASSERT_TRUE(runsEnded());
    EXPECT_DOUBLE_EQ(sumOfY(frame->speeds.BarSeries14), 10000000);
    const double open = heapInUse() - start;
    RecordProperty("open_mb", int(open / 1e6));
    EXPECT_LT(open, 40e6);
    delete frame;
    frame = nullptr;
    QApplication::processEvents();
    const double gone = heapInUse() - start;
    RecordProperty("gone_kb", int(gone / 1e3));
    EXPECT_LT(gone, 8e6);
}
#endif

namespace {

/// The shell with the statistical-mechanics screen open on the
/// Maxwell-Boltzmann sub-tab, whose last click started a run of 10⁷ steps.
struct ShellDuringARun {
    std::unique_ptr<TForm1> form = std::make_unique<TForm1>();
    QPointer<TFrameSMQS> frame;
    QPointer<BackgroundRun> run;

    void start() {
        form->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get(), kPatienceMs));
        QMetaObject::invokeMethod(form.get(), "ListBoxItem9Click", Qt::DirectConnection);
        frame = qobject_cast<TFrameSMQS*>(form->CurrentFrame());
        ASSERT_TRUE(frame);
        clickTab(frame->TabControl3, frame->TabItem22);
        frame->speeds.Edit189->selectAll();
        frame->speeds.Edit189->insert(QStringLiteral("10000000"));
        clickTab(frame->TabControl3, frame->TabItem19); // the sub-tab click samples both gases
        run = frame->findChild<BackgroundRun*>("GasRun");
        ASSERT_TRUE(run);
        ASSERT_TRUE(run->isRunning());
    }
};

} // namespace

TEST_F(SMQSTest, BackDuringASubTabRunFreesTheFrame) {
    ShellDuringARun shell;
    shell.start();
    // A real click; the focus plays no part, so the window need not be active.
    QTest::mouseClick(shell.form->SpeedButton2, Qt::LeftButton);
    EXPECT_TRUE(framesFreed());
    EXPECT_FALSE(shell.frame);
    EXPECT_FALSE(shell.run);
    EXPECT_EQ(shell.form->CurrentFrame(), nullptr);
    // The shell works on: the screen opens again.
    QMetaObject::invokeMethod(shell.form.get(), "ListBoxItem9Click", Qt::DirectConnection);
    EXPECT_NE(qobject_cast<TFrameSMQS*>(shell.form->CurrentFrame()), nullptr);
}

TEST_F(SMQSTest, ClosingTheWindowDuringASubTabRunFreesTheFrame) {
    ShellDuringARun shell;
    shell.start();
    shell.form->close();
    shell.form.reset();
    QApplication::processEvents();
    EXPECT_FALSE(shell.frame);
    EXPECT_FALSE(shell.run);
}
