// Small services of the platform layer: the hourglass guard, the message
// sink, and number texts that ignore the user's regional settings.
#include "common/HourglassCursor.h"
#include "common/Messages.h"
#include "common/Numbers.h"
#include "support/ScreenTest.h"

#include <QGuiApplication>
#include <QLineEdit>
#include <QLocale>
#include <stdexcept>

class PlatformServicesTest : public ScreenTest {};

TEST_F(PlatformServicesTest, HourglassIsRestoredOnEveryWayOut) {
    // This precondition makes sure a cursor left over from an earlier test cannot pass for one set
    // here.
    ASSERT_EQ(QGuiApplication::overrideCursor(), nullptr);
    {
        HourglassCursor busy;
        ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
        EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
    }
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    // The guard must also give the cursor back when its scope is left by an exception.
    try {
        HourglassCursor busy;
        throw std::runtime_error("failed run");
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST_F(PlatformServicesTest, MessagesAndQuestionsGoToTheSink) {
    Messages::showMessage(QStringLiteral("Hello"));
    // The queued answers are handed out in the order the questions are asked, so "Restore?" gets
    // false and "Reset?" gets true.
    messages->answers = {false, true};
    QList<bool> results;
    Messages::askYesNo(QStringLiteral("Restore?"), [&](bool yes) { results << yes; });
    Messages::askYesNo(QStringLiteral("Reset?"), [&](bool yes) { results << yes; });
    EXPECT_EQ(messages->messages, QStringList{"Hello"});
    EXPECT_EQ(messages->questions, QStringList({"Restore?", "Reset?"}));
    EXPECT_EQ(results, QList<bool>({false, true}));
}

TEST_F(PlatformServicesTest, EditReadersShowOneMessageOnFailure) {
    QLineEdit edit;
    edit.setText(QStringLiteral("3,5"));
    // Each failed read shows exactly one message. readFloat uses the standard conversion text,
    // while readInt shows the caller's text in its place.
    EXPECT_FALSE(num::readFloat(&edit));
    edit.setText(QStringLiteral("2.5"));
    EXPECT_FALSE(num::readInt(&edit, QStringLiteral("Whole numbers only")));
    EXPECT_EQ(messages->messages, QStringList({"'3,5' is not a valid floating point value", "Whole numbers only"}));
    // Spaces around the number are trimmed before it is read.
    edit.setText(QStringLiteral(" 2.5 "));
    EXPECT_EQ(num::readFloat(&edit), 2.5);
}

TEST_F(PlatformServicesTest, NumberTextsIgnoreTheRegionalSettings) {
    const QLocale previous;
    // A German default locale would use a comma as its decimal mark, so these texts must parse and
    // print the same regardless of it.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_FALSE(num::toFloat(QStringLiteral("3,5")));
    EXPECT_EQ(num::toFloat(QStringLiteral("3.5")), 3.5);
    EXPECT_EQ(num::fixed(1801.78, 7, 3), "1801.780");
    EXPECT_EQ(num::pattern(QStringLiteral("#,##0.000"), 1234567.5), "1234567.500");
    // Restoring the default keeps the German locale from reaching later tests. The EXPECTs above
    // do not return early, so this line always runs.
    QLocale::setDefault(previous);
}
