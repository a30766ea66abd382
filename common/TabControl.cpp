#include "common/TabControl.h"

#include <QTabBar>

TTabControl::TTabControl(QWidget* parent) : QTabWidget(parent) {
    connect(tabBar(), &QTabBar::tabBarClicked, this, [this](int index) {
        if (QWidget* item = widget(index)) emit itemClicked(item);
    });
}

QWidget* TTabControl::addItem(const char* itemName, const QString& caption) {
    auto* page = new QWidget;
    page->setObjectName(QString::fromLatin1(itemName));
    addTab(page, caption);
    return page;
}

void TTabControl::setCaptionColor(QWidget* item, const QColor& color) {
    const int index = indexOf(item);
    if (index >= 0) tabBar()->setTabTextColor(index, color);
}

QColor TTabControl::captionColor(QWidget* item) const {
    const int index = indexOf(item);
    return index >= 0 ? tabBar()->tabTextColor(index) : QColor();
}

QPoint TTabControl::tabCentre(QWidget* item) const {
    const int index = indexOf(item);
    return index >= 0 ? tabBar()->mapTo(this, tabBar()->tabRect(index).center()) : QPoint();
}
