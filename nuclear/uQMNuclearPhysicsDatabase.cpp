#include "nuclear/uQMNuclearPhysicsDatabase.h"

#include "common/DataSet.h"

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
#include <cmath>
#include <cstdio>
#include <limits>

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

bool syncFile(QFile& file) {
    if (!file.flush()) return false;
#if defined(Q_OS_UNIX)
    return ::fsync(file.handle()) == 0;
#else
    return true;
#endif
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

void removeIfUnused(const QString& path) {
#if defined(Q_OS_UNIX)
    const QByteArray name = QFile::encodeName(path);
    const int fd = ::open(name.constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) return;
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0) ::unlink(name.constData());
    ::close(fd);
#else
    QFile::remove(path); // refused while another program has it open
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

QString copyDevice(QIODevice& in, const QString& to) {
    const QFileInfo target(to);
    QTemporaryFile out(target.absolutePath() + QLatin1Char('/') + target.fileName() + QStringLiteral(".XXXXXX"));
    if (!out.open()) return QStringLiteral("Cannot create file \"%1\". %2").arg(native(to), out.errorString());
    const QString temporary = out.fileName();
    lockWhileOpen(out);
    // The new copy keeps the permissions of the file it replaces.
    out.setPermissions(target.exists() ? QFile::permissions(to)
                                       : QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
    QByteArray buffer;
    while (!in.atEnd()) {
        buffer = in.read(kBufferBytes);
        if (buffer.isEmpty() && !in.atEnd()) return in.errorString();
        if (out.write(buffer) != buffer.size())
            return QStringLiteral("Cannot write file \"%1\". %2").arg(native(to), out.errorString());
    }
    if (!syncFile(out)) return QStringLiteral("Cannot write file \"%1\". %2").arg(native(to), out.errorString());
    // Still open, and so still locked, until it is renamed: a screen opening
    // meanwhile sees a copy in use, not a leftover.
    if (beforeRenameHook() && !beforeRenameHook()(temporary)) {
        out.setAutoRemove(false);
        return QStringLiteral("Stopped before \"%1\" was replaced.").arg(native(to));
    }
    if (std::rename(QFile::encodeName(temporary).constData(), QFile::encodeName(to).constData()) != 0)
        return QStringLiteral("Cannot replace file \"%1\". %2")
            .arg(native(to), QString::fromLocal8Bit(strerror(errno)));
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

Problem failedStatement(const QSqlQuery& query, const QString& damage) {
    // SQLite's primary result codes: an error in the statement (no such
    // table), a damaged file, a file that is no database.
    constexpr int kError = 1, kCorrupt = 11, kNotADatabase = 26;
    const int code = query.lastError().nativeErrorCode().toInt() & 0xFF;
    if (code == kError || code == kCorrupt || code == kNotADatabase) return {damage, true};
    return {query.lastError().text(), false};
}

const QString kNotElementDatabase = QStringLiteral("it is not a database of elements and isotopes");
const QString kFailsIntegrityCheck = QStringLiteral("its contents fail the integrity check");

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
    return copyDevice(in, fileName);
}

QString copyFile(const QString& from, const QString& to) {
    QFile in(from);
    if (!in.open(QIODevice::ReadOnly))
        return QStringLiteral("Cannot open file \"%1\". %2").arg(native(from), in.errorString());
    return copyDevice(in, to);
}

void removeLeftoverCopies() {
    // The names the temporary copies of both files get: the file's name, a
    // dot and six letters or digits.
    static const QRegularExpression leftover(QStringLiteral("^Element(_BackUp)?\\.db\\.[A-Za-z0-9]{6}$"));
    const QDir folder(dataFolder());
    const QStringList names =
        folder.entryList({QStringLiteral("Element*.db.*")}, QDir::Files | QDir::Hidden | QDir::NoSymLinks);
    for (const QString& name : names)
        if (leftover.match(name).hasMatch()) removeIfUnused(folder.filePath(name));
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

QString describeWriteError(const QString& engineText) {
    const QString problem = writeProblem();
    if (problem.isEmpty()) return engineText;
    return kCannotWrite + problem;
}

// The grids' queries. Numbers a column can only hold in a range are refused
// outside it, so no typo stores a negative mass or a mass number of 0 (which
// the calculations divide by).
namespace {
constexpr double kAny = std::numeric_limits<double>::infinity();
// Six decimals show a mass: a smaller one would read "0.000000".
constexpr double kSmallestShownMass = 0.000001;
} // namespace

void setUpElementQuery(DataSet* elements) {
    elements->setConnectionName(connectionName());
    elements->setTable(QStringLiteral("ElementenTabel"), field::protons);
    elements->setSql(QStringLiteral(" Select * From ElementenTabel Order By AantalProtonen ASC"));
    elements->setFields({
        {field::protons, DataField::Integer, 0, true, true, {}, -kAny, kAny},
        {field::symbol, DataField::Text, 2, true, true, {}, -kAny, kAny},
        {field::name, DataField::Text, 30, false, false, {}, -kAny, kAny},
        {field::relativeAtomicMass, DataField::Float, 0, false, false, QStringLiteral("#,##0.000000"),
         kSmallestShownMass, kAny},
        {QStringLiteral("ElektronConfiguratie"), DataField::Text, 200, false, false, {}, -kAny, kAny},
    });
}

void setUpIsotopeQuery(DataSet* isotopes) {
    isotopes->setConnectionName(connectionName());
    isotopes->setTable(QStringLiteral("Isotopen"), QStringLiteral("Volgnummer"));
    isotopes->setFields({
        {QStringLiteral("Volgnummer"), DataField::Integer, 0, false, true, {}, -kAny, kAny},
        {field::symbol, DataField::Text, 2, true, true, {}, -kAny, kAny},
        {field::protons, DataField::Integer, 0, false, true, {}, -kAny, kAny},
        {field::neutrons, DataField::Integer, 0, false, false, {}, 0, kAny},
        {field::massNumber, DataField::Integer, 0, false, false, {}, 1, kAny},
        {field::atomicMass, DataField::Float, 0, false, false, QStringLiteral("#,##0.000000"), kSmallestShownMass,
         kAny},
        {field::massExcess, DataField::Float, 0, false, false, QStringLiteral("#,##0.000"), -kAny, kAny},
        {field::bindingEnergy, DataField::Float, 0, false, false, QStringLiteral("#,##0.000"), -kAny, kAny},
        {field::bindingEnergyPerNucleon, DataField::Float, 0, false, false, QStringLiteral("#,##0.0000"), -kAny, kAny},
        {field::abundance, DataField::Float, 0, false, false, {}, 0, 100},
        {QStringLiteral("Halfwaardetijd"), DataField::Text, 15, false, false, {}, -kAny, kAny},
        {field::halfLifeSeconds, DataField::Float, 0, false, false, QStringLiteral("0.00E+00"), 0, kAny},
        {field::decayMode, DataField::Text, nuclear::kDecayModeFieldLength, false, false, {}, -kAny, kAny},
    });
}

void selectIsotopesOf(DataSet* isotopes, int z) {
    isotopes->setSql(QStringLiteral("Select * From Isotopen where AantalProtonen = :nr Order By Massagetal ASC"));
    isotopes->setParam(QStringLiteral(":nr"), z);
}

void setUpBrowserQuery(DataSet* browser) {
    browser->setConnectionName(connectionName());
    browser->setSql(QStringLiteral("Select * from isotopen order by AantalProtonen"));
    browser->setFields({
        {field::atomicMass, DataField::Float, 0, false, true, QStringLiteral("#,##0.###"), -kAny, kAny},
        {field::massExcess, DataField::Float, 0, false, true, QStringLiteral("0.000"), -kAny, kAny},
        {field::bindingEnergy, DataField::Float, 0, false, true, QStringLiteral("0.000"), -kAny, kAny},
        {field::bindingEnergyPerNucleon, DataField::Float, 0, false, true, QStringLiteral("0.000"), -kAny, kAny},
        {field::abundance, DataField::Float, 0, false, true, {}, -kAny, kAny},
        {field::halfLifeSeconds, DataField::Float, 0, false, true, QStringLiteral("0.00E+00"), -kAny, kAny},
    });
}

void setUpConfigurationQuery(DataSet* configurations) {
    configurations->setConnectionName(connectionName());
    configurations->setTable(QStringLiteral("ElementenTabel"), field::protons);
    configurations->setSql(QStringLiteral(" Select * From ElementenTabel Order By AantalProtonen ASC"));
    configurations->setFields({
        {field::protons, DataField::Integer, 0, true, true, {}, -kAny, kAny},
        {field::symbol, DataField::Text, 2, true, true, {}, -kAny, kAny},
        {field::name, DataField::Text, 30, false, true, {}, -kAny, kAny},
        {field::relativeAtomicMass, DataField::Float, 0, false, true, {}, -kAny, kAny},
        {QStringLiteral("ElektronConfiguratie"), DataField::Text, 200, false, false, {}, -kAny, kAny},
    });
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

std::vector<nuclear::IsotopeShare> isotopeShares(int z) {
    std::vector<nuclear::IsotopeShare> shares;
    QSqlQuery q(QSqlDatabase::database(connectionName(), false));
    q.prepare(QStringLiteral("Select * From Isotopen where AantalProtonen = :nr and Voorkomen > 0"));
    q.bindValue(QStringLiteral(":nr"), z);
    if (!q.exec()) return shares;
    while (q.next())
        shares.push_back({q.value(field::abundance).toDouble(), q.value(field::atomicMass).toDouble()});
    return shares;
}

} // namespace elementdb
