// Every label and field of the built screens shows its whole text at the
// program's window size (1280 x 800, a 1280 x 752 frame under the shell's
// tool bar): no text wider than its widget or than what its parents show,
// and none running under a sibling control.
#include "common/Chart.h"
#include "quantum_phenomena/uQMBlackbodyradiation.h"
#include "quantum_phenomena/uQMPhotoElectricEffect.h"
#include "schrodinger/uQMParticleInABox2D.h"
#include "support/ScreenTest.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>
#include <functional>
#include <memory>

namespace {

/// Horizontal room for the text of a line edit (inside frame and margins).
int editTextRoom(const QLineEdit* edit) {
    QStyleOptionFrame option;
    option.initFrom(edit);
    option.rect = edit->rect();
    option.lineWidth = edit->hasFrame() ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit) : 0;
    const QRect contents = edit->style()->subElementRect(QStyle::SE_LineEditContents, &option, edit);
    const QMargins m = edit->textMargins();
    return contents.width() - m.left() - m.right() - 4; // QLineEdit keeps 2 px on each side
}

/// The part of `w` (in frame coordinates) that its ancestors up to `root`
/// leave visible.
QRect visiblePart(const QWidget* w, const QWidget* root) {
    QRect r(w->mapTo(root, QPoint(0, 0)), w->size());
    for (const QWidget* p = w->parentWidget(); p && p != root; p = p->parentWidget())
        r &= QRect(p->mapTo(root, QPoint(0, 0)), p->size());
    return r;
}

struct Problem {
    QString widget;
    QString what;
};

/// Clipped and covered texts of the labels and fields below `root`.
std::vector<Problem> textProblems(QWidget* root, int& checked) {
    std::vector<Problem> problems;
    auto check = [&](QWidget* w, const QString& text, int textWidth, Qt::Alignment align, const QRect& room) {
        const QString name = w->objectName().isEmpty() ? text : w->objectName();
        if (textWidth > room.width()) {
            problems.push_back({name, QStringLiteral("text %1 px in %2 px").arg(textWidth).arg(room.width())});
            return;
        }
        // Where the text is drawn, in root coordinates.
        int x = room.left();
        if (align & Qt::AlignRight) x = room.right() + 1 - textWidth;
        if (align & Qt::AlignHCenter) x = room.left() + (room.width() - textWidth) / 2;
        const QRect local(x, room.top(), textWidth, room.height());
        const QRect drawn(w->mapTo(root, local.topLeft()), local.size());
        const QRect shown = visiblePart(w, root);
        if (shown.isEmpty()) return; // scrolled out of a closed list: not shown at all
        ++checked;
        if (!shown.contains(QRect(drawn.left(), shown.top(), drawn.width(), 1)))
            problems.push_back({name, QStringLiteral("text cut off by a parent")});
        // Siblings in front of it: created or raised later.
        QWidget* parent = w->parentWidget();
        if (!parent) return;
        const auto siblings = parent->children();
        const int own = int(siblings.indexOf(w));
        for (int i = own + 1; i < siblings.size(); ++i) {
            auto* s = qobject_cast<QWidget*>(siblings[i]);
            if (!s || !s->isVisibleTo(root) || s->testAttribute(Qt::WA_TransparentForMouseEvents)) continue;
            const QRect other(s->mapTo(root, QPoint(0, 0)), s->size());
            if (other.intersects(drawn))
                problems.push_back({name, QStringLiteral("text under %1").arg(s->objectName())});
        }
    };
    for (QLabel* l : root->findChildren<QLabel*>()) {
        if (!l->isVisibleTo(root) || l->text().isEmpty() || l->wordWrap()) continue;
        if (qobject_cast<Chart*>(l->parentWidget())) continue; // drawn by the chart layer itself
        const QFontMetrics metrics(l->font());
        int widest = 0;
        for (const QString& line : l->text().split(QLatin1Char('\n')))
            widest = std::max(widest, metrics.horizontalAdvance(line));
        QRect room = l->contentsRect().adjusted(l->margin(), 0, -l->margin(), 0);
        check(l, l->text(), widest, l->alignment(), room);
    }
    for (QLineEdit* e : root->findChildren<QLineEdit*>()) {
        if (!e->isVisibleTo(root) || e->text().isEmpty()) continue;
        const int room = editTextRoom(e);
        ++checked;
        const int textWidth = QFontMetrics(e->font()).horizontalAdvance(e->text());
        if (textWidth > room)
            problems.push_back(
                {e->objectName(), QStringLiteral("'%1' %2 px in %3 px").arg(e->text()).arg(textWidth).arg(room)});
    }
    return problems;
}

class TextFitTest : public ScreenTest {
protected:
    void expectAllTextsFit(std::unique_ptr<SimulationFrame> frame, int atLeast) {
        frame->resize(1280, 752);
        frame->show();
        QApplication::processEvents();
        int checked = 0;
        for (const Problem& p : textProblems(frame.get(), checked))
            ADD_FAILURE() << p.widget.toStdString() << ": " << p.what.toStdString();
        EXPECT_GE(checked, atLeast);
    }
};

} // namespace

TEST_F(TextFitTest, Blackbody) { expectAllTextsFit(std::make_unique<TFrameBlackbodyradiation>(nullptr), 45); }

TEST_F(TextFitTest, PhotoElectric) { expectAllTextsFit(std::make_unique<TFramePhotoElectricEffect>(nullptr), 40); }

TEST_F(TextFitTest, ParticleInABox2D) { expectAllTextsFit(std::make_unique<TFrameParticleInABox2D>(nullptr), 10); }
