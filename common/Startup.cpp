#include "common/Startup.h"

#include "common/Random.h"

#include <QApplication>

namespace Startup {

#if defined(__x86_64__) || defined(__i386__)
__attribute__((target("avx"))) static void vzeroupper() { __builtin_ia32_vzeroupper(); }
#endif

void clearVectorState() {
#if defined(__x86_64__) || defined(__i386__)
    if (__builtin_cpu_supports("avx")) vzeroupper();
#endif
}

void prepare(QApplication& app) {
    app.setApplicationName(QStringLiteral("Veltrano"));
    rng::randomize();
    clearVectorState();
}

} // namespace Startup
