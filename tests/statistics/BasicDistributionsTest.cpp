// Screen tests of the basic-distributions frame. Read-outs that follow from
// the inputs alone were computed by hand: discrete 1…10 has mean 5.5 and SD
// sqrt((10² − 1)/12) = 2.8723; continuous 1…10 has SD 9/sqrt(12) = 2.5981
// and 18 bins of 0.5; the central-limit sums of 10 U(0,1) have mean 5 and
// SD sqrt(10/12) = 0.9129, the Poisson ones (λ = 2.5) 25 and 5, the
// exponential ones (λ = 3) 10/3. Poisson theory N·e^(−λ)λᵏ/k! for N = 1000,
// λ = 2.5 (Python): 82.085, 205.2125, 256.5156, 213.763.
#include "support/BadInputs.h"
#include "support/BasicDistributionsFixture.h"

TEST_F(BasicDistributionsTest, OpensWithEveryTabFilled) {
    TFrameBasisDistributions* f = frame;
    EXPECT_EQ(f->TabControl1->currentWidget(), f->TabItem1);
    EXPECT_TRUE(messages->messages.isEmpty());

    // Uniform, discrete 1…10, N = 1000.
    EXPECT_EQ(text(f, "Edit12"), "10");
    EXPECT_FALSE(f->Edit12->isEnabled());
    EXPECT_EQ(text(f, "Edit13"), "");
    // 5.50 is the mean (1 + 10)/2, and 2.87 is the discrete SD from the header, both to two
    // decimals. In discrete mode the bin count is a read-out with one bin per integer, so Edit12
    // is disabled and the width field Edit13 is empty.
    EXPECT_EQ(text(f, "Edit24"), "5.50");
    EXPECT_EQ(text(f, "Edit60"), "2.87");
    ASSERT_EQ(f->Series1->count(), 10);
    EXPECT_EQ(f->Series1->x(0), 1);
    EXPECT_EQ(f->Series1->x(9), 10);
    // The bars hold counts, so whatever the draws, they add up to the sample count N = 1000.
    EXPECT_EQ(sumOfY(f->Series1), 1000);
    // The theory gives N/10 = 100 for each value; index 4 is the value 5.
    EXPECT_DOUBLE_EQ(f->Series2->y(4), 100);
    // Titles are compared exactly, the trailing space included.
    EXPECT_EQ(f->Chart1->titleLines().value(0), "Discrete Uniform Distribution ");
    EXPECT_EQ(f->Chart1->leftAxis().title(), "Value frequency per bin");
    EXPECT_EQ(f->Series1->title(), "Generated data");
    EXPECT_EQ(f->Series2->title(), "Theoretical distribution");

    // Poisson λ = 2.5: one bar per number of events up to the largest seen.
    EXPECT_EQ(sumOfY(f->Series3), 1000);
    // Edit16 shows the bin count. It must equal the number of bars: one per event count, from 0 to
    // the largest drawn.
    EXPECT_EQ(text(f, "Edit16").toInt(), f->Series3->count());
    // The last bar is the largest count seen, so it holds at least one sample.
    EXPECT_GT(f->Series3->y(f->Series3->count() - 1), 0);
    // Theory at k = 0…3 against the reference values in the header; 5e-4 covers their rounding.
    EXPECT_NEAR(f->Series4->y(0), 82.085, 5e-4);
    EXPECT_NEAR(f->Series4->y(1), 205.2125, 5e-4);
    EXPECT_NEAR(f->Series4->y(2), 256.5156, 5e-4);
    EXPECT_NEAR(f->Series4->y(3), 213.763, 5e-4);

    // Exponential λ = 3 with the two-decimal mean.
    EXPECT_EQ(text(f, "Edit7"), "3");
    // 0.33 is the mean 1/λ = 1/3 to two decimals.
    EXPECT_EQ(text(f, "Edit8"), "0.33");
    EXPECT_EQ(f->Series5->count(), 20);
    EXPECT_EQ(sumOfY(f->Series5), 1000);
    EXPECT_GT(f->Series5->y(19), 0);                                      // the largest sample lands in the last bin
    EXPECT_EQ(text(f, "Edit11"), num::fixed(2 * f->Series5->x(0), 5, 2)); // bars at w/2 + i·w

    // Normal μ = 68, σ = 2.5, 20 bins.
    EXPECT_EQ(f->Series7->count(), 20);
    EXPECT_EQ(sumOfY(f->Series7), 1000);
    // With both end bins non-empty, the 20 bins reach from the smallest to the largest sample and
    // no further.
    EXPECT_GT(f->Series7->y(0), 0);
    EXPECT_GT(f->Series7->y(19), 0);

    // Central limit: 10000 sums of 10 U(0, 1) in 50 bins of 0.2.
    EXPECT_EQ(text(f, "Edit62"), "0.50");
    EXPECT_EQ(text(f, "Edit61"), "0.29");
    EXPECT_EQ(text(f, "Edit64"), "5.00");
    EXPECT_EQ(text(f, "Edit63"), "0.91");
    ASSERT_EQ(f->Series9->count(), 50);
    // 50 bins of 0.2 over 0…10 centre the bars at 0.1 + 0.2·i: 0.1 for i = 0, 9.9 for i = 49. The
    // tolerance only absorbs floating-point steps.
    EXPECT_NEAR(f->Series9->x(0), 0.1, 1e-12);
    EXPECT_NEAR(f->Series9->x(49), 9.9, 1e-12);
    EXPECT_EQ(sumOfY(f->Series9), 10000);
    // Bin 24 is centred at 0.1 + 0.2·24 = 4.9, which is 0.1 below the mean 5.
    EXPECT_NEAR(f->Series10->y(24), 868.81, 0.01); // 0.2·10000·φ(0.1/0.9129)/0.9129
    EXPECT_EQ(f->Chart4->leftAxis().title(), "Frequency of sample sums");
    EXPECT_EQ(f->Chart4->bottomAxis().title(), "Sum of 10 samples \u2014 Continuous Uniform distribution");
    EXPECT_EQ(f->Chart4->titleLines().value(0), "Central Limit Theorem: Sum of Continuous Uniform Samples ");

    // The uniform tab's caption is crimson, the others black.
    QTabBar* bar = f->TabControl1->tabBar();
    // Index 0 is the open uniform tab; the loop checks that the four other captions are black.
    EXPECT_EQ(bar->tabTextColor(0), QColor(0xDC, 0x14, 0x3C));
    for (int i = 1; i < 5; ++i)
        EXPECT_EQ(bar->tabTextColor(i), QColor(Qt::black)) << i;
}

// Switches the uniform tab to continuous mode (RadioButton6) and back to discrete mode
// (RadioButton5), and follows the bin fields and the chart through each switch.
TEST_F(BasicDistributionsTest, ContinuousAndDiscreteUniformModes) {
    TFrameBasisDistributions* f = frame;
    clickRadio(f->RadioButton6);
    EXPECT_TRUE(f->RadioButton6->isChecked());
    // Continuous mode gives 18 bins of (10 − 1)/18 = 0.5. The SD (10 − 1)/sqrt(12) = 2.598 shows
    // as 2.60, and the bin count becomes editable.
    EXPECT_EQ(text(f, "Edit12"), "18");
    EXPECT_TRUE(f->Edit12->isEnabled());
    EXPECT_EQ(text(f, "Edit13"), "0.50");
    EXPECT_EQ(text(f, "Edit60"), "2.60");
    ASSERT_EQ(f->Series1->count(), 18);
    // Bars sit at the right edge of their bins: 1 + 0.5 = 1.5 for the first, 10.0 for the
    // eighteenth.
    EXPECT_DOUBLE_EQ(f->Series1->x(0), 1.5);
    EXPECT_DOUBLE_EQ(f->Series1->x(17), 10.0);
    EXPECT_EQ(sumOfY(f->Series1), 1000);
    EXPECT_EQ(f->Chart1->titleLines().value(0), "Continuous Uniform Distribution");

    // 9 bins over 1…10 give a width of 9/9 = 1.00 once the run is done.
    replaceText(f->Edit12, "9");
    click(f->Button1);
    EXPECT_EQ(text(f, "Edit13"), "1.00");
    EXPECT_EQ(f->Series1->count(), 9);

    // Going back to discrete restores one bin per integer, locks the count again and empties the
    // width.
    clickRadio(f->RadioButton5);
    EXPECT_FALSE(f->Edit12->isEnabled());
    EXPECT_EQ(text(f, "Edit12"), "10");
    EXPECT_EQ(text(f, "Edit13"), "");
    EXPECT_EQ(f->Series1->count(), 10);
    EXPECT_TRUE(messages->messages.isEmpty());
}

// For each of the four histogram tabs, the four plot types must re-plot the same draw: no new run,
// only a rescale of the counts.
TEST_F(BasicDistributionsTest, PlotTypesRedrawTheSameSamples) {
    TFrameBasisDistributions* f = frame;
    struct Tab {
        QWidget* page;
        TRadioButton *frequency, *cumulative, *probability, *cumulativeProbability;
        ChartSeries *bars, *theory;
        Chart* chart;
    } tabs[] = {
        {f->TabItem1, f->RadioButton1, f->RadioButton2, f->RadioButton3, f->RadioButton4, f->Series1, f->Series2,
         f->Chart1},
        {f->TabItem4, f->RadioButton7, f->RadioButton8, f->RadioButton9, f->RadioButton10, f->Series3, f->Series4,
         f->Chart2},
        {f->TabItem2, f->RadioButton11, f->RadioButton12, f->RadioButton13, f->RadioButton14, f->Series5, f->Series6,
         f->Chart3},
        {f->TabItem3, f->RadioButton15, f->RadioButton16, f->RadioButton17, f->RadioButton18, f->Series7, f->Series8,
         f->Chart5},
    };
    for (const Tab& t : tabs) {
        SCOPED_TRACE(t.page->objectName().toStdString());
        showTab(t.page);
        // The frequency counts are kept to check the probability view and the final return to
        // frequency.
        const std::vector<double> counts = ys(t.bars);
        clickRadio(t.cumulative);
        // Cumulative view: the last bar accumulates all N = 1000 samples.
        EXPECT_EQ(t.bars->y(t.bars->count() - 1), 1000);
        EXPECT_EQ(t.chart->leftAxis().title(), "Cumulative frequency");
        EXPECT_EQ(t.chart->leftAxis().valueFormat(), "#,##0");
        clickRadio(t.probability);
        // Probability view: each bar is its count divided by N, checked on the first bar.
        EXPECT_DOUBLE_EQ(t.bars->y(0), counts[0] / 1000);
        EXPECT_EQ(t.chart->leftAxis().title(), "Probability of values per bin");
        EXPECT_EQ(t.chart->leftAxis().valueFormat(), "0.00");
        clickRadio(t.cumulativeProbability);
        // Cumulative probability ends at 1, up to the rounding of the running sum.
        EXPECT_NEAR(t.bars->y(t.bars->count() - 1), 1.0, 1e-12);
        EXPECT_EQ(t.chart->leftAxis().title(), "Cumulative probability density ");
        // Only this view sets an axis step of 0.1; going back to frequency must reset it to 0.
        EXPECT_EQ(t.chart->leftAxis().increment(), 0.1);
        const int theoryPoints = t.theory->count();
        clickRadio(t.cumulativeProbability); // already checked: nothing changes
        EXPECT_EQ(t.theory->count(), theoryPoints);
        clickRadio(t.frequency);
        // After the round trip the bars equal the first counts exactly, which shows that no view
        // drew new samples.
        EXPECT_EQ(ys(t.bars), counts);
        EXPECT_EQ(t.chart->leftAxis().increment(), 0);
    }
    // Only the uniform chart's cumulative-probability theory starts at (a − 1, 0).
    clickRadio(f->RadioButton4);
    // The discrete 1…10 theory has one point per value plus a start at a − 1 = 0 with probability
    // 0, so 11 points.
    ASSERT_EQ(f->Series2->count(), 11);
    EXPECT_EQ(f->Series2->x(0), 0);
    EXPECT_EQ(f->Series2->y(0), 0);
    EXPECT_TRUE(messages->messages.isEmpty());
}

// Each tab's check box switches the value marks of that tab's own bars off and on.
TEST_F(BasicDistributionsTest, ShowBinCountsTogglesTheMarksOfItsTab) {
    TFrameBasisDistributions* f = frame;
    const struct {
        QWidget* page;
        QCheckBox* box;
        ChartSeries* bars;
    } cases[] = {{f->TabItem1, f->CheckBox2, f->Series1},
                 {f->TabItem4, f->CheckBox3, f->Series3},
                 {f->TabItem2, f->CheckBox1, f->Series5},
                 {f->TabItem3, f->CheckBox4, f->Series7},
                 {f->TabItem9, f->CheckBox5, f->Series9}};
    for (const auto& c : cases) {
        showTab(c.page);
        EXPECT_TRUE(c.box->isChecked());
        EXPECT_TRUE(c.bars->marksVisible());
        // The click goes 8 pixels in, at mid-height, onto the check indicator, so the box toggles
        // through the mouse path.
        QTest::mouseClick(c.box, Qt::LeftButton, Qt::NoModifier, QPoint(8, c.box->height() / 2));
        EXPECT_FALSE(c.bars->marksVisible()) << c.box->objectName().toStdString();
        QTest::mouseClick(c.box, Qt::LeftButton, Qt::NoModifier, QPoint(8, c.box->height() / 2));
        EXPECT_TRUE(c.bars->marksVisible());
    }
}

// Visits all five tabs in an order unlike their own. After each visit, exactly one caption, the
// shown tab's, must be crimson.
TEST_F(BasicDistributionsTest, ClickedTabCaptionTurnsCrimson) {
    TFrameBasisDistributions* f = frame;
    QTabBar* bar = f->TabControl1->tabBar();
    for (QWidget* page : {f->TabItem9, f->TabItem2, f->TabItem4, f->TabItem3, f->TabItem1}) {
        showTab(page);
        EXPECT_EQ(f->TabControl1->currentWidget(), page);
        const int index = f->TabControl1->indexOf(page);
        for (int i = 0; i < bar->count(); ++i)
            EXPECT_EQ(bar->tabTextColor(i), i == index ? QColor(0xDC, 0x14, 0x3C) : QColor(Qt::black));
    }
}

TEST_F(BasicDistributionsTest, TheCrimsonCaptionIsTheShownTabsAlsoWithoutAClick) {
    // The tab bar also turns pages by the mouse wheel and the tab control by
    // Ctrl+Tab: the crimson caption still marks the page on screen.
    TFrameBasisDistributions* f = frame;
    QTabBar* bar = f->TabControl1->tabBar();
    // The shown index is read when the lambda is called, so it checks whatever page the last event
    // left on screen.
    auto expectShownCrimson = [&] {
        const int shown = f->TabControl1->currentIndex();
        for (int i = 0; i < bar->count(); ++i)
            EXPECT_EQ(bar->tabTextColor(i), i == shown ? QColor(0xDC, 0x14, 0x3C) : QColor(Qt::black)) << i;
    };
    const int first = f->TabControl1->currentIndex();
    // The wheel event is placed at the centre of the current tab so that the tab bar receives it.
    const QPoint at = bar->tabRect(first).center();
    // A delta of −120 is one wheel notch. After the event is sent, pending events are processed so
    // that any colour update has run.
    QWheelEvent wheel(at, bar->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(bar, &wheel);
    QApplication::processEvents();
    // If the page did not change, the colour check would prove nothing, hence ASSERT.
    ASSERT_NE(f->TabControl1->currentIndex(), first);
    expectShownCrimson();

    // Focus on the tab control lets Ctrl+Tab reach it as a page switch.
    f->activateWindow();
    f->TabControl1->setFocus();
    const int before = f->TabControl1->currentIndex();
    QTest::keyClick(f->TabControl1, Qt::Key_Tab, Qt::ControlModifier);
    QApplication::processEvents();
    ASSERT_NE(f->TabControl1->currentIndex(), before);
    expectShownCrimson();
}

TEST_F(BasicDistributionsTest, UnderlyingDistributionChoiceRerunsAfterTheClick) {
    TFrameBasisDistributions* f = frame;
    showTab(f->TabItem9);
    // With a fixed seed the Poisson run is repeatable.
    rng::seed(1508);
    clickRadio(f->RadioButton23);
    // The run is queued behind the click.
    EXPECT_EQ(f->Chart4->titleLines().value(0), "Central Limit Theorem: Sum of Continuous Uniform Samples ");
    // Only once the event loop runs does the queued rerun replace the chart and the read-outs.
    QApplication::processEvents();
    EXPECT_EQ(f->Chart4->titleLines().value(0), "Central Limit Theorem: Sum of Poisson Samples  ");
    EXPECT_EQ(f->Chart4->bottomAxis().title(), "Sum of 10 samples \u2014 Poisson distribution");
    // One Poisson(2.5) draw has mean 2.5 and SD sqrt(2.5) = 1.58. A sum of 10 draws has mean 25
    // and SD sqrt(25) = 5.
    EXPECT_EQ(text(f, "Edit62"), "2.50");
    EXPECT_EQ(text(f, "Edit61"), "1.58");
    EXPECT_EQ(text(f, "Edit64"), "25.00");
    EXPECT_EQ(text(f, "Edit63"), "5.00");
    // Edit88 and Edit87 hold the smallest and largest sum. Integer sums get one bin each, so sums
    // 10…42, for example, give 33 bins with the first bar at 10.5.
    const int smallest = text(f, "Edit88").toInt(), largest = text(f, "Edit87").toInt();
    const int bins = largest - smallest + 1;
    EXPECT_EQ(text(f, "Edit23"), QString::number(bins));
    ASSERT_EQ(f->Series9->count(), bins);
    EXPECT_DOUBLE_EQ(f->Series9->x(0), smallest + 0.5);
    EXPECT_EQ(sumOfY(f->Series9), 10000);
    // Mean of 10000 Poisson(25) sums: SE 5/100; SD 5: SE about 5/sqrt(20000).
    EXPECT_NEAR(num::toFloat(text(f, "Edit86")).value_or(0), 25, 5 * 0.05 + 0.005);
    EXPECT_NEAR(num::toFloat(text(f, "Edit26")).value_or(0), 5, 5 * 5 / 141.4 + 0.005);

    // Back to the uniform: it uses the Poisson run's bin count.
    clickRadio(f->RadioButton22);
    QApplication::processEvents();
    EXPECT_EQ(f->Series9->count(), bins);
    // Uniform sums span 0…10, so the first bar sits at half the width 10/bins.
    EXPECT_NEAR(f->Series9->x(0), 10.0 / bins / 2, 1e-12);

    clickRadio(f->RadioButton24);
    QApplication::processEvents();
    EXPECT_EQ(f->Chart4->titleLines().value(0), "Central Limit Theorem: Sum of Exponential Samples ");
    EXPECT_EQ(text(f, "Edit92"), "0.33");
    EXPECT_EQ(text(f, "Edit62"), "0.33");
    EXPECT_EQ(text(f, "Edit64"), "3.33"); // 10 · 1/3, not 10 · 0.33
    // Edit90 is the lower edge of the first bin: the first centre minus half the width, with the
    // width taken as the gap between the first two centres.
    EXPECT_EQ(text(f, "Edit90"), num::fixed(f->Series9->x(0) - (f->Series9->x(1) - f->Series9->x(0)) / 2, 5, 2));
    EXPECT_GT(f->Series9->y(f->Series9->count() - 1), 0); // the largest sum in the last bin
    EXPECT_TRUE(messages->messages.isEmpty());
}

// For each case, one bad value in one field, then the tab's button. Exactly one message with the
// expected fragment must appear, and no text and no chart on any tab may change.
TEST_F(BasicDistributionsTest, RefusedInputsLeaveTheScreenAsItWas) {
    TFrameBasisDistributions* f = frame;
    const struct {
        QWidget* page;
        TEdit* edit;
        const char* text;
        QPushButton* button;
        const char* message;
    } cases[] = {
        {f->TabItem1, f->Edit3, "1000000000", f->Button1, "The maximum is 1,000,000 samples."},
        {f->TabItem1, f->Edit3, "2.5", f->Button1, "'2.5' is not a valid integer value"},
        {f->TabItem1, f->Edit2, "NAN", f->Button1, "finite"},
        {f->TabItem1, f->Edit2, "0", f->Button1, "must not be smaller"},
        {f->TabItem1, f->Edit2, "1e9", f->Button1, "The maximum is 1000 bins"},
        {f->TabItem4, f->Edit5, "1e9", f->Button4, "between 0 and 100"},
        {f->TabItem4, f->Edit5, "-1", f->Button4, "between 0 and 100"},
        {f->TabItem4, f->Edit4, "0", f->Button4, "The minimum is 1 sample."},
        {f->TabItem2, f->Edit9, "1000000000", f->Button6, "The maximum is 1000 bins."},
        {f->TabItem2, f->Edit9, "0", f->Button6, "The minimum is 1 bin."},
        {f->TabItem3, f->Edit15, "0", f->Button5, "larger than 0"},
        {f->TabItem3, f->Edit18, "1", f->Button5, "The minimum is 2 bins."},
        {f->TabItem3, f->Edit14, "INF", f->Button5, "finite"},
        {f->TabItem9, f->Edit25, "1", f->Button7, "The minimum is 2 experiments."},
        {f->TabItem9, f->Edit22, "100000", f->Button7, "10,000,000 samples in all"},
        {f->TabItem9, f->Edit23, "0", f->Button7, "The minimum is 1 bin."},
        {f->TabItem9, f->Edit27, "-1", f->Button7, "larger than the interval minimum"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.edit->objectName().toStdString() + " = " + c.text);
        showTab(c.page);
        // The old text goes back at the end of each case, so each case starts from the default
        // screen.
        const QString old = c.edit->text();
        replaceText(c.edit, QString::fromLatin1(c.text));
        // The snapshot is taken after typing. The typed text is therefore part of before, and only
        // what a run would change gets compared.
        const QStringList before = allTexts();
        const std::vector<double> bars[] = {ys(f->Series1), ys(f->Series3), ys(f->Series5), ys(f->Series7),
                                            ys(f->Series9)};
        // Cleared after the snapshot, so only the messages from the button count.
        messages->messages.clear();
        click(c.button);
        // Lets any queued run or message happen before the checks.
        QApplication::processEvents();
        ASSERT_EQ(messages->messages.size(), 1);
        EXPECT_TRUE(messages->messages[0].contains(QString::fromLatin1(c.message)))
            << messages->messages[0].toStdString();
        EXPECT_EQ(allTexts(), before);
        const std::vector<double> after[] = {ys(f->Series1), ys(f->Series3), ys(f->Series5), ys(f->Series7),
                                             ys(f->Series9)};
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(after[i], bars[i]) << i;
        replaceText(c.edit, old);
    }
    EXPECT_FALSE(QApplication::overrideCursor()); // the hourglass is gone on every way out
}

TEST_F(BasicDistributionsTest, EveryKindOfBadInputInEveryFieldThenTheTabsButton) {
    // Each input of each tab with each kind of bad input, then the tab's
    // button: at most one message; a refusal changes no text and no chart,
    // and the next field starts from the screen as the last try left it.
    TFrameBasisDistributions* f = frame;
    const struct {
        QWidget* page;
        QPushButton* button;
    } tabs[] = {{f->TabItem1, f->Button1},
                {f->TabItem4, f->Button4},
                {f->TabItem2, f->Button6},
                {f->TabItem3, f->Button5},
                {f->TabItem9, f->Button7}};
    auto charts = [f] {
        return std::vector<std::vector<double>>{ys(f->Series1), ys(f->Series3), ys(f->Series5), ys(f->Series7),
                                                ys(f->Series9)};
    };
    int fields = 0;
    for (const auto& tab : tabs) {
        showTab(tab.page);
        // findChildren covers every TEdit on the page; the count at the end ensures that none was
        // skipped.
        for (TEdit* edit : tab.page->findChildren<TEdit*>()) {
            if (!edit->isEnabled()) continue; // a read-out now (the discrete bin count)
            ++fields;
            const QString old = edit->text();
            for (const BadInput& bad : kBadInputs) {
                SCOPED_TRACE(edit->objectName().toStdString() + " " + bad.kind);
                replaceText(edit, bad.text);
                const QStringList before = allTexts();
                const auto bars = charts();
                messages->messages.clear();
                click(tab.button);
                // An accepted input may start a background run. Waiting for it, up to kPatienceMs,
                // keeps late results from changing the screen during the next try.
                ASSERT_TRUE(QTest::qWaitFor([f] { return !f->findChild<BackgroundRun*>()->isRunning(); }, kPatienceMs));
                ASSERT_LE(messages->messages.size(), 1);
                // An accepted bad input shows no message and may redraw; only a refusal must leave
                // everything untouched.
                if (messages->messages.size() == 1) {
                    EXPECT_EQ(allTexts(), before);
                    EXPECT_EQ(charts(), bars);
                }
            }
            // Only the field's text is restored. Charts keep whatever accepted inputs drew, so the
            // next field starts from there.
            replaceText(edit, old);
        }
    }
    EXPECT_EQ(fields, 3 + 2 + 3 + 4 + 6); // the inputs of the five tabs, the discrete bin count aside
    EXPECT_FALSE(QApplication::overrideCursor());
}

TEST_F(BasicDistributionsTest, ATypedValueTheScreenRefusesChangesNoReadOut) {
    // Every input of every tab, with texts that some or all of them refuse:
    // typing them changes no other field (only a rate the exponential tab
    // takes shows its mean at once).
    TFrameBasisDistributions* f = frame;
    for (TEdit* edit : f->findChildren<TEdit*>()) {
        if (!edit->isEnabled()) continue; // a read-out now (the discrete bin count)
        const QString old = edit->text();
        // The texts cover non-numeric, empty, zero, negative, large, subnormal (1e-320), infinite
        // and NaN input.
        for (const char* typed : {"abc", "", "0", "-1", "201", "1e-320", "INF", "NAN"}) {
            SCOPED_TRACE(edit->objectName().toStdString() + " = " + typed);
            QStringList before = allTexts();
            replaceText(edit, QString::fromLatin1(typed));
            QStringList after = allTexts();
            // The edited field's own name=value entry is removed from both lists, so only the
            // other fields are compared.
            before.removeAt(before.indexOf(QRegularExpression("^" + edit->objectName() + "=.*")));
            after.removeAt(after.indexOf(QRegularExpression("^" + edit->objectName() + "=.*")));
            EXPECT_EQ(after, before);
        }
        replaceText(edit, old);
    }
    // Typing alone must never post a message.
    EXPECT_TRUE(messages->messages.isEmpty()) << messages->messages.join('|').toStdString();
}

TEST_F(BasicDistributionsTest, InputsThatOverflowAreRefusedForWhatTheyAre) {
    // Finite inputs whose derived value overflows: b - a for the continuous
    // uniform distribution, the mean 1/λ of the central-limit experiment's
    // exponential distribution and the span N × b of its uniform sums. One
    // message naming the real cause.
    TFrameBasisDistributions* f = frame;
    // -1e308 and 1e308 are finite, but b − a = 2e308 is beyond the double range.
    replaceText(f->Edit1, QStringLiteral("-1e308"));
    replaceText(f->Edit2, QStringLiteral("1e308"));
    // 1/1e-320 is about 1e320, also beyond the double range.
    replaceText(f->Edit91, QStringLiteral("1e-320"));
    // With 10 samples per sum, the span 10 × 1e308 overflows.
    replaceText(f->Edit27, QStringLiteral("1e308"));
    const struct {
        QWidget* page;
        QAbstractButton* choice; ///< clicked first; its own run may refuse too
        QPushButton* button;
        const char* message;
    } cases[] = {{f->TabItem1, f->RadioButton6, f->Button1, "The interval is too wide: b - a"},
                 {f->TabItem9, f->RadioButton24, f->Button7, "is too small: its mean interval"},
                 {f->TabItem9, f->RadioButton22, f->Button7, "The interval is too wide: N"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        showTab(c.page);
        // The choice queues a run that may refuse too. Processing events first lets its message
        // come and go before the snapshot and the clear.
        clickRadio(c.choice);
        QApplication::processEvents();
        const QStringList before = allTexts();
        const std::vector<double> bars[] = {ys(f->Series1), ys(f->Series9)};
        messages->messages.clear();
        click(c.button);
        QApplication::processEvents();
        ASSERT_EQ(messages->messages.size(), 1);
        EXPECT_TRUE(messages->messages[0].contains(QString::fromUtf8(c.message)))
            << messages->messages[0].toStdString();
        EXPECT_EQ(allTexts(), before);
        EXPECT_EQ(ys(f->Series1), bars[0]);
        EXPECT_EQ(ys(f->Series9), bars[1]);
    }
}

TEST_F(BasicDistributionsTest, EveryNewFrameReseedsTheGenerator) {
    // The same seed before two frames: without a reseed they would draw
    // the same 10000 sums.
    std::vector<double> first;
    for (int i = 0; i < 2; ++i) {
        rng::seed(1510);
        // open() builds a new frame, whose first run fills Series9.
        open();
        if (i == 0)
            first = ys(frame->Series9);
        else
            EXPECT_NE(ys(frame->Series9), first);
    }
}

TEST_F(BasicDistributionsTest, InformationButtonOpensTheExplanation) {
    click(frame->SpeedButton1);
    // links records what the button asked to open; it must be exactly one address, ending in the
    // explanation's file.
    ASSERT_EQ(links.size(), 1);
    EXPECT_TRUE(links[0].endsWith("/wp-content/uploads/2026/06/QMBasicDistributions.pdf"));
}

// Runs without the fixture: builds the main form and opens the screen through its menu slot.
TEST(BasicDistributionsShellTest, MenuEntryOpensTheScreen) {
    Messages::Recorder recorder;
    TForm1 form;
    // Invoked by name through the meta-object system, with DirectConnection so the slot has run
    // and the frame exists on return.
    QMetaObject::invokeMethod(&form, "ListBoxItem2Click", Qt::DirectConnection);
    ASSERT_NE(qobject_cast<TFrameBasisDistributions*>(form.CurrentFrame()), nullptr);
    EXPECT_EQ(form.Label1->text(), "Veltrano - Statistical Physics - Basic Distributions");
    EXPECT_TRUE(recorder.messages.isEmpty());
}

TEST_F(BasicDistributionsTest, ALongCentralLimitRunGoesBehindTheScreenWhichStaysUsable) {
    // 10⁶ experiments of 10 samples: the click returns at once, the
    // read-outs and the chart wait for the run, the tool bar shows progress,
    // and the other tabs can be used meanwhile.
    TFrameBasisDistributions* f = frame;
    showTab(f->TabItem9);
    const QString mean = text(f, "Edit86");
    replaceText(f->Edit25, QStringLiteral("1000000"));
    // The click returns at once while the run goes on in the background.
    click(f->Button7);
    auto* run = f->findChild<BackgroundRun*>("CentralLimitRun");
    ASSERT_NE(run, nullptr);
    EXPECT_TRUE(run->isRunning());
    EXPECT_TRUE(f->RunProgress->isVisible());
    EXPECT_EQ(text(f, "Edit86"), mean);
    // Until the run ends, the chart still holds the previous 10000 sums.
    EXPECT_EQ(sumOfY(f->Series9), 10000);
    showTab(f->TabItem1);
    click(f->Button1); // a uniform run of its own tab, at once
    EXPECT_EQ(sumOfY(f->Series1), 1000);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !run->isRunning(); }, 20000));
    EXPECT_FALSE(f->RunProgress->isVisible());
    // The finished run leaves 10⁶ sums in the bars.
    EXPECT_EQ(sumOfY(f->Series9), 1000000);
    // Sums of 10 U(0, 1): mean 5, SE 0.9129/1000.
    EXPECT_NEAR(num::toFloat(text(f, "Edit86")).value_or(0), 5, 0.005 + 5 * 0.0009129);
    EXPECT_TRUE(messages->messages.isEmpty());
}

TEST_F(BasicDistributionsTest, AStoppedCentralLimitRunLeavesTheScreenAsItWas) {
    TFrameBasisDistributions* f = frame;
    showTab(f->TabItem9);
    replaceText(f->Edit25, QStringLiteral("1000000"));
    const QStringList before = allTexts();
    const std::vector<double> bars = ys(f->Series9);
    click(f->Button7);
    auto* run = f->findChild<BackgroundRun*>("CentralLimitRun");
    ASSERT_TRUE(run->isRunning());
    // The check right after relies on cancel() stopping the run before it returns.
    run->cancel();
    EXPECT_FALSE(run->isRunning());
    // Any queued completion must not write partial results into the screen.
    QApplication::processEvents();
    EXPECT_EQ(allTexts(), before);
    EXPECT_EQ(ys(f->Series9), bars);
    EXPECT_FALSE(f->RunProgress->isVisible());
}

TEST(BasicDistributionsShellTest, BackAndClosingTheWindowDuringARunFreeTheFrame) {
    for (const bool back : {true, false}) {
        SCOPED_TRACE(back ? "back" : "close");
        Messages::Recorder recorder;
        auto form = std::make_unique<TForm1>();
        form->show();
        QMetaObject::invokeMethod(form.get(), "ListBoxItem2Click", Qt::DirectConnection);
        QPointer<TFrameBasisDistributions> frame = qobject_cast<TFrameBasisDistributions*>(form->CurrentFrame());
        ASSERT_TRUE(frame);
        frame->Edit25->setText(QStringLiteral("1000000"));
        frame->Edit22->setText(QStringLiteral("10"));
        frame->Edit21->setText(QStringLiteral("9"));
        frame->RadioButton23->setChecked(true);
        frame->Button7Click(); // 10⁸ draws of Poisson sums
        QPointer<BackgroundRun> run = frame->findChild<BackgroundRun*>("CentralLimitRun");
        ASSERT_TRUE(run && run->isRunning());
        // The back path goes through the shell's back button; the close path destroys the whole
        // form.
        if (back)
            form->SpeedButton2->click();
        else
            form.reset();
        EXPECT_FALSE(run && run->isRunning()); // stopped at once
        EXPECT_TRUE(framesFreed());
        // A QPointer turns null when its object is deleted, so these checks prove that the frame
        // and the run were destroyed.
        EXPECT_FALSE(frame);
        EXPECT_FALSE(run);
        EXPECT_TRUE(recorder.messages.isEmpty());
    }
}

TEST_F(BasicDistributionsTest, ChartsTakeTheRoomAndRunButtonsStayAtTheColumnFoot) {
    // The frame's sizes in a 1280 × 800 and a 1920 × 1080 window (less the
    // shell's tool bar).
    TFrameBasisDistributions* f = frame;
    const std::tuple<QWidget*, Chart*, QPushButton*> tabs[] = {{f->TabItem1, f->Chart1, f->Button1},
                                                               {f->TabItem4, f->Chart2, f->Button4},
                                                               {f->TabItem2, f->Chart3, f->Button6},
                                                               {f->TabItem3, f->Chart5, f->Button5},
                                                               {f->TabItem9, f->Chart4, f->Button7}};
    // The heights are the windows less the tool bar: 800 − 752 = 48 pixels, and likewise 1080 −
    // 1032.
    for (const QSize size : {QSize(1280, 752), QSize(1920, 1032)}) {
        f->resize(size);
        for (const auto& [page, chart, button] : tabs) {
            SCOPED_TRACE(page->objectName().toStdString() + " at " + std::to_string(size.width()));
            showTab(page);
            const QRect area = page->rect();
            // The chart lies inside the page, within 16 pixels of its right and bottom edges.
            EXPECT_TRUE(area.contains(chart->geometry()));
            EXPECT_LE(area.right() - chart->geometry().right(), 16);
            EXPECT_LE(area.bottom() - chart->geometry().bottom(), 16);
            EXPECT_TRUE(area.contains(button->geometry()));
            EXPECT_LE(area.bottom() - button->geometry().bottom(), 16);
            // No other direct child of the page may overlap the run button.
            for (QWidget* other : page->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
                if (other == button) continue;
                EXPECT_FALSE(other->geometry().intersects(button->geometry())) << other->objectName().toStdString();
            }
        }
    }
}
