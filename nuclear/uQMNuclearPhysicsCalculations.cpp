// The calculation buttons of the nuclear-physics screen: each reads the
// current isotope (or element), computes with the model and reports in a
// message that names the element; four of them offer to store the result.
#include "common/DataGrid.h"
#include "common/DataSet.h"
#include "common/Messages.h"
#include "common/Numbers.h"
#include "nuclear/uQMNuclearPhysics.h"
#include "nuclear/uQMNuclearPhysicsDatabase.h"
#include "nuclear/uQMNuclearPhysicsModel.h"
#include "nuclear/uQMNuclearPhysicsPrivate.h"

#include <cmath>

namespace field = elementdb::field;

namespace {
const QString CR = QStringLiteral("\r");

// Writes `value` into `field` of the data set's current row on Yes. The
// tables keep finite numbers only: an infinite or undefined result (a mass
// number of 0) is shown but not stored.
void askToStore(DataSet* dataSet, const QString& text, const QString& field, double value) {
    Messages::askYesNo(
        text,
        [dataSet, field, value](bool yes) {
            if (!yes || !dataSet->isOpen() || dataSet->currentRow() < 0) return;
            if (!std::isfinite(value)) {
                Messages::conversionError(num::shortest(value));
                return;
            }
            if (!dataSet->edit()) return;
            dataSet->setValue(field, value);
            dataSet->post();
        },
        Messages::QuestionIcon::Information);
}

/// How a message names a value an isotope lacks: in words, and the column
/// the user fills it in.
struct ValueName {
    QString words;
    QString column;
};
ValueName valueName(const QString& name) {
    if (name == field::massNumber) return {QStringLiteral("mass number"), QStringLiteral("Mass No")};
    if (name == field::atomicMass) return {QStringLiteral("mass"), QStringLiteral("Mass (\u03BC)")};
    if (name == field::neutrons) return {QStringLiteral("neutron number"), QStringLiteral("Neutr.")};
    return {QStringLiteral("binding energy"), QStringLiteral("BE (MeV)")};
}

/// "no mass number and no mass to calculate with: fill in its "Mass No" and
/// "Mass (μ)"".
QString lacking(const QStringList& names) {
    QStringList words, columns;
    for (const QString& name : names) {
        const ValueName v = valueName(name);
        words << QStringLiteral("no ") + v.words;
        columns << QLatin1Char('"') + v.column + QLatin1Char('"');
    }
    return words.join(QStringLiteral(" and ")) + QStringLiteral(" to calculate with: fill in its ") +
           columns.join(QStringLiteral(" and ")) + QLatin1Char('.');
}
} // namespace

double TFrameNuclearPhysics::isotopeNumber(const QString& name) const {
    return FDQuery2->currentValue(name).toDouble();
}

bool TFrameNuclearPhysics::haveIsotope(std::initializer_list<QString> fields) {
    if (!FDQuery2->isOpen()) return false; // closed database: nothing to act on
    // The calculation reads the values as stored: a value just typed counts.
    if (!postPendingEdits()) return false;
    if (FDQuery2->currentRow() < 0) {
        Messages::showMessage(QStringLiteral("There is no isotope of ") + m_shownName +
                              QStringLiteral(" to calculate with."));
        return false;
    }
    // A missing value never reads as 0: the result would look valid.
    QStringList missing;
    for (const QString& name : fields)
        if (FDQuery2->currentValue(name).isNull()) missing << name;
    if (missing.isEmpty()) return true;
    Messages::showMessage(QStringLiteral("This isotope of ") + m_shownName + QStringLiteral(" has ") +
                          lacking(missing));
    return false;
}

void TFrameNuclearPhysics::Button4Click() {
    if (!FDQuery1->isOpen() || m_shownElementRow < 0) return;
    // The sum reads the stored isotopes: a mass just typed counts.
    if (!postPendingEdits()) return;
    const elementdb::IsotopeShares shares = elementdb::isotopeShares(m_shownZ);
    if (shares.massMissing) {
        Messages::showMessage(QStringLiteral("An isotope of ") + m_shownName +
                              QStringLiteral(" with an abundance above 0 has ") + lacking({field::atomicMass}));
        return;
    }
    const double result = nuclear::relativeAtomicMass(shares.shares);
    askToStore(FDQuery1,
               QStringLiteral("De relatieve atoommassa van ") + m_shownName + QStringLiteral(" bedraagt ") +
                   num::fixed(result, 15, 6) + QStringLiteral(" \u03BC") + CR + CR +
                   QStringLiteral("Deze waarde opslaan in de elemententabel ?"),
               field::relativeAtomicMass, result);
}

void TFrameNuclearPhysics::Button5Click() {
    if (!haveIsotope({field::atomicMass, field::massNumber})) return;
    const double excess = nuclear::massExcessMeV(
        isotopeNumber(field::atomicMass), static_cast<int>(isotopeNumber(field::massNumber)), MeVPerAtomicMassUnit);
    askToStore(FDQuery2,
               QStringLiteral("The calculated mass excess for the selected isotope of ") + m_shownName +
                   QStringLiteral(" is ") + num::fixed(excess, 15, 3) + QStringLiteral(" MeV") + CR + CR +
                   QStringLiteral("Store this value in the table?"),
               field::massExcess, excess);
}

void TFrameNuclearPhysics::Button2Click() {
    if (!haveIsotope({field::neutrons, field::atomicMass})) return;
    const double be =
        nuclear::bindingEnergyMeV(static_cast<int>(isotopeNumber(field::protons)),
                                  static_cast<int>(isotopeNumber(field::neutrons)), isotopeNumber(field::atomicMass));
    askToStore(FDQuery2,
               QStringLiteral("The total Binding Energy (BE) for the selected isotope of ") + m_shownName +
                   QStringLiteral(" is ") + num::fixed(be, 15, 3) + QStringLiteral(" MeV") + CR + CR +
                   QStringLiteral("Store this value in the table?"),
               field::bindingEnergy, be);
}

void TFrameNuclearPhysics::Button3Click() {
    if (!haveIsotope({field::bindingEnergy, field::massNumber})) return;
    const double perNucleon = nuclear::bindingEnergyPerNucleonMeV(isotopeNumber(field::bindingEnergy),
                                                                  static_cast<int>(isotopeNumber(field::massNumber)));
    askToStore(FDQuery2,
               QStringLiteral("The Binding Energy Per Nucleon for the selected isotope of ") + m_shownName +
                   QStringLiteral(" is ") + num::fixed(perNucleon, 15, 4) + QStringLiteral(" MeV") + CR + CR +
                   QStringLiteral("Store this value in the table ?"),
               field::bindingEnergyPerNucleon, perNucleon);
}

void TFrameNuclearPhysics::Button9Click() {
    // Rest mass and energy need only the mass; the ratio also needs the
    // binding energy, and says so when it is missing.
    if (!haveIsotope({field::atomicMass})) return;
    const double mass = isotopeNumber(field::atomicMass);
    const QString ratio =
        FDQuery2->currentValue(field::bindingEnergy).isNull()
            ? QStringLiteral("this isotope has ") + lacking({field::bindingEnergy})
            : num::fixed(nuclear::bindingToRestEnergyPercent(isotopeNumber(field::bindingEnergy), mass), 5, 5) +
                  QStringLiteral(" %");
    Messages::showInformation(
        QStringLiteral("The rest mass and rest energy of this isotope of ") + m_shownName + QStringLiteral(" are : ") +
        CR + CR + QStringLiteral("Rest mass (in MeV/c\u00B2) = ") + num::exponent(nuclear::restMassMeV(mass), 5, 2) +
        CR + CR + QStringLiteral("Rest energy (in MeV)  = ") + num::exponent(nuclear::restEnergyMeV(mass), 5, 2) + CR +
        CR + QStringLiteral("Ratio of binding energy to resting energy : ") + ratio);
}

void TFrameNuclearPhysics::Button1Click() {
    if (!haveIsotope({field::massNumber, field::atomicMass})) return;
    const int a = static_cast<int>(isotopeNumber(field::massNumber));
    Messages::showInformation(
        QStringLiteral("The calculated average radius and the density of this isotope of ") + m_shownName +
        QStringLiteral(" are : ") + CR + CR + QStringLiteral("Radius (in femtometer) = ") +
        num::fixed(nuclear::nuclearRadiusFm(a), 5, 2) + CR + CR + QStringLiteral("Density (in kg/m\u00B3) = ") +
        num::exponent(nuclear::nuclearDensityKgM3(isotopeNumber(field::atomicMass), a), 5, 2));
}

void TFrameNuclearPhysics::Button7Click() {
    // No half-life in seconds is a stable isotope.
    if (!haveIsotope({})) return;
    const nuclear::DecayConstant lambda = nuclear::decayConstant(isotopeNumber(field::halfLifeSeconds));
    if (lambda.stable) {
        Messages::showMessage(QStringLiteral("This isotope is stable !"));
        return;
    }
    Messages::showInformation(QStringLiteral("The decay constant of this isotope of ") + m_shownName +
                              QStringLiteral(" is : ") + CR + CR + QStringLiteral("Decay constant = ") +
                              num::exponent(lambda.perSecond, 5, 2) + QStringLiteral("   per second ") + CR + CR +
                              QStringLiteral(" And this is per year : ") + num::exponent(lambda.perYear, 5, 2));
}
