/*
 * Provides the screen-test helpers: a counter that stores each chart's redraw count at
 * construction and later reports the difference, a fixture whose SetUp collects opened links into
 * `links` and records messages, waits that poll until frames are disposed or a 3-D view stops
 * drawing, and helpers that edit, type, click and call slots.
 */
#include "support/ScreenTest.h"

#include "common/Links.h"
#include "common/SimulationFrame.h"

#include "common/Chart.h"
#include "common/Viewport3D.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTest>

ChartDrawCounter::ChartDrawCounter(QWidget* root) {
    for (Chart* chart : root->findChildren<Chart*>())
        m_charts[chart->objectName()] = {chart, chart->redrawCount()};
}

int ChartDrawCounter::of(const char* name) const {
    const auto it = m_charts.find(QString::fromLatin1(name));
    // -1 marks a name not found below the root, or a chart destroyed since, because the QPointer
    // then reads null.
    if (it == m_charts.end() || !it->second.chart) return -1;
    // A chart at 3 redraws when counted and 5 now gives 2.
    return it->second.chart->redrawCount() - it->second.before;
}

int ChartDrawCounter::total() const {
    int n = 0;
    for (const auto& [name, counted] : m_charts)
        if (counted.chart) n += counted.chart->redrawCount() - counted.before;
    return n;
}

void ScreenTest::SetUp() {
    messages = new Messages::Recorder();
    Links::setSink([this](const QString& address) { links << address; });
}

void ScreenTest::TearDown() {
    // The sink lambda captures this fixture, so it is cleared before the fixture is torn down.
    Links::setSink({});
    delete messages;
    messages = nullptr;
}

bool framesFreed() {
    return QTest::qWaitFor([] { return !SimulationFrame::disposalsPending(); }, kPatienceMs);
}

bool comesToRest(const Viewport3D& view) {
    quint64 last = view.frameCount();
    QElapsedTimer still;
    still.start();
    return QTest::qWaitFor(
        [&] {
            // Each new frame restarts the timer, so a view that keeps drawing never reaches 400
            // ms.
            if (view.frameCount() != last) {
                last = view.frameCount();
                still.restart();
            }
            return still.elapsed() >= 400;
        },
        kPatienceMs);
}

void ScreenTest::replaceText(QLineEdit* edit, const QString& text) {
    ASSERT_NE(edit, nullptr);
    edit->selectAll();
    edit->insert(text);
    EXPECT_EQ(edit->text(), text);
}

void ScreenTest::typeKeys(QWidget* editor, const QString& text) {
    ASSERT_NE(editor, nullptr);
    // Ctrl+A selects everything, so the typed keys replace the old text instead of adding to it.
    QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(editor, Qt::Key_Delete);
    QTest::keyClicks(editor, text);
}

namespace {

/// The focus moves only inside the active window, and a shown window becomes
/// active a little later, when the display says so: wait for that first.
void makeActive(QWidget* widget) {
    QWidget* window = widget->window();
    // A hidden window or one that is already active needs no wait.
    if (!window->isVisible() || window->isActiveWindow()) return;
    window->activateWindow();
    (void)QTest::qWaitForWindowActive(window, kPatienceMs);
}

} // namespace

void ScreenTest::click(QAbstractButton* button) {
    ASSERT_NE(button, nullptr);
    makeActive(button);
    // A real press and release, so that focus moves (and the edit that had
    // it runs its exit handler) exactly as under the user's mouse.
    QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, button->rect().center());
}

void ScreenTest::invoke(QObject* target, const char* handler) {
    ASSERT_NE(target, nullptr);
    // DirectConnection runs the slot at once on this thread, so its effects are visible when
    // invoke returns.
    EXPECT_TRUE(QMetaObject::invokeMethod(target, handler, Qt::DirectConnection)) << "no handler " << handler;
}

QString ScreenTest::text(QObject* root, const char* name) {
    if (auto* e = root->findChild<QLineEdit*>(QString::fromLatin1(name))) return e->text();
    // Other components are read through their text property; a missing property converts to an
    // empty string.
    if (auto* w = root->findChild<QObject*>(QString::fromLatin1(name))) return w->property("text").toString();
    ADD_FAILURE() << "no component " << name;
    return {};
}
