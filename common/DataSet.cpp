#include "common/DataSet.h"

#include "common/HourglassCursor.h"
#include "common/Messages.h"
#include "common/NumberFormat.h"
#include "common/Numbers.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <algorithm>
#include <cmath>

DataSet::DataSet(QObject* parent) : QSqlQueryModel(parent) {}

void DataSet::setTable(const QString& table, const QString& keyField) {
    m_table = table;
    m_keyField = keyField;
}

void DataSet::setSql(const QString& sql) {
    close();
    m_sql = sql;
    m_queryNames.clear();
}

const DataField* DataSet::field(const QString& name) const {
    for (const DataField& f : m_fields)
        if (f.name.compare(name, Qt::CaseInsensitive) == 0) return &f;
    return nullptr;
}

int DataSet::fieldIndex(const QString& name) const {
    for (int i = 0; i < m_names.size(); ++i)
        if (m_names.at(i).compare(name, Qt::CaseInsensitive) == 0) return i;
    return -1;
}

QString DataSet::fieldName(int column) const { return m_names.value(column); }

void DataSet::setState(State s) {
    if (m_state == s) return;
    m_state = s;
    emit stateChanged();
}

void DataSet::fail(const QString& text) {
    m_error = text;
    refuse(Refusal::Write, text);
}

void DataSet::failWrite(const QSqlError& error) { fail(describeWriteError ? describeWriteError(error) : error.text()); }

void DataSet::refuse(Refusal kind, const QString& text) const {
    m_refusalText = text;
    if (!m_refusalsShown) return;
    // A refused delete leaves no edit behind: nothing to drop.
    const bool keptOnRow = kind != Refusal::Entry && (m_state == Edit || m_state == Insert);
    Messages::showMessage(keptOnRow ? text + QStringLiteral(" Press Esc to drop the edit.") : text);
}

QString DataSet::columnTitle(const QString& name) const {
    const QString caption = m_captions.value(fieldIndex(name)).trimmed();
    return caption.isEmpty() ? name : caption;
}

namespace {
// A write with the wait cursor, restored before any message about it shows.
bool execShowingWait(QSqlQuery& q) {
    const HourglassCursor wait;
    return q.exec();
}

bool isControl(uint c) { return QChar::category(c) == QChar::Other_Control; }
// Invisible characters reverse, break or hide what a cell shows, so a cell
// takes them no more than control characters: format characters (a
// right-to-left override, a zero-width space), line and paragraph
// separators, and the fillers that are letters or symbols yet draw nothing
// (the Hangul fillers, the blank Braille pattern).
bool isInvisible(uint c) {
    switch (QChar::category(c)) {
    case QChar::Other_Format:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
        return true;
    default:
        return c == 0x115F || c == 0x1160 || c == 0x3164 || c == 0xFFA0 || c == 0x2800;
    }
}
bool holds(const QString& text, bool (*kind)(uint)) {
    const QList<uint> codePoints = text.toUcs4();
    return std::any_of(codePoints.cbegin(), codePoints.cend(), kind);
}

bool isCombiningMark(uint c) {
    const QChar::Category category = QChar::category(c);
    return category == QChar::Mark_NonSpacing || category == QChar::Mark_SpacingCombining ||
           category == QChar::Mark_Enclosing;
}
// Two marks on one letter are as many as a written language stacks (a
// Vietnamese vowel with its tone); more are drawn over the lines around
// the cell.
constexpr int kMostMarksPerLetter = 2;
bool stacksMarks(const QString& text) {
    int run = 0;
    for (uint c : text.toUcs4()) {
        run = isCombiningMark(c) ? run + 1 : 0;
        if (run > kMostMarksPerLetter) return true;
    }
    return false;
}

// A typed text as a message quotes it: control characters as their visible
// pictures (a NUL as U+2400), other unseen characters and marks stacked
// beyond two as U+FFFD, so the message shows all of it and nothing in it
// turns the message around or draws over it; and at most its first 40
// characters, as the conversion messages do.
QString quoted(const QString& text) {
    QString shown;
    int marks = 0;
    for (uint c : text.toUcs4()) {
        marks = isCombiningMark(c) ? marks + 1 : 0;
        if (isControl(c) || isInvisible(c)) c = c < 0x20 ? 0x2400 + c : c == 0x7F ? 0x2421 : 0xFFFD;
        if (marks > kMostMarksPerLetter) c = 0xFFFD;
        shown += QStringView(QChar::fromUcs4(c));
    }
    return QString::fromStdString(numfmt::echoed(shown.toStdString()));
}

// A number too small for a double reads as 0 although its digits are not
// all 0: storing it would lose the typed value.
bool underflows(const QString& text, double value) {
    if (value != 0) return false;
    const qsizetype exponent = text.indexOf(QLatin1Char('e'), 0, Qt::CaseInsensitive);
    const QStringView mantissa = QStringView(text).left(exponent < 0 ? text.size() : exponent);
    return std::any_of(mantissa.cbegin(), mantissa.cend(),
                       [](QChar c) { return c >= QLatin1Char('1') && c <= QLatin1Char('9'); });
}
} // namespace

QString DataSet::rangeMessage(const QString& text, const DataField& f) const {
    const bool open = std::isinf(f.maximum);
    const QString title = columnTitle(f.name);
    if (text.trimmed().isEmpty())
        return QStringLiteral("\"%1\" is empty: it needs a value %2.")
            .arg(title, open ? QStringLiteral("of at least %1").arg(num::shortest(f.minimum))
                             : QStringLiteral("from %1 to %2").arg(num::shortest(f.minimum), num::shortest(f.maximum)));
    const QString range = open ? QStringLiteral("at least %1").arg(num::shortest(f.minimum))
                               : QStringLiteral("%1 to %2").arg(num::shortest(f.minimum), num::shortest(f.maximum));
    return QStringLiteral("The value '%1' is out of range for \"%2\" (%3).").arg(quoted(text.trimmed()), title, range);
}

bool DataSet::inRange(const QString& text, double value, const DataField* f) const {
    if (!f || (value >= f->minimum && value <= f->maximum)) return true;
    refuse(Refusal::Entry, rangeMessage(text, *f));
    return false;
}

bool DataSet::exec() {
    QSqlDatabase db = QSqlDatabase::database(m_connection, false);
    if (!db.isOpen()) {
        m_error = QStringLiteral("The database connection is closed.");
        return false;
    }
    const HourglassCursor wait;
    // The order goes round the query as an outer ORDER BY on a column the
    // query itself returns, so no text from outside reaches the SQL.
    QString sql = m_sql;
    const QString field = m_index.section(QLatin1Char(':'), 0, 0).trimmed();
    const bool descending = m_index.section(QLatin1Char(':'), 1, 1).trimmed().compare("D", Qt::CaseInsensitive) == 0;
    if (!field.isEmpty()) {
        if (m_queryNames.isEmpty()) {
            QSqlQuery probe(db);
            if (probe.prepare(m_sql)) {
                for (auto it = m_params.cbegin(); it != m_params.cend(); ++it)
                    probe.bindValue(it.key(), it.value());
                if (probe.exec())
                    for (int i = 0; i < probe.record().count(); ++i)
                        m_queryNames << probe.record().fieldName(i);
            }
        }
        for (const QString& name : std::as_const(m_queryNames))
            if (name.compare(field, Qt::CaseInsensitive) == 0)
                sql = QStringLiteral("SELECT * FROM (%1) ORDER BY \"%2\" %3")
                          .arg(m_sql, name, descending ? QStringLiteral("DESC") : QStringLiteral("ASC"));
    }
    QSqlQuery q(db);
    if (!q.prepare(sql)) {
        m_error = q.lastError().text();
        return false;
    }
    for (auto it = m_params.cbegin(); it != m_params.cend(); ++it)
        q.bindValue(it.key(), it.value());
    if (!q.exec()) {
        m_error = q.lastError().text();
        return false;
    }
    m_names.clear();
    const QSqlRecord rec = q.record();
    for (int i = 0; i < rec.count(); ++i)
        m_names << rec.fieldName(i);
    setQuery(std::move(q));
    // All rows at once: the grids hold a few hundred rows at most, and a
    // fully read statement holds no lock on the file.
    while (canFetchMore())
        fetchMore();
    m_error.clear();
    return true;
}

bool DataSet::open() {
    close();
    if (!exec()) return false;
    setState(Browse);
    m_current = QSqlQueryModel::rowCount() > 0 ? 0 : -1;
    emit currentRowChanged(m_current);
    return true;
}

void DataSet::close() {
    const bool wasOpen = m_state != Inactive;
    m_buffer.clear();
    m_changed.clear();
    clear();
    m_current = -1;
    setState(Inactive);
    if (wasOpen) emit currentRowChanged(-1);
}

bool DataSet::refresh() {
    if (m_state == Inactive) return open();
    const QVariant key = m_keyField.isEmpty() ? QVariant() : currentValue(m_keyField);
    const int oldRow = m_current;
    m_buffer.clear();
    m_changed.clear();
    setState(Browse);
    if (!exec()) {
        close();
        return false;
    }
    const int rows = QSqlQueryModel::rowCount();
    int row = -1;
    const int keyColumn = fieldIndex(m_keyField);
    if (key.isValid() && !key.isNull() && keyColumn >= 0)
        for (int r = 0; r < rows && row < 0; ++r)
            if (QSqlQueryModel::data(index(r, keyColumn)) == key) row = r;
    if (row < 0) row = rows == 0 ? -1 : std::clamp(oldRow, 0, rows - 1);
    m_current = row;
    emit currentRowChanged(m_current);
    return true;
}

bool DataSet::setCurrentRow(int row) {
    // A view moves its current row while rows come and go; that is no move
    // of the user's and must not post the row being inserted.
    if (m_state == Inactive || m_rowsChanging) return false;
    const int rows = rowCount();
    row = rows == 0 ? -1 : std::clamp(row, 0, rows - 1);
    if (row == m_current) return true;
    if (m_state == Edit || m_state == Insert) {
        if (!finishRow()) return false;
        if (row >= rowCount()) row = rowCount() - 1;
    }
    m_current = row;
    emit currentRowChanged(row);
    return true;
}

QVariant DataSet::rawValue(int row, int column) const {
    if (row < 0 || column < 0 || column >= m_names.size()) return {};
    if ((m_state == Edit || m_state == Insert) && row == m_current) return m_buffer.value(m_names.at(column));
    if (row >= QSqlQueryModel::rowCount()) return {};
    return QSqlQueryModel::data(index(row, column), Qt::EditRole);
}

QVariant DataSet::value(int row, const QString& name) const { return rawValue(row, fieldIndex(name)); }

int DataSet::rowCount(const QModelIndex& parent) const {
    if (parent.isValid()) return 0;
    return QSqlQueryModel::rowCount() + (m_state == Insert ? 1 : 0);
}

QString DataSet::displayText(const QVariant& v, const DataField* f) const {
    if (!v.isValid() || v.isNull()) return {};
    if (f && f->type == DataField::Float) {
        const double d = v.toDouble();
        return f->displayFormat.isEmpty() ? num::shortest(d) : num::pattern(f->displayFormat, d);
    }
    if (f && f->type == DataField::Integer) return num::integer(v.toLongLong());
    if (v.typeId() == QMetaType::Double) return num::shortest(v.toDouble());
    return v.toString();
}

QVariant DataSet::data(const QModelIndex& idx, int role) const {
    if (!idx.isValid()) return {};
    const QString name = m_names.value(idx.column());
    const DataField* f = field(name);
    switch (role) {
    case Qt::DisplayRole:
        return displayText(rawValue(idx.row(), idx.column()), f);
    case Qt::EditRole: {
        const QVariant v = rawValue(idx.row(), idx.column());
        if (v.isNull()) return QString();
        if (f && f->type == DataField::Float) return num::shortest(v.toDouble());
        return displayText(v, f);
    }
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(Qt::Alignment(Qt::AlignCenter));
    default:
        return {};
    }
}

Qt::ItemFlags DataSet::flags(const QModelIndex& idx) const {
    Qt::ItemFlags fl = QSqlQueryModel::flags(idx);
    if (!idx.isValid()) return fl;
    fl |= Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    const DataField* f = field(m_names.value(idx.column()));
    const bool keyColumn = m_names.value(idx.column()).compare(m_keyField, Qt::CaseInsensitive) == 0;
    if (!m_table.isEmpty() && !keyColumn && !(f && f->readOnly)) fl |= Qt::ItemIsEditable;
    return fl;
}

std::optional<QVariant> DataSet::convert(const QString& text, const DataField* f) const {
    const QString trimmed = text.trimmed();
    const DataField::Type type = f ? f->type : DataField::Text;
    const bool control = holds(text, isControl);
    const bool invisible = holds(text, isInvisible);
    // An emptied number cell stores NULL, unless the value must be there:
    // then it is refused as a value outside the range is. (A separator alone
    // is no empty cell: it is refused below.)
    if (type != DataField::Text && trimmed.isEmpty() && !control && !invisible) {
        if (f && !f->canBeEmpty) {
            refuse(Refusal::Entry, rangeMessage(text, *f));
            return std::nullopt;
        }
        return QVariant();
    }
    switch (type) {
    case DataField::Integer: {
        const std::optional<int> v = control || invisible ? std::nullopt : num::toInt(text);
        if (!v) {
            refuse(Refusal::Entry, QString::fromStdString(numfmt::intConversionMessage(quoted(text).toStdString())));
            return std::nullopt;
        }
        if (!inRange(text, *v, f)) return std::nullopt;
        return QVariant(*v);
    }
    case DataField::Float: {
        // SQLite keeps no NaN (it stores NULL, erasing the value) and the
        // tables hold measured quantities: only finite numbers are stored.
        const std::optional<double> v = control || invisible ? std::nullopt : num::toFloat(text);
        if (!v || !std::isfinite(*v) || underflows(text, *v)) {
            refuse(Refusal::Entry, QString::fromStdString(numfmt::floatConversionMessage(quoted(text).toStdString())));
            return std::nullopt;
        }
        if (!inRange(text, *v, f)) return std::nullopt;
        return QVariant(*v);
    }
    case DataField::Text: {
        const QString title = f ? columnTitle(f->name) : QString();
        const bool stacked = stacksMarks(text);
        if (control || invisible || stacked) {
            refuse(Refusal::Entry,
                   (control     ? QStringLiteral("The text '%1' holds a control character, which \"%2\" does not take.")
                    : invisible ? QStringLiteral("The text '%1' holds an invisible format character, which \"%2\" "
                                                 "does not take.")
                                : QStringLiteral("The text '%1' stacks more than two combining marks on one letter, "
                                                 "which \"%2\" does not take."))
                       .arg(quoted(text), title));
            return std::nullopt;
        }
        if (f && f->size > 0 && text.size() > f->size) {
            refuse(Refusal::Entry, QStringLiteral("The text '%1' is too long for \"%2\" (at most %3 characters).")
                                       .arg(quoted(text), title)
                                       .arg(f->size));
            return std::nullopt;
        }
        return text.isEmpty() ? QVariant() : QVariant(text);
    }
    }
    return std::nullopt;
}

bool DataSet::setData(const QModelIndex& idx, const QVariant& v, int role) {
    if (role != Qt::EditRole || !idx.isValid() || !(flags(idx) & Qt::ItemIsEditable)) return false;
    const QString name = m_names.value(idx.column());
    // An editor handed back as it was opened changes nothing (also a cell a
    // file left empty, where an empty text would be refused).
    m_entryRefused = false;
    m_refusalText.clear();
    if (v.toString() == data(idx, Qt::EditRole).toString()) return true;
    // Check the typed text before touching the row: a refused value leaves
    // the data set as it was.
    const std::optional<QVariant> converted = convert(v.toString(), field(name));
    m_entryRefused = true;
    if (!converted) return false;
    if (idx.row() != m_current && !setCurrentRow(idx.row())) return false;
    if (m_state == Browse && !edit()) return false;
    setValue(name, *converted);
    m_typed = true;
    m_entryRefused = false;
    return true;
}

bool DataSet::edit() {
    if (m_state == Edit || m_state == Insert) return true;
    if (m_state != Browse || m_current < 0) return false;
    m_buffer.clear();
    m_changed.clear();
    m_typed = false;
    for (int c = 0; c < m_names.size(); ++c)
        m_buffer[m_names.at(c)] = rawValue(m_current, c);
    setState(Edit);
    return true;
}

bool DataSet::append() {
    if (m_state == Inactive || m_table.isEmpty()) return false;
    // A second new row while the first one is still untouched: that one.
    if (isUntouchedInsert()) return true;
    if ((m_state == Edit || m_state == Insert) && !post()) return false;
    const int row = QSqlQueryModel::rowCount();
    m_rowsChanging = true;
    beginInsertRows(QModelIndex(), row, row);
    m_buffer.clear();
    m_changed.clear();
    m_typed = false;
    for (const QString& n : m_names)
        m_buffer[n] = QVariant();
    m_state = Insert;
    endInsertRows();
    m_rowsChanging = false;
    emit stateChanged();
    m_current = row;
    emit currentRowChanged(row);
    return true;
}

void DataSet::setValue(const QString& name, const QVariant& v) {
    if (m_state != Edit && m_state != Insert) return;
    const int column = fieldIndex(name);
    if (column < 0) return;
    m_buffer[m_names.at(column)] = v;
    if (!m_changed.contains(m_names.at(column))) m_changed << m_names.at(column);
    emit dataChanged(index(m_current, 0), index(m_current, columnCount() - 1));
}

bool DataSet::finishRow() {
    if (!isUntouchedInsert()) return post();
    cancel();
    return true;
}

bool DataSet::post() {
    if (m_state != Edit && m_state != Insert) return m_state == Browse;
    m_refusalText.clear();
    if (!bufferCanBePosted()) return false;
    QSqlDatabase db = QSqlDatabase::database(m_connection, false);
    if (!db.isOpen()) {
        fail(QStringLiteral("The database connection is closed."));
        return false;
    }
    QSqlQuery q(db);
    QVariant newKey;
    if (m_state == Edit) {
        if (!m_changed.isEmpty() && !updateCurrentRow(q)) return false;
    } else {
        if (!insertBufferRow(q)) return false;
        newKey = q.lastInsertId();
    }
    if (m_state == Insert) {
        // The new row is found again by the key the file gave it.
        m_buffer.clear();
        m_buffer[m_names.value(fieldIndex(m_keyField))] = newKey;
    }
    refresh();
    if (afterPost) afterPost();
    return true;
}

bool DataSet::bufferCanBePosted() {
    for (const DataField& f : m_fields) {
        const QVariant v = m_buffer.value(m_names.value(fieldIndex(f.name)));
        if (f.required && fieldIndex(f.name) >= 0 && (v.isNull() || v.toString().isEmpty())) {
            refuse(Refusal::Incomplete, QStringLiteral("\"%1\" is empty: it needs a value.").arg(columnTitle(f.name)));
            return false;
        }
    }
    // A new row left without a value that cannot be emptied would store the
    // NULL an emptied cell is refused for: it is refused the same way.
    if (m_state == Insert) {
        for (const DataField& f : m_fields) {
            const int column = fieldIndex(f.name);
            if (!f.canBeEmpty && column >= 0 && m_buffer.value(m_names.value(column)).isNull()) {
                refuse(Refusal::Incomplete, rangeMessage(QString(), f));
                return false;
            }
        }
    }
    for (const QString& name : std::as_const(m_changed)) {
        const QVariant v = m_buffer.value(name);
        if (v.typeId() == QMetaType::Double && !std::isfinite(v.toDouble())) {
            refuse(Refusal::Incomplete,
                   QString::fromStdString(numfmt::floatConversionMessage(num::shortest(v.toDouble()).toStdString())));
            return false;
        }
    }
    return true;
}

bool DataSet::updateCurrentRow(QSqlQuery& q) {
    QStringList sets;
    for (int i = 0; i < m_changed.size(); ++i)
        sets << QStringLiteral("%1 = :v%2").arg(m_changed.at(i)).arg(i);
    q.prepare(QStringLiteral("UPDATE %1 SET %2 WHERE %3 = :key").arg(m_table, sets.join(", "), m_keyField));
    for (int i = 0; i < m_changed.size(); ++i)
        q.bindValue(QStringLiteral(":v%1").arg(i), m_buffer.value(m_changed.at(i)));
    q.bindValue(QStringLiteral(":key"), QSqlQueryModel::data(index(m_current, fieldIndex(m_keyField))));
    if (!execShowingWait(q)) {
        failWrite(q.lastError());
        return false;
    }
    return true;
}

bool DataSet::insertBufferRow(QSqlQuery& q) {
    QStringList columns, params;
    for (int i = 0; i < m_changed.size(); ++i) {
        columns << m_changed.at(i);
        params << QStringLiteral(":v%1").arg(i);
    }
    q.prepare(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(m_table, columns.join(", "), params.join(", ")));
    for (int i = 0; i < m_changed.size(); ++i)
        q.bindValue(QStringLiteral(":v%1").arg(i), m_buffer.value(m_changed.at(i)));
    if (!execShowingWait(q)) {
        failWrite(q.lastError());
        return false;
    }
    return true;
}

void DataSet::cancel() {
    if (m_state == Insert) {
        const int row = QSqlQueryModel::rowCount();
        m_rowsChanging = true;
        beginRemoveRows(QModelIndex(), row, row);
        m_state = Browse;
        m_buffer.clear();
        m_changed.clear();
        endRemoveRows();
        m_rowsChanging = false;
        emit stateChanged();
        m_current = row > 0 ? row - 1 : -1;
        emit currentRowChanged(m_current);
    } else if (m_state == Edit) {
        m_buffer.clear();
        m_changed.clear();
        setState(Browse);
        emit dataChanged(index(m_current, 0), index(m_current, columnCount() - 1));
    }
}

bool DataSet::deleteCurrent() {
    if (m_state == Insert) {
        cancel();
        return true;
    }
    if (m_state == Inactive || m_current < 0) return false;
    if (m_state == Edit) cancel();
    QSqlQuery q(QSqlDatabase::database(m_connection, false));
    q.prepare(QStringLiteral("DELETE FROM %1 WHERE %2 = :key").arg(m_table, m_keyField));
    q.bindValue(QStringLiteral(":key"), QSqlQueryModel::data(index(m_current, fieldIndex(m_keyField))));
    if (!execShowingWait(q)) {
        failWrite(q.lastError());
        return false;
    }
    refresh();
    if (afterDelete) afterDelete();
    return true;
}

QVariant DataSet::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole)
        return m_captions.contains(section) ? m_captions.value(section) : m_names.value(section);
    if (orientation == Qt::Horizontal && role == Qt::TextAlignmentRole)
        return QVariant::fromValue(Qt::Alignment(Qt::AlignCenter));
    return QSqlQueryModel::headerData(section, orientation, role);
}
