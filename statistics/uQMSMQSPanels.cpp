// The statistical-mechanics screen's adjust panels (Boltzmann's constant on
// four sub-tabs, g on the atmosphere's) and the validators of the classical
// tab's edits.
#include "statistics/uQMSMQS.h"

#include "common/Controls.h"
#include "common/Messages.h"
#include "common/Numbers.h"
#include "common/Widgets.h"
#include "statistics/uQMSMQSPrivate.h"
#include "statistics/uQMSMQSState.h"

#include <cmath>

using namespace smqs;
using namespace smqs::page;
using namespace smqs::state;
using ui::colors::crimson;
using ui::colors::darkOliveGreen;

namespace {

const QString kDefaultHint = QStringLiteral("Default value");

/// A validator reads a real; a text that is no number counts as `fallback`.
double realOr(const QLineEdit* edit, double fallback) { return num::toFloat(edit->text()).value_or(fallback); }
/// The same for an integer (a decimal text is no integer).
long long integerOr(const QLineEdit* edit, long long fallback) {
    const auto v = num::toInt(edit->text());
    return v ? *v : fallback;
}

} // namespace

TFrameSMQS::AdjustPanel TFrameSMQS::buildAdjustPanel(QWidget* parent, const char* name, const QString& caption,
                                                     const char* trackBarName, double minimum, double maximum,
                                                     double start, const char* joulesName, const char* joulesLabelName,
                                                     const char* electronVoltName, const char* electronVoltLabelName,
                                                     const char* defaultName, const char* okName) {
    AdjustPanel p;
    const int rows = electronVoltName ? 2 : 1;
    p.panel = ui::panel(parent, name, QRect(0, 0, 300, 84 + 24 * rows), QColor(0xF5, 0xF5, 0xF0));
    p.caption = ui::label(p.panel, (QByteArray(name) + "Caption").constData(), caption, QRect(0, 4, 300, 20));
    p.caption->setAlignment(Qt::AlignHCenter);
    p.joulesLabel = ui::label(p.panel, joulesLabelName, QString(), QRect(8, 28, 130, 22));
    p.joules = ui::readOut(p.panel, joulesName, QRect(140, 28, 150, 22));
    if (electronVoltName) {
        p.electronVoltLabel = ui::label(p.panel, electronVoltLabelName, QString(), QRect(8, 52, 130, 22));
        p.electronVolt = ui::readOut(p.panel, electronVoltName, QRect(140, 52, 150, 22));
    }
    const int y = 28 + 24 * rows;
    p.trackBar = ui::trackBar(p.panel, trackBarName, QRect(8, y, 284, 24), minimum, maximum, start);
    p.defaultButton = ui::button(p.panel, defaultName, QStringLiteral("D"), QRect(238, y + 28, 25, 17));
    p.okButton = ui::button(p.panel, okName, QStringLiteral("Ok"), QRect(267, y + 28, 25, 17));
    p.defaultButton->setToolTip(kDefaultHint);
    p.okButton->setToolTip(kDefaultHint);
    p.panel->hide();
    return p;
}

// ---------------------------------------------------------------- adjust panels

void TFrameSMQS::trackBoltzmannConstant(AdjustPanel& panel) {
    BoltzmannConstant = std::pow(10.0, panel.trackBar->value()) * kBoltzmannDefault;
    BoltzmannConstantEV = BoltzmannConstant * kJouleToEV;
    panel.joules->setText(joulesText(BoltzmannConstant));
    panel.electronVolt->setText(joulesText(BoltzmannConstantEV));
}

void TFrameSMQS::restoreDefaultConstant() {
    BoltzmannConstant = kBoltzmannDefault;
    BoltzmannConstantEV = kBoltzmannDefault * kJouleToEV;
}

void TFrameSMQS::resetBoltzmannPanel(AdjustPanel& panel) {
    // Moving the bar back to 0 writes the default through its tracking
    // handler too; the values are the same.
    panel.trackBar->setValue(0);
    restoreDefaultConstant();
    panel.joules->setText(joulesText(BoltzmannConstant));
    panel.electronVolt->setText(joulesText(BoltzmannConstantEV));
    Edit4->setText(panel.joules->text());
    ui::setTextColor(Edit4, darkOliveGreen);
}

void TFrameSMQS::applyBoltzmannPanel(AdjustPanel& panel) {
    panel.panel->hide();
    Edit4->setText(panel.joules->text());
    ui::setTextColor(Edit4, crimson);
}

void TFrameSMQS::TrackBar3Tracking() { trackBoltzmannConstant(boltzmann.Panel5); }
void TFrameSMQS::TrackBar2Tracking() { trackBoltzmannConstant(speeds.Panel2); }
void TFrameSMQS::TrackBar7Tracking() { trackBoltzmannConstant(fermi.Panel3); }
void TFrameSMQS::TrackBar8Tracking() { trackBoltzmannConstant(bose.Panel4); }

void TFrameSMQS::Button31Click() {
    resetBoltzmannPanel(boltzmann.Panel5);
    boltzmann.Panel5.panel->hide();
    Button25Click();
}

void TFrameSMQS::Button3Click() {
    resetBoltzmannPanel(speeds.Panel2);
    speeds.Panel2.panel->hide();
    Button21Click();
}

void TFrameSMQS::Button7Click() {
    resetBoltzmannPanel(fermi.Panel3);
    fermi.Panel3.panel->hide();
    selectCurrentMaterialKind();
}

void TFrameSMQS::Button9Click() {
    resetBoltzmannPanel(bose.Panel4);
    runCheckedBosonHandler();
    bose.Panel4.panel->hide();
}

void TFrameSMQS::selectCurrentMaterialKind() {
    if (MaterialKind == QLatin1String("Metaal"))
        SelectMetal();
    else
        SelectUltracoldGas();
}

void TFrameSMQS::Button4Click() {
    applyBoltzmannPanel(boltzmann.Panel5);
    Button25Click();
}

void TFrameSMQS::Button5Click() {
    applyBoltzmannPanel(speeds.Panel2);
    Button21Click();
}

void TFrameSMQS::Button8Click() {
    Edit4->setText(fermi.Panel3.joules->text());
    ui::setTextColor(Edit4, crimson);
    selectCurrentMaterialKind();
    fermi.Panel3.panel->hide();
}

void TFrameSMQS::Button10Click() {
    Edit4->setText(bose.Panel4.joules->text());
    ui::setTextColor(Edit4, crimson);
    runCheckedBosonHandler();
    bose.Panel4.panel->hide();
}

void TFrameSMQS::TrackBar1Tracking() {
    Gravity = atmosphere.Panel1.trackBar->value() / 10;
    atmosphere.Panel1.joules->setText(num::fixed(Gravity, 3, 1));
    // A dragged value is no preset any more. Radio buttons of one group can
    // only be all unchecked with their exclusivity off for a moment.
    for (TRadioButton* r :
         {atmosphere.RadioButton1, atmosphere.RadioButton2, atmosphere.RadioButton3, atmosphere.RadioButton4})
        r->setAutoExclusive(false);
    for (TRadioButton* r :
         {atmosphere.RadioButton1, atmosphere.RadioButton2, atmosphere.RadioButton3, atmosphere.RadioButton4})
        r->setChecked(false);
    for (TRadioButton* r :
         {atmosphere.RadioButton1, atmosphere.RadioButton2, atmosphere.RadioButton3, atmosphere.RadioButton4})
        r->setAutoExclusive(true);
}

void TFrameSMQS::setGravityPreset(double g) {
    Gravity = g;
    atmosphere.Panel1.trackBar->setValue(g * 10);
    Gravity = g;
    atmosphere.Panel1.joules->setText(num::fixed(Gravity, 3, 1));
}

void TFrameSMQS::RadioButton1Click() { setGravityPreset(0); }
void TFrameSMQS::RadioButton2Click() { setGravityPreset(1.6); }
void TFrameSMQS::RadioButton3Click() { setGravityPreset(9.8); }
void TFrameSMQS::RadioButton4Click() { setGravityPreset(24.8); }

void TFrameSMQS::Button1Click() {
    atmosphere.Panel1.trackBar->setValue(98);
    Gravity = 9.8;
    atmosphere.Panel1.joules->setText(QStringLiteral("9.8"));
    atmosphere.RadioButton3->setChecked(true);
    Button33Click();
}

void TFrameSMQS::Button6Click() {
    atmosphere.Panel1.panel->hide();
    Button33Click();
}

// ---------------------------------------------------------------- validators

void TFrameSMQS::refuse(QLineEdit* edit, const QString& message, const QString& resetText) {
    Messages::showMessage(message);
    edit->setText(resetText);
}

void TFrameSMQS::validateMass(QLineEdit* edit) {
    // Written as "not within" so that NAN and the infinities are refused too.
    const double m = realOr(edit, -1);
    if (!(m >= 9.9e-29))
        refuse(edit, QStringLiteral("The particle/molecule mass must be a positive number >= 1.0e-28."),
               QStringLiteral("1.0e-28"));
    else if (!(m <= 1e-24))
        refuse(edit,
               QStringLiteral("The entered particle mass is too high for a gas simulation. To maintain a dynamic and "
                              "meaningful distribution graph,  the mass must be less than 1.0e-24 kg. "),
               QStringLiteral("1.0e-24"));
}

void TFrameSMQS::validateTemperature(QLineEdit* edit, const QString& lowMessage, const QString& lowReset) {
    const double t = realOr(edit, -1);
    if (!(t >= 0.1))
        refuse(edit, lowMessage, lowReset);
    else if (!(t <= 1e8))
        refuse(edit, QStringLiteral("Maximum temperature is limited to 100,000,000 Kelvin."),
               QStringLiteral("100000000"));
}

void TFrameSMQS::validateIterations(QLineEdit* edit) {
    const long long n = integerOr(edit, 0);
    if (n < 2)
        refuse(edit, QStringLiteral("The number of iterations must be at least 2 for a valid simulation."),
               QStringLiteral("2"));
    else if (n > 10000000)
        refuse(edit,
               QStringLiteral("For performance reasons and to prevent crashes, the maximum is 10,000,000 iterations."),
               QStringLiteral("10000000"));
}

void TFrameSMQS::validateBins(QLineEdit* edit) {
    const long long n = integerOr(edit, 0);
    if (n < 2)
        refuse(edit, QStringLiteral("The number of bins must be at least 2."), QStringLiteral("2"));
    else if (n > 200)
        refuse(edit, QStringLiteral("The maximum is 200 bins."), QStringLiteral("200"));
}

void TFrameSMQS::validateStep(QLineEdit* edit, QLineEdit* mostProbable) {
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

void TFrameSMQS::Edit185Exit() { validateMass(speeds.Edit185); }
void TFrameSMQS::Edit201Exit() { validateMass(speeds.Edit201); }
void TFrameSMQS::Edit187Exit() {
    validateTemperature(speeds.Edit187,
                        QStringLiteral("Temperature must be >= 0.1 Kelvin (Absolute Zero). Reset to 293 K."),
                        QStringLiteral("293"));
}
void TFrameSMQS::Edit202Exit() {
    validateTemperature(speeds.Edit202,
                        QStringLiteral("Temperature must be >= 0.1 Kelvin (Absolute Zero). Reset to 293 K."),
                        QStringLiteral("293"));
}
void TFrameSMQS::Edit189Exit() { validateIterations(speeds.Edit189); }
void TFrameSMQS::Edit211Exit() { validateIterations(speeds.Edit211); }
void TFrameSMQS::Edit190Exit() { validateBins(speeds.Edit190); }
void TFrameSMQS::Edit212Exit() { validateBins(speeds.Edit212); }
void TFrameSMQS::Edit197Exit() { validateStep(speeds.Edit197, speeds.Edit194); }
void TFrameSMQS::Edit209Exit() { validateStep(speeds.Edit209, speeds.Edit203); }
void TFrameSMQS::Edit225Exit() {
    validateTemperature(atmosphere.Edit225,
                        QStringLiteral("Temperature must be >= 0.1 Kelvin (Absolute Zero). Reset to 293.15 K."),
                        QStringLiteral("293.15"));
}
void TFrameSMQS::Edit226Exit() { validateIterations(atmosphere.Edit226); }
void TFrameSMQS::Edit227Exit() { validateBins(atmosphere.Edit227); }

void TFrameSMQS::Edit230Exit() {
    const double s = realOr(atmosphere.Edit230, 0);
    if (!(s >= 1))
        refuse(atmosphere.Edit230, QStringLiteral("The step size must be at least 1 for a valid simulation."),
               QStringLiteral("1"));
    else if (!(s <= 1000000))
        refuse(atmosphere.Edit230, QStringLiteral("The maximum is a step size of 1,000,000 meter."),
               QStringLiteral("1000000"));
}

void TFrameSMQS::Edit231Exit() {
    const double y = realOr(atmosphere.Edit231, -1);
    if (!(y >= 0))
        refuse(atmosphere.Edit231, QStringLiteral("The initial height must be at least 0."), QStringLiteral("0"));
    else if (!(y <= 1000000))
        refuse(atmosphere.Edit231, QStringLiteral("The maximum initial height is 1,000,000 meter."),
               QStringLiteral("1000000"));
}
