#pragma once
// The one way a screen places the texts of a 3-D view: each text is a label
// (drawn on top of the scene, on a plate, facing the viewer, its digits a
// set number of pixels tall wherever it stands) that names a point of the
// scene and stands beside where that point shows, inside the view, off the
// grids' axes and edges and off the other texts; where texts crowd, the
// later ones give way, and the texts of one axis are thinned keeping the
// axis's end. And the camera's clipping planes set around what the view
// holds.

#include "common/Scene3DFramingModel.h"

#include <vector>

class MaterialSource;
class Text3D;
class Viewport3D;

namespace scene3d {

/// Makes `text` a label: drawn on top of the scene, on a plate of `plate`
/// (covering `plateOpacity` of what lies behind it, `plateMarginPixels`
/// larger all round), facing the viewer with its digits `digitPixels` tall
/// on screen through every later turn, zoom and resize.
void makeLabel(Text3D* text, double digitPixels, MaterialSource* plate, double plateOpacity, double plateMarginPixels);

/// A label and the point it names, in the label's parent's coordinates. It
/// stands off the point the way `outward` shows on screen (an axis end's
/// number beyond the end), or where no `outward` is given the way
/// (alongX, alongY) asks on screen (x to the right, y down: (1, 1) below
/// and to the right, its corner nearest the point); with neither, centred
/// on it. A text that names a place along a line rather than a value (an
/// axis's name) may slide along `slide` (from `at`) to a place that keeps
/// clear, where `at` itself does not.
struct AnchoredText {
    Text3D* text = nullptr;
    Vec3 at;
    Vec3 outward;
    double alongX = 0.0, alongY = 0.0;
    Vec3 slide;
    double gapPixels = -1.0; ///< its own gap from the point [pixels]; below 0: the layout's
    /// Texts of one group (the numbers along an axis) are thinned together;
    /// -1: a text of its own.
    int group = -1;
    /// Its place counted back from its group's end (0: the end, kept first).
    int fromEnd = 0;
    /// Moved into the view where it finds no place, rather than hidden (a
    /// title, an axis's name).
    bool keepInView = false;
};

/// A text standing the way (alongX, alongY) asks on screen beside `at`.
AnchoredText besideOnScreen(Text3D* text, Vec3 at, double alongX, double alongY);

/// How texts keep apart [pixels] and how a group is thinned.
struct TextLayoutRules {
    double gapPixels = 4.0;     ///< between a text and its point
    double spacingPixels = 4.0; ///< between two texts
    double lineGapPixels = 1.0; ///< between a text and a line it keeps off
    /// Where a text finds no place this near its point, it tries the same
    /// places this far off (0: it does not).
    double fartherGapPixels = 0.0;
    /// For group g, the steps tried in turn: every thinning[g][i]-th text
    /// counted back from the group's end shows (no entry: every one).
    std::vector<std::vector<int>> thinning;
};

/// Places `texts`: texts of their own first, in the order given, then the
/// groups' texts, their ends first. Each stands at its point as the view
/// shows it now, inside the view, off every text placed before it and off
/// the grids' axes and edges, and where it can, off `avoid` too (the data's
/// trail: the plate hides what it covers). A text whose point is out of
/// view, or that finds no such place, is hidden (or moved into the view,
/// see keepInView): no text ever stands where its point does not. A group
/// whose texts crowd each other shows fewer of them, as its thinning steps
/// say. Returns where each text stands on screen (zero size when hidden).
std::vector<ViewRect> layOutTexts(const Viewport3D& view, const std::vector<AnchoredText>& texts,
                                  const TextLayoutRules& rules, const std::vector<ViewSegment>& avoid = {});

/// The view's camera with its clipping planes around `points` (scene
/// coordinates), as withDepthRange sets them; set on the view.
void holdInDepth(Viewport3D& view, Camera camera, const std::vector<Vec3>& points);

} // namespace scene3d
