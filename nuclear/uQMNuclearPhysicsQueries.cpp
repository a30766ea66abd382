// The queries of the nuclear-physics screen's grids: their tables, keys and
// the fields a typed value is checked against.
#include "common/DataSet.h"
#include "nuclear/uQMNuclearPhysicsDatabase.h"

#include <limits>

namespace elementdb {

// The grids' queries. Numbers a column can only hold in a range are refused
// outside it, so no typo stores a negative mass or a mass number of 0 (which
// the calculations divide by); nor can the values the calculations need be
// emptied. Half-life and abundance may be empty (stable, or not known).
namespace {
// Infinite bounds, as -kAny and kAny, leave a field unlimited on that side.
constexpr double kAny = std::numeric_limits<double>::infinity();
// Passed as a field's last argument to mark it as one that may not be emptied.
constexpr bool kNeeded = false; // DataField::canBeEmpty
// Six decimals show a mass: a smaller one would read "0.000000".
constexpr double kSmallestShownMass = 0.000001;
} // namespace

// Rows are keyed on the proton number and ordered by it, so the element grid's row order follows
// Z.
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

// Sets no SQL: selectIsotopesOf supplies the query and its parameter before each open. Keyed on
// Volgnummer; neutrons must be at least 0, the mass number at least 1 and the atomic mass at least
// 0.000001, and none of the three may be emptied, while abundance is held to 0 to 100 and the
// half-life in seconds to 0 or more.
void setUpIsotopeQuery(DataSet* isotopes) {
    isotopes->setConnectionName(connectionName());
    isotopes->setTable(QStringLiteral("Isotopen"), QStringLiteral("Volgnummer"));
    isotopes->setFields({
        {QStringLiteral("Volgnummer"), DataField::Integer, 0, false, true, {}, -kAny, kAny},
        {field::symbol, DataField::Text, 2, true, true, {}, -kAny, kAny},
        {field::protons, DataField::Integer, 0, false, true, {}, -kAny, kAny},
        {field::neutrons, DataField::Integer, 0, false, false, {}, 0, kAny, kNeeded},
        {field::massNumber, DataField::Integer, 0, false, false, {}, 1, kAny, kNeeded},
        {field::atomicMass, DataField::Float, 0, false, false, QStringLiteral("#,##0.000000"), kSmallestShownMass, kAny,
         kNeeded},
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
    // Ordering by mass number puts the heaviest isotope last, which selectElement relies on when
    // it moves to the last row.
    isotopes->setSql(QStringLiteral("Select * From Isotopen where AantalProtonen = :nr Order By Massagetal ASC"));
    isotopes->setParam(QStringLiteral(":nr"), z);
}

// Sets no table or key, only the query; it lists six number fields with their display formats and
// no limits. Rows are ordered by proton number alone, so the SQL fixes no order among one
// element's isotopes.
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

// Uses the same table, key and query as the element grid, but the name and relative atomic mass
// have their second flag set, and the relative atomic mass has no display format and no lower
// bound.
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

} // namespace elementdb
