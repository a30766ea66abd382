/*
 * Builds the rotation pad as a MousePanel with a caption over its whole area, and passes its press
 * and move signals on to callbacks as plain coordinates. drag turns the layout for each step of a
 * drag, using the axis button that is checked. make only wires the events; working out the deltas
 * is left to the callbacks, which then call drag.
 */
#include "common/RotationPad.h"

#include "common/Widgets.h"

#include <QAbstractButton>
#include <QLabel>

namespace rotationpad {

MousePanel* make(QWidget* parent, const char* name, const QRect& geometry, const char* captionName, QLabel** caption,
                 const std::function<void(double x, double y)>& onDown,
                 const std::function<void(double x, double y, bool leftButton)>& onMove) {
    auto* pad = new MousePanel(parent);
    pad->setObjectName(QString::fromLatin1(name));
    pad->setGeometry(geometry);
    pad->setFrameShape(QFrame::StyledPanel);
    pad->setCursor(Qt::SizeAllCursor);
    QLabel* label =
        ui::label(pad, captionName, QStringLiteral("Rotate axes "), QRect(0, 0, geometry.width(), geometry.height()));
    label->setAlignment(Qt::AlignCenter);
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    // The caption pointer is optional: passing null skips handing back the label.
    if (caption) *caption = label;
    QObject::connect(pad, &MousePanel::mouseDown, pad,
                     [onDown](QPointF p, Qt::MouseButton, Qt::MouseButtons) { onDown(p.x(), p.y()); });
    QObject::connect(pad, &MousePanel::mouseMove, pad, [onMove](QPointF p, Qt::MouseButtons buttons) {
        onMove(p.x(), p.y(), buttons.testFlag(Qt::LeftButton));
    });
    return pad;
}

void drag(Layout3D* layout, const QAbstractButton* defaultAxis, const QAbstractButton* xAxis,
          const QAbstractButton* yAxis, const QAbstractButton* zAxis, scene3d::Vec3 defaultRotation, double dx,
          double dy) {
    // While "Default" is checked, any drag resets the rotation and dx, dy are ignored.
    if (defaultAxis->isChecked()) {
        layout->setRotationAngle(defaultRotation);
        return;
    }
    // Buttons are tested in the order X, Y, Z; with none checked, RotationAxis::None goes to
    // dragRotation.
    const scene3d::RotationAxis axis = xAxis->isChecked()   ? scene3d::RotationAxis::X
                                       : yAxis->isChecked() ? scene3d::RotationAxis::Y
                                       : zAxis->isChecked() ? scene3d::RotationAxis::Z
                                                            : scene3d::RotationAxis::None;
    layout->setRotationAngle(scene3d::dragRotation(layout->rotationAngle(), axis, dx, dy, scene3d::kRotationPadRule));
}

} // namespace rotationpad
