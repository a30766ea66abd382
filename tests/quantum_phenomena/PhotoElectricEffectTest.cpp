// The photoelectric screen, driven through its components. Expected texts
// are worked out from E = h f / e, λ = c / f, fc = ϕ / h and λc = hc/e / ϕ
// (c = 299792458 m/s, h = 6.62607015e-34 J s, e = 1.602176634e-19 C,
// h = 4.1357e-15 eV s for fc) and rounded by hand to the read-out formats.
#include "common/Chart.h"
#include "common/Controls.h"
#include "quantum_phenomena/uQMPhotoElectricEffect.h"
#include "support/ShownFrameTest.h"

#include <QApplication>
#include <QGroupBox>

namespace {
// Expected message for text that does not parse as a number, shared by the frequency field and
// both converter fields; the converter rows of the table below show it for Edit45 and Edit47
// alike.
const QString kNotANumber = QStringLiteral("Invalid value! This must be a valid number (floating point)");
// The work-function field answers unparseable text (letters, a decimal comma, empty) with this
// message instead of kNotANumber, so the two fields are told apart by their refusal text.
const QString kNotAPositiveNumber = QStringLiteral("Invalid value! This must be a valid number > 0 (floating point)");
// Given to work-function text that parses but is not greater than zero; the table shows NAN and
// -INF land here too, so parsing accepts them and only the positivity test refuses them.
const QString kWorkFunctionNotPositive = QStringLiteral(
    "The work function Φ is a positive-defined quantity for any stable material.  Φ ≤ 0 describes a non-stable, "
    "non-equilibrium situation that would immediately correct itself by electron emission making Φ positive again.");
// Read-out text shown where a material's kinetic energy would be negative, i.e. the photon energy
// lies below ϕ; the word spelling is checked exactly as it stands.
const QString kTooLow = QStringLiteral("0 - frequency to low");
} // namespace

// Each test gets a shown photoelectric frame from ShownFrameTest, with messages collecting the
// dialog texts and t(name) reading a child's text.
class PhotoElectricEffectTest : public ShownFrameTest<TFramePhotoElectricEffect> {
protected:
    void SetUp() override {
        ShownFrameTest::SetUp();
        // Draws the chart at once so the series, axis ranges and band-strip geometry are in place
        // before any assertion reads them; the guard skips this when the base setup left no frame.
        if (frame) frame->Chart2->replotNow();
    }
};

// Defaults are f = 1000 THz and the chosen material Xx with ϕ = 1, next to sodium (2.46 eV) and
// silver (4.73 eV); at 4.13567 eV only silver stays below threshold, where one read-out shows the
// message and the other shows 0.
TEST_F(PhotoElectricEffectTest, OpensWithResultsShown) {
    EXPECT_EQ(t("Edit1"), "1000.00");
    EXPECT_EQ(t("Edit2"), "299.79");      // 299.792458 nm
    EXPECT_EQ(t("Edit10"), "4.1357E+00"); // 4.13567 eV
    EXPECT_EQ(t("Edit3"), "6.6261E-19");  // h × 1e15 J
    EXPECT_EQ(t("Edit9"), kTooLow);       // silver 4.73 eV above the photon energy
    EXPECT_EQ(t("Edit8"), "0");
    EXPECT_EQ(t("Edit7"), "1.68"); // sodium 4.13567 − 2.46
    EXPECT_EQ(t("Edit6"), "1.68");
    EXPECT_EQ(t("Edit11"), "3.14"); // Xx 4.13567 − 1
    EXPECT_EQ(t("Edit13"), "3.14");
    EXPECT_EQ(t("Edit42"), "1.00");
    EXPECT_EQ(t("Edit28"), "241.80");  // 1 / 4.1357e-15 Hz = 241.797 THz
    EXPECT_EQ(t("Edit15"), "1239.80"); // 1239.84 nm to 5 digits
    EXPECT_EQ(t("Edit46"), "INF");     // the converter starts from 0
    EXPECT_EQ(t("Edit48"), "INF");
    EXPECT_EQ(t("Edit4"), "2.9979E+08");
    EXPECT_EQ(t("Edit24"), "6.6261E-34");
    EXPECT_EQ(t("Edit5"), "4.1357E-15");
    EXPECT_EQ(frame->GroupBox4->title(), "Chosen material Xx - ϕ = 1.00");
    EXPECT_EQ(frame->GroupBox1->title(), "Stop potential Vstop ∝ Largest kinetic energy Kf-max");
    EXPECT_EQ(frame->Series2->title(), "Sodium : ϕ = 2.46 , fc = 594.82");
    EXPECT_EQ(frame->Series3->title(), "Silver : ϕ = 4.73 , fc = 1143.70");
    EXPECT_TRUE(messages->messages.isEmpty());

    // The four lines: material lines from (0, −ϕ) to (3000, E(3000) − ϕ),
    // E(3000) = 12.407003 eV; the chosen frequency spans the left axis.
    struct Line {
        ChartSeries* s;
        double phi;
    };
    // Each material line runs from f = 0 to 3000 THz; at 3000 THz E = 3 × 4.135667696923859 =
    // 12.407003 eV, so sodium ends at 12.407003 − 2.46 = 9.947003.
    for (const Line& l : {Line{frame->Series1, 1.0}, Line{frame->Series2, 2.46}, Line{frame->Series3, 4.73}}) {
        ASSERT_EQ(l.s->count(), 2);
        EXPECT_DOUBLE_EQ(l.s->y(0), -l.phi);
        EXPECT_DOUBLE_EQ(l.s->x(1), 3000);
        EXPECT_NEAR(l.s->y(1), 12.407003090771576 - l.phi, 1e-12);
    }
    // The chosen-frequency marker is a vertical two-point line at x = 1000 whose ends sit on the
    // left axis, −12 and 12 on opening.
    ASSERT_EQ(frame->Series4->count(), 2);
    EXPECT_EQ(frame->Series4->x(0), 1000);
    EXPECT_EQ(frame->Series4->y(0), -12);
    EXPECT_EQ(frame->Series4->y(1), 12);
}

// One constant serves both directions of the converter: 299792.458 / 500 nm = 599.58 THz through
// Button7, and 299792.458 / 599.584916 THz = 500.00 nm back through Button1.
TEST_F(PhotoElectricEffectTest, ConverterBothWays) {
    replaceText(frame->Edit45, QStringLiteral("500"));
    frame->Button7->click();
    EXPECT_EQ(t("Edit46"), "599.58"); // 299792458 / 500e-9 = 599.585 THz
    replaceText(frame->Edit47, QStringLiteral("599.584916"));
    frame->Button1->click();
    EXPECT_EQ(t("Edit48"), "500.00");
}

TEST_F(PhotoElectricEffectTest, FrequencyOkAndDefault) {
    // Setting the axis to −5 … 7 before recalculating shows the marker takes its ends from the
    // axis in force, not from fixed ±12.
    frame->Chart2->leftAxis().setRange(-5, 7);
    replaceText(frame->Edit1, QStringLiteral("2000"));
    frame->Button2->click();
    EXPECT_EQ(t("Edit2"), "149.90");      // 149.896 nm
    EXPECT_EQ(t("Edit10"), "8.2713E+00"); // 8.27134 eV
    // At 8.27134 eV silver now emits, so its two read-outs agree on 8.27134 − 4.73 = 3.54134,
    // shown as 3.54.
    EXPECT_EQ(t("Edit9"), "3.54");        // 8.27134 − 4.73
    EXPECT_EQ(t("Edit8"), "3.54");
    EXPECT_EQ(t("Edit7"), "5.81"); // 8.27134 − 2.46
    // The chosen-frequency line spans the axis as it is now.
    EXPECT_EQ(frame->Series4->x(0), 2000);
    EXPECT_EQ(frame->Series4->y(0), -5);
    EXPECT_EQ(frame->Series4->y(1), 7);

    // Button3 puts the frequency back to 1000 THz and recomputes, which restores silver's
    // below-threshold message.
    frame->Button3->click();
    EXPECT_EQ(t("Edit1"), "1000.00");
    EXPECT_EQ(t("Edit2"), "299.79");
    EXPECT_EQ(t("Edit9"), kTooLow);

    // f = 0 gives E = 0, below every ϕ, so all three materials show the message while λ = c / 0
    // reads INF.
    replaceText(frame->Edit1, QStringLiteral("0")); // no photon energy at all
    frame->Button2->click();
    EXPECT_EQ(t("Edit2"), "INF");
    for (const char* k : {"Edit9", "Edit7", "Edit11"})
        EXPECT_EQ(t(k), kTooLow);
}

TEST_F(PhotoElectricEffectTest, WorkFunctionOkDefaultAndRefusal) {
    // ϕ = 2 gives fc = 2 / 0.0041357 = 483.59 THz and λc = 1239.84 / 2 = 619.92 nm; only the
    // chosen material's values change.
    replaceText(frame->Edit42, QStringLiteral("2"));
    frame->Button5->click();
    EXPECT_EQ(t("Edit28"), "483.59"); // 2 / 0.0041357
    EXPECT_EQ(t("Edit15"), "619.92"); // 1239.84 / 2
    EXPECT_EQ(t("Edit11"), "2.14");   // 4.13567 − 2
    EXPECT_EQ(t("Edit7"), "1.68");    // sodium untouched
    // The title echoes the accepted text as typed ("2"), whereas the opening default shows two
    // decimals ("1.00").
    EXPECT_EQ(frame->GroupBox4->title(), "Chosen material Xx - ϕ = 2");
    EXPECT_DOUBLE_EQ(frame->Series1->y(0), -2);

    // 0 and −1 parse but fail positivity: exactly one message each, and the read-out, title and
    // line all keep the state left by the accepted 2.
    for (const char* bad : {"0", "-1"}) {
        messages->messages.clear();
        replaceText(frame->Edit42, QString::fromLatin1(bad));
        frame->Button5->click();
        EXPECT_EQ(messages->messages, QStringList{kWorkFunctionNotPositive}) << bad;
        EXPECT_EQ(t("Edit28"), "483.59") << bad; // nothing recomputed
        EXPECT_EQ(frame->GroupBox4->title(), "Chosen material Xx - ϕ = 2");
        EXPECT_DOUBLE_EQ(frame->Series1->y(0), -2);
    }

    // Button4 restores ϕ = 1, bringing back 241.80 THz and 4.13567 − 1 = 3.14.
    frame->Button4->click();
    EXPECT_EQ(t("Edit42"), "1.00");
    EXPECT_EQ(t("Edit28"), "241.80");
    EXPECT_EQ(t("Edit11"), "3.14");
    EXPECT_EQ(frame->GroupBox4->title(), "Chosen material Xx - ϕ = 1.00");
}

// One row per input: the field, its button, the text, the expected message (empty when accepted)
// and one read-out with its expected text afterwards.
TEST_F(PhotoElectricEffectTest, BadInputTable) {
    struct Case {
        const char* edit;
        const char* button;
        const char* input;
        QString message;     // empty: accepted
        const char* readOut; // the read-out to check afterwards
        const char* expected;
    };
    // Accepted infinities give λ = c / ±∞ = ±0, shown as 0.00, NAN passes through as "NAN", and
    // 1e308 THz still yields a finite 4.1357E+305 eV; an infinite ϕ gives λc = 0.00, while ϕ =
    // 1e308 leaves every photon below threshold.
    const Case cases[] = {
        // Frequency: the read-out is the wavelength λ = c / f.
        {"Edit1", "Button2", "abc", kNotANumber, "Edit2", "299.79"},
        {"Edit1", "Button2", "3,5", kNotANumber, "Edit2", "299.79"},
        {"Edit1", "Button2", "", kNotANumber, "Edit2", "299.79"},
        {"Edit1", "Button2", " 2 ", {}, "Edit2", "1.499E05"}, // 149896.229 nm, 6 integer digits
        {"Edit1", "Button2", "INF", {}, "Edit2", "0.00"},
        {"Edit1", "Button2", "-INF", {}, "Edit2", "0.00"},
        {"Edit1", "Button2", "NAN", {}, "Edit2", "NAN"},
        {"Edit1", "Button2", "1e308", {}, "Edit10", "4.1357E+305"},
        // Work function.
        {"Edit42", "Button5", "abc", kNotAPositiveNumber, "Edit28", "241.80"},
        {"Edit42", "Button5", "3,5", kNotAPositiveNumber, "Edit28", "241.80"},
        {"Edit42", "Button5", "", kNotAPositiveNumber, "Edit28", "241.80"},
        {"Edit42", "Button5", "NAN", kWorkFunctionNotPositive, "Edit28", "241.80"},
        {"Edit42", "Button5", "-INF", kWorkFunctionNotPositive, "Edit28", "241.80"},
        {"Edit42", "Button5", " 2 ", {}, "Edit28", "483.59"},
        {"Edit42", "Button5", "INF", {}, "Edit15", "0.00"},
        {"Edit42", "Button5", "1e308", {}, "Edit11", "0 - frequency to low"},
        // Converter.
        {"Edit45", "Button7", "abc", kNotANumber, "Edit46", "INF"},
        {"Edit45", "Button7", "3,5", kNotANumber, "Edit46", "INF"},
        {"Edit45", "Button7", " 2 ", {}, "Edit46", "1.499E05"},
        {"Edit45", "Button7", "INF", {}, "Edit46", "0.00"},
        {"Edit45", "Button7", "NAN", {}, "Edit46", "NAN"},
        {"Edit47", "Button1", "", kNotANumber, "Edit48", "INF"},
        {"Edit47", "Button1", "-INF", {}, "Edit48", "0.00"},
        {"Edit47", "Button1", "1e308", {}, "Edit48", "0.00"},
    };
    // A fresh frame per row keeps accepted inputs from earlier rows out of the read-outs that
    // refused rows expect to be at their defaults.
    for (const Case& c : cases) {
        // Each case starts from a fresh screen.
        delete frame;
        // Built without a parent, at the fixture's 1280 × 752 and shown, so layout and drawing run
        // as in the other tests.
        frame = new TFramePhotoElectricEffect(nullptr);
        frame->resize(1280, 752);
        frame->show();
        messages->messages.clear();
        replaceText(find<QLineEdit>(frame, c.edit), QString::fromLatin1(c.input));
        find<QAbstractButton>(frame, c.button)->click();
        if (c.message.isEmpty())
            EXPECT_TRUE(messages->messages.isEmpty()) << c.edit << " '" << c.input << "'";
        else
            EXPECT_EQ(messages->messages, QStringList{c.message}) << c.edit << " '" << c.input << "'";
        EXPECT_EQ(t(c.readOut), QString::fromUtf8(c.expected)) << c.edit << " '" << c.input << "'";
        // Replotting after rows that put INF or NAN into the series only has to return; there is
        // no assertion on the picture.
        frame->Chart2->replotNow(); // the chart keeps drawing
    }
}

// The infrared, visible and ultraviolet strips are placed from the bottom axis's pixel mapping,
// checked on opening, after a zoom and after a window resize.
TEST_F(PhotoElectricEffectTest, BandStripFollowsTheBottomAxis) {
    auto check = [&] {
        frame->Chart2->replotNow();
        // Pixel positions of f = 0 and of the axis maximum, rounded; every strip check allows 1
        // px.
        const double x0 = std::round(frame->Chart2->bottomAxis().valueToPixel(0));
        const double x1 = std::round(frame->Chart2->bottomAxis().valueToPixel(frame->Chart2->bottomAxis().maximum()));
        auto* infrared = find<QWidget>(frame, "Rectangle11");
        auto* visible = find<QWidget>(frame, "Rectangle18");
        auto* ultraviolet = find<QWidget>(frame, "Rectangle10");
        EXPECT_NEAR(infrared->x(), x0, 1);
        // Infrared takes 1/12 of the axis span and visible 1/4, overlapping infrared by 3 px; for
        // a 1200 px span that is 100 and 300 px, and ultraviolet ends exactly at the maximum.
        EXPECT_NEAR(infrared->width(), (x1 - x0) / 12, 1);
        EXPECT_NEAR(visible->x(), infrared->x() + infrared->width() - 3, 1);
        EXPECT_NEAR(visible->width(), (x1 - x0) / 4, 1);
        EXPECT_NEAR(ultraviolet->x() + ultraviolet->width(), x1, 1);
        // 4 above the bottom of the chart panel, 18 high.
        EXPECT_EQ(infrared->height(), 18);
        // Strips are 18 px high with their bottoms 4 px above Panel1's bottom edge, so they follow
        // the panel when the window changes.
        EXPECT_EQ(infrared->y(), frame->Panel1->y() + frame->Panel1->height() - 18 - 4);
    };
    check();
    frame->Chart2->bottomAxis().setRange(0, 1500); // zoom
    check();
    frame->resize(1000, 600); // window resized
    check();
}

// The constants panel sits with its bottom 8 px above ToolBar4 and is hidden when the frame is too
// short to keep it clear, coming back when the height returns.
TEST_F(PhotoElectricEffectTest, UsedConstantsShowOnlyWithoutOverlap) {
    EXPECT_FALSE(frame->Panel2->isHidden());
    EXPECT_EQ(frame->Panel2->geometry().bottom() + 1, frame->ToolBar4->y() - 8);
    frame->resize(1280, 500);
    EXPECT_TRUE(frame->Panel2->isHidden()); // would cover the converter
    frame->resize(1280, 752);
    EXPECT_FALSE(frame->Panel2->isHidden());
}

// A second frame counts draws from construction: resizing before show draws nothing, showing draws
// once and one accepted change draws once more, each count read after the event loop has run.
TEST_F(PhotoElectricEffectTest, ChartIsDrawnOnceWhenShownAndOncePerChange) {
    TFramePhotoElectricEffect other(nullptr);
    const ChartDrawCounter draws(&other);
    other.resize(1280, 752);
    EXPECT_EQ(draws.of("Chart2"), 0) << "drew before it was shown";
    other.show();
    QApplication::processEvents();
    EXPECT_EQ(draws.of("Chart2"), 1);
    replaceText(other.Edit1, QStringLiteral("1500"));
    click(other.Button2);
    QApplication::processEvents();
    EXPECT_EQ(draws.of("Chart2"), 2);
}

// At both window sizes the legend must lie right of the plot area and end at least 8 px inside the
// chart's right edge.
TEST_F(PhotoElectricEffectTest, LegendStandsWholeInsideTheChartAtBothWindowSizes) {
    for (const QSize size : {QSize(1280, 752), QSize(1920, 1032)}) {
        frame->resize(size);
        QApplication::processEvents();
        Chart* chart = frame->Chart2;
        chart->replotNow();
        const QRect legend = chart->legendRect();
        ASSERT_FALSE(legend.isEmpty()) << size.width();
        EXPECT_GE(legend.left(), chart->plotRect().right()) << size.width();
        EXPECT_LE(legend.right(), chart->width() - 8) << size.width() << ": against the window's edge";
    }
}
