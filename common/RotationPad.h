#pragma once
// The rotation pad of the 3-D screens: a framed panel on which a drag with
// the left button turns a layout about the axis that four radio buttons
// choose ("Default" puts the layout back to its default rotation), 0.3° per
// unit of pointer movement (common/Scene3DModel.h, kRotationPadRule).

#include "common/Scene3D.h"

#include <QRect>
#include <functional>

class QAbstractButton;
class QLabel;

namespace rotationpad {

/// The pad with its centred caption "Rotate axes " (component `captionName`,
/// transparent for the mouse); `onDown` gets press positions, `onMove` every
/// move with whether the left button is held (pad coordinates).
MousePanel* make(QWidget* parent, const char* name, const QRect& geometry, const char* captionName, QLabel** caption,
                 const std::function<void(double x, double y)>& onDown,
                 const std::function<void(double x, double y, bool leftButton)>& onMove);

/// Turns `layout` by a drag of (dx, dy): back to `defaultRotation` while
/// `defaultAxis` is checked, otherwise about the axis whose button is checked.
void drag(Layout3D* layout, const QAbstractButton* defaultAxis, const QAbstractButton* xAxis,
          const QAbstractButton* yAxis, const QAbstractButton* zAxis, scene3d::Vec3 defaultRotation, double dx,
          double dy);

} // namespace rotationpad
