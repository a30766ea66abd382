/*
 * Names the application, installs the caching style, seeds the shared random generator, then
 * clears the vector state.
 */
#include "common/Startup.h"

#include "common/Random.h"
#include "common/VectorState.h"
#include "common/Widgets.h"

#include <QApplication>

namespace Startup {

void prepare(QApplication& app) {
    app.setApplicationName(QStringLiteral("Veltrano"));
    ui::installCachingStyle();
    rng::randomize();
    cpu::clearUpperVectorState();
}

} // namespace Startup
