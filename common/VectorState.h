#pragma once
// Guard for scalar floating-point hot loops on x86 CPUs with AVX.
//
// Qt's start-up leaves the upper halves of the vector registers dirty. From
// then on every SSE instruction of ours and of libm pays a transition
// penalty: an exp() measured 130-160 ns instead of 3.5 ns on these machines.
// One vzeroupper clears that state. The program does it once after the
// application object exists, and every model loop that does real work does
// it again on entry (about a cycle), so that no library call between
// start-up and a handler can bring the penalty back unseen.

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
