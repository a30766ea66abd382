// The text-fit check of 3-D views: each text a view shows, measured in the
// view's picture by its ink.
#include "support/TextFitCheck.h"

#include "common/Scene3D.h"

#include <QFontMetricsF>
#include <QScreen>
#include <QStringList>
#include <QTest>
#include <QWindow>
#include <algorithm>
#include <cmath>

#include "support/Patience.h"

namespace textfit {

QImage viewPicture(Viewport3D* view) {
    QWindow* window = view->renderWindow();
    // At rest: no frame for a while (a change draws within a few).
    quint64 frames = view->frameCount();
    int still = 0;
    // A view that never rests is judged as it stands.
    static_cast<void>(QTest::qWaitFor(
        [&] {
            const quint64 now = view->frameCount();
            still = now == frames && now > 0 ? still + 1 : 0;
            frames = now;
            return still >= 15;
        },
        kPatienceMs));
    return window->screen()->grabWindow(window->winId()).toImage().convertToFormat(QImage::Format_RGB32);
}

namespace {

/// The ink of a text in the scenes' font, at a large size: its width over
/// its height, and its height per em beside a digit's.
struct InkShape {
    double aspect = 1.0;
    double heightPerDigit = 1.0;
};

InkShape inkShape(const QString& text) {
    QFont font(QStringLiteral("DejaVu Sans"));
    constexpr int kPixels = 200;
    font.setPixelSize(kPixels);
    font.setHintingPreference(QFont::PreferNoHinting);
    const QFontMetricsF metrics(font);
    // The glyphs stand side by side at their advances, as the labels lay
    // them out (no kerning): each glyph's ink from the pen.
    double pen = 0, left = 1e9, right = -1e9, top = 1e9, bottom = -1e9;
    for (char32_t c : text.toUcs4()) {
        const QString s = QString::fromUcs4(&c, 1);
        const QRectF ink = metrics.tightBoundingRect(s).translated(pen, 0);
        if (!ink.isEmpty()) {
            left = std::min(left, ink.left());
            right = std::max(right, ink.right());
            top = std::min(top, ink.top());
            bottom = std::max(bottom, ink.bottom());
        }
        pen += metrics.horizontalAdvance(s);
    }
    InkShape shape;
    if (right > left && bottom > top) {
        shape.aspect = (right - left) / (bottom - top);
        shape.heightPerDigit = (bottom - top) / metrics.tightBoundingRect(QStringLiteral("0")).height();
    }
    return shape;
}

bool isInk(QRgb p, const QColor& ink, int least = 110) {
    // Bright, and of the ink's hue: its strong channels strong, its weak
    // ones weak (a smoothed edge keeps the hue at lower brightness).
    const int c[3] = {qRed(p), qGreen(p), qBlue(p)};
    const int k[3] = {ink.red(), ink.green(), ink.blue()};
    const int top = std::max({c[0], c[1], c[2]});
    if (top < least) return false;
    for (int i = 0; i < 3; ++i) {
        const double expected = top * k[i] / 255.0;
        if (std::abs(c[i] - expected) > 0.35 * top) return false;
    }
    return true;
}

bool isBright(QRgb p) { return std::max({qRed(p), qGreen(p), qBlue(p)}) >= 110; }

} // namespace

std::vector<Misfit> sceneTextMisfits(Viewport3D* view, const QImage& picture, const QColor& ink, double minDigitPixels,
                                     int* checked) {
    std::vector<Misfit> misfits;
    QStringList texts;
    const scene3d::LabelLayout layout = view->labelLayout(&texts, false);
    const double sx = picture.width() / std::max(1.0, layout.width),
                 sy = picture.height() / std::max(1.0, layout.height);
    for (int i = 0; i < static_cast<int>(layout.labels.size()); ++i) {
        const QString& text = texts[i];
        if (checked) ++*checked;
        auto fail = [&](const QString& what) { misfits.push_back({view->objectName(), text, what}); };
        double left = 1e9, right = -1e9, top = 1e9, bottom = -1e9;
        for (const scene3d::ViewPoint& p : layout.labels[i]) {
            left = std::min(left, p.x * sx);
            right = std::max(right, p.x * sx);
            top = std::min(top, p.y * sy);
            bottom = std::max(bottom, p.y * sy);
        }
        // The place the view gives the text, a pixel round it for the
        // smoothed edges.
        const QRect place =
            QRect(QPoint(static_cast<int>(std::floor(left)) - 1, static_cast<int>(std::floor(top)) - 1),
                  QPoint(static_cast<int>(std::ceil(right)) + 1, static_cast<int>(std::ceil(bottom)) + 1))
                .intersected(picture.rect());
        if (place.width() < 3 || place.height() < 3) {
            fail(QStringLiteral("has no place in the picture"));
            continue;
        }
        int inkLeft = place.right() + 1, inkRight = -1, inkTop = place.bottom() + 1, inkBottom = -1;
        // The ink's edges where it is half as bright as its strongest
        // pixel: where a smoothed edge stood before it was smoothed.
        int strongest = 0;
        for (int y = place.top(); y <= place.bottom(); ++y)
            for (int x = place.left(); x <= place.right(); ++x)
                if (const QRgb p = picture.pixel(x, y); isInk(p, ink))
                    strongest = std::max({strongest, qRed(p), qGreen(p), qBlue(p)});
        for (int y = place.top(); y <= place.bottom(); ++y)
            for (int x = place.left(); x <= place.right(); ++x) {
                const QRgb p = picture.pixel(x, y);
                if (isInk(p, ink, std::max(110, strongest / 2))) {
                    inkLeft = std::min(inkLeft, x);
                    inkRight = std::max(inkRight, x);
                    inkTop = std::min(inkTop, y);
                    inkBottom = std::max(inkBottom, y);
                }
            }
        if (inkRight < 0) {
            fail(QStringLiteral("shows no ink in its place %1,%2 %3x%4")
                     .arg(place.x())
                     .arg(place.y())
                     .arg(place.width())
                     .arg(place.height()));
            continue;
        }
        const double w = inkRight - inkLeft + 1, h = inkBottom - inkTop + 1;
        const InkShape shape = inkShape(text);
        // The place the view gives the text: upright on the screen and of
        // the shape the font gives it (its top and left sides along the
        // screen's axes, width over height within 10 %).
        const scene3d::ViewQuad& q = layout.labels[i];
        const double placeW = std::hypot(q[1].x - q[0].x, q[1].y - q[0].y) * sx,
                     placeH = std::hypot(q[3].x - q[0].x, q[3].y - q[0].y) * sy;
        if (std::abs(q[1].y - q[0].y) * sy > 0.5 || std::abs(q[3].x - q[0].x) * sx > 0.5 ||
            std::abs(placeW / placeH / shape.aspect - 1.0) > 0.10)
            fail(QStringLiteral("stands turned or squeezed: %1 x %2 px, slanted by %3 and %4 px")
                     .arg(placeW, 0, 'f', 1)
                     .arg(placeH, 0, 'f', 1)
                     .arg((q[1].y - q[0].y) * sy, 0, 'f', 1)
                     .arg((q[3].x - q[0].x) * sx, 0, 'f', 1));
        // Its ink fills that place (the smoothed edges spread a pixel or two
        // beyond it, or fade before it): drawn where, as large and in the
        // shape the view says.
        constexpr int kSlack = 4;
        if (std::abs(inkLeft - place.left()) > kSlack || std::abs(place.right() - inkRight) > kSlack ||
            std::abs(inkTop - place.top()) > kSlack || std::abs(place.bottom() - inkBottom) > kSlack)
            fail(QStringLiteral("ink %1,%2 %3x%4 px does not fill its place %5,%6 %7x%8")
                     .arg(inkLeft)
                     .arg(inkTop)
                     .arg(w)
                     .arg(h)
                     .arg(place.x())
                     .arg(place.y())
                     .arg(place.width())
                     .arg(place.height()));
        // A pixel of the spread ink left out.
        const double digit = h / shape.heightPerDigit;
        if (digit < minDigitPixels) fail(QStringLiteral("digits %1 px tall").arg(digit, 0, 'f', 1));
        // Among its letters (its ink's box) nothing else shows bright: it
        // stands over the data, on its plate.
        int stray = 0;
        QString firstStray;
        // (its outer pixels left out: the plate's edge may fall there)
        for (int y = inkTop + 1; y < inkBottom; ++y)
            for (int x = inkLeft + 1; x < inkRight; ++x)
                if (const QRgb p = picture.pixel(x, y); isBright(p) && !isInk(p, ink))
                    if (stray++ == 0)
                        firstStray = QStringLiteral(" (first at %1,%2: %3)").arg(x).arg(y).arg(QColor(p).name());
        if (stray > 0)
            fail(QStringLiteral("%1 bright pixels of other things among its letters").arg(stray) + firstStray);
    }
    return misfits;
}

} // namespace textfit
