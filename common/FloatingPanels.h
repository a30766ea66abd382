#pragma once
// Floating panels shown and hidden from a screen's bottom tool bar: the
// tool bar with its caption buttons, the panels with their heading, and the
// toggle that shows one panel and hides its rivals.

#include <QRect>
#include <QString>
#include <initializer_list>

class QLabel;
class QToolButton;
class QWidget;

namespace ui {

/// The height of every tool bar: the shell's at the top, a screen's at its
/// foot, and the square icon buttons they hold.
inline constexpr int kToolBarHeight = 48;

/// A bottom tool bar: its buttons stand from the left, those added with
/// `right` at its right end.
QWidget* toolBar(QWidget* parent, const char* name, int height);
/// A caption button of such a tool bar (dark olive green text, `hint` as tool tip).
QToolButton* toolBarButton(QWidget* toolBar, const char* name, const QString& caption, const QString& hint,
                           bool right = false);

/// A framed panel that floats over a screen's charts, with its heading
/// centred at the top (the heading label is named `headingName` when given).
QWidget* floatingPanel(QWidget* parent, const char* name, const QString& heading, const QRect& geometry,
                       const char* headingName = nullptr);

/// Hides `panel` when it is visible; otherwise shows it on top and hides
/// every rival.
void togglePanel(QWidget* panel, std::initializer_list<QWidget*> rivals);

} // namespace ui
