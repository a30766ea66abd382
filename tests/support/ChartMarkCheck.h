#pragma once
// What a chart's marks must never do, judged from what the chart layer says
// it draws: overlap one another, cover a data point other than their own or
// another series' bar or line, lie on an axis line or its ticks, or be cut
// by the plot area's edge. And a zoom made as the user makes it, a left-drag
// towards the lower right.
#include "common/Chart.h"

#include <QApplication>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

namespace markcheck {

/// What a chart draws, in its widget coordinates.
struct ChartScene {
    QRectF plot;
    std::vector<ChartMark> marks;
    std::vector<ChartPoint> points;
    std::vector<QRectF> axisLines;
    std::vector<ChartPoint> bars; ///< each bar's rectangle
    std::vector<ChartSegment> lines;
};

inline ChartScene sceneOf(const Chart& chart) {
    return {QRectF(chart.plotRect()), chart.drawnMarks(), chart.drawnPoints(),
            chart.axisLines(),        chart.drawnBars(),  chart.drawnLines()};
}

struct MarkFault {
    QString text; ///< the mark's
    QString what;
};

inline bool overlap(const QRectF& a, const QRectF& b) {
    const QRectF both = a.intersected(b);
    return both.width() > 0.0 && both.height() > 0.0;
}

inline QString where(const ChartMark& m) {
    return QStringLiteral("mark '%1' (%2, point %3)")
        .arg(m.text, m.series ? m.series->title() : QString())
        .arg(m.index);
}

inline QString rectText(const QRectF& r) {
    return QStringLiteral("(%1,%2) %3×%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

/// True when the segment runs through the inside of `r` (Liang-Barsky).
inline bool crosses(const QLineF& segment, const QRectF& r) {
    const QPointF d = segment.p2() - segment.p1();
    double from = 0.0, to = 1.0;
    const double p[] = {-d.x(), d.x(), -d.y(), d.y()};
    const double q[] = {segment.p1().x() - r.left(), r.right() - segment.p1().x(), segment.p1().y() - r.top(),
                        r.bottom() - segment.p1().y()};
    for (int k = 0; k < 4; ++k) {
        if (p[k] == 0.0) {
            if (q[k] <= 0.0) return false;
            continue;
        }
        const double t = q[k] / p[k];
        if (p[k] < 0.0)
            from = std::max(from, t);
        else
            to = std::min(to, t);
    }
    return from < to;
}

inline QString seriesTitle(const ChartSeries* s) { return s ? s->title() : QString(); }

/// The faults of the mark `m` (drawn over `drawn`) against other series'
/// bars and lines.
inline void otherSeriesFaults(const ChartScene& scene, const ChartMark& m, const QRectF& drawn,
                              const std::function<void(const QString&)>& add) {
    for (const ChartPoint& bar : scene.bars)
        if (bar.series != m.series && overlap(drawn, bar.rect))
            add(QStringLiteral("at %1 covers bar %2 of %3 at %4")
                    .arg(rectText(drawn))
                    .arg(bar.index)
                    .arg(seriesTitle(bar.series), rectText(bar.rect)));
    for (const ChartSegment& segment : scene.lines)
        if (segment.series != m.series && crosses(segment.line, drawn)) {
            add(QStringLiteral("at %1 lies on the line of %2").arg(rectText(drawn), seriesTitle(segment.series)));
            return; // once per mark
        }
}

/// Every fault of the marks in `scene`.
inline std::vector<MarkFault> markFaults(const ChartScene& scene) {
    std::vector<MarkFault> faults;
    for (std::size_t i = 0; i < scene.marks.size(); ++i) {
        const ChartMark& m = scene.marks[i];
        const auto add = [&](const QString& what) { faults.push_back({m.text, where(m) + QLatin1Char(' ') + what}); };
        // The frame's outline takes the pixel right of and below it.
        const QRectF drawn = m.frame.adjusted(0.0, 0.0, 1.0, 1.0);
        if (!scene.plot.contains(drawn))
            add(QStringLiteral("at %1 is cut by the plot area %2").arg(rectText(drawn), rectText(scene.plot)));
        for (const QRectF& line : scene.axisLines)
            if (overlap(drawn, line))
                add(QStringLiteral("at %1 lies on the axis line %2").arg(rectText(drawn), rectText(line)));
        for (const ChartPoint& p : scene.points)
            if ((p.series != m.series || p.index != m.index) && overlap(drawn, p.rect))
                add(QStringLiteral("at %1 covers point %2 of %3 at %4")
                        .arg(rectText(drawn))
                        .arg(p.index)
                        .arg(p.series ? p.series->title() : QString(), rectText(p.rect)));
        otherSeriesFaults(scene, m, drawn, add);
        for (std::size_t j = i + 1; j < scene.marks.size(); ++j)
            if (overlap(m.frame, scene.marks[j].frame)) add(QStringLiteral("overlaps ") + where(scene.marks[j]));
    }
    return faults;
}

/// Distance in pixels between two rectangles (0 when they touch).
inline double gap(const QRectF& a, const QRectF& b) {
    const double dx = std::max({0.0, b.left() - a.right(), a.left() - b.right()});
    const double dy = std::max({0.0, b.top() - a.bottom(), a.top() - b.bottom()});
    return std::hypot(dx, dy);
}

/// The marks of points in `scene` that do not stand beside their own
/// point (the chart keeps `ownGap` pixels between them) or are as near to
/// another point as to their own, so that which point they name is a guess.
inline std::vector<MarkFault> straysFromTheirPoints(const ChartScene& scene, double ownGap) {
    std::vector<MarkFault> faults;
    for (const ChartMark& m : scene.marks) {
        const auto own = std::find_if(scene.points.begin(), scene.points.end(),
                                      [&](const ChartPoint& p) { return p.series == m.series && p.index == m.index; });
        if (own == scene.points.end()) {
            faults.push_back({m.text, where(m) + QStringLiteral(" has no point")});
            continue;
        }
        const double d = gap(m.frame, own->rect);
        if (d > ownGap + 0.5)
            faults.push_back({m.text, where(m) + QStringLiteral(" stands %1 px from its point").arg(d)});
        for (const ChartPoint& p : scene.points)
            if (&p != &*own && gap(m.frame, p.rect) <= d)
                faults.push_back(
                    {m.text, where(m) + QStringLiteral(" is as near to point %1 of %2 at %3")
                                            .arg(p.index)
                                            .arg(p.series ? p.series->title() : QString(), rectText(p.rect))});
    }
    return faults;
}

/// A left-button drag over the chart's plot from `from` to `to` (chart
/// coordinates): down and right zooms in, up and left back out.
inline void dragOver(Chart* chart, QPoint from, QPoint to) {
    QWidget* plot = chart->childAt(chart->plotRect().center());
    if (!plot) return;
    QTest::mousePress(plot, Qt::LeftButton, Qt::NoModifier, plot->mapFrom(chart, from));
    QTest::mouseMove(plot, plot->mapFrom(chart, (from + to) / 2));
    QTest::mouseMove(plot, plot->mapFrom(chart, to));
    QTest::mouseRelease(plot, Qt::LeftButton, Qt::NoModifier, plot->mapFrom(chart, to));
    QApplication::processEvents();
}

/// Back to the ranges from before the zoom, by a short drag up and left.
inline void dragZoomOut(Chart* chart) {
    const QPoint centre = chart->plotRect().center();
    dragOver(chart, centre + QPoint(20, 20), centre - QPoint(20, 20));
}

/// Zooms into the part of the plot `share` of its width and height around
/// its middle data point (in drawing order), as the user drags it; false
/// when the chart draws no point.
inline bool zoomAroundMiddlePoint(Chart* chart, double share) {
    const std::vector<ChartPoint> points = chart->drawnPoints();
    if (points.empty()) return false;
    const QRect plot = chart->plotRect();
    const QPointF middle = points[points.size() / 2].rect.center();
    const QSizeF half(plot.width() * share / 2.0, plot.height() * share / 2.0);
    const QPoint from(int(std::max(middle.x() - half.width(), plot.left() + 1.0)),
                      int(std::max(middle.y() - half.height(), plot.top() + 1.0)));
    const QPoint to(int(std::min(middle.x() + half.width(), plot.right() - 1.0)),
                    int(std::min(middle.y() + half.height(), plot.bottom() - 1.0)));
    dragOver(chart, from, to);
    return chart->zoomed();
}

} // namespace markcheck
