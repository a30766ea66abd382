// Builds the factory element and isotope database from the committed SQL:
//   veltrano_factorydb <output.db> <file.sql>...
// Runs every statement of the files, in order, into a fresh SQLite file in
// one transaction, then fills the relative atomic masses of hydrogen, helium
// and fluorine with the program's own atomic-mass calculation over their
// factory isotopes. The file is written beside the output and renamed, so a
// failed build never leaves a half-written database behind.

#include "nuclear/uQMNuclearPhysicsModel.h"

#include <QCoreApplication>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QTextStream>
#include <cstdio>

namespace {

bool fail(const QString& what) {
    std::fprintf(stderr, "veltrano_factorydb: %s\n", qPrintable(what));
    return false;
}

// Statements end with ";" at the end of a line; "--" lines are comments.
QStringList statements(const QString& text) {
    QStringList result;
    QString current;
    for (const QString& line : text.split(QLatin1Char('\n'))) {
        const QString trimmed = line.trimmed();
        if (trimmed.isEmpty() || trimmed.startsWith(QLatin1String("--"))) continue;
        current += line + QLatin1Char('\n');
        if (trimmed.endsWith(QLatin1Char(';'))) {
            result << current.trimmed();
            current.clear();
        }
    }
    if (!current.trimmed().isEmpty()) result << current.trimmed();
    return result;
}

bool exec(QSqlQuery& q, const QString& sql) {
    if (!q.exec(sql)) return fail(q.lastError().text() + QLatin1String(" in: ") + sql.left(120));
    return true;
}

bool build(QSqlDatabase& db, const QStringList& sqlFiles) {
    QSqlQuery q(db);
    if (!exec(q, QStringLiteral("PRAGMA page_size = 4096"))) return false;
    if (!db.transaction()) return fail(db.lastError().text());
    for (const QString& path : sqlFiles) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) return fail(QLatin1String("cannot read ") + path);
        const QString text = QString::fromUtf8(file.readAll());
        for (const QString& sql : statements(text))
            if (!exec(q, sql)) return false;
    }
    for (int z : {1, 2, 9}) {
        QSqlQuery rows(db);
        rows.prepare(QStringLiteral("SELECT Voorkomen, MassaAtoom FROM Isotopen WHERE AantalProtonen = :nr AND "
                                    "Voorkomen > 0 ORDER BY Volgnummer"));
        rows.bindValue(QStringLiteral(":nr"), z);
        if (!rows.exec()) return fail(rows.lastError().text());
        std::vector<nuclear::IsotopeShare> shares;
        while (rows.next())
            shares.push_back({rows.value(0).toDouble(), rows.value(1).toDouble()});
        if (shares.empty()) return fail(QStringLiteral("no natural isotopes for Z = %1").arg(z));
        QSqlQuery update(db);
        update.prepare(
            QStringLiteral("UPDATE ElementenTabel SET RelatieveAtoomMassa = :mass WHERE AantalProtonen = :nr"));
        update.bindValue(QStringLiteral(":mass"), nuclear::relativeAtomicMass(shares));
        update.bindValue(QStringLiteral(":nr"), z);
        if (!update.exec()) return fail(update.lastError().text());
    }
    if (!db.commit()) return fail(db.lastError().text());
    return true;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 3) {
        fail(QStringLiteral("usage: veltrano_factorydb <output.db> <file.sql>..."));
        return 2;
    }
    const QString& output = args.at(1);
    const QString temporary = output + QLatin1String(".part");
    QFile::remove(temporary);
    bool ok = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("factory"));
        db.setDatabaseName(temporary);
        ok = db.open() ? build(db, args.mid(2)) : fail(db.lastError().text());
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("factory"));
    if (ok) {
        QFile::remove(output);
        ok = QFile::rename(temporary, output) || fail(QLatin1String("cannot write ") + output);
    }
    if (!ok) QFile::remove(temporary);
    return ok ? 0 : 1;
}
