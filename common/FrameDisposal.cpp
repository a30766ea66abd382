#include "common/FrameDisposal.h"

#include "common/SimulationFrame.h"
#include "common/Viewport3D.h"

#include <QElapsedTimer>
#include <QFrame>
#include <QGroupBox>
#include <QStackedWidget>
#include <QTabWidget>
#include <QWidget>
#include <algorithm>
#if defined(__GLIBC__)
#include <malloc.h>
#endif
#include <utility>

namespace {

/// What a step may spend freeing. A step of its own, in which a 3-D engine
/// takes in the removal of a scene's part, takes 6-8 ms here whatever the
/// part: fewer, larger parts free a scene sooner and block no longer (with
/// 1 ms parts the hydrogen atom's longest pass was 15-17 ms, with 3 ms
/// 9-10, with 5 ms 12-13). One widget bigger than the rest may overrun it.
constexpr qint64 kStepBudgetNs = 3'000'000;

std::vector<FrameDisposal*>& running() {
    static std::vector<FrameDisposal*> disposals;
    return disposals;
}

/// The allocator keeps what a screen freed for later allocations, a few
/// megabytes the menu has no use for. Given back to the system at once, the
/// next screen would take them again page by page (some 4 ms more to open):
/// they go back only once the menu has stood alone this long.
constexpr int kMenuAloneBeforeGiveBackMs = 1000;

QTimer& giveBackTimer() {
    static QTimer* timer = [] {
        auto* t = new QTimer;
        t->setSingleShot(true);
        QObject::connect(t, &QTimer::timeout, [] {
#if defined(__GLIBC__)
            malloc_trim(0);
#endif
        });
        return t;
    }();
    return *timer;
}

QList<QWidget*> directChildWidgets(QWidget* w) { return w->findChildren<QWidget*>(Qt::FindDirectChildrenOnly); }

QList<QWidget*> pagesOf(QWidget* w) {
    QList<QWidget*> pages;
    if (auto* tabs = qobject_cast<QTabWidget*>(w))
        for (int i = 0; i < tabs->count(); ++i)
            pages.append(tabs->widget(i));
    if (auto* stack = qobject_cast<QStackedWidget*>(w))
        for (int i = 0; i < stack->count(); ++i)
            pages.append(stack->widget(i));
    return pages;
}

/// The parts of `w` that may go before it, one at a time: the children of
/// plain containers and the pages of page containers, which look after
/// parts that go. Any other widget (a chart, a grid, an editor) may use its
/// children until it goes, so it goes whole.
QList<QWidget*> partsOf(QWidget* w) {
    const QMetaObject* type = w->metaObject();
    if (type == &QTabWidget::staticMetaObject || type == &QStackedWidget::staticMetaObject) return pagesOf(w);
    if (type == &QWidget::staticMetaObject || type == &QGroupBox::staticMetaObject || type == &QFrame::staticMetaObject)
        return directChildWidgets(w);
    return {};
}

/// The next widget to free under `root`: its last child, followed down
/// through the last part while there are parts.
QWidget* nextToFree(QWidget* root) {
    const QList<QWidget*> children = directChildWidgets(root);
    if (children.isEmpty()) return nullptr;
    QWidget* w = children.last();
    for (QList<QWidget*> parts = partsOf(w); !parts.isEmpty(); parts = partsOf(w))
        w = parts.last();
    return w;
}

} // namespace

void FrameDisposal::start(SimulationFrame* frame) { running().push_back(new FrameDisposal(frame)); }

void FrameDisposal::finishAll() {
    for (FrameDisposal* d : std::exchange(running(), {}))
        delete d;
}

bool FrameDisposal::pending() { return !running().empty(); }

void FrameDisposal::keepFreedMemory() { giveBackTimer().stop(); }

FrameDisposal::FrameDisposal(SimulationFrame* frame) : m_frame(frame) {
    for (Viewport3D* view : frame->findChildren<Viewport3D*>())
        m_views.emplace_back(view);
    m_next.setSingleShot(true);
    connect(&m_next, &QTimer::timeout, this, &FrameDisposal::step);
    m_next.start(0);
}

FrameDisposal::~FrameDisposal() {
    // Whatever is left goes at once (the window closes, or a screen opens).
    delete m_frame.data();
    delete m_remains.data();
    std::erase(running(), this);
}

void FrameDisposal::step() {
    // The first pass only waits: the pass that draws the screen again ends
    // first. So does the first frame of a view that shows again after its
    // kept picture (a whole step of its engine), for a little while at most.
    if (!std::exchange(m_waited, true)) {
        m_started.start();
        m_next.start(0);
        return;
    }
    constexpr qint64 kLongestWaitMs = 100;
    if (Viewport3D::viewsComingBack() && m_started.elapsed() < kLongestWaitMs) {
        m_next.start(1);
        return;
    }
    if (!m_views.empty()) {
        Viewport3D* view = m_views.back();
        if (!view || !view->freeScenePart(kStepBudgetNs)) m_views.pop_back();
    } else if (m_frame) {
        freeFrame();
    } else if (m_remains && nextToFree(m_remains)) {
        freeRemains();
    } else {
        delete this;
        if (!pending()) giveBackTimer().start(kMenuAloneBeforeGiveBackMs);
        return;
    }
    m_next.start(0);
}

void FrameDisposal::freeFrame() {
    // The frame's own clean-up may still use its widgets: they wait aside,
    // hidden, and go in the steps after.
    auto* remains = new QWidget(m_frame->parentWidget());
    remains->hide();
    for (QWidget* child : directChildWidgets(m_frame))
        child->setParent(remains);
    m_remains = remains;
    delete m_frame.data();
}

void FrameDisposal::freeRemains() {
    QElapsedTimer spent;
    spent.start();
    while (spent.nsecsElapsed() < kStepBudgetNs)
        if (QWidget* next = nextToFree(m_remains))
            delete next;
        else
            return;
}
