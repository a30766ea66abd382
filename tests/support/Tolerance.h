#pragma once
// One way to compare a computed value with an independently computed one:
// within a relative tolerance of the expected value. Plain C++ (model tests
// use it as well as screen tests).

#include <cmath>
#include <gtest/gtest.h>
#include <iomanip>
#include <sstream>

/// Success when |actual − expected| ≤ relative · |expected| (an expected 0
/// asks for an exact 0; NaN never passes). The failure names both values to
/// full precision and their relative difference.
inline ::testing::AssertionResult relNear(double expected, double actual, double relative = 1e-12) {
    if (std::fabs(actual - expected) <= relative * std::fabs(expected)) return ::testing::AssertionSuccess();
    std::ostringstream out;
    out << std::setprecision(17) << "expected " << expected << ", got " << actual << " (relative difference "
        << std::setprecision(3) << std::fabs(actual - expected) / std::fabs(expected) << ", allowed " << relative
        << ")";
    return ::testing::AssertionFailure() << out.str();
}
