// An edit never locks the user in. One that cannot be stored (a read-only
// or replaced file, a new row lacking values) asks once, on every way out,
// whether to drop it and go on or stay; Esc drops a row's edit as the
// navigator's ✖ does; a new row never typed into goes without a word; and a
// typed text that is refused stops the action that asked for it with one
// message, whichever key, button or tab asked. Through the shell and the
// screen, with real keys and clicks, over real files.
#include "nuclear/NuclearPhysicsFixture.h"

#include "common/Numbers.h"

#include <QPushButton>
#include <functional>

namespace {
const QString kDropOrStay =
    QStringLiteral("\r\rDrop the edit and go on? (No: stay on the row, to mend it or to drop it with Esc.)");
constexpr QFile::Permissions kReadOnly = QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther;
constexpr int kH1 = 0;       // H-1's row in the isotope grid
constexpr int kNeutrons = 3; // "Neutr."
constexpr int kMass = 5;     // "Mass (μ)"
} // namespace

class NuclearLeavingTest : public NuclearShellTest {
protected:
    void TearDown() override {
        QFile::setPermissions(working(), kReadOnly | QFile::WriteOwner);
        NuclearShellTest::TearDown();
    }
    void pressCtrlTab() {
        QWidget* focus = QApplication::focusWidget();
        ASSERT_NE(focus, nullptr);
        QTest::keyClick(focus, Qt::Key_Tab, Qt::ControlModifier);
    }
};

TEST_F(NuclearLeavingTest, AnEditThatCannotBeStoredAsksOnceOnEveryWayOut) {
    enum Cause { ReadOnlyFile, ReadOnlyFileName, ReplacedFile, NewRowLackingValues };
    struct Way {
        const char* what;
        std::function<void()> go;
        std::function<bool()> gone; ///< the way out was taken
    };
    const Way ways[] = {
        {"Back", [this] { click(form->SpeedButton2); }, [this] { return form->CurrentFrame() == nullptr; }},
        {"the window's close button", [this] { form->close(); }, [this] { return !form->isVisible(); }},
        {"another menu entry", [this] { invoke(form.get(), "ListBoxItem24Click"); },
         [this] { return form->CurrentFrame() != shown; }},
        {"a click on another tab", [this] { clickTab(shown->TabItem3); },
         [this] { return shown->TabControl1->currentWidget() == shown->TabItem3; }},
        {"Ctrl+Tab", [this] { pressCtrlTab(); },
         [this] { return shown->TabControl1->currentWidget() != shown->TabItem1; }},
    };
    const QString cannotWrite = "The element database cannot be written: ";
    const struct {
        const char* what;
        Cause cause;
        QString question;
    } causes[] = {
        // Mode 444: the program opens it read-only, also for root.
        {"read-only Element.db", ReadOnlyFile, cannotWrite + QDir::toNativeSeparators(working()) + " is read-only."},
        {"read-only Element.db, an element's name", ReadOnlyFileName,
         cannotWrite + QDir::toNativeSeparators(working()) + " is read-only."},
        {"Element.db replaced by another window", ReplacedFile,
         cannotWrite + "Element.db was replaced since this screen opened it (a restore or factory reset in another "
                       "window of the program). Go back and open the screen again to work on the new copy."},
        {"a new row without its mass number", NewRowLackingValues,
         "\"Mass No\" is empty: it needs a value of at least 1."},
    };
    for (const auto& c : causes) {
        for (const Way& way : ways) {
            SCOPED_TRACE(std::string(c.what) + ", " + way.what);
            form.reset();
            QFile::remove(working());
            ASSERT_TRUE(elementdb::extractResourceToFile("STARTDATA", working()).isEmpty());
            if (c.cause == ReadOnlyFile || c.cause == ReadOnlyFileName) {
                ASSERT_TRUE(QFile::setPermissions(working(), kReadOnly));
            }
            openInShell();
            DataSet* edited = shown->FDQuery2;
            if (c.cause == NewRowLackingValues) {
                click(shown->BindNavigator2->button(DataNavigator::Insert));
                typeIntoCell(shown->StringGrid2, shown->FDQuery2->currentRow(), kNeutrons, "3");
            } else if (c.cause == ReadOnlyFileName) {
                edited = shown->FDQuery1;
                typeIntoCell(shown->StringGrid1, 0, 2, "Waterstof");
            } else {
                typeIntoCell(shown->StringGrid2, kH1, kMass, "3.5");
            }
            if (c.cause == ReplacedFile) {
                ASSERT_TRUE(elementdb::extractResourceToFile("STARTDATA", working()).isEmpty());
            }
            const DataSet::State editing = edited->state();
            ASSERT_NE(editing, DataSet::Browse);
            const QByteArray before = bytesOf(working());
            messages->messages.clear();

            // No: the user stays, with the edit.
            messages->answers = {false};
            way.go();
            EXPECT_EQ(messages->questions, QStringList(c.question + kDropOrStay));
            EXPECT_TRUE(messages->messages.isEmpty()) << messages->messages.join('|').toStdString();
            EXPECT_FALSE(way.gone());
            EXPECT_EQ(edited->state(), editing);
            EXPECT_EQ(bytesOf(working()), before);

            // Yes: the edit goes, and so does the user, asked once more.
            messages->questions.clear();
            messages->answers = {true};
            way.go();
            EXPECT_EQ(messages->questions, QStringList(c.question + kDropOrStay));
            EXPECT_TRUE(messages->messages.isEmpty()) << messages->messages.join('|').toStdString();
            EXPECT_TRUE(way.gone());
            EXPECT_EQ(bytesOf(working()), before);
            messages->questions.clear();
        }
    }
}

TEST_F(NuclearLeavingTest, EscDropsARowsEditAsCancelDoes) {
    ASSERT_TRUE(elementdb::extractResourceToFile("STARTDATA", working()).isEmpty());
    ASSERT_TRUE(QFile::setPermissions(working(), kReadOnly));
    openInShell();
    messages->messages.clear();
    DataGrid* grid = shown->StringGrid2;
    // A post the file refuses keeps the row, and says how to drop it.
    typeIntoCell(grid, kH1, kMass, "3.5");
    click(shown->BindNavigator2->button(DataNavigator::Post));
    EXPECT_EQ(messages->messages,
              QStringList("The element database cannot be written: " + QDir::toNativeSeparators(working()) +
                          " is read-only. Press Esc to drop the edit."));
    EXPECT_EQ(shown->FDQuery2->state(), DataSet::Edit);
    QTest::keyClick(grid, Qt::Key_Escape);
    EXPECT_EQ(shown->FDQuery2->state(), DataSet::Browse);
    EXPECT_EQ(grid->model()->index(kH1, kMass).data().toString(), "1.007825");

    // In an open cell editor the first Esc drops the cell's text, the second
    // the row's edit.
    typeIntoCell(grid, kH1, kMass, "3.5");
    typeIntoCell(grid, kH1, kNeutrons, "7", Then::LeaveEditorOpen);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_EQ(grid->model()->index(kH1, kNeutrons).data().toString(), "0");
    EXPECT_EQ(grid->model()->index(kH1, kMass).data().toString(), "3.500000");
    EXPECT_EQ(shown->FDQuery2->state(), DataSet::Edit);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_EQ(shown->FDQuery2->state(), DataSet::Browse);
    EXPECT_EQ(grid->model()->index(kH1, kMass).data().toString(), "1.007825");

    // A new row typed into goes with Esc too.
    const int rows = shown->FDQuery2->recordCount();
    click(shown->BindNavigator2->button(DataNavigator::Insert));
    typeIntoCell(grid, rows, kNeutrons, "3");
    QTest::keyClick(grid, Qt::Key_Escape);
    EXPECT_EQ(shown->FDQuery2->state(), DataSet::Browse);
    EXPECT_EQ(shown->FDQuery2->recordCount(), rows);

    // A refused delete leaves no edit to drop, and says nothing of one.
    messages->messages.clear();
    messages->answers = {true};
    click(shown->BindNavigator2->button(DataNavigator::Delete));
    ASSERT_EQ(messages->messages.size(), 1);
    EXPECT_TRUE(messages->messages.first().endsWith(" is read-only.")) << messages->messages.first().toStdString();
    messages->questions.clear();

    // Nothing is left to store: Back leaves at once.
    messages->messages.clear();
    click(form->SpeedButton2);
    EXPECT_TRUE(messages->messages.isEmpty()) << messages->messages.join('|').toStdString();
    EXPECT_TRUE(messages->questions.isEmpty()) << messages->questions.join('|').toStdString();
    EXPECT_EQ(form->CurrentFrame(), nullptr);
    EXPECT_EQ(bytesOf(working()), factoryBytes());
}

TEST_F(NuclearLeavingTest, ANewRowNeverTypedIntoGoesWithoutAWord) {
    openInShell();
    const int rows = shown->FDQuery2->recordCount();
    struct Way {
        const char* what;
        std::function<void()> go;
        int rowsAfter;
    } const ways[] = {
        {"a click on another isotope", [this] { clickCell(shown->StringGrid2, kH1, 1); }, rows},
        {"\"+\" again", [this] { click(shown->BindNavigator2->button(DataNavigator::Insert)); }, rows + 1},
        {"another element", [this] { clickCell(shown->StringGrid1, 1, 2); }, 0},
        {"another tab", [this] { clickTab(shown->TabItem2); }, rows},
        {"Backup", [this] { click(shown->Button8); }, rows},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.what);
        clickTab(shown->TabItem1);
        clickCell(shown->StringGrid1, 0, 2); // hydrogen
        click(shown->BindNavigator2->button(DataNavigator::Insert));
        ASSERT_EQ(shown->FDQuery2->state(), DataSet::Insert);
        messages->messages.clear();
        messages->questions.clear();
        way.go();
        QStringList said = messages->messages;
        said.removeAll("Personal BackUp successfully saved: Element_BackUp.db ");
        EXPECT_TRUE(said.isEmpty()) << said.join('|').toStdString();
        if (way.rowsAfter == rows + 1) {
            EXPECT_EQ(shown->FDQuery2->state(), DataSet::Insert);
            EXPECT_EQ(shown->FDQuery2->recordCount(), rows + 1);
            click(shown->BindNavigator2->button(DataNavigator::Cancel));
        } else {
            EXPECT_EQ(shown->FDQuery2->state(), DataSet::Browse);
            if (way.rowsAfter > 0) {
                EXPECT_EQ(shown->FDQuery2->recordCount(), rows);
            }
        }
        EXPECT_EQ(bytesOf(working()), factoryBytes());
    }
    // Back and closing the window too.
    click(shown->BindNavigator2->button(DataNavigator::Insert));
    messages->questions.clear();
    click(form->SpeedButton2);
    EXPECT_TRUE(messages->questions.isEmpty()) << messages->questions.join('|').toStdString();
    EXPECT_EQ(form->CurrentFrame(), nullptr);
    EXPECT_EQ(bytesOf(working()), factoryBytes());
}

TEST_F(NuclearLeavingTest, ARefusedTextStopsTheActionThatAskedForIt) {
    openInShell();
    messages->defaultAnswer = false;
    const QString refusal = "'abc' is not a valid floating point value. Mend it, or press Esc to drop it.";
    struct Action {
        const char* what;
        std::function<void()> act;
    } const actions[] = {
        {"Calculate Atomic Mass", [this] { click(shown->Button4); }},
        {"Calculate Mass Excess", [this] { click(shown->Button5); }},
        {"Calculate the Rest mass/Energy", [this] { click(shown->Button9); }},
        {"Restore Personal Backup (none made)", [this] { click(shown->Button10); }},
        {"Factory Reset", [this] { click(shown->Button11); }},
        {"Ctrl+Tab", [this] { pressCtrlTab(); }},
        {"a click on another tab", [this] { clickTab(shown->TabItem4); }},
    };
    for (const Action& a : actions) {
        SCOPED_TRACE(a.what);
        typeIntoCell(shown->StringGrid2, kH1, kMass, "abc", Then::LeaveEditorOpen);
        messages->messages.clear();
        messages->questions.clear();
        a.act();
        // A message asked for while a mouse button was down shows after the click.
        EXPECT_TRUE(QTest::qWaitFor([this] { return !messages->messages.isEmpty(); }, kPatienceMs));
        QCoreApplication::processEvents();
        EXPECT_EQ(messages->messages, QStringList(refusal));
        EXPECT_TRUE(messages->questions.isEmpty()) << messages->questions.join('|').toStdString();
        EXPECT_EQ(shown->TabControl1->currentWidget(), shown->TabItem1);
        EXPECT_EQ(openEditorText(), "abc");
        EXPECT_EQ(bytesOf(working()), factoryBytes());
        EXPECT_FALSE(QFile::exists(backup()));
        // Dropped with Esc, the action runs.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        EXPECT_EQ(shown->FDQuery2->state(), DataSet::Browse);
    }
}
