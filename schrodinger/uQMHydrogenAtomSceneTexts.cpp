// The texts of the hydrogen atom's 3-D scene: the title, the axis names and
// the tick labels of the cloud and of the density surface. Each stands in a
// corner beside the point it names, on the side that no axis line or grid
// edge crosses in the opening view, and the tick labels carry a dark plate
// so that they read over a dense white cloud.
#include "common/Numbers.h"
#include "schrodinger/uQMHydrogenAtom.h"
#include "schrodinger/uQMHydrogenAtomPrivate.h"

using hydrogen_frame::g;

namespace {

// Font sizes [scene units per em]: the tick labels of the X, Y, Z and r
// axes; the θ and density labels, which are given one size twice the
// height of those; and the title, smaller over the surface.
constexpr double kTickFontSize = 0.45;
constexpr double kLargeTickFontSize = 0.6;
constexpr double kTitleFontSize = 0.9, kSurfaceTitleFontSize = 0.55;
// The gap between a text and the point it stands beside [scene units].
constexpr double kGap = 0.12;
// The dark plate behind a tick label: its margin round the text, its
// distance behind it and how much of what lies behind it shows through.
constexpr double kPlateMargin = 0.06, kPlateOffset = 0.01, kPlateOpacity = 0.25;
// The title stands above the grids' top edge at their left.
constexpr double kTitleRaise = 0.4, kTitleLeft = 0.3;

// Digits and capitals of the scene's font stand about 0.73 em high: the
// height of the row of tick labels along X, with a little to spare.
constexpr double kLabelHeightPerEm = 0.75;

/// The step between tick labels along X, Y and Z [scene units].
constexpr double kStep = 9.0 / 5.0;

} // namespace

void TFrameHydrogenAtom::placeBeside(Text3D* t, double x, double y, double z, Corner corner) {
    const double w = t->textWidth(), h = t->textHeight();
    switch (corner) {
    case Corner::RightBelow:
        t->setPosition(x + kGap + w / 2, y + kGap + h / 2, z);
        break;
    case Corner::RightAbove:
        t->setPosition(x + kGap + w / 2, y - kGap - h / 2, z);
        break;
    case Corner::Above:
        t->setPosition(x, y - kGap - h / 2, z);
        break;
    }
}

void TFrameHydrogenAtom::placeSceneTexts(bool cloud) {
    for (Object3D* o : {static_cast<Object3D*>(GridXY), static_cast<Object3D*>(GridXZ), static_cast<Object3D*>(GridYZ)})
        o->setPosition(9, 9, 0);
    Text3D1->setText(cloud ? QStringLiteral("Probability cloud") : QStringLiteral("Probability density function"));
    Text3D1->setFontSize(cloud ? kTitleFontSize : kSurfaceTitleFontSize);
    Text3D2->setText(cloud ? QStringLiteral("X (in a\u2080)") : QStringLiteral("r (in a\u2080)"));
    Text3D3->setText(QStringLiteral("Y"));
    Text3D4->setText(cloud ? QStringLiteral("Z") : QStringLiteral("\u03B8"));
    // Above the grids at the left.
    placeBeside(Text3D1, kTitleLeft, -kTitleRaise, 0, Corner::RightAbove);
    // Past the end of X (or r), under its last tick label.
    placeBeside(Text3D2, 18, 9 + kGap + kTickFontSize * kLabelHeightPerEm, 0, Corner::RightBelow);
    // Over the top of Y.
    placeBeside(Text3D3, 9, 0, 0, Corner::Above);
    // At the far end of Z (or θ), above the grid's far edge.
    placeBeside(Text3D4, 9, 9, 9, Corner::RightAbove);
}

Text3D* TFrameHydrogenAtom::addTick(const QString& text, double size) {
    auto* t = new Text3D(Ellipse3D1);
    t->setFontSize(size);
    t->setSize(0, 0, 0.001);
    t->setMaterialSource(ColorMaterialSource1);
    t->setText(text);
    auto* plate = new Cube3D(t);
    plate->setSize(t->textWidth() + 2 * kPlateMargin, t->textHeight() + 2 * kPlateMargin, 0.001);
    plate->setPosition(0, 0, kPlateOffset); // behind the text, as z grows away from the viewer
    plate->setMaterialSource(TickPlateMaterial);
    plate->setOpacity(1.0 - kPlateOpacity);
    return t;
}

void TFrameHydrogenAtom::addCloudTicks() {
    // The origin is named once: its three labels would stand on each other.
    for (int k = -5; k <= 5; ++k) {
        const QString label = num::integer(static_cast<long long>(k) * g.axisTickStep);
        placeBeside(addTick(label, kTickFontSize), kStep * (k + 5), 9, 0, Corner::RightBelow);
        if (k == 0) continue;
        placeBeside(addTick(label, kTickFontSize), 9, 18 - kStep * (k + 5), 0, Corner::RightBelow);
        placeBeside(addTick(label, kTickFontSize), 9, 9, kStep * (k + 5) - 9, Corner::RightBelow);
    }
}

void TFrameHydrogenAtom::addSurfaceTicks(double rhoMax) {
    for (int k = 0; k <= 5; ++k)
        placeBeside(addTick(num::integer(static_cast<long long>(k) * g.axisTickStep), kTickFontSize), kStep * (k + 5),
                    9, 0, Corner::RightBelow);
    const char* angles[] = {"\u00BC\u03C0", "\u00BD\u03C0", "\u00BE\u03C0", "\u03C0"};
    for (int k = 1; k <= 4; ++k)
        placeBeside(addTick(QString::fromUtf8(angles[k - 1]), kLargeTickFontSize), 9, 9, 9.0 * k / 4.0,
                    Corner::RightBelow);
    for (int k = 1; k <= 4; ++k)
        placeBeside(addTick(num::exponent(rhoMax * k / 4.0, 3, 2), kLargeTickFontSize), 9, 9 - 9.0 * k / 4.0, 0,
                    Corner::RightBelow);
}
