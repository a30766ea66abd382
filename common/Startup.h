#pragma once
// What the program and the test and benchmark mains do right after the
// application object exists.

class QApplication;

namespace Startup {

/// Application name, the shared random generator seeded from the clock, and
/// clears the vector state (common/VectorState.h). Call once after constructing the QApplication.
void prepare(QApplication& app);

} // namespace Startup
