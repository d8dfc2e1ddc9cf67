#pragma once

#include "core/commands/BKUpdateAccountInfoServiceDelegate.h"
#include "ui/BKTileMenuViewController.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class BKUpdateAccountInfoService;

// The home screen after login: seven tiles in two columns, each opening one group of services, in
// the common screen frame. It rebuilds its grid every time it appears, so a language, font size or
// colour chosen elsewhere shows when the user comes back. When it loads it refreshes the account list
// in the background ("lif", no overlay); it answers none of that command's messages, so only the
// frame's outcome handling (time-out, expired login, connection failure) ever shows anything of it.
// While its stack is the window's root, an order's outcome that nobody else shows (its screen had gone)
// is told at once, or as soon as the application is back in the foreground. Made in code with make();
// main thread only.
class BKMainViewController : public BKTileMenuViewController, public BKUpdateAccountInfoServiceDelegate {
public:
    BKMainViewController()
        : BKTileMenuViewController(GridBuild::EveryAppearance, BKTileGrid::ShortScreenRule::Apply) {}
    std::string className() const override { return "BKMainViewController"; }

    // YES leaves the account list alone when the view loads (the first-run flow has just fetched
    // it). Read once, in viewDidLoad; NO by default.
    bool doNotUpdateAccInBackground() const { return doNotUpdateAccInBackground_; }
    void setDoNotUpdateAccInBackground(bool suppress) { doNotUpdateAccInBackground_ = suppress; }
    // The background refresh sent when the view loaded, kept while the screen lives; null when
    // suppressed.
    const std::shared_ptr<BKUpdateAccountInfoService>& updateAccountInfoService() const {
        return updateAccountInfoService_;
    }

    void viewDidLoad() override;
    // Every road into the application ends here: once the customer is in, a new number the file lacks is
    // saved again (BKNewNumberKeeping::atLogin, once a login) and she is told of her orders whose end she
    // has not seen (BKTellOrderOutcomes), from this run or an earlier one.
    void viewDidAppear(bool animated) override;

    // A new screen for a tile's tag: 0 account services, 1 card services, 2 cheque services,
    // 3 other services, 4 inbox, 5 account management, 6 settings, 8 charge, 9 bills; null for any
    // other tag or a screen that is not registered.
    static std::shared_ptr<platform::ViewController> screenForTag(std::int64_t tag);
    std::shared_ptr<platform::ViewController> screenOfTile(std::int64_t tag) const override {
        return screenForTag(tag);
    }
    // The screen of every tag above, 8 and 9 too, which no tile carries.
    std::vector<std::shared_ptr<platform::ViewController>> reachableScreens() const override;

protected:
    std::vector<BKTileSpec> tileSpecs() const override;

private:
    // Tells what became of her orders when the menu's stack is the window's root (she is in), at once
    // or, from the background, once the application is back and no lock has taken the root.
    void tellOrderOutcomesWhenIn();

    bool doNotUpdateAccInBackground_ = false;
    std::shared_ptr<void> waitingForForeground_;
    std::shared_ptr<BKUpdateAccountInfoService> updateAccountInfoService_;
};
