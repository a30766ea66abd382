#pragma once
// The one way a screen places the texts of a 3-D view: each text names a
// point of the scene and stands beside where that point shows, facing the
// viewer, drawn on top of the scene on a plate, with one em of a set height
// on screen; where texts crowd, the later ones give way. And the camera's
// clipping planes set around what the view holds.

#include "common/Scene3DFramingModel.h"

#include <vector>

class MaterialSource;
class Text3D;
class Viewport3D;

namespace scene3d {

/// A text and the scene point it names (scene coordinates). It stands off
/// the point in the direction `outward` shows on screen (an axis end's text
/// beyond the end); with no direction, centred on the point. A text that
/// names a place along a line rather than a value (an axis's name) may
/// slide along `slide` (scene coordinates, from `at`) to a place that keeps
/// clear, where `at` itself does not.
struct AnchoredText {
    Text3D* text = nullptr;
    Vec3 at;
    Vec3 outward;
    Vec3 slide;
};

/// How the texts look and keep apart [pixels].
struct TextLook {
    double emPixels = 15.0;
    double gapPixels = 4.0;
    double plateMarginPixels = 3.0;
    MaterialSource* plate = nullptr; ///< the plates' material (opaque)
};

/// Places `texts` in the order given: each at its point as the view shows
/// it now, inside the view, off every text placed before it and off the
/// lines `keepOff` (axes, grid edges: view pixels), and where it can, off
/// `avoid` too (the data's trail: the plate hides what it covers). A text
/// whose point is out of view, or that finds no such place, is hidden: no
/// text ever stands where its point does not, and where texts crowd the
/// later ones give way. Returns where each text stands (zero size when
/// hidden).
std::vector<ViewRect> placeTexts(const Viewport3D& view, const std::vector<AnchoredText>& texts, const TextLook& look,
                                 const std::vector<ViewSegment>& keepOff, const std::vector<ViewSegment>& avoid = {});

/// The view's camera with its clipping planes around `points` (scene
/// coordinates), as withDepthRange sets them; set on the view.
void holdInDepth(Viewport3D& view, Camera camera, const std::vector<Vec3>& points);

} // namespace scene3d
