// The shell: home state, opening a simulation from the menu, the back
// button, the about panel and its links.
#include "common/Chart.h"
#include "common/Viewport3D.h"
#include "quantum_phenomena/uQMPhotoElectricEffect.h"
#include "shell/Unit1.h"
#include "support/ScreenTest.h"

#include <QCoreApplication>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QTest>
#include <cmath>
#include <memory>

namespace {

/// WCAG contrast ratio of two colours (1 … 21).
double contrast(const QColor& a, const QColor& b) {
    // Each colour's relative luminance is found by linearising its red, green and blue values (at
    // or below 0.03928 divided by 12.92, above that raised to the power 2.4) and weighting them
    // 0.2126, 0.7152 and 0.0722, so white gives 1 and black 0.
    auto luminance = [](const QColor& c) {
        auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
        return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
    };
    const double la = luminance(a), lb = luminance(b);
    // The lighter luminance goes on top whatever the order of the arguments. White on black gives
    // (1 + 0.05)/(0 + 0.05) = 21, and two equal colours give 1.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

} // namespace

class ShellTest : public ScreenTest {
protected:
    // The home state: no current frame, Panel3 hidden and Panel1 shown, SpeedButton1 shown and
    // usable, and SpeedButton2 disabled. The title is passed in because it differs: at start it
    // ends in "Main screen", after SpeedButton2Click it is "Veltrano - Home".
    void expectHome(TForm1& form, const QString& title) {
        EXPECT_EQ(text(&form, "Label1"), title);
        EXPECT_FALSE(form.SpeedButton2->isEnabled());
        EXPECT_FALSE(form.SpeedButton1->isHidden());
        EXPECT_TRUE(form.SpeedButton1->isEnabled());
        EXPECT_FALSE(form.Panel1->isHidden());
        EXPECT_TRUE(form.Panel3->isHidden());
        EXPECT_EQ(form.CurrentFrame(), nullptr);
    }
};

TEST_F(ShellTest, StartsAtHome) {
    TForm1 form;
    EXPECT_EQ(form.windowTitle(), "Veltrano - Quantum Mechanics");
    expectHome(form, "Veltrano - Quantum Mechanics - Main screen");
    EXPECT_TRUE(form.Panel2->isHidden());
    // A new window, never shown, already has its 1280×800 size.
    EXPECT_EQ(form.width(), 1280);
    EXPECT_EQ(form.height(), 800);
    EXPECT_EQ(form.ListBox2->width(), 600);
    // Caption 20 right of the logo, the list 30 below the caption.
    EXPECT_EQ(form.Label11->pos(), QPoint(325, 32));
    EXPECT_EQ(form.ListBox2->pos(), QPoint(325, 62));
}

TEST_F(ShellTest, MenuListsTheFourteenEntries) {
    TForm1 form;
    // The count includes entries that open nothing; later tests skip those by their null create.
    ASSERT_EQ(TForm1::menuEntries().size(), 14u);
    auto* item = find<QLabel>(&form, "ListBoxItem24");
    EXPECT_EQ(item->text(), "   Photoelectric effect");
    EXPECT_EQ(find<QLabel>(&form, "ListBoxItem3")->text(),
              "   Stochastic processes, randomness in motion: The Brownian Motion or Wiener Process");
}

TEST_F(ShellTest, OpeningAndClosingASimulation) {
    TForm1 form;
    form.show();
    invoke(&form, "ListBoxItem24Click");
    auto* frame = qobject_cast<TFramePhotoElectricEffect*>(form.CurrentFrame());
    ASSERT_NE(frame, nullptr);
    // The QPointer turns null once the frame is deleted, so the final EXPECT_FALSE(alive) proves
    // the frame was freed and not just hidden.
    QPointer<QWidget> alive(frame);
    EXPECT_EQ(text(&form, "Label1"), "Veltrano - Quantum Mechanics - Photoelectric effect");
    EXPECT_TRUE(form.SpeedButton2->isEnabled());
    EXPECT_TRUE(form.SpeedButton1->isHidden());
    EXPECT_TRUE(form.Panel1->isHidden());
    EXPECT_FALSE(form.Panel3->isHidden());
    EXPECT_EQ(frame->parentWidget(), form.Panel3);
    EXPECT_EQ(frame->size(), form.Panel3->size()); // fills the host panel

    // The frame's information button stands at the right end of the tool bar.
    EXPECT_EQ(frame->SpeedButton1->parentWidget(), form.ToolBar1);
    // The button is 48×48 at the tool bar's top, its right edge on the window's right edge.
    EXPECT_EQ(frame->SpeedButton1->geometry(), QRect(form.width() - 48, 0, 48, 48));
    EXPECT_TRUE(frame->SpeedButton1->isVisible());
    frame->SpeedButton1->click();
    ASSERT_EQ(links.size(), 1);
    EXPECT_TRUE(links[0].endsWith("/wp-content/uploads/2026/04/QMPhotoElectricEffectEng.pdf"));

    // The about button does nothing while a simulation is shown.
    invoke(&form, "SpeedButton1Click");
    EXPECT_TRUE(form.Panel2->isHidden());

    QPointer<QWidget> info(frame->SpeedButton1);
    // Back hides the information button at once but frees it only later, with its frame. So info
    // must still be alive and hidden before framesFreed() and null after it.
    form.SpeedButton2->click();
    expectHome(form, "Veltrano - Home");
    ASSERT_TRUE(info);
    EXPECT_TRUE(info->isHidden()); // off the tool bar at once
    EXPECT_TRUE(framesFreed());
    EXPECT_FALSE(alive);
    EXPECT_FALSE(info); // freed with its frame
}

TEST_F(ShellTest, ReopeningStartsFromTheDefaults) {
    TForm1 form;
    invoke(&form, "ListBoxItem24Click");
    replaceText(find<QLineEdit>(form.CurrentFrame(), "Edit1"), QStringLiteral("2000"));
    invoke(form.CurrentFrame(), "Button2Click");
    EXPECT_EQ(text(form.CurrentFrame(), "Edit2"), "149.90");
    invoke(&form, "SpeedButton2Click");
    invoke(&form, "ListBoxItem24Click");
    EXPECT_EQ(text(form.CurrentFrame(), "Edit1"), "1000.00");
    EXPECT_EQ(text(form.CurrentFrame(), "Edit2"), "299.79");
}

TEST_F(ShellTest, OpensAndClosesManyTimes) {
    TForm1 form;
    form.show();
    for (int i = 0; i < 20; ++i) {
        invoke(&form, "ListBoxItem24Click");
        ASSERT_NE(form.CurrentFrame(), nullptr);
        // Handles pending events between opening and closing, so deferred work of each cycle runs
        // too. After 20 cycles Panel3 must have no children and no message may have been logged.
        QCoreApplication::processEvents();
        invoke(&form, "SpeedButton2Click");
        ASSERT_EQ(form.CurrentFrame(), nullptr);
    }
    EXPECT_TRUE(framesFreed());
    EXPECT_EQ(form.Panel3->findChildren<QWidget*>(Qt::FindDirectChildrenOnly).size(), 0);
    EXPECT_TRUE(messages->messages.isEmpty());
}

TEST_F(ShellTest, BrownianMotionEntryOnlySelects) {
    TForm1 form;
    QListWidgetItem* entry = form.ListBox2->item(form.ListBox2->count() - 1);
    form.ListBox2->setCurrentItem(entry);
    // Emitting itemClicked by hand skips the mouse. The last row must only become selected and
    // leave the window at home.
    emit form.ListBox2->itemClicked(entry);
    EXPECT_TRUE(entry->isSelected());
    expectHome(form, "Veltrano - Quantum Mechanics - Main screen");
}

TEST_F(ShellTest, EntriesWithoutASimulationChangeNothing) {
    TForm1 form;
    for (const TForm1::MenuEntry& e : TForm1::menuEntries()) {
        // Entries that open a simulation and untitled entries are skipped; each remaining entry's
        // Click slot must leave the home state as it was.
        if (e.create || !e.title) continue;
        invoke(&form, (QByteArray(e.component) + "Click").constData());
        expectHome(form, "Veltrano - Quantum Mechanics - Main screen");
    }
}

TEST_F(ShellTest, BackWithoutAFrameOnlyResetsHome) {
    TForm1 form;
    invoke(&form, "SpeedButton2Click");
    expectHome(form, "Veltrano - Home");
}

TEST_F(ShellTest, AboutPanelAndItsLinks) {
    TForm1 form;
    invoke(&form, "SpeedButton1Click");
    EXPECT_FALSE(form.Panel2->isHidden());
    // While the about panel is open, the menu list is disabled; SpeedButton3 closes the panel and
    // enables it again.
    EXPECT_FALSE(form.ListBox2->isEnabled());
    EXPECT_FALSE(form.Label11->isHidden());

    form.SpeedButton13->click();
    form.SpeedButton4->click();
    form.SpeedButton5->click();
    // One link per click, in the order of the clicks.
    ASSERT_EQ(links.size(), 3);
    EXPECT_TRUE(links[0].endsWith("/wp-content/uploads/2026/04/QMQuantumMechanicsNed.pdf"));
    EXPECT_TRUE(links[1].endsWith("/wp-content/uploads/2026/04/QMQuantumMechanicsEng.pdf"));
    EXPECT_TRUE(links[2].endsWith("/contact/"));

    form.SpeedButton3->click();
    EXPECT_TRUE(form.Panel2->isHidden());
    EXPECT_TRUE(form.ListBox2->isEnabled());
}

TEST_F(ShellTest, ClosingTheWindowFreesFramesBeforeTheToolBar) {
    // A frame left with Back, and the frame on screen when the window
    // closes, go with their information buttons while the tool bar holding
    // those buttons still exists.
    auto form = std::make_unique<TForm1>();
    form->show();
    invoke(form.get(), "ListBoxItem23Click");
    QPointer<SimulationFrame> left = form->CurrentFrame();
    ASSERT_TRUE(left);
    QPointer<QToolButton> leftInfo = left->SpeedButton1.data();
    invoke(form.get(), "SpeedButton2Click");
    EXPECT_TRUE(framesFreed());
    EXPECT_FALSE(left);
    EXPECT_FALSE(leftInfo);

    invoke(form.get(), "ListBoxItem24Click");
    QPointer<SimulationFrame> shown = form->CurrentFrame();
    QPointer<QToolButton> shownInfo = shown->SpeedButton1.data();
    form->close();
    // Destroying the window must free the frame still shown and its information button along with
    // it.
    form.reset();
    EXPECT_FALSE(shown);
    EXPECT_FALSE(shownInfo);
}

TEST_F(ShellTest, ClosingTheWindowRightAfterBackFreesTheFrameLeft) {
    // The 2-D box: a frame with a 3-D view, freed in the most steps.
    auto form = std::make_unique<TForm1>();
    form->show();
    invoke(form.get(), "ListBoxItem1Click");
    QPointer<SimulationFrame> left = form->CurrentFrame();
    ASSERT_TRUE(left);
    // A real mouse click on the back button. The frame is hidden but not yet freed, so closing the
    // window must finish the disposal then and there.
    QTest::mouseClick(form->SpeedButton2, Qt::LeftButton);
    ASSERT_TRUE(left); // still waiting to be freed
    EXPECT_TRUE(left->isHidden());
    form->close();
    EXPECT_FALSE(left);
    // Once the window is closed, no frame disposal may still be pending and no 3-D scene change
    // may still be queued, before the window itself is destroyed.
    EXPECT_FALSE(SimulationFrame::disposalsPending());
    EXPECT_FALSE(Viewport3D::sceneChangesQueued());
    form.reset();
    EXPECT_TRUE(messages->messages.isEmpty());
}

TEST_F(ShellTest, AFrameOpenedOverAnotherReplacesIt) {
    TForm1 form;
    form.show();
    invoke(&form, "ListBoxItem24Click");
    QPointer<SimulationFrame> first = form.CurrentFrame();
    invoke(&form, "ListBoxItem23Click");
    // Opening a second frame over the first frees the first right away, without Back and without
    // waiting for framesFreed().
    EXPECT_FALSE(first);
    EXPECT_EQ(form.Panel3->findChildren<SimulationFrame*>().size(), 1);
    // Both buttons carry the name SpeedButton1, so a count of 2 means the first frame's
    // information button is gone from the tool bar.
    EXPECT_EQ(form.ToolBar1->findChildren<QToolButton*>(QStringLiteral("SpeedButton1")).size(), 2)
        << "the shell's about button and one information button";
}

TEST_F(ShellTest, ASelectedEntryIsWhiteOnTheHighlightAlsoWhenItOpensNothing) {
    TForm1 form;
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form, kPatienceMs));
    // Rows are matched by the component name stored under Qt::UserRole; nullptr if no row holds
    // it.
    auto rowOf = [&](const char* component) -> QListWidgetItem* {
        for (int row = 0; row < form.ListBox2->count(); ++row)
            if (form.ListBox2->item(row)->data(Qt::UserRole).toString() == QLatin1String(component))
                return form.ListBox2->item(row);
        return nullptr;
    };
    // The text colour of entries that are not selected.
    const QColor crimson(0xDC, 0x14, 0x3C);
    const QColor highlight = form.ListBox2->palette().color(QPalette::Active, QPalette::Highlight);
    // The photoelectric effect opens a screen (and stays selected after
    // Back); the Brownian motion opens nothing; then the photoelectric
    // effect again, which gives the Brownian row its own colour back.
    const struct {
        const char* component;
        bool opens;
        const char* previous;      ///< the row selected before, or nullptr
        QColor previousUnselected; ///< its text colour once deselected
    } clicks[] = {
        {"ListBoxItem24", true, nullptr, {}},
        {"ListBoxItem3", false, "ListBoxItem24", crimson},
        {"ListBoxItem24", true, "ListBoxItem3", form.ListBox2->palette().color(QPalette::WindowText)},
    };
    for (const auto& c : clicks) {
        SCOPED_TRACE(c.component);
        QListWidgetItem* entry = rowOf(c.component);
        ASSERT_NE(entry, nullptr);
        // Scrolling first keeps the row inside the viewport, so its rectangle is current and the
        // click lands on it.
        form.ListBox2->scrollToItem(entry);
        const QRect row = form.ListBox2->visualItemRect(entry);
        QTest::mouseClick(form.ListBox2->viewport(), Qt::LeftButton, Qt::NoModifier, row.center());
        EXPECT_EQ(form.CurrentFrame() != nullptr, c.opens);
        // Back to the home screen, where the list is shown again before its colours are checked.
        if (c.opens) invoke(&form, "SpeedButton2Click");
        QCoreApplication::processEvents();

        auto* label = find<QLabel>(&form, c.component);
        EXPECT_TRUE(entry->isSelected());
        EXPECT_EQ(label->palette().color(QPalette::WindowText), QColor(Qt::white));
        // 4.5 is the smallest contrast allowed between the label's text and the highlight colour.
        EXPECT_GE(contrast(label->palette().color(QPalette::WindowText), highlight), 4.5);
        if (c.previous) {
            EXPECT_EQ(find<QLabel>(&form, c.previous)->palette().color(QPalette::WindowText), c.previousUnselected);
        }
        // The other entries keep their crimson on the list's own background.
        EXPECT_EQ(find<QLabel>(&form, "ListBoxItem23")->palette().color(QPalette::WindowText), crimson);
        // And as drawn: the selected row's text is near white and stands out
        // from the highlight behind it.
        const QImage image = form.ListBox2->viewport()->grab(row).toImage();
        // A pixel 2 from the left edge at mid-height stands for the highlight behind the text.
        const QColor background = image.pixelColor(2, row.height() / 2);
        // Starts at 1, the contrast of a colour with itself, and keeps the largest contrast found
        // against the background.
        double best = 1.0;
        int whitish = 0;
        for (int x = 0; x < image.width(); ++x)
            for (int y = 0; y < image.height(); ++y) {
                const QColor p = image.pixelColor(x, y);
                best = std::max(best, contrast(p, background));
                // Pixels with all three channels above 200 count as near white; more than 20 of
                // them means the text itself is drawn whitish, not just a few edge pixels.
                if (p.red() > 200 && p.green() > 200 && p.blue() > 200) ++whitish;
            }
        EXPECT_GE(best, 4.5);
        EXPECT_GT(whitish, 20);
    }
}

TEST_F(ShellTest, OpeningFromTheMenuDrawsEachShownChartOnceAndNoHiddenOne) {
    TForm1 form;
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form, kPatienceMs));
    for (const TForm1::MenuEntry& e : TForm1::menuEntries()) {
        if (!e.create) continue;
        SCOPED_TRACE(e.component);
        invoke(&form, (QByteArray(e.component) + "Click").constData());
        ASSERT_NE(form.CurrentFrame(), nullptr);
        // The counter starts after the frame is opened; the two rounds of event handling let any
        // draws that were posted from within the first round run before counting.
        const ChartDrawCounter draws(form.CurrentFrame());
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        for (Chart* chart : form.CurrentFrame()->findChildren<Chart*>()) {
            const char* state = chart->isVisible() ? "shown" : "hidden";
            // Each shown chart must have been drawn exactly once and each hidden one never; charts
            // are found by their object name.
            EXPECT_EQ(draws.of(chart->objectName().toLatin1().constData()), chart->isVisible() ? 1 : 0)
                << chart->objectName().toStdString() << " " << state;
        }
        invoke(&form, "SpeedButton2Click");
    }
}
