/*
 * Runs the blackbody-radiation screen. It has a settings panel for the temperature and body
 * radius, a wavelength/frequency converter, a panel of the constants in use, a fold-out list of
 * temperature ranges, and a bottom toolbar showing the laws. The constructor builds the widgets,
 * InitializeFrame fills the constants and chooses range 4, and FrameResized places everything. The
 * file-level working values are shared by the handlers. showPeakReadouts sets the temperature and
 * peak values, which showRadiatedPower and drawChosenCurve then read, so they run in that order.
 * Choosing a range redraws that range's fixed curves, shows only its chart and restores its
 * default temperature.
 */
#include "quantum_phenomena/uQMBlackbodyradiation.h"

#include "common/Chart.h"
#include "common/FloatingPanels.h"
#include "common/Messages.h"
#include "common/Numbers.h"
#include "common/Widgets.h"
#include "quantum_phenomena/uQMBlackbodyradiationCharts.h"
#include "quantum_phenomena/uQMBlackbodyradiationModel.h"

#include <algorithm>
#include <limits>

using namespace blackbody;
using blackbody_screen::RangeChart;
using blackbody_screen::rangeCharts;
using ui::colors::crimson;
using ui::colors::darkBlue;

namespace {

// Working values of the simulation; they outlive a frame and are set again
// by InitializeFrame (through its range choice).
double ChosenTemperature = 5000; // K
// Starts at the peak wavelength that Wien's law, λmax = Wc/T, gives for the 5000 K above.
double LambdaMax = kWien / 5000; // m
double PeakFrequency = 0;        // Hz
double PeakPhotonEnergy = 0;     // eV
double BodyRadius = kSunRadius;  // m
// The 1-based number of the shown range chart; rangeCharts() and temperatureRanges() are indexed
// with SelectedChart − 1.
int SelectedChart = 4;           // 1 … 6

const QString kNotANumber = QStringLiteral("Invalid value! This must be a valid number (floating point)");
const QString kExplanation = QStringLiteral("/wp-content/uploads/2026/04/QMBlackbodyRadiationEng.pdf");
const QString kTitlePrefix =
    QStringLiteral("Veltrano - QM - Blackbody radiation - Planck\u00B4s radiation law - Temperature range: ");
const QString kStartText = QStringLiteral("   Selected set startvalues");
const QString kLambdaMax = QStringLiteral("\u2C96\u2098\u2090\u2093");

constexpr int kPanelWidth = 340;
constexpr int kGroupWidth = 324;
// Closed, the list is 44 pixels high: room for its top two 21-pixel rows, the heading and the
// current choice.
constexpr int kListClosedHeight = 44;
constexpr int kListOpenHeight = 180;
constexpr int kListRowHeight = 21;
constexpr int kRow = 25;

} // namespace

// The build steps run before InitializeFrame, which writes into the widgets they create.
// FrameResized runs last to place them for the current size.
TFrameBlackbodyradiation::TFrameBlackbodyradiation(QWidget* owner) : SimulationFrame(owner, kExplanation) {
    setObjectName(QStringLiteral("FrameBlackbodyradiation"));
    buildSettingsPanel();
    buildCharts();
    buildToolBar();
    InitializeFrame();
    FrameResized();
}

TFrameBlackbodyradiation::~TFrameBlackbodyradiation() {
    // The band strips go before the charts that call them after a redraw.
    for (const RangeChart& rc : rangeCharts())
        if (Chart* c = this->*rc.chart) c->onAfterDraw = nullptr;
}

void TFrameBlackbodyradiation::buildSettingsPanel() {
    Panel11 = ui::panel(this, "Panel11", QRect(0, 0, kPanelWidth, 600));
    Label100 = ui::label(Panel11, "Label100", QStringLiteral("Settings for the graph 'Intensity per wavelength'"),
                         QRect(8, 6, kGroupWidth, 22));

    buildTemperatureGroup();
    buildConverterGroup();
    buildUsedConstantsPanel();

    // The buttons are connected only after the groups that create them.
    connect(Button1, &QPushButton::clicked, this, &TFrameBlackbodyradiation::Button1Click);
    connect(Button4, &QPushButton::clicked, this, &TFrameBlackbodyradiation::Button4Click);
    connect(Button5, &QPushButton::clicked, this, &TFrameBlackbodyradiation::Button5Click);
    connect(Button7, &QPushButton::clicked, this, &TFrameBlackbodyradiation::Button7Click);
    connect(Button2, &QPushButton::clicked, this, &TFrameBlackbodyradiation::Button2Click);

    // Built last so that, opened, it lies in front of the groups below it.
    buildRangeList();
}

void TFrameBlackbodyradiation::buildTemperatureGroup() {
    GroupBox1 =
        ui::groupBox(Panel11, "GroupBox1", QStringLiteral("Enter temperature for changing variable curve (purple)"),
                     QRect(8, 85, kGroupWidth, 275));
    const int labelWidth = 178;
    const int fieldX = 188;
    const int fieldWidth = 128;
    // Row r sits at y = 22 + 25r. Row 7, for example, is at 197, where Button4 and Button5 sit one
    // pixel higher, at 196.
    auto rowRect = [](int row, int x, int width) { return QRect(x, 22 + row * kRow, width, 22); };
    Label1 = ui::label(GroupBox1, "Label1", QStringLiteral("Temperature in Kelvin :"), rowRect(0, 8, labelWidth));
    Edit8 = ui::inputEdit(GroupBox1, "Edit8", rowRect(0, fieldX, 80));
    Button1 = ui::button(GroupBox1, "Button1", QStringLiteral("Ok"), QRect(272, 21, 44, 24));
    Label4 = ui::label(GroupBox1, "Label4", kLambdaMax + QStringLiteral(" (meter)  :"), rowRect(1, 8, labelWidth));
    Edit11 = ui::readOut(GroupBox1, "Edit11", rowRect(1, fieldX, fieldWidth));
    Label13 = ui::label(GroupBox1, "Label13", kLambdaMax + QStringLiteral(" (nanometer) :"), rowRect(2, 8, labelWidth));
    Edit5 = ui::readOut(GroupBox1, "Edit5", rowRect(2, fieldX, fieldWidth));
    Label5 = ui::label(GroupBox1, "Label5", QStringLiteral("Frequency (TeraHertz) :"), rowRect(3, 8, labelWidth));
    Edit12 = ui::readOut(GroupBox1, "Edit12", rowRect(3, fieldX, fieldWidth));
    Label6 = ui::label(GroupBox1, "Label6", QStringLiteral("Intensity at ") + kLambdaMax + QStringLiteral(" :"),
                       rowRect(4, 8, labelWidth));
    Edit15 = ui::readOut(GroupBox1, "Edit15", rowRect(4, fieldX, fieldWidth));
    Label7 = ui::label(GroupBox1, "Label7", QStringLiteral("Energy photon (h*f - Joule) :"), rowRect(5, 8, labelWidth));
    Edit6 = ui::readOut(GroupBox1, "Edit6", rowRect(5, fieldX, fieldWidth));
    Label16 = ui::label(GroupBox1, "Label16", QStringLiteral("Energy photon (h*f - eV) :"), rowRect(6, 8, labelWidth));
    Edit10 = ui::readOut(GroupBox1, "Edit10", rowRect(6, fieldX, fieldWidth));
    Label23 =
        ui::label(GroupBox1, "Label23", QStringLiteral("Radius of the blackbody (meter) :"), rowRect(7, 8, labelWidth));
    // The radius label is widened to 186 pixels, and its edit starts further right, at 196,
    // leaving room for the Ok and D buttons.
    Label23->resize(186, Label23->height());
    Edit1 = ui::inputEdit(GroupBox1, "Edit1", rowRect(7, 196, 72));
    Button4 = ui::button(GroupBox1, "Button4", QStringLiteral("Ok"), QRect(270, 21 + 7 * kRow, 26, 24));
    Button5 = ui::button(GroupBox1, "Button5", QStringLiteral("D"), QRect(298, 21 + 7 * kRow, 20, 24));
    Label19 =
        ui::label(GroupBox1, "Label19", QStringLiteral("Surface blackbody A (m\u00B2) :"), rowRect(8, 8, labelWidth));
    Edit7 = ui::readOut(GroupBox1, "Edit7", rowRect(8, fieldX, fieldWidth));
    Label24 =
        ui::label(GroupBox1, "Label24", QStringLiteral("Total radiated power (W (=J/s)) :"), rowRect(9, 8, labelWidth));
    Edit2 = ui::readOut(GroupBox1, "Edit2", rowRect(9, fieldX, fieldWidth));
}

void TFrameBlackbodyradiation::buildConverterGroup() {
    GroupBox3 = ui::groupBox(Panel11, "GroupBox3", QStringLiteral("Convert wave length to frequency and vice versa."),
                             QRect(8, 390, kGroupWidth, 139));
    // Converter rows are 27 pixels apart. The nanometre input and its frequency result come first,
    // then the terahertz input and its wavelength result.
    auto convRect = [](int row, int x, int width) { return QRect(x, 22 + row * 27, width, 22); };
    Label29 = ui::label(GroupBox3, "Label29", QStringLiteral("Wavelength (Nanometer) :"), convRect(0, 8, 160));
    Edit3 = ui::inputEdit(GroupBox3, "Edit3", convRect(0, 170, 90));
    Button7 = ui::button(GroupBox3, "Button7", QStringLiteral("Ok"), QRect(266, 21, 44, 24));
    Label30 = ui::label(GroupBox3, "Label30", QStringLiteral("Frequency (TeraHertz) :"), convRect(1, 8, 160));
    Edit4 = ui::readOut(GroupBox3, "Edit4", convRect(1, 170, 90));
    Label15 = ui::label(GroupBox3, "Label15", QStringLiteral("Frequency (TeraHertz) :"), convRect(2, 8, 160));
    Edit9 = ui::inputEdit(GroupBox3, "Edit9", convRect(2, 170, 90));
    Button2 = ui::button(GroupBox3, "Button2", QStringLiteral("Ok"), QRect(266, 21 + 2 * 27, 44, 24));
    Label25 = ui::label(GroupBox3, "Label25", QStringLiteral("Wavelength (Nanometer) :"), convRect(3, 8, 160));
    Edit13 = ui::readOut(GroupBox3, "Edit13", convRect(3, 170, 90));
}

void TFrameBlackbodyradiation::buildUsedConstantsPanel() {
    Panel2 = ui::panel(Panel11, "Panel2", QRect(8, 543, kGroupWidth, 153));
    Label26 = ui::label(Panel2, "Label26", QStringLiteral("Used constants"), QRect(8, 2, 300, 20));
    auto constRect = [](int row, int x, int width) { return QRect(x, 22 + row * 21, width, 20); };
    Label27 = ui::label(Panel2, "Label27", QStringLiteral("c, speed of light - m/s  :"), constRect(0, 8, 200));
    Edit14 = ui::readOut(Panel2, "Edit14", constRect(0, 210, 106));
    Label28 = ui::label(Panel2, "Label28", QStringLiteral("h, Planck\u00B4s constant - J.s :"), constRect(1, 8, 200));
    Edit24 = ui::readOut(Panel2, "Edit24", constRect(1, 210, 106));
    Label31 = ui::label(Panel2, "Label31", QStringLiteral("h, Planck\u00B4s constant - eV.s :"), constRect(2, 8, 200));
    Edit28 = ui::readOut(Panel2, "Edit28", constRect(2, 210, 106));
    Label32 =
        ui::label(Panel2, "Label32", QStringLiteral("Kb, Boltzmann\u00B4s constant - J/K : "), constRect(3, 8, 200));
    Edit29 = ui::readOut(Panel2, "Edit29", constRect(3, 210, 106));
    Label33 = ui::label(Panel2, "Label33", QStringLiteral("Wc,  Wien's constant - m.K : "), constRect(4, 8, 200));
    Edit32 = ui::readOut(Panel2, "Edit32", constRect(4, 210, 106));
    Label34 = ui::label(Panel2, "Label34", QStringLiteral("\u03C3, Stefan\u00B4s constant - W/(m\u00B2K\u2074) :"),
                        constRect(5, 8, 200));
    Edit33 = ui::readOut(Panel2, "Edit33", constRect(5, 210, 106));
}

void TFrameBlackbodyradiation::buildRangeList() {
    ListBox2 = new QListWidget(Panel11);
    ListBox2->setObjectName(QStringLiteral("ListBox2"));
    // The list opens closed, at kListClosedHeight, with both scroll bars off.
    ListBox2->setGeometry(8, 33, kGroupWidth, kListClosedHeight);
    ListBox2->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ListBox2->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ListBox2->setFocusPolicy(Qt::NoFocus);
    // A click makes its row current, and the view would scroll that row into
    // view half a second later, after the choice has closed the list and
    // scrolled it back to its header: the closed list would then show the
    // clicked row at the bottom, and its top row would pick another range.
    ListBox2->setAutoScroll(false);

    // Every row is a named label; clicking a row runs the handler named
    // after its component.
    auto addRow = [this](const char* name, const QString& text, const QColor& color) {
        auto* item = new QListWidgetItem(ListBox2);
        // The row's component name is kept in its user-role data, where onRangeListClicked reads
        // it back.
        item->setData(Qt::UserRole, QString::fromLatin1(name));
        item->setSizeHint(QSize(0, kListRowHeight));
        // Rows are enabled but not selectable, so a click reports the row without leaving a
        // selection behind.
        item->setFlags(Qt::ItemIsEnabled);
        auto* label = ui::label(nullptr, name, text, QRect(), color);
        ListBox2->setItemWidget(item, label);
        return label;
    };
    KopListbox2 = addRow("KopListbox2", QStringLiteral("Select the temperature range for the graph (click)"),
                         ui::colors::darkOliveGreen);
    KopListbox2->setAlignment(Qt::AlignCenter);
    ListBoxItem16 = addRow("ListBoxItem16", kStartText, crimson);
    // Range rows follow kListOrder. Each entry is a 1-based chart number, so rangeCharts() is read
    // at chart − 1, and the new label is stored in that chart's list-entry member.
    for (int chart : blackbody_screen::kListOrder) {
        const RangeChart& rc = rangeCharts()[static_cast<size_t>(chart - 1)];
        this->*rc.listEntry = addRow(rc.listEntryName, QString::fromUtf8(rc.listText), darkBlue);
    }
    connect(ListBox2, &QListWidget::itemClicked, this, &TFrameBlackbodyradiation::onRangeListClicked);
}

void TFrameBlackbodyradiation::onRangeListClicked(QListWidgetItem* item) {
    // A click on the heading row, for example, passes "KopListbox2", whose handler opens or closes
    // the list.
    ui::invokeClickHandler(this, item->data(Qt::UserRole).toString());
}

void TFrameBlackbodyradiation::buildToolBar() {
    // Created at a provisional size; FrameResized moves it to the bottom edge.
    ToolBar4 = ui::panel(this, "ToolBar4", QRect(0, 0, 800, ui::kToolBarHeight));
    Label20 =
        ui::label(ToolBar4, "Label20", QStringLiteral("Wien\u00B4s law : ") + kLambdaMax + QStringLiteral(" = Wc/T"),
                  QRect(8, 0, 230, ui::kToolBarHeight));
    Label18 = ui::label(ToolBar4, "Label18",
                        QStringLiteral("Planck\u00B4s radiation law :  I(\u03BB,T) = (2\u03C0hc\u00B2/\u03BB\u2075) "
                                       "\u00D7 1/(e^{hc/(\u03BBkT)} - 1)"),
                        QRect(238, 0, 324, ui::kToolBarHeight));
    Label18->setAlignment(Qt::AlignCenter);
    Label21 = ui::label(ToolBar4, "Label21", QStringLiteral("Stefan\u00B4s law : P(t) = \u03C3AT\u2074"),
                        QRect(562, 0, 230, ui::kToolBarHeight));
    Label21->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
}

void TFrameBlackbodyradiation::InitializeFrame() {
    // Raising the list keeps it in front of the groups it covers when opened.
    ListBox2->raise();

    Edit14->setText(num::exponent(kSpeedOfLight, 5, 2));
    Edit24->setText(num::exponent(kPlanck, 5, 2));
    Edit28->setText(num::exponent(kPlanckEV, 5, 2));
    Edit29->setText(num::exponent(kBoltzmann, 5, 2));
    Edit32->setText(num::exponent(kWien, 5, 2));
    Edit33->setText(num::exponent(kStefan, 5, 2));

    Edit1->setText(num::exponent(kSunRadius, 5, 2));
    BodyRadius = kSunRadius;

    // Both converter results open with the text for an infinite value.
    Edit3->setText(QStringLiteral("0"));
    Button7Click();
    Edit9->setText(QStringLiteral("0"));
    Button2Click();

    // Every chart is set up once here, before any range is chosen.
    for (int chart = 1; chart <= 6; ++chart)
        setUpChart(chart);

    // A new frame's list shows its start text, so this choice always runs.
    ListBoxItem16->setText(kStartText);
    // ListBoxItem20Click chooses chart 4, the same chart as SelectedChart's start value.
    ListBoxItem20Click();
}

void TFrameBlackbodyradiation::FrameResized() {
    const int w = width();
    const int h = height();
    // The toolbar stays at the bottom, at full width.
    ToolBar4->setGeometry(0, std::max(0, h - ui::kToolBarHeight), w, ui::kToolBarHeight);
    Label20->setGeometry(8, 0, 230, ui::kToolBarHeight);
    // For a width of 1000, Label21 starts at x 762 and Label18 runs from 238 with width 524, so
    // the three labels share the bar without overlapping.
    Label21->setGeometry(std::max(0, w - 238), 0, 230, ui::kToolBarHeight);
    Label18->setGeometry(238, 0, std::max(0, w - 476), ui::kToolBarHeight);

    // Panel11 fills from the top down to the toolbar. The move keeps its bottom on the toolbar's
    // top, even when its height was clamped to 0.
    Panel11->setGeometry(0, 0, kPanelWidth, std::max(0, ToolBar4->y()));
    Panel11->move(0, ToolBar4->y() - Panel11->height());
    // Panel3 takes the rest of the width to the right of Panel11, at the same height.
    Panel3->setGeometry(Panel11->width(), 0, std::max(0, w - Panel11->width()), Panel11->height());
    Panel3->move(Panel3->x(), ToolBar4->y() - Panel3->height());
    layoutCharts();

    // GroupBox3 is kept 30 pixels below GroupBox1.
    GroupBox3->move(GroupBox3->x(), GroupBox1->y() + GroupBox1->height() + 30);

    // The used constants show only where they leave the converter above
    // them uncovered.
    const int panel2Y = ToolBar4->y() - Panel11->y() - Panel2->height() - 8;
    // Example: with the toolbar at y 700, Panel2 goes to 700 − 153 − 8 = 539, below the
    // converter's bottom at 390 + 139 = 529, so it shows. With the toolbar at y 680 it would go to
    // 519 and is hidden.
    Panel2->setVisible(panel2Y >= GroupBox3->y() + GroupBox3->height());
    Panel2->move(Panel2->x(), panel2Y);
}

// ---- Read-outs -------------------------------------------------------------

void TFrameBlackbodyradiation::showPeakReadouts(double temperature, bool afterTemperatureOk) {
    // The model computes the peak values. The file-level state is updated before any read-out,
    // because showRadiatedPower and drawChosenCurve read ChosenTemperature and LambdaMax
    // afterwards.
    const PeakReadouts r = peakReadouts(temperature);
    ChosenTemperature = temperature;
    LambdaMax = r.lambdaMax;
    PeakFrequency = r.peakFrequency;
    PeakPhotonEnergy = r.photonEnergyEv;
    Edit11->setText(num::exponent(LambdaMax, 5, 2));
    // LambdaMax is in metres; dividing by 1e-9 gives nanometres. The value is printed with more
    // digits after the Ok button than after a range choice.
    Edit5->setText(afterTemperatureOk ? num::fixed(LambdaMax / 1e-9, 7, 4) : num::fixed(LambdaMax / 1e-9, 5, 2));
    // Hertz divided by 1e12 gives the terahertz read-out.
    Edit12->setText(num::fixed(PeakFrequency / 1e12, 5, 2));
    Edit15->setText(num::exponent(r.peakEmittance, 5, 2));
    // The photon energy in joules is the eV value times kJoulePerEv.
    Edit6->setText(num::exponent(PeakPhotonEnergy * kJoulePerEv, 5, 2));
    Edit10->setText(num::exponent(PeakPhotonEnergy, 5, 2));
}

void TFrameBlackbodyradiation::showRadiatedPower() {
    // Uses BodyRadius and ChosenTemperature as they stand, so callers must set both first.
    const RadiatedPower p = radiatedPower(BodyRadius, ChosenTemperature);
    Edit7->setText(num::exponent(p.area, 5, 2));
    Edit2->setText(num::exponent(p.power, 5, 2));
}

void TFrameBlackbodyradiation::drawChosenCurve(int chart) {
    const RangeChart& rc = rangeCharts()[static_cast<size_t>(chart - 1)];
    const TemperatureRange& range = temperatureRanges()[static_cast<size_t>(chart - 1)];
    ChartSeries* curve = this->*rc.chosenCurve;
    // The curve is sampled with the range's curve step at the chosen temperature and replaces the
    // previous points.
    const Curve c = planckCurve(range.curveStep, ChosenTemperature);
    curve->clear();
    curve->addPoints(c.x, c.y);

    // The drop line ends at the peak as printed (5 significant digits).
    const double peak = num::toFloat(Edit15->text()).value_or(std::numeric_limits<double>::quiet_NaN());
    ChartSeries* marker = this->*rc.marker;
    marker->clear();
    // The marker is a vertical line at λmax from 0.01 up to that peak. If the read-out does not
    // parse, its top is NaN.
    marker->addXY(LambdaMax, 0.01);
    marker->addXY(LambdaMax, peak);
}

void TFrameBlackbodyradiation::Button1Click() {
    // Both inputs are read before anything changes, so a bad radius leaves
    // the read-outs and the curve as they were; either gives the same message.
    const auto temperature = num::readFloat(Edit8, kNotANumber);
    if (!temperature) return;
    const auto radius = num::readFloat(Edit1, kNotANumber);
    if (!radius) return;
    // The radius is stored only once both inputs have parsed.
    BodyRadius = *radius;
    showPeakReadouts(*temperature, true);
    showRadiatedPower();
    drawChosenCurve(SelectedChart);
}

void TFrameBlackbodyradiation::Button4Click() {
    const auto radius = num::readFloat(Edit1);
    // Only the power read-outs change here; the temperature, peak values and curve stay as they
    // were.
    if (!radius) return;
    BodyRadius = *radius;
    showRadiatedPower();
}

void TFrameBlackbodyradiation::Button5Click() {
    Edit1->setText(num::exponent(kSunRadius, 5, 2));
    // BodyRadius is read back from the printed text, so it equals the rounded value shown, or
    // kSunRadius if that text does not parse.
    BodyRadius = num::toFloat(Edit1->text()).value_or(kSunRadius);
    showRadiatedPower();
}

void TFrameBlackbodyradiation::Button7Click() {
    const auto wavelength = num::readFloat(Edit3, kNotANumber);
    // A value that does not parse leaves the previous frequency result in Edit4.
    if (!wavelength) return;
    Edit4->setText(num::fixed(wavelengthNmToFrequencyTHz(*wavelength), 5, 2));
}

void TFrameBlackbodyradiation::Button2Click() {
    const auto frequency = num::readFloat(Edit9, kNotANumber);
    // A value that does not parse leaves the previous wavelength result in Edit13.
    if (!frequency) return;
    Edit13->setText(num::fixed(frequencyTHzToWavelengthNm(*frequency), 5, 2));
}

// ---- Range list ------------------------------------------------------------

void TFrameBlackbodyradiation::KopListbox2Click() {
    // The list counts as closed exactly when its height is the closed height; at any other height
    // a heading click closes it.
    if (ListBox2->height() == kListClosedHeight) {
        ListBox2->resize(ListBox2->width(), kListOpenHeight);
        ListBox2->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        ListBox2->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        // Raised again so that the opened list covers the groups below it.
        ListBox2->raise();
    } else {
        collapseRangeList();
    }
}

void TFrameBlackbodyradiation::collapseRangeList() {
    ListBox2->resize(ListBox2->width(), kListClosedHeight);
    ListBox2->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ListBox2->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Scrolling back to the top makes the closed list show the heading and the current choice.
    ListBox2->scrollToTop();
}

void TFrameBlackbodyradiation::chooseRange(int chart) {
    const RangeChart& rc = rangeCharts()[static_cast<size_t>(chart - 1)];
    const QString current = QStringLiteral("  ") + QString::fromUtf8(rc.listText);
    // Choosing the range that is already shown does nothing, so the temperature typed for it is
    // kept.
    if (ListBoxItem16->text() == current) return;
    ListBoxItem16->setText(current);

    SelectedChart = chart;
    fillFixedCurves(chart);
    // Only the chosen chart stays visible.
    for (int k = 1; k <= 6; ++k)
        (this->*rangeCharts()[static_cast<size_t>(k - 1)].chart)->setVisible(k == chart);
    resetZoom(chart);

    // The range's default temperature replaces whatever was typed, and the read-outs use the
    // shorter nanometre format.
    const double temperature = temperatureRanges()[static_cast<size_t>(chart - 1)].defaultTemperature;
    Edit8->setText(num::shortest(temperature));
    showPeakReadouts(temperature, false);
    // The radiated power comes from the radius as it stands in its edit,
    // confirmed or not. A radius that is no number keeps only the power
    // read-outs as they were; the rest of the choice still completes, and
    // the message comes once the screen shows the new range.
    const auto radius = num::toFloat(Edit1->text());
    if (radius) {
        BodyRadius = *radius;
        showRadiatedPower();
    }
    drawChosenCurve(chart);

    // The list closes before the title changes and before any radius message appears.
    collapseRangeList();
    SimulationFrame::setShellTitle(kTitlePrefix + QString::fromUtf8(rc.rangeTitle));
    if (!radius) Messages::conversionError(Edit1->text());
}

// Rows map to charts by their names, not in order: ListBoxItem18 chooses chart 1 and ListBoxItem17
// chart 2.
void TFrameBlackbodyradiation::ListBoxItem17Click() { chooseRange(2); }
void TFrameBlackbodyradiation::ListBoxItem18Click() { chooseRange(1); }
void TFrameBlackbodyradiation::ListBoxItem19Click() { chooseRange(3); }
void TFrameBlackbodyradiation::ListBoxItem20Click() { chooseRange(4); }
void TFrameBlackbodyradiation::ListBoxItem21Click() { chooseRange(5); }
void TFrameBlackbodyradiation::ListBoxItem22Click() { chooseRange(6); }
