/*
 * Pure functions that turn an isotope's atomic mass, particle counts and half-life into the
 * screen's derived values, and an element's isotope shares into its relative atomic mass, plus two
 * text rules for the database and the charts. No function keeps state, so they can be called in
 * any order. The isotope grid calls decayModeStoredText when a decay mode is picked and
 * abundanceCompleteForAtomicMass to enable the atomic-mass calculation.
 */
#include "nuclear/uQMNuclearPhysicsModel.h"

#include "common/PhysicalConstants.h"

#include <cmath>

namespace nuclear {

double mevPerAtomicMassUnit() {
    // Divided in this order, so the last bits match the factory mass excesses.
    return 1.4924180856015513e-10 / si::elementaryCharge / 1e6;
}

double bindingEnergyMeV(int protons, int neutrons, double atomMassU) {
    // The defect uses the hydrogen atom's mass per proton, so the electrons of the neutral atom
    // cancel against those counted in M.
    const double mass = atomMassU * kAtomicMassUnitKg;
    const double defect = (protons * kHydrogenAtomMassKg + neutrons * kNeutronMassKg) - mass;
    return defect * kBindingEnergyEVPerKg / 1e6;
}

double bindingEnergyPerNucleonMeV(double bindingEnergyMeV, int massNumber) {
    return bindingEnergyMeV / static_cast<double>(massNumber);
}

// The caller passes the MeV-per-u factor, as mevPerAtomicMassUnit computes it, rather than this
// function fetching it.
double massExcessMeV(double atomMassU, int massNumber, double mevPerU) { return (atomMassU - massNumber) * mevPerU; }

double restMassMeV(double atomMassU) { return atomMassU * kRestMassEVPerU / 1e6; }

double restEnergyMeV(double atomMassU) { return atomMassU * kRestEnergyMeVPerU; }

double bindingToRestEnergyPercent(double bindingEnergyMeV, double atomMassU) {
    return bindingEnergyMeV / restEnergyMeV(atomMassU) * 100.0;
}

double nuclearRadiusFm(int massNumber) { return std::pow(static_cast<double>(massNumber), kRadiusExponent); }

// The volume is in fm³ from nuclearRadiusFm, so massNumber must be at least 1; the isotope grid
// refuses a mass number of 0.
double nuclearDensityKgM3(double atomMassU, int massNumber) {
    const double volume = std::pow(nuclearRadiusFm(massNumber), 3.0) * kSphereVolumeFactor;
    return atomMassU / volume * kDensityFactor;
}

DecayConstant decayConstant(double halfLifeSeconds) {
    DecayConstant result;
    // A half-life of exactly 0 marks a stable isotope and keeps the division below from running;
    // for example T = 0.693 s gives 1 per second and 3.1536e7 per year.
    if (halfLifeSeconds == 0) {
        result.stable = true;
        return result;
    }
    result.perSecond = kLn2 / halfLifeSeconds;
    result.perYear = result.perSecond * kSecondsPerYear;
    return result;
}

// Empty shares give 0; 75 % of 35 u and 25 % of 37 u give (2625 + 925) / 100 = 35.5.
double relativeAtomicMass(const std::vector<IsotopeShare>& shares) {
    double sum = 0;
    for (const IsotopeShare& s : shares)
        if (s.abundancePercent > 0) sum += s.abundancePercent * s.atomMassU;
    return sum / 100.0;
}

bool abundanceCompleteForAtomicMass(double totalPercent) {
    // Strict comparison: a total of 99.995 passes, while 100.02 does not.
    return std::fabs(totalPercent - 100.0) < kAbundanceTolerancePercent;
}

std::string decayModeStoredText(const std::string& entry) {
    // Walk the UTF-8 text by code point; the Greek letters the picker uses
    // become what a Western 8-bit code page makes of them on the way to the
    // file, which is how the factory rows were written.
    std::u32string points;
    // Only the lead byte's range picks the sequence length; a sequence cut short at the end of the
    // text keeps the bits read so far.
    for (std::size_t i = 0; i < entry.size();) {
        const unsigned char c = static_cast<unsigned char>(entry[i]);
        char32_t cp = c;
        int extra = 0;
        if (c >= 0xF0) {
            cp = c & 0x07;
            extra = 3;
        } else if (c >= 0xE0) {
            cp = c & 0x0F;
            extra = 2;
        } else if (c >= 0xC0) {
            cp = c & 0x1F;
            extra = 1;
        }
        ++i;
        for (int k = 0; k < extra && i < entry.size(); ++k, ++i)
            cp = (cp << 6) | (static_cast<unsigned char>(entry[i]) & 0x3F);
        switch (cp) {
        case U'\u03B1':
            cp = U'a';
            break;
        case U'\u03B2':
            cp = U'\u00DF';
            break;
        case U'\u03B5':
            cp = U'e';
            break;
        default:
            // After this switch every code point is at most 0xFF (ß is 0xDF), so the encoder below
            // never needs more than two bytes.
            if (cp > 0xFF) cp = U'?';
        }
        points.push_back(cp);
    }
    // The cut counts code points, not bytes: "Isomeric transition γ" becomes 21 points with γ as
    // '?', is cut to 20, and the trailing blank is dropped, leaving "Isomeric transition".
    if (points.size() > static_cast<std::size_t>(kDecayModeFieldLength)) points.resize(kDecayModeFieldLength);
    while (!points.empty() && points.back() == U' ')
        points.pop_back();
    std::string out;
    for (char32_t cp : points) {
        if (cp < 0x80) {
            out.push_back(static_cast<char>(cp));
        } else {
            out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        }
    }
    return out;
}

std::string nuclideMarkText(const std::string& symbol, int massNumber, int protons) {
    return symbol + std::to_string(massNumber) + "-" + std::to_string(protons);
}

} // namespace nuclear
