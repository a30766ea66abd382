#pragma once
// Guard for scalar floating-point hot loops on x86 CPUs with AVX.
//
// Parts of Qt and the libraries under it (start-up, widget and font set-up)
// leave the upper halves of the vector registers dirty. From then on every
// SSE instruction of ours and of libm pays a transition penalty: scalar
// floating-point code ran 8 to 14 times slower on these machines. One
// vzeroupper clears that state; it costs about a cycle, so every model loop
// that does real work calls this on entry.

namespace cpu {

#if defined(__x86_64__) || defined(__i386__)
__attribute__((target("avx"))) inline void vzeroupperUnchecked() { __builtin_ia32_vzeroupper(); }

inline void clearUpperVectorState() {
    static const bool hasAvx = __builtin_cpu_supports("avx");
    if (hasAvx) vzeroupperUnchecked();
}
#else
inline void clearUpperVectorState() {}
#endif

} // namespace cpu
