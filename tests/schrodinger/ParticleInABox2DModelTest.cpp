// Two-dimensional box: the surface mesh, the colour ramp, the energies and
// the check of the quantum numbers. Expected values were computed by hand
// or with python3 from the formulas (float rounding emulated with struct).
#include "schrodinger/uQMParticleInABox2DModel.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

using namespace box2d;

namespace {

struct Vertex {
    float x, y, z, u, v;
};

Vertex vertexAt(const SurfaceMesh& m, int i) {
    const float* p = m.vertices.data() + static_cast<std::size_t>(i) * 5;
    return {p[0], p[1], p[2], p[3], p[4]};
}

} // namespace

TEST(ParticleInABox2DModelTest, MeshIsAGridOfHundredByHundredQuadsWithSharedCorners) {
    SurfaceMesh m;
    buildSurfaceMesh(SurfaceKind::WaveFunction, 2, 2, m);
    ASSERT_EQ(m.vertices.size(), 101u * 101u * 5u);
    ASSERT_EQ(m.indices.size(), 60000u);
    // Vertex i·101 + j at (x_i, z_j). Two triangles per quad: (b, c, d) and
    // (d, a, b) with a = (i, j), b = (i + 1, j), c = (i + 1, j + 1),
    // d = (i, j + 1): the first quad 0, 101, 102, 1; the last 10098, 10199,
    // 10200, 10099.
    const std::uint32_t first[] = {101, 102, 1, 1, 0, 101};
    const std::uint32_t last[] = {10199, 10200, 10099, 10099, 10098, 10199};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(m.indices[i], first[i]);
        EXPECT_EQ(m.indices[59994 + i], last[i]);
    }
    // Every triangle spans one square of side 0.01 and is not degenerate.
    for (std::size_t t = 0; t < m.indices.size(); t += 3) {
        const Vertex p = vertexAt(m, static_cast<int>(m.indices[t]));
        const Vertex q = vertexAt(m, static_cast<int>(m.indices[t + 1]));
        const Vertex r = vertexAt(m, static_cast<int>(m.indices[t + 2]));
        // Twice the area of half a 0.01 × 0.01 square.
        const float twiceArea = (q.x - p.x) * (r.z - p.z) - (q.z - p.z) * (r.x - p.x);
        ASSERT_NEAR(std::abs(twiceArea), 0.0001f, 1e-7f) << t;
    }
    // Vertex (25, 25) = 2550. After 25 additions of 0.01 x is
    // 0.25000000000000006, 0.25 as a float: ψ̂ = 1, h = −30, and v = 5/45 on
    // the ramp. Its neighbour (26, 25) sits at x = 0.26f
    // (0.25999999046325684): h = −30·sin(2π·0.26f) = −29.940801965722.
    const Vertex a = vertexAt(m, 2550), b = vertexAt(m, 2651), d = vertexAt(m, 2551);
    EXPECT_FLOAT_EQ(a.x, 0.25f);
    EXPECT_FLOAT_EQ(a.z, 0.25f);
    EXPECT_FLOAT_EQ(a.y, -30.0f);
    EXPECT_FLOAT_EQ(a.u, 0.0f);
    EXPECT_FLOAT_EQ(a.v, 0.11111111f);
    EXPECT_FLOAT_EQ(b.x, 0.26f);
    EXPECT_FLOAT_EQ(b.y, static_cast<float>(-29.94080196572245));
    EXPECT_FLOAT_EQ(d.z, 0.26f);
    // The last vertex reaches x = z = 1 (0.99 + 0.01 as a float).
    const Vertex far = vertexAt(m, 10200);
    EXPECT_FLOAT_EQ(far.x, 1.0f);
    EXPECT_FLOAT_EQ(far.z, 1.0f);
    EXPECT_NEAR(far.y, 0.0f, 1e-4);
}

TEST(ParticleInABox2DModelTest, HeightRangesByKindAndState) {
    struct Case {
        SurfaceKind kind;
        long long nx, nz;
        double lo, hi; ///< expected height range
    };
    const Case cases[] = {
        {SurfaceKind::WaveFunction, 2, 2, -30.0, 30.0},
        {SurfaceKind::Probability, 2, 2, -30.0, 0.0},
        {SurfaceKind::WaveFunction, 1, 1, -30.0, 0.0}, // one hump, ψ > 0 everywhere
        {SurfaceKind::WaveFunction, 0, 2, 0.0, 0.0},   // flat
        {SurfaceKind::Probability, 3, 0, 0.0, 0.0},
        // Crests at x = 0.025 + k·0.05 fall between samples 0.01 apart; the
        // nearest, 0.02 and 0.03, give 30·sin(0.4π)² = 27.135 (python3).
        {SurfaceKind::WaveFunction, 20, 20, -27.135, 27.135},
    };
    SurfaceMesh m;
    for (const Case& c : cases) {
        buildSurfaceMesh(c.kind, c.nx, c.nz, m);
        float lo = 1e9f, hi = -1e9f;
        for (int i = 0; i < SurfaceMesh::kVertexCount; ++i) {
            lo = std::min(lo, vertexAt(m, i).y);
            hi = std::max(hi, vertexAt(m, i).y);
        }
        EXPECT_NEAR(lo, c.lo, 0.02) << c.nx << "," << c.nz;
        EXPECT_NEAR(hi, c.hi, 0.02) << c.nx << "," << c.nz;
    }
    // Nx = 20: a node every 0.05, five quads per half-wave. x after five
    // additions is 0.05000000074505806f: h ≈ 1.4e-6 (python3).
    EXPECT_NEAR(surfaceHeight(SurfaceKind::WaveFunction, 20, 20, 0.05000000074505806, 0.025), 1.4044e-6, 1e-9);
}

TEST(ParticleInABox2DModelTest, ColourRampRowsAndLookup) {
    const auto& r = colourRamp();
    struct Row {
        int row;
        std::uint32_t argb;
    };
    const Row rows[] = {{0, 0xFF0000FF},   {15, 0xFF0000FF},  {16, 0xFFA192A6},  {17, 0xFF0000FF},
                        {18, 0xFF5656DA},  {19, 0xFFFFFF00},  {20, 0xFFFFFF00},  {21, 0xFF5C5CD6},
                        {22, 0xFF0000FF},  {25, 0xFF0000FF},  {26, 0xFF2626F5},  {27, 0xFF0000FF},
                        {147, 0xFF0000FF}, {148, 0xFFB3B38C}, {149, 0xFFFFFF00}, {158, 0xFFFFFF00}};
    for (const Row& x : rows)
        EXPECT_EQ(r[x.row], x.argb) << "row " << x.row;
    // v = row/159; h = 45·v − 35. The yellow band of rows 19–20 is
    // h ∈ [−29.62, −29.06); heights 7.2 … 10 are rows 149 … 158.
    EXPECT_EQ(rampColourAt((-29.5 + 35) / 45), 0xFFFFFF00u);
    EXPECT_EQ(rampColourAt((-30.0 + 35) / 45), 0xFF0000FFu);
    EXPECT_EQ(rampColourAt((7.3 + 35) / 45), 0xFFFFFF00u);
    EXPECT_EQ(rampColourAt((25.0 + 35) / 45), 0xFFFFFF00u); // beyond the end: the last row
    EXPECT_EQ(rampColourAt(-1.0), 0xFF0000FFu);
    EXPECT_EQ(rampColourAt(std::nan("")), 0xFF0000FFu);
}

TEST(ParticleInABox2DModelTest, Readouts) {
    // python3: h² = 6.62607015e-34², E₁₁ = h²/(4 m L²), E = (Nx²+Nz²) E₁₁/2,
    // v = √(2E/m), e = 1.602176634e-19.
    struct Case {
        SurfaceKind kind;
        double m, L;
        long long nx, nz;
        double amplitude, ground, groundEV, energy, energyEV, speed;
    };
    const Case cases[] = {
        // m as shown at opening ("9.11E-31")
        {SurfaceKind::WaveFunction, 9.11e-31, 1e-10, 2, 2, 2e10, 1.2049e-17, 75.201, 4.8194e-17, 300.80, 1.0286e7},
        // the exact electron mass
        {SurfaceKind::WaveFunction, 9.1093837015e-31, 1e-10, 2, 2, 2e10, 1.2049e-17, 75.206, 4.8197e-17, 300.82,
         1.0287e7},
        {SurfaceKind::Probability, 9.11e-31, 1e-10, 2, 2, 4e20, 1.2049e-17, 75.201, 4.8194e-17, 300.80, 1.0286e7},
        {SurfaceKind::WaveFunction, 9.11e-31, 1e-10, 0, 2, 2e10, 1.2049e-17, 75.201, 2.4097e-17, 150.40, 7.2733e6},
        {SurfaceKind::WaveFunction, 9.11e-31, 1e-10, 0, 0, 2e10, 1.2049e-17, 75.201, 0.0, 0.0, 0.0},
    };
    for (const Case& c : cases) {
        const Readouts r = computeReadouts(c.kind, c.m, c.L, c.nx, c.nz);
        EXPECT_NEAR(r.amplitude / c.amplitude, 1.0, 1e-12);
        EXPECT_NEAR(r.groundJoule / c.ground, 1.0, 1e-4);
        EXPECT_NEAR(r.groundEV / c.groundEV, 1.0, 1e-4);
        EXPECT_NEAR(r.groundMeV / (c.groundEV / 1e6), 1.0, 1e-4);
        if (c.energy == 0.0) {
            EXPECT_EQ(r.energyJoule, 0.0);
            EXPECT_EQ(r.speed, 0.0);
        } else {
            EXPECT_NEAR(r.energyJoule / c.energy, 1.0, 1e-4);
            EXPECT_NEAR(r.energyEV / c.energyEV, 1.0, 1e-4);
            EXPECT_NEAR(r.energyMeV / (c.energyEV / 1e6), 1.0, 1e-4);
            EXPECT_NEAR(r.speed / c.speed, 1.0, 1e-4);
        }
    }
}

TEST(ParticleInABox2DModelTest, DegenerateMassAndLengthGiveInfinityAndNaN) {
    const Readouts zeroMass = computeReadouts(SurfaceKind::WaveFunction, 0.0, 1e-10, 2, 2);
    EXPECT_TRUE(std::isinf(zeroMass.groundJoule));
    const Readouts zeroLength = computeReadouts(SurfaceKind::WaveFunction, 9.11e-31, 0.0, 2, 2);
    EXPECT_TRUE(std::isinf(zeroLength.amplitude));
    EXPECT_TRUE(std::isinf(zeroLength.energyJoule));
    // A negative mass makes E negative too, so 2E/m is positive and the
    // speed is that of the positive mass.
    const Readouts negative = computeReadouts(SurfaceKind::WaveFunction, -9.11e-31, 1e-10, 2, 2);
    EXPECT_LT(negative.energyJoule, 0.0);
    EXPECT_NEAR(negative.speed / 1.0286145e7, 1.0, 1e-6);
    const Readouts nanMass = computeReadouts(SurfaceKind::WaveFunction, std::nan(""), 1e-10, 2, 2);
    EXPECT_TRUE(std::isnan(nanMass.speed));
}

TEST(ParticleInABox2DModelTest, QuantumNumberChecks) {
    struct Case {
        const char* nx;
        const char* nz;
        QuantumCheck check;
    };
    const Case cases[] = {
        {"2", "2", QuantumCheck::Ok},
        {" 20 ", "0", QuantumCheck::Ok},
        {"21", "2", QuantumCheck::NxOutOfRange},
        {"-1", "2", QuantumCheck::NxOutOfRange},
        {"2", "21", QuantumCheck::NzOutOfRange},
        {"2", "-5", QuantumCheck::NzOutOfRange},
        {"2.5", "2", QuantumCheck::NotInteger},
        {"2", "abc", QuantumCheck::NotInteger},
        {"", "2", QuantumCheck::NotInteger},
        {"21", "abc", QuantumCheck::NxOutOfRange}, // Nx is checked first
        {"9223372036854775807", "2", QuantumCheck::NxOutOfRange},
        {"99999999999999999999", "2", QuantumCheck::NotInteger},
        {"INF", "2", QuantumCheck::NotInteger},
    };
    for (const Case& c : cases)
        EXPECT_EQ(checkQuantumNumbers(c.nx, c.nz).check, c.check) << c.nx << " / " << c.nz;
    const QuantumNumbers ok = checkQuantumNumbers("3", "17");
    EXPECT_EQ(ok.nx, 3);
    EXPECT_EQ(ok.nz, 17);
    EXPECT_EQ(parseInt64("-9223372036854775808"), std::numeric_limits<long long>::min());
}

TEST(ParticleInABox2DModelTest, SurfaceBoxHoldsEveryHeightOfItsKind) {
    // The box the surface is fitted into is fixed per kind and holds every
    // height a state can reach, so no state stretches it or leaves it.
    SurfaceMesh m;
    for (SurfaceKind kind : {SurfaceKind::WaveFunction, SurfaceKind::Probability})
        for (long long n : {0LL, 1LL, 7LL, 20LL}) {
            buildSurfaceMesh(kind, n, 20 - n, m);
            for (int i = 0; i < SurfaceMesh::kVertexCount; ++i) {
                const float h = vertexAt(m, i).y;
                ASSERT_GE(h, dataBoxMin(kind).y);
                ASSERT_LE(h, dataBoxMax(kind).y);
            }
        }
    // ψ takes both signs, |ψ|² only one: the box spans the range of each.
    EXPECT_LT(dataBoxMin(SurfaceKind::WaveFunction).y, 0.0);
    EXPECT_GT(dataBoxMax(SurfaceKind::WaveFunction).y, 0.0);
    EXPECT_EQ(dataBoxMax(SurfaceKind::Probability).y, 0.0);
}
