/*
 * Builds the widgets and input checks that the Schrödinger screens share: a radio-row layout, the
 * object-mass group, a joule/electronvolt converter, an energy calculator, interval fields and the
 * table of used constants. Each reader parses an edit's text, shows a message on bad input and
 * returns an empty optional, so callers act only on a value. massGroup wires the preset buttons to
 * a PresetGroup whose actions write the caller's mass through a reference. acceptCustomMass stores
 * a checked custom mass and then reapplies the custom preset, so the mass and custom-mass
 * variables must outlive the group.
 */
#include "schrodinger/uQMSchrodingerPanels.h"

#include "common/Chart.h"
#include "common/Controls.h"
#include "common/Messages.h"
#include "common/Numbers.h"
#include "common/PresetGroup.h"
#include "common/Widgets.h"

#include <algorithm>
#include <cfloat>

namespace qmpanels {

QString e5(double v) { return num::exponent(v, 5, 2); }
QString e3(double v) { return num::exponent(v, 3, 2); }

// Places the buttons row by row across `columns` columns, each width/columns pixels wide (integer
// division). Returns the y just below the last row, where the caller can place more widgets.
// Example: five rows, two columns and top 22 fill three rows and return 22 + 3·22 = 88.
int radioRows(QWidget* parent, std::initializer_list<RadioRow> rows, int top, int width, int columns) {
    const int row = 22, columnWidth = width / columns;
    int i = 0;
    // Each row's button pointer is written through, which fills the caller's field.
    for (const RadioRow& r : rows) {
        *r.button = ui::textWideRadioButton(
            parent, r.name, QString::fromUtf8(r.caption),
            QRect(8 + (i % columns) * columnWidth, top + (i / columns) * row, columnWidth, row));
        ++i;
    }
    // Adding columns − 1 before dividing rounds up, so a partly filled last row still counts.
    return top + ((i + columns - 1) / columns) * row;
}

// The preset actions capture mass and customMass by reference, so both must outlive presets. The
// custom action reads customMass when it is applied, not when it is built. The proton button
// starts checked.
MassGroup massGroup(QWidget* parent, const QRect& geometry, PresetGroup& presets, const ParticleMasses& masses,
                    double& mass, const double& customMass) {
    MassGroup g;
    g.GroupBox3 = ui::groupBox(parent, "GroupBox3", QStringLiteral("Select object for mass (kg)"), geometry);
    const int y = radioRows(g.GroupBox3,
                            {{&g.RadioButton2, "RadioButton2", "Electron"},
                             {&g.RadioButton3, "RadioButton3", "Proton"},
                             {&g.RadioButton4, "RadioButton4", "Neutron"},
                             {&g.RadioButton5, "RadioButton5", "Alpha particle"},
                             {&g.RadioButton6, "RadioButton6", "Custom (kg)"}},
                            22, geometry.width() - 16);
    // The edit and its Ok button sit 4 px below the radio rows.
    g.Edit4 = ui::centredInputEdit(g.GroupBox3, "Edit4", QRect(8, y + 4, 112, 24));
    g.Button5 = okButton(g.GroupBox3, "Button5", QRect(126, y + 4, 40, 24));
    g.RadioButton3->setChecked(true);
    const std::pair<TRadioButton*, double> presetMasses[] = {{g.RadioButton2, masses.electron},
                                                             {g.RadioButton3, masses.proton},
                                                             {g.RadioButton4, masses.neutron},
                                                             {g.RadioButton5, masses.alpha}};
    // m = m copies each preset mass into its own lambda, because C++17 cannot capture a structured
    // binding directly; each button then writes its own value.
    for (const auto& [button, m] : presetMasses)
        presets.addPreset(button, [&mass, m = m] { mass = m; });
    presets.setCustom(g.RadioButton6, [&mass, &customMass] { mass = customMass; });
    return g;
}

// One message covers both unparsable text and a value out of range. The custom range is checked
// only after the value passes the positive, normal check. On any failure, customMass and the
// selected mass stay unchanged; on success, applyCustom copies the new value into mass.
void acceptCustomMass(const MassGroup& group, PresetGroup& presets, double& customMass, const CustomRange& range) {
    const QString message = QStringLiteral("Invalid value! This must be a valid number greater than zero.");
    const auto v = readPositive(group.Edit4, message, message, range);
    if (!v) return;
    customMass = *v;
    presets.applyCustom();
}

// Creates a panel of 400 × 300 with a chart that takes the panel's rectangle.
Chart* chartPanel(QWidget* parent, const char* panelName, const char* chartName, QWidget*& panel) {
    panel = ui::panel(parent, panelName, QRect(0, 0, 400, 300), Qt::white);
    auto* chart = new Chart(panel);
    chart->setObjectName(QString::fromLatin1(chartName));
    chart->setGeometry(panel->rect());
    return chart;
}

// Pins the tool bar to the bottom across the full width. The column gets the height above it (0 if
// the frame is shorter than the tool bar) and is moved so its bottom meets the tool bar's top.
// Example: 800 × 600 with a 40 px tool bar puts the tool bar at y 560 and a 560 px column at y 0.
void placeToolBarAndColumn(QWidget* toolBar, QWidget* column, const QSize& size) {
    toolBar->setGeometry(0, size.height() - toolBar->height(), size.width(), toolBar->height());
    column->setGeometry(0, 0, column->width(), std::max(0, toolBar->y()));
    column->move(0, toolBar->y() - column->height());
}

QPushButton* okButton(QWidget* parent, const char* name, const QRect& geometry) {
    return ui::button(parent, name, QStringLiteral("Ok"), geometry);
}

// DBL_MIN is the smallest positive normal double. So zero, negatives, subnormals, infinities and
// NaN (which fails both comparisons) all get the range message; only text that num::toFloat cannot
// parse gets the text message.
std::optional<double> readPositive(const QLineEdit* edit, const QString& rangeMessage, const QString& textMessage) {
    const auto v = num::toFloat(edit->text());
    if (!v) {
        Messages::showMessage(textMessage);
        return std::nullopt;
    }
    // A subnormal value would make the screens' sampling steps vanish.
    if (!(DBL_MIN <= *v && *v <= DBL_MAX)) {
        Messages::showMessage(rangeMessage);
        return std::nullopt;
    }
    return v;
}

// The bounds are inclusive and are checked only for a value that has already passed the positive,
// normal check.
std::optional<double> readPositive(const QLineEdit* edit, const QString& rangeMessage, const QString& textMessage,
                                   const CustomRange& range) {
    const auto v = readPositive(edit, rangeMessage, textMessage);
    if (v && !(range.lo <= *v && *v <= range.hi)) {
        Messages::showMessage(range.message);
        return std::nullopt;
    }
    return v;
}

// Zero is accepted: the range runs from 0 to maximum, both ends inclusive.
std::optional<long long> readQuantumNumber(const QLineEdit* edit, long long maximum, const QString& rangeMessage,
                                           const QString& textMessage) {
    const auto v = num::toInt64(edit->text());
    if (!v) {
        Messages::showMessage(textMessage);
        return std::nullopt;
    }
    if (!(0 <= *v && *v <= maximum)) {
        Messages::showMessage(rangeMessage);
        return std::nullopt;
    }
    return v;
}

// Each direction has two rows: an input with its Ok button, then the read-only result below it.
// Joules to eV is at the top, eV to joules under it.
Converter converterGroup(QWidget* parent, const QRect& geometry) {
    Converter c;
    c.GroupBox5 =
        ui::groupBox(parent, "GroupBox5", QStringLiteral("Convert joules to electronVolts and v.v."), geometry);
    QWidget* g = c.GroupBox5;
    ui::label(g, "", QStringLiteral("Joule (J) :"), QRect(8, 22, 120, 22));
    c.Edit21 = ui::centredInputEdit(g, "Edit21", QRect(130, 22, 110, 24));
    c.Button7 = okButton(g, "Button7", QRect(246, 22, 40, 24));
    ui::label(g, "", QStringLiteral("ElektronVolt (eV)"), QRect(8, 48, 120, 22));
    c.Edit25 = ui::centredReadOut(g, "Edit25", QRect(130, 48, 110, 24), ui::colors::darkMagenta);
    ui::label(g, "", QStringLiteral("ElektronVolt (eV)"), QRect(8, 78, 120, 22));
    c.Edit23 = ui::centredInputEdit(g, "Edit23", QRect(130, 78, 110, 24));
    c.Button8 = okButton(g, "Button8", QRect(246, 78, 40, 24));
    ui::label(g, "", QStringLiteral("Joule (J) :"), QRect(8, 104, 120, 22));
    c.Edit24 = ui::centredReadOut(g, "Edit24", QRect(130, 104, 110, 24), ui::colors::darkMagenta);
    return c;
}

// The defaults agree with each other: 1.6022E-17 J times about 6.2415E18 eV/J gives 100 eV, and
// the reverse gives the joules back.
void converterDefaults(const Converter& c) {
    c.Edit21->setText(QStringLiteral("1.6022E-17"));
    c.Edit25->setText(QStringLiteral("1.0000E+02"));
    c.Edit23->setText(QStringLiteral("100"));
    c.Edit24->setText(QStringLiteral("1.6022E-17"));
}

namespace {
const QString kNotAFloat = QStringLiteral("Invalid value! This must be a valid number (floating point)");
} // namespace

// When no value is read, the result keeps its last text; otherwise it shows the product in
// exponent form.
void convertJoulesToEV(const Converter& c, double joulesToEV) {
    const auto v = num::readFloat(c.Edit21, kNotAFloat);
    if (v) c.Edit25->setText(num::exponent(*v * joulesToEV, 5, 2));
}

// The reverse direction divides by the same factor, so both conversions share one constant.
void convertEVToJoules(const Converter& c, double joulesToEV) {
    const auto v = num::readFloat(c.Edit23, kNotAFloat);
    if (v) c.Edit24->setText(num::exponent(*v / joulesToEV, 5, 2));
}

// Only builds the widgets; the quantum-number and result read-outs stay empty here.
EnergyCalculator energyCalculatorGroup(QWidget* parent, const QString& caption, const QRect& geometry) {
    EnergyCalculator c;
    c.GroupBox9 = ui::groupBox(parent, "GroupBox9", caption, geometry);
    QWidget* g = c.GroupBox9;
    ui::label(g, "", QStringLiteral("Energy of the object"), QRect(8, 22, 130, 22));
    c.Edit19 = ui::centredInputEdit(g, "Edit19", QRect(140, 22, 100, 24));
    c.Button3 = okButton(g, "Button3", QRect(290, 22, 40, 24));
    ui::label(g, "", QStringLiteral("Joule"), QRect(246, 22, 40, 22));
    ui::label(g, "", QStringLiteral("Quantum number n"), QRect(8, 48, 130, 22));
    c.Edit27 = ui::centredReadOut(g, "Edit27", QRect(140, 48, 100, 24), ui::colors::darkMagenta);
    c.Edit29 = ui::centredReadOut(g, "Edit29", QRect(140, 74, 150, 24), ui::colors::darkViolet);
    return c;
}

// Unlike readPositive, any positive finite value passes here, subnormals included. Zero,
// negatives, infinities and NaN fail the comparison and get the second message.
std::optional<double> readCalculatorEnergy(const EnergyCalculator& c) {
    const auto e = num::toFloat(c.Edit19->text());
    if (!e) {
        Messages::showMessage(QStringLiteral("Invalid value! This must be a valid number greater than zero."));
        return std::nullopt;
    }
    if (!(0.0 < *e && *e <= DBL_MAX)) {
        Messages::showMessage(QStringLiteral("Invalid value! This must be a valid number greater than zero. "));
        return std::nullopt;
    }
    return e;
}

QString electronVolts(double ev) { return num::exponent(ev, 5, 2) + QStringLiteral("   eV"); }

// The rows sit at top, top + 30 and top + 64. The single Ok button sits beside the end-value row.
IntervalFields intervalFields(QWidget* panel, int top) {
    IntervalFields f;
    ui::label(panel, "", QStringLiteral("Interval start value a :"), QRect(8, top, 150, 22));
    f.Edit45 = ui::centredInputEdit(panel, "Edit45", QRect(160, top, 110, 24));
    ui::label(panel, "", QStringLiteral("Interval end value b :"), QRect(8, top + 30, 150, 22));
    f.Edit46 = ui::centredInputEdit(panel, "Edit46", QRect(160, top + 30, 110, 24));
    f.Button9 = okButton(panel, "Button9", QRect(276, top + 30, 40, 24));
    // Plain text: "<a , b>" is no markup.
    ui::label(panel, "", QStringLiteral("P<a , b> :"), QRect(8, top + 64, 150, 22))->setTextFormat(Qt::PlainText);
    f.Edit47 = ui::centredReadOut(panel, "Edit47", QRect(160, top + 64, 110, 24), ui::colors::darkMagenta);
    return f;
}

// Rest energy m c² in joules, times joulesToEV and divided by 1e6 for MeV. Example: 9.109e-31 kg ×
// (2.998e8 m/s)² ≈ 8.19e-14 J, and × 6.24e18 ≈ 5.11e5 eV = 0.511 MeV. Only the two ℏ rows name
// their labels, and the caller supplies the ℏ-in-eV caption.
std::vector<ui::ConstantRow> usedConstants(const ConstantValues& v, const QString& hbarEVLabel) {
    const auto restEnergyMeV = [&v](double mass) { return mass * v.c * v.c * v.joulesToEV / 1e6; };
    return {
        {nullptr, QStringLiteral("c, speed of light - m/s  :"), "Edit33", v.c},
        {nullptr, QStringLiteral("Mass proton - kg :"), "Edit49", v.protonMass},
        {nullptr, QStringLiteral("Rest energy proton - MeV :"), "Edit54", restEnergyMeV(v.protonMass)},
        {nullptr, QStringLiteral("Mass neutron - kg  :"), "Edit41", v.neutronMass},
        {nullptr, QStringLiteral("Rest energy neutron - MeV :"), "Edit55", restEnergyMeV(v.neutronMass)},
        {nullptr, QStringLiteral("Massa elektron - kg :"), "Edit42", v.electronMass},
        {nullptr, QStringLiteral("Rest energy electron - MeV :"), "Edit56", restEnergyMeV(v.electronMass)},
        {nullptr, QStringLiteral("h, Planck's constant - J.s : "), "Edit51", v.planck},
        {nullptr, QStringLiteral("h, Planck\u00B4s constant - eV.s :"), "Edit50", v.planckEV},
        {"Label44", QStringLiteral("\u210F = h/2\u03C0 - J.s :"), "Edit52", v.hbar},
        {"Label41", hbarEVLabel, "Edit53", v.hbarEV},
    };
}

// Builds the table rows from usedConstants; the caller sets the row height.
void usedConstantsTable(QWidget* panel, const ConstantValues& v, const QString& hbarEVLabel, int rowHeight) {
    ui::constantsTable(panel, usedConstants(v, hbarEVLabel), 30, rowHeight, 200, 104, ui::colors::darkMagenta);
}

} // namespace qmpanels
