// Element.db and Element_BackUp.db as symbolic links to files kept
// elsewhere: Backup, Restore and Factory Reset write the file a link names
// (their temporary copy beside it, renamed there) and the link stays; a link
// that names no file gets a message and nothing is written. Also the small
// things of the same files: a first backup takes the mode of the working
// copy, a backup that is a folder is called one, and a copy another window
// has just made is no leftover. Through the screen, over real files.
#include "nuclear/NuclearPhysicsFixture.h"

#include <QPushButton>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace {
// The temporary copies beside a file of another name, in another folder.
QStringList temporaryCopiesIn(const QString& folder) {
    return QDir(folder).entryList({QStringLiteral(".*.veltrano-*")}, QDir::Files | QDir::Hidden);
}
QFile::Permissions modeBits(const QString& path) {
    return QFile::permissions(path) & ~(QFile::ReadUser | QFile::WriteUser | QFile::ExeUser);
}
} // namespace

class NuclearLinkedFilesTest : public NuclearPhysicsTest {
protected:
    QString kept(const QString& name) const { return elsewhere.filePath(name); }
    QTemporaryDir elsewhere; ///< where the user keeps the linked files
};

TEST_F(NuclearLinkedFilesTest, BackupRestoreAndResetWriteTheFileALinkNames) {
    ASSERT_TRUE(elsewhere.isValid());
    ASSERT_TRUE(elementdb::extractResourceToFile("STARTDATA", kept("my elements.db")).isEmpty());
    writeFile(kept("my backup.db"), "an old backup of the user's");
    ASSERT_TRUE(QFile::link(kept("my elements.db"), working()));
    ASSERT_TRUE(QFile::link(kept("my backup.db"), backup()));
    // What a crash left beside the linked file goes when the screen opens;
    // the user's own file of a like name stays.
    writeFile(kept(".my elements.db.veltrano-a1B2c3.tmp"), "left by a crash");
    writeFile(kept(".my notes.db.veltrano-a1B2c3.tmp"), "the user's");
    open();
    EXPECT_EQ(temporaryCopiesIn(elsewhere.path()), QStringList(".my notes.db.veltrano-a1B2c3.tmp"));
    QFile::remove(kept(".my notes.db.veltrano-a1B2c3.tmp"));
    renameHydrogen("Waterstof"); // through the link
    const QByteArray edited = bytesOf(kept("my elements.db"));
    ASSERT_EQ(fileValue(kept("my elements.db"), "SELECT Naam FROM ElementenTabel WHERE AantalProtonen = 1"),
              "Waterstof");
    struct Step {
        const char* button;
        QPushButton* TFrameNuclearPhysics::*member;
        QString message;
        QString file;          ///< the linked file the step writes
        QByteArray bytesAfter; ///< empty: the factory copy
    } const steps[] = {
        {"Backup", &TFrameNuclearPhysics::Button8, "Personal BackUp successfully saved: Element_BackUp.db ",
         kept("my backup.db"), edited},
        {"Factory Reset",
         &TFrameNuclearPhysics::Button11,
         "Database has been reset to factory settings.",
         kept("my elements.db"),
         {}},
        {"Restore", &TFrameNuclearPhysics::Button10,
         "Your personal backup has now overwritten the working database: Element.db", kept("my elements.db"), edited},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.button);
        messages->messages.clear();
        click(frame->*s.member);
        EXPECT_EQ(messages->messages, QStringList(s.message));
        EXPECT_EQ(bytesOf(s.file), s.bytesAfter.isEmpty() ? factoryBytes() : s.bytesAfter);
        for (const QString& link : {working(), backup()})
            EXPECT_TRUE(QFileInfo(link).isSymLink()) << link.toStdString();
        EXPECT_TRUE(temporaryCopiesIn(elsewhere.path()).isEmpty())
            << temporaryCopiesIn(elsewhere.path()).join(' ').toStdString();
        EXPECT_TRUE(leftOverTemporaryFiles().isEmpty()) << leftOverTemporaryFiles().join(' ').toStdString();
    }
    // The screen works on the linked file still: an edit after the restore
    // reaches it.
    EXPECT_EQ(hydrogenName(), "Waterstof");
    renameHydrogen("Wasserstoff");
    EXPECT_EQ(fileValue(kept("my elements.db"), "SELECT Naam FROM ElementenTabel WHERE AantalProtonen = 1"),
              "Wasserstoff");
}

TEST_F(NuclearLinkedFilesTest, ALinkThatNamesNoFileGetsAMessageAndNoWrite) {
    ASSERT_TRUE(elsewhere.isValid());
    const QString gone = kept("moved away.db");
    const auto dangling = [&gone](const QString& link) {
        return QDir::toNativeSeparators(link) + " is a link to " + QDir::toNativeSeparators(gone) +
               ", which does not exist";
    };
    // The backup's link: Backup and Restore say so and write nothing.
    open();
    ASSERT_TRUE(QFile::link(gone, backup()));
    struct Case {
        const char* button;
        QPushButton* TFrameNuclearPhysics::*member;
        QString message;
    } const cases[] = {
        {"Backup", &TFrameNuclearPhysics::Button8, "No backup was made: " + dangling(backup()) + "."},
        {"Restore", &TFrameNuclearPhysics::Button10,
         "The personal backup was not restored and Element.db is unchanged: " + dangling(backup()) + "."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        messages->messages.clear();
        click(frame->*c.member);
        EXPECT_EQ(messages->messages, QStringList(c.message));
        EXPECT_FALSE(QFileInfo::exists(gone));
        EXPECT_TRUE(QFileInfo(backup()).isSymLink());
        EXPECT_EQ(bytesOf(working()), factoryBytes());
        EXPECT_TRUE(leftOverTemporaryFiles().isEmpty()) << leftOverTemporaryFiles().join(' ').toStdString();
    }
    // The working copy's link, when the screen opens and at Factory Reset.
    delete frame;
    frame = nullptr;
    ASSERT_TRUE(QFile::remove(working()));
    ASSERT_TRUE(QFile::link(gone, working()));
    messages->messages.clear();
    open();
    EXPECT_EQ(messages->messages, QStringList("Error creating the database of elements: " + dangling(working())));
    messages->messages.clear();
    click(frame->Button11);
    EXPECT_EQ(messages->messages, QStringList("Error during factory reset: " + dangling(working())));
    EXPECT_FALSE(QFileInfo::exists(gone));
    EXPECT_TRUE(QFileInfo(working()).isSymLink());
    EXPECT_TRUE(temporaryCopiesIn(elsewhere.path()).isEmpty());
}

TEST_F(NuclearLinkedFilesTest, AFirstBackupTakesTheModeOfTheWorkingCopy) {
    ASSERT_TRUE(elementdb::extractResourceToFile("STARTDATA", working()).isEmpty());
    const QFile::Permissions ownerAndGroup = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup; // 640
    ASSERT_TRUE(QFile::setPermissions(working(), ownerAndGroup));
    open();
    click(frame->Button8);
    EXPECT_EQ(bytesOf(backup()), factoryBytes());
    EXPECT_EQ(modeBits(backup()), ownerAndGroup);
}

TEST_F(NuclearLinkedFilesTest, ABackupThatIsAFolderIsCalledOneAtRestore) {
    open();
    ASSERT_TRUE(QDir(dir.path()).mkdir("Element_BackUp.db"));
    messages->messages.clear();
    click(frame->Button10);
    EXPECT_EQ(messages->messages, QStringList("The personal backup was not restored and Element.db is unchanged: "
                                              "Element_BackUp.db is a folder, not a database file."));
    EXPECT_EQ(bytesOf(working()), factoryBytes());
    EXPECT_TRUE(QFileInfo(backup()).isDir());
}

// Another window has just made its temporary copy and not yet locked it: a
// window opening the screen meanwhile leaves it alone. The moment is held
// open here as that window holds it, by its share of the folder's lock.
TEST_F(NuclearLinkedFilesTest, ACopyAnotherWindowHasJustMadeIsNoLeftover) {
    ASSERT_TRUE(elementdb::extractResourceToFile("STARTDATA", working()).isEmpty());
    const QString justMade = dir.filePath(".Element_BackUp.db.veltrano-Ab3dEf.tmp");
    writeFile(justMade, "");
    const int folder = ::open(QFile::encodeName(dir.path()).constData(), O_RDONLY | O_DIRECTORY);
    ASSERT_GE(folder, 0);
    ASSERT_EQ(::flock(folder, LOCK_SH), 0);
    open();
    EXPECT_TRUE(QFile::exists(justMade));
    ::close(folder);
    // Once that window is gone, the copy is a leftover like any other.
    open();
    EXPECT_FALSE(QFile::exists(justMade));
}
