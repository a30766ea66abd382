#pragma once
// The main screen's own parts: the rounded, shadowed background,
// the 3-D logo with its animations, and the about text.

#include <QColor>
#include <QElapsedTimer>
#include <QLabel>
#include <QObject>
#include <QPixmap>
#include <QStaticText>
#include <QStringList>
#include <QWidget>

class QPainter;
class QPropertyAnimation;
class QSequentialAnimationGroup;
class QVariantAnimation;
class MaterialSource;
class Mesh3D;
class Sphere3D;
class Text3D;
class Viewport3D;

namespace mainscreen {

/// The about text, one memo line per entry (27 lines).
QStringList aboutLines();

/// A rounded rectangle with a translucent fill, a white border and a soft
/// shadow to the lower right. It leaves room for the shadow inside its own
/// rectangle.
class RoundedPanel : public QWidget {
    Q_OBJECT
public:
    explicit RoundedPanel(QWidget* parent = nullptr);

    QColor fillColor() const { return m_fill; } ///< ARGB: alpha 0xDC over #065B79
    /// The fill as it shows over `background`.
    QColor fillOver(const QColor& background) const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void drawPanel(QPainter& p, const QColor& background) const;

    QColor m_fill{0x06, 0x5B, 0x79, 0xDC};
    QPixmap m_cache; ///< the panel as drawn at its current size, over the background
    QColor m_cacheBackground;
};

/// A menu entry's caption: a one-line label whose text is laid out once,
/// not again at every paint as a plain label's is, and drawn where and as a
/// plain label draws it.
class EntryLabel : public QLabel {
public:
    using QLabel::QLabel;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QStaticText m_laidOut;
    QFont m_laidOutFont;
};

/// The animated logo in a viewport: a sphere that swings one turn about its
/// vertical axis and back for ever, with the text "Veltrano" riding on it,
/// and whose colour runs towards red while the mouse is over it and back
/// when it leaves.
class Logo : public QObject {
    Q_OBJECT
    /// The sphere's turn about its vertical axis in degrees. While the logo
    /// is hidden the swing stands still and its engine draws nothing; shown
    /// again, the swing goes on where its clock has run to.
    Q_PROPERTY(double swingAngle READ swingAngle WRITE setSwingAngle)
public:
    Logo(Viewport3D* viewport, QObject* owner);

    Sphere3D* Sphere1 = nullptr;
    Text3D* Text3D1 = nullptr;
    MaterialSource* GouraudMaterialSource1 = nullptr; ///< tomato, the sphere
    MaterialSource* GouraudMaterialSource2 = nullptr; ///< turquoise, the text
    /// A soft gold glow around the sphere (GlowEffect1): a ring facing the
    /// camera behind the sphere's outline.
    Mesh3D* GlowEffect1 = nullptr;
    /// The swing: 0° to 360° about y in 10 s, easing in and out with
    /// overshoot ("back"), then the same way back; looping.
    QPropertyAnimation* FloatAnimation1 = nullptr;
    QPropertyAnimation* FloatAnimation1Back = nullptr;
    QSequentialAnimationGroup* FloatAnimation1Loop = nullptr;
    /// The sphere's colour from #D49B0B to red in 10 s, forwards while the
    /// mouse is over the sphere, backwards when it leaves.
    QVariantAnimation* ColorAnimation1 = nullptr;

    double swingAngle() const { return m_swing; }
    void setSwingAngle(double degrees);

    bool isMouseOver() const { return m_mouseOver; }
    /// Sets the mouse-over state, starting or turning the colour animation.
    void setMouseOver(bool over);

    /// Keeps `panel`, a widget that may float over the viewport, whole:
    /// while it covers part of the viewport, the logo stands still as a
    /// picture under it.
    void keepUncovered(QWidget* panel);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void onMouseMove(QPointF pos);
    /// The sphere and the name leaning back on it, with their materials.
    void buildSphereAndText();
    /// The gold glow around the sphere's outline.
    void buildGlow();
    /// The endless swing and the sphere's colour change.
    void buildAnimations();

    void updateCovered();
    void pauseSwing();
    void resumeSwing();

    Viewport3D* m_viewport;
    double m_swing = 0.0;
    QElapsedTimer m_hiddenSince;
    QWidget* m_cover = nullptr;
    bool m_mouseOver = false;
};

} // namespace mainscreen
