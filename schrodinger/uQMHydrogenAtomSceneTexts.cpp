// The texts of the hydrogen atom's 3-D scene: the title, the axis names and
// the tick labels of the cloud and of the density surface. Each stands in a
// corner beside the point it names, on the side that no axis line or grid
// edge crosses in the opening view. All of them are drawn over the points,
// each on a dark plate, so that they read over a dense white cloud and
// inside the surface; they are sized so that their digits stand as tall as
// a chart's axis numbers in the view as it is, and ticks are left out where
// that many do not fit.
#include "common/Numbers.h"
#include "schrodinger/uQMHydrogenAtom.h"
#include "schrodinger/uQMHydrogenAtomPrivate.h"

#include <algorithm>
#include <array>
#include <limits>

using hydrogen_frame::AxisTickStep;
using hydrogen_frame::kDefaultRotation;

namespace {

// Font sizes where the view leaves room [scene units per em]: the tick
// labels of the X, Y, Z and r axes; the θ and density labels, which are
// given one size twice the height of those; the axis names; and the title,
// smaller over the surface.
constexpr double kTickFontSize = 0.45;
constexpr double kLargeTickFontSize = 0.6;
constexpr double kNameFontSize = 0.6;
constexpr double kTitleFontSize = 0.9, kSurfaceTitleFontSize = 0.55;
// A chart's axis numbers stand 9 pixels high; the scene's digits at least
// that where their smoothed edges fade, so a pixel more in their font.
constexpr double kMinDigitPixels = 10.0;
// The gap between a text and the point it stands beside [scene units].
constexpr double kGap = 0.12;
// The dark plate behind a text: its margin round the text [scene units]
// and how much of what lies behind it it covers.
constexpr double kPlateMargin = 0.06, kPlateOpacity = 0.75;
// The title stands above the grids' top edge at their left, and no lower
// than the name of Y over that edge.
constexpr double kTitleRaise = 0.4, kTitleLeft = 0.3;

// Pixels: touching edges are no collision; texts side by side keep a
// space apart, so that two numbers do not read as one.
constexpr double kTouching = 1.0, kSpacing = 2.5;

/// The step between tick labels along X, Y and Z [scene units].
constexpr double kStep = 9.0 / 5.0;

// Texts sized together.
enum Group { kTitle, kNames, kTicks, kLargeTicks, kGroupCount };
// Axes whose ticks are thinned together; the title and names stand alone.
enum Axis { kNoAxis = -1, kAxisX, kAxisY, kAxisZ, kAxisAngle, kAxisDensity, kAxisCount };

/// The ticks of an axis shown, fewer and fewer: those whose number is a
/// multiple of the step.
std::array<int, 3> thinningSteps(int axis) {
    return axis <= kAxisZ ? std::array<int, 3>{1, 2, 5} : std::array<int, 3>{1, 2, 4};
}

} // namespace

void TFrameHydrogenAtom::placeBeside(Text3D* t, scene3d::Vec3 at, Corner corner, bool left) {
    const double w = t->textWidth(), h = t->textHeight();
    const double side = left ? -1.0 : 1.0;
    switch (corner) {
    case Corner::RightBelow:
        t->setPosition(at.x + side * (kGap + w / 2), at.y + kGap + h / 2, at.z);
        break;
    case Corner::RightAbove:
        t->setPosition(at.x + side * (kGap + w / 2), at.y - kGap - h / 2, at.z);
        break;
    case Corner::Above:
        t->setPosition(at.x, at.y - kGap - h / 2, at.z);
        break;
    }
}

void TFrameHydrogenAtom::putOnPlate(Text3D* t) {
    t->setDrawnOnTop(true);
    t->setPlate(TickPlateMaterial, kPlateOpacity, kPlateMargin);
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
    m_sceneLabels = {
        // Above the grids at the left (raised over the name of Y when
        // placed).
        {Text3D1,
         {kTitleLeft, 0, 0},
         Corner::RightAbove,
         cloud ? kTitleFontSize : kSurfaceTitleFontSize,
         kTitle,
         kNoAxis,
         0},
        // Past the end of X (or r), under its last tick label (lowered by
        // that label's height when placed).
        {Text3D2, {18, 9, 0}, Corner::RightBelow, kNameFontSize, kNames, kNoAxis, 0},
        // Over the top of Y.
        {Text3D3, {9, 0, 0}, Corner::Above, kNameFontSize, kNames, kNoAxis, 0},
        // At the far end of Z (or θ), above the grid's far edge.
        {Text3D4, {9, 9, 9}, Corner::RightAbove, kNameFontSize, kNames, kNoAxis, 0},
    };
}

void TFrameHydrogenAtom::addTick(const QString& text, scene3d::Vec3 at, int axis, int k) {
    auto* t = new Text3D(Ellipse3D1);
    t->setSize(0, 0, 0.001);
    t->setMaterialSource(ColorMaterialSource1);
    t->setText(text);
    putOnPlate(t);
    const bool large = axis == kAxisAngle || axis == kAxisDensity;
    m_sceneLabels.push_back(
        {t, at, Corner::RightBelow, large ? kLargeTickFontSize : kTickFontSize, large ? kLargeTicks : kTicks, axis, k});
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
    double tickHeight = 0.0;
    for (const SceneLabel& l : m_sceneLabels)
        if (l.axis == kAxisX) {
            tickHeight = l.text->textHeight();
            break;
        }
    for (const SceneLabel& l : m_sceneLabels) {
        scene3d::Vec3 at = l.at;
        if (l.text == Text3D2) at.y += 2 * kGap + tickHeight;
        if (l.text == Text3D1) at.y = -std::max(kTitleRaise, 2 * kGap + Text3D3->textHeight());
        placeBeside(l.text, at, l.corner, l.left);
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
        if (m_sceneLabels[i].text->isVisible()) {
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
        l.text->setVisible(true);
        l.left = false;
    }
    // A frame not shown yet has no size of its own: its texts are sized
    // when it shows (and takes its size).
    if (!isVisible()) {
        for (const SceneLabel& l : m_sceneLabels)
            l.text->setFontSize(l.size);
        placeSceneLabels();
        return;
    }
    // Judged as the view stands after every run; a turn the user gave it
    // comes back at the end.
    const scene3d::Vec3 turned = Layout3D1->rotationAngle();
    Layout3D1->setRotationAngle(kDefaultRotation);
    // The lines texts keep off, and the view's size.
    scene3d::LabelLayout lines = Viewport3D1->labelLayout();
    lines.labels.clear();
    // Each group as large as its lowest text needs: the digits' height on
    // screen grows with the font size (placing the larger texts moves them
    // a little, hence a second look).
    std::array<double, kGroupCount> factor;
    factor.fill(1.0);
    for (int pass = 0; pass < 3; ++pass) {
        for (const SceneLabel& l : m_sceneLabels)
            l.text->setFontSize(l.size * factor[l.group]);
        placeSceneLabels();
        std::array<double, kGroupCount> lowest;
        lowest.fill(std::numeric_limits<double>::infinity());
        for (const SceneLabel& l : m_sceneLabels) {
            const double pixels = Viewport3D1->textDigitHeight(l.text);
            if (pixels > 0.0) lowest[l.group] = std::min(lowest[l.group], pixels);
        }
        bool settled = true;
        for (int group = 0; group < kGroupCount; ++group)
            if (lowest[group] < kMinDigitPixels) {
                factor[group] *= kMinDigitPixels / lowest[group];
                settled = false;
            }
        if (settled) break;
    }
    // Ticks left out, axis by axis: every second one, then fewer, until the
    // rest stand apart. A tick that a line crosses, or that leaves the view,
    // tries the other side of its point, and goes on its own when that fails
    // too.
    using Kind = scene3d::LabelFault::Kind;
    auto onAxis = [this](int label, int axis) { return label >= 0 && m_sceneLabels[label].axis == axis; };
    auto astray = [&](int axis) {
        std::vector<int> out;
        for (const scene3d::LabelFault& f : sceneLabelFaults(lines, kTouching))
            if ((f.kind == Kind::OnLine || f.kind == Kind::OutOfView) && onAxis(f.label, axis)) out.push_back(f.label);
        return out;
    };
    for (int axis = 0; axis < kAxisCount; ++axis)
        for (int step : thinningSteps(axis)) {
            for (SceneLabel& l : m_sceneLabels)
                if (l.axis == axis) {
                    l.text->setVisible(l.k % step == 0);
                    l.left = false;
                }
            placeSceneLabels();
            for (int i : astray(axis))
                m_sceneLabels[i].left = true;
            placeSceneLabels();
            for (int i : astray(axis))
                m_sceneLabels[i].text->setVisible(false);
            const std::vector<scene3d::LabelFault> left = sceneLabelFaults(lines, -kSpacing);
            if (std::none_of(left.begin(), left.end(), [&](const scene3d::LabelFault& f) {
                    return f.kind == Kind::Overlap && (onAxis(f.label, axis) || onAxis(f.other, axis));
                }))
                break;
        }
    Layout3D1->setRotationAngle(turned);
}
