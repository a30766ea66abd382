#pragma once
// Texts and sizes shared by the Bohr frame's handlers
// (uQMBohrAtomModel.cpp) and its builders and layout
// (uQMBohrAtomModelLayout.cpp).

#include <QRect>
#include <QString>
#include <vector>

namespace bohr_screen {

inline const QString kEmit = QStringLiteral("\u21D2 Emit!");
inline const QString kAbsorb = QStringLiteral("\u21D2 Absorb!");

/// The caption of the user orbit's circle: "n = " and the orbit number.
inline QString userOrbitLabel(int n) { return QStringLiteral("n = ") + QString::number(n); }

/// `label` moved outwards along the 45° diagonal (one pixel right and one up
/// per step) until it overlaps none of `taken`: the inner orbits lie closer
/// together than a label is high.
QRect clearOfOthers(QRect label, const std::vector<QRect>& taken);

} // namespace bohr_screen
