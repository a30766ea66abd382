#pragma once
// A screen test of one frame, shown at the host panel's size (1280 × 752) so
// that real mouse clicks reach its controls, with a helper that types a
// value and presses its "Ok" button.

#include "support/ScreenTest.h"

#include <QTest>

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

    Frame* frame = nullptr;
};
