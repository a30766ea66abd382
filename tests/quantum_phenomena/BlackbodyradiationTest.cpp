// Screen tests of the blackbody-radiation frame. Expected read-outs were
// computed independently in Python 3 from λmax = 0.002898/T, f = c/λmax,
// I = 2πhc²/λ⁵/(exp(hc/(λkT)) − 1), A = 4πr², P = σAT⁴ (constants as in the
// model header) and then written in the screen's number formats by hand.
#include "common/Chart.h"
#include "common/Controls.h"
#include "common/Widgets.h"
#include "quantum_phenomena/uQMBlackbodyradiation.h"
#include "shell/Unit1.h"
#include "support/BlackbodyradiationFixture.h"

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QTest>
#include <algorithm>
#include <cmath>

TEST_F(BlackbodyradiationTest, OpensOnTheThousandToSixThousandKelvinRange) {
    TFrameBlackbodyradiation* f = frame;
    EXPECT_EQ(visibleCharts(), "Chart4");
    EXPECT_EQ(text(f, "Edit8"), "5000");
    EXPECT_EQ(text(f, "ListBoxItem16"), "   1000 - 6000 Kelvin");
    EXPECT_EQ(f->ListBox2->height(), 44);
    // T = 5000 K, r = 6.9634e8 m.
    EXPECT_EQ(text(f, "Edit11"), "5.7960E-07");
    EXPECT_EQ(text(f, "Edit5"), "579.60");
    EXPECT_EQ(text(f, "Edit12"), "517.24");
    EXPECT_EQ(text(f, "Edit15"), "4.0209E+13");
    EXPECT_EQ(text(f, "Edit6"), "3.4273E-19");
    EXPECT_EQ(text(f, "Edit10"), "2.1391E+00");
    EXPECT_EQ(text(f, "Edit1"), "6.9634E+08");
    EXPECT_EQ(text(f, "Edit7"), "6.0933E+18");
    EXPECT_EQ(text(f, "Edit2"), "2.1595E+26");
    // The converter starts from 0 and shows infinity.
    EXPECT_EQ(text(f, "Edit4"), "INF");
    EXPECT_EQ(text(f, "Edit13"), "INF");
    // Used constants.
    EXPECT_EQ(text(f, "Edit14"), "2.9979E+08");
    EXPECT_EQ(text(f, "Edit24"), "6.6261E-34");
    EXPECT_EQ(text(f, "Edit28"), "4.1357E-15");
    EXPECT_EQ(text(f, "Edit29"), "1.3806E-23");
    EXPECT_EQ(text(f, "Edit32"), "2.8980E-03");
    EXPECT_EQ(text(f, "Edit33"), "5.6704E-08");
    EXPECT_TRUE(messages->messages.isEmpty());

    // The Wien loci and the fixed curves, each range's as its chart is shown.
    EXPECT_EQ(f->LineSeries3->count(), 0);
    const struct {
        const char* choice;
        const ChartSeries* locus;
        int points;
        const ChartSeries *fixed1, *fixed2;
    } ranges[] = {{"ListBoxItem20Click", f->LineSeries19, 113, f->LineSeries15, f->LineSeries16},
                  {"ListBoxItem18Click", f->Wienchart1, 420, f->LineSeries1, f->LineSeries2},
                  {"ListBoxItem17Click", f->LineSeries9, 295, f->LineSeries5, f->LineSeries6},
                  {"ListBoxItem19Click", f->LineSeries14, 46, f->LineSeries10, f->LineSeries11},
                  {"ListBoxItem21Click", f->LineSeries24, 501, f->LineSeries20, f->LineSeries21},
                  {"ListBoxItem22Click", f->LineSeries29, 40001, f->LineSeries25, f->LineSeries26}};
    for (const auto& r : ranges) {
        invoke(f, r.choice);
        EXPECT_EQ(r.locus->count(), r.points) << r.choice;
        EXPECT_EQ(r.fixed1->count(), 1000) << r.choice;
        EXPECT_EQ(r.fixed2->count(), 1000) << r.choice;
    }
    invoke(f, "ListBoxItem20Click");
    EXPECT_EQ(f->LineSeries17->count(), 1000);
    EXPECT_DOUBLE_EQ(f->LineSeries17->x(999), 3e-6);
    // The λmax drop line ends at the peak as printed.
    ASSERT_EQ(f->LineSeries18->count(), 2);
    EXPECT_DOUBLE_EQ(f->LineSeries18->x(0), 5.796e-7);
    EXPECT_DOUBLE_EQ(f->LineSeries18->y(0), 0.01);
    EXPECT_DOUBLE_EQ(f->LineSeries18->y(1), 4.0209e13);
    EXPECT_EQ(f->Chart4->leftAxis().maximum(), 9e13);
    EXPECT_EQ(f->Chart4->bottomAxis().maximum(), 3e-6);
}

TEST_F(BlackbodyradiationTest, RangeChoices) {
    struct Case {
        const char* handler;
        const char* chart;
        const char* entry;
        double emittanceMax;
        const char* temperature;
        const char* nanometres; // fixed 5/2 of λmax in nm
        const char* lambdaMax;
    };
    const Case cases[] = {
        {"ListBoxItem17Click", "Chart2", " 0 - 50 Kelvin", 2, "7", "4.14E05", "4.1400E-04"},
        {"ListBoxItem18Click", "Chart1", " 50 - 400 Kelvin", 1e8, "300", "9660.00", "9.6600E-06"},
        {"ListBoxItem19Click", "Chart3", " 400 - 1000 Kelvin", 9e9, "700", "4140.00", "4.1400E-06"},
        {"ListBoxItem21Click", "Chart5", " 6000 - 30.000 Kelvin", 2e17, "21000", "138.00", "1.3800E-07"},
        {"ListBoxItem22Click", "Chart6", "300E6 - 400E6 Kelvin", 1.4e38, "350000000", "0.01", "8.2800E-12"},
        {"ListBoxItem20Click", "Chart4", " 1000 - 6000 Kelvin", 9e13, "5000", "579.60", "5.7960E-07"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.handler);
        invoke(frame, "KopListbox2Click");
        EXPECT_EQ(frame->ListBox2->height(), 180);
        invoke(frame, c.handler);
        EXPECT_EQ(visibleCharts(), c.chart);
        EXPECT_EQ(text(frame, "ListBoxItem16"), QStringLiteral("  ") + c.entry);
        EXPECT_EQ(text(frame, "Edit8"), c.temperature);
        EXPECT_EQ(text(frame, "Edit5"), c.nanometres);
        EXPECT_EQ(text(frame, "Edit11"), c.lambdaMax);
        EXPECT_EQ(frame->ListBox2->height(), 44);
        EXPECT_EQ(find<Chart>(frame, c.chart)->leftAxis().maximum(), c.emittanceMax);
    }
    // 21000 K: A·σ·T⁴ with the Sun's radius.
    invoke(frame, "ListBoxItem21Click");
    EXPECT_EQ(text(frame, "Edit2"), "6.7196E+28");
    EXPECT_TRUE(messages->messages.isEmpty());
}

TEST_F(BlackbodyradiationTest, ChoosingTheShownRangeAgainChangesNothing) {
    okTemperature("4000");
    frame->TrackBar4->setValue(5000);
    const QStringList before = readOuts();
    invoke(frame, "ListBoxItem20Click");
    EXPECT_EQ(text(frame, "Edit8"), "4000");
    EXPECT_EQ(readOuts(), before);
    EXPECT_EQ(frame->TrackBar4->value(), 5000);
    EXPECT_DOUBLE_EQ(frame->Chart4->leftAxis().maximum(), 1.5 * 9e13);
}

TEST_F(BlackbodyradiationTest, TemperatureOkDrawsIntoTheSelectedChart) {
    invoke(frame, "ListBoxItem18Click");
    okTemperature("5000");
    EXPECT_EQ(visibleCharts(), "Chart1");
    EXPECT_EQ(text(frame, "Edit5"), "579.6000");
    EXPECT_EQ(text(frame, "Edit2"), "2.1595E+26");
    EXPECT_EQ(frame->LineSeries3->count(), 1000);
    EXPECT_DOUBLE_EQ(frame->LineSeries3->x(999), 5e-5);
    // I(5e-5 m, 5000 K) = 2.0212351888514377e7 W/m³ (Python).
    EXPECT_NEAR(frame->LineSeries3->y(999) / 2.0212351888514377e7, 1.0, 1e-12);
    EXPECT_DOUBLE_EQ(frame->LineSeries4->x(1), 5.796e-7);
    EXPECT_EQ(text(frame, "ListBoxItem16"), "   50 - 400 Kelvin");
}

TEST_F(BlackbodyradiationTest, ZeroKelvinGivesTheFormulasValuesAndAFlatCurve) {
    okTemperature("0");
    EXPECT_TRUE(messages->messages.isEmpty());
    EXPECT_EQ(text(frame, "Edit11"), "INF");
    EXPECT_EQ(text(frame, "Edit5"), "INF");
    EXPECT_EQ(text(frame, "Edit12"), "0.00");
    EXPECT_EQ(text(frame, "Edit15"), "NAN");
    EXPECT_EQ(text(frame, "Edit2"), "0.0000E+00");
    ASSERT_EQ(frame->LineSeries17->count(), 1000);
    for (int i = 0; i < 1000; ++i)
        ASSERT_EQ(frame->LineSeries17->y(i), 0.0);
    EXPECT_TRUE(std::isnan(frame->LineSeries18->y(1)));
    frame->Chart4->replotNow();
}

TEST_F(BlackbodyradiationTest, BadInput) {
    const QString notANumber = QStringLiteral("Invalid value! This must be a valid number (floating point)");
    // Every input edit with the button that reads it and the message it
    // gives; an empty message means the platform's conversion message.
    const struct {
        const char* edit;
        const char* handler;
        QString message;
    } edits[] = {
        {"Edit8", "Button1Click", notANumber},
        {"Edit1", "Button4Click", {}},
        {"Edit3", "Button7Click", notANumber},
        {"Edit9", "Button2Click", notANumber},
    };
    // Texts that are no number, and numbers that are extreme or out of the
    // physical range (accepted, computed by the formulas).
    const struct {
        const char* text;
        bool rejected;
    } inputs[] = {{"abc", true},  {"3,5", true},    {"", true},      {"INF", false},
                  {"NAN", false}, {"1e308", false}, {"-5000", false}};
    struct Case {
        const char* edit;
        const char* handler;
        const char* input;
        bool rejected;
        QString message; // when rejected
    };
    std::vector<Case> cases;
    for (const auto& e : edits)
        for (const auto& in : inputs)
            cases.push_back({e.edit, e.handler, in.text, in.rejected,
                             e.message.isEmpty()
                                 ? QStringLiteral("'%1' is not a valid floating point value").arg(in.text)
                                 : e.message});
    ASSERT_EQ(cases.size(), 28u);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.edit) + " '" + c.input + "'");
        open();
        messages->messages.clear();
        const QStringList before = readOuts();
        QLineEdit* edit = find<QLineEdit>(frame, c.edit);
        const QString textBefore = edit->text();
        replaceText(edit, QString::fromLatin1(c.input));
        invoke(frame, c.handler);
        if (c.rejected) {
            EXPECT_EQ(messages->messages, QStringList{c.message});
            EXPECT_EQ(readOuts(), before);
            // Nothing stored: with the text put back, a range choice computes
            // with the old values.
            replaceText(edit, textBefore);
            invoke(frame, "ListBoxItem18Click");
            invoke(frame, "ListBoxItem20Click");
            EXPECT_EQ(readOuts(), before);
        } else {
            EXPECT_TRUE(messages->messages.isEmpty());
        }
        EXPECT_EQ(messages->messages.size(), c.rejected ? 1 : 0);
        EXPECT_EQ(frame->LineSeries17->count(), 1000);
        frame->Chart4->replotNow();
        QApplication::processEvents();
    }
}

TEST_F(BlackbodyradiationTest, TemperatureOkWithABadRadiusChangesNothing) {
    replaceText(frame->Edit1, "abc");
    const QStringList before = readOuts();
    const double curveBefore = frame->LineSeries17->y(500);
    okTemperature("4000");
    // The temperature Ok reports either bad field with its own message.
    EXPECT_EQ(messages->messages, QStringList{"Invalid value! This must be a valid number (floating point)"});
    EXPECT_EQ(readOuts(), before);
    EXPECT_EQ(frame->LineSeries18->x(0), 5.796e-7);
    EXPECT_EQ(frame->LineSeries17->y(500), curveBefore);
    EXPECT_EQ(text(frame, "Edit8"), "4000") << "the typed text stays for correction";
    // Both wrong: the temperature is reported, once.
    messages->messages.clear();
    okTemperature("x");
    EXPECT_EQ(messages->messages.size(), 1);
    EXPECT_EQ(messages->messages.value(0), "Invalid value! This must be a valid number (floating point)");
}

TEST_F(BlackbodyradiationTest, RangeChoiceReadsTheRadiusAsTyped) {
    // A = 4πr², P = σ·A·T⁴ (Python 3): r = 1 m at 21000 K gives 1.2566E+01 m²
    // and 1.3858E+11 W; r = 2 m at 300 K gives 5.0265E+01 m² and 2.3087E+04 W.
    // A radius that is no number keeps the power read-outs of the opening
    // state (the Sun's radius at 5000 K).
    struct Case {
        const char* radius;
        int row; // in the open list
        const char* chart;
        const char* temperature;
        const char* nanometres;
        const char* range;
        const char* area;
        const char* power;
        const char* message;
    };
    const Case cases[] = {
        {"1", 6, "Chart5", "21000", "138.00", "6000 - 30.000 Kelvin", "1.2566E+01", "1.3858E+11", nullptr},
        {"2", 3, "Chart1", "300", "9660.00", "50 - 400 Kelvin", "5.0265E+01", "2.3087E+04", nullptr},
        {"abc", 6, "Chart5", "21000", "138.00", "6000 - 30.000 Kelvin", "6.0933E+18", "2.1595E+26",
         "'abc' is not a valid floating point value"},
        {"3,5", 3, "Chart1", "300", "9660.00", "50 - 400 Kelvin", "6.0933E+18", "2.1595E+26",
         "'3,5' is not a valid floating point value"},
    };
    delete frame;
    frame = nullptr;
    TForm1 form;
    form.resize(1280, 800);
    form.show();
    QApplication::processEvents();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.radius);
        invoke(&form, "ListBoxItem23Click");
        QApplication::processEvents();
        auto* f = qobject_cast<TFrameBlackbodyradiation*>(form.CurrentFrame());
        ASSERT_NE(f, nullptr);
        messages->messages.clear();
        replaceText(f->Edit1, c.radius); // typed, never confirmed with its Ok
        QListWidget* list = f->ListBox2;
        auto clickRow = [list](int row) {
            QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier,
                              list->visualItemRect(list->item(row)).center());
        };
        clickRow(0);
        ASSERT_EQ(list->height(), 180);
        clickRow(c.row);
        QApplication::processEvents();
        if (c.message)
            EXPECT_EQ(messages->messages, QStringList{c.message});
        else
            EXPECT_TRUE(messages->messages.isEmpty());
        // The whole choice completes; only the power read-outs depend on the radius.
        EXPECT_FALSE(find<Chart>(f, c.chart)->isHidden());
        EXPECT_EQ(text(f, "Edit8"), c.temperature);
        EXPECT_EQ(text(f, "Edit5"), c.nanometres);
        EXPECT_EQ(list->height(), 44);
        EXPECT_EQ(form.Label1->text(), kTitle + c.range);
        EXPECT_EQ(text(f, "Edit7"), c.area);
        EXPECT_EQ(text(f, "Edit2"), c.power);
        EXPECT_EQ(text(f, "Edit1"), c.radius) << "the typed text stays for correction";
        invoke(&form, "SpeedButton2Click");
        QApplication::processEvents();
    }
}

TEST_F(BlackbodyradiationTest, RadiusOkAndDefault) {
    replaceText(frame->Edit1, "0");
    click(frame->Button4);
    EXPECT_EQ(text(frame, "Edit7"), "0.0000E+00");
    EXPECT_EQ(text(frame, "Edit2"), "0.0000E+00");
    // r = 1 m at 5000 K: A = 4π = 1.2566E+01 m², P = σ·4π·5000⁴ = 4.4535E+08 W.
    replaceText(frame->Edit1, "1");
    click(frame->Button4);
    EXPECT_EQ(text(frame, "Edit7"), "1.2566E+01");
    EXPECT_EQ(text(frame, "Edit2"), "4.4535E+08");
    click(frame->Button5);
    EXPECT_EQ(text(frame, "Edit1"), "6.9634E+08");
    EXPECT_EQ(text(frame, "Edit2"), "2.1595E+26");
}

TEST_F(BlackbodyradiationTest, Converter) {
    replaceText(frame->Edit3, "500");
    click(frame->Button7);
    EXPECT_EQ(text(frame, "Edit4"), "599.58"); // c / 500 nm = 599.584916 THz
    replaceText(frame->Edit9, "600");
    click(frame->Button2);
    EXPECT_EQ(text(frame, "Edit13"), "499.65"); // c / 600 THz = 499.654… nm
}
