#pragma once

namespace platform {
class ViewController;
}

namespace testing_support {

// Whether the screen is the stand-in registered for a screen that is not built yet. The stand-in
// answers className() with the name of the screen it stands for, so only its own type tells it apart;
// the type is read by name so that this check outlives the stand-in.
bool isPlaceholderScreen(const platform::ViewController& screen);

} // namespace testing_support
