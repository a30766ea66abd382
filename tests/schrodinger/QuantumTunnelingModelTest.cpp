// Barrier tunnelling: closed-form quantities, amplitudes, the sampling loops
// and the chart curves. Expected values come from python3 with mpmath at 40
// digits: k = √(2mE)/ℏ, β = √(2m(U₀−E))/ℏ, the textbook
// T = 1/(1 + U₀² sinh²(βL)/(4E(U₀−E))), and B, C, D, F from solving the four
// continuity equations of ψ and ψ′ at x = 0 and x = L as a linear system
// (mpmath.lu_solve), not from the closed forms the program uses.
#include "schrodinger/uQMQuantumTunnelingModel.h"
#include "support/Tolerance.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

using namespace tunneling;

namespace {

constexpr double kMeV = 1e6 / kJouleToEV; // J
constexpr double kEV = 1.0 / kJouleToEV;  // J

void expectNear(double actual, double expected, double relative, const char* what) {
    EXPECT_TRUE(relNear(expected, actual, relative)) << what;
}

void expectNear(Complex actual, Complex expected, double tolerance, const char* what) {
    EXPECT_NEAR(actual.real(), expected.real(), tolerance) << what << " (real part)";
    EXPECT_NEAR(actual.imag(), expected.imag(), tolerance) << what << " (imaginary part)";
}

struct Case {
    const char* name;
    double mass, energy, height, width;
    Complex incident;
    double k, beta, lambda, velocity, transmission;
    Complex B, C, D, F;
};

const Case kCases[] = {
    {"proton 5/6 MeV, 7 fm",
     kProtonMass,
     5 * kMeV,
     6 * kMeV,
     7e-15,
     {1, 0},
     4.90882927846e+14,
     2.19529519131e+14,
     1.27997633463e-14,
     30949690.0727,
     0.101545328961,
     {0.598969780693, -0.734635877735},
     {-0.0218629903169, 0.0810474768336},
     {1.62083277101, -0.815683354569},
     {-0.294802139717, -0.120983583097}},
    {"electron 9.5/10 eV, 0.35 nm",
     kElectronMass,
     9.5 * kEV,
     10 * kEV,
     0.35e-9,
     {1, 0},
     15790661874.3,
     3622626282.18,
     3.97905126284e-10,
     1828047.59798,
     0.0662817200991,
     {0.840346451911, -0.477007463948},
     {-0.119440439376, 0.109453109075},
     {1.95978689129, -0.586460573023},
     {-0.0612406936492, 0.250062587247}},
    {"custom 1 kg, 2/2.1 J, 3.1e-34 m",
     1.0,
     2.0,
     2.1,
     3.1e-34,
     {1, 0},
     1.89650431249e+34,
     4.24071256236e+33,
     3.313035075e-34,
     2.0,
     0.0573116603701,
     {0.85290849776, -0.463934730407},
     {-0.110935345433, 0.0969392327167},
     {1.96384384319, -0.560873963124},
     {0.022508497879, 0.238338053809}},
    {"alpha 5/6 MeV, 4.2 fm, A = 0.5 - 0.5i",
     kAlphaMass,
     5 * kMeV,
     6 * kMeV,
     4.2e-15,
     {0.5, -0.5},
     9.8210411867e+14,
     4.39210314066e+14,
     6.3976773824e-15,
     15469515.085,
     0.0551875893307,
     {-0.0552212693965, -0.685096209843},
     {0.0154455115088, 0.0282081455408},
     {0.429333219095, -1.21330435538},
     {-0.0806753891649, 0.145207700376}},
};

} // namespace

TEST(QuantumTunnelingModelTest, QuantitiesAndAmplitudesMatchTheContinuitySolution) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        const Quantities q = barrierQuantities(c.mass, c.energy, c.height, c.width);
        expectNear(q.k, c.k, 1e-10, "k");
        expectNear(q.beta, c.beta, 1e-10, "beta");
        expectNear(q.lambda, c.lambda, 1e-10, "lambda");
        expectNear(q.velocity, c.velocity, 1e-10, "v");
        expectNear(q.transmission, c.transmission, 1e-10, "T");
        const Amplitudes a = barrierAmplitudes(q, c.width, c.incident);
        EXPECT_EQ(a.A, c.incident);
        expectNear(a.B, c.B, 1e-10, "B");
        expectNear(a.C, c.C, 1e-10, "C");
        expectNear(a.D, c.D, 1e-10, "D");
        expectNear(a.F, c.F, 1e-10, "F");
    }
}

TEST(QuantumTunnelingModelTest, InvariantsHoldAcrossTheBarsRanges) {
    // Corners and middles of the presets' ranges, with several amplitudes.
    struct Input {
        double mass, unitE, unitL, e, u, l;
    };
    const Input inputs[] = {
        {kProtonMass, kMeV, 1e-15, 0.5, 1.0, 0.1},
        {kProtonMass, kMeV, 1e-15, 10, 15, 10},
        {kNeutronMass, kMeV, 1e-15, 9.9, 10.0, 0.1},
        {kAlphaMass, kMeV, 1e-15, 0.5, 15, 10},
        {kElectronMass, kEV, 1e-9, 0.1, 30, 0.05},
        {kElectronMass, kEV, 1e-9, 19.9, 20, 5},
        {kElectronMass, kEV, 1e-9, 3, 5.1, 2},
        {1.0, 1.0, 1e-34, 0.1, 10, 1},
        {1.0, 1.0, 1e-34, 7.9, 8, 10},
        {1e-5, 1.0, 1e-34, 2, 2.1, 3.1},
    };
    const Complex amplitudes[] = {{1, 0}, {0, 1}, {3, 0}, {0.5, -0.5}, {-2e3, 7e-4}};
    for (const Input& in : inputs) {
        const double E = in.e * in.unitE, U = in.u * in.unitE, L = in.l * in.unitL;
        const Quantities q = barrierQuantities(in.mass, E, U, L);
        // Textbook form of the transmission.
        const double s = std::sinh(q.beta * L);
        const double textbook = 1.0 / (1.0 + U * U * s * s / (4.0 * E * (U - E)));
        SCOPED_TRACE(testing::Message() << "m " << in.mass << " E " << in.e << " U0 " << in.u << " L " << in.l);
        expectNear(q.transmission, textbook, 1e-9, "T against the textbook form");
        for (const Complex A : amplitudes) {
            const Amplitudes a = barrierAmplitudes(q, L, A);
            const double n = std::norm(A);
            const double scale = std::abs(A);
            expectNear(std::norm(a.F), q.transmission * n, 1e-9, "|F|^2 = T |A|^2");
            expectNear(std::norm(a.B), (1.0 - q.transmission) * n, 1e-9, "|B|^2 = (1 - T) |A|^2");
            const Complex ik(0.0, q.k);
            const double bl = q.beta * L;
            const Complex eikl = std::exp(ik * L);
            const Complex atL = a.C * std::exp(bl) + a.D * std::exp(-bl);
            // Terms of the sums reach about e^{βL}·|C|; compare against that size.
            const double tol = 1e-9 * scale * std::max(1.0, std::abs(a.C) * std::exp(bl) / scale);
            expectNear(a.A + a.B, a.C + a.D, 1e-9 * scale, "psi continuous at 0");
            expectNear(ik * (a.A - a.B) / q.k, q.beta * (a.C - a.D) / q.k, 1e-9 * scale * (1 + q.beta / q.k),
                       "psi' continuous at 0");
            expectNear(atL, a.F * eikl, tol, "psi continuous at L");
            expectNear(q.beta * (a.C * std::exp(bl) - a.D * std::exp(-bl)) / q.k, ik * a.F * eikl / q.k,
                       tol * (1 + q.beta / q.k), "psi' continuous at L");
        }
    }
}

TEST(QuantumTunnelingModelTest, AmplitudesScaleWithTheIncidentOne) {
    const Quantities q = barrierQuantities(kProtonMass, 5 * kMeV, 6 * kMeV, 7e-15);
    const Amplitudes one = barrierAmplitudes(q, 7e-15, {1, 0});
    const Amplitudes two = barrierAmplitudes(q, 7e-15, {2, 0});
    const Amplitudes turned = barrierAmplitudes(q, 7e-15, {0, 1});
    const Complex i(0, 1);
    for (auto [a1, a2, ai] : {std::tuple{one.B, two.B, turned.B}, std::tuple{one.C, two.C, turned.C},
                              std::tuple{one.D, two.D, turned.D}, std::tuple{one.F, two.F, turned.F}}) {
        expectNear(a2, 2.0 * a1, 1e-14, "doubled");
        expectNear(ai, i * a1, 1e-14, "rotated by 90 degrees");
    }
}

TEST(QuantumTunnelingModelTest, SamplingLoops) {
    const double nan = std::numeric_limits<double>::quiet_NaN(), inf = std::numeric_limits<double>::infinity();
    struct Row {
        const char* what;
        double start, end, step;
        std::size_t max, count;
        double lastX;
    };
    const Row rows[] = {
        // 5λ in steps of λ/100 reaches 0 after 500 steps (the end is kept up to rounding).
        {"region I", -5 * 1.27997633463e-14, 0, 1.27997633463e-16, 20000, 501, 0},
        {"barrier with margin", 0, 7e-15 + 7e-18, 7e-17, 20000, 101, 7e-15},
        // (64 − 7)/0.7 = 81.43 steps: 82 points, the last at 7 + 81·0.7 = 63.7.
        {"region III", 7, 64, 0.7, 20000, 82, 63.7},
        {"widened", 0, 1, 1e-9, 11, 11, 1},
        {"zero step", 0, 1, 0, 5, 5, 1},
        {"NaN step", 0, 1, nan, 5, 5, 1},
        {"empty range", 2, 1, 0.1, 5, 0, nan},
        {"NaN end", 0, nan, 0.1, 5, 0, nan},
        {"infinite start", -inf, 0, 0.1, 5, 0, nan},
        {"one point", 3, 3, 0, 5, 1, 3},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        const Sampling s = sampling(r.start, r.end, r.step, r.max);
        ASSERT_EQ(s.count, r.count);
        if (s.count == 0) continue;
        const double last = s.start + double(s.count - 1) * s.step;
        EXPECT_NEAR(last, r.lastX, 1e-9 * std::max(1.0, std::abs(r.lastX)) + 1e-30);
    }
}

TEST(QuantumTunnelingModelTest, CurvesOfTheStartState) {
    const double L = 7e-15, u = 1e-15;
    const Quantities q = barrierQuantities(kProtonMass, 5 * kMeV, 6 * kMeV, L);
    const Amplitudes a = barrierAmplitudes(q, L, {1, 0});
    WaveFunctionCurves c;
    waveFunctionCurves(q, L, a, u, c);
    // λ = 12.7997633 fm: axis −32.0 … 64.0 fm in steps of 12.8.
    EXPECT_TRUE(c.xAxisValid);
    EXPECT_NEAR(c.xMin, -31.99940837, 1e-6);
    EXPECT_NEAR(c.xMax, 63.99881673, 1e-6);
    EXPECT_NEAR(c.xIncrement, 12.79976335, 1e-6);
    EXPECT_TRUE(c.valueAxisValid);
    EXPECT_DOUBLE_EQ(c.amplitudeScale, 1.0);

    ASSERT_EQ(c.totalRealI.xs.size(), 501u);
    ASSERT_EQ(c.totalImagI.xs.size(), 501u); // λ/1000 is a tenth of a step
    // ψ at x = 0 is A + B = 1.59897 − 0.73464i.
    EXPECT_NEAR(c.totalRealI.ys.back(), 1.598969780693, 1e-9);
    EXPECT_NEAR(c.totalImagI.ys.back(), -0.734635877735, 1e-9);
    // 5λ back from 0 the phase is a whole number of turns: ψ(−5λ) = A + B too.
    EXPECT_NEAR(c.totalRealI.ys.front(), 1.598969780693, 1e-9);
    EXPECT_NEAR(c.totalRealI.xs.front(), -63.99881673, 1e-6);

    // Incident and reflected parts: (5λ + L/1000)/(L/100) = 914.38 steps.
    ASSERT_EQ(c.incidentReal.xs.size(), 915u);
    EXPECT_EQ(c.reflectedImag.xs.size(), 915u);
    // Re A e^{ikx} at x = −5λ is cos(−10π) = 1.
    EXPECT_NEAR(c.incidentReal.ys.front(), 1.0, 1e-9);
    EXPECT_NEAR(c.incidentImag.ys.front(), 0.0, 1e-9);
    EXPECT_NEAR(c.reflectedReal.ys.front(), 0.598969780693, 1e-9);

    // Barrier: 101 points from 0 to L, where ψ(L) = F e^{ikL} = 0.246976 + 0.201366i.
    ASSERT_EQ(c.barrierReal.xs.size(), 101u);
    EXPECT_NEAR(c.barrierReal.xs.back(), 7.0, 1e-9);
    EXPECT_NEAR(c.barrierReal.ys.front(), 1.598969780693, 1e-9);
    // Region III: 82 points from 7 fm in steps of 0.7 fm.
    ASSERT_EQ(c.transmittedReal.xs.size(), 82u);
    EXPECT_NEAR(c.transmittedReal.xs.back(), 63.7, 1e-9);
    EXPECT_NEAR(c.barrierReal.ys.back(), 0.2469755858692, 1e-9);
    EXPECT_NEAR(c.barrierImag.ys.back(), 0.2013663053873, 1e-9);
    EXPECT_NEAR(c.transmittedReal.ys.front(), 0.2469755858692, 1e-9);
    EXPECT_NEAR(c.transmittedImag.ys.front(), 0.2013663053873, 1e-9);

    ASSERT_TRUE(c.densityValid);
    ASSERT_EQ(c.density.xs.size(), 501u);
    // |A + B|² = 3.0963942324.
    EXPECT_NEAR(c.density.ys.back(), 3.0963942324, 1e-9);
    EXPECT_EQ(c.incidentOne.ys.front(), 1.0);
    EXPECT_NEAR(c.reflection.ys.front(), 1 - 0.101545328961, 1e-9);
    EXPECT_NEAR(c.barrierDecay.ys.front(), 3.0963942324, 1e-9);
    EXPECT_NEAR(c.lastDensity, 0.101545328961, 1e-9);
}

TEST(QuantumTunnelingModelTest, DegenerateAmplitudesAndThickBarriers) {
    const double L = 7e-15;
    const Quantities q = barrierQuantities(kProtonMass, 5 * kMeV, 6 * kMeV, L);
    WaveFunctionCurves c;
    waveFunctionCurves(q, L, barrierAmplitudes(q, L, {0, 0}), 1e-15, c);
    EXPECT_FALSE(c.valueAxisValid);
    EXPECT_FALSE(c.densityValid);
    EXPECT_TRUE(c.density.xs.empty());
    for (double y : c.totalRealI.ys)
        ASSERT_EQ(y, 0.0);

    const double inf = std::numeric_limits<double>::infinity();
    // Amplitudes whose axis ends ±4a or step a/10 leave the normal doubles:
    // 4e308 overflows, 1e-321 is subnormal (DBL_MIN = 2.2e-308).
    for (const Complex a :
         {Complex(inf, 0), Complex(1e308, 0), Complex(0, -5e307), Complex(1e-320, 0), Complex(1e-308, 1e-308)}) {
        waveFunctionCurves(q, L, barrierAmplitudes(q, L, a), 1e-15, c);
        EXPECT_FALSE(c.valueAxisValid) << a.real() << " " << a.imag();
    }
    for (const Complex a : {Complex(1e200, 0), Complex(0, 1e-200)}) {
        waveFunctionCurves(q, L, barrierAmplitudes(q, L, a), 1e-15, c);
        EXPECT_TRUE(c.valueAxisValid) << a.real() << " " << a.imag();
    }

    // L = 70 fm is beyond 5λ = 64 fm: no region III, and the last density is
    // the one at the barrier's end, |F|²/|A|² = T = 9.97983e-14.
    const double thick = 70e-15;
    const Quantities t = barrierQuantities(kProtonMass, 5 * kMeV, 6 * kMeV, thick);
    waveFunctionCurves(t, thick, barrierAmplitudes(t, thick, {1, 0}), 1e-15, c);
    EXPECT_TRUE(c.transmittedReal.xs.empty());
    EXPECT_TRUE(c.transmitted.xs.empty());
    EXPECT_NEAR(c.lastDensity, 9.979832631e-14, 1e-22);
    EXPECT_GT(c.barrierReal.xs.back(), c.xMax);
}

TEST(QuantumTunnelingModelTest, CurveLengthsAreBounded) {
    // Proton at 0.5 MeV against 0.1 fm: the curves' own steps would give about
    // 202 000 incident points and 20 000 transmitted ones.
    const double L = 0.1e-15;
    const Quantities q = barrierQuantities(kProtonMass, 0.5 * kMeV, 1 * kMeV, L);
    WaveFunctionCurves c;
    waveFunctionCurves(q, L, barrierAmplitudes(q, L, {1, 0}), 1e-15, c);
    EXPECT_EQ(c.incidentReal.xs.size(), kMaxCurvePoints);
    EXPECT_NEAR(c.incidentReal.xs.front(), -5 * q.lambda / 1e-15, 1e-9);
    EXPECT_NEAR(c.incidentReal.xs.back(), 0.0001, 1e-12);
    EXPECT_LE(c.transmittedReal.xs.size(), kMaxCurvePoints);
    EXPECT_NEAR(c.transmittedReal.xs.back(), 5 * q.lambda / 1e-15, 1e-6);
    EXPECT_NEAR(c.lastDensity, q.transmission, 1e-9);

    // A custom mass of 1e-30 kg (λ about 1e-32 m against L = 3.1e-34 m) and
    // one of 1e308 kg (2mE overflows: k infinite, λ 0): bounded, no hang.
    for (double mass : {1e-30, 1e-300, 1e308}) {
        SCOPED_TRACE(mass);
        const Quantities m = barrierQuantities(mass, 2.0, 2.1, 3.1e-34);
        waveFunctionCurves(m, 3.1e-34, barrierAmplitudes(m, 3.1e-34, {1, 0}), 1e-34, c);
        for (const Curve* curve : {&c.totalRealI, &c.incidentReal, &c.barrierReal, &c.transmittedReal, &c.density})
            EXPECT_LE(curve->xs.size(), kMaxCurvePoints);
    }
    const Quantities huge = barrierQuantities(1e308, 2.0, 2.1, 3.1e-34);
    waveFunctionCurves(huge, 3.1e-34, barrierAmplitudes(huge, 3.1e-34, {1, 0}), 1e-34, c);
    EXPECT_FALSE(c.xAxisValid);
}
