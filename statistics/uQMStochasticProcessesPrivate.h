#pragma once
// What the random-walk screen's source files share: the working values more
// than one of them uses and the helpers of their listings and read-outs.

#include "statistics/uQMStochasticProcessesModel.h"

#include <QPlainTextEdit>
#include <QString>
#include <cstdint>
#include <functional>
#include <vector>

namespace walks_frame {

/// Ensembles up to this many steps (the defaults' 10⁶) take a few
/// milliseconds over the cores and run at once; larger ones in the background.
constexpr std::int64_t kInlineSteps = 1000000;

/// The working values more than one file of the screen uses, defined in
/// uQMStochasticProcesses.cpp; each file keeps its own values in its
/// unnamed namespace. They outlive a frame; InitializeFrame sets them all
/// again.
extern bool PathPainting2D;                    ///< PlotGrid1 paints the 2-D walk, else the scatter
extern std::vector<double> ScatterX, ScatterY; ///< end points of the last 2-D ensemble that plotted all experiments
extern int SceneScale3D;                       ///< the 3-D walk's scale, which the 3-D scatter divides by
extern walks::Path Path3D;                     ///< the last 3-D walk (the scene tests read it too)

/// Give the working values of the single 1-D and 2-D walks
/// (uQMStochasticProcessesWalks.cpp), of the 3-D walk and its view
/// (uQMStochasticProcessesScene.cpp) and of the ensembles
/// (uQMStochasticProcessesEnsembles.cpp) their start values.
void startWalkValues();
void startSceneValues();
void startEnsembleValues();

/// A read-out's whole number: the value truncated towards zero, printed
/// without decimals (positions and counts of the lattice walks).
QString wholeNumber(double v);

/// Fills a walk's listing with one line per position and scrolls to its end.
void fillListing(QPlainTextEdit* memo, int count, const std::function<QString(int)>& line);

} // namespace walks_frame
