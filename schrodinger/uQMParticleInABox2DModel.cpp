#include "schrodinger/uQMParticleInABox2DModel.h"

#include "common/VectorState.h"

#include <array>
#include <cmath>
#include <limits>

namespace box2d {

double surfaceHeight(SurfaceKind kind, long long nx, long long nz, double x, double z) {
    const double psi = std::sin(static_cast<double>(nx) * std::numbers::pi * x) *
                       std::sin(static_cast<double>(nz) * std::numbers::pi * z);
    return kind == SurfaceKind::WaveFunction ? -30.0 * psi : -30.0 * psi * psi;
}

void buildSurfaceMesh(SurfaceKind kind, long long nx, long long nz, SurfaceMesh& mesh) {
    cpu::clearUpperVectorState();
    constexpr int n = SurfaceMesh::kVerticesPerSide;
    mesh.vertices.resize(static_cast<std::size_t>(SurfaceMesh::kVertexCount) * SurfaceMesh::kFloatsPerVertex);
    mesh.indices.resize(SurfaceMesh::kIndexCount);
    // The grid's coordinates grow by adding 0.01 to a double, as a loop over
    // the quads would step them; stored as singles.
    std::array<float, n> coordinate{};
    double c = 0.0;
    for (int i = 0; i < n; ++i, c += 0.01)
        coordinate[static_cast<std::size_t>(i)] = static_cast<float>(c);
    float* v = mesh.vertices.data();
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j) {
            const float xf = coordinate[static_cast<std::size_t>(i)], zf = coordinate[static_cast<std::size_t>(j)];
            // Each height comes from its own vertex's single-precision
            // coordinates.
            const double h = surfaceHeight(kind, nx, nz, xf, zf);
            *v++ = xf;
            *v++ = static_cast<float>(h);
            *v++ = zf;
            *v++ = 0.0f;
            *v++ = static_cast<float>((h + 35.0) / 45.0);
        }
    std::uint32_t* idx = mesh.indices.data();
    for (int i = 0; i < SurfaceMesh::kQuadsPerSide; ++i)
        for (int j = 0; j < SurfaceMesh::kQuadsPerSide; ++j) {
            const auto a = static_cast<std::uint32_t>(i * n + j), b = a + n, c1 = b + 1, d = a + 1;
            *idx++ = b;
            *idx++ = c1;
            *idx++ = d;
            *idx++ = d;
            *idx++ = a;
            *idx++ = b;
        }
}

scene3d::Vec3 dataBoxMin(SurfaceKind) { return {0.0, -30.0, 0.0}; }

scene3d::Vec3 dataBoxMax(SurfaceKind kind) { return {1.0, kind == SurfaceKind::WaveFunction ? 30.0 : 0.0, 1.0}; }

const std::array<std::uint32_t, kRampRows>& colourRamp() {
    static const std::array<std::uint32_t, kRampRows> ramp = [] {
        constexpr std::uint32_t kBlue = 0xFF0000FF, kYellow = 0xFFFFFF00;
        std::array<std::uint32_t, kRampRows> r{};
        r.fill(kBlue);
        r[16] = 0xFFA192A6;
        r[18] = 0xFF5656DA;
        r[19] = r[20] = kYellow;
        r[21] = 0xFF5C5CD6;
        r[26] = 0xFF2626F5;
        r[148] = 0xFFB3B38C;
        for (int row = 149; row < kRampRows; ++row)
            r[row] = kYellow;
        return r;
    }();
    return ramp;
}

std::uint32_t rampColourAt(double v) {
    if (std::isnan(v)) return colourRamp()[0];
    const double row = std::floor(v * kRampRows);
    if (row < 0) return colourRamp()[0];
    if (row >= kRampRows) return colourRamp()[kRampRows - 1];
    return colourRamp()[static_cast<std::size_t>(row)];
}

Readouts computeReadouts(SurfaceKind kind, double mass, double length, long long nx, long long nz) {
    Readouts r;
    r.amplitude = kind == SurfaceKind::WaveFunction ? 2.0 / length : 4.0 / (length * length);
    r.groundJoule = kPlanckSquared / (4.0 * mass * length * length);
    r.groundMeV = (r.groundJoule / kElementaryCharge) / 1e6;
    r.groundEV = r.groundJoule / kElementaryCharge;
    const long long squares = nx * nx + nz * nz; // nx, nz are at most 20
    r.energyJoule = static_cast<double>(squares) * r.groundJoule / 2.0;
    r.energyMeV = r.energyJoule / kJoulePerMeV;
    r.energyEV = r.energyJoule / kElementaryCharge;
    r.speed = std::sqrt(2.0 * r.energyJoule / mass);
    return r;
}

SceneArrangement sceneArrangement(SurfaceKind kind) {
    // Each text stands a small gap off the lines round it. The function's
    // name stands above the grids' top edge, left of the vertical axis: the
    // grids' edges along z run from the axis's top upwards to the right (the
    // far half) and downwards (the near half), and the surface's peaks rise
    // below. "X" hangs under the X axis near its end; "Z" stands at the far
    // end of the Z axis, above the far edge of the floor grid and right of
    // the far edge of the upright one.
    constexpr double kGap = 0.12;
    const bool wave = kind == SurfaceKind::WaveFunction;
    const scene3d::Vec3 c = wave ? scene3d::Vec3{9, 8, 0} : scene3d::Vec3{9, 12, 0};
    // The density's peaks rise half a unit over the grids' top edge, and
    // more as the near ones show: its name stands a unit higher.
    const double nameBottom = c.y - 9 - (wave ? 0.0 : 1.0);
    return {c,
            {{c.x + 8 - kGap, c.y + kGap, 0}, -1, 1},
            {{c.x - kGap, nameBottom - kGap, 0}, -1, -1},
            {{c.x + kGap, c.y - kGap, 9}, 1, -1}};
}

std::optional<long long> parseInt64(std::string_view text) {
    std::size_t i = 0, n = text.size();
    while (i < n && (text[i] == ' ' || text[i] == '\t'))
        ++i;
    while (n > i && (text[n - 1] == ' ' || text[n - 1] == '\t'))
        --n;
    bool negative = false;
    if (i < n && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    if (i >= n) return std::nullopt;
    unsigned long long value = 0;
    const unsigned long long limit = negative
                                         ? static_cast<unsigned long long>(std::numeric_limits<long long>::max()) + 1ULL
                                         : static_cast<unsigned long long>(std::numeric_limits<long long>::max());
    for (; i < n; ++i) {
        const char c = text[i];
        if (c < '0' || c > '9') return std::nullopt;
        const unsigned digit = static_cast<unsigned>(c - '0');
        if (value > (limit - digit) / 10ULL) return std::nullopt;
        value = value * 10ULL + digit;
    }
    if (negative) return value == limit ? std::numeric_limits<long long>::min() : -static_cast<long long>(value);
    return static_cast<long long>(value);
}

QuantumNumbers checkQuantumNumbers(std::string_view nxText, std::string_view nzText) {
    QuantumNumbers q;
    const auto nx = parseInt64(nxText);
    if (!nx) return {QuantumCheck::NotInteger, 0, 0};
    if (*nx < 0 || *nx > kMaxQuantumNumber) return {QuantumCheck::NxOutOfRange, *nx, 0};
    const auto nz = parseInt64(nzText);
    if (!nz) return {QuantumCheck::NotInteger, *nx, 0};
    if (*nz < 0 || *nz > kMaxQuantumNumber) return {QuantumCheck::NzOutOfRange, *nx, *nz};
    q.nx = *nx;
    q.nz = *nz;
    return q;
}

} // namespace box2d
