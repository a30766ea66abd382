#pragma once
// Classical statistical mechanics and quantum statistics: the Boltzmann
// factor, an isothermal atmosphere and Maxwell-Boltzmann speeds sampled by
// the Metropolis algorithm, Fermi-Dirac and Bose-Einstein occupation, and the
// comparison of the three statistics. Plain functions over doubles and
// vectors. Each Metropolis chain draws from a generator stream of its own
// (common/Random.h); the independent chains of one run share the cores
// (common/Parallel.h) and every chain stays sequential, so a seed gives the
// same run on any machine.

#include "common/Binning.h"
#include "common/Parallel.h"
#include "common/PhysicalConstants.h"
#include "common/Random.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace smqs {

/// Boltzmann's constant in J/K, the default of every adjust panel.
inline constexpr double kBoltzmannDefault = si::boltzmann;
/// Joules to electronvolts, as this simulation uses it everywhere.
inline constexpr double kJouleToEV = 6.2415091e18;
/// Electron mass in kg (the particle of the Fermi gas of a metal).
inline constexpr double kElectronMass = 9.1093837015e-31;
/// π²/12, the coefficient of the low-temperature chemical potential.
inline constexpr double kSommerfeld = 0.8224670334241132;

/// Upper bound on the points of a curve whose length would otherwise follow
/// from the data (a span divided by a bin width): beyond it the step widens.
inline constexpr int kMaxCurvePoints = 100000;

/// Points of a chart series.
struct Curve {
    std::vector<double> x, y;
    void add(double px, double py) {
        x.push_back(px);
        y.push_back(py);
    }
    int size() const { return static_cast<int>(x.size()); }
};

// ---------------------------------------------------------------- Boltzmann factor

/// exp(−ΔE₁/(kB·T)) and exp(−ΔE₂/(kB·T)) over T = Tmin + 0.001, + Δ, … ≤ Tmax with
/// Δ = (Tmax − Tmin)/steps (gaps in J, kB in J/K, T in K). Tmin below 1 is
/// raised to 1 by the caller. Returns false, and no curves, when Tmin ≥ Tmax
/// or a value is not finite or steps < 1.
bool boltzmannFactorCurves(double gap1J, double gap2J, double kB, double tMin, double tMax, int steps, Curve& first,
                           Curve& second);

// ---------------------------------------------------------------- Isothermal atmosphere

/// What one atmosphere run needs.
struct AtmosphereInput {
    double mass = 0;          ///< kg
    double gravity = 0;       ///< m/s²
    double temperature = 0;   ///< K
    double stepSize = 0;      ///< largest displacement of a proposal, m
    double initialHeight = 0; ///< m
    int iterations = 0;       ///< N, one recorded height each
    int bins = 0;             ///< n
};

/// One Metropolis run of a molecule's height (m): its histogram, not the
/// heights, which go once they are binned.
struct AtmosphereRun {
    double mass = 0;                 ///< kg
    double temperature = 0;          ///< K
    int iterations = 0;              ///< N, one recorded height each
    int bins = 0;                    ///< n
    std::vector<int> counts;         ///< n + 1 entries; entry n collects heights beyond n bin widths
    double minimum = 0, maximum = 0; ///< running extremes of the recorded heights, m
    double binWidth = 0;             ///< w = (maximum − minimum)/(n − 1), m
};

/// Scale height H = kB·T/(m·g) in m (kB = 1.380649e-23; infinite for g = 0).
double scaleHeight(double mass, double gravity, double temperature);

/// Samples N heights: each iteration proposes y' = y + s(2u − 1); below ground
/// it is rejected without a second draw, otherwise accepted unless a second
/// draw exceeds exp(−(y' − y)/H). The running minimum starts at +∞ and the
/// maximum at 0; the heights are then binned from 0 by binning::binIndex with w
/// as above, clamped into the n + 1 entries.
/// Needs N ≥ 1 and n ≥ 2 (the screen's validators keep 2 … 10⁷ and 2 … 200).
/// Draws from `stream` alone (the control's seed plays no part). The chain
/// adds its steps to the control's progress as it goes and stops early once
/// the run is cancelled (the run is then incomplete and meant to be
/// dropped); the binning follows the control's `sequential`.
AtmosphereRun sampleAtmosphere(const AtmosphereInput& in, rng::Stream& stream,
                               const parallel::RunControl& control = {});

/// exp(−m·g·y/(kB·T)) for the run's mass and temperature (1 at y = 0).
double barometricDensity(const AtmosphereRun& run, double gravity, double y);

/// Bars and theory of an atmosphere run in one of the four forms, with the
/// left axis the form needs.
struct HistogramPlot {
    Curve bars;
    Curve curve;
    double axisMaximum = 0;
};

/// Bars at the bin centres w/2 + i·w for i = 0 … n; the theory is the
/// barometric law normalised over the same centres (probability: anchored to
/// the first bar, for i = 0 … round(maximum/w), at most kMaxCurvePoints).
HistogramPlot atmospherePlot(const AtmosphereRun& run, double gravity, binning::HistogramForm form);

// ---------------------------------------------------------------- Maxwell-Boltzmann speeds

/// Most probable √(2kT/m), mean √(8kT/(πm)) and root-mean-square √(3kT/m) speed, m/s.
struct SpeedReadouts {
    double mostProbable = 0, mean = 0, rms = 0;
};
SpeedReadouts speedReadouts(double mass, double kT);

/// Maxwell speed density 4/√π·(m/(2kT))^1.5·v²·exp(−m v²/(2kT)), s/m.
double maxwellSpeedDensity(double v, double mass, double kT);

/// What one gas's run needs.
struct GasInput {
    double mass = 0;               ///< kg
    double kT = 0;                 ///< J
    double step = 0;               ///< largest change of a velocity component, m/s
    double vx = 0, vy = 0, vz = 0; ///< start velocity, m/s
    int iterations = 0;            ///< N
    int bins = 0;                  ///< n
};

/// One gas's Metropolis run over the velocity vector: its speed histogram,
/// not the speeds, which go once they are binned.
struct GasRun {
    double mass = 0, kT = 0, step = 0;
    int iterations = 0, bins = 0;
    std::vector<int> counts; ///< n + 1 entries, 0 … n − 1 used
    double largest = 0;      ///< m/s
    double binWidth = 0;     ///< largest/(n − 1), m/s
};

/// Each iteration draws u₁, u₂, u₃ for the proposal v' = v + step(2u − 1) per
/// component and u₄ for the test exp(−ΔE/kT) ≥ u₄, taken in the equivalent
/// form ΔE ≤ −kT·ln u₄. Non-finite start velocities or steps are taken as 0,
/// and so is a start velocity whose square overflows, so no run produces
/// infinite speeds. Draws from `stream` alone; `control` as for the atmosphere.
GasRun sampleGas(const GasInput& in, rng::Stream& stream, const parallel::RunControl& control = {});

/// Bars at w/2 + i·w, i = 0 … n − 1, and the theory curve of the form
/// (frequency: 1001 points up to n·w; probability: one point per m/s up to
/// round(n·w), the step widened to keep at most kMaxCurvePoints; cumulative
/// forms: none).
HistogramPlot speedPlot(const GasRun& run, binning::HistogramForm form);

// ---------------------------------------------------------------- Runs of several chains

/// The independent Metropolis chains of one run: at most one atmosphere and
/// any number of gases.
struct ChainsInput {
    std::optional<AtmosphereInput> atmosphere;
    std::vector<GasInput> gases;
    /// Steps of the longest chain: a chain cannot be shared between cores,
    /// so this is what the run's time follows.
    std::int64_t longestChain() const;
};

struct ChainsRun {
    std::optional<AtmosphereRun> atmosphere;
    std::vector<GasRun> gases;
    bool cancelled = false; ///< stopped early: the runs are incomplete
};

/// Runs every chain of `in` at once, chain c drawing from stream c of
/// rng::streams(control.seed, …) (the atmosphere first, then the gases in
/// order); a sequential control runs them one after another, with the same
/// results. The progress's total becomes the number of steps of all chains,
/// its done count reaches it when the run completes.
ChainsRun runChains(const ChainsInput& in, const parallel::RunControl& control);

// ---------------------------------------------------------------- Fermi-Dirac

/// μ = E_F(1 − π²/12·t²), t = T/T_F (eV; unbounded, negative above t ≈ 1.1027).
double fermiChemicalPotential(double t, double fermiEnergyEV);
/// T_F = E_F/6.2415091e18/kB (K).
double fermiTemperature(double fermiEnergyEV, double kB);
/// v_F = √(2E_F/6.2415091e18/m) (m/s).
double fermiVelocity(double fermiEnergyEV, double mass);
/// f(x) = 1/(e^((x − r)/t) + 1) for x = E/E_F = 0, 0.002, … 2 (1001 points);
/// the step at x = 1 for t = 0, and 0 or 1 where |z| > 700.
Curve fermiDiracCurve(double t, double muOverEF);

// ---------------------------------------------------------------- Bose-Einstein

/// −0.1 for T ≤ T_c, else −0.1 − 1.2·T·(1 − (T_c/T)³)^0.7 (nK).
double boseChemicalPotentialRubidium(double t, double tc);
/// −0.001 for T ≤ T_c, else −0.001 − 1.2·T·(1 − (T_c/T)^1.5)^0.7 (K).
double boseChemicalPotentialHelium(double t, double tc);
/// 1/(e^((x − μ)/T) − 1) over x = i/1000·Emax, i = 0 … 1000, capped at `cap`
/// (and `cap` where x ≤ μ). Energies and T in one unit (E/kB).
Curve boseOccupancyCurve(double t, double mu, double energyMaximum, double cap);
/// Photons: 1/(e^(x/(kB·T)) − 1) in eV, capped, `cap` for x ≤ 1e-4 eV.
Curve photonOccupancyCurve(double kBeV, double t, double energyMaximum, double cap);
/// Photons, Planck mode: x³/(e^(x/(kB·T)) − 1), 0 for x ≤ 1e-5 eV, capped.
Curve planckCurve(double kBeV, double t, double energyMaximum, double cap);
/// 1.1 × the peak of the 5800 K Planck curve, E_c = 2.82144·5800 K·kB.
double planckCap(double kBeV);

// ---------------------------------------------------------------- Comparison

/// Fermi-Dirac 1/(eˣ + 1), Maxwell-Boltzmann 1/eˣ and, for x ≥ 0, Bose-Einstein
/// 1/(eˣ − 1) for x from −4 by 0.008 (accumulated) while x < 4.
void quantumVersusClassical(Curve& fermiDirac, Curve& maxwellBoltzmann, Curve& boseEinstein);

// ---------------------------------------------------------------- For tests and benchmarks

/// The heights that sampleAtmosphere bins, one per step, from the same draws
/// (the run itself keeps only their histogram).
std::vector<double> atmosphereHeights(const AtmosphereInput& in, rng::Stream& stream);
/// The speeds that sampleGas bins, one per step, from the same draws.
std::vector<double> gasSpeeds(const GasInput& in, rng::Stream& stream);

} // namespace smqs
