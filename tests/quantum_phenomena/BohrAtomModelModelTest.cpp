// Expected values computed independently in Python 3 (double precision) from
// the textbook formulas with the CODATA values c = 299792458, h =
// 6.62607015e-34, ħ = 1.0545718176461565e-34, e = 1.602176634e-19, mₑ =
// 9.1093837015e-31, ε₀ = 8.8541878128e-12, k = 1/(4πε₀), R = 10973730:
// a₀ = ħ²4πε₀/(mₑe²), E₀ = −mₑe⁴/(8ε₀²h²), v₀ = e²k/ħ, rₙ = a₀n², vₙ = v₀/n,
// λ = h/(γmₑv), λ(a→b) = 1/(R|1/a² − 1/b²|), E = c·4.1357e-15/λ.
#include "quantum_phenomena/uQMBohrAtomModelModel.h"
#include "support/Tolerance.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <utility>
#include <vector>

using namespace bohr;

// derivedConstants supplies the Constants that every later case passes in. The expected modelScale
// is exactly 100 times the Bohr radius (5.29e-9 against 5.29e-11), so a PlotMapping of 400 px per
// modelScale draws one Bohr radius as 4 px.
TEST(BohrAtomModelModel, DerivedConstants) {
    const Constants k = derivedConstants();
    EXPECT_TRUE(relNear(5.291772109060855e-11, k.bohrRadius));
    EXPECT_TRUE(relNear(-2.1798723610862185e-18, k.groundEnergyJ));
    EXPECT_TRUE(relNear(-13.6056942684943, k.groundEnergyEV)); // with the rounded 6.2415096e18 J→eV
    EXPECT_TRUE(relNear(2187691.263636476, k.firstOrbitVelocity));
    EXPECT_TRUE(relNear(5.291772109060855e-09, k.modelScale));
}

// Each row holds the expected values for one orbit number. The radius grows as n², so n = 5 gives
// 25 · 5.2918e-11 = 1.3229e-9 m. The orbit number 39999 is also the largest user orbit that the
// transition table accepts.
TEST(BohrAtomModelModel, OrbitQuantitiesTable) {
    struct Case {
        int n;
        double radius, period, beta, gamma, wavelength, orbitPerN, frequency, kinetic, potential, total, photon;
    };
    const Case cases[] = {
        {1, 5.291772109060855e-11, 1.5198298460691225e-16, 0.00729735256927803, 1.0000266267406974,
         3.3248299470745256e-10, 3.324918476459389e-10, 1.2356228635409888e+20, 2.1799594258185435e-18,
         -4.3597447221724356e-18, 8.18688779829425e-14, 8.187323772766469e-14},
        {5, 1.3229430272652138e-09, 1.8997873075864036e-14, 0.0014594705138556059, 1.0000010650287918,
         1.6624574676646265e-09, 1.662459238229695e-09, 1.2355912797463006e+20, 8.719503374030732e-20,
         -1.7438978888689742e-19, 8.187097057348373e-14, 8.187114496327262e-14},
        {39999, 0.08466412038020416, 0.009726181514754077, 1.8243837519133055e-07, 1.0000000000000167,
         1.329934141398969e-05, 1.3299341413989911e-05, 1.2355899638074348e+20, 1.363427000770726e-27,
         -2.724976698489586e-27, 8.187105776823752e-14, 8.187105776824025e-14},
    };
    const Constants k = derivedConstants();
    for (const Case& c : cases) {
        // ComputeOrbitQuantities returns an empty result for a refused orbit number, so
        // ASSERT_TRUE stops the case before q is dereferenced.
        const auto q = ComputeOrbitQuantities(c.n, k);
        ASSERT_TRUE(q) << c.n;
        EXPECT_TRUE(relNear(c.radius, q->radius)) << c.n;
        EXPECT_TRUE(relNear(c.period, q->period)) << c.n;
        EXPECT_TRUE(relNear(c.beta, q->beta)) << c.n;
        EXPECT_TRUE(relNear(c.gamma, q->gamma)) << c.n;
        EXPECT_TRUE(relNear(c.wavelength, q->wavelength)) << c.n;
        EXPECT_TRUE(relNear(c.orbitPerN, q->orbitPerN)) << c.n;
        EXPECT_TRUE(relNear(c.frequency, q->frequency)) << c.n;
        // The rest energy does not depend on n, so a single expected value serves every row.
        EXPECT_TRUE(relNear(8.187105776823886e-14, q->restEnergy)) << c.n;
        // γ − 1 loses digits to cancellation: 1e-8 relative at n = 1, none
        // left to speak of at n = 39 999.
        if (c.n < 100) {
            EXPECT_TRUE(relNear(c.kinetic, q->kineticEnergy, 1e-8)) << c.n;
        }
        EXPECT_TRUE(relNear(c.potential, q->potentialEnergy)) << c.n;
        // The expected total is the rest energy plus kinetic plus potential: 8.187106e-14 +
        // 2.18e-18 − 4.36e-18 = 8.186888e-14 J at n = 1.
        EXPECT_TRUE(relNear(c.total, q->totalEnergy)) << c.n;
        EXPECT_TRUE(relNear(c.photon, q->photonEnergy)) << c.n;
    }
}

// checkedSquare refuses any square that would not fit in a 32-bit int, and it also refuses
// negative input. ComputeOrbitQuantities refuses 0 as well as every number that checkedSquare
// rejects.
TEST(BohrAtomModelModel, OrbitNumbersWhoseSquareDoesNotFitAreRefused) {
    const Constants k = derivedConstants();
    EXPECT_EQ(checkedSquare(46340), 2147395600);
    EXPECT_FALSE(checkedSquare(46341)); // 2 147 488 281 > 2³¹ − 1
    EXPECT_FALSE(checkedSquare(-1));
    EXPECT_FALSE(ComputeOrbitQuantities(0, k));
    EXPECT_FALSE(ComputeOrbitQuantities(46341, k));
    // For the most negative int, squaring overflows just as it does for 46341, so this value is
    // refused too.
    EXPECT_FALSE(ComputeOrbitQuantities(-2147483647 - 1, k));
}

// ShowTransitionTable takes a slot, a user orbit and the ground energy in eV. From slot 5 the rows
// target orbits 1 to 4, then 6, then the user orbit, and the current orbit itself is skipped.
TEST(BohrAtomModelModel, TransitionTableFromOrbitFive) {
    const auto t = ShowTransitionTable(5, 100, derivedConstants().groundEnergyEV);
    ASSERT_TRUE(t);
    EXPECT_EQ(t->seriesName, "Pfund series");
    EXPECT_EQ(t->seriesBand, "Pfund series - far infrared");
    EXPECT_EQ(t->currentOrbit, 5);
    // The longest line is 5→6: 900/(11R) = 7455.8 nm. The shortest is the series limit, 25/R =
    // 2278.2 nm.
    EXPECT_TRUE(relNear(7455.822388393171e-9, t->longestWavelength));
    EXPECT_TRUE(relNear(2278.167952009025e-9, t->shortestWavelength));
    // The orbit energy is E₀/n², so −13.6057/25 = −0.54423 eV.
    EXPECT_TRUE(relNear(-0.544227770739772, t->orbitEnergyEV));
    const int targets[6] = {1, 2, 3, 4, 6, 100};
    for (int r = 0; r < 6; ++r) {
        EXPECT_EQ(t->rows[r].targetOrbit, targets[r]);
        // Only the targets below the current orbit are marked as emitting.
        EXPECT_EQ(t->rows[r].emits, r < 4) << r;
    }
    // The user orbit's row gets slot 7, and orbit 6 gets slot 6, so each slot number matches its
    // orbit up to 6.
    EXPECT_EQ(t->rows[5].targetSlot, 7);
    EXPECT_EQ(t->rows[4].targetSlot, 6);
    // The wavelength of 5→1 is 25/(24R) = 94.92 nm. The energy is c·4.1357e-15/λ = 13.06 eV.
    EXPECT_TRUE(relNear(94.92366466704273e-9, t->rows[0].wavelength));
    EXPECT_TRUE(relNear(13.061565552694823, t->rows[0].energyEV));
    EXPECT_TRUE(relNear(7455.822388393171e-9, t->rows[4].wavelength));
    EXPECT_TRUE(relNear(0.16629307995329062, t->rows[4].energyEV));
    EXPECT_TRUE(relNear(2283.8776461243365e-9, t->rows[5].wavelength));
    EXPECT_TRUE(relNear(0.5428713182838786, t->rows[5].energyEV));
}

// When the user orbit 100 is shown, the series is named after it and every row targets orbits 1 to
// 6.
TEST(BohrAtomModelModel, TransitionTableOfTheUserOrbit) {
    const double e0 = derivedConstants().groundEnergyEV;
    const auto t = ShowTransitionTable(7, 100, e0);
    ASSERT_TRUE(t);
    EXPECT_EQ(t->seriesName, "N = 100");
    EXPECT_EQ(t->seriesBand, "N = 100 series - far infrared");
    // The longest line is 100→101: 100²·101²/(201R) = 0.046248 m. The shortest is 100²/R = 911267
    // nm, and the orbit energy is E₀/100².
    EXPECT_TRUE(relNear(46247942.84267449e-9, t->longestWavelength));
    EXPECT_TRUE(relNear(911267.1808036101e-9, t->shortestWavelength));
    EXPECT_TRUE(relNear(-0.00136056942684943, t->orbitEnergyEV));
    for (int r = 0; r < 6; ++r) {
        EXPECT_EQ(t->rows[r].targetOrbit, r + 1);
        EXPECT_TRUE(t->rows[r].emits);
    }
    EXPECT_TRUE(relNear(91.13583166352736e-9, t->rows[0].wavelength));
    EXPECT_TRUE(relNear(13.604436870978704, t->rows[0].energyEV));
    EXPECT_TRUE(relNear(3292.414543248691e-9, t->rows[5].wavelength));

    // The largest user orbit: (n+1)² = 1.6e9 still fits in 32 bits.
    const auto big = ShowTransitionTable(7, 39999, e0);
    ASSERT_TRUE(big);
    EXPECT_TRUE(relNear(2915945626965662.5e-9, big->longestWavelength, 1e-9));
    EXPECT_TRUE(relNear(-8.503984111699533e-09, big->orbitEnergyEV));
}

// Slots outside 1 to 7 are refused. User orbits 7 and 39999 are accepted elsewhere while 6 and
// 40000 are refused, which pins both ends of the accepted range.
TEST(BohrAtomModelModel, TransitionTableRefusesSlotsAndUserOrbitsOutOfRange) {
    const double e0 = derivedConstants().groundEnergyEV;
    for (int slot : {0, 8, -1})
        EXPECT_FALSE(ShowTransitionTable(slot, 100, e0)) << slot;
    for (int user : {6, 40000, -3, 2147483647})
        EXPECT_FALSE(ShowTransitionTable(1, user, e0)) << user;
    // From slot 1 the first row is 1→2, which is 4/(3R) = 121.50 nm. That row lies above the
    // current orbit, so it does not emit.
    const auto lyman = ShowTransitionTable(1, 7, e0);
    ASSERT_TRUE(lyman);
    EXPECT_TRUE(relNear(121.50229077381466e-9, lyman->rows[0].wavelength));
    EXPECT_TRUE(relNear(10.204348088042833, lyman->rows[0].energyEV));
    EXPECT_FALSE(lyman->rows[0].emits);
}

// The angle is measured in degrees over a full turn. Points on the positive x-axis, including y =
// −0.0, come out as 360 rather than 0.
TEST(BohrAtomModelModel, AngleWithTheXAxisByQuadrant) {
    struct Case {
        double x, y, degrees;
    };
    const Case cases[] = {
        {1, 0, 360},   {1, 1, 45},   {0, 1, 90},   {-1, 1, 135},   {-1, 0, 180},
        {-1, -1, 225}, {0, -1, 270}, {1, -1, 315}, {1, -0.0, 360},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(angleWithXAxis(c.x, c.y), c.degrees, 1e-12) << c.x << ", " << c.y;
}

TEST(BohrAtomModelModel, ElectronStepsRoundOrbitOne) {
    // Angles in degrees after step k: the electron sits at φ = 2π/T₁ · (k−1)·1e-18 s.
    const Constants k = derivedConstants();
    const auto q = ComputeOrbitQuantities(1, k);
    ASSERT_TRUE(q);
    // The mapping is centre x, centre y, then pixels per modelScale. At 400 px per modelScale,
    // orbit 1 is drawn with a radius of 4 px.
    const PlotMapping map{400, 300, 400, k.modelScale};
    ElectronAnimation a;
    // The arguments are the true radius, the period, the drawn radius and the mapping. After reset
    // the trail holds only the start point.
    a.reset(q->radius, q->period, q->radius, map);
    ASSERT_EQ(a.trail().size(), 1u);
    EXPECT_FLOAT_EQ(a.trail()[0].x, 404.0f); // 400 + 400 · 1/100
    EXPECT_FLOAT_EQ(a.trail()[0].y, 300.0f);

    struct Expect {
        int step;
        double angle, x, y;
    };
    // Each step adds 360 · 1e-18 / 1.5198e-16 = 2.3687°. Step 38 sits 37 increments on, at 87.64°,
    // and step 153 wraps past 360 to 0.0403°.
    const Expect expects[] = {
        {1, 360.0, 5.291772109060855e-11, 0.0},
        {2, 2.3687, 5.287250645025283e-11, 2.187068149694958e-12},
        {38, 87.6414, 2.1777699606655944e-12, 5.2872890250315046e-11},
        {39, 90.0101, -9.306106653362646e-15, 5.2917720272322914e-11},
        {152, 357.6716, 5.287403183934569e-11, -2.1498749906204997e-12},
        {153, 0.0403, 5.291770799803894e-11, 3.722442373504858e-14},
    };
    // drawn collects the pixel of every step. done lets each advance run only the steps still
    // missing.
    std::vector<TrailPoint> drawn;
    int done = 0;
    for (const Expect& e : expects) {
        a.advance(e.step - done, drawn);
        done = e.step;
        EXPECT_NEAR(a.angle(), e.angle, 1e-4) << e.step;
        EXPECT_NEAR(a.x(), e.x, 1e-22) << e.step;
        EXPECT_NEAR(a.y(), e.y, 1e-22) << e.step;
        // The elapsed time counts k steps, while the angle counts k − 1 of them.
        EXPECT_TRUE(relNear(e.step * 1e-18, a.elapsedTime(), 1e-9)) << e.step;
    }
    EXPECT_EQ(a.stepCount(), 153);
    // The trail holds the start point plus one point for each of the 153 steps.
    EXPECT_EQ(a.trail().size(), 154u);
    EXPECT_EQ(drawn.size(), 153u);
    // The first step lands on the start point.
    EXPECT_FLOAT_EQ(drawn[0].x, a.trail()[0].x);
    EXPECT_FLOAT_EQ(drawn[0].y, a.trail()[0].y);
    // Step 39 is a hair past the top of the circle: up is −y in pixels.
    EXPECT_NEAR(drawn[38].x, 400.0f, 0.01f);
    EXPECT_NEAR(drawn[38].y, 296.0f, 0.01f);

    // clearTrail also resets the step count.
    a.clearTrail();
    EXPECT_EQ(a.stepCount(), 0);
    EXPECT_TRUE(a.trail().empty());
}

TEST(BohrAtomModelModel, UserOrbitIsDrawnOnItsOwnCircle) {
    const Constants k = derivedConstants();
    const auto q = ComputeOrbitQuantities(100, k);
    ASSERT_TRUE(q);
    ElectronAnimation a;
    // The drawn radius of 55 a₀ differs from the true radius of orbit 100, which is 100² a₀. The
    // pixel x is therefore 500 + 500 · 55/100 = 775.
    a.reset(q->radius, q->period, 55 * k.bohrRadius, PlotMapping{500, 400, 500, k.modelScale});
    EXPECT_FLOAT_EQ(a.electronPoint().x, 775.0f); // 500 + 500 · 55/100
    std::vector<TrailPoint> drawn;
    a.advance(1, drawn);
    EXPECT_TRUE(relNear(5.291772109060855e-07, a.x())); // the read-out keeps the true radius
    EXPECT_FLOAT_EQ(drawn[0].x, 775.0f);
}

TEST(BohrAtomModelModel, ARemappedDrawingKeepsTheElectronsPlaceAndTrail) {
    // Orbit 1 drawn 400 px to 100 a₀ about (400, 300), then 200 px about
    // (200, 300): every drawn point moves half as far from the new centre.
    const Constants k = derivedConstants();
    const auto q = ComputeOrbitQuantities(1, k);
    ASSERT_TRUE(q);
    ElectronAnimation a;
    a.reset(q->radius, q->period, q->radius, PlotMapping{400, 300, 400, k.modelScale});
    std::vector<TrailPoint> drawn;
    a.advance(39, drawn); // step 39 is a hair past the top: (400, 296)
    const std::vector<TrailPoint> before = a.trail();
    const double time = a.elapsedTime(), angle = a.angle();
    // remap keeps the steps, the time and the angle. It rescales each trail point about the new
    // centre by 200/400.
    a.remap(PlotMapping{200, 300, 200, k.modelScale});
    EXPECT_EQ(a.stepCount(), 39);
    EXPECT_EQ(a.elapsedTime(), time);
    EXPECT_EQ(a.angle(), angle);
    ASSERT_EQ(a.trail().size(), before.size());
    for (std::size_t i = 0; i < before.size(); ++i) {
        EXPECT_FLOAT_EQ(a.trail()[i].x, 200 + (before[i].x - 400) / 2) << i;
        EXPECT_FLOAT_EQ(a.trail()[i].y, 300 + (before[i].y - 300) / 2) << i;
    }
    // The electron stays at step 39's angle, 90.0101°, on the 2 px circle.
    const double rad = 3.141592653589793 / 180;
    EXPECT_NEAR(a.electronPoint().x, 200 + 2 * std::cos(90.0101 * rad), 0.001);
    EXPECT_NEAR(a.electronPoint().y, 300 - 2 * std::sin(90.0101 * rad), 0.001);
    // Step 40 goes on at the new scale, 2.3687° further.
    drawn.clear();
    a.advance(1, drawn);
    // Step 40 is at 90.0101 + 2.3687 = 92.3788°.
    EXPECT_NEAR(drawn[0].x, 200 + 2 * std::cos(92.3788 * rad), 0.001);
    EXPECT_NEAR(drawn[0].y, 300 - 2 * std::sin(92.3788 * rad), 0.001);
    // After many turns the trail keeps its first: orbit 1 takes 151.98
    // steps a turn (T₁ = 1.5198e-16 s), so the start point and 152 steps.
    a.advance(1000, drawn);
    // The trail holds 1 + 1040 points, which is still under the capacity.
    ASSERT_EQ(a.trail().size(), 1041u);
    const TrailPoint first152 = a.trail()[152];
    // After this remap only 153 trail points remain, and point 152 is rescaled by 400/200 about
    // the old centre.
    a.remap(PlotMapping{400, 300, 400, k.modelScale});
    EXPECT_EQ(a.stepCount(), 1040);
    ASSERT_EQ(a.trail().size(), 153u);
    EXPECT_FLOAT_EQ(a.trail()[152].x, 400 + (first152.x - 200) * 2);
    // A drawing that had no width leaves no trail to place.
    a.remap(PlotMapping{0, 0, 0, k.modelScale});
    a.remap(PlotMapping{200, 300, 200, k.modelScale});
    EXPECT_TRUE(a.trail().empty());
}

// distinctPixels floors each point to a pixel. It drops points outside [0, w) × [0, h) and NaN,
// and it keeps the first time each pixel is reached.
TEST(BohrAtomModelModel, DistinctPixelsTakeEachPixelOnceInTheOrderFirstReached) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const std::vector<TrailPoint> points = {
        {2.2f, 1.9f}, {2.8f, 1.1f},                               // one pixel, (2, 1)
        {0.0f, 0.0f}, {3.99f, 2.99f},                             // the corners of a 4 × 3 drawing
        {4.0f, 1.0f}, {1.0f, 3.0f},   {-0.1f, 1.0f}, {nan, 1.0f}, // outside
        {2.5f, 1.5f}, {0.5f, 0.5f},                               // again
    };
    // The points (2.2, 1.9) and (2.8, 1.1) both floor to (2, 1). The point (4.0, 1.0) is out
    // because the width is 4.
    const std::vector<TrailPoint> pixels = distinctPixels(points, 4, 3);
    const std::vector<std::pair<float, float>> expected = {{2, 1}, {0, 0}, {3, 2}};
    ASSERT_EQ(pixels.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(pixels[i].x, expected[i].first) << i;
        EXPECT_EQ(pixels[i].y, expected[i].second) << i;
    }
    EXPECT_TRUE(distinctPixels(points, 0, 3).empty());
    // A million steps round orbit 1 (152 a turn) cover its circle's pixels:
    // a radius of 4 px has fewer than 2π · 4 + 8 of them.
    const Constants k = derivedConstants();
    ElectronAnimation a;
    // At 400 px per modelScale the circle has a radius of 4 px, about 25 pixels round. The bounds
    // of 16 to 34 allow for rasterisation.
    a.reset(k.bohrRadius, 1.5198298460691225e-16, k.bohrRadius, PlotMapping{100, 100, 400, k.modelScale});
    std::vector<TrailPoint> drawn;
    a.advance(1'000'000, drawn);
    const std::size_t circle = distinctPixels(a.trail(), 200, 200).size();
    EXPECT_GT(circle, 16u);
    EXPECT_LT(circle, 34u);
}

// The trail is capped at kTrailCapacity, while drawn still receives every step.
TEST(BohrAtomModelModel, TrailKeepsAtMostItsCapacity) {
    const Constants k = derivedConstants();
    ElectronAnimation a;
    a.reset(k.bohrRadius, 1.5198298460691225e-16, k.bohrRadius, PlotMapping{100, 100, 100, k.modelScale});
    std::vector<TrailPoint> drawn;
    const int steps = static_cast<int>(ElectronAnimation::kTrailCapacity) + 10;
    a.advance(steps, drawn);
    EXPECT_EQ(a.stepCount(), steps);
    EXPECT_EQ(a.trail().size(), ElectronAnimation::kTrailCapacity);
    EXPECT_EQ(drawn.size(), static_cast<std::size_t>(steps)); // every step is still drawn
}
