// The one-dimensional box screen: opening state, presets and custom values,
// the calculators, the length factor, the panels and degenerate input.
// Expected values: python3 with h = 6.62607015e-34, e = 1.602176634e-19,
// c = 299792458, proton mass 1.67262192369e-27 kg: E₁ = h²/(8 m L²)
// = 3.2811364e-13 J = 2047924.27 eV at L = 1e-14 m; A = √(2/L).
#include "common/Chart.h"
#include "common/Controls.h"
#include "common/Numbers.h"
#include "schrodinger/uQMParticleInABox.h"
#include "support/ShownFrameTest.h"

#include <QTest>
#include <cmath>

using ParticleInABoxTest = ShownFrameTest<TFrameParticleInABox>;

TEST_F(ParticleInABoxTest, OpensWithTheProtonInTheFemtometreBox) {
    EXPECT_TRUE(frame->mass.RadioButton3->isChecked());
    EXPECT_TRUE(frame->RadioButton9->isChecked());
    EXPECT_TRUE(frame->RadioButton17->isChecked());
    EXPECT_EQ(t("Edit17"), "1.4142E+07"); // √(2e14)
    EXPECT_EQ(t("Edit26"), "1.0000E-14"); // 2L/2
    EXPECT_EQ(t("Edit44"), "2.0479E+06   eV");
    EXPECT_EQ(t("Edit22"), "8.1917E+06   eV"); // 4 E₁
    EXPECT_EQ(t("Label2"), QStringLiteral("E\u2099 - n = 2 :"));
    EXPECT_EQ(t("Edit27"), "2.0000E+00"); // √(E·8mL²/h²) of 1.3125e-12 J
    EXPECT_EQ(t("Edit29"), "8.1920E+06   eV");
    EXPECT_EQ(t("Edit45"), "3.3333E-15");
    EXPECT_EQ(t("Edit46"), "6.6667E-15");
    EXPECT_EQ(t("Edit47"), "0.20"); // 0.19551 for n = 2
    // Jumps: ΔE = 3 E₁ = 6.1438e6 eV, f = 1.4856e21 Hz, λ = 2.0180e-4 nm;
    // 399 E₁ = 8.1712e8 eV, f = 1.9758e23 Hz, λ = 1.5173e-6 nm.
    EXPECT_EQ(t("Edit39"), "6.14E+06 eV");
    EXPECT_EQ(t("Edit32"), "1.49E+21");
    EXPECT_EQ(t("Edit34"), "2.02E-04 nm");
    EXPECT_EQ(t("Edit37"), "No");
    EXPECT_EQ(t("Edit38"), "8.17E+08 eV");
    EXPECT_EQ(t("Edit36"), "1.98E+23");
    EXPECT_EQ(t("Edit35"), "1.52E-06 nm");
    EXPECT_EQ(t("Edit40"), "No");
    EXPECT_EQ(t("Edit54"), "9.3827E+02"); // m c² in MeV: 938.272
    EXPECT_EQ(t("Edit53"), "6.5822E-16");
    EXPECT_EQ(t("Edit4"), "1.0000E+00");
    EXPECT_EQ(t("Edit16"), "1.0000E+03");
    EXPECT_EQ(t("Edit18"), "8");
    EXPECT_EQ(t("Edit1"), "2");
    EXPECT_EQ(t("Edit25"), "1.0000E+02");
    EXPECT_EQ(frame->Series1->count(), 1001);
    EXPECT_EQ(frame->Series3->count(), 1001);
    EXPECT_FALSE(frame->Panel2->isHidden());
    EXPECT_FALSE(frame->Panel8->isHidden());
    EXPECT_FALSE(frame->Panel9->isHidden());
    EXPECT_TRUE(frame->Panel1->isHidden());
    EXPECT_TRUE(frame->Panel3->isHidden());
    EXPECT_TRUE(frame->Panel6->isHidden());
    EXPECT_TRUE(messages->messages.isEmpty());
    frame->SpeedButton1Click();
    ASSERT_EQ(links.size(), 1);
    EXPECT_TRUE(links[0].endsWith("/wp-content/uploads/2026/04/QMParticleInABox1DEng.pdf"));
}

TEST_F(ParticleInABoxTest, ScaledAxesShowMetresAndElectronvolts) {
    frame->Chart1->replotNow();
    frame->Chart3->replotNow();
    // Positions are plotted ×1e12: ticks every L/2 = 5e-15 m, labels
    // "0.0e0", "5.0e-3", "1.0e-2" converted back.
    EXPECT_EQ(frame->Chart1->bottomAxis().labelTexts(), QStringList({"0.0E+00", "5.0E-15", "1.0E-14"}));
    // Energies ×1e45: the axis reaches 100 E₁ = 2.0479e8 eV in steps of 20 E₁.
    const QStringList energies = frame->Chart3->leftAxis().labelTexts();
    ASSERT_FALSE(energies.isEmpty());
    EXPECT_EQ(energies.first(), "0.0E+00");
    EXPECT_TRUE(energies.contains("4.1E+07")) << energies.join(' ').toStdString(); // 20 E₁
}

TEST_F(ParticleInABoxTest, IntervalProbability) {
    struct Case {
        const char *a, *b, *p, *message;
    } cases[] = {
        {"0", "1e-14", "1.00", nullptr},
        {"4e-15", "4e-15", "0.00", nullptr},
        {"6e-15", "5e-15", nullptr, "Invalid value! This must be a valid number between 0 and L. And where a <= b "},
        {"-1e-15", "5e-15", nullptr, "Invalid value! This must be a valid number between 0 and L. And where a <= b "},
        {"0", "2e-14", nullptr, "Invalid value! This must be a valid number between 0 and L. And where a <= b "},
        {"NAN", "5e-15", nullptr, "Invalid value! This must be a valid number between 0 and L. And where a <= b "},
        {"0", "INF", nullptr, "Invalid value! This must be a valid number between 0 and L. And where a <= b "},
        {"abc", "5e-15", nullptr, "Invalid value! This must be a valid number between 0 and L. And where x1 <= x2"},
        {"0", "3,5", nullptr, "Invalid value! This must be a valid number between 0 and L. And where x1 <= x2"},
        {"", "5e-15", nullptr, "Invalid value! This must be a valid number between 0 and L. And where x1 <= x2"},
    };
    for (const Case& c : cases) {
        messages->messages.clear();
        frame->interval.Edit47->setText(QStringLiteral("before"));
        replaceText(frame->interval.Edit45, QString::fromLatin1(c.a));
        enter(frame->interval.Edit46, QString::fromLatin1(c.b), frame->interval.Button9);
        if (c.message) {
            ASSERT_EQ(messages->messages.size(), 1) << c.a << " " << c.b;
            EXPECT_EQ(messages->messages[0], QString::fromLatin1(c.message));
            EXPECT_EQ(t("Edit47"), "before");
        } else {
            EXPECT_TRUE(messages->messages.isEmpty()) << c.a << " " << c.b;
            EXPECT_EQ(t("Edit47"), QString::fromLatin1(c.p)) << c.a << " " << c.b;
        }
    }
    // n = 1 resets the interval to L/3 … 2L/3: 1/3 + √3/(2π) ≈ 0.609.
    click(frame->RadioButton15);
    EXPECT_EQ(t("Edit47"), "0.61");
}

TEST_F(ParticleInABoxTest, PresetsActOnlyWhenNotCheckedCustomAlways) {
    // A marker in the interval start shows whether an update ran (every
    // update writes L/3 there).
    const auto mark = [this] { frame->interval.Edit45->setText(QStringLiteral("mark")); };
    mark();
    click(frame->RadioButton17);     // "2", already checked
    click(frame->mass.RadioButton3); // "Proton", already checked
    click(frame->RadioButton9);      // "1.0E-14", already checked
    EXPECT_EQ(t("Edit45"), "mark");

    click(frame->RadioButton14); // 1 nm
    EXPECT_TRUE(frame->RadioButton14->isChecked());
    EXPECT_EQ(t("Edit45"), "3.3333E-10");
    click(frame->mass.RadioButton2); // electron: E₁ = 0.37603 eV at 1 nm
    EXPECT_EQ(t("Edit44"), "3.7603E-01   eV");

    // A heavy body in a large box: the ground-state message comes once per
    // update, so it counts the updates (E₁ = 3.4e-61 eV for 1 kg, 1e6 m).
    click(frame->mass.Button5); // custom mass 1 kg
    EXPECT_TRUE(frame->mass.RadioButton6->isChecked());
    enter(frame->Edit16, QStringLiteral("1e6"), frame->Button4);
    EXPECT_TRUE(frame->RadioButton12->isChecked());
    EXPECT_EQ(messages->messages.size(), 1);
    click(frame->RadioButton12); // checked "Custom (m)": once more
    EXPECT_EQ(messages->messages.size(), 2);
    click(frame->mass.RadioButton6); // checked "Custom (kg)": once more
    EXPECT_EQ(messages->messages.size(), 3);
    for (const QString& m : messages->messages)
        EXPECT_EQ(m, QStringLiteral("The energy in the ground state has become too low (< 1.7e-60), the wave function "
                                    "can no longer be represented correctly."));
    EXPECT_EQ(frame->Series1->count(), 1001); // the curves are still drawn
}

TEST_F(ParticleInABoxTest, RefusedCustomValuesAreNotStored) {
    const QString length = QStringLiteral("Invalid value! This must be a valid number greater than zero. ");
    const QString lengthText = QStringLiteral("Invalid value! This must be a valid number greater than zero.");
    struct Case {
        const char* text;
        QString message;
    } cases[] = {{"abc", lengthText}, {"3,5", lengthText}, {"", lengthText},   {"INF", length}, {"NAN", length},
                 {"0", length},       {"-5", length},      {"1e-320", length}, {"-INF", length}};
    for (const Case& c : cases) {
        messages->messages.clear();
        enter(frame->Edit16, QString::fromLatin1(c.text), frame->Button4);
        ASSERT_EQ(messages->messages.size(), 1) << c.text;
        EXPECT_EQ(messages->messages[0], c.message) << c.text;
        EXPECT_TRUE(frame->RadioButton9->isChecked());
        EXPECT_EQ(t("Edit17"), "1.4142E+07");
    }
    // The custom length in force is still the first one: 1000 m, A = √(2/1000).
    click(frame->RadioButton12);
    EXPECT_EQ(t("Edit17"), "4.4721E-02");

    messages->messages.clear();
    for (const char* mass : {"abc", "0", "-1", "INF", "NAN", "1e-320"}) {
        enter(frame->mass.Edit4, QString::fromLatin1(mass), frame->mass.Button5);
        EXPECT_EQ(messages->messages.takeFirst(),
                  QStringLiteral("Invalid value! This must be a valid number greater than zero."))
            << mass;
        EXPECT_TRUE(messages->messages.isEmpty());
    }
    EXPECT_TRUE(frame->mass.RadioButton3->isChecked());
}

TEST_F(ParticleInABoxTest, CustomLengthAndMassKeepTheChartsDrawable) {
    // A length of 1e300 m plots at x·1e12 = ∞: empty charts, a wave length of
    // INF. Custom lengths stay within 1e-100 … 1e50 m, masses 1e-100 … 1e100 kg.
    const QString lengthBounds =
        QStringLiteral("Invalid value! This must be a valid number between 1E-100 and 1E+50. ");
    const QString massBounds = QStringLiteral("Invalid value! This must be a valid number between 1E-100 and 1E+100.");
    for (const char* text : {"1e300", "1e-101"}) {
        messages->messages.clear();
        enter(frame->Edit16, QString::fromLatin1(text), frame->Button4);
        enter(frame->mass.Edit4, QString::fromLatin1(text), frame->mass.Button5);
        EXPECT_EQ(messages->messages, QStringList({lengthBounds, massBounds})) << text;
        EXPECT_TRUE(frame->RadioButton9->isChecked());
        EXPECT_EQ(t("Edit17"), "1.4142E+07");
    }
    const auto drawable = [this](const char* where) {
        ASSERT_GE(frame->Series1->count(), 1000) << where;
        const double lastX = frame->Series1->x(frame->Series1->count() - 1);
        EXPECT_TRUE(std::isfinite(lastX) && lastX > 0) << where;
        const double e1 = num::toFloat(t("Edit44").section(' ', 0, 0)).value_or(0);
        EXPECT_TRUE(std::isfinite(e1) && e1 > 0) << where << " " << t("Edit44").toStdString();
        const double wave = num::toFloat(t("Edit26")).value_or(0);
        EXPECT_TRUE(std::isfinite(wave)) << where;
    };
    // The heaviest particle in the longest box (E₁ ≈ 3.4e-249 eV: the
    // ground-state message, but drawn) and the lightest in the shortest.
    enter(frame->Edit16, QStringLiteral("1e50"), frame->Button4);
    enter(frame->mass.Edit4, QStringLiteral("1e100"), frame->mass.Button5);
    drawable("m = 1e100 kg, L = 1e50 m");
    enter(frame->Edit16, QStringLiteral("1e-100"), frame->Button4);
    enter(frame->mass.Edit4, QStringLiteral("1e-100"), frame->mass.Button5);
    drawable("m = 1e-100 kg, L = 1e-100 m");
}

TEST_F(ParticleInABoxTest, CustomQuantumNumber) {
    const QString range = QStringLiteral("Invalid value! This must be a valid integer between 0 and 1000. ");
    const QString notInt = QStringLiteral("Invalid value! This must be a valid integer between 0 and 1000.");
    struct Case {
        const char* text;
        QString message;
    } cases[] = {{"1001", range}, {"-1", range}, {"99999999999", range}, {"2.5", notInt},
                 {"abc", notInt}, {"", notInt},  {"INF", notInt},        {"1e3", notInt}};
    for (const Case& c : cases) {
        messages->messages.clear();
        enter(frame->Edit18, QString::fromLatin1(c.text), frame->Button6);
        ASSERT_EQ(messages->messages.size(), 1) << c.text;
        EXPECT_EQ(messages->messages[0], c.message) << c.text;
        EXPECT_TRUE(frame->RadioButton17->isChecked());
    }
    messages->messages.clear();
    enter(frame->Edit18, QStringLiteral("1000"), frame->Button6);
    EXPECT_TRUE(frame->RadioButton22->isChecked());
    EXPECT_EQ(t("Label2"), QStringLiteral("E\u2099 - n = 1000 :"));
    EXPECT_EQ(t("Edit26"), "2.0000E-17"); // 2L/1000
    // n = 0: ψ = 0, λ infinite, the probabilities 0/0.
    enter(frame->Edit18, QStringLiteral("0"), frame->Button6);
    EXPECT_EQ(t("Edit26"), "INF");
    EXPECT_EQ(t("Edit47"), "NAN");
    EXPECT_EQ(t("Edit22"), "0.0000E+00   eV");
    EXPECT_TRUE(messages->messages.isEmpty());
}

TEST_F(ParticleInABoxTest, LengthFactor) {
    const auto level1 = [](ChartSeries* s) { return s->y(0); };
    EXPECT_DOUBLE_EQ(level1(frame->Chart4Levels[0]), level1(frame->Chart3Levels[0]) / 4); // factor 2
    enter(frame->Edit1, QStringLiteral("0.5"), frame->Button10);
    EXPECT_TRUE(messages->messages.isEmpty());
    // Half the length, four times the energy.
    EXPECT_DOUBLE_EQ(level1(frame->Chart4Levels[0]), 4 * level1(frame->Chart3Levels[0]));
    const double before = level1(frame->Chart4Levels[0]);
    struct Case {
        const char* text;
        const char* message;
    } cases[] = {{"0", "Invalid value! This must be a positive number. "},
                 {"-2", "Invalid value! This must be a positive number. "},
                 {"INF", "Invalid value! This must be a positive number. "},
                 {"1e-320", "Invalid value! This must be a positive number. "},
                 {"abc", "Invalid value! This must be a positive number."},
                 {"", "Invalid value! This must be a positive number."}};
    for (const Case& c : cases) {
        messages->messages.clear();
        enter(frame->Edit1, QString::fromLatin1(c.text), frame->Button10);
        ASSERT_EQ(messages->messages.size(), 1) << c.text;
        EXPECT_EQ(messages->messages[0], QString::fromLatin1(c.message));
        EXPECT_DOUBLE_EQ(level1(frame->Chart4Levels[0]), before) << c.text;
    }
    // A factor text that is not usable, left in the field while another
    // control updates: the first diagram follows, the second keeps its lines.
    messages->messages.clear();
    for (const char* text : {"abc", "0", "INF"}) {
        replaceText(frame->Edit1, QString::fromLatin1(text));
        click(frame->RadioButton16); // n = 3
        click(frame->RadioButton17); // n = 2
        EXPECT_DOUBLE_EQ(level1(frame->Chart4Levels[0]), before) << text;
    }
    click(frame->mass.RadioButton2); // electron
    EXPECT_DOUBLE_EQ(level1(frame->Chart4Levels[0]), before);
    EXPECT_NE(level1(frame->Chart3Levels[0]), before / 4);
    EXPECT_TRUE(messages->messages.isEmpty());
}

TEST_F(ParticleInABoxTest, CalculatorAndConverter) {
    auto& calc = frame->calculator;
    messages->messages.clear();
    enter(calc.Edit19, QStringLiteral("0"), calc.Button3);
    enter(calc.Edit19, QStringLiteral("abc"), calc.Button3);
    enter(calc.Edit19, QStringLiteral("INF"), calc.Button3);
    EXPECT_EQ(messages->messages, QStringList({"Invalid value! This must be a valid number greater than zero. ",
                                               "Invalid value! This must be a valid number greater than zero.",
                                               "Invalid value! This must be a valid number greater than zero. "}));
    EXPECT_EQ(t("Edit27"), "2.0000E+00");
    // 9 E₁ = 2.9530228e-12 J: n = 3.
    enter(calc.Edit19, QStringLiteral("2.9530227744381470e-12"), calc.Button3);
    EXPECT_EQ(t("Edit27"), "3.0000E+00");
    EXPECT_EQ(t("Edit29"), "1.8431E+07   eV");
    // The energy stays in force when L changes: at L = 2e-14... here 1e-12 m,
    // n grows a hundredfold.
    click(frame->RadioButton8);
    EXPECT_EQ(t("Edit27"), "3.0000E+02");

    messages->messages.clear();
    enter(frame->converter.Edit21, QStringLiteral("1.602176634e-19"), frame->converter.Button7);
    EXPECT_EQ(t("Edit25"), "1.0000E+00");
    enter(frame->converter.Edit23, QStringLiteral("1000"), frame->converter.Button8);
    EXPECT_EQ(t("Edit24"), "1.6022E-16");
    enter(frame->converter.Edit23, QStringLiteral("3,5"), frame->converter.Button8);
    EXPECT_EQ(messages->messages, QStringList({"Invalid value! This must be a valid number (floating point)"}));
    EXPECT_EQ(t("Edit24"), "1.6022E-16");
}

TEST_F(ParticleInABoxTest, ToolBarTogglesPanels) {
    click(frame->SpeedButton2); // photon jumps over the level diagrams
    EXPECT_FALSE(frame->Panel3->isHidden());
    EXPECT_TRUE(frame->Panel8->isHidden());
    EXPECT_TRUE(frame->Panel9->isHidden());
    click(frame->SpeedButton3);
    EXPECT_TRUE(frame->Panel3->isHidden());
    EXPECT_FALSE(frame->Panel8->isHidden());
    EXPECT_FALSE(frame->Panel9->isHidden());
    click(frame->SpeedButton3);
    EXPECT_TRUE(frame->Panel8->isHidden());
    EXPECT_TRUE(frame->Panel9->isHidden());

    click(frame->SpeedButton12);
    EXPECT_FALSE(frame->Panel1->isHidden());
    EXPECT_TRUE(frame->Panel2->isHidden());
    click(frame->SpeedButton9);
    EXPECT_FALSE(frame->Panel6->isHidden());
    EXPECT_TRUE(frame->Panel1->isHidden());
    click(frame->SpeedButton10);
    EXPECT_FALSE(frame->Panel2->isHidden());
    EXPECT_TRUE(frame->Panel6->isHidden());
    click(frame->SpeedButton10);
    EXPECT_TRUE(frame->Panel2->isHidden());
}

TEST_F(ParticleInABoxTest, ResizeTilesTheCharts) {
    frame->resize(1400, 900);
    QApplication::processEvents();
    const QRect p5 = frame->Panel5->geometry(), p7 = frame->Panel7->geometry();
    const QRect p8 = frame->Panel8->geometry(), p9 = frame->Panel9->geometry();
    EXPECT_EQ(p5.x(), 193 + 10);
    EXPECT_EQ(p5.size(), p7.size());
    EXPECT_EQ(p7.y(), p5.height() + 30);
    EXPECT_EQ(p8.x(), p5.right() + 1 + 15);
    EXPECT_EQ(p9.x(), p8.right() + 1 + 15);
    EXPECT_LE(p9.right(), 1400);
    EXPECT_EQ(p8.height(), p5.height());
    frame->Chart1->replotNow();
    const QRect r = frame->Chart1->plotRect();
    EXPECT_EQ(frame->Label13->pos(), QPoint(r.left(), r.bottom() + 27));
    EXPECT_EQ(frame->Edit26->geometry().right(), r.right() - 1);
}

TEST_F(ParticleInABoxTest, EveryPresetDrawsABoundedCurve) {
    // Each preset draws its curves with a bounded number of points (a
    // runaway loop would not); bench/ measures how fast.
    for (TRadioButton* b : {frame->RadioButton11, frame->RadioButton21, frame->mass.RadioButton2, frame->RadioButton13,
                            frame->RadioButton15, frame->RadioButton10}) {
        click(b);
        QApplication::processEvents();
        EXPECT_TRUE(b->isChecked()) << b->objectName().toStdString();
        EXPECT_GE(frame->Series1->count(), 2) << b->objectName().toStdString();
        EXPECT_LE(frame->Series1->count(), 1001) << b->objectName().toStdString();
    }
    // Extreme accepted values stay bounded: the largest custom length.
    enter(frame->Edit16, QStringLiteral("1e50"), frame->Button4);
    EXPECT_LE(frame->Series1->count(), 1001);
    // Its preset interval L/3 … 2L/3 is still inside the box (n = 1 here).
    EXPECT_TRUE(messages->messages.filter(QStringLiteral("Invalid value!")).isEmpty());
    EXPECT_EQ(t("Edit46"), "6.6667E+49");
    EXPECT_EQ(t("Edit47"), "0.61");
}

TEST_F(ParticleInABoxTest, EveryInputTakesBadTextWithAtMostOneMessage) {
    sweepBadTexts({{frame->mass.Edit4, frame->mass.Button5},
                   {frame->Edit16, frame->Button4},
                   {frame->Edit18, frame->Button6},
                   {frame->Edit1, frame->Button10},
                   {frame->interval.Edit46, frame->interval.Button9},
                   {frame->calculator.Edit19, frame->calculator.Button3},
                   {frame->converter.Edit21, frame->converter.Button7},
                   {frame->converter.Edit23, frame->converter.Button8}},
                  [this] {
                      // The large accepted values may add the ground-state
                      // message of their update.
                      EXPECT_LE(messages->messages.size(), 2);
                      EXPECT_LE(frame->Series1->count(), 1001);
                  });
}

TEST_F(ParticleInABoxTest, LevelDiagramsCarryTheirLegendsInsideThePlot) {
    // Levels at k²·E₁ on an axis up to 100·E₁: at the box length the highest,
    // n = 9, lies at 81 % of the axis, so the legend fits in the top 19 %.
    for (const QSize size : {QSize(1280, 752), QSize(1920, 1032)}) {
        frame->resize(size);
        for (const char* factor : {"2", "3"}) {
            SCOPED_TRACE(std::to_string(size.width()) + " factor " + factor);
            replaceText(frame->Edit1, QString::fromLatin1(factor));
            click(frame->Button10);
            QApplication::processEvents();
            for (Chart* chart : {frame->Chart3, frame->Chart4}) {
                const auto& levels = chart == frame->Chart3 ? frame->Chart3Levels : frame->Chart4Levels;
                for (int k = 0; k < 9; ++k) {
                    EXPECT_EQ(levels[k]->title(), QStringLiteral("n = %1").arg(k + 1));
                    EXPECT_TRUE(levels[k]->showInLegend());
                }
                chart->replotNow();
                const QRect plot = chart->plotRect();
                const QRect legend = chart->legendRect();
                ASSERT_FALSE(legend.isEmpty()) << chart->objectName().toStdString();
                EXPECT_TRUE(plot.contains(legend)) << chart->objectName().toStdString();
                // Three levels a row: the nine entries take three rows.
                EXPECT_LT(legend.height(), plot.height() / 4);
                // No level line runs under it.
                for (const ChartSeries* level : levels) {
                    const double y = chart->leftAxis().valueToPixel(level->y(0));
                    if (y < plot.top()) continue; // above the axis maximum
                    EXPECT_FALSE(legend.top() <= y && y <= legend.bottom()) << level->title().toStdString();
                }
                // The plot is as wide as without the legend.
                chart->setLegendVisible(false);
                chart->replotNow();
                EXPECT_EQ(chart->plotRect(), plot);
                chart->setLegendVisible(true);
            }
        }
    }
}

TEST_F(ParticleInABoxTest, TheLengthFactorFieldStandsInItsDiagramsTitle) {
    // "L =" and the last "L" of the title with the run of blanks between them.
    const QString title = frame->Chart4->titleLines().value(0);
    const int gapFrom = int(title.indexOf(QStringLiteral("L ="))) + 3;
    const int gapTo = int(title.lastIndexOf(QLatin1Char('L')));
    ASSERT_GT(gapTo - gapFrom, 10);
    for (const QSize size : {QSize(1280, 752), QSize(1920, 1032)}) {
        SCOPED_TRACE(size.width());
        frame->resize(size);
        QApplication::processEvents();
        frame->Chart4->replotNow();
        const QRect gap = frame->Chart4->titleTextRect(0, gapFrom, gapTo - gapFrom);
        const QRect lastL = frame->Chart4->titleTextRect(0, gapTo, 1);
        const QRect edit = frame->Edit1->geometry(), ok = frame->Button10->geometry();
        ASSERT_FALSE(gap.isEmpty());
        // The field fills the gap between "L =" and "L", on the title's line.
        EXPECT_GE(edit.left(), gap.left());
        EXPECT_LE(edit.right(), gap.right());
        EXPECT_GE(edit.width(), 28);
        EXPECT_LE(edit.top(), gap.top());
        EXPECT_GE(edit.bottom(), gap.bottom());
        // "Ok" follows the title's last "L" on the same line, inside the chart.
        EXPECT_GT(ok.left(), lastL.right());
        EXPECT_EQ(ok.top(), edit.top());
        EXPECT_TRUE(frame->Chart4->rect().contains(ok));
        // Neither stands over the diagram.
        EXPECT_LT(std::max(edit.bottom(), ok.bottom()), frame->Chart4->plotRect().top());

        // Typed with real keys and confirmed with a real click: factor 3
        // puts the first level at 1/9 of the box length's.
        QTest::mouseClick(frame->Edit1, Qt::LeftButton, {}, frame->Edit1->rect().center());
        typeKeys(frame->Edit1, QStringLiteral("3"));
        click(frame->Button10);
        EXPECT_DOUBLE_EQ(frame->Chart4Levels[0]->y(0) * 9, frame->Chart3Levels[0]->y(0));
        typeKeys(frame->Edit1, QStringLiteral("2"));
        click(frame->Button10);
        EXPECT_TRUE(messages->messages.isEmpty());
    }
}
