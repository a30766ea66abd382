// The texts of the hydrogen atom's 3-D scene: the title, the axis names and
// the tick labels of the cloud and of the density surface. Each faces the
// viewer at a fixed size on the screen (its digits as tall as a chart's
// axis numbers or taller), in a corner beside the point it names, on the
// side that no axis line or grid edge crosses. All of them are drawn over
// the points, each on a dark plate, so that they read over a dense white
// cloud and inside the surface. Ticks are left out where that many do not
// fit, judged again after every turn and resize; an axis keeps its end.
#include "common/Numbers.h"
#include "common/Scene3DFramingModel.h"
#include "schrodinger/uQMHydrogenAtom.h"
#include "schrodinger/uQMHydrogenAtomPrivate.h"

#include <algorithm>
#include <array>

using hydrogen_frame::AxisTickStep;

namespace {

// How tall the digits of each kind of text stand on the screen [pixels]: a
// chart's axis numbers stand 9 pixels high, the scene's at least a pixel
// more, as their smoothed edges fade; the θ and density ticks, the axis
// names and the title larger.
constexpr double kTickPixels = 10.0, kLargeTickPixels = 11.0, kNamePixels = 12.0;
constexpr double kTitlePixels = 16.0, kSurfaceTitlePixels = 13.0;
// The gap between a text and the point it stands beside [pixels], and how
// many times that a text keeps off a point where lines meet.
constexpr double kGapPixels = 3.0, kFarther = 3.0;
// The dark plate behind a text: its margin round the text [pixels] and how
// much of what lies behind it it covers.
constexpr double kPlateMarginPixels = 1.5, kPlateOpacity = 0.75;
// Where the title starts along the grids' top edge [scene units].
constexpr double kTitleLeft = 0.3;

// Pixels: touching edges are no collision; texts side by side keep their
// plates apart and a space between them, so that two numbers do not read
// as one.
constexpr double kTouching = 1.0, kSpacing = 2 * kPlateMarginPixels + 1.5;

/// The step between tick labels along X, Y and Z [scene units].
constexpr double kStep = 9.0 / 5.0;

// Axes whose ticks are thinned together; the title and names stand alone.
enum Axis { kNoAxis = -1, kAxisX, kAxisY, kAxisZ, kAxisAngle, kAxisDensity, kAxisCount };

/// The ticks of an axis shown, fewer and fewer: every step-th one counted
/// back from the axis's end, so that the end always stays.
std::array<int, 3> thinningSteps(int axis) {
    return axis <= kAxisZ ? std::array<int, 3>{1, 2, 5} : std::array<int, 3>{1, 2, 4};
}

/// The number of the tick at an axis's end.
int axisEnd(int axis) { return axis <= kAxisZ ? 5 : 4; }

/// How tall a text stands on the screen [pixels].
double pixelHeight(const Text3D* t) {
    const double digit = t->digitHeight();
    return digit > 0 ? t->facingPixels() * t->textHeight() / digit : 0.0;
}

} // namespace

void TFrameHydrogenAtom::placeBeside(Text3D* t, Corner corner, int choice, double gapPixels, double shiftX,
                                     double shiftY) {
    // The corner asked for, then the other corners, then beside the point
    // on each side (for a text above its point: above, below, then the
    // corners and the sides).
    struct Along {
        double x, y;
    };
    static constexpr Along kRightBelow[kCorners] = {{1, 1}, {-1, 1}, {1, -1}, {-1, -1},
                                                    {1, 0}, {0, 1},  {-1, 0}, {0, -1}};
    static constexpr Along kRightAbove[kCorners] = {{1, -1}, {-1, -1}, {1, 1},  {-1, 1},
                                                    {1, 0},  {0, -1},  {-1, 0}, {0, 1}};
    static constexpr Along kAbove[kCorners] = {{0, -1}, {0, 1}, {1, -1}, {-1, -1}, {1, 1}, {-1, 1}, {1, 0}, {-1, 0}};
    const Along* along = corner == Corner::RightBelow   ? kRightBelow
                         : corner == Corner::RightAbove ? kRightAbove
                                                        : kAbove;
    // Where lines meet at the point, the same places farther off.
    const int place = std::clamp(choice, 0, 2 * kCorners - 1);
    const Along a = along[place % kCorners];
    t->setViewOffset(a.x, a.y, place < kCorners ? gapPixels : kFarther * gapPixels, shiftX, shiftY);
}

void TFrameHydrogenAtom::putOnPlate(Text3D* t, double digitPixels) {
    t->setDrawnOnTop(true);
    t->setFacingViewer(digitPixels);
    // The margin in the text's own units, which the screen shows at a
    // fixed number of pixels a unit.
    t->setPlate(TickPlateMaterial, kPlateOpacity, kPlateMarginPixels * t->digitHeight() / digitPixels);
}

void TFrameHydrogenAtom::placeSceneTexts(bool cloud) {
    // A surface drawn after a cloud in one run keeps the cloud's points, but
    // its axes take the places of the cloud's: the cloud's ticks go.
    for (const SceneLabel& l : m_sceneLabels)
        if (l.axis != kNoAxis) delete l.text;
    for (Object3D* o : {static_cast<Object3D*>(GridXY), static_cast<Object3D*>(GridXZ), static_cast<Object3D*>(GridYZ)})
        o->setPosition(9, 9, 0);
    Text3D1->setText(cloud ? QStringLiteral("Probability cloud") : QStringLiteral("Probability density function"));
    Text3D2->setText(cloud ? QStringLiteral("X (in a\u2080)") : QStringLiteral("r (in a\u2080)"));
    Text3D3->setText(QStringLiteral("Y"));
    Text3D4->setText(cloud ? QStringLiteral("Z") : QStringLiteral("\u03B8"));
    putOnPlate(Text3D1, cloud ? kTitlePixels : kSurfaceTitlePixels);
    for (Text3D* t : {Text3D2, Text3D3, Text3D4})
        putOnPlate(t, kNamePixels);
    m_sceneLabels = {
        // Above the grids at the left, over the height of the name of Y.
        {Text3D1, {kTitleLeft, 0, 0}, Corner::RightAbove, kNoAxis, 0},
        // Past the end of X (or r), under its last tick label.
        {Text3D2, {18, 9, 0}, Corner::RightBelow, kNoAxis, 0},
        // Over the top of Y.
        {Text3D3, {9, 0, 0}, Corner::Above, kNoAxis, 0},
        // At the far end of Z (or θ), above the grid's far edge.
        {Text3D4, {9, 9, 9}, Corner::RightAbove, kNoAxis, 0},
    };
    for (const SceneLabel& l : m_sceneLabels)
        l.text->setPosition(l.at);
}

void TFrameHydrogenAtom::addTick(const QString& text, scene3d::Vec3 at, int axis, int k) {
    auto* t = new Text3D(Ellipse3D1);
    t->setSize(0, 0, 0.001);
    t->setMaterialSource(ColorMaterialSource1);
    t->setText(text);
    t->setPosition(at);
    const bool large = axis == kAxisAngle || axis == kAxisDensity;
    putOnPlate(t, large ? kLargeTickPixels : kTickPixels);
    m_sceneLabels.push_back({t, at, Corner::RightBelow, axis, k});
}

void TFrameHydrogenAtom::addCloudTicks() {
    // The origin is named once: its three labels would stand on each other.
    for (int k = -5; k <= 5; ++k) {
        const QString label = num::integer(static_cast<long long>(k) * AxisTickStep);
        addTick(label, {kStep * (k + 5), 9, 0}, kAxisX, k);
        if (k == 0) continue;
        addTick(label, {9, 18 - kStep * (k + 5), 0}, kAxisY, k);
        addTick(label, {9, 9, kStep * (k + 5) - 9}, kAxisZ, k);
    }
    layOutSceneTexts();
}

void TFrameHydrogenAtom::addSurfaceTicks(double rhoMax) {
    for (int k = 0; k <= 5; ++k)
        addTick(num::integer(static_cast<long long>(k) * AxisTickStep), {kStep * (k + 5), 9, 0}, kAxisX, k);
    const char* angles[] = {"\u00BC\u03C0", "\u00BD\u03C0", "\u00BE\u03C0", "\u03C0"};
    for (int k = 1; k <= 4; ++k)
        addTick(QString::fromUtf8(angles[k - 1]), {9, 9, 9.0 * k / 4.0}, kAxisAngle, k);
    for (int k = 1; k <= 4; ++k)
        addTick(num::exponent(rhoMax * k / 4.0, 3, 2), {9, 9 - 9.0 * k / 4.0, 0}, kAxisDensity, k);
    layOutSceneTexts();
}

void TFrameHydrogenAtom::placeSceneLabels() {
    double tickPixels = 0.0;
    for (const SceneLabel& l : m_sceneLabels)
        if (l.axis == kAxisX) {
            tickPixels = pixelHeight(l.text);
            break;
        }
    for (const SceneLabel& l : m_sceneLabels) {
        double gap = kGapPixels;
        // The name of X under the last tick of X; the title over the name
        // of Y.
        if (l.text == Text3D2) gap += kSpacing + tickPixels;
        if (l.text == Text3D1) gap += kSpacing + pixelHeight(Text3D3);
        placeBeside(l.text, l.corner, l.choice, gap, l.shiftX, l.shiftY);
    }
}

std::vector<scene3d::LabelFault> TFrameHydrogenAtom::sceneLabelFaults(const scene3d::LabelLayout& lines,
                                                                      double tolerance) const {
    scene3d::LabelLayout layout;
    layout.width = lines.width;
    layout.height = lines.height;
    layout.lines = lines.lines;
    std::vector<int> shown;
    for (int i = 0; i < static_cast<int>(m_sceneLabels.size()); ++i)
        if (m_sceneLabels[i].shown) {
            layout.labels.push_back(Viewport3D1->textOutline(m_sceneLabels[i].text));
            shown.push_back(i);
        }
    std::vector<scene3d::LabelFault> faults = scene3d::labelFaults(layout, tolerance);
    for (scene3d::LabelFault& f : faults) {
        f.label = shown[f.label];
        if (f.kind == scene3d::LabelFault::Kind::Overlap) f.other = shown[f.other];
    }
    return faults;
}

void TFrameHydrogenAtom::layOutSceneTexts() {
    if (m_sceneLabels.empty()) return;
    for (SceneLabel& l : m_sceneLabels) {
        l.shown = true;
        l.choice = 0;
        l.shiftX = l.shiftY = 0.0;
    }
    placeSceneLabels();
    // A frame not shown yet has no size of its own: its texts are placed
    // when it shows (and takes its size).
    if (!isVisible()) {
        showChosenLabels();
        return;
    }
    using Kind = scene3d::LabelFault::Kind;
    // The lines texts keep off, and the view's size, as the view stands.
    scene3d::LabelLayout lines = Viewport3D1->labelLayout();
    lines.labels.clear();
    // Every fourth tick counted back from each axis's end, and fewer:
    // the index into the axis's thinning steps.
    std::array<int, kAxisCount> thinned{};
    auto showTicks = [&](int axis) {
        const int step = thinningSteps(axis)[thinned[axis]];
        for (SceneLabel& l : m_sceneLabels)
            if (l.axis == axis) l.shown = (axisEnd(axis) - l.k) % step == 0;
    };
    // A text that a line crosses, or that leaves the view, tries the other
    // corners of its point; a tick that finds none goes.
    auto keepOffLines = [&] {
        for (SceneLabel& l : m_sceneLabels)
            l.choice = 0;
        for (int round = 0; round < 2 * kCorners; ++round) {
            placeSceneLabels();
            std::vector<int> astray;
            for (const scene3d::LabelFault& f : sceneLabelFaults(lines, kTouching))
                if (f.kind == Kind::OnLine || f.kind == Kind::OutOfView) astray.push_back(f.label);
            if (astray.empty()) return;
            std::sort(astray.begin(), astray.end());
            astray.erase(std::unique(astray.begin(), astray.end()), astray.end());
            for (int i : astray) {
                SceneLabel& l = m_sceneLabels[i];
                if (l.choice + 1 < 2 * kCorners) {
                    ++l.choice;
                } else if (l.axis != kNoAxis) {
                    l.shown = false;
                    l.choice = 0;
                }
            }
        }
        placeSceneLabels();
    };
    keepOffLines();
    keepNamesInView();
    // Where texts crowd, the ticks of the axis concerned are thinned: every
    // second, then fewer (of two axes, the one showing more ticks); a tick
    // that still crowds at the fewest goes, an axis's end last.
    auto shownCount = [&](int axis) {
        return std::count_if(m_sceneLabels.begin(), m_sceneLabels.end(),
                             [&](const SceneLabel& l) { return l.axis == axis && l.shown; });
    };
    for (int round = 0; round < 8 * kAxisCount; ++round) {
        // Two names that meet have no tick to leave out.
        std::vector<scene3d::LabelFault> crowded;
        for (const scene3d::LabelFault& f : sceneLabelFaults(lines, -kSpacing))
            if (f.kind == Kind::Overlap &&
                (m_sceneLabels[f.label].axis != kNoAxis || m_sceneLabels[f.other].axis != kNoAxis))
                crowded.push_back(f);
        if (crowded.empty()) break;
        // Each meeting in turn, as long as both texts still show and no
        // axis of theirs was thinned in this round (its ticks changed).
        std::array<bool, kAxisCount> stepped{};
        auto changed = [&](const SceneLabel& l) { return l.axis != kNoAxis && stepped[l.axis]; };
        for (const scene3d::LabelFault& f : crowded) {
            SceneLabel &a = m_sceneLabels[f.label], &b = m_sceneLabels[f.other];
            if (!a.shown || !b.shown || changed(a) || changed(b)) continue;
            if (a.axis == b.axis) {
                // Ticks of one axis: fewer of them, or at the fewest the
                // one that is not the axis's end goes.
                if (thinned[a.axis] + 1 < static_cast<int>(thinningSteps(a.axis).size())) {
                    ++thinned[a.axis];
                    showTicks(a.axis);
                    stepped[a.axis] = true;
                } else {
                    (a.k == axisEnd(a.axis) ? b : a).shown = false;
                }
                continue;
            }
            // A tick against a name, or ticks of two axes (where they meet
            // near the origin): one tick goes, not an axis's end where the
            // other can, else the one of the axis showing more.
            SceneLabel* tick = a.axis == kNoAxis ? &b : b.axis == kNoAxis ? &a : nullptr;
            if (!tick) {
                const bool aEnd = a.k == axisEnd(a.axis), bEnd = b.k == axisEnd(b.axis);
                tick = aEnd != bEnd ? (aEnd ? &b : &a) : shownCount(a.axis) >= shownCount(b.axis) ? &a : &b;
            }
            tick->shown = false;
        }
        keepOffLines();
        keepNamesInView();
    }
    showChosenLabels();
}

void TFrameHydrogenAtom::showChosenLabels() {
    // Only the texts whose state changed: a turn lays the texts out again
    // before every frame, and each text shown or hidden is a change the
    // engine takes in.
    for (const SceneLabel& l : m_sceneLabels)
        if (l.text->isVisible() != l.shown) l.text->setVisible(l.shown);
}

void TFrameHydrogenAtom::keepNamesInView() {
    // The title and the axis names stay whole in the view, however it is
    // turned: one that would leave it moves in, beside its place.
    const double w = Viewport3D1->width(), h = Viewport3D1->height();
    constexpr double kMargin = 2.0;
    for (SceneLabel& l : m_sceneLabels) {
        if (l.axis != kNoAxis) continue;
        const scene3d::ViewQuad q = Viewport3D1->textOutline(l.text);
        if (!q[0].inFront) continue;
        const scene3d::ViewRect box = scene3d::outlineBox(q);
        const double left = box.x - box.width / 2, right = box.x + box.width / 2;
        const double top = box.y - box.height / 2, bottom = box.y + box.height / 2;
        const double dx = left < kMargin ? kMargin - left : right > w - kMargin ? w - kMargin - right : 0.0;
        const double dy = top < kMargin ? kMargin - top : bottom > h - kMargin ? h - kMargin - bottom : 0.0;
        l.shiftX += dx;
        l.shiftY += dy;
    }
    placeSceneLabels();
}
