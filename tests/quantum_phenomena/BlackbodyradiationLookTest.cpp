// Screen tests of the blackbody-radiation frame's look: the zoom bars and
// their default buttons, the range list, the layout and the used-constants
// panel, the band strip, the shell's title, and charts drawn only when seen,
// with their labels and legends whole at both window sizes.
#include "common/Chart.h"
#include "common/Controls.h"
#include "common/Widgets.h"
#include "quantum_phenomena/uQMBandStrip.h"
#include "quantum_phenomena/uQMBlackbodyradiation.h"
#include "shell/Unit1.h"
#include "support/BlackbodyradiationFixture.h"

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
