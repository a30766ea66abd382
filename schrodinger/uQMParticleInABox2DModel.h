#pragma once
// Particle of mass m in a square two-dimensional box of side L (L = Lx = Lz)
// in the state (Nx, Nz):
//
//   ψ(x, z) = (2/L) · sin(Nx·π·x/L) · sin(Nz·π·z/L)
//   E(Nx, Nz) = (Nx² + Nz²) · h² / (8·m·L²)
//
// with h the Planck constant [J s], m [kg], L [m], E [J]. The screen shows
// ψ or |ψ|² as a surface over the unit square (x, z in 0 … 1) and the energy
// of the ground state E₁₁ = 2·h²/(8·m·L²), the energy of the chosen state and
// the classical speed v = √(2E/m) [m/s].

#include "common/PhysicalConstants.h"

#include "common/Scene3DModel.h"

#include <array>
#include <cstdint>
#include <numbers>
#include <optional>
#include <string_view>
#include <vector>

namespace box2d {

/// h² [J² s²].
constexpr double kPlanckSquared = si::planckSquared;
/// Elementary charge [C]: joules to electronvolts.
constexpr double kElementaryCharge = si::elementaryCharge;
/// e · 1e6: joules to MeV for the state's energy.
constexpr double kJoulePerMeV = 1.6021766339999998e-13;

/// The quantum numbers accepted by the screen.
constexpr long long kMaxQuantumNumber = 20;

enum class SurfaceKind { WaveFunction, Probability };

/// Height of the surface at (x, z) of the unit square: −30·ψ̂ for the wave
/// function and −30·ψ̂² for the probability, ψ̂ = sin(Nx·π·x)·sin(Nz·π·z).
/// Heights lie in −30 … 30 (−30 … 0); a positive ψ has a negative height,
/// which the scene (y grows downwards) draws upwards.
double surfaceHeight(SurfaceKind kind, long long nx, long long nz, double x, double z);

/// The surface: 100 × 100 quads of side 0.01 over x, z in [0, 1] on a grid
/// of 101 × 101 vertices that neighbouring quads share (x, y, z, u, v as
/// floats; y the height, (u, v) = (0, (h + 35)/45) the place on the colour
/// ramp), two triangles per quad. Sharing draws the same surface as four
/// vertices of its own per quad would, from a quarter of the vertices.
struct SurfaceMesh {
    static constexpr int kQuadsPerSide = 100;
    static constexpr int kVerticesPerSide = kQuadsPerSide + 1;
    static constexpr int kVertexCount = kVerticesPerSide * kVerticesPerSide; ///< 10201
    static constexpr int kIndexCount = 6 * kQuadsPerSide * kQuadsPerSide;    ///< 60000
    static constexpr int kFloatsPerVertex = 5;
    std::vector<float> vertices;
    std::vector<std::uint32_t> indices;
};

/// Fills `mesh` (reusing its storage) with the surface of `kind` for the
/// state (nx, nz). Vertex i·101 + j stands at (x_i, z_j), the coordinates
/// grown by adding 0.01 to a double i and j times. The quad (i, j), in the
/// order i outer, j inner, with the corners a = (i, j), b = (i + 1, j),
/// c = (i + 1, j + 1) and d = (i, j + 1), has the triangles (b, c, d) and
/// (d, a, b).
void buildSurfaceMesh(SurfaceKind kind, long long nx, long long nz, SurfaceMesh& mesh);

/// The part of the data coordinates that fills the surface's 18 × 9 × 18
/// box: x and z over 0 … 1, heights over the kind's full range (−30 … 30
/// for ψ, −30 … 0 for |ψ|²). Fixed, so a flat state (Nx or Nz = 0) lies in
/// the plane of height 0 and the surface never jumps between states.
scene3d::Vec3 dataBoxMin(SurfaceKind kind);
scene3d::Vec3 dataBoxMax(SurfaceKind kind);

/// Number of rows of the colour ramp of the wave-function surface.
constexpr int kRampRows = 159;
/// The ramp, row 0 (v = 0, top) to row 158, as ARGB: blue with a thin
/// yellow band near the top (rows 19 … 20) and yellow at the bottom (rows
/// 149 … 158), with a few blended rows between.
const std::array<std::uint32_t, kRampRows>& colourRamp();
/// The ramp's colour at texture coordinate v (row ⌊v·159⌋; beyond the ends
/// the end rows continue).
std::uint32_t rampColourAt(double v);

/// The read-outs of one plot.
struct Readouts {
    double amplitude = 0;   ///< 2/L (ψ) or 4/L² (|ψ|²)
    double groundJoule = 0; ///< E₁₁ = h²/(4·m·L²)
    double groundMeV = 0;
    double groundEV = 0;
    double energyJoule = 0; ///< E = (Nx² + Nz²)·E₁₁/2
    double energyMeV = 0;
    double energyEV = 0;
    double speed = 0; ///< √(2E/m)
};
/// m = 0, L = 0 or a negative m give infinities and NaN, as IEEE arithmetic
/// has them; nothing is checked here.
Readouts computeReadouts(SurfaceKind kind, double mass, double length, long long nx, long long nz);

/// Where a text stands: the point it is placed against, and the way it
/// extends from there (−1, 0 or 1 half its width along x and half its
/// height along y: (1, −1) puts its bottom left corner on the point).
struct TextAnchor {
    scene3d::Vec3 point;
    double alongX = 0, alongY = 0;
};

/// Where the scene's objects stand for a kind (layout coordinates, y down).
struct SceneArrangement {
    scene3d::Vec3 grids;     ///< common centre of the three grids and the centre sphere
    TextAnchor xLabel;       ///< "X"
    TextAnchor functionName; ///< the name of the plotted function
    TextAnchor zLabel;       ///< "Z"
};
SceneArrangement sceneArrangement(SurfaceKind kind);

/// A 64-bit integer from text: blanks around, an optional sign, digits.
std::optional<long long> parseInt64(std::string_view text);

/// Checking Nx and then Nz: each must be an integer in 0 … 20.
enum class QuantumCheck { Ok, NxOutOfRange, NzOutOfRange, NotInteger };
struct QuantumNumbers {
    QuantumCheck check = QuantumCheck::Ok;
    long long nx = 0, nz = 0;
};
QuantumNumbers checkQuantumNumbers(std::string_view nxText, std::string_view nzText);

} // namespace box2d
