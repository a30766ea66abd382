// One QApplication for all screen tests; they run on virtual X displays
// because Qt 3D needs an OpenGL context.
#include "common/Random.h"
#include "common/Startup.h"

#include <QApplication>
#include <gtest/gtest.h>

namespace {

/// CTest gives a running test the display it reserved for it as
/// "id:100,slots:1" (see scripts/with-displays): a display of its own, so
/// that no other test's window takes the keyboard focus from this one's.
void useReservedDisplay() {
    const QByteArray reserved = qgetenv("CTEST_RESOURCE_GROUP_0_DISPLAYS");
    for (const QByteArray& field : reserved.split(',')) {
        if (field.startsWith("id:")) qputenv("DISPLAY", ":" + field.mid(3));
    }
}

} // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    useReservedDisplay();
    if (!qEnvironmentVariableIsSet("QT3D_RENDERER")) qputenv("QT3D_RENDERER", "opengl");
    QApplication app(argc, argv);
    Startup::prepare(app);
    rng::seed(20261212);
    return RUN_ALL_TESTS();
}
