#pragma once
// What the statistical-mechanics screen's source files share: the working
// values more than one of them reads, the measures and colours of its pages,
// and the helpers that build and fill its charts and rows.

#include "common/Chart.h"
#include "common/Controls.h"
#include "common/Numbers.h"
#include "common/Widgets.h"
#include "statistics/uQMSMQSModel.h"

#include <QColor>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QString>

#include <array>

namespace smqs::state {

/// Boltzmann's constant in J/K and eV/K, as the kB panels leave it: working
/// values of the screen (defined in uQMSMQS.cpp) that outlive a frame and
/// are set again by its InitializeFrame.
extern double BoltzmannConstant;
extern double BoltzmannConstantEV;

} // namespace smqs::state

namespace smqs::page {

constexpr QColor kBlue{0x00, 0x00, 0xFF};
/// The colours of the second and third temperature on the quantum sub-tabs.
constexpr QColor kBlueViolet{0x8A, 0x2B, 0xE2};
constexpr QColor kMaroon{0x80, 0x00, 0x00};
/// A sub-tab's settings column is 400 wide; its chart stands right of it.
constexpr int kLeftWidth = 400;
constexpr int kChartX = 410;

/// Boltzmann's constant as the adjust panels and the tool bar write it.
inline QString joulesText(double v) { return num::exponent(v, 7, 2); }

/// A chart of this screen: bold dark olive green title of size 14, legend with check boxes.
Chart* makeChart(QWidget* parent, const char* name, const QRect& geometry);

inline void fill(ChartSeries* series, const Curve& c) {
    series->clear();
    series->addPoints(c.x, c.y);
}

/// The colours of a quantum sub-tab's four temperatures: their rows' swatches and their curves.
inline const std::array<QColor, 4> kTemperatureColours = {kBlue, kBlueViolet, kMaroon, ui::colors::crimson};

/// The four curves of a quantum sub-tab, the first drawn as stairs.
inline void addTemperatureCurves(Chart* chart, const std::array<ChartSeries**, 4>& members) {
    for (std::size_t i = 0; i < members.size(); ++i) {
        *members[i] = chart->addSeries(SeriesKind::FastLine);
        (*members[i])->setColor(kTemperatureColours[i]);
        (*members[i])->setStairs(i == 0);
    }
}

/// One row of a temperature read-out, its μ read-out and the colour swatch
/// of its curve.
struct TemperatureRow {
    QLineEdit** temperature;
    const char* temperatureName;
    QLineEdit** mu;
    const char* muName;
    QWidget** swatchMember;
    const char* swatchName;
};

/// The four rows of a quantum tab, the last under its "Custom" label.
/// Returns the y below the last row.
inline int buildTemperatureRows(QGroupBox* group, const TemperatureRow (&rows)[4], QLabel*& customLabel,
                                const char* customLabelName) {
    int y = 22;
    for (int i = 0; i < 4; ++i) {
        const TemperatureRow& r = rows[i];
        if (i == 3) {
            customLabel = ui::label(group, customLabelName, QStringLiteral("Custom"), QRect(8, y, 120, 18));
            y += 18;
        }
        *r.temperature = ui::readOut(group, r.temperatureName, QRect(8, y, 120, 22));
        *r.mu = ui::readOut(group, r.muName, QRect(134, y, 218, 22));
        *r.swatchMember =
            ui::panel(group, r.swatchName, QRect(358, y + 3, 20, 16), kTemperatureColours[static_cast<std::size_t>(i)]);
        y += 26;
    }
    return y;
}

} // namespace smqs::page
