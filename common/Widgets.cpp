#include "common/Widgets.h"

#include "common/FloatingPanels.h"

#include <QApplication>
#include <QFontMetrics>
#include <QHash>
#include <QPainter>
#include <QPixmapCache>
#include <QProxyStyle>
#include <QStringList>
#include <QStyleFactory>
#include <QStyleOption>
#include <algorithm>

namespace ui {

namespace {

/// A new control of type T (built from `args` and the parent), named and placed.
template <typename T, typename... Args>
T* placed(QWidget* parent, const char* name, const QRect& geometry, Args&&... args) {
    auto* w = new T(std::forward<Args>(args)..., parent);
    w->setObjectName(QString::fromLatin1(name));
    w->setGeometry(geometry);
    return w;
}

/// The one palette object per palette content: the style's pixmap cache
/// keys on the palette object's identity, so handing it the same object for
/// the same colours lets widgets of different screens share one pixmap.
class PaletteContents {
public:
    /// The shared object with the colours of `palette`, or nullptr for a
    /// palette with a gradient or texture brush (those are left alone).
    const QPalette* shared(const QPalette& palette) {
        QByteArray key;
        key.reserve(int(QPalette::NColorGroups) * int(QPalette::NColorRoles) * int(sizeof(quint64)));
        for (int group = 0; group < QPalette::NColorGroups; ++group)
            for (int role = 0; role < QPalette::NColorRoles; ++role) {
                const QBrush& brush = palette.brush(QPalette::ColorGroup(group), QPalette::ColorRole(role));
                if (brush.style() != Qt::SolidPattern && brush.style() != Qt::NoBrush) return nullptr;
                // Both sides 64 bits: beside an int 0 the colour was cut to
                // its red and green, and black and blue text shared a palette.
                const quint64 rgba = brush.style() == Qt::NoBrush ? quint64(0) : quint64(brush.color().rgba64());
                key.append(reinterpret_cast<const char*>(&rgba), sizeof rgba);
            }
        auto it = m_palettes.constFind(key);
        if (it == m_palettes.constEnd()) {
            // A screen uses a handful of colour sets; a runaway number of
            // them (an animated colour) must not grow this table for ever.
            if (m_palettes.size() >= 512) m_palettes.clear();
            it = m_palettes.insert(key, palette);
        }
        return &it.value();
    }

private:
    QHash<QByteArray, QPalette> m_palettes;
};

/// The application's style: it draws every element with the shared palette
/// object of the element's colours (same colours, same drawing), and a group
/// box's frame and an edit's panel from pixmaps kept per look, and hands
/// out one icon object per standard icon.
class CachingStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override {
        const Swap swap(m_contents, option);
        if (element == PE_FrameGroupBox && option && painter)
            drawGroupBoxFrame(option, painter, widget);
        else if (element == PE_PanelLineEdit && option && painter)
            drawEditPanel(option, painter, widget);
        else
            QProxyStyle::drawPrimitive(element, option, painter, widget);
    }
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
        const Swap swap(m_contents, option);
        QProxyStyle::drawControl(element, option, painter, widget);
    }
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget) const override {
        const Swap swap(m_contents, option);
        QProxyStyle::drawComplexControl(control, option, painter, widget);
    }

    /// One icon object per standard icon: the pixmaps an icon is drawn from
    /// are cached per icon object, so a new object for each button of each
    /// opened screen added new pixmaps to the cache every time.
    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option, const QWidget* widget) const override {
        if (option) return QProxyStyle::standardIcon(icon, option, widget);
        auto it = m_icons.constFind(icon);
        if (it == m_icons.constEnd()) it = m_icons.insert(icon, QProxyStyle::standardIcon(icon, nullptr, nullptr));
        return it.value();
    }

private:
    /// Draws `element` from a pixmap kept under `key` (which must name all
    /// the element's look depends on), drawing it there first when missing.
    void drawCached(PrimitiveElement element, const QString& key, const QStyleOption* option, QPainter* painter,
                    const QWidget* widget) const {
        if (option->rect.isEmpty()) {
            QProxyStyle::drawPrimitive(element, option, painter, widget);
            return;
        }
        const qreal ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
        const QString fullKey =
            key + QStringLiteral("-%1x%2@%3").arg(option->rect.width()).arg(option->rect.height()).arg(ratio);
        QPixmap pixmap;
        if (!QPixmapCache::find(fullKey, &pixmap)) {
            pixmap = QPixmap((QSizeF(option->rect.size()) * ratio).toSize());
            pixmap.setDevicePixelRatio(ratio);
            pixmap.fill(Qt::transparent);
            QPainter p(&pixmap);
            p.translate(-option->rect.topLeft());
            QProxyStyle::drawPrimitive(element, option, &p, widget);
            p.end();
            QPixmapCache::insert(fullKey, pixmap);
        }
        painter->drawPixmap(option->rect.topLeft(), pixmap);
    }

    /// A group box's frame is an image stretched over the whole box, a
    /// millisecond and more a paint for a tall box; copied from a pixmap it
    /// is a fraction of that. Its look depends on the size, the caption's
    /// height (the frame starts below it), whether there is a caption, and
    /// (in other styles) the state and colours.
    void drawGroupBoxFrame(const QStyleOption* option, QPainter* painter, const QWidget* widget) const {
        const auto* box = qobject_cast<const QGroupBox*>(widget);
        const bool captionless = box && !box->isCheckable() && box->title().isEmpty();
        drawCached(PE_FrameGroupBox,
                   QStringLiteral("veltrano-groupbox-%1-%2-%3-%4")
                       .arg(option->fontMetrics.height())
                       .arg(captionless ? 0 : 1)
                       .arg(uint(option->state))
                       .arg(option->palette.cacheKey()),
                   option, painter, widget);
    }

    /// An edit's panel is an antialiased rounded outline and fill, some 25 µs
    /// a paint; the screens hold dozens of edits of a few sizes and colours.
    /// Its look depends on the size, the state (focus, enabled), the
    /// direction, the palette (shared per content) and the frame's width.
    void drawEditPanel(const QStyleOption* option, QPainter* painter, const QWidget* widget) const {
        const auto* frame = qstyleoption_cast<const QStyleOptionFrame*>(option);
        if (!frame) {
            QProxyStyle::drawPrimitive(PE_PanelLineEdit, option, painter, widget);
            return;
        }
        drawCached(PE_PanelLineEdit,
                   QStringLiteral("veltrano-edit-%1-%2-%3-%4-%5")
                       .arg(uint(option->state))
                       .arg(int(option->direction))
                       .arg(option->palette.cacheKey())
                       .arg(frame->lineWidth)
                       .arg(uint(frame->features)),
                   option, painter, widget);
    }

    /// Puts the shared palette into the option while it is drawn, and the
    /// caller's own back afterwards.
    class Swap {
    public:
        Swap(PaletteContents& contents, const QStyleOption* option) : m_option(const_cast<QStyleOption*>(option)) {
            if (!m_option) return;
            const QPalette* shared = contents.shared(m_option->palette);
            if (!shared || shared->isCopyOf(m_option->palette)) {
                m_option = nullptr;
                return;
            }
            m_own = m_option->palette;
            const QPalette::ColorGroup current = m_own.currentColorGroup();
            m_option->palette = *shared;
            m_option->palette.setCurrentColorGroup(current);
        }
        ~Swap() {
            if (m_option) m_option->palette = m_own;
        }
        Swap(const Swap&) = delete;
        Swap& operator=(const Swap&) = delete;

    private:
        QStyleOption* m_option;
        QPalette m_own;
    };

    mutable PaletteContents m_contents;
    mutable QHash<int, QIcon> m_icons;
};

} // namespace

void installCachingStyle() {
    if (dynamic_cast<CachingStyle*>(QApplication::style())) return;
    QApplication::setStyle(new CachingStyle(QStyleFactory::create(QApplication::style()->name())));
}

QFont designFont(double size, bool bold) {
    QFont f;
    f.setPixelSize(qMax(1, qRound(size)));
    f.setBold(bold);
    return f;
}

namespace {

/// Gives a button's disabled text (and check mark) the platform's grey, so
/// that a button that cannot be clicked looks it, also where its box's
/// caption colour would otherwise pass down to it.
void greyWhenDisabled(QAbstractButton* button, QPalette& pal) {
    const QPalette platform = QApplication::palette(button);
    for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
        pal.setColor(QPalette::Disabled, role, platform.color(QPalette::Disabled, role));
}

void greyWhenDisabled(QAbstractButton* button) {
    QPalette pal = button->palette();
    greyWhenDisabled(button, pal);
    button->setPalette(pal);
}

} // namespace

void setTextColor(QWidget* widget, const QColor& color) {
    QPalette pal = widget->palette();
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
        for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
            pal.setColor(group, role, color);
    if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
        greyWhenDisabled(button, pal);
    } else {
        // Read-outs are disabled edits: they, and labels, keep their colour.
        pal.setColor(QPalette::Disabled, QPalette::Text, color);
        pal.setColor(QPalette::Disabled, QPalette::WindowText, color);
    }
    widget->setPalette(pal);
}

QLabel* label(QWidget* parent, const char* name, const QString& text, const QRect& geometry, const QColor& color) {
    auto* l = placed<QLabel>(parent, name, geometry, text);
    setTextColor(l, color);
    return l;
}

TEdit* inputEdit(QWidget* parent, const char* name, const QRect& geometry, const QColor& color) {
    auto* e = placed<TEdit>(parent, name, geometry);
    setTextColor(e, color);
    return e;
}

QLineEdit* readOut(QWidget* parent, const char* name, const QRect& geometry, const QColor& color) {
    auto* e = placed<QLineEdit>(parent, name, geometry);
    e->setReadOnly(true);
    e->setEnabled(false);
    setTextColor(e, color);
    // QLineEdit::setText puts the cursor at the end and scrolls the text so
    // that its tail shows; a read-out must show where the number begins.
    QObject::connect(e, &QLineEdit::textChanged, e, [e] { e->setCursorPosition(0); });
    return e;
}

TEdit* centredInputEdit(QWidget* parent, const char* name, const QRect& geometry, const QColor& color) {
    TEdit* e = inputEdit(parent, name, geometry, color);
    e->setAlignment(Qt::AlignCenter);
    return e;
}

QLineEdit* centredReadOut(QWidget* parent, const char* name, const QRect& geometry, const QColor& color) {
    QLineEdit* e = readOut(parent, name, geometry, color);
    e->setAlignment(Qt::AlignCenter);
    return e;
}

TRadioButton* radioButton(QWidget* parent, const char* name, const QString& text, const QRect& geometry,
                          const QColor& color) {
    auto* b = placed<TRadioButton>(parent, name, geometry, text);
    if (color.isValid())
        setTextColor(b, color);
    else
        greyWhenDisabled(b);
    return b;
}

TRadioButton* textWideRadioButton(QWidget* parent, const char* name, const QString& text, const QRect& geometry,
                                  const QColor& color) {
    TRadioButton* b = radioButton(parent, name, text, geometry, color);
    b->resize(std::min(geometry.width(), b->sizeHint().width()), geometry.height());
    return b;
}

QCheckBox* checkBox(QWidget* parent, const char* name, const QString& text, const QRect& geometry, bool checked,
                    const QColor& color) {
    auto* c = placed<QCheckBox>(parent, name, geometry, text);
    c->setChecked(checked);
    if (color.isValid())
        setTextColor(c, color);
    else
        greyWhenDisabled(c);
    return c;
}

QPlainTextEdit* memo(QWidget* parent, const char* name, const QRect& geometry, const QColor& color) {
    auto* m = placed<QPlainTextEdit>(parent, name, geometry);
    m->setReadOnly(true);
    m->setLineWrapMode(QPlainTextEdit::NoWrap);
    if (color.isValid()) setTextColor(m, color);
    return m;
}

TTrackBar* trackBar(QWidget* parent, const char* name, const QRect& geometry, double minimum, double maximum,
                    double value, Qt::Orientation orientation) {
    auto* bar = placed<TTrackBar>(parent, name, geometry, orientation);
    bar->setRange(minimum, maximum);
    bar->setValue(value);
    return bar;
}

QPushButton* button(QWidget* parent, const char* name, const QString& text, const QRect& geometry,
                    const QColor& color) {
    auto* b = placed<QPushButton>(parent, name, geometry, text);
    b->setFocusPolicy(Qt::StrongFocus);
    setTextColor(b, color);
    return b;
}

QToolButton* toolButton(QWidget* parent, const char* name, const QString& text, const QString& hint,
                        const QColor& color) {
    auto* b = new QToolButton(parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setText(text);
    b->setToolTip(hint);
    b->setAutoRaise(true);
    b->setFocusPolicy(Qt::StrongFocus);
    if (color.isValid()) setTextColor(b, color);
    return b;
}

QToolButton* toolButton(QWidget* parent, const char* name, const QString& text, const QString& hint,
                        const QRect& geometry, const QColor& color) {
    QToolButton* b = toolButton(parent, name, text, hint, color);
    b->setGeometry(geometry);
    return b;
}

QGroupBox* groupBox(QWidget* parent, const char* name, const QString& title, const QRect& geometry,
                    const QColor& titleColor) {
    auto* g = placed<QGroupBox>(parent, name, geometry, title);
    setTextColor(g, titleColor);
    return g;
}

QWidget* panel(QWidget* parent, const char* name, const QRect& geometry, const QColor& background) {
    auto* w = placed<QWidget>(parent, name, geometry);
    if (background.isValid()) {
        QPalette pal = w->palette();
        pal.setColor(QPalette::Window, background);
        w->setPalette(pal);
        w->setAutoFillBackground(true);
    }
    return w;
}

QToolButton* iconToolButton(QWidget* parent, const char* name, QStyle::StandardPixmap icon, const QString& hint) {
    QToolButton* b = toolButton(parent, name, QString(), hint);
    b->setIcon(QApplication::style()->standardIcon(icon));
    b->setIconSize(QSize(28, 28));
    b->setFixedSize(kToolBarHeight, kToolBarHeight);
    return b;
}

QFont largestFittingFont(const QFont& base, const QStringList& lines, int width, int largestPixels,
                         int smallestPixels) {
    QFont font = base;
    for (int px = largestPixels; px >= smallestPixels; --px) {
        font.setPixelSize(std::max(1, px));
        const QFontMetrics metrics(font);
        int widest = 0;
        for (const QString& line : lines)
            widest = std::max(widest, metrics.horizontalAdvance(line));
        if (widest <= width) break;
    }
    return font;
}

binning::HistogramForm checkedForm(const QAbstractButton* frequency, const QAbstractButton* cumulativeFrequency,
                                   const QAbstractButton* probability) {
    if (frequency->isChecked()) return binning::HistogramForm::Frequency;
    if (cumulativeFrequency->isChecked()) return binning::HistogramForm::CumulativeFrequency;
    if (probability->isChecked()) return binning::HistogramForm::Probability;
    return binning::HistogramForm::CumulativeProbability;
}

bool invokeClickHandler(QObject* target, const QString& name) {
    if (!target || name.isEmpty()) return false;
    const QByteArray slot = (name + QStringLiteral("Click")).toLatin1();
    if (target->metaObject()->indexOfSlot((slot + "()").constData()) < 0) return false;
    return QMetaObject::invokeMethod(target, slot.constData(), Qt::DirectConnection);
}

} // namespace ui
