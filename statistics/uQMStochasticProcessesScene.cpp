// The 3-D tab: the scene (grids, axis texts, origin and walker), the walk
// built from spheres and step boxes, its read-outs and listing, the rule
// handlers with their theory box, and the view controls.
#include "common/HourglassCursor.h"
#include "common/Numbers.h"
#include "common/Scene3DPlacement.h"
#include "common/Widgets.h"
#include "statistics/uQMStochasticProcesses.h"
#include "statistics/uQMStochasticProcessesPrivate.h"

#include <algorithm>
#include <cmath>
#include <numbers>

using walks_frame::Path3D;
using walks_frame::SceneScale3D;
using walks_frame::wholeNumber;

namespace {

// Working values of the 3-D walk and its view: the number of steps and the
// rule of the last walk, and a drag's state (a button is down over the
// view; the mouse position last seen).
int WalkSteps3D = 100;
walks::Law3D WalkLaw3D = walks::Law3D::NormalRadius;
bool Dragging = false;
double LastX = 0, LastY = 0;

const scene3d::Vec3 kDefaultRotation{0, 15, 0};
const scene3d::Vec3 kOrigin{9, 6, 0};
// The camera looks at what it frames (the walk, or the ensemble's end
// points) from in front and a little above (from 30 units in front for 6
// above), as far back as shows all of it with a tenth of the view to spare
// at its edges, and at least a unit; the grids, larger than a short walk,
// may run past the view's edges.
const scene3d::Vec3 kViewDirection{0, -6, -30};
constexpr double kFieldOfView = 45.0, kFitMargin = 1.1, kNearestCamera = 1.0;
// Framed points nearer the origin than this [scene units] frame nothing:
// the grids are framed instead.
constexpr double kLeastReach = 1e-6;
// A walk spans at least this part of the view's narrower side; the camera
// comes nearer than twice the walk's reach for it (see scene3d::Framing),
// where the walk lies along the line of sight (a plane projection seen
// nearly edge on).
constexpr double kLeastSpan = 0.3;
// The axis texts on screen: digits 11 pixels tall (as tall as a chart's
// axis numbers and more), kept 4 pixels off each other and their points,
// on a black plate 3 pixels larger all round.
constexpr double kTextDigitPixels = 11.0, kTextGapPixels = 4.0, kPlateMarginPixels = 3.0;
constexpr double kBaseSize = 0.01; // u: the position spheres are 10·u
// The step boxes' thickness on screen [pixels], so that the trail stands
// out among the grid lines.
constexpr double kTrailPixels = 2.5;
// The spheres' sizes [layout units], and the most they take on screen
// [pixels]: a walk of steps far shorter than its spheres (the zoom at its
// limit of 20) is not hidden under them.
constexpr double kMarkerSize = 0.2, kPointSize = 10 * kBaseSize, kScatterSize = 0.05;
constexpr double kMarkerPixels = 12.0, kPointPixels = 7.0, kScatterPixels = 5.0;
// However far the camera backs off, an end point of the ensemble stays a
// dot a reader sees: at least this wide at the camera's target [pixels]
// (three quarters of it at the far side of the cloud).
constexpr double kLeastScatterPixels = 3.0;
const QColor kSkyBlue(0x87, 0xCE, 0xEB);
const QColor kTrailOrange(0xFF, 0x8C, 0x00);

/// The ensemble caption of the normal x/y/z rule, from the edits' texts as
/// they stand (no separator between ")" and "Z(").
QString axesCaption(const QString& muX, const QString& sigmaX, const QString& muY, const QString& sigmaY,
                    const QString& muZ, const QString& sigmaZ) {
    return QStringLiteral("X,Y,Z Norm.Distr.:  X(\u03BC\u2081=") + muX + QStringLiteral(" , \u03C3\u2081=") + sigmaX +
           QStringLiteral(") , Y(\u03BC\u2082=") + muY + QStringLiteral(" , \u03C3\u2082=") + sigmaY +
           QStringLiteral(")Z(\u03BC\u2083=") + muZ + QStringLiteral(" , \u03C3\u2083=") + sigmaZ + QStringLiteral(")");
}

} // namespace

void walks_frame::startSceneValues() {
    WalkSteps3D = 100;
    WalkLaw3D = walks::Law3D::NormalRadius;
    Dragging = false;
    LastX = LastY = 0;
}

void TFrameStochasticProcesses::buildScene() {
    Viewport3D1 = new Viewport3D(Panel14);
    Viewport3D1->setObjectName(QStringLiteral("Viewport3D1"));
    Viewport3D1->setClearColor(Qt::black);
    ColorMaterialSource1 = MaterialSource::color(kSkyBlue, this);
    ColorMaterialSource1->setObjectName(QStringLiteral("ColorMaterialSource1"));
    ColorMaterialSource2 = MaterialSource::color(Qt::white, this);
    ColorMaterialSource2->setObjectName(QStringLiteral("ColorMaterialSource2"));
    GridMaterial = MaterialSource::color(ui::colors::chartreuse, this);
    TrailMaterial = MaterialSource::color(kTrailOrange, this);
    TrailMaterial->setObjectName(QStringLiteral("TrailMaterial"));

    Layout3D1 = new Layout3D(Viewport3D1->scene());
    Layout3D1->setObjectName(QStringLiteral("Layout3D1"));
    Layout3D1->setSize(18, 12, 0.001);
    // Turned and zoomed about the walk's origin, so the walk stays centred.
    Layout3D1->setPivot(kOrigin);
    Layout3D1->setRotationAngle(kDefaultRotation);

    auto grid = [this](const char* name, scene3d::Vec3 angles) {
        auto* gr = new Grid3D(Layout3D1);
        gr->setObjectName(QString::fromLatin1(name));
        gr->setSize(18, 12, 0.001);
        gr->setPosition(kOrigin);
        gr->setRotationAngle(angles);
        gr->setLineSpacing(1.5);
        gr->setMaterialSource(GridMaterial);
        return gr;
    };
    GridXY = grid("GridXY", {0, 0, 0});
    GridXZ = grid("GridXZ", {90, 0, 0});
    GridYZ = grid("GridYZ", {0, 90, 0});

    PlateMaterial = MaterialSource::color(Qt::black, this);
    auto text = [this](const char* name, const QString& caption, scene3d::Vec3 at, scene3d::Vec3 outward,
                       scene3d::Vec3 slide = {}) {
        auto* t = new Text3D(Layout3D1);
        t->setObjectName(QString::fromLatin1(name));
        t->setText(caption);
        t->setMaterialSource(GridMaterial);
        scene3d::makeLabel(t, kTextDigitPixels, PlateMaterial, 1.0, kPlateMarginPixels);
        scene3d::AnchoredText a;
        a.text = t;
        a.at = at;
        a.outward = outward;
        a.slide = slide;
        m_axisTexts.push_back(a);
        return t;
    };
    // The axis-end numbers beyond the grids' ends (+x, −x, +y at the top,
    // −y at the bottom, +z, −z), then the axis names above their axes: X
    // half way out, Y beside its top end, Z two thirds of the way to the
    // far end; a name may slide along its axis to keep clear.
    const double o = kOrigin.x, y0 = kOrigin.y;
    Text3D4 = text("Text3D4", QString(), {2 * o, y0, 0}, {1, 0, 0});
    Text3D5 = text("Text3D5", QString(), {0, y0, 0}, {-1, 0, 0});
    Text3D6 = text("Text3D6", QString(), {o, 0, 0}, {0, -1, 0});
    Text3D7 = text("Text3D7", QString(), {o, 2 * y0, 0}, {0, 1, 0});
    Text3D8 = text("Text3D8", QString(), {o, y0, o}, {0, 0, 1});
    Text3D9 = text("Text3D9", QString(), {o, y0, -o}, {0, 0, -1});
    Text3D1 = text("Text3D1", QStringLiteral("X"), {1.5 * o, y0, 0}, {0, -1, 0}, {o, 0, 0});
    Text3D2 = text("Text3D2", QStringLiteral("Y"), {o, y0 / 2, 0}, {1, 0, 0}, {0, y0, 0});
    Text3D3 = text("Text3D3", QStringLiteral("Z"), {o, y0, 2 * o / 3}, {0, -1, 0}, {0, 0, o});
    buildSceneObjects();
}

void TFrameStochasticProcesses::placeAxisTexts() {
    if (!Viewport3D1 || !Layout3D1) return;
    const double w = std::max(1, Viewport3D1->width()), h = std::max(1, Viewport3D1->height());
    const scene3d::Mat4 toScene = Layout3D1->sceneMatrix();
    std::vector<scene3d::Vec3> held;
    for (const Grid3D* grid : {GridXY, GridXZ, GridYZ})
        for (double sx : {-0.5, 0.5})
            for (double sy : {-0.5, 0.5})
                held.push_back(grid->sceneMatrix().apply({sx * grid->width(), sy * grid->height(), 0}));
    for (const scene3d::Vec3& p : m_framed)
        held.push_back(toScene.apply(p));
    // The camera's depth range holds the grids and what it frames, also
    // after the wheel enlarged them.
    scene3d::Camera camera = Viewport3D1->camera();
    camera.nearPlane = scene3d::Camera{}.nearPlane;
    camera.farPlane = scene3d::Camera{}.farPlane;
    scene3d::holdInDepth(*Viewport3D1, camera, held);
    // The texts keep off the walk's trail where they can.
    const scene3d::Camera& now = Viewport3D1->camera();
    std::vector<scene3d::ViewSegment> trail;
    if (m_framedIsWalk)
        for (std::size_t i = 0; i + 1 < m_framed.size(); ++i)
            trail.push_back({scene3d::projectToView(now, w, h, toScene.apply(m_framed[i])),
                             scene3d::projectToView(now, w, h, toScene.apply(m_framed[i + 1]))});
    scene3d::TextLayoutRules rules;
    rules.gapPixels = kTextGapPixels;
    rules.spacingPixels = kTextGapPixels;
    scene3d::layOutTexts(*Viewport3D1, m_axisTexts, rules, trail);
}

void TFrameStochasticProcesses::placeCamera3D() { frameView3D(true); }

void TFrameStochasticProcesses::followTurn3D() { frameView3D(false); }

void TFrameStochasticProcesses::frameView3D(bool mayComeCloser) {
    if (!Viewport3D1 || !Layout3D1) return;
    // Framed at the automatic zoom: the wheel's zoom stays the user's.
    const scene3d::Mat4 autoScaled =
        Layout3D1->parentObject()->sceneMatrix() *
        scene3d::objectTransform(Layout3D1->position(), Layout3D1->rotationAngle(),
                                 {m_autoScale, m_autoScale, m_autoScale}, Layout3D1->pivot());
    const scene3d::Vec3 origin = autoScaled.apply(kOrigin);
    std::vector<scene3d::Vec3> points;
    double reach = 0.0;
    for (const scene3d::Vec3& p : m_framed) {
        points.push_back(autoScaled.apply(p));
        reach = std::max(reach, scene3d::length(points.back() - origin));
    }
    // Nothing to frame (a walk of steps of length 0): the grids instead.
    if (!(reach > kLeastReach)) {
        points.clear();
        for (const Grid3D* grid : {GridXY, GridXZ, GridYZ})
            for (double sx : {-0.5, 0.5})
                for (double sy : {-0.5, 0.5})
                    points.push_back(
                        (autoScaled * grid->localMatrix()).apply({sx * grid->width(), sy * grid->height(), 0}));
    }
    // The camera looks at the middle of what it frames: a walk that goes
    // off to one side fills the view rather than half of it.
    scene3d::Vec3 low = points.front(), high = points.front();
    for (const scene3d::Vec3& p : points) {
        low = {std::min(low.x, p.x), std::min(low.y, p.y), std::min(low.z, p.z)};
        high = {std::max(high.x, p.x), std::max(high.y, p.y), std::max(high.z, p.z)};
    }
    const scene3d::Vec3 target = (low + high) * 0.5;
    const double w = std::max(1, Viewport3D1->width()), h = std::max(1, Viewport3D1->height());
    scene3d::Framing framing;
    framing.margin = kFitMargin;
    framing.least = kNearestCamera;
    framing.leastPerReach = 3.0;
    framing.nearestPerReach = 2.0;
    framing.span = kLeastSpan * std::min(w, h);
    const double distance = scene3d::framingDistance(points, target, kViewDirection, kFieldOfView, w, h, framing);
    if (mayComeCloser || distance > m_cameraDistance) m_cameraDistance = distance;
    Viewport3D1->setCamera(scene3d::cameraAt(target, kViewDirection, m_cameraDistance, kFieldOfView));
    // The trail keeps its thickness on screen, the spheres their sizes up
    // to a few pixels.
    const double perPixel = layoutUnitsPerPixel();
    WalkTrail->setThickness(kTrailPixels * perPixel);
    const double marker = std::min(kMarkerSize, kMarkerPixels * perPixel);
    for (Sphere3D* sphere : {Sphere1, Sphere2})
        if (sphere->width() != marker) sphere->setSize(marker, marker, marker);
    if (const double point = std::min(kPointSize, kPointPixels * perPixel); WalkPoints->pointSize() != point)
        WalkPoints->setPointSize(point);
    sizeScatterPoints();
    placeAxisTexts();
}

void TFrameStochasticProcesses::sizeScatterPoints() {
    // Capped at the automatic zoom (the wheel enlarges them with the rest),
    // never below the least size at the zoom the wheel left.
    const double perPixel = layoutUnitsPerPixel();
    const double least = kLeastScatterPixels * perPixel * m_autoScale / Layout3D1->scale().x;
    if (const double point = std::max(least, std::min(kScatterSize, kScatterPixels * perPixel));
        ScatterPoints->pointSize() != point)
        ScatterPoints->setPointSize(point);
}

double TFrameStochasticProcesses::layoutUnitsPerPixel() const {
    const double h = std::max(1, Viewport3D1->height());
    return 2 * m_cameraDistance * std::tan(kFieldOfView / 2 / walks::kDegreesPerRadian) / h / m_autoScale;
}

void TFrameStochasticProcesses::buildSceneObjects() {
    Sphere1 = new Sphere3D(Layout3D1);
    Sphere1->setObjectName(QStringLiteral("Sphere1"));
    Sphere1->setSize(kMarkerSize, kMarkerSize, kMarkerSize);
    Sphere1->setPosition(kOrigin);
    Sphere1->setMaterialSource(ColorMaterialSource2);
    Sphere2 = new Sphere3D(Layout3D1);
    Sphere2->setObjectName(QStringLiteral("Sphere2"));
    Sphere2->setSize(kMarkerSize, kMarkerSize, kMarkerSize);
    Sphere2->setPosition(kOrigin);
    Sphere2->setMaterialSource(ColorMaterialSource1);

    WalkTrail = new Trail3D(Layout3D1);
    WalkTrail->setObjectName(QStringLiteral("WalkTrail"));
    WalkTrail->setMaterialSource(TrailMaterial);

    // The position spheres are all alike and a few pixels across: one draw
    // of sprites.
    WalkPoints = new PointCloud3D(Layout3D1);
    WalkPoints->setObjectName(QStringLiteral("WalkPoints"));
    WalkPoints->setPointSize(kPointSize);

    Ellipse3D1 = new Ellipse3D(Layout3D1);
    Ellipse3D1->setObjectName(QStringLiteral("Ellipse3D1"));
    ScatterPoints = new PointCloud3D(Ellipse3D1);
    ScatterPoints->setObjectName(QStringLiteral("ScatterPoints"));
    ScatterPoints->setPointSize(kScatterSize);
    ScatterPoints->setMaterialSource(ColorMaterialSource2);

    placeCamera3D();

    connect(Viewport3D1, &Viewport3D::mouseDown, this,
            [this](QPointF p, Qt::MouseButton, Qt::MouseButtons) { Viewport3D1MouseDown(p); });
    connect(Viewport3D1, &Viewport3D::mouseMove, this,
            [this](QPointF p, Qt::MouseButtons) { Viewport3D1MouseMove(p); });
    connect(Viewport3D1, &Viewport3D::mouseUp, this,
            [this](QPointF, Qt::MouseButton, Qt::MouseButtons) { Viewport3D1MouseUp(); });
    connect(Viewport3D1, &Viewport3D::wheel, this, &TFrameStochasticProcesses::Viewport3D1MouseWheel);
}

int TFrameStochasticProcesses::stepBoxCount() const { return WalkTrail->boxCount(); }

void TFrameStochasticProcesses::removeWalkObjects() {
    // The position spheres are one cloud of sprites and the step boxes one
    // trail: both emptied.
    WalkPoints->clearPoints();
    WalkTrail->clearPath();
}

void TFrameStochasticProcesses::Button2Click() {
    if (deferWhileRunning([this] { Button2Click(); })) return;
    runWalk3D();
}

std::optional<walks::Params3D> TFrameStochasticProcesses::readParams3D() {
    walks::Params3D params;
    double v[6];
    if (RadioButton21->isChecked()) {
        params.law = walks::Law3D::Lattice;
    } else if (RadioButton29->isChecked()) {
        if (!readAll({Edit100}, v)) return std::nullopt;
        params.law = walks::Law3D::FixedRadius;
        params.radius = v[0];
    } else if (RadioButton30->isChecked()) {
        if (!readAll({Edit97, Edit96}, v)) return std::nullopt;
        params.law = walks::Law3D::NormalRadius;
        params.mu = v[0];
        params.sigma = v[1];
    } else {
        if (!readAll({Edit98, Edit3, Edit5, Edit99, Edit182, Edit183}, v)) return std::nullopt;
        params.law = walks::Law3D::NormalXYZ;
        params.muXYZ = {v[0], v[1], v[2]};
        params.sigmaXYZ = {v[3], v[4], v[5]};
    }
    return params;
}

bool TFrameStochasticProcesses::runWalk3D() {
    const auto n = readCheckedInt(Edit95);
    const auto params = n ? readParams3D() : std::nullopt;
    if (!params) return false;
    HourglassCursor hourglass;
    // Button2Click's own part: the scatter goes, the walker comes back.
    Ellipse3D1->setVisible(false);
    ScatterPoints->clearPoints();
    Sphere2->setVisible(true);
    // PrepareWalk3D.
    Memo7->clear();
    WalkSteps3D = *n;
    Sphere1->setPosition(kOrigin);
    Sphere2->setSize(kMarkerSize, kMarkerSize, kMarkerSize);
    Sphere2->setPosition(Sphere1->position());
    // GenerateWalk3D.
    removeWalkObjects();
    WalkLaw3D = params->law;
    SceneScale3D = walks::sceneScale3D(*params, *n);
    Path3D = walks::walk3D(*params, *n);
    showEnd3D();
    buildWalkScene();
    const walks::Path& path = Path3D;
    const bool lattice = params->law == walks::Law3D::Lattice;
    walks_frame::fillListing(Memo7, static_cast<int>(path.x.size()), [&](int i) {
        if (lattice)
            return QStringLiteral("[") + wholeNumber(path.x[i]) + QStringLiteral(",") + wholeNumber(path.y[i]) +
                   QStringLiteral(",") + wholeNumber(path.z[i]) + QStringLiteral("]");
        return QStringLiteral("[") + num::fixed(path.x[i], 5, 2) + QStringLiteral(",  ") + num::fixed(path.y[i], 5, 2) +
               QStringLiteral(",  ") + num::fixed(path.z[i], 5, 2) + QStringLiteral("]");
    });
    return true;
}

void TFrameStochasticProcesses::showEnd3D() {
    const bool lattice = WalkLaw3D == walks::Law3D::Lattice;
    Label128->setVisible(!lattice);
    Edit111->setVisible(!lattice);
    const QString s = wholeNumber(SceneScale3D);
    Edit101->setText(s);
    for (Text3D* t : {Text3D4, Text3D6, Text3D8})
        t->setText(s);
    for (Text3D* t : {Text3D5, Text3D7, Text3D9})
        t->setText(QStringLiteral("-") + s);
    const walks::Path& path = Path3D;
    const double x = path.x.back(), y = path.y.back(), z = path.z.back();
    if (lattice) {
        Edit94->setText(QStringLiteral("[") + wholeNumber(x) + QStringLiteral(",") + wholeNumber(y) +
                        QStringLiteral(",") + wholeNumber(z) + QStringLiteral("]") + QStringLiteral(" and R = ") +
                        num::fixed(std::sqrt(x * x + y * y + z * z), 5, 2));
        return;
    }
    const QString sep = QStringLiteral(" ,  ");
    Edit94->setText(QStringLiteral("[") + num::fixed(x, 5, 2) + sep + num::fixed(y, 5, 2) + sep + num::fixed(z, 5, 2) +
                    QStringLiteral("]"));
    const walks::Spherical sp = walks::sphericalEnd(x, y, z);
    Edit111->setText(QStringLiteral("[") + num::fixed(sp.r, 5, 2) + sep + num::fixed(sp.polar, 5, 2) +
                     QStringLiteral(" \u03C0") + sep + num::fixed(sp.azimuth, 5, 2) + QStringLiteral(" \u03C0]"));
}

void TFrameStochasticProcesses::buildWalkScene() {
    const walks::Path& path = Path3D;
    const walks::Projection projection = selectedProjection();
    const scene3d::Vec3 o = Sphere1->position();
    std::vector<scene3d::Vec3> points(path.x.size());
    for (std::size_t i = 0; i < points.size(); ++i)
        points[i] = walks::scenePoint(o, path.x[i], path.y[i], path.z[i], projection);
    const double zoom = walks::autoZoom(points, o, Layout3D1->scale().x);
    Layout3D1->setScale({zoom, zoom, zoom});
    m_autoScale = zoom;
    m_framed = points;
    m_framedIsWalk = true;
    placeCamera3D();
    // Laid out once.
    Layout3D1->beginUpdate();
    std::vector<float> xyz;
    xyz.reserve(3 * points.size());
    for (std::size_t i = 1; i < points.size(); ++i)
        for (double c : {points[i].x, points[i].y, points[i].z})
            xyz.push_back(static_cast<float>(c));
    WalkPoints->setPoints(std::move(xyz));
    Sphere2->setPosition(points.back());
    WalkTrail->setPath(points);
    Layout3D1->endUpdate();
}

bool TFrameStochasticProcesses::writeTheory3D() {
    const double n = WalkSteps3D;
    const QString stepDrift = QStringLiteral("Step Drift (mean):") + ui::blanks(29) + QStringLiteral("\u03BC = ");
    const QString totalDrift =
        QStringLiteral("Total Expected Drift:") + ui::blanks(18) + QStringLiteral("N * \u03BC = ");
    QString caption, label121 = QStringLiteral("Average position after X experiments :"), label15 = stepDrift,
                     drift = QStringLiteral("0 - [0,0,0]"), label14 = totalDrift, total = drift, label16, sigmaText,
                     rms;
    if (RadioButton21->isChecked()) {
        caption = QStringLiteral("Fixed Step Size X,Y,Z:  +1 or -1 ,  P(X=1)=P(Y=1)=P(Z=1)= 0.5");
        label16 = QStringLiteral("Step Standard Deviation:") + ui::blanks(17) + QStringLiteral("\u03C3 = ");
        sigmaText = QStringLiteral("\u221A3");
        rms = num::fixed(std::sqrt(3 * n), 5, 2);
    } else if (RadioButton29->isChecked()) {
        const auto r = readChecked(Edit100);
        if (!r) return false;
        caption = QStringLiteral("Radius Fixed Step - Uniformly Distributed Angles \u03B8, \u03D5");
        label16 = QStringLiteral("Step Standard Deviation:") + ui::blanks(10) + QStringLiteral("\u03C3 = R = ");
        sigmaText = Edit100->text();
        rms = num::fixed(*r * std::sqrt(n), 5, 2);
    } else if (RadioButton30->isChecked()) {
        const auto mu = readChecked(Edit97), sigma = mu ? readChecked(Edit96) : std::nullopt;
        if (!sigma) return false;
        caption = QStringLiteral("Radius Normally - \u03BC\u2081 = ") + Edit97->text() +
                  QStringLiteral(" , \u03C3\u2081 = ") + Edit96->text() +
                  QStringLiteral(" , Angles Uniformly Disitributed");
        label16 = QStringLiteral("Step Standard Dev.:  \u03C3 = \u221A(\u03BC\u2081\u00B2 + \u03C3\u2081\u00B2) =");
        const double s2 = *mu * *mu + *sigma * *sigma;
        sigmaText = num::fixed(std::sqrt(s2), 5, 2);
        rms = num::fixed(std::sqrt(n * s2), 5, 2);
    } else {
        double v[6];
        if (!readAll({Edit98, Edit3, Edit5, Edit99, Edit182, Edit183}, v)) return false;
        caption =
            axesCaption(Edit98->text(), Edit99->text(), Edit3->text(), Edit182->text(), Edit5->text(), Edit183->text());
        label121 = QStringLiteral("Average distance after X experiments :");
        label15 = QStringLiteral("Step Drift (mean): \u03BC=\u221A(\u03BC\u2081\u00B2+\u03BC\u2082\u00B2+"
                                 "\u03BC\u2083\u00B2) =");
        const double mu = std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]);
        drift = num::general(mu, 5);
        label14 = QStringLiteral("Total Expected Drift:") + ui::blanks(17) + QStringLiteral("N * \u03BC = ");
        total = num::general(n * mu, 5);
        label16 = QStringLiteral("Step St. Dev.:  \u03C3 = \u221A(\u03C3\u2081\u00B2 + \u03C3\u2082\u00B2 + "
                                 "\u03C3\u2083\u00B2) =");
        sigmaText = num::fixed(std::sqrt(v[3] * v[3] + v[4] * v[4] + v[5] * v[5]), 5, 2);
        double sum = 0;
        for (int i = 0; i < 3; ++i)
            sum += std::pow(n * v[i], 2) + n * v[i + 3] * v[i + 3];
        rms = num::fixed(std::sqrt(sum), 5, 2);
    }
    GroupBox26->setTitle(caption);
    Label121->setText(label121);
    Label15->setText(label15);
    Edit13->setText(drift);
    Label14->setText(label14);
    Edit12->setText(total);
    Label16->setText(label16);
    Edit14->setText(sigmaText);
    Label8->setText(QStringLiteral("Total RMS Distance \u221A(Drift\u00B2+ N * \u03C3\u00B2) ="));
    Edit11->setText(rms);
    return true;
}

void TFrameStochasticProcesses::runRule3D() {
    if (!writeTheory3D()) return;
    CheckBox14->setChecked(false);
    if (runWalk3D()) Button16Click();
}

void TFrameStochasticProcesses::RadioButton21Change() {
    if (RadioButton21->isChecked()) runRule3D();
}
void TFrameStochasticProcesses::RadioButton29Change() {
    if (RadioButton29->isChecked()) runRule3D();
}
void TFrameStochasticProcesses::RadioButton30Change() {
    if (RadioButton30->isChecked()) runRule3D();
}
void TFrameStochasticProcesses::RadioButton31Change() {
    if (RadioButton31->isChecked()) runRule3D();
}

void TFrameStochasticProcesses::update3DNumberOfSteps() {
    const auto n = num::toInt(Edit95->text());
    if (!n) return;
    WalkSteps3D = *n;
    if (!writeTheory3D()) return;
    if (!runWalk3D()) return;
    CheckBox14->setChecked(false);
    Button16Click();
}

walks::Projection TFrameStochasticProcesses::selectedProjection() const {
    if (RadioButton10->isChecked()) return walks::Projection::XY;
    if (RadioButton11->isChecked()) return walks::Projection::XZ;
    if (RadioButton12->isChecked()) return walks::Projection::YZ;
    return walks::Projection::Full;
}

void TFrameStochasticProcesses::Viewport3D1MouseDown(QPointF pos) {
    Dragging = true;
    LastX = pos.x();
    LastY = pos.y();
}

void TFrameStochasticProcesses::Viewport3D1MouseMove(QPointF pos) {
    if (!Dragging) return;
    scene3d::RotationAxis axis = scene3d::RotationAxis::None;
    if (RadioButton1->isChecked())
        axis = scene3d::RotationAxis::X;
    else if (RadioButton2->isChecked())
        axis = scene3d::RotationAxis::Y;
    else if (RadioButton3->isChecked())
        axis = scene3d::RotationAxis::Z;
    const scene3d::Vec3 before = Layout3D1->rotationAngle();
    const scene3d::Vec3 after =
        scene3d::dragRotation(before, axis, pos.x() - LastX, pos.y() - LastY, scene3d::kViewportDragRule);
    LastX = pos.x();
    LastY = pos.y();
    if (after.x == before.x && after.y == before.y && after.z == before.z) return;
    Layout3D1->setRotationAngle(after);
    followTurn3D();
}

void TFrameStochasticProcesses::Viewport3D1MouseUp() { Dragging = false; }

void TFrameStochasticProcesses::Viewport3D1MouseWheel(double delta) {
    const double s = scene3d::wheelScale(Layout3D1->scale().x, delta, 0.0001, 10);
    Layout3D1->setScale({s, s, s});
    sizeScatterPoints();
    placeAxisTexts();
}

void TFrameStochasticProcesses::RadioButton4Click() {
    Layout3D1->setRotationAngle(kDefaultRotation);
    placeCamera3D();
}
