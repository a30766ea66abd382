// The statistical-mechanics screen driven through its widgets.
#include "common/BackgroundRun.h"
#include "common/Chart.h"
#include "common/Controls.h"
#include "common/Numbers.h"
#include "common/Random.h"
#include "common/TabControl.h"
#include "shell/Unit1.h"
#include "statistics/uQMSMQS.h"
#include "support/ChartMarkCheck.h"
#include "support/ShownFrameTest.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPaintEvent>
#include <QPointer>
#include <QProgressBar>
#include <QSlider>
#include <QTabBar>
#include <QTest>
#include <cmath>
#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace {

double sumOfY(const ChartSeries* s) {
    double t = 0;
    for (int i = 0; i < s->count(); ++i)
        t += s->y(i);
    return t;
}

/// Clicks the tab of `item` in its tab control with the mouse.
void clickTab(TTabControl* control, QWidget* item) {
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

} // namespace

TEST_F(SMQSTest, OpensWithTheDefaultsAndTheAtmosphereSubTab) {
    EXPECT_EQ(text(frame, "Edit4"), "1.380649E-23");
    EXPECT_EQ(frame->Edit4->palette().color(QPalette::Disabled, QPalette::Text), QColor(0x55, 0x6B, 0x2F));
    EXPECT_EQ(text(frame, "Edit216"), "8.617333E-05");
    EXPECT_EQ(text(frame, "Edit219"), "1.602177E-20");
    EXPECT_EQ(text(frame, "Edit220"), "1.602177E-19");
    EXPECT_TRUE(frame->TabControl1->isSelected(frame->TabItem15));
    EXPECT_TRUE(frame->TabControl3->isSelected(frame->TabItem18));
    EXPECT_TRUE(frame->TabControl2->isSelected(frame->TabItem17));
    EXPECT_EQ(frame->TabControl1->captionColor(frame->TabItem1), QColor(0x00, 0x00, 0x8B));
    EXPECT_EQ(frame->TabControl1->captionColor(frame->TabItem15), QColor(Qt::black));
    EXPECT_EQ(frame->TabControl2->captionColor(frame->TabItem17), QColor(0xDC, 0x14, 0x3C));
    EXPECT_EQ(frame->SpeedButton9->text(), "Adjust Boltzmann Constant kB");
    for (const char* panel : {"Panel1", "Panel2", "Panel3", "Panel4", "Panel5"})
        EXPECT_FALSE(frame->findChild<QWidget*>(panel)->isVisible()) << panel;
    // The Boltzmann factor at the set-up values ends at 0.67919 and 0.020888
    // (exp(−ΔE/(kB·2999.7011 K)) with the 7-digit joule texts).
    ASSERT_EQ(frame->boltzmann.FastLineSeries2->count(), 10000);
    EXPECT_NEAR(frame->boltzmann.FastLineSeries2->y(9999), 0.67919, 5e-6);
    EXPECT_NEAR(frame->boltzmann.FastLineSeries3->y(9999), 0.020888, 5e-7);
    // Speeds: v_p = √(2kT/m) for hydrogen and oxygen at 293 K; the automatic steps are v_p/2 rounded.
    EXPECT_EQ(text(frame, "Edit194"), "1561.10");
    EXPECT_EQ(text(frame, "Edit203"), "390.34");
    EXPECT_EQ(text(frame, "Edit196"), "781");
    EXPECT_EQ(text(frame, "Edit210"), "195");
    EXPECT_EQ(text(frame, "Edit195"), "1761.50");
    EXPECT_TRUE(frame->speeds.BarSeries8->active());
    EXPECT_FALSE(frame->speeds.BarSeries14->active());
    // Caesium: T_F = E_F/kB = 18451 K, v_F = 747.87 km/s, μ by the Sommerfeld form.
    EXPECT_EQ(text(frame, "Edit7"), "18451 K");
    EXPECT_EQ(text(frame, "Edit8"), "747.87 km/s");
    EXPECT_EQ(text(frame, "Edit16"), "T = 7380 K");
    EXPECT_EQ(text(frame, "Edit11"), "\u03BC = 1.5897 eV = 0.9998 Ef");
    EXPECT_EQ(text(frame, "Edit13"), "\u03BC = 1.4940 eV = 0.9396 Ef");
    EXPECT_EQ(text(frame, "Edit15"), "\u03BC = 1.3808 eV = 0.8684 Ef");
    // Helium-4 is the Bose-Einstein system: μ at 3 K is −1.846 K.
    EXPECT_EQ(text(frame, "Edit25"), "\u03BC = -1.846 K");
    EXPECT_EQ(text(frame, "Edit30"), "2.17 K");
    EXPECT_FALSE(frame->bose.CheckBox2->isEnabled());
    EXPECT_EQ(frame->comparison.FastLineSeries9->count(), 1000);
    EXPECT_EQ(frame->comparison.FastLineSeries11->count(), 500);
    EXPECT_TRUE(messages->messages.isEmpty());
}

TEST_F(SMQSTest, EveryLabelShowsItsWholeText) {
    // A caption wider than its label loses its end under the next field (the
    // colon of "Most Probable Speed  Vp (m/s):"). Trailing blanks may go.
    for (QLabel* label : frame->findChildren<QLabel*>()) {
        if (label->wordWrap() || label->text().contains(QLatin1Char('\n'))) continue;
        QString shown = label->text();
        while (shown.endsWith(QLatin1Char(' ')))
            shown.chop(1);
        const int needed = QFontMetrics(label->font()).horizontalAdvance(shown);
        EXPECT_LE(needed, label->contentsRect().width())
            << label->objectName().toStdString() << " \"" << shown.toStdString() << "\"";
    }
}

TEST_F(SMQSTest, EveryRadioButtonShowsItsCaptionAndTheGravityPanelFitsItsGroup) {
    // The gravity presets stood four in a row, too narrow for "Zero Gravity
    // (0.0)", and the gravity panel ran past the foot of its group.
    for (QAbstractButton* b : frame->findChildren<QAbstractButton*>()) {
        if (!(b->inherits("QRadioButton") || b->inherits("QCheckBox"))) continue;
        EXPECT_LE(b->sizeHint().width(), b->width()) << b->objectName().toStdString();
    }
    EXPECT_TRUE(frame->atmosphere.GroupBox46->rect().contains(frame->atmosphere.Panel1.panel->geometry()));
}

TEST_F(SMQSTest, ToolBarButtonTogglesThePanelOfTheShownSubTab) {
    QWidget* gravity = frame->findChild<QWidget*>("Panel1");
    click(frame->SpeedButton9);
    EXPECT_TRUE(gravity->isVisible());
    click(frame->SpeedButton9);
    EXPECT_FALSE(gravity->isVisible());
    // On the quantum tab only its own sub-tab's panel toggles, although the
    // classical tab still has its atmosphere sub-tab selected.
    clickTab(frame->TabControl1, frame->TabItem1);
    ASSERT_TRUE(frame->TabControl1->isSelected(frame->TabItem1));
    click(frame->SpeedButton9);
    EXPECT_TRUE(frame->findChild<QWidget*>("Panel3")->isVisible());
    EXPECT_FALSE(gravity->isVisible());
    clickTab(frame->TabControl2, frame->TabItem21);
    EXPECT_FALSE(frame->SpeedButton9->isVisible());
}

TEST_F(SMQSTest, KBTrackBarOkAndTabClickRestoreTheDefault) {
    clickTab(frame->TabControl3, frame->TabItem19);
    auto* bar = frame->findChild<TTrackBar*>("TrackBar3");
    bar->setValue(2);
    EXPECT_EQ(text(frame, "Edit215"), "1.380649E-21");
    EXPECT_EQ(text(frame, "Edit4"), "1.380649E-23"); // only "Ok" writes the tool bar
    click(frame->findChild<QPushButton*>("Button4"));
    EXPECT_EQ(text(frame, "Edit4"), "1.380649E-21");
    EXPECT_EQ(frame->Edit4->palette().color(QPalette::Disabled, QPalette::Text), QColor(0xDC, 0x14, 0x3C));
    // A hundredfold kB reaches at T/100 what the default reaches at T.
    const double last = frame->boltzmann.FastLineSeries2->x(9999);
    EXPECT_NEAR(frame->boltzmann.FastLineSeries2->y(9999), std::exp(-1.602177e-20 / (1.380649e-21 * last)), 1e-12);
    clickTab(frame->TabControl3, frame->TabItem22);
    EXPECT_EQ(text(frame, "Edit4"), "1.380649E-23");
    EXPECT_EQ(frame->Edit4->palette().color(QPalette::Disabled, QPalette::Text), QColor(0x55, 0x6B, 0x2F));
    EXPECT_NEAR(frame->boltzmann.FastLineSeries2->y(9999), 0.67919, 5e-6);
}

TEST_F(SMQSTest, GravityPresetsTrackBarAndDefault) {
    EXPECT_TRUE(frame->atmosphere.RadioButton3->isChecked());
    QTest::mouseClick(frame->atmosphere.RadioButton2, Qt::LeftButton, Qt::NoModifier,
                      QPoint(8, frame->atmosphere.RadioButton2->height() / 2));
    EXPECT_EQ(text(frame, "Edit1"), "1.6");
    EXPECT_DOUBLE_EQ(frame->findChild<TTrackBar*>("TrackBar1")->value(), 16);
    EXPECT_TRUE(frame->atmosphere.RadioButton2->isChecked());
    // The user moves the gravity bar to its end (the panel shown first).
    click(frame->SpeedButton9);
    QSlider* slider = frame->findChild<TTrackBar*>("TrackBar1")->slider();
    ASSERT_TRUE(slider->isVisible());
    slider->setFocus();
    QTest::keyClick(slider, Qt::Key_End);
    EXPECT_EQ(text(frame, "Edit1"), "30.0");
    for (auto* r : {frame->atmosphere.RadioButton1, frame->atmosphere.RadioButton2, frame->atmosphere.RadioButton3,
                    frame->atmosphere.RadioButton4})
        EXPECT_FALSE(r->isChecked());
    click(frame->findChild<QPushButton*>("Button1"));
    EXPECT_EQ(text(frame, "Edit1"), "9.8");
    EXPECT_TRUE(frame->atmosphere.RadioButton3->isChecked());
}

TEST_F(SMQSTest, ValidatorsShowOneMessageAndReset) {
    clickTab(frame->TabControl3, frame->TabItem22);
    struct Case {
        const char* edit;
        const char* typed;
        const char* reset;
    } cases[] = {
        // The step cap is 3 × v_p as hydrogen's read-out shows it (1561.10 m/s).
        {"Edit197", "5000", "4683.3"},   {"Edit185", "9.8e-29", "1.0e-28"},   {"Edit185", "NAN", "1.0e-28"},
        {"Edit185", "2e-24", "1.0e-24"}, {"Edit187", "abc", "293"},           {"Edit187", "INF", "100000000"},
        {"Edit189", "2.5", "2"},         {"Edit189", "20000000", "10000000"}, {"Edit190", "abc", "2"},
        {"Edit212", "201", "200"},
    };
    for (const Case& c : cases) {
        messages->messages.clear();
        // The window has to hold the keyboard focus for the edit to lose it
        // to the button (another test's window on the same display takes it).
        frame->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(frame, kPatienceMs));
        auto* edit = frame->findChild<QLineEdit*>(c.edit);
        edit->setFocus();
        QApplication::processEvents();
        replaceText(edit, QString::fromLatin1(c.typed));
        click(frame->speeds.Button21);
        QApplication::processEvents(); // the refusal's box waits for the click to complete
        EXPECT_EQ(messages->messages.size(), 1) << c.edit << " " << c.typed;
        EXPECT_EQ(edit->text(), c.reset) << c.edit << " " << c.typed;
    }
    // Accepted at its limit: 9.95e-29 kg.
    messages->messages.clear();
    frame->speeds.Edit185->setFocus();
    replaceText(frame->speeds.Edit185, "9.95e-29");
    click(frame->speeds.Button21);
    QApplication::processEvents();
    EXPECT_TRUE(messages->messages.isEmpty());
}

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

TEST_F(SMQSTest, GasPresetWritesItsMassOnly) {
    clickTab(frame->TabControl3, frame->TabItem22);
    const QString before = text(frame, "Edit194");
    QTest::mouseClick(frame->speeds.RadioButton78, Qt::LeftButton, Qt::NoModifier,
                      QPoint(8, frame->speeds.RadioButton78->height() / 2));
    EXPECT_EQ(text(frame, "Edit185"), "6.65e-27");
    EXPECT_EQ(text(frame, "Edit194"), before);
}

TEST_F(SMQSTest, FermiGasAndCustomTemperature) {
    clickTab(frame->TabControl1, frame->TabItem1);
    QTest::mouseClick(frame->fermi.RadioButton5, Qt::LeftButton, Qt::NoModifier,
                      QPoint(8, frame->fermi.RadioButton5->height() / 2));
    // K-40: T_F = 1.39e-4 K, so 2e-4 K lies above it and μ is negative.
    EXPECT_EQ(text(frame, "Edit7"), "1.39E-4 K");
    EXPECT_EQ(text(frame, "Edit13"), "\u03BC = -8.3584E-9 eV = -0.6965 Ef");
    EXPECT_EQ(text(frame, "Edit15"), "Classical Regime (T > 0.5 Tf)");
    EXPECT_NEAR(frame->fermi.SeriesMu4->x(0), 0.59699, 1e-5); // 1 − π²/12·0.49
    frame->fermi.TrackBar6->setValue(0.8);
    EXPECT_NEAR(frame->fermi.SeriesMu4->x(0), 0.79438, 1e-5); // μ stays at t = 0.5
    EXPECT_EQ(frame->fermi.FastLineSeries8->title(), text(frame, "Edit16"));
}

TEST_F(SMQSTest, BoseSystemsAndPlanckMode) {
    clickTab(frame->TabControl1, frame->TabItem1);
    clickTab(frame->TabControl2, frame->TabItem16);
    QTest::mouseClick(frame->bose.RadioButton15, Qt::LeftButton, Qt::NoModifier,
                      QPoint(8, frame->bose.RadioButton15->height() / 2));
    EXPECT_EQ(text(frame, "Edit25"), "\u03BC = -282.00 nK");
    EXPECT_EQ(frame->bose.FastLineSeries12->y(0), 5.0); // 1/(e^0.001 − 1) capped at 5
    QTest::mouseClick(frame->bose.RadioButton17, Qt::LeftButton, Qt::NoModifier,
                      QPoint(8, frame->bose.RadioButton17->height() / 2));
    EXPECT_TRUE(frame->bose.CheckBox2->isEnabled());
    QTest::mouseClick(frame->bose.CheckBox2, Qt::LeftButton, Qt::NoModifier,
                      QPoint(8, frame->bose.CheckBox2->height() / 2));
    // 1.1 × the 5800 K peak of E³/(e^(E/kT) − 1): 0.19522.
    EXPECT_NEAR(frame->bose.Chart18->leftAxis().maximum(), 0.19522, 1e-5);
    EXPECT_EQ(frame->bose.Chart18->titleLines().value(0), "Planck\u00B4s Law: Blackbody Spectral Energy Density");
    QTest::mouseClick(frame->bose.RadioButton16, Qt::LeftButton, Qt::NoModifier,
                      QPoint(8, frame->bose.RadioButton16->height() / 2));
    EXPECT_FALSE(frame->bose.CheckBox2->isChecked());
    EXPECT_FALSE(frame->bose.CheckBox2->isEnabled());
    // Helium's curves again, though photons were checked when the click came:
    // at E = 5 K (point 500 of 0 … 10 K), 1.5 K and μ = −0.001 K give 1/(e^(5.001/1.5) − 1).
    EXPECT_NEAR(frame->bose.FastLineSeries12->y(500), 1 / (std::exp(5.001 / 1.5) - 1), 1e-12);
}

TEST_F(SMQSTest, ASubTabClickRepaintsTheWholeScreenOnce) {
    // Counts the paints that cover the whole main tab control: the sub-tab
    // switch needs one; a second (the sub-tab control's new size hint passed
    // up to the main one, which then lays itself out and repaints) doubled
    // the cost of a click.
    struct WholePaints : QObject {
        QWidget* watched;
        int count = 0;
        explicit WholePaints(QWidget* w) : watched(w) { w->installEventFilter(this); }
        bool eventFilter(QObject* o, QEvent* e) override {
            if (o == watched && e->type() == QEvent::Paint) {
                const QRect r = static_cast<QPaintEvent*>(e)->region().boundingRect();
                if (r.width() * r.height() > watched->width() * watched->height() * 4 / 5) ++count;
            }
            return false;
        }
    };
    for (QWidget* item : {frame->TabItem19, frame->TabItem22, frame->TabItem18}) {
        SCOPED_TRACE(item->objectName().toStdString());
        QTest::qWait(100); // the paints the opening or the last click left queued
        WholePaints paints(frame->TabControl1);
        clickTab(frame->TabControl3, item);
        ASSERT_TRUE(runsEnded());
        QTest::qWait(100); // whatever the click and its run's end queued
        EXPECT_EQ(paints.count, 1);
    }
}

TEST_F(SMQSTest, DistributionTypeRedrawsTheSameRun) {
    const QString maximum = text(frame, "Edit228");
    const double firstCount = frame->atmosphere.Series14->y(0);
    QTest::mouseClick(frame->atmosphere.RadioButton73, Qt::LeftButton, Qt::NoModifier,
                      QPoint(8, frame->atmosphere.RadioButton73->height() / 2));
    EXPECT_EQ(text(frame, "Edit228"), maximum); // no new sampling
    EXPECT_DOUBLE_EQ(frame->atmosphere.Series14->y(0), firstCount / 1000000);
    EXPECT_EQ(frame->atmosphere.Chart15->leftAxis().title(), "Probability of values per bin");
    EXPECT_EQ(frame->atmosphere.Chart15->titleLines().value(0),
              "The Boltzmann Distribution for an Isothermal 293.15 K Atmosphere - Nitrogen");
    // Unticking "Show bin counts" hides the counts above the bars.
    QTest::mouseClick(frame->atmosphere.CheckBox1, Qt::LeftButton, Qt::NoModifier,
                      QPoint(8, frame->atmosphere.CheckBox1->height() / 2));
    EXPECT_FALSE(frame->atmosphere.Series14->marksVisible());
}

TEST_F(SMQSTest, BoltzmannFactorRefusesAnEmptyRange) {
    clickTab(frame->TabControl3, frame->TabItem19);
    const double last = frame->boltzmann.FastLineSeries2->y(9999);
    frame->boltzmann.SpinBox1->setValue(0);
    frame->boltzmann.SpinBox2->setValue(0.5); // Tmin is raised to 1, which is not below 0.5
    click(frame->boltzmann.Button25);
    QApplication::processEvents();
    ASSERT_EQ(messages->messages.size(), 1);
    EXPECT_EQ(messages->messages[0],
              "Invalid values: the maximum temperature must be greater than the minimum temperature");
    EXPECT_EQ(frame->boltzmann.FastLineSeries2->y(9999), last);
}

TEST_F(SMQSTest, ALongRunGoesBehindTheScreenWhichStaysUsable) {
    // 10⁷ steps for gas A take a good part of a second: the click returns at
    // once, the read-outs wait for the run, the tool bar shows its progress,
    // and the distribution type can still be changed meanwhile.
    clickTab(frame->TabControl3, frame->TabItem22);
    const QString largest = text(frame, "Edit191");
    typeIterations("10000000");
    click(frame->speeds.Button21);
    auto* run = frame->findChild<BackgroundRun*>("GasRun");
    ASSERT_NE(run, nullptr);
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
    QTest::qWait(50);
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

TEST_F(SMQSTest, BinCountsOfBothGasesKeepOffTheOtherGasAndTheCurves) {
    // Gas B shown beside gas A by clicks on its legend entries: in the
    // frequency and the probability view, at both window sizes, no count
    // covers the other gas's bars or a curve, and each gas's highest bar
    // keeps its count.
    clickTab(frame->TabControl1, frame->TabItem15);
    clickTab(static_cast<TTabControl*>(frame->TabItem22->parentWidget()->parentWidget()), frame->TabItem22);
    Chart* chart = frame->speeds.Chart13;
    chart->replotNow();
    const QRect legend = chart->legendRect();
    QWidget* plot = chart->childAt(legend.center());
    ASSERT_NE(plot, nullptr);
    for (const int row : {2, 3}) { // of the four entries: A's bars and curve, B's bars and curve
        const QPoint at(legend.center().x(), legend.top() + legend.height() * (2 * row + 1) / 8);
        QTest::mouseClick(plot, Qt::LeftButton, Qt::NoModifier, plot->mapFrom(chart, at));
    }
    ASSERT_TRUE(frame->speeds.BarSeries14->active());
    ASSERT_TRUE(frame->speeds.Series13->active());
    for (const QSize size : {QSize(1280, 752), QSize(1920, 1032)}) {
        frame->resize(size);
        for (TRadioButton* view : {frame->speeds.RadioButton57, frame->speeds.RadioButton59}) {
            SCOPED_TRACE(view->text().toStdString() + " at " + std::to_string(size.width()));
            QTest::mouseClick(view, Qt::LeftButton, Qt::NoModifier, QPoint(8, view->height() / 2));
            chart->replotNow();
            const markcheck::ChartScene scene = markcheck::sceneOf(*chart);
            for (const markcheck::MarkFault& f : markcheck::markFaults(scene))
                ADD_FAILURE() << f.what.toStdString();
            for (const ChartSeries* gas : {frame->speeds.BarSeries8, frame->speeds.BarSeries14}) {
                int highest = 0;
                for (int i = 1; i < gas->count(); ++i)
                    if (gas->y(i) > gas->y(highest)) highest = i;
                EXPECT_TRUE(std::any_of(scene.marks.begin(), scene.marks.end(), [&](const ChartMark& m) {
                    return m.series == gas && m.index == highest;
                })) << gas->title().toStdString();
            }
        }
    }
}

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

TEST_F(SMQSTest, ChartsTakeTheRoomAndRunButtonsStayAtTheColumnFoot) {
    // The frame's sizes in a 1280 × 800 and a 1920 × 1080 window (less the
    // shell's tool bar). Each sub-tab's chart reaches the page's right and
    // bottom; the atmosphere's and the speeds' buttons stand at the foot of
    // their column, under everything else in it, the gravity panel included.
    struct Tab {
        TTabControl* control;
        QWidget *main, *page;
        Chart* chart;
        QGroupBox* column;
        QPushButton* button;
    };
    const Tab tabs[] = {
        {frame->TabControl1, frame->TabItem15, frame->TabItem19, frame->boltzmann.Chart14, nullptr, nullptr},
        {frame->TabControl1, frame->TabItem15, frame->TabItem18, frame->atmosphere.Chart15,
         frame->atmosphere.GroupBox46, frame->atmosphere.Button33},
        {frame->TabControl1, frame->TabItem15, frame->TabItem22, frame->speeds.Chart13, frame->speeds.GroupBox3,
         frame->speeds.Button21},
        {frame->TabControl1, frame->TabItem1, frame->TabItem17, frame->fermi.Chart16, nullptr, nullptr},
        {frame->TabControl1, frame->TabItem1, frame->TabItem16, frame->bose.Chart18, nullptr, nullptr},
        {frame->TabControl1, frame->TabItem1, frame->TabItem21, frame->comparison.Chart17, nullptr, nullptr},
    };
    frame->atmosphere.Panel1.panel->show();
    for (const QSize size : {QSize(1280, 752), QSize(1920, 1032)}) {
        frame->resize(size);
        for (const Tab& t : tabs) {
            SCOPED_TRACE(t.page->objectName().toStdString() + " at " + std::to_string(size.width()));
            t.control->select(t.main);
            static_cast<TTabControl*>(t.page->parentWidget()->parentWidget())->select(t.page);
            QApplication::processEvents();
            const QRect area = t.page->rect();
            EXPECT_TRUE(area.contains(t.chart->geometry()));
            EXPECT_LE(area.right() - t.chart->geometry().right(), 16);
            // The comparison chart leaves room for the formula under it.
            EXPECT_LE(area.bottom() - t.chart->geometry().bottom(), t.page == frame->TabItem21 ? 60 : 16);
            if (!t.column) continue;
            EXPECT_TRUE(area.contains(t.column->geometry()));
            EXPECT_TRUE(t.column->rect().contains(t.button->geometry()));
            EXPECT_LE(t.column->rect().bottom() - t.button->geometry().bottom(), 16);
            for (QWidget* other : t.column->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
                if (other == t.button) continue;
                EXPECT_FALSE(other->geometry().intersects(t.button->geometry())) << other->objectName().toStdString();
            }
        }
    }
}
