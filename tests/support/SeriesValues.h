#pragma once
// A chart series' values as a screen test reads them back.

#include "common/Chart.h"

#include <vector>

/// The sum of a series' values: a histogram's count of samples.
inline double sumOfY(const ChartSeries* s) {
    double t = 0;
    for (int i = 0; i < s->count(); ++i)
        t += s->y(i);
    return t;
}

/// A series' values in order, to compare a chart before and after.
inline std::vector<double> ys(const ChartSeries* s) {
    std::vector<double> v;
    v.reserve(static_cast<size_t>(s->count()));
    for (int i = 0; i < s->count(); ++i)
        v.push_back(s->y(i));
    return v;
}
