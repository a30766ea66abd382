// Placing a 3-D view's texts at the points they name, and its clipping
// planes around what it holds.
#include "common/Scene3DPlacement.h"

#include "common/Scene3D.h"
#include "common/Viewport3D.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace scene3d {

namespace {

/// Directions in which a text may stand off its point, tried in turn: the
/// one asked for, the two square to it, the four between, and back.
std::array<std::array<double, 2>, 8> directionsAround(double dx, double dy) {
    const double r = std::numbers::sqrt2 / 2;
    auto turn = [&](double c, double s) { return std::array<double, 2>{dx * c - dy * s, dx * s + dy * c}; };
    return {turn(1, 0), turn(r, r), turn(r, -r), turn(0, 1), turn(0, -1), turn(-r, r), turn(-r, -r), turn(-1, 0)};
}

/// Fractions of the slide tried in turn: the point itself, then out to
/// either side, nearer ones first.
constexpr std::array<double, 11> kSlides{0, 0.1, -0.1, 0.2, -0.2, 0.3, -0.3, 0.4, -0.4, 0.5, -0.5};

} // namespace

std::vector<ViewRect> placeTexts(const Viewport3D& view, const std::vector<AnchoredText>& texts, const TextLook& look,
                                 const std::vector<ViewSegment>& keepOff, const std::vector<ViewSegment>& avoid) {
    const double w = std::max(1, view.width()), h = std::max(1, view.height());
    const Camera& camera = view.camera();
    std::vector<ViewRect> placed(texts.size());
    std::vector<ViewRect> taken;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const AnchoredText& a = texts[i];
        Text3D* t = a.text;
        const Mat4 toScene = t->parentObject()->sceneMatrix();
        // The text's size on screen does not depend on where it stands: one
        // em is always emPixels high.
        const double perEm = t->fontSize() > 0 ? 1.0 / t->fontSize() : 0.0;
        const double width = t->textWidth() * perEm * look.emPixels, height = t->textHeight() * perEm * look.emPixels;
        const bool slides = length(a.slide) > 0;
        auto fits = [&](const ViewRect& r, bool strict) {
            if (!rectInView(r, w, h, 1.0)) return false;
            for (const ViewRect& other : taken)
                if (rectsMeet(r, other, look.gapPixels)) return false;
            for (const ViewSegment& s : keepOff)
                if (segmentMeetsRect(s, r, 1.0)) return false;
            if (strict)
                for (const ViewSegment& s : avoid)
                    if (segmentMeetsRect(s, r, 1.0)) return false;
            return true;
        };
        bool found = false;
        ViewRect where;
        ViewPoint anchor;
        Vec3 anchorAt;
        for (bool strict : {true, false}) {
            for (double f : kSlides) {
                if (!slides && f != 0.0) break;
                const Vec3 at = a.at + a.slide * f;
                anchorAt = at;
                anchor = projectToView(camera, w, h, at);
                if (!anchor.inFront || anchor.x < 0 || anchor.x > w || anchor.y < 0 || anchor.y > h) continue;
                double dx = 0, dy = 0;
                if (length(a.outward) > 0) {
                    const ViewPoint beyond =
                        projectToView(camera, w, h, at + normalized(a.outward) * (anchor.depth * 0.01));
                    const double n = std::hypot(beyond.x - anchor.x, beyond.y - anchor.y);
                    if (beyond.inFront && n > 1e-9) {
                        dx = (beyond.x - anchor.x) / n;
                        dy = (beyond.y - anchor.y) / n;
                    }
                }
                for (const auto& d : directionsAround(dx, dy)) {
                    const ViewRect r = besidePoint(anchor.x, anchor.y, d[0], d[1], width, height, look.gapPixels);
                    if (fits(r, strict)) {
                        where = r;
                        found = true;
                        break;
                    }
                    if (dx == 0.0 && dy == 0.0) break; // centred: one place only
                }
                if (found) break;
            }
            if (found) break;
        }
        t->setVisible(found);
        if (!found) continue;
        placed[i] = where;
        taken.push_back(where);
        // Facing the viewer, drawn on top on its plate, one em emPixels high
        // wherever its point stands, shifted on the screen from where its
        // point shows to the box it found.
        t->setDrawnOnTop(true);
        const double digitPixels = t->fontSize() > 0 ? look.emPixels * t->digitHeight() / t->fontSize() : look.emPixels;
        t->setFacingViewer(digitPixels);
        t->setPlate(look.plate, 1.0, look.plateMarginPixels * t->digitHeight() / digitPixels);
        t->setPosition(undo(toScene, anchorAt));
        t->setViewOffset(0, 0, 0, where.x - anchor.x, where.y - anchor.y);
    }
    return placed;
}

void holdInDepth(Viewport3D& view, Camera camera, const std::vector<Vec3>& points) {
    view.setCamera(withDepthRange(camera, points));
}

} // namespace scene3d
