#include "nuclear/uQMNuclearPhysicsDatabase.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryFile>
#include <QUrl>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>

#if defined(Q_OS_UNIX)
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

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

std::function<bool(const QString&)>& beforeRenameHook() {
    static std::function<bool(const QString&)> hook;
    return hook;
}

/// The file the connection opened, to tell whether it was replaced since.
struct OpenedFile {
    QString path;
    quint64 device = 0;
    quint64 inode = 0;
};
OpenedFile& opened() {
    static OpenedFile file;
    return file;
}

bool identity(const QString& path, quint64& device, quint64& inode) {
#if defined(Q_OS_UNIX)
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0) return false;
    device = quint64(st.st_dev);
    inode = quint64(st.st_ino);
    return true;
#else
    device = inode = 0;
    return QFileInfo::exists(path);
#endif
}

constexpr qint64 kBufferBytes = 1048576; // 1 MiB per read and write

QString native(const QString& path) { return QDir::toNativeSeparators(path); }

/// The system's reason for the last failed call, in its own words ("No
/// space left on device").
QString systemReason(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

/// Flushes a written file to the disk; empty on success, else the system's
/// reason.
QString syncFile(QFile& file) {
    if (!file.flush()) return file.errorString();
#if defined(Q_OS_UNIX)
    if (::fsync(file.handle()) != 0) return systemReason(errno);
#endif
    return {};
}

/// Writes all of `data`. A write the disk cuts short (it filled up) is
/// tried again for the rest, so that the failing call names the reason;
/// empty on success.
QString writeAll(QFile& file, const QByteArray& data) {
    qint64 written = 0;
    while (written < data.size()) {
        const qint64 n = file.write(data.constData() + written, data.size() - written);
        if (n <= 0) return file.error() != QFileDevice::NoError ? file.errorString() : systemReason(errno);
        written += n;
    }
    return {};
}

// A rename is recorded in the folder: without flushing it, a power cut can
// bring back the old name after the new file was reported saved.
void syncFolder(const QString& folder) {
#if defined(Q_OS_UNIX)
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
#else
    (void)folder;
#endif
}

// A temporary copy is locked while the program writes it; one that nobody
// holds locked is what a crash left behind.
void lockWhileOpen(QFile& file) {
#if defined(Q_OS_UNIX)
    ::flock(file.handle(), LOCK_EX);
#else
    (void)file;
#endif
}

// A new temporary copy exists a moment before it is locked. A writer holds
// its folder (shared) over that moment; the clean-up looks only when it can
// hold the folder alone, so it never takes a copy that is not yet locked for
// a leftover (and never waits: the leftovers go another time).
class FolderHold {
public:
    enum Kind { Writer, Cleaner };
    FolderHold(const QString& folder, Kind kind) {
#if defined(Q_OS_UNIX)
        m_fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        m_held = m_fd >= 0 && ::flock(m_fd, kind == Writer ? LOCK_SH : LOCK_EX | LOCK_NB) == 0;
#else
        (void)folder;
        (void)kind;
        m_held = true;
#endif
    }
    bool held() const { return m_held; }
    ~FolderHold() {
#if defined(Q_OS_UNIX)
        if (m_fd >= 0) ::close(m_fd);
#endif
    }
    FolderHold(const FolderHold&) = delete;
    FolderHold& operator=(const FolderHold&) = delete;

private:
    int m_fd = -1;
    bool m_held = false;
};

/// The file a write to `path` replaces: the file a symbolic link names (so
/// the link stays and the linked file gets the data), else `path` itself.
/// Empty, with `error` set, for a link that names no file.
QString replacedFile(const QString& path, QString& error) {
    const QFileInfo file(path);
    if (!file.isSymLink()) return path;
    QString target = file.canonicalFilePath();
    if (target.isEmpty())
        error = QStringLiteral("%1 is a link to %2, which does not exist")
                    .arg(QDir::toNativeSeparators(path), QDir::toNativeSeparators(file.symLinkTarget()));
    return target;
}

// A temporary copy is hidden and carries the program's mark: a name no user
// gives a file of their own, such as "Element.db.backup" or "Element.db.old123".
const QString kTemporaryMark = QStringLiteral(".veltrano-");
const QString kTemporaryEnd = QStringLiteral(".tmp");

QString temporaryTemplate(const QFileInfo& target) {
    return target.absolutePath() + QStringLiteral("/.") + target.fileName() + kTemporaryMark +
           QStringLiteral("XXXXXX") + kTemporaryEnd;
}

/// Removes a temporary copy nobody holds locked. Only a plain file goes, and
/// only the one that was opened and checked (not another put in its place
/// meanwhile).
void removeIfUnused(const QString& path) {
#if defined(Q_OS_UNIX)
    const QByteArray name = QFile::encodeName(path);
    // Non-blocking: a named pipe of that name must not hold the screen up.
    const int fd = ::open(name.constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return;
    struct stat opened {};
    struct stat named {};
    if (::fstat(fd, &opened) == 0 && S_ISREG(opened.st_mode) && ::flock(fd, LOCK_EX | LOCK_NB) == 0 &&
        ::lstat(name.constData(), &named) == 0 && named.st_dev == opened.st_dev && named.st_ino == opened.st_ino)
        ::unlink(name.constData());
    ::close(fd);
#else
    if (QFileInfo(path).isFile()) QFile::remove(path); // refused while another program has it open
#endif
}

const QString kCannotWrite = QStringLiteral("The element database cannot be written: ");

/// No write permission bit set: the user made the file read-only. Root may
/// write it anyway, so the bits are read instead of asking for access (as
/// WriteUser does).
bool modeIsReadOnly(const QString& path) {
    constexpr QFile::Permissions kWrite = QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther;
    return !(QFile::permissions(path) & kWrite);
}

bool isReadOnly(const QString& path) {
    const QFileInfo file(path);
    return file.exists() && (!file.isWritable() || modeIsReadOnly(path));
}

constexpr QFile::Permissions kUserFlags = QFile::ReadUser | QFile::WriteUser | QFile::ExeUser;

/// Copies `in` over `path` (over the file it links to, for a link);
/// `newMode` is the mode of a file that did not exist before.
QString copyDevice(QIODevice& in, const QString& path, QFile::Permissions newMode) {
    QString linkError;
    const QString to = replacedFile(path, linkError);
    if (!linkError.isEmpty()) return linkError;
    const QFileInfo target(to);
    QTemporaryFile out(temporaryTemplate(target));
    {
        const FolderHold creating(target.absolutePath(), FolderHold::Writer);
        if (!out.open())
            return QStringLiteral("no new file can be made in %1 (%2)")
                .arg(native(target.absolutePath()), out.errorString());
        lockWhileOpen(out);
    }
    const QString temporary = out.fileName();
    // The new copy keeps the mode of the file it replaces: its own bits, not
    // what the current user may do with it (root may write any file).
    out.setPermissions(target.exists() ? QFile::permissions(to) & ~kUserFlags : newMode);
    const QString cannotWrite = QStringLiteral("%1 cannot be written (%2)");
    QByteArray buffer;
    while (!in.atEnd()) {
        buffer = in.read(kBufferBytes);
        if (buffer.isEmpty() && !in.atEnd())
            return QStringLiteral("the copy cannot be read (%1)").arg(in.errorString());
        if (const QString reason = writeAll(out, buffer); !reason.isEmpty()) return cannotWrite.arg(native(to), reason);
    }
    if (const QString reason = syncFile(out); !reason.isEmpty()) return cannotWrite.arg(native(to), reason);
    // Still open, and so still locked, until it is renamed: a screen opening
    // meanwhile sees a copy in use, not a leftover.
    if (beforeRenameHook() && !beforeRenameHook()(temporary)) {
        out.setAutoRemove(false);
        return QStringLiteral("stopped before %1 was replaced").arg(native(to));
    }
    if (std::rename(QFile::encodeName(temporary).constData(), QFile::encodeName(to).constData()) != 0)
        return QStringLiteral("%1 cannot be replaced (%2)").arg(native(to), systemReason(errno));
    out.setAutoRemove(false);
    syncFolder(target.absolutePath());
    return {};
}

/// A connection of its own, read-only, for a file that may be damaged.
class ReadOnlyConnection {
public:
    explicit ReadOnlyConnection(const QString& path) {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name());
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY;QSQLITE_OPEN_URI"));
        db.setDatabaseName(QUrl::fromLocalFile(path).toString(QUrl::FullyEncoded) + QStringLiteral("?mode=ro"));
        m_opened = db.open();
        if (!m_opened) m_error = db.lastError().text();
    }
    ~ReadOnlyConnection() {
        {
            QSqlDatabase db = QSqlDatabase::database(name(), false);
            db.close();
        }
        QSqlDatabase::removeDatabase(name());
    }
    ReadOnlyConnection(const ReadOnlyConnection&) = delete;
    ReadOnlyConnection& operator=(const ReadOnlyConnection&) = delete;
    bool opened() const { return m_opened; }
    QString error() const { return m_error; }
    QSqlDatabase database() const { return QSqlDatabase::database(name(), false); }

private:
    static QString name() { return QStringLiteral("ElementDatabaseCheck"); }
    bool m_opened = false;
    QString m_error;
};

/// Why a file cannot be used: `damaged` when the file itself is at fault
/// (not a database of elements and isotopes, or failing the integrity
/// check), told in the program's words; otherwise the engine's text of a
/// passing obstacle (a lock held by another program, a read error).
struct Problem {
    QString text;
    bool damaged = false;
    bool isEmpty() const { return text.isEmpty(); }
};

const QString kNotElementDatabase = QStringLiteral("it is not a database of elements and isotopes");
const QString kFailsIntegrityCheck = QStringLiteral("its contents fail the integrity check");

Problem failedStatement(const QSqlQuery& query, const QString& damage) {
    // SQLite's primary result codes: an error in the statement (no such
    // table), a damaged file, a file that is no database.
    constexpr int kError = 1, kCorrupt = 11, kNotADatabase = 26;
    const int code = query.lastError().nativeErrorCode().toInt() & 0xFF;
    // Damaged pages of a table it holds: a database of elements, damaged.
    if (code == kCorrupt) return {kFailsIntegrityCheck, true};
    if (code == kError || code == kNotADatabase) return {damage, true};
    return {query.lastError().text(), false};
}

/// The tables the screen needs are there and readable.
Problem probeTables(const QSqlDatabase& db) {
    QSqlQuery probe(db);
    if (!probe.exec(QStringLiteral("SELECT (SELECT count(*) FROM ElementenTabel) + (SELECT count(*) FROM Isotopen)")))
        return failedStatement(probe, kNotElementDatabase);
    return {};
}

/// Runs SQLite's integrity or quick check.
Problem damageReport(const QSqlDatabase& db, bool quick) {
    QSqlQuery check(db);
    if (!check.exec(quick ? QStringLiteral("PRAGMA quick_check(1)") : QStringLiteral("PRAGMA integrity_check(1)")))
        return failedStatement(check, kFailsIntegrityCheck);
    if (check.next() && check.value(0).toString() == QStringLiteral("ok")) return {};
    return {kFailsIntegrityCheck, true};
}

} // namespace

QString dataFolder() {
    const QString folder = folderOverride().isEmpty() ? QCoreApplication::applicationDirPath() : folderOverride();
    return folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
}

void setDataFolder(const QString& folder) { folderOverride() = folder; }

QString workingPath() { return dataFolder() + QStringLiteral("Element.db"); }
QString backupPath() { return dataFolder() + QStringLiteral("Element_BackUp.db"); }

void setBeforeRenameHook(std::function<bool(const QString&)> hook) { beforeRenameHook() = std::move(hook); }

QString extractResourceToFile(const QString& resourceName, const QString& fileName) {
    initStartData();
    QFile in(QStringLiteral(":/") + resourceName);
    if (!in.open(QIODevice::ReadOnly)) return QStringLiteral("Resource %1 not found").arg(resourceName);
    return copyDevice(in, fileName, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
}

QString copyFile(const QString& from, const QString& to) {
    QFile in(from);
    if (!in.open(QIODevice::ReadOnly))
        return QStringLiteral("%1 cannot be read (%2)").arg(native(from), in.errorString());
    // A first copy takes the mode of the file it copies (a working copy
    // kept from the group's other users gives a backup kept from them).
    return copyDevice(in, to, QFile::permissions(from) & ~kUserFlags);
}

QString linkProblem(const QString& path) {
    QString error;
    replacedFile(path, error);
    return error;
}

void removeLeftoverCopies() {
    // Exactly the names the temporary copies of the two files get, beside
    // the files they replace (for a link: the file it names); any other
    // file there is the user's.
    for (const QString& path : {workingPath(), backupPath()}) {
        QString linkError;
        const QFileInfo target(replacedFile(path, linkError));
        if (!linkError.isEmpty()) continue;
        const QRegularExpression leftover(QLatin1String("^\\.") + QRegularExpression::escape(target.fileName()) +
                                          QRegularExpression::escape(kTemporaryMark) +
                                          QStringLiteral("[A-Za-z0-9]{6}") + QRegularExpression::escape(kTemporaryEnd) +
                                          QLatin1Char('$'));
        const QDir folder(target.absolutePath());
        const FolderHold cleaning(folder.path(), FolderHold::Cleaner);
        if (!cleaning.held()) continue;
        const QStringList names =
            folder.entryList({QLatin1Char('.') + target.fileName() + kTemporaryMark + QLatin1Char('*')},
                             QDir::Files | QDir::Hidden | QDir::NoSymLinks);
        for (const QString& name : names)
            if (leftover.match(name).hasMatch()) removeIfUnused(folder.filePath(name));
    }
}

QString checkFile(const QString& path) {
    if (!QFileInfo::exists(path)) return QStringLiteral("the file does not exist");
    ReadOnlyConnection connection(path);
    if (!connection.opened()) return connection.error();
    Problem problem = probeTables(connection.database());
    if (problem.isEmpty()) problem = damageReport(connection.database(), false);
    return problem.text;
}

QString damageAdvice() {
    return QStringLiteral("To replace it, restore your personal backup or reset the database to factory settings.");
}

QString connectionName() { return QStringLiteral("ElementDatabase"); }

QString open(const QString& path) {
    close();
    // SQLite would only say it is "unable to open database file". Restore
    // and reset never replace a folder (it may hold the user's files).
    if (const QFileInfo file(path); file.exists() && !file.isFile())
        return QStringLiteral("%1 is %2, not a database file. Move or rename it: the screen then writes a new "
                              "working copy when it opens, over which you can restore your personal backup.")
            .arg(file.fileName(), file.isDir() ? QStringLiteral("a folder") : QStringLiteral("a special file"));
    QSqlDatabase db = QSqlDatabase::contains(connectionName())
                          ? QSqlDatabase::database(connectionName(), false)
                          : QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connectionName());
    // mode=rw: a missing file is an error, never a new empty database. A
    // file the user made read-only is opened read-only, also for root.
    db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_URI"));
    db.setDatabaseName(QUrl::fromLocalFile(path).toString(QUrl::FullyEncoded) +
                       (modeIsReadOnly(path) ? QStringLiteral("?mode=ro") : QStringLiteral("?mode=rw")));
    if (!db.open()) return db.lastError().text();
    // SQLite reads the file only on the first statement: a file that is not
    // a database, lacks the tables or has damaged pages shows here.
    Problem problem = probeTables(db);
    if (problem.isEmpty()) problem = damageReport(db, true);
    if (!problem.isEmpty()) {
        db.close();
        if (!problem.damaged) return problem.text;
        return QStringLiteral("%1 is damaged (%2). ").arg(QFileInfo(path).fileName(), problem.text) + damageAdvice();
    }
    opened() = {path, 0, 0};
    identity(path, opened().device, opened().inode);
    return {};
}

void close() {
    opened() = {};
    if (!QSqlDatabase::contains(connectionName())) return;
    QSqlDatabase::database(connectionName(), false).close();
}

bool isOpen() {
    return QSqlDatabase::contains(connectionName()) && QSqlDatabase::database(connectionName(), false).isOpen();
}

QString writeProblem() {
    if (!isOpen() || opened().path.isEmpty()) return {};
    const QString path = opened().path;
    const QFileInfo file(path);
    quint64 device = 0, inode = 0;
    if (!identity(path, device, inode) || device != opened().device || inode != opened().inode)
        return QStringLiteral("%1 was replaced since this screen opened it (a restore or factory reset in another "
                              "window of the program). Go back and open the screen again to work on the new copy.")
            .arg(file.fileName());
    if (isReadOnly(path)) return QStringLiteral("%1 is read-only.").arg(native(path));
    if (!QFileInfo(file.absolutePath()).isWritable())
        return QStringLiteral("its folder %1 is read-only (SQLite writes a journal file beside the database).")
            .arg(native(file.absolutePath()));
    return {};
}

QString readOnlyRefusal(const QString& path) {
    if (!isReadOnly(path)) return {};
    return kCannotWrite + QStringLiteral("%1 is read-only.").arg(native(path));
}

QString describeWriteError(const QSqlError& error) {
    if (const QString problem = writeProblem(); !problem.isEmpty()) return kCannotWrite + problem;
    // SQLite's result code for a write that found no room on the disk.
    constexpr int kFull = 13;
    if ((error.nativeErrorCode().toInt() & 0xFF) == kFull)
        return kCannotWrite + QStringLiteral("its disk is full (%1).").arg(systemReason(ENOSPC));
    return error.text();
}

std::vector<ChartIsotope> chartIsotopes(Stability stability, ChartOrder order) {
    std::vector<ChartIsotope> isotopes;
    QSqlDatabase db = QSqlDatabase::database(connectionName(), false);
    if (!db.isOpen()) return isotopes;
    // The symbols of all elements at once, instead of one query per point.
    QHash<int, QString> symbols;
    {
        QSqlQuery elements(db);
        if (elements.exec(QStringLiteral("Select AantalProtonen, Mnemonic From ElementenTabel")))
            while (elements.next())
                symbols.insert(elements.value(0).toInt(), elements.value(1).toString());
    }
    const bool stable = stability == Stability::Stable;
    QString sql;
    if (order == ChartOrder::ProtonsThenNeutrons)
        sql = stable ? QStringLiteral("Select * From Isotopen where Voorkomen > 0 Order by AantalProtonen, "
                                      "AantalNeutronen ASC")
                     : QStringLiteral("Select * From Isotopen where Voorkomen = 0 Order by AantalProtonen, "
                                      "AantalNeutronen ASC");
    else
        sql = stable ? QStringLiteral("Select * From Isotopen  where Voorkomen > 0 Order by Massagetal ASC")
                     : QStringLiteral("Select * From Isotopen where Voorkomen = 0 Order by Massagetal ASC");
    QSqlQuery q(db);
    if (!q.exec(sql)) return isotopes;
    while (q.next()) {
        ChartIsotope isotope;
        isotope.protons = q.value(field::protons).toInt(); // NULL reads as 0
        isotope.neutrons = q.value(field::neutrons).toInt();
        isotope.massNumber = q.value(field::massNumber).toInt();
        isotope.bindingEnergy = q.value(field::bindingEnergy).toDouble();
        isotope.bindingEnergyPerNucleon = q.value(field::bindingEnergyPerNucleon).toDouble();
        isotope.symbol = symbols.value(isotope.protons);
        isotopes.push_back(isotope);
    }
    return isotopes;
}

IsotopeShares isotopeShares(int z) {
    IsotopeShares result;
    QSqlQuery q(QSqlDatabase::database(connectionName(), false));
    q.prepare(QStringLiteral("Select * From Isotopen where AantalProtonen = :nr and Voorkomen > 0"));
    q.bindValue(QStringLiteral(":nr"), z);
    if (!q.exec()) return result;
    while (q.next()) {
        const QVariant mass = q.value(field::atomicMass);
        if (mass.isNull()) result.massMissing = true;
        result.shares.push_back({q.value(field::abundance).toDouble(), mass.toDouble()});
    }
    return result;
}

} // namespace elementdb
