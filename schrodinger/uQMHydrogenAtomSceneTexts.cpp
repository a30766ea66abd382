// The texts of the hydrogen atom's 3-D scene: the title, the axis names and
// the tick labels of the cloud and of the density surface. Each faces the
// viewer at a fixed size on the screen (its digits as tall as a chart's
// axis numbers or taller), in a corner beside the point it names, on the
// side that no axis line or grid edge crosses. All of them are drawn over
// the points, each on a dark plate, so that they read over a dense white
// cloud and inside the surface. Ticks are left out where that many do not
// fit, judged again after every turn and resize; an axis keeps its end.
#include "common/Numbers.h"
#include "common/Scene3DPlacement.h"
#include "schrodinger/uQMHydrogenAtom.h"
#include "schrodinger/uQMHydrogenAtomPrivate.h"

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
// Pixels: texts side by side keep their plates apart and a space between
// them, so that two numbers do not read as one.
constexpr double kSpacing = 2 * kPlateMarginPixels + 1.5;

/// The step between tick labels along X, Y and Z [scene units].
constexpr double kStep = 9.0 / 5.0;

// Axes whose ticks are thinned together; the title and names stand alone.
enum Axis { kAxisX, kAxisY, kAxisZ, kAxisAngle, kAxisDensity };

/// The number of the tick at an axis's end.
int axisEnd(int axis) { return axis <= kAxisZ ? 5 : 4; }

/// How tall a text stands on the screen [pixels].
double pixelHeight(const Text3D* t) {
    const double digit = t->digitHeight();
    return digit > 0 ? t->facingPixels() * t->textHeight() / digit : 0.0;
}

// The ways a text stands against the point it names on screen (x to the
// right, y down): its corner nearest the point.
constexpr double kRightBelow[2] = {1, 1}, kRightAbove[2] = {1, -1}, kAbove[2] = {0, -1};

scene3d::AnchoredText name(Text3D* t, scene3d::Vec3 at, const double (&way)[2]) {
    scene3d::AnchoredText a = scene3d::besideOnScreen(t, at, way[0], way[1]);
    a.keepInView = true;
    return a;
}

} // namespace

void TFrameHydrogenAtom::placeSceneTexts(bool cloud) {
    // A surface drawn after a cloud in one run keeps the cloud's points, but
    // its axes take the places of the cloud's: the cloud's ticks go.
    for (const scene3d::AnchoredText& l : m_sceneLabels)
        if (l.group >= 0) delete l.text;
    for (Object3D* o : {static_cast<Object3D*>(GridXY), static_cast<Object3D*>(GridXZ), static_cast<Object3D*>(GridYZ)})
        o->setPosition(9, 9, 0);
    Text3D1->setText(cloud ? QStringLiteral("Probability cloud") : QStringLiteral("Probability density function"));
    Text3D2->setText(cloud ? QStringLiteral("X (in a\u2080)") : QStringLiteral("r (in a\u2080)"));
    Text3D3->setText(QStringLiteral("Y"));
    Text3D4->setText(cloud ? QStringLiteral("Z") : QStringLiteral("\u03B8"));
    scene3d::makeLabel(Text3D1, cloud ? kTitlePixels : kSurfaceTitlePixels, TickPlateMaterial, kPlateOpacity,
                       kPlateMarginPixels);
    for (Text3D* t : {Text3D2, Text3D3, Text3D4})
        scene3d::makeLabel(t, kNamePixels, TickPlateMaterial, kPlateOpacity, kPlateMarginPixels);
    m_sceneLabels = {
        // Above the grids at the left, over the height of the name of Y.
        name(Text3D1, {kTitleLeft, 0, 0}, kRightAbove),
        // Past the end of X (or r), under its last tick label.
        name(Text3D2, {18, 9, 0}, kRightBelow),
        // Over the top of Y.
        name(Text3D3, {9, 0, 0}, kAbove),
        // At the far end of Z (or θ), above the grid's far edge.
        name(Text3D4, {9, 9, 9}, kRightAbove),
    };
}

void TFrameHydrogenAtom::addTick(const QString& text, scene3d::Vec3 at, int axis, int k) {
    auto* t = new Text3D(Ellipse3D1);
    t->setSize(0, 0, 0.001);
    t->setMaterialSource(ColorMaterialSource1);
    t->setText(text);
    t->setPosition(at);
    const bool large = axis == kAxisAngle || axis == kAxisDensity;
    scene3d::makeLabel(t, large ? kLargeTickPixels : kTickPixels, TickPlateMaterial, kPlateOpacity, kPlateMarginPixels);
    scene3d::AnchoredText a = scene3d::besideOnScreen(t, at, kRightBelow[0], kRightBelow[1]);
    a.group = axis;
    a.fromEnd = axisEnd(axis) - k;
    m_sceneLabels.push_back(a);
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

void TFrameHydrogenAtom::layOutSceneTexts() {
    // A frame not shown yet has no size of its own: its texts are placed
    // when it shows (and takes its size).
    if (m_sceneLabels.empty() || !isVisible()) return;
    // The name of X under the last tick of X; the title over the name of Y.
    double tickPixels = 0.0;
    for (const scene3d::AnchoredText& l : m_sceneLabels)
        if (l.group == kAxisX) {
            tickPixels = pixelHeight(l.text);
            break;
        }
    for (scene3d::AnchoredText& l : m_sceneLabels) {
        if (l.text == Text3D2) l.gapPixels = kGapPixels + kSpacing + tickPixels;
        if (l.text == Text3D1) l.gapPixels = kGapPixels + kSpacing + pixelHeight(Text3D3);
    }
    // Where an axis's ticks crowd, every second one shows, then fewer,
    // counted back from its end.
    const std::vector<int> lengths{1, 2, 5}, angles{1, 2, 4};
    scene3d::TextLayoutRules rules;
    rules.gapPixels = kGapPixels;
    rules.spacingPixels = kSpacing;
    rules.fartherGapPixels = kFarther * kGapPixels;
    rules.thinning = {lengths, lengths, lengths, angles, angles};
    scene3d::layOutTexts(*Viewport3D1, m_sceneLabels, rules);
}
