// The data-management actions of the nuclear-physics screen: the personal
// backup, its restore and the factory reset, each over a checked copy that
// replaces its file in one rename.
#include "common/DataGrid.h"
#include "common/HourglassCursor.h"
#include "common/Messages.h"
#include "nuclear/uQMNuclearPhysics.h"
#include "nuclear/uQMNuclearPhysicsDatabase.h"

#include <QFile>
#include <QFileInfo>

void TFrameNuclearPhysics::Button8Click() {
    // The backup holds what the user typed: a pending cell edit is posted
    // first, and a refused one makes no backup.
    if (!postPendingEdits()) return;
    bool yes = false;
    Messages::askYesNo(
        QStringLiteral("Are you sure that you want to create a backup of the database, as the new "
                       "backup overwrites the old backup, if one already exists?"),
        [&yes](bool answer) { yes = answer; }, Messages::QuestionIcon::Warning);
    if (!yes) return;
    const QString working = elementdb::workingPath();
    if (!QFile::exists(working)) {
        closeDatabase();
        InitializeFrame();
        return;
    }
    // A backup the user made read-only is kept, as a read-only working copy is.
    if (const QString refusal = elementdb::readOnlyRefusal(elementdb::backupPath()); !refusal.isEmpty()) {
        Messages::showMessage(refusal);
        return;
    }
    // A damaged working copy would replace a good backup: both lost.
    copyCheckedDatabase(working, elementdb::backupPath(),
                        QStringLiteral("The working database Element.db is damaged, so no backup was made and the "
                                       "old backup is kept: %1. ") +
                            elementdb::damageAdvice(),
                        QFile::exists(elementdb::backupPath())
                            ? QStringLiteral("No backup was made and the old backup is kept: %1.")
                            : QStringLiteral("No backup was made: %1."),
                        QStringLiteral("Personal BackUp successfully saved: Element_BackUp.db "));
}

bool TFrameNuclearPhysics::finishEditors() {
    for (DataGrid* grid : {StringGrid2, StringGrid1, StringGrid4})
        if (!grid->finishEditor()) return false;
    return true;
}

void TFrameNuclearPhysics::Button10Click() {
    if (!finishEditors()) return;
    bool yes = false;
    Messages::askYesNo(
        QStringLiteral("Are you sure that you want to restore the backup of the database, as this will "
                       "overwrites the current database?"),
        [&yes](bool answer) { yes = answer; }, Messages::QuestionIcon::Warning);
    if (!yes) return;
    const QString backup = elementdb::backupPath();
    const QString notRestored = QStringLiteral("The personal backup was not restored and Element.db is unchanged: %1.");
    // A link that names no file, or a folder, is no backup: said as what it
    // is, not as a damaged file.
    if (const QString problem = elementdb::linkProblem(backup); !problem.isEmpty()) {
        Messages::showMessage(notRestored.arg(problem));
        return;
    }
    if (QFileInfo(backup).isDir()) {
        Messages::showMessage(notRestored.arg(QStringLiteral("Element_BackUp.db is a folder, not a database file")));
        return;
    }
    if (!QFile::exists(backup)) {
        Messages::showMessage(QStringLiteral("You haven\u00B4t made a personal backup yet!"));
        return;
    }
    if (refuseReadOnlyWorkingCopy()) return;
    copyCheckedDatabase(backup, elementdb::workingPath(),
                        QStringLiteral("The personal backup Element_BackUp.db is damaged, so it was not restored and "
                                       "Element.db is unchanged: %1."),
                        notRestored,
                        QStringLiteral("Your personal backup has now overwritten the working database: Element.db"));
}

void TFrameNuclearPhysics::copyCheckedDatabase(const QString& from, const QString& to, const QString& damaged,
                                               const QString& notWritten, const QString& saved) {
    QString damage, error;
    {
        const HourglassCursor wait;
        damage = elementdb::checkFile(from);
        if (damage.isEmpty()) {
            closeDatabase();
            error = elementdb::copyFile(from, to);
        }
    }
    if (!damage.isEmpty()) {
        Messages::showMessage(damaged.arg(damage));
        return;
    }
    if (error.isEmpty()) Messages::showMessage(saved);
    setUpAgainOverAFile();
    if (!error.isEmpty()) Messages::showMessage(notWritten.arg(error));
}

bool TFrameNuclearPhysics::refuseReadOnlyWorkingCopy() {
    const QString refusal = elementdb::readOnlyRefusal(elementdb::workingPath());
    if (!refusal.isEmpty()) Messages::showMessage(refusal);
    return !refusal.isEmpty();
}

void TFrameNuclearPhysics::setUpAgainOverAFile() {
    // A folder in the working copy's place cannot be opened: the message
    // about the failed write is the one to show, not a second one.
    if (QFileInfo(elementdb::workingPath()).isFile()) InitializeFrame();
}

void TFrameNuclearPhysics::Button11Click() {
    if (!finishEditors()) return;
    const QString working = elementdb::workingPath();
    bool yes = false;
    Messages::askYesNo(
        QStringLiteral("Are you sure you want to reset the database to factory settings? All your "
                       "personal changes will be lost."),
        [&yes](bool answer) { yes = answer; }, Messages::QuestionIcon::Warning);
    if (!yes || refuseReadOnlyWorkingCopy()) return;
    QString error;
    {
        const HourglassCursor wait;
        closeDatabase();
        // The factory copy replaces the working copy in one rename: a failed
        // write leaves the old file as it was.
        error = elementdb::extractResourceToFile(QStringLiteral("STARTDATA"), working);
        if (!error.isEmpty() && QFileInfo::exists(working))
            error += QStringLiteral(". Element.db is unchanged.");
        else if (error.isEmpty())
            error = elementdb::open(working);
        if (!error.isEmpty()) closeDatabase();
    }
    if (!error.isEmpty()) {
        Messages::showMessage(QStringLiteral("Error during factory reset: ") + error);
        // The working copy the reset could not replace is still the user's.
        setUpAgainOverAFile();
        return;
    }
    InitializeFrame();
    Messages::showMessage(QStringLiteral("Database has been reset to factory settings."));
}
