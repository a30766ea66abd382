#pragma once
// Nuclear physics: the calculations on one isotope (binding energy, mass
// excess, rest mass and energy, radius and density, decay constant) and on
// one element (relative atomic mass from the abundances of its isotopes),
// plus the small text rules of the element and isotope database.
//
// Masses are atomic masses in u (of the neutral atom), energies in MeV.

#include <string>
#include <vector>

namespace nuclear {

constexpr double kAtomicMassUnitKg = 1.6605390666e-27;       // u, kg
constexpr double kHydrogenAtomMassKg = 1.67353286206015e-27; // m_H (1.007825 u), kg, counted once per proton
constexpr double kNeutronMassKg = 1.67492749804e-27;         // m_n, kg
constexpr double kProtonMassKg = 1.67262192369e-27;          // m_p, kg
constexpr double kElectronMassKg = 9.1093837015e-31;         // m_e, kg
constexpr double kProtonMassU = 1.007276466620409;           // m_p, u
constexpr double kNeutronMassU = 1.0086649159477235;         // m_n, u
constexpr double kElectronMassU = 0.0005485799090624057;     // m_e, u
// Electronvolts per kilogram of mass defect, as the factory binding
// energies were computed (c²/e would be 5.6095886e35).
constexpr double kBindingEnergyEVPerKg = 5.6098588e35;
constexpr double kRestMassEVPerU = 931494102.4171442;      // eV/c² per u
constexpr double kRestEnergyMeVPerU = 931.4941808495704;   // MeV per u
constexpr double kSphereVolumeFactor = 4.1887902047863905; // 4π/3
constexpr double kDensityFactor = 1.6605390665999997e18;   // u per fm³ → kg/m³
constexpr double kRadiusExponent = 0.3333;                 // R = A^0.3333 fm (not 1/3)
constexpr double kLn2 = 0.693;                             // as the decay constant uses it
constexpr double kSecondsPerYear = 3.1536e7;               // 365 days
// The atomic-mass calculation needs the element's abundances to add up to
// 100 % within this many percent.
constexpr double kAbundanceTolerancePercent = 0.01;

/// MeV per u: 1.4924180856015513e-10 J / 1.602176634e-19 J/eV / 1e6, divided
/// in this order (931.4941024171443).
double mevPerAtomicMassUnit();

/// Total binding energy in MeV of a nucleus of Z protons and N neutrons whose
/// atom has the mass M (u): BE = ((Z m_H + N m_n) − M u) × k_BE / 1e6.
double bindingEnergyMeV(int protons, int neutrons, double atomMassU);

/// Binding energy per nucleon BE / A in MeV (A = 0 gives INF or NAN).
double bindingEnergyPerNucleonMeV(double bindingEnergyMeV, int massNumber);

/// Mass excess (M − A) × MeV-per-u in MeV.
double massExcessMeV(double atomMassU, int massNumber, double mevPerU);

/// Rest mass M × 931494102.4171442 / 1e6 in MeV/c².
double restMassMeV(double atomMassU);
/// Rest energy M × 931.4941808495704 in MeV.
double restEnergyMeV(double atomMassU);
/// Binding energy as a percentage of the rest energy.
double bindingToRestEnergyPercent(double bindingEnergyMeV, double atomMassU);

/// Nuclear radius R = A^0.3333 in fm.
double nuclearRadiusFm(int massNumber);
/// Mean nuclear density M / (4π/3 R³) in kg/m³, R from nuclearRadiusFm.
double nuclearDensityKgM3(double atomMassU, int massNumber);

/// Decay constant λ = ln 2 / T per second and per year (365 days).
struct DecayConstant {
    bool stable = false; ///< T = 0: no decay constant
    double perSecond = 0;
    double perYear = 0;
};
DecayConstant decayConstant(double halfLifeSeconds);

/// One isotope's share of its element: abundance in percent, atomic mass in u.
struct IsotopeShare {
    double abundancePercent = 0;
    double atomMassU = 0;
};
/// Relative atomic mass Σ(abundance × M) / 100 over the shares whose
/// abundance is above 0, summed in the given order.
double relativeAtomicMass(const std::vector<IsotopeShare>& shares);

/// True when the abundances add up to within 0.01 % of 100 % (strictly).
bool abundanceCompleteForAtomicMass(double totalPercent);

/// The decay-mode picker's entry as the database keeps it: Greek letters
/// replaced as an 8-bit Western code page does (α → a, β → ß, ε → e, other
/// letters outside it → ?), then cut to the field's 20 characters without
/// trailing blanks. UTF-8 in and out.
std::string decayModeStoredText(const std::string& entry);

constexpr int kDecayModeFieldLength = 20;

/// The mark of a nuclide on the charts: symbol, mass number, "-", proton
/// number, as "Fe56-26" (an element without a symbol gives "56-26").
std::string nuclideMarkText(const std::string& symbol, int massNumber, int protons);

} // namespace nuclear
