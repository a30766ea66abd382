#include "common/FloatingPanels.h"

#include "common/Widgets.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>

namespace ui {

QWidget* toolBar(QWidget* parent, const char* name, int height) {
    QWidget* bar = panel(parent, name, QRect(0, 0, 100, height));
    auto* layout = new QHBoxLayout(bar);
    layout->setContentsMargins(4, 0, 4, 0);
    layout->setSpacing(6);
    layout->addStretch(1);
    return bar;
}

QToolButton* toolBarButton(QWidget* toolBar, const char* name, const QString& caption, const QString& hint,
                           bool right) {
    QToolButton* b = toolButton(toolBar, name, caption, hint, colors::darkOliveGreen);
    // A panel toggle reads no input, so it leaves the focus (and an edit's
    // pending check) where it is.
    b->setFocusPolicy(Qt::TabFocus);
    b->setFixedHeight(toolBar->height());
    auto* layout = static_cast<QHBoxLayout*>(toolBar->layout());
    if (right) {
        layout->addWidget(b);
    } else {
        // Left-aligned buttons go in front of the stretch, in their order.
        int stretch = 0;
        while (stretch < layout->count() && !layout->itemAt(stretch)->spacerItem())
            ++stretch;
        layout->insertWidget(stretch, b);
    }
    return b;
}

QWidget* floatingPanel(QWidget* parent, const char* name, const QString& heading, const QRect& geometry,
                       const char* headingName) {
    auto* f = new QFrame(parent);
    f->setObjectName(QString::fromLatin1(name));
    f->setGeometry(geometry);
    f->setFrameShape(QFrame::StyledPanel);
    f->setAutoFillBackground(true);
    QLabel* h = label(f, headingName ? headingName : "", heading, QRect(0, 4, geometry.width(), 22));
    h->setAlignment(Qt::AlignCenter);
    QFont font = h->font();
    font.setBold(true);
    h->setFont(font);
    return f;
}

void togglePanel(QWidget* panel, std::initializer_list<QWidget*> rivals) {
    // Whether the panel itself is hidden (not whether it shows), so that a
    // toggle works while the screen itself is hidden.
    if (!panel->isHidden()) {
        panel->hide();
        return;
    }
    for (QWidget* r : rivals)
        r->hide();
    panel->show();
    panel->raise();
}

} // namespace ui
