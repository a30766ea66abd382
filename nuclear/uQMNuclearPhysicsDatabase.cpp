#include "nuclear/uQMNuclearPhysicsDatabase.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QUrl>

// The factory database is compiled into veltrano_core, a static library:
// naming its initialiser here keeps the linker from dropping it.
static void initStartData() {
    static const bool registered = [] {
        Q_INIT_RESOURCE(startdata);
        return true;
    }();
    (void)registered;
}

namespace elementdb {
namespace {

QString& folderOverride() {
    static QString folder;
    return folder;
}

constexpr qint64 kBufferBytes = 1048576; // 1 MiB per read and write

QString copyDevice(QIODevice& in, const QString& to) {
    QSaveFile out(to);
    if (!out.open(QIODevice::WriteOnly))
        return QStringLiteral("Cannot create file \"%1\". %2").arg(QDir::toNativeSeparators(to), out.errorString());
    QByteArray buffer;
    while (!in.atEnd()) {
        buffer = in.read(kBufferBytes);
        if (buffer.isEmpty() && !in.atEnd()) {
            out.cancelWriting();
            return in.errorString();
        }
        if (out.write(buffer) != buffer.size()) {
            out.cancelWriting();
            return QStringLiteral("Cannot write file \"%1\". %2").arg(QDir::toNativeSeparators(to), out.errorString());
        }
    }
    if (!out.commit())
        return QStringLiteral("Cannot write file \"%1\". %2").arg(QDir::toNativeSeparators(to), out.errorString());
    return {};
}

} // namespace

QString dataFolder() {
    const QString folder = folderOverride().isEmpty() ? QCoreApplication::applicationDirPath() : folderOverride();
    return folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
}

void setDataFolder(const QString& folder) { folderOverride() = folder; }

QString workingPath() { return dataFolder() + QStringLiteral("Element.db"); }
QString backupPath() { return dataFolder() + QStringLiteral("Element_BackUp.db"); }

QString extractResourceToFile(const QString& resourceName, const QString& fileName) {
    initStartData();
    QFile in(QStringLiteral(":/") + resourceName);
    if (!in.open(QIODevice::ReadOnly)) return QStringLiteral("Resource %1 not found").arg(resourceName);
    return copyDevice(in, fileName);
}

QString copyFile(const QString& from, const QString& to) {
    QFile in(from);
    if (!in.open(QIODevice::ReadOnly))
        return QStringLiteral("Cannot open file \"%1\". %2").arg(QDir::toNativeSeparators(from), in.errorString());
    return copyDevice(in, to);
}

QString connectionName() { return QStringLiteral("ElementDatabase"); }

QString open(const QString& path) {
    close();
    QSqlDatabase db = QSqlDatabase::contains(connectionName())
                          ? QSqlDatabase::database(connectionName(), false)
                          : QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connectionName());
    // mode=rw: a missing file is an error, never a new empty database.
    db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_URI"));
    db.setDatabaseName(QUrl::fromLocalFile(path).toString(QUrl::FullyEncoded) + QStringLiteral("?mode=rw"));
    if (!db.open()) return db.lastError().text();
    // SQLite reads the file only on the first statement: a file that is not
    // a database, or lacks the tables, shows here.
    QSqlQuery probe(db);
    if (!probe.exec(QStringLiteral("SELECT (SELECT count(*) FROM ElementenTabel) + (SELECT count(*) FROM Isotopen)"))) {
        const QString error = probe.lastError().text();
        probe = QSqlQuery();
        db.close();
        return error;
    }
    return {};
}

void close() {
    if (!QSqlDatabase::contains(connectionName())) return;
    QSqlDatabase::database(connectionName(), false).close();
}

bool isOpen() {
    return QSqlDatabase::contains(connectionName()) && QSqlDatabase::database(connectionName(), false).isOpen();
}

} // namespace elementdb
