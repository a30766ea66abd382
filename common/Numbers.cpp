/*
 * Adapts numfmt's std::string formatters and parsers to QString through UTF-8 conversions. It also
 * adds readers for line edits that report a failed parse through Messages before returning no
 * value.
 */
#include "common/Numbers.h"

#include "common/Messages.h"
#include "common/NumberFormat.h"

#include <QLineEdit>

namespace num {
namespace {
// QString::fromStdString reads the bytes as UTF-8, matching numfmt's output, and toStdString below
// encodes the same way.
QString q(const std::string& s) { return QString::fromStdString(s); }
} // namespace

QString fixed(double v, int precision, int digits) { return q(numfmt::formatFixed(v, precision, digits)); }
QString exponent(double v, int precision, int digits) { return q(numfmt::formatExponent(v, precision, digits)); }
QString general(double v, int precision, int digits) { return q(numfmt::formatGeneral(v, precision, digits)); }
QString shortest(double v) { return q(numfmt::formatShortest(v)); }
QString integer(long long v) { return q(numfmt::formatInt(v)); }
QString pattern(const QString& p, double v) { return q(numfmt::formatPattern(p.toStdString(), v)); }

std::optional<double> toFloat(const QString& text) { return numfmt::parseFloat(text.toStdString()); }
std::optional<int> toInt(const QString& text) { return numfmt::parseInt(text.toStdString()); }
std::optional<long long> toInt64(const QString& text) { return numfmt::parseInt64(text.toStdString()); }

std::optional<double> readFloat(const QLineEdit* edit, const QString& message) {
    const auto v = toFloat(edit->text());
    if (!v) {
        // An empty message selects the conversion error for the edit's own text; either way, one
        // Messages call is made per failed read.
        if (message.isEmpty())
            Messages::conversionError(edit->text());
        else
            Messages::showMessage(message);
    }
    // The optional is returned as parsed, and callers stop when it holds no value.
    return v;
}

std::optional<int> readInt(const QLineEdit* edit, const QString& message) {
    const auto v = toInt(edit->text());
    if (!v) {
        if (message.isEmpty())
            Messages::intConversionError(edit->text());
        else
            Messages::showMessage(message);
    }
    return v;
}

} // namespace num
