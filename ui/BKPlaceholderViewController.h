#pragma once

#include "platform/view/ViewController.h"

#include <string>

// Stands in for a screen that is not built yet: a plain screen under the real screen's class name
// that says which screen it stands for. Registered under the real screen's storyboard identifier
// until that screen exists.
class BKPlaceholderViewController : public platform::ViewController {
public:
    explicit BKPlaceholderViewController(std::string screenClassName);
    std::string className() const override { return screenClassName_; }
    void viewDidLoad() override;

private:
    std::string screenClassName_;
};
