#pragma once
// Pieces the one-dimensional box and the harmonic-oscillator screens share:
// their number forms, control builders and colours, the checks of their custom values,
// the quantum-number calculator group, the J⇔eV converter, the interval
// panel's fields and the used-constants rows. Each screen's physics stays
// in its own model.

#include "common/ConstantsTable.h"

#include <QColor>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRect>
#include <QSize>
#include <QString>
#include <initializer_list>
#include <optional>
#include <vector>

class Chart;
class PresetGroup;
class TEdit;
class TRadioButton;

namespace qmpanels {

/// The exponent forms of the two screens' read-outs: 5 or 3 significant
/// digits and at least 2 exponent digits (1.6022E-19, 2.64E-20).
QString e5(double v);
QString e3(double v);

/// Radio buttons named and captioned as listed, in `columns` columns from
/// (8, top) within `width`, one row every 22 units. Returns the y under the
/// last row.
struct RadioRow {
    TRadioButton** button;
    const char* name;
    const char* caption; ///< UTF-8
};
int radioRows(QWidget* parent, std::initializer_list<RadioRow> rows, int top, int width, int columns = 1);

/// The particle group `GroupBox3` both screens share: the presets
/// electron, proton (checked), neutron and alpha particle, "Custom (kg)"
/// and the custom mass `Edit4` with its "Ok" button `Button5`.
struct MassGroup {
    QGroupBox* GroupBox3 = nullptr;
    TRadioButton *RadioButton2 = nullptr, *RadioButton3 = nullptr, *RadioButton4 = nullptr, *RadioButton5 = nullptr,
                 *RadioButton6 = nullptr;
    TEdit* Edit4 = nullptr;
    QPushButton* Button5 = nullptr;
};
struct ParticleMasses {
    double electron, proton, neutron, alpha;
};
/// Builds the group and lets `presets` set `mass` from it (the custom
/// button applies `customMass`).
MassGroup massGroup(QWidget* parent, const QRect& geometry, PresetGroup& presets, const ParticleMasses& masses,
                    double& mass, const double& customMass);
/// The largest range a custom value of these screens can take: within it a
/// product or quotient of two such values (and of the presets) stays far from
/// overflow and underflow, so no curve or axis scale becomes 0 or infinite.
struct CustomRange {
    double lo, hi;
    QString message; ///< shown for a positive number outside [lo, hi]
};

/// The "Ok" of the custom mass: a valid value within `range` becomes the
/// custom mass and is applied through `presets`.
void acceptCustomMass(const MassGroup& group, PresetGroup& presets, double& customMass, const CustomRange& range);

/// A white panel filled by a chart; returns the chart.
Chart* chartPanel(QWidget* parent, const char* panelName, const char* chartName, QWidget*& panel);

/// The bottom tool bar across the foot of a frame of `size`, and the
/// settings column `column` standing on it at the left.
void placeToolBarAndColumn(QWidget* toolBar, QWidget* column, const QSize& size);

/// A small "Ok" button with a crimson caption.
QPushButton* okButton(QWidget* parent, const char* name, const QRect& geometry);

/// Reads a custom value that must be positive: a text that is not a number
/// shows `textMessage`, a number that is not finite, not positive or so
/// small that it cannot be computed with (subnormal) shows `rangeMessage`.
std::optional<double> readPositive(const QLineEdit* edit, const QString& rangeMessage, const QString& textMessage);
/// As readPositive, and a positive number outside `range` shows its message.
std::optional<double> readPositive(const QLineEdit* edit, const QString& rangeMessage, const QString& textMessage,
                                   const CustomRange& range);
/// Reads a quantum number 0 … `maximum` (a 64-bit integer text).
std::optional<long long> readQuantumNumber(const QLineEdit* edit, long long maximum, const QString& rangeMessage,
                                           const QString& textMessage);

/// The J⇔eV converter group `GroupBox5`.
struct Converter {
    QGroupBox* GroupBox5 = nullptr;
    TEdit *Edit21 = nullptr, *Edit23 = nullptr;
    QPushButton *Button7 = nullptr, *Button8 = nullptr;
    QLineEdit *Edit25 = nullptr, *Edit24 = nullptr;
};
/// Height that holds the converter's four rows.
constexpr int kConverterHeight = 134;
Converter converterGroup(QWidget* parent, const QRect& geometry);
/// Fills the converter's defaults.
void converterDefaults(const Converter& c);
/// `Button7`: joules → eV (× `joulesToEV`); `Button8`: eV → joules.
void convertJoulesToEV(const Converter& c, double joulesToEV);
void convertEVToJoules(const Converter& c, double joulesToEV);

/// The quantum-number calculator group `GroupBox9`: the energy `Edit19`
/// (joules) with `Button3`, the quantum number `Edit27` and the energy in
/// eV `Edit29`.
struct EnergyCalculator {
    QGroupBox* GroupBox9 = nullptr;
    TEdit* Edit19 = nullptr;
    QPushButton* Button3 = nullptr;
    QLineEdit *Edit27 = nullptr, *Edit29 = nullptr;
};
/// Height that holds the calculator's three rows.
constexpr int kCalculatorHeight = 104;
EnergyCalculator energyCalculatorGroup(QWidget* parent, const QString& caption, const QRect& geometry);
/// Reads the calculator energy: > 0 (and finite), with the two messages of
/// both screens.
std::optional<double> readCalculatorEnergy(const EnergyCalculator& c);
/// `Edit29`: the energy in eV followed by its unit.
QString electronVolts(double ev);

/// The interval fields of the probability panel: start `Edit45`, end
/// `Edit46`, `Button9` and the probability `Edit47`, from `top` down.
struct IntervalFields {
    TEdit *Edit45 = nullptr, *Edit46 = nullptr;
    QPushButton* Button9 = nullptr;
    QLineEdit* Edit47 = nullptr;
};
IntervalFields intervalFields(QWidget* panel, int top);

/// The constants both screens list, in their order; `hbarEVLabel` is the
/// text of the last label, which differs between the screens.
struct ConstantValues {
    double c, protonMass, neutronMass, electronMass, planck, planckEV, hbar, hbarEV, joulesToEV;
};
std::vector<ui::ConstantRow> usedConstants(const ConstantValues& v, const QString& hbarEVLabel);
/// Fills the used-constants panel with those rows, `rowHeight` apart below
/// its title.
void usedConstantsTable(QWidget* panel, const ConstantValues& v, const QString& hbarEVLabel, int rowHeight);

} // namespace qmpanels
