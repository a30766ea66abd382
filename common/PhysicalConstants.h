#pragma once
// The exact constants of the SI (fixed by definition since 2019), shared by
// every model. The rounded values a screen shows or computes with (such as
// 4.1357e-15 eV·s) are that screen's own and stay in its model.

namespace si {

inline constexpr double speedOfLight = 299792458.0;         ///< c, m/s
inline constexpr double planck = 6.62607015e-34;            ///< h, J·s
inline constexpr double planckSquared = planck * planck;    ///< h², J²·s² (4.390480563272102e-67)
inline constexpr double elementaryCharge = 1.602176634e-19; ///< e, C (so J per eV)
inline constexpr double boltzmann = 1.380649e-23;           ///< k_B, J/K
inline constexpr double avogadro = 6.02214076e23;           ///< N_A, 1/mol

} // namespace si
