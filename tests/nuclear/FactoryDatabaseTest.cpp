// The factory database as the build embeds it: counts, sums, the rows the
// screen's documentation quotes and the rules every row keeps. Expected
// physics values are worked out with python3 from the formulas (binding
// energy ((Z × 1.67353286206015e-27 + N × 1.67492749804e-27) − M ×
// 1.6605390666e-27) × 5.6098588e35 / 1e6; mass excess (M − A) ×
// 931.4941024171443), never read from the program.
#include "nuclear/uQMNuclearPhysicsDatabase.h"
#include "support/Tolerance.h"

#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <QVariant>
#include <cmath>
#include <gtest/gtest.h>

namespace {

// Z hydrogen masses plus N neutron masses, minus the atom's mass converted from u, scaled to the
// stored units; for hydrogen-1 (Z 1, N 0, m 1.007825032) only about 1.35e-5 remains, as row 1
// quotes.
double bindingEnergy(int z, int n, double m) {
    return ((z * 1.67353286206015e-27 + n * 1.67492749804e-27) - m * 1.6605390666e-27) * 5.6098588e35 / 1e6;
}

class FactoryDatabaseTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // The directory is held by a static pointer so the extracted file lives through every test
        // of the suite; TearDownTestSuite deletes it.
        dir = new QTemporaryDir;
        path = dir->filePath(QStringLiteral("factory.db"));
        // An empty returned string means the extraction succeeded; any other text is shown by the
        // failing assertion.
        ASSERT_EQ(elementdb::extractResourceToFile(QStringLiteral("STARTDATA"), path), QString());
        // A named connection, so the helpers reach this file through QSqlDatabase::database
        // without using the default connection.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("factorytest"));
        db.setDatabaseName(path);
        ASSERT_TRUE(db.open());
    }
    static void TearDownTestSuite() {
        // The connection is closed and removed before the directory goes, because deleting the
        // directory removes the file under it.
        QSqlDatabase::database(QStringLiteral("factorytest")).close();
        QSqlDatabase::removeDatabase(QStringLiteral("factorytest"));
        delete dir;
    }
    static QVariant scalar(const QString& sql) {
        QSqlQuery q(QSqlDatabase::database(QStringLiteral("factorytest")));
        EXPECT_TRUE(q.exec(sql)) << sql.toStdString();
        // Gives the first column of the first row, or a null QVariant when there is no row, which
        // then reads as 0 or an empty string.
        return q.next() ? q.value(0) : QVariant();
    }
    static QList<QVariantList> rows(const QString& sql) {
        QSqlQuery q(QSqlDatabase::database(QStringLiteral("factorytest")));
        EXPECT_TRUE(q.exec(sql)) << sql.toStdString();
        QList<QVariantList> out;
        while (q.next()) {
            QVariantList r;
            // Copies every column in select order, so the tests index columns by position, as in
            // the CREATE TABLE statements.
            for (int i = 0; i < q.record().count(); ++i)
                r << q.value(i);
            out << r;
        }
        return out;
    }
    static inline QTemporaryDir* dir = nullptr;
    static inline QString path;
};

} // namespace

TEST_F(FactoryDatabaseTest, ExtractedCopyIsTheResourceByteForByte) {
    QFile resource(QStringLiteral(":/STARTDATA"));
    ASSERT_TRUE(resource.open(QIODevice::ReadOnly));
    const QByteArray bytes = resource.readAll();
    // The SQLite header is 16 bytes including its terminating zero, hence the explicit length.
    EXPECT_EQ(bytes.left(16), QByteArray("SQLite format 3\0", 16));
    EXPECT_EQ(bytes.size() % 4096, 0); // page size 4096
    QString second = dir->filePath(QStringLiteral("second.db"));
    // A second extraction under another name must give exactly the resource's bytes.
    ASSERT_EQ(elementdb::extractResourceToFile(QStringLiteral("STARTDATA"), second), QString());
    QFile a(second);
    ASSERT_TRUE(a.open(QIODevice::ReadOnly));
    EXPECT_EQ(a.readAll(), bytes);
}

TEST_F(FactoryDatabaseTest, TablesHaveTheirColumnsAndKeys) {
    const QStringList expected = {
        ("CREATE TABLE Isotopen (Volgnummer INTEGER NOT NULL PRIMARY KEY ASC AUTOINCREMENT, Mnemonic CHAR (2) NOT "
         "NULL, AantalProtonen INTEGER, AantalNeutronen INTEGER, Massagetal INTEGER, MassaAtoom DOUBLE, Massaoverschot "
         "DOUBLE, Bindingsenergie DOUBLE, BindingsenergiePerNucleon DOUBLE, Voorkomen DOUBLE, Halfwaardetijd CHAR "
         "(15), HalfwaardetijdSeconden DOUBLE, Vervalmodus CHAR (20))"),
        ("CREATE TABLE ElementenTabel (AantalProtonen INTEGER PRIMARY KEY NOT NULL, Mnemonic CHAR (2) NOT NULL, Naam "
         "CHAR (30), RelatieveAtoomMassa DOUBLE, ElektronConfiguratie CHAR (200))"),
        ("CREATE TABLE Hoofdkwantumgetal (HoofdkwantumgetalN INTEGER NOT NULL PRIMARY KEY UNIQUE, Schilnaam CHAR (1), "
         "AantalToestandenOfElektronen INTEGER)"),
        ("CREATE TABLE ElektronenSubSchillen (Naam CHAR (2) NOT NULL UNIQUE PRIMARY KEY, AantalToestandenOfElektronen "
         "INTEGER NOT NULL, Schilnaam CHAR (1))"),
        "CREATE TABLE ElementaireDeeltjes (Naam CHAR (20) PRIMARY KEY, Symbool CHAR (20))",
    };
    for (const QString& create : expected) {
        // The table name is the third space-separated word, e.g. "Isotopen" from "CREATE TABLE
        // Isotopen (...".
        const QString name = create.section(QLatin1Char(' '), 2, 2);
        // sqlite_master keeps each CREATE statement as written, so column names, types and keys
        // are compared exactly.
        EXPECT_EQ(scalar("SELECT sql FROM sqlite_master WHERE type = 'table' AND name = '" + name + "'").toString(),
                  create);
    }
    EXPECT_EQ(scalar("SELECT count(*) FROM sqlite_master WHERE type = 'table'").toInt(), 6); // + sqlite_sequence
}

TEST_F(FactoryDatabaseTest, CountsAndClasses) {
    EXPECT_EQ(scalar("SELECT count(*) FROM ElementenTabel").toInt(), 118);
    EXPECT_EQ(scalar("SELECT min(AantalProtonen) || '-' || max(AantalProtonen) FROM ElementenTabel").toString(),
              "1-118");
    EXPECT_EQ(scalar("SELECT count(*) FROM Isotopen").toInt(), 97);
    // 97 rows numbered 1 to 106 with a sequence at 106: nine numbers in that range have no row,
    // and AUTOINCREMENT does not hand out a used number again.
    EXPECT_EQ(scalar("SELECT min(Volgnummer) || '-' || max(Volgnummer) FROM Isotopen").toString(), "1-106");
    EXPECT_EQ(scalar("SELECT seq FROM sqlite_sequence WHERE name = 'Isotopen'").toInt(), 106);
    // 49 + 46 + 2 = 97: each row has a positive abundance, zero, or none at all.
    EXPECT_EQ(scalar("SELECT count(*) FROM Isotopen WHERE Voorkomen > 0").toInt(), 49);
    EXPECT_EQ(scalar("SELECT count(*) FROM Isotopen WHERE Voorkomen = 0").toInt(), 46);
    EXPECT_EQ(scalar("SELECT count(*) FROM Isotopen WHERE Voorkomen IS NULL").toInt(), 2);
    EXPECT_EQ(
        scalar("SELECT group_concat(z) FROM (SELECT DISTINCT AantalProtonen AS z FROM Isotopen ORDER BY z)").toString(),
        "1,2,3,4,5,6,7,8,9,10,12,13,19,25,26,28,29,36,38,54,56,81,82,83,84,86,88,90,91,92,94,117,118");
    // Counts rows whose symbol matches their element's and whose Z + N equals A; all 97 must pass.
    EXPECT_EQ(scalar("SELECT count(*) FROM Isotopen i JOIN ElementenTabel e USING (AantalProtonen) "
                     "WHERE i.Mnemonic = e.Mnemonic AND i.AantalNeutronen + i.AantalProtonen = i.Massagetal")
                  .toInt(),
              97);
    EXPECT_EQ(scalar("SELECT count(*) FROM Hoofdkwantumgetal").toInt(), 8);
    EXPECT_EQ(scalar("SELECT count(*) FROM ElektronenSubSchillen").toInt(), 20);
    EXPECT_EQ(scalar("SELECT count(*) FROM ElementaireDeeltjes").toInt(), 3);
}

TEST_F(FactoryDatabaseTest, StableAbundancesAddUpPerElement) {
    for (const QVariantList& r :
         rows("SELECT AantalProtonen, sum(Voorkomen) FROM Isotopen WHERE Voorkomen > 0 GROUP BY AantalProtonen")) {
        // The positive abundances of each element add to 100 percent, except Z 10, whose listed
        // isotopes add to 9.25.
        const double expected = r[0].toInt() == 10 ? 9.25 : 100.0;
        EXPECT_TRUE(relNear(expected, r[1].toDouble(), 1e-9)) << "Z " << r[0].toInt() << ": " << r[1].toDouble();
    }
}

TEST_F(FactoryDatabaseTest, QuotedRows) {
    struct Row {
        int nr;
        const char* sym;
        int z, n, a;
        double mass, excess, be, ben;
        QVariant abundance;
        const char* half;
        QVariant seconds;
        const char* mode;
    } const quoted[] = {
        {1, "H", 1, 0, 1, 1.007825032, 7.288971159225388, 1.3534768892203197e-05, 1.3534768892203197e-05, 99.9855,
         "Stable", QVariant(), "None - Stable"},
        {3, "H", 1, 2, 3, 3.01604927767, 14.949807497660244, 8.482221944379003, 2.827407314793001, 0.0, "12,31 year",
         390000000.0, "Electron emission \u00DF-"},
        {21, "Fe", 26, 30, 56, 55.93494, -60.61, 492.28, 8.79, 91.754, "Stable", QVariant(), "None - Stable"},
        {24, "U", 92, 146, 238, 238.050788, 47.31, 1801.78, 7.57, 99.2742, "4,47E9 jaar", 1.4096592e17,
         "Alpha decay a"},
        {44, "B", 5, 1, 6, 6.04681, 43.61, 0.91, 0.15, QVariant(), "1 ps", 1e-12, "Proton emission"},
    };
    for (const Row& e : quoted) {
        // Each quoted row is fetched by its sequence number and must exist exactly once.
        const auto r = rows(QStringLiteral("SELECT * FROM Isotopen WHERE Volgnummer = %1").arg(e.nr));
        ASSERT_EQ(r.size(), 1) << e.nr;
        const QVariantList& v = r.first();
        EXPECT_EQ(v[1].toString(), e.sym);
        EXPECT_EQ(v[2].toInt(), e.z);
        EXPECT_EQ(v[3].toInt(), e.n);
        EXPECT_EQ(v[4].toInt(), e.a);
        EXPECT_TRUE(relNear(e.mass, v[5].toDouble())) << e.nr;
        EXPECT_TRUE(relNear(e.excess, v[6].toDouble())) << e.nr;
        EXPECT_TRUE(relNear(e.be, v[7].toDouble())) << e.nr;
        EXPECT_TRUE(relNear(e.ben, v[8].toDouble())) << e.nr;
        // Null-ness is compared first and the value only when both hold one, since a missing
        // abundance or half-life in seconds has its own meaning.
        EXPECT_EQ(v[9].isNull(), e.abundance.isNull()) << e.nr;
        if (!e.abundance.isNull()) {
            EXPECT_TRUE(relNear(e.abundance.toDouble(), v[9].toDouble())) << e.nr;
        }
        // fromUtf8, because expected texts can hold a non-ASCII character, such as the ß in the
        // decay modes.
        EXPECT_EQ(v[10].toString(), QString::fromUtf8(e.half));
        EXPECT_EQ(v[11].isNull(), e.seconds.isNull()) << e.nr;
        if (!e.seconds.isNull()) {
            EXPECT_TRUE(relNear(e.seconds.toDouble(), v[11].toDouble())) << e.nr;
        }
        EXPECT_EQ(v[12].toString(), QString::fromUtf8(e.mode));
    }
}

TEST_F(FactoryDatabaseTest, BuiltValuesFollowTheFormulas) {
    int excessByFormula = 0;
    for (const QVariantList& v : rows("SELECT Volgnummer, AantalProtonen, AantalNeutronen, Massagetal, MassaAtoom, "
                                      "Massaoverschot, Bindingsenergie, BindingsenergiePerNucleon FROM Isotopen")) {
        const int z = v[1].toInt(), n = v[2].toInt(), a = v[3].toInt();
        const double mass = v[4].toDouble(), excess = v[5].toDouble(), be = v[6].toDouble(), ben = v[7].toDouble();
        const double formula = bindingEnergy(z, n, mass);
        // Hydrogen rows and Z 10, A 22 keep their binding energy in full; other rows are stored
        // rounded to two decimals, hence the 0.005 limit below.
        const bool fullPrecision = z == 1 || (z == 10 && a == 22);
        // Z 9, A 18 is held to its stored 137.32 instead of to the formula.
        if (z == 9 && a == 18) {
            EXPECT_TRUE(relNear(137.32, be));
        } else if (fullPrecision) {
            EXPECT_TRUE(relNear(formula, be, 1e-12)) << v[0].toInt();
        } else {
            // Half a unit in the second decimal, plus 1e-9 for floating-point error, is the most a
            // rounded value may differ.
            EXPECT_LE(std::fabs(be - formula), 0.005 + 1e-9) << v[0].toInt();
        }
        // Per nucleon: the stored binding energy over A, rounded to 2
        // decimals unless the binding energy is kept in full.
        if (fullPrecision) {
            EXPECT_TRUE(relNear(be / a, ben, 1e-12)) << v[0].toInt();
        } else {
            EXPECT_LE(std::fabs(ben - be / a), 0.005 + 1e-9) << v[0].toInt();
        }
        // Row 1 gives (1.007825032 − 1) × 931.4941024171443 ≈ 7.28897, its quoted excess; rows
        // that match to 1e-12 are counted, and the rest may differ by at most 0.02.
        if (relNear((mass - a) * 931.4941024171443, excess, 1e-12)) {
            ++excessByFormula;
        } else {
            EXPECT_LE(std::fabs(excess - (mass - a) * 931.4941024171443), 0.02) << v[0].toInt();
        }
    }
    // Exactly 80 of the 97 rows hold the excess just as the formula gives it.
    EXPECT_EQ(excessByFormula, 80);
}

TEST_F(FactoryDatabaseTest, TextsAndStableRows) {
    const QSet<QString> modes = {"None - Stable",
                                 "Alpha decay a",
                                 "Electron emission \u00DF-",
                                 "Positron emission \u00DF+",
                                 "Electron capture e",
                                 "Neutron emission",
                                 "Proton emission"};
    for (const QVariantList& v : rows("SELECT Vervalmodus, Halfwaardetijd, HalfwaardetijdSeconden FROM Isotopen")) {
        EXPECT_TRUE(modes.contains(v[0].toString())) << v[0].toString().toStdString();
        // Stable rows are exactly those whose half-life text is "Stable" and that have no value in
        // seconds; every other row has one.
        const bool stable = v[0].toString() == "None - Stable";
        EXPECT_EQ(v[1].toString() == "Stable", stable);
        EXPECT_EQ(v[2].isNull(), stable);
        // SQLite does not enforce CHAR (15), so the length of the half-life text is checked here.
        EXPECT_LE(v[1].toString().size(), 15);
    }
}

TEST_F(FactoryDatabaseTest, ElementsAndConfigurations) {
    // (1.007825032 × 99.9855 + 2.014101778 × 0.0145) / 100, python3
    EXPECT_TRUE(relNear(1.00797094212817,
                        scalar("SELECT RelatieveAtoomMassa FROM ElementenTabel WHERE AantalProtonen = 1").toDouble()));
    const auto iron = rows("SELECT * FROM ElementenTabel WHERE AantalProtonen = 26").first();
    EXPECT_EQ(iron[1].toString(), "Fe");
    EXPECT_EQ(iron[2].toString(), "Iron");
    EXPECT_TRUE(relNear(55.845, iron[3].toDouble()));
    EXPECT_EQ(iron[4].toString(), "1s-2 , 2s-2 , 2p-6 , 3s-2 , 3p-6 , 4s-2 , 3d-6");
    const auto og = rows("SELECT * FROM ElementenTabel WHERE AantalProtonen = 118").first();
    EXPECT_EQ(og[2].toString(), "Oganesson");
    EXPECT_TRUE(relNear(294.0, og[3].toDouble()));
    EXPECT_TRUE(og[4].toString().endsWith("7p-6"));
    EXPECT_TRUE(
        relNear(98.0, scalar("SELECT RelatieveAtoomMassa FROM ElementenTabel WHERE AantalProtonen = 43").toDouble()));
    // Every configuration holds Z electrons in subshells of the right capacity.
    const QRegularExpression part(QStringLiteral("^([1-8])([spdf])-([0-9]+)$"));
    for (const QVariantList& v : rows("SELECT AantalProtonen, ElektronConfiguratie, Naam FROM ElementenTabel")) {
        int electrons = 0;
        // A configuration is a list of parts such as "3d-6" joined by " , "; each part must match
        // a shell number, a subshell letter and an electron count.
        for (const QString& p : v[1].toString().split(QStringLiteral(" , "))) {
            const auto m = part.match(p);
            ASSERT_TRUE(m.hasMatch()) << v[1].toString().toStdString();
            // Capacity from the letter's position: s 0 → 2, p 1 → 6, d 2 → 10, f 3 → 14.
            const int capacity = QString("spdf").indexOf(m.captured(2)) * 4 + 2;
            EXPECT_LE(m.captured(3).toInt(), capacity);
            electrons += m.captured(3).toInt();
        }
        // The parts must add up to Z; iron gives 2 + 2 + 6 + 2 + 6 + 2 + 6 = 26.
        EXPECT_EQ(electrons, v[0].toInt());
        EXPECT_FALSE(v[2].toString().isEmpty());
    }
}

TEST_F(FactoryDatabaseTest, ShellTables) {
    // Shells in order of n, each holding 2n² states: K 2, L 8, on to R 128 for n = 8.
    EXPECT_EQ(scalar("SELECT group_concat(Schilnaam || AantalToestandenOfElektronen, ' ') FROM (SELECT * FROM "
                     "Hoofdkwantumgetal ORDER BY HoofdkwantumgetalN)")
                  .toString(),
              "K2 L8 M18 N32 O50 P72 Q98 R128");
    // Subshells in stored row order, which puts 4s before 3d, each with its capacity and the
    // letter of its shell.
    EXPECT_EQ(scalar("SELECT group_concat(Naam || ':' || AantalToestandenOfElektronen || Schilnaam, ' ') FROM "
                     "(SELECT * FROM ElektronenSubSchillen ORDER BY rowid)")
                  .toString(),
              "1s:2K 2s:2L 2p:6L 3s:2M 3p:6M 4s:2N 3d:10M 4p:6N 5s:2O 4d:10N 5p:6O 6s:2P 4f:14N 5d:10O 6p:6P 7s:2Q "
              "5f:14O 6d:10P 7p:6Q 8s:2R");
}
