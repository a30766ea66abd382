#pragma once
// A tab control whose tabs are components of their own: each page carries
// the tab item's name (so "TabItem19" is found like any control), each tab
// caption has its own colour, and a click on a tab is reported before the
// tab becomes the selected one, also when it already is.

#include <QColor>
#include <QTabWidget>

class TTabControl : public QTabWidget {
    Q_OBJECT
public:
    explicit TTabControl(QWidget* parent = nullptr);

    /// Adds a page named `itemName` with the caption `caption`.
    QWidget* addItem(const char* itemName, const QString& caption);

    /// The width in pixels of an item's tab, or 0 for the width of its
    /// caption. A caption wider than that width widens its tab, so it is
    /// never cut.
    void setItemWidth(QWidget* item, int width);

    void setCaptionColor(QWidget* item, const QColor& color);
    QColor captionColor(QWidget* item) const;

    /// Selects the item without reporting a click.
    void select(QWidget* item) { setCurrentWidget(item); }
    bool isSelected(QWidget* item) const { return currentWidget() == item; }

    /// The screen position of an item's tab, for tests that click it.
    QPoint tabCentre(QWidget* item) const;

signals:
    /// A mouse click on the tab of `item`, before it is selected.
    void itemClicked(QWidget* item);
};
