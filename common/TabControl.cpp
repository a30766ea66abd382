/*
 * Keeps each item's tab width as tab data, which the private tab bar reads when it sizes tabs, and
 * turns clicks on the bar into the clicked page. Each per-item call finds the page by its index. A
 * page not in this control changes nothing and gives back an empty colour or point.
 */
#include "common/TabControl.h"

#include <QTabBar>
#include <algorithm>

namespace {
/// Tabs of widths the screen sets, kept in each tab's data.
class TabBar : public QTabBar {
public:
    using QTabBar::QTabBar;

protected:
    QSize tabSizeHint(int index) const override {
        QSize size = QTabBar::tabSizeHint(index);
        const int own = tabData(index).toInt();
        // A set width only widens a tab: a width of 80 for a caption that needs 95 stays 95, and 0
        // keeps the width the bar would give.
        if (own > 0) size.setWidth(std::max(own, size.width()));
        return size;
    }
};
} // namespace

TTabControl::TTabControl(QWidget* parent) : QTabWidget(parent) {
    setTabBar(new TabBar(this));
    // An index with no page, such as a click beside the tabs, reports nothing.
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

void TTabControl::setItemWidth(QWidget* item, int width) {
    const int index = indexOf(item);
    if (index >= 0) tabBar()->setTabData(index, std::max(0, width));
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
