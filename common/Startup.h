#pragma once
// What the program and the test and benchmark mains do right after the
// application object exists.

class QApplication;

namespace Startup {

/// Clears the upper halves of the vector registers on the calling thread
/// (see common/VectorState.h). Does nothing without AVX.
void clearVectorState();

/// Application name, the shared random generator seeded from the clock, and
/// clearVectorState(). Call once after constructing the QApplication.
void prepare(QApplication& app);

} // namespace Startup
