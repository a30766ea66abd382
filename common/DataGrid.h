#pragma once
// A grid bound to a DataSet, and the navigator bar that moves through it and
// edits it. The grid follows the data set's current row and the data set
// follows the grid's (mouse, keys or navigator alike); leaving a row that is
// being edited posts it. Column widths and captions set once stay in place
// when the data set reads its rows again, each at least as wide as its
// header and its widest cell, and widened in proportion where the grid has
// room to spare. Column headers are painted as
// the program's grids have them: a white-smoke cell with a thin dim-grey line
// at its right and bottom, bold black text centred.

#include "common/DataSet.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QList>
#include <QMap>
#include <QTableView>
#include <QToolButton>
#include <QWidget>
#include <functional>

class DataGridHeader : public QHeaderView {
    Q_OBJECT
public:
    explicit DataGridHeader(QWidget* parent);

protected:
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override;
};

/// Keeps a table view's columns fitted: each visible column at least its
/// preferred width and as wide as its bold header text and its widest cell
/// need, and all of them widened in proportion when the view has room to
/// spare, so that a grid fills the width it is given and cuts no text.
class ColumnFit : public QObject {
    Q_OBJECT
public:
    /// Fits the columns of `view` again whenever its viewport is resized.
    explicit ColumnFit(QTableView* view);
    /// The preferred width of a column; a negative width hides it; a column
    /// without one prefers the header's default section width.
    void setPreferredWidth(int column, int width);
    /// Measures the texts again and gives the columns their widths (after
    /// the texts changed): after the current event, or when a hidden view
    /// is shown.
    void apply();
    /// The same at once.
    void applyNow();
    /// The width a column's texts need: its bold header text and widest
    /// cell, each with the margins the header and the cells draw.
    int neededWidth(int column) const;
    /// The sum of the visible columns' fitted widths, before any spreading.
    int fittedTotal();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void spread();

    QTableView* m_view;
    QWidget* m_viewport;
    QMap<int, int> m_preferred;
    QList<int> m_base; ///< per column: preferred width widened to its texts
    bool m_spreading = false;
    bool m_dirty = false;  ///< texts or designs changed since the last measure
    bool m_queued = false; ///< a measure waits for the current event's end
};

class DataGrid : public QTableView {
    Q_OBJECT
public:
    DataGrid(QWidget* parent, const char* name);

    void setDataSet(DataSet* dataSet);
    DataSet* dataSet() const { return m_dataSet; }

    /// Width and caption of a column; a negative width hides it.
    void setColumn(int column, int width, const QString& caption);
    /// The width the grid needs to show all its visible columns fitted,
    /// with its frame and a vertical scroll bar.
    int fittedWidth() const;
    /// Runs on a mouse click on a cell (column, row).
    std::function<void(int column, int row)> cellClicked;
    /// What a refused post of the row does: keeps the user on it (its
    /// message says how to drop the edit), or asks once whether to drop the
    /// edit and go on, for an action that takes the grid's data away
    /// (leaving the screen, another tab).
    enum class WhenRefused { Stay, AskToDrop };
    /// Finishes what the user typed, as leaving the row does: the text of a
    /// cell editor still open goes to the data set, and a row being edited
    /// or inserted is posted (a new row left untouched is dropped). False
    /// when the text is refused (one message, which says how to drop it; the
    /// text stays in its editor to be mended) or the post is refused and
    /// kept.
    bool postPendingEdit(WhenRefused whenRefused = WhenRefused::Stay);
    /// Hands the text of a cell editor still open to the data set, as Enter
    /// does, without posting the row. False when it is refused (one message,
    /// which says how to drop it; the text stays in its editor).
    bool finishEditor();

    /// Ctrl with Tab, Shift+Tab, PgUp or PgDn: the keys of the tab control
    /// around a grid, which go on to it, from an open cell editor too.
    static bool isTabControlKey(const QKeyEvent& key);

protected:
    /// Esc drops the row's edit, as the navigator's ✖ does (in an open
    /// cell editor it first drops the cell's text).
    void keyPressEvent(QKeyEvent* event) override;

private:
    void applyColumns();
    void syncToDataSet();

    struct Column {
        int width;
        QString caption;
    };
    DataSet* m_dataSet = nullptr;
    QMap<int, Column> m_columns;
    ColumnFit* m_fit = nullptr;
    bool m_syncing = false;
};

class DataNavigator : public QWidget {
    Q_OBJECT
public:
    enum Button { First, Prior, Next, Last, Insert, Delete, Edit, Post, Cancel, Refresh };

    /// A bar of the given buttons (objectNames "First", "Prior", ...).
    DataNavigator(QWidget* parent, const char* name, const QList<Button>& buttons);

    void setDataSet(DataSet* dataSet);
    QToolButton* button(Button b) const { return m_buttons.value(b); }
    /// Runs before a button's own action; returning false cancels it.
    std::function<bool(Button)> beforeAction;
    /// Presses a button as a click does (before-action, then the action).
    void press(Button b);

private:
    void updateButtons();

    DataSet* m_dataSet = nullptr;
    QMap<Button, QToolButton*> m_buttons;
};
