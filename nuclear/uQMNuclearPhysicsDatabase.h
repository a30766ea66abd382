#pragma once
// The element and isotope database's files and connection: the working copy
// Element.db and the personal backup Element_BackUp.db in the program's
// folder, the factory copy in the resource ":/STARTDATA", and the one
// SQLite connection the nuclear-physics screen works over.
//
// Every file is written through a temporary file in the same folder that is
// renamed over the target only when complete, so a failure never leaves a
// half-written database behind. Functions that can fail return the error's
// text, empty on success.

#include <QString>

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
/// Copies a file over another one the same way.
QString copyFile(const QString& from, const QString& to);

/// The name of the connection (QSqlDatabase::database(connectionName())).
QString connectionName();
/// Opens `path` read-write (never creating an empty file) and checks that
/// it holds the element and isotope tables; closes it again when not.
QString open(const QString& path);
void close();
bool isOpen();

} // namespace elementdb
