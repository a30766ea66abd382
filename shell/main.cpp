#include "common/Startup.h"
#include "shell/Unit1.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    // Qt 3D's OpenGL renderer takes the program's GLSL 330 shaders; it has to
    // be chosen before the application object exists.
    if (!qEnvironmentVariableIsSet("QT3D_RENDERER")) qputenv("QT3D_RENDERER", "opengl");
    QApplication app(argc, argv);
    Startup::prepare(app);
    TForm1 form;
    form.show();
    return app.exec();
}
