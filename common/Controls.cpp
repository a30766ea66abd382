#include "common/Controls.h"

#include "common/Numbers.h"

#include <QFocusEvent>
#include <QHBoxLayout>
#include <QSlider>
#include <algorithm>
#include <cmath>

TRadioButton::TRadioButton(const QString& text, QWidget* parent) : QRadioButton(text, parent) {
    // A click on the checked button of a group changes no state, so Qt skips
    // nextCheckState(); announce it from clicked() then.
    connect(this, &QAbstractButton::clicked, this, [this] {
        if (!m_clickAnnounced) emit Click();
        m_clickAnnounced = false;
    });
}

void TRadioButton::nextCheckState() {
    m_clickAnnounced = true;
    emit Click();
    // A click selects and never deselects. Qt counts the radio buttons of a
    // group box nested in this button's parent as members of its group, and
    // then takes a click on the checked button for a change (it found
    // another checked "member") and clears it, leaving the group empty.
    if (!isChecked()) QRadioButton::nextCheckState();
}

TEdit::TEdit(QWidget* parent) : QLineEdit(parent) {}

void TEdit::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    const auto reason = event->reason();
    if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason) return;
    emit exited();
}

TTrackBar::TTrackBar(Qt::Orientation orientation, QWidget* parent)
    : QWidget(parent), m_slider(new QSlider(orientation, this)) {
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_slider);
    m_slider->setRange(0, m_steps);
    connect(m_slider, &QSlider::valueChanged, this, &TTrackBar::onSliderMoved);
    syncSlider();
}

void TTrackBar::setValue(double v) {
    if (std::isnan(v)) return;
    v = std::clamp(v, m_min, m_max);
    if (v == m_value) return;
    m_value = v;
    syncSlider();
    emit tracking();
}

void TTrackBar::setMinimum(double v) {
    if (!std::isfinite(v) || v == m_min) return;
    m_min = v;
    if (m_max < m_min) m_max = m_min;
    m_value = std::clamp(m_value, m_min, m_max);
    syncSlider();
    emit tracking();
}

void TTrackBar::setMaximum(double v) {
    if (!std::isfinite(v) || v == m_max) return;
    m_max = v;
    if (m_min > m_max) m_min = m_max;
    m_value = std::clamp(m_value, m_min, m_max);
    syncSlider();
    emit tracking();
}

void TTrackBar::setRange(double lo, double hi) {
    setMinimum(lo);
    setMaximum(hi);
}

void TTrackBar::setResolution(int steps) {
    m_steps = std::max(1, steps);
    syncSlider();
}

void TTrackBar::syncSlider() {
    m_syncing = true;
    m_slider->setRange(0, m_steps);
    const double span = m_max - m_min;
    const int pos = span > 0 ? static_cast<int>(std::lround((m_value - m_min) / span * m_steps)) : 0;
    m_slider->setValue(pos);
    m_syncing = false;
}

void TTrackBar::onSliderMoved(int position) {
    if (m_syncing) return;
    const double v = m_min + (m_max - m_min) * position / m_steps;
    if (v == m_value) return;
    m_value = v;
    emit tracking();
}

TSpinBox::TSpinBox(QWidget* parent) : QDoubleSpinBox(parent) { setDecimals(3); }

QString TSpinBox::textFromValue(double value) const { return num::shortest(value); }
