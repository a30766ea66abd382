#pragma once
// An object of mass m [kg] and energy E [J] meets a rectangular barrier of
// height U₀ > E [J] between x = 0 and x = L [m], coming from the left. The
// stationary wave function is
//
//   ψ(x) = A e^{ikx} + B e^{−ikx}     x ≤ 0      (incident plus reflected)
//   ψ(x) = C e^{βx}  + D e^{−βx}      0 ≤ x ≤ L  (inside the barrier)
//   ψ(x) = F e^{ikx}                  x ≥ L      (transmitted)
//
// with k = √(2mE)/ℏ and β = √(2m(U₀ − E))/ℏ [1/m]. ψ and ψ′ are continuous
// at both edges; the transmission probability is T = |F|²/|A|².

#include "common/PhysicalConstants.h"

#include <complex>
#include <cstddef>
#include <vector>

namespace tunneling {

using Complex = std::complex<double>;

/// ℏ [J s].
constexpr double kHbar = 1.0545718176461565e-34;
/// h [J s].
constexpr double kPlanck = si::planck;
/// h [eV s], the rounded value the program shows.
constexpr double kPlanckEV = 4.1357e-15;
/// ℏ [eV s].
constexpr double kHbarEV = 6.582170981451516e-16;
/// c [m/s].
constexpr double kSpeedOfLight = si::speedOfLight;
/// Joules to electronvolts [eV/J].
constexpr double kJouleToEV = 6.241509074460763e18;
constexpr double kTwoPi = 6.283185307179586;

/// Masses of the objects [kg]; the alpha particle as 2 mₚ + 2 mₙ.
constexpr double kElectronMass = 9.1093837015e-31;
constexpr double kProtonMass = 1.67262192369e-27;
constexpr double kNeutronMass = 1.67492749804e-27;
constexpr double kAlphaMass = 6.69509884346e-27;

/// The most points one chart curve gets. The step a curve would take is
/// widened to stay within it: a curve this long already has thousands of
/// points per wavelength, far more than a chart has pixels.
constexpr std::size_t kMaxCurvePoints = 20000;

/// The closed-form results for one barrier.
struct Quantities {
    double k = 0;            ///< wave number outside the barrier [1/m]
    double beta = 0;         ///< decay constant inside the barrier [1/m]
    double lambda = 0;       ///< de Broglie wavelength 2π/k [m]
    double velocity = 0;     ///< √(2E/m) [m/s]
    double transmission = 0; ///< T = 1 / (1 + (β² + k²)² sinh²(βL) / (4k²β²))
};

/// k, β, λ, v and T for mass m [kg], energy E [J], barrier height U₀ [J]
/// and width L [m]. Nothing is checked: U₀ ≤ E gives NaN or infinities.
Quantities barrierQuantities(double mass, double energy, double height, double width);

/// The amplitudes of the three regions for the incident amplitude A.
struct Amplitudes {
    Complex A, B, C, D, F;
};

/// F = A (cos kL − i sin kL) / (cosh βL + i ½(β/k − k/β) sinh βL),
/// B = −i (k² + β²)/(2kβ) · sinh βL · F e^{ikL},
/// C = (F e^{ikL} − (A + B) e^{−βL}) / S, D = ((A + B) e^{βL} − F e^{ikL}) / S
/// with S = e^{βL} − e^{−βL} (1e-6 + 1e-6 i when |S| < 1e-12).
Amplitudes barrierAmplitudes(const Quantities& q, double width, Complex incident);

/// One curve of a chart: x in the object's length unit, y.
struct Curve {
    std::vector<double> xs, ys;
};

/// Start, step and number of the points of a sampling loop that runs from
/// `start` while x ≤ `end` (up to rounding) in steps of `step`, with the step
/// widened when the loop would take more than `maxPoints` points (or never
/// end: a zero, tiny or non-finite step). No points when the range is empty
/// or not finite.
struct Sampling {
    double start = 0, step = 0;
    std::size_t count = 0;
};
Sampling sampling(double start, double end, double step, std::size_t maxPoints = kMaxCurvePoints);

/// Everything the two charts draw, x in units of `lengthUnit` [m].
struct WaveFunctionCurves {
    /// Bottom axis of both charts: −2.5λ … 5λ in steps of λ. Not valid
    /// (`xAxisValid` false) when that is no finite range of positive span.
    double xMin = 0, xMax = 0, xIncrement = 0;
    bool xAxisValid = false;
    /// Half the value range of the wave-function chart is 4a, a = |Re A| + |Im A|;
    /// not valid when a is 0, not finite, or so large or small that ±4a or
    /// the step a/10 is not a finite, normal number.
    double amplitudeScale = 0;
    bool valueAxisValid = false;

    // Wave-function chart.
    Curve totalRealI, totalImagI;       ///< Re, Im of A e^{ikx} + B e^{−ikx}, −5λ … 0 (… λ/1000), step λ/100
    Curve incidentReal, incidentImag;   ///< Re, Im of A e^{ikx}, −5λ … L/1000, step L/100
    Curve reflectedReal, reflectedImag; ///< Re, Im of B e^{−ikx}, the same points
    Curve barrierReal, barrierImag;     ///< Re, Im of C e^{βx} + D e^{−βx}, 0 … L + L/1000, step L/100
    Curve transmittedReal, transmittedImag; ///< Re, Im of F e^{ikx}, L … 5λ, step L/10

    /// Densities relative to |A|², filled only when |A|² > 0 (`densityValid`).
    bool densityValid = false;
    Curve density;      ///< |ψ|²/|A|² left of the barrier
    Curve incidentOne;  ///< 1 at the same points
    Curve reflection;   ///< |B|²/|A|² at the same points
    Curve barrierDecay; ///< |C e^{βx} + D e^{−βx}|²/|A|²
    Curve transmitted;  ///< |F|²/|A|², L … 5λ
    /// The last density computed: the transmitted one, or, when no
    /// transmitted point lies on the axis, the one at the end of the barrier.
    double lastDensity = 0;
};

/// Fills `out` (reusing its storage) for the barrier of width L [m].
void waveFunctionCurves(const Quantities& q, double width, const Amplitudes& a, double lengthUnit,
                        WaveFunctionCurves& out, std::size_t maxPoints = kMaxCurvePoints);

} // namespace tunneling
