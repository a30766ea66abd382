/*
 * Samples uniform, Poisson, exponential and normal values and central-limit sums, each on its own
 * tab. A sampler reads its edits, stops on any unreadable field, shows the check function's
 * message if there is one, and otherwise stores a run in a file-scope record, writes summary
 * numbers back and redraws. The Plot methods only redraw from those stored runs, so changing the
 * histogram form never resamples. Central-limit runs go through m_centralLimitRun, and their
 * result reaches CentralLimitData only through the show callback. Tab captions are recoloured by a
 * per-page Click slot that is found from the page's object name.
 */
#include "statistics/uQMBasicDistributions.h"

#include "common/BackgroundRun.h"
#include "common/Chart.h"
#include "common/HourglassCursor.h"
#include "common/Messages.h"
#include "common/Numbers.h"
#include "common/Random.h"
#include "common/Widgets.h"
#include "statistics/uQMBasicDistributionsModel.h"

#include <QProgressBar>
#include <QTabBar>
#include <algorithm>
#include <cmath>
#include <memory>

using namespace distributions;
using binning::HistogramForm;
using ui::colors::crimson;
using ui::colors::darkOliveGreen;

namespace {

// Working values of the simulation: the last run of every tab. They outlive
// a frame and are set again by InitializeFrame.
UniformRun UniformData;
PoissonRun PoissonData;
ExponentialRun ExponentialData;
NormalRun NormalData;
CentralLimitRun CentralLimitData;

const QString kExplanation = QStringLiteral("/wp-content/uploads/2026/06/QMBasicDistributions.pdf");
// Caption colour of every tab except the clicked one, which colourTabs paints crimson.
const QColor kBlack(0x00, 0x00, 0x00);

const QString kLambda = QStringLiteral("\u03BB");
const QString kMu = QStringLiteral("\u03BC");
const QString kSigma = QStringLiteral("\u03C3");

/// Central-limit runs of up to this many draws (ten times the defaults'
/// largest, the Poisson sums) run at once: a few milliseconds. Longer ones
/// run behind the screen.
constexpr std::int64_t kForegroundDraws = 4000000;

/// The drawing common to the four distribution charts.
void drawHistogram(Chart* chart, ChartSeries* bars, ChartSeries* theory, const PlotPoints& points, HistogramForm type,
                   const QString& bottomTitle, const QString& firstTitleLine) {
    // Clearing first makes a redraw replace the old points rather than add to them.
    bars->clear();
    theory->clear();
    chart->bottomAxis().setTitle(bottomTitle);
    ChartAxis& left = chart->leftAxis();
    // Only cumulative probability sets a step of 0.1, so the step is reset on every draw to keep
    // it from carrying over when the form changes.
    left.setIncrement(0);
    // Frequency forms plot counts, shown as whole numbers with thousands separators; probability
    // forms are shown with two decimals.
    const bool counts = type == HistogramForm::Frequency || type == HistogramForm::CumulativeFrequency;
    left.setValueFormat(counts ? QStringLiteral("#,##0") : QStringLiteral("0.00"));
    bars->addPoints(points.barX, points.barY);
    theory->addPoints(points.theoryX, points.theoryY);
    switch (type) {
    case HistogramForm::Frequency:
        left.setTitle(QStringLiteral("Value frequency per bin"));
        break;
    case HistogramForm::CumulativeFrequency:
        left.setTitle(QStringLiteral("Cumulative frequency"));
        break;
    case HistogramForm::Probability:
        left.setTitle(QStringLiteral("Probability of values per bin"));
        break;
    case HistogramForm::CumulativeProbability:
        left.setIncrement(0.1);
        left.setTitle(QStringLiteral("Cumulative probability density "));
        break;
    }
    chart->setTitleLine(0, firstTitleLine);
}

QString text(const std::string& s) { return QString::fromStdString(s); }

/// Shows the check's message, if any; true when the inputs passed.
bool accepted(const std::string& message) {
    // The check functions return an empty message for valid input, so any text at all means
    // refusal.
    if (message.empty()) return true;
    Messages::showMessage(text(message));
    return false;
}

} // namespace

TFrameBasisDistributions::TFrameBasisDistributions(QWidget* owner)
    : SimulationFrame(owner, kExplanation), m_centralLimitRun(*this, kForegroundDraws) {
    setObjectName(QStringLiteral("FrameBasisDistributions"));
    // Widgets are built first because FrameResized and InitializeFrame both read and write them.
    buildComponents();
    m_centralLimitRun.setObjectName(QStringLiteral("CentralLimitRun"));
    FrameResized();
    InitializeFrame();
}

void TFrameBasisDistributions::InitializeFrame() {
    // The runs live at file scope and outlive a frame, so a new frame clears them rather than
    // start from an earlier frame's data; Edit7Change falls back to ExponentialData.mean.
    UniformData = {};
    PoissonData = {};
    ExponentialData = {};
    NormalData = {};
    CentralLimitData = {};

    // The generator is reseeded on every initialisation, so each frame samples new values.
    rng::randomize();

    Edit1->setText(QStringLiteral("1"));
    Edit2->setText(QStringLiteral("10"));
    Edit3->setText(QStringLiteral("1000"));
    RadioButton5->setChecked(true);
    RadioButton1->setChecked(true);

    Edit7->setText(QStringLiteral("3"));
    Label4->setText(QStringLiteral("Expected number of events per interval") + ui::blanks(4) + kLambda + ui::blanks(3) +
                    QStringLiteral(":"));
    Label5->setText(QStringLiteral("Mean interval between events") + ui::blanks(9) + kMu + QStringLiteral(" = 1/") +
                    kLambda + ui::blanks(3) + QStringLiteral(": "));
    Edit6->setText(QStringLiteral("1000"));
    Edit9->setText(QStringLiteral("20"));
    RadioButton11->setChecked(true);

    Edit5->setText(QStringLiteral("2.5"));
    Label3->setText(QStringLiteral("Expected number of events per interval") + ui::blanks(6) + kLambda + ui::blanks(2) +
                    QStringLiteral(":"));
    Edit4->setText(QStringLiteral("1000"));
    RadioButton7->setChecked(true);

    Edit14->setText(QStringLiteral("68"));
    Label14->setText(QStringLiteral("Mean :") + ui::blanks(77) + kMu + QStringLiteral("  = "));
    Edit15->setText(QStringLiteral("2.5"));
    Label15->setText(QStringLiteral("Standard deviation :") + ui::blanks(54) + kSigma + QStringLiteral("  = "));
    Edit17->setText(QStringLiteral("1000"));
    Edit18->setText(QStringLiteral("20"));
    RadioButton15->setChecked(true);

    // Fills the central-limit inputs and labels, kept in a separate method.
    setUpCentralLimitTab();
    RadioButton22->setChecked(true);
    // Runs after all label texts are set, so it works with their final wording.
    fitLabelTexts();

    // Clicking every sampler once gives each chart data before any radio change asks for a redraw
    // from the stored runs. Button6Click reads the mean from Edit8, so it stops early if Edit8
    // holds no readable number.
    Button1Click();
    Button4Click();
    Button6Click();
    Button5Click();
    Button7Click();

    // Setting the page in code is not a tab-bar click, so onTabBarClicked does not run; the
    // explicit call colours the captions.
    TabControl1->setCurrentWidget(TabItem1);
    TabItem1Click();
}

void TFrameBasisDistributions::setUpCentralLimitTab() {
    Edit25->setText(QStringLiteral("10000"));
    Edit22->setText(QStringLiteral("10"));
    Edit23->setText(QStringLiteral("50"));
    Edit21->setText(QStringLiteral("2.5"));
    Edit59->setText(QStringLiteral("0"));
    Edit27->setText(QStringLiteral("1"));
    Edit91->setText(QStringLiteral("3"));
    // Shows the mean for the default rate of 3 at two decimals, 1/3 = 0.33.
    Edit92->setText(QStringLiteral("0.33"));
    Label22->setText(QStringLiteral("Expected events per interval") + ui::blanks(13) + kLambda +
                     QStringLiteral("  : "));
    Label108->setText(QStringLiteral("Expected events per interval") + ui::blanks(12) + kLambda + QStringLiteral(" :"));
    Label109->setText(QStringLiteral("Mean interval between events    ") + kMu + QStringLiteral(" = 1/") + kLambda +
                      QStringLiteral(" : "));
    Label72->setText(QStringLiteral("Expected value underlying distrubution :  ") + kMu + QStringLiteral(" =  "));
    Label71->setText(QStringLiteral("Standard deviat. underlying distribution :  ") + kSigma + QStringLiteral(" =  "));
    Label74->setText(QStringLiteral("Theoretical mean :  N * ") + kMu + QStringLiteral(" =  "));
    Label103->setText(QStringLiteral("Experimental mean :  "));
    Label73->setText(QStringLiteral("Theoretical standard deviation :  ") + kSigma + QStringLiteral(" * \u221AN =  "));
    Label27->setText(QStringLiteral("Experimental standard deviation : "));
}

// ---- Samplers ------------------------------------------------------------

void TFrameBasisDistributions::Button1Click() {
    // Each reader gives an empty result for unreadable text, and the click then stops without
    // sampling or touching the chart.
    const auto a = num::readFloat(Edit1);
    if (!a) return;
    const auto b = num::readFloat(Edit2);
    if (!b) return;
    const auto samples = num::readInt(Edit3);
    if (!samples) return;
    // Bins are zero for discrete sampling; the sampler then sets the bin count, which is written
    // back into Edit12.
    UniformInput in{*a, *b, *samples, RadioButton5->isChecked(), 0};
    if (!in.discrete) {
        const auto bins = num::readInt(Edit12);
        if (!bins) return;
        in.bins = *bins;
    }
    if (!accepted(checkUniform(in))) return;

    // The cursor object lives to the end of the method, so it spans both sampling and drawing.
    HourglassCursor hourglass;
    UniformData = sampleUniform(in);
    // In discrete mode the sampler's bin count is shown and the width edit is emptied, since a
    // width applies only to continuous bins.
    if (in.discrete) {
        Edit12->setText(num::integer(UniformData.bins));
        Edit13->clear();
    } else {
        Edit13->setText(num::fixed(UniformData.width, 5, 2));
    }
    Edit24->setText(num::fixed(UniformData.mean, 5, 2));
    Edit60->setText(num::fixed(UniformData.sd, 5, 2));
    PlotUniform();
}

void TFrameBasisDistributions::Button4Click() {
    const auto lambda = num::readFloat(Edit5);
    if (!lambda) return;
    const auto samples = num::readInt(Edit4);
    if (!samples) return;
    if (!accepted(checkPoisson(*lambda, *samples))) return;

    HourglassCursor hourglass;
    PoissonData = samplePoisson(*lambda, *samples);
    // Edit16 shows the number of entries in the run's counts.
    Edit16->setText(num::integer(static_cast<long long>(PoissonData.counts.size())));
    PlotPoisson();
}

void TFrameBasisDistributions::Edit7Change() {
    // Runs on every change of the text and shows no message: the sampler
    // names what is wrong when it is clicked. A rate it would refuse shows
    // the mean of the last rate it took, not that of a prefix typed on the
    // way ("50" on the way to 500).
    const auto lambda = num::toFloat(Edit7->text());
    // Only a rate that the check accepts sets the mean, e.g. λ = 4 shows 0.25. While "500" is
    // typed, a refused "50" leaves the mean of the last accepted run in place.
    const bool taken = lambda && checkExponentialRate(*lambda).empty();
    Edit8->setText(num::fixed(taken ? 1 / *lambda : ExponentialData.mean, 5, 2));
}

void TFrameBasisDistributions::Button6Click() {
    const auto lambda = num::readFloat(Edit7);
    if (!lambda) return;
    // The rate is checked before the other fields are read, so a bad rate is reported first.
    if (!accepted(checkExponentialRate(*lambda))) return;
    const auto samples = num::readInt(Edit6);
    if (!samples) return;
    const auto bins = num::readInt(Edit9);
    if (!bins) return;
    // The sampler works with the mean as shown, two decimals (0.33 for λ = 3).
    const auto mean = num::readFloat(Edit8);
    if (!mean) return;
    // The check is applied to the rounded mean from Edit8, the value that is actually sampled.
    if (!accepted(checkExponential(*mean, *samples, *bins))) return;

    HourglassCursor hourglass;
    ExponentialData = sampleExponential(*mean, *samples, *bins);
    Edit10->setText(num::fixed(ExponentialData.largest, 5, 2));
    Edit11->setText(num::fixed(ExponentialData.width, 5, 2));
    PlotExponential();
}

void TFrameBasisDistributions::Button5Click() {
    const auto samples = num::readInt(Edit17);
    if (!samples) return;
    const auto bins = num::readInt(Edit18);
    if (!bins) return;
    const auto mu = num::readFloat(Edit14);
    if (!mu) return;
    const auto sigma = num::readFloat(Edit15);
    if (!sigma) return;
    // Fields are read as samples, bins, μ, σ; the first unreadable one stops the click before the
    // check runs.
    if (!accepted(checkNormal(*mu, *sigma, *samples, *bins))) return;

    HourglassCursor hourglass;
    NormalData = sampleNormal(*mu, *sigma, *samples, *bins);
    Edit20->setText(num::fixed(NormalData.width, 5, 2));
    PlotNormal();
}

void TFrameBasisDistributions::Button7Click() {
    // Only the fields that belong to the chosen kind are filled; the others keep their defaults.
    CentralLimitInput in;
    const auto experiments = num::readInt(Edit25);
    if (!experiments) return;
    const auto samples = num::readInt(Edit22);
    if (!samples) return;
    in.experiments = *experiments;
    in.samples = *samples;
    // A Poisson run reads no bin count; its bin count comes from the run and is written back into
    // Edit23 by showCentralLimitRun.
    if (RadioButton23->isChecked()) {
        in.kind = Underlying::Poisson;
        const auto lambda = num::readFloat(Edit21);
        if (!lambda) return;
        in.lambda = *lambda;
    } else {
        const auto bins = num::readInt(Edit23);
        if (!bins) return;
        in.bins = *bins;
        if (RadioButton24->isChecked()) {
            in.kind = Underlying::Exponential;
            const auto lambda = num::readFloat(Edit91);
            if (!lambda) return;
            in.lambda = *lambda;
        } else {
            in.kind = Underlying::ContinuousUniform;
            const auto a = num::readFloat(Edit59);
            if (!a) return;
            const auto b = num::readFloat(Edit27);
            if (!b) return;
            in.a = *a;
            in.b = *b;
        }
    }
    if (!accepted(checkCentralLimit(in))) return;

    // Drawn at once up to kForegroundDraws, else behind the screen; a newer
    // run replaces one still going.
    const std::uint64_t seed = rng::drawSeed();
    auto result = std::make_shared<CentralLimitRun>();
    m_centralLimitRun.start(centralLimitDraws(in),
                            {.work =
                                 [in, seed, result](parallel::Progress& progress) {
                                     *result = runCentralLimit(in, {seed, &progress});
                                 },
                             .show =
                                 [this, result] {
                                     // Only the show callback moves the result into
                                     // CentralLimitData and updates the widgets.
                                     CentralLimitData = std::move(*result);
                                     showCentralLimitRun();
                                 },
                             .progress = [this](int perMille) { RunProgress->setValue(perMille); },
                             .busy =
                                 [this](bool running) {
                                     // The bar is reset to zero on each start and end, and is
                                     // visible only while a run is going.
                                     RunProgress->setValue(0);
                                     RunProgress->setVisible(running);
                                 }});
}

void TFrameBasisDistributions::showCentralLimitRun() {
    const CentralLimitRun& run = CentralLimitData;
    const CentralLimitInput& in = run.input;
    Edit62->setText(num::fixed(run.mu, 5, 2));
    Edit61->setText(num::fixed(run.sigma, 5, 2));
    // Theoretical values come from the run's own input, e.g. uniform on [0, 1] with N = 10 has μ =
    // 0.5 and σ ≈ 0.289, giving 5.00 and 0.289 × √10 ≈ 0.91.
    Edit64->setText(num::fixed(in.samples * run.mu, 5, 2));
    Edit63->setText(num::fixed(run.sigma * std::sqrt(static_cast<double>(in.samples)), 5, 2));
    // Poisson runs show their extremes and write back the bin count; exponential runs also show μ
    // in Edit92; uniform runs show neither.
    if (in.kind == Underlying::Poisson) {
        Edit88->setText(num::shortest(run.smallest));
        Edit87->setText(num::shortest(run.largest));
        Edit23->setText(num::integer(run.bins));
    } else if (in.kind == Underlying::Exponential) {
        Edit92->setText(num::fixed(run.mu, 5, 2));
        Edit90->setText(num::fixed(run.smallest, 5, 2));
        Edit89->setText(num::fixed(run.largest, 5, 2));
    }
    // The sums' measured mean and spread, to set against the theoretical values above.
    Edit86->setText(num::fixed(run.sumMean, 5, 2));
    Edit26->setText(num::fixed(run.sumSd, 5, 2));
    PlotCentralLimit();
}

// ---- Drawing -------------------------------------------------------------

void TFrameBasisDistributions::PlotUniform() {
    // The histogram form is taken from whichever of the tab's three radios is checked.
    const HistogramForm type = ui::checkedForm(RadioButton1, RadioButton2, RadioButton3);
    // The title follows the stored run's discrete flag rather than the current radio, so it
    // describes the data actually drawn even when the last sampling was refused.
    drawHistogram(Chart1, Series1, Series2, plotUniform(UniformData, type), type,
                  QStringLiteral("Random Variable Value"),
                  UniformData.input.discrete ? QStringLiteral("Discrete Uniform Distribution ")
                                             : QStringLiteral("Continuous Uniform Distribution"));
}

void TFrameBasisDistributions::PlotPoisson() {
    const HistogramForm type = ui::checkedForm(RadioButton7, RadioButton8, RadioButton9);
    drawHistogram(Chart2, Series3, Series4, plotPoisson(PoissonData, type), type,
                  QStringLiteral("Random Variable Value (number of events)"), QStringLiteral("Poisson Distribution"));
}

void TFrameBasisDistributions::PlotExponential() {
    const HistogramForm type = ui::checkedForm(RadioButton11, RadioButton12, RadioButton13);
    drawHistogram(Chart3, Series5, Series6, plotExponential(ExponentialData, type), type,
                  QStringLiteral("Random Variable Value (interval between events)"),
                  QStringLiteral("Exponential Distribution"));
}

void TFrameBasisDistributions::PlotNormal() {
    const HistogramForm type = ui::checkedForm(RadioButton15, RadioButton16, RadioButton17);
    drawHistogram(Chart5, Series7, Series8, plotNormal(NormalData, type), type, QStringLiteral("Random Variable Value"),
                  QStringLiteral("Normal Distribution"));
}

void TFrameBasisDistributions::PlotCentralLimit() {
    const CentralLimitRun& run = CentralLimitData;
    // The central-limit chart is drawn without drawHistogram: it always plots frequencies, so its
    // left title is fixed.
    Chart4->leftAxis().setTitle(QStringLiteral("Frequency of sample sums"));
    Series9->clear();
    Series10->clear();
    // The titles describe the run on the chart (its distribution and N).
    const QString sumOf = QStringLiteral("Sum of ") + num::integer(run.input.samples);
    switch (run.input.kind) {
    case Underlying::ContinuousUniform:
        Chart4->bottomAxis().setTitle(sumOf + QStringLiteral(" samples \u2014 Continuous Uniform distribution"));
        Chart4->setTitleLine(0, QStringLiteral("Central Limit Theorem: Sum of Continuous Uniform Samples "));
        break;
    case Underlying::Poisson:
        Chart4->bottomAxis().setTitle(sumOf + QStringLiteral(" samples \u2014 Poisson distribution"));
        Chart4->setTitleLine(0, QStringLiteral("Central Limit Theorem: Sum of Poisson Samples  "));
        break;
    case Underlying::Exponential:
        Chart4->bottomAxis().setTitle(sumOf + QStringLiteral(" samples \u2014 Exponential distribution"));
        Chart4->setTitleLine(0, QStringLiteral("Central Limit Theorem: Sum of Exponential Samples "));
        break;
    }
    const PlotPoints points = plotCentralLimit(run);
    Series9->addPoints(points.barX, points.barY);
    Series10->addPoints(points.theoryX, points.theoryY);
}

// ---- Radios, check boxes and tabs ----------------------------------------

void TFrameBasisDistributions::RadioButton1Change() { PlotUniform(); }
// A change of form redraws the stored run and does not resample.
void TFrameBasisDistributions::RadioButton7Change() { PlotPoisson(); }
void TFrameBasisDistributions::RadioButton11Change() { PlotExponential(); }
void TFrameBasisDistributions::RadioButton15Change() { PlotNormal(); }

void TFrameBasisDistributions::RadioButton5Change() {
    // Switching to continuous offers 18 bins and lets the user edit them; in discrete mode the
    // edit is locked because the sampler picks the bins. Either way the tab resamples at once.
    if (!RadioButton5->isChecked()) {
        Edit12->setText(QStringLiteral("18"));
        Edit12->setEnabled(true);
        ui::setTextColor(Edit12, crimson);
    } else {
        Edit12->setEnabled(false);
        ui::setTextColor(Edit12, darkOliveGreen);
    }
    Button1Click();
}

void TFrameBasisDistributions::RadioButton22Click() {
    // The click comes before the radio is checked: the run waits until the
    // click has been handled, so it sees the new choice.
    QMetaObject::invokeMethod(this, &TFrameBasisDistributions::Button7Click, Qt::QueuedConnection);
}

// Each check box turns value marks on or off for its tab's bar series; CheckBox1 belongs to the
// exponential chart.
void TFrameBasisDistributions::CheckBox1Change() { Series5->setMarksVisible(CheckBox1->isChecked()); }
void TFrameBasisDistributions::CheckBox2Change() { Series1->setMarksVisible(CheckBox2->isChecked()); }
void TFrameBasisDistributions::CheckBox3Change() { Series3->setMarksVisible(CheckBox3->isChecked()); }
void TFrameBasisDistributions::CheckBox4Change() { Series7->setMarksVisible(CheckBox4->isChecked()); }
void TFrameBasisDistributions::CheckBox5Change() { Series9->setMarksVisible(CheckBox5->isChecked()); }

void TFrameBasisDistributions::colourTabs(QWidget* clicked) {
    // Tabs are matched by page widget, so the colouring stays right whatever the tab order.
    QTabBar* bar = TabControl1->tabBar();
    for (int i = 0; i < TabControl1->count(); ++i)
        bar->setTabTextColor(i, TabControl1->widget(i) == clicked ? crimson : kBlack);
}

void TFrameBasisDistributions::TabItem1Click() { colourTabs(TabItem1); }
void TFrameBasisDistributions::TabItem4Click() { colourTabs(TabItem4); }
void TFrameBasisDistributions::TabItem2Click() { colourTabs(TabItem2); }
void TFrameBasisDistributions::TabItem3Click() { colourTabs(TabItem3); }
void TFrameBasisDistributions::TabItem9Click() { colourTabs(TabItem9); }

void TFrameBasisDistributions::onTabBarClicked(int index) {
    // The tab bar passes -1 for a click on no tab, and widget(-1) is null.
    QWidget* page = TabControl1->widget(index);
    if (!page) return;
    // A page named "TabItem4" calls TabItem4Click; a page with no matching slot makes invokeMethod
    // return false, and nothing is coloured.
    const QByteArray slot = page->objectName().toLatin1() + "Click";
    QMetaObject::invokeMethod(this, slot.constData(), Qt::DirectConnection);
}
