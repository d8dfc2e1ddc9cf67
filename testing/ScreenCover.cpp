/*
 * Looks one level deep only: a window counts as covered when one of its direct subviews reports
 * the overlay's class name.
 */
#include "testing/ScreenCover.h"

#include "platform/view/Application.h"
#include "platform/view/Window.h"

namespace testing_support {

bool isCovered() {
    for (const auto& window : platform::Application::shared().windows())
        for (const auto& view : window->subviews())
            if (view->className() == "VXActivityIndicator")
                return true;
    return false;
}

} // namespace testing_support
