// The hydrogen-atom screen refuses what it cannot draw: quantum numbers, a
// point count, the calculator's bounds. A refused run changes nothing a
// later action reads: the calculator keeps answering for the state shown.
// Expected probabilities within r: with y = 2r/(n a₀), the radial density
// r²R²ₙₗ of a state with l = n − 1 is ∝ y^(2n)e^(−y), so
// P(r) = 1 − e^(−y)·Σₖ₌₀^(2n) yᵏ/k! (by hand; python3 for the digits):
// (3, 2) within 5 a₀ (y = 10/3) 5.3201e-02, (2, 1) within 5 a₀ (y = 5)
// 5.5951e-01.
#include "support/BadInputs.h"
#include "support/HydrogenAtomFixture.h"

namespace {

const QString kWithin5Of32 = QStringLiteral("5.3201E-02");
const QString kWithin5Of21 = QStringLiteral("5.5951E-01");
const QString kTooFew = QStringLiteral(
    "The number of points to be plotted is too small. The number of points to be plotted must be at least 1 and at "
    "most 30,000.");

} // namespace

class HydrogenAtomRefusalTest : public HydrogenAtomTest {
protected:
    /// The calculator over r₁ … r₂ [a₀]: the probability it shows.
    QString calculate(const char* r1, const char* r2) {
        replaceText(frame->Edit8, QString::fromLatin1(r1));
        replaceText(frame->Edit11, QString::fromLatin1(r2));
        click(frame->Button3);
        return t("Edit14");
    }
};

TEST_F(HydrogenAtomRefusalTest, CalculatorRefusesBadBoundsOnce) {
    const char* bounds[][2] = {{"2", "1"}, {"-1", "1"}, {"abc", "1"}, {"0", "INF"}, {"NAN", "1"}, {"1", "1"}};
    for (const auto& b : bounds) {
        messages->messages.clear();
        replaceText(frame->Edit8, QString::fromLatin1(b[0]));
        replaceText(frame->Edit11, QString::fromLatin1(b[1]));
        click(frame->Button3);
        EXPECT_EQ(messages->messages,
                  QStringList{QStringLiteral("Boundary values must be numbers (float) > 0 and the 1st value must "
                                             "also be < the 2nd value! ")})
            << b[0] << " " << b[1];
        EXPECT_EQ(t("Edit14"), QStringLiteral("9.9974E-01"));
    }
    // A huge interval is integrated with a bounded number of steps.
    replaceText(frame->Edit8, QStringLiteral("0"));
    replaceText(frame->Edit11, QStringLiteral("1e6"));
    click(frame->Button3); // at most 10⁷ intervals, where 10⁹ evaluations would take minutes
    EXPECT_EQ(t("Edit14"), QStringLiteral("1.0000E+00"));
}

TEST_F(HydrogenAtomRefusalTest, RefusedQuantumNumbersChangeNothing) {
    const QStringList before = screen();
    const char* states[][3] = {{"11", "0", "0"},  {"3", "3", "0"},   {"3", "2", "3"}, {"2.5", "0", "0"},
                               {"3", "2.5", "0"}, {"3", "2", "2.5"}, {"0", "0", "0"}, {"3", "-1", "0"}};
    for (const auto& s : states) {
        messages->messages.clear();
        setState(s[0], s[1], s[2]);
        plot();
        ASSERT_EQ(messages->messages.size(), 1) << s[0] << " " << s[1] << " " << s[2];
        EXPECT_TRUE(messages->messages[0].startsWith(QStringLiteral("Een of meer ongeldige waarden!")));
        EXPECT_TRUE(messages->messages[0].endsWith(QStringLiteral("Bovendien moet n <= 10 zijn! ")));
        EXPECT_EQ(screen(), before) << s[0] << " " << s[1] << " " << s[2];
    }
    // The calculator answers for the state shown, (3, 2), not for the
    // refused one, and blames nothing.
    messages->messages.clear();
    setState("2", "5", "0");
    plot();
    EXPECT_EQ(calculate("0", "5"), kWithin5Of32);
    EXPECT_EQ(messages->messages.size(), 1);
}

TEST_F(HydrogenAtomRefusalTest, ARefusedPointCountLeavesTheScreenAsItWas) {
    // Another state with a count that is no integer, too large or too small: one
    // message, and the scene, read-outs, charts and counts of the opening
    // cloud stay, with its radial charts of R(3, 2).
    click(frame->SpeedButton3); // the radial probability chart shows too
    const QStringList before = screen();
    const struct {
        const char* points;
        QString message;
    } refused[] = {
        {"abc", QStringLiteral("'abc' is not a valid integer value")},
        {"2.5", QStringLiteral("'2.5' is not a valid integer value")},
        {"", QStringLiteral("'' is not a valid integer value")},
        {"40000", QStringLiteral("The number of points to be plotted is too large. The number of points to be "
                                 "plotted must be less than or equal to 30,000.")},
        {"30001", QStringLiteral("The number of points to be plotted is too large. The number of points to be "
                                 "plotted must be less than or equal to 30,000.")},
        {"0", kTooFew},
        {"-0", kTooFew},
        {"-1", kTooFew},
    };
    for (const auto& r : refused) {
        messages->messages.clear();
        setState("2", "1", "1");
        replaceText(frame->Edit13, QString::fromLatin1(r.points));
        plot();
        EXPECT_EQ(messages->messages, QStringList{r.message}) << r.points;
        EXPECT_EQ(screen(), before) << r.points;
    }
    // The surface reads no count: with one the cloud would refuse, it draws.
    messages->messages.clear();
    clickRadio(frame->RadioButton16);
    plot();
    EXPECT_TRUE(messages->messages.isEmpty());
    EXPECT_EQ(frame->Text3D1->text(), QStringLiteral("Probability density function"));
    EXPECT_EQ(t("Label9"), QStringLiteral("E\u2099-n=2 : "));
}

TEST_F(HydrogenAtomRefusalTest, PointCountLimits) {
    replaceText(frame->Edit13, QStringLiteral("1"));
    plot();
    EXPECT_EQ(hits(), 1);
    EXPECT_EQ(frame->Cloud->pointCount(), 1);

    replaceText(frame->Edit13, QStringLiteral("100"));
    plot();
    EXPECT_EQ(t("Label23"), QStringLiteral("Finding points to plot: 0 / 100"));

    replaceText(frame->Edit13, QStringLiteral("30000"));
    plot();
    EXPECT_EQ(frame->Cloud->pointCount(), 30000);
    EXPECT_EQ(hits(), 30000);
    EXPECT_TRUE(messages->messages.isEmpty());
}

TEST_F(HydrogenAtomRefusalTest, EveryRefusedPlotLeavesTheCalculatorOnTheStateShown) {
    // Each kind of bad input in each field of the run, the others holding
    // the state (2, 1, 1) with 2000 points: one message naming what was
    // refused, the screen as it was, and then "Calculate" answers for the
    // opening state (3, 2) without a message.
    const QStringList before = screen();
    const QString quantumMessageStart = QStringLiteral("Een of meer ongeldige waarden!");
    QLineEdit* fields[] = {frame->Edit5, frame->Edit4, frame->Edit6, frame->Edit13};
    for (QLineEdit* field : fields) {
        for (const BadInput& bad : kBadInputs) {
            const bool zero = bad.text == QStringLiteral("0") || bad.text == QStringLiteral("-0");
            if (field == frame->Edit6 && zero) continue; // m = 0 is a state of l = 1
            SCOPED_TRACE(field->objectName().toStdString() + " " + bad.kind);
            setState("2", "1", "1");
            replaceText(frame->Edit13, QStringLiteral("2000"));
            replaceText(field, bad.text);
            messages->messages.clear();
            plot();
            ASSERT_EQ(messages->messages.size(), 1);
            if (field != frame->Edit13)
                EXPECT_TRUE(messages->messages[0].startsWith(quantumMessageStart));
            else if (zero)
                EXPECT_EQ(messages->messages[0], kTooFew);
            else
                EXPECT_EQ(messages->messages[0], QStringLiteral("'%1' is not a valid integer value").arg(bad.text));
            EXPECT_EQ(screen(), before);
            EXPECT_EQ(calculate("0", "5"), kWithin5Of32);
            EXPECT_EQ(calculate("0", "30"), QStringLiteral("9.9974E-01"));
            EXPECT_EQ(messages->messages.size(), 1);
            EXPECT_TRUE(frame->Button2->isEnabled());
        }
    }
    // An accepted run is what moves the calculator.
    setState("2", "1", "1");
    replaceText(frame->Edit13, QStringLiteral("10"));
    messages->messages.clear();
    plot();
    EXPECT_EQ(calculate("0", "5"), kWithin5Of21);
    EXPECT_TRUE(messages->messages.isEmpty());
}

TEST_F(HydrogenAtomRefusalTest, TheCalculatorRefusesEveryBadBound) {
    // A lower bound of 0, −0 or a tiny number is a bound, and so is an
    // upper bound of 10¹¹ or a tiny one (an interval too short for a step);
    // every other kind is refused in either field with the bounds message,
    // and the probability shown stays.
    const struct {
        QLineEdit* field;
        QStringList bounds;
    } fields[] = {
        {frame->Edit8, {QStringLiteral("0"), QStringLiteral("-0"), QStringLiteral("1e-320")}},
        {frame->Edit11, {QStringLiteral("99999999999"), QStringLiteral("1e-320")}},
    };
    for (const auto& f : fields) {
        for (const BadInput& bad : kBadInputs) {
            if (f.bounds.contains(bad.text)) continue;
            SCOPED_TRACE(f.field->objectName().toStdString() + " " + bad.kind);
            replaceText(frame->Edit8, QStringLiteral("0"));
            replaceText(frame->Edit11, QStringLiteral("5"));
            replaceText(f.field, bad.text);
            messages->messages.clear();
            click(frame->Button3);
            EXPECT_EQ(messages->messages.size(), 1);
            EXPECT_EQ(t("Edit14"), QStringLiteral("9.9974E-01"));
        }
    }
}
