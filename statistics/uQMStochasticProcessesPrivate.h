#pragma once
// Module values of the random-walk screen, shared by its source files. They
// outlive a frame; the set-up routine and each run assign them again.

#include "statistics/uQMStochasticProcessesModel.h"

#include <QPlainTextEdit>
#include <QPointF>
#include <QString>
#include <cstdint>
#include <functional>
#include <vector>

namespace walks_frame {

/// Ensembles up to this many steps (the defaults' 10⁶) take a few
/// milliseconds over the cores and run at once; larger ones in the background.
constexpr std::int64_t kInlineSteps = 1000000;

struct State {
    int walkSteps1D = 100, walkSteps2D = 100, walkSteps3D = 100;
    int plotScale1D = 10, plotScale2D = 10, sceneScale3D = 10;
    walks::Law1D law1D = walks::Law1D::Custom;
    walks::Law2D law2D = walks::Law2D::FixedRadius;
    walks::Law3D law3D = walks::Law3D::NormalRadius;
    walks::Path path1D, path2D, path3D;
    std::vector<QPointF> pathPoints1D, pathPoints2D;
    double halfWidth1D = 0, halfHeight1D = 0, halfWidth2D = 0, halfHeight2D = 0;
    bool pathPainting2D = true;
    /// End points of the last 2-D ensemble that plotted all experiments.
    std::vector<double> scatterX, scatterY;
    walks::Ensemble1D ensemble1D;
    walks::Ensemble2D ensemble2D;
    walks::Ensemble3D ensemble3D;
    int experiments1D = 0, experiments2D = 0, experiments3D = 0;
    int ensembleSteps1D = 0, ensembleSteps2D = 0, ensembleSteps3D = 0;
    bool dragging = false;
    double lastX = 0, lastY = 0;
};

extern State g;

/// A read-out's whole number: the value truncated towards zero, printed
/// without decimals (positions and counts of the lattice walks).
QString wholeNumber(double v);

/// Fills a walk's listing with one line per position and scrolls to its end.
void fillListing(QPlainTextEdit* memo, int count, const std::function<QString(int)>& line);

} // namespace walks_frame
