// The chart layer's legend, titles and foot lines: the legend's check boxes,
// a bottom legend over several lines and one inside the plot, the text styles,
// and a foot line under the bottom axis.
#include "common/Chart.h"
#include "support/ChartFixture.h"

#include <QApplication>
#include <QFontMetrics>
#include <QTest>

TEST_F(ChartTest, LegendCheckBoxTogglesSeriesAndReportsTheClick) {
    ChartSeries* a = chart->addSeries(SeriesKind::Line, "first");
    ChartSeries* b = chart->addSeries(SeriesKind::Line, "second");
    ChartSeries* c = chart->addSeries(SeriesKind::Line, "not listed");
    // Series c is kept off the legend, so the legend holds two items and item index 1 is b, not c.
    c->setShowInLegend(false);
    a->addPoints({0, 1}, {0, 1});
    b->addPoints({0, 1}, {1, 0});
    chart->setLegendCheckBoxes(true);
    QList<std::pair<ChartSeries*, bool>> clicks;
    // Each click is recorded with the series' active state at call time, so the second element
    // shows whether the toggle had already happened when the callback ran.
    chart->onLegendClick = [&](ChartSeries* s) { clicks << std::make_pair(s, s->active()); };
    chart->replotNow();

    QCPLegend* legend = plotOf(*chart)->legend;
    ASSERT_EQ(legend->itemCount(), 2) << "series left out of the legend";
    // clickEntry replots first so each legend item's rectangle matches the current layout, then
    // clicks its centre in the plot widget's own coordinates.
    auto clickEntry = [&](int index) {
        chart->replotNow();
        const QPoint centre = legend->item(index)->rect().center();
        QTest::mouseClick(plotOf(*chart), Qt::LeftButton, Qt::NoModifier, centre);
    };

    clickEntry(1);
    EXPECT_FALSE(b->active());
    EXPECT_TRUE(a->active());
    ASSERT_EQ(clicks.size(), 1);
    EXPECT_EQ(clicks[0].first, b);
    EXPECT_FALSE(clicks[0].second) << "callback runs after the toggle";
    chart->replotNow();
    EXPECT_EQ(legend->itemCount(), 2) << "a hidden series stays in the legend";
    // plottable(1) is b's, the second series added: deactivating b hides its plottable while its
    // legend entry stays.
    EXPECT_FALSE(plotOf(*chart)->plottable(1)->visible());

    // A second click on the same entry turns b back on, so each click flips the state rather than
    // only switching it off.
    clickEntry(1);
    EXPECT_TRUE(b->active());

    // Without check boxes a click only reports.
    chart->setLegendCheckBoxes(false);
    // Entry 0 is a. It stays active, yet the click is still recorded as the third one, after the
    // two on entry 1.
    clickEntry(0);
    EXPECT_TRUE(a->active());
    ASSERT_EQ(clicks.size(), 3);
    EXPECT_EQ(clicks[2].first, a);

    // Legend at the left, outside the plot area; hidden legend takes no room.
    chart->setLegendPosition(LegendPosition::Left);
    chart->replotNow();
    // The legend's outer rectangle must end left of the plot rectangle, so the legend is outside
    // the plot area and does not overlap it.
    EXPECT_LT(legend->outerRect().right(), chart->plotRect().left());
    const int withLegend = chart->plotRect().width();
    chart->setLegendVisible(false);
    chart->replotNow();
    // The plot grows wider once the legend is hidden, so a hidden legend gives its room back.
    EXPECT_GT(chart->plotRect().width(), withLegend);
}

TEST_F(ChartTest, TitleAndFootLinesAreSetOneByOne) {
    chart->replotNow();
    const QRect bare = chart->plotRect();

    chart->setTitleLine(2, "third");
    chart->setTitleLine(0, "first");
    EXPECT_EQ(chart->titleLines(), QStringList({"first", "", "third"}));
    chart->setFootLine(1, "Temperatuur (K)");
    // A lone space counts as a line, so two foot lines are laid out below the axis.
    chart->setFootLine(0, " ");
    EXPECT_EQ(chart->footLines(), QStringList({" ", "Temperatuur (K)"}));
    chart->replotNow();
    const QRect titled = chart->plotRect();
    const int lineHeight = QFontMetrics(chart->font()).height();
    // Each bound allows about 2 pixels of slack: the plot top moves down by at least three line
    // heights less 2, and the bottom moves up by at least two line heights less 2.
    EXPECT_GT(titled.top(), bare.top() + 3 * lineHeight - 2) << "three title lines";
    EXPECT_LT(titled.bottom(), bare.bottom() - 2 * lineHeight + 2) << "two foot lines";

    // A blank title still takes a row; a hidden title takes none.
    chart->setTitleLines({" "});
    chart->replotNow();
    EXPECT_GT(chart->plotRect().top(), bare.top());
    chart->setTitleVisible(false);
    chart->replotNow();
    // The title stays three lines long but is hidden, so the top returns exactly to the untitled
    // layout.
    EXPECT_EQ(chart->plotRect().top(), bare.top());
    chart->setFootLines({});
    chart->replotNow();
    // With no foot lines, the bottom edge returns to the untitled layout as well.
    EXPECT_EQ(chart->plotRect().bottom(), bare.bottom());
}

TEST_F(ChartTest, ABottomLegendThatWrapsOntoMoreLines) {
    // A legend under a narrow chart wraps its entries; the chart lays that
    // out at every size, down to one entry per line.
    chart->setLegendVisible(true);
    chart->setLegendCheckBoxes(true);
    chart->setLegendPosition(LegendPosition::Bottom);
    for (int i = 0; i < 6; ++i) {
        ChartSeries* s = chart->addSeries(SeriesKind::Line, QStringLiteral("T = %1 K, a long legend entry").arg(i));
        s->addXY(0, i);
        s->addXY(1, i + 1);
    }
    // The loop goes down to 120 pixels, where each long entry should need its own line, and it
    // only requires the plot to keep a positive height.
    for (int width : {800, 400, 200, 120}) {
        chart->resize(width, 400);
        QApplication::processEvents();
        chart->replotNow();
        EXPECT_GT(chart->plotRect().height(), 0) << width;
    }
}

TEST_F(ChartTest, OneStyleCallSetsTheTextsItNamesAndKeepsTheOthers) {
    const QColor red(255, 0, 0), blue(0, 0, 255), green(0, 160, 0), olive(0x55, 0x6B, 0x2F);
    auto is = [](const QColor& colour) { return [colour](const QColor& c) { return c == colour; }; };
    chart->setLegendVisible(false);
    chart->setTitleLines({QStringLiteral("Title")});
    chart->bottomAxis().setTitle(QStringLiteral("Bottom title"));
    chart->leftAxis().setRange(0.0, 10.0);
    // The colour is set before setStyle and the style leaves leftLabels unset, so green must
    // survive the style call.
    chart->leftAxis().setLabelColor(green); // not named by the style below: stays
    ChartStyle style;
    style.background = QColor(250, 250, 250);
    QFont big = chart->font();
    big.setPixelSize(40);
    style.title = {big, red};
    style.bottomLabels.color = blue;
    chart->setStyle(style);
    const QImage image = picture();
    const QRect r = chart->plotRect();
    // The title is found as the bounding region of red pixels above the plot. A 40-pixel font
    // makes that region more than 20 pixels tall.
    const QRect title = regionOf(image, QRect(0, 0, chart->width(), r.top()), is(red));
    EXPECT_GT(title.height(), 20) << "the title in its own font and colour";
    // Bottom tick labels are searched in a 30-pixel strip just under the plot rectangle.
    EXPECT_FALSE(regionOf(image, QRect(0, r.bottom() + 2, chart->width(), 30), is(blue)).isEmpty()) << "bottom labels";
    EXPECT_FALSE(regionOf(image, QRect(0, r.top(), r.left(), r.height()), is(green)).isEmpty()) << "left labels kept";
    EXPECT_FALSE(regionOf(image, QRect(0, r.bottom() + 2, chart->width(), chart->height() - r.bottom() - 2), is(olive))
                     .isEmpty())
        << "axis titles in the usual colour";
    // A pixel 3 in from the plot's top-left corner, with no series drawn, shows the style's
    // background.
    EXPECT_EQ(image.pixelColor(r.left() + 3, r.top() + 3), style.background);
}

TEST_F(ChartTest, AFootUnderTheBottomAxisSitsAsCloseToItsLabelsAsAnAxisTitle) {
    // The same text once as the bottom axis' title, once as the chart's
    // foot: its distance from the tick labels' glyphs, in pixels.
    const QColor red(255, 0, 0);
    const QString text = QStringLiteral("Temperatuur (K)");
    QFont font = chart->font();
    font.setPixelSize(17);
    font.setBold(true);
    chart->setLegendVisible(false);
    chart->bottomAxis().setRange(0.0, 3000.0);
    chart->leftAxis().setRange(0.0, 1.0);
    auto gap = [&] {
        const QImage image = picture();
        const QRect r = chart->plotRect();
        const QRect below(r.left(), r.bottom() + 2, r.width(), chart->height() - r.bottom() - 2);
        // The red region below the plot is the text. Labels are searched only above its top, as
        // pixels with red and green both under 128, which excludes the red text itself.
        const QRect title = regionOf(image, below, [&](const QColor& c) { return c == red; });
        const QRect labels = regionOf(image, QRect(below.left(), below.top(), below.width(), title.top() - below.top()),
                                      [](const QColor& c) { return c.red() < 128 && c.green() < 128; });
        EXPECT_FALSE(title.isEmpty());
        EXPECT_FALSE(labels.isEmpty());
        // The gap is measured from the lowest label pixel down to the top of the text, in pixels.
        return title.top() - labels.bottom();
    };
    chart->bottomAxis().setTitle(text);
    chart->bottomAxis().setTitleFont(font);
    chart->bottomAxis().setTitleColor(red);
    const int asTitle = gap();
    // The axis title is cleared so that the foot line is the only red text in the second picture.
    chart->bottomAxis().setTitle(QString());
    chart->setFootLines({text});
    chart->setFootFont(font);
    chart->setFootColor(red);
    const int asFoot = gap();
    // A foot line may sit up to 3 pixels nearer to or farther from the labels than the axis title
    // does.
    EXPECT_NEAR(asFoot, asTitle, 3);
}

TEST_F(ChartTest, ALegendInsideThePlotLeavesThePlotItsSizeAndStandsInItsCorner) {
    // Unequal margins shift the plot inside the chart, so a rectangle in the wrong coordinates
    // would fail the containment and corner checks.
    chart->setMargins(QMargins(10, 20, 30, 40)); // rectangles are in the chart's coordinates
    for (int i = 1; i <= 9; ++i) {
        ChartSeries* s = chart->addSeries(SeriesKind::Line, QStringLiteral("n = %1").arg(i));
        s->addXY(0, i * i);
        s->addXY(1, i * i);
    }
    chart->setLegendVisible(false);
    chart->replotNow();
    const QRect bare = chart->plotRect();
    // With the legend hidden its rectangle is empty, and bare is the plot size that an inside
    // legend must leave unchanged.
    ASSERT_TRUE(chart->legendRect().isEmpty());

    struct Case {
        Qt::Alignment corner;
        int columns;
        int rows;
    };
    // Nine entries, so 3 columns give 3 rows, 1 column gives 9 rows and 9 columns give 1 row.
    const Case cases[] = {{Qt::AlignTop | Qt::AlignLeft, 3, 3},
                          {Qt::AlignTop | Qt::AlignRight, 1, 9},
                          {Qt::AlignBottom | Qt::AlignRight, 9, 1}};
    chart->setLegendVisible(true);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.columns);
        chart->setLegendInsidePlot(c.corner, c.columns);
        chart->replotNow();
        // Unlike a legend beside the plot, a legend inside it takes no room, so the plot rectangle
        // equals bare exactly.
        EXPECT_EQ(chart->plotRect(), bare);
        const QRect legend = chart->legendRect();
        ASSERT_FALSE(legend.isEmpty());
        EXPECT_TRUE(bare.contains(legend));
        // Close to its corner, and as many rows as the columns leave.
        const QPoint corner((c.corner & Qt::AlignLeft) ? bare.left() : bare.right(),
                            (c.corner & Qt::AlignTop) ? bare.top() : bare.bottom());
        const QPoint near((c.corner & Qt::AlignLeft) ? legend.left() : legend.right(),
                          (c.corner & Qt::AlignTop) ? legend.top() : legend.bottom());
        // The legend's corner on the aligned sides must lie within 4 pixels (Manhattan distance)
        // of the plot's matching corner.
        EXPECT_LE((near - corner).manhattanLength(), 4);
        const int rowHeight = QFontMetrics(chart->font()).height();
        // Each row is allowed between 3/4 and 3/2 of a font line. For example, 9 rows with
        // 16-pixel lines need a height of at least 108 and under 240.
        EXPECT_GE(legend.height(), c.rows * rowHeight * 3 / 4);
        EXPECT_LT(legend.height(), (c.rows + 1) * rowHeight * 3 / 2);
    }
    // Beside the plot again, it takes room from it.
    chart->setLegendPosition(LegendPosition::Right);
    chart->replotNow();
    EXPECT_LT(chart->plotRect().width(), bare.width());
    EXPECT_GT(chart->legendRect().left(), chart->plotRect().right());
}
