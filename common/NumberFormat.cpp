/*
 * Formats doubles as locale-free text in fixed, exponent, general and pattern notations, and
 * parses text back into numbers. Each formatter splits the absolute value into 31 decimal digits
 * and an exponent with decompose. It then rounds that digit string once with roundDigits and lays
 * the digits out with plainFixed, compactExponent or applySection, adding the sign separately.
 * Patterns are split on ';' into sections, each parsed into a PatternSection and rendered by
 * applySection. The parsers check the text against their grammar by hand and leave the conversion
 * itself to std::from_chars.
 */
#include "common/NumberFormat.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace numfmt {
namespace {

// A finite, non-zero magnitude as decimal digits d0.d1d2... × 10^exp.
struct Decimal {
    // Holds 31 digits straight from decompose, and fewer after roundDigits.
    std::string digits; // no leading zero; may be "0" only for a rounded-away value
    // Power of ten of the first digit: 46247942.8 has exp 7, and 0.001 has exp -3.
    int exp = 0;
};

// Enough digits that rounding at any position a format asks for (at most 18
// significant digits) sees the value's own decimal expansion.
constexpr int kExactDigits = 30;

// Reads printf's "%.30e" text: for 0.5 this is "5.000…e-01", giving digits "5000…0" (one digit
// before the point and 30 after) and exp -1. The caller passes a finite, positive magnitude.
Decimal decompose(double magnitude) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*e", kExactDigits, magnitude);
    Decimal d;
    std::string_view s(buf);
    const auto ePos = s.find('e');
    d.digits.reserve(kExactDigits + 1);
    for (char c : s.substr(0, ePos))
        if (c >= '0' && c <= '9') d.digits.push_back(c);
    d.exp = std::atoi(buf + ePos + 1);
    return d;
}

// Keeps `keep` leading digits, rounding half away from zero on the decimal
// expansion. keep <= 0 rounds to either nothing ("0") or one unit in the
// place just above the first digit.
Decimal roundDigits(Decimal d, int keep) {
    // Nothing to cut when keep reaches the string's length.
    if (keep >= static_cast<int>(d.digits.size())) return d;
    // A keep below zero means the first digit lies at least two places below the last kept one, so
    // the value is under a tenth of that unit and rounds to zero; exp is left as it was.
    if (keep < 0) {
        d.digits = "0";
        return d;
    }
    // Only the first dropped digit decides: a '4' followed by 9s is still below half, and a '5'
    // followed by zeros is exactly half and goes up.
    const bool up = d.digits[static_cast<size_t>(keep)] >= '5';
    d.digits.resize(static_cast<size_t>(keep));
    if (up) {
        // Carry: trailing 9s become 0s until a digit can take the 1, so "99951" kept to 3 gives
        // "999", then "000".
        int i = keep - 1;
        while (i >= 0 && d.digits[static_cast<size_t>(i)] == '9') {
            d.digits[static_cast<size_t>(i)] = '0';
            --i;
        }
        // Every kept digit was 9, so the value becomes one unit of the next power: a leading 1
        // goes in, exp grows, and the last digit is dropped to keep the length ("000" becomes
        // "100"). With keep 0 the string was empty and becomes "1": 0.006 rounded at the second
        // decimal gives "1" with exp -2, that is 0.01.
        if (i < 0) {
            d.digits.insert(d.digits.begin(), '1');
            d.exp += 1;
            d.digits.pop_back();
            if (d.digits.empty()) d.digits = "1";
        } else {
            d.digits[static_cast<size_t>(i)] += 1;
        }
    }
    // A keep of 0 without carry leaves nothing; "0" marks the value as rounded away.
    if (d.digits.empty()) d.digits = "0";
    return d;
}

// An empty string counts as all zero, which applySection relies on when it prints no integer
// digits.
bool allZero(const std::string& s) {
    return std::all_of(s.begin(), s.end(), [](char c) { return c == '0'; });
}

// Any NaN prints as "NAN", whatever its sign bit.
std::string nonFinite(double v) {
    if (std::isnan(v)) return "NAN";
    return v > 0 ? "INF" : "-INF";
}

// Callers pass absolute values; padded(7, 2) is "07", and a longer number is never cut.
std::string padded(int n, int minDigits) {
    std::string s = std::to_string(n);
    if (static_cast<int>(s.size()) < minDigits) s.insert(0, static_cast<size_t>(minDigits) - s.size(), '0');
    return s;
}

// Mantissa with trailing zeros dropped, then "E", "-" only for a negative
// exponent, and at least expDigits exponent digits.
std::string compactExponent(const Decimal& d, bool negative, int expDigits) {
    // Digits "46248" with exp 7 and expDigits 2 give "4.6248E07"; digits "50000" with exp -6 and
    // expDigits 0 give "5E-6".
    std::string m = d.digits;
    while (m.size() > 1 && m.back() == '0')
        m.pop_back();
    std::string out = negative ? "-" : "";
    out += m[0];
    if (m.size() > 1) {
        out += '.';
        out.append(m, 1, std::string::npos);
    }
    out += 'E';
    if (d.exp < 0) out += '-';
    out += padded(std::abs(d.exp), expDigits);
    return out;
}

// Prints rounded digits as plain fixed notation with `decimals` places.
std::string plainFixed(const Decimal& d, int decimals, bool negative) {
    // digits[i] stands for 10^(exp - i). The integer part is therefore digits 0..exp, zero-filled
    // past the end of the string, and the k-th decimal is digit exp + k, where a negative index
    // lies between the point and the first digit and prints 0. Example: "71808" with exp 0 and 5
    // decimals gives "7" and "18080".
    std::string intPart;
    std::string frac;
    const int n = static_cast<int>(d.digits.size());
    if (d.exp >= 0) {
        for (int i = 0; i <= d.exp; ++i)
            intPart += i < n ? d.digits[static_cast<size_t>(i)] : '0';
    } else {
        intPart = "0";
    }
    for (int k = 1; k <= decimals; ++k) {
        const int idx = d.exp + k; // digit index of the k-th decimal
        frac += (idx >= 0 && idx < n) ? d.digits[static_cast<size_t>(idx)] : '0';
    }
    std::string out;
    // The minus goes only with a nonzero text, so no "-0.00" is printed.
    if (negative && !(allZero(intPart) && allZero(frac))) out = "-";
    out += intPart;
    if (decimals > 0) out += "." + frac;
    return out;
}

} // namespace

std::string formatFixed(double v, int precision, int digits) {
    if (!std::isfinite(v)) return nonFinite(v);
    precision = std::clamp(precision, 1, 18);
    digits = std::clamp(digits, 0, 18);
    // Both 0.0 and -0.0 print unsigned, with the requested number of decimals.
    if (v == 0.0) return plainFixed(Decimal{"0", 0}, digits, false);
    const bool negative = v < 0;
    const Decimal exact = decompose(std::fabs(v));
    // Round once, at whichever comes first: the p-th significant digit or
    // the d-th decimal.
    const int keep = std::min(precision, exact.exp + 1 + digits);
    // F(5,5) of 7.1807557 has exp 0 and keep min(5, 6) = 5, giving "71808" and printing "7.18080".
    // F(5,2) of 0.006 has exp -3 and keep 0, and prints "0.01".
    const Decimal r = roundDigits(exact, keep);
    // More integer digits than precision after rounding: 46247942.8 at F(5,2) rounds to "46248"
    // with exp 7, and 8 > 5 selects "4.6248E07".
    if (r.exp + 1 > precision) return compactExponent(roundDigits(exact, precision), negative, digits);
    // A value below half the unit of the last decimal rounds to "0" and prints as an unsigned
    // zero, so F(5,2) of -0.001 is "0.00".
    if (allZero(r.digits)) return plainFixed(Decimal{"0", 0}, digits, false);
    return plainFixed(r, digits, negative);
}

std::string formatExponent(double v, int precision, int digits) {
    if (!std::isfinite(v)) return nonFinite(v);
    precision = std::clamp(precision, 1, 18);
    digits = std::clamp(digits, 0, 4);
    // Zero prints as precision zeros with exponent 0: E(3,2) of 0 is "0.00E+00". Since -0.0 is not
    // below zero, it gets no sign.
    Decimal r{std::string(static_cast<size_t>(precision), '0'), 0};
    const bool negative = v < 0;
    if (v != 0.0) {
        r = roundDigits(decompose(std::fabs(v)), precision);
        // Pads to exactly precision digits, so the mantissa always shows p-1 decimals.
        r.digits.resize(static_cast<size_t>(precision), '0');
    }
    std::string out = negative ? "-" : "";
    out += r.digits[0];
    if (precision > 1) {
        out += '.';
        out.append(r.digits, 1, std::string::npos);
    }
    out += 'E';
    // Unlike compactExponent's output, this exponent always carries a sign.
    out += r.exp < 0 ? '-' : '+';
    out += padded(std::abs(r.exp), digits);
    return out;
}

std::string formatGeneral(double v, int precision, int digits) {
    if (!std::isfinite(v)) return nonFinite(v);
    precision = std::clamp(precision, 1, 18);
    digits = std::clamp(digits, 0, 4);
    // Zero, signed or not, is plain "0".
    if (v == 0.0) return "0";
    const bool negative = v < 0;
    const Decimal r = roundDigits(decompose(std::fabs(v)), precision);
    // The 1e-5 test uses the unrounded value, so 9.9999999e-6 at G(3) prints "1E-5" even though it
    // rounds to 1.00e-5.
    if (r.exp + 1 > precision || std::fabs(v) < 1e-5) return compactExponent(r, negative, digits);
    std::string m = r.digits;
    while (m.size() > 1 && m.back() == '0')
        m.pop_back();
    // Decimals are the significant digits right of the point. For 0.1, m "1" with exp -1 gives 1 -
    // 1 + 1 = 1 decimal. For 60, m "6" with exp 1 gives -1, clamped to 0, and plainFixed
    // zero-fills the units to print "60".
    const int decimals = std::max(0, static_cast<int>(m.size()) - 1 - r.exp);
    return plainFixed(Decimal{m, r.exp}, decimals, negative);
}

std::string formatShortest(double v) { return formatGeneral(v, 15, 0); }

std::string formatInt(long long v) { return std::to_string(v); }

namespace {

// One section of a pattern after parsing: literal text before and after the placeholders, counts
// of '0' and '#' on each side of the point, and, for scientific sections, the exponent letter,
// whether '+' was asked for and the minimum number of exponent digits. "#,##0.000" gives intHashes
// 3, intZeros 1 and fracZeros 3.
struct PatternSection {
    std::string prefix, suffix;
    int intZeros = 0, intHashes = 0, fracZeros = 0, fracHashes = 0;
    bool hasPoint = false;
    bool scientific = false;
    bool expAlwaysSign = false;
    char expChar = 'E';
    int expDigits = 0;
};

// Quoted text keeps its quote marks and may contain ';', and parseSection strips the quotes later.
// "0" gives one section, and "0;;" gives three with the last two empty.
std::vector<std::string> splitSections(std::string_view pattern) {
    std::vector<std::string> sections(1);
    char quote = 0;
    for (char c : pattern) {
        if (quote) {
            if (c == quote) quote = 0;
            sections.back() += c;
        } else if (c == '"' || c == '\'') {
            quote = c;
            sections.back() += c;
        } else if (c == ';') {
            sections.emplace_back();
        } else {
            sections.back() += c;
        }
    }
    return sections;
}

PatternSection parseSection(const std::string& s) {
    PatternSection p;
    bool seenDigit = false, afterPoint = false, inExponent = false;
    char quote = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        const char c = s[i];
        // Literal text goes to the prefix until the first '0', '#' or '.', and to the suffix after
        // it.
        std::string& literal = seenDigit ? p.suffix : p.prefix;
        if (quote) {
            if (c == quote)
                quote = 0;
            else
                literal += c;
            continue;
        }
        if (c == '"' || c == '\'') {
            quote = c;
        } else if (inExponent && c == '0') {
            ++p.expDigits;
        } else if (c == '0' || c == '#') {
            seenDigit = true;
            if (afterPoint)
                (c == '0' ? p.fracZeros : p.fracHashes)++;
            else
                (c == '0' ? p.intZeros : p.intHashes)++;
        } else if (c == '.' && !afterPoint && !inExponent) {
            afterPoint = true;
            p.hasPoint = true;
            seenDigit = true;
        } else if (c == ',' && !inExponent) {
            // Group separators are never printed.
        } else if ((c == 'E' || c == 'e') && seenDigit && i + 1 < s.size() && (s[i + 1] == '+' || s[i + 1] == '-')) {
            p.scientific = true;
            p.expChar = c;
            p.expAlwaysSign = s[i + 1] == '+';
            inExponent = true;
            ++i;
        } else {
            // Any other character ends the exponent and is kept as literal text, so "0E+00 m" has
            // the suffix " m".
            if (inExponent) inExponent = false;
            literal += c;
        }
    }
    return p;
}

std::string applySection(const PatternSection& p, double magnitude, bool negative) {
    const int optionalFrac = p.fracZeros + p.fracHashes;
    std::string intPart, frac, expText;
    if (p.scientific) {
        // The mantissa has one integer digit per placeholder before the point, so the exponent is
        // the first digit's power less intDigits - 1. "0.00E+00" of 12345 keeps 3 digits, "123"
        // with exp 4, and prints "1.23E+04"; "##0.0E+0" keeps "1235" and prints "123.5E+2".
        const int intDigits = std::max(1, p.intZeros + p.intHashes);
        // Zero is a single "0" with exp intDigits - 1, so intPart fills with zeros that are
        // trimmed below, and the exponent is 0.
        Decimal r{"0", intDigits - 1};
        if (magnitude != 0.0) r = roundDigits(decompose(magnitude), intDigits + optionalFrac);
        const int exponent = magnitude != 0.0 ? r.exp - (intDigits - 1) : 0;
        const int n = static_cast<int>(r.digits.size());
        for (int i = 0; i < intDigits; ++i)
            intPart += i < n ? r.digits[static_cast<size_t>(i)] : '0';
        // Leading zeros of the mantissa only where "0" asked for them.
        while (static_cast<int>(intPart.size()) > std::max(1, p.intZeros) && intPart[0] == '0')
            intPart.erase(0, 1);
        for (int k = 0; k < optionalFrac; ++k) {
            const int idx = intDigits + k;
            frac += idx < n ? r.digits[static_cast<size_t>(idx)] : '0';
        }
        expText += p.expChar;
        if (exponent < 0)
            expText += '-';
        else if (p.expAlwaysSign)
            expText += '+';
        expText += padded(std::abs(exponent), p.expDigits);
    } else {
        // From 1e18 up, the section's literals and placeholders are dropped and G(15) is printed
        // with a sign.
        if (magnitude >= 1e18) return (negative ? "-" : "") + formatGeneral(magnitude, 15, 0);
        Decimal r{"0", 0};
        if (magnitude != 0.0) {
            const Decimal exact = decompose(magnitude);
            // Rounds at the last decimal placeholder: "#,##0.000" of 1801.78 has exp 3 and keeps 3
            // + 1 + 3 = 7 digits, "1801780".
            r = roundDigits(exact, exact.exp + 1 + optionalFrac);
        }
        const int n = static_cast<int>(r.digits.size());
        // Values below 1, or rounded to zero, get no integer digits here and only '0' placeholders
        // add them, so "#.##" prints 0.5 as ".5" and "0.##" prints it as "0.5".
        if (r.exp >= 0 && !allZero(r.digits))
            for (int i = 0; i <= r.exp; ++i)
                intPart += i < n ? r.digits[static_cast<size_t>(i)] : '0';
        if (static_cast<int>(intPart.size()) < p.intZeros)
            intPart.insert(0, static_cast<size_t>(p.intZeros) - intPart.size(), '0');
        for (int k = 1; k <= optionalFrac; ++k) {
            const int idx = r.exp + k;
            frac += (idx >= 0 && idx < n && !allZero(r.digits)) ? r.digits[static_cast<size_t>(idx)] : '0';
        }
    }
    // Decided before trimming, so a value rounded to zero gets no minus: "0.0" of -0.04 prints
    // "0.0".
    const bool shownZero = allZero(intPart) && allZero(frac);
    // Zero decimals from '#' are dropped from the right while those from '0' stay, and an empty
    // fraction also drops the point.
    while (static_cast<int>(frac.size()) > p.fracZeros && frac.back() == '0')
        frac.pop_back();
    std::string out = p.prefix;
    // The minus goes after the prefix, before the digits.
    if (negative && !shownZero) out += '-';
    out += intPart;
    if (!frac.empty()) out += "." + frac;
    out += expText;
    out += p.suffix;
    return out;
}

} // namespace

std::string formatPattern(std::string_view pattern, double v) {
    if (!std::isfinite(v)) return nonFinite(v);
    // An empty pattern prints the shortest general form.
    if (pattern.empty()) return formatShortest(v);
    const std::vector<std::string> sections = splitSections(pattern);
    // A third section serves zero only when non-empty; -0.0 compares equal to 0.0 and is served by
    // it too.
    if (v == 0.0 && sections.size() >= 3 && !sections[2].empty())
        return applySection(parseSection(sections[2]), 0.0, false);
    // The negative section gets the magnitude unsigned, so any minus sign must be its own literal
    // text: "0;(0)" prints -5 as "(5)".
    if (v < 0 && sections.size() >= 2 && !sections[1].empty())
        return applySection(parseSection(sections[1]), -v, false);
    // Otherwise the first section prints the value, with a minus after its prefix when the value
    // is negative.
    return applySection(parseSection(sections[0]), std::fabs(v), v < 0);
}

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

std::string_view trimmed(std::string_view t) {
    while (!t.empty() && isBlank(t.front()))
        t.remove_prefix(1);
    while (!t.empty() && isBlank(t.back()))
        t.remove_suffix(1);
    return t;
}

bool equalsNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        char c = a[i];
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
        if (c != b[i]) return false;
    }
    return true;
}

} // namespace

std::optional<double> parseFloat(std::string_view text) {
    std::string_view t = trimmed(text);
    bool negative = false;
    std::string_view body = t;
    // The sign is taken off because std::from_chars refuses a leading '+', and the INF/NAN words
    // are compared without it.
    if (!body.empty() && (body[0] == '+' || body[0] == '-')) {
        negative = body[0] == '-';
        body.remove_prefix(1);
    }
    if (equalsNoCase(body, "INF")) return negative ? -HUGE_VAL : HUGE_VAL;
    // A sign before NAN is accepted and ignored.
    if (equalsNoCase(body, "NAN")) return std::nan("");

    // Grammar: digits [ "." digits ] [ (e|E) [sign] digits ], at least one
    // mantissa digit.
    size_t i = 0;
    int mantissaDigits = 0, intDigits = 0;
    // The grammar is checked by hand, so words that from_chars also accepts, such as "infinity",
    // are refused.
    while (i < body.size() && body[i] >= '0' && body[i] <= '9')
        ++i, ++mantissaDigits, ++intDigits;
    if (i < body.size() && body[i] == '.') {
        ++i;
        while (i < body.size() && body[i] >= '0' && body[i] <= '9')
            ++i, ++mantissaDigits;
    }
    // ".5" and "5." pass, while a lone "." does not.
    if (mantissaDigits == 0) return std::nullopt;
    if (i < body.size() && (body[i] == 'e' || body[i] == 'E')) {
        size_t j = i + 1;
        if (j < body.size() && (body[j] == '+' || body[j] == '-')) ++j;
        const size_t expStart = j;
        while (j < body.size() && body[j] >= '0' && body[j] <= '9')
            ++j;
        // An 'e' without exponent digits, as in "1e+", is refused.
        if (j == expStart) return std::nullopt;
        i = j;
    }
    if (i != body.size()) return std::nullopt;

    double value = 0;
    const auto res = std::from_chars(body.data(), body.data() + body.size(), value);
    // from_chars reports both overflow and underflow as result_out_of_range.
    if (res.ec == std::errc::result_out_of_range) {
        // Decide between overflow (refused) and underflow (zero) from the
        // position of the first significant digit.
        long long exponent = 0;
        if (const auto e = body.find_first_of("eE"); e != std::string_view::npos) {
            std::string_view ex = body.substr(e + 1);
            bool expNeg = false;
            if (!ex.empty() && (ex[0] == '+' || ex[0] == '-')) {
                expNeg = ex[0] == '-';
                ex.remove_prefix(1);
            }
            // The count saturates at a million, so a long digit run cannot overflow it.
            for (char c : ex)
                exponent = std::min<long long>(exponent * 10 + (c - '0'), 1000000);
            if (expNeg) exponent = -exponent;
        }
        // "1e400" gives 400 + 1 > 0 and is refused; "1e-400" gives -399 and becomes 0, and
        // "-1e-400" becomes -0.0.
        if (exponent + intDigits > 0) return std::nullopt;
        return negative ? -0.0 : 0.0;
    }
    if (res.ec != std::errc() || res.ptr != body.data() + body.size()) return std::nullopt;
    // The sign is applied last, so "-0" gives -0.0.
    return negative ? -value : value;
}

namespace {
// '+' is stripped here because from_chars takes only '-', and "+-5" is refused because from_chars
// would read "-5". Out-of-range text or any leftover character makes the result fail, giving no
// value.
template <typename Int> std::optional<Int> parseInteger(std::string_view text) {
    std::string_view t = trimmed(text);
    if (!t.empty() && t[0] == '+') {
        t.remove_prefix(1);
        if (!t.empty() && t[0] == '-') return std::nullopt;
    }
    if (t.empty()) return std::nullopt;
    Int value = 0;
    const auto res = std::from_chars(t.data(), t.data() + t.size(), value, 10);
    if (res.ec != std::errc() || res.ptr != t.data() + t.size()) return std::nullopt;
    return value;
}
} // namespace

std::optional<int> parseInt(std::string_view text) { return parseInteger<int>(text); }

std::optional<long long> parseInt64(std::string_view text) { return parseInteger<long long>(text); }

std::string echoed(std::string_view text) {
    constexpr size_t kMaxEchoedCharacters = 40;
    size_t characters = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        // Only bytes that start a UTF-8 sequence (not 10xxxxxx) are counted, so the cut falls
        // before the first byte of the 41st character: 41 ASCII letters give the first 40 and "…".
        const bool starts = (static_cast<unsigned char>(text[i]) & 0xC0) != 0x80;
        if (starts && ++characters > kMaxEchoedCharacters) return std::string(text.substr(0, i)) + "\u2026";
    }
    return std::string(text);
}

std::string floatConversionMessage(std::string_view text) {
    // The text is quoted as echoed shortens it.
    return "'" + echoed(text) + "' is not a valid floating point value";
}

std::string intConversionMessage(std::string_view text) {
    return "'" + echoed(text) + "' is not a valid integer value";
}

} // namespace numfmt
