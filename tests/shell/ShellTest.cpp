// The shell: home state, opening a simulation from the menu, the back
// button, the about panel and its links.
#include "quantum_phenomena/uQMPhotoElectricEffect.h"
#include "shell/Unit1.h"
#include "support/ScreenTest.h"

#include <QCoreApplication>
#include <QListWidget>
#include <QPointer>

class ShellTest : public ScreenTest {
protected:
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
    EXPECT_EQ(form.width(), 1280);
    EXPECT_EQ(form.height(), 800);
    EXPECT_EQ(form.ListBox2->width(), 600);
    // Caption 20 right of the logo, the list 30 below the caption.
    EXPECT_EQ(form.Label11->pos(), QPoint(325, 32));
    EXPECT_EQ(form.ListBox2->pos(), QPoint(325, 62));
}

TEST_F(ShellTest, MenuListsTheFourteenEntries) {
    TForm1 form;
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
    EXPECT_EQ(frame->SpeedButton1->geometry(), QRect(form.width() - 48, 0, 48, 48));
    EXPECT_TRUE(frame->SpeedButton1->isVisible());
    frame->SpeedButton1->click();
    ASSERT_EQ(links.size(), 1);
    EXPECT_TRUE(links[0].endsWith("/wp-content/uploads/2026/04/QMPhotoElectricEffectEng.pdf"));

    // The about button does nothing while a simulation is shown.
    invoke(&form, "SpeedButton1Click");
    EXPECT_TRUE(form.Panel2->isHidden());

    QPointer<QWidget> info(frame->SpeedButton1);
    form.SpeedButton2->click();
    expectHome(form, "Veltrano - Home");
    EXPECT_FALSE(alive);
    EXPECT_FALSE(info); // freed with its frame
}

TEST_F(ShellTest, ReopeningStartsFromTheDefaults) {
    TForm1 form;
    invoke(&form, "ListBoxItem24Click");
    type(find<QLineEdit>(form.CurrentFrame(), "Edit1"), QStringLiteral("2000"));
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
        QCoreApplication::processEvents();
        invoke(&form, "SpeedButton2Click");
        ASSERT_EQ(form.CurrentFrame(), nullptr);
    }
    EXPECT_EQ(form.Panel3->findChildren<SimulationFrame*>().size(), 0);
    EXPECT_TRUE(messages->messages.isEmpty());
}

TEST_F(ShellTest, BrownianMotionEntryOnlySelects) {
    TForm1 form;
    QListWidgetItem* entry = form.ListBox2->item(form.ListBox2->count() - 1);
    form.ListBox2->setCurrentItem(entry);
    emit form.ListBox2->itemClicked(entry);
    EXPECT_TRUE(entry->isSelected());
    expectHome(form, "Veltrano - Quantum Mechanics - Main screen");
}

TEST_F(ShellTest, EntriesWithoutASimulationChangeNothing) {
    TForm1 form;
    for (const TForm1::MenuEntry& e : TForm1::menuEntries()) {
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
    EXPECT_FALSE(form.ListBox2->isEnabled());
    EXPECT_FALSE(form.Label11->isHidden());

    form.SpeedButton13->click();
    form.SpeedButton4->click();
    form.SpeedButton5->click();
    ASSERT_EQ(links.size(), 3);
    EXPECT_TRUE(links[0].endsWith("/wp-content/uploads/2026/04/QMQuantumMechanicsNed.pdf"));
    EXPECT_TRUE(links[1].endsWith("/wp-content/uploads/2026/04/QMQuantumMechanicsEng.pdf"));
    EXPECT_TRUE(links[2].endsWith("/contact/"));

    form.SpeedButton3->click();
    EXPECT_TRUE(form.Panel2->isHidden());
    EXPECT_TRUE(form.ListBox2->isEnabled());
}
