#pragma once
// A group of preset radio buttons with one "Custom" button, in the event
// order the screens rely on: a preset's click does nothing when its button
// already is the checked one (the click runs before the button becomes
// checked); "Custom" applies the stored custom value on every click. After
// a value has been applied the group runs its `changed` callback (the
// screen's recomputation).

#include <functional>
#include <vector>

class TRadioButton;

class PresetGroup {
public:
    explicit PresetGroup(std::function<void()> changed);

    /// A preset: `apply` sets its value.
    void addPreset(TRadioButton* button, std::function<void()> apply);
    /// The "Custom" button: `apply` sets the stored custom value.
    void setCustom(TRadioButton* button, std::function<void()> apply);
    TRadioButton* customButton() const { return m_custom; }

    /// For the custom value's "Ok" button, once the value passed its check:
    /// runs the custom button's handler (apply and recompute), then checks
    /// the button without computing again.
    void applyCustom();

private:
    void customClick();

    std::function<void()> m_changed;
    TRadioButton* m_custom = nullptr;
    std::function<void()> m_applyCustom;
};
