// The slit interference and diffraction screen, driven through its
// components. Expected read-outs are worked out in Python 3 (math.asin,
// math.sin, math.tan) from the formulas of the model test and rounded by
// hand to the fixed 5/5 format (5 significant digits, 5 decimals).
#include "common/Chart.h"
#include "common/Controls.h"
#include "quantum_phenomena/uQMInterferenceAndDiffraction.h"
#include "shell/Unit1.h"
#include "support/ShownFrameTest.h"

#include <QApplication>
#include <QImage>
#include <QSlider>
#include <QTest>

namespace {
const QString kInvalidSlitCount = QStringLiteral("Invalid value for the number of slits. This must be an integer > 1");
const QStringList kDefaultTitle = {QStringLiteral("2 slits - Interference due to multiple slits "),
                                   QStringLiteral("λ  <= a <= 10λ     d >= λ/2"),
                                   QStringLiteral("Many sharp interference peaks within the narrow central "
                                                  "diffraction maximum.")};
} // namespace

class InterferenceAndDiffractionTest : public ShownFrameTest<TFrameInterferenceAndDiffraction> {
protected:
    /// Types into an edit that has the keyboard focus, as the user does.
    void typeFocused(QLineEdit* edit, const QString& text) {
        edit->setFocus();
        QApplication::processEvents();
        replaceText(edit, text);
    }
    /// Clicks with the mouse and lets a message asked for during the press show.
    void clickAndSettle(QAbstractButton* button) {
        click(button);
        QApplication::processEvents();
    }
    void expectSeries(ChartSeries* s, int count, bool active) {
        EXPECT_EQ(s->count(), count) << s->title().toStdString();
        EXPECT_EQ(s->active(), active) << s->title().toStdString();
    }
};

TEST_F(InterferenceAndDiffractionTest, OpensWithTwoSlitsComputed) {
    EXPECT_EQ(frame->Chart1->titleLines(), kDefaultTitle);
    EXPECT_TRUE(frame->RadioButton6->isChecked());
    EXPECT_TRUE(frame->Edit1->isEnabled());
    EXPECT_EQ(t("Edit1"), "2.0e-6");
    EXPECT_EQ(t("Edit2"), "1e-6");
    EXPECT_EQ(t("Edit3"), "1");
    EXPECT_EQ(t("Edit4"), "0.5e-6");
    EXPECT_EQ(t("Edit14"), "0.3e-6");
    EXPECT_EQ(t("Edit13"), "1000");
    EXPECT_EQ(t("Edit5"), "0");
    EXPECT_EQ(t("Edit24"), "4");        // ⌊2e-6 / 5e-7⌋
    EXPECT_EQ(t("Edit12"), "7.18080");  // arcsin 0.125 = 7.1807558°
    EXPECT_EQ(t("Edit15"), "14.47800"); // arcsin 0.25 = 14.477512°
    EXPECT_EQ(t("Label27"), "1st constructive interference (°): ");
    for (const char* e : {"Edit7", "Edit8", "Edit9"})
        EXPECT_EQ(t(e), "1.00000") << e;
    for (const char* e : {"Edit6", "Edit10", "Edit11"})
        EXPECT_EQ(t(e), "0.00000") << e;
    EXPECT_EQ(t("Label4"), "λ - wavelength radiation (m) :");
    EXPECT_EQ(t("Label30"), "Maximum m for sin(θ) <= 1 :");
    EXPECT_EQ(frame->Series5->title(), "Chosen angle θ");

    // Only the total and the chosen angle show; every curve is complete.
    expectSeries(frame->Series1, 178100, false);
    expectSeries(frame->Series2, 178100, false);
    expectSeries(frame->Series3, 178100, true);
    expectSeries(frame->Series4, 178100, false);
    expectSeries(frame->Series5, 2, true);
    EXPECT_EQ(frame->Series3->x(0), -89.0);
    EXPECT_EQ(frame->Series5->x(0), 0.0);
    EXPECT_EQ(frame->Series5->y(0), 0.01);
    EXPECT_EQ(frame->Series5->y(1), 1.0);
    EXPECT_EQ(frame->Chart1->bottomAxis().minimum(), -90);
    EXPECT_EQ(frame->Chart1->bottomAxis().maximum(), 90);
    EXPECT_EQ(frame->Chart1->leftAxis().minimum(), 0);
    EXPECT_EQ(frame->Chart1->leftAxis().maximum(), 1);
    EXPECT_TRUE(messages->messages.isEmpty());

    frame->SpeedButton1Click();
    ASSERT_EQ(links.size(), 1);
    EXPECT_TRUE(links[0].endsWith(
        "/wp-content/uploads/2026/04/QMInterferenceAndDiffractionElectromagneticWavesWithSlitsEng.pdf"));
}

TEST_F(InterferenceAndDiffractionTest, OneSlitAndBackKeepsTheLastDistance) {
    typeFocused(frame->Edit1, QStringLiteral("3e-6"));
    click(frame->Button1);
    EXPECT_EQ(t("Edit24"), "6");

    click(frame->RadioButton5);
    EXPECT_TRUE(frame->RadioButton5->isChecked());
    EXPECT_EQ(t("Edit1"), "N.A.");
    EXPECT_FALSE(frame->Edit1->isEnabled());
    EXPECT_EQ(t("Edit12"), "30.00000"); // arcsin(λ / a) = arcsin 0.5
    EXPECT_EQ(t("Edit15"), "48.59000"); // arcsin(3λ / 2a) = arcsin 0.75 = 48.590378°
    EXPECT_EQ(t("Label27"), "1st constructive interference (°): ≈");
    for (const char* e : {"Edit10", "Edit11", "Edit24"})
        EXPECT_EQ(t(e), "N.A.") << e;
    EXPECT_EQ(t("Edit7"), "1.00000");
    EXPECT_EQ(t("Edit8"), "0");
    EXPECT_EQ(t("Edit9"), "1.00000");
    EXPECT_EQ(frame->Chart1->titleLines(), (QStringList{"Single slit - No interference due to multiple slits",
                                                        "λ  <= a <= 10λ     d = 0", "Weak diffraction"}));
    expectSeries(frame->Series1, 178100, false);
    expectSeries(frame->Series2, 0, false);
    expectSeries(frame->Series3, 178100, true);
    expectSeries(frame->Series4, 178100, false);

    click(frame->RadioButton6);
    EXPECT_TRUE(frame->Edit1->isEnabled());
    EXPECT_EQ(t("Edit1"), "3e-6"); // the distance last used, not the default
    EXPECT_EQ(t("Edit24"), "6");
    EXPECT_EQ(frame->Series2->count(), 178100);
    EXPECT_TRUE(messages->messages.isEmpty());
}

TEST_F(InterferenceAndDiffractionTest, SlitCountsAndTheSelectedButtonRunsAgain) {
    struct Case {
        TRadioButton* TFrameInterferenceAndDiffraction::*button;
        const char* firstLine;
        const char* firstMinimum; // arcsin(λ / (N d)) = arcsin(1 / (4 N))
    };
    const Case cases[] = {
        {&TFrameInterferenceAndDiffraction::RadioButton7, "3 slits - Interference due to multiple slits",
         "4.78020"}, // 4.7801918°
        {&TFrameInterferenceAndDiffraction::RadioButton8, "4 slits - Interference due to multiple slits",
         "3.58330"}, // 3.5833217°
        {&TFrameInterferenceAndDiffraction::RadioButton9, "1000- slits - Interference due to multiple slits",
         "0.01432"}, // 0.014323945°
        {&TFrameInterferenceAndDiffraction::RadioButton6, "2 slits - Interference due to multiple slits ", "7.18080"},
    };
    for (const Case& c : cases) {
        click(frame->*c.button);
        EXPECT_TRUE((frame->*c.button)->isChecked());
        EXPECT_EQ(frame->Chart1->titleLines().value(0), c.firstLine);
        EXPECT_EQ(t("Edit12"), c.firstMinimum) << c.firstLine;
        EXPECT_EQ(t("Edit24"), "4");
    }
    // A new wavelength, and a click on the button already selected runs
    // with it: λ = 1e-6 gives arcsin(1e-6 / 4e-6) = 14.477512°, m = 2.
    typeFocused(frame->Edit4, QStringLiteral("1e-6"));
    click(frame->RadioButton6);
    EXPECT_EQ(t("Edit12"), "14.47800");
    EXPECT_EQ(t("Edit24"), "2");
    EXPECT_EQ(t("Edit15"), "30.00000");
    EXPECT_TRUE(messages->messages.isEmpty());
}

TEST_F(InterferenceAndDiffractionTest, ChosenAngleReadOuts) {
    // θ = 10°: x = tan 10° = 0.176327; envelope 0.6610936; two-slit term
    // 0.3294277; total 0.2177825; φ = 4.3642547 rad = 250.05338°.
    typeFocused(frame->Edit5, QStringLiteral("10"));
    click(frame->Button4);
    EXPECT_EQ(t("Edit6"), "0.17633");
    EXPECT_EQ(t("Edit7"), "0.66109");
    EXPECT_EQ(t("Edit8"), "0.32943");
    EXPECT_EQ(t("Edit9"), "0.21778");
    EXPECT_EQ(t("Edit11"), "4.36430");
    EXPECT_EQ(t("Edit10"), "250.05000");
    ASSERT_EQ(frame->Series5->count(), 2);
    EXPECT_EQ(frame->Series5->x(1), 10.0);
    EXPECT_EQ(frame->Series5->y(1), 0.21778); // the total as printed

    // Negative angles keep the sign of the phase; D = 2 doubles the position.
    typeFocused(frame->Edit5, QStringLiteral("-10"));
    typeFocused(frame->Edit3, QStringLiteral("2"));
    click(frame->Button4);
    EXPECT_EQ(t("Edit6"), "-0.35265"); // 2 tan(−10°) = −0.352654
    EXPECT_EQ(t("Edit11"), "-4.36430");
    EXPECT_EQ(t("Edit10"), "-250.05000");

    // One slit: the line ends at the envelope itself.
    click(frame->RadioButton5);
    EXPECT_EQ(t("Edit7"), "0.66109");
    EXPECT_EQ(t("Edit9"), "0.66109");
    EXPECT_DOUBLE_EQ(frame->Series5->y(1), 0.661093561070272);
    EXPECT_TRUE(messages->messages.isEmpty());
}

TEST_F(InterferenceAndDiffractionTest, FirstMaximumBeyondNinetyDegreesIsNotANumber) {
    // λ = 2d: arcsin 2 is undefined; the curves are drawn as usual.
    typeFocused(frame->Edit4, QStringLiteral("4e-6"));
    click(frame->Button1);
    EXPECT_EQ(t("Edit15"), "NAN");
    EXPECT_EQ(t("Edit12"), "90.00000"); // arcsin(λ / 2d) = arcsin 1
    EXPECT_EQ(t("Edit24"), "0");
    EXPECT_EQ(frame->Series3->count(), 178100);
    EXPECT_TRUE(messages->messages.isEmpty());
}

TEST_F(InterferenceAndDiffractionTest, AnInvalidSlitCountGivesOneMessage) {
    click(frame->RadioButton9);
    const QStringList title = frame->Chart1->titleLines();
    for (const char* bad : {"1", "abc", "3,5", "2.5", "0", "-3", "", "INF", "NAN", "99999999999"}) {
        messages->messages.clear();
        typeFocused(frame->Edit13, QString::fromLatin1(bad));
        clickAndSettle(frame->Button1); // the edit's check on leaving it, then Ok
        EXPECT_EQ(messages->messages, QStringList{kInvalidSlitCount}) << bad;
        EXPECT_EQ(frame->Chart1->titleLines(), title) << bad; // the run refused the count
        EXPECT_EQ(t("Edit13"), QString::fromLatin1(bad));     // the text stays
        clickAndSettle(frame->RadioButton9);                  // reported once only
        EXPECT_EQ(messages->messages.size(), 1) << bad;
    }
    messages->messages.clear();
    typeFocused(frame->Edit13, QStringLiteral("12"));
    QTest::keyClick(frame->Edit13, Qt::Key_Return);
    clickAndSettle(frame->Button1);
    EXPECT_TRUE(messages->messages.isEmpty());
    EXPECT_EQ(frame->Chart1->titleLines().value(0), "12- slits - Interference due to multiple slits");
    EXPECT_EQ(t("Edit12"), "1.19370"); // arcsin(5e-7 / 24e-6) = 1.1937484°
}

TEST_F(InterferenceAndDiffractionTest, DefaultsFollowTheSelectedButton) {
    // One slit, then a refused "N=" run: the last run still had one slit,
    // but "2 " … "N=" is selected and the distance edit is open.
    click(frame->RadioButton5);
    typeFocused(frame->Edit13, QStringLiteral("1"));
    clickAndSettle(frame->RadioButton9);
    EXPECT_EQ(messages->messages, QStringList{kInvalidSlitCount});
    EXPECT_TRUE(frame->Edit1->isEnabled());
    typeFocused(frame->Edit2, QStringLiteral("5e-6"));
    click(frame->Button2);
    EXPECT_EQ(t("Edit1"), "2.0e-6");
    EXPECT_EQ(t("Edit2"), "1e-6");
    EXPECT_EQ(t("Edit13"), "1000");
    EXPECT_EQ(frame->Chart1->titleLines().value(0), "1000- slits - Interference due to multiple slits");
    EXPECT_EQ(t("Edit24"), "4");

    click(frame->RadioButton5);
    click(frame->Button2);
    EXPECT_EQ(t("Edit1"), "N.A.");
    EXPECT_FALSE(frame->Edit1->isEnabled());
    EXPECT_EQ(t("Edit12"), "30.00000");
    EXPECT_EQ(messages->messages.size(), 1);
}

TEST_F(InterferenceAndDiffractionTest, ZoomBarsAndTheirResets) {
    ChartAxis& bottom = frame->Chart1->bottomAxis();
    ChartAxis& left = frame->Chart1->leftAxis();
    frame->TrackBar1->setValue(30);
    EXPECT_EQ(bottom.minimum(), -60);
    EXPECT_EQ(bottom.maximum(), 60);
    frame->TrackBar1->setValue(90); // a narrow window round 0°, never an empty one
    EXPECT_LT(bottom.minimum(), 0);
    EXPECT_GT(bottom.maximum(), 0);
    EXPECT_EQ(bottom.minimum(), -bottom.maximum());
    click(frame->Button8);
    EXPECT_EQ(frame->TrackBar1->value(), 0);
    EXPECT_EQ(bottom.minimum(), -90);
    EXPECT_EQ(bottom.maximum(), 90);

    frame->TrackBar2->setValue(0.5);
    EXPECT_DOUBLE_EQ(left.maximum(), 0.501);
    frame->TrackBar2->setValue(1);
    EXPECT_DOUBLE_EQ(left.maximum(), 0.001);
    click(frame->Button5);
    EXPECT_EQ(frame->TrackBar2->value(), 0);
    EXPECT_EQ(left.minimum(), 0);
    EXPECT_EQ(left.maximum(), 1);

    // A run after a zoom shows the whole angle axis and 0 to 1.001.
    frame->TrackBar1->setValue(45);
    frame->TrackBar2->setValue(0.25);
    click(frame->Button1);
    EXPECT_EQ(frame->TrackBar1->value(), 0);
    EXPECT_EQ(frame->TrackBar2->value(), 0);
    EXPECT_EQ(bottom.minimum(), -90);
    EXPECT_EQ(bottom.maximum(), 90);
    EXPECT_DOUBLE_EQ(left.maximum(), 1.001);

    // The "D" buttons stand 12 beyond their bars after a redraw.
    frame->Chart1->replotNow();
    EXPECT_EQ(frame->Button5->pos(), QPoint(2, frame->TrackBar2->y() + 300 + 12));
    EXPECT_EQ(frame->Button8->pos(), QPoint(frame->TrackBar1->x() + 300 + 12, frame->TrackBar1->y()));
}

TEST_F(InterferenceAndDiffractionTest, ZoomResetButtonsFollowTheirBarsWhenTheWindowResizes) {
    // The chart redraws inside its own resize, before the bars have moved:
    // the buttons must still end up beside the bars' new places.
    for (const QSize size : {QSize(1280, 500), QSize(700, 752), QSize(1920, 1032)}) {
        SCOPED_TRACE(QStringLiteral("%1x%2").arg(size.width()).arg(size.height()).toStdString());
        frame->resize(size);
        QApplication::processEvents();
        EXPECT_EQ(frame->Button5->pos(), QPoint(2, frame->TrackBar2->y() + 300 + 12));
        EXPECT_EQ(frame->Button8->pos(), QPoint(frame->TrackBar1->x() + 300 + 12, frame->TrackBar1->y()));
        EXPECT_TRUE(frame->Chart1->rect().contains(frame->Button8->geometry()));
    }
}

TEST_F(InterferenceAndDiffractionTest, TheLongestRegimeLineStaysInsideTheChart) {
    // a > 10λ with d ≥ λ/2 has the longest line (171 characters): at the
    // title's own font size it is wider than the chart of a 1280 × 800 window.
    typeFocused(frame->Edit2, QStringLiteral("1e-5"));
    typeFocused(frame->Edit1, QStringLiteral("2e-5"));
    clickAndSettle(frame->Button1);
    ASSERT_EQ(frame->Chart1->titleLines().value(2),
              "The interference pattern consists of sharp interference peaks with deep minima; the total pattern "
              "has a single peak in the centre and other sharp but small reference peaks.");
    for (const int width : {1280, 1920}) {
        SCOPED_TRACE(width);
        frame->resize(width, 752);
        QApplication::processEvents();
        // No title text in the chart's outermost pixel columns (the title
        // band lies above the plot area; the legend starts below it).
        const QImage image = frame->Chart1->grab().toImage();
        const int band = frame->Chart1->plotRect().top() - 12;
        const QRgb background = image.pixel(image.width() / 2, band);
        int touching = 0;
        for (int y = 0; y < band; ++y)
            for (const int x : {0, 1, image.width() - 2, image.width() - 1})
                if (image.pixel(x, y) != background) ++touching;
        EXPECT_EQ(touching, 0);
    }
}

TEST_F(InterferenceAndDiffractionTest, DraggingTheAngleBarNarrowsTheAxis) {
    QSlider* slider = frame->TrackBar1->slider();
    const QPoint from(4, slider->height() / 2);
    const QPoint to(slider->width() / 2, slider->height() / 2);
    QTest::mousePress(slider, Qt::LeftButton, Qt::NoModifier, from);
    QTest::mouseMove(slider, to);
    QTest::mouseRelease(slider, Qt::LeftButton, Qt::NoModifier, to);
    const double v = frame->TrackBar1->value();
    EXPECT_GT(v, 20);
    EXPECT_LT(v, 70);
    EXPECT_DOUBLE_EQ(frame->Chart1->bottomAxis().maximum(), 90 - v);
    EXPECT_DOUBLE_EQ(frame->Chart1->bottomAxis().minimum(), v - 90);
}

TEST_F(InterferenceAndDiffractionTest, AngleGroupShowsOnlyWhereItFits) {
    // The group's foot lies at 300 + 241 = 541; the chart panel is the frame
    // height less the 48 of the tool bar, and the rule takes another 48 off.
    EXPECT_FALSE(frame->GroupBox3->isHidden());
    frame->resize(1280, 636); // 588 − 48 = 540 < 541
    EXPECT_TRUE(frame->GroupBox3->isHidden());
    frame->resize(1280, 637); // 589 − 48 = 541
    EXPECT_FALSE(frame->GroupBox3->isHidden());
    EXPECT_EQ(frame->Panel2->geometry(), QRect(330, 0, 950, 589));
    EXPECT_EQ(frame->Chart1->size(), QSize(950, 589));
}

TEST_F(InterferenceAndDiffractionTest, BadInputTable) {
    const QString notAFloat = QStringLiteral("'%1' is not a valid floating point value");
    struct Case {
        const char* edit;
        const char* button;
        const char* input;
        bool refused;
        const char* readOut; // checked afterwards
        const char* expected;
    };
    const Case cases[] = {
        // Slit distance d: the order ⌊d/λ⌋ and arcsin(λ/(N d)).
        {"Edit1", "Button1", "abc", true, "Edit24", "4"},
        {"Edit1", "Button1", "3,5", true, "Edit24", "4"},
        {"Edit1", "Button1", "", true, "Edit24", "4"},
        {"Edit1", "Button1", "0", false, "Edit12", "NAN"},
        {"Edit1", "Button1", "-1", false, "Edit24", "-2000000"},
        {"Edit1", "Button1", "INF", false, "Edit24", "INF"},
        {"Edit1", "Button1", "NAN", false, "Edit8", "NAN"},
        {"Edit1", "Button1", "1e300", false, "Edit24", "2E306"},
        {"Edit1", "Button1", "1e308", false, "Edit24", "INF"}, // d / λ overflows
        // Slit width a: the envelope at θ = 0 is 1 for any width.
        {"Edit2", "Button1", "abc", true, "Edit7", "1.00000"},
        {"Edit2", "Button1", "0", false, "Edit7", "1.00000"},
        {"Edit2", "Button1", "-1", false, "Edit7", "1.00000"},
        {"Edit2", "Button1", "NAN", false, "Edit7", "NAN"},
        {"Edit2", "Button1", "INF", false, "Edit7", "NAN"},
        {"Edit2", "Button1", "1e308", false, "Edit7", "NAN"}, // a π overflows, ∞ × 0
        // Screen distance D: the position D tan θ at θ = 0.
        {"Edit3", "Button1", "3,5", true, "Edit6", "0.00000"},
        {"Edit3", "Button4", "abc", true, "Edit6", "0.00000"},
        {"Edit3", "Button4", "INF", false, "Edit6", "NAN"},
        {"Edit3", "Button4", "-1", false, "Edit6", "0.00000"},
        {"Edit3", "Button4", "", true, "Edit6", "0.00000"},
        {"Edit3", "Button1", "NAN", false, "Edit6", "NAN"},
        // Wavelength λ.
        {"Edit4", "Button1", "", true, "Edit24", "4"},
        {"Edit4", "Button1", "0", false, "Edit24", "INF"},
        {"Edit4", "Button1", "INF", false, "Edit24", "0"},
        {"Edit4", "Button1", "NAN", false, "Edit15", "NAN"},
        {"Edit4", "Button1", "1e308", false, "Edit12", "NAN"},
        {"Edit4", "Button1", "-1", false, "Edit24", "-1"}, // ⌊−2e-6⌋
        // Second wavelength: no read-out of its own.
        {"Edit14", "Button1", "abc", true, "Edit9", "1.00000"},
        {"Edit14", "Button1", "0", false, "Edit9", "1.00000"},
        {"Edit14", "Button1", "NAN", false, "Edit9", "1.00000"},
        {"Edit14", "Button1", "INF", false, "Edit9", "1.00000"},
        {"Edit14", "Button1", "-1", false, "Edit9", "1.00000"},
        // Angle θ: 90° puts the position at D tan(π/2) = 1.633e16.
        {"Edit5", "Button4", "abc", true, "Edit6", "0.00000"},
        {"Edit5", "Button1", "3,5", true, "Edit6", "0.00000"},
        {"Edit5", "Button4", "90", false, "Edit6", "1.6331E00016"},
        {"Edit5", "Button4", "", true, "Edit6", "0.00000"},
        {"Edit5", "Button4", "-1", false, "Edit6", "-0.01746"}, // tan(−1°) = −0.0174551
        {"Edit5", "Button4", "NAN", false, "Edit9", "NAN"},
        {"Edit5", "Button4", "INF", false, "Edit6", "NAN"},
        {"Edit5", "Button4", "1e308", false, "Edit24", "4"},
    };
    for (const Case& c : cases) {
        open();
        messages->messages.clear();
        auto* edit = find<QLineEdit>(frame, c.edit);
        typeFocused(edit, QString::fromLatin1(c.input));
        click(find<QAbstractButton>(frame, c.button));
        if (c.refused) {
            EXPECT_EQ(messages->messages, QStringList{notAFloat.arg(QString::fromLatin1(c.input))})
                << c.edit << " '" << c.input << "'";
            EXPECT_EQ(frame->Chart1->titleLines(), kDefaultTitle);
        } else {
            EXPECT_TRUE(messages->messages.isEmpty()) << c.edit << " '" << c.input << "'";
        }
        EXPECT_EQ(t(c.readOut), QString::fromUtf8(c.expected)) << c.edit << " '" << c.input << "'";
        frame->Chart1->replotNow(); // the chart keeps drawing
    }
}

TEST_F(InterferenceAndDiffractionTest, HugeSlitCountStaysQuick) {
    click(frame->RadioButton9);
    typeFocused(frame->Edit13, QStringLiteral("2147483647"));
    click(frame->Button1);
    EXPECT_TRUE(messages->messages.isEmpty());
    EXPECT_EQ(frame->Series3->count(), 178100);
    EXPECT_EQ(t("Edit9"), "1.00000");
}

TEST_F(InterferenceAndDiffractionTest, OpensFromTheMenu) {
    TForm1 form;
    form.show();
    invoke(&form, "ListBoxItem8Click");
    auto* opened = qobject_cast<TFrameInterferenceAndDiffraction*>(form.CurrentFrame());
    ASSERT_NE(opened, nullptr);
    EXPECT_EQ(text(&form, "Label1"),
              "Veltrano -  Interference and diffraction of electromagnetic radiation (EMS) through one or more slits");
    EXPECT_EQ(opened->size(), form.Panel3->size());
    EXPECT_FALSE(opened->GroupBox3->isHidden());
    invoke(&form, "SpeedButton2Click");
    EXPECT_EQ(form.CurrentFrame(), nullptr);
}

TEST_F(InterferenceAndDiffractionTest, LegendStandsWholeInsideTheChartAtBothWindowSizes) {
    for (const QSize size : {QSize(1280, 752), QSize(1920, 1032)}) {
        frame->resize(size);
        QApplication::processEvents();
        Chart* chart = frame->Chart1;
        chart->replotNow();
        const QRect legend = chart->legendRect();
        ASSERT_FALSE(legend.isEmpty()) << size.width();
        EXPECT_GE(legend.left(), chart->plotRect().right()) << size.width();
        EXPECT_LE(legend.right(), chart->width() - 8) << size.width() << ": against the window's edge";
    }
}
