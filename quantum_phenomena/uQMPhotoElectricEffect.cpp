/*
 * Shows the photoelectric effect as a settings panel beside a chart. The panel has a work function
 * for material Xx, the incident frequency, the results for Xx, sodium and silver, a
 * wavelength/frequency converter and the constants used. The chart draws Kf-max against frequency
 * as a straight line per material, with a vertical line at the chosen frequency and a spectrum
 * band strip along its foot. The working values are file-scope variables shared by every method,
 * and InitializeFrame resets them. The Ok and D slots read an edit, update those values and then
 * redraw only the read-outs and series that depend on them.
 */
#include "quantum_phenomena/uQMPhotoElectricEffect.h"

#include "common/Chart.h"
#include "common/FloatingPanels.h"
#include "common/Messages.h"
#include "common/Numbers.h"
#include "common/Widgets.h"
#include "quantum_phenomena/uQMBandStrip.h"
#include "quantum_phenomena/uQMPhotoElectricEffectModel.h"

using namespace photoelectric;
using ui::colors::crimson;
using ui::colors::darkOliveGreen;

namespace {

// Working values of the simulation; they outlive a frame and are set again
// by InitializeFrame.
double FrequencyTHz = 1000;
// Set by photonQuantities from FrequencyTHz and then read by materialRows, so photonQuantities
// must run before the material rows are filled.
double WavelengthNm = 0;
double PhotonEnergyEV = 0;
// Only material Xx's work function is variable; sodium and silver use the model's constants.
double WorkFunctionXx = 1;   // eV
// This and CutOffWavelength are written by showCutOff, and only for material Xx.
double CutOffFrequency = 0;  // THz
double CutOffWavelength = 0; // nm
// The right end of each material line on the chart; InitializeFrame restores it before the lines
// are drawn.
double MaxFrequencyTHz = kMaxFrequencyTHz;

const QString kNotANumber = QStringLiteral("Invalid value! This must be a valid number (floating point)");
const QString kNotAPositiveNumber = QStringLiteral("Invalid value! This must be a valid number > 0 (floating point)");
const QString kWorkFunctionNotPositive = QStringLiteral(
    "The work function \u03A6 is a positive-defined quantity for any stable material.  \u03A6 \u2264 0 describes a "
    "non-stable, non-equilibrium situation that would immediately correct itself by electron emission making "
    "\u03A6 positive again.");
// Shown in a Kf-max field when the photon energy does not exceed that material's work function.
const QString kTooLow = QStringLiteral("0 - frequency to low");

const QString kExplanation = QStringLiteral("/wp-content/uploads/2026/04/QMPhotoElectricEffectEng.pdf");

/// A material line's legend text: its work function and cut-off frequency.
QString materialTitle(const QString& material, double workFunctionEV) {
    // Formats the legend text as "name : ϕ = …, fc = …", where fc comes from the model's
    // cutOffFrequencyTHz for the same work function.
    return QStringLiteral("%1 : \u03D5 = %2 , fc = %3")
        .arg(material, num::fixed(workFunctionEV, 5, 2), num::fixed(cutOffFrequencyTHz(workFunctionEV), 5, 2));
}

constexpr int kPanelWidth = 340;
constexpr int kLabelWidth = 248;
// Read-outs sit in a right-hand column at x 252, and at width 78 they end at 330, just inside the
// 332-wide group boxes.
constexpr int kFieldX = 252;
constexpr int kFieldWidth = 78;
constexpr int kRow = 24;

} // namespace

// Build order matters: InitializeFrame writes into every edit, into Label2 through writeCaptions
// and into the chart series, so all of them must exist before it runs.
TFramePhotoElectricEffect::TFramePhotoElectricEffect(QWidget* owner) : SimulationFrame(owner, kExplanation) {
    setObjectName(QStringLiteral("FramePhotoElectricEffect"));
    buildSettingsPanel();
    buildChart();
    // Placeholder geometry only; FrameResized stretches the tool bar along the frame's bottom
    // edge.
    ToolBar4 = ui::panel(this, "ToolBar4", QRect(0, 0, 100, ui::kToolBarHeight));
    Label2 = ui::label(ToolBar4, "Label2", QString(), QRect(0, 0, 100, ui::kToolBarHeight));
    Label2->setAlignment(Qt::AlignCenter);
    InitializeFrame();
}

TFramePhotoElectricEffect::~TFramePhotoElectricEffect() = default;

void TFramePhotoElectricEffect::buildSettingsPanel() {
    Panel11 = ui::panel(this, "Panel11", QRect(0, 0, kPanelWidth, 600));
    QFont compact = Panel11->font();
    // Panel11 is shrunk to 90 % of its inherited font size, and the heading below is then enlarged
    // from that.
    compact.setPointSizeF(compact.pointSizeF() * 0.9);
    Panel11->setFont(compact);
    Label100 = ui::label(Panel11, "Label100", QStringLiteral("Settings "), QRect(8, 2, 320, 22));
    QFont heading = Label100->font();
    heading.setBold(true);
    heading.setPointSize(heading.pointSize() + 2);
    Label100->setFont(heading);

    // The used-constants panel is created last, so as the newest sibling it is stacked above the
    // groups it may overlap.
    buildWorkFunctionGroup();
    buildFrequencyGroup();
    buildResultsGroup();
    buildConverterGroup();
    buildUsedConstantsPanel();

    // Connections are made only after the builders have run, because each button pointer is null
    // until its group builds it.
    connect(Button2, &QPushButton::clicked, this, &TFramePhotoElectricEffect::Button2Click);
    connect(Button3, &QPushButton::clicked, this, &TFramePhotoElectricEffect::Button3Click);
    connect(Button5, &QPushButton::clicked, this, &TFramePhotoElectricEffect::Button5Click);
    connect(Button4, &QPushButton::clicked, this, &TFramePhotoElectricEffect::Button4Click);
    connect(Button7, &QPushButton::clicked, this, &TFramePhotoElectricEffect::Button7Click);
    connect(Button1, &QPushButton::clicked, this, &TFramePhotoElectricEffect::Button1Click);
}

void TFramePhotoElectricEffect::buildWorkFunctionGroup() {
    // The titles of this group and the texts of Label37 and Label32 are written later by
    // writeCaptions.
    GroupBox2 = ui::groupBox(Panel11, "GroupBox2", QString(), QRect(4, 26, 332, 96));
    Label37 = ui::label(GroupBox2, "Label37", QString(), QRect(8, 22, 120, 22));
    Edit42 = ui::inputEdit(GroupBox2, "Edit42", QRect(126, 22, 100, 22));
    Button5 = ui::button(GroupBox2, "Button5", QStringLiteral("Ok"), QRect(232, 21, 44, 24));
    Button4 = ui::button(GroupBox2, "Button4", QStringLiteral("D"), QRect(280, 21, 40, 24));
    Label34 = ui::label(GroupBox2, "Label34", QStringLiteral("fc - cut-off frequentie Xx (Terahertz) : "),
                        QRect(8, 22 + kRow, kLabelWidth, 22));
    Edit28 = ui::readOut(GroupBox2, "Edit28", QRect(kFieldX, 22 + kRow, kFieldWidth, 22));
    Label32 = ui::label(GroupBox2, "Label32", QString(), QRect(8, 22 + 2 * kRow, kLabelWidth, 22));
    Edit15 = ui::readOut(GroupBox2, "Edit15", QRect(kFieldX, 22 + 2 * kRow, kFieldWidth, 22));
}

void TFramePhotoElectricEffect::buildFrequencyGroup() {
    GroupBox3 = ui::groupBox(Panel11, "GroupBox3", QStringLiteral("Change the frequency of the incident radiation"),
                             QRect(4, 126, 332, 142));
    Label33 = ui::label(GroupBox3, "Label33", QStringLiteral("f - frequency incident radiation (Terahertz) : "),
                        QRect(8, 20, 316, 20));
    // Drawn in dark violet, the same colour as Series4, the chosen-frequency line.
    Edit1 = ui::inputEdit(GroupBox3, "Edit1", QRect(126, 20 + 22, 100, 22), ui::colors::darkViolet);
    Button2 = ui::button(GroupBox3, "Button2", QStringLiteral("Ok"), QRect(232, 19 + 22, 44, 24));
    Button3 = ui::button(GroupBox3, "Button3", QStringLiteral("D"), QRect(280, 19 + 22, 40, 24));
    Label1 = ui::label(GroupBox3, "Label1", QString(), QRect(8, 44 + kRow, kLabelWidth, 22));
    Edit2 = ui::readOut(GroupBox3, "Edit2", QRect(kFieldX, 44 + kRow, kFieldWidth, 22));
    Label4 = ui::label(GroupBox3, "Label4", QStringLiteral("Ef - energy photon (h*f in Joule) : "),
                       QRect(8, 44 + 2 * kRow, kLabelWidth, 22));
    Edit3 = ui::readOut(GroupBox3, "Edit3", QRect(kFieldX, 44 + 2 * kRow, kFieldWidth, 22));
    Label5 = ui::label(GroupBox3, "Label5", QStringLiteral("Ef - energy photon (h*f in eV) : "),
                       QRect(8, 44 + 3 * kRow, kLabelWidth, 22));
    Edit10 = ui::readOut(GroupBox3, "Edit10", QRect(kFieldX, 44 + 3 * kRow, kFieldWidth, 22));
}

void TFramePhotoElectricEffect::buildResultsGroup() {
    GroupBox1 = ui::groupBox(Panel11, "GroupBox1", QString(), QRect(4, 272, 332, 170));
    struct Row {
        QGroupBox** box;
        const char* boxName;
        QColor color;
        QLabel** kLabel;
        const char* kLabelName;
        QLineEdit** kEdit;
        const char* kEditName;
        QLabel** vLabel;
        const char* vLabelName;
        QLineEdit** vEdit;
        const char* vEditName;
    };
    // Each row names the frame members to fill, so the loop below assigns the real fields. The box
    // colours match the series colours: crimson for Xx, orange for sodium and royal blue for
    // silver.
    const Row rows[] = {
        {&GroupBox4, "GroupBox4", crimson, &Label23, "Label23", &Edit11, "Edit11", &Label27, "Label27", &Edit13,
         "Edit13"},
        {&GroupBox5, "GroupBox5", ui::colors::orange, &Label10, "Label10", &Edit7, "Edit7", &Label9, "Label9", &Edit6,
         "Edit6"},
        {&GroupBox7, "GroupBox7", ui::colors::royalBlue, &Label12, "Label12", &Edit9, "Edit9", &Label11, "Label11",
         &Edit8, "Edit8"},
    };
    // Boxes land at y = 20, 70 and 120 with height 48, so the last one ends at 168, inside
    // GroupBox1's height of 170.
    int y = 20;
    for (const Row& r : rows) {
        *r.box = ui::groupBox(GroupBox1, r.boxName, QString(), QRect(6, y, 320, 48), r.color);
        *r.kLabel = ui::label(*r.box, r.kLabelName, QStringLiteral("Kf-max in eV :"), QRect(6, 20, 84, 22));
        *r.kEdit = ui::readOut(*r.box, r.kEditName, QRect(90, 20, 124, 22));
        *r.vLabel = ui::label(*r.box, r.vLabelName, QStringLiteral("Vstop in V : "), QRect(220, 20, 66, 22));
        *r.vEdit = ui::readOut(*r.box, r.vEditName, QRect(280, 20, 36, 22));
        y += 50;
    }
}

void TFramePhotoElectricEffect::buildConverterGroup() {
    // Two independent conversions, each with its own Ok button: Button7 turns Edit45's wavelength
    // into Edit46's frequency, and Button1 turns Edit47's frequency into Edit48's wavelength.
    GroupBox6 = ui::groupBox(Panel11, "GroupBox6", QStringLiteral("Convert wave length to frequency and vice versa."),
                             QRect(4, 446, 332, 120));
    Label42 = ui::label(GroupBox6, "Label42", QStringLiteral("Wavelength (Nanometer) :"), QRect(8, 22, 150, 22));
    Edit45 = ui::inputEdit(GroupBox6, "Edit45", QRect(160, 22, 100, 22));
    Button7 = ui::button(GroupBox6, "Button7", QStringLiteral("Ok"), QRect(266, 21, 44, 24));
    Label45 = ui::label(GroupBox6, "Label45", QStringLiteral("Frequency (TeraHertz) :"), QRect(8, 22 + kRow, 150, 22));
    Edit46 = ui::readOut(GroupBox6, "Edit46", QRect(160, 22 + kRow, 100, 22));
    Label51 =
        ui::label(GroupBox6, "Label51", QStringLiteral("Frequency (TeraHertz) :"), QRect(8, 22 + 2 * kRow, 150, 22));
    Edit47 = ui::inputEdit(GroupBox6, "Edit47", QRect(160, 22 + 2 * kRow, 100, 22));
    Button1 = ui::button(GroupBox6, "Button1", QStringLiteral("Ok"), QRect(266, 21 + 2 * kRow, 44, 24));
    Label52 =
        ui::label(GroupBox6, "Label52", QStringLiteral("Wavelength (Nanometer) :"), QRect(8, 22 + 3 * kRow, 150, 22));
    Edit48 = ui::readOut(GroupBox6, "Edit48", QRect(160, 22 + 3 * kRow, 100, 22));
}

void TFramePhotoElectricEffect::buildUsedConstantsPanel() {
    // Placed at y = 0 for now; FrameResized moves it to just above the tool bar and decides
    // whether it shows.
    Panel2 = ui::panel(Panel11, "Panel2", QRect(4, 0, 332, 96), QColor(0xF5, 0xF5, 0xF0));
    Label26 = ui::label(Panel2, "Label26", QStringLiteral("Used constants"), QRect(8, 2, 200, 20));
    Label7 = ui::label(Panel2, "Label7", QStringLiteral("c, speed of light - m/s  :"), QRect(8, 24, 200, 22));
    Edit4 = ui::readOut(Panel2, "Edit4", QRect(kFieldX, 24, kFieldWidth, 22));
    Label13 = ui::label(Panel2, "Label13", QStringLiteral("h, Planck\u00B4s constant - J.s :"), QRect(8, 48, 200, 22));
    Edit24 = ui::readOut(Panel2, "Edit24", QRect(kFieldX, 48, kFieldWidth, 22));
    Label15 = ui::label(Panel2, "Label15", QStringLiteral("h, Planck\u00B4s constant - eV.s :"), QRect(8, 72, 200, 22));
    Edit5 = ui::readOut(Panel2, "Edit5", QRect(kFieldX, 72, kFieldWidth, 22));
}

void TFramePhotoElectricEffect::buildChart() {
    // The chart panel starts at x = kPanelWidth, to the right of the settings panel.
    Panel1 = ui::panel(this, "Panel1", QRect(kPanelWidth, 0, 600, 600), Qt::white);
    Chart2 = new Chart(Panel1);
    Chart2->setObjectName(QStringLiteral("Chart2"));
    Chart2->setGeometry(Panel1->rect());
    // Series1 to Series3 are the material lines for Xx, sodium and silver; Series4 is the vertical
    // chosen-frequency line.
    Series1 = Chart2->addSeries(SeriesKind::Line);
    Series2 = Chart2->addSeries(SeriesKind::Line);
    Series3 = Chart2->addSeries(SeriesKind::Line);
    Series4 = Chart2->addSeries(SeriesKind::Line);

    using namespace spectrum;
    const QColor outline(0x80, 0x80, 0x80);
    // Adjacent bands leave their shared sides undrawn, so the three bands outline one box. The
    // visible band has no fill colour and uses a gradient ordered by frequency instead.
    const Band infrared = makeBand("Rectangle11", QStringLiteral("Infrared"), QColor(0xFF0000), outline,
                                   SideTop | SideLeft | SideBottom, {1.0 / 12.0, false});
    Band visible = makeBand("Rectangle18", QStringLiteral("Visible light"), QColor(), outline, SideTop | SideBottom,
                            {1.0 / 4.0, false});
    visible.gradient = GradientOrder::Frequency;
    const Band ultraviolet = makeBand("Rectangle10", QStringLiteral("Ultraviolet"), QColor(0x660099), outline,
                                      SideTop | SideBottom | SideRight, {0.0, true});
    m_bands = std::make_unique<BandStrip>(Chart2, Panel1, std::vector{infrared, visible, ultraviolet}, 18.0, 4.0, 3.0);
    // The hook is installed only after m_bands exists, because Chart2AfterDraw dereferences it on
    // every draw.
    Chart2->onAfterDraw = [this] { Chart2AfterDraw(); };
}

void TFramePhotoElectricEffect::InitializeFrame() {
    MaxFrequencyTHz = kMaxFrequencyTHz;

    Edit4->setText(num::exponent(kSpeedOfLight, 5, 2));
    Edit24->setText(num::exponent(kPlanck, 5, 2));
    Edit5->setText(num::exponent(kPlanckEV, 5, 2));

    WorkFunctionXx = 1;
    // Edit42 must hold its text before writeCaptions, because the GroupBox4 title is built from
    // that text.
    Edit42->setText(num::fixed(WorkFunctionXx, 5, 2));
    showCutOff();

    writeCaptions();

    FrequencyTHz = 1000;
    Edit1->setText(num::fixed(FrequencyTHz, 5, 2));
    // Passing false skips materialRows and chosenFrequencyLine. Both run later here: the rows once
    // the captions exist, and the line once the axis range is set.
    photonQuantities(false);

    Edit45->setText(QStringLiteral("0"));
    // The converter read-outs are filled by running the same slots as their Ok buttons.
    Button7Click();
    Edit47->setText(QStringLiteral("0"));
    Button1Click();

    materialRows();

    styleFrequencyChart();
    materialLine(Series1, WorkFunctionXx);
    materialLine(Series2, kSodiumWorkFunction);
    materialLine(Series3, kSilverWorkFunction);
    Series4->clear();
    // The y values −12 and 12 match the left-axis range set in styleFrequencyChart, so the line
    // spans the full height.
    Series4->addXY(FrequencyTHz, -12);
    Series4->addXY(FrequencyTHz, 12);
}

void TFramePhotoElectricEffect::writeCaptions() {
    GroupBox1->setTitle(QStringLiteral("Stop potential Vstop \u221D Largest kinetic energy Kf-max"));
    GroupBox2->setTitle(QStringLiteral("Change work function \u03D5 for variable material Xx"));
    // This title repeats Edit42's text as typed, not the stored WorkFunctionXx.
    GroupBox4->setTitle(QStringLiteral("Chosen material Xx - \u03D5 = ") + Edit42->text());
    GroupBox5->setTitle(QStringLiteral("Sodium - \u03D5 = %1 eV").arg(num::fixed(kSodiumWorkFunction, 5, 2)));
    GroupBox7->setTitle(QStringLiteral("Silver - \u03D5 = %1 eV").arg(num::fixed(kSilverWorkFunction, 5, 2)));
    Label37->setText(QStringLiteral("\u03D5 - Xx (eV) :"));
    Label1->setText(QStringLiteral("\u2C96 - wavelength incident radiation (Nanom.) :"));
    Label32->setText(QStringLiteral("\u2C96c - cut-off wavelength Xx (Nanom.) :"));
    Label2->setText(
        QStringLiteral("Ef = hf            Kf-max = hf - \u03D5 = Vstop            fc = \u03D5/h            "
                       "\u2C96 c = hc/\u03D5"));
}

void TFramePhotoElectricEffect::styleFrequencyChart() {
    Chart2->setBackgroundColor(Qt::white);
    Chart2->setTitleVisible(false);
    ChartAxis& bottom = Chart2->bottomAxis();
    // 0 to 3000 THz on the bottom axis and −12 to 12 eV on the left axis; the material lines and
    // the chosen-frequency line are drawn into these ranges.
    bottom.setRange(0, 3000);
    bottom.setTitle(QStringLiteral("Frequentie incident radiation in TeraHertz"));
    bottom.setTitleFont(ui::designFont(12));
    bottom.setTitleColor(darkOliveGreen);
    bottom.setLabelFont(ui::designFont(11));
    bottom.setLabelColor(darkOliveGreen);
    bottom.setValueFormat(QStringLiteral("00E-0"));
    ChartAxis& left = Chart2->leftAxis();
    left.setRange(-12, 12);
    left.setTitle(QStringLiteral("Kf-max in eV"));
    left.setTitleFont(ui::designFont(12));
    left.setTitleColor(darkOliveGreen);
    Chart2->topAxis().setVisible(false);
    // Blank foot lines keep the frequency axis and its title clear of the
    // band strip along the chart's foot.
    Chart2->setFootLines({QStringLiteral(" "), QStringLiteral(" ")});
    Chart2->setLegendVisible(true);
    // The legend keeps clear of the window's right edge.
    Chart2->setMargins(QMargins(0, 0, 8, 0));

    Series1->setColor(crimson);
    Series1->setTitle(QStringLiteral("Material Xx "));
    Series2->setColor(ui::colors::orange);
    Series2->setTitle(materialTitle(QStringLiteral("Sodium"), kSodiumWorkFunction));
    Series3->setColor(ui::colors::royalBlue);
    Series3->setTitle(materialTitle(QStringLiteral("Silver"), kSilverWorkFunction));
    Series4->setColor(ui::colors::darkViolet);
    Series4->setTitle(QStringLiteral("Chosen frequency"));
}

void TFramePhotoElectricEffect::photonQuantities(bool withMaterials) {
    WavelengthNm = wavelengthNm(FrequencyTHz);
    Edit2->setText(num::fixed(WavelengthNm, 5, 2));
    PhotonEnergyEV = photonEnergyEV(FrequencyTHz);
    // The Joule read-out is the eV energy multiplied by the elementary charge.
    Edit3->setText(num::exponent(PhotonEnergyEV * kElementaryCharge, 5, 2));
    Edit10->setText(num::exponent(PhotonEnergyEV, 5, 2));
    // With false, only the photon read-outs change; the material rows and chosen-frequency line
    // keep their old values.
    if (!withMaterials) return;
    materialRows();
    chosenFrequencyLine();
}

void TFramePhotoElectricEffect::materialRows() {
    const struct {
        double workFunction;
        QLineEdit* kEdit;
        QLineEdit* vEdit;
    } rows[] = {
        {kSilverWorkFunction, Edit9, Edit8}, {kSodiumWorkFunction, Edit7, Edit6}, {WorkFunctionXx, Edit11, Edit13}};
    for (const auto& r : rows) {
        // The value is the photon energy less the work function, as the tool bar caption states.
        // Zero, a negative value or NaN all fail the test below and show kTooLow.
        const double k = maxKineticEnergyEV(PhotonEnergyEV, r.workFunction);
        if (k > 0) {
            r.kEdit->setText(num::fixed(k, 5, 2));
            // Vstop copies the Kf-max text, because a stop potential in volts equals the kinetic
            // energy in eV.
            r.vEdit->setText(r.kEdit->text());
        } else {
            r.kEdit->setText(kTooLow);
            r.vEdit->setText(QStringLiteral("0"));
        }
    }
}

void TFramePhotoElectricEffect::chosenFrequencyLine() {
    Series4->clear();
    // The line reads the axis's current range instead of fixed numbers, so it stays full height if
    // the range changes.
    Series4->addXY(FrequencyTHz, Chart2->leftAxis().minimum());
    Series4->addXY(FrequencyTHz, Chart2->leftAxis().maximum());
}

// Kf-max is linear in frequency, so two points draw the whole line. It starts at (0, −ϕ), for
// example (0, −1) for the default Xx, and crosses zero at the cut-off frequency.
void TFramePhotoElectricEffect::materialLine(ChartSeries* series, double workFunction) {
    series->clear();
    series->addXY(0, -workFunction);
    series->addXY(MaxFrequencyTHz, photonEnergyEV(MaxFrequencyTHz) - workFunction);
}

void TFramePhotoElectricEffect::showCutOff() {
    CutOffWavelength = cutOffWavelengthNm(WorkFunctionXx);
    Edit15->setText(num::fixed(CutOffWavelength, 5, 2));
    CutOffFrequency = cutOffFrequencyTHz(WorkFunctionXx);
    Edit28->setText(num::fixed(CutOffFrequency, 5, 2));
}

// Runs after Xx's work function changes. Only the cut-offs, the result rows, Series1 and
// GroupBox4's title are refreshed; the sodium and silver lines stay as they are.
void TFramePhotoElectricEffect::workFunctionQuantities() {
    showCutOff();
    materialRows();
    materialLine(Series1, WorkFunctionXx);
    GroupBox4->setTitle(QStringLiteral("Chosen material Xx - \u03D5 = ") + Edit42->text());
}

void TFramePhotoElectricEffect::Button2Click() {
    const auto f = num::readFloat(Edit1, kNotANumber);
    // When no number is read, every value and read-out stays unchanged.
    if (!f) return;
    FrequencyTHz = *f;
    photonQuantities(true);
}

void TFramePhotoElectricEffect::Button3Click() {
    // D restores the default of 1000 THz, the same one InitializeFrame writes.
    FrequencyTHz = 1000;
    Edit1->setText(num::fixed(FrequencyTHz, 5, 2));
    photonQuantities(true);
}

void TFramePhotoElectricEffect::Button5Click() {
    const auto phi = num::readFloat(Edit42, kNotAPositiveNumber);
    if (!phi) return;
    // The test is negated, so NaN, which fails every comparison, is also rejected along with zero
    // and negative values.
    if (!(*phi > 0)) {
        Messages::showMessage(kWorkFunctionNotPositive);
        return;
    }
    WorkFunctionXx = *phi;
    workFunctionQuantities();
}

void TFramePhotoElectricEffect::Button4Click() {
    // D restores the default work function of 1 eV, the same one InitializeFrame writes.
    WorkFunctionXx = 1;
    Edit42->setText(num::fixed(WorkFunctionXx, 5, 2));
    workFunctionQuantities();
}

void TFramePhotoElectricEffect::Button7Click() {
    const auto lambda = num::readFloat(Edit45, kNotANumber);
    if (!lambda) return;
    Edit46->setText(num::fixed(frequencyTHz(*lambda), 5, 2));
}

void TFramePhotoElectricEffect::Button1Click() {
    const auto f = num::readFloat(Edit47, kNotANumber);
    if (!f) return;
    Edit48->setText(num::fixed(wavelengthNm(*f), 5, 2));
}

// Lays the band strip out again to match the chart's geometry after each draw.
void TFramePhotoElectricEffect::Chart2AfterDraw() { m_bands->relayout(); }

void TFramePhotoElectricEffect::FrameResized() {
    const int toolBarY = height() - ui::kToolBarHeight;
    ToolBar4->setGeometry(0, toolBarY, width(), ui::kToolBarHeight);
    Label2->setGeometry(0, 0, width(), ui::kToolBarHeight);

    // The settings panel fills the full height above the tool bar; the chart panel then takes the
    // remaining width at the same height.
    Panel11->setGeometry(0, 0, kPanelWidth, toolBarY);
    Panel11->move(0, toolBarY - Panel11->height());
    Panel1->setGeometry(Panel11->width(), 0, width() - Panel11->width(), Panel11->height());
    Panel1->move(Panel1->x(), toolBarY - Panel1->height());
    Chart2->setGeometry(Panel1->rect());

    // The used-constants panel sits 8 units above the tool bar, and shows
    // only where it does not cover the converter group above it.
    const int constantsY = toolBarY - Panel2->height() - 8 - Panel11->y();
    Panel2->move(Panel2->x(), constantsY);
    // GroupBox6 spans y 446 to 565, since its bottom is top plus height minus one. With Panel11 at
    // y = 0 and Panel2 96 high, constantsY = toolBarY − 104, so the panel shows only once toolBarY
    // exceeds 669.
    Panel2->setVisible(constantsY > GroupBox6->geometry().bottom());
}
