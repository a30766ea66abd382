#pragma once
// What the program and the test and benchmark mains do right after the
// application object exists.

class QApplication;

namespace Startup {

/// Clears the upper halves of the vector registers on the calling thread.
/// Qt's start-up leaves them dirty on AVX machines, after which every SSE
/// instruction of ours and of libm pays a transition penalty (scalar
/// floating-point code ran about 8× slower). Does nothing without AVX.
void clearVectorState();

/// Application name, the shared random generator seeded from the clock, and
/// clearVectorState(). Call once after constructing the QApplication.
void prepare(QApplication& app);

} // namespace Startup
