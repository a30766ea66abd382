// The exponential tab's mean μ = 1/λ follows the rate λ as it is typed:
// the mean of the text when the sampler would take it, otherwise the mean of
// the last rate it took (the opening λ = 3: 1/3 shown with two decimals,
// 0.33; λ = 5: 0.20).
#include "support/BadInputs.h"
#include "support/BasicDistributionsFixture.h"

#include <QClipboard>
#include <QGuiApplication>

class BasicDistributionsTypingTest : public BasicDistributionsTest {
protected:
    /// Types the text into the rate key by key, as the user does, over the
    /// text there; a line break comes as the user's paste of it.
    void typeRate(const QString& text) {
        TEdit* edit = frame->Edit7;
        edit->setFocus();
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(edit, Qt::Key_Delete);
        if (text.contains(QLatin1Char('\n'))) {
            QGuiApplication::clipboard()->setText(text);
            QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
        } else {
            QTest::keyClicks(edit, text);
        }
    }
};

TEST_F(BasicDistributionsTypingTest, ExponentialRateFollowsAtOnceAndTheHistogramAtTheClick) {
    TFrameBasisDistributions* f = frame;
    showTab(f->TabItem2);
    const QString largest = text(f, "Edit10");
    // Typed key by key: the mean follows every keystroke ("2" gives 0.50, "25" 0.04).
    f->activateWindow();
    f->Edit7->setFocus();
    f->Edit7->selectAll();
    QTest::keyClick(f->Edit7, Qt::Key_2);
    EXPECT_EQ(text(f, "Edit8"), "0.50");
    QTest::keyClick(f->Edit7, Qt::Key_5);
    EXPECT_EQ(text(f, "Edit8"), "0.04");
    QTest::keyClick(f->Edit7, Qt::Key_Backspace);
    QTest::keyClick(f->Edit7, Qt::Key_Backspace);
    EXPECT_EQ(text(f, "Edit8"), "0.33"); // no rate yet: the mean of the run shown
    QTest::keyClick(f->Edit7, Qt::Key_4);
    EXPECT_EQ(text(f, "Edit8"), "0.25");
    EXPECT_EQ(text(f, "Edit10"), largest);
    replaceText(f->Edit7, "200");
    EXPECT_EQ(text(f, "Edit8"), "0.01"); // 1/200 = 0.005 rounds up
    // Above 200 the two-decimal mean would be 0.00: the rate is refused, the
    // mean is that of the run shown, and the run stays.
    replaceText(f->Edit7, "201");
    EXPECT_EQ(text(f, "Edit8"), "0.33");
    const QStringList before = allTexts();
    const std::vector<double> bars = ys(f->Series5);
    click(f->Button6);
    ASSERT_EQ(messages->messages.size(), 1);
    EXPECT_TRUE(messages->messages[0].contains("at most 200")) << messages->messages[0].toStdString();
    EXPECT_EQ(allTexts(), before);
    EXPECT_EQ(ys(f->Series5), bars);

    // A rate above 0 whose mean 1/λ overflows: refused too, one message
    // that names the rate, not a mean "below 0.01".
    replaceText(f->Edit7, "1e-320");
    EXPECT_EQ(text(f, "Edit8"), "0.33");
    const QStringList typed = allTexts();
    click(f->Button6);
    ASSERT_EQ(messages->messages.size(), 2);
    EXPECT_TRUE(messages->messages[1].contains("too small")) << messages->messages[1].toStdString();
    EXPECT_EQ(allTexts(), typed);
    EXPECT_EQ(ys(f->Series5), bars);
    messages->messages.removeLast();

    replaceText(f->Edit7, "abc");
    click(f->Button6);
    ASSERT_EQ(messages->messages.size(), 2);
    EXPECT_EQ(messages->messages[1], "'abc' is not a valid floating point value");

    rng::seed(1509);
    replaceText(f->Edit7, "4");
    replaceText(f->Edit6, "100000");
    click(f->Button6);
    EXPECT_EQ(messages->messages.size(), 2);
    EXPECT_EQ(sumOfY(f->Series5), 100000);
    // Bin 0 holds 1 − e^(−w/0.25) of the samples: 5 binomial SDs.
    const double w = f->Series5->x(1) - f->Series5->x(0);
    const double p = 1 - std::exp(-w / 0.25);
    EXPECT_NEAR(f->Series5->y(0), 1e5 * p, 5 * std::sqrt(1e5 * p * (1 - p)));
}

TEST_F(BasicDistributionsTypingTest, ARefusedRateShowsTheMeanOfTheLastRateTaken) {
    showTab(frame->TabItem2);
    // Typed on the way to each: "50" (0.02), "1" (1.00), "1e-32" (1E32).
    const char* refusedRates[] = {"500", "1e308", "1e-320"};
    for (const char* rate : refusedRates) {
        SCOPED_TRACE(rate);
        typeRate(QString::fromLatin1(rate));
        EXPECT_EQ(text(frame, "Edit8"), "0.33");
    }
    // Every kind of bad input, then the tab's button: one message, and the
    // mean still that of λ = 3.
    for (const BadInput& bad : kBadInputs) {
        SCOPED_TRACE(bad.kind);
        typeRate(bad.text);
        EXPECT_EQ(text(frame, "Edit8"), "0.33");
        const QStringList before = allTexts();
        messages->messages.clear();
        click(frame->Button6);
        EXPECT_EQ(messages->messages.size(), 1);
        EXPECT_EQ(allTexts(), before);
    }
    // A rate taken by the sampler is the one a refused text falls back on.
    typeRate(QStringLiteral("5"));
    EXPECT_EQ(text(frame, "Edit8"), "0.20");
    messages->messages.clear();
    click(frame->Button6);
    EXPECT_TRUE(messages->messages.isEmpty());
    typeRate(QStringLiteral("500"));
    EXPECT_EQ(text(frame, "Edit8"), "0.20");
    // A rate typed but not yet sampled shows its own mean, and a refused one
    // after it that of the last rate sampled.
    typeRate(QStringLiteral("4"));
    EXPECT_EQ(text(frame, "Edit8"), "0.25");
    typeRate(QStringLiteral("4x"));
    EXPECT_EQ(text(frame, "Edit8"), "0.20");
}
