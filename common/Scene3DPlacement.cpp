// Placing a 3-D view's labels beside the points they name, and its clipping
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
/// one asked for, the two at 45° to it, the two square to it, the two at
/// 135° and back.
std::array<std::array<double, 2>, 8> directionsAround(double dx, double dy) {
    const double r = std::numbers::sqrt2 / 2;
    auto turn = [&](double c, double s) { return std::array<double, 2>{dx * c - dy * s, dx * s + dy * c}; };
    return {turn(1, 0), turn(r, r), turn(r, -r), turn(0, 1), turn(0, -1), turn(-r, r), turn(-r, -r), turn(-1, 0)};
}

/// A direction as a text's offset takes it (see besidePoint): its larger
/// part 1.
std::array<double, 2> alongOf(const std::array<double, 2>& d) {
    const double m = std::max(std::abs(d[0]), std::abs(d[1]));
    if (!(m > 1e-12)) return {0.0, 0.0};
    return {d[0] / m, d[1] / m};
}

/// Fractions of the slide tried in turn: the point itself, then out to
/// either side, nearer ones first.
constexpr std::array<double, 11> kSlides{0, 0.1, -0.1, 0.2, -0.2, 0.3, -0.3, 0.4, -0.4, 0.5, -0.5};

/// Where the layout puts one text.
struct Choice {
    bool shown = false;
    Vec3 at;
    double alongX = 0.0, alongY = 0.0, gap = 0.0, shiftX = 0.0, shiftY = 0.0;
    ViewRect box;
};

/// A place a text has taken, and its group.
struct Taken {
    ViewRect box;
    int group;
};

/// The view as the layout judges it: its size, camera, the lines texts
/// keep off, and those they keep off where they can.
struct Scene {
    double w, h;
    const Camera& camera;
    const std::vector<ViewSegment>& lines;
    const std::vector<ViewSegment>& avoid;
};

/// The pixels on screen of one of a label's own units.
double pixelsPerUnit(const Text3D* t) {
    const double digit = t->digitHeight();
    return t->facingPixels() > 0 && digit > 0 ? t->facingPixels() / digit : 0.0;
}

/// The way a text stands off its point `at`, shown at `anchor`, on screen.
std::array<double, 2> askedWay(const Scene& v, const AnchoredText& a, const Mat4& toScene, Vec3 at,
                               const ViewPoint& anchor) {
    if (length(a.outward) == 0) return {a.alongX, a.alongY};
    const Vec3 out = normalized(toScene.applyVector(a.outward));
    const ViewPoint beyond = projectToView(v.camera, v.w, v.h, toScene.apply(at) + out * (anchor.depth * 0.01));
    const double n = std::hypot(beyond.x - anchor.x, beyond.y - anchor.y);
    if (!beyond.inFront || !(n > 1e-9)) return {0.0, 0.0};
    return {(beyond.x - anchor.x) / n, (beyond.y - anchor.y) / n};
}

/// The first place for the text that keeps inside the view and off the
/// lines and the places taken (and off `avoid` first, where one does);
/// `crowded` tells whether a text of its own group took a place it tried.
Choice findPlace(const Scene& v, const AnchoredText& a, const TextLayoutRules& rules, const std::vector<Taken>& taken,
                 bool& crowded) {
    const Text3D* t = a.text;
    const double perUnit = pixelsPerUnit(t);
    const double width = t->textWidth() * perUnit, height = t->textHeight() * perUnit;
    const Mat4 toScene = t->parentObject()->sceneMatrix();
    const double gap = a.gapPixels >= 0 ? a.gapPixels : rules.gapPixels;
    auto fits = [&](const ViewRect& r, bool strict) {
        if (!rectInView(r, v.w, v.h, 1.0)) return false;
        for (const ViewSegment& s : v.lines)
            if (segmentMeetsRect(s, r, rules.lineGapPixels)) return false;
        if (strict)
            for (const ViewSegment& s : v.avoid)
                if (segmentMeetsRect(s, r, rules.lineGapPixels)) return false;
        for (const Taken& other : taken)
            if (rectsMeet(r, other.box, rules.spacingPixels)) {
                if (a.group >= 0 && other.group == a.group) crowded = true;
                return false;
            }
        return true;
    };
    std::vector<double> gaps{gap};
    if (rules.fartherGapPixels > gap) gaps.push_back(rules.fartherGapPixels);
    for (bool strict : {true, false}) {
        if (!strict && v.avoid.empty()) break;
        for (double g : gaps)
            for (double f : kSlides) {
                if (length(a.slide) == 0 && f != 0.0) break;
                const Vec3 at = a.at + a.slide * f;
                const ViewPoint anchor = projectToView(v.camera, v.w, v.h, toScene.apply(at));
                if (!anchor.inFront || anchor.x < 0 || anchor.x > v.w || anchor.y < 0 || anchor.y > v.h) continue;
                const std::array<double, 2> way = askedWay(v, a, toScene, at, anchor);
                for (const auto& d : directionsAround(way[0], way[1])) {
                    const auto along = alongOf(d);
                    const ViewRect r = besidePoint(anchor.x, anchor.y, along[0], along[1], width, height, g);
                    if (fits(r, strict)) return {true, at, along[0], along[1], g, 0.0, 0.0, r};
                    if (along[0] == 0.0 && along[1] == 0.0) break; // centred: one place only
                }
            }
    }
    if (!a.keepInView) return {};
    // At the place asked for, moved into the view as little as it takes.
    const ViewPoint anchor = projectToView(v.camera, v.w, v.h, toScene.apply(a.at));
    if (!anchor.inFront) return {};
    const auto along = alongOf(askedWay(v, a, toScene, a.at, anchor));
    const ViewRect r = besidePoint(anchor.x, anchor.y, along[0], along[1], width, height, gap);
    constexpr double kMargin = 2.0;
    const double x = std::clamp(r.x, kMargin + width / 2, std::max(kMargin + width / 2, v.w - kMargin - width / 2));
    const double y = std::clamp(r.y, kMargin + height / 2, std::max(kMargin + height / 2, v.h - kMargin - height / 2));
    return {true, a.at, along[0], along[1], gap, x - r.x, y - r.y, {x, y, width, height}};
}

} // namespace

void makeLabel(Text3D* text, double digitPixels, MaterialSource* plate, double plateOpacity, double plateMarginPixels) {
    text->setDrawnOnTop(true);
    text->setFacingViewer(digitPixels);
    const double perPixel = digitPixels > 0 ? text->digitHeight() / digitPixels : 0.0;
    text->setPlate(plate, plateOpacity, plateMarginPixels * perPixel);
}

AnchoredText besideOnScreen(Text3D* text, Vec3 at, double alongX, double alongY) {
    AnchoredText a;
    a.text = text;
    a.at = at;
    a.alongX = alongX;
    a.alongY = alongY;
    return a;
}

std::vector<ViewRect> layOutTexts(const Viewport3D& view, const std::vector<AnchoredText>& texts,
                                  const TextLayoutRules& rules, const std::vector<ViewSegment>& avoid) {
    const std::vector<ViewSegment> lines = view.gridLines();
    const Scene v{double(std::max(1, view.width())), double(std::max(1, view.height())), view.camera(), lines, avoid};
    // Texts of their own in the order given, then the groups' from their
    // ends inwards, a step of every group in turn.
    std::vector<std::size_t> order;
    int groups = 0;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        if (texts[i].group < 0) order.push_back(i);
        groups = std::max(groups, texts[i].group + 1);
    }
    const std::size_t own = order.size();
    for (std::size_t i = 0; i < texts.size(); ++i)
        if (texts[i].group >= 0) order.push_back(i);
    std::stable_sort(order.begin() + static_cast<std::ptrdiff_t>(own), order.end(),
                     [&](std::size_t a, std::size_t b) { return texts[a].fromEnd < texts[b].fromEnd; });
    static const std::vector<int> kEveryOne{1};
    auto steps = [&](int g) -> const std::vector<int>& {
        return g < static_cast<int>(rules.thinning.size()) && !rules.thinning[g].empty() ? rules.thinning[g]
                                                                                         : kEveryOne;
    };
    std::vector<int> level(groups, 0);
    std::vector<Choice> chosen(texts.size());
    for (;;) {
        std::fill(chosen.begin(), chosen.end(), Choice{});
        std::vector<Taken> taken;
        std::vector<bool> crowded(groups, false);
        for (std::size_t i : order) {
            const AnchoredText& a = texts[i];
            if (a.text->text().trimmed().isEmpty()) continue;
            if (a.group >= 0 && a.fromEnd % std::max(1, steps(a.group)[level[a.group]]) != 0) continue;
            bool blockedByItsGroup = false;
            chosen[i] = findPlace(v, a, rules, taken, blockedByItsGroup);
            if (chosen[i].shown) taken.push_back({chosen[i].box, a.group});
            // A number that had to leave a place for one of its own axis
            // shows the axis too crowded: fewer of them keep their places
            // on one side of it, rather than some dodging to the other.
            if (blockedByItsGroup) crowded[a.group] = true;
        }
        bool again = false;
        for (int g = 0; g < groups; ++g)
            if (crowded[g] && level[g] + 1 < static_cast<int>(steps(g).size())) {
                ++level[g];
                again = true;
            }
        if (!again) break;
    }
    // Only what changed: a turn lays the texts out again before every
    // frame, and each change is one the engine takes in.
    std::vector<ViewRect> placed(texts.size());
    for (std::size_t i = 0; i < texts.size(); ++i) {
        Text3D* t = texts[i].text;
        const Choice& c = chosen[i];
        if (c.shown) {
            const Vec3 p = t->position();
            if (p.x != c.at.x || p.y != c.at.y || p.z != c.at.z) t->setPosition(c.at);
            t->setViewOffset(c.alongX, c.alongY, c.gap, c.shiftX, c.shiftY);
            placed[i] = c.box;
        }
        if (t->isVisible() != c.shown) t->setVisible(c.shown);
    }
    return placed;
}

void holdInDepth(Viewport3D& view, Camera camera, const std::vector<Vec3>& points) {
    view.setCamera(withDepthRange(camera, points));
}

} // namespace scene3d
