// The random-walk screen's large ensembles, run in the background: progress,
// a stop, clicks during a run, and leaving or quitting in the middle of one.
#include "common/Chart.h"
#include "common/CircleShape.h"
#include "shell/Unit1.h"
#include "statistics/uQMStochasticProcesses.h"
#include "statistics/uQMStochasticProcessesPrivate.h"
#include "support/StochasticProcessesFixture.h"

#include <QApplication>
#include <QPointer>
#include <QProgressBar>
#include <QTest>
#include <QTimer>
#include <cmath>

/// Read-outs of the three ensemble groups and their histograms' bars.
static QStringList ensembleScreen(TFrameStochasticProcesses* f) {
    QStringList shown;
    for (const char* name : {"Edit46", "Edit54", "Edit82", "Edit45", "Edit53", "Edit41", "Edit42", "Edit52", "Edit50",
                             "Edit55", "Edit47", "Edit34", "Edit30", "Edit108", "Edit109", "Edit106", "Edit103"})
        shown << f->findChild<QLineEdit*>(name)->text();
    for (ChartSeries* bars : {f->BarSeries2, f->BarSeries1, f->BarSeries4})
        for (int i = 0; i < bars->count(); ++i)
            shown << QString::number(bars->x(i)) + ":" + QString::number(bars->y(i));
    shown << QString::number(f->Circle1->isVisible()) << QString::number(walks_frame::PathPainting2D)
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
    // Progress every millisecond (every 100 ms in the program): the 10⁸-step
    // scatter runs may take little more than that on a quiet machine.
    frame->backgroundRun().setProgressInterval(1);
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
        tick.start(2);
        // The event loop runs during the run, and the bar shows its progress.
        (void)QTest::qWaitFor([&] { return ticks >= 2 && frame->ProgressBar1->value() > 0; }, kPatienceMs);
        EXPECT_GE(ticks, 2) << c.tab;
        EXPECT_GT(frame->ProgressBar1->value(), 0) << c.tab;
        EXPECT_EQ(ensembleScreen(frame), before) << c.tab;
        ASSERT_TRUE(frame->backgroundRun().isRunning()) << c.tab;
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
        EXPECT_TRUE(QTest::qWaitFor([&] { return hosted->backgroundRun().progress().done > 0; }, kPatienceMs));
        // Freed means stopped: the frame's destructor joins the run's worker.
        if (quit)
            form.close();
        else
            click(form.SpeedButton2);
        EXPECT_TRUE(framesFreed()) << quit;
        EXPECT_FALSE(alive) << quit;
        EXPECT_EQ(form.CurrentFrame(), nullptr) << quit;
        if (!quit) {
            EXPECT_EQ(text(&form, "Label1"), "Veltrano - Home");
        }
    }
    EXPECT_TRUE(messages->messages.isEmpty());
}
