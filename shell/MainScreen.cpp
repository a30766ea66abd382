#include "shell/MainScreen.h"

#include "common/Links.h"
#include "common/Scene3D.h"

#include <QEasingCurve>
#include <QEvent>
#include <QImage>
#include <QPaintEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPropertyAnimation>
#include <QSequentialAnimationGroup>
#include <QStyleOption>
#include <QVariantAnimation>
#include <algorithm>
#include <cmath>
#include <numbers>

namespace mainscreen {

QStringList aboutLines() {
    return {
        QStringLiteral("About these Simulations"),
        QStringLiteral("This menu provides access to several interactive simulations"),
        QStringLiteral("designed to bring the laws of physics to life. "),
        QStringLiteral("While the controls are designed to be intuitive and "),
        QStringLiteral("self-explanatory, a brief explanation of the specific "),
        QStringLiteral("mechanics is available within each individual simulation."),
        QString(),
        QStringLiteral("Supporting theory"),
        QStringLiteral("While extensive information on these topics is widely "),
        QStringLiteral("available online or through AI, I have summarized the"),
        QStringLiteral("key principles with a specific focus on these interactive"),
        QStringLiteral("models. "),
        QStringLiteral("This summary serves as a practical starting point or a "),
        QStringLiteral("concise supplement, helping you to quickly grasp the "),
        QStringLiteral("essential concepts behind the simulations."),
        QString(),
        QStringLiteral("You can view this concise theory here by clicking "),
        QStringLiteral("a link for the Dutch or English version (pdf).  "),
        QString(),
        QStringLiteral("Your feedback is highly valued. If you encounter"),
        QStringLiteral("any bugs, have suggestions for new features, or wish"),
        QStringLiteral("to share a general comment, please let me know. "),
        QStringLiteral("You can reach out directly via the contact page on my "),
        QStringLiteral("website (%1), ").arg(Links::address(QStringLiteral("/contact/"))),
        QStringLiteral("clicking contact on the right. "),
        QString(),
        QStringLiteral("Veltrano - Marten Velt"),
    };
}

// ---------------------------------------------------------------------------

namespace {
constexpr double kBorder = 3.0;         // white stroke width
constexpr double kRadius = 9.0;         // corner radius
constexpr double kShadowDistance = 3.0; // towards the lower right (45°)
constexpr int kShadowRoom = 6;          // kept free for the shadow
// From the panel's edge to where its fill is plain: past the border and the
// rounded corners.
constexpr int kInsideMargin = static_cast<int>(kBorder + kRadius) + 2;
constexpr double kElevationDegrees = 20.0;
constexpr double kElevation = kElevationDegrees * std::numbers::pi / 180.0;
constexpr double kCameraDistance = 21.0;
constexpr double kSphereRadius = 4.0;
// The glow: gold, opacity 0.9, from the sphere's outline fading out over
// 0.8 units, about ten pixels. Seen from the camera, the outline lies a
// little wider than the sphere's radius in the plane through its centre.
const double kGlowInnerRadius =
    kSphereRadius * kCameraDistance / std::sqrt(kCameraDistance * kCameraDistance - kSphereRadius * kSphereRadius);
const double kGlowOuterRadius = kGlowInnerRadius + 0.8;

/// A gold ring on a transparent square: clear inside the sphere's outline,
/// fading from full gold at the outline to nothing at the square's inscribed
/// circle.
QImage glowImage() {
    constexpr int n = 256;
    QImage img(n, n, QImage::Format_ARGB32);
    const double inner = kGlowInnerRadius / kGlowOuterRadius;
    for (int row = 0; row < n; ++row)
        for (int col = 0; col < n; ++col) {
            const double x = (col + 0.5) / n * 2.0 - 1.0, y = (row + 0.5) / n * 2.0 - 1.0;
            const double r = std::sqrt(x * x + y * y);
            // Starting a little inside the outline leaves no gap at its edge.
            const double t = (r - (inner - 0.02)) / (1.0 - inner + 0.02);
            const double a = t < 0.0 || t > 1.0 ? 0.0 : (1.0 - t) * (1.0 - t);
            img.setPixel(col, row, qRgba(0xFF, 0xD7, 0x00, static_cast<int>(std::lround(255.0 * a))));
        }
    return img;
}
} // namespace

RoundedPanel::RoundedPanel(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents); // not hit-testable
    // The panel paints every pixel it covers, the window's background around
    // its rounded corners included, so the window leaves that area to it.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

QColor RoundedPanel::fillOver(const QColor& background) const {
    const double a = m_fill.alphaF();
    auto mix = [a](int fg, int bg) { return static_cast<int>(std::lround(a * fg + (1.0 - a) * bg)); };
    return QColor(mix(m_fill.red(), background.red()), mix(m_fill.green(), background.green()),
                  mix(m_fill.blue(), background.blue()));
}

void RoundedPanel::paintEvent(QPaintEvent* event) {
    // Antialiased full-size paths cost several milliseconds a paint; the
    // panel looks the same until its size, the screen's pixel ratio or the
    // colour behind it changes, so it is drawn once per such change, over
    // the window's background as the window would have painted it: a paint
    // then copies pixels, blending none.
    const qreal ratio = devicePixelRatioF();
    const QColor background = palette().color(QPalette::Window);
    if (m_cache.isNull() || m_cache.deviceIndependentSize().toSize() != size() || m_cache.devicePixelRatio() != ratio ||
        m_cacheBackground != background) {
        const QSize pixels = (QSizeF(size()) * ratio).toSize();
        QPixmap panel(pixels);
        panel.setDevicePixelRatio(ratio);
        panel.fill(Qt::transparent);
        {
            QPainter p(&panel);
            drawPanel(p, background);
        }
        m_cache = QPixmap(pixels);
        m_cache.setDevicePixelRatio(ratio);
        m_cache.fill(background);
        QPainter(&m_cache).drawPixmap(0, 0, panel);
        m_cacheBackground = background;
    }
    // Inside its border the panel is one colour, filled rather than copied:
    // half the memory traffic of copying the whole window's pixels.
    QPainter p(this);
    const QRect inside =
        rect().adjusted(kInsideMargin, kInsideMargin, -kShadowRoom - kInsideMargin, -kShadowRoom - kInsideMargin);
    p.fillRect(event->rect() & inside, fillOver(background));
    for (const QRect& r : event->region() - inside)
        p.drawPixmap(r, m_cache, QRectF(QPointF(r.topLeft()) * ratio, QSizeF(r.size()) * ratio));
}

void RoundedPanel::drawPanel(QPainter& p, const QColor& background) const {
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF body = QRectF(rect()).adjusted(kBorder / 2, kBorder / 2, -kShadowRoom, -kShadowRoom);
    // A soft black shadow (opacity 0.6) shifted 3 units at 45°: a few
    // widening, fading outlines.
    const double d = kShadowDistance * 0.7071067811865476;
    p.setPen(Qt::NoPen);
    for (int i = 3; i >= 0; --i) {
        QPainterPath shadow;
        shadow.addRoundedRect(body.translated(d, d).adjusted(-i, -i, i, i), kRadius + i, kRadius + i);
        p.setBrush(QColor(0, 0, 0, static_cast<int>(0.6 * 255 / (i + 2))));
        p.drawPath(shadow);
    }
    // The fill replaces what is under it (the shadow), as the panel's own
    // colour over the background.
    QPainterPath outline;
    outline.addRoundedRect(body, kRadius, kRadius);
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.fillPath(outline, fillOver(background));
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    p.setPen(QPen(Qt::white, kBorder));
    p.setBrush(Qt::NoBrush);
    p.drawPath(outline);
}

// ---------------------------------------------------------------------------

void EntryLabel::paintEvent(QPaintEvent* /*event*/) {
    if (m_laidOut.text() != text() || m_laidOutFont != font()) {
        m_laidOut = QStaticText(text());
        m_laidOut.setTextFormat(Qt::PlainText);
        m_laidOut.prepare(QTransform(), font());
        m_laidOutFont = font();
    }
    QStyleOption option;
    option.initFrom(this);
    QPainter p(this);
    p.setFont(font());
    p.setPen(QPen(option.palette.brush(foregroundRole()), 0));
    // Vertically centred in the contents, from the left, as a plain label
    // lays out one line: centred on the line's height.
    const QRect r = contentsRect();
    const QFontMetricsF metrics(font());
    const double lineHeight = metrics.ascent() + metrics.descent();
    p.setClipRect(r);
    p.drawStaticText(QPointF(r.x(), r.y() + (r.height() - lineHeight) / 2.0), m_laidOut);
}

// ---------------------------------------------------------------------------

Logo::Logo(Viewport3D* viewport, QObject* owner) : QObject(owner), m_viewport(viewport) {
    // The camera looks at the sphere's centre a little from above, so the
    // text leaning back on the sphere's upper front faces the viewer. The
    // text is nearly twice as wide as the sphere; from 21 units away it
    // spans nine tenths of the viewport's width when it faces the viewer,
    // and its ends stay inside the viewport all through the swing, where
    // they come nearer to the camera.
    scene3d::Camera camera;
    camera.position = {0, -kCameraDistance * std::sin(kElevation), -kCameraDistance * std::cos(kElevation)};
    viewport->setCamera(camera);
    // A white light from the upper right, in front.
    viewport->setLightDirection(
        scene3d::Mat4::rotationZ(22.27).applyVector(scene3d::Mat4::rotationX(-24.66).applyVector({0, 0, 1})));

    buildSphereAndText();
    buildGlow();
    buildAnimations();

    // The swing turns at most about 36° a second: 30 frames a second show
    // it smoothly, at half the cost of 60.
    viewport->setMaxFrameRate(30);

    connect(viewport, &Viewport3D::mouseMove, this, [this](QPointF pos, Qt::MouseButtons) { onMouseMove(pos); });
    connect(viewport, &Viewport3D::mouseLeave, this, [this] { setMouseOver(false); });
    viewport->installEventFilter(this);
}

void Logo::buildSphereAndText() {
    const QColor ambient(0x20, 0x20, 0x20), specular(0x60, 0x60, 0x60);
    GouraudMaterialSource1 = MaterialSource::light(QColor(0xFF, 0x63, 0x47), ambient, specular, 30, Qt::black, this);
    GouraudMaterialSource1->setObjectName(QStringLiteral("GouraudMaterialSource1"));
    GouraudMaterialSource2 = MaterialSource::light(QColor(0x40, 0xE0, 0xD0), ambient, specular, 30, Qt::black, this);
    GouraudMaterialSource2->setObjectName(QStringLiteral("GouraudMaterialSource2"));

    Sphere1 = new Sphere3D(m_viewport->scene());
    Sphere1->setObjectName(QStringLiteral("Sphere1"));
    Sphere1->setSize(8, 8, 8);
    Sphere1->setMaterialSource(GouraudMaterialSource1);

    Text3D1 = new Text3D(Sphere1);
    Text3D1->setObjectName(QStringLiteral("Text3D1"));
    Text3D1->setFontSize(2);
    // The text fills its 15.72 × 3 box, nearly twice as wide as the sphere.
    Text3D1->setStretch(true);
    Text3D1->setSize(15.72, 3.00, 1.00);
    Text3D1->setText(QStringLiteral("Veltrano"));
    Text3D1->setPosition(-0.2195, -2.2226, -3.2309);
    // Leaning back by 45° onto the sphere's upper front (a positive angle
    // about x would tip the text's top towards the viewer).
    Text3D1->setRotationAngle({-45, 0, 0});
    Text3D1->setMaterialSource(GouraudMaterialSource2);
}

void Logo::buildGlow() {
    GlowEffect1 = new Mesh3D(m_viewport->scene());
    GlowEffect1->setObjectName(QStringLiteral("GlowEffect1"));
    // Square, centred on the sphere, turned to face the camera.
    const double glowSize = 2.0 * kGlowOuterRadius;
    GlowEffect1->setSize(glowSize, glowSize, 0.0);
    GlowEffect1->setRotationAngle({-kElevationDegrees, 0, 0});
    GlowEffect1->setDataBox({-1, -1, 0}, {1, 1, 0});
    GlowEffect1->setData({-1, -1, 0, 0, 0, 1, -1, 0, 1, 0, 1, 1, 0, 1, 1, -1, 1, 0, 0, 1}, {0, 1, 2, 2, 3, 0});
    GlowEffect1->setMaterialSource(MaterialSource::texture(glowImage(), this));
    GlowEffect1->setOpacity(0.9);
}

void Logo::buildAnimations() {
    auto swing = [this](double from, double to) {
        auto* a = new QPropertyAnimation(this, "swingAngle", this);
        a->setStartValue(from);
        a->setEndValue(to);
        a->setDuration(10000);
        a->setEasingCurve(QEasingCurve::InOutBack);
        return a;
    };
    FloatAnimation1 = swing(0.0, 360.0);
    FloatAnimation1->setObjectName(QStringLiteral("FloatAnimation1"));
    FloatAnimation1Back = swing(360.0, 0.0);
    FloatAnimation1Loop = new QSequentialAnimationGroup(this);
    FloatAnimation1Loop->addAnimation(FloatAnimation1);
    FloatAnimation1Loop->addAnimation(FloatAnimation1Back);
    FloatAnimation1Loop->setLoopCount(-1);
    FloatAnimation1Loop->start();

    ColorAnimation1 = new QVariantAnimation(this);
    ColorAnimation1->setObjectName(QStringLiteral("ColorAnimation1"));
    ColorAnimation1->setStartValue(QColor(0xD4, 0x9B, 0x0B));
    ColorAnimation1->setEndValue(QColor(0xFF, 0x00, 0x00));
    ColorAnimation1->setDuration(10000);
    connect(ColorAnimation1, &QVariantAnimation::valueChanged, this,
            [this](const QVariant& v) { GouraudMaterialSource1->setColor(v.value<QColor>()); });
}

void Logo::setSwingAngle(double degrees) {
    m_swing = degrees;
    if (m_viewport->isVisible()) Sphere1->setRotationY(degrees);
}

void Logo::onMouseMove(QPointF pos) {
    const scene3d::Vec3 centre = Sphere1->sceneMatrix().apply({0, 0, 0});
    setMouseOver(scene3d::raySphereHit(m_viewport->rayAt(pos), centre, Sphere1->width() / 2.0) >= 0.0);
}

void Logo::setMouseOver(bool over) {
    if (over == m_mouseOver) return;
    m_mouseOver = over;
    // Turning round while running continues from the colour reached; a
    // stopped animation starts again from its start (or its end, backwards).
    ColorAnimation1->setDirection(over ? QAbstractAnimation::Forward : QAbstractAnimation::Backward);
    if (ColorAnimation1->state() != QAbstractAnimation::Running) ColorAnimation1->start();
}

void Logo::keepUncovered(QWidget* panel) {
    m_cover = panel;
    panel->installEventFilter(this);
    updateCovered();
}

bool Logo::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_viewport && event->type() == QEvent::Hide) pauseSwing();
    if (watched == m_viewport && event->type() == QEvent::Show && !m_viewport->isCovered()) resumeSwing();
    switch (event->type()) {
    case QEvent::Show:
    case QEvent::Hide:
    case QEvent::Move:
    case QEvent::Resize:
        if (watched == m_cover || watched == m_viewport) updateCovered();
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

void Logo::pauseSwing() {
    if (FloatAnimation1Loop->state() != QAbstractAnimation::Running) return;
    // Nothing ticks while the logo is hidden; the swing's clock runs on.
    FloatAnimation1Loop->pause();
    m_hiddenSince.start();
}

void Logo::resumeSwing() {
    if (FloatAnimation1Loop->state() == QAbstractAnimation::Paused) {
        const qint64 loop = std::max(1, FloatAnimation1Loop->duration());
        FloatAnimation1Loop->setCurrentTime(
            static_cast<int>((FloatAnimation1Loop->currentLoopTime() + m_hiddenSince.elapsed()) % loop));
        FloatAnimation1Loop->resume();
    }
    Sphere1->setRotationY(m_swing);
}

void Logo::updateCovered() {
    if (!m_cover || !m_cover->parentWidget()) return;
    QRect covered;
    if (m_cover->isVisibleTo(m_cover->parentWidget()))
        covered =
            QRect(m_viewport->mapFrom(m_cover->parentWidget(), m_cover->pos()), m_cover->size()) & m_viewport->rect();
    const bool wasCovered = m_viewport->isCovered();
    m_viewport->setCoveredRegion(covered);
    if (m_viewport->isCovered() == wasCovered) return;
    // A covered logo stands still as a picture: its swing rests with it and
    // goes on from its clock when the logo shows live again.
    if (m_viewport->isCovered())
        pauseSwing();
    else if (m_viewport->isVisible())
        resumeSwing();
}

} // namespace mainscreen
