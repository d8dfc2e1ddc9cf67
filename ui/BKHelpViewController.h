#pragma once

#include "platform/view/ViewController.h"

#include <memory>
#include <string>
#include <vector>

namespace platform {
class View;
}

// The help laid over the screen that opened it: a close button and either the opener's help text or,
// for the main tile menu, coach marks that point at the bar's help and menu buttons. The opener makes
// it, gives its view a background, sets the two properties and presents it; the content is built
// each time the screen appears, from the properties and the settings of that moment. A tap on the
// close button, or any touch that reaches the screen itself, dismisses it. Main thread only.
class BKHelpViewController : public platform::ViewController {
public:
    BKHelpViewController() = default;
    std::string className() const override { return "BKHelpViewController"; }

    // The text shown when the screen is not the main menu's help.
    const std::string& helpString() const { return helpString_; }
    void setHelpString(std::string helpString) { helpString_ = std::move(helpString); }
    // YES: the coach marks of the main tile menu instead of a text.
    bool isMainPage() const { return isMainPage_; }
    void setIsMainPage(bool isMainPage) { isMainPage_ = isMainPage; }

    // Replaces whatever an earlier appearance built with fresh content.
    void viewWillAppear(bool animated) override;

    // Dismisses the screen, animated.
    void btnClose_tap();

    // A touch that no view of the screen handled closes the screen and goes no further.
    void touchesBegan(const platform::Touch& touch) override;
    void touchesEnded(const platform::Touch& touch) override;
    void touchesCancelled(const platform::Touch& touch) override;

private:
    void addContent(const std::shared_ptr<platform::View>& view);
    void addCloseButton(double width);
    void addCoachMarks(double width);
    void addHelpText();

    std::string helpString_;
    bool isMainPage_ = false;
    // What the last appearance added to the view, removed before the next one builds again.
    std::vector<std::shared_ptr<platform::View>> content_;
};
