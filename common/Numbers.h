#pragma once
// QString side of the number texts (see common/NumberFormat.h for the rules).

#include <QString>
#include <optional>

namespace num {

QString fixed(double v, int precision, int digits);
QString exponent(double v, int precision, int digits);
QString general(double v, int precision, int digits = 0);
QString shortest(double v);
QString integer(long long v);
QString pattern(const QString& pattern, double v);

std::optional<double> toFloat(const QString& text);
std::optional<int> toInt(const QString& text);

} // namespace num
