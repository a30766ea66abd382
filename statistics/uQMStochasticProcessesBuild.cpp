// The random-walk screen's component tree: the three tabs with their
// parameter columns, plot grids or 3-D view, ensemble groups and histogram
// charts, and the bottom tool bar.
#include "common/Chart.h"
#include "common/CircleShape.h"
#include "common/Controls.h"
#include "common/FloatingPanels.h"
#include "common/PlotGrid.h"
#include "common/Widgets.h"
#include "statistics/uQMStochasticProcesses.h"
#include "statistics/uQMStochasticProcessesPrivate.h"

#include <QProgressBar>
#include <QScrollArea>
#include <QTabBar>
#include <array>

using ui::kToolBarHeight;

namespace {

// Builds the widget tree of the stochastic-processes frame: a bottom tool bar with a centred hint
// and a hidden progress bar, a tab widget with a 1-D, a 2-D and a 3-D page, and on each page a
// scrollable parameter column, a plot area, an ensemble group and a histogram chart. Helpers in
// the anonymous namespace build the repeated pieces: labelled inputs and read-outs, the four-row
// theory box, and the ensemble group driven by a table of names. They return the new pointers in
// small structs, which each build method copies into the frame's members. buildTabs must run
// before build1D, build2D and build3D, because those methods parent their panels on TabItem11,
// TabItem5 and TabItem10. Each of those methods calls its buildParameters method first, then
// places the right-hand panels, and only then connects signals, so the default check states set
// during building reach no handler. All geometry is absolute, laid out for a 1270 by 929 frame.
const QColor kDarkCyan(0x00, 0x8B, 0x8B);
// The parameter columns of the 2-D and 3-D tabs: wide enough for their
// longest rule caption.
constexpr int kWideColumn = 372;
// Fill colour of the walker dots on the 1-D and 2-D plot grids.
const QColor kWalkerGreen(0x2C, 0x8D, 0x29);

/// The scrollable inside of a parameter column: at the smallest window the
/// column scrolls rather than hide its last rows (the layout sizes it).
QWidget* parameterColumn(QWidget* panel, int width) {
    // The scroll area is a child of the panel; the group box is later parented on the returned
    // column, not on the panel.
    auto* scroll = new QScrollArea(panel);
    // Derived names keep the pieces findable by name, e.g. "Panel5" gives "Panel5Scroll" and
    // "Panel5Column".
    scroll->setObjectName(panel->objectName() + QStringLiteral("Scroll"));
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // With resizing off, the column keeps its own width by 800 size, so a viewport shorter than
    // 800 shows a vertical scroll bar instead of squeezing the rows; the horizontal bar is off
    // because the column is as wide as the panel.
    scroll->setWidgetResizable(false);
    // Leaves the viewport unpainted so the panel's background shows behind the column.
    scroll->viewport()->setAutoFillBackground(false);
    auto* column = new QWidget;
    column->setObjectName(panel->objectName() + QStringLiteral("Column"));
    // The 800 height holds the callers' 790-high group boxes placed at y 2, which end at 792.
    column->resize(width, 800);
    scroll->setWidget(column);
    // Sized to the panel only once here; later sizing is left to the layout, as the comment above
    // says.
    scroll->setGeometry(panel->rect());
    return column;
}

// The label is drawn 2 px lower and 20 high so that it sits centred beside a 24-high field on the
// same row: for row y the field spans y to y+24 and the label spans y+2 to y+22.
QLabel* lab(QWidget* parent, const char* name, const QString& text, int x, int y, int w) {
    return ui::label(parent, name, text, QRect(x, y + 2, w, 20));
}

// Input field of fixed height 24, placed at the same row y as its label from lab.
TEdit* in(QWidget* parent, const char* name, int x, int y, int w) {
    return ui::centredInputEdit(parent, name, QRect(x, y, w, 24));
}

// Read-out counterpart of in, also 24 high, so lab, in and out can share one row value.
QLineEdit* out(QWidget* parent, const char* name, int x, int y, int w) {
    return ui::centredReadOut(parent, name, QRect(x, y, w, 24));
}

// The shape is square, size by size: 10 on the 1-D grid and 15 on the 2-D grid.
CircleShape* walkerDot(QWidget* parent, const char* name, int size) {
    auto* c = new CircleShape(parent);
    c->setObjectName(QString::fromLatin1(name));
    c->setFill(kWalkerGreen);
    c->setStroke(QColor());
    c->resize(size, size);
    return c;
}

// Both the 1-D and the 2-D grid get 25 for frequency and marks.
PlotGrid* plotGrid(QWidget* parent, const char* name) {
    auto* p = new PlotGrid(parent);
    p->setObjectName(QString::fromLatin1(name));
    p->setFrequency(25);
    p->setMarks(25);
    return p;
}

/// A histogram chart: flat, no legend, bold dark olive green titles, one
/// crimson bar series with its counts on top of the bars.
Chart* histogramChart(QWidget* parent, const char* name, double titleSize, ChartSeries** bars) {
    auto* c = new Chart(parent);
    c->setObjectName(QString::fromLatin1(name));
    c->setLegendVisible(false);
    c->setTitleFont(ui::designFont(titleSize, true));
    c->setTitleColor(ui::colors::darkOliveGreen);
    // Both axis titles use a fixed 11-point bold font; titleSize affects only the chart title (11
    // for 1-D, 10.96 for 2-D and 3-D).
    for (ChartAxis* a : {&c->leftAxis(), &c->bottomAxis()}) {
        a->setTitleFont(ui::designFont(11, true));
        a->setTitleColor(ui::colors::darkOliveGreen);
    }
    *bars = c->addSeries(SeriesKind::Bar, QStringLiteral("Genereerde data"));
    (*bars)->setColor(ui::colors::crimson);
    (*bars)->setMarksVisible(true);
    return c;
}

// Pointers made by theoryBox, indexed by row 0 to 3, so a caller can copy each one into its own
// named member.
struct TheoryBox {
    QGroupBox* box;
    QLabel* labels[4];
    QLineEdit* values[4];
};

/// "Theoretical Metrics Random Walk": four labelled read-outs; `names` holds
/// the label and read-out names of each row.
TheoryBox theoryBox(QWidget* parent, const char* name, int y, int width, const std::array<const char*, 8>& names) {
    // Every array entry is filled by the loop below; nothing is read before that.
    TheoryBox t;
    t.box = ui::groupBox(parent, name, QStringLiteral("Theoretical Metrics Random Walk"), QRect(6, y, width, 140));
    // Read-outs hug the box's right edge. For width 316 (1-D), valueX = 316 - 86 - 6 = 224 and
    // each label is 224 - 8 = 216 wide. For width 348 (2-D, 3-D), valueX = 256.
    const int valueWidth = 86, valueX = width - valueWidth - 6;
    // Rows fall at y 22, 50, 78 and 106; the last field ends at 130, inside the 140-high box.
    // names[2i] names the label of row i and names[2i+1] its read-out; the labels start without
    // text.
    for (int i = 0; i < 4; ++i) {
        t.labels[i] = lab(t.box, names[2 * i], QString(), 6, 22 + 28 * i, valueX - 8);
        t.values[i] = out(t.box, names[2 * i + 1], valueX, 22 + 28 * i, valueWidth);
    }
    return t;
}

/// The component names and captions of one tab's ensemble group.
struct EnsembleNames {
    const char *experiments, *steps, *bins, *ok, *binWidth, *largest, *smallest, *meanLabel, *mean, *meanTheory, *rms,
        *rmsTheory, *counts, *scatter; // smallest and scatter: null where the tab has none
    // The only captions that change between tabs; they are turned into text from UTF-8.
    const char *experimentsText, *stepsText, *rmsText;
    bool wideMean; ///< the mean position and its prediction take wider fields (three coordinates)
};

// The 1-D group has a minimum-distance row but no named mean label and no scatter box, so those
// entries are null.
const EnsembleNames kEnsemble1D = {"Edit40",
                                   "Edit43",
                                   "Edit48",
                                   "Button14",
                                   "Edit46",
                                   "Edit54",
                                   "Edit82",
                                   nullptr,
                                   "Edit45",
                                   "Edit53",
                                   "Edit41",
                                   "Edit42",
                                   "CheckBox6",
                                   nullptr,
                                   "Number of experiments  (X ) :",
                                   "Number of samples per experiment (N ) :",
                                   "Average distance after X experiments :",
                                   false};
// The 2-D group has a named mean label and a scatter box but no minimum-distance row.
const EnsembleNames kEnsemble2D = {"Edit32",
                                   "Edit44",
                                   "Edit49",
                                   "Button10",
                                   "Edit50",
                                   "Edit55",
                                   nullptr,
                                   "Label55",
                                   "Edit47",
                                   "Edit56",
                                   "Edit34",
                                   "Edit30",
                                   "CheckBox7",
                                   "CheckBox13",
                                   "Ensemble Analysis - Number of experiments - X :",
                                   "Number of samples per experiment - N  :",
                                   "Average distance ('drift') after X experiments :",
                                   false};
// Same optional rows as 2-D, but wideMean widens the mean and predicted-mean fields for three
// coordinates.
const EnsembleNames kEnsemble3D = {"Edit102",
                                   "Edit105",
                                   "Edit107",
                                   "Button16",
                                   "Edit108",
                                   "Edit109",
                                   nullptr,
                                   "Label121",
                                   "Edit106",
                                   "Edit110",
                                   "Edit103",
                                   "Edit104",
                                   "CheckBox9",
                                   "CheckBox14",
                                   "Ensemble Analysis - Number of experiments - X :",
                                   "Number of samples per experiment - N  :",
                                   "Average distance ('drift') after X experiments :",
                                   true};

// Optional members default to null, so a tab without them gets null. ensembleGroup always sets all
// the other members.
struct EnsembleGroup {
    TEdit *experiments, *steps, *bins;
    QPushButton* ok;
    QLineEdit *binWidth, *largest, *smallest = nullptr, *mean, *meanTheory, *rms, *rmsTheory;
    QLabel* meanLabel = nullptr;
    QCheckBox *counts, *scatter = nullptr;
};

/// The rows of an ensemble group: inputs, "Ok", read-outs and check boxes.
EnsembleGroup ensembleGroup(QWidget* e, const EnsembleNames& n) {
    // Labels start at x 8 and are 292 wide; normal fields start at 304 and are 80 wide, ending at
    // 384 inside the 392-wide group box. Wide fields start at 234 and are 150 wide, also ending at
    // 384, so their label shrinks to 226.
    const int lx = 8, lw = 292, ex = 304, ew = 80, wideX = 234, wideW = 150;
    EnsembleGroup g;
    // The first row sits below the group title. Each input and read-out adds 26 to y.
    int y = 20;
    // Takes y by reference, so each call places its row and moves the cursor down. The label gets
    // no object name.
    auto input = [&](const char* name, const char* text) {
        lab(e, nullptr, QString::fromUtf8(text), lx, y, lw);
        TEdit* edit = in(e, name, ex, y, ew);
        y += 26;
        return edit;
    };
    // Returns the label as well, so the caller can keep the mean label when the tab names it.
    auto readOut = [&](const char* labelName, const QString& text, const char* name, bool wide = false) {
        QLabel* l = lab(e, labelName, text, lx, y, (wide ? wideX : ex) - lx);
        QLineEdit* edit = out(e, name, wide ? wideX : ex, y, wide ? wideW : ew);
        y += 26;
        return std::make_pair(l, edit);
    };
    g.experiments = input(n.experiments, n.experimentsText);
    g.steps = input(n.steps, n.stepsText);
    g.bins = input(n.bins, "Number of bins :");
    // The Ok button lines up with the fields; y then advances 30, leaving a 4 px gap under the
    // 26-high button.
    g.ok = ui::button(e, n.ok, QStringLiteral("Ok"), QRect(ex, y, ew, 26));
    y += 30;
    g.binWidth = readOut(nullptr, QStringLiteral("Bin width :"), n.binWidth).second;
    g.largest = readOut(nullptr, QStringLiteral("Maximum distance reached after X experiments :"), n.largest).second;
    // Only the 1-D table names this row. Leaving it out moves every later row up by 26.
    if (n.smallest)
        g.smallest =
            readOut(nullptr, QStringLiteral("Minimum distance reached after X experiments :"), n.smallest).second;
    const auto mean =
        readOut(n.meanLabel, QStringLiteral("Average position after X experiments :"), n.mean, n.wideMean);
    // The mean label is always created but kept only when the table names it, so it stays null for
    // 1-D.
    if (n.meanLabel) g.meanLabel = mean.first;
    g.mean = mean.second;
    g.meanTheory = readOut(nullptr, QStringLiteral("Theoretically predicted value :"), n.meanTheory, n.wideMean).second;
    g.rms = readOut(nullptr, QString::fromUtf8(n.rmsText), n.rms).second;
    g.rmsTheory = readOut(nullptr, QStringLiteral("Theoretically predicted total RMS distance :"), n.rmsTheory).second;
    // Worked layout: in 1-D the rows run 20, 46, 72, the button sits at 98, the read-outs run 128
    // to 284, and y reaches 310, so the check box spans 308 to 330 in the 334-high box. Without
    // the minimum row (2-D, 3-D), y is 284 and the box spans 282 to 304, exactly the 304-high box.
    g.counts = ui::checkBox(e, n.counts, QStringLiteral("Show bin counts"), QRect(lx, y - 2, 150, 22), true,
                            ui::colors::darkOliveGreen);
    // Sits beside the counts box on the same row, from x 170.
    if (n.scatter)
        g.scatter = ui::checkBox(e, n.scatter, QStringLiteral("Plot All Experiments (X)"), QRect(170, y - 2, 210, 22),
                                 false, ui::colors::darkOliveGreen);
    return g;
}
} // namespace

void TFrameStochasticProcesses::buildTabs() {
    // The tool bar spans the frame's full 1270 width along its bottom edge, just above y = 929.
    ToolBar4 = ui::panel(this, "ToolBar4", QRect(0, 929 - kToolBarHeight, 1270, kToolBarHeight));
    // The hint covers the whole bar, centred; the progress bar is placed over its left end.
    Label17 = ui::label(ToolBar4, "Label17", QStringLiteral("Drag to rotate \u2022 Scroll to zoom"),
                        QRect(0, 0, 1270, kToolBarHeight));
    Label17->setAlignment(Qt::AlignCenter);
    // The progress of an ensemble running in the background.
    ProgressBar1 = new QProgressBar(ToolBar4);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    // With the range 0 to 1000, a value of 500 shows the bar half full.
    ProgressBar1->setRange(0, 1000);
    ProgressBar1->setGeometry(8, 12, 300, 24);
    // Hidden when the screen is first built.
    ProgressBar1->hide();
    TabControl1 = new QTabWidget(this);
    TabControl1->setObjectName(QStringLiteral("TabControl1"));
    // The tabs fill exactly the height above the tool bar, so the two do not overlap.
    TabControl1->setGeometry(0, 0, 1270, 929 - kToolBarHeight);
    // Pages are added in call order, so index 0, 1 and 2 are 1-D, 2-D and 3-D. count() - 1 is the
    // tab just added, and that tab gets the dark cyan text.
    auto tab = [this](const char* name, const QString& caption) {
        auto* page = new QWidget;
        page->setObjectName(QString::fromLatin1(name));
        TabControl1->addTab(page, caption);
        TabControl1->tabBar()->setTabTextColor(TabControl1->count() - 1, kDarkCyan);
        return page;
    };
    TabItem11 = tab("TabItem11", QStringLiteral("Random Walk 1D"));
    TabItem5 = tab("TabItem5", QStringLiteral("Random Walk 2D"));
    TabItem10 = tab("TabItem10", QStringLiteral("Random Walk 3D"));
    // This runs before the connect below, so the change from the first tab (index 0, current once
    // added) to the 2-D tab does not call TabItem5Click.
    TabControl1->setCurrentWidget(TabItem5);
    // A tab chosen by the mouse or by the keyboard.
    connect(TabControl1, &QTabWidget::currentChanged, this, [this](int index) {
        // The index mapping relies on the order in which the pages were added. Any other index,
        // such as -1 with no tabs, calls nothing.
        if (index == 0) TabItem11Click();
        if (index == 1) TabItem5Click();
        if (index == 2) TabItem10Click();
    });
}

void TFrameStochasticProcesses::buildParameters1D() {
    QWidget* t = TabItem11;
    // The panel and its scroll column are both 340 wide; the 328-wide group box at x 6 leaves 6 px
    // on each side.
    Panel5 = ui::panel(t, "Panel5", QRect(0, 0, 340, 800));
    GroupBox19 = ui::groupBox(parameterColumn(Panel5, 340), "GroupBox19", QStringLiteral("Parameters"),
                              QRect(6, 2, 328, 790), ui::colors::crimson);
    QWidget* p = GroupBox19;
    GroupBox20 = ui::groupBox(p, "GroupBox20", QStringLiteral("Random Walk Selection"), QRect(6, 20, 316, 92));
    RadioButton26 =
        ui::radioButton(GroupBox20, "RadioButton26", QStringLiteral("Fixed Step Size +1 or -1 with  P(X=1)  =  0.5"),
                        QRect(8, 20, 304, 22));
    RadioButton27 =
        ui::radioButton(GroupBox20, "RadioButton27",
                        QStringLiteral("Fixed Step Sizes +1 or -1 with custom probability P"), QRect(8, 43, 304, 22));
    RadioButton28 = ui::radioButton(GroupBox20, "RadioButton28", QString(), QRect(8, 66, 304, 22));
    // This default is set before build1D connects the toggled signals, so it calls no handler.
    RadioButton27->setChecked(true);
    Label60 = lab(p, "Label60", QStringLiteral("P (X = +1) ="), 10, 120, 150);
    Edit51 = in(p, "Edit51", 170, 120, 80);
    Label61 = lab(p, "Label61", QStringLiteral("P (X = -1) ="), 10, 148, 150);
    // P(X = -1) is a read-out while P(X = +1) is an input.
    Edit52 = out(p, "Edit52", 170, 148, 80);
    // Several labels start with no caption here.
    Label67 = lab(p, "Label67", QString(), 10, 180, 150);
    Edit58 = in(p, "Edit58", 170, 180, 80);
    Label43 = lab(p, "Label43", QString(), 10, 208, 160);
    Edit38 = in(p, "Edit38", 170, 208, 80);
    Label42 = lab(p, "Label42", QStringLiteral("Number of steps (N) :"), 10, 240, 150);
    Edit37 = in(p, "Edit37", 170, 240, 80);
    Button12 = ui::button(p, "Button12", QStringLiteral("Plot Random Walk"), QRect(10, 272, 306, 32));
    Label44 = lab(p, "Label44", QStringLiteral("Scale factor : "), 10, 312, 120);
    Edit39 = out(p, "Edit39", 130, 312, 80);
    Label41 = lab(p, "Label41", QStringLiteral("Final Position :"), 10, 340, 120);
    Edit36 = out(p, "Edit36", 130, 340, 186);
    Label2 = lab(p, "Label2", QStringLiteral("Total Path  :"), 10, 368, 120);
    Memo4 = ui::memo(p, "Memo4", QRect(10, 392, 306, 230));
    // The box sits at y 630 and is 140 high, so it ends at 770 inside the 790-high parameters box.
    // Names alternate label, read-out, row by row.
    const TheoryBox groupbox1 = theoryBox(
        p, "GroupBox1", 630, 316, {"Label101", "Edit84", "Label9", "Edit6", "Label11", "Edit8", "Label10", "Edit7"});
    GroupBox1 = groupbox1.box;
    Label101 = groupbox1.labels[0];
    Edit84 = groupbox1.values[0];
    Label9 = groupbox1.labels[1];
    Edit6 = groupbox1.values[1];
    Label11 = groupbox1.labels[2];
    Edit8 = groupbox1.values[2];
    Label10 = groupbox1.labels[3];
    Edit7 = groupbox1.values[3];
}

void TFrameStochasticProcesses::build1D() {
    buildParameters1D();
    QWidget* t = TabItem11;
    // The plot panel starts at x 355, to the right of the 340-wide parameter column.
    Panel6 = ui::panel(t, "Panel6", QRect(355, 15, 470, 720));
    PlotGrid2 = plotGrid(Panel6, "PlotGrid2");
    // The dot and the three labels are children of the grid and start at its origin.
    Circle2 = walkerDot(PlotGrid2, "Circle2", 10);
    Label45 = ui::label(PlotGrid2, "Label45", QString(), QRect(0, 0, 60, 20), ui::colors::crimson);
    Label45->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Label46 = ui::label(PlotGrid2, "Label46", QString(), QRect(0, 0, 60, 20), ui::colors::crimson);
    Label49 = ui::label(PlotGrid2, "Label49", QString(), QRect(0, 0, 30, 20), ui::colors::crimson);
    // PlotGrid2Paint runs again on every resize of the grid.
    connect(PlotGrid2, &PlotGrid::resized, this, &TFrameStochasticProcesses::PlotGrid2Paint);

    // The ensemble group is at the right, at x 840, and its histogram is below it at y 345.
    Panel7 = ui::panel(t, "Panel7", QRect(840, 0, 400, 340));
    GroupBox21 = ui::groupBox(Panel7, "GroupBox21", QString(), QRect(4, 2, 392, 334));
    const EnsembleGroup e1 = ensembleGroup(GroupBox21, kEnsemble1D);
    Edit40 = e1.experiments;
    Edit43 = e1.steps;
    Edit48 = e1.bins;
    Button14 = e1.ok;
    Edit46 = e1.binWidth;
    Edit54 = e1.largest;
    // Non-null here because kEnsemble1D names a minimum-distance row.
    Edit82 = e1.smallest;
    Edit45 = e1.mean;
    Edit53 = e1.meanTheory;
    Edit41 = e1.rms;
    Edit42 = e1.rmsTheory;
    CheckBox6 = e1.counts;

    Panel8 = ui::panel(t, "Panel8", QRect(840, 345, 400, 440));
    Chart7 = histogramChart(Panel8, "Chart7", 11, &BarSeries2);

    // The connections are made last, once all the widgets exist and their defaults are set.
    connect(Button12, &QPushButton::clicked, this, &TFrameStochasticProcesses::Button12Click);
    connect(Button14, &QPushButton::clicked, this, &TFrameStochasticProcesses::Button14Click);
    connect(RadioButton26, &QRadioButton::toggled, this, &TFrameStochasticProcesses::RadioButton26Change);
    connect(RadioButton27, &QRadioButton::toggled, this, &TFrameStochasticProcesses::RadioButton27Change);
    connect(RadioButton28, &QRadioButton::toggled, this, &TFrameStochasticProcesses::RadioButton28Change);
    connect(CheckBox6, &QCheckBox::toggled, this, &TFrameStochasticProcesses::CheckBox6Change);
}

void TFrameStochasticProcesses::buildParameters2D() {
    QWidget* t = TabItem5;
    // With kWideColumn = 372, the group box is 360 wide. Fields sit at x 262 and end at 342;
    // labels are 242 wide.
    Panel10 = ui::panel(t, "Panel10", QRect(0, 0, kWideColumn, 800));
    GroupBox17 = ui::groupBox(parameterColumn(Panel10, kWideColumn), "GroupBox17", QStringLiteral("Parameters"),
                              QRect(6, 2, kWideColumn - 12, 790), ui::colors::crimson);
    QWidget* p = GroupBox17;
    GroupBox16 =
        ui::groupBox(p, "GroupBox16", QStringLiteral("Random Walk Selection"), QRect(6, 20, kWideColumn - 24, 114));
    RadioButton19 = ui::radioButton(GroupBox16, "RadioButton19",
                                    QStringLiteral("Fixed Step Size X,Y:  +1 or -1 ,  P(X=1) = P(Y=1) = 0.5"),
                                    QRect(8, 20, kWideColumn - 36, 22));
    RadioButton20 =
        ui::radioButton(GroupBox16, "RadioButton20", QStringLiteral("Radius Fixed Step - Angle Uniformly Distributed"),
                        QRect(8, 43, kWideColumn - 36, 22));
    RadioButton25 = ui::radioButton(GroupBox16, "RadioButton25", QString(), QRect(8, 66, kWideColumn - 36, 22));
    RadioButton33 = ui::radioButton(GroupBox16, "RadioButton33", QString(), QRect(8, 89, kWideColumn - 36, 22));
    // This default is set before build2D connects the toggled signals.
    RadioButton20->setChecked(true);
    Label102 = lab(p, "Label102", QStringLiteral("Step Radius    R = "), 10, 140, 180);
    Edit85 = in(p, "Edit85", kWideColumn - 110, 140, 80);
    Label66 = lab(p, "Label66", QString(), 10, 168, kWideColumn - 130);
    Edit57 = in(p, "Edit57", kWideColumn - 110, 168, 80);
    Label36 = lab(p, "Label36", QString(), 10, 194, kWideColumn - 130);
    Edit28 = in(p, "Edit28", kWideColumn - 110, 194, 80);
    Label86 = lab(p, "Label86", QString(), 10, 222, kWideColumn - 130);
    Edit71 = in(p, "Edit71", kWideColumn - 110, 222, 80);
    Label87 = lab(p, "Label87", QString(), 10, 248, kWideColumn - 130);
    Edit72 = in(p, "Edit72", kWideColumn - 110, 248, 80);
    Label3 = lab(p, "Label3", QString(), 10, 274, kWideColumn - 130);
    Edit2 = in(p, "Edit2", kWideColumn - 110, 274, 80);
    Label213 = lab(p, "Label213", QString(), 10, 300, kWideColumn - 130);
    Edit181 = in(p, "Edit181", kWideColumn - 110, 300, 80);
    Label29 = lab(p, "Label29", QStringLiteral("Number of steps (N) :"), 10, 330, 180);
    Edit19 = in(p, "Edit19", kWideColumn - 110, 330, 80);
    Button11 = ui::button(p, "Button11", QStringLiteral("Plot Random Walk"), QRect(10, 360, kWideColumn - 34, 32));
    Label37 = lab(p, "Label37", QStringLiteral("Scale Factor :"), 10, 400, 110);
    Edit31 = out(p, "Edit31", 120, 400, 80);
    Label28 = lab(p, "Label28", QStringLiteral("Final Position"), 10, 428, 110);
    Edit29 = out(p, "Edit29", 120, 428, kWideColumn - 144);
    Label7 = lab(p, "Label7", QStringLiteral("Total Path "), 10, 456, 110);
    Memo2 = ui::memo(p, "Memo2", QRect(10, 480, kWideColumn - 34, 150));
    // Placed at y 636 with width 348, so read-outs are at x 256 and the box ends at 776, inside
    // 790.
    const TheoryBox groupbox2 =
        theoryBox(p, "GroupBox2", 636, kWideColumn - 24,
                  {"Label12", "Edit9", "Label5", "Edit4", "Label13", "Edit10", "Label1", "Edit1"});
    GroupBox2 = groupbox2.box;
    Label12 = groupbox2.labels[0];
    Edit9 = groupbox2.values[0];
    Label5 = groupbox2.labels[1];
    Edit4 = groupbox2.values[1];
    Label13 = groupbox2.labels[2];
    Edit10 = groupbox2.values[2];
    Label1 = groupbox2.labels[3];
    Edit1 = groupbox2.values[3];
}

void TFrameStochasticProcesses::build2D() {
    buildParameters2D();
    QWidget* t = TabItem5;
    Panel9 = ui::panel(t, "Panel9", QRect(365, 15, 460, 720));
    PlotGrid1 = plotGrid(Panel9, "PlotGrid1");
    // The 2-D dot is larger than the 1-D one (15 against 10); the other children also start at the
    // grid's origin.
    Circle1 = walkerDot(PlotGrid1, "Circle1", 15);
    Label31 = ui::label(PlotGrid1, "Label31", QString(), QRect(0, 0, 60, 20), ui::colors::crimson);
    Label31->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Label32 = ui::label(PlotGrid1, "Label32", QString(), QRect(0, 0, 60, 20), ui::colors::crimson);
    Label33 = ui::label(PlotGrid1, "Label33", QString(), QRect(0, 0, 60, 20), ui::colors::crimson);
    Label34 = ui::label(PlotGrid1, "Label34", QString(), QRect(0, 0, 60, 20), ui::colors::crimson);
    Label35 = ui::label(PlotGrid1, "Label35", QString(), QRect(0, 0, 30, 20), ui::colors::crimson);
    // PlotGrid1Paint runs again on every resize of the grid.
    connect(PlotGrid1, &PlotGrid::resized, this, &TFrameStochasticProcesses::PlotGrid1Paint);

    Panel12 = ui::panel(t, "Panel12", QRect(840, 0, 400, 310));
    GroupBox18 = ui::groupBox(Panel12, "GroupBox18", QString(), QRect(4, 2, 392, 304));
    const EnsembleGroup e2 = ensembleGroup(GroupBox18, kEnsemble2D);
    Edit32 = e2.experiments;
    Edit44 = e2.steps;
    Edit49 = e2.bins;
    Button10 = e2.ok;
    Edit50 = e2.binWidth;
    Edit55 = e2.largest;
    // Set because kEnsemble2D names the mean label. There is no minimum row, so that member is not
    // copied.
    Label55 = e2.meanLabel;
    Edit47 = e2.mean;
    Edit56 = e2.meanTheory;
    Edit34 = e2.rms;
    Edit30 = e2.rmsTheory;
    CheckBox7 = e2.counts;
    // Non-null for 2-D because kEnsemble2D names the scatter box.
    CheckBox13 = e2.scatter;

    Panel11 = ui::panel(t, "Panel11", QRect(840, 315, 400, 470));
    Chart6 = histogramChart(Panel11, "Chart6", 10.96, &BarSeries1);

    connect(Button11, &QPushButton::clicked, this, &TFrameStochasticProcesses::Button11Click);
    connect(Button10, &QPushButton::clicked, this, &TFrameStochasticProcesses::Button10Click);
    connect(RadioButton19, &QRadioButton::toggled, this, &TFrameStochasticProcesses::RadioButton19Change);
    connect(RadioButton20, &QRadioButton::toggled, this, &TFrameStochasticProcesses::RadioButton20Change);
    connect(RadioButton25, &QRadioButton::toggled, this, &TFrameStochasticProcesses::RadioButton25Change);
    connect(RadioButton33, &QRadioButton::toggled, this, &TFrameStochasticProcesses::RadioButton33Change);
    connect(CheckBox7, &QCheckBox::toggled, this, &TFrameStochasticProcesses::CheckBox7Change);
    connect(CheckBox13, &QCheckBox::toggled, this, &TFrameStochasticProcesses::CheckBox13Change);
}

void TFrameStochasticProcesses::buildParameters3D() {
    QWidget* t = TabItem10;
    Panel13 = ui::panel(t, "Panel13", QRect(0, 0, kWideColumn, 800));
    // No colour argument is given, unlike the 1-D and 2-D parameter boxes.
    GroupBox24 = ui::groupBox(parameterColumn(Panel13, kWideColumn), "GroupBox24", QStringLiteral("Parameters"),
                              QRect(6, 2, kWideColumn - 12, 790));
    QWidget* p = GroupBox24;
    GroupBox25 =
        ui::groupBox(p, "GroupBox25", QStringLiteral("Random Walk Selection"), QRect(6, 20, kWideColumn - 24, 114));
    RadioButton21 = ui::radioButton(GroupBox25, "RadioButton21",
                                    QStringLiteral("Fixed Step Size  +1 or -1  P(X=1)=P(Y=1)=P(Z=1)=0.5"),
                                    QRect(8, 20, kWideColumn - 36, 22));
    RadioButton29 = ui::radioButton(GroupBox25, "RadioButton29", QString(), QRect(8, 43, kWideColumn - 36, 22));
    RadioButton30 = ui::radioButton(GroupBox25, "RadioButton30", QString(), QRect(8, 66, kWideColumn - 36, 22));
    RadioButton31 = ui::radioButton(GroupBox25, "RadioButton31", QString(), QRect(8, 89, kWideColumn - 36, 22));
    // This default is set before build3D connects the toggled signals.
    RadioButton30->setChecked(true);
    Label116 = lab(p, "Label116", QStringLiteral("Step Radius    R = "), 10, 140, 180);
    Edit100 = in(p, "Edit100", kWideColumn - 110, 140, 80);
    Label113 = lab(p, "Label113", QString(), 10, 166, kWideColumn - 130);
    Edit97 = in(p, "Edit97", kWideColumn - 110, 166, 80);
    Label112 = lab(p, "Label112", QString(), 10, 192, kWideColumn - 130);
    Edit96 = in(p, "Edit96", kWideColumn - 110, 192, 80);
    // Each row holds the addresses of two members, so the loop writes the new widgets straight
    // into the frame.
    const struct {
        QLabel** label;
        const char* labelName;
        TEdit** edit;
        const char* editName;
    } rows[] = {{&Label114, "Label114", &Edit98, "Edit98"}, {&Label115, "Label115", &Edit99, "Edit99"},
                {&Label4, "Label4", &Edit3, "Edit3"},       {&Label214, "Label214", &Edit182, "Edit182"},
                {&Label6, "Label6", &Edit5, "Edit5"},       {&Label215, "Label215", &Edit183, "Edit183"}};
    // Six rows, 25 apart, at y 220 to 345. The last field ends at 369, before the steps row at
    // 372.
    int y = 220;
    for (const auto& r : rows) {
        *r.label = lab(p, r.labelName, QString(), 10, y, kWideColumn - 130);
        *r.edit = in(p, r.editName, kWideColumn - 110, y, 80);
        y += 25;
    }
    Label111 = lab(p, "Label111", QStringLiteral("Number of steps (N) :"), 10, 372, 180);
    Edit95 = in(p, "Edit95", kWideColumn - 110, 372, 80);
    Button2 = ui::button(p, "Button2", QStringLiteral("Plot"), QRect(10, 402, kWideColumn - 34, 30));
    Label117 = lab(p, "Label117", QStringLiteral("Scale factor: "), 10, 438, 110);
    Edit101 = out(p, "Edit101", 120, 438, 80);
    Label110 = lab(p, "Label110", QStringLiteral("Final Position (x,y,z)"), 10, 466, 150);
    Edit94 = out(p, "Edit94", 160, 466, kWideColumn - 184);
    Label128 = lab(p, "Label128", QString(), 10, 494, 150);
    Edit111 = out(p, "Edit111", 160, 494, kWideColumn - 184);
    Label129 = lab(p, "Label129", QStringLiteral("Total Path [x,  y,  z]"), 10, 522, 200);
    Memo7 = ui::memo(p, "Memo7", QRect(10, 546, kWideColumn - 34, 96));
    const TheoryBox groupbox3 =
        theoryBox(p, "GroupBox3", 646, kWideColumn - 24,
                  {"Label15", "Edit13", "Label14", "Edit12", "Label16", "Edit14", "Label8", "Edit11"});
    GroupBox3 = groupbox3.box;
    Label15 = groupbox3.labels[0];
    Edit13 = groupbox3.values[0];
    Label14 = groupbox3.labels[1];
    Edit12 = groupbox3.values[1];
    Label16 = groupbox3.labels[2];
    Edit14 = groupbox3.values[2];
    Label8 = groupbox3.labels[3];
    Edit11 = groupbox3.values[3];
}

void TFrameStochasticProcesses::build3D() {
    buildParameters3D();
    QWidget* t = TabItem10;
    // The panel between the column and the ensemble group is created empty here.
    Panel14 = ui::panel(t, "Panel14", QRect(365, 15, 460, 720));

    Panel16 = ui::panel(t, "Panel16", QRect(840, 0, 400, 310));
    GroupBox26 = ui::groupBox(Panel16, "GroupBox26", QString(), QRect(4, 2, 392, 304));
    // wideMean puts the 3-D mean and predicted-mean fields at x 234, 150 wide.
    const EnsembleGroup e3 = ensembleGroup(GroupBox26, kEnsemble3D);
    Edit102 = e3.experiments;
    Edit105 = e3.steps;
    Edit107 = e3.bins;
    Button16 = e3.ok;
    Edit108 = e3.binWidth;
    Edit109 = e3.largest;
    Label121 = e3.meanLabel;
    Edit106 = e3.mean;
    Edit110 = e3.meanTheory;
    Edit103 = e3.rms;
    Edit104 = e3.rmsTheory;
    CheckBox9 = e3.counts;
    CheckBox14 = e3.scatter;

    Panel15 = ui::panel(t, "Panel15", QRect(840, 315, 400, 400));
    Chart9 = histogramChart(Panel15, "Chart9", 10.96, &BarSeries4);

    // The rotation-axis and projection groups sit side by side below the histogram, from y 730.
    Panel2 = ui::panel(t, "Panel2", QRect(840, 730, 190, 50));
    GroupBox4 = ui::groupBox(Panel2, "GroupBox4", QStringLiteral("Rotation axis"), QRect(0, 0, 190, 50));
    RadioButton4 = ui::radioButton(GroupBox4, "RadioButton4", QStringLiteral("Default"), QRect(4, 22, 64, 22));
    RadioButton1 = ui::radioButton(GroupBox4, "RadioButton1", QStringLiteral("X"), QRect(70, 22, 38, 22));
    RadioButton2 = ui::radioButton(GroupBox4, "RadioButton2", QStringLiteral("Y"), QRect(110, 22, 38, 22));
    RadioButton3 = ui::radioButton(GroupBox4, "RadioButton3", QStringLiteral("Z"), QRect(150, 22, 38, 22));
    // Y is the default axis and YZ (below) the default projection, both set before the
    // connections.
    RadioButton2->setChecked(true);
    Panel18 = ui::panel(t, "Panel18", QRect(1040, 730, 190, 50));
    GroupBox5 = ui::groupBox(Panel18, "GroupBox5", QStringLiteral("Plane Projection"), QRect(0, 0, 190, 50));
    RadioButton9 = ui::radioButton(GroupBox5, "RadioButton9", QStringLiteral("3D"), QRect(4, 22, 44, 22));
    RadioButton10 = ui::radioButton(GroupBox5, "RadioButton10", QStringLiteral("XY "), QRect(50, 22, 44, 22));
    RadioButton11 = ui::radioButton(GroupBox5, "RadioButton11", QStringLiteral("XZ "), QRect(96, 22, 44, 22));
    RadioButton12 = ui::radioButton(GroupBox5, "RadioButton12", QStringLiteral("YZ"), QRect(142, 22, 44, 22));
    RadioButton12->setChecked(true);

    connect(Button2, &QPushButton::clicked, this, &TFrameStochasticProcesses::Button2Click);
    connect(Button16, &QPushButton::clicked, this, &TFrameStochasticProcesses::Button16Click);
    connect(RadioButton21, &QRadioButton::toggled, this, &TFrameStochasticProcesses::RadioButton21Change);
    connect(RadioButton29, &QRadioButton::toggled, this, &TFrameStochasticProcesses::RadioButton29Change);
    connect(RadioButton30, &QRadioButton::toggled, this, &TFrameStochasticProcesses::RadioButton30Change);
    connect(RadioButton31, &QRadioButton::toggled, this, &TFrameStochasticProcesses::RadioButton31Change);
    // RadioButton4 is connected through TRadioButton's Click signal, while the other radio buttons
    // use toggled.
    connect(RadioButton4, &TRadioButton::Click, this, &TFrameStochasticProcesses::RadioButton4Click);
    connect(CheckBox9, &QCheckBox::toggled, this, &TFrameStochasticProcesses::CheckBox9Change);
    connect(CheckBox14, &QCheckBox::toggled, this, &TFrameStochasticProcesses::CheckBox14Change);
}
