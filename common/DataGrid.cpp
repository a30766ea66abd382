/*
 * Provides table-view parts for editing a DataSet. DataGrid uses the DataSet as its model and owns
 * a ColumnFit, which measures header and cell texts and spreads the widths over the viewport. The
 * grid mirrors the data set's current row into the view's selection and sends row changes made in
 * the view back to the data set; m_syncing stops these two from echoing each other. finishEditor
 * and postPendingEdit hand an open cell editor's text and a pending row edit to the data set
 * before the user moves on. DataNavigator turns button presses into DataSet calls and enables its
 * buttons from the data set's state.
 */
#include "common/DataGrid.h"

#include "common/Messages.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTimer>
#include <algorithm>

DataGridHeader::DataGridHeader(QWidget* parent) : QHeaderView(Qt::Horizontal, parent) {
    // Sections can be clicked and dragged to reorder columns, but the current column is not
    // highlighted.
    setSectionsClickable(true);
    setSectionsMovable(true);
    setHighlightSections(false);
}

// Paints each section itself: a light fill, a dark separator on the right and bottom edges, and
// the model's header text in bold, centred. Without a model the text is empty.
void DataGridHeader::paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const {
    if (!rect.isValid()) return;
    // Saving and restoring the painter keeps the font and pen set here from leaking into the next
    // section's painting.
    painter->save();
    const QRectF full(rect);
    const QColor dimGrey(0x69, 0x69, 0x69);
    painter->fillRect(full, QColor(0xF5, 0xF5, 0xF5));
    // The separators are the section's own last pixel column and row (a
    // quarter pixel does not show on a plain screen, and a line just past
    // the section is painted over by its neighbour).
    painter->fillRect(QRect(rect.right(), rect.top(), 1, rect.height()), dimGrey);
    painter->fillRect(QRect(rect.left(), rect.bottom(), rect.width(), 1), dimGrey);
    QFont f = font();
    f.setBold(true);
    painter->setFont(f);
    painter->setPen(Qt::black);
    const QString text = model() ? model()->headerData(logicalIndex, Qt::Horizontal).toString() : QString();
    painter->drawText(full, Qt::AlignCenter | Qt::TextSingleLine, text);
    painter->restore();
}

namespace {
// Room around a text: the header's and the item delegate's margins on both
// sides, and the grid line.
constexpr int kHeaderTextMargin = 8;
} // namespace

// ColumnFit is a child of the view, so it is deleted with it. It watches the view for Show events
// and the viewport for Resize events.
ColumnFit::ColumnFit(QTableView* view) : QObject(view), m_view(view), m_viewport(view->viewport()) {
    view->installEventFilter(this);
    m_viewport->installEventFilter(this);
}

// A negative preferred width hides the column (see applyNow).
void ColumnFit::setPreferredWidth(int column, int width) { m_preferred[column] = width; }

// Returns the widest text in the column: the bold header text plus kHeaderTextMargin, compared
// with every cell's text plus cellMargin. cellMargin is 2 × (focus-frame margin + 1) + 2, so a
// style margin of 2 gives 8. Without a model it returns 0.
int ColumnFit::neededWidth(int column) const {
    const QAbstractItemModel* model = m_view->model();
    if (!model) return 0;
    QFont bold = m_view->horizontalHeader()->font();
    bold.setBold(true);
    const QFontMetrics headerMetrics(bold);
    int needed =
        headerMetrics.horizontalAdvance(model->headerData(column, Qt::Horizontal).toString()) + kHeaderTextMargin;
    const QFontMetrics cellMetrics(m_view->font());
    const int cellMargin = 2 * (m_view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, m_view) + 1) + 2;
    for (int row = 0; row < model->rowCount(); ++row)
        needed =
            std::max(needed, cellMetrics.horizontalAdvance(model->index(row, column).data().toString()) + cellMargin);
    return needed;
}

void ColumnFit::apply() {
    // Measuring every cell is the costly part: done once after the texts
    // have changed (a set-up sets many columns in a row), and for a hidden
    // grid only when it is shown.
    m_dirty = true;
    // While hidden, apply only marks the fit dirty; the Show event applies it later. m_queued
    // folds many calls made in one pass into a single queued run.
    if (!m_view->isVisible() || m_queued) return;
    m_queued = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            m_queued = false;
            // The check is repeated because the view may have been hidden, or already fitted,
            // before the queued call ran.
            if (m_dirty && m_view->isVisible()) applyNow();
        },
        Qt::QueuedConnection);
}

void ColumnFit::applyNow() {
    const QAbstractItemModel* model = m_view->model();
    // The dirty flag is cleared first, so a view without a model does not retry on every call.
    m_dirty = false;
    if (!model) return;
    m_base.clear();
    for (int c = 0; c < model->columnCount(); ++c) {
        // A column with no preferred width falls back to the header's default section size.
        const int preferred = m_preferred.value(c, m_view->horizontalHeader()->defaultSectionSize());
        // setColumnHidden is called only when the hidden state actually differs.
        if (m_view->isColumnHidden(c) != (preferred < 0)) m_view->setColumnHidden(c, preferred < 0);
        // m_base holds -1 for a hidden column. Otherwise it holds the larger of the preferred and
        // the measured width, so text is never cut below what it needs.
        m_base << (preferred < 0 ? -1 : std::max(preferred, neededWidth(c)));
    }
    spread();
}

// Any pending measurement is done first so the sum is current. Hidden columns count as zero.
int ColumnFit::fittedTotal() {
    if (m_dirty) applyNow();
    int total = 0;
    for (int width : m_base)
        total += std::max(width, 0);
    return total;
}

void ColumnFit::spread() {
    // Guards against re-entering spread while it is setting column widths.
    if (m_spreading) return;
    m_spreading = true;
    int total = 0, last = -1;
    for (int c = 0; c < m_base.size(); ++c)
        if (m_base[c] >= 0) {
            total += m_base[c];
            last = c;
        }
    const int room = m_view->viewport()->width();
    int given = 0;
    for (int c = 0; c < m_base.size(); ++c) {
        if (m_base[c] < 0) continue;
        int width = m_base[c];
        // When the viewport is wider than the columns, every visible column grows in proportion,
        // and the last one takes the remainder so no pixel is lost to rounding. Bases of 100 and
        // 50 in 300 pixels give 200 and 100. When the columns do not fit, they keep their base
        // widths. The qint64 cast keeps the product from overflowing int.
        if (room > total && total > 0) width = c == last ? room - given : int(qint64(m_base[c]) * room / total);
        given += width;
        if (m_view->columnWidth(c) != width) m_view->setColumnWidth(c, width);
    }
    m_spreading = false;
}

bool ColumnFit::eventFilter(QObject* watched, QEvent* event) {
    // A fit that went dirty while the view was hidden is applied when the view is shown.
    if (watched == m_view && event->type() == QEvent::Show && m_dirty) applyNow();
    // The viewport is compared by its stored address: while the view is
    // being destroyed it still sends events, but is no longer a scroll area.
    if (watched == m_viewport && event->type() == QEvent::Resize) spread();
    return QObject::eventFilter(watched, event);
}

// Returns true for Ctrl with Tab, Backtab, PageUp or PageDown, the keys that belong to a
// surrounding tab control.
bool DataGrid::isTabControlKey(const QKeyEvent& key) {
    const int k = key.key();
    return (key.modifiers() & Qt::ControlModifier) &&
           (k == Qt::Key_Tab || k == Qt::Key_Backtab || k == Qt::Key_PageUp || k == Qt::Key_PageDown);
}

namespace {
// The tab control's keys go on from an open cell editor, instead of moving
// to the next cell.

class GridDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    bool eventFilter(QObject* editor, QEvent* event) override {
        // Returning false without calling the base filter lets these keys through untouched,
        // instead of the delegate handling Tab as a move between cells.
        if (event->type() == QEvent::KeyPress && DataGrid::isTabControlKey(*static_cast<QKeyEvent*>(event)))
            return false;
        return QStyledItemDelegate::eventFilter(editor, event);
    }
};
} // namespace

DataGrid::DataGrid(QWidget* parent, const char* name) : QTableView(parent) {
    setObjectName(QString::fromLatin1(name));
    setHorizontalHeader(new DataGridHeader(this));
    verticalHeader()->hide();
    // Rows have a fixed default height of 21 pixels, with a minimum of 10.
    verticalHeader()->setDefaultSectionSize(21);
    verticalHeader()->setMinimumSectionSize(10);
    setAlternatingRowColors(true);
    // Whole rows are selected, one at a time, matching the data set's single current row.
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                    QAbstractItemView::AnyKeyPressed);
    setTabKeyNavigation(true);
    setShowGrid(true);
    setItemDelegate(new GridDelegate(this));
    m_fit = new ColumnFit(this);
    connect(this, &QTableView::clicked, this, [this](const QModelIndex& index) {
        // The cellClicked callback receives the column first, then the row.
        if (cellClicked && index.isValid()) cellClicked(index.column(), index.row());
    });
}

void DataGrid::setDataSet(DataSet* dataSet) {
    m_dataSet = dataSet;
    // setModel gives the view a new selection model, so the connection is made only after it.
    setModel(dataSet);
    connect(selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current, const QModelIndex&) {
                // m_syncing skips the changes syncToDataSet makes itself; without it, they would
                // be written back into the data set.
                if (m_syncing || !m_dataSet || !current.isValid()) return;
                if (!m_dataSet->setCurrentRow(current.row()))
                    // The row being edited could not be posted: back to it,
                    // once the view has finished its own change.
                    QTimer::singleShot(0, this, [this] { syncToDataSet(); });
            });
    // Any change of the data set's current row or of its rows re-syncs the view's selection.
    connect(dataSet, &DataSet::currentRowChanged, this, [this] { syncToDataSet(); });
    connect(dataSet, &QAbstractItemModel::rowsRemoved, this, [this] { syncToDataSet(); });
    connect(dataSet, &QAbstractItemModel::rowsInserted, this, [this] { syncToDataSet(); });
    connect(dataSet, &QAbstractItemModel::modelReset, this, [this] {
        // A reset may bring new columns or texts, so the columns are measured again before the row
        // is synced.
        applyColumns();
        syncToDataSet();
    });
    // A typed or inserted value may need a wider column.
    connect(dataSet, &QAbstractItemModel::dataChanged, this, [this] { applyColumns(); });
    connect(dataSet, &QAbstractItemModel::headerDataChanged, this, [this] { applyColumns(); });
    applyColumns();
}

void DataGrid::setColumn(int column, int width, const QString& caption) {
    // Set up again after every element selection: nothing to measure when
    // the column stays as it is.
    if (m_columns.contains(column) && m_columns[column].width == width && m_columns[column].caption == caption) return;
    m_columns[column] = {width, caption};
    // The caption is also passed to the data set, which serves it as header data.
    if (m_dataSet) m_dataSet->setColumnCaption(column, caption);
    m_fit->setPreferredWidth(column, width);
    // A column beyond the model's current columns is only stored. It is applied when the model's
    // columns change and applyColumns runs.
    if (!model() || column >= model()->columnCount()) return;
    applyColumns();
    // Repaints the header so a changed caption shows at once.
    horizontalHeader()->viewport()->update();
}

// Commits the text of the open cell editor while the data set's own refusal messages are
// suppressed, then shows a single message of its own if the text was refused. It returns false and
// leaves the editor open on refusal. It returns true when there was no editor or the text was
// accepted.
bool DataGrid::finishEditor() {
    QWidget* editor = m_dataSet && state() == EditingState ? indexWidget(currentIndex()) : nullptr;
    if (!editor) return true;
    m_dataSet->setRefusalsShown(false);
    commitData(editor);
    m_dataSet->setRefusalsShown(true);
    // A refused text stays in its open editor, to be mended or dropped.
    if (m_dataSet->lastEntryRefused()) {
        const QString refusal = m_dataSet->lastRefusalText();
        // The refusal and the hint are joined with ". ", or with just a space when the refusal
        // already ends in a period.
        Messages::showMessage(refusal +
                              (refusal.endsWith(QLatin1Char('.')) ? QStringLiteral(" ") : QStringLiteral(". ")) +
                              QStringLiteral("Mend it, or press Esc to drop it."));
        return false;
    }
    closeEditor(editor, QAbstractItemDelegate::NoHint);
    return true;
}

// Finishes the cell editor, then posts a row that is in Edit or Insert state. With Stay, the data
// set reports any refusal and the result of finishRow is returned. Otherwise the row is posted
// quietly, and on refusal the user chooses. Yes cancels the edit and returns true; No returns
// false and keeps the row.
bool DataGrid::postPendingEdit(WhenRefused whenRefused) {
    if (!m_dataSet) return true;
    if (!finishEditor()) return false;
    const DataSet::State state = m_dataSet->state();
    if (state != DataSet::Edit && state != DataSet::Insert) return true;
    if (whenRefused == WhenRefused::Stay) return m_dataSet->finishRow();
    m_dataSet->setRefusalsShown(false);
    const bool posted = m_dataSet->finishRow();
    m_dataSet->setRefusalsShown(true);
    if (posted) return true;
    // The file, the disk or a missing value refuses the row: mending may be
    // impossible, so the user chooses between the edit and going on.
    bool drop = false;
    // drop starts as false and is read as soon as askYesNo returns. Only the callback sets it to
    // the answer.
    Messages::askYesNo(
        m_dataSet->lastRefusalText() +
            QStringLiteral("\r\rDrop the edit and go on? (No: stay on the row, to mend it or to drop it with Esc.)"),
        [&drop](bool yes) { drop = yes; }, Messages::QuestionIcon::Warning);
    if (drop) m_dataSet->cancel();
    return drop;
}

void DataGrid::keyPressEvent(QKeyEvent* event) {
    if (isTabControlKey(*event)) {
        // The ignored key travels on to the parent widget, which handles the tab control's keys.
        event->ignore();
        return;
    }
    const bool editing = m_dataSet && (m_dataSet->state() == DataSet::Edit || m_dataSet->state() == DataSet::Insert);
    // Esc with no cell editor open cancels the data set's pending edit. While a cell editor is
    // open, Esc is left to the view to close that editor first.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier && state() != EditingState && editing) {
        m_dataSet->cancel();
        event->accept();
        return;
    }
    QTableView::keyPressEvent(event);
}

void DataGrid::applyColumns() { m_fit->apply(); }

int DataGrid::fittedWidth() const {
    // The width is the fitted columns, plus the frame on both sides, plus room for a vertical
    // scroll bar.
    return m_fit->fittedTotal() + 2 * frameWidth() + verticalScrollBar()->sizeHint().width();
}

// Moves the view's current index and selection to the data set's current row, or clears both when
// there is none. m_syncing stops the currentRowChanged handler from writing this back.
void DataGrid::syncToDataSet() {
    if (!m_dataSet || !selectionModel()) return;
    const int row = m_dataSet->currentRow();
    m_syncing = true;
    if (row < 0) {
        selectionModel()->clearCurrentIndex();
        selectionModel()->clearSelection();
    } else {
        // The current column is kept. If it is hidden, the next shown column to its right is used,
        // but never one past the last column.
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
// Maps each navigator button to its object name, glyph and tooltip. An unknown value gets empty
// ones.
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
        // The buttons share the row's space. They take no focus, so a click leaves the keyboard
        // focus where it was, and press() decides what happens to an open editor.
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
    // beforeAction may veto the press. The data set is checked again after the hook because the
    // hook ran in between.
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
        // The current record is deleted only after the user confirms.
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
        // Refresh only acts while browsing, so a pending edit is never thrown away by it.
        if (ds->state() == DataSet::Browse) ds->refresh();
        break;
    }
    // The buttons are refreshed after every press, whether or not the data set sent a signal.
    updateButtons();
}

// Enables each button from the data set's state. With 5 rows and row 4 current, First and Prior
// are on, while Next and Last are off because 4 < 4 fails. When closed, every button is off, Post
// and Cancel included, since editing is false then.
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
