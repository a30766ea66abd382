#pragma once
// A data set over one SQL query, for grids that browse and edit a table:
// the query's text and named parameters are set at run time and always
// bound (never pasted into the text); the rows are read through
// QSqlQueryModel; one row at a time is edited or inserted in a buffer and
// written back with bound UPDATE / INSERT statements located by the table's
// key field; delete removes the current row from the file.
//
// Fields carry what a grid needs: type, text size, required and read-only
// flags, a display format (common/NumberFormat.h patterns) and the range of
// a number. Typed values are checked against them: a text that is no finite
// number (or one too small for a double, which would read as 0) or lies
// outside its range, an empty number that must be there, an over-long
// text, a control or invisible character (format characters, line and
// paragraph separators, blank fillers, stacked combining marks) or an empty
// required field shows one message and changes nothing. Messages name a
// column by the caption its grid shows.

#include <QList>
#include <QMap>
#include <QSqlQueryModel>
#include <QString>
#include <QVariant>
#include <QVariantMap>
#include <functional>
#include <limits>
#include <optional>

class QSqlQuery;

struct DataField {
    enum Type { Integer, Float, Text };
    QString name;
    Type type = Text;
    int size = 0; ///< text size in characters; 0: unlimited
    bool required = false;
    bool readOnly = false;
    QString displayFormat; ///< pattern for floats; empty: shortest form
    /// The range of a number, both ends included.
    double minimum = -std::numeric_limits<double>::infinity();
    double maximum = std::numeric_limits<double>::infinity();
    /// Whether an emptied number cell stores NULL; false for a value that
    /// must be there, whose emptied cell, or a new row posted without it, is
    /// refused with the range message.
    bool canBeEmpty = true;
};

class DataSet : public QSqlQueryModel {
    Q_OBJECT
public:
    enum State { Inactive, Browse, Edit, Insert };

    explicit DataSet(QObject* parent = nullptr);

    /// The connection (by its QSqlDatabase name), the table that rows are
    /// written to and its key field.
    void setConnectionName(const QString& name) { m_connection = name; }
    void setTable(const QString& table, const QString& keyField);
    /// Replaces the query text; closes the data set.
    void setSql(const QString& sql);
    QString sql() const { return m_sql; }
    /// Sets a named parameter (":nr") for the next open or refresh.
    void setParam(const QString& name, const QVariant& value) { m_params[name] = value; }
    /// Client-side order: a field name followed by ":A" (ascending) or ":D"
    /// (descending), as "AantalProtonen:A"; empty for the query's own order.
    /// Kept across close and open; applied at the next open or refresh. A
    /// name that is not a column of the query is ignored.
    void setIndexFieldNames(const QString& names) { m_index = names; }
    QString indexFieldNames() const { return m_index; }
    /// The fields that have a type other than text, a size or flags.
    void setFields(const QList<DataField>& fields) { m_fields = fields; }

    /// Runs the query and reads all its rows; the current row is the first.
    /// On failure the data set stays closed and `lastErrorText()` says why.
    bool open();
    /// Empties the data set (the rows, the edit buffer, the current row).
    void close();
    bool isOpen() const { return m_state != Inactive; }
    State state() const { return m_state; }
    QString lastErrorText() const { return m_error; }
    /// Runs the query again and keeps the current row on the same key.
    bool refresh();

    int currentRow() const { return m_current; }
    /// Moves to `row` (clamped). Leaving a row that is being edited posts
    /// it first; when that fails the data set stays on the row (false).
    bool setCurrentRow(int row);
    int recordCount() const { return rowCount(); }

    /// The value of field `name` in `row` (the edit buffer for the row being
    /// edited or inserted). A missing field or row gives an invalid QVariant.
    QVariant value(int row, const QString& name) const;
    QVariant currentValue(const QString& name) const { return value(m_current, name); }
    int fieldIndex(const QString& name) const;
    QString fieldName(int column) const;

    /// Puts the current row into edit mode (nothing when already editing).
    bool edit();
    /// Appends an empty row in insert mode and makes it current.
    bool append();
    /// Sets a field of the row being edited or inserted.
    void setValue(const QString& name, const QVariant& value);
    /// Writes the edited or inserted row, reads the rows again and runs the
    /// after-post call. A failure shows its message (which says how to drop
    /// the edit) and keeps the edit.
    bool post();
    /// Posts the row being edited, as leaving the row does: a new row the
    /// user has typed nothing into (only values the program filled in) is
    /// dropped instead, as table editors do.
    bool finishRow();
    /// A new row the user has typed nothing into.
    bool isUntouchedInsert() const { return m_state == Insert && !m_typed; }
    void cancel();
    /// Deletes the current row from the table.
    bool deleteCurrent();

    /// The caption of a column in a grid's header.
    void setColumnCaption(int column, const QString& caption) { m_captions[column] = caption; }
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    /// Whether the last text typed into a cell (setData) was refused, with
    /// its message shown.
    bool lastEntryRefused() const { return m_entryRefused; }

    /// The message of the last refused text or post, without the advice on
    /// dropping the edit.
    QString lastRefusalText() const { return m_refusalText; }
    /// While false, refusals are only recorded (lastRefusalText), not shown:
    /// the caller says them in words of its own.
    void setRefusalsShown(bool shown) { m_refusalsShown = shown; }

    /// Run after every successful post, and after every delete.
    std::function<void()> afterPost;
    std::function<void()> afterDelete;
    /// Turns the engine's text of a failed write into the text shown (the
    /// program's words where the file cannot be written); none: as it is.
    std::function<QString(const QSqlError& error)> describeWriteError;

    // QAbstractItemModel
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& idx, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& idx, const QVariant& v, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex& idx) const override;

signals:
    void currentRowChanged(int row);
    void stateChanged();

private:
    const DataField* field(const QString& name) const;
    bool exec();
    QVariant rawValue(int row, int column) const;
    QString displayText(const QVariant& v, const DataField* f) const;
    /// Converts typed text to the field's type; shows a message and gives
    /// no value on failure.
    std::optional<QVariant> convert(const QString& text, const DataField* f) const;
    void setState(State s);
    void fail(const QString& text);
    /// A failed write: its text through describeWriteError.
    void failWrite(const QSqlError& error);
    /// Whether the edit buffer has every required field and only finite
    /// numbers; shows the first fault and gives false otherwise.
    bool bufferCanBePosted();
    /// Writes the changed fields of the current row; false (with its
    /// message shown) when the file refuses them.
    bool updateCurrentRow(QSqlQuery& q);
    /// Writes the buffer as a new row; false (with its message shown) when
    /// the file refuses it.
    bool insertBufferRow(QSqlQuery& q);
    /// One message for a number outside its field's range; false then.
    bool inRange(const QString& text, double value, const DataField* f) const;
    /// The message for `text` outside the range of `f` (an empty `text`: the
    /// cell is empty).
    QString rangeMessage(const QString& text, const DataField& f) const;
    /// The column as its grid's header shows it, else the field's name.
    QString columnTitle(const QString& name) const;
    /// Why a typed text or post was refused: the text was no value for its
    /// column (its editor goes with it), or the row cannot be posted (a new
    /// row lacks a value it needs, the file refused the write: the user
    /// stays on the row).
    enum class Refusal { Entry, Incomplete, Write };
    /// Records a refusal and shows its message (unless refusals are held);
    /// one that keeps the user on the row says how to drop the edit.
    void refuse(Refusal kind, const QString& text) const;

    QString m_connection;
    QString m_table;
    QString m_keyField;
    QString m_sql;
    QVariantMap m_params;
    QList<DataField> m_fields;
    QStringList m_names;
    State m_state = Inactive;
    int m_current = -1;
    QVariantMap m_buffer;  ///< field values of the row being edited or inserted
    QStringList m_changed; ///< fields assigned since edit/append began
    QString m_error;
    QMap<int, QString> m_captions;
    QString m_index;
    bool m_rowsChanging = false; ///< inside begin/end of an insert or removal
    bool m_entryRefused = false;
    bool m_typed = false; ///< the user typed into the row being edited or inserted
    bool m_refusalsShown = true;
    mutable QString m_refusalText;
    QStringList m_queryNames; ///< the columns of the unordered query
};
