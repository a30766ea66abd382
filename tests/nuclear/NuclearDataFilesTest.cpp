// The files beside the element database: copies a crash left behind are
// cleared when the screen opens (and only those), a working copy the user
// made read-only is never replaced, and a folder where the working copy
// belongs gives one message. Everything goes through the screen, over real
// files in a temporary data folder.
#include "nuclear/NuclearPhysicsFixture.h"

#include <QDir>
#include <QPushButton>
#include <memory>

namespace {

void writeFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

// Mode 444; the file's own bits, without Qt's flags for the current user.
constexpr QFile::Permissions kReadOnly = QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther;
QFile::Permissions modeBits(const QString& path) {
    return QFile::permissions(path) & ~(QFile::ReadUser | QFile::WriteUser | QFile::ExeUser);
}

} // namespace

class NuclearDataFilesTest : public NuclearPhysicsTest {
protected:
    void TearDown() override {
        elementdb::setBeforeRenameHook(nullptr);
        NuclearPhysicsTest::TearDown();
    }
    QString inFolder(const QString& name) const { return dir.filePath(name); }
};

TEST_F(NuclearDataFilesTest, LeftoverCopiesAreRemovedWhenTheScreenOpens) {
    ASSERT_TRUE(elementdb::extractResourceToFile("STARTDATA", working()).isEmpty());
    writeFile(backup(), factoryBytes());
    struct Case {
        const char* name;
        bool removed;
        bool folder = false;
    } const cases[] = {
        // The temporary copies of both files: the name, a dot, six letters or digits.
        {"Element.db.a1B2c3", true},
        {"Element_BackUp.db.ZZ9zz9", true},
        // Anything else stays: other lengths, characters and endings, other
        // files, a folder of that name.
        {"Element.db.abc", false},
        {"Element.db.abcdefg", false},
        {"Element.db.ab-de_", false},
        {"Element.db.abcdef.old", false},
        {"Notes.db.abcdef", false},
        {"MyElement.db.abcdef", false},
        {"Element.db.Folder", false, true},
    };
    for (const Case& c : cases) {
        if (c.folder)
            ASSERT_TRUE(QDir(dir.path()).mkdir(c.name));
        else
            writeFile(inFolder(c.name), "left over");
    }
    open();
    EXPECT_TRUE(messages->messages.isEmpty()) << messages->messages.join('|').toStdString();
    for (const Case& c : cases)
        EXPECT_EQ(QFileInfo::exists(inFolder(c.name)), !c.removed) << c.name;
    EXPECT_EQ(bytesOf(working()), factoryBytes());
    EXPECT_EQ(bytesOf(backup()), factoryBytes());
}

TEST_F(NuclearDataFilesTest, ACopyBeingWrittenIsNoLeftover) {
    open();
    renameHydrogen("Waterstof");
    // Another window opens the screen while this one writes the backup.
    bool keptWhileWritten = false;
    elementdb::setBeforeRenameHook([&keptWhileWritten](const QString& temporary) {
        { const auto other = std::make_unique<TFrameNuclearPhysics>(nullptr); }
        keptWhileWritten = QFile::exists(temporary);
        return true;
    });
    messages->messages.clear();
    click(frame->Button8);
    EXPECT_TRUE(keptWhileWritten);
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
        EXPECT_EQ(messages->messages, QStringList(refusal));
        click(frame->BindNavigator1->button(DataNavigator::Cancel));

        EXPECT_EQ(bytesOf(working()), before);
        EXPECT_EQ(modeBits(working()), kReadOnly);
        EXPECT_TRUE(leftOverTemporaryFiles().isEmpty()) << leftOverTemporaryFiles().join(' ').toStdString();
        delete frame;
        frame = nullptr;
        QFile::setPermissions(working(), kReadOnly | QFile::WriteOwner);
    }
}

TEST_F(NuclearDataFilesTest, AFolderWhereTheWorkingCopyBelongsGivesOneMessage) {
    ASSERT_TRUE(QDir(dir.path()).mkdir("Element.db"));
    writeFile(backup(), factoryBytes());
    struct Case {
        const char* button;
        QPushButton* TFrameNuclearPhysics::*member;
        const char* message; ///< how the one message starts
    } const cases[] = {
        {"Restore", &TFrameNuclearPhysics::Button10, "Cannot replace file "},
        {"Factory Reset", &TFrameNuclearPhysics::Button11, "Error during factory reset: "},
    };
    open();
    ASSERT_EQ(messages->messages.size(), 1) << messages->messages.join('|').toStdString();
    EXPECT_TRUE(messages->messages.first().startsWith("Could not establish a connection to the Element database: "));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        messages->messages.clear();
        click(frame->*c.member);
        ASSERT_EQ(messages->messages.size(), 1) << messages->messages.join('|').toStdString();
        EXPECT_TRUE(messages->messages.first().startsWith(QString::fromUtf8(c.message)))
            << messages->messages.first().toStdString();
        EXPECT_TRUE(QFileInfo(working()).isDir());
        EXPECT_EQ(bytesOf(backup()), factoryBytes());
        EXPECT_TRUE(leftOverTemporaryFiles().isEmpty()) << leftOverTemporaryFiles().join(' ').toStdString();
    }
}
