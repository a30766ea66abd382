#include "common/Widgets.h"

#include <QApplication>
#include <QFontMetrics>
#include <QStringList>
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

} // namespace

QFont designFont(double size, bool bold) {
    QFont f;
    f.setPixelSize(qMax(1, qRound(size)));
    f.setBold(bold);
    return f;
}

void setTextColor(QWidget* widget, const QColor& color) {
    QPalette pal = widget->palette();
    pal.setColor(QPalette::WindowText, color);
    pal.setColor(QPalette::Text, color);
    pal.setColor(QPalette::ButtonText, color);
    pal.setColor(QPalette::Disabled, QPalette::Text, color);
    pal.setColor(QPalette::Disabled, QPalette::WindowText, color);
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
    if (color.isValid()) setTextColor(b, color);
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
    if (color.isValid()) setTextColor(c, color);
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
    b->setFixedSize(48, 48);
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

bool invokeClickHandler(QObject* target, const QString& name) {
    if (!target || name.isEmpty()) return false;
    const QByteArray slot = (name + QStringLiteral("Click")).toLatin1();
    if (target->metaObject()->indexOfSlot((slot + "()").constData()) < 0) return false;
    return QMetaObject::invokeMethod(target, slot.constData(), Qt::DirectConnection);
}

} // namespace ui
