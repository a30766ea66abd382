#pragma once
// What the hydrogen-atom screen's source files share: the working values
// more than one of them uses and the scene's default rotation.

#include "common/Scene3DModel.h"
#include "schrodinger/uQMHydrogenAtomModel.h"

namespace hydrogen_frame {

/// The working values more than one file of the screen uses, defined in
/// uQMHydrogenAtom.cpp; each file keeps its own values in its unnamed
/// namespace. They outlive a frame; the set-up routine and each run assign
/// them again.
extern double BohrRadius;           ///< a₀ [m]
extern double GroundStateEnergy;    ///< E₀ [eV]
extern double Spin, SpinProjection; ///< s and mₛ
extern int QuantumN, QuantumL;      ///< of the last run that was accepted
extern int PlotRange;               ///< [a₀]
extern double PlotRadius;           ///< R = PlotRange·a₀ [m]
extern int AxisTickStep;            ///< [a₀]

/// The rotation of the scene after each run and under "Default".
inline constexpr scene3d::Vec3 kDefaultRotation{0, 45, 0};

} // namespace hydrogen_frame
