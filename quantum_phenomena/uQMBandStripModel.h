#pragma once
// Layout of the spectrum-band strip along the foot of a wavelength or
// frequency chart. The bands do not follow the physical band limits: each
// band's width is a fixed fraction of the bottom axis's drawn length, so the
// strip always spans the axis from its 0 to its current maximum, whatever
// the zoom or window size.

#include <vector>

namespace spectrum {

/// Width of one band: `fraction` × span, or, for the last band, the rest of
/// the span (what the earlier bands leave, plus the overlaps).
struct BandWidthRule {
    double fraction = 1.0;
    bool rest = false;
};

struct BandRect {
    double x = 0, y = 0, width = 0, height = 0;
};

struct StripGeometry {
    double axisZeroPixel = 0;    ///< x0: pixel of the value 0 on the bottom axis
    double axisMaximumPixel = 0; ///< x1: pixel of the bottom axis's maximum
    double hostPanelY = 0;       ///< Y of the chart's host panel
    double hostPanelHeight = 0;  ///< its height
    double bandHeight = 0;       ///< 25 (blackbody) or 18 (photoelectric)
    double margin = 0;           ///< gap below the strip: 20 or 4
    double overlap = 0;          ///< overlap of neighbouring bands: 3 or 0
};

/// One rectangle per rule, left to right: the first starts at x0; each next
/// one starts `overlap` before the previous one's right edge; all share the
/// first one's Y = hostPanelY + hostPanelHeight − bandHeight − margin.
/// With a `rest` rule last, the strip ends exactly at x1.
std::vector<BandRect> layoutBands(const StripGeometry& g, const std::vector<BandWidthRule>& rules);

} // namespace spectrum
