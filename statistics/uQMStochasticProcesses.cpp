// The random-walk screen: the tabs, the layout, the validators of the input
// edits and the set-up with the first runs.
#include "statistics/uQMStochasticProcesses.h"

#include "common/Chart.h"
#include "common/Controls.h"
#include "common/FloatingPanels.h"
#include "common/Messages.h"
#include "common/Numbers.h"
#include "common/PlotGrid.h"
#include "common/Widgets.h"
#include "statistics/uQMStochasticProcessesPrivate.h"

#include <QScrollArea>
#include <QStyle>
#include <QTabBar>
#include <algorithm>

// The working values more than one file uses (see
// uQMStochasticProcessesPrivate.h); InitializeFrame gives them these values
// again.
namespace walks_frame {
bool PathPainting2D = true;
std::vector<double> ScatterX, ScatterY;
int SceneScale3D = 10;
walks::Path Path3D;
} // namespace walks_frame

using ui::kToolBarHeight;

namespace {

const QString kStepsMessage = QStringLiteral("The number of steps must be a value between 2 and 10000!");
const QString kMeanMessage = QStringLiteral("The Mean must be a value between -10 and 10!");
const QString kSigmaMessage = QStringLiteral("The Standard Deviation must be a value between 0 and 10!");
const QString kRadiusMessage = QStringLiteral("The radius R must be a value between 0 and 100!");
const QString kExperimentsMessage = QStringLiteral("The number of experimnets must be a value between 100 and 100000!");
// The bin counts have two messages: validate and readChecked show the low one below 2 and the high
// one above 30, and validate then writes that bound back into the edit.
const QString kBinsLowMessage = QStringLiteral("The number of bins must be at least 2.");
const QString kBinsHighMessage = QStringLiteral("The maximum is 30 bins.");

} // namespace

/// One input edit's check on leaving it.
struct TFrameStochasticProcesses::Validator {
    // The edit whose exited signal runs this check; readChecked also finds an entry by this
    // pointer.
    TEdit* edit;
    bool integer;
    double fallback; ///< taken for a text that is no number
    // The accepted range; with aboveLo false both ends are included.
    double lo, hi;
    bool aboveLo; ///< the range excludes lo
    QString message;
    // The value written back, after the message, when the read value is out of range. It can
    // differ from fallback: for Edit37, unreadable text falls back to 1000, which is in range and
    // kept without a message, while 20000 is reset to 100.
    double reset;
    // Runs after the edit's text is rewritten, whether or not the value was reset; bin rows return
    // before it.
    std::function<void()> followUp;
    bool bins = false; ///< the bin counts: two messages, texts "2" and "30"

    // For the radius rows (lo 0, aboveLo true), 0 is refused and 0.5 accepted; for the sigma rows
    // (aboveLo false), 0 is accepted.
    bool inRange(double v) const { return aboveLo ? (lo < v && v <= hi) : (lo <= v && v <= hi); }
};

// Every build step must come before buildValidators, whose table takes the edit and radio button
// pointers as they are at that moment. InitializeFrame runs last, once the validators exist,
// because its runs read the edits through readChecked.
TFrameStochasticProcesses::TFrameStochasticProcesses(QWidget* owner)
    : SimulationFrame(owner, QStringLiteral("/wp-content/uploads/2026/08/QMStochasticProcessesRandomWalk.pdf")),
      m_run(*this, walks_frame::kInlineSteps) {
    setObjectName(QStringLiteral("FrameStochasticProcesses"));
    resize(1270, 929);
    // FrameResized can already run at the resize above, before any tab exists; its TabControl1
    // check returns early then.
    buildTabs();
    build1D();
    build2D();
    build3D();
    buildScene();
    buildValidators();
    SpeedButton1->raise();
    InitializeFrame();
}

TFrameStochasticProcesses::~TFrameStochasticProcesses() = default;

void TFrameStochasticProcesses::buildValidators() {
    // Wraps a rule handler so that it runs only while its radio button is checked. Editing the
    // mean of an unselected rule then reruns nothing.
    auto rule = [this](TRadioButton* r, void (TFrameStochasticProcesses::*handler)()) {
        return [this, r, handler] {
            if (r->isChecked()) (this->*handler)();
        };
    };
    const auto none = [] {};
    const auto rb28 = rule(RadioButton28, &TFrameStochasticProcesses::RadioButton28Change);
    const auto rb25 = rule(RadioButton25, &TFrameStochasticProcesses::RadioButton25Change);
    const auto rb33 = rule(RadioButton33, &TFrameStochasticProcesses::RadioButton33Change);
    const auto rb30 = rule(RadioButton30, &TFrameStochasticProcesses::RadioButton30Change);
    const auto rb31 = rule(RadioButton31, &TFrameStochasticProcesses::RadioButton31Change);
    // Left empty because validate and readChecked never show the message of a bins row.
    const QString bins; // the bins rows carry their two messages themselves
    // Field order: edit, integer, fallback, lo, hi, aboveLo, message, reset, followUp, then bins
    // for the three bin-count rows.
    m_validators = {
        {Edit37, true, 1000, 2, 10000, false, kStepsMessage, 100, [this] { update1DNumberOfSteps(); }},
        {Edit51, false, 0.8, 0, 1, false, QStringLiteral("The probability P must be a value between 0 and 1!"), 0.8,
         [this, rb27 = rule(RadioButton27, &TFrameStochasticProcesses::RadioButton27Change)] {
             // Keeps Edit52 at the complement of P, for example 0.8 gives 0.2. It reads the text
             // validate has just rewritten, so a refused P yields the complement of the reset 0.8.
             if (auto p = num::toFloat(Edit51->text())) Edit52->setText(num::general(1.0 - *p, 5));
             rb27();
         }},
        {Edit58, false, 0, -10, 10, false, kMeanMessage, 0, rb28},
        {Edit38, false, 1, 0, 10, false, kSigmaMessage, 1, rb28},
        {Edit40, true, 1000, 100, 100000, false, kExperimentsMessage, 1000, none},
        {Edit43, true, 1000, 2, 10000, false, kStepsMessage, 1000, none},
        {Edit48, true, 0, 2, 30, false, bins, 2, none, true},
        {Edit19, true, 1000, 2, 10000, false, kStepsMessage, 100, [this] { update2DNumberOfSteps(); }},
        {Edit85, false, 1, 0, 100, true, kRadiusMessage, 1,
         rule(RadioButton20, &TFrameStochasticProcesses::RadioButton20Change)},
        {Edit57, false, 0, -10, 10, false, kMeanMessage, 0, rb25},
        {Edit28, false, 0, 0, 10, false, kSigmaMessage, 1, rb25},
        {Edit71, false, 0, -10, 10, false, kMeanMessage, 0, rb33},
        {Edit72, false, 0, 0, 10, false, kSigmaMessage, 1, rb33},
        {Edit2, false, 0, -10, 10, false, kMeanMessage, 0, rb33},
        {Edit181, false, 0, 0, 10, false, kSigmaMessage, 1, rb33},
        {Edit32, true, 1000, 100, 100000, false, kExperimentsMessage, 1000, none},
        {Edit44, true, 1000, 2, 10000, false, kStepsMessage, 1000, none},
        {Edit49, true, 0, 2, 30, false, bins, 2, none, true},
        {Edit95, true, 1000, 2, 500, false,
         QStringLiteral("The number of steps must be a value between 2 and (for performance) 500!"), 100,
         [this] { update3DNumberOfSteps(); }},
        {Edit100, false, 1, 0, 100, true, kRadiusMessage, 1,
         rule(RadioButton29, &TFrameStochasticProcesses::RadioButton29Change)},
        {Edit97, false, 0, -10, 10, false, kMeanMessage, 0, rb30},
        {Edit96, false, 0, 0, 10, false, kSigmaMessage, 1, rb30},
        {Edit98, false, 0, -10, 10, false, kMeanMessage, 0, rb31},
        {Edit3, false, 0, -10, 10, false, kMeanMessage, 0, rb31},
        {Edit5, false, 0, -10, 10, false, kMeanMessage, 0, rb31},
        {Edit99, false, 0, 0, 10, false, kSigmaMessage, 1, rb31},
        {Edit182, false, 0, 0, 10, false, kSigmaMessage, 1, rb31},
        {Edit183, false, 0, 0, 10, false, kSigmaMessage, 1, rb31},
        {Edit102, true, 1000, 100, 100000, false, kExperimentsMessage, 1000, none},
        {Edit105, true, 1000, 2, 10000, false, kStepsMessage, 1000, none},
        {Edit107, true, 0, 2, 30, false, bins, 2, none, true},
    };
    // Captures the index, not a pointer into the vector; each exit looks the entry up again.
    for (std::size_t i = 0; i < m_validators.size(); ++i)
        connect(m_validators[i].edit, &TEdit::exited, this, [this, i] { validate(m_validators[i]); });
}

void TFrameStochasticProcesses::validate(const Validator& v) {
    // While an ensemble runs in the background, the check is queued and repeated later. It refers
    // to the entry by reference, so m_validators must not be changed while checks are queued.
    if (deferWhileRunning([this, &v] { validate(v); })) return;
    const QString text = v.edit->text();
    // Text that does not parse takes the fallback. For the bins rows that is 0, which the check
    // below turns into the low message and the text "2".
    double value = v.fallback;
    if (v.integer) {
        if (auto i = num::toInt(text)) value = *i;
    } else if (auto f = num::toFloat(text)) {
        value = *f;
    }
    if (v.bins) {
        // A count that is fine is left as typed; it takes effect at "Ok".
        if (!(value >= 2)) {
            Messages::showMessage(kBinsLowMessage);
            v.edit->setText(QStringLiteral("2"));
        } else if (!(value <= 30)) {
            Messages::showMessage(kBinsHighMessage);
            v.edit->setText(QStringLiteral("30"));
        }
        return;
    }
    if (!v.inRange(value)) {
        Messages::showMessage(v.message);
        value = v.reset;
    }
    // Rewrites the text in normal form, so a value that was accepted also gets its format tidied.
    v.edit->setText(v.integer ? num::integer(static_cast<long long>(value)) : num::general(value, 5));
    v.followUp();
}

// The click-time read of an input. Unlike validate, it never rewrites the edit; it refuses with a
// message. An edit without a validator entry is read as a float and returned unchecked.
std::optional<double> TFrameStochasticProcesses::readChecked(const QLineEdit* edit) {
    const auto it =
        std::find_if(m_validators.begin(), m_validators.end(), [edit](const Validator& v) { return v.edit == edit; });
    std::optional<double> value;
    // Only edits with an integer validator are read as integers; all others are read as floats.
    if (it != m_validators.end() && it->integer) {
        if (auto i = num::readInt(edit)) value = *i;
    } else {
        value = num::readFloat(edit);
    }
    // Returns at once when the read failed or the edit has no validator, since there is no range
    // to check.
    if (!value || it == m_validators.end()) return value;
    // The same 2 to 30 bounds as validate, but a refused count gives no value and leaves the text
    // as typed.
    if (it->bins) {
        if (!(*value >= 2))
            Messages::showMessage(kBinsLowMessage);
        else if (!(*value <= 30))
            Messages::showMessage(kBinsHighMessage);
        else
            return value;
        return std::nullopt;
    }
    if (!it->inRange(*value)) {
        Messages::showMessage(it->message);
        return std::nullopt;
    }
    return value;
}

std::optional<int> TFrameStochasticProcesses::readCheckedInt(const QLineEdit* edit) {
    const auto v = readChecked(edit);
    if (!v) return std::nullopt;
    // The cast truncates toward zero; values from integer validators are already whole numbers.
    return static_cast<int>(*v);
}

// No validator lookup and no range check; the theory read-outs are outputs, not inputs.
std::optional<double> TFrameStochasticProcesses::readShown(const QLineEdit* edit) { return num::readFloat(edit); }

// `out` must have room for one double per edit. On a refusal, the values before it are already
// written.
bool TFrameStochasticProcesses::readAll(std::initializer_list<const QLineEdit*> edits, double* out) {
    for (const QLineEdit* edit : edits) {
        const auto v = readChecked(edit);
        if (!v) return false;
        *out++ = *v;
    }
    return true;
}

void TFrameStochasticProcesses::InitializeFrame() {
    // The working values a frame left behind go first: the theory boxes
    // below read the number of steps before any walk sets it.
    walks_frame::PathPainting2D = true;
    walks_frame::ScatterX.clear();
    walks_frame::ScatterY.clear();
    walks_frame::SceneScale3D = 10;
    walks_frame::Path3D = {};
    walks_frame::startWalkValues();
    walks_frame::startSceneValues();
    walks_frame::startEnsembleValues();
    // The edits get their start texts before the theory boxes are written, because those boxes
    // read the edits through readChecked.
    initialTexts1D();
    initialTexts2D();
    initialTexts3D();
    // The theory boxes and ensemble captions of the rules selected at start
    // (in 2-D the fixed radius, whose texts then match what is shown).
    writeTheory1D();
    writeTheory2D();
    writeTheory3D();

    // Marks TabItem5 as selected and repaints PlotGrid1 before the first runs.
    TabItem5Click();
    // The first runs, before the screen is first shown: the ensembles among
    // them at once, each spread over the cores.
    BackgroundRun::SetUp setUp(m_run);
    Button12Click();
    Button14Click();
    Button11Click();
    Button10Click();
    Button2Click();
    Button16Click();
}

namespace {
// Shared by the first mean label of the 2-D and 3-D rules.
const QString kMu1 = QStringLiteral("Mean:  \u03BC\u2081 = ");
} // namespace

void TFrameStochasticProcesses::initialTexts1D() {
    Edit51->setText(QStringLiteral("0.8"));
    Edit52->setText(QStringLiteral("0.2"));
    RadioButton28->setText(QStringLiteral("Normally Distributed Step Size, custom \u03BC and \u03C3"));
    Label43->setText(QStringLiteral("Standard Deviation:    \u03C3 = "));
    Label67->setText(QStringLiteral("Mean: \u03BC = "));
    Edit58->setText(QStringLiteral("0"));
    Edit38->setText(QStringLiteral("1"));
    Edit37->setText(QStringLiteral("100"));
    Edit40->setText(QStringLiteral("1000"));
    Edit43->setText(QStringLiteral("1000"));
    Edit48->setText(QStringLiteral("10"));
    Edit36->clear();
    Label9->setText(QStringLiteral("Total Expected Drift:                  N * \u03BC = "));
    Label10->setText(QStringLiteral("Total RMS Distance \u221A(Drift\u00B2+ N * \u03C3\u00B2) ="));
    Label49->setText(QStringLiteral(" O"));
}

void TFrameStochasticProcesses::initialTexts2D() {
    Edit85->setText(QStringLiteral("1"));
    RadioButton25->setText(QStringLiteral("Radius Normally (\u03BC , \u03C3) , Angle Uniformly Disitributed"));
    Edit57->setText(QStringLiteral("0"));
    Label66->setText(kMu1);
    Label36->setText(QStringLiteral("Standard Deviation R:   \u03C3\u2081 = "));
    Edit28->setText(QStringLiteral("1"));
    RadioButton33->setText(QStringLiteral(
        "Both X and Y Normally Distributed:  (\u03BC\u2081,\u03C3\u2081) and (\u03BC\u2082,\u03C3\u2082)"));
    Label86->setText(kMu1);
    Label87->setText(QStringLiteral("Standard Deviation X:   \u03C3\u2081 = "));
    Edit71->setText(QStringLiteral("0"));
    Edit72->setText(QStringLiteral("1"));
    Label3->setText(QStringLiteral("Mean:  \u03BC\u2082 = "));
    Label213->setText(QStringLiteral("Standard Deviation Y:   \u03C3\u2082 = "));
    Edit2->setText(QStringLiteral("1"));
    Edit181->setText(QStringLiteral("1"));
    Edit19->setText(QStringLiteral("100"));
    Edit32->setText(QStringLiteral("1000"));
    Edit44->setText(QStringLiteral("1000"));
    Edit49->setText(QStringLiteral("10"));
}

void TFrameStochasticProcesses::initialTexts3D() {
    RadioButton29->setText(QStringLiteral("Radius Fixed Step - Uniformly Distributed Angles \u03B8, \u03D5"));
    Edit100->setText(QStringLiteral("1"));
    RadioButton30->setText(QStringLiteral("Radius Normally (\u03BC , \u03C3) , Angles Uniformly Disitributed"));
    Label113->setText(kMu1);
    Edit97->setText(QStringLiteral("0"));
    Label112->setText(QStringLiteral("Standard Deviation R:   \u03C3\u2081 = "));
    Edit96->setText(QStringLiteral("1"));
    RadioButton31->setText(QStringLiteral("X,Y and Z Normally Distr.:  (\u03BC\u2081,\u03C3\u2081) , "
                                          "(\u03BC\u2082,\u03C3\u2082)) , (\u03BC\u2083,\u03C3\u2083)"));
    // Label and text pairs, set in the loop below.
    const std::pair<QLabel*, QString> labels[] = {
        {Label114, kMu1},
        {Label115, QStringLiteral("Standard Deviation X:   \u03C3\u2081 = ")},
        {Label4, QStringLiteral("Mean:  \u03BC\u2082 = ")},
        {Label214, QStringLiteral("Standard Deviation Y:   \u03C3\u2082 = ")},
        {Label6, QStringLiteral("Mean:  \u03BC\u2083 = ")},
        {Label215, QStringLiteral("Standard Deviation Z:   \u03C3\u2083 = ")},
        {Label128, QStringLiteral("Final Position (r, \u03B8, \u03D5)")},
    };
    for (const auto& [label, text] : labels)
        label->setText(text);
    const std::pair<QLineEdit*, const char*> edits[] = {
        {Edit98, "0"},  {Edit99, "1"},   {Edit3, "0"},      {Edit182, "1"},    {Edit5, "0"},
        {Edit183, "1"}, {Edit95, "100"}, {Edit102, "1000"}, {Edit105, "1000"}, {Edit107, "10"},
    };
    for (const auto& [edit, text] : edits)
        edit->setText(QString::fromLatin1(text));
}

// The chosen tab's caption turns crimson and all the others black. Label17 is shown only on
// TabItem10.
void TFrameStochasticProcesses::selectTab(QWidget* tab) {
    QTabBar* bar = TabControl1->tabBar();
    for (int i = 0; i < TabControl1->count(); ++i)
        bar->setTabTextColor(i, TabControl1->widget(i) == tab ? ui::colors::crimson : QColor(Qt::black));
    Label17->setVisible(tab == TabItem10);
}

void TFrameStochasticProcesses::TabItem11Click() { selectTab(TabItem11); }

void TFrameStochasticProcesses::TabItem5Click() {
    selectTab(TabItem5);
    PlotGrid1->update();
}

void TFrameStochasticProcesses::TabItem10Click() { selectTab(TabItem10); }

namespace {
// The listing keeps at least a few lines.
constexpr int kListingMinHeight = 96;
} // namespace

void TFrameStochasticProcesses::layOutColumn(QWidget* panel, QGroupBox* parameters, QPlainTextEdit* listing,
                                             QGroupBox* theory, int pageH) {
    // The panel must have a direct QScrollArea child; its widget is the column that is sized here.
    auto* scroll = panel->findChild<QScrollArea*>(QString(), Qt::FindDirectChildrenOnly);
    QWidget* column = scroll->widget();
    const int width = column->width();
    // The theory box stands at the foot of the column and the listing takes
    // the height between; below the smallest height the column scrolls.
    const int needed = parameters->y() + listing->y() + kListingMinHeight + 8 + theory->height() + 8 + 4;
    const int height = std::max(pageH, needed);
    const bool scrolls = height > pageH;
    // The scroll bar's width is added to the panel, so the column itself keeps its width when the
    // bar appears.
    const int bar = scrolls ? scroll->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, scroll) : 0;
    panel->setGeometry(0, 0, width + bar, pageH);
    scroll->setGeometry(panel->rect());
    scroll->setVerticalScrollBarPolicy(scrolls ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    column->resize(width, height);
    // The parameter box fills the column below its own top edge, less 2 pixels.
    parameters->resize(parameters->width(), height - parameters->y() - 2);
    // The theory box sits 8 pixels above the foot of the parameter box, in that box's coordinates.
    theory->move(theory->x(), parameters->height() - theory->height() - 8);
    // The listing takes the height left between its top and 8 pixels above the theory box.
    listing->resize(listing->width(), theory->y() - 8 - listing->y());
}

void TFrameStochasticProcesses::FrameResized() {
    // Resizes arrive during construction (the constructor's resize comes before buildTabs), so the
    // method waits until the tabs exist.
    if (!TabControl1) return;
    const int W = width(), H = height(), T = kToolBarHeight;
    // The tool bar takes the bottom strip of height T. Label17 lies over the top strip of the same
    // height.
    ToolBar4->setGeometry(0, std::max(0, H - T), W, T);
    Label17->setGeometry(0, 0, W, T);
    TabControl1->setGeometry(0, 0, W, std::max(0, H - T));
    // The panels are placed in their tab page, whose height is what the tool
    // bar and the tab captions leave.
    const int pageW = std::max(0, TabControl1->contentsRect().width() - 4);
    // The height inside a tab page: the tab control less its caption bar and a 4-pixel margin.
    const int pageH = std::max(0, TabControl1->height() - TabControl1->tabBar()->sizeHint().height() - 4);
    // For each tab: p is the parameter column at the left, e the panel at the top right, c the
    // chart panel under e, and v the view between the column and e.
    struct Tab {
        QWidget *p, *v, *e, *c;
        QGroupBox *parameters, *theory;
        QPlainTextEdit* listing;
    } tabs[] = {{Panel5, Panel6, Panel7, Panel8, GroupBox19, GroupBox1, Memo4},
                {Panel10, Panel9, Panel12, Panel11, GroupBox17, GroupBox2, Memo2},
                {Panel13, Panel14, Panel16, Panel15, GroupBox24, GroupBox3, Memo7}};
    for (const Tab& t : tabs) {
        layOutColumn(t.p, t.parameters, t.listing, t.theory, pageH);
        t.e->move(pageW - t.e->width(), 0);
        int chartHeight = pageH - t.e->height() - 10;
        // On the 3-D tab the chart panel stops short, leaving room for Panel2 and a margin beneath
        // it.
        if (t.c == Panel15) chartHeight = pageH - t.e->height() - Panel2->height() - 30;
        t.c->setGeometry(t.e->x(), t.e->height() + 5, t.e->width(), std::max(0, chartHeight));
        // The view fills the width between the column and the right-hand panels, with 15-pixel
        // margins.
        t.v->setGeometry(t.p->width() + 15, 15, std::max(0, pageW - t.p->width() - t.e->width() - 30),
                         std::max(0, pageH - 30));
    }
    // Panel2 goes to the page's bottom right, left-aligned with Panel16. Panel18 is placed 10
    // pixels to its right.
    Panel2->move(pageW - Panel16->width(), pageH - Panel2->height() - 10);
    Panel18->move(Panel2->x() + Panel2->width() + 10, Panel2->y());
    Chart7->setGeometry(Panel8->rect());
    Chart6->setGeometry(Panel11->rect());
    Chart9->setGeometry(Panel15->rect());
    // The plot grids repaint their paths from their resized() signal, at the
    // new size; no pending messages need to run first.
    PlotGrid2->setGeometry(Panel6->rect());
    PlotGrid1->setGeometry(Panel9->rect());
    Viewport3D1->setGeometry(Panel14->rect());
    // Comes after the viewport has its new size, since the camera framing depends on the view's
    // size.
    placeCamera3D();
}
