/*
 * Makes an axis-label callback that reads each listed axis's label back as a number, divides it by
 * that axis's scale and prints it again in exponent form; other axes, and texts that are not
 * numbers, keep their text.
 */
#include "common/ScaledAxisLabels.h"

#include "common/Numbers.h"

namespace ui {

QString unscaledLabel(const QString& text, double scale, int precision) {
    const auto v = num::toFloat(text);
    if (!v) return text;
    return num::exponent(*v / scale, precision, 2);
}

std::function<QString(ChartAxisId, double, const QString&)> scaledAxisLabels(std::vector<AxisScale> axes) {
    return [axes = std::move(axes)](ChartAxisId axis, double, const QString& text) {
        for (const AxisScale& a : axes)
            if (a.axis == axis) return unscaledLabel(text, a.scale, a.precision);
        return text;
    };
}

} // namespace ui
