// The 3-D layer's public headers, and the headers of the screens that use
// it, bring in no Qt 3D header: frames see only the layer's own types, so
// that a change of 3-D engine touches common/ alone. The check is made by
// the compiler: these includes come first in this file, and every Qt 3D
// header defines its module's guard.
#include "common/MousePanel.h"
#include "common/RotationPad.h"
#include "common/Scene3D.h"
#include "common/Scene3DMaterials.h"
#include "common/Scene3DObjects.h"
#include "common/Scene3DShapes.h"
#include "common/Viewport3D.h"
#include "schrodinger/uQMHydrogenAtom.h"
#include "schrodinger/uQMParticleInABox2D.h"
#include "shell/MainScreen.h"
#include "shell/Unit1.h"
#include "statistics/uQMStochasticProcesses.h"

#if defined(QT3DCORE_GLOBAL_H) || defined(QT3DRENDER_GLOBAL_H) || defined(QT3DEXTRAS_GLOBAL_H)
#error "a public header of the 3-D layer includes Qt 3D"
#endif

#include <gtest/gtest.h>
#include <type_traits>

TEST(Scene3DSealTest, SceneObjectsAreTheLayersOwnTypes) {
    // Objects are plain QObjects of the layer (qobject_cast, objectName and
    // properties work on them), not engine nodes.
    static_assert(std::is_base_of_v<QObject, Object3D>);
    EXPECT_STREQ(Object3D::staticMetaObject.superClass()->className(), "QObject");
    EXPECT_STREQ(Shape3D::staticMetaObject.superClass()->className(), "Object3D");
}
