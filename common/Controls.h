#pragma once
// Controls with the event order the screens rely on:
// - TRadioButton::Click runs before the button becomes checked, also when it
//   already is checked (a preset can then do nothing, a "Custom" button
//   re-applies itself every time).
// - TEdit::exited runs when the edit loses the focus to another control,
//   so it precedes the click of the button that took the focus; it does not
//   run again when a message box or popup takes the focus.
// - TTrackBar is floating-point valued and raises `tracking` whenever its
//   value, minimum or maximum changes, from code or by the user, and never
//   when nothing changed.
// - TSpinBox shows only the digits its value needs.

#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QWidget>

class QSlider;

class TRadioButton : public QRadioButton {
    Q_OBJECT
public:
    explicit TRadioButton(const QString& text = {}, QWidget* parent = nullptr);

signals:
    /// A click (mouse, keyboard or click()), before the checked state changes.
    void Click();

protected:
    void nextCheckState() override;

private:
    bool m_clickAnnounced = false;
};

class TEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit TEdit(QWidget* parent = nullptr);

signals:
    void exited();

protected:
    void focusOutEvent(QFocusEvent* event) override;
};

class TTrackBar : public QWidget {
    Q_OBJECT
public:
    explicit TTrackBar(Qt::Orientation orientation = Qt::Horizontal, QWidget* parent = nullptr);

    double value() const { return m_value; }
    double minimum() const { return m_min; }
    double maximum() const { return m_max; }

    /// Each raises `tracking` once when it changes something. The value is
    /// kept inside [minimum, maximum].
    void setValue(double v);
    void setMinimum(double v);
    void setMaximum(double v);
    void setRange(double lo, double hi);

    /// Number of slider positions between minimum and maximum for dragging.
    void setResolution(int steps);

    QSlider* slider() const { return m_slider; }

signals:
    void tracking();

private:
    void syncSlider();
    void onSliderMoved(int position);

    QSlider* m_slider;
    double m_min = 0.0, m_max = 10.0, m_value = 0.0;
    int m_steps = 1000;
    bool m_syncing = false;
};

/// A spin box whose value may have decimals but whose text shows only the
/// digits the value needs ("3000", "0.5").
class TSpinBox : public QDoubleSpinBox {
    Q_OBJECT
public:
    explicit TSpinBox(QWidget* parent = nullptr);
    QString textFromValue(double value) const override;
};
