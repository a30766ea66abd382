#pragma once
// The fixture of every screen test of a frame: the frame shown at the host
// panel's size in the program's opening window (1280 × 800 less the shell's
// 48-pixel tool bar), so that real mouse clicks reach its controls as they
// reach the user's, with helpers that type a value and press its "Ok" button.

#include "support/ScreenTest.h"

#include <QApplication>
#include <QTest>
#include <functional>
#include <initializer_list>
#include <utility>

template <typename Frame> class ShownFrameTest : public ScreenTest {
protected:
    /// The host panel in a 1280 × 800 window.
    static constexpr int kWidth = 1280;
    static constexpr int kHeight = 752;

    void SetUp() override {
        ScreenTest::SetUp();
        beforeOpen();
        if (!HasFatalFailure() && openOnSetUp) open();
    }
    void TearDown() override {
        // The program's event loop runs between a handler and the user's
        // next click (the one that closes the frame): queued set-up of
        // objects the last handler made (3-D nodes) runs before the frame goes.
        if (frame) QCoreApplication::processEvents();
        delete frame;
        frame = nullptr;
        afterClose();
        ScreenTest::TearDown();
    }
    /// Runs before the frame is made (seeding the generator, choosing a data
    /// folder), and after it is freed.
    virtual void beforeOpen() {}
    virtual void afterClose() {}

    /// Makes the frame (again, when there is one), shows it and waits until
    /// the display shows it and gives it the keyboard: the one waiting rule
    /// of the screen tests, so that clicks and keys reach it at once.
    void open() {
        delete frame;
        frame = new Frame(nullptr);
        frame->resize(kWidth, kHeight);
        frame->show();
        frame->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(frame, kPatienceMs));
        ASSERT_TRUE(QTest::qWaitForWindowActive(frame, kPatienceMs));
    }

    QString t(const char* name) { return text(frame, name); }
    /// Replaces an edit's text and presses its "Ok" button with the mouse.
    void enter(QLineEdit* edit, const QString& value, QAbstractButton* ok) {
        replaceText(edit, value);
        click(ok);
    }

    /// Types each of the texts every input must survive ("abc", "3,5", "",
    /// "INF", "NAN", 0, a negative number, 1e-320, 1e308) into each edit and
    /// presses its button: each shows at most one message of its own (texts
    /// starting "Invalid value!"), and `after` checks the screen after each
    /// try (bounded curves, for one: a runaway loop never returns and meets
    /// the test's time-out).
    void sweepBadTexts(std::initializer_list<std::pair<QLineEdit*, QAbstractButton*>> inputs,
                       const std::function<void()>& after) {
        for (const auto& [edit, ok] : inputs)
            for (const char* text : {"abc", "3,5", "", "INF", "NAN", "0", "-7", "1e-320", "1e308"}) {
                SCOPED_TRACE(edit->objectName().toStdString() + " " + text);
                messages->messages.clear();
                enter(edit, QString::fromLatin1(text), ok);
                QApplication::processEvents();
                EXPECT_LE(messages->messages.filter(QStringLiteral("Invalid value!")).size(), 1);
                after();
            }
    }

    /// Whether the frame is opened by SetUp; a fixture that prepares files
    /// the frame reads when it opens clears it and calls open() itself.
    bool openOnSetUp = true;
    Frame* frame = nullptr;
};
