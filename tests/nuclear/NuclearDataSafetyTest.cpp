// The element database never loses a user's data: damaged backups and
// working copies replace nothing, read-only files and folders and copies
// replaced by another window are told in the program's words, a write
// stopped before its rename leaves the old file, typed cells keep finite
// numbers in range and no control characters. Everything goes through the
// screen: real clicks on Backup, Restore and Factory Reset, typed cells.
#include "nuclear/NuclearPhysicsFixture.h"

#include "common/Numbers.h"

#include <QProcess>
#include <QPushButton>
#include <unistd.h>

namespace {

// Pages 5 to 7 of the factory copy hold no table rows the screen reads first
// (only the integrity check finds them); the isotope table's first page does.
enum class Damage { Empty, Garbage, Pages5To7, IsotopeTablePage };

// The words the messages name the problem with: the program's own, never
// the engine's report of pages and error codes. A database of elements with
// damaged pages is damaged, not another kind of file.
QString damageWords(Damage d) {
    return d == Damage::Pages5To7 || d == Damage::IsotopeTablePage
               ? QStringLiteral("its contents fail the integrity check")
               : QStringLiteral("it is not a database of elements and isotopes");
}
const QString kWhatToDo =
    QStringLiteral("To replace it, restore your personal backup or reset the database to factory settings.");
QString damagedAtOpening(Damage d) {
    return "Could not establish a connection to the Element database: Element.db is damaged (" + damageWords(d) +
           "). " + kWhatToDo;
}

const char* damageName(Damage d) {
    switch (d) {
    case Damage::Empty:
        return "empty file";
    case Damage::Garbage:
        return "not a database";
    case Damage::Pages5To7:
        return "pages 5 to 7 overwritten";
    case Damage::IsotopeTablePage:
        return "the isotope table's first page overwritten";
    }
    return "";
}

// The page number of the isotope table's first (root) page in the factory copy.
int isotopeTableRootPage() {
    QTemporaryDir scratch;
    const QString path = scratch.filePath("factory.db");
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly)) return 0;
    f.write(factoryBytes());
    f.close();
    return fileValue(path, "SELECT rootpage FROM sqlite_master WHERE name = 'Isotopen'").toInt();
}

// Writes a damaged copy of the factory database to `path`.
void writeDamaged(const QString& path, Damage damage) {
    QByteArray bytes;
    if (damage == Damage::Garbage) bytes = QByteArray(8192, 'x');
    constexpr int kPage = 4096; // the factory copy's page size
    const auto overwrite = [&bytes](int firstPage, int lastPage) {
        for (int i = (firstPage - 1) * kPage; i < lastPage * kPage; ++i)
            bytes[i] = char(0xA5 ^ (i & 0xFF));
    };
    if (damage == Damage::Pages5To7) {
        bytes = factoryBytes();
        overwrite(5, 7);
    }
    if (damage == Damage::IsotopeTablePage) {
        const int root = isotopeTableRootPage();
        ASSERT_GT(root, 1);
        bytes = factoryBytes();
        overwrite(root, root);
    }
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

// Makes a file or folder read-only for the duration of a test. Root ignores
// file modes, so as root the file is made immutable instead (chattr +i);
// where neither works the test is skipped.
class ReadOnly {
public:
    explicit ReadOnly(const QString& path) : m_path(path) {
        if (::geteuid() == 0) {
            m_immutable = QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("+i"), path}) == 0;
            m_done = m_immutable;
        } else {
            m_permissions = QFile::permissions(path);
            m_done = QFile::setPermissions(
                path, m_permissions & ~(QFile::WriteOwner | QFile::WriteUser | QFile::WriteGroup | QFile::WriteOther));
        }
    }
    ~ReadOnly() {
        if (!m_done) return;
        if (m_immutable)
            QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("-i"), m_path});
        else
            QFile::setPermissions(m_path, m_permissions);
    }
    ReadOnly(const ReadOnly&) = delete;
    ReadOnly& operator=(const ReadOnly&) = delete;
    bool done() const { return m_done; }

private:
    QString m_path;
    QFile::Permissions m_permissions;
    bool m_immutable = false;
    bool m_done = false;
};

} // namespace

class NuclearDataSafetyTest : public NuclearPhysicsTest {
protected:
    // Types "Water", then `character` as a keyboard (or input method) sends
    // one that has no key of its own, then "stof", and presses Enter.
    static void typeAround(DataGrid* grid, int row, int column, const QString& character) {
        clickCell(grid, row, column);
        grid->setFocus();
        QTest::keyClick(grid, Qt::Key_F2);
        QWidget* editor = QApplication::focusWidget();
        ASSERT_NE(editor, grid);
        typeKeys(editor, "Water");
        QTest::sendKeyEvent(QTest::Click, editor, Qt::Key_unknown, character, Qt::NoModifier);
        QTest::keyClicks(editor, "stof");
        QTest::keyClick(editor, Qt::Key_Return);
        QCoreApplication::processEvents();
    }
    void TearDown() override {
        elementdb::setBeforeRenameHook(nullptr);
        NuclearPhysicsTest::TearDown();
    }
};

TEST_F(NuclearDataSafetyTest, ADamagedBackupReplacesNothing) {
    for (Damage damage : {Damage::Empty, Damage::Garbage, Damage::Pages5To7, Damage::IsotopeTablePage}) {
        SCOPED_TRACE(damageName(damage));
        QFile::remove(working());
        open();
        renameHydrogen("Waterstof");
        writeDamaged(backup(), damage);
        const QByteArray before = bytesOf(working());
        messages->messages.clear();
        click(frame->Button10);
        EXPECT_EQ(messages->messages, QStringList("The personal backup Element_BackUp.db is damaged, so it was not "
                                                  "restored and Element.db is unchanged: " +
                                                  damageWords(damage) + "."));
        EXPECT_EQ(bytesOf(working()), before);
        EXPECT_TRUE(elementdb::isOpen());
        EXPECT_EQ(hydrogenName(), "Waterstof");
    }
}

TEST_F(NuclearDataSafetyTest, ADamagedWorkingCopyIsNeverBackedUp) {
    // Damaged before the screen opens: said once, and Backup is off.
    for (Damage damage : {Damage::Garbage, Damage::Pages5To7, Damage::IsotopeTablePage}) {
        SCOPED_TRACE(damageName(damage));
        writeDamaged(working(), damage);
        messages->messages.clear();
        open();
        EXPECT_EQ(messages->messages, QStringList(damagedAtOpening(damage)));
        EXPECT_FALSE(frame->Button8->isEnabled());
        click(frame->Button8);
        EXPECT_FALSE(QFile::exists(backup()));
        EXPECT_EQ(messages->messages.size(), 1);
        QFile::remove(working());
    }
    // Damaged while the screen is open: the good backup stays.
    open();
    click(frame->Button8);
    const QByteArray goodBackup = bytesOf(backup());
    ASSERT_EQ(goodBackup, factoryBytes());
    writeDamaged(working(), Damage::Pages5To7);
    messages->messages.clear();
    click(frame->Button8);
    EXPECT_EQ(messages->messages, QStringList("The working database Element.db is damaged, so no backup was made and "
                                              "the old backup is kept: its contents fail the integrity check. " +
                                              kWhatToDo));
    EXPECT_EQ(bytesOf(backup()), goodBackup);
}

TEST_F(NuclearDataSafetyTest, PartlyOverwrittenWorkingCopyIsReportedOnceAtOpening) {
    writeDamaged(working(), Damage::Pages5To7);
    open();
    EXPECT_EQ(messages->messages, QStringList(damagedAtOpening(Damage::Pages5To7)));
    EXPECT_FALSE(elementdb::isOpen());
    // Restore and reset still mend it; the damaged file is not copied.
    click(frame->Button11);
    EXPECT_EQ(messages->messages.last(), "Database has been reset to factory settings.");
    EXPECT_EQ(bytesOf(working()), factoryBytes());
    EXPECT_TRUE(frame->Button8->isEnabled());
}

TEST_F(NuclearDataSafetyTest, NumberCellsKeepFiniteValuesInTheirRange) {
    open();
    clickCell(frame->StringGrid1, 25, 2); // iron
    ASSERT_GE(isotopeRow(56), 0);
    // A mass shows with six decimals: below 0.000001 its cell would read
    // "0.000000", so that is the smallest mass taken.
    const QString massRange = "(at least " + num::shortest(0.000001) + ").";
    const QString massMinimum = num::shortest(0.000001) + ".";
    struct Case {
        int column;
        const char* typed;
        QString message; ///< empty: accepted
        const char* sql; ///< the stored value afterwards, as text
        const char* stored;
    } const cases[] = {
        {5, "NAN", "'NAN' is not a valid floating point value", "MassaAtoom", "55.93494"},
        {5, "inf", "'inf' is not a valid floating point value", "MassaAtoom", "55.93494"},
        {6, "-INF", "'-INF' is not a valid floating point value", "Massaoverschot", "-60.61"},
        {5, "0", "The value '0' is out of range for \"Mass (\u03BC)\" " + massRange, "MassaAtoom", "55.93494"},
        {5, "-55.9", "The value '-55.9' is out of range for \"Mass (\u03BC)\" " + massRange, "MassaAtoom", "55.93494"},
        {5, "1e-320", "The value '1e-320' is out of range for \"Mass (\u03BC)\" " + massRange, "MassaAtoom",
         "55.93494"},
        {5, "0.0000009", "The value '0.0000009' is out of range for \"Mass (\u03BC)\" " + massRange, "MassaAtoom",
         "55.93494"},
        {9, "100.5", "The value '100.5' is out of range for \"Abundance (%)\" (0 to 100).", "Voorkomen", "91.754"},
        {9, "-1", "The value '-1' is out of range for \"Abundance (%)\" (0 to 100).", "Voorkomen", "91.754"},
        {11, "-3e5", "The value '-3e5' is out of range for \"Half-life (s)\" (at least 0).",
         "ifnull(HalfwaardetijdSeconden, 'NULL')", "NULL"},
        // Too small for a double: it would read as 0, a value never typed.
        {9, "1e-400", "'1e-400' is not a valid floating point value", "Voorkomen", "91.754"},
        {6, "-2.5E-400", "'-2.5E-400' is not a valid floating point value", "Massaoverschot", "-60.61"},
        {11, "0.01e-330", "'0.01e-330' is not a valid floating point value", "ifnull(HalfwaardetijdSeconden, 'NULL')",
         "NULL"},
        // Neutrons from 0, mass numbers from 1 (the calculations divide by it).
        {3, "-1", "The value '-1' is out of range for \"Neutr.\" (at least 0).", "AantalNeutronen", "30"},
        {4, "0", "The value '0' is out of range for \"Mass No\" (at least 1).", "Massagetal", "56"},
        {4, "-56", "The value '-56' is out of range for \"Mass No\" (at least 1).", "Massagetal", "56"},
        // Emptied, the values the calculations need are refused as a value
        // outside their range is (blanks are no value either).
        {4, "", "\"Mass No\" is empty: it needs a value of at least 1.", "Massagetal", "56"},
        {5, "", "\"Mass (\u03BC)\" is empty: it needs a value of at least " + massMinimum, "MassaAtoom", "55.93494"},
        {3, "  ", "\"Neutr.\" is empty: it needs a value of at least 0.", "AantalNeutronen", "30"},
        // Values the columns do hold: a negative mass excess, the limits of
        // the abundance and of the half-life, a zero written with a large
        // exponent, the smallest mass, no neutrons; an empty abundance or
        // half-life (not known, stable).
        {6, "-60.5", "", "Massaoverschot", "-60.5"},
        {9, "100", "", "Voorkomen", "100"},
        {9, "0e-999", "", "Voorkomen", "0"},
        {9, "", "", "ifnull(Voorkomen, 'NULL')", "NULL"},
        {11, "0", "", "ifnull(HalfwaardetijdSeconden, 'NULL')", "0"},
        {11, "", "", "ifnull(HalfwaardetijdSeconden, 'NULL')", "NULL"},
        {5, "0.000001", "", "round(MassaAtoom * 1e6)", "1"},
        {3, "0", "", "AantalNeutronen", "0"},
        {4, "1", "", "Massagetal", "1"}, // last: the row is found by its mass number 56
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        messages->messages.clear();
        const QByteArray before = bytesOf(working());
        typeIntoCell(frame->StringGrid2, isotopeRow(56), c.column, QString::fromUtf8(c.typed));
        click(frame->BindNavigator2->button(DataNavigator::Post));
        EXPECT_EQ(messages->messages.join('|'), c.message);
        if (frame->FDQuery2->state() != DataSet::Browse) click(frame->BindNavigator2->button(DataNavigator::Cancel));
        EXPECT_EQ(stored(QStringLiteral("SELECT %1 FROM Isotopen WHERE Volgnummer = 21").arg(c.sql)).toString(),
                  QString::fromUtf8(c.stored));
        if (!c.message.isEmpty()) {
            EXPECT_EQ(bytesOf(working()), before); // a refusal writes nothing
        }
    }
    EXPECT_EQ(frame->StringGrid2->model()->index(isotopeRow(1), 5).data().toString(), "0.000001");
    // The element grid's atomic mass too.
    for (const QString& typed : {QStringLiteral("NaN"), QStringLiteral("1e-320")}) {
        messages->messages.clear();
        const QByteArray before = bytesOf(working());
        typeIntoCell(frame->StringGrid1, 0, 3, typed);
        EXPECT_EQ(messages->messages.join('|'),
                  typed == "NaN" ? "'NaN' is not a valid floating point value"
                                 : "The value '1e-320' is out of range for \"Mass (\u03BC)\" " + massRange);
        EXPECT_EQ(stored("SELECT RelatieveAtoomMassa FROM ElementenTabel WHERE AantalProtonen = 1").toDouble(),
                  1.00797094212817);
        EXPECT_EQ(bytesOf(working()), before);
    }
}

TEST_F(NuclearDataSafetyTest, AHalfLifeOfZeroReadsAsStable) {
    open(); // hydrogen: tritium's half-life is 390000000 s
    const int tritium = isotopeRow(3);
    ASSERT_GE(tritium, 0);
    typeIntoCell(frame->StringGrid2, tritium, 11, "0");
    click(frame->BindNavigator2->button(DataNavigator::Post));
    EXPECT_TRUE(messages->messages.isEmpty()) << messages->messages.join('|').toStdString();
    EXPECT_EQ(fileValue(working(), "SELECT typeof(HalfwaardetijdSeconden) || ' ' || HalfwaardetijdSeconden FROM "
                                   "Isotopen WHERE Volgnummer = 3")
                  .toString(),
              "real 0.0");
    clickCell(frame->StringGrid2, isotopeRow(3), 1);
    click(frame->Button7);
    EXPECT_EQ(messages->messages, QStringList("This isotope is stable !"));
}

TEST_F(NuclearDataSafetyTest, ControlCharactersAreRefusedAndShownWhole) {
    open();
    const QString nul = QString(QChar(0));
    const QString picture = QString(QChar(0x2400)); // how the message shows a NUL
    pasteIntoCell(frame->StringGrid1, 0, 2, "Water" + nul + "stof");
    EXPECT_EQ(messages->messages.join('|'),
              "The text 'Water" + picture + "stof' holds a control character, which \"Name\" does not take.");
    messages->messages.clear();
    clickCell(frame->StringGrid1, 1, 2);
    EXPECT_EQ(stored("SELECT Naam FROM ElementenTabel WHERE AantalProtonen = 1").toString(), "Hydrogen");

    pasteIntoCell(frame->StringGrid2, 0, 5, "1.5" + nul + "7");
    EXPECT_EQ(messages->messages.join('|'), "'1.5" + picture + "7' is not a valid floating point value");
    messages->messages.clear();
    pasteIntoCell(frame->StringGrid2, 0, 4, QStringLiteral("2\u001B"));
    EXPECT_EQ(messages->messages.join('|'), QStringLiteral("'2\u241B' is not a valid integer value"));
    EXPECT_EQ(frame->FDQuery2->state(), DataSet::Browse);
}

TEST_F(NuclearDataSafetyTest, InvisibleCharactersAreRefusedAndShownAsMarks) {
    open();
    const QString shown = QString(QChar(0xFFFD)); // how the message shows them
    struct Case {
        const char* what;
        QString character;
        bool typed; ///< typed on the keyboard, else pasted
    } const cases[] = {
        {"right-to-left override", QStringLiteral("\u202E"), true},
        {"zero-width space", QStringLiteral("\u200B"), true},
        {"soft hyphen", QStringLiteral("\u00AD"), false},
        {"byte-order mark", QStringLiteral("\uFEFF"), false},
        {"left-to-right isolate", QStringLiteral("\u2066"), false},
        {"language tag (outside the basic plane)", QString::fromUcs4(U"\U000E0001"), false},
        // Separators that break the line, and fillers that draw nothing.
        {"line separator", QStringLiteral("\u2028"), true},
        {"paragraph separator", QStringLiteral("\u2029"), false},
        {"Hangul choseong filler", QStringLiteral("\u115F"), false},
        {"Hangul jungseong filler", QStringLiteral("\u1160"), true},
        {"Hangul filler", QStringLiteral("\u3164"), false},
        {"halfwidth Hangul filler", QStringLiteral("\uFFA0"), false},
        {"blank Braille pattern", QStringLiteral("\u2800"), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QByteArray before = bytesOf(working());
        messages->messages.clear();
        if (c.typed)
            typeAround(frame->StringGrid1, 0, 2, c.character);
        else
            pasteIntoCell(frame->StringGrid1, 0, 2, "Water" + c.character + "stof");
        EXPECT_EQ(messages->messages, QStringList("The text 'Water" + shown +
                                                  "stof' holds an invisible format character, which \"Name\" "
                                                  "does not take."));
        EXPECT_EQ(frame->FDQuery1->state(), DataSet::Browse);
        messages->messages.clear();
        pasteIntoCell(frame->StringGrid2, 0, 5, "1.5" + c.character);
        EXPECT_EQ(messages->messages, QStringList("'1.5" + shown + "' is not a valid floating point value"));
        EXPECT_EQ(frame->FDQuery2->state(), DataSet::Browse);
        // Alone in a number cell it is no empty cell either.
        messages->messages.clear();
        pasteIntoCell(frame->StringGrid2, 0, 9, c.character);
        EXPECT_EQ(messages->messages, QStringList("'" + shown + "' is not a valid floating point value"));
        EXPECT_EQ(frame->FDQuery2->state(), DataSet::Browse);
        EXPECT_EQ(bytesOf(working()), before);
    }
    EXPECT_EQ(hydrogenName(), "Hydrogen");
}

TEST_F(NuclearDataSafetyTest, MarksStackedOnOneLetterAreRefused) {
    open();
    const QString strike = QStringLiteral("\u0336"); // combining long stroke overlay
    struct Case {
        const char* what;
        QString typed;
        QString message; ///< empty: stored
    } const cases[] = {
        {"three strokes on one letter", "He" + strike + strike + strike + "lium",
         // The third and later marks show as U+FFFD, drawing over nothing.
         "The text 'He" + strike + strike + QStringLiteral("\uFFFD") +
             "lium' stacks more than two combining marks on one letter, which \"Name\" does not take."},
        // Two marks are as many as a written language puts on one letter:
        // Vietnamese e with a dot below and a circumflex.
        {"two marks", QStringLiteral("Vi\u0065\u0323\u0302t"), {}},
        {"one mark on each letter", "H" + strike + "e" + strike + "l" + strike, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QByteArray before = bytesOf(working());
        messages->messages.clear();
        pasteIntoCell(frame->StringGrid1, 1, 2, c.typed); // helium's name
        click(frame->BindNavigator1->button(DataNavigator::Post));
        EXPECT_EQ(messages->messages.join('|'), c.message);
        if (c.message.isEmpty()) {
            EXPECT_EQ(stored("SELECT Naam FROM ElementenTabel WHERE AantalProtonen = 2").toString(), c.typed);
        } else {
            EXPECT_EQ(bytesOf(working()), before);
            EXPECT_EQ(frame->FDQuery1->state(), DataSet::Browse);
        }
    }
}

TEST_F(NuclearDataSafetyTest, ALongTextIsQuotedByItsFirstFortyCharacters) {
    open();
    const QByteArray before = bytesOf(working());
    pasteIntoCell(frame->StringGrid1, 0, 2, QString(3000, QLatin1Char('x')));
    EXPECT_EQ(messages->messages, QStringList("The text '" + QString(40, QLatin1Char('x')) +
                                              "\u2026' is too long for \"Name\" (at most 30 characters)."));
    EXPECT_EQ(bytesOf(working()), before);
}

TEST_F(NuclearDataSafetyTest, AReadOnlyWorkingCopyOrFolderIsToldInTheProgramsWords) {
    struct Case {
        const char* what;
        bool folder;
        const char* reason; ///< the end of the message
        const char* reset;  ///< how Factory Reset's message starts
    } const cases[] = {
        // A read-only file is not replaced at all; a read-only folder takes
        // no new file.
        {"read-only file", false, "Element.db is read-only.", "The element database cannot be written: "},
        {"read-only folder", true, "is read-only (SQLite writes a journal file beside the database).",
         "Error during factory reset: "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        delete frame;
        frame = nullptr;
        QFile::remove(working());
        ASSERT_TRUE(elementdb::extractResourceToFile("STARTDATA", working()).isEmpty());
        ReadOnly readOnly(c.folder ? dir.path() : working());
        if (!readOnly.done()) GTEST_SKIP() << "neither chattr nor file modes can make a file read-only here";
        messages->messages.clear();
        open();
        ASSERT_EQ(messages->messages.size(), 1) << messages->messages.join('|').toStdString();
        EXPECT_TRUE(messages->messages.first().startsWith("The element database cannot be written: "));
        EXPECT_TRUE(messages->messages.first().endsWith(QString::fromUtf8(c.reason) + " Changes cannot be saved."))
            << messages->messages.first().toStdString();
        EXPECT_EQ(frame->FDQuery1->recordCount(), 118);

        // A post says why it failed, never the engine's text.
        messages->messages.clear();
        renameHydrogen("Waterstof");
        ASSERT_EQ(messages->messages.size(), 1) << messages->messages.join('|').toStdString();
        EXPECT_TRUE(messages->messages.first().startsWith("The element database cannot be written: "));
        // It keeps the user on the row, and says how to drop the edit.
        EXPECT_TRUE(messages->messages.first().endsWith(QString::fromUtf8(c.reason) + " Press Esc to drop the edit."))
            << messages->messages.first().toStdString();
        click(frame->BindNavigator1->button(DataNavigator::Cancel));

        // A reset that cannot replace the file leaves the grids on the
        // working copy, which is untouched.
        messages->messages.clear();
        click(frame->Button11);
        ASSERT_EQ(messages->messages.size(), 1) << messages->messages.join('|').toStdString();
        EXPECT_TRUE(messages->messages.first().startsWith(QString::fromUtf8(c.reset)));
        EXPECT_TRUE(elementdb::isOpen());
        EXPECT_EQ(frame->FDQuery1->recordCount(), 118);
        EXPECT_EQ(frame->Label2->text(), kHydrogenTitle);
        EXPECT_EQ(bytesOf(working()), factoryBytes());
        EXPECT_TRUE(leftOverTemporaryFiles().isEmpty()) << leftOverTemporaryFiles().join(' ').toStdString();
        delete frame;
        frame = nullptr;
    }
}

TEST_F(NuclearDataSafetyTest, ACopyReplacedByAnotherWindowIsToldOnPost) {
    open();
    // Another window of the program resets the database: its copy is
    // renamed over the file this screen has open.
    ASSERT_TRUE(elementdb::extractResourceToFile("STARTDATA", working()).isEmpty());
    renameHydrogen("Waterstof");
    ASSERT_EQ(messages->messages.size(), 1);
    EXPECT_EQ(messages->messages.first(),
              "The element database cannot be written: Element.db was replaced since this screen opened it (a "
              "restore or factory reset in another window of the program). Go back and open the screen again to "
              "work on the new copy. Press Esc to drop the edit.");
    EXPECT_EQ(bytesOf(working()), factoryBytes());
    // Opened again, the screen works on the new copy.
    open();
    messages->messages.clear();
    renameHydrogen("Waterstof");
    EXPECT_TRUE(messages->messages.isEmpty()) << messages->messages.join('|').toStdString();
    EXPECT_EQ(fileValue(working(), "SELECT Naam FROM ElementenTabel WHERE AantalProtonen = 1").toString(), "Waterstof");
}

TEST_F(NuclearDataSafetyTest, AWriteStoppedBeforeItsRenameLeavesTheOldFile) {
    open();
    click(frame->Button8); // a factory backup
    renameHydrogen("Waterstof");
    struct Case {
        const char* button;
        QPushButton* TFrameNuclearPhysics::*member;
        bool workingChanges; ///< which file the action replaces
    } const cases[] = {
        {"Backup", &TFrameNuclearPhysics::Button8, false},
        {"Restore", &TFrameNuclearPhysics::Button10, true},
        {"Factory Reset", &TFrameNuclearPhysics::Button11, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        const QByteArray workingBefore = bytesOf(working());
        const QByteArray backupBefore = bytesOf(backup());
        QByteArray written;
        elementdb::setBeforeRenameHook([&written](const QString& temporary) {
            written = bytesOf(temporary); // complete and flushed by now
            return false;                 // the program dies here
        });
        click(frame->*c.member);
        elementdb::setBeforeRenameHook(nullptr);
        EXPECT_EQ(bytesOf(working()), workingBefore);
        EXPECT_EQ(bytesOf(backup()), backupBefore);
        EXPECT_EQ(written,
                  c.workingChanges ? (QString(c.button) == "Restore" ? backupBefore : factoryBytes()) : workingBefore);
        EXPECT_EQ(leftOverTemporaryFiles().size(), 1);
        // After the "restart" the user's data is there, and the screen has
        // removed the copy the crash left.
        open();
        EXPECT_EQ(hydrogenName(), "Waterstof");
        EXPECT_TRUE(leftOverTemporaryFiles().isEmpty()) << leftOverTemporaryFiles().join(' ').toStdString();
    }
}

TEST_F(NuclearDataSafetyTest, BackupRestoreResetRoundTripIsByteExact) {
    open();
    renameHydrogen("Waterstof");
    const QByteArray edited = bytesOf(working());
    QList<int> cursors;
    elementdb::setBeforeRenameHook([&cursors](const QString&) {
        cursors << (QApplication::overrideCursor() ? int(QApplication::overrideCursor()->shape()) : -1);
        return true;
    });
    click(frame->Button8);
    EXPECT_EQ(bytesOf(backup()), edited);
    renameHydrogen("Wasserstoff");
    click(frame->Button10);
    EXPECT_EQ(bytesOf(working()), edited);
    EXPECT_EQ(hydrogenName(), "Waterstof");
    click(frame->Button11);
    EXPECT_EQ(bytesOf(working()), factoryBytes());
    EXPECT_EQ(bytesOf(backup()), edited);
    EXPECT_EQ(hydrogenName(), "Hydrogen");
    // The wait cursor showed during each file write, and is gone after.
    EXPECT_EQ(cursors, QList<int>({int(Qt::WaitCursor), int(Qt::WaitCursor), int(Qt::WaitCursor)}));
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}
