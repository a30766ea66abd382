// The statistical-mechanics screen as it opens: its defaults, its handlers
// found by name, its texts and layout at both window sizes, and what a
// sub-tab click repaints.
#include "common/Widgets.h"
#include "support/ChartMarkCheck.h"
#include "support/SMQSFixture.h"

#include <QGroupBox>
#include <QLabel>
#include <QMetaMethod>
#include <QPaintEvent>
#include <QRegularExpression>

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

TEST_F(SMQSTest, EveryHandlerIsASlotOfItsSubTabFoundByName) {
    // Each sub-tab's object owns the handlers of its widgets as
    // parameterless slots named after component and event, so a handler is
    // found by its name as the shell finds the menu's (none of these objects
    // declares more than 40). The slots are read from the objects
    // themselves: each names a component of the screen, then its event.
    const QRegularExpression handlerName(QStringLiteral("^([A-Za-z]+[0-9]+)([A-Z][A-Za-z]*)$"));
    QObject* owners[] = {frame, &frame->boltzmann, &frame->atmosphere, &frame->speeds, &frame->fermi, &frame->bose};
    for (QObject* owner : owners) {
        const QMetaObject* meta = owner->metaObject();
        int own = 0;
        for (int i = meta->methodOffset(); i < meta->methodCount(); ++i) {
            const QMetaMethod slot = meta->method(i);
            if (slot.methodType() != QMetaMethod::Slot) continue;
            ++own;
            const QString name = QString::fromLatin1(slot.name());
            SCOPED_TRACE(std::string(meta->className()) + "::" + name.toStdString());
            EXPECT_EQ(slot.parameterCount(), 0);
            const QRegularExpressionMatch m = handlerName.match(name);
            ASSERT_TRUE(m.hasMatch());
            EXPECT_NE(frame->findChild<QObject*>(m.captured(1)), nullptr)
                << "no component " << m.captured(1).toStdString();
        }
        EXPECT_GT(own, 0) << meta->className();
        EXPECT_LE(own, 40) << meta->className();
    }
    // Found by name, a handler acts as the click does: the Moon's preset.
    ASSERT_TRUE(ui::invokeClickHandler(&frame->atmosphere, QStringLiteral("RadioButton2")));
    EXPECT_EQ(text(frame, "Edit1"), "1.6");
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
