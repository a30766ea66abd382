// One QApplication for all screen tests; they run under xvfb-run because
// Qt 3D needs an OpenGL context.
#include "common/Random.h"
#include "common/Startup.h"

#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    if (!qEnvironmentVariableIsSet("QT3D_RENDERER")) qputenv("QT3D_RENDERER", "opengl");
    QApplication app(argc, argv);
    Startup::prepare(app);
    rng::seed(20261212);
    return RUN_ALL_TESTS();
}
