#pragma once

#include "platform/view/ViewController.h"

#include <memory>
#include <string>

namespace platform {
class Label;
}

// The application's name, the bank's name, the version, the release date and the contact text,
// centred on the theme's background, with a cancel item on the right of the bar. The drop-down
// menu presents it inside a navigation controller of its own; cancel dismisses that controller.
// Main thread only.
class BKAboutViewController : public platform::ViewController {
public:
    BKAboutViewController() = default;
    std::string className() const override { return "BKAboutViewController"; }

    // Builds the content once, in the language and theme of that moment.
    void viewDidLoad() override;
    // Places the text again on the view's size, which its container settles only after the view
    // has loaded.
    void viewWillAppear(bool animated) override;

    // Dismisses the screen (and the navigation controller it was presented in), animated.
    void btnCancle_tap();

private:
    void placeAboutLabel();

    std::shared_ptr<platform::Label> aboutLabel_;
};
