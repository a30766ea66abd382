#pragma once
// The spectrum-band strip drawn over a chart: coloured, outlined, labelled
// rectangles (children of the chart widget) re-laid after every redraw.

#include "quantum_phenomena/uQMBandStripModel.h"

#include <QColor>
#include <QString>
#include <QWidget>
#include <vector>

class Chart;

namespace spectrum {

/// Sides of a band's outline that are drawn.
enum Side { SideTop = 1, SideLeft = 2, SideBottom = 4, SideRight = 8 };

enum class LabelMode { Centred, None, BothEnds };

enum class GradientOrder { None, Wavelength, Frequency };

/// One band of the strip: its look, its label and its width rule.
struct Band {
    const char* component; ///< objectName, e.g. "Rectangle11"
    QString text;          ///< label text (BothEnds: left text)
    QString secondText;    ///< BothEnds: right text
    QColor fill;           ///< solid fill (ignored for a gradient)
    GradientOrder gradient = GradientOrder::None;
    QColor outline; ///< invalid: no outline
    int sides = 0;  ///< Side flags of the outline
    LabelMode label = LabelMode::Centred;
    BandWidthRule width;
};

/// A band with a solid fill (an invalid `outline` draws none).
Band makeBand(const char* component, const QString& text, const QColor& fill, const QColor& outline, int sides,
              BandWidthRule width, LabelMode label = LabelMode::Centred);

/// One band: a rectangle with a fill, some outline sides and its label(s).
class BandRectangle : public QWidget {
    Q_OBJECT
public:
    BandRectangle(const Band& band, double height, QWidget* parent);
    const Band& band() const { return m_band; }
    /// The visible-light gradient's 13 colours from offset 0 (right edge)
    /// to offset 1 (left edge).
    static std::vector<QColor> gradientColors(GradientOrder order);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Band m_band;
};

/// The strip of one chart. Call relayout() from the chart's after-draw
/// callback; it only moves and sizes the existing rectangles.
class BandStrip {
public:
    BandStrip(Chart* chart, QWidget* hostPanel, const std::vector<Band>& bands, double bandHeight, double margin,
              double overlap);
    void relayout();
    BandRectangle* band(int index) const { return m_rects[static_cast<size_t>(index)]; }
    int count() const { return static_cast<int>(m_rects.size()); }

private:
    Chart* m_chart;
    QWidget* m_host;
    std::vector<BandRectangle*> m_rects;
    std::vector<BandWidthRule> m_rules;
    double m_height, m_margin, m_overlap;
};

} // namespace spectrum
