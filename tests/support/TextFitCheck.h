#pragma once
// Whether every text a window shows shows whole: each text fits its widget in
// width and height, lies inside what its ancestors show and runs under no
// widget painted above it; grid headers and cells are as wide as their texts,
// list rows as their items, and a chart's marks overlap no other mark, cover
// no data point but their own and no other series' bar or line, lie on no
// axis line and are cut by nothing, also zoomed in.
#include <QColor>
#include <QImage>
#include <QRect>
#include <QSize>
#include <QString>
#include <vector>

class Chart;
class QAbstractButton;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListView;
class QTabBar;
class QTableView;
class QWidget;
class Viewport3D;

namespace textfit {

struct Misfit {
    QString widget; ///< objectName, or class and text
    QString text;
    QString what; ///< what is wrong, with the sizes
};

/// Collects the texts of a window that do not show whole.
class Walker {
public:
    std::vector<Misfit> misfits;
    int checked = 0; ///< texts and marks looked at

    /// Every shown text below `window`.
    void walk(QWidget* window);

private:
    void text(const QWidget* w, const QString& text, QSize size, const QRect& room, Qt::Alignment align);
    void label(const QLabel* l);
    void lineEdit(const QLineEdit* e);
    void button(const QAbstractButton* b);
    void groupBox(const QGroupBox* g);
    void comboBox(const QComboBox* c);
    void tabBar(const QTabBar* bar);
    void grid(const QTableView* t);
    void list(const QListView* l);
    void marks(Chart* chart);
    void chartMarks(const Chart* chart, const QString& state);
};

/// The picture a 3-D view shows once it has drawn what it was given (its
/// frames come to rest), as the display has it.
QImage viewPicture(Viewport3D* view);

/// What a reader sees of each text of a 3-D view in its picture, found by
/// its ink: texts drawn in `ink`, a colour nothing else in the scene has
/// where a text stands. For each text the view says it shows: its ink must
/// fill the place the view gives it (within a few pixels), its digits stand
/// at least `minDigitPixels` tall, its ink keep the shape the font gives it
/// (not squeezed, not turned away: width over height within 15 %), and no
/// data or line show at full brightness among its letters (it stands over
/// them, on its plate). `checked` counts the texts measured.
std::vector<Misfit> sceneTextMisfits(Viewport3D* view, const QImage& picture, const QColor& ink, double minDigitPixels,
                                     int* checked = nullptr);

} // namespace textfit
