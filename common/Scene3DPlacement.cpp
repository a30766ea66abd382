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

/// A 24-bit depth buffer tells depths z apart that differ by about
/// z² / (near · 2²⁴); a text's plate, 0.01 of its units behind it, stays 20
/// such steps behind while z² ≤ near · units · 2²⁴ · 0.01 / 20.
constexpr double kDepthSteps = 16777216.0 * 0.01 / 20;

/// Fractions of the slide tried in turn: the point itself, then out to
/// either side, nearer ones first.
constexpr std::array<double, 11> kSlides{0, 0.1, -0.1, 0.2, -0.2, 0.3, -0.3, 0.4, -0.4, 0.5, -0.5};

} // namespace

std::vector<ViewRect> placeTexts(const Viewport3D& view, const std::vector<AnchoredText>& texts, const TextLook& look,
                                 const std::vector<ViewSegment>& keepOff, const std::vector<ViewSegment>& avoid) {
    const double w = std::max(1, view.width()), h = std::max(1, view.height());
    const Camera& camera = view.camera();
    const double tanHalf = std::tan(camera.fieldOfViewDegrees / 2 * std::numbers::pi / 180);
    std::vector<ViewRect> placed(texts.size());
    std::vector<ViewRect> taken;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const AnchoredText& a = texts[i];
        Text3D* t = a.text;
        const Mat4 toScene = t->parentObject()->sceneMatrix();
        const double scale = std::max(1e-300, length(toScene.applyVector({1, 0, 0})));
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
        for (bool strict : {true, false}) {
            for (double f : kSlides) {
                if (!slides && f != 0.0) break;
                const Vec3 at = a.at + a.slide * f;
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
        // Drawn on top, nothing hides it, so its depth only has to keep the
        // plate behind it apart from its glyphs in the depth buffer (a
        // plate stands 0.01 of the text's units behind): at the depth of its
        // point where the buffer's steps there are fine enough, else nearer,
        // but not so near that the plate would look smaller than the text
        // (a hundredth) or come near the near plane.
        const double nearest = std::max(scale, 4 * camera.nearPlane);
        const double depth =
            std::clamp(std::sqrt(camera.nearPlane * scale * kDepthSteps), nearest, std::max(nearest, anchor.depth));
        const double perPixel = 2 * depth * tanHalf / h;
        t->setDrawnOnTop(true);
        t->setFontSize(look.emPixels * perPixel / scale);
        t->setPlate(look.plate, 1.0, look.plateMarginPixels * perPixel / scale);
        t->setPosition(undo(toScene, pointAtDepth(camera, w, h, where.x, where.y, depth)));
        t->setRotationAngle(facingAngles(toScene, camera));
    }
    return placed;
}

void holdInDepth(Viewport3D& view, Camera camera, const std::vector<Vec3>& points) {
    view.setCamera(withDepthRange(camera, points));
}

} // namespace scene3d
