#pragma once
// The element and isotope database's files and connection: the working copy
// Element.db and the personal backup Element_BackUp.db in the program's
// folder, the factory copy in the resource ":/STARTDATA", and the one
// SQLite connection the nuclear-physics screen works over. Every table and
// column name of the screen lives here: the queries of its grids, and the
// reads of the charts and the atomic-mass calculation as plain structs.
//
// Every file is written through a temporary file in the same folder, flushed
// to disk, then renamed over the target, then the folder flushed: a failure
// or a power cut leaves the old file or the new one, never a half-written
// one. The temporary file is hidden and named as only this program names
// its files (".Element.db.veltrano-Ab3dEf.tmp"), so no file of the user's
// is ever taken for one. Functions that can fail return the error's text
// (with the system's reason, as "No space left on device"), empty on
// success.

#include "nuclear/uQMNuclearPhysicsModel.h"

#include <QString>
#include <functional>
#include <vector>

class DataSet;
class QSqlError;

namespace elementdb {

/// The folder of the data files: the executable's folder, unless a test or
/// an embedding program has set another one.
QString dataFolder();
/// Sets the data folder; an empty text goes back to the executable's folder.
void setDataFolder(const QString& folder);

QString workingPath(); ///< folder + "Element.db"
QString backupPath();  ///< folder + "Element_BackUp.db"

/// Writes the resource `resourceName` (":/" + name) to `fileName`, through a
/// temporary file and 1 MiB at a time.
QString extractResourceToFile(const QString& resourceName, const QString& fileName);
/// Copies a file over another one the same way; a new file takes the mode
/// of the file it copies.
QString copyFile(const QString& from, const QString& to);
/// Both write through a symbolic link: the temporary file is made beside the
/// file the link names and renamed over it, and the link stays. A link that
/// names no file is written to not at all; this says so (empty otherwise).
QString linkProblem(const QString& path);
/// Called with the temporary file's path once it is written and flushed,
/// before it is renamed over the target; returning false stops the write
/// there, as a crash at that moment would (the temporary file stays). Lets
/// a test stand in for a crash; nullptr: none.
void setBeforeRenameHook(std::function<bool(const QString& temporaryPath)> hook);

/// Removes the temporary copies of Element.db and Element_BackUp.db that a
/// crash between a copy's flush and its rename left beside them (for a
/// link, beside the file it names): plain files of exactly their names
/// only. A copy another window is writing right now (it holds it locked,
/// or is about to) stays, and so does every other file, whatever its name.
void removeLeftoverCopies();

/// Checks a database file without changing it: it opens, it holds the
/// element and isotope tables, and SQLite's integrity check passes. Empty
/// when sound, else the problem in words.
QString checkFile(const QString& path);
/// What a user can do about a damaged working copy.
QString damageAdvice();

/// The name of the connection (QSqlDatabase::database(connectionName())).
QString connectionName();
/// Opens `path` read-write (never creating an empty file; read-only when
/// it has no write permission), checks that it holds the element and
/// isotope tables and passes SQLite's quick check; closes it again when
/// not. A damaged file, or a folder where the file belongs, is told in the
/// program's words with what to do.
QString open(const QString& path);
void close();
bool isOpen();
/// Why the open database cannot be written (read-only file or folder, or
/// the file replaced by another copy of the program since it was opened);
/// empty when nothing stands in the way.
QString writeProblem();
/// The message that refuses to replace `path` because it is read-only (it
/// cannot be written, or has no write permission bit: root may write any
/// file, yet the user's choice holds); empty when nothing stands in the way.
QString readOnlyRefusal(const QString& path);
/// The text to show for a failed write on the connection: the program's
/// words when the database cannot be written at all or its disk is full,
/// else the engine's.
QString describeWriteError(const QSqlError& error);

/// Binds the grids' data sets to their queries, tables, keys and fields.
void setUpElementQuery(DataSet* elements);
void setUpIsotopeQuery(DataSet* isotopes);
/// The isotopes of element `z`, lightest first.
void selectIsotopesOf(DataSet* isotopes, int z);
void setUpBrowserQuery(DataSet* browser);
void setUpConfigurationQuery(DataSet* configurations);

/// Fields of the grids' rows, for the frame's reads and stored results.
namespace field {
inline const QString protons = QStringLiteral("AantalProtonen");
inline const QString symbol = QStringLiteral("Mnemonic");
inline const QString name = QStringLiteral("Naam");
inline const QString relativeAtomicMass = QStringLiteral("RelatieveAtoomMassa");
inline const QString neutrons = QStringLiteral("AantalNeutronen");
inline const QString massNumber = QStringLiteral("Massagetal");
inline const QString atomicMass = QStringLiteral("MassaAtoom");
inline const QString massExcess = QStringLiteral("Massaoverschot");
inline const QString bindingEnergy = QStringLiteral("Bindingsenergie");
inline const QString bindingEnergyPerNucleon = QStringLiteral("BindingsenergiePerNucleon");
inline const QString abundance = QStringLiteral("Voorkomen");
inline const QString halfLifeSeconds = QStringLiteral("HalfwaardetijdSeconden");
inline const QString decayMode = QStringLiteral("Vervalmodus");
} // namespace field

/// One isotope of a nuclide chart; a NULL number reads as 0.
struct ChartIsotope {
    int protons = 0;
    int neutrons = 0;
    int massNumber = 0;
    double bindingEnergy = 0;
    double bindingEnergyPerNucleon = 0;
    QString symbol; ///< empty when no element row has its proton number
};
enum class Stability { Stable, Unstable }; ///< abundance > 0, or exactly 0
enum class ChartOrder { ProtonsThenNeutrons, MassNumber };
/// The stable or unstable isotopes in the chart's order (rows without an
/// abundance are neither).
std::vector<ChartIsotope> chartIsotopes(Stability stability, ChartOrder order);
/// The abundance and mass of each isotope of element `z` with an abundance
/// above 0; `massMissing` when one of them has no mass (the file may come
/// from another program).
struct IsotopeShares {
    std::vector<nuclear::IsotopeShare> shares;
    bool massMissing = false;
};
IsotopeShares isotopeShares(int z);

} // namespace elementdb
