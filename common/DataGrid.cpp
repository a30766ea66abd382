#include "common/DataGrid.h"

#include "common/Messages.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QPainter>
#include <QTimer>

DataGridHeader::DataGridHeader(QWidget* parent) : QHeaderView(Qt::Horizontal, parent) {
    setSectionsClickable(true);
    setSectionsMovable(true);
    setHighlightSections(false);
}

void DataGridHeader::paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const {
    if (!rect.isValid()) return;
    painter->save();
    const QRectF full(rect);
    painter->fillRect(full, QColor(0x69, 0x69, 0x69));
    painter->fillRect(full.adjusted(0, 0, -0.25, -0.25), QColor(0xF5, 0xF5, 0xF5));
    // A quarter pixel does not show on a plain screen; the line needs one.
    painter->fillRect(QRectF(full.right(), full.top(), 1, full.height()), QColor(0x69, 0x69, 0x69));
    painter->fillRect(QRectF(full.left(), full.bottom(), full.width(), 1), QColor(0x69, 0x69, 0x69));
    QFont f = font();
    f.setBold(true);
    painter->setFont(f);
    painter->setPen(Qt::black);
    const QString text = model() ? model()->headerData(logicalIndex, Qt::Horizontal).toString() : QString();
    painter->drawText(full, Qt::AlignCenter | Qt::TextSingleLine, text);
    painter->restore();
}

DataGrid::DataGrid(QWidget* parent, const char* name) : QTableView(parent) {
    setObjectName(QString::fromLatin1(name));
    setHorizontalHeader(new DataGridHeader(this));
    verticalHeader()->hide();
    verticalHeader()->setDefaultSectionSize(21);
    verticalHeader()->setMinimumSectionSize(10);
    setAlternatingRowColors(true);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                    QAbstractItemView::AnyKeyPressed);
    setTabKeyNavigation(true);
    setShowGrid(true);
    connect(this, &QTableView::clicked, this, [this](const QModelIndex& index) {
        if (cellClicked && index.isValid()) cellClicked(index.column(), index.row());
    });
}

void DataGrid::setDataSet(DataSet* dataSet) {
    m_dataSet = dataSet;
    setModel(dataSet);
    connect(selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current, const QModelIndex&) {
                if (m_syncing || !m_dataSet || !current.isValid()) return;
                if (!m_dataSet->setCurrentRow(current.row()))
                    // The row being edited could not be posted: back to it,
                    // once the view has finished its own change.
                    QTimer::singleShot(0, this, [this] { syncToDataSet(); });
            });
    connect(dataSet, &DataSet::currentRowChanged, this, [this] { syncToDataSet(); });
    connect(dataSet, &QAbstractItemModel::rowsRemoved, this, [this] { syncToDataSet(); });
    connect(dataSet, &QAbstractItemModel::rowsInserted, this, [this] { syncToDataSet(); });
    connect(dataSet, &QAbstractItemModel::modelReset, this, [this] {
        applyColumns();
        syncToDataSet();
    });
    applyColumns();
}

void DataGrid::setColumn(int column, int width, const QString& caption) {
    m_columns[column] = {width, caption};
    if (m_dataSet) m_dataSet->setColumnCaption(column, caption);
    if (!model() || column >= model()->columnCount()) return;
    setColumnHidden(column, width < 0);
    if (width >= 0) setColumnWidth(column, width);
    horizontalHeader()->viewport()->update();
}

void DataGrid::applyColumns() {
    if (!model()) return;
    for (auto it = m_columns.cbegin(); it != m_columns.cend(); ++it) {
        if (it.key() >= model()->columnCount()) continue;
        setColumnHidden(it.key(), it->width < 0);
        if (it->width >= 0) setColumnWidth(it.key(), it->width);
    }
}

void DataGrid::syncToDataSet() {
    if (!m_dataSet || !selectionModel()) return;
    const int row = m_dataSet->currentRow();
    m_syncing = true;
    if (row < 0) {
        selectionModel()->clearCurrentIndex();
        selectionModel()->clearSelection();
    } else {
        int column = currentIndex().isValid() ? currentIndex().column() : 0;
        while (column < model()->columnCount() - 1 && isColumnHidden(column))
            ++column;
        const QModelIndex index = model()->index(row, column);
        selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        scrollTo(index);
    }
    m_syncing = false;
}

namespace {
struct ButtonLook {
    const char* name;
    QString glyph;
    const char* hint;
};
ButtonLook look(DataNavigator::Button b) {
    switch (b) {
    case DataNavigator::First:
        return {"First", QStringLiteral("|\u25C0"), "First record"};
    case DataNavigator::Prior:
        return {"Prior", QStringLiteral("\u25C0"), "Prior record"};
    case DataNavigator::Next:
        return {"Next", QStringLiteral("\u25B6"), "Next record"};
    case DataNavigator::Last:
        return {"Last", QStringLiteral("\u25B6|"), "Last record"};
    case DataNavigator::Insert:
        return {"Insert", QStringLiteral("+"), "Insert record"};
    case DataNavigator::Delete:
        return {"Delete", QStringLiteral("\u2212"), "Delete record"};
    case DataNavigator::Edit:
        return {"Edit", QStringLiteral("\u25B2"), "Edit record"};
    case DataNavigator::Post:
        return {"Post", QStringLiteral("\u2714"), "Post edit"};
    case DataNavigator::Cancel:
        return {"Cancel", QStringLiteral("\u2716"), "Cancel edit"};
    case DataNavigator::Refresh:
        return {"Refresh", QStringLiteral("\u21BB"), "Refresh data"};
    }
    return {"", QString(), ""};
}
} // namespace

DataNavigator::DataNavigator(QWidget* parent, const char* name, const QList<Button>& buttons) : QWidget(parent) {
    setObjectName(QString::fromLatin1(name));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(1);
    for (Button b : buttons) {
        const ButtonLook l = look(b);
        auto* button = new QToolButton(this);
        button->setObjectName(QString::fromLatin1(l.name));
        button->setText(l.glyph);
        button->setToolTip(QString::fromLatin1(l.hint));
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        button->setFocusPolicy(Qt::NoFocus);
        connect(button, &QToolButton::clicked, this, [this, b] { press(b); });
        row->addWidget(button);
        m_buttons[b] = button;
    }
    updateButtons();
}

void DataNavigator::setDataSet(DataSet* dataSet) {
    m_dataSet = dataSet;
    connect(dataSet, &DataSet::stateChanged, this, [this] { updateButtons(); });
    connect(dataSet, &DataSet::currentRowChanged, this, [this] { updateButtons(); });
    connect(dataSet, &QAbstractItemModel::modelReset, this, [this] { updateButtons(); });
    updateButtons();
}

void DataNavigator::press(Button b) {
    if (!m_dataSet || !m_dataSet->isOpen()) return;
    // A cell editor still open in a grid hands its text over first, as
    // leaving the cell would.
    if (QWidget* focus = QApplication::focusWidget();
        focus && focus->parentWidget() && qobject_cast<QAbstractItemView*>(focus->parentWidget()->parentWidget()))
        focus->clearFocus();
    if (beforeAction && !beforeAction(b)) return;
    if (!m_dataSet->isOpen()) return;
    DataSet* ds = m_dataSet;
    switch (b) {
    case First:
        ds->setCurrentRow(0);
        break;
    case Prior:
        ds->setCurrentRow(ds->currentRow() - 1);
        break;
    case Next:
        ds->setCurrentRow(ds->currentRow() + 1);
        break;
    case Last:
        ds->setCurrentRow(ds->recordCount() - 1);
        break;
    case Insert:
        ds->append();
        break;
    case Delete:
        if (ds->currentRow() < 0) break;
        Messages::askYesNo(QStringLiteral("Delete record?"), [ds](bool yes) {
            if (yes) ds->deleteCurrent();
        });
        break;
    case Edit:
        ds->edit();
        break;
    case Post:
        ds->post();
        break;
    case Cancel:
        ds->cancel();
        break;
    case Refresh:
        if (ds->state() == DataSet::Browse) ds->refresh();
        break;
    }
    updateButtons();
}

void DataNavigator::updateButtons() {
    const bool open = m_dataSet && m_dataSet->isOpen();
    const bool editing = open && (m_dataSet->state() == DataSet::Edit || m_dataSet->state() == DataSet::Insert);
    const int row = open ? m_dataSet->currentRow() : -1;
    const int rows = open ? m_dataSet->recordCount() : 0;
    for (auto it = m_buttons.cbegin(); it != m_buttons.cend(); ++it) {
        bool enabled = open;
        switch (it.key()) {
        case First:
        case Prior:
            enabled = open && row > 0;
            break;
        case Next:
        case Last:
            enabled = open && row >= 0 && row < rows - 1;
            break;
        case Insert:
            enabled = open;
            break;
        case Delete:
            enabled = open && row >= 0;
            break;
        case Edit:
            enabled = open && !editing && row >= 0;
            break;
        case Post:
        case Cancel:
            enabled = editing;
            break;
        case Refresh:
            enabled = open && !editing;
            break;
        }
        it.value()->setEnabled(enabled);
    }
}
