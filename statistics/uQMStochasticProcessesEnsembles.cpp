// The ensembles of the three tabs: many walks of the selected rule, their
// statistics against theory, the histograms of the end values and the
// scatters of all end points.
#include "common/Chart.h"
#include "common/CircleShape.h"
#include "common/HourglassCursor.h"
#include "common/Messages.h"
#include "common/Numbers.h"
#include "common/PlotGrid.h"
#include "statistics/uQMStochasticProcesses.h"
#include "statistics/uQMStochasticProcessesPrivate.h"

#include <QElapsedTimer>
#include <cmath>
#include <memory>

using walks_frame::g;

namespace {

const QString kTooManyPointsMessage =
    QStringLiteral("For plotting the experiments, the number of points to be plotted may not exceed 10,000 for "
                   "performance reasons.The value is now automatically set to 10,000.");
constexpr int kMaxScatterPoints = 10000;
// A long ensemble lets pending events run this often.
constexpr qint64 kResponsiveMs = 50;

QString F(double v, int p, int d) { return num::fixed(v, p, d); }

/// Sets the running flag for the scope of a run.
class RunningScope {
public:
    explicit RunningScope(bool& flag) : m_flag(flag) { m_flag = true; }
    ~RunningScope() { m_flag = false; }
    RunningScope(const RunningScope&) = delete;
    RunningScope& operator=(const RunningScope&) = delete;

private:
    bool& m_flag;
};

void plotHistogram(Chart* chart, ChartSeries* bars, const walks::Histogram& h, const QString& bottomTitle,
                   const QString& leftTitle) {
    chart->bottomAxis().setTitle(bottomTitle);
    chart->leftAxis().setIncrement(0);
    bars->clear();
    // Bars a little narrower than a bin; all bars stand at one x when every
    // value was the same (w = 0), and keep a visible width then.
    bars->setBarWidth(h.width > 0 && std::isfinite(h.width) ? 0.8 * h.width : 1.0);
    for (std::size_t i = 0; i < h.counts.size(); ++i)
        bars->addXY(h.start + h.width / 2 + static_cast<double>(i) * h.width, h.counts[i]);
    chart->leftAxis().setTitle(leftTitle);
    chart->setTitleLine(0, QStringLiteral("Ensemble Distribution (X Runs, N Samples)"));
}

/// Reads the experiments edit of a scatter run: above 10000 the message, and
/// the edit and the run take 10000.
std::optional<int> scatterExperiments(QLineEdit* edit) {
    const auto x = num::readInt(edit);
    if (!x) return std::nullopt;
    if (*x > kMaxScatterPoints) {
        Messages::showMessage(kTooManyPointsMessage);
        edit->setText(QStringLiteral("10000"));
        return kMaxScatterPoints;
    }
    return x;
}

} // namespace

walks::KeepGoing TFrameStochasticProcesses::responsiveCheck() {
    auto clock = std::make_shared<QElapsedTimer>();
    clock->start();
    return [this, clock] {
        if (clock->elapsed() < kResponsiveMs) return true;
        clock->restart();
        return keepResponsive();
    };
}

bool TFrameStochasticProcesses::keepResponsive() {
    // The opening runs happen inside the constructor: no events then.
    if (m_building) return true;
    return processPendingMessages();
}

void TFrameStochasticProcesses::Button14Click() {
    if (m_running) return;
    const auto x = readCheckedInt(Edit40), n = x ? readCheckedInt(Edit43) : std::nullopt,
               b = n ? readCheckedInt(Edit48) : std::nullopt;
    if (!b) return;
    walks::Params1D params;
    double mu = 0, sigma = 0, p = 0.5;
    if (RadioButton26->isChecked()) {
        params.law = walks::Law1D::Half;
    } else if (RadioButton27->isChecked()) {
        const auto pr = readChecked(Edit51);
        // The theory box's values as displayed (two decimals) serve the
        // predicted RMS.
        const auto m = pr ? readShown(Edit84) : std::nullopt, s = m ? readShown(Edit8) : std::nullopt;
        if (!s) return;
        p = *pr;
        mu = *m;
        sigma = *s;
        params.law = walks::Law1D::Custom;
        params.q = 1.0 - p;
    } else {
        const auto m = readShown(Edit84), s = m ? readShown(Edit8) : std::nullopt;
        if (!s) return;
        mu = *m;
        sigma = *s;
        params.law = walks::Law1D::Normal;
        params.mu = mu;
        params.sigma = sigma;
    }
    BusyScope busy(this);
    HourglassCursor hourglass;
    walks::Ensemble1D e;
    {
        RunningScope running(m_running);
        if (params.law == walks::Law1D::Custom) Edit52->setText(F(params.q, 3, 2));
        e = walks::ensemble1D(params, *x, *n, *b, responsiveCheck());
    }
    if (!e.complete) return; // the frame is closing
    g.experiments1D = *x;
    g.ensembleSteps1D = *n;
    const double N = *n;
    const int extremesPrecision = params.law == walks::Law1D::Half ? 3 : 5;
    Edit54->setText(F(e.maximum, extremesPrecision, 2));
    Edit82->setText(F(e.minimum, extremesPrecision, 2));
    Edit45->setText(F(e.mean(), 5, 2));
    Edit41->setText(F(e.rms(), 5, 2));
    switch (params.law) {
    case walks::Law1D::Half:
        Edit53->setText(QStringLiteral(" 0 "));
        Edit42->setText(F(std::sqrt(N), 5, 2));
        break;
    case walks::Law1D::Custom:
        Edit53->setText(F(N * (p - (1 - p)), 5, 2));
        Edit42->setText(F(walks::rmsDistance(N, mu, sigma), 7, 2));
        break;
    case walks::Law1D::Normal:
        Edit53->setText(F(N * mu, 5, 2));
        Edit42->setText(F(walks::rmsDistance(N, mu, sigma), 7, 2));
        break;
    }
    Edit46->setText(F(e.histogram.width, 5, 2));
    g.ensemble1D = std::move(e);
    PlotHistogram1D();
}

void TFrameStochasticProcesses::PlotHistogram1D() {
    plotHistogram(Chart7, BarSeries2, g.ensemble1D.histogram, QStringLiteral("End Position"),
                  QStringLiteral("Frequency"));
}

void TFrameStochasticProcesses::Button10Click() {
    if (m_running) return;
    const bool scatter = CheckBox13->isChecked();
    const auto x = scatter ? scatterExperiments(Edit32) : readCheckedInt(Edit32);
    const auto n = x ? readCheckedInt(Edit44) : std::nullopt, b = n ? readCheckedInt(Edit49) : std::nullopt;
    if (!b) return;
    walks::Params2D params;
    double v[4] = {};
    if (RadioButton19->isChecked()) {
        params.law = walks::Law2D::Lattice;
    } else if (RadioButton20->isChecked()) {
        if (!readAll({Edit85}, v)) return;
        params.law = walks::Law2D::FixedRadius;
        params.radius = v[0];
    } else if (RadioButton25->isChecked()) {
        if (!readAll({Edit57, Edit28}, v)) return;
        params.law = walks::Law2D::NormalRadius;
        params.mu = v[0];
        params.sigma = v[1];
    } else {
        if (!readAll({Edit71, Edit2, Edit72, Edit181}, v)) return;
        params.law = walks::Law2D::NormalXY;
        params.muX = v[0];
        params.muY = v[1];
        params.sigmaX = v[2];
        params.sigmaY = v[3];
    }
    BusyScope busy(this);
    HourglassCursor hourglass;
    if (scatter) {
        g.pathPainting2D = false;
        g.scatterX.clear();
        g.scatterY.clear();
        Circle1->hide();
    }
    walks::Ensemble2D e;
    {
        RunningScope running(m_running);
        e = walks::ensemble2D(params, *x, *n, *b, responsiveCheck());
    }
    if (!e.complete) return;
    g.experiments2D = *x;
    g.ensembleSteps2D = *n;
    const double N = *n;
    Edit55->setText(F(e.maxDistance, 5, 2));
    Edit34->setText(F(e.rms(), 5, 2));
    if (params.law == walks::Law2D::NormalXY) {
        Edit47->setText(F(std::hypot(e.meanX(), e.meanY()), 5, 2));
        Edit56->setText(num::general(N * std::hypot(params.muX, params.muY), 5));
    } else {
        Edit47->setText(QStringLiteral("(") + F(e.meanX(), 5, 2) + QStringLiteral(" , ") + F(e.meanY(), 5, 2) +
                        QStringLiteral(")"));
        Edit56->setText(QStringLiteral("(0 , 0)"));
    }
    double rms = 0;
    switch (params.law) {
    case walks::Law2D::Lattice:
        rms = std::sqrt(2 * N);
        break;
    case walks::Law2D::FixedRadius:
        rms = params.radius * std::sqrt(N);
        break;
    case walks::Law2D::NormalRadius:
        rms = std::sqrt(N * (params.mu * params.mu + params.sigma * params.sigma));
        break;
    case walks::Law2D::NormalXY:
        rms = std::sqrt(std::pow(N * params.muX, 2) + std::pow(N * params.muY, 2) +
                        N * (params.sigmaX * params.sigmaX + params.sigmaY * params.sigmaY));
        break;
    }
    Edit30->setText(F(rms, 5, 2));
    Edit50->setText(F(e.histogram.width, 5, 2));
    if (scatter) {
        g.scatterX = e.endX;
        g.scatterY = e.endY;
    }
    g.ensemble2D = std::move(e);
    PlotHistogram2D();
    PlotGrid1Paint();
}

void TFrameStochasticProcesses::PlotHistogram2D() {
    plotHistogram(Chart6, BarSeries1, g.ensemble2D.histogram, QStringLiteral("Distance at the end of the RW"),
                  QStringLiteral("Frequency "));
}

void TFrameStochasticProcesses::Button16Click() {
    if (m_running) return;
    const bool scatter = CheckBox14->isChecked();
    const auto x = scatter ? scatterExperiments(Edit102) : readCheckedInt(Edit102);
    const auto n = x ? readCheckedInt(Edit105) : std::nullopt, b = n ? readCheckedInt(Edit107) : std::nullopt;
    if (!b) return;
    walks::Params3D params;
    double v[6] = {};
    auto read = [&](std::initializer_list<const QLineEdit*> edits) { return readAll(edits, v); };
    if (RadioButton21->isChecked()) {
        params.law = walks::Law3D::Lattice;
    } else if (RadioButton29->isChecked()) {
        if (!read({Edit100})) return;
        params.law = walks::Law3D::FixedRadius;
        params.radius = v[0];
    } else if (RadioButton30->isChecked()) {
        if (!read({Edit97, Edit96})) return;
        params.law = walks::Law3D::NormalRadius;
        params.mu = v[0];
        params.sigma = v[1];
    } else {
        if (!read({Edit98, Edit3, Edit5, Edit99, Edit182, Edit183})) return;
        params.law = walks::Law3D::NormalXYZ;
        params.muXYZ = {v[0], v[1], v[2]};
        params.sigmaXYZ = {v[3], v[4], v[5]};
    }
    BusyScope busy(this);
    HourglassCursor hourglass;
    if (scatter) {
        ScatterPoints->clearPoints();
        Ellipse3D1->setVisible(true);
        Sphere2->setVisible(false);
        removeWalkObjects();
    }
    walks::Ensemble3D e;
    {
        RunningScope running(m_running);
        e = walks::ensemble3D(params, *x, *n, *b, responsiveCheck());
    }
    if (!e.complete) return;
    g.experiments3D = *x;
    g.ensembleSteps3D = *n;
    const double N = *n;
    Edit109->setText(F(e.maxDistance, 5, 2));
    Edit103->setText(F(e.rms(), 5, 2));
    const auto& mu = params.muXYZ;
    const auto& sd = params.sigmaXYZ;
    if (params.law == walks::Law3D::NormalXYZ) {
        Edit106->setText(F(std::sqrt(e.meanX() * e.meanX() + e.meanY() * e.meanY() + e.meanZ() * e.meanZ()), 5, 2));
        Edit110->setText(num::general(N * std::sqrt(mu[0] * mu[0] + mu[1] * mu[1] + mu[2] * mu[2]), 5));
    } else {
        Edit106->setText(QStringLiteral("(") + F(e.meanX(), 5, 2) + QStringLiteral(" , ") + F(e.meanY(), 5, 2) +
                         QStringLiteral(" , ") + F(e.meanZ(), 5, 2) + QStringLiteral(")"));
        Edit110->setText(QStringLiteral("(0 , 0, 0)"));
    }
    double rms = 0;
    switch (params.law) {
    case walks::Law3D::Lattice:
        rms = std::sqrt(3 * N);
        break;
    case walks::Law3D::FixedRadius:
        rms = params.radius * std::sqrt(N);
        break;
    case walks::Law3D::NormalRadius:
        rms = std::sqrt(N * (params.mu * params.mu + params.sigma * params.sigma));
        break;
    case walks::Law3D::NormalXYZ: {
        double sum = 0;
        for (int i = 0; i < 3; ++i)
            sum += std::pow(N * mu[i], 2) + N * sd[i] * sd[i];
        rms = std::sqrt(sum);
        break;
    }
    }
    Edit104->setText(F(rms, 5, 2));
    Edit108->setText(F(e.histogram.width, 5, 2));
    if (scatter) {
        const walks::Projection projection = selectedProjection();
        const scene3d::Vec3 o = Sphere1->position();
        const double k = GridXY->width() / 2;
        std::vector<float> xyz;
        xyz.reserve(3 * e.endX.size());
        for (std::size_t i = 0; i < e.endX.size(); ++i) {
            const scene3d::Vec3 p =
                walks::scatterPoint(o, k, g.sceneScale3D, e.endX[i], e.endY[i], e.endZ[i], projection);
            for (double c : {p.x, p.y, p.z})
                xyz.push_back(static_cast<float>(c));
        }
        ScatterPoints->setPoints(std::move(xyz));
    }
    g.ensemble3D = std::move(e);
    PlotHistogram3D();
}

void TFrameStochasticProcesses::PlotHistogram3D() {
    plotHistogram(Chart9, BarSeries4, g.ensemble3D.histogram, QStringLiteral("Distance at the end of the RW"),
                  QStringLiteral("Frequency"));
}

void TFrameStochasticProcesses::CheckBox6Change() { BarSeries2->setMarksVisible(!BarSeries2->marksVisible()); }
void TFrameStochasticProcesses::CheckBox7Change() { BarSeries1->setMarksVisible(!BarSeries1->marksVisible()); }
void TFrameStochasticProcesses::CheckBox9Change() { BarSeries4->setMarksVisible(!BarSeries4->marksVisible()); }

void TFrameStochasticProcesses::CheckBox13Change() {
    if (CheckBox13->isChecked())
        Button10Click();
    else
        Button11Click();
}

void TFrameStochasticProcesses::CheckBox14Change() {
    if (CheckBox14->isChecked())
        Button16Click();
    else
        Button2Click();
}
