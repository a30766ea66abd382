// The ensembles of the three tabs: many walks of the selected rule, their
// statistics against theory, the histograms of the end values and the
// scatters of all end points. Large ensembles run in the background.
#include "common/Chart.h"
#include "common/CircleShape.h"
#include "common/HourglassCursor.h"
#include "common/Messages.h"
#include "common/Numbers.h"
#include "common/PlotGrid.h"
#include "common/Random.h"
#include "statistics/uQMStochasticProcesses.h"
#include "statistics/uQMStochasticProcessesPrivate.h"

#include <QProgressBar>
#include <cmath>
#include <memory>

using walks_frame::PathPainting2D;
using walks_frame::ScatterX;
using walks_frame::ScatterY;
using walks_frame::SceneScale3D;

namespace {

// The last ensemble of each tab, whose histogram its routine draws.
walks::Ensemble1D LastEnsemble1D;
walks::Ensemble2D LastEnsemble2D;
walks::Ensemble3D LastEnsemble3D;

// Shown by scatterExperiments when the experiments edit exceeds kMaxScatterPoints; the text and
// the "10000" written back into the edit state the same limit and must change together with it.
const QString kTooManyPointsMessage =
    QStringLiteral("For plotting the experiments, the number of points to be plotted may not exceed 10,000 for "
                   "performance reasons.The value is now automatically set to 10,000.");
constexpr int kMaxScatterPoints = 10000;

// Draws a histogram as bars centred on their bins and sets the axis titles; the series is cleared
// first, so each call replaces the previous drawing.
void plotHistogram(Chart* chart, ChartSeries* bars, const walks::Histogram& h, const QString& bottomTitle,
                   const QString& leftTitle) {
    chart->bottomAxis().setTitle(bottomTitle);
    chart->leftAxis().setIncrement(0);
    bars->clear();
    // Bars a little narrower than a bin; all bars stand at one x when every
    // value was the same (w = 0), and keep a visible width then.
    bars->setBarWidth(h.width > 0 && std::isfinite(h.width) ? 0.8 * h.width : 1.0);
    // Bar i stands at the centre of bin i, start + w/2 + i·w: with start −10 and w 2, bar 0 is at
    // −9 and bar 1 at −7.
    for (std::size_t i = 0; i < h.counts.size(); ++i)
        bars->addXY(h.start + h.width / 2 + static_cast<double>(i) * h.width, h.counts[i]);
    chart->leftAxis().setTitle(leftTitle);
    chart->setTitleLine(0, QStringLiteral("Ensemble Distribution (X Runs, N Samples)"));
}

/// Reads the experiments edit of a scatter run: above 10000 the message, and
/// the edit and the run take 10000.
std::optional<int> scatterExperiments(QLineEdit* edit) {
    // A failed read returns nothing and no run starts; 25000, for example, shows the message,
    // rewrites the edit and runs with 10000, while 500 passes unchanged.
    const auto x = num::readInt(edit);
    if (!x) return std::nullopt;
    if (*x > kMaxScatterPoints) {
        Messages::showMessage(kTooManyPointsMessage);
        edit->setText(QStringLiteral("10000"));
        return kMaxScatterPoints;
    }
    return x;
}

/// The work of one ensemble run for runEnsemble: the model's run of the
/// input with the seed (on any thread), then, unless it was cancelled, the
/// routine that shows its result.
template <typename Input, typename Run, typename Show>
std::function<std::function<void()>(parallel::Progress&)> ensembleJob(const Input& in, Run run, Show show) {
    // The seed is drawn once, when the job is built on the calling thread, so the background run
    // starts from fixed inputs: the seed and a copied snapshot of the parameters.
    const std::uint64_t seed = rng::drawSeed();
    return [in, run, show, seed](parallel::Progress& progress) -> std::function<void()> {
        // std::function needs a copyable callable, so the result is held in a shared_ptr: copying
        // the show closure copies only the pointer, not the vectors of end points, and decltype
        // picks whichever ensemble type the run returns.
        auto e = std::make_shared<decltype(run(in.params, 0, 0, 0, {}))>(
            run(in.params, in.x, in.n, in.b, parallel::RunControl{seed, &progress}));
        // A cancelled run yields an empty function, which runEnsemble's show step skips, so a
        // partial ensemble is never displayed.
        if (!e->complete) return {};
        return [in, show, e] { show(in, std::move(*e)); };
    };
}

} // namespace

// Clears the three stored ensembles, so a later histogram redraw draws no bars until the tab runs
// an ensemble again.
void walks_frame::startEnsembleValues() {
    LastEnsemble1D = {};
    LastEnsemble2D = {};
    LastEnsemble3D = {};
}

// The inputs of one 1-D run, read from the edits at click time; x, n and b reach the model as the
// experiments, steps and bins, and the copy held by the job keeps the run independent of later
// edits.
struct TFrameStochasticProcesses::Ensemble1DInput {
    walks::Params1D params;
    int x = 0, n = 0, b = 0;
    double p = 0.5, mu = 0, sigma = 0; ///< P, and μ, σ of the theory box as displayed
};
// As Ensemble1DInput; scatter records whether the end points replace the drawn walk when the
// result arrives.
struct TFrameStochasticProcesses::Ensemble2DInput {
    walks::Params2D params;
    int x = 0, n = 0, b = 0;
    bool scatter = false;
};
struct TFrameStochasticProcesses::Ensemble3DInput {
    walks::Params3D params;
    int x = 0, n = 0, b = 0;
    bool scatter = false;
};

// ---- Running ----------------------------------------------------------------

void TFrameStochasticProcesses::runEnsemble(std::int64_t steps,
                                            std::function<ShowResult(parallel::Progress&)> compute) {
    // Shared between the background work, which stores the show routine that compute returned, and
    // the show step, which calls it; an empty routine means the run was cancelled.
    auto result = std::make_shared<ShowResult>();
    auto work = [compute = std::move(compute), result](parallel::Progress& progress) { *result = compute(progress); };
    m_run.start(steps, {.work = std::move(work),
                        .show =
                            [this, result] {
                                if (*result) (*result)();
                                // Handlers clicked during the run go after the result is shown, so
                                // they act on the new ensemble.
                                runDeferred();
                            },
                        .progress = [this](int perMille) { ProgressBar1->setValue(perMille); },
                        .busy = [this](bool running) { showRunning(running); }});
}

void TFrameStochasticProcesses::showRunning(bool running) {
    // The bar restarts at zero both when a run begins and when it ends, so a new run never shows
    // the old run's progress.
    ProgressBar1->setValue(0);
    ProgressBar1->setVisible(running);
    if (running)
        setCursor(Qt::BusyCursor);
    else
        unsetCursor();
}

// Returns false, meaning the caller handles the event at once, when nothing runs or while
// runDeferred is replaying handlers; otherwise the handler is queued for runDeferred and true is
// returned.
bool TFrameStochasticProcesses::deferWhileRunning(std::function<void()> handler) {
    if (m_runningDeferred || !m_run.isRunning()) return false;
    m_deferred.push_back(std::move(handler));
    return true;
}

void TFrameStochasticProcesses::runDeferred() {
    // Not again from the result of a run one of the put-off handlers starts.
    if (m_runningDeferred || m_run.isRunning()) return;
    // All of them, in click order: an ensemble one of them starts replaces
    // the one started before it, so only the last one's run goes on.
    const std::vector<std::function<void()>> handlers = std::exchange(m_deferred, {});
    // While set, deferWhileRunning returns false, so a replayed handler acts directly instead of
    // queueing itself again.
    m_runningDeferred = true;
    for (const std::function<void()>& handler : handlers)
        handler();
    m_runningDeferred = false;
}

// ---- 1-D ----------------------------------------------------------------------

std::optional<TFrameStochasticProcesses::Ensemble1DInput> TFrameStochasticProcesses::readEnsemble1D() {
    // Each edit is read only when the previous one succeeded, so the first invalid entry stops the
    // chain and nothing after it is read; b carries the success of all three.
    const auto x = readCheckedInt(Edit40), n = x ? readCheckedInt(Edit43) : std::nullopt,
               b = n ? readCheckedInt(Edit48) : std::nullopt;
    if (!b) return std::nullopt;
    Ensemble1DInput in{{}, *x, *n, *b};
    if (RadioButton26->isChecked()) {
        // The half rule needs no theory box: q is fixed at 0.5, and p, mu and sigma keep their
        // defaults.
        in.params.law = walks::Law1D::Half;
        in.params.q = 0.5;
        return in;
    }
    // The theory box's values as displayed (two decimals) serve the custom
    // rule's predicted RMS and the normal rule's steps.
    const auto pr = RadioButton27->isChecked() ? readChecked(Edit51) : std::optional<double>(0.5);
    const auto m = pr ? readShown(Edit84) : std::nullopt, s = m ? readShown(Edit8) : std::nullopt;
    if (!s) return std::nullopt;
    in.p = *pr;
    in.mu = *m;
    in.sigma = *s;
    if (RadioButton27->isChecked()) {
        in.params.law = walks::Law1D::Custom;
        // A lattice step is −1 when U < q, so q = 1 − p makes p the chance of +1: p = 0.7 gives q
        // = 0.3.
        in.params.q = 1.0 - in.p;
    } else {
        in.params.law = walks::Law1D::Normal;
        in.params.mu = in.mu;
        in.params.sigma = in.sigma;
    }
    return in;
}

void TFrameStochasticProcesses::Button14Click() {
    const auto in = readEnsemble1D();
    if (!in) return;
    // x·n is formed in 64 bits: 100000 experiments of 100000 steps give 10¹⁰, which an int product
    // would overflow.
    runEnsemble(std::int64_t(in->x) * in->n,
                ensembleJob(*in, walks::ensemble1D, [this](const auto& i, auto e) { show1D(i, std::move(e)); }));
}

void TFrameStochasticProcesses::show1D(const Ensemble1DInput& in, walks::Ensemble1D e) {
    // Only the custom rule shows its q, the complement of the entered probability.
    if (in.params.law == walks::Law1D::Custom) Edit52->setText(num::fixed(in.params.q, 3, 2));
    const double N = in.n;
    const int extremesPrecision = in.params.law == walks::Law1D::Half ? 3 : 5;
    Edit54->setText(num::fixed(e.maximum, extremesPrecision, 2));
    Edit82->setText(num::fixed(e.minimum, extremesPrecision, 2));
    Edit45->setText(num::fixed(e.mean(), 5, 2));
    Edit41->setText(num::fixed(e.rms(), 5, 2));
    // The theory column: expected mean end position and RMS distance after N steps.
    switch (in.params.law) {
    case walks::Law1D::Half:
        Edit53->setText(QStringLiteral(" 0 "));
        // The half rule's mean is 0 and its RMS is √N, e.g. 10 for 100 steps.
        Edit42->setText(num::fixed(std::sqrt(N), 5, 2));
        break;
    case walks::Law1D::Custom:
        // N·(p − q): 100 steps with p = 0.7 give a mean of 40.
        Edit53->setText(num::fixed(N * (in.p - (1 - in.p)), 5, 2));
        Edit42->setText(num::fixed(walks::rmsDistance(N, in.mu, in.sigma), 7, 2));
        break;
    case walks::Law1D::Normal:
        Edit53->setText(num::fixed(N * in.mu, 5, 2));
        Edit42->setText(num::fixed(walks::rmsDistance(N, in.mu, in.sigma), 7, 2));
        break;
    }
    // The bin width is read before e is moved into LastEnsemble1D on the next line.
    Edit46->setText(num::fixed(e.histogram.width, 5, 2));
    // Kept so PlotHistogram1D can redraw the last result without a new run.
    LastEnsemble1D = std::move(e);
    PlotHistogram1D();
}

void TFrameStochasticProcesses::PlotHistogram1D() {
    plotHistogram(Chart7, BarSeries2, LastEnsemble1D.histogram, QStringLiteral("End Position"),
                  QStringLiteral("Frequency"));
}

// ---- 2-D ----------------------------------------------------------------------

std::optional<TFrameStochasticProcesses::Ensemble2DInput> TFrameStochasticProcesses::readEnsemble2D() {
    const bool scatter = CheckBox13->isChecked();
    // Only scatter runs are capped at 10000 experiments, since each end point is plotted.
    const auto x = scatter ? scatterExperiments(Edit32) : readCheckedInt(Edit32);
    const auto n = x ? readCheckedInt(Edit44) : std::nullopt, b = n ? readCheckedInt(Edit49) : std::nullopt;
    const auto params = b ? readParams2D() : std::nullopt;
    if (!params) return std::nullopt;
    return Ensemble2DInput{*params, *x, *n, *b, scatter};
}

void TFrameStochasticProcesses::Button10Click() {
    const auto in = readEnsemble2D();
    if (!in) return;
    runEnsemble(std::int64_t(in->x) * in->n,
                ensembleJob(*in, walks::ensemble2D, [this](const auto& i, auto e) { show2D(i, std::move(e)); }));
}

void TFrameStochasticProcesses::show2D(const Ensemble2DInput& in, walks::Ensemble2D e) {
    const double N = in.n;
    const walks::Params2D& params = in.params;
    Edit55->setText(num::fixed(e.maxDistance, 5, 2));
    Edit34->setText(num::fixed(e.rms(), 5, 2));
    // A normal-XY walk drifts, so its mean is shown as the length of the mean end vector beside
    // the theory N·|μ|; the other laws show the mean as a pair against the expected (0 , 0).
    if (params.law == walks::Law2D::NormalXY) {
        Edit47->setText(num::fixed(std::hypot(e.meanX(), e.meanY()), 5, 2));
        // N·|μ| with μ = (3, 4) and 10 steps gives 50.
        Edit56->setText(num::general(N * std::hypot(params.muX, params.muY), 5));
    } else {
        Edit47->setText(QStringLiteral("(") + num::fixed(e.meanX(), 5, 2) + QStringLiteral(" , ") +
                        num::fixed(e.meanY(), 5, 2) + QStringLiteral(")"));
        Edit56->setText(QStringLiteral("(0 , 0)"));
    }
    Edit30->setText(num::fixed(walks::expectedRms2D(params, N), 5, 2));
    Edit50->setText(num::fixed(e.histogram.width, 5, 2));
    if (in.scatter) {
        // The end points replace the walk until the next walk.
        PathPainting2D = false;
        Circle1->hide();
        // The end points are copied, since e is still needed for LastEnsemble2D below.
        ScatterX = e.endX;
        ScatterY = e.endY;
    }
    LastEnsemble2D = std::move(e);
    PlotHistogram2D();
    // Repaints the grid so the new end points show in scatter mode.
    PlotGrid1Paint();
}

void TFrameStochasticProcesses::PlotHistogram2D() {
    plotHistogram(Chart6, BarSeries1, LastEnsemble2D.histogram, QStringLiteral("Distance at the end of the RW"),
                  QStringLiteral("Frequency "));
}

// ---- 3-D ----------------------------------------------------------------------

std::optional<TFrameStochasticProcesses::Ensemble3DInput> TFrameStochasticProcesses::readEnsemble3D() {
    const bool scatter = CheckBox14->isChecked();
    const auto x = scatter ? scatterExperiments(Edit102) : readCheckedInt(Edit102);
    const auto n = x ? readCheckedInt(Edit105) : std::nullopt, b = n ? readCheckedInt(Edit107) : std::nullopt;
    const auto params = b ? readParams3D() : std::nullopt;
    if (!params) return std::nullopt;
    return Ensemble3DInput{*params, *x, *n, *b, scatter};
}

void TFrameStochasticProcesses::Button16Click() {
    const auto in = readEnsemble3D();
    if (!in) return;
    runEnsemble(std::int64_t(in->x) * in->n,
                ensembleJob(*in, walks::ensemble3D, [this](const auto& i, auto e) { show3D(i, std::move(e)); }));
}

void TFrameStochasticProcesses::show3D(const Ensemble3DInput& in, walks::Ensemble3D e) {
    const double N = in.n;
    const walks::Params3D& params = in.params;
    Edit109->setText(num::fixed(e.maxDistance, 5, 2));
    Edit103->setText(num::fixed(e.rms(), 5, 2));
    if (params.law == walks::Law3D::NormalXYZ) {
        const auto& mu = params.muXYZ;
        Edit106->setText(
            num::fixed(std::sqrt(e.meanX() * e.meanX() + e.meanY() * e.meanY() + e.meanZ() * e.meanZ()), 5, 2));
        Edit110->setText(num::general(N * std::sqrt(mu[0] * mu[0] + mu[1] * mu[1] + mu[2] * mu[2]), 5));
    } else {
        Edit106->setText(QStringLiteral("(") + num::fixed(e.meanX(), 5, 2) + QStringLiteral(" , ") +
                         num::fixed(e.meanY(), 5, 2) + QStringLiteral(" , ") + num::fixed(e.meanZ(), 5, 2) +
                         QStringLiteral(")"));
        Edit110->setText(QStringLiteral("(0 , 0, 0)"));
    }
    Edit104->setText(num::fixed(walks::expectedRms3D(params, N), 5, 2));
    Edit108->setText(num::fixed(e.histogram.width, 5, 2));
    if (in.scatter) {
        // The end points replace the walk until the next walk.
        Ellipse3D1->setVisible(true);
        Sphere2->setVisible(false);
        removeWalkObjects();
        // Each end point goes through scatterPoint with the origin at Sphere1, k as half the grid
        // width and SceneScale3D, and is stored as three floats.
        const walks::Projection projection = selectedProjection();
        const scene3d::Vec3 o = Sphere1->position();
        const double k = GridXY->width() / 2;
        std::vector<float> xyz;
        xyz.reserve(3 * e.endX.size());
        for (std::size_t i = 0; i < e.endX.size(); ++i) {
            const scene3d::Vec3 p =
                walks::scatterPoint(o, k, SceneScale3D, e.endX[i], e.endY[i], e.endZ[i], projection);
            for (double c : {p.x, p.y, p.z})
                xyz.push_back(static_cast<float>(c));
        }
        ScatterPoints->setPoints(std::move(xyz));
        // The camera frames every end point.
        m_framed = {o};
        // The points are held in ScatterPoints' own coordinates, so each is taken through its
        // local matrix and then Ellipse3D1's before framing; the origin o heads the list.
        const scene3d::Mat4 toLayout = Ellipse3D1->localMatrix() * ScatterPoints->localMatrix();
        for (int i = 0; i < ScatterPoints->pointCount(); ++i)
            m_framed.push_back(toLayout.apply(ScatterPoints->point(i)));
        // Marks the framed set as an ensemble's rather than a walk's before placeCamera3D uses it.
        m_framedIsWalk = false;
        placeCamera3D();
    }
    LastEnsemble3D = std::move(e);
    PlotHistogram3D();
}

void TFrameStochasticProcesses::PlotHistogram3D() {
    plotHistogram(Chart9, BarSeries4, LastEnsemble3D.histogram, QStringLiteral("Distance at the end of the RW"),
                  QStringLiteral("Frequency"));
}

// Each handler flips the marks of its chart's bars rather than reading its own box's checked
// state.
void TFrameStochasticProcesses::CheckBox6Change() { BarSeries2->setMarksVisible(!BarSeries2->marksVisible()); }
void TFrameStochasticProcesses::CheckBox7Change() { BarSeries1->setMarksVisible(!BarSeries1->marksVisible()); }
void TFrameStochasticProcesses::CheckBox9Change() { BarSeries4->setMarksVisible(!BarSeries4->marksVisible()); }

// Toggling the scatter box reruns at once: checked starts a scatter ensemble, unchecked calls
// Button11Click.
void TFrameStochasticProcesses::CheckBox13Change() {
    if (CheckBox13->isChecked())
        Button10Click();
    else
        Button11Click();
}

// The 3-D counterpart: checked starts a scatter ensemble, unchecked calls Button2Click.
void TFrameStochasticProcesses::CheckBox14Change() {
    if (CheckBox14->isChecked())
        Button16Click();
    else
        Button2Click();
}
