// Sanitizer builds only. The OpenGL driver that Mesa loads for Qt 3D is
// unloaded again when the display closes; the leak checker, which runs after
// that, then cannot name the library behind the driver's own allocations and
// so cannot tell them from the program's. Loading the driver once more here,
// never to be unloaded, keeps its name known to the checker.
#include <dlfcn.h>
#include <initializer_list>

namespace {

struct KeepGraphicsDriverLoaded {
    KeepGraphicsDriverLoaded() {
        for (const char* path :
             {"/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so", "/usr/lib/x86_64-linux-gnu/dri/kms_swrast_dri.so"})
            dlopen(path, RTLD_NOW | RTLD_NODELETE | RTLD_GLOBAL);
    }
} keepGraphicsDriverLoaded;

} // namespace
