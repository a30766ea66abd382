/*
 * Wires radio buttons to value setters. A preset's Click runs its apply and then the shared
 * changed callback, but only when its button is not yet checked. The custom button reruns its
 * stored apply on every click. applyCustom does the same from outside a click and then checks the
 * custom button.
 */
#include "common/PresetGroup.h"

#include "common/Controls.h"

#include <QSignalBlocker>

PresetGroup::PresetGroup(std::function<void()> changed) : m_changed(std::move(changed)) {}

void PresetGroup::addPreset(TRadioButton* button, std::function<void()> apply) {
    QObject::connect(button, &TRadioButton::Click, button, [this, button, apply = std::move(apply)] {
        if (button->isChecked()) return;
        apply();
        m_changed();
    });
}

void PresetGroup::setCustom(TRadioButton* button, std::function<void()> apply) {
    m_custom = button;
    m_applyCustom = std::move(apply);
    QObject::connect(button, &TRadioButton::Click, button, [this] { customClick(); });
}

void PresetGroup::customClick() {
    m_applyCustom();
    m_changed();
}

void PresetGroup::applyCustom() {
    // Without a custom button set by setCustom, nothing is applied or recomputed.
    if (!m_custom) return;
    customClick();
    m_custom->setChecked(true);
}
