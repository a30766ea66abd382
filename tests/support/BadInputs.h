#pragma once
// The kinds of bad input a user can type or paste into a number field, for
// tests that try each in every field of a screen.

#include <QString>

struct BadInput {
    const char* kind;
    QString text;
};

inline const BadInput kBadInputs[] = {
    {"empty", QString()},
    {"blanks", QStringLiteral("   ")},
    {"letters", QStringLiteral("abc")},
    {"a sign alone", QStringLiteral("-")},
    {"zero", QStringLiteral("0")},
    {"minus zero", QStringLiteral("-0")},
    {"huge", QStringLiteral("1e400")},
    {"huge integer", QStringLiteral("99999999999")},
    {"tiny", QStringLiteral("1e-320")},
    {"not a number", QStringLiteral("NAN")},
    {"infinity", QStringLiteral("INF")},
    {"thousands separator", QStringLiteral("1,000")},
    {"decimal comma", QStringLiteral("2,5")},
    {"pasted line break", QStringLiteral("2\n5")},
};
