// Number texts. Expected strings are worked out by hand from the rules of
// the format (rounding once, half away from zero on the decimal expansion).
#include "common/NumberFormat.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

using namespace numfmt;

namespace {
// Infinity as an input: formatFixed and formatExponent text it as "INF" or "-INF" instead of
// digits.
const double kInf = std::numeric_limits<double>::infinity();
// Quiet NaN as an input: every formatter in these tables texts it as "NAN", without a sign.
const double kNan = std::numeric_limits<double>::quiet_NaN();

// One table row: the value, the two width arguments, and the exact text expected back.
struct FormatCase {
    double value;
    // As the rows show, p is the count of significant digits. In fixed form d is the count of
    // decimals, and it becomes the least count of exponent digits when the value falls back to
    // exponent form. In formatExponent, d is only that least count of exponent digits.
    int p, d;
    const char* expected;
};
} // namespace

// Rounding happens once, to p significant digits, and d only pads with zeros. For example,
// 1239.8419… to 5 digits is 1239.8, padded to "1239.80" rather than rounded again to 1239.84.
// 99999.7 rounds to 100000, which has six integer digits, so the text switches to exponent form.
TEST(NumberFormat, FixedTable) {
    const FormatCase cases[] = {
        {7.1807557, 5, 5, "7.18080"}, // 5 significant digits, then zero-filled
        {3.0, 6, 4, "3.0000"},
        {46247942.8, 5, 2, "4.6248E07"},   // more integer digits than p: exponent form
        {1.6331e16, 5, 5, "1.6331E00016"}, // at least d exponent digits, literally
        {299.792458, 5, 2, "299.79"},
        {1239.8419843320025, 5, 2, "1239.80"}, // 1239.8 to 5 digits, second decimal zero
        {7455.8, 5, 2, "7455.80"},
        {0.0, 5, 2, "0.00"},
        {-0.0, 5, 2, "0.00"},
        {-0.001, 5, 2, "0.00"},  // all digits zero: no minus sign
        {-1.005, 5, 2, "-1.00"}, // 1.005 is 1.00499999999999989... in binary
        {0.006, 5, 2, "0.01"},   // rounding reaches the first decimal place
        {99999.7, 5, 2, "1E05"}, // carry makes six integer digits
        {-46247942.8, 5, 2, "-4.6248E07"},
        {123.456, 5, 0, "123"},
        {1.5, 5, 0, "2"}, // half away from zero
        {2.5, 5, 0, "3"},
        {1e-10, 5, 2, "0.00"},
        {kInf, 5, 2, "INF"},
        {-kInf, 5, 2, "-INF"},
        {kNan, 5, 2, "NAN"},
    };
    // Streaming the value names the failing row, since EXPECT_EQ goes on through the rest of the
    // table.
    for (const auto& c : cases)
        EXPECT_EQ(formatFixed(c.value, c.p, c.d), c.expected) << c.value;
}

// The exponent is signed even when it is zero, "E+00", and widened past d when needed, as in
// "E+300". A carry from rounding moves the exponent: 9.99996 to 5 digits is 10.000, which becomes
// 1.0000E+01.
TEST(NumberFormat, ExponentTable) {
    const FormatCase cases[] = {
        {5.2918e-11, 5, 2, "5.2918E-11"},
        {3.0e-7, 5, 1, "3.0000E-7"},
        {4.1357, 5, 2, "4.1357E+00"},
        {6.62607015e-34, 5, 2, "6.6261E-34"},
        {299792458.0, 5, 2, "2.9979E+08"},
        {1.0, 5, 2, "1.0000E+00"},
        {1000.0, 3, 2, "1.00E+03"},
        {9.99996, 5, 2, "1.0000E+01"}, // carry into the exponent
        {-1.602176634e-19, 5, 2, "-1.6022E-19"},
        {0.0, 5, 2, "0.0000E+00"},
        {-0.0, 5, 2, "0.0000E+00"},
        {1e300, 5, 2, "1.0000E+300"},
        {kInf, 5, 2, "INF"},
        {kNan, 5, 2, "NAN"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(formatExponent(c.value, c.p, c.d), c.expected) << c.value;
}

TEST(NumberFormat, GeneralAndShortest) {
    EXPECT_EQ(formatShortest(60.0), "60");
    EXPECT_EQ(formatShortest(0.1), "0.1");
    EXPECT_EQ(formatShortest(5000.0), "5000");
    EXPECT_EQ(formatShortest(350000000.0), "350000000");
    EXPECT_EQ(formatShortest(1e20), "1E20");     // 21 integer digits > 15
    EXPECT_EQ(formatShortest(1.5e-7), "1.5E-7"); // below 1e-5
    EXPECT_EQ(formatShortest(-2.25), "-2.25");
    EXPECT_EQ(formatShortest(0.0), "0");
    // 14.142 to 3 significant digits is 14.1. 123456 has 6 integer digits, more than 3, so it is
    // written as 1.23E5.
    EXPECT_EQ(formatGeneral(14.142, 3), "14.1");
    EXPECT_EQ(formatGeneral(123456.0, 3), "1.23E5");
    EXPECT_EQ(formatInt(-42), "-42");
}

// In a pattern, '0' is a digit that is always shown and '#' one that is dropped when it is zero.
// ',' is accepted but never produces a separator. "E"/"e" followed by '-' or '+' and digits sets
// the exponent: '-' shows only a negative sign, '+' always shows a sign, and the letter keeps its
// case. The count of leading '0's fixes the mantissa's integer digits, so 3000 under "00E-0"
// becomes 30E2.
TEST(NumberFormat, PatternTable) {
    struct PatternCase {
        const char* pattern;
        double value;
        const char* expected;
    };
    const PatternCase cases[] = {
        {"#,##0.000", 1801.78, "1801.780"}, // never a group separator
        {"#,##0", 1234567.0, "1234567"},
        {"0.00", 0.5, "0.50"},
        {"0.00", -0.001, "0.00"},
        {"0.0000", 3.14159265, "3.1416"},
        {"0.0", 2.25, "2.3"},
        {"#", 1234.0, "1234"},
        {"#", 0.0, ""},
        {"#.##", 0.5, ".5"},
        {"0.##", 0.5, "0.5"},
        {"0.##", 2.0, "2"},
        {"0.00E-0", 3e-7, "3.00E-7"},
        {"0.00E-0", 12345.0, "1.23E4"},
        {"0.000E+00", 1234.0, "1.234E+03"},
        {"0.000E+00", 0.5, "5.000E-01"},
        {"0.0e-0", 1500.0, "1.5e3"},
        {"0.0e-00", 2.5e-12, "2.5e-12"},
        {"0e-00", 3000.0, "3e03"},
        {"00E-0", 3000.0, "30E2"},
        {"00E-0", 0.0, "00E0"},
        {"#.###E-0", 0.0, "0E0"},
        {"#.###E-0", 1234.0, "1.234E3"},
        {"0.00", kInf, "INF"},
        {"0.00", kNan, "NAN"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(formatPattern(c.pattern, c.value), c.expected) << c.pattern << " " << c.value;
}

TEST(NumberFormat, ParseFloatAcceptsAndRefuses) {
    struct ParseCase {
        const char* text;
        bool ok;
        double value;
    };
    const ParseCase cases[] = {
        {"3.5", true, 3.5},    {" 2 ", true, 2.0},     {"-1e3", true, -1000.0}, {"+.5", true, 0.5}, {"5.", true, 5.0},
        {"1E-3", true, 0.001}, {"1e308", true, 1e308}, {"1e-400", true, 0.0},   {"3,5", false, 0},  {"abc", false, 0},
        {"", false, 0},        {"  ", false, 0},       {".", false, 0},         {"1e", false, 0},   {"1e400", false, 0},
        {"1,000", false, 0},   {"0x10", false, 0},     {"1 2", false, 0},
    };
    for (const auto& c : cases) {
        const auto v = parseFloat(c.text);
        EXPECT_EQ(v.has_value(), c.ok) << c.text;
        // Checking v as well as c.ok keeps a wrong refusal from dereferencing an empty optional;
        // has_value already reports it.
        if (c.ok && v) {
            EXPECT_DOUBLE_EQ(*v, c.value) << c.text;
        }
    }
    // The special words are matched without regard to case, and may take a sign.
    EXPECT_EQ(parseFloat("INF"), kInf);
    EXPECT_EQ(parseFloat("inf"), kInf);
    EXPECT_EQ(parseFloat("-INF"), -kInf);
    // NaN never compares equal, even to itself, so it is checked with isnan.
    EXPECT_TRUE(std::isnan(*parseFloat("NaN")));
}

// "3000000000" lies past the range of parseInt's result, while parseInt64 accepts it. Texts with a
// fraction, an exponent or two signs are refused.
TEST(NumberFormat, ParseIntAndMessages) {
    EXPECT_EQ(parseInt(" 21 "), 21);
    EXPECT_EQ(parseInt("-1"), -1);
    EXPECT_EQ(parseInt("+7"), 7);
    for (const char* bad : {"2.5", "abc", "", "+-5", "3000000000", "1e3"})
        EXPECT_FALSE(parseInt(bad)) << bad;
    EXPECT_EQ(floatConversionMessage("3,5"), "'3,5' is not a valid floating point value");
    EXPECT_EQ(intConversionMessage("2.5"), "'2.5' is not a valid integer value");
    // An over-long text is quoted by its first 40 characters and an ellipsis
    // (characters, not bytes: "λ" is two bytes in UTF-8).
    const std::string forty(40, '7');
    // Exactly 40 characters are quoted whole, with no ellipsis.
    EXPECT_EQ(floatConversionMessage(forty), "'" + forty + "' is not a valid floating point value");
    EXPECT_EQ(floatConversionMessage(forty + "8"), "'" + forty + "\u2026' is not a valid floating point value");
    // Each "λ" is two bytes in UTF-8, so the first 40 characters take substr(0, 80).
    std::string lambdas;
    for (int i = 0; i < 5000; ++i)
        lambdas += "\u03BB";
    const std::string message = intConversionMessage(lambdas);
    EXPECT_EQ(message, "'" + lambdas.substr(0, 80) + "\u2026' is not a valid integer value");
}

TEST(NumberFormat, ParseInt64) {
    // Surrounding spaces are allowed. The least long long is accepted, but "9223372036854775808",
    // one past the greatest, is refused, and so is "INF", which parseFloat does accept.
    EXPECT_EQ(parseInt64(" 3000000000 "), 3000000000LL);
    EXPECT_EQ(parseInt64("-9223372036854775808"), std::numeric_limits<long long>::min());
    for (const char* bad : {"2.5", "abc", "", "+-5", "9223372036854775808", "1e3", "INF"})
        EXPECT_FALSE(parseInt64(bad)) << bad;
}
