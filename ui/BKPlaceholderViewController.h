#pragma once

#include "platform/view/ViewController.h"

#include <functional>
#include <string>

// Stands in for a screen that is not built yet: a plain screen under the real screen's class name
// that says which screen it stands for. Registered under the real screen's storyboard identifier
// until that screen exists. A placeholder may offer one button that does what the real screen will
// do on its main road (the passcode placeholder logs in).
class BKPlaceholderViewController : public platform::ViewController {
public:
    explicit BKPlaceholderViewController(std::string screenClassName, std::string buttonTitle = {},
                                         std::function<void()> buttonAction = {});
    std::string className() const override { return screenClassName_; }
    void viewDidLoad() override;

private:
    std::string screenClassName_;
    std::string buttonTitle_;
    std::function<void()> buttonAction_;
};
