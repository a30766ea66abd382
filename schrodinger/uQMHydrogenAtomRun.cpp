// The run of the hydrogen-atom screen: checks, read-outs, and the 3-D scene
// with the probability cloud or the density surface.
#include "common/Chart.h"
#include "common/Controls.h"
#include "common/HourglassCursor.h"
#include "common/Messages.h"
#include "common/Numbers.h"
#include "schrodinger/uQMHydrogenAtom.h"
#include "schrodinger/uQMHydrogenAtomPrivate.h"

#include <QElapsedTimer>
#include <algorithm>

using hydrogen_frame::g;

namespace {

const QString kQuantumNumbersMessage = QStringLiteral(
    "Een of meer ongeldige waarden! n,L en m moeten gehele getallen zijn, met n >= 1 , L = 0,1,2, .. n-1 en m = -L , "
    "-L+1, .. +L-1, +L. Bovendien moet n <= 10 zijn! ");
const QString kTooManyPointsMessage =
    QStringLiteral("The number of points to be plotted is too large. The number of points to be plotted must be less "
                   "than or equal to 30,000.");

// Tries between two looks at the clock: a few milliseconds of sampling even
// for the cheapest state.
constexpr long long kTriesPerSlice = 1 << 18;
// Pending messages are processed at least this often during a run, also
// while a rare state accepts no point for a long time.
constexpr qint64 kResponsiveMs = 100;

constexpr double kPointSize = 0.05;
constexpr double kTickFontSize = 0.45;

QString fixed3(double v, const char* unit) { return num::fixed(v, 3, 2) + QString::fromUtf8(unit); }

} // namespace

bool TFrameHydrogenAtom::keepResponsive() {
    // The opening run happens inside the constructor, before the shell has
    // placed the frame: no events are processed then (it takes a few tens
    // of milliseconds).
    if (m_building) return true;
    return processPendingMessages();
}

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

void TFrameHydrogenAtom::PlotHydrogenAtom() {
    using namespace hydrogen;
    // 1. The quantum numbers, each stored as soon as it converts.
    const auto n = num::toInt(Edit5->text());
    if (!n) {
        Messages::showMessage(kQuantumNumbersMessage);
        return;
    }
    g.n = *n;
    const auto l = num::toInt(Edit4->text());
    if (!l) {
        Messages::showMessage(kQuantumNumbersMessage);
        return;
    }
    g.l = *l;
    const auto m = num::toInt(Edit6->text());
    if (!m) {
        Messages::showMessage(kQuantumNumbersMessage);
        return;
    }
    g.m = *m;
    if (!quantumNumbersValid(g.n, g.l, g.m)) {
        Messages::showMessage(kQuantumNumbersMessage);
        return;
    }

    // 2.–4.
    g.plotRange = plotRange(g.n);
    g.R = g.plotRange * g.a0;
    g.axisTickStep = axisTickStep(g.plotRange);
    HourglassCursor hourglass;
    Ellipse3D1->clearChildren();
    Cloud = nullptr;

    // 5. Read-outs.
    const Readouts r = readouts(g.n, g.l, g.m, g.e0, g.s, g.ms);
    Label9->setText(QStringLiteral("E\u2099-n=%1 : ").arg(g.n));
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

    // 6., 7. Each test when its turn comes: a kind switched during the
    // cloud draws the surface after it.
    if (RadioButton13->isChecked() && !drawCloud()) return;
    if (RadioButton16->isChecked() && !drawSurface()) return;

    // 10., 11.
    drawRadialWaveChart();
    drawRadialProbabilityChart();
    showTotalProbability();
}

void TFrameHydrogenAtom::placeSceneTexts(bool cloud) {
    for (Object3D* o : {static_cast<Object3D*>(GridXY), static_cast<Object3D*>(GridXZ), static_cast<Object3D*>(GridYZ)})
        o->setPosition(9, 9, 0);
    if (cloud) {
        Text3D1->setText(QStringLiteral("Probability cloud"));
        Text3D1->setPosition(2.5, 2, 0);
        Text3D2->setText(QStringLiteral("X (in a\u2080)"));
        Text3D2->setPosition(16, 9.4, 0);
        Text3D3->setText(QStringLiteral("Y"));
        Text3D3->setPosition(9.4, 2, 0);
        Text3D4->setText(QStringLiteral("Z"));
        Text3D4->setPosition(9.2, 9, 9);
    } else {
        Text3D1->setText(QStringLiteral("Probability density function"));
        Text3D1->setPosition(2, 2.5, 0);
        Text3D2->setText(QStringLiteral("r (in a\u2080)"));
        Text3D2->setPosition(16, 9.4, 0);
        Text3D3->setText(QStringLiteral("Y"));
        Text3D3->setPosition(9.4, 2, 0);
        Text3D4->setText(QStringLiteral("\u03B8"));
        Text3D4->setPosition(8.5, 9, 9.5);
    }
}

void TFrameHydrogenAtom::addTick(double x, double y, double z, const QString& text, double size, bool leading) {
    auto* t = new Text3D(Ellipse3D1);
    t->setFontSize(size);
    t->setSize(0, 0, 0.001);
    t->setMaterialSource(ColorMaterialSource1);
    t->setHitTest(false);
    t->setText(text);
    // A leading label starts at its position; texts are centred otherwise.
    t->setPosition(leading ? x + t->textWidth() / 2 : x, y, z);
}

bool TFrameHydrogenAtom::drawCloud() {
    using namespace hydrogen;
    placeSceneTexts(true);
    const auto count = num::readInt(Edit13);
    if (!count) return false;
    if (*count > kMaxCloudPoints) {
        Messages::showMessage(kTooManyPointsMessage);
        return false;
    }
    g.points = *count;
    const int N = g.points;
    showProgress(N);

    const double step = 9.0 / 5.0;
    Ellipse3D1->beginUpdate();
    for (int k = -5; k <= 5; ++k) {
        const QString label = num::integer(static_cast<long long>(k) * g.axisTickStep);
        addTick(step * (k + 5), 9, 0, label, kTickFontSize, true);
        addTick(9, 18 - step * (k + 5), 0, label, kTickFontSize);
        addTick(9, 9, step * (k + 5) - 9, label, kTickFontSize);
    }
    Cloud = new InstancedCloud3D(Ellipse3D1);
    Cloud->setObjectName(QStringLiteral("Cloud"));
    Cloud->setPointSize(kPointSize);
    Ellipse3D1->endUpdate();

    const double rhoMax = maximumDensity(g.n, g.l, g.m, g.a0, g.R, 0.2 * g.a0);
    CloudSampler sampler(g.n, g.l, g.m, g.a0, g.R, rhoMax);
    std::vector<CloudPoint> batch;
    std::vector<float> xyz;
    xyz.reserve(3 * static_cast<std::size_t>(std::max(0, N)));
    long long tries = 0;
    int accepted = 0;
    int bins[5] = {0, 0, 0, 0, 0};
    QElapsedTimer sinceProcessed, sinceShown;
    sinceProcessed.start();
    sinceShown.start();
    while (accepted < N) {
        // Batches end at every hundredth point, where the progress shows and
        // messages are processed, so a projection chosen meanwhile applies
        // from the next point on.
        const int wanted = (accepted % 100 == 0) ? 1 : std::min(N - accepted, 100 - accepted % 100);
        batch.clear();
        tries += sampler.run(wanted, kTriesPerSlice, batch);
        const Projection projection = RadioButton9->isChecked()    ? Projection::Space
                                      : RadioButton10->isChecked() ? Projection::XY
                                      : RadioButton11->isChecked() ? Projection::XZ
                                                                   : Projection::YZ;
        for (const CloudPoint& p : batch) {
            const ScenePoint s = cloudScenePosition(projection, p, g.R);
            xyz.insert(xyz.end(), {static_cast<float>(s.x), static_cast<float>(s.y), static_cast<float>(s.z)});
            ++bins[radiusBin(p.r, g.a0)];
            if (accepted % 100 == 0) {
                // The growing cloud is handed to the scene a few times a
                // second: every hand-over redraws the whole scene.
                if (sinceShown.elapsed() >= kResponsiveMs) {
                    Cloud->setPoints(xyz);
                    sinceShown.restart();
                }
                ProgressBar1->setValue(accepted);
                Label23->setText(QStringLiteral("Finding points to plot: %1 / %2").arg(accepted).arg(N));
                if (!keepResponsive()) return false;
                sinceProcessed.restart();
            }
            ++accepted;
        }
        if (sinceProcessed.elapsed() >= kResponsiveMs) {
            if (!keepResponsive()) return false;
            sinceProcessed.restart();
        }
    }

    Cloud->setPoints(std::move(xyz));
    Edit12->setText(num::integer(tries));
    RadioButton40Click();
    RadioButton38->setChecked(true);
    QLineEdit* counts[] = {Edit20, Edit21, Edit22, Edit24, Edit25};
    for (int i = 0; i < 5; ++i)
        counts[i]->setText(num::integer(bins[i]));
    ProgressBar1->setValue(std::max(0, N));
    hideProgress();
    return true;
}

bool TFrameHydrogenAtom::drawSurface() {
    using namespace hydrogen;
    RadioButton9->setChecked(true);
    placeSceneTexts(false);
    const double rhoMax = maximumDensity(g.n, g.l, g.m, g.a0, g.R, g.a0 / 3.0);

    Ellipse3D1->beginUpdate();
    const double step = 9.0 / 5.0;
    for (int k = 0; k <= 5; ++k)
        addTick(step * (k + 5), 9, 0, num::integer(static_cast<long long>(k) * g.axisTickStep), kTickFontSize);
    const char* angles[] = {"\u00BC\u03C0", "\u00BD\u03C0", "\u00BE\u03C0", "\u03C0"};
    for (int k = 1; k <= 4; ++k)
        addTick(9.5, 9, 9.0 * k / 4.0, QString::fromUtf8(angles[k - 1]), 2 * kTickFontSize);
    for (int k = 1; k <= 4; ++k)
        addTick(8.4, 9 - 9.0 * k / 4.0, 0, num::exponent(rhoMax * k / 4.0, 3, 2), kTickFontSize);
    Cloud = new InstancedCloud3D(Ellipse3D1);
    Cloud->setObjectName(QStringLiteral("Cloud"));
    Cloud->setPointSize(kPointSize);
    Ellipse3D1->endUpdate();

    showProgress(70);
    DensitySurface surface(g.n, g.l, g.m, g.a0, g.R, rhoMax);
    std::vector<float> xyz;
    xyz.reserve(72 * 51 * 3);
    int count = 0;
    QElapsedTimer sinceShown;
    sinceShown.start();
    while (surface.addRadius(xyz)) {
        ++count;
        if (count % 10 == 0) {
            if (sinceShown.elapsed() >= kResponsiveMs) {
                Cloud->setPoints(xyz);
                sinceShown.restart();
            }
            ProgressBar1->setValue(count);
            Label23->setText(QStringLiteral("Calculating Density: %1 / %2").arg(count).arg(70));
            if (!keepResponsive()) return false;
        }
    }
    Cloud->setPoints(std::move(xyz));
    RadioButton38->setChecked(true);
    RadioButton40Click();
    RadioButton38->setChecked(true);
    ProgressBar1->setValue(70);
    hideProgress();
    return true;
}
