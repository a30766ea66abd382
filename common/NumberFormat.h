#pragma once
// Number texts of the program: one process-wide convention, independent of
// the user's locale. The decimal separator is always "." and no group
// separator is ever printed. Infinite and undefined values print as "INF",
// "-INF" and "NAN", and the parsers accept those words back.
//
// All functions are plain C++ (UTF-8 std::string) so that models and their
// tests can use them without Qt; common/Numbers.h wraps them for QString.

#include <optional>
#include <string>
#include <string_view>

namespace numfmt {

/// Fixed notation F(p, d): the value is rounded once to at most p significant
/// digits and at most d decimals, and printed with exactly d decimals (places
/// beyond the p digits are filled with zeros): F(5,5) of 7.1807557 is
/// "7.18080". A value with more than p integer digits (after rounding) prints
/// in exponent form instead: at most p significant digits, trailing zeros
/// dropped, "E", a minus only for a negative exponent and at least d exponent
/// digits (F(5,2) of 46247942.8 is "4.6248E07").
std::string formatFixed(double v, int precision, int digits);

/// Exponent notation E(p, d): one digit, ".", p-1 digits, "E", the exponent's
/// sign and at least d exponent digits (E(5,2) of 5.2918e-11 is
/// "5.2918E-11", E(5,2) of 4.1357 is "4.1357E+00").
std::string formatExponent(double v, int precision, int digits);

/// General notation G(p): at most p significant digits, trailing zeros and a
/// bare decimal point dropped; fixed notation unless the value has more than
/// p integer digits or is smaller than 1e-5 in magnitude, in which case the
/// exponent form of formatFixed's fallback is used (at least `digits`
/// exponent digits).
std::string formatGeneral(double v, int precision, int digits = 0);

/// Shortest general form S: general notation with 15 significant digits
/// ("60" for 60.0, "0.1" for 0.1).
std::string formatShortest(double v);

/// Integer text I(n).
std::string formatInt(long long v);

/// Pattern format as used for chart labels and a few read-outs: "0" is a
/// digit that is always shown, "#" a digit shown only when significant, "."
/// the decimal point, "E+"/"E-"/"e+"/"e-" followed by "0"s the exponent
/// (sign always / only when negative; case kept). "," is accepted but never
/// prints a separator ("#,##0.000" of 1801.78 is "1801.780"). Up to three
/// sections separated by ";" serve positive, negative and zero values.
/// Text in quotes and other characters are copied as they stand.
std::string formatPattern(std::string_view pattern, double v);

/// Text to number: surrounding blanks, an optional sign, digits with "." as
/// the only decimal separator, an optional exponent; or "INF", "-INF", "+INF",
/// "NAN" in any case. Anything else, or a finite number too large for a
/// double, gives no value. Underflow gives (signed) zero.
std::optional<double> parseFloat(std::string_view text);

/// Text to 32-bit integer: surrounding blanks, an optional sign and decimal
/// digits; no value when the text is anything else or out of range.
std::optional<int> parseInt(std::string_view text);

/// The same for a 64-bit integer.
std::optional<long long> parseInt64(std::string_view text);

/// The conversion messages of the platform: "'3,5' is not a valid floating
/// point value" and "'2.5' is not a valid integer value". A text of more than
/// 40 characters is quoted by its first 40 and an ellipsis.
std::string floatConversionMessage(std::string_view text);
std::string intConversionMessage(std::string_view text);

/// A typed text as a message quotes it: a text of more than 40 characters
/// by its first 40 and an ellipsis, so that a pasted page still gives a box
/// of readable size. Never cuts a UTF-8 sequence.
std::string echoed(std::string_view text);

} // namespace numfmt
