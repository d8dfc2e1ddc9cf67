#pragma once

#include <string>

namespace platform {
class ViewController;
}

// How a confirmation step hands the server's text back to the form before it: `screen` is popped
// (when it stands in a navigation stack) and `text` is shown under "APPLICATION_UI_ATTENTION" with
// "APPLICATION_UI_OK", over the form the customer is back on. Main thread only.
void BKGoBackWithText(platform::ViewController& screen, const std::string& text);

// Pops `screen`, animated, when it stands in a navigation stack; nothing otherwise.
void BKGoBack(platform::ViewController& screen);
