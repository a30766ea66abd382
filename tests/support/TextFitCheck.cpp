// The check of the text-fit test: what a window shows is measured widget by
// widget, as each kind of widget lays out and draws its text.
#include "support/TextFitCheck.h"

#include "common/Chart.h"
#include "support/ChartMarkCheck.h"

#include <QAbstractScrollArea>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>
#include <QStyleOptionGroupBox>
#include <QTabBar>
#include <QTableView>
#include <QTextDocument>
#include <QToolButton>
#include <algorithm>
#include <cmath>

namespace textfit {

namespace {

/// How a widget is named in the failure output.
QString nameOf(const QWidget* w, const QString& text) {
    if (!w->objectName().isEmpty()) return w->objectName();
    return QStringLiteral("%1 '%2'").arg(QLatin1String(w->metaObject()->className()), text.left(40));
}

QRect inWindow(const QWidget* w, const QRect& local) {
    return QRect(w->mapTo(w->window(), local.topLeft()), local.size());
}

QRect geometryInWindow(const QWidget* w) { return inWindow(w, w->rect()); }

/// The scroll area whose viewport `w` is, if any: what lies in a viewport
/// may run past its edge, the scroll bars reach it.
bool isScrolledViewport(const QWidget* w) {
    auto* area = qobject_cast<const QAbstractScrollArea*>(w->parentWidget());
    return area && area->viewport() == w;
}

/// Where the text `drawn` (window coordinates) of `w` is cut by an ancestor:
/// the first ancestor that does not show all of it, or nullptr.
const QWidget* cuttingAncestor(const QWidget* w, const QRect& drawn) {
    for (const QWidget* p = w->parentWidget(); p && !p->isWindow(); p = p->parentWidget()) {
        if (isScrolledViewport(p)) return nullptr;
        if (!geometryInWindow(p).contains(drawn)) return p;
    }
    return nullptr;
}

/// A widget that paints nothing of its own (a plain container): only its
/// children can cover what lies below it.
bool paintsNothingItself(const QWidget* w) {
    const QByteArray cls = w->metaObject()->className();
    return (cls == "QWidget" || cls == "QFrame") && !w->autoFillBackground() && w->styleSheet().isEmpty() &&
           !(qobject_cast<const QFrame*>(w) && static_cast<const QFrame*>(w)->frameShape() != QFrame::NoFrame);
}

QRect labelTextRect(const QLabel* l); // below

/// The widget painted over `area` (window coordinates) by `s` or one of its
/// children, or nullptr.
const QWidget* paintedOver(const QWidget* s, const QRect& area) {
    if (!s->isVisible() || s->isWindow() || s->testAttribute(Qt::WA_TransparentForMouseEvents)) return nullptr;
    if (!geometryInWindow(s).intersects(area)) return nullptr;
    if (auto* l = qobject_cast<const QLabel*>(s); l && !l->autoFillBackground() && l->frameShape() == QFrame::NoFrame &&
                                                  l->pixmap().isNull() && l->styleSheet().isEmpty())
        return inWindow(l, labelTextRect(l)).intersects(area) && !l->text().isEmpty() ? s : nullptr;
    if (!paintsNothingItself(s)) return s;
    for (QObject* o : s->children())
        if (auto* c = qobject_cast<const QWidget*>(o))
            if (const QWidget* hit = paintedOver(c, area)) return hit;
    return nullptr;
}

/// A widget painted above the text `drawn` (window coordinates) of `w`: a
/// later sibling of `w` or of one of its ancestors.
const QWidget* coveringWidget(const QWidget* w, const QRect& drawn) {
    for (const QWidget* a = w; a && !a->isWindow(); a = a->parentWidget()) {
        const QWidget* parent = a->parentWidget();
        if (!parent || isScrolledViewport(a)) break;
        const auto siblings = parent->children();
        for (qsizetype i = siblings.indexOf(a) + 1; i < siblings.size(); ++i)
            if (auto* s = qobject_cast<const QWidget*>(siblings[i]))
                if (const QWidget* hit = paintedOver(s, drawn)) return hit;
    }
    return nullptr;
}

/// The height the glyphs of a one-line text take (ink, not the line's
/// leading): a text is cut only when its glyphs are.
int inkHeight(const QFontMetrics& m, const QString& text) { return m.tightBoundingRect(text).height(); }

/// The width a text takes as drawn at `align`: spaces after a left-aligned
/// text show nothing, so cutting them is no loss.
int advance(const QFontMetrics& m, QString text, Qt::Alignment align) {
    if (!(align & (Qt::AlignRight | Qt::AlignHCenter)))
        while (!text.isEmpty() && text.back().isSpace())
            text.chop(1);
    return m.horizontalAdvance(text);
}

QString sizeText(QSize s) { return QStringLiteral("%1×%2").arg(s.width()).arg(s.height()); }

QString describe(const QWidget* w) {
    return w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
}

/// Size of a label's text as drawn (rich text laid out like QLabel does).
QSize labelTextSize(const QLabel* l, int wrapWidth) {
    const Qt::Alignment align = QStyle::visualAlignment(l->layoutDirection(), l->alignment());
    const bool rich =
        l->textFormat() == Qt::RichText || (l->textFormat() == Qt::AutoText && Qt::mightBeRichText(l->text()));
    if (rich || l->wordWrap()) {
        QTextDocument doc;
        doc.setDefaultFont(l->font());
        doc.setDocumentMargin(0);
        if (rich)
            doc.setHtml(l->text());
        else
            doc.setPlainText(l->text());
        if (l->wordWrap()) doc.setTextWidth(wrapWidth);
        return QSize(int(std::ceil(l->wordWrap() ? doc.idealWidth() : doc.size().width())),
                     int(std::ceil(doc.size().height())));
    }
    const QFontMetrics m(l->font());
    const QStringList lines = l->text().split(QLatin1Char('\n'));
    int widest = 0;
    for (const QString& line : lines)
        widest = std::max(widest, advance(m, line, align));
    int ink = 0;
    for (const QString& line : lines)
        ink = std::max(ink, inkHeight(m, line));
    return QSize(widest, int(lines.size() - 1) * m.lineSpacing() + ink);
}

/// The room a label gives its text (inside frame, margin and indent).
QRect labelRoom(const QLabel* l) {
    int indent = l->indent();
    if (indent < 0 && l->frameWidth() > 0) indent = QFontMetrics(l->font()).horizontalAdvance(QLatin1Char('x')) / 2;
    QRect room = l->contentsRect().adjusted(l->margin(), l->margin(), -l->margin(), -l->margin());
    if (indent > 0) {
        const Qt::Alignment a = QStyle::visualAlignment(l->layoutDirection(), l->alignment());
        if (a & Qt::AlignLeft) room.setLeft(room.left() + indent);
        if (a & Qt::AlignRight) room.setRight(room.right() - indent);
    }
    return room;
}

/// Where in `room` a text of `size` lands under `align`.
QRect placed(const QRect& room, QSize size, Qt::Alignment align) {
    return QStyle::alignedRect(Qt::LeftToRight, align, size, room);
}

QRect labelTextRect(const QLabel* l) {
    const QRect room = labelRoom(l);
    return placed(room, labelTextSize(l, room.width()), l->alignment());
}

} // namespace

/// Checks one text drawn in `room` (widget coordinates) at `align`.
void Walker::text(const QWidget* w, const QString& text, QSize size, const QRect& room, Qt::Alignment align) {
    if (text.trimmed().isEmpty()) return;
    ++checked;
    const QString name = nameOf(w, text);
    const auto add = [&](const QString& what) { misfits.push_back({name, text, what}); };
    if (size.width() > room.width() || size.height() > room.height())
        add(QStringLiteral("text %1 px in %2 px of a %3 px %4")
                .arg(sizeText(size), sizeText(room.size()), sizeText(w->size()),
                     QLatin1String(w->metaObject()->className())));
    const QRect drawn = inWindow(w, placed(room, size, align) & w->rect());
    // "text at (x,y) w×h px cut by / under <widget> at (x,y) w×h px"
    const auto addAgainst = [&](const char* how, const QWidget* other) {
        const QRect at = geometryInWindow(other);
        add(QStringLiteral("text at (%1,%2) %3 px %4 %5 at (%6,%7) %8 px")
                .arg(drawn.x())
                .arg(drawn.y())
                .arg(sizeText(drawn.size()), QLatin1String(how), describe(other))
                .arg(at.x())
                .arg(at.y())
                .arg(sizeText(at.size())));
    };
    if (const QWidget* p = cuttingAncestor(w, drawn)) addAgainst("cut by", p);
    if (const QWidget* s = coveringWidget(w, drawn)) addAgainst("under", s);
}

void Walker::label(const QLabel* l) {
    if (l->text().isEmpty() || !l->pixmap().isNull()) return;
    // Chart texts are the chart layer's own; it places them.
    for (const QWidget* p = l->parentWidget(); p; p = p->parentWidget())
        if (qobject_cast<const Chart*>(p)) return;
    const QRect room = labelRoom(l);
    text(l, l->text(), labelTextSize(l, room.width()), room, l->alignment());
}

void Walker::lineEdit(const QLineEdit* e) {
    if (e->text().isEmpty() || e->echoMode() != QLineEdit::Normal) return;
    QStyleOptionFrame option;
    option.initFrom(e);
    option.rect = e->rect();
    option.lineWidth = e->hasFrame() ? e->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, e) : 0;
    const QMargins m = e->textMargins();
    // QLineEdit keeps 2 px on each side, 1 px above and below.
    const QRect room = e->style()
                           ->subElementRect(QStyle::SE_LineEditContents, &option, e)
                           .adjusted(m.left() + 2, m.top() + 1, -m.right() - 2, -m.bottom() - 1);
    const QFontMetrics metrics(e->font());
    text(e, e->text(), QSize(advance(metrics, e->text(), e->alignment()), inkHeight(metrics, e->text())), room,
         e->alignment());
}

void Walker::button(const QAbstractButton* b) {
    if (b->text().isEmpty()) return;
    const QString shown = QString(b->text()).remove(QLatin1Char('&'));
    const QFontMetrics metrics(b->font());
    QRect room;
    Qt::Alignment align = Qt::AlignCenter;
    QStyleOptionButton option;
    option.initFrom(b);
    option.text = b->text();
    if (qobject_cast<const QCheckBox*>(b)) {
        room = b->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, b);
        align = Qt::AlignLeft | Qt::AlignVCenter;
    } else if (qobject_cast<const QRadioButton*>(b)) {
        room = b->style()->subElementRect(QStyle::SE_RadioButtonContents, &option, b);
        align = Qt::AlignLeft | Qt::AlignVCenter;
    } else if (auto* tool = qobject_cast<const QToolButton*>(b)) {
        if (tool->toolButtonStyle() == Qt::ToolButtonIconOnly && !tool->icon().isNull()) return;
        const int frame = b->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, b);
        room = b->rect().adjusted(frame, frame, -frame, -frame);
        if (tool->toolButtonStyle() == Qt::ToolButtonTextBesideIcon && !tool->icon().isNull())
            room.setLeft(room.left() + tool->iconSize().width() + 4);
    } else {
        room = b->style()->subElementRect(QStyle::SE_PushButtonContents, &option, b);
        if (!b->icon().isNull()) room.setLeft(room.left() + b->iconSize().width() + 4);
    }
    text(b, shown, QSize(advance(metrics, shown, align), inkHeight(metrics, shown)), room, align);
}

void Walker::groupBox(const QGroupBox* g) {
    if (g->title().isEmpty()) return;
    QStyleOptionGroupBox option;
    option.initFrom(g);
    option.text = g->title();
    option.subControls = QStyle::SC_GroupBoxLabel;
    option.textAlignment = g->alignment();
    const QRect label = g->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, g);
    const QFontMetrics metrics(g->font());
    const QString shown = QString(g->title()).remove(QLatin1Char('&'));
    // The label rectangle follows the text; what the box cuts is lost.
    text(g, shown, QSize(advance(metrics, shown, Qt::AlignLeft), inkHeight(metrics, shown)), label & g->rect(),
         Qt::AlignLeft | Qt::AlignVCenter);
}

void Walker::comboBox(const QComboBox* c) {
    if (c->currentText().isEmpty()) return;
    QStyleOptionComboBox option;
    option.initFrom(c);
    option.editable = c->isEditable();
    if (c->isEditable()) return; // its line edit is checked as one
    const QRect room =
        c->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, c).adjusted(1, 0, -1, 0);
    const QFontMetrics metrics(c->font());
    text(c, c->currentText(),
         QSize(advance(metrics, c->currentText(), Qt::AlignLeft), inkHeight(metrics, c->currentText())), room,
         Qt::AlignLeft | Qt::AlignVCenter);
}

void Walker::tabBar(const QTabBar* bar) {
    const int space = bar->style()->pixelMetric(QStyle::PM_TabBarTabHSpace, nullptr, bar);
    const QFontMetrics metrics(bar->font());
    for (int i = 0; i < bar->count(); ++i) {
        const QString caption = QString(bar->tabText(i)).remove(QLatin1Char('&'));
        if (caption.isEmpty()) continue;
        const QRect tab = bar->tabRect(i);
        const QRect room = tab.adjusted(space / 2, 0, -space / 2, 0);
        const QSize size(metrics.horizontalAdvance(caption), inkHeight(metrics, caption));
        // A tab scrolled out of the bar is cut as well.
        ++checked;
        if (size.width() > room.width() || tab.left() < 0 || tab.right() >= bar->width())
            misfits.push_back({nameOf(bar->parentWidget() ? bar->parentWidget() : bar, caption), caption,
                               QStringLiteral("tab %1: caption %2 px in a %3 px tab at x %4 of a %5 px bar")
                                   .arg(i)
                                   .arg(size.width())
                                   .arg(tab.width())
                                   .arg(tab.x())
                                   .arg(bar->width())});
        else
            text(bar, caption, size, room, Qt::AlignCenter);
    }
}

/// Headers and cells of a grid, the widest misfit of each column.
void Walker::grid(const QTableView* t) {
    const QAbstractItemModel* model = t->model();
    if (!model) return;
    const QHeaderView* header = t->horizontalHeader();
    const int cellMargin = 2 * (t->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, t) + 1);
    const bool ownHeader = header->metaObject()->className() == QByteArray("DataGridHeader");
    const int headerMargin = ownHeader ? 2 : 2 * t->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
    for (int c = 0; c < model->columnCount(); ++c) {
        if (t->isColumnHidden(c) || t->columnWidth(c) <= 0) continue;
        const int width = t->columnWidth(c);
        if (header->isVisible()) {
            QFont f = header->font();
            if (ownHeader) f.setBold(true);
            const QFontMetrics metrics(f);
            const QString caption = model->headerData(c, Qt::Horizontal).toString();
            ++checked;
            if (!caption.isEmpty() && (metrics.horizontalAdvance(caption) + headerMargin > width ||
                                       inkHeight(metrics, caption) > header->height()))
                misfits.push_back(
                    {nameOf(t, caption), caption,
                     QStringLiteral("header of column %1: caption %2 px in a %3 px column")
                         .arg(c)
                         .arg(sizeText(QSize(metrics.horizontalAdvance(caption), inkHeight(metrics, caption))))
                         .arg(sizeText(QSize(width, header->height())))});
        }
        int widest = 0, widestRow = -1;
        QString widestText;
        for (int r = 0; r < model->rowCount(); ++r) {
            if (t->isRowHidden(r)) continue;
            const QModelIndex index = model->index(r, c);
            const QString cell = index.data(Qt::DisplayRole).toString();
            if (cell.isEmpty()) continue;
            const QVariant font = index.data(Qt::FontRole);
            const QFontMetrics metrics(font.isValid() ? font.value<QFont>() : t->font());
            const QVariant align = index.data(Qt::TextAlignmentRole);
            const int w =
                advance(metrics, cell, align.isValid() ? Qt::Alignment(align.toInt()) : Qt::AlignLeft) + cellMargin;
            ++checked;
            if (w > width && w > widest) {
                widest = w;
                widestRow = r;
                widestText = cell;
            }
        }
        if (widestRow >= 0)
            misfits.push_back({nameOf(t, QString()), widestText,
                               QStringLiteral("cell (column %1, row %2): text %3 px with margins in a %4 px column")
                                   .arg(c)
                                   .arg(widestRow)
                                   .arg(widest)
                                   .arg(width)});
    }
}

/// Rows of a list: each item's text within the list's visible width.
void Walker::list(const QListView* l) {
    const QAbstractItemModel* model = l->model();
    if (!model || l->viewMode() != QListView::ListMode) return;
    const int room = l->viewport()->width();
    for (int r = 0; r < model->rowCount(); ++r) {
        const QModelIndex index = model->index(r, l->modelColumn());
        if (l->isRowHidden(r) || l->indexWidget(index)) continue; // item widgets are checked as widgets
        const QString item = index.data(Qt::DisplayRole).toString();
        if (item.isEmpty()) continue;
        const QVariant font = index.data(Qt::FontRole);
        const QFontMetrics metrics(font.isValid() ? font.value<QFont>() : l->font());
        const int w = metrics.horizontalAdvance(item) + 2 * (l->style()->pixelMetric(QStyle::PM_FocusFrameHMargin) + 1);
        ++checked;
        if (w > room)
            misfits.push_back(
                {nameOf(l, QString()), item,
                 QStringLiteral("row %1: text %2 px with margins in a %3 px list").arg(r).arg(w).arg(room)});
    }
}

void Walker::walk(QWidget* window) {
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(window) || w->window() != window) continue;
        // The line edit inside a spin box or combo box is checked as one.
        if (auto* l = qobject_cast<QLabel*>(w))
            label(l);
        else if (auto* e = qobject_cast<QLineEdit*>(w))
            lineEdit(e);
        else if (auto* b = qobject_cast<QAbstractButton*>(w))
            button(b);
        else if (auto* g = qobject_cast<QGroupBox*>(w))
            groupBox(g);
        else if (auto* c = qobject_cast<QComboBox*>(w))
            comboBox(c);
        else if (auto* bar = qobject_cast<QTabBar*>(w))
            tabBar(bar);
        else if (auto* t = qobject_cast<QTableView*>(w))
            grid(t);
        else if (auto* v = qobject_cast<QListView*>(w))
            list(v);
    }
    for (Chart* chart : window->findChildren<Chart*>())
        if (chart->isVisibleTo(window) && chart->window() == window) marks(chart);
}

/// The chart layer's marks: none overlaps another, covers a data point
/// other than its own, lies on an axis line or is cut; a chart that
/// zooms is checked once more zoomed in around its middle point.
void Walker::marks(Chart* chart) {
    chartMarks(chart, QString());
    if (!chart->zoomEnabled() || chart->zoomed() || !markcheck::zoomAroundMiddlePoint(chart, 0.25)) return;
    chartMarks(chart, QStringLiteral(" (zoomed in)"));
    markcheck::dragZoomOut(chart);
}

void Walker::chartMarks(const Chart* chart, const QString& state) {
    const markcheck::ChartScene scene = markcheck::sceneOf(*chart);
    checked += int(scene.marks.size());
    for (const markcheck::MarkFault& f : markcheck::markFaults(scene))
        misfits.push_back({nameOf(chart, QString()) + state, f.text, f.what});
}

} // namespace textfit
