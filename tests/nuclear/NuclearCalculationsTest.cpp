// The calculations of the nuclear-physics screen over rows another program
// left incomplete or out of range: a missing value is named in the grid's
// words and never read as 0, and what the present values allow still runs.
// Expected physics values are worked out with python3 from the formulas
// (see NuclearPhysicsModelTest.cpp).
#include "nuclear/NuclearPhysicsFixture.h"

#include <QPushButton>

TEST_F(NuclearPhysicsTest, ACalculationNeverRunsOnAMissingValue) {
    // A file written by another program may leave values empty: H-2 without
    // its mass number, H-3 without its mass and binding energy, and H-1
    // (abundance 99.9855) without its mass.
    ASSERT_TRUE(elementdb::extractResourceToFile("STARTDATA", working()).isEmpty());
    ASSERT_TRUE(fileExec(working(), "UPDATE Isotopen SET Massagetal = NULL WHERE Volgnummer = 2"));
    ASSERT_TRUE(
        fileExec(working(), "UPDATE Isotopen SET MassaAtoom = NULL, Bindingsenergie = NULL WHERE Volgnummer = 3"));
    ASSERT_TRUE(fileExec(working(), "UPDATE Isotopen SET MassaAtoom = NULL WHERE Volgnummer = 1"));
    open();
    const QByteArray before = bytesOf(working());
    const QString h2 = "This isotope of Hydrogen has no mass number to calculate with: fill in its \"Mass No\".";
    const QString h3 =
        QStringLiteral("This isotope of Hydrogen has no mass to calculate with: fill in its \"Mass (\u03BC)\".");
    struct Case {
        int number; ///< the isotope's row number (Volgnummer)
        QPushButton* TFrameNuclearPhysics::*button;
        QString message;
    } const cases[] = {
        {2, &TFrameNuclearPhysics::Button5, h2}, // mass excess (M − A)
        {2, &TFrameNuclearPhysics::Button3, h2}, // BE / A
        {2, &TFrameNuclearPhysics::Button1, h2}, // radius and density
        {3, &TFrameNuclearPhysics::Button2, h3}, // binding energy
        {3, &TFrameNuclearPhysics::Button5, h3},
        {3, &TFrameNuclearPhysics::Button3,
         "This isotope of Hydrogen has no binding energy to calculate with: fill in its \"BE (MeV)\"."},
        {3, &TFrameNuclearPhysics::Button9, h3}, // rest mass: the mass alone is needed
        {3, &TFrameNuclearPhysics::Button4,
         QStringLiteral("An isotope of Hydrogen with an abundance above 0 has no mass to calculate with: fill in its "
                        "\"Mass (\u03BC)\".")},
    };
    // An empty mass number sorts first: rows are found by their row number.
    const auto gridRow = [this](int number) {
        for (int r = 0; r < frame->FDQuery2->recordCount(); ++r)
            if (frame->FDQuery2->value(r, "Volgnummer").toInt() == number) return r;
        return -1;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message.toStdString());
        clickCell(frame->StringGrid2, gridRow(c.number), 6);
        messages->messages.clear();
        click(frame->*c.button);
        EXPECT_EQ(messages->messages, QStringList(c.message));
    }
    // Nothing was offered to store, and nothing was stored.
    EXPECT_TRUE(messages->questions.isEmpty()) << messages->questions.join('|').toStdString();
    EXPECT_EQ(bytesOf(working()), before);
    // Without a binding energy, the rest mass and energy show, and the ratio
    // says what it lacks. H-2: 2.014101778 u × 931.494 MeV/u = 1876.12 MeV
    // (python3), as the factory rows above give.
    ASSERT_TRUE(fileExec(working(), "UPDATE Isotopen SET Bindingsenergie = NULL WHERE Volgnummer = 2"));
    click(frame->BindNavigator2->button(DataNavigator::Refresh));
    clickCell(frame->StringGrid2, gridRow(2), 6);
    messages->messages.clear();
    click(frame->Button9);
    const QString cr = QStringLiteral("\r");
    EXPECT_EQ(messages->messages,
              QStringList("The rest mass and rest energy of this isotope of Hydrogen are : " + cr + cr +
                          QStringLiteral("Rest mass (in MeV/c\u00B2) = 1.8761E+03") + cr + cr +
                          "Rest energy (in MeV)  = 1.8761E+03" + cr + cr +
                          "Ratio of binding energy to resting energy : this isotope has no binding energy to "
                          "calculate with: fill in its \"BE (MeV)\"."));
    // What the values allow still runs: H-2's binding energy needs no mass number.
    clickCell(frame->StringGrid2, gridRow(2), 6);
    messages->defaultAnswer = false;
    click(frame->Button2);
    ASSERT_EQ(messages->questions.size(), 1);
    // (1.007825032 + 1.008664916 − 2.014101778) u × 931.494 MeV/u = 2.2246 MeV
    // from the factory masses (python3); the deuteron's 2.224566 MeV.
    EXPECT_TRUE(messages->questions.first().contains(" is 2.225 MeV")) << messages->questions.first().toStdString();
}

TEST_F(NuclearPhysicsTest, AMassNumberOfZeroFromAnotherProgramGivesInfiniteValuesNotStored) {
    ASSERT_TRUE(elementdb::extractResourceToFile("STARTDATA", working()).isEmpty());
    ASSERT_TRUE(fileExec(working(), "UPDATE Isotopen SET Massagetal = 0 WHERE Volgnummer = 3"));
    open();
    clickCell(frame->StringGrid2, isotopeRow(0), 6); // tritium
    click(frame->Button1);
    EXPECT_TRUE(messages->messages.last().endsWith("Radius (in femtometer) = 0.00\r\rDensity (in kg/m\u00B3) = INF"))
        << messages->messages.last().toStdString();
    messages->defaultAnswer = true;
    click(frame->Button3); // stored BE over A = 0: shown, but the tables keep finite numbers only
    EXPECT_EQ(messages->messages.last(), "'INF' is not a valid floating point value");
    EXPECT_EQ(frame->FDQuery2->state(), DataSet::Browse);
    EXPECT_DOUBLE_EQ(stored("SELECT BindingsenergiePerNucleon FROM Isotopen WHERE Volgnummer = 3").toDouble(),
                     2.827407314793001);
}
