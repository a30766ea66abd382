// The files beside the element database: the program's own copies a crash
// left behind are cleared when the screen opens, and only those (the user's
// files stay, whatever their names); a working copy or backup the user made
// read-only is never replaced; a folder where the working copy belongs gives
// one message in the program's words. Everything goes through the screen,
// over real files in a temporary data folder.
#include "nuclear/NuclearPhysicsFixture.h"

#include <QDir>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <functional>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Mode 444; the file's own bits, without Qt's flags for the current user.
constexpr QFile::Permissions kReadOnly = QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther;
QFile::Permissions modeBits(const QString& path) {
    return QFile::permissions(path) & ~(QFile::ReadUser | QFile::WriteUser | QFile::ExeUser);
}

// A small disk of its own (tmpfs) mounted on a folder, to be filled up.
// Mounting needs root; where it fails the test is skipped.
class SmallDisk {
public:
    explicit SmallDisk(const QString& folder) : m_folder(folder) {
        QDir().mkpath(folder);
        m_mounted = ::geteuid() == 0 &&
                    QProcess::execute(QStringLiteral("mount"),
                                      {QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"),
                                       QStringLiteral("size=1m"), QStringLiteral("veltrano-test"), folder}) == 0;
    }
    ~SmallDisk() {
        if (m_mounted) QProcess::execute(QStringLiteral("umount"), {QStringLiteral("-l"), m_folder});
    }
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;
    bool mounted() const { return m_mounted; }
    /// Writes a file of its own until no more than `room` bytes are left.
    void fill(qint64 room) const {
        QFile filler(m_folder + QStringLiteral("/filler"));
        ASSERT_TRUE(filler.open(QIODevice::ReadWrite | QIODevice::Unbuffered));
        const QByteArray block(4096, 'f');
        filler.seek(filler.size());
        while (filler.write(block) == block.size()) {
        }
        ASSERT_EQ(filler.error(), QFileDevice::ResourceError) << filler.errorString().toStdString();
        ASSERT_TRUE(filler.resize(std::max<qint64>(0, filler.size() - room)));
    }

private:
    QString m_folder;
    bool m_mounted = false;
};

} // namespace

class NuclearDataFilesTest : public NuclearPhysicsTest {
protected:
    void TearDown() override {
        elementdb::setBeforeRenameHook(nullptr);
        NuclearPhysicsTest::TearDown();
    }
    QString inFolder(const QString& name) const { return dir.filePath(name); }
};

TEST_F(NuclearDataFilesTest, OnlyTheProgramsOwnLeftoverCopiesAreRemovedWhenTheScreenOpens) {
    ASSERT_TRUE(elementdb::extractResourceToFile("STARTDATA", working()).isEmpty());
    writeFile(backup(), factoryBytes());
    writeFile(inFolder("notes.txt"), "the user's own notes");
    enum Kind { File, Folder, Link, Pipe };
    struct Case {
        const char* name;
        bool removed;
        Kind kind = File;
    } const cases[] = {
        // The temporary copies of both files: hidden, the program's mark,
        // six letters or digits.
        {".Element.db.veltrano-a1B2c3.tmp", true},
        {".Element_BackUp.db.veltrano-ZZ9zz9.tmp", true},
        // The user's own copies, whatever their names: also the names the
        // temporary copies had before, which no program can tell from a
        // user's ("backup" is six letters).
        {"Element.db.backup", false},
        {"Element_BackUp.db.backup", false},
        {"Element.db.old123", false},
        {"Element.db.a1B2c3", false},
        {".Element.db.backup", false},
        {"Element.db.veltrano-a1B2c3.tmp", false},
        {".Element.db.veltrano-a1B2c3.tmp.old", false},
        {".Element.db.veltrano-abcdefg.tmp", false},
        {".Notes.db.veltrano-a1B2c3.tmp", false},
        // Of the temporary copies' names but no plain file: a folder, a link
        // (to the user's notes, which stay too), a named pipe (which must
        // not hold the opening up either).
        {".Element.db.veltrano-Folder.tmp", false, Folder},
        {".Element.db.veltrano-LinkTo.tmp", false, Link},
        {".Element.db.veltrano-PipeIn.tmp", false, Pipe},
    };
    for (const Case& c : cases) {
        switch (c.kind) {
        case File:
            writeFile(inFolder(c.name), QByteArray("a copy of the user's: ") + c.name);
            break;
        case Folder:
            ASSERT_TRUE(QDir(dir.path()).mkdir(c.name));
            break;
        case Link:
            ASSERT_TRUE(QFile::link(inFolder("notes.txt"), inFolder(c.name)));
            break;
        case Pipe:
            ASSERT_EQ(::mkfifo(QFile::encodeName(inFolder(c.name)).constData(), 0644), 0);
            break;
        }
    }
    open();
    EXPECT_TRUE(messages->messages.isEmpty()) << messages->messages.join('|').toStdString();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(QFileInfo::exists(inFolder(c.name)) || QFileInfo(inFolder(c.name)).isSymLink(), !c.removed);
        if (c.kind == File && !c.removed) {
            EXPECT_EQ(bytesOf(inFolder(c.name)), QByteArray("a copy of the user's: ") + c.name);
        }
    }
    EXPECT_EQ(bytesOf(inFolder("notes.txt")), "the user's own notes");
    EXPECT_EQ(bytesOf(working()), factoryBytes());
    EXPECT_EQ(bytesOf(backup()), factoryBytes());
}

TEST_F(NuclearDataFilesTest, ACopyBeingWrittenIsNoLeftover) {
    open();
    renameHydrogen("Waterstof");
    // Another window opens the screen while this one writes the backup.
    bool keptWhileWritten = false;
    QString temporaryName;
    elementdb::setBeforeRenameHook([&](const QString& temporary) {
        { const auto other = std::make_unique<TFrameNuclearPhysics>(nullptr); }
        keptWhileWritten = QFile::exists(temporary);
        temporaryName = QFileInfo(temporary).fileName();
        return true;
    });
    messages->messages.clear();
    click(frame->Button8);
    EXPECT_TRUE(keptWhileWritten);
    // Hidden and marked as the program's own: no name a user gives a copy.
    EXPECT_TRUE(
        QRegularExpression(R"(^\.Element_BackUp\.db\.veltrano-[A-Za-z0-9]{6}\.tmp$)").match(temporaryName).hasMatch())
        << temporaryName.toStdString();
    EXPECT_EQ(messages->messages, QStringList("Personal BackUp successfully saved: Element_BackUp.db "));
    EXPECT_EQ(bytesOf(backup()), bytesOf(working()));
    EXPECT_TRUE(leftOverTemporaryFiles().isEmpty()) << leftOverTemporaryFiles().join(' ').toStdString();
    EXPECT_EQ(hydrogenName(), "Waterstof");
}

// Mode 444 in a writable folder. Root may write any file, so the test holds
// for root too only because the program reads the mode bits itself.
TEST_F(NuclearDataFilesTest, ARestoreOrResetNeverReplacesAReadOnlyWorkingCopy) {
    struct Case {
        const char* button;
        QPushButton* TFrameNuclearPhysics::*member;
    } const cases[] = {
        {"Restore", &TFrameNuclearPhysics::Button10},
        {"Factory Reset", &TFrameNuclearPhysics::Button11},
    };
    const QString refusal =
        "The element database cannot be written: " + QDir::toNativeSeparators(working()) + " is read-only.";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        QFile::remove(working());
        QFile::remove(backup());
        open();
        click(frame->Button8); // a factory backup
        renameHydrogen("Waterstof");
        delete frame;
        frame = nullptr;
        ASSERT_TRUE(QFile::setPermissions(working(), kReadOnly));
        const QByteArray before = bytesOf(working());

        messages->messages.clear();
        open();
        EXPECT_EQ(messages->messages, QStringList(refusal + " Changes cannot be saved."));
        messages->messages.clear();
        click(frame->*c.member);
        EXPECT_EQ(messages->messages, QStringList(refusal));
        EXPECT_EQ(hydrogenName(), "Waterstof");
        EXPECT_TRUE(elementdb::isOpen());
        // Nor does an edit reach it.
        messages->messages.clear();
        renameHydrogen("Wasserstoff");
        EXPECT_EQ(messages->messages, QStringList(refusal + " Press Esc to drop the edit."));
        click(frame->BindNavigator1->button(DataNavigator::Cancel));

        EXPECT_EQ(bytesOf(working()), before);
        EXPECT_EQ(modeBits(working()), kReadOnly);
        EXPECT_TRUE(leftOverTemporaryFiles().isEmpty()) << leftOverTemporaryFiles().join(' ').toStdString();
        delete frame;
        frame = nullptr;
        QFile::setPermissions(working(), kReadOnly | QFile::WriteOwner);
    }
}

// Mode 444, as the working copy above. Root may write any file: the backup
// holds for root too only because the program reads the mode bits itself.
TEST_F(NuclearDataFilesTest, BackupNeverReplacesAReadOnlyBackup) {
    open();
    click(frame->Button8); // a factory backup
    ASSERT_TRUE(QFile::setPermissions(backup(), kReadOnly));
    renameHydrogen("Waterstof");
    const QByteArray workingBefore = bytesOf(working());
    messages->messages.clear();
    click(frame->Button8);
    // In the words Restore and Factory Reset refuse a read-only Element.db with.
    EXPECT_EQ(messages->messages, QStringList("The element database cannot be written: " +
                                              QDir::toNativeSeparators(backup()) + " is read-only."));
    EXPECT_EQ(messages->questions.size(), 2); // asked, as Restore asks before it refuses
    EXPECT_EQ(bytesOf(backup()), factoryBytes());
    EXPECT_EQ(modeBits(backup()), kReadOnly);
    EXPECT_EQ(bytesOf(working()), workingBefore);
    EXPECT_TRUE(leftOverTemporaryFiles().isEmpty()) << leftOverTemporaryFiles().join(' ').toStdString();
    EXPECT_TRUE(elementdb::isOpen());
    EXPECT_EQ(hydrogenName(), "Waterstof");

    // A backup that may be written keeps its own mode when it is replaced,
    // also one whose owner may not write it (here its group may): root
    // may, and its copy must not come out with the owner's write bit.
    if (::geteuid() == 0) {
        const QFile::Permissions groupWrites = kReadOnly | QFile::WriteGroup;
        ASSERT_TRUE(QFile::setPermissions(backup(), groupWrites));
        messages->messages.clear();
        click(frame->Button8);
        EXPECT_EQ(messages->messages, QStringList("Personal BackUp successfully saved: Element_BackUp.db "));
        EXPECT_EQ(bytesOf(backup()), workingBefore);
        EXPECT_EQ(modeBits(backup()), groupWrites);
    }
    QFile::setPermissions(backup(), kReadOnly | QFile::WriteOwner);
}

TEST_F(NuclearDataFilesTest, AFolderWhereTheWorkingCopyBelongsGivesOneMessage) {
    ASSERT_TRUE(QDir(dir.path()).mkdir("Element.db"));
    writeFile(inFolder("Element.db/mine.txt"), "the user's");
    writeFile(backup(), factoryBytes());
    const QString isAFolder = QString::fromLocal8Bit(std::strerror(EISDIR));
    const QString notReplaced = QDir::toNativeSeparators(working()) + " cannot be replaced (" + isAFolder + ")";
    struct Case {
        const char* button;
        QPushButton* TFrameNuclearPhysics::*member;
        QString message;
    } const cases[] = {
        // The folder may hold the user's files: nothing replaces it.
        {"Restore", &TFrameNuclearPhysics::Button10,
         "The personal backup was not restored and Element.db is unchanged: " + notReplaced + "."},
        {"Factory Reset", &TFrameNuclearPhysics::Button11,
         "Error during factory reset: " + notReplaced + ". Element.db is unchanged."},
    };
    open();
    // The program's words, and what to do about it.
    EXPECT_EQ(messages->messages,
              QStringList("Could not establish a connection to the Element database: Element.db is a folder, not a "
                          "database file. Move or rename it: the screen then writes a new working copy when it "
                          "opens, over which you can restore your personal backup."));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        messages->messages.clear();
        click(frame->*c.member);
        EXPECT_EQ(messages->messages, QStringList(c.message));
        EXPECT_TRUE(QFileInfo(working()).isDir());
        EXPECT_EQ(bytesOf(inFolder("Element.db/mine.txt")), "the user's");
        EXPECT_EQ(bytesOf(backup()), factoryBytes());
        EXPECT_TRUE(leftOverTemporaryFiles().isEmpty()) << leftOverTemporaryFiles().join(' ').toStdString();
    }
    // Moved away as the message says, the screen opens on a new working copy.
    delete frame;
    frame = nullptr;
    ASSERT_TRUE(QDir(dir.path()).rename("Element.db", "My elements"));
    messages->messages.clear();
    open();
    EXPECT_TRUE(messages->messages.isEmpty()) << messages->messages.join('|').toStdString();
    EXPECT_EQ(bytesOf(working()), factoryBytes());
    EXPECT_EQ(frame->Label2->text(), kHydrogenTitle);
    click(frame->Button10);
    EXPECT_EQ(messages->messages,
              QStringList("Your personal backup has now overwritten the working database: Element.db"));
}

TEST_F(NuclearDataFilesTest, AFullDiskLosesNothingAndSaysWhy) {
    const SmallDisk disk(dir.filePath("disk"));
    if (!disk.mounted()) GTEST_SKIP() << "no small disk can be mounted here (needs root)";
    elementdb::setDataFolder(dir.filePath("disk"));
    open();
    click(frame->Button8); // a factory backup
    renameHydrogen("Waterstof");
    const QByteArray edited = bytesOf(working());
    // Room for part of a copy: the disk takes the first part of the write
    // and refuses the rest.
    disk.fill(24 * 1024);

    const QString full = QString::fromLocal8Bit(std::strerror(ENOSPC)); // "No space left on device"
    const auto notWritten = [&full](const QString& path) {
        return QDir::toNativeSeparators(path) + " cannot be written (" + full + ")";
    };
    struct Case {
        const char* what;
        std::function<void()> act;
        QString message;
    } const cases[] = {
        {"Backup", [this] { click(frame->Button8); },
         "No backup was made and the old backup is kept: " + notWritten(backup()) + "."},
        {"Restore", [this] { click(frame->Button10); },
         "The personal backup was not restored and Element.db is unchanged: " + notWritten(working()) + "."},
        {"Factory Reset", [this] { click(frame->Button11); },
         "Error during factory reset: " + notWritten(working()) + ". Element.db is unchanged."},
        {"a posted cell (the disk full to the last byte)",
         [this, &disk] {
             disk.fill(0);
             renameHydrogen("Wasserstoff");
         },
         "The element database cannot be written: its disk is full (" + full + "). Press Esc to drop the edit."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        messages->messages.clear();
        c.act();
        EXPECT_EQ(messages->messages, QStringList(c.message));
        EXPECT_EQ(bytesOf(working()), edited);
        EXPECT_EQ(bytesOf(backup()), factoryBytes());
        EXPECT_TRUE(leftOverTemporaryFiles().isEmpty()) << leftOverTemporaryFiles().join(' ').toStdString();
        EXPECT_TRUE(elementdb::isOpen());
    }
    // The refused name waits in its row, the stored one is shown beside it.
    EXPECT_EQ(frame->FDQuery1->state(), DataSet::Edit);
    // Leaving the screen offers to drop it, once; No stays.
    messages->messages.clear();
    messages->answers = {false};
    EXPECT_FALSE(frame->mayLeave());
    EXPECT_TRUE(messages->messages.isEmpty()) << messages->messages.join('|').toStdString();
    EXPECT_EQ(messages->questions.last(), "The element database cannot be written: its disk is full (" + full +
                                              ").\r\rDrop the edit and go on? (No: stay on the row, to mend it or "
                                              "to drop it with Esc.)");
    EXPECT_EQ(bytesOf(working()), edited);
    click(frame->BindNavigator1->button(DataNavigator::Cancel));
    EXPECT_EQ(hydrogenName(), "Waterstof");

    // A working copy to be written at opening, on a disk without room for it.
    delete frame;
    frame = nullptr;
    ASSERT_TRUE(QFile::remove(working()));
    disk.fill(24 * 1024);
    messages->messages.clear();
    open();
    EXPECT_EQ(messages->messages, QStringList("Error creating the database of elements: " + notWritten(working())));
    EXPECT_FALSE(QFile::exists(working()));
    EXPECT_TRUE(leftOverTemporaryFiles().isEmpty()) << leftOverTemporaryFiles().join(' ').toStdString();
    delete frame; // lets go of the disk's files before it goes
    frame = nullptr;
}
