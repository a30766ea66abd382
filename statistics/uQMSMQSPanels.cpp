// The statistical-mechanics screen's adjust panels and the checks of the
// classical tab's validators.
#include "statistics/uQMSMQSPanels.h"

#include "common/Controls.h"
#include "common/Messages.h"
#include "common/Numbers.h"
#include "common/Widgets.h"
#include "statistics/uQMSMQSPrivate.h"

#include <cmath>

namespace smqs {

using namespace page;
using ui::colors::crimson;
using ui::colors::darkOliveGreen;

namespace {

// Tooltip text shared by the "D" and "Ok" buttons of every adjust panel this file builds.
const QString kDefaultHint = QStringLiteral("Default value");

/// The same as realOr for an integer (a decimal text is no integer).
long long integerOr(const QLineEdit* edit, long long fallback) {
    // num::toInt yields an empty optional for text that is not an integer, so "2.5" or "" gives
    // `fallback`; the validators pass 0, which then fails their "at least 2" test.
    const auto v = num::toInt(edit->text());
    return v ? *v : fallback;
}

} // namespace

// The height grows by 24 per value row: a panel with an eV/K edit is 84 + 48 = 132 high, one
// without it 108. The track bar sits at y = 28 + 24·rows, for example 76 for two rows, and the two
// buttons sit 28 below it. The panel is hidden; its owner shows it.
AdjustPanel buildAdjustPanel(QWidget* parent, const AdjustPanelNames& names, const QString& caption, double minimum,
                             double maximum, double start) {
    AdjustPanel p;
    // A non-null eV/K edit name is what gives the panel its second row.
    const int rows = names.electronVolt ? 2 : 1;
    p.panel = ui::panel(parent, names.panel, QRect(0, 0, 300, 84 + 24 * rows), QColor(0xF5, 0xF5, 0xF0));
    // The caption's object name is the panel's name with "Caption" appended, for example
    // "Panel3Caption".
    p.caption = ui::label(p.panel, (QByteArray(names.panel) + "Caption").constData(), caption, QRect(0, 4, 300, 20));
    p.caption->setAlignment(Qt::AlignHCenter);
    p.joulesLabel = ui::label(p.panel, names.joulesLabel, QString(), QRect(8, 28, 130, 22));
    p.joules = ui::readOut(p.panel, names.joules, QRect(140, 28, 150, 22));
    if (names.electronVolt) {
        p.electronVoltLabel = ui::label(p.panel, names.electronVoltLabel, QString(), QRect(8, 52, 130, 22));
        p.electronVolt = ui::readOut(p.panel, names.electronVolt, QRect(140, 52, 150, 22));
    }
    const int y = 28 + 24 * rows;
    p.trackBar = ui::trackBar(p.panel, names.trackBar, QRect(8, y, 284, 24), minimum, maximum, start);
    p.defaultButton = ui::button(p.panel, names.defaultButton, QStringLiteral("D"), QRect(238, y + 28, 25, 17));
    p.okButton = ui::button(p.panel, names.okButton, QStringLiteral("Ok"), QRect(267, y + 28, 25, 17));
    p.defaultButton->setToolTip(kDefaultHint);
    p.okButton->setToolTip(kDefaultHint);
    p.panel->hide();
    return p;
}

// ---------------------------------------------------------------- the kB panels

void trackBoltzmannConstant(AdjustPanel& panel) {
    // The bar's value is a decimal exponent: -1 gives a tenth of the default, 2 gives a hundred
    // times it. The eV/K value is always derived from the J/K value, so the two never disagree.
    // Both edits are written, so this needs a panel built with an eV/K edit.
    state::BoltzmannConstant = std::pow(10.0, panel.trackBar->value()) * kBoltzmannDefault;
    state::BoltzmannConstantEV = state::BoltzmannConstant * kJouleToEV;
    panel.joules->setText(joulesText(state::BoltzmannConstant));
    panel.electronVolt->setText(joulesText(state::BoltzmannConstantEV));
}

// Only the two shared values change; any panel or tool bar text keeps what it showed.
void restoreDefaultConstant() {
    state::BoltzmannConstant = kBoltzmannDefault;
    state::BoltzmannConstantEV = kBoltzmannDefault * kJouleToEV;
}

void resetBoltzmannPanel(AdjustPanel& panel, QLineEdit* toolBarReadOut) {
    // Moving the bar back to 0 writes the default through its tracking
    // handler too; the values are the same.
    panel.trackBar->setValue(0);
    // Setting the default directly means the constant is the default whether or not setValue fires
    // the tracking handler.
    restoreDefaultConstant();
    panel.joules->setText(joulesText(state::BoltzmannConstant));
    panel.electronVolt->setText(joulesText(state::BoltzmannConstantEV));
    // The tool bar's read-out copies the panel's text, so both show the same digits; dark olive
    // green marks the default, and applyBoltzmannPanel marks a confirmed value in crimson.
    toolBarReadOut->setText(panel.joules->text());
    ui::setTextColor(toolBarReadOut, darkOliveGreen);
}

// Nothing is recomputed here: the constant already changed while the bar was tracked.
void applyBoltzmannPanel(AdjustPanel& panel, QLineEdit* toolBarReadOut) {
    panel.panel->hide();
    toolBarReadOut->setText(panel.joules->text());
    ui::setTextColor(toolBarReadOut, crimson);
}

// ---------------------------------------------------------------- validators

double realOr(const QLineEdit* edit, double fallback) { return num::toFloat(edit->text()).value_or(fallback); }

// The message is shown before the edit is reset, so the user sees why the text changes.
void refuse(QLineEdit* edit, const QString& message, const QString& resetText) {
    Messages::showMessage(message);
    edit->setText(resetText);
}

void validateMass(QLineEdit* edit) {
    // Written as "not within" so that NAN and the infinities are refused too.
    const double m = realOr(edit, -1);
    // The lower bound is set a little under 1.0e-28, so the reset text itself passes. Text that is
    // not a number reads as -1 and is refused with the low-mass message.
    if (!(m >= 9.9e-29))
        refuse(edit, QStringLiteral("The particle/molecule mass must be a positive number >= 1.0e-28."),
               QStringLiteral("1.0e-28"));
    else if (!(m <= 1e-24))
        refuse(edit,
               QStringLiteral("The entered particle mass is too high for a gas simulation. To maintain a dynamic and "
                              "meaningful distribution graph,  the mass must be less than 1.0e-24 kg. "),
               QStringLiteral("1.0e-24"));
}

void validateTemperature(QLineEdit* edit, const QString& lowMessage, const QString& lowReset) {
    const double t = realOr(edit, -1);
    // Written the same "not within" way as validateMass. The caller supplies the low-end message
    // and reset text; the upper limit of 1e8 K is the same for every caller.
    if (!(t >= 0.1))
        refuse(edit, lowMessage, lowReset);
    else if (!(t <= 1e8))
        refuse(edit, QStringLiteral("Maximum temperature is limited to 100,000,000 Kelvin."),
               QStringLiteral("100000000"));
}

void validateIterations(QLineEdit* edit) {
    // A decimal text reads as 0 here, so "2.5" is refused and reset to "2".
    const long long n = integerOr(edit, 0);
    if (n < 2)
        refuse(edit, QStringLiteral("The number of iterations must be at least 2 for a valid simulation."),
               QStringLiteral("2"));
    else if (n > 10000000)
        refuse(edit,
               QStringLiteral("For performance reasons and to prevent crashes, the maximum is 10,000,000 iterations."),
               QStringLiteral("10000000"));
}

void validateBins(QLineEdit* edit) {
    const long long n = integerOr(edit, 0);
    if (n < 2)
        refuse(edit, QStringLiteral("The number of bins must be at least 2."), QStringLiteral("2"));
    else if (n > 200)
        refuse(edit, QStringLiteral("The maximum is 200 bins."), QStringLiteral("200"));
}

// Text that is not a number is left alone. The cap is three times the most probable speed read
// from `mostProbable`; the step is compared by magnitude, so a shown v_p of 400 lets steps from
// -1200 to 1200 pass and resets a step of -1500 to the cap's text. A NaN step fails the comparison
// and is refused.
void validateStep(QLineEdit* edit, QLineEdit* mostProbable) {
    const auto step = num::readFloat(edit);
    if (!step) return;
    const double cap = 3 * realOr(mostProbable, -1);
    if (std::abs(*step) <= cap) return;
    const QString capText = num::fixed(cap, 5, 1);
    refuse(edit,
           QStringLiteral("Step Size Too Large!\r\n\r\nTo prevent computational overflow errors, the maximum velocity "
                          "step size for this specific gas configuration is capped at ") +
               capText +
               QStringLiteral(" m/s (3x v_p).\r\nThe step size has been automatically adjusted to this safety limit."),
           capText);
}

} // namespace smqs
