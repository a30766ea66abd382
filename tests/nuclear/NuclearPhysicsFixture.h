#pragma once
// The nuclear-physics screen over a working copy in a temporary folder, and
// the helpers its tests share: real clicks on grid cells, typing into cells,
// reading the file with a connection of its own.
#include "common/DataGrid.h"
#include "common/DataSet.h"
#include "nuclear/uQMNuclearPhysics.h"
#include "nuclear/uQMNuclearPhysicsDatabase.h"
#include "shell/Unit1.h"
#include "support/ShownFrameTest.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

// Readable texts in failure reports.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
inline void PrintTo(const QStringList& list, std::ostream* os) {
    *os << '{';
    for (const QString& s : list)
        *os << " \"" << s.toStdString() << '"';
    *os << " }";
}

namespace nucleartest {
inline const QString kHydrogenTitle =
    QStringLiteral("Isotopes of Hydrogen - H               Total Abundance: 100.00 %");

inline QByteArray bytesOf(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
inline QByteArray factoryBytes() { return bytesOf(QStringLiteral(":/STARTDATA")); }
inline void writeFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

// A value read from a file with a connection of its own.
inline QVariant fileValue(const QString& path, const QString& sql) {
    QVariant v;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("peek"));
        db.setDatabaseName(path);
        if (db.open()) {
            QSqlQuery q(db);
            if (q.exec(sql) && q.next()) v = q.value(0);
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("peek"));
    return v;
}
// Runs a statement on a file as another program would, with a connection of
// its own.
inline bool fileExec(const QString& path, const QString& sql) {
    bool done = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("other"));
        db.setDatabaseName(path);
        if (db.open()) done = QSqlQuery(db).exec(sql);
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("other"));
    return done;
}
} // namespace nucleartest
using namespace nucleartest;

// Each test prepares the data folder's files first and then opens the frame.
class NuclearPhysicsTest : public ShownFrameTest<TFrameNuclearPhysics> {
protected:
    NuclearPhysicsTest() { openOnSetUp = false; }
    void beforeOpen() override {
        ASSERT_TRUE(dir.isValid());
        elementdb::setDataFolder(dir.path());
    }
    void afterClose() override { elementdb::setDataFolder(QString()); }
    QString working() const { return elementdb::workingPath(); }
    QString backup() const { return elementdb::backupPath(); }
    QVariant stored(const QString& sql) const {
        QSqlQuery q(QSqlDatabase::database(elementdb::connectionName(), false));
        return q.exec(sql) && q.next() ? q.value(0) : QVariant();
    }
    // A real mouse click on a grid cell.
    static void clickCell(DataGrid* grid, int row, int column) {
        const QModelIndex index = grid->model()->index(row, column);
        grid->scrollTo(index);
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, Qt::NoModifier, grid->visualRect(index).center());
    }
    // Types into a cell as a user does: F2, select all, type, Enter (or no
    // Enter: the cell editor stays open with the text).
    enum class Then { Enter, LeaveEditorOpen };
    static void typeIntoCell(DataGrid* grid, int row, int column, const QString& text, Then then = Then::Enter) {
        clickCell(grid, row, column);
        grid->setFocus();
        QTest::keyClick(grid, Qt::Key_F2);
        QWidget* editor = QApplication::focusWidget();
        ASSERT_NE(editor, nullptr);
        ASSERT_NE(editor, grid) << editor->metaObject()->className();
        typeKeys(editor, text);
        if (then == Then::LeaveEditorOpen) return;
        QTest::keyClick(editor, Qt::Key_Return);
        QCoreApplication::processEvents(); // the view commits the editor's text from a queued call
    }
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
    // Renames hydrogen in the element grid and posts it with the navigator.
    void renameHydrogen(const QString& name) {
        typeIntoCell(frame->StringGrid1, 0, 2, name);
        click(frame->BindNavigator1->button(DataNavigator::Post));
    }
    QString hydrogenName() const { return frame->StringGrid1->model()->index(0, 2).data().toString(); }
    // The temporary copies a write leaves when it stops before its rename:
    // hidden, with the program's mark in their names.
    QStringList leftOverTemporaryFiles() const {
        return QDir(dir.path()).entryList({QStringLiteral(".Element*.db.veltrano-*")}, QDir::Files | QDir::Hidden);
    }
    int elementRow(int z) const { return z - 1; }
    int isotopeRow(int massNumber) const {
        for (int r = 0; r < frame->FDQuery2->recordCount(); ++r)
            if (frame->FDQuery2->value(r, "Massagetal").toInt() == massNumber) return r;
        return -1;
    }
    QTemporaryDir dir;
};

// The screen opened from the shell's menu, for the ways out of it: Back,
// closing the window, another menu entry.
class NuclearShellTest : public NuclearPhysicsTest {
protected:
    void TearDown() override {
        form.reset();
        NuclearPhysicsTest::TearDown();
    }
    /// The shell at its opening size with the nuclear screen opened from the menu.
    void openInShell() {
        form = std::make_unique<TForm1>();
        form->show();
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get(), kPatienceMs));
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get(), kPatienceMs));
        invoke(form.get(), "ListBoxItem32Click");
        shown = qobject_cast<TFrameNuclearPhysics*>(form->CurrentFrame());
        ASSERT_NE(shown, nullptr);
        QCoreApplication::processEvents(); // laid out at the host panel's size
    }
    /// The text of the cell editor open in the isotope grid, if any.
    QString openEditorText() const {
        auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        return editor && shown->StringGrid2->isAncestorOf(editor) ? editor->text() : QString();
    }
    void clickTab(QWidget* tab) {
        QTabBar* bar = shown->TabControl1->tabBar();
        QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->tabRect(shown->TabControl1->indexOf(tab)).center());
    }
    std::unique_ptr<TForm1> form;
    TFrameNuclearPhysics* shown = nullptr;
};
