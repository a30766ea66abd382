/*
 * Turns the axis pixels and width rules into rectangles using plain arithmetic, with no widgets
 * involved; BandStrip::relayout applies the result.
 */
#include "quantum_phenomena/uQMBandStripModel.h"

#include <cstddef>

namespace spectrum {

std::vector<BandRect> layoutBands(const StripGeometry& g, const std::vector<BandWidthRule>& rules) {
    std::vector<BandRect> out;
    out.reserve(rules.size());
    const double span = g.axisMaximumPixel - g.axisZeroPixel;
    const double y = g.hostPanelY + g.hostPanelHeight - g.bandHeight - g.margin;
    double used = 0; // sum of the widths laid so far
    for (std::size_t i = 0; i < rules.size(); ++i) {
        const BandWidthRule& rule = rules[i];
        // Example: x0 100, x1 700, overlap 3, fractions 0.2 and 0.3, then a rest rule. The widths
        // are 120, 180 and 600 − 300 + 6 = 306, the x values are 100, 217 and 394, and the last
        // band ends at 700.
        const double width = rule.rest ? span - used + g.overlap * static_cast<double>(i) : span * rule.fraction;
        BandRect r;
        r.x = i == 0 ? g.axisZeroPixel : out.back().x + out.back().width - g.overlap;
        r.y = y;
        r.width = width;
        r.height = g.bandHeight;
        out.push_back(r);
        used += width;
    }
    return out;
}

} // namespace spectrum
