// The nuclear-physics screen in the program's window at 1280×800 and
// 1920×1080, its tabs clicked with the mouse: every grid column is as wide
// as its bold header and its widest cell (measured here with QFontMetrics),
// the grids fill the room the window gives, the header separators show and
// the binding-energy axes label their zero.
#include "common/Chart.h"
#include "nuclear/NuclearPhysicsFixture.h"
#include "shell/Unit1.h"

#include <QImage>
#include <QScrollBar>
#include <QTabBar>
#include <QTableWidget>

namespace {

// The room a text needs in a column: the widest cell at the grid's font,
// and the header at its bold font, without margins.
int textWidth(const QTableView* grid, int column) {
    QFont bold = grid->horizontalHeader()->font();
    bold.setBold(true);
    int width = QFontMetrics(bold).horizontalAdvance(grid->model()->headerData(column, Qt::Horizontal).toString());
    for (int r = 0; r < grid->model()->rowCount(); ++r)
        width =
            std::max(width, grid->fontMetrics().horizontalAdvance(grid->model()->index(r, column).data().toString()));
    return width;
}

void clickCell(QTableView* grid, int row, int column) {
    const QModelIndex index = grid->model()->index(row, column);
    grid->scrollTo(index);
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, Qt::NoModifier, grid->visualRect(index).center());
    QApplication::processEvents(); // the columns are measured after the click
}

int visibleColumnsWidth(const QTableView* grid) {
    int total = 0;
    for (int c = 0; c < grid->model()->columnCount(); ++c)
        if (!grid->isColumnHidden(c)) total += grid->columnWidth(c);
    return total;
}

} // namespace

class NuclearLayoutTest : public ScreenTest, public ::testing::WithParamInterface<QSize> {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        ASSERT_TRUE(dir.isValid());
        elementdb::setDataFolder(dir.path());
        form = std::make_unique<TForm1>();
        form->setGeometry(QRect(QPoint(0, 0), GetParam()));
        form->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get(), kPatienceMs));
        invoke(form.get(), "ListBoxItem32Click");
        frame = qobject_cast<TFrameNuclearPhysics*>(form->CurrentFrame());
        ASSERT_NE(frame, nullptr);
        QApplication::processEvents();
    }
    void TearDown() override {
        form.reset();
        elementdb::setDataFolder(QString());
        ScreenTest::TearDown();
    }
    void clickTab(QWidget* tab) {
        QTabBar* bar = frame->TabControl1->tabBar();
        QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->tabRect(frame->TabControl1->indexOf(tab)).center());
        ASSERT_EQ(frame->TabControl1->currentWidget(), tab);
        QApplication::processEvents();
    }
    // Every visible column holds its texts, and the columns fill the grid
    // when it has room to spare.
    static void expectColumnsFit(const QTableView* grid) {
        SCOPED_TRACE(grid->objectName().toStdString());
        ASSERT_GT(grid->model()->rowCount(), 0);
        for (int c = 0; c < grid->model()->columnCount(); ++c) {
            if (grid->isColumnHidden(c)) continue;
            EXPECT_GE(grid->columnWidth(c), textWidth(grid, c) + 6)
                << "column " << c << " " << grid->model()->headerData(c, Qt::Horizontal).toString().toStdString();
        }
        if (grid->horizontalScrollBar()->maximum() == 0) {
            EXPECT_EQ(visibleColumnsWidth(grid), grid->viewport()->width());
        }
    }
    QTemporaryDir dir;
    std::unique_ptr<TForm1> form;
    TFrameNuclearPhysics* frame = nullptr;
};

TEST_P(NuclearLayoutTest, GridColumnsHoldTheirHeadersAndCells) {
    clickTab(frame->TabItem1);
    clickCell(frame->StringGrid1, 58, 2); // praseodymium, the longest name
    expectColumnsFit(frame->StringGrid1);
    // The element grid shows all its columns without scrolling sideways.
    EXPECT_EQ(frame->StringGrid1->horizontalScrollBar()->maximum(), 0);
    clickCell(frame->StringGrid1, 0, 2); // hydrogen: "Electron emission ß-"
    expectColumnsFit(frame->StringGrid2);
    EXPECT_EQ(frame->StringGrid2->horizontalScrollBar()->maximum(), 0);
    clickTab(frame->TabItem3);
    expectColumnsFit(frame->StringGrid3);
    clickTab(frame->TabItem6);
    expectColumnsFit(frame->StringGrid4);
    clickTab(frame->TabItem7);
    for (QTableWidget* grid : {frame->StringGrid6, frame->StringGrid5, frame->StringGrid7})
        expectColumnsFit(grid);
    // The lepton table's spin and lepton-number columns (preferred widths 36 and
    // 40) keep their widths where the header fits, in proportion to the
    // "Anti" column (preferred width 55, header and cells fit) when the grid
    // spreads its columns over a wider window.
    QTableWidget* leptons = frame->StringGrid6;
    const double scale = leptons->columnWidth(2) / 55.0;
    const std::pair<int, int> preferred[] = {{5, 36}, {6, 40}, {7, 40}, {8, 40}};
    int checked = 0;
    for (const auto& [column, width] : preferred)
        if (textWidth(leptons, column) + 8 <= width) {
            EXPECT_NEAR(leptons->columnWidth(column), width * scale, 1.0) << column;
            ++checked;
        }
    EXPECT_GE(checked, 3); // at least the three lepton numbers' headers fit
}

TEST_P(NuclearLayoutTest, TheMainGridOfEachTabTakesTheWindowsRoom) {
    // Left and right of a tab's main grid only its margins and, on the first
    // tab, the element block remain.
    clickTab(frame->TabItem1);
    const int elementsRight = frame->Layout1->geometry().right();
    EXPECT_GE(frame->StringGrid2->width(), frame->TabItem1->width() - elementsRight - 34 - 2);
    clickTab(frame->TabItem3);
    EXPECT_GE(frame->StringGrid3->width(), frame->TabItem3->width() - 40);
    clickTab(frame->TabItem6);
    EXPECT_GE(frame->StringGrid4->width(), frame->TabItem6->width() - 40);
    clickTab(frame->TabItem7);
    for (QTableWidget* grid : {frame->StringGrid6, frame->StringGrid5, frame->StringGrid7})
        EXPECT_EQ(visibleColumnsWidth(grid), grid->viewport()->width()) << grid->objectName().toStdString();
    for (QWidget* tab : {frame->TabItem2, frame->TabItem4, frame->TabItem5}) {
        clickTab(tab);
        Chart* chart = tab->findChild<Chart*>();
        ASSERT_NE(chart, nullptr);
        EXPECT_EQ(chart->size(), tab->size());
    }
}

TEST_P(NuclearLayoutTest, HeaderSeparatorsShow) {
    clickTab(frame->TabItem1);
    QHeaderView* header = frame->StringGrid2->horizontalHeader();
    const QImage image = header->viewport()->grab().toImage();
    const QColor dimGrey(0x69, 0x69, 0x69);
    const int ratio = int(image.devicePixelRatio());
    for (int c = 1; c < header->count(); ++c) {
        const int right = header->sectionViewportPosition(c) + header->sectionSize(c) - 1;
        EXPECT_EQ(image.pixelColor(right * ratio, header->height() / 2 * ratio), dimGrey) << "column " << c;
        EXPECT_EQ(image.pixelColor((right - header->sectionSize(c) / 2) * ratio, (header->height() - 1) * ratio),
                  dimGrey)
            << "column " << c;
    }
}

TEST_P(NuclearLayoutTest, BindingEnergyAxesLabelTheirZero) {
    for (QWidget* tab : {frame->TabItem4, frame->TabItem5}) {
        clickTab(tab);
        Chart* chart = tab->findChild<Chart*>();
        chart->replotNow();
        ASSERT_FALSE(chart->bottomAxis().labelTexts().isEmpty());
        EXPECT_EQ(chart->bottomAxis().labelTexts().first(), "0");
        EXPECT_EQ(chart->leftAxis().labelTexts().first(), "0");
    }
}

INSTANTIATE_TEST_SUITE_P(WindowSizes, NuclearLayoutTest, ::testing::Values(QSize(1280, 800), QSize(1920, 1080)),
                         [](const ::testing::TestParamInfo<QSize>& size) {
                             return std::to_string(size.param.width()) + "x" + std::to_string(size.param.height());
                         });
