#pragma once
// QString side of the number texts (see common/NumberFormat.h for the rules).

#include <QString>
#include <optional>

class QLineEdit;

namespace num {

QString fixed(double v, int precision, int digits);
QString exponent(double v, int precision, int digits);
QString general(double v, int precision, int digits = 0);
QString shortest(double v);
QString integer(long long v);
QString pattern(const QString& pattern, double v);

std::optional<double> toFloat(const QString& text);
std::optional<int> toInt(const QString& text);
std::optional<long long> toInt64(const QString& text);

/// Reads the edit as a floating-point number. On failure shows `message`
/// (or, when it is empty, the platform's conversion message) once and
/// returns no value, so the handler can stop.
std::optional<double> readFloat(const QLineEdit* edit, const QString& message = QString());
/// The same for a 32-bit integer.
std::optional<int> readInt(const QLineEdit* edit, const QString& message = QString());

} // namespace num
