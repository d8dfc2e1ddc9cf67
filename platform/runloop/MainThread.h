#pragma once

namespace platform {

// The thread that runs the main run loop. The first call to RunLoop::main() on a thread makes it
// the main thread; RunLoop::resetMain() hands the role to the thread that calls it next.
bool isMainThread();

// Views, controllers and the store call this on entry. In debug and test builds a call from another
// thread aborts with a message; in release builds it does nothing.
void assertMainThread(const char* who);

} // namespace platform
