// The statistical-mechanics screen's controls: the tool-bar toggle, the
// adjust panels, the validators, the presets and the distribution types.
#include "support/SMQSFixture.h"
#include "support/Tolerance.h"

#include <QSlider>
#include <cmath>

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

TEST_F(SMQSTest, QuantumKBPanelsOkHideThePanelAndRecompute) {
    // Fermi-Dirac's and Bose-Einstein's "Ok" as the classical ones: the
    // panel goes, the tool bar shows the constant in crimson, the chart is
    // computed with it.
    clickTab(frame->TabControl1, frame->TabItem1);
    click(frame->SpeedButton9);
    ASSERT_TRUE(frame->fermi.Panel3.panel->isVisible());
    frame->fermi.Panel3.trackBar->setValue(2);
    click(frame->fermi.Panel3.okButton);
    EXPECT_FALSE(frame->fermi.Panel3.panel->isVisible());
    EXPECT_EQ(text(frame, "Edit4"), "1.380649E-21");
    EXPECT_EQ(frame->Edit4->palette().color(QPalette::Disabled, QPalette::Text), QColor(0xDC, 0x14, 0x3C));
    // Caesium: T_F = 1.59 eV / 6.2415091e18 / 1.380649e-21 J/K = 184.51 K (by hand).
    EXPECT_EQ(text(frame, "Edit7"), "185 K");

    clickTab(frame->TabControl2, frame->TabItem16);
    EXPECT_EQ(text(frame, "Edit4"), "1.380649E-23"); // the sub-tab click restored the default
    QTest::mouseClick(frame->bose.RadioButton17, Qt::LeftButton, Qt::NoModifier,
                      QPoint(8, frame->bose.RadioButton17->height() / 2));
    click(frame->SpeedButton9);
    ASSERT_TRUE(frame->bose.Panel4.panel->isVisible());
    frame->bose.Panel4.trackBar->setValue(-2);
    click(frame->bose.Panel4.okButton);
    EXPECT_FALSE(frame->bose.Panel4.panel->isVisible());
    EXPECT_EQ(text(frame, "Edit4"), "1.380649E-25");
    EXPECT_EQ(frame->Edit4->palette().color(QPalette::Disabled, QPalette::Text), QColor(0xDC, 0x14, 0x3C));
    // Photons at 300 K with kB/100: at E = 4e-3 eV (point 1 of 0 … 4 eV),
    // 1/(e^(E/(kB·T)) − 1) with kB = 8.6173332974059e-7 eV/K: the panel's
    // 1.380649e-25 J/K times 6.2415091e18 eV/J, the factor the screen's eV
    // read-outs use (python3).
    const double kBT = 8.6173332974059e-7 * 300;
    EXPECT_TRUE(relNear(1 / (std::exp(0.004 / kBT) - 1), frame->bose.FastLineSeries12->y(1), 1e-9));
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

TEST_F(SMQSTest, AGasChoiceStartsOneRun) {
    // A click on another gas unchecks one button and checks another: one
    // sampling follows, not one per button.
    auto* run = frame->findChild<BackgroundRun*>("AtmosphereRun");
    ASSERT_NE(run, nullptr);
    const int before = run->started();
    QTest::mouseClick(frame->atmosphere.RadioButton68, Qt::LeftButton, Qt::NoModifier,
                      QPoint(8, frame->atmosphere.RadioButton68->height() / 2));
    EXPECT_EQ(run->started(), before + 1);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !run->isRunning(); }, kPatienceMs));
    EXPECT_EQ(frame->atmosphere.Chart15->titleLines().value(0),
              "The Boltzmann Distribution for an Isothermal 293.15 K Atmosphere - Helium");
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
