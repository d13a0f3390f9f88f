#pragma once

namespace testing_support {

// Mesa's GL driver leaks a little at every context and is unloaded when SDL shuts down, so the
// leak checker cannot name it. Keeping the driver's libraries loaded lets the suppressions of
// this test program name them, while leaks of our own are still reported. Call it once a GL
// context exists.
void keepGlDriverLoaded();

}  // namespace testing_support
