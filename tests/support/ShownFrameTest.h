#pragma once
// A screen test of one frame, shown at the host panel's size (1280 × 752) so
// that real mouse clicks reach its controls, with a helper that types a
// value and presses its "Ok" button.

#include "support/ScreenTest.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTest>
#include <functional>
#include <initializer_list>
#include <utility>

template <typename Frame> class ShownFrameTest : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        frame = new Frame(nullptr);
        frame->resize(1280, 752);
        frame->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(frame));
    }
    void TearDown() override {
        delete frame;
        ScreenTest::TearDown();
    }
    QString t(const char* name) { return text(frame, name); }
    /// Types into an edit and presses its "Ok" button with the mouse.
    void enter(QLineEdit* edit, const QString& value, QAbstractButton* ok) {
        type(edit, value);
        click(ok);
    }

    /// Types each of the texts every input must survive ("abc", "3,5", "",
    /// "INF", "NAN", 0, a negative number, 1e-320, 1e308) into each edit and
    /// presses its button: each takes well under 100 ms and shows at most one
    /// message of its own (texts starting "Invalid value!"); `after` checks
    /// the screen after each try.
    void sweepBadTexts(std::initializer_list<std::pair<QLineEdit*, QAbstractButton*>> inputs,
                       const std::function<void()>& after) {
        for (const auto& [edit, ok] : inputs)
            for (const char* text : {"abc", "3,5", "", "INF", "NAN", "0", "-7", "1e-320", "1e308"}) {
                SCOPED_TRACE(edit->objectName().toStdString() + " " + text);
                messages->messages.clear();
                QElapsedTimer timer;
                timer.start();
                enter(edit, QString::fromLatin1(text), ok);
                QApplication::processEvents();
                EXPECT_LT(timer.elapsed(), 100);
                EXPECT_LE(messages->messages.filter(QStringLiteral("Invalid value!")).size(), 1);
                after();
            }
    }

    Frame* frame = nullptr;
};
