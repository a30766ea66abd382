/*
 * Lays out one label and one read-out per row, each row 2 pixels shorter than the row pitch. The
 * read-outs start 4 pixels after the label column and show the value via num::exponent(value, 5,
 * 2).
 */
#include "common/ConstantsTable.h"

#include "common/Numbers.h"
#include "common/Widgets.h"

namespace ui {

std::vector<QLineEdit*> constantsTable(QWidget* panel, const std::vector<ConstantRow>& rows, int top, int rowHeight,
                                       int labelWidth, int fieldWidth, const QColor& color) {
    std::vector<QLineEdit*> edits;
    int y = top;
    for (const ConstantRow& r : rows) {
        // A null labelName becomes an empty component name.
        label(panel, r.labelName ? r.labelName : "", r.text, QRect(8, y, labelWidth, rowHeight - 2));
        QLineEdit* e = readOut(panel, r.editName, QRect(12 + labelWidth, y, fieldWidth, rowHeight - 2), color);
        e->setText(num::exponent(r.value, 5, 2));
        edits.push_back(e);
        y += rowHeight;
    }
    return edits;
}

} // namespace ui
