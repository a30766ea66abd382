// Screen tests of the blackbody-radiation frame. Expected read-outs were
// computed independently in Python 3 from λmax = 0.002898/T, f = c/λmax,
// I = 2πhc²/λ⁵/(exp(hc/(λkT)) − 1), A = 4πr², P = σAT⁴ (constants as in the
// model header) and then written in the screen's number formats by hand.
#include "common/Chart.h"
#include "common/Controls.h"
#include "common/Widgets.h"
#include "quantum_phenomena/uQMBandStrip.h"
#include "quantum_phenomena/uQMBlackbodyradiation.h"
#include "shell/Unit1.h"
#include "support/ShownFrameTest.h"

#include <QApplication>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QStyleHints>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace {

const char* const kReadOuts[] = {"Edit11", "Edit5", "Edit12", "Edit15", "Edit6",
                                 "Edit10", "Edit7", "Edit2",  "Edit4",  "Edit13"};
const char* const kCharts[] = {"Chart1", "Chart2", "Chart3", "Chart4", "Chart5", "Chart6"};
const QString kTitle = QStringLiteral("Veltrano - QM - Blackbody radiation - Planck\u00B4s radiation law - "
                                      "Temperature range: ");

} // namespace

class BlackbodyradiationTest : public ShownFrameTest<TFrameBlackbodyradiation> {
protected:
    QStringList readOuts() {
        QStringList texts;
        for (const char* name : kReadOuts)
            texts << text(frame, name);
        return texts;
    }
    QString visibleCharts() {
        QString shown;
        for (const char* name : kCharts)
            if (!find<Chart>(frame, name)->isHidden()) shown += QString::fromLatin1(name);
        return shown;
    }
    void okTemperature(const QString& t) {
        replaceText(frame->Edit8, t);
        click(frame->Button1);
    }
};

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

TEST_F(BlackbodyradiationTest, ZoomTrackBarsAndTheirDefaultButtons) {
    frame->TrackBar4->setValue(10000);
    EXPECT_DOUBLE_EQ(frame->Chart4->leftAxis().maximum(), 1.8e14);
    frame->TrackBar4->setValue(-10000);
    EXPECT_EQ(frame->Chart4->leftAxis().maximum(), 0.0);
    frame->Chart4->replotNow();
    frame->TrackBar4->setValue(-5000);
    EXPECT_DOUBLE_EQ(frame->Chart4->leftAxis().maximum(), 4.5e13);
    click(frame->Button9);
    EXPECT_EQ(frame->TrackBar4->value(), 0);
    EXPECT_EQ(frame->Chart4->leftAxis().maximum(), 9e13);

    // A chart left earlier keeps its zoom until its range is chosen again.
    frame->TrackBar4->setValue(2000);
    invoke(frame, "ListBoxItem21Click");
    EXPECT_EQ(frame->TrackBar4->value(), 2000);
    frame->TrackBar5->setValue(-2000);
    EXPECT_DOUBLE_EQ(frame->Chart5->leftAxis().maximum(), 0.8 * 2e17);
    invoke(frame, "ListBoxItem20Click");
    EXPECT_EQ(frame->TrackBar4->value(), 0);
    EXPECT_EQ(frame->Chart4->leftAxis().maximum(), 9e13);
    EXPECT_EQ(frame->TrackBar5->value(), -2000);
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

TEST_F(BlackbodyradiationTest, RangeListDropDown) {
    QListWidget* list = frame->ListBox2;
    EXPECT_EQ(list->geometry(), QRect(8, 33, 324, 44));
    invoke(frame, "KopListbox2Click");
    EXPECT_EQ(list->height(), 180);
    // Open, it lies in front of the temperature group.
    const QPoint overGroup(frame->GroupBox1->x() + 100, frame->GroupBox1->y() + 60);
    ASSERT_TRUE(list->geometry().contains(overGroup));
    const QWidget* top = frame->Panel11->childAt(overGroup);
    EXPECT_TRUE(top == list || list->isAncestorOf(top));
    invoke(frame, "KopListbox2Click");
    EXPECT_EQ(list->height(), 44);
    list->resize(324, 100);
    invoke(frame, "KopListbox2Click");
    EXPECT_EQ(list->height(), 44);
    // The entries in the list, ascending in temperature.
    QStringList names;
    for (int i = 0; i < list->count(); ++i)
        names << list->itemWidget(list->item(i))->objectName();
    EXPECT_EQ(names, QStringList({"KopListbox2", "ListBoxItem16", "ListBoxItem17", "ListBoxItem18", "ListBoxItem19",
                                  "ListBoxItem20", "ListBoxItem21", "ListBoxItem22"}));
    // Clicks on the rows run the handlers of their components.
    emit list->itemClicked(list->item(0));
    EXPECT_EQ(list->height(), 180);
    emit list->itemClicked(list->item(1));
    EXPECT_EQ(list->height(), 180);
    emit list->itemClicked(list->item(4));
    EXPECT_EQ(list->height(), 44);
    EXPECT_EQ(visibleCharts(), "Chart3");
}

TEST_F(BlackbodyradiationTest, LayoutAndUsedConstantsPanel) {
    EXPECT_EQ(frame->ToolBar4->geometry(), QRect(0, 704, 1280, 48));
    EXPECT_EQ(frame->Panel11->geometry(), QRect(0, 0, 340, 704));
    EXPECT_EQ(frame->Panel3->geometry(), QRect(340, 0, 940, 704));
    EXPECT_EQ(frame->GroupBox3->y(), frame->GroupBox1->y() + frame->GroupBox1->height() + 30);
    EXPECT_EQ(frame->Panel2->y(), 704 - 153 - 8);
    EXPECT_FALSE(frame->Panel2->isHidden());
    // Too low a frame: the panel would cover the converter and hides.
    frame->resize(1280, 600);
    QApplication::processEvents();
    EXPECT_EQ(frame->Panel2->y(), 552 - 153 - 8);
    EXPECT_TRUE(frame->Panel2->isHidden());
    // At the edge: the panel's top on the converter's last row hides it, one
    // row lower shows it.
    const int converterBottom = frame->GroupBox3->y() + frame->GroupBox3->height();
    const int heightAtEdge = converterBottom + 153 + 8 + 48;
    frame->resize(1280, heightAtEdge - 1);
    QApplication::processEvents();
    EXPECT_EQ(frame->Panel2->y(), converterBottom - 1);
    EXPECT_TRUE(frame->Panel2->isHidden());
    frame->resize(1280, heightAtEdge);
    QApplication::processEvents();
    EXPECT_EQ(frame->Panel2->y(), converterBottom);
    EXPECT_FALSE(frame->Panel2->isHidden());
}

TEST_F(BlackbodyradiationTest, BandStripAndDefaultButtonFollowTheRedraw) {
    frame->Chart4->replotNow();
    QApplication::processEvents();
    const ChartAxis& axis = frame->Chart4->bottomAxis();
    const double x0 = std::round(axis.valueToPixel(0));
    const double x1 = std::round(axis.valueToPixel(3e-6));
    spectrum::BandStrip* strip = frame->bandStrip(4);
    ASSERT_NE(strip, nullptr);
    ASSERT_EQ(strip->count(), 3);
    EXPECT_EQ(strip->band(0)->objectName(), "Rectangle10");
    EXPECT_NEAR(strip->band(0)->x(), x0, 1);
    EXPECT_NEAR(strip->band(0)->width(), (x1 - x0) / 10, 1);
    EXPECT_NEAR(strip->band(2)->geometry().right() + 1, x1, 1);
    EXPECT_EQ(strip->band(0)->y(), 704 - 25 - 20);
    EXPECT_EQ(frame->Button9->pos(), QPoint(2, frame->TrackBar4->y() + 240 + 12));
}

TEST_F(BlackbodyradiationTest, ZoomBarLeavesTheEmittanceAxisTitleClear) {
    // Along the zoom bar's height the emittance-axis title is the only
    // crimson text left of the plot area: it must be drawn, and clear of the bar.
    for (const char* name : kCharts) {
        SCOPED_TRACE(name);
        Chart* chart = find<Chart>(frame, name);
        chart->show();
        chart->replotNow();
        TTrackBar* bar = chart->findChild<TTrackBar*>();
        ASSERT_NE(bar, nullptr);
        bar->hide();
        const QImage image = chart->grab().toImage();
        bar->show();
        int titleLeft = image.width();
        for (int y = bar->y(); y < bar->y() + bar->height(); ++y)
            for (int x = 0; x < chart->plotRect().left(); ++x) {
                const QColor c = image.pixelColor(x, y);
                if (c.red() > 150 && c.red() - c.green() > 80 && c.red() - c.blue() > 60)
                    titleLeft = std::min(titleLeft, x);
            }
        EXPECT_LT(titleLeft, chart->plotRect().left());
        EXPECT_GT(titleLeft, bar->geometry().right() + 2);
    }
}

TEST_F(BlackbodyradiationTest, ExplanationLink) {
    click(frame->SpeedButton1);
    ASSERT_EQ(links.size(), 1);
    EXPECT_TRUE(links[0].endsWith("/wp-content/uploads/2026/04/QMBlackbodyRadiationEng.pdf")) << links[0].toStdString();
}

TEST_F(BlackbodyradiationTest, WritesTheShellTitleOnlyInTheShell) {
    delete frame;
    frame = nullptr;
    TForm1 form;
    form.show();
    invoke(&form, "ListBoxItem23Click");
    auto* bb = qobject_cast<TFrameBlackbodyradiation*>(form.CurrentFrame());
    ASSERT_NE(bb, nullptr);
    EXPECT_EQ(form.Label1->text(), kTitle + "1000 - 6000 Kelvin");
    // The frame's own Label1 keeps its caption.
    EXPECT_EQ(bb->Label1->text(), "Temperature in Kelvin :");
    invoke(bb, "ListBoxItem22Click");
    EXPECT_EQ(form.Label1->text(), kTitle + "300E6 - 400E6 Kelvin");
    bb->TrackBar6->setValue(3000);

    // Back and reopen: chart 4 again, all zooms reset.
    invoke(&form, "SpeedButton2Click");
    QApplication::processEvents();
    EXPECT_EQ(form.Label1->text(), "Veltrano - Home");
    invoke(&form, "ListBoxItem23Click");
    bb = qobject_cast<TFrameBlackbodyradiation*>(form.CurrentFrame());
    ASSERT_NE(bb, nullptr);
    EXPECT_EQ(form.Label1->text(), kTitle + "1000 - 6000 Kelvin");
    EXPECT_EQ(bb->TrackBar6->value(), 0);
    EXPECT_FALSE(bb->Chart4->isHidden());
}

TEST_F(BlackbodyradiationTest, ChartsAreDrawnOnlyWhenSeenAndOncePerChange) {
    TFrameBlackbodyradiation other(nullptr);
    const ChartDrawCounter draws(&other);
    other.resize(1280, 752);
    other.show();
    QApplication::processEvents();
    EXPECT_EQ(draws.of("Chart4"), 1);
    EXPECT_EQ(draws.total(), 1) << "hidden range charts drew";

    invoke(&other, "ListBoxItem21Click");
    QApplication::processEvents();
    EXPECT_EQ(draws.of("Chart5"), 1);
    EXPECT_EQ(draws.total(), 2);

    other.TrackBar5->setValue(3000);
    QApplication::processEvents();
    EXPECT_EQ(draws.of("Chart5"), 2);

    other.resize(1400, 800);
    QApplication::processEvents();
    EXPECT_EQ(draws.of("Chart5"), 3);
    EXPECT_EQ(draws.total(), 4) << "a resize drew a hidden chart";

    other.hide();
    other.TrackBar5->setValue(-3000);
    other.resize(1280, 752);
    QApplication::processEvents();
    EXPECT_EQ(draws.total(), 4) << "a hidden frame drew";
}

TEST_F(BlackbodyradiationTest, AMouseChoiceLeavesTheClosedListOnItsHeader) {
    frame->activateWindow();
    QListWidget* list = frame->ListBox2;
    auto clickRow = [&](int row) {
        const QRect r = list->visualItemRect(list->item(row));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, r.center());
    };
    clickRow(0); // the header opens the list
    ASSERT_EQ(list->height(), 180);
    clickRow(6); // " 6000 - 30.000 Kelvin"
    EXPECT_EQ(visibleCharts(), "Chart5");
    EXPECT_EQ(list->height(), 44);
    // A list view scrolls to a clicked row once the double-click time and
    // 100 ms have passed; the header must still be on top after that.
    const int delayedScroll = QGuiApplication::styleHints()->mouseDoubleClickInterval() + 100;
    EXPECT_FALSE(QTest::qWaitFor([&] { return list->visualItemRect(list->item(0)).top() != 0; }, delayedScroll + 100))
        << "header scrolled away";
    EXPECT_TRUE(list->viewport()->rect().contains(list->visualItemRect(list->item(1))));
    EXPECT_EQ(text(frame, "ListBoxItem16"), "   6000 - 30.000 Kelvin");
    // The top row still opens the list rather than picking a range.
    clickRow(0);
    EXPECT_EQ(list->height(), 180);
    EXPECT_EQ(visibleCharts(), "Chart5");
}

TEST_F(BlackbodyradiationTest, ZoomDefaultButtonStaysBelowItsBarThroughResizes) {
    for (const QSize size : {QSize(1920, 1032), QSize(1280, 752), QSize(1600, 900), QSize(1280, 752)}) {
        SCOPED_TRACE(size.width());
        frame->resize(size);
        QApplication::processEvents();
        EXPECT_EQ(frame->Button9->pos(), QPoint(2, frame->TrackBar4->y() + frame->TrackBar4->height() + 12));
        EXPECT_EQ(frame->TrackBar4->y(), (frame->Chart4->height() - 240) / 2);
    }
    // A chart shown later has its button in place too.
    invoke(frame, "ListBoxItem21Click");
    QApplication::processEvents();
    EXPECT_EQ(frame->Button10->pos(), QPoint(2, frame->TrackBar5->y() + frame->TrackBar5->height() + 12));
}

TEST_F(BlackbodyradiationTest, BandLabelsAndLegendsStayWholeAtBothWindowSizes) {
    // A label cut by its band touches the band's edges; a legend that runs to
    // the chart's edge leaves no white column at its right.
    const char* const choices[] = {"ListBoxItem17Click", "ListBoxItem18Click", "ListBoxItem19Click",
                                   "ListBoxItem20Click", "ListBoxItem21Click", "ListBoxItem22Click"};
    for (const QSize size : {QSize(1280, 752), QSize(1920, 1032)}) {
        frame->resize(size);
        for (const char* choice : choices) {
            SCOPED_TRACE(std::to_string(size.width()) + " " + choice);
            invoke(frame, choice);
            QApplication::processEvents();
            Chart* chart = nullptr;
            for (const char* name : kCharts)
                if (!find<Chart>(frame, name)->isHidden()) chart = find<Chart>(frame, name);
            chart->replotNow();
            for (auto* band : chart->findChildren<spectrum::BandRectangle*>()) {
                if (band->band().text.isEmpty() || band->band().gradient != spectrum::GradientOrder::None) continue;
                if (band->band().label != spectrum::LabelMode::Centred) continue;
                const QImage image = band->grab().toImage();
                auto lightIn = [&](int x) {
                    for (int y = 2; y < image.height() - 2; ++y) {
                        const QColor c = image.pixelColor(x, y);
                        if (c.red() > 150 && c.green() > 150 && c.blue() > 150) return true;
                    }
                    return false;
                };
                EXPECT_FALSE(lightIn(1) || lightIn(image.width() - 2))
                    << band->objectName().toStdString() << " label cut, band " << image.width() << " px";
            }
            const QImage plot = chart->grab().toImage();
            for (int x = plot.width() - 6; x < plot.width(); ++x)
                for (int y = 0; y < plot.height(); y += 2)
                    ASSERT_EQ(plot.pixelColor(x, y), QColor(Qt::white)) << "something drawn at x " << x << " y " << y;
        }
    }
}

TEST_F(BlackbodyradiationTest, RangeChartLegendsTakeTheAxisTitlesSize) {
    // Five entries (two fixed curves, the chosen one, λmax, Wien's law) in
    // 12-px text: taller than five 12-px lines, lower than five 18-px ones.
    const int line12 = QFontMetrics(ui::designFont(12)).height();
    const int line18 = QFontMetrics(ui::designFont(18)).height();
    frame->activateWindow();
    QListWidget* list = frame->ListBox2;
    auto clickRow = [&](int row) {
        const QRect r = list->visualItemRect(list->item(row));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, r.center());
    };
    for (const QSize size : {QSize(1280, 752), QSize(1920, 1032)}) {
        frame->resize(size);
        QApplication::processEvents();
        for (const int row : {6, 4}) { // 6000 - 30.000 K, then another range
            clickRow(0);
            clickRow(row);
            Chart* chart = find<Chart>(frame, qPrintable(visibleCharts()));
            SCOPED_TRACE(std::to_string(size.width()) + " " + chart->objectName().toStdString());
            chart->replotNow();
            const QRect legend = chart->legendRect();
            EXPECT_GT(legend.height(), 5 * line12);
            EXPECT_LT(legend.height(), 5 * line18);
            EXPECT_LT(legend.width(), chart->width() / 5); // 18-px text took a quarter at 1280
        }
    }
}
