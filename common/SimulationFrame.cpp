#include "common/SimulationFrame.h"

#include "common/BackgroundRun.h"
#include "common/FrameDisposal.h"
#include "common/Links.h"
#include "common/Widgets.h"

#include <QLabel>
#include <QResizeEvent>
#include <QStyle>
#include <QTimer>

namespace {
QPointer<QWidget> g_mainForm;
} // namespace

void SimulationFrame::setMainForm(QWidget* form) { g_mainForm = form; }
QWidget* SimulationFrame::mainForm() { return g_mainForm; }

bool SimulationFrame::setShellTitle(const QString& text) {
    if (!g_mainForm) return false;
    // Frames have labels called "Label1" of their own: look only at the
    // tool bar's direct children.
    auto* toolBar = g_mainForm->findChild<QWidget*>(QStringLiteral("ToolBar1"), Qt::FindDirectChildrenOnly);
    if (!toolBar) return false;
    auto* label = toolBar->findChild<QLabel*>(QStringLiteral("Label1"), Qt::FindDirectChildrenOnly);
    if (!label) return false;
    label->setText(text);
    return true;
}

SimulationFrame::SimulationFrame(QWidget* owner, const QString& explanationPath)
    : QWidget(owner), m_explanationPath(explanationPath) {
    FrameDisposal::keepFreedMemory();
    SpeedButton1 = ui::iconToolButton(this, "SpeedButton1", QStyle::SP_MessageBoxInformation,
                                      QStringLiteral("Explanation of how this simulation works (pdf)"));
    connect(SpeedButton1, &QToolButton::clicked, this, &SimulationFrame::SpeedButton1Click);
    placeInfoButton();
}

SimulationFrame::~SimulationFrame() {
    // The shell may have moved the button into its tool bar; it is still ours.
    if (SpeedButton1 && SpeedButton1->parent() != this) delete SpeedButton1.data();
}

void SimulationFrame::SpeedButton1Click() { Links::open(m_explanationPath); }

void SimulationFrame::dispose() { delete this; }

void SimulationFrame::disposeInSteps() {
    hide();
    // Wherever the shell shows the information button, it goes with the frame.
    if (SpeedButton1) SpeedButton1->hide();
    // Nothing of the frame runs any more: no result of a run reaches it, no
    // animation steps on.
    for (BackgroundRun* run : findChildren<BackgroundRun*>())
        run->cancel();
    for (QTimer* timer : findChildren<QTimer*>())
        timer->stop();
    FrameDisposal::start(this);
}

void SimulationFrame::finishDisposals() { FrameDisposal::finishAll(); }

bool SimulationFrame::disposalsPending() { return FrameDisposal::pending(); }

void SimulationFrame::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    placeInfoButton();
    FrameResized();
}

void SimulationFrame::placeInfoButton() {
    // Anchored to the top-right corner, 45 units above the frame's top edge.
    if (SpeedButton1 && SpeedButton1->parent() == this) SpeedButton1->move(width() - 48, -45);
}
