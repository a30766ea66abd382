#pragma once
// Bohr's model of the hydrogen atom with de Broglie matter waves: the derived
// constants, the quantities of orbit n, the spectral series and transitions
// that start from the current orbit, and the electron's walk round its orbit
// in fixed steps of simulated time. Plain functions over double, no Qt.

#include "common/PhysicalConstants.h"

#include <array>
#include <cstddef>
#include <numbers>
#include <optional>
#include <string>
#include <vector>

namespace bohr {

constexpr double kSpeedOfLight = si::speedOfLight;         ///< c, m/s
constexpr double kPlanck = si::planck;                     ///< h, J·s
constexpr double kHbar = 1.0545718176461565e-34;           ///< ħ = h/2π, J·s
constexpr double kElementaryCharge = si::elementaryCharge; ///< e, C (also J per eV)
constexpr double kElectronMass = 9.1093837015e-31;         ///< mₑ, kg
constexpr double kProtonMass = 1.67262192369e-27;          ///< mₚ, kg (shown only)
constexpr double kEpsilon0 = 8.8541878128e-12;             ///< ε₀, F/m
constexpr double kCoulomb = 8987551792.261171;             ///< k = 1/(4πε₀), N·m²/C²
constexpr double kRydberg = 10973730.0;                    ///< R, 1/m
constexpr double kPlanckEV = 4.1357e-15;                   ///< h, eV·s (rounded; every photon energy uses it)
constexpr double kTwoPi = 2 * std::numbers::pi;            ///< 2π
constexpr double kJouleToEV = 6.2415096e18;                ///< rounded 1/e, for E₀ in eV only
constexpr double kTimeStep = 1e-18;                        ///< simulated time per animation step, s
constexpr double kUserOrbitDrawRadius = 55.0;              ///< the user orbit is drawn at 55 a₀ whatever its n

constexpr int kOrbitSlots = 7;       ///< slots 1 … 6 are n = 1 … 6, slot 7 is the user orbit
constexpr int kMinUserOrbit = 7;     ///< the first six orbits have slots of their own
constexpr int kMaxUserOrbit = 39999; ///< (n+1)² must stay a 32-bit integer
constexpr int kDefaultUserOrbit = 100;

/// Constants derived once from the literals above.
struct Constants {
    double bohrRadius = 0;         ///< a₀ = ħ² 4πε₀ / (mₑe²), m
    double groundEnergyJ = 0;      ///< E₀ = −mₑe⁴ / (8ε₀²h²), J
    double groundEnergyEV = 0;     ///< E₀ × 6.2415096e18, eV
    double firstOrbitVelocity = 0; ///< v₀ = e²/ħ × k, m/s
    double modelScale = 0;         ///< 100 a₀: the length drawn over half the plot's width, m
};
Constants derivedConstants();

/// n² as a 32-bit product, checked before it is formed: no value for n < 0
/// or n > 46340 (whose square leaves the range of int).
std::optional<int> checkedSquare(int n);

/// Quantities of orbit n (relativistic de Broglie values).
struct OrbitQuantities {
    double radius = 0;          ///< rₙ = a₀ n², m
    double velocity = 0;        ///< vₙ = v₀ / n, m/s
    double period = 0;          ///< Tₙ = 2π rₙ / vₙ, s
    double beta = 0;            ///< β = vₙ / c
    double gamma = 0;           ///< γ = 1 / √(1 − β²)
    double momentum = 0;        ///< p = γ mₑ vₙ, kg·m/s
    double wavelength = 0;      ///< λ = h / p, m
    double orbitPerN = 0;       ///< 2π rₙ / n, m (equals λ without the γ)
    double frequency = 0;       ///< f = c / (β λ), Hz
    double restEnergy = 0;      ///< mₑ c², J
    double kineticEnergy = 0;   ///< (γ − 1) mₑ c², J
    double potentialEnergy = 0; ///< −k e² / rₙ, J
    double totalEnergy = 0;     ///< γ mₑ c² + E_pot, J
    double photonEnergy = 0;    ///< h f, J
};
/// No value when n is below 1 or its square is out of range.
std::optional<OrbitQuantities> ComputeOrbitQuantities(int n, const Constants& k);

/// One row of the transition table: from the current orbit to `target`.
struct TransitionRow {
    int targetSlot = 0;    ///< 1 … 6, or 7 for the user orbit
    int targetOrbit = 0;   ///< n of the target orbit
    double energyEV = 0;   ///< photon energy c · 4.1357e-15 / λ, eV
    double wavelength = 0; ///< λ = 1 / (R |1/a² − 1/b²|), m
    bool emits = false;    ///< the target lies below the current orbit
};

/// Series of the current orbit and the six transitions from it.
struct TransitionTable {
    std::string seriesName;        ///< "Pfund series", or "N = 100" for slot 7
    std::string seriesBand;        ///< "Pfund series - far infrared"
    int currentOrbit = 0;          ///< n of the current orbit
    double longestWavelength = 0;  ///< 1 / (R (1/n² − 1/(n+1)²)), m
    double shortestWavelength = 0; ///< n² / R, m
    double orbitEnergyEV = 0;      ///< E₀ in eV / n²
    std::array<TransitionRow, 6> rows{};
};
/// For slots 1 … 6 the current orbit is the slot and the rows go to the
/// other five of orbits 1 … 6 (ascending), then to the user orbit; for slot
/// 7 the current orbit is `userOrbit` and the rows go to 1 … 6. No value for
/// a slot outside 1 … 7 or a user orbit outside 7 … 39 999.
std::optional<TransitionTable> ShowTransitionTable(int slot, int userOrbit, double groundEnergyEV);

/// The angle of (x, y) with the x axis in degrees, in (0, 360]: atan(y/x)
/// taken to the quadrant, so the positive x axis reads 360 and the positive
/// y axis 90.
double angleWithXAxis(double x, double y);

/// A pixel of the plot: two single-precision floats.
struct TrailPoint {
    float x = 0;
    float y = 0;
};

/// Model metres to plot pixels: (cx + s·x/scale, cy − s·y/scale), with s the
/// plot's half width on both axes so circles stay circles.
struct PlotMapping {
    double centreX = 0;
    double centreY = 0;
    double halfWidth = 0;
    double modelScale = 1;
    TrailPoint map(double x, double y) const {
        return {static_cast<float>(centreX + halfWidth * x / modelScale),
                static_cast<float>(centreY - halfWidth * y / modelScale)};
    }
};

/// The electron going round orbit n in steps of kTimeStep. Each step puts it
/// at φ = 2π/Tₙ · t (t before the step), then advances t; the step's point is
/// drawn at the drawing radius (55 a₀ for the user orbit, rₙ otherwise).
class ElectronAnimation {
public:
    /// At most this many trail points are kept (8 bytes each); steps beyond
    /// it are still taken and drawn, only their points are not stored.
    static constexpr std::size_t kTrailCapacity = std::size_t(1) << 21;

    /// Time 0, no steps, electron at (rₙ, 0), the trail the start point alone.
    void reset(double radius, double period, double drawRadius, const PlotMapping& mapping);
    /// Empties the trail and the step count (the electron stays where it is).
    void clearTrail();
    /// Draws to `mapping` from now on, and moves the electron and the trail
    /// there: the drawing changed size, the electron keeps its orbit, its
    /// place on it, its time and its steps. The trail keeps at most its first
    /// turn, whose places the later turns repeat; a trail drawn with no width
    /// cannot be placed and is dropped.
    void remap(const PlotMapping& mapping);
    /// Takes `steps` steps and appends each step's drawn point to `drawn`.
    void advance(int steps, std::vector<TrailPoint>& drawn);

    double elapsedTime() const { return m_elapsed; }
    long long stepCount() const { return m_steps; }
    double x() const { return m_x; }
    double y() const { return m_y; }
    double angle() const { return m_angle; }
    /// Where the electron is drawn now.
    TrailPoint electronPoint() const { return m_electron; }
    const std::vector<TrailPoint>& trail() const { return m_trail; }

private:
    double m_radius = 0, m_period = 1, m_drawRadius = 0;
    PlotMapping m_mapping;
    double m_elapsed = 0;
    long long m_steps = 0;
    double m_x = 0, m_y = 0, m_angle = 0;
    TrailPoint m_electron;
    std::vector<TrailPoint> m_trail;
};

/// The pixels a drawing of width × height shows of `points`, each once, in
/// the order first reached: a point stands for the pixel it lies in (its
/// coordinates rounded down), points outside the drawing are left out. A long
/// trail goes round the same circle many times; this is what redrawing it
/// needs.
std::vector<TrailPoint> distinctPixels(const std::vector<TrailPoint>& points, int width, int height);

} // namespace bohr
