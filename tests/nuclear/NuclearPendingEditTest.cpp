// A cell value the user typed but did not post is never dropped: Back,
// closing the window, Backup and another tab post it first, as leaving the
// row does; a typed text that is refused stops them with its one message and
// changes nothing, and a row the file refuses asks once before leaving;
// Restore and Factory Reset discard it, as their questions say. Through the shell and the screen, with typed cells and
// real clicks, over real files in a temporary data folder.
#include "nuclear/NuclearPhysicsFixture.h"

#include "common/Numbers.h"
#include "shell/Unit1.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <functional>
#include <memory>

namespace {
const char* const kHydrogen1Mass = "SELECT MassaAtoom FROM Isotopen WHERE Volgnummer = 1";
// How the question that offers to drop an edit ends.
const QString kDropOrStay = "\r\rDrop the edit and go on? (No: stay on the row, to mend it or to drop it with Esc.)";
} // namespace

class NuclearPendingEditTest : public NuclearShellTest {
protected:
    /// Back, closing the window and Backup each show `refusal` alone and do
    /// not happen: the screen stays, no question is asked, the working copy
    /// is the factory copy still and no backup is made; `asItWas` checks the
    /// rest.
    void expectEveryWayOutRefused(const QString& refusal, const std::function<void()>& asItWas) {
        struct Action {
            const char* what;
            std::function<void()> run;
        } const actions[] = {
            {"Back", [this] { click(form->SpeedButton2); }},
            {"closing the window", [this] { EXPECT_FALSE(form->close()); }},
            {"Backup", [this] { click(shown->Button8); }},
        };
        for (const Action& a : actions) {
            SCOPED_TRACE(a.what);
            messages->messages.clear();
            a.run();
            EXPECT_EQ(messages->messages, QStringList(refusal));
            EXPECT_TRUE(messages->questions.isEmpty()) << messages->questions.join('|').toStdString();
            EXPECT_EQ(form->CurrentFrame(), shown);
            EXPECT_TRUE(form->isVisible());
            EXPECT_EQ(bytesOf(working()), factoryBytes());
            EXPECT_FALSE(QFile::exists(backup()));
            asItWas();
        }
    }
};

TEST_F(NuclearPendingEditTest, BackAndClosingTheWindowPostATypedValue) {
    enum Leave { Back, Close };
    enum Grid { IsotopeMass, ElementName, Configuration };
    struct Case {
        const char* what;
        Grid grid;
        bool enter; ///< Enter pressed, else the cell editor is still open
        Leave leave;
    } const cases[] = {
        {"isotope mass, Enter, Back", IsotopeMass, true, Back},
        {"isotope mass, editor open, closing the window", IsotopeMass, false, Close},
        {"element name, editor open, Back", ElementName, false, Back},
        {"configuration, Enter, closing the window", Configuration, true, Close},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QFile::remove(working());
        openInShell();
        DataGrid* grid = shown->StringGrid2;
        int row = 0, column = 5; // H-1, "Mass (μ)"
        QString typed = "2.5", sql = kHydrogen1Mass, expected = "2.5";
        if (c.grid == ElementName) {
            grid = shown->StringGrid1;
            column = 2;
            typed = expected = "Waterstof";
            sql = "SELECT Naam FROM ElementenTabel WHERE AantalProtonen = 1";
        } else if (c.grid == Configuration) {
            clickTab(shown->TabItem6);
            grid = shown->StringGrid4;
            column = 4;
            typed = expected = "1s-2";
            sql = "SELECT ElektronConfiguratie FROM ElementenTabel WHERE AantalProtonen = 1";
        }
        typeIntoCell(grid, row, column, typed, c.enter ? Then::Enter : Then::LeaveEditorOpen);
        const QByteArray unposted = bytesOf(working());
        EXPECT_EQ(unposted, factoryBytes()); // typed, not yet posted
        if (c.leave == Back) {
            click(form->SpeedButton2);
            EXPECT_EQ(form->CurrentFrame(), nullptr);
            EXPECT_TRUE(framesFreed());
        } else {
            EXPECT_TRUE(form->close());
        }
        EXPECT_TRUE(messages->messages.isEmpty()) << messages->messages.join('|').toStdString();
        EXPECT_EQ(fileValue(working(), sql).toString(), expected);
        form.reset();
    }
}

TEST_F(NuclearPendingEditTest, ARefusedTextKeepsTheScreenTheWindowAndTheBackup) {
    openInShell();
    typeIntoCell(shown->StringGrid2, 0, 5, "abc", Then::LeaveEditorOpen);
    // One message each time; the text waits to be mended.
    expectEveryWayOutRefused("'abc' is not a valid floating point value. Mend it, or press Esc to drop it.", [this] {
        EXPECT_TRUE(shown->isVisible());
        EXPECT_EQ(openEditorText(), "abc");
    });
    // Mended, Back posts it.
    messages->messages.clear();
    typeKeys(QApplication::focusWidget(), "2.5");
    click(form->SpeedButton2);
    EXPECT_TRUE(messages->messages.isEmpty()) << messages->messages.join('|').toStdString();
    EXPECT_EQ(form->CurrentFrame(), nullptr);
    EXPECT_EQ(fileValue(working(), kHydrogen1Mass).toDouble(), 2.5);
}

TEST_F(NuclearPendingEditTest, APostTheFileRefusesStopsTheBackupAndAsksBeforeLeaving) {
    openInShell();
    typeIntoCell(shown->StringGrid2, 0, 5, "2.5");
    // Another window of the program resets the database meanwhile: this
    // screen's copy can no longer be written.
    ASSERT_TRUE(elementdb::extractResourceToFile("STARTDATA", working()).isEmpty());
    const QString refusal = "The element database cannot be written: Element.db was replaced since this screen "
                            "opened it (a restore or factory reset in another window of the program). Go back and "
                            "open the screen again to work on the new copy.";
    // Backup keeps the user on the row, and says how to drop the edit.
    click(shown->Button8);
    EXPECT_EQ(messages->messages, QStringList(refusal + " Press Esc to drop the edit."));
    EXPECT_TRUE(messages->questions.isEmpty()) << messages->questions.join('|').toStdString();
    EXPECT_FALSE(QFile::exists(backup()));
    // Back and closing the window ask once; No stays with the edit.
    messages->defaultAnswer = false;
    const std::function<void()> ways[] = {[this] { click(form->SpeedButton2); },
                                          [this] { EXPECT_FALSE(form->close()); }};
    for (const auto& leave : ways) {
        messages->messages.clear();
        messages->questions.clear();
        leave();
        EXPECT_TRUE(messages->messages.isEmpty()) << messages->messages.join('|').toStdString();
        EXPECT_EQ(messages->questions, QStringList(refusal + kDropOrStay));
        EXPECT_EQ(form->CurrentFrame(), shown);
        EXPECT_EQ(shown->FDQuery2->state(), DataSet::Edit);
        EXPECT_EQ(shown->StringGrid2->model()->index(0, 5).data().toString(), "2.500000");
        EXPECT_EQ(bytesOf(working()), factoryBytes());
    }
    // Yes drops it and leaves.
    messages->defaultAnswer = true;
    messages->questions.clear();
    click(form->SpeedButton2);
    EXPECT_EQ(messages->questions.size(), 1);
    EXPECT_TRUE(messages->messages.isEmpty()) << messages->messages.join('|').toStdString();
    EXPECT_EQ(form->CurrentFrame(), nullptr);
    EXPECT_EQ(bytesOf(working()), factoryBytes());
}

TEST_F(NuclearPendingEditTest, BackupHoldsATypedValue) {
    for (const bool enter : {true, false}) {
        SCOPED_TRACE(enter ? "Enter pressed" : "editor open");
        QFile::remove(working());
        QFile::remove(backup());
        open();
        typeIntoCell(frame->StringGrid2, 0, 5, "2.5", enter ? Then::Enter : Then::LeaveEditorOpen);
        messages->messages.clear();
        click(frame->Button8);
        EXPECT_EQ(messages->messages, QStringList("Personal BackUp successfully saved: Element_BackUp.db "));
        EXPECT_EQ(fileValue(backup(), kHydrogen1Mass).toDouble(), 2.5);
        EXPECT_EQ(bytesOf(backup()), bytesOf(working()));
        EXPECT_EQ(frame->StringGrid2->model()->index(0, 5).data().toString(), "2.500000");
        EXPECT_EQ(frame->FDQuery2->state(), DataSet::Browse);
    }
}

TEST_F(NuclearPendingEditTest, RestoreAndResetDiscardAPendingEditOnlyWhenAnsweredYes) {
    open();
    click(frame->Button8); // a factory backup
    struct Case {
        const char* what;
        QPushButton* TFrameNuclearPhysics::*button;
    } const cases[] = {
        {"Restore", &TFrameNuclearPhysics::Button10},
        {"Factory Reset", &TFrameNuclearPhysics::Button11},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        typeIntoCell(frame->StringGrid2, 0, 5, "2.5");
        // No: the typed value stays, still to be posted.
        messages->answers = {false};
        click(frame->*c.button);
        EXPECT_EQ(frame->FDQuery2->state(), DataSet::Edit);
        EXPECT_EQ(frame->StringGrid2->model()->index(0, 5).data().toString(), "2.500000");
        // Yes: the user chose to replace the data, the typed value with it.
        click(frame->*c.button);
        EXPECT_EQ(frame->FDQuery2->state(), DataSet::Browse);
        EXPECT_EQ(frame->StringGrid2->model()->index(0, 5).data().toString(), "1.007825");
        EXPECT_EQ(bytesOf(working()), factoryBytes());
    }
}

TEST_F(NuclearPendingEditTest, AnotherTabPostsATypedValueFirst) {
    openInShell();
    // H-2's binding energy, shown by the binding-energy chart.
    const int h2 = 1;
    typeIntoCell(shown->StringGrid2, h2, 7, "5");
    clickTab(shown->TabItem4);
    EXPECT_EQ(shown->TabControl1->currentWidget(), shown->TabItem4);
    EXPECT_EQ(fileValue(working(), "SELECT Bindingsenergie FROM Isotopen WHERE Volgnummer = 2").toDouble(), 5);
    // A message asked for while the button was down shows after the click.
    QApplication::processEvents();
    EXPECT_TRUE(messages->messages.isEmpty()) << messages->messages.join('|').toStdString();

    // A refused text keeps the tab, with its one message.
    clickTab(shown->TabItem1);
    const QByteArray before = bytesOf(working());
    typeIntoCell(shown->StringGrid2, h2, 7, "five", Then::LeaveEditorOpen);
    clickTab(shown->TabItem2);
    // Asked for while the button was down, the message shows after the click.
    EXPECT_TRUE(QTest::qWaitFor([this] { return !messages->messages.isEmpty(); }, 10000));
    EXPECT_EQ(messages->messages, QStringList("'five' is not a valid floating point value. Mend it, or press Esc to "
                                              "drop it."));
    EXPECT_EQ(shown->TabControl1->currentWidget(), shown->TabItem1);
    EXPECT_TRUE(shown->StringGrid2->isVisible());
    EXPECT_EQ(openEditorText(), "five");
    EXPECT_EQ(bytesOf(working()), before);
}

TEST_F(NuclearPendingEditTest, TheAtomicMassCountsAMassJustTyped) {
    open();
    typeIntoCell(frame->StringGrid2, 1, 5, "2.5"); // H-2, abundance 0.0145 %
    messages->defaultAnswer = false;
    click(frame->Button4);
    // (99.9855 × 1.007825032 + 0.0145 × 2.5) / 100 = 1.008041 (python3)
    ASSERT_EQ(messages->questions.size(), 1);
    EXPECT_TRUE(messages->questions.first().startsWith(
        QStringLiteral("De relatieve atoommassa van Hydrogen bedraagt 1.008041 \u03BC")))
        << messages->questions.first().toStdString();
    EXPECT_EQ(fileValue(working(), "SELECT MassaAtoom FROM Isotopen WHERE Volgnummer = 2").toDouble(), 2.5);
}

TEST_F(NuclearPendingEditTest, TheAtomicMassPostsEveryGridFirst) {
    open();
    // A name typed into the element grid waits to be posted.
    typeIntoCell(frame->StringGrid1, 0, 2, "Waterstof");
    ASSERT_EQ(frame->FDQuery1->state(), DataSet::Edit);
    messages->defaultAnswer = false;
    click(frame->Button4);
    EXPECT_EQ(messages->questions.size(), 1);
    EXPECT_EQ(frame->FDQuery1->state(), DataSet::Browse);
    EXPECT_EQ(fileValue(working(), "SELECT Naam FROM ElementenTabel WHERE AantalProtonen = 1").toString(), "Waterstof");
}

TEST_F(NuclearPendingEditTest, ANewRowIsStoredOnlyWithTheValuesTheCalculationsNeed) {
    openInShell();
    const int hydrogenRows = shown->FDQuery2->recordCount();
    click(shown->BindNavigator2->button(DataNavigator::Insert));
    ASSERT_EQ(shown->FDQuery2->state(), DataSet::Insert);
    const int row = shown->FDQuery2->currentRow();
    // Posted as it came, the new row has no neutron number, mass number or
    // mass: refused as an emptied cell would be, and the row waits to be
    // filled in.
    click(shown->BindNavigator2->button(DataNavigator::Post));
    EXPECT_EQ(messages->messages,
              QStringList("\"Neutr.\" is empty: it needs a value of at least 0. Press Esc to drop the edit."));
    EXPECT_EQ(shown->FDQuery2->state(), DataSet::Insert);
    EXPECT_EQ(shown->FDQuery2->value(row, "Mnemonic").toString(), "H");
    EXPECT_EQ(bytesOf(working()), factoryBytes());
    // Filled in one value at a time, each post names the next one missing.
    const QString dropIt = " Press Esc to drop the edit.";
    struct Step {
        int column;
        const char* typed;
        QString refusal; ///< empty: the row is stored
    } const steps[] = {
        {3, "3", "\"Mass No\" is empty: it needs a value of at least 1." + dropIt},
        {4, "4", "\"Mass (\u03BC)\" is empty: it needs a value of at least " + num::shortest(0.000001) + "." + dropIt},
        {5, "4.026432", ""}, // H-4, 4.026431867 u (atomic mass evaluation 2020)
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.typed);
        messages->messages.clear();
        typeIntoCell(shown->StringGrid2, row, s.column, s.typed);
        click(shown->BindNavigator2->button(DataNavigator::Post));
        EXPECT_EQ(messages->messages.join('|'), s.refusal);
        if (!s.refusal.isEmpty()) {
            EXPECT_EQ(bytesOf(working()), factoryBytes());
        }
    }
    EXPECT_EQ(shown->FDQuery2->state(), DataSet::Browse);
    EXPECT_EQ(shown->FDQuery2->recordCount(), hydrogenRows + 1);
    EXPECT_EQ(fileValue(working(), "SELECT Mnemonic || AantalProtonen || ' ' || AantalNeutronen || ' ' || Massagetal "
                                   "|| ' ' || MassaAtoom FROM Isotopen WHERE Volgnummer = 107")
                  .toString(),
              "H1 3 4 4.026432");
    // A new row never typed into goes with the screen, without a word.
    click(shown->BindNavigator2->button(DataNavigator::Insert));
    messages->messages.clear();
    click(form->SpeedButton2);
    EXPECT_TRUE(messages->messages.isEmpty()) << messages->messages.join('|').toStdString();
    EXPECT_EQ(form->CurrentFrame(), nullptr);
}
