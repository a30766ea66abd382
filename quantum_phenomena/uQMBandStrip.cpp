/*
 * Draws the spectrum-band strip over a chart. makeBand fills in a solid-fill Band (its gradient
 * stays None and its second text empty). The BandStrip constructor creates one BandRectangle child
 * of the chart per band and keeps that band's width rule. relayout then reads the bottom axis's
 * current pixels and the host panel's position, asks layoutBands for the rectangles, and moves
 * each widget. Each rectangle paints its own fill or gradient, its outline sides and its label. It
 * lets mouse events through to the chart beneath.
 */
#include "quantum_phenomena/uQMBandStrip.h"

#include "common/Chart.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace spectrum {

namespace {
const QColor kMintCream(0xF5, 0xFF, 0xFA);
const QColor kMaroon(0x80, 0x00, 0x00);
/// The font, made smaller where the text would be wider than `room` pixels
/// (a narrow band in a small window), so that the label is never cut; it
/// stays at least 7 pixels high.
QFont fittingFont(QFont font, const QString& text, int room) {
    const double needed = QFontMetricsF(font).horizontalAdvance(text);
    // A room of 0 or less, or text that already fits, returns the font unchanged.
    if (room <= 0 || needed <= room) return font;
    // Example: a 12-pixel font needing 100 pixels in a 60-pixel room scales by 0.6 to floor(7.2) =
    // 7 pixels. A 10-point font gives floor(10 × 0.6 × 2) / 2 = 6 points; point sizes drop in half
    // points, to no less than 5.
    const double scale = room / needed;
    if (font.pixelSize() > 0)
        font.setPixelSize(std::max(7, static_cast<int>(std::floor(font.pixelSize() * scale))));
    else
        font.setPointSizeF(std::max(5.0, std::floor(font.pointSizeF() * scale * 2) / 2));
    return font;
}
} // namespace

Band makeBand(const char* component, const QString& text, const QColor& fill, const QColor& outline, int sides,
              BandWidthRule width, LabelMode label) {
    Band b;
    b.component = component;
    b.text = text;
    b.fill = fill;
    b.outline = outline;
    b.sides = sides;
    b.label = label;
    b.width = width;
    return b;
}

std::vector<QColor> BandRectangle::gradientColors(GradientOrder order) {
    // Red at the long-wavelength end through violet at the short one.
    std::vector<QColor> colors = {QColor(0xFF0000), QColor(0xFF3300), QColor(0xFF6600), QColor(0xFF9900),
                                  QColor(0xFFCC00), QColor(0xFFFF33), QColor(0x88FF00), QColor(0x00FF88),
                                  QColor(0x00FFFF), QColor(0x0088FF), QColor(0x4400FF), QColor(0x8800FF),
                                  QColor(0x660099)};
    // Wavelength keeps red at offset 0, which paintEvent places at the right edge. Frequency
    // reverses the list so violet lies there, and None returns an empty list.
    if (order == GradientOrder::Frequency) std::reverse(colors.begin(), colors.end());
    if (order == GradientOrder::None) colors.clear();
    return colors;
}

BandRectangle::BandRectangle(const Band& band, double height, QWidget* parent) : QWidget(parent), m_band(band) {
    setObjectName(QString::fromLatin1(band.component));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // Only the height is set here; relayout gives the position and width.
    resize(width(), static_cast<int>(height));
}

void BandRectangle::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // Inset by half a pixel on every side so that 1-pixel outline lines fall on whole pixels
    // inside the widget.
    const QRectF r = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    if (m_band.gradient != GradientOrder::None) {
        // Offset 0 lies at the right edge and offset 1 at the left edge.
        QLinearGradient g(r.right(), r.center().y(), r.left(), r.center().y());
        const auto colors = gradientColors(m_band.gradient);
        for (size_t i = 0; i < colors.size(); ++i)
            g.setColorAt(static_cast<double>(i) / 12.0, colors[i]);
        p.fillRect(r, g);
    } else {
        p.fillRect(r, m_band.fill);
    }
    if (m_band.outline.isValid()) {
        p.setPen(QPen(m_band.outline, 1));
        if (m_band.sides & SideTop) p.drawLine(r.topLeft(), r.topRight());
        if (m_band.sides & SideBottom) p.drawLine(r.bottomLeft(), r.bottomRight());
        if (m_band.sides & SideLeft) p.drawLine(r.topLeft(), r.bottomLeft());
        if (m_band.sides & SideRight) p.drawLine(r.topRight(), r.bottomRight());
    }
    // Labels are maroon on a gradient band and mint cream on a solid one.
    const bool visibleLight = m_band.gradient != GradientOrder::None;
    p.setPen(visibleLight ? kMaroon : kMintCream);
    switch (m_band.label) {
    case LabelMode::None:
        break;
    case LabelMode::Centred:
        // Centred text gets the widget width minus 4 pixels as its room, so the font shrinks in
        // narrow bands.
        p.setFont(fittingFont(font(), m_band.text, width() - 4));
        p.drawText(rect(), Qt::AlignCenter, m_band.text);
        break;
    case LabelMode::BothEnds:
        // BothEnds draws its two texts in 80-pixel boxes at the left and right edges, in the
        // widget's own font with no shrinking.
        p.drawText(QRect(0, 0, 80, height()), Qt::AlignCenter, m_band.text);
        p.drawText(QRect(width() - 80, 0, 80, height()), Qt::AlignCenter, m_band.secondText);
        break;
    }
}

BandStrip::BandStrip(Chart* chart, QWidget* hostPanel, const std::vector<Band>& bands, double bandHeight, double margin,
                     double overlap)
    : m_chart(chart), m_host(hostPanel), m_height(bandHeight), m_margin(margin), m_overlap(overlap) {
    for (const Band& b : bands) {
        // Rectangles and rules are pushed together, so index i of m_rects and m_rules belongs to
        // the same band, as relayout assumes.
        m_rects.push_back(new BandRectangle(b, bandHeight, chart));
        m_rules.push_back(b.width);
    }
}

void BandStrip::relayout() {
    StripGeometry g;
    g.axisZeroPixel = std::round(m_chart->bottomAxis().valueToPixel(0.0));
    g.axisMaximumPixel = std::round(m_chart->bottomAxis().valueToPixel(m_chart->bottomAxis().maximum()));
    // Without a host panel, Y 0 and the chart's own height are used.
    g.hostPanelY = m_host ? m_host->y() : 0;
    g.hostPanelHeight = m_host ? m_host->height() : m_chart->height();
    g.bandHeight = m_height;
    g.margin = m_margin;
    g.overlap = m_overlap;
    const std::vector<BandRect> rects = layoutBands(g, m_rules);
    for (size_t i = 0; i < rects.size(); ++i) {
        const BandRect& r = rects[i];
        // A band whose x or width is not finite keeps its previous geometry; a negative width is
        // clamped to 0.
        if (!std::isfinite(r.x) || !std::isfinite(r.width)) continue;
        m_rects[i]->setGeometry(static_cast<int>(std::lround(r.x)), static_cast<int>(std::lround(r.y)),
                                std::max(0, static_cast<int>(std::lround(r.width))),
                                static_cast<int>(std::lround(r.height)));
        // raise keeps each band in front of the chart's other children.
        m_rects[i]->raise();
    }
}

} // namespace spectrum
