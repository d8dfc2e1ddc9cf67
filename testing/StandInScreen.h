#pragma once

#include "platform/view/ViewController.h"

#include <string>

namespace testing_support {

// A plain screen under another screen's class name that shows that name: tests register it under
// the storyboard identifier of a screen they only need to see opened, not working.
class StandInScreen : public platform::ViewController {
public:
    explicit StandInScreen(std::string screenClassName);
    std::string className() const override { return screenClassName_; }
    void viewDidLoad() override;

private:
    std::string screenClassName_;
};

// Whether the screen is a stand-in: it answers className() with the name of the screen it stands
// for, so only its type tells it apart from the built screen.
bool isStandInScreen(const platform::ViewController& screen);

} // namespace testing_support
