// The nuclear calculations against values worked out by hand with python3 from
// the formulas (mass in kg = M × 1.6605390666e-27; defect against
// Z × 1.67353286206015e-27 + N × 1.67492749804e-27; × 5.6098588e35 eV/kg),
// on factory rows: H-2 (M 2.014101778), H-3 (T 390000000 s), Fe-56 (M 55.93494).
#include "common/NumberFormat.h"
#include "nuclear/uQMNuclearPhysicsModel.h"
#include "support/Tolerance.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

using namespace nuclear;

// The expected figure is the energy of one atomic mass unit in joules divided by the elementary
// charge and by 1e6, so the function returns MeV. relNear compares relatively rather than exactly.
TEST(NuclearPhysicsModel, MeVPerAtomicMassUnit) {
    // python3: 1.4924180856015513e-10 / 1.602176634e-19 / 1e6
    EXPECT_TRUE(relNear(931.4941024171443, mevPerAtomicMassUnit()));
}

// Each case checks the raw MeV value and the text formatFixed makes of it at width 15 with three
// decimals, so a change in either the physics or the rounding shows. For hydrogen-1 the defect is
// about 1.35e-5 MeV, which prints as "0.000".
TEST(NuclearPhysicsModel, BindingEnergyOfFactoryRows) {
    struct Case {
        int z, n;
        double mass, expected;
        const char* shown; // F(15, 3) as the message prints it
    } cases[] = {
        {1, 1, 2.014101778, 2.2246869069833375, "2.225"},  // deuteron
        {26, 30, 55.93494, 492.27986185419763, "492.280"}, // iron-56
        {1, 0, 1.007825032, 1.3534768892203197e-05, "0.000"},
        {92, 146, 238.050788, 1801.7770941291112, "1801.777"},
    };
    for (const Case& c : cases) {
        const double be = bindingEnergyMeV(c.z, c.n, c.mass);
        // Streaming z and n names the failing case in the report.
        EXPECT_TRUE(relNear(c.expected, be)) << c.z << ", " << c.n;
        EXPECT_EQ(numfmt::formatFixed(be, 15, 3), c.shown);
    }
}

// A zero mass is not refused: the mass term drops out of the defect and what is left is the energy
// of one hydrogen atom plus one neutron, about 1878.44 MeV.
TEST(NuclearPhysicsModel, NullMassGivesTheNucleonsAlone) {
    // (1 × m_H + 1 × m_n) × 5.6098588e35 / 1e6, python3
    EXPECT_TRUE(relNear(1878.4389817558995, bindingEnergyMeV(1, 1, 0.0)));
}

// The per-nucleon value divides a stored binding energy by A: 2.224686906983337 / 2 = 1.11234…,
// which prints as "1.1123" with four decimals.
TEST(NuclearPhysicsModel, PerNucleonExcessRestMassRadiusDensity) {
    // Stored H-2 binding energy 2.224686906983337 over A = 2.
    EXPECT_EQ(numfmt::formatFixed(bindingEnergyPerNucleonMeV(2.224686906983337, 2), 15, 4), "1.1123");
    // (2.014101778 − 2) × 931.4941024171443
    EXPECT_TRUE(relNear(13.135723040595945, massExcessMeV(2.014101778, 2, mevPerAtomicMassUnit())));
    // 2^0.3333 and 2.014101778 / (R³ × 4π/3) × 1.6605390665999997e18
    EXPECT_TRUE(relNear(1.2598919398737178, nuclearRadiusFm(2)));
    // A fixed tolerance would mean nothing for a value near 4e17, so the allowed error is scaled
    // to 1e-9 of the expected value.
    EXPECT_NEAR(nuclearDensityKgM3(2.014101778, 2), 3.9924731887937414e17, 3.9924731887937414e17 * 1e-9);
    // Exponent form with the exponent in two digits: 3.99247…e17 prints as "3.9925E+17".
    EXPECT_EQ(numfmt::formatExponent(nuclearDensityKgM3(2.014101778, 2), 5, 2), "3.9925E+17");
    // M × 931494102.4171442 / 1e6, M × 931.4941808495704, BE / rest energy × 100
    EXPECT_TRUE(relNear(1876.1239278748844, restMassMeV(2.014101778)));
    // Rest mass and rest energy use slightly different factors per mass unit, 931.4941024… and
    // 931.4941808…, so for H-2 they differ by about 1.6e-4 MeV: 1876.12393 against 1876.12409.
    EXPECT_TRUE(relNear(1876.1240858457734, restEnergyMeV(2.014101778)));
    // 2.224686906983337 / 1876.1240858 × 100 = 0.118578…, which prints as "0.11858" with five
    // decimals.
    EXPECT_EQ(numfmt::formatFixed(bindingToRestEnergyPercent(2.224686906983337, 2.014101778), 5, 5), "0.11858");
}

// A mass number of zero is divided by as is: a nonzero energy gives infinity, 0 / 0 gives NaN, and
// the density is not finite either. No exception is thrown.
TEST(NuclearPhysicsModel, MassNumberZeroGivesNonFiniteValues) {
    EXPECT_TRUE(std::isinf(bindingEnergyPerNucleonMeV(2.0, 0)));
    EXPECT_TRUE(std::isnan(bindingEnergyPerNucleonMeV(0.0, 0)));
    EXPECT_FALSE(std::isfinite(nuclearDensityKgM3(2.0, 0)));
}

// 0.693 / 390000000 s = 1.7769e-9 per second. Times 3.1536e7 seconds in a 365-day year, that gives
// 0.056037 per year.
TEST(NuclearPhysicsModel, DecayConstant) {
    // 0.693 / 390000000 and that × 3.1536e7
    const DecayConstant tritium = decayConstant(390000000.0);
    EXPECT_FALSE(tritium.stable);
    EXPECT_EQ(numfmt::formatExponent(tritium.perSecond, 5, 2), "1.7769E-09");
    EXPECT_EQ(numfmt::formatExponent(tritium.perYear, 5, 2), "5.6037E-02");
    // Both zero and negative zero count as stable. An infinite half-life does not, and gives 0.693
    // / ∞ = 0 per second.
    EXPECT_TRUE(decayConstant(0.0).stable);
    EXPECT_TRUE(decayConstant(-0.0).stable);
    const DecayConstant inf = decayConstant(std::numeric_limits<double>::infinity());
    EXPECT_FALSE(inf.stable);
    EXPECT_EQ(inf.perSecond, 0.0);
}

// Abundances are percentages used as weights, so the 0.0 % tritium row adds nothing.
TEST(NuclearPhysicsModel, RelativeAtomicMassUsesOnlyPresentIsotopes) {
    // (1.007825032 × 99.9855 + 2.014101778 × 0.0145) / 100, python3
    const double hydrogen = relativeAtomicMass({{99.9855, 1.007825032}, {0.0145, 2.014101778}, {0.0, 3.01604927767}});
    EXPECT_TRUE(relNear(1.00797094212817, hydrogen));
    EXPECT_EQ(numfmt::formatFixed(hydrogen, 15, 6), "1.007971");
    // An empty list gives 0. A negative abundance also gives 0 rather than (−5 × 10) / 100 = −0.5,
    // so such an entry counts as absent.
    EXPECT_EQ(relativeAtomicMass({}), 0.0);
    EXPECT_EQ(relativeAtomicMass({{-5.0, 10.0}}), 0.0);
}

// The gate opens only when the total lies in a band around 100 that is narrower than 0.01 on each
// side. 99.995 and 100.009 pass, 99.99 and 100.01 fail. NaN and infinity also fail, since no
// comparison with them is true.
TEST(NuclearPhysicsModel, AtomicMassGate) {
    struct Case {
        double total;
        bool open;
    } cases[] = {{100.0, true},
                 {99.995, true},
                 {100.009, true},
                 {99.99, false},
                 {100.01, false},
                 {9.25, false},
                 {0.0, false},
                 {std::numeric_limits<double>::quiet_NaN(), false},
                 {std::numeric_limits<double>::infinity(), false}};
    for (const Case& c : cases)
        EXPECT_EQ(abundanceCompleteForAtomicMass(c.total), c.open) << c.total;
}

// The stored text replaces α with "a", β with "ß" and ε with "e", then keeps at most 20
// characters.
TEST(NuclearPhysicsModel, DecayModeTextsAsStored) {
    struct Case {
        const char* entry;
        const char* stored;
    } cases[] = {
        {"None - Stable", "None - Stable"},
        {"Alpha decay \u03B1", "Alpha decay a"},
        {"Electron emission \u03B2-", "Electron emission \u00DF-"},
        {"Positron emission \u03B2+", "Positron emission \u00DF+"},
        {"Electron capture \u03B5", "Electron capture e"},
        // 21 characters for a 20-character field: cut, without the blank.
        {"Isomeric transition \u03B3", "Isomeric transition"},
        {"Neutron emission", "Neutron emission"},
        {"Spontaneous fission", "Spontaneous fission"},
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(decayModeStoredText(c.entry), c.stored) << c.entry;
}

// The mark is the symbol, the mass number, a dash and the proton number. An empty symbol leaves
// only the numbers.
TEST(NuclearPhysicsModel, NuclideMarkTexts) {
    EXPECT_EQ(nuclideMarkText("Fe", 56, 26), "Fe56-26");
    EXPECT_EQ(nuclideMarkText("H", 1, 1), "H1-1");
    EXPECT_EQ(nuclideMarkText("", 56, 26), "56-26");
}
