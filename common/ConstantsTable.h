#pragma once
// The used-constants panel: a read-only list of the constants a simulation
// uses, one row per constant (label, read-out in exponent form E(5, 2)).

#include <QColor>
#include <QLineEdit>
#include <QString>
#include <vector>

class QWidget;

namespace ui {

struct ConstantRow {
    const char* labelName; ///< component name of the label, or nullptr
    QString text;          ///< the label's text
    const char* editName;  ///< component name of the read-out
    double value;
};

/// Fills `panel` with the rows from `top` down, `rowHeight` apart: the labels
/// from x = 8, `labelWidth` wide, the read-outs after them, `fieldWidth` wide.
/// Returns the read-outs in row order.
std::vector<QLineEdit*> constantsTable(QWidget* panel, const std::vector<ConstantRow>& rows, int top, int rowHeight,
                                       int labelWidth, int fieldWidth, const QColor& color);

} // namespace ui
