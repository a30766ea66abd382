#pragma once
// Working values of the statistical-mechanics screen. They outlive a frame
// and are set again by its InitializeFrame; the screen's source files
// share them.

#include "statistics/uQMSMQSModel.h"

#include <QString>

namespace smqs::state {

/// Boltzmann's constant in J/K and eV/K, as the adjust panels leave it.
inline double BoltzmannConstant = kBoltzmannDefault;
inline double BoltzmannConstantEV = kBoltzmannDefault * kJouleToEV;
/// Gravitational acceleration of the atmosphere, m/s².
inline double Gravity = 9.8;

/// Fermi-Dirac: "Metaal" or "Gas", E_F (eV), T_F (K) and the chemical potentials (eV).
inline QString MaterialKind;
inline double FermiEnergy = 0, FermiTemperature = 0, FermiMu1 = 0, FermiMu2 = 0, FermiMuCustom = 0;

/// Bose-Einstein: T_c and the energy axis in the system's unit, the value cap, μ of the custom curve.
inline double CriticalTemperature = 0, EnergyMaximum = 0, OccupancyCap = 5, BoseMuCustom = 0;

} // namespace smqs::state
