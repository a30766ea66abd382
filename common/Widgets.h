#pragma once
// Small builders for the screens: named, placed controls in the program's
// colours, so every frame builds its component tree the same way.

#include "common/Binning.h"
#include "common/Controls.h"

#include <QCheckBox>
#include <QColor>
#include <QFont>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRect>
#include <QString>
#include <QStyle>
#include <QToolButton>

namespace ui {

namespace colors {
inline const QColor crimson{0xDC, 0x14, 0x3C};
inline const QColor darkOliveGreen{0x55, 0x6B, 0x2F};
inline const QColor darkViolet{0x94, 0x00, 0xD3};
inline const QColor orange{0xFF, 0xA5, 0x00};
inline const QColor royalBlue{0x41, 0x69, 0xE1};
inline const QColor darkBlue{0x00, 0x00, 0x8B};
inline const QColor azure{0xF0, 0xFF, 0xFF};
inline const QColor darkMagenta{0x8B, 0x00, 0x8B};
inline const QColor chartreuse{0x7F, 0xFF, 0x00};
} // namespace colors

/// A label with its component name, text, place and text colour.
QLabel* label(QWidget* parent, const char* name, const QString& text, const QRect& geometry,
              const QColor& color = colors::darkOliveGreen);

/// An input edit (text in `color`).
TEdit* inputEdit(QWidget* parent, const char* name, const QRect& geometry, const QColor& color = colors::crimson);

/// A read-out: a disabled edit, so it cannot be typed into. Whatever text it
/// is given, it shows the text's start (the leading digits of a number) when
/// the text is wider than the field.
QLineEdit* readOut(QWidget* parent, const char* name, const QRect& geometry,
                   const QColor& color = colors::darkOliveGreen);

/// An input edit whose text is centred.
TEdit* centredInputEdit(QWidget* parent, const char* name, const QRect& geometry,
                        const QColor& color = colors::crimson);

/// A read-out (see readOut) whose text is centred.
QLineEdit* centredReadOut(QWidget* parent, const char* name, const QRect& geometry,
                          const QColor& color = colors::darkOliveGreen);

/// A radio button with the old platform's click order (see TRadioButton);
/// `color` invalid keeps the style's text colour.
TRadioButton* radioButton(QWidget* parent, const char* name, const QString& text, const QRect& geometry,
                          const QColor& color = QColor());

/// A radio button as radioButton, no wider than its indicator and caption
/// (and at most `geometry`'s width), so a click beside the caption is no
/// click on the button.
TRadioButton* textWideRadioButton(QWidget* parent, const char* name, const QString& text, const QRect& geometry,
                                  const QColor& color = QColor());

/// The histogram form that four radio buttons choose, given in the order
/// frequency, cumulative frequency, probability (the fourth, cumulative
/// probability, is the form when none of these three is checked).
binning::HistogramForm checkedForm(const QAbstractButton* frequency, const QAbstractButton* cumulativeFrequency,
                                   const QAbstractButton* probability);

/// A check box, checked or not; `color` invalid keeps the style's text colour.
QCheckBox* checkBox(QWidget* parent, const char* name, const QString& text, const QRect& geometry, bool checked = false,
                    const QColor& color = QColor());

/// A read-only text list whose long lines scroll sideways instead of
/// wrapping; `color` invalid keeps the style's text colour.
QPlainTextEdit* memo(QWidget* parent, const char* name, const QRect& geometry, const QColor& color = QColor());

/// A floating-point track bar (see TTrackBar) on [minimum, maximum] at
/// `value`, built before any handler is connected to it.
TTrackBar* trackBar(QWidget* parent, const char* name, const QRect& geometry, double minimum, double maximum,
                    double value, Qt::Orientation orientation = Qt::Horizontal);

/// A push button (takes the focus on click, so the exit handler of the edit
/// that had it runs first).
QPushButton* button(QWidget* parent, const char* name, const QString& text, const QRect& geometry,
                    const QColor& color = colors::crimson);

/// A flat tool-bar button with a caption (may be empty, for an icon) and a
/// hint; it takes the focus on click like a push button. `color` invalid
/// keeps the style's text colour.
QToolButton* toolButton(QWidget* parent, const char* name, const QString& text, const QString& hint,
                        const QColor& color = QColor());

/// The same, placed at `geometry`.
QToolButton* toolButton(QWidget* parent, const char* name, const QString& text, const QString& hint,
                        const QRect& geometry, const QColor& color = QColor());

/// A group box whose caption is drawn in `titleColor`.
QGroupBox* groupBox(QWidget* parent, const char* name, const QString& title, const QRect& geometry,
                    const QColor& titleColor = colors::darkOliveGreen);

/// A toolButton with one of the style's standard icons, square and as high
/// as a tool bar (ui::kToolBarHeight).
QToolButton* iconToolButton(QWidget* parent, const char* name, QStyle::StandardPixmap icon, const QString& hint);

/// A plain container widget with a name and, when valid, a background.
QWidget* panel(QWidget* parent, const char* name, const QRect& geometry, const QColor& background = QColor());

/// The application font at one of the program's text sizes. The sizes count
/// device-independent pixels (1/96 inch), not points: size 18 is an 18 px font.
QFont designFont(double size, bool bold = false);

/// The largest font of `base`'s family, from `largestPixels` down to
/// `smallestPixels`, in which every line of `lines` is at most `width` pixels
/// wide (the smallest when none fits).
QFont largestFittingFont(const QFont& base, const QStringList& lines, int width, int largestPixels, int smallestPixels);

/// Runs the parameterless slot `<name>Click` of `target` when it has one (a
/// list row whose component is `name`); returns whether it did.
bool invokeClickHandler(QObject* target, const QString& name);

/// `n` blanks: captions line their symbols and values up with runs of them.
inline QString blanks(int n) { return QString(n, QLatin1Char(' ')); }

/// Sets the text colour of a label, edit, button or group-box caption. A
/// disabled button greys its text as the platform does; a disabled edit (a
/// read-out) or label keeps the colour.
void setTextColor(QWidget* widget, const QColor& color);

/// Makes the application's style (call once, before any widget exists)
/// cheaper to paint with, looking the same:
/// - the pixmaps it caches for frames, indicators and handles are kept per
///   palette content rather than per palette object (every widget with a
///   palette of its own has an object of its own, so otherwise each screen
///   opened added its own set of pixmaps to the cache);
/// - a group box's frame and an edit's panel are drawn once per size (and
///   colours and state) and then copied;
/// - each standard icon is one icon object, so its pixmaps are drawn once.
void installCachingStyle();

} // namespace ui
