// The calculation buttons of the nuclear-physics screen: each reads the
// current isotope (or element), computes with the model and reports in a
// message that names the element; four of them offer to store the result.
#include "common/DataSet.h"
#include "common/Messages.h"
#include "common/Numbers.h"
#include "nuclear/uQMNuclearPhysics.h"
#include "nuclear/uQMNuclearPhysicsDatabase.h"
#include "nuclear/uQMNuclearPhysicsModel.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>

namespace {
const QString CR = QStringLiteral("\r");

// Writes `value` into `field` of the data set's current row on Yes.
void askToStore(DataSet* dataSet, const QString& text, const QString& field, double value) {
    Messages::askYesNo(
        text,
        [dataSet, field, value](bool yes) {
            if (!yes || !dataSet->isOpen() || dataSet->currentRow() < 0 || !dataSet->edit()) return;
            dataSet->setValue(field, value);
            dataSet->post();
        },
        Messages::QuestionIcon::Information);
}
} // namespace

double TFrameNuclearPhysics::isotopeNumber(const char* field) const {
    return FDQuery2->currentValue(QString::fromLatin1(field)).toDouble();
}

bool TFrameNuclearPhysics::haveIsotope() const {
    if (!FDQuery2->isOpen()) return false; // closed database: nothing to act on
    if (FDQuery2->currentRow() >= 0) return true;
    Messages::showMessage(QStringLiteral("There is no isotope of ") + m_shownName +
                          QStringLiteral(" to calculate with."));
    return false;
}

void TFrameNuclearPhysics::Button4Click() {
    if (!FDQuery1->isOpen() || m_shownElementRow < 0) return;
    QSqlQuery q(QSqlDatabase::database(elementdb::connectionName(), false));
    q.prepare(QStringLiteral("Select * From Isotopen where AantalProtonen = :nr and Voorkomen > 0"));
    q.bindValue(QStringLiteral(":nr"), m_shownZ);
    if (!q.exec()) return;
    std::vector<nuclear::IsotopeShare> shares;
    const int abundance = q.record().indexOf(QStringLiteral("Voorkomen"));
    const int mass = q.record().indexOf(QStringLiteral("MassaAtoom"));
    while (q.next())
        shares.push_back({q.value(abundance).toDouble(), q.value(mass).toDouble()});
    q.finish();
    const double result = nuclear::relativeAtomicMass(shares);
    askToStore(FDQuery1,
               QStringLiteral("De relatieve atoommassa van ") + m_shownName + QStringLiteral(" bedraagt ") +
                   num::fixed(result, 15, 6) + QStringLiteral(" \u03BC") + CR + CR +
                   QStringLiteral("Deze waarde opslaan in de elemententabel ?"),
               QStringLiteral("RelatieveAtoomMassa"), result);
}

void TFrameNuclearPhysics::Button5Click() {
    if (!haveIsotope()) return;
    const double excess = nuclear::massExcessMeV(isotopeNumber("MassaAtoom"),
                                                 static_cast<int>(isotopeNumber("Massagetal")), MeVPerAtomicMassUnit);
    askToStore(FDQuery2,
               QStringLiteral("The calculated mass excess for the selected isotope of ") + m_shownName +
                   QStringLiteral(" is ") + num::fixed(excess, 15, 3) + QStringLiteral(" MeV") + CR + CR +
                   QStringLiteral("Store this value in the table?"),
               QStringLiteral("Massaoverschot"), excess);
}

void TFrameNuclearPhysics::Button2Click() {
    if (!haveIsotope()) return;
    const double be =
        nuclear::bindingEnergyMeV(static_cast<int>(isotopeNumber("AantalProtonen")),
                                  static_cast<int>(isotopeNumber("AantalNeutronen")), isotopeNumber("MassaAtoom"));
    askToStore(FDQuery2,
               QStringLiteral("The total Binding Energy (BE) for the selected isotope of ") + m_shownName +
                   QStringLiteral(" is ") + num::fixed(be, 15, 3) + QStringLiteral(" MeV") + CR + CR +
                   QStringLiteral("Store this value in the table?"),
               QStringLiteral("Bindingsenergie"), be);
}

void TFrameNuclearPhysics::Button3Click() {
    if (!haveIsotope()) return;
    const double perNucleon = nuclear::bindingEnergyPerNucleonMeV(isotopeNumber("Bindingsenergie"),
                                                                  static_cast<int>(isotopeNumber("Massagetal")));
    askToStore(FDQuery2,
               QStringLiteral("The Binding Energy Per Nucleon for the selected isotope of ") + m_shownName +
                   QStringLiteral(" is ") + num::fixed(perNucleon, 15, 4) + QStringLiteral(" MeV") + CR + CR +
                   QStringLiteral("Store this value in the table ?"),
               QStringLiteral("BindingsenergiePerNucleon"), perNucleon);
}

void TFrameNuclearPhysics::Button9Click() {
    if (!haveIsotope()) return;
    const double mass = isotopeNumber("MassaAtoom");
    Messages::showMessage(
        QStringLiteral("The rest mass and rest energy of this isotope of ") + m_shownName + QStringLiteral(" are : ") +
        CR + CR + QStringLiteral("Rest mass (in MeV/c\u00B2) = ") + num::exponent(nuclear::restMassMeV(mass), 5, 2) +
        CR + CR + QStringLiteral("Rest energy (in MeV)  = ") + num::exponent(nuclear::restEnergyMeV(mass), 5, 2) + CR +
        CR + QStringLiteral("Ratio of binding energy to resting energy : ") +
        num::fixed(nuclear::bindingToRestEnergyPercent(isotopeNumber("Bindingsenergie"), mass), 5, 5) +
        QStringLiteral(" %"));
}

void TFrameNuclearPhysics::Button1Click() {
    if (!haveIsotope()) return;
    const int a = static_cast<int>(isotopeNumber("Massagetal"));
    Messages::showMessage(QStringLiteral("The calculated average radius and the density of this isotope of ") +
                          m_shownName + QStringLiteral(" are : ") + CR + CR +
                          QStringLiteral("Radius (in femtometer) = ") + num::fixed(nuclear::nuclearRadiusFm(a), 5, 2) +
                          CR + CR + QStringLiteral("Density (in kg/m\u00B3) = ") +
                          num::exponent(nuclear::nuclearDensityKgM3(isotopeNumber("MassaAtoom"), a), 5, 2));
}

void TFrameNuclearPhysics::Button7Click() {
    if (!haveIsotope()) return;
    const nuclear::DecayConstant lambda = nuclear::decayConstant(isotopeNumber("HalfwaardetijdSeconden"));
    if (lambda.stable) {
        Messages::showMessage(QStringLiteral("This isotope is stable !"));
        return;
    }
    Messages::showMessage(QStringLiteral("The decay constant of this isotope of ") + m_shownName +
                          QStringLiteral(" is : ") + CR + CR + QStringLiteral("Decay constant = ") +
                          num::exponent(lambda.perSecond, 5, 2) + QStringLiteral("   per second ") + CR + CR +
                          QStringLiteral(" And this is per year : ") + num::exponent(lambda.perYear, 5, 2));
}
