#pragma once
// The six temperature-range charts of the blackbody screen as one table:
// the frame's members of each chart, its list entry and texts, and its
// spectrum bands. Internal to the blackbody screen's sources.

#include "quantum_phenomena/uQMBandStrip.h"
#include "quantum_phenomena/uQMBlackbodyradiation.h"

#include <array>
#include <vector>

namespace blackbody_screen {

using Frame = TFrameBlackbodyradiation;

struct RangeChart {
    const char* chartName;
    Chart* Frame::*chart;
    ChartSeries* Frame::*fixedCurve1;
    ChartSeries* Frame::*fixedCurve2;
    ChartSeries* Frame::*chosenCurve;
    ChartSeries* Frame::*marker; ///< dashed λmax drop line
    ChartSeries* Frame::*wienLocus;
    const char* trackBarName;
    TTrackBar* Frame::*trackBar;
    const char* resetButtonName;
    QPushButton* Frame::*resetButton; ///< "D" of the zoom
    const char* listEntryName;
    QLabel* Frame::*listEntry;
    const char* listText;   ///< the entry's text in the range list
    const char* rangeTitle; ///< the range as the shell's title names it
    const char* legend1;
    const char* legend2;
    void (Frame::*trackingHandler)();
    void (Frame::*resetHandler)();
    void (Frame::*afterDrawHandler)();
    void (Frame::*listHandler)();
    std::vector<spectrum::Band> bands;
    double bandOverlap;
};

/// Indexed by chart number − 1.
const std::array<RangeChart, 6>& rangeCharts();

/// The list entries top to bottom, as chart numbers (ascending temperature).
constexpr std::array<int, 6> kListOrder = {2, 1, 3, 4, 5, 6};

} // namespace blackbody_screen
