// The single walks of the 1-D and 2-D tabs: the runs, their listings and
// read-outs, the painting of the paths on the plot grids, the rule handlers
// with their theory boxes, and the updates after a new number of steps.
#include "common/CircleShape.h"
#include "common/HourglassCursor.h"
#include "common/Messages.h"
#include "common/Numbers.h"
#include "common/PlotGrid.h"
#include "common/Widgets.h"
#include "statistics/uQMStochasticProcesses.h"
#include "statistics/uQMStochasticProcessesPrivate.h"

#include <QPointF>
#include <QScrollBar>
#include <cmath>
#include <numbers>

using walks_frame::PathPainting2D;
using walks_frame::ScatterX;
using walks_frame::ScatterY;
using walks_frame::wholeNumber;

namespace {

// Working values of the single walks: the number of steps and the plot's
// half range in walk units, the stored path and its screen points, and the
// plot grids' half sizes as last painted.
int WalkSteps1D = 100, WalkSteps2D = 100;
int PlotScale1D = 10, PlotScale2D = 10;
walks::Path Path1D, Path2D;
std::vector<QPointF> PathPoints1D, PathPoints2D;
// The paint methods set these half sizes and the place methods read them. Before the first paint
// they are zero, so the walker sits at the grid's centre whatever the path holds.
double HalfWidth1D = 0, HalfHeight1D = 0, HalfWidth2D = 0, HalfHeight2D = 0;

// The same blue is used for the path polylines and for the fill and outline of the 2-D scatter
// dots.
const QColor kPathColor(0x00, 0x00, 0xFF);

// The number in each name is the count of blanks padded in. These are the 2-D theory labels that
// writeTheory2D uses unless the NormalXY rule replaces them.
const QString kStepDrift29 = QStringLiteral("Step Drift (mean):") + ui::blanks(29) + QStringLiteral("\u03BC = ");
const QString kTotalDrift18 =
    QStringLiteral("Total Expected Drift:") + ui::blanks(18) + QStringLiteral("N * \u03BC = ");
// writeTheory2D writes this text to Label1 every time, whatever the rule.
const QString kTotalRms = QStringLiteral("Total RMS Distance \u221A(Drift\u00B2+ N * \u03C3\u00B2) =");
// The NormalXY rule shows kAverageDistance in place of this. Every other 2-D rule keeps this
// position caption.
const QString kAveragePosition = QStringLiteral("Average position after X experiments :");
const QString kAverageDistance = QStringLiteral("Average distance after X experiments :");

} // namespace

// Empty paths make both place methods fall back to the origin, so the walkers sit at the centre
// until a walk runs.
void walks_frame::startWalkValues() {
    WalkSteps1D = WalkSteps2D = 100;
    PlotScale1D = PlotScale2D = 10;
    Path1D = Path2D = {};
    PathPoints1D.clear();
    PathPoints2D.clear();
    HalfWidth1D = HalfHeight1D = HalfWidth2D = HalfHeight2D = 0;
}

// The cast truncates toward zero, so -3.7 prints as -3. Lattice positions and plot scales are
// whole already, so for them nothing is lost.
QString walks_frame::wholeNumber(double v) { return num::integer(static_cast<long long>(v)); }

// Joins count lines with newlines and no trailing newline, then sets the text once. A count of
// zero leaves the memo empty. The reserve of 24 characters per line only estimates the size.
void walks_frame::fillListing(QPlainTextEdit* memo, int count, const std::function<QString(int)>& line) {
    QString text;
    text.reserve(count * 24);
    for (int i = 0; i < count; ++i) {
        if (i) text += QLatin1Char('\n');
        text += line(i);
    }
    memo->setPlainText(text);
    // Scrolling to the maximum puts the last position, the walk's end, in view.
    memo->verticalScrollBar()->setValue(memo->verticalScrollBar()->maximum());
}

// ---- 1-D ------------------------------------------------------------------

void TFrameStochasticProcesses::Button12Click() {
    // When deferWhileRunning returns true, it is given a lambda that re-enters this handler, and
    // the walk does not run now.
    if (deferWhileRunning([this] { Button12Click(); })) return;
    runWalk1D();
}

// Returns false with nothing changed if N or the checked rule's inputs fail to read. Otherwise it
// picks the plot scale from an expected spread, generates the path, shows the end point, paints,
// and lists N+1 positions.
bool TFrameStochasticProcesses::runWalk1D() {
    // Everything the walk reads is checked before anything changes.
    const auto n = readCheckedInt(Edit37);
    if (!n) return false;
    walks::Params1D params;
    double scaleBase = 0;
    if (RadioButton26->isChecked()) {
        params.law = walks::Law1D::Half;
        params.q = 0.5;
        // For ±1 steps with even odds the RMS distance is √N. With N = 100 the scale base is 2 ×
        // 10 = 20, which NiceScale then rounds.
        scaleBase = 2 * std::sqrt(double(*n));
    } else if (RadioButton27->isChecked()) {
        const auto p = readChecked(Edit51);
        if (!p) return false;
        params.law = walks::Law1D::Custom;
        // q is the chance of a -1 step. With p = 0.7, q = 0.3, and Edit52 shows it below.
        params.q = 1.0 - *p;
        scaleBase = 2 * std::sqrt(walks::expectedSquare1D(*n, *p));
    } else {
        // Each read runs only if the one before it succeeded, so the single check of t covers all
        // three. t is the RMS shown in Edit7, which must be written first (runRule1D and
        // update1DNumberOfSteps do so).
        const auto mu = readChecked(Edit58), sigma = mu ? readChecked(Edit38) : std::nullopt;
        const auto t = sigma ? readShown(Edit7) : std::nullopt;
        if (!t) return false;
        params.law = walks::Law1D::Normal;
        params.mu = *mu;
        params.sigma = *sigma;
        scaleBase = 2 * *t;
    }
    // PrepareWalk1D, then GenerateWalk1D.
    Memo4->clear();
    // The step count is stored only here, after every read has passed.
    WalkSteps1D = *n;
    Edit36->clear();
    if (params.law == walks::Law1D::Custom) Edit52->setText(num::fixed(params.q, 3, 2));
    // Edit39 and the two axis-end labels all carry the same rounded scale. Label46 copies
    // Label45's text with a minus sign.
    PlotScale1D = walks::NiceScale(scaleBase);
    Edit39->setText(wholeNumber(PlotScale1D));
    Label45->setText(wholeNumber(PlotScale1D));
    Label46->setText(QStringLiteral("-") + Label45->text());
    Path1D = walks::walk1D(params, *n);
    // The Half and Custom rules move in whole units, so their positions print without decimals.
    // Normal steps print in fixed format.
    const bool lattice = params.law != walks::Law1D::Normal;
    // The path must hold at least one point, and the listing below reads n+1 of them, so walk1D's
    // path has to be that long.
    const double end = Path1D.x.back();
    Edit36->setText(lattice ? wholeNumber(end) : num::fixed(end, 5, 2));
    // Painting reads Path1D and PlotScale1D, which are both set just above.
    PlotGrid2Paint();
    walks_frame::fillListing(Memo4, *n + 1, [lattice](int i) {
        const double x = Path1D.x[i];
        return QStringLiteral("[") + (lattice ? wholeNumber(x) : num::fixed(x, 5, 2)) + QStringLiteral("]");
    });
    return true;
}

// The centre of the end point is W/2 + HalfWidth1D·end/PlotScale1D, and subtracting d/2 gives the
// top-left corner. With W = 400, scale 10, end 5 and d = 10, the centre is at 300 and the left
// edge at 295.
void TFrameStochasticProcesses::placeWalker1D() {
    const double W = PlotGrid2->width(), H = PlotGrid2->height(), d = Circle2->width();
    const double end = Path1D.x.empty() ? 0.0 : Path1D.x.back();
    Circle2->move(static_cast<int>(std::lround(W / 2 + HalfWidth1D * end / PlotScale1D - d / 2)),
                  static_cast<int>(std::lround(H / 2 - d / 2)));
}

// The half width is the full half grid, so ±PlotScale1D maps exactly to the grid's edges. Labels
// are resized first so that their widths place them flush: +scale at the right end above the axis,
// -scale at the left end, and Label49 at the centre.
void TFrameStochasticProcesses::PlotGrid2Paint() {
    const double W = PlotGrid2->width(), H = PlotGrid2->height();
    HalfWidth1D = W / 2;
    HalfHeight1D = H / 2;
    Label45->adjustSize();
    Label46->adjustSize();
    Label49->adjustSize();
    Label45->move(int(W / 2 + HalfWidth1D - Label45->width()), int(H / 2 - Label45->height()));
    Label46->move(int(W / 2 - HalfWidth1D), int(H / 2 - Label46->height()));
    Label49->move(int(W / 2), int(H / 2));
    PlotGrid2->clear();
    const std::vector<double>& x = Path1D.x;
    // The buffer is kept at file level and resized to the path on each paint. An empty path draws
    // a polyline of zero points.
    PathPoints1D.resize(x.size());
    for (std::size_t i = 0; i < x.size(); ++i)
        PathPoints1D[i] = QPointF(W / 2 + HalfWidth1D * x[i] / PlotScale1D, H / 2);
    PlotGrid2->drawPolyline(PathPoints1D.data(), static_cast<int>(PathPoints1D.size()), kPathColor);
    // Placed after the half sizes are updated, so the walker follows a resized grid.
    placeWalker1D();
}

// Fills the 1-D theory box for the checked rule from WalkSteps1D. Returns false, with nothing
// written, when a Custom or Normal input fails to read.
bool TFrameStochasticProcesses::writeTheory1D() {
    const double n = WalkSteps1D;
    QString caption, driftLabel, sigmaLabel, drift, total, sigmaText, rms;
    const QString driftLabel28 = QStringLiteral("Step Drift (mean):") + ui::blanks(28) + QStringLiteral("\u03BC = ");
    const QString sigmaLabel16 =
        QStringLiteral("Step Standard Deviation:") + ui::blanks(16) + QStringLiteral("\u03C3 =   ");
    if (RadioButton26->isChecked()) {
        caption = QStringLiteral("Ensemble Analysis - Fixed Step Size (+1 or -1) - P(X=1) = 0.5");
        driftLabel = driftLabel28;
        sigmaLabel = sigmaLabel16;
        drift = total = QStringLiteral("0");
        sigmaText = QStringLiteral("1");
        // With mean 0 and σ 1, the RMS distance is √N, so N = 100 shows 10.
        rms = num::fixed(std::sqrt(n), 5, 2);
    } else if (RadioButton27->isChecked()) {
        const auto p = readChecked(Edit51);
        if (!p) return false;
        // A +1 step has chance p and a -1 step has chance 1-p, so the mean is 2p-1 and the
        // variance is 4p(1-p). For example, p = 0.75 gives μ = 0.5 and σ ≈ 0.866, and N = 100
        // gives a total drift of 50.
        const double mu = 2 * *p - 1, sigma = std::sqrt(4 * *p * (1 - *p));
        caption = QStringLiteral("Ensemble Analysis - Fixed Step Size (+1 or -1) - P(X=1) = ") + Edit51->text();
        driftLabel = QStringLiteral("Step Drift (mean):") + ui::blanks(16) + QStringLiteral("\u03BC = 2P-1 = ");
        sigmaLabel = QStringLiteral("Step Standaard Dev.: \u03C3 = \u221A(4P(1-P)) =");
        drift = num::fixed(mu, 3, 2);
        // The Custom total uses the shortest format, while Normal uses fixed.
        // update1DNumberOfSteps keeps the same split.
        total = num::shortest(n * mu);
        sigmaText = num::fixed(sigma, 3, 2);
        rms = num::fixed(walks::rmsDistance(n, mu, sigma), 7, 2);
    } else {
        // Sigma is read only when mu was read. Below, the drift and σ show the edits' text as
        // typed, not a re-formatted number.
        const auto mu = readChecked(Edit58), sigma = mu ? readChecked(Edit38) : std::nullopt;
        if (!sigma) return false;
        caption =
            QStringLiteral("Ensemble Analysis- Normal Distributed Step Size - \u03BC = 0 , \u03C3 = ") + Edit38->text();
        driftLabel = driftLabel28;
        sigmaLabel = sigmaLabel16;
        drift = Edit58->text();
        total = num::fixed(n * *mu, 7, 2);
        sigmaText = Edit38->text();
        rms = num::fixed(walks::rmsDistance(n, *mu, *sigma), 7, 2);
    }
    GroupBox21->setTitle(caption);
    Label101->setText(driftLabel);
    Edit84->setText(drift);
    Edit6->setText(total);
    Label11->setText(sigmaLabel);
    Edit8->setText(sigmaText);
    Edit7->setText(rms);
    return true;
}

// The theory runs first so that Edit7 holds the RMS that a Normal walk reads for its scale.
// Button14Click follows only a walk that succeeded.
void TFrameStochasticProcesses::runRule1D() {
    if (!writeTheory1D()) return;
    if (runWalk1D()) Button14Click();
}

// The platform fires the change of the button that loses the check first;
// the walks always run the checked rule, so only the newly checked button's
// handler needs to run them.
void TFrameStochasticProcesses::RadioButton26Change() {
    if (RadioButton26->isChecked()) runRule1D();
}
void TFrameStochasticProcesses::RadioButton27Change() {
    if (RadioButton27->isChecked()) runRule1D();
}
void TFrameStochasticProcesses::RadioButton28Change() {
    if (RadioButton28->isChecked()) runRule1D();
}

// Parses Edit37 directly and returns silently on bad text. For Custom it reads μ and σ back from
// the theory box (Edit84, Edit8); for Normal it reads them from the input edits. The Half rule
// needs neither.
void TFrameStochasticProcesses::update1DNumberOfSteps() {
    const auto n = num::toInt(Edit37->text());
    if (!n) return;
    double mu = 0, sigma = 0;
    if (RadioButton27->isChecked() || RadioButton28->isChecked()) {
        const QLineEdit* muEdit = RadioButton27->isChecked() ? Edit84 : Edit58;
        const QLineEdit* sigmaEdit = RadioButton27->isChecked() ? Edit8 : Edit38;
        const auto m = readShown(muEdit), s = m ? readShown(sigmaEdit) : std::nullopt;
        if (!s) return;
        mu = *m;
        sigma = *s;
    }
    // Stored before the theory texts below are recomputed for the new N.
    WalkSteps1D = *n;
    if (RadioButton26->isChecked()) {
        // For the Half rule only the RMS changes, √N. The drift texts stay at 0.
        Edit7->setText(num::fixed(std::sqrt(double(*n)), 5, 2));
    } else {
        Edit6->setText(RadioButton27->isChecked() ? num::shortest(*n * mu) : num::fixed(*n * mu, 7, 2));
        Edit7->setText(num::fixed(walks::rmsDistance(*n, mu, sigma), 7, 2));
    }
    // The walk runs after Edit7 is updated, so a Normal walk's scale uses the new RMS.
    if (runWalk1D()) Button14Click();
}

// ---- 2-D ------------------------------------------------------------------

void TFrameStochasticProcesses::Button11Click() {
    // As in Button12Click, a deferred click re-enters this handler later.
    if (deferWhileRunning([this] { Button11Click(); })) return;
    runWalk2D();
}

// Reads only the checked rule's edits, in order, into v. Lattice needs none. NormalXY takes
// Edit71, Edit2, Edit72, Edit181 as μX, μY, σX, σY, which is the same mapping writeTheory2D uses,
// although its read order differs.
std::optional<walks::Params2D> TFrameStochasticProcesses::readParams2D() {
    walks::Params2D params;
    double v[4];
    if (RadioButton19->isChecked()) {
        params.law = walks::Law2D::Lattice;
    } else if (RadioButton20->isChecked()) {
        if (!readAll({Edit85}, v)) return std::nullopt;
        params.law = walks::Law2D::FixedRadius;
        params.radius = v[0];
    } else if (RadioButton25->isChecked()) {
        if (!readAll({Edit57, Edit28}, v)) return std::nullopt;
        params.law = walks::Law2D::NormalRadius;
        params.mu = v[0];
        params.sigma = v[1];
    } else {
        if (!readAll({Edit71, Edit2, Edit72, Edit181}, v)) return std::nullopt;
        params.law = walks::Law2D::NormalXY;
        params.muX = v[0];
        params.muY = v[1];
        params.sigmaX = v[2];
        params.sigmaY = v[3];
    }
    return params;
}

bool TFrameStochasticProcesses::runWalk2D() {
    // Params are read only when N is valid, and nothing changes unless both reads succeed.
    const auto n = readCheckedInt(Edit19);
    const auto read = n ? readParams2D() : std::nullopt;
    if (!read) return false;
    const walks::Params2D& params = *read;
    // The hourglass lasts until this method returns, covering the walk, the paint and the listing.
    HourglassCursor hourglass;
    // Button11Click's own part: the scatter goes, the walker and the path
    // come back.
    ScatterX.clear();
    ScatterY.clear();
    Circle1->show();
    PathPainting2D = true;
    // PrepareWalk2D, then GenerateWalk2D.
    Memo2->clear();
    WalkSteps2D = *n;
    Edit29->clear();
    // The same scale goes to Edit31 and to the four axis ends: right and left (Labels 31 and 32),
    // top and bottom (Labels 33 and 34). Label35 marks the origin.
    PlotScale2D = walks::plotScale2D(params, *n);
    const QString s = wholeNumber(PlotScale2D);
    Edit31->setText(s);
    Label31->setText(s);
    Label32->setText(QStringLiteral("-") + s);
    Label33->setText(s);
    Label34->setText(QStringLiteral("-") + s);
    Label35->setText(QStringLiteral(" O"));
    Path2D = walks::walk2D(params, *n);
    // R is the end point's distance from the origin. An end at (3, -4) gives R = 5.
    const double x = Path2D.x.back(), y = Path2D.y.back(), R = std::sqrt(x * x + y * y);
    if (params.law == walks::Law2D::Lattice) {
        Edit29->setText(QStringLiteral("[") + wholeNumber(x) + QStringLiteral(",") + wholeNumber(y) +
                        QStringLiteral("]") + QStringLiteral(" - R = ") + num::fixed(R, 5, 2));
    } else {
        // atan2 gives the angle in degrees from -180 to 180, so an end at (0, -2) shows -90. The
        // degree sign is added only for FixedRadius.
        const double angle = std::atan2(y, x) * 180 / std::numbers::pi;
        Edit29->setText(QStringLiteral("R = ") + num::fixed(R, 5, 2) + QStringLiteral(" , Angle = ") +
                        num::fixed(angle, 5, 2) +
                        (params.law == walks::Law2D::FixedRadius ? QStringLiteral("\u00B0") : QString()));
    }
    PlotGrid1Paint();
    // The law is captured by value for the listing lambda, which runs inside fillListing.
    const walks::Law2D law = params.law;
    walks_frame::fillListing(Memo2, *n + 1, [law](int i) {
        const double xi = Path2D.x[i], yi = Path2D.y[i];
        if (law == walks::Law2D::Lattice)
            return QStringLiteral("[") + wholeNumber(xi) + QStringLiteral(",") + wholeNumber(yi) + "]";
        // FixedRadius separates the coordinates with " , " and the other non-lattice rules with
        // ",".
        const QString sep = law == walks::Law2D::FixedRadius ? QStringLiteral(" , ") : QStringLiteral(",");
        return QStringLiteral("[") + num::fixed(xi, 5, 2) + sep + num::fixed(yi, 5, 2) + QStringLiteral("]");
    });
    return true;
}

// Screen y is flipped so that positive y points up. With W = H = 400 and scale 10, an end at (5,
// 5) is centred at (300, 100).
void TFrameStochasticProcesses::placeWalker2D() {
    const double W = PlotGrid1->width(), H = PlotGrid1->height(), d = Circle1->width();
    const double x = Path2D.x.empty() ? 0.0 : Path2D.x.back(), y = Path2D.y.empty() ? 0.0 : Path2D.y.back();
    Circle1->move(static_cast<int>(std::lround(W / 2 + HalfWidth2D * x / PlotScale2D - d / 2)),
                  static_cast<int>(std::lround(H / 2 - HalfHeight2D * y / PlotScale2D - d / 2)));
}

// PathPainting2D chooses the mode. Path mode draws the polyline and moves the walker. Otherwise
// the ScatterX/ScatterY pairs are drawn and Circle1 is left where it is.
void TFrameStochasticProcesses::PlotGrid1Paint() {
    const double W = PlotGrid1->width(), H = PlotGrid1->height();
    HalfWidth2D = W / 2;
    HalfHeight2D = H / 2;
    for (QLabel* l : {Label31, Label32, Label33, Label34, Label35})
        l->adjustSize();
    // The axis ends go at the right, left, top and bottom edges, each label pulled inside by its
    // own size. Label35 sits at the centre.
    Label31->move(int(W / 2 + HalfWidth2D - Label31->width()), int(H / 2 - Label31->height()));
    Label32->move(int(W / 2 - HalfWidth2D), int(H / 2 - Label32->height()));
    Label33->move(int(W / 2), int(H / 2 - HalfHeight2D));
    Label34->move(int(W / 2), int(H / 2 + HalfHeight2D - Label34->height()));
    Label35->move(int(W / 2), int(H / 2));
    PlotGrid1->clear();
    // This shared mapping sends ±PlotScale2D to the grid edges, with y inverted.
    auto toScreen = [&](double x, double y) {
        return QPointF(W / 2 + HalfWidth2D * x / PlotScale2D, H / 2 - HalfHeight2D * y / PlotScale2D);
    };
    if (PathPainting2D) {
        const std::size_t count = Path2D.x.size();
        PathPoints2D.resize(count);
        for (std::size_t i = 0; i < count; ++i)
            PathPoints2D[i] = toScreen(Path2D.x[i], Path2D.y[i]);
        PlotGrid1->drawPolyline(PathPoints2D.data(), static_cast<int>(count), kPathColor);
        placeWalker2D();
    } else {
        // The ensemble's end points, 3 × 3 dots.
        std::vector<QPointF> dots(ScatterX.size());
        for (std::size_t i = 0; i < dots.size(); ++i)
            dots[i] = toScreen(ScatterX[i], ScatterY[i]);
        PlotGrid1->drawCircles(dots.data(), static_cast<int>(dots.size()), 1.5, kPathColor, kPathColor);
    }
}

// By default the drift and total are both "0 - [0,0]" with the position caption. Only the NormalXY
// rule replaces these, and all four walk values share the σ and RMS rows.
bool TFrameStochasticProcesses::writeTheory2D() {
    const double n = WalkSteps2D;
    QString caption, label55 = kAveragePosition, label12 = kStepDrift29, drift = QStringLiteral("0 - [0,0]"),
                     label5 = kTotalDrift18, total = drift, label13, sigmaText, rms;
    if (RadioButton19->isChecked()) {
        caption = RadioButton19->text();
        label13 = QStringLiteral("Step Standard Deviation:") + ui::blanks(17) + QStringLiteral("\u03C3 = ");
        sigmaText = QStringLiteral("\u221A2");
        // Each lattice step has squared length 1 in one axis, giving σ = √2 and RMS √(2N). N = 100
        // shows 14.14.
        rms = num::fixed(std::sqrt(2 * n), 5, 2);
    } else if (RadioButton20->isChecked()) {
        const auto r = readChecked(Edit85);
        if (!r) return false;
        caption = QStringLiteral("Radius Fixed Step R = ") + Edit85->text() +
                  QStringLiteral(" - Angle Uniformly Distributed");
        label13 = QStringLiteral("Step Standard Deviation:") + ui::blanks(10) + QStringLiteral("\u03C3 = R = ");
        sigmaText = Edit85->text();
        // A fixed step of length R gives RMS R√N, so R = 2 with N = 100 shows 20.
        rms = num::fixed(*r * std::sqrt(n), 5, 2);
    } else if (RadioButton25->isChecked()) {
        const auto mu = readChecked(Edit57), sigma = mu ? readChecked(Edit28) : std::nullopt;
        if (!sigma) return false;
        caption = QStringLiteral("Radius Normally - \u03BC\u2081 = ") + Edit57->text() +
                  QStringLiteral(" , \u03C3\u2081 = ") + Edit28->text() +
                  QStringLiteral(" , Angle Uniformly Disitributed");
        label13 = QStringLiteral("Step Standard Dev.:  \u03C3 = \u221A(\u03BC\u2081\u00B2 + \u03C3\u2081\u00B2) =");
        // The mean square step is μ₁²+σ₁². With μ₁ = 3 and σ₁ = 4, σ shows 5, and N = 100 gives an
        // RMS of 50.
        const double s2 = *mu * *mu + *sigma * *sigma;
        sigmaText = num::fixed(std::sqrt(s2), 5, 2);
        rms = num::fixed(std::sqrt(n * s2), 5, 2);
    } else {
        double v[4];
        if (!readAll({Edit71, Edit72, Edit2, Edit181}, v)) return false;
        const double mx = v[0], sx = v[1], my = v[2], sy = v[3];
        caption = QStringLiteral("Both X and Y Normally Distributed:  X(\u03BC\u2081=") + Edit71->text() +
                  QStringLiteral(" , \u03C3\u2081=") + Edit72->text() + QStringLiteral(") and Y(\u03BC\u2082=") +
                  Edit2->text() + QStringLiteral(" , \u03C3\u2082=") + Edit181->text() + QStringLiteral(")");
        label55 = kAverageDistance;
        label12 = QStringLiteral("Step Drift (mean):    \u03BC = \u221A(\u03BC\u2081\u00B2 + \u03BC\u2082\u00B2) =");
        // The drift is the length of the mean step. The RMS combines the squared total drift with
        // N(σX²+σY²). For example, μX = 1, μY = 0, σX = σY = 1 and N = 100 give √10200 ≈ 101.
        const double mu = std::sqrt(mx * mx + my * my);
        drift = num::general(mu, 5);
        label5 = QStringLiteral("Total Expected Drift:") + ui::blanks(17) + QStringLiteral("N * \u03BC = ");
        total = num::general(n * mu, 5);
        label13 = QStringLiteral("Step Standard Dev.:  \u03C3 = \u221A(\u03C3\u2081\u00B2 + \u03C3\u2082\u00B2) =");
        sigmaText = num::fixed(std::sqrt(sx * sx + sy * sy), 5, 2);
        rms = num::fixed(std::sqrt(std::pow(n * mx, 2) + std::pow(n * my, 2) + n * (sx * sx + sy * sy)), 5, 2);
    }
    GroupBox18->setTitle(caption);
    Label55->setText(label55);
    Label12->setText(label12);
    Edit9->setText(drift);
    Label5->setText(label5);
    Edit4->setText(total);
    Label13->setText(label13);
    Edit10->setText(sigmaText);
    Label1->setText(kTotalRms);
    Edit1->setText(rms);
    return true;
}

// Stops before the walk when any theory input fails to read. Button10Click follows only a
// successful walk.
void TFrameStochasticProcesses::runRule2D() {
    if (!writeTheory2D()) return;
    // Clearing the scatter check runs the walk from its own handler when
    // the check was set.
    CheckBox13->setChecked(false);
    if (runWalk2D()) Button10Click();
}

void TFrameStochasticProcesses::RadioButton19Change() {
    if (RadioButton19->isChecked()) runRule2D();
}
void TFrameStochasticProcesses::RadioButton20Change() {
    if (RadioButton20->isChecked()) runRule2D();
}
void TFrameStochasticProcesses::RadioButton25Change() {
    if (RadioButton25->isChecked()) runRule2D();
}
void TFrameStochasticProcesses::RadioButton33Change() {
    if (RadioButton33->isChecked()) runRule2D();
}

// Parses Edit19 directly and ignores bad text. WalkSteps2D is set before writeTheory2D because the
// theory reads N from it. Here the scatter check is cleared after the walk, not before it as in
// runRule2D.
void TFrameStochasticProcesses::update2DNumberOfSteps() {
    const auto n = num::toInt(Edit19->text());
    if (!n) return;
    WalkSteps2D = *n;
    // The theory texts of the selected rule for the new N.
    if (!writeTheory2D()) return;
    if (!runWalk2D()) return;
    CheckBox13->setChecked(false);
    Button10Click();
}
