// The harmonic-oscillator screen: opening state, presets and custom values,
// the interval, chosen-level and quantum-number calculators, the panels and
// degenerate input. Expected values: python3 with ħ = 1.0545718176461565e-34,
// h = 6.62607015e-34, e = 1.602176634e-19, proton mass 1.67262192369e-27 kg;
// f = ω/2π, A = √((2n+1)ħ/(mω)), Eₙ = (n + ½)·h·f.
#include "common/Chart.h"
#include "common/Controls.h"
#include "common/Numbers.h"
#include "schrodinger/uQMHarmonicOscillator.h"
#include "support/ShownFrameTest.h"

#include <QTest>
#include <cmath>

using HarmonicOscillatorTest = ShownFrameTest<TFrameHarmonicOscillator>;

namespace {
// Expected interval-calculator refusal; the 11-amplitude bound is the strict limit the model's
// intervalProbability applies.
const QString kIntervalMessage = QStringLiteral(
    "Invalid value! These must be valid numbers where x1 <= x2. And both must be less than 11 times the absolute "
    "value of the oscillators amplitude. Otherwise, the approximation/integration is not accurate enough.");
// Refusal for custom mass and ω text that is unparseable, non-finite or not above zero.
const QString kPositive = QStringLiteral("Invalid value! This must be a valid number greater than zero.");
} // namespace

// Opening presets are the proton, ω = 1e14 rad/s and n = 2.
TEST_F(HarmonicOscillatorTest, OpensWithTheProtonAtOmega1e14) {
    EXPECT_TRUE(frame->mass.RadioButton3->isChecked());
    EXPECT_TRUE(frame->RadioButton9->isChecked());
    EXPECT_TRUE(frame->RadioButton16->isChecked());
    // A = √((2·2+1)ħ/(mω)) = √(5ħ/(1.6726e-27 × 1e14)) = 5.6147e-11 m.
    EXPECT_EQ(t("Edit26"), "5.61E-11");   // A = 5.6147e-11 m
    EXPECT_EQ(t("Edit1"), "1.5915E+13");  // f
    EXPECT_EQ(t("Edit15"), "6.5821E-02"); // h·f in eV
    EXPECT_EQ(t("Edit32"), "1.6726E+01"); // m ω²
    EXPECT_EQ(t("Edit17"), "1.21E+05");   // max ψ = 121469.6
    EXPECT_EQ(t("Edit30"), "-1.06E+05");  // min ψ = −105993.2
    EXPECT_EQ(t("Edit48"), "5.2729E-21");
    // E₀ = ½ h f = 5.2729e-21 J (3.2911e-2 eV); E₂ = 2.5 h f = 2.6364e-20 J (0.16455 eV).
    EXPECT_EQ(t("Edit3"), "3.2911E-02");
    EXPECT_EQ(t("Edit13"), "2.6364E-20");
    EXPECT_EQ(t("Edit2"), "1.6455E-01");
    EXPECT_EQ(t("Label34"), QStringLiteral("E\u2099 n = 2 (J) :"));
    EXPECT_EQ(t("Label21"), QStringLiteral("E\u2099 n = 2 (eV) :"));
    EXPECT_EQ(t("Edit5"), "1000");
    EXPECT_EQ(t("Edit8"), "1.0551E-17"); // level 1000
    // Level 1000: 1.0551e-17 J / e = 65.854 eV.
    EXPECT_EQ(t("Edit7"), "6.5854E+01");
    EXPECT_EQ(t("Edit19"), "2.6364E-20");
    // The calculator's energy 2.6364e-20 J gives n = E/(h f) − ½ = 1.99997, shown as 2.0000E+00.
    EXPECT_EQ(t("Edit27"), "2.0000E+00"); // 1.99997
    EXPECT_EQ(t("Edit29"), "1.6455E-01   eV");
    EXPECT_EQ(t("Edit45"), "-5.61E-11");
    EXPECT_EQ(t("Edit46"), "0.00E+00");
    EXPECT_EQ(t("Edit47"), "0.45"); // 0.45218 by Simpson's rule
    EXPECT_EQ(t("Label4"), "Probability for an interval at n = 2");
    EXPECT_EQ(t("Edit16"), "1.00E+03");
    EXPECT_EQ(t("Edit4"), "1.0000E+00");
    EXPECT_EQ(t("Edit18"), "8");
    EXPECT_EQ(t("Edit54"), "9.3827E+02");
    EXPECT_EQ(t("Label41"), QStringLiteral("\u210F = h/2\u03C0 - eV.s :"));
    EXPECT_EQ(frame->GroupBox4->title(), QStringLiteral("Angular velocity \u03C9 = 2\u03C0f (rad/s)"));
    EXPECT_EQ(frame->Series1->count(), 2000);
    EXPECT_EQ(frame->Series4->count(), 2000);
    EXPECT_FALSE(frame->Panel2->isHidden());
    EXPECT_FALSE(frame->Panel3->isHidden());
    EXPECT_FALSE(frame->GroupBox8->isHidden());
    EXPECT_TRUE(frame->Panel1->isHidden());
    EXPECT_TRUE(frame->Panel6->isHidden());
    EXPECT_TRUE(messages->messages.isEmpty());
    // Drawing creates the axis labels the next check reads.
    frame->Chart1->replotNow();
    // Positions are plotted ×1e18 and labelled in metres: ticks every A.
    EXPECT_TRUE(frame->Chart1->bottomAxis().labelTexts().contains("5.61E-11"));
    // The help button records exactly one opened link; only the end of its path is checked.
    frame->SpeedButton1Click();
    ASSERT_EQ(links.size(), 1);
    EXPECT_TRUE(links[0].endsWith("/wp-content/uploads/2026/04/QMHarmonicOscillator1DEng.pdf"));
}

// Clicking a preset that is already checked changes nothing, so the marker text in Edit45
// survives; clicking the checked Custom button still recomputes.
TEST_F(HarmonicOscillatorTest, PresetsActOnlyWhenNotCheckedCustomAlways) {
    const auto mark = [this] { frame->interval.Edit45->setText(QStringLiteral("mark")); };
    mark();
    for (TRadioButton* b : {frame->RadioButton16, frame->mass.RadioButton3, frame->RadioButton9})
        click(b);
    EXPECT_EQ(t("Edit45"), "mark");

    // A ∝ 1/√ω, so going from 1e14 to 1 rad/s multiplies A by 1e7: 5.61E-11 → 5.61E-04.
    click(frame->RadioButton11); // ω = 1 rad/s: A grows by 1e7
    EXPECT_EQ(t("Edit26"), "5.61E-04");
    click(frame->RadioButton15); // n = 0: ψ > 0 everywhere
    EXPECT_EQ(t("Edit30"), "0.00E+00");
    EXPECT_EQ(t("Label4"), "Probability for an interval at n = 0");

    // Entering n = 3 checks the custom button; Edit45 then reads −A with A = √(7ħ/(m·1)) =
    // 6.6433e-4 m.
    enter(frame->Edit18, QStringLiteral("3"), frame->Button6);
    EXPECT_TRUE(frame->RadioButton22->isChecked());
    EXPECT_EQ(t("Label4"), "Probability for an interval at n = 3");
    mark();
    click(frame->RadioButton22);         // the checked "Custom": recomputes
    EXPECT_EQ(t("Edit45"), "-6.64E-04"); // A = √(7ħ/(m·1)) = 6.6433e-4
    EXPECT_TRUE(messages->messages.isEmpty());
}

TEST_F(HarmonicOscillatorTest, CustomQuantumNumber) {
    // The out-of-range refusal ends with a space and the non-integer one does not; this trailing
    // space is the only thing telling the two apart.
    const QString range = QStringLiteral("Invalid value! This must be a valid integer between 0 and 25. ");
    const QString notInt = QStringLiteral("Invalid value! This must be a valid integer between 0 and 25.");
    struct Case {
        const char* text;
        QString message;
    } cases[] = {{"26", range}, {"-1", range}, {"2.5", notInt}, {"abc", notInt}, {"", notInt}, {"NAN", notInt}};
    // Every refused n leaves the n = 2 preset checked.
    for (const Case& c : cases) {
        messages->messages.clear();
        enter(frame->Edit18, QString::fromLatin1(c.text), frame->Button6);
        ASSERT_EQ(messages->messages.size(), 1) << c.text;
        EXPECT_EQ(messages->messages[0], c.message) << c.text;
        EXPECT_TRUE(frame->RadioButton16->isChecked());
    }
    messages->messages.clear();
    enter(frame->Edit18, QStringLiteral("25"), frame->Button6);
    QApplication::processEvents();
    // n = 25 gives A = 1.79e-10 m, so ±10.9 A is about ±1.95e-9 m.
    EXPECT_EQ(t("Edit26"), "1.79E-10"); // √(51ħ/(mω))
    EXPECT_EQ(t("Label34"), QStringLiteral("E\u2099 n = 25 (J) :"));
    // ±10.9 A holds the whole probability.
    replaceText(frame->interval.Edit45, QStringLiteral("-1.95E-09"));
    enter(frame->interval.Edit46, QStringLiteral("1.95E-09"), frame->interval.Button9);
    EXPECT_EQ(t("Edit47"), "1.00");
    enter(frame->Edit18, QStringLiteral("0"), frame->Button6);
    EXPECT_EQ(t("Edit30"), "0.00E+00");
    EXPECT_TRUE(messages->messages.isEmpty());
}

TEST_F(HarmonicOscillatorTest, RefusedCustomValuesAreNotStored) {
    // Each text goes first to ω, then to mass, and must add exactly one kPositive each time; INF,
    // the subnormal 1e-320 and 0 are refused alike.
    for (const char* text : {"abc", "3,5", "", "INF", "NAN", "0", "-1", "1e-320", "-INF"}) {
        messages->messages.clear();
        enter(frame->Edit16, QString::fromLatin1(text), frame->Button4);
        ASSERT_EQ(messages->messages.size(), 1) << text;
        EXPECT_EQ(messages->messages[0], kPositive);
        enter(frame->mass.Edit4, QString::fromLatin1(text), frame->mass.Button5);
        ASSERT_EQ(messages->messages.size(), 2) << text;
        EXPECT_EQ(messages->messages[1], kPositive);
        EXPECT_TRUE(frame->RadioButton9->isChecked());
        EXPECT_TRUE(frame->mass.RadioButton3->isChecked());
        EXPECT_EQ(t("Edit26"), "5.61E-11");
    }
    // The angular frequency in force is still 1000 rad/s: A = 1.7755e-5 m.
    click(frame->RadioButton12);
    EXPECT_EQ(t("Edit26"), "1.78E-05");
}

TEST_F(HarmonicOscillatorTest, CustomMassAndOmegaKeepTheAmplitudeDrawable) {
    // m·ω beyond about 1e289 makes A vanish: empty charts and an interval
    // message nobody asked for. Custom values stay within 1e-100 … 1e100.
    const QString bounds = QStringLiteral("Invalid value! This must be a valid number between 1E-100 and 1E+100.");
    // Both fields refuse values outside 1e-100 … 1e100, up to the largest double, with the bounds
    // message and keep the proton's amplitude.
    for (const char* text : {"1e300", "1.7976931348623157e308", "1e-101"}) {
        messages->messages.clear();
        enter(frame->mass.Edit4, QString::fromLatin1(text), frame->mass.Button5);
        enter(frame->Edit16, QString::fromLatin1(text), frame->Button4);
        EXPECT_EQ(messages->messages, QStringList({bounds, bounds})) << text;
        EXPECT_TRUE(frame->mass.RadioButton3->isChecked());
        EXPECT_EQ(t("Edit26"), "5.61E-11");
    }
    // The extremes combined with each other and with the presets.
    messages->messages.clear();
    // m = ω = 1e100 gives m·ω = 1e200, under the 1e289 where A vanishes, so A = √(51ħ/1e200) stays
    // finite and positive.
    enter(frame->mass.Edit4, QStringLiteral("1e100"), frame->mass.Button5);
    enter(frame->Edit16, QStringLiteral("1e100"), frame->Button4);
    click(frame->RadioButton1); // n = 25
    // value_or(0) makes unparseable amplitude text fail the check; each combination must also draw
    // at least 2000 samples without a message.
    const auto drawable = [this](const char* where) {
        const double a = num::toFloat(t("Edit26")).value_or(0);
        EXPECT_TRUE(a > 0 && std::isfinite(a)) << where << " A = " << t("Edit26").toStdString();
        EXPECT_GE(frame->Series1->count(), 2000) << where;
        EXPECT_TRUE(messages->messages.isEmpty()) << where;
    };
    drawable("m = 1e100, ω = 1e100");
    enter(frame->mass.Edit4, QStringLiteral("1e-100"), frame->mass.Button5);
    click(frame->RadioButton11); // ω = 1 rad/s
    drawable("m = 1e-100, ω = 1");
    enter(frame->Edit16, QStringLiteral("1e-100"), frame->Button4);
    drawable("m = 1e-100, ω = 1e-100");
}

// With A = 5.6147e-11 m, 10.9 A = 6.12e-10 lies inside the bounds and 11 A = 6.176e-10 outside; a
// null p marks a row that must be refused.
TEST_F(HarmonicOscillatorTest, IntervalProbability) {
    struct Case {
        const char *a, *b, *p;
    } cases[] = {
        {"1e-11", "1e-11", "0.00"},  {"-6.12E-10", "6.12E-10", "1.00"}, // ±10.9 A
        {"-6.18E-10", "0", nullptr}, {"0", "6.18E-10", nullptr},        // 11 A = 6.176e-10
        {"1e-11", "0", nullptr},     {"abc", "0", nullptr},
        {"0", "", nullptr},          {"NAN", "0", nullptr},
        {"-INF", "0", nullptr},
    };
    for (const Case& c : cases) {
        messages->messages.clear();
        // Presetting "before" shows a refusal leaves the probability read-out untouched.
        frame->interval.Edit47->setText(QStringLiteral("before"));
        replaceText(frame->interval.Edit45, QString::fromLatin1(c.a));
        enter(frame->interval.Edit46, QString::fromLatin1(c.b), frame->interval.Button9);
        if (c.p) {
            EXPECT_TRUE(messages->messages.isEmpty()) << c.a << " " << c.b;
            EXPECT_EQ(t("Edit47"), QString::fromLatin1(c.p)) << c.a << " " << c.b;
        } else {
            ASSERT_EQ(messages->messages.size(), 1) << c.a << " " << c.b;
            EXPECT_EQ(messages->messages[0], kIntervalMessage);
            EXPECT_EQ(t("Edit47"), "before");
        }
    }
}

TEST_F(HarmonicOscillatorTest, ChosenLevelAndQuantumNumber) {
    messages->messages.clear();
    for (const char* bad : {"-1", "2.5", "abc", ""}) {
        // takeFirst removes each refusal so the next text is checked against an empty list; level
        // 0 is accepted and gives E₀.
        enter(frame->Edit5, QString::fromLatin1(bad), frame->Button10);
        EXPECT_EQ(messages->messages.takeFirst(),
                  QStringLiteral("Invalid value! This must be a valid integer greater than zero."))
            << bad;
        EXPECT_EQ(t("Edit8"), "1.0551E-17");
    }
    enter(frame->Edit5, QStringLiteral("0"), frame->Button10);
    EXPECT_EQ(t("Edit8"), "5.2729E-21"); // E₀
    // The chosen level and the calculator energy follow ω.
    click(frame->RadioButton8); // ω = 1e16
    EXPECT_EQ(t("Edit8"), "5.2729E-19");

    auto& calc = frame->calculator;
    // Zero and unparseable energy get messages differing only in a trailing space.
    enter(calc.Edit19, QStringLiteral("0"), calc.Button3);
    enter(calc.Edit19, QStringLiteral("x"), calc.Button3);
    EXPECT_EQ(messages->messages, QStringList({"Invalid value! This must be a valid number greater than zero. ",
                                               "Invalid value! This must be a valid number greater than zero."}));
    click(frame->RadioButton9); // back to ω = 1e14
    // 3.5 h f = 3.691e-20 J is level 3; h f/4 lies below the ground state: −0.25.
    enter(calc.Edit19, QStringLiteral("3.691001361761548e-20"), calc.Button3);
    EXPECT_EQ(t("Edit27"), "3.0000E+00");
    enter(calc.Edit19, QStringLiteral("2.6364295441153914e-21"), calc.Button3);
    EXPECT_EQ(t("Edit27"), "-2.5000E-01");
    EXPECT_EQ(messages->messages.size(), 2);
}

// SpeedButton12 shows Panel1 and hides Panel2, SpeedButton9 shows Panel6 and hides Panel1, a
// second click hides Panel6 again, and SpeedButton10 brings Panel2 back.
TEST_F(HarmonicOscillatorTest, ToolBarTogglesPanelsAndResizeTiles) {
    click(frame->SpeedButton12);
    EXPECT_FALSE(frame->Panel1->isHidden());
    EXPECT_TRUE(frame->Panel2->isHidden());
    click(frame->SpeedButton9);
    EXPECT_FALSE(frame->Panel6->isHidden());
    EXPECT_TRUE(frame->Panel1->isHidden());
    click(frame->SpeedButton9);
    EXPECT_TRUE(frame->Panel6->isHidden());
    click(frame->SpeedButton10);
    EXPECT_FALSE(frame->Panel2->isHidden());

    // At 1400 × 900 the charts Panel5 and Panel7 tile at x = 227 with equal size, Panel7 30 px
    // below Panel5, Panel3 50 px to their right and GroupBox8 2 px under Panel3.
    frame->resize(1400, 900);
    QApplication::processEvents();
    const QRect p5 = frame->Panel5->geometry(), p7 = frame->Panel7->geometry();
    EXPECT_EQ(p5.x(), 217 + 10);
    EXPECT_EQ(p5.width(), 1400 - 217 - frame->Panel1->width() - 60);
    EXPECT_EQ(p5.size(), p7.size());
    EXPECT_EQ(p7.y(), p5.height() + 30);
    EXPECT_EQ(frame->Panel3->x(), p5.right() + 1 + 50);
    EXPECT_EQ(frame->GroupBox8->y(), frame->Panel3->geometry().bottom() + 1 + 2);
}

TEST_F(HarmonicOscillatorTest, FloatingPanelsLeaveTheEnergiesVisibleAt1280x800) {
    // The fixture's frame is the host panel at 1280 × 800 (1280 × 752); each
    // tool-bar toggle shows its panel, clear of the read-outs and charts, and
    // every control in it lies whole inside its group.
    const struct {
        QAbstractButton* toggle;
        QWidget* panel;
    } panels[] = {{frame->SpeedButton12, frame->Panel1},
                  {frame->SpeedButton9, frame->Panel6},
                  {frame->SpeedButton10, frame->Panel2}};
    for (const QSize size : {QSize(1280, 752), QSize(1920, 1032)}) {
        frame->resize(size);
        QApplication::processEvents();
        for (const auto& p : panels) {
            SCOPED_TRACE(std::to_string(size.width()) + " " + p.panel->objectName().toStdString());
            click(p.toggle);
            QApplication::processEvents();
            ASSERT_TRUE(p.panel->isVisible());
            const QRect r = p.panel->geometry();
            // A floating panel may cover none of the read-outs or chart panels and must end above
            // ToolBar4 and inside the frame's width.
            for (QWidget* other :
                 {static_cast<QWidget*>(frame->GroupBox8), frame->Panel3, frame->Panel5, frame->Panel7, frame->Panel4})
                EXPECT_FALSE(r.intersects(other->geometry())) << "covers " << other->objectName().toStdString();
            EXPECT_LE(r.bottom(), frame->ToolBar4->y());
            EXPECT_LE(r.right(), size.width());
            for (QWidget* child : p.panel->findChildren<QWidget*>()) {
                // Hidden and parentless children are skipped; every other one must fit whole
                // within its parent's rectangle.
                if (!child->isVisible() || child->parentWidget() == nullptr) continue;
                EXPECT_TRUE(child->parentWidget()->rect().contains(child->geometry()))
                    << child->objectName().toStdString() << " cut by "
                    << child->parentWidget()->objectName().toStdString();
            }
        }
        click(frame->SpeedButton10); // the interval panel, shown at opening, stays shown
    }
    // In a tall frame they keep their places beside Chart3.
    const QRect p7 = frame->Panel7->geometry();
    // In the 1920 × 1032 frame left by the loop, the panels sit at fixed offsets from Panel7's
    // top-right corner.
    EXPECT_EQ(frame->Panel2->pos(), QPoint(p7.right() + 1 + 40, p7.y() + 40));
    EXPECT_EQ(frame->Panel1->pos(), QPoint(p7.right() + 1 + 20, p7.y() + 10));
}

TEST_F(HarmonicOscillatorTest, EveryInputTakesBadTextWithAtMostOneMessage) {
    // Each field and button pair is fed bad texts, and after each one at most one message may
    // appear and the wave function may hold no more than 2001 samples.
    sweepBadTexts({{frame->mass.Edit4, frame->mass.Button5},
                   {frame->Edit16, frame->Button4},
                   {frame->Edit18, frame->Button6},
                   {frame->Edit5, frame->Button10},
                   {frame->interval.Edit46, frame->interval.Button9},
                   {frame->calculator.Edit19, frame->calculator.Button3},
                   {frame->converter.Edit21, frame->converter.Button7},
                   {frame->converter.Edit23, frame->converter.Button8}},
                  [this] {
                      EXPECT_LE(messages->messages.size(), 1);
                      EXPECT_LE(frame->Series1->count(), 2001);
                  });
}
