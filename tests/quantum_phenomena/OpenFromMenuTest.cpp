// Opening a light simulation from the menu draws its frame once: the first
// paint after the click covers the whole frame, and nothing is left to draw
// it a second time.
#include "common/SimulationFrame.h"
#include "shell/Unit1.h"
#include "support/ScreenTest.h"

#include <QApplication>
#include <QTest>

namespace {

/// Counts the paint events a widget receives.
class PaintCounter : public QObject {
public:
    int paints = 0;
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint) ++paints;
        return false;
    }
};

} // namespace

class OpenFromMenuTest : public ScreenTest {};

TEST_F(OpenFromMenuTest, ALightFrameIsPaintedOnceWhenItOpens) {
    TForm1 form;
    form.resize(1280, 800);
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form, kPatienceMs));
    // Blackbody, photoelectric, Bohr, slits, 1-D box, oscillator, tunnelling.
    for (const char* entry : {"ListBoxItem23", "ListBoxItem24", "ListBoxItem31", "ListBoxItem8", "ListBoxItem26",
                              "ListBoxItem27", "ListBoxItem28"}) {
        SCOPED_TRACE(entry);
        invoke(&form, (QByteArray(entry) + "Click").constData());
        SimulationFrame* frame = form.CurrentFrame();
        ASSERT_NE(frame, nullptr);
        PaintCounter counter;
        frame->installEventFilter(&counter);
        QApplication::processEvents();
        QTest::qWait(50); // anything queued by the first paint
        EXPECT_EQ(counter.paints, 1);
        frame->removeEventFilter(&counter);
        invoke(&form, "SpeedButton2Click");
        QApplication::processEvents();
    }
}
