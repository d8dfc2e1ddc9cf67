#pragma once

#include "platform/view/AlertViewDelegate.h"
#include "platform/view/ViewController.h"
#include "ui/BKScreenFrame.h"

#include <string>

// The base of every plain (non-table) screen: the tile menus and a few others. It builds the
// navigation-bar items when the view loads and sets the title, background and bar colours every time
// the screen appears, so a theme or language chosen elsewhere shows on the next screen shown.
//
// Subclasses set the hide flags before calling viewDidLoad, call viewWillAppear, make themselves the
// delegate of each command they send (the frame shows and stops the overlay and handles the general
// outcomes) and stop activityIndicator in their own success and failure handlers.
class BKViewController : public platform::ViewController,
                         public BKScreenFrame,
                         public platform::AlertViewDelegate {
public:
    BKViewController() = default;
    std::string className() const override { return "BKViewController"; }

    // No bank logo at the left of the bar; read once, when the view loads.
    bool isHideAppIcon() const { return isHideAppIcon_; }
    void setIsHideAppIcon(bool hide) { isHideAppIcon_ = hide; }

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidDisappear(bool animated) override;

    // Any alert that names the screen as its delegate leads to the passcode screen.
    void alertViewClickedButtonAtIndex(platform::AlertView& alert, int buttonIndex) override;

protected:
    platform::ViewController& frameScreen() override { return *this; }

private:
    bool isHideAppIcon_ = false;
};
