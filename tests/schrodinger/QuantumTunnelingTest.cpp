// The tunnelling screen: opening state, object presets by real radio clicks,
// the coupled bars dragged with the mouse and moved with the keyboard, the
// custom mass and the amplitude A, the default button, the constants panel
// and the point bound. Expected values: python3 (mpmath at 40 digits) from
// k = √(2mE)/ℏ, β = √(2m(U₀−E))/ℏ, T = 1/(1 + U₀² sinh²(βL)/(4E(U₀−E))) and
// B, C, D, F solved from the four continuity equations at x = 0 and x = L.
#include "common/Chart.h"
#include "common/Controls.h"
#include "schrodinger/uQMQuantumTunneling.h"
#include "support/ShownFrameTest.h"

#include <QApplication>
#include <QSlider>
#include <QStyleOptionSlider>
#include <QTest>

class QuantumTunnelingTest : public ShownFrameTest<TFrameQuantumTunneling> {
protected:
    /// The slider's handle, as the style draws it.
    static QRect handle(QSlider* s) {
        QStyleOptionSlider opt;
        opt.initFrom(s);
        opt.orientation = s->orientation();
        opt.minimum = s->minimum();
        opt.maximum = s->maximum();
        opt.sliderPosition = s->sliderPosition();
        opt.sliderValue = s->value();
        opt.subControls = QStyle::SC_SliderGroove | QStyle::SC_SliderHandle;
        return s->style()->subControlRect(QStyle::CC_Slider, &opt, QStyle::SC_SliderHandle, s);
    }
    /// Drags the bar's handle with the mouse to the slider's left or right end.
    static void dragToEnd(TTrackBar* bar, bool right) {
        QSlider* s = bar->slider();
        const QPoint from = handle(s).center();
        const QPoint to(right ? s->width() + 40 : -40, from.y());
        QTest::mousePress(s, Qt::LeftButton, Qt::NoModifier, from);
        for (int i = 1; i <= 8; ++i) {
            const QPoint p(from.x() + (to.x() - from.x()) * i / 8, from.y());
            QMouseEvent move(QEvent::MouseMove, p, s->mapToGlobal(p), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(s, &move);
        }
        QTest::mouseRelease(s, Qt::LeftButton, Qt::NoModifier, to);
    }
    static void keys(TTrackBar* bar, Qt::Key key, int count) {
        bar->slider()->setFocus();
        for (int i = 0; i < count; ++i)
            QTest::keyClick(bar->slider(), key);
    }
};

TEST_F(QuantumTunnelingTest, OpensOnTheProton) {
    EXPECT_TRUE(frame->RadioButton3->isChecked());
    EXPECT_EQ(frame->calculationCount(), 1);
    // The bars open with the proton's ranges and values, so their texts are the preset's own.
    EXPECT_EQ(t("Edit6"), "5.0");
    EXPECT_EQ(t("Edit9"), "6.0");
    EXPECT_EQ(t("Edit10"), "7.0");
    EXPECT_EQ(frame->GroupBox1->title(), "E - Energy object (MeV)");
    EXPECT_EQ(frame->GroupBox4->title(), "L - Barrier width (femtometer, fm)");
    EXPECT_EQ(t("Edit1"), "4.9088E+14");
    EXPECT_EQ(t("Edit32"), "2.1953E+14");
    EXPECT_EQ(t("Edit15"), "1.2800E-14");
    EXPECT_EQ(t("Label2"), QStringLiteral("\u03BB = 12.80 fm"));
    EXPECT_EQ(t("Edit17"), "3.0950E+07");
    EXPECT_EQ(t("Edit36"), "1.0155E-01");
    EXPECT_EQ(t("Edit37"), "1.0155E+01  %");
    const char* coefficients[][2] = {{"Edit22", "5.99E-01"},  {"Edit18", "-7.35E-01"}, {"Edit14", "-2.19E-02"},
                                     {"Edit16", "8.10E-02"},  {"Edit20", "1.62E+00"},  {"Edit28", "-8.16E-01"},
                                     {"Edit31", "-2.95E-01"}, {"Edit34", "-1.21E-01"}, {"Edit21", "1.60E+00"},
                                     {"Edit19", "-7.35E-01"}, {"Edit13", "1.60E+00"},  {"Edit8", "-7.35E-01"}};
    for (auto [name, value] : coefficients)
        EXPECT_EQ(t(name), value) << name;
    EXPECT_EQ(t("Label3"), "T = 0.10");
    EXPECT_EQ(t("Label4"), "R = 0.90");

    // Axes: −2.5λ … 5λ = −32.0 … 64.0 fm in steps of 12.8; ψ from −4 to 4.
    for (Chart* c : {frame->Chart1, frame->Chart3}) {
        EXPECT_NEAR(c->bottomAxis().minimum(), -31.9994, 1e-4);
        EXPECT_NEAR(c->bottomAxis().maximum(), 63.9988, 1e-4);
        EXPECT_NEAR(c->bottomAxis().increment(), 12.7998, 1e-4);
        EXPECT_EQ(c->bottomAxis().title(), QStringLiteral("x in fm (10\u207B\u00B9\u2075 m)"));
    }
    EXPECT_EQ(frame->Chart1->leftAxis().minimum(), -4);
    EXPECT_EQ(frame->Chart1->leftAxis().maximum(), 4);
    EXPECT_DOUBLE_EQ(frame->Chart1->leftAxis().increment(), 0.1);
    EXPECT_EQ(frame->Series3->x(0), 7);
    EXPECT_EQ(frame->Series2->y(1), 4);
    EXPECT_EQ(frame->Series15->y(1), 4.2);
    // Real parts and edges show; imaginary, incident and reflected parts wait.
    for (ChartSeries* s : {frame->Series1, frame->Series2, frame->Series3, frame->Series4, frame->Series7})
        EXPECT_TRUE(s->active()) << s->title().toStdString();
    for (ChartSeries* s : {frame->Series5, frame->Series6, frame->Series8, frame->Series10, frame->Series11,
                           frame->Series12, frame->Series13})
        EXPECT_FALSE(s->active()) << s->title().toStdString();
    EXPECT_EQ(frame->Series1->count(), 501);
    EXPECT_EQ(frame->Series20->count(), 82);

    EXPECT_FALSE(frame->Panel6->isVisible());
    EXPECT_TRUE(messages->messages.isEmpty());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    frame->SpeedButton1Click();
    ASSERT_EQ(links.size(), 1);
    EXPECT_TRUE(links[0].endsWith("/wp-content/uploads/2026/04/QMQuantumTunneling1DEng.pdf"));
}

TEST_F(QuantumTunnelingTest, ObjectPresetsByRadioClicks) {
    click(frame->RadioButton2);
    EXPECT_TRUE(frame->RadioButton2->isChecked());
    EXPECT_EQ(t("Edit6"), "9.50");
    EXPECT_EQ(t("Edit9"), "10.00");
    EXPECT_EQ(t("Edit10"), "0.35");
    EXPECT_EQ(frame->GroupBox2->title(), QStringLiteral("U\u2080 - Barrier height (eV)"));
    EXPECT_EQ(frame->Chart1->bottomAxis().title(), QStringLiteral("x in nm (10\u207B\u2079 m)"));
    EXPECT_EQ(t("Edit1"), "1.5791E+10");
    EXPECT_EQ(t("Label2"), QStringLiteral("\u03BB = 0.40 nm"));
    EXPECT_EQ(t("Edit17"), "1.8280E+06");
    EXPECT_EQ(t("Edit36"), "6.6282E-02");
    EXPECT_EQ(t("Edit31"), "-6.12E-02");
    EXPECT_EQ(t("Edit22"), "8.40E-01");
    EXPECT_EQ(frame->TrackBar2->maximum(), 5);
    // One computation for the whole preset, however many bar changes it made.
    EXPECT_EQ(frame->calculationCount(), 2);

    click(frame->RadioButton2); // already selected: nothing happens
    EXPECT_EQ(frame->calculationCount(), 2);

    click(frame->RadioButton5);
    EXPECT_EQ(t("Edit10"), "4.20");
    // mpmath: alpha, 5/6 MeV, 4.2 fm: T = 0.0551876.
    EXPECT_EQ(t("Edit36"), "5.5188E-02");

    // Custom re-applies itself on every click, with the current custom mass.
    click(frame->RadioButton6);
    EXPECT_EQ(t("Label2"), QStringLiteral("\u03BB = 3.31 10\u207B\u00B3\u2074 m "));
    EXPECT_EQ(t("Edit17"), "2.0000E+00");
    EXPECT_EQ(t("Edit36"), "5.7312E-02");
    dragToEnd(frame->TrackBar2, true);
    EXPECT_EQ(t("Edit10"), "10.00");
    const int before = frame->calculationCount();
    click(frame->RadioButton6);
    EXPECT_EQ(frame->calculationCount(), before + 1);
    EXPECT_EQ(frame->TrackBar3->value(), 2);
    EXPECT_EQ(frame->TrackBar1->value(), 2.1);
    EXPECT_EQ(frame->TrackBar2->value(), 3.1);
    EXPECT_EQ(t("Edit36"), "5.7312E-02");
    EXPECT_TRUE(messages->messages.isEmpty());
}

TEST_F(QuantumTunnelingTest, EnergyPushesTheBarrierAhead) {
    click(frame->RadioButton2);
    // Right-arrow steps of 0.01 eV: E from 9.50 to 9.95 pushes U₀ to 10.05.
    keys(frame->TrackBar3, Qt::Key_Right, 45);
    EXPECT_EQ(t("Edit6"), "9.95");
    EXPECT_EQ(t("Edit9"), "10.05");
    // Python: electron at 9.95 / 10.05 eV, 0.35 nm: T = 9.9282E-02.
    EXPECT_EQ(t("Edit36"), "9.9282E-02");
    keys(frame->TrackBar3, Qt::Key_Left, 20);
    EXPECT_EQ(t("Edit6"), "9.75");
    EXPECT_EQ(t("Edit9"), "10.05");

    // Dragged to the right end, E = 20 eV and U₀ 20.1 eV (T = 5.2483E-02).
    dragToEnd(frame->TrackBar3, true);
    EXPECT_EQ(t("Edit6"), "20.00");
    EXPECT_EQ(t("Edit9"), "20.10");
    EXPECT_EQ(t("Edit36"), "5.2483E-02");
    dragToEnd(frame->TrackBar3, false);
    EXPECT_EQ(t("Edit6"), "0.10");
    EXPECT_EQ(t("Edit9"), "20.10");
}

TEST_F(QuantumTunnelingTest, BarrierStaysAboveTheEnergy) {
    click(frame->RadioButton2);
    // U₀ dragged to its minimum (5.1 eV) below E = 9.5 eV stops at 9.6 eV.
    dragToEnd(frame->TrackBar1, false);
    EXPECT_EQ(frame->TrackBar1->value(), 9.6);
    EXPECT_EQ(t("Edit9"), "9.60");
    // Python: 9.5 / 9.6 eV, 0.35 nm: T = 1.0341E-01.
    EXPECT_EQ(t("Edit36"), "1.0341E-01");
    keys(frame->TrackBar1, Qt::Key_Left, 3);
    EXPECT_EQ(t("Edit9"), "9.60");
    EXPECT_TRUE(messages->messages.isEmpty());
}

TEST_F(QuantumTunnelingTest, RefusedCustomMassChangesNothing) {
    const QString t0 = t("Edit36");
    const int count = frame->calculationCount();
    for (const char* bad : {"0", "-2", "abc", "INF", "NAN", ""}) {
        messages->messages.clear();
        replaceText(frame->Edit4, QString::fromLatin1(bad));
        click(frame->Button5);
        ASSERT_EQ(messages->messages.size(), 1) << bad;
        EXPECT_EQ(messages->messages[0], "Invalid value! This must be a valid number greater than zero.");
    }
    EXPECT_TRUE(frame->RadioButton3->isChecked());
    EXPECT_EQ(t("Edit36"), t0);
    EXPECT_EQ(frame->calculationCount(), count);
    messages->messages.clear();

    // Custom mass 2 with the proton selected selects Custom and computes
    // with 2 kg: v = √(2·2/2) m/s, k = 2.6821E+34, T = 1.8166E-02.
    replaceText(frame->Edit4, "2");
    click(frame->Button5);
    EXPECT_TRUE(frame->RadioButton6->isChecked());
    EXPECT_EQ(t("Edit17"), "1.4142E+00");
    EXPECT_EQ(t("Edit1"), "2.6821E+34");
    EXPECT_EQ(t("Edit36"), "1.8166E-02");

    // The default button returns the custom object to 1 kg.
    click(frame->SpeedButton16);
    EXPECT_EQ(t("Edit4"), "1");
    EXPECT_EQ(t("Edit17"), "2.0000E+00");
    EXPECT_EQ(t("Edit10"), "3.10");
    EXPECT_TRUE(messages->messages.isEmpty());
}

TEST_F(QuantumTunnelingTest, DefaultValuesNarrowTheElectronsWidths) {
    click(frame->RadioButton2);
    dragToEnd(frame->TrackBar3, true);
    click(frame->SpeedButton16);
    EXPECT_EQ(frame->TrackBar2->maximum(), 2);
    EXPECT_EQ(frame->TrackBar2->value(), 0.35);
    EXPECT_EQ(frame->TrackBar3->value(), 9.5);
    EXPECT_EQ(frame->TrackBar1->value(), 10);
    EXPECT_EQ(t("Edit36"), "6.6282E-02");
}

TEST_F(QuantumTunnelingTest, IncidentAmplitude) {
    replaceText(frame->Edit12, "2");
    click(frame->Button1);
    // Every amplitude doubles; T stays; the ψ axis spans ±8.
    EXPECT_EQ(t("Edit31"), "-5.90E-01");
    EXPECT_EQ(t("Edit34"), "-2.42E-01");
    EXPECT_EQ(t("Edit22"), "1.20E+00");
    EXPECT_EQ(t("Edit36"), "1.0155E-01");
    EXPECT_EQ(frame->Chart1->leftAxis().maximum(), 8);
    EXPECT_EQ(t("Label3"), "T = 0.10");

    // A = 0.5 − 0.5i: a = 1, the axis is ±4 again; the densities are the same.
    replaceText(frame->Edit12, "0.5");
    replaceText(frame->Edit11, "-0.5");
    click(frame->Button1);
    EXPECT_EQ(frame->Chart1->leftAxis().maximum(), 4);
    const double lastDensity = frame->Series20->y(frame->Series20->count() - 1);
    EXPECT_NEAR(lastDensity, 0.101545328961, 1e-9);

    // A = 0: flat curves, the axis keeps its range, the density chart and
    // its labels keep what they showed.
    replaceText(frame->Edit12, "0");
    replaceText(frame->Edit11, "0");
    click(frame->Button1);
    EXPECT_EQ(t("Edit31"), "0.00E+00");
    EXPECT_EQ(frame->Chart1->leftAxis().minimum(), -4);
    EXPECT_EQ(frame->Chart1->leftAxis().maximum(), 4);
    EXPECT_EQ(frame->Series1->y(100), 0);
    EXPECT_EQ(frame->Series20->y(frame->Series20->count() - 1), lastDensity);
    EXPECT_EQ(t("Label3"), "T = 0.10");

    // "INF", and amplitudes whose ±4a or step a/10 is no finite, normal
    // number: no hang, the axis keeps its range and its labels, and the
    // barrier edges span it.
    const QStringList labels = frame->Chart1->leftAxis().labelTexts();
    for (const char* amplitude : {"INF", "1e308", "1e-320"}) {
        SCOPED_TRACE(amplitude);
        replaceText(frame->Edit12, amplitude);
        click(frame->Button1);
        EXPECT_EQ(frame->Chart1->leftAxis().minimum(), -4);
        EXPECT_EQ(frame->Chart1->leftAxis().maximum(), 4);
        EXPECT_EQ(frame->Chart1->leftAxis().labelTexts(), labels);
        EXPECT_EQ(frame->Series2->y(0), -4);
        EXPECT_EQ(frame->Series2->y(1), 4);
    }
    EXPECT_TRUE(messages->messages.isEmpty());
}

TEST_F(QuantumTunnelingTest, RefusedAmplitudeShowsOneMessagePerAction) {
    replaceText(frame->Edit11, "abc");
    const QString f = t("Edit31");
    click(frame->RadioButton2);
    // One message for the whole preset; the bars and k … T follow the
    // electron, the amplitudes keep their values.
    ASSERT_EQ(messages->messages.size(), 1);
    EXPECT_EQ(messages->messages[0], "'abc' is not a valid floating point value");
    EXPECT_EQ(t("Edit6"), "9.50");
    EXPECT_EQ(t("Edit36"), "6.6282E-02");
    EXPECT_EQ(t("Edit31"), f);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);

    keys(frame->TrackBar3, Qt::Key_Right, 1);
    EXPECT_EQ(messages->messages.size(), 2);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(QuantumTunnelingTest, ExtremeBarsAndMassesStayBounded) {
    // Proton at 0.5 MeV against 0.1 fm: about 202 000 incident points by the
    // curve's own step, bounded here; T is still read from the density.
    dragToEnd(frame->TrackBar3, false);
    dragToEnd(frame->TrackBar2, false);
    EXPECT_EQ(t("Edit6"), "0.50");
    EXPECT_EQ(t("Edit10"), "0.10");
    EXPECT_EQ(frame->Series10->count(), int(tunneling::kMaxCurvePoints));
    EXPECT_LE(frame->Series7->count(), int(tunneling::kMaxCurvePoints));
    EXPECT_EQ(t("Label3").mid(4), QString::number(frame->Series20->y(frame->Series20->count() - 1), 'f', 2));

    // An electron's mass as the custom one, then an enormous one.
    for (const char* mass : {"9.1e-31", "1e-300", "1e308"}) {
        replaceText(frame->Edit4, QString::fromLatin1(mass));
        click(frame->Button5);
        EXPECT_LE(frame->Series10->count(), int(tunneling::kMaxCurvePoints)) << mass;
        EXPECT_LE(frame->Series7->count(), int(tunneling::kMaxCurvePoints)) << mass;
    }
    // 2mE overflows: k is infinite, λ 0; the axes keep their last range.
    EXPECT_EQ(t("Edit1"), "INF");
    EXPECT_TRUE(std::isfinite(frame->Chart1->bottomAxis().maximum()));
    EXPECT_GT(frame->Chart1->bottomAxis().maximum(), frame->Chart1->bottomAxis().minimum());
    EXPECT_TRUE(messages->messages.isEmpty());
}

TEST_F(QuantumTunnelingTest, ConstantsPanelAndLayout) {
    click(frame->SpeedButton9);
    EXPECT_TRUE(frame->Panel6->isVisible());
    // c² m · 6.241509074460763e18 / 1e6 in MeV.
    EXPECT_EQ(t("Edit54"), "9.3827E+02");
    EXPECT_EQ(t("Edit55"), "9.3957E+02");
    EXPECT_EQ(t("Edit56"), "5.1100E-01");
    EXPECT_EQ(t("Edit53"), "6.5822E-16");
    EXPECT_EQ(t("Label44"), QStringLiteral("\u210F = h/2\u03C0 - J.s :"));
    // Bottom right, on the tool bar.
    EXPECT_EQ(frame->Panel6->geometry().right(), frame->width() - 1);
    EXPECT_EQ(frame->Panel6->geometry().bottom(), frame->ToolBar4->y() - 1);
    click(frame->SpeedButton9);
    EXPECT_FALSE(frame->Panel6->isVisible());

    // 1280 − 241 − 330 − 60 = 649 wide, (752 − 48)/2.1 = 335 high.
    EXPECT_EQ(frame->Panel5->geometry(), QRect(251, 10, 649, 335));
    EXPECT_EQ(frame->Panel7->geometry(), QRect(251, 365, 649, 335));
    EXPECT_EQ(frame->Panel3->x(), 251 + 649 + 20);
    EXPECT_EQ(frame->GroupBox6->y(), frame->Panel3->geometry().bottom() + 11);
    // The T and R labels sit inside the density chart.
    EXPECT_TRUE(frame->Chart3->rect().contains(frame->Label3->geometry()));
    EXPECT_TRUE(frame->Chart3->rect().contains(frame->Label4->geometry()));
}
