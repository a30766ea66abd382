#pragma once
// What the nuclear-physics screen's source files share: the working values
// more than one of them reads.

/// MeV per atomic mass unit, computed by InitializeFrame.
extern double MeVPerAtomicMassUnit;
