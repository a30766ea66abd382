// The nuclear-physics screen over a working copy in a temporary folder:
// provisioning, backup, restore and reset, the element and isotope grids
// driven with real mouse and key events, the decay-mode picker and the
// calculations. Expected physics values are worked out with python3 from
// the formulas (see NuclearPhysicsModelTest.cpp).
#include "common/Chart.h"
#include "common/Controls.h"
#include "common/DataGrid.h"
#include "common/DataSet.h"
#include "nuclear/NuclearPhysicsFixture.h"
#include "nuclear/uQMNuclearPhysics.h"
#include "nuclear/uQMNuclearPhysicsDatabase.h"
#include "shell/Unit1.h"
#include "support/ShownFrameTest.h"

#include <QApplication>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

// The folder starts empty, so open() itself must copy the factory resource, byte for byte, and
// then select hydrogen without any message.
TEST_F(NuclearPhysicsTest, FirstStartWritesTheFactoryCopyAndShowsHydrogen) {
    ASSERT_FALSE(QFile::exists(working()));
    open();
    EXPECT_EQ(bytesOf(working()), factoryBytes());
    EXPECT_TRUE(messages->messages.isEmpty()) << messages->messages.join('|').toStdString();
    EXPECT_EQ(frame->FDQuery1->recordCount(), 118);
    EXPECT_EQ(frame->Label2->text(), kHydrogenTitle);
    EXPECT_TRUE(frame->Button4->isEnabled());
    EXPECT_EQ(frame->FDQuery2->recordCount(), 3);
    EXPECT_EQ(frame->FDQuery2->currentRow(), 2); // the heaviest isotope, H-3
    EXPECT_TRUE(frame->StringGrid2->isColumnHidden(0));
    EXPECT_GE(frame->StringGrid2->columnWidth(12), 120); // its preferred width, or more where the grid has room
    EXPECT_EQ(frame->FDQuery2->headerData(9, Qt::Horizontal).toString(), "Abundance (%)  ");
    // The element grid shows the same relative atomic mass that the model test computes from
    // hydrogen's three rows: 1.007971.
    EXPECT_EQ(frame->StringGrid1->model()->index(0, 3).data().toString(), "1.007971");
    // H-3's half-life of 390000000 s is shown in exponent form with two decimals.
    EXPECT_EQ(frame->StringGrid2->model()->index(2, 11).data().toString(), "3.90E+08");
    EXPECT_EQ(frame->Edit6->text(), QStringLiteral("\u03BC = 1.6605E-27  kg  \u21D2 931.49 MeV"));
    EXPECT_EQ(frame->Edit9->text(), QStringLiteral("5.4858E-04   \u03BC"));
    EXPECT_EQ(frame->Button7->text(), QStringLiteral("Calculate the decay constant \u03BB"));
}

// The atomic-mass button follows the abundance gate. Sodium has no isotopes (0.00 %) and neon
// totals 9.25 %, so the button is disabled for both. Hydrogen's 100.00 % enables it.
TEST_F(NuclearPhysicsTest, ElementFollowsMouseKeysAndNavigator) {
    open();
    clickCell(frame->StringGrid1, elementRow(11), 2); // sodium: no isotopes
    EXPECT_EQ(frame->Label2->text(), "Isotopes of Sodium - Na               Total Abundance: 0.00 %");
    EXPECT_EQ(frame->FDQuery2->recordCount(), 0);
    EXPECT_FALSE(frame->Button4->isEnabled());

    frame->StringGrid1->setFocus();
    // Row 11 minus one is element 10, neon. Its isotope grid and title follow the keyboard just as
    // they follow the mouse.
    QTest::keyClick(frame->StringGrid1, Qt::Key_Up); // neon: one row of 9.25
    EXPECT_EQ(frame->Label2->text(), "Isotopes of Neon - Ne               Total Abundance: 9.25 %");
    EXPECT_FALSE(frame->Button4->isEnabled());

    // The element navigator's First button takes the selection back to row 0, hydrogen.
    click(frame->BindNavigator1->button(DataNavigator::First));
    EXPECT_EQ(frame->Label2->text(), kHydrogenTitle);
    EXPECT_TRUE(frame->Button4->isEnabled());
}

// Typing alone leaves the row being edited. Moving to another row posts it, and stored() reads the
// result through the screen's own connection.
TEST_F(NuclearPhysicsTest, EditedNameSurvivesBackAndReopen) {
    open();
    typeIntoCell(frame->StringGrid1, 0, 2, "Waterstof");
    clickCell(frame->StringGrid1, 1, 2); // leaving the row posts it
    EXPECT_EQ(stored("SELECT Naam FROM ElementenTabel WHERE AantalProtonen = 1").toString(), "Waterstof");
    // The second open() finds the working file already there and keeps it, so the edit survives.
    open();
    EXPECT_EQ(frame->StringGrid1->model()->index(0, 2).data().toString(), "Waterstof");
    EXPECT_NE(bytesOf(working()), factoryBytes()); // the edited copy was not replaced
}

// Three refused texts: letters in an integer column, a decimal comma in a floating-point column,
// and a half-life longer than its 15 characters. Each is reported, and none leaves the dataset
// editing or changes the stored row 21.
TEST_F(NuclearPhysicsTest, RefusedCellTextsChangeNothing) {
    open();
    clickCell(frame->StringGrid1, elementRow(26), 1);
    const int fe56 = isotopeRow(56);
    ASSERT_GE(fe56, 0);
    typeIntoCell(frame->StringGrid2, fe56, 4, "abc");
    typeIntoCell(frame->StringGrid2, fe56, 5, "1,5");
    typeIntoCell(frame->StringGrid2, fe56, 10, "far too long a text");
    EXPECT_EQ(messages->messages.join('|'),
              "'abc' is not a valid integer value|'1,5' is not a valid floating point value|The text 'far too long "
              "a text' is too long for \"Half-life\" (at most 15 characters).");
    EXPECT_EQ(frame->FDQuery2->state(), DataSet::Browse);
    EXPECT_EQ(stored("SELECT Massagetal || ' ' || Halfwaardetijd FROM Isotopen WHERE Volgnummer = 21").toString(),
              "56 Stable");
    // Symbol and proton number are not editable in the isotope grid.
    EXPECT_FALSE(frame->FDQuery2->flags(frame->FDQuery2->index(fe56, 1)) & Qt::ItemIsEditable);
    EXPECT_FALSE(frame->FDQuery2->flags(frame->FDQuery2->index(fe56, 2)) & Qt::ItemIsEditable);
}

// Sequence: backup, an edit, reset, then an isotope insert. Reset overwrites the working file with
// the factory bytes but leaves the backup alone.
TEST_F(NuclearPhysicsTest, ResetThenInsertGivesRow107AndLeavesTheBackup) {
    open();
    click(frame->Button8);
    EXPECT_EQ(messages->messages.join("|"), "Personal BackUp successfully saved: Element_BackUp.db ");
    const QByteArray backupBytes = bytesOf(backup());
    EXPECT_EQ(backupBytes, factoryBytes());
    typeIntoCell(frame->StringGrid1, 0, 2, "Waterstof");
    click(frame->BindNavigator1->button(DataNavigator::Post));
    messages->messages.clear();

    click(frame->Button11);
    EXPECT_EQ(messages->messages.join("|"), "Database has been reset to factory settings.");
    EXPECT_EQ(bytesOf(working()), factoryBytes());
    EXPECT_EQ(frame->Label2->text(), kHydrogenTitle);

    clickCell(frame->StringGrid1, elementRow(26), 2);
    // Insert fills in the selected element's symbol and proton number. The new row goes at the
    // end, so its index equals the old row count.
    click(frame->BindNavigator2->button(DataNavigator::Insert));
    EXPECT_EQ(frame->FDQuery2->state(), DataSet::Insert);
    const int row = frame->FDQuery2->currentRow();
    EXPECT_EQ(frame->FDQuery2->value(row, "Mnemonic").toString(), "Fe");
    EXPECT_EQ(frame->FDQuery2->value(row, "AantalProtonen").toInt(), 26);
    // Cancel drops the empty row, which brings the count back to that index.
    click(frame->BindNavigator2->button(DataNavigator::Cancel)); // the empty row goes again
    EXPECT_EQ(frame->FDQuery2->state(), DataSet::Browse);
    EXPECT_EQ(frame->FDQuery2->recordCount(), row);
    click(frame->BindNavigator2->button(DataNavigator::Insert));
    typeIntoCell(frame->StringGrid2, row, 3, "26");
    typeIntoCell(frame->StringGrid2, row, 4, "52");
    typeIntoCell(frame->StringGrid2, row, 5, "51.948113");
    click(frame->BindNavigator2->button(DataNavigator::Post));
    EXPECT_EQ(frame->FDQuery2->state(), DataSet::Browse);
    // After posting, the new isotope is the highest-numbered one, 107, and the grid's current row
    // holds that same number.
    EXPECT_EQ(stored("SELECT max(Volgnummer) FROM Isotopen").toInt(), 107);
    EXPECT_EQ(stored("SELECT Mnemonic || AantalProtonen || '-' || Massagetal FROM Isotopen WHERE Volgnummer = 107")
                  .toString(),
              "Fe26-52");
    EXPECT_EQ(frame->FDQuery2->value(frame->FDQuery2->currentRow(), "Volgnummer").toInt(), 107);
    EXPECT_EQ(bytesOf(backup()), backupBytes);
}

// Restore with no backup file asks its one question, then only reports. The database stays open
// and iron stays selected.
TEST_F(NuclearPhysicsTest, RestoreWithoutBackupOnlySaysSo) {
    open();
    clickCell(frame->StringGrid1, elementRow(26), 2);
    click(frame->Button10);
    EXPECT_EQ(messages->questions.size(), 1);
    EXPECT_EQ(messages->messages.join("|"), QStringLiteral("You haven\u00B4t made a personal backup yet!"));
    EXPECT_TRUE(elementdb::isOpen());
    EXPECT_EQ(frame->FDQuery1->currentRow(), elementRow(26));
    EXPECT_FALSE(QFile::exists(backup()));
}

// Each backup asks once, so there are two questions. The second backup overwrites the first, and
// fileValue reads the backup file through a separate connection to prove it. Reset brings back
// "Hydrogen"; restore brings back the edited name.
TEST_F(NuclearPhysicsTest, SecondBackupReplacesTheFirstAndRestoreBringsItBack) {
    open();
    click(frame->Button8);
    typeIntoCell(frame->StringGrid1, 0, 2, "Waterstof");
    click(frame->BindNavigator1->button(DataNavigator::Post));
    click(frame->Button8);
    EXPECT_EQ(messages->questions.size(), 2);
    EXPECT_EQ(fileValue(backup(), "SELECT Naam FROM ElementenTabel WHERE AantalProtonen = 1").toString(), "Waterstof");
    click(frame->Button11);
    EXPECT_EQ(frame->StringGrid1->model()->index(0, 2).data().toString(), "Hydrogen");
    messages->messages.clear();
    click(frame->Button10);
    EXPECT_EQ(messages->messages,
              QStringList({"Your personal backup has now overwritten the working database: Element.db"}));
    EXPECT_EQ(frame->StringGrid1->model()->index(0, 2).data().toString(), "Waterstof");
}

// With every answer no, the three buttons each ask exactly one question and then do nothing: no
// message and no backup file.
TEST_F(NuclearPhysicsTest, NoAnswerChangesNothing) {
    open();
    messages->defaultAnswer = false;
    click(frame->Button8);
    click(frame->Button11);
    click(frame->Button10);
    EXPECT_EQ(messages->questions.size(), 3);
    EXPECT_TRUE(messages->messages.isEmpty());
    EXPECT_FALSE(QFile::exists(backup()));
}

// 8192 bytes of 'x' is not an SQLite file. Opening reports exactly one connection error and leaves
// the element set empty.
TEST_F(NuclearPhysicsTest, UnreadableWorkingCopyOpensAndResetRepairsIt) {
    {
        QFile f(working());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(8192, 'x'));
    }
    open();
    ASSERT_EQ(messages->messages.size(), 1);
    EXPECT_TRUE(messages->messages.first().startsWith("Could not establish a connection to the Element database: "));
    EXPECT_EQ(frame->FDQuery1->recordCount(), 0);
    messages->messages.clear();
    // With no rows, the binding-energy button and the isotope insert do nothing and say nothing.
    click(frame->Button2); // nothing to act on
    click(frame->BindNavigator2->button(DataNavigator::Insert));
    EXPECT_TRUE(messages->messages.isEmpty());

    // Reset does not need a readable working file: it writes the factory copy over it and reloads
    // all 118 elements.
    click(frame->Button11);
    EXPECT_EQ(messages->messages.join("|"), "Database has been reset to factory settings.");
    EXPECT_EQ(frame->FDQuery1->recordCount(), 118);
    EXPECT_EQ(bytesOf(working()), factoryBytes());
}

TEST_F(NuclearPhysicsTest, FailedResetLeavesTheDataControlsIdle) {
    open();
    // Pointing the data folder at a folder that does not exist makes the reset's write fail.
    elementdb::setDataFolder(dir.filePath("missing/folder"));
    click(frame->Button11);
    ASSERT_EQ(messages->messages.size(), 1);
    EXPECT_TRUE(messages->messages.first().startsWith("Error during factory reset: "));
    EXPECT_FALSE(elementdb::isOpen());
    EXPECT_EQ(frame->FDQuery1->recordCount(), 0);
    messages->messages.clear();
    // Every calculation button, the isotope insert and a click on the element grid stay silent
    // once the database is closed.
    for (QPushButton* b :
         {frame->Button2, frame->Button3, frame->Button5, frame->Button9, frame->Button1, frame->Button7})
        click(b);
    click(frame->BindNavigator2->button(DataNavigator::Insert));
    clickCell(frame->StringGrid1, 0, 0);
    EXPECT_TRUE(messages->messages.isEmpty()) << messages->messages.join('|').toStdString();
    // The one question is the reset's own confirmation.
    EXPECT_TRUE(messages->questions.size() == 1);
}

// Every question is answered no, so only the texts are checked. Each is joined with pairs of
// carriage returns and compared exactly.
TEST_F(NuclearPhysicsTest, CalculationsOnFactoryRows) {
    open();
    messages->defaultAnswer = false;
    const QString cr = QStringLiteral("\r");
    clickCell(frame->StringGrid2, isotopeRow(2), 4); // H-2
    click(frame->Button2);
    EXPECT_EQ(messages->questions.last(), "The total Binding Energy (BE) for the selected isotope of Hydrogen is "
                                          "2.225 MeV" +
                                              cr + cr + "Store this value in the table?");
    click(frame->Button5);
    EXPECT_EQ(messages->questions.last(), "The calculated mass excess for the selected isotope of Hydrogen is "
                                          "13.136 MeV" +
                                              cr + cr + "Store this value in the table?");
    click(frame->Button3);
    EXPECT_EQ(messages->questions.last(), "The Binding Energy Per Nucleon for the selected isotope of Hydrogen is "
                                          "1.1123 MeV" +
                                              cr + cr + "Store this value in the table ?");
    click(frame->Button4);
    EXPECT_EQ(messages->questions.last(),
              QStringLiteral("De relatieve atoommassa van Hydrogen bedraagt 1.007971 \u03BC") + cr + cr +
                  "Deze waarde opslaan in de elemententabel ?");
    click(frame->Button1);
    EXPECT_EQ(messages->messages.last(), "The calculated average radius and the density of this isotope of Hydrogen "
                                         "are : " +
                                             cr + cr + "Radius (in femtometer) = 1.26" + cr + cr +
                                             QStringLiteral("Density (in kg/m\u00B3) = 3.9925E+17"));
    click(frame->Button9);
    EXPECT_EQ(messages->messages.last(), "The rest mass and rest energy of this isotope of Hydrogen are : " + cr + cr +
                                             QStringLiteral("Rest mass (in MeV/c\u00B2) = 1.8761E+03") + cr + cr +
                                             "Rest energy (in MeV)  = 1.8761E+03" + cr + cr +
                                             "Ratio of binding energy to resting energy : 0.11858 %");
    click(frame->Button7);
    // H-2 is stable, so the decay-constant button reports only that.
    EXPECT_EQ(messages->messages.last(), "This isotope is stable !");
    // No answers: nothing stored.
    EXPECT_DOUBLE_EQ(stored("SELECT Bindingsenergie FROM Isotopen WHERE Volgnummer = 2").toDouble(), 2.224686906983337);

    // H-3: 0.693 / 390000000 s gives 1.7769E-09 per second and 5.6037E-02 per year.
    clickCell(frame->StringGrid2, isotopeRow(3), 4); // H-3
    click(frame->Button7);
    EXPECT_EQ(messages->messages.last(), "The decay constant of this isotope of Hydrogen is : " + cr + cr +
                                             "Decay constant = 1.7769E-09   per second " + cr + cr +
                                             " And this is per year : 5.6037E-02");
    // The three report-only results come with the information icon; the
    // stable isotope's plain line does not.
    EXPECT_EQ(messages->informationTexts.size(), 3);
    EXPECT_FALSE(messages->informationTexts.contains("This isotope is stable !"));
    EXPECT_EQ(messages->informationTexts.last(), messages->messages.last());

    // Answered yes, the binding energy is written to H-2's row, and stored() reads it back within
    // 1e-12 of the hand-worked value.
    messages->defaultAnswer = true;
    clickCell(frame->StringGrid2, isotopeRow(2), 4);
    click(frame->Button2);
    // ((1.67353286206015e-27 + 1.67492749804e-27) − 2.014101778 × 1.6605390666e-27) × 5.6098588e35 / 1e6
    EXPECT_NEAR(stored("SELECT Bindingsenergie FROM Isotopen WHERE Volgnummer = 2").toDouble(), 2.2246869069833375,
                1e-12);

    // Changing the element reloads the isotope grid, so row lookups by mass number happen after
    // that click. Iron-56 gives 492.280 MeV.
    clickCell(frame->StringGrid1, elementRow(26), 2);
    clickCell(frame->StringGrid2, isotopeRow(56), 4);
    messages->defaultAnswer = false;
    click(frame->Button2);
    EXPECT_EQ(messages->questions.last(), "The total Binding Energy (BE) for the selected isotope of Iron is "
                                          "492.280 MeV" +
                                              cr + cr + "Store this value in the table?");
}

TEST_F(NuclearPhysicsTest, DecayModePickerStoresTheEightBitText) {
    open();
    // A click on column 4 leaves the picker hidden. Only the "Main Decay" column opens it, and it
    // then takes the place of GroupBox8.
    clickCell(frame->StringGrid2, 0, 4);
    EXPECT_FALSE(frame->ListBox1->isVisible());
    clickCell(frame->StringGrid2, 0, 12); // H-1, "Main Decay"
    ASSERT_TRUE(frame->ListBox1->isVisible());
    EXPECT_TRUE(frame->Label3->isVisible());
    EXPECT_FALSE(frame->GroupBox8->isVisible());
    // Item 1 is alpha decay. Choosing it stores the eight-bit text "Alpha decay a" in both the
    // file and the grid, and closes the picker.
    QListWidgetItem* alpha = frame->ListBox1->item(1);
    QTest::mouseClick(frame->ListBox1->viewport(), Qt::LeftButton, Qt::NoModifier,
                      frame->ListBox1->visualItemRect(alpha).center());
    EXPECT_FALSE(frame->ListBox1->isVisible());
    EXPECT_EQ(stored("SELECT Vervalmodus FROM Isotopen WHERE Volgnummer = 1").toString(), "Alpha decay a");
    EXPECT_EQ(frame->StringGrid2->model()->index(0, 12).data().toString(), "Alpha decay a");

    // Clicking elsewhere while the picker is open closes it unchanged.
    clickCell(frame->StringGrid2, 0, 12);
    ASSERT_TRUE(frame->ListBox1->isVisible());
    // The window is activated and the picker given focus, so that the click on the element grid
    // takes focus away from it.
    QApplication::setActiveWindow(frame);
    frame->ListBox1->setFocus();
    clickCell(frame->StringGrid1, 1, 2);
    EXPECT_FALSE(frame->ListBox1->isVisible());
    EXPECT_EQ(stored("SELECT Vervalmodus FROM Isotopen WHERE Volgnummer = 1").toString(), "Alpha decay a");

    click(frame->SpeedButton3); // "Data Management" brings the group back
    EXPECT_TRUE(frame->GroupBox8->isVisible());
    // SpeedButton4 hides GroupBox1.
    click(frame->SpeedButton4);
    EXPECT_FALSE(frame->GroupBox1->isVisible());
}

// Beryllium starts with three isotopes. Each Delete removes the current row, so three clicks empty
// the grid.
TEST_F(NuclearPhysicsTest, DeletingEveryIsotopeOfAnElementKeepsTheFileSound) {
    open();
    clickCell(frame->StringGrid1, elementRow(4), 2); // beryllium
    const int rows = frame->FDQuery2->recordCount();
    ASSERT_EQ(rows, 3);
    for (int i = 0; i < rows; ++i)
        click(frame->BindNavigator2->button(DataNavigator::Delete));
    EXPECT_EQ(frame->FDQuery2->recordCount(), 0);
    EXPECT_EQ(frame->Label2->text(), "Isotopes of Beryllium - Be               Total Abundance: 0.00 %");
    // With no isotope left, the binding-energy button names the element and calculates nothing.
    click(frame->Button2);
    EXPECT_EQ(messages->messages.last(), "There is no isotope of Beryllium to calculate with.");
    // Reopening reads the file again: all 118 elements remain, and the isotope table holds 94
    // rows.
    open();
    EXPECT_EQ(frame->FDQuery1->recordCount(), 118);
    EXPECT_EQ(stored("SELECT count(*) FROM Isotopen").toInt(), 94);
}

// Each round opens the screen from the shell's menu slot and checks it loaded. The frame's
// SpeedButton1 and the form's SpeedButton2 then leave no current frame, so the second round starts
// from scratch.
TEST_F(NuclearPhysicsTest, MenuEntryOpensTheScreenTwice) {
    TForm1 form;
    form.show();
    for (int round = 0; round < 2; ++round) {
        invoke(&form, "ListBoxItem32Click");
        auto* opened = qobject_cast<TFrameNuclearPhysics*>(form.CurrentFrame());
        ASSERT_NE(opened, nullptr);
        EXPECT_EQ(opened->FDQuery1->recordCount(), 118);
        EXPECT_EQ(opened->Label2->text(), kHydrogenTitle);
        opened->SpeedButton1->click();
        form.SpeedButton2->click();
        EXPECT_EQ(form.CurrentFrame(), nullptr);
    }
    EXPECT_TRUE(messages->messages.isEmpty());
    // Exactly two link requests are recorded over the two rounds, and the working file is never
    // changed.
    ASSERT_EQ(links.size(), 2);
    EXPECT_TRUE(links[0].endsWith("/wp-content/uploads/2026/05/QMNuclearPhysics.pdf"));
    EXPECT_EQ(bytesOf(working()), factoryBytes());
}

class NuclearPhysicsTabsTest : public NuclearPhysicsTest {
protected:
    // Asserting the current tab stops a test at once if the click on the tab missed.
    void clickTab(QWidget* tab) {
        QTabBar* bar = frame->TabControl1->tabBar();
        QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->tabRect(frame->TabControl1->indexOf(tab)).center());
        ASSERT_EQ(frame->TabControl1->currentWidget(), tab);
    }
    // Looks up a point by its mark text, such as "Fe56-26", and gives -1 when no point has it.
    int pointWithMark(ChartSeries* series, const QString& mark) {
        for (int i = 0; i < series->count(); ++i)
            if (series->markText(i) == mark) return i;
        return -1;
    }
};

TEST_F(NuclearPhysicsTabsTest, NuclideChartFromTheFactoryData) {
    open();
    // The unstable series starts inactive.
    EXPECT_FALSE(frame->Series3->active()); // unstable isotopes hidden at start
    clickTab(frame->TabItem2);
    // On the chart tab, points go by mark. Iron-56 sits at x = 26 protons and y = 56 − 26 = 30
    // neutrons.
    EXPECT_EQ(frame->Series1->count(), 49);
    EXPECT_EQ(frame->Series3->count(), 46);
    EXPECT_EQ(frame->Series2->count(), 2);
    EXPECT_EQ(frame->Series1->markText(0), "H1-1");
    const int iron = pointWithMark(frame->Series1, "Fe56-26");
    ASSERT_GE(iron, 0);
    EXPECT_EQ(frame->Series1->x(iron), 26);
    EXPECT_EQ(frame->Series1->y(iron), 30);
    // The data-management toggles are hidden on the chart tab.
    EXPECT_FALSE(frame->SpeedButton3->isVisible());
    EXPECT_FALSE(frame->SpeedButton4->isVisible());
    // The current tab's text has its own colour, while the others stay black.
    EXPECT_EQ(frame->TabControl1->tabBar()->tabTextColor(frame->TabControl1->indexOf(frame->TabItem2)),
              QColor(0xDC, 0x14, 0x3C));
    EXPECT_EQ(frame->TabControl1->tabBar()->tabTextColor(frame->TabControl1->indexOf(frame->TabItem1)),
              QColor(Qt::black));
    // Clicking the current tab again does not add points: Series2 still has 2.
    clickTab(frame->TabItem2);
    EXPECT_EQ(frame->Series2->count(), 2);

    // Back on the first tab the toggles show again, the panels as they were.
    clickTab(frame->TabItem1);
    click(frame->SpeedButton4);
    clickTab(frame->TabItem2);
    clickTab(frame->TabItem1);
    EXPECT_TRUE(frame->SpeedButton3->isVisible());
    EXPECT_FALSE(frame->GroupBox1->isVisible());
    EXPECT_TRUE(frame->GroupBox8->isVisible());
}

// Posting 500 as iron-56's binding energy moves its point on the binding-energy chart to y = 500.
TEST_F(NuclearPhysicsTabsTest, StoredBindingEnergyMovesThePoint) {
    open();
    clickCell(frame->StringGrid1, elementRow(26), 2);
    typeIntoCell(frame->StringGrid2, isotopeRow(56), 7, "500");
    click(frame->BindNavigator2->button(DataNavigator::Post));
    clickTab(frame->TabItem4);
    const int iron = pointWithMark(frame->PointSeries1, "Fe56-26");
    ASSERT_GE(iron, 0);
    EXPECT_EQ(frame->PointSeries1->y(iron), 500.0);
    EXPECT_EQ(frame->Pointseries4->count(), 46);
    // The per-nucleon chart plots the stored column, not 500 / 56 ≈ 8.93, so iron-56 stays at
    // 8.79.
    clickTab(frame->TabItem5);
    // Per nucleon stays as stored: 8.79 for iron-56.
    EXPECT_DOUBLE_EQ(frame->PointSeries2->y(pointWithMark(frame->PointSeries2, "Fe56-26")), 8.79);
}

TEST_F(NuclearPhysicsTabsTest, BrowserSortsByHeaderClicksAndKeepsTheOrder) {
    open();
    // The rows are read under the wait cursor, which is gone afterwards.
    QList<int> cursors;
    // The handler records the override cursor at each model reset of FDQuery7, or -1 when there is
    // none.
    const QMetaObject::Connection watch =
        QObject::connect(frame->FDQuery7, &QAbstractItemModel::modelAboutToBeReset, frame, [&cursors] {
            cursors << (QApplication::overrideCursor() ? int(QApplication::overrideCursor()->shape()) : -1);
        });
    clickTab(frame->TabItem3);
    QObject::disconnect(watch);
    EXPECT_FALSE(cursors.isEmpty());
    // Every reset happened under the wait cursor, and none is left once the tab is shown.
    EXPECT_EQ(cursors.count(int(Qt::WaitCursor)), cursors.size());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(frame->FDQuery7->recordCount(), 97);
    // Edit1 names the column the browser is sorted by. At first that is the proton number.
    EXPECT_EQ(frame->Edit1->text(), "#Protonen");
    EXPECT_EQ(frame->FDQuery7->flags(frame->FDQuery7->index(0, 7)) & Qt::ItemIsEditable, 0);
    // The click lands at x = 6, on the radio button's indicator at the left.
    QTest::mouseClick(frame->RadioButton2, Qt::LeftButton, Qt::NoModifier,
                      QPoint(6, frame->RadioButton2->height() / 2));
    ASSERT_TRUE(frame->RadioButton2->isChecked());
    QHeaderView* header = frame->StringGrid3->horizontalHeader();
    // A click on header section 7 sorts by binding energy. With RadioButton2 checked the order is
    // descending: the first row holds the table's maximum, and each row is at least the next one.
    QTest::mouseClick(header->viewport(), Qt::LeftButton, Qt::NoModifier,
                      QPoint(header->sectionViewportPosition(7) + header->sectionSize(7) / 2, header->height() / 2));
    EXPECT_EQ(frame->Edit1->text(), "BE (MeV)");
    const double largest = stored("SELECT max(Bindingsenergie) FROM Isotopen").toDouble();
    EXPECT_EQ(frame->FDQuery7->value(0, "Bindingsenergie").toDouble(), largest);
    EXPECT_EQ(frame->FDQuery7->currentRow(), 0);
    for (int r = 1; r < frame->FDQuery7->recordCount(); ++r)
        EXPECT_GE(frame->FDQuery7->value(r - 1, "Bindingsenergie").toDouble(),
                  frame->FDQuery7->value(r, "Bindingsenergie").toDouble());
    // Leaving the tab and coming back keeps the chosen order.
    clickTab(frame->TabItem1);
    clickTab(frame->TabItem3);
    EXPECT_EQ(frame->FDQuery7->value(0, "Bindingsenergie").toDouble(), largest);
}

// The configuration tab lists all 118 elements. Columns 0 to 3 are read-only, and only column 4
// takes the typed text, posted by moving to the next row.
TEST_F(NuclearPhysicsTabsTest, ConfigurationsShowAndOnlyTheConfigurationEdits) {
    open();
    clickTab(frame->TabItem6);
    EXPECT_EQ(frame->FDQuery9->recordCount(), 118);
    EXPECT_EQ(frame->StringGrid4->model()->index(0, 4).data().toString(), "1s-1");
    EXPECT_EQ(frame->FDQuery9->headerData(4, Qt::Horizontal).toString(), "Electron configuration");
    for (int c = 0; c < 4; ++c)
        EXPECT_FALSE(frame->FDQuery9->flags(frame->FDQuery9->index(0, c)) & Qt::ItemIsEditable);
    typeIntoCell(frame->StringGrid4, 0, 4, "1s-2");
    clickCell(frame->StringGrid4, 1, 4);
    EXPECT_EQ(stored("SELECT ElektronConfiguratie FROM ElementenTabel WHERE AantalProtonen = 1").toString(), "1s-2");
}

TEST_F(NuclearPhysicsTabsTest, ParticleTables) {
    open();
    clickTab(frame->TabItem7);
    // An empty cell has no item, so the lambda returns an empty string for it instead of
    // dereferencing null.
    auto cell = [](QTableWidget* grid, int r, int c) {
        return grid->item(r, c) ? grid->item(r, c)->text() : QString();
    };
    EXPECT_EQ(frame->StringGrid6->rowCount(), 6);
    EXPECT_EQ(frame->StringGrid5->rowCount(), 6);
    EXPECT_EQ(frame->StringGrid7->rowCount(), 21);
    EXPECT_EQ(frame->StringGrid6->horizontalHeaderItem(3)->text(), QStringLiteral(" Mass (MeV/c\u00B2)"));
    EXPECT_EQ(frame->StringGrid6->horizontalHeaderItem(6)->text(), QStringLiteral(" L\u2091"));
    EXPECT_EQ(cell(frame->StringGrid6, 2, 3), " 105,7");
    EXPECT_EQ(cell(frame->StringGrid5, 4, 6), "-1");
    // Rows 0 and 16 are heading rows: only column 6 holds text, and row 16's text is "Mesons".
    for (int row : {0, 16})
        for (int c = 0; c < 11; ++c)
            EXPECT_EQ(cell(frame->StringGrid7, row, c).isEmpty(), c != 6) << row << " " << c;
    EXPECT_EQ(cell(frame->StringGrid7, 16, 6), "Mesons");
    EXPECT_EQ(cell(frame->StringGrid7, 18, 0), "Pion 0 ");
    EXPECT_EQ(cell(frame->StringGrid7, 10, 8), "1.64e-10");
    // Measured masses: Ξ⁰ 1314.86 MeV/c², Ξ⁻ 1321.71 MeV/c².
    EXPECT_EQ(cell(frame->StringGrid7, 9, 3), "1314,86");
    EXPECT_EQ(cell(frame->StringGrid7, 10, 3), "1321,71");
}

// Each tab has its own minimum width. If the caption plus 24 pixels fits within it, the tab is
// exactly that wide; otherwise the font may widen it. For example, a 100-pixel caption gives 124 <
// 140, so the first tab must be exactly 140.
TEST_F(NuclearPhysicsTabsTest, TabsHaveTheirOwnWidths) {
    open();
    QTabBar* bar = frame->TabControl1->tabBar();
    const std::pair<QWidget*, int> widths[] = {{frame->TabItem1, 140}, {frame->TabItem3, 106}, {frame->TabItem6, 139},
                                               {frame->TabItem2, 112}, {frame->TabItem4, 152}, {frame->TabItem5, 136},
                                               {frame->TabItem7, 126}};
    for (const auto& [item, width] : widths) {
        const int index = frame->TabControl1->indexOf(item);
        const int caption = bar->fontMetrics().horizontalAdvance(bar->tabText(index));
        // The tab's own width, or a wider one where this font's caption needs it.
        EXPECT_GE(bar->tabRect(index).width(), width) << bar->tabText(index).toStdString();
        if (caption + 24 < width) {
            EXPECT_EQ(bar->tabRect(index).width(), width) << bar->tabText(index).toStdString();
        }
    }
}

TEST_F(NuclearPhysicsTabsTest, ChartsZoomIntoADraggedRectangleAndBackToTheirOpeningRanges) {
    open();
    clickTab(frame->TabItem2);
    Chart* chart = frame->Chart1;
    // The unstable isotopes' series is drawn in its own mark colour.
    EXPECT_EQ(frame->Series3->markColor(), QColor(0xFF, 0x7F, 0x50)) << "the unstable isotopes' marks are coral";
    // Replotting and processing events first makes the axes map values to pixels as they will be
    // drawn.
    chart->replotNow();
    QApplication::processEvents();
    auto at = [&](double x, double y) {
        return QPoint(int(std::lround(chart->bottomAxis().valueToPixel(x))),
                      int(std::lround(chart->leftAxis().valueToPixel(y))));
    };
    auto drag = [&](QPoint from, QPoint to) {
        // The press, a halfway move and the release all go to the child widget under the start
        // point, in its own coordinates.
        QWidget* plot = chart->childAt(from);
        ASSERT_NE(plot, nullptr);
        QTest::mousePress(plot, Qt::LeftButton, Qt::NoModifier, plot->mapFrom(chart, from));
        QTest::mouseMove(plot, plot->mapFrom(chart, (from + to) / 2));
        QTest::mouseRelease(plot, Qt::LeftButton, Qt::NoModifier, plot->mapFrom(chart, to));
        QApplication::processEvents();
    };
    // Dragging from (20, 40) to (40, 20) goes right and down on screen. It zooms both axes to
    // 20..40, within half a unit.
    drag(at(20, 40), at(40, 20)); // iron's neighbourhood
    EXPECT_NEAR(chart->bottomAxis().minimum(), 20, 0.5);
    EXPECT_NEAR(chart->bottomAxis().maximum(), 40, 0.5);
    EXPECT_NEAR(chart->leftAxis().minimum(), 20, 0.5);
    EXPECT_NEAR(chart->leftAxis().maximum(), 40, 0.5);
    // A drag toward smaller x restores the opening ranges: 1..120 across and 1..180 up.
    drag(at(35, 35), at(25, 25));
    EXPECT_EQ(chart->bottomAxis().minimum(), 1);
    EXPECT_EQ(chart->bottomAxis().maximum(), 120);
    EXPECT_EQ(chart->leftAxis().minimum(), 1);
    EXPECT_EQ(chart->leftAxis().maximum(), 180);
}
