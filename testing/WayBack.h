#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace platform {
class ViewController;
}

namespace testing_support {

class Driver;

// A screen that rightly shows no back button in its bar, and why she is not stuck on it.
struct ScreenWithoutBackButton {
    enum class Way {
        // Nothing lies below it to go back to: the window's root wherever it is shown.
        None,
        // The item the screen puts at the left of its bar, in the back button's place, takes her off it.
        OwnLeftItem,
        // Opened over another screen in a navigation of its own, it is closed by its own left item.
        PresentedAndClosedByOwnLeftItem,
    };
    std::string_view className;
    Way way;
    std::string_view reason;
    // Only while this holds of the screen (its mode); always when null.
    bool (*when)(const platform::ViewController& screen);
};

// Fails, naming `where`, unless the customer can leave `screen`, which is on top of its stack with a
// screen below it, as she would: by the bar's back button (shown, inside the screen, and the view a tap
// on it reaches), or, on a screen listed with its own left item, by that item alone (a screen that is
// opened in a navigation of its own is first moved into one, presented by the screen below). The way is
// tapped, and the screen must have left the top. A listed root must show no back button and is not
// tapped, so the list holds no screen that has one.
void expectAWayBack(Driver& driver, const std::shared_ptr<platform::ViewController>& screen,
                    const std::string& where);

} // namespace testing_support
