#pragma once
// Module values of the hydrogen-atom screen, shared by its source files.
// They outlive a frame; the set-up routine and each run assign them again.

#include "common/Scene3DModel.h"
#include "schrodinger/uQMHydrogenAtomModel.h"

namespace hydrogen_frame {

struct State {
    double hbar = hydrogen::kHbar;
    double a0 = 5.294654098225267e-11;     ///< BohrRadius [m]
    double e0 = -13.598288409163604;       ///< GroundStateEnergy [eV]
    double s = 0.5, ms = -0.5;             ///< spin and its projection
    int n = 3, l = 2, m = 0;               ///< stored as each text converts, before the checks
    int plotRange = 30;                    ///< [a₀]
    double R = 30 * 5.294654098225267e-11; ///< PlotRange·a₀ [m]
    int axisTickStep = 6;                  ///< [a₀]
    int points = 2000;                     ///< cloud points asked for
    double r1 = 0.0, r2 = 30.0;            ///< calculator bounds [a₀]
    double lastX = 0.0, lastY = 0.0;       ///< last mouse position on the rotation pad
};

extern State g;

/// The rotation of the scene after each run and under "Default".
inline constexpr scene3d::Vec3 kDefaultRotation{0, 45, 0};

} // namespace hydrogen_frame
