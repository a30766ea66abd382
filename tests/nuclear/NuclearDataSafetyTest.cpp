// The element database never loses a user's data: damaged backups and
// working copies replace nothing, read-only files and folders and copies
// replaced by another window are told in the program's words, a write
// stopped before its rename leaves the old file, typed cells keep finite
// numbers in range and no control characters. Everything goes through the
// screen: real clicks on Backup, Restore and Factory Reset, typed cells.
#include "nuclear/NuclearPhysicsFixture.h"

#include <QClipboard>
#include <QDir>
#include <QProcess>
#include <QPushButton>
#include <unistd.h>

namespace {

enum class Damage { Empty, Garbage, Pages5To7 };

// The words the message names the problem with.
const char* damageWords(Damage d) {
    return d == Damage::Pages5To7 ? "the file is damaged (SQLite's integrity check: "
                                  : "it is not a readable database of elements and isotopes (";
}

const char* damageName(Damage d) {
    switch (d) {
    case Damage::Empty:
        return "empty file";
    case Damage::Garbage:
        return "not a database";
    case Damage::Pages5To7:
        return "pages 5 to 7 overwritten";
    }
    return "";
}

// Writes a damaged copy of the factory database to `path`.
void writeDamaged(const QString& path, Damage damage) {
    QByteArray bytes;
    if (damage == Damage::Garbage) bytes = QByteArray(8192, 'x');
    if (damage == Damage::Pages5To7) {
        bytes = factoryBytes();
        constexpr int kPage = 4096; // the factory copy's page size
        for (int i = 4 * kPage; i < 7 * kPage; ++i)
            bytes[i] = char(0xA5 ^ (i & 0xFF));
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
    void TearDown() override {
        elementdb::setBeforeRenameHook(nullptr);
        NuclearPhysicsTest::TearDown();
    }
    // Renames hydrogen in the element grid and posts it with the navigator.
    void renameHydrogen(const QString& name) {
        typeIntoCell(frame->StringGrid1, 0, 2, name);
        click(frame->BindNavigator1->button(DataNavigator::Post));
    }
    QString hydrogenName() const { return frame->StringGrid1->model()->index(0, 2).data().toString(); }
    // Pastes `text` into a cell as a user does: F2, select all, Ctrl+V, Enter.
    static void pasteIntoCell(DataGrid* grid, int row, int column, const QString& text) {
        QApplication::clipboard()->setText(text);
        clickCell(grid, row, column);
        grid->setFocus();
        QTest::keyClick(grid, Qt::Key_F2);
        QWidget* editor = QApplication::focusWidget();
        ASSERT_NE(editor, grid);
        QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(editor, Qt::Key_V, Qt::ControlModifier);
        QTest::keyClick(editor, Qt::Key_Return);
        QCoreApplication::processEvents();
    }
    QStringList leftOverTemporaryFiles() const {
        return QDir(dir.path()).entryList({QStringLiteral("Element*.db.*")}, QDir::Files);
    }
};

TEST_F(NuclearDataSafetyTest, ADamagedBackupReplacesNothing) {
    for (Damage damage : {Damage::Empty, Damage::Garbage, Damage::Pages5To7}) {
        SCOPED_TRACE(damageName(damage));
        QFile::remove(working());
        open();
        renameHydrogen("Waterstof");
        writeDamaged(backup(), damage);
        const QByteArray before = bytesOf(working());
        messages->messages.clear();
        click(frame->Button10);
        ASSERT_EQ(messages->messages.size(), 1) << messages->messages.join('|').toStdString();
        EXPECT_TRUE(messages->messages.first().startsWith("The personal backup Element_BackUp.db is damaged, so it "
                                                          "was not restored and Element.db is unchanged: "))
            << messages->messages.first().toStdString();
        EXPECT_TRUE(messages->messages.first().contains(damageWords(damage)))
            << messages->messages.first().toStdString();
        EXPECT_EQ(bytesOf(working()), before);
        EXPECT_TRUE(elementdb::isOpen());
        EXPECT_EQ(hydrogenName(), "Waterstof");
    }
}

TEST_F(NuclearDataSafetyTest, ADamagedWorkingCopyIsNeverBackedUp) {
    // Damaged before the screen opens: said once, and Backup is off.
    for (Damage damage : {Damage::Garbage, Damage::Pages5To7}) {
        SCOPED_TRACE(damageName(damage));
        writeDamaged(working(), damage);
        messages->messages.clear();
        open();
        ASSERT_EQ(messages->messages.size(), 1) << messages->messages.join('|').toStdString();
        EXPECT_TRUE(
            messages->messages.first().startsWith("Could not establish a connection to the Element database: "));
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
    ASSERT_EQ(messages->messages.size(), 1) << messages->messages.join('|').toStdString();
    EXPECT_TRUE(messages->messages.first().startsWith(
        "The working database Element.db is damaged, so no backup was made and the old backup is kept: "))
        << messages->messages.first().toStdString();
    EXPECT_EQ(bytesOf(backup()), goodBackup);
}

TEST_F(NuclearDataSafetyTest, PartlyOverwrittenWorkingCopyIsReportedOnceAtOpening) {
    writeDamaged(working(), Damage::Pages5To7);
    open();
    ASSERT_EQ(messages->messages.size(), 1);
    EXPECT_TRUE(messages->messages.first().startsWith("Could not establish a connection to the Element database: the "
                                                      "file is damaged (SQLite's integrity check: "))
        << messages->messages.first().toStdString();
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
    const int fe56 = isotopeRow(56);
    ASSERT_GE(fe56, 0);
    struct Case {
        int column;
        const char* typed;
        const char* message; ///< empty: accepted
        const char* sql;     ///< the stored value afterwards, as text
        const char* stored;
    } const cases[] = {
        {5, "NAN", "'NAN' is not a valid floating point value", "MassaAtoom", "55.93494"},
        {5, "inf", "'inf' is not a valid floating point value", "MassaAtoom", "55.93494"},
        {6, "-INF", "'-INF' is not a valid floating point value", "Massaoverschot", "-60.61"},
        {5, "0", "The value '0' is out of range for field 'MassaAtoom' (greater than 0).", "MassaAtoom", "55.93494"},
        {5, "-55.9", "The value '-55.9' is out of range for field 'MassaAtoom' (greater than 0).", "MassaAtoom",
         "55.93494"},
        {9, "100.5", "The value '100.5' is out of range for field 'Voorkomen' (0 to 100).", "Voorkomen", "91.754"},
        {9, "-1", "The value '-1' is out of range for field 'Voorkomen' (0 to 100).", "Voorkomen", "91.754"},
        {11, "-3e5", "The value '-3e5' is out of range for field 'HalfwaardetijdSeconden' (greater than 0).",
         "ifnull(HalfwaardetijdSeconden, 'NULL')", "NULL"},
        // Values the columns do hold: a negative mass excess, the limits of
        // the abundance.
        {6, "-60.5", "", "Massaoverschot", "-60.5"},
        {9, "100", "", "Voorkomen", "100"},
        {9, "0", "", "Voorkomen", "0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        messages->messages.clear();
        typeIntoCell(frame->StringGrid2, isotopeRow(56), c.column, QString::fromUtf8(c.typed));
        click(frame->BindNavigator2->button(DataNavigator::Post));
        EXPECT_EQ(messages->messages.join('|'), QString::fromUtf8(c.message));
        if (frame->FDQuery2->state() != DataSet::Browse) click(frame->BindNavigator2->button(DataNavigator::Cancel));
        EXPECT_EQ(stored(QStringLiteral("SELECT %1 FROM Isotopen WHERE Volgnummer = 21").arg(c.sql)).toString(),
                  QString::fromUtf8(c.stored));
    }
    // The element grid's atomic mass too.
    messages->messages.clear();
    typeIntoCell(frame->StringGrid1, 0, 3, "NaN");
    EXPECT_EQ(messages->messages.join('|'), "'NaN' is not a valid floating point value");
    EXPECT_EQ(stored("SELECT RelatieveAtoomMassa FROM ElementenTabel WHERE AantalProtonen = 1").toDouble(),
              1.00797094212817);
}

TEST_F(NuclearDataSafetyTest, ControlCharactersAreRefusedAndShownWhole) {
    open();
    const QString nul = QString(QChar(0));
    const QString picture = QString(QChar(0x2400)); // how the message shows a NUL
    pasteIntoCell(frame->StringGrid1, 0, 2, "Water" + nul + "stof");
    EXPECT_EQ(messages->messages.join('|'),
              "The text 'Water" + picture + "stof' holds a control character, which field 'Naam' does not take.");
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

TEST_F(NuclearDataSafetyTest, AReadOnlyWorkingCopyOrFolderIsToldInTheProgramsWords) {
    struct Case {
        const char* what;
        bool folder;
        const char* reason; ///< the end of the message
    } const cases[] = {
        {"read-only file", false, "Element.db is read-only."},
        {"read-only folder", true, "is read-only (SQLite writes a journal file beside the database)."},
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
        EXPECT_TRUE(messages->messages.first().endsWith(QString::fromUtf8(c.reason)))
            << messages->messages.first().toStdString();
        click(frame->BindNavigator1->button(DataNavigator::Cancel));

        // A reset that cannot replace the file leaves the grids on the
        // working copy, which is untouched.
        messages->messages.clear();
        click(frame->Button11);
        ASSERT_EQ(messages->messages.size(), 1) << messages->messages.join('|').toStdString();
        EXPECT_TRUE(messages->messages.first().startsWith("Error during factory reset: "));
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
              "work on the new copy.");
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
        for (const QString& name : leftOverTemporaryFiles())
            QFile::remove(dir.filePath(name));
        // After the "restart" the user's data is there.
        open();
        EXPECT_EQ(hydrogenName(), "Waterstof");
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
