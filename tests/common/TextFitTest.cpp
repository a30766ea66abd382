// Every text of every screen shows whole at the window sizes the program is
// used at (1280 × 800 and 1920 × 1080). Each entry of the shell's menu is
// opened in the shell, every tab (and tab inside a tab) is clicked, and each
// shown text must fit its widget in width and height, lie inside what its
// ancestors show, and not run under a widget painted above it; grid headers
// and cells must be as wide as their texts, list rows as their items, and
// a mark a chart draws may overlap no other mark, cover no data point but
// its own and no other series' bar or line, lie on no axis line and be cut
// by nothing, also zoomed in.
#include "nuclear/uQMNuclearPhysicsDatabase.h"
#include "shell/Unit1.h"
#include "support/ScreenTest.h"
#include "support/TextFitCheck.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <iostream>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

using textfit::Misfit;
using textfit::Walker;

/// Geometry of every shown widget, to tell when the layouts have settled.
QList<QRect> layoutState(QWidget* window) {
    QList<QRect> state;
    for (QWidget* w : window->findChildren<QWidget*>())
        if (w->isVisible()) state.append(QRect(w->mapTo(window, QPoint(0, 0)), w->size()));
    return state;
}

/// Waits until the window's layouts stop moving (a tab page lays itself
/// out when first shown).
void settle(QWidget* window) {
    QList<QRect> before;
    (void)QTest::qWaitFor(
        [&] {
            QList<QRect> now = layoutState(window);
            const bool still = now == before;
            before = std::move(now);
            return still;
        },
        kPatienceMs);
}

/// Expects what was reported of `name` in `found` to contain `what`, or
/// nothing to be reported of it when `what` is empty.
void expectReported(std::map<QString, QString>& found, const char* name, const char* what) {
    SCOPED_TRACE(name);
    const QString reported = found[QLatin1String(name)];
    if (*what)
        EXPECT_TRUE(reported.contains(QLatin1String(what))) << reported.toStdString();
    else
        EXPECT_TRUE(reported.isEmpty()) << reported.toStdString();
}

/// The checker itself on a small window with one planted fault of each kind
/// and the same texts placed where they fit.
TEST(TextFitCheck, FindsEachKindOfMisfitAndPassesFittingTexts) {
    QWidget window;
    window.resize(600, 400);
    const auto label = [&](QWidget* parent, const char* name, const QRect& geometry) {
        auto* l = new QLabel(QStringLiteral("Temperature in kelvin"), parent);
        l->setObjectName(QLatin1String(name));
        l->setGeometry(geometry);
        return l;
    };
    const int wide = QFontMetrics(window.font()).horizontalAdvance(QStringLiteral("Temperature in kelvin")) + 4;
    label(&window, "fits", QRect(10, 10, wide, 24));
    label(&window, "narrow", QRect(10, 40, wide / 2, 24));
    label(&window, "low", QRect(10, 70, wide, 4));
    auto* panel = new QWidget(&window);
    panel->setGeometry(300, 10, wide / 2 + 10, 60);
    label(panel, "cutByPanel", QRect(5, 5, wide, 24));
    label(&window, "underButton", QRect(10, 100, wide, 24));
    (new QPushButton(QStringLiteral("Ok"), &window))->setGeometry(10 + wide / 2, 100, 40, 24);
    label(&window, "besideButton", QRect(10, 130, wide, 24));
    (new QPushButton(QStringLiteral("Ok"), &window))->setGeometry(20 + wide, 130, 40, 24);
    // A plain container over a text covers nothing; its button does.
    label(&window, "underPlainPanel", QRect(10, 160, wide, 24));
    auto* over = new QWidget(&window);
    over->setGeometry(0, 155, 600, 40);
    auto* grid = new QTableWidget(3, 2, &window);
    grid->setObjectName(QStringLiteral("grid"));
    grid->setGeometry(10, 200, 400, 150);
    grid->setHorizontalHeaderLabels({QStringLiteral("Mass"), QStringLiteral("Half-life of the isotope")});
    grid->setItem(0, 0, new QTableWidgetItem(QStringLiteral("1")));
    grid->setItem(1, 0, new QTableWidgetItem(QStringLiteral("Praseodymium-141")));
    grid->setColumnWidth(0, 60);
    grid->setColumnWidth(1, 80);
    auto* edit = new QLineEdit(QStringLiteral("6.02214076E+23"), &window);
    edit->setObjectName(QStringLiteral("edit"));
    edit->setGeometry(450, 200, 40, 22);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, kPatienceMs));
    (void)over;

    Walker walker;
    walker.walk(&window);
    std::map<QString, QString> found;
    for (const Misfit& m : walker.misfits)
        found[m.widget] += m.what + QStringLiteral("; ");
    const struct {
        const char* widget;
        const char* what; ///< part of the report, empty when the text fits
    } cases[] = {
        {"fits", ""},
        {"narrow", " px in "},
        {"low", " px in "},
        {"cutByPanel", "cut by"},
        {"underButton", "under QPushButton"},
        {"besideButton", ""},
        {"underPlainPanel", ""},
        {"grid", "header of column 1"},
        {"edit", " px in "},
    };
    for (const auto& c : cases)
        expectReported(found, c.widget, c.what);
    EXPECT_TRUE(found[QStringLiteral("grid")].contains(QStringLiteral("cell (column 0, row 1)")))
        << found[QStringLiteral("grid")].toStdString();
}

struct Screen {
    int entry;
    QSize size;
};

void PrintTo(const Screen& s, std::ostream* os) {
    *os << TForm1::menuEntries()[std::size_t(s.entry)].component << " at " << s.size.width() << "x" << s.size.height();
}

class TextFit : public ScreenTest, public ::testing::WithParamInterface<Screen> {
protected:
    /// Checks the window, then clicks each tab of the outermost visible tab
    /// controls below `root` and checks what it shows, nested ones in turn.
    void walkTabs(QWidget* window, QWidget* root, const QString& where, std::vector<std::pair<QString, Misfit>>& out,
                  int& checked) {
        QTabWidget* outer = nullptr;
        for (QTabWidget* t : root->findChildren<QTabWidget*>()) {
            if (!t->isVisibleTo(window) || t->window() != window) continue;
            bool nested = false;
            for (QWidget* p = t->parentWidget(); p && p != root; p = p->parentWidget())
                if (qobject_cast<QTabWidget*>(p)) nested = true;
            if (!nested) {
                outer = t;
                break;
            }
        }
        if (!outer) {
            Walker walker;
            walker.walk(window);
            checked += walker.checked;
            for (Misfit& m : walker.misfits)
                out.emplace_back(where, std::move(m));
            return;
        }
        for (int i = 0; i < outer->count(); ++i) {
            QTabBar* bar = outer->tabBar();
            const QRect tab = bar->tabRect(i);
            // A click on the tab as the user makes it (the screens build
            // some pages when their tab is first clicked).
            if (bar->isVisible() && bar->rect().contains(tab.center()))
                QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, tab.center());
            if (outer->currentIndex() != i) outer->setCurrentIndex(i);
            settle(window);
            walkTabs(window, outer->widget(i), where + QStringLiteral(" / tab %1 \"%2\"").arg(i).arg(outer->tabText(i)),
                     out, checked);
        }
    }
};

TEST_P(TextFit, EveryTextOfEveryTabShowsWhole) {
    const TForm1::MenuEntry& entry = TForm1::menuEntries()[GetParam().entry];
    const QSize size = GetParam().size;
    QTemporaryDir data;
    elementdb::setDataFolder(data.path());
    {
        TForm1 form;
        form.setGeometry(QRect(QPoint(0, 0), size));
        form.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form, kPatienceMs));
        invoke(&form, (QByteArray(entry.component) + "Click").constData());
        ASSERT_NE(form.CurrentFrame(), nullptr) << entry.component << " opens no frame";
        settle(&form);

        std::vector<std::pair<QString, Misfit>> found;
        int checked = 0;
        walkTabs(&form, &form, QString::fromLatin1(entry.component), found, checked);
        // Each screen shows at least its title line and a few controls.
        EXPECT_GE(checked, 5);
        std::cout << "[ checked  ] " << checked << " texts of " << entry.component << "\n";

        const std::string sizeName = std::to_string(size.width()) + "x" + std::to_string(size.height());
        std::set<QString> reported; // a text outside the tab pages shows on each of them
        for (const auto& [where, m] : found) {
            if (!reported.insert(m.widget + m.what).second) continue;
            ADD_FAILURE() << where.toStdString() << " at " << sizeName << ": " << m.widget.toStdString() << " \""
                          << m.text.toStdString() << "\": " << m.what.toStdString();
        }
    }
    elementdb::setDataFolder(QString());
}

std::vector<Screen> everyScreen() {
    std::vector<Screen> screens;
    for (QSize size : {QSize(1280, 800), QSize(1920, 1080)})
        for (int i = 0; i < int(TForm1::menuEntries().size()); ++i)
            if (TForm1::menuEntries()[std::size_t(i)].create) screens.push_back({i, size});
    return screens;
}

INSTANTIATE_TEST_SUITE_P(MenuEntries, TextFit, ::testing::ValuesIn(everyScreen()),
                         [](const ::testing::TestParamInfo<Screen>& info) {
                             return std::string(TForm1::menuEntries()[std::size_t(info.param.entry)].component) + "_" +
                                    std::to_string(info.param.size.width()) + "x" +
                                    std::to_string(info.param.size.height());
                         });

} // namespace
