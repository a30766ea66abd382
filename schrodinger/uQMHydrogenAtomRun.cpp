// The run of the hydrogen-atom screen: checks, read-outs, and the 3-D scene
// with the probability cloud or the density surface.
#include "common/Chart.h"
#include "common/Controls.h"
#include "common/Messages.h"
#include "common/Numbers.h"
#include "common/Random.h"
#include "schrodinger/uQMHydrogenAtom.h"
#include "schrodinger/uQMHydrogenAtomPrivate.h"

#include <algorithm>
#include <utility>

using namespace hydrogen_frame;

namespace {

// Working values of the run: the magnetic quantum number m, stored as its
// text converts, and the number of cloud points asked for.
int QuantumM = 0;
int CloudPoints = 2000;

const QString kQuantumNumbersMessage = QStringLiteral(
    "Een of meer ongeldige waarden! n,L en m moeten gehele getallen zijn, met n >= 1 , L = 0,1,2, .. n-1 en m = -L , "
    "-L+1, .. +L-1, +L. Bovendien moet n <= 10 zijn! ");
const QString kTooManyPointsMessage =
    QStringLiteral("The number of points to be plotted is too large. The number of points to be plotted must be less "
                   "than or equal to 30,000.");
const QString kTooFewPointsMessage =
    QStringLiteral("The number of points to be plotted is too small. The number of points to be plotted must be at "
                   "least 1 and at most 30,000.");

// The growing cloud is handed to the scene this often during a run: every
// hand-over sends the whole cloud to the renderer again.
constexpr qint64 kHandOverMs = 2000;

constexpr double kPointSize = 0.05;
// The density surface's radii as its progress counts them, its angles per
// radius, and the radii a pass adds before the progress shows.
constexpr int kSurfaceRadii = 70;
constexpr int kSurfaceAngles = 51;
constexpr int kRadiiPerPass = 10;
QString fixed3(double v, const char* unit) { return num::fixed(v, 3, 2) + QString::fromUtf8(unit); }

} // namespace

bool TFrameHydrogenAtom::isRunning() const { return m_run.isRunning() || m_surface; }

void TFrameHydrogenAtom::showProgress(int maximum) {
    ProgressBar1->setRange(0, std::max(0, maximum));
    ProgressBar1->setValue(0);
    ProgressBar1->show();
    Label23->show();
}

void TFrameHydrogenAtom::hideProgress() {
    ProgressBar1->hide();
    Label23->hide();
}

hydrogen::Projection TFrameHydrogenAtom::chosenProjection() const {
    using hydrogen::Projection;
    return RadioButton9->isChecked()    ? Projection::Space
           : RadioButton10->isChecked() ? Projection::XY
           : RadioButton11->isChecked() ? Projection::XZ
                                        : Projection::YZ;
}

void TFrameHydrogenAtom::PlotHydrogenAtom() {
    using namespace hydrogen;
    if (isRunning()) return;
    // The quantum numbers and the point count are all checked before any
    // of them is kept: a refused run leaves the values later actions read
    // (the calculator's n and l, the plot range) at those of the run shown.
    const auto n = num::toInt(Edit5->text());
    const auto l = num::toInt(Edit4->text());
    const auto m = num::toInt(Edit6->text());
    if (!n || !l || !m || !quantumNumbersValid(*n, *l, *m)) {
        Messages::showMessage(kQuantumNumbersMessage);
        return;
    }
    // The number of points of a cloud; the surface reads none.
    const bool cloud = RadioButton13->isChecked();
    int count = 0;
    if (cloud) {
        const auto points = num::readInt(Edit13);
        if (!points) return;
        if (*points > kMaxCloudPoints) {
            Messages::showMessage(kTooManyPointsMessage);
            return;
        }
        if (*points < 1) {
            Messages::showMessage(kTooFewPointsMessage);
            return;
        }
        count = *points;
    }
    QuantumN = *n;
    QuantumL = *l;
    QuantumM = *m;

    PlotRange = plotRange(QuantumN);
    PlotRadius = PlotRange * BohrRadius;
    AxisTickStep = axisTickStep(PlotRange);
    m_hourglass = std::make_unique<HourglassCursor>();
    Ellipse3D1->clearChildren();
    Cloud = nullptr;
    m_sceneLabels.clear();

    // The read-outs.
    const Readouts r = readouts(QuantumN, QuantumL, QuantumM, GroundStateEnergy, Spin, SpinProjection);
    Label9->setText(QStringLiteral("E\u2099-n=%1 : ").arg(QuantumN));
    Edit15->setText(num::fixed(r.energy, 5, 2) + QStringLiteral("  eV"));
    Edit17->setText(fixed3(r.orbital, " \u210F"));
    Edit18->setText(fixed3(r.orbitalZ, " \u210F"));
    Edit19->setText(fixed3(r.angleDegrees, " \u00B0"));
    Edit27->setText(fixed3(r.orbital, " \u03BCB"));
    Edit28->setText(num::integer(r.magneticZ) + QStringLiteral(" \u03BCB"));
    Edit31->setText(fixed3(r.spin, " \u210F"));
    Edit32->setText(fixed3(r.spinZ, " \u210F"));
    Edit33->setText(fixed3(r.spin, " \u03BCB"));
    Edit34->setText(fixed3(r.spinMagneticZ, " \u03BCB"));

    // The cloud; the rest of the run follows when it ends.
    if (cloud) {
        startCloud(count);
        return;
    }
    finishRun();
}

void TFrameHydrogenAtom::finishRun() {
    // Tested when its turn comes: a kind switched during the cloud draws
    // the surface after it, and the charts follow the surface.
    if (RadioButton16->isChecked()) {
        startSurface();
        return;
    }
    drawRadialWaveChart();
    drawRadialProbabilityChart();
    showTotalProbability();
}

void TFrameHydrogenAtom::startCloud(int count) {
    using namespace hydrogen;
    placeSceneTexts(true);
    CloudPoints = count;
    showProgress(1000);
    // The run's own count from the start, not the last run's end.
    writeCloudProgress(1);

    Ellipse3D1->beginUpdate();
    addCloudTicks();
    Cloud = new PointCloud3D(Ellipse3D1);
    Cloud->setObjectName(QStringLiteral("Cloud"));
    Cloud->setPointSize(kPointSize);
    Ellipse3D1->endUpdate();

    const double rhoMax = maximumDensity(QuantumN, QuantumL, QuantumM, BohrRadius, PlotRadius, 0.2 * BohrRadius);
    auto sampler = std::make_shared<const CloudSampler>(QuantumN, QuantumL, QuantumM, BohrRadius, PlotRadius, rhoMax);
    m_cloud = std::make_shared<CloudRun>(CloudPoints);
    m_projection->store(static_cast<int>(chosenProjection()));
    const std::uint64_t seed = rng::drawSeed();
    m_sinceHandOver.start();
    m_run.start(CloudPoints,
                {.work =
                     [cloud = m_cloud, sampler, seed, projection = m_projection](parallel::Progress& progress) {
                         cloud->run(*sampler, {seed, &progress}, projection.get());
                     },
                 .show = [this] { finishCloud(); },
                 .progress = [this](int perMille) { showCloudProgress(perMille); },
                 .busy =
                     [this](bool running) {
                         if (!running) endRun();
                     }});
}

void TFrameHydrogenAtom::writeCloudProgress(int accepted) {
    // The text names the last hundredth point reached (0 at the first).
    if (accepted > 0)
        Label23->setText(
            QStringLiteral("Finding points to plot: %1 / %2").arg((accepted - 1) / 100 * 100).arg(CloudPoints));
}

void TFrameHydrogenAtom::showCloudProgress(int perMille) {
    ProgressBar1->setValue(perMille);
    writeCloudProgress(m_cloud->accepted());
    if (m_sinceHandOver.elapsed() >= kHandOverMs) {
        handOverCloud();
        m_sinceHandOver.restart();
    }
}

void TFrameHydrogenAtom::handOverCloud() {
    using namespace hydrogen;
    std::vector<CloudPoint> points;
    std::vector<Projection> projections;
    m_cloud->collect(points, &projections);
    std::vector<float> xyz;
    xyz.reserve(3 * points.size());
    for (std::size_t i = 0; i < points.size(); ++i) {
        const ScenePoint s = cloudScenePosition(projections[i], points[i], PlotRadius);
        xyz.insert(xyz.end(), {static_cast<float>(s.x), static_cast<float>(s.y), static_cast<float>(s.z)});
    }
    Cloud->setPoints(std::move(xyz));
}

void TFrameHydrogenAtom::finishCloud() {
    using namespace hydrogen;
    handOverCloud();
    writeCloudProgress(m_cloud->accepted());
    std::vector<CloudPoint> points;
    m_cloud->collect(points);
    int bins[5] = {0, 0, 0, 0, 0};
    for (const CloudPoint& p : points)
        ++bins[radiusBin(p.r, BohrRadius)];
    Edit12->setText(num::integer(m_cloud->tries()));
    RadioButton40Click();
    RadioButton38->setChecked(true);
    QLineEdit* counts[] = {Edit20, Edit21, Edit22, Edit24, Edit25};
    for (int i = 0; i < 5; ++i)
        counts[i]->setText(num::integer(bins[i]));
    ProgressBar1->setValue(1000);
    hideProgress();
    finishRun();
}

void TFrameHydrogenAtom::startSurface() {
    using namespace hydrogen;
    // After a cloud the plot button came back with the cloud's end: the run
    // goes on.
    if (Button2->isEnabled()) disablePlotButton();
    if (!m_hourglass) m_hourglass = std::make_unique<HourglassCursor>();
    RadioButton9->setChecked(true);
    placeSceneTexts(false);
    const double rhoMax = maximumDensity(QuantumN, QuantumL, QuantumM, BohrRadius, PlotRadius, BohrRadius / 3.0);

    Ellipse3D1->beginUpdate();
    addSurfaceTicks(rhoMax);
    Cloud = new PointCloud3D(Ellipse3D1);
    Cloud->setObjectName(QStringLiteral("Cloud"));
    Cloud->setPointSize(kPointSize);
    // Room for every radius (71 where the steps' sum stays under R), so
    // that each pass sends the engine its own points alone.
    Cloud->reservePoints((kSurfaceRadii + 1) * kSurfaceAngles);
    Ellipse3D1->endUpdate();

    showProgress(kSurfaceRadii);
    Label23->setText(QStringLiteral("Calculating Density: 0 / %1").arg(kSurfaceRadii));
    m_surface = std::make_unique<DensitySurface>(QuantumN, QuantumL, QuantumM, BohrRadius, PlotRadius, rhoMax);
    m_surfacePoints.clear();
    m_surfacePoints.reserve(kRadiiPerPass * kSurfaceAngles * 3);
    m_surfaceRadii = 0;
    if (!m_surfaceStep) {
        // A child of the frame: it stops when the frame is put away.
        m_surfaceStep = new QTimer(this);
        m_surfaceStep->setSingleShot(true);
        connect(m_surfaceStep, &QTimer::timeout, this, &TFrameHydrogenAtom::addSurfaceRadii);
    }
    addSurfaceRadii();
}

void TFrameHydrogenAtom::addSurfaceRadii() {
    // 71 radii of 51 angles take a few milliseconds in all: ten at a time,
    // with the count written after each ten and shown before the next.
    bool more = true;
    do {
        more = m_surface->addRadius(m_surfacePoints);
        if (more) ++m_surfaceRadii;
    } while (more && m_surfaceRadii % kRadiiPerPass != 0);
    if (more) {
        // The surface grows on the screen as it is computed: each pass adds
        // its radii to the points shown.
        Cloud->appendPoints(m_surfacePoints);
        m_surfacePoints.clear();
        ProgressBar1->setValue(m_surfaceRadii);
        Label23->setText(QStringLiteral("Calculating Density: %1 / %2").arg(m_surfaceRadii).arg(kSurfaceRadii));
        m_surfaceStep->start(0);
        return;
    }
    finishSurface();
}

void TFrameHydrogenAtom::finishSurface() {
    Cloud->appendPoints(std::exchange(m_surfacePoints, {}));
    m_surface.reset();
    RadioButton38->setChecked(true);
    RadioButton40Click();
    RadioButton38->setChecked(true);
    ProgressBar1->setValue(kSurfaceRadii);
    hideProgress();
    drawRadialWaveChart();
    drawRadialProbabilityChart();
    showTotalProbability();
    endRun();
}
