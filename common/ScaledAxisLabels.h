#pragma once
// Charts whose values are very small plot them multiplied by a fixed power
// of ten (positions ×1e12, energies ×1e45) and convert each label of such an
// axis back: the label text the axis made with its value format is read as a
// number, divided by the scale and printed in exponent form E(p, 2) (a label
// "5.0e-3" on a position axis scaled by 1e12 becomes "5.0E-15").

#include "common/Chart.h"

#include <QString>
#include <functional>
#include <vector>

namespace ui {

struct AxisScale {
    ChartAxisId axis;
    double scale;  ///< the factor the values were multiplied by
    int precision; ///< significant digits of the converted label
};

/// The label text of `text` on an axis scaled by `scale`; texts that are
/// not numbers stay as they are.
QString unscaledLabel(const QString& text, double scale, int precision);

/// An axis-label callback (Chart::onGetAxisLabel) that converts the labels of
/// the listed axes and leaves those of every other axis as the chart made them.
std::function<QString(ChartAxisId, double, const QString&)> scaledAxisLabels(std::vector<AxisScale> axes);

} // namespace ui
