#include "common/Startup.h"

#include "common/Random.h"
#include "common/VectorState.h"

#include <QApplication>

namespace Startup {

void clearVectorState() { cpu::clearUpperVectorState(); }

void prepare(QApplication& app) {
    app.setApplicationName(QStringLiteral("Veltrano"));
    rng::randomize();
    clearVectorState();
}

} // namespace Startup
