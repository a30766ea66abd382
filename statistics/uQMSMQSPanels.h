#pragma once
// What the statistical-mechanics screen's sub-tabs share: the adjust panels
// (Boltzmann's constant on four sub-tabs, g on the atmosphere's), the rule
// by which a kB panel changes the constant, and the checks the classical
// tab's validators make. Each sub-tab's handlers are its own.

#include <QString>

class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;
class TTrackBar;

namespace smqs {

/// One adjust panel: a caption, one or two value edits, a track bar, "D" and "Ok".
struct AdjustPanel {
    QWidget* panel = nullptr;
    QLabel* caption = nullptr;
    QLabel *joulesLabel = nullptr, *electronVoltLabel = nullptr;
    QLineEdit *joules = nullptr, *electronVolt = nullptr;
    TTrackBar* trackBar = nullptr;
    QPushButton *defaultButton = nullptr, *okButton = nullptr;
};

/// The component names of an adjust panel; a panel without an eV/K edit
/// leaves its two names null.
struct AdjustPanelNames {
    const char* panel;
    const char* trackBar;
    const char* joules;
    const char* joulesLabel;
    const char* electronVolt;
    const char* electronVoltLabel;
    const char* defaultButton;
    const char* okButton;
};

/// A hidden adjust panel on `parent` with its track bar over
/// [minimum, maximum] at `start`.
AdjustPanel buildAdjustPanel(QWidget* parent, const AdjustPanelNames& names, const QString& caption, double minimum,
                             double maximum, double start);

// ---------------------------------------------------------------- the kB panels

/// A kB track bar's move: Boltzmann's constant becomes 10^value times the
/// default, and the panel's edits show it.
void trackBoltzmannConstant(AdjustPanel& panel);
/// Boltzmann's constant back at its default, nothing redrawn.
void restoreDefaultConstant();
/// A kB panel's "D": the track bar at 0, the default constant in the panel
/// and in the tool bar's read-out, in dark olive green.
void resetBoltzmannPanel(AdjustPanel& panel, QLineEdit* toolBarReadOut);
/// A kB panel's "Ok": the panel hidden, its constant in the tool bar's
/// read-out, in crimson.
void applyBoltzmannPanel(AdjustPanel& panel, QLineEdit* toolBarReadOut);

// ---------------------------------------------------------------- validators

/// A validator reads a real; a text that is no number counts as `fallback`.
double realOr(const QLineEdit* edit, double fallback);
/// A validator's failure: the message once, then the edit's reset text.
void refuse(QLineEdit* edit, const QString& message, const QString& resetText);
void validateMass(QLineEdit* edit);
void validateTemperature(QLineEdit* edit, const QString& lowMessage, const QString& lowReset);
void validateIterations(QLineEdit* edit);
void validateBins(QLineEdit* edit);
/// A custom velocity step of at most 3 × v_p, v_p as `mostProbable` shows it.
void validateStep(QLineEdit* edit, QLineEdit* mostProbable);

} // namespace smqs
